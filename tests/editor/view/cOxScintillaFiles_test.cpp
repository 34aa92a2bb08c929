/*
 * A cOxScintilla view opens, saves, reopens and watches real files, while the owner in the fixture
 * records the numbered actions the view sends it. A request that would lose edits is not carried
 * out: it is parked in pendingAction and the owner is asked with action 136. An answer passed to
 * executeAction then resumes or drops the parked request. Changes on disk are found by comparing
 * the file with a stamp taken at opening or saving, so the tests set modification times explicitly
 * instead of waiting for the clock. Because the owner's record accumulates, it is cleared before a
 * step whose actions are counted.
 */
#include <gtest/gtest.h>

#include <SciLexer.h>
#include <sys/stat.h>

#include <filesystem>

#include "editor/view/cOxScintilla.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

// Gives each test a new view and a small netlist with a known modification time. The time has a
// nanosecond part, so a later rewrite can differ in that part alone.
class cOxScintillaViewFilesTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Comes first because the view is a GTK widget and needs a display.
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(f.open(false));
    v = f.view;
    path = (dir / "netlist.cir").string();
    editorWriteBytes(path, "* first\nR1 a b 1k\n");
    ASSERT_TRUE(viewSetModificationTime(path, 1700000000, 100));
  }
  // Another program rewrites the file: new bytes, and the time given.
  void rewrite(const std::string& bytes, long long seconds, long nanoseconds) {
    // The bytes go first: writing sets the modification time itself and would undo a time given
    // earlier.
    editorWriteBytes(path, bytes);
    ASSERT_TRUE(viewSetModificationTime(path, seconds, nanoseconds));
  }
  oxTestTempDirectory dir{"oxviewfiles"};
  cScintillaViewFixture f;
  // Another name for f.view, null until the fixture has opened.
  cOxScintilla* v = nullptr;
  std::string path;
};

TEST_F(cOxScintillaViewFilesTest, OpeningReportsTheNameAndAReadOnlyFileOpensReadOnly) {
  // An open that finds no file returns false and sends the owner nothing.
  EXPECT_FALSE(v->openFile((dir / "missing.cir").string(), false, -1));
  EXPECT_TRUE(f.owner.actions.empty());

  ASSERT_TRUE(v->openFile(path, false, -1));
  EXPECT_EQ(v->GetTextStd(), "* first\nR1 a b 1k\n");
  EXPECT_EQ(v->fileName, path);
  EXPECT_EQ(v->getShortFileName(), "netlist.cir");
  EXPECT_FALSE(v->GetModify());
  EXPECT_FALSE(v->GetReadOnly());
  ASSERT_EQ(f.owner.count(94), 1);
  EXPECT_EQ(f.owner.of(94)[0].stringArguments, std::vector<std::string>{path});
  // The last action 90 is the one compared, since the view may send it more than once on the way.
  EXPECT_EQ(f.owner.of(90).back().stringArguments, std::vector<std::string>{path});
  EXPECT_EQ(f.owner.of(90).back().intArguments, std::vector<int64_t>{7});
  EXPECT_EQ(f.owner.count(73), 0);

  const std::string locked = (dir / "locked.cir").string();
  // Written before the mode is changed to read-only. The first line ends in CR LF and the other
  // two in LF, which makes the line ends mixed.
  editorWriteBytes(locked, "* a netlist with mixed line ends\r\nR1 a b 1k\nR2 b c 2k\n");
  ::chmod(locked.c_str(), 0444);
  f.owner.clear();
  ASSERT_TRUE(v->openFile(locked, false, -1));
  EXPECT_TRUE(v->GetReadOnly());
  ASSERT_EQ(f.owner.count(73), 1);
  const cOxTextEditorAction status = f.owner.of(73)[0];
  // The message travels as a template: "%%" is still in it and the path follows as a separate
  // argument. The log entry below has the path already filled in.
  EXPECT_EQ(status.stringArguments,
            (std::vector<std::string>{"The file \"%%\" can't be edited (read-only).", locked}));
  EXPECT_EQ(status.intArguments, std::vector<int64_t>{4});
  // Mixed line ends are reported, not converted.
  EXPECT_TRUE(f.log.has(5, "The file \"" + locked + "\" has inhomogeneous end of line characters.")) << f.log.all();
  EXPECT_EQ(v->GetTextStd(), "* a netlist with mixed line ends\r\nR1 a b 1k\nR2 b c 2k\n");
}

