#ifndef OX_TESTS_VIEWER_CURVES_CURVESTESTSUPPORT_H
#define OX_TESTS_VIEWER_CURVES_CURVESTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "waveform/access/cCurvePlotParserCommon.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace ox3::test {

// An RC low pass: time, then v(in), v(out) and i(v1).
inline const char* const curvesTransientCircuit =
    "rc lowpass\n"
    "v1 in 0 dc 0 ac 1 pulse(0 1 0 1u 1u 1m 2m)\n"
    "r1 in out 1k\n"
    "c1 out 0 1u\n"
    ".tran 10u 1m\n"
    ".end\n";

// The same low pass in the frequency domain: complex curves over Hertz.
inline const char* const curvesAcCircuit =
    "rc ac\n"
    "v1 in 0 dc 0 ac 1\n"
    "r1 in out 1k\n"
    "c1 out 0 1u\n"
    ".ac dec 5 10 100k\n"
    ".end\n";

// Two nested dc sweeps: a sweep matrix of v2 (3 values) over v1 (5).
inline const char* const curvesNestedDcCircuit =
    "nested dc\n"
    "v1 a 0 dc 0\n"
    "v2 b 0 dc 1\n"
    "r1 a b 1k\n"
    ".dc v1 0 2 0.5 v2 1 3 1\n"
    ".end\n";

// An operating point: every curve holds one value.
inline const char* const curvesOperatingPointCircuit =
    "divider\n"
    "v1 in 0 dc 2\n"
    "r1 in out 1k\n"
    "r2 out 0 1k\n"
    ".op\n"
    ".end\n";

#define OX_SKIP_WITHOUT_NGSPICE() \
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)"

// Raw files written by ngspice and read by the landed reader into one data
// model, values read on first use. Binary raw files keep the bytes for an
// independent decoding.
class curvesNgspiceFixture : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxviewercurves"};
  cCurvePlotDataFile root;
  cCurvePlotParserCommon driver;
  oxTestLoggerSink sink;
  wxZeruZarurereConfiguration configuration;

  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    driver.setLoggerCallBack(&sink);
    driver.flagCreateCurveHierarchy = false;
    // As the viewer reads: nested sweeps become sweep matrices.
    driver.setFlagParseSweepMatrices(true);
  }

  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Simulates the circuit into `raw` and reads it; the new section, or
  // null (with a failed expectation) when that did not work.
  cCurvePlotDataSection* simulate(const std::string& circuit, const std::string& raw) {
    EXPECT_TRUE(runNgspice(dir, circuit, raw, false)) << readBytes(path("ngspice.log"));
    const unsigned before = root.sectionCount;
    cCurvePlotParserNutmeg reader(root, driver);
    EXPECT_EQ(driver.parseFromFile(reader, root, path(raw)), rc_ok) << sink.all();
    if (root.sectionCount <= before) return nullptr;
    return root.getDataSectionFromIndex(before);
  }

  // The values ngspice wrote, decoded from the file's bytes.
  rawPlot decoded(const std::string& raw) const {
    const auto plots = decodeBinaryRaw(readBytes(path(raw)));
    return plots.empty() ? rawPlot() : plots.front();
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_CURVES_CURVESTESTSUPPORT_H
