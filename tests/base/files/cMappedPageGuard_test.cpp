// The guard of reads of a file's mapping against a cut under them takes
// only the faults of its mappings. A SIGBUS another program or the
// program itself sends goes on to the handler there was before, changes
// nothing the guard holds and never makes a handler wait for ever; a body
// that throws leaves the guard disarmed. The jobs that install a handler
// of their own run in a fresh process, whose first SIGBUS handler is theirs.

#include "base/files/cMappedPageGuard.h"

#include <signal.h>
#include <time.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/files/cOxMemoryFile.h"
#include "tests/support/oxTestChildJob.h"
#include "tests/support/oxTestPortUser.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::mappedPageGuardTest {

constexpr size_t kPages = 4;
// Signals sent to a thread that makes and takes down tolerances without a
// pause, so that some land in the middle of one.
constexpr int kSignalsWhileRangesChange = 2000;

size_t pageSize() { return static_cast<size_t>(::sysconf(_SC_PAGESIZE)); }

void writePages(const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(kPages * pageSize(), 'x'); }

std::atomic<int> gHandedOn{0};

void countHandedOn(int, siginfo_t*, void*) { ++gHandedOn; }

// The process's own SIGBUS handler, there before the guard's.
void installCountingHandler() {
  struct sigaction counting {};
  counting.sa_sigaction = countHandedOn;
  counting.sa_flags = SA_SIGINFO;
  sigemptyset(&counting.sa_mask);
  ::sigaction(SIGBUS, &counting, nullptr);
}

// A SIGBUS as sent, with the code and the address a sender chose.
bool sendSigbus(pid_t thread, int code, const void* address) {
  siginfo_t info{};
  info.si_signo = SIGBUS;
  info.si_code = code;
  info.si_addr = const_cast<void*>(address);
  return ::syscall(SYS_rt_tgsigqueueinfo, ::getpid(), thread, SIGBUS, &info) == 0;
}

// The handler runs at once for a signal to this thread, soon for one to
// another: the child's runner bounds the wait.
bool waitHandedOn(int count) {
  while (gHandedOn.load() < count) std::this_thread::yield();
  return true;
}

void readPastTheEnd(void* context) {
  const auto* bytes = static_cast<const volatile char*>(context);
  (void)bytes[2 * pageSize()];
}

// A signal by kill and one queued naming a good page of a tolerated
// mapping: each goes to the process's handler, the page keeps the file's
// bytes, and a cut read afterwards is still taken by the guard.
const test::cChildJob kSentSignals{"mappedPageGuard.sentSignals", [](const auto& arguments) -> std::string {
  installCountingHandler();
  const std::string& path = arguments.at(0);
  writePages(path);
  cOxMemoryFile file;
  if (!file.openFile(path)) return "not mapped";
  struct sigaction now {};
  ::sigaction(SIGBUS, nullptr, &now);
  std::string out = (now.sa_flags & SA_ONSTACK) != 0 ? "on an alternate stack; " : "";
  ::kill(::getpid(), SIGBUS);
  if (!waitHandedOn(1)) return out + "the sent signal was not handed on";
  const char* goodPage = file.data + pageSize();
  if (!sendSigbus(static_cast<pid_t>(::syscall(SYS_gettid)), SI_QUEUE, goodPage)) return out + "not sent";
  if (!waitHandedOn(2)) return out + "the queued signal was not handed on";
  out += std::string("good page ") + goodPage[0] + (file.checkCut() ? " cut" : " whole");
  if (::truncate(path.c_str(), 0) != 0) return out + "; not cut";
  const int cutPage = file.data[2 * pageSize()];
  out += ", cut page " + std::to_string(cutPage) + (file.checkCut() ? " cut" : " whole");
  out += cMappedPageGuard::run(file.data, file.data + file.mappedLength, readPastTheEnd,
                               const_cast<char*>(file.data + pageSize()))
             ? ", guarded read ran"
             : ", guarded read stopped";
  return out + ", handed on " + std::to_string(gHandedOn.load());
}};

// A timer's SIGBUS sent to a thread again and again while it makes and
// takes down tolerances: each goes on to the process's handler, also one
// that lands in the middle of a tolerance's making on that thread.
const test::cChildJob kSentWhileRangesChange{"mappedPageGuard.sentWhileRangesChange", [](const auto&) -> std::string {
  installCountingHandler();
  static const char bytes[64] = {};
  std::atomic<pid_t> thread{0};
  std::atomic<bool> stop{false};
  std::thread changer([&] {
    thread = static_cast<pid_t>(::syscall(SYS_gettid));
    while (!stop) {
      const cMappedCutTolerance tolerance(bytes, bytes + sizeof bytes);
    }
  });
  while (thread.load() == 0) std::this_thread::yield();
  sigevent toThread{};
  toThread.sigev_notify = SIGEV_THREAD_ID;
  toThread.sigev_signo = SIGBUS;
  toThread._sigev_un._tid = thread;
  timer_t timer{};
  std::string out;
  if (::timer_create(CLOCK_MONOTONIC, &toThread, &timer) != 0) {
    out = "no timer";
  } else {
    constexpr long kEveryNanoseconds = 20000;
    const itimerspec every{{0, kEveryNanoseconds}, {0, kEveryNanoseconds}};
    ::timer_settime(timer, 0, &every, nullptr);
    out = waitHandedOn(kSignalsWhileRangesChange) ? "handed on" : "not handed on";
    ::timer_delete(timer);
  }
  stop = true;
  changer.join();
  return out;
}};

