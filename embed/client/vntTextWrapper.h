#ifndef OX_EMBED_CLIENT_VNTTEXTWRAPPER_H
#define OX_EMBED_CLIENT_VNTTEXTWRAPPER_H

#include <list>
#include <string>
#include <vector>

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

// Turns method calls into lines of the text editor's command language. The
// executor T runs a line and answers its code (1 without an editor) through
// cmdStd(line). File names go between double quotes, unchanged; flags are 1
// or 0. Every member answers the editor's code unchanged. No state of its
// own.
template <class T>
class vntTextWrapper : public T {
 public:
  using T::T;
  vntTextWrapper() = default;

  // --- generic execution; the editor's commands leave no result lines ---
  int cmdStd(const std::string& line) { return T::cmdStd(line); }
  int cmdStd(const std::string& line, int& value) {
    value = 0;
    return cmdStd(line);
  }
  int cmdStd(const std::string& line, std::string& result) {
    result.clear();
    return cmdStd(line);
  }
  int cmdStd(const std::string& line, std::vector<std::string>& results) {
    results.clear();
    return cmdStd(line);
  }

  // --- commands ---
  int cmdBringWindowToFront() { return cmdStd("bring_window_to_front 1"); }
  int cmdSetOptionShowExitButton(bool show) {
    return cmdStd(show ? "set_option show_exit_button 1" : "set_option show_exit_button 0");
  }
  // An empty name sends nothing and answers 1.
  int cmdOpenFileStd(const std::string& file) {
    if (file.empty()) return 1;
    return cmdStd("open_file \"" + file + "\"");
  }
  int cmdOpenFileReadOnlyStd(const std::string& file) {
    if (file.empty()) return 1;
    return cmdStd("open_file \"" + file + "\" 1");
  }
  // Every file in order; the code of the last one that failed, 0 when all
  // opened or the list is empty.
  int cmdOpenFilesStd(const std::list<std::string>& files) {
    int result = 0;
    for (const std::string& file : files)
      if (const int code = cmdOpenFileStd(file); code != 0) result = code;
    return result;
  }

  // --- text helpers ---
  static std::string convertReturnCodeToString(ox_return_code code) {
    switch (static_cast<int>(code)) {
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
  // Runs of separators count as one, except at the start; no empty last part.
  void splitString(const std::string& text, char separator, std::vector<std::string>& parts) const {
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
  // The inserted text is not searched again; from must not be empty.
  void replaceInString(std::string& text, const std::string& from, const std::string& to) const {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
};

#endif  // OX_EMBED_CLIENT_VNTTEXTWRAPPER_H
