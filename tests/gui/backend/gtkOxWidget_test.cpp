/*
 * Drives real GTK widgets on an X display with synthetic pointer and key input, and checks what
 * reaches them and what appears on the screen. The fixture builds an application root, a top-level
 * window, a custom parent widget, and a custom child and a native button inside it. A test sends
 * input through the X client x, then pumps the GTK loop until the recording widgets' logs,
 * counters or screen pixels show the expected result. Input is given in screen coordinates, the
 * window's origin plus an offset, while the logs hold coordinates relative to the receiving
 * widget. A separate test at the end compares rotated text bitmaps pixel row by pixel row, without
 * showing its window.
 */
#include "gui/backend/gtkOxWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "gui/framework/cOxBoxSizer.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

// A plain GTK push button handed to the framework as a child's native
// widget.
class cNativeButton : public gtkOxWidget {
 public:
  explicit cNativeButton(gtkOxWidget* parent) : gtkOxWidget(parent->getRoot()) {
    // Makes the button one of the parent's children, so it is counted among them and is deleted
    // when the parent is.
    setParentWidgetPtr(parent, this);
    setGtkWidget(gtk_button_new_with_label("Press"));
    // The object goes along as the signal's data because the handler is a static function without
    // a this pointer.
    g_signal_connect(getGtkWidget(), "clicked", G_CALLBACK(onClicked), this);
    gtk_widget_show(getGtkWidget());
  }
  int clicks = 0;

 private:
  static void onClicked(GtkButton*, gpointer data) { ++static_cast<cNativeButton*>(data)->clicks; }
};

// A window at (100, 100) holding a 300 x 200 custom widget with a green
// custom child at (10, 10) 100 x 50 and a native button at (150, 10).
// A list whose double click opens a modal dialog, as the viewer's browser
// list opens files and plots curves.
class cModalOnDoubleClick : public cRecordingWidget {
 public:
  using cRecordingWidget::cRecordingWidget;
  // The event is logged before the dialog opens, since the rest of the handler does not finish
  // until the dialog is answered.
  void on_doubleLeftDown(int x, int y) override {
    cRecordingWidget::on_doubleLeftDown(x, y);
    GtkWidget* dialog = gtk_dialog_new_with_buttons("Chooser", nullptr, GTK_DIALOG_MODAL, GTK_STOCK_CLOSE,
                                                    GTK_RESPONSE_CLOSE, nullptr);
    // Runs a nested main loop, so events and test callbacks are still handled while this handler
    // is on the stack. It returns on a response but leaves the dialog alive, hence the explicit
    // destroy.
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
  }
};

// Its press keeps the GUI thread busy (as a double click that plots does)
// while the user lets go and presses elsewhere.
class cBusyOnLeftDown : public cRecordingWidget {
 public:
  using cRecordingWidget::cRecordingWidget;
  std::function<void()> whileBusy;
  void on_leftDown(int x, int y) override {
    cRecordingWidget::on_leftDown(x, y);
    // The member is emptied before the function runs, so the callback happens once and a further
    // press on this widget, even a nested one, does not repeat it.
    if (whileBusy) std::exchange(whileBusy, nullptr)();
  }
};

// Notes at each motion whether the left button counts as held, as a row
// that starts a drag asks.
class cButtonAtMotion : public cRecordingWidget {
 public:
  using cRecordingWidget::cRecordingWidget;
  void on_motion(int x, int y) override {
    cRecordingWidget::on_motion(x, y);
    bool left = false, right = false, control = false, shift = false;
    getMouseStatus(left, right, control, shift);
    held.push_back(left);
  }
  // One entry per motion in order of arrival: front() is the first since the last clear, back()
  // the latest.
  std::vector<bool> held;
};

