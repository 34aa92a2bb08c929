/*
 * Drives real GTK buttons and a check box, by direct calls and by X input sent through x and
 * clickAt, and checks the command ids that reach owner. Input and redrawing come back through the
 * main loop, so the tests pump it until a command or condition appears. Where a test must show
 * that nothing more is sent, it pumps for a fixed time and then compares the total from
 * commandsOf.
 */
#include "gui/backend/gtkOxButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/framework/cOxSystemSettings.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/gtkRightToLeftTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxButtonWallClockTest : public cControlWindowTest {};

TEST_F(gtkOxButtonWallClockTest, ClicksAndSpaceSendTheIdReturnGoesToTheParentChain) {
  auto* button = new gtkOxButton(owner, "Apply", 0);
  EXPECT_EQ(button->getWidgetLabel(), "gtkOxButton");
  EXPECT_EQ(button->label(), "Apply");
  place(button, 20, 20, 80, 30);
  clickAt(button);
  ASSERT_TRUE(waitForCommand(0));
  button->setFocusToWidget();
  x.type(XK_space);
  ASSERT_TRUE(waitForCommand(0, 2));
  x.type(XK_Return);
  ASSERT_TRUE(gtkPumpUntil([&] { return owner->has("key 13 ''"); }));
  // A command set off by Return could still be on its way, so the loop runs 50 ms more before the
  // total of 2, one click and one space, is taken as final.
  gtkPumpFor(50);
  EXPECT_EQ(commandsOf(0), 2);
}

// A button labelled with a number shows it in a right-to-left language as
// in any other, pixel for pixel, also after a new label.
TEST_F(gtkOxButtonWallClockTest, NumbersReadLeftToRightInARightToLeftLanguage) {
  auto* made = new gtkOxButton(owner, "-0.5", 60);
  auto* relabelled = new gtkOxButton(owner, "Apply", 61);
  relabelled->setLabel("240.");
  place(made, 20, 20, 100, 30);
  place(relabelled, 20, 70, 100, 30);
  const auto shown = [&](gtkOxButton* button) { return shownPixels(button->getGtkWidget()); };
  gtkTestDrain();
  // The reference pixels must be taken before the language changes, and after the drain, so that
  // both buttons are already drawn.
  const std::vector<unsigned> madeLeftToRight = shown(made), relabelledLeftToRight = shown(relabelled);
  for (const char* language : {"he_IL", "ar_EG"}) {
    SCOPED_TRACE(language);
    gtkTestRightToLeftLanguage rightToLeft(language);
    if (!rightToLeft.ok()) GTEST_SKIP() << rightToLeft.failure();
    // If the window had stayed left to right, equal pixels below would prove nothing.
    ASSERT_EQ(gtk_widget_get_direction(made->getGtkWidget()), GTK_TEXT_DIR_RTL) << "the window lays out right to left";
    EXPECT_TRUE(gtkPumpUntil([&] { return shown(made) == madeLeftToRight; })) << made->label();
    EXPECT_TRUE(gtkPumpUntil([&] { return shown(relabelled) == relabelledLeftToRight; })) << relabelled->label();
  }
  EXPECT_EQ(relabelled->label(), "240.");
}

TEST_F(gtkOxButtonWallClockTest, AButtonWithAMenuSendsOnlyTheChosenEntry) {
  auto* button = new gtkOxButton(owner, "Ramp", 50);
  button->menu.pushItem(51, "Up");
  button->menu.pushItem(0, "Nothing");
  place(button, 20, 20, 80, 30);
  // The keys must arrive while the menu is open, so the timer is set before the click and fires
  // 150 ms later. A lambda without captures converts to the C callback, hence x comes in through
  // the data pointer; FALSE makes the timer fire once.
  g_timeout_add(
      150,
      [](gpointer p) -> gboolean {
        auto* x = static_cast<cXTestClient*>(p);
        x->type(XK_Down);
        x->type(XK_Return);
        return FALSE;
      },
      &x);
  clickAt(button);
  ASSERT_TRUE(waitForCommand(51));
  g_timeout_add(
      150,
      [](gpointer p) -> gboolean {
        static_cast<cXTestClient*>(p)->type(XK_Escape);
        return FALSE;
      },
      &x);
  clickAt(button);
  // Outlasts the 150 ms timer, so Escape has been typed before the counts are read: id 50 stays at
  // 0 and id 51 at the 1 from the first round.
  gtkPumpFor(400);
  EXPECT_EQ(commandsOf(50), 0);
  EXPECT_EQ(commandsOf(51), 1);
}

