// The command record: reset, the parse of one line into it, and the
// helpers shared by every command (critical set, results, "*" plot names,
// absolute file names).
#include "viewer/commands/wxZeruZarurereCommand.h"

#include <limits>
#include <string>

#include "base/cOxLogger.h"
#include "base/files/cOxFilePath.h"
#include "base/parsers/cInteractiveParser.h"
#include "base/text/cOxString.h"
#include "viewer/commands/wxZeruZarurereCommandKeywords.h"

namespace {

constexpr double kCommandNoLimit = std::numeric_limits<double>::quiet_NaN();

// The keyword whose second word is a length followed by exactly that many
// characters (action 481).
bool commandIsLengthPrefixed(const std::string& text) {
  static const std::string keyword = [] {
    std::string word;
    std::string callTip;
    wxZeruZarurereCommand::getCmdAndCallTip(static_cast<zeruZarurereAction::act_type>(481), word, callTip);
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

bool wxZeruZarurereCommand::parseCommandString(const std::string& text, ox3::cOxLogger& logger) {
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
  bool result = false;
  if (parseDirectCommand(parser, keyword, logger, result)) return result;

  if (keyword == "set_option" || keyword == "set_string_option")
    return handleSetAnyOption(parser, logger) || handleSetOption(parser, logger) || handleSetGuiOption(parser, logger);
  if (keyword == "set_gui_option")
    return handleSetAnyOption(parser, logger) || handleSetGuiOption(parser, logger) || handleSetOption(parser, logger);

  type = zeruZarurereCommandKeywords::findCommand(keyword);
  if (type == zeruZarurereAction::act_unknown_command) return false;
  return parseArguments(parser, actionNumber());
}

bool wxZeruZarurereCommand::checkCommandIsCritical() const {
  const unsigned n = type;
  if (n < zeruZarurereAction::act_no_command || n > zeruZarurereAction::act_last) return true;
  auto in = [n](unsigned first, unsigned last) { return n >= first && n <= last; };
  return in(316, 318) || n == 322 || n == 323 || in(350, 353) || n == 367 || n == 370 || n == 371 || in(381, 384) ||
         n == 396 || in(399, 407) || in(414, 416) || n == 419 || n == 420 || in(422, 425) || in(455, 460) ||
         in(479, 482) || n == 493 || n == 497 || n == 510 || n == 523 || n == 587 || n == 588;
}

void wxZeruZarurereCommand::pushReturnValue(long value) { returnValues.push_back(std::to_string(value)); }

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

std::string wxZeruZarurereCommand::computeAbsoluteFileName(const std::string& directory, const std::string& name) {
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
                                                                        const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '~' || directory.empty()) return name;
  return ox3::cOxFilePath(directory + "/" + name).name();
}
