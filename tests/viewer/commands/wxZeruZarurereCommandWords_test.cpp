// Every keyword of the command language against its words: a good line
// parses, a word that does not read as its kind fails naming its place,
// its text and the kind, a required word left out fails naming its place,
// and an unclosed quote fails. The kinds are written here from the
// language's call tips, not taken from the parser.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "tests/support/oxTestLoggerSink.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

// One row of the table. words and kinds run in parallel: index k in one belongs to index k in the
// other, and the good-line test stops at a row whose counts differ. An option's keyword holds both
// parts with a single space, as in "set_option time_zone", because it is compared as text with
// what the parser reports.
struct WordsCase {
  const char* keyword;
  // Written as they would stand on the command line, so a word that holds a space brings its own
  // quotes, like "solid line" in the set_curve_style row. Optional words are given too, because
  // their bad forms are tested as well.
  std::vector<const char*> words;
  // One kind a word: t text, i integer, r real, p real or percentage,
  // b flag, a index array, c colour, e one of a list of names; "?" marks a
  // word the line may leave out.
  const char* kinds;
};

// A command whose keyword the parser reports needs a row here, or the first test fails for it.
// Each sample must read as its kind, since the good line has to parse with nothing logged and a
// bad line changes just one word. In these rows the words marked "?" come after the required ones.
// The 10% and 90% of the zoom row exercise the percentage form of p, its other words the plain
// numbers.
const WordsCase kWordsCases[] = {
    {"help", {"open_file"}, "t?"},
    {"comment_start", {}, ""},
    {"comment_end", {}, ""},
    {"get_status", {}, ""},
    {"execute_command_file", {"a.cmd"}, "t"},
    {"register_command_file", {"a.cmd"}, "t"},
    {"unregister_command_file", {"a.cmd"}, "t"},
    {"wait", {"1.5"}, "r"},
    {"debug_mode_on", {}, ""},
    {"debug_mode_off", {}, ""},
    {"start_interactive_socket", {"localhost", "4242"}, "t i"},
    {"shut_down_interactive_socket", {}, ""},
    {"didivov_components_were_reparented", {}, ""},
    {"copy_curve", {}, ""},
    {"paste_curve", {}, ""},
    {"cut_curve", {}, ""},
    {"remove_curve", {}, ""},
    {"select_all_curves", {}, ""},
    {"undo", {}, ""},
    {"redo", {}, ""},
    {"move_left", {}, ""},
    {"move_right", {}, ""},
    {"move_up", {}, ""},
    {"move_down", {}, ""},
    {"move_page_up", {}, ""},
    {"move_page_down", {}, ""},
    {"move_end", {}, ""},
    {"move_home", {}, ""},
    {"zoom_x", {}, ""},
    {"zoom_y", {}, ""},
    {"zoom_in", {}, ""},
    {"zoom_out", {}, ""},
    {"zoom_fit", {}, ""},
    {"unzoom", {}, ""},
    {"close_all_tabs", {}, ""},
    {"set_log_file_name", {"log.txt", "5"}, "t r?"},
    {"get_log_file_name", {}, ""},
    {"open_file", {"w.raw"}, "t"},
    {"close_all", {}, ""},
    {"close_section", {"S"}, "t"},
    {"close_file", {"w.raw"}, "t"},
    {"get_number_of_sections", {}, ""},
    {"get_number_of_post_process_sections", {}, ""},
    {"get_section_number_of_curves", {"S"}, "t"},
    {"get_section_number_of_cuts", {"S"}, "t"},
    {"get_section_number_of_sweep_variables", {"S"}, "t"},
    {"get_section_name", {"1"}, "i"},
    {"get_section_file_name", {"S"}, "t"},
    {"get_section_x_unit", {"S"}, "t"},
    {"get_curve_name", {"S", "4"}, "t i"},
    {"get_curve_y_unit", {"S", "c"}, "t t"},
    {"get_curve_x_unit", {"S", "c"}, "t t"},
    {"show", {}, ""},
    {"hide", {}, ""},
    {"close", {"true"}, "b?"},
    {"activate_measurements", {"yes"}, "b?"},
    {"activate_statistics", {"no"}, "b?"},
    {"use_as_drop_proxy", {"1"}, "b?"},
    {"set_browser_item_order", {"a", "b"}, "t? t?"},
    {"set_browser_default_item_order", {}, ""},
    {"set_browser_run_parameter_filter", {"temp", "27", "yes"}, "t? t? b?"},
    {"set_browser_run_parameter_number_filter", {"p", "1", "2", "3", "4"}, "t? r? r? r? r?"},
    {"set_browser_run_parameter_style", {"Tree"}, "t?"},
    {"set_browser_run_parameter_order", {"a"}, "t?"},
    {"set_browser_sweep_variable_filter", {"v", "1", "no"}, "t? t? b?"},
    {"set_browser_sweep_variable_number_filter", {"v", "1", "2", "3", "4"}, "t? r? r? r? r?"},
    {"set_browser_sweep_variable_order", {"x"}, "t?"},
    {"reload_file", {"a.raw", "b.raw"}, "t t?"},
    {"add_section", {"S"}, "t"},
    {"add_curve", {"S", "c", "true", "real", "real", "1", "2"}, "t t b t? t? r? r?"},
    {"add_points", {"S", "c", "1", "2"}, "t t r? r?"},
    {"get_number_of_plots", {}, ""},
    {"get_plot_name", {"2"}, "i"},
    {"set_plot_axis_scale_factor", {"P", "V", "1e3"}, "t t r"},
    {"get_current_plot_name", {}, ""},
    {"add_plot", {"P", "analog", "true", "false"}, "t t b? b?"},
    {"make_tab_visible", {"P"}, "t"},
    {"detach_tab", {"P", "1"}, "t b?"},
    {"show_toolbar_in_tab", {"P", "1"}, "t b?"},
    {"show_sidebar_in_tab", {"P", "0"}, "t b?"},
    {"delete_tab", {"P"}, "t"},
    {"make_plot_visible", {"P"}, "t"},
    {"clear_plot", {"P"}, "t"},
    {"close_plot", {"P"}, "t"},
    {"add_curve_to_plot", {"S", "c", "P", "true", "f.png"}, "t t t b? t?"},
    {"add_curve_to_plot_by_name", {"P", "S", "v(1)", "1"}, "t t t b?"},
    {"add_voltage_on_spice_node_to_plot", {"P", "S", "x1.n", "1"}, "t t t b?"},
    {"add_current_through_spice_device_to_plot", {"P", "S", "x1.r1", "0"}, "t t t b?"},
    {"add_voltages_in_spice_instance_to_plot", {"P", "S", "x1", "1"}, "t t t b?"},
    {"add_currents_in_spice_instance_to_plot", {"P", "S", "x1", "1"}, "t t t b?"},
    {"add_curve_to_plot_by_index", {"P", "S", "3", "1", "f.png"}, "t t i b? t?"},
    {"add_curve_to_plot_by_id_and_index", {"P", "100", "3", "1"}, "t i i b?"},
    {"highlight_curve", {"S", "c", "false"}, "t t b?"},
    {"unhighlight_all_curves", {}, ""},
    {"highlight_curve_in_plot_by_index", {"P", "S", "3", "1"}, "t t i b?"},
    {"unhighlight_curve_in_plot_by_index", {"P", "S", "3", "0"}, "t t i b?"},
    {"highlight_curve_in_plot_by_id_and_index", {"P", "100", "3", "1"}, "t i i b?"},
    {"unhighlight_curve_in_plot_by_id_and_index", {"P", "100", "3", "1"}, "t i i b?"},
    {"add_n_dimensional_curve_to_plot_by_index", {"P", "S", "3", "[0,1]", "[2,0]", "1"}, "t t i a a b?"},
    {"remove_curve_from_plot_by_index", {"P", "S", "3", "1"}, "t t i b?"},
    {"remove_n_dimensional_curve_from_plot_by_index", {"P", "S", "3", "[0,1]", "[2,0]"}, "t t i a a"},
    {"highlight_n_dimensional_curve_in_plot_by_index", {"P", "S", "3", "[0,1]", "[2,0]", "1"}, "t t i a a b?"},
    {"unhighlight_n_dimensional_curve_in_plot_by_index", {"P", "S", "3", "[0,1]", "[2,0]", "0"}, "t t i a a b?"},
    {"zoom", {"P", "0", "1", "10%", "90%", "0", "1"}, "t p? p? p? p? p? p?"},
    {"set_cursor", {"P", "1e-6"}, "t p"},
    {"set_curve_style", {"S", "c", "\"solid line\"", "crosses", "2", "255", "0", "0", "\"dotted line\"", "circles", "1", "0", "0", "255"}, "t t e? e? i? i? i? i? e? e? i? i? i? i?"},
    {"set_x_axis_type", {"P", "log"}, "t e"},
    {"set_x_axis_label", {"P", "\"Time (s)\""}, "t t"},
    {"set_y1_axis_label", {"P", "V"}, "t t"},
    {"set_y2_axis_label", {"P", "A"}, "t t"},
    {"define_sliding_plot_window", {"P", "5", "1e-3"}, "t r r"},
    {"colorize_curve_by_index", {"S", "3", "16711680", "0", "1"}, "t i c? r? r?"},
    {"colorize_curve_by_name", {"S", "c", "16711680", "0", "1"}, "t t c? r? r?"},
    {"colorize_curve_to_plot_by_id_and_index", {"100", "3", "16711680", "0", "1"}, "i i c? r? r?"},
    {"colorize_curve_for_specialization", {"desc", "16711680", "0", "1"}, "t c? r? r?"},
    {"decolorize_all_curves", {}, ""},
    {"highlight_curve_for_specialization", {"desc"}, "t"},
    {"show_curve_for_specialization", {"P", "desc"}, "t t"},
    {"add_text_annotation_to_plot", {"P", "hello"}, "t t"},
    {"add_curve_annotation_to_plot", {"P", "S", "c", "arrow", "hi", "1", "2"}, "t t t t t r? r?"},
    {"add_curve_annotation_to_plot_by_id_and_index", {"P", "100", "3", "arrow", "hi", "1", "2"}, "t i i t t r? r?"},
    {"clear_curve_annotations_in_plot", {"P", "S", "c"}, "t t t"},
    {"add_highlighted_curve_annotation_to_plot", {"P", "S", "c", "arrow", "hi", "1", "2"}, "t t t t t r? r?"},
    {"add_algebraic_curve_to_plot", {"P", "x*2"}, "t t"},
    {"clear_annotations_in_plot", {"P"}, "t"},
    {"maximize_plot", {"P"}, "t"},
    {"minimize_plot", {"P"}, "t"},
    {"export_page_as_jpg", {"P", "out.jpg"}, "t t"},
    {"export_page_as_png", {"P", "out.png"}, "t t"},
    {"export_page_as_bmp", {"P", "out.bmp"}, "t t"},
    {"export_page_as_tif", {"P", "out.tif"}, "t t"},
    {"export_page_as_svg", {"P", "out.svg"}, "t t"},
    {"export_as_data", {"P", "out.csv"}, "t t"},
    {"show_export_as_data_dialog", {"P"}, "t"},
    {"show_export_as_image_dialog", {"P"}, "t"},
    {"compare_files", {"a.csv", "b.csv"}, "t t"},
    {"enable_plot_window_close_button", {"P", "1"}, "t b?"},
    {"compare_csv_files", {"a.csv", "b.csv"}, "t t"},
    {"clear_filters", {"P"}, "t"},
    {"set_filter", {"P", "c", ">3"}, "t t t"},
    {"set_number_filter", {"P", "c", "1", "2", "3", "4"}, "t t r? r? r? r?"},
    {"spreadsheet_get_nb_sweep_variable_columns", {"P"}, "t"},
    {"spreadsheet_sort_column", {"P", "2", "up"}, "t i e"},
    {"spreadsheet_move_column", {"P", "1", "2"}, "t i i"},
    {"read_configuration_file", {"conf.db"}, "t?"},
    {"save_configuration_file", {"conf.db"}, "t?"},
    {"get_configuration_file_name", {}, ""},
    {"show_status_bar_message", {"2", "hello", "f.txt"}, "i t t?"},
    {"show_status_bar_progress", {"50%"}, "p"},
    {"show_control_panel", {"1"}, "b"},
    {"show_command_logger", {"0"}, "b"},
    {"clear_command_logger", {"1"}, "b"},
    {"enable_command_logger", {"1"}, "b"},
    {"show_logger_message", {"3", "hello"}, "i t"},
    {"bring_window_to_front", {"1"}, "b?"},
    {"register_callback_function_close_button", {"f"}, "t"},
    {"register_callback_function_highlight_curve", {"f"}, "t"},
    {"register_callback_function_activate_curve", {"f"}, "t"},
    {"register_callback_function_unhighlight_curve", {"f"}, "t"},
    {"set_customer_specialization", {"acme"}, "t?"},
    {"add_algebraic_equation", {"P", "x=1"}, "t t"},
    {"dump_calculator_terminal_contents", {"P", "out.txt"}, "t t"},
    {"show_command_file_in_text_editor", {"a.cmd"}, "t"},
    {"show_file_in_text_editor", {"a.txt"}, "t"},
    {"show_string_in_text_editor", {"hello"}, "t"},
    {"show_text_editor", {"1"}, "b"},
    {"split_vertically", {"P"}, "t"},
    {"split_horizontally", {"P"}, "t"},
    {"load_available_plugins", {}, ""},
    {"widget_parents_changed", {}, ""},
    {"load_plugin", {"lib.so"}, "t"},
    {"unload_plugin", {"lib.so"}, "t"},
    {"set_3d_bounding_box", {"P", "0", "1", "0", "1", "0", "1"}, "t r? r? r? r? r? r?"},
    {"set_3d_rotation", {"P", "10", "20", "30"}, "t r? r? r?"},
    {"show_file_open_dialog", {}, ""},
    {"check_instance_identifier", {"#ff"}, "i"},
    {"set_option enable_status_bar", {"1"}, "b?"},
    {"set_option tool_bar_style", {"icons"}, "t"},
    {"set_option side_bar_style", {"permanent"}, "t"},
    {"set_option use_notebook_with_tabs", {"1"}, "b?"},
    {"set_option use_curve_names_for_internal_dnd", {"0"}, "b?"},
    {"set_option legend_position", {"top"}, "t"},
    {"set_option set_legend_position", {"top"}, "t"},
    {"set_option unzoom_when_curve_is_added", {"1"}, "b?"},
    {"set_option browser_use_full_hierarchical_names", {"1"}, "b?"},
    {"set_option browser_colorize_curves", {"text"}, "t"},
    {"set_option toolbar_button_style", {"plain"}, "t"},
    {"set_option text_highlight_background_color", {"0xFF0000"}, "c"},
    {"set_option show_menu_bar", {"1"}, "b"},
    {"set_option default_background_color", {"#ffffff"}, "c"},
    {"set_option tooltip_background_color", {"255"}, "c"},
    {"set_option tooltip_text_color", {"0"}, "c"},
    {"set_option zoom_box_color", {"0xFF"}, "c"},
    {"set_option use_white_background", {"1"}, "b"},
    {"set_option default_curve_point_style", {"crosses"}, "t"},
    {"set_option enable_text_editor", {"1"}, "b"},
    {"set_option show_view_port_buttons", {"1"}, "b"},
    {"set_option show_new_plot_page_button", {"1"}, "b"},
    {"set_option show_change_shown_page_button", {"1"}, "b"},
    {"set_option show_split_page_buttons", {"1"}, "b"},
    {"set_option enable_browser_configuration", {"1"}, "b"},
    {"set_option show_execute_command_file_button", {"1"}, "b"},
    {"set_option show_exit_button", {"1"}, "b"},
    {"set_option show_detach_button", {"1"}, "b"},
    {"set_option show_attach_button", {"1"}, "b"},
    {"set_option show_browser_header", {"1"}, "b"},
    {"set_option make_curve_style_changes_global", {"P", "1"}, "t b"},
    {"set_option cursor_snap_to_grid", {"1"}, "b"},
    {"set_option fft_parameter_inverse", {"1"}, "b"},
    {"set_option fft_parameter_normalize", {"1"}, "b"},
    {"set_option fft_parameter_normalize_inverse", {"1"}, "b"},
    {"set_option fft_parameter_nb_time_samples", {"1024"}, "r"},
    {"set_option fft_parameter_oversampling_factor", {"4"}, "r"},
    {"set_option fft_parameter_interval", {"0", "1e-3"}, "r r"},
    {"set_option fft_parameter_sampling_frequency", {"1e6"}, "r"},
    {"set_option fft_parameter_fundamental_frequency", {"1e3"}, "r"},
    {"set_option fft_parameter_extract_frequency_from_data", {"1"}, "b"},
    {"set_option fft_parameter_extract_interval_from_cursors", {"1"}, "b"},
    {"set_option fft_parameter_generate_resampled_curves", {"1"}, "b"},
    {"set_option convolution_parameter_sampling_frequency", {"1e6"}, "r"},
    {"set_option convolution_parameter_periodic", {"1"}, "b"},
    {"set_option spreadsheet_accept_several_sweep_variables", {"1"}, "b"},
    {"set_option spreadsheet_split_complex_curves", {"1"}, "b"},
    {"set_option spreadsheet_interpolate_missing_values", {"1"}, "b"},
    {"set_option spreadsheet_invert_rows_and_columns", {"1"}, "b"},
    {"set_option spreadsheet_expand_by_default", {"1"}, "b"},
    {"set_option spreadsheet_repeat_values", {"1"}, "b"},
    {"set_option complex_curve_representation", {"magnitude"}, "t"},
    {"set_option check_x_axis_unit", {"1"}, "b"},
    {"set_option measurements_invert_grid", {"1"}, "b"},
    {"set_option statistics_invert_grid", {"1"}, "b"},
    {"set_option measurements_eye_diagram_invert_grid", {"1"}, "b"},
    {"set_option parser_generate_sweep_matrices", {"1"}, "b"},
    {"set_option parser_convert_to_float", {"1"}, "b"},
    {"set_option eye_diagram_bit_rate", {"1e9"}, "r"},
    {"set_option eye_diagram_interval_start", {"0"}, "r"},
    {"set_option eye_diagram_interval_end", {"1e-6"}, "r"},
    {"set_option eye_diagram_restrict_to_interval", {"1"}, "b"},
    {"set_option eye_diagram_trigger_mode", {"rising"}, "t"},
    {"set_option eye_diagram_number_of_intervals", {"4"}, "i"},
    {"set_option eye_diagram_low_level", {"10"}, "r"},
    {"set_option eye_diagram_high_level", {"90"}, "r"},
    {"set_option eye_diagram_rise_time_low_level", {"20"}, "r"},
    {"set_option eye_diagram_rise_time_high_level", {"80"}, "r"},
    {"set_option eye_diagram_show_curve_density", {"1"}, "b"},
    {"set_option eye_diagram_show_unfolded", {"0"}, "b"},
    {"set_option eye_diagram_show_vertical_cut", {"1"}, "b"},
    {"set_option eye_diagram_show_horizontal_cut", {"1"}, "b"},
    {"set_option eye_diagram_auto_zoom_unfolded", {"1"}, "b"},
    {"set_option eye_diagram_rising_edge_trigger_level", {"0.5"}, "r"},
    {"set_option eye_diagram_falling_edge_trigger_level", {"0.5"}, "r"},
    {"set_option time_zone", {"Europe/Paris"}, "t"},
    {"set_option utc_offset", {"1"}, "r"},
    {"set_option draw_delta_labels", {"1"}, "b"},
    {"set_option use_graph_instead_of_plot", {"0"}, "b"},
    {"set_option data_reduction_tolerance", {"0.01"}, "r"},
    {"set_option export_only_interval", {"1"}, "b"},
    {"set_option export_only_highlighted", {"1"}, "b"},
    {"set_option export_only_selected", {"0"}, "b"},
    {"set_option export_only_visible", {"1"}, "b"},
    {"set_option export_invert_row_cols", {"1"}, "b"},
    {"set_option export_interpolate", {"1"}, "b"},
    {"set_option export_file_format", {"csv"}, "t"},
    {"set_option export_separator", {";"}, "t"},
    {"set_option export_text_delimiter", {"'"}, "t"},
    {"set_option export_precision", {"5"}, "i?"},
    {"set_option export_error", {"1e-3"}, "r?"},
    {"set_option export_file_name", {"out.csv"}, "t"},
    {"set_option export_as_image_directory_name", {"/tmp"}, "t"},
    {"set_option auto_connect_plots", {"1"}, "b"},
    {"set_option incremental_file_reload", {"w.raw", "1"}, "t b"},
    {"set_option file_can_be_closed_by_user", {"w.raw", "0"}, "t b"},
    {"set_option minimum_analog_plot_height", {"100"}, "i"},
    {"set_option minimum_analog_plot_width", {"200"}, "i"},
    {"set_option use_gtk_file_dialog", {"1"}, "b"},
};

