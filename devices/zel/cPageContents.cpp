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
    case ox3::deviceProperty::type_system: return act_write_all_system_channels_request;
    case ox3::deviceProperty::type_crate: return act_write_all_crate_channels_request;
    case ox3::deviceProperty::type_module: return act_write_all_module_channels_request;
    case ox3::deviceProperty::type_channel: return act_write_device_request;
    default: return act_none;
  }
}

void cPageContents::convertToShowDetailsCallbackAction(cZelAction& action) const {
  replaceByLevel(*this, {act_show_system_details_request, act_show_crate_details_request,
                          act_show_module_details_request, act_show_channel_details_request}, action);
}

void cPageContents::convertToShowDetailsAction(cZelAction& action) const {
  replaceByLevel(*this, {act_show_system_details, act_show_crate_details, act_show_module_details,
                          act_show_channel_details}, action);
}

void cPageContents::convertToStatusCallbackAction(cZelAction& action) const {
  replaceByLevel(*this, {act_system_status_request, act_crate_status_request,
                          act_module_status_request, act_channel_status_request}, action);
}

void cPageContents::convertToStatusAction(cZelAction& action) const {
  replaceByLevel(*this, {act_system_status, act_crate_status, act_module_status, act_channel_status}, action);
}

void cPageContents::convertToShowSettingsAction(cZelAction& action) const {
  replaceByLevel(*this, {act_show_system_settings, act_show_crate_settings, act_show_module_settings,
                          act_show_channel_settings}, action);
}

void cPageContents::convertToShowDetailsActionFromIndices(cZelAction& action) const {
  const uint64_t crate = widened(mCrate);
  const uint64_t slot = widened(mSlot);
  const uint64_t channel = widened(mChannel);
  action = cZelAction(act_show_system_details);
  if (crate > kMaxIndex) return;
  action = cZelAction(act_show_crate_details, crate);
  if (slot > kMaxIndex) return;
  action = cZelAction(act_show_module_details, crate, slot);
  if (channel > kMaxIndex) return;
  action = cZelAction(act_show_channel_details, crate, slot, channel);
}

}  // namespace zel
