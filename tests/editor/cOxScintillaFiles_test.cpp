#include <gtest/gtest.h>

#include <SciLexer.h>
#include <sys/stat.h>

#include <filesystem>

#include "editor/cOxScintilla.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

class cOxScintillaViewFilesTest : public ::testing::Test {
 public:
  void SetUp() override {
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
    editorWriteBytes(path, bytes);
    ASSERT_TRUE(viewSetModificationTime(path, seconds, nanoseconds));
  }
  oxTestTempDirectory dir{"oxviewfiles"};
  cScintillaViewFixture f;
  cOxScintilla* v = nullptr;
  std::string path;
};

TEST_F(cOxScintillaViewFilesTest, OpeningReportsTheNameAndAReadOnlyFileOpensReadOnly) {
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
  EXPECT_EQ(f.owner.of(90).back().stringArguments, std::vector<std::string>{path});
  EXPECT_EQ(f.owner.of(90).back().intArguments, std::vector<int64_t>{7});
  EXPECT_EQ(f.owner.count(73), 0);

  const std::string locked = (dir / "locked.cir").string();
  editorWriteBytes(locked, "* a netlist with mixed line ends\r\nR1 a b 1k\nR2 b c 2k\n");
  ::chmod(locked.c_str(), 0444);
  f.owner.clear();
  ASSERT_TRUE(v->openFile(locked, false, -1));
  EXPECT_TRUE(v->GetReadOnly());
  ASSERT_EQ(f.owner.count(73), 1);
  const cOxTextEditorAction status = f.owner.of(73)[0];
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
  v->SetSavePoint();
  v->GotoPos(5);
  ASSERT_TRUE(v->openFile(path, false, -1));
  EXPECT_EQ(v->GetTextStd(), "x* first\nR1 a b 1k\n");
  EXPECT_TRUE(v->CanUndo());
  EXPECT_EQ(v->GetCurrentPos(), 5);
  EXPECT_EQ(f.owner.count(94), 1);

  // Rewritten within the same second, with the same size: still a change.
  rewrite("* other\nR1 a b 1k\n", 1700000000, 900);
  ASSERT_TRUE(v->openFile(path, false, -1));
  EXPECT_EQ(v->GetTextStd(), "* other\nR1 a b 1k\n");
  EXPECT_FALSE(v->CanUndo());
}

TEST_F(cOxScintillaViewFilesTest, ReopeningAFileChangedOnDiskOverEditsAsksFirst) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  v->InsertTextStd(0, "edited ");
  rewrite("* from another program\n", 1700000100, 0);
  f.owner.clear();
  EXPECT_FALSE(v->openFile(path, false, -1));
  EXPECT_EQ(v->GetTextStd(), "edited * first\nR1 a b 1k\n");
  ASSERT_EQ(f.owner.count(136), 1);
  EXPECT_EQ(f.owner.of(136)[0].stringArguments, (std::vector<std::string>{"", path}));
  EXPECT_EQ(f.owner.of(136)[0].intArguments, std::vector<int64_t>{7});
  EXPECT_EQ(v->pendingAction.type, 167u);

  // Cancel keeps the edits; asking again and answering "do not save" reads the file.
  cOxTextEditorAction cancel(151);
  EXPECT_TRUE(v->executeAction(cancel));
  EXPECT_EQ(v->pendingAction.type, 0u);
  EXPECT_EQ(v->GetTextStd(), "edited * first\nR1 a b 1k\n");
  EXPECT_FALSE(v->openFile(path, false, -1));
  cOxTextEditorAction discard(153);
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
  const cRewrite rewrites[] = {
      {"same second, later nanoseconds", "* first\nR1 a b 1k\n", 1700000000, 500},
      {"an older copy restored", "* first\nR1 a b 1k\n", 1600000000, 0},
      {"same time, other size", "* first\nR1 a b 10k\n", 1700000000, 100},
  };
  for (const cRewrite& r : rewrites) {
    SCOPED_TRACE(r.what);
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
  EXPECT_FALSE(v->checkIfFileChangedOnDisk());
}

TEST_F(cOxScintillaViewFilesTest, AVanishedFileIsReportedAndNoCheckRunsUnderAModalDialog) {
  ASSERT_TRUE(v->openFile(path, false, -1));
  std::filesystem::remove(path);
  f.owner.clear();
  f.root->setFlagDialogIsShown(true);
  EXPECT_FALSE(v->checkIfAnyFileChangedOnDisk());
  EXPECT_TRUE(f.owner.actions.empty());
  f.root->setFlagDialogIsShown(false);
  EXPECT_TRUE(v->checkIfAnyFileChangedOnDisk());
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
  EXPECT_FALSE(v->saveFileImpl("/dev/full"));
  EXPECT_EQ(v->fileName, path);
  EXPECT_TRUE(v->GetModify());
  EXPECT_TRUE(f.log.has(3, "Failed to save file \"/dev/full\"."));
  ASSERT_EQ(f.owner.count(73), 1);
  EXPECT_EQ(f.owner.of(73)[0].stringArguments,
            (std::vector<std::string>{"Failed to save file \"%%\".", "/dev/full"}));
  EXPECT_EQ(f.owner.of(73)[0].intArguments, std::vector<int64_t>{2});
  EXPECT_EQ(f.changeMark(0), 23);

  // Saving elsewhere adopts the name, turns the marks green and stamps it.
  const std::string other = (dir / "copy.cpp").string();
  f.owner.clear();
  EXPECT_TRUE(v->saveFile(other));
  EXPECT_EQ(v->fileName, other);
  EXPECT_EQ(editorReadBytes(other), "x* first\nR1 a b 1k\n");
  EXPECT_EQ(v->lexerMode, static_cast<unsigned>(SCLEX_CPP));
  EXPECT_FALSE(v->GetModify());
  EXPECT_EQ(f.changeMark(0), 24);
  EXPECT_FALSE(v->checkIfFileChangedOnDisk());
  EXPECT_EQ(f.owner.of(90).back().stringArguments, std::vector<std::string>{other});
}

