/*
 * Tests the strip of page buttons that sits at an edge of an area and can be dragged to another
 * one. The strip gets its buttons from a book's entries and shares one settings object with the
 * test, which holds the style and the chosen edge position. Some tests call the strip directly
 * with drop points, others move and press the real pointer and wait for the host's notices.
 * Positions 0 to 2 lie on the left edge and 5 to 7 on the right, from top to bottom.
 */
#include "gui/panels/wxSidebarIndicatorWidget.h"

#include <gtest/gtest.h>

#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/panels/sidebarTestSupport.h"

namespace ox3::test {
namespace {

using sidebarWidgetConfiguration::sidebar_style;

// Holds the book beside the strip because buttons are built from its entries, and the settings
// that the strip reads and changes.
class wxSidebarIndicatorWidgetWallClockTest : public cControlWindowTest {
 public:
  void make(unsigned style) {
    settings.sidebarStyle = sidebar_style(style);
    book = new wxSidebarBook(owner);
    for (unsigned i = 0; i < 3; ++i) {
      pages.push_back(new cRecordingWidget(book));
      book->pushBackManagedWidget(pages.back(), "Page " + std::to_string(i), 50 + i);
    }
    strip = new wxSidebarIndicatorWidget(owner, settings, host);
    // The strip is filled, given its area and positioned before it is shown, and make() waits
    // until it is really on screen, since pointer tests need it there.
    strip->buildToolBar(book->getEntries(), *book);
    strip->setAvailableSpace(0, 0, 400, 300);
    strip->updateIndicatorPosition();
    strip->showWidget();
    ASSERT_TRUE(gtkPumpUntil([&] { return strip->checkWidgetIsShown(); }));
  }
  // Turns a point inside the strip into screen coordinates: the window's origin plus the strip's
  // place plus the offset.
  void screenOf(int dx, int dy, int& sx, int& sy) {
    int px, py;
    strip->getWidgetPosition(px, py);
    sx = screenX + px + dx;
    sy = screenY + py + dy;
  }

  wxSidebarWidgetConfiguration settings;
  cSidebarHost host;
  wxSidebarBook* book = nullptr;
  wxSidebarIndicatorWidget* strip = nullptr;
  std::vector<cRecordingWidget*> pages;
};

TEST_F(wxSidebarIndicatorWidgetWallClockTest, DropPointsChooseTheEdge) {
  make(2);
  int sw, sh;
  strip->getIndicatorSize(sw, sh);
  int x0, y0;
  strip->getWidgetPosition(x0, y0);
  EXPECT_EQ(x0, 0);
  // Position 0 centres the strip on a quarter of the height: 75 less half its own height, with x
  // at the left edge.
  EXPECT_EQ(y0, int(0.25 * 300 - sh / 2));

  struct drop {
    unsigned style;
    int x, y, position;
  };
  // With style 2 the drops below end at a side edge even near the top: x 150 of 400 goes left and
  // 250 goes right. With style 1 the top and bottom edges count too, so the same two points give 3
  // and 4, and (5, 80) goes left as the nearest edge.
  for (const drop& d : {drop{2, 150, 10, 0}, drop{2, 250, 10, 5}, drop{2, 10, 150, 1}, drop{2, 390, 150, 6},
                        drop{2, 10, 290, 2}, drop{2, 390, 290, 7}, drop{1, 150, 10, 3}, drop{1, 250, 10, 4},
                        drop{1, 150, 290, 8}, drop{1, 250, 290, 9}, drop{1, 5, 80, 0}}) {
    settings.sidebarStyle = sidebar_style(d.style);
    strip->initIndicator(d.x, d.y, false);
    EXPECT_EQ(settings.indicatorPosition, d.position) << d.style << " " << d.x << " " << d.y;
  }
  // The last argument decides whether the host is told. The loop passed false, so the count is
  // still zero after eleven changes of position.
  EXPECT_EQ(host.count("moved"), 0);
  settings.sidebarStyle = sidebar_style(2);
  strip->initIndicator(390, 150, true);
  EXPECT_EQ(host.count("moved"), 1);
  int x, y;
  strip->getWidgetPosition(x, y);
  EXPECT_EQ(x, 400 - sw);

  // Larger than the area: the strip ends at the area's left and top edge.
  strip->setAvailableSpace(50, 60, 10, 10);
  strip->getWidgetPosition(x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
}

TEST_F(wxSidebarIndicatorWidgetWallClockTest, ButtonsKeepTheBooksIndices) {
  make(2);
  pages[1]->reparentWidget(owner->getGtkWidget());
  // The buttons are made anew so that they follow the move of page 1 out of the book.
  strip->buildToolBar(book->getEntries(), *book);
  ASSERT_EQ(strip->pageButtons().size(), 2u);
  // The remaining buttons belong to pages 0 and 2 and keep these numbers, leaving a gap at 1.
  EXPECT_NE(strip->pageButtons().findButton(wxSidebarIndicatorWidget::firstPageCommand + 2), nullptr);
  EXPECT_EQ(strip->pageButtons().findButton(wxSidebarIndicatorWidget::firstPageCommand + 1), nullptr);
  // Index 7 has no button and is passed over; index 2 means the page's number in the book, not the
  // third button.
  strip->enableToolButton(7, false);
  strip->enableToolButton(2, false);
  EXPECT_FALSE(strip->pageButtons().findButton(wxSidebarIndicatorWidget::firstPageCommand + 2)->getFlagEnabled());
  strip->on_commandEvent(wxSidebarIndicatorWidget::firstPageCommand + 2);
  EXPECT_EQ(host.count("clicked 2"), 1);
  // The page has to leave the book before it is deleted, as the book's entry refers to it.
  book->detachManagedWidget(pages[1]);
  delete pages[1];
}

TEST_F(wxSidebarIndicatorWidgetWallClockTest, AClickIsNotADragAndADragSnapsToAnEdge) {
  make(2);
  int sx, sy;
  screenOf(5, 8, sx, sy);
  x.moveTo(sx, sy);
  gtkPumpFor(30);
  x.button(1, true);
  gtkPumpFor(30);
  // Three pixels each way with the button held are still a click.
  x.moveTo(sx + 3, sy + 3);
  gtkPumpFor(30);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count("clicked") == 1; }));
  EXPECT_EQ(host.count("moved"), 0);

