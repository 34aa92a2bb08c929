/*
 * Checks the conversions that change a curve's kind, size or values in place: texts to one-byte
 * codes, milliseconds to seconds, plain to sparse to parameterized, and derived curves computed
 * from a source. Types come from the root's registry, so a conversion to another kind takes the
 * root as argument. Several tests read the raw buffer, since a conversion must keep the columns of
 * positions, x values and y values in their places.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::derivedCurveFunction;

struct cConversions : ::testing::Test {
  cCurvePlotDataFile root;
  // section is initialized from root, so root has to be declared before it.
  cCurvePlotDataSection* section = root.addDataSection("s", "f");
  // The tests keep references to curves while they add more.
  cConversions() { section->mVariables.reserve(32); }

  // Registers the type, adds a curve of it to the section and returns a reference into the
  // section's vector. The reference lasts only while the vector does not reallocate, so a test
  // that needs more than the 32 reserved curves must raise that number.
  cCurvePlotVariable& add(data_type kind, unsigned vectorSize = 0) {
    const cCurvePlotDataType* type = root.addType("v", kind, curvePlotDataType::volt, vectorSize);
    cCurvePlotVariable& c = section->mVariables[section->addVariable(type, "c")];
    c.mayGrow = true;
    return c;
  }
  // Kind 4 stores texts of a fixed length, here 1, so the values passed in are single characters.
  cCurvePlotVariable& texts(const std::vector<std::string>& values) {
    cCurvePlotVariable& c = add(data_type(4), 1);
    for (const std::string& v : values) c.pushBackConstantSizeString(v);
    return c;
  }
};

TEST_F(cConversions, TextCurvesBecomeEnumerated) {
  std::vector<std::string> steps(100, "b");
  steps[0] = steps[1] = steps[2] = "a";
  cCurvePlotVariable& sparse = texts(steps);
  ASSERT_TRUE(sparse.convertToEnumeratedTypeIfPossible(root, true));
  ASSERT_EQ(sparse.getDataType(), data_type(65));
  ASSERT_EQ(sparse.size(), 3u);
  std::string a, b;
  sparse.type->getEnumStringValue(0, a);
  sparse.type->getEnumStringValue(1, b);
  EXPECT_EQ(a + b, "ab");
  // Three a and 97 b become pairs of position and code, one at each change and one at the end: (0,
  // 0), (3, 1), (99, 1). The last pair repeats code 1 so that the length of 100 is not lost.
  const unsigned long long positions[] = {0, 3, 99};
  const unsigned char codes[] = {0, 1, 1};
  for (unsigned r = 0; r < 3; ++r) {
    unsigned long long position = 0;
    unsigned char code = 9;
    sparse.getSparseValuePair(r, position, code);
    EXPECT_EQ(position, positions[r]);
    EXPECT_EQ(code, codes[r]);
  }

  std::vector<std::string> alternating;
  for (int i = 0; i < 100; ++i) alternating.push_back(i % 2 ? "b" : "a");
  cCurvePlotVariable& dense = texts(alternating);
  // The value changes at each step, so pairs would save nothing. Kind 66 holds one code byte for
  // each of the 100 values.
  ASSERT_TRUE(dense.convertToEnumeratedTypeIfPossible(root, false));
  EXPECT_EQ(dense.getDataType(), data_type(66));
  ASSERT_EQ(dense.size(), 100u);
  EXPECT_EQ(std::as_const(dense).uint8Values()[0], 0);
  EXPECT_EQ(std::as_const(dense).uint8Values()[99], 1);

  // Enumeration needs repetition: three different texts in three values are refused, and so is a
  // single value, while q twice is accepted.
  EXPECT_FALSE(texts({"a", "b", "c"}).convertToEnumeratedTypeIfPossible(root, true));
  EXPECT_FALSE(texts({"a"}).convertToEnumeratedTypeIfPossible(root, true));
  cCurvePlotVariable& constant = texts({"q", "q"});
  ASSERT_TRUE(constant.convertToEnumeratedTypeIfPossible(root, true));
  EXPECT_EQ(constant.getDataType(), data_type(66));
  EXPECT_EQ(constant.size(), 2u);
  // The loop combines 90 first characters with 3 second ones. That makes more texts than one code
  // byte can number, so the curve must keep kind 4.
  std::vector<std::string> many;
  for (int i = 0; i < 1000; ++i) many.push_back(std::string(1, char(' ' + i % 90)) + char('a' + (i / 90) % 3));
  cCurvePlotVariable& wide = add(data_type(4), 2);
  for (const std::string& v : many) wide.pushBackConstantSizeString(v);
  EXPECT_FALSE(wide.convertToEnumeratedTypeIfPossible(root, true));  // 270 distinct texts
  EXPECT_EQ(wide.getDataType(), data_type(4));
}

TEST_F(cConversions, MillisecondTimeStampsBecomeSeconds) {
  std::tm t{};
  t.tm_year = 100, t.tm_mday = 1, t.tm_isdst = 0;
  // Such a date is large enough to tell the units apart: the start of 2000 is about 9.5e8 in
  // seconds and 9.5e11 in milliseconds. The local time zone shifts it by hours only.
  const double y2000 = double(std::mktime(&t));
  cCurvePlotVariable& seconds = add(data_double);
  seconds.pushBackValues({y2000, y2000 + 60});
  // These values are in seconds already, so the answer is true and they stay unchanged.
  EXPECT_TRUE(seconds.convertTimeStampFormat(*section));
  EXPECT_EQ(seconds.values<double>()[1], y2000 + 60);

  cCurvePlotVariable& milliseconds = add(data_double);
  milliseconds.pushBackValues({y2000 * 1000, (y2000 + 60) * 1000});
  EXPECT_TRUE(milliseconds.convertTimeStampFormat(*section));
  EXPECT_DOUBLE_EQ(milliseconds.values<double>()[1], y2000 + 60);
  // The extremes are computed after the conversion, so they have to be in seconds as well.
  milliseconds.computeMinMaxValues(*section);
  EXPECT_DOUBLE_EQ(milliseconds.getMaxYValue(), y2000 + 60);

  cCurvePlotVariable& small = add(data_double);
  small.pushBackValues({5, 6});
  // 5 and 6 are too small to be taken for time stamps, so the conversion reports false.
  EXPECT_FALSE(small.convertTimeStampFormat(*section));
}

TEST_F(cConversions, PairsShrinkAndLoseTheirLastValue) {
  cCurvePlotVariable& pairs = add(parameterized_double);
  // Values are handed over as x, y pairs but stored as an x column followed by a y column.
  // Dropping the last pair from 1, 2, 3, 10, 20, 30 therefore also has to move the y column down,
  // which gives 1, 2, 10, 20.
  pairs.pushBackParameterizedValues({1, 10, 2, 20, 3, 30});
  pairs.removeLastValue();
  ASSERT_EQ(pairs.size(), 2u);
  const double* v = pairs.values<double>();
  EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{1, 2, 10, 20}));
  cCurvePlotVariable& floats = add(data_float);
  floats.pushBackValue(1.0f);
  // The plain float curve keeps its only value, unlike the pairs above.
  floats.removeLastValue();
  EXPECT_EQ(floats.size(), 1u);

  cCurvePlotVariable& complexPairs = add(parameterized_double_complex);
  complexPairs.pushBackParameterizedComplexValues({1, 10, -10, 2, 20, -20, 3, 30, -30, 4, 40, -40, 5, 50, -50});
  // Reducing to the present size changes nothing. Going from 5 to 2 then moves the y column from
  // index 5 to index 2, with two doubles for each complex y.
  complexPairs.reduceSize(5);
  EXPECT_EQ(complexPairs.size(), 5u);
  complexPairs.reduceSize(2);
  ASSERT_EQ(complexPairs.size(), 2u);
  const double* z = complexPairs.values<double>();
  EXPECT_EQ(std::vector<double>(z, z + 6), (std::vector<double>{1, 2, 10, -10, 20, -20}));
  // Only the y column is zeroed. z is read again afterwards, so the reset must work in the same
  // buffer.
  complexPairs.resetYAxisValues();
  EXPECT_EQ(std::vector<double>(z, z + 6), (std::vector<double>{1, 2, 0, 0, 0, 0}));
}

TEST_F(cConversions, KindsChangeThroughTheRegistry) {
  cCurvePlotVariable& integers = add(data_type(11));
  integers.convertIntVariableToReal(root);
  EXPECT_EQ(integers.getDataType(), data_double);
  // Comparing pointers works because the registry returns the same type object for the same
  // description.
  EXPECT_EQ(integers.type, root.addType("v", data_double, curvePlotDataType::volt));

  cCurvePlotVariable& doubles = add(data_double);
  doubles.pushBackValues({5, 6, 7, 8, 9});
  // Positions stop at the count less one: with 3 the five values get 0, 1, 2, 2, 2, stored as
  // 8-byte integers at the start of the buffer.
  ASSERT_TRUE(doubles.convertToSparseCurve(root, 3));
  EXPECT_EQ(doubles.getDataType(), data_type(36));
  unsigned long long positions[5];
  // memcpy reads the numbers from the byte buffer without assuming its alignment.
  for (unsigned i = 0; i < 5; ++i) std::memcpy(&positions[i], doubles.data + i * 8, 8);
  EXPECT_EQ(std::vector<unsigned long long>(positions, positions + 5),
            (std::vector<unsigned long long>{0, 1, 2, 2, 2}));
  cCurvePlotVariable& floats = add(data_float);
  for (float f : {1.f, 2.f, 3.f, 4.f, 5.f}) floats.pushBackValue(f);
  ASSERT_TRUE(floats.convertToSparseCurve(root, 3));
  unsigned last = 0;
  // Positions of a float curve take 4 bytes, so the fifth starts at byte 16. It holds 4 and does
  // not stop at 2 like those of the double curve.
  std::memcpy(&last, floats.data + 16, 4);
  EXPECT_EQ(last, 4u);
  EXPECT_FALSE(add(data_type(11)).convertToSparseCurve(root, 3));

  // Positions become x values of the only sweep.
  const double xs[] = {0.5, 1.5, 2.5};
  const cCurvePlotDataType* seconds = root.addType("t", data_double, curvePlotDataType::second);
  // Positions (from a file) past the x values leave the curve as it was.
  EXPECT_FALSE(doubles.convertSparseVariableToParameterizedVariable(root, seconds, nullptr, xs, 2));
  EXPECT_EQ(doubles.getDataType(), data_type(36));
  // Each position is replaced by the x value it points to: the fifth position is 2, so the fifth x
  // becomes xs[2] = 2.5. With only two x values the call before had nothing for position 2.
  ASSERT_TRUE(doubles.convertSparseVariableToParameterizedVariable(root, seconds, nullptr, xs, 3));
  EXPECT_EQ(doubles.getDataType(), parameterized_double);
  EXPECT_EQ(doubles.xType, seconds);
  EXPECT_EQ(doubles.values<double>()[4], 2.5);
  EXPECT_FALSE(floats.convertSparseVariableToParameterizedVariable(root, seconds, nullptr, nullptr, 3));
}

TEST_F(cConversions, DerivedCurvesComputedFromTheirSource) {
  cCurvePlotVariable& source = add(data_double_complex);
  source.pushBackValue(double_complex{3, 4});
  source.pushBackValue(double_complex{-6, 8});
  cCurvePlotVariable& magnitude = add(data_double);
  // The derivation names its source by the index 0 in the section, and the same curve is then
  // handed over for the computation. The magnitudes are 5 for (3, 4) and 10 for (-6, 8).
  magnitude.defineDerivation(conversion_magnitude, 0, 0);
  EXPECT_EQ(magnitude.computeDerivedDataVector(section->mVariables[0]), rc_ok);
  ASSERT_EQ(magnitude.size(), 2u);
  EXPECT_EQ(magnitude.values<double>()[1], 10.0);
  EXPECT_FALSE(magnitude.valuesFromFile);

  // A recorded count past 32 bits does not size the result: its low bits
  // (1 here) would cut the values short.
  section->mVariables[0].setDbSize((1ull << 32) + 1);
  EXPECT_EQ(magnitude.computeDerivedDataVector(section->mVariables[0]), rc_ok);
  ASSERT_EQ(magnitude.size(), 2u);
  EXPECT_EQ(magnitude.values<double>()[0], 5.0);

  // This curve was given no derivation, and computing it fails.
  cCurvePlotVariable& wrong = add(data_float);
  EXPECT_EQ(wrong.computeDerivedDataVector(section->mVariables[0]), rc_failed);
}

TEST_F(cConversions, UnknownDigitsFollowThePreviousValue) {
  cCurvePlotVariable& bus = add(sparse_logic_vector, 2);
  for (unsigned long long k = 0; k < 3; ++k) {
    const char* v = k == 0 ? "x1" : (k == 1 ? "0x" : "xx");
    bus.pushBackSparseValueVectorPair(k, v, 2);
  }
  bus.replaceDigitalXRepresentation();
  // Each value is rewritten from its rewritten predecessor.
  const cDerivedCurveFunction digits;
  std::string second = "0x", third = "xx";
  // The expected texts are built with the same function and in the same order: third needs the
  // rewritten second, not 0x.
  digits.replaceDigitalX(second, "x1");
  digits.replaceDigitalX(third, second);
  std::string text;
  unsigned long long position;
  bus.getSparseValueVectorPair(0, position, text);
  EXPECT_EQ(text, "x1");  // the first value has no predecessor
  bus.getSparseValueVectorPair(1, position, text);
  EXPECT_EQ(text, second);
  // Without this check a function that changes nothing would pass, since second would still be 0x.
  EXPECT_NE(text, "0x");
  bus.getSparseValueVectorPair(2, position, text);
  EXPECT_EQ(text, third);
}

}  // namespace
