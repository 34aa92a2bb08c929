/*
 * Checks a growable byte buffer with separate read and write positions by driving it through small
 * sequences and comparing contents, offsets and allocated size. Bytes enter at the write end
 * through put or setBufferString and leave at the read position through get or skip, while
 * putAtPos and getAtPos leave both positions alone. Several cases read the public pointers
 * bufferStart and writeEnd directly, so they also fix how storage is laid out and kept. Each case
 * builds its own buffers, so the tests share no state.
 */
#include "base/settings/cDataBaseBuffer.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/cExceptions.h"

namespace {

using ox3::cDataBaseBuffer;

// Takes the values as ints so that zero bytes and values above 127 can be listed; a string literal
// converted to std::string would end at the first zero byte.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

TEST(DataBaseBuffer, NewBufferHasNoStorageAndZeroLengthOperationsAllocateNothing) {
  cDataBaseBuffer b;
  char c = 'x';
  b.get(&c, 0);
  b.put("abc", 0);
  EXPECT_EQ(b.bufferStart, nullptr);
  EXPECT_EQ(b.allocatedSize, 0u);
  EXPECT_EQ(b.getBufferAsString(), "");
  EXPECT_EQ(c, 'x');
}

TEST(DataBaseBuffer, ReadPastWriteEndThrowsAndMovesNothing) {
  cDataBaseBuffer b;
  b.put("abc", 3);
  char out[4] = {};
  EXPECT_THROW(b.get(out, 4), ox3::cSqliteDataBaseException);
  // The refused read hands out no partial data: the position is still 0, so the same three bytes
  // can be read next.
  EXPECT_EQ(b.readOffset(), 0u);
  b.get(out, 3);
  EXPECT_EQ(std::string(out, 3), "abc");
  // A length that would wrap the read position around is refused as well.
  EXPECT_THROW(b.get(out, std::numeric_limits<unsigned long long>::max()),
               ox3::cSqliteDataBaseException);
}

TEST(DataBaseBuffer, GrowsIn128ByteStepsAndZeroesTheSpareStorage) {
  cDataBaseBuffer b;
  for (int i = 0; i < 128; ++i) {
    b.put("\xff", 1);
    ASSERT_EQ(b.allocatedSize, 128u) << "after byte " << i + 1;
  }
  b.put("\xff", 1);
  EXPECT_EQ(b.allocatedSize, 256u);
  // The 129th byte forced the second step, so 127 spare bytes lie behind writeEnd. They must be
  // zero although the contents are all 0xff.
  for (char* p = b.writeEnd; p < b.bufferStart + b.allocatedSize; ++p) ASSERT_EQ(*p, 0);
  EXPECT_EQ(b.getBufferAsString(), std::string(129, '\xff'));

  cDataBaseBuffer c;
  c.resizeBuffer(200);
  EXPECT_EQ(c.allocatedSize, 256u);
  c.resizeBuffer(256);  // already large enough
  EXPECT_EQ(c.allocatedSize, 256u);

  cDataBaseBuffer d;
  d.resizeBuffer(1);
  EXPECT_EQ(d.allocatedSize, 128u);
  // The new size is (wanted / 128 + 1) * 128: 1 gives 128, 200 gives 256, and 256 gives 3 * 128 =
  // 384. Buffer c stayed at 256 because a request that already fits does not reach this
  // calculation.
  d.resizeBuffer(256);  // a multiple of 128 takes the next step
  EXPECT_EQ(d.allocatedSize, 384u);
}

TEST(DataBaseBuffer, GrowthKeepsReadOffset) {
  cDataBaseBuffer b;
  b.put("abcd", 4);
  b.skip(2);
  // Growing may move the storage, so the read position has to survive as an offset, here 2, and
  // not as an old address.
  b.resizeBuffer(1000);
  EXPECT_EQ(b.getCurrentBufferAsString(), "cd");
}

TEST(DataBaseBuffer, SizesOf4GiBAreRefusedAndContentsKept) {
  cDataBaseBuffer b;
  b.put("ab", 2);
  EXPECT_THROW(b.resizeBuffer(1ull << 32), std::length_error);
  EXPECT_THROW(b.enlargeBuffer(std::numeric_limits<unsigned long long>::max()), std::length_error);
  // Position plus length wraps to 1 in 64 bits, so a check on the plain sum would take this for a
  // tiny write.
  EXPECT_THROW(b.putAtPos(std::numeric_limits<unsigned long long>::max(), "x", 2),
               std::length_error);
  EXPECT_EQ(b.getBufferAsString(), "ab");
  EXPECT_EQ(b.allocatedSize, 128u);
}

TEST(DataBaseBuffer, SkipStopsAtWriteEnd) {
  cDataBaseBuffer b;
  b.put("abc", 3);
  b.skip(10);
  EXPECT_EQ(b.readOffset(), 3u);
  EXPECT_EQ(b.getCurrentBufferAsString(), "");
}

TEST(DataBaseBuffer, ShiftDropsTheFront) {
  cDataBaseBuffer b;
  b.setBufferString(bytes({1, 2, 3, 4}));
  b.skip(3);
  // Dropping 2 of 4 bytes moves the read offset from 3 to 1, so it still points at the byte 4.
  b.shiftBuffer(2);
  EXPECT_EQ(b.getBufferAsString(), bytes({3, 4}));
  EXPECT_EQ(b.readOffset(), 1u);
  b.shiftBuffer(1);  // read position at offset 1, not beyond: to the start
  EXPECT_EQ(b.getBufferAsString(), bytes({4}));
  EXPECT_EQ(b.readOffset(), 0u);

  cDataBaseBuffer c;
  c.setBufferString(bytes({1, 2, 3, 4}));
  c.skip(3);
  c.shiftBuffer(4);
  EXPECT_EQ(c.size(), 0u);
  EXPECT_EQ(c.readOffset(), 0u);
  EXPECT_EQ(c.allocatedSize, 128u);
}

TEST(DataBaseBuffer, PadAppendsFillerUpToMultiple) {
  struct Case {
    unsigned long long size, n, result, sizeAfter;
  };
  // The result is 1 when filler was added and 0 when not; it is not the number of bytes. Size 5
  // with multiple 4 grows by three to 8 and still returns 1, while sizes 8 and 0 are already
  // multiples.
  for (const Case& c : {Case{5, 4, 1, 8}, Case{8, 4, 0, 8}, Case{1, 9, 1, 9}, Case{0, 8, 0, 0},
                        Case{3, 1, 0, 3}}) {
    cDataBaseBuffer b;
    b.put(std::string(c.size, 'a').data(), c.size);
    EXPECT_EQ(b.pad(c.n), c.result) << c.size << " % " << c.n;
    EXPECT_EQ(b.size(), c.sizeAfter) << c.size << " % " << c.n;
  }
}

TEST(DataBaseBuffer, CheckSumAddsSignedBytesModulo2To64) {
  const unsigned long long all = std::numeric_limits<unsigned long long>::max();
  struct Case {
    std::string data;
    unsigned long long from, sum;
  };
  // Bytes count as signed: 0x01 + 0xff is 1 - 1 = 0, and 0x80 + 0x7f is -128 + 127 = -1, which is
  // the largest 64-bit value. Starting at offset 1 leaves 127, and starting at the end sums
  // nothing.
  for (const Case& c : {Case{bytes({0x01, 0xff}), 0, 0}, Case{bytes({0xff}), 0, all},
                        Case{"", 0, 0}, Case{bytes({0x80, 0x7f}), 0, all},
                        Case{bytes({0x80, 0x7f}), 1, 127}, Case{bytes({0x80, 0x7f}), 2, 0}}) {
    cDataBaseBuffer b;
    b.setBufferString(c.data);
    EXPECT_EQ(b.computeCheckSum(c.from), c.sum);
  }
}

TEST(DataBaseBuffer, PutAtPosOverwritesWithoutMovingEnds) {
  cDataBaseBuffer b;
  b.setBufferString("abcdef");
  b.skip(1);
  b.putAtPos(2, "XY", 2);
  EXPECT_EQ(b.getBufferAsString(), "abXYef");
  EXPECT_EQ(b.readOffset(), 1u);

  // On an emptied buffer the bytes land in the storage, outside the contents.
  cDataBaseBuffer e;
  // The middle call allocates 128 bytes and the last one empties the buffer but keeps them, which
  // gives putAtPos storage to write into.
  e.setBufferString("");
  e.setBufferString("abc");
  e.setBufferString("");
  EXPECT_EQ(e.allocatedSize, 128u);
  e.putAtPos(0, "zz", 2);
  EXPECT_EQ(e.size(), 0u);
  EXPECT_EQ(e.bufferStart[0], 'z');
}

TEST(DataBaseBuffer, GetAtPosCopiesOnlyBytesWithinTheContents) {
  cDataBaseBuffer b;
  b.setBufferString("abcd");
  char out[4] = {'-', '-', '-', '-'};
  b.getAtPos(1, out, 2);
  EXPECT_EQ(std::string(out, 4), "bc--");
  // Four bytes are asked for at offset 3 but one exists, so the d replaces the first character and
  // the rest of out stays as it was.
  b.getAtPos(3, out, 4);
  EXPECT_EQ(std::string(out, 4), "dc--");
  b.getAtPos(4, out, 1);
  EXPECT_EQ(out[0], 'd');
  EXPECT_EQ(b.readOffset(), 0u);
}

TEST(DataBaseBuffer, CopyStartsEmptyAndFreeIsRepeatable) {
  cDataBaseBuffer b;
  b.setBufferString("abc");
  cDataBaseBuffer copy(b);
  EXPECT_EQ(copy.bufferStart, nullptr);
  cDataBaseBuffer assigned;
  assigned.setBufferString("xyz");
  // Assignment empties the target instead of sharing the pointer, so two buffers do not end up
  // owning one storage block.
  assigned = b;
  EXPECT_EQ(assigned.bufferStart, nullptr);
  EXPECT_EQ(b.getBufferAsString(), "abc");
  b.freeBuffer();
  b.freeBuffer();
  EXPECT_EQ(b.allocatedSize, 0u);
  EXPECT_EQ(b.writeEnd, nullptr);
}

TEST(DataBaseBuffer, FiguresAndDump) {
  cDataBaseBuffer b;
  std::string data;
  // Seventeen bytes push the dump onto a second line after sixteen, and 0xab shows that a byte
  // with the top bit set prints as two digits without sign extension.
  for (int i = 0; i < 17; ++i) data.push_back(static_cast<char>(i == 16 ? 0xab : i));
  b.setBufferString(data);
  b.skip(2);
  std::ostringstream os;
  b.ppof(os);
  EXPECT_EQ(os.str(),
            "allocated size == 128\nsize == 17\nposition == 2\n"
            "0 1 2 3 4 5 6 7 8 9 a b c d e f \nab \n");
  os << 10;
  EXPECT_TRUE(os.str().ends_with("\n10"));  // back in decimal

  std::ostringstream empty;
  cDataBaseBuffer().ppof(empty);
  EXPECT_EQ(empty.str(), "allocated size == 0\nsize == 0\nposition == 0\n\n");
}

}  // namespace
