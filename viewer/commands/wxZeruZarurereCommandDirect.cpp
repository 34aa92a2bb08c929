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
      {"shut_down_interactive_socket", {323, K::none}},
      {"debug_mode_on", {320, K::none}},
      {"debug_mode_off", {321, K::none}},
      {"hide", {366, K::none}},
      {"show", {365, K::none}},
      {"close_all", {351, K::none}},
      {"get_number_of_sections", {354, K::none}},
      {"get_number_of_post_process_sections", {355, K::none}},
      {"get_number_of_plots", {385, K::none}},
      {"get_current_plot_name", {388, K::none}},
      {"get_status", {315, K::none}},
      {"get_configuration_file_name", {463, K::none}},
      {"open_file", {350, K::existingFile}},
      {"execute_command_file", {316, K::existingFile}},
      {"register_command_file", {317, K::existingFile}},
      {"unregister_command_file", {318, K::existingFile}},
      {"close_file", {353, K::existingFile}},
      {"reload_file", {381, K::reloadFile}},
      {"start_interactive_socket", {322, K::socket}},
      {"wait", {319, K::wait}},
      {"close_section", {352, K::sectionName}},
      {"get_section_number_of_curves", {356, K::sectionName}},
      {"get_section_file_name", {360, K::sectionName}},
      {"get_section_x_unit", {361, K::sectionName}},
      {"add_section", {382, K::sectionName}},
      {"get_section_name", {359, K::sectionIndex}},
      {"get_curve_name", {362, K::curveByIndex}},
      {"get_curve_y_unit", {363, K::curveUnit}},
      {"get_curve_x_unit", {364, K::curveUnit}},
      {"activate_measurements", {370, K::optionalFlag}},
      {"use_as_drop_proxy", {369, K::optionalFlag}},
      {"activate_statistics", {371, K::optionalFlag}},
      {"set_browser_item_order", {372, K::browserOrder}},
      {"set_browser_run_parameter_order", {377, K::browserOrder}},
      {"set_browser_sweep_variable_order", {380, K::browserOrder}},
      {"set_browser_run_parameter_style", {376, K::browserStyle}},
      {"set_browser_run_parameter_filter", {374, K::browserFilter}},
      {"set_browser_sweep_variable_filter", {378, K::browserFilter}},
      {"set_browser_run_parameter_number_filter", {375, K::browserNumberFilter}},
      {"set_browser_sweep_variable_number_filter", {379, K::browserNumberFilter}},
      {"add_curve", {383, K::addCurve}},
      {"add_points", {384, K::addPoints}},
      {"make_tab_visible", {392, K::plotName}},
      {"delete_tab", {396, K::plotName}},
      {"make_plot_visible", {397, K::plotName}},
      {"close_plot", {399, K::plotName}},
      {"clear_plot", {398, K::plotName}},
      {"maximize_plot", {441, K::plotName}},
      {"minimize_plot", {442, K::plotName}},
      {"clear_filters", {455, K::plotName}},
      {"spreadsheet_get_nb_sweep_variable_columns", {458, K::plotName}},
      {"get_plot_name", {386, K::plotIndex}},
      {"add_plot", {390, K::addPlot}},
      {"add_curve_to_plot", {400, K::addCurveToPlot}},
      {"add_curve_to_plot_by_index", {406, K::addCurveToPlotByIndex}},
      {"highlight_curve", {408, K::highlightCurve}},
      {"zoom", {419, K::zoom}},
      {"set_cursor", {420, K::setCursor}},
      {"set_curve_style", {421, K::setCurveStyle}},
      {"set_x_axis_type", {422, K::setXAxisType}},
      {"set_filter", {456, K::setFilter}},
      {"set_number_filter", {457, K::setNumberFilter}},
      {"spreadsheet_sort_column", {459, K::sortColumn}},
      {"spreadsheet_move_column", {460, K::moveColumn}},
      {"export_page_as_jpg", {443, K::exportPage}},
      {"export_page_as_png", {444, K::exportPage}},
      {"export_page_as_bmp", {445, K::exportPage}},
      {"export_page_as_tif", {446, K::exportPage}},
      {"export_page_as_svg", {447, K::exportPage}},
      {"export_as_data", {448, K::exportPage}},
      {"compare_files", {452, K::compareFiles}},
      {"read_configuration_file", {461, K::configurationFile}},
      {"save_configuration_file", {462, K::configurationFile}},
      {"show_status_bar_message", {464, K::statusBarMessage}},
      {"show_status_bar_progress", {465, K::statusBarProgress}},
      {"register_callback_function_close_button", {472, K::callBack}},
      {"register_callback_function_highlight_curve", {473, K::callBack}},
      {"register_callback_function_unhighlight_curve", {475, K::callBack}},
      {"register_callback_function_activate_curve", {474, K::callBack}},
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

// 389 on another page, 390 on the same page, 391 on the same page and
// shown at once.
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
      // Without their words these succeed and keep number 310.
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

