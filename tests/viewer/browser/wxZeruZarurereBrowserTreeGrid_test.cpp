#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "tests/viewer/browser/browserTestSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using namespace zeruZarurereBrowserTreeGrid;

// An operating point and a transient of a two-stage RC in one raw file.
const char* const browserTwoStageCircuit =
    "two stage rc\n"
    "v1 in 0 dc 1 pulse(0 1 0 1u 1u 1m 2m)\n"
    "r1 in mid 1k\n"
    "c1 mid 0 100n\n"
    "r2 mid out 1k\n"
    "c2 out 0 100n\n"
    ".op\n"
    ".tran 10u 500u\n"
    ".end\n";

// The same nested dc sweep twice: two sections of one file with equal
// sweep values.
const char* const browserTwiceNestedCircuit =
    "nested dc twice\n"
    "v1 a 0 dc 0\n"
    "v2 b 0 dc 1\n"
    "r1 a b 1k\n"
    ".dc v1 0 2 0.5 v2 1 3 1\n"
    ".dc v1 0 2 0.5 v2 1 3 1\n"
    ".end\n";

// The variables of each plot as ngspice's ASCII twin of the run lists
// them (the first one is the plot's sweep).
std::vector<std::vector<std::string>> browserAsciiPlots(const oxTestTempDirectory& dir, const std::string& circuit) {
  EXPECT_TRUE(runNgspice(dir, circuit, "twin.raw", true));
  std::ifstream in((dir / "twin.raw").string());
  std::vector<std::vector<std::string>> plots;
  std::string line;
  bool listing = false;
  while (std::getline(in, line)) {
    if (line.rfind("Plotname:", 0) == 0) plots.emplace_back();
    if (line.rfind("Variables:", 0) == 0) {
      listing = true;
      continue;
    }
    if (line.rfind("Values:", 0) == 0) listing = false;
    if (listing && !plots.empty()) {
      std::istringstream words(line);
      std::string index, name;
      if (words >> index >> name) plots.back().push_back(name);
    }
  }
  return plots;
}

class browserTreeTest : public browserFixture {
 protected:
  // A section with run index and run parameters, one curve "v(out)".
  cCurvePlotDataSection* runSection(const std::string& file, unsigned run,
                                    const std::vector<std::pair<std::string, double>>& parameters) {
    cCurvePlotDataSection* section = root.addDataSection("tran", file);
    section->mFileDbSupport->displayName = file;
    section->mStepIndex = run;
    for (const auto& [name, value] : parameters) section->pushBackStepParameter(name, value);
    section->addVariable(root.addType(), "v(out)");
    return section;
  }
  void order(std::vector<unsigned> levels) { configuration.browserConfiguration.mGroupPriorities = std::move(levels); }
};

TEST_F(browserTreeTest, NgspiceFilesBuildTheTreeOfTheLevelRules) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_EQ(::mkdir(path("copy").c_str(), 0755), 0);
  ASSERT_NE(simulate(browserTwoStageCircuit, "stages.raw"), nullptr);
  ASSERT_NE(simulate(browserTwoStageCircuit, "copy/stages.raw"), nullptr);
  const auto plots = browserAsciiPlots(dir, browserTwoStageCircuit);
  ASSERT_EQ(plots.size(), 2u);
  tree->appendNewSections();

  // Rules by hand: the file level, no name, alter or run parts, the
  // analysis kinds the plot names give telling the two plots apart, the
  // curves as leaves.
  std::vector<std::string> expected;
  for (const std::string file : {"stages.raw", "stages.raw (2)"}) {
    expected.push_back("0 3 " + file);
    for (unsigned p = 0; p < 2; ++p) {
      expected.push_back(p == 0 ? "1 5 op" : "1 5 tran");
      for (size_t v = 1; v < plots[p].size(); ++v) expected.push_back("2 13 " + plots[p][v]);
    }
  }
  EXPECT_EQ(rows(), expected) << dump();
  expectConsistentTree();
  EXPECT_EQ(tree->effectiveNbOfRows, 2u);

  // What the rows stand for: the file row and the last row above the
  // curves carry the section, every leaf its own curve.
  cCurvePlotDataSection* op = root.getDataSectionFromIndex(0);
  cCurvePlotDataSection* tran = root.getDataSectionFromIndex(1);
  const wxBrowserRow& file = tree->mRows[0];
  EXPECT_EQ(file.mObject, op);
  cFileDbSupport* record = nullptr;
  EXPECT_TRUE(file.checkDefinesFile(record));
  EXPECT_EQ(record, op->mFileDbSupport);
  const unsigned second = rowOf("tran");
  EXPECT_EQ(tree->mRows[second].mObject, tran);
  EXPECT_EQ(tree->mRows[second].mCurveIndex, -1);
  for (unsigned r = second + 1; r < second + plots[1].size(); ++r) {
    cCurvePlotDataSection* section = nullptr;
    int curve = -1;
    ASSERT_TRUE(tree->mRows[r].checkDefinesCurve(section, curve)) << r;
    EXPECT_EQ(section, tran);
    EXPECT_EQ(tran->mVariables[static_cast<size_t>(curve)].name, tree->mRows[r].mValue);
  }
  // A second call adds nothing: every section is shown.
  tree->appendNewSections();
  EXPECT_EQ(rows(), expected);
}

