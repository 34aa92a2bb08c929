// The three readers of "set_option <name> <value>": the option name from
// word 1, the value from word 2 on.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandKeywords.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandWords.h"
#include "waveform/gridexport/gridNumberText.h"
#include "waveform/values/derivedCurveFunction.h"

using namespace zeruZarurereCommandNumber;

namespace {

// How handleSetOption reads a value.
enum class eOptionsValue { flag, real, representation, lowerText, text, precision, error };

// One row serves both handleSetOption and the help listing, so how a value is read and how help
// shows it both follow from the same kind.
struct cOptionsEntry {
  // Must be lower case: word 1 is lower-cased before the comparison, so a name with a capital
  // letter would never match.
  const char* name;
  // Becomes type when the name matches; the help also uses it to look up a keyword and to sort its
  // lines.
  unsigned number;
  eOptionsValue value;
};

// Compared in this order.
constexpr cOptionsEntry kOptionsOther[] = {
    {"convolution_parameter_sampling_frequency", opt_convolution_parameter_sampling_frequency, eOptionsValue::real},
    {"convolution_parameter_periodic", opt_convolution_parameter_periodic, eOptionsValue::flag},
    {"complex_curve_representation", opt_complex_curve_representation, eOptionsValue::representation},
    {"spreadsheet_accept_several_sweep_variables", opt_spreadsheet_accept_several_sweep_variables,
     eOptionsValue::flag},
    {"spreadsheet_split_complex_curves", opt_spreadsheet_split_complex_curves, eOptionsValue::flag},
    {"spreadsheet_interpolate_missing_values", opt_spreadsheet_interpolate_missing_values, eOptionsValue::flag},
    {"spreadsheet_expand_by_default", opt_spreadsheet_expand_by_default, eOptionsValue::flag},
    {"spreadsheet_invert_rows_and_columns", opt_spreadsheet_invert_rows_and_columns, eOptionsValue::flag},
    {"spreadsheet_repeat_values", opt_spreadsheet_repeat_values, eOptionsValue::flag},
    {"check_x_axis_unit", opt_check_x_axis_unit, eOptionsValue::flag},
    {"measurements_invert_grid", opt_measurements_invert_grid, eOptionsValue::flag},
    {"statistics_invert_grid", opt_statistics_invert_grid, eOptionsValue::flag},
    {"measurements_eye_diagram_invert_grid", opt_measurements_eye_diagram_invert_grid, eOptionsValue::flag},
    {"parser_generate_sweep_matrices", opt_parser_generate_sweep_matrices, eOptionsValue::flag},
    {"parser_convert_to_float", opt_parser_convert_to_float, eOptionsValue::flag},
    {"cursor_snap_to_grid", opt_cursor_snap_to_grid, eOptionsValue::flag},
    {"export_only_interval", opt_export_only_interval, eOptionsValue::flag},
    {"export_only_highlighted", opt_export_only_highlighted, eOptionsValue::flag},
    {"export_only_selected", opt_export_only_selected, eOptionsValue::flag},
    {"export_only_visible", opt_export_only_visible, eOptionsValue::flag},
    {"export_invert_row_cols", opt_export_invert_row_cols, eOptionsValue::flag},
    {"export_interpolate", opt_export_interpolate, eOptionsValue::flag},
    {"export_file_format", opt_export_file_format, eOptionsValue::lowerText},
    {"export_separator", opt_export_separator, eOptionsValue::text},
    {"export_text_delimiter", opt_export_text_delimiter, eOptionsValue::text},
    {"export_precision", opt_export_precision, eOptionsValue::precision},
    {"export_error", opt_export_error, eOptionsValue::error},
};

// How handleSetGuiOption reads a value.
enum class eOptionsGui { flagDefaultTrue, toolBarStyle, text };

// The counterpart of cOptionsEntry for handleSetGuiOption, under the same rule that name is lower
// case.
struct cOptionsGuiEntry {
  const char* name;
  unsigned number;
  eOptionsGui value;
};

// Two names may share a number, as legend_position and set_legend_position do; after parsing, type
// no longer tells which of them was typed.
constexpr cOptionsGuiEntry kOptionsGui[] = {
    {"enable_status_bar", opt_enable_status_bar, eOptionsGui::flagDefaultTrue},
    {"tool_bar_style", opt_tool_bar_style, eOptionsGui::toolBarStyle},
    {"use_notebook_with_tabs", opt_use_notebook_with_tabs, eOptionsGui::flagDefaultTrue},
    {"use_curve_names_for_internal_dnd", opt_use_curve_names_for_internal_dnd, eOptionsGui::flagDefaultTrue},
    {"side_bar_style", opt_side_bar_style, eOptionsGui::text},
    {"legend_position", opt_legend_position, eOptionsGui::text},
    {"set_legend_position", opt_legend_position, eOptionsGui::text},
    {"unzoom_when_curve_is_added", opt_unzoom_when_curve_is_added, eOptionsGui::flagDefaultTrue},
    {"browser_use_full_hierarchical_names", opt_browser_use_full_hierarchical_names, eOptionsGui::flagDefaultTrue},
};

// Word 1, lower-cased.
bool optionsName(wxZeruZarurereCommandWords& words, std::string& name) {
  // The name is required, so a line holding only "set_option" records a missing-word failure here.
  // An unknown name is not noticed until the callers search for it.
  return words.text(1, name, wxZeruZarurereCommandWords::required, true);
}

// With this need a missing word makes a read return false without a failure, and a malformed word
// returns false too. Readers that use it therefore return words.ok() and not the result of the
// read.
constexpr wxZeruZarurereCommandWords::eNeed kOptionsOptional = wxZeruZarurereCommandWords::optional;

// Whether word names a complex representation as the curve functions read
// it (the name, lower-cased, or with "_" for its blanks); listed gets the
// names written the last way.
bool optionsRepresentationKnown(const std::string& word, std::string& listed) {
  ox3::derivedCurveFunction::complex_data_conversion_type conversion{};
  // The names are not counted beforehand: an empty string from conversion_type_to_string marks the
  // end of the list and means that nothing matched.
  for (unsigned index = 0;; ++index) {
    const std::string name = ox3::derivedCurveFunction::conversion_type_to_string(index, conversion);
    if (name.empty()) return false;
    std::string lowered = name;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : lowered) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string loweredWithBlanks = name;
    for (char& c : loweredWithBlanks) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A name "Ab Cd" is matched by "Ab Cd", "ab_cd" and "ab cd", but not by "AB_CD", since word
    // itself is compared as typed.
    if (word == name || word == lowered || word == loweredWithBlanks) return true;
    // Reached only for names that did not match, so listed is complete when the function returns
    // false and partial when it returns true.
    listed += (listed.empty() ? "" : ", ") + lowered;
  }
}

