#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/zelPageFlags.h"
#include "base/cOxLogger.h"
#include "tests/app/appTestSupport.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/view/cOxScintilla.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "viewer/commands/wxZeruZarurereCommandFileEditor.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace ox3::test {
namespace {

class cZelTabsViewerTest : public appWindowFixture {
 protected:
  cZelTabsViewerTest() : appWindowFixture("tabsviewer", "Tabs viewer") {}
};

TEST_F(cZelTabsViewerTest, TheViewerPageIsMadeHiddenThenShownDetachedAttachedAndClosed) {
  showWindow();
  auto* tabs = new cZelTabs(holder, *data, owner);
  tabs->resizeWidget(0, 0, 800, 600);
  tabs->createTabsForSingleDeviceZuz();
  cZelWaveViewerTab* viewer = tabs->getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->getWrapper(), nullptr);
  int index = -1;
  EXPECT_FALSE(tabs->getNotebookPageIndex(viewer, index));

  cZelAction show(89);
  tabs->executeAction(show);
  ASSERT_TRUE(tabs->getNotebookPageIndex(viewer, index));
  EXPECT_EQ(tabs->getNotebookPageText(index), "Waveform Viewer");

  cZelAction detach(31);
  EXPECT_TRUE(tabs->zelVirtualCallBack(detach));
  EXPECT_EQ(tabs->getNbOfDetachedNotebookPages(), 1);
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::viewer]);
  cZelAction attach(30);
  EXPECT_TRUE(tabs->zelVirtualCallBack(attach));
  EXPECT_EQ(tabs->getNbOfDetachedNotebookPages(), 0);
  EXPECT_TRUE(tabs->getNotebookPageIndex(viewer, index));

  // Closing floats it back and takes it out, but keeps it for the plots.
  tabs->zelVirtualCallBack(detach);
  cZelAction close(29);
  EXPECT_TRUE(tabs->zelVirtualCallBack(close));
  EXPECT_EQ(tabs->getNbOfDetachedNotebookPages(), 0);
  EXPECT_FALSE(tabs->getNotebookPageIndex(viewer, index));
  EXPECT_EQ(tabs->getWaveViewerPage(), viewer);
  EXPECT_NE(viewer->getWrapper(), nullptr);
  delete tabs;
}

// The viewer's own text-editor page, null before the editor shows.
wxZeruZarurereCommandFileEditor* cZelTabsViewerCommandFileEditor(cZelWaveViewerTab* page) {
  gtkDidIvovWidget* viewer = gtkDidIvovWidgetMemory().find(page->getWrapper()->getDidIvovWidget());
  if (viewer == nullptr || viewer->getExplorer() == nullptr) return nullptr;
  return viewer->getExplorer()->notebook()->getTextEditor();
}

// The view of the viewer's own text editor, null before the editor shows.
cOxScintilla* cZelTabsViewerEditorView(cZelWaveViewerTab* page) {
  wxZeruZarurereCommandFileEditor* editor = cZelTabsViewerCommandFileEditor(page);
  return editor != nullptr ? editor->getTextEditor()->getCurrentScintillaPage() : nullptr;
}

// The configuration of the page's viewer.
wxZeruZarurereConfiguration& cZelTabsViewerConfiguration(cZelWaveViewerTab* page) {
  return gtkDidIvovWidgetMemory().find(page->getWrapper()->getDidIvovWidget())->getConfiguration();
}

