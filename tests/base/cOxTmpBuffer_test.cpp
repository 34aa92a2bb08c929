/*
 * Checks a reusable scratch area that grows on demand, is never shared between copies and refuses
 * requests it cannot count in 32 bits. Pointers are compared to tell reuse from a new allocation;
 * once the area has grown, an earlier pointer must not be used.
 */
#include "base/cOxTmpBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace ox3 {
namespace {

TEST(TmpBuffer, GrowsOnlyWhenAskedForMore) {
  cOxTmpBuffer buffer;
  EXPECT_EQ(buffer.getData(), nullptr);
  EXPECT_EQ(buffer.getSize(), 0u);

  // A request for zero bytes still gives a usable area, of one byte.
  char* one = buffer.getTmpBuffer(0);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(buffer.getSize(), 1u);

  char* hundred = buffer.getTmpBuffer(100);
  EXPECT_EQ(buffer.getSize(), 100u);
  std::memset(hundred, 'x', 100);  // the whole area is writable
  // A request within the current size returns the same area and leaves the size at 100; it never
  // shrinks.
  EXPECT_EQ(buffer.getTmpBuffer(50), hundred);
  EXPECT_EQ(buffer.getTmpBufferUnsigned(100), reinterpret_cast<unsigned char*>(hundred));
  EXPECT_EQ(buffer.getSize(), 100u);

  char* big = buffer.getTmpBuffer(200);
  EXPECT_EQ(buffer.getSize(), 200u);
  EXPECT_EQ(buffer.getData(), big);
  std::memset(big, 'y', 200);
}

TEST(TmpBuffer, CopyToBufferGrowsAndCopies) {
  cOxTmpBuffer buffer;
  buffer.getTmpBuffer(4);
  const char text[] = "0123456789";
  char* area = buffer.copyToBuffer(text, 10);
  EXPECT_EQ(buffer.getSize(), 10u);
  EXPECT_EQ(std::memcmp(area, text, 10), 0);
  // Within the size the same area is reused.
  EXPECT_EQ(buffer.copyToBuffer("ab", 2), area);
  // Just the two given bytes are written, with no terminator, so "23" remains from the earlier
  // text.
  EXPECT_EQ(std::memcmp(area, "ab23", 4), 0);
}

// Has no copy operations of its own, so the generated ones copy tag and leave the area to the base
// class.
struct derivedRecord : cOxTmpBuffer {
  int tag = 0;
};

TEST(TmpBuffer, CopiesStartEmptyAndNeverShareTheArea) {
  cOxTmpBuffer original;
  char* area = original.getTmpBuffer(100);

  cOxTmpBuffer copy(original);
  EXPECT_EQ(copy.getData(), nullptr);
  EXPECT_EQ(copy.getSize(), 0u);
  // The original still holds its area, so a different address proves that the copy allocated its
  // own.
  char* fresh = copy.getTmpBuffer(10);
  EXPECT_NE(fresh, area);
  EXPECT_EQ(copy.getSize(), 10u);

  // Assignment releases what the target held and copies nothing.
  cOxTmpBuffer assigned;
  assigned.getTmpBuffer(30);
  assigned = original;
  EXPECT_EQ(assigned.getData(), nullptr);
  EXPECT_EQ(assigned.getSize(), 0u);
  EXPECT_EQ(original.getData(), area);
  EXPECT_EQ(original.getSize(), 100u);

  // The rule reaches classes built on the buffer; their own fields copy.
  derivedRecord record;
  record.tag = 7;
  record.getTmpBuffer(64);
  derivedRecord recordCopy(record);
  EXPECT_EQ(recordCopy.tag, 7);
  EXPECT_EQ(recordCopy.getSize(), 0u);
  derivedRecord recordAssigned;
  recordAssigned.getTmpBuffer(8);
  recordAssigned = record;
  EXPECT_EQ(recordAssigned.tag, 7);
  EXPECT_EQ(recordAssigned.getSize(), 0u);
  EXPECT_EQ(record.getSize(), 64u);
}

TEST(TmpBuffer, RequestsOf4GiBAreRefusedNotTruncated) {
  cOxTmpBuffer buffer;
  char* area = buffer.getTmpBuffer(16);
  // Truncated to 32 bits this would be a request of 16 bytes.
  EXPECT_THROW(buffer.getTmpBuffer((std::size_t{1} << 32) + 16), std::length_error);
  EXPECT_THROW(buffer.getTmpBufferUnsigned(std::size_t{1} << 32), std::length_error);
  // The refusal comes before anything changes: the 16 bytes held stay valid at the same address.
  EXPECT_EQ(buffer.getData(), area);
  EXPECT_EQ(buffer.getSize(), 16u);
}

}  // namespace
}  // namespace ox3
