#include "gui/framework/cOxBoxSizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/gui/cOxSizerChildTestSupport.h"

namespace {

using ox3::test::cOxSizerChild;
using namespace oxSystemSettings;

struct Box {
  int x, y, w, h;
  bool operator==(const Box&) const = default;
};
Box boxOf(const cOxSizerChild& c) { return {c.x, c.y, c.width, c.height}; }
// Lets a failed comparison print the rectangle instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x << "," << b.y << "," << b.w << "," << b.h << ")";
}

TEST(cOxBoxSizerLayout, GrowthPaddingAndRemainders) {
  cOxSizerChild a(50, 10), b(30, 10);
  cOxBoxSizer sizer(1, 2);
  sizer.addManagedWidget(&a);
  sizer.addManagedWidget(&b);
  ASSERT_TRUE(sizer.updateLayout(100, 10, 0, 0, false));
  // The minima take 50 + 30 = 80 of 100; the spare 20 is split evenly, which gives 50 + 10 and 30
  // + 10.
  EXPECT_EQ(sizer.getColWidths(), std::vector<int>({60, 40}));
  EXPECT_EQ(boxOf(a), (Box{0, 0, 60, 10}));
  EXPECT_EQ(boxOf(b), (Box{60, 0, 40, 10}));
  EXPECT_TRUE(a.onScreen);
  EXPECT_FALSE(sizer.updateLayout(100, 10, 0, 0, false));  // same size: skipped
  EXPECT_EQ(a.resizes, 1);

  // Padding lies inside the column on both sides: the 60 wide column leaves 60 - 2 * 3 = 54 for
  // the child, starting at 3.
  sizer.maxPaddingHor = 3;
  ASSERT_TRUE(sizer.updateLayout(100, 10, 0, 0, true));
  EXPECT_EQ(sizer.getColWidths(), std::vector<int>({60, 40}));
  EXPECT_EQ(boxOf(a), (Box{3, 0, 54, 10}));
  EXPECT_EQ(boxOf(b), (Box{63, 0, 34, 10}));

  cOxSizerChild c1(10, 5), c2(10, 5), c3(10, 5);
  cOxBoxSizer three(1, 3);
  three.addManagedWidget(&c1);
  three.addManagedWidget(&c2);
  three.addManagedWidget(&c3);
  three.updateLayout(40, 5, 0, 0, false);
  // The spare 10 gives each column 10 / 3 = 3, and the remainder is not handed out.
  EXPECT_EQ(three.getColWidths(), std::vector<int>({13, 13, 13}));
  int w, h;
  three.getSizerSize(w, h);
  EXPECT_EQ(w, 39);  // the last pixel stays empty

  three.setGrowableDefaults(false, false);
  // The first two values shift the cells by 2 and 1. All four count towards the size: 30 + 2 + 3 =
  // 35 wide and 5 + 1 + 4 = 10 high.
  three.setOffset(2, 1, 3, 4);
  three.updateLayout(60, 20, 0, 0, true);
  EXPECT_EQ(three.getColWidths(), std::vector<int>({10, 10, 10}));
  three.getSizerSize(w, h);
  EXPECT_EQ(w, 35);
  EXPECT_EQ(h, 10);
  EXPECT_EQ(boxOf(c2), (Box{12, 1, 10, 5}));
  three.computeMinimumSize(w, h, false);
  EXPECT_EQ(w, 35);
  EXPECT_EQ(h, 10);
}

TEST(cOxBoxSizerLayout, HiddenScrollableAndLimitedColumns) {
  cOxSizerChild top(10, 20), hidden(10, 30), bottom(10, 20);
  hidden.visible = false;
  cOxBoxSizer sizer(3, 1);
  sizer.maxPaddingVer = 10;
  sizer.addManagedWidget(&top);
  sizer.addManagedWidget(&hidden);
  sizer.addManagedWidget(&bottom);
  sizer.updateLayout(10, 44, 0, 0, false);
  EXPECT_EQ(sizer.getRowHeights(), std::vector<int>({22, 0, 22}));  // no padding for the hidden row
  EXPECT_FALSE(hidden.onScreen);
  int w, h;
  // With true the hidden row counts as well: 20 + 30 + 20 = 70.
  sizer.computeMinimumSize(w, h, true);
  EXPECT_EQ(h, 70);
  // Uniform cells give the hidden row the same height as the others, where it had 0 before.
  sizer.flagUniformCells = true;
  sizer.updateLayout(10, 90, 0, 0, true);
  EXPECT_EQ(sizer.getRowHeights(), std::vector<int>({30, 30, 30}));  // every row used, padding 5

  cOxSizerChild scroller(80, 10), plain(30, 10);
  // A child that scrolls horizontally gives way: its minimum of 80 counts as 0, so both columns
  // fit into 60.
  scroller.scrollsHor = true;
  cOxBoxSizer columns(1, 2);
  columns.addManagedWidget(&scroller);
  columns.addManagedWidget(&plain);
  columns.updateLayout(60, 10, 0, 0, false);
  EXPECT_EQ(columns.getColWidths(), std::vector<int>({15, 45}));  // 0 + 30, then 30 spare split
  EXPECT_EQ(scroller.width, 15);

  cOxSizerChild d(60, 5), e(60, 5), f(60, 5);
  cOxBoxSizer limited(1, 3);
  limited.setGrowableDefaults(false, false);
  limited.addManagedWidget(&d);
  limited.addManagedWidget(&e);
  limited.addManagedWidget(&f);
  // The third argument limits the width to 100. The first column takes 60, the second the
  // remaining 40, and the third is left with 1 rather than 0.
  limited.updateLayout(200, 5, 100, 0, false);
  EXPECT_EQ(limited.getColWidths(), std::vector<int>({60, 40, 1}));
}