TEST_F(cOxScintillaViewFilesTest, TheSameUnchangedFileKeepsTextUndoAndCaretAChangedOneIsRead) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  v->InsertTextStd(0, "x");
  // The text now differs from the file but counts as unmodified. If the next open read the file
  // again, the "x" would be gone.
  v->SetSavePoint();
  v->GotoPos(5);
  // Same name and unchanged stamp: the call succeeds without reading, so the undo history and the
  // caret stay, and action 94 is not sent a second time.
  ASSERT_TRUE(v->openFile(path, false, -1));
  EXPECT_EQ(v->GetTextStd(), "x* first\nR1 a b 1k\n");
  EXPECT_TRUE(v->CanUndo());
  EXPECT_EQ(v->GetCurrentPos(), 5);
  EXPECT_EQ(f.owner.count(94), 1);

  // Rewritten within the same second, with the same size: still a change.
  rewrite("* other\nR1 a b 1k\n", 1700000000, 900);
  // The nanoseconds, 100 against 900, are the sole difference in the stamp. No question is asked,
  // because the view is at its save point.
  ASSERT_TRUE(v->openFile(path, false, -1));
  EXPECT_EQ(v->GetTextStd(), "* other\nR1 a b 1k\n");
  // The old undo steps belong to the replaced text and must not be applied to the new one.
  EXPECT_FALSE(v->CanUndo());
}

TEST_F(cOxScintillaViewFilesTest, ReopeningAFileChangedOnDiskOverEditsAsksFirst) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  v->InsertTextStd(0, "edited ");
  rewrite("* from another program\n", 1700000100, 0);
  f.owner.clear();
  // False means not opened yet: the edits stay, the request waits as type 167 and the owner is
  // asked once.
  EXPECT_FALSE(v->openFile(path, false, -1));
  EXPECT_EQ(v->GetTextStd(), "edited * first\nR1 a b 1k\n");
  ASSERT_EQ(f.owner.count(136), 1);
  EXPECT_EQ(f.owner.of(136)[0].stringArguments, (std::vector<std::string>{"", path}));
  EXPECT_EQ(f.owner.of(136)[0].intArguments, std::vector<int64_t>{7});
  EXPECT_EQ(v->pendingAction.type, 167u);

  // Cancel keeps the edits; asking again and answering "do not save" reads the file.
  cOxTextEditorAction cancel(151);
  // Cancel has to empty pendingAction, or a later answer would carry out a request the user gave
  // up.
  EXPECT_TRUE(v->executeAction(cancel));
  EXPECT_EQ(v->pendingAction.type, 0u);
  EXPECT_EQ(v->GetTextStd(), "edited * first\nR1 a b 1k\n");
  EXPECT_FALSE(v->openFile(path, false, -1));
  cOxTextEditorAction discard(153);
  // Discarding resumes the parked open, which now reads the file without saving the edits.
  EXPECT_TRUE(v->executeAction(discard));
  EXPECT_EQ(v->GetTextStd(), "* from another program\n");
  EXPECT_FALSE(v->GetModify());
}

TEST_F(cOxScintillaViewFilesTest, AnyChangeOfTimeOrSizeOnDiskIsNoticed) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  EXPECT_FALSE(v->checkIfFileChangedOnDisk());
  struct cRewrite {
    const char* what;
    const char* bytes;
    long long seconds;
    long nanoseconds;
  };
  // The second row goes back in time, so the check must look for a difference and not for a later
  // time.
  const cRewrite rewrites[] = {
      {"same second, later nanoseconds", "* first\nR1 a b 1k\n", 1700000000, 500},
      {"an older copy restored", "* first\nR1 a b 1k\n", 1600000000, 0},
      {"same time, other size", "* first\nR1 a b 10k\n", 1700000000, 100},
  };
  for (const cRewrite& r : rewrites) {
    SCOPED_TRACE(r.what);
    // Each round starts with the view in step with the disk, since the round before left the file
    // changed and the text marked as modified.
    v->updateLastWriteTime();
    v->SetSavePoint();
    rewrite(r.bytes, r.seconds, r.nanoseconds);
    f.owner.clear();
    EXPECT_TRUE(v->checkIfAnyFileChangedOnDisk());
    ASSERT_EQ(f.owner.count(142), 1);
    EXPECT_EQ(f.owner.of(142)[0].stringArguments, std::vector<std::string>{path});
    // Shown as modified while the owner asks; every check reports again.
    EXPECT_TRUE(v->GetModify());
    EXPECT_TRUE(v->checkIfAnyFileChangedOnDisk());
  }
  // Keep: the stamp is taken again and the reports stop.
  cOxTextEditorAction keep(165);
  v->executeAction(keep);
  EXPECT_FALSE(v->checkIfFileChangedOnDisk());
  // Reload: the file's text.
  rewrite("* reloaded\n", 1700000200, 0);
  cOxTextEditorAction reload(163);
  v->executeAction(reload);
  EXPECT_EQ(v->GetTextStd(), "* reloaded\n");
  // Reloading takes a new stamp together with the text; otherwise the reloaded file would be
  // reported again.
  EXPECT_FALSE(v->checkIfFileChangedOnDisk());
}