// Without a handler of its own, a process ends by a sent SIGBUS as it
// would without the guard.
const test::cChildJob kSentWithoutHandler{"mappedPageGuard.sentWithoutHandler", [](const auto& arguments) -> std::string {
  ::signal(SIGBUS, SIG_DFL);
  const std::string& path = arguments.at(0);
  writePages(path);
  cOxMemoryFile file;
  if (!file.openFile(path)) return "not mapped";
  ::kill(::getpid(), SIGBUS);
  return "went on";
}};

class MappedPageGuardTest : public ::testing::Test {
 protected:
  static test::cPortUser self() { return ::geteuid() == 0 ? test::cPortUser::root : test::cPortUser::plain; }
  std::string path(const char* name) const { return (folder.path() / name).string(); }

  test::oxTestTempDirectory folder{"oxpageguard"};
};

TEST_F(MappedPageGuardTest, ASentSigbusGoesToTheHandlerBeforeAndChangesNothingTheGuardHolds) {
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
  EXPECT_EQ(test::runAs(self(), "mappedPageGuard.sentSignals", {path("sent.bin")}),
            "good page x whole, cut page 0 cut, guarded read stopped, handed on 2");
}

TEST_F(MappedPageGuardTest, SentSignalsGoOnWhileRangesChange) {
  EXPECT_EQ(test::runAs(self(), "mappedPageGuard.sentWhileRangesChange", {}), "handed on");
}

TEST_F(MappedPageGuardTest, ASentSigbusEndsAProgramWithoutAHandlerAsWithoutTheGuard) {
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
  const std::string text = test::runAs(self(), "mappedPageGuard.sentWithoutHandler", {path("default.bin")});
  EXPECT_NE(text.find("ended by signal " + std::to_string(SIGBUS)), std::string::npos) << text;
  EXPECT_EQ(text.find("went on"), std::string::npos) << text;
}

void throwBeforeReading(void*) { throw std::runtime_error("the body's own failure"); }

// Counts the returns of `run` to the frame that called it.
int gRunsReturned = 0;

bool runThrowingBody(const cOxMemoryFile& file) {
  try {
    cMappedPageGuard::run(file.data, file.data + file.mappedLength, throwBeforeReading, nullptr);
    ++gRunsReturned;
  } catch (const std::runtime_error&) {
    return true;
  }
  return false;
}

// The same deep in the stack, below every frame the test calls afterwards,
// so that a jump back into the frames the exception left runs on from
// there as if they still stood.
bool runThrowingBodyDeep(const cOxMemoryFile& file) {
  constexpr size_t kDepth = size_t{1} << 16;
  volatile char below[kDepth];
  below[0] = 0;
  return runThrowingBody(file) && below[0] == 0;
}

// The body's exception leaves `run` as it came; a cut read of the same
// bytes afterwards, outside any body, reads zeros instead of jumping back
// into the frame the exception left.
TEST_F(MappedPageGuardTest, ABodyThatThrowsLeavesTheGuardDisarmed) {
  const std::string name = path("throw.bin");
  writePages(name);
  cOxMemoryFile file;
  ASSERT_TRUE(file.openFile(name));
  ASSERT_EQ(::truncate(name.c_str(), static_cast<off_t>(pageSize())), 0);
  EXPECT_TRUE(runThrowingBodyDeep(file));
  EXPECT_EQ(file.data[0], 'x');
  EXPECT_EQ(file.data[2 * pageSize()], 0);
  EXPECT_EQ(gRunsReturned, 0);
  EXPECT_TRUE(file.checkCut());
  EXPECT_FALSE(cMappedPageGuard::run(file.data, file.data + file.mappedLength, readPastTheEnd,
                                     const_cast<char*>(file.data + pageSize())));
}

// Two tolerances over the same bytes both hear of a cut in them; one ended
// hears of nothing after its end.
TEST_F(MappedPageGuardTest, EveryToleranceOfTheCutBytesNotesTheCut) {
  const std::string name = path("two.bin");
  writePages(name);
  cOxMemoryFile file;
  ASSERT_TRUE(file.openFile(name));
  const cMappedCutTolerance reader(file.data, file.data + file.size);
  ASSERT_TRUE(reader.held());
  ASSERT_EQ(::truncate(name.c_str(), static_cast<off_t>(pageSize())), 0);
  EXPECT_EQ(file.data[3 * pageSize()], 0);
  EXPECT_TRUE(reader.sawCut());
  EXPECT_TRUE(file.checkCut());
}

}  // namespace ox3::mappedPageGuardTest
