#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/files/cOxFilePath.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/pages/oxTextEditorDialogs.h"
#include "editor/view/cOxScintilla.h"
#include "tests/editor/editorPageTestSupport.h"

namespace ox3::test {
namespace {

// The editor page with its tool bar over one file, on the screen; the
// questions about the file on disk come from the page's own check.
class cOxTextEditorDiskQuestionsWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    f.create(700, 460);
    page = new cOxTextEditor(f.top, settings, owner, cOxTextEditor::flag_tool_bar);
    f.setContents("editor page on disk", page);
    page->resizeWidget(0, 0, 700, 460);
    ASSERT_TRUE(f.show());
    path = ox3::cOxFilePath((dir / "top.sp").string()).name();
    editorWriteBytes(path, "* top\nR1 a b 1k\n");
    ASSERT_TRUE(page->openFile(path, false, false, -1));
    ASSERT_TRUE(f.focus(view()));
    closeQuestionsLeftStanding();
  }
  cOxScintilla* view() { return page->getCurrentScintillaPage(); }
  // Another program writes the file: a new stamp, whatever the clock did.
  void changeOnDisk(const std::string& text, long long seconds) {
    editorWriteBytes(path, text);
    ASSERT_TRUE(viewSetModificationTime(path, seconds, 0));
  }
  // The page's check of the files on disk, as its timer runs it; keys
  // answer the question it opens.
  void checkAnswering(const std::string& title, std::function<void(cXTestClient&)> keys) {
    // The check runs in the view that has the keyboard, as the user works.
    ASSERT_TRUE(f.focus(view()));
    bool answered = false;
    editorAnswerQuestionLater(f.xClient, title, std::move(keys), &answered);
    page->executeAction(textEditorAction::req_check_files_on_disk);
    EXPECT_TRUE(answered) << title << " was not asked";
    gtkPumpFor(100);
  }
  // The page's timer ticks a few more times.
  void tickAgain() {
    for (int tick = 0; tick < 3; ++tick) page->executeAction(textEditorAction::req_check_files_on_disk);
    gtkPumpFor(200);
  }
  // A question nobody answers within seconds is closed by its frame, so
  // that a fault fails the test instead of holding it in the question's
  // modal loop.
  void closeQuestionsLeftStanding() {
    cXTestClient* x = &f.xClient;
    auto close = std::make_shared<std::function<void()>>();
    auto seen = std::make_shared<std::vector<Window>>();
    *close = [watching = watching, x, seen, weak = std::weak_ptr<std::function<void()>>(close)] {
      if (!*watching) return;
      std::vector<Window> now;
      for (const char* title : {"File Changed", "File No Longer Exists"})
        if (const Window question = x->findWindowByTitle(title)) now.push_back(question);
      for (Window question : now)
        if (std::find(seen->begin(), seen->end(), question) != seen->end()) x->sendDeleteWindow(question);
      *seen = now;
      if (auto again = weak.lock()) gtkTestLater(2500, [again] { (*again)(); });
    };
    gtkTestLater(2500, [close] { (*close)(); });
  }
  void TearDown() override { *watching = false; }
  int questions() {
    return owner.count(textEditorAction::cb_file_changed_on_disk) +
           owner.count(textEditorAction::cb_file_no_longer_exists);
  }

  oxTestTempDirectory dir{"oxdiskquestions"};
  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  cOxTextEditor* page = nullptr;
  std::string path;
  std::shared_ptr<bool> watching = std::make_shared<bool>(true);
};

// A question put aside from the keyboard is answered: the checks that
// follow ask nothing until the file changes again.
TEST_F(cOxTextEditorDiskQuestionsWallClockTest, AQuestionPutAsideIsNotAskedAgainUntilTheFileChangesAgain) {
  struct cRow {
    const char* how;
    std::function<void(cXTestClient&)> keys;
  };
  const std::vector<cRow> rows = {
      {"Escape", [](cXTestClient& x) { x.type(XK_Escape); }},
      // From the default Reload over Close to Cancel.
      {"Cancel by Tab and Return",
       [](cXTestClient& x) {
         x.type(XK_Tab);
         x.type(XK_Tab);
         x.type(XK_Return);
       }},
      {"the window's close button", [](cXTestClient& x) { x.sendDeleteWindow(x.findWindowByTitle("File Changed")); }},
  };
  long long stamp = 1700000000;
  for (const cRow& row : rows) {
    SCOPED_TRACE(row.how);
    changeOnDisk("* changed on disk\n", ++stamp);
    owner.clear();
    checkAnswering("File Changed", row.keys);
    EXPECT_EQ(questions(), 1);
    tickAgain();
    EXPECT_EQ(questions(), 1) << "asked again";
    EXPECT_EQ(view()->GetTextStd(), "* top\nR1 a b 1k\n") << "kept, not reloaded";
  }
  // Gone from the disk: asked once, put aside with Escape, not asked again.
  ASSERT_EQ(::unlink(path.c_str()), 0);
  owner.clear();
  checkAnswering("File No Longer Exists", [](cXTestClient& x) { x.type(XK_Escape); });
  tickAgain();
  EXPECT_EQ(questions(), 1);
  // A change after the answer is asked about.
  changeOnDisk("* back again\n", ++stamp);
  owner.clear();
  checkAnswering("File Changed", [](cXTestClient& x) { x.type(XK_Escape); });
  EXPECT_EQ(questions(), 1);
}

