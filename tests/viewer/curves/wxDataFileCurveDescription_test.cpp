/*
 * Checks the store that keeps one record of curve styles per data section, and the loading of
 * curves picked for the clipboard. The fixture runs ngspice on small circuits and reads the raw
 * files into sections below `root`; without ngspice the tests are skipped. Store and tests share
 * `configuration`: initListOfCurvesOnClipboard fills its list of wanted curves, and
 * getCurveDescriptionsForClipboardCurves turns that list into drag-and-drop entries. Those entries
 * hold references on the loaded data, so reference counts show who still uses a curve.
 */
#include "viewer/curves/wxDataFileCurveDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/cExceptions.h"
#include "gui/framework/cOxMenuEntry.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// A resistor on a source: time, then v(in) and i(v1).
const char* const dataFileTwoCurveCircuit =
    "source\n"
    "v1 in 0 dc 1 pulse(0 1 0 1u 1u 2u 4u)\n"
    "r1 in 0 1k\n"
    ".tran 1u 10u\n"
    ".end\n";

// The progress reports a loading run makes.
class dataFileProgress : public wxZeruZarurereWidgetVirtual {
 public:
  // Keeps each report in order, so a test can compare the whole sequence. A loading run is
  // expected to send no detail text and to ask for the interrupt button every time.
  bool zeruZarurereVirtualLogProgressFromThread(const std::string& text, const std::string& detail, unsigned percent,
                                                bool interruptButton) override {
    EXPECT_TRUE(detail.empty());
    EXPECT_TRUE(interruptButton);
    reports.emplace_back(text, percent);
    return true;
  }
  std::vector<unsigned> percents() const {
    std::vector<unsigned> values;
    for (const auto& report : reports) values.push_back(report.second);
    return values;
  }
  std::vector<std::pair<std::string, unsigned>> reports;
};

// A message sink whose user interrupts at the n-th question.
class dataFileInterruptingSink : public oxTestLoggerSink {
 public:
  // Counting starts with the first question asked while this is not 0. From the n-th question on
  // the answer stays yes, so a run cannot carry on by asking again.
  unsigned interruptAt = 0;  // 0: never
  unsigned questions = 0;
  bool cleared = false;
  // Remembers whether the last call reset the interrupt state, which a loading run has to do so
  // that an earlier interrupt does not end it.
  void loggerCallBackVirtualSetActionIsInterrupted(bool interrupted) override { cleared = !interrupted; }
  bool loggerCallBackVirtualCheckActionIsInterrupted() override {
    return interruptAt != 0 && ++questions >= interruptAt;
  }
};

class wxDataFileCurveDescriptionTest : public curvesNgspiceFixture {
 protected:
  // `configuration` belongs to the base fixture, which is constructed before this member, so it
  // exists when the store is bound to it.
  wxDataFileCurveDescription store{configuration};
  // Declared before the logger so that it is destroyed after it; the logger holds this object's
  // address from SetUp on.
  dataFileInterruptingSink messages;
  cOxLogger logger;
  dataFileProgress progress;

  void SetUp() override {
    curvesNgspiceFixture::SetUp();
    logger.setLoggerCallBack(&messages);
  }

  // The list that the store's init calls fill and its loading call reads.
  wxListOfCurveDescriptions& list() { return configuration.listOfCurveDescriptions; }
};

