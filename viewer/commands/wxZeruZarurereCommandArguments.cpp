// The words of keywords found through the keyword table and the values of
// options, read into the action's argument lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/parsers/cInteractiveParser.h"
#include "gui/framework/cOxGuiBase.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandWords.h"

namespace {

using namespace zeruZarurereCommandNumber;

// 0xRRGGBB as written to the framework's 0x00BBGGRR; bits above 24 dropped.
unsigned argumentsColour(unsigned long long written) {
  int r = 0;
  int g = 0;
  int b = 0;
  ox3::cOxGuiBase::decomposeColour(static_cast<unsigned>(written & 0xFFFFFFu), r, g, b);
  return ox3::cOxGuiBase::composeColour(b, g, r);
}

using cArgumentsWords = wxZeruZarurereCommandWords;
constexpr cArgumentsWords::eNeed kArgumentsOptional = cArgumentsWords::optional;

// Reads the words of one command in order into the action's argument
// lists; each read takes the next word and advances past it, and the first
// word that fails leaves its reason in the words.
class cArgumentsReader {
 public:
  cArgumentsReader(wxZeruZarurereCommand& command, cArgumentsWords& words, unsigned first)
      : index(first), m_command(command), m_words(words) {}

  // plotName, flagAllPlots cleared.
  bool plotName() {
    if (!m_words.text(index, m_command.plotName)) return false;
    m_command.flagAllPlots = false;
    ++index;
    return true;
  }
  bool texts(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      std::string word;
      if (!m_words.text(index, word)) return false;
      m_command.stringArguments.push_back(std::move(word));
    }
    return true;
  }
  // The plot's name when there is one, plotName untouched otherwise.
  bool optionalPlotName() {
    std::string word;
    if (m_words.text(index, word, kArgumentsOptional)) {
      m_command.plotName = std::move(word);
      m_command.flagAllPlots = false;
      ++index;
    }
    return m_words.ok();
  }
  // A text appended when there is one.
  bool optionalText() {
    std::string word;
    if (m_words.text(index, word, kArgumentsOptional)) {
      m_command.stringArguments.push_back(std::move(word));
      ++index;
    }
    return m_words.ok();
  }
  // Through computeAbsoluteFileNameMightNotExist(baseDirectory, word).
  bool files(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      std::string word;
      if (!m_words.text(index, word)) return false;
      m_command.stringArguments.push_back(
          wxZeruZarurereCommand::computeAbsoluteFileNameMightNotExist(m_command.baseDirectory, word));
    }
    return true;
  }
  // 1.0 or 0.0 into doubleArguments per word.
  bool bools(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      bool value = false;
      if (!m_words.flag(index, value)) return false;
      m_command.doubleArguments.push_back(value ? 1.0 : 0.0);
    }
    return true;
  }
  bool optionalBool() {
    bool value = false;
    if (m_words.flag(index, value, kArgumentsOptional)) {
      m_command.doubleArguments.push_back(value ? 1.0 : 0.0);
      ++index;
    }
    return m_words.ok();
  }
  bool reals(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      double value = 0;
      if (!m_words.real(index, value)) return false;
      m_command.doubleArguments.push_back(value);
    }
    return true;
  }
  // Up to limit reals, as many as there are words.
  bool realsWhileThere(unsigned limit) {
    for (unsigned i = 0; i < limit && m_words.has(index); ++i, ++index) {
      double value = 0;
      if (!m_words.real(index, value)) return false;
      m_command.doubleArguments.push_back(value);
    }
    return true;
  }
  bool integers(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      unsigned long long value = 0;
      if (!m_words.unsignedInteger(index, value, false)) return false;
      m_command.intArguments.push_back(static_cast<int64_t>(value));
    }
    return true;
  }
  // One integer, "0x" allowed, set as integer argument 0.
  bool firstInteger() {
    unsigned long long value = 0;
    if (!m_words.unsignedInteger(index, value, true)) return false;
    m_command.setIntArgument(static_cast<long long>(value), 0);
    ++index;
    return true;
  }
  // "[a,b,...]" words: the count, then the elements, into the integer
  // arguments.
  bool indexArrays(unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++index) {
      std::vector<unsigned long long> elements;
      if (!m_words.indexArray(index, elements)) return false;
      m_command.intArguments.push_back(static_cast<int64_t>(elements.size()));
      for (unsigned long long element : elements) m_command.intArguments.push_back(static_cast<int64_t>(element));
    }
    return true;
  }
  // One 0xRRGGBB colour (decimal, "#" or "0x" hexadecimal) set as integer
  // argument 0 in the framework's 0x00BBGGRR form.
  bool colour() {
    unsigned long long written = 0;
    if (!m_words.colour(index, written, true)) return false;
    m_command.setIntArgument(argumentsColour(written), 0);
    ++index;
    return true;
  }
  // Groups of colour (decimal or "#" hexadecimal, converted), minimum x and
  // maximum x, every word to the end, into doubleArguments; the last group
  // may be short.
  bool colorizeGroups() {
    for (unsigned position = 0; m_words.has(index); ++index, ++position) {
      if (position % 3 == 0) {
        unsigned long long written = 0;
        if (!m_words.colour(index, written, false)) return false;
        m_command.doubleArguments.push_back(static_cast<double>(argumentsColour(written)));
      } else {
        double value = 0;
        if (!m_words.real(index, value)) return false;
        m_command.doubleArguments.push_back(value);
      }
    }
    return true;
  }
  // A trigger mode by number or by name.
  bool triggerMode() {
    unsigned long long value = 0;
    if (cArgumentsWords(m_words).unsignedInteger(index, value, true)) return firstInteger();
    return texts(1);
  }

  unsigned index;

 private:
  wxZeruZarurereCommand& m_command;
  cArgumentsWords& m_words;
};

