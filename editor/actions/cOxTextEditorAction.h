#ifndef OX_EDITOR_ACTIONS_COXTEXTEDITORACTION_H
#define OX_EDITOR_ACTIONS_COXTEXTEDITORACTION_H

#include <cstdint>
#include <string>

#include "base/cOxAction.h"

// The numbers of the editor's requests, call-backs and command-language
// actions. They are the vocabulary the editor's widgets, its embedding
// program and the command parser exchange: 1-72 requests travelling down,
// 73-176 call-backs travelling up (some of them turned back into requests
// by convertToForwardAction), 179-197 the actions of the command language.
// Only the command-language actions carry names; every other number is
// used as it is.
namespace textEditorAction {
enum act_type : uint32_t {
  act_none = 0,
  act_comment = 179,
  act_read_configuration_file = 180,
  act_save_configuration_file = 181,
  act_open_file = 182,
  act_show_file_page = 183,
  act_clear_editor = 184,
  act_add_notebook_page = 185,
  act_open_text_string = 186,
  act_query_modified = 187,
  act_close_request = 188,
  act_close = 189,
  act_bring_window_to_front = 190,
  act_option_tool_bar_style = 191,
  act_option_sizer_padding = 192,
  act_option_enable_status_bar = 193,
  act_option_show_exit_button = 194,
  act_option_color_minimum_button_black = 195,
  act_option_bg_style_active = 196,
  act_widget_is_hidden = 197,
};

// The call-back a bar of the editor (find and replace, go to line) raises
// for a cursor key it hands on to the view (arrows, page up and down, home,
// end, key codes 18 and 19 for 124 and 125); 0 for any other key.
unsigned navigationKeyCallBack(unsigned key);
}  // namespace textEditorAction

// One request or report between the editor's widgets: an action number and
// positional string and integer arguments. An answer goes back in the
// arguments (action 2 answers the file name in string argument 0), and the
// receiver that consumed the action sets `handled`. Every constructor leaves
// `handled` false; strings fill string arguments 0 and 1 and integers
// integer arguments 0 and 1 in the order given. A plain value: copied with
// all its members.
class cOxTextEditorAction : public ox3::cOxAction {
 public:
  cOxTextEditorAction() = default;
  explicit cOxTextEditorAction(unsigned number) : cOxAction(number) {}
  cOxTextEditorAction(unsigned number, const std::string& s1) : cOxAction(number, s1) {}
  cOxTextEditorAction(unsigned number, const std::string& s1, const std::string& s2) : cOxAction(number, s1, s2) {}
  cOxTextEditorAction(unsigned number, long long i1) : cOxAction(number, i1) {}
  cOxTextEditorAction(unsigned number, long long i1, long long i2) : cOxAction(number, i1, i2) {}
  cOxTextEditorAction(unsigned number, const std::string& s1, long long i1) : cOxAction(number, s1, i1) {}
  cOxTextEditorAction(unsigned number, const std::string& s1, long long i1, long long i2)
      : cOxAction(number, s1, i1, i2) {}
  cOxTextEditorAction(unsigned number, const std::string& s1, const std::string& s2, long long i1)
      : cOxAction(number, s1, s2, i1) {}

  textEditorAction::act_type actionType() const { return static_cast<textEditorAction::act_type>(type); }

  // Turns a call-back number into the request it asks for (96 -> 10, ...,
  // 110 -> 26 and 111 -> 25 crossed, 136 -> 137, ...; 116 stays 116) and
  // answers true; any number outside the forward table stays and answers
  // false.
  bool convertToForwardAction();
};

// What an owner of an editor widget implements to receive the widget's
// call-backs. A child keeps its owner's interface for its whole life; the
// owner outlives it and is never deleted through this interface. Calls are
// synchronous and on the GUI thread.
class cOxTextEditorVirtual {
 public:
  // Consumes the action (setting `handled` and writing any answer into its
  // arguments) or leaves it alone; the caller reads both after the call.
  virtual void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) = 0;
  // Turns dropped data of a format the editor does not know into text;
  // the default declines and leaves `text` alone.
  virtual bool textEditorVirtualConvertUnknownDrop(int x, int y, const std::string& format, const char* data,
                                                   unsigned int length, std::string& text);

 protected:
  ~cOxTextEditorVirtual() = default;
};

#endif  // OX_EDITOR_ACTIONS_COXTEXTEDITORACTION_H
