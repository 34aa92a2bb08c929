/*
 * Checks the search behind the find dialog without any window, on a geometry and a table client
 * held by the fixture. A search keeps a position in display order and a column, while the text and
 * the flags are read from the settings passed to each step. Steps return data row numbers, which
 * differ from the positions as soon as the rows are permuted.
 */
#include "gui/treegrid/wxTreeGridFindSearch.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridTestSupport.h"

namespace ox3::test {
namespace {

class wxTreeGridFindSearchTest : public ::testing::Test {
 public:
  wxTreeGridFindSearchTest()
      : client({"Name", ""}, {treeGridVirtual::type_text, treeGridVirtual::type_text},
               {{"xaby", "0"}, {"abc", "1"}, {"xab", "2"}, {"AB", "3"}, {"none", "4"}}),
        geometry(settings) {
    geometry.load(client);
  }
  // The data rows found by n steps.
  std::vector<unsigned> steps(wxTreeGridFindSearch& search, int n, bool forward = true) {
    std::vector<unsigned> rows;
    for (int i = 0; i < n; ++i) {
      // 99 is no row of the table, so a step that reports success without setting the row shows up
      // in the result. Failed steps add nothing, which makes an empty list mean "not found".
      unsigned row = 99;
      if ((forward ? search.onNext(find, row) : search.onPrevious(find, row))) rows.push_back(row);
    }
    return rows;
  }

  cOxSystemSettings settings;
  treeGridTableClient client;
  treeGridTestGeometry geometry;
  cGenericFindReplaceDialogConfiguration find;
};

// The flags look at the neighbours of the match: "ab" in "abc" passes as a word start, since
// nothing precedes it, but fails as a whole word because of the "c".
TEST_F(wxTreeGridFindSearchTest, MatchTestFollowsTheFlags) {
  struct {
    std::string cell, text;
    bool caseSensitive, wholeWords, wordStart, matches;
  } cases[] = {
      {"xaby", "ab", false, false, false, true},   {"abc", "ab", false, false, true, true},
      {"xab", "ab", false, false, true, false},    {"ab", "ab", false, true, false, true},
      {"abc", "ab", false, true, false, false},    {"AB", "ab", false, true, false, true},
      {"xabcx", "abc", false, false, false, true}, {"xabcx", "ABC", true, false, false, false},
      {"AB", "ab", true, false, false, false},     {"ab", "ab", true, true, true, true},
  };
  for (const auto& c : cases) {
    find.flagCaseSensitive = c.caseSensitive;
    find.flagWholeWords = c.wholeWords;
    find.flagWordStart = c.wordStart;
    std::string cell = c.cell;
    // The searched text is handed over in lower case unless case matters. The cell goes in as a
    // copy, which leaves the table entry intact for the failure message.
    const std::string text = c.caseSensitive ? c.text : ox3::oxString::to_lower_copy(c.text);
    EXPECT_EQ(wxTreeGridFindSearch::stringMatches(cell, text, find), c.matches) << c.cell << " / " << c.text;
  }
}

TEST_F(wxTreeGridFindSearchTest, StepsWrapAroundBothWaysInTheSortedOrder) {
  wxTreeGridFindSearch search(geometry, client, 0);
  search.defineEffectiveColumn(0);
  find.currentSearchString = "ab";
  // The first step may return the start row itself. Row 4, "none", is passed over before the fifth
  // step wraps to row 0.
  EXPECT_EQ(steps(search, 5), (std::vector<unsigned>{0, 1, 2, 3, 0}));
  EXPECT_EQ(steps(search, 2, false), (std::vector<unsigned>{3, 2}));

  find.flagWordStart = true;
  wxTreeGridFindSearch single(geometry, client, 0);
  // Only "abc" and "AB" begin with the text, so the steps alternate between rows 1 and 3.
  EXPECT_EQ(steps(single, 3), (std::vector<unsigned>{1, 3, 1}));
  EXPECT_EQ(steps(single, 1, false), (std::vector<unsigned>{3})) << "back from the first match wraps to the last";

  // The search follows the row order, whatever the data row numbers.
  geometry.rowPermutation = {4, 3, 2, 1, 0};
  wxTreeGridFindSearch sorted(geometry, client, 0);
  EXPECT_EQ(steps(sorted, 2), (std::vector<unsigned>{3, 1}));
  // The position counts displayed rows: data row 1 stands at place 3 of the order 4, 3, 2, 1, 0.
  EXPECT_EQ(sorted.position, 3u);
  sorted.findFromTop();
  EXPECT_EQ(steps(sorted, 1), (std::vector<unsigned>{3}));
}

TEST_F(wxTreeGridFindSearchTest, NothingIsFoundForAnEmptyTextOrAMissingMatch) {
  wxTreeGridFindSearch search(geometry, client, 2);
  search.defineEffectiveColumn(7);
  EXPECT_EQ(search.effectiveColumn, 0u) << "a column beyond the shown ones chooses the first";
  EXPECT_TRUE(steps(search, 1).empty());
  find.currentSearchString = "zz";
  EXPECT_TRUE(steps(search, 1).empty());
  // Failed searches leave the position where it was, here at the start value 2.
  EXPECT_EQ(search.position, 2u);
  search.defineEffectiveColumn(1);
  EXPECT_EQ(search.totalColumn, 1u);
  find.currentSearchString = "4";
  // "4" is found in column 1 only, two rows below the unchanged position.
  EXPECT_EQ(steps(search, 1), (std::vector<unsigned>{4}));
}

TEST_F(wxTreeGridFindSearchTest, ComputeMatchesCollectsDistinctTexts) {
  wxTreeGridFindSearch search(geometry, client, 0);
  std::set<std::string> matches;
  search.computeMatches("ab", find, matches);
  // The texts keep their own spelling, so "AB" is collected as it stands although it matched "ab".
  EXPECT_EQ(matches, (std::set<std::string>{"xaby", "abc", "xab", "AB"}));
}

}  // namespace
}  // namespace ox3::test
