/*
 * Checks how columns move between two tables by drag and drop and by cut and paste. A drag stores
 * the selected curves in the shared configuration, and the drop carries just the four bytes that
 * identify the viewer instance; the target takes the curves from the configuration when that
 * identity matches. The source gives up its columns in a later step, on_dragComplete after a drag
 * or action 87 after a cut, so a refused drop costs nothing. Dropped text from elsewhere is passed
 * on to the table's owner.
 */
#include <cstring>
#include <string>

#include "tests/viewer/table/tableTestSupport.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace ox3::test {
namespace {

// Starts the tests with three transient curves in the first table and an empty second one on the
// same configuration.
class tableDragFixture : public tableFixture {
 protected:
  void SetUp() override {
    tableFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Skipping in SetUp keeps the test bodies from running, so they need no check of their own.
    OX_SKIP_WITHOUT_NGSPICE();
    table->tablePageName = "Table 1";
    other = new wxTreeGridData(holder, configuration, otherOwner, 0, 0, 300, 200);
    other->tablePageName = "Table 2";
    tran = simulate(curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
    for (unsigned k = 0; k < 3; ++k) ASSERT_TRUE(add(tran, k));
  }
  void run(wxTreeGridData* target, unsigned number) {
    wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
    target->executeAction(action);
  }
  // The raw bytes in the machine's own order. The length is given explicitly because the number
  // may contain zero bytes, which would end a C string early.
  std::string identity(const wxZeruZarurereConfiguration& viewer) const {
    const uint32_t id = viewer.instanceIdentity();
    return std::string(reinterpret_cast<const char*>(&id), 4);
  }
  // The format name comes from this viewer in either case, so a drop with a foreign configuration
  // differs by its identity bytes alone.
  bool dropInternal(wxTreeGridData* target, const wxZeruZarurereConfiguration& from) {
    const std::string bytes = identity(from);
    return target->on_drop(0, 0, wxCurveListDataObject::getInternalDndFormatStr(&configuration), bytes.data(), 4);
  }
  std::string header(wxTreeGridData* target, unsigned column) const {
    return target->treeGridVirtualGetColHeaderLabel(column);
  }

  tableRecordingOwner otherOwner;
  wxTreeGridData* other = nullptr;
  cCurvePlotDataSection* tran = nullptr;
};

// A move to another table: the target takes the columns, and when the
// drag ends the source lets go of them in one undo step.
TEST_F(tableDragFixture, MovedColumnsLeaveTheSourceWhenTheDragEnds) {
  table->selectCol(1, true);
  table->selectCol(3, false);
  // Read before the move, since the columns are renumbered once the source lets go of them.
  const std::string first = header(table, 1), third = header(table, 3), second = header(table, 2);
  table->copySelectedCurvesToClipboard(true, true);
  ASSERT_EQ(configuration.dragAndDropEntries.size(), 2u);
  // Records which table the drag came from.
  EXPECT_EQ(configuration.sourceWidget, static_cast<void*>(table));

  // Another viewer's identity, or bytes that are not an identity, are refused.
  wxZeruZarurereConfiguration stranger;
  EXPECT_FALSE(dropInternal(other, stranger));
  // Widened to 64 bits so that the data is 8 bytes long on any platform, which is not the length
  // of an identity.
  const uint64_t address = reinterpret_cast<uintptr_t>(&configuration);
  EXPECT_FALSE(other->on_drop(0, 0, configuration.internalDndFormatName.empty()
                                        ? wxCurveListDataObject::getInternalDndFormatStr(&configuration)
                                        : configuration.internalDndFormatName,
                              reinterpret_cast<const char*>(&address), 8));
  // The refused drops must not have added anything before the valid one follows.
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 0u);

  ASSERT_TRUE(dropInternal(other, configuration));
  EXPECT_TRUE(configuration.flagDropAccepted);
  ASSERT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 2u);
  EXPECT_EQ(header(other, 1), first);
  EXPECT_EQ(header(other, 2), third);

  const size_t steps = table->undoBuffer.size();
  // Forgets earlier actions, so the wait below counts a 183 sent after this point.
  owner.actions.clear();
  table->on_dragComplete();
  // The removal may finish from the main loop, so the test pumps events until the owner hears of
  // it.
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(183) == 1; }));
  // Three columns less the two moved; the former column 2 is now column 1.
  ASSERT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 1u);
  EXPECT_EQ(header(table, 1), second);
  EXPECT_EQ(table->undoBuffer.size(), steps + 1) << "one removal step";
  run(table, 331);
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 3u);
}

// A copy lands on the system clipboard; after a cut and a paste elsewhere
// action 87 takes the pasted columns from the source.
TEST_F(tableDragFixture, CutColumnsLeaveTheSourceAfterThePaste) {
  table->selectCol(2, true);
  // The cut leaves the column in the source for now; it goes with action 87, after the paste.
  run(table, 328);
  ASSERT_EQ(configuration.clipBoardEntries.size(), 1u);
  gtkOxClipboard& clipboard = app->getClipboard();
  ASSERT_NE(clipboard.getDataObject(), nullptr);
  // One data object offers the curves in three forms: the viewer's own format for other tables,
  // and text and HTML for other programs.
  EXPECT_TRUE(clipboard.checkCustomFormatIsAvailable(wxCurveListDataObject::getInternalDndFormatStr(&configuration)));
  EXPECT_TRUE(clipboard.checkTextFormatIsAvailable());
  EXPECT_TRUE(clipboard.checkHtmlFormatIsAvailable());

  run(other, 6);
  ASSERT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 1u);
  run(table, 87);
  // Three columns less the one that was pasted.
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 2u);
}

TEST_F(tableDragFixture, ForeignDropsGoToTheOwnerWithThePageName) {
  EXPECT_TRUE(table->on_drop(0, 0, "UTF8_STRING", "v(out)", 6));
  EXPECT_EQ(owner.count(254), 1);
  // Neither missing data nor an image is accepted, and the count below stays at 1 because the
  // owner is not asked.
  EXPECT_FALSE(table->on_drop(0, 0, "text/plain", nullptr, 0));
  EXPECT_FALSE(table->on_drop(0, 0, "image/png", "x", 1));
  EXPECT_EQ(owner.count(254), 1);

  // A drag that carries no curve is taken by nobody else.
  configuration.initDragAndDropCopyOperation();
  configuration.flagDragWithoutCurves = true;
  // The identity matches here, so the refusal comes from the state of the drag and not from a
  // foreign viewer.
  EXPECT_FALSE(dropInternal(other, configuration));
}

}  // namespace
}  // namespace ox3::test
