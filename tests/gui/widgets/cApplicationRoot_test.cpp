/*
 * Checks that the base class's hooks answer no, null or empty and leave their output arguments
 * alone, and that a drag path runs back towards its start in steps.
 */
#include "gui/widgets/cApplicationRoot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(cApplicationRootBase, HooksAnswerNoAndTheDragPathShrinks) {
  cApplicationRoot root;
  oxDialogBoxes::cOpenMultipleFilesDialog files;
  oxDialogBoxes::cMessageBoxDialogData box;
  ox3::cOxMenuEntry menu;
  unsigned colour = 5;
  int chosen = 3;
  std::string name = "kept";
  EXPECT_FALSE(root.applicationRootVirtualOpenMultipleExistingFilesDialog(files));
  EXPECT_FALSE(root.applicationRootVirtualShowModalMessageBoxDialog(box));
  EXPECT_FALSE(root.applicationRootVirtualOpenColourDialog(1, colour));
  EXPECT_FALSE(root.applicationRootVirtualShowPopupMenuDialog(menu, 0, 0, chosen));
  EXPECT_FALSE(root.applicationRootVirtualOpenFileDialog("", name));
  EXPECT_EQ(root.applicationRootVirtualGetInterpreterPtr(), nullptr);
  EXPECT_EQ(root.applicationRootVirtualGetWindowPathName(), "");
  EXPECT_EQ(colour, 5u);
  EXPECT_EQ(name, "kept");
  EXPECT_FALSE(root.getFlagHasGlobalTimer());  // the root is the timer

  // From the end point (100, 40), each step takes 0.25 off the factor: 0.75 gives (75, 30), then
  // come (50, 20) and (25, 10). At 0 the call returns false, so the start itself is not in the
  // path.
  root.setDnDPoints(0, 0, 100, 40);
  std::vector<std::pair<int, int>> path;
  int x = 0, y = 0;
  while (root.decrementDnDFactor(0.25, x, y)) path.emplace_back(x, y);
  EXPECT_EQ(path, (std::vector<std::pair<int, int>>{{75, 30}, {50, 20}, {25, 10}}));
}

}  // namespace
