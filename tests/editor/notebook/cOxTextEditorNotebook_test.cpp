#include "editor/notebook/cOxTextEditorNotebook.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/files/cOxFilePath.h"
#include "editor/embedding/cOxTextEditorWrapper.h"
#include "editor/notebook/cOxScintillaDetached.h"
#include "editor/view/cOxScintilla.h"
#include "gui/panels/wxLogWidgetImpl.h"
#include "gui/panels/wxLogWidgetTreeGrid.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"

namespace ox3::test {
namespace {

using cNotebook = oxTextEditorWrapper::cOxTextEditorImpl::notebook_type;

// The editor page in notebook mode as the embedding wrapper makes it; the
// owner stands for the wrapper.
class cOxTextEditorNotebookWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    f.create(720, 480);
    page = new oxTextEditorWrapper::cOxTextEditorImpl(f.top, settings, owner, 0x0A);
    f.setContents("notebook of pages", page);
    page->resizeWidget(0, 0, 720, 480);
    nb = page->getTextEditorNotebook();
    ASSERT_NE(nb, nullptr);
  }
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = ox3::cOxFilePath((dir / name).string()).name();
    editorWriteBytes(path, text);
    return path;
  }
  cOxScintillaDetached* current() { return nb->getCurrentEditorPage(); }
  std::string tabText(int index) { return nb->getNotebookPageText(index); }
  int tabOf(cOxScintillaDetached* p) {
    int index = -1;
    return nb->getNotebookPageIndex(p, index) ? index : -1;
  }
  void answerLater(const std::string& title, std::function<void(cXTestClient&)> keys) {
    editorAnswerQuestionLater(f.xClient, title, std::move(keys));
  }

  oxTestTempDirectory dir{"oxnotebook"};
  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  oxTextEditorWrapper::cOxTextEditorImpl* page = nullptr;
  cNotebook* nb = nullptr;
};

// A line typed into files as other tools write them and saved with Ctrl+S
// in the notebook (as the program's editor page): every byte but the new
// line's is the file's own.
TEST_F(cOxTextEditorNotebookWallClockTest, ALineTypedAndSavedKeepsEveryOtherByte) {
  ASSERT_TRUE(f.show());
  for (const cEditorFileOfAnotherTool& c : editorFilesOfOtherTools()) {
    SCOPED_TRACE(c.name);
    const std::string path = file(c.name, c.bytes);
    const std::string expected = editorExpectedWithLineTyped(path, c);
    ASSERT_TRUE(page->openFile(path, false, false, -1));
    cOxScintilla* view = current()->getScintilla();
    ASSERT_TRUE(f.focus(view));
    editorTypeLineAndSave(f, view, 1);
    EXPECT_TRUE(gtkPumpUntil([&] { return !view->GetModify(); })) << "not saved";
    EXPECT_TRUE(editorReadBytes(path) == expected)
        << "saved " << editorReadBytes(path).size() << " bytes, expected " << expected.size();
  }
  EXPECT_EQ(nb->getNbOfNotebookPages(), static_cast<int>(editorFilesOfOtherTools().size()));
}

// Control+PageDown and Control+PageUp typed in a file's text change the
// editor's page, as in every notebook of the program, and leave the text
// as it was.
TEST_F(cOxTextEditorNotebookWallClockTest, ControlPageKeysInTheTextChangeThePage) {
  ASSERT_TRUE(f.show());
  const std::string first = file("a.txt", "alpha\n"), second = file("b.txt", "beta\n");
  ASSERT_TRUE(page->openFile(first, false, false, -1));
  cOxScintillaDetached* a = current();
  ASSERT_TRUE(page->openFile(second, false, false, -1));
  cOxScintillaDetached* b = current();
  ASSERT_NE(a, b);
  ASSERT_TRUE(f.focus(b->getScintilla()));
  f.xClient.type(XK_Page_Down, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == a; })) << "Control+PageDown changed no page";
  ASSERT_TRUE(f.focus(a->getScintilla()));
  f.xClient.type(XK_Page_Up, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == b; })) << "Control+PageUp changed no page";
  EXPECT_EQ(editorReadBytes(first), "alpha\n");
  EXPECT_FALSE(a->getScintilla()->GetModify());
  EXPECT_FALSE(b->getScintilla()->GetModify());
}

