/*
 * Checks how a buffer manages its memory: appending, growth, the layout of pairs, edits in the
 * middle, copying and moving. An append needs free room or mayGrow; otherwise it returns false and
 * leaves the buffer as it was. usedBytes counts what is stored and capacityBytes what is
 * allocated, and size() derives the element count from the used bytes and elementSize. While pairs
 * are being appended, the y values start at half the capacity, so every enlargement has to move
 * them, and balancing packs them behind the x values in use.
 */
#include "waveform/values/cCurvePlotData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

namespace {

using ox3::cCurvePlotData;

// size() counts elements, so for a buffer of 16-byte pairs this returns as many doubles as there
// are pairs, which are the x values alone.
std::vector<double> doublesOf(const cCurvePlotData& buffer) {
  const double* v = buffer.values<double>();
  return std::vector<double>(v, v + buffer.size());
}

cCurvePlotData growing(unsigned elementSize = 8) {
  cCurvePlotData buffer;
  buffer.elementSize = elementSize;
  buffer.mayGrow = true;
  return buffer;
}

// Without mayGrow and without room the append is refused, and no memory is allocated.
TEST(cCurvePlotDataTest, DefaultBufferDropsAppends) {
  cCurvePlotData buffer;
  EXPECT_EQ(buffer.size(), 0u);
  EXPECT_EQ(buffer.getAllocatedSize(), 0u);
  EXPECT_FALSE(buffer.pushBackValue(1.0));
  EXPECT_EQ(buffer.data, nullptr);
  EXPECT_EQ(buffer.usedBytes, 0u);
}

TEST(cCurvePlotDataTest, GrowthSteps) {
  cCurvePlotData doubles = growing();
  doubles.pushBackValue(0.0);
  // The first step makes room for 1024 values of the appended type: 8192 bytes for doubles, 4096
  // for floats. The 1025th double forces the second step.
  EXPECT_EQ(doubles.capacityBytes, 8192u);
  for (int i = 1; i < 1025; ++i) doubles.pushBackValue(double(i));
  EXPECT_EQ(doubles.capacityBytes, 16384u);
  EXPECT_EQ(doubles.values<double>()[1023], 1023.0);
  EXPECT_EQ(doubles.values<double>()[1024], 1024.0);

  cCurvePlotData floats = growing();
  floats.pushBackValue(1.0f);
  EXPECT_EQ(floats.capacityBytes, 4096u);
  cCurvePlotData twelve = growing(12);
  twelve.pushBackValue(1.0f);
  // 4096 is no multiple of 12, so the capacity is rounded up to 342 whole elements, 4104 bytes.
  EXPECT_EQ(twelve.capacityBytes, 4104u);
}

// Filling is linear: each enlargement adds at least a quarter, so a million
// values take a few dozen enlargements and the slack stays within a quarter.
TEST(cCurvePlotDataTest, LargeFillsGrowGeometrically) {
  cCurvePlotData buffer = growing();
  size_t enlargements = 0, capacity = 0;
  for (int i = 0; i < 1 << 20; ++i) {
    buffer.pushBackValue(double(i));
    if (buffer.capacityBytes != capacity) ++enlargements, capacity = buffer.capacityBytes;
  }
  // Fixed steps of 1024 values would need 1024 enlargements here; growth by a quarter from 8 KB to
  // 8 MB needs about 31.
  EXPECT_LT(enlargements, 60u);
  EXPECT_LE(buffer.capacityBytes, buffer.usedBytes + buffer.usedBytes / 4 + 8192);
  EXPECT_EQ(buffer.values<double>()[(1 << 20) - 1], double((1 << 20) - 1));

  cCurvePlotData batches = growing();
  enlargements = capacity = 0;
  const std::vector<double> batch(100, 1.5);
  for (int i = 0; i < 10000; ++i) {
    batches.pushBackValues(batch);
    if (batches.capacityBytes != capacity) ++enlargements, capacity = batches.capacityBytes;
  }
  EXPECT_EQ(batches.size(), 1000000u);
  EXPECT_LT(enlargements, 60u);
}

TEST(cCurvePlotDataTest, BatchThatExactlyFillsTheRoomIsKept) {
  cCurvePlotData buffer;
  // resize only makes room, 4 elements of the default 8 bytes, and leaves the buffer empty. With
  // mayGrow off, the batch of four must fit exactly and a fifth value is refused.
  buffer.resize(4);
  ASSERT_EQ(buffer.capacityBytes, 32u);
  EXPECT_TRUE(buffer.pushBackValues({1, 2, 3, 4}));
  EXPECT_EQ(doublesOf(buffer), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(buffer.capacityBytes, 32u);
  EXPECT_FALSE(buffer.pushBackValues({5}));
  EXPECT_EQ(buffer.size(), 4u);
}

// Byte counts are 64-bit: 2^32 doubles ask for 32 GiB, which is refused
// without allocating rather than wrapped to a small size.
TEST(cCurvePlotDataTest, SizesBeyondThirtyTwoBitsAreRefusedWhole) {
  cCurvePlotData buffer = growing();
  buffer.pushBackValue(1.0);
  // The cast comes before the shift so that the product is computed in 64 bits. Cut to 32 bits it
  // would be 0. The failed call must leave the old array and its value in place.
  EXPECT_FALSE(buffer.resizeStorage(size_t(8) << 32));
  EXPECT_EQ(buffer.capacityBytes, 8192u);
  EXPECT_EQ(buffer.size(), 1u);
  static_assert(std::is_same_v<decltype(buffer.usedBytes), size_t>);
  static_assert(std::is_same_v<decltype(buffer.capacityBytes), size_t>);
}

TEST(cCurvePlotDataTest, PairsGrowInTheSplitLayout) {
  cCurvePlotData buffer = growing(16);
  // Room for two pairs: x values start at byte 0 and y values at byte 16, which is double index 2.
  buffer.resizeStorage(32);
  buffer.pushBackValuePair(1.0, 10.0);
  EXPECT_EQ(buffer.values<double>()[0], 1.0);
  EXPECT_EQ(buffer.values<double>()[2], 10.0);
  buffer.pushBackValuePair(2.0, 20.0);
  EXPECT_EQ(buffer.values<double>()[1], 2.0);
  EXPECT_EQ(buffer.values<double>()[3], 20.0);
  buffer.pushBackValuePair(3.0, 30.0);
  // The third pair adds room for 1024 more: 32 + 1024 * 16 = 16416. The y values move from byte 16
  // to the new half, 8208; left in place, they would be overwritten by later x values.
  EXPECT_EQ(buffer.capacityBytes, 16416u);
  const double* y = reinterpret_cast<const double*>(buffer.data + 8208);
  EXPECT_EQ(y[0], 10.0);
  EXPECT_EQ(y[1], 20.0);
  EXPECT_EQ(y[2], 30.0);

  buffer.overwriteValuePair(1, 2.5, 25.0);
  // Index 3 is past the last pair, so nothing is written, as the lists below confirm.
  buffer.overwriteValuePair(3, 9.0, 9.0);
  buffer.balanceParameterizedValues(0.0, 0.0);
  EXPECT_EQ(doublesOf(buffer), (std::vector<double>{1, 2.5, 3}));
  const double* v = buffer.values<double>();
  EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{1, 2.5, 3, 10, 25, 30}));
  // Balancing keeps the capacity, so the y values can return to byte 8208 and appending can go on.
  buffer.unbalanceParameterizedValues(0.0, 0.0);
  EXPECT_EQ(reinterpret_cast<const double*>(buffer.data + 8208)[2], 30.0);
}

