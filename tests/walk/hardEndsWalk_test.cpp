// Ends that give the program no say, on a home folder whose path holds a
// blank and an umlaut: the HV control edition killed with SIGKILL inside
// the saves of its end (its settings, then the viewer's) and inside a
// profile's save, and a second copy that a script starts with a command
// file or a socket dialogue while the first one runs. What a user finds is
// judged from outside: the window's size and connection at the next start,
// what the start says, the files in the settings and profile folders, the
// viewer's recent files as SQLite reads them, and the second copy's box and
// exit status.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/walk/serialLineTestSupport.h"
#include "tests/walk/walkEndsSupport.h"

namespace ox3::test::hardEndsWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
const char* const kHomePrefix = "oxwalk hard ä ";

// A file of the viewer's: two columns, as a bench logger writes them.
void writeTable(const std::filesystem::path& path) { std::ofstream(path) << "time,v\n0,0\n1,1\n2,4\n"; }

// The connections to a network SCPI module each record of a settings file
// stores, as Python's sqlite3 reads them, or why it cannot be read.
std::string connectionsStoredIn(const std::filesystem::path& settings) {
  std::string path;
  for (char c : settings.string()) path += c == '\'' ? std::string("\\'") : std::string(1, c);
  std::string found = pythonOutput(
      "import re, sqlite3, urllib.parse\n"
      "try:\n"
      "    c = sqlite3.connect('file:' + urllib.parse.quote('" + path + "') + '?mode=ro', uri=True)\n"
      "    found = []\n"
      "    for (i, d) in c.execute('select id, data from perm_data order by id'):\n"
      "        d = d if isinstance(d, bytes) else str(d).encode()\n"
      "        m = re.findall(rb'network-scpi://[0-9.]+:[0-9]+|127[.]0[.]0[.]1', d)\n"
      "        found.append('record %d (%d bytes): %s' % (i, len(d), b' '.join(m).decode() or 'none'))\n"
      "    print(', '.join(found) or 'no records')\n"
      "except Exception as e:\n"
      "    print('unreadable:', e)\n");
  while (!found.empty() && found.back() == '\n') found.pop_back();
  return found;
}

// The names in a folder, one a blank apart.
std::string namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return error ? error.message() : text;
}

// The same for the viewer's settings file.
long timesStored(const std::filesystem::path& home, const std::string& text) {
  return timesStoredIn(home / ".Marnel" / "conf.db", text);
}

// --- SIGKILL inside the end's saves ---

// Where the kill comes: once the end has made that many journals of the
// file (one a transaction of its save), SIGKILL follows at once.
struct cKillPoint {
  const char* name;
  const char* file;  // in the settings folder
  int journal;
};
void PrintTo(const cKillPoint& point, std::ostream* out) { *out << point.file << " #" << point.journal; }


