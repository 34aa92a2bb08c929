/*
 * Names the action numbers as compile-time constants, which the conversions in cZelAction and the
 * commands in cZelVirtual use to build and rewrite actions. The forwarding table in cZelAction.cpp
 * repeats the numbers as plain literals, so a number changed here has to be changed there as well,
 * and the compiler does not notice a mismatch. Several groups must stay consecutive because the
 * table maps whole ranges or because a level is added to the first number. The constants are not
 * strictly sorted, so search the whole list before taking a free number.
 */
#ifndef OX_DEVICES_ZEL_ZELACTIONNUMBERS_H
#define OX_DEVICES_ZEL_ZELACTIONNUMBERS_H

namespace zel {

// The number of a cZelAction: what a page, the controller, a form or a worker
// thread asks of or tells its call-back. A page sends a request number; the
// controller turns it into its forward number (cZelAction::convertToFwdAction)
// before it acts on it or passes it down to the main page, the tab set and the
// pages. Where a request has a forward number both are named here, the request
// with the suffix _request. The numbers are fixed: they travel between the
// libraries, the viewer's and the editor's wrappers and the worker threads.
using zel_action_type = unsigned int;

// Also the result of the show-settings conversions for an action that is not a show-details one.
// The forwarding table has no row for 0, so it forwards as itself.
inline constexpr zel_action_type act_none = 0;

// --- the agent page and the configuration page ---
inline constexpr zel_action_type act_agent_start = 1;
inline constexpr zel_action_type act_agent_start_2 = 2;
// The suffix _request does not promise a row in the forwarding table. Numbers 3 and 4 have none,
// so convertToFwdAction leaves them as they are; the request the table turns into
// act_page_visible_flags_changed is 54.
inline constexpr zel_action_type act_page_left_notebook_request = 3;
inline constexpr zel_action_type act_viewer_page_moved_request = 4;
// Further requests that a page's place or visibility changed; like the two
// above they reach the pages as act_page_visible_flags_changed.
inline constexpr zel_action_type act_page_moved_request_5 = 5;
inline constexpr zel_action_type act_page_moved_request_6 = 6;
// Follows the plot requests directly but belongs to none of their ranges: the last plot row ends
// at 23, so 24 to 26 keep their numbers in convertToFwdAction.
inline constexpr zel_action_type act_page_moved_request_24 = 24;
inline constexpr zel_action_type act_page_moved_request_25 = 25;
inline constexpr zel_action_type act_page_moved_request_26 = 26;
inline constexpr zel_action_type act_configuration_selection_changed = 7;
// Forwards as 75, which is named act_configuration_changed below. The names of this pair do not
// match, so look the target up by number.
inline constexpr zel_action_type act_communication_log_request = 8;
inline constexpr zel_action_type act_configuration_page_closed = 27;
inline constexpr zel_action_type act_configuration_column_movability = 28;

// --- messages and progress (request; the forward numbers follow below) ---
inline constexpr zel_action_type act_log_message_request = 13;
// First of the range 14 to 16, which forwards as 85 to 87. Status message, progress and progress
// with interrupt must therefore keep the same order in both forms.
inline constexpr zel_action_type act_status_message_request = 14;
// Integer argument 1 of act_status_message_request: the line stands on
// "Messages" already and goes on the status bar alone.
inline constexpr long long status_message_shown_only = 1;
inline constexpr zel_action_type act_progress_request = 15;
inline constexpr zel_action_type act_progress_with_interrupt_request = 16;

// --- the viewer's plots of the pages (requests; forwarded as 96 to 102) ---
inline constexpr zel_action_type act_create_plot_request = 18;
// The plot requests need three rows, because the distance to the forward number changes: 17 to 19
// add 79, 20 to 22 add 80, and 23 adds 76.
inline constexpr zel_action_type act_split_plot_request = 20;
inline constexpr zel_action_type act_minimize_plot_request = 21;
inline constexpr zel_action_type act_maximize_plot_request = 22;
// Forwards as 99, which lies between the targets of the create requests, 97 and 98, and those of
// the split, minimize and maximize requests, 100 to 102. It cannot join the range 20 to 22, which
// would give it 103, act_show_connections.
inline constexpr zel_action_type act_plot_created_request = 23;

// --- the viewer's and the editor's own buttons ---
inline constexpr zel_action_type act_viewer_close_request = 29;
// Numbers 29 to 34 have no row in the forwarding table. The viewer's and the editor's button
// requests pass convertToFwdAction unchanged, and a receiver has to test for these same numbers.
inline constexpr zel_action_type act_viewer_attach_request = 30;
inline constexpr zel_action_type act_viewer_detach_request = 31;
inline constexpr zel_action_type act_editor_close_request = 32;
inline constexpr zel_action_type act_editor_attach_request = 33;
inline constexpr zel_action_type act_editor_detach_request = 34;

// --- page navigation and the main window ---
inline constexpr zel_action_type act_page_redraw = 36;
inline constexpr zel_action_type act_quit = 37;
// Has no row in the forwarding table and stays 38, whereas its neighbour 39 becomes
// act_show_configuration, 81.
inline constexpr zel_action_type act_attach_page_request = 38;
inline constexpr zel_action_type act_show_configuration_request = 39;
// First of the range 50 to 52, which forwards as 103 to 105. Numbers 51 and 52 have no constant
// here, yet they become act_show_hardware_browser and act_show_device_information, so they are not
// free.
inline constexpr zel_action_type act_show_connections_request = 50;
// Stands apart from the crate, module and channel requests, 180 to 182, and its forward number 108
// stands apart from 279 to 281. The level of a details action therefore cannot be had by
// subtraction, and showDetailsLevel in cZelAction.cpp lists the numbers one by one.
inline constexpr zel_action_type act_show_system_details_request = 53;
inline constexpr zel_action_type act_page_visible_flags_changed_request = 54;
inline constexpr zel_action_type act_viewer_command_request = 64;
// Forwards as act_relayout, 135; the target is named for the work it asks for, not for the size
// change.
inline constexpr zel_action_type act_status_line_size_changed_request = 69;
inline constexpr zel_action_type act_refresh_page_header = 70;

// --- forward numbers of the controller ---
inline constexpr zel_action_type act_log_message = 71;
inline constexpr zel_action_type act_close_requested = 72;  // a set handled flag vetoes
inline constexpr zel_action_type act_closing = 73;          // the page or the application goes away
inline constexpr zel_action_type act_selection_reset = 74;
inline constexpr zel_action_type act_configuration_changed = 75;
inline constexpr zel_action_type act_page_in_notebook = 76;
inline constexpr zel_action_type act_page_floating = 77;
inline constexpr zel_action_type act_page_visible_flags_changed = 78;
inline constexpr zel_action_type act_first_tick = 79;
inline constexpr zel_action_type act_reload_options = 80;
inline constexpr zel_action_type act_show_configuration = 81;
// The target of request 40, which has no constant here.
inline constexpr zel_action_type act_show_logger = 82;
inline constexpr zel_action_type act_show_text_editor = 83;
inline constexpr zel_action_type act_show_agent = 84;
inline constexpr zel_action_type act_status_message = 85;
inline constexpr zel_action_type act_progress = 86;
inline constexpr zel_action_type act_progress_with_interrupt = 87;
inline constexpr zel_action_type act_interrupt = 88;
// The target of request 41. It cannot share a row with 40, since 40 goes to 82 and 41 to 89.
inline constexpr zel_action_type act_show_wave_viewer = 89;
// The end of the range 44 to 49: 49 gives 90 + (49 - 44) = 95. The targets 90 to 94 have no
// constant here but are taken by the table, so a new action must not use them.
inline constexpr zel_action_type act_viewer_open_file = 95;
inline constexpr zel_action_type act_close_plot = 96;
inline constexpr zel_action_type act_create_plot = 97;
inline constexpr zel_action_type act_create_3d_plot = 98;
inline constexpr zel_action_type act_plot_created = 99;
inline constexpr zel_action_type act_split_plot = 100;
inline constexpr zel_action_type act_minimize_plot = 101;
inline constexpr zel_action_type act_maximize_plot = 102;
inline constexpr zel_action_type act_show_connections = 103;
inline constexpr zel_action_type act_show_hardware_browser = 104;
inline constexpr zel_action_type act_show_device_information = 105;
inline constexpr zel_action_type act_page_in_front = 106;
inline constexpr zel_action_type act_show_system_details = 108;
inline constexpr zel_action_type act_suspend_page_layout = 109;
inline constexpr zel_action_type act_page_is_empty = 110;
inline constexpr zel_action_type act_page_has_contents = 111;
inline constexpr zel_action_type act_hide_attach_button = 112;
inline constexpr zel_action_type act_show_attach_button = 113;
// First target of the range 55 to 63, which covers 116 to 124. The channel list, the plot modes,
// the hidden curves and the emptied live curves share this one row, so inserting a number among
// them would shift the meaning of the later requests.
inline constexpr zel_action_type act_show_channel_list = 116;
// The embedded plot's modes, first to last: voltages, currents,
// temperatures, powers, two plots; then the curves hidden.
inline constexpr zel_action_type act_plot_mode_voltages = 117;
// Reached from 57, as 116 + (57 - 55) = 118.
inline constexpr zel_action_type act_plot_mode_currents = 118;
inline constexpr zel_action_type act_plot_mode_temperatures = 119;
inline constexpr zel_action_type act_plot_mode_powers = 120;
inline constexpr zel_action_type act_plot_mode_two_plots = 121;
inline constexpr zel_action_type act_plot_curves_hidden = 122;
inline constexpr zel_action_type act_empty_live_curves = 123;
// The requests 65 to 68 forward as 125 to 128 in this order: properties, file logger, flags,
// status flag help.
inline constexpr zel_action_type act_show_properties_page = 125;
inline constexpr zel_action_type act_show_file_logger_page = 126;
inline constexpr zel_action_type act_show_flags_page = 127;
inline constexpr zel_action_type act_show_status_flag_help = 128;
// The target of act_viewer_command_request, 64. The editor's counterpart 130 is not a target in
// the forwarding table, so it arrives under its own number.
inline constexpr zel_action_type act_viewer_command = 129;
inline constexpr zel_action_type act_editor_command = 130;
inline constexpr zel_action_type act_file_logger_define_file = 131;
inline constexpr zel_action_type act_file_logger_start = 132;
inline constexpr zel_action_type act_file_logger_stop = 133;
inline constexpr zel_action_type act_viewer_open_plugin_file = 134;
inline constexpr zel_action_type act_relayout = 135;
inline constexpr zel_action_type act_editor_open_file = 136;
inline constexpr zel_action_type act_file_logger_define_file_button = 137;

// --- the page's buttons switched by its contents (integer 0: on or off) ---
inline constexpr zel_action_type act_enable_add_selected_device = 138;
// Numbers 138 to 151 do not come out of the forwarding table; a sender uses them directly.
inline constexpr zel_action_type act_enable_reset_to_defaults = 139;
inline constexpr zel_action_type act_enable_interrupt_search = 140;
inline constexpr zel_action_type act_enable_add_snmp_device = 141;
inline constexpr zel_action_type act_enable_add_serial_device = 142;
inline constexpr zel_action_type act_enable_accept_changes = 143;
inline constexpr zel_action_type act_enable_remove_selected_devices = 144;
inline constexpr zel_action_type act_check_show_curves = 145;
inline constexpr zel_action_type act_check_show_status_flags = 146;
inline constexpr zel_action_type act_show_curves_button = 147;
inline constexpr zel_action_type act_offer_show_configuration = 148;
inline constexpr zel_action_type act_offer_show_logger = 149;
inline constexpr zel_action_type act_enable_start_search = 150;
inline constexpr zel_action_type act_enable_show_channel_details = 151;

// --- page contents' commands from the buttons and menus ---
inline constexpr zel_action_type act_add_selected_device = 152;
inline constexpr zel_action_type act_agent_stop = 153;
inline constexpr zel_action_type act_agent_start_button = 154;
// The one target of the forwarding table among the button and menu commands: request 264, which
// has no constant here, becomes 155. A receiver can thus get this number directly or by
// conversion.
inline constexpr zel_action_type act_toggle_curves = 155;
inline constexpr zel_action_type act_toggle_status_flags = 156;
inline constexpr zel_action_type act_show_message_logger = 157;
inline constexpr zel_action_type act_show_serial_form = 158;
inline constexpr zel_action_type act_show_snmp_form = 159;
inline constexpr zel_action_type act_show_usb_can_form = 160;
// The kinds the device scanner offers (also its form's choice).
inline constexpr zel_action_type act_scan_socket_can = 161;
inline constexpr zel_action_type act_scan_serial_can = 162;
inline constexpr zel_action_type act_scan_serial_ports = 163;
inline constexpr zel_action_type act_show_network_can_form = 164;
inline constexpr zel_action_type act_scan_network_scpi = 165;
inline constexpr zel_action_type act_scan_usb_can = 166;
inline constexpr zel_action_type act_scan_kind_167 = 167;
inline constexpr zel_action_type act_scan_kind_168 = 168;
inline constexpr zel_action_type act_scan_kind_169 = 169;
inline constexpr zel_action_type act_message_severity_filter = 170;
inline constexpr zel_action_type act_save_profile = 171;
inline constexpr zel_action_type act_restore_profile = 172;
inline constexpr zel_action_type act_show_value_spreadsheet = 173;
inline constexpr zel_action_type act_clear_message_logger = 174;
inline constexpr zel_action_type act_which_crate_is_selected = 175;
inline constexpr zel_action_type act_generate_status_flag_text = 176;
inline constexpr zel_action_type act_agent_emulated_device = 177;
inline constexpr zel_action_type act_agent_stopped = 178;

// --- requests of the views about a selection (forward numbers below) ---
inline constexpr zel_action_type act_device_added_request = 179;
// The crate, module and channel requests must stay consecutive, since the single row 180 to 182
// maps them to 279 to 281. cZelAction::fromProperty builds them with the indices as integer
// arguments: one for a crate, two for a module and three for a channel.
inline constexpr zel_action_type act_show_crate_details_request = 180;
inline constexpr zel_action_type act_show_module_details_request = 181;
inline constexpr zel_action_type act_show_channel_details_request = 182;
// Has a row of its own, 184 to 292. Joined with 185 to 187 it would push the crate status to 293,
// which is act_show_default_tab, instead of 294.
inline constexpr zel_action_type act_system_status_request = 184;
inline constexpr zel_action_type act_crate_status_request = 185;
inline constexpr zel_action_type act_module_status_request = 186;
inline constexpr zel_action_type act_channel_status_request = 187;
// Opens the range 188 to 196, which forwards as 297 to 305. Selections and plots share it, so
// act_plot_system_request, 192, gives 297 + (192 - 188) = 301, act_plot_system.
inline constexpr zel_action_type act_select_system_request = 188;
inline constexpr zel_action_type act_select_crate_request = 189;
inline constexpr zel_action_type act_select_module_request = 190;
inline constexpr zel_action_type act_select_channel_request = 191;
inline constexpr zel_action_type act_plot_system_request = 192;
inline constexpr zel_action_type act_plot_crate_request = 193;
inline constexpr zel_action_type act_plot_module_request = 194;
inline constexpr zel_action_type act_plot_channel_request = 195;
// The number cZelAction::fromProperty gives for a measured-value kind; the action then carries the
// property itself, not indices.
inline constexpr zel_action_type act_plot_measured_value_request = 196;
// convertToShowSettingsCallbackAction adds the level to this number, so system, crate, module and
// channel have to follow in that order. A module, level 2, gives 197 + 2 = 199.
inline constexpr zel_action_type act_show_system_settings_request = 197;
inline constexpr zel_action_type act_show_crate_settings_request = 198;
inline constexpr zel_action_type act_show_module_settings_request = 199;
inline constexpr zel_action_type act_show_channel_settings_request = 200;

// --- device writes and reads through the controller ---
inline constexpr zel_action_type act_snmp_walk_request = 201;
// Carries the command property of the cZelVirtual operations, and forwards as act_write_device,
// 339.
inline constexpr zel_action_type act_write_device_request = 202;
inline constexpr zel_action_type act_write_all_system_channels_request = 203;
// 204 and 205 have no forward number and keep theirs, though they stand between requests that the
// table does convert. A row running from 201 to 206 would therefore be wrong.
inline constexpr zel_action_type act_write_all_modules = 204;
inline constexpr zel_action_type act_write_all_crates = 205;
// Forwards as 342, and 208 as 344. Each has a row of its own because 207 is not in the table and
// must not be caught by a range.
inline constexpr zel_action_type act_write_all_crate_channels_request = 206;
inline constexpr zel_action_type act_write_all_module_channels_request = 208;
inline constexpr zel_action_type act_remove_duplicate_pages = 209;
inline constexpr zel_action_type act_page_title = 210;
inline constexpr zel_action_type act_page_tab_text = 211;
// These three run channel, module, crate, the reverse of the other level groups. Adding a level to
// the first number would open the wrong page.
inline constexpr zel_action_type act_open_channel_details = 212;
inline constexpr zel_action_type act_open_module_details = 213;
inline constexpr zel_action_type act_open_crate_details = 214;
// A worker thread's device messages (requests; forwarded as 307 to 312).
inline constexpr zel_action_type act_crate_message_request = 215;
// Second in the range 215 to 220, so it becomes 307 + 1 = 308. Plain messages come first and
// status messages second, each in the order crate, slot, channel.
inline constexpr zel_action_type act_slot_message_request = 216;
inline constexpr zel_action_type act_channel_message_request = 217;
inline constexpr zel_action_type act_crate_status_message_request = 218;
inline constexpr zel_action_type act_slot_status_message_request = 219;
inline constexpr zel_action_type act_channel_status_message_request = 220;
// The clear requests 221 to 224 map to 317 to 320; unlike the message group they start with the
// form for all.
inline constexpr zel_action_type act_clear_all_messages_request = 221;
inline constexpr zel_action_type act_clear_crate_messages_request = 222;
inline constexpr zel_action_type act_clear_slot_messages_request = 223;
inline constexpr zel_action_type act_clear_channel_messages_request = 224;
// Becomes 326 + (229 - 227) = 328, which is named act_clear_plot. It lies in the same row as the
// viewer commands, so its place in the range decides its target, not its name.
inline constexpr zel_action_type act_remove_curves_request = 229;
inline constexpr zel_action_type act_clear_found_devices = 234;
inline constexpr zel_action_type act_device_removal_ready = 235;
inline constexpr zel_action_type act_found_device = 236;
inline constexpr zel_action_type act_ip_scan_over = 237;
inline constexpr zel_action_type act_device_scan_found = 238;
inline constexpr zel_action_type act_device_scan_over = 239;
inline constexpr zel_action_type act_adapter_scan_found = 241;
inline constexpr zel_action_type act_adapter_scan_over = 242;
inline constexpr zel_action_type act_add_controlled_device = 244;
inline constexpr zel_action_type act_device_write_done = 245;
inline constexpr zel_action_type act_restore_previous_devices = 246;
// Annotations of the embedded plots (requests; forwarded as 346 to 349).
inline constexpr zel_action_type act_annotate_message_request = 247;
// Second of the range 247 to 252, which forwards as 346 to 351. Each annotation request and its
// target must keep the same position in the two groups.
inline constexpr zel_action_type act_annotate_message_anew_request = 248;
inline constexpr zel_action_type act_annotate_other_message_request = 249;
inline constexpr zel_action_type act_annotate_other_message_anew_request = 250;
inline constexpr zel_action_type act_annotate_curve_request = 251;
inline constexpr zel_action_type act_clear_annotations_request = 252;
// The background save's answers.
inline constexpr zel_action_type act_save_done = 253;
inline constexpr zel_action_type act_options_save_done = 254;
inline constexpr zel_action_type act_configuration_save_done = 255;
inline constexpr zel_action_type act_devices_save_done = 256;
inline constexpr zel_action_type act_remove_device = 257;
inline constexpr zel_action_type act_remove_all_devices = 258;
inline constexpr zel_action_type act_remove_managed_devices = 259;
// Shares the target act_row_header_width, 352, with 261. After conversion the number no longer
// tells which of the two requests came, so a receiver that needs to know has to look before the
// conversion or at what the action carries.
inline constexpr zel_action_type act_spreadsheet_row_header_width_request = 260;
inline constexpr zel_action_type act_flags_row_header_width_request = 261;
inline constexpr zel_action_type act_close_connect_dialog = 262;
inline constexpr zel_action_type act_menu_device_changed_request = 263;
inline constexpr zel_action_type act_refresh_page_buttons = 271;
inline constexpr zel_action_type act_raise_status_bar = 272;
// Forwards as 360, which is named act_selected_property; the pair is joined by number, not by
// name.
inline constexpr zel_action_type act_file_logger_started_request = 273;
inline constexpr zel_action_type act_snmp_walk_failed = 274;
inline constexpr zel_action_type act_snmp_walk_succeeded = 275;
inline constexpr zel_action_type act_update_tick = 276;
inline constexpr zel_action_type act_device_added = 277;
inline constexpr zel_action_type act_page_header_changed = 278;
// Follows the same order as requests 180 to 182. The system's forward number is 108, not 278,
// which is act_page_header_changed.
inline constexpr zel_action_type act_show_crate_details = 279;
inline constexpr zel_action_type act_show_module_details = 280;
inline constexpr zel_action_type act_show_channel_details = 281;
// The target of request 183, which has no constant here. It directly follows the target of 182,
// but has its own row.
inline constexpr zel_action_type act_device_added_shown = 282;
inline constexpr zel_action_type act_show_crate_on_fixed_pages = 283;
// A crate, module or channel shown on a page anew (its details page).
inline constexpr zel_action_type act_crate_shown = 284;
// In this group the system comes last, as 287, after crate, module and channel. The levels 0 to 3
// used for the settings numbers do not fit it.
inline constexpr zel_action_type act_module_shown = 285;
inline constexpr zel_action_type act_channel_shown = 286;
inline constexpr zel_action_type act_system_shown = 287;
// convertToShowSettingsAction adds the level to this number. A crate's details action, 180 or 279,
// is level 1 and gives 289.
inline constexpr zel_action_type act_show_system_settings = 288;
inline constexpr zel_action_type act_show_crate_settings = 289;
inline constexpr zel_action_type act_show_module_settings = 290;
inline constexpr zel_action_type act_show_channel_settings = 291;
inline constexpr zel_action_type act_system_status = 292;
// Stands between act_system_status and act_crate_status, which is why the status group is not
// consecutive.
inline constexpr zel_action_type act_show_default_tab = 293;
inline constexpr zel_action_type act_crate_status = 294;
inline constexpr zel_action_type act_module_status = 295;
inline constexpr zel_action_type act_channel_status = 296;
inline constexpr zel_action_type act_select_system = 297;
inline constexpr zel_action_type act_select_crate = 298;
inline constexpr zel_action_type act_select_module = 299;
inline constexpr zel_action_type act_select_channel = 300;
inline constexpr zel_action_type act_plot_system = 301;
inline constexpr zel_action_type act_plot_crate = 302;
inline constexpr zel_action_type act_plot_module = 303;
inline constexpr zel_action_type act_plot_channel = 304;
inline constexpr zel_action_type act_plot_measured_value = 305;
inline constexpr zel_action_type act_give_title = 306;
// Device messages of a crate, a slot or a channel; the last three also go
// to the status bar.
inline constexpr zel_action_type act_crate_message = 307;
inline constexpr zel_action_type act_slot_message = 308;
inline constexpr zel_action_type act_channel_message = 309;
inline constexpr zel_action_type act_crate_status_message = 310;
inline constexpr zel_action_type act_slot_status_message = 311;
inline constexpr zel_action_type act_channel_status_message = 312;
// A message was stored (integer 0: its identifier).
inline constexpr zel_action_type act_message_stored = 313;
inline constexpr zel_action_type act_crate_message_stored = 314;
inline constexpr zel_action_type act_slot_message_stored = 315;
inline constexpr zel_action_type act_channel_message_stored = 316;
inline constexpr zel_action_type act_clear_all_messages = 317;
inline constexpr zel_action_type act_clear_crate_messages = 318;
inline constexpr zel_action_type act_clear_slot_messages = 319;
inline constexpr zel_action_type act_clear_channel_messages = 320;
inline constexpr zel_action_type act_close_page = 321;
inline constexpr zel_action_type act_apply_settings = 322;
inline constexpr zel_action_type act_show_configuration_inside = 323;
// The target of 226, while the next number, 325, is the target of 225. The two pairs cross, so the
// table holds them as single rows; one range would swap the curve types.
inline constexpr zel_action_type act_plot_device_curve = 324;
inline constexpr zel_action_type act_plot_device_curve_type_1 = 325;
// Viewer commands the viewer page is given but takes no action on.
inline constexpr zel_action_type act_viewer_command_326 = 326;
inline constexpr zel_action_type act_viewer_command_327 = 327;
inline constexpr zel_action_type act_clear_plot = 328;
// The target of act_sliding_plot_request: 326 + (230 - 227) = 329.
inline constexpr zel_action_type act_sliding_plot = 329;
inline constexpr zel_action_type act_unzoom_plot = 330;
inline constexpr zel_action_type act_linear_x_axis = 331;
inline constexpr zel_action_type act_sliding_window = 332;
inline constexpr zel_action_type act_device_removed = 333;
// The SNMP execution queue's own work.
inline constexpr zel_action_type act_snmp_read_device = 334;
inline constexpr zel_action_type act_snmp_drop_queue = 335;
inline constexpr zel_action_type act_start_search = 336;
inline constexpr zel_action_type act_interrupt_search = 337;
inline constexpr zel_action_type act_snmp_walk = 338;
inline constexpr zel_action_type act_write_device = 339;
// The crate and module forms are 342 and 344, not 341 and 342, so these numbers cannot be computed
// from a level.
inline constexpr zel_action_type act_write_all_system_channels = 340;
inline constexpr zel_action_type act_write_all_crate_channels = 342;
inline constexpr zel_action_type act_write_all_module_channels = 344;
inline constexpr zel_action_type act_selected_row = 345;
inline constexpr zel_action_type act_annotate_message = 346;
inline constexpr zel_action_type act_annotate_message_anew = 347;
inline constexpr zel_action_type act_annotate_other_message = 348;
inline constexpr zel_action_type act_annotate_other_message_anew = 349;
inline constexpr zel_action_type act_annotate_curve = 350;
inline constexpr zel_action_type act_clear_annotations = 351;
// Receives both row header requests, 260 and 261, so the forwarding cannot be undone from the
// number.
inline constexpr zel_action_type act_row_header_width = 352;
inline constexpr zel_action_type act_menu_device_changed = 353;
// Opens the targets of 265 to 270, which have no constants here; 270 gives 354 + 5 = 359,
// act_show_configuration_page.
inline constexpr zel_action_type act_confirm_voltage_settings = 354;
inline constexpr zel_action_type act_clear_events = 355;
inline constexpr zel_action_type act_save_set_values = 356;
inline constexpr zel_action_type act_restore_set_values = 357;
inline constexpr zel_action_type act_remove_menu_device = 358;
inline constexpr zel_action_type act_show_configuration_page = 359;
inline constexpr zel_action_type act_selected_property = 360;
inline constexpr zel_action_type act_snmp_read = 361;
inline constexpr zel_action_type act_snmp_update_all = 362;
inline constexpr zel_action_type act_snmp_update_changed = 363;
inline constexpr zel_action_type act_snmp_update_succeeded = 364;
inline constexpr zel_action_type act_snmp_update_failed = 365;
inline constexpr zel_action_type act_snmp_read_failed = 366;
inline constexpr zel_action_type act_snmp_read_succeeded = 367;
inline constexpr zel_action_type act_update_all_devices = 368;
// From here to 378 each odd number is a request and the even one after it its forward number. Each
// pair needs its own row: a range 369 to 373 starting at 370 would also turn the forward number
// 370 into the request 371.
inline constexpr zel_action_type act_flag_description_request = 369;
inline constexpr zel_action_type act_flag_description = 370;
inline constexpr zel_action_type act_clear_flag_description_request = 371;
inline constexpr zel_action_type act_clear_flag_description = 372;
inline constexpr zel_action_type act_clear_snmp_flag_description_request = 373;
inline constexpr zel_action_type act_clear_snmp_flag_description = 374;
inline constexpr zel_action_type act_start_logging_request = 375;
inline constexpr zel_action_type act_start_logging = 376;
inline constexpr zel_action_type act_data_logger_stopped_request = 377;
inline constexpr zel_action_type act_data_logger_stopped = 378;
// The device scanners' port lists are ready: serial ports, CAN ports.
inline constexpr zel_action_type act_serial_ports_ready = 240;
// 240 and 243 are set down here, away from the scan answers 236 to 242 whose gaps they fill.
inline constexpr zel_action_type act_can_ports_ready = 243;

// Requests of the embedded plots named for the views (forwarded as
// act_close_plot and act_sliding_plot).
inline constexpr zel_action_type act_close_plot_request = 17;
// Sits inside the range 227 to 233, which is otherwise named here just by
// act_remove_curves_request.
inline constexpr zel_action_type act_sliding_plot_request = 230;
// The connection editor completed its text into a connection string.
inline constexpr zel_action_type act_connection_completed = 35;

// Each level's action follows the system's: system, crate, module, channel.
static_assert(act_show_channel_settings == act_show_system_settings + 3);
// The asserts check the distance from the first to the last level, not the two numbers between. A
// crate and a module number that were swapped would still compile, and the level arithmetic in
// cZelAction.cpp would then pick the wrong one.
static_assert(act_show_channel_settings_request == act_show_system_settings_request + 3);

}  // namespace zel

#endif  // OX_DEVICES_ZEL_ZELACTIONNUMBERS_H