  // Past the double-click time, so the next press is a press of its own.
  gtkPumpFor(450);
  x.button(1, true);
  gtkPumpFor(30);
  // The movement comes in steps with the button held. It ends 363 pixels right of the first point,
  // in the right half of the area, which is 400 wide.
  for (int step = 1; step <= 8; ++step) {
    x.moveTo(sx + 3 + step * 45, sy + 3 + step * 10);
    gtkPumpFor(20);
  }
  // Has to be checked before the release, which ends the drag.
  EXPECT_TRUE(strip->getFlagDragging());
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count("moved") == 1; }));
  // Releasing after a drag must not count as another click.
  EXPECT_EQ(host.count("clicked"), 1);
  EXPECT_GE(settings.indicatorPosition, 5);
  EXPECT_LE(settings.indicatorPosition, 7);
  int x1, y1, sw, sh;
  strip->getWidgetPosition(x1, y1);
  strip->getIndicatorSize(sw, sh);
  EXPECT_EQ(x1, 400 - sw);
}

TEST_F(wxSidebarIndicatorWidgetWallClockTest, LabelsTurnOnSideEdges) {
  make(1);
  auto* label = new sidebarIndicatorWidget::cLabel(owner, &settings);
  settings.indicatorPosition = 0;
  label->setLabel("Messages and more");
  int w, h, tw, th;
  label->getIndicatorSize(w, h);
  label->getWidgetTextExtent("Messages and more", tw, th);
  // On a side edge the text is turned, so its height sets the width, with 6 pixels added in each
  // direction.
  EXPECT_EQ(w, th + 6);
  EXPECT_EQ(h, tw + 6);
  settings.indicatorPosition = 3;
  // The position was changed in the shared settings without telling the label, so its bitmap is
  // made again before the size is read.
  label->createBitmap();
  label->getIndicatorSize(w, h);
  EXPECT_EQ(w, tw + 6);
  EXPECT_EQ(h, th + 6);

  // The companion strip asks for nothing, also on hover.
  auto* bar = new sidebarIndicatorWidget::cBarForIndicator(owner);
  place(bar, 200, 100, 20, 80);
  int px, py;
  bar->getWidgetPosition(px, py);
  x.moveTo(screenX + px + 10, screenY + py + 10);
  // Leaves time for a delayed reaction to the hovering pointer. An empty log straight after the
  // movement would prove little.
  gtkPumpFor(600);
  EXPECT_TRUE(host.log.empty());
}

}  // namespace
}  // namespace ox3::test
