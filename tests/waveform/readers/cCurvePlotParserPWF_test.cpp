#include "waveform/readers/cCurvePlotParserPWF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pwf/cPWFInterfaceRecords.h"

namespace {

using namespace ox3;

using DataBase = cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;

pwf_data_value_type value(double re, double im = 0.0) {
  pwf_data_value_type v;
  pwf_initialize_value(&v);
  v.mDoubleRealValue = re;
  v.mDoubleImagValue = im;
  return v;
}

pwf_property_type property(pwf_property_code_type code, const char* text, double number) {
  pwf_property_type p;
  pwf_initialize_property(&p);
  p.mPropertyCode = code;
  p.mStringValue = text;
  p.mDoubleValue = number;
  return p;
}

class PwfReaderTest : public ::testing::Test {
 protected:
  // Section "tran": sweep time (s) of n points, v(out) = 2t (V), i(c1)
  // complex (A), and |v(out)| as an expression of curve 1.
  void writeFile(unsigned n, bool secondSweep = false) {
    DataBase db;
    ASSERT_EQ(db.openFileWrite(path), pwf_ok);
    uint64_t s = 0, v = 0, i = 0, section = 0, index = 0;
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), s), pwf_ok);
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), v), pwf_ok);
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_i, pwf_format_double_complex, 0), i), pwf_ok);
    ASSERT_EQ(db.createSection(pwf_1::cPWFInterfaceSection("tran"), section), pwf_ok);
    ASSERT_EQ(db.addSectionProperty(section, property(pwf_property_analysis_type, "tran", 1e-125)), pwf_ok);
    ASSERT_EQ(db.addSectionProperty(section, property(pwf_property_run_index, "", 3.7)), pwf_ok);
    ASSERT_EQ(db.addSectionProperty(section, property(pwf_property_parameter, "temp", 27.0)), pwf_ok);
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("time", int(s), 1), index), pwf_ok);
    if (secondSweep) {
      ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("vg", int(v), 1), index), pwf_ok);
    }
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("v(out)", int(v)), index), pwf_ok);
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("i(c1)", int(i)), index), pwf_ok);
    const uint64_t first = secondSweep ? 2 : 1;
    pwf_1::cPWFInterfaceCurve magnitude("mag", int(v));
    magnitude.mExpression.mExpressionKind = 4;
    magnitude.mExpression.mExpressionIndex = int(first);
    ASSERT_EQ(db.createCurve(section, magnitude, index), pwf_ok);
    for (unsigned k = 0; k < n; ++k) {
      ASSERT_EQ(db.addCurveValues(section, 0, value(k * 1e-6)), pwf_ok);
      if (secondSweep) {
        ASSERT_EQ(db.addCurveValues(section, 1, value(1.0)), pwf_ok);
      }
      ASSERT_EQ(db.addCurveValues(section, first, value(2e-6 * k)), pwf_ok);
      ASSERT_EQ(db.addCurveValues(section, first + 1, value(k, -double(k))), pwf_ok);
    }
    ASSERT_EQ(db.releaseAll(), pwf_ok);
    ASSERT_EQ(db.closeFile(), pwf_ok);
  }

  test::oxTestTempDirectory dir{"pwfreader"};
  std::string path = (dir / "run.pwf").string();
  cCurvePlotDataFile file;
  cCurvePlotParser parser;
};

TEST_F(PwfReaderTest, CurvesRecordTheirPositionAndLoadTheirValuesOnFirstUse) {
  writeFile(100);
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::by_extension), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  cCurvePlotDataSection& s = *file.getDataSectionFromIndex(0);
  EXPECT_EQ(s.name(), "tran");
  EXPECT_EQ(s.getDbType(), fileDbSupport::db_pwf);
  EXPECT_EQ(s.mAnalysisType, curvePlotDataSection::tran);
  EXPECT_EQ(s.mStepIndex, 3u);
  ASSERT_EQ(s.mSweepVariables.size(), 1u);
  ASSERT_EQ(s.mVariables.size(), 3u);
  cCurvePlotVariable& v = s.mVariables[0];
  EXPECT_EQ(v.getUnitIdentifier(), curvePlotDataType::volt);
  EXPECT_EQ(v.dbSize, 100u);
  ASSERT_EQ(v.blockStarts.size(), 1u);
  EXPECT_EQ(v.blockEnds[0], 1u);
  EXPECT_EQ(v.size(), 0u);  // nothing read at parse time
  ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(v.size(), 100u);
  EXPECT_EQ(v.doubleValues()[99], 2e-6 * 99);
  cCurvePlotVariable& i = s.mVariables[1];
  ASSERT_EQ(i.getDataType(), curvePlotProperties::data_double_complex);
  ASSERT_EQ(i.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(i.doubleComplexValues()[7].re, 7.0);
  EXPECT_EQ(i.doubleComplexValues()[7].im, -7.0);
  // The expression curve derives from v(out), counted without the sweep.
  EXPECT_EQ(s.mVariables[2].derivationConversion, derivedCurveFunction::conversion_magnitude);
  EXPECT_EQ(s.mVariables[2].derivationSource, 0u);
  EXPECT_TRUE(s.mVariables[2].blockStarts.empty());
  std::vector<curvePlotProperties::cProperty> steps;
  s.computeListOfStepParameters(steps);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].name, "temp");
}

TEST_F(PwfReaderTest, TwoSweepsNeedSweepMatricesSwitchedOn) {
  writeFile(4, true);
  EXPECT_NE(parser.parse(file, path, curvePlotParser::pwf), rc_ok);
  EXPECT_EQ(file.sectionCount, 0u);
  parser.setFlagParseSweepMatrices(true);
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::pwf), rc_ok);
  const cCurvePlotDataSection& s = *file.getDataSectionFromIndex(0);
  EXPECT_EQ(s.mSweepVariables.size(), 2u);
  EXPECT_EQ(s.mVariables.at(0).getDataType(), curvePlotProperties::data_double_sweep_matrix);
}

TEST_F(PwfReaderTest, AFileReplacedOnDiskReloadsIntoTheSameSection) {
  writeFile(10);
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection* section = file.getDataSectionFromIndex(0);
  ASSERT_EQ(section->mVariables[0].loadDataFromDb(nullptr), rc_ok);
  writeFile(25);
  std::vector<cFileDbSupport*> affected;
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  EXPECT_EQ(file.getDataSectionFromIndex(0), section);
  cCurvePlotVariable& v = section->mVariables.at(0);
  EXPECT_EQ(v.name, "v(out)");
  EXPECT_FALSE(v.checkMustClose());
  EXPECT_EQ(v.dbSize, 25u);
  ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(v.size(), 25u);
}

TEST_F(PwfReaderTest, NotAPwfFileFails) {
  std::ofstream(path) << "not a waveform database\n";
  cCurvePlotParserPWF reader(file, parser);
  EXPECT_EQ(reader.parseFile(path), rc_failed);
  EXPECT_EQ(file.sectionCount, 0u);
}

}  // namespace
