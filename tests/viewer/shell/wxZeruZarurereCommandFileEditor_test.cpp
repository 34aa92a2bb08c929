#include "viewer/commands/wxZeruZarurereCommandFileEditor.h"

#include <gtest/gtest.h>

#include <SciLexer.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLogger.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/view/cOxScintilla.h"
#include "editor/view/cOxScintillaCodeCompletion.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxLogWidgetImpl.h"
#include "gui/panels/wxLogWidgetTreeGrid.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/shell/shellTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// A started viewer whose host runs the command files the editor page asks
// for (202) as the embedding layer does: line by line, handed over from a
// thread of its own.
class commandFileEditorWallClockTest : public shellFixture {
 protected:
  void SetUp() override {
    shellFixture::SetUp();
    host.onAction = [this](wxZeruZarurereAction& action) {
      if (action.actionNumber() != 202) return;
      const std::string file = action.getStringArgument(0);
      runner = std::thread([this, file] {
        std::ifstream in(file);
        std::string line;
        ox3::cOxLogger logger;
        while (std::getline(in, line)) {
          wxZeruZarurereCommand command;
          if (!command.parseCommandString(line, logger)) continue;
          const int code = viewer->executeCommandFromThread(command, false);
          std::lock_guard<std::mutex> lock(host.mutex);
          runCodes.push_back(code);
        }
        runDone = true;
      });
    };
  }
  void TearDown() override {
    if (runner.joinable()) {
      gtkPumpUntil([&] { return runDone.load(); }, 10000);
      runner.join();
    }
    shellFixture::TearDown();
  }

