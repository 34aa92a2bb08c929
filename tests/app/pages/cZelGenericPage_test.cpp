/*
 * Checks a whole page: its button bar, the contents beside it and the menus both feed. Host
 * actions enter through executeAction, requests of the contents through zelVirtualCallBack and
 * button or menu ids through on_commandEvent; results are read from the owner's requests, the bar
 * and the menu flags and labels in the shared data. A scripted module decides what the menus and
 * buttons may offer. The last group sends real pointer and key events through an X client, so
 * there the window has to be shown and laid out before positions are read, and effects are awaited
 * by pumping the GTK loop.
 */
#include "app/pages/cZelGenericPage.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/pages/cZelDeviceSettingsDialog.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "devices/model/cDevice.h"
#include "tests/app/pages/pagesTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"

namespace {

using ox3::test::gtkPumpUntil;
using property_type = ox3::deviceProperty::property_type;

// With the two polarities in front, the output sub-menu has 2 + 16 = 18 entries, a number the
// tests below count on.
constexpr unsigned kOutputModes = 16;
// Added to GTK's double-click time, so that a wait does not end right on the limit.
constexpr int kDoubleClickMarginMs = 100;

// A module that offers the tool-bar menu of a channel whose output can be
// reconfigured: switch on and off, "Output Configuration" with two
// polarities and sixteen modes, then "Clear Channel Events".
class scriptedModule : public ox3::cDevice {
 public:
  // The order of the entries matters, because button ids are derived from it: the first entry
  // belongs to 15029 and each later one to an id 100 higher. With profileFirst set, the profile
  // sub-menu takes the first place and moves the others on by one.
  bool deviceVirtualGetDeviceMenu(const ox3::cDeviceProperty& property, ox3::device::cDeviceMenuEntry& menu,
                                  const ox3::device::cDeviceMenuOptions& options) override {
    asked.push_back(property);
    if (profileFirst) {
      ox3::device::cDeviceMenuEntry& profile = menu.pushSubEntry("Save And Restore Profile", property_type(155));
      profile.pushEntry(property_type(157), "Save Profile", true, false, false);
    }
    menu.pushEntry(property_type(94), "Switch Channel On", true, false, true);
    menu.pushEntry(property_type(95), "Switch Channel Off", false, true, true);
    if (options.forToolBar) {
      ox3::device::cDeviceMenuEntry& sub = menu.pushSubEntry("Output Configuration", property_type(582));
      // Type 101 comes before type 100, so places in this sub-menu do not follow ascending types.
      sub.pushEntry(property_type(101), "Negative Polarity", true, false, true);
      sub.pushEntry(property_type(100), "Positive Polarity", true, true, true);
      // Mode m gets type 103 + m, so the sixteen modes run from 103 to 118 and fill places 3 to
      // 18. Mode 0 differs from the rest in one flag.
      for (unsigned mode = 0; mode < kOutputModes; ++mode)
        sub.pushEntry(property_type(103 + mode), "Mode " + std::to_string(mode), true, mode == 0, true);
    }
    menu.pushEntry(property_type(98), "Clear Channel Events", true, false, false);
    return true;
  }
  bool deviceVirtualGetDeviceFlags(const ox3::cDeviceProperty&, ox3::device::cDeviceFlags& out) override {
    out = flags;
    return true;
  }
  // Counts the looks at the counters, which is how a test sees that a tick got as far as this
  // device. Both counters stay at 1, so after the first look nothing seems to have changed.
  void deviceVirtualCheckForUpdates(unsigned& structure, unsigned& value) override {
    ++counterReads;
    structure = value = 1;
  }
  // The text set here is what the menu labels add after their command, as in "Clear Events For
  // Crate A".
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    if (!answers) return false;
    property.text = label;
    property.status = status;
    return true;
  }

  std::vector<ox3::cDeviceProperty> asked;
  unsigned counterReads = 0;
  ox3::device::cDeviceFlags flags;
  bool profileFirst = false;
  bool answers = true;
  std::string label;
  ox3::deviceProperty::device_status_type status = ox3::deviceProperty::device_status_type(0);
};

