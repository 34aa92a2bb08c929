#ifndef OX_EDITOR_ACTIONS_COXTEXTEDITORACTION_H
#define OX_EDITOR_ACTIONS_COXTEXTEDITORACTION_H

#include <cstdint>
#include <string>

#include "base/cOxAction.h"

// The numbers of the editor's requests, call-backs and command-language
// actions, one list. They are the vocabulary the editor's widgets, its
// embedding program and the command parser exchange, so every number is
// fixed: req_* are requests travelling down (req_first to req_last, and the
// odd numbers of the dialog answers, 137-177, that share the call-backs'
// range); cb_* are call-backs travelling up (cb_first to cb_last), some of
// them wishes that convertToForwardAction turns back into a request (the
// request is named beside them); act_* are the actions of the command
// language (act_comment to act_last_command).
namespace textEditorAction {
enum act_type : uint32_t {
  act_none = 0,

  // ---- requests
  req_save_file = 1,      // string 0: target name, empty for the file's own
  req_get_file_name = 2,  // answered in string argument 0
  req_ask_save_modified_file = 4,
  req_save_file_as = 5,  // string 0: the proposed name
  req_find_in_notebook = 6,
  req_replace_in_notebook = 7,
  req_find_in_page = 8,
  req_replace_in_page = 9,
  req_reset_search_start = 10,
  req_find_next = 11,
  req_find_previous = 12,
  req_find_from_search_end = 13,
  req_replace_selection = 14,
  req_search_next_file = 15,
  req_replace_all = 16,
  req_replace_all_in_every_file = 17,
  req_replace_all_in_selection = 18,
  req_show_message_logger = 19,
  req_log_message = 20,  // string 0 the text, integer 0 the severity
  req_show_exit_button = 21,
  req_show_attach_to_tabs_button = 22,
  req_close = 23,  // handled when the editor may close at once
  req_escape = 24,
  req_find_previous_key = 25,
  req_find_next_key = 26,
  req_hide_find_bar = 27,
  req_scroll_left = 28,
  req_scroll_right = 29,
  req_scroll_up = 30,
  req_scroll_down = 31,
  req_unused_33 = 33,  // asked for by cb_unused_118; no receiver acts on it
  req_line_up = 34,
  req_line_down = 35,
  req_page_up = 36,
  req_page_down = 37,
  req_line_start = 38,
  req_line_end = 39,
  req_document_start = 40,
  req_document_end = 41,
  req_show_file_name_label = 42,
  req_hide_file_name_label = 43,
  req_release_focus = 44,
  req_check_files_on_disk = 45,
  req_read_only_on = 46,
  req_read_only_off = 47,
  req_show_end_of_line = 48,
  req_hide_end_of_line = 49,
  req_show_white_space = 50,
  req_hide_white_space = 51,
  req_mac_line_ends = 52,
  req_windows_line_ends = 53,
  req_linux_line_ends = 54,
  req_undo = 55,
  req_redo = 56,
  req_cut = 57,
  req_copy = 58,
  req_paste = 59,
  req_upper_case = 60,
  req_lower_case = 61,
  req_fold_all = 62,
  req_unfold_all = 63,
  req_idle_work = 64,
  req_recompute_menus = 65,
  req_close_page = 66,                   // string 0: the page's label
  req_show_caret_in_goto_line_bar = 67,  // integers 0 and 1: line and position
  req_choose_font = 68,
  req_apply_font = 69,
  req_clear_edit_history = 70,
  req_mark_saved = 71,
  req_use_spice_lexer = 72,
  req_first = req_save_file,
  req_last = req_use_spice_lexer,

