/*
 * Drives an application root through its event queue, its cached fonts, its tool tips and its drag
 * icon window, and reads the effects back from a recording widget's log or from GTK itself. Events
 * enter through the root or through a widget and land in the same queue, which a test empties
 * either by calling processCommandEvents() or by pumping the main loop. The fixture builds the
 * root first, then the window, then the widget that needs both.
 */
#include "gui/backend/gtkApplicationRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "gui/framework/cOxSystemSettings.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

class gtkApplicationRootWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<cTestWindow>("root test", 0, 0, 100, 100);
    widget = new cRecordingWidget(*root, window->window);
  }
  // Teardown runs against the order of construction, because the widget was built on the root and
  // on the window. If SetUp stops early the pointers are still null, which delete and reset()
  // accept.
  void TearDown() override {
    delete widget;
    window.reset();
    root.reset();
  }

  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cTestWindow> window;
  cRecordingWidget* widget = nullptr;
};

// The second 42 for the same widget is dropped because that pair is already waiting, so five posts
// leave three log entries. Posting through the widget or through the root makes no difference to
// the order.
TEST_F(gtkApplicationRootWallClockTest, QueuesEachPairOnceAndDeliversInPostingOrder) {
  root->insertCommandEvent(widget, 42);
  root->insertCommandEvent(widget, 43);
  root->insertCommandEvent(widget, 42);
  widget->insertCommandEvent(12);
  widget->insertCommandEvent(20);
  EXPECT_TRUE(root->checkCommandEvents());
  root->processCommandEvents();
  EXPECT_FALSE(root->checkCommandEvents());
  // 20 applies the tool tip and is not the application's.
  EXPECT_EQ(widget->log, (std::vector<std::string>{"command 42", "command 43", "command 12"}));
}

// Deliveries one and two repost (reposts 0, then 1) and the third does not, so the log stops at
// three. The fourth batch finds nothing. A repost handled within the running batch would already
// show three entries after the first call.
TEST_F(gtkApplicationRootWallClockTest, AnEventPostedByItsHandlerWaitsForTheNextBatch) {
  int reposts = 0;
  widget->onCommand = [&](long id) {
    if (id == 42 && reposts++ < 2) widget->insertCommandEvent(42);
  };
  widget->insertCommandEvent(42);
  root->processCommandEvents();
  EXPECT_EQ(widget->log.size(), 1u);
  root->processCommandEvents();
  root->processCommandEvents();
  root->processCommandEvents();
  EXPECT_EQ(widget->log.size(), 3u);
}

// Events 2 and 3 are already queued when the handler of event 1 deletes their receiver, so the
// destructor has to take them out of a batch that is being delivered.
TEST_F(gtkApplicationRootWallClockTest, AWidgetDestroyedByAHandlerGetsNothingMoreOfTheBatch) {
  auto* victim = new cRecordingWidget(widget);
  bool gone = false;
  victim->destroyed = &gone;
  widget->onCommand = [&](long) { delete victim; };
  widget->insertCommandEvent(1);
  victim->insertCommandEvent(2);
  victim->insertCommandEvent(3);
  root->processCommandEvents();
  EXPECT_TRUE(gone);
  EXPECT_EQ(widget->log, std::vector<std::string>{"command 1"});
}

// The worker is joined before the loop is pumped, so the event is posted from the other thread but
// delivered on this one. Command 12 follows the thread event, hence the wait is for the later of
// the two entries.
TEST_F(gtkApplicationRootWallClockTest, AThreadEventFromAWorkerArrivesThroughTheMainLoop) {
  std::thread worker([this] { widget->insertThreadEvent(7); });
  worker.join();
  ASSERT_TRUE(gtkPumpUntil([&] { return widget->has("command 12"); }));
  EXPECT_EQ(widget->log, (std::vector<std::string>{"thread 7", "command 12"}));
}

TEST_F(gtkApplicationRootWallClockTest, ADueTimerArrivesThroughTheMainLoop) {
  widget->insertTimerEvent(31);
  widget->startEventTimer(31, 20, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return widget->has("timer 31"); }));
}

// Without a native widget posts are refused on entry, which leaves the root's queue empty, and
// even a direct processCommandEvent() does not reach the handler.
TEST_F(gtkApplicationRootWallClockTest, AWidgetWithoutNativeWidgetDropsItsEvents) {
  class cBare : public gtkOxWidget {
   public:
    using gtkOxWidget::gtkOxWidget;
    void on_commandEvent(long) override { ++commands; }
    int commands = 0;
  } bare(*root);
  bare.insertCommandEvent(42);
  bare.insertThreadEvent(1);
  EXPECT_FALSE(root->checkCommandEvents());
  bare.processCommandEvent(12);
  bare.processCommandEvent(42);
  EXPECT_EQ(bare.commands, 0);
}

