// The keywords the parser compares itself, before the keyword table: each
// sets its number and reads its words into the record's typed fields.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/cOxLogger.h"
#include "base/parsers/cInteractiveParser.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"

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

// Reads required words and keeps the branch's result: each word that is
// missing or unreadable writes its message (unless the word is read
// silently) and makes the result false, and reading goes on.
class cDirectWords {
 public:
  cDirectWords(const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) : m_parser(parser), m_logger(logger) {}

  void text(unsigned word, std::string& out, bool lowerCase = false) {
    check(word, m_parser.getAsString(word, out, lowerCase));
  }
  void integer(unsigned word, int& out) { check(word, m_parser.getAsInt(word, out)); }
  void boolean(unsigned word, bool& out) { check(word, m_parser.getAsBool(word, out)); }
  // The same, writing nothing when the word is bad.
  void silentText(unsigned word, std::string& out) { m_ok = m_parser.getAsString(word, out, false) && m_ok; }
  void silentInteger(unsigned word, int& out) { m_ok = m_parser.getAsInt(word, out) && m_ok; }
  void silentRealOrPercentage(unsigned word, double& out) {
    m_ok = m_parser.getAsDoubleOrPercentage(word, out) && m_ok;
  }
  // The third word of "set_filter" has a message of its own.
  void textWithMessage(unsigned word, std::string& out, const char* message) {
    if (m_parser.getAsString(word, out, false)) return;
    m_logger.warnMsg(message);
    m_ok = false;
  }
  bool ok() const { return m_ok; }

 private:
  void check(unsigned word, bool read) {
    if (read) return;
    static const char* const messages[] = {"Interactive Mode: bad 1st argument.", "Interactive Mode: bad 2nd argument.",
                                           "Interactive Mode: bad 3rd argument."};
    if (word >= 1 && word <= 3) m_logger.warnMsg(messages[word - 1]);
    m_ok = false;
  }

  const ox3::cInteractiveParser& m_parser;
  ox3::cOxLogger& m_logger;
  bool m_ok = true;
};

// Words from first on, as reals, up to the first word that is not one.
void directAppendReals(const ox3::cInteractiveParser& parser, unsigned first, std::vector<double>& out) {
  double value = 0;
  for (unsigned word = first; parser.getAsDouble(word, value); ++word) out.push_back(value);
}

// False when the words the browser command needs are missing.
bool directBrowserWords(wxZeruZarurereCommand& c, const ox3::cInteractiveParser& parser, eDirectKind kind) {
  std::string word;
  switch (kind) {
    case eDirectKind::browserOrder:
      for (unsigned i = 1; parser.getAsString(i, word, false); ++i) c.returnValues.push_back(word);
      return true;
    case eDirectKind::browserStyle:
      return parser.getAsString(1, c.textArgument, false);
    case eDirectKind::browserFilter:
      if (!parser.getAsString(1, c.curveName, false) || !parser.getAsString(2, c.textArgument, false)) return false;
      parser.getAsBool(3, c.flagValue);
      return true;
    case eDirectKind::browserNumberFilter:
      if (!parser.getAsString(1, c.curveName, false)) return false;
      for (unsigned i = 2; i <= 5; ++i) {
        double value = 0;
        c.values.push_back(parser.getAsDouble(i, value) ? value : std::numeric_limits<double>::quiet_NaN());
      }
      return true;
    default:
      return false;
  }
}

bool directWait(wxZeruZarurereCommand& c, const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) {
  c.type = cmd_wait;
  double seconds = 0;
  // A time that is not finite has no timer count: refused like a negative
  // one.
  if (parser.getAsDouble(1, seconds) && std::isfinite(seconds) && seconds >= 0) {
    c.numberArgument = seconds;
    return true;
  }
  logger.errorMsg("Interactive Command \"" + c.commandText + "\" : bad 1st argument.");
  return false;
}

