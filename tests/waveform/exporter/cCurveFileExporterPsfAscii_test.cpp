#include "waveform/exporter/cCurveFileExporterPsfAscii.h"

#include <gtest/gtest.h>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"
#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/exporter/cCurveFileExporterPsfLogFile.h"
#include "waveform/readers/cCurvePlotParserPsfAscii.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;

class cCurveFileExporterPsfAsciiTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxpsfascii"};
  cCurvePlotDataFile root;
  std::list<std::string> used;
  cCurveFileExporterPsfLogFile log;
  cCurveFileExporterPsfAscii writer{used, &log};

  // The file read back by the PSF ASCII reader into a root of its own.
  cCurvePlotDataFile readBack;
  cCurvePlotParserOptions options;
  cCurvePlotDataSection* parse(const std::string& name) {
    cCurvePlotParserPsfAscii reader(readBack, options);
    if (reader.parseFile((dir / name).string()) != rc_ok) return nullptr;
    return &readBack.sections.back();
  }
  static const cCurvePlotVariable* curve(const cCurvePlotDataSection& s, const std::string& name) {
    for (const cCurvePlotVariable& v : s.mVariables)
      if (v.name == name) return &v;
    return nullptr;
  }
};

// A time sweep in the group layout, from double, float and integer curves
// handed over in two batches.
TEST_F(cCurveFileExporterPsfAsciiTest, TimeSweepReadsBack) {
  ASSERT_EQ(writer.open(dir.string()), rc_ok);
  cCurvePlotDataSection& s =
      addSweptSection(root, "tran", curvePlotDataSection::tran, "time", curvePlotDataType::second, {0, 1e-9});
  addCurve(root, s, "v(out)", kind::data_double, curvePlotDataType::volt, std::vector<double>{0.5, 1.0 / 3});
  addCurve(root, s, "i(r1)", kind::data_float, curvePlotDataType::ampere, std::vector<float>{1e-3f, -2e-3f});
  addCurve(root, s, "n", kind::uint_16, curvePlotDataType::volt, std::vector<unsigned short>{7, 65535});
  writer.exportSection(s);
  fillValues(s.mSweepVariables[0], std::vector<double>{2e-9});
  fillValues(s.mVariables[0], std::vector<double>{-1e-9});
  fillValues(s.mVariables[1], std::vector<float>{0});
  fillValues(s.mVariables[2], std::vector<unsigned short>{1});
  writer.finishSection(s);
  ASSERT_EQ(used.back(), "timeSweep1");
  const std::string text = readFileBytes((dir / "timeSweep1").string());
  EXPECT_EQ(text.find("HEADER\n\"PSFversion\" \"1.00\"\n\"simulator\" \"Vantor\"\n\"date\" \""), 0u) << text;
  EXPECT_NE(text.find("TYPE\n\"sweep\" FLOAT DOUBLE\n\"Second\" FLOAT DOUBLE PROP(\n\"key\" \"Second\"\n)\n"),
            std::string::npos);
  EXPECT_NE(text.find("\"Volt\" FLOAT DOUBLE PROP(\n\"units\" \"V\"\n\"key\" \"Volt\"\n)\n"), std::string::npos);
  EXPECT_NE(text.find("SWEEP\n\"time\" \"sweep\" PROP(\n\"units\" \"s\"\n)\nTRACE\n\"group\" GROUP 3\n"),
            std::string::npos);
  EXPECT_NE(text.find("VALUE\n\"time\" 0.00000\n\"group\" 0.500000\n0.00100000\n7.00000\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.substr(text.size() - 4), "END\n");

  cCurvePlotDataSection* back = parse("timeSweep1");
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->mSweepVariables.size(), 1u);
  ASSERT_EQ(back->mSweepVariables[0].size(), 3u);
  EXPECT_EQ(back->mSweepVariables[0].values<double>()[2], 2e-9);
  const struct {
    const char* name;
    double values[3];
    curvePlotDataType::dataUnit unit;
  } expected[] = {{"v(out)", {0.5, 0.333333, -1e-9}, curvePlotDataType::volt},
                  {"i(r1)", {0.001, -0.002, 0}, curvePlotDataType::ampere},
                  {"n", {7, 65535, 1}, curvePlotDataType::volt}};
  for (const auto& e : expected) {
    const cCurvePlotVariable* c = curve(*back, e.name);
    ASSERT_NE(c, nullptr) << e.name;
    EXPECT_EQ(c->getUnitIdentifier(), e.unit) << e.name;
    ASSERT_EQ(c->size(), 3u) << e.name;
    for (int p = 0; p < 3; ++p) EXPECT_EQ(c->values<double>()[p], e.values[p]) << e.name << " " << p;
  }
}

// A frequency sweep point by point, complex values in parentheses.
TEST_F(cCurveFileExporterPsfAsciiTest, FrequencySweepReadsBack) {
  ASSERT_EQ(writer.open(dir.string()), rc_ok);
  cCurvePlotDataSection& s =
      addSweptSection(root, "ac", curvePlotDataSection::ac, "freq", curvePlotDataType::herz, {10, 1e6});
  addCurve(root, s, "v(o)", kind::data_double_complex, curvePlotDataType::volt,
           std::vector<double_complex>{{1, -0.5}, {0.25, 2e-7}});
  addCurve(root, s, "gain", kind::data_double, curvePlotDataType::no_unit, std::vector<double>{3, 4});
  writer.finishSection(s);
  ASSERT_EQ(used.back(), "frequencySweep1");
  const std::string text = readFileBytes((dir / "frequencySweep1").string());
  EXPECT_NE(text.find("\"Volt\" COMPLEX DOUBLE PROP(\n"), std::string::npos);
  EXPECT_NE(text.find("TRACE\n\"v(o)\" \"Volt\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"freq\" 1.00000e+06\n\"v(o)\" (0.250000 2.00000e-07)\n\"gain\" 4.00000\n"),
            std::string::npos);
  cCurvePlotDataSection* back = parse("frequencySweep1");
  ASSERT_NE(back, nullptr);
  const cCurvePlotVariable* v = curve(*back, "v(o)");
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->flagComplex());
  ASSERT_EQ(v->size(), 2u);
  EXPECT_EQ(v->values<double_complex>()[1].re, 0.25);
  EXPECT_EQ(v->values<double_complex>()[1].im, 2e-7);
  EXPECT_EQ(curve(*back, "gain")->values<double>()[0], 3.0);
}

