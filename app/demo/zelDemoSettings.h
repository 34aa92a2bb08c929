#ifndef OX_APP_DEMO_ZELDEMOSETTINGS_H
#define OX_APP_DEMO_ZELDEMOSETTINGS_H

#include <string>

// The edition word the launcher gives the program, and the GUI style it
// seeds: "Complete", with the device pages, the live plots and the viewer.
inline constexpr const char* kDemoEditionWord = "--hv_control";
inline constexpr unsigned kDemoGuiStyle = 2;

// What seeding the demo settings did; true only when they were written.
struct zelDemoSeeding {
  enum class outcome {
    seeded,
    // The file is there but could not be read: it is left as it is, byte
    // for byte, for the program to tell the user of it.
    keptUnreadable,
    // Another copy of the program runs on the file: it is left as it is,
    // for the program to say so.
    inUse,
    // The connection is not the module's, or the file could not be written.
    notWritten,
  };
  outcome result = outcome::notWritten;
  // The configuration file.
  std::string file;
  // Why the file could not be read or written; empty when seeded.
  std::string reason;
  // A later run found no stored connection to the module to move: the
  // program starts without it.
  bool moduleMissing = false;
  // Why the note of the module's connection could not be written; empty
  // when it was (or nothing was seeded).
  std::string noteFailure;

  explicit operator bool() const { return result == outcome::seeded; }
};

// Settings of the demo launcher, not of the program, in the HV control
// edition's configuration file in $HOME, written through the program's own
// settings code. The first run (no file yet) names the module at
// connection ("network-scpi://127.0.0.1:<port>") as the one device of the
// last run, asks for automatic reconnection and sets the "Complete" style.
// A later run changes only the module's port in the stored connection, so
// that what the user changed stays. The module is the connection the last
// seeding stored, as its note (zelDemoModuleNote) says: a connection the
// user typed in its place, on the module's host too, is the user's and is
// not moved, and the run says the module is missing. A home without a note
// takes any SCPI connection to the module's host for the module. With quarnEdition the Quarn ZOZ/ZUZ
// edition's file is the one, and its style is kept: the program without
// edition word then finds the module. A file that is there but does not
// read is never written over.
zelDemoSeeding zelSeedDemoSettings(const std::string& connection, bool quarnEdition = false);

// The launcher's note beside the settings file: the connection to the
// module that the last seeding stored, one line.
std::string zelDemoModuleNote(const std::string& settingsFile);

// The configuration file that zelSeedDemoSettings seeds.
std::string zelDemoSettingsFile(bool quarnEdition = false);

#endif  // OX_APP_DEMO_ZELDEMOSETTINGS_H