TEST(cOxBoxSizerLayout, AlignmentAndSpans) {
  cOxSizerChild centred(1, 1, 20, 10);
  cOxBoxSizer sizer(1, 1);
  sizer.addManagedWidget(&centred);
  sizer.setCellAlignment(0, 0, align_centre);
  sizer.updateLayout(60, 30, 0, 0, false);
  // The child is held to its maximum of 20 x 10 and centred: x = (60 - 20) / 2 and y = (30 - 10) /
  // 2.
  EXPECT_EQ(boxOf(centred), (Box{20, 10, 20, 10}));

  cOxSizerChild noMaximum(1, 1, 0, 0);
  sizer.setManagedWidget(0, &noMaximum);
  sizer.updateLayout(60, 30, 0, 0, true);
  EXPECT_EQ(boxOf(noMaximum), (Box{0, 0, 60, 30}));  // 0 is no maximum: fills

  cOxSizerChild tall(1, 1, 0, 10);
  sizer.setManagedWidget(0, &tall);
  sizer.setCellAlignment(0, 0, align_centre_vertical);
  sizer.updateLayout(60, 30, 0, 0, true);
  // The height is limited to 10 and centred, while the width has no maximum and fills the cell.
  EXPECT_EQ(boxOf(tall), (Box{0, 10, 60, 10}));
  cOxSizerChild flat(1, 1, 0, 0);
  sizer.setManagedWidget(0, &flat);
  sizer.updateLayout(60, 30, 0, 0, true);
  EXPECT_EQ(boxOf(flat), (Box{0, 0, 60, 30}));

  cOxSizerChild wide(40, 5), other(60, 5);
  cOxBoxSizer span(2, 2);
  span.setGrowableDefaults(false, false);
  span.setManagedWidget(0, &wide);
  // The same child in two neighbouring cells spans both. The columns come out 60 and 40, so it is
  // 100 wide.
  span.setManagedWidget(1, &wide);
  span.setManagedWidget(2, &other);
  span.updateLayout(100, 10, 0, 0, false);
  EXPECT_EQ(boxOf(wide), (Box{0, 0, 100, 5}));
  EXPECT_EQ(span.getItem(1, 1)->x, 60);
  // Placed once, at its full span: a native child resized to one cell and
  // back within a layout asks GTK for another allocation without end.
  EXPECT_EQ(wide.resizes, 1);
}

