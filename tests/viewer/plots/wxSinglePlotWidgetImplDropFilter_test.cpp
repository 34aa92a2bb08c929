/*
 * Checks how a plot filters a dragged curve list at the moment of the drop. Each table row fills
 * the plot, builds a list in the shared configuration and calls the plot's drop entry directly.
 * The plot edits that same list in place, so the test renders what is left as text and compares it
 * with the expected text. The accept flags in the configuration and the status lines recorded by
 * the page are compared as well. Sections are named by single letters throughout, so a row can be
 * read without pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace {

// A curve list dragged from the waveform browser and dropped on a plot
// through the plot's drop entry: the list loses what the plot refuses; the
// plot itself gains nothing.
struct singlePlotDropFilterCase {
  const char* what;
  std::vector<unsigned> plotHolds;  // transient curves already shown
  bool checkUnit;
  // Becomes the plot's complexRepresentation before the drop. It is 8 in every row except the one
  // about a third y axis, which uses 10.
  unsigned representation;
  // Each letter is a key of the fixture's section map and adds that section as a whole.
  std::string wholeSections;
  std::vector<std::pair<char, std::vector<unsigned>>> picked;
  std::string sweepCuts;     // one cut each, taking the clipboard's permutation
  std::string permutedCuts;  // one cut each with a permutation of its own
  // Must match describe() to the character. A blank follows each picked entry, so an empty
  // selection reads "picked=cuts=" without a gap.
  std::string remaining;
  bool allAccepted;
  bool someLeft;
  // Text expected after "status 2 "; empty means that no status line may appear, even if something
  // was dropped from the list, as with the index the section lacks.
  std::string message;
};

// Keeps one plot in its own window and three simulated sections, which all rows of the table
// reuse.
class singlePlotDropFilterTest : public ox3::test::plotDrawingFixture {
 protected:
  ox3::test::plotsRecordingPage page{&root};
  gtkOxTopWidget* top = nullptr;
  wxSinglePlotWidgetImpl* plot = nullptr;
  std::map<char, ox3::cCurvePlotDataSection*> sections;

  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    // drop() hands this name to on_drop as the format, so it has to be set before any drop.
    configuration.internalDndFormatName = wxCurveListDataObject::getInternalDndFormatStr(&configuration);
    top = new gtkOxTopWidget(guiRoot(), nullptr, 400, 300);
    plot = new wxSinglePlotWidgetImpl(top, configuration, page, 0, 0, 400, 300);
    top->setContents("Drop plot", plot);
    plot->plotName = "Plot 1";
    sections['T'] = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
    sections['A'] = simulate(ox3::test::curvesAcCircuit, "ac.raw");
    sections['D'] = simulate(ox3::test::curvesNestedDcCircuit, "nested.raw");
    for (const auto& [name, section] : sections) ASSERT_NE(section, nullptr) << name;
    // The cuts built below pass two indices, one for each sweep variable.
    ASSERT_EQ(sections['D']->mSweepVariables.size(), 2u);
    // The table refers to curves by number, so the order is pinned here: holding {1, 2} means a
    // voltage and a current, two different y units.
    ASSERT_EQ(sections['T']->findVariableIndex("v(out)"), 1u);
    ASSERT_EQ(sections['T']->findVariableIndex("i(v1)"), 2u);
  }
  void TearDown() override {
    // The plot was handed to this window as its contents and is not deleted separately. After a
    // skipped SetUp the pointer is still null, and deleting null does nothing.
    delete top;
    ox3::test::gtkTestDrain();
  }

  // As the browser starts its drag.
  void buildList(const singlePlotDropFilterCase& c) {
    configuration.initDragAndDropCopyOperation();
    configuration.flagCurveListMode = true;
    wxListOfCurveDescriptions& list = configuration.listOfCurveDescriptions;
    for (char s : c.wholeSections) list.addSection(sections[s]);
    for (const auto& [s, indices] : c.picked)
      for (unsigned k : indices) list.addCurve(sections[s], k, configuration.logger);
    for (char s : c.sweepCuts) list.addCurve(sections[s], 0, std::vector<unsigned>{1, 2}, configuration.logger);
    // This overload takes the permutation {1, 0} ahead of the cut indices {1, 2}, so the entry
    // lands in permutedCurves instead of sweepIndexCurves.
    for (char s : c.permutedCuts)
      list.addCurve(sections[s], 0, std::vector<unsigned>{1, 0}, std::vector<unsigned>{1, 2}, configuration.logger);
  }

  bool drop() {
    // The payload is only the four bytes of the configuration's identity. The curves themselves
    // stay in the configuration, where buildList() put them and describe() looks afterwards.
    const uint32_t id = configuration.instanceIdentity();
    return plot->on_drop(0, 0, configuration.internalDndFormatName, reinterpret_cast<const char*>(&id), 4);
  }

  char nameOf(const ox3::cCurvePlotDataSection* section) const {
    for (const auto& [name, s] : sections)
      if (s == section) return name;
    // A section the fixture does not know shows up as a question mark and fails the text
    // comparison.
    return '?';
  }

  // "whole=AT picked=T:2,0 cuts=D perm=", sections in name order.
  std::string describe() const {
    const wxListOfCurveDescriptions& list = configuration.listOfCurveDescriptions;
    std::string whole, cuts, perm;
    // Collecting by letter makes the text independent of the order in which the list holds its
    // sections. The whole sections are sorted below for the same reason; cuts need no sorting, as
    // no row uses more than one letter there.
    std::map<char, std::string> picked;
    for (auto* s : list.sections) whole += nameOf(s);
    for (const auto& [s, indices] : list.curveIndices) {
      std::string& text = picked[nameOf(s)];
      for (unsigned k : indices) text += (text.empty() ? "" : ",") + std::to_string(k);
    }
    for (const auto& entry : list.sweepIndexCurves) cuts += nameOf(entry.first);
    for (const auto& entry : list.permutedCurves) perm += nameOf(entry.first);
    std::sort(whole.begin(), whole.end());
    std::string text = "whole=" + whole + " picked=";
    for (const auto& [name, indices] : picked) text += std::string(1, name) + ":" + indices + " ";
    return text + "cuts=" + cuts + " perm=" + perm;
  }
};

TEST_F(singlePlotDropFilterTest, BrowserListKeepsOnlyWhatThePlotTakes) {
  const std::string failedX = "Drag-and-drop operation to \"Plot 1\" failed (incompatible x axes).";
  const std::string someX = "Some curves were not accepted in \"Plot 1\" (incompatible x axes).";
  const std::string someY = "Some curves were not accepted in \"Plot 1\" (incompatible y axes).";
  const std::string someKind = "Some curves were not accepted in \"Plot 1\" (incompatible data type).";
  const std::vector<singlePlotDropFilterCase> cases = {
      {"an empty plot learns the x unit from the first section", {}, true, 8, "T", {{'A', {0, 1}}}, "", "",
       "whole=T picked=cuts= perm=", false, true, someX},
      {"a section over another x unit goes", {1}, true, 8, "A", {}, "", "", "whole= picked=cuts= perm=", false,
       false, failedX},
      {"without the unit check it stays", {1}, false, 8, "A", {}, "", "", "whole=A picked=cuts= perm=", true, true,
       ""},
      {"a curve needing a third y axis goes", {1, 2}, false, 10, "", {{'A', {0}}, {'T', {0}}}, "", "",
       "whole= picked=T:0 cuts= perm=", false, true, someY},
      {"a sweep matrix picked without a cut is of the wrong kind", {}, true, 8, "T", {{'D', {0}}}, "", "",
       "whole=T picked=cuts= perm=", false, true, someKind},
      {"cuts follow their x variable's unit; permuted cuts stay untested", {1}, true, 8, "", {}, "D", "D",
       "whole= picked=cuts= perm=D", false, true, someX},
      {"cuts fit an empty plot", {}, true, 8, "", {}, "D", "", "whole= picked=cuts=D perm=", true, true, ""},
      {"an index the section lacks goes", {}, true, 8, "", {{'T', {1, 99}}}, "", "",
       "whole= picked=T:1 cuts= perm=", false, true, ""},
  };
  for (const singlePlotDropFilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows share the plot, so the curves of the row before must go first.
    plot->clear();
    for (unsigned k : c.plotHolds) {
      wxCurveDescription curve(sections['T'], k, ox3::test::plainStyle(ox3::test::red));
      ASSERT_TRUE(plot->addToPlot(curve));
    }
    configuration.checkXAxisUnit = c.checkUnit;
    plot->complexRepresentation = wxSinglePlotWidgetImpl::complex_data_conversion_type(c.representation);
    buildList(c);
    // Cleared after the set-up, so that only calls made during the drop are compared.
    page.calls.clear();

    // The drop answers false only when nothing is left, as for the AC section over a transient
    // curve. A partly refused list still answers true.
    EXPECT_EQ(drop(), c.someLeft || c.allAccepted);
    EXPECT_EQ(describe(), c.remaining);
    EXPECT_EQ(configuration.flagDropAccepted, c.allAccepted);
    EXPECT_EQ(configuration.flagDropSomeAccepted, c.someLeft);
    std::vector<std::string> status;
    // A search limited to position 0 matches only at the start, so this keeps just the calls that
    // begin with "status ".
    for (const std::string& call : page.calls)
      if (call.rfind("status ", 0) == 0) status.push_back(call);
    const std::vector<std::string> shown =
        c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{"status 2 " + c.message};
    EXPECT_EQ(status, shown);
    EXPECT_EQ(plot->curves.size(), c.plotHolds.size()) << "nothing added";
  }
}

}  // namespace
