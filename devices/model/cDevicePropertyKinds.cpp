// What a property kind implies beyond its name: its group head, whether the
// user may edit it, its default unit and how a flag of that kind is coloured.
// The kind numbers are persistent, so the tables list them as numbers: each
// table is a list of ranges of kinds; a kind that stands alone goes by name.
#include <initializer_list>

#include "devices/model/cDeviceProperty.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

// Both ends belong to the range; a single kind has first equal to last.
struct kindRange {
  int first;
  int last;
};

// Scans the whole list, so the order of the ranges does not matter and an empty list matches
// nothing.
bool contains(std::initializer_list<kindRange> ranges, int kind) {
  for (const kindRange& range : ranges) {
    if (kind >= range.first && kind <= range.last) return true;
  }
  return false;
}

// Maps a range of kinds to the kind that heads their group.
struct baseTypeRow {
  kindRange kinds;
  int base;
};

// The ranges do not overlap and no head lies inside one, so looking up a head gives the head
// itself. Heads may be numbered below or above their members: 250 leads to 180, and 500 leads to
// 531.
constexpr baseTypeRow baseTypes[] = {
    {{222, 230}, 195}, {{235, 272}, 180}, {{273, 294}, 321}, {{296, 308}, 295}, {{352, 365}, 345},
    {{426, 432}, 323}, {{434, 434}, 323}, {{436, 443}, 435}, {{444, 452}, 188}, {{467, 481}, 466},
    {{483, 496}, 482}, {{497, 512}, 531}, {{514, 517}, 513},
};

// A kind missing from the list is writable, so a new read-only kind has to be entered here. The
// kind itself is looked up, not its group head.
bool isReadOnly(int kind) {
  return contains(
      {{29, 29},   {32, 32},   {79, 88},   {90, 90},   {165, 165}, {180, 184}, {186, 187},
       {314, 314}, {317, 318}, {321, 324}, {326, 332}, {397, 397}, {399, 399}, {466, 481},
       {518, 518}, {520, 521}, {525, 526}, {528, 530}, {532, 532}, {538, 538}, {573, 573},
       {575, 576}, {583, 586}, {589, 620}, {651, 665}},
      kind);
}

// Each value stands for one combination of the outputs of checkDefinesErrorFlag. A digit in the
// name is the category it sets; names without a digit leave the category alone.
enum class flagColour {
  plain,
  error,
  invertedError,
  inverted,
  category1,
  inverted1,
  category2,
  inverted5
};

// Tests the lists in turn and stops at the first match. The number lists share no kind, and a new
// entry should keep it so, or the earlier list would win. Neighbours within one group can differ:
// 282 is an error, 283 an inverted error.
flagColour flagColourOf(int kind) {
  if (contains({{237, 237}, {239, 239}, {242, 251}, {259, 260}, {264, 266}, {269, 272}, {276, 276},
                {282, 282}, {287, 287}, {290, 291}, {293, 294}, {297, 304}, {308, 308}, {353, 360},
                {362, 365}, {426, 426}, {428, 429}, {431, 432}, {434, 434}, {447, 447}, {462, 465},
                {467, 469}, {473, 473}, {476, 481}, {534, 536}},
               kind)) {
    return flagColour::error;
  }
  if (contains({{277, 277}, {279, 279}, {281, 281}, {283, 285}}, kind)) {
    return flagColour::invertedError;
  }
  if (kind == type_channel_status_on_236) return flagColour::inverted;
  if (kind == type_module_status_ramping) return flagColour::inverted1;
  if (contains({{240, 240},
                {252, 252},
                {255, 257},
                {274, 274},
                {278, 278},
                {288, 289},
                {306, 307},
                {361, 361},
                {430, 430},
                {470, 472}},
               kind)) {
    return flagColour::category1;
  }
  if (contains({{253, 254},
                {258, 258},
                {261, 263},
                {267, 268},
                {273, 273},
                {286, 286},
                {292, 292},
                {305, 305},
                {427, 427},
                {474, 475},
                {514, 517}},
               kind)) {
    return flagColour::category2;
  }
  // 485 is left out between the ranges and so ends up plain.
  if (contains({{438, 443}, {483, 484}, {486, 496}}, kind)) return flagColour::inverted5;
  return flagColour::plain;
}