TEST_F(cOxTextEditorNotebookWallClockTest, PagesGetIdsThatAreNeverReusedAndTabsShowTheirFiles) {
  EXPECT_EQ(nb->getNbOfNotebookPages(), 0);
  EXPECT_EQ(nb->getWidgetLabel(), "cOxTextEditorNotebook");
  EXPECT_EQ(nb->detachedWindowTitle, "Marnel - Vantor Text");
  ASSERT_TRUE(page->addNotebookPage("", true));
  cOxScintillaDetached* first = current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getUniqueId(), 1u);
  EXPECT_EQ(first->getScintilla()->viewId, 1);
  EXPECT_EQ(tabText(0), "New File");
  EXPECT_TRUE(first->getFlagNotebookPage());
  // Every view of a notebook gets the style library too.
  EXPECT_EQ(first->getScintilla()->getStyleLibrary(), page->getStyleLibrary());
  ASSERT_TRUE(page->addNotebookPage("second", true));
  cOxScintillaDetached* second = current();
  EXPECT_EQ(second->getUniqueId(), 2u);
  nb->removeNotebookPageWithoutDeleting(second, false);
  EXPECT_EQ(nb->getNbOfNotebookPages(), 1);
  EXPECT_EQ(nb->getPages().size(), 1u);
  ASSERT_TRUE(page->addNotebookPage("third", true));
  EXPECT_EQ(current()->getUniqueId(), 3u);

  // A file gets a page of its own, titled by its name, its path the tip.
  const std::string amp = file("amp.sp", "* amp\nR1 a b 1k\n");
  owner.clear();
  ASSERT_TRUE(page->openFile(amp, false, false, -1));
  cOxScintillaDetached* ampPage = current();
  ASSERT_EQ(ampPage->getFileName(), amp);
  const int ampTab = tabOf(ampPage);
  EXPECT_EQ(tabText(ampTab), "amp.sp");
  EXPECT_EQ(settings.openFiles, (std::set<std::string>{amp}));
  EXPECT_EQ(owner.count(73), 1);
  // Edited, the tab is marked; saved, the mark goes.
  ampPage->getScintilla()->InsertTextRaw(0, "* edited\n");
  gtkPumpFor(50);
  EXPECT_EQ(tabText(ampTab), "* amp.sp");
  cOxTextEditorAction save(1);
  ampPage->executeAction(save);
  EXPECT_EQ(nb->updateNotebookPageText(ampPage, ampTab, ""), "amp.sp");
  // Opened again, the file's page comes forward, without a message.
  ASSERT_TRUE(page->addNotebookPage("fourth", true));
  owner.clear();
  EXPECT_TRUE(page->openFile(amp, true, false, -1));
  EXPECT_EQ(current(), ampPage);
  EXPECT_EQ(owner.count(73), 0);
  // A file gone from disk leaves the open files; its page stays.
  std::filesystem::remove(amp);
  nb->updateCurrentFileList();
  EXPECT_TRUE(settings.openFiles.empty());
  EXPECT_EQ(nb->getPages().size(), 4u);
}

TEST_F(cOxTextEditorNotebookWallClockTest, TheLogTabShowsTheEditorsMessagesAndIsNoEditorPage) {
  ASSERT_TRUE(page->addNotebookPage("text", true));
  owner.clear();
  EXPECT_FALSE(nb->executeAction(static_cast<textEditorAction::act_type>(19)));
  ASSERT_NE(nb->getLogTab(), nullptr);
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(nb->getCurrentEditorPageIndex(), -1);
  ASSERT_GE(owner.actions.size(), 2u);
  std::vector<unsigned> numbers = editorActionNumbers(owner);
  auto name = std::find(numbers.begin(), numbers.end(), 90u);
  ASSERT_NE(name, numbers.end());
  EXPECT_EQ(owner.actions[static_cast<size_t>(name - numbers.begin())].getStringArgument(0), "");
  EXPECT_NE(std::find(name, numbers.end(), 105u), numbers.end());
  EXPECT_EQ(settings.menuActivation.state, 2u);
  // The root's log reaches the log page with its severity.
  page->logger().warnMsg("voltage limit reached");
  const auto& pending = nb->getLogWidget()->grid->messages;
  auto logged = [&] {
    for (const auto* list : {&pending.pendingMessages, &pending.storedMessages})
      for (const auto& m : *list)
        if (m.text == "voltage limit reached" && m.severity == 4) return true;
    return false;
  };
  EXPECT_TRUE(logged());
  // Without integer argument nothing is logged.
  cOxTextEditorAction bare(20, std::string("bare"));
  nb->executeAction(bare);
  for (const auto& m : pending.pendingMessages) EXPECT_NE(m.text, "bare");
  // Request 19 again only brings the log tab forward.
  const int tabs = nb->getNbOfNotebookPages();
  nb->executeAction(static_cast<textEditorAction::act_type>(19));
  EXPECT_EQ(nb->getNbOfNotebookPages(), tabs);
  // The log tab's menu has neither "Save" nor "Save All".
  int logIndex = -1;
  ASSERT_TRUE(nb->getNotebookPageIndex(nb->getLogTab(), logIndex));
  ox3::cOxMenuEntry menu;
  nb->on_notebookAddToContextMenu(menu, logIndex, 1);
  EXPECT_TRUE(menu.items.empty());
}

