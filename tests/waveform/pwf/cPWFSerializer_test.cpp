/*
 * Pins the tagged byte encoding in both directions, along with the growable buffer beneath it.
 * Writing picks the tag by the size of the value, and reading checks the tag before it takes any
 * payload. Errors throw and leave a text in mErrorMessage. The last tests cover the buffer's
 * growth and copying, and scratch memory that keeps its largest size.
 */
#include "waveform/pwf/cPWFSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/waveform/pwf/pwfRecordTestSupport.h"
#include "tests/waveform/pwf/pwfTestSupport.h"
#include "waveform/pwf/cPWFStringTable.h"
#include "waveform/pwf/cPWFTmpVectors.h"

namespace pwf_1 {
namespace {

using ox3::test::bytesOf;
using ox3::test::hexBytes;

// Starts with a new serializer per call, so the text returned holds the bytes of this one value.
template <class T>
std::string written(const T& value) {
  cPWFSerializer s;
  s.serializeBasic(value);
  return hexBytes(bytesOf(s));
}

TEST(PwfSerializer, ValuesInTheirBytes) {
  // The tag gives the integer width: 05 for one byte, 06 for two, 07 for three, 08 for four and 0c
  // for eight. Values from 2^32 on go straight to eight bytes, lowest byte first.
  EXPECT_EQ(written(uint64_t{255}), "05 ff");
  EXPECT_EQ(written(uint64_t{256}), "06 00 01");
  EXPECT_EQ(written(uint64_t{65536}), "07 00 00 01");
  EXPECT_EQ(written(uint64_t{16777216}), "08 00 00 00 01");
  EXPECT_EQ(written(uint64_t{4294967296}), "0c 00 00 00 00 01 00 00 00");
  EXPECT_EQ(written(true), "04");
  EXPECT_EQ(written(false), "03");
  EXPECT_EQ(written(std::string("abc")), "02 05 03 61 62 63");
  EXPECT_EQ(written(std::string()), "02 05 00");
  // One tag covers the whole vector, chosen by its largest element. 300 is 0x012c and needs two
  // bytes, so 1 is also stored in two, as 01 00; the count keeps a tag of its own.
  EXPECT_EQ(written(std::vector<uint64_t>{1, 300}), "06 05 02 01 00 2c 01");
  EXPECT_EQ(written(std::vector<uint64_t>{}), "05 05 00");
  EXPECT_EQ(written(1.0), "0e 00 00 00 00 00 00 f0 3f");
}

TEST(PwfSerializer, ObjectVectorsFromAStartIndex) {
  const std::vector<cPWFStringTableEntry> entries{cPWFStringTableEntry("a"),
                                                  cPWFStringTableEntry("b")};
  cPWFSerializer s;
  s.serializeVector(entries, 0);
  EXPECT_EQ(hexBytes(bytesOf(s)).substr(0, 11), "01 05 02 65");
  s.clear();
  // A start index equal to the size is valid and writes a count of 0; one beyond it throws. That
  // lets a table with nothing new to write pass its size as the start.
  s.serializeVector(entries, 2);
  EXPECT_EQ(hexBytes(bytesOf(s)), "01 05 00");
  s.clear();
  EXPECT_THROW(s.serializeVector(entries, 3), std::exception);
  EXPECT_EQ(s.mErrorMessage, "serialization bad vector start index");
  EXPECT_THROW(s.serializeDataType(255), std::exception);
  EXPECT_EQ(s.mErrorMessage, "type identifier > 255 are not yet supported");
  EXPECT_NO_THROW(s.serializeDataType(254));
}

TEST(PwfSerializer, ReadingRefusesMismatchesAndShortInput) {
  auto reader = [](const std::string& bytes) {
    cPWFSerializer s;
    s.put(bytes.data(), bytes.size());
    return s;
  };
  {
    cPWFSerializer s = reader("\x05\x01");
    bool b = false;
    // A boolean is its tag alone, 03 or 04, and any other tag is a mismatch.
    EXPECT_THROW(s.deserializeBasic(b), std::exception);
    EXPECT_EQ(s.mErrorMessage, "boolean deserialization type mismatch");
  }
  {
    cPWFSerializer s;
    s.put("\x02", 1);
    // A text already present is not replaced, so the first error in a chain of failures is the one
    // reported.
    s.mErrorMessage = "kept";
    uint64_t v = 0;
    EXPECT_THROW(s.deserializeBasic(v), std::exception);
    EXPECT_EQ(s.mErrorMessage, "kept");
  }
  {
    cPWFSerializer s;
    // Tag 0f is accepted when reading and takes one byte, although none of the integers written
    // above uses it.
    s.put("\x0f\x07", 2);
    uint64_t v = 0;
    s.deserializeBasic(v);
    EXPECT_EQ(v, 7u);
    EXPECT_THROW(s.deserializeBasic(v), std::exception);  // exhausted: tag 0
  }
  {
    cPWFSerializer s;
    // The tag announces four bytes and only one follows. The result is 0, neither the partial
    // value 1 nor the old 9, and the call does not throw.
    s.put("\x08\x01", 2);
    uint64_t v = 9;
    s.deserializeBasic(v);
    EXPECT_EQ(v, 0u);
  }
}

// Stated sizes must be compared with the bytes left before memory is reserved. The last case has a
// believable count of 3 but only one element, so it fails while reading the second.
TEST(PwfSerializer, HostileLengthsAndCountsFailBeforeAllocating) {
  struct cCase {
    ox3::test::cPwfBytes bytes;
    int kind;  // 0 string, 1 integer vector, 2 object vector
  };
  std::vector<cCase> cases;
  cases.push_back({ox3::test::cPwfBytes().tag(2).integer(uint64_t{1} << 60).raw("abc"), 0});
  cases.push_back({ox3::test::cPwfBytes().tag(12).integer(uint64_t{1} << 59).raw("abcdefgh"), 1});
  cases.push_back({ox3::test::cPwfBytes().tag(1).integer(uint64_t{1} << 60), 2});
  cases.push_back({ox3::test::cPwfBytes().tag(1).integer(3).tag(101).integer(1).text("x"), 2});
  for (const cCase& c : cases) {
    cPWFSerializer s;
    s.put(c.bytes.data.data(), c.bytes.size());
    std::string text;
    std::vector<uint64_t> numbers;
    std::vector<cPWFStringTableEntry> entries;
    if (c.kind == 0) {
      EXPECT_THROW(s.deserializeBasic(text), std::exception);
    } else if (c.kind == 1) {
      EXPECT_THROW(s.deserializeBasic(numbers), std::exception);
    } else {
      EXPECT_THROW(s.deserializeVector(entries), std::exception);
    }
    // Shows that the vector never reserved room for the count of 2^60.
    EXPECT_LE(entries.capacity(), 3u);
    EXPECT_FALSE(s.mErrorMessage.empty());
  }
}

TEST(PwfBuffer, GrowthShiftAndCopies) {
  cPWFBuffer b;
  b.put("x", 1);
  EXPECT_EQ(b.getAllocatedSize(), 128u);
  const std::string more(127, 'y');
  // 1 + 127 bytes fill the 128 exactly, and the buffer already doubles to 256; it does not wait
  // until the space is exceeded.
  b.put(more.data(), more.size());
  EXPECT_EQ(b.getAllocatedSize(), 256u);
  // 250 + 6 = 256 equals the allocation, and a write has to end before it, so the byte stays zero.
  b.putAtPosition(250, "abcdef", 6);  // ends on the allocation: nothing
  EXPECT_EQ(b.data()[250], '\0');
  b.putAtPosition(0, "z", 1);
  EXPECT_EQ(b.data()[0], 'z');
  // Neither copying nor assigning carries the contents over; both leave the new buffer empty.
  cPWFBuffer copy(b);
  EXPECT_EQ(copy.getBufferSize(), 0u);
  cPWFBuffer target;
  target = b;
  EXPECT_EQ(target.getBufferSize(), 0u);
  char out[2];
  EXPECT_TRUE(b.get(out, 2));
  // Drops one byte at the front and moves the read position along, from 2 to 1, so the next read
  // continues at the same data. The size goes from 128 to 127.
  b.shiftBuffer(1);
  EXPECT_EQ(b.getBufferPosition(), 1u);
  EXPECT_EQ(b.getBufferSize(), 127u);
  b.insertEmptySpace(1, 3);
  EXPECT_EQ(b.getBufferSize(), 130u);
  EXPECT_EQ(b.data()[1], '\0');
  // A negative amount removes bytes at the position and so undoes the zero-filled gap made before
  // it.
  b.insertEmptySpace(1, -3);
  EXPECT_EQ(b.getBufferSize(), 127u);
  EXPECT_EQ(b.data()[1], 'y');
  EXPECT_FALSE(b.get(out, 200));
}

TEST(PwfScratch, ExpressionRoomOnlyGrows) {
  cPWFTmpVectors scratch;
  pwf_expression_type* five = scratch.resizeTmpExpressionVector(5);
  // A smaller request returns the same memory and keeps the capacity of 5.
  EXPECT_EQ(scratch.resizeTmpExpressionVector(3), five);
  EXPECT_EQ(scratch.capacity(), 5u);
  cPWFOptions options;
  EXPECT_FALSE(options.mFlagKeepBufferSize);
  EXPECT_EQ(options.mBufferSize, 1024u);
}

}  // namespace
}  // namespace pwf_1