// A word that is no word of the kind, and the part of the reason that names
// the kind.
struct WordsBad {
  // Takes the place of the good sample. It holds no space or quote, so the line keeps its word
  // count and the other words keep their places.
  const char* word;
  // Searched for anywhere in the reason, so a fragment is enough: "is none of " stops before the
  // list of names, which differs between commands.
  const char* kind;
};

// Keyed by the kind letter. There is no entry for t, so text words are tested just by leaving them
// out. 1.5 serves for i because it is a number and must still be refused as an integer. The p text
// goes on where the r text ends, so a p word refused as a plain real number would not match.
const std::map<char, WordsBad> kWordsBad = {
    {'i', {"1.5", "integer"}},
    {'r', {"abc", "is not a real number"}},
    {'p', {"abc", "is not a real number or a percentage"}},
    {'b', {"maybe", "is not a flag (1, true, yes, 0, false or no)"}},
    {'a', {"[1,x]", "is not an index array"}},
    {'c', {"red", "is not a colour"}},
    {'e', {"bogus", "is none of "}},
};

// Splits at white space and keeps the "?" on its letter: "t t b?" gives "t", "t" and "b?". An
// empty string gives an empty list, which fits the rows without words.
std::vector<std::string> wordsKinds(const char* kinds) {
  std::istringstream in(kinds);
  std::vector<std::string> list;
  for (std::string kind; in >> kind;) list.push_back(kind);
  return list;
}

