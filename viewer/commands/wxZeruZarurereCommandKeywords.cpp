// The vocabulary of the viewer command language: keyword, call tip and
// long help of every action number that has them.
#include <array>
#include <string_view>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandKeywords.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"

namespace {

struct cKeywordsEntry {
  unsigned number;
  const char* keyword;
  const char* callTip;
};

// Every number with an entry, rising; the numbers between have none.
constexpr cKeywordsEntry kKeywordsEntries[] = {
    {312, "help", "<command>"},
    {313, "comment_start", ""},
    {314, "comment_end", ""},
    {315, "get_status", ""},
    {316, "execute_command_file", "<file name>"},
    {317, "register_command_file", "<file name>"},
    {318, "unregister_command_file", "<file name>"},
    {319, "wait", "<time_in_seconds>"},
    {320, "debug_mode_on", ""},
    {321, "debug_mode_off", ""},
    {322, "start_interactive_socket", "<ip> <port>"},
    {323, "shut_down_interactive_socket", ""},
    {325, "didivov_components_were_reparented", ""},
    {326, "copy_curve", ""},
    {327, "paste_curve", ""},
    {328, "cut_curve", ""},
    {329, "remove_curve", ""},
    {330, "select_all_curves", ""},
    {331, "undo", ""},
    {332, "redo", ""},
    {333, "move_left", ""},
    {334, "move_right", ""},
    {335, "move_up", ""},
    {336, "move_down", ""},
    {337, "move_page_up", ""},
    {338, "move_page_down", ""},
    {339, "move_end", ""},
    {340, "move_home", ""},
    {341, "zoom_x", ""},
    {342, "zoom_y", ""},
    {343, "zoom_in", ""},
    {344, "zoom_out", ""},
    {345, "zoom_fit", ""},
    {346, "unzoom", ""},
    {347, "close_all_tabs", ""},
    {348, "set_log_file_name", "<file name> <severity>"},
    {349, "get_log_file_name", ""},
    {350, "open_file", "<file name>"},
    {351, "close_all", ""},
    {352, "close_section", "<section name>"},
    {353, "close_file", "<file name>"},
    {354, "get_number_of_sections", ""},
    {355, "get_number_of_post_process_sections", ""},
    {356, "get_section_number_of_curves", "<section name>"},
    {357, "get_section_number_of_cuts", "<section name>"},
    {358, "get_section_number_of_sweep_variables", "<section name>"},
    {359, "get_section_name", "<section index>"},
    {360, "get_section_file_name", "<section name>"},
    {361, "get_section_x_unit", "<section name>"},
    {362, "get_curve_name", "<section name> <curve index>"},
    {363, "get_curve_y_unit", "<section name> <curve name>"},
    {364, "get_curve_x_unit", "<section name> <curve name>"},
    {365, "show", ""},
    {366, "hide", ""},
    {367, "close", "<flag force>"},
    {370, "activate_measurements", "<flag activate>"},
    {371, "activate_statistics", "<flag activate>"},
    {372, "set_browser_item_order", "<item 1 name> ..."},
    {373, "set_browser_default_item_order", ""},
    {374, "set_browser_run_parameter_filter", "<parameter name> <parameter value> <flag filter>"},
    {375, "set_browser_run_parameter_number_filter", "<min real> <max real> < min imag> <max imag>"},
    {376, "set_browser_run_parameter_style", "<style>"},
    {377, "set_browser_run_parameter_order", "<run parameter 1> ..."},
    {378, "set_browser_sweep_variable_filter", "<sweep variable name> <sweep variable value> <flag filter>"},
    {379, "set_browser_sweep_variable_number_filter", "<min real> <max real> < min imag> <max imag>"},
    {380, "set_browser_sweep_variable_order", "<variable 1 name> ..."},
    {381, "reload_file", "<section name>"},
    {382, "add_section", "<section name>"},
    {385, "get_number_of_plots", ""},
    {386, "get_plot_name", "<plot index>"},
    {387, "set_plot_axis_scale_factor", "<plot name> <unit> <scale>"},
    {388, "get_current_plot_name", ""},
    {390, "add_plot", "<plot name> <plot type> <flag same page> <flag make visible>"},
    {392, "make_tab_visible", "<plot name>"},
    {393, "detach_tab", "<plot name> <flag detach>"},
    {394, "show_toolbar_in_tab", "<plot name> <flag show>"},
    {395, "show_sidebar_in_tab", "<plot name> <flag show>"},
    {396, "delete_tab", "<plot name>"},
    {397, "make_plot_visible", "<plot name>"},
    {398, "clear_plot", "<plot name>"},
    {399, "close_plot", "<plot name>"},
    {400, "add_curve_to_plot", "<section name> <curve name> <plot name> <flag clear>"},
    {401, "add_curve_to_plot_by_name", "<plot name> <section name> <curve name> <flag clear>"},
    {402, "add_voltage_on_spice_node_to_plot",
     "<plot name> <section name> <hierarchical spice node name> <flag clear>"},
    {403, "add_current_through_spice_device_to_plot",
     "<plot name> <section name> <hierarchical spice device name> <flag clear>"},
    {404, "add_voltages_in_spice_instance_to_plot",
     "<plot name> <section name> <hierarchical spice instance name> <flag clear>"},
    {405, "add_currents_in_spice_instance_to_plot",
     "<plot name> <section name> <hierarchical spice instance name> <flag clear>"},
    {406, "add_curve_to_plot_by_index", "<plot name> <section name> <curve index> <flag clear>"},
    {407, "add_curve_to_plot_by_id_and_index", "<plot name> <section id> <curve index> <flag clear>"},
    {408, "highlight_curve", "<section name> <curve name> <flag clear highlighting>"},
    {409, "unhighlight_all_curves", ""},
    {410, "highlight_curve_in_plot_by_index", "<plot name> <section name> <curve index> <flag clear highlighting>"},
    {411, "unhighlight_curve_in_plot_by_index", "<plot name> <section name> <curve index> <flag clear highlighting>"},
    {412, "highlight_curve_in_plot_by_id_and_index",
     "<plot name> <section id> <curve index> <flag clear highlighting>"},
    {413, "unhighlight_curve_in_plot_by_id_and_index",
     "<plot name> <section id> <curve index> <flag clear highlighting>"},
    {414, "add_n_dimensional_curve_to_plot_by_index",
     "<plot name> <section name> <curve index> <sweep var perm array> <sweep var index array> <flag "
     "clear>"},
    {415, "remove_curve_from_plot_by_index", "<plot name> <section name> <curve index>"},
    {416, "remove_n_dimensional_curve_from_plot_by_index",
     "<plot name> <section name> <curve index> <sweep var perm array> <sweep var index array>"},
    {417, "highlight_n_dimensional_curve_in_plot_by_index",
     "<plot name> <section name> <curve index> <sweep var perm array> <sweep var index array> <flag clear "
     "highlighting>"},
    {418, "unhighlight_n_dimensional_curve_in_plot_by_index",
     "<plot name> <section name> <curve index> <sweep var perm array> <sweep var index array> <flag clear "
     "highlighting>"},
    {419, "zoom", "<plot name> <min x> <max x> <min y1> <max y1> <min y2> <max y2>"},
    {420, "set_cursor", "<plot name> <x value>"},
    {421, "set_curve_style",
     "<section name> <curve name> <real line style> <real symbol> <real line width> <real red> <real "
     "green> <real blue> <imag line style> <imag symbol> <imag line width> <imag red> <imag green> <imag "
     "blue>"},
    {422, "set_x_axis_type", "<plot name> <log | lin>"},
    {423, "set_x_axis_label", "<plot name> <label>"},
    {424, "set_y1_axis_label", "<plot name> <label>"},
    {425, "set_y2_axis_label", "<plot name> <label>"},
    {426, "define_sliding_plot_window", "<plot name> <user_zoom_timeout> <x_interval>"},
    {427, "colorize_curve_by_index", "<section name> <curve index> [<color> <min_x> <max_x>]"},
    {428, "colorize_curve_by_name", "<section name> <curve name> [<color> <min_x> <max_x>]"},
    {429, "colorize_curve_to_plot_by_id_and_index", "<section id> <curve index> [<color> <min_x> <max_x>]"},
    {430, "colorize_curve_for_specialization", "<curve description> [<color> <min_x> <max_x>]"},
    {431, "decolorize_all_curves", ""},
    {432, "highlight_curve_for_specialization", "<curve description>"},
    {433, "show_curve_for_specialization", "<plot name> <curve description>"},
    {434, "add_text_annotation_to_plot", "<plot name> <text>"},
    {435, "add_curve_annotation_to_plot",
     "<plot name> <section name> <curve name> <annotation type> <text> <coordinates> ..."},
    {436, "add_curve_annotation_to_plot_by_id_and_index",
     "<plot name> <section id> <curve index> <annotation type> <text> <coordinates> ..."},
    {437, "clear_curve_annotations_in_plot", "<plot name> <section name> <curve name>"},
    {438, "add_highlighted_curve_annotation_to_plot",
     "<plot name> <section name> <curve name> <annotation type> <text> <coordinates> ..."},
    {439, "add_algebraic_curve_to_plot", "<plot name> <algebraic expression>"},
    {440, "clear_annotations_in_plot", "<plot name>"},
    {441, "maximize_plot", "<plot name>"},
    {442, "minimize_plot", "<plot name>"},
    {443, "export_page_as_jpg", "<plot name> <file name>"},
    {444, "export_page_as_png", "<plot name> <file name>"},
    {445, "export_page_as_bmp", "<plot name> <file name>"},
    {446, "export_page_as_tif", "<plot name> <file name>"},
    {447, "export_page_as_svg", "<plot name> <file name>"},
    {448, "export_as_data", "<plot name> <file name>"},
    {449, "show_export_as_data_dialog", "<plot name>"},
    {450, "show_export_as_image_dialog", "<plot name>"},
    {452, "compare_files", "<file name 1> <file name 2>"},
    {453, "enable_plot_window_close_button", "<plot name> <1|0>"},
    {454, "compare_csv_files", "<file name 1> <file_name_2>"},
    {455, "clear_filters", "<plot name>"},
    {456, "set_filter", "<plot name> <curve name> <value>"},
    {457, "set_number_filter", "<plot name> <curve name> <min real> <max real> <min imag> <max imag>"},
    {458, "spreadsheet_get_nb_sweep_variable_columns", "<plot name>"},
    {459, "spreadsheet_sort_column", "<plot name> <column index> <up | down | none>"},
    {460, "spreadsheet_move_column", "<plot name> <column index> <new column position>"},
    {461, "read_configuration_file", "[<file name>]"},
    {462, "save_configuration_file", "[<file name>]"},
    {463, "get_configuration_file_name", ""},
    {464, "show_status_bar_message", "<severity> <message>"},
    {465, "show_status_bar_progress", "<progress>"},
    {466, "show_control_panel", "<flag show>"},
    {467, "show_command_logger", "<flag show>"},
    {468, "clear_command_logger", "<flag clear>"},
    {469, "enable_command_logger", "<flag enable>"},
    {470, "show_logger_message", "<severity> <message>"},
    {471, "bring_window_to_front", "<1|0>"},
    {472, "register_callback_function_close_button", "<function name>"},
    {473, "register_callback_function_highlight_curve", "<function name>"},
    {474, "register_callback_function_activate_curve", "<function name>"},
    {475, "register_callback_function_unhighlight_curve", "<function name>"},
    {476, "set_customer_specialization", "<customer name>"},
    {477, "add_algebraic_equation", "<plot name> <equation>"},
    {478, "dump_calculator_terminal_contents", "<plot name> <file name>"},
    {479, "show_command_file_in_text_editor", "<file name>"},
    {480, "show_file_in_text_editor", "<file name>"},
    {481, "show_string_in_text_editor", "<string size> <string name> <highlighting extension>"},
    {482, "show_text_editor", "<flag_show>"},
    {483, "split_vertically", "<plot name>"},
    {484, "split_horizontally", "<plot name>"},
    {485, "load_available_plugins", ""},
    {486, "widget_parents_changed", ""},
    {487, "load_plugin", "<library name>"},
    {488, "unload_plugin", "<library name>"},
    {489, "set_3d_bounding_box", "<plot name> <x0> <x1> <y0> <y1> <z0> <z1>"},
    {490, "set_3d_rotation", "<plot name> <x angle> <y angle> <z angle>"},
    {491, "show_file_open_dialog", ""},
    {492, "check_instance_identifier", "<integer id>"},
    {494, "set_option enable_status_bar", "<flag enable>"},
    {495, "set_option tool_bar_style", "<style>"},
    {496, "set_option side_bar_style", "<style>"},
    {497, "set_option use_notebook_with_tabs", "<flag with tabs>"},
    {498, "set_option use_curve_names_for_internal_dnd", "<flag use curve names>"},
    {499, "set_option legend_position", "<position>"},
    {502, "set_option browser_colorize_curves", "<none|text|background>"},
    {503, "set_option toolbar_button_style", "<plain|classic>"},
    {504, "set_option text_highlight_background_color", "<integer>"},
    {505, "set_option show_menu_bar", "<flag>"},
    {506, "set_option default_background_color", "<integer>"},
    {507, "set_option tooltip_background_color", "<color>"},
    {508, "set_option tooltip_text_color", "<color>"},
    {509, "set_option zoom_box_color", "<color>"},
    {510, "set_option use_white_background", "<flag white>"},
    {511, "set_option default_curve_point_style", "<point style>"},
    {512, "set_option enable_text_editor", "<flag enable>"},
    {513, "set_option show_view_port_buttons", "<flag show>"},
    {514, "set_option show_new_plot_page_button", "<flag show>"},
    {515, "set_option show_change_shown_page_button", "<flag show>"},
    {516, "set_option show_split_page_buttons", "<flag show>"},
    {517, "set_option enable_browser_configuration", "<flag show>"},
    {518, "set_option show_execute_command_file_button", "<flag show>"},
    {519, "set_option show_exit_button", "<flag show>"},
    {520, "set_option show_detach_button", "<flag show>"},
    {521, "set_option show_attach_button", "<flag show>"},
    {522, "set_option show_browser_header", "<flag show>"},
    {523, "set_option make_curve_style_changes_global", "<plot name> <flag>"},
    {524, "set_option cursor_snap_to_grid", "<flag>"},
    {525, "set_option fft_parameter_inverse", "<flag>"},
    {526, "set_option fft_parameter_normalize", "<flag>"},
    {527, "set_option fft_parameter_normalize_inverse", "<flag>"},
    {528, "set_option fft_parameter_nb_time_samples", "<nb samples>"},
    {529, "set_option fft_parameter_oversampling_factor", "<oversampling factor>"},
    {530, "set_option fft_parameter_interval", "<interval start> <interval end>"},
    {531, "set_option fft_parameter_sampling_frequency", "<frequency>"},
    {532, "set_option fft_parameter_fundamental_frequency", "<frequency>"},
    {533, "set_option fft_parameter_extract_frequency_from_data", "<flag>"},
    {534, "set_option fft_parameter_extract_interval_from_cursors", "<flag>"},
    {535, "set_option fft_parameter_generate_resampled_curves", "<flag>"},
    {544, "set_option complex_curve_representation", "<complex format>"},
    {551, "set_option eye_diagram_bit_rate", "<bit rate>"},
    {552, "set_option eye_diagram_interval_start", "<offset>"},
    {553, "set_option eye_diagram_interval_end", "<offset>"},
    {554, "set_option eye_diagram_restrict_to_interval", "<flag>"},
    {555, "set_option eye_diagram_trigger_mode", "<0..13>"},
    {556, "set_option eye_diagram_number_of_intervals", "<number of intervals>"},
    {557, "set_option eye_diagram_low_level", "<level in %>"},
    {558, "set_option eye_diagram_high_level", "<level in %>"},
    {559, "set_option eye_diagram_rise_time_low_level", "<level in %>"},
    {560, "set_option eye_diagram_rise_time_high_level", "<level in %>"},
    {561, "set_option eye_diagram_show_curve_density", "<1|0>"},
    {562, "set_option eye_diagram_show_unfolded", "<1|0>"},
    {563, "set_option eye_diagram_show_vertical_cut", "<1|0>"},
    {564, "set_option eye_diagram_show_horizontal_cut", "<1|0>"},
    {565, "set_option eye_diagram_auto_zoom_unfolded", "<1|0>"},
    {566, "set_option eye_diagram_rising_edge_trigger_level", "<level in %>"},
    {567, "set_option eye_diagram_falling_edge_trigger_level", "<level in %>"},
    {568, "set_option time_zone", "<string>"},
    {569, "set_option utc_offset", "<offset in seconds>"},
    {570, "set_option draw_delta_labels", "<flag>"},
    {571, "set_option use_graph_instead_of_plot", "<flag>"},
    {572, "set_option data_reduction_tolerance", "<tolerance>"},
    {584, "set_option export_file_name", "<file name>"},
    {585, "set_option export_as_image_directory_name", "<directory name>"},
    {586, "set_option auto_connect_plots", "<flag connect>"},
    {587, "set_option incremental_file_reload", "<file name> <flag>"},
    {588, "set_option file_can_be_closed_by_user", "<file name> <flag>"},
    {589, "set_option minimum_analog_plot_height", "<integer>"},
    {590, "set_option minimum_analog_plot_width", "<integer>"},
    {591, "set_option use_gtk_file_dialog", "<1|0>"},
};

struct cKeywordsDescription {
  unsigned number;
  const char* text;
};

constexpr cKeywordsDescription kKeywordsDescriptions[] = {
    {312,
     "If the argument <command> is empty, this command returns the list of all available commands. "
     "Otherwise it returns a help string for the command specified by <command>."},
    {315,
     "The purpose of this command is to verify the current status of the commend execution queue. The "
     "returned value is \"ox_code_queued\", when Vantor Wave is currently executing a command, "
     "\"ox_code_error\" if the previous command execution failed and \"ox_code_ok\" otherwise."},
    {316,
     "This command instructs Vantor Wave to execute the commands listed in the text file <file_name>. The "
     "commands in this file must be separated by newline characters. A command can't be split into "
     "several lines."},
    {319,
     "This command instructs Vantor Wave to wait for <time_in_seconds> seconds before processing the next "
     "command. The time is given as fixed point real value."},
    {350, "This command opens the file <file_name> and parses it."},
    {351, "This command closes all open files and sections."},
    {353, "This command closes the file <file_name> and all associated sections and curves."},
    {367,
     "The viewer is closed. All open files are closed. A message box is opened if some files need to be "
     "saved. If Vantor Wave is used as a widget the \"close_button_activated\" callback function is "
     "called after the unsaved files have been handled."},
    {381, "This command reloads the file <file_name> and parses it. All shown curves are updated automatically."},
    {449, "This command shows the export as data dialog."},
    {450, "This command shows the export as image dialog."},
    {461,
     "This command reads the file <file_name>. This file contains user settings such as keyboard shortcut "
     "definitions and the list of previously opened files. If Vantor Wave is used as a widget the "
     "configuration file is not loaded and saved automatically. If the argument <file_name> is omitted, "
     "the default file location is used."},
    {462,
     "This command saves the user's configuration to <file_name>. If <file_name> is omitted, the default "
     "file location is used. This operation is performed automatically if Vantor Wave is not used as a "
     "widget."},
    {463, "This command returns the name of the currently used configuration file."},
    {572, "This command sets the relative error tolerance for the data reduction."},
};

constexpr unsigned kKeywordsFirst = zeruZarurereAction::act_no_command;
constexpr unsigned kKeywordsCount = zeruZarurereAction::act_last - kKeywordsFirst + 1;
constexpr std::string_view kKeywordsOptionPrefix = "set_option ";

// Position of each number's entry in kKeywordsEntries, or -1.
constexpr std::array<int, kKeywordsCount> keywordsIndexByNumber() {
  std::array<int, kKeywordsCount> index{};
  for (int& slot : index) slot = -1;
  int position = 0;
  for (const cKeywordsEntry& entry : kKeywordsEntries) index[entry.number - kKeywordsFirst] = position++;
  return index;
}

constexpr std::array<int, kKeywordsCount> kKeywordsIndex = keywordsIndexByNumber();

const cKeywordsEntry* keywordsEntryOf(unsigned number) {
  if (number < kKeywordsFirst || number > zeruZarurereAction::act_last) return nullptr;
  const int position = kKeywordsIndex[number - kKeywordsFirst];
  return position < 0 ? nullptr : &kKeywordsEntries[position];
}

// Keyword -> number for one band. Built once and never changed; the table's
// keywords are unique, so the first number in rising order is the only one.
using cKeywordsMap = std::unordered_map<std::string_view, unsigned>;

cKeywordsMap keywordsMapOf(unsigned first, unsigned last, size_t skip) {
  cKeywordsMap map;
  for (const cKeywordsEntry& entry : kKeywordsEntries) {
    if (entry.number < first || entry.number > last) continue;
    const std::string_view keyword(entry.keyword);
    if (keyword.size() <= skip) continue;
    map.emplace(keyword.substr(skip), entry.number);
  }
  return map;
}

}  // namespace

