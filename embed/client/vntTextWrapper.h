#ifndef OX_EMBED_CLIENT_VNTTEXTWRAPPER_H
#define OX_EMBED_CLIENT_VNTTEXTWRAPPER_H

#include <list>
#include <string>
#include <vector>

#include "embed/client/wrapperText.h"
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
    return wrapperText::returnCodeName(static_cast<int>(code));
  }
  void splitString(const std::string& text, char separator, std::vector<std::string>& parts) const {
    wrapperText::splitString(text, separator, parts);
  }
  void replaceInString(std::string& text, const std::string& from, const std::string& to) const {
    wrapperText::replaceInString(text, from, to);
  }
};

#endif  // OX_EMBED_CLIENT_VNTTEXTWRAPPER_H