// Joins the keyword and the first count words, swapping the word at index replaced for with. In
// the set_cursor row, count 2, replaced 1 and "abc" give "set_cursor P abc", while count 1 gives
// "set_cursor P". The default of replaced is the largest size_t, an index no word has, so with may
// stay null; a caller that names an index in range must pass a word too.
std::string wordsLine(const WordsCase& c, size_t count, size_t replaced = ~size_t{0}, const char* with = nullptr) {
  std::string line = c.keyword;
  for (size_t k = 0; k < count && k < c.words.size(); ++k) line += std::string(" ") + (k == replaced ? with : c.words[k]);
  return line;
}

// The parser's index of the first word after the keyword ("set_option
// name" takes two).
unsigned wordsFirst(const WordsCase& c) {
  // Starts at 1 because the keyword is word 0. "undo" has no space and gives 1, "set_option
  // time_zone" has one and gives 2. This relies on keywords being written with single spaces.
  unsigned first = 1;
  for (const char* at = c.keyword; *at != '\0'; ++at) first += *at == ' ' ? 1 : 0;
  return first;
}

// Parses one line on construction and keeps what the tests look at: ok, the command with its type
// and failureReason, and the messages logged on the way. Each line gets its own command and
// logger, so nothing left in them by one line can colour the next.
struct WordsParse {
  explicit WordsParse(const std::string& text) {
    // Attached before the parse so that messages logged during it are caught, and taken off
    // afterwards so that the logger does not go on pointing at the sink.
    logger.setLoggerCallBack(&sink);
    ok = command.parseCommandString(text, logger);
    logger.setLoggerCallBack(nullptr);
  }
  // Declared ahead of logger, so it is built first and destroyed after it: the logger never
  // outlives the sink it was given.
  ox3::test::oxTestLoggerSink sink;
  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  bool ok = false;
};