// Answers a question of the viewer through the keyboard, so runs on an X
// server of its own.
class cZelTabsViewerEndWallClockTest : public cZelTabsViewerTest {
 protected:
  // The program's tabs with the viewer's page shown; null unless its
  // viewer is ready for commands.
  cZelWaveViewerTab* showViewerPage(cZelTabs*& tabs) {
    showWindow();
    tabs = new cZelTabs(holder, *data, owner);
    tabs->resizeWidget(0, 0, 800, 600);
    tabs->createTabsForSingleDeviceZuz();
    cZelAction show(89);
    tabs->executeAction(show);
    cZelWaveViewerTab* viewer = tabs->getWaveViewerPage();
    return viewer != nullptr && clientViewerReady(viewer->getWrapper()->getDidIvovWidget()) ? viewer : nullptr;
  }
  // Seven CSV files opened through the viewer, known to it as opened.
  std::vector<std::string> openSevenFiles(cZelWaveViewerTab* viewer) {
    std::vector<std::string> files;
    for (int i = 0; i < 7; ++i) {
      files.push_back((home / ("wave" + std::to_string(i) + ".csv")).string());
      EXPECT_TRUE(clientWriteCsv(files.back()));
      viewer->getWrapper()->cmdOpenFileStd(files.back());
    }
    const std::list<std::string>& recent = cZelTabsViewerConfiguration(viewer).recentFiles;
    EXPECT_TRUE(gtkPumpUntil([&] {
      return std::all_of(files.begin(), files.end(),
                         [&](const std::string& f) { return std::find(recent.begin(), recent.end(), f) != recent.end(); });
    }, 10000)) << "the viewer did not open the files";
    return files;
  }
  // Unsaved text in the viewer's text editor, which Exit asks about.
  void typeUnsavedText(cZelWaveViewerTab* viewer) {
    const std::string file = (home / "notes.txt").string();
    std::ofstream(file, std::ios::binary) << "kept\n";
    ASSERT_EQ(viewer->getWrapper()->cmdShowFileInTextEditor(file), 0);
    cOxScintilla* view = cZelTabsViewerEditorView(viewer);
    ASSERT_NE(view, nullptr);
    view->DocumentEnd();
    view->AddText("typed\n");
    ASSERT_TRUE(view->GetModify());
  }
  // The program's end as its window takes it: may it end (72), then the
  // end itself (73) and the pages going.
  void endTheProgram(cZelTabs* tabs) {
    cZelAction ask(72);
    tabs->executeAction(ask);
    EXPECT_FALSE(ask.handled) << "the program ends";
    cZelAction end(73);
    tabs->executeAction(end);
    delete tabs;
  }
  // The recent files of the viewer's settings file, as the next run reads it.
  std::list<std::string> recentFilesOnDisk() {
    wxZeruZarurereConfiguration stored;
    stored.confFileLocation = (home / ".Marnel/conf.db").string();
    cOxLogger quiet;
    stored.loadFromConfig(quiet);
    EXPECT_TRUE(stored.confLoaded) << "no settings file at " << stored.confFileLocation;
    return stored.recentFiles;
  }
  // The question's buttons are Close, Cancel and Save, with the focus on
  // Save: Shift+Tab goes one button to the left.
  static constexpr int closeButton = 2, saveButton = 0;
  void answerLater(cXTestClient& x, int buttonsLeft, bool* answered) {
    editorAnswerQuestionLater(x, "File Has Not Be Saved", [buttonsLeft](cXTestClient& c) {
      for (int i = 0; i < buttonsLeft; ++i) c.type(XK_Tab, {XK_Shift_L});
      c.type(XK_space);
    }, answered);
  }
};

// The program's Exit answered with "Close" at the question about the
// viewer's unsaved text leaves the files the viewer opened in its settings
// file, and the next run's viewer offers them again.
TEST_F(cZelTabsViewerEndWallClockTest, ExitWithCloseKeepsTheViewersRecentFilesForTheNextRun) {
  cZelTabs* tabs = nullptr;
  cZelWaveViewerTab* viewer = showViewerPage(tabs);
  ASSERT_NE(viewer, nullptr);
  const std::vector<std::string> files = openSevenFiles(viewer);
  typeUnsavedText(viewer);
  cXTestClient x;
  bool answered = false;
  answerLater(x, closeButton, &answered);
  endTheProgram(tabs);
  EXPECT_TRUE(answered) << "the user was asked";
  EXPECT_EQ(readWholeFile((home / "notes.txt").string()), "kept\n");
  EXPECT_THAT(recentFilesOnDisk(), testing::IsSupersetOf(files));

  viewer = showViewerPage(tabs);
  ASSERT_NE(viewer, nullptr);
  EXPECT_THAT(cZelTabsViewerConfiguration(viewer).recentFiles, testing::IsSupersetOf(files))
      << "\"Recently Opened\" of the next run";
  delete tabs;
}

// Exit answered with "Save", and the viewer's own Exit (which only takes
// its page out) followed by the program's end: the recent files are on
// disk either way.
TEST_F(cZelTabsViewerEndWallClockTest, ExitWithSaveAndTheViewersOwnExitKeepTheViewersRecentFiles) {
  // The flags and the client outlive the loop: an answer comes from a timer.
  cXTestClient x;
  bool closed[2] = {false, false}, answered[2] = {false, false};
  for (bool ownExitFirst : {false, true}) {
    std::filesystem::remove(home / ".Marnel/conf.db");
    cZelTabs* tabs = nullptr;
    cZelWaveViewerTab* viewer = showViewerPage(tabs);
    ASSERT_NE(viewer, nullptr);
    const std::vector<std::string> files = openSevenFiles(viewer);
    typeUnsavedText(viewer);
    if (ownExitFirst) {
      answerLater(x, closeButton, &closed[ownExitFirst]);
      wxZeruZarurereCommandFileEditor* editor = cZelTabsViewerCommandFileEditor(viewer);
      ASSERT_NE(editor, nullptr);
      EXPECT_TRUE(editor->getTextEditor()->ctrlAndKeyPressed('q'));
      int index = -1;
      ASSERT_TRUE(gtkPumpUntil([&] { return closed[ownExitFirst] && !tabs->getNotebookPageIndex(viewer, index); },
                               10000))
          << "the viewer's Exit takes its page out";
    }
    answerLater(x, saveButton, &answered[ownExitFirst]);
    endTheProgram(tabs);
    EXPECT_TRUE(answered[ownExitFirst]) << "the user was asked, own Exit first: " << ownExitFirst;
    EXPECT_EQ(readWholeFile((home / "notes.txt").string()), "kept\ntyped\n");
    EXPECT_THAT(recentFilesOnDisk(), testing::IsSupersetOf(files)) << "own Exit first: " << ownExitFirst;
  }
}