  // ---- call-backs
  cb_status_message = 73,  // string 0 a format with "%%", string 1 its text,
                           // integer 0 the severity
  cb_user_button = 75,     // integer 0: the button's index
  cb_check_files_on_disk = 76,
  cb_focus_in = 78,  // integer 0: the view's id, as for 79 and 80
  cb_focus_out = 79,
  cb_modified = 80,
  cb_page_docked = 81,
  cb_find_bar_shown = 83,
  cb_find_bar_hidden = 84,
  cb_goto_line_bar_shown = 85,
  cb_goto_line_bar_hidden = 86,
  cb_save_as_chosen = 87,  // string 0: the name
  cb_reload_file = 89,
  cb_file_changed = 90,  // string 0: the file's name
  cb_focus_current_view = 91,
  cb_control_key = 92,  // integer 0: the character
  cb_file_name_indicator = 93,
  cb_other_file_shown = 94,
  cb_open_file = 95,  // string 0: the name
  // Wishes of the find bar, each becoming the request named beside it.
  cb_reset_search_start = 96,          // req_reset_search_start
  cb_find_next = 97,                   // req_find_next
  cb_find_previous = 98,               // req_find_previous
  cb_find_from_search_end = 99,        // req_find_from_search_end
  cb_replace_selection = 100,          // req_replace_selection
  cb_search_next_file = 101,           // req_search_next_file
  cb_replace_all = 102,                // req_replace_all
  cb_replace_all_in_every_file = 103,  // req_replace_all_in_every_file
  cb_replace_all_in_selection = 104,   // req_replace_all_in_selection
  cb_menus_changed = 105,
  cb_close_editor = 106,
  cb_attach_to_tabs = 107,
  cb_close_confirmed = 108,
  // Keys typed in the find, goto-line or page bars, each becoming the
  // request named beside it.
  cb_escape = 109,                  // req_escape
  cb_find_next_key = 110,           // req_find_next_key
  cb_find_previous_key = 111,       // req_find_previous_key
  cb_key_left = 112,                // req_scroll_left
  cb_key_right = 113,               // req_scroll_right
  cb_key_up = 114,                  // req_scroll_up
  cb_key_down = 115,                // req_scroll_down
  cb_unused_116 = 116,              // stays 116; nothing sends it
  cb_escape_key = 117,              // req_escape
  cb_unused_118 = 118,              // req_unused_33; nothing sends it
  cb_unused_119 = 119,              // req_line_down; nothing sends it
  cb_key_page_up = 120,             // req_page_up
  cb_key_page_down = 121,           // req_page_down
  cb_key_home = 122,                // req_line_start
  cb_key_end = 123,                 // req_line_end
  cb_key_document_start = 124,      // req_document_start
  cb_key_document_end = 125,        // req_document_end
  cb_attach_code_completion = 128,  // integer 0 the view's id, 1 the tree's id
  cb_quit_key = 129,
  cb_files_dropped = 130,  // the string arguments name them
  cb_caret_moved = 131,    // req_show_caret_in_goto_line_bar
  cb_page_request = 132,
  cb_open_files_changed = 133,
  cb_reposition_bars = 134,
  cb_bring_to_front = 135,
  // A report and the dialog (or step) it asks for, the next odd number.
  cb_file_must_be_saved = 136,
  req_ask_file_must_be_saved = 137,
  cb_files_must_be_saved = 138,
  req_ask_files_must_be_saved = 139,
  cb_file_no_longer_exists = 140,
  req_ask_file_no_longer_exists = 141,
  cb_file_changed_on_disk = 142,
  req_ask_file_changed_on_disk = 143,
  cb_goto_line_key = 144,
  req_show_goto_line_bar = 145,
  // The dialogs' buttons and the requests they become.
  cb_answer_save = 146,
  req_answer_save = 147,
  cb_answer_save_as = 148,
  req_answer_save_as = 149,
  cb_answer_cancel = 150,
  req_answer_cancel = 151,
  cb_answer_discard = 152,
  req_answer_discard = 153,
  cb_answer_close_pages = 154,
  req_answer_close_pages = 155,
  cb_answer_cancel_all = 156,
  req_answer_cancel_all = 157,
  cb_answer_save_all = 158,
  req_answer_save_all = 159,
  cb_answer_discard_all = 160,
  req_answer_discard_all = 161,
  cb_answer_reload = 162,
  req_answer_reload = 163,
  cb_answer_keep = 164,
  req_answer_keep = 165,
  // Steps among the view and the notebook, run without asking again.
  req_remove_page_after_check = 166,
  req_open_file_forced = 167,  // string 0 the name, integer 0 read-only, 1 the tree's id
  cb_remove_page = 168,
  req_remove_page = 169,  // integer 0: the page's id
  req_close_pages_forced = 170,
  req_close_forced = 171,
  req_open_text_string_forced = 172,
  req_clear_editor_forced = 173,
  cb_goto_line = 174,
  req_goto_line = 175,  // integer 0: the line
  cb_goto_position = 176,
  req_goto_position = 177,  // integer 0: the position
  cb_first = cb_status_message,
  cb_last = req_goto_position,
  cb_first_search_wish = cb_reset_search_start,
  cb_last_search_wish = cb_replace_all_in_selection,
  cb_first_key_wish = cb_escape,
  cb_last_key_wish = cb_key_document_end,
  cb_first_dialog_answer = cb_answer_save,
  cb_last_dialog_answer = cb_answer_keep,

  // ---- the command language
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
  act_first_command = act_comment,
  act_last_command = act_widget_is_hidden,
};

static_assert(req_last + 1 == cb_first);
static_assert(cb_last + 2 == act_first_command);
// A dialog's answer becomes the odd number after it.
static_assert(cb_first_dialog_answer % 2 == 0 && cb_last_dialog_answer % 2 == 0);
static_assert(cb_last_dialog_answer + 1 == req_answer_keep);

// The call-back a bar of the editor (find and replace, go to line) raises
// for a cursor key it hands on to the view (arrows, page up and down, home,
// end, key codes 18 and 19 for cb_key_document_start and
// cb_key_document_end); act_none for any other key.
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

  // A report of files changed on disk (cb_file_changed_on_disk and the
  // question it becomes): a page it names holds edits not saved, which a
  // reload would replace.
  bool unsavedEdits = false;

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
