// A plain user's day beside root: the HV control edition started by a
// plain user (nobody in the dialout group) on settings that a run as root
// left in the user's home, as a start under `sudo` leaves them; a serial
// module the user's copy holds while root would open it too; and exports
// of the viewer written under right-to-left desktop languages. What the
// user finds is judged from outside: standard error, the exit status, the
// settings files' bytes and owners, the port's descriptor in /proc and the
// exported files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestPortUser.h"
#include "tests/walk/serialLineTestSupport.h"
#include "tests/walk/walkAccountSupport.h"

namespace ox3::test::plainUserDayWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
cWalkAccount plainUser() { return walkAccount("nobody", kNobodyUser, kNobodyGroup); }
// The command line that runs `arguments` as the plain user in the dialout
// group, as setpriv does it for a lab PC's user.
std::vector<std::string> asPlainUser(const std::vector<std::string>& arguments) {
  return asAccount(plainUser(), "--groups=" + std::to_string(dialoutGroup()), arguments);
}
int endBySignal(programProcess& process) {
  ::kill(process.pid(), SIGTERM);
  return process.waitForExit(kWindowWait);
}
uid_t ownerOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_uid : uid_t(-1);
}

// --- settings a run as root left in the user's home ---

class plainUserDayWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (::geteuid() != 0) GTEST_SKIP() << "the walk needs root to leave root's settings behind";
    ASSERT_TRUE(home.ok() && folder.ok());
    const cWalkAccount plain = plainUser();
    for (const oxTestTempDirectory* own : {&home, &folder}) ASSERT_EQ(::chown(own->path().c_str(), plain.uid, plain.gid), 0);
  }
  void TearDown() override {
    for (std::unique_ptr<programProcess>* p : {&first, &second})
      if (*p) endBySignal(**p);
  }
  // Waits for the edition's window and for the copy's standard error to
  // hold the text.
  bool cameAndSaid(const std::filesystem::path& said, const std::string& text) {
    return user.waitForWindow(kMainTitle) != 0 &&
           programEventually([&] { return fileText(said).find(text) != std::string::npos; }, kWindowWait);
  }
  std::filesystem::path settings() const { return home / ".Marnel" / "hv_control_conf.db"; }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalkplain"};
  oxTestTempDirectory folder{"oxwalkplainday"};
  std::unique_ptr<programProcess> first, second;
};

// Root's run makes the settings and their lock root's; the user's start
// says at once that they cannot be read, locked or saved, runs, and ends
// by a signal saying the session's settings are not saved, never that
// they were: root's files stay as root left them, byte for byte.
TEST_F(plainUserDayWalk, SettingsARootRunLeftAreSaidAndKeptAsRootLeftThem) {
  const std::filesystem::path rootSaid = folder / "root.txt", userSaid = folder / "user.txt";
  first = runLine({OX_PROGRAM_FILE, "--hv_control"}, home.path(), rootSaid);
  ASSERT_NE(user.waitForWindow(kMainTitle), 0u) << "root's window did not come: " << fileText(rootSaid);
  ASSERT_TRUE(user.waitUntilSettled(user.waitForWindow(kMainTitle)));
  ASSERT_EQ(endBySignal(*first), 0) << fileText(rootSaid);
  first.reset();
  ASSERT_TRUE(user.waitUntilGone(kMainTitle));
  ASSERT_EQ(ownerOf(settings()), 0u) << "root's run left no settings of root's";
  ASSERT_EQ(ownerOf(settings().string() + ".lock"), 0u) << "root's run left no lock of root's";
  const std::string rootsBytes = fileText(settings());

  first = runLine(asPlainUser({OX_PROGRAM_FILE, "--hv_control"}), home.path(), userSaid);
  ASSERT_TRUE(cameAndSaid(userSaid, "Could not read the configuration file " + settings().string()))
      << "the user's start did not say the settings cannot be read: " << fileText(userSaid);
  EXPECT_TRUE(cameAndSaid(userSaid, "No lock could be taken on " + settings().string() + ".lock"))
      << "the user's start did not say the settings cannot be guarded: " << fileText(userSaid);
  EXPECT_EQ(endBySignal(*first), 0) << fileText(userSaid);
  first.reset();
  const std::string said = fileText(userSaid);
  EXPECT_NE(said.find("the settings of this session are not saved"), std::string::npos)
      << "the end by signal did not say the settings are not saved: " << said;
  EXPECT_EQ(said.find("saving the settings"), std::string::npos) << "the end said it saves the settings: " << said;
  EXPECT_EQ(ownerOf(settings()), 0u) << "the settings changed hands";
  EXPECT_EQ(fileText(settings()), rootsBytes) << "root's settings were written over";
}

// --- the port the user's copy holds ---

