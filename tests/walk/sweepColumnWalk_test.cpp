// A newcomer's table with a sweep column, opened as the README tells it:
// `run,x,y` whose first column holds each run's value over the run's rows.
// At the viewer's defaults the file is one section whose curve has a cut
// for each run; after `set_option parser_generate_sweep_matrices 0` each
// run is a section of its own. Every value the viewer exports is compared
// with what numpy reads from the file itself. A table with cells beyond its
// columns, opened under `--log FILE 4`, leaves its high warning in the log
// file and none of the per-cell warnings of level 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::sweepColumnWalkTest {
namespace {

const std::string kSweepTable = "run,x,y\n1,0,10\n1,1,11\n2,0,20\n2,1,21\n";
// Rows two and three hold one and two cells beyond the two columns.
const std::string kWideTable = "t,v\n0,1\n1,2,5\n2,3,6,7\n";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The rows numpy reads from an exported CSV beside the file's own rows of
// one run: "same" when they agree, else what differs.
std::string compareRun(const std::string& exported, const std::string& table, int run) {
  return pythonOutput(
      "import numpy as np\n"
      "t = np.genfromtxt(r'" + table + "', delimiter=',', names=True)\n"
      "want = t[t['run'] == " + std::to_string(run) + "]\n"
      "rows = [l for l in open(r'" + exported + "') if l.strip() and l[0] not in '#\"']\n"
      "got = np.array([[float(c) for c in l.strip().split(',')] for l in rows])\n"
      "if got.shape != (len(want), 2): print('shape', got.shape, open(r'" + exported + "').read())\n"
      "elif not (np.allclose(got[:, 0], want['x']) and np.allclose(got[:, 1], want['y'])): print('values', got)\n"
      "else: print('same')\n");
}

class sweepColumnWalk : public cViewerCommandWalk {
 protected:
  sweepColumnWalk() : cViewerCommandWalk("oxwalksweepcolumn", "numpy", "numpy", opens::tables_only) {}

  // The program with its dialogue, its viewer log at `level` (the
  // default where none is given), up to the dialogue's greeting.
  void start(const std::string& level = "") {
    std::ofstream(path("sweep.csv")) << kSweepTable;
    std::ofstream(path("wide.csv")) << kWideTable;
    std::vector<std::string> arguments{"--socket", "127.0.0.1", server.port(), "--log", log().string()};
    if (!level.empty()) arguments.push_back(level);
    program = std::make_unique<cWalkProgram>(arguments, folder.path());
    main = user.waitForWindow(kTuvoMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    converse();
  }
  // A plot of one curve exported to CSV: "" on success, else why.
  std::string exportCurve(const std::string& page, const std::string& section, const std::string& curve,
                          const std::string& csv) {
    const std::string made = server.ask("add_plot " + page + " analog 1 1");
    if (made.rfind("0", 0) != 0) return "add_plot answered " + made;
    const std::string added =
        server.ask("add_curve_to_plot_by_name " + page + " " + quoted(section) + " " + quoted(curve) + " 0");
    if (added != "0") return "adding " + curve + " answered " + added + "\n" + logText();
    const std::string written = server.ask("export_as_data " + page + " " + path(csv));
    if (written != "0") return "export answered " + written + "\n" + logText();
    return "";
  }
};

// At the defaults: one section, a cut named after each run's value, each
// cut the run's rows as numpy reads them.
TEST_F(sweepColumnWalk, aSweepColumnOpensAsOneSectionWithACutForEachRun) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_EQ(server.ask("open_file " + path("sweep.csv")), "0") << logText();
  EXPECT_EQ(sectionsNamed("sweep.csv"), 1) << "the sweep table is not one section";
  std::vector<std::string> names;
  for (int k = 0; k < 10; ++k) {
    const std::string reply = server.ask("get_curve_name sweep.csv " + std::to_string(k));
    if (reply == "1") break;
    names.push_back(answerText(reply));
  }
  for (const std::string cut : {"y vs x - run=1", "y vs x - run=2"})
    EXPECT_NE(std::find(names.begin(), names.end(), cut), names.end()) << cut << " is not among the names";
  for (int run : {1, 2}) {
    SCOPED_TRACE(run);
    const std::string csv = "cut" + std::to_string(run) + ".csv";
    ASSERT_EQ(exportCurve("C" + std::to_string(run), "sweep.csv", "y vs x - run=" + std::to_string(run), csv), "");
    EXPECT_EQ(compareRun(path(csv), path("sweep.csv"), run), "same\n");
  }
}

// After the option: a section for each run, named as the README names
// them, each holding the run's x and y.
TEST_F(sweepColumnWalk, withoutSweepMatricesEachRunIsASectionOfItsOwn) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_EQ(server.ask("set_option parser_generate_sweep_matrices 0"), "0");
  ASSERT_EQ(server.ask("open_file " + path("sweep.csv")), "0") << logText();
  for (int run : {1, 2}) {
    SCOPED_TRACE(run);
    const std::string section = "sweep.csv - run " + std::to_string(run);
    ASSERT_EQ(sectionsNamed(section), 1) << "no section " << section;
    const std::string csv = "run" + std::to_string(run) + ".csv";
    ASSERT_EQ(exportCurve("R" + std::to_string(run), section, "y", csv), "");
    EXPECT_EQ(compareRun(path(csv), path("sweep.csv"), run), "same\n");
  }
}

// `--log FILE 4` keeps the open's high warning and leaves out the
// warnings (level 5) of each cell dropped.
TEST_F(sweepColumnWalk, aLogFileAtLevelFourKeepsTheHighWarningAndNoPlainWarning) {
  ASSERT_NO_FATAL_FAILURE(start("4"));
  const std::filesystem::path levelFour = log();
  ASSERT_EQ(server.ask("open_file " + path("wide.csv")), "0") << logText();
  const std::string leavesOut = "leaves out 3 cells beyond its 2 columns.";
  EXPECT_TRUE(programEventually([&] { return fileText(levelFour).find(leavesOut) != std::string::npos; }, kChangeWait))
      << fileText(levelFour);
  EXPECT_EQ(fileText(levelFour).find(" - W - "), std::string::npos) << fileText(levelFour);
}

}  // namespace
}  // namespace ox3::test::sweepColumnWalkTest