class ZelGenericPage : public ox3::test::pagesFixture {
 protected:
  // The layout is generated by hand once the size is known, and the requests are cleared last, so
  // tests start counting from zero. The caller deletes the page.
  cZelGenericPage* makePage(zel::zel_page_type kind, uint32_t id = 7) {
    auto* page = new cZelGenericPage(holder, *data, owner, kind, id);
    page->resizeWidget(0, 0, 900, 700);
    page->generateLayout();
    owner.requests.clear();
    return page;
  }
  // The data takes ownership of the module; the returned pointer lets a test go on scripting it.
  // The downcast is valid because the object is created as a scriptedModule in the same line.
  scriptedModule* addModule() {
    return static_cast<scriptedModule*>(data->appendManagedDevice(std::make_unique<scriptedModule>()));
  }
  size_t countRequests(unsigned number) const {
    const std::vector<unsigned> all = owner.numbers();
    return static_cast<size_t>(std::count(all.begin(), all.end(), number));
  }
  // The device page shows the settings of channel 2 of slot 0 of crate id.
  static void showChannelSettings(cZelGenericPage& page, uint32_t id) {
    cZelAction settings(291, static_cast<long long>(id), 0LL, 2LL);
    page.executeAction(settings);
  }
  // Lists the ids in the order of the bar and leaves hidden buttons out, so the first element is
  // the first button a user sees.
  static std::vector<long> shownIds(const cZelGenericPage& page) {
    std::vector<long> ids;
    for (oxBitmapButton* b : page.getButtonBar()->buttons())
      if (b->getFlagShown()) ids.push_back(b->eventId);
    return ids;
  }
};

TEST_F(ZelGenericPage, TheBrowserHasItsButtonsInARowAboveOtherPagesInAColumnBeside) {
  showWindow();
  for (zel::zel_page_type kind : {1u, 13u}) {
    cZelGenericPage* page = makePage(kind);
    // Positions mean nothing until the pending layout has run, hence the wait before they are
    // read.
    ASSERT_TRUE(gtkPumpUntil([&] { return !page->getFlagLayoutPending(); }));
    int bx, by, bw, bh, cx, cy, cw, ch;
    page->getButtonBar()->getWidgetPositionAndSize(bx, by, bw, bh);
    page->getContents()->getWidgetPositionAndSize(cx, cy, cw, ch);
    if (kind == 1) {
      EXPECT_TRUE(page->getButtonBar()->getFlagHorizontal());
      EXPECT_LE(by + bh, cy) << "bar above the contents";
    } else {
      EXPECT_FALSE(page->getButtonBar()->getFlagHorizontal());
      EXPECT_LE(bx + bw, cx) << "bar left of the contents";
    }
    delete page;
  }
}

TEST_F(ZelGenericPage, RequestsOfTheContentsAreAnsweredOrPassedToTheHost) {
  cZelGenericPage* page = makePage(10, 41);
  cZelGenericPageImpl& contents = *page->getContents();

  // Request 211 without an argument gets the page's id, 41, while one that already names page 5
  // keeps it. The results also follow the owner's answer, false at first and true after it is
  // switched.
  cZelAction untitled(211);
  EXPECT_FALSE(contents.zelVirtualCallBack(untitled));
  cZelAction titled(211, 5LL);
  owner.answer = true;
  EXPECT_TRUE(contents.zelVirtualCallBack(titled));
  ASSERT_EQ(2u, owner.requests.size());
  EXPECT_EQ(41, owner.requests[0].getIntArgument(0)) << "the page's own id is added";
  EXPECT_EQ(5, owner.requests[1].getIntArgument(0)) << "a given id stays";

  // Button switches stay inside the page.
  owner.requests.clear();
  // One request number works both ways: argument 1 enables button 10110 and argument 0 disables
  // it.
  cZelAction enableAdd(138, 1LL);
  EXPECT_TRUE(contents.zelVirtualCallBack(enableAdd));
  EXPECT_TRUE(page->getButtonBar()->getFlagButtonEnabled(10110));
  cZelAction disableAdd(138, 0LL);
  contents.zelVirtualCallBack(disableAdd);
  EXPECT_FALSE(page->getButtonBar()->getFlagButtonEnabled(10110));
  EXPECT_TRUE(owner.requests.empty());
  delete page;
}

TEST_F(ZelGenericPage, HostActionsDependOnThePageKind) {
  cZelGenericPage* messages = makePage(13);
  cZelAction added(277);
  EXPECT_FALSE(messages->executeAction(added)) << "a messages page ignores a new crate";
  cZelGenericPage* connections = makePage(10);
  // No crate 12 is registered. The messages page below sends its four requests for it all the
  // same, the third carrying the number 12, so showing a level does not depend on a device being
  // there.
  cZelAction crate(284, 12LL);
  EXPECT_FALSE(connections->executeAction(crate)) << "a connections page only reconfigures";
  EXPECT_TRUE(owner.requests.empty());
  cZelAction onMessages(284, 12LL);
  EXPECT_TRUE(messages->executeAction(onMessages));
  EXPECT_EQ((std::vector<unsigned>{209, 210, 185, 189}), owner.numbers());
  EXPECT_EQ(12, owner.requests[2].getIntArgument(0));
  delete connections;
  delete messages;
}

