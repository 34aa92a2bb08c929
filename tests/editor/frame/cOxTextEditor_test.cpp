#include "editor/frame/cOxTextEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files/cOxFilePath.h"
#include "editor/actions/cOxTextEditorCommand.h"
#include "editor/notebook/cOxFileBrowser.h"
#include "editor/notebook/cOxScintillaDetached.h"
#include "editor/pages/cFindReplaceDialog.h"
#include "editor/pages/cGotoLineDialog.h"
#include "editor/view/cOxScintilla.h"
#include "gui/backend/gtkOxMenuBar.h"
#include "gui/backend/gtkOxNotebook.h"
#include "gui/panels/wxSidebarIndicatorWidget.h"
#include "gui/panels/wxSidebarWidget.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/support/oxTestFullDisk.h"

namespace ox3::test {
namespace {

// An editor page with the flags of a test in a window of 700 x 460.
class cOxTextEditorWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
  }
  void open(int flags) {
    f.create(700, 460);
    page = new cOxTextEditor(f.top, settings, owner, flags);
    f.setContents("editor page", page);
    page->resizeWidget(0, 0, 700, 460);
  }
  cOxScintilla* view() { return page->getCurrentScintillaPage(); }
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = ox3::cOxFilePath((dir / name).string()).name();
    editorWriteBytes(path, text);
    return path;
  }
  int command(const std::string& line) {
    cOxTextEditorCommand parsed;
    if (!parsed.parseCommand(line)) return -1;
    return page->executeInteractiveCommandFromThread(parsed);
  }
  bool menuEnabled(long id) {
    oxMenuBar::cItem* item = page->getMenuBar()->findMenuEntry(id);
    return item != nullptr && GTK_WIDGET_SENSITIVE(item->item);
  }
  bool menuChecked(long id) {
    oxMenuBar::cItem* item = page->getMenuBar()->findMenuEntry(id);
    return item != nullptr && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item->item));
  }
  bool buttonEnabled(long id) { return page->getButtonBar()->getFlagButtonEnabled(id); }
  bool buttonShown(long id) { return page->getButtonBar()->findButton(id)->getFlagShown(); }
  // The status messages the page reported to its owner (73), as
  // "severity format text".
  std::vector<std::string> statusMessages() {
    std::vector<std::string> messages;
    for (const cOxTextEditorAction& a : owner.of(73))
      messages.push_back(std::to_string(a.getIntArgument(0)) + " " + a.getStringArgument(0) + " " +
                         a.getStringArgument(1));
    return messages;
  }

  oxTestTempDirectory dir{"oxeditorpage"};
  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  cOxTextEditor* page = nullptr;
};

TEST_F(cOxTextEditorWallClockTest, TheFlagsChooseMenuBarToolBarSideBarAndMode) {
  struct cRow {
    int flags;
    bool menu, sideBar, notebook;
    unsigned toolBarStyle, sideBarStyle;
  };
  const std::vector<cRow> rows = {
      {0, false, false, false, 0, 0},   {2, false, false, false, 2, 0}, {4, true, false, false, 0, 0},
      {6, true, false, false, 2, 0},    {18, false, true, false, 2, 4}, {8, false, false, true, 0, 0},
      {0x7E, true, true, true, 2, 4},
  };
  for (const cRow& row : rows) {
    SCOPED_TRACE(row.flags);
    settings = cOxScintillaConfiguration();
    owner.clear();
    open(row.flags);
    EXPECT_EQ(page->getWidgetLabel(), "cOxTextEditor");
    EXPECT_EQ(page->getMenuBar() != nullptr, row.menu);
    EXPECT_EQ(page->getSideBar() != nullptr, row.sideBar);
    EXPECT_EQ(page->getIndicatorStrip() != nullptr, row.sideBar);
    EXPECT_EQ(page->getFlagNotebookMode(), row.notebook);
    EXPECT_EQ(settings.flagNotebook, row.notebook);
    EXPECT_EQ(settings.findReplace.flagShowAllOpenFiles, row.notebook);
    EXPECT_EQ(unsigned(settings.sidebar.toolbarStyle), row.toolBarStyle);
    EXPECT_EQ(unsigned(settings.sidebar.sidebarStyle), row.sideBarStyle);
    EXPECT_EQ(page->getSinglePage() != nullptr, !row.notebook);
    ASSERT_NE(page->getButtonBar(), nullptr);
    EXPECT_FALSE(buttonShown(cOxTextEditor::cmd_exit));
    EXPECT_FALSE(buttonShown(cOxTextEditor::cmd_attach_to_tabs));
    EXPECT_EQ(page->getButtonBar()->checkButtonExists(cOxTextEditor::cmd_show_logger), row.notebook);
    if (!row.notebook) {
      // The single view shares the page's style library.
      ASSERT_NE(view(), nullptr);
      EXPECT_EQ(view()->getStyleLibrary(), page->getStyleLibrary());
      EXPECT_EQ(view()->msg(SCI_GETCODEPAGE, 0, 0), SC_CP_UTF8);
    } else {
      // The base page makes no notebook pages itself.
      EXPECT_FALSE(page->addNotebookPage("x", true));
      EXPECT_EQ(view(), nullptr);
    }
    page->createRecentFiles();
    EXPECT_EQ(page->getFileBrowser() != nullptr, row.sideBar);
    EXPECT_EQ(buttonShown(cOxTextEditor::cmd_recent_files), !row.sideBar);
    cOxFileBrowser* browser = page->getFileBrowser();
    page->createRecentFiles();
    EXPECT_EQ(page->getFileBrowser(), browser);
    f.close();
  }
}

