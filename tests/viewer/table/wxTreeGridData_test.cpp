/*
 * Drives a spreadsheet table of simulated curves and checks what comes out of it: curves enter
 * from ngspice runs, then exports, column changes, undo, sorting and menu state are triggered by
 * direct calls or by numbered action objects. The fixture's shared objects carry the results:
 * configuration holds the settings, owner records messages and actions, and sink and rootSink
 * record log texts. Sweep columns stand before curve columns, so with one sweep variable the first
 * added curve is column 1. A setting that the table takes up while it runs is assigned first and
 * then announced with action 64.
 */
#include "viewer/table/wxTreeGridData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/viewer/table/tableTestSupport.h"

namespace ox3::test {
namespace {

// Python reads the exported CSV with its csv module and ngspice's ASCII
// raw of the same run, and prints: the number of data rows, the number of
// raw points, the number of columns and the largest relative difference
// over every cell of the exported columns (raw variables `columns`).
std::vector<double> compareCsvWithAsciiRaw(const std::string& csvPath, const std::string& rawPath,
                                           const std::string& columns, const std::string& delimiter = ",",
                                           bool commaDecimal = false) {
  // After "Values:" a point is its index followed by its n values, so points start n + 1 tokens
  // apart: with n = 3, point 1 starts at token 4 and its values are tokens 5 to 7. The divisor is
  // at least 1e-12, so a raw value of 0 against a cell of 1e-18 gives 1e-6 and no division by
  // zero. Missing rows go unnoticed by the loop, hence the two counts for the caller to compare.
  // The paths go into Python literals unescaped and must hold no quote or backslash.
  const std::string program =
      "import csv\n"
      "rows = list(csv.reader(open('" + csvPath + "', newline=''), delimiter='" + delimiter + "'))\n"
      "header, body = rows[0], rows[1:]\n"
      "text = open('" + rawPath + "').read()\n"
      "head, values = text.split('Values:')\n"
      "n = int([l for l in head.splitlines() if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "tokens = values.split()\n"
      "points = [[float(t) for t in tokens[i + 1:i + 1 + n]] for i in range(0, len(tokens), n + 1)]\n"
      "cols = " + columns + "\n"
      "worst = 0.0\n"
      "for r, row in enumerate(body):\n"
      "    for j, c in enumerate(cols):\n"
      "        cell = row[j].replace(',', '.') if " + std::string(commaDecimal ? "True" : "False") + " else row[j]\n"
      "        want = points[r][c]\n"
      "        worst = max(worst, abs(float(cell) - want) / max(abs(want), 1e-12))\n"
      "print(len(body), len(points), len(header), worst)\n";
  return pythonNumbers(program);
}

TEST_F(tableFixture, CsvExportOfTransientCurvesMatchesNgspiceAsciiRaw) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  // The circuit runs a second time for the reference: the comparison needs the values as text,
  // which the last argument asks for.
  ASSERT_TRUE(runNgspice(dir, curvesTransientCircuit, "tran.txt", true));
  ASSERT_TRUE(add(section, 0));
  ASSERT_TRUE(add(section, 1));
  EXPECT_EQ(table->sweepCount(), 1u);
  // One time column plus the two added curves.
  EXPECT_EQ(table->treeGridVirtualGetNumberOfColumns(), 3u);
  EXPECT_EQ(table->treeGridVirtualGetColType(1), treeGridVirtual::type_real);

