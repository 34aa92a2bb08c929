/*
 * Checks the window around a table: it answers page-level actions itself, such as naming, renaming
 * and counting, and hands others to its tableData. An action reaches the window by page name, and
 * its handled flag and arguments carry the answer back, so the tests send one object several times
 * to play several pages.
 */
#include "viewer/table/wxTreeGridTableWidgetImpl.h"

#include "tests/viewer/table/tableTestSupport.h"

namespace ox3::test {
namespace {

class tableWindowFixture : public tableFixture {
 protected:
  // A skip or fatal failure in the base SetUp merely returns from that function, so it has to be
  // checked here before the window is built. The name given before create does not last; the one
  // set after it counts.
  void SetUp() override {
    tableFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    window = new wxTreeGridTableWidgetImpl(holder, 0, 0, 600, 400);
    EXPECT_TRUE(window->checkIsEmpty()) << "before create";
    window->setMultiPlotWindowName("ignored");
    window->owner = &owner;
    window->create(configuration, 0, 0, 600, 400);
    window->setMultiPlotWindowName("Table 1");
    window->showWidget();
  }
  // Returned by value, so the caller can read the handled flag and the return values after the
  // window has answered.
  wxZeruZarurereAction run(const std::string& page, unsigned number) {
    wxZeruZarurereAction action(page, wxZeruZarurereAction::act_type(number));
    window->executeAction(action);
    return action;
  }

  wxTreeGridTableWidgetImpl* window = nullptr;
};

TEST_F(tableWindowFixture, AnswersPageLevelActionsByName) {
  ASSERT_NE(window->tableData, nullptr);
  EXPECT_EQ(window->curveDrawWidgetVirtualGetName(), "Table 1");
  EXPECT_TRUE(run("Table 1", 13).handled);
  EXPECT_FALSE(run("Table 2", 13).handled);
  EXPECT_FALSE(run("*", 14).handled) << "the name must match";

  // Another page's name is filtered out unless all pages are addressed.
  wxZeruZarurereAction other("Table 2", wxZeruZarurereAction::act_type(135));
  window->executeAction(other);
  EXPECT_FALSE(other.handled);
  other.flagAllPlots = true;
  window->executeAction(other);
  EXPECT_TRUE(other.handled);
  EXPECT_EQ(other.getStringArgument(0), "Table 1");

  // An empty page name also reaches the window, although its name is "Table 1". String argument 1
  // holds the new name.
  wxZeruZarurereAction rename("", wxZeruZarurereAction::act_type(15));
  window->executeAction(rename);
  EXPECT_FALSE(rename.handled) << "an empty new name changes nothing";
  rename.setStringArgument("Renamed", 1);
  window->executeAction(rename);
  EXPECT_TRUE(rename.handled);
  EXPECT_EQ(window->curveDrawWidgetVirtualGetName(), "Renamed");
}

TEST_F(tableWindowFixture, CountsAndNamesItsOneWindow) {
  wxZeruZarurereAction count("", wxZeruZarurereAction::act_type(133));
  // A page adds one to the number: -1 becomes 0, then 1. From -1 the addition has to carry through
  // all 64 bits.
  count.setIntArgument(-1, 0);
  window->executeAction(count);
  EXPECT_EQ(count.getIntArgument(0), 0) << "64-bit carry";
  window->executeAction(count);
  EXPECT_EQ(count.getIntArgument(0), 1);

  wxZeruZarurereAction nth("", wxZeruZarurereAction::act_type(134));
  // A page that finds 1 lowers it to 0 and leaves the action unhandled; the page that finds 0
  // answers with its name.
  nth.setIntArgument(1, 0);
  window->executeAction(nth);
  EXPECT_EQ(nth.getIntArgument(0), 0);
  EXPECT_FALSE(nth.handled) << "the next page answers";
  window->executeAction(nth);
  EXPECT_TRUE(nth.handled);
  EXPECT_EQ(nth.getStringArgument(0), "Table 1");
}

TEST_F(tableWindowFixture, PassesOtherActionsToTheTable) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription curve(tran, 1);
  ASSERT_TRUE(window->tableData->addCurveToPlotData(curve, wxTreeGridData::conversion_type(0)));
  window->tableData->gridList.handleAddedSectionData();
  window->tableData->refreshGridOptionsAndGrid();
  EXPECT_FALSE(window->checkIsEmpty());

  wxZeruZarurereAction count = run("Table 1", 167);
  long long n = 0;
  EXPECT_TRUE(count.handled);
  EXPECT_TRUE(count.getIntReturnValue(n, 0));
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(run("Table 2", 167).handled);

  // Export by name (action 60), the file name as string argument 0.
  wxZeruZarurereAction exportAction("Table 1", wxZeruZarurereAction::act_type(60), file("by-name.csv"));
  window->executeAction(exportAction);
  EXPECT_TRUE(exportAction.handled);
  EXPECT_NE(readBytes(file("by-name.csv")).find('\n'), std::string::npos);

  window->highlightCurveInAllWindows(curve, true);
  EXPECT_TRUE(window->tableData->getTotalColIsSelected(1));
  EXPECT_TRUE(owner.highlighted.empty()) << "the table's own selection raises no call-back";
}

TEST_F(tableWindowFixture, MouseEnterActivatesOnlyWhenConfigured) {
  owner.actions.clear();
  window->on_enter(5, 5);
  EXPECT_EQ(owner.count(192), 0);
  // No action announces this change, so on_enter has to look at the current configuration.
  configuration.activateOnMouseEnter = true;
  window->on_enter(5, 5);
  EXPECT_EQ(owner.count(192), 1);
}

}  // namespace
}  // namespace ox3::test