// A ladder of 220 resistors whose lines come in a shuffled order, so
// ngspice writes its nodes out of order.
std::string browserShuffledLadder(unsigned stages) {
  std::vector<unsigned> order(stages);
  for (unsigned k = 0; k < stages; ++k) order[k] = k;
  std::shuffle(order.begin(), order.end(), std::mt19937(220));
  std::string circuit = "shuffled ladder\n";
  for (unsigned k : order) {
    circuit += "r" + std::to_string(k) + " n" + std::to_string(k) + " n" + std::to_string(k + 1) + " 1k\n";
  }
  circuit += "rend n" + std::to_string(stages) + " 0 1k\nv1 n0 0 dc 1\n.tran 1u 10u\n.end\n";
  return circuit;
}

// The browser lists a section's curves in their natural order: the node
// voltages by the number in their names, then the current.
TEST_F(browserTreeTest, CurvesOfManyNodesAreListedByTheirNumbers) {
  OX_SKIP_WITHOUT_NGSPICE();
  constexpr unsigned stages = 220;
  driver.flagCreateCurveHierarchy = true;
  ASSERT_NE(simulate(browserShuffledLadder(stages), "ladder.raw"), nullptr);
  const auto written = browserAsciiPlots(dir, browserShuffledLadder(stages));
  ASSERT_EQ(written.size(), 1u);
  ASSERT_EQ(written[0][0], "time");
  ASSERT_NE(written[0][1], "v(n0)") << "ngspice wrote the nodes in order; the test shows nothing";
  tree->appendNewSections();

  std::vector<std::string> expected;
  for (unsigned k = 0; k <= stages; ++k) expected.push_back("v(n" + std::to_string(k) + ")");
  std::vector<std::string> shown;
  for (const wxBrowserRow& row : tree->mRows)
    if (row.mType == row_curve_name) shown.push_back(row.mValue);
  ASSERT_EQ(shown.size(), written[0].size() - 1) << dump();
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + expected.size()), expected) << dump();
  for (size_t r = expected.size(); r < shown.size(); ++r) EXPECT_EQ(shown[r].substr(0, 2), "i(") << dump();
}

TEST_F(browserTreeTest, SweepMatrixShowsOneValueLevelAndFiltersValuesBehindDots) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* nested = simulate(curvesNestedDcCircuit, "nested.raw");
  ASSERT_NE(nested, nullptr);
  ASSERT_EQ(nested->mSweepVariables.size(), 2u);
  const auto plots = browserAsciiPlots(dir, curvesNestedDcCircuit);
  ASSERT_EQ(plots.size(), 1u);
  // v(b) is the outer sweep (.dc ... v2 1 3 1): three values, the curves
  // are the variables that are neither sweep.
  std::vector<std::string> curves;
  for (const auto& name : plots[0])
    if (name != "v(v-sweep)" && name != "v(b)") curves.push_back(name);
  tree->appendNewSections();
  std::vector<std::string> expected{"0 3 nested.raw"};
  for (const char* value : {"1", "2", "3"}) {
    expected.push_back(std::string("1 11 v(b)=") + value);
    for (const auto& curve : curves) expected.push_back("2 13 " + curve);
  }
  EXPECT_EQ(rows(), expected) << dump();
  expectConsistentTree();
  // A curve row below "v(b)=3" is the cut at value index 2 of v(b).
  const unsigned cut = rowOf(curves[0], rowOf("v(b)=3"));
  EXPECT_EQ(tree->mRows[cut].mSweepIndices, (std::vector<unsigned>{2, 0}));
  EXPECT_EQ(configuration.sweepPermutations.at(nested), (std::vector<unsigned>{0, 1}));

  // A rejected value leaves its siblings and one "..." row after them.
  configuration.browserConfiguration.insertSweepVariables(root);
  ASSERT_TRUE(configuration.browserConfiguration.setSweepVariableFilter("v(b)", "2", false));
  tree->cleanUpdate();
  expected = {"0 3 nested.raw"};
  for (const char* value : {"1", "3"}) {
    expected.push_back(std::string("1 11 v(b)=") + value);
    for (const auto& curve : curves) expected.push_back("2 13 " + curve);
  }
  expected.push_back("1 1 ...");
  EXPECT_EQ(rows(), expected) << dump();
  expectConsistentTree();

  // With the inner sweep named first, it becomes the value level.
  ASSERT_TRUE(configuration.browserConfiguration.setSweepVariableOrder({"v(v-sweep)"}));
  configuration.browserConfiguration.clearRules();
  tree->cleanUpdate();
  EXPECT_EQ(rows()[1], "1 11 v(v-sweep)=0");
  EXPECT_EQ(rows()[1 + (curves.size() + 1) * 4], "1 11 v(v-sweep)=2");
  EXPECT_EQ(rows().size(), 1 + 5 * (curves.size() + 1));
  expectConsistentTree();
}

