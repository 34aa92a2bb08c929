/*
 * Checks which buttons cZelToolBar shows for each edition and style, how their enabled state and
 * tool tips follow the application data, and which request a click sends to the owner. build()
 * reads the edition and style, so these are set first; later changes in the data reach the bar by
 * an action: 353 for the page commands, 75 for the options and 78 for the page flags. The last
 * test sends these three through a whole main window, the others talk to the bar alone.
 */
#include "app/pages/cZelToolBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/cTuvoMainFrame.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/pages/zelPageFlags.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {
namespace {

class cZelToolBarTest : public pagesFixture {
 protected:
  cZelToolBar* build() {
    bar = new cZelToolBar(holder, *data, owner);
    bar->createToolbar();
    return bar;
  }
  // The labels of the shown buttons, in bar order.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    // Entries of buttons() can be null and a button can exist hidden; both are left out, so the
    // lists compare what a user sees.
    for (oxBitmapButton* b : bar->buttons())
      if (b != nullptr && b->getFlagShown()) out.push_back(b->label());
    return out;
  }
  std::vector<std::string> menu(long id) const {
    std::vector<std::string> out;
    // A button without a menu gives an empty list.
    if (ox3::cOxMenuEntry* m = bar->findButtonMenu(id))
      for (const ox3::cOxMenuEntry& e : m->items) out.push_back(e.label);
    return out;
  }

  cZelToolBar* bar = nullptr;
};

