/*
 * Tests a book of pages stacked as header rows, with open pages filling the room between their
 * rows. A recording host counts the notices the book sends, and recording widgets stand in as
 * pages whose position can be read back. Most expectations are pixel sums built from a margin of
 * 4, the row height the book reports and the size given to it. Opening, disabling, detaching,
 * resizing and dragging all change the same entries, which the tests read through getEntries().
 */
#include "gui/panels/wxSidebarBook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkStylePainter.h"
#include "gui/framework/cOxSystemSettings.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/panels/sidebarTestSupport.h"

namespace ox3::test {
namespace {

// Builds the book afresh in each test through make(), since the number of pages, the place and the
// height differ. The pages are children of the book and stay listed here, so a test can still
// reach one that has left the book.
class wxSidebarBookWallClockTest : public cControlWindowTest {
 public:
  void make(unsigned pages, int left = 0, int top = 0, int height = 290) {
    book = new wxSidebarBook(owner, &host);
    for (unsigned i = 0; i < pages; ++i) {
      pageWidgets.push_back(new cRecordingWidget(book));
      book->pushBackManagedWidget(pageWidgets.back(), "Page " + std::to_string(i), 0);
    }
    book->enableButtons(true, true, true, false, true, true);
    place(book, left, top, 300, height);
    // Lays the rows out at once, so that tests can read positions without waiting for events.
    book->layoutBook();
  }
  std::vector<bool> openPages() const {
    std::vector<bool> open;
    for (const wxSidebarBookEntry& e : book->getEntries()) open.push_back(e.open);
    return open;
  }

