/*
 * Checks the viewer's parameter page by feeding it records and commands and reading back rows,
 * title, tool tips and button states. A test starts from record() or analog(), changes a few
 * members and passes the record to updateProperties(); the overload without a record works from
 * the shared configuration. Edits made through the grid stay in the page's own copy until command
 * 13128 hands them over or 13127 drops them, and the actions sent on the way are collected with
 * take(). The last two tests go through the whole shell, so they pump the GTK loop before they
 * read any widget.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <limits>

#include "tests/viewer/bars/barsTestSupport.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace ox3::test {
namespace {

using pageParametersRecord = zeruZarurereClipBoard::cMenuActivationFlags;

// A viewer with menu bar and side bar; its "Page Parameters" page is the
// real one the shell builds.
class wxZeruZarurerePageParametersTest : public barsFixture {
 protected:
  void SetUp() override {
    // Assigned before the base SetUp runs, because the viewer already exists when that call
    // returns and a later change to the hook would miss it.
    configure = [](wxZeruZarurereConfiguration& c) { c.sideBarSettings.showMenuBar = true; };
    barsFixture::SetUp();
    // A fatal failure here makes googletest skip the test body, which is why the tests use page,
    // grid and buttonBar without testing them again.
    ASSERT_NE(viewer->pageParametersPage, nullptr);
    page = viewer->pageParametersPage;
    ASSERT_NE(page->grid, nullptr);
    ASSERT_NE(page->buttonBar, nullptr);
  }
  // Every kind starts from a cleared record, so nothing but the kind number differs between two
  // records made here.
  static pageParametersRecord record(unsigned kind) {
    pageParametersRecord flags;
    flags.clearMenuActivationFlags();
    flags.windowType = kind;
    return flags;
  }
  // Nine grid bits are the smallest number that brings up the "Grid" group; with eight the rows
  // end after the plot entries. Bit 4 is the one that is set, and it shows up as "Coarse Y axis
  // grid".
  static pageParametersRecord analog() {
    pageParametersRecord flags = record(1);
    flags.flagNoCurves = false;
    flags.flagLegendCanBeToggled = true;
    flags.gridLines.assign(9, false);
    flags.gridLines[4] = true;
    return flags;
  }
  std::vector<std::string> rowNames() const {
    std::vector<std::string> names;
    for (const auto& entry : page->grid->entries) names.push_back(entry.name);
    return names;
  }
  // Returns the first entry with this name. A missing name is a non-fatal failure and gives -1,
  // which has to be tested before it is turned into an unsigned row, as rowEnabled() does.
  int row(const std::string& name) const {
    const auto& entries = page->grid->entries;
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].name == name) return int(i);
    ADD_FAILURE() << "no row " << name;
    return -1;
  }
  // Column 1 holds the values and column 0 the labels, so the enabled state is asked of column 1.
  bool rowEnabled(const std::string& name) const {
    const int r = row(name);
    return r >= 0 && page->grid->treeGridVirtualIsEnabled(1, unsigned(r));
  }
  bool button(long id) const { return page->buttonBar->getFlagButtonEnabled(id); }
  // A button that does not exist gives a placeholder text, so a comparison fails with a readable
  // message instead of following a null pointer.
  std::string toolTip(long id) const {
    auto* b = page->buttonBar->findButton(id);
    return b != nullptr ? std::string(b->getToolTipText()) : std::string("<none>");
  }
  // The page has no separate title widget to ask: its title is the label of the grid's column 0.
  std::string title() const {
    std::string label;
    page->grid->getColLabel(0, label);
    return label;
  }
  std::vector<unsigned> numbers(const std::vector<wxZeruZarurereAction>& sent) const {
    std::vector<unsigned> result;
    for (const auto& a : sent) result.push_back(a.actionNumber());
    return result;
  }
  // The lookup is checked with EXPECT, since googletest's fatal assertions can only stand in
  // functions that return void. The null test in the return line therefore still has to keep GTK
  // from being asked about a missing item.
  bool sensitive(const std::vector<std::string>& path) const {
    GtkWidget* found = item(path);
    EXPECT_NE(found, nullptr) << path.back();
    return found != nullptr && gtk_widget_get_sensitive(found);
  }

  // Borrowed from the viewer in SetUp; the fixture does not delete it.
  wxZeruZarurerePageParameters* page = nullptr;
};

// Kinds 1 and 12 share title and rows, kind 11 puts two rows of its own in front of the same list,
// and kind 3 has a list of its own.
TEST_F(wxZeruZarurerePageParametersTest, RowsAndTitleFollowThePageKind) {
  struct kindCase {
    unsigned kind;
    const char* title;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> plot = {"Logarithmic X Axis", "Show Legend", "Complex curve representation",
                                         "Check X axis unit"};
  // The analog list is the four plot rows, the "Grid" header and nine lines, 14 in all; the
  // calculator list comes to 16.
  std::vector<std::string> analogRows = plot;
  analogRows.push_back("Grid");
  for (const char* line : {"X axis zero line", "Coarse X axis grid", "Fine X axis grid", "Y Axis zero line",
                           "Coarse Y axis grid", "Fine Y axis grid", "Second Y axis zero line",
                           "Coarse second Y axis grid", "Fine second Y axis grid"})
    analogRows.push_back(line);
  std::vector<std::string> calculatorRows = {"Show Calculator Keyboard", "Plot Window"};
  calculatorRows.insert(calculatorRows.end(), analogRows.begin(), analogRows.end());
  const std::vector<kindCase> cases = {
      {1, "Analog Plot Parameters", analogRows},
      {12, "Analog Plot Parameters", analogRows},
      {11, "Calculator Parameters", calculatorRows},
      {3, "Spreadsheet Parameters",
       {"Split complex curves", "Check X axis unit", "Invert rows and columns", "Interpolate missing values",
        "Repeat values in expander"}},
  };
  for (const kindCase& c : cases) {
    // Each case takes the same record and overwrites only the kind, so a difference in rows or
    // title can come from nothing else.
    pageParametersRecord flags = analog();
    flags.windowType = c.kind;
    page->updateProperties(flags, false);
    EXPECT_EQ(title(), c.title) << c.kind;
    EXPECT_EQ(rowNames(), c.rows) << c.kind;
  }
  // Kinds without rows empty the grid and keep the title it had.
  for (unsigned kind : {0u, 6u, 7u, 8u, 9u, 10u, 13u, 15u}) {
    // The page is filled with analog rows before each kind. Without this the second kind would
    // meet a grid that is already empty, and the test could not tell whether that kind empties it.
    page->updateProperties(analog(), false);
    page->updateProperties(record(kind), false);
    EXPECT_TRUE(page->grid->entries.empty()) << kind;
    EXPECT_EQ(title(), "Analog Plot Parameters") << kind;
    ox3::cOxMenuEntry menu;
    page->buildMenu(menu);
    EXPECT_TRUE(menu.items.empty()) << kind;
  }
  // Eight grid bits or fewer: no "Grid" group. Repeated calculator
  // refreshes add nothing.
  pageParametersRecord short8 = analog();
  // All eight bits are true, so the group is missing because of their number and not because no
  // line is switched on.
  short8.gridLines.assign(8, true);
  page->updateProperties(short8, false);
  EXPECT_EQ(rowNames(), plot);
  pageParametersRecord calculator = analog();
  calculator.windowType = 11;
  page->updateProperties(calculator, false);
  const size_t rows = page->grid->entries.size();
  page->updateProperties(calculator, false);
  page->updateProperties(calculator, false);
  EXPECT_EQ(page->grid->entries.size(), rows);
}

TEST_F(wxZeruZarurerePageParametersTest, RefreshShowsValuesAndEnabledStates) {
  pageParametersRecord flags = analog();
  page->updateProperties(flags, false);
  // A cleared record's conversion (8) shows "Real and Imaginary Part".
  EXPECT_EQ(page->grid->complexConversionIndex, 5u);
  EXPECT_EQ(page->grid->complexConversionNames.at(5), "Real and Imaginary Part");
  EXPECT_TRUE(rowEnabled("Logarithmic X Axis"));
  EXPECT_TRUE(rowEnabled("Show Legend"));
  EXPECT_FALSE(page->grid->entries[size_t(row("X axis zero line"))].getBooleanValue());
  EXPECT_TRUE(page->grid->entries[size_t(row("Coarse Y axis grid"))].getBooleanValue());

  // The same kind again refreshes in place: values and enabled states.
  const auto* first = &page->grid->entries[0];
  // Three effects are prepared at once: the missing curves disable the logarithmic axis, the
  // legend row is disabled by its own flag, and the legend's value still turns to true. A disabled
  // row thus goes on showing the current value.
  flags.flagNoCurves = true;
  flags.flagLegendCanBeToggled = false;
  flags.flagLegendShown = true;
  // The record's code is not the position in the list of choices. Code 6 is shown at index 4 and
  // code 8 at index 5, so the grid has to translate between the two.
  flags.complexConversion = ox3::derivedCurveFunction::complex_data_conversion_type(6);
  page->updateProperties(flags, false);
  // The old pointer is only compared, never followed, so the check stays valid even if a rebuild
  // had moved the entries.
  EXPECT_EQ(&page->grid->entries[0], first);
  EXPECT_FALSE(rowEnabled("Logarithmic X Axis"));
  EXPECT_FALSE(rowEnabled("Show Legend"));
  EXPECT_TRUE(page->grid->entries[size_t(row("Show Legend"))].getBooleanValue());
  EXPECT_EQ(page->grid->complexConversionIndex, 4u);
  // Outside dialog mode nothing is to cancel or apply yet.
  EXPECT_FALSE(button(13127));
  EXPECT_FALSE(button(13128));
  EXPECT_FALSE(button(13129));
  EXPECT_EQ(toolTip(13128), "Apply Changes");

  // Spreadsheet: "Repeat values in expander" follows its flag.
  pageParametersRecord sheet = record(3);
  // False comes first, so the second pass also shows that a refresh of an unchanged kind can
  // enable a row again.
  for (bool possible : {false, true}) {
    sheet.flagRepeatValuesPossible = possible;
    page->updateProperties(sheet, false);
    EXPECT_EQ(rowEnabled("Repeat values in expander"), possible);
  }
}

// Follows one record through the full cycle: configuration to page, edits in the page, apply back
// to the configuration, then a further edit that is cancelled.
TEST_F(wxZeruZarurerePageParametersTest, EditThenApplyHandsTheEditedRecordToTheViewer) {
  viewer->passForward = true;
  configuration.menuActivationFlags = analog();
  page->updateProperties(false);
  take();
  // These row numbers are used again after the apply and the cancel. That works because the page
  // kind stays the same, and with it the list of rows.
  const unsigned legend = unsigned(row("Show Legend"));
  const unsigned coarseX = unsigned(row("Coarse X axis grid"));
  page->grid->treeGridVirtualToggleBooleanValue(1, legend);
  page->grid->treeGridVirtualToggleBooleanValue(1, coarseX);
  // The integer is a position in the list of choices: position 3 arrives in the record as code 5.
  page->grid->treeGridVirtualSetIntegerValue(1, unsigned(row("Complex curve representation")), 3);
  EXPECT_TRUE(page->flagParametersChanged);
  EXPECT_TRUE(button(13127));
  EXPECT_TRUE(button(13128));
  EXPECT_TRUE(button(13129));
  ox3::cOxMenuEntry menu;
  page->buildMenu(menu);
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].label, "Cancel Changes");
  EXPECT_TRUE(menu.items[1].enabled);
  // Edits stay in the page until applied.
  EXPECT_FALSE(configuration.menuActivationFlags.flagLegendShown);

  // One apply sends exactly one action, 61, however many edits were pending; here there are three.
  page->on_commandEvent(13128);
  EXPECT_EQ(numbers(take()), std::vector<unsigned>{61});
  EXPECT_TRUE(configuration.menuActivationFlags.flagLegendShown);
  // Grid rows and grid bits are in different order. "Coarse X axis grid" is the second line of its
  // group but is stored in bit 3, while the fifth line, "Coarse Y axis grid", is bit 4.
  EXPECT_TRUE(configuration.menuActivationFlags.gridLines.at(3));
  EXPECT_EQ(unsigned(configuration.menuActivationFlags.complexConversion), 5u);  // "Magnitude"
  EXPECT_FALSE(page->flagParametersChanged);
  EXPECT_FALSE(button(13128));

  // Cancel drops the edits: the page shows the viewer's record again.
  page->grid->treeGridVirtualToggleBooleanValue(1, legend);
  EXPECT_FALSE(page->grid->flags.flagLegendShown);
  // At this point the page holds false and the configuration true, so the true seen after the
  // cancel can only have come from the configuration.
  configuration.menuActivationFlags.flagLegendShown = true;
  page->on_commandEvent(13127);
  EXPECT_EQ(numbers(take()), std::vector<unsigned>{62});
  EXPECT_TRUE(page->grid->flags.flagLegendShown);
  EXPECT_FALSE(page->flagParametersChanged);

  // An edit in the label column changes nothing.
  page->grid->treeGridVirtualToggleBooleanValue(0, legend);
  EXPECT_FALSE(page->flagParametersChanged);
}

// The page counts as changed as soon as an editor opens, before a value is entered, so cancel and
// apply are already enabled while the user types.
TEST_F(wxZeruZarurerePageParametersTest, OpeningAnEditorCountsAsAnEditAndSwitchesShortcuts) {
  page->updateProperties(analog(), false);
  take();
  page->grid->treeGridVirtualTextEditorShown(true);
  EXPECT_TRUE(page->flagParametersChanged);
  EXPECT_TRUE(button(13127));
  EXPECT_TRUE(button(13128));
  page->grid->treeGridVirtualTextEditorShown(false);
  // Opening sent 206 and closing 205, in that order. The extra parentheses are needed because the
  // preprocessor would take the comma between the braces as the end of a macro argument.
  EXPECT_EQ(numbers(take()), (std::vector<unsigned>{206, 205}));
}

// Unlike the plot kinds, an analysis page can compute without any edit, so 13128 and 13129 are
// enabled right after the refresh while cancel is not.
TEST_F(wxZeruZarurerePageParametersTest, AnalysisPagesComputeAndOfferTheirMenu) {
  pageParametersRecord fft = analog();
  fft.windowType = 5;
  fft.analysisOptions = ox3::cFFTAnalysisOptions();
  fft.resultOptions = ox3::cFFTAnalysisOptions();
  page->updateProperties(fft, false);
  EXPECT_EQ(title(), "FFT Page Parameters");
  EXPECT_EQ(toolTip(13128), "Compute FFT");
  EXPECT_TRUE(button(13128));
  EXPECT_TRUE(button(13129));
  EXPECT_FALSE(button(13127));
  const auto names = rowNames();
  // The groups are looked for by name and not by position, so rows inside or between them may
  // change without breaking this check.
  for (const char* group : {"Current Plot", "Grid", "FFT Computation", "FFT Results"})
    EXPECT_NE(std::find(names.begin(), names.end(), group), names.end()) << group;

  // Extract Fundamental Frequency: off while the estimate is 0, on for NaN.
  struct estimateCase {
    double estimate;
    bool enabled;
  };
  // NaN compares unequal to 0 and so falls on the enabled side. The order of the cases matters:
  // the last one leaves 50 as the estimate in the page, and the extraction further down relies on
  // it.
  for (const estimateCase& c : {estimateCase{0.0, false},
                                estimateCase{std::numeric_limits<double>::quiet_NaN(), true},
                                estimateCase{50.0, true}}) {
    ox3::cFFTAnalysisOptions options;
    // Index 5 holds the estimate and index 2 the fundamental frequency. Extracting copies the
    // first to the second, so 50 ends up at index 2.
    options.doubleOptions[5] = c.estimate;
    fft.analysisOptions = options;
    page->updateProperties(fft, false);
    ox3::cOxMenuEntry menu;
    page->buildMenu(menu);
    std::vector<std::string> labels;
    // Entries without a label are left out, so the comparison covers the named commands only.
    for (const auto& e : menu.items)
      if (!e.label.empty()) labels.push_back(e.label);
    // This has to be a fatal check: back() below needs a menu that is not empty.
    ASSERT_EQ(labels, (std::vector<std::string>{"Cancel Changes", "Compute FFT", "Restrict To Cursor Interval",
                                                "Extract Fundamental Frequency"}));
    EXPECT_EQ(menu.items.back().enabled, c.enabled) << c.estimate;
  }
  // Extracting takes the estimate as fundamental frequency; apply hands the
  // edited FFT options back in the record.
  take();
  page->on_commandEvent(13131);
  EXPECT_DOUBLE_EQ(page->grid->fftOptions.doubleOptions[2], page->grid->fftOptions.getEstimatedFundFreq());
  // Only 61 is found afterwards, so the extraction before it changed the options without sending
  // an action of its own.
  page->on_commandEvent(13128);
  EXPECT_EQ(numbers(take()), std::vector<unsigned>{61});
  // Starts as a fresh record, so the 50 read from it must have been written by
  // copyMenuActivation().
  zeruZarurereClipBoard::cMenuActivationFlags taken;
  page->copyMenuActivation(taken);
  ASSERT_GT(taken.analysisOptions.doubleOptions.size(), 2u);
  EXPECT_DOUBLE_EQ(taken.analysisOptions.doubleOptions[2], 50.0);

  // Dialog mode: only the analysis groups, and Cancel stays enabled.
  page->updateProperties(record(0), false);
  // The call with kind 0 has emptied the grid, so these rows are built anew for the dialog and are
  // not left over from the page shown before.
  page->updateProperties(fft, true);
  const auto dialogRows = rowNames();
  EXPECT_EQ(std::find(dialogRows.begin(), dialogRows.end(), "Current Plot"), dialogRows.end());
  EXPECT_EQ(dialogRows.front(), "FFT Computation");
  EXPECT_TRUE(button(13127));

  // Neither record gets analysis options of its own here, so title, tool tip and the enabled
  // button have to follow from the kind alone.
  for (const auto& [kind, name, compute] :
       {std::tuple{4u, "Eye Diagram Parameters", "Compute Eye Diagram"},
        std::tuple{14u, "Data Reduction Page Parameters", "Compute Data Reduction"}}) {
    pageParametersRecord other = analog();
    other.windowType = kind;
    page->updateProperties(other, false);
    EXPECT_EQ(title(), name);
    EXPECT_EQ(toolTip(13128), compute);
    EXPECT_TRUE(button(13128));
  }
}

// Menu states change only as the shell hears of its notebook's tabs, hence the pumping after each
// tab operation and before each check.
TEST_F(wxZeruZarurerePageParametersTest, ShellKeepsTheBarsInStepWithItsNotebookAndPages) {
  wxZeruZarurereViewerNotebook* book = viewer->notebook();
  ASSERT_NE(book, nullptr);
  book->newTabFromMenu(zeruZarurereWidgetVirtual::spreadsheet);
  gtkPumpFor(20);
  EXPECT_TRUE(sensitive({"Page", "Close Current Page"}));
  // With a single page there is no other one to close; the entry becomes available with the second
  // tab.
  EXPECT_FALSE(sensitive({"Page", "Close All Other Pages"}));
  book->newTabFromMenu(zeruZarurereWidgetVirtual::spreadsheet);
  gtkPumpFor(20);
  EXPECT_TRUE(sensitive({"Page", "Close All Other Pages"}));
  int current = -1;
  ASSERT_TRUE(book->getCurrentNotebookPageIndex(current));
  EXPECT_EQ(viewer->currentPageIndex, current);
  // Exactly two tabs are open, so 1 - current is always the other one: 0 gives 1 and 1 gives 0.
  book->switchToNotebookTab(1 - current);
  gtkPumpFor(20);
  EXPECT_EQ(viewer->currentPageIndex, 1 - current);

  // A page's report (180) updates the bars and the parameters page from
  // the viewer's current record.
  configuration.menuActivationFlags = record(3);
  wxZeruZarurereAction report(false, 180);
  // The action carries only its number. The record is put into the configuration beforehand, and
  // the bars and the page have to fetch it from there.
  viewer->zeruZarurereVirtualCallBackAction(report);
  EXPECT_TRUE(sensitive({"Spreadsheet"}));
  EXPECT_EQ(title(), "Spreadsheet Parameters");
  configuration.menuActivationFlags = analog();
  wxZeruZarurereAction refresh(false, 250);
  viewer->zeruZarurereVirtualCallBackAction(refresh);
  // The title was "Spreadsheet Parameters" a moment ago, so this change shows that action 250 made
  // the page read the configuration again.
  EXPECT_EQ(title(), "Analog Plot Parameters");
}

// At the side bar's first width each panel shows its names and values
// whole: the side bar widens for Page Parameters' values, within a third
// of the window, and the Measurements table's row names fit their
// header. A width the side bar took by itself is not kept as the user's.
TEST_F(wxZeruZarurerePageParametersTest, SideBarShowsThePanelsNamesAndValuesWhole) {
  viewer->passForward = true;
  page->updateProperties(analog(), false);
  viewer->showPageParameters();
  // Widths mean nothing before the grid is on screen, so the test waits for that and then gives
  // the layout time to settle.
  ASSERT_TRUE(gtkPumpUntil([&] { return page->grid->checkWidgetIsShown(); }));
  gtkPumpFor(100);
  int width = 0, height = 0;
  page->grid->getWidgetSize(width, height);
  const int wholeGrid = page->grid->rowHeaderWidth + int(page->grid->getWidthOfAllActiveCells());
  // An integer division, so the limit is rounded down. With a divisor of 3, the third named above,
  // it is 300.
  constexpr int largestBarWidth = 900 / wxSidebarWidget::largestWidthShareDivisor;
  int barWidth = 0;
  viewer->sideBar->getWidgetSize(barWidth, height);
  // The grid is cut only where the side bar has reached its largest width.
  if (width < wholeGrid) {
    // A cut grid is accepted only at exactly the limit; a narrower bar would have stopped widening
    // too early.
    EXPECT_EQ(barWidth, largestBarWidth);
  }
  EXPECT_LE(barWidth, largestBarWidth);

  viewer->showMeasurements();
  wxTreeGridImpl* table = viewer->measurementsPage->cursorTable();
  ASSERT_TRUE(gtkPumpUntil([&] { return table->checkWidgetIsShown(); }));
  table->redraw(true, true);
  gtkPumpFor(100);
  // Without this check an empty list would let the loop below pass without looking at a single
  // row.
  ASSERT_FALSE(table->rowHeader->labelTruncated.empty());
  for (size_t row = 0; row < table->rowHeader->labelTruncated.size(); ++row) {
    EXPECT_FALSE(table->rowHeader->labelTruncated[row]) << table->colLabels.at(row);
  }
  viewer->sideBar->getWidgetSize(barWidth, height);
  EXPECT_LE(barWidth, largestBarWidth);
  // Checked last, after both panels have been shown, so it covers the widening for either of them.
  EXPECT_EQ(configuration.sideBarWidth, -1);
}

}  // namespace
}  // namespace ox3::test
