// The command record: reset, the parse of one line into it, and the
// helpers shared by every command (critical set, results, "*" plot names,
// absolute file names).
#include "viewer/commands/wxZeruZarurereCommand.h"

#include <limits>
#include <string>

#include "base/cExceptions.h"
#include "base/cOxLogger.h"
#include "base/files/cOxFilePath.h"
#include "base/parsers/cInteractiveParser.h"
#include "base/text/cOxString.h"
#include "viewer/commands/wxZeruZarurereCommandKeywords.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandWords.h"

namespace {

constexpr double kCommandNoLimit = std::numeric_limits<double>::quiet_NaN();

// The keyword whose second word is a length followed by exactly that many
// characters (cmd_show_string_in_text_editor).
bool commandIsLengthPrefixed(const std::string& text) {
  static const std::string keyword = [] {
    std::string word;
    std::string callTip;
    wxZeruZarurereCommand::getCmdAndCallTip(
        zeruZarurereCommandNumber::cmd_show_string_in_text_editor, word, callTip);
    return word;
  }();
  if (text.size() < keyword.size()) return false;
  for (size_t i = 0; i < keyword.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != keyword[i]) return false;
  }
  return true;
}

}  // namespace

void wxZeruZarurereCommand::clear() {
  wxZeruZarurereAction::clear();
  type = zeruZarurereAction::act_no_command;
  commandText.clear();
  sectionIndex = -1;
  itemIndex = -1;
  realLineWidth = realRed = realGreen = realBlue = -1;
  imagLineWidth = imagRed = imagGreen = imagBlue = -1;
  fileName.clear();
  secondFileName.clear();
  sectionName.clear();
  curveName.clear();
  xTypeName.clear();
  yTypeName.clear();
  plotType.clear();
  realLineStyle.clear();
  realSymbol.clear();
  imagLineStyle.clear();
  imagSymbol.clear();
  values.clear();
  zoomInPercent = false;
  zoomLimits.assign(6, kCommandNoLimit);
  cursorInPercent = false;
  cursorPosition = 0;
  complexValues = false;
  returnValues.clear();
  flagValue = false;
  numberArgument = 0;
  textArgument.clear();
  integerArgument = 0;
  flagRecorded = false;
}

bool wxZeruZarurereCommand::parseCommandString(const std::string& text, ox3::cOxLogger&) {
  clear();
  commandText = text;
  ox3::cInteractiveParser parser;
  if (commandIsLengthPrefixed(text))
    parser.parseCmdAndLengthAndString(commandText, remainingText);
  else
    parser.parse(commandText, remainingText);

  std::string keyword;
  if (!parser.getAsString(0, keyword, true)) return false;
  if (!keyword.empty() && keyword[0] == '#') {
    type = zeruZarurereAction::act_comment;
    return true;
  }
  wxZeruZarurereCommandWords words(parser);
  const bool read = parseKeyword(keyword, words);
  if (!words.ok()) failureReason = words.failure();
  return read && words.ok();
}

bool wxZeruZarurereCommand::parseKeyword(const std::string& keyword, wxZeruZarurereCommandWords& words) {
  if (parseDirectCommand(keyword, words)) return true;
  if (keyword == "set_option" || keyword == "set_string_option" || keyword == "set_gui_option") {
    const bool gui = keyword == "set_gui_option";
    if (handleSetAnyOption(words) || (gui ? handleSetGuiOption(words) : handleSetOption(words)) ||
        (gui ? handleSetOption(words) : handleSetGuiOption(words)))
      return true;
    std::string name;
    words.text(1, name, wxZeruZarurereCommandWords::optional, true);
    words.refuseLine("no option is named \"" + name + "\"");
    return false;
  }
  type = zeruZarurereCommandKeywords::findCommand(keyword);
  if (type == zeruZarurereAction::act_unknown_command || type == zeruZarurereAction::act_no_command) {
    words.refuseLine("unknown command");
    return false;
  }
  if (parseArguments(words, actionNumber())) return true;
  words.refuseLine("the viewer reads no words for this command");
  return false;
}

