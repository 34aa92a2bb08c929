#include "devices/zel/zelPageTypes.h"

namespace zel {

ox3::deviceProperty::property_type spreadsheet_column_type_to_device_property_type(
    spreadsheet_column_type column) {
  using namespace ox3::deviceProperty;
  switch (column) {
    case column_status: return type_status_453;
    case column_vset: return type_vset;
    case column_iset: return type_iset;
    case column_trip_current_ma_range: return type_trip_current_1st_measurement_range_ma_range;
    case column_trip_current_ua_range: return type_trip_current_2nd_measurement_range_ua_range;
    case column_vmeas: return type_vmeas;
    case column_imeas: return type_imeas;
    case column_hardware_voltage_limit: return type_hardware_voltage_limit_583;
    case column_nominal_voltage: return type_nominal_voltage;
    case column_voltage_ramp_speed: return type_voltage_ramp_speed;
    case column_hardware_current_limit: return type_hardware_current_limit_584;
    case column_nominal_current: return type_nominal_current;
    case column_software_current_trip: return type_software_current_trip;
    case column_on_off: return type_on_off;
    case column_vbound: return type_vbound;
    case column_ibound: return type_ibound;
    case column_pload: return type_pload;
    case column_pterm: return type_pterm;
    case column_channel_temperature: return type_measured_channel_temperature;
    case column_vterm: return type_vterm;
    case column_voltage_rise_rate: return type_voltage_rise_rate;
    case column_voltage_fall_rate: return type_voltage_fall_rate;
    case column_current_ramp_speed: return type_current_ramp_speed;
  }
  return type_undefined;
}

std::string gui_style_to_string(unsigned int style) {
  switch (style) {
    case style_reduced: return "Reduced";
    case style_reduced_with_browser: return "Reduced with browser";
    case style_complete: return "Complete";
    case style_single_page: return "Single Page";
    default: return std::string();
  }
}

}  // namespace zel