// Asks the parser for the keyword of each action number and looks it up among the rows, so the
// table cannot fall behind the language. The opposite case, a row whose keyword the parser does
// not know, shows up in the next test, where its good line fails.
TEST(wxZeruZarurereCommandWordsTest, EveryKeywordOfTheTableHasItsWordsHere) {
  std::set<std::string> listed;
  for (const WordsCase& c : kWordsCases) listed.insert(c.keyword);
  // The bound is inclusive, so act_last itself is asked too. The counter is a plain unsigned, as
  // an enum has no ++ of its own, and is cast back for the call.
  for (unsigned number = zeruZarurereAction::act_no_command; number <= zeruZarurereAction::act_last; ++number) {
    std::string keyword, callTip;
    wxZeruZarurereCommand::getCmdAndCallTip(static_cast<zeruZarurereAction::act_type>(number), keyword, callTip);
    if (!keyword.empty()) {
      // EXPECT lets the loop run on, so one run names every row that is lacking; the call tip in
      // the message tells which words the new row needs.
      EXPECT_TRUE(listed.count(keyword)) << number << " " << keyword << " " << callTip;
    }
  }
}

// The set_cursor row "t p" shows the lines a row leads to: "set_cursor P 1e-6" must parse,
// "set_cursor P abc" has a bad word, and "set_cursor" and "set_cursor P" each lack a required one.
TEST(wxZeruZarurereCommandWordsTest, GoodLinesParseAndEveryBadWordFailsWithItsPlaceTextAndKind) {
  for (const WordsCase& c : kWordsCases) {
    const std::vector<std::string> kinds = wordsKinds(c.kinds);
    // The loop below uses one k for both lists, so a row with unequal counts must not go on.
    // ASSERT leaves the whole test, and the rows after this one stay unchecked until it is put
    // right.
    ASSERT_EQ(kinds.size(), c.words.size()) << c.keyword;
    const unsigned first = wordsFirst(c);
    {
      WordsParse good(wordsLine(c, c.words.size()));
      EXPECT_TRUE(good.ok) << wordsLine(c, c.words.size()) << ": " << good.command.failureReason;
      // The type must have moved off act_no_command, which shows that the keyword was recognised
      // and not merely let through. The next check wants a parse without messages.
      EXPECT_NE(good.command.type, unsigned(zeruZarurereAction::act_no_command)) << c.keyword;
      EXPECT_TRUE(good.sink.messages.empty()) << c.keyword << good.sink.all();
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
      // The closing space keeps "word 1 " from matching a reason about word 10 or later. A quoted
      // word counts as one: in the set_curve_style row crosses has k = 3 and so place 4, although
      // "solid line" before it holds a space.
      const std::string place = "word " + std::to_string(first + k) + " ";
      const auto bad = kWordsBad.find(kinds[k][0]);
      // Optional words come through here too: they may be left out, but once given they have to
      // read as their kind.
      if (bad != kWordsBad.end()) {
        // The other words stay good, so the reason has to be about the replaced one. For zoom and
        // k = 3 the line is "zoom P 0 1 abc 90% 0 1", and the reason must begin with word 4 "abc".
        const std::string line = wordsLine(c, c.words.size(), k, bad->second.word);
        WordsParse parse(line);
        EXPECT_FALSE(parse.ok) << line;
        const std::string& reason = parse.command.failureReason;
        // With position 0, rfind can match just at the start, so this asks whether the reason
        // begins with the text; a match further in gives npos.
        EXPECT_EQ(reason.rfind(place + "\"" + bad->second.word + "\" ", 0), 0u) << line << ": " << reason;
        EXPECT_NE(reason.find(bad->second.kind), std::string::npos) << line << ": " << reason;
      }
      // Without an optional word the line can still be good, so there is no failure to expect.
      // This stands after the bad-word check, which optional words must still pass through.
      if (kinds[k].back() == '?') continue;
      // Holds words 0 to k - 1, which makes word k the first one missing. For k = 0 it is the
      // keyword alone: "set_option time_zone" must fail with a reason that starts "word 2 (".
      const std::string shortLine = wordsLine(c, k);
      WordsParse missing(shortLine);
      EXPECT_FALSE(missing.ok) << shortLine;
      const std::string& reason = missing.command.failureReason;
      EXPECT_EQ(reason.rfind(place + "(", 0), 0u) << shortLine << ": " << reason;
      // The text between the parentheses is not compared, so the parser may describe the missing
      // word as it likes.
      EXPECT_NE(reason.find(") is missing"), std::string::npos) << shortLine << ": " << reason;
    }
  }
}