TEST_F(wxDataFileCurveDescriptionTest, RecordsStylesAndClosing) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  cCurvePlotDataSection* other = simulate(curvesTransientCircuit, "other.raw");
  ASSERT_TRUE(tran && other);
  bool created = false;
  wxSectionCurveDescription& record = store.findOrCreateDataSectionDescription(tran, created);
  EXPECT_TRUE(created);
  EXPECT_EQ(record.numberOfStyles(), 3u);
  // A second request returns the very same record, not a copy. `record` is used further down after
  // other sections were added, so references have to survive that.
  EXPECT_EQ(&store.findOrCreateDataSectionDescription(tran, created), &record);
  EXPECT_FALSE(created);
  EXPECT_THROW(store.findOrCreateDataSectionDescription(nullptr, created), cLoggedException);

  wxCurveStyle chosen;
  chosen.realColour = 0x0000FF;
  chosen.realLineWidth = 4;
  store.setCurveStyle(tran, 1, chosen);
  // The base description carries style and position but loads no values, which the reference count
  // of 0 confirms.
  const wxCurveDescriptionBase styled = store.getCurveDescriptionBase(root, tran, 1);
  EXPECT_EQ(styled.curveStyle.realColour, 0x0000FFu);
  EXPECT_EQ(styled.curveStyle.realLineWidth, 4);
  EXPECT_EQ(tran->mVariables[1].referenceCount, 0);
  {
    // The full description loads the curve and holds one reference for as long as it lives. The
    // inner block ends that life, and the count drops back to 0.
    const wxCurveDescription loaded = store.getCurveDescription(root, tran, 1);
    EXPECT_EQ(loaded.curveStyle.realColour, 0x0000FFu);
    EXPECT_EQ(tran->mVariables[1].referenceCount, 1);
    const wxCurveDescription byName = store.getCurveDescription(root, tran->completeName(false), "v(out)");
    EXPECT_EQ(byName.postProcessDescription.curveIndex, tran->findVariableIndex("v(out)"));
  }
  EXPECT_EQ(tran->mVariables[1].referenceCount, 0);
  // An unknown section yields a description that is no variable, whereas a null section pointer
  // throws.
  EXPECT_FALSE(store.getCurveDescription(root, "no such section", "v(out)").checkIsVariable());
  EXPECT_FALSE(store.getCurveDescriptionBase(root, "no such section", "v(out)").checkIsVariable());

  wxZeruZarurereCommand command;
  command.curveName = "v(out)";
  command.realRed = 0, command.realGreen = 255, command.realBlue = 0;
  // The second section gets its record first, so that both have styles the command can reach.
  store.findOrCreateDataSectionDescription(other, created);
  store.setCurveStyleAllSections(command);
  // The name limits the command: curve 0 is not v(out) and keeps its colour. Only "*" below turns
  // it green, along with the curves of the other section.
  EXPECT_EQ(store.getCurveDescriptionBase(root, tran, 0).curveStyle.realColour, record.style(0).realColour);
  EXPECT_NE(record.style(0).realColour, 0x00FF00u);
  command.curveName = "*";
  store.setCurveStyleAllSections(command);
  EXPECT_EQ(store.getCurveDescriptionBase(root, other, 2).curveStyle.realColour, 0x00FF00u);
  EXPECT_EQ(record.style(0).realColour, 0x00FF00u);

  // Starts with one entry to show that the call replaces the contents: three come back, not four.
  // An unknown section leaves the vector empty.
  std::vector<wxCurveDescription> all{wxCurveDescription()};
  store.getCurveDescriptions(all, root, tran);
  EXPECT_EQ(all.size(), 3u);
  store.getCurveDescriptionsForSectionName(all, root, "no such section");
  EXPECT_TRUE(all.empty());

  // Marked sections lose their record, and start again from defaults.
  other->setFlagMustClose(true);
  // Two records before, one after. The section object itself is still used below, where a new
  // request creates a fresh record without the green colour.
  store.closeAllMarkedSections();
  EXPECT_EQ(store.numberOfRecords(), 1u);
  other->setFlagMustClose(false);
  store.findOrCreateDataSectionDescription(other, created);
  EXPECT_TRUE(created);
  EXPECT_NE(store.getCurveDescriptionBase(root, other, 2).curveStyle.realColour, 0x00FF00u);

  // A tool-box section stays while something refers to it, unmarked.
  cCurvePlotDataSection* toolBox = root.insertNewToolBoxSection("results", "toolbox", fileDbSupport::db_tool_box);
  store.findOrCreateDataSectionDescription(toolBox, created);
  // Three records at this point: both transient sections and the tool box. The reference keeps the
  // third one alive, and closing also takes its mark away.
  toolBox->incrementReferenceCounter();
  toolBox->setFlagMustClose(true);
  store.closeAllMarkedSections();
  EXPECT_EQ(store.numberOfRecords(), 3u);
  EXPECT_FALSE(toolBox->checkMustClose());
  toolBox->decrementReferenceCounter();
  // No new mark is set here. Once nothing refers to it, an unmarked tool-box section loses its
  // record too.
  store.closeAllMarkedSections();
  EXPECT_EQ(store.numberOfRecords(), 2u);
  store.clear();
  EXPECT_EQ(store.numberOfRecords(), 0u);
}

