#ifndef OX_APP_DEMO_ZELDEMOHOME_H
#define OX_APP_DEMO_ZELDEMOHOME_H

#include <string>

// The folder GTK keeps its list of recently used files in ($XDG_DATA_HOME
// when that is an absolute path, else $HOME/.local/share). GTK writes there
// after every file chooser but never makes the folder, and a fresh demo home
// has none, so each chooser would leave a warning on the terminal.
std::string zelDemoDataFolder();

// Makes that folder when it is missing. Empty when it is there afterwards,
// else why it could not be made.
std::string zelPrepareDemoDataFolder();

#endif  // OX_APP_DEMO_ZELDEMOHOME_H
