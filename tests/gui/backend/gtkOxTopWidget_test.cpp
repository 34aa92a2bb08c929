/*
 * Drives real top-level windows through an X connection and checks what GTK, the framework and the
 * screen then show. The first fixture opens one window with a painted child and covers its sizes,
 * closing, a second window and icons; the second builds a menu bar over a notebook and works them
 * with simulated keys and clicks. Both SetUps pump the GTK loop until the window can be found by
 * its title, because the tests address it by its X id. TearDown deletes the top window while the
 * application root it was built on still exists.
 */
#include "gui/backend/gtkOxTopWidget.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxMenuBar.h"
#include "gui/backend/gtkOxNotebook.h"
#include "gui/widgets/cOxNotebookExtensions.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxTopWidgetWallClockTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 240, 160);
    contents = new cRecordingWidget(top);
    contents->colour = 0xFF0000;
    top->setContents("Top window test", contents);
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 400, 300);
    gtk_widget_show_all(top->getGtkWidget());
    // The lambda stores the id in xWindow as it tests it, so the member is set when the wait ends;
    // 0 means no window carries the title yet.
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("Top window test")) != 0; }));
    // A viewable window may still be blank, so the wait also asks for one paint of the contents
    // before a test reads pixels.
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && contents->paints > 0; }));
  }
  void TearDown() override {
    delete top;
    // Pushes the requests made by the delete out to the X server before the root goes.
    gdk_flush();
    root.reset();
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* contents = nullptr;
  Window xWindow = 0;
};

TEST_F(gtkOxTopWidgetWallClockTest, ContentsCoverTheWholeWindowAndFollowItsSize) {
  int width, height;
  contents->getWidgetSize(width, height);
  EXPECT_EQ(width, 240);
  EXPECT_EQ(height, 160);
  top->getTopWidgetSize(width, height);
  EXPECT_EQ(width, 240);
  EXPECT_EQ(height, 160);
  int sx, sy;
  x.windowOrigin(xWindow, sx, sy);
  // The point lies 5 pixels inside the lower right corner of the 240 by 160 window, so contents
  // that stopped short of the full size would miss it.
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx + 235, sy + 155) == 0xFF0000; }));
  // The resize is requested over the test's own X connection, not through GTK, so the contents can
  // only learn of it from the events the window receives. XSync makes sure the server has the
  // request before the wait starts.
  XResizeWindow(x.display(), xWindow, 320, 200);
  XSync(x.display(), False);
  ASSERT_TRUE(gtkPumpUntil([&] {
    contents->getWidgetSize(width, height);
    return width == 320 && height == 200;
  }));
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx + 315, sy + 195) == 0xFF0000; }));
}

TEST_F(gtkOxTopWidgetWallClockTest, ARefusedCloseKeepsTheWindowOpen) {
  top->setFlagRefuseClose(true);
  x.sendDeleteWindow(xWindow);
  // A refused close changes nothing that could be waited for, so the loop simply runs for 150 ms
  // to let the delete message arrive and be handled.
  gtkPumpFor(150);
  EXPECT_NE(top->getGtkWidget(), nullptr);
  EXPECT_TRUE(x.isViewable(xWindow));
}

TEST_F(gtkOxTopWidgetWallClockTest, AnAcceptedCloseLeavesNoPointerToTheDestroyedWindow) {
  // Inserted just ahead of the close. The check on "command 77" below expects that contents never
  // records it once the window is destroyed.
  contents->insertCommandEvent(77);
  x.sendDeleteWindow(xWindow);
  ASSERT_TRUE(gtkPumpUntil([&] { return top->getGtkWidget() == nullptr; }));
  EXPECT_EQ(contents->getGtkWidget(), nullptr);
  EXPECT_FALSE(contents->has("command 77"));
  // Everything still callable on the framework side, and deleting is safe.
  top->setWindowTitle("gone");
  top->bringToFront();
  contents->redrawRequired(true, true);
  // With the GTK widget gone a resize reports false.
  EXPECT_FALSE(contents->resizeWidget(0, 0, 10, 10));
  gtkPumpFor(30);
}