  // A command on the GUI thread, as the viewer's own entry runs it.
  int run(const std::string& line, std::vector<std::string>* results = nullptr) {
    wxZeruZarurereCommand command;
    EXPECT_TRUE(command.parseCommandString(line, parseLogger)) << line;
    const int code = viewer->executeCommandFromThread(command, false);
    if (results != nullptr) *results = command.returnValues;
    return code;
  }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  std::string readBack(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  wxZeruZarurereCommandFileEditor* page() { return book().getTextEditor(); }
  cOxTextEditor* editor() { return page()->getTextEditor(); }
  cOxScintilla* view() { return editor()->getCurrentScintillaPage(); }
  // Types at the end of the file shown, through the control's own
  // messages.
  void append(const std::string& text) {
    view()->DocumentEnd();
    view()->AddText(text);
  }
  // The editor's user command 21, raised as the editor raises a
  // user-defined button's command.
  void runFromEditor() {
    editor()->insertCommandEvent(cOxTextEditor::cmd_first_user_button + 21);
    gtkPumpFor(100);
  }
  bool isTab() {
    int index = 0;
    return book().getNotebookPageIndex(book().getTextEditWidget(), index) &&
           book().getNotebookPage(index) == book().getTextEditWidget();
  }
  std::string sectionCount() {
    std::vector<std::string> results;
    EXPECT_EQ(run("get_number_of_sections", &results), 0);
    return results.empty() ? std::string() : results.front();
  }

  ox3::cOxLogger parseLogger;
  std::thread runner;
  std::atomic<bool> runDone{false};
  std::vector<int> runCodes;
};

TEST_F(commandFileEditorWallClockTest, CommandsShowFilesAndTextsInTheEditorTab) {
  const std::string first = write("first.cmd", "add_section A\nwait 0\n");
  const std::string second = write("second.cmd", "get_status\n");
  const std::string plain = write("notes.txt", "no commands here\n");
  EXPECT_EQ(book().getTextEditor(), nullptr) << "made on first need";

  EXPECT_EQ(run("show_command_file_in_text_editor " + first), 0);
  ASSERT_NE(page(), nullptr);
  EXPECT_TRUE(isTab());
  EXPECT_TRUE(book().flagTextEditWidgetShown);
  EXPECT_EQ(view()->getFileName(), first);
  EXPECT_EQ(view()->GetTextStd(), "add_section A\nwait 0\n");
  ASSERT_NE(view()->getCodeCompletionTree(), nullptr);
  const int treeId = page()->getCodeCompletionId();
  EXPECT_EQ(view()->getCodeCompletionTree(), editor()->findCodeCompletion(unsigned(treeId)));

  // 173 command keywords and 71 options; the options are split into
  // "set_option" and their names.
  const cOxScintillaCodeCompletion& tree = *view()->getCodeCompletionTree();
  EXPECT_EQ(tree.stylingMode, 1);
  size_t words = 0, options = 0;
  for (const auto& node : tree.nodes) {
    words += node.children.empty() ? 1 : node.children.size();
    if (node.key == "set_option") options = node.children.size();
  }
  EXPECT_EQ(words, 244u);
  EXPECT_EQ(options, 71u);

  EXPECT_EQ(run("show_command_file_in_text_editor " + second), 0);
  EXPECT_EQ(view()->getFileName(), second);
  EXPECT_EQ(page()->getCodeCompletionId(), treeId) << "the tree is built once";
  EXPECT_EQ(editor()->findCodeCompletion(unsigned(treeId) + 1), nullptr);

  EXPECT_EQ(run("show_file_in_text_editor " + plain), 0);
  EXPECT_EQ(view()->GetTextStd(), "no commands here\n");
  EXPECT_EQ(view()->getCodeCompletionTree(), nullptr);

  // Only "show_command_file_in_text_editor" succeeds without a file.
  EXPECT_EQ(run("show_file_in_text_editor " + path("missing.cmd")), 3);
  EXPECT_EQ(run("show_command_file_in_text_editor " + path("missing.cmd")), 0);
  EXPECT_EQ(view()->getFileName(), plain);

  EXPECT_EQ(run("show_text_editor 0"), 0);
  EXPECT_FALSE(isTab());
  EXPECT_FALSE(book().flagTextEditWidgetShown);
  EXPECT_EQ(run("show_text_editor 1"), 0);
  EXPECT_TRUE(isTab());

  // Six characters with a line break, then the highlighting extension.
  EXPECT_EQ(run("show_string_in_text_editor 6 a b\ncd spi"), 0);
  EXPECT_EQ(view()->GetTextStd(), "a b\ncd");
  EXPECT_TRUE(view()->getFileName().empty());
}

TEST_F(commandFileEditorWallClockTest, RunningTheEditedFileSavesItAndRunsWhatIsOnScreen) {
  const std::string file = write("run.cmd", "add_section Q1\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + file), 0);
  append("add_section Q2\nadd_section Q1\n");
  host.reset();

  runFromEditor();
  ASSERT_TRUE(gtkPumpUntil([&] { return runDone.load(); }));
  EXPECT_EQ(readBack(file), "add_section Q1\nadd_section Q2\nadd_section Q1\n");
  EXPECT_FALSE(view()->GetModify());
  const auto runs = host.numbered(202);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs.front().getStringArgument(0), file);
  EXPECT_EQ(runCodes, (std::vector<int>{0, 0, 3})) << "the section added twice fails the second time";
  EXPECT_TRUE(host.hasMessage("1 Saved file \"%%\". | " + file));
  EXPECT_TRUE(host.hasMessage("1 Saved the changes to \"%%\" before running it. | " + file));
  // The program that embeds the viewer logs the status line: the log holds
  // no second one.
  for (unsigned severity = 0; severity < 8; ++severity)
    for (const std::string& line : host.logged(severity))
      EXPECT_EQ(line.find("before running it"), std::string::npos) << severity << ": " << line;
  EXPECT_EQ(sectionCount(), "2");
  // Run again unchanged: nothing to save, nothing said about saving.
  host.reset();
  runDone = false;
  runner.join();
  runFromEditor();
  ASSERT_TRUE(gtkPumpUntil([&] { return runDone.load(); }, 10000));
  EXPECT_FALSE(host.hasMessage("1 Saved the changes to \"%%\" before running it. | " + file));
}

// A SPICE deck shown in the editor and then run, which shows it again as
// the command file running, keeps its SPICE colouring.
TEST_F(commandFileEditorWallClockTest, ADeckShownAgainAsTheFileRunningKeepsItsLexer) {
  const std::string deck = write("amp.sp", "* amp\nR1 in out 1k\n");
  ASSERT_EQ(run("show_file_in_text_editor " + deck), 0);
  ASSERT_EQ(view()->lexerMode, cOxScintilla::spiceLexerMode);
  ASSERT_EQ(run("show_command_file_in_text_editor " + deck), 0);
  EXPECT_EQ(view()->lexerMode, cOxScintilla::spiceLexerMode);
  // A command file shown for the first time is coloured by the commands.
  const std::string commands = write("next.cmd", "add_section Q1\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + commands), 0);
  EXPECT_EQ(view()->lexerMode, static_cast<unsigned>(SCLEX_CONTAINER));
}

// Changed on disk since it was shown, a deck run as a command file is read
// again and keeps its SPICE colouring and folding.
TEST_F(commandFileEditorWallClockTest, ADeckChangedOnDiskAndRunKeepsItsLexerAndFolds) {
  const std::string deck = write("amp.sp", "* amp\n.subckt amp in out\nR1 in out 1k\n.ends\n");
  ASSERT_EQ(run("show_file_in_text_editor " + deck), 0);
  ASSERT_EQ(view()->lexerMode, cOxScintilla::spiceLexerMode);
  auto foldOfSubcircuit = [&] {
    view()->msg(SCI_COLOURISE, 0, -1);
    return view()->msg(SCI_GETFOLDLEVEL, 1, 0);
  };
  const auto folded = foldOfSubcircuit();
  std::ofstream(deck, std::ios::app) << "* x\n";
  ASSERT_TRUE(viewSetModificationTime(deck, 1700000000, 0));
  ASSERT_EQ(run("show_command_file_in_text_editor " + deck), 0);
  EXPECT_EQ(view()->GetTextStd(), "* amp\n.subckt amp in out\nR1 in out 1k\n.ends\n* x\n");
  EXPECT_EQ(view()->lexerMode, cOxScintilla::spiceLexerMode);
  EXPECT_EQ(foldOfSubcircuit(), folded);
}

// The editor's tool bar carries the run button: one real click on it saves
// the file shown and runs what is on the screen.
TEST_F(commandFileEditorWallClockTest, TheRunButtonOfTheToolBarSavesAndRunsTheFileShown) {
  const std::string file = write("click.cmd", "add_section C1\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + file), 0);
  append("add_section C2\n");
  host.reset();
  oxBitmapButtonBar* bar = editor()->getButtonBar();
  ASSERT_NE(bar, nullptr);
  const long runId = cOxTextEditor::cmd_first_user_button + 21;
  auto* button = bar->findButton(runId);
  ASSERT_NE(button, nullptr) << "the tool bar has a run button";
  EXPECT_EQ(std::string(button->getToolTipText()), "Execute Command File");
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->checkWidgetIsShown() && view()->checkWidgetIsShown(); }));