// The user's copy holds the module's line by a lock on an open descriptor
// that no process it starts inherits (close-on-exec), and root's opener
// that asks for the same lock is refused while the copy holds it.
TEST_F(plainUserDayWalk, ThePortTheUsersCopyHoldsIsLockedAndNotInheritedByItsChildren) {
  const std::filesystem::path said = folder / "stderr.txt", port = folder / "ttyUSB40";
  first = runLine(asPlainUser({OX_SERIAL_LINE_PEER_FILE, folder.string(), OX_PROGRAM_FILE}), home.path(), said);
  ASSERT_NE(user.waitForWindow("quarn ZOZ/ZUZ Control"), 0u) << "the window did not come: " << fileText(said);
  pid_t program = 0;
  std::string terminal;
  std::string descriptor;
  ASSERT_TRUE(programEventually(
      [&] {
        program = programUnder(first->pid());
        std::error_code error;
        terminal = std::filesystem::read_symlink(port, error).string();
        if (program == 0 || error) return false;
        const std::filesystem::path fds = "/proc/" + std::to_string(program) + "/fd";
        for (const auto& entry : std::filesystem::directory_iterator(fds, error))
          if (std::filesystem::read_symlink(entry.path(), error).string() == terminal)
            descriptor = entry.path().filename().string();
        return !descriptor.empty();
      },
      kWindowWait))
      << "the program never opened the module's terminal " << terminal << ": " << fileText(said);
  std::string flags;
  for (const std::string& line : fileLines("/proc/" + std::to_string(program) + "/fdinfo/" + descriptor))
    if (line.rfind("flags:", 0) == 0) flags = line.substr(6);
  constexpr unsigned long kCloseOnExec = 02000000;
  EXPECT_NE(std::stoul(flags, nullptr, 8) & kCloseOnExec, 0u)
      << "the port's descriptor " << descriptor << " is inherited by the program's children (flags" << flags << ")";

  const int mine = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(mine, 0) << "root cannot open " << port;
  EXPECT_NE(::flock(mine, LOCK_EX | LOCK_NB), 0) << "root took the lock of the port the user's copy holds";
  ::close(mine);
}

// --- the dates of exports under right-to-left languages ---

struct cLanguage {
  const char* name;
  const char* source;
  const char* locale;
};
void PrintTo(const cLanguage& l, std::ostream* out) { *out << l.locale; }

class plainUserDayExportWalk : public ::testing::TestWithParam<cLanguage> {};

// A command file exports one curve as PWL, SPICE initial conditions and
// VCD under a Hebrew or Arabic desktop: every date the files write is in
// the C form, "Sat Jan 02 05:46:02 2027".
TEST_P(plainUserDayExportWalk, ExportDatesAreInTheCForm) {
  cWalkUser user;
  ASSERT_TRUE(user.valid()) << "no X display";
  oxTestLocale language(GetParam().source, "UTF-8", GetParam().locale);
  if (!language.ok()) GTEST_SKIP() << language.failure();
  oxTestEnvironment environment;
  environment.set("LANG", GetParam().locale);
  environment.set("LC_ALL", GetParam().locale);
  oxTestTempDirectory home{"oxwalkrtl"}, folder{"oxwalkrtlfiles"};
  ASSERT_TRUE(home.ok() && folder.ok());
  std::ofstream(folder / "t.csv") << "time,v\n0,0\n1e-3,1\n2e-3,4\n";
  const std::vector<std::string> kinds{"pwl", "ic", "vcd"};
  {
    std::ofstream commands(folder / "run.cmd");
    commands << "open_file \"" << (folder / "t.csv").string() << "\"\n"
             << "set_option export_only_selected 0\n"
                "add_plot S analog 0 1\n"
                "add_curve_to_plot_by_name S t.csv v 0\n"
                "show\n";
    for (const std::string& kind : kinds)
      commands << "export_as_data S \"" << (folder / ("out." + kind)).string() << "\"\n";
  }
  const std::filesystem::path said = folder / "stderr.txt", log = folder / "viewer.log";
  programProcess program(OX_PROGRAM_FILE, home.string(),
                         {"--hv_control", "--command_file=" + (folder / "run.cmd").string(), "--log", log.string()},
                         "", false, said.string());
  const std::regex cForm("[A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}");
  for (const std::string& kind : kinds) {
    const std::filesystem::path exported = folder / ("out." + kind);
    ASSERT_TRUE(waitForFile(exported, kWindowWait)) << "no " << kind << " export: " << fileText(log);
    const std::string marker = kind == "vcd" ? "$date " : "* Creation Date : ";
    std::string date;
    for (const std::string& line : fileLines(exported))
      if (line.rfind(marker, 0) == 0) date = line.substr(marker.size());
    // The files end their lines as SPICE decks do (CR LF); VCD closes with " $end".
    while (!date.empty() && (date.back() == '\r' || date.back() == ' ')) date.pop_back();
    if (kind == "vcd" && date.size() > 5) date = date.substr(0, date.size() - 5);
    EXPECT_TRUE(std::regex_match(date, cForm)) << "the " << kind << " export dates itself \"" << date << "\"";
  }
  ::kill(program.pid(), SIGTERM);
  EXPECT_EQ(program.waitForExit(kWindowWait), 0) << fileText(said);
}

INSTANTIATE_TEST_SUITE_P(Languages, plainUserDayExportWalk,
                         ::testing::Values(cLanguage{"Hebrew", "he_IL", "he_IL.UTF-8"},
                                           cLanguage{"Arabic", "ar_EG", "ar_EG.UTF-8"}),
                         [](const ::testing::TestParamInfo<cLanguage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ox3::test::plainUserDayWalkTest
