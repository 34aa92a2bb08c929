#include "editor/notebook/cOxTextEditorFileName.h"

#include <gtest/gtest.h>

#include "tests/editor/editorPageTestSupport.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

const std::string kLongFileNamePath = "/home/user/projects/power/supplies/netlists/regulator_testbench.sp";

// What this process's clipboard offers as text, read as another client
// would: through GTK's own request, answered from the main loop.
std::string fileNameClipboardText() {
  gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  std::string value = text != nullptr ? text : "";
  g_free(text);
  return value;
}

class cOxTextEditorFileNameWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    f.create(500, 120);
    host = new cRecordingWidget(f.top);
    f.setContents("file name label", host);
    label = new cOxTextEditorFileName(host, ox3::cOxString("-"), owner);
    label->showWidget();
  }
  int labelWidth(const std::string& text) {
    int w = 0, h = 0;
    label->getWidgetTextExtent(text, w, h);
    return w;
  }

  cViewOwner owner;
  cEditorWindowFixture f;
  cRecordingWidget* host = nullptr;
  cOxTextEditorFileName* label = nullptr;
};

TEST_F(cOxTextEditorFileNameWallClockTest, ALongPathIsCutAtTheFrontAndShownWholeAsToolTip) {
  ASSERT_TRUE(f.show());
  EXPECT_EQ(label->getLabel(), "-");
  EXPECT_TRUE(label->getFullText().empty());
  EXPECT_EQ(label->getWidgetLabel(), "cOxTextEditorFileName");
  label->resizeWidget(0, 0, 180, 30);
  EXPECT_TRUE(label->setLabelTruncateFront(kLongFileNamePath));
  const std::string shown = label->getLabel();
  ASSERT_EQ(shown.rfind("...", 0), 0u) << shown;
  // Cut in steps of three characters after the first six.
  const std::string rest = shown.substr(3);
  ASSERT_LT(rest.size(), kLongFileNamePath.size());
  EXPECT_EQ((kLongFileNamePath.size() - rest.size() - 6) % 3, 0u);
  EXPECT_EQ(kLongFileNamePath.substr(kLongFileNamePath.size() - rest.size()), rest);
  EXPECT_LE(labelWidth(shown), 180);
  EXPECT_GT(labelWidth("..." + kLongFileNamePath.substr(kLongFileNamePath.size() - rest.size() - 3)), 180);
  label->on_enter(5, 5);
  EXPECT_EQ(label->getToolTipText(), kLongFileNamePath);

  // Wider, the label shows more of the path, up to all of it.
  label->resizeWidget(0, 0, 300, 30);
  EXPECT_GT(label->getLabel().size(), shown.size());
  label->resizeWidget(0, 0, 490, 30);
  EXPECT_EQ(label->getLabel(), kLongFileNamePath);
  EXPECT_FALSE(label->getFlagTruncated());
  label->on_enter(5, 5);
  EXPECT_TRUE(label->getToolTipText().empty());

  // Six characters or fewer are never cut.
  label->resizeWidget(0, 0, 4, 30);
  EXPECT_FALSE(label->setLabelTruncateFront(ox3::cOxString("/a/b.c")));
  EXPECT_EQ(label->getLabel(), "/a/b.c");
}

TEST_F(cOxTextEditorFileNameWallClockTest, CopyFilePathPutsTheWholePathOnTheClipboard) {
  ASSERT_TRUE(f.show());
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "before", -1);
  // Constructed, the label holds no path: a right click opens no menu.
  label->resizeWidget(0, 0, 160, 30);
  int x = 0, y = 0;
  f.centreOf(label, x, y);
  typeLater(f.xClient, {XK_Escape}, 400);
  f.xClient.click(x, y, 3);
  gtkPumpFor(600);
  EXPECT_EQ(fileNameClipboardText(), "before");

  label->setLabelTruncateFront(kLongFileNamePath);
  ASSERT_TRUE(label->getFlagTruncated());
  // The menu's one entry, chosen by keys.
  typeLater(f.xClient, {XK_Down, XK_Return}, 300);
  f.xClient.click(x, y, 3);
  ASSERT_TRUE(gtkPumpUntil([&] { return fileNameClipboardText() == kLongFileNamePath; }));
  // The command itself copies as well; others do nothing.
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "other", -1);
  label->onMenuImpl(50001);
  EXPECT_EQ(fileNameClipboardText(), "other");
  label->on_commandEvent(oxTextEditorFileName::copyFilePathCommand);
  EXPECT_EQ(fileNameClipboardText(), kLongFileNamePath);
}

TEST_F(cOxTextEditorFileNameWallClockTest, TheIndicatorShowReachesTheCallBackAsAction93) {
  label->oxAutoHiddenIndicatorWidgetVirtualShow(true);
  label->oxAutoHiddenIndicatorWidgetVirtualShow(false);
  ASSERT_EQ(owner.count(93), 2);
  EXPECT_EQ(owner.of(93)[0].getIntArgument(0), 1);
  EXPECT_EQ(owner.of(93)[1].getIntArgument(0), 0);
}

}  // namespace
}  // namespace ox3::test