TEST_F(cZelToolBarTest, TheEditionDecidesWhichButtonsAreShown) {
  struct {
    const char* edition;
    unsigned style;
    std::vector<std::string> shown;
  } cases[] = {
      {"quarn", 0,
       {"Exit", "Show Curves", "Add New Connection", "Show Channel List", "Show Device Properties",
        "Show Messages", "Show File Logger", "Show Configuration"}},
      {"tuvo", 0,
       {"Exit", "Show Hardware Browser", "Show Curves", "Add New Connection", "Show Channel List",
        "Show Device Properties", "Show Messages", "Show File Logger", "Show Flags", "Show Configuration",
        "Show Text Editor"}},
      // "Reduced": no browser, no viewer, the page commands on the bar.
      {"hv", 0,
       {"Exit", "Add New Connection", "Show Device Information", "Show Device Properties", "Show Configuration",
        "Show Or Hide Curves", "Show Settings", "Confirm Voltage Settings (Start Ramping)", "Clear Events",
        "Save And Restore Profile", "Remove Managed Device"}},
      // "Complete": the browser and viewer, the page commands in the pages.
      {"hv", 2,
       {"Exit", "Show Hardware Browser", "Add New Connection", "Show Device Information", "Show Overview",
        "Show Waveform Viewer", "Show Device Properties", "Show Configuration"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    data = std::make_unique<cZelGuiMainData>();
    data->mFlagUsedInQuarnZozZuzControl = std::string(c.edition) == "quarn";
    data->mFlagUsedInSingleDeviceTuvoLvHv = std::string(c.edition) == "tuvo";
    data->mGuiStyle = c.style;
    build();
    EXPECT_EQ(shown(), c.shown);
    // Asks whether the button exists at all, not whether it is shown: outside "tuvo" there is none
    // to be shown later.
    EXPECT_EQ(bar->checkButtonExists(cZelToolBar::kShowFlags), std::string(c.edition) == "tuvo");
    // Deleted before the next round frees the data it was built on.
    delete bar;
  }
}

TEST_F(cZelToolBarTest, OnlyTheAmplifierEditionOffersTemperatures) {
  data->mFlagUsedInVorlekControl = true;
  build();
  EXPECT_EQ(menu(cZelToolBar::kShowCurves),
            (std::vector<std::string>{"Show Voltages", "Show Currents", "Show Temperatures",
                                      "Show Voltages And Currents", "Show Voltages And Currents In 2 Windows",
                                      "Hide Curves", "Clear Curve Data"}));
  EXPECT_EQ(menu(cZelToolBar::kSaveAndRestoreProfile),
            (std::vector<std::string>{"Save Profile", "Restore Profiles"}));
  // The second bar is built with the flag off: of the seven entries above, six are left.
  delete bar;
  data->mFlagUsedInVorlekControl = false;
  build();
  EXPECT_EQ(menu(cZelToolBar::kShowCurves).size(), 6u);
}

TEST_F(cZelToolBarTest, PageCommandsFollowTheMenuActivationRecord) {
  build();
  const long commands[] = {cZelToolBar::kShowSettings, cZelToolBar::kConfirmVoltages, cZelToolBar::kClearEvents,
                           cZelToolBar::kSaveAndRestoreProfile, cZelToolBar::kRemoveManagedDevice};
  for (long id : commands) EXPECT_FALSE(bar->getFlagButtonEnabled(id)) << id;

  // Three of the five commands are switched on, two of them with a label of their own that becomes
  // the tool tip. Save And Restore has no label here and keeps its fixed text, and Clear Events,
  // left off, shows that 353 does not enable the whole group.
  data->mFlagShowSettingsEnabled = true;
  data->mShowSettingsLabel = "Show Settings Of Crate 11";
  data->mFlagSaveRestoreProfileEnabled = true;
  data->mFlagRemoveDeviceEnabled = true;
  data->mRemoveDeviceLabel = "Remove Crate 11";
  cZelAction changed(353);
  EXPECT_TRUE(bar->executeAction(changed));
  EXPECT_TRUE(bar->getFlagButtonEnabled(cZelToolBar::kShowSettings));
  EXPECT_EQ(bar->findButton(cZelToolBar::kShowSettings)->getToolTipText(), "Show Settings Of Crate 11");
  EXPECT_TRUE(bar->getFlagButtonEnabled(cZelToolBar::kSaveAndRestoreProfile));
  EXPECT_EQ(bar->findButton(cZelToolBar::kSaveAndRestoreProfile)->getToolTipText(), "Save And Restore Profile");
  EXPECT_TRUE(bar->getFlagButtonEnabled(cZelToolBar::kRemoveManagedDevice));
  EXPECT_EQ(bar->findButton(cZelToolBar::kRemoveManagedDevice)->getToolTipText(), "Remove Crate 11");
  EXPECT_FALSE(bar->getFlagButtonEnabled(cZelToolBar::kClearEvents));
  // An action the bar has no use for is answered with false, so the caller can tell it from a
  // handled one.
  cZelAction other(76);
  EXPECT_FALSE(bar->executeAction(other));
}

TEST_F(cZelToolBarTest, ButtonsAndMenuEntriesSendTheirRequests) {
  build();
  const std::pair<long, unsigned> cases[] = {
      {cZelToolBar::kExit, 37},          {cZelToolBar::kShowHardwareBrowser, 51},
      {cZelToolBar::kAddNewConnection, 50}, {cZelToolBar::kShowConfiguration, 39},
      {cZelToolBar::kRemoveManagedDevice, 269}, {cZelToolBar::kSaveProfile, 267},
      {cZelToolBar::kRestoreProfiles, 268}, {cZelToolBar::kShowInTwoWindows, 60},
      {cZelToolBar::kClearCurveData, 62},
  };
  for (const auto& [id, request] : cases) {
    // Emptied for each id, so the comparison also fails on a second request.
    owner.requests.clear();
    bar->on_commandEvent(id);
    EXPECT_EQ(owner.numbers(), std::vector<unsigned>{request}) << id;
    EXPECT_TRUE(owner.requests.front().intArguments.empty());
  }
  owner.requests.clear();
  bar->on_commandEvent(cZelToolBar::kShowCurves);
  bar->on_commandEvent(cZelToolBar::kSaveAndRestoreProfile);
  // An id that is none of the constants used here has to pass without a request as well.
  bar->on_commandEvent(4711);
  EXPECT_TRUE(owner.requests.empty()) << "a menu button only opens its menu";
}

TEST_F(cZelToolBarTest, APageInFrontGreysItsButtonOnTheNextPass) {
  build();
  showWindow();
  data->mPageFlags[zelPageFlags::messages] = true;
  data->mPageFlags[zelPageFlags::viewer] = true;
  cZelAction flags(78);
  EXPECT_TRUE(bar->executeAction(flags));
  EXPECT_TRUE(bar->getFlagButtonEnabled(cZelToolBar::kShowMessages)) << "the refresh is posted";
  // Action 78 returns before the buttons change, so the event loop has to run. One refresh covers
  // both flags, which is why the viewer's button is checked without another wait.
  ASSERT_TRUE(gtkPumpUntil([&] { return !bar->getFlagButtonEnabled(cZelToolBar::kShowMessages); }));
  EXPECT_FALSE(bar->getFlagButtonEnabled(cZelToolBar::kShowWaveformViewer));
  EXPECT_TRUE(bar->getFlagButtonEnabled(cZelToolBar::kShowConfiguration));
}

// The main page hands the tool bar the three actions it lives on.
TEST_F(cZelToolBarTest, TheMainPagePassesOnOptionsFlagsAndMenuActivation) {
  // A whole main window with its own data: the fixture's data, owner and bar are not used, and
  // changes have to go into getMainData().
  gtkTuvoMainFrame window(*root, nullptr);
  cTuvoMainFrame& frame = *window.getController();
  cZelToolBar& toolBar = *frame.getToolBar();
  cZelGuiMainData& main = window.getMainData();

  main.mFlagClearEventsEnabled = true;
  cZelAction menuActivation(353);
  frame.executeAction(menuActivation);
  EXPECT_TRUE(toolBar.getFlagButtonEnabled(cZelToolBar::kClearEvents));

  main.mGuiStyle = 2;  // "Complete": the page commands move into the pages
  cZelAction options(75);
  // Clear Events is still enabled by the record; the style alone hides its button.
  frame.executeAction(options);
  EXPECT_FALSE(toolBar.getFlagButtonShown(cZelToolBar::kClearEvents));

  main.mPageFlags[zelPageFlags::configuration] = true;
  cZelAction flags(78);
  frame.executeAction(flags);
  EXPECT_TRUE(gtkPumpUntil([&] { return !toolBar.getFlagButtonEnabled(cZelToolBar::kShowConfiguration); }));
}

}  // namespace
}  // namespace ox3::test