  configuration.exportFileName = file("tran.csv");
  // Goes with the 1e-5 limit below: rounding to six significant digits moves a value by at most
  // 5e-6 of itself, as from 1.000005 to 1.00001.
  configuration.exportPrecision = 6;
  table->tablePageName = "Table 1";
  wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(293));
  table->zeruZarurereVirtualCallBackAction(action);
  EXPECT_TRUE(configuration.getFlagConfigChanged());
  // Calling back() on an empty vector is undefined, so the test has to stop here if no message
  // came.
  ASSERT_FALSE(owner.messages.empty());
  // The owner gets the text with its "%%" still in place and the argument after the bar, while
  // rootSink holds the filled-in sentence. In these tests the leading digit is 1 for a finished
  // export and 2 for a failed one.
  EXPECT_EQ(owner.messages.back(), "1 Exported data to file \"%%\" as CSV. | " + file("tran.csv"));
  EXPECT_TRUE(rootSink.has(1, "Exported data to file \"" + file("tran.csv") + "\" as CSV.")) << rootSink.all();
  EXPECT_FALSE(sink.has(1, "Exported data to file \"" + file("tran.csv") + "\"."));
  // The export runs with its own precision on the same grid list, so the spreadsheet's precision
  // has to be back in place afterwards or the displayed cells would change.
  EXPECT_EQ(table->gridList.getPrecision(), configuration.spreadsheetPrecision) << "precision given back";

  const auto result = compareCsvWithAsciiRaw(file("tran.csv"), file("tran.txt"), "[0, 1, 2]");
  ASSERT_EQ(result.size(), 4u);
  EXPECT_EQ(result[0], result[1]) << "one row per time point";
  // The largest difference starts at 0.0, so a CSV without data rows would pass the tolerance
  // check; this bound rules that out.
  EXPECT_GT(result[0], 50);
  EXPECT_EQ(result[2], 3);
  EXPECT_LT(result[3], 1e-5);
}

TEST_F(tableFixture, CommaDecimalTextExportSwitchesTheSeparator) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(runNgspice(dir, curvesTransientCircuit, "tran.txt", true));
  ASSERT_TRUE(add(section, 1));
  // This overload leaves its text in exportString instead of a file. The last argument asks for
  // decimal commas, and a cell such as 0,5 would fall into two cells if ',' stayed the separator.
  ASSERT_TRUE(table->exportColumns(false, true, export_separated_text, true));
  EXPECT_TRUE(table->checkExportedToCsv());
  writeBytes(file("comma.csv"), table->exportString);
  EXPECT_NE(table->exportString.find(';'), std::string::npos);
  // Curve 1 is the one curve in the table, so CSV column 1 has to be compared with raw variable 2:
  // the list maps CSV positions to raw variables, with time as variable 0 in both.
  const auto result = compareCsvWithAsciiRaw(file("comma.csv"), file("tran.txt"), "[0, 2]", ";", true);
  ASSERT_EQ(result.size(), 4u);
  EXPECT_EQ(result[0], result[1]);
  EXPECT_LT(result[3], 1e-4);
}

TEST_F(tableFixture, TextExportOfSelectedCurvesNeedsASelectedCurve) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  std::ostringstream out;
  EXPECT_FALSE(table->exportColumns(out, false, false, export_separated_text, false, -1e300, 1e300))
      << "an empty table writes nothing";
  ASSERT_TRUE(add(section, 0));
  ASSERT_TRUE(add(section, 1));
  // Column 0 is the time column. A selected sweep column does not count as a selected curve, so
  // the export is refused even though something is selected.
  table->selectCol(0, true);
  EXPECT_FALSE(table->exportColumns(out, true, false, export_separated_text, false, -1e300, 1e300));
  EXPECT_TRUE(rootSink.has(6, "No curves selected in table.")) << rootSink.all();
  EXPECT_FALSE(sink.has(6, "No curves selected in table."));
  // The next export writes to the same stream, so a byte left by either refused call would end up
  // in the header line examined below.
  EXPECT_TRUE(out.str().empty());

  // One selected curve: the time column comes with it, its selection is
  // given back.
  table->selectCol(2, true);
  ASSERT_TRUE(table->exportColumns(out, true, false, export_separated_text, false, -1e300, 1e300));
  const std::string first = out.str().substr(0, out.str().find('\n'));
  // One comma means two columns, time and the selected curve. If the unselected curve had come
  // along, there would be two.
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 1) << first;
  EXPECT_FALSE(table->getTotalColIsSelected(0));
}

