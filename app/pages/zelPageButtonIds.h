#ifndef OX_APP_PAGES_ZELPAGEBUTTONIDS_H
#define OX_APP_PAGES_ZELPAGEBUTTONIDS_H

// The command-event ids of a page's bar of buttons and of its menus. A
// button keeps its id on every page kind; a few serve one role on one kind of
// page and another elsewhere (the agent page's start and stop buttons are the
// settings pages' accept and cancel buttons), and are named by both.
namespace zelPageButton {

inline constexpr long button_exit = 10109;
inline constexpr long button_add_selected_device = 10110;
inline constexpr long button_clear_events = 10111;  // "Reset To Default Values" on settings pages
inline constexpr long button_cancel_or_stop = 10112;  // "Cancel Changes", "Stop Agent", "Interrupt Search"
inline constexpr long button_accept_or_start = 10113;  // "Accept Changes", "Start Agent"
inline constexpr long button_remove_selected_devices = 10114;
inline constexpr long button_show_status_flags = 10115;
inline constexpr long button_show_parent = 10116;  // "Show Correponding Module" or crate
inline constexpr long button_show_overview = 10117;
inline constexpr long button_show_next = 10118;
inline constexpr long button_show_previous = 10119;
inline constexpr long button_start_search = 10120;
inline constexpr long button_show_value_spreadsheet = 10121;
inline constexpr long button_settings = 10122;
inline constexpr long button_save_profile = 10123;
inline constexpr long button_restore_profile = 10124;
inline constexpr long button_show_curves = 10125;
inline constexpr long button_show_message_logger = 10126;
inline constexpr long button_switch_on = 10127;
inline constexpr long button_switch_off = 10128;
inline constexpr long menu_emergency_off = 10130;
inline constexpr long menu_clear_emergency = 10131;
inline constexpr long button_add_serial_device = 10132;
inline constexpr long button_add_snmp_device = 10133;
inline constexpr long button_message_filter = 10134;
// The message filter's menu: one entry a severity, from the fewest
// messages shown to all of them.
inline constexpr long menu_show_information = 10135;
inline constexpr long menu_show_fatal_errors = 10136;
inline constexpr long menu_show_all_errors = 10137;
inline constexpr long menu_show_important_warnings = 10138;
inline constexpr long menu_show_all_warnings = 10139;
inline constexpr long menu_show_all_messages = 10140;
inline constexpr long menu_first_severity = menu_show_information;
inline constexpr long menu_last_severity = menu_show_all_messages;
inline constexpr long button_save_and_restore_profile = 10142;
inline constexpr long button_confirm_voltage_settings = 10143;
inline constexpr long button_remove_messages = 10144;
inline constexpr long button_show_details = 10145;
inline constexpr long menu_switch_all_channels_on = 10146;
inline constexpr long menu_switch_all_channels_off = 10147;
inline constexpr long button_close = 10148;
inline constexpr long button_show_configuration = 10149;
inline constexpr long button_attach = 10150;
inline constexpr long menu_clear_all_channel_events = 10151;
inline constexpr long menu_emergency_off_all_channels = 10152;
inline constexpr long menu_clear_emergency_all_channels = 10153;
inline constexpr long menu_reset_device = 10154;
inline constexpr long button_start_data_logger = 10156;
inline constexpr long button_stop_data_logger = 10157;
inline constexpr long button_search_for_device = 10158;
inline constexpr long button_close_connection = 10159;
inline constexpr long button_add_found_device = 10160;
inline constexpr long button_actions = 20029;

static_assert(menu_last_severity - menu_first_severity == 5, "six message severities");

}  // namespace zelPageButton

#endif  // OX_APP_PAGES_ZELPAGEBUTTONIDS_H