TEST(cCurvePlotDataTest, ComplexPairsAndByteVectorPairs) {
  // A 4-byte float x and an 8-byte complex y. Appending 2000 pairs passes through more than one
  // enlargement, each of which must move the y half correctly.
  cCurvePlotData buffer = growing(12);
  for (int i = 0; i < 2000; ++i) buffer.pushBackValuePair(float(i), ox3::float_complex{float(-i), float(2 * i)});
  buffer.balanceParameterizedValues(0.0f, ox3::float_complex{});
  const float* x = buffer.values<float>();
  const ox3::float_complex* y = reinterpret_cast<const ox3::float_complex*>(buffer.data + 2000 * 4);
  EXPECT_EQ(x[1999], 1999.0f);
  EXPECT_EQ(y[1999].re, -1999.0f);
  EXPECT_EQ(y[1999].im, 3998.0f);
  EXPECT_EQ(y[7].im, 14.0f);

  // An 8-byte x and a vector of 3 characters. After balancing, vector i starts at 1500 * 8 + i *
  // 3, and the last one ends in '9' because 1499 % 10 is 9.
  cCurvePlotData vectors = growing(11);
  for (int i = 0; i < 1500; ++i) vectors.pushBackValueVectorPair(double(i), std::vector<char>{'a', 'b', char('0' + i % 10)});
  vectors.balanceParameterizedValueVector(0.0, 'c', 3);
  EXPECT_EQ(vectors.size(), 1500u);
  EXPECT_EQ(vectors.values<double>()[1499], 1499.0);
  EXPECT_EQ(std::string(vectors.data + 1500 * 8 + 1499 * 3, 3), "ab9");
}

TEST(cCurvePlotDataTest, ParameterizedBatches) {
  cCurvePlotData buffer = growing(16);
  // The input alternates x and y. The final 99 has no partner and is dropped.
  EXPECT_TRUE(buffer.pushBackParameterizedValues({1, 10, 2, 20, 99}));
  EXPECT_TRUE(buffer.pushBackParameterizedValues({3, 30}));
  const double* v = buffer.values<double>();
  EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{1, 2, 3, 10, 20, 30}));
  // 24 bytes do not match a pair of two doubles, so the whole batch is refused.
  cCurvePlotData wrong = growing(24);
  EXPECT_FALSE(wrong.pushBackParameterizedValues({1, 10}));
  EXPECT_EQ(wrong.size(), 0u);

  // The input comes in triples of x, real and imaginary part. All x values are stored first, and
  // the two parts of each y stay next to each other.
  cCurvePlotData complex = growing(24);
  complex.pushBackParameterizedComplexValues({1, 10, 11, 2, 20, 21});
  complex.pushBackParameterizedComplexValues({3, 30, 31});
  const double* c = complex.values<double>();
  EXPECT_EQ(std::vector<double>(c, c + 9), (std::vector<double>{1, 2, 3, 10, 11, 20, 21, 30, 31}));
}

