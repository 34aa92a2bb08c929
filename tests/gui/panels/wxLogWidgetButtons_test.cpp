#include "gui/panels/wxLogWidgetButtons.h"

#include <gtest/gtest.h>

#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

class wxLogWidgetButtonsWallClockTest : public cControlWindowTest {
 public:
  void make(bool nocli) {
    bar = new wxLogWidgetButtons(owner, nocli, true, false);
    int w, h;
    bar->getWidgetMinimumSize(w, h);
    place(bar, 10, 10, w, h);
  }
  oxBitmapButton& button(long id) { return *bar->findButton(id); }
  const ox3::cOxMenuEntry& menu() { return button(wxLogWidgetButtons::filterCommand).menu; }
  // (checked, enabled) of a level's entry.
  std::pair<bool, bool> entry(unsigned level) {
    for (const ox3::cOxMenuEntry& item : menu().items)
      if (item.id == wxLogWidgetButtons::firstLevelCommand + long(level)) return {item.checked, item.enabled};
    ADD_FAILURE() << "no entry for level " << level;
    return {false, false};
  }

  wxLogWidgetButtons* bar = nullptr;
};

TEST_F(wxLogWidgetButtonsWallClockTest, TheChosenLevelCarriesTheMarkAndTheIcon) {
  make(false);
  EXPECT_FALSE(button(wxLogWidgetButtons::attachCommand).getFlagShown());
  EXPECT_TRUE(button(wxLogWidgetButtons::filterCommand).getFlagShown());
  EXPECT_TRUE(button(wxLogWidgetButtons::clearCommand).getFlagShown());
  EXPECT_FALSE(button(wxLogWidgetButtons::logFileCommand).getFlagShown());
  EXPECT_FALSE(button(wxLogWidgetButtons::reloadCommand).getFlagShown());
  EXPECT_EQ(button(wxLogWidgetButtons::filterCommand).getBitmapId(), 42u);
  ASSERT_EQ(menu().items.size(), 6u);
  EXPECT_EQ(entry(3), std::make_pair(true, false));

  bar->setSeverity(5);
  EXPECT_EQ(button(wxLogWidgetButtons::filterCommand).getBitmapId(), 48u);
  for (unsigned level = 0; level < 6; ++level)
    EXPECT_EQ(entry(level), std::make_pair(level == 5, level != 5)) << level;
  EXPECT_EQ(menu().items[5].label, "Show all Messages (debug)");

  // Above 6: kept, no icon, no mark.
  bar->setSeverity(9);
  EXPECT_EQ(bar->getSeverity(), 9u);
  EXPECT_EQ(button(wxLogWidgetButtons::filterCommand).getBitmapId(), 48u);
  for (unsigned level = 0; level < 6; ++level) EXPECT_FALSE(entry(level).first);

  bar->showIdeaChoice(true);
  EXPECT_EQ(menu().items.size(), 7u);
  EXPECT_EQ(menu().items[6].label, "Show non-customer Messages");
  bar->showIdeaChoice(false);
  EXPECT_EQ(menu().items.size(), 6u);
}

TEST_F(wxLogWidgetButtonsWallClockTest, AClickOnClearReachesTheOwner) {
  make(true);
  EXPECT_EQ(menu().items.size(), 7u);
  int bx, by, cx, cy, cw, ch;
  bar->getWidgetPosition(bx, by);
  button(wxLogWidgetButtons::clearCommand).getWidgetPosition(cx, cy);
  button(wxLogWidgetButtons::clearCommand).getSizeWH(cw, ch);
  // The pointer comes from elsewhere, as a user's would.
  x.moveTo(5, 5);
  gtkPumpFor(30);
  x.moveTo(screenX + bx + cx + cw / 2, screenY + by + cy + ch / 2);
  gtkPumpFor(30);
  x.click(screenX + bx + cx + cw / 2, screenY + by + cy + ch / 2);
  EXPECT_TRUE(waitForCommand(wxLogWidgetButtons::clearCommand));
}

}  // namespace
}  // namespace ox3::test