// Stands outside the fixture because the root must go while an event is still queued. Pumping
// afterwards gives a main loop source left behind the chance to fire, and passing means that
// nothing crashed.
TEST(gtkApplicationRootLifetimeTest, DestroyingTheRootDeliversNothingStillQueued) {
  OX_REQUIRE_DISPLAY();
  auto root = std::make_unique<gtkApplicationRoot>();
  // Never a real widget: delivering it would crash.
  root->insertCommandEvent(reinterpret_cast<gtkOxWidget*>(alignof(gtkOxWidget)), 5);
  root.reset();
  gtkPumpFor(30);
  SUCCEED();
}

// Counted relative to the start, as a new root may already hold descriptions. Pango keeps sizes in
// units of PANGO_SCALE (1024), so 10 points read back as 10240.
TEST_F(gtkApplicationRootWallClockTest, ParsesEachFontDescriptionOnce) {
  const size_t before = root->getNumberOfFontDescriptions();
  PangoFontDescription* first = root->getFontDescription("Sans 10");
  EXPECT_EQ(root->getFontDescription("Sans 10"), first);
  EXPECT_EQ(root->getNumberOfFontDescriptions(), before + 1);
  EXPECT_EQ(pango_font_description_get_size(first), 10 * PANGO_SCALE);
}

// Asking for "font_default_bold" first occupies that name, so the derived font gets an "x"
// appended. Later requests return the same description and name, while "font_header" is free and
// keeps its plain form.
TEST_F(gtkApplicationRootWallClockTest, DerivesTheBoldFontUnderAFreeName) {
  root->setSystemFont(oxSystemSettings::font_default, "DejaVu Sans 9");
  root->getFontDescriptionImpl("font_default_bold");
  std::string name;
  PangoFontDescription* bold = root->getFontDescription(oxSystemSettings::font_bold, name);
  EXPECT_EQ(name, "font_default_boldx");
  EXPECT_EQ(pango_font_description_get_weight(bold), PANGO_WEIGHT_BOLD);
  EXPECT_EQ(root->getSystemFontNoDefault(oxSystemSettings::font_bold), "font_default_boldx");
  std::string again;
  EXPECT_EQ(root->getFontDescription(oxSystemSettings::font_bold, again), bold);
  EXPECT_EQ(again, name);
  root->getFontDescription(oxSystemSettings::font_header, name);
  EXPECT_EQ(name, "font_header");
}

// underline starts as true so that the false afterwards proves it was written. A description
// without a size makes the call return false.
TEST_F(gtkApplicationRootWallClockTest, ReadsFontAttributes) {
  int size = 0;
  std::string family;
  bool bold = false, italic = false, underline = true;
  EXPECT_TRUE(root->getFontAttributes("Sans Bold Italic 12", size, family, bold, italic, underline));
  EXPECT_EQ(size, 12);
  EXPECT_EQ(family, "Sans");
  EXPECT_TRUE(bold);
  EXPECT_TRUE(italic);
  EXPECT_FALSE(underline);
  EXPECT_FALSE(root->getFontAttributes("Sans", size, family, bold, italic, underline));
}

TEST_F(gtkApplicationRootWallClockTest, SetsAndRemovesToolTipsWithoutTheDevelopmentLibrary) {
  GtkWidget* button = gtk_button_new_with_label("tip");
  // The new button has a floating reference and no parent to take it. Sinking it makes the test
  // the owner, which the final unref gives up after the destroy.
  g_object_ref_sink(button);
  root->setToolTipForWidget(button, "Switch the channel on");
  gchar* text = gtk_widget_get_tooltip_text(button);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "Switch the channel on");
  g_free(text);
  root->setToolTipForWidget(button, "");
  EXPECT_EQ(gtk_widget_get_tooltip_text(button), nullptr);
  gtk_widget_destroy(button);
  g_object_unref(button);
}

// The second call returns the same widget with the 16 x 16 request of the first icon, although the
// new one is 32 x 24.
TEST_F(gtkApplicationRootWallClockTest, TheDragIconWindowKeepsTheSizeOfTheFirstIcon) {
  EXPECT_EQ(root->createDragIconWidget(nullptr), nullptr);
  GdkPixbuf* small = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 16, 16);
  GdkPixbuf* large = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 32, 24);
  gdk_pixbuf_fill(small, 0xFF0000FF);
  gdk_pixbuf_fill(large, 0x00FF00FF);
  GtkWidget* first = root->createDragIconWidget(small);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(root->createDragIconWidget(large), first);
  int width = 0, height = 0;
  gtk_widget_get_size_request(first, &width, &height);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  g_object_unref(small);
  g_object_unref(large);
}

}  // namespace
}  // namespace ox3::test
