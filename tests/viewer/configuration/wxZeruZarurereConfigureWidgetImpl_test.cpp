// The "Configure" page and its preferences tree, with real GTK widgets.
#include "viewer/configuration/wxZeruZarurereConfigureWidgetImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/framework/cOxSystemSettings.h"
#include "tests/gui/gtkTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfigureTreeGrid.h"

namespace {

using namespace ox3::test;
using zeruZarurereConfiguration::cConfigData;

// The notebook's side: records the actions the page and the tree send.
class configurePageCallback : public wxZeruZarurereWidgetVirtual {
 public:
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  // Keeps only the type, in order of arrival. The tests compare the whole vector, so a surplus or
  // repeated action fails them too.
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override { actions.push_back(action.type); }
  std::vector<unsigned> actions;
};

// Holds the live record, the recording callback and a real top-level window for one page per test.
// The page works on its own copy of the live record, so tests compare the two to see when an edit
// is committed. Helpers that go through the page dereference it unchecked, so makePage() has to
// come first.
class configurePageTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 700, 600);
    // The accept test changes this system setting, so the value found at the start is kept for
    // TearDown.
    buttonStyleBefore = top->systemSettings().toolBarButtonStyle;
  }
  void TearDown() override {
    // The settings are reached through the window, so they are restored before it is deleted. The
    // window is still null if SetUp ended early, because gtest runs TearDown in that case as well.
    if (top != nullptr) top->systemSettings().setSystemToolBarButtonStyle(buttonStyleBefore);
    delete top;
    // Waits until the display has processed the outstanding requests, while the application root
    // still exists.
    gdk_flush();
    root.reset();
  }
  // Fields of the live record that shape the tree, such as customerSpecialization, are set before
  // this call, since the tree is filled while the page is being built.
  wxZeruZarurereConfigureWidgetImpl& makePage() {
    page = new wxZeruZarurereConfigureWidgetImpl(top, live, callback);
    return *page;
  }
  wxZeruZarurereConfigureTreeGrid& tree() { return *page->getTree(); }
  void on_command(long id) { page->on_commandEvent(id); }

  // Top-level groups of the tree, in order.
  std::vector<std::string> topGroups(const wxTreeGridProperties& grid) const {
    std::vector<std::string> out;
    for (const auto& e : grid.expanders) {
      if (e.level == 0) out.push_back(grid.entries[e.totalPermutedRow].name);
    }
    return out;
  }
  // The group a row is directly inside, "" at the top level.
  std::string parentOf(const wxTreeGridProperties& grid, const std::string& name) const {
    // Only the first row of that name is looked up. A name that is not found leaves the index at
    // entries.size(), which no group ending within the entries holds, so the result is then "" as
    // well.
    unsigned row = 0;
    while (row < grid.entries.size() && grid.entries[row].name != name) ++row;
    std::string parent;
    unsigned level = 0;
    for (const auto& e : grid.expanders) {
      // nbRows counts the group's own row: a group at row 4 with nbRows 3 holds rows 5 and 6, and
      // is not its own parent.
      const bool holds = e.totalPermutedRow < row && row < e.totalPermutedRow + e.nbRows;
      // Nested groups all hold the row, so the deepest level wins, whatever order the expanders
      // come in.
      if (holds && (parent.empty() || e.level >= level)) {
        parent = grid.entries[e.totalPermutedRow].name;
        level = e.level;
      }
    }
    return parent;
  }
  // The n-th row of that name (names repeat across groups).
  wxTreeGridPropertyEntry& row(const std::string& name, unsigned n = 0) {
    for (auto& e : tree().entries) {
      // The count drops only on a matching name, because && stops earlier otherwise. With n = 1
      // the first match lowers it to 0 and the second is returned.
      if (e.name == name && n-- == 0) return e;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a valid reference
    // must still follow. The test then runs on with the first row.
    ADD_FAILURE() << "no row " << name;
    return tree().entries.front();
  }
  bool attachShown() { return page->getButtonBar()->findButton(11036)->boxSizerVirtualCheckWidgetIsShown(); }

  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  wxZeruZarurereConfiguration live;
  configurePageCallback callback;
  wxZeruZarurereConfigureWidgetImpl* page = nullptr;
  unsigned buttonStyleBefore = 0;
};