TEST_F(tableFixture, SpiceXmlTextIsWellFormedXml) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(add(section, 1));
  ASSERT_TRUE(table->exportColumns(false, true, export_spice_xml, false)) << sink.all();
  EXPECT_FALSE(table->checkExportedToCsv());
  writeBytes(file("spice.xml"), table->exportString);
  // xmllint exits with 0 for a well-formed document, and --noout keeps it from printing the tree.
  // The single quotes hold the path together in the shell.
  EXPECT_EQ(std::system(("xmllint --noout '" + file("spice.xml") + "'").c_str()), 0) << table->exportString;
  EXPECT_NE(table->exportString.find("pwl"), std::string::npos) << table->exportString;
}

// Needs no simulation, because the table starts without curves. The reason stands in the message
// in brackets, so an empty table can be told from a file that cannot be opened.
TEST_F(tableFixture, EmptyTableFileExportReportsFailure) {
  configuration.exportFileName = file("empty.csv");
  EXPECT_FALSE(table->exportFromDialog());
  ASSERT_FALSE(owner.messages.empty());
  EXPECT_EQ(owner.messages.back(), "2 Failed to export to file \"%%\" (nothing to export). | " + file("empty.csv"));
}

// A PWF export writes through the PWF writer or reports failure; it never
// truncates the file and calls that a success.
TEST_F(tableFixture, PwfExportWritesThePwfFileOrLeavesItUntouched) {
  OX_SKIP_WITHOUT_NGSPICE();
  configuration.exportSelection = 100000;
  configuration.exportFileName = file("kept.pwf");
  // The old content is the probe: opening the file for writing before finding the table empty
  // would truncate it, even though the export then reports failure.
  writeBytes(file("kept.pwf"), "keep me");
  EXPECT_FALSE(table->exportFromDialog());
  EXPECT_EQ(readBytes(file("kept.pwf")), "keep me");
  ASSERT_FALSE(owner.messages.empty());
  EXPECT_EQ(owner.messages.back(), "2 Failed to export the pwf file \"%%\" (nothing to export). | " + file("kept.pwf"));

  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(add(section, 1));
  table->tablePageName = "Table 1";
  configuration.exportFileName = file("table.pwf");
  EXPECT_TRUE(table->exportFromDialog()) << sink.all();
  // The messages of the refused export are still in the list; the last entry has to be the new
  // one, with the new path.
  EXPECT_EQ(owner.messages.back(), "1 Exported data to file \"%%\" as PWF. | " + file("table.pwf"));
  const std::string bytes = readBytes(file("table.pwf"));
  EXPECT_GT(bytes.size(), 100u);
  EXPECT_NE(bytes.find("Table 1"), std::string::npos) << "the page name is the section";
}

// A format that seeks back to fill in its sizes (TDMS) or opens its file
// again by name to seek in it (PWF) refuses the user's FIFO before its
// first byte, with its words and the system's reason: the reader gets no
// file whose sizes are never filled in.
TEST_F(tableFixture, ASeekingFormatRefusesAFifoBeforeItsFirstByte) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(add(section, 1));
  table->tablePageName = "Table 1";
  struct cCase {
    unsigned selection;
    const char* name;
    const char* failure;
  };
  // The selection number picks the format and the last field is the start of that format's failure
  // message. Each case has its own file name because mkfifo fails on a name that exists.
  for (const cCase& c : {cCase{3, "out.tdms", "Failed to export the tdms file"},
                         cCase{100000, "out.pwf", "Failed to export the pwf file"}}) {
    SCOPED_TRACE(c.name);
    const std::string fifo = file(c.name);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // There before the export, so that its open does not wait.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    configuration.exportSelection = c.selection;
    configuration.exportFileName = fifo;
    EXPECT_FALSE(table->exportFromDialog());
    ASSERT_FALSE(owner.messages.empty());
    // "Illegal seek" is the system's text for ESPIPE, the error a seek on a pipe or FIFO gives.
    EXPECT_EQ(owner.messages.back(), "2 " + std::string(c.failure) + " \"%%\" (Illegal seek). | " + fifo);
    char byte = 0;
    // With no writer left, read returns 0; with a writer that sent nothing, the non-blocking read
    // returns -1. Both mean that nothing arrived, and a result of 1 would be a leaked byte.
    EXPECT_LE(::read(reader, &byte, 1), 0) << "the reader got bytes of the refused file";
    ::close(reader);
  }
}

