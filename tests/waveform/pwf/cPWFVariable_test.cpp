/*
 * Runs curve storage through its life: values are appended in the curve's own format, read back
 * through getValues, written out as a block, loaded again, or set at fixed positions. The tests
 * build a curve with curve() and a cleared value record with value(), then set just the fields a
 * case needs. Results are checked both through the interface and on the raw bytes of mYValues, so
 * a change of the stored layout fails here even if reading and writing still agree.
 */
#include "waveform/pwf/cPWFVariable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/waveform/pwf/pwfTestSupport.h"

namespace pwf_1 {
namespace {

using ox3::test::hexBytes;

// The vector size matters here for sparse logic alone, where 4 makes "01zx" fit and "01z" fail.
cPWFVariable curve(pwf_data_format_type format, uint64_t vectorSize = 0) {
  return cPWFVariable(1, 0, 0, cPWFTypeTableEntry(4, 0, format, vectorSize, {}));
}

// Built with an explicit length, because the buffers hold zero bytes that would end a C string.
std::string bytes(const cPWFBuffer& b) { return std::string(b.data(), b.getBufferSize()); }

// The record is indeterminate until pwf_initialize_value fills it. Assigning value() again between
// cases also drops vector pointers left from the case before.
pwf_data_value_type value() {
  pwf_data_value_type v;
  pwf_initialize_value(&v);
  return v;
}

TEST(PwfVariable, ValuesGoInInTheCurvesOwnFormat) {
  cPWFVariable d = curve(pwf_format_double);
  pwf_data_value_type v = value();
  v.mDoubleRealValue = 2.5;
  ASSERT_EQ(d.addValue(v), pwf_ok);
  // 2.5 is 0x4004000000000000 as a double, so the two nonzero bytes come last in little-endian
  // order.
  EXPECT_EQ(hexBytes(bytes(d.mYValues)), "00 00 00 00 00 00 04 40");
  EXPECT_EQ(d.mNbOfValues, 1u);
  EXPECT_EQ(d.mNbOfUnsavedValues, 1u);
  // A value that names a format other than the curve's is refused. The initialized mDataFormat was
  // accepted just above.
  v.mDataFormat = pwf_format_float;
  EXPECT_EQ(d.addValue(v), pwf_error_occurred);

  cPWFVariable f = curve(pwf_format_float);
  const double three[] = {1.0, 2.0, 3.0};
  v = value();
  v.mNbOfValues = 3;
  v.mDoubleYVector = three;
  ASSERT_EQ(f.addValue(v), pwf_ok);
  // The doubles are narrowed on entry: three floats take 3 * 4 = 12 bytes.
  EXPECT_EQ(f.mYValues.getBufferSize(), 12u);
  pwf_data_value_type out;
  ASSERT_EQ(f.getValues(out), pwf_ok);
  EXPECT_EQ(out.mNbOfValues, 3u);
  EXPECT_EQ(out.mFloatYVector[2], 3.0f);

  cPWFVariable p = curve(pwf_format_float_parameterized_float);
  const float xs[] = {1.0f};
  v = value();
  v.mNbOfValues = 1;
  v.mFloatXVector = xs;
  // An x vector came without a y vector. The refusal must leave no x behind, or later x and y
  // values would no longer pair up.
  EXPECT_EQ(p.addValue(v), pwf_error_occurred);
  EXPECT_EQ(p.mXValues.getBufferSize(), 0u);

  cPWFVariable s = curve(pwf_format_string);
  const char* texts[] = {"ab", nullptr};
  v = value();
  v.mNbOfValues = 2;
  v.mStringVector = texts;
  ASSERT_EQ(s.addValue(v), pwf_ok);
  // Texts lie end to end, each with its terminator; the null pointer is stored as an empty text, a
  // lone 00.
  EXPECT_EQ(hexBytes(bytes(s.mYValues)), "61 62 00 00");
  ASSERT_EQ(s.getValues(out), pwf_ok);
  ASSERT_EQ(out.mNbOfValues, 2u);
  EXPECT_STREQ(out.mStringVector[0], "ab");
  EXPECT_STREQ(out.mStringVector[1], "");

  cPWFVariable logic = curve(pwf_format_sparse_logic, 4);
  v = value();
  v.mIntegerValue = 7;
  v.mStringValue = "01zx";
  EXPECT_EQ(logic.addValue(v), pwf_ok);
  v.mStringValue = "01z";
  EXPECT_EQ(logic.addValue(v), pwf_error_occurred);
}

TEST(PwfVariable, BlocksLoadAndCopies) {
  cPWFVariable d = curve(pwf_format_double_parameterized_double);
  pwf_data_value_type v = value();
  for (int i = 0; i < 3; ++i) {
    v.mXValue = i;
    v.mDoubleRealValue = 10.0 * i;
    ASSERT_EQ(d.addValue(v), pwf_ok);
  }
  cPWFSerializer block;
  d.serializeBuffer(block);
  // Three points of an 8-byte x and an 8-byte y make 48 bytes.
  EXPECT_EQ(block.getBufferSize(), 48u);
  d.resetNumberOfUnsavedValues();
  // Once its values are marked as saved the curve no longer counts as loaded, and a copy takes
  // over that state until a block is appended to it.
  EXPECT_FALSE(d.checkHasBeenLoaded());
  cPWFVariable copy(d);
  EXPECT_FALSE(copy.checkHasBeenLoaded());
  copy.reserveBuffers();
  copy.appendValuesFromBuffer(block, 3);
  EXPECT_TRUE(copy.checkHasBeenLoaded());
  pwf_data_value_type out;
  ASSERT_EQ(copy.getValues(out), pwf_ok);
  EXPECT_EQ(out.mDoubleYVector[2], 20.0);
  EXPECT_EQ(out.mDoubleXVector[1], 1.0);

  // A block shorter than its count gives the whole values it has.
  cPWFVariable shortBlock = curve(pwf_format_double);
  cPWFSerializer cut;
  // 20 bytes hold two whole doubles and half of a third, so 16 bytes are kept.
  cut.put(block.data() + 24, 20);
  shortBlock.appendValuesFromBuffer(cut, 3);
  EXPECT_EQ(shortBlock.mYValues.getBufferSize(), 16u);
}

TEST(PwfVariable, HostileCountsNeitherAllocateNorTruncate) {
  cPWFVariable d = curve(pwf_format_double);
  // 2^60 doubles would need 2^63 bytes. The argument of reserveBuffers bounds the allocation at 1
  // MiB, and the check leaves 256 bytes for rounding up.
  d.mNbOfValues = uint64_t{1} << 60;
  d.reserveBuffers(1 << 20);
  EXPECT_LE(d.mYValues.getAllocatedSize(), (1u << 20) + 256u);
  cPWFSerializer few;
  few.put("12345678", 8);
  // 2^62 * 8 is 2^65, which wraps to 0 in 64 bits, so a size computed by plain multiplication
  // would lose the one value that is there.
  d.appendValuesFromBuffer(few, uint64_t{1} << 62);
  EXPECT_EQ(d.mYValues.getBufferSize(), 8u);
  EXPECT_FALSE(d.checkHasBeenLoaded());
}

TEST(PwfVariable, FixedPositionsAndSweepValues) {
  cPWFVariable d = curve(pwf_format_double);
  // The positions are filled with PWF_UNDEFINED_DOUBLE and count as unsaved at once, before a
  // value is set.
  ASSERT_EQ(d.initializeBuffer(3), pwf_ok);
  EXPECT_EQ(d.mYValues.getBufferSize(), 24u);
  EXPECT_EQ(d.mNbOfUnsavedValues, 3u);
  double first = 0;
  std::memcpy(&first, d.mYValues.data(), 8);
  EXPECT_EQ(first, PWF_UNDEFINED_DOUBLE);
  pwf_data_value_type v = value();
  v.mDoubleRealValue = 7.0;
  ASSERT_EQ(d.setValue(1, v), pwf_ok);
  double values[3] = {};
  std::memcpy(values, d.mYValues.data(), 24);
  EXPECT_EQ(values[0], PWF_UNDEFINED_DOUBLE);
  EXPECT_EQ(values[1], 7.0);
  EXPECT_EQ(values[2], PWF_UNDEFINED_DOUBLE);
  // initializeBuffer was not called on this curve, and setting its position 0 is refused.
  EXPECT_EQ(curve(pwf_format_float).setValue(0, v), pwf_error_occurred);

  cPWFVariable s = curve(pwf_format_string);
  ASSERT_EQ(s.initializeBuffer(2), pwf_ok);
  // Texts differ in length, so setting position 0 after position 1 must not disturb the longer
  // text behind it.
  v.mStringValue = "long text";
  ASSERT_EQ(s.setValue(1, v), pwf_ok);
  v.mStringValue = "a";
  ASSERT_EQ(s.setValue(0, v), pwf_ok);
  pwf_data_value_type out;
  ASSERT_EQ(s.getValues(out), pwf_ok);
  EXPECT_STREQ(out.mStringVector[0], "a");
  EXPECT_STREQ(out.mStringVector[1], "long text");
}

TEST(PwfVariable, ExpressionsAndSerialization) {
  pwf_expression_type children[2];
  pwf_initialize_expression(&children[0]);
  pwf_initialize_expression(&children[1]);
  children[0].mExpressionKind = 1;
  children[1].mExpressionKind = 1;
  children[1].mExpressionIndex = 5;
  pwf_expression_type root;
  pwf_initialize_expression(&root);
  root.mExpressionKind = 3;
  root.mNbOfSubExpressions = 2;
  root.mSubExpressions = children;
  cPWFVariable d = curve(pwf_format_double);
  d.defineExpression(root);
  EXPECT_EQ(d.countNumberOfExpressions(), 3u);
  // buildExpression gets the array without a size, so the caller must size it from
  // countNumberOfExpressions, which includes the root: 1 + 2 = 3.
  std::vector<pwf_expression_type> scratch(3);
  pwf_curve_type c;
  pwf_initialize_curve(&c);
  d.buildExpression(c, scratch.data());
  ASSERT_EQ(c.mExpression.mNbOfSubExpressions, 2u);
  EXPECT_EQ(c.mExpression.mSubExpressions[1].mExpressionIndex, 5);

  // The block list does not come through the round trip, while the expression tree does.
  d.mDataBlocks.emplace_back(cPWFFileRecord(1058, 48), 3);
  cPWFSerializer s;
  d.serialize(s);
  cPWFVariable back;
  back.deserialize(s);
  EXPECT_EQ(back.mExpression.mSubExpressions.size(), 2u);
  EXPECT_TRUE(back.mDataBlocks.empty());

  cPWFExpressionVariable none;
  // Sub-expressions under an expression of kind 0 are not written: the output is just the tagged
  // integer 0.
  none.mSubExpressions.resize(2);
  cPWFSerializer n;
  none.serialize(n);
  EXPECT_EQ(hexBytes(std::string(n.data(), n.getBufferSize())), "05 00");

  // A chain of nested expressions deeper than 256 is refused.
  ox3::test::cPwfBytes deep;
  // Each round writes one level whose list holds a single child, and the next round is that child.
  // The 0 after the loop closes the chain as the innermost expression.
  for (int i = 0; i < 300; ++i) deep.integer(1).integer(0).real(0.0).tag(1).integer(1).tag(108);
  deep.integer(0);
  cPWFSerializer hostile;
  hostile.put(deep.data.data(), deep.size());
  cPWFExpressionVariable tree;
  EXPECT_THROW(tree.deserialize(hostile), std::exception);
}

}  // namespace
}  // namespace pwf_1