TEST_F(cOxTextEditorWallClockTest, CodeCompletionTreesAreNumberedInPushOrder) {
  open(0);
  cOxScintillaCodeCompletion tree;
  tree.pushCode("zeta", "z");
  tree.pushCode("alpha", "a");
  EXPECT_EQ(page->pushCodeCompletion(tree), 0);
  EXPECT_EQ(page->pushCodeCompletion(tree), 1);
  EXPECT_EQ(page->pushCodeCompletion(tree), 2);
  const cOxScintillaCodeCompletion* kept = page->findCodeCompletion(1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->identifier, 1);
  // The copy is sorted, the original untouched.
  EXPECT_EQ(kept->nodes.front().key, "alpha");
  EXPECT_EQ(tree.nodes.front().key, "zeta");
  EXPECT_EQ(page->findCodeCompletion(3), nullptr);
  EXPECT_FALSE(page->addNotebookPage("", true));
  // 128 attaches a kept tree to the single view; one integer does nothing.
  cOxTextEditorAction one(128, 0LL);
  page->textEditorVirtualExecuteCallBackAction(one);
  EXPECT_EQ(view()->getCodeCompletionTree(), nullptr);
  cOxTextEditorAction attach(128, 0LL, 2LL);
  page->textEditorVirtualExecuteCallBackAction(attach);
  EXPECT_EQ(view()->getCodeCompletionTree(), page->findCodeCompletion(2));
}

TEST_F(cOxTextEditorWallClockTest, OpeningChecksTheNameLoadsTheFileAndReportsTheOutcome) {
  open(2);
  const std::string missing = (dir / "missing.sp").string();
  EXPECT_FALSE(page->openFile(missing, false, false, -1));
  EXPECT_TRUE(f.log.has(3, "The file \"" + missing + "\" doesn't exist.")) << f.log.all();
  EXPECT_FALSE(page->openFile(dir.string(), false, false, -1));
  EXPECT_TRUE(f.log.has(3, "The path \"" + dir.string() + "\" is not a file.")) << f.log.all();
  // The owner shows why, as an embedding host hears it.
  EXPECT_EQ(statusMessages(), (std::vector<std::string>{"2 The file \"%%\" doesn't exist. " + missing,
                                                        "2 The path \"%%\" is not a file. " + dir.string()}));
  owner.clear();

  const std::string amp = file("amp.sp", "* amplifier\nR1 in out 1k\n");
  ASSERT_TRUE(page->openFile(amp, false, false, -1));
  EXPECT_EQ(view()->GetTextStd(), "* amplifier\nR1 in out 1k\n");
  EXPECT_EQ(page->getCurrentFileName(), amp);
  EXPECT_EQ(statusMessages(), std::vector<std::string>{"1 Opened file \"%%\". " + amp});
  // The view's new name became the first recent file.
  ASSERT_FALSE(settings.recentFiles.empty());
  EXPECT_EQ(settings.recentFiles.front(), amp);

  // Saved under its own name, and under a failing one.
  view()->InsertTextRaw(0, "* edited\n");
  owner.clear();
  EXPECT_TRUE(page->saveFile(""));
  EXPECT_EQ(editorReadBytes(amp), "* edited\n* amplifier\nR1 in out 1k\n");
  EXPECT_EQ(statusMessages().back(), "1 Saved file \"%%\". " + amp);
  view()->InsertTextRaw(0, "x");
  owner.clear();
  EXPECT_FALSE(page->saveFile("/dev/full"));
  EXPECT_EQ(statusMessages().back(), "2 Failed to save file \"%%\" (No space left on device). /dev/full");
  EXPECT_EQ(page->getCurrentFileName(), amp);
}

