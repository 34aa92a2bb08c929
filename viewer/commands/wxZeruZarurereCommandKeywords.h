#ifndef OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDKEYWORDS_H
#define OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDKEYWORDS_H

#include <string_view>

#include "viewer/commands/wxZeruZarurereAction.h"

// Keyword searches of the parser, equal to walking the keyword table in
// rising number order and taking the first whole-word match, but through
// maps built once from the table.
namespace zeruZarurereCommandKeywords {

// The command number (310 to 492) whose keyword is word: 310 for the empty
// word (the first number without a keyword), 324 when no keyword matches.
// word is expected lower-cased.
zeruZarurereAction::act_type findCommand(std::string_view word);
// The option number (494 to 591) whose keyword is "set_option " + name, or
// 0 when none is.
zeruZarurereAction::act_type findOption(std::string_view name);

}  // namespace zeruZarurereCommandKeywords

#endif  // OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDKEYWORDS_H