// The table is empty here, yet the message is about opening the file: on this path the open comes
// before the check for data, unlike the PWF export. The early return must still leave
// exportOnlySelected as the user set it.
TEST_F(tableFixture, FailedMatlabExportGivesTheSettingsBack) {
  configuration.exportSelection = 7;
  configuration.exportOnlySelected = true;
  configuration.exportFileName = file("no/such/folder/out.mat");
  EXPECT_FALSE(table->exportFromDialog());
  EXPECT_TRUE(configuration.exportOnlySelected);
  EXPECT_EQ(owner.messages.back(),
            "2 Failed to open file \"%%\" (No such file or directory). | " + file("no/such/folder/out.mat"));
}

TEST_F(tableFixture, BadVcdTimeScaleWritesNothing) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  // With a curve in the table the refusal can come from the time scale and not from missing data.
  // The message then names the scale text instead of the file.
  ASSERT_TRUE(add(section, 1));
  configuration.exportSelection = 4;
  configuration.exportTimeScale = "3 parsecs";
  configuration.exportFileName = file("out.vcd");
  EXPECT_FALSE(table->exportFromDialog());
  EXPECT_EQ(owner.messages.back(), "2 Bad vcd time scale \"%%\". | 3 parsecs");
  EXPECT_EQ(readBytes(file("out.vcd")), "");
}

TEST_F(tableFixture, SweepColumnsFollowTheFirstCurveAndTheSettings) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* nested = simulate(curvesNestedDcCircuit, "nested.raw");
  ASSERT_NE(nested, nullptr);
  ASSERT_EQ(nested->mSweepVariables.size(), 2u);

  // The sweep columns are settled when the first curve joins, so the setting has to reach the
  // table before add().
  configuration.spreadsheetAcceptSeveralSweepVariables = false;
  wxZeruZarurereAction changed(false, wxZeruZarurereAction::act_type(64));
  table->executeAction(changed);
  ASSERT_TRUE(add(nested, 0));
  EXPECT_EQ(table->sweepCount(), 1u);
  EXPECT_FALSE(table->treeGridVirtualGetGridUsesExpanders()) << "one sweep column never uses expanders";

  // The table is emptied before the setting changes, so that the next curve is again the first one
  // and the sweep columns are chosen anew.
  table->clear(true);
  configuration.spreadsheetAcceptSeveralSweepVariables = true;
  table->executeAction(changed);
  ASSERT_TRUE(add(nested, 0));
  EXPECT_EQ(table->sweepCount(), 2u);
  EXPECT_TRUE(table->treeGridVirtualGetGridUsesExpanders());
  EXPECT_EQ(table->treeGridVirtualGetNumberOfRows(), 15u) << "5 values of v1 times 3 of v2";
  wxZeruZarurereAction count(false, wxZeruZarurereAction::act_type(167));
  table->executeAction(count);
  long long n = 0;
  EXPECT_TRUE(count.getIntReturnValue(n, 0));
  EXPECT_EQ(n, 2);
  // The flags start as the opposite of what is expected, so a call that leaves them alone fails
  // the checks.
  bool ascending = false, descending = false, unsorted = true;
  EXPECT_TRUE(table->treeGridVirtualCheckColCanBeSorted(0, ascending, descending, unsorted));
  EXPECT_TRUE(ascending && descending);
  EXPECT_FALSE(unsorted) << "no \"Don't Sort\" with two sweep columns";
  // Columns 0 and 1 are the two sweep variables here, so column 2 is the curve, which offers no
  // sorting.
  EXPECT_FALSE(table->treeGridVirtualCheckColCanBeSorted(2, ascending, descending, unsorted));

  // Action 169 moves sweep columns only.
  const unsigned firstShown = table->effectiveToTotalCol[0];
  wxZeruZarurereAction move(false, wxZeruZarurereAction::act_type(169));
  // Integer argument 0 is the column to move and the first double argument its target. Without a
  // target the action stays unhandled, and the same object can be sent again once the target is
  // filled in.
  move.setIntArgument(0, 0);
  table->executeAction(move);
  EXPECT_FALSE(move.handled) << "no target given";
  move.doubleArguments = {1.0};
  table->executeAction(move);
  EXPECT_TRUE(move.handled);
  EXPECT_NE(table->effectiveToTotalCol[0], firstShown);
  wxZeruZarurereAction curveMove(false, wxZeruZarurereAction::act_type(169));
  // Column 2 holds the curve, so even a valid target, position 0, does not get it moved.
  curveMove.setIntArgument(2, 0);
  curveMove.doubleArguments = {0.0};
  table->executeAction(curveMove);
  EXPECT_FALSE(curveMove.handled);

  // A transient curve has one sweep variable: it cannot join.
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  EXPECT_FALSE(add(tran, 0));
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 1u);
}