// The root and window are owned by smart pointers, while top is a raw pointer deleted in TearDown.
// The child and the button belong to top and must not be deleted separately there.
class gtkOxWidgetScreenWallClockTest : public ::testing::Test {
 protected:
  static constexpr int originX = 100, originY = 100;

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<cTestWindow>("widget test", originX, originY, 300, 200);
    top = new cRecordingWidget(*root, window->window);
    top->resizeWidget(0, 0, 300, 200);
    child = new cRecordingWidget(top);
    child->colour = 0x00FF00;
    child->resizeWidget(10, 10, 100, 50);
    button = new cNativeButton(top);
    button->resizeWidget(150, 10, 80, 30);
    // Shows everything made so far, child and button included. Widgets that a test adds later are
    // not covered and need showWidget() or a layout.
    gtk_widget_show_all(window->window);
    // The predicate also stores the window id; zero means the window has not been found yet.
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("widget test")) != 0; }));
    // Waiting for the child's first paint as well means that tests start with widgets that are
    // really on screen and can receive clicks.
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && child->paints > 0; }));
    x.windowOrigin(xWindow, screenX, screenY);
  }
  void TearDown() override {
    // The widgets go first, while the GTK window that holds them and the root they refer to still
    // exist. If SetUp stopped early, top is still null and the delete does nothing.
    delete top;
    window.reset();
    root.reset();
  }
  // Takes window coordinates and polls, because painting reaches the screen some time after it is
  // asked for. Colours carry red in the low byte: 0x0000FF is the parent's red, 0x00FF00 the
  // child's green and 0xFF0000 blue.
  bool pixelBecomes(int wx, int wy, unsigned colour) {
    return gtkPumpUntil([&] { return x.screenPixel(screenX + wx, screenY + wy) == colour; });
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cTestWindow> window;
  cRecordingWidget* top = nullptr;
  cRecordingWidget* child = nullptr;
  cNativeButton* button = nullptr;
  Window xWindow = 0;
  int screenX = 0, screenY = 0;
};

TEST_F(gtkOxWidgetScreenWallClockTest, PaintsItsChildrenWhereTheLayoutPutThem) {
  EXPECT_EQ(screenX, originX);
  EXPECT_EQ(screenY, originY);
  // The child covers x 10 to 109 and y 10 to 59, so (10, 10) and (109, 59) are its corner pixels
  // and (110, 60) already shows the parent.
  EXPECT_TRUE(pixelBecomes(5, 5, 0x0000FF));
  EXPECT_TRUE(pixelBecomes(10, 10, 0x00FF00));
  EXPECT_TRUE(pixelBecomes(109, 59, 0x00FF00));
  EXPECT_TRUE(pixelBecomes(110, 60, 0x0000FF));
  EXPECT_TRUE(child->checkWidgetIsShown());
  EXPECT_FALSE(child->getFlagLayoutPending());
}

TEST_F(gtkOxWidgetScreenWallClockTest, RepaintsOnlyWhenARedrawWasRequired) {
  ASSERT_TRUE(pixelBecomes(20, 20, 0x00FF00));
  const int paints = child->paints;
  // Without the redraw flag, on_display copies the buffered picture: copies goes up and paints
  // must not.
  child->eventuallyRedraw(false, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return child->copies > 0; }));
  EXPECT_EQ(child->paints, paints);
  EXPECT_TRUE(pixelBecomes(20, 20, 0x00FF00));
  // A new colour alone changes nothing on screen. The buffer is filled again only once
  // redrawRequired() has set the flag, which is cleared again after the paint.
  child->colour = 0xFF0000;
  child->redrawRequired(true, false);
  EXPECT_TRUE(pixelBecomes(20, 20, 0xFF0000));
  EXPECT_EQ(child->paints, paints + 1);
  EXPECT_FALSE(child->getFlagRedrawRequired());
}

TEST_F(gtkOxWidgetScreenWallClockTest, MouseButtonsReachTheWidgetUnderThePointerInItsCoordinates) {
  // The child starts at (10, 10) in the window, so a click at (30, 15) is logged as 20 5.
  x.click(screenX + 30, screenY + 15);
  ASSERT_TRUE(gtkPumpUntil([&] { return child->has("left up 20 5"); }));
  EXPECT_TRUE(child->has("left down 20 5"));
  // The second press 3 pixels away within the double-click time.
  x.click(screenX + 33, screenY + 15);
  // The second press lies at 23 5 in the child, yet the double click is expected with the first
  // press's position, 20 5.
  ASSERT_TRUE(gtkPumpUntil([&] { return child->has("double left down 20 5"); }));
  x.click(screenX + 40, screenY + 20, 3);
  x.click(screenX + 40, screenY + 20, 3);
  // Two quick right presses count as two single ones; there is no double click for the right
  // button.
  EXPECT_TRUE(gtkPumpUntil(
      [&] { return std::count(child->log.begin(), child->log.end(), "right down 30 10") == 2; }));
  EXPECT_FALSE(top->has("left down 20 5"));
  EXPECT_TRUE(gtkPumpUntil([&] { return root->getMouseCaptureWidget() == nullptr; }));
}