TEST_F(ZelGenericPage, ARemoveRequestGoesOutOnlyForARegisteredCrate) {
  scriptedModule* module = addModule();
  cZelGenericPage* page = makePage(13);
  // The crate to remove is taken from the menu's selected element, not from an argument of action
  // 358. An id 50 higher has no device behind it and 0 stands for no crate here, so neither leads
  // to a request.
  struct {
    uint32_t crate;
    size_t removes;
  } cases[] = {{module->mDeviceId, 1}, {module->mDeviceId + 50, 0}, {0, 0}};
  for (const auto& c : cases) {
    owner.requests.clear();
    data->mMenuActivationDevice.crateIndex = c.crate;
    cZelAction remove(358);
    page->executeAction(remove);
    // Only requests 257 are counted, so others that the action may cause do not disturb the
    // result.
    EXPECT_EQ(c.removes, countRequests(257)) << c.crate;
    if (c.removes == 1) {
      EXPECT_EQ(c.crate, static_cast<uint32_t>(owner.requests.front().getIntArgument(0)));
    }
  }
  delete page;
}

TEST_F(ZelGenericPage, TheMessageFilterChecksAndDisablesTheChosenLevel) {
  cZelGenericPage* page = makePage(13);
  ox3::cOxMenuEntry* menu = page->getButtonBar()->findButtonMenu(10134);
  ASSERT_NE(nullptr, menu);
  ASSERT_EQ(6u, menu->items.size());
  // The levels go up and down, 2, 0, 3, 5, and all six entries are looked at after each step, so a
  // mark left behind by the previous choice is caught. The button's bitmap has to change along
  // with the menu.
  struct {
    unsigned level;
    unsigned bitmap;
  } cases[] = {{2, 45}, {0, 43}, {3, 42}, {5, 48}};
  for (const auto& c : cases) {
    page->severityLevelChanged(c.level);
    for (unsigned level = 0; level < 6; ++level) {
      const ox3::cOxMenuEntry& entry = menu->items[level];
      EXPECT_EQ(level == c.level, entry.checked) << c.level << " " << level;
      EXPECT_EQ(level != c.level, entry.enabled) << c.level << " " << level;
    }
    EXPECT_EQ(c.bitmap, page->getButtonBar()->findButton(10134)->getBitmapId()) << c.level;
  }
  // The place in the menu equals the level, so items[2] holds the text of level 2.
  EXPECT_EQ("Show Information and all Errors", std::string(menu->items[2].label));
  delete page;
}

TEST_F(ZelGenericPage, DeviceMenuButtonsStepByAHundredSoEveryOutputModeSendsItsOwnCommand) {
  data->setFlagUsedInQuarnZozZuzControl(true);
  scriptedModule* module = addModule();
  cZelGenericPage* page = makePage(12, 0);
  showChannelSettings(*page, module->mDeviceId);
  // Switch on, switch off, the output sub-menu and clear events take places 0 to 3. Place k gets
  // id 15029 + 100 * k, which puts the sub-menu on 15229.
  ASSERT_EQ(4u, page->getDeviceMenu().subEntries.size());
  EXPECT_EQ((std::vector<long>{15029, 15129, 15229, 15329}), shownIds(*page));
  EXPECT_EQ(124u, page->getButtonBar()->findButton(15229)->getBitmapId());
  EXPECT_EQ(18u, page->getButtonBar()->findButtonMenu(15229)->items.size());

  // Every entry of the 18-entry sub-menu, and the entry after it.
  for (unsigned k = 1; k <= 18; ++k) {
    owner.requests.clear();
    page->on_commandEvent(15229 + k);
    ASSERT_EQ(1u, owner.requests.size()) << k;
    ASSERT_EQ(202u, owner.requests[0].type);
    // Places 1 and 2 are types 101 and 100; from place 3 on the type is 103 + (k - 3), so k = 3
    // gives 103 and k = 18 gives 118.
    const unsigned expected = k <= 2 ? (k == 1 ? 101 : 100) : 103 + (k - 3);
    EXPECT_EQ(expected, static_cast<unsigned>(owner.requests[0].mProperties.at(0).type)) << k;
  }
  owner.requests.clear();
  page->on_commandEvent(15329);
  ASSERT_EQ(1u, owner.requests.size());
  EXPECT_EQ(98u, static_cast<unsigned>(owner.requests[0].mProperties.at(0).type));

  // Beyond the last entry nothing is a device-menu command.
  owner.requests.clear();
  // This id would belong to place 4, one past the last of the four entries.
  page->on_commandEvent(15429);
  EXPECT_TRUE(owner.requests.empty());
  delete page;
}