TEST_F(cOxScintillaViewFilesTest, AVanishedFileIsReportedAndNoCheckRunsUnderAModalDialog) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  std::filesystem::remove(path);
  f.owner.clear();
  f.root->setFlagDialogIsShown(true);
  // While a dialog is shown the check returns false and sends nothing, although the file is gone.
  // The loss is not forgotten: the same check reports it once the flag is cleared.
  EXPECT_FALSE(v->checkIfAnyFileChangedOnDisk());
  EXPECT_TRUE(f.owner.actions.empty());
  f.root->setFlagDialogIsShown(false);
  EXPECT_TRUE(v->checkIfAnyFileChangedOnDisk());
  // A vanished file has its own number, 140, where a changed one is reported with 142.
  EXPECT_EQ(f.owner.count(140), 1);
  EXPECT_TRUE(v->GetModify());
  // A text without a file is never reported.
  v->clearEditorForced();
  EXPECT_FALSE(v->checkIfAnyFileChangedOnDisk());
}

TEST_F(cOxScintillaViewFilesTest, AFailedSaveKeepsNameAndModifiedTextAndSaysSo) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  v->InsertTextStd(0, "x");
  f.owner.clear();
  // On Linux /dev/full can be opened, but writing to it fails with "No space left on device". A
  // save that looked just at the opening would take this for a success.
  EXPECT_FALSE(v->saveFileImpl("/dev/full"));
  EXPECT_EQ(v->fileName, path);
  EXPECT_TRUE(v->GetModify());
  EXPECT_TRUE(f.log.has(3, "Failed to save file \"/dev/full\" (No space left on device).")) << f.log.all();
  ASSERT_EQ(f.owner.count(73), 1);
  EXPECT_EQ(f.owner.of(73)[0].stringArguments,
            (std::vector<std::string>{"Failed to save file \"%%\" (No space left on device).", "/dev/full"}));
  EXPECT_EQ(f.owner.of(73)[0].intArguments, std::vector<int64_t>{2});
  // The inserted text carries mark 23 while unsaved; the successful save below turns it into 24.
  EXPECT_EQ(f.changeMark(0), 23);

  // Saving elsewhere adopts the name, turns the marks green and stamps it.
  const std::string other = (dir / "copy.cpp").string();
  f.owner.clear();
  EXPECT_TRUE(v->saveFile(other));
  EXPECT_EQ(v->fileName, other);
  EXPECT_EQ(editorReadBytes(other), "x* first\nR1 a b 1k\n");
  // The lexer follows the new extension, so saving a .cir text as .cpp switches it to C++.
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_CPP));
  EXPECT_FALSE(v->GetModify());
  EXPECT_EQ(f.changeMark(0), 24);
  // The stamp comes from the file just written, so the view does not mistake its own save for
  // another program's change.
  EXPECT_FALSE(v->checkIfFileChangedOnDisk());
  EXPECT_EQ(f.owner.of(90).back().stringArguments, std::vector<std::string>{other});
}

