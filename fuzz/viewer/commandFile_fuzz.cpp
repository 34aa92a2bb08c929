// Command files run as the viewer's wrapper runs them, short of the
// widget: the input is up to three files a.cmd, b.cmd and c.cmd of one
// folder (split at 0x1E bytes). a.cmd is read line by line, each line
// trimmed and parsed command after command into the one command record
// every line reuses, with relative names taken from the file's folder. An
// "execute_command_file" of a file not already running is followed into
// that file; one already running is refused, so no input loops.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

constexpr unsigned executeCommandFile = 316;

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

class commandFileRunner {
 public:
  void run(const std::string& name) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(name, error);
    if (error || !std::filesystem::is_regular_file(resolved, error)) return;
    for (const std::string& open : stack_)
      if (open == resolved.string()) return;
    // Three files nest at most three deep; anything deeper is a loop.
    if (stack_.size() >= 3) std::abort();
    std::ifstream file(resolved);
    if (!file) return;
    const std::string savedBase = command_.baseDirectory;
    command_.clear();
    command_.baseDirectory = resolved.parent_path().string();
    stack_.push_back(resolved.string());
    std::string line;
    for (unsigned number = 1; number < 100000 && std::getline(file, line); ++number) runLine(trimmed(line));
    stack_.pop_back();
    command_.baseDirectory = savedBase;
  }

 private:
  void runLine(const std::string& text) {
    std::string rest = text;
    for (unsigned step = 0; !rest.empty(); ++step) {
      const bool understood = command_.parseCommandString(rest, logger_);
      const std::string next = trimmed(command_.remainingText);
      // Every command consumes some of the line.
      if (next.size() >= rest.size()) std::abort();
      rest = next;
      if (understood && command_.actionNumber() == executeCommandFile) {
        if (!command_.fileName.empty()) run(command_.fileName);
      }
    }
  }

  ox3::cOxLogger logger_;
  wxZeruZarurereCommand command_;
  std::vector<std::string> stack_;
};

// The folder of the three files, of this process, removed at its end.
struct commandFileFolder {
  commandFileFolder()
      : path(std::filesystem::temp_directory_path() / ("ox_commandfile_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~commandFileFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const commandFileFolder files;
  const std::filesystem::path& folder = files.path;
  const std::string input(reinterpret_cast<const char*>(data), size);
  static const char* const names[] = {"a.cmd", "b.cmd", "c.cmd"};
  size_t at = 0;
  for (const char* name : names) {
    const size_t end = std::min(input.find('\x1e', at), input.size());
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << input.substr(at, end - at);
    at = end == input.size() ? end : end + 1;
  }
  commandFileRunner runner;
  runner.run((folder / "a.cmd").string());
  return 0;
}
