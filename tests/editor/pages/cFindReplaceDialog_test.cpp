#include "editor/pages/cFindReplaceDialog.h"

#include <gtest/gtest.h>

#include "tests/editor/editorPageTestSupport.h"

namespace ox3::test {
namespace {

using namespace genericFindReplaceDialog;

// A find bar over a recording host of 640 x 300; the owner answers the
// searches with `found` and, on 96, defines the search start as a view
// does.
class cFindReplaceDialogWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    f.create(640, 300);
    host = new cRecordingWidget(f.top);
    f.setContents("find bar host", host);
    bar = new cFindReplaceDialog(host, settings, owner);
    owner.answer = [this](cOxTextEditorAction& action) {
      if (action.type == 96 && defineStart) bar->individualFindReplaceConf().defineSearchStartPosition(0, 0);
      if (action.type >= 97 && action.type <= 99) action.handled = found;
    };
  }
  // Placed in the host's top right corner and shown at once, as the page
  // places it.
  void place() {
    int w = 0, h = 0;
    bar->getWidgetMinimumSize(w, h);
    bar->resizeWidget(w, h);
    bar->availableSpaceChanged(0, 0, 640, 300);
    bar->showHiddenWidget(true);
  }
  // The host has its size once the window is shown; the bar takes its
  // height from it.
  bool showShown() {
    if (!f.show()) return false;
    place();
    // Showing posts the move of the focus into the search field, which
    // selects the field's text: it must have run before the test types, or
    // it selects the first letter typed and the next replaces it.
    return gtkPumpUntil(
        [&] { return bar->checkWidgetIsShown() && owner.count(83) > 0 && !f.root->checkCommandEvents(); });
  }
  void search(const std::string& text) { bar->getControls()->searchComboBox->setText(ox3::cOxString(text)); }
  bool replaceEnabled() { return bar->getButtonBar()->getFlagButtonEnabled(cmd_replace_current); }

  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  cRecordingWidget* host = nullptr;
  cFindReplaceDialog* bar = nullptr;
  bool found = true;
  bool defineStart = true;
};

TEST_F(cFindReplaceDialogWallClockTest, StartsHiddenInTheTopRightCornerAndBoundToTheSharedConfiguration) {
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_hidden);
  EXPECT_EQ(bar->getPositionInParent(), autoHiddenWidget::right_of_available_area);
  EXPECT_EQ(bar->getResizeBorderIndex(), unsigned(autoHiddenWidget::border_left));
  EXPECT_EQ(bar->getWidgetLabel(), "cFindReplaceDialog");
  EXPECT_EQ(&bar->individualFindReplaceConf(), &settings.findReplace);
  EXPECT_EQ(bar->getLastSearch(), 0u);
  EXPECT_TRUE(owner.actions.empty());
}

TEST_F(cFindReplaceDialogWallClockTest, FindStepsAskTheOwnerAndEnableReplaceOnlyForAFoundMatchInAWritableFile) {
  struct cRow {
    std::string text;
    bool readOnly, found;
    std::vector<unsigned> first, again;
    bool replace;
  };
  const std::vector<cRow> rows = {
      {"alpha", false, true, {96, 97}, {97}, true},
      {"alpha", true, true, {96, 97}, {97}, false},
      {"alpha", false, false, {96, 97}, {97}, false},
      // An empty field searches nothing; the start stays undefined.
      {"", false, true, {96}, {96}, false},
  };
  for (const cRow& row : rows) {
    SCOPED_TRACE(row.text + (row.readOnly ? " read-only" : "") + (row.found ? " found" : ""));
    settings.findReplace = oxScintillaConfiguration::cFindReplaceConfiguration();
    settings.menuActivation.readOnly = row.readOnly;
    found = row.found;
    defineStart = !row.text.empty();
    search(row.text);
    owner.clear();
    bar->on_commandEvent(cmd_find_next);
    EXPECT_EQ(editorActionNumbers(owner), row.first);
    EXPECT_EQ(replaceEnabled(), row.replace);
    owner.clear();
    bar->on_commandEvent(cmd_find_next);
    EXPECT_EQ(editorActionNumbers(owner), row.again);
    if (!row.text.empty()) {
      EXPECT_EQ(settings.findReplace.searchHistory.front(), row.text);
    }
  }
  // Find previous asks 98 and the menu's 12 runs it as the button does.
  owner.clear();
  search("beta");
  cOxTextEditorAction previous(12);
  EXPECT_TRUE(bar->executeAction(previous));
  EXPECT_EQ(editorActionNumbers(owner), (std::vector<unsigned>{96, 98}));
  EXPECT_EQ(bar->getLastSearch(), 98u);
}

TEST_F(cFindReplaceDialogWallClockTest, TypingSearchesIncrementallyFromTheRememberedStart) {
  ASSERT_TRUE(showShown());
  ASSERT_TRUE(f.focus(bar->getControls()->searchComboBox));
  owner.clear();
  f.typeText("ab");
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(99) == 2; }));
  // The start is remembered once; the second letter extends the match.
  EXPECT_EQ(editorActionNumbers(owner), (std::vector<unsigned>{96, 99, 99}));
  EXPECT_EQ(settings.findReplace.currentSearchString, "ab");
  // Incremental searches leave the history alone.
  EXPECT_TRUE(settings.findReplace.searchHistory.empty());
  EXPECT_EQ(bar->getLastSearch(), 99u);
  // After an incremental search, Replace replaces once and searches no more.
  owner.clear();
  bar->on_commandEvent(cmd_replace_current);
  EXPECT_EQ(editorActionNumbers(owner), std::vector<unsigned>{100});
}