// The words a value of each kind takes, as help shows them.
const char* optionsValueWords(eOptionsValue value) {
  switch (value) {
    case eOptionsValue::flag: return "<1|0>";
    case eOptionsValue::real: return "<number>";
    case eOptionsValue::representation: return "<representation>";
    case eOptionsValue::lowerText:
    case eOptionsValue::text: return "<text>";
    case eOptionsValue::precision: return "<digits>";
    case eOptionsValue::error: return "<relative error>";
  }
  // Every enumerator returns above; this covers only a value outside the enumeration.
  return "";
}

const char* optionsGuiWords(eOptionsGui value) {
  switch (value) {
    case eOptionsGui::flagDefaultTrue: return "[<1|0>]";
    case eOptionsGui::toolBarStyle: return "<style>";
    case eOptionsGui::text: return "<text>";
  }
  return "";
}

}  // namespace

// Appends a help line for each option in the two tables whose number has no keyword of its own.
// Lines already in the vector stay in front, untouched.
void wxZeruZarurereCommand::appendReaderOptionsHelp(std::vector<std::string>& lines) {
  std::vector<std::pair<unsigned, std::string>> found;
  const auto add = [&](unsigned number, const char* name, const char* words) {
    // A number with a keyword is listed with the keywords, under its name
    // there: the readers' other names for it are aliases.
    std::string keyword, callTip;
    getCmdAndCallTip(static_cast<act_type>(number), keyword, callTip);
    // The number is kept beside the line because the order wanted is that of the numbers, not of
    // the texts.
    if (keyword.empty()) found.emplace_back(number, "set_option " + std::string(name) + " " + words);
  };
  for (const cOptionsEntry& entry : kOptionsOther) add(entry.number, entry.name, optionsValueWords(entry.value));
  for (const cOptionsGuiEntry& entry : kOptionsGui) add(entry.number, entry.name, optionsGuiWords(entry.value));
  // The two tables are merged into one rising order. Stability matters for aliases: lines with an
  // equal number keep the order of their table rows.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [number, line] : found) lines.push_back(std::move(line));
}

