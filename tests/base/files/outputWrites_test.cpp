#include "base/files/outputWrites.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/files/cOxFileStream.h"
#include "base/files/cOxReplacingFile.h"
#include "base/files/outputDoor.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace std::chrono_literals;
namespace writes = ox3::outputWrites;
using ox3::test::oxTestTempDirectory;

// Far more than a pipe holds, so that a reader that stops, or takes a
// kilobyte at a time, holds the writer for long.
constexpr std::size_t kLongOutput = std::size_t(4) << 20;
constexpr auto kBound = 60s;

std::string bytesOfLength(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

// What the kernel says a thread of this process sleeps in.
std::string sleepsIn(pid_t thread) {
  return ox3::test::readWholeFile("/proc/self/task/" + std::to_string(thread) + "/wchan");
}

bool eventually(const std::function<bool()>& holds) {
  const auto limit = std::chrono::steady_clock::now() + kBound;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// A writer on a thread of its own, which says where it runs.
template <class Result>
class cWriterThread {
 public:
  explicit cWriterThread(std::function<Result()> write)
      : m_result(std::async(std::launch::async, [this, write] {
          m_task = ::gettid();
          return write();
        })) {}
  // The writer sleeps in a write to its full pipe.
  bool waitsInAPipeWrite() {
    return eventually([&] { return m_task != 0 && sleepsIn(m_task).find("pipe_write") != std::string::npos; });
  }
  // Wakes the writers as the end signals' thread does, until this one is
  // back; false when it is not back within the bound.
  bool wakeUntilBack() {
    const auto limit = std::chrono::steady_clock::now() + kBound;
    while (m_result.wait_for(10ms) != std::future_status::ready) {
      if (std::chrono::steady_clock::now() > limit) return false;
      writes::wakeWriters();
    }
    return true;
  }
  Result result() { return m_result.get(); }

 private:
  std::atomic<pid_t> m_task{0};
  std::future<Result> m_result;
};

// The user's FIFO, its reader open before any writer so that no open
// waits; the reader takes nothing, or a kilobyte at a time.
class cHeldFifo {
 public:
  explicit cHeldFifo(bool readsSlowly) : m_path((m_folder / "out.csv").string()) {
    if (!m_folder.ok() || ::mkfifo(m_path.c_str(), 0600) != 0) return;
    m_reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (readsSlowly && m_reader >= 0) m_slowReader = std::thread([this] { readSlowly(); });
  }
  ~cHeldFifo() {
    m_stop = true;
    if (m_slowReader.joinable()) m_slowReader.join();
    if (m_reader >= 0) ::close(m_reader);
  }
  cHeldFifo(const cHeldFifo&) = delete;
  cHeldFifo& operator=(const cHeldFifo&) = delete;

  bool ok() const { return m_reader >= 0; }
  const std::string& path() const { return m_path; }
  int reader() const { return m_reader; }
  std::size_t read() const { return m_read; }
  void closeReader() {
    ::close(m_reader);
    m_reader = -1;
  }

 private:
  void readSlowly() {
    char kilobyte[1024];
    while (!m_stop) {
      const ssize_t got = ::read(m_reader, kilobyte, sizeof kilobyte);
      if (got > 0) m_read += static_cast<std::size_t>(got);
      // The reader's own pace, no wait for a state.
      std::this_thread::sleep_for(10ms);
    }
  }

  oxTestTempDirectory m_folder{"oxoutputwrites"};
  std::string m_path;
  int m_reader = -1;
  std::atomic<bool> m_stop{false};
  std::atomic<std::size_t> m_read{0};
  std::thread m_slowReader;
};

// The end undone again, whatever the test met.
struct cEndOfTest {
  ~cEndOfTest() { writes::endWithdrawn(); }
};

// The ways an output reaches its descriptor: the write loop itself, a
// whole-file writer's stream, and the door's stream of a line writer. Each
// gives the reason of its failure.
enum class eWriter { loop, replacingFile, doorStream };

std::string writeLongOutput(eWriter writer, const std::string& fifo, const std::string& bytes) {
  switch (writer) {
    case eWriter::loop: {
      ox3::outputDoor::cOpened opened = ox3::outputDoor::open(fifo, O_WRONLY);
      if (!opened.isOpen()) return "not open: " + opened.reason();
      const int error = writes::writeAll(opened.descriptor(), bytes.data(), bytes.size());
      return error == 0 ? "written" : std::system_category().message(error);
    }
    case eWriter::replacingFile: {
      ox3::cOxReplacingFile file(fifo);
      file.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      return file.commit() ? "written" : file.failure();
    }
    case eWriter::doorStream: {
      ox3::cOxFileStream stream;
      std::string reason;
      if (!ox3::outputDoor::openStream(stream, fifo, std::ios::out | std::ios::trunc, reason))
        return "not open: " + reason;
      stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush();
      return stream.good() ? "written" : std::system_category().message(stream.error());
    }
  }
  return "no writer";
}

struct cHeldOutput {
  const char* name;
  eWriter writer;
  bool readsSlowly;
};
void PrintTo(const cHeldOutput& held, std::ostream* out) { *out << held.name; }

class outputWritesHeld : public testing::TestWithParam<cHeldOutput> {};

// An output its reader holds (a reader that stopped, one that takes a
// kilobyte at a time) waits in the kernel until the end comes; then the
// wakes of the end stop it at its next write with "Interrupted system
// call", its reader having had only a part.
TEST_P(outputWritesHeld, AnEndStopsTheOutputAtItsNextWrite) {
  const cHeldOutput& held = GetParam();
  cHeldFifo fifo(held.readsSlowly);
  ASSERT_TRUE(fifo.ok());
  const cEndOfTest undo;
  const std::string bytes = bytesOfLength(kLongOutput);
  cWriterThread<std::string> writer([&] { return writeLongOutput(held.writer, fifo.path(), bytes); });
  ASSERT_TRUE(writer.waitsInAPipeWrite());
  writes::endHasCome();
  ASSERT_TRUE(writer.wakeUntilBack()) << "the output went on after the end";
  EXPECT_EQ(writer.result(), "Interrupted system call");
  EXPECT_LT(fifo.read(), kLongOutput);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, outputWritesHeld,
    testing::Values(cHeldOutput{"LoopStoppedReader", eWriter::loop, false},
                    cHeldOutput{"LoopSlowReader", eWriter::loop, true},
                    cHeldOutput{"ReplacingFileStoppedReader", eWriter::replacingFile, false},
                    cHeldOutput{"ReplacingFileSlowReader", eWriter::replacingFile, true},
                    cHeldOutput{"DoorStreamStoppedReader", eWriter::doorStream, false},
                    cHeldOutput{"DoorStreamSlowReader", eWriter::doorStream, true}),
    [](const testing::TestParamInfo<cHeldOutput>& info) { return std::string(info.param.name); });

// Before an end, a wake (any signal that cuts a write short) is retried:
// the reader that comes back gets every byte in order. After it, a regular
// file, whose writes the kernel never cuts short, is still written whole.
TEST(outputWrites, OnlyAnEndEndsAnOutputAndOnlyWhereItWaits) {
  cHeldFifo fifo(false);
  ASSERT_TRUE(fifo.ok());
  const cEndOfTest undo;
  const std::string bytes = bytesOfLength(std::size_t(1) << 18);
  ox3::outputDoor::cOpened opened = ox3::outputDoor::open(fifo.path(), O_WRONLY);
  ASSERT_TRUE(opened.isOpen()) << opened.reason();
  cWriterThread<int> writer([&] { return writes::writeAll(opened.descriptor(), bytes.data(), bytes.size()); });
  for (int wake = 0; wake < 3; ++wake) {
    ASSERT_TRUE(writer.waitsInAPipeWrite());
    writes::wakeWriters();
  }
  std::string got;
  ASSERT_EQ(::fcntl(fifo.reader(), F_SETFL, O_RDONLY), 0);
  char block[4096];
  while (got.size() < bytes.size()) {
    const ssize_t n = ::read(fifo.reader(), block, sizeof block);
    ASSERT_GT(n, 0);
    got.append(block, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(writer.result(), 0);
  EXPECT_TRUE(got == bytes) << "the reader got " << got.size() << " bytes, not those written";

  writes::endHasCome();
  const oxTestTempDirectory folder("oxoutputwritesfile");
  ox3::cOxReplacingFile file((folder / "out.csv").string());
  file.stream() << bytes;
  EXPECT_TRUE(file.commit()) << file.failure();
  EXPECT_TRUE(ox3::test::readWholeFile(folder / "out.csv") == bytes);
}

// A reader that went fails the write with "Broken pipe" and leaves no
// SIGPIPE to end the process.
TEST(outputWrites, AReaderThatWentFailsTheWriteAndEndsNothing) {
  cHeldFifo fifo(false);
  ASSERT_TRUE(fifo.ok());
  ox3::outputDoor::cOpened opened = ox3::outputDoor::open(fifo.path(), O_WRONLY);
  ASSERT_TRUE(opened.isOpen()) << opened.reason();
  fifo.closeReader();
  const std::string bytes = "x,y\n0,1\n";
  EXPECT_EQ(writes::writeAll(opened.descriptor(), bytes.data(), bytes.size()), EPIPE);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "a SIGPIPE waits to end the process";
}

}  // namespace
