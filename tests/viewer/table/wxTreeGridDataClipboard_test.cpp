/*
 * Checks copying from one spreadsheet and pasting into a second one. Action 326 on the source puts
 * the selection into configuration.clipBoardEntries and onto the system clipboard as text; action
 * 6 on the target reads the entries from the same configuration, and 331 undoes the paste. The two
 * tables share the holder and the configuration but have separate recording owners, so a test can
 * tell which side reported an action or a message. Copied text and pasted values are compared with
 * the raw file that ngspice wrote, decoded independently of the tables.
 */
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "tests/viewer/table/tableTestSupport.h"

namespace ox3::test {
namespace {

// A transient whose time steps (50 ns up to 1.5 ms) lie closer than five
// digits tell apart beyond 1 ms.
const char* const tableDenseTransientCircuit =
    "rc dense\n"
    "v1 in 0 pulse(0 1 0 1u 1u 1m 2m)\n"
    "r1 in out 1k\n"
    "c1 out 0 100n\n"
    ".tran 50n 1.5m 0 50n\n"
    ".end\n";

// The fields of each line of a copied text.
std::vector<std::vector<std::string>> tableClipboardFields(const std::string& text, const std::string& separator) {
  // Splits on the bare separator and leaves text delimiters in the fields, so quoted labels come
  // back with their quotes. The separator may be longer than one character but must not be empty,
  // as the position would then never advance.
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  std::string line;
  // getline gives no extra line after a final newline, so the number of lines is the number of
  // rows plus the label line.
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (size_t next; (next = line.find(separator, at)) != std::string::npos; at = next + separator.size())
      fields.push_back(line.substr(at, next - at));
    // The rest after the last separator is a field even when empty: "a,b," split at the comma
    // gives a, b and an empty field.
    fields.push_back(line.substr(at));
    lines.push_back(fields);
  }
  return lines;
}

// The significant digits a number's text carries.
size_t tableSignificantDigits(const std::string& number) {
  // Exponent digits say nothing about precision and are cut off first. For "-0.001230e-5" the
  // mantissa is "-0.001230", counting starts at the 1, and the result is 4, trailing zero
  // included.
  const std::string mantissa = number.substr(0, number.find_first_of("eE"));
  const size_t first = mantissa.find_first_of("123456789");
  // A zero has no significant digit and counts as 0, which passes any upper limit.
  if (first == std::string::npos) return 0;
  size_t digits = 0;
  for (size_t k = first; k < mantissa.size(); ++k)
    digits += std::isdigit(static_cast<unsigned char>(mantissa[k])) ? 1 : 0;
  return digits;
}

// Adds a second, empty table as the paste target. It uses the same configuration as the first,
// which is how copied entries reach it.
class tableClipboardFixture : public tableFixture {
 protected:
  void SetUp() override {
    tableFixture::SetUp();
    // A skip or a failed assertion in the base SetUp returns from that function alone. Without
    // this check the code would go on with a table that is still null.
    if (IsSkipped() || HasFatalFailure()) return;
    table->tablePageName = "Table 1";
    other = new wxTreeGridData(holder, configuration, otherOwner, 0, 0, 300, 200);
    other->tablePageName = "Table 2";
  }
  // Hands the action straight to the table, without a menu or a key press, so the tests depend on
  // the action number alone.
  void run(wxTreeGridData* target, unsigned number) {
    wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
    target->executeAction(action);
  }

  // Reads the clipboard from outside the program, as another application would, so the text has to
  // be really offered and not just stored.
  std::string copiedText() { return xclipClipboard("UTF8_STRING", path("table.clip")); }

  tableRecordingOwner otherOwner;
  wxTreeGridData* other = nullptr;
};

TEST_F(tableClipboardFixture, CopyWithoutSelectedCurveSaysSo) {
  // Nothing is selected, so the copy must leave the entries empty and report at severity 2. The
  // recorder joins text and detail with a bar, which explains the trailing " | " of an empty
  // detail.
  run(table, 326);
  EXPECT_TRUE(configuration.clipBoardEntries.empty());
  ASSERT_FALSE(owner.messages.empty());
  EXPECT_EQ(owner.messages.back(), "2 (no curve selected) | ");
}

// Ctrl+C on a range of cells puts their values on the clipboard as text,
// in the form a column copy has: the columns' labels, then the rows.
TEST_F(tableClipboardFixture, CopiedCellsAreTextOnTheClipboard) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  for (unsigned k = 0; k < 2; ++k) ASSERT_TRUE(add(tran, k));
  const rawPlot plot = decoded("tran.raw");
  // Makes sure that rows 2 to 4 exist before they are selected.
  ASSERT_GT(plot.points, 6u);
  // Cells are numbered row by row over the full width, x column included. With 3 columns in all,
  // row 2 column 1 is cell 2 * 3 + 1 = 7.
  const unsigned columns = table->nbOfTotalCols;
  for (unsigned row = 2; row <= 4; ++row)
    for (unsigned column = 1; column <= 2; ++column) table->setDataCellIsSelected(row * columns + column, true);
  run(table, 326);
  EXPECT_TRUE(owner.messages.empty()) << owner.messages.front();