TEST_F(cFindReplaceDialogWallClockTest, ReturnRepeatsTheDirectionOfTheLastSearch) {
  ASSERT_TRUE(showShown());
  search("volt");
  bar->on_commandEvent(cmd_find_previous);
  ASSERT_TRUE(f.focus(bar->getControls()->searchComboBox));
  owner.clear();
  f.type(XK_Return);
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(98) == 1; }));
  EXPECT_EQ(owner.count(97), 0);
  // Replace after a find searches on in the same direction.
  owner.clear();
  bar->on_commandEvent(cmd_replace_current);
  EXPECT_EQ(editorActionNumbers(owner), (std::vector<unsigned>{100, 98}));
}

TEST_F(cFindReplaceDialogWallClockTest, SwitchingLayoutsForgetsTheSearchStart) {
  search("x");
  bar->on_commandEvent(cmd_find_next);
  ASSERT_FALSE(settings.findReplace.checkSearchStartPositionIsUndefined());
  bar->on_commandEvent(cmd_switch_to_replace);
  EXPECT_TRUE(bar->checkIsReplace());
  EXPECT_TRUE(settings.findReplace.checkSearchStartPositionIsUndefined());
  owner.clear();
  bar->on_commandEvent(cmd_find_next);
  EXPECT_EQ(editorActionNumbers(owner), (std::vector<unsigned>{96, 97}));
  // Return in the replace field stores the replace text and replaces.
  bar->getControls()->replaceComboBox->setText(ox3::cOxString("y"));
  owner.clear();
  bar->on_commandEvent(cmd_return_in_replace);
  EXPECT_EQ(editorActionNumbers(owner), (std::vector<unsigned>{100, 97}));
  EXPECT_EQ(settings.findReplace.currentReplaceString, "y");
  EXPECT_EQ(settings.findReplace.replaceHistory.front(), "y");
  // The replace-all menu entries store first, then ask.
  owner.clear();
  bar->on_commandEvent(cmd_replace_all_files);
  bar->on_commandEvent(cmd_replace_all_selection);
  bar->on_commandEvent(cmd_skip_file);
  EXPECT_EQ(editorActionNumbers(owner), (std::vector<unsigned>{96, 103, 104, 101}));
}

TEST_F(cFindReplaceDialogWallClockTest, ShowingRecordsTheRectangleAndClosingReportsTwice) {
  ASSERT_TRUE(showShown());
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(83) >= 1; }));
  int x, y, w, h, sx, sy;
  settings.findReplace.getFindDialogPosition(x, y, w, h);
  bar->getWidgetScreenPosition(sx, sy);
  EXPECT_EQ(x, sx);
  EXPECT_EQ(y, sy);
  EXPECT_GT(w, 0);
  // The bar's right edge is the host's.
  int bx, by, bw, bh;
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  EXPECT_EQ(bx + bw, 640);
  EXPECT_EQ(by, 0);
  owner.clear();
  ASSERT_TRUE(editorClickButton(f.xClient, bar->getButtonBar(), cmd_close));
  // The command's own report, then the unmapping's (GTK may report an
  // unmapping more than once).
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(84) >= 2; }));
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_hidden);
  settings.findReplace.getFindDialogPosition(x, y, w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}

TEST_F(cFindReplaceDialogWallClockTest, KeysInTheFieldsMoveTheViewSearchAndReachThePageOnce) {
  ASSERT_TRUE(showShown());
  search("pin");
  ASSERT_TRUE(f.focus(bar->getControls()->searchComboBox));
  host->log.clear();
  owner.clear();
  f.type(XK_Page_Down);
  f.type(XK_F3);
  f.type(XK_F3, {XK_Shift_L});
  f.type(XK_k, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(92) == 1; }));
  EXPECT_EQ(owner.count(121), 1);
  EXPECT_EQ(owner.count(97), 1);
  EXPECT_EQ(owner.count(98), 1);
  EXPECT_EQ(owner.of(92).front().getIntArgument(0), 'k');
  // Consumed by the bar: the page does not run them again.
  for (const char* acted : {"key 15 ''", "key 24 ''", "key 25 ''", "key 3 'k'"}) EXPECT_FALSE(host->has(acted)) << acted;
  // Escape is the page's.
  EXPECT_FALSE(bar->on_keyDown(oxSystemSettings::key_escape, ""));
}

TEST_F(cFindReplaceDialogWallClockTest, AnIndividualConfigurationLeavesTheSharedOneUntouched) {
  oxScintillaConfiguration::cFindReplaceConfiguration own;
  bar->setIndividualFindReplaceConf(&own);
  bar->initFromConfig(own);
  ASSERT_TRUE(bar->checkUsesIndividualFindReplaceConf(&own));
  search("private");
  bar->on_commandEvent(cmd_case_sensitive);
  bar->on_commandEvent(cmd_find_next);
  EXPECT_EQ(own.currentSearchString, "private");
  EXPECT_EQ(own.searchHistory.front(), "private");
  EXPECT_TRUE(settings.findReplace.currentSearchString.empty());
  EXPECT_TRUE(settings.findReplace.searchHistory.empty());
  bar->setIndividualFindReplaceConf(nullptr);
  EXPECT_EQ(&bar->individualFindReplaceConf(), &settings.findReplace);
}

}  // namespace
}  // namespace ox3::test
