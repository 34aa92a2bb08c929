/*
 * Checks the questions an editor asks about unsaved, changed and vanished files, in two ways. Some
 * tests build a dialog without running it and read its message, buttons and default. Others pass a
 * request action to cOxTextEditorDialogs, which shows the dialog, waits for the answer and hands
 * the owner an answer action carrying the identifiers of the request. Since that call returns
 * after the dialog has closed, the keys that answer it must be scheduled beforehand with
 * answerWith.
 */
#include "editor/pages/cOxTextEditorDialogs.h"

#include <gtest/gtest.h>

#include <memory>

#include "editor/pages/oxTextEditorDialogs.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

using namespace oxTextEditorDialogs;

class cOxTextEditorDialogsWallClockTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    ASSERT_TRUE(dir.ok());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 300, 200);
    page = new cRecordingWidget(top);
    top->setContents("Dialog owner page", page);
    gtk_widget_show_all(top->getGtkWidget());
    // The window must be known to the X server before a dialog is opened over it; the separate X
    // client finds it by its title.
    ASSERT_TRUE(gtkPumpUntil([&] { return x.findWindowByTitle("Dialog owner page") != 0; }));
    dialogs = std::make_unique<cOxTextEditorDialogs>(page, settings, owner);
  }
  // Releases in the reverse order of SetUp: dialogs was given page, which sits in the window, and
  // the window was built on *root.
  void TearDown() override {
    dialogs.reset();
    delete top;
    gdk_flush();
    root.reset();
  }
  // Types the keys into the dialog of that title once it shows, and closes
  // it should the keys not.
  void answerWith(const std::string& title, std::vector<KeySym> keys) {
    // Runs from the main loop while the dialog is waiting. Title and keys are captured by value
    // because answerWith has long returned by then.
    gtkTestLater(100, [this, title, keys] {
      Window window = 0;
      // X refuses the input focus to a window that is not viewable, so finding the title is not
      // enough.
      gtkPumpUntil([&] { return (window = x.findWindowByTitle(title)) != 0 && x.isViewable(window); });
      x.focusWindow(window);
      gtkPumpFor(100);
      for (KeySym key : keys) {
        x.type(key);
        gtkPumpFor(60);
      }
      // With an empty key list this is how a test closes the dialog by its frame. After keys that
      // failed to answer, it keeps executeAction from waiting forever.
      if (x.findWindowByTitle(title) != 0) x.sendDeleteWindow(x.findWindowByTitle(title));
    });
  }
  // The labels of a dialog's buttons in order, the default's id, the message
  // and whether the list takes room.
  struct cShown {
    std::vector<std::string> buttons;
    long defaultId;
    std::string message;
    bool listShown;
  };
  // Builds a dialog on a local window and never runs it, so no keys are needed. Everything is
  // copied into cShown because the window ends with this call.
  template <class Dialog>
  cShown built(const std::vector<std::string>& files) {
    gtkGenericDialog window(page);
    auto* dialog = new Dialog(&window, owner, files);
    cShown shown;
    for (gtkOxButton* b : dialog->buttonBar->buttons()) shown.buttons.push_back(b->getWidgetLabel());
    shown.defaultId = dialog->defaultButtonId;
    shown.message = dialog->panel->text->getLabel();
    shown.listShown = dialog->panel->fileList->getFlagShown();
    return shown;
  }

  cXTestClient x;
  oxTestTempDirectory dir{"oxdialogs"};
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* page = nullptr;
  cOxScintillaConfiguration settings;
  cViewOwner owner;
  std::unique_ptr<cOxTextEditorDialogs> dialogs;
};