TEST_F(cOxTextEditorNotebookWallClockTest, FloatingPagesKeepTheirIdsAndComeBackWithTheirMark) {
  ASSERT_TRUE(f.show());
  ASSERT_TRUE(page->addNotebookPage("only", true));
  cOxScintillaDetached* only = current();
  owner.clear();
  nb->detachNotebookPage(0);
  ASSERT_TRUE(gtkPumpUntil([&] { return only->getFlagDetached(); }));
  EXPECT_EQ(nb->getNbOfNotebookPages(), 0);
  EXPECT_EQ(settings.menuActivation.state, 0u);
  EXPECT_GT(owner.count(105), 0);
  int index = 7;
  EXPECT_EQ(nb->getEditorPageFromId(1, index), only);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(nb->getNotebookPageLabel(only), "");

  ASSERT_TRUE(page->addNotebookPage("docked", true));
  cOxScintillaDetached* docked = current();
  // Edited while floating, the page returns marked.
  only->getScintilla()->InsertTextRaw(0, "changed");
  // "Save All" is offered on an unchanged tab because the floating page is
  // modified; "Save" is not.
  ox3::cOxMenuEntry menu;
  nb->on_notebookAddToContextMenu(menu, tabOf(docked), 0);
  EXPECT_TRUE(menu.items.empty());
  nb->on_notebookAddToContextMenu(menu, tabOf(docked), 1);
  ASSERT_EQ(menu.items.size(), 3u);
  EXPECT_EQ(menu.items[0].label, "Save");
  EXPECT_FALSE(menu.items[0].enabled);
  EXPECT_EQ(menu.items[1].label, "Save All");
  EXPECT_TRUE(menu.items[1].enabled);
  EXPECT_EQ(menu.items[2].type, oxMenuEntry::separator);
  // Its "Attach To Tabs" (132) stays with the notebook.
  owner.clear();
  cOxTextEditorAction attach(132, 1LL);
  nb->textEditorVirtualExecuteCallBackAction(attach);
  EXPECT_EQ(owner.count(132), 0);
  ASSERT_GE(tabOf(only), 0);
  EXPECT_FALSE(only->getFlagDetached());
  EXPECT_EQ(tabText(tabOf(only)), "* only");

  // 155 with the id of a floating page discards, attaches and removes it.
  nb->detachNotebookPage(tabOf(only));
  ASSERT_TRUE(gtkPumpUntil([&] { return only->getFlagDetached(); }));
  cOxTextEditorAction discard(155, 1LL);
  nb->executeAction(discard);
  EXPECT_EQ(nb->getEditorPageFromId(1, index), nullptr);
  EXPECT_EQ(nb->getPages().size(), 1u);
  EXPECT_EQ(nb->getNbOfDetachedNotebookPages(), 0);
}

TEST_F(cOxTextEditorNotebookWallClockTest, AFileTabDraggedOutOfTheNotebookFloats) {
  ASSERT_TRUE(f.show());
  ASSERT_TRUE(page->addNotebookPage("stays", true));
  ASSERT_TRUE(page->addNotebookPage("moves", true));
  cOxScintillaDetached* moves = current();
  gtkPumpFor(80);
  int sx = 0, sy = 0;
  ASSERT_TRUE(gtkWidgetScreenCentre(nb->getTab(tabOf(moves))->labelWidget, sx, sy));
  dragWithPointer(f.xClient, sx, sy, 1100, 900);
  ASSERT_TRUE(gtkPumpUntil([&] { return moves->getFlagDetached(); }));
  EXPECT_EQ(nb->getNbOfNotebookPages(), 1);
  EXPECT_EQ(nb->getDetachedNotebookPage(0), static_cast<gtkOxWidget*>(moves));
}