// Save onto a full disk: the error and the status message give the
// system's reason, and the old file stays whole.
TEST_F(cOxTextEditorWallClockTest, ASaveOntoAFullDiskSaysWhyAndKeepsTheOldFile) {
  oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  const std::string old = "add_plot firstplot analog 0\n";
  ASSERT_TRUE(disk.put("old.cmd", old));
  const std::string target = ox3::cOxFilePath((disk / "old.cmd").string()).name();
  open(2);
  ASSERT_TRUE(f.show());
  ASSERT_TRUE(page->openFile(target, false, false, -1));
  ASSERT_TRUE(disk.fill());
  view()->InsertTextRaw(0, "# a line the disk has no room for\n");
  owner.clear();
  // The view offers another name after the failure; the user declines.
  gtkTestFileChooserAnswer cancel(gtkTestFileChooserAnswer::eWait::folderKnown, [](GtkWidget* chooser) {
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  EXPECT_FALSE(page->saveFile(""));
  EXPECT_TRUE(cancel.answered());
  EXPECT_TRUE(f.log.has(3, "Failed to save file \"" + target + "\" (No space left on device).")) << f.log.all();
  ASSERT_FALSE(statusMessages().empty());
  EXPECT_EQ(statusMessages().back(), "2 Failed to save file \"%%\" (No space left on device). " + target);
  EXPECT_EQ(editorReadBytes(target), old);
  EXPECT_TRUE(view()->GetModify());
  EXPECT_EQ(disk.entries(), 2u) << "no temporary file is left";
}

TEST_F(cOxTextEditorWallClockTest, ATextNeverNamedGoesToTheSaveAsChooser) {
  open(2);
  ASSERT_TRUE(f.show());
  view()->SetText("new text\n");
  const std::string target = (dir / "chosen.sp").string();
  const std::string folder = ox3::cOxFilePath(dir.string()).name();
  {
    // A chooser changes folders in the background: the answer waits until
    // it stands in the folder before it names the file and accepts.
    std::string startFolder;
    gtkTestFileChooserAnswer answer;
    answer.answerNext(gtkTestFileChooserAnswer::eWait::folderKnown, [&](GtkWidget* chooser) {
      startFolder = gtkTestChooserFolder(chooser);
      answer.acceptInFolder(folder, "chosen.sp");
    });
    EXPECT_TRUE(page->saveFile(""));
    EXPECT_TRUE(answer.answered());
    // Never named, the chooser starts in the settings' last directory, "~".
    EXPECT_EQ(startFolder, ox3::cOxFilePath("~").name());
  }
  EXPECT_EQ(editorReadBytes(target), "new text\n");
  EXPECT_EQ(settings.saveAsDirectory, folder);
  // Cancelled, nothing changes.
  view()->InsertTextRaw(0, "more ");
  // Closed only once it has read its folder: a read still pending would
  // land on the destroyed chooser.
  gtkTestFileChooserAnswer cancel(gtkTestFileChooserAnswer::eWait::folderKnown, [](GtkWidget* chooser) {
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  page->saveFileAsDialog();
  EXPECT_TRUE(cancel.answered());
  EXPECT_EQ(editorReadBytes(target), "new text\n");
}

TEST_F(cOxTextEditorWallClockTest, ASinglePageOpensTheLastOfSeveralNamesAndTheFirstDroppedOne) {
  open(2);
  const std::string a = file("a.sp", "* a\n"), b = file("b.sp", "* b\n"), c = file("c.sp", "* c\n");
  EXPECT_TRUE(page->openMultipleFiles({a, b, c}));
  EXPECT_EQ(page->getCurrentFileName(), c);
  EXPECT_EQ(owner.count(73), 1);
  EXPECT_FALSE(page->openMultipleFiles({}));
  const std::string dropped = "file://" + a + "\r\nfile://" + b + "\r\n" + c + "\n";
  EXPECT_TRUE(page->on_drop(1, 1, "text/uri-list", dropped.data(), static_cast<unsigned>(dropped.size())));
  EXPECT_EQ(page->getCurrentFileName(), a);
  EXPECT_FALSE(page->on_drop(1, 1, "text/plain", dropped.data(), static_cast<unsigned>(dropped.size())));
  // 130 (names dropped on the view): the last one in single mode.
  cOxTextEditorAction names(130, b, c);
  page->textEditorVirtualExecuteCallBackAction(names);
  EXPECT_EQ(page->getCurrentFileName(), c);
  cOxTextEditorAction none(130);
  page->textEditorVirtualExecuteCallBackAction(none);
  EXPECT_EQ(page->getCurrentFileName(), c);
  // A call-back the owner handled is not acted on by the page.
  owner.answer = [](cOxTextEditorAction& action) { action.handled = action.type == 95; };
  cOxTextEditorAction fromBrowser(95, b);
  page->textEditorVirtualExecuteCallBackAction(fromBrowser);
  EXPECT_EQ(page->getCurrentFileName(), c);
}

TEST_F(cOxTextEditorWallClockTest, TheRecentFilesButtonListsEveryRecentFileAndOpensIt) {
  open(2);
  EXPECT_FALSE(buttonEnabled(cOxTextEditor::cmd_recent_files));
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back(file("r" + std::to_string(i) + ".sp", "* " + std::to_string(i) + "\n"));
  for (const std::string& name : names) page->updateRecentFiles(name);
  EXPECT_TRUE(buttonEnabled(cOxTextEditor::cmd_recent_files));
  const ox3::cOxMenuEntry* menu = page->getButtonBar()->findButtonMenu(cOxTextEditor::cmd_recent_files);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 30u);
  EXPECT_EQ(menu->items.front().id, 12006);
  EXPECT_EQ(menu->items.back().id, 12035);
  EXPECT_EQ(menu->items.front().label, "r29.sp");
  EXPECT_EQ(menu->items.back().label, "r0.sp");
  page->on_commandEvent(12007);
  EXPECT_EQ(page->getCurrentFileName(), names[28]);
}

TEST_F(cOxTextEditorWallClockTest, MenusAndButtonsFollowTheMenuFlags) {
  open(6);
  oxScintillaConfiguration::cMenuActivationFlag& flags = settings.menuActivation;
  // No view reported yet: everything that needs a view is off.
  flags.clear();
  page->updateMenuActivationIml();
  for (long id : {11405L, 11406L, 11411L, 11412L, 11413L, 11414L, 11415L, 11427L, 11428L, 11408L, 11416L, 11417L,
                  11418L, 11419L})
    EXPECT_FALSE(menuEnabled(id)) << id;
  EXPECT_FALSE(menuChecked(11419));
  for (long id : {11404L, 11407L, 11410L, 11424L, 11425L, 11426L, 11430L}) EXPECT_TRUE(menuEnabled(id)) << id;
  for (long id : {11405L, 11406L, 11420L, 11421L, 11408L}) EXPECT_FALSE(buttonEnabled(id)) << id;

  // A new, unnamed, modified text.
  flags.state = 1;
  flags.untitled = true;
  flags.readOnly = false;
  flags.modified = true;
  flags.nothingToFold = false;
  page->updateMenuActivationIml();
  EXPECT_FALSE(menuEnabled(11405));
  EXPECT_TRUE(menuEnabled(11406));
  EXPECT_FALSE(menuEnabled(11419));
  EXPECT_FALSE(buttonEnabled(11405));
  EXPECT_TRUE(buttonEnabled(11406));
  EXPECT_TRUE(buttonEnabled(11420));
  EXPECT_FALSE(buttonEnabled(11421));
  // A named read-only text with a selection: Copy, not Cut.
  flags.untitled = false;
  flags.readOnly = true;
  flags.selection = true;
  flags.whiteSpaceShown = true;
  page->updateMenuActivationIml();
  EXPECT_TRUE(menuEnabled(11405));
  EXPECT_TRUE(menuEnabled(11414));
  EXPECT_FALSE(menuEnabled(11413));
  EXPECT_TRUE(menuEnabled(11419));
  EXPECT_TRUE(menuChecked(11419));
  EXPECT_TRUE(menuChecked(11429));
  EXPECT_FALSE(menuChecked(11423));
  EXPECT_FALSE(menuEnabled(11416));
  settings.findReplace.currentSearchString = "R1";
  // While the find bar is shown it cannot be opened again.
  ASSERT_TRUE(f.show());
  cOxTextEditorAction find(8);
  EXPECT_FALSE(page->executeAction(find));
  EXPECT_TRUE(find.handled);
  ASSERT_TRUE(page->checkFindReplaceDialogIsShown());
  page->updateMenuActivationIml();
  EXPECT_FALSE(menuEnabled(11408));
  EXPECT_FALSE(menuEnabled(11418));
  EXPECT_FALSE(buttonEnabled(11408));
  EXPECT_TRUE(menuEnabled(11416));
  EXPECT_TRUE(menuEnabled(11417));
  // Without a view the find bar goes (request 27).
  flags.state = 0;
  page->updateMenuActivationIml();
  EXPECT_FALSE(page->checkFindReplaceDialogIsShown());
}

TEST_F(cOxTextEditorWallClockTest, RequestsForBarsAndButtonsAndDeferredCallBacks) {
  open(2);
  ASSERT_TRUE(f.show());
  cOxTextEditorAction exitShown(21, 1LL), attachShown(22, 1LL);
  EXPECT_FALSE(page->executeAction(exitShown));
  EXPECT_FALSE(page->executeAction(attachShown));
  EXPECT_TRUE(buttonShown(cOxTextEditor::cmd_exit));
  EXPECT_TRUE(buttonShown(cOxTextEditor::cmd_attach_to_tabs));
  cOxTextEditorAction replace(9);
  page->executeAction(replace);
  ASSERT_NE(page->getFindReplaceDialog(), nullptr);
  EXPECT_EQ(page->getFindReplaceDialog()->getDialogType(), genericFindReplaceDialog::replace);
  cOxTextEditorAction gotoLine(145);
  EXPECT_FALSE(page->executeAction(gotoLine));
  EXPECT_TRUE(gotoLine.handled);
  EXPECT_TRUE(page->checkGotoLineDialogIsShown());
  EXPECT_FALSE(page->checkFindReplaceDialogIsShown());
  // 67 (the caret moved) reaches the goto-line bar.
  cOxTextEditorAction caret(131, 4LL, 40LL);
  page->textEditorVirtualExecuteCallBackAction(caret);
  EXPECT_EQ(page->getGotoLineDialog()->caretLabel->getLabel(), "Line: 5, Position : 41  ");
  cOxTextEditorAction escape(24);
  page->executeAction(escape);
  EXPECT_FALSE(page->checkGotoLineDialogIsShown());

  // A second deferred request replaces the first; the main loop runs the
  // latest.
  cOxTextEditorAction first(154, 1LL), second(154, 2LL);
  page->textEditorVirtualExecuteCallBackAction(first);
  page->textEditorVirtualExecuteCallBackAction(second);
  EXPECT_EQ(page->getDeferredAction().type, 155u);
  EXPECT_EQ(page->getDeferredAction().getIntArgument(0), 2);
  // 108 (closing confirmed) becomes 106 to the owner from the main loop.
  cOxTextEditorAction confirmed(108);
  page->textEditorVirtualExecuteCallBackAction(confirmed);
  EXPECT_EQ(owner.count(106), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(106) == 1; }));
}

// Each of the four requests that open the find bar opens its own kind.
TEST_F(cOxTextEditorWallClockTest, EachFindRequestOpensTheBarOfItsKind) {
  open(2);
  ASSERT_TRUE(f.show());
  const struct {
    unsigned request;
    genericFindReplaceDialog::dialog_type kind;
  } cases[] = {{6, genericFindReplaceDialog::find_in_files},
               {7, genericFindReplaceDialog::replace_in_files},
               {8, genericFindReplaceDialog::find},
               {9, genericFindReplaceDialog::replace}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    cOxTextEditorAction request(c.request);
    page->executeAction(request);
    ASSERT_NE(page->getFindReplaceDialog(), nullptr);
    EXPECT_EQ(page->getFindReplaceDialog()->getDialogType(), c.kind);
    cOxTextEditorAction hide(27);
    page->executeAction(hide);
  }
}

// A line typed into files as other tools write them and saved with Ctrl+S
// in a single page (as the viewer's editor): every byte but the new
// line's is the file's own.
TEST_F(cOxTextEditorWallClockTest, ALineTypedAndSavedKeepsEveryOtherByte) {
  open(cOxTextEditor::flag_tool_bar);
  ASSERT_TRUE(f.show());
  for (const cEditorFileOfAnotherTool& c : editorFilesOfOtherTools()) {
    SCOPED_TRACE(c.name);
    const std::string path = file(c.name, c.bytes);
    const std::string expected = editorExpectedWithLineTyped(path, c);
    ASSERT_TRUE(page->openFile(path, false, false, -1));
    ASSERT_TRUE(f.focus(view()));
    editorTypeLineAndSave(f, view(), 1);
    EXPECT_TRUE(gtkPumpUntil([&] { return !view()->GetModify(); })) << "not saved";
    EXPECT_TRUE(editorReadBytes(path) == expected)
        << "saved " << editorReadBytes(path).size() << " bytes, expected " << expected.size();
  }
}

TEST_F(cOxTextEditorWallClockTest, KeysTypedInTheViewReachThePage) {
  open(2);
  ASSERT_TRUE(f.show());
  view()->SetText("alpha\nbeta alpha\n");
  ASSERT_TRUE(f.focus(view()));
  f.type(XK_g, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return page->checkGotoLineDialogIsShown(); }));
  EXPECT_TRUE(settings.findReplace.gotoLineBarShown);
  ASSERT_TRUE(f.focus(view()));
  owner.clear();
  f.type(XK_q, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(129) >= 1; }));
  // Ctrl+G answered "not used" and Ctrl+Q too: the page's own answers.
  EXPECT_FALSE(page->ctrlAndKeyPressed('g'));
  EXPECT_FALSE(page->ctrlAndKeyPressed('Q'));
  // F3 after the find bar was closed searches again with its fields.
  cOxTextEditorAction find(8);
  page->executeAction(find);
  page->getFindReplaceDialog()->getControls()->searchComboBox->setText(ox3::cOxString("alpha"));
  page->getFindReplaceDialog()->on_commandEvent(genericFindReplaceDialog::cmd_find_next);
  const long long firstMatch = view()->GetSelectionStart();
  page->getFindReplaceDialog()->on_commandEvent(genericFindReplaceDialog::cmd_close);
  ASSERT_FALSE(page->checkFindReplaceDialogIsShown());
  ASSERT_TRUE(f.focus(view()));
  f.type(XK_F3);
  ASSERT_TRUE(gtkPumpUntil([&] { return view()->GetSelectionStart() != firstMatch; }));
  EXPECT_EQ(view()->GetSelectionStart(), 11);
}

