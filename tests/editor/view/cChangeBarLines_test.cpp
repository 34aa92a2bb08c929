#include "editor/view/cChangeBarLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace oxScintilla {
namespace {

constexpr std::uint8_t U = cChangeBarLines::unsaved;
constexpr std::uint8_t S = cChangeBarLines::saved;

std::vector<std::uint8_t> changeBarLinesOf(const cChangeBarLines& lines, int count) {
  std::vector<std::uint8_t> marks;
  for (int line = 0; line < count; ++line) marks.push_back(lines.marks(line));
  return marks;
}

TEST(cChangeBarLinesTest, LinesMoveWithInsertionsAndJoinTheirMarksOnRemoval) {
  cChangeBarLines lines;
  EXPECT_EQ(lines.marks(0), 0);
  EXPECT_EQ(lines.marks(-1), 0);
  lines.add(1, U);
  lines.add(3, S);
  lines.addRange(5, 6, U);
  lines.add(-2, U);
  ASSERT_EQ(changeBarLinesOf(lines, 8), (std::vector<std::uint8_t>{0, U, 0, S, 0, U, U, 0}));

  // Two clean lines before line 3: it and the lines after move down.
  lines.insertLines(3, 2);
  EXPECT_EQ(changeBarLinesOf(lines, 10), (std::vector<std::uint8_t>{0, U, 0, 0, 0, S, 0, U, U, 0}));
  // Lines 2 to 5 join line 1, which keeps both kinds of mark.
  lines.removeLines(1, 4);
  EXPECT_EQ(changeBarLinesOf(lines, 6), (std::vector<std::uint8_t>{0, U | S, 0, U, U, 0}));
  // Past the last marked line nothing is held, and nothing moves.
  lines.insertLines(40, 3);
  lines.removeLines(4, 10);
  EXPECT_EQ(changeBarLinesOf(lines, 6), (std::vector<std::uint8_t>{0, U | S, 0, U, U, 0}));
  lines.insertLines(0, 1);
  EXPECT_EQ(changeBarLinesOf(lines, 6), (std::vector<std::uint8_t>{0, 0, U | S, 0, U, U}));
}

TEST(cChangeBarLinesTest, SavingTurnsEveryUnsavedMarkIntoASavedOne) {
  cChangeBarLines lines;
  lines.add(0, U);
  lines.add(1, S);
  lines.add(2, U);
  lines.add(2, S);
  lines.markAllSaved();
  EXPECT_EQ(changeBarLinesOf(lines, 4), (std::vector<std::uint8_t>{S, S, S, 0}));
  lines.add(3, U);
  lines.remove(0, S);
  lines.remove(99, S);
  lines.removeAll(S);
  EXPECT_EQ(changeBarLinesOf(lines, 4), (std::vector<std::uint8_t>{0, 0, 0, U}));
  lines.clear();
  EXPECT_EQ(lines.marks(3), 0);
}

}  // namespace
}  // namespace oxScintilla