bool wxZeruZarurereCommand::checkCommandIsCritical() const {
  const unsigned n = type;
  if (n < zeruZarurereAction::act_no_command || n > zeruZarurereAction::act_last) return true;
  auto in = [n](unsigned first, unsigned last) { return n >= first && n <= last; };
  using namespace zeruZarurereCommandNumber;
  return in(cmd_execute_command_file, cmd_unregister_command_file) ||
         n == cmd_start_interactive_socket || n == cmd_shut_down_interactive_socket ||
         in(cmd_open_file, cmd_close_file) || n == cmd_close || n == cmd_activate_measurements ||
         n == cmd_activate_statistics || in(cmd_reload_file, cmd_add_points) ||
         n == cmd_delete_tab || in(cmd_close_plot, cmd_add_curve_to_plot_by_id_and_index) ||
         in(cmd_add_n_dimensional_curve_to_plot_by_index,
            cmd_remove_n_dimensional_curve_from_plot_by_index) ||
         n == cmd_zoom || n == cmd_set_cursor || in(cmd_set_x_axis_type, cmd_set_y2_axis_label) ||
         in(cmd_clear_filters, cmd_spreadsheet_move_column) ||
         in(cmd_show_command_file_in_text_editor, cmd_show_text_editor) ||
         n == zeruZarurereAction::act_without_keyword || n == opt_use_notebook_with_tabs ||
         n == opt_use_white_background || n == opt_make_curve_style_changes_global ||
         n == opt_incremental_file_reload || n == opt_file_can_be_closed_by_user;
}

void wxZeruZarurereCommand::pushReturnValue(long value) { returnValues.push_back(std::to_string(value)); }

int wxZeruZarurereCommand::fail(const std::string& reason) {
  failureReason = reason;
  return ox3::rc_failed;
}

bool wxZeruZarurereCommand::checkNamesACommand() const {
  if (!commandText.empty()) return true;
  std::string name, callTip;
  getCmdAndCallTip(actionNumber(), name, callTip);
  return !name.empty();
}

std::string wxZeruZarurereCommand::failureLine(int code) const {
  std::string name = commandText;
  if (name.empty()) {
    std::string callTip;
    getCmdAndCallTip(actionNumber(), name, callTip);
  }
  if (name.empty()) name = "number " + std::to_string(actionNumber());
  std::string reason = failureReason;
  if (reason.empty())
    reason = code == ox3::rc_file_not_found ? "a file it names was not found"
                                            : "the viewer did not carry it out and gave no reason";
  if (!commandSource.empty()) return commandSource + ": " + name + ": " + reason;
  if (reason.back() != '.') reason += '.';
  return "Interactive Mode: the command \"" + name + "\" failed: " + reason;
}

std::string wxZeruZarurereCommand::parseFailureLine(const std::string& shown, const std::string& shownReason) const {
  const std::string reason = shownReason.empty() ? "the viewer could not read it" : shownReason;
  if (!commandSource.empty()) return commandSource + ": " + shown + ": " + reason;
  return "Interactive Mode: parsing of the command \"" + shown + "\" failed: " + reason + ".";
}

void wxZeruZarurereCommand::substitutePlotName(std::string& command, const std::string& plot) {
  if (plot.empty()) return;
  ox3::cOxLogger dropped;
  if (!parseCommandString(command, dropped) || plotName != "*") return;
  const std::string quoted = "\"" + plot + "\"";
  std::string copy = command;
  size_t at = copy.find("\"*\"");
  if (at != std::string::npos) {
    copy.replace(at, 3, quoted);
  } else {
    at = copy.find('*');
    if (at == std::string::npos) return;
    copy.replace(at, 1, quoted);
  }
  command = copy;
}

std::string wxZeruZarurereCommand::expandHomeFolder(const std::string& name) {
  if (name != "~" && name.compare(0, 2, "~/") != 0) return name;
  return ox3::cOxFilePath(name).name();
}

std::string wxZeruZarurereCommand::computeAbsoluteFileName(const std::string& directory, const std::string& written) {
  const std::string name = expandHomeFolder(written);
  if (name.empty()) return name;
  ox3::cOxFilePath path(name);
  if (path.isAbsolutePath()) {
    if (path.exists()) return name;
    return path.resolveWildcardCharacters() ? path.name() : name;
  }
  if (directory.empty()) return name;
  ox3::cOxFilePath joined(directory + (name[0] == '/' ? "" : "/") + name);
  return joined.exists() ? joined.name() : name;
}

std::string wxZeruZarurereCommand::computeAbsoluteFileNameMightNotExist(const std::string& directory,
                                                                        const std::string& written) {
  const std::string name = expandHomeFolder(written);
  if (name.empty() || name[0] == '/' || name[0] == '~' || directory.empty()) return name;
  return ox3::cOxFilePath(directory + "/" + name).name();
}
