#include "waveform/access/cFileDbSupport.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurveDbSupport.h"

namespace {

using namespace ox3;

TEST(cFileDbSupportTest, NamesTimeAndSizeFromTheFile) {
  test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  const std::string path = (dir / "w.raw").string();
  std::ofstream(path) << "Title: x\r\n";
  cFileDbSupport record(path, fileDbSupport::db_nutmeg_ascii);
  EXPECT_EQ(record.fullFileName, path);
  EXPECT_EQ(record.fileName, "w.raw");
  EXPECT_EQ(record.displayName, "w.raw");
  EXPECT_EQ(record.fileSize, 10u);
  EXPECT_TRUE(record.flagFileExists);
  EXPECT_GT(record.lastWriteTime, 0);
  record.setFileIndex(2);
  EXPECT_EQ(record.displayName, "w.raw (2)");
  EXPECT_FALSE(record.checkDbSupportActive());
  EXPECT_TRUE(record.checkCanBeReloaded());

  cFileDbSupport missing((dir / "gone" / "x.tr0").string());
  EXPECT_FALSE(missing.flagFileExists);
  EXPECT_EQ(missing.fileName, missing.fullFileName);
  EXPECT_FALSE(missing.openFile());
  EXPECT_FALSE(cFileDbSupport().checkCanBeReloaded());
}

TEST(cFileDbSupportTest, StorageKinds) {
  const struct {
    int kind;
    bool onDemand, reloadable;
  } cases[] = {{0, false, false}, {3, false, true}, {5, true, true}, {36, true, false}, {37, true, true},
               {48, true, true},  {50, false, false}, {72, false, true}, {73, true, false}, {90, true, false}};
  for (const auto& c : cases) {
    cFileDbSupport record("name", static_cast<fileDbSupport::db_type>(c.kind));
    EXPECT_EQ(record.checkDbSupportActive(), c.onDemand) << c.kind;
    EXPECT_EQ(record.checkCanBeReloaded(), c.reloadable) << c.kind;
  }
  cFileDbSupport tdms("t", fileDbSupport::db_tdms);
  EXPECT_TRUE(tdms.checkSectionNamesAreUniqueByConstruction());

  cCurveDbSupport access(&tdms);
  EXPECT_EQ(access.getLocalOrGlobalDbType(), fileDbSupport::db_tdms);
  access.localDbType = fileDbSupport::db_x_start_step;
  access.setDbSize(7);
  access.referenceCount = 3;
  EXPECT_EQ(access.getLocalOrGlobalDbType(), fileDbSupport::db_x_start_step);
  access.clearDbSupport(false);
  EXPECT_EQ(access.referenceCount, 3);
  EXPECT_EQ(access.dbSize, 0u);
  EXPECT_EQ(access.getLocalOrGlobalDbType(), fileDbSupport::db_tdms);
  EXPECT_EQ(access.fileName(), "t");
}

}  // namespace
