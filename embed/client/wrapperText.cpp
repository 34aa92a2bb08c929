#include "embed/client/wrapperText.h"

namespace wrapperText {

std::string returnCodeName(int code) {
  switch (code) {
    case 0: return "ok";
    case 1: return "error";
    case 2: return "file_not_found";
    case 3: return "parse_failed";
    case 5: return "bad_parser_index";
    case 6: return "bad_name";
    case 7: return "bad_selection";
    case 8: return "bad_index";
    case 9: return "bad_function_arguments";
    case 10: return "timeout";
    case 11: return "queued";
    case 12: return "bad_pointer";
    case 13: return "thread_error";
    case 14: return "interrupted";
    default: return std::string();
  }
}

void splitString(const std::string& text, char separator, std::vector<std::string>& parts) {
  parts.clear();
  if (text.empty()) return;
  size_t found = text.find(separator);
  parts.push_back(text.substr(0, found));
  if (found == std::string::npos) return;
  for (size_t start = text.find_first_not_of(separator, found); start != std::string::npos;
       start = text.find_first_not_of(separator, found)) {
    found = text.find(separator, start);
    parts.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
    if (found == std::string::npos) break;
  }
}

void replaceInString(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace wrapperText