TEST_F(cOxTextEditorWallClockTest, CommandLinesRunAgainstThePage) {
  open(2);
  const std::string amp = file("amp.sp", "* amp\n");
  struct cRow {
    std::string line;
    int result;
  };
  const std::vector<cRow> rows = {
      {"# a comment", 0},
      {"open_file " + amp, 0},
      {"open_file " + (dir / "none.sp").string(), 3},
      {"clear_editor", 0},
      {"open_text_string 5 hello sp", 0},
      {"read_configuration_file", 3},
      {"save_configuration_file c.db", 3},
      {"set_option sizer_padding 3", 3},
      {"set_option tool_bar_style Permanent", 3},
      {"set_option tool_bar_style permanent_left", 0},
      {"set_option tool_bar_style in_sidebar", 0},
      {"set_option enable_status_bar 1", 0},
      {"set_option show_exit_button 1", 0},
      {"set_option color_minimum_button_black 255", 0},
      {"set_option bg_style_active 1", 0},
      {"vnttext_widget_is_hidden", 0},
      {"bring_window_to_front", 0},
  };
  for (const cRow& row : rows) EXPECT_EQ(command(row.line), row.result) << row.line;
  EXPECT_EQ(view()->GetTextStd(), "hello");
  EXPECT_NE(std::find(statusMessages().begin(), statusMessages().end(), "1 Showing text string. "),
            statusMessages().end());
  // in_sidebar keeps the vertical bar of permanent_left.
  EXPECT_EQ(unsigned(settings.sidebar.toolbarStyle), 1u);
  EXPECT_EQ(page->getButtonBar()->getBoxSizer()->getNbOfCols(), 1u);
  EXPECT_TRUE(settings.flagStatusBar);
  EXPECT_TRUE(buttonShown(cOxTextEditor::cmd_exit));
  EXPECT_EQ(page->systemSettings().getSystemColor(static_cast<oxSystemSettings::color_type>(38)), 255u);
  EXPECT_EQ(owner.count(135), 1);
  EXPECT_EQ(command("set_option tool_bar_style permanent"), 0);
  EXPECT_EQ(page->getButtonBar()->getBoxSizer()->getNbOfRows(), 1u);
  // "close" asks the view (nothing modified) and the owner hears 106.
  view()->SetSavePoint();
  EXPECT_EQ(command("close"), 0);
  EXPECT_EQ(owner.count(106), 1);
}