// Ending the program (72) asks the viewer as its own "Exit" does: with
// unsaved text in its editor the user is asked, a cancel vetoes the end and
// keeps the text, a save lets the program end with the text on disk.
// Nothing unsaved ends at once. The viewer's agreement closes no page.
TEST_F(cZelTabsViewerEndWallClockTest, EndingTheProgramAsksAboutTheViewersUnsavedText) {
  cZelTabs* tabs = nullptr;
  cZelWaveViewerTab* viewer = showViewerPage(tabs);
  ASSERT_NE(viewer, nullptr);
  const std::string file = (home / "notes.txt").string();
  std::ofstream(file, std::ios::binary) << "kept\n";
  ASSERT_EQ(viewer->getWrapper()->cmdShowFileInTextEditor(file), 0);
  cOxScintilla* view = cZelTabsViewerEditorView(viewer);
  ASSERT_NE(view, nullptr);
  int index = -1;

  cZelAction clean(72);
  tabs->executeAction(clean);
  EXPECT_FALSE(clean.handled) << "nothing unsaved: the program ends at once";
  EXPECT_TRUE(tabs->getNotebookPageIndex(viewer, index));

  view->DocumentEnd();
  view->AddText("typed\n");
  ASSERT_TRUE(view->GetModify());
  cXTestClient x;
  // The question's buttons are Close, Cancel and Save, with the focus on
  // Save, the default: Shift+Tab goes one button to the left.
  bool answered = false;
  editorAnswerQuestionLater(x, "File Has Not Be Saved", [](cXTestClient& c) {
    c.type(XK_Tab, {XK_Shift_L});
    c.type(XK_space);
  }, &answered);
  cZelAction cancelled(72);
  tabs->executeAction(cancelled);
  EXPECT_TRUE(answered) << "the user was asked";
  EXPECT_TRUE(cancelled.handled) << "a cancel keeps the program running";
  EXPECT_TRUE(view->GetModify());
  EXPECT_EQ(view->GetTextStd(), "kept\ntyped\n");
  EXPECT_EQ(readWholeFile(file), "kept\n");
  EXPECT_TRUE(tabs->getNotebookPageIndex(viewer, index));
  EXPECT_EQ(viewer->getWrapper()->cmdStd("get_status"), 0) << "the viewer goes on taking commands";

  answered = false;
  editorAnswerQuestionLater(x, "File Has Not Be Saved", [](cXTestClient& c) { c.type(XK_Return); }, &answered);
  cZelAction saved(72);
  tabs->executeAction(saved);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(saved.handled) << "saved: the program ends";
  EXPECT_EQ(readWholeFile(file), "kept\ntyped\n");
  EXPECT_TRUE(tabs->getNotebookPageIndex(viewer, index));

  // The viewer ends only with the program (73): until then it takes
  // commands, and with its text saved it holds nothing back.
  EXPECT_EQ(viewer->getWrapper()->cmdStd("get_status"), 0);
  cZelAction ended(72);
  tabs->executeAction(ended);
  EXPECT_FALSE(ended.handled);
  delete tabs;
}

