#include "app/core/cZelEndBound.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelProgramCommandLine.h"
#include "app/core/cZelStoreProgress.h"
#include "app/core/zelProgramExitCodes.h"
#include "base/cOxLogger.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace std::chrono_literals;

// Runs `end` in a child process of its own, its standard error into
// `errors`, and gives its exit code: the bound ends the process it watches.
int exitCodeOf(const std::function<void()>& end, const std::filesystem::path& errors) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) ::dup2(fd, STDERR_FILENO);
    end();
    ::_exit(zelExitCode::kEnded);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr std::chrono::milliseconds kBound = 1s;
// Longer than the bound: the user reading a question.
constexpr std::chrono::milliseconds kReading = 2 * kBound;

// A step that never returns, as a save on a hung mount.
[[noreturn]] void hang() {
  for (;;) ::pause();
}

// Past its bound an end says what it left undone and exits with its code;
// a question that holds the bound (the box of a failed save) keeps the end
// alive however long the user takes, and the bound runs on once it is
// answered; an end that finished in time, or that the user called off,
// exits as it would.
TEST(cZelEndBoundWallClockTest, AnEndPastItsBoundSaysWhatItLeftUndoneAndAQuestionHoldsIt) {
  ox3::test::oxTestTempDirectory folder("oxendbound");
  const std::filesystem::path errors = folder / "stderr.txt";
  const std::string undone =
      "Ending on SIGTERM: the end did not finish within 1 s; left undone: saving the settings to /x/conf.db. "
      "Exiting with code 4.\n";
  const struct {
    const char* what;
    std::function<void(cZelEndBound&)> end;
    int code;
    std::string said;
  } cases[] = {
      {"a step that hangs", [](cZelEndBound&) { hang(); }, zelExitCode::kEndLeftUndone, undone},
      {"a question answered after the bound, then a step that hangs",
       [](cZelEndBound& bound) {
         bound.hold();
         std::this_thread::sleep_for(kReading);
         bound.release();
         hang();
       },
       zelExitCode::kEndLeftUndone, undone},
      {"a question answered after the bound, then the end done",
       [](cZelEndBound& bound) {
         bound.hold();
         std::this_thread::sleep_for(kReading);
         bound.release();
         bound.finish();
       },
       zelExitCode::kEnded, ""},
      {"an end the user called off, then a long session",
       [](cZelEndBound& bound) {
         bound.cancel();
         std::this_thread::sleep_for(kReading);
       },
       zelExitCode::kEnded, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int code = exitCodeOf(
        [&] {
          cZelEndBound bound;
          bound.begin("Ending on SIGTERM", kBound);
          bound.step("saving the settings to /x/conf.db");
          c.end(bound);
        },
        errors);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(ox3::test::readWholeFile(errors), c.said);
  }
}

// The program's own settings save into `home`, again and again for
// `lasting`, each save a pause after the last as on a disk that takes its
// writes slowly: every save writes and commits the whole file.
void saveSlowlyFor(const std::filesystem::path& home, std::chrono::milliseconds lasting) {
  constexpr std::chrono::milliseconds kSlowDisk{200};
  ox3::test::oxTestEnvironment environment;
  environment.set("HOME", home.string());
  cZelGuiMainData settings;
  cZelProgramCommandLine().applyEdition(settings);
  ox3::cOxLogger log;
  for (const auto end = std::chrono::steady_clock::now() + lasting; std::chrono::steady_clock::now() < end;) {
    settings.mFlagOptionsChanged = true;
    if (!settings.saveToConfig(log)) ::_exit(100);
    std::this_thread::sleep_for(kSlowDisk);
  }
}

// The bound counts a step standing still, not the end's whole time: a
// settings save whose writes go on past the bound is never cut and the end
// finishes as it would; once the save stops moving (its disk frozen), the
// end is cut a bound later with its code and its line.
TEST(cZelEndBoundWallClockTest, ASaveThatKeepsMovingIsNeverCutAndOneThatStandsStillIs) {
  ox3::test::oxTestTempDirectory folder("oxendboundmoving");
  const std::filesystem::path errors = folder / "stderr.txt";
  constexpr std::chrono::milliseconds kMoving = 3 * kBound;
  const std::string step = "saving the settings to /x/conf.db";
  const struct {
    const char* what;
    bool standsStill;
    int code;
    std::string said;
  } cases[] = {
      {"a save moving for three bounds", false, zelExitCode::kEnded, ""},
      {"a save moving for three bounds, then held", true, zelExitCode::kEndLeftUndone,
       "Ending on SIGTERM: the end did not finish within 1 s; left undone: " + step + ". Exiting with code 4.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int code = exitCodeOf(
        [&] {
          if (!cZelStoreProgress::install()) ::_exit(101);
          cZelEndBound bound;
          bound.begin("Ending on SIGTERM", kBound);
          bound.step(step);
          saveSlowlyFor(folder.path(), kMoving);
          if (c.standsStill) hang();
          bound.finish();
        },
        errors);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(ox3::test::readWholeFile(errors), c.said);
  }
}

}  // namespace