class hardEndsSettingsWalk : public ::testing::TestWithParam<cKillPoint> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(home.ok() && folder.ok() && keptSettings.ok());
    for (const char* name : {"first.csv", "second.csv", "third.csv"}) writeTable(folder / name);
  }
  void TearDown() override {
    if (!launcher) return;
    ::kill(launcher->pid(), SIGTERM);
    launcher->waitForExit(kWindowWait);
  }

  std::filesystem::path settings() const { return home / ".Marnel"; }
  std::filesystem::path errorOutput(int run) const { return folder / ("stderr" + std::to_string(run) + ".txt"); }
  // The first run, which opens first.csv, takes the size and ends as a
  // session's end does, is the same for every kill point: it runs once,
  // and each kill point starts from a copy of the settings it left.
  void settingsOfTheFirstRun(const cWindowSize& size) {
    const std::filesystem::path kept = keptSettings / ".Marnel";
    if (std::filesystem::exists(kept)) {
      std::filesystem::remove_all(settings());
      std::filesystem::copy(kept, settings(), std::filesystem::copy_options::recursive);
      return;
    }
    ASSERT_NO_FATAL_FAILURE(start(1, {(folder / "first.csv").string()}));
    ASSERT_NO_FATAL_FAILURE(resize(size));
    ASSERT_EQ(endNormally(), 0) << fileText(errorOutput(1));
    std::filesystem::copy(settings(), kept, std::filesystem::copy_options::recursive);
  }
  // The README's first command for this home: the demo launcher, the
  // program and its arguments.
  void start(int run, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{OX_PROGRAM_FILE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    launcher = std::make_unique<programProcess>(OX_DEMO_FILE, home.string(), all, "", false,
                                                errorOutput(run).string());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come; the launcher said: " << fileText(errorOutput(run));
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilSettled(main)) << "the main window did not settle";
    ASSERT_TRUE(user.waitUntilConnected(user.geometry(main))) << "the stored module never showed connected";
  }
  cWindowSize shownSize() { return test::shownSize(user, main); }
  void resize(const cWindowSize& size) { ASSERT_TRUE(resizeTo(user, main, size)); }
  int endNormally() {
    ::kill(launcher->pid(), SIGTERM);
    const int status = launcher->waitForExit(kWindowWait);
    launcher.reset();
    return status;
  }
  // SIGTERM to the program, then SIGKILL once its end has made the kill
  // point's journal. False when the end finished before (`why` says so).
  bool killInsideTheEnd(const cKillPoint& point, std::string& why) {
    const pid_t program = programUnder(launcher->pid());
    if (program == 0) {
      why = "the program under the launcher was not found";
      return false;
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, settings().c_str(), IN_CREATE | IN_DELETE) < 0) {
      why = "the settings folder cannot be watched";
      return false;
    }
    const std::string journal = std::string(point.file) + "-journal";
    int made = 0;
    ::kill(program, SIGTERM);
    // The watch wakes at each new file, so that the kill comes inside the
    // transaction the journal belongs to. It takes the deletions too: the
    // kernel folds two like events that wait unread into one, so on a busy
    // machine two journals made one after the other with only their
    // creations watched would count as one.
    const auto deadline = std::chrono::steady_clock::now() + kChangeWait;
    while (made < point.journal && std::chrono::steady_clock::now() < deadline && !programOf(program).empty()) {
      pollfd ready{watch, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      alignas(inotify_event) char events[4096];
      const ssize_t n = ::read(watch, events, sizeof events);
      for (ssize_t at = 0; at < n && made < point.journal;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && (event->mask & IN_CREATE) && journal == event->name && ++made == point.journal) ::kill(program, SIGKILL);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    const bool killed = made == point.journal;
    ::close(watch);
    if (!killed) why = "the end made " + std::to_string(made) + " journals of " + point.file + " and finished";
    launcher->waitForExit(kWindowWait);
    launcher.reset();
    return killed;
  }
  // Files SQLite or a save leaves beside the settings: journals and hidden
  // temporary files.
  std::vector<std::string> leftOver() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(settings(), error)) {
      const std::string name = entry.path().filename().string();
      if (name.front() == '.' || name.find("-journal") != std::string::npos) names.push_back(name);
    }
    return names;
  }

  // One home and one folder for the kill points, so that the paths the
  // first run stored are those of every later run.
  static inline oxTestTempDirectory sharedHome{kHomePrefix};
  static inline oxTestTempDirectory sharedFolder{"oxwalkhard"};
  static inline oxTestTempDirectory keptSettings{"oxwalkhardkept"};

  cWalkUser user;
  oxTestTempDirectory& home = sharedHome;
  oxTestTempDirectory& folder = sharedFolder;
  std::unique_ptr<programProcess> launcher;
  Window main = 0;
};