TEST_F(ZelGenericPage, AProfileEntryOutsideAChannelListKeepsItsIdButGetsNoButton) {
  data->setFlagUsedInQuarnZozZuzControl(true);
  scriptedModule* module = addModule();
  module->profileFirst = true;
  cZelGenericPage* page = makePage(12, 0);
  showChannelSettings(*page, module->mDeviceId);
  // Ids count places in the menu and not buttons on the bar. The profile sub-menu holds place 0
  // and with it 15029, so switching on, now at place 1, answers to 15129 although it sits on the
  // first button. Numbering by button would send the wrong command.
  const std::vector<long> ids = shownIds(*page);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(15129, ids.front()) << "the second entry on the first button";
  EXPECT_EQ(page->getButtonBar()->buttons().front()->eventId, 15129);

  // The switch-on entry carries the button's check mark as its value.
  owner.requests.clear();
  page->on_commandEvent(15129);
  ASSERT_EQ(1u, owner.requests.size());
  EXPECT_EQ(94u, static_cast<unsigned>(owner.requests[0].mProperties.at(0).type));
  EXPECT_EQ(0, owner.requests[0].mProperties.at(0).integerValue);
  delete page;
}

TEST_F(ZelGenericPage, ShowingALevelRunsTheShowActionThenAsksForTitleStatusAndTree) {
  // All four lists begin with 209 and 210. After them the numbers follow the level, 180 + level
  // and then 184 + level: a crate, level 5, gives 185 and 189, and the system, level 4, gives 184
  // and 188.
  struct {
    zel::zel_page_type kind;
    unsigned level;  // 5 crate, 6 module, 7 channel
    std::vector<unsigned> requests;
  } cases[] = {
      {13, 5, {209, 210, 185, 189}},
      {13, 6, {209, 210, 186, 190}},
      {13, 7, {209, 210, 187, 191}},
      {13, 4, {209, 210, 184, 188}},
  };
  for (const auto& c : cases) {
    cZelGenericPage* page = makePage(c.kind, 3);
    owner.requests.clear();
    switch (c.level) {
      case 4: page->showOverview(); break;
      case 5: page->showCrateDetails(12); break;
      case 6: page->showModuleDetails(12, 1); break;
      default: page->showChannelDetails(12, 1, 4); break;
    }
    EXPECT_EQ(c.requests, owner.numbers()) << c.level;
    ASSERT_GE(owner.requests.size(), 2u);
    EXPECT_EQ(3, owner.requests[1].getIntArgument(0)) << "title for the page's id";
    // The system has no crate number to compare, so its title text is checked instead; the other
    // levels carry crate 12 in their third request.
    if (c.level == 4) {
      EXPECT_EQ("System", owner.requests[1].getStringArgument(0));
    } else {
      EXPECT_EQ(12, owner.requests[2].getIntArgument(0));
    }
    delete page;
  }
}

// Each level's page shows the buttons its device's flags allow, in the
// words of its level.
TEST_F(ZelGenericPage, LevelPagesShowTheButtonsTheFlagsAllowInTheirLevelsWords) {
  scriptedModule* module = addModule();
  module->flags.flag5 = true;  // clear events
  module->flags.confirmVoltageSettings = true;
  module->flags.showSettings = true;
  module->flags.switchChannelOff = true;
  module->flags.isCrate = true;
  const long long id = module->mDeviceId;
  // The flags are the same for all three kinds, so the differences come from the kind of page
  // alone: the words on the buttons, no profile button for a channel, and switching off offered
  // only there.
  struct {
    zel::zel_page_type kind;
    unsigned show;
    const char* settings;
    const char* profile;  // null: no profile button
    bool switchOff;
  } cases[] = {
      {5, 279, "Crate Settings", "Save And Restore Profile", false},
      {6, 280, "Module Settings", "Save And Restore Profile For Crate", false},
      {7, 281, "Channel Settings", nullptr, true},
  };
  for (const auto& c : cases) {
    cZelGenericPage* page = makePage(c.kind, 3);
    // Crate, slot 0 and channel 1 are passed at all levels, so one form of the action serves the
    // whole table.
    cZelAction show(c.show, id, 0LL, 1LL);
    page->executeAction(show);
    const std::vector<long> ids = shownIds(*page);
    // Looks among the visible buttons only: a button that exists but is hidden counts as absent.
    auto shown = [&](long button) { return std::find(ids.begin(), ids.end(), button) != ids.end(); };
    auto tip = [&](long button) { return std::string(page->getButtonBar()->findButton(button)->getToolTipText()); };
    EXPECT_TRUE(shown(10111)) << c.kind;
    EXPECT_EQ("Clear Events", tip(10111)) << c.kind;
    EXPECT_TRUE(shown(10143)) << c.kind << ": confirm";
    EXPECT_TRUE(shown(10121)) << c.kind << ": value spreadsheet";
    ASSERT_TRUE(shown(10122)) << c.kind;
    EXPECT_EQ(c.settings, tip(10122));
    EXPECT_EQ(c.profile != nullptr, shown(10142)) << c.kind;
    if (c.profile != nullptr) {
      EXPECT_EQ(c.profile, tip(10142));
    }
    EXPECT_EQ(c.switchOff, shown(10128)) << c.kind;
    EXPECT_FALSE(shown(10127)) << c.kind << ": switching all on is not allowed";
    delete page;
  }
}

