#include "app/embedding/cZelTextEditorPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/zelPageFlags.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/view/cOxScintilla.h"
#include "gui/backend/gtkOxEdit.h"
#include "tests/app/appTestSupport.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/embed/client/vntTextTestSupport.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/support/oxTestFiles.h"

namespace ox3::test {
namespace {

gtkOxTextEditor* cZelTextEditorPageEditor(GtkWidget* id) { return gtkOxTextEditorMemory().widgets.find(id); }

// The editor page in a shown window; temporary files go to the test's own
// folder.
class cZelTextEditorPageTest : public appWindowFixture {
 protected:
  cZelTextEditorPageTest() : appWindowFixture("editorpage", "Editor page") {}
  void SetUp() override {
    appWindowFixture::SetUp();
    if (IsSkipped()) return;
    environment.set("TMPDIR", home.string());
    showWindow();
    page = new cZelTextEditorPage(holder, *data, owner);
    page->resizeWidget(0, 0, 800, 600);
    ASSERT_NE(page->getWrapper(), nullptr);
    id = page->getWrapper()->getVnttextWidget();
    ASSERT_NE(id, nullptr);
  }
  void TearDown() override {
    delete page;
    page = nullptr;
    // Editors whose widget went are deleted from the main loop.
    if (gtkTestInit()) gtkPumpUntil([] { return gtkOxTextEditorMemory().widgets.size() == 0; }, 2000);
    appWindowFixture::TearDown();
  }

  cZelTextEditorPage* page = nullptr;
  GtkWidget* id = nullptr;
};

// The page holds the editor with the application's options and its record
// registered; the editor's buttons reach the notebook only after start-up.
TEST_F(cZelTextEditorPageTest, TheEditorIsMadeWithItsOptionsAndReportsAfterStartUp) {
  EXPECT_EQ(gtk_widget_get_parent(id), page->getGtkWidget());
  gtkOxTextEditor* editor = cZelTextEditorPageEditor(id);
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->getManagedWidgetPtr(), nullptr);
  EXPECT_EQ(editor->getManagedWidgetPtr()->getSettings().sidebar.toolbarStyle,
            sidebarWidgetConfiguration::toolbar_permanent_left);
  EXPECT_EQ(editor->getManagedWidgetPtr()->getBackgroundStyle(), oxSystemSettings::bg_style_notebook_page);
  EXPECT_EQ(editor->getNotifyFunction(), &gtk_vnt_text_wrapper_notify);
  EXPECT_FALSE(page->getWrapper()->checkCallbackRegistered());
  ASSERT_TRUE(gtkPumpUntil([&] {
    GtkAllocation a;
    gtk_widget_get_allocation(id, &a);
    return a.width == 800 && a.height == 600;
  }));

  EXPECT_EQ(gtk_vnttext_execute_command(id, "close 1"), 0);
  EXPECT_TRUE(owner.requests.empty());
  data->mFlagStarted = true;
  EXPECT_EQ(gtk_vnttext_execute_command(id, "close 1"), 0);
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{32});

  // The buttons and messages the editor may send, as application actions.
  owner.requests.clear();
  const struct {
    _ox_vnttext_callback_notification_type record;
    unsigned action;
    std::string text;
    long long severity;
  } cases[] = {
      {{2, nullptr, 0}, 33, "", 0},
      {{3, nullptr, 0}, 34, "", 0},
      {{7, "saved \"a.sp\"", 2}, 13, "saved \"a.sp\"", 2},
      {{8, "saved", 1}, 14, "Vantor Text: saved", 1},
      {{8, "no file", 3}, 14, "Vantor Text error: no file", 3},
      {{8, "changed", 5}, 14, "Vantor Text warning: changed", 5},
      {{8, "trace", 6}, 14, "Vantor Text debug: trace", 6},
      {{8, "quiet", 0}, 14, "", 0},
      {{8, "odd", 7}, 14, "", 7},
  };
  for (const auto& c : cases) {
    owner.requests.clear();
    gtk_vnt_text_wrapper_notify(page->getWrapper(), &c.record);
    ASSERT_EQ(owner.numbers(), std::vector<unsigned>{c.action}) << c.record.type;
    const cZelAction& raised = owner.requests.front();
    EXPECT_EQ(raised.mDevice, nullptr);
    EXPECT_EQ(raised.mContext, nullptr);
    EXPECT_TRUE(raised.mProperties.empty());
    if (c.action == 13 || c.action == 14) {
      EXPECT_EQ(raised.getStringArgument(0), c.text) << c.record.value;
      EXPECT_EQ(raised.getIntArgument(0), c.severity);
    }
  }
}

