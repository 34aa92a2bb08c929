/*
 * Writes a small PWF file with known values, parses it back and checks the data type, point count
 * and values of every curve except the time sweep. Each test runs the same sequence: writeFile
 * creates the file at path, parser.parse fills file from it, and load then fetches one curve's
 * data by name before anything is compared. The expected values are not stored anywhere; the tests
 * recompute them from the point number k with the formulas used in writeFile, so the two sides
 * must be changed together. GoogleTest builds a new fixture for each test, so no file or parsed
 * state passes between them.
 */
#include "waveform/readers/cCurvePlotParserPWFCurveData.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pwf/cPWFInterfaceRecords.h"

namespace {

using PwfKindsDataBase = ox3::cOxPWFDataBase<ox3::cOxPWFFile, ox3::cOxPWFStringTable, ox3::cOxPWFVariable>;
namespace pwfKindsProperties = ox3::curvePlotProperties;

constexpr unsigned kPwfKindsPoints = 5;
// Indexed by k, so it needs at least kPwfKindsPoints entries, and each entry has four characters
// to match the bus vector size of 4.
const char* const kPwfKindsLevels[] = {"01XZ", "1100", "ZZZZ", "0X0X", "1111"};

// One section swept by time with a curve of each x/y kind, a string curve
// and a 4-level logic bus; value k of each is built from k.
class cCurvePlotParserPWFCurveDataTest : public ::testing::Test {
 protected:
  // Returns void because the ASSERT macros can only be used in a function without a return value.
  void writeFile() {
    PwfKindsDataBase db;
    ASSERT_EQ(db.openFileWrite(path), pwf_ok);
    struct {
      const char* name;
      pwf_data_format_type format;
      int vectorSize;
    } curves[] = {
        {"time", pwf_format_double, 0},
        {"xyd", pwf_format_double_parameterized_double, 0},
        {"xyf", pwf_format_float_parameterized_float, 0},
        {"xyfc", pwf_format_float_parameterized_float_complex, 0},
        {"xydc", pwf_format_double_parameterized_double_complex, 0},
        {"label", pwf_format_string, 0},
        {"bus", pwf_format_sparse_logic, 4},
    };
    // The order of the table above fixes the curve numbers used when values are added: time is 0,
    // the four x/y curves are 1 to 4, label is 5 and bus is 6. A row inserted in the middle shifts
    // them.
    uint64_t section = 0, index = 0;
    ASSERT_EQ(db.createSection(pwf_1::cPWFInterfaceSection("tran"), section), pwf_ok);
    for (const auto& c : curves) {
      uint64_t type = 0;
      const pwf_type_unit_type unit = c.format == pwf_format_sparse_logic ? pwf_unit_logic : pwf_unit_v;
      ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(unit, c.format, c.vectorSize), type), pwf_ok);
      const bool sweep = std::string(c.name) == "time";
      ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve(c.name, int(type), sweep ? 1 : 0), index),
                pwf_ok);
    }
    for (unsigned k = 0; k < kPwfKindsPoints; ++k) {
      pwf_data_value_type v;
      pwf_initialize_value(&v);
      v.mDoubleRealValue = k * 1e-6;
      ASSERT_EQ(db.addCurveValues(section, 0, v), pwf_ok);
      // One record serves all four x/y kinds, real and complex. For k = 3 it holds x = 1.5, real
      // part 9 and imaginary part -3.
      v.mXValue = 0.5 * k;
      v.mDoubleRealValue = double(k) * k;
      v.mDoubleImagValue = -double(k);
      for (uint64_t curve = 1; curve <= 4; ++curve) ASSERT_EQ(db.addCurveValues(section, curve, v), pwf_ok);
      // Must stay alive until the string record is added, since v holds only a pointer to its
      // characters.
      const std::string label = "s" + std::to_string(k);
      pwf_initialize_value(&v);
      v.mStringValue = label.c_str();
      ASSERT_EQ(db.addCurveValues(section, 5, v), pwf_ok);
      v.mStringValue = kPwfKindsLevels[k];
      // The bus record carries its position here and its levels as text; k = 2 gives position 20
      // with "ZZZZ".
      v.mIntegerValue = 10 * k;
      ASSERT_EQ(db.addCurveValues(section, 6, v), pwf_ok);
    }
    ASSERT_EQ(db.releaseAll(), pwf_ok);
    ASSERT_EQ(db.closeFile(), pwf_ok);
  }

  // Uses EXPECT rather than ASSERT because it returns a reference. Call it only after a successful
  // parse, as it looks in section 0 of file.
  ox3::cCurvePlotVariable& load(const std::string& name) {
    ox3::cCurvePlotDataSection& section = *file.getDataSectionFromIndex(0);
    const unsigned index = section.findVariableIndexCaseSensitive(0, name);
    EXPECT_LT(index, section.mVariables.size()) << name;
    ox3::cCurvePlotVariable& curve = section.mVariables.at(index);
    EXPECT_EQ(curve.loadDataFromDb(nullptr, section, index, false), ox3::rc_ok) << name;
    return section.mVariables.at(index);
  }

  // Declared first because path is built from it; it is also destroyed last, after file and
  // parser.
  ox3::test::oxTestTempDirectory dir{"pwfkinds"};
  std::string path = (dir / "kinds.pwf").string();
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotParser parser;
};