TEST_F(cOxTextEditorNotebookWallClockTest, ClosingSeveralPagesAsksOnceForTheModifiedOnes) {
  ASSERT_TRUE(f.show());
  for (const char* title : {"a", "b", "c"}) ASSERT_TRUE(page->addNotebookPage(title, true));
  cOxScintillaDetached* modified = nb->getEditorPage(1);
  modified->getScintilla()->InsertTextRaw(0, "unsaved");
  EXPECT_FALSE(nb->executeAction(static_cast<textEditorAction::act_type>(187)));
  // "Cancel": the unchanged pages are gone, the modified one stays.
  owner.clear();
  answerLater("Files Have Not Been Saved", [](cXTestClient& x) {
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_space);
  });
  cOxTextEditorAction close(23);
  page->executeAction(close);
  EXPECT_FALSE(close.handled);
  ASSERT_EQ(owner.count(138), 1);
  EXPECT_EQ(owner.of(138).front().stringArguments, (std::vector<std::string>{"b", ""}));
  EXPECT_EQ(nb->getNbOfNotebookPages(), 1);
  EXPECT_EQ(nb->getEditorPage(0), modified);
  EXPECT_EQ(nb->getStoredAction().type, 171u);
  // "Close": the modified page goes without saving.
  answerLater("Files Have Not Been Saved", [](cXTestClient& x) {
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_space);
  });
  cOxTextEditorAction again(23);
  page->executeAction(again);
  EXPECT_TRUE(again.handled);
  EXPECT_EQ(nb->getNbOfNotebookPages(), 0);
  EXPECT_TRUE(nb->getPages().empty());
  EXPECT_TRUE(nb->executeAction(static_cast<textEditorAction::act_type>(187)));
  // Nothing modified: every tab closes without a question.
  for (const char* title : {"d", "e"}) ASSERT_TRUE(page->addNotebookPage(title, true));
  owner.clear();
  cOxTextEditorAction quiet(23);
  page->executeAction(quiet);
  EXPECT_TRUE(quiet.handled);
  EXPECT_EQ(owner.count(138), 0);
  EXPECT_EQ(nb->getNbOfNotebookPages(), 0);
}