// Limits as plain reals until the first percentage; from then on every
// limit counts as a percentage, with or without its sign.
bool directZoom(wxZeruZarurereCommand& c, const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) {
  c.type = cmd_zoom;
  if (!parser.getAsString(1, c.plotName, false)) {
    logger.warnMsg("Interactive Mode: bad 1st argument.");
    return false;
  }
  c.zoomInPercent = false;
  bool filled = false;
  for (unsigned word = 2; word <= 7; ++word) {
    double value = 0;
    bool read = false;
    if (c.zoomInPercent) {
      read = parser.getAsDoubleOrPercentage(word, value);
    } else if (parser.getAsDouble(word, value)) {
      read = true;
    } else if (parser.getAsPercentage(word, value)) {
      read = true;
      c.zoomInPercent = true;
    }
    if (!read) continue;
    c.zoomLimits[word - 2] = value;
    filled = true;
  }
  if (!filled) c.zoomLimits.clear();
  return true;
}

bool directSetCursor(wxZeruZarurereCommand& c, const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) {
  c.type = cmd_set_cursor;
  if (!parser.getAsString(1, c.plotName, false)) {
    logger.warnMsg("Interactive Mode: bad 1st argument.");
    return false;
  }
  if (parser.getAsDouble(2, c.cursorPosition)) return true;
  if (parser.getAsPercentage(2, c.cursorPosition)) {
    c.cursorInPercent = true;
    return true;
  }
  logger.warnMsg("Interactive Mode: bad 2nd argument.");
  return false;
}

// cmd_add_plot_on_other_page, cmd_add_plot on the same page, or
// cmd_add_plot_and_make_visible on the same page and shown at once.
bool directAddPlot(wxZeruZarurereCommand& c, const ox3::cInteractiveParser& parser, ox3::cOxLogger& logger) {
  c.type = cmd_add_plot;
  cDirectWords words(parser, logger);
  words.text(1, c.plotName);
  words.text(2, c.plotType, true);
  if (!words.ok()) return false;
  bool samePage = true;
  bool makeVisible = false;
  parser.getAsBool(3, samePage);
  parser.getAsBool(4, makeVisible);
  c.type = !samePage ? cmd_add_plot_on_other_page
                     : (makeVisible ? cmd_add_plot_and_make_visible : cmd_add_plot);
  if (c.plotType == "table")
    c.plotType = "spreadsheet";
  else if (c.plotType == "analog_bus")
    c.plotType = "analog_connected";
  return true;
}

void directCurveStyle(wxZeruZarurereCommand& c, const ox3::cInteractiveParser& parser) {
  parser.getAsString(3, c.realLineStyle, false);
  parser.getAsString(4, c.realSymbol, false);
  int* const realInts[] = {&c.realLineWidth, &c.realRed, &c.realGreen, &c.realBlue};
  for (unsigned i = 0; i < 4; ++i) parser.getAsInt(5 + i, *realInts[i]);
  parser.getAsString(9, c.imagLineStyle, false);
  parser.getAsString(10, c.imagSymbol, false);
  int* const imagInts[] = {&c.imagLineWidth, &c.imagRed, &c.imagGreen, &c.imagBlue};
  for (unsigned i = 0; i < 4; ++i) parser.getAsInt(11 + i, *imagInts[i]);
}

}  // namespace

template <class Kind, class Words>
void wxZeruZarurereCommand::readDirectFileWords(Kind kind, const ox3::cInteractiveParser& parser, Words& words) {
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
      if (parser.getAsString(2, word, false)) secondFileName = computeAbsoluteFileName(baseDirectory, word);
      break;
    case eDirectKind::socket:
      words.text(1, textArgument);
      words.integer(2, integerArgument);
      break;
    case eDirectKind::optionalFlag:
      flagValue = true;
      parser.getAsBool(1, flagValue);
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
      if (parser.getAsString(1, word, false)) fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::statusBarMessage:
      words.silentInteger(1, integerArgument);
      words.silentText(2, textArgument);
      parser.getAsString(3, fileName, false);
      break;
    case eDirectKind::statusBarProgress:
      words.silentRealOrPercentage(1, numberArgument);
      break;
    case eDirectKind::callBack:
      words.silentText(1, textArgument);
      break;
    default:
      break;
  }
}

