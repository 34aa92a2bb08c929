#ifndef OX_TESTS_WALK_SERIALLINETESTSUPPORT_H
#define OX_TESTS_WALK_SERIALLINETESTSUPPORT_H

// The walks on the serial-line peer: a simulated module on a
// pseudo-terminal behind a link name in the walk's folder, stored by the
// peer's launcher as the connection of the last run. The files the
// launcher keeps there (its far-end report, its control FIFO, the
// program's standard error), and the quarn ZOZ/ZUZ control's window as its
// user reads it: the crate's badge, the channel list's cells and the lines
// of "Messages".
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"
#include "tests/walk/walkTextReaderSupport.h"

namespace ox3::test {

inline std::vector<std::string> fileLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One line to a FIFO whose reader is there; false when none reads it.
inline bool writeFifoLine(const std::filesystem::path& fifo, const std::string& line) {
  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd < 0) return false;
  const std::string text = line + "\n";
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// A walk's fixture on the peer's launcher, for a plain or a parameterised
// test (`tFixture`): it stores its modules as the connections of the last
// run and starts an edition over them. The far end on ttyUSB40 reports
// what it is asked and does to "far-end" in the walk's folder and takes
// orders from "control" there; the program's standard error goes to
// "stderr.txt".
template <class tFixture>
class tSerialLinePeerWalk : public tFixture {
 protected:
  // The fresh HOME and the walk's folder are named after these prefixes.
  tSerialLinePeerWalk(const std::string& homePrefix, const std::string& folderPrefix)
      : home(homePrefix), folder(folderPrefix) {}
  void SetUp() override { ASSERT_TRUE(user.valid()) << "no X display"; }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  // The launcher with `arguments` (its options, the folder, then the
  // program's edition word) stores its modules as the connections of the
  // last run and starts the edition; the window with `title` comes, the
  // offer of the stored connection is taken where the edition makes one,
  // and the window fills the screen.
  void openEdition(const std::vector<std::string>& arguments, const std::string& title, bool offersReconnect) {
    process = std::make_unique<programProcess>(OX_SERIAL_LINE_PEER_FILE, home.string(), arguments, "", false,
                                               (folder / "stderr.txt").string());
    main = user.waitForWindow(title);
    ASSERT_NE(main, 0u) << "the window did not come: " << fileText(folder / "stderr.txt");
    if (offersReconnect) {
      ASSERT_TRUE(user.takeTheReconnectOffer());
    }
    ASSERT_TRUE(user.fillTheScreen(main, frame));
    user.parkPointer();
  }

  // --- the far end on ttyUSB40 ---
  // A line to the launcher's control FIFO, done once the far end reports it.
  bool farEndDid(const std::string& command, const std::string& report) {
    const auto reports = [&] {
      const std::vector<std::string> lines = fileLines(folder / "far-end");
      return std::count(lines.begin(), lines.end(), report);
    };
    const auto before = reports();
    return writeFifoLine(folder / "control", command) &&
           programEventually([&] { return reports() > before; }, kChangeWait);
  }
  // Requests that reached the far end since its last report of `mark`.
  size_t requestsSince(const std::string& mark) {
    size_t requests = 0;
    for (const std::string& line : fileLines(folder / "far-end")) {
      if (line == mark) requests = 0;
      if (line.rfind("request ", 0) == 0) ++requests;
    }
    return requests;
  }
  // Requests equal to `request` since the far end's last report of `mark`.
  size_t requestsSince(const std::string& mark, const std::string& request) {
    size_t count = 0;
    for (const std::string& line : fileLines(folder / "far-end")) {
      if (line == mark) count = 0;
      if (line == "request " + request) ++count;
    }
    return count;
  }
  // The module goes silent, is asked again, and another answers on its
  // line in its place.
  void swapTheModule() {
    ASSERT_TRUE(farEndDid("stall", "stalled")) << "the launcher did not stall the module";
    ASSERT_TRUE(programEventually([&] { return requestsSince("stalled") >= 2; }, kWindowWait))
        << "the silent module was not asked again";
    ASSERT_TRUE(farEndDid("swap", "swapped")) << "the launcher did not put another module on the line";
  }

  // --- the notebook under the live plot ---
  // Presses the tab in the strip that says the word, once it is found;
  // true once the page under it has changed and come to rest.
  bool pressTabSaying(const cScreenRect& strip, const std::string& word) {
    cScreenRect tab;
    if (!programEventually([&] { return (tab = reader.find(strip, word)).width > 0; }, kChangeWait)) return false;
    const cScreenRect page{frame.x + 10, frame.y + 410, frame.width - 20, 200};
    // The pointer drawn into the page would change it by leaving.
    user.parkPointer();
    const std::vector<unsigned> before = user.area(page);
    user.pressAt(tab.centreX(), tab.centreY());
    user.parkPointer();
    return user.waitForChange(page, before) && user.waitUntilStill(page, 5);
  }