// The high-voltage units; the low-voltage table differs only in 199 and 586.
property_unit_type unitOf(int kind) {
  // No kind stands in two of the number lists, so their order does not affect the result.
  if (contains({{165, 165}, {399, 399}}, kind)) return unit_hours;
  if (contains({{182, 183},
                {189, 189},
                {196, 198},
                {201, 202},
                {327, 328},
                {520, 522},
                {583, 583},
                {585, 585},
                {587, 587},
                {640, 641},
                {644, 648},
                {650, 650}},
               kind)) {
    return unit_V;
  }
  if (contains({{184, 184},
                {191, 191},
                {199, 199},
                {220, 220},
                {457, 457},
                {584, 584},
                {586, 586},
                {588, 588}},
               kind)) {
    // Choosing mA also sets the scaling: getNormFactor gives 1e-3, so a stored 0.002 A is shown as
    // 2 when normalized. The uA kinds below work the same way with 1e-6.
    return unit_mA;
  }
  if (contains({{185, 185}, {200, 200}, {218, 218}, {326, 326}, {329, 332}, {518, 518}, {622, 624}},
               kind)) {
    return unit_deg_C;
  }
  if (contains({{186, 187}, {204, 204}}, kind)) return unit_W;
  if (contains({{192, 194}}, kind)) return unit_V_per_s;
  if (kind == type_configuration_maximum_current) return unit_A;
  if (kind == type_current_ramp_speed) return unit_mA_per_s;
  if (contains({{214, 214}, {578, 578}}, kind)) return unit_ms;
  if (contains({{215, 216}, {317, 318}, {519, 519}}, kind)) return unit_percent;
  if (contains({{221, 221}, {456, 456}, {572, 572}, {642, 643}, {649, 649}}, kind)) return unit_uA;
  if (contains({{319, 320}}, kind)) return unit_percent_per_s;
  if (kind == type_nominal_fan_speed) return unit_rpm;
  if (kind == type_vct_coefficient) return unit_V_per_K;
  // Kinds without an entry get no unit text and the factor 1.0.
  return unit_none;
}

}  // namespace

property_type cDeviceProperty::getBaseType(property_type kind) {
  for (const baseTypeRow& row : baseTypes) {
    if (kind >= row.kinds.first && kind <= row.kinds.last)
      return static_cast<property_type>(row.base);
  }
  // A kind outside the table is its own head, so checkAreSimilar then groups it only with the same
  // kind, apart from the switches that method treats as one family.
  return kind;
}

property_type cDeviceProperty::getBaseType() const { return getBaseType(type); }

// Overwrites writable from the current type, so it must run after type is set, and a value the
// caller wants to force must be set after it.
void cDeviceProperty::setReadWriteFromType() { writable = !isReadOnly(type); }

void cDeviceProperty::checkDefinesErrorFlag(property_type kind, bool& isError, bool& isInverted,
                                            unsigned& category) {
  // Both flags are reset first, so results left from an earlier call do not leak into this one.
  // category is not reset, so the caller has to give it a starting value.
  isError = false;
  isInverted = false;
  switch (flagColourOf(kind)) {
    // The switch has no default; a new colour needs its own case, or it would act like plain.
    case flagColour::plain:
      break;
    case flagColour::error:
      isError = true;
      break;
    case flagColour::invertedError:
      isError = true;
      isInverted = true;
      break;
    case flagColour::inverted:
      isInverted = true;
      break;
    case flagColour::inverted1:
      isInverted = true;
      category = 1;
      break;
    case flagColour::category1:
      category = 1;
      break;
    case flagColour::category2:
      category = 2;
      break;
    case flagColour::inverted5:
      isInverted = true;
      category = 5;
      break;
  }
}

property_unit_type cDeviceProperty::defineUnit(property_type kind) { return unitOf(kind); }

// The general default and the high-voltage default come from the same table, so a change there
// reaches both.
property_unit_type cDeviceProperty::defineUnitHV(property_type kind) { return unitOf(kind); }

property_unit_type cDeviceProperty::defineUnitLV(property_type kind) {
  // Must come before the shared table, which lists these currents in mA. With unit A the factor is
  // 1.0, so a stored 1.5 is shown as 1.5 and not as 1500.
  if (kind == type_maximum_current || kind == type_nominal_current) return unit_A;
  return unitOf(kind);
}

}  // namespace ox3