TEST_F(configurePageTest, TreeGroupsListsAndKeyBindings) {
  live.customerSpecialization = 1;
  makePage();
  wxZeruZarurereConfigureTreeGrid& t = tree();
  EXPECT_EQ(t.columnLabels[0], "Configuration");
  EXPECT_EQ(topGroups(t), (std::vector<std::string>{"Controls", "Parser", "Browser", "Plot Window", "Multi Plot",
                                                     "Measurement", "Spreadsheet", "Executable"}));
  for (const auto& e : t.expanders) EXPECT_FALSE(e.expanded) << t.entries[e.totalPermutedRow].name;
  for (const char* group : {"Key Bindings", "Plot Menu", "View Menu", "Measurement Menu"})
    EXPECT_EQ(parentOf(t, group), "Controls") << group;
  EXPECT_EQ(parentOf(t, "Curve Highlighting"), "Plotting");
  EXPECT_EQ(parentOf(t, "Grid"), "Plot Window");

  // The "Brevik" specialisation keeps the three zoom bindings read-only.
  for (const auto& e : t.entries) {
    const bool zoom = e.name == "Zoom In" || e.name == "Zoom Out" || e.name == "Unzoom";
    if (parentOf(t, e.name) == "View Menu" || parentOf(t, e.name) == "Key Bindings") {
      EXPECT_EQ(e.enabled, !zoom) << e.name;
    }
    EXPECT_NE(e.name, "Zoom Fit");
    EXPECT_NE(e.name, "Show Configuration");
    EXPECT_NE(e.name, "Statistics");
  }
  row("Zoom X").setStringValue("Ctrl+Q");
  EXPECT_EQ(page->getWorkingCopy().keyBinding(zeruZarurereConfiguration::key_zoom_x), "Ctrl+Q");

  // Expected sizes, in the same order as the lists in the lambda below.
  const std::vector<size_t> lengths = {8, 8, 11, 5, 6, 3, 4, 9, 4, 3, 5, 2, 6};
  auto listLengths = [&] {
    return std::vector<size_t>{t.mComplexRepresentations.size(), t.mLineStyles.size(), t.mSymbols.size(),
                               t.mLegendPlacements.size(),       t.mCursorStyles.size(), t.mBrowserSelectionModes.size(),
                               t.mBrowserParameterModes.size(),  t.mCsvSeparators.size(), t.mTimeZones.size(),
                               t.mBrowserColorizationModes.size(), t.mToolbarStyles.size(),
                               t.mToolbarButtonStyles.size(),    t.mDateFormats.size()};
  };
  EXPECT_EQ(listLengths(), lengths);
  const size_t rows = t.entries.size();
  // A rebuild has to replace the lists and rows. If it appended instead, the first list would grow
  // from 8 to 16.
  page->reCreateGrid();
  EXPECT_EQ(listLengths(), lengths);
  EXPECT_EQ(t.entries.size(), rows);
  EXPECT_EQ(t.mCsvSeparators.back(), "Tab or Multiple Space");
  EXPECT_EQ(t.mComplexRepresentations[2], "Angle");
  EXPECT_EQ(row("Colorize curves in browser").getStringValue(), "Don't Colorize");
  EXPECT_EQ(row("Cursor Style").getStringValue(), "Values In Non-Overlapping Annotations");
  // Choice rows take the index into their list, here the fourth browser parameter mode.
  row("Parameters for multiple runs").setIntegerValue(3);
  EXPECT_EQ(page->getWorkingCopy().browserParameterKind, zeruZarurereConfiguration::browser_parameter_hierarchy);

  // Toggling one measured value changes that element only.
  const std::vector<bool> before = page->getWorkingCopy().measuredValuesEnabled;
  wxTreeGridPropertyEntry& minimum = row("Global Minimum");
  EXPECT_EQ(parentOf(t, "Global Minimum"), "Measured Global Values");
  minimum.toggleBooleanValue();
  std::vector<bool> expected = before;
  // The "Global Minimum" row is bound to element 4 of the vector; comparing whole vectors also
  // catches a neighbour that flips along with it.
  expected[4] = !expected[4];
  EXPECT_EQ(page->getWorkingCopy().measuredValuesEnabled, expected);
  EXPECT_EQ(live.measuredValuesEnabled, before) << "the live record is untouched";

  // The normal build leaves the statistics rows out, as checked above, so they are added by a
  // direct call, which appends them at the end.
  t.addStatisticsPreferences(page->getWorkingCopy());
  EXPECT_EQ(t.entries.back().name, "Relative Difference");
}

