#include "waveform/exporter/cCurveFileExporterPWF.h"

#include <gtest/gtest.h>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;
using DataBase = cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;

class cCurveFileExporterPWFTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxpwfexport"};
  std::string path = (dir / "all.pwf").string();
  cCurvePlotDataFile root;
  cCurveFileExporterCommonOptions options;
  cCurvePlotDataFile readBack;
  cCurvePlotParser parser;

  void SetUp() override { options.exportFileName = path; }

  // A transient of a float, a double and a complex curve, the magnitude
  // of the complex one as a derived curve, a temperature and a tolerance.
  cCurvePlotDataSection& transient() {
    cCurvePlotDataSection& s = addSweptSection(root, "tran", curvePlotDataSection::tran, "time",
                                               curvePlotDataType::second, {0, 1e-9, 2e-9});
    s.addProperty(curvePlotProperties::property_temperature, 27.0);
    addCurve(root, s, "v(in)", kind::data_float, curvePlotDataType::volt, std::vector<float>{0.5f, 1.5f, 2.5f});
    addCurve(root, s, "v(out)", kind::data_double, curvePlotDataType::volt, std::vector<double>{1, 2, 3});
    addCurve(root, s, "i(c1)", kind::data_double_complex, curvePlotDataType::ampere,
             std::vector<double_complex>{{1, -1}, {2, -2}, {3, -3}});
    cCurvePlotVariable& magnitude = s.mVariables[s.addVariable(s.mVariables[1].type, "mag")];
    magnitude.defineDerivation(derivedCurveFunction::conversion_magnitude, 2, 0);
    cCurvePlotProperties properties;
    properties.addProperty("tol", 1e-3);
    properties.addProperty("Temperature", 30.0);
    s.addCurveProperties(1, properties);
    return s;
  }
  cCurvePlotDataSection* readSection(unsigned n) {
    if (readBack.sectionCount == 0 && parser.parse(readBack, path, curvePlotParser::pwf) != rc_ok) return nullptr;
    return readBack.getDataSectionFromIndex(n);
  }
};