  const auto lines = tableClipboardFields(copiedText(), configuration.exportSeparator);
  ASSERT_EQ(lines.size(), 4u) << "the labels and three rows";
  const std::string quote = configuration.exportTextDelimiter;
  for (unsigned column = 1; column <= 2; ++column) {
    ASSERT_EQ(lines[0].size(), 2u);
    // The x column was not selected, so table column 1 is field 0 of the text.
    EXPECT_EQ(lines[0][column - 1], quote + table->treeGridVirtualGetColHeaderLabel(column) + quote);
    // The curve is looked up by name, so the file's order of variables does not have to match the
    // section's.
    const auto written = std::find(plot.names.begin(), plot.names.end(), tran->mVariables[column - 1].name);
    ASSERT_NE(written, plot.names.end());
    const std::vector<double>& values = plot.values[size_t(written - plot.names.begin())];
    for (unsigned row = 2; row <= 4; ++row) {
      ASSERT_EQ(lines[row - 1].size(), 2u);
      const double value = std::stod(lines[row - 1][column - 1]);
      // The relative part allows for rounded text; the small absolute part keeps values at or near
      // zero from needing an exact match.
      EXPECT_NEAR(value, values[row], 1e-4 * std::fabs(values[row]) + 1e-12) << row << " " << column;
    }
  }
}

// A copy of the x column alone (Ctrl+C on its header) or with a curve
// keeps every time stamp apart, as the export writes them, each reading
// back as the double ngspice wrote; the curve keeps the table's precision.
TEST_F(tableClipboardFixture, CopiesKeepEveryXValueApart) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(tableDenseTransientCircuit, "dense.raw");
  ASSERT_NE(tran, nullptr);
  const unsigned out = tran->findVariableIndex("v(out)");
  ASSERT_TRUE(add(tran, out));
  const rawPlot plot = decoded("dense.raw");
  // A step of at most 50 ns over 1.5 ms makes about 30000 points.
  ASSERT_GT(plot.points, 20000u);
  // Five digits are too few for these times: above 1 ms the next value after 1.0000e-3 is
  // 1.0001e-3, a distance of 100 ns or two time steps.
  ASSERT_EQ(table->gridList.getPrecision(), 5u);
  const std::vector<double>& times = plot.values[0];
  const auto written = std::find(plot.names.begin(), plot.names.end(), "v(out)");
  ASSERT_NE(written, plot.names.end());
  const std::vector<double>& voltages = plot.values[size_t(written - plot.names.begin())];

  // Column 0 is x by itself and gives one field a line; column 1 is the curve, which the copy puts
  // behind its x value, giving two.
  for (const unsigned selected : {0u, 1u}) {
    SCOPED_TRACE(selected);
    table->selectCol(selected, true);
    run(table, 326);
    const auto lines = tableClipboardFields(copiedText(), configuration.exportSeparator);
    ASSERT_EQ(lines.size(), plot.points + 1) << "the labels and every row";
    std::set<std::string> distinct;
    for (size_t row = 0; row < plot.points; ++row) {
      const std::vector<std::string>& fields = lines[row + 1];
      ASSERT_EQ(fields.size(), selected == 0 ? 1u : 2u) << row;
      distinct.insert(fields[0]);
      // Exact on purpose, since a double must survive the trip through text. ASSERT stops at the
      // first bad row instead of reporting thousands.
      ASSERT_EQ(std::stod(fields[0]), times[row]) << row << " " << fields[0];
      if (selected == 1) {
        EXPECT_LE(tableSignificantDigits(fields[1]), 5u) << fields[1];
        ASSERT_NEAR(std::stod(fields[1]), voltages[row], 1e-4 * std::fabs(voltages[row]) + 1e-9) << row;
      }
    }
    // Compared with the distinct times in the file, not with the row count, so a time that ngspice
    // wrote twice would not fail the test.
    EXPECT_EQ(distinct.size(), std::set<double>(times.begin(), times.end()).size());
  }
  // The screen keeps five digits for the voltages and, for the times, what
  // keeps a row apart from the rows beside it.
  const unsigned last = unsigned(plot.points - 2);
  EXPECT_LE(tableSignificantDigits(table->treeGridVirtualGetValue(1, last)), 5u);
  // Neighbouring rows can be expected to read differently only if their times differ in the file.
  ASSERT_NE(times[last], times[last - 1]);
  EXPECT_NE(table->treeGridVirtualGetValue(0, last), table->treeGridVirtualGetValue(0, last - 1));
}

