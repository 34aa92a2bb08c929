/*
 * Checks how codes made of the characters from "!" to "~" are turned into indices and positions,
 * and how a table keeps a variable index under such a code. Short codes lie in a table that grows
 * in steps, while a long code is kept without growing the table up to its position. Insert, lookup
 * and clear work the same way for both.
 */
#include "waveform/gridexport/cCurveParserVcdCodeArray.h"

#include <gtest/gtest.h>

namespace {

using ox3::cCurveParserVcdCodeArray;

TEST(cCurveParserVcdCodeArray, CodesOfIndices) {
  const struct {
    unsigned index;
    const char* code;
  } cases[] = {{0, "!"}, {93, "~"}, {94, "!!"}, {8835, "}~"}, {8836, "~!"}, {8929, "~~"}, {8930, "!!!"}};
  for (const auto& c : cases) EXPECT_EQ(cCurveParserVcdCodeArray::indexToCode(c.index), c.code) << c.index;
  // A position is not the index plus 1: characters count from 1 to 94 in base 95, so "!!" is 1*95
  // + 1 = 96, although its index is 94.
  EXPECT_EQ(cCurveParserVcdCodeArray::codeToVectorIndex("!"), 1u);
  EXPECT_EQ(cCurveParserVcdCodeArray::codeToVectorIndex("~"), 94u);
  EXPECT_EQ(cCurveParserVcdCodeArray::codeToVectorIndex("!!"), 96u);
}

TEST(cCurveParserVcdCodeArray, TableOfCodes) {
  cCurveParserVcdCodeArray table;
  table.resize(0);
  EXPECT_EQ(table.tableSize(), 1024u);
  table.resize(1023);
  EXPECT_EQ(table.tableSize(), 1024u);
  table.resize(1024);
  EXPECT_EQ(table.tableSize(), 2048u);
  // The outcome depends on the current size: 1023 leaves a table of 1024 entries alone but takes a
  // new one to 2048.
  cCurveParserVcdCodeArray fresh;
  fresh.resize(1023);
  EXPECT_EQ(fresh.tableSize(), 2048u);
  unsigned existing = 0, index = 0;
  EXPECT_TRUE(table.insertCode("#", 4, existing));
  EXPECT_EQ(existing, cCurveParserVcdCodeArray::noVariable);
  // A second insert of a code is refused, keeps the stored 4 and hands it back through existing.
  EXPECT_FALSE(table.insertCode("#", 9, existing));
  EXPECT_EQ(existing, 4u);
  ASSERT_TRUE(table.getVariableIndex("#", index));
  EXPECT_EQ(index, 4u);
  EXPECT_FALSE(table.getVariableIndex("$", index));
  EXPECT_FALSE(table.getVariableIndex(5000u, index));
  table.clear();
  EXPECT_FALSE(table.getVariableIndex("#", index));
}

// A long code from a file costs one entry, not a table up to its position.
TEST(cCurveParserVcdCodeArray, LongCodesStayCheap) {
  cCurveParserVcdCodeArray table;
  unsigned existing = 0, index = 0;
  const std::string code = "~~~~~";
  ASSERT_GE(cCurveParserVcdCodeArray::codeToVectorIndex(code), cCurveParserVcdCodeArray::firstMappedPosition);
  EXPECT_TRUE(table.insertCode(code, 7, existing));
  EXPECT_LT(table.tableSize(), size_t(cCurveParserVcdCodeArray::firstMappedPosition));
  ASSERT_TRUE(table.getVariableIndex(code, index));
  EXPECT_EQ(index, 7u);
  EXPECT_FALSE(table.insertCode(code, 8, existing));
  EXPECT_EQ(existing, 7u);
  EXPECT_FALSE(table.getVariableIndex("~~~~}", index));
  EXPECT_TRUE(table.insertCode("a", 1, existing));
  table.clear();
  EXPECT_FALSE(table.getVariableIndex(code, index));
}

}  // namespace