TEST(cOxBoxSizerCells, InsertReshapeAndPermute) {
  cOxSizerChild a, b, c, d;
  cOxBoxSizer sizer(1, 2);
  sizer.addManagedWidget(&a);
  sizer.addManagedWidget(&b);
  // Both cells are taken, so the insertion adds a row and moves a and b on by one cell.
  EXPECT_TRUE(sizer.insertManagedWidget(0, &c));
  EXPECT_EQ(sizer.getNbOfRows(), 2u);
  EXPECT_EQ(sizer.getManagedWidget(0), &c);
  EXPECT_EQ(sizer.getManagedWidget(1), &a);
  EXPECT_EQ(sizer.getManagedWidget(2), &b);
  // False says that index 9 could not be honoured; d is still taken in, at the next free cell.
  EXPECT_FALSE(sizer.insertManagedWidget(9, &d));
  EXPECT_EQ(sizer.getManagedWidget(3), &d);

  cOxBoxSizer square(2, 2);
  square.setManagedWidget(1, &a);
  square.setManagedWidget(3, &b);
  // With two columns, a and b sit in the second one. The change closes the gaps in each row
  // instead of cutting the column off, so both survive.
  square.setNumberOfCols(1);
  EXPECT_EQ(square.getNbOfRows(), 2u);
  EXPECT_EQ(square.getManagedWidget(0), &a);
  EXPECT_EQ(square.getManagedWidget(1), &b);
  square.setNumberOfCols(3);
  EXPECT_EQ(square.getItem(1, 0)->widget, &b);
  square.removeCol(0);
  EXPECT_EQ(square.getNbOfCols(), 2u);
  EXPECT_EQ(square.getItem(0, 0)->widget, nullptr);
  // With two columns, index 2 is row 1, column 0, so c moves to index 0 once row 0 is gone.
  square.setManagedWidget(2, &c);
  square.removeRow(0);
  EXPECT_EQ(square.getNbOfRows(), 1u);
  EXPECT_EQ(square.getManagedWidget(0), &c);
  // There is no row 5, and the call changes nothing: c is still found at row 0, column 0.
  square.removeRow(5);
  unsigned row = 9, col = 9;
  EXPECT_TRUE(square.getPositionOfWidget(&c, row, col));
  EXPECT_EQ(row + col, 0u);
  EXPECT_FALSE(square.getPositionOfWidget(&d, row, col));
  // Detaching empties the cell but keeps it in the grid.
  square.detachWidget(&c);
  EXPECT_EQ(square.getManagedWidget(0), nullptr);
  EXPECT_EQ(square.getItem(3, 0), nullptr);

  cOxBoxSizer grid(1, 3);
  grid.addManagedWidget(&a);
  grid.addManagedWidget(&b);
  grid.addManagedWidget(&c);
  // Entry i names the old cell whose child moves to cell i: cell 0 gets old cell 2, which is c.
  grid.applyPermutation({2, 0, 1});
  EXPECT_EQ(grid.getManagedWidget(0), &c);
  EXPECT_EQ(grid.getManagedWidget(1), &a);
  // Short, out-of-range or repeating permutations change nothing.
  for (const std::vector<unsigned>& bad : {std::vector<unsigned>{1, 0}, std::vector<unsigned>{0, 1, 7},
                                           std::vector<unsigned>{0, 0, 1}, std::vector<unsigned>{}}) {
    grid.applyPermutation(bad);
    EXPECT_EQ(grid.getManagedWidget(0), &c);
    EXPECT_EQ(grid.getManagedWidget(1), &a);
    EXPECT_EQ(grid.getManagedWidget(2), &b);
  }

  cOxBoxSizer empty;
  EXPECT_FALSE(empty.updateLayout(10, 10, 0, 0, false));
  empty.incrementNbOfCols();
  EXPECT_EQ(empty.getNbOfRows(), 1u);
  EXPECT_EQ(empty.getNbOfCols(), 1u);
  int w, h;
  empty.getSizerSize(w, h);
  EXPECT_EQ(w * h, 1);
}

TEST(cOxBoxSizerCells, VisibilityAndFocusTraversal) {
  cOxSizerChild a, b, c;
  cOxBoxSizer sizer(1, 4);
  sizer.addManagedWidget(&a);
  sizer.addManagedWidget(&b);
  sizer.addManagedWidget(&b);  // spanning: asked once
  sizer.addManagedWidget(&c);
  sizer.maximizeWidget(&b);
  EXPECT_TRUE(b.onScreen);
  EXPECT_FALSE(a.onScreen);
  b.visible = false;
  std::vector<bool> shown;
  sizer.saveShownWidgets(shown);
  // Saved is the visibility of the children, not what is on the screen: a counts as shown although
  // the maximized b has pushed it off.
  EXPECT_EQ(shown, std::vector<bool>({true, false, false, true}));
  EXPECT_EQ(sizer.getNbOfShownWidgets(), 2u);
  // A list shorter than the number of cells is allowed; the cells beyond it are shown, as c
  // proves.
  std::vector<bool> restore{false};
  sizer.restoreShownWidgets(restore);
  EXPECT_FALSE(a.onScreen);
  EXPECT_TRUE(c.onScreen);
  EXPECT_FALSE(sizer.checkIfWidgetIsShown(9));

  b.visible = true;
  a.focus = true;
  int steps = 0;
  // While searching is true, the walk first looks for the child that has the focus and then hands
  // it on to the next one.
  bool searching = true;
  EXPECT_TRUE(sizer.setFocusForTraversal(steps, true, searching, true));  // a gives it up, b takes it
  EXPECT_FALSE(a.focus);
  EXPECT_TRUE(b.focus);
  b.focus = false;
  steps = 2;
  searching = false;
  EXPECT_TRUE(sizer.setFocusForTraversal(steps, false, searching, true));
  EXPECT_TRUE(b.focus);  // backwards: c, then b
}

}  // namespace
