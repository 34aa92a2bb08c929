/*
 * Stateless text helpers: one maps return codes to names, and two rework strings in a single pass
 * from left to right. Splitting clears its output list first, while replacing edits the caller's
 * string in place.
 */
#include "embed/client/wrapperText.h"

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace wrapperText {

namespace {

// A return code of the embedding that the interface's list leaves out.
constexpr int returnCodeInterrupted = 14;

}  // namespace

std::string returnCodeName(int code) {
  switch (code) {
    case ox_wp_ok: return "ok";
    case ox_wp_error: return "error";
    case ox_wp_file_not_found: return "file_not_found";
    case ox_wp_parse_failed: return "parse_failed";
    case ox_wp_bad_parser_index: return "bad_parser_index";
    case ox_wp_bad_name: return "bad_name";
    case ox_wp_bad_selection: return "bad_selection";
    case ox_wp_bad_index: return "bad_index";
    case ox_wp_bad_function_arguments: return "bad_function_arguments";
    case ox_wp_timeout: return "timeout";
    case ox_wp_queued: return "queued";
    case ox_wp_bad_pointer: return "bad_pointer";
    case ox_wp_thread_error: return "thread_error";
    case returnCodeInterrupted: return "interrupted";
    default: return std::string();
  }
}

void splitString(const std::string& text, char separator, std::vector<std::string>& parts) {
  parts.clear();
  if (text.empty()) return;
  size_t found = text.find(separator);
  parts.push_back(text.substr(0, found));
  if (found == std::string::npos) return;
  // Each round jumps over a whole run of separators. With ',' the text "a,,b," gives "a" and "b",
  // while ",a" gives an empty part and then "a", because the first part is cut before this loop
  // skips anything.
  for (size_t start = text.find_first_not_of(separator, found); start != std::string::npos;
       start = text.find_first_not_of(separator, found)) {
    found = text.find(separator, start);
    parts.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
    if (found == std::string::npos) break;
  }
}

void replaceInString(std::string& text, const std::string& from, const std::string& to) {
  // An empty from is found at every position, so the loop below would never end.
  if (from.empty()) return;
  // Going on behind the inserted text keeps a to that contains from out of an endless loop: "a" to
  // "aa" turns "aba" into "aabaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace wrapperText