// The first run opens first.csv, takes a size and ends as a session's end
// does. The second opens second.csv, takes another size and is killed
// inside its end's saves. The next start, which opens third.csv, shows one
// of the two sizes, the second's whenever the program's own settings had
// been written whole before the kill, reconnects the module and says
// nothing of a file it cannot read; ended as a session ends, its saves
// leave no journal or temporary file beside the settings, and the viewer's
// recent files hold first.csv and third.csv.
TEST_P(hardEndsSettingsWalk, TheNextStartHasTheLastCompletedSave) {
  const cKillPoint& point = GetParam();
  const cWindowSize before{1040, 720}, after{1100, 760};
  ASSERT_NO_FATAL_FAILURE(settingsOfTheFirstRun(before));

  ASSERT_NO_FATAL_FAILURE(start(2, {(folder / "second.csv").string()}));
  ASSERT_NO_FATAL_FAILURE(resize(after));
  std::string why;
  ASSERT_TRUE(killInsideTheEnd(point, why)) << why;
  // The viewer's settings are written after the program's: a kill inside
  // them finds the program's written whole.
  const bool ownWhole = std::string(point.file) == "conf.db";

  const std::filesystem::path log = folder / "viewer.log";
  std::filesystem::remove(log);
  ASSERT_NO_FATAL_FAILURE(start(3, {"--log", log.string(), (folder / "third.csv").string()}));
  const cWindowSize shown = shownSize();
  if (ownWhole) {
    EXPECT_EQ(text(shown), text(after)) << "the program's settings had been written whole before the kill";
  } else {
    EXPECT_TRUE(shown == before || shown == after)
        << "the next start shows " << text(shown) << ", neither " << text(before) << " nor " << text(after);
  }
  const std::string said = fileText(errorOutput(3));
  EXPECT_EQ(said.find("Could not read"), std::string::npos) << "the next start said: " << said;
  EXPECT_EQ(fileText(log).find("read_configuration_file"), std::string::npos)
      << "the viewer's settings were not read: " << fileText(log);
  ASSERT_EQ(endNormally(), 0) << fileText(errorOutput(3));

  EXPECT_TRUE(leftOver().empty()) << "beside the settings after a whole end: " << leftOver().front();
  for (const char* name : {"first.csv", "third.csv"})
    EXPECT_GT(timesStored(home.path(), (folder / name).string()), 0) << name << " is not among the recent files";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, hardEndsSettingsWalk,
                         ::testing::Values(cKillPoint{"ProgramSettingsFirstWrite", "hv_control_conf.db", 1},
                                           cKillPoint{"ProgramSettingsLaterWrite", "hv_control_conf.db", 3},
                                           cKillPoint{"ViewerSettingsFirstWrite", "conf.db", 1},
                                           cKillPoint{"ViewerSettingsLaterWrite", "conf.db", 2}),
                         [](const ::testing::TestParamInfo<cKillPoint>& info) { return std::string(info.param.name); });

// --- SIGKILL inside a profile's save ---

// Where the profile's save is killed: at its hidden temporary file's
// making (journal 0), or once SQLite made that many journals beside it.
// Saves made again where one ended before the kill meant for it.
constexpr int kSavesAgain = 3;

struct cProfileKill {
  const char* name;
  bool lastFolder;  // into the folder of the last saved profile, else another
  int journal;
};
void PrintTo(const cProfileKill& kill, std::ostream* out) { *out << kill.name; }