TEST_F(cOxTextEditorDialogsWallClockTest, TheQuestionsNameTheirFilesAndOfferTheirButtons) {
  const std::string existing = (dir / "a.txt").string();
  editorWriteBytes(existing, "a");
  using B = std::vector<std::string>;
  // The strings come in pairs of page name and path. With both empty there is nowhere to save to,
  // so Save As takes the place of Save and is the default.
  cShown s = built<cFileMustBeSavedDialog>({"", ""});
  EXPECT_EQ(s.message, "The current file has not been saved.");
  EXPECT_FALSE(s.listShown);
  EXPECT_EQ(s.buttons, (B{"Close", "Cancel", "Save As"}));
  EXPECT_EQ(s.defaultId, saveAsButton);
  // A path without a page name puts the file's name into the message, and Save is offered.
  s = built<cFileMustBeSavedDialog>({"", existing});
  EXPECT_EQ(s.message, "The file a.txt has not been saved.");
  EXPECT_EQ(s.buttons, (B{"Close", "Cancel", "Save"}));
  EXPECT_EQ(s.defaultId, saveButton);
  // A page name before the path switches to the general wording and the list, even for a single
  // pair.
  s = built<cFileMustBeSavedDialog>({"page 1", existing});
  EXPECT_EQ(s.message, "The following files have not been saved.");
  EXPECT_TRUE(s.listShown);
  // An odd number of strings, where the last name has no path, still offers Save.
  s = built<cFileMustBeSavedDialog>({"p1", "/nonexistent/a", "p2"});
  EXPECT_EQ(s.buttons, (B{"Close", "Cancel", "Save"}));
  // This dialog counts pairs for its wording: two strings are one file and give the singular, four
  // are two files and give the plural, even when both paths are the same.
  s = built<cSeveralFilesMustBeSavedDialog>({"p1", existing});
  EXPECT_EQ(s.message, "The following file has not been saved.");
  s = built<cSeveralFilesMustBeSavedDialog>({"p1", existing, "p2", existing});
  EXPECT_EQ(s.message, "The following files have not been saved.");
  EXPECT_TRUE(s.listShown);
  s = built<cFileNoLongerExistsDialog>({"/home/u/x.cir"});
  EXPECT_EQ(s.message, "The following file does no longer exist.");
  EXPECT_EQ(s.buttons, (B{"Save As", "Cancel"}));
  EXPECT_EQ(s.defaultId, 0);
  {
    // A lone path shows under its file name, and the dialog is wide enough
    // for the whole of it.
    const std::string deep = "/home/designer/projects/chip/top/netlists/a_rather_long_folder/top_level_deck.cir";
    gtkGenericDialog window(page);
    auto* gone = new cFileNoLongerExistsDialog(&window, owner, {deep});
    EXPECT_EQ(gone->panel->fileList->cells, (std::vector<std::string>{"top_level_deck.cir", deep}));
    int pathWidth = 0, labelWidth = 0, height = 0, minWidth = 0, minHeight = 0;
    // Both texts are measured by the list itself, so the expected width follows the font in use
    // instead of a fixed number of pixels.
    gone->panel->fileList->getWidgetTextExtent(deep, pathWidth, height);
    gone->panel->fileList->getWidgetTextExtent("top_level_deck.cir", labelWidth, height);
    gone->getWidgetMinimumSize(minWidth, minHeight);
    EXPECT_GT(minWidth, pathWidth + labelWidth);
  }
  s = built<cFileChangedOnDiskDialog>({"/home/u/x.cir"});
  EXPECT_EQ(s.message, "The file x.cir changed on disk.");
  EXPECT_FALSE(s.listShown);
  EXPECT_EQ(s.buttons, (B{"Overwrite", "Save As", "Reload", "Close", "Cancel"}));
  EXPECT_EQ(s.defaultId, reloadButton);
  // Over edits not saved, Cancel keeps them by default.
  gtkGenericDialog window(page);
  // Made by hand because built passes no fourth argument. With true there, the message gains its
  // warning and the default moves from reloadButton to cancelButton.
  auto* edited = new cFileChangedOnDiskDialog(&window, owner, {"/home/u/x.cir"}, true);
  EXPECT_EQ(edited->panel->text->getLabel(), "The file x.cir changed on disk. Reloading loses the changes not saved.");
  EXPECT_EQ(edited->defaultButtonId, cancelButton);
}