TEST_F(cOxScintillaViewFilesTest, AnAnswerToSaveWhoseSaveFailsDiscardsNothing) {
  const std::string other = (dir / "other.cir").string();
  editorWriteBytes(other, "* other\n");
  ASSERT_TRUE(v->openFile(path, false, -1));
  v->InsertTextStd(0, "precious ");
  // The unsaved edit parks this open; nothing is read from the other file yet.
  EXPECT_FALSE(v->openFile(other, false, -1));
  ASSERT_EQ(v->pendingAction.type, 167u);
  // The file cannot be written any more.
  v->fileName = "/dev/full";
  cOxTextEditorAction save(147);
  // The answer first saves and goes on to the parked open only if that worked. Here the save
  // fails, so the text survives and the request is dropped.
  v->executeAction(save);
  EXPECT_EQ(v->GetTextStd(), "precious * first\nR1 a b 1k\n");
  EXPECT_EQ(v->pendingAction.type, 0u);

  // Written, the request goes on.
  v->fileName = path;
  // The open has to be requested again, because the failed save emptied pendingAction.
  EXPECT_FALSE(v->openFile(other, false, -1));
  v->executeAction(save);
  EXPECT_EQ(editorReadBytes(path), "precious * first\nR1 a b 1k\n");
  EXPECT_EQ(v->fileName, other);
  EXPECT_EQ(v->GetTextStd(), "* other\n");
}

TEST_F(cOxScintillaViewFilesTest, ATextWithoutFileIsModifiedAndNamedByItsExtension) {
  // Replaces the default list, so the spice lexer chosen below follows from this setting.
  f.settings.spiceExtensions = {".spi"};
  // The forced variant replaces the text without asking. With no file behind it, the text counts
  // as modified from the start.
  EXPECT_TRUE(v->openTextStringForced("* netlist\nR1 a b 1k\n", ".spi"));
  EXPECT_TRUE(v->fileName.empty());
  EXPECT_TRUE(v->GetModify());
  EXPECT_EQ(v->lexerMode, cOxScintilla::spiceLexerMode);
  EXPECT_EQ(f.owner.of(90).back().stringArguments, std::vector<std::string>{"unsaved.spi"});
  // Modified: the next text, a clear and a close ask first.
  f.owner.clear();
  // The extension is given in capitals and parked in lower case. The call returns true because the
  // action is known, while handled stays false because it has not been carried out.
  cOxTextEditorAction text(186, "* second", ".SPI");
  EXPECT_TRUE(v->executeAction(text));
  EXPECT_FALSE(text.handled);
  EXPECT_EQ(v->pendingAction.type, 172u);
  EXPECT_EQ(v->pendingAction.stringArguments, (std::vector<std::string>{"* second", ".spi"}));
  // There is one place for a waiting request: the clear, type 173, takes the place of the text,
  // type 172.
  EXPECT_FALSE(v->clearEditor());
  EXPECT_EQ(v->pendingAction.type, 173u);
  EXPECT_EQ(f.owner.count(136), 2);
  cOxTextEditorAction discard(153);
  v->executeAction(discard);
  // Empty, not "* second": the discard ran the latest request alone.
  EXPECT_EQ(v->GetLength(), 0);

  // Saving without any name fails, then offers the chooser (cancelled).
  v->openTextStringForced("abc", ".txt");
  // Set up before the save, because saveFile does not return until the chooser it opens has been
  // answered.
  gtkTestFileChooserAnswer cancel(gtkTestFileChooserAnswer::eWait::shown,
                                  [](GtkWidget* chooser) { gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL); });
  f.owner.clear();
  EXPECT_FALSE(v->saveFile(""));
  EXPECT_TRUE(f.log.has(3, "Failed to save file \"\" (No such file or directory).")) << f.log.all();
  EXPECT_EQ(f.owner.count(73), 1);
  EXPECT_TRUE(v->GetModify());
}