TEST_F(browserTreeTest, SecondSectionWithTheSameSweepValuesGetsItsCurves) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(simulate(browserTwiceNestedCircuit, "twice.raw"), nullptr);
  ASSERT_EQ(root.sectionCount, 2u);
  // File, sweep values, curve name, then the index that tells the two
  // plots apart: the second plot matches every value and every curve.
  order({0, 6, 7, 5, 1, 2, 3, 4});
  tree->appendNewSections();
  expectConsistentTree();
  const auto lines = rows();
  const unsigned curve = rowOf("v(a)", rowOf("v(b)=2"));
  EXPECT_EQ(lines[curve], "2 13 v(a)");
  EXPECT_EQ(lines[curve + 1], "3 10 section (1)");
  EXPECT_EQ(lines[curve + 2], "3 10 section (2)") << dump();
  EXPECT_EQ(tree->mRows[curve + 2].mObject, root.getDataSectionFromIndex(1));
  EXPECT_EQ(tree->mRows[curve + 2].mSweepIndices, (std::vector<unsigned>{1, 0}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "3 10 section (2)"), 9);
}

TEST_F(browserTreeTest, CurveNameFirstSharesCurveRowsAcrossFiles) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_EQ(::mkdir(path("copy").c_str(), 0755), 0);
  ASSERT_NE(simulate(curvesTransientCircuit, "rc.raw"), nullptr);
  ASSERT_NE(simulate(curvesTransientCircuit, "copy/rc.raw"), nullptr);
  order({7, 0, 1, 2, 3, 4, 5, 6});
  tree->appendNewSections();
  const auto plots = browserAsciiPlots(dir, curvesTransientCircuit);
  std::vector<std::string> expected;
  for (size_t v = 1; v < plots[0].size(); ++v) {
    expected.push_back("0 13 " + plots[0][v]);
    expected.push_back("1 3 rc.raw");
    expected.push_back("1 3 rc.raw (2)");
  }
  EXPECT_EQ(rows(), expected) << dump();
  expectConsistentTree();
  // The lowest row of each branch stands for the curve of its file.
  const unsigned copyRow = rowOf("rc.raw (2)", rowOf(plots[0][2]));
  cCurvePlotDataSection* section = nullptr;
  int curve = -1;
  ASSERT_TRUE(tree->mRows[copyRow].checkDefinesCurve(section, curve));
  EXPECT_EQ(section, root.getDataSectionFromIndex(1));
  EXPECT_EQ(section->mVariables[static_cast<size_t>(curve)].name, plots[0][2]);
}

