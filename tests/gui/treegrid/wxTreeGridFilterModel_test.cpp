/*
 * Checks the list behind the filter dialog without opening a window. copyFiltersToDialog builds
 * the rows and their groups from the geometry's rules and the client's texts, toggle and setBound
 * edit that copy, and copyFiltersToGeometry writes it back. The geometry stays unchanged between
 * the two copies, which lets a test alter it in the meantime and see what the model alone holds.
 * Row numbers in the expectations follow from the fixed order of the list: number filters, four
 * bounds, discrete filters, All, then the texts.
 */
#include "gui/treegrid/wxTreeGridFilterModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/gui/treegrid/treeGridTestSupport.h"

namespace ox3::test {
namespace {

using namespace treeGridFilterDialog;
using strings = std::vector<std::string>;

// Columns: a text column with a, b, a, c; a real column; a complex column.
class wxTreeGridFilterModelTest : public ::testing::Test {
 public:
  wxTreeGridFilterModelTest()
      : client({"Name", "", "Z"},
               {treeGridVirtual::type_text, treeGridVirtual::type_real, treeGridVirtual::type_complex},
               {{"a", "1", "1 0"}, {"b", "2", "0 1"}, {"a", "3", "1 0"}, {"c", "4", "2 2"}}),
        geometry(settings) {
    geometry.load(client);
  }
  strings labels(const wxFilterModel& model) {
    strings out;
    for (unsigned r = 0; r < model.mNumberOfRows; ++r) out.push_back(model.label(r));
    return out;
  }