TEST_F(cOxScintillaViewFilesTest, SaveAsStartsWhereTheFileOrTheLastSaveWasAndRemembersTheChosenFolder) {
  namespace fs = std::filesystem;
  const fs::path remembered = dir / "remembered", last = dir / "last";
  fs::create_directories(remembered);
  fs::create_directories(last);
  // GTK records an accepted file among the recently used ones there.
  fs::create_directories(g_get_user_data_dir());
  // The first that is known: the file's own directory (with its name
  // proposed), the last save directory, the last file directory, the home
  // folder.
  struct cCase {
    const char* what;
    bool withFile;
    fs::path saveAs, lastFile;
    fs::path startFolder;
    const char* proposed;
  };
  const char* home = ::getenv("HOME");
  ASSERT_NE(home, nullptr);
  const cCase cases[] = {
      {"the file's directory", true, remembered, last, dir.path(), "netlist.cir"},
      {"the last save directory", false, remembered, last, remembered, ""},
      {"the last file directory", false, "", last, last, ""},
      {"home", false, "", "", home, ""},
  };
  // Numbers a new folder per case, so that saved.sp does not exist there yet and no question about
  // overwriting comes up.
  int n = 0;
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path chosenFolder = dir / ("chosen" + std::to_string(++n));
    fs::create_directories(chosenFolder);
    const std::string chosen = (chosenFolder / "saved.sp").string();
    if (c.withFile) {
      ASSERT_TRUE(v->openFile(path, false, -1));
      v->InsertTextStd(0, "* mine\n");
    } else {
      ASSERT_TRUE(v->openTextStringForced("* mine\n", ".txt"));
    }
    const std::string text = v->GetTextStd();
    // Set anew in every round, since the save of the round before has stored its own folder in
    // saveAsDirectory.
    f.settings.saveAsDirectory = c.saveAs.string();
    f.settings.lastDirectory = c.lastFile.string();
    // Placeholders that match no case: three cases expect an empty proposed name, which an empty
    // start value would satisfy without a chooser.
    std::string startFolder = "(not shown)", proposed = "(not shown)";
    gtkTestFileChooserAnswer answer;
    // The lambda writes to locals of this round by reference. That holds because executeAction
    // returns after the chooser is closed, as the check of answered() right after it shows.
    answer.answerNext(gtkTestFileChooserAnswer::eWait::folderKnown, [&](GtkWidget* chooser) {
      startFolder = gtkTestChooserFolder(chooser);
      // GTK returns a newly allocated string, or null when no file is named. It must be released
      // with g_free, which accepts null.
      gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
      proposed = name != nullptr ? fs::path(name).filename().string() : "";
      g_free(name);
      answer.acceptInFolder(chosenFolder.string(), "saved.sp");
    });
    cOxTextEditorAction saveAs(5);
    v->executeAction(saveAs);
    EXPECT_TRUE(answer.answered());
    // Both sides are made canonical, so a symbolic link or another spelling of the same folder
    // does not count as a difference.
    EXPECT_EQ(fs::weakly_canonical(startFolder), fs::weakly_canonical(c.startFolder));
    EXPECT_EQ(proposed, c.proposed);
    EXPECT_TRUE(saveAs.handled);
    EXPECT_EQ(editorReadBytes(chosen), text);
    EXPECT_EQ(v->fileName, chosen);
    EXPECT_FALSE(v->GetModify());
    EXPECT_EQ(f.settings.saveAsDirectory, chosenFolder.string());
  }
  // Cancelled: nothing is written and nothing is remembered.
  ASSERT_TRUE(v->openTextStringForced("* mine\n", ".txt"));
  // The last round left its chosen folder here; a known value is needed to see that cancelling
  // does not replace it.
  f.settings.saveAsDirectory = remembered.string();
  gtkTestFileChooserAnswer cancel(gtkTestFileChooserAnswer::eWait::shown, [](GtkWidget* chooser) {
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  cOxTextEditorAction saveAs(5);
  v->executeAction(saveAs);
  EXPECT_TRUE(cancel.answered());
  EXPECT_FALSE(saveAs.handled);
  EXPECT_TRUE(v->fileName.empty());
  EXPECT_TRUE(v->GetModify());
  EXPECT_EQ(f.settings.saveAsDirectory, remembered.string());
}

TEST_F(cOxScintillaViewFilesTest, TheViewsOwnCallBacksSaveReopenAndCheckTheDiskBeforePassingOn) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  // 87: save to the name chosen in the owner's dialog; not passed on.
  v->InsertTextStd(0, "* saved\n");
  const std::string copy = (dir / "copy.cir").string();
  f.owner.clear();
  cOxTextEditorAction save(87, copy);
  // Actions meant for the owner pass through this method, so the view can act on some of them
  // itself and hold them back.
  v->textEditorVirtualExecuteCallBackAction(save);
  EXPECT_TRUE(save.handled);
  EXPECT_EQ(editorReadBytes(copy), "* saved\n* first\nR1 a b 1k\n");
  EXPECT_EQ(v->fileName, copy);
  EXPECT_EQ(f.owner.count(87), 0);

  // 89: the file shown, read again from disk, read-only as before; not
  // passed on.
  v->SetReadOnly(true);
  editorWriteBytes(copy, "* rewritten elsewhere\n");
  ASSERT_TRUE(viewSetModificationTime(copy, 1700000300, 0));
  f.owner.clear();
  cOxTextEditorAction reopen(89);
  v->textEditorVirtualExecuteCallBackAction(reopen);
  EXPECT_TRUE(reopen.handled);
  EXPECT_EQ(v->GetTextStd(), "* rewritten elsewhere\n");
  EXPECT_TRUE(v->GetReadOnly());
  EXPECT_EQ(f.owner.count(89), 0);

  // 76 checks the disk first, then reaches the owner; any other number
  // goes on without a check.
  struct cCase {
    const char* what;
    unsigned number;
    std::function<void()> disk;
    std::vector<unsigned> owner;
  };
  // The rows build on each other. Row two changes the time, but 75 does not check; row three
  // touches nothing and finds that change. In row four the text is already modified, so 105 is not
  // sent again.
  const cCase cases[] = {
      {"76, nothing changed", 76, [] {}, {76}},
      {"75, changed on disk", 75, [&] { ASSERT_TRUE(viewSetModificationTime(copy, 1700000400, 0)); }, {75}},
      // The text leaves its save point: the menus change (105) first.
      {"76, changed on disk", 76, [] {}, {105, 142, 76}},
      {"76, vanished", 76, [&] { std::filesystem::remove(copy); }, {140, 76}},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.disk();
    f.owner.clear();
    cOxTextEditorAction callBack(c.number);
    v->textEditorVirtualExecuteCallBackAction(callBack);
    EXPECT_EQ(editorActionNumbers(f.owner), c.owner);
  }
}