TEST_F(gtkOxTopWidgetWallClockTest, ARunEventLoopEndsAtTheCloseAndKeepsTheWindow) {
  // runEventLoop blocks, so the close has to come from a timer that fires inside it. A lambda used
  // as a C callback cannot capture, hence the fixture travels as the data pointer; returning FALSE
  // makes the timer fire once.
  g_timeout_add(
      50,
      [](gpointer data) -> gboolean {
        auto* test = static_cast<gtkOxTopWidgetWallClockTest*>(data);
        test->x.sendDeleteWindow(test->xWindow);
        return FALSE;
      },
      this);
  // While runEventLoop is running, a close ends the loop with true and the GTK window survives,
  // unlike the accepted close in the test above, which destroys it.
  EXPECT_TRUE(top->runEventLoop());
  EXPECT_NE(top->getGtkWidget(), nullptr);
}

TEST_F(gtkOxTopWidgetWallClockTest, DefaultSizesBelowOneBecomeAHundred) {
  // The sides are treated separately: the width 0 is replaced by 100, while the height 500 is
  // kept.
  top->setTopWidgetSize(0, 500);
  int width = 0, height = 0;
  gtk_window_get_default_size(GTK_WINDOW(top->getGtkWidget()), &width, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 500);
  GtkAllocation empty = {0, 0, 0, 0};
  // The handler is called directly with a 0 by 0 allocation. Both the window and its contents must
  // then report 1 by 1, so a size of zero is not passed on to code that lays out or paints.
  top->handleTopWidgetSizeAllocation(&empty);
  top->getTopWidgetSize(width, height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
  contents->getWidgetSize(width, height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
}

TEST_F(gtkOxTopWidgetWallClockTest, AWindowBuiltOnAParentIsIndependent) {
  // The parent serves only to find the root: the new window shares it, but has no parent widget
  // and is not transient for the first one. As a local it is destroyed before TearDown deletes top
  // and the root.
  gtkOxTopWidget second(top, true);
  EXPECT_EQ(&second.getRoot(), root.get());
  EXPECT_EQ(second.getParentWidgetPtr(), nullptr);
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(second.getGtkWidget())), nullptr);
  EXPECT_EQ(second.getWidgetLabel(), "gtkOxTopWidget");
}

// The window lays its contents out, so it shows them too: bringing it to
// the front is enough, and contents hidden on purpose stay hidden.
TEST_F(gtkOxTopWidgetWallClockTest, AWindowBroughtToTheFrontShowsItsContents) {
  auto* second = new gtkOxTopWidget(top, true);
  auto* inside = new cRecordingWidget(second);
  inside->colour = 0x00FF00;
  second->setContents("Second window", inside);
  second->setTopWidgetSize(120, 80);
  gtk_window_move(GTK_WINDOW(second->getGtkWidget()), 700, 300);
  second->bringToFront();
  Window secondWindow = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (secondWindow = x.findWindowByTitle("Second window")) != 0; }));
  EXPECT_TRUE(gtkPumpUntil([&] { return inside->checkWidgetIsShown() && inside->paints > 0; }));
  int sx, sy;
  x.windowOrigin(secondWindow, sx, sy);
  // Offset 60, 40 is the middle of the 120 by 80 window.
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx + 60, sy + 40) == 0x00FF00; }));

  // The contents are hidden before the resize, so waiting for 160 by 90 proves that a layout has
  // run on them. Only then does the check that they are still hidden say anything about the
  // layout.
  inside->hideWidget();
  XResizeWindow(x.display(), secondWindow, 160, 90);
  XSync(x.display(), False);
  ASSERT_TRUE(gtkPumpUntil([&] {
    int width, height;
    inside->getWidgetSize(width, height);
    return width == 160 && height == 90;
  }));
  EXPECT_FALSE(inside->checkWidgetIsShown());
  delete second;
}

