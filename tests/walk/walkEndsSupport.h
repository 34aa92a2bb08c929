#ifndef OX_TESTS_WALK_WALKENDSSUPPORT_H
#define OX_TESTS_WALK_WALKENDSSUPPORT_H

// The ways a person or a desktop ends the program, and the window size the
// program keeps from one run to the next, as the walks of its ends use
// them.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

struct cWindowSize {
  int width, height;
  bool operator==(const cWindowSize& o) const { return width == o.width && height == o.height; }
};
inline std::string text(const cWindowSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

inline cWindowSize shownSize(cWalkUser& user, Window window) {
  const cScreenRect r = user.geometry(window);
  return {r.width, r.height};
}

// The window's new size, as a window manager gives it; the window has
// settled at it.
inline ::testing::AssertionResult resizeTo(cWalkUser& user, Window window, const cWindowSize& size) {
  XResizeWindow(user.x().display(), window, unsigned(size.width), unsigned(size.height));
  XFlush(user.x().display());
  if (!programEventually([&] { return shownSize(user, window) == size; }, kChangeWait))
    return ::testing::AssertionFailure() << "the window did not take the size " << text(size) << ": it has "
                                         << text(shownSize(user, window));
  if (!user.waitUntilSettled(window)) return ::testing::AssertionFailure() << "the window did not settle";
  return ::testing::AssertionSuccess();
}

// windowClose: the window manager's close (WM_DELETE_WINDOW);
// windowDestroyed: another client destroys the window, as xdotool's
// windowclose does.
enum class eEndKind { sigterm, sigint, sighup, exitButton, windowClose, windowDestroyed };

// The HV control edition's tool bar, "Exit" first.
constexpr size_t kMainToolBarIcons = 8;

// Ends the program as the kind does: the signal to `program`, or the
// person's end on its window `main`. False when "Exit" was not found.
inline bool sendEnd(cWalkUser& user, eEndKind kind, pid_t program, Window main) {
  switch (kind) {
    case eEndKind::sigterm: return ::kill(program, SIGTERM) == 0;
    case eEndKind::sigint: return ::kill(program, SIGINT) == 0;
    case eEndKind::sighup: return ::kill(program, SIGHUP) == 0;
    case eEndKind::windowClose: user.x().sendDeleteWindow(main); return true;
    case eEndKind::windowDestroyed:
      XDestroyWindow(user.x().display(), main);
      XSync(user.x().display(), False);
      return true;
    case eEndKind::exitButton: break;
  }
  std::vector<cScreenRect> icons;
  cScreenRect found;
  if (!user.findMainToolBar(main, kMainToolBarIcons, found, icons)) return false;
  user.pressAt(icons.front().centreX(), icons.front().centreY());
  return true;
}

// Ends the program under the demo launcher as the kind does; the
// launcher's exit status, which is the program's (-1 when "Exit" was not
// found or the end did not come).
inline int endUnderLauncher(cWalkUser& user, eEndKind kind, std::unique_ptr<programProcess>& launcher,
                            Window main) {
  const int status = sendEnd(user, kind, programUnder(launcher->pid()), main) ? launcher->waitForExit(kWindowWait) : -1;
  launcher.reset();
  return status;
}

// How often a settings file holds the text in its records, as Python's
// sqlite3 reads them; -1 when it cannot be read. The viewer's recent files
// are in its conf.db.
inline long timesStoredIn(const std::filesystem::path& settings, const std::string& text) {
  std::string literal = "bytes([";
  for (unsigned char c : text) literal += std::to_string(unsigned(c)) + ",";
  literal += "])";
  std::string path;
  for (char c : settings.string()) path += c == '\'' ? std::string("\\'") : std::string(1, c);
  const std::string found = pythonOutput(
      "import sqlite3, urllib.parse\n"
      "c = sqlite3.connect('file:' + urllib.parse.quote('" + path + "') + '?mode=ro', uri=True)\n"
      "n = 0\n"
      "for (d,) in c.execute('select data from perm_data'):\n"
      "    n += (d if isinstance(d, bytes) else str(d).encode()).count(" + literal + ")\n"
      "print(n)\n");
  return found.empty() ? -1 : std::atol(found.c_str());
}

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_WALKENDSSUPPORT_H
