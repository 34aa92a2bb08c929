#include "devices/zel/cPageContents.h"

#include <gtest/gtest.h>

#include "devices/zel/zelPageTypes.h"

namespace {

zel::cPageContents page(uint32_t type, int32_t crate, int32_t slot, int32_t channel) {
  zel::cPageContents p;
  p.mPageType = type;
  p.mCrate = crate;
  p.mSlot = slot;
  p.mChannel = channel;
  return p;
}

std::vector<long long> intArguments(const cZelAction& action) {
  std::vector<long long> out;
  long long value = 0;
  for (unsigned i = 0; action.getIntArgument(value, i); ++i) out.push_back(value);
  return out;
}

TEST(PageContents, ConvertWritesLevelOnlyForKnownPages) {
  ox3::cDeviceProperty property(static_cast<ox3::cDeviceProperty::property_type>(189));
  page(8, 1, 2, 3).convert(property);
  EXPECT_EQ(189u, property.type);
  EXPECT_EQ(1u, property.crateIndex);
  EXPECT_EQ(3u, property.channelIndex);
  page(6, 4, -1, -1).convert(property);
  EXPECT_EQ(29u, property.type);
  EXPECT_EQ(ox3::cDeviceProperty::noIndex, property.slotIndex);
  EXPECT_TRUE(page(1, 4, -1, -1).checkMatches(property));
  EXPECT_FALSE(page(6, 4, -1, 0).checkMatches(property));
}

TEST(PageContents, UpdateTypeByLevel) {
  const zel::cPageContents p;
  for (auto [level, expected] : std::vector<std::pair<unsigned, unsigned>>{
           {19, 203}, {20, 206}, {29, 208}, {32, 202}, {189, 0}}) {
    ox3::cDeviceProperty property(static_cast<ox3::cDeviceProperty::property_type>(level));
    EXPECT_EQ(expected, p.getDeviceUpdateTypeFromProperty(property)) << level;
  }
}

TEST(PageContents, ConversionsReplaceTheWholeAction) {
  using conversion = void (zel::cPageContents::*)(cZelAction&) const;
  struct {
    conversion convert;
    unsigned numbers[4];
  } cases[] = {
      {&zel::cPageContents::convertToShowDetailsCallbackAction, {53, 180, 181, 182}},
      {&zel::cPageContents::convertToShowDetailsAction, {108, 279, 280, 281}},
      {&zel::cPageContents::convertToStatusCallbackAction, {184, 185, 186, 187}},
      {&zel::cPageContents::convertToStatusAction, {292, 294, 295, 296}},
      {&zel::cPageContents::convertToShowSettingsAction, {288, 289, 290, 291}},
  };
  const std::vector<long long> all = {1, 2, 3};
  for (const auto& c : cases) {
    for (uint32_t type = 4; type <= 7; ++type) {
      cZelAction action(999, 7LL);
      action.setStringArgument("stale", 0);
      action.mProperties.resize(2);
      (page(type, 1, 2, 3).*c.convert)(action);
      EXPECT_EQ(c.numbers[type - 4], action.type);
      EXPECT_EQ(std::vector<long long>(all.begin(), all.begin() + (type - 4)),
                intArguments(action));
      EXPECT_TRUE(action.getStringArgument(0).empty());
      EXPECT_TRUE(action.mProperties.empty());
    }
    cZelAction action(999);
    (page(2, 1, 2, 3).*c.convert)(action);
    EXPECT_EQ(0u, action.type);
  }
}

TEST(PageContents, DetailsFromIndicesStopAtTheFirstUnsetIndex) {
  struct {
    int32_t crate, slot, channel;
    unsigned type;
    std::vector<long long> arguments;
  } cases[] = {
      {-1, 2, 3, 108, {}},
      {1, -1, 5, 279, {1}},
      {1, 2, -1, 280, {1, 2}},
      {1, 2, 3, 281, {1, 2, 3}},
      {10000000, 0, 0, 108, {}},
      {9999999, 0, 0, 281, {9999999, 0, 0}},
  };
  for (const auto& c : cases) {
    cZelAction action;
    page(2, c.crate, c.slot, c.channel).convertToShowDetailsActionFromIndices(action);
    EXPECT_EQ(c.type, action.type);
    EXPECT_EQ(c.arguments, intArguments(action));
  }
}

TEST(PageContents, GuiStyleNames) {
  EXPECT_EQ("Reduced", zel::gui_style_to_string(0));
  EXPECT_EQ("Reduced with browser", zel::gui_style_to_string(1));
  EXPECT_EQ("Complete", zel::gui_style_to_string(2));
  EXPECT_EQ("Single Page", zel::gui_style_to_string(3));
  EXPECT_EQ("", zel::gui_style_to_string(4));
}

}  // namespace