// Files open in the editor by action, the help text among them; a line the
// editor refuses leaves the handled flag clear.
TEST_F(cZelTextEditorPageTest, ActionsOpenFilesAndTheFlagHelpTextAndRunLines) {
  const std::string spaced = (home / "a b.sp").string();
  vntTextWriteFile(spaced, "* netlist\nR1 1 0 1k\n");
  cZelAction open(136, spaced);
  EXPECT_FALSE(page->executeAction(open));
  EXPECT_EQ(vntTextShownText(id), "* netlist\nR1 1 0 1k\n");

  const struct {
    std::string line;
    bool result;
  } lines[] = {{"# a comment", true}, {"set_option show_exit_button 0", true}, {"no_such_verb 1", false},
               {"", false}};
  for (const auto& l : lines) {
    cZelAction run(130, l.line);
    EXPECT_EQ(page->executeAction(run), l.result) << l.line;
    EXPECT_EQ(run.handled, l.result) << l.line;
  }

  cZelAction help(128);
  EXPECT_FALSE(page->executeAction(help));
  const std::string file = vntTextShownFile(id);
  EXPECT_EQ(std::filesystem::path(file).parent_path(), std::filesystem::path(home.string()));
  EXPECT_EQ(std::filesystem::path(file).filename(), "ox_status_flag_text.txt");
  const std::string written = readWholeFile(file);
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(vntTextShownText(id), written);
}

// The page has no status bar: a Replace All's count goes to the program's
// status road, named as the editor's.
TEST_F(cZelTextEditorPageTest, ReplaceAllSaysItsCountOnTheProgramsStatusRoad) {
  data->mFlagStarted = true;
  const std::string deck = (home / "amp.cir").string();
  vntTextWriteFile(deck, "M1 d g s b nmos\nM2 d g s b nmos\n");
  cZelAction open(136, deck);
  page->executeAction(open);
  auto* editor = cZelTextEditorPageEditor(id)->getManagedWidgetPtr();
  cOxScintilla* view = editor->getCurrentScintillaPage();
  ASSERT_NE(view, nullptr);
  editor->getSettings().findReplace.currentSearchString = "nmos";
  editor->getSettings().findReplace.currentReplaceString = "nmos_hv";
  owner.requests.clear();
  cOxTextEditorAction all(textEditorAction::req_replace_all);
  view->executeAction(all);
  EXPECT_EQ(view->GetTextStd(), "M1 d g s b nmos_hv\nM2 d g s b nmos_hv\n");
  ASSERT_EQ(owner.numbers(), std::vector<unsigned>{14});
  EXPECT_EQ(owner.requests.front().getStringArgument(0), "Vantor Text: Replaced 2 matches.");
}

// 74 registers the record once more and counts it; 73 withdraws it and
// closes the editor, after which the wrapper has none and hears nothing.
TEST_F(cZelTextEditorPageTest, RegistrationCountsOnceAndCloseLeavesTheWrapperWithoutEditor) {
  data->mFlagStarted = true;
  cZelAction reg(74);
  EXPECT_TRUE(page->executeAction(reg));
  EXPECT_TRUE(page->getWrapper()->checkCallbackRegistered());
  cZelAction again(75);
  EXPECT_TRUE(page->executeAction(again));

  cZelAction close(73);
  EXPECT_FALSE(page->executeAction(close));
  EXPECT_FALSE(page->getWrapper()->checkCallbackRegistered());
  EXPECT_EQ(page->getWrapper()->getVnttextWidget(), nullptr);
  EXPECT_TRUE(owner.requests.empty()) << "the record was withdrawn before the close";
  cZelAction run(130, std::string("# a comment"));
  EXPECT_FALSE(page->executeAction(run));
  EXPECT_EQ(gtk_vnttext_execute_command(id, "close 1"), 0);
  EXPECT_TRUE(owner.requests.empty());
  // Hiding the page finds no editor to tell.
  page->on_hide();
}