template <class Kind, class Words>
void wxZeruZarurereCommand::readDirectCurveWords(Kind kind, const ox3::cInteractiveParser& parser, Words& words) {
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
      words.boolean(3, complexValues);
      if (parser.getAsString(4, xTypeName, false) && parser.getAsString(5, yTypeName, false))
        directAppendReals(parser, 6, values);
      break;
    case eDirectKind::addPoints:
      words.text(1, sectionName);
      words.text(2, curveName);
      directAppendReals(parser, 3, values);
      break;
    case eDirectKind::highlightCurve:
      words.text(1, sectionName);
      words.text(2, curveName);
      flagValue = true;
      parser.getAsBool(3, flagValue);
      break;
    case eDirectKind::setCurveStyle:
      words.text(1, sectionName);
      words.text(2, curveName);
      directCurveStyle(*this, parser);
      break;
    default:
      break;
  }
}

template <class Kind, class Words>
void wxZeruZarurereCommand::readDirectPlotWords(Kind kind, const ox3::cInteractiveParser& parser, Words& words) {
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
      parser.getAsBool(4, flagValue);
      if (parser.getAsString(5, word, false)) fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::addCurveToPlotByIndex:
      words.text(1, plotName);
      words.text(2, sectionName);
      words.integer(3, itemIndex);
      parser.getAsBool(4, flagValue);
      if (parser.getAsString(5, word, false)) fileName = computeAbsoluteFileNameMightNotExist(baseDirectory, word);
      break;
    case eDirectKind::setXAxisType:
      words.text(1, plotName);
      words.text(2, textArgument);
      break;
    case eDirectKind::setFilter:
      words.text(1, plotName);
      words.text(2, curveName);
      words.textWithMessage(3, textArgument, "Interactive Mode: bad 3nd argument.");
      break;
    case eDirectKind::setNumberFilter:
      words.text(1, plotName);
      words.text(2, curveName);
      directAppendReals(parser, 3, values);
      break;
    case eDirectKind::sortColumn:
      words.text(1, plotName);
      words.integer(2, itemIndex);
      words.text(3, textArgument);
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

bool wxZeruZarurereCommand::parseDirectCommand(const ox3::cInteractiveParser& parser, const std::string& keyword,
                                               ox3::cOxLogger& logger, bool& result) {
  const cDirectMap& map = directKeywords();
  const auto found = map.find(keyword);
  if (found == map.end()) return false;
  const cDirectEntry entry = found->second;
  cDirectWords words(parser, logger);
  result = true;

  switch (entry.kind) {
    case eDirectKind::browserOrder:
    case eDirectKind::browserStyle:
    case eDirectKind::browserFilter:
    case eDirectKind::browserNumberFilter:
      // Without their words these succeed and keep act_no_command.
      if (directBrowserWords(*this, parser, entry.kind)) type = entry.number;
      return true;
    case eDirectKind::wait:
      result = directWait(*this, parser, logger);
      return true;
    case eDirectKind::zoom:
      result = directZoom(*this, parser, logger);
      return true;
    case eDirectKind::setCursor:
      result = directSetCursor(*this, parser, logger);
      return true;
    case eDirectKind::addPlot:
      result = directAddPlot(*this, parser, logger);
      return true;
    default:
      break;
  }

  type = entry.number;
  readDirectFileWords(entry.kind, parser, words);
  readDirectCurveWords(entry.kind, parser, words);
  readDirectPlotWords(entry.kind, parser, words);
  result = words.ok();
  return true;
}

