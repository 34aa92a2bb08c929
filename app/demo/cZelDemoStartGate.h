#ifndef OX_APP_DEMO_CZELDEMOSTARTGATE_H
#define OX_APP_DEMO_CZELDEMOSTARTGATE_H

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

// One demo launcher at a time between its look at the settings and its
// program holding them. Two launchers started at once on one home would
// otherwise both seed the module's port: the copy that runs could read the
// port of the other launcher's module, which goes when that launcher's
// copy ends for finding the settings taken. Behind the gate, a second
// launcher finds the first one's copy on the settings and leaves them, and
// the module that copy uses, as they are.
//
// The gate is an advisory lock on a file beside the settings file
// ("<settings file>.demo.lock"), taken by the constructor, which waits for
// it (calling `onWait` first when another launcher holds it), and let go by
// open() or the destructor; the system lets go of it when
// the launcher ends, however it ends. Where no lock can be taken (no such
// folder can be made, a file system without locks) the gate stands open and
// failure() says why.
class cZelDemoStartGate {
 public:
  static std::string gateFileOf(const std::string& settingsFile) { return settingsFile + ".demo.lock"; }

  cZelDemoStartGate(const std::string& settingsFile, const std::function<void()>& onWait);
  ~cZelDemoStartGate();
  cZelDemoStartGate(const cZelDemoStartGate&) = delete;
  cZelDemoStartGate& operator=(const cZelDemoStartGate&) = delete;

  // Waits until the program `program` holds the lock of the settings, has
  // ended, or `limit` has passed, then opens the gate. The program is not
  // reaped: its status stays for the launcher's own wait.
  void openOnceHeld(pid_t program, std::chrono::milliseconds limit);
  void open();
  // Empty while the gate is this launcher's or has been opened; otherwise
  // why no lock could be taken, in the system's words.
  const std::string& failure() const { return mFailure; }

 private:
  std::string mSettingsLockFile;
  std::string mFailure;
  int mDescriptor = -1;
};

// The process `pid` holds an advisory lock of the whole-file kind (flock)
// on the file `file` (its file system's device and its inode), as the
// system's list of locks (/proc/locks) says; a waiter holds none.
bool zelDemoProcessHoldsLock(const std::string& file, pid_t pid);

#endif  // OX_APP_DEMO_CZELDEMOSTARTGATE_H