// A host's notebook page that holds the editor page and keeps it filling
// itself, as the viewer's and the application's editor pages do; the host
// page itself takes no keys.
class cEditorHostPage : public gtkOxWidget {
 public:
  explicit cEditorHostPage(gtkOxWidget* parent)
      : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0) {
    registerEventHandlers(true, false, false, false, true, false);
  }
  void on_size(int width, int height) override {
    if (editor != nullptr) editor->resizeWidget(0, 0, width, height);
  }
  gtkOxWidget* editor = nullptr;
};

TEST_F(cOxTextEditorWallClockTest, ChoosingTheTabOfItsHostPageGivesTheViewTheFocus) {
  f.create(700, 460);
  auto* tabs = new ox3::gtkOxNotebook(f.top);
  f.setContents("editor in a tab", tabs);
  tabs->resizeWidget(0, 0, 700, 460);
  auto* other = new cEditorHostPage(tabs);
  auto* host = new cEditorHostPage(tabs);
  page = new cOxTextEditor(host, settings, owner, 2);
  host->editor = page;
  page->showWidget();
  tabs->addNotebookPage(other, "Other", true, 0);
  tabs->addNotebookPage(host, "Text Editor", true, 0);
  ASSERT_TRUE(f.show());
  view()->SetText("text\n");
  ASSERT_TRUE(f.focus(view()));
  auto clickTab = [&](int index) {
    int sx = 0, sy = 0, current = -1;
    if (!gtkWidgetScreenCentre(tabs->getTab(index)->labelWidget, sx, sy)) return false;
    f.xClient.moveTo(sx, sy);
    gtkPumpFor(40);
    f.xClient.button(1, true);
    f.xClient.button(1, false);
    return gtkPumpUntil([&] { return tabs->getCurrentNotebookPageIndex(current) && current == index; });
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(clickTab(0));
    ASSERT_TRUE(clickTab(1));
    EXPECT_TRUE(gtkPumpUntil([&] { return view()->checkWidgetHasFocus(); }));
    f.typeText("q");
  }
  EXPECT_EQ(view()->GetTextStd(), "qqtext\n");
}

