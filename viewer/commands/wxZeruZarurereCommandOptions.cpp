// The three readers of "set_option <name> <value>": the option name from
// word 1, the value from word 2 on.
#include <string>

#include "base/cOxLogger.h"
#include "base/parsers/cInteractiveParser.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandKeywords.h"
#include "waveform/values/derivedCurveFunction.h"

namespace {

// How handleSetOption reads a value.
enum class eOptionsValue { flag, real, representation, lowerText, text, integer, error };

struct cOptionsEntry {
  const char* name;
  unsigned number;
  eOptionsValue value;
};

// Compared in this order.
constexpr cOptionsEntry kOptionsOther[] = {
    {"convolution_parameter_sampling_frequency", 536, eOptionsValue::real},
    {"convolution_parameter_periodic", 537, eOptionsValue::flag},
    {"complex_curve_representation", 544, eOptionsValue::representation},
    {"spreadsheet_accept_several_sweep_variables", 538, eOptionsValue::flag},
    {"spreadsheet_split_complex_curves", 539, eOptionsValue::flag},
    {"spreadsheet_interpolate_missing_values", 540, eOptionsValue::flag},
    {"spreadsheet_expand_by_default", 542, eOptionsValue::flag},
    {"spreadsheet_invert_rows_and_columns", 541, eOptionsValue::flag},
    {"spreadsheet_repeat_values", 543, eOptionsValue::flag},
    {"check_x_axis_unit", 545, eOptionsValue::flag},
    {"measurements_invert_grid", 546, eOptionsValue::flag},
    {"statistics_invert_grid", 547, eOptionsValue::flag},
    {"measurements_eye_diagram_invert_grid", 548, eOptionsValue::flag},
    {"parser_generate_sweep_matrices", 549, eOptionsValue::flag},
    {"parser_convert_to_float", 550, eOptionsValue::flag},
    {"cursor_snap_to_grid", 524, eOptionsValue::flag},
    {"export_only_interval", 573, eOptionsValue::flag},
    {"export_only_highlighted", 574, eOptionsValue::flag},
    {"export_only_selected", 575, eOptionsValue::flag},
    {"export_only_visible", 576, eOptionsValue::flag},
    {"export_invert_row_cols", 582, eOptionsValue::flag},
    {"export_interpolate", 583, eOptionsValue::flag},
    {"export_file_format", 577, eOptionsValue::lowerText},
    {"export_separator", 580, eOptionsValue::text},
    {"export_text_delimiter", 581, eOptionsValue::text},
    {"export_precision", 578, eOptionsValue::integer},
    {"export_error", 579, eOptionsValue::error},
};

// How handleSetGuiOption reads a value.
enum class eOptionsGui { flagDefaultTrue, toolBarStyle, text };

struct cOptionsGuiEntry {
  const char* name;
  unsigned number;
  eOptionsGui value;
};

constexpr cOptionsGuiEntry kOptionsGui[] = {
    {"enable_status_bar", 494, eOptionsGui::flagDefaultTrue},
    {"tool_bar_style", 495, eOptionsGui::toolBarStyle},
    {"use_notebook_with_tabs", 497, eOptionsGui::flagDefaultTrue},
    {"use_curve_names_for_internal_dnd", 498, eOptionsGui::flagDefaultTrue},
    {"side_bar_style", 496, eOptionsGui::text},
    {"legend_position", 499, eOptionsGui::text},
    {"set_legend_position", 499, eOptionsGui::text},
    {"unzoom_when_curve_is_added", 500, eOptionsGui::flagDefaultTrue},
    {"browser_use_full_hierarchical_names", 501, eOptionsGui::flagDefaultTrue},
};

// Word 1, lower-cased; the warning when it is missing.
bool optionsName(const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger, std::string& name) {
  if (parser.getAsString(1, name, true)) return true;
  logger.warnMsg("Interactive Mode: bad 1st argument.");
  return false;
}

}  // namespace

bool wxZeruZarurereCommand::handleSetAnyOption(const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) {
  std::string name;
  if (!optionsName(parser, logger, name)) return false;
  const act_type number = zeruZarurereCommandKeywords::findOption(name);
  if (number == zeruZarurereAction::act_empty) return false;
  type = number;
  return parseArguments(parser, number);
}

bool wxZeruZarurereCommand::handleSetOption(const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) {
  std::string name;
  if (!optionsName(parser, logger, name)) return false;
  for (const cOptionsEntry& entry : kOptionsOther) {
    if (name != entry.name) continue;
    type = entry.number;
    switch (entry.value) {
      case eOptionsValue::flag:
        return parser.getAsBool(2, flagValue);
      case eOptionsValue::real:
        return parser.getAsDouble(2, numberArgument);
      case eOptionsValue::representation:
        if (!parser.getAsString(2, textArgument, false)) return false;
        integerArgument = static_cast<int>(ox3::derivedCurveFunction::conversion_type_to_int(textArgument));
        return true;
      case eOptionsValue::lowerText:
        return parser.getAsString(2, textArgument, true);
      case eOptionsValue::text:
        return parser.getAsString(2, textArgument, false);
      case eOptionsValue::integer:
        // A missing or unreadable precision leaves 0.
        parser.getAsInt(2, integerArgument);
        return true;
      case eOptionsValue::error:
        parser.getAsDouble(2, numberArgument);
        return true;
    }
  }
  return false;
}

bool wxZeruZarurereCommand::handleSetGuiOption(const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) {
  std::string name;
  if (!optionsName(parser, logger, name)) return false;
  for (const cOptionsGuiEntry& entry : kOptionsGui) {
    if (name != entry.name) continue;
    type = entry.number;
    switch (entry.value) {
      case eOptionsGui::flagDefaultTrue:
        flagValue = true;
        parser.getAsBool(2, flagValue);
        return true;
      case eOptionsGui::toolBarStyle:
        flagValue = true;
        return parser.getAsString(2, textArgument, false);
      case eOptionsGui::text:
        return parser.getAsString(2, textArgument, false);
    }
  }
  return false;
}