  // Members are built in the order of declaration, so settings has to stand before geometry, whose
  // constructor takes it.
  cOxSystemSettings settings;
  treeGridTableClient client;
  treeGridTestGeometry geometry;
  std::vector<wxTreeGridExpander> groups;
};

TEST_F(wxTreeGridFilterModelTest, OneColumnListsEachTextOnceAtItsFirstRow) {
  wxFilterModel model(geometry, client, 0);
  model.copyFiltersToDialog(groups);
  EXPECT_EQ(labels(model), (strings{"Number filters", "Minimum real part", "Maximum real part", "Minimum imaginary part",
                                    "Maximum imaginary part", "Discrete filters", "All", "a", "b", "c"}));
  ASSERT_EQ(model.mRules[0].size(), 3u);
  // The entry for "c" refers to row 3, the first row that holds it. "a" occurs in rows 0 and 2 but
  // is listed once.
  EXPECT_EQ(model.mRules[0][2].mRowIndex, 3u);
  EXPECT_EQ(model.headerLabel(), "Filters for Name");
  ASSERT_EQ(groups.size(), 2u);
  // The number filters take rows 0 to 4, and the discrete ones rows 5 to 9.
  EXPECT_EQ(groups[0].nbRows, 5u);
  EXPECT_EQ(groups[1].totalPermutedRow, 5u);
  EXPECT_EQ(groups[1].nbRows, 5u);
  EXPECT_EQ(groups[0].nextIdentical, 1u);
  // A text column has no number filters.
  for (unsigned r = 0; r < 5; ++r) EXPECT_FALSE(model.enabled(r)) << r;
  EXPECT_TRUE(model.editable(8));
  EXPECT_FALSE(model.editable(1));
}

TEST_F(wxTreeGridFilterModelTest, HiddenTextsComeBackClearedAndOkWritesTheSameSet) {
  geometry.defineFilterRules(0, {"b"}, {});
  wxFilterModel model(geometry, client, 0);
  model.copyFiltersToDialog(groups);
  EXPECT_TRUE(model.marked(7));
  EXPECT_FALSE(model.marked(8));
  EXPECT_TRUE(model.marked(9));
  EXPECT_FALSE(model.marked(6)) << "the column's All box";
  // The geometry's set is emptied first, so the "b" found after the copy can only come from the
  // model.
  geometry.filterRules[0].hiddenTexts.clear();
  model.copyFiltersToGeometry();
  EXPECT_EQ(geometry.filterRules[0].hiddenTexts, (std::set<std::string>{"b"}));
  EXPECT_TRUE(geometry.filterRules[0].bounds.empty());
  EXPECT_TRUE(geometry.filterRules[0].keepInside);

  // The cleared All box first marks every text; clearing it then clears
  // every text.
  model.toggle(6, [](unsigned row) { return row == 6; });
  for (unsigned r = 6; r < 10; ++r) EXPECT_TRUE(model.marked(r)) << r;
  model.toggle(6, [](unsigned row) { return row == 6; });
  for (unsigned r = 6; r < 10; ++r) EXPECT_FALSE(model.marked(r)) << r;
  model.copyFiltersToGeometry();
  EXPECT_EQ(geometry.filterRules[0].hiddenTexts, (std::set<std::string>{"a", "b", "c"}));
  // Toggling a text applies the inverse of its box to the selected rows.
  model.toggle(7, [](unsigned row) { return row == 7 || row == 9; });
  // Row 7 was cleared, so it and the selected row 9 become marked. Row 8 is not selected and keeps
  // its state.
  EXPECT_TRUE(model.marked(7));
  EXPECT_FALSE(model.marked(8));
  EXPECT_TRUE(model.marked(9));
}

TEST_F(wxTreeGridFilterModelTest, BoundsAreEditedAsNumbersAndOnlyWhereTheTypeHasThem) {
  wxFilterModel real(geometry, client, 1);
  real.copyFiltersToDialog(groups);
  // The column's label is blank, so the header falls back to its index.
  EXPECT_EQ(real.headerLabel(), "Filters for Column 1");
  EXPECT_TRUE(real.editable(1));
  EXPECT_TRUE(real.editable(2));
  // A real column has bounds for the real part in rows 1 and 2. The imaginary ones in rows 3 and 4
  // are off.
  EXPECT_FALSE(real.editable(3));
  EXPECT_FALSE(real.enabled(4));
  real.setBound(1, "1e-3");
  EXPECT_DOUBLE_EQ(real.bound(1), 0.001);
  EXPECT_EQ(real.value(1), "0.001");
  real.setBound(1, "volts");
  EXPECT_DOUBLE_EQ(real.bound(1), 0.001) << "not a number: the old bound stays";
  real.setBound(2, "123456789.12345679");
  // The displayed text is rounded to six significant digits, so it cannot stand in for the number
  // that was entered.
  EXPECT_EQ(real.value(2), "1.23457e+08");
  real.setBound(2, "");
  EXPECT_TRUE(std::isnan(real.bound(2)));
  real.copyFiltersToGeometry(1);
  // Four bounds are written even for a real column, with NaN for the ones that are not set.
  ASSERT_EQ(geometry.filterRules[1].bounds.size(), 4u);
  EXPECT_DOUBLE_EQ(geometry.filterRules[1].bounds[0], 0.001);
  EXPECT_TRUE(std::isnan(geometry.filterRules[1].bounds[2]));

  // Row 2 was emptied above, so this clears the last bound that was set.
  real.setBound(1, "");
  real.copyFiltersToGeometry(1);
  EXPECT_TRUE(geometry.filterRules[1].bounds.empty()) << "all unset: no numeric rule";

  wxFilterModel complex(geometry, client, 2);
  complex.copyFiltersToDialog(groups);
  for (unsigned r = 1; r <= 4; ++r) EXPECT_TRUE(complex.editable(r)) << r;
}

TEST_F(wxTreeGridFilterModelTest, AllColumnsGiveOneBlockPerAcceptingColumn) {
  client.rows.clear();
  geometry.load(client);
  wxFilterModel model(geometry, client, -1);
  model.copyFiltersToDialog(groups);
  EXPECT_EQ(model.headerLabel(), "All Filters");
  // Each column takes 7 rows: its name, the two headings and four bounds. Blocks therefore start
  // at rows 1, 8 and 15.
  EXPECT_EQ(model.mNumberOfRows, 1u + 3 * 7) << "no rows: no texts and no All rows";
  EXPECT_EQ(labels(model)[1], "Name");
  EXPECT_EQ(labels(model)[8], "Column 1");
  // Three groups per column: the column itself and, one level deeper, its number and discrete
  // filters. The column groups are 0, 3 and 6, linked to each other.
  ASSERT_EQ(groups.size(), 9u);
  EXPECT_EQ(groups[0].nextIdentical, 3u);
  EXPECT_EQ(groups[3].previousIdentical, 0u);
  EXPECT_EQ(groups[4].level, 1u);
  EXPECT_EQ(groups[4].nextIdentical, 5u);

  client.rows = {{"a", "1", "1 0"}, {"b", "2", "0 1"}};
  geometry.load(client);
  model.copyFiltersToDialog(groups);
  // Each column now has two distinct texts and an All row, so its block grows from 7 to 10 rows,
  // giving 31 in total.
  EXPECT_EQ(model.mNumberOfRows, 1u + 3 * (7 + 3));
  // All columns off, then the list is written back for every column.
  model.toggle(0, [](unsigned row) { return row == 0; });
  model.copyFiltersToGeometry();
  for (unsigned c = 0; c < 3; ++c) EXPECT_EQ(geometry.filterRules[c].hiddenTexts.size(), 2u) << c;
}

}  // namespace
}  // namespace ox3::test
