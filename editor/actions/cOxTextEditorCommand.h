#ifndef OX_EDITOR_ACTIONS_COXTEXTEDITORCOMMAND_H
#define OX_EDITOR_ACTIONS_COXTEXTEDITORCOMMAND_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"

namespace ox3 {
class cInteractiveParser;
}

// One line of the editor command language parsed into the editor action
// that carries it out. A verb (any case; "set_option" followed by an exact
// option name) gives the action number, the words after it the arguments;
// a first word beginning with "#" is a comment (179). Lines that begin with
// "open_text_string" read their second word as a byte count followed by
// exactly that many bytes of text.
//
// One object serves every line of an editor: each parse starts by clearing
// it. Parsing never throws and reports nothing; a line that does not parse
// leaves action number 0.
class cOxTextEditorCommand : public cOxTextEditorAction {
 public:
  cOxTextEditorCommand() = default;

  // Action number 0, no arguments, result flag off, both texts empty.
  void clear();
  // The verb text of an action number ("set_option tool_bar_style" for an
  // option); "" for comments, internal and unknown numbers.
  std::string cmdToString(textEditorAction::act_type number) const;
  // True for a comment and for a known verb with its required argument.
  bool parseCommand(const std::string& line);
  // Reads the arguments of one verb from the split line and sets the
  // action number; false when a required argument is missing.
  bool parseArguments(const ox3::cInteractiveParser& parser, textEditorAction::act_type number);

  // The part of the line the splitter read, trimmed.
  std::string commandText;
  // What the splitter left unread (after a line break), trimmed; kept, not
  // interpreted.
  std::string remainder;
};

#endif  // OX_EDITOR_ACTIONS_COXTEXTEDITORCOMMAND_H
