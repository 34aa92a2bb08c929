#ifndef OX_APP_DEMO_ZELDEMOSETTINGS_H
#define OX_APP_DEMO_ZELDEMOSETTINGS_H

#include <string>

// Settings of the demo launcher, not of the program: the configuration file
// in $HOME, written through the program's own settings code, names the
// module at connection as the one device of the last run and asks for
// automatic reconnection. Whatever else the file held stays. False when the
// file could not be written.
bool zelSeedDemoSettings(const std::string& connection);

#endif  // OX_APP_DEMO_ZELDEMOSETTINGS_H
