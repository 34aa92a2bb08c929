/*
 * Feeds line states to cChangeBarEntryBuilder in line order and compares the flat list of numbers
 * it builds.
 */
#include "editor/view/cChangeBarHistory.h"

#include <gtest/gtest.h>

namespace oxScintilla {
namespace {

using L = eChangeBarLine;

TEST(cChangeBarEntryBuilderTest, RunsOfLinesBecomeRangesOfTheirKind) {
  struct cCase {
    std::vector<L> lines;  // from line 10 on
    std::vector<int> entries;
  };
  // Clean gives 1 and a line, or 3 with first and last line; saved gives 2 or 4 likewise. An
  // unsaved line extends the run before it but starts none: clean 13 and unsaved 14 give 3, 13,
  // 14.
  const cCase cases[] = {
      {{L::clean, L::saved, L::saved, L::clean, L::unsaved}, {1, 10, 4, 11, 12, 3, 13, 14}},
      {{L::clean, L::clean, L::clean}, {3, 10, 12}},
      {{L::unsaved, L::clean, L::clean}, {3, 11, 12}},
      {{L::saved, L::unsaved, L::unsaved}, {4, 10, 12}},
      {{L::clean, L::unsaved, L::saved}, {3, 10, 11, 2, 12}},
      {{L::saved, L::clean}, {2, 10, 1, 11}},
      {{L::unsaved, L::unsaved}, {}},
  };
  for (const cCase& c : cases) {
    cChangeBarEntryBuilder builder;
    for (size_t i = 0; i < c.lines.size(); ++i) builder.feed(10 + static_cast<int>(i), c.lines[i]);
    EXPECT_EQ(builder.entries(), c.entries);
  }
}

}  // namespace
}  // namespace oxScintilla
