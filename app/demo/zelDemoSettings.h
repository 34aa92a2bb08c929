#ifndef OX_APP_DEMO_ZELDEMOSETTINGS_H
#define OX_APP_DEMO_ZELDEMOSETTINGS_H

#include <string>

// The edition word the launcher gives the program, and the GUI style it
// seeds: "Complete", with the device pages, the live plots and the viewer.
inline constexpr const char* kDemoEditionWord = "--hv_control";
inline constexpr unsigned kDemoGuiStyle = 2;

// Settings of the demo launcher, not of the program, in the HV control
// edition's configuration file in $HOME, written through the program's own
// settings code. The first run (no file yet) names the module at
// connection ("network-scpi://127.0.0.1:<port>") as the one device of the
// last run, asks for automatic reconnection and sets the "Complete" style.
// A later run changes only the module's port in the stored connection, so
// that what the user changed stays. With quarnEdition the Quarn ZOZ/ZUZ
// edition's file is the one, and its style is kept: the program without
// edition word then finds the module. False when the file could not be
// written or the connection is not the module's.
bool zelSeedDemoSettings(const std::string& connection, bool quarnEdition = false);

#endif  // OX_APP_DEMO_ZELDEMOSETTINGS_H
