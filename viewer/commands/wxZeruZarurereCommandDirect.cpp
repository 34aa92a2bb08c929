// The keywords the parser compares itself, before the keyword table: each
// sets its number and reads its words into the record's typed fields.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandWords.h"
#include "viewer/curves/wxCurveStyle.h"

using namespace zeruZarurereCommandNumber;

namespace {

// How a direct keyword reads its words.
enum class eDirectKind {
  none,
  existingFile,
  reloadFile,
  socket,
  wait,
  sectionName,
  sectionIndex,
  curveByIndex,
  curveUnit,
  optionalFlag,
  browserOrder,
  browserStyle,
  browserFilter,
  browserNumberFilter,
  addCurve,
  addPoints,
  plotName,
  plotIndex,
  addPlot,
  addCurveToPlot,
  addCurveToPlotByIndex,
  highlightCurve,
  zoom,
  setCursor,
  setCurveStyle,
  setXAxisType,
  setFilter,
  setNumberFilter,
  sortColumn,
  moveColumn,
  exportPage,
  compareFiles,
  configurationFile,
  statusBarMessage,
  statusBarProgress,
  callBack,
};

struct cDirectEntry {
  unsigned number;
  eDirectKind kind;
};

using cDirectMap = std::unordered_map<std::string_view, cDirectEntry>;

const cDirectMap& directKeywords() {
  using K = eDirectKind;
  static const cDirectMap map = {
      {"shut_down_interactive_socket", {cmd_shut_down_interactive_socket, K::none}},
      {"debug_mode_on", {cmd_debug_mode_on, K::none}},
      {"debug_mode_off", {cmd_debug_mode_off, K::none}},
      {"hide", {cmd_hide, K::none}},
      {"show", {cmd_show, K::none}},
      {"close_all", {cmd_close_all, K::none}},
      {"get_number_of_sections", {cmd_get_number_of_sections, K::none}},
      {"get_number_of_post_process_sections", {cmd_get_number_of_post_process_sections, K::none}},
      {"get_number_of_plots", {cmd_get_number_of_plots, K::none}},
      {"get_current_plot_name", {cmd_get_current_plot_name, K::none}},
      {"get_status", {cmd_get_status, K::none}},
      {"get_configuration_file_name", {cmd_get_configuration_file_name, K::none}},
      {"open_file", {cmd_open_file, K::existingFile}},
      {"execute_command_file", {cmd_execute_command_file, K::existingFile}},
      {"register_command_file", {cmd_register_command_file, K::existingFile}},
      {"unregister_command_file", {cmd_unregister_command_file, K::existingFile}},
      {"close_file", {cmd_close_file, K::existingFile}},
      {"reload_file", {cmd_reload_file, K::reloadFile}},
      {"start_interactive_socket", {cmd_start_interactive_socket, K::socket}},
      {"wait", {cmd_wait, K::wait}},
      {"close_section", {cmd_close_section, K::sectionName}},
      {"get_section_number_of_curves", {cmd_get_section_number_of_curves, K::sectionName}},
      {"get_section_file_name", {cmd_get_section_file_name, K::sectionName}},
      {"get_section_x_unit", {cmd_get_section_x_unit, K::sectionName}},
      {"add_section", {cmd_add_section, K::sectionName}},
      {"get_section_name", {cmd_get_section_name, K::sectionIndex}},
      {"get_curve_name", {cmd_get_curve_name, K::curveByIndex}},
      {"get_curve_y_unit", {cmd_get_curve_y_unit, K::curveUnit}},
      {"get_curve_x_unit", {cmd_get_curve_x_unit, K::curveUnit}},
      {"activate_measurements", {cmd_activate_measurements, K::optionalFlag}},
      {"use_as_drop_proxy", {cmd_use_as_drop_proxy, K::optionalFlag}},
      {"activate_statistics", {cmd_activate_statistics, K::optionalFlag}},
      {"set_browser_item_order", {cmd_set_browser_item_order, K::browserOrder}},
      {"set_browser_run_parameter_order", {cmd_set_browser_run_parameter_order, K::browserOrder}},
      {"set_browser_sweep_variable_order", {cmd_set_browser_sweep_variable_order, K::browserOrder}},
      {"set_browser_run_parameter_style", {cmd_set_browser_run_parameter_style, K::browserStyle}},
      {"set_browser_run_parameter_filter", {cmd_set_browser_run_parameter_filter, K::browserFilter}},
      {"set_browser_sweep_variable_filter", {cmd_set_browser_sweep_variable_filter, K::browserFilter}},
      {"set_browser_run_parameter_number_filter",
       {cmd_set_browser_run_parameter_number_filter, K::browserNumberFilter}},
      {"set_browser_sweep_variable_number_filter",
       {cmd_set_browser_sweep_variable_number_filter, K::browserNumberFilter}},
      {"add_curve", {cmd_add_curve, K::addCurve}},
      {"add_points", {cmd_add_points, K::addPoints}},
      {"make_tab_visible", {cmd_make_tab_visible, K::plotName}},
      {"delete_tab", {cmd_delete_tab, K::plotName}},
      {"make_plot_visible", {cmd_make_plot_visible, K::plotName}},
      {"close_plot", {cmd_close_plot, K::plotName}},
      {"clear_plot", {cmd_clear_plot, K::plotName}},
      {"maximize_plot", {cmd_maximize_plot, K::plotName}},
      {"minimize_plot", {cmd_minimize_plot, K::plotName}},
      {"clear_filters", {cmd_clear_filters, K::plotName}},
      {"spreadsheet_get_nb_sweep_variable_columns", {cmd_spreadsheet_get_nb_sweep_variable_columns, K::plotName}},
      {"get_plot_name", {cmd_get_plot_name, K::plotIndex}},
      {"add_plot", {cmd_add_plot, K::addPlot}},
      {"add_curve_to_plot", {cmd_add_curve_to_plot, K::addCurveToPlot}},
      {"add_curve_to_plot_by_index", {cmd_add_curve_to_plot_by_index, K::addCurveToPlotByIndex}},
      {"highlight_curve", {cmd_highlight_curve, K::highlightCurve}},
      {"zoom", {cmd_zoom, K::zoom}},
      {"set_cursor", {cmd_set_cursor, K::setCursor}},
      {"set_curve_style", {cmd_set_curve_style, K::setCurveStyle}},
      {"set_x_axis_type", {cmd_set_x_axis_type, K::setXAxisType}},
      {"set_filter", {cmd_set_filter, K::setFilter}},
      {"set_number_filter", {cmd_set_number_filter, K::setNumberFilter}},
      {"spreadsheet_sort_column", {cmd_spreadsheet_sort_column, K::sortColumn}},
      {"spreadsheet_move_column", {cmd_spreadsheet_move_column, K::moveColumn}},
      {"export_page_as_jpg", {cmd_export_page_as_jpg, K::exportPage}},
      {"export_page_as_png", {cmd_export_page_as_png, K::exportPage}},
      {"export_page_as_bmp", {cmd_export_page_as_bmp, K::exportPage}},
      {"export_page_as_tif", {cmd_export_page_as_tif, K::exportPage}},
      {"export_page_as_svg", {cmd_export_page_as_svg, K::exportPage}},
      {"export_as_data", {cmd_export_as_data, K::exportPage}},
      {"compare_files", {cmd_compare_files, K::compareFiles}},
      {"read_configuration_file", {cmd_read_configuration_file, K::configurationFile}},
      {"save_configuration_file", {cmd_save_configuration_file, K::configurationFile}},
      {"show_status_bar_message", {cmd_show_status_bar_message, K::statusBarMessage}},
      {"show_status_bar_progress", {cmd_show_status_bar_progress, K::statusBarProgress}},
      {"register_callback_function_close_button", {cmd_register_callback_function_close_button, K::callBack}},
      {"register_callback_function_highlight_curve", {cmd_register_callback_function_highlight_curve, K::callBack}},
      {"register_callback_function_unhighlight_curve", {cmd_register_callback_function_unhighlight_curve, K::callBack}},
      {"register_callback_function_activate_curve", {cmd_register_callback_function_activate_curve, K::callBack}},
  };
  return map;
}

using cDirectWords = wxZeruZarurereCommandWords;
constexpr cDirectWords::eNeed kDirectOptional = cDirectWords::optional;

// The names a curve style takes, and the range of its numbers.
constexpr int kDirectWidthLowest = 1;
constexpr int kDirectWidthHighest = 5;
constexpr int kDirectComponentHighest = 255;
constexpr int kDirectNotGiven = -1;

// The line style names, or the symbol names, of a curve style.
enum class eDirectStyleNames { lines, symbols };

std::vector<std::string_view> directNames(eDirectStyleNames which) {
  static const auto namesOf = [](std::string (*nameOf)(int)) {
    std::vector<std::string> names;
    for (int k = 0; !nameOf(k).empty(); ++k) names.push_back(nameOf(k));
    return names;
  };
  static const std::vector<std::string> lines =
      namesOf(static_cast<std::string (*)(int)>(curveStyle::line_style_type_to_string));
  static const std::vector<std::string> symbols =
      namesOf(static_cast<std::string (*)(int)>(curveStyle::symbol_type_to_string));
  const std::vector<std::string>& names = which == eDirectStyleNames::lines ? lines : symbols;
  return std::vector<std::string_view>(names.begin(), names.end());
}

// False when the words the browser command needs are missing.
bool directBrowserWords(wxZeruZarurereCommand& c, cDirectWords& words, eDirectKind kind) {
  switch (kind) {
    case eDirectKind::browserOrder:
      for (unsigned i = 1; i < words.count(); ++i) {
        std::string word;
        words.text(i, word);
        c.returnValues.push_back(word);
      }
      return true;
    case eDirectKind::browserStyle:
      return words.text(1, c.textArgument, kDirectOptional);
    case eDirectKind::browserFilter:
      if (!words.text(1, c.curveName, kDirectOptional) || !words.text(2, c.textArgument, kDirectOptional))
        return false;
      words.flag(3, c.flagValue, kDirectOptional);
      return true;
    case eDirectKind::browserNumberFilter:
      if (!words.text(1, c.curveName, kDirectOptional)) return false;
      for (unsigned i = 2; i <= 5; ++i) {
        double value = std::numeric_limits<double>::quiet_NaN();
        words.real(i, value, kDirectOptional);
        c.values.push_back(value);
      }
      return true;
    default:
      return false;
  }
}

void directWait(wxZeruZarurereCommand& c, cDirectWords& words) {
  c.type = cmd_wait;
  double seconds = 0;
  if (!words.real(1, seconds)) return;
  // A time that is not finite has no timer count: refused like a negative
  // one.
  if (!std::isfinite(seconds) || seconds < 0)
    words.refuse(1, "is no time to wait: it must be a finite number of seconds, 0 or more");
  else
    c.numberArgument = seconds;
}

// Limits as plain reals until the first percentage; from then on every
// limit counts as a percentage, with or without its sign.
void directZoom(wxZeruZarurereCommand& c, cDirectWords& words) {
  c.type = cmd_zoom;
  if (!words.text(1, c.plotName)) return;
  c.zoomInPercent = false;
  bool filled = false;
  for (unsigned word = 2; word <= 7 && words.has(word); ++word) {
    double value = 0;
    if (!words.realOrPercentage(word, value)) return;
    if (words.writtenAsPercentage(word)) c.zoomInPercent = true;
    c.zoomLimits[word - 2] = value;
    filled = true;
  }
  if (!filled) c.zoomLimits.clear();
}

void directSetCursor(wxZeruZarurereCommand& c, cDirectWords& words) {
  c.type = cmd_set_cursor;
  if (!words.text(1, c.plotName)) return;
  if (words.realOrPercentage(2, c.cursorPosition)) c.cursorInPercent = words.writtenAsPercentage(2);
}

// cmd_add_plot_on_other_page, cmd_add_plot on the same page, or
// cmd_add_plot_and_make_visible on the same page and shown at once.
void directAddPlot(wxZeruZarurereCommand& c, cDirectWords& words) {
  c.type = cmd_add_plot;
  words.text(1, c.plotName);
  words.text(2, c.plotType, cDirectWords::required, true);
  bool samePage = true;
  bool makeVisible = false;
  words.flag(3, samePage, kDirectOptional);
  words.flag(4, makeVisible, kDirectOptional);
  if (!words.ok()) return;
  c.type = !samePage ? cmd_add_plot_on_other_page
                     : (makeVisible ? cmd_add_plot_and_make_visible : cmd_add_plot);
  if (c.plotType == "table")
    c.plotType = "spreadsheet";
  else if (c.plotType == "analog_bus")
    c.plotType = "analog_connected";
}

// A style or symbol name; an empty word or "x" (as the embedding program
// writes it) stands for one not given.
void directStyleName(cDirectWords& words, unsigned word, std::string& out, eDirectStyleNames which) {
  std::string written;
  if (!words.text(word, written, kDirectOptional) || written.empty() || written == "x") return;
  words.choice(word, out, directNames(which), kDirectOptional);
}

// Line width and colour from first on; -1 stands for a value not given.
void directStyleNumbers(cDirectWords& words, unsigned first, int* const width, int* const (&colour)[3]) {
  words.integerInRange(first, *width, kDirectWidthLowest, kDirectWidthHighest, kDirectNotGiven);
  for (unsigned i = 0; i < 3; ++i)
    words.integerInRange(first + 1 + i, *colour[i], 0, kDirectComponentHighest, kDirectNotGiven);
}

void directCurveStyle(wxZeruZarurereCommand& c, cDirectWords& words) {
  const eDirectStyleNames lineName = eDirectStyleNames::lines;
  const eDirectStyleNames symbolName = eDirectStyleNames::symbols;
  directStyleName(words, 3, c.realLineStyle, lineName);
  directStyleName(words, 4, c.realSymbol, symbolName);
  int* const realColour[3] = {&c.realRed, &c.realGreen, &c.realBlue};
  directStyleNumbers(words, 5, &c.realLineWidth, realColour);
  directStyleName(words, 9, c.imagLineStyle, lineName);
  directStyleName(words, 10, c.imagSymbol, symbolName);
  int* const imagColour[3] = {&c.imagRed, &c.imagGreen, &c.imagBlue};
  directStyleNumbers(words, 11, &c.imagLineWidth, imagColour);
}

}  // namespace