TEST_F(tableClipboardFixture, CopiedColumnsPasteIntoAnotherTableAsOneUndoEntry) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  for (unsigned k = 0; k < 3; ++k) ASSERT_TRUE(add(tran, k));
  table->selectCol(1, true);
  // The false keeps column 1 selected, so the copy gets columns 1 and 3 and two entries result.
  table->selectCol(3, false);
  run(table, 326);
  ASSERT_EQ(configuration.clipBoardEntries.size(), 2u);
  EXPECT_EQ(owner.count(193), 1);

  run(other, 6);
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 2u);
  EXPECT_EQ(other->treeGridVirtualGetColHeaderLabel(1), table->treeGridVirtualGetColHeaderLabel(1));
  // The skipped column leaves no gap: source column 3 becomes target column 2.
  EXPECT_EQ(other->treeGridVirtualGetColHeaderLabel(2), table->treeGridVirtualGetColHeaderLabel(3));
  EXPECT_EQ(otherOwner.count(181), 1);
  EXPECT_EQ(other->undoBuffer.size(), 1u);
  // The paste marks the entries it took, which is what separates a real paste from merely reading
  // the clipboard.
  for (const auto& entry : configuration.clipBoardEntries) EXPECT_TRUE(entry.flagAccepted);

  // Pasting the same curves again adds nothing; undo takes both away.
  run(other, 6);
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 2u);
  // One undo empties the table although two pastes ran, so the second one must not have left an
  // undo step of its own.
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
  // The same steps as add(), which works on the first table only.
  ASSERT_TRUE(other->addCurveToPlotData(matrix, wxTreeGridData::conversion_type(0)));
  other->gridList.handleAddedSectionData();
  other->refreshGridOptionsAndGrid();
  // The target now has two sweep columns, which a transient curve with its single time axis does
  // not fit.
  ASSERT_EQ(other->sweepCount(), 2u);

  ASSERT_TRUE(add(tran, 1));
  table->selectCol(1, true);
  run(table, 328);
  EXPECT_EQ(owner.count(194), 1);
  run(other, 6);
  EXPECT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 1u);
  ASSERT_FALSE(otherOwner.messages.empty());
  // rfind with position 0 tests for a prefix. The reason after the bracket is left open.
  EXPECT_EQ(otherOwner.messages.back().rfind("2 Copy-and-paste operation to \"Table 2\" failed (", 0), 0u)
      << otherOwner.messages.back();
  // Drops the leading severity and the detail: from "2 abc | d" it takes 5 - 2 = 3 characters,
  // "abc".
  const std::string refusal = otherOwner.messages.back().substr(2, otherOwner.messages.back().find(" | ") - 2);
  // The refusal is logged through the application root and must not appear in the configuration's
  // logger as well.
  EXPECT_TRUE(rootSink.has(5, refusal)) << rootSink.all();
  EXPECT_FALSE(sink.has(5, refusal));
}

TEST_F(tableClipboardFixture, ComplexCurvesPastedIntoASplittingTableMakeTwoColumns) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  // The entry is put in place directly, so the test covers the paste without a copy before it.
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
  // The new variable takes over the complex type of its source although its values will be real. A
  // table that went by the type alone would split it in two.
  const unsigned m = ac->addVariable(ac->mVariables[1].type, "m");
  ac->mVariables[m].defineDerivation(derivedCurveFunction::conversion_magnitude, 1, 0);
  configuration.clipBoardEntries.clear();
  configuration.clipBoardEntries.emplace_back(wxCurveDescription(ac, 1));
  configuration.clipBoardEntries.emplace_back(wxCurveDescription(ac, m));
  ASSERT_TRUE(other->gridList.getFlagSplitComplexCurves());
  run(other, 6);
  // Two columns for the complex curve and one for the magnitude.
  ASSERT_EQ(other->gridList.getNumberOfOrdinaryVariables(), 3u) << "real part, imaginary part, magnitude";
  EXPECT_EQ(other->treeGridVirtualGetColType(3), treeGridVirtual::type_real);
  const rawPlot plot = decoded("ac.raw");
  ASSERT_GT(plot.points, 2u);
  const auto source = std::find(plot.names.begin(), plot.names.end(), ac->mVariables[1].name);
  ASSERT_NE(source, plot.names.end());
  // The file's values alternate between real and imaginary part, so the slices pick every second
  // number; the pair 3, 4 gives 5. repr prints enough digits to read back the same double.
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
  // The entry stays unaccepted, because turning it into text is not a paste and must not count as
  // one.
  EXPECT_FALSE(configuration.clipBoardEntries.front().flagAccepted);
  // The text is built in memory, in exportString, rather than read from a file.
  ASSERT_TRUE(other->exportColumns(false, true, export_separated_text, false));
  EXPECT_NE(other->exportString.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace ox3::test