// The viewer's own "Exit" (Ctrl+Q in its text editor) answered with
// "Close" only takes its page out: the viewer keeps its session and its
// text, so the program's "Exit" still asks about that text, hidden or
// shown again, and "Execute Command File" runs the file once more.
TEST_F(cZelTabsViewerEndWallClockTest, TheViewersOwnExitTakesItsPageOutAndKeepsItsSession) {
  cZelTabs* tabs = nullptr;
  cZelWaveViewerTab* viewer = showViewerPage(tabs);
  ASSERT_NE(viewer, nullptr);
  const std::string file = (home / "run.cmd").string();
  const std::string ran = (home / "ran.db").string();
  std::ofstream(file, std::ios::binary) << "# written by the test\n";
  ASSERT_EQ(viewer->getWrapper()->cmdShowFileInTextEditor(file), 0);
  cOxScintilla* view = cZelTabsViewerEditorView(viewer);
  ASSERT_NE(view, nullptr);
  view->DocumentEnd();
  view->AddText("save_configuration_file \"" + ran + "\"\n");
  const std::string typed = view->GetTextStd();
  int index = -1;

  // The question's buttons are Close, Cancel and Save, with the focus on
  // Save: Shift+Tab goes one button to the left.
  cXTestClient x;
  const auto answerLater = [&x](int buttonsLeft, bool* answered) {
    editorAnswerQuestionLater(x, "File Has Not Be Saved", [buttonsLeft](cXTestClient& c) {
      for (int i = 0; i < buttonsLeft; ++i) c.type(XK_Tab, {XK_Shift_L});
      c.type(XK_space);
    }, answered);
  };
  constexpr int closeButton = 2, cancelButton = 1;
  bool closed = false;
  answerLater(closeButton, &closed);
  wxZeruZarurereCommandFileEditor* editor = cZelTabsViewerCommandFileEditor(viewer);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->getTextEditor()->ctrlAndKeyPressed('q'));
  ASSERT_TRUE(gtkPumpUntil([&] { return closed && !tabs->getNotebookPageIndex(viewer, index); }))
      << "the viewer's Exit takes its page out";
  EXPECT_EQ(tabs->getWaveViewerPage(), viewer);
  ASSERT_NE(viewer->getWrapper(), nullptr);
  EXPECT_EQ(viewer->getWrapper()->cmdStd("get_status"), 0) << "the viewer goes on taking commands";
  EXPECT_TRUE(view->GetModify());
  EXPECT_EQ(view->GetTextStd(), typed);

  // The flags outlive the loop: an answer comes from a timer.
  bool asked[2] = {false, false};
  for (bool shown : {false, true}) {
    if (shown) {
      cZelAction show(89);
      tabs->executeAction(show);
      ASSERT_TRUE(tabs->getNotebookPageIndex(viewer, index));
    }
    answerLater(cancelButton, &asked[shown]);
    cZelAction cancelled(72);
    tabs->executeAction(cancelled);
    EXPECT_TRUE(asked[shown]) << "the program's Exit asks, page shown: " << shown;
    EXPECT_TRUE(cancelled.handled) << "a cancel keeps the program running, page shown: " << shown;
    EXPECT_TRUE(view->GetModify());
  }

  editor->executeCurrentCommandFile();
  EXPECT_FALSE(view->GetModify());
  EXPECT_EQ(readWholeFile(file), typed);
  EXPECT_TRUE(gtkPumpUntil([&] { return std::filesystem::exists(ran); })) << "the command file ran";
  cZelAction clean(72);
  tabs->executeAction(clean);
  EXPECT_FALSE(clean.handled) << "nothing unsaved: the program ends at once";
  delete tabs;
}

// In the Tuvo LV|HV edition no button brings the viewer's page back: its
// own "Exit" answered with "Close" is final, and the program's "Exit" ends
// without asking about that text again, unless the page was shown anew.
TEST_F(cZelTabsViewerEndWallClockTest, InTheTuvoEditionTheViewersOwnExitWithCloseIsFinal) {
  data->mFlagUsedInSingleDeviceTuvoLvHv = true;
  cZelTabs* tabs = nullptr;
  cZelWaveViewerTab* viewer = showViewerPage(tabs);
  ASSERT_NE(viewer, nullptr);
  typeUnsavedText(viewer);
  cXTestClient x;
  int index = -1;
  auto ownExitWithClose = [&] {
    bool closed = false;
    answerLater(x, closeButton, &closed);
    wxZeruZarurereCommandFileEditor* editor = cZelTabsViewerCommandFileEditor(viewer);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->getTextEditor()->ctrlAndKeyPressed('q'));
    ASSERT_TRUE(gtkPumpUntil([&] { return closed && !tabs->getNotebookPageIndex(viewer, index); }))
        << "the viewer's Exit takes its page out";
  };
  ownExitWithClose();
  cZelAction once(72);
  tabs->executeAction(once);
  EXPECT_FALSE(once.handled) << "asked again about the text let go";

  // Shown again, the page's text is the user's once more: asked about.
  cZelAction show(89);
  tabs->executeAction(show);
  ASSERT_TRUE(tabs->getNotebookPageIndex(viewer, index));
  bool asked = false;
  answerLater(x, 1, &asked);
  cZelAction cancelled(72);
  tabs->executeAction(cancelled);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(cancelled.handled);
  ownExitWithClose();
  endTheProgram(tabs);
}

}  // namespace
}  // namespace ox3::test