TEST_F(cCurveFileExporterPWFTest, EverySectionReadsBack) {
  transient();
  cCurvePlotDataSection& ac = addSweptSection(root, "ac", curvePlotDataSection::ac, "freq",
                                              curvePlotDataType::herz, {10, 100});
  addCurve(root, ac, "v(o)", kind::data_float_complex, curvePlotDataType::volt,
           std::vector<float_complex>{{1, 0.5f}, {0.25f, -0.75f}});
  {
    cCurveFileExporterPWF exporter;
    ASSERT_EQ(exporter.exportAll(root, options), rc_ok);
    EXPECT_FALSE(exporter.checkIfFileIsWritable());  // opened and closed by the call
  }
  cCurvePlotDataSection* s = readSection(0);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(readBack.sectionCount, 2u);
  EXPECT_EQ(s->mAnalysisType, curvePlotDataSection::tran);
  // The reader names properties by their PWF code.
  ASSERT_NE(s->findStringDefinedProperty("temperature"), nullptr);
  EXPECT_EQ(s->findStringDefinedProperty("temperature")->realValue, 27.0);
  ASSERT_EQ(s->mSweepVariables.size(), 1u);
  ASSERT_EQ(s->mVariables.size(), 4u);
  cCurvePlotVariable& in = s->mVariables[0];
  ASSERT_EQ(in.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(in.name, "v(in)");
  EXPECT_EQ(in.getUnitIdentifier(), curvePlotDataType::volt);
  // Floats are stored in double precision by default.
  ASSERT_EQ(in.getDataType(), kind::data_double);
  EXPECT_EQ(in.doubleValues()[2], 2.5);
  cCurvePlotVariable& out = s->mVariables[1];
  ASSERT_EQ(out.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(out.doubleValues()[1], 2.0);
  const cCurvePlotProperties* curveProperties = s->getCurvePropertyPtr(1);
  ASSERT_NE(curveProperties, nullptr);
  ASSERT_NE(curveProperties->findStringDefinedProperty("temperature"), nullptr);
  EXPECT_EQ(curveProperties->findStringDefinedProperty("temperature")->realValue, 30.0);
  ASSERT_NE(curveProperties->findStringDefinedProperty("tol"), nullptr);
  EXPECT_EQ(curveProperties->findStringDefinedProperty("tol")->realValue, 1e-3);
  cCurvePlotVariable& current = s->mVariables[2];
  ASSERT_EQ(current.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(current.getDataType(), kind::data_double_complex);
  EXPECT_EQ(current.doubleComplexValues()[2].im, -3.0);
  EXPECT_EQ(s->mVariables[3].derivationConversion, derivedCurveFunction::conversion_magnitude);
  EXPECT_EQ(s->mVariables[3].derivationSource, 2u);
  cCurvePlotSweepVariable& time = s->mSweepVariables[0];
  ASSERT_EQ(time.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(time.doubleValues()[2], 2e-9);

  cCurvePlotDataSection* second = readSection(1);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->mVariables.size(), 1u);
  cCurvePlotVariable& complex = second->mVariables[0];
  ASSERT_EQ(complex.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(complex.getDataType(), kind::data_double_complex);
  EXPECT_EQ(complex.doubleComplexValues()[1].im, -0.75);
}

TEST_F(cCurveFileExporterPWFTest, PrecisionFlagsChooseTheStoredFormat) {
  transient();
  options.flagDoublePrecision = false;
  options.flagSinglePrecision = true;
  cCurveFileExporterPWF exporter;
  ASSERT_EQ(exporter.exportAll(root, options), rc_ok);
  DataBase db;
  ASSERT_EQ(db.openFileRead(path), pwf_ok);
  EXPECT_EQ(db.getCurveDataFormat(0, 1), pwf_format_float);          // float curve stays single
  EXPECT_EQ(db.getCurveDataFormat(0, 2), pwf_format_float);          // double curve made single
  EXPECT_EQ(db.getCurveDataFormat(0, 3), pwf_format_float_complex);  // complex curve made single
  // The two volt curves share one type.
  pwf_curve_type a, b;
  ASSERT_EQ(db.getCurve(0, 1, a), pwf_ok);
  ASSERT_EQ(db.getCurve(0, 2, b), pwf_ok);
  EXPECT_EQ(a.mTypeIndex, b.mTypeIndex);
}

TEST_F(cCurveFileExporterPWFTest, EmptyFilesPartialSectionsAndMatrices) {
  {
    cCurveFileExporterPWF exporter;
    EXPECT_EQ(exporter.exportAll(root, options), rc_ok);
  }
  ASSERT_EQ(parser.parse(readBack, path, curvePlotParser::pwf), rc_ok);
  EXPECT_EQ(readBack.sectionCount, 0u);

  // A double sweep matrix over sweeps of 2 and 3 values, the last turning
  // fastest; then a section stopped by a curve PWF has no values for.
  cCurvePlotDataSection& m = addSweptSection(root, "m", curvePlotDataSection::dc, "vg", curvePlotDataType::volt,
                                             {0, 1});
  m.addSweepVariable(root.addType("vd", kind::data_double, curvePlotDataType::volt), "vd", 0);
  fillValues(m.mSweepVariables[1], std::vector<double>{0, 0.5, 1});
  addCurve(root, m, "id", kind::data_double_sweep_matrix, curvePlotDataType::ampere,
           std::vector<double>{0, 1, 2, 10, 11, 12});
  cCurvePlotDataSection& stopped = transient();
  stopped.mVariables[1].setType(root.addType("xy", kind::parameterized_float, curvePlotDataType::volt));
  cCurveFileExporterPWF exporter;
  EXPECT_EQ(exporter.exportAll(root, options), rc_partially_ok);
  DataBase db;
  ASSERT_EQ(db.openFileRead(path), pwf_ok);
  ASSERT_EQ(db.getNumberOfSections(), 2u);
  pwf_data_value_type values;
  pwf_initialize_value(&values);
  ASSERT_EQ(db.getCurveValues(0, 2, values), pwf_ok);
  ASSERT_EQ(values.mNbOfValues, 6u);
  for (unsigned k = 0; k < 6; ++k) EXPECT_EQ(values.mDoubleYVector[k], (k / 3) * 10.0 + k % 3) << k;
  // The stopped section has its sweep, the float curve and the curve that
  // stopped it, nothing after.
  EXPECT_EQ(db.getNumberOfCurves(1), 3u);
}

// Type handles belong to their file: a second file made by the same
// exporter defines its types afresh.
TEST_F(cCurveFileExporterPWFTest, ASecondFileGetsItsOwnTypes) {
  transient();
  cCurveFileExporterPWF exporter;
  ASSERT_EQ(exporter.exportAll(root, options), rc_ok);
  options.exportFileName = path = (dir / "again.pwf").string();
  ASSERT_EQ(exporter.exportAll(root, options), rc_ok);
  cCurvePlotDataSection* s = readSection(0);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->mVariables.size(), 4u);
  EXPECT_EQ(s->mVariables[2].getUnitIdentifier(), curvePlotDataType::ampere);
  ASSERT_EQ(s->mVariables[1].loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(s->mVariables[1].doubleValues()[2], 3.0);
}

TEST_F(cCurveFileExporterPWFTest, PropertyNamesAndConversions) {
  cCurveFileExporterPWF exporter;
  EXPECT_EQ(exporter.stringToPropertyType("TEMPERATURE"), pwf_property_temperature);
  EXPECT_EQ(exporter.stringToPropertyType("Run Index"), pwf_property_run_index);
  EXPECT_EQ(exporter.stringToPropertyType(""), pwf_property_named);
  EXPECT_EQ(exporter.stringToPropertyType("tol"), pwf_property_none);
  pwf_property_type record;
  exporter.convertProperty(record, curvePlotProperties::cProperty(curvePlotProperties::property_alter_index, 3LL));
  EXPECT_EQ(record.mPropertyCode, pwf_property_named);
  EXPECT_STREQ(record.mName, "Alter Index");
  EXPECT_EQ(record.mDoubleValue, 3.0);
  const curvePlotProperties::cProperty complex("z", 1.5, -2.0);
  exporter.convertProperty(record, complex);
  EXPECT_STREQ(record.mStringValue, "(1.5,-2)");
  EXPECT_STREQ(record.mName, "z");
  exporter.convertProperty(record, curvePlotProperties::cProperty(curvePlotProperties::property_run_index, 4LL));
  EXPECT_EQ(record.mPropertyCode, pwf_property_run_index);
  EXPECT_EQ(record.mName, nullptr);
  unsigned long long handle = 0;
  EXPECT_FALSE(exporter.createOrFindType(root.addType("s", kind::struct_scalar, curvePlotDataType::volt), handle,
                                         options));
}

}  // namespace
