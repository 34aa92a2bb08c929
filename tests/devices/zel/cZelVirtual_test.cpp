#include "devices/zel/cZelVirtual.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/zel/cZelAction.h"
#include "devices/model/cDeviceProperty.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ox3::cDeviceProperty;

// A receiver that keeps what reaches its first operation.
class cReceiver : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction& action) override {
    received.push_back(action);
    return answer;
  }
  using cZelVirtual::zelVirtualCallBack;

  bool answer = true;
  std::vector<cZelAction> received;
};

cDeviceProperty levelProperty(int level) {
  cDeviceProperty property;
  property.clear();
  property.type = static_cast<ox3::deviceProperty::property_type>(level);
  property.crateIndex = 11;
  property.slotIndex = 2;
  property.channelIndex = 3;
  property.name = "kept";
  property.realValue = 2.5;
  property.dataType = ox3::deviceProperty::data_double;
  property.integerValue = 0;
  return property;
}

TEST(cZelVirtualTest, ConvenienceFormsBuildBareActions) {
  cReceiver receiver;
  EXPECT_TRUE(receiver.zelVirtualCallBack(79u));
  receiver.answer = false;
  EXPECT_FALSE(receiver.zelVirtualCallBack(333u, -2));
  ASSERT_EQ(receiver.received.size(), 2u);
  EXPECT_EQ(receiver.received[0].type, 79u);
  EXPECT_THAT(receiver.received[0].intArguments, IsEmpty());
  EXPECT_EQ(receiver.received[1].type, 333u);
  EXPECT_THAT(receiver.received[1].intArguments, ElementsAre(-2));  // sign-extended
  for (const cZelAction& action : receiver.received) {
    EXPECT_EQ(action.mDevice, nullptr);
    EXPECT_THAT(action.mProperties, IsEmpty());
  }
}

TEST(cZelVirtualTest, ThreadEntryIgnoresActionsByDefault) {
  cReceiver receiver;
  cZelAction action(215, 1, 2);
  static_cast<cZelVirtual&>(receiver).zelVirtualCallBackFromThread(0, action);
  EXPECT_THAT(receiver.received, IsEmpty());
}

