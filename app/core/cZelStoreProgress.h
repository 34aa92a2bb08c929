#ifndef OX_APP_CORE_CZELSTOREPROGRESS_H
#define OX_APP_CORE_CZELSTOREPROGRESS_H

#include <atomic>
#include <chrono>

// When the program's SQLite files last moved: the moment a read, write,
// sync or truncation of one of them returned, on any thread. A settings
// save that is slow but going on (a loaded machine, a home on a network
// disk) moves it at each of its writes; one held by a frozen or dead disk
// leaves it where it stood, so that the end's bound (cZelEndBound) can tell
// the two apart. The watch stands in front of SQLite's default file layer
// and passes every call on unchanged; only files opened after install()
// are watched. The errno of a failed call, which SQLite loses inside a
// commit, is the settings file layer's to keep (settingsFileLayer.h).
class cZelStoreProgress {
 public:
  using cClock = std::chrono::steady_clock;

  // Puts the watch in front of SQLite's default file layer, once per
  // process; later calls change nothing. False, with SQLite's words in
  // `failure`, when SQLite did not take it: then no file is watched and
  // lastMoved stays at the clock's start.
  static bool install(const char** failure = nullptr);
  // The last moment a watched file's call returned; the clock's start
  // before any did.
  static cClock::time_point lastMoved() { return cClock::time_point(cClock::duration(sMoved.load())); }

 private:
  friend struct cZelStoreProgressFile;
  static void moved() { sMoved.store(cClock::now().time_since_epoch().count()); }

  static inline std::atomic<cClock::rep> sMoved{0};
};

#endif  // OX_APP_CORE_CZELSTOREPROGRESS_H