TEST_F(cOxScintillaViewFilesTest, AnAnswerToSaveWhoseSaveFailsDiscardsNothing) {
  const std::string other = (dir / "other.cir").string();
  editorWriteBytes(other, "* other\n");
  ASSERT_TRUE(v->openFile(path, false, -1));
  v->InsertTextStd(0, "precious ");
  EXPECT_FALSE(v->openFile(other, false, -1));
  ASSERT_EQ(v->pendingAction.type, 167u);
  // The file cannot be written any more.
  v->fileName = "/dev/full";
  cOxTextEditorAction save(147);
  v->executeAction(save);
  EXPECT_EQ(v->GetTextStd(), "precious * first\nR1 a b 1k\n");
  EXPECT_EQ(v->pendingAction.type, 0u);

  // Written, the request goes on.
  v->fileName = path;
  EXPECT_FALSE(v->openFile(other, false, -1));
  v->executeAction(save);
  EXPECT_EQ(editorReadBytes(path), "precious * first\nR1 a b 1k\n");
  EXPECT_EQ(v->fileName, other);
  EXPECT_EQ(v->GetTextStd(), "* other\n");
}

TEST_F(cOxScintillaViewFilesTest, ATextWithoutFileIsModifiedAndNamedByItsExtension) {
  f.settings.spiceExtensions = {".spi"};
  EXPECT_TRUE(v->openTextStringForced("* netlist\nR1 a b 1k\n", ".spi"));
  EXPECT_TRUE(v->fileName.empty());
  EXPECT_TRUE(v->GetModify());
  EXPECT_EQ(v->lexerMode, cOxScintilla::spiceLexerMode);
  EXPECT_EQ(f.owner.of(90).back().stringArguments, std::vector<std::string>{"unsaved.spi"});
  // Modified: the next text, a clear and a close ask first.
  f.owner.clear();
  cOxTextEditorAction text(186, "* second", ".SPI");
  EXPECT_TRUE(v->executeAction(text));
  EXPECT_FALSE(text.handled);
  EXPECT_EQ(v->pendingAction.type, 172u);
  EXPECT_EQ(v->pendingAction.stringArguments, (std::vector<std::string>{"* second", ".spi"}));
  EXPECT_FALSE(v->clearEditor());
  EXPECT_EQ(v->pendingAction.type, 173u);
  EXPECT_EQ(f.owner.count(136), 2);
  cOxTextEditorAction discard(153);
  v->executeAction(discard);
  EXPECT_EQ(v->GetLength(), 0);

  // Saving without any name fails, then offers the chooser (cancelled).
  v->openTextStringForced("abc", ".txt");
  gtkTestFileChooserAnswer cancel(gtkTestFileChooserAnswer::eWait::shown,
                                  [](GtkWidget* chooser) { gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL); });
  f.owner.clear();
  EXPECT_FALSE(v->saveFile(""));
  EXPECT_TRUE(f.log.has(3, "Failed to save file \"\"."));
  EXPECT_EQ(f.owner.count(73), 1);
  EXPECT_TRUE(v->GetModify());
}

TEST_F(cOxScintillaViewFilesTest, AUtf16FileSavesBackInUtf16AndAMarkIsNeverText) {
  const std::string utf16 = (dir / "wide.txt").string();
  const std::string bom = (dir / "bom.txt").string();
  ASSERT_TRUE(editorWritePythonEncoded(utf16, "'x\\u00e9y\\n' * 20", "utf-16"));
  ASSERT_TRUE(editorWritePythonEncoded(bom, "'x\\u00e9y\\n' * 20", "utf-8-sig"));
  ASSERT_TRUE(v->openFile(bom, false, -1));
  EXPECT_EQ(v->GetTextStd().substr(0, 5), "x\xc3\xa9y\n");
  ASSERT_TRUE(v->openFile(utf16, false, -1));
  EXPECT_EQ(v->GetTextStd().substr(0, 5), "x\xc3\xa9y\n");
  v->DeleteRange(0, 5);
  ASSERT_TRUE(v->saveFile(""));
  const std::string expected = (dir / "expected").string();
  ASSERT_TRUE(editorWritePythonEncoded(expected, "'x\\u00e9y\\n' * 19", "utf-16"));
  EXPECT_EQ(editorReadBytes(utf16), editorReadBytes(expected));
}

}  // namespace
}  // namespace ox3::test
