#include "waveform/access/cFileReadLayout.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "base/files/cOxMemoryFile.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace ox3;
using ox3::test::oxTestTempDirectory;
using ox3::test::rewriteWithinTheSameSecond;

void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The file's times set an hour back, as a file no writer touched lately.
void age(const std::string& path) {
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  const timespec times[2] = {{status.st_atim.tv_sec - 3600, 0}, {status.st_mtim.tv_sec - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class cFileReadLayoutTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxreadlayout"};
  std::string name = (dir / "run.raw").string();
  const std::string header = "Title: run\nNo. Points: 4\nBinary:\n";
  const std::string values = std::string(32, 'v');
  cFileReadLayout layout;

  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    write(name, header + values);
    layout.keepLayoutBytes(0, header.data(), header.size());
    layout.needBytes(header.size() + values.size());
  }
  std::string why() {
    cOxMemoryFile mapping;
    EXPECT_TRUE(mapping.openFile(name));
    return layout.whyChanged(mapping);
  }
};

// The file as read, or grown, stands; one cut below its values, or with
// another header, does not, and the words say which.
TEST_F(cFileReadLayoutTest, AFileStandsAsReadUntilItsHeaderOrValuesChange) {
  EXPECT_EQ(why(), "");
  write(name, header + values + "Title: next\n");
  EXPECT_EQ(why(), "");
  write(name, header + values.substr(0, 31));
  EXPECT_EQ(why(), "holds " + std::to_string(header.size() + 31) + " bytes, fewer than the " +
                       std::to_string(header.size() + 32) + " its values were read from");
  write(name, "Title: run\nNo. Points: 9\nBinary:\n" + values);
  EXPECT_EQ(why(), "has another header at byte 0 than it was read with");
  cFileReadLayout none;
  cOxMemoryFile mapping;
  ASSERT_TRUE(mapping.openFile(name));
  EXPECT_EQ(none.whyChanged(mapping), "");
}

// A file quiet since its bytes matched is trusted by its status; a writer
// that sets its modification time back still changes its status time, so
// the bytes are compared again.
TEST_F(cFileReadLayoutTest, AWriterThatSetsTheTimeBackIsStillSeen) {
  age(name);
  cOxMemoryFile mapping;
  ASSERT_TRUE(mapping.openFile(name));
  EXPECT_EQ(layout.whyChanged(mapping), "");
  {
    std::fstream inPlace(name, std::ios::in | std::ios::out | std::ios::binary);
    inPlace.seekp(7);
    inPlace << "RUN";
  }
  age(name);
  EXPECT_EQ(layout.whyChanged(mapping), "has another header at byte 0 than it was read with");
}

// A reader that keeps offsets into its file and no bytes of it is held to
// the status its read began with; one that keeps a header is held to both.
// A file that grew stands; one written again at its size within the same
// second, or cut below what it held, does not, unless its writer rewrites
// it in place as it grows. A file cut to nothing, which no mapping holds,
// is asked by its name.
TEST_F(cFileReadLayoutTest, TheStatusAtTheReadCatchesARewriteWithinTheSameSecond) {
  struct stat read {};
  ASSERT_EQ(::stat(name.c_str(), &read), 0);
  const int64_t readTime = int64_t{read.st_mtim.tv_sec} * 1000000000 + read.st_mtim.tv_nsec;
  const std::string rerun = header + std::string(32, 'w');
  const std::string rewritten = "was written again at the same size since it was read";
  const std::string shorter = "holds 40 bytes, fewer than the " + std::to_string(rerun.size()) + " it held when it was read";
  struct Case {
    const char* change;
    bool keepsHeader, writesInPlace;
    std::string why;
  };
  const Case cases[] = {{"none", false, false, ""},          {"grown", false, false, ""},
                        {"rerun", false, false, rewritten},  {"rerun", true, false, rewritten},
                        {"rerun", false, true, ""},          {"cut", false, false, shorter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.change) + (c.keepsHeader ? " with header" : "") + (c.writesInPlace ? " in place" : ""));
    write(name, header + values);
    const timespec asRead[2] = {{0, UTIME_OMIT}, read.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), asRead, 0), 0);
    cFileReadLayout status;
    if (c.keepsHeader) status.keepLayoutBytes(0, header.data(), header.size());
    status.keepStatusAsRead(rerun.size(), readTime);
    if (c.writesInPlace) status.acceptWritesInPlace();
    const std::string change = c.change;
    if (change == "grown") write(name, header + values + "more");
    if (change == "rerun" || change == "cut") {
      ASSERT_TRUE(rewriteWithinTheSameSecond(name, change == "cut" ? rerun.substr(0, 40) : rerun));
    }
    cOxMemoryFile mapping;
    ASSERT_TRUE(mapping.openFile(name));
    EXPECT_EQ(status.whyChanged(mapping), c.why);
    EXPECT_EQ(status.whyChanged(name), c.why);
  }

  write(name, "");
  EXPECT_EQ(layout.whyChanged(name), "holds 0 bytes, fewer than the " + std::to_string(header.size() + values.size()) +
                                         " its values were read from");
  EXPECT_EQ(layout.whyChanged((dir / "gone.raw").string()), "cannot be examined");
}

// The kept bytes say what they are in the reason.
TEST_F(cFileReadLayoutTest, KeptBytesAreNamedInTheReason) {
  cFileReadLayout stamp;
  stamp.keepLayoutBytes(7, "run", 3, "creation stamp");
  write(name, "Title: RUN\n" + values);
  EXPECT_EQ(stamp.whyChanged(name), "has another creation stamp at byte 7 than it was read with");
}

}  // namespace
