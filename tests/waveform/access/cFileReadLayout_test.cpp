#include "waveform/access/cFileReadLayout.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "base/files/cOxMemoryFile.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace ox3;
using ox3::test::oxTestTempDirectory;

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

}  // namespace
