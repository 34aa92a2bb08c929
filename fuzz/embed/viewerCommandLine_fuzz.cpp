// The embedded viewer's program command line, as a host hands it over with
// gtk_didivov_process_command_line: parsed, then acted on by the wrapper
// (the command logger and control panel, the log file, the no-command-line
// mode, files to open, the socket dialogue or a command file). The words
// come from fuzzCommandLineWords.h, so every file named lies in one scratch
// folder; the folder holds a small table (w_rc) and a command file of
// queries (w_run). A dialogue always goes to a port of 127.0.0.1 that was
// just closed, so it fails at once; a command file that is the log being
// written is not run. "get_status" tells 11 while the worker or the viewer
// is busy, then 0, 1 or 2; each input ends once the viewer's own worker has
// no parse left either.
//
// The viewer is made once, in a window on the display the environment
// names; without one the harness does nothing.

#include <gtk/gtk.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/cCommandLineParser.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "embed/viewer/gtkDidIvovWidgetInterface.h"
#include "fuzz/embed/fuzzEmbeddedViewer.h"
#include "fuzz/fuzzCommandLineWords.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace {

// A loopback port nothing listens on any more; 0 when none could be had.
uint32_t closedLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  uint32_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

void viewerPumpOnce() {
  for (int round = 0; round < 50 && gtk_events_pending(); ++round) gtk_main_iteration_do(FALSE);
}

struct viewerHost {
  viewerHost()
      : folder(std::filesystem::temp_directory_path() / ("ox_viewercommandline_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder / "home");
    std::filesystem::create_directories(folder / "files");
    std::ofstream(folder / "files" / "w_rc") << "time,v\n0,1\n1,0.5\n";
    std::ofstream(folder / "files" / "w_run") << "get_number_of_sections\nget_status\n";
    viewer = fuzzStartEmbeddedViewer(folder / "home", &id);
  }
  ~viewerHost() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  viewerHost(const viewerHost&) = delete;
  viewerHost& operator=(const viewerHost&) = delete;

  // What a run wrote beside the seeds (log files) goes before the next.
  void removeWrittenFiles() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "files", error)) {
      const std::string name = entry.path().filename().string();
      if (name != "w_rc" && name != "w_run") std::filesystem::remove_all(entry.path(), error);
    }
  }

  std::filesystem::path folder;
  GtkWidget* id = nullptr;
  gtkDidIvovWidget* viewer = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static viewerHost host;
  if (host.viewer == nullptr) return 0;
  const std::vector<std::string> words = oxFuzzCommandLine::confinedWords(data, size, host.folder / "files");
  const std::vector<const char*> argv = oxFuzzCommandLine::pointersOf(words);
  ox3::cCommandLineParser parser;
  try {
    parser.parseCommandLine(int(argv.size()), argv.data());
  } catch (const std::exception&) {
    return 0;
  }
  const std::string commandFile = parser.getCommandFileName();
  if (!commandFile.empty() && commandFile == parser.stringOption(ox3::commandLineParser::log_file_name)) return 0;
  if (!parser.socketHost.empty() && parser.socketPort != 0) {
    parser.socketHost = "127.0.0.1";
    parser.socketPort = closedLoopbackPort();
    if (parser.socketPort == 0) return 0;
  }
  host.viewer->processCommandLineArguments(parser);
  int status = ox_wp_queued;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((status = gtk_didivov_execute_command(host.id, "get_status")) == ox_wp_queued &&
         std::chrono::steady_clock::now() < end) {
    viewerPumpOnce();
    g_usleep(1000);
  }
  if (status != ox_wp_ok && status != ox_wp_error && status != ox_wp_file_not_found && status != ox_wp_queued)
    std::abort();
  // "get_status" speaks for the commands: the parse of a file the line
  // named may still run on the viewer's worker.
  fuzzPumpUntilEmbeddedViewerIdle(*host.viewer, std::chrono::seconds(10));
  host.viewer->handleNotifications();
  viewerPumpOnce();
  host.removeWrittenFiles();
  return 0;
}