TEST_F(wxDataFileCurveDescriptionTest, ClipboardListByNameAndByIndex) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_TRUE(tran && dc);
  // The browser shows a matrix's sweep values, so they are loaded.
  const wxCurveDescription shown(dc, 0);
  // The curve folded into the outer sweep stays behind, closing; it is
  // neither listed nor numbered, as get_curve_name numbers.
  std::vector<unsigned> openCurves;
  // Maps the position among open curves to the index in the section. The two differ as soon as a
  // closing curve lies in between, which the strict comparison below makes sure of.
  for (unsigned k = 0; k < dc->getCompleteNumberOfVariables(); ++k)
    if (!dc->mVariables[k].checkMustClose()) openCurves.push_back(k);
  const unsigned dcCurves = unsigned(openCurves.size());
  ASSERT_GE(dcCurves, 3u);
  ASSERT_LT(dcCurves, dc->getCompleteNumberOfVariables());
  const unsigned cuts = dc->computeNbOfCutsPerCurve();
  ASSERT_EQ(cuts, 3u);

  EXPECT_FALSE(store.initListOfCurvesOnClipboard(root, "no such section", "*", "", logger));
  EXPECT_TRUE(messages.has(6, "The section \"no such section\" was not found."));

  // The transient section is listed whole. The nested sweep is listed curve by curve and cut by
  // cut, so three open curves with three cuts would make nine entries, the last one at sweep
  // indices 2, 0.
  ASSERT_TRUE(store.initListOfCurvesOnClipboard(root, "*", "*", "", logger));
  EXPECT_EQ(list().sections, (std::set<cCurvePlotDataSection*>{tran}));
  ASSERT_EQ(list().permutedCurves[dc].size(), dcCurves * cuts);
  EXPECT_EQ(list().permutedCurves[dc].back().sweepIndices, (std::vector<unsigned>{2, 0}));

  // Patterns: all curves of a section make it whole, some go by index.
  ASSERT_TRUE(store.initListOfCurvesOnClipboard(root, "*", "?(*)", path("tran.raw"), logger));
  EXPECT_EQ(list().sections.size(), 1u);
  ASSERT_TRUE(store.initListOfCurvesOnClipboard(root, "*", "v(*)", path("tran.raw"), logger));
  EXPECT_TRUE(list().sections.empty());
  EXPECT_EQ(list().curveIndices[tran].size(), 2u);
  ASSERT_TRUE(store.initListOfCurvesOnClipboard(root, "*", "v(out)", path("tran.raw"), logger));
  EXPECT_EQ(list().curveIndices[tran], (std::list<unsigned>{unsigned(tran->findVariableIndex("v(out)"))}));

  // By index: sweep variables first; each matrix curve spans its cuts.
  // A refusal comes back for the caller's one error line.
  std::string refusal;
  // With one sweep variable, number 0 is the time axis and is refused, while number 2 is curve 1.
  // The refusal text is emptied again by a call that succeeds.
  EXPECT_FALSE(store.initListOfCurvesOnClipboard(root, "*", 0, path("tran.raw"), logger, {}, {}, refusal));
  EXPECT_NE(refusal.find("a sweep variable of the section"), std::string::npos) << refusal;
  ASSERT_TRUE(store.initListOfCurvesOnClipboard(root, "*", 2, path("tran.raw"), logger, {}, {}, refusal));
  EXPECT_TRUE(refusal.empty());
  EXPECT_EQ(list().curveIndices[tran], (std::list<unsigned>{1}));
  // With three cuts this is number 9. Taking off two sweep variables leaves 7, and 7 / 3 is 2 with
  // remainder 1: the third open curve at cut 1.
  ASSERT_TRUE(store.initListOfCurvesOnClipboard(root, "*", 2 + 2 * cuts + 1, path("dc.raw"), logger, {}, {}, refusal));
  ASSERT_EQ(list().permutedCurves[dc].size(), 1u);
  EXPECT_EQ(list().permutedCurves[dc].front().curveIndex, openCurves[2]);
  std::vector<unsigned> expectedCut;
  ASSERT_TRUE(dc->computeSweepIndicesForCut(1, {0, 1}, expectedCut));
  EXPECT_EQ(list().permutedCurves[dc].front().sweepIndices, expectedCut);
  // Indices and permutation each need one entry per sweep variable, two here. Either being short
  // refuses the request with a text naming the array at fault.
  EXPECT_FALSE(store.initListOfCurvesOnClipboard(root, "*", 2, path("dc.raw"), logger, {0, 1}, {1}, refusal));
  EXPECT_EQ(refusal, "Sweep index array size (1) does not correspond to the number of sweep variables (2).");
  EXPECT_FALSE(store.initListOfCurvesOnClipboard(root, "*", 2, path("dc.raw"), logger, {0}, {1, 0}, refusal));
  EXPECT_EQ(refusal, "Sweep permutation array size (1) does not correspond to the number of sweep variables (2).");
  ASSERT_TRUE(store.initListOfCurvesOnClipboard(root, "*", 3, path("dc.raw"), logger, {1, 0}, {2, 1}, refusal));
  EXPECT_EQ(list().permutedCurves[dc].front().sweepPermutation, (std::vector<unsigned>{1, 0}));
}