namespace zeruZarurereCommandKeywords {

zeruZarurereAction::act_type findCommand(std::string_view word) {
  static const cKeywordsMap commands =
      keywordsMapOf(zeruZarurereAction::act_no_command, zeruZarurereAction::act_last_command, 0);
  // Numbers without a keyword match only the empty word, the first of them
  // being 310.
  if (word.empty()) return zeruZarurereAction::act_no_command;
  const auto found = commands.find(word);
  return found == commands.end() ? zeruZarurereAction::act_unknown_command
                                 : static_cast<zeruZarurereAction::act_type>(found->second);
}

zeruZarurereAction::act_type findOption(std::string_view name) {
  static const cKeywordsMap options =
      keywordsMapOf(zeruZarurereAction::act_first_option, zeruZarurereAction::act_last, kKeywordsOptionPrefix.size());
  const auto found = options.find(name);
  return found == options.end() ? zeruZarurereAction::act_empty
                                : static_cast<zeruZarurereAction::act_type>(found->second);
}

}  // namespace zeruZarurereCommandKeywords

void wxZeruZarurereCommand::getCmdAndCallTip(act_type number, std::string& keyword, std::string& callTip) {
  keyword.clear();
  callTip.clear();
  if (const cKeywordsEntry* entry = keywordsEntryOf(number)) {
    keyword = entry->keyword;
    callTip = entry->callTip;
  }
}