TEST_F(cOxTextEditorWallClockTest, EscapeClosingABarGivesTheViewBackTheFocus) {
  open(2);
  ASSERT_TRUE(f.show());
  view()->SetText("text\n");
  struct cRow {
    KeySym key;
    std::function<gtkOxWidget*()> bar;
  };
  const std::vector<cRow> rows = {
      {XK_g, [&]() -> gtkOxWidget* { return page->getGotoLineDialog(); }},
      {XK_f, [&]() -> gtkOxWidget* { return page->getFindReplaceDialog(); }},
  };
  for (const cRow& row : rows) {
    SCOPED_TRACE(XKeysymToString(row.key));
    ASSERT_TRUE(f.focus(view()));
    f.type(row.key, {XK_Control_L});
    ASSERT_TRUE(gtkPumpUntil([&] { return row.bar() != nullptr && row.bar()->checkWidgetOrChildHasFocus(); }));
    f.type(XK_Escape);
    ASSERT_TRUE(gtkPumpUntil([&] { return !row.bar()->getFlagShown(); }));
    EXPECT_TRUE(gtkPumpUntil([&] { return view()->checkWidgetHasFocus(); }));
    f.typeText("w");
  }
  EXPECT_EQ(view()->GetTextStd(), "wwtext\n");
}