// Close, chosen from the keyboard, closes the file: nothing is left to ask
// about, however often the page checks.
TEST_F(cOxTextEditorDiskQuestionsWallClockTest, CloseClosesTheFileAndAsksNoMore) {
  changeOnDisk("* changed on disk\n", 1700000050);
  owner.clear();
  // From the default Reload to Close.
  checkAnswering("File Changed", [](cXTestClient& x) {
    x.type(XK_Tab);
    x.type(XK_KP_Enter);
  });
  ASSERT_TRUE(gtkPumpUntil([&] { return view()->getFileName().empty(); })) << "the file stayed open";
  EXPECT_EQ(view()->GetTextStd(), "");
  tickAgain();
  EXPECT_EQ(questions(), 1) << "asked again";
}

// A click into the text of a file changed on disk: the question comes
// after the button is up, and once answered the text is not selected by
// the pointer moving over it, nor replaced by the next key.
TEST_F(cOxTextEditorDiskQuestionsWallClockTest, AQuestionAfterAClickLeavesNoPressBehind) {
  std::string lines;
  for (int i = 0; i < 20; ++i) lines += "R" + std::to_string(i) + " a b 1k\n";
  changeOnDisk(lines, 1700000100);
  // The keyboard elsewhere, so that the click gives the text the focus.
  page->getButtonBar()->setFocusToWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return !view()->checkWidgetHasFocus(); }));
  owner.clear();
  bool answered = false;
  editorAnswerQuestionLater(f.xClient, "File Changed", [](cXTestClient& x) { x.type(XK_Return); }, &answered);
  int x = 0, y = 0;
  f.centreOf(view(), x, y);
  f.xClient.moveTo(x, y);
  gtkPumpFor(60);
  f.xClient.button(1, true);
  gtkPumpFor(1500);
  EXPECT_FALSE(answered) << "asked under the held button";
  f.xClient.button(1, false);
  // The page's timer asks once the button is up.
  for (int tick = 0; tick < 40 && !answered; ++tick) {
    page->executeAction(textEditorAction::req_check_files_on_disk);
    gtkPumpFor(100);
  }
  ASSERT_TRUE(answered);
  ASSERT_TRUE(gtkPumpUntil([&] { return view()->GetTextStd() == lines; })) << "reloaded";
  f.xClient.moveTo(x + 40, y + 60);
  gtkPumpFor(150);
  f.xClient.moveTo(x - 40, y - 50);
  gtkPumpFor(150);
  EXPECT_EQ(view()->GetSelectionStart(), view()->GetSelectionEnd()) << "nothing selected without a press";
  f.typeText("q");
  EXPECT_TRUE(gtkPumpUntil([&] { return view()->GetLineCount() == 21; }));
  EXPECT_NE(view()->GetTextStd().find('q'), std::string::npos);
}

