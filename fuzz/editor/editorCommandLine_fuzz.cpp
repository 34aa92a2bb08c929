// The embedded editor's program command line, as a host hands it over with
// gtk_vnttext_process_command_line: parsed, and each file it names opened
// in a page. The words come from fuzzCommandLineWords.h, so every file
// named lies in one scratch folder, which holds a text (w_text) and a
// command file (w_run); the pages are closed again after each input.
//
// The editor is made once, in a window on the display the environment
// names; without one the harness does nothing.

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/embedding/gtkOxTextEditorInterface.h"
#include "fuzz/fuzzCommandLineWords.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace {

void editorPump() {
  for (int round = 0; round < 50 && gtk_events_pending(); ++round) gtk_main_iteration_do(FALSE);
}

struct editorHost {
  editorHost()
      : folder(std::filesystem::temp_directory_path() / ("ox_editorcommandline_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder / "home" / ".Marnel");
    std::filesystem::create_directories(folder / "files");
    std::ofstream(folder / "files" / "w_text") << "first line\nsecond line\n";
    std::ofstream(folder / "files" / "w_run") << "get_number_of_sections\n";
    ::setenv("HOME", (folder / "home").c_str(), 1);
    ::setenv("GTK2_RC_FILES", "/dev/null", 1);
    ::setenv("NO_AT_BRIDGE", "1", 1);
    int argc = 0;
    char** argv = nullptr;
    if (gtk_init_check(&argc, &argv) == FALSE) return;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 700, 450);
    GtkWidget* box = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    id = gtk_vnttext_create_widget(box, 10, 10, 300, 200, 0);
    gtk_widget_show_all(window);
    editorPump();
  }
  ~editorHost() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  editorHost(const editorHost&) = delete;
  editorHost& operator=(const editorHost&) = delete;

  std::filesystem::path folder;
  GtkWidget* id = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static editorHost host;
  if (host.id == nullptr) return 0;
  const std::vector<std::string> words = oxFuzzCommandLine::confinedWords(data, size, host.folder / "files");
  const std::vector<const char*> argv = oxFuzzCommandLine::pointersOf(words);
  // A line may name a file that is not there: the editor refuses that one
  // with its failure code; any other answer is a fault.
  const int code = gtk_vnttext_process_command_line(host.id, int(argv.size()), argv.data());
  if (code != ox_wp_ok && code != ox_wp_error) std::abort();
  editorPump();
  gtk_vnttext_execute_command(host.id, "clear_editor");
  editorPump();
  return 0;
}
