// The program under a file-size limit (a shell's "ulimit -f", a job
// scheduler's limit), started through prlimit as a user's shell starts it:
// a write past the limit fails as on a full disk, with "File too large",
// instead of ending the process. An export of a raw file's curves stops
// with its failure and keeps the older file, and the session ends with its
// settings saved; the editor's save, in a process that sets its signals
// as the program does, keeps the older file too.
#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/cZelStoreProgress.h"
#include "app/core/gtkTuvoEndSignals.h"
#include "app/core/zelProgramExitCodes.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/settingsSaveFailure.h"
#include "tests/app/core/longRunTestSupport.h"
#include "tests/app/programTestSupport.h"
#include "tests/editor/editorTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestChildJob.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestPortUser.h"
#include "tests/support/oxTestTempDirectory.h"

namespace fileSizeLimitTest {

using namespace std::chrono_literals;
using ox3::test::oxTestTempDirectory;
using ox3::test::programEventually;
using ox3::test::programProcess;
using ox3::test::readWholeFile;

constexpr const char* kPrlimit = "/usr/bin/prlimit";
// Room for the settings files and the logs, far less than the export.
constexpr rlim_t kLimitBytes = 1u << 20;
constexpr const char* kOlderExport = "time,v(out)\n0,1\n";

// A long run's two curves as CSV take several times the limit.
constexpr uint64_t kLongRunPoints = 200001;

// The process has ended; it stays to be reaped.
bool ended(pid_t process) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(process), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == process;
}

