#include "tests/viewer/table/tableTestSupport.h"

namespace ox3::test {
namespace {

class tableClipboardFixture : public tableFixture {
 protected:
  void SetUp() override {
    tableFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    table->tablePageName = "Table 1";
    other = new wxTreeGridData(holder, configuration, otherOwner, 0, 0, 300, 200);
    other->tablePageName = "Table 2";
  }
  void run(wxTreeGridData* target, unsigned number) {
    wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
    target->executeAction(action);
  }

  tableRecordingOwner otherOwner;
  wxTreeGridData* other = nullptr;
};

TEST_F(tableClipboardFixture, CopyWithoutSelectedCurveSaysSo) {
  run(table, 326);
  EXPECT_TRUE(configuration.clipBoardEntries.empty());
  ASSERT_FALSE(owner.messages.empty());
  EXPECT_EQ(owner.messages.back(), "2 (no curve selected) | ");
}

TEST_F(tableClipboardFixture, CopiedColumnsPasteIntoAnotherTableAsOneUndoEntry) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  for (unsigned k = 0; k < 3; ++k) ASSERT_TRUE(add(tran, k));
  table->selectCol(1, true);
  table->selectCol(3, false);
  run(table, 326);
  ASSERT_EQ(configuration.clipBoardEntries.size(), 2u);
  EXPECT_EQ(owner.count(193), 1);

  run(other, 6);
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 2u);
  EXPECT_EQ(other->treeGridVirtualGetColHeaderLabel(1), table->treeGridVirtualGetColHeaderLabel(1));
  EXPECT_EQ(other->treeGridVirtualGetColHeaderLabel(2), table->treeGridVirtualGetColHeaderLabel(3));
  EXPECT_EQ(otherOwner.count(181), 1);
  EXPECT_EQ(other->undoBuffer.size(), 1u);
  for (const auto& entry : configuration.clipBoardEntries) EXPECT_TRUE(entry.flagAccepted);

  // Pasting the same curves again adds nothing; undo takes both away.
  run(other, 6);
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 2u);
  run(other, 331);
  EXPECT_TRUE(other->gridList.checkIsEmpty());
}

TEST_F(tableClipboardFixture, RefusedPasteNamesTheTargetAndTheReason) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* nested = simulate(curvesNestedDcCircuit, "nested.raw");
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(nested, nullptr);
  ASSERT_NE(tran, nullptr);
  wxCurveDescription matrix(nested, 0);
  ASSERT_TRUE(other->addCurveToPlotData(matrix, wxTreeGridData::conversion_type(0)));
  other->gridList.handleAddedSectionData();
  other->refreshGridOptionsAndGrid();
  ASSERT_EQ(other->sweepCount(), 2u);

  ASSERT_TRUE(add(tran, 1));
  table->selectCol(1, true);
  run(table, 328);
  EXPECT_EQ(owner.count(194), 1);
  run(other, 6);
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 1u);
  ASSERT_FALSE(otherOwner.messages.empty());
  EXPECT_EQ(otherOwner.messages.back().rfind("2 Copy-and-paste operation to \"Table 2\" failed (", 0), 0u)
      << otherOwner.messages.back();
  const std::string refusal = otherOwner.messages.back().substr(2, otherOwner.messages.back().find(" | ") - 2);
  EXPECT_TRUE(rootSink.has(5, refusal)) << rootSink.all();
  EXPECT_FALSE(sink.has(5, refusal));
}

TEST_F(tableClipboardFixture, ComplexCurvesPastedIntoASplittingTableMakeTwoColumns) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  configuration.clipBoardEntries.clear();
  configuration.clipBoardEntries.emplace_back(wxCurveDescription(ac, 1));
  ASSERT_TRUE(other->gridList.getFlagSplitComplexCurves());
  run(other, 6);
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 2u) << "real and imaginary part";
  EXPECT_EQ(other->treeGridVirtualGetColType(1), treeGridVirtual::type_real);
}

// A curve of a complex type derived as the magnitude of another holds
// reals: beside the complex curve's real and imaginary pair it is one
// column, the magnitudes numpy finds in the file's values.
TEST_F(tableClipboardFixture, ADerivedMagnitudePastedIntoASplittingTableIsOneColumn) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  ASSERT_TRUE(ac->mVariables[1].flagComplex());
  const unsigned m = ac->addVariable(ac->mVariables[1].type, "m");
  ac->mVariables[m].defineDerivation(derivedCurveFunction::conversion_magnitude, 1, 0);
  configuration.clipBoardEntries.clear();
  configuration.clipBoardEntries.emplace_back(wxCurveDescription(ac, 1));
  configuration.clipBoardEntries.emplace_back(wxCurveDescription(ac, m));
  ASSERT_TRUE(other->gridList.getFlagSplitComplexCurves());
  run(other, 6);
  ASSERT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 3u) << "real part, imaginary part, magnitude";
  EXPECT_EQ(other->treeGridVirtualGetColType(3), treeGridVirtual::type_real);
  const rawPlot plot = decoded("ac.raw");
  ASSERT_GT(plot.points, 2u);
  const auto source = std::find(plot.names.begin(), plot.names.end(), ac->mVariables[1].name);
  ASSERT_NE(source, plot.names.end());
  const std::vector<double> expected = pythonNumbers(
      "import numpy as np\nw = np.array(" + pythonList(plot.values[size_t(source - plot.names.begin())]) + ")\n"
      "for k in np.abs(w[0::2] + 1j * w[1::2]): print(repr(float(k)))\n");
  ASSERT_EQ(expected.size(), plot.points);
  for (const unsigned row : {0u, unsigned(plot.points / 2), unsigned(plot.points - 1)}) {
    EXPECT_NEAR(std::stod(other->treeGridVirtualGetValue(3, row)), expected[row], 1e-4 * expected[row]) << row;
  }
}

TEST_F(tableClipboardFixture, HiddenTableTurnsClipboardCurvesIntoText) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* nested = simulate(curvesNestedDcCircuit, "nested.raw");
  ASSERT_NE(nested, nullptr);
  configuration.clipBoardEntries.clear();
  configuration.clipBoardEntries.emplace_back(wxCurveDescription(nested, 0));
  ASSERT_TRUE(other->initFromClipboard(false)) << sink.all() << other->gridList.errorMessage();
  EXPECT_EQ(other->sweepCount(), 1u) << "one sweep column in the hidden table";
  EXPECT_EQ(other->undoBuffer.size(), 0u);
  EXPECT_FALSE(configuration.clipBoardEntries.front().flagAccepted);
  ASSERT_TRUE(other->exportColumns(false, true, export_separated_text, false));
  EXPECT_NE(other->exportString.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace ox3::test