TEST_F(ZelGenericPage, MenuActivationFollowsTheSelectedElement) {
  scriptedModule* module = addModule();
  // The flags are emptied first, so the two set afterwards are the only permissions, and the
  // confirm command has to come out disabled.
  module->flags.clear();
  module->flags.showSettings = true;
  module->flags.flag5 = true;
  module->label = "Crate A";
  data->mFlagStarted = true;
  // Both kinds get the same selected element. Saving and restoring a profile is the one result
  // that differs, as it depends on the page as well; the other flags and labels have to agree.
  struct {
    zel::zel_page_type kind;
    bool profile;
  } kinds[] = {{7, false}, {13, true}};
  for (const auto& k : kinds) {
    cZelGenericPage* page = makePage(k.kind);
    owner.requests.clear();
    data->mMenuActivationDevice.clear();
    data->mMenuActivationDevice.type = property_type(20);
    data->mMenuActivationDevice.crateIndex = module->mDeviceId;
    // The update writes its results into the shared data. The device's text "Crate A" is added to
    // the commands that apply to it, giving "Show Settings For Crate A" or "Remove Crate A", while
    // the disabled confirm command keeps its plain text.
    page->updateMenuActivation();
    EXPECT_EQ(k.profile, data->mFlagSaveRestoreProfileEnabled) << k.kind;
    EXPECT_TRUE(data->mFlagShowSettingsEnabled);
    EXPECT_EQ("Show Settings For Crate A", data->mShowSettingsLabel);
    EXPECT_EQ("Clear Events For Crate A", data->mClearEventsLabel);
    EXPECT_FALSE(data->mFlagConfirmVoltagesEnabled);
    EXPECT_EQ("Confirm Voltage Settings (Start Ramping)", data->mConfirmVoltagesLabel);
    EXPECT_TRUE(data->mFlagRemoveDeviceEnabled);
    EXPECT_EQ("Remove Crate A", data->mRemoveDeviceLabel);
    EXPECT_EQ(std::vector<unsigned>{263}, owner.numbers());
    delete page;
  }

  // An empty label keeps the default texts.
  module->label.clear();
  cZelGenericPage* page = makePage(13);
  // The element selected in the loop is still set, so this looks at the same device, now without a
  // text.
  page->updateMenuActivation();
  EXPECT_EQ("Show Settings", data->mShowSettingsLabel);
  EXPECT_EQ("Clear Events", data->mClearEventsLabel);
  delete page;
}

TEST_F(ZelGenericPage, ConfirmingSendsTheWriteRequestOfTheSelectionsLevel) {
  data->mGuiStyle = 2;  // the pages' own selection, not the menus' element
  scriptedModule* module = addModule();
  cZelGenericPage* page = makePage(12, 0);
  // One page is taken from the channel's settings up to the system's, so each confirm has to
  // follow the latest level shown. The request numbers do not run in the order of the levels: 291
  // leads to 202, but 290 to 208 and 289 to 206.
  struct {
    zel::zel_action_type show;
    unsigned request;
  } cases[] = {{291, 202}, {290, 208}, {289, 206}, {288, 203}};
  for (const auto& c : cases) {
    cZelAction show(c.show, static_cast<long long>(module->mDeviceId), 0LL, 1LL);
    page->executeAction(show);
    // Cleared after the level is shown, so the single request counted below can come only from the
    // confirm action.
    owner.requests.clear();
    cZelAction confirm(354);
    EXPECT_TRUE(page->executeAction(confirm));
    ASSERT_EQ(1u, owner.requests.size()) << c.show;
    EXPECT_EQ(c.request, owner.requests[0].type) << c.show;
    ASSERT_EQ(1u, owner.requests[0].mProperties.size());
    // The property is 454 at all levels; only the request number says how far the write reaches.
    EXPECT_EQ(454u, static_cast<unsigned>(owner.requests[0].mProperties[0].type));
  }
  delete page;
}

TEST_F(ZelGenericPage, TheActionsMenuOfACrateListsWhatTheDeviceOffers) {
  scriptedModule* crate = addModule();
  data->mGuiStyle = 2;
  cZelGenericPage* page = makePage(5);
  page->showCrateDetails(crate->mDeviceId);
  // The menu is built for the crate that the page shows, so the crate has to be in place before
  // the menu is asked for.
  ASSERT_EQ(crate->mDeviceId, static_cast<uint32_t>(page->contents()->mCrate));
  // flag11 and flag6 are set in both rounds, so the entries 10146 and 10130 stay and only the
  // front of the menu changes. The reset entry brings its separator with it; without the reset the
  // menu must not begin with a separator.
  struct {
    bool reset;
    std::vector<long> ids;  // 0: separator
  } cases[] = {{false, {10146, 10130}}, {true, {10154, 0, 10146, 10130}}};
  for (const auto& c : cases) {
    crate->flags.clear();
    crate->flags.isCrate = true;
    crate->flags.flag16 = c.reset;
    crate->flags.flag11 = crate->flags.flag6 = true;
    ox3::cOxMenuEntry menu;
    page->generateMenu(menu);
    std::vector<long> ids;
    for (const ox3::cOxMenuEntry& item : menu.items)
      ids.push_back(item.type == ox3::oxMenuEntry::separator ? 0 : item.id);
    EXPECT_EQ(c.ids, ids) << c.reset;
    if (c.reset) {
      EXPECT_EQ("Reset Crate", std::string(menu.items[0].label));
    }
  }
  delete page;
}

