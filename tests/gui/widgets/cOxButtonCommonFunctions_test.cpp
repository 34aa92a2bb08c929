/*
 * Checks three kinds of helper that buttons share: filling in the data of a file dialog, moving
 * the keyboard focus along a row of controls, and matching event ids against a button and its
 * menu. The dialog test points HOME at a temporary directory and reuses one dialog object, so a
 * later call has to overwrite what an earlier one left. The focus test carries one step counter
 * and one search flag through successive calls, a control at a time.
 */
#include "gui/widgets/cOxButtonCommonFunctions.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/files/cOxFilePath.h"
#include "gui/widgets/cOxButtonCommonEventId.h"
#include "tests/gui/cOxSizerChildTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

TEST(cOxButtonCommonFunctionsDialog, StartDirectoryAndTitle) {
  ox3::test::oxTestTempDirectory home("oxhome");
  ASSERT_TRUE(home.ok());
  ox3::test::oxTestEnvironment environment;
  environment.set("HOME", home.string());
  oxDialogBoxes::cOpenMultipleFilesDialog dialog;
  // Set beforehand to show that the call clears it.
  dialog.flagMultiple = true;

  // An empty name starts in the home directory itself.
  cOxButtonCommonFunctions::createOpenMultipleFilesDialogData(dialog, "", true, false, "");
  EXPECT_EQ(dialog.directory, ox3::cOxFilePath(home.string()).name());
  EXPECT_EQ(dialog.title, "Open File");
  EXPECT_FALSE(dialog.flagMultiple);

  cOxButtonCommonFunctions::createOpenMultipleFilesDialogData(dialog, "", false, false, "/var/log");
  EXPECT_EQ(dialog.directory, "/var/log");
  EXPECT_EQ(dialog.title, "Save File");

  // A file name is cut to its parent, /data/run, which wins over the fallback /var.
  cOxButtonCommonFunctions::createOpenMultipleFilesDialogData(dialog, "/data/run/out.csv", false, false, "/var");
  EXPECT_EQ(dialog.directory, "/data/run");

  // In directory mode the name is itself the start, so /data/run is not cut to /data.
  cOxButtonCommonFunctions::createOpenMultipleFilesDialogData(dialog, "/data/run", false, true, "");
  EXPECT_EQ(dialog.directory, "/data/run");
  EXPECT_EQ(dialog.title, "Create Directory");
  EXPECT_TRUE(dialog.flagDirectory);
  EXPECT_FALSE(dialog.flagOpen);
  cOxButtonCommonFunctions::createOpenMultipleFilesDialogData(dialog, "/data", true, true, "");
  EXPECT_EQ(dialog.title, "Open Directory");
}

TEST(cOxButtonCommonFunctionsFocus, SearchThenCountDown) {
  ox3::test::cOxSizerChild first, second;
  first.onScreen = second.onScreen = true;
  cOxButtonCommonFunctions functions;
  int steps = 5;
  bool searching = true;
  EXPECT_FALSE(functions.setFocusForButtonTraversal<ox3::test::cOxSizerChild>(nullptr, steps, true, searching, true));
  first.focus = true;
  // The control that holds the focus ends the search: it gives the focus up and the counter goes
  // from 5 to 0.
  EXPECT_FALSE(functions.setFocusForButtonTraversal(&first, steps, true, searching, true));
  EXPECT_FALSE(first.focus);
  EXPECT_FALSE(searching);
  EXPECT_EQ(steps, 0);
  second.enabled = false;
  EXPECT_FALSE(functions.setFocusForButtonTraversal(&second, steps, true, searching, true));
  EXPECT_EQ(steps, 0);  // disabled controls do not count
  steps = 2;
  second.enabled = true;
  // With 2 steps, the first enabled control uses one up and the second takes the focus.
  EXPECT_FALSE(functions.setFocusForButtonTraversal(&first, steps, true, searching, true));
  EXPECT_TRUE(functions.setFocusForButtonTraversal(&second, steps, true, searching, true));
  EXPECT_TRUE(second.focus);
}

TEST(cOxButtonCommonEventIdMenu, IdsAndSubMenus) {
  cOxButtonCommonEventId button;
  EXPECT_FALSE(button.checkEventIdMatches(5));
  button.eventId = 12353;
  button.menu.pushCheckItem(13336, "Replace all", false);
  EXPECT_TRUE(button.checkEventIdMatches(12353));
  EXPECT_TRUE(button.checkEventIdMatches(13336));
  // The first id has to belong to the button, so 1 leaves the entry 13336 unchecked.
  EXPECT_FALSE(button.checkSubMenuEntry(1, 13336, true));
  EXPECT_FALSE(button.menu.items[0].checked);
  EXPECT_TRUE(button.checkSubMenuEntry(12353, 13336, true));
  EXPECT_TRUE(button.menu.items[0].checked);
  EXPECT_TRUE(button.enableSubMenuEntry(12353, 13336, false));
  EXPECT_FALSE(button.menu.items[0].enabled);
  button.uncheckMenuEntries();
  EXPECT_FALSE(button.menu.items[0].checked);
  oxSystemSettings::key_code_type key = oxSystemSettings::key_character;
  EXPECT_TRUE(button.handleKeyLocally("", 0, 0, key, false, false, false));
}

}  // namespace