TEST_F(gtkOxButtonWallClockTest, EnablingByIdAndTheCheckedLook) {
  auto* button = new gtkOxButton(owner, "Scan", 60);
  button->menu.pushItem(61, "Deep");
  EXPECT_TRUE(button->enableMenuEntry(61, false));
  EXPECT_FALSE(button->menu.findMenuEntryForId(61)->enabled);
  EXPECT_TRUE(button->checkWidgetIsEnabled());
  // The button's own id, 60, switches the button itself off, whereas 61 above touched just the
  // menu entry.
  EXPECT_TRUE(button->enableMenuEntry(60, false));
  EXPECT_FALSE(button->checkWidgetIsEnabled());
  // A relief set by hand shows that unchecking an unchecked button leaves the look alone; a real
  // change writes HALF for checked and NONE for unchecked.
  gtk_button_set_relief(GTK_BUTTON(button->getGtkWidget()), GTK_RELIEF_NORMAL);
  button->setFlagChecked(false);
  EXPECT_EQ(gtk_button_get_relief(GTK_BUTTON(button->getGtkWidget())), GTK_RELIEF_NORMAL);
  button->setFlagChecked(true);
  EXPECT_EQ(gtk_button_get_relief(GTK_BUTTON(button->getGtkWidget())), GTK_RELIEF_HALF);
  button->setFlagChecked(false);
  EXPECT_EQ(gtk_button_get_relief(GTK_BUTTON(button->getGtkWidget())), GTK_RELIEF_NONE);
  int minW, minH, maxW, maxH;
  button->getWidgetMinimumSize(minW, minH);
  button->getWidgetMaximumSize(maxW, maxH);
  EXPECT_EQ(minW, maxW);
  EXPECT_EQ(minH, maxH);
  gtkOxButton bare(owner);
  EXPECT_EQ(bare.label(), "");
}

TEST_F(gtkOxButtonWallClockTest, ImageButtonsAreSquareWithTheLabelAsToolTip) {
  auto* button = new gtkOxBitmapMenuButton(owner, 85u, "Filter", 70);
  const int side = root->getSmallToolbarButtonSize(16, 16);
  int w, h;
  button->getWidgetMinimumSize(w, h);
  EXPECT_EQ(w, side);
  EXPECT_EQ(h, side);
  button->getWidgetMaximumSize(w, h);
  EXPECT_EQ(w, side);
  EXPECT_FALSE(GTK_WIDGET_CAN_FOCUS(button->getGtkWidget()));
  place(button, 20, 20, side, side);
  ASSERT_TRUE(gtkPumpUntil([&] {
    gchar* tip = gtk_widget_get_tooltip_text(button->getGtkWidget());
    const bool set = tip != nullptr && std::string(tip) == "Filter";
    g_free(tip);
    return set;
  }));
  clickAt(button, side / 2, side / 2);
  EXPECT_TRUE(waitForCommand(70));
  auto* text = new gtkOxBitmapMenuButton(owner, "Plain", 71);
  EXPECT_EQ(text->label(), "Plain");
}

TEST_F(gtkOxButtonWallClockTest, ACheckBoxReportsEachChangeOnce) {
  auto* box = new gtkOxCheckBox(owner, "Ramp slowly", true, 80);
  EXPECT_TRUE(box->isChecked());
  place(box, 20, 80, 150, 25);
  // The start value is not reported, nor is setting true again. The total then goes to 1 for the
  // call, 2 for the click and 3 for the space.
  EXPECT_EQ(commandsOf(80), 0);
  box->setChecked(true);
  gtkPumpFor(30);
  EXPECT_EQ(commandsOf(80), 0);
  box->setChecked(false);
  EXPECT_EQ(commandsOf(80), 1);
  clickAt(box, 8, 12);
  ASSERT_TRUE(waitForCommand(80, 2));
  EXPECT_TRUE(box->isChecked());
  box->setFocusToWidget();
  x.type(XK_space);
  ASSERT_TRUE(waitForCommand(80, 3));
  EXPECT_FALSE(box->isChecked());
  gtkPumpFor(50);
  EXPECT_EQ(commandsOf(80), 3);
}

TEST_F(gtkOxButtonWallClockTest, FocusTraversalCountsDownToTheControl) {
  auto* first = new gtkOxButton(owner, "One", 1);
  auto* second = new gtkOxCheckBox(owner, "Two", false, 2);
  place(first, 10, 10, 60, 30);
  place(second, 10, 50, 100, 25);
  // The first control uses up one of the two steps and declines; the second is reached with the
  // last step and takes the focus.
  int steps = 2;
  bool searching = false;
  EXPECT_FALSE(first->boxSizerVirtualSetFocusForTraversal(steps, true, searching, true));
  EXPECT_TRUE(second->boxSizerVirtualSetFocusForTraversal(steps, true, searching, true));
  EXPECT_TRUE(gtkPumpUntil([&] { return second->checkWidgetHasFocus(); }));
  // With searching set, the control that holds the focus ends the search: it clears the flag, sets
  // steps to 0 even from 5, and returns false. The wait above matters, as second must already have
  // the focus.
  searching = true;
  steps = 5;
  EXPECT_FALSE(second->boxSizerVirtualSetFocusForTraversal(steps, true, searching, true));
  EXPECT_FALSE(searching);
  EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace ox3::test
