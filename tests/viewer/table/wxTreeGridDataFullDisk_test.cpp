#include "viewer/table/wxTreeGridData.h"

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

}  // namespace
}  // namespace ox3::test
