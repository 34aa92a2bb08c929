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

#include "app/core/zelProgramExitCodes.h"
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

}  // namespace