TEST(cCurvePlotDataTest, EditsInsertsAndRemovals) {
  cCurvePlotData buffer = growing();
  buffer.pushBackValues({1, 2, 3});
  // An insertion needs an existing element at its index, so an index equal to the size throws.
  EXPECT_THROW(buffer.insertValue<double>(3, 9.0), ox3::cLoggedException);
  buffer.insertValue<double>(0, 0.5);
  EXPECT_EQ(doublesOf(buffer), (std::vector<double>{0.5, 1, 2, 3}));
  buffer.repeatPreviousValues(2);
  EXPECT_EQ(doublesOf(buffer), (std::vector<double>{0.5, 1, 2, 3, 3, 3}));
  // Removes the last value if it lies above the limit, together with the equal values directly
  // before it: all three 3s go.
  buffer.popLastValue(2.0);
  EXPECT_EQ(doublesOf(buffer), (std::vector<double>{0.5, 1, 2}));
  // The section would reach past the 24 used bytes, so nothing is erased.
  buffer.eraseStorageSection(8, 100);
  EXPECT_EQ(buffer.size(), 3u);
  buffer.eraseStorageSection(0, 8);
  EXPECT_EQ(doublesOf(buffer), (std::vector<double>{1, 2}));
  // Sets the values to zero but keeps their number.
  buffer.resetValues();
  EXPECT_EQ(doublesOf(buffer), (std::vector<double>{0, 0}));
  // Asking for more values than are stored empties the buffer.
  buffer.removePreviousValues(5);
  EXPECT_EQ(buffer.size(), 0u);

  // In {1, 3, 2} only the 2 goes, though 3 is above the limit as well, because it differs from the
  // last value. A value equal to the limit stays, and so does NaN, for which every ordering
  // comparison is false.
  const struct {
    std::vector<double> values;
    double limit;
    std::vector<double> left;
  } pops[] = {{{1, 3, 3, 3}, 2.0, {1}}, {{1, 3, 2}, 1.5, {1, 3}}, {{1, 2}, 2.0, {1, 2}}, {{NAN}, 0.0, {NAN}}};
  for (const auto& p : pops) {
    cCurvePlotData popped = growing();
    popped.pushBackValues(p.values);
    popped.popLastValue(p.limit);
    ASSERT_EQ(popped.size(), p.left.size());
  }

  cCurvePlotData full;
  full.resize(2);
  full.mayGrow = true;
  full.pushBackValues({4, 5});
  full.repeatPreviousValue();
  // Repeating a value grows by 1000 elements, not by the 1024 of an append.
  EXPECT_EQ(full.capacityBytes, 16u + 8000u);
  EXPECT_EQ(doublesOf(full), (std::vector<double>{4, 5, 5}));
}

TEST(cCurvePlotDataTest, CopiesAreExactAndMovesTakeTheArray) {
  cCurvePlotData source = growing();
  source.pushBackValues({1, 2, 3});
  source.recordCount = 0;
  cCurvePlotData copy(source);
  // The copy allocates just the 24 used bytes, not the 8192 of the source.
  EXPECT_EQ(copy.capacityBytes, 24u);
  EXPECT_NE(copy.data, source.data);
  EXPECT_EQ(doublesOf(copy), doublesOf(source));
  EXPECT_TRUE(copy.mayGrow);

  cCurvePlotData target = growing();
  target.pushBackValue(7.0);
  target = source;
  EXPECT_EQ(doublesOf(target), (std::vector<double>{1, 2, 3}));
  const cCurvePlotData& alias = target;
  // Assigning a buffer to itself must not release the array before its values have been read.
  target = alias;
  EXPECT_EQ(doublesOf(target), (std::vector<double>{1, 2, 3}));

  // std::vector moves copyable elements when it reallocates only if their move constructor cannot
  // throw; otherwise it would copy every array.
  static_assert(std::is_nothrow_move_constructible_v<cCurvePlotData>);
  static_assert(std::is_nothrow_move_assignable_v<cCurvePlotData>);
  const char* array = source.data;
  cCurvePlotData moved(std::move(source));
  EXPECT_EQ(moved.data, array);
  EXPECT_EQ(source.data, nullptr);
  EXPECT_EQ(source.size(), 0u);

  cCurvePlotData sized;
  // Unlike resize, setSize also counts the elements as used.
  sized.setSize(3);
  EXPECT_EQ(sized.capacityBytes, 24u);
  EXPECT_EQ(sized.size(), 3u);
  sized.freeStorage();
  EXPECT_EQ(sized.data, nullptr);
  // Freeing the array keeps the element size, so the buffer can be filled again with the same kind
  // of element.
  EXPECT_EQ(sized.elementSize, 8u);
}

}  // namespace
