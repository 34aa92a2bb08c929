#include "viewer/table/wxTreeGridData.h"

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/support/oxTestFullDisk.h"
#include "tests/viewer/table/tableTestSupport.h"

namespace ox3::test {
namespace {

// Every file format of the export dialog on a full disk: the export fails,
// says why in the log, and the old file of that name is still whole.
TEST_F(tableFixture, AnExportOnAFullDiskKeepsTheOldFileAndLogsWhy) {
  OX_SKIP_WITHOUT_NGSPICE();
  oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(add(section, 1));
  table->tablePageName = "Table 1";
  const std::string old = "an older good file\n";
  struct Case {
    unsigned selection;
    const char* name;
    const char* failure;
  };
  const Case cases[] = {
      {0, "out.csv", "Failed to export to file"},
      {2, "out.html", "Failed to export to file"},
      {1, "out.pwl", "Failed to export the spice pwl file"},
      {3, "out.tdms", "Failed to export the tdms file"},
      {4, "out.vcd", "Failed to export the vcd file"},
      {5, "out.tmf", "Failed to export the tmf file"},
      {6, "out.amf", "Failed to export the amf file"},
      {7, "out.mat", "Failed to export the matlab file"},
      {100000, "out.pwf", "Failed to export the pwf file"},
  };
  for (const Case& c : cases) ASSERT_TRUE(disk.put(c.name, old));
  ASSERT_TRUE(disk.fill());
  for (const Case& c : cases) {
    const std::string target = (disk / c.name).string();
    configuration.exportSelection = c.selection;
    configuration.exportFileName = target;
    EXPECT_FALSE(table->exportFromDialog()) << c.name;
    EXPECT_EQ(readBytes(target), old) << c.name;
    const std::string line = std::string(c.failure) + " \"" + target + "\" (No space left on device).";
    EXPECT_TRUE(rootSink.has(3, line)) << line << "\n" << rootSink.all();
    // The pop-up gives the reason too.
    ASSERT_FALSE(owner.messages.empty()) << c.name;
    EXPECT_EQ(owner.messages.back(), "2 " + std::string(c.failure) + " \"%%\" (No space left on device). | " + target);
  }
  EXPECT_EQ(disk.entries(), std::size(cases) + 1) << "no temporary file is left";
}

// A table far larger than a write's buffer, so that the disk refuses a write
// while rows are still to come.
const char* const kLongTransient =
    "rc lowpass, fine steps\n"
    "v1 in 0 dc 0 ac 1 pulse(0 1 0 1u 1u 1m 2m)\n"
    "r1 in out 1k\n"
    "c1 out 0 1u\n"
    ".tran 1u 10m 0 1u\n"
    ".end\n";

// A file-size limit for this process while it lives, with SIGXFSZ ignored,
// so that a write past it fails with "File too large" as the system's
// quota would refuse it.
class cFileSizeLimit {
 public:
  explicit cFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~cFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  cFileSizeLimit(const cFileSizeLimit&) = delete;
  cFileSizeLimit& operator=(const cFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// A write the disk refuses half-way through a long CSV, HTML or MATLAB
// export (a full disk, a file-size limit) ends the export with its format's
// failure and the system's reason: the old file of that name stays whole, no
// temporary file is left, and the table's settings and selection are as
// before. A folder on a read-only disk refuses the file at its opening.
TEST_F(tableFixture, AnExportStopsAtTheFirstWriteTheDiskRefuses) {
  OX_SKIP_WITHOUT_NGSPICE();
  oxTestFullDisk full;
  oxTestFullDisk readOnly;
  if (!full.ok() || !readOnly.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  cCurvePlotDataSection* section = simulate(kLongTransient, "long.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(add(section, 1));
  ASSERT_TRUE(add(section, 2));
  table->tablePageName = "Table 1";
  ASSERT_GT(table->gridList.getNumberOfRows(), 5000u);
  const std::string old = "an older good file\n";
  oxTestTempDirectory limited("oxfsizelimit");
  ASSERT_TRUE(limited.ok());

  struct cFormat {
    unsigned selection;
    const char* name;
    const char* failure;
  };
  const cFormat formats[] = {
      {0, "out.csv", "Failed to export to file"},
      {2, "out.html", "Failed to export to file"},
      {7, "out.mat", "Failed to export the matlab file"},
  };
  enum class disk { full, sizeLimit, readOnly };
  for (const cFormat& format : formats) {
    ASSERT_TRUE(full.put(format.name, old));
    ASSERT_TRUE(readOnly.put(format.name, old));
    std::ofstream(limited / format.name) << old;
  }
  ASSERT_TRUE(full.fill());
  ASSERT_EQ(::mount("tmpfs", readOnly.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);

  for (const disk where : {disk::full, disk::sizeLimit, disk::readOnly}) {
    for (const cFormat& format : formats) {
      const std::filesystem::path folder =
          where == disk::full ? full.path() : where == disk::readOnly ? readOnly.path() : limited.path();
      const std::string target = (folder / format.name).string();
      SCOPED_TRACE(target);
      configuration.exportSelection = format.selection;
      configuration.exportFileName = target;
      const unsigned precision = table->gridList.getPrecision();
      bool exported = true;
      {
        std::optional<cFileSizeLimit> limit;
        if (where == disk::sizeLimit) limit.emplace(16 * 1024);
        exported = table->exportFromDialog();
      }
      EXPECT_FALSE(exported);
      EXPECT_EQ(readBytes(target), old);
      const std::string line =
          where == disk::full       ? std::string(format.failure) + " \"" + target + "\" (No space left on device)."
          : where == disk::sizeLimit ? std::string(format.failure) + " \"" + target + "\" (File too large)."
                                     : "Failed to open file \"" + target + "\" (Read-only file system).";
      EXPECT_TRUE(rootSink.has(3, line)) << line << "\n" << rootSink.all();
      EXPECT_EQ(table->gridList.getPrecision(), precision);
      EXPECT_EQ(configuration.exportSelection, format.selection);
    }
  }
  EXPECT_EQ(full.entries(), std::size(formats) + 1) << "a temporary file is left";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(limited.path()), {}),
            static_cast<std::ptrdiff_t>(std::size(formats)))
      << "a temporary file is left";
}

}  // namespace
}  // namespace ox3::test
