// The demo launcher's settings in a fresh HOME: seeded on the first run,
// only the module's port moved on the next ones.
#include "app/demo/zelDemoSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"
#include "devices/model/cDevice.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

class zelDemoSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { environment.set("HOME", home.string()); }
  // The settings as the program reads them; its saved devices restored.
  static void load(cZelGuiMainData& data) {
    cOxLogger log;
    ASSERT_TRUE(data.loadFromConfig(log));
    data.restorePreviousDevices(false);
  }

  oxTestTempDirectory home{"oxdemosettings"};
  oxTestEnvironment environment;
};

TEST_F(zelDemoSettingsTest, ALaterRunMovesOnlyTheModulesPortAndKeepsWhatTheUserChanged) {
  ASSERT_TRUE(zelSeedDemoSettings("network-scpi://127.0.0.1:40001"));
  {
    cZelGuiMainData data;
    load(data);
    EXPECT_EQ(data.mGuiStyle, kDemoGuiStyle);
    EXPECT_TRUE(data.mFlagAutoReconnect);
    ASSERT_EQ(data.getManagedDevices().size(), 1u);
    EXPECT_EQ(data.getManagedDevices().front()->mPort, 40001u);
    // What the user changes in the program, saved as the program saves it.
    data.mWindowWidth = 1400;
    data.mWindowHeight = 900;
    data.mGuiStyle = 0;
    data.mFlagAutoReconnect = false;
    data.mLogFileName = "/tmp/my.log";
    data.mLogSampleInterval = 42;
    cOxLogger log;
    ASSERT_TRUE(data.saveToConfig(log));
    data.removeAllDevices();
    data.deleteAllDevices();
  }
  ASSERT_TRUE(zelSeedDemoSettings("network-scpi://127.0.0.1:40002"));
  cZelGuiMainData data;
  load(data);
  EXPECT_EQ(data.mWindowWidth, 1400);
  EXPECT_EQ(data.mWindowHeight, 900);
  EXPECT_EQ(data.mGuiStyle, 0u);
  EXPECT_FALSE(data.mFlagAutoReconnect);
  EXPECT_EQ(data.mLogFileName, "/tmp/my.log");
  EXPECT_EQ(data.mLogSampleInterval, 42.0);
  EXPECT_EQ(data.mPreviouslyConnectedDevices, std::list<std::string>{"network-scpi://127.0.0.1:40002"});
  ASSERT_EQ(data.getManagedDevices().size(), 1u);
  EXPECT_EQ(data.getManagedDevices().front()->getConnectionAsString(), "network-scpi://127.0.0.1:40002");
  data.removeAllDevices();
  data.deleteAllDevices();
}

// A run in which the user typed that connection into the File Logger's
// field, which closes the others, saved as the program saves its devices.
void typeInPlaceOfTheOthers(const std::string& host, uint32_t port) {
  cZelGuiMainData data;
  cOxLogger log;
  ASSERT_TRUE(data.loadFromConfig(log));
  data.restorePreviousDevices(false);
  data.removeManagedDevices();
  cDevice prototype;
  prototype.clear();
  prototype.mInterfaceType = zel::interface_network_scpi;
  prototype.mIpAddress = cIpAddress(host);
  prototype.mPort = port;
  ASSERT_NE(nullptr, data.appendManagedDevice(prototype));
  data.pushPreviouslyConnectedDevice(data.getManagedDevices().back()->getConnectionAsString());
  ASSERT_TRUE(data.saveToConfig(log));
  data.removeAllDevices();
  data.deleteAllDevices();
}

std::vector<std::string> storedConnections() {
  cZelGuiMainData data;
  cOxLogger log;
  EXPECT_TRUE(data.loadFromConfig(log));
  data.restorePreviousDevices(false);
  std::vector<std::string> connections;
  for (const auto& device : data.getManagedDevices()) connections.push_back(device->getConnectionAsString());
  data.removeAllDevices();
  data.deleteAllDevices();
  return connections;
}

// A connection the user typed in the module's place, on the module's own
// host as on another, is the user's: the next run says the module is
// missing and moves nothing; the address that run names, typed back, is
// the module again at the run after.
TEST_F(zelDemoSettingsTest, AConnectionTypedInTheModulesPlaceIsKeptAndTheModuleIsSaidMissing) {
  for (const char* host : {"127.0.0.1", "127.0.0.9"}) {
    SCOPED_TRACE(host);
    std::filesystem::remove_all(home / ".Marnel");
    ASSERT_TRUE(zelSeedDemoSettings("network-scpi://127.0.0.1:40001"));
    const std::string typed = std::string("network-scpi://") + host + ":47957";
    typeInPlaceOfTheOthers(host, 47957);
    const zelDemoSeeding second = zelSeedDemoSettings("network-scpi://127.0.0.1:40002");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second.moduleMissing);
    EXPECT_EQ(storedConnections(), std::vector<std::string>{typed});
    typeInPlaceOfTheOthers("127.0.0.1", 40002);
    const zelDemoSeeding third = zelSeedDemoSettings("network-scpi://127.0.0.1:40003");
    ASSERT_TRUE(third);
    EXPECT_FALSE(third.moduleMissing);
    EXPECT_EQ(storedConnections(), std::vector<std::string>{"network-scpi://127.0.0.1:40003"});
  }
}

// A home the launcher seeded before it kept its note: any SCPI connection
// to the module's host is the module, moved to the new port, and the note
// is written for the runs after.
TEST_F(zelDemoSettingsTest, AHomeWithoutTheNoteTakesTheConnectionToTheModulesHost) {
  ASSERT_TRUE(zelSeedDemoSettings("network-scpi://127.0.0.1:40001"));
  const std::string note = zelDemoModuleNote(zelDemoSettingsFile());
  ASSERT_TRUE(std::filesystem::remove(note));
  const zelDemoSeeding second = zelSeedDemoSettings("network-scpi://127.0.0.1:40002");
  ASSERT_TRUE(second);
  EXPECT_FALSE(second.moduleMissing);
  EXPECT_TRUE(second.noteFailure.empty()) << second.noteFailure;
  EXPECT_EQ(storedConnections(), std::vector<std::string>{"network-scpi://127.0.0.1:40002"});
  std::ifstream in(note);
  std::string noted;
  std::getline(in, noted);
  EXPECT_EQ(noted, "network-scpi://127.0.0.1:40002");
}

}  // namespace
}  // namespace ox3::test