TEST_F(tableFixture, DuplicateCurveJoinsOnceAndComplexTakesTheTableRepresentation) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  configuration.spreadsheetComplexRepresentation = 5;  // magnitude
  wxZeruZarurereAction changed(false, wxZeruZarurereAction::act_type(64));
  table->executeAction(changed);
  ASSERT_TRUE(add(ac, 1));
  // Adding a curve that is already there reports success but makes no second column, so callers
  // cannot take true to mean that the table grew.
  ASSERT_TRUE(add(ac, 1));
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 1u);
  wxTreeGridData::conversion_type conversion{};
  ASSERT_TRUE(table->gridList.checkIfCurveIsComplex(0, conversion));
  EXPECT_EQ(static_cast<unsigned>(conversion), 5u);
  EXPECT_EQ(table->treeGridVirtualGetColType(1), treeGridVirtual::type_real) << "a magnitude is real";

  // The column menu of a magnitude has no split entry.
  cOxMenuEntry menu;
  table->treeGridVirtualAppendMenuItemsToColMenu(1, menu, 100);
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_EQ(menu.items[0].label, "Complex Curve Representation");
  // Entry 5, real and imaginary part: the split entry follows, and
  // splitting makes two columns.
  table->treeGridVirtualExecuteColMenuAction(1, 5);
  ASSERT_TRUE(table->gridList.checkIfCurveIsComplex(0, conversion));
  EXPECT_EQ(static_cast<unsigned>(conversion), 8u);
  cOxMenuEntry pair;
  table->treeGridVirtualAppendMenuItemsToColMenu(1, pair, 100);
  ASSERT_EQ(pair.items.size(), 2u);
  EXPECT_EQ(pair.items[1].label, "Split Complex Curve");
  // The menu adds the caller's base to its own number, 100 + 10100 = 10200, whereas the execute
  // call below takes the number without the base.
  EXPECT_EQ(pair.items[1].id, 100 + 10100);
  table->treeGridVirtualExecuteColMenuAction(1, 10100);
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 2u);
  // The time-like sweep column stays single: one sweep column plus the two parts of the split
  // curve.
  EXPECT_EQ(table->nbOfTotalCols, 3u);
}