// By keyboard alone in the Tuvo LV|HV edition: Control+PageDown from the
// page before reaches "Text Editor", the next press goes round to the first
// page, and from inside the editor's text Control+PageUp shows the page
// before, as the program's other pages do; the editor's text gets none of
// the keys.
TEST_F(cZelTextEditorPageTest, ControlPageKeysChangeTheProgramsPageFromInsideTheEditor) {
  delete page;
  page = nullptr;
  // As the program's main window holds its notebook.
  holder->takesKeys = false;
  holder->setFlagCanFocus(false);
  data->mFlagUsedInSingleDeviceTuvoLvHv = true;
  auto* tabs = new cZelTabs(holder, *data, owner);
  tabs->resizeWidget(0, 0, 800, 600);
  tabs->addNotebookPage(new cRecordingWidget(tabs), "Connection", false, 0);
  auto* before = new cRecordingWidget(tabs);
  tabs->addNotebookPage(before, "Flags", false, 0);
  auto* field = new gtkOxSingleLineEdit(before, 0);
  field->resizeWidget(10, 10, 150, 28);
  cZelAction show(83);
  tabs->executeAction(show);
  cZelTextEditorPage* editorPage = tabs->getTextEditorPage();
  ASSERT_NE(editorPage, nullptr);
  gtkOxTextEditor* editor = cZelTextEditorPageEditor(editorPage->getWrapper()->getVnttextWidget());
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->getManagedWidgetPtr(), nullptr);
  cOxScintilla* text = editor->getManagedWidgetPtr()->getCurrentScintillaPage();
  ASSERT_NE(text, nullptr);
  showWindow();
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  Window shown = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (shown = x.findWindowByTitle("Editor page")) != 0 && x.isViewable(shown); }));
  x.focusWindow(shown);
  const auto current = [&] {
    int index = -1;
    tabs->getCurrentNotebookPageIndex(index);
    return index;
  };
  GtkWidget* window = gtk_widget_get_toplevel(tabs->getGtkWidget());
  const auto focusIn = [&](const gtkOxWidget* widget) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
    return focus != nullptr &&
           (focus == widget->getGtkWidget() || gtk_widget_is_ancestor(focus, widget->getGtkWidget()) != FALSE);
  };
  ASSERT_TRUE(tabs->switchToNotebookTab(1));
  gtk_widget_grab_focus(field->getGtkWidget());
  ASSERT_TRUE(gtkPumpUntil([&] { return field->checkWidgetHasFocus(); }));
  x.type(XK_Page_Down, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == 2; })) << current();
  EXPECT_TRUE(gtkPumpUntil([&] { return focusIn(editorPage); }));
  x.type(XK_Page_Down, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == 0; })) << "no round from the editor, page " << current();

  ASSERT_TRUE(tabs->switchToNotebookTab(2));
  gtk_widget_grab_focus(text->getGtkWidget());
  ASSERT_TRUE(gtkPumpUntil([&] { return focusIn(text); }));
  x.type(XK_a);
  ASSERT_TRUE(gtkPumpUntil([&] { return text->GetTextStd() == "a"; })) << text->GetTextStd();
  x.type(XK_Page_Up, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == 1; })) << "from the editor's text, page " << current();
  x.type(XK_Page_Down, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == 2; })) << current();
  EXPECT_EQ(text->GetTextStd(), "a");
  delete tabs;
}