TEST_F(cOxTextEditorNotebookWallClockTest, AnsweringSaveWritesEveryModifiedPageAndOnlyThenCloses) {
  ASSERT_TRUE(f.show());
  const std::string a = file("a.txt", "first a\n"), b = file("b.txt", "first b\n"), c = file("c.txt", "first c\n");
  ASSERT_TRUE(page->openFile(a, false, false, -1));
  current()->getScintilla()->InsertTextRaw(0, "mine ");
  ASSERT_TRUE(page->openFile(b, false, false, -1));
  current()->getScintilla()->InsertTextRaw(0, "yours ");
  ASSERT_TRUE(page->addNotebookPage("unchanged", true));
  // "Save" is the default answer: both files are written, then the stored
  // closing runs and every tab goes without another question.
  answerLater("Files Have Not Been Saved", [](cXTestClient& x) { x.type(XK_Return); });
  cOxTextEditorAction close(23);
  page->executeAction(close);
  EXPECT_EQ(owner.count(138), 1);
  EXPECT_EQ(editorReadBytes(a), "mine first a\n");
  EXPECT_EQ(editorReadBytes(b), "yours first b\n");
  EXPECT_TRUE(close.handled);
  EXPECT_EQ(nb->getNbOfNotebookPages(), 0);
  EXPECT_TRUE(nb->getPages().empty());
  EXPECT_EQ(nb->getStoredAction().type, 0u);

  // One page cannot be written (its disk is full) and the user cancels the
  // chooser offered for it: that page stays, and so does its text, because
  // the stored closing is dropped. The saved page is then an unchanged one,
  // which the closing that is under way removes.
  ASSERT_TRUE(page->openFile(a, false, false, -1));
  current()->getScintilla()->InsertTextRaw(0, "again ");
  ASSERT_TRUE(page->openFile(b, false, false, -1));
  cOxScintillaDetached* full = current();
  full->getScintilla()->InsertTextRaw(0, "kept ");
  full->getScintilla()->fileName = "/dev/full";
  gtkTestFileChooserAnswer cancel(gtkTestFileChooserAnswer::eWait::shown, [](GtkWidget* chooser) {
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  answerLater("Files Have Not Been Saved", [](cXTestClient& x) { x.type(XK_Return); });
  cOxTextEditorAction again(23);
  page->executeAction(again);
  EXPECT_TRUE(cancel.answered());
  EXPECT_EQ(editorReadBytes(a), "again mine first a\n");
  EXPECT_FALSE(again.handled);
  ASSERT_EQ(nb->getNbOfNotebookPages(), 1);
  EXPECT_EQ(nb->getEditorPage(0), full);
  EXPECT_TRUE(full->GetModify());
  EXPECT_EQ(full->getScintilla()->GetTextStd(), "kept yours first b\n");
  // Request 23 left the closing it could not finish stored (171).
  ASSERT_EQ(nb->getStoredAction().type, 171u);

  // The tab menu's "Save All" saves every modified page, floating or not,
  // and forgets the stored closing first: nothing closes, the owner hears
  // of no confirmed closing.
  full->getScintilla()->fileName = b;
  ASSERT_TRUE(page->openFile(c, false, false, -1));
  cOxScintillaDetached* floating = current();
  floating->getScintilla()->InsertTextRaw(0, "new ");
  nb->detachNotebookPage(tabOf(floating));
  ASSERT_TRUE(gtkPumpUntil([&] { return floating->getFlagDetached(); }));
  owner.clear();
  nb->contextMenuPageIndex = tabOf(full);
  nb->on_commandEvent(cNotebook::commandSaveAll);
  gtkPumpFor(100);
  EXPECT_EQ(editorReadBytes(b), "kept yours first b\n");
  EXPECT_EQ(editorReadBytes(c), "new first c\n");
  EXPECT_FALSE(full->GetModify());
  EXPECT_FALSE(floating->GetModify());
  EXPECT_EQ(nb->getPages().size(), 2u);
  EXPECT_EQ(nb->getStoredAction().type, 0u);
  EXPECT_EQ(owner.count(108), 0);
  EXPECT_EQ(owner.count(106), 0);
  EXPECT_EQ(tabText(tabOf(full)), "b.txt");
}

TEST_F(cOxTextEditorNotebookWallClockTest, SearchingAllFilesGoesOnInTheNextTabsAndWrapsToTheFirst) {
  for (const char* title : {"one", "two", "three", "four"}) ASSERT_TRUE(page->addNotebookPage(title, true));
  nb->getEditorPage(0)->getScintilla()->SetText("the needle is here");
  for (int i = 1; i < 4; ++i) nb->getEditorPage(i)->getScintilla()->SetText("nothing to see");
  ASSERT_TRUE(nb->switchToNotebookTab(2));
  settings.findReplace.flagAllOpenFiles = true;
  settings.findReplace.currentSearchString = "needle";
  owner.clear();
  cOxTextEditorAction find(11);
  nb->executeAction(find);
  EXPECT_TRUE(find.handled);
  EXPECT_EQ(nb->getCurrentEditorPageIndex(), 0);
  EXPECT_EQ(nb->getEditorPage(0)->getScintilla()->GetSelectionStart(), 4);
  // The notebook switched by itself: the view does not take the focus.
  EXPECT_EQ(owner.count(91), 0);
  // 15 goes on to the next tab.
  nb->executeAction(static_cast<textEditorAction::act_type>(15));
  EXPECT_EQ(nb->getCurrentEditorPageIndex(), 1);
}

TEST_F(cOxTextEditorNotebookWallClockTest, FilesChangedOnDiskAreListedTogetherAndReloadedOnTheAnswer) {
  ASSERT_TRUE(f.show());
  const std::string a = file("a.txt", "first a\n"), b = file("b.txt", "first b\n");
  ASSERT_TRUE(page->openFile(a, false, false, -1));
  cOxScintillaDetached* pageA = current();
  ASSERT_TRUE(page->openFile(b, false, false, -1));
  cOxScintillaDetached* pageB = current();
  pageA->getScintilla()->InsertTextRaw(0, "mine ");
  nb->detachNotebookPage(tabOf(pageB));
  ASSERT_TRUE(gtkPumpUntil([&] { return pageB->getFlagDetached(); }));
  editorWriteBytes(a, "second a, longer\n");
  editorWriteBytes(b, "second b, longer\n");
  cOxTextEditorAction listed(142, std::string("ignored"));
  nb->getFilesThatChangedOnDisk(listed);
  ASSERT_EQ(listed.stringArguments.size(), 4u);
  ASSERT_EQ(listed.intArguments.size(), 2u);
  const bool aFirst = listed.stringArguments[1] == a;
  const size_t ia = aFirst ? 0 : 2, ib = aFirst ? 2 : 0;
  EXPECT_EQ(listed.stringArguments[ia], "* a.txt");
  EXPECT_EQ(listed.stringArguments[ia + 1], a);
  EXPECT_EQ(listed.stringArguments[ib], "b.txt");
  EXPECT_EQ(listed.stringArguments[ib + 1], b);
  EXPECT_EQ(listed.intArguments[ia / 2], static_cast<int64_t>(pageA->getUniqueId()));
  EXPECT_EQ(listed.intArguments[ib / 2], static_cast<int64_t>(pageB->getUniqueId()));
  // A view's report goes through the notebook to the page's question. Page
  // a holds edits not saved, so the default keeps them; "Reload", two
  // buttons to the left, reloads both pages, and page a's edits stay one
  // undo step away.
  EXPECT_TRUE(listed.unsavedEdits);
  answerLater("File Changed", [](cXTestClient& x) {
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_Return);
  });
  cOxTextEditorAction changed(142, b, static_cast<long long>(pageB->getUniqueId()));
  nb->textEditorVirtualExecuteCallBackAction(changed);
  EXPECT_EQ(pageA->getScintilla()->GetTextStd(), "second a, longer\n");
  EXPECT_EQ(pageB->getScintilla()->GetTextStd(), "second b, longer\n");
  pageA->getScintilla()->Undo();
  EXPECT_EQ(pageA->getScintilla()->GetTextStd().substr(0, 5), "mine ");
}

TEST_F(cOxTextEditorNotebookWallClockTest, APageToKeepThatWentMeanwhileLetsEveryTabClose) {
  ASSERT_TRUE(f.show());
  for (const char* title : {"a", "b", "c"}) ASSERT_TRUE(page->addNotebookPage(title, true));
  nb->getEditorPage(0)->getScintilla()->InsertTextRaw(0, "unsaved");
  cOxScintillaDetached* keep = current();
  // "Close All Other Pages" on the current tab, answered "Cancel".
  answerLater("Files Have Not Been Saved", [](cXTestClient& x) {
    x.type(XK_Tab, {XK_Shift_L});
    x.type(XK_space);
  });
  nb->contextMenuPageIndex = tabOf(keep);
  nb->on_commandEvent(ox3::oxNotebook::commandCloseOtherPages);
  ASSERT_EQ(nb->getNbOfNotebookPages(), 2);
  EXPECT_EQ(nb->getStoredAction().type, 0u);
  // The kept page goes; a later 170 must not reach for it.
  nb->removeNotebookPageWithoutDeleting(keep, true);
  ASSERT_EQ(nb->getNbOfNotebookPages(), 1);
  cOxTextEditorAction finish(170);
  nb->executeAction(finish);
  EXPECT_EQ(nb->getNbOfNotebookPages(), 0);
  EXPECT_TRUE(nb->getPages().empty());
}

TEST_F(cOxTextEditorNotebookWallClockTest, ChoosingAFileTabOrEscapingTheGotoLineBarLeavesTheFocusInTheView) {
  ASSERT_TRUE(f.show());
  ASSERT_TRUE(page->openFile(file("a.txt", "a\n"), false, false, -1));
  ASSERT_TRUE(page->openFile(file("b.txt", "b\n"), false, false, -1));
  cOxScintillaDetached* first = nb->getEditorPage(0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(current(), first);
  cOxScintilla* view = first->getScintilla();
  // The tab strip is laid out from the main loop.
  gtkPumpFor(150);
  int sx = 0, sy = 0;
  ASSERT_TRUE(gtkWidgetScreenCentre(nb->getTab(0)->labelWidget, sx, sy));
  f.xClient.moveTo(sx, sy);
  gtkPumpFor(40);
  f.xClient.button(1, true);
  f.xClient.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return current() == first; }));
  EXPECT_TRUE(gtkPumpUntil([&] { return view->checkWidgetHasFocus(); }));
  f.typeText("q");
  // The bar of the editor page over the docked page; Escape reaches the
  // editor page, which hides it.
  f.type(XK_g, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] {
    return page->getGotoLineDialog() != nullptr && page->getGotoLineDialog()->checkWidgetOrChildHasFocus();
  }));
  f.type(XK_Escape);
  ASSERT_TRUE(gtkPumpUntil([&] { return !page->checkGotoLineDialogIsShown(); }));
  EXPECT_TRUE(gtkPumpUntil([&] { return view->checkWidgetHasFocus(); }));
  f.typeText("w");
  EXPECT_EQ(view->GetTextStd(), "qwa\n");
}

}  // namespace
}  // namespace ox3::test