TEST_F(tableFixture, RemovalUndoAndRedoKeepColumnPositions) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(section, nullptr);
  // Curves 0, 1 and 2 land in columns 1, 2 and 3, so column 2 is the middle one. Its header label
  // serves as its identity through removal and undo.
  for (unsigned k = 0; k < 3; ++k) ASSERT_TRUE(add(section, k));
  const std::string middle = table->treeGridVirtualGetColHeaderLabel(2);
  table->selectCol(2, true);
  wxZeruZarurereAction remove(false, wxZeruZarurereAction::act_type(329));
  table->executeAction(remove);
  ASSERT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 2u);
  EXPECT_NE(table->treeGridVirtualGetColHeaderLabel(2), middle);
  EXPECT_EQ(table->undoBuffer.size(), 1u);
  EXPECT_TRUE(table->undoBuffer.checkCanUndo());

  wxZeruZarurereAction undo(false, wxZeruZarurereAction::act_type(331));
  table->executeAction(undo);
  ASSERT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 3u);
  EXPECT_EQ(table->treeGridVirtualGetColHeaderLabel(2), middle) << "back at its place";
  EXPECT_EQ(table->nbOfTotalCols, 4u);
  // The record stays in the buffer after undo, which is what lets redo repeat the removal without
  // a new selection.
  EXPECT_EQ(table->undoBuffer.size(), 1u) << "undo records nothing";

  wxZeruZarurereAction redo(false, wxZeruZarurereAction::act_type(332));
  table->executeAction(redo);
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 2u);

  // Every column selected: the table is cleared without an undo record.
  table->selectAll();
  table->executeAction(remove);
  EXPECT_TRUE(table->gridList.checkIsEmpty());
  EXPECT_EQ(table->undoBuffer.size(), 1u);
}

TEST_F(tableFixture, ClosingAFileDropsItsColumnsWithoutUndoRecords) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  ASSERT_TRUE(add(tran, 0));
  ASSERT_TRUE(add(tran, 1));
  table->selectCol(2, true);
  // Leaves one undo record that refers to the section, besides the column still shown, so that
  // closing has both to deal with.
  table->removeSelectedColumns(true);
  ASSERT_EQ(table->undoBuffer.size(), 1u);
  // The close action finds its sections by this flag, so it must be set before the action runs.
  tran->setFlagMustClose(true);
  wxZeruZarurereAction close(false, wxZeruZarurereAction::act_type(67));
  table->executeAction(close);
  EXPECT_TRUE(table->gridList.checkIsEmpty());
  EXPECT_EQ(table->undoBuffer.size(), 0u) << "no record refers to the closed section";

  // Closing another file leaves whole sweep-matrix curves in place.
  cCurvePlotDataSection* nested = simulate(curvesNestedDcCircuit, "nested.raw");
  ASSERT_NE(nested, nullptr);
  ASSERT_TRUE(add(nested, 0));
  // The first section is still flagged while the nested one is not: a curve goes by its own
  // section's flag, not because a close action arrives.
  table->executeAction(close);
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 1u);
  tran->setFlagMustClose(false);
}

TEST_F(tableFixture, SplittingComplexCurvesAndRepeatingValuesByAction) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  configuration.spreadsheetComplexRepresentation = 8;  // real and imaginary part
  wxZeruZarurereAction changed(false, wxZeruZarurereAction::act_type(64));
  table->executeAction(changed);
  ASSERT_TRUE(add(ac, 1));
  ASSERT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 1u);

  wxZeruZarurereAction keepWhole(false, wxZeruZarurereAction::act_type(90), false);
  table->executeAction(keepWhole);
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 1u);
  wxZeruZarurereAction split(false, wxZeruZarurereAction::act_type(90), true);
  table->executeAction(split);
  EXPECT_TRUE(table->gridList.getFlagSplitComplexCurves());
  EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), 2u);
  EXPECT_EQ(table->nbOfTotalCols, 3u);

  // True first, then false: at least one pass has to change the state, whatever it was before.
  for (bool repeat : {true, false}) {
    wxZeruZarurereAction values(false, wxZeruZarurereAction::act_type(119), repeat);
    table->executeAction(values);
    EXPECT_EQ(table->repeatValuesInExpander, repeat);
    EXPECT_EQ(table->expanderRowCellsShown, repeat);
  }
}