TEST_F(gtkOxWidgetScreenWallClockTest, APressCapturesThePointerUntilTheRelease) {
  x.moveTo(screenX + 30, screenY + 15);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return child->has("left down 20 5"); }));
  EXPECT_EQ(root->getMouseCaptureWidget(), child);
  // The pauses let each move be handled before the next one is sent, so the pointer leaves the
  // child while the capture is in force.
  gtkPumpFor(50);
  x.moveTo(screenX + 60, screenY + 30);
  gtkPumpFor(50);
  x.moveTo(screenX + 150, screenY + 80);
  gtkPumpFor(50);
  x.moveTo(screenX + 200, screenY + 150);
  // The pointer is now over the parent, far outside the 100 x 50 child, but the capture keeps the
  // motion with the child in its own coordinates: 200 - 10 = 190 and 150 - 10 = 140.
  EXPECT_TRUE(gtkPumpUntil([&] { return child->lastMotion == "190 140"; })) << child->lastMotion;
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return child->has("left up 190 140"); }));
  EXPECT_EQ(root->getMouseCaptureWidget(), nullptr);
}

TEST_F(gtkOxWidgetScreenWallClockTest, APressAfterADoubleClickThatOpenedADialogReachesTheWidgetPressed) {
  auto* list = new cModalOnDoubleClick(top);
  list->resizeWidget(10, 100, 100, 50);
  list->showWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return list->checkWidgetIsShown() && list->paints > 0; }));
  x.click(screenX + 30, screenY + 120);
  ASSERT_TRUE(gtkPumpUntil([&] { return list->has("left up 20 20"); }));
  // The double click's release happens while the dialog is up.
  bool closed = false;
  // Must be set up before the press below. The double click's handler blocks in gtk_dialog_run, so
  // only a callback run from the nested loop can release the button and close the dialog.
  gtkWhenShown([] { return gtkShownWindow("Chooser"); },
               [&](GtkWidget* dialog) {
                 x.button(1, false);
                 gtkPumpFor(200);
                 gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
                 closed = true;
               });
  // Only pressed, not released: following the click at the same spot it makes the double click,
  // and the release is left to the callback.
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return closed && list->has("double left down 20 20"); }));
  gtkPumpFor(100);
  // From here on, an entry in this log means that an event went to the list although the pointer
  // was elsewhere.
  list->log.clear();

  // A press elsewhere goes to the widget under the pointer.
  x.click(screenX + 200, screenY + 150);
  EXPECT_TRUE(gtkPumpUntil([&] { return top->has("left up 200 150"); }));
  EXPECT_TRUE(top->has("left down 200 150"));
  x.click(screenX + 30, screenY + 15, 3);
  EXPECT_TRUE(gtkPumpUntil([&] { return child->has("right down 20 5"); }));
  // The streamed front() is evaluated only when the check fails, that is when the log has an
  // entry.
  EXPECT_TRUE(list->log.empty()) << list->log.front();
}

TEST_F(gtkOxWidgetScreenWallClockTest, APressMadeWhileAnEarlierPressIsStillHandledReachesTheWidgetUnderIt) {
  auto* list = new cBusyOnLeftDown(top);
  list->resizeWidget(10, 100, 100, 50);
  list->showWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return list->checkWidgetIsShown() && list->paints > 0; }));
  // Runs inside on_leftDown, so the release and the next click are already sent to the server
  // before the first press has been dealt with.
  list->whileBusy = [&] {
    x.button(1, false);
    x.click(screenX + 200, screenY + 150);
  };
  x.moveTo(screenX + 30, screenY + 120);
  x.button(1, true);
  // The release made during the busy time still belongs to the first press and goes to the list.
  ASSERT_TRUE(gtkPumpUntil([&] { return list->has("left down 20 20") && list->has("left up 20 20"); }));
  EXPECT_TRUE(gtkPumpUntil([&] { return top->has("left up 200 150"); }));
  EXPECT_TRUE(top->has("left down 200 150"));
  // This is how the second press, at (200, 150), would be logged had it gone to the list at (10,
  // 100).
  EXPECT_FALSE(list->has("left down 190 50"));
}