TEST_F(browserTreeTest, RunLevelsLabelsOrdersAndFilters) {
  struct styleCase {
    zeruZarurereConfiguration::browser_parameter_type style;
    std::vector<std::string> rows;
  };
  // Rules name b before a, so the hierarchy nests b, then a, then c.
  const std::vector<styleCase> cases = {
      {zeruZarurereConfiguration::browser_run_indices,
       {"0 3 f.raw", "1 7 run 1", "2 13 v(out)", "1 7 run 2", "2 13 v(out)"}},
      {zeruZarurereConfiguration::browser_run_indices_and_values,
       {"0 3 f.raw", "1 7 run 1, a = 1,b = 2,c = 3", "2 13 v(out)", "1 7 run 2, a = 1,b = 5,c = 3", "2 13 v(out)"}},
      {zeruZarurereConfiguration::browser_parameter_values,
       {"0 3 f.raw", "1 7 a = 1,b = 2,c = 3", "2 13 v(out)", "1 7 a = 1,b = 5,c = 3", "2 13 v(out)"}},
      {zeruZarurereConfiguration::browser_parameter_hierarchy,
       {"0 3 f.raw", "1 7 b = 2", "2 7 a = 1", "3 7 c = 3", "4 13 v(out)", "1 7 b = 5", "2 7 a = 1", "3 7 c = 3",
        "4 13 v(out)"}},
  };
  runSection("f.raw", 1, {{"a", 1}, {"b", 2}, {"c", 3}});
  runSection("f.raw", 2, {{"a", 1}, {"b", 5}, {"c", 3}});
  root.getDataSectionFromIndex(0)->mFileDbSupport->displayName = "f.raw";
  ASSERT_TRUE(configuration.browserConfiguration.setRunParameterOrder({"b", "a"}));
  tree->appendNewSections();
  for (const styleCase& c : cases) {
    configuration.browserParameterKind = c.style;
    tree->configurationChanged();
    EXPECT_EQ(rows(), c.rows) << "style " << c.style << "\n" << dump();
    expectConsistentTree();
  }
  tree->computeRunParameterPermutationArray(*root.getDataSectionFromIndex(0));
  EXPECT_EQ(tree->mRunParameterPermutation, (std::vector<unsigned>{1, 0, 2}));
  EXPECT_EQ(tree->mRunParameterRules, (std::vector<unsigned>{0, 1, 2}));

  // b = 5 rejected: in the hierarchy its branch is one "..." row; with
  // the flat labels the second run is the "..." row of the file.
  ASSERT_TRUE(configuration.browserConfiguration.setParameterFilter("b", "5", false));
  tree->cleanUpdate();
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"0 3 f.raw", "1 7 b = 2", "2 7 a = 1", "3 7 c = 3", "4 13 v(out)", "1 1 ..."}))
      << dump();
  configuration.browserParameterKind = zeruZarurereConfiguration::browser_run_indices;
  tree->configurationChanged();
  EXPECT_EQ(rows(), (std::vector<std::string>{"0 3 f.raw", "1 7 run 1", "2 13 v(out)", "1 1 ..."})) << dump();
  // Another hidden run adds nothing; a visible one goes before the dots.
  runSection("f.raw", 3, {{"a", 1}, {"b", 5}, {"c", 3}});
  runSection("f.raw", 4, {{"a", 1}, {"b", 7}, {"c", 3}});
  tree->appendNewSections();
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"0 3 f.raw", "1 7 run 1", "2 13 v(out)", "1 7 run 4", "2 13 v(out)", "1 1 ..."}))
      << dump();
  expectConsistentTree();
}

TEST_F(browserTreeTest, InsertionInTheMiddleMovesLaterGroupsAndCountsVisibleRows) {
  runSection("a.raw", 1, {});
  runSection("b.raw", 1, {});
  tree->appendNewSections();
  ASSERT_EQ(rows(), (std::vector<std::string>{"0 3 a.raw", "1 7 run 1", "2 13 v(out)", "0 3 b.raw", "1 7 run 1",
                                              "2 13 v(out)"}));
  EXPECT_EQ(tree->effectiveNbOfRows, 2u);
  // Under the collapsed file group of a.raw: no visible row more.
  runSection("a.raw", 2, {});
  tree->appendNewSections();
  EXPECT_EQ(rows(), (std::vector<std::string>{"0 3 a.raw", "1 7 run 1", "2 13 v(out)", "1 7 run 2", "2 13 v(out)",
                                              "0 3 b.raw", "1 7 run 1", "2 13 v(out)"}))
      << dump();
  expectConsistentTree();
  EXPECT_EQ(tree->effectiveNbOfRows, 2u);
  // Under the open group of b.raw the two new rows show.
  tree->expandNoRefresh(tree->mRows[rowOf("b.raw")].mExpanderIndex, true);
  const unsigned shown = tree->effectiveNbOfRows;
  runSection("b.raw", 2, {});
  tree->appendNewSections();
  expectConsistentTree();
  EXPECT_EQ(tree->effectiveNbOfRows, shown + 1);
}

TEST_F(browserTreeTest, LoneFileRowsAndEmptySections) {
  // A section whose only level is its file and that has no curve adds
  // nothing and is tried again; a file without sections is one plain row.
  cCurvePlotDataSection* empty = root.addDataSection("op", "e.raw");
  empty->mFileDbSupport->displayName = "e.raw";
  cFileDbSupport& bare = root.findDbSupport("bare.raw");
  bare.displayName = "bare.raw";
  tree->appendNewSections();
  EXPECT_EQ(rows(), (std::vector<std::string>{"0 2 bare.raw"})) << dump();
  EXPECT_EQ(tree->mShownSections.count(empty), 0u);
  EXPECT_EQ(tree->mRows[0].mObject, &bare);
  EXPECT_EQ(tree->mRows[0].mExpanderIndex, noExpander);
  empty->addVariable(root.addType(), "v(x)");
  tree->appendNewSections();
  EXPECT_EQ(rows(), (std::vector<std::string>{"0 2 bare.raw", "0 3 e.raw", "1 13 v(x)"})) << dump();
  expectConsistentTree();
}

}  // namespace