// The open quote follows a complete good line, so it is the one fault, even for keywords that take
// no words. The reason is compared whole and shows the text from the quote to the end of the line,
// space included.
TEST(wxZeruZarurereCommandWordsTest, AQuoteThatNeverClosesFailsEveryKeyword) {
  for (const WordsCase& c : kWordsCases) {
    const std::string line = wordsLine(c, c.words.size()) + " \"Time (s)";
    WordsParse parse(line);
    EXPECT_FALSE(parse.ok) << line;
    // The added word comes right after the row's own words: for undo that is 1 + 0 = 1, for the
    // set_x_axis_type row 1 + 2 = 3.
    const std::string place = std::to_string(wordsFirst(c) + c.words.size());
    EXPECT_EQ(parse.command.failureReason, "word " + place + " \"Time (s) has no closing double quote") << line;
  }
  // A lone quote is the word, and the reason shows it.
  WordsParse lone("set_option export_text_delimiter \"");
  // set_option and the option's name are words 0 and 1. Even where a delimiter character is
  // wanted, a bare quote counts as the start of a quoted word.
  EXPECT_EQ(lone.command.failureReason, "word 2 \" has no closing double quote");
  // Quotes that close, escaped quotes and the free text of the
  // length-prefixed form are no fault.
  for (const char* line : {"set_x_axis_label p1 \"Time (s)\"", "set_x_axis_label p1 a\\\"b",
                           "show_string_in_text_editor 3 a\"b .txt", "# a comment with a \" quote"}) {
    // The second line reaches the parser with a backslash before its quote. In the third, 3 is the
    // length of the free text and covers a, the quote and b, so that quote is content and opens
    // nothing.
    WordsParse parse(line);
    EXPECT_TRUE(parse.ok) << line << ": " << parse.command.failureReason;
  }
}

// These lines fail on the command itself, so the expected reasons name no place, and they are
// compared whole.
TEST(wxZeruZarurereCommandWordsTest, LinesThatNameNoCommandSayWhy) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Words behind an unknown keyword are not judged: "big" would not read as the p word of
  // set_cursor, yet the reason speaks of the command. Two quotes with nothing between them give an
  // empty first word, which is no keyword either. With set_option the first word is known, so the
  // reason quotes the option's name instead.
  const Case cases[] = {
      {"set_cursr big 1e-6", "unknown command"},
      {"\"\" x", "unknown command"},
      {"set_option no_such_option 1", "no option is named \"no_such_option\""},
  };
  for (const Case& c : cases) {
    WordsParse parse(c.text);
    EXPECT_FALSE(parse.ok) << c.text;
    EXPECT_EQ(parse.command.failureReason, c.reason) << c.text;
  }
}

}  // namespace