// A busy program meets the pointer's move onto a widget in its queue after
// the server has taken the press that followed it: the move is told
// without the button, as it was made, and does not pass for a drag that
// would take the press; a move made with the button down is one.
TEST_F(gtkOxWidgetScreenWallClockTest, AMoveIsToldWithTheButtonsItWasMadeWith) {
  auto* list = new cButtonAtMotion(top);
  list->resizeWidget(10, 100, 100, 50);
  list->showWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return list->checkWidgetIsShown() && list->paints > 0; }));
  // From outside the window onto the list: motions reach it from then on.
  x.moveTo(screenX - 20, screenY - 20);
  gtkPumpFor(50);
  x.moveTo(screenX + 40, screenY + 110);
  ASSERT_TRUE(gtkPumpUntil([&] { return !list->held.empty(); }));
  // Drops the motions of the entry, so that front() below is the move to the next row.
  list->held.clear();
  // The move to the next row and the press there both reach the server
  // before the program handles either.
  x.moveTo(screenX + 30, screenY + 130);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return list->has("left down 20 30"); }));
  ASSERT_FALSE(list->held.empty()) << "the move to the next row never reached the list";
  EXPECT_FALSE(list->held.front()) << "the move before the press was told with the button held";
  list->held.clear();
  // This move is made with the button still down from the press above, so it has to count as a
  // drag.
  x.moveTo(screenX + 60, screenY + 140);
  ASSERT_TRUE(gtkPumpUntil([&] { return !list->held.empty(); }));
  EXPECT_TRUE(list->held.back()) << "the move with the button down was told without it";
  x.button(1, false);
  EXPECT_TRUE(gtkPumpUntil([&] { return list->has("left up 50 40"); }));
}

TEST_F(gtkOxWidgetScreenWallClockTest, TheWheelAndButtonsFourAndFive) {
  x.moveTo(screenX + 30, screenY + 15);
  x.button(4, true);
  x.button(4, false);
  x.button(5, true);
  x.button(5, false);
  // The last event sent is awaited, so the earlier ones have been logged by then.
  ASSERT_TRUE(gtkPumpUntil([&] { return child->has("wheel -120"); }));
  // Keeps presses along with wheel steps: a button 4 or 5 that also arrived as an ordinary mouse
  // press would make the comparison fail.
  std::vector<std::string> wheel;
  for (const std::string& entry : child->log)
    if (entry.rfind("wheel", 0) == 0 || entry.find("down") != std::string::npos) wheel.push_back(entry);
  EXPECT_EQ(wheel, (std::vector<std::string>{"wheel 120", "wheel -120"}));
}

TEST_F(gtkOxWidgetScreenWallClockTest, KeysGoToTheFocusedWidget) {
  // Keys need both steps: the X focus on the window, then a click that gives the child the focus
  // within it.
  x.focusWindow(xWindow);
  x.click(screenX + 30, screenY + 15);
  ASSERT_TRUE(gtkPumpUntil([&] { return child->checkWidgetHasFocus(); }));
  x.type(XK_a);
  x.type(XK_Return);
  x.type(XK_Tab, {XK_Shift_L});
  // A printable key comes as code 0 with its text, while Return and Shift+Tab come as the codes 13
  // and 21 with empty text.
  ASSERT_TRUE(gtkPumpUntil([&] { return child->has("key 21 ''"); }));
  EXPECT_TRUE(child->has("key 0 'a'"));
  EXPECT_TRUE(child->has("key 13 ''"));
}

TEST_F(gtkOxWidgetScreenWallClockTest, ANativeControlTakesRealClicks) {
  x.click(screenX + 190, screenY + 25);
  EXPECT_TRUE(gtkPumpUntil([&] { return button->clicks == 1; }));
  EXPECT_TRUE(top->log.empty() || !top->has("left down 40 15"));
}

TEST_F(gtkOxWidgetScreenWallClockTest, ADisabledWidgetGetsNoClicksAndIsToldOnce) {
  child->enableWidget(false, oxSystemSettings::cursor_watch);
  // Repeating the current state must not call on_enableWidget again, so the log holds one entry.
  child->enableWidget(false, oxSystemSettings::cursor_watch);
  EXPECT_EQ(std::count(child->log.begin(), child->log.end(), "disabled"), 1);
  EXPECT_FALSE(child->checkWidgetIsEnabled());
  x.click(screenX + 30, screenY + 15);
  // No event is expected, so there is nothing to wait for; a fixed time gives a wrongly delivered
  // click the chance to show up.
  gtkPumpFor(100);
  EXPECT_FALSE(child->has("left down 20 5"));
  child->enableWidget(true, oxSystemSettings::cursor_watch);
  EXPECT_TRUE(child->has("enabled"));
  EXPECT_EQ(child->getCursor(), oxSystemSettings::cursor_arrow);
}

