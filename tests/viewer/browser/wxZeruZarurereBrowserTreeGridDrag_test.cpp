#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tests/viewer/browser/browserTestSupport.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace ox3::test {
namespace {

class browserDragTest : public browserFixture {};

// A drag carries the selection as the clipboard's curve list; when the
// drag ends after a drop inside the viewer took it, the viewer is asked to
// load and plot the curves (226), otherwise only to resume (183).
TEST_F(browserDragTest, DragEndAsksTheViewerToPlotOnlyAfterADropInside) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  tree->appendNewSections();
  tree->expandRecursive(0, true);
  const std::string first = tran->mVariables[0].name;
  const std::string second = tran->mVariables[1].name;
  tree->selectRow(rowOf(first), true);
  tree->selectRow(rowOf(second), false);
  configuration.initDragAndDropCopyOperation();
  configuration.addDragAndDropEntry(wxCurveDescription(tran, 2));

  ASSERT_TRUE(tree->treeGridVirtualCellIsDragged(0, rowOf(first), false));
  EXPECT_EQ(viewer.actions, (std::vector<unsigned>{182, 183}));
  EXPECT_TRUE(configuration.flagCurveListMode);
  EXPECT_TRUE(configuration.dragAndDropEntries.empty()) << "the last drag's entries are gone";
  EXPECT_EQ(configuration.listOfCurveDescriptions.curveIndices[tran], (std::list<unsigned>{0, 1}));

  // What a target outside the viewer reads: both curves as XML.
  wxCurveListDataObject offered(*guiRoot, &configuration, true);
  unsigned length = 0;
  const void* xml = offered.oxDataObjectVirtualGetDataAll("marnel/didIvovXml", 0, oxSystemSettings::dnd_all, length);
  ASSERT_NE(xml, nullptr);
  const std::string text(static_cast<const char*>(xml), length);
  EXPECT_NE(text.find("name=\"" + first + "\""), std::string::npos) << text;
  EXPECT_NE(text.find("name=\"" + second + "\""), std::string::npos) << text;

  struct {
    bool dropAccepted;
    bool someAccepted;
    std::string externalText;
    bool refused;
    std::vector<unsigned> actions;
  } ends[] = {
      {false, false, "", true, {183, 183}},
      {false, false, "<xml/>", false, {183, 183}},
      {true, false, "", false, {226, 183}},
      {false, true, "", true, {226, 183}},
  };
  for (const auto& end : ends) {
    configuration.flagDropAccepted = end.dropAccepted;
    configuration.flagDropSomeAccepted = end.someAccepted;
    configuration.exportString = end.externalText;
    configuration.flagPlotWithAction9 = configuration.flagPlotWithAction7 = true;
    bool refused = !end.refused;
    tree->on_checkDragSuccess(true, refused);
    EXPECT_EQ(refused, end.refused) << end.dropAccepted << end.someAccepted << end.externalText;
    viewer.actions.clear();
    tree->on_dragComplete();
    EXPECT_EQ(viewer.actions, end.actions) << end.dropAccepted << end.someAccepted;
    if (end.actions.front() == 226) {
      EXPECT_FALSE(configuration.flagPlotWithAction9 || configuration.flagPlotWithAction7);
    }
  }
}

// The clipboard says which button started a drag; plotting a row starts
// from a fresh drag state and asks for the active plot window.
TEST_F(browserDragTest, RightButtonMarkAndPlotTargetsOnTheClipboard) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  tree->appendNewSections();
  tree->expandRecursive(0, true);
  const unsigned row = rowOf(tran->mVariables[1].name);
  tree->selectRow(row, true);

  for (bool right : {true, false, true}) {
    SCOPED_TRACE(right);
    ASSERT_TRUE(right ? tree->treeGridVirtualCellIsDraggedRightButton(0, row, false)
                      : tree->treeGridVirtualCellIsDragged(0, row, false));
    EXPECT_EQ(configuration.flagRightButtonDrag, right);
  }
  configuration.initDragAndDropCopyOperation();
  EXPECT_FALSE(configuration.flagRightButtonDrag);

  // What an earlier drag left behind.
  configuration.flagDropAccepted = true;
  configuration.flagPlotWithAction7 = true;
  configuration.flagPlotWithAction9 = false;
  configuration.targetPlotName = "earlier";
  configuration.addDragAndDropEntry(wxCurveDescription(tran, 2));
  viewer.actions.clear();
  tree->plotAllImpl(row);
  EXPECT_EQ(viewer.actions, std::vector<unsigned>{226});
  EXPECT_TRUE(configuration.flagPlotWithAction9);
  EXPECT_FALSE(configuration.flagPlotWithAction7);
  EXPECT_FALSE(configuration.flagDropAccepted);
  EXPECT_TRUE(configuration.flagNoSourceWidget);
  EXPECT_TRUE(configuration.targetPlotName.empty());
  EXPECT_TRUE(configuration.dragAndDropEntries.empty());
  EXPECT_EQ(configuration.listOfCurveDescriptions.curveIndices[tran], (std::list<unsigned>{1}));
}

// "Plot Curve" on a row of a selection plots every selected curve, as a
// drag of the selection does, and the selection stays; on a row outside
// it the row alone is plotted and selected.
TEST_F(browserDragTest, PlotCurveOnASelectedRowPlotsTheWholeSelection) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  ASSERT_GE(tran->mVariables.size(), 3u);
  tree->appendNewSections();
  tree->expandRecursive(0, true);
  const unsigned rows[] = {rowOf(tran->mVariables[0].name), rowOf(tran->mVariables[1].name),
                           rowOf(tran->mVariables[2].name)};
  const struct {
    unsigned pointed;
    std::list<unsigned> plotted;
    std::vector<bool> selectedAfter;
  } cases[] = {
      {1, {0, 1}, {true, true, false}},
      {0, {0, 1}, {true, true, false}},
      {2, {2}, {false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointed);
    tree->selectRow(rows[0], true);
    tree->selectRow(rows[1], false);
    ox3::cOxMenuEntry menu;
    tree->buildContextMenu(0, rows[c.pointed], 999, menu);
    viewer.actions.clear();
    tree->onMenuImpl(zeruZarurereBrowserTreeGrid::menu_plot_curve);
    EXPECT_EQ(viewer.actions, std::vector<unsigned>{226});
    EXPECT_EQ(configuration.listOfCurveDescriptions.curveIndices[tran], c.plotted);
    for (unsigned k = 0; k < 3; ++k) EXPECT_EQ(tree->getDataRowIsSelected(rows[k]), c.selectedAfter[k]) << k;
  }
}

}  // namespace
}  // namespace ox3::test
