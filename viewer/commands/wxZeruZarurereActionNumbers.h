#ifndef OX_VIEWER_COMMANDS_WXZERUZARUREREACTIONNUMBERS_H
#define OX_VIEWER_COMMANDS_WXZERUZARUREREACTIONNUMBERS_H

#include "viewer/commands/wxZeruZarurereAction.h"

// The viewer's internal actions (1 to act_last_widget_action), each named
// by what it asks: the requests that go down from the top widget through
// the notebooks and pages to the plots, and the call-backs that come up
// from the plots, pages, bars and browser to the top widget and its host.
// Numbers without a name here are not used. A family that the code walks
// by arithmetic has first and last names tied by static_asserts.
namespace zeruZarurereActionNumber {

using zeruZarurereAction::act_type;

// --- requests to the plots and pages ---
constexpr act_type act_show_legend = 1;
constexpr act_type act_toggle_legend = 2;
constexpr act_type act_activate_rulers = 3;
constexpr act_type act_toggle_rulers = 4;
constexpr act_type act_clear_rulers = 5;
// The side bar's paste, when the mouse is over it.
constexpr act_type act_paste_from_sidebar = 6;
// Put the curves of the clipboard's drag-and-drop entries into the plot.
constexpr act_type act_drop_curves = 7;
constexpr act_type act_drop_curves_in_plot = 8;
constexpr act_type act_plot_clipboard_curves = 9;
constexpr act_type act_plot_clipboard_curves_in_new_page = 10;
constexpr act_type act_new_default_page = 11;
constexpr act_type act_plot_clipboard_curves_in_page = 12;
// Set the found and handled flags when the target name is the page's.
constexpr act_type act_find_plot = 13;
constexpr act_type act_find_page = 14;
// String argument 1 becomes the name.
constexpr act_type act_rename = 15;
constexpr act_type act_show_layout = 16;
constexpr act_type act_escape_pressed = 17;
constexpr act_type act_next_zoom_box_style = 18;
constexpr act_type act_activate_page_under_mouse = 19;
constexpr act_type act_set_active_window = 20;
constexpr act_type act_previous_view_port = 21;
constexpr act_type act_next_view_port = 22;
constexpr act_type act_connect_plots = 23;
// editAxisLabel(number - act_first_axis_label): x, y1, y2.
constexpr act_type act_edit_x_axis_label = 24;
constexpr act_type act_edit_y1_axis_label = 25;
constexpr act_type act_edit_y2_axis_label = 26;
constexpr act_type act_first_axis_label = act_edit_x_axis_label;
constexpr act_type act_last_axis_label = act_edit_y2_axis_label;
constexpr act_type act_enable_auto_scroll = 28;
constexpr act_type act_toggle_auto_scroll = 29;
constexpr act_type act_maximize_plot = 30;
constexpr act_type act_minimize_plot = 31;
constexpr act_type act_maximize_or_minimize_plot = 32;
// Integer argument 0 is the plot's cell in the page (33, 37 to 39).
constexpr act_type act_maximize_or_minimize_cell = 33;
constexpr act_type act_close_plot = 34;
constexpr act_type act_close_other_plots = 35;
constexpr act_type act_close_this_plot = 36;
constexpr act_type act_close_cell = 37;
constexpr act_type act_clear_cell = 38;
constexpr act_type act_close_other_cells = 39;
constexpr act_type act_make_annotations_permanent = 40;
constexpr act_type act_clear_all_annotations = 41;
constexpr act_type act_clear_temporary_annotations = 42;
// The annotation tools, started at the default spot.
constexpr act_type act_annotate_value = 43;
constexpr act_type act_annotate_compare_curves = 44;
constexpr act_type act_annotate_compare_same_curve = 45;
constexpr act_type act_annotate_curve_name = 46;
constexpr act_type act_annotate_tangent_line = 47;
constexpr act_type act_annotate_linear_interpolation = 48;
constexpr act_type act_annotate_spline_interpolation = 49;
constexpr act_type act_annotate_polynomial_interpolation = 50;
constexpr act_type act_annotate_dx_same_curve = 51;
constexpr act_type act_annotate_dy_same_curve = 52;
constexpr act_type act_annotate_dx_curves = 53;
constexpr act_type act_annotate_dy_curves = 54;
constexpr act_type act_first_annotation = act_annotate_value;
constexpr act_type act_last_annotation = act_annotate_dy_curves;
// The page as an image; the command takes the format from the extension.
constexpr act_type act_export_page_as_jpg = 55;
constexpr act_type act_export_page_as_png = 56;
constexpr act_type act_export_page_as_bmp = 57;
constexpr act_type act_export_page_as_tif = 58;
constexpr act_type act_export_page_as_svg = 59;
constexpr act_type act_export_data = 60;
constexpr act_type act_apply_page_parameters = 61;
constexpr act_type act_refresh_menu_activation = 62;
constexpr act_type act_configuration_changed = 64;
constexpr act_type act_configuration_changed_only = 65;
constexpr act_type act_close_all = 66;
constexpr act_type act_close_marked = 67;
constexpr act_type act_redraw_after_reload = 68;
constexpr act_type act_redraw_complete_buffer = 69;
constexpr act_type act_show_browser = 70;
// The tool 13419, which no bar shows; the top widget takes it and does nothing.
constexpr act_type act_reserved_71 = 71;
constexpr act_type act_show_browser_setup = 72;
// Integer argument 0 is the conversion of complex curves.
constexpr act_type act_set_complex_representation = 73;
constexpr act_type act_split_at_named_plot = 74;
// Taken by the top widget and not passed on (77, 92).
constexpr act_type act_reserved_77 = 77;
constexpr act_type act_show_measurements = 78;
// The browser's item orders and filters (act_set_browser_item_order to
// act_set_browser_sweep_variable_order).
constexpr act_type act_set_browser_item_order = 79;
constexpr act_type act_set_browser_run_parameter_filter = 80;
constexpr act_type act_set_browser_run_parameter_number_filter = 81;
constexpr act_type act_set_browser_run_parameter_order = 82;
constexpr act_type act_set_browser_sweep_variable_filter = 83;
constexpr act_type act_set_browser_sweep_variable_number_filter = 84;
constexpr act_type act_set_browser_sweep_variable_order = 85;
constexpr act_type act_update_legend = 86;
constexpr act_type act_remove_curves_after_cut = 87;
constexpr act_type act_legend_shift_tab = 88;
constexpr act_type act_legend_tab = 89;
constexpr act_type act_split_complex_curves = 90;
constexpr act_type act_export_data_dialog = 91;
constexpr act_type act_reserved_92 = 92;
// The tab closes: the page lets go of its curves and event handlers.
constexpr act_type act_tab_closes = 93;
constexpr act_type act_query_has_focus = 94;
constexpr act_type act_close_all_tabs = 95;
constexpr act_type act_close_current_tab = 96;
constexpr act_type act_close_other_tabs = 97;
constexpr act_type act_reload_all = 98;
constexpr act_type act_open_file = 99;
// Integer argument 0 is the index in the recently opened files.
constexpr act_type act_open_recent_file = 100;
constexpr act_type act_enable_log_x_axis = 101;
constexpr act_type act_toggle_log_x_axis = 104;
// Asked for by its key binding; no plot acts on it.
constexpr act_type act_toggle_log_y_axis = 105;
constexpr act_type act_show_log_file = 106;
constexpr act_type act_show_preferences = 107;
constexpr act_type act_show_all_grid_lines = 108;
// setGridFlag(flag, number - act_first_grid_line): zero lines of x, y1,
// y2, then the coarse grid of x, y1, y2, then the fine grid of x, y1, y2.
constexpr act_type act_show_x_zero_line = 109;
constexpr act_type act_show_y1_zero_line = 110;
constexpr act_type act_show_y2_zero_line = 111;
constexpr act_type act_show_x_coarse_grid = 112;
constexpr act_type act_show_y1_coarse_grid = 113;
constexpr act_type act_show_y2_coarse_grid = 114;
constexpr act_type act_show_x_fine_grid = 115;
constexpr act_type act_show_y1_fine_grid = 116;
constexpr act_type act_show_y2_fine_grid = 117;
constexpr act_type act_first_grid_line = act_show_x_zero_line;
constexpr act_type act_last_grid_line = act_show_y2_fine_grid;
// The spreadsheet's options.
constexpr act_type act_invert_table_grid = 118;
constexpr act_type act_repeat_values_in_expander = 119;
constexpr act_type act_interpolate_missing_values = 120;
// Rows and columns swapped by the flag, one number per measurement grid.
constexpr act_type act_invert_measurements_grid = 121;
constexpr act_type act_invert_statistics_grid = 122;
constexpr act_type act_invert_eye_diagram_grid = 123;
constexpr act_type act_clear_filters = 124;
constexpr act_type act_set_filter = 125;
constexpr act_type act_set_number_filter = 126;
constexpr act_type act_new_calculator_page = 127;
// Integer argument 0 is the page kind.
constexpr act_type act_new_page = 128;
constexpr act_type act_make_tab_visible = 129;
constexpr act_type act_remove_tab = 130;
constexpr act_type act_make_plot_visible = 131;
constexpr act_type act_clear_plot = 132;
// Integer argument 0 counts the plots, or the plots still to skip.
constexpr act_type act_count_plots = 133;
constexpr act_type act_get_plot_name = 134;
constexpr act_type act_get_current_plot_name = 135;
constexpr act_type act_set_no_command_line_mode = 136;
constexpr act_type act_refresh_page_layout = 137;
constexpr act_type act_tool_bar_resized = 138;
constexpr act_type act_tool_bar_shown = 139;
// Integer argument 0: whether a page lays out its plots at once.
constexpr act_type act_enable_layout = 140;
constexpr act_type act_delay_layout = 141;
constexpr act_type act_set_min_sizes = 142;
constexpr act_type act_close_configuration = 143;
constexpr act_type act_enable_status_bar = 144;
// A page objects by setting the handled flag.
constexpr act_type act_query_reload_refused = 145;
constexpr act_type act_close_retired_pages = 146;
constexpr act_type act_query_worker_running = 147;
constexpr act_type act_query_editor_blocks_exit = 148;
constexpr act_type act_page_attached = 149;
constexpr act_type act_page_detached = 150;
constexpr act_type act_browser_configuration_changed = 151;
constexpr act_type act_redraw = 152;
// Integer arguments 0 and 1: the plug-in and its menu entry.
constexpr act_type act_new_plugin_page = 153;
constexpr act_type act_find_plugin_page = 154;
constexpr act_type act_find_plugin_menu_id = 155;
constexpr act_type act_clipboard_changed = 156;
constexpr act_type act_clipboard_emptied = 157;
constexpr act_type act_show_text_editor = 158;
// The command-file editor's questions and answers.
constexpr act_type act_query_editor_can_close = 160;
constexpr act_type act_ask_editor_close_before_exit = 161;
constexpr act_type act_editor_may_be_removed = 162;
constexpr act_type act_editor_may_exit = 163;
constexpr act_type act_editor_page_close_requested = 164;
constexpr act_type act_remove_text_editor = 165;
constexpr act_type act_close_text_editor_asking = 166;
constexpr act_type act_get_number_of_columns = 167;
constexpr act_type act_sort_column = 168;
constexpr act_type act_move_column = 169;
constexpr act_type act_refresh_measurements = 170;
constexpr act_type act_clear_garbage = 171;
constexpr act_type act_recreate_configuration_grid = 172;
constexpr act_type act_recreate_configuration_grid_forced = 173;

// --- call-backs to the top widget and its host ---
constexpr act_type act_exit = 174;
constexpr act_type act_exit_confirmed = 175;
constexpr act_type act_attach_button = 176;
constexpr act_type act_detach_button = 177;
constexpr act_type act_open_file_button = 178;
constexpr act_type act_exit_from_menu = 179;
constexpr act_type act_menu_activation_changed = 180;
constexpr act_type act_remove_accepted_clipboard_curves = 181;
constexpr act_type act_disable_file_reloading = 182;
constexpr act_type act_reenable_file_reloading = 183;
constexpr act_type act_close_marked_files = 186;
// The host tab's answers through the handled flag.
constexpr act_type act_query_active_tab = 188;
constexpr act_type act_query_menus_refresh = 189;
constexpr act_type act_query_detached = 190;
constexpr act_type act_query_page_alive = 191;
constexpr act_type act_activate_tab_under_mouse = 192;
constexpr act_type act_add_style_to_clipboard_curves = 193;
constexpr act_type act_add_style_to_clipboard_curves_all = 194;
constexpr act_type act_apply_browser_filter_rules = 195;
constexpr act_type act_notify_host = 196;
constexpr act_type act_host_notice = 197;
// Integer argument 0 is the colour, in and out.
constexpr act_type act_choose_colour = 199;
// Call-backs that the top widget takes and does nothing with.
constexpr act_type act_reserved_200 = 200;
constexpr act_type act_reserved_201 = 201;
constexpr act_type act_run_command_file = 202;
constexpr act_type act_execute_command_file_dialog = 203;
constexpr act_type act_raise_sidebar = 204;
constexpr act_type act_enable_keyboard_shortcuts = 205;
constexpr act_type act_disable_keyboard_shortcuts = 206;
constexpr act_type act_close_configuration_later = 207;
constexpr act_type act_configuration_applied = 208;
constexpr act_type act_configuration_was_changed = 209;
constexpr act_type act_notebook_page_added = 210;
constexpr act_type act_notebook_page_removed = 211;
constexpr act_type act_notebook_page_changed = 212;
constexpr act_type act_notebook_page_reattached = 213;
constexpr act_type act_notebook_page_detached = 214;
// The page-layout menu's picks.
constexpr act_type act_layout_split_vertically = 217;
constexpr act_type act_layout_split_horizontally = 218;
constexpr act_type act_layout_maximize_current_plot = 219;
constexpr act_type act_layout_minimize_current_plot = 220;
constexpr act_type act_layout_maximize_cell = 221;
constexpr act_type act_content_laid_out = 222;
constexpr act_type act_request_close_all = 223;
constexpr act_type act_request_reload_all = 224;
constexpr act_type act_reload_marked_files = 225;
constexpr act_type act_plot_clipboard_curves_in_active_window = 226;
constexpr act_type act_check_x_axis_unit = 227;
constexpr act_type act_check_x_axis_unit_in_spreadsheet = 228;
constexpr act_type act_clear_temporary_annotations_of_plot = 229;
constexpr act_type act_show_viewer = 230;
constexpr act_type act_hide_viewer = 231;
// The host's call-back functions the register_callback_function_* commands
// name in string argument 0.
constexpr act_type act_register_close_button_callback = 232;
constexpr act_type act_register_highlight_callback = 233;
constexpr act_type act_register_unhighlight_callback = 234;
constexpr act_type act_register_activate_callback = 235;
// Curve notifications for the host: from a plot, then from the browser.
constexpr act_type act_curve_highlighted = 236;
constexpr act_type act_curve_highlighted_from_browser = 237;
constexpr act_type act_curve_unhighlighted = 238;
constexpr act_type act_curve_unhighlighted_from_browser = 239;
constexpr act_type act_curve_activated = 240;
constexpr act_type act_curve_activated_from_browser = 241;
constexpr act_type act_layout_close_cell = 245;
constexpr act_type act_layout_clear_cell = 246;
constexpr act_type act_layout_close_other_cells = 247;
constexpr act_type act_show_page_parameters = 248;
constexpr act_type act_query_popup_menu_shown = 249;
constexpr act_type act_update_page_parameters = 250;
// Text dropped or pasted: drops without and with a target plot, pastes,
// and (256, 257) those that plot nothing.
constexpr act_type act_drop_on_notebook = 251;
constexpr act_type act_drop_on_page = 252;
constexpr act_type act_paste_on_notebook = 253;
constexpr act_type act_drop_on_plot = 254;
constexpr act_type act_paste_on_plot = 255;
constexpr act_type act_drop_without_plotting = 256;
constexpr act_type act_paste_without_plotting = 257;
constexpr act_type act_first_paste_or_drop = act_drop_on_notebook;
constexpr act_type act_last_paste_or_drop = act_paste_without_plotting;
constexpr act_type act_plugin_command = 258;
constexpr act_type act_reloaded_curves_changed = 259;
constexpr act_type act_update_browser = 260;
constexpr act_type act_update_browser_section = 261;
constexpr act_type act_enable_move_up = 262;
constexpr act_type act_enable_move_down = 263;
constexpr act_type act_enable_apply = 264;
constexpr act_type act_plot_curve = 265;
constexpr act_type act_viewer_busy = 266;
constexpr act_type act_viewer_idle = 267;
constexpr act_type act_log_message = 268;
constexpr act_type act_set_curve_style = 269;
constexpr act_type act_show_hidden_tool_widget = 270;
constexpr act_type act_show_control_panel = 271;
constexpr act_type act_show_command_logger = 272;
constexpr act_type act_save_configuration_later = 273;
// The host marks the open allowed with the found flag.
constexpr act_type act_query_open_allowed = 274;
constexpr act_type act_request_clear_garbage = 277;
constexpr act_type act_query_bars_detached = 278;
constexpr act_type act_attach_page = 279;
constexpr act_type act_attach_configuration = 280;
constexpr act_type act_attach_log = 281;
constexpr act_type act_attach_text_editor = 282;
constexpr act_type act_close_viewer = 283;
constexpr act_type act_close_viewer_forced = 284;
// browserButtonState = number - act_first_browser_button_state.
constexpr act_type act_browser_button_state_0 = 285;
constexpr act_type act_browser_button_state_1 = 286;
constexpr act_type act_browser_button_state_2 = 287;
constexpr act_type act_first_browser_button_state = act_browser_button_state_0;
constexpr act_type act_last_browser_button_state = act_browser_button_state_2;
constexpr act_type act_show_page_layout = 288;
constexpr act_type act_show_browser_panel = 289;
constexpr act_type act_show_measurements_panel = 290;
constexpr act_type act_browser_link_changed = 291;
constexpr act_type act_annotation_dialog_confirmed = 292;
constexpr act_type act_export_dialog_confirmed = 293;
constexpr act_type act_dialog_closed = 294;
constexpr act_type act_show_plot_properties = 295;
constexpr act_type act_file_opened = 298;
constexpr act_type act_file_closed = 299;
constexpr act_type act_all_files_closed = 300;
constexpr act_type act_viewer_started = 301;
constexpr act_type act_notifications_due = 303;
constexpr act_type act_bring_window_to_front = 304;
// Host notifications 14 to 16 (number - act_first_host_notification + 14).
constexpr act_type act_define_mapping_to_schematic = 305;
constexpr act_type act_host_notification_15 = 306;
constexpr act_type act_host_notification_16 = 307;
constexpr act_type act_first_host_notification = act_define_mapping_to_schematic;
constexpr act_type act_last_host_notification = act_host_notification_16;
constexpr act_type act_annotate_section = 308;
constexpr act_type act_iterate_section = 309;

static_assert(act_last_axis_label - act_first_axis_label == 2, "x, y1 and y2");
static_assert(act_last_annotation - act_first_annotation + 1 == 12, "twelve annotation kinds");
static_assert(act_last_grid_line - act_first_grid_line + 1 == 9, "nine grid flags");
static_assert(act_last_paste_or_drop - act_first_paste_or_drop + 1 == 7,
              "seven paste and drop forms");
static_assert(act_layout_clear_cell - act_layout_close_cell == act_clear_cell - act_close_cell &&
                  act_layout_close_other_cells - act_layout_close_cell == act_close_other_cells - act_close_cell,
              "the layout menu's cell picks in the order of the cell actions");
static_assert(act_last_browser_button_state - act_first_browser_button_state == 2,
              "three button states");
static_assert(act_show_legend > zeruZarurereAction::act_empty &&
                  act_iterate_section == zeruZarurereAction::act_last_widget_action,
              "the widget actions fill 1 to act_last_widget_action");

}  // namespace zeruZarurereActionNumber

#endif  // OX_VIEWER_COMMANDS_WXZERUZARUREREACTIONNUMBERS_H
