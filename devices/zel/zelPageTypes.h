#ifndef OX_APP_ZELPAGETYPES_H
#define OX_APP_ZELPAGETYPES_H

#include <cstdint>
#include <string>

#include "devices/model/devicePropertyTypes.h"

namespace zel {

// Columns of the channel spreadsheet. The numbers are stored with the
// pages' settings; the gap between 12 and 100 is part of the numbering.
enum spreadsheet_column_type : int32_t {
  column_status = 0,
  column_vset = 1,
  column_iset = 2,
  column_trip_current_ma_range = 3,
  column_trip_current_ua_range = 4,
  column_vmeas = 5,
  column_imeas = 6,
  column_hardware_voltage_limit = 7,
  column_nominal_voltage = 8,
  column_voltage_ramp_speed = 9,
  column_hardware_current_limit = 10,
  column_nominal_current = 11,
  column_software_current_trip = 12,
  column_on_off = 100,
  column_vbound = 101,
  column_ibound = 102,
  column_pload = 103,
  column_pterm = 104,
  column_channel_temperature = 105,
  column_vterm = 106,
  column_voltage_rise_rate = 107,
  column_voltage_fall_rate = 108,
  column_current_ramp_speed = 109,
};

// The device property a spreadsheet column shows; 0 for an unknown column.
ox3::deviceProperty::property_type spreadsheet_column_type_to_device_property_type(
    spreadsheet_column_type column);

// The layouts of the generic editions' window, stored in the settings.
enum gui_style : uint32_t {
  style_reduced = 0,
  style_reduced_with_browser = 1,
  style_complete = 2,
  style_single_page = 3,
};

// Display name of a GUI style: "Reduced", "Reduced with browser",
// "Complete", "Single Page"; empty for any other number.
std::string gui_style_to_string(unsigned int style);

}  // namespace zel

#endif  // OX_APP_ZELPAGETYPES_H
