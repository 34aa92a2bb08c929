#include "devices/zel/cZelAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devices/model/cDevice.h"
#include "devices/model/cDeviceProperty.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ox3::cDeviceProperty;

unsigned forwarded(unsigned type) {
  cZelAction action(type);
  action.convertToFwdAction();
  return action.type;
}

cDeviceProperty propertyAt(int type, uint32_t crate, uint32_t slot, uint32_t channel) {
  cDeviceProperty property;
  property.clear();
  property.type = static_cast<ox3::deviceProperty::property_type>(type);
  property.crateIndex = crate;
  property.slotIndex = slot;
  property.channelIndex = channel;
  return property;
}

TEST(cZelActionTest, ForwardNumbers) {
  struct Case {
    unsigned request;
    unsigned forward;
  };
  const Case cases[] = {
      {8, 75},    {13, 71},   {14, 85},   {16, 87},   {53, 108},  {55, 116},  {63, 124},
      {180, 279}, {182, 281}, {184, 292}, {196, 305}, {197, 288}, {200, 291}, {202, 339},
      {203, 340}, {206, 342}, {208, 344}, {215, 307}, {220, 312}, {221, 317}, {225, 325},
      {226, 324}, {233, 332}, {247, 346}, {260, 352}, {261, 352}, {264, 155}, {265, 354},
      {270, 359}, {273, 360}, {377, 378},
      // not in the table
      {0, 0},     {204, 204}, {205, 205}, {207, 207}, {209, 209}, {234, 234}, {262, 262},
      {271, 271}, {339, 339}, {1000, 1000},
  };
  for (const Case& c : cases) EXPECT_EQ(forwarded(c.request), c.forward) << c.request;
}

TEST(cZelActionTest, TheTableKnowsExactly111RequestsAndNoForwardIsARequest) {
  unsigned requests = 0;
  for (unsigned type = 0; type < 2000; ++type) {
    const unsigned once = forwarded(type);
    if (once != type) ++requests;
    EXPECT_EQ(forwarded(once), once) << type;
  }
  EXPECT_EQ(requests, 111u);
}

TEST(cZelActionTest, ConvertingChangesOnlyTheType) {
  cZelAction action(202, std::string("text"), 4);
  action.handled = true;
  action.mProperties.push_back(propertyAt(32, 1, 2, 3));
  action.convertToFwdAction();
  EXPECT_EQ(action.type, 339u);
  EXPECT_TRUE(action.handled);
  EXPECT_THAT(action.stringArguments, ElementsAre("text"));
  EXPECT_THAT(action.intArguments, ElementsAre(4));
  EXPECT_EQ(action.mProperties.size(), 1u);
}

TEST(cZelActionTest, ShowSettingsConversions) {
  struct Case {
    unsigned type;
    unsigned forward;
    unsigned request;
  };
  const Case cases[] = {
      {53, 288, 197},  {108, 288, 197}, {180, 289, 198}, {279, 289, 198}, {181, 290, 199},
      {280, 290, 199}, {182, 291, 200}, {281, 291, 200}, {292, 0, 0},     {0, 0, 0},
  };
  for (const Case& c : cases) {
    cZelAction forward(c.type);
    forward.convertToShowSettingsAction();
    EXPECT_EQ(forward.type, c.forward) << c.type;
    cZelAction request(c.type);
    request.convertToShowSettingsCallbackAction();
    EXPECT_EQ(request.type, c.request) << c.type;
  }
}

TEST(cZelActionTest, FromPropertyBuildsTheShowDetailsRequestOfTheLevel) {
  cZelAction channel;
  channel.fromProperty(propertyAt(32, 2, 3, 4));
  EXPECT_EQ(channel.type, 182u);
  EXPECT_THAT(channel.intArguments, ElementsAre(2, 3, 4));
  EXPECT_THAT(channel.mProperties, IsEmpty());

  cZelAction module;
  module.fromProperty(propertyAt(29, 2, 3, cDeviceProperty::noIndex));
  EXPECT_EQ(module.type, 181u);
  EXPECT_THAT(module.intArguments, ElementsAre(2, 3));

  // An unset index widens without sign extension.
  cZelAction crate;
  crate.fromProperty(propertyAt(20, cDeviceProperty::noIndex, 0, 0));
  EXPECT_EQ(crate.type, 180u);
  EXPECT_THAT(crate.intArguments, ElementsAre(4294967295LL));

  for (int type : {19, 59, 60, 78}) {
    cZelAction carried;
    carried.fromProperty(propertyAt(type, 1, 2, 3));
    EXPECT_EQ(carried.type, type == 19 ? 53u : 196u) << type;
    EXPECT_THAT(carried.intArguments, IsEmpty());
    ASSERT_EQ(carried.mProperties.size(), 1u);
    EXPECT_EQ(carried.mProperties[0].type, type);
  }

  for (int type : {0, 58, 79, 182}) {
    cZelAction none;
    none.fromProperty(propertyAt(type, 1, 2, 3));
    EXPECT_EQ(none.type, 0u) << type;
    EXPECT_THAT(none.intArguments, IsEmpty());
    EXPECT_THAT(none.mProperties, IsEmpty());
  }
}

TEST(cZelActionTest, FromPropertyStartsFromScratch) {
  ox3::cDevice device;
  cZelAction action(202, std::string("old"), 1, 2);
  action.handled = true;
  action.setStringReturnValue("result", 0);
  action.mDevice = &device;
  action.mContext = &action;
  action.mProperties.push_back(propertyAt(91, 0, 0, 0));
  action.fromProperty(propertyAt(20, 5, 0, 0));
  EXPECT_EQ(action.type, 180u);
  EXPECT_FALSE(action.handled);
  EXPECT_THAT(action.stringArguments, IsEmpty());
  EXPECT_THAT(action.stringReturnValues, IsEmpty());
  EXPECT_THAT(action.intArguments, ElementsAre(5));
  EXPECT_EQ(action.mDevice, nullptr);
  EXPECT_EQ(action.mContext, nullptr);
  EXPECT_THAT(action.mProperties, IsEmpty());
}

TEST(cZelActionTest, ConstructionAndCopies) {
  cZelAction plain(13, std::string("message"), 1);
  EXPECT_EQ(plain.mDevice, nullptr);
  EXPECT_EQ(plain.mContext, nullptr);
  EXPECT_THAT(plain.mProperties, IsEmpty());

  cDeviceProperty property = propertyAt(94, 11, 2, 3);
  cZelAction write(202, property);
  EXPECT_EQ(write.type, 202u);
  EXPECT_THAT(write.intArguments, IsEmpty());
  ASSERT_EQ(write.mProperties.size(), 1u);
  EXPECT_EQ(write.mProperties[0].crateIndex, 11u);

  // A copy shares the device, never copies it.
  ox3::cDevice device;
  write.mDevice = &device;
  write.handled = true;
  write.setIntReturnValue(3, 0);
  cZelAction copy(write);
  EXPECT_EQ(copy.mDevice, &device);
  EXPECT_TRUE(copy.handled);
  EXPECT_THAT(copy.intReturnValues, ElementsAre(3));
  cZelAction assigned;
  assigned = copy;
  EXPECT_EQ(assigned.mDevice, &device);
  EXPECT_EQ(assigned.mProperties.size(), 1u);
}

}  // namespace