void wxZeruZarurereCommand::getCmdDescription(act_type number, std::string& description) {
  for (const cKeywordsDescription& entry : kKeywordsDescriptions)
    if (entry.number == number) description = entry.text;
}

bool wxZeruZarurereCommand::generateHelpStrings(std::vector<std::string>& lines, const std::string& command) {
  lines.clear();
  // "set_option" is the first word of every option's keyword and no
  // keyword of its own: it asks for every option.
  const bool everyOption = command == "set_option";
  const bool all = command.empty() || everyOption;
  auto band = [&](unsigned first, unsigned last) {
    for (unsigned number = first; number <= last; ++number) {
      // Kept out of help, even by name.
      if (number == zeruZarurereCommandNumber::cmd_close_section ||
          number == zeruZarurereCommandNumber::cmd_add_curve_to_plot)
        continue;
      const cKeywordsEntry* entry = keywordsEntryOf(number);
      if (entry == nullptr || (!all && command != entry->keyword)) continue;
      std::string line = entry->keyword;
      if (*entry->callTip != '\0') line.append(" ").append(entry->callTip);
      lines.push_back(std::move(line));
      if (all) continue;
      std::string description;
      getCmdDescription(static_cast<act_type>(number), description);
      if (!description.empty()) lines.push_back(std::move(description));
    }
  };
  if (!everyOption) band(zeruZarurereAction::act_no_command, zeruZarurereAction::act_last_command);
  band(zeruZarurereAction::act_first_option, zeruZarurereAction::act_last);
  if (everyOption) appendReaderOptionsHelp(lines);
  return !lines.empty();
}
