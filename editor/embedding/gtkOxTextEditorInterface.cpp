#include "editor/embedding/gtkOxTextEditorInterface.h"

#include <exception>
#include <string>

#include "editor/embedding/gtkOxTextEditor.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace {

bool textEditorProcessEnds = false;

// Built before main, destroyed when the process ends: the editors still
// registered then are deleted with it, their hosts told nothing.
class cTextEditorRegistry : public gtkOxTextEditorRegistry {
 public:
  ~cTextEditorRegistry() { textEditorProcessEnds = true; }
};
cTextEditorRegistry textEditorRegistry;

gtkOxTextEditor* textEditorFind(GtkWidget* id) {
  if (gtkOxTextEditorWidget* widget = textEditorRegistry.widgets.find(id)) return widget;
  if (gtkOxTextEditorMain* window = textEditorRegistry.windows.find(id)) return window;
  return nullptr;
}

// A new editor registers itself with the registry, which owns it from then
// on; one without a native widget is deleted again.
template <class Editor>
GtkWidget* textEditorCreate(GtkWidget* parent, int x, int y, int width, int height, int flags) {
  // What no editor can carry goes to GLib's log, never to the host's
  // standard output.
  if (gdk_display_get_default() == nullptr) {
    g_log("ox-embed", G_LOG_LEVEL_MESSAGE, "%s",
          "gtk_vnttext_create: no editor is made, GTK has no display (gtk_init has not run or failed).");
    return nullptr;
  }
  ox3::cOxScopedLock lock(textEditorRegistry.interfaceLock);
  try {
    auto* editor = new Editor(parent, x, y, width, height, flags);
    GtkWidget* id = editor->getGtkWidget();
    if (id == nullptr) delete editor;
    return id;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

gtkOxTextEditorRegistry& gtkOxTextEditorMemory() { return textEditorRegistry; }

bool gtkOxTextEditorProcessEnds() { return textEditorProcessEnds; }

extern "C" {

GtkWidget* gtk_vnttext_create_widget(GtkWidget* parent, int x, int y, int width, int height, int flags) {
  return textEditorCreate<gtkOxTextEditorWidget>(parent, x, y, width, height, flags);
}

GtkWidget* gtk_vnttext_create_window(GtkWidget* parent, int x, int y, int width, int height, int flags) {
  return textEditorCreate<gtkOxTextEditorMain>(parent, x, y, width, height, flags);
}

int gtk_vnttext_register_callback(GtkWidget* id, const ox_vnttext_callback_type* callbacks) {
  ox3::cOxScopedTryLock lock(textEditorRegistry.interfaceLock);
  if (!lock.acquired()) return ox_wp_thread_error;
  gtkOxTextEditor* editor = textEditorFind(id);
  if (editor == nullptr) return ox_wp_bad_pointer;
  return editor->registerCallback(callbacks);
}

int gtk_vnttext_execute_command(GtkWidget* id, const char* command) {
  ox3::cOxScopedTryLock lock(textEditorRegistry.interfaceLock);
  if (!lock.acquired()) return ox_wp_thread_error;
  gtkOxTextEditor* editor = textEditorFind(id);
  if (editor == nullptr) return ox_wp_bad_pointer;
  // The command works on the editor's widgets, which only its GTK thread
  // may touch.
  if (!editor->checkIsEditorThread()) return ox_wp_thread_error;
  if (command == nullptr || *command == '\0') return ox_wp_bad_name;
  return editor->lockAndExecuteCommand(command);
}

const char** gtk_vnttext_get_command_result(GtkWidget* id) {
  ox3::cOxScopedTryLock lock(textEditorRegistry.interfaceLock);
  if (!lock.acquired()) return nullptr;
  if (gtkOxTextEditorWidget* widget = textEditorRegistry.widgets.find(id))
    return textEditorRegistry.widgets.resultArray(widget->commandResults());
  if (gtkOxTextEditorMain* window = textEditorRegistry.windows.find(id))
    return textEditorRegistry.windows.resultArray(window->commandResults());
  return nullptr;
}

int gtk_vnttext_process_command_line(GtkWidget* id, int argc, const char* const* argv) {
  ox3::cOxScopedTryLock lock(textEditorRegistry.interfaceLock);
  if (!lock.acquired()) return ox_wp_thread_error;
  gtkOxTextEditor* editor = textEditorFind(id);
  if (editor == nullptr) return ox_wp_bad_pointer;
  if (!editor->checkIsEditorThread()) return ox_wp_thread_error;
  if (argv == nullptr) return ox_wp_ok;
  return editor->processCommandLineArguments(argc, argv) == 0 ? ox_wp_ok : ox_wp_error;
}

}  // extern "C"
