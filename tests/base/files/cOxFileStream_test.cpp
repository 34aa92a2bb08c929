#include "base/files/cOxFileStream.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "base/files/outputDoor.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::cOxFileStream;
using ox3::test::oxTestTempDirectory;
using ox3::test::readWholeFile;
namespace door = ox3::outputDoor;

// A writer that fills in a record it wrote before and reads records back
// (the PWF writer) finds in the file what it wrote, where it wrote it.
TEST(cOxFileStream, ARecordWrittenOverAndReadBackIsTheFilesOwn) {
  const oxTestTempDirectory temp("oxfilestream");
  ASSERT_TRUE(temp.ok());
  const std::string path = (temp / "out.pwf").string();
  ox3::cOxReadWriteFileStream stream;
  std::string reason;
  ASSERT_TRUE(door::openStream(stream, path, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc, reason))
      << reason;
  stream << "header0000" << std::string(70000, 'r') << "tail";
  stream.seekp(6);
  stream << "1234";
  char head[10] = {};
  stream.seekg(0);
  stream.read(head, sizeof head);
  EXPECT_EQ(std::string(head, sizeof head), "header1234");
  stream.seekg(0, std::ios::end);
  EXPECT_EQ(stream.tellg(), std::streampos(10 + 70000 + 4));
  stream.seekp(10 + 70000);
  stream << "TAIL";
  stream.close();
  EXPECT_FALSE(stream.fail());
  EXPECT_EQ(readWholeFile(path), "header1234" + std::string(70000, 'r') + "TAIL");
}

// The number of closes of the FIFO by a writer, as the kernel tells them.
int writersClosedIn(int watch) {
  int closed = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->mask & IN_CLOSE_WRITE) ++closed;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return closed;
}

// A FIFO is opened once, its stream on that descriptor: a second open
// would wait anew for a reader, one that opened and closed at once never
// coming back. Its reader gone, the stream's write fails with "Broken
// pipe".
TEST(cOxFileStream, TheDoorOpensAFifoOnceForItsStream) {
  const oxTestTempDirectory temp("oxfilestreamfifo");
  ASSERT_TRUE(temp.ok());
  const std::string fifo = (temp / "log.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, fifo.c_str(), IN_CLOSE_WRITE), 0);
  {
    cOxFileStream stream;
    std::string reason;
    ASSERT_TRUE(door::openStream(stream, fifo, std::ios::out | std::ios::trunc, reason)) << reason;
    stream << "first line" << std::endl;
    char got[32] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 11);
    ::close(reader);
    stream << "second line" << std::endl;
    EXPECT_FALSE(stream.good());
    EXPECT_EQ(std::system_category().message(stream.error()), "Broken pipe");
  }
  EXPECT_EQ(writersClosedIn(watch), 1) << "the FIFO was opened for writing more than once";
  ::close(watch);
}

}  // namespace
