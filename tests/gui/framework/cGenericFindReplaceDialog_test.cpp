/*
 * Drives a find and replace dialog inside a shown host window and checks what the user and the
 * owner get from it. The fixture builds the dialog; the tests act through its methods or through
 * simulated pointer and key input. Results are read from the controls, from the configuration
 * object and from the command strings in the host's log. Simulated input arrives through the event
 * loop, so the tests pump GTK until a condition holds before they go on. The log is emptied at the
 * end of the set-up, so later entries belong to the test body.
 */
#include "gui/framework/cGenericFindReplaceDialog.h"

#include <gtest/gtest.h>

#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

using namespace genericFindReplaceDialog;

// A find dialog in a shown host; its commands land in the host's log.
class cGenericFindReplaceDialogWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("find host", 800, 400, 460, 260);
    dialog = new cGenericFindReplaceDialog(host, find);
    int w, h;
    dialog->getWidgetMinimumSize(w, h);
    // The host is 460 x 260: the dialog takes its full width and at least 200 of its height, even
    // when its own minimum is lower.
    dialog->resizeWidget(0, 0, 460, std::max(h, 200));
    showHost("find host");
    gtkPumpFor(100);
    host->log.clear();
  }
  cDialogControls& controls() { return *dialog->getControls(); }
  cDialogCheckBoxes& boxes() { return *controls().checkBoxes; }
  // Types only once the entry reports the focus, since an earlier key could land elsewhere. The
  // ASSERT ends this helper alone: the caller carries on and then fails at its own wait for the
  // command.
  void focusEntryAndType(gtkOxComboBox* combo, KeySym key) {
    x.focusWindow(xWindow);
    combo->boxSizerVirtualSetFocusToWidget();
    ASSERT_TRUE(gtkPumpUntil([&] { return combo->boxSizerVirtualCheckWidgetHasFocus(); }));
    x.type(key);
  }

  cGenericFindReplaceDialog* dialog = nullptr;
  cGenericFindReplaceDialogConfiguration settings;
};

TEST_F(cGenericFindReplaceDialogWallClockTest, TypesShowTheirFieldsButtonsAndOptions) {
  oxBitmapButtonBar& bar = *dialog->getButtonBar();
  EXPECT_FALSE(controls().replaceComboBox->getFlagShown());
  EXPECT_TRUE(bar.getFlagButtonShown(cmd_switch_to_replace));
  EXPECT_FALSE(bar.getFlagButtonShown(cmd_switch_to_find));
  EXPECT_FALSE(bar.getFlagButtonShown(cmd_options));
  dialog->toggleReplace();
  EXPECT_EQ(dialog->getDialogType(), replace);
  EXPECT_TRUE(controls().replaceComboBox->getFlagShown());
  EXPECT_TRUE(bar.getFlagButtonShown(cmd_switch_to_find));
  EXPECT_TRUE(bar.getFlagButtonShown(cmd_replace_current));
  ASSERT_TRUE(bar.getFlagButtonShown(cmd_options));
  // The ASSERTs before and after this lookup guard what follows: menu is dereferenced and its
  // first two items are indexed.
  const ox3::cOxMenuEntry* menu = bar.findButtonMenu(cmd_options);
  ASSERT_EQ(menu->items.size(), 2u);
  EXPECT_EQ(menu->items[0].label, "Replace all occurences");
  EXPECT_EQ(menu->items[1].id, cmd_replace_all_selection);
  dialog->setDialogType(replace_in_files);
  // The menu is looked up again after the type change instead of through the earlier pointer; it
  // grows from 2 entries to 4.
  EXPECT_EQ(bar.findButtonMenu(cmd_options)->items.size(), 4u);
  dialog->setDialogType(find_only);
  // From find_only the toggle has nowhere to go: the type stays and the switch button remains
  // hidden.
  dialog->toggleReplace();
  EXPECT_EQ(dialog->getDialogType(), find_only);
  EXPECT_FALSE(bar.getFlagButtonShown(cmd_switch_to_replace));
}