// Over text typed and not saved the question keeps the text at Return;
// a Reload chosen replaces it as one step Ctrl+Z takes back.
TEST_F(cOxTextEditorDiskQuestionsWallClockTest, OverUnsavedEditsReturnKeepsThemAndAReloadCanBeUndone) {
  view()->GotoPos(0);
  f.typeText("x");
  ASSERT_EQ(view()->GetTextStd(), "x* top\nR1 a b 1k\n");
  changeOnDisk("* new on disk\n", 1700000200);
  owner.clear();
  checkAnswering("File Changed", [](cXTestClient& x) { x.type(XK_Return); });
  ASSERT_EQ(owner.count(textEditorAction::cb_file_changed_on_disk), 1);
  EXPECT_TRUE(owner.of(textEditorAction::cb_file_changed_on_disk)[0].unsavedEdits);
  EXPECT_EQ(view()->GetTextStd(), "x* top\nR1 a b 1k\n") << "Return kept the edits";
  // From Cancel, the default now, back over Close to Reload.
  changeOnDisk("* newer on disk\n", 1700000300);
  checkAnswering("File Changed", [](cXTestClient& x) {
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_Return);
  });
  ASSERT_EQ(view()->GetTextStd(), "* newer on disk\n");
  EXPECT_FALSE(view()->GetModify());
  ASSERT_TRUE(f.focus(view()));
  f.xClient.key(XK_Control_L, true);
  f.type(XK_z);
  f.xClient.key(XK_Control_L, false);
  EXPECT_TRUE(gtkPumpUntil([&] { return view()->GetTextStd() == "x* top\nR1 a b 1k\n"; })) << view()->GetTextStd();
  EXPECT_TRUE(view()->GetModify());
  // Unmodified, the question is the plain one and a reload forgets nothing.
  ASSERT_TRUE(page->saveFile(""));
  changeOnDisk("* newest on disk\n", 1700000400);
  owner.clear();
  checkAnswering("File Changed", [](cXTestClient& x) { x.type(XK_Return); });
  EXPECT_FALSE(owner.of(textEditorAction::cb_file_changed_on_disk)[0].unsavedEdits);
  EXPECT_EQ(view()->GetTextStd(), "* newest on disk\n");
}

// Another editor saved the file: put aside, the change still stands
// between the text and the file, so the Save button lights and Ctrl+S
// asks before it writes; Cancel keeps the other's save, Overwrite writes
// the text, whose unchanged lines keep every byte.
TEST_F(cOxTextEditorDiskQuestionsWallClockTest, ASaveOverAnotherSaveAsksFirst) {
  const std::string theirs = "* top\nR1 a b 1k\n;T\n";
  auto saveAnswering = [&](std::function<void(cXTestClient&)> keys) {
    ASSERT_TRUE(f.focus(view()));
    bool answered = false;
    owner.clear();
    editorAnswerQuestionLater(f.xClient, "File Changed", std::move(keys), &answered);
    f.type(XK_s, {XK_Control_L});
    ASSERT_TRUE(gtkPumpUntil([&] { return answered; })) << "Ctrl+S asked nothing";
    gtkPumpFor(100);
    EXPECT_EQ(owner.count(textEditorAction::cb_file_changed_on_disk), 1);
  };
  auto cancelFrom = [](int tabs) {
    return [tabs](cXTestClient& x) {
      for (int i = 0; i < tabs; ++i) x.type(XK_Tab);
      x.type(XK_Return);
    };
  };
  auto overwriteFrom = [](int tabsBack) {
    return [tabsBack](cXTestClient& x) {
      for (int i = 0; i < tabsBack; ++i) x.type(XK_Tab, {XK_Shift_L});
      x.type(XK_Return);
    };
  };

  // Unmodified text: Cancel from the default Reload is two Tabs away.
  EXPECT_FALSE(page->getButtonBar()->getFlagButtonEnabled(cOxTextEditor::cmd_save_file));
  changeOnDisk(theirs, 1700000500);
  owner.clear();
  checkAnswering("File Changed", cancelFrom(2));
  EXPECT_TRUE(view()->GetModify());
  EXPECT_TRUE(gtkPumpUntil([&] { return page->getButtonBar()->getFlagButtonEnabled(cOxTextEditor::cmd_save_file); }))
      << "the Save button stayed grey";
  saveAnswering(cancelFrom(2));
  EXPECT_TRUE(editorReadBytes(path) == theirs) << "written over without a question";
  saveAnswering(overwriteFrom(2));
  EXPECT_TRUE(editorReadBytes(path) == "* top\nR1 a b 1k\n");
  EXPECT_FALSE(view()->GetModify());

  // Over a typed line the default is Cancel; Overwrite four Tabs back.
  view()->GotoPos(view()->PositionFromLine(1));
  f.typeText("x");
  ASSERT_EQ(view()->GetTextStd(), "* top\nxR1 a b 1k\n");
  changeOnDisk(theirs, 1700000600);
  saveAnswering([](cXTestClient& x) { x.type(XK_Return); });
  EXPECT_TRUE(editorReadBytes(path) == theirs);
  EXPECT_EQ(view()->GetTextStd(), "* top\nxR1 a b 1k\n");
  saveAnswering(overwriteFrom(4));
  EXPECT_TRUE(editorReadBytes(path) == "* top\nxR1 a b 1k\n");
  // Saved by this editor, the file is the text's own: no question.
  f.typeText("y");
  owner.clear();
  f.type(XK_s, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return editorReadBytes(path) == "* top\nxyR1 a b 1k\n"; }));
  EXPECT_EQ(owner.count(textEditorAction::cb_file_changed_on_disk), 0);
}

}  // namespace
}  // namespace ox3::test