// Return in the goto-line bar goes to the line and hands the keyboard to the
// text: typing goes on at the start of that line and replaces nothing. The
// bar closes, leaving the text free.
TEST_F(cOxTextEditorWallClockTest, ReturnInTheGotoLineBarGivesTheTextTheFocusAtTheLine) {
  open(2);
  ASSERT_TRUE(f.show());
  view()->SetText("zero\none\ntwo\n");
  ASSERT_TRUE(f.focus(view()));
  f.type(XK_g, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] {
    return page->getGotoLineDialog() != nullptr && page->getGotoLineDialog()->checkWidgetOrChildHasFocus();
  }));
  f.typeText("2");
  f.type(XK_Return);
  EXPECT_TRUE(gtkPumpUntil([&] { return view()->checkWidgetHasFocus(); }));
  EXPECT_EQ(view()->GetSelectionStart(), view()->GetSelectionEnd()) << "nothing selected";
  EXPECT_TRUE(gtkPumpUntil([&] { return !page->checkGotoLineDialogIsShown(); }));
  EXPECT_FALSE(settings.findReplace.gotoLineBarShown);
  f.typeText("w");
  EXPECT_TRUE(gtkPumpUntil([&] { return view()->GetTextStd() == "zero\nwone\ntwo\n"; }))
      << view()->GetTextStd();
}

// A file chosen with the tool bar's "Open File" takes the keyboard: the
// next keys type into its text, not onto the button.
TEST_F(cOxTextEditorWallClockTest, AFileOpenedFromTheToolBarTakesTheKeyboard) {
  open(cOxTextEditor::flag_tool_bar);
  ASSERT_TRUE(f.show());
  const std::string deck = file("deck.sp", "R1 a b 1k\n");
  gtkTestFileChooserAnswer answer;
  answer.answerNext(gtkTestFileChooserAnswer::eWait::folderKnown, [&](GtkWidget*) { answer.acceptFile(deck); });
  ASSERT_TRUE(editorClickButton(f.xClient, page->getButtonBar(), cOxTextEditor::cmd_open_file));
  ASSERT_TRUE(gtkPumpUntil([&] { return page->getCurrentFileName() == deck; }, 20000));
  EXPECT_TRUE(gtkPumpUntil([&] { return view()->checkWidgetHasFocus(); }, 3000));
  f.typeText("q");
  EXPECT_TRUE(gtkPumpUntil([&] { return view()->GetTextStd() == "qR1 a b 1k\n"; }, 1500)) << view()->GetTextStd();
}