// Commands whose words name no plot. Empty when number is none of them.
std::optional<bool> argumentsWithoutPlot(wxZeruZarurereCommand& command, cArgumentsReader& read, unsigned number) {
  switch (number) {
    case cmd_help:
      return read.optionalText();
    case cmd_comment_start: case cmd_comment_end: case cmd_didivov_components_were_reparented: case cmd_close_all_tabs:
    case cmd_get_log_file_name: case cmd_set_browser_default_item_order: case cmd_decolorize_all_curves:
    case cmd_load_available_plugins: case cmd_widget_parents_changed: case cmd_show_file_open_dialog:
      return true;
    case cmd_select_all_curves:
      command.flagUseWidgetUnderMouse = true;
      return read.optionalPlotName();
    case cmd_copy_curve: case cmd_paste_curve: case cmd_cut_curve: case cmd_remove_curve:
    case cmd_undo: case cmd_redo: case cmd_move_left: case cmd_move_right: case cmd_move_up: case cmd_move_down:
    case cmd_move_page_up: case cmd_move_page_down: case cmd_move_end: case cmd_move_home: case cmd_zoom_x:
    case cmd_zoom_y: case cmd_zoom_in: case cmd_zoom_out: case cmd_zoom_fit: case cmd_unzoom:
      command.flagUseWidgetUnderMouse = true;
      return true;
    case cmd_set_log_file_name:
      return read.files(1) && read.realsWhileThere(1);
    case cmd_close: case cmd_bring_window_to_front:
      return read.optionalBool();
    case cmd_unhighlight_all_curves:
      command.flagAllPlots = true;
      return true;
    case cmd_get_section_number_of_cuts: case cmd_get_section_number_of_sweep_variables: case cmd_load_plugin:
    case cmd_unload_plugin: case cmd_highlight_curve_for_specialization:
      return read.texts(1);
    case cmd_colorize_curve_by_index:
      return read.texts(1) && read.integers(1) && read.colorizeGroups();
    case cmd_colorize_curve_by_name:
      return read.texts(2) && read.colorizeGroups();
    case cmd_colorize_curve_to_plot_by_id_and_index:
      return read.integers(2) && read.colorizeGroups();
    case cmd_colorize_curve_for_specialization:
      return read.texts(1) && read.colorizeGroups();
    case cmd_compare_csv_files:
      return read.files(2);
    case cmd_show_control_panel: case cmd_show_command_logger: case cmd_clear_command_logger:
    case cmd_enable_command_logger: case cmd_show_text_editor:
      return read.bools(1);
    case cmd_show_logger_message:
      return read.firstInteger() && read.texts(1);
    case cmd_set_customer_specialization:
      return read.optionalText();
    case cmd_show_command_file_in_text_editor: case cmd_show_file_in_text_editor:
      return read.files(1);
    case cmd_show_string_in_text_editor:
      return read.texts(1) && read.optionalText();
    case cmd_check_instance_identifier:
      return read.firstInteger();
    default:
      return std::nullopt;
  }
}

