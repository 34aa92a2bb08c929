// Three runs of an RC stage compared as a circuit designer does: three raw
// files named on the command line with a command file that puts v(out) of
// each on one page and exports the page, judged by the files written and
// the viewer's log.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test::runsWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

// The stage's time constants: R = 1k, 2k and 4k with C = 100 nF.
const std::vector<int> kKiloOhms{1, 2, 4};
const std::vector<double> kTimes{0.0, 1e-4, 2.5e-4, 5e-4, 1e-3};

double charge(int kiloOhms, double t) { return 1.0 - std::exp(-t / (kiloOhms * 1e-4)); }

std::string runName(int kiloOhms) { return "r" + std::to_string(kiloOhms) + "k.raw"; }

// An ASCII raw file as the simulator writes it, values with 16 digits.
void writeRun(const std::filesystem::path& path, int kiloOhms) {
  std::ofstream out(path);
  out << "Title: rc " << kiloOhms << "k\nDate: today\nPlotname: Transient Analysis\nFlags: real\n"
      << "No. Variables: 2\nNo. Points: " << kTimes.size() << "\nVariables:\n"
      << "\t0\ttime\ttime\n\t1\tv(out)\tvoltage\nValues:\n";
  char line[128];
  for (size_t i = 0; i < kTimes.size(); ++i) {
    std::snprintf(line, sizeof line, " %zu\t%.15e\n\t%.15e\n\n", i, kTimes[i], charge(kiloOhms, kTimes[i]));
    out << line;
  }
}

std::vector<std::string> splitCsv(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) {
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    fields.push_back(field);
  }
  return fields;
}

class runsWalk : public ::testing::Test {
 protected:
  runsWalk() {
    std::vector<std::string> files;
    for (int r : kKiloOhms) {
      writeRun(folder / runName(r), r);
      files.push_back((folder / runName(r)).string());
    }
    std::ofstream cmd(commands());
    cmd << "add_plot runs analog 0 1\n";
    for (int r : kKiloOhms) cmd << "add_curve_to_plot_by_name runs " << runName(r) << " v(out) 0\n";
    cmd << "make_tab_visible runs\n"
        << "select_all_curves\n"
        << "set_option export_file_format csv\n"
        // Five digits unless told more; the comparison asks for all.
        << "set_option export_precision 15\n"
        << "export_as_data runs " << csv().string() << "\n"
        << "add_plot spectrum fft 0 0\n";
    arguments = {"--log", log().string(), "--command_file=" + commands()};
    arguments.insert(arguments.end(), files.begin(), files.end());
  }
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    program = std::make_unique<cWalkProgram>(arguments, folder.path());
    ASSERT_NE(user.waitForWindow(kMainTitle), 0u) << "the main window did not come";
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
  }
  std::string commands() const { return (folder / "runs.cmd").string(); }
  std::filesystem::path csv() const { return folder / "runs.csv"; }
  std::filesystem::path log() const { return folder / "viewer.log"; }
  std::string logText() const {
    std::ifstream in(log());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  oxTestTempDirectory folder{"oxwalkruns"};
  std::vector<std::string> arguments;
  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
};

// The CSV export of a page with v(out) of three runs: a time column and
// one column per run, each header naming its run, and the values of the
// raw files in every row.
TEST_F(runsWalk, ThreeRunsExportAsCsvColumnsNamedByRunWithTheRawValues) {
  ASSERT_TRUE(waitForFile(csv(), kWindowWait)) << "no CSV written; the viewer's log:\n" << logText();
  std::ifstream in(csv());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const std::vector<std::string> header = splitCsv(line);
  ASSERT_EQ(header.size(), 1 + kKiloOhms.size()) << line;
  for (size_t c = 0; c < kKiloOhms.size(); ++c)
    EXPECT_NE(header[1 + c].find(runName(kKiloOhms[c])), std::string::npos) << "column " << c + 1 << ": " << header[1 + c];
  // Per run the largest difference to the raw file's value, and the text
  // the CSV holds there.
  std::vector<double> worst(kKiloOhms.size(), 0.0);
  std::vector<std::string> worstText(kKiloOhms.size());
  size_t row = 0;
  while (std::getline(in, line) && !line.empty()) {
    const std::vector<std::string> fields = splitCsv(line);
    ASSERT_EQ(fields.size(), header.size()) << line;
    ASSERT_LT(row, kTimes.size()) << "more rows than time points";
    EXPECT_DOUBLE_EQ(std::stod(fields[0]), kTimes[row]) << line;
    for (size_t c = 0; c < kKiloOhms.size(); ++c) {
      const double difference = std::fabs(std::stod(fields[1 + c]) - charge(kKiloOhms[c], kTimes[row]));
      if (difference > worst[c]) {
        worst[c] = difference;
        worstText[c] = "\"" + fields[1 + c] + "\" at t = " + fields[0];
      }
    }
    ++row;
  }
  for (size_t c = 0; c < kKiloOhms.size(); ++c)
    EXPECT_LE(worst[c], 1e-12) << runName(kKiloOhms[c]) << ": the CSV holds " << worstText[c] << ", the raw file "
                               << charge(kKiloOhms[c], std::stod(worstText[c].substr(worstText[c].rfind(' ') + 1)));
  EXPECT_EQ(row, kTimes.size());
}

// A plot kind the viewer cannot make is refused with a line in its log that
// names the kind.
TEST_F(runsWalk, APlotKindTheViewerCannotMakeIsNamedInTheLog) {
  ASSERT_TRUE(waitForFile(csv(), kWindowWait)) << "the command file did not run";
  std::string refusal;
  EXPECT_TRUE(programEventually(
      [&] {
        std::stringstream lines(logText());
        for (std::string line; std::getline(lines, line);)
          if (line.find("add_plot spectrum fft") != std::string::npos) refusal = line;
        return !refusal.empty();
      },
      kChangeWait))
      << "no line about the refused plot; the viewer's log:\n" << logText();
  EXPECT_NE(refusal.find("\"fft\""), std::string::npos) << refusal;
}

}  // namespace
}  // namespace ox3::test::runsWalkTest