TEST_F(gtkOxWidgetScreenWallClockTest, ResizingClampsAndOnlyASizeChangeIsReported) {
  cRecordingWidget* fresh = new cRecordingWidget(top);
  // The widget was made 1 x 1 at (0, 0), and a request for 0 x -5 there counts as no change.
  EXPECT_FALSE(fresh->resizeWidget(0, 0, 0, -5));
  // A maximum of 0 sets no limit: the request for 500 x 400 becomes 300 wide but keeps its height
  // of 400.
  fresh->setWidgetMaximumSize(300, 0);
  EXPECT_TRUE(fresh->resizeWidget(0, 0, 500, 400));
  int w, h;
  fresh->getWidgetSize(w, h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 400);
  EXPECT_TRUE(fresh->has("size 300 400"));
  fresh->log.clear();
  // A pure move returns true as a change of place, but on_size is not called because the size
  // stays the same.
  EXPECT_TRUE(fresh->resizeWidget(5, 5, 300, 400));
  EXPECT_TRUE(fresh->log.empty());
  EXPECT_TRUE(gtkPumpUntil([&] { return fresh->checkIfAllocationMatchesSize(); }));
  delete fresh;
}

// Showing belongs to whoever lays the child out: a child made inside a
// window already on screen stays hidden, placed or not, and the clicks go
// to what lies beneath it until it is shown.
TEST_F(gtkOxWidgetScreenWallClockTest, AChildMadeInAShownWindowStaysHiddenUntilShown) {
  cRecordingWidget* late = new cRecordingWidget(top);
  late->colour = 0xFF0000;
  late->resizeWidget(5, 6, 300, 400);
  gtkPumpFor(100);
  EXPECT_FALSE(late->checkWidgetIsShown());
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(late->getGtkWidget()));
  // The point lies on the button and also inside the hidden widget's rectangle, where it would be
  // 185 19.
  x.click(screenX + 190, screenY + 25);
  EXPECT_TRUE(gtkPumpUntil([&] { return button->clicks == 1; }));
  EXPECT_FALSE(late->has("left down 185 19"));
  EXPECT_EQ(late->paints, 0);

  // The parent's sizer lays it out over the whole parent and shows it.
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->addManagedWidget(late);
  // The layout now places the widget at the parent's origin, over the button, so the same click
  // arrives as 190 25 and the button's count stays at 1.
  top->setBoxSizer(sizer);
  top->generateLayout();
  EXPECT_TRUE(gtkPumpUntil([&] { return late->checkWidgetIsShown() && late->paints > 0; }));
  EXPECT_TRUE(pixelBecomes(190, 25, 0xFF0000));
  x.click(screenX + 190, screenY + 25);
  EXPECT_TRUE(gtkPumpUntil([&] { return late->has("left down 190 25"); }));
  EXPECT_EQ(button->clicks, 1);
  // The parent lets go of the sizer before the widget managed by it is deleted.
  top->setBoxSizer(nullptr);
  delete late;
}

TEST_F(gtkOxWidgetScreenWallClockTest, AOneByOneWidgetAsksGtkForTwoByTwo) {
  cRecordingWidget* tiny = new cRecordingWidget(top);
  GtkRequisition requisition;
  // Has GTK compute the wish afresh and fill in the structure. The widget itself was constructed
  // as 1 x 1.
  gtk_widget_size_request(tiny->getGtkWidget(), &requisition);
  EXPECT_EQ(requisition.width, 2);
  EXPECT_EQ(requisition.height, 2);
  delete tiny;
}

TEST_F(gtkOxWidgetScreenWallClockTest, DestroyingAParentDeletesItsChildrenAndDropsItsEvents) {
  cRecordingWidget* parent = new cRecordingWidget(top);
  cRecordingWidget* kid = new cRecordingWidget(parent);
  bool parentGone = false, kidGone = false;
  // The destructors write through these pointers, so the flags must outlive the widgets.
  parent->destroyed = &parentGone;
  kid->destroyed = &kidGone;
  // Both events are still queued when the parent is deleted, since nothing pumps the loop in
  // between. Left in the queue they would refer to deleted widgets.
  parent->insertCommandEvent(12);
  kid->insertThreadEvent(3);
  delete parent;
  EXPECT_TRUE(kidGone);
  EXPECT_FALSE(root->checkCommandEvents());
  // Only the fixture's child and button remain.
  EXPECT_EQ(top->getNumberOfChildren(), 2u);
}