  cWalkUser user;
  cReader reader{user};
  oxTestTempDirectory home;
  oxTestTempDirectory folder;
  std::unique_ptr<programProcess> process;
  Window main = 0;
  cScreenRect frame;
};

// A walk's fixture on the quarn ZOZ/ZUZ control's window, for a plain or a
// parameterised test (`tFixture`).
template <class tFixture>
class tSerialChannelListWalk : public tFixture {
 protected:
  // The window with that title comes and settles, the pointer out of its
  // way; `launcherOutput` is said when it does not come.
  void openMainWindow(const std::string& title, const std::filesystem::path& launcherOutput) {
    main = user.waitForWindow(title);
    ASSERT_NE(main, 0u) << "the main window did not come; the launcher said: " << fileText(launcherOutput);
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilSettled(main)) << "the main window did not settle";
    frame = user.geometry(main);
  }

  // Under the module's name and firmware: the crate's badge ("HV" on green
  // while it answers).
  cScreenRect badgeBand() const { return {frame.x + 5, frame.y + 116, 300, 34}; }
  // The channel list under the live plot: the crate's row, then one row per
  // channel, 21 pixels apart; Status, then Vset, Iset_1, Iset_2, Vmeas,
  // Imeas, 100 pixels wide each. The rows' names come first, in a column as
  // wide as the crate's connection, so the Status column starts where an
  // empty row first shows white.
  bool findColumns() {
    constexpr int kEmptyRowY = 500, kWhiteStretch = 50;
    const std::vector<unsigned> pixels = user.area({frame.x + 60, frame.y + kEmptyRowY, frame.width - 70, 1});
    int white = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      white = (pixels[i] & 0xFFFFFF) == 0xFFFFFF ? white + 1 : 0;
      if (white < kWhiteStretch) continue;
      statusLeft = frame.x + 60 + static_cast<int>(i) - white + 1;
      return true;
    }
    return false;
  }
  // A cell's inside, which misses its grid lines; row 0 is the crate's.
  cScreenRect cell(int channel, int column) const {
    return {statusLeft + 3 + 100 * column, frame.y + 434 + 21 * channel, 90, 14};
  }
  cScreenRect crateRowName() const { return {frame.x + 90, frame.y + 434, 150, 14}; }
  static constexpr int kStatus = 0, kVset = 1;

  // A badge or a "Switched On" status: enough of its green to be a cell's
  // background, not a glyph's edge.
  bool green(const cScreenRect& r) { return user.colouredPixels(r, kStatusGreen) > kFilledCell; }
  bool shownConnected() {
    return findColumns() && green(badgeBand()) && green(cell(1, kStatus)) && green(cell(2, kStatus));
  }

  // One press on the Vset cell opens its editor; the value typed over it
  // and Return write it, no question asked in this edition.
  bool typeVset(int channel, const std::string& value) {
    if (!user.pressAndSeeTaken(cell(channel, kVset))) return false;
    user.typeText(value + "\n");
    return true;
  }
  // The crate's row takes the selection, so that the channel rows show in
  // their own colours; its row turns to the selection's colour once the
  // program has taken the keys before the press.
  bool selectCrateRow() {
    const std::vector<unsigned> before = user.area(crateRowName());
    user.pressAt(crateRowName().centreX(), crateRowName().centreY());
    user.parkPointer();
    return user.waitForChange(crateRowName(), before);
  }

  // --- the notebook under the live plot ---
  cScreenRect tabStrip() const { return {frame.x + 2, frame.y + 372, frame.width - 4, 28}; }
  cScreenRect notebookPage() const { return {frame.x + 10, frame.y + 405, frame.width - 20, 200}; }
  // Presses the tab that says the word, once it is found; true once its
  // page is in front and at rest.
  bool showPage(const std::string& word) {
    cScreenRect tab;
    if (!programEventually([&] { return (tab = reader.find(tabStrip(), word)).width > 0; }, kChangeWait))
      return false;
    // The pointer drawn into the page would change it by leaving.
    user.parkPointer();
    const std::vector<unsigned> before = user.area(notebookPage());
    user.pressAt(tab.centreX(), tab.centreY());
    user.parkPointer();
    return user.waitForChange(notebookPage(), before) && user.waitUntilStill(notebookPage(), 5);
  }
  // "Messages": one line a message in the message column, top to bottom,
  // above the corner where the program's notice of a moment stands.
  std::vector<cScreenRect> messageLines() {
    return user.textLines({frame.x + 220, frame.y + 432, frame.width - 240, frame.height - 480});
  }
  // A line of "Messages" holds each of the pieces. A piece matches where
  // its ink differs from the screen's in few cells, so words that differ in
  // a digit alone can pass for one another: a piece that tells one write
  // from another is kept short and differs in its width.
  bool messagesSay(const std::vector<std::string>& pieces) {
    for (const cScreenRect& line : messageLines()) {
      const cScreenRect strip{line.x, line.y - 3, frame.width - 240, line.height + 6};
      if (std::all_of(pieces.begin(), pieces.end(),
                      [&](const std::string& piece) { return reader.find(strip, piece).width > 0; }))
        return true;
    }
    return false;
  }

  static constexpr unsigned kStatusGreen = 0x00FF00;  // 0x00BBGGRR
  static constexpr size_t kFilledCell = 100;

  cWalkUser user;
  cReader reader{user};
  Window main = 0;
  cScreenRect frame;
  int statusLeft = 0;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_SERIALLINETESTSUPPORT_H