  cXTestClient x;
  ASSERT_TRUE(editorClickButton(x, bar, runId));
  ASSERT_TRUE(gtkPumpUntil([&] { return runDone.load(); }));
  EXPECT_EQ(readBack(file), "add_section C1\nadd_section C2\n");
  EXPECT_FALSE(view()->GetModify());
  EXPECT_EQ(host.count(202), 1u);
  EXPECT_EQ(runCodes, (std::vector<int>{0, 0}));
  EXPECT_EQ(sectionCount(), "2");
}

// "add_plot" with a third word of 0 joins the page created last; with no
// such page the plot still appears, on a page of its own.
TEST_F(commandFileEditorWallClockTest, AddPlotWithoutAPageToJoinOpensOne) {
  const std::string file = write("plots.cmd", "add_plot P analog 0\nadd_plot Q analog 0\nget_number_of_plots\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + file), 0);
  runFromEditor();
  ASSERT_TRUE(gtkPumpUntil([&] { return runDone.load(); }));
  gtkPumpFor(100);
  EXPECT_EQ(runCodes, (std::vector<int>{0, 0, 0}));
  std::vector<std::string> count;
  EXPECT_EQ(run("get_number_of_plots", &count), 0);
  EXPECT_EQ(count, std::vector<std::string>{"2"});
  EXPECT_EQ(run("make_tab_visible P"), 0);
  EXPECT_EQ(run("make_plot_visible Q"), 0);
}

TEST_F(commandFileEditorWallClockTest, ATextNeverSavedRunsNothing) {
  ASSERT_EQ(run("show_string_in_text_editor 13 add_section Z"), 0);
  host.reset();
  runFromEditor();
  EXPECT_TRUE(host.hasMessage("2 The file must have been saved first. | "));
  // The status bar's line passes; the Message Logger keeps it, at a level
  // it shows by default.
  const std::vector<std::string> errors = host.logged(3);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "The file must have been saved first."), errors.end());
  wxLogWidgetImpl* messageLogger = book().getLogWidget();
  ASSERT_NE(messageLogger, nullptr);
  const auto shown = [&] {
    const unsigned message = messageLogger->grid->messages.getNumberOfColumns() - 1;
    for (unsigned row : messageLogger->grid->rowPermutation)
      if (messageLogger->grid->treeGridVirtualGetValue(message, row) == "The file must have been saved first.")
        return true;
    return false;
  };
  EXPECT_TRUE(gtkPumpUntil(shown, 5000));
  EXPECT_EQ(host.count(202), 0u);
  EXPECT_EQ(sectionCount(), "0");
}