TEST_F(cOxTextEditorDialogsWallClockTest, ReturnAnswersWithTheDefaultAndTheIdsOfTheRequest) {
  // The request carries a path and the identifier 7. Return presses the default, which is
  // reloadButton, and the owner receives 162 with the 7 but without the path.
  cOxTextEditorAction changed(143, std::string("/home/u/x.cir"), 7LL);
  answerWith("File Changed", {XK_Return});
  EXPECT_TRUE(dialogs->executeAction(changed));
  ASSERT_EQ(owner.actions.size(), 1u);
  EXPECT_EQ(owner.actions[0].type, 162u);
  EXPECT_EQ(owner.actions[0].intArguments, std::vector<int64_t>{7});
  // Once executeAction is back, the root must no longer count a dialog as shown.
  EXPECT_FALSE(root->getFlagDialogIsShown());

  // Tab moves to the next button: Cancel after Save As in a vanished file's question.
  owner.clear();
  cOxTextEditorAction gone(141, std::string("/home/u/x.cir"), 3LL);
  answerWith("File No Longer Exists", {XK_Tab, XK_Return});
  EXPECT_TRUE(dialogs->executeAction(gone));
  ASSERT_EQ(owner.actions.size(), 1u);
  // 164 is the answer for Cancel here; Return without the Tab would have pressed another button.
  EXPECT_EQ(owner.actions[0].type, 164u);
  EXPECT_EQ(owner.actions[0].intArguments, std::vector<int64_t>{3});

  // Escape answers as Cancel does, closing the window by its frame too,
  // once.
  owner.clear();
  // Two empty strings stand for a current file without a name, as in the test of the messages; 5
  // is the identifier.
  cOxTextEditorAction save(137, std::string(""), std::string(""), 5LL);
  answerWith("File Has Not Be Saved", {XK_Escape});
  EXPECT_TRUE(dialogs->executeAction(save));
  ASSERT_EQ(owner.actions.size(), 1u);
  EXPECT_EQ(owner.actions[0].type, 150u);
  owner.clear();
  // No keys: the dialog is closed by its frame. The owner must get exactly one answer, the same
  // 164 that Cancel gives.
  answerWith("File Changed", {});
  EXPECT_TRUE(dialogs->executeAction(changed));
  ASSERT_EQ(owner.actions.size(), 1u);
  EXPECT_EQ(owner.actions[0].type, 164u);
}

TEST_F(cOxTextEditorDialogsWallClockTest, RequestsWithoutAFileShowNothingButKeepTheirIds) {
  // The action has an identifier but no path, so no dialog opens and the call returns false. The 9
  // is stored all the same.
  cOxTextEditorAction changed(143, 9LL);
  EXPECT_FALSE(dialogs->executeAction(changed));
  EXPECT_EQ(dialogs->getStoredIdentifiers(), std::vector<int64_t>{9});
  // This answer carries no identifiers of its own, so the stored 9 is added on its way to the
  // owner.
  cOxTextEditorAction answer(148);
  dialogs->textEditorVirtualExecuteCallBackAction(answer);
  EXPECT_EQ(owner.actions.back().intArguments, std::vector<int64_t>{9});
  // Other actions pass unchanged.
  cOxTextEditorAction save(87, std::string("/tmp/a"), 4LL);
  dialogs->textEditorVirtualExecuteCallBackAction(save);
  EXPECT_EQ(owner.actions.back().intArguments, std::vector<int64_t>{4});
  // An unknown action also replaces the stored identifiers. It carries none, so the 9 is gone
  // afterwards.
  cOxTextEditorAction unknown(60);
  EXPECT_FALSE(dialogs->executeAction(unknown));
  EXPECT_TRUE(dialogs->getStoredIdentifiers().empty());
  // Without a parent widget no question can be shown, and the request is turned down with false.
  // No keys are scheduled, so a dialog opening here would leave the test waiting.
  cOxTextEditorDialogs withoutParent(nullptr, settings, owner);
  cOxTextEditorAction ask(4);
  EXPECT_FALSE(withoutParent.executeAction(ask));
}

}  // namespace
}  // namespace ox3::test