TEST_F(gtkOxTopWidgetWallClockTest, IconsFromXpmDataBecomeTheDefaultIconList) {
  // The first string of XPM data gives width, height, number of colours and characters per pixel,
  // so icon is a valid 2 by 2 image. The single string in broken is no such header, and the list
  // is expected to hold one icon instead of two.
  static const char* const icon[] = {"2 2 2 1", "a c #FF0000", "b c None", "ab", "ba"};
  static const char* const broken[] = {"x"};
  top->setIcons(icon, broken);
  GList* icons = gtk_window_get_default_icon_list();
  EXPECT_EQ(g_list_length(icons), 1u);
  // GTK hands out a copy of the list without adding references to the pixbufs, so only the list
  // itself is freed.
  g_list_free(icons);
  // Called without arguments, setIcons installs two icons, the 32 pixel one ahead of the 64 pixel
  // one.
  top->setIcons();
  icons = gtk_window_get_default_icon_list();
  ASSERT_EQ(g_list_length(icons), 2u);
  EXPECT_EQ(gdk_pixbuf_get_width(GDK_PIXBUF(icons->data)), 32);
  EXPECT_EQ(gdk_pixbuf_get_width(GDK_PIXBUF(icons->next->data)), 64);
  g_list_free(icons);
  // The default icon list belongs to the whole process, so it is cleared to keep it from reaching
  // windows of later tests.
  gtk_window_set_default_icon_list(nullptr);
}

}  // namespace
}  // namespace ox3::test


namespace ox3::test {
namespace {

// A main window as the application builds one: a menu bar with shortcuts
// over a notebook with a painted page and a page of native controls, all
// driven through the X server.
class gtkOxTopWidgetApplicationWallClockTest : public ::testing::Test {
 public:
  typedef cOxNotebookExtensions<ox3::gtkOxNotebook> cNotebook;

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 420, 320);
    contents = new cRecordingWidget(top);
    top->setContents("Supply control", contents);
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 300, 200);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("Supply control")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return contents->checkWidgetIsShown(); }));
    bar = new gtkOxMenuBar(contents);
    bar->pushMenu("Supply", 10);
    bar->pushMenuEntry(nullptr, "All on", "CTRL+O", 11);
    bar->on_show();
    notebook = new cNotebook(contents);
    notebook->setDefaultTabButtons(true, true);
    painted = new cRecordingWidget(notebook);
    painted->colour = 0x00A000;
    notebook->addNotebookPage(painted, "Plot", true, 0);
    controls = new cRecordingWidget(notebook);
    // The button is a child of controls, so its command 21 is looked for there and not in
    // contents, which gets the menu commands.
    button = new gtkOxButton(controls, "Ramp", 21);
    notebook->addNotebookPage(controls, "Channels", false, 0);
    // The parts are placed by hand: the bar takes its minimum height at the top and the notebook
    // starts right below it, both as wide as the 420 pixel window.
    bar->resizeWidget(0, 0, 420, bar->getWidgetMinimumHeight());
    notebook->resizeWidget(0, bar->getWidgetMinimumHeight(), 420, 280);
    button->resizeWidget(10, 10, 80, 30);
    ASSERT_TRUE(gtkPumpUntil([&] { return painted->paints > 0 && notebook->checkIfAllocationMatchesSize(); }));
    x.windowOrigin(xWindow, screenX, screenY);
    // Typed keys go to the window with the focus, so without this the shortcut would not reach the
    // menu bar.
    x.focusWindow(xWindow);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    root.reset();
  }
  // Opens the tab menu of a tab and chooses the entry `downs` steps down.
  void chooseFromTabMenu(int tab, int downs) {
    GtkWidget* box = notebook->getTab(tab)->tabBox;
    int ox, oy;
    notebook->getWidgetScreenPosition(ox, oy);
    // Lives on the heap because the timer fires after chooseFromTabMenu has queued its click and
    // may have returned; the callback deletes it.
    struct cKeys {
      cXTestClient* x;
      int downs;
    };
    // Set before the click, so that the keys come 200 ms later from the main loop, when the menu
    // has had time to open.
    g_timeout_add(
        200,
        [](gpointer p) -> gboolean {
          auto* keys = static_cast<cKeys*>(p);
          for (int i = 0; i < keys->downs; ++i) keys->x->type(XK_Down);
          keys->x->type(XK_Return);
          delete keys;
          return FALSE;
        },
        new cKeys{&x, downs});
    // Aims a third across and half way down the tab, with button 3. The allocation is added to the
    // notebook's screen position to get screen coordinates.
    x.click(ox + box->allocation.x + box->allocation.width / 3, oy + box->allocation.y + box->allocation.height / 2, 3);
  }
  bool commanded(long id) {
    return gtkPumpUntil([&] { return contents->has("command " + std::to_string(id)); });
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* contents = nullptr;
  gtkOxMenuBar* bar = nullptr;
  cNotebook* notebook = nullptr;
  cRecordingWidget* painted = nullptr;
  cRecordingWidget* controls = nullptr;
  gtkOxButton* button = nullptr;
  Window xWindow = 0;
  int screenX = 0, screenY = 0;
};