TEST_F(ZelGenericPage, SettingsInADialogGetTheTicksWhileOpenAndGoWhenClosed) {
  scriptedModule* module = addModule();
  cZelGenericPage* page = makePage(13);
  showWindow();
  struct cCheck {
    cZelGenericPage* page;
    scriptedModule* module;
    bool open = false;
    zel::zel_page_type level = 0;
    unsigned readsBefore = 0, readsAfter = 0;
  } check{page, module};
  // showConfiguration does not return while the dialog is open, so the timer is armed first and
  // its callback does the work from inside the dialog's loop. It runs once.
  g_timeout_add(
      200,
      [](gpointer p) -> gboolean {
        auto* c = static_cast<cCheck*>(p);
        cZelDeviceSettingsDialog* dialog = c->page->getSettingsDialog();
        c->open = dialog != nullptr && dialog->getPage() != nullptr;
        if (!c->open) return FALSE;
        c->level = dialog->getPage()->contents()->mPageType;
        // The counts are taken directly before and after the tick. Nothing else can run on this
        // thread in between, so a higher count comes from the tick. It is sent to the outer page,
        // which has to hand it on to the dialog.
        c->readsBefore = c->module->counterReads;
        cZelAction tick(276);
        c->page->executeAction(tick);
        c->readsAfter = c->module->counterReads;
        // This command ends the modal run, which lets showConfiguration return and the checks
        // after it run.
        dialog->getPage()->on_commandEvent(10148);  // its "Close" button
        return FALSE;
      },
      &check);
  // The show action for channel 2 goes in as it is; the dialog's page, and not the messages page,
  // has to end up at level 7.
  cZelAction settings(291, static_cast<long long>(module->mDeviceId), 0LL, 2LL);
  page->showConfiguration(settings);
  EXPECT_TRUE(check.open);
  EXPECT_EQ(7u, check.level) << "the dialog shows the channel's settings";
  EXPECT_GT(check.readsAfter, check.readsBefore) << "the tick reached the page inside the dialog";
  // Once closed, the dialog must no longer be reachable through the page, or a later tick would be
  // sent to it.
  EXPECT_EQ(nullptr, page->getSettingsDialog());
  delete page;
}

// Clicks and keys go through the X server to the page's real buttons and
// pop-up menus.
class ZelGenericPageWallClockTest : public ZelGenericPage {
 protected:
  // Presses the button of that id and, from the menu it opens, the entry
  // that downs arrow presses reach.
  void chooseFromButtonMenu(cZelGenericPage& page, long id, unsigned downs) {
    oxBitmapButton* button = page.getButtonBar()->findButton(id);
    ASSERT_NE(nullptr, button);
    int barX = 0, barY = 0, x = 0, y = 0, w = 0, h = 0;
    // The target on the screen is the bar's screen position plus the button's position inside the
    // bar plus half the button's size.
    page.getButtonBar()->getWidgetScreenPosition(barX, barY);
    button->getWidgetPosition(x, y);
    button->getSizeWH(w, h);
    // Into the bar first: entering a window is no motion inside it.
    xClient.moveTo(barX + x + w / 2, barY + y + h + 6);
    ox3::test::gtkPumpFor(50);
    // The pointer comes from 6 pixels below the button and moves up into its middle, which gives
    // the button a motion to notice.
    xClient.moveTo(barX + x + w / 2, barY + y + h / 2);
    // The press waits until the button knows that the pointer is over it; sent earlier, it could
    // come before the button is ready for it.
    ASSERT_TRUE(gtkPumpUntil([&] { return button->getFlagMouseOver(); }));
    // The first Down lands on the first entry, so ten of them reach the tenth; Return then chooses
    // it.
    std::vector<KeySym> keys(downs, XK_Down);
    keys.push_back(XK_Return);
    struct cPending {
      ox3::test::cXTestClient* x;
      std::vector<KeySym> keys;
    };
    // The keys cannot be typed here: the menu opens only after the caller pumps the loop and the
    // click is handled. The timer sends them 300 ms later from that same loop, and the callback
    // frees the pending keys after its one run.
    g_timeout_add(
        300,
        [](gpointer p) -> gboolean {
          auto* pending = static_cast<cPending*>(p);
          for (KeySym key : pending->keys) pending->x->type(key);
          delete pending;
          return FALSE;
        },
        new cPending{&xClient, keys});
    xClient.button(1, true);
    xClient.button(1, false);
  }

