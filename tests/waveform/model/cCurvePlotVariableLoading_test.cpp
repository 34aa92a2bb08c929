/*
 * Loads curve values on demand from a section whose file object is set up by hand, and checks
 * release, reload and several refusals. A load can be stopped by more than one obstacle, so the
 * failure test reuses one curve and removes each obstacle before it sets up the next. The values
 * are calculated from a start and a step, so the content of the file on disk does not matter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "base/cOxLogger.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;

// A section on a file that reads values on demand: kind 37 generates them.
struct cOnDemand : ::testing::Test {
  // file is declared before section, which is constructed on it. list and doubles come later in
  // the class, so the initializers must not use them.
  cOnDemand() : file("w.raw", fileDbSupport::db_wdb), section("s", file, 100) {
    file.flagFileExists = true;
    list.addProperty(property_x_start, 10.0);
    list.addProperty(property_x_step, 2.0);
  }
  // Adds a curve whose values are start + i * step, taken from list, so a count of 3 gives 10, 12
  // and 14.
  unsigned addAxis(unsigned long long count) {
    const unsigned index = section.addVariable(&doubles, "x");
    cCurvePlotVariable& curve = section.mVariables[index];
    curve.localDbType = fileDbSupport::db_x_start_step;
    curve.properties = &list;
    curve.setDbSize(count);
    return index;
  }
  cFileDbSupport file;
  cCurvePlotDataSection section;
  cCurvePlotProperties list;
  cCurvePlotDataType doubles{"x", data_double, curvePlotDataType::second};
};

TEST_F(cOnDemand, LoadsHoldsAndReleases) {
  test::oxTestTempDirectory dir;
  file.fullFileName = (dir / "w.raw").string();
  std::ofstream(file.fullFileName) << "x";
  cCurvePlotVariable& curve = section.mVariables[addAxis(3)];
  EXPECT_EQ(curve.loadDataFromDb(nullptr, section, 0, false), rc_ok);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_EQ(curve.doubleValues()[2], 14.0);
  // A count above zero means that the values are in use, so releaseDb keeps them.
  curve.referenceCount = 1;
  curve.releaseDb();
  EXPECT_EQ(curve.size(), 3u);
  curve.referenceCount = -1;  // dropped once too often: free
  curve.releaseDb();
  EXPECT_EQ(curve.data, nullptr);
  EXPECT_TRUE(curve.valuesFromFile);
  // valuesFromFile stays true through the release, and a second load brings the values back.
  curve.referenceCount = 0;
  EXPECT_EQ(curve.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(curve.size(), 3u);

  const unsigned derived = section.addVariable(&doubles, "d");
  section.mVariables[derived].defineDerivation(derivedCurveFunction::conversion_magnitude, 0);
  // From here on the curve is reached through the section, because addVariable may have moved the
  // elements and left the earlier reference dangling.
  section.mVariables[0].releaseDb();
  // Loading a derived curve loads its source, curve 0, but does not compute the derived values, so
  // its own size stays 0.
  EXPECT_EQ(section.mVariables[derived].loadDataFromDb(nullptr, section, derived, false), rc_ok);
  EXPECT_EQ(section.mVariables[0].size(), 3u);
  EXPECT_EQ(section.mVariables[derived].size(), 0u);
}

TEST_F(cOnDemand, FailuresAndTheirMessages) {
  test::oxTestLoggerSink sink;
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  test::oxTestTempDirectory dir;
  file.fullFileName = (dir / "w.raw").string();
  std::ofstream(file.fullFileName) << "x";

  cCurvePlotVariable& closing = section.mVariables[addAxis(3)];
  closing.setFlagMustClose(true);
  EXPECT_EQ(closing.loadDataFromDb(&logger), rc_failed);
  EXPECT_TRUE(sink.has(7, "The variable \"x\" must close.")) << sink.all();
  closing.setFlagMustClose(false);

  // A file count beyond 32 bits is refused, not cut to its low bits.
  closing.setDbSize((1ull << 32) + 5);
  EXPECT_EQ(closing.loadDataFromDb(&logger), rc_failed);
  EXPECT_EQ(closing.data, nullptr);
  EXPECT_NE(sink.all().find("more than a curve can hold"), std::string::npos);

  closing.setDbSize(0);
  // Having no values to read counts as success.
  EXPECT_EQ(closing.loadDataFromDb(&logger), rc_ok);
  EXPECT_EQ(closing.size(), 0u);

  cCurvePlotDataType empty("e", unclear, curvePlotDataType::no_unit);
  // A count of 0 loads without error, so there must be values again for the empty data size to
  // matter.
  closing.setDbSize(2);
  closing.type = &empty;
  EXPECT_EQ(closing.loadDataFromDb(&logger), rc_failed);
  EXPECT_TRUE(sink.has(7, "The variable \"x\" has empty data size.")) << sink.all();

  // The proper type is restored, so that what fails now is the choice of a reader. The failed load
  // must not leave a buffer behind.
  closing.type = &doubles;
  closing.localDbType = fileDbSupport::db_blocks_other;  // a kind no double reader serves
  EXPECT_EQ(closing.loadDataFromDb(&logger), rc_failed);
  EXPECT_TRUE(sink.has(7, "cCurvePlotVariable::loadDataFromDb failed for curve x")) << sink.all();
  EXPECT_EQ(closing.data, nullptr);

  // Nothing was written under the new name. A missing file has its own return code, apart from
  // rc_failed.
  file.fullFileName = (dir / "gone").string();
  file.flagFileExists = false;
  EXPECT_EQ(closing.loadDataFromDb(&logger), rc_could_not_open_file);
  EXPECT_TRUE(sink.has(3, "The file \"" + file.fullFileName + "\" does no longer exist.")) << sink.all();
}

}  // namespace
