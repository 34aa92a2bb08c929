#include "devices/zel/cZelAction.h"

#include <cstdint>

namespace {

// Request numbers first..last map onto forward..forward+(last-first).
struct cForwardRange {
  unsigned int first;
  unsigned int last;
  unsigned int forward;
};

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
  for (const cForwardRange& range : kForwardTable)
    if (type >= range.first && type <= range.last) return range.forward + (type - range.first);
  return type;
}

// Level of a show-details action (either form): 0 system, 1 crate, 2
// module, 3 channel; -1 for any other action.
int showDetailsLevel(unsigned int type) {
  switch (type) {
    case 53: case 108: return 0;
    case 180: case 279: return 1;
    case 181: case 280: return 2;
    case 182: case 281: return 3;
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
  const int level = showDetailsLevel(type);
  type = level < 0 ? 0 : 288 + static_cast<unsigned int>(level);
}

void cZelAction::convertToShowSettingsCallbackAction() {
  const int level = showDetailsLevel(type);
  type = level < 0 ? 0 : 197 + static_cast<unsigned int>(level);
}

void cZelAction::fromProperty(const ox3::cDeviceProperty& property) {
  clear();
  mDevice = nullptr;
  mContext = nullptr;
  mProperties.clear();
  const int32_t kind = property.type;
  if (kind == ox3::deviceProperty::type_system) {
    type = 53;
    mProperties.push_back(property);
  } else if (kind == ox3::deviceProperty::type_crate) {
    type = 180;
    intArguments = {widen(property.crateIndex)};
  } else if (kind == ox3::deviceProperty::type_module) {
    type = 181;
    intArguments = {widen(property.crateIndex), widen(property.slotIndex)};
  } else if (kind == ox3::deviceProperty::type_channel) {
    type = 182;
    intArguments = {widen(property.crateIndex), widen(property.slotIndex),
                    widen(property.channelIndex)};
  } else if (kind >= 59 && kind <= 78) {
    type = 196;
    mProperties.push_back(property);
  }
}