TEST_F(wxDataFileCurveDescriptionTest, LoadingClipboardCurvesReportsProgressAndShortCounts) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* first = simulate(dataFileTwoCurveCircuit, "first.raw");
  cCurvePlotDataSection* second = simulate(dataFileTwoCurveCircuit, "second.raw");
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_TRUE(first && second && dc);
  ASSERT_EQ(first->getCompleteNumberOfVariables(), 2u);
  ASSERT_TRUE(first->checkDbSupportActive());
  // Loads the sweep values of the matrix and keeps them while the test runs, as in the clipboard
  // list test above.
  const wxCurveDescription shown(dc, 0);
  // v(b) is folded into the outer sweep; these two load.
  const unsigned currents[] = {dc->findVariableIndex("i(v2)"), dc->findVariableIndex("i(v1)")};

  // An empty list ends the run with a message before any progress is reported.
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  EXPECT_TRUE(messages.has(6, "No curves defined for loading from database."));
  EXPECT_TRUE(progress.reports.empty());

  list().addSection(first);
  list().addSection(second);
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  EXPECT_TRUE(messages.cleared);
  // Four curves in two sections: 0 at the start, 2 of 4 is 50, 4 of 4 is 100, and a closing report
  // repeats 100.
  EXPECT_EQ(progress.percents(), (std::vector<unsigned>{0, 50, 100, 100}));
  for (const auto& report : progress.reports) EXPECT_EQ(report.first, "Loading curves from database.");
  ASSERT_EQ(configuration.dragAndDropEntries.size(), 4u);
  for (const auto& entry : configuration.dragAndDropEntries) EXPECT_TRUE(entry.curve.checkIsVariable());
  EXPECT_EQ(first->mVariables[0].referenceCount, 1);
  EXPECT_TRUE(messages.textsAt(3).empty());

  // Sweep-index curves without a permutation load nothing.
  list().clear();
  configuration.dragAndDropEntries.clear();
  progress.reports.clear();
  // A cut is defined by sweep indices together with a permutation. None is known for this section
  // yet, so both curves fail and the run ends with the short count 0 of 2.
  list().addCurve(dc, currents[0], {1, 0}, logger);
  list().addCurve(dc, currents[1], {2, 0}, logger);
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  EXPECT_TRUE(configuration.dragAndDropEntries.empty());
  EXPECT_TRUE(messages.has(3, "Loading of curves interrupted, loaded 0 of 2 curves."));
  ASSERT_FALSE(progress.reports.empty());
  EXPECT_EQ(progress.reports.back(), std::make_pair(std::string("Loading of curves was interrupted."), 100u));

  // With the browser's permutation they load as that cut.
  configuration.sweepPermutations[dc] = {0, 1};
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  ASSERT_EQ(configuration.dragAndDropEntries.size(), 2u);
  EXPECT_EQ(configuration.dragAndDropEntries.front().curve.postProcessDescription.sweepIndices,
            (std::vector<unsigned>{1, 0}));
}

TEST_F(wxDataFileCurveDescriptionTest, InterruptAndFailuresEndLoadingEarly) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* first = simulate(dataFileTwoCurveCircuit, "first.raw");
  cCurvePlotDataSection* second = simulate(dataFileTwoCurveCircuit, "second.raw");
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_TRUE(first && second && dc);
  const wxCurveDescription shown(dc, 0);
  // Six curves are wanted: two in each whole section, one by index, and one cut. The curve picked
  // by index counts again although its section is listed too.
  list().addSection(first);
  list().addSection(second);
  list().addCurve(first, 1, logger);
  list().addCurve(dc, 0, {1, 0}, logger);
  // Gives the cut what it needs to load, so that the interrupt alone explains why it is absent.
  configuration.sweepPermutations[dc] = {0, 1};
  // The answer is yes from the first question on, and by then the first section has been read. 2
  // of 6 is 33 percent in whole numbers.
  messages.interruptAt = 1;
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  // The first whole section (two of six curves), then only progress.
  EXPECT_EQ(configuration.dragAndDropEntries.size(), 2u);
  EXPECT_EQ(progress.percents(), (std::vector<unsigned>{0, 33, 33, 100, 100}));
  EXPECT_TRUE(messages.has(3, "Loading of curves interrupted, loaded 2 of 6 curves."));

  list().clear();
  configuration.dragAndDropEntries.clear();
  messages.interruptAt = 0;
  // The section has two curves, 0 and 1, so `1 - in` is the other one whichever place v(in) has.
  const unsigned in = first->findVariableIndex("v(in)");
  first->mVariables[in].setFlagMustClose(true);
  list().addCurve(first, in, logger);
  list().addCurve(first, 1 - in, logger);
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  // The curve marked for closing is refused while the other one still loads, which leaves one
  // entry and a count of 1 of 2.
  EXPECT_TRUE(messages.has(4, "Failed to load curve from data base."));
  EXPECT_TRUE(messages.has(3, "Loading of curves interrupted, loaded 1 of 2 curves."));
  EXPECT_EQ(configuration.dragAndDropEntries.size(), 1u);
}