TEST_F(configurePageTest, AppearanceOnlyInStandAloneUse) {
  live.noCommandLineMode = true;
  live.executableFileLocation = "/opt/vantor/bin/vw";
  makePage();
  const auto groups = topGroups(tree());
  // Fatal on purpose, as back() on an empty vector is undefined.
  ASSERT_FALSE(groups.empty());
  EXPECT_EQ(groups.back(), "Appearance");
  EXPECT_EQ(row("Executable File Location").getStringValue(), "/opt/vantor/bin/vw");
  EXPECT_EQ(row("Toolbar Style").getStringValue(), "Permanent Top");
  // The button style is read from the system settings of the window, not from the live record.
  EXPECT_EQ(tree().mToolbarButtonStyle, top->systemSettings().toolBarButtonStyle);
}

TEST_F(configurePageTest, OwnValuesCopyAndEditorActions) {
  // A code without an entry in the list; the row falls back to "Real Part".
  live.plotComplexRepresentation = 77;
  live.spreadsheetComplexRepresentation = 7;  // "Angle"
  live.frequencyCurveStyle.imagSymbol = curveStyle::circles;
  live.frequencyCurveStyle.realColour = 0x123456;
  live.customerSpecialization = 1;
  makePage();
  wxZeruZarurereConfigureTreeGrid& t = tree();
  EXPECT_EQ(row("Default Complex Curve Representation", 0).getStringValue(), "Real Part");
  EXPECT_EQ(row("Default Complex Curve Representation", 1).getStringValue(), "Angle");
  EXPECT_EQ(row("Default Point Style (imag part)", 1).getStringValue(), "circles");
  // Row names repeat across groups, so the number picks the style: the third "Default Line Style"
  // row belongs to matrixCurveStyle, as the accept below shows.
  row("Default Line Style", 2).setIntegerValue(4);
  on_command(wxZeruZarurereConfigureWidgetImpl::commandAcceptChanges);
  EXPECT_EQ(live.plotComplexRepresentation, 3u) << "an unknown code comes back as the real part";
  // Stored codes differ from list positions: "Angle" is code 7 but index 2, so the tree must
  // translate in both directions.
  EXPECT_EQ(live.spreadsheetComplexRepresentation, 7u);
  EXPECT_EQ(live.matrixCurveStyle.realLineStyle, curveStyle::line_style_type(4));
  EXPECT_EQ(live.frequencyCurveStyle.realColour, 0x123456u) << "colours are not the tree's";
  EXPECT_TRUE(live.getFlagConfigChanged());

  // Defaults reset the record, but the tree's customer specialisation,
  // taken before, goes back with an accept.
  on_command(wxZeruZarurereConfigureWidgetImpl::commandSetToDefault);
  EXPECT_EQ(page->getWorkingCopy().customerSpecialization, 0u);
  EXPECT_EQ(row("Default Line Style", 2).getStringValue(), "automatic") << "defaults reloaded the styles";
  on_command(wxZeruZarurereConfigureWidgetImpl::commandAcceptChanges);
  EXPECT_EQ(live.customerSpecialization, 1u);
  EXPECT_EQ(live.plotComplexRepresentation, 8u);
  EXPECT_EQ(live.frequencyCurveStyle.imagSymbol, curveStyle::automatic_symbol);

  // Drops what the commands above may have sent, leaving only the two editor actions to compare.
  callback.actions.clear();
  t.treeGridVirtualTextEditorShown(true);
  t.treeGridVirtualTextEditorShown(false);
  EXPECT_EQ(callback.actions, (std::vector<unsigned>{206, 205}));
}