// The notebook makes the page in the Tuvo LV|HV edition only, takes it out
// on the editor's close button and brings it back with the help text.
TEST_F(cZelTextEditorPageTest, TheNotebookShowsClosesAndReusesTheEditorPage) {
  delete page;
  page = nullptr;
  auto* tabs = new cZelTabs(holder, *data, owner);
  tabs->resizeWidget(0, 0, 800, 600);
  cZelAction show(83);
  EXPECT_FALSE(tabs->executeAction(show));
  EXPECT_EQ(tabs->getTextEditorPage(), nullptr);

  data->mFlagUsedInSingleDeviceTuvoLvHv = true;
  EXPECT_FALSE(tabs->executeAction(show));
  cZelTextEditorPage* editorPage = tabs->getTextEditorPage();
  ASSERT_NE(editorPage, nullptr);
  int index = -1;
  ASSERT_TRUE(tabs->getNotebookPageIndex(editorPage, index));
  EXPECT_EQ(tabs->getNotebookPageText(index), "Text Editor");
  EXPECT_EQ(tabs->getCurrentWidget(), editorPage);
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::editor]);

  cZelAction closed(32);
  EXPECT_TRUE(tabs->zelVirtualCallBack(closed));
  EXPECT_FALSE(tabs->getNotebookPageIndex(editorPage, index));
  EXPECT_FALSE(data->mPageFlags[zelPageFlags::editor]);

  cZelAction help(128);
  EXPECT_FALSE(tabs->executeAction(help));
  EXPECT_EQ(tabs->getTextEditorPage(), editorPage);
  EXPECT_TRUE(tabs->getNotebookPageIndex(editorPage, index));
  GtkWidget* editorId = editorPage->getWrapper()->getVnttextWidget();
  EXPECT_EQ(std::filesystem::path(vntTextShownFile(editorId)).filename(), "ox_status_flag_text.txt");

  const std::string text = (home / "t.txt").string();
  vntTextWriteFile(text, "plain\n");
  cZelAction open(136, text);
  EXPECT_FALSE(tabs->executeAction(open));
  EXPECT_EQ(vntTextShownText(editorId), "plain\n");
  delete tabs;
}

// Answers a question of the editor through the keyboard, so runs on an X
// server of its own.
class cZelTextEditorPageEndWallClockTest : public cZelTextEditorPageTest {};

// Ending the program (72) asks the Tuvo LV|HV editor page as the editor's
// own "Exit" does: a cancel vetoes the end and keeps the text, closing
// without saving lets the program end and leaves the file as it was.
// Nothing modified ends at once. The editor's agreement hides no page.
TEST_F(cZelTextEditorPageEndWallClockTest, EndingTheProgramAsksAboutTheEditorsModifiedText) {
  delete page;
  page = nullptr;
  data->mFlagUsedInSingleDeviceTuvoLvHv = true;
  data->mFlagStarted = true;
  auto* tabs = new cZelTabs(holder, *data, owner);
  tabs->resizeWidget(0, 0, 800, 600);
  cZelAction show(83);
  tabs->executeAction(show);
  cZelTextEditorPage* editorPage = tabs->getTextEditorPage();
  ASSERT_NE(editorPage, nullptr);
  const std::string file = (home / "notes.txt").string();
  vntTextWriteFile(file, "kept\n");
  cZelAction open(136, file);
  tabs->executeAction(open);
  GtkWidget* editorId = editorPage->getWrapper()->getVnttextWidget();
  ASSERT_EQ(vntTextShownFile(editorId), file);
  cOxScintilla* view = cZelTextEditorPageEditor(editorId)->getManagedWidgetPtr()->getCurrentScintillaPage();
  ASSERT_NE(view, nullptr);
  int index = -1;

  cZelAction clean(72);
  tabs->executeAction(clean);
  EXPECT_FALSE(clean.handled) << "nothing modified: the program ends at once";
  EXPECT_TRUE(tabs->getNotebookPageIndex(editorPage, index));

  view->InsertTextStd(0, "typed\n");
  ASSERT_TRUE(view->GetModify());
  cXTestClient x;
  // The question's buttons are Close, Cancel and Save, with the focus on
  // Save, the default: Shift+Tab goes one button to the left.
  const struct {
    const char* what;
    int left;  // Shift+Tab presses before the space
    bool vetoed;
  } answers[] = {{"Cancel", 1, true}, {"Close without saving", 2, false}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.what);
    bool answered = false;
    const int left = answer.left;
    editorAnswerQuestionLater(x, "File Has Not Be Saved", [left](cXTestClient& c) {
      for (int i = 0; i < left; ++i) c.type(XK_Tab, {XK_Shift_L});
      c.type(XK_space);
    }, &answered);
    cZelAction request(72);
    tabs->executeAction(request);
    EXPECT_TRUE(answered) << "the user was asked";
    EXPECT_EQ(request.handled, answer.vetoed);
    EXPECT_EQ(vntTextShownText(editorId), "typed\nkept\n");
    EXPECT_EQ(readWholeFile(file), "kept\n");
    EXPECT_TRUE(tabs->getNotebookPageIndex(editorPage, index));
  }
  delete tabs;
}

}  // namespace
}  // namespace ox3::test