template <class Kind, class Words>
void wxZeruZarurereCommand::readDirectFileWords(Kind kind, Words& words) {
  std::string word;
  switch (kind) {
    case eDirectKind::existingFile:
      words.text(1, word);
      fileName = computeAbsoluteFileName(baseDirectory, word);
      break;
    case eDirectKind::reloadFile:
      words.text(1, word);
      // The section to read again, as written.
      sectionName = word;
      fileName = computeAbsoluteFileName(baseDirectory, word);
      secondFileName = fileName;
      if (words.text(2, word, kDirectOptional)) secondFileName = computeAbsoluteFileName(baseDirectory, word);
      break;
    case eDirectKind::socket:
      words.text(1, textArgument);
      words.integer(2, integerArgument);
      break;
    case eDirectKind::optionalFlag:
      flagValue = true;
      words.flag(1, flagValue, kDirectOptional);
      break;
    case eDirectKind::exportPage:
      words.text(1, plotName);
      words.text(2, word);
      fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::compareFiles:
      words.text(1, word);
      fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      word.clear();
      words.text(2, word);
      textArgument = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::configurationFile:
      if (words.text(1, word, kDirectOptional)) fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::statusBarMessage:
      words.integer(1, integerArgument);
      words.text(2, textArgument);
      words.text(3, fileName, kDirectOptional);
      break;
    case eDirectKind::statusBarProgress:
      words.realOrPercentage(1, numberArgument);
      break;
    case eDirectKind::callBack:
      words.text(1, textArgument);
      break;
    default:
      break;
  }
}