// "Save" answered to the question before a close meets a file another
// program wrote since it was read: the view asks first (142) and keeps the
// close waiting; Overwrite (a second 147) writes and closes, Cancel (165)
// keeps both the other's file and the text, and drops the close.
TEST_F(cOxScintillaViewFilesTest, SaveBeforeACloseOverAChangeOnDiskAsksFirst) {
  using namespace textEditorAction;
  const std::string theirs = "* first\nR1 a b 1k\n;T\n";
  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite ? "Overwrite" : "Cancel");
    editorWriteBytes(path, "* first\nR1 a b 1k\n");
    ASSERT_TRUE(viewSetModificationTime(path, 1700000000, 100));
    // Forced, because the Cancel round leaves modified text behind and a plain open would ask
    // about it.
    ASSERT_TRUE(v->openFileForced(path, false, -1));
    // Lines count from 0, so the caret goes before "R1" and the typed "X" gives "XR1 a b 1k".
    v->GotoPos(v->PositionFromLine(1));
    v->AddText("X");
    rewrite(theirs, 1700000500 + (overwrite ? 1 : 0), 0);
    f.owner.clear();
    cOxTextEditorAction close(req_close);
    v->executeAction(close);
    // The close is waiting for the answer about the edits and has not been carried out.
    ASSERT_FALSE(close.handled);
    ASSERT_EQ(f.owner.count(cb_file_must_be_saved), 1);
    cOxTextEditorAction save(req_answer_save);
    v->executeAction(save);
    EXPECT_EQ(f.owner.count(cb_file_changed_on_disk), 1);
    EXPECT_TRUE(editorReadBytes(path) == theirs) << "written without a question";
    EXPECT_EQ(f.owner.count(cb_close_confirmed), 0);
    // The same number 147 now means overwrite, because the view has already reported the change on
    // disk.
    cOxTextEditorAction answer(overwrite ? req_answer_save : req_answer_keep);
    v->executeAction(answer);
    if (overwrite) {
      EXPECT_TRUE(editorReadBytes(path) == "* first\nXR1 a b 1k\n");
      EXPECT_EQ(f.owner.count(cb_close_confirmed), 1);
    } else {
      EXPECT_TRUE(editorReadBytes(path) == theirs);
      EXPECT_EQ(v->GetTextStd(), "* first\nXR1 a b 1k\n");
      EXPECT_EQ(f.owner.count(cb_close_confirmed), 0);
      // The close was dropped: a later Save is a plain one, and asks again.
      cOxTextEditorAction later(req_answer_save);
      v->executeAction(later);
      EXPECT_EQ(f.owner.count(cb_file_changed_on_disk), 2);
      EXPECT_EQ(f.owner.count(cb_close_confirmed), 0);
      // Answers the question just raised, so that it is not still open when the next round starts.
      cOxTextEditorAction keep(req_answer_keep);
      v->executeAction(keep);
    }
  }
}

