#include "editor/actions/cOxTextEditorCommand.h"

#include <utility>

#include "base/parsers/cInteractiveParser.h"
#include "base/text/cOxString.h"

namespace {

using textEditorAction::act_type;

constexpr std::pair<act_type, const char*> kEditorCommandVerbs[] = {
    {textEditorAction::act_read_configuration_file, "read_configuration_file"},
    {textEditorAction::act_save_configuration_file, "save_configuration_file"},
    {textEditorAction::act_open_file, "open_file"},
    {textEditorAction::act_clear_editor, "clear_editor"},
    {textEditorAction::act_open_text_string, "open_text_string"},
    {textEditorAction::act_close, "close"},
    {textEditorAction::act_bring_window_to_front, "bring_window_to_front"},
    {textEditorAction::act_option_tool_bar_style, "set_option tool_bar_style"},
    {textEditorAction::act_option_sizer_padding, "set_option sizer_padding"},
    {textEditorAction::act_option_enable_status_bar, "set_option enable_status_bar"},
    {textEditorAction::act_option_show_exit_button, "set_option show_exit_button"},
    {textEditorAction::act_option_color_minimum_button_black, "set_option color_minimum_button_black"},
    {textEditorAction::act_option_bg_style_active, "set_option bg_style_active"},
    {textEditorAction::act_widget_is_hidden, "vnttext_widget_is_hidden"},
};

const std::string kOpenTextStringVerb = "open_text_string";

// A boolean word; a missing or unrecognised one counts as false.
long long commandFlag(const ox3::cInteractiveParser& parser, unsigned index) {
  bool value = false;
  return parser.getAsBool(index, value) && value ? 1 : 0;
}

}  // namespace

void cOxTextEditorCommand::clear() {
  cOxTextEditorAction::clear();
  commandText.clear();
  remainder.clear();
}

std::string cOxTextEditorCommand::cmdToString(act_type number) const {
  for (const auto& [verbNumber, verb] : kEditorCommandVerbs)
    if (verbNumber == number) return verb;
  return std::string();
}

bool cOxTextEditorCommand::parseCommand(const std::string& line) {
  clear();
  commandText = line;
  std::string head = line.substr(0, kOpenTextStringVerb.size());
  ox3::oxString::to_lower(head);
  ox3::cInteractiveParser parser;
  if (head == kOpenTextStringVerb)
    parser.parseCmdAndLengthAndString(commandText, remainder);
  else
    parser.parse(commandText, remainder);
  const std::vector<std::string>& words = parser.getWords();
  if (words.empty()) return false;
  std::string verb = words[0];
  ox3::oxString::to_lower(verb);
  if (!verb.empty() && verb[0] == '#') {
    type = textEditorAction::act_comment;
    return true;
  }
  if (verb == "set_option" && words.size() > 1) verb += " " + words[1];
  for (const auto& [number, text] : kEditorCommandVerbs)
    if (verb == text) return parseArguments(parser, number);
  return false;
}

bool cOxTextEditorCommand::parseArguments(const ox3::cInteractiveParser& parser, act_type number) {
  const size_t count = parser.getWords().size();
  std::string text;
  switch (number) {
    case textEditorAction::act_read_configuration_file:
    case textEditorAction::act_save_configuration_file:
      if (parser.getAsString(1, text, false)) setStringArgument(text, 0);
      break;
    case textEditorAction::act_open_file:
      if (count < 2) return false;
      parser.getAsString(1, text, false);
      setStringArgument(text, 0);
      setIntArgument(commandFlag(parser, 2), 0);
      setIntArgument(commandFlag(parser, 3), 1);
      break;
    case textEditorAction::act_open_text_string:
      if (count < 2) return false;
      parser.getAsString(1, text, false);
      setStringArgument(text, 0);
      if (parser.getAsString(2, text, true)) setStringArgument(text, 1);
      break;
    case textEditorAction::act_option_tool_bar_style:
      if (parser.getAsString(2, text, false)) setStringArgument(text, 0);
      break;
    case textEditorAction::act_option_sizer_padding:
    case textEditorAction::act_option_enable_status_bar:
    case textEditorAction::act_option_show_exit_button:
    case textEditorAction::act_option_color_minimum_button_black:
    case textEditorAction::act_option_bg_style_active: {
      int value = 0;
      if (parser.getAsInt(2, value)) setIntArgument(value, 0);
      break;
    }
    default:
      break;
  }
  type = number;
  return true;
}
