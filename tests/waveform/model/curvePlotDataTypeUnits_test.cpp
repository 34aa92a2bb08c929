/*
 * Pins down how units are written, parsed, guessed from curve names, converted and scaled for axis
 * labels. Most tests walk a table of inputs and expected results and print the input on failure,
 * so a new case is one more row. Units appear as plain numbers in the tables and are cast to
 * dataUnit where a function asks for it. The texts are compared exactly, so a change of wording in
 * the unit tables shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "waveform/model/curvePlotDataType.h"

namespace {

using namespace ox3::curvePlotDataType;
using namespace ox3::derivedCurveFunction;

TEST(curvePlotDataTypeUnitsTest, UnitTexts) {
  EXPECT_EQ(unitToString(volt), "Volt");
  EXPECT_EQ(unitToShortString(herz), "Hz");
  EXPECT_EQ(unitToString(71), "undefined");
  EXPECT_EQ(unitToShortString(-3), "");
  // The exponent turns into a prefix: -3 with unit 5 gives mV, and 1, which is no multiple of
  // three, gives 10V. Some units ignore it: 29 and 13 have no bracket at all, and 31 keeps a bare
  // [db] despite the exponent 3.
  const struct {
    int unit, exponent;
    const char* title;
  } titles[] = {{5, -3, "Voltage [mV]"}, {3, 0, "Time [s]"},  {11, 6, "Frequeny [MHz]"}, {5, 1, "Voltage [10V]"},
                {29, 6, "Index"},        {13, 3, "Ampere*turn"}, {0, 3, "undefined"},  {31, 3, "Voltage [db]"}};
  for (const auto& t : titles) EXPECT_EQ(unitToFullString(static_cast<dataUnit>(t.unit), t.exponent), t.title);
  // An exponent splits into a multiple of three, which picks the letter, and a rest of 0, 1 or 2,
  // which puts nothing, 10 or 100 before it: -17 = -18 + 1 gives 10a, 20 = 18 + 2 gives 100E.
  // Beyond -18 and 20 the result is empty.
  const struct {
    int exponent;
    const char* prefix;
  } prefixes[] = {{-17, "10a"}, {-1, "100m"}, {0, ""}, {1, "10"}, {4, "10k"}, {20, "100E"}, {-18, "a"}, {21, ""}, {-19, ""}};
  for (const auto& p : prefixes) EXPECT_EQ(exponentToUnit(p.exponent), p.prefix) << p.exponent;
  EXPECT_EQ(norm_factor_to_unit(1000), "k");
  EXPECT_EQ(norm_factor_to_unit(0.001), "m");
  EXPECT_EQ(norm_factor_to_unit(1e-6), "u");
  EXPECT_EQ(norm_factor_to_unit(0.5), "");
  EXPECT_EQ(norm_factor_to_unit(2000), "k");
  EXPECT_EQ(norm_factor_to_unit(-5), "");
}

TEST(curvePlotDataTypeUnitsTest, UnitTextsParse) {
  // Near-identical texts are listed because small differences decide. A digit after the i makes
  // i12 the same unit as I(R1), but index is 0 and integer 2. A function around another takes its
  // inner one into account: im alone is 34, im(v(a)) is 39 and im(hz(a)) is 11. Case does not
  // matter for IM and im.
  const struct {
    const char* text;
    int unit;
  } cases[] = {
      {"", 0},         {"(x)", 0},       {"-", 2},          {"-anything", 2}, {"qbx", 2},       {"QB", 28},
      {"inoise", 53},  {"integer", 2},   {"index", 0},      {"i12", 6},       {"i#1f", 6},      {"imeasure", 6},
      {"vterm3", 5},   {"vq", 0},        {"im", 34},        {"im(x", 34},     {"im(v(a))", 39}, {"im(hz(a))", 11},
      {"V(out)", 5},   {"I(R1)", 6},     {"VDB(out)", 31},  {"IP(x)", 36},    {"IM(V(x))", 39}, {"re(i(x))", 38},
      {"fourdb(v(x))", 31}, {"fourdb", 41}, {"db(v(x))", 41}, {"Volts", 5},   {"Time", 3},      {"x", 0},
      {"re", 0},       {"four(i(a))", 6}, {"v/s", 15},      {"Degree Celsius", 8}, {"time_stamp", 57}, {"ii", 40},
  };
  for (const auto& c : cases) EXPECT_EQ(stringToUnit(c.text), c.unit) << c.text;
}

TEST(curvePlotDataTypeUnitsTest, UnitsGuessedFromNames) {
  const struct {
    const char* name;
    int unit;
    const char* nameAfter;
  } cases[] = {
      {"V(out)", 5, "V(out)"}, {"-I(R1)", 6, "-I(R1)"}, {"vout [V]", 5, "vout"}, {"IM(V(x))", 39, "IM(V(x))"},
      {"RE(I(x))", 38, "RE(I(x))"}, {"a+v(b)", 5, "a+v(b)"}, {"x-i(r2)", 6, "x-i(r2)"}, {"time", 3, "time"},
      {"x", 0, "x"}, {"-i1", 2, "-i1"}, {"net [mA]", 0, "net [mA]"}, {"-net [mA] ", 2, "-net [mA] "}, {"+gain [db]", 41, "+gain"},
  };
  for (const auto& c : cases) {
    // Needs a modifiable copy, because the guess also edits the name: a bracketed unit at the end
    // is cut off if it is recognized, as in vout [V], and left in place if not, as in net [mA].
    std::string name = c.name;
    EXPECT_EQ(guessUnitFromVariableName(name), c.unit) << c.name;
    EXPECT_EQ(name, c.nameAfter) << c.name;
  }
}

TEST(curvePlotDataTypeUnitsTest, ConversionsAndCompatibility) {
  // A second has no decibel form of its own and becomes the general one, while volt_real goes to
  // volt_db.
  EXPECT_EQ(convertType(second, conversion_magnitude_db), decibel);
  EXPECT_EQ(convertType(herz, conversion_angle), degree);
  EXPECT_EQ(convertType(volt_real, conversion_magnitude_db), volt_db);
  EXPECT_EQ(convertType(ampere, conversion_real_and_imaginary), ampere);
  EXPECT_FALSE(checkUnitsCompatible(volt, volt_db));
  EXPECT_FALSE(checkUnitsCompatible(volt, ampere, conversion_magnitude_db));
  // The conversion is applied before comparing: volt turns into volt_db and then fits. Without it
  // the same pair is refused above.
  EXPECT_TRUE(checkUnitsCompatible(volt_db, volt, conversion_magnitude_db));
  EXPECT_TRUE(checkUnitsCompatible(37, 39));
  EXPECT_TRUE(checkUnitsCompatible(decibel, ampere_db));
  EXPECT_TRUE(checkUnitsCompatible(degree, volt_phase));
  // The second unit wins if it is a form of the first; an unrelated or undefined one leaves the
  // first.
  EXPECT_EQ(checkForCorrespondance(volt, volt_magnitude), volt_magnitude);
  EXPECT_EQ(checkForCorrespondance(volt, ampere_db), volt);
  EXPECT_EQ(checkForCorrespondance(second, undefined_unit), second);
  EXPECT_TRUE(checkTypeIsReal(decibel));
  EXPECT_FALSE(checkTypeIsReal(volt));
}

TEST(curvePlotDataTypeUnitsTest, AxisLabelsAndFactors) {
  // The larger magnitude of both ends sets the factor, so -5000 to 20 gives kV. Not all units
  // scale both ways: 2000 s stays in seconds although 1e-9 gives ns, and 0.5 Hz stays in Hz
  // although 3e9 gives GHz. An all-zero range or a NaN gives factor 1, and unit 1 takes the label
  // text passed in.
  const struct {
    int unit;
    double min, max, factor;
    const char* label;
  } cases[] = {
      {5, 0, 0.0025, 0.001, "mV"}, {5, -5000, 20, 1000, "kV"}, {5, 0, 999.99, 1, "V"}, {3, 0, 2000, 1, "s"},
      {3, 0, 1e-9, 1e-9, "ns"},    {11, 0, 0.5, 1, "Hz"},      {5, 0, 0, 1, "V"},      {5, NAN, 1, 1, "V"},
      {1, 0, 1e6, 1, "foo"},       {11, 0, 3e9, 1e9, "GHz"},   {8, 0, 5000, 1, "C"},
  };
  for (const auto& c : cases) {
    std::string label;
    double factor = 0;
    getLabelAndScaleFactor(static_cast<dataUnit>(c.unit), "foo", c.min, c.max, label, factor, conversion_undefined);
    EXPECT_EQ(factor, c.factor) << c.unit << " " << c.max;
    EXPECT_EQ(label, c.label) << c.unit << " " << c.max;
  }
}

TEST(curvePlotDataTypeUnitsTest, NameHelpers) {
  EXPECT_EQ(getFunctionName(std::string("v(out)")), "v");
  EXPECT_EQ(getFunctionName(std::string("(a)")), "");
  // A function name needs text on both sides of the opening bracket, otherwise the result is
  // empty. getOperator differs: without a bracket it returns the whole text.
  EXPECT_EQ(getFunctionName(std::string("v(")), "");
  EXPECT_EQ(getFunctionName(std::string("ab")), "");
  EXPECT_EQ(getOperator("a(b)"), "a");
  EXPECT_EQ(getOperator("abc"), "abc");
  // The last of the separators dot, colon and comma counts, unless nothing follows it: a:b. is
  // split at the colon and keeps its final dot.
  const struct {
    const char* text;
    const char* last;
  } parts[] = {{"x1.x2.net", "net"}, {"a:b", "b"}, {"a,b", "b"}, {"net", "net"}, {"a.", "a."}, {"a.b:c", "c"}, {"a:b.", "b."}};
  for (const auto& p : parts) EXPECT_EQ(getLastPartOfInstance(p.text), p.last) << p.text;
  EXPECT_EQ(dataTypeToString(ox3::curvePlotProperties::data_double_complex), "double_complex");
  EXPECT_EQ(dataTypeToString(ox3::curvePlotProperties::parameterized_discrete), "parameterized discrete");
  EXPECT_EQ(dataTypeToString(ox3::curvePlotProperties::data_string_double), "");
  EXPECT_EQ(dataTypeToString(static_cast<ox3::curvePlotProperties::data_type>(67)), "");
}

}  // namespace
