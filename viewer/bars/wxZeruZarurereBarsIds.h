#ifndef OX_VIEWER_BARS_WXZERUZARUREREBARSIDS_H
#define OX_VIEWER_BARS_WXZERUZARUREREBARSIDS_H

#include "viewer/shell/zeruZarurereWindowType.h"

// The event ids of the viewer's tool bar, menu bar and side-bar menus,
// named after the entry or tool that carries them. Both bars use the same
// id for the same pick. Ids that no bar carries but that any source of
// command events may send say so. Ranges whose members the code computes
// have first and last names, and static_asserts tie them to the bounds the
// pick handler relies on: its fixed ids go first, then the ranges from the
// highest down.
namespace zeruZarurereBarsId {

// --- the heads of the menu bar's menus ---
constexpr long bar_file_menu = 10001;
constexpr long bar_edit_menu = 10002;
constexpr long bar_page_menu = 10003;
constexpr long bar_plot_menu = 10004;
constexpr long bar_spreadsheet_menu = 10005;
constexpr long bar_view_menu = 10006;
constexpr long bar_measurement_menu = 10007;
constexpr long bar_tools_menu = 10008;

// --- files and the window ---
constexpr long bar_exit = 13404;
constexpr long bar_open_file = 13405;
constexpr long bar_reload_all_files = 13406;
constexpr long bar_close_all_files = 13427;
constexpr long bar_execute_command_file = 13479;
// No entry carries these two; they reach the top widget as its call-backs.
constexpr long bar_disable_file_reloading = 13480;
constexpr long bar_reenable_file_reloading = 13481;
constexpr long bar_attach = 13485;
constexpr long bar_floating = 13486;

// --- curves ---
constexpr long bar_cut_selected_curves = 13428;
constexpr long bar_copy_selected_curves = 13429;
constexpr long bar_paste_curves = 13430;
constexpr long bar_remove_selected_curves = 13431;
constexpr long bar_select_all_curves = 13432;
constexpr long bar_undo = 13433;
constexpr long bar_redo = 13434;

// --- pages ---
constexpr long bar_split_page_vertically = 13407;
constexpr long bar_split_page_horizontally = 13408;
constexpr long bar_page_layout = 13409;
constexpr long bar_close_pages_menu = 13422;
constexpr long bar_new_analog_plot_page = 13425;
constexpr long bar_new_spreadsheet_page = 13426;
constexpr long bar_connect_plots = 13435;
constexpr long bar_show_page_parameters = 13436;
constexpr long bar_close_current_page = 13437;
constexpr long bar_close_all_pages = 13438;
constexpr long bar_close_all_other_pages = 13439;
// Shown and hidden with the new-page tools; no entry carries it.
constexpr long bar_new_page_unused = 13484;

// --- plots ---
constexpr long bar_close_current_plot = 13440;
constexpr long bar_maximize_current_plot = 13441;
constexpr long bar_close_other_plots = 13442;
// No entry carries these two; the pick maximizes or restores the plot.
constexpr long bar_maximize_plot = 13423;
constexpr long bar_minimize_plot = 13424;
constexpr long bar_logarithmic_x_axis = 13443;
constexpr long bar_show_legend = 13446;
constexpr long bar_check_x_axis_unit_in_plots = 13457;

// --- the "Grid" sub-menu: its nine lines in the order of the page's grid
// flags (zero lines of x, y, second y, then coarse, then fine) ---
constexpr long bar_grid_menu = 13447;
constexpr long bar_show_grid = 13478;
constexpr long bar_x_axis_zero_line = 13448;
constexpr long bar_y_axis_zero_line = 13449;
constexpr long bar_second_y_axis_zero_line = 13450;
constexpr long bar_coarse_x_axis_grid = 13451;
constexpr long bar_coarse_y_axis_grid = 13452;
constexpr long bar_coarse_second_y_axis_grid = 13453;
constexpr long bar_fine_x_axis_grid = 13454;
constexpr long bar_fine_y_axis_grid = 13455;
constexpr long bar_fine_second_y_axis_grid = 13456;
constexpr long bar_first_grid_line = bar_x_axis_zero_line;
constexpr long bar_last_grid_line = bar_fine_second_y_axis_grid;

// --- the spreadsheet's options ---
constexpr long bar_split_complex_curves = 13458;
constexpr long bar_check_x_axis_unit_in_spreadsheets = 13459;
constexpr long bar_invert_rows_and_columns = 13460;
constexpr long bar_interpolate_missing_values = 13461;
constexpr long bar_repeat_values_in_expander = 13462;

// --- view ---
constexpr long bar_zoom_in = 13410;
constexpr long bar_zoom_out = 13411;
constexpr long bar_zoom_x = 13412;
constexpr long bar_zoom_y = 13413;
constexpr long bar_unzoom = 13414;
constexpr long bar_next_view_port = 13415;
constexpr long bar_previous_view_port = 13416;
constexpr long bar_auto_scroll_mode = 13463;
constexpr long bar_scroll_up = 13464;
constexpr long bar_scroll_down = 13465;
constexpr long bar_scroll_left = 13466;
constexpr long bar_scroll_right = 13467;

// --- measurements and annotations ---
// The tool toggles the cursor mode; the menu entry sets it from its check.
constexpr long bar_cursor_mode_tool = 13417;
constexpr long bar_activate_cursor_mode = 13470;
constexpr long bar_show_measurement_window = 13468;
constexpr long bar_remove_cursors = 13471;
constexpr long bar_annotation_menu = 13500;
constexpr long bar_annotate_text = 13506;
constexpr long bar_edit_x_axis_label = 13507;
constexpr long bar_edit_y_axis_label = 13508;
constexpr long bar_edit_second_y_axis_label = 13509;
constexpr long bar_make_annotations_permanent = 13510;
constexpr long bar_remove_annotations = 13511;
// The annotation modes: no bar carries them, any source of command
// events may send them; each toggles its mode.
constexpr long bar_annotate_value = 13501;
constexpr long bar_annotate_curve_name = 13502;
constexpr long bar_annotate_compare_curves = 13503;
constexpr long bar_annotate_tangent_line = 13504;
constexpr long bar_annotate_linear_interpolation = 13505;
constexpr long bar_annotate_spline_interpolation = 13512;
constexpr long bar_annotate_polynomial_interpolation = 13513;
constexpr long bar_annotate_compare_same_curve = 13514;
constexpr long bar_annotate_dx_curves = 13515;
constexpr long bar_annotate_dy_curves = 13516;
constexpr long bar_annotate_dx_same_curve = 13517;
constexpr long bar_annotate_dy_same_curve = 13518;

// --- tools ---
constexpr long bar_browser = 13418;
constexpr long bar_browser_setup = 13476;
constexpr long bar_message_logger = 13420;
constexpr long bar_configuration = 13421;
constexpr long bar_text_editor = 13482;
// No entry carries it; the pick sends the reserved action 71.
constexpr long bar_reserved_71 = 13419;

// --- heads without entries of their own: a pick of one sends nothing ---
constexpr long bar_head_13444 = 13444;
constexpr long bar_head_13445 = 13445;
constexpr long bar_head_13469 = 13469;
constexpr long bar_head_13472 = 13472;
constexpr long bar_head_13473 = 13473;
constexpr long bar_head_13477 = 13477;

// --- "Complex Curve Representation": choice i has id first + i; the eight
// offered choices come first, any later id of the range asks for
// conversion_none ---
constexpr long bar_complex_representation_menu = 13550;
constexpr long bar_first_complex_representation = bar_complex_representation_menu;
constexpr long bar_last_complex_representation = 13999;
constexpr long bar_offered_complex_representations = 8;

// --- new pages: the page kind is id - bar_new_page_menu ---
constexpr long bar_new_page_menu = 14000;
constexpr long bar_new_analog_plot = bar_new_page_menu + zeruZarurereWidgetVirtual::analog;
constexpr long bar_new_connected_analog_plots = bar_new_page_menu + zeruZarurereWidgetVirtual::analog_connected;
constexpr long bar_new_spreadsheet = bar_new_page_menu + zeruZarurereWidgetVirtual::spreadsheet;
// Only a shortcut carries it.
constexpr long bar_new_calculator_page = bar_new_page_menu + zeruZarurereWidgetVirtual::calculator;
constexpr long bar_first_new_page = 14001;
constexpr long bar_last_new_page = 14099;

// --- "Recently Opened": file k of the list has id bar_first_recent_file + k ---
constexpr long bar_recent_files_menu = 14100;
constexpr long bar_first_recent_file = 14101;
constexpr long bar_last_recent_file = 14300;

// --- the plot windows' export pop-up, inside the recent files' range:
// fixed ids are looked at before the ranges ---
constexpr long bar_export_menu = 14200;
constexpr long bar_export_jpg = 14201;
constexpr long bar_export_png = 14202;
constexpr long bar_export_tif = 14203;
constexpr long bar_export_bmp = 14204;
constexpr long bar_export_svg = 14206;
constexpr long bar_export_data = 14207;

// --- plug-ins: the "Extensions" menu and its entries take ids counted up
// from just above the last recent file, never handed out twice ---
constexpr long bar_plugin_ids_base = bar_last_recent_file;
constexpr long bar_first_plugin_entry = bar_plugin_ids_base + 1;
constexpr long bar_last_plugin_entry = 17700;

// --- "Change Shown Page": page k of the notebooks has id bar_first_shown_page + k ---
constexpr long bar_change_shown_page_menu = 17700;
constexpr long bar_first_shown_page = 17701;

static_assert(bar_last_grid_line - bar_first_grid_line + 1 == 9, "nine grid lines");
static_assert(bar_show_grid < bar_first_complex_representation && bar_last_grid_line < bar_show_grid,
              "grid ids lie below the ranges");
static_assert(bar_new_page_menu + 1 == bar_first_new_page, "new page k is bar_new_page_menu + k");
static_assert(bar_last_complex_representation + 1 == bar_new_page_menu, "the ranges meet");
static_assert(bar_last_new_page + 1 == bar_recent_files_menu, "the ranges meet");
static_assert(bar_recent_files_menu + 1 == bar_first_recent_file, "recent file k is bar_first_recent_file + k");
static_assert(bar_first_recent_file < bar_export_menu && bar_export_data < bar_last_recent_file,
              "the export ids lie inside the recent files' range");
static_assert(bar_last_plugin_entry == bar_change_shown_page_menu, "the page menu's head ends the plug-in range");
static_assert(bar_change_shown_page_menu + 1 == bar_first_shown_page, "shown page k is bar_first_shown_page + k");
static_assert(bar_new_calculator_page <= bar_last_new_page, "every page kind has a new-page id");

}  // namespace zeruZarurereBarsId

#endif  // OX_VIEWER_BARS_WXZERUZARUREREBARSIDS_H