TEST_F(configurePageTest, CancelDefaultsAndOutsideChanges) {
  live.useNotebookWithTabs = true;
  live.autoReloadInterval = 5.0;
  makePage();
  row("Auto-Reload Time Interval").setStringValue("12.5");
  row("Default Complex Curve Representation", 0).setIntegerValue(6);
  // An edit reaches the working copy at once, without an accept.
  EXPECT_EQ(page->getWorkingCopy().autoReloadInterval, 12.5);

  on_command(wxZeruZarurereConfigureWidgetImpl::commandCancelChanges);
  EXPECT_EQ(page->getWorkingCopy().autoReloadInterval, 5.0);
  EXPECT_EQ(row("Default Complex Curve Representation", 0).getStringValue(), "Real and Imaginary Part");
  // The page's action is checked only after the pending GTK events have been handled.
  gtkTestDrain();
  EXPECT_EQ(callback.actions, (std::vector<unsigned>{207}));

  // Defaults stay in the copy; removing the page from the notebook drops
  // them and the live record never saw them.
  on_command(wxZeruZarurereConfigureWidgetImpl::commandSetToDefault);
  EXPECT_EQ(page->getWorkingCopy().autoReloadInterval, 1.0);
  // Reloads the copy from the live record, so the interval goes from the default 1.0 back to 5.0.
  page->cancelModification();
  EXPECT_EQ(live.autoReloadInterval, 5.0);
  EXPECT_EQ(page->getWorkingCopy().autoReloadInterval, 5.0);
  EXPECT_FALSE(live.getFlagConfigChanged());

  // A change made elsewhere replaces the copy; the tree's own values stay.
  row("Default Complex Curve Representation", 0).setIntegerValue(1);
  row("Auto-Reload Time Interval").setStringValue("3");
  live.autoReloadInterval = 9.0;
  live.plotComplexRepresentation = 10;
  page->configurationChanged();
  EXPECT_EQ(row("Auto-Reload Time Interval").getStringValue(), "9");
  // The interval now follows the live record, while this row keeps index 1, chosen above, and
  // ignores the 10 just stored there. The tree holds such values itself until an accept writes
  // them out.
  EXPECT_EQ(row("Default Complex Curve Representation", 0).getStringValue(), "Imaginary Part");
}

TEST_F(configurePageTest, AcceptCommitsKeepsTheSideBarAndRebuildsForTheButtonStyle) {
  makePage();
  const unsigned inForce = top->systemSettings().toolBarButtonStyle;
  row("Symbol Size").setStringValue("9");
  // Picks a style that differs from the one in force, whichever that is, so that the accept has a
  // change to apply.
  tree().mToolbarButtonStyle = inForce == 0 ? 1u : 0u;
  // The side bar moves while the page is open.
  live.sideBarSettings.sidebarStyle = sidebarWidgetConfiguration::sidebar_temporary_right;
  live.sideBarSettings.indicatorPosition = 7;
  on_command(wxZeruZarurereConfigureWidgetImpl::commandAcceptChanges);
  EXPECT_EQ(live.symbolSize, 9);
  EXPECT_TRUE(live.rebuildBarsPending);
  EXPECT_EQ(top->systemSettings().toolBarButtonStyle, tree().mToolbarButtonStyle);
  // The copy was taken before the side bar moved. Writing it back whole would undo the move, so an
  // accept has to keep the live side bar settings.
  EXPECT_EQ(live.sideBarSettings.sidebarStyle, sidebarWidgetConfiguration::sidebar_temporary_right);
  EXPECT_EQ(live.sideBarSettings.indicatorPosition, 7);
  EXPECT_TRUE(live.getFlagConfigChanged());
  gtkTestDrain();
  EXPECT_EQ(callback.actions, (std::vector<unsigned>{208}));

  // An accept without GUI changes needs no rebuild.
  on_command(wxZeruZarurereConfigureWidgetImpl::commandAcceptChanges);
  // Each accept sets the flag anew: the chosen style is already in force by now, so the earlier
  // true does not linger.
  EXPECT_FALSE(live.rebuildBarsPending);
}

TEST_F(configurePageTest, AttachEntryFollowsTheDetachedState) {
  makePage();
  top->showWidget();
  gtkTestDrain();
  EXPECT_FALSE(attachShown());
  page->setFlagHasBeenDetachedFromNotebook(true);
  EXPECT_TRUE(attachShown());
  on_command(wxZeruZarurereConfigureWidgetImpl::commandAttachToTabs);
  // The command reports the request to the callback. The test then plays the notebook's part and
  // clears the detached flag itself, which hides the entry again.
  EXPECT_EQ(callback.actions, (std::vector<unsigned>{280}));
  page->setFlagHasBeenDetachedFromNotebook(false);
  EXPECT_FALSE(attachShown());
}

}  // namespace
