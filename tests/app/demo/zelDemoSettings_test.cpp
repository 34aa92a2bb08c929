// The demo launcher's settings in a fresh HOME: seeded on the first run,
// only the module's port moved on the next ones.
#include "app/demo/zelDemoSettings.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"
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

}  // namespace
}  // namespace ox3::test
