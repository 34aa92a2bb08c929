#include "devices/zel/cPageContents.h"

#include <array>

namespace zel {
namespace {

constexpr uint32_t kMaxIndex = 9999999;

// Action numbers per level, page_system to page_channel.
using levelActions = std::array<zel_action_type, 4>;

uint64_t widened(int32_t index) { return static_cast<uint32_t>(index); }

// The action with as many index arguments as the level needs.
void replaceByLevel(const cPageContents& page, const levelActions& numbers, cZelAction& action) {
  cZelAction fresh;
  const uint64_t crate = widened(page.mCrate);
  const uint64_t slot = widened(page.mSlot);
  const uint64_t channel = widened(page.mChannel);
  switch (page.mPageType) {
    case page_system: fresh = cZelAction(numbers[0]); break;
    case page_crate: fresh = cZelAction(numbers[1], crate); break;
    case page_module: fresh = cZelAction(numbers[2], crate, slot); break;
    case page_channel: fresh = cZelAction(numbers[3], crate, slot, channel); break;
    default: break;
  }
  action = fresh;
}

}  // namespace

void cPageContents::convert(ox3::cDeviceProperty& property) const {
  switch (mPageType) {
    case page_system: property.type = ox3::deviceProperty::type_system; break;
    case page_crate: property.type = ox3::deviceProperty::type_crate; break;
    case page_module: property.type = ox3::deviceProperty::type_module; break;
    case page_channel: property.type = ox3::deviceProperty::type_channel; break;
    default: break;
  }
  property.crateIndex = static_cast<uint32_t>(mCrate);
  property.slotIndex = static_cast<uint32_t>(mSlot);
  property.channelIndex = static_cast<uint32_t>(mChannel);
}

bool cPageContents::checkMatches(const ox3::cDeviceProperty& property) const {
  return property.crateIndex == static_cast<uint32_t>(mCrate) &&
         property.slotIndex == static_cast<uint32_t>(mSlot) &&
         property.channelIndex == static_cast<uint32_t>(mChannel);
}

zel_action_type cPageContents::getDeviceUpdateTypeFromProperty(
    ox3::cDeviceProperty& property) const {
  switch (property.type) {
    case ox3::deviceProperty::type_system: return 203;
    case ox3::deviceProperty::type_crate: return 206;
    case ox3::deviceProperty::type_module: return 208;
    case ox3::deviceProperty::type_channel: return 202;
    default: return 0;
  }
}

void cPageContents::convertToShowDetailsCallbackAction(cZelAction& action) const {
  replaceByLevel(*this, {53, 180, 181, 182}, action);
}

void cPageContents::convertToShowDetailsAction(cZelAction& action) const {
  replaceByLevel(*this, {108, 279, 280, 281}, action);
}

void cPageContents::convertToStatusCallbackAction(cZelAction& action) const {
  replaceByLevel(*this, {184, 185, 186, 187}, action);
}

void cPageContents::convertToStatusAction(cZelAction& action) const {
  replaceByLevel(*this, {292, 294, 295, 296}, action);
}

void cPageContents::convertToShowSettingsAction(cZelAction& action) const {
  replaceByLevel(*this, {288, 289, 290, 291}, action);
}

void cPageContents::convertToShowDetailsActionFromIndices(cZelAction& action) const {
  const uint64_t crate = widened(mCrate);
  const uint64_t slot = widened(mSlot);
  const uint64_t channel = widened(mChannel);
  action = cZelAction(108);
  if (crate > kMaxIndex) return;
  action = cZelAction(279, crate);
  if (slot > kMaxIndex) return;
  action = cZelAction(280, crate, slot);
  if (channel > kMaxIndex) return;
  action = cZelAction(281, crate, slot, channel);
}

}  // namespace zel
