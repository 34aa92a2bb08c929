// Coverage of interleaved records: a block counts as copied only once its
// fields cover its whole stride, each field counted once, blocks of other
// sections and other mappings kept apart.
#include "waveform/access/cMappedRecordCoverage.h"

#include <gtest/gtest.h>

namespace mappedRecordCoverageTest {

using ox3::cMappedRecordCoverage;

TEST(cMappedRecordCoverageTest, ABlockIsCopiedWholeOnceItsFieldsCoverTheStride) {
  cMappedRecordCoverage coverage;
  const int mapping = 0;
  uint64_t from = 0, to = 0;
  // Three doubles a record, 100 records from byte 64.
  EXPECT_FALSE(coverage.noteCopied(&mapping, 72, 24, 100, 8, from, to));
  EXPECT_FALSE(coverage.noteCopied(&mapping, 72, 24, 100, 8, from, to)) << "a field counts once";
  EXPECT_FALSE(coverage.noteCopied(&mapping, 64, 24, 100, 8, from, to));
  // A field of another section (same stride, 100 records further) is
  // another block.
  EXPECT_FALSE(coverage.noteCopied(&mapping, 64 + 2400 + 16, 24, 100, 8, from, to));
  ASSERT_TRUE(coverage.noteCopied(&mapping, 80, 24, 100, 8, from, to));
  EXPECT_EQ(from, 64u);
  EXPECT_EQ(to, 64u + 2400u);
  // Loaded again after its pages went, it goes again.
  EXPECT_TRUE(coverage.noteCopied(&mapping, 72, 24, 100, 8, from, to));
}

TEST(cMappedRecordCoverageTest, MixedWidthsAndANewMapping) {
  cMappedRecordCoverage coverage;
  const int first = 0, second = 0;
  uint64_t from = 0, to = 0;
  // A double sweep and two singles: 16 bytes a record.
  EXPECT_FALSE(coverage.noteCopied(&first, 0, 16, 10, 8, from, to));
  EXPECT_FALSE(coverage.noteCopied(&first, 8, 16, 10, 4, from, to));
  // The mapping changed (a reload): what was noted is forgotten.
  EXPECT_FALSE(coverage.noteCopied(&second, 12, 16, 10, 4, from, to));
  EXPECT_FALSE(coverage.noteCopied(&second, 0, 16, 10, 8, from, to));
  EXPECT_TRUE(coverage.noteCopied(&second, 8, 16, 10, 4, from, to));
  EXPECT_EQ(to - from, 160u);
  // Nothing to note for empty or impossible fields.
  EXPECT_FALSE(coverage.noteCopied(&second, 0, 4, 10, 8, from, to));
  EXPECT_FALSE(coverage.noteCopied(&second, 0, 16, 0, 8, from, to));
}

}  // namespace mappedRecordCoverageTest
