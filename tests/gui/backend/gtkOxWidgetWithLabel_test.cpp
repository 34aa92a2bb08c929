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
  // folder and selection mode, then picks `pick` (empty: cancels). The
  // chooser learns its folder from the main loop, which a loaded machine
  // delays: it looks again until the chooser shows and knows its folder.
  void answerChooser(std::string pick) {
    pick_ = std::move(pick);
    folderTries_ = 40;
    g_timeout_add(
        150,
        [](gpointer data) -> gboolean {
          auto* self = static_cast<gtkOxWidgetWithLabelWallClockTest*>(data);
          GList* windows = gtk_window_list_toplevels();
          bool found = false;
          for (GList* w = windows; w != nullptr; w = w->next) {
            if (!GTK_IS_FILE_CHOOSER_DIALOG(w->data) || !GTK_WIDGET_VISIBLE(w->data)) continue;
            found = true;
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(w->data);
            gchar* folder = gtk_file_chooser_get_current_folder(chooser);
            if (folder == nullptr && --self->folderTries_ > 0) {
              g_list_free(windows);
              return TRUE;
            }
            self->title_ = gtk_window_get_title(GTK_WINDOW(w->data));
            self->folder_ = folder != nullptr ? folder : "";
            g_free(folder);
            self->multiple_ = gtk_file_chooser_get_select_multiple(chooser);
            if (self->pick_.empty()) {
              gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
            } else {
              gtk_file_chooser_set_filename(chooser, self->pick_.c_str());
              self->pickTries_ = 0;
              g_timeout_add(
                  100,
                  [](gpointer d) -> gboolean {
                    gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
                    return FALSE;
                  },
                  w->data);
            }
          }
          g_list_free(windows);
          return !found && --self->folderTries_ > 0;
        },
        this);
  }

  std::string pick_, title_, folder_;
  bool multiple_ = true;
  int pickTries_ = 0;
  int folderTries_ = 0;
};

TEST_F(gtkOxWidgetWithLabelWallClockTest, ChildrenCommandsReachTheOwnerAndTheFrameKeepsItsMinimum) {
  auto* group = new gtkOxWidgetWithLabel(owner, "Supply");
  EXPECT_EQ(group->getWidgetLabel(), "gtkOxWidgetWithLabel");
  EXPECT_EQ(group->getFrameWidget()->getWidgetLabel(), "gtk_frame");
  auto* button = new gtkOxButton(group, "On", 120);
  group->addManagedWidget(button, false);
  int minW, minH;
  group->getWidgetMinimumSize(minW, minH);
  EXPECT_GT(minW, button->getWidgetMinimumWidth());
  place(group, 10, 10, 250, 120);
  int bx, by, bw, bh;
  button->getWidgetPositionAndSize(bx, by, bw, bh);
  EXPECT_GT(bx, 5);
  EXPECT_GT(by, 5);
  int sx, sy;
  group->getWidgetScreenPosition(sx, sy);
  x.click(sx + bx + bw / 2, sy + by + bh / 2);
  EXPECT_TRUE(waitForCommand(120));
  group->setLabel("Supply 2");
  EXPECT_STREQ(gtk_frame_get_label(GTK_FRAME(group->getFrameWidget()->getGtkWidget())), "Supply 2");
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
  answerChooser("");
  field->on_commandEvent(gtkOxFileLineEdit::browseEventId);
  EXPECT_EQ(title_, "Open File");
  EXPECT_EQ(folder_, directory.string());
  EXPECT_FALSE(multiple_);
  EXPECT_EQ(field->getFileName(), "");
  EXPECT_EQ(commandsOf(gtkOxFileLineEdit::browseEventId), 0);
}

TEST_F(gtkOxWidgetWithLabelWallClockTest, BrowseFromAFileNameStartsInItsDirectoryAndTakesTheChoice) {
  oxTestTempDirectory directory("oxfileedit");
  const std::string first = directory.string() + "/first.cfg", second = directory.string() + "/second.cfg";
  std::ofstream(first) << "a";
  std::ofstream(second) << "b";
  auto* field = new gtkOxFileLineEdit(owner, true, false);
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
