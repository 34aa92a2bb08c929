/*
 * Rewrites the number of an action, either from request to forward form through a range table or
 * from show-details to show-settings by level, and builds a details request out of a device
 * property. The three conversions change the type alone and keep the arguments, properties and
 * pointers, while fromProperty starts from an emptied action. Levels run system, crate, module,
 * channel as 0 to 3, and the settings numbers rely on that order.
 */
#include "devices/zel/cZelAction.h"

#include <cstdint>

namespace {

// The forwarding table: request numbers first..last map onto
// forward..forward+(last-first); a number outside it forwards as itself.
struct cForwardRange {
  unsigned int first;
  unsigned int last;
  unsigned int forward;
};

// The ranges do not overlap, so the order of the rows does not matter. No forward number lies
// inside a request range, so converting twice gives the same result as converting once. Two
// requests may share a target, as 260 and 261 share 352.
constexpr cForwardRange kForwardTable[] = {
    {8, 8, 75},      {13, 13, 71},    {14, 16, 85},    {17, 19, 96},    {20, 22, 100},
    {23, 23, 99},    {39, 39, 81},    {40, 40, 82},    {41, 41, 89},    {42, 43, 83},
    {44, 49, 90},    {50, 52, 103},   {53, 53, 108},   {54, 54, 78},    {55, 63, 116},
    {64, 64, 129},   {65, 68, 125},   {69, 69, 135},   {179, 179, 277}, {180, 182, 279},
    {183, 183, 282}, {184, 184, 292}, {185, 187, 294}, {188, 196, 297}, {197, 200, 288},
    {201, 201, 338}, {202, 202, 339}, {203, 203, 340}, {206, 206, 342}, {208, 208, 344},
    {215, 220, 307}, {221, 224, 317}, {225, 225, 325}, {226, 226, 324}, {227, 233, 326},
    {247, 252, 346}, {260, 260, 352}, {261, 261, 352}, {263, 263, 353}, {264, 264, 155},
    {265, 270, 354}, {273, 273, 360}, {369, 369, 370}, {371, 371, 372}, {373, 373, 374},
    {375, 375, 376}, {377, 377, 378},
};

unsigned int forwardNumber(unsigned int type) {
  // Both ends count: 15 falls in 14..16 and gives 85 + (15 - 14) = 86.
  for (const cForwardRange& range : kForwardTable)
    if (type >= range.first && type <= range.last) return range.forward + (type - range.first);
  return type;
}

// Level of a show-details action (either form): 0 system, 1 crate, 2
// module, 3 channel; -1 for any other action.
int showDetailsLevel(unsigned int type) {
  switch (type) {
    case zel::act_show_system_details_request:
    case zel::act_show_system_details: return 0;
    case zel::act_show_crate_details_request:
    case zel::act_show_crate_details: return 1;
    case zel::act_show_module_details_request:
    case zel::act_show_module_details: return 2;
    case zel::act_show_channel_details_request:
    case zel::act_show_channel_details: return 3;
    default: return -1;
  }
}

// Indices travel as 64-bit integers without sign extension.
int64_t widen(uint32_t index) { return static_cast<int64_t>(index); }

}  // namespace

cZelAction::cZelAction(unsigned int type, const ox3::cDeviceProperty& property)
    : ox3::cOxAction(type), mProperties{property} {}

void cZelAction::convertToFwdAction() { type = forwardNumber(type); }

void cZelAction::convertToShowSettingsAction() {
  // Number 281 is level 3 and becomes 288 + 3 = 291; its request form 182 ends at 291 too.
  const int level = showDetailsLevel(type);
  type = level < 0 ? zel::act_none
                   : zel::act_show_system_settings + static_cast<unsigned int>(level);
}

void cZelAction::convertToShowSettingsCallbackAction() {
  const int level = showDetailsLevel(type);
  type = level < 0 ? zel::act_none
                   : zel::act_show_system_settings_request + static_cast<unsigned int>(level);
}

// The system and measured-value forms carry the property itself, the other levels just their
// indices as integer arguments. For a kind that no branch takes, the type stays as clear() left
// it.
void cZelAction::fromProperty(const ox3::cDeviceProperty& property) {
  clear();
  mDevice = nullptr;
  mContext = nullptr;
  mProperties.clear();
  const int32_t kind = property.type;
  if (kind == ox3::deviceProperty::type_system) {
    type = zel::act_show_system_details_request;
    mProperties.push_back(property);
  } else if (kind == ox3::deviceProperty::type_crate) {
    type = zel::act_show_crate_details_request;
    intArguments = {widen(property.crateIndex)};
  } else if (kind == ox3::deviceProperty::type_module) {
    type = zel::act_show_module_details_request;
    intArguments = {widen(property.crateIndex), widen(property.slotIndex)};
  } else if (kind == ox3::deviceProperty::type_channel) {
    type = zel::act_show_channel_details_request;
    intArguments = {widen(property.crateIndex), widen(property.slotIndex),
                    widen(property.channelIndex)};
  } else if (kind >= ox3::deviceProperty::type_module_temperature_live &&
             kind <= ox3::deviceProperty::type_output_power_live_78) {
    type = zel::act_plot_measured_value_request;
    mProperties.push_back(property);
  }
}