TEST_F(cCurveFileExporterPsfAsciiTest, RefusalsAndTheOpenFile) {
  ASSERT_EQ(writer.open((dir / "sub" / "dir").string()), rc_ok);
  EXPECT_TRUE(std::ifstream((dir / "sub" / "dir" / "logFile").string()).good());
  // Complex values have no place in the group layout, texts none at all:
  // no file is started.
  for (kind k : {kind::data_double_complex, kind::data_uint32_string}) {
    cCurvePlotDataSection& s =
        addSweptSection(root, "tran", curvePlotDataSection::tran, "time", curvePlotDataType::second, {0});
    s.addVariable(root.addType("odd", k, curvePlotDataType::volt), "odd");
    EXPECT_THROW(writer.exportSection(s), cCurveFileExporterException);
  }
  EXPECT_TRUE(used.empty());
  // Two sweep variables: the SWEEP lines stand, then the writer refuses.
  cCurvePlotDataSection& matrix =
      addSweptSection(root, "m", curvePlotDataSection::tran, "time", curvePlotDataType::second, {0, 1});
  matrix.addSweepVariable(root.addType("temp", kind::data_double, curvePlotDataType::kelvin), "temp", 0);
  fillValues(matrix.mSweepVariables[1], std::vector<double>{300});
  addCurve(root, matrix, "v", kind::data_double, curvePlotDataType::volt, std::vector<double>{1, 2});
  EXPECT_THROW(writer.exportSection(matrix), cCurveFileExporterException);
  EXPECT_THROW(writer.open(dir.string()), cCurveFileExporterException);  // its file is open
  EXPECT_EQ(used, std::list<std::string>{"timeSweep1"});
}

}  // namespace
