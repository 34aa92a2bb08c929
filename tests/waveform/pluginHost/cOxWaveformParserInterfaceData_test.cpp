/*
 * Checks how values are read from the model: as typed pointers, as single values by index, as
 * blocks with a kind and a byte count, and by evaluating a curve at an x value. Pointers are given
 * only for the stored element type, while single values may be converted. Two numberings are in
 * use: the getVariableData calls take the index among the curves, whereas evaluateCurveValue,
 * releaseCurve and the block getters count the sweeps first. Values may also be loaded from a file
 * on demand and dropped again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;

struct cAccessData : test::cAccessFixture {
  // Adds a curve of any element type and returns its index in mVariables. Callers that need a
  // variable number must add the number of sweeps. T has to fit the given kind, because the values
  // are pushed as T.
  template <class T>
  unsigned addCurve(cCurvePlotDataSection& section, data_type kind, const std::vector<T>& values) {
    const unsigned k = section.addVariable(root.addType("t" + std::to_string(kind), kind, curvePlotDataType::volt),
                                           "c" + std::to_string(section.mVariables.size()));
    section.mVariables[k].mayGrow = true;
    for (const T& value : values) section.mVariables[k].pushBackValue(value);
    return k;
  }
  // Stores one level text for each sweep index, one character per bit: {"01", "11"} with width 2
  // puts "01" at index 0 and "11" at index 1. Width 1 uses the scalar logic type, other widths the
  // vector type.
  unsigned addLogic(cCurvePlotDataSection& section, unsigned width, const std::vector<std::string>& levels) {
    const data_type kind = width == 1 ? sparse_logic : sparse_logic_vector;
    const unsigned k = section.addVariable(root.addType("l" + std::to_string(width), kind, curvePlotDataType::volt,
                                                        width),
                                           "bus");
    cCurvePlotVariable& c = section.mVariables[k];
    c.mayGrow = true;
    for (unsigned long long i = 0; i < levels.size(); ++i) {
      c.pushBackSparseValueVectorPair(i, levels[i].data(), unsigned(levels[i].size()));
    }
    return k;
  }
  // Wraps an x position as the double record that evaluateCurveValue takes as input.
  _ox_wp_value_type at(double x) {
    _ox_wp_value_type value{};
    value.data_type = ox_wp_data_double;
    value.real_value = x;
    return value;
  }
};

TEST_F(cAccessData, TypedPointersOnlyForTheExactElementType) {
  cCurvePlotDataSection& section = readSection({0, 1, 2}, {});
  const int s = id(section);
  const unsigned ints = addCurve<int>(section, int_32, {7, -8, 9});
  const unsigned bytes = addCurve<unsigned char>(section, uint_8, {1, 2, 3});
  ASSERT_NE(access.getVariableDataInt32(s, int(ints)), nullptr);
  EXPECT_EQ(access.getVariableDataInt32(s, int(ints))[1], -8);
  // Width and sign both have to match: the int_32 curve is refused as 16 bits and as unsigned.
  EXPECT_EQ(access.getVariableDataInt16(s, int(ints)), nullptr);
  EXPECT_EQ(access.getVariableDataUint32(s, int(ints)), nullptr);
  EXPECT_EQ(access.getVariableDataUint8(s, int(bytes))[2], 3);
  EXPECT_EQ(access.getVariableDataInt8(s, int(bytes)), nullptr);
  // Bytes stored as uint_8 are also handed out through the char getter, while the signed 8-bit
  // getter refuses them.
  EXPECT_EQ(access.getVariableDataChar(s, int(bytes))[0], 1);
  EXPECT_EQ(access.getVariableDataDouble(s, int(ints)), nullptr);

  EXPECT_EQ(access.getSweepVariableDataDouble(s)[2], 2.0);
  EXPECT_EQ(access.getSweepVariableDataFloat(s), nullptr);
  EXPECT_EQ(access.getSweepVariableDataInt64(s), nullptr);
  EXPECT_EQ(access.getSweepVariableDataDouble(s, 2), 2.0);
  // With an index the call returns a value instead of a pointer, and an index past the end gives
  // 0.0.
  EXPECT_EQ(access.getSweepVariableDataDouble(s, 3), 0.0);

  // Emptied so that the message checked below can only come from the bad index.
  messages.clear();
  EXPECT_EQ(access.getVariableDataInt32(s, 9), nullptr);
  EXPECT_TRUE(logged("The curve index is invalid."));
}

TEST_F(cAccessData, IntegerSweepsAndXYCurves) {
  cCurvePlotDataSection& section = *root.addDataSection("steps", "/tmp/steps.raw");
  const int s = id(section);
  section.addSweepVariable(root.addType("n", uint_64, curvePlotDataType::second), "n", 0);
  section.mSweepVariables[0].mayGrow = true;
  // The second value is the largest 64-bit unsigned number. As a double it rounds to 2 to the
  // power 64, and the literal compared below rounds the same way, so the equality holds.
  for (unsigned long long v : {1ULL, 18446744073709551615ULL}) section.mSweepVariables[0].pushBackValue(v);
  EXPECT_EQ(access.getSweepVariableDataUint64(s)[1], 18446744073709551615ULL);
  EXPECT_EQ(access.getSweepVariableDataDouble(s, 1), 18446744073709551615.0);
  // No double array exists for an integer sweep, so there is no pointer to give, although the
  // single value above was converted.
  EXPECT_EQ(access.getSweepVariableDataDouble(s), nullptr);

  // Pairs (x, y): 4 x values, then 4 y values.
  const unsigned k =
      section.addVariable(root.addType("xy", parameterized_double, curvePlotDataType::volt), "pairs");
  section.mVariables[k].mayGrow = true;
  section.mVariables[k].pushBackParameterizedValues({0, 10, 1, 11, 2, 12, 3, 13});
  ASSERT_EQ(section.mVariables[k].size(), 4u);
  const double* y = access.getVariableDataDouble(s, int(k));
  const double* x = access.getVariableXAxisDataDouble(s, int(k));
  ASSERT_NE(x, nullptr);
  // The pairs are pushed interleaved but stored as one block of x values followed by one of y
  // values, so y begins four elements after x and y[1] is 11.
  EXPECT_EQ(y, x + 4);
  EXPECT_EQ(y[1], 11);
  EXPECT_EQ(access.getVariableXAxisDataDouble(s, int(k), 3), 3);
  EXPECT_EQ(access.getVariableXAxisDataDouble(s, int(k), 4), 0);
  EXPECT_EQ(access.getVariableXAxisDataFloat(s, int(k)), nullptr);
}

// A value block is handed out only in its own element type: the kind and
// the byte count say how to read it; any other ask gets null, an error kind
// and no bytes.
TEST_F(cAccessData, ValueBlocksInTheirOwnElementType) {
  cCurvePlotDataSection& section = readSection({0, 1, 2}, {{4, 5, 6}});
  const int s = id(section);
  // The block getters count the sweeps first, so this is also the number of the first curve, and
  // every curve index below is shifted by it.
  const int sweeps = int(section.mSweepVariables.size());
  const int singles = int(addCurve<float>(section, data_float, {1.5f, 2.5f}));
  const int complexes = int(addCurve<double_complex>(section, data_double_complex, {{1, 2}, {3, 4}}));
  const int singleComplexes = int(addCurve<float_complex>(section, data_float_complex, {{5, 6}}));
  // The byte count covers the whole block: three doubles make 24, two floats 8, two double complex
  // values 32 and one float complex value 8. For complex data, at counts single numbers, so 3 is
  // the imaginary part of the second value, 4.0.
  struct cAsk {
    int variable;
    bool single;
    ox_wp_data_type kind;
    int bytes;
    unsigned at;    // element index (complex: doubled) read back
    double value;
  };
  const cAsk asks[] = {
      {0, false, ox_wp_data_double, 24, 2, 2.0},
      {sweeps, false, ox_wp_data_double, 24, 0, 4.0},
      {sweeps + singles, true, ox_wp_data_float, 8, 1, 2.5},
      {sweeps + complexes, false, ox_wp_data_double_complex, 32, 3, 4.0},
      {sweeps + singleComplexes, true, ox_wp_data_float_complex, 8, 1, 6.0},
      {0, true, ox_wp_data_error, 0, 0, 0},
      {sweeps + singles, false, ox_wp_data_error, 0, 0, 0},
      {sweeps + complexes, true, ox_wp_data_error, 0, 0, 0},
      {99, false, ox_wp_data_error, 0, 0, 0},
  };
  for (const cAsk& ask : asks) {
    SCOPED_TRACE(::testing::Message() << "variable " << ask.variable << (ask.single ? " float" : " double"));
    ox_wp_data_type kind = ox_wp_data_double;
    // Starts at a value no answer has, so a refusal must actively write 0.
    int bytes = -1;
    double value = 0;
    bool found = false;
    if (ask.single) {
      const float* block = access.curveValueGetCurveDataFloat(s, ask.variable, &kind, &bytes);
      // The block is read only when there is one; otherwise value stays 0, which is what the
      // refused rows expect.
      if ((found = block != nullptr)) value = block[ask.at];
    } else {
      const double* block = access.curveValueGetCurveDataDouble(s, ask.variable, &kind, &bytes);
      if ((found = block != nullptr)) value = block[ask.at];
    }
    EXPECT_EQ(found, ask.kind != ox_wp_data_error);
    EXPECT_EQ(kind, ask.kind);
    EXPECT_EQ(bytes, ask.bytes);
    EXPECT_EQ(value, ask.value);
  }
}

// Values read on demand through a parser plug-in in C: dropped values
// come back with the next pointer getter.
TEST_F(cAccessData, ReleasedValuesComeBackFromTheFile) {
  const std::string path = std::string(OX_TEST_WAVEFORM_PLUGIN_DIR) + "/libox_plugin_sections.so";
  ASSERT_EQ(access.registerPluginLibrary(path.c_str()), 0);
  ASSERT_EQ(access.readFile("d.db.ptr.tst"), rc_ok);
  const int s = access.getSectionId(0);
  cCurvePlotDataSection& section = *access.getSectionFromId(s);
  ASSERT_FALSE(section.mVariables.empty());
  // Reading the file creates the curve without its values; the pointer getter below loads them.
  EXPECT_EQ(section.mVariables[0].size(), 0u);
  const double* values = access.getVariableDataDouble(s, 0);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values[3], 13);
  // Releasing takes variable number 1 and the getter takes curve index 0, yet both mean the same
  // curve because the sweep comes first.
  ASSERT_EQ(access.releaseCurve(s, 1), 0);
  EXPECT_EQ(section.mVariables[0].size(), 0u);
  // The pointer is fetched anew, since the earlier one belonged to values that have been dropped.
  values = access.getVariableDataDouble(s, 0);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values[0], 10);
  EXPECT_EQ(access.getSweepVariableDataDouble(s)[1], 1);
}

TEST_F(cAccessData, TextValuesByIndex) {
  cCurvePlotDataSection& section = readSection({0, 1}, {{1, 2}});
  const int s = id(section);
  const unsigned k = section.addVariable(root.addType("s", data_string, curvePlotDataType::volt), "labels");
  section.mVariables[k].mayGrow = true;
  for (const char* text : {"low", "high"}) section.mVariables[k].pushBackStringValue(text);
  EXPECT_STREQ(access.getVariableDataString(s, int(k), 1), "high");
  // Past the last text the answer is an empty string; a curve or sweep that holds no text gives
  // null instead.
  EXPECT_STREQ(access.getVariableDataString(s, int(k), 2), "");
  EXPECT_EQ(access.getVariableDataString(s, 0, 0), nullptr);
  EXPECT_EQ(access.getSweepVariableDataString(s, 0), nullptr);
}

TEST_F(cAccessData, LogicCurvesEvaluateToTheirLevelText) {
  cCurvePlotDataSection& section = readSection({0, 1, 2, 3}, {});
  const int s = id(section);
  const unsigned bus = addLogic(section, 2, {"01", "11", "z1", "zz"});
  // Evaluation counts the one sweep first, hence the added 1.
  const int variable = int(bus) + 1;
  _ox_wp_value_type y{};
  // A logic curve holds its level until the next one: 1.5 lies between the points 1 and 2 and
  // gives the level of point 1, "11".
  _ox_wp_value_type x = at(1.5);
  ASSERT_EQ(access.evaluateCurveValue(s, variable, &x, &y), 0);
  EXPECT_EQ(y.data_type, ox_wp_data_string);
  EXPECT_STREQ(y.string_value, "11");
  x = at(3);
  ASSERT_EQ(access.evaluateCurveValue(s, variable, &x, &y), 0);
  EXPECT_STREQ(y.string_value, "zz");
  // Before the first point no level applies yet, so evaluation fails instead of using the first
  // one.
  x = at(-1);
  EXPECT_EQ(access.evaluateCurveValue(s, variable, &x, &y), 1);

  // One bit of the bus: its derivation names the source and the position.
  const unsigned bit = section.addVariable(section.mVariables[bus].type, "bus[0]");
  section.mVariables[bit].defineDerivation(derivedCurveFunction::conversion_vector_element, bus, 0);
  // At 2.5 the bus holds "z1" from point 2, and element 0 of that text is "z".
  x = at(2.5);
  ASSERT_EQ(access.evaluateCurveValue(s, int(bit) + 1, &x, &y), 0);
  EXPECT_STREQ(y.string_value, "z");
  section.mVariables[bit].derivationElement = 2;  // past the two levels
  EXPECT_EQ(access.evaluateCurveValue(s, int(bit) + 1, &x, &y), 1);
}

TEST_F(cAccessData, LogicCurvesNeedExactlyOneSweep) {
  cCurvePlotDataSection& section = readSection({0, 1}, {});
  // The second sweep is the only obstacle: x = 0.5 lies within the first sweep. It also moves the
  // variable number, so the curve is now bus + 2.
  section.addSweepVariable(section.mSweepVariables[0].type, "temperature", 1);
  const unsigned bus = addLogic(section, 1, {"0", "1"});
  _ox_wp_value_type y{};
  _ox_wp_value_type x = at(0.5);
  EXPECT_EQ(access.evaluateCurveValue(id(section), int(bus) + 2, &x, &y), 1);
}

}  // namespace