TEST_F(gtkOxWidgetScreenWallClockTest, CursorsFollowThePointer) {
  // Parks the pointer over the parent, so the child's new cursor is stored but not yet in effect;
  // it takes effect when the pointer enters the child.
  x.moveTo(screenX + 250, screenY + 150);
  gtkPumpFor(50);
  child->setWidgetCursor(oxSystemSettings::cursor_hand);
  EXPECT_EQ(child->getCurrentCursorType(), oxSystemSettings::cursor_arrow);
  x.moveTo(screenX + 30, screenY + 15);
  EXPECT_TRUE(gtkPumpUntil([&] { return child->getCurrentCursorType() == oxSystemSettings::cursor_hand; }));
  // A value outside the known cursor types falls back to the ordinary arrow.
  EXPECT_EQ(gtkOxWidget::gdkCursorFor(oxSystemSettings::cursor_type(42)), GDK_LEFT_PTR);
}

TEST_F(gtkOxWidgetScreenWallClockTest, TextMetricsOfTheWidgetFont) {
  child->setWidgetFont("DejaVu Sans 10");
  // Starting from -1 shows that the zeros for empty text are really written.
  int width = -1, height = -1;
  child->getWidgetTextExtent("", width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  child->getWidgetTextExtent("Voltage", width, height);
  EXPECT_GT(width, 20);
  EXPECT_GT(height, 8);
  int line = 0, ascent = 0, average = 0;
  child->getWidgetTextHeight(line);
  child->getWidgetTextAscentHeight(ascent);
  child->getWidgetTextAverageWidth(average);
  EXPECT_GT(line, ascent);
  EXPECT_GT(average, 0);
  int cachedHeight, cachedAscent, cachedWidth;
  // The root's metrics, looked up by font name, must agree with what the widget reports for the
  // same font.
  root->getSystemTextMetric("DejaVu Sans 10", cachedHeight, cachedAscent, cachedWidth);
  EXPECT_EQ(cachedWidth, average);
}

}  // namespace
}  // namespace ox3::test

namespace ox3::test {
namespace {

// Ink per row of an RGB24 image surface: pixels darker than mid grey.
std::vector<int> inkPerRow(cairo_surface_t* surface) {
  // Cairo requires a flush before the pixels are read directly, or pending drawing could be
  // missing from them.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // Rows may be padded, so they are stepped by the stride in bytes and not by the width.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<int> ink(height, 0);
  // Each pixel is a 32-bit word with blue in its low byte. That one channel is enough here, as the
  // text is black on white and its smoothed edges are judged by the 0x80 limit.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFF) < 0x80) ++ink[y];
  return ink;
}

TEST(gtkOxWidgetTextTest, RotatedTextReadsUpwardsOrDownwards) {
  OX_REQUIRE_DISPLAY();
  gtkApplicationRoot root;
  cTestWindow window("hidden", 0, 0, 100, 100);
  auto* widget = new cRecordingWidget(root, window.window);
  widget->setWidgetFont("DejaVu Sans 12");
  int width, height;
  widget->getWidgetTextExtent("Ramp 2", width, height);
  gtkOxDrawableBitmap up, down;
  widget->createRotatedTextBitmap("Ramp 2", up, true, 0x000000, 0xFFFFFF);
  widget->createRotatedTextBitmap("Ramp 2", down, false, 0x000000, 0xFFFFFF);
  ASSERT_NE(up.getSurface(), nullptr);
  // A quarter turn swaps the sides: the bitmap is as wide as the text is high and has one row per
  // pixel of the text's width.
  EXPECT_EQ(up.getWidth(), height);
  EXPECT_EQ(up.getHeight(), width);
  const std::vector<int> upInk = inkPerRow(up.getSurface()), downInk = inkPerRow(down.getSurface());
  ASSERT_EQ(upInk.size(), size_t(width));
  // Rules out blank bitmaps, which would pass the mirror comparison below with nothing but zeros.
  EXPECT_GT(std::accumulate(upInk.begin(), upInk.end(), 0), 20);
  // The first letter lies at the bottom when the text reads upwards.
  std::vector<int> reversed(downInk.rbegin(), downInk.rend());
  // The two directions differ by half a turn, so the ink counts of one read from the bottom equal
  // those of the other read from the top. The inequality after it shows that the text is not
  // symmetric, so the direction really matters.
  EXPECT_EQ(upInk, reversed);
  EXPECT_NE(upInk, downInk);
  // Deleted by hand before the local window and root are destroyed at the end of the scope.
  delete widget;
}

}  // namespace
}  // namespace ox3::test
