/*
 * Drops a curve list on a table and checks how the drop trims that list. Each case fills the
 * table, builds the list in the shared configuration and then sends only the configuration's
 * identity through the drop entry. Afterwards the same list is rendered as text and compared,
 * together with the accept flags, the messages shown and the table's unchanged size. Sections come
 * from ngspice runs and are named by one letter throughout.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/viewer/table/tableTestSupport.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace ox3::test {
namespace {

// A curve list dragged from the waveform browser and dropped on a table
// through the table's drop entry: the list loses what the table refuses;
// the table itself gains nothing.
struct tableDropFilterCase {
  const char* what;
  char tableHolds;  // '-' empty, 'T' transient curves, 'D' the sweep matrix
  bool checkUnit;
  // Each letter is a key of the fixture's section map, so "TA" adds the transient section and then
  // the AC one.
  std::string wholeSections;
  std::vector<std::pair<char, std::vector<unsigned>>> picked;
  std::string sweepCuts;      // sections with one cut each
  std::string emptyCutLists;  // sections with an empty cut list
  std::string remaining;
  bool allAccepted;
  bool someLeft;
  // Empty means that no message may appear, even if the list lost something, as with an
  // out-of-range index.
  std::string message;
};

class tableDropFilterFixture : public tableFixture {
 protected:
  void SetUp() override {
    tableFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    table->tablePageName = "Table 1";
    sections['T'] = simulate(curvesTransientCircuit, "tran.raw");
    sections['A'] = simulate(curvesAcCircuit, "ac.raw");
    sections['D'] = simulate(curvesNestedDcCircuit, "nested.raw");
    for (const auto& [name, section] : sections) ASSERT_NE(section, nullptr) << name;
    // The cases rest on these counts: T and A differ in x unit but not in sweep columns, while D
    // has one column more.
    ASSERT_EQ(sections['T']->mSweepVariables.size(), 1u);
    ASSERT_EQ(sections['A']->mSweepVariables.size(), 1u);
    ASSERT_EQ(sections['D']->mSweepVariables.size(), 2u);
  }

  // As the browser starts its drag.
  void buildList(const tableDropFilterCase& c) {
    // Nothing else in the fixture resets the list between cases, so this call has to come before
    // the additions.
    configuration.initDragAndDropCopyOperation();
    configuration.flagCurveListMode = true;
    wxListOfCurveDescriptions& list = configuration.listOfCurveDescriptions;
    for (char s : c.wholeSections) list.addSection(sections[s]);
    for (const auto& [s, indices] : c.picked)
      for (unsigned k : indices) list.addCurve(sections[s], k, configuration.logger);
    for (char s : c.sweepCuts) list.addCurve(sections[s], 0, std::vector<unsigned>{1, 2}, configuration.logger);
    // Indexing alone creates the entry, leaving a section key with no cuts behind it.
    for (char s : c.emptyCutLists) list.sweepIndexCurves[sections[s]];
  }

  bool drop() {
    const uint32_t id = configuration.instanceIdentity();
    // The payload is just the four bytes of the identity; the curves themselves stay in the
    // configuration.
    return table->on_drop(0, 0, wxCurveListDataObject::getInternalDndFormatStr(&configuration),
                          reinterpret_cast<const char*>(&id), 4);
  }

  char nameOf(const cCurvePlotDataSection* section) {
    for (const auto& [name, s] : sections)
      if (s == section) return name;
    return '?';
  }

  // "whole=AT picked=T:2,0 cuts=D", sections in name order.
  std::string describe() {
    const wxListOfCurveDescriptions& list = configuration.listOfCurveDescriptions;
    std::string whole, cuts;
    std::map<char, std::string> picked;
    for (auto* s : list.sections) whole += nameOf(s);
    for (const auto& [s, indices] : list.curveIndices) {
      // The entry is created even when there are no indices, so a section left with an empty index
      // list would show as "D: " and fail the comparison.
      std::string& text = picked[nameOf(s)];
      for (unsigned k : indices) text += (text.empty() ? "" : ",") + std::to_string(k);
    }
    for (const auto& entry : list.sweepIndexCurves) cuts += nameOf(entry.first);
    for (const auto& entry : list.permutedCurves) cuts += nameOf(entry.first);
    // Sorting makes the text independent of the containers' order: T and A read "AT". Picked
    // indices keep their list order, so {2, 0} reads "2,0".
    std::sort(whole.begin(), whole.end());
    std::sort(cuts.begin(), cuts.end());
    std::string text = "whole=" + whole + " picked=";
    for (const auto& [name, indices] : picked) text += std::string(1, name) + ":" + indices + " ";
    return text + "cuts=" + cuts;
  }

  // Use only letters filled in SetUp, since indexing with another one would insert a null section.
  std::map<char, cCurvePlotDataSection*> sections;
};

TEST_F(tableDropFilterFixture, BrowserListKeepsOnlyWhatTheTableTakes) {
  const std::string failedNb = "Drag-and-drop operation to \"Table 1\" failed (incompatible number of x axes).";
  const std::string someNb = "Some curves were not accepted in \"Table 1\" (incompatible number of x axes).";
  const std::string someX = "Some curves were not accepted in \"Table 1\" (incompatible x axes).";
  const std::vector<tableDropFilterCase> cases = {
      {"a section over another x unit goes whole", 'T', true, "TA", {}, "", "", "whole=T picked=cuts=", false, true,
       someX},
      {"without the unit check it stays", 'T', false, "A", {}, "", "", "whole=A picked=cuts=", true, true, ""},
      {"an empty table takes any one-sweep section", '-', true, "TA", {}, "", "", "whole=AT picked=cuts=", true, true,
       ""},
      {"picked curves follow their section's x unit", 'T', true, "", {{'T', {2, 0}}, {'A', {0, 1}}}, "", "",
       "whole= picked=T:2,0 cuts=", false, true, someX},
      {"a sweep matrix needs as many sweep columns", 'T', true, "", {{'D', {0, 1}}}, "", "", "whole= picked=cuts=",
       false, false, failedNb},
      {"a sweep matrix fits a matrix table, one sweep does not", 'D', true, "T", {{'D', {1}}}, "", "",
       "whole= picked=D:1 cuts=", false, true, someNb},
      {"a whole sweep matrix is never taken whole", '-', true, "D", {}, "", "", "whole= picked=cuts=", false, false,
       failedNb},
      {"cuts are not examined; an empty cut list goes", 'T', true, "", {}, "D", "A", "whole= picked=cuts=D", false,
       true, ""},
      {"an index the section lacks goes", '-', true, "", {{'T', {0, 99}}}, "", "", "whole= picked=T:0 cuts=", false,
       true, ""},
  };
  for (const tableDropFilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    table->clear(true);
    if (c.tableHolds == 'T') {
      for (unsigned k = 0; k < 2; ++k) ASSERT_TRUE(add(sections['T'], k));
    }
    if (c.tableHolds == 'D') {
      ASSERT_TRUE(add(sections['D'], 0));
    }
    table->checkXAxisUnit = c.checkUnit;
    // Taken after the table is filled and before the drop, so the later comparison sees only what
    // the drop did.
    const unsigned sweeps = table->sweepCount(), columns = table->gridList.getNumberOfOrdinaryVariables();
    buildList(c);
    owner.messages.clear();

    // The drop reports true even when every curve is refused; refusal shows in the flags and
    // messages.
    EXPECT_TRUE(drop());
    EXPECT_EQ(describe(), c.remaining);
    EXPECT_EQ(configuration.flagDropAccepted, c.allAccepted);
    EXPECT_EQ(configuration.flagDropSomeAccepted, c.someLeft);
    EXPECT_EQ(configuration.targetPlotName, "Table 1");
    const std::vector<std::string> shown =
        c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{"2 " + c.message + " | "};
    EXPECT_EQ(owner.messages, shown);
    EXPECT_EQ(table->sweepCount(), sweeps) << "nothing added";
    EXPECT_EQ(table->gridList.getNumberOfOrdinaryVariables(), columns) << "nothing added";
    if (!c.someLeft) {
      EXPECT_FALSE(table->dropPositionValid);
    }
  }
}

}  // namespace
}  // namespace ox3::test