// The editor's own new buffer, typed into and run: nothing runs, and the
// log says why.
TEST_F(commandFileEditorWallClockTest, RunningTheNewBufferSaysWhyNothingRan) {
  ASSERT_EQ(run("show_text_editor 1"), 0);
  ASSERT_NE(view(), nullptr);
  append("add_section N\n");
  host.reset();
  runFromEditor();
  const std::vector<std::string> errors = host.logged(3);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "The file must have been saved first."), errors.end());
  EXPECT_EQ(host.count(202), 0u);
  EXPECT_EQ(sectionCount(), "0");
}

TEST_F(commandFileEditorWallClockTest, ASaveThatFailsRunsNothing) {
  // The file's folder goes while it is shown: the save fails, and the
  // file on disk (gone) must not be taken for the text on screen.
  std::filesystem::create_directory(path("gone"));
  const std::string file = write("gone/run.cmd", "add_section G\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + file), 0);
  append("add_section H\n");
  std::filesystem::remove_all(path("gone"));
  host.reset();
  // The editor offers another name; the user declines.
  gtkTestFileChooserAnswer cancel(gtkTestFileChooserAnswer::eWait::folderKnown, [](GtkWidget* chooser) {
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  runFromEditor();
  EXPECT_TRUE(cancel.answered());
  EXPECT_TRUE(host.hasMessage("2 Failed to save file \"%%\" (No such file or directory). | " + file));
  EXPECT_EQ(host.count(202), 0u);
  EXPECT_TRUE(view()->GetModify()) << "the text stays unsaved";
  EXPECT_EQ(sectionCount(), "0");
}

TEST_F(commandFileEditorWallClockTest, EditorCallBacksBecomeViewerActionsToTheOwner) {
  // A page of its own whose owner is the recording host, so every action
  // it sends is seen as sent.
  auto* standalone = new wxZeruZarurereCommandFileEditor(viewer, configuration, host, 0, 0, 1, 1);
  cOxTextEditor* pageEditor = standalone->getTextEditor();
  const struct {
    unsigned editorNumber;
    unsigned viewerNumber;
  } cases[] = {{78, 206}, {79, 205}, {107, 282}, {126, 182}, {127, 183}, {129, 174}};
  for (const auto& c : cases) {
    host.reset();
    cOxTextEditorAction action(c.editorNumber);
    pageEditor->textEditorVirtualExecuteCallBackAction(action);
    EXPECT_EQ(host.count(c.viewerNumber), 1u) << c.editorNumber;
    EXPECT_EQ(host.actions.size(), 1u) << c.editorNumber;
  }
  // Another user command runs nothing.
  host.reset();
  cOxTextEditorAction other(75, 20LL);
  pageEditor->textEditorVirtualExecuteCallBackAction(other);
  EXPECT_TRUE(host.actions.empty());
  EXPECT_TRUE(host.messages.empty());

  // The editor's status messages go to the owner's status bar.
  pageEditor->statusBarMessage(4, "Look at \"%%\".", "here");
  EXPECT_TRUE(host.hasMessage("4 Look at \"%%\". | here"));

  // Hidden while the editor may still hold the focus: the shortcuts come
  // back.
  host.reset();
  standalone->on_hide();
  EXPECT_EQ(host.count(205), 1u);
  delete standalone;
}

// Closes every dialog of that title as a window manager does when the user
// closes its window (no answer), from a GLib timeout and so also from
// inside the dialog's modal run; counts the dialogs closed.
class commandFileEditorDialogCloser {
 public:
  explicit commandFileEditorDialogCloser(std::string title) : title_(std::move(title)) {
    source_ = g_timeout_add(50, &commandFileEditorDialogCloser::tick, this);
  }
  ~commandFileEditorDialogCloser() { g_source_remove(source_); }
  commandFileEditorDialogCloser(const commandFileEditorDialogCloser&) = delete;
  commandFileEditorDialogCloser& operator=(const commandFileEditorDialogCloser&) = delete;
  int closed() const { return closed_; }

 private:
  static gboolean tick(gpointer self) {
    static_cast<commandFileEditorDialogCloser*>(self)->step();
    return TRUE;
  }
  void step() {
    const Window window = x_.findWindowByTitle(title_);
    if (window == 0 || !x_.isViewable(window)) {
      if (pending_) ++closed_;
      pending_ = false;
      return;
    }
    pending_ = true;
    x_.sendDeleteWindow(window);
  }

  cXTestClient x_;
  std::string title_;
  bool pending_ = false;
  int closed_ = 0;
  guint source_ = 0;
};

TEST_F(commandFileEditorWallClockTest, UnsavedChangesAreAskedAboutBeforeThePageGoes) {
  const std::string file = write("ask.cmd", "wait 0\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + file), 0);
  wxZeruZarurereAction clean(false, 160);
  EXPECT_EQ(page()->executeAction(clean), 0);
  EXPECT_TRUE(clean.handled);

  append("add_section S\n");
  wxZeruZarurereAction modified(false, 160);
  EXPECT_EQ(page()->executeAction(modified), 3);
  EXPECT_FALSE(modified.handled);

  // The notebook keeps the tab and tells the viewer, whose own road (164,
  // then 166 to the page) asks the user; the user closes the question.
  commandFileEditorDialogCloser closer("File Has Not Be Saved");
  EXPECT_EQ(run("show_text_editor 0"), 3);
  EXPECT_TRUE(isTab());
  ASSERT_TRUE(gtkPumpUntil([&] { return closer.closed() == 1; }));
  EXPECT_TRUE(isTab());
  EXPECT_EQ(readBack(file), "wait 0\n");
  EXPECT_EQ(page()->getPendingAction().actionNumber(), 162u) << "held for the editor's report";

  // The editor reports the request finished: the held 162 reaches the
  // viewer, which takes the page away without asking again.
  cOxTextEditorAction finished(108);
  editor()->textEditorVirtualExecuteCallBackAction(finished);
  EXPECT_TRUE(finished.handled);
  EXPECT_EQ(page()->getPendingAction().actionNumber(), 0u);
  EXPECT_TRUE(gtkPumpUntil([&] { return !isTab(); }));

  // A new request discards what is held: a later report sends nothing.
  ASSERT_EQ(run("show_text_editor 1"), 0);
  wxZeruZarurereAction ask(false, 161);
  EXPECT_EQ(page()->executeAction(ask), 3);
  ASSERT_TRUE(gtkPumpUntil([&] { return closer.closed() == 2; }));
  EXPECT_EQ(page()->getPendingAction().actionNumber(), 163u);
  wxZeruZarurereAction query(false, 160);
  page()->executeAction(query);
  EXPECT_EQ(page()->getPendingAction().actionNumber(), 0u);
  host.reset();
  cOxTextEditorAction late(108);
  editor()->textEditorVirtualExecuteCallBackAction(late);
  gtkPumpFor(100);
  EXPECT_EQ(host.count(175), 0u);
  EXPECT_TRUE(isTab());
}

// Another command file over edited text: the user answers "Close" to the
// question, the file is shown, and no failure is reported for it.
TEST_F(commandFileEditorWallClockTest, OpeningAfterAnsweringCloseReportsNoFailure) {
  const std::string first = write("first.cmd", "wait 0\n");
  const std::string second = write("calc1.cmd", "get_status\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + first), 0);
  append("add_section S\n");
  host.reset();
  cXTestClient x;
  bool answered = false;
  // Close, Cancel, Save, the focus on Save: two buttons to the left.
  editorAnswerQuestionLater(
      x, "File Has Not Be Saved",
      [](cXTestClient& c) {
        c.type(XK_Tab, {XK_Shift_L});
        c.type(XK_Tab, {XK_Shift_L});
        c.type(XK_space);
      },
      &answered);
  EXPECT_EQ(run("show_command_file_in_text_editor " + second), 0);
  ASSERT_TRUE(answered);
  gtkPumpFor(100);
  EXPECT_EQ(view()->getFileName(), second);
  EXPECT_EQ(view()->GetTextStd(), "get_status\n");
  EXPECT_EQ(readBack(first), "wait 0\n");
  for (const std::string& message : host.messages) EXPECT_NE(message.rfind("2 ", 0), 0u) << message;
}

TEST_F(commandFileEditorWallClockTest, TheViewerMayNotExitWhileTheUserIsAskedToSave) {
  const std::string file = write("exit.cmd", "wait 0\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + file), 0);
  wxZeruZarurereAction clean(false, 148);
  viewer->executeAction(clean);
  EXPECT_FALSE(clean.handled) << "nothing unsaved: the viewer may exit";

  append("wait 1\n");
  commandFileEditorDialogCloser closer("File Has Not Be Saved");
  wxZeruZarurereAction unsaved(false, 148);
  viewer->executeAction(unsaved);
  EXPECT_TRUE(unsaved.handled) << "the user has not answered";
  EXPECT_TRUE(gtkPumpUntil([&] { return closer.closed() == 1; }));
  EXPECT_EQ(page()->getPendingAction().actionNumber(), 163u);
}

// Ctrl+Q typed into the text is the editor's Exit: the viewer hears one
// Exit (174) and the key goes no further, so the viewer's own Exit does not
// ask a second time.
TEST_F(commandFileEditorWallClockTest, CtrlQInTheTextIsOneExit) {
  const std::string file = write("quit.cmd", "wait 0\n");
  ASSERT_EQ(run("show_command_file_in_text_editor " + file), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return view()->checkWidgetIsShown(); }));
  cXTestClient x;
  int w = 0, h = 0, sx = 0, sy = 0;
  view()->getWidgetScreenPosition(sx, sy);
  view()->getWidgetSize(w, h);
  x.moveTo(sx + w / 2, sy + h / 2);
  gtkPumpFor(40);
  x.button(1, true);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return view()->checkWidgetHasFocus(); }));
  host.reset();
  x.type(XK_q, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(174) >= 1; }));
  gtkPumpFor(300);
  EXPECT_EQ(host.count(174), 1u);
  EXPECT_EQ(host.count(283), 0u);
  EXPECT_EQ(host.count(179), 0u);
}