TEST_F(wxDataFileCurveDescriptionTest, ClipboardEntriesTakeStoredStyles) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_TRUE(tran && dc);
  bool created = false;
  store.findOrCreateDataSectionDescription(tran, created);
  store.findOrCreateDataSectionDescription(dc, created);
  // The entry is made before any style is set, so it starts without the red. Only the explicit
  // call below brings stored styles into existing entries.
  configuration.addDragAndDropEntry(wxCurveDescription(tran, 2));
  wxCurveDescription cut(dc, 0);
  // Permutation first, then sweep indices. setCurveStyle further down uses the same pair, and it
  // has to match for this cut to find its style.
  cut.postProcessDescription.initForSweepMatrix({0, 1}, {1, 0});
  configuration.clipBoardEntries.emplace_back(cut);
  wxCurveStyle red, blue;
  red.realColour = 0x0000FF;
  blue.realColour = 0xFF0000;
  store.setCurveStyle(tran, 2, red);
  store.setCurveStyle(dc, 0, {0, 1}, {1, 0}, blue);
  // True updates the drag-and-drop entries and leaves the clipboard entries alone; false does the
  // clipboard entries.
  store.addStyleToClipboardCurves(true);
  EXPECT_EQ(configuration.dragAndDropEntries.front().curve.curveStyle.realColour, 0x0000FFu);
  EXPECT_NE(configuration.clipBoardEntries.front().curve.curveStyle.realColour, 0xFF0000u);
  store.addStyleToClipboardCurves(false);
  EXPECT_EQ(configuration.clipBoardEntries.front().curve.curveStyle.realColour, 0xFF0000u);
  EXPECT_EQ(store.getCurveDescriptionBase(root, dc, 0, {0, 1}, {1, 0}).curveStyle.realColour, 0xFF0000u);
}

TEST_F(wxDataFileCurveDescriptionTest, StylesSurviveAReloadThatAddsCurves) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(dataFileTwoCurveCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  bool created = false;
  store.findOrCreateDataSectionDescription(tran, created);
  wxCurveStyle chosen;
  chosen.realColour = 0x0000FF;
  // Curve 1 is i(v1). The red colour marks it, so it can be recognised after the reload.
  store.setCurveStyle(tran, 1, chosen);

  // The same file again, with one more node.
  ASSERT_TRUE(runNgspice(dir,
                         "source\n"
                         "v1 in 0 dc 1 pulse(0 1 0 1u 1u 2u 4u)\n"
                         "r1 in mid 1k\n"
                         "r2 mid 0 1k\n"
                         ".tran 1u 10u\n"
                         ".end\n",
                         "tran.raw", false));
  cFileDbSupport& file = root.findDbSupport(path("tran.raw"));
  cCurvePlotParserNutmeg reader(root, driver);
  ASSERT_EQ(driver.reloadFromFile(reader, root, file), rc_ok) << sink.all();
  std::vector<cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  root.getListOfAssociatedSections(&file, sections, false, marked);
  ASSERT_EQ(sections.size(), 1u);
  // The reader keeps the section and its curves, appending the new one.
  ASSERT_EQ(sections.front(), tran);
  ASSERT_EQ(tran->getCompleteNumberOfVariables(), 3u);
  // The style is looked up by index below, so the index has to name the same curve as before for
  // the colour check to mean anything.
  ASSERT_EQ(tran->mVariables[1].name, "i(v1)");
  // The records are brought in line with the reloaded file before marked sections are closed. That
  // `created` is false afterwards proves the old record was kept and not replaced by a new one.
  store.updateAfterReload(root, {&file});
  store.closeAllMarkedSections();
  wxSectionCurveDescription& record = store.findOrCreateDataSectionDescription(tran, created);
  EXPECT_FALSE(created);
  ASSERT_EQ(record.numberOfStyles(), 3u);
  EXPECT_EQ(store.getCurveDescriptionBase(root, tran, 1).curveStyle.realColour, 0x0000FFu);
  // The added curve has no earlier style and gets a default colour chosen by its index, 2. The
  // last two checks show that its values can be read from the new file.
  EXPECT_EQ(record.style(2).realColour, colourList::get_colour_from_list(2, 255, 100));
  const wxCurveDescription added = store.getCurveDescription(root, tran, 2);
  EXPECT_EQ(added.getName(), tran->mVariables[2].name);
  EXPECT_GT(added.size(), 0u);
}