// Scrolled far right in a file with a long line, the view shows the next
// file (and a text of no file) from its first column.
TEST(cOxScintillaViewScrollTest, AFileOpenedWhileScrolledRightShowsItsFirstColumn) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory dir{"oxviewscroll"};
  ASSERT_TRUE(dir.ok());
  cScintillaViewFixture shown;
  ASSERT_TRUE(shown.open(true, "Scrolled right"));
  cOxScintilla* view = shown.view;
  const std::string path = (dir / "netlist.cir").string();
  editorWriteBytes(path, "* first\nR1 a b 1k\n");
  const std::string wide = (dir / "wide.cir").string();
  editorWriteBytes(wide, "* " + std::string(10000, 'w') + "\nR1 a b 1k\n");
  ASSERT_TRUE(view->openFile(wide, false, -1));
  // The scroll width grows as the long line is drawn.
  ASSERT_TRUE(gtkPumpUntil([&] {
    // Repeated in every pass: the offset is bounded by the scroll width known so far, which grows
    // with the drawing.
    view->GotoPos(9000);
    return view->GetXOffset() > 1000;
  }));
  for (int second = 0; second < 2; ++second) {
    SCOPED_TRACE(second == 0 ? "a file" : "a text");
    if (second == 0) {
      ASSERT_TRUE(view->openFile(path, false, -1));
    } else {
      view->GotoPos(0);
      // Set after GotoPos, which scrolls the caret into view and would bring the offset back to
      // the left.
      view->SetXOffset(5000);
      ASSERT_TRUE(view->openTextString("R2 b 0 2k\n", ".cir"));
    }
    // Lets pending drawing and scrolling finish, so that a late move to the right would still be
    // noticed.
    gtkPumpFor(50);
    EXPECT_EQ(view->GetXOffset(), 0);
    int x = -1, y = -1;
    // An offset of 0 could still go with a text drawn elsewhere, so the place of the first
    // character is checked as well.
    view->PointFromPosition(0, x, y);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 520);
  }
}

TEST_F(cOxScintillaViewFilesTest, AUtf16FileSavesBackInUtf16AndAMarkIsNeverText) {
  const std::string utf16 = (dir / "wide.txt").string();
  const std::string bom = (dir / "bom.txt").string();
  // The doubled backslashes leave the escapes for Python to read. Its utf-16 codec writes a byte
  // order mark, and utf-8-sig writes the UTF-8 one.
  ASSERT_TRUE(editorWritePythonEncoded(utf16, "'x\\u00e9y\\n' * 20", "utf-16"));
  ASSERT_TRUE(editorWritePythonEncoded(bom, "'x\\u00e9y\\n' * 20", "utf-8-sig"));
  ASSERT_TRUE(v->openFile(bom, false, -1));
  // The view holds UTF-8: x, two bytes for the accented letter, y and the line end make 5 bytes. A
  // mark kept as text would push them to the right.
  EXPECT_EQ(v->GetTextStd().substr(0, 5), "x\xc3\xa9y\n");
  ASSERT_TRUE(v->openFile(utf16, false, -1));
  EXPECT_EQ(v->GetTextStd().substr(0, 5), "x\xc3\xa9y\n");
  // Removes exactly the first line, 5 bytes, and leaves 19 of the 20.
  v->DeleteRange(0, 5);
  ASSERT_TRUE(v->saveFile(""));
  const std::string expected = (dir / "expected").string();
  ASSERT_TRUE(editorWritePythonEncoded(expected, "'x\\u00e9y\\n' * 19", "utf-16"));
  // The expected file comes from the same encoder, so the mark and the byte order are compared
  // along with the text.
  EXPECT_EQ(editorReadBytes(utf16), editorReadBytes(expected));
}

}  // namespace
}  // namespace ox3::test
