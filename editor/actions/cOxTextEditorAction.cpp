#include "editor/actions/cOxTextEditorAction.h"

#include <utility>

#include "gui/framework/oxSystemSettingsTypes.h"

namespace {

using namespace textEditorAction;

// Call-back and the request it becomes; 34 (req_line_up) is skipped and
// cb_escape and cb_escape_key both ask for req_escape.
constexpr std::pair<uint32_t, uint32_t> kEditorForwardTable[] = {
    {cb_reset_search_start, req_reset_search_start},
    {cb_find_next, req_find_next},
    {cb_find_previous, req_find_previous},
    {cb_find_from_search_end, req_find_from_search_end},
    {cb_replace_selection, req_replace_selection},
    {cb_search_next_file, req_search_next_file},
    {cb_replace_all, req_replace_all},
    {cb_replace_all_in_every_file, req_replace_all_in_every_file},
    {cb_replace_all_in_selection, req_replace_all_in_selection},
    {cb_escape, req_escape},
    {cb_find_next_key, req_find_next_key},
    {cb_find_previous_key, req_find_previous_key},
    {cb_key_left, req_scroll_left},
    {cb_key_right, req_scroll_right},
    {cb_key_up, req_scroll_up},
    {cb_key_down, req_scroll_down},
    {cb_unused_116, cb_unused_116},
    {cb_escape_key, req_escape},
    {cb_unused_118, req_unused_33},
    {cb_unused_119, req_line_down},
    {cb_key_page_up, req_page_up},
    {cb_key_page_down, req_page_down},
    {cb_key_home, req_line_start},
    {cb_key_end, req_line_end},
    {cb_key_document_start, req_document_start},
    {cb_key_document_end, req_document_end},
    {cb_caret_moved, req_show_caret_in_goto_line_bar},
    {cb_file_must_be_saved, req_ask_file_must_be_saved},
    {cb_files_must_be_saved, req_ask_files_must_be_saved},
    {cb_file_no_longer_exists, req_ask_file_no_longer_exists},
    {cb_file_changed_on_disk, req_ask_file_changed_on_disk},
    {cb_goto_line_key, req_show_goto_line_bar},
    {cb_answer_save, req_answer_save},
    {cb_answer_save_as, req_answer_save_as},
    {cb_answer_cancel, req_answer_cancel},
    {cb_answer_discard, req_answer_discard},
    {cb_answer_close_pages, req_answer_close_pages},
    {cb_answer_cancel_all, req_answer_cancel_all},
    {cb_answer_save_all, req_answer_save_all},
    {cb_answer_discard_all, req_answer_discard_all},
    {cb_answer_reload, req_answer_reload},
    {cb_answer_keep, req_answer_keep},
    {cb_remove_page, req_remove_page},
    {cb_goto_line, req_goto_line},
    {cb_goto_position, req_goto_position},
};

// Key codes that no key press produces, kept for the document start and end.
constexpr unsigned kKeyDocumentStart = 18;
constexpr unsigned kKeyDocumentEnd = 19;

}  // namespace

bool cOxTextEditorAction::convertToForwardAction() {
  for (const auto& [from, to] : kEditorForwardTable) {
    if (type == from) {
      type = to;
      return true;
    }
  }
  return false;
}

bool cOxTextEditorVirtual::textEditorVirtualConvertUnknownDrop(int, int, const std::string&, const char*, unsigned int,
                                                               std::string&) {
  return false;
}

unsigned textEditorAction::navigationKeyCallBack(unsigned key) {
  switch (key) {
    case oxSystemSettings::key_left: return cb_key_left;
    case oxSystemSettings::key_right: return cb_key_right;
    case oxSystemSettings::key_up: return cb_key_up;
    case oxSystemSettings::key_down: return cb_key_down;
    case oxSystemSettings::key_page_up: return cb_key_page_up;
    case oxSystemSettings::key_page_down: return cb_key_page_down;
    case oxSystemSettings::key_home: return cb_key_home;
    case oxSystemSettings::key_end: return cb_key_end;
    case kKeyDocumentStart: return cb_key_document_start;
    case kKeyDocumentEnd: return cb_key_document_end;
    default: return act_none;
  }
}