  cSidebarHost host;
  wxSidebarBook* book = nullptr;
  std::vector<cRecordingWidget*> pageWidgets;
};

TEST_F(wxSidebarBookWallClockTest, SwitchingPagesPlacesTheOpenPageUnderItsRow) {
  make(3);
  // The first page is open without having been chosen.
  EXPECT_EQ(openPages(), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(book->switchToPage(1u));
  EXPECT_EQ(openPages(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(host.count("page changed"), 1);
  unsigned index = 9;
  EXPECT_EQ(book->getCurrentPage(index), pageWidgets[1]);
  EXPECT_EQ(index, 1u);
  EXPECT_EQ(book->getCurrentlyShownPageLabel(), "Page 1");

  const int rowH = book->getRowHeight();
  const wxSidebarBookEntry& open = book->getEntries()[1];
  // Row 0 is closed, so row 1 follows directly: the margin of 4 plus one row height.
  EXPECT_EQ(open.rowY, 4 + rowH);
  int x, y, w, h;
  pageWidgets[1]->getWidgetPositionAndSize(x, y, w, h);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, open.rowY + rowH);
  // The page is 291 wide in a book of 300. It reaches down to 4 pixels above row 2, and row 2 sits
  // at the bottom because the open page takes the spare height.
  EXPECT_EQ(w, 300 - 4 - 4 - 1);
  EXPECT_EQ(y + h + 4, book->getEntries()[2].rowY);
  EXPECT_EQ(book->getEntries()[2].rowY, 290 - 4 - rowH);
  EXPECT_FALSE(pageWidgets[0]->getFlagShown());
  EXPECT_FALSE(pageWidgets[2]->getFlagShown());

  // A disabled page cannot be chosen; disabling the open one moves on.
  EXPECT_EQ(book->enableManagedWidget(pageWidgets[2], false), 2u);
  EXPECT_FALSE(book->switchToPage(2u));
  EXPECT_EQ(book->enableManagedWidget(pageWidgets[1], false), 1u);
  // With pages 1 and 2 disabled, page 0 is the one left to open.
  EXPECT_EQ(openPages(), (std::vector<bool>{true, false, false}));

  // Page keys at the ends are taken and change nothing.
  EXPECT_TRUE(book->on_keyDown(oxSystemSettings::key_code_type(14), ""));
  EXPECT_EQ(openPages(), (std::vector<bool>{true, false, false}));
  // The result tells whether the key was used. A page key with nowhere to go still counts as used;
  // the left key does not.
  EXPECT_FALSE(book->on_keyDown(oxSystemSettings::key_left, ""));
}

TEST_F(wxSidebarBookWallClockTest, RowExpandersAreTheThemesOwn) {
  make(3);
  x.moveTo(screenX + 350, screenY + 5);  // off the book: no row is hovered
  // An index of 3 or more means no row, as the rows are 0 to 2. The hover state follows from
  // events, so it has to be waited for.
  ASSERT_TRUE(gtkPumpUntil([&] { return book->getHoverRow() >= 3u; }));
  book->redrawRequired(true, false);
  gtkPumpFor(100);
  cOxSystemSettings& settings = book->systemSettings();
  // The comparison is exact to the pixel, so the reference must be painted on the same background
  // colour as the rows.
  const unsigned background = settings.getSystemColor(settings.getFlagWindowBackgroundDefined()
                                                          ? oxSystemSettings::col_window_background
                                                          : oxSystemSettings::col_widget_background);
  // The theme's expander as the painter gives it for the book's widget,
  // as colour words 0x00BBGGRR like the screen's.
  auto themed = [&](bool open) {
    gtkOxDrawableBitmap bitmap;
    bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), 11, 11);
    std::vector<unsigned> pixels;
    {
      // The drawing context ends with this block, before the pixels are read from the bitmap.
      gtkOxMemoryDrawContext dc(*root, bitmap);
      if (!root->getStylePainter().paintExpander(book->getGtkWidget(), book->getDrawableWindow(), dc, true, false,
                                                 false, open, 0, 0, 11, 11, background))
        return pixels;
    }
    // Cairo may hold back drawing, so the surface must be flushed before its memory is read
    // directly.
    cairo_surface_flush(bitmap.getSurface());
    const unsigned char* data = cairo_image_surface_get_data(bitmap.getSurface());
    const int stride = cairo_image_surface_get_stride(bitmap.getSurface());
    for (int py = 0; py < 11; ++py)
      for (int px = 0; px < 11; ++px) {
        // The stride counts bytes and may be larger than 11 * 4, so rows are stepped in bytes and
        // only then read as 32-bit words.
        const uint32_t c = reinterpret_cast<const uint32_t*>(data + py * stride)[px];
        // Swaps red and blue and drops the top byte: 0xFF112233 becomes 0x00332211.
        pixels.push_back(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16));
      }
    return pixels;
  };
  auto onScreen = [&](const wxSidebarBookEntry& e) {
    std::vector<unsigned> pixels;
    // The expander starts 4 + 5 pixels from the book's left edge and 7 below the top of its row.
    for (int py = 0; py < 11; ++py)
      for (int px = 0; px < 11; ++px) pixels.push_back(x.screenPixel(screenX + 4 + 5 + px, screenY + e.rowY + 7 + py));
    return pixels;
  };
  const std::vector<unsigned> open = themed(true), closed = themed(false);
  ASSERT_EQ(open.size(), 121u) << "the theme paints no expander here";
  // If both states looked alike, the two comparisons below could not tell an open row from a
  // closed one.
  EXPECT_NE(open, closed);
  EXPECT_EQ(onScreen(book->getEntries()[0]), open);
  EXPECT_EQ(onScreen(book->getEntries()[1]), closed);
}

TEST_F(wxSidebarBookWallClockTest, PagesTakenElsewhereAndASinglePage) {
  make(2);
  EXPECT_TRUE(book->windowButtons().findButton(wxSidebarBook::showCurrentCommand)->getFlagShown());
  // The host moves page 0 into a native container of its own.
  pageWidgets[0]->reparentWidget(owner->getGtkWidget());
  // The buttons are set again after the move so that they follow the new page count. With one page
  // left in the book there is nothing to choose between, and both buttons go.
  book->enableButtons(true, true, true, false, true, true);
  EXPECT_EQ(book->getNbOfShownEntries(), 1u);
  EXPECT_FALSE(book->windowButtons().findButton(wxSidebarBook::showCurrentCommand)->getFlagShown());
  EXPECT_FALSE(book->windowButtons().findButton(wxSidebarBook::showAllCommand)->getFlagShown());
  book->layoutBook();
  // Page 0 still has its entry, so the remaining page is found at index 1.
  EXPECT_EQ(openPages()[1], true);
  ox3::cOxMenuEntry menu;
  book->appendPageSelection(menu);
  ASSERT_EQ(menu.items.size(), 1u);
  // The command keeps the page's index in the book, although it is the menu's first item.
  EXPECT_EQ(menu.items[0].id, wxSidebarBook::firstPageCommand + 1);
  // The owner window was never added as a page, so there is nothing to detach.
  EXPECT_FALSE(book->detachManagedWidget(owner));
  EXPECT_TRUE(book->detachManagedWidget(pageWidgets[0]));
  EXPECT_EQ(book->getEntries().size(), 1u);
  // The page is deleted after detaching, when the book no longer has an entry for it.
  delete pageWidgets[0];
}

TEST_F(wxSidebarBookWallClockTest, LittleRoomShowsOnlyTheCurrentPageAndButtonsReachTheHost) {
  make(3);
  EXPECT_FALSE(book->getFlagMaximized());
  // At 120 pixels the book switches by itself to showing the current page alone. Growing back to
  // 290 does not undo this; the show-all command does.
  book->resizeWidget(0, 0, 300, 120);
  EXPECT_TRUE(book->getFlagMaximized());
  EXPECT_TRUE(book->windowButtons().findButton(wxSidebarBook::showAllCommand)->getFlagShown());
  book->resizeWidget(0, 0, 300, 290);
  EXPECT_TRUE(book->getFlagMaximized());
  int x, y, w, h;
  pageWidgets[0]->getWidgetPositionAndSize(x, y, w, h);
  // The current page's row moves to the top, so its page begins at the margin plus one row.
  EXPECT_EQ(y, 4 + book->getRowHeight());
  EXPECT_EQ(h, 290 - book->getRowHeight() - 8 - 4);

  book->on_commandEvent(wxSidebarBook::showAllCommand);
  EXPECT_FALSE(book->getFlagMaximized());
  EXPECT_EQ(host.count("page changed"), 1);
  // The hide command reaches the host as "temporary"; the other two keep their names.
  book->on_commandEvent(wxSidebarBook::hideCommand);
  book->on_commandEvent(wxSidebarBook::permanentCommand);
  book->on_commandEvent(wxSidebarBook::closeCommand);
  EXPECT_EQ(host.count("temporary"), 1);
  EXPECT_EQ(host.count("permanent"), 1);
  EXPECT_EQ(host.count("close"), 1);
  // Page commands are the first page's number plus the index, so this opens page 2.
  book->on_commandEvent(wxSidebarBook::firstPageCommand + 2);
  EXPECT_EQ(openPages(), (std::vector<bool>{false, false, true}));
  // The open page leaves: the last remaining page takes over.
  EXPECT_TRUE(book->detachManagedWidget(pageWidgets[2]));
  EXPECT_EQ(openPages(), (std::vector<bool>{false, true}));
}

// A host's toolkit may place the shown book at a passing size (one pixel
// high) before the host gives it its room: that is no shrinking, and every
// page row stays once the room comes.
TEST_F(wxSidebarBookWallClockTest, APassingFirstSizeLeavesEveryPageRowInView) {
  // The height of 1 is in force at the first layout, before the book has ever had room for its
  // rows.
  make(3, 0, 0, 1);
  EXPECT_FALSE(book->getFlagMaximized());
  book->resizeWidget(0, 0, 300, 290);
  EXPECT_FALSE(book->getFlagMaximized());
  EXPECT_TRUE(book->windowButtons().findButton(wxSidebarBook::showCurrentCommand)->getFlagShown());
  EXPECT_FALSE(book->windowButtons().findButton(wxSidebarBook::showAllCommand)->getFlagShown());
  const int rowH = book->getRowHeight();
  EXPECT_EQ(book->getEntries()[0].rowY, 4);
  // The two closed rows are stacked upwards from the bottom margin, leaving the space between to
  // page 0.
  EXPECT_EQ(book->getEntries()[1].rowY, 290 - 4 - 2 * rowH);
  EXPECT_EQ(book->getEntries()[2].rowY, 290 - 4 - rowH);
  EXPECT_TRUE(pageWidgets[0]->getFlagShown());

  // Once it had room, shrinking to the same size shows the current page only.
  book->resizeWidget(0, 0, 300, 1);
  EXPECT_TRUE(book->getFlagMaximized());
}

TEST_F(wxSidebarBookWallClockTest, DraggingAHeaderSharesTheHeightBetweenOpenPages) {
  make(3);
  // The numbers are the tops of the rows. Each page here has room under its row, so all three are
  // open.
  book->applyEntryLayout({4, 100, 200});
  ASSERT_EQ(openPages(), (std::vector<bool>{true, true, true}));
  const int rowH = book->getRowHeight();
  // A page's height is the distance to the next row less its own row: 100 minus rowH.
  EXPECT_EQ(book->getEntries()[1].openHeight, 200 - 100 - rowH);

  // Grab the top of row 2 and pull it up: the row follows the mouse.
  book->on_motion(50, 201);
  ASSERT_EQ(book->getDragRow(), 2u);
  book->on_leftDown(50, 201);
  book->on_motion(50, 171);
  book->on_leftUp(50, 171);
  // The row's top lands on the mouse position itself, 171, although it was grabbed one pixel below
  // its top.
  EXPECT_EQ(book->getEntries()[2].rowY, 171);
  EXPECT_EQ(book->getEntries()[1].openHeight, 171 - 100 - rowH);
  // The 29 pixels page 1 loses go to page 2: 100 + 86 before and 71 + 115 after, each less the row
  // heights.
  EXPECT_EQ(book->getEntries()[2].openHeight, 290 - 4 - 171 - rowH);
  EXPECT_EQ(host.count("page changed"), 1);
  std::vector<int> positions;
  book->getEntryLayout(positions);
  EXPECT_EQ(positions, (std::vector<int>{4, 100, 171}));

  // Down by 10 pixels or less over a closed page above does nothing.
  book->applyEntryLayout({4, 100, 200});
  // Switching closes the other pages, so the row above the dragged one has no open page to
  // enlarge.
  book->switchToPage(2u);
  const int row = book->getEntries()[2].rowY;
  book->on_motion(50, row + 1);
  ASSERT_EQ(book->getDragRow(), 2u);
  book->on_leftDown(50, row + 1);
  // The pointer moves 8 pixels from where it was pressed, which stays within the limit.
  book->on_motion(50, row + 9);
  book->on_leftUp(50, row + 9);
  EXPECT_EQ(book->getEntries()[2].rowY, row);
}

// The book stands 90 right and 70 down in its window, as beside the
// viewer's bars, so that widget and screen coordinates differ.
TEST_F(wxSidebarBookWallClockTest, TheChoiceMenuOpensUnderTheRowPressed) {
  make(3, 90, 70, 220);
  // The pressed row offers the choice of pages while the current page is shown alone.
  book->maximizeCurrent(true);
  const wxSidebarBookEntry& open = book->getEntries()[0];
  ASSERT_TRUE(open.open);
  const int rowH = book->getRowHeight();
  int bx = 0, by = 0;
  book->getWidgetScreenPosition(bx, by);
  // Near the lower left corner of the open row, where the menu opens.
  const int px = bx + 4 + 3, py = by + open.rowY + rowH - 2;
  // Arriving from 30 pixels to the right makes a real movement onto the row, even if the pointer
  // already stood at the target.
  x.moveTo(px + 30, py);
  gtkPumpFor(50);
  x.moveTo(px, py);
  ASSERT_TRUE(gtkPumpUntil([&] { return book->getHoverRow() == 0u; }))
      << book->getHoverRow() << " row at " << open.rowY << ", height " << rowH;

  int menuX = -1, menuY = -1;
  // This has to be in place before the button is pressed. It reads the origin of the menu's own
  // toplevel window and then closes the menu with Escape.
  gtkWhenShown([] { return gtkShownWindow(""); },
               [&](GtkWidget* menu) {
                 gdk_window_get_origin(gtk_widget_get_toplevel(menu)->window, &menuX, &menuY);
                 x.type(XK_Escape);
               });
  x.button(1, true);
  x.button(1, false);
  // The start value of -1 shows that the menu has not appeared yet.
  ASSERT_TRUE(gtkPumpUntil([&] { return menuX >= 0; }));
  gtkPumpFor(100);
  // Mixing up widget and window coordinates would move the menu by 90 and 70 pixels, far more than
  // the 4 allowed.
  EXPECT_LE(std::abs(menuX - px), 4) << menuX << " for the pointer at " << px;
  EXPECT_LE(std::abs(menuY - py), 4) << menuY << " for the pointer at " << py;
}

}  // namespace
}  // namespace ox3::test
