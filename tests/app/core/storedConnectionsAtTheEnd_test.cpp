// The stored connections at the program's ends: the demo launcher with its
// simulated module and a command file that holds the program from the
// start with a long export, ended by SIGTERM while the export runs. The
// next start must find the module of this run among the stored devices.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "tests/app/programTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace storedConnectionsAtTheEndTest {

using namespace std::chrono_literals;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

constexpr uint64_t kPoints = 2000001;

// A binary raw file as the simulator writes it: time and v(out), each
// point's values as doubles of the machine's order.
void writeLongRun(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << "Title: long run\nDate: today\nPlotname: Transient Analysis\nFlags: real\n"
      << "No. Variables: 2\nNo. Points: " << kPoints << "\nVariables:\n"
      << "\t0\ttime\ttime\n\t1\tv(out)\tvoltage\nBinary:\n";
  std::vector<double> values(2 * kPoints);
  for (uint64_t i = 0; i < kPoints; ++i) {
    values[2 * i] = double(i) * 1e-9;
    values[2 * i + 1] = std::sin(double(i) * 1e-4);
  }
  out.write(reinterpret_cast<const char*>(values.data()), std::streamsize(values.size() * sizeof(double)));
}

std::set<std::filesystem::path> entriesOf(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) entries.insert(entry.path());
  return entries;
}

// SIGTERM one second after the export's temporary appeared: the export is
// whole, the program ends with 0, and the stored devices are the module of
// this run, as they are after an end that came later.
TEST(storedConnectionsAtTheEndWallClockTest, ASigtermDuringTheCommandFilesExportKeepsTheRunsDevices) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home, folder;
  const std::filesystem::path raw = folder / "long.raw", csv = folder / "long.csv", commands = folder / "x.cmd";
  writeLongRun(raw);
  std::ofstream(commands) << "add_plot run analog 0 1\n"
                          << "add_curve_to_plot_by_name run long.raw v(out) 0\n"
                          << "make_tab_visible run\n"
                          << "select_all_curves\n"
                          << "set_option export_file_format csv\n"
                          << "export_as_data run " << csv.string() << "\n";
  const std::set<std::filesystem::path> before = entriesOf(folder.path());
  const std::filesystem::path own = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  programProcess demo(OX_DEMO_FILE, home.string(),
                      {OX_PROGRAM_FILE, "--command_file=" + commands.string(), raw.string()}, "", false);
  std::filesystem::current_path(own);

  // The export writes beside its file, under another name, first.
  std::filesystem::path temporary;
  ASSERT_TRUE(eventually(
      [&] {
        for (const std::filesystem::path& entry : entriesOf(folder.path()))
          if (!before.count(entry) && entry != csv) temporary = entry;
        return !temporary.empty();
      },
      240s))
      << "the export's temporary never appeared";
  std::this_thread::sleep_for(1s);
  ASSERT_EQ(0, ::kill(demo.pid(), SIGTERM));
  EXPECT_EQ(0, demo.waitForExit(240s));
  EXPECT_TRUE(std::filesystem::exists(csv)) << "the export did not end whole";

  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  cZelGuiMainData next;
  ox3::cOxLogger log;
  ASSERT_TRUE(next.loadFromConfig(log));
  ASSERT_EQ(next.getSavedDevices().size(), 1u) << "the stored devices of the run are gone";
  EXPECT_EQ(next.getSavedDevices().front().address, "127.0.0.1");
}

}  // namespace storedConnectionsAtTheEndTest