// Commands whose first word is a plot name. Empty when number is none of
// them.
std::optional<bool> argumentsOfPlotCommand(cArgumentsReader& read, unsigned number) {
  switch (number) {
    case cmd_set_plot_axis_scale_factor:
      return read.plotName() && read.texts(1) && read.reals(1);
    case cmd_detach_tab: case cmd_show_toolbar_in_tab: case cmd_show_sidebar_in_tab:
    case cmd_enable_plot_window_close_button:
      return read.plotName() && read.optionalBool();
    case cmd_add_curve_to_plot_by_name: case cmd_add_voltage_on_spice_node_to_plot:
    case cmd_add_current_through_spice_device_to_plot: case cmd_add_voltages_in_spice_instance_to_plot:
    case cmd_add_currents_in_spice_instance_to_plot:
      return read.plotName() && read.texts(2) && read.optionalBool();
    case cmd_add_curve_to_plot_by_id_and_index: case cmd_highlight_curve_in_plot_by_id_and_index:
    case cmd_unhighlight_curve_in_plot_by_id_and_index:
      return read.plotName() && read.integers(2) && read.optionalBool();
    case cmd_highlight_curve_in_plot_by_index: case cmd_unhighlight_curve_in_plot_by_index:
    case cmd_remove_curve_from_plot_by_index:
      return read.plotName() && read.texts(1) && read.integers(1) && read.optionalBool();
    case cmd_add_n_dimensional_curve_to_plot_by_index: case cmd_remove_n_dimensional_curve_from_plot_by_index:
    case cmd_highlight_n_dimensional_curve_in_plot_by_index: case cmd_unhighlight_n_dimensional_curve_in_plot_by_index:
      return read.plotName() && read.texts(1) && read.integers(1) && read.indexArrays(2) &&
             read.optionalBool();
    case cmd_set_x_axis_label: case cmd_set_y1_axis_label: case cmd_set_y2_axis_label:
    case cmd_show_curve_for_specialization: case cmd_add_text_annotation_to_plot: case cmd_add_algebraic_curve_to_plot:
    case cmd_add_algebraic_equation:
      return read.plotName() && read.texts(1);
    case cmd_define_sliding_plot_window:
      return read.plotName() && read.reals(2);
    case cmd_add_curve_annotation_to_plot: case cmd_add_highlighted_curve_annotation_to_plot:
      return read.plotName() && read.texts(4) && read.realsWhileThere(~0u);
    case cmd_add_curve_annotation_to_plot_by_id_and_index:
      return read.plotName() && read.integers(2) && read.texts(2) && read.realsWhileThere(~0u);
    case cmd_clear_curve_annotations_in_plot:
      return read.plotName() && read.texts(2);
    case cmd_clear_annotations_in_plot: case cmd_show_export_as_data_dialog: case cmd_show_export_as_image_dialog:
    case cmd_split_vertically: case cmd_split_horizontally:
      return read.plotName();
    case cmd_dump_calculator_terminal_contents:
      return read.plotName() && read.files(1);
    case cmd_set_3d_bounding_box: case cmd_set_3d_rotation:
      return read.plotName() && read.realsWhileThere(6);
    default:
      return std::nullopt;
  }
}