  // Moves the pointer onto the bar's button of that id and clicks it.
  void pressButton(cZelGenericPage& page, long id) {
    oxBitmapButton* button = page.getButtonBar()->findButton(id);
    ASSERT_NE(nullptr, button);
    // A position above 0 is taken as the sign that the layout has placed the button. Before that,
    // the computed point would miss it.
    ASSERT_TRUE(gtkPumpUntil([&] {
      int x = 0, y = 0;
      button->getWidgetPosition(x, y);
      return y > 0;
    }));
    int barX = 0, barY = 0, x = 0, y = 0, w = 0, h = 0;
    page.getButtonBar()->getWidgetScreenPosition(barX, barY);
    button->getWidgetPosition(x, y);
    button->getSizeWH(w, h);
    // Into the bar first: entering a window is no motion inside it.
    xClient.moveTo(barX + x + w / 2, barY + y + h + 6);
    ox3::test::gtkPumpFor(50);
    xClient.moveTo(barX + x + w / 2, barY + y + h / 2);
    ASSERT_TRUE(gtkPumpUntil([&] { return button->getFlagMouseOver(); }));
    xClient.button(1, true);
    xClient.button(1, false);
  }
  // GTK takes a press soon after the last one for the second click of a
  // double click, which a button does not take as a press of its own.
  void waitOutDoubleClick() {
    // The time is read from the running GTK settings and not assumed: a setting of 400 ms gives a
    // wait of 500 ms.
    gint doubleClickMs = 0;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &doubleClickMs, nullptr);
    ox3::test::gtkPumpFor(doubleClickMs + kDoubleClickMarginMs);
  }
  // Clicks into the field, selects what it holds and types the text over
  // it, key by key (digits and dots).
  void typeInto(gtkOxSingleLineEdit& field, const std::string& text) {
    int x = 0, y = 0, w = 0, h = 0;
    field.getWidgetScreenPosition(x, y);
    field.getSizeWH(w, h);
    xClient.click(x + w / 2, y + h / 2);
    ox3::test::gtkPumpFor(50);
    xClient.type(XK_a, {XK_Control_L});
    // For digits and dots the X key symbol equals the character code, '1' being 0x31 in both, so a
    // plain cast is enough. Characters outside Latin-1 would need a real translation.
    for (const char c : text) xClient.type(static_cast<KeySym>(static_cast<unsigned char>(c)));
    // The keys travel through the X server, so the text arrives bit by bit and is polled until it
    // is complete.
    ASSERT_TRUE(gtkPumpUntil([&] { return std::string(field.getText()) == text; }))
        << "the field holds \"" << std::string(field.getText()) << "\"";
  }

  // GoogleTest builds a new fixture object for each test, so each gets its own client and checks
  // valid() before using it.
  ox3::test::cXTestClient xClient;
};

// The connection page offers both kinds of connection: the serial form
// comes first, and a press on "Add SNMP Network Device" shows the network
// form, after which "Add USB Or RS232 Device" leads back.
TEST_F(ZelGenericPageWallClockTest, TheConnectionPageSwitchesBetweenItsKindsOfConnection) {
  ASSERT_TRUE(xClient.valid());
  cZelGenericPage* page = makePage(10, 0);
  showWindow();
  const std::vector<long> shown = shownIds(*page);
  for (long id : {10132L, 10133L}) EXPECT_NE(std::find(shown.begin(), shown.end(), id), shown.end()) << id;
  // The page has to start on the serial form, or the first press would prove nothing.
  ASSERT_FALSE(page->getContents()->checkNetworkConnectionIsShown());
  pressButton(*page, 10133);
  EXPECT_TRUE(gtkPumpUntil([&] { return page->getContents()->checkNetworkConnectionIsShown(); }));
  pressButton(*page, 10132);
  EXPECT_TRUE(gtkPumpUntil([&] { return !page->getContents()->checkNetworkConnectionIsShown(); }));
  delete page;
}

