#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/sst2TestSupport.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/readers/cSST2FileData.h"

namespace {

using ox3::test::sst2TestBits;
using sst2AccessKind = ox3::curvePlotProperties::data_type;

// A database named "sim.DSN" with its value file "sim.trn" beside it, and a
// file record of the given storage kind whose SST2 index has one analysis
// of one section.
class cCurveDbSupportSst2Test : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  ox3::cFileDbSupport& record(int kind, double endPosition = 0.0) {
    file = std::make_unique<ox3::cFileDbSupport>((dir / "sim.DSN").string(),
                                                 static_cast<ox3::fileDbSupport::db_type>(kind));
    ox3::SST2FileData::cAnalysisData& analysis = file->getSST2FileDataPtr()->analysisData(0);
    analysis.sectionData(0) = ox3::test::sst2TestSection();
    analysis.sectionData(0).endPosition = endPosition;
    return *file;
  }

  ox3::test::oxTestTempDirectory dir;
  std::unique_ptr<ox3::cFileDbSupport> file;
};

TEST_F(cCurveDbSupportSst2Test, PlainCurvesReadTheValueFileOfTheirKind) {
  sst2TestBits raw, integers;
  raw.symbol(3).size(1).symbol(0).real(1.25).symbol(0).real(-0.5);
  integers.symbol(0).size(2).symbols({30, 30});
  write("sim.trn", raw.bytes);
  write("sim.DSN", integers.bytes);
  const ox3::cCurvePlotDataType type("t", sst2AccessKind::data_double, ox3::curvePlotDataType::volt);
  struct {
    int kind;
    unsigned long long end;
    double first, second;
  } cases[] = {{64, raw.bytes.size(), 1.25, -0.5}, {66, integers.bytes.size(), 2.0, 4.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ox3::cCurvePlotVariable curve(&record(c.kind), &type, "v");
    curve.addDbEntry(0, 0);
    curve.addDbEntry(0, c.end);
    curve.addDbEntry(2, 0);
    curve.setDbSize(2);
    ASSERT_EQ(curve.loadDataFromDb(nullptr), ox3::rc_ok);
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve.values<double>()[0], c.first);
    EXPECT_EQ(curve.values<double>()[1], c.second);
  }

  // The index rejects references that name no block for the section.
  ox3::cCurvePlotVariable cut(&record(64), &type, "v");
  cut.addDbEntry(0, 0);
  cut.setDbSize(2);
  EXPECT_NE(cut.loadDataFromDb(nullptr), ox3::rc_ok);
}

TEST_F(cCurveDbSupportSst2Test, XYCurveWithoutClosingPointLosesItsLastPlace) {
  sst2TestBits positions, xs, ys;
  positions.symbol(0).size(0);
  xs.symbol(0).size(2).symbols({30, 30});
  ys.symbol(3).size(1).symbol(0).real(0.5).symbol(0).real(0.25);
  write("sim.trn", positions.bytes + std::string(8 - positions.bytes.size(), '\0') + xs.bytes +
                       std::string(8 - xs.bytes.size(), '\0') + ys.bytes);
  const ox3::cCurvePlotDataType type("t", sst2AccessKind::parameterized_double, ox3::curvePlotDataType::volt);
  // Positions, x and y blocks of the one section; x is 2 and 4.
  for (double end : {10.0, 3.0}) {
    ox3::cCurvePlotVariable curve(&record(64, end), &type, "v");
    curve.blockStarts = {0, 0, 0, 8, 2, 16, 2};
    curve.blockEnds = {0, 8, 0, 16, 0, 64, 0};
    curve.setDbSize(3);
    ASSERT_EQ(curve.loadDataFromDb(nullptr), ox3::rc_ok);
    // After the last x the section's end closes the curve; before it the
    // place left empty goes.
    ASSERT_EQ(curve.size(), end > 4.0 ? 3u : 2u);
    const double* x = curve.values<double>();
    EXPECT_EQ(x[1], 4.0);
    EXPECT_EQ(x[curve.size() + 1], 0.25);
    EXPECT_EQ(x[2], curve.size() == 3 ? end : 0.5);
  }
}

}  // namespace
