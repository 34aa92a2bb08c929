// The stored connections at the program's ends: the demo launcher with its
// simulated module and a command file that holds the program from the
// start with a long export, ended by SIGTERM while the export runs; and the
// program's window ended just before the background save the restore asked
// for, with the update ticks that come until its main loop ends. The next
// start must find the module of this run among the stored devices.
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
#include "app/core/gtkTuvoMainFrame.h"
#include "tests/app/core/longRunTestSupport.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/programTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"

namespace storedConnectionsAtTheEndTest {

using namespace std::chrono_literals;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

// Long enough that the export, under the sanitizers, still runs a second
// after its temporary appeared (the test says when it did not).
constexpr uint64_t kPoints = 400001;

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
  ox3::test::writeLongRun(raw, kPoints);
  ox3::test::writeLongRunExport(commands, csv);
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
  ASSERT_FALSE(std::filesystem::exists(csv)) << "the export ended before the SIGTERM: the run is too short";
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

// The restore marks the devices changed and the background save follows on
// the sixth tick. An end on the fifth takes every device out; the ticks
// that still come until the main loop ends must not store that empty list
// over what the end saved, nor may a save thread joined at the window's
// destruction. The settings file is read by sqlite3: no record is the
// 8-byte one of no connection, and one names the module's line.
TEST(storedConnectionsAtTheEnd, TheTicksAfterAnEndBeforeTheRestoresSaveStoreNoEmptyList) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  ox3::cZelCurveData curves;
  ox3::cQuarnZozSerialDevice module{curves};
  module.createAgent(zel::zel_agent_device_zoz);
  ox3::test::cPtyPair pty;
  ox3::test::cSimulatedSerialModule far{pty, module, ox3::test::cSimulatedSerialModule::Framing::plainEcho};
  ox3::cOxLogger log;
  {
    cZelGuiMainData first;
    cZelProgramCommandLine().applyEdition(first);
    ox3::cDevice stored;
    stored.mInterfaceType = zel::interface_zoz;
    stored.mPortName = pty.slaveName;
    first.appendManagedDevice(stored);
    first.mFlagAutoReconnect = true;
    first.mFlagOptionsChanged = true;
    ASSERT_TRUE(first.saveToConfig(log));
    first.removeAllDevices();
    first.deleteAllDevices();
  }
  auto root = std::make_unique<gtkApplicationRoot>();
  auto window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr, cZelProgramCommandLine());
  gtk_widget_show_all(window->getGtkWidget());
  cZelGuiMainData& data = window->getMainData();
  const std::string settings = data.getConfigFileName();
  ASSERT_TRUE(data.loadFromConfig(log));
  data.mFlagStarted = true;
  cZelController& controller = *window->getController();
  // The first tick restores; four more leave the save one tick away.
  for (int tick = 0; tick < 5; ++tick) controller.on_timerEvent(cZelController::kUpdateTimer);
  ASSERT_EQ(data.getManagedDevices().size(), 1u) << "the stored module was not restored";
  ASSERT_EQ(controller.getSaveTickCounter(), 5u) << "the restore's save is not one tick away";

  window->endWithoutQuestions("SIGTERM");
  for (int tick = 0; tick < 3; ++tick) controller.on_timerEvent(cZelController::kUpdateTimer);
  window.reset();
  root.reset();

  const std::string records =
      ox3::test::runSqliteCli(settings, home.path(),
                              "select count(*) from perm_data where length(data) = 8;\n"
                              "select count(*) from perm_data where instr(data, cast('" + pty.slaveName +
                                  "' as blob)) > 0;");
  EXPECT_EQ(records, "0\n1\n") << "sqlite3 counts the empty and the module's records in " << settings;
}

}  // namespace storedConnectionsAtTheEndTest