template <class Kind, class Words>
void wxZeruZarurereCommand::readDirectCurveWords(Kind kind, Words& words) {
  switch (kind) {
    case eDirectKind::sectionName:
      words.text(1, sectionName);
      break;
    case eDirectKind::sectionIndex:
      words.integer(1, sectionIndex);
      break;
    case eDirectKind::curveByIndex:
      words.text(1, sectionName);
      words.integer(2, itemIndex);
      break;
    case eDirectKind::curveUnit:
      words.text(1, sectionName);
      words.text(2, curveName);
      break;
    case eDirectKind::addCurve:
      words.text(1, sectionName);
      words.text(2, curveName);
      words.flag(3, complexValues);
      if (words.text(4, xTypeName, kDirectOptional) && words.text(5, yTypeName, kDirectOptional))
        words.realsToEnd(6, values);
      break;
    case eDirectKind::addPoints:
      words.text(1, sectionName);
      words.text(2, curveName);
      words.realsToEnd(3, values);
      break;
    case eDirectKind::highlightCurve:
      words.text(1, sectionName);
      words.text(2, curveName);
      flagValue = true;
      words.flag(3, flagValue, kDirectOptional);
      break;
    case eDirectKind::setCurveStyle:
      words.text(1, sectionName);
      words.text(2, curveName);
      directCurveStyle(*this, words);
      break;
    default:
      break;
  }
}

