// Demo launcher of the README's first command, not a feature of the
// program: it runs a simulated SCPI module behind a TCP listener on
// 127.0.0.1 whose channels follow their controls (at rest when the program
// starts, then ramping at the module's speed), seeds the HV control edition's settings in $HOME on the first
// run (through the program's own settings code) with that connection,
// automatic reconnection and the "Complete" style, moves only the module's
// port on later runs (the module being the connection it stored last, which
// its note beside the settings names; a settings file that cannot be read, or that another
// copy of the program runs on, is left as it is and not seeded; a second
// launcher waits until the first one's program holds the settings), then runs
// the program given as its
// first argument in that edition, with the launcher's further arguments
// after the edition word, and ends with the program's exit status. With
// OX_DEMO_SECONDS set, the program is ended that many seconds after the
// launcher started, by SIGTERM, which it takes as Exit without its
// questions.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "app/core/gtkTuvoEndSignals.h"
#include "app/demo/cZelDemoModule.h"
#include "app/demo/cZelDemoStartGate.h"
#include "app/demo/zelDemoHome.h"
#include "app/demo/zelDemoRunLimit.h"
#include "app/demo/zelDemoSettings.h"
#include "devices/scpi/cScpiSimulatedServer.h"

namespace {

volatile pid_t programPid = 0;

// A program under the sanitizers on a loaded machine takes seconds to its
// settings; past this the next launcher goes on as if it held them.
constexpr std::chrono::seconds kProgramStartLimit{60};

// Ends the program with the launcher, so that the summary still follows.
void forwardSignal(int signal) {
  if (programPid > 0) ::kill(programPid, signal);
}

// Advances the module's channels ten times a second until the launcher ends.
std::jthread runModule(cZelDemoModule& module) {
  return std::jthread([&module](std::stop_token stop) {
    constexpr std::chrono::milliseconds kTick{100};
    std::mutex mutex;
    std::condition_variable_any wake;
    auto last = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      // Wakes early only when the launcher ends.
      wake.wait_for(lock, stop, kTick, [] { return false; });
      const auto now = std::chrono::steady_clock::now();
      module.advance(std::chrono::duration<double>(now - last).count());
      last = now;
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  // The settings' seeding fails past the limit as the program's writes do;
  // the program it starts inherits the same.
  gtkTuvoEndSignals::failWritesPastTheFileSizeLimit();
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [arguments]\n", argv[0]);
    return 2;
  }
  ox3::cScpiSimulatedServer module;
  if (module.port() == 0) {
    std::fprintf(stderr, "Could not listen on 127.0.0.1.\n");
    return 1;
  }
  const std::string connection = module.connection();
  // Not fatal: without it the program only loses its list of recent files.
  if (const std::string reason = zelPrepareDemoDataFolder(); !reason.empty())
    std::fprintf(stderr, "Could not make %s for the program's recent files (%s).\n", zelDemoDataFolder().c_str(),
                 reason.c_str());
  const std::string settingsFile = zelDemoSettingsFile();
  cZelDemoStartGate gate(settingsFile, [&settingsFile] {
    std::printf("Another demo launcher starts its copy on %s; waiting until that copy holds it.\n",
                settingsFile.c_str());
    std::fflush(stdout);
  });
  if (!gate.failure().empty())
    std::fprintf(stderr, "Could not wait for another demo launcher on this home (%s).\n", gate.failure().c_str());
  const zelDemoSeeding seeding = zelSeedDemoSettings(connection);
  if (seeding.result == zelDemoSeeding::outcome::inUse) {
    std::fprintf(stderr, "Did not seed the demo settings: %s (%s); the program says so and ends.\n",
                 seeding.file.c_str(), seeding.reason.c_str());
  } else if (seeding.result == zelDemoSeeding::outcome::keptUnreadable) {
    // The program tells the user of the file where they wait, and keeps it.
    std::fprintf(stderr,
                 "Did not seed the demo settings: %s could not be read (%s) and is left as it is; "
                 "the program starts without the simulated module.\n",
                 seeding.file.c_str(), seeding.reason.c_str());
  } else if (!seeding) {
    std::fprintf(stderr, "Could not write the demo settings to %s (%s).\n", seeding.file.c_str(),
                 seeding.reason.c_str());
    return 1;
  }
  if (!seeding.noteFailure.empty())
    std::fprintf(stderr,
                 "Could not note the simulated module's connection in %s (%s); the next run takes any stored "
                 "SCPI connection to 127.0.0.1 for the module.\n",
                 zelDemoModuleNote(seeding.file).c_str(), seeding.noteFailure.c_str());
  if (seeding && seeding.moduleMissing)
    std::fprintf(stderr,
                 "The stored connections in %s name no simulated module; the program starts without the "
                 "module at %s.\n",
                 seeding.file.c_str(), connection.c_str());
  // The module has been running a while: the program meets it at rest.
  cZelDemoModule controls(module.module());
  controls.settle();
  std::jthread ticking = runModule(controls);
  std::printf("Simulated SCPI module at %s\n", connection.c_str());
  std::fflush(stdout);
  std::signal(SIGTERM, forwardSignal);
  std::signal(SIGINT, forwardSignal);
  std::signal(SIGHUP, forwardSignal);
  // Built before the fork: the module's threads may hold the allocator's lock.
  std::vector<char*> arguments{argv[1], const_cast<char*>(kDemoEditionWord)};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  const pid_t child = ::fork();
  programPid = child;
  if (child == 0) {
    ::execv(argv[1], arguments.data());
    std::perror(argv[1]);
    ::_exit(127);
  }
  int status = 0;
  if (child < 0) return 1;
  // Counted from the launcher's start, ahead of the gate: an edition that
  // never holds these settings keeps the gate shut for its whole limit.
  if (const std::optional<std::chrono::seconds> limit = zelDemoRunLimit(std::getenv("OX_DEMO_SECONDS"))) {
    std::thread([child, end = started + *limit] {
      std::this_thread::sleep_until(end);
      ::kill(child, SIGTERM);
    }).detach();
  }
  gate.openOnceHeld(child, kProgramStartLimit);
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 1;
  std::printf("The simulated module answered %u requests of the program.\n", module.answered());
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGTERM ? 0 : 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
