#ifndef OX_APP_DEMO_ZELDEMOSETTINGS_H
#define OX_APP_DEMO_ZELDEMOSETTINGS_H

#include <string>

// The edition word the launcher gives the program, and the GUI style it
// seeds: "Complete", with the device pages, the live plots and the viewer.
inline constexpr const char* kDemoEditionWord = "--hv_control";
inline constexpr unsigned kDemoGuiStyle = 2;

// Settings of the demo launcher, not of the program: the HV control
// edition's configuration file in $HOME, written through the program's own
// settings code, names the module at connection as the one device of the
// last run, asks for automatic reconnection and sets the "Complete" style.
// With quarnEdition the Quarn ZOZ/ZUZ edition's file gets the module and
// keeps its style: the program without edition word then finds it.
// Whatever else the file held stays. False when the file could not be
// written.
bool zelSeedDemoSettings(const std::string& connection, bool quarnEdition = false);

#endif  // OX_APP_DEMO_ZELDEMOSETTINGS_H