template <class Kind, class Words>
void wxZeruZarurereCommand::readDirectPlotWords(Kind kind, Words& words) {
  std::string word;
  switch (kind) {
    case eDirectKind::plotName:
      words.text(1, plotName);
      break;
    case eDirectKind::plotIndex:
      words.integer(1, itemIndex);
      break;
    case eDirectKind::addCurveToPlot:
      words.text(1, sectionName);
      words.text(2, curveName);
      words.text(3, plotName);
      words.flag(4, flagValue, kDirectOptional);
      if (words.text(5, word, kDirectOptional)) fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::addCurveToPlotByIndex:
      words.text(1, plotName);
      words.text(2, sectionName);
      words.integer(3, itemIndex);
      words.flag(4, flagValue, kDirectOptional);
      if (words.text(5, word, kDirectOptional)) fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::setXAxisType:
      words.text(1, plotName);
      words.choice(2, textArgument, {"lin", "linear", "log", "logarithmic"}, cDirectWords::required, true);
      break;
    case eDirectKind::setFilter:
      words.text(1, plotName);
      words.text(2, curveName);
      words.text(3, textArgument);
      break;
    case eDirectKind::setNumberFilter:
      words.text(1, plotName);
      words.text(2, curveName);
      words.realsToEnd(3, values);
      break;
    case eDirectKind::sortColumn:
      words.text(1, plotName);
      words.integer(2, itemIndex);
      words.choice(3, textArgument, {"up", "down", "none"}, cDirectWords::required, true);
      break;
    case eDirectKind::moveColumn:
      words.text(1, plotName);
      words.integer(2, itemIndex);
      words.integer(3, integerArgument);
      break;
    default:
      break;
  }
}

bool wxZeruZarurereCommand::parseDirectCommand(const std::string& keyword, cDirectWords& words) {
  const cDirectMap& map = directKeywords();
  const auto found = map.find(keyword);
  if (found == map.end()) return false;
  const cDirectEntry entry = found->second;

  switch (entry.kind) {
    case eDirectKind::browserOrder:
    case eDirectKind::browserStyle:
    case eDirectKind::browserFilter:
    case eDirectKind::browserNumberFilter:
      // Without their words these succeed and keep act_no_command.
      if (directBrowserWords(*this, words, entry.kind)) type = entry.number;
      return true;
    case eDirectKind::wait:
      directWait(*this, words);
      return true;
    case eDirectKind::zoom:
      directZoom(*this, words);
      return true;
    case eDirectKind::setCursor:
      directSetCursor(*this, words);
      return true;
    case eDirectKind::addPlot:
      directAddPlot(*this, words);
      return true;
    default:
      break;
  }

  type = entry.number;
  readDirectFileWords(entry.kind, words);
  readDirectCurveWords(entry.kind, words);
  readDirectPlotWords(entry.kind, words);
  return true;
}
