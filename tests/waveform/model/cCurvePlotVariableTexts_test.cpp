/*
 * Checks the texts a curve produces for display: names, hierarchy paths, units, values and
 * information blocks. Names and paths need nothing but the name, units also need the type and its
 * properties, and texts about a cut need a section with its sweeps. Outputs are often preset with
 * stale content to prove that they are overwritten even when there is nothing to show. Undefined
 * input leads to an empty text or a placeholder rather than a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::derivedCurveFunction;

// A curve with a name but no type, properties or section, which is enough for the text functions
// that work on the name alone.
cCurvePlotVariable named(const std::string& name) {
  cCurvePlotVariable curve;
  curve.name = name;
  return curve;
}

TEST(cCurvePlotVariableTextsTest, StrippedAndHierarchicalNames) {
  // The text between the first opening and the last closing parenthesis is taken, so nested pairs
  // survive and x(a)(b) gives a)(b. Empty parentheses leave the name whole, since stripping would
  // leave nothing.
  for (const auto& [name, stripped] : std::vector<std::pair<std::string, std::string>>{
           {"V(x1.out)", "x1.out"}, {"i(R1)", "R1"}, {"v(a(b))", "a(b)"}, {"v()", "v()"}, {"vdd", "vdd"},
           {"x(a)(b)", "a)(b"}}) {
    EXPECT_EQ(named(name).getStrippedNameCaseSensitive(), stripped) << name;
  }
  EXPECT_EQ(named("I(M1)").getStrippedNameLowerCase(), "m1");

  struct cCase {
    std::string name;
    unsigned level;
    std::string path;
  };
  // The level is the number of leading parts to keep. The last part is the signal itself and does
  // not belong to the path, so 3 or 5 give no more than x1.x2, and 0 asks for the full path. Paths
  // come out in lower case. In x1.v(out) just the text inside the parentheses counts, and it has
  // no hierarchy.
  for (const cCase& c : std::vector<cCase>{{"v(x1.x2.out)", 1, "x1"},
                                           {"v(x1.x2.out)", 2, "x1.x2"},
                                           {"v(x1.x2.out)", 3, "x1.x2"},
                                           {"v(x1.x2.out)", 5, "x1.x2"},
                                           {"v(x1.x2.out)", 0, "x1.x2"},
                                           {"X1.X2.OUT", 1, "x1"},
                                           {"X1.X2.OUT", 4, "x1.x2"},
                                           {"x1.v(out)", 2, ""},
                                           {"v(out)", 1, ""},
                                           {"out", 1, ""},
                                           {"", 1, ""}}) {
    std::string path = "stale";
    named(c.name).computeHierarchicalName(path, c.level);
    EXPECT_EQ(path, c.path) << c.name << " at " << c.level;
  }

  // Dot and slash both separate, and a run of them counts as one. A leading separator produces an
  // empty first part, whereas a trailing one adds nothing; the empty name gives no parts at all.
  for (const auto& [name, parts] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"a.b/c..d", {"a", "b", "c", "d"}},
           {"/a", {"", "a"}},
           {"a.b.", {"a", "b"}},
           {"a//b", {"a", "b"}},
           {".", {""}},
           {"name", {"name"}},
           {"", {}}}) {
    std::vector<std::string> got{"stale"};
    cCurvePlotVariable::splitHierarchicalName(name, got);
    EXPECT_EQ(got, parts) << name;
  }
}

TEST(cCurvePlotVariableTextsTest, UnitsFollowTheScaleAndTheConversion) {
  cCurvePlotDataType volts{"voltage", data_double, curvePlotDataType::volt};
  cCurvePlotProperties properties;
  cCurvePlotVariable curve = named("v(out)");
  curve.type = &volts;
  EXPECT_EQ(curve.getUnitStr(conversion_unchanged), volts.unitStr(conversion_unchanged));
  curve.properties = &properties;
  // The scale goes into the unit text: 0.01 of a volt reads as 10mV, and the full text is built
  // from the power of ten, -2.
  properties.addProperty(property_type(14), 0.01);
  EXPECT_EQ(curve.getUnitStr(conversion_unchanged), "10mV");
  EXPECT_EQ(curve.getUnitFullStr(conversion_unchanged), curvePlotDataType::unitToFullString(curvePlotDataType::volt, -2));
  // The old entry is removed first so that the property has a single value when it is looked up.
  properties.entries.clear();
  properties.addProperty(property_type(14), 1.0);
  EXPECT_EQ(curve.getUnitStr(conversion_unchanged), "V");
  properties.entries.clear();
  // Zero has no logarithm, so it must be handled apart; the unit then reads as if the power of ten
  // were 0.
  properties.addProperty(property_type(14), 0.0);
  EXPECT_EQ(curve.getUnitFullStr(conversion_unchanged), curvePlotDataType::unitToFullString(curvePlotDataType::volt, 0));

  // A type keeps its name when its unit stays undefined.
  cCurvePlotDataType gain{"gain", data_double, curvePlotDataType::undefined_unit};
  ASSERT_EQ(gain.name, "gain");
  curve.type = &gain;
  EXPECT_EQ(curve.getUnitName(), "gain");
  // A conversion to one real quantity wraps the name, while showing both parts leaves it alone.
  EXPECT_EQ(curve.getUnitName(conversion_magnitude), "Mag(gain)");
  EXPECT_EQ(curve.getUnitName(conversion_real_and_imaginary), "gain");
  // Without a type the unit functions return empty texts, so callers need not test the pointer
  // first.
  curve.type = nullptr;
  EXPECT_EQ(curve.getUnitName(conversion_magnitude), "");
  EXPECT_EQ(curve.getXUnitStr(), "");
  EXPECT_EQ(named("x").getUnitStr(conversion_magnitude), "");
  std::string label = "stale";
  double factor = 0;
  // With no type the label is cleared and the factor becomes 1, so scaling by it changes nothing.
  named("x").getLabelAndScaleFactor(0, 1, label, factor, conversion_unchanged);
  EXPECT_EQ(label, "");
  EXPECT_EQ(factor, 1.0);
}

struct cTexts : ::testing::Test {
  cCurvePlotDataType doubles{"voltage", data_double, curvePlotDataType::volt};
  cCurvePlotDataType complexes{"voltage", data_double_complex, curvePlotDataType::volt};
  cCurvePlotDataType seconds{"time", data_double, curvePlotDataType::second};
  cCurvePlotDataType levels{"mode", discrete, curvePlotDataType::volt, std::vector<std::string>{"off", "on", "hold"}};
  cCurvePlotDataSection section{"tran", nullptr, 100};

  // Builds a matrix of two temperatures by three times. Sweep 0 is temp and sweep 1 is time, and
  // the index lists in the tests refer to these numbers.
  void sweeps() {
    section.addSweepVariable(&doubles, "temp", 0);
    section.mSweepVariables[0].mayGrow = true;
    section.mSweepVariables[0].pushBackValues({25, 75});
    section.addSweepVariable(&seconds, "time", 0);
    section.mSweepVariables[1].mayGrow = true;
    section.mSweepVariables[1].pushBackValues({0, 1, 2});
  }
};

TEST_F(cTexts, ValueTexts) {
  sweeps();
  const unsigned z = section.addVariable(&complexes, "v(c)");
  section.mVariables[z].mayGrow = true;
  // NaN is shown as a dash for each part on its own, so a half-defined value still displays its
  // valid half.
  section.mVariables[z].pushBackValue(double_complex{1.5, NAN});
  section.mVariables[z].pushBackValue(double_complex{NAN, NAN});
  section.mVariables[z].pushBackValue(double_complex{2e7, 1e-6});
  double re = 0, im = 0;
  EXPECT_EQ(section.mVariables[z].getValueAsString(section, 0, re, im), "(1.5,-)");
  EXPECT_EQ(re, 1.5);
  EXPECT_EQ(section.mVariables[z].getValueAsString(section, 1), "(-,-)");
  EXPECT_EQ(section.mVariables[z].getValueAsString(section, 2), "(2e+07,1e-06)");
  // Index 3 is one past the last value. The text is empty and both numbers become NaN, which tells
  // it apart from a stored undefined value with its dashes.
  EXPECT_EQ(section.mVariables[z].getValueAsString(section, 3, re, im), "");
  EXPECT_TRUE(std::isnan(re) && std::isnan(im));

  const unsigned d = section.addVariable(&doubles, "v(d)");
  section.mVariables[d].mayGrow = true;
  // Numbers are written with six significant digits, so 123.4567 is rounded to 123.457.
  section.mVariables[d].pushBackValues({123.4567, NAN});
  EXPECT_EQ(section.mVariables[d].getValueAsString(section, 0), "123.457");
  EXPECT_EQ(section.mVariables[d].getValueAsString(section, 1), "-");

  const unsigned e = section.addVariable(&levels, "mode");
  section.mVariables[e].mayGrow = true;
  // Level 1 is "on"; 7 has no entry in the list of three names and becomes a question mark.
  for (unsigned char v : {1, 7}) section.mVariables[e].pushBackValue(v);
  std::string text;
  EXPECT_TRUE(section.mVariables[e].getDigitalCurveValue(section, text, 0, digital_data_type(0)));
  EXPECT_EQ(text, "on");
  EXPECT_TRUE(section.mVariables[e].getDigitalCurveValue(section, text, 1, digital_data_type(0)));
  EXPECT_EQ(text, "?");
  // An index past the end also counts as answered, with a question mark. False is kept for curves
  // that are not digital, like v(d) below.
  EXPECT_TRUE(section.mVariables[e].getDigitalCurveValue(section, text, 5, digital_data_type(0)));
  EXPECT_EQ(text, "?");
  EXPECT_FALSE(section.mVariables[d].getDigitalCurveValue(section, text, 0, digital_data_type(0)));
}

TEST_F(cTexts, CompleteNamesOfCuts) {
  sweeps();
  const unsigned v = section.addVariable(&doubles, "v(out)");
  const cCurvePlotVariable& curve = section.mVariables[v];
  // The last sweep in the order list is the x axis, and its own index is not shown. The others are
  // fixed: index 1 of temp is 75.
  EXPECT_EQ(curve.getCompleteName(section, {0, 1}, {1, 0}), "v(out) vs time - temp=75");
  // temp has two values, so index 2 does not exist and the name falls back to the bare curve name.
  EXPECT_EQ(curve.getCompleteName(section, {0, 1}, {2, 0}), "v(out)");
  // A list that does not cover both sweeps gives the bare name as well.
  EXPECT_EQ(curve.getCompleteName(section, {0}, {1}), "v(out)");
  // The flags say per sweep whether it is mentioned: false removes the temp part. A flag list
  // shorter than the sweeps falls back to the bare name.
  EXPECT_EQ(curve.getSweepMatrixCutName(section, {0, 1}, {1, 0}, {false, true}), "v(out) vs time");
  EXPECT_EQ(curve.getSweepMatrixCutName(section, {0, 1}, {1, 0}, {true}), "v(out)");

  cCurvePlotDataSection single{"dc", nullptr, 101};
  single.addSweepVariable(&seconds, "x", 0);
  // Sweep names come from the section passed in, not from the one holding the curve. With one
  // sweep there is nothing fixed to list.
  EXPECT_EQ(curve.getCompleteName(single, {0}, {0}), "v(out) vs x");
}

TEST_F(cTexts, InformationTexts) {
  sweeps();
  const unsigned v = section.addVariable(&doubles, "v(out)");
  const std::string info = section.mVariables[v].computeFullCurveInfoStr(section, {0, 1}, {1, 0}, conversion_undefined);
  const std::string expected = "Variable : v(out) [" + doubles.unitStr() +
                               "]\nPlotted vs : time\nSweep Parameter : temp = 75\nSection : " +
                               section.completeName(false);
  // Just the beginning is compared, which leaves room for further text after the section name.
  EXPECT_EQ(info.substr(0, expected.size()), expected);

  const unsigned z = section.addVariable(&complexes, "v(out)");
  const std::string complexInfo =
      section.mVariables[z].computeFullCurveInfoStrWithoutExpression(section, {0, 1}, {1, 0}, conversion_magnitude);
  // Calling rfind with position 0 tests for a prefix, since no later place is searched.
  EXPECT_EQ(complexInfo.rfind("Variable : Mag(v(out))", 0), 0u) << complexInfo;

  // Only algebraic types show their expression.
  cAlgebraicCurve expression;
  expression.expressionText = "sin(x)";
  section.mVariables[v].algebraicCurve = &expression;
  EXPECT_EQ(section.mVariables[v].computeFullCurveInfoStr(section, {0, 1}, {1, 0}, conversion_undefined).find(
                "Expression"),
            std::string::npos);
  cCurvePlotDataType algebraic{"voltage", double_algebraic, curvePlotDataType::volt};
  section.mVariables[v].type = &algebraic;
  const std::string withExpression =
      section.mVariables[v].computeFullCurveInfoStr(section, {0, 1}, {1, 0}, conversion_undefined);
  // The expression has to be the last line, so the text after the final line break is compared.
  EXPECT_EQ(withExpression.substr(withExpression.rfind('\n') + 1), "Expression : sin(x)");
  EXPECT_EQ(section.mVariables[v].getVariableKindAsString(), "expression (sin(x))");
  // The section belongs to the fixture and outlives the local expression, so the pointer is
  // cleared before that object goes away.
  section.mVariables[v].algebraicCurve = nullptr;
}

TEST_F(cTexts, DeviceAndNodeTestsAndDumps) {
  cCurvePlotDataType amperes{"current", data_double, curvePlotDataType::ampere};
  cCurvePlotVariable current = named("I(M1)");
  current.type = &amperes;
  // The curve name is stripped and lowered to m1 and then looked up as it is. The set must
  // therefore hold lower-case names; M1 is not found.
  EXPECT_TRUE(current.checkIsCurrentPlotForDeviceCaseInsensitive({"m1"}));
  EXPECT_FALSE(current.checkIsCurrentPlotForDeviceCaseInsensitive({"M1"}));
  EXPECT_FALSE(current.checkIsVoltagePlotForNodeCaseInsensitive({"m1"}));

  cCurvePlotVariable values = named("v");
  values.type = &doubles;
  // The type was assigned directly instead of through addVariable, so the size of one double is
  // set by hand before values are pushed.
  values.elementSize = 8;
  values.mayGrow = true;
  values.pushBackValues({1.5, NAN, 2});
  // Each value is preceded by a space and NaN prints as undef; the argument limits how many values
  // are written.
  EXPECT_EQ(values.pNValToString(2), " 1.5 undef");
  EXPECT_EQ(values.pValToString(), " 1.5 undef 2");
}

}  // namespace