TEST_F(cGenericFindReplaceDialogWallClockTest, EntireWordsAndWordStartExcludeEachOtherOnlyForTheUser) {
  // Loading a configuration may check both boxes at once and posts no command; the exclusion
  // belongs to the click further down.
  settings.flagWholeWords = settings.flagWordStart = true;
  dialog->initFromConfig(settings);
  EXPECT_TRUE(boxes().checkBoxWholeWords->isChecked());
  EXPECT_TRUE(boxes().checkBoxWordStart->isChecked());
  EXPECT_TRUE(host->log.empty());
  settings.flagWholeWords = settings.flagWordStart = false;
  dialog->initFromConfig(settings);
  // A check box has no window of its own: the panel's origin plus its place.
  int px, py, bx, by, bw, bh;
  boxes().getWidgetScreenPosition(px, py);
  boxes().checkBoxWholeWords->getWidgetPositionAndSize(bx, by, bw, bh);
  bx += px;
  by += py;
  x.click(bx + 8, by + bh / 2);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 12349"); }));
  EXPECT_TRUE(boxes().checkBoxWholeWords->isChecked());
  EXPECT_FALSE(boxes().checkBoxWordStart->isChecked());
  EXPECT_FALSE(boxes().checkBoxWordStart->checkWidgetIsEnabled());
  x.click(bx + 8, by + bh / 2);
  // The log already holds this command from the first click, so the second click is awaited
  // through the state of the box.
  ASSERT_TRUE(gtkPumpUntil([&] { return !boxes().checkBoxWholeWords->isChecked(); }));
  EXPECT_TRUE(boxes().checkBoxWordStart->checkWidgetIsEnabled());
  EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "command 12349"), 2);
  EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "command 12350"), 0);
}

TEST_F(cGenericFindReplaceDialogWallClockTest, DataToConfigReportsEachKindOfChange) {
  dialog->initFromConfig(settings);
  // The result tells whether the controls differed from settings, which is then brought up to
  // date. Right after loading nothing differs, and a repeated call without an edit returns false
  // again.
  EXPECT_FALSE(dialog->dataToConfig(settings, true));
  boxes().checkBoxCaseSensitive->setChecked(true);
  EXPECT_TRUE(dialog->dataToConfig(settings, true));
  EXPECT_TRUE(settings.flagCaseSensitive);
  controls().searchComboBox->setText("voltage");
  EXPECT_TRUE(dialog->dataToConfig(settings, true));
  EXPECT_EQ(settings.currentSearchString, "voltage");
  EXPECT_EQ(settings.searchHistory.front(), "voltage");
  EXPECT_EQ(controls().searchComboBox->getNumberOfChoices(), 1u);
  // In a find type the replace text is neither read nor stored.
  controls().replaceComboBox->setText("current");
  EXPECT_FALSE(dialog->dataToConfig(settings, true));
  EXPECT_EQ(settings.currentReplaceString, "");
  dialog->toggleReplace();
  // The replace text was set before the switch, yet it counts as a change only now that the type
  // reads the field.
  EXPECT_TRUE(dialog->dataToConfig(settings, true));
  EXPECT_EQ(settings.currentReplaceString, "current");
  EXPECT_EQ(settings.replaceHistory.front(), "current");
}

TEST_F(cGenericFindReplaceDialogWallClockTest, ReturnPostsBySourceFieldAndEscapeIsLeftToTheOwner) {
  dialog->setDialogType(replace);
  focusEntryAndType(controls().searchComboBox, XK_Return);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 12357"); }));
  focusEntryAndType(controls().replaceComboBox, XK_Return);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 12358"); }));
  EXPECT_FALSE(dialog->on_keyDown(oxSystemSettings::key_escape, ""));
}

TEST_F(cGenericFindReplaceDialogWallClockTest, TabMovesRoundTheFieldsAndButtonsReachTheOwner) {
  dialog->setDialogType(replace);
  x.focusWindow(xWindow);
  controls().resetTabTraversalIndex(2);
  ASSERT_TRUE(gtkPumpUntil([&] { return controls().checkReplaceLineEditHasFocus(); }));
  // Index 2 reaches the replace field and index 0 the search field. Ending on 0 gives the Tab
  // press below a known start.
  controls().resetTabTraversalIndex(0);
  ASSERT_TRUE(gtkPumpUntil([&] { return controls().searchComboBox->boxSizerVirtualCheckWidgetHasFocus(); }));
  x.type(XK_Tab);
  ASSERT_TRUE(gtkPumpUntil([&] { return controls().checkReplaceLineEditHasFocus(); }));
  x.type(XK_Tab, {XK_Shift_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return controls().searchComboBox->boxSizerVirtualCheckWidgetHasFocus(); }));
  auto* next = dialog->getButtonBar()->findButton(cmd_find_next);
  int bx, by, bw, bh;
  next->getWidgetScreenPosition(bx, by);
  next->getSizeWH(bw, bh);
  // Into the bar beside the button first: entering a window is no motion.
  x.moveTo(bx + bw / 2, by - 3);
  gtkPumpFor(50);
  x.moveTo(bx + bw / 2, by + bh / 2);
  // The press waits until the button has noticed the pointer above it.
  ASSERT_TRUE(gtkPumpUntil([&] { return next->getFlagMouseOver(); }));
  x.button(1, true);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 12352"); }));
}

}  // namespace
}  // namespace ox3::test