TEST_F(cCurvePlotParserPWFCurveDataTest, XYCurvesLoadBothHalves) {
  writeFile();
  ASSERT_EQ(parser.parse(file, path, ox3::curvePlotParser::pwf), ox3::rc_ok);
  struct {
    const char* name;
    pwfKindsProperties::data_type kind;
  } cases[] = {{"xyd", pwfKindsProperties::parameterized_double},
               {"xyf", pwfKindsProperties::parameterized_float},
               {"xyfc", pwfKindsProperties::parameterized_float_complex},
               {"xydc", pwfKindsProperties::parameterized_double_complex}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ox3::cCurvePlotVariable& curve = load(c.name);
    ASSERT_EQ(curve.getDataType(), c.kind);
    ASSERT_EQ(curve.size(), kPwfKindsPoints);
    double* xd = nullptr;
    float* xf = nullptr;
    double* yd = nullptr;
    float* yf = nullptr;
    ox3::double_complex* ydc = nullptr;
    ox3::float_complex* yfc = nullptr;
    unsigned count = 0;
    ox3::derivedCurveFunction::value_monotony_type monotony{};
    curve.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, count, monotony);
    ASSERT_EQ(count, kPwfKindsPoints);
    // At least one y vector is required here because the selection below falls through to yfc
    // without a null check.
    ASSERT_TRUE(yd != nullptr || yf != nullptr || ydc != nullptr || yfc != nullptr);
    for (unsigned k = 0; k < count; ++k) {
      // Without an x vector the value is -1, which matches no expected x, so the comparison fails.
      // Exact comparison works for float too, as halves up to 2 and squares up to 16 have no
      // rounding error.
      const double x = xd != nullptr ? xd[k] : xf != nullptr ? xf[k] : -1;
      EXPECT_EQ(x, 0.5 * k);
      const double re = yd != nullptr ? yd[k] : yf != nullptr ? yf[k] : ydc != nullptr ? ydc[k].re : yfc[k].re;
      // Real curves have no imaginary part, so the expected value is substituted and only the
      // complex kinds are really tested.
      const double im = ydc != nullptr ? ydc[k].im : yfc != nullptr ? yfc[k].im : -double(k);
      EXPECT_EQ(re, double(k) * k);
      EXPECT_EQ(im, -double(k));
    }
  }
}

TEST_F(cCurvePlotParserPWFCurveDataTest, StringAndLogicCurvesLoadTheirRecords) {
  writeFile();
  ASSERT_EQ(parser.parse(file, path, ox3::curvePlotParser::pwf), ox3::rc_ok);
  ox3::cCurvePlotVariable& label = load("label");
  ASSERT_EQ(label.getDataType(), pwfKindsProperties::data_string);
  ASSERT_EQ(label.size(), kPwfKindsPoints);
  for (unsigned k = 0; k < kPwfKindsPoints; ++k) EXPECT_EQ(label.getStringValue(k), "s" + std::to_string(k));

  ox3::cCurvePlotVariable& bus = load("bus");
  ASSERT_EQ(bus.getDataType(), pwfKindsProperties::sparse_logic_vector);
  ASSERT_EQ(bus.size(), kPwfKindsPoints);
  for (unsigned k = 0; k < kPwfKindsPoints; ++k) {
    // Reset for every point, so a result left from the previous one cannot satisfy the checks.
    unsigned long long position = 0;
    std::string text;
    bus.getSparseValueVectorPair(k, position, text);
    EXPECT_EQ(position, 10u * k);
    EXPECT_EQ(text, kPwfKindsLevels[k]);
  }
}

}  // namespace