TEST_F(commandFileEditorWallClockTest, TheFloatingPageOffersToAttachItself) {
  ASSERT_EQ(run("show_text_editor 1"), 0);
  auto attachButtonShown = [&] {
    return editor()->getButtonBar()->findButton(cOxTextEditor::cmd_attach_to_tabs)->getFlagShown();
  };
  EXPECT_FALSE(attachButtonShown());
  book().detachNotebookPage(book().getTextEditWidget());
  ASSERT_EQ(book().getNbOfDetachedNotebookPages(), 1);
  EXPECT_TRUE(attachButtonShown());

  // The button's report: the notebook takes the page back as a tab.
  cOxTextEditorAction pressed(107);
  editor()->textEditorVirtualExecuteCallBackAction(pressed);
  EXPECT_EQ(book().getNbOfDetachedNotebookPages(), 0);
  EXPECT_TRUE(isTab());
  EXPECT_FALSE(attachButtonShown());
}

// The page floats in a window of its own: a run it refuses is said on a
// line in that window, and the owner's line and log keep it.
class floatingCommandFileEditorWallClockTest : public commandFileEditorWallClockTest {
 protected:
  void detach() {
    book().detachNotebookPage(book().getTextEditWidget());
    ASSERT_EQ(book().getNbOfDetachedNotebookPages(), 1);
  }
  void saysInItsWindow(const std::string& said) {
    ASSERT_TRUE(gtkPumpUntil([&] { return page()->getDetachedStatusBar() != nullptr; }));
    wxCustomStatusBarImpl* line = page()->getDetachedStatusBar();
    // The line wraps to the window's width: its words are compared.
    const auto words = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    EXPECT_TRUE(gtkPumpUntil(
        [&] { return line->checkWidgetIsShown() && words(line->text().getLabel()) == words(said); }))
        << line->text().getLabel();
    EXPECT_EQ(line->getLastSeverity(), 2u);
    EXPECT_EQ(gtk_widget_get_toplevel(line->getGtkWidget()), gtk_widget_get_toplevel(page()->getGtkWidget()));
    EXPECT_NE(gtk_widget_get_toplevel(line->getGtkWidget()), window);
  }
};

TEST_F(floatingCommandFileEditorWallClockTest, ATextNeverSavedIsSaidInThePagesWindow) {
  ASSERT_EQ(run("show_string_in_text_editor 13 add_section Z"), 0);
  detach();
  host.reset();
  runFromEditor();
  saysInItsWindow("The file must have been saved first.");
  EXPECT_TRUE(host.hasMessage("2 The file must have been saved first. | "));
  EXPECT_EQ(host.count(202), 0u);
  // Back in the tabs, the page's own line goes.
  cOxTextEditorAction attach(107);
  editor()->textEditorVirtualExecuteCallBackAction(attach);
  ASSERT_EQ(book().getNbOfDetachedNotebookPages(), 0);
  EXPECT_FALSE(page()->getDetachedStatusBar()->checkWidgetIsShown());
}

}  // namespace