// The question before another file replaces unsaved text, answered Cancel:
// the text stays and the page says it kept it, with no error.
TEST_F(cOxTextEditorWallClockTest, CancellingTheQuestionBeforeAnotherFileIsNoFailure) {
  open(cOxTextEditor::flag_tool_bar);
  ASSERT_TRUE(f.show());
  const std::string deck = file("deck.sp", "R1 a b 1k\n");
  const std::string upf = file("top.upf", "upf_version 2.0\n");
  ASSERT_TRUE(page->openFile(deck, false, false, -1));
  view()->InsertTextRaw(0, "* edited\n");
  owner.clear();
  bool answered = false;
  editorAnswerQuestionLater(f.xClient, "File Has Not Be Saved", [](cXTestClient& x) { x.type(XK_Escape); },
                            &answered);
  EXPECT_FALSE(page->openFile(upf, false, false, -1));
  EXPECT_TRUE(answered);
  EXPECT_EQ(page->getCurrentFileName(), deck);
  EXPECT_EQ(view()->GetTextStd(), "* edited\nR1 a b 1k\n");
  EXPECT_EQ(statusMessages(), std::vector<std::string>{"1 Did not open file \"%%\": the unsaved text was kept. " + upf});
  EXPECT_FALSE(f.log.has(3, "Failed to open file")) << f.log.all();
}

// "Replace Current Occurence" writes the text the replace field shows,
// typed and never confirmed with Return, and again once it is typed anew,
// in the viewer's command-file editor and in the program's text editor
// page (black glyphs).
TEST_F(cOxTextEditorWallClockTest, ReplaceWritesTheTextTheReplaceFieldShows) {
  for (const int flags :
       {int(cOxTextEditor::flag_tool_bar), cOxTextEditor::flag_tool_bar | cOxTextEditor::flag_black_glyphs}) {
    SCOPED_TRACE(flags);
    settings = cOxScintillaConfiguration();
    open(flags);
    ASSERT_TRUE(f.show());
    ASSERT_TRUE(page->openFile(file("deck.cir", ".tran 0.1n 10u\n.tran 0.1n 20u\n"), false, false, -1));
    cOxTextEditorAction replace(9);
    page->executeAction(replace);
    cFindReplaceDialog* bar = page->getFindReplaceDialog();
    ASSERT_NE(bar, nullptr);
    // Showing posts the move of the focus into the search field, which
    // selects the field's text: typing waits for it.
    ASSERT_TRUE(gtkPumpUntil([&] { return bar->checkWidgetIsShown() && !f.root->checkCommandEvents(); }));
    const auto replaceWith = [&](const std::string& text) {
      ASSERT_TRUE(f.focus(bar->getControls()->replaceComboBox));
      for (size_t k = bar->getControls()->getReplaceText().size(); k > 0; --k) f.type(XK_BackSpace);
      f.typeText(text);
      ASSERT_TRUE(editorClickButton(f.xClient, bar->getButtonBar(), genericFindReplaceDialog::cmd_replace_current));
    };
    // Typing finds the first match, Return the next one.
    ASSERT_TRUE(f.focus(bar->getControls()->searchComboBox));
    f.typeText("0.1n");
    ASSERT_TRUE(gtkPumpUntil([&] { return view()->GetSelectionStart() == 6 && view()->GetSelectionEnd() == 10; }));
    replaceWith("0.2n");
    EXPECT_TRUE(gtkPumpUntil([&] { return view()->GetTextStd() == ".tran 0.2n 10u\n.tran 0.1n 20u\n"; }))
        << view()->GetTextStd();
    ASSERT_TRUE(f.focus(bar->getControls()->searchComboBox));
    f.type(XK_Return);
    ASSERT_TRUE(gtkPumpUntil([&] { return view()->GetSelectionStart() == 21; }));
    replaceWith("0.3n");
    EXPECT_TRUE(gtkPumpUntil([&] { return view()->GetTextStd() == ".tran 0.2n 10u\n.tran 0.3n 20u\n"; }))
        << view()->GetTextStd();
    f.close();
  }
}

}  // namespace
}  // namespace ox3::test
