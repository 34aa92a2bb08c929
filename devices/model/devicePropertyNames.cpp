// The fixed names of the property kinds: one case per kind that has a
// long name or a column heading, and nothing else. A table of texts, long
// because some seven hundred kinds have a name of their own and the kind
// numbers are stored in saved profiles, so each keeps its case; a kind not
// listed is shown by the name text its property carries.
#include "devices/model/devicePropertyNames.h"

#include "devices/model/devicePropertyTypes.h"

namespace ox3::devicePropertyNames {

using namespace deviceProperty;

// The fixed long name of a kind, or null when the kind has none.
const char* fixedLongName(int kind) {
  // Each label returns a pointer to a string literal, which has static storage: a caller may keep
  // the pointer for the whole run but must never free it or write through it. Two labels with the
  // same value in one switch do not compile, so a clash between two kind numbers listed here shows
  // up at build time. Each group of labels ends in a return, so control passes only between labels
  // stacked directly on each other.
  switch (kind) {
    // An undefined kind has an empty name, not a missing one. The result is a valid pointer to a
    // text of length 0, while a number without a case gets null from the default. Code that tests
    // only for null treats the two differently, so dropping this label would change what a caller
    // sees.
    case type_undefined:
      return "";
    case type_reserved:
      return "reserved";
    case type_up_time:
      return "Up Time";
    case type_host_name:
      return "Host Name";
    case type_location:
      return "Location";
    case type_contact:
      return "Contact";
    case type_oid:
      return "OID";
    case type_system:
      return "System";
    case type_control:
      return "Control";
    case type_information:
      return "Information";
    case type_event_mask:
      return "Event Mask";
    case type_modules:
      return "Modules";
    case type_channels:
      return "Channels";
    case type_values:
      return "Values";
    case type_control_flags:
      return "Control Flags";
    case type_status_flags:
      return "Status Flags";
    case type_event_status_flags:
      return "Event Status Flags";
    // Same text as type_event_mask above. Constants that differ only by a trailing number are
    // separate kinds, and many share their text with their namesake, so a name cannot be turned
    // back into a kind. Whatever has to tell such kinds apart must compare the kind itself.
    case type_event_mask_38:
      return "Event Mask";
    case type_groups:
      return "Groups";
    case type_value_bounds:
      return "Value Bounds";
    case type_current_trip:
      return "Current Trip";
    case type_output_supervision:
      return "Output Supervision";
    case type_all_channels:
      return "All Channels";
    case type_all_channel_control_flags:
      return "All Channel Control Flags";
    // The scope is part of the text because the same setting exists as three kinds:
    // type_current_trip, this one for all channels, and one for all HV channels. Output
    // supervision is split the same way. None of them has a case in fixedShortName, so the scope
    // also stays visible in a column heading.
    case type_current_trip_for_all_channels:
      return "Current Trip For All Channels";
    case type_output_supervision_for_all_channels:
      return "Output Supervision For All Channels";
    case type_current_trip_for_all_hv_channels:
      return "Current Trip For All HV Channels";
    case type_output_supervision_for_all_hv_channels:
      return "Output Supervision For All HV Channels";
    case type_sense_line_regulation:
      return "Sense Line Regulation";
    case type_sense_voltage_supervision:
      return "Sense Voltage Supervision";
    case type_terminal_voltage_supervision:
      return "Terminal Voltage Supervision";
    case type_current_supervision:
      return "Current Supervision";
    case type_power_supervision:
      return "Power Supervision";
    case type_external_inhibit_supervision:
      return "External Inhibit Supervision";
    case type_temperature_supervision:
      return "Temperature Supervision";
    case type_other_supervision:
      return "Other Supervision";
    case type_system_up_time:
      return "System Up Time";
    case type_number_of_outputs:
      return "Number Of Outputs";
    // Some texts are lower case with underscores, like this one, while its neighbour reads "Number
    // Of Outputs". The switch returns each text exactly as written and nothing here converts the
    // style, so a caller must not expect one form of capitals or word separators.
    case type_output_table:
      return "output_table";
    case type_number_of_groups:
      return "Number Of Groups";
    case type_groups_table:
      return "groups_table";
    case type_number_of_modules:
      return "Number Of Modules";
    case type_module_table:
      return "module_table";
    case type_output_entry:
      return "output_entry";
    // Other kinds return "Index" as well, among them type_module_index, type_sensor_index and
    // type_auxiliary_index. The text leaves out which table the index belongs to, so it is clear
    // only next to the object that holds the property.
    case type_index:
      return "Index";
    case type_name:
      return "Name";
    case type_group_index:
      return "Group Index";
    case type_status:
      return "Status";
    case type_previous_status:
      return "Previous Status";
    // The measured values, and Vset and Iset further down, have long names that are already brief.
    // They have no case in fixedShortName, which returns null for them, so one text serves both
    // uses: type_vmeas is "Vmeas" as a name and as a heading.
    case type_vmeas:
      return "Vmeas";
    case type_vterm:
      return "Vterm";
    case type_imeas:
      return "Imeas";
    case type_measured_channel_temperature:
      return "Measured Channel Temperature";
    case type_pload:
      return "Pload";
    case type_pterm:
      return "Pterm";
    case type_switch:
      return "Switch";
    case type_vset:
      return "Vset";
    case type_adjust_voltage:
      return "adjust_voltage";
    case type_iset:
      return "Iset";
    // The three voltage rate kinds have headings of their own, "Vramp", "Vrise" and "Vfall". Of
    // the current rates further down only type_current_ramp_speed has one, "Iramp";
    // type_current_rise_rate and type_current_fall_rate keep their underscore texts in both
    // places.
    case type_voltage_ramp_speed:
      return "Voltage Ramp Speed";
    case type_voltage_rise_rate:
      return "Voltage Rise Rate";
    case type_voltage_fall_rate:
      return "Voltage Fall Rate";
    case type_supervision_behavior:
      return "Supervision Behavior";
    case type_minimum_sense_voltage:
      return "Minimum Sense Voltage";
    case type_maximum_sense_voltage:
      return "Maximum Sense Voltage";
    case type_maximum_terminal_voltage:
      return "Maximum Terminal Voltage";
    case type_maximum_current:
      return "Maximum Current";
    case type_maximum_temperature:
      return "Maximum Temperature";
    // Of the configuration maximums, the terminal voltage and the current have a short heading and
    // this one does not. A table that shows all three therefore mixes "VMaxTermConfig" and
    // "IMaxConfig" with this full text, which needs a much wider column.
    case type_configuration_maximum_sense_voltage:
      return "Configuration Maximum Sense Voltage";
    case type_configuration_maximum_terminal_voltage:
      return "Configuration Maximum Terminal Voltage";
    case type_configuration_maximum_current:
      return "Configuration Maximum Current";
    case type_maximum_load_power:
      return "Maximum Load Power";
    case type_config_gain_sense_voltage:
      return "config_gain_sense_voltage";
    case type_config_offset_sense_voltage:
      return "config_offset_sense_voltage";
    case type_config_gain_terminal_voltage:
      return "config_gain_terminal_voltage";
    case type_config_offset_terminal_voltage:
      return "config_offset_terminal_voltage";
    case type_config_gain_current:
      return "config_gain_current";
    case type_config_offset_current:
      return "config_offset_current";
    case type_current_ramp_speed:
      return "Current Ramp Speed";
    case type_current_rise_rate:
      return "current_rise_rate";
    case type_current_fall_rate:
      return "current_fall_rate";
    case type_delayed_trip_time:
      return "Delayed Trip Time";
    // Not to be confused with type_hardware_voltage_limit or type_hardware_voltage_limit_583,
    // which turn the last two words round and read "Hardware Voltage Limit". The three are
    // distinct kinds, and only the one ending in 583 has a short heading.
    case type_hardware_limit_voltage:
      return "hardware_limit_voltage";
    case type_hardware_limit_current:
      return "hardware_limit_current";
    case type_sense_regulation_mode:
      return "Sense Regulation Mode";
    case type_configuration_maximum_temperature:
      return "Configuration Maximum Temperature";
    case type_user_config:
      return "user_config";
    // The two trip current kinds differ in the measurement range they apply to, mA for the first
    // and uA for the second, and the unit is named in the text for that reason. The headings
    // shorten them to "Iset_1" and "Iset_2", where only the number still tells them apart.
    case type_trip_current_1st_measurement_range_ma_range:
      return "Trip Current 1st Measurement Range (mA Range)";
    case type_trip_current_2nd_measurement_range_ua_range:
      return "Trip Current 2nd Measurement Range (uA Range)";
    // The texts of the supervision kinds leave out the word supervision that their constants
    // carry. What remains still starts with "Action" or contains it, which keeps a configured
    // reaction apart from the status kinds below that report the same condition, such as "Sense
    // Voltage Below Minimum".
    case type_supervision_action_for_sense_voltage_below_minimum:
      return "Action For Sense Voltage Below Minimum";
    case type_supervision_action_maximum_sense_voltage_exceeded:
      return "Action Maximum Sense Voltage Exceeded";
    case type_supervision_action_maximum_terminal_voltage_exceeded:
      return "Action Maximum Terminal Voltage Exceeded";
    case type_supervision_action_maximum_current_exceeded:
      return "Action Maximum Current Exceeded";
    case type_supervision_delayed_trip_action:
      return "Delayed Trip Action";
    case type_supervision_action_maximum_temperature_exceeded:
      return "Action Maximum Temperature Exceeded";
    case type_supervision_action_maximum_power_exceeded:
      return "Action Maximum Power Exceeded";
    case type_supervision_external_inhibit_action:
      return "External Inhibit Action";
    case type_supervision_action_internal_communication_timeout:
      return "Action Internal Communication Timeout";
    case type_switch_off_behavior:
      return "Switch Off Behavior";
    // Repeats the text of type_sense_regulation_mode. The two are listed apart instead of stacked,
    // which makes no difference to the result; stacked labels and separate cases with equal texts
    // behave the same for a caller.
    case type_sense_regulation_mode_232:
      return "Sense Regulation Mode";
    case type_sense_regulation:
      return "Sense Regulation";
    case type_external_inhibit:
      return "External Inhibit";
    // Stacked labels: both kinds run into the one return below. They are stacked again in
    // fixedShortName, so the pair agrees on "On" and "ON". If one of them ever needs its own
    // wording, it has to be split off in both switches.
    case type_channel_status_on:
    case type_channel_status_on_236:
      return "On";
    case type_channel_status_output_quality_not_guaranteed:
      return "Output Quality Not Guaranteed";
    case type_channel_status_positive_polarity:
      return "Positive Polarity";
    case type_channel_status_arc_detection:
      return "Arc Detection";
    case type_channel_status_input_error:
      return "Input Error";
    case type_channel_status_manual_mode:
      return "Manual Mode";
    // The long name is the only place that tells what happened here, since the heading for this
    // kind is just "ERROR". The same holds for type_module_status_ilimit_vlimit_exceeded and
    // type_ilimit_vlimit_exceeded.
    case type_channel_status_ilimit_vlimit_exceeded:
      return "Ilimit / Vlimit Exceeded";
    case type_channel_status_external_inhibit_detected:
    case type_channel_status_external_inhibit_detected_244:
      return "External Inhibit Detected";
    case type_channel_status_sense_voltage_below_minimum:
      return "Sense Voltage Below Minimum";
    case type_channel_status_max_sense_voltage_exceeded:
      return "Max Sense Voltage Exceeded";
    case type_channel_status_max_terminal_voltage_exceeded:
      return "Max Terminal Voltage Exceeded";
    case type_channel_status_current_trip_occurred:
      return "Current Trip Occurred";
    case type_channel_status_max_current_exceeded:
      return "Max Current Exceeded";
    case type_channel_status_maximum_temperature_exceeded:
      return "Maximum Temperature Exceeded";
    case type_channel_status_maximum_load_power_exceeded:
      return "Maximum Load Power Exceeded";
    case type_channel_status_timeout_occurred:
      return "Timeout Occurred";
    // Both kinds read "Constant Current Mode" and are headed "CC". A third kind,
    // type_channel_status_current_control, is headed "CC" too but has no case in this switch, so
    // asking here for its long name gives null.
    case type_channel_status_constant_current_mode:
    case type_channel_status_constant_current_mode_254:
      return "Constant Current Mode";
    case type_channel_status_ramping:
      return "Ramping";
    case type_channel_status_ramping_up:
      return "Ramping Up";
    case type_channel_status_ramping_down:
      return "Ramping Down";
    case type_channel_status_kill_enabled:
      return "Kill Enabled";
    case type_channel_status_emergency_off:
    case type_channel_status_emergency_off_260:
      return "Emergency Off";
    case type_channel_status_fine_adjustment_active:
      return "Fine Adjustment Active";
    case type_channel_status_constant_voltage_mode:
      return "Constant Voltage Mode";
    case type_channel_status_low_current_measurement_range:
      return "Low Current Measurement Range";
    // From here the channel status kinds tell bounds, limits and trips apart: "Ibound Exceeded",
    // "Current Limit Exceeded" and "Current Trip Occurred" are three different conditions. Their
    // headings keep the difference as "I BOUND", "I LIMIT" and "TRIP", so a text must not be
    // reused across them.
    case type_channel_status_ibound_exceeded:
      return "Ibound Exceeded";
    case type_channel_status_current_trip_occurred_265:
      return "Current Trip Occurred";
    case type_channel_status_current_limit_exceeded:
      return "Current Limit Exceeded";
    case type_channel_status_vbound_exceeded:
      return "Vbound Exceeded";
    case type_channel_status_arc_management_error:
      return "Arc Management Error";
    case type_channel_status_current_limit_exceeded_271:
      return "Current Limit Exceeded";
    case type_channel_status_voltage_limit_exceeded:
      return "Voltage Limit Exceeded";
    // The module status kinds begin here. Many repeat a channel status text word for word, for
    // example "Ramping" and "Kill Enabled", because the level is not part of the name. A list that
    // mixes module and channel properties has to show the level by other means.
    case type_module_status_fine_adjustment_active:
      return "Fine Adjustment Active";
    case type_module_status_live_insertion:
      return "Live Insertion";
    case type_module_status_high_voltage_on:
      return "High Voltage On";
    case type_module_status_maintenance_required:
      return "Maintenance Required";
    // The text names the hardware limit, but the heading is only "V LIMIT", which
    // type_channel_status_voltage_limit_exceeded uses as well. At module level that heading stands
    // for the hardware voltage limit, at channel level for the plain voltage limit.
    case type_module_status_hardware_voltage_limit_exceeded:
      return "Hardware Voltage Limit Exceeded";
    case type_module_status_input_error:
      return "Input Error";
    case type_module_status_sum_error:
      return "Sum Error";
    case type_module_status_ramping:
      return "Ramping";
    case type_module_status_safety_loop_open:
      return "Safety Loop Open";
    case type_module_status_event_active:
      return "Event Active";
    case type_module_status_module_error:
      return "Module Error";
    case type_module_status_power_supply_failure:
      return "Power Supply Failure";
    case type_module_status_temperature_high:
      return "Temperature High";
    case type_module_status_kill_enabled:
      return "Kill Enabled";
    case type_module_status_external_inhibit_detected:
      return "External Inhibit Detected";
    case type_module_status_ramping_up:
      return "Ramping Up";
    case type_module_status_ramping_down:
      return "Ramping Down";
    case type_module_status_ilimit_vlimit_exceeded:
      return "Ilimit / Vlimit Exceeded";
    case type_module_status_current_trip_occurred:
      return "Current Trip Occurred";
    case type_module_status_manual_mode:
      return "Manual Mode";
    case type_module_status_output_quality_not_guaranteed:
      return "Output Quality Not Guaranteed";
    // type_software_current_trip, much further down, has exactly this long name. The headings
    // separate the two: this status kind is "SOFT TRIP", the other is "Isoft". Copying a heading
    // from one to the other because the long names match would be a mistake.
    case type_module_status_software_current_trip:
      return "Software Current Trip";
    // The kinds with status_event in their constant drop the word event from the text, so this one
    // reads "On" just like the channel status. Both functions treat them alike: the long names and
    // the headings equal those of the matching channel status kinds.
    case type_module_status_event_on:
      return "On";
    case type_module_status_event_external_inhibit_detected:
      return "External Inhibit Detected";
    case type_module_status_event_sense_voltage_below_minimum:
      return "Sense Voltage Below Minimum";
    case type_module_status_event_max_sense_voltage_exceeded:
      return "Max Sense Voltage Exceeded";
    case type_module_status_event_max_terminal_voltage_exceeded:
      return "Max Terminal Voltage Exceeded";
    case type_module_status_event_max_current_exceeded:
      return "Max Current Exceeded";
    case type_module_status_event_maximum_temperature_exceeded:
      return "Maximum Temperature Exceeded";
    case type_module_status_event_maximum_load_power_exceeded:
      return "Maximum Load Power Exceeded";
    case type_module_status_event_timeout_occurred:
      return "Timeout Occurred";
    case type_module_status_event_constant_current_mode:
      return "Constant Current Mode";
    case type_module_status_event_ramping_up:
      return "Ramping Up";
    case type_module_status_event_ramping_down:
      return "Ramping Down";
    case type_module_status_event_emergency_off:
      return "Emergency Off";
    case type_groups_entry:
      return "groups_entry";
    case type_groups_index:
      return "groups_index";
    case type_groups_switch:
      return "groups_switch";
    case type_module_entry:
      return "module_entry";
    case type_module_index:
      return "Index";
    case type_description:
      return "Description";
    case type_module_name:
      return "Name";
    case type_auxiliary_voltage_measurement:
      return "Auxiliary Voltage Measurement";
    case type_hardware_voltage_limit:
      return "Hardware Voltage Limit";
    case type_hardware_current_limit:
      return "Hardware Current Limit";
    // Same text as type_voltage_ramp_speed, but without a short heading: the channel kind is
    // headed "Vramp" while the module kind keeps "Voltage Ramp Speed". The current ramp speed on
    // the next case differs from its channel kind in the same way.
    case type_module_voltage_ramp_speed:
      return "Voltage Ramp Speed";
    case type_module_current_ramp_speed:
      return "Current Ramp Speed";
    case type_module_status:
      return "Status";
    case type_module_previous_status:
      return "Previous Status";
    case type_event_status:
      return "Event Status";
    case type_module_event_channel_status:
      return "Module Event Channel Status";
    case type_clear_events:
      return "Clear Events";
    case type_module_temperature:
      return "Module Temperature";
    case type_module_supply_voltage_24v:
      return "Module Supply Voltage 24V";
    case type_module_supply_voltage_5v:
      return "Module Supply Voltage 5V";
    // Four kinds share this return, while type_module_temperature above and
    // type_module_temperature_518 below have cases of their own with the same text. Six kinds in
    // all read "Module Temperature", so several of them side by side look identical and only the
    // kind tells which is which.
    case type_module_temperature_329:
    case type_module_temperature_330:
    case type_module_temperature_331:
    case type_module_temperature_332:
      return "Module Temperature";
    case type_root:
      return "root";
    // The constant says node but the text is just "crate" in lower case, next to "root". Both are
    // returned as they stand, unlike the capitalised group names that follow, such as "Inputs" and
    // "Sensors".
    case type_crate_node:
      return "crate";
    case type_crate_system:
      return "System";
    case type_inputs:
      return "Inputs";
    case type_outputs:
      return "Outputs";
    case type_sensors:
      return "Sensors";
    case type_communication:
      return "Communication";
    case type_power_supply:
      return "Power Supply";
    case type_fan_tray:
      return "Fan Tray";
    case type_rack:
      return "Rack";
    case type_signals:
      return "Signals";
    case type_main_switch:
      return "Main Switch";
    // "Status" is also the name of type_status, type_module_status, type_sensor_status and
    // type_status_453. The single crate conditions below it have names of their own, starting with
    // "Main On".
    case type_crate_status:
      return "Status";
    case type_vme_sys_reset:
      return "vme_sys_reset";
    case type_hardware_reset:
      return "Hardware Reset";
    case type_config_do_measurement_current:
      return "config_do_measurement_current";
    case type_operating_time:
      return "operating_time";
    case type_crate_status_main_on:
      return "Main On";
    case type_crate_status_main_inhibit:
      return "Main Inhibit";
    case type_crate_status_local_control_only:
      return "Local Control Only";
    case type_crate_status_input_failure:
      return "Input Failure";
    case type_crate_status_channel_error:
      return "Channel Error";
    case type_crate_status_fan_tray_failure:
      return "Fan Tray Failure";
    case type_crate_status_sensor_failure:
      return "Sensor Failure";
    // Capitals differ between the two functions: the long name writes "Vme", the heading "VME
    // FAILURE". The texts are independent literals and neither is derived from the other, so a
    // change of spelling has to be made in each place by hand.
    case type_crate_status_vme_system_failure:
      return "Vme System Failure";
    case type_crate_status_plug_and_play_incompatible:
      return "Plug And Play Incompatible";
    case type_crate_status_bus_reset:
      return "Bus Reset";
    case type_crate_status_supply_derating:
      return "Supply Derating";
    case type_crate_status_supply_failure:
      return "Supply Failure";
    // The trailing 2 belongs to the text and is what separates this kind and the next from "Supply
    // Derating" and "Supply Failure". The headings carry it too, as "DERATING 2" and "SUPPLY 2";
    // without it the two pairs could not be told apart in a table.
    case type_crate_status_supply_derating_2:
      return "Supply Derating 2";
    case type_crate_status_supply_failure_2:
      return "Supply Failure 2";
    case type_number_of_sensors:
      return "Number Of Sensors";
    case type_sensor_table:
      return "sensor_table";
    case type_sensor_entry:
      return "sensor_entry";
    case type_sensor_index:
      return "Index";
    case type_temperature:
      return "Temperature";
    // The four thresholds of a sensor keep their underscore texts and have no heading case, so a
    // column over them shows "warning_threshold" and the like unchanged.
    case type_warning_threshold:
      return "warning_threshold";
    case type_failure_threshold:
      return "failure_threshold";
    case type_ok_threshold:
      return "ok_threshold";
    case type_alarm_threshold:
      return "alarm_threshold";
    case type_sensor_name:
      return "Name";
    case type_id:
      return "ID";
    case type_sensor_status:
      return "Status";
    case type_communication_snmp:
      return "communication_snmp";
    case type_communication_can:
      return "communication_can";
    // Listed with an empty text on purpose of the lookup: the result is not null, so a caller that
    // falls back to another name only on null ends up with an empty one here. Removing the case
    // would switch this kind to that fallback.
    case type_unnamed_380:
      return "";
    case type_snmp_port:
      return "Snmp Port";
    case type_html_port:
      return "Html Port";
    case type_firmware_update:
      return "firmware_update";
    case type_ip_dynamic_address:
      return "ip_dynamic_address";
    case type_ip_static_address:
      return "ip_static_address";
    case type_mac_address:
      return "mac_address";
    case type_community_entry:
      return "community_entry";
    case type_community_access_right:
      return "community_access_right";
    case type_community_community_name:
      return "community_community_name";
    // "Bit Rate" here and "CAN Bit Rate" for type_can_bit_rate are different kinds. The cases that
    // follow come in pairs, where the suffix HV marks the second of each: receive, transmit and
    // bit rate.
    case type_bit_rate:
      return "Bit Rate";
    case type_receive:
      return "Receive";
    case type_transmit:
      return "Transmit";
    case type_receive_hv:
      return "Receive HV";
    case type_transmit_hv:
      return "Transmit HV";
    case type_bit_rate_hv:
      return "Bit Rate HV";
    case type_firmware:
      return "Firmware";
    case type_serial_number:
      return "Serial Number";
    case type_power_supply_operating_time:
      return "Power Supply Operating Time";
    case type_number_of_auxiliary_power_supplies:
      return "Number Of Auxiliary Power Supplies";
    case type_auxiliary_table:
      return "auxiliary_table";
    case type_auxiliary_entry:
      return "auxiliary_entry";
    case type_auxiliary_index:
      return "Index";
    case type_measurement_voltage:
      return "Measurement Voltage";
    case type_measurement_current:
      return "Measurement Current";
    // The firmware and serial number of an auxiliary supply read the same as type_firmware and
    // type_serial_number above. Neither text mentions the auxiliary supply, so it is the entry
    // they sit under that shows whose firmware is meant.
    case type_auxiliary_firmware:
      return "Firmware";
    case type_auxiliary_serial_number:
      return "Serial Number";
    case type_total_fan_tray_operating_time:
      return "Total Fan Tray Operating Time";
    case type_air_temperature:
      return "Air Temperature";
    case type_switch_off_delay:
      return "switch_off_delay";
    case type_nominal_fan_speed:
      return "Nominal Fan Speed";
    case type_number_of_fans:
      return "Number Of Fans";
    case type_fantray_speed_table:
      return "fantray_speed_table";
    case type_max_speed:
      return "max_speed";
    case type_min_speed:
      return "min_speed";
    case type_config_max_speed:
      return "config_max_speed";
    case type_config_min_speed:
      return "config_min_speed";
    case type_number_of_analog_inputs:
      return "Number Of Analog Inputs";
    case type_analog_input_table:
      return "analog_input_table";
    case type_digital_input:
      return "digital_input";
    case type_digital_output:
      return "digital_output";
    case type_analog_input_entry:
      return "analog_input_entry";
    case type_analog_input_index:
      return "analog_input_index";
    case type_analog_input_measurement_voltage:
      return "analog_input_measurement_voltage";
    case type_analog_input_measurement_current:
      return "analog_input_measurement_current";
    // This kind and type_module_event_power_supply_failure_432 share the long name "Power Supply
    // Failure", yet their headings differ: "POWER" for this one and "SUPPLY" for the other. They
    // are two separate events, so the cases cannot be merged in fixedShortName even though the
    // long names would allow it here.
    case type_module_event_power_supply_failure:
      return "Power Supply Failure";
    case type_module_event_live_insertion:
      return "Live Insertion";
    case type_module_event_maintenance_required:
      return "Maintenance Required";
    case type_module_event_hardware_voltage_limit_exceeded:
      return "Hardware Voltage Limit Exceeded";
    case type_module_event_input_error:
      return "Input Error";
    case type_module_event_safety_loop_open:
      return "Safety Loop Open";
    case type_module_event_power_supply_failure_432:
      return "Power Supply Failure";
    case type_module_event_temperature_high:
      return "Temperature High";
    case type_module_event_mask:
      return "Module Event Mask";
    // Each mask text starts with "Mask", which keeps it apart from the event it belongs to in a
    // list of long names. The headings drop the word: most masks are headed exactly like their
    // event, for example "LIVE INS", while this one is "PWR" against "POWER" for the event.
    case type_module_event_mask_power_failure:
      return "Mask Power Failure";
    case type_module_event_mask_live_insertion:
      return "Mask Live Insertion";
    case type_module_event_mask_maintenance_required:
      return "Mask Maintenance Required";
    case type_module_event_mask_hardware_voltage_limit:
      return "Mask Hardware Voltage Limit";
    case type_module_event_mask_input_error:
      return "Mask Input Error";
    case type_module_event_mask_safety_loop_open:
      return "Mask Safety Loop Open";
    case type_module_event_mask_supply_failure:
      return "Mask Supply Failure";
    case type_module_event_mask_temperature_high:
      return "Mask Temperature High";
    case type_channel_control_off:
      return "Off";
    case type_channel_control_on:
      return "On";
    // The opposite of the next case, and the two names differ only by the first word. The headings
    // keep it as "CLR", giving "CLR EMCY" against "EMCY"; the second is also the heading of the
    // emergency off status and event, so there it can mean a command or a condition.
    case type_channel_control_clear_emergency_off:
      return "Clear Emergency Off";
    case type_channel_control_emergency_off:
      return "Emergency Off";
    case type_channel_control_clear_events:
      return "Clear Events";
    // Four commands cover the two measurements: both off, voltage on, ripple on, and both on. The
    // texts differ by single words, so "Voltage Ripple" must stay in the names that concern both,
    // or the command would read like one of the single ones.
    case type_channel_control_set_voltage_ripple_measurement_off:
      return "Set Voltage Ripple Measurement Off";
    case type_channel_control_set_voltage_measurement_on:
      return "Set Voltage Measurement On";
    case type_channel_control_set_ripple_measurement_on:
      return "Set Ripple Measurement On";
    case type_channel_control_set_voltage_ripple_measurement_on:
      return "Set Voltage Ripple Measurement On";
    case type_status_453:
      return "Status";
    // Capitals are used only at the start from here to "Save ramp speed to EEPROM", unlike the
    // title case of the surrounding names. Code that compares names as text has to match them
    // exactly as written.
    case type_second_measurement_resolution:
      return "Second measurement resolution";
    case type_second_measurement_maximum:
      return "Second measurement maximum";
    case type_enable_auto_start:
      return "Enable auto-start";
    case type_save_current_to_eeprom:
      return "Save current to EEPROM";
    case type_save_voltage_to_eeprom:
      return "Save voltage to EEPROM";
    case type_save_ramp_speed_to_eeprom:
      return "Save ramp speed to EEPROM";
    case type_external_inhibit_detected:
      return "External Inhibit Detected";
    case type_ilimit_vlimit_exceeded:
      return "Ilimit / Vlimit Exceeded";
    // The heading of this kind is "TRIP", not the "I LIMIT" used for the channel status and
    // channel event with the same long name. type_current_limit_exceeded_534 follows this kind and
    // is headed "TRIP" as well.
    case type_current_limit_exceeded:
      return "Current Limit Exceeded";
    case type_channel_event:
      return "Channel Event";
    case type_channel_event_current_trip_occurred:
      return "Current Trip Occurred";
    case type_channel_event_external_inhibit_detected:
      return "External Inhibit Detected";
    case type_channel_event_input_error:
      return "Input Error";
    // The name gives the direction of the change, which the heading keeps as "ON2OFF". Only this
    // direction has an event name among the channel events here; the matching mask is "Mask On To
    // Off" with the same heading.
    case type_channel_event_state_changed_from_on_to_off:
      return "State Changed From On To Off";
    case type_channel_event_end_of_ramp_reached:
      return "End Of Ramp Reached";
    case type_channel_event_emergency_off:
      return "Emergency Off";
    case type_channel_event_constant_current_mode:
      return "Constant Current Mode";
    case type_channel_event_constant_voltage_mode:
      return "Constant Voltage Mode";
    case type_channel_event_ibound_exceeded:
      return "Ibound Exceeded";
    case type_channel_event_vbound_exceeded:
      return "Vbound Exceeded";
    case type_channel_event_current_limit_exceeded:
      return "Current Limit Exceeded";
    case type_channel_event_voltage_limit_exceeded:
      return "Voltage Limit Exceeded";
    case type_channel_event_arc_detection:
      return "Arc Detection";
    case type_channel_event_arc_management_error:
      return "Arc Management Error";
    case type_channel_event_mask:
      return "Channel Event Mask";
    case type_channel_event_mask_current_trip:
      return "Mask Current Trip";
    case type_channel_event_mask_external_inhibit:
      return "Mask External Inhibit";
    // The event kind this mask corresponds to by name, type_channel_event_error, has a heading but
    // no long name. Both are headed "ERROR", so in a table they match, while a request for the
    // long name gives a text for the mask and null for the event.
    case type_channel_event_mask_unspecific_error:
      return "Mask Unspecific Error";
    case type_channel_event_mask_input_error:
      return "Mask Input Error";
    case type_channel_event_mask_on_to_off:
      return "Mask On To Off";
    case type_channel_event_mask_end_of_ramp:
      return "Mask End Of Ramp";
    case type_channel_event_mask_current_control:
      return "Mask Current Control";
    case type_channel_event_mask_voltage_control:
      return "Mask Voltage Control";
    case type_channel_event_mask_current_bounds:
      return "Mask Current Bounds";
    case type_channel_event_mask_voltage_bounds:
      return "Mask Voltage Bounds";
    case type_channel_event_mask_current_limit:
      return "Mask Current Limit";
    case type_channel_event_mask_voltage_limit:
      return "Mask Voltage Limit";
    case type_channel_event_mask_arc_detection:
      return "Mask Arc Detection";
    case type_channel_event_mask_arc_management_error:
      return "Mask Arc Management Error";
    // One case per channel bit, from "CH 0" to "CH 15", each with a literal of its own. Nothing is
    // computed from the kind number, so the constants need not be consecutive. There is no heading
    // case, as the text already fits a narrow column.
    case type_module_event_channel_mask_ch_0:
      return "CH 0";
    case type_module_event_channel_mask_ch_1:
      return "CH 1";
    case type_module_event_channel_mask_ch_2:
      return "CH 2";
    case type_module_event_channel_mask_ch_3:
      return "CH 3";
    case type_module_event_channel_mask_ch_4:
      return "CH 4";
    case type_module_event_channel_mask_ch_5:
      return "CH 5";
    case type_module_event_channel_mask_ch_6:
      return "CH 6";
    case type_module_event_channel_mask_ch_7:
      return "CH 7";
    case type_module_event_channel_mask_ch_8:
      return "CH 8";
    case type_module_event_channel_mask_ch_9:
      return "CH 9";
    case type_module_event_channel_mask_ch_10:
      return "CH 10";
    case type_module_event_channel_mask_ch_11:
      return "CH 11";
    case type_module_event_channel_mask_ch_12:
      return "CH 12";
    case type_module_event_channel_mask_ch_13:
      return "CH 13";
    case type_module_event_channel_mask_ch_14:
      return "CH 14";
    case type_module_event_channel_mask_ch_15:
      return "CH 15";
    case type_module_control:
      return "Module Control";
    // "Clear Events" is the text of three kinds: type_clear_events, the channel control and this
    // module control. Their headings differ: the first has none and uses the long name, the
    // channel control is "CLR EVT" and the module control is "CLEAR".
    case type_module_control_clear_events:
      return "Clear Events";
    case type_module_control_endianness:
      return "Endianness";
    case type_module_control_fine_adjustment:
      return "Fine Adjustment";
    case type_module_control_kill_enable:
      return "Kill Enable";
    case type_module_temperature_518:
      return "Module Temperature";
    case type_error_detection_threshold:
      return "Error Detection Threshold";
    case type_module_supply_voltage_5v_520:
      return "Module Supply Voltage 5V";
    case type_module_supply_voltage_24v_521:
      return "Module Supply Voltage 24V";
    // The sign is part of the text and separates this supply from "Module Supply Voltage 24V".
    // Neither of them has a heading case, so the sign is not lost in a table either.
    case type_module_supply_voltage_minus_24v:
      return "Module Supply Voltage -24V";
    case type_adc_sample_rate:
      return "ADC Sample Rate";
    case type_adc_filter_size:
      return "ADC Filter Size";
    case type_serial_number_525:
      return "Serial Number";
    case type_firmware_release:
      return "Firmware Release";
    case type_can_bit_rate:
      return "CAN Bit Rate";
    case type_firmware_528:
      return "Firmware";
    case type_description_529:
      return "Description";
    case type_values_changed_counter:
      return "Values Changed Counter";
    case type_module_event_channel_mask:
      return "Module Event Channel Mask";
    case type_module_event_group_status:
      return "Module Event Group Status";
    case type_module_event_group_mask:
      return "Module Event Group Mask";
    // Repeats a text used by several kinds above. The constants ending in 534 and 535 get the
    // headings "TRIP" and "INHIBIT", the same as the unnumbered kinds type_current_limit_exceeded
    // and type_external_inhibit_detected.
    case type_current_limit_exceeded_534:
      return "Current Limit Exceeded";
    case type_external_inhibit_detected_535:
      return "External Inhibit Detected";
    case type_controller_uptime:
      return "Controller Uptime";
    case type_firmware_release_538:
      return "Firmware Release";
    // The sixteen supply measurements are numbered from 0 to 15 and only the number tells them
    // apart; the text does not say which supply or unit is measured. The sixteen temperature
    // sensors below follow the same pattern.
    case type_supply_measurement_0:
      return "Supply Measurement 0";
    case type_supply_measurement_1:
      return "Supply Measurement 1";
    case type_supply_measurement_2:
      return "Supply Measurement 2";
    case type_supply_measurement_3:
      return "Supply Measurement 3";
    case type_supply_measurement_4:
      return "Supply Measurement 4";
    case type_supply_measurement_5:
      return "Supply Measurement 5";
    case type_supply_measurement_6:
      return "Supply Measurement 6";
    case type_supply_measurement_7:
      return "Supply Measurement 7";
    case type_supply_measurement_8:
      return "Supply Measurement 8";
    case type_supply_measurement_9:
      return "Supply Measurement 9";
    case type_supply_measurement_10:
      return "Supply Measurement 10";
    case type_supply_measurement_11:
      return "Supply Measurement 11";
    case type_supply_measurement_12:
      return "Supply Measurement 12";
    case type_supply_measurement_13:
      return "Supply Measurement 13";
    case type_supply_measurement_14:
      return "Supply Measurement 14";
    case type_supply_measurement_15:
      return "Supply Measurement 15";
    case type_temperature_sensor_0:
      return "Temperature Sensor 0";
    case type_temperature_sensor_1:
      return "Temperature Sensor 1";
    case type_temperature_sensor_2:
      return "Temperature Sensor 2";
    case type_temperature_sensor_3:
      return "Temperature Sensor 3";
    case type_temperature_sensor_4:
      return "Temperature Sensor 4";
    case type_temperature_sensor_5:
      return "Temperature Sensor 5";
    case type_temperature_sensor_6:
      return "Temperature Sensor 6";
    case type_temperature_sensor_7:
      return "Temperature Sensor 7";
    case type_temperature_sensor_8:
      return "Temperature Sensor 8";
    case type_temperature_sensor_9:
      return "Temperature Sensor 9";
    case type_temperature_sensor_10:
      return "Temperature Sensor 10";
    case type_temperature_sensor_11:
      return "Temperature Sensor 11";
    case type_temperature_sensor_12:
      return "Temperature Sensor 12";
    case type_temperature_sensor_13:
      return "Temperature Sensor 13";
    case type_temperature_sensor_14:
      return "Temperature Sensor 14";
    case type_temperature_sensor_15:
      return "Temperature Sensor 15";
    case type_on_off:
      return "On/Off";
    case type_software_current_trip:
      return "Software Current Trip";
    case type_current_measurement_with_range:
      return "Current Measurement With Range";
    case type_vct_coefficient:
      return "VCT Coefficient";
    case type_external_temperature:
      return "External Temperature";
    case type_external_resistor_value:
      return "External Resistor Value";
    // This action, the delayed trip time and the external inhibit action that follow repeat the
    // texts of kinds listed earlier, type_supervision_delayed_trip_action, type_delayed_trip_time
    // and type_supervision_external_inhibit_action. They are stored under their own numbers, so
    // both sets need their cases.
    case type_delayed_trip_action:
      return "Delayed Trip Action";
    case type_delayed_trip_time_578:
      return "Delayed Trip Time";
    case type_external_inhibit_action:
      return "External Inhibit Action";
    case type_output_mode_index:
      return "Output Mode Index";
    case type_output_polarity:
      return "Output Polarity";
    case type_output_mode:
      return "Output Mode";
    // Has the same long name as type_hardware_voltage_limit but, unlike it, the heading "Vlim".
    // The current limit below follows suit with "Ilim", and the nominal values with "Vnom" and
    // "Inom".
    case type_hardware_voltage_limit_583:
      return "Hardware Voltage Limit";
    case type_hardware_current_limit_584:
      return "Hardware Current Limit";
    case type_nominal_voltage:
      return "Nominal Voltage";
    case type_nominal_current:
      return "Nominal Current";
    case type_vbound:
      return "Vbound";
    case type_ibound:
      return "Ibound";
    // The number in brackets runs from 0 to 15 for Vmode and again for Imode, so the entries of
    // both lists pair up by that number. The brackets belong to the literal; nothing here formats
    // an index, and these texts double as headings.
    case type_vmode_0:
      return "Vmode[0]";
    case type_vmode_1:
      return "Vmode[1]";
    case type_vmode_2:
      return "Vmode[2]";
    case type_vmode_3:
      return "Vmode[3]";
    case type_vmode_4:
      return "Vmode[4]";
    case type_vmode_5:
      return "Vmode[5]";
    case type_vmode_6:
      return "Vmode[6]";
    case type_vmode_7:
      return "Vmode[7]";
    case type_vmode_8:
      return "Vmode[8]";
    case type_vmode_9:
      return "Vmode[9]";
    case type_vmode_10:
      return "Vmode[10]";
    case type_vmode_11:
      return "Vmode[11]";
    case type_vmode_12:
      return "Vmode[12]";
    case type_vmode_13:
      return "Vmode[13]";
    case type_vmode_14:
      return "Vmode[14]";
    case type_vmode_15:
      return "Vmode[15]";
    case type_imode_0:
      return "Imode[0]";
    case type_imode_1:
      return "Imode[1]";
    case type_imode_2:
      return "Imode[2]";
    case type_imode_3:
      return "Imode[3]";
    case type_imode_4:
      return "Imode[4]";
    case type_imode_5:
      return "Imode[5]";
    case type_imode_6:
      return "Imode[6]";
    case type_imode_7:
      return "Imode[7]";
    case type_imode_8:
      return "Imode[8]";
    case type_imode_9:
      return "Imode[9]";
    case type_imode_10:
      return "Imode[10]";
    case type_imode_11:
      return "Imode[11]";
    case type_imode_12:
      return "Imode[12]";
    case type_imode_13:
      return "Imode[13]";
    case type_imode_14:
      return "Imode[14]";
    case type_imode_15:
      return "Imode[15]";
    // From here to "Output Voltage" no kind has a heading case, so a column over one of them is
    // headed by the full text, up to "Temperature Output Stage Positive Branch". A short form
    // would have to be added to fixedShortName.
    case type_temperature_output_stage_positive_branch:
      return "Temperature Output Stage Positive Branch";
    case type_temperature_output_stage_negative_branch:
      return "Temperature Output Stage Negative Branch";
    case type_temperature_dc_dc_converter:
      return "Temperature DC/DC Converter";
    case type_aux_power_fails:
      return "Aux Power Fails";
    case type_interlock_open:
      return "Interlock Open";
    case type_overload_shutdown:
      return "Overload Shutdown";
    case type_overtemperature_shutdown:
      return "Overtemperature Shutdown";
    case type_shutdown_latch_set:
      return "Shutdown Latch Set";
    case type_shutdown_reset_active:
      return "Shutdown Reset Active";
    case type_shutdown_deactivated:
      return "Shutdown Deactivated";
    case type_high_voltage_active:
      return "High Voltage Active";
    case type_high_voltage_switch_active:
      return "High Voltage Switch Active";
    case type_analog_setpoint_selected:
      return "Analog Setpoint Selected";
    case type_setpoint_enabled:
      return "Setpoint Enabled";
    // Positive and negative variants of the high voltage values are separate kinds, here for the
    // errors and below for the supply voltage and current. The polarity is the first word of each
    // text, so it survives when the end of a long name is cut off.
    case type_positive_high_voltage_error:
      return "Positive High Voltage Error";
    case type_negative_high_voltage_error:
      return "Negative High Voltage Error";
    case type_general_purpose_input:
      return "General Purpose Input";
    case type_general_purpose_output:
      return "General Purpose Output";
    case type_positive_hv_supply_voltage:
      return "Positive HV Supply Voltage";
    case type_negative_hv_supply_voltage:
      return "Negative HV Supply Voltage";
    case type_positive_hv_supply_current:
      return "Positive HV Supply Current";
    case type_negative_hv_supply_current:
      return "Negative HV Supply Current";
    case type_supply_voltage_dc_dc_converter:
      return "Supply Voltage DC/DC Converter";
    case type_supply_voltage_5v:
      return "Supply Voltage 5V";
    // The signs in "-15V" and "+15V" are the only difference between this supply and the next,
    // while the 5V supply above has no sign.
    case type_supply_voltage_minus_15v:
      return "Supply Voltage -15V";
    case type_supply_voltage_plus_15v:
      return "Supply Voltage +15V";
    case type_analog_setpoint_voltage:
      return "Analog Setpoint Voltage";
    case type_output_current:
      return "Output Current";
    case type_output_voltage:
      return "Output Voltage";
    case type_can_device_id:
      return "Can Device ID";
    case type_connection_status:
      return "Connection Status";
    case type_connection_name:
      return "Connection Name";
    // Twelve kinds, numbered 0 to 11, share one text. Unlike the channel and sensor names above,
    // the number does not appear, so a caller that shows several curve indexes must take the
    // number from the kind. None of them has a short heading either.
    case type_curve_index_0:
    case type_curve_index_1:
    case type_curve_index_2:
    case type_curve_index_3:
    case type_curve_index_4:
    case type_curve_index_5:
    case type_curve_index_6:
    case type_curve_index_7:
    case type_curve_index_8:
    case type_curve_index_9:
    case type_curve_index_10:
    case type_curve_index_11:
      return "Curve Index";
    // Null tells the caller that no fixed name exists, which is different from the empty text of
    // type_undefined and type_unnamed_380. It has to be tested before use, as building a
    // std::string from a null pointer is undefined behaviour. Kinds that have only a heading, such
    // as type_crate_main_switch_on, also end up here.
    default:
      return nullptr;
  }
}

// The column heading of a kind, or null when it uses its long name.
const char* fixedShortName(int kind) {
  // Works independently of fixedLongName: a kind may have a case in both switches, in one of them
  // or in neither. A caller therefore has to handle null from each. For type_vset this returns
  // null and the long name "Vset" is the heading; for type_voltage_ramp_speed it returns "Vramp"
  // although a long name exists.
  switch (kind) {
    case type_measured_channel_temperature:
      return "Temp";
    case type_voltage_ramp_speed:
      return "Vramp";
    case type_voltage_rise_rate:
      return "Vrise";
    case type_voltage_fall_rate:
      return "Vfall";
    case type_configuration_maximum_terminal_voltage:
      return "VMaxTermConfig";
    case type_configuration_maximum_current:
      return "IMaxConfig";
    case type_current_ramp_speed:
      return "Iramp";
    case type_trip_current_1st_measurement_range_ma_range:
      return "Iset_1";
    case type_trip_current_2nd_measurement_range_ua_range:
      return "Iset_2";
    // The status headings are mostly capitals, unlike the value headings above such as "Vramp".
    // Stacked labels give both numbered variants one heading, as they do for the long name.
    case type_channel_status_on:
    case type_channel_status_on_236:
      return "ON";
    case type_channel_status_output_quality_not_guaranteed:
      return "QUALITY";
    case type_channel_status_positive_polarity:
      return "POLARITY";
    case type_channel_status_arc_detection:
      return "ARC";
    case type_channel_status_input_error:
      return "IN ERROR";
    case type_channel_status_manual_mode:
      return "MANUAL";
    case type_channel_status_ilimit_vlimit_exceeded:
      return "ERROR";
    case type_channel_status_external_inhibit_detected:
    case type_channel_status_external_inhibit_detected_244:
      return "INHIBIT";
    case type_channel_status_sense_voltage_below_minimum:
      return "MIN SENSE V";
    case type_channel_status_max_sense_voltage_exceeded:
      return "MAX SENSE V";
    case type_channel_status_max_terminal_voltage_exceeded:
      return "MAX TERM V";
    // Limits and supervision results are kept to a few letters: "TRIP" for a trip that occurred,
    // "MAX" for a maximum that was exceeded, and "I" or "V" for current and voltage. "MAX I" and
    // the later "I LIMIT" are therefore different conditions.
    case type_channel_status_current_trip_occurred:
      return "TRIP";
    case type_channel_status_max_current_exceeded:
      return "MAX I";
    case type_channel_status_maximum_temperature_exceeded:
      return "MAX TEMP";
    case type_channel_status_maximum_load_power_exceeded:
      return "MAX PLOAD";
    case type_channel_status_timeout_occurred:
      return "TIMEOUT";
    case type_channel_status_constant_current_mode:
    case type_channel_status_constant_current_mode_254:
      return "CC";
    case type_channel_status_ramping:
      return "RAMP";
    case type_channel_status_ramping_up:
      return "RAMP UP";
    case type_channel_status_ramping_down:
      return "RAMP DOWN";
    case type_channel_status_kill_enabled:
      return "KILL";
    case type_channel_status_emergency_off:
    case type_channel_status_emergency_off_260:
      return "EMCY";
    case type_channel_status_fine_adjustment_active:
      return "ADJ";
    case type_channel_status_constant_voltage_mode:
      return "CV";
    case type_channel_status_low_current_measurement_range:
      return "LCR";
    case type_channel_status_ibound_exceeded:
      return "I BOUND";
    case type_channel_status_current_trip_occurred_265:
      return "TRIP";
    case type_channel_status_current_limit_exceeded:
      return "I LIMIT";
    // This kind and type_channel_status_voltage_control have no long name, only these headings.
    // They share "CC" and "CV" with the constant current and constant voltage modes but keep their
    // own cases, as fixedLongName names the modes and returns null for these two.
    case type_channel_status_current_control:
      return "CC";
    case type_channel_status_voltage_control:
      return "CV";
    case type_channel_status_vbound_exceeded:
      return "V BOUND";
    case type_channel_status_arc_management_error:
      return "ARC ERROR";
    case type_channel_status_current_limit_exceeded_271:
      return "I LIMIT";
    case type_channel_status_voltage_limit_exceeded:
      return "V LIMIT";
    case type_module_status_fine_adjustment_active:
      return "ADJ";
    case type_module_status_live_insertion:
      return "LIVE INS";
    case type_module_status_high_voltage_on:
      return "HV";
    case type_module_status_maintenance_required:
      return "SERVICE";
    case type_module_status_hardware_voltage_limit_exceeded:
      return "V LIMIT";
    case type_module_status_input_error:
      return "IN ERROR";
    case type_module_status_sum_error:
      return "SUM ERROR";
    case type_module_status_ramping:
      return "RAMP";
    case type_module_status_safety_loop_open:
      return "SAFETY";
    case type_module_status_event_active:
      return "EVENT";
    case type_module_status_module_error:
      return "MOD ERROR";
    case type_module_status_power_supply_failure:
      return "SUPPLY";
    // The long name is "Temperature High", yet the heading is "MAX TEMP", the same as for the
    // kinds whose long name is "Maximum Temperature Exceeded". In a heading the two wordings are
    // not told apart.
    case type_module_status_temperature_high:
      return "MAX TEMP";
    case type_module_status_kill_enabled:
      return "KILL";
    case type_module_status_external_inhibit_detected:
      return "INHIBIT";
    case type_module_status_ramping_up:
      return "RAMP UP";
    case type_module_status_ramping_down:
      return "RAMP DOWN";
    case type_module_status_ilimit_vlimit_exceeded:
      return "ERROR";
    case type_module_status_current_trip_occurred:
      return "TRIP";
    case type_module_status_manual_mode:
      return "MANUAL";
    case type_module_status_output_quality_not_guaranteed:
      return "QUALITY";
    case type_module_status_software_current_trip:
      return "SOFT TRIP";
    case type_module_status_event_on:
      return "ON";
    case type_module_status_event_external_inhibit_detected:
      return "INHIBIT";
    case type_module_status_event_sense_voltage_below_minimum:
      return "MIN SENSE V";
    case type_module_status_event_max_sense_voltage_exceeded:
      return "MAX SENSE V";
    case type_module_status_event_max_terminal_voltage_exceeded:
      return "MAX TERM V";
    case type_module_status_event_max_current_exceeded:
      return "MAX I";
    case type_module_status_event_maximum_temperature_exceeded:
      return "MAX TEMP";
    case type_module_status_event_maximum_load_power_exceeded:
      return "MAX PLOAD";
    case type_module_status_event_timeout_occurred:
      return "TIMEOUT";
    case type_module_status_event_constant_current_mode:
      return "CC";
    case type_module_status_event_ramping_up:
      return "RAMP UP";
    case type_module_status_event_ramping_down:
      return "RAMP DOWN";
    case type_module_status_event_emergency_off:
      return "EMCY";
    // Both main switch kinds are known only to this switch; their long name is null. The one for
    // on shares the heading "ON" with type_crate_status_main_on, which does have a long name, so
    // the labels can be stacked here but have no counterpart in fixedLongName.
    case type_crate_main_switch_off:
      return "OFF";
    case type_crate_main_switch_on:
    case type_crate_status_main_on:
      return "ON";
    case type_crate_status_main_inhibit:
      return "INHIBIT";
    case type_crate_status_local_control_only:
      return "LOCAL";
    // Crate headings are spelled out more than those of channels and modules: an input fault is
    // "INPUT ERROR" here and "IN ERROR" there. No common width applies; "CHANNEL ERROR" has 13
    // characters and "VOLT RIPPLE OFF" 15, so a column must be sized from the text.
    case type_crate_status_input_failure:
      return "INPUT ERROR";
    case type_crate_status_channel_error:
      return "CHANNEL ERROR";
    case type_crate_status_fan_tray_failure:
      return "FAN";
    case type_crate_status_sensor_failure:
      return "SENSOR";
    case type_crate_status_vme_system_failure:
      return "VME FAILURE";
    case type_crate_status_plug_and_play_incompatible:
      return "INCOMPAT";
    case type_crate_status_bus_reset:
      return "RESET";
    case type_crate_status_supply_derating:
      return "DERATING";
    // "SUPPLY" also heads the module status and module event for a supply failure, so for this
    // kind it is the crate that gives the heading its meaning. The second crate supply is set
    // apart by "SUPPLY 2".
    case type_crate_status_supply_failure:
      return "SUPPLY";
    case type_crate_status_supply_derating_2:
      return "DERATING 2";
    case type_crate_status_supply_failure_2:
      return "SUPPLY 2";
    case type_module_event_power_supply_failure:
      return "POWER";
    case type_module_event_live_insertion:
      return "LIVE INS";
    case type_module_event_maintenance_required:
      return "SERVICE";
    case type_module_event_hardware_voltage_limit_exceeded:
      return "V LIMIT";
    case type_module_event_input_error:
      return "IN ERROR";
    case type_module_event_safety_loop_open:
      return "SAFETY";
    case type_module_event_power_supply_failure_432:
      return "SUPPLY";
    // Has a heading but no long name, so fixedLongName returns null for it.
    // type_channel_event_error and type_crate_event_status_error are in the same position and are
    // headed "ERROR" too.
    case type_module_event_error:
      return "ERROR";
    case type_module_event_temperature_high:
      return "MAX TEMP";
    case type_module_event_mask_power_failure:
      return "PWR";
    case type_module_event_mask_live_insertion:
      return "LIVE INS";
    case type_module_event_mask_maintenance_required:
      return "SERVICE";
    case type_module_event_mask_hardware_voltage_limit:
      return "V LIMIT";
    case type_module_event_mask_input_error:
      return "IN ERROR";
    case type_module_event_mask_safety_loop_open:
      return "SAFETY";
    case type_module_event_mask_supply_failure:
      return "SUPPLY";
    case type_module_event_mask_temperature_high:
      return "MAX TEMP";
    case type_channel_control_off:
      return "OFF";
    case type_channel_control_on:
      return "ON";
    case type_channel_control_clear_emergency_off:
      return "CLR EMCY";
    case type_channel_control_emergency_off:
      return "EMCY";
    case type_channel_control_clear_events:
      return "CLR EVT";
    case type_channel_control_set_voltage_ripple_measurement_off:
      return "VOLT RIPPLE OFF";
    case type_channel_control_set_voltage_measurement_on:
      return "VOLT MEAS ON";
    case type_channel_control_set_ripple_measurement_on:
      return "RIPPLE ON";
    case type_channel_control_set_voltage_ripple_measurement_on:
      return "VOLT RIPPLE ON";
    // The heading equals the long name, so the result is what a caller would show after null
    // anyway. The case still makes a difference to code that asks only this function, which gets a
    // text here and null for type_status.
    case type_status_453:
      return "Status";
    case type_enable_auto_start:
      return "AUTO";
    case type_save_current_to_eeprom:
      return "SAVE I";
    case type_save_voltage_to_eeprom:
      return "SAVE V";
    case type_save_ramp_speed_to_eeprom:
      return "SAVE RAMP";
    case type_external_inhibit_detected:
      return "INHIBIT";
    // Crate status for the output quality, listed apart from the other crate kinds and without a
    // long name. The heading is the one used for the channel and module kinds that read "Output
    // Quality Not Guaranteed".
    case type_crate_status_output_quality:
      return "QUALITY";
    case type_ilimit_vlimit_exceeded:
      return "ERROR";
    case type_current_limit_exceeded:
      return "TRIP";
    case type_channel_event_current_trip_occurred:
      return "TRIP";
    case type_channel_event_external_inhibit_detected:
      return "INHIBIT";
    case type_channel_event_error:
      return "ERROR";
    case type_channel_event_input_error:
      return "IN ERROR";
    case type_channel_event_state_changed_from_on_to_off:
      return "ON2OFF";
    case type_channel_event_end_of_ramp_reached:
      return "RAMP END";
    case type_channel_event_emergency_off:
      return "EMCY";
    case type_channel_event_constant_current_mode:
      return "CC";
    case type_channel_event_constant_voltage_mode:
      return "CV";
    case type_channel_event_ibound_exceeded:
      return "I BOUND";
    case type_channel_event_vbound_exceeded:
      return "V BOUND";
    case type_channel_event_current_limit_exceeded:
      return "I LIMIT";
    case type_channel_event_voltage_limit_exceeded:
      return "V LIMIT";
    case type_channel_event_arc_detection:
      return "ARC";
    case type_channel_event_arc_management_error:
      return "ARC ERROR";
    // Each channel event mask is headed like the event it masks, so a mask column and an event
    // column line up by heading. The masks for current and voltage control follow the events for
    // constant current and constant voltage mode, with "CC" and "CV".
    case type_channel_event_mask_current_trip:
      return "TRIP";
    case type_channel_event_mask_external_inhibit:
      return "INHIBIT";
    case type_channel_event_mask_unspecific_error:
      return "ERROR";
    case type_channel_event_mask_input_error:
      return "IN ERROR";
    case type_channel_event_mask_on_to_off:
      return "ON2OFF";
    case type_channel_event_mask_end_of_ramp:
      return "RAMP END";
    case type_channel_event_mask_current_control:
      return "CC";
    case type_channel_event_mask_voltage_control:
      return "CV";
    case type_channel_event_mask_current_bounds:
      return "I BOUND";
    case type_channel_event_mask_voltage_bounds:
      return "V BOUND";
    case type_channel_event_mask_current_limit:
      return "I LIMIT";
    case type_channel_event_mask_voltage_limit:
      return "V LIMIT";
    case type_channel_event_mask_arc_detection:
      return "ARC";
    case type_channel_event_mask_arc_management_error:
      return "ARC ERROR";
    case type_module_control_clear_events:
      return "CLEAR";
    case type_module_control_endianness:
      return "ENDN";
    // "ADJ" and "KILL" head these control kinds and also the status kinds that report fine
    // adjustment and kill. The heading alone does not show whether a column holds the setting or
    // the reported state; the long names do, with "Kill Enable" against "Kill Enabled".
    case type_module_control_fine_adjustment:
      return "ADJ";
    case type_module_control_kill_enable:
      return "KILL";
    case type_current_limit_exceeded_534:
      return "TRIP";
    case type_external_inhibit_detected_535:
      return "INHIBIT";
    case type_crate_event_status_error:
      return "ERROR";
    // Headings from here on follow the style of values again, a capital letter and a lower case
    // suffix: "Isoft", "Vlim", "Ilim", "Vnom" and "Inom". They stand for quantities, not for
    // conditions that are on or off.
    case type_software_current_trip:
      return "Isoft";
    case type_hardware_voltage_limit_583:
      return "Vlim";
    case type_hardware_current_limit_584:
      return "Ilim";
    case type_nominal_voltage:
      return "Vnom";
    case type_nominal_current:
      return "Inom";
    // Null here is the ordinary result, not an error: it covers kinds whose long name is short
    // enough to be the heading and kinds that are not listed at all. For the latter fixedLongName
    // returns null as well, so a caller that falls back to it must check that result too.
    default:
      return nullptr;
  }
}

}  // namespace ox3::devicePropertyNames