template <class Base>
class tProfileWalk : public Base {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(home.ok() && last.ok() && other.ok());
  }
  void TearDown() override {
    if (!launcher) return;
    ::kill(launcher->pid(), SIGTERM);
    launcher->waitForExit(kWindowWait);
    // The launcher's last line counts the requests its module answered.
    if (this->HasFailure()) std::cout << "the launcher's standard output: " << fileText(output());
  }

  void start() {
    launcher = std::make_unique<programProcess>(OX_DEMO_FILE, home.string(), std::vector<std::string>{OX_PROGRAM_FILE},
                                                "", false, errorOutput().string(), output().string());
    const Window main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come: " << whatTheStartSaw();
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilSettled(main)) << "the main window did not settle";
    frame = user.geometry(main);
    ASSERT_TRUE(user.waitUntilConnected(frame)) << "the stored module never showed connected: " << whatTheStartSaw();
  }
  // The launcher's and the program's words, the module the settings name,
  // the files beside them and the windows on the screen.
  std::string whatTheStartSaw() {
    const std::filesystem::path settings = home / ".Marnel";
    std::string windows;
    for (Window w : user.windowsOtherThan({})) windows += " \"" + user.x().windowTitle(w) + "\"";
    return "standard output: \"" + fileText(output()) + "\"; standard error: \"" + fileText(errorOutput()) +
           "\"; the settings store " + connectionsStoredIn(settings / "hv_control_conf.db") +
           "; beside them: " + namesIn(settings) + "; on the screen:" + windows;
  }
  std::filesystem::path output() const { return other / "stdout.txt"; }
  std::filesystem::path errorOutput() const { return other / "stderr.txt"; }
  int endNormally() {
    ::kill(launcher->pid(), SIGTERM);
    const int status = launcher->waitForExit(kWindowWait);
    launcher.reset();
    return status;
  }
  // The connection page's side bar, left of its channel list: the live
  // plot and spreadsheet buttons, the switch, the profile button with its
  // menu and the settings button, top to bottom.
  bool chooseSaveProfile(std::string& why) {
    std::vector<cScreenRect> icons = user.iconsDownBand({frame.x + 12, frame.y + 390, 32, frame.height - 420});
    // The page's frame above the first button is a line, no button.
    icons.erase(std::remove_if(icons.begin(), icons.end(), [](const cScreenRect& i) { return i.height < 6; }),
                icons.end());
    if (icons.size() != 5) {
      why = std::to_string(icons.size()) + " buttons on the connection page's side bar:";
      for (const cScreenRect& i : icons)
        why += " " + std::to_string(i.x - frame.x) + "," + std::to_string(i.y - frame.y) + " " +
               std::to_string(i.width) + "x" + std::to_string(i.height);
      return false;
    }
    user.pressAt(icons[3].centreX(), icons[3].centreY());
    std::vector<Window> menus;
    if (!programEventually([&] { return !(menus = user.windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU")).empty(); },
                           kChangeWait)) {
      why = "the profile button's menu did not open: " + user.describePointer();
      return false;
    }
    const cScreenRect menu = user.geometry(menus.back());
    user.pressAt(menu.centreX(), menu.y + menu.height / 4);
    return true;
  }
  bool saveProfile(const std::filesystem::path& path, std::string& why) {
    if (!chooseSaveProfile(why)) return false;
    if (!user.answerChooser("Save Profile", path.string())) {
      why = "the chooser \"Save Profile\" did not come or did not go";
      return false;
    }
    user.parkPointer();
    return waitForFile(path);
  }
  // Answers the chooser with the path and kills the program with SIGKILL
  // at the kill point of its save; false when the save finished first.
  bool killInsideTheSave(const std::filesystem::path& path, int journals, std::string& why) {
    const pid_t program = programUnder(launcher->pid());
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (program == 0 || watch < 0 || ::inotify_add_watch(watch, path.parent_path().c_str(), IN_CREATE) < 0) {
      why = "the program or its profile folder was not found";
      return false;
    }
    if (!chooseSaveProfile(why)) return false;
    const Window chooser = user.waitForWindow("Save Profile");
    if (chooser == 0) {
      why = "the chooser \"Save Profile\" did not come";
      return false;
    }
    const cScreenRect box = user.geometry(chooser);
    user.x().moveTo(box.centreX(), box.y + 12);
    user.x().focusWindow(chooser);
    user.x().type(XK_l, {XK_Control_L});
    user.waitUntilStill(box, 5);
    user.x().type(XK_a, {XK_Control_L});
    user.typeText(path.string());
    user.waitUntilStill(box, 5);
    // ".<name>.oxtmp@<machine>.<id>.<letters>", whatever the machine's name.
    const std::string hidden = "." + path.filename().string() + ".oxtmp@";
    const std::string writer = "." + std::to_string(program) + ".";
    int made = -1;
    user.typeText("\n");
    const auto deadline = std::chrono::steady_clock::now() + kChangeWait;
    while (made < journals && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{watch, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      alignas(inotify_event) char events[4096];
      const ssize_t n = ::read(watch, events, sizeof events);
      for (ssize_t at = 0; at < n && made < journals;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        const std::string name = event->len > 0 ? event->name : "";
        if (name.rfind(hidden, 0) == 0 && name.find(writer, hidden.size()) != std::string::npos) {
          const bool journal = name.size() > 8 && name.compare(name.size() - 8, 8, "-journal") == 0;
          if (made < 0 ? !journal : journal) ++made;
          if (made == journals) ::kill(program, SIGKILL);
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    ::close(watch);
    launcher->waitForExit(kWindowWait);
    launcher.reset();
    if (made < journals) why = "the save made " + std::to_string(made + 1) + " of its files and was not killed";
    return made == journals;
  }
  // The hidden temporary files of a save in the folder.
  static std::vector<std::string> temporaries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
    return names;
  }

  cWalkUser user;
  oxTestTempDirectory home{kHomePrefix};
  oxTestTempDirectory last{"oxwalkprofiles"};
  oxTestTempDirectory other{"oxwalkother"};
  std::unique_ptr<programProcess> launcher;
  cScreenRect frame;
};

class hardEndsProfileWalk : public tProfileWalk<::testing::TestWithParam<cProfileKill>> {};

// A profile saved whole, the run ended as a session ends; the next run's
// save of a new profile is killed with SIGKILL. That profile is not there,
// its hidden temporary file is; the saved one is as it was. The next start
// removes the temporary file in the last saved profile's folder, and the
// next save into the killed save's folder leaves none there, whatever the
// folder.
TEST_P(hardEndsProfileWalk, AKilledSaveLeavesTheSavedProfileAndNoTemporaryFileForLong) {
  const cProfileKill& kill = GetParam();
  const std::filesystem::path saved = last / "bench.db";
  const std::filesystem::path folder = kill.lastFolder ? last.path() : other.path();
  std::string why;
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(saveProfile(saved, why)) << "the profile was not saved: " << why;
  ASSERT_EQ(endNormally(), 0);
  const std::string savedBytes = fileText(saved);

  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(killInsideTheSave(folder / "killed.db", kill.journal, why)) << why;
  // The kill races the save's last steps on a busy machine: a save that
  // ended before the kill landed is no killed save, and is made again.
  for (int again = 0; again < kSavesAgain && std::filesystem::exists(folder / "killed.db"); ++again) {
    std::filesystem::remove(folder / "killed.db");
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(killInsideTheSave(folder / "killed.db", kill.journal, why)) << why;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "killed.db")) << "the killed save's profile is there";
  ASSERT_FALSE(temporaries(folder).empty()) << "the killed save left no temporary file to look after";
  EXPECT_EQ(fileText(saved), savedBytes) << "the saved profile changed";

  ASSERT_NO_FATAL_FAILURE(start());
  if (kill.lastFolder) {
    EXPECT_TRUE(programEventually([&] { return temporaries(folder).empty(); }, kChangeWait))
        << "the start left " << temporaries(folder).front() << " in the last saved profile's folder";
  }
  ASSERT_TRUE(saveProfile(folder / "again.db", why)) << "the next profile was not saved: " << why;
  EXPECT_TRUE(temporaries(folder).empty()) << "the next save into the folder left " << temporaries(folder).front();
  EXPECT_EQ(fileText(saved), savedBytes) << "the saved profile changed";
  EXPECT_EQ(endNormally(), 0);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, hardEndsProfileWalk,
                         ::testing::Values(cProfileKill{"LastFolderAtItsTemporaryFile", true, 0},
                                           cProfileKill{"LastFolderInsideItsWrite", true, 2},
                                           cProfileKill{"OtherFolderInsideItsWrite", false, 2}),
                         [](const ::testing::TestParamInfo<cProfileKill>& info) {
                           return std::string(info.param.name);
                         });

// A profile saved into the folder whose profile the settings name already,
// the program killed with SIGKILL once the profile is in place, before the
// background save of the settings could come: the settings the next start
// reads name that profile, not the one saved before.
class hardEndsProfileNameWalk : public tProfileWalk<::testing::Test> {};

TEST_F(hardEndsProfileNameWalk, AKillRightAfterAProfileSaveLeavesItTheLastSavedProfile) {
  const std::filesystem::path settings = home / ".Marnel" / "hv_control_conf.db";
  const std::filesystem::path before = last / "bench.db", saved = last / "bench-evening.db";
  std::string why;
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(saveProfile(before, why)) << "the profile was not saved: " << why;
  ASSERT_EQ(endNormally(), 0);
  ASSERT_GT(timesStoredIn(settings, before.string()), 0) << "the end did not name the first profile";

  ASSERT_NO_FATAL_FAILURE(start());
  const pid_t program = programUnder(launcher->pid());
  ASSERT_NE(program, 0) << "the program under the launcher was not found";
  ASSERT_TRUE(saveProfile(saved, why)) << "the profile was not saved: " << why;
  ASSERT_EQ(::kill(program, SIGKILL), 0);
  launcher->waitForExit(kWindowWait);
  launcher.reset();
  EXPECT_GT(timesStoredIn(settings, saved.string()), 0) << "the settings do not name the profile saved last";
  EXPECT_EQ(timesStoredIn(settings, before.string()), 0) << "the settings name the profile saved before";
}

// --- a second copy started by a script ---

struct cScriptedCopy {
  const char* name;
  bool socket;  // a socket dialogue, else a command file
};
void PrintTo(const cScriptedCopy& copy, std::ostream* out) { *out << copy.name; }

class hardEndsSecondCopyWalk : public ::testing::TestWithParam<cScriptedCopy> {
 protected:
  // The first copy runs on through every script's second copy: it is
  // started once, and ended after the last.
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (!program) program = std::make_unique<cWalkProgram>();
    first = user.waitForWindow(kMainTitle);
    ASSERT_NE(first, 0u) << "the first copy's window did not come";
    ASSERT_TRUE(user.waitUntilSettled(first));
  }
  static void TearDownTestSuite() {
    if (program) {
      EXPECT_EQ(program->terminate(), 0) << "the first copy did not end well";
    }
    program.reset();
  }

  // A server the dialogue would greet: listening on 127.0.0.1, never
  // accepting by itself.
  int listenOnLoopback(int& port) {
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server, 1) != 0 || ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return -1;
    port = ntohs(address.sin_port);
    return server;
  }

  static inline std::unique_ptr<cWalkProgram> program;
  cWalkUser user;
  oxTestTempDirectory folder{"oxwalkcopy"};
  Window first = 0;
};

// The second copy shows "Another Copy Runs" to a person at the screen and,
// with nobody answering, ends with exit code 3 a few seconds later, before
// it runs a line of its command file or greets the socket's server; the
// first copy runs on.
TEST_P(hardEndsSecondCopyWalk, EndsWithCode3ByItselfWhileItsBoxIsShown) {
  // The box goes by itself after 5 s; the walk sees it come a little late.
  constexpr auto kBoxAlone = std::chrono::seconds(5), kMargin = std::chrono::seconds(10),
                 kSeen = std::chrono::seconds(2);
  std::vector<std::string> arguments{"--hv_control"};
  int server = -1, port = 0;
  const std::filesystem::path log = folder / "second.log", table = folder / "table.csv";
  writeTable(table);
  arguments.insert(arguments.end(), {"--log", log.string()});
  if (GetParam().socket) {
    server = listenOnLoopback(port);
    ASSERT_GE(server, 0) << "no server on the loopback";
    arguments.insert(arguments.end(), {"--socket", "127.0.0.1", std::to_string(port)});
  } else {
    const std::filesystem::path commands = folder / "run.cmd";
    std::ofstream(commands) << "open_file " << table.string() << "\n";
    arguments.push_back("--command_file=" + commands.string());
  }
  const std::filesystem::path said = folder / "second.txt";
  programProcess second(OX_PROGRAM_FILE, program->home().string(), arguments, "", false, said.string());

  ASSERT_NE(user.waitForWindow("Another Copy Runs"), 0u) << "the second copy showed no box: " << fileText(said);
  const auto shown = std::chrono::steady_clock::now();
  EXPECT_EQ(second.waitForExit(kWindowWait), 3) << fileText(said);
  const auto took = std::chrono::steady_clock::now() - shown;
  const long stood = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
  EXPECT_LT(took, kBoxAlone + kMargin) << "the box stood " << stood << " ms";
  EXPECT_GT(took, kBoxAlone - kSeen) << "the box stood " << stood << " ms, too short a time to be read";
  EXPECT_NE(fileText(said).find("Another copy of the program runs"), std::string::npos)
      << "standard error does not say why the copy ended: " << fileText(said);
  EXPECT_TRUE(user.waitUntilGone("Another Copy Runs")) << "the box outlived its copy";

  if (server >= 0) {
    EXPECT_LT(::accept(server, nullptr, nullptr), 0) << "the second copy connected to the socket's server";
    ::close(server);
  }
  EXPECT_EQ(fileText(log).find("table.csv"), std::string::npos) << "the second copy ran its command file: "
                                                                  << fileText(log);
  EXPECT_FALSE(user.windowsTitled(kMainTitle).empty()) << "the first copy's window went";
  EXPECT_NE(programUnder(program->process().pid()), 0) << "the first copy ended";
}

INSTANTIATE_TEST_SUITE_P(Scripts, hardEndsSecondCopyWalk,
                         ::testing::Values(cScriptedCopy{"CommandFile", false}, cScriptedCopy{"Socket", true}),
                         [](const ::testing::TestParamInfo<cScriptedCopy>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ox3::test::hardEndsWalkTest
