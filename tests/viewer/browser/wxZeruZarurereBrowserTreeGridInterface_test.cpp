/*
 * Builds small curve sections in memory, or has ngspice write real ones, and drives the browser
 * tree's row, menu and drag handlers directly. A section added to root becomes rows once
 * appendNewSections runs; rows are then found by their label. Results are read back from the state
 * the handlers share: the viewer's recorded action numbers, log and styles, the curve list in the
 * configuration, and the tree's own rows and expanders. Menu commands act on the row given to the
 * preceding buildContextMenu, so that call comes first. Row and expander indices are looked up
 * again after a rebuild, which may renumber them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/viewer/browser/browserTestSupport.h"
#include "viewer/curves/wxCurveDescription.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using namespace zeruZarurereBrowserTreeGrid;

// The labels of the top items of the pop-up menu GTK shows, and the item
// with the given label activated (empty: the menu is dismissed).
struct browserShownMenu {
  std::vector<std::string> labels;
  // Runs parallel to labels: both get one entry per menu item, separators included, so an index
  // means the same item in each.
  std::vector<bool> sensitive;
  // Tells a menu that did not appear from one whose contents were wrong; tests assert it before
  // they look at the labels.
  bool seen = false;
};

// Has to be called before the menu is opened, because the answer comes from a delayed callback
// that runs while the menu is up. The callback keeps a reference to shown, so that object must
// outlive it, but its own copy of choose, since callers pass a temporary string.
void browserAnswerMenu(browserShownMenu& shown, const std::string& choose) {
  gtkTestLater(150, [&shown, choose] {
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
      GtkWidget* child = gtk_bin_get_child(GTK_BIN(w->data));
      // A GTK menu sits inside a toplevel window of its own, so the search goes through all
      // toplevels and skips those whose child is no menu or is hidden.
      if (child == nullptr || !GTK_IS_MENU(child) || !gtk_widget_get_visible(child)) continue;
      shown.seen = true;
      GtkWidget* chosen = nullptr;
      GList* items = gtk_container_get_children(GTK_CONTAINER(child));
      for (GList* i = items; i != nullptr; i = i->next) {
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(i->data));
        // An item without a plain label child, such as a separator, is recorded as "-" so that
        // positions in the list still match the menu.
        const std::string text = label != nullptr && GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "-";
        shown.labels.push_back(text);
        shown.sensitive.push_back(gtk_widget_is_sensitive(GTK_WIDGET(i->data)) != FALSE);
        // The item is only remembered here and activated after the loop, so the whole menu is
        // recorded before a command can change anything. If two items share the label, the last
        // one wins.
        if (text == choose) chosen = GTK_WIDGET(i->data);
      }
      // Frees the list nodes alone; the widgets still belong to the menu.
      g_list_free(items);
      if (chosen != nullptr) gtk_menu_item_activate(GTK_MENU_ITEM(chosen));
      // Closes the menu whether or not an item was chosen; otherwise the call that opened it would
      // go on waiting.
      gtk_menu_shell_deactivate(GTK_MENU_SHELL(child));
    }
    g_list_free(windows);
  });
}

// Adds hand-made sections to the shared fixture, so that most of these tests need no simulator.
class browserInterfaceTest : public browserFixture {
 protected:
  // One file "f.raw" with one transient section of curves a, b (run 3,
  // temp = 27) and, when asked, a second section.
  cCurvePlotDataSection* section(const std::string& file = "f.raw", unsigned run = 3) {
    cCurvePlotDataSection* s = root.addDataSection("tran", file);
    s->mFileDbSupport->displayName = file;
    // The run number gives the section's row its label: 3 becomes "run 3", which the tests look
    // up.
    s->mStepIndex = run;
    s->pushBackStepParameter("temp", 27.0);
    s->setAnalysisType(curvePlotDataSection::tran);
    // The order fixes the curve indices the tests expect: a is 0 and b is 1.
    s->addVariable(root.addType(), "a");
    s->addVariable(root.addType(), "b");
    return s;
  }
  unsigned colours(unsigned row, unsigned& text, unsigned& background) {
    // Both outputs start from a marker colour, so a test can tell that a refused cell left them
    // untouched rather than wrote a default.
    text = background = 0x123456;
    return tree->treeGridVirtualGetCellColours(0, row, false, text, background) ? 1u : 0u;
  }
};

TEST_F(browserInterfaceTest, ColorizedCurvesColourTheirRowsAndBadValuesColourNothing) {
  cCurvePlotDataSection* s = section();
  tree->appendNewSections();
  const unsigned row = rowOf("a");
  unsigned text = 0, background = 0;
  // A reference into the section's variable, so each assignment below changes what the tree sees
  // without adding the section again. It stays valid because no variable is added in this test.
  auto& colorization = s->mVariables[0].colorization;
  colorization = {255.0};
  EXPECT_EQ(colours(row, text, background), 0u) << "Don't Colorize";
  configuration.browserColorization = 1;
  ASSERT_EQ(colours(row, text, background), 1u);
  // Setting 1 puts the curve's colour on the text over white. Setting 2, below, makes it the
  // background and picks black or white text to contrast with it.
  EXPECT_EQ(text, 0x0000FFu);
  EXPECT_EQ(background, 0xFFFFFFu);
  configuration.browserColorization = 2;
  ASSERT_EQ(colours(row, text, background), 1u);
  EXPECT_EQ(background, 0x0000FFu);
  EXPECT_EQ(text, 0x000000u) << "255 is not below 192";
  // Three values are accepted too. The first is now 128, which is below 192, so the text turns
  // white, where 255 gave black.
  colorization = {128.0, 0.0, 1.0};
  ASSERT_EQ(colours(row, text, background), 1u);
  EXPECT_EQ(text, 0xFFFFFFu);
  colorization = {255.0, 0.0, 1.0, 2.0};
  EXPECT_EQ(colours(row, text, background), 0u) << "four values";
  // Values no integer holds colour nothing, and leave the outputs alone.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e19, -9.3e18}) {
    // Converting NaN or a value outside the target's range to an integer is undefined in C++, so
    // these must be refused before any conversion. A signed 64-bit integer ends near 9.22e18 on
    // both sides: 1e19 and -9.3e18 lie outside, while 9.2e18 further down still fits.
    colorization = {bad};
    EXPECT_EQ(colours(row, text, background), 0u) << bad;
    EXPECT_EQ(text, 0x123456u);
  }
  colorization = {9.2e18};
  EXPECT_EQ(colours(row, text, background), 1u) << "within the integers";
  colorization.clear();
  EXPECT_EQ(colours(row, text, background), 0u);
  // A file row has no curve to take a colour from, and row 99 lies past the end; both must be
  // refused without reading a variable.
  EXPECT_EQ(colours(rowOf("f.raw"), text, background), 0u);
  EXPECT_EQ(colours(99, text, background), 0u);
}

TEST_F(browserInterfaceTest, ToolTipsOfFileSectionAndCurveRows) {
  cCurvePlotDataSection* s = section();
  s->mFileDbSupport->fullFileName = "/data/f.raw";
  tree->appendNewSections();
  // File row of a file with one section: the file part, then the section's
  // run index, run parameter and analysis.
  EXPECT_EQ(tree->treeGridVirtualGetToolTip(0, rowOf("f.raw")),
            "File Name : /data/f.raw\nRun Index : 3\nRun Parameter : temp = 27\nAnalysis : tran");
  EXPECT_EQ(tree->treeGridVirtualGetToolTip(0, rowOf("run 3")),
            "Run Index : 3\nRun Parameter : temp = 27\nAnalysis : tran");
  EXPECT_EQ(tree->treeGridVirtualGetToolTip(0, rowOf("a")), "");
  EXPECT_EQ(tree->treeGridVirtualGetToolTip(1, rowOf("a")), "");
  // With a second section in the same file, no single run describes the file any more, so its tool
  // tip shrinks to the file part.
  cCurvePlotDataSection* second = root.addDataSection(*s->mFileDbSupport);
  second->mStepIndex = 4;
  second->addVariable(root.addType(), "a");
  tree->appendNewSections();
  EXPECT_EQ(tree->treeGridVirtualGetToolTip(0, rowOf("f.raw")), "File Name : /data/f.raw");
}

TEST_F(browserInterfaceTest, SelectionHighlightsCurvesOnceAndFollowsThePlots) {
  section();
  tree->appendNewSections();
  tree->expandRecursive(0, true);
  const unsigned a = rowOf("a"), b = rowOf("b");
  // A file row stands for no curve, so selecting it must send nothing to the plots.
  tree->selectRow(rowOf("f.raw"), true);
  EXPECT_TRUE(viewer.log.empty());
  tree->selectRow(a, true);
  EXPECT_EQ(viewer.log, (std::vector<std::string>{"highlight 0 1"}));
  tree->deselectRow(a, false);
  EXPECT_EQ(viewer.log.back(), "clear 0 0");
  viewer.log.clear();

  cCurvePlotDataSection* s = root.getDataSectionFromIndex(0);
  wxCurveDescription curveB;
  // The section and the curve index together name the curve; the tree has to find the matching row
  // from these two.
  curveB.postProcessDescription.section = s;
  curveB.postProcessDescription.curveIndex = 1;
  configuration.browserSelectHighlightedCurves = 0;
  tree->curveHighlighted(curveB, false);
  EXPECT_FALSE(tree->getDataRowIsSelected(b)) << "Never";
  configuration.browserSelectHighlightedCurves = 1;
  tree->curveHighlighted(curveB, false);
  EXPECT_TRUE(tree->getDataRowIsSelected(b));
  EXPECT_TRUE(viewer.log.empty()) << "the echo does not go back to the plots";
  // The row is already selected here. Highlighting it again must not be counted, so the single
  // unhighlight that follows is enough to clear it.
  tree->curveHighlighted(curveB, true);
  tree->curveUnHighlighted(curveB, true);
  EXPECT_FALSE(tree->getDataRowIsSelected(b));
  EXPECT_EQ(tree->countSelectedRows(), 0u);
  // A description with another sweep order leaves the selection alone.
  curveB.postProcessDescription.sweepPermutation = {1, 0};
  tree->curveHighlighted(curveB, false);
  EXPECT_EQ(tree->countSelectedRows(), 0u);
  // A selection made in the tree is reported again after those that came from the plots, so
  // holding back the echo must not outlast the plot's own call.
  tree->selectRow(a, true);
  EXPECT_EQ(viewer.log, (std::vector<std::string>{"highlight 0 1"}));

  // A double click plots the row and reports the activation.
  viewer.log.clear();
  tree->treeGridVirtualElementActivated(0, b);
  EXPECT_EQ(viewer.count(226), 1);
  EXPECT_EQ(viewer.log, (std::vector<std::string>{"activated 1 1"}));
  EXPECT_EQ(configuration.listOfCurveDescriptions.curveIndices[s], (std::list<unsigned>{1}));
}

TEST_F(browserInterfaceTest, RebuildKeepsOpenGroupsAndClosedGroupsStayClosed) {
  section("a.raw", 1);
  section("a.raw", 2);
  section("b.raw", 1);
  tree->appendNewSections();
  // The start row tells equal labels apart: "run 1" occurs under both files, and searching from
  // the row of b.raw finds the second one.
  auto expanderOf = [&](const std::string& label, unsigned from = 0) {
    return tree->mRows[rowOf(label, from)].mExpanderIndex;
  };
  tree->expandNoRefresh(expanderOf("a.raw"), true);
  tree->expandNoRefresh(expanderOf("run 2"), true);
  tree->expandNoRefresh(expanderOf("run 1", rowOf("b.raw")), true);
  // b.raw closed over an open run 1: stays closed, and so does run 1.
  const unsigned visible = tree->effectiveNbOfRows;
  tree->updateAfterReload();
  expectConsistentTree();
  EXPECT_TRUE(tree->expanders[expanderOf("a.raw")].expanded);
  EXPECT_FALSE(tree->expanders[expanderOf("run 1")].expanded);
  EXPECT_TRUE(tree->expanders[expanderOf("run 2")].expanded);
  EXPECT_FALSE(tree->expanders[expanderOf("b.raw")].expanded);
  EXPECT_FALSE(tree->expanders[expanderOf("run 1", rowOf("b.raw"))].expanded);
  EXPECT_EQ(tree->effectiveNbOfRows, visible);

  // A changed display name keeps the file group open by its record.
  root.getDataSectionFromIndex(0)->mFileDbSupport->displayName = "a.raw (2)";
  tree->cleanUpdate();
  EXPECT_TRUE(tree->expanders[expanderOf("a.raw (2)")].expanded);

  // Close File on a curve's file row closes its sections and rebuilds.
  ox3::cOxMenuEntry menu;
  tree->buildContextMenu(0, rowOf("b.raw"), expanderOf("b.raw"), menu);
  tree->onMenuImpl(1205);
  EXPECT_EQ(viewer.count(277), 1);
  EXPECT_EQ(viewer.count(186), 1);
  // Closing marks the section but leaves it in root, which is why index 2 can still be read; the
  // rebuilt tree leaves marked sections out.
  EXPECT_TRUE(root.getDataSectionFromIndex(2)->checkMustClose());
  const auto after = rows();
  EXPECT_EQ(std::count(after.begin(), after.end(), "0 3 b.raw"), 0) << dump();
  // On a row that is no file row only 277 is raised.
  tree->buildContextMenu(0, rowOf("run 2"), expanderOf("run 2"), menu);
  tree->onMenuImpl(1205);
  EXPECT_EQ(viewer.count(277), 2);
  EXPECT_EQ(viewer.count(186), 1);
}

// A file opens while another's group is open: the browser may be rebuilt
// while the new file's section is still being read (a new page asks for
// that), and is given the section once it is read. The open group stays
// open, and the new file's group lists its curve when it is opened.
TEST_F(browserInterfaceTest, AFileThatOpensKeepsTheOpenGroupsAndListsItsCurves) {
  section("a.raw");
  tree->appendNewSections();
  const auto expanderOf = [&](const std::string& label) { return tree->mRows[rowOf(label)].mExpanderIndex; };
  tree->expandNoRefresh(expanderOf("a.raw"), true);
  // The section has neither an analysis type nor curves yet. The rebuild below must cope with
  // that, and the later append must fill in the file's group without adding a second row for it.
  cCurvePlotDataSection* reading = root.addDataSection("ac", "b.raw");
  reading->mFileDbSupport->displayName = "b.raw";
  tree->cleanUpdate();
  EXPECT_TRUE(tree->expanders[expanderOf("a.raw")].expanded) << dump();
  reading->setAnalysisType(curvePlotDataSection::ac);
  reading->addVariable(root.addType(), "v(out)");
  tree->appendNewSections();
  expectConsistentTree();
  EXPECT_TRUE(tree->expanders[expanderOf("a.raw")].expanded) << dump();
  EXPECT_EQ(std::count_if(tree->mRows.begin(), tree->mRows.end(), [](const auto& row) { return row.mValue == "b.raw"; }),
            1)
      << dump();
  tree->expandNoRefresh(expanderOf("b.raw"), true);
  EXPECT_TRUE(tree->expanders[expanderOf("b.raw")].expanded) << dump();
  tree->cleanUpdate();
  EXPECT_TRUE(tree->expanders[expanderOf("a.raw")].expanded) << dump();
  EXPECT_TRUE(tree->expanders[expanderOf("b.raw")].expanded) << dump();
}

// The same with ngspice's files as the viewer reads them: a transient
// whose group is open, then an AC run.
TEST_F(browserInterfaceTest, AnAcFileOpenedBesideAnOpenTransientListsItsCurveAndKeepsTheTransientOpen) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_NE(simulate("rc\nv1 in 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 0.1u\n.tran 10u 1m\n.end\n",
                     "tran.raw"),
            nullptr);
  tree->appendNewSections();
  const auto expanderOf = [&](const std::string& label) { return tree->mRows[rowOf(label)].mExpanderIndex; };
  tree->expand(expanderOf("tran.raw"));
  ASSERT_NE(simulate("rc ac\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 0.1u\n.ac dec 10 10 100k\n.end\n",
                     "rc_ac.raw"),
            nullptr);
  tree->appendNewSections();
  expectConsistentTree();
  EXPECT_TRUE(tree->expanders[expanderOf("tran.raw")].expanded) << dump();
  tree->expand(expanderOf("rc_ac.raw"));
  EXPECT_TRUE(tree->expanders[expanderOf("rc_ac.raw")].expanded) << dump();
  // The two counts are equal only if no row is hidden under a closed group, so this checks that
  // both files are fully open.
  EXPECT_EQ(tree->effectiveNbOfRows, tree->mRows.size()) << dump();
  tree->cleanUpdate();
  expectConsistentTree();
  EXPECT_TRUE(tree->expanders[expanderOf("tran.raw")].expanded) << dump();
  EXPECT_TRUE(tree->expanders[expanderOf("rc_ac.raw")].expanded) << dump();
  EXPECT_EQ(tree->effectiveNbOfRows, tree->mRows.size()) << dump();
}

TEST_F(browserInterfaceTest, ARebuildAcrossAClosingFreesNoShownSectionAndKeepsTheOthersOpen) {
  section("a.raw", 1);
  section("a.raw", 2);
  section("b.raw", 1);
  tree->appendNewSections();
  auto expanderOf = [&](const std::string& label, unsigned from = 0) {
    return tree->mRows[rowOf(label, from)].mExpanderIndex;
  };
  tree->expandNoRefresh(expanderOf("a.raw"), true);
  tree->expandNoRefresh(expanderOf("run 2"), true);
  // The file is opened before its run, unlike in the rebuild test above where b.raw stayed closed;
  // here both levels must come back open.
  tree->expandNoRefresh(expanderOf("b.raw"), true);
  tree->expandNoRefresh(expanderOf("run 1", rowOf("b.raw")), true);
  cFileDbSupport* a = root.getDataSectionFromIndex(0)->mFileDbSupport;
  // The file and each of its sections are marked, since the closing call below works from these
  // marks.
  a->flagMarked = true;
  for (cCurvePlotDataSection& s : root.sections)
    if (s.mFileDbSupport == a) s.setFlagMustClose(true);

  // Starts at a value other than 0, so the check below also fails if the callback is not run.
  unsigned shownWhileClosing = 99;
  // The rows must be dropped before the callback, because it removes sections that rows refer to,
  // and built again from what is left afterwards. Of three sections, the two of a.raw go and one
  // remains.
  tree->rebuildAcrossClose([&] {
    shownWhileClosing = static_cast<unsigned>(tree->mRows.size());
    root.closeMarkedFilesAndSectionsExceptToolBox();
  });
  EXPECT_EQ(shownWhileClosing, 0u) << "the rows let go before the sections go";
  ASSERT_EQ(root.sectionCount, 1u);
  expectConsistentTree();
  const auto after = rows();
  const auto showsA = [](const std::string& r) { return r.find("a.raw") != std::string::npos; };
  EXPECT_EQ(std::count_if(after.begin(), after.end(), showsA), 0) << dump();
  EXPECT_TRUE(tree->expanders[expanderOf("b.raw")].expanded);
  EXPECT_TRUE(tree->expanders[expanderOf("run 1", rowOf("b.raw"))].expanded);
}

TEST_F(browserInterfaceTest, ContextMenusOfRowsAndStyleCommands) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  tree->appendNewSections();
  ox3::cOxMenuEntry menu;
  // Separators become -1, so one comparison checks the entries, their order and their grouping.
  // The menu is captured by reference, so each call reads the latest one built.
  auto ids = [&menu] {
    std::vector<long> out;
    for (const auto& item : menu.items) out.push_back(item.type == ox3::oxMenuEntry::separator ? -1 : item.id);
    return out;
  };
  // Below the last row: the three file commands only.
  tree->buildContextMenu(0, 500, 999, menu);
  EXPECT_EQ(ids(), (std::vector<long>{1218, 1214, 1215}));
  EXPECT_EQ(tree->mContextRow, wxZeruZarurereBrowserTreeGrid::none);
  // A collapsed file group: Expand unchecked, plot all, the file commands.
  const unsigned file = rowOf("ac.raw");
  tree->buildContextMenu(0, file, tree->mRows[file].mExpanderIndex, menu);
  EXPECT_EQ(ids(), (std::vector<long>{1200, 1203, -1, 1207, 1205, -1, 1218, 1214, 1215}));
  EXPECT_FALSE(menu.items[0].checked);
  EXPECT_EQ(menu.items[0].label, "Expand");
  tree->onMenuImpl(1200);
  EXPECT_TRUE(tree->expanders[tree->mRows[file].mExpanderIndex].expanded);
  tree->buildContextMenu(0, file, tree->mRows[file].mExpanderIndex, menu);
  // An open group offers 1201 in the place where a closed one offered 1200.
  EXPECT_EQ(ids().front(), 1201);
  EXPECT_TRUE(menu.items[0].checked);
  // A complex curve: style sub-menus for both parts, both colours.
  const unsigned out = rowOf("v(out)");
  tree->buildContextMenu(0, out, 999, menu);
  const auto curveIds = ids();
  EXPECT_EQ(curveIds.front(), 1202);
  EXPECT_EQ(std::count(curveIds.begin(), curveIds.end(), 1209), 1);
  EXPECT_EQ(std::count(curveIds.begin(), curveIds.end(), 1210), 1);
  // Line width, line style and symbol each get a sub-menu for the real and the imaginary part: 3 x
  // 2 = 6.
  EXPECT_EQ(std::count_if(menu.items.begin(), menu.items.end(),
                          [](const ox3::cOxMenuEntry& e) { return e.type == ox3::oxMenuEntry::sub_menu; }),
            6);
  EXPECT_NE(menu.findMenuEntryForId(5413), nullptr) << "imaginary width 4";

  // Width entries: 5402 sets the real width 3, 5412 the imaginary one; an
  // entry equal to the current value tells the viewer nothing.
  const auto curve = static_cast<size_t>(tree->mRows[out].mCurveIndex);
  // Width ids count from width 1, so 5402 is 5400 + 2 and gives width 3. Style and symbol ids
  // count from 0: 5203 gives style 3 and 5309 gives symbol 9.
  tree->onMenuImpl(5402);
  ASSERT_GT(viewer.styles.size(), curve);
  EXPECT_EQ(viewer.styles[curve].realLineWidth, 3);
  tree->onMenuImpl(5402);
  tree->onMenuImpl(5412);
  EXPECT_EQ(viewer.styles[curve].imagLineWidth, 3);
  tree->onMenuImpl(5203);
  EXPECT_EQ(viewer.styles[curve].realLineStyle, 3);
  tree->onMenuImpl(5309);
  EXPECT_EQ(viewer.styles[curve].realSymbol, 9);
  // Five commands were run, but the second 5402 changed nothing, so four are logged.
  EXPECT_EQ(std::count(viewer.log.begin(), viewer.log.end(), "style " + std::to_string(curve)), 4);

  // Reload and close follow the file's marks.
  ac->mFileDbSupport->flagFileCanBeClosedByUser = false;
  // Whether an entry is enabled is settled when the menu is built, so it is built again after the
  // flag changes.
  tree->buildContextMenu(0, file, tree->mRows[file].mExpanderIndex, menu);
  EXPECT_FALSE(menu.findMenuEntryForId(1205)->enabled);
  EXPECT_TRUE(menu.findMenuEntryForId(1207)->enabled);
  tree->onMenuImpl(1207);
  EXPECT_TRUE(ac->mFileDbSupport->flagMarked);
  EXPECT_EQ(viewer.count(225), 1);
}

TEST_F(browserInterfaceTest, PlotAllOnACollapsedGroupAddsItsSectionOnce) {
  cCurvePlotDataSection* s = section();
  tree->appendNewSections();
  const unsigned run = rowOf("run 3");
  ox3::cOxMenuEntry menu;
  tree->buildContextMenu(0, run, tree->mRows[run].mExpanderIndex, menu);
  tree->onMenuImpl(1203);
  const wxListOfCurveDescriptions& list = configuration.listOfCurveDescriptions;
  // A group is passed on as its whole section and not as separate curves, so curveIndices stays
  // empty and no curve can be listed twice.
  EXPECT_EQ(list.sections, (std::set<cCurvePlotDataSection*>{s}));
  EXPECT_TRUE(list.curveIndices.empty());
  EXPECT_EQ(viewer.count(226), 1);
  EXPECT_TRUE(tree->getDataRowIsSelected(run));
  // Two selected curve rows collect both curves, a group counted once.
  tree->expandRecursive(0, true);
  tree->selectRow(rowOf("a"), true);
  // Passing false adds to the selection, whereas true replaces it.
  tree->selectRow(rowOf("b"), false);
  wxListOfCurveDescriptions selected;
  tree->createListOfSelectedItems(selected);
  EXPECT_EQ(selected.curveIndices[s], (std::list<unsigned>{0, 1}));
  // Dragging carries the whole selection; a selection of nothing that
  // names a curve, section or instance starts no drag.
  viewer.actions.clear();
  EXPECT_TRUE(tree->treeGridVirtualCellIsDragged(0, rowOf("a"), false));
  EXPECT_EQ(viewer.actions, (std::vector<unsigned>{182, 183}));
  EXPECT_FALSE(tree->mDragWithSinglePicture) << "two curves";
  // This file has a record but no section, so it gets a row with nothing to plot. Dragging it
  // still returns true, yet no action reaches the viewer; column 1, by contrast, returns false.
  cFileDbSupport& bare = root.findDbSupport("bare.raw");
  bare.displayName = "bare.raw";
  tree->appendNewSections();
  tree->selectRow(rowOf("bare.raw"), true);
  viewer.actions.clear();
  EXPECT_TRUE(tree->treeGridVirtualCellIsDragged(0, rowOf("bare.raw"), false));
  EXPECT_TRUE(viewer.actions.empty());
  EXPECT_FALSE(tree->treeGridVirtualCellIsDragged(1, 0, false));
}

TEST_F(browserInterfaceTest, ContextMenuShownByGtkRunsTheChosenEntry) {
  section();
  tree->appendNewSections();
  tree->expandRecursive(0, true);
  gtkTestDrain();
  browserShownMenu shown;
  // Set up first, because the next call returns only after the menu has closed.
  browserAnswerMenu(shown, "Plot Curve");
  tree->treeGridVirtualContextMenu(0, rowOf("b"), 999);
  ASSERT_TRUE(shown.seen);
  ASSERT_GE(shown.labels.size(), 3u);
  EXPECT_EQ(shown.labels.front(), "Plot Curve");
  EXPECT_EQ(shown.labels.back(), "Close All Files");
  // A chosen entry runs between one 182 and one 183. The counts are not reset before the second
  // menu, so 183 staying at 1 shows that dismissing it adds none.
  EXPECT_EQ(viewer.count(182), 1);
  EXPECT_EQ(viewer.count(226), 1);
  EXPECT_EQ(viewer.count(183), 1);
  // Dismissed: no 183.
  browserShownMenu dismissed;
  browserAnswerMenu(dismissed, "");
  // Column 5 leads to no row's menu even though row 0 exists, so only the three file commands are
  // offered.
  tree->treeGridVirtualContextMenu(5, 0, 999);
  ASSERT_TRUE(dismissed.seen);
  EXPECT_EQ(dismissed.labels, (std::vector<std::string>{"Open File", "Reload All Files", "Close All Files"}));
  EXPECT_EQ(viewer.count(183), 1);
}

}  // namespace
