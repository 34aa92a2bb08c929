/*
 * Tests a labelled frame that holds child widgets and a file name field with a Browse command. The
 * frame test clicks a button inside the group and follows its command to the owner, then shrinks
 * the group below its minimum. The Browse tests prepare an answer for the file chooser before
 * sending the command that opens it, and compare the folder it started in and the name left in the
 * field.
 */
#include "gui/backend/gtkOxWidgetWithLabel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxEdit.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

class gtkOxWidgetWithLabelWallClockTest : public cControlWindowTest {
 public:
  // Answers the file chooser the next Browse opens: records its title,
  // folder and selection mode, then picks `pick` (empty: cancels).
  void answerChooser(std::string pick) {
    const auto wait = gtkTestFileChooserAnswer::eWait::folderKnown;
    // The callback runs after answerChooser has returned, so it owns pick and stores what it reads
    // in members for the test to check.
    chooser_.answerNext(wait, [this, pick = std::move(pick)](GtkWidget* dialog) {
      title_ = gtk_window_get_title(GTK_WINDOW(dialog));
      folder_ = gtkTestChooserFolder(dialog);
      multiple_ = gtk_file_chooser_get_select_multiple(GTK_FILE_CHOOSER(dialog));
      if (pick.empty())
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      else
        chooser_.acceptFile(pick);
    });
  }

  gtkTestFileChooserAnswer chooser_;
  std::string title_, folder_;
  // Starts true, so that the expected false can only come from a chooser that was really opened
  // and read.
  bool multiple_ = true;
};

TEST_F(gtkOxWidgetWithLabelWallClockTest, ChildrenCommandsReachTheOwnerAndTheFrameKeepsItsMinimum) {
  auto* group = new gtkOxWidgetWithLabel(owner, "Supply");
  EXPECT_EQ(group->getWidgetLabel(), "gtkOxWidgetWithLabel");
  EXPECT_EQ(group->getFrameWidget()->getWidgetLabel(), "gtk_frame");
  auto* button = new gtkOxButton(group, "On", 120);
  group->addManagedWidget(button, false);
  int minW, minH;
  group->getWidgetMinimumSize(minW, minH);
  // The group needs more width than its button alone, because the frame adds its own border.
  EXPECT_GT(minW, button->getWidgetMinimumWidth());
  place(group, 10, 10, 250, 120);
  int bx, by, bw, bh;
  button->getWidgetPositionAndSize(bx, by, bw, bh);
  EXPECT_GT(bx, 5);
  EXPECT_GT(by, 5);
  int sx, sy;
  group->getWidgetScreenPosition(sx, sy);
  // The button's position is relative to the group, so the group's screen position is added to hit
  // the button's centre.
  x.click(sx + bx + bw / 2, sy + by + bh / 2);
  EXPECT_TRUE(waitForCommand(120));
  group->setLabel("Supply 2");
  EXPECT_STREQ(gtk_frame_get_label(GTK_FRAME(group->getFrameWidget()->getGtkWidget())), "Supply 2");
  // 5 by 5 is less than the frame needs, so the frame widget stays at the minimum measured above.
  group->resizeWidget(10, 10, 5, 5);
  int fw, fh;
  group->getFrameWidget()->getWidgetSize(fw, fh);
  EXPECT_EQ(fw, minW);
  EXPECT_EQ(fh, minH);
}

TEST_F(gtkOxWidgetWithLabelWallClockTest, BrowseStartsInTheDefaultDirectoryAndACancelChangesNothing) {
  oxTestTempDirectory directory("oxfileedit");
  auto* field = new gtkOxFileLineEdit(owner, true, false);
  field->setDefaultDirectory(directory.string());
  place(field, 10, 10, 300, field->getWidgetMinimumHeight());
  // Has to come before the browse command, which returns only after the chooser has been answered;
  // the members are checked right after it.
  answerChooser("");
  field->on_commandEvent(gtkOxFileLineEdit::browseEventId);
  EXPECT_EQ(title_, "Open File");
  EXPECT_EQ(folder_, directory.string());
  EXPECT_FALSE(multiple_);
  EXPECT_EQ(field->getFileName(), "");
  // The field handles its own browse command and does not pass it on to the owner.
  EXPECT_EQ(commandsOf(gtkOxFileLineEdit::browseEventId), 0);
}

TEST_F(gtkOxWidgetWithLabelWallClockTest, BrowseFromAFileNameStartsInItsDirectoryAndTakesTheChoice) {
  oxTestTempDirectory directory("oxfileedit");
  const std::string first = directory.string() + "/first.cfg", second = directory.string() + "/second.cfg";
  std::ofstream(first) << "a";
  std::ofstream(second) << "b";
  auto* field = new gtkOxFileLineEdit(owner, true, false);
  // No default directory is set here, so the starting folder can only come from the file name.
  field->setFileName(first);
  answerChooser(second);
  field->on_commandEvent(gtkOxFileLineEdit::browseEventId);
  EXPECT_EQ(folder_, directory.string());
  EXPECT_EQ(field->getFileName(), second);
  // A command of another id passes to the owner unchanged.
  field->on_commandEvent(4711);
  EXPECT_EQ(commandsOf(4711), 1);
}

}  // namespace
}  // namespace ox3::test
