// A REDARU crate kept by the registry is stored in the settings file with
// its kind, its name and its address; the sqlite3 tool reads it back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/settings/cDataBaseInterface.h"
#include "devices/model/cZelMainData.h"
#include "tests/devices/snmp/cSnmpCrateTestSupport.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

std::string hexUint32(uint32_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "12000000%02X%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF,
                (value >> 16) & 0xFF, value >> 24);
  return text;
}

std::string hexString(const std::string& value) {
  std::string out = "0B00000013000000";
  char text[4];
  const unsigned long long length = value.size();
  for (int i = 0; i < 8; ++i) {
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>((length >> (8 * i)) & 0xFF));
    out += text;
  }
  for (unsigned char c : value) {
    std::snprintf(text, sizeof text, "%02X", c);
    out += text;
  }
  return out;
}

TEST(cSnmpCrateStore, SavesTheCrateWithTheNameItReported) {
  const test::oxTestTempDirectory temp("snmpcrate_");
  ASSERT_TRUE(temp.ok());
  const std::string path = (temp / "config.db").string();

  cZelMainData registry;
  cDevice prototype;
  prototype.mInterfaceType = static_cast<zel::device_interface_type>(16);
  prototype.mIpAddress = cIpAddress("127.0.0.1");
  prototype.mPort = 161;
  cDevice* device = registry.appendManagedDevice(prototype);
  auto* crate = dynamic_cast<cSnmpRedaruCrate*>(device);
  ASSERT_NE(crate, nullptr);
  crate->mCurveData = nullptr;
  crate->mFlagConnected = true;
  crate->createAgent(zel::zel_agent_crate_mpod, test::slotsOf({1}));

  cOxLogger logger;
  {
    cDataBaseInterface db(path, sqliteDataBaseInterface::flagRecreate);
    ASSERT_TRUE(registry.saveToConfig(db, logger));
  }
  auto sqlite = [&](const std::string& sql) {
    std::string out = test::runSqliteCli(path, temp.path(), sql);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  };
  const std::string key = sqlite("SELECT id FROM perm_data WHERE id >= 100");
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key),
            hexUint32(1) + hexUint32(16) + hexString("REDARU MPOD - 4688040") + hexString("") +
                hexString("127.0.0.1") + hexUint32(161) + hexUint32(0) + hexString(""));

  cZelMainData restored;
  {
    cDataBaseInterface db(path, sqliteDataBaseInterface::flagReadOnly);
    ASSERT_TRUE(restored.loadFromConfig(db, logger));
  }
  ASSERT_EQ(restored.getSavedDevices().size(), 1u);
  EXPECT_EQ(restored.getSavedDevices()[0].identification, "REDARU MPOD - 4688040");
  EXPECT_EQ(restored.getSavedDevices()[0].interfaceType, 16u);
}

}  // namespace
}  // namespace ox3
