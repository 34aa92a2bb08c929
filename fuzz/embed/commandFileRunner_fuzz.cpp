// Command files run by the embedded viewer's wrapper itself: the input is
// up to two files, a.cmd and sub/b.cmd of one folder (cut at 0x1E bytes),
// beside sub/again.cmd, a link to a.cmd. a.cmd runs under the command lock
// as a host's "execute_command_file" does; each line goes through the
// wrapper's command path, so a nested "execute_command_file" is followed
// into its file, named relative to the running file's folder, and a file
// already running (by its canonical name, through the link too) is
// refused, so no input loops. A line whose commands are not all on a short
// list of commands that only read (the wrapper's own commands, the file
// comparisons, the section queries) stands as a failing line instead, so
// no input reaches files outside the folder. The result is one of the
// command-file codes, and the next "get_status" hands it out once.
//
// The viewer is made once, in a window on the display the environment
// names; without one the harness does nothing.

#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "base/cOxLogger.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "embed/viewer/gtkDidIvovWidgetInterface.h"
#include "fuzz/embed/fuzzEmbeddedViewer.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace {

// Comments, help, get_status, execute_command_file, the debug switches,
// get_number_of_sections, get_section_name, the two file comparisons and
// check_instance_identifier.
const std::set<unsigned> runnerReadOnlyCommands{311, 312, 313, 314, 315, 316, 320, 321, 354, 359, 452, 454, 492};

std::string runnerTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The line as it stands when every command in it only reads, else a line
// no command understands.
std::string runnerSafeLine(const std::string& line) {
  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  std::string rest = runnerTrimmed(line);
  for (unsigned step = 0; !rest.empty() && step < 64; ++step) {
    if (command.parseCommandString(rest, logger) && runnerReadOnlyCommands.count(command.actionNumber()) == 0)
      return "no_such_command";
    const std::string next = runnerTrimmed(command.remainingText);
    if (next.size() >= rest.size()) break;
    rest = next;
  }
  return line;
}

void runnerWrite(const std::filesystem::path& path, const std::string& text) {
  std::istringstream lines(text);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (std::string line; std::getline(lines, line);) out << runnerSafeLine(line) << '\n';
}

// What the viewer posted meanwhile, in a bounded number of rounds: a page
// that redraws keeps events coming.
void runnerPump() {
  for (int round = 0; round < 50 && gtk_events_pending(); ++round) gtk_main_iteration_do(FALSE);
}

// One viewer for the whole run, left to the end of the process, with HOME
// and the files in a folder of this process.
struct runnerViewer {
  runnerViewer()
      : folder(std::filesystem::temp_directory_path() / ("ox_commandfilerunner_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder / "home");
    std::filesystem::create_directories(folder / "run" / "sub");
    std::error_code error;
    std::filesystem::create_symlink("../a.cmd", folder / "run" / "sub" / "again.cmd", error);
    viewer = fuzzStartEmbeddedViewer(folder / "home");
  }
  ~runnerViewer() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  runnerViewer(const runnerViewer&) = delete;
  runnerViewer& operator=(const runnerViewer&) = delete;

  std::filesystem::path folder;
  gtkDidIvovWidget* viewer = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static runnerViewer runner;
  if (runner.viewer == nullptr) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t cut = std::min(input.find('\x1e'), input.size());
  const std::filesystem::path run = runner.folder / "run";
  runnerWrite(run / "a.cmd", input.substr(0, cut));
  runnerWrite(run / "sub" / "b.cmd", cut < input.size() ? input.substr(cut + 1) : std::string());

  gtkDidIvovWidget& viewer = *runner.viewer;
  const int result = viewer.lockAndExecuteCommandFile((run / "a.cmd").string());
  if (result != ox_wp_ok && result != ox_wp_error && result != ox_wp_file_not_found && result != ox_wp_queued)
    std::abort();
  if (viewer.lockAndExecuteCommand("get_status") != result) std::abort();
  viewer.handleNotifications();
  runnerPump();
  return 0;
}
