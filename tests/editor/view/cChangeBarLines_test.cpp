/*
 * Tests the per-line references behind the change marks. For a touched line cChangeBarLines holds
 * what it was when saved and when opened, and a mark results from comparing the present text with
 * both. Inserting and removing lines shifts these references, and removed ones can be put back.
 */
#include "editor/view/cChangeBarLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace oxScintilla {
namespace {

using M = cChangeBarLines::eMark;

TEST(cChangeBarLinesTest, AMarkComparesTheTextNowWithTheSavedAndTheOpenedText) {
  const lineText opened = cChangeBarLines::textOf("R1 a b 1k");
  const lineText edited = cChangeBarLines::textOf("R1 a b 2k");
  const lineText again = cChangeBarLines::textOf("R1 a b 3k");
  // The two special values must not collide with a real text, not even the empty one.
  EXPECT_NE(cChangeBarLines::textOf(""), lineAsItIs);
  EXPECT_NE(cChangeBarLines::textOf(""), lineAbsent);
  cChangeBarLines lines;
  EXPECT_EQ(lines.mark(4, edited), M::none) << "a line never touched";
  lines.fix(4, opened);
  // A second fix keeps what the line held first.
  lines.fix(4, edited);
  EXPECT_EQ(lines.mark(4, edited), M::unsaved);
  EXPECT_EQ(lines.mark(4, opened), M::none);
  lines.markAllSaved();
  EXPECT_EQ(lines.mark(4, edited), M::saved);
  // After markAllSaved the saved text is open to be fixed anew, while the opened text is kept.
  // From here "2k" is the saved text and "1k" still the opened one.
  lines.fix(4, edited);
  EXPECT_EQ(lines.mark(4, again), M::unsaved);
  EXPECT_EQ(lines.mark(4, edited), M::saved) << "back to its saved text";
  EXPECT_EQ(lines.mark(4, opened), M::unsaved) << "back to the opened text, which is not the saved one";
  EXPECT_EQ(lines.mark(3, again), M::none);
}

TEST(cChangeBarLinesTest, LinesMoveWithInsertionsAndComeBackWithTheirReferences) {
  const lineText a = cChangeBarLines::textOf("a");
  cChangeBarLines lines;
  lines.fix(2, a);
  lines.insertAbsent(1, 2);
  EXPECT_EQ(lines.mark(1, a), M::unsaved) << "a new line differs from every saved one";
  EXPECT_EQ(lines.at(4).saved, a) << "line 2 moved down by two";
  const std::vector<cLineReference> removed = lines.remove(1, 4);
  ASSERT_EQ(removed.size(), 4u);
  EXPECT_EQ(removed[3].saved, a);
  EXPECT_EQ(lines.at(1), cLineReference());
  lines.insert(1, removed);
  EXPECT_EQ(lines.at(4).saved, a);
  EXPECT_EQ(lines.at(1).saved, lineAbsent);
  // Removing lines past the last one held takes lines as they are.
  EXPECT_EQ(lines.remove(40, 2), std::vector<cLineReference>(2));
}

}  // namespace
}  // namespace oxScintilla