// A user types a range that is none, or a port that is none, into "Add SNMP
// Network Device" and presses "Start Search For Devices": one line names
// what was typed, no scan starts and the fields stay open for the next try.
TEST_F(ZelGenericPageWallClockTest, TheSnmpRangeFormRefusesAStartOfNoRangeNamingWhatWasTyped) {
  ASSERT_TRUE(xClient.valid());
  cZelGenericPage* page = makePage(10, 0);
  showWindow();
  pressButton(*page, 10133);
  ASSERT_TRUE(gtkPumpUntil([&] { return page->getContents()->checkNetworkConnectionIsShown(); }));
  auto& form = *page->getContents()->getSnmpForm();
  // Only one field is wrong at a time, so the message can name just that one. 300 is too large for
  // a part of an IPv4 address, and 70000 and 0 lie beyond the two ends of the port range.
  const struct {
    const char* first;
    const char* port;
    const char* said;
  } cases[] = {
      {"300.1.1.1", "161", "No valid first IP address defined: \"300.1.1.1\" is no IPv4 address."},
      {"127.0.0.1", "70000", "No valid SNMP port defined: \"70000\" is no port; ports run from 1 to 65535."},
      {"127.0.0.1", "0", "No valid SNMP port defined: \"0\" is no port; ports run from 1 to 65535."},
  };
  // The last address is typed once and has to survive the refused starts; each round rewrites only
  // the first address and the port. An ASSERT inside a helper leaves just the helper, hence the
  // wrapper that stops the test as well.
  ASSERT_NO_FATAL_FAILURE(typeInto(form.getLastAddressField(), "127.0.0.1"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    ASSERT_NO_FATAL_FAILURE(typeInto(form.getFirstAddressField(), c.first));
    ASSERT_NO_FATAL_FAILURE(typeInto(form.getPortField(), c.port));
    // Without this, the message of the previous round would satisfy the wait below before the new
    // press is handled.
    owner.requests.clear();
    waitOutDoubleClick();
    ASSERT_NO_FATAL_FAILURE(pressButton(*page, 10120));
    ASSERT_TRUE(gtkPumpUntil([&] {
      return std::any_of(owner.requests.begin(), owner.requests.end(),
                         [](const cZelAction& a) { return a.type == zel::act_status_message_request; });
    })) << "nothing was said";
    std::vector<std::string> said;
    for (const cZelAction& a : owner.requests) {
      EXPECT_NE(a.type, zel::act_clear_found_devices) << "the found devices were emptied for no scan";
      if (a.type == zel::act_status_message_request) said.push_back(a.getStringArgument(0));
    }
    // Comparing the whole list also rules out a second line about the same refusal.
    EXPECT_EQ(said, std::vector<std::string>{c.said});
    EXPECT_FALSE(form.getScan().getFlagRunning());
    EXPECT_TRUE(form.getFirstAddressField().checkWidgetIsEnabled());
  }
  delete page;
}

TEST_F(ZelGenericPageWallClockTest, OutputModeSevenChosenFromTheButtonMenuSendsModeSeven) {
  ASSERT_TRUE(xClient.valid());
  data->setFlagUsedInQuarnZozZuzControl(true);
  scriptedModule* module = addModule();
  cZelGenericPage* page = makePage(12, 0);
  showWindow();
  showChannelSettings(*page, module->mDeviceId);
  // The menu buttons appear only with the channel's settings, so the test waits until the layout
  // has placed this one before aiming at it.
  ASSERT_TRUE(gtkPumpUntil([&] {
    int x = 0, y = 0;
    page->getButtonBar()->findButton(15229)->getWidgetPosition(x, y);
    return y > 0;
  }));
  ox3::test::gtkPumpFor(200);
  // Two polarities, then modes 0 to 7: the tenth entry.
  chooseFromButtonMenu(*page, 15229, 10);
  ASSERT_TRUE(gtkPumpUntil([&] { return !owner.requests.empty(); }));
  ASSERT_EQ(202u, owner.requests[0].type);
  // Place 10 is mode 10 - 3 = 7, and its type is 103 + 7 = 110.
  EXPECT_EQ(110u, static_cast<unsigned>(owner.requests[0].mProperties.at(0).type)) << "mode 7, not clear events";
  delete page;
}

TEST_F(ZelGenericPageWallClockTest, ALevelChosenFromTheMessageFilterMenuBecomesTheFilter) {
  ASSERT_TRUE(xClient.valid());
  data->mGuiStyle = 2;  // details pages show their buttons
  cZelGenericPage* page = makePage(13);
  showWindow();
  ASSERT_TRUE(gtkPumpUntil([&] { return page->checkLoggerIsShown(); }));
  ox3::test::gtkPumpFor(200);
  // One Down reaches the first entry, which is level 0 and goes with bitmap 43.
  chooseFromButtonMenu(*page, 10134, 1);
  // The new bitmap is the sign that the choice has gone through; only then are the marks in the
  // menu read.
  ASSERT_TRUE(gtkPumpUntil([&] { return page->getButtonBar()->findButton(10134)->getBitmapId() == 43; }));
  const ox3::cOxMenuEntry& menu = *page->getButtonBar()->findButtonMenu(10134);
  EXPECT_TRUE(menu.items[0].checked);
  EXPECT_FALSE(menu.items[0].enabled);
  EXPECT_FALSE(menu.items[3].checked);
  delete page;
}

}  // namespace