// Option values, from word 2. False for a number that is no option read
// here.
bool argumentsOfOption(wxZeruZarurereCommand& command, cArgumentsReader& read, unsigned number) {
  switch (number) {
    case opt_browser_colorize_curves: case opt_toolbar_button_style: case opt_time_zone:
      if (!read.texts(1)) return false;
      command.stringArgumentsToLowerCase();
      return true;
    case opt_text_highlight_background_color: case opt_default_background_color: case opt_tooltip_background_color:
    case opt_tooltip_text_color: case opt_zoom_box_color:
      return read.colour();
    case opt_show_menu_bar: case opt_use_white_background: case opt_enable_text_editor: case opt_show_view_port_buttons:
    case opt_show_new_plot_page_button: case opt_show_change_shown_page_button: case opt_show_split_page_buttons:
    case opt_enable_browser_configuration: case opt_show_execute_command_file_button: case opt_show_exit_button:
    case opt_show_detach_button: case opt_show_attach_button: case opt_show_browser_header:
    case opt_fft_parameter_inverse: case opt_fft_parameter_normalize: case opt_fft_parameter_normalize_inverse:
    case opt_fft_parameter_extract_frequency_from_data: case opt_fft_parameter_extract_interval_from_cursors:
    case opt_fft_parameter_generate_resampled_curves: case opt_eye_diagram_restrict_to_interval:
    case opt_eye_diagram_show_curve_density: case opt_eye_diagram_show_unfolded: case opt_eye_diagram_show_vertical_cut:
    case opt_eye_diagram_show_horizontal_cut: case opt_eye_diagram_auto_zoom_unfolded: case opt_draw_delta_labels:
    case opt_use_graph_instead_of_plot: case opt_auto_connect_plots: case opt_use_gtk_file_dialog:
      return read.bools(1);
    case opt_default_curve_point_style:
      return read.texts(1);
    case opt_export_file_name: case opt_export_as_image_directory_name:
      return read.files(1);
    case opt_make_curve_style_changes_global:
      return read.plotName() && read.bools(1);
    case opt_fft_parameter_nb_time_samples: case opt_fft_parameter_oversampling_factor:
    case opt_fft_parameter_sampling_frequency: case opt_fft_parameter_fundamental_frequency:
    case opt_eye_diagram_bit_rate: case opt_eye_diagram_interval_start: case opt_eye_diagram_interval_end:
    case opt_eye_diagram_low_level: case opt_eye_diagram_high_level: case opt_eye_diagram_rise_time_low_level:
    case opt_eye_diagram_rise_time_high_level: case opt_eye_diagram_rising_edge_trigger_level:
    case opt_eye_diagram_falling_edge_trigger_level: case opt_utc_offset: case opt_data_reduction_tolerance:
      return read.reals(1);
    case opt_fft_parameter_interval:
      return read.reals(2);
    case opt_eye_diagram_trigger_mode:
      return read.triggerMode();
    case opt_eye_diagram_number_of_intervals: case opt_minimum_analog_plot_height: case opt_minimum_analog_plot_width:
      return read.firstInteger();
    case opt_incremental_file_reload: case opt_file_can_be_closed_by_user:
      return read.files(1) && read.bools(1);
    default:
      return false;
  }
}

}  // namespace

bool wxZeruZarurereCommand::parseArguments(const ox3::cInteractiveParser& parser, act_type number) {
  wxZeruZarurereCommandWords words(parser);
  const bool read = parseArguments(words, number);
  if (!words.ok()) failureReason = words.failure();
  return read && words.ok();
}

bool wxZeruZarurereCommand::parseArguments(wxZeruZarurereCommandWords& words, act_type number) {
  if (number >= zeruZarurereAction::act_first_option) {
    cArgumentsReader read(*this, words, 2);
    return argumentsOfOption(*this, read, number) && words.ok();
  }
  cArgumentsReader read(*this, words, 1);
  if (const std::optional<bool> result = argumentsWithoutPlot(*this, read, number)) return *result && words.ok();
  return argumentsOfPlotCommand(read, number).value_or(false) && words.ok();
}