// Expected command type per level (crate 20, module 29, channel 32); 0 when
// the command sends nothing for that level.
TEST(cZelVirtualTest, CommandsSendOneWriteRequestForTheLevelsTheyAccept) {
  struct Case {
    const char* name;
    void (*command)(cZelVirtual&, const cDeviceProperty&);
    int crate;
    int module;
    int channel;
  };
  const Case cases[] = {
      {"switchOn", [](cZelVirtual& v, const cDeviceProperty& p) { v.switchOn(p); }, 91, 0, 94},
      {"switchOff", [](cZelVirtual& v, const cDeviceProperty& p) { v.switchOff(p); }, 91, 0, 95},
      {"switchChannelsOn",
       [](cZelVirtual& v, const cDeviceProperty& p) { v.switchChannelsOn(p); }, 139, 139, 0},
      {"switchChannelsOff",
       [](cZelVirtual& v, const cDeviceProperty& p) { v.switchChannelsOff(p); }, 140, 140, 0},
      {"emergencyOff", [](cZelVirtual& v, const cDeviceProperty& p) { v.emergencyOff(p); }, 0,
       0, 96},
      {"emergencyOffAllChannels",
       [](cZelVirtual& v, const cDeviceProperty& p) { v.emergencyOffAllChannels(p); }, 141, 141,
       0},
      {"clearEmergency", [](cZelVirtual& v, const cDeviceProperty& p) { v.clearEmergency(p); },
       0, 0, 97},
      {"clearEmergencyAllChannels",
       [](cZelVirtual& v, const cDeviceProperty& p) { v.clearEmergencyAllChannels(p); }, 142,
       142, 0},
      {"clearChannelEvents",
       [](cZelVirtual& v, const cDeviceProperty& p) { v.clearChannelEvents(p); }, 143, 143, 0},
      {"clearEvents", [](cZelVirtual& v, const cDeviceProperty& p) { v.clearEvents(p); }, 127,
       119, 98},
      {"reset", [](cZelVirtual& v, const cDeviceProperty& p) { v.reset(p); }, 128, 120, 0},
      {"setOutputMode",
       [](cZelVirtual& v, const cDeviceProperty& p) { v.setOutputMode(p, 3); }, 0, 0, 102},
      {"setOutputPolarity",
       [](cZelVirtual& v, const cDeviceProperty& p) { v.setOutputPolarity(p, 1); }, 0, 0, 99},
  };
  for (const Case& c : cases) {
    for (int level : {19, 20, 29, 32, 0}) {
      const int expected = level == 20 ? c.crate : level == 29 ? c.module
                          : level == 32 ? c.channel : 0;
      cReceiver receiver;
      c.command(receiver, levelProperty(level));
      if (expected == 0) {
        EXPECT_THAT(receiver.received, IsEmpty()) << c.name << " on " << level;
        continue;
      }
      ASSERT_EQ(receiver.received.size(), 1u) << c.name << " on " << level;
      const cZelAction& action = receiver.received[0];
      EXPECT_EQ(action.type, 202u);
      EXPECT_THAT(action.intArguments, IsEmpty());
      EXPECT_THAT(action.stringArguments, IsEmpty());
      EXPECT_EQ(action.mDevice, nullptr);
      ASSERT_EQ(action.mProperties.size(), 1u);
      const cDeviceProperty& sent = action.mProperties[0];
      EXPECT_EQ(sent.type, expected) << c.name << " on " << level;
      EXPECT_EQ(sent.crateIndex, 11u);
      EXPECT_EQ(sent.slotIndex, 2u);
      EXPECT_EQ(sent.channelIndex, 3u);
      EXPECT_EQ(sent.name, "kept");
      EXPECT_EQ(sent.realValue, 2.5);
    }
  }
}

TEST(cZelVirtualTest, CrateSwitchingCarriesOnOffAsAPlainInteger) {
  cReceiver receiver;
  receiver.switchOn(levelProperty(20));
  receiver.switchOff(levelProperty(20));
  ASSERT_EQ(receiver.received.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const cDeviceProperty& sent = receiver.received[i].mProperties[0];
    EXPECT_EQ(sent.type, 91);
    EXPECT_EQ(sent.dataType, ox3::deviceProperty::data_int32);
    EXPECT_EQ(sent.integerValue, i == 0 ? 1 : 0);
  }
  // On a channel the value and its data type stay as they were.
  cDeviceProperty channel = levelProperty(32);
  channel.integerValue = 5;
  receiver.switchOn(channel);
  const cDeviceProperty& sent = receiver.received.back().mProperties[0];
  EXPECT_EQ(sent.type, 94);
  EXPECT_EQ(sent.integerValue, 5);
  EXPECT_EQ(sent.dataType, ox3::deviceProperty::data_double);
}

TEST(cZelVirtualTest, OutputModeAndPolarityCarryTheirValue) {
  cReceiver receiver;
  cDeviceProperty channel = levelProperty(32);
  channel.dataType = ox3::deviceProperty::data_int32;
  receiver.setOutputMode(channel, 3);
  receiver.setOutputPolarity(channel, 1);
  ASSERT_EQ(receiver.received.size(), 2u);
  EXPECT_EQ(receiver.received[0].mProperties[0].type, 102);
  EXPECT_EQ(receiver.received[0].mProperties[0].integerValue, 3);
  EXPECT_EQ(receiver.received[1].mProperties[0].type, 99);
  EXPECT_EQ(receiver.received[1].mProperties[0].integerValue, 1);
  EXPECT_EQ(receiver.received[1].mProperties[0].dataType, ox3::deviceProperty::data_int32);
}

}  // namespace