// Resolves the name through the keyword table and leaves the value to parseArguments. An unknown
// name returns false with type unchanged and no reason recorded in words; a missing name does
// record one.
bool wxZeruZarurereCommand::handleSetAnyOption(wxZeruZarurereCommandWords& words) {
  std::string name;
  if (!optionsName(words, name)) return false;
  const act_type number = zeruZarurereCommandKeywords::findOption(name);
  if (number == zeruZarurereAction::act_empty) return false;
  // Set before the arguments are read, so type keeps the option's number even when parseArguments
  // returns false.
  type = number;
  return parseArguments(words, number);
}

// Searches kOptionsOther for the name and reads word 2 as the row's kind. As soon as the name
// matches, type is set, and it stays set if the value is then refused.
bool wxZeruZarurereCommand::handleSetOption(wxZeruZarurereCommandWords& words) {
  std::string name;
  if (!optionsName(words, name)) return false;
  for (const cOptionsEntry& entry : kOptionsOther) {
    if (name != entry.name) continue;
    type = entry.number;
    switch (entry.value) {
      case eOptionsValue::flag:
        return words.flag(2, flagValue);
      case eOptionsValue::real:
        return words.real(2, numberArgument);
      case eOptionsValue::representation:
        if (!words.text(2, textArgument)) return false;
        // The name is checked before it is converted, because the result of conversion_type_to_int
        // is used below without a test. The reason given to the user lists the accepted names in
        // their "_" form.
        if (std::string listed; !optionsRepresentationKnown(textArgument, listed)) {
          words.refuse(2, "is none of " + listed);
          return false;
        }
        integerArgument = static_cast<int>(ox3::derivedCurveFunction::conversion_type_to_int(textArgument));
        return true;
      // Only this kind lower-cases its value; the plain text kind below keeps the case as typed,
      // which matters for values such as separators and delimiters.
      case eOptionsValue::lowerText:
        return words.text(2, textArgument, wxZeruZarurereCommandWords::required, true);
      case eOptionsValue::text:
        return words.text(2, textArgument);
      case eOptionsValue::precision:
        // A missing precision leaves 0.
        if (words.integer(2, integerArgument, kOptionsOptional) &&
            (integerArgument < 0 || unsigned(integerArgument) > ox3::gridNumberText::kMostPrecision))
          words.refuse(2, "is no precision (0 to " + std::to_string(ox3::gridNumberText::kMostPrecision) + " digits)");
        // "3.5" is already refused by the integer read and "-1" by the range test, while a missing
        // word passes. ok() also reports a failure recorded earlier on the line, such as an
        // unclosed quote.
        return words.ok();
      case eOptionsValue::error:
        // A missing value leaves numberArgument as it was and is accepted; a word that is no real
        // number makes ok() false.
        words.real(2, numberArgument, kOptionsOptional);
        return words.ok();
    }
  }
  // The name is not in the table: nothing was stored and no reason was recorded.
  return false;
}

// Works like handleSetOption on its own table, but here flags may be left out.
bool wxZeruZarurereCommand::handleSetGuiOption(wxZeruZarurereCommandWords& words) {
  std::string name;
  if (!optionsName(words, name)) return false;
  for (const cOptionsGuiEntry& entry : kOptionsGui) {
    if (name != entry.name) continue;
    type = entry.number;
    switch (entry.value) {
      case eOptionsGui::flagDefaultTrue:
        // The default must be in place before the read, which leaves flagValue alone when the word
        // is missing. So "set_option enable_status_bar" gives true, the same line with "0" gives
        // false, and with "maybe" the line fails.
        flagValue = true;
        words.flag(2, flagValue, kOptionsOptional);
        return words.ok();
      case eOptionsGui::toolBarStyle:
        // This kind fills two members: the flag is true whichever style is given, and the style
        // itself goes to textArgument as typed.
        flagValue = true;
        return words.text(2, textArgument);
      case eOptionsGui::text:
        return words.text(2, textArgument);
    }
  }
  return false;
}