// Every curve of a section plotted at once is read in one pass; the values
// equal those a description per curve reads, and ngspice's own. The pass
// holds nothing once the entries are made: each curve is held by its entry
// alone, the sweep by every entry.
TEST_F(wxDataFileCurveDescriptionTest, CurvesPlottedTogetherEqualThoseLoadedOneByOne) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  ASSERT_TRUE(tran->checkDbSupportActive());
  const rawPlot ngspice = decoded("tran.raw");
  // The decoded file holds the time values first, so curve k of the section is found at position k
  // + 1.
  ASSERT_EQ(ngspice.values.size(), tran->mVariables.size() + 1);
  // A second, separate reading of the same file. Loading curves from it leaves the reference
  // counts of `tran` untouched, which the checks below depend on.
  cCurvePlotDataFile single;
  cCurvePlotParserNutmeg reader(single, driver);
  ASSERT_EQ(driver.parseFromFile(reader, single, path("tran.raw")), rc_ok) << sink.all();
  cCurvePlotDataSection* alone = single.getDataSectionFromIndex(0);
  ASSERT_NE(alone, nullptr);

  const auto values = [](const wxCurveDescription& curve) {
    return std::vector<double>(curve.doubleVariable(), curve.doubleVariable() + curve.size());
  };
  // Expects each loaded curve in exactly one entry, since it asks for a count of 1. It also
  // empties the entries at the end, so that a caller can start the next load at once.
  const auto expectPlottedValues = [&](size_t count) {
    ASSERT_EQ(configuration.dragAndDropEntries.size(), count);
    for (const auto& entry : configuration.dragAndDropEntries) {
      const wxCurveDescription& curve = entry.curve;
      const unsigned index = curve.postProcessDescription.curveIndex;
      SCOPED_TRACE(curve.getName());
      const wxCurveDescription oneByOne(alone, index);
      EXPECT_EQ(values(curve), values(oneByOne));
      EXPECT_EQ(values(curve), ngspice.values[index + 1]);
      EXPECT_EQ(std::vector<double>(curve.doubleSweepVariable(), curve.doubleSweepVariable() + curve.size()),
                ngspice.values[0]);
      EXPECT_EQ(tran->mVariables[index].referenceCount, 1);
    }
    // Every entry holds the shared time values once, so the count equals the number of entries.
    // Dropping the entries has to bring all counts to 0; anything left would be a reference the
    // loading pass kept.
    EXPECT_EQ(tran->mSweepVariables[0].referenceCount, int(count));
    configuration.dragAndDropEntries.clear();
    for (const cCurvePlotVariable& curve : tran->mVariables) EXPECT_EQ(curve.referenceCount, 0);
    EXPECT_EQ(tran->mSweepVariables[0].referenceCount, 0);
  };

  list().addSection(tran);
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  expectPlottedValues(tran->mVariables.size());

  // Curves picked by index, one named twice.
  list().clear();
  list().addCurve(tran, 2, logger);
  list().addCurve(tran, 0, logger);
  list().addCurve(tran, 2, logger);
  store.getCurveDescriptionsForClipboardCurves(root, progress, logger);
  ASSERT_EQ(configuration.dragAndDropEntries.size(), 3u);
  // Naming a curve twice makes two entries with one reference each. The last entry, the second one
  // for curve 2, is removed because the helper allows just one per curve.
  EXPECT_EQ(tran->mVariables[2].referenceCount, 2);
  configuration.dragAndDropEntries.pop_back();
  expectPlottedValues(2);
}

}  // namespace
