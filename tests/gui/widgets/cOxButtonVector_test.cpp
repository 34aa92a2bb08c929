/*
 * Checks the operations that reach the buttons of a bar by event id: state queries, default role
 * and focus, uniform sizes, visibility, menus and tool tips. The fixture puts a native and a
 * light-weight bar into one shown host window, and the tests call the same kind of operation on
 * either, since both bars offer them.
 */
#include "gui/widgets/cOxButtonVector.h"

#include <gtest/gtest.h>

#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

// A native bar with the buttons 10 "Ten", 11 "Eleven" and 12 "Twelve" in a
// shown window, and a light-weight bar beside it.
class cOxButtonVectorWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("button vector host", 700, 60, 400, 100);
    bar = new oxNativeButtonBar(host, true, false);
    for (long id : {10, 11, 12}) bar->pushButton(id == 10 ? "Ten" : id == 11 ? "Eleven" : "Twelve", id);
    bar->resizeWidget(0, 0, 400, 50);
    icons = new oxBitmapButtonBar(host, true, false);
    icons->pushButton("First", 20);
    icons->pushButton("Second", 21);
    icons->resizeWidget(0, 50, 400, 50);
    showHost("button vector host");
  }

  oxNativeButtonBar* bar = nullptr;
  oxBitmapButtonBar* icons = nullptr;
};

TEST_F(cOxButtonVectorWallClockTest, UnknownIdsAnswerNeutrally) {
  // An unknown id counts as shown, but neither as enabled nor as checked; whether a button exists
  // is for checkButtonExists to answer.
  EXPECT_TRUE(bar->getFlagButtonShown(99));
  EXPECT_FALSE(bar->getFlagChecked(99));
  EXPECT_FALSE(bar->getFlagButtonEnabled(99));
  EXPECT_FALSE(bar->checkButtonExists(99));
  EXPECT_EQ(bar->getLabel(99), "");
  EXPECT_EQ(bar->findButtonMenu(99), nullptr);
  bool checked = true;
  EXPECT_FALSE(bar->findOutIsChecked(99, 1, checked));
  EXPECT_EQ(bar->getLabel(11), "Eleven");
  EXPECT_EQ(icons->getLabel(21), "Second");
  // A button without a menu gives back its own id.
  EXPECT_EQ(bar->checkShowPopupMenu(11), 11);
}

TEST_F(cOxButtonVectorWallClockTest, AFocusedButtonTakesTheDefaultRoleFromTheRequestedOne) {
  // A widget gets the keyboard focus only in a window that has the X input focus, and GTK learns
  // of it through events, hence the wait below.
  x.focusWindow(xWindow);
  ASSERT_TRUE(bar->setFocusToButton(11));
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->findButton(11)->checkWidgetHasFocus(); }));
  // The call succeeds, yet the role goes to the focused 11 and not to the requested 10.
  EXPECT_TRUE(bar->setDefaultButton(10));
  EXPECT_EQ(bar->getDefaultButtonEventId(), 11);
  EXPECT_FALSE(bar->findButton(10)->getFlagDefault());
  EXPECT_EQ(bar->setDefaultToAnyButton(), 11);
}

TEST_F(cOxButtonVectorWallClockTest, WithoutADefaultTheFirstEnabledVisibleButtonBecomesIt) {
  bar->enableButton(10, false);
  EXPECT_EQ(bar->setDefaultToAnyButton(), 11);
  EXPECT_TRUE(bar->findButton(11)->getFlagDefault());
  // Button 10 is disabled already, so no candidate is left and the answer is 0.
  for (long id : {11, 12}) bar->enableButton(id, false);
  EXPECT_EQ(bar->setDefaultToAnyButton(), 0);
  EXPECT_EQ(bar->getDefaultButtonEventId(), 0);
  EXPECT_FALSE(bar->setDefaultButton(12));
  EXPECT_EQ(bar->setFocusToAnyButton(), 0);
}

TEST_F(cOxButtonVectorWallClockTest, IdenticalSizesTakeTheWidestPlusTwenty) {
  icons->findButton(20)->setWidgetMinimumSize(60, 20);
  icons->findButton(21)->setWidgetMinimumSize(75, 24);
  icons->makeSureButtonsHaveIdenticalSize();
  for (long id : {20, 21}) {
    int mw, mh, xw, xh;
    icons->findButton(id)->getWidgetMinimumSize(mw, mh);
    icons->findButton(id)->getWidgetMaximumSize(xw, xh);
    // The width is max(60, 75) + 20 = 95, the height max(20, 24) = 24 with nothing added; an equal
    // minimum and maximum fix the size.
    EXPECT_EQ(std::vector<int>({mw, mh, xw, xh}), std::vector<int>({95, 24, 95, 24}));
  }
}

TEST_F(cOxButtonVectorWallClockTest, ShowingAndHidingByIdAndAll) {
  // The result tells whether anything changed: 20 is shown already, so showing it again gives
  // false.
  EXPECT_FALSE(icons->showButtonImpl(20, true));
  EXPECT_TRUE(icons->showButtonImpl(20, false));
  EXPECT_FALSE(icons->getFlagButtonShown(20));
  // Showing all buttons also resets them: the check goes and the disabled button is enabled again.
  icons->setFlagChecked(21, true);
  icons->enableButton(21, false);
  EXPECT_TRUE(icons->showAllButtonsImpl(true));
  EXPECT_TRUE(icons->getFlagButtonShown(20));
  EXPECT_FALSE(icons->getFlagChecked(21));
  EXPECT_TRUE(icons->getFlagButtonEnabled(21));
  // The list names the complete set to be shown, so an empty one hides both buttons.
  EXPECT_TRUE(icons->showButtonsImpl({}));
  EXPECT_FALSE(icons->getFlagButtonShown(20));
  EXPECT_FALSE(icons->getFlagButtonShown(21));
  EXPECT_TRUE(icons->showButtonsImpl({21}));
  EXPECT_FALSE(icons->getFlagButtonShown(20));
  EXPECT_TRUE(icons->getFlagButtonShown(21));
}

TEST_F(cOxButtonVectorWallClockTest, MenusAndTooltipsByButtonId) {
  ox3::cOxMenuEntry menu;
  menu.pushCheckItem(301, "Option", false);
  bar->setMenuEvents(12, menu);
  icons->setMenuEvents(21, menu);
  EXPECT_TRUE(bar->checkMenuEntry(12, 301, true));
  bool checked = false;
  EXPECT_TRUE(bar->findOutIsChecked(12, 301, checked));
  EXPECT_TRUE(checked);
  bar->uncheckMenuEntries(12);
  // The return value says that the entry was found; its state comes back in checked.
  EXPECT_TRUE(bar->findOutIsChecked(12, 301, checked));
  EXPECT_FALSE(checked);
  EXPECT_TRUE(icons->findButton(21)->checkEventIdMatches(301));
  icons->setButtonTooltip(20, "Tip");
  EXPECT_EQ(std::string(icons->findButton(20)->getToolTipText()), "Tip");
  bar->setButtonTooltip(10, "Native tip");
  EXPECT_EQ(std::string(bar->findButton(10)->getToolTipText()), "Native tip");
}

}  // namespace
}  // namespace ox3::test