TEST_F(gtkOxTopWidgetApplicationWallClockTest, ShortcutsPagesControlsAndFloatingPagesWork) {
  // The painted page shows on the screen.
  int px, py;
  painted->getWidgetScreenPosition(px, py);
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(px + 20, py + 20) == 0x00A000; }));
  // A shortcut reaches the owner of the bar.
  x.type(XK_o, {XK_Control_L});
  EXPECT_TRUE(commanded(11));
  // The controls page, chosen by a click on its tab, takes a click.
  GtkWidget* tab = notebook->getTab(1)->tabBox;
  int nx, ny;
  notebook->getWidgetScreenPosition(nx, ny);
  x.click(nx + tab->allocation.x + tab->allocation.width / 3, ny + tab->allocation.y + tab->allocation.height / 2);
  // The click has to switch the page and also get the button shown, since its screen position is
  // read next.
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->getCurrentNotebookPage() == controls && button->checkWidgetIsShown(); }));
  gtkPumpFor(50);
  int bx, by;
  button->getWidgetScreenPosition(bx, by);
  x.click(bx + 20, by + 10);
  EXPECT_TRUE(gtkPumpUntil([&] { return controls->has("command 21"); }));
  // The plot floats in a window of its own, still painted, and comes back.
  chooseFromTabMenu(0, 4);
  Window floating = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (floating = x.findWindowByTitle("Plot")) != 0 && x.isViewable(floating); }));
  // Floating takes the page out of the count, so the controls page is now the only one and its tab
  // has index 0.
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 1);
  x.moveWindow(floating, 800, 100);
  painted->redrawRequired(true, false);
  // The move takes effect some time later, so the position is read afresh on each poll. The pixel
  // is sampled only once the page lies at 800 or beyond.
  EXPECT_TRUE(gtkPumpUntil([&] {
    int fx, fy;
    painted->getWidgetScreenPosition(fx, fy);
    return fx >= 800 && x.screenPixel(fx + 20, fy + 20) == 0x00A000;
  }));
  // Tab 0 is now the controls tab, and the fifth step in its menu brings the floating page back.
  chooseFromTabMenu(0, 5);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->getNbOfNotebookPages() == 2; }));
  // The page returns behind the controls page, at index 1 instead of its former 0.
  EXPECT_EQ(notebook->getNotebookPage(1), painted);
  EXPECT_EQ(notebook->getDetachedNotebookPage(0), nullptr);
  gtkPumpFor(50);
}

}  // namespace
}  // namespace ox3::test