size_t entriesIn(const std::filesystem::path& folder) {
  return static_cast<size_t>(
      std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(fileSizeLimitWallClockTest, AnExportPastTheLimitFailsWithItsReasonAndTheSessionEndsSaved) {
  OX_REQUIRE_DISPLAY();
  if (!std::filesystem::exists(kPrlimit)) GTEST_SKIP() << "no prlimit here";
  oxTestTempDirectory home("oxfsizehome"), folder("oxfsize");
  const std::filesystem::path raw = folder / "long.raw", shelf = folder / "shelf", log = folder / "viewer.log",
                              errors = folder / "stderr.txt", commands = folder / "x.cmd";
  ox3::test::writeLongRun(raw, kLongRunPoints);
  std::filesystem::create_directories(shelf);
  const std::filesystem::path csv = shelf / "long.csv";
  std::ofstream(csv) << kOlderExport;
  ox3::test::writeLongRunExport(commands, csv);
  const std::filesystem::path own = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  programProcess program(kPrlimit, home.string(),
                         {"--fsize=" + std::to_string(kLimitBytes), OX_PROGRAM_FILE, "--hv_control",
                          "--command_file=" + commands.string(), "--log", log.string(), raw.string()},
                         "", false, errors.string());
  std::filesystem::current_path(own);

  const std::string refused = "Failed to export to file \"" + csv.string() + "\" (File too large).";
  const auto saidRefused = [&] { return readWholeFile(log).find(refused) != std::string::npos; };
  ASSERT_TRUE(programEventually([&] { return saidRefused() || ended(program.pid()); }, 240s));
  ASSERT_TRUE(saidRefused()) << "the program ended with " << program.waitForExit(1s) << "; the viewer's log:\n"
                             << readWholeFile(log) << "standard error:\n" << readWholeFile(errors);
  EXPECT_EQ(readWholeFile(csv), kOlderExport) << "the older export lost its bytes";
  EXPECT_EQ(entriesIn(shelf), 1u) << "a temporary is left beside the export";

  ASSERT_EQ(::kill(program.pid(), SIGTERM), 0) << "the program did not outlive its export";
  EXPECT_EQ(program.waitForExit(240s), zelExitCode::kEnded) << readWholeFile(errors);
  const std::string said = readWholeFile(errors);
  EXPECT_NE(said.find("Ending on SIGTERM: saving the settings and closing the devices."), std::string::npos) << said;
  EXPECT_EQ(said.find("Could not save configuration"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::exists(home / ".Marnel" / "hv_control_conf.db"));
}

// The editor's save of a text larger than the limit over an older file, in
// a fresh process whose signals are set as the program sets them; what it
// prints: whether it saved, and the failure it gave.
const ox3::test::cChildJob kEditorSave{"fileSizeLimit.editorSave", [](const auto& arguments) -> std::string {
  gtkTuvoEndSignals::failWritesPastTheFileSizeLimit();
  if (!ox3::test::gtkTestInit()) return "no display";
  ox3::test::cEditorViewFixture f;
  if (!f.open(false)) return "no editor";
  f.view->SetText(std::string(2 * kLimitBytes, 'z'));
  const rlimit limit{kLimitBytes, kLimitBytes};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no limit";
  const bool saved = f.view->SaveFile(arguments.at(0));
  return std::string(saved ? "saved" : "refused") + ": " + f.view->getSaveFailure();
}};

TEST(fileSizeLimit, AnEditorSavePastTheLimitFailsWithItsReasonAndKeepsTheOlderFile) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory folder("oxfsizeedit");
  const std::filesystem::path notes = folder / "notes.txt";
  const std::string older = "the file as it was saved before\n";
  std::ofstream(notes) << older;
  const auto self = ::geteuid() == 0 ? ox3::test::cPortUser::root : ox3::test::cPortUser::plain;
  EXPECT_EQ(ox3::test::runAs(self, "fileSizeLimit.editorSave", {notes.string()}), "refused: File too large");
  EXPECT_EQ(readWholeFile(notes), older);
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "a temporary is left beside the file";
}

// A settings save larger than the limit, in a fresh process whose signals
// and SQLite file layer are set as the program sets them; what it prints:
// the reason the save's failure gives.
const ox3::test::cChildJob kSettingsSave{"fileSizeLimit.settingsSave", [](const auto& arguments) -> std::string {
  gtkTuvoEndSignals::failWritesPastTheFileSizeLimit();
  if (!cZelStoreProgress::install()) return "no watch";
  ox3::cDataBaseInterface store;
  try {
    store.open(arguments.at(0), ox3::sqliteDataBaseInterface::flagReadWrite);
    const rlimit limit{kLimitBytes, kLimitBytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no limit";
    store.beginTransaction();
    store.emptyBuffer();
    store.setBufferString(std::string(2 * kLimitBytes, 's'));
    store.putToDb(7, store, ox3::sqliteDataBaseInterface::tablePermData);
    store.commit();
    store.close();
    return "saved";
  } catch (const std::exception& error) {
    return "refused: " + ox3::settingsSaveFailure::reasonOf(store, error);
  }
}};

// A first save under a limit of 0 (the limit in force before the file is
// made): its first write, the journal's, fails; what it prints as above.
const ox3::test::cChildJob kFirstSettingsSave{
    "fileSizeLimit.firstSettingsSave", [](const auto& arguments) -> std::string {
      gtkTuvoEndSignals::failWritesPastTheFileSizeLimit();
      if (!cZelStoreProgress::install()) return "no watch";
      const rlimit limit{0, 0};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no limit";
      ox3::cDataBaseInterface store;
      try {
        store.open(arguments.at(0), ox3::sqliteDataBaseInterface::flagReadWriteMakePath);
        store.close();
        return "saved";
      } catch (const std::exception& error) {
        return "refused: " + ox3::settingsSaveFailure::reasonOf(store, error);
      }
    }};

// SQLite says "disk I/O error" where the write failed with "File too
// large": the user is told both.
TEST(fileSizeLimit, ASettingsSavePastTheLimitSaysTheSystemsReasonAfterSQLitesWords) {
  oxTestTempDirectory folder("oxfsizesettings");
  const auto self = ::geteuid() == 0 ? ox3::test::cPortUser::root : ox3::test::cPortUser::plain;
  EXPECT_EQ(ox3::test::runAs(self, "fileSizeLimit.settingsSave", {(folder / "conf.db").string()}),
            "refused: disk I/O error: File too large");
}

TEST(fileSizeLimit, AFirstSettingsSaveUnderALimitOfNothingSaysTheSystemsReason) {
  oxTestTempDirectory folder("oxfsizefirst");
  const auto self = ::geteuid() == 0 ? ox3::test::cPortUser::root : ox3::test::cPortUser::plain;
  EXPECT_EQ(ox3::test::runAs(self, "fileSizeLimit.firstSettingsSave", {(folder / "conf.db").string()}),
            "refused: disk I/O error: File too large");
}

}  // namespace fileSizeLimitTest
