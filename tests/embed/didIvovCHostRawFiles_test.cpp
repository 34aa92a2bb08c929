#include <algorithm>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {
namespace {

class didIvovCHostRawFilesTest : public ::testing::Test {
 protected:
  // The lines the C host printed for its steps, each given as one
  // argument. GTK keeps its caches to the end of the process, so leaks
  // are not looked for.
  std::vector<std::string> host(const std::vector<std::string>& steps) {
    std::string command = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                          "' ASAN_OPTIONS=detect_leaks=0 " + std::string(OX_TEST_BINARY_DIR) +
                          "/embed_c_host_raw_files";
    for (const std::string& step : steps) command += " '" + step + "'";
    command += " 2>'" + path("stderr.txt") + "'";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[4096];
      while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
      EXPECT_EQ(::pclose(pipe), 0) << output << readBytes(path("stderr.txt"));
    }
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // The index of the first line from `from` on that holds every text, or
  // the line count.
  // The first line from `from` on (and before `to`) that holds every text;
  // lines.size() when none does.
  static size_t find(const std::vector<std::string>& lines, size_t from, const std::vector<std::string>& texts,
                     size_t to = std::string::npos) {
    for (size_t i = from; i < std::min(to, lines.size()); ++i) {
      bool all = true;
      for (const std::string& text : texts) all = all && lines[i].find(text) != std::string::npos;
      if (all) return i;
    }
    return lines.size();
  }
  // The first line from `from` on that is `line` itself.
  static size_t findLine(const std::vector<std::string>& lines, size_t from, const std::string& line) {
    const auto found = std::find(lines.begin() + std::min(from, lines.size()), lines.end(), line);
    return static_cast<size_t>(found - lines.begin());
  }

  oxTestTempDirectory dir{"oxembedrawfiles"};
};

// A binary raw file still being written (its header counts no points) is
// read up to its last whole point: the open and each reload answer 1, as
// every failure of the interface's list does, with the file's points there
// (its section answers), and the error line of the command, which the host
// hears before the call returns, says how many points the file holds, as
// numpy reads them; once ngspice has written its count, 0.
TEST_F(didIvovCHostRawFilesTest, AFileStillBeingWrittenAnswersOneAndSaysHowFarItHasCome) {
  OX_REQUIRE_DISPLAY();
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(dir, ngspiceLowPassTransient("10u"), "whole.raw", false));
  const std::string whole = readBytes(path("whole.raw"));
  const std::string running = uncountedRaw(whole);
  const size_t block = running.find("Binary:\n") + 8;
  writeBytes(path("sim.raw"), running.substr(0, block + 1861 * 32 + 13));
  writeBytes(path("grown.raw"), running.substr(0, block + (running.size() - block) * 2 / 3 - 5));
  const std::string stopped = ngspiceStoppedAt(dir, ngspiceLowPassTransient("0.1u"), "long.raw", 60000);
  ASSERT_FALSE(stopped.empty()) << "ngspice ended or stalled before it wrote 60 kB";
  writeBytes(path("stopped.raw"), stopped);
  const auto points = [&](const std::string& name) {
    const std::vector<double> numpy = numpyRawValues(path(name));
    return numpy.empty() ? std::string("?") : std::to_string(static_cast<size_t>(numpy[0]));
  };
  const std::string first = points("sim.raw"), grown = points("grown.raw"), halted = points("stopped.raw");
  EXPECT_EQ(first, "1861");