TEST_F(tableFixture, SortingFilteringAndInversionByAction) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  ASSERT_TRUE(add(tran, 1));
  const std::string firstTime = table->treeGridVirtualGetValue(0, 0);

  wxZeruZarurereAction sort(false, wxZeruZarurereAction::act_type(168));
  sort.setIntArgument(0, 0);
  sort.setStringArgument("DOWN", 0);
  table->executeAction(sort);
  EXPECT_TRUE(sort.handled);
  EXPECT_TRUE(table->checkTotalColIsSortedDescending(0));
  // rowPermutation gives the data row for a displayed row. Time rises through the data, so four
  // rows sorted downwards would read 3, 2, 1, 0.
  EXPECT_NE(table->rowPermutation.front(), 0u) << "the last time comes first";
  // The object is used again and would otherwise carry handled = true over from the first sort.
  sort.handled = false;
  sort.setStringArgument("UP", 0);
  table->executeAction(sort);
  EXPECT_TRUE(table->checkTotalColIsSortedAscending(0));
  EXPECT_EQ(table->rowPermutation.front(), 0u);
  wxZeruZarurereAction curveSort(false, wxZeruZarurereAction::act_type(168));
  curveSort.setIntArgument(1, 0);
  curveSort.setStringArgument("up", 0);
  table->executeAction(curveSort);
  EXPECT_FALSE(curveSort.handled) << "curve columns are not sorted";

  wxZeruZarurereAction filter(false, wxZeruZarurereAction::act_type(125));
  filter.setStringArgument("v(out)", 0);
  filter.setStringArgument("0", 1);
  table->executeAction(filter);
  EXPECT_FALSE(filter.handled);
  EXPECT_TRUE(sink.has(6, "The curve \"v(out)\" was not found."));

  // The number of recorded actions is taken first, because earlier steps have already added to the
  // list.
  const unsigned before = static_cast<unsigned>(owner.actions.size());
  wxZeruZarurereAction invert(false, wxZeruZarurereAction::act_type(118), false);
  table->executeAction(invert);
  EXPECT_FALSE(table->rowsAndColumnsInverted);
  EXPECT_EQ(owner.actions.size(), before) << "the current state changes nothing";
  invert.flagArgument = true;
  table->executeAction(invert);
  EXPECT_TRUE(table->rowsAndColumnsInverted);
  // Swapping rows and columns leaves the corner cell where it is, and the ascending sort has put
  // the first time back in row 0.
  EXPECT_EQ(firstTime, table->treeGridVirtualGetValue(0, 0));
}

TEST_F(tableFixture, MenuStateIsPublishedOnlyForTheCurrentPageAndOnlyOnChange) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  owner.current = false;
  // Drops what setup and simulation recorded, so that the counts of action 180 below start from
  // zero and then add up.
  owner.actions.clear();
  ASSERT_TRUE(add(tran, 1));
  table->setActiveWindow();
  EXPECT_EQ(owner.count(180), 0);
  // The stored flags still say that there are no curves although one was added: while another page
  // is current, neither the action nor the stored state is updated.
  EXPECT_TRUE(table->pageMenuFlags.noCurves);

  owner.current = true;
  table->setActiveWindow();
  EXPECT_EQ(owner.count(180), 1);
  EXPECT_FALSE(table->pageMenuFlags.noCurves);
  table->setActiveWindow();
  EXPECT_EQ(owner.count(180), 1) << "unchanged flags send nothing";
  // Selecting a curve column makes cutting possible, which changes the flags and so causes the
  // second action.
  table->selectCol(1, true);
  table->setActiveWindow();
  EXPECT_EQ(owner.count(180), 2);
  EXPECT_TRUE(table->pageMenuFlags.cutPossible);
}

}  // namespace
}  // namespace ox3::test