  const std::string sim = path("sim.raw");
  const std::string reload = "reload_file sim.raw";
  const std::vector<std::string> lines =
      host({"open_file " + sim, "get_status", "get_section_name 0", "grow|" + path("grown.raw") + "|" + sim, reload,
            "grow|" + path("whole.raw") + "|" + sim, reload, "get_status", "open_file " + path("stopped.raw")});
  const std::string said = "\" is still being written: ";
  size_t at = findLine(lines, 0, "open_file " + sim + " -> 1");
  ASSERT_LT(at, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_LT(find(lines, 0,
                 {"error ", "\"open_file " + sim + "\" failed", "The raw file \"" + sim + said + first + " points read."},
                 at),
            at)
      << ::testing::PrintToString(lines);
  EXPECT_LT(findLine(lines, at, "get_status -> 1"), lines.size());
  EXPECT_LT(find(lines, at, {"get_section_name 0 -> 0 \"sim.raw\""}), lines.size());
  size_t before = at;
  at = findLine(lines, at, reload + " -> 1");
  ASSERT_LT(at, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_LT(find(lines, before,
                 {"error ", "\"" + reload + "\" failed", "The raw file \"" + sim + said + grown + " points read."}, at),
            at)
      << ::testing::PrintToString(lines);
  at = find(lines, at + 1, {reload + " -> 0"});
  ASSERT_LT(at, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_LT(find(lines, at, {"get_status -> 0"}), lines.size());
  before = at;
  at = findLine(lines, at, "open_file " + path("stopped.raw") + " -> 1");
  ASSERT_LT(at, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_LT(find(lines, before, {"error ", "The raw file \"" + path("stopped.raw") + said + halted + " points read."}, at),
            at)
      << ::testing::PrintToString(lines);
  EXPECT_EQ(find(lines, 0, {"cut short"}), lines.size()) << ::testing::PrintToString(lines);
}

// A raw file that holds no whole point yet, as ngspice leaves it at its
// start (its header up to "Values:" or "Binary:", the count 0), is not
// opened, in either encoding, and the error line of the command says why.
TEST_F(didIvovCHostRawFilesTest, AFileWithNoWholePointYetIsNotOpenedInEitherEncoding) {
  OX_REQUIRE_DISPLAY();
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  std::vector<std::string> steps;
  for (const bool ascii : {true, false}) {
    const std::string name = ascii ? "text.raw" : "binary.raw";
    ASSERT_TRUE(runNgspice(dir, ngspiceLowPassTransient("10u"), name, ascii));
    const std::string running = uncountedRaw(readBytes(path(name)));
    const std::string key = ascii ? "Values:\n" : "Binary:\n";
    writeBytes(path(name), running.substr(0, running.find(key) + key.size()));
    steps.push_back("open_file " + path(name));
  }
  steps.push_back("get_number_of_sections");
  const std::vector<std::string> lines = host(steps);
  // Each open's error line comes before its answer, after the answer before.
  size_t before = 0;
  for (size_t k = 0; k < 2; ++k) {
    const std::string file = steps[k].substr(std::string("open_file ").size());
    const size_t at = findLine(lines, before, steps[k] + " -> 1");
    ASSERT_LT(at, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_LT(find(lines, before,
                   {"error ", "\"" + steps[k] + "\" failed",
                    "The raw file \"" + file + "\" is still being written: 0 points read."},
                   at),
              at)
        << ::testing::PrintToString(lines);
    before = at;
  }
  EXPECT_LT(find(lines, 0, {"get_number_of_sections -> 0 \"0\""}), lines.size()) << ::testing::PrintToString(lines);
}

// A reload reads a nested sweep into the same sweep matrix, in both
// encodings: its cuts and the curves numbered over them stay.
TEST_F(didIvovCHostRawFilesTest, ANestedSweepKeepsItsCutsThroughReloads) {
  OX_REQUIRE_DISPLAY();
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(dir, ngspiceNestedDcAndTransient, "r01.raw", false));
  ASSERT_TRUE(runNgspice(dir, ngspiceNestedDcAndTransient, "a01.raw", true));
  for (const std::string name : {"r01.raw", "a01.raw"}) {
    SCOPED_TRACE(name);
    const std::string dc = "\"" + name + " - dc\"";
    const std::string cuts = "get_section_number_of_cuts " + dc, sixth = "get_curve_name " + dc + " 6";
    const std::vector<std::string> lines =
        host({"open_file " + path(name), cuts, sixth, "reload_file \"" + name + " - tran\"", cuts, sixth,
              "reload_file " + dc, cuts, sixth});
    ASSERT_EQ(lines.size(), 10u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[1], "open_file " + path(name) + " -> 0");
    const std::string name6 = lines[3];
    EXPECT_EQ(name6.rfind(sixth + " -> 0 \"", 0), 0u) << name6;
    for (size_t at : {2u, 5u, 8u}) EXPECT_EQ(lines[at], cuts + " -> 0 \"4\"");
    EXPECT_EQ(lines[4], "reload_file \"" + name + " - tran\" -> 0");
    EXPECT_EQ(lines[6], name6);
    EXPECT_EQ(lines[7], "reload_file " + dc + " -> 0");
    EXPECT_EQ(lines[9], name6);
  }
}

// The sweeps of a binary sweep matrix are the matrix's shape, not values
// read on use: once the curves plotted from it are gone with their page
// (and its undo), loading curves of another section, which releases what
// no curve holds, leaves its cuts and the curves numbered over them.
TEST_F(didIvovCHostRawFilesTest, ANestedSweepKeepsItsCutsOnceItsPlottedCurvesAreGone) {
  OX_REQUIRE_DISPLAY();
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(dir, ngspiceNestedDcAndTransient, "r01.raw", false));
  const std::string dc = "\"r01.raw - dc\"";
  const std::string cuts = "get_section_number_of_cuts " + dc, sixth = "get_curve_name " + dc + " 6";
  const std::vector<std::string> steps{"open_file " + path("r01.raw"),
                                       sixth,
                                       "add_plot P analog",
                                       "add_curve_to_plot_by_index P " + dc + " 6 0",
                                       "add_curve_to_plot_by_index P " + dc + " 9 0",
                                       "remove_curve_from_plot_by_index P " + dc + " 6",
                                       "remove_curve_from_plot_by_index P " + dc + " 9",
                                       "delete_tab P",
                                       "add_plot Q analog",
                                       "add_curve_to_plot_by_index Q \"r01.raw - tran\" 1 0",
                                       cuts,
                                       sixth,
                                       "add_plot R analog",
                                       "add_curve_to_plot_by_index R " + dc + " 6 0"};
  const std::vector<std::string> lines = host(steps);
  ASSERT_EQ(lines.size(), steps.size() + 1) << ::testing::PrintToString(lines);
  const std::string name6 = lines[2];
  EXPECT_EQ(name6.rfind(sixth + " -> 0 \"", 0), 0u) << name6;
  for (size_t at = 1; at <= steps.size(); ++at)
    EXPECT_EQ(lines[at].rfind(steps[at - 1] + " -> 0", 0), 0u) << lines[at];
  EXPECT_EQ(lines[11], cuts + " -> 0 \"4\"");
  EXPECT_EQ(lines[12], name6);
}

}  // namespace
}  // namespace ox3::test
