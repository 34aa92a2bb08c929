#include "embed/viewer/gtkDidIvovWidgetInterface.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "base/cOxLoggerCallBack.h"
#include "base/cOxMutex.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

// A host reads a logger message's value by the header's names.
static_assert(ox_didivov_log_info == ox3::oxLogLevel::log_info && ox_didivov_log_error == ox3::oxLogLevel::log_error &&
              ox_didivov_log_warning == ox3::oxLogLevel::log_warning && ox_didivov_log_debug == ox3::oxLogLevel::log_debug);

namespace {

// The created flag, then the registry, then the gate: destroyed in reverse
// order when the process ends, so the gate goes first and the registry
// deletes the viewers still alive, in ascending order of their ids.
std::atomic<bool> didIvovCreated{false};
std::atomic<bool> didIvovProcessEnds{false};

// The registry also knows the thread of the first viewer, the thread that
// runs the GTK main loop: a viewer made or destroyed on another is refused.
class cDidIvovRegistry : public gtkDidIvovWidgetRegistry {
 public:
  ~cDidIvovRegistry() {
    didIvovCreated = false;
    didIvovProcessEnds = true;
  }
  // True on the thread of the first viewer, which it becomes at the first
  // call.
  bool checkGuiThread() {
    ox3::cOxScopedLock lock(threadLock_);
    if (!guiThreadKnown_) {
      guiThread_.initializeThreadId();
      guiThreadKnown_ = true;
    }
    return guiThread_.compareThreadId();
  }

 private:
  ox3::cOxMutex threadLock_{"gtk_didivov::thread"};
  bool guiThreadKnown_ = false;
  ox3::cOxThreadIdentifier guiThread_;
};

cDidIvovRegistry didIvovRegistry;
ox3::cOxMutex didIvovGate{"gtk_didivov"};

// Set on the thread whose gated call holds the gate, for the length of the
// call: the call-backs the viewer makes meanwhile run there.
thread_local bool didIvovGateHeldHere = false;

// The gate for one call of the interface, tried once, never waited for.
class cDidIvovGatedCall {
 public:
  cDidIvovGatedCall() : lock_(didIvovGate) {
    if (lock_.acquired()) didIvovGateHeldHere = true;
  }
  ~cDidIvovGatedCall() {
    if (lock_.acquired()) didIvovGateHeldHere = false;
  }
  cDidIvovGatedCall(const cDidIvovGatedCall&) = delete;
  cDidIvovGatedCall& operator=(const cDidIvovGatedCall&) = delete;

  bool acquired() const { return lock_.acquired(); }
  // True inside a call-back of a gated call made on this thread.
  static bool heldByThisThread() { return didIvovGateHeldHere; }

 private:
  ox3::cOxScopedTryLock lock_;
};

// Counts the viewers that came and went.
std::atomic<unsigned> didIvovGeneration{0};

// The viewer the last gated call found, read and written under the gate
// only, trusted while no viewer came or went since: a host that drives one
// viewer pays no registry lock per call.
struct cDidIvovLastFound {
  GtkWidget* id = nullptr;
  gtkDidIvovWidget* viewer = nullptr;
  unsigned generation = 0;
};
cDidIvovLastFound didIvovLastFound;

// What the interface says when no viewer can say it (no viewer under the
// id, no display, the wrong thread): GLib's log under the domain
// "ox-embed", which a host takes with g_log_set_handler and which
// otherwise goes to standard error, never to the host's standard output.
void didIvovInterfaceMessage(const std::string& text) {
  g_log("ox-embed", G_LOG_LEVEL_MESSAGE, "%s", text.c_str());
}

std::string didIvovIdText(GtkWidget* id) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%" PRIxPTR, reinterpret_cast<uintptr_t>(id));
  return text;
}

// The viewer under id, or null; an unknown non-null id is reported once a
// viewer has been created. A viewer that waits for its deletion is no
// longer there.
gtkDidIvovWidget* didIvovFind(GtkWidget* id) {
  if (id == nullptr) return nullptr;
  gtkDidIvovWidget* viewer = didIvovRegistry.find(id);
  if (viewer != nullptr && viewer->getFlagEnding()) viewer = nullptr;
  if (viewer == nullptr && didIvovCreated)
    didIvovInterfaceMessage("Could not find widget with interface id " + didIvovIdText(id));
  return viewer;
}

// didIvovFind for a caller that holds the gate.
gtkDidIvovWidget* didIvovFindGated(GtkWidget* id) {
  const unsigned generation = didIvovGeneration.load(std::memory_order_acquire);
  if (id != nullptr && id == didIvovLastFound.id && generation == didIvovLastFound.generation)
    return didIvovLastFound.viewer;
  gtkDidIvovWidget* viewer = didIvovFind(id);
  if (viewer != nullptr) didIvovLastFound = {id, viewer, generation};
  return viewer;
}

// The command on a viewer found under the gate.
int didIvovExecuteOn(gtkDidIvovWidget& viewer, const char* command) {
  if (command == nullptr || *command == '\0') {
    // Said where the host takes the interface's words, and in the viewer's
    // log, where a person at the viewer reads them.
    const char* refusal =
        command == nullptr ? "0 was passed as command string" : "The command string is an empty string.";
    didIvovInterfaceMessage(refusal);
    viewer.logger().errorMsg(refusal);
    return ox_wp_bad_name;
  }
  return viewer.lockAndExecuteCommand(command);
}


GtkWidget* didIvovCreate(int x, int y, int width, int height, int flags, bool windowMode) {
  const char* call = windowMode ? "gtk_didivov_create_main_window" : "gtk_didivov_create_widget";
  if (gdk_display_get_default() == nullptr) {
    didIvovInterfaceMessage(std::string(call) +
                            ": no viewer is made, GTK has no display (gtk_init has not run or failed).");
    return nullptr;
  }
  if (!didIvovRegistry.checkGuiThread()) {
    didIvovInterfaceMessage(std::string(call) +
                            ": no viewer is made, the call comes from a thread other than the one of the first "
                            "viewer, the one that runs the GTK main loop.");
    return nullptr;
  }
  didIvovCreated = true;
  try {
    auto viewer = std::make_unique<gtkDidIvovWidget>(x, y, width, height, flags, windowMode);
    GtkWidget* id = viewer->getContainer();
    // Registered by its constructor, the viewer belongs to the registry.
    if (id != nullptr) viewer.release();
    return id;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

gtkDidIvovWidgetRegistry& gtkDidIvovWidgetMemory() { return didIvovRegistry; }

gtkDidIvovWidget* gtkDidIvovWidgetFind(GtkWidget* id) { return didIvovFind(id); }

void gtkDidIvovWidgetRegister(GtkWidget* id, gtkDidIvovWidget* viewer) {
  didIvovRegistry.insert(id, viewer);
  didIvovGeneration.fetch_add(1, std::memory_order_release);
}

// The count moves after the entry has gone: a call that sees the new count
// cannot find the viewer any more.
void gtkDidIvovWidgetUnregister(GtkWidget* id) {
  didIvovRegistry.erase(id);
  didIvovGeneration.fetch_add(1, std::memory_order_release);
}

void gtkDidIvovWidgetRetire(GtkWidget*) { didIvovGeneration.fetch_add(1, std::memory_order_release); }

bool gtkDidIvovWidgetProcessEnds() { return didIvovProcessEnds; }

extern "C" {

GtkWidget* gtk_didivov_create_widget(int x, int y, int width, int height, int flags) {
  return didIvovCreate(x, y, width, height, flags, false);
}

GtkWidget* gtk_didivov_create_main_window(int x, int y, int width, int height, int flags) {
  return didIvovCreate(x, y, width, height, flags, true);
}

int gtk_didivov_destroy_widget(GtkWidget* id) {
  gtkDidIvovWidget* viewer = didIvovFind(id);
  if (viewer == nullptr) return ox_wp_error;
  if (!viewer->getApplicationRoot().compareThreadId()) {
    didIvovInterfaceMessage("gtk_didivov_destroy_widget: the viewer " + didIvovIdText(id) +
                            " stays, the call comes from a thread other than the one that runs its GTK main loop.");
    return ox_wp_thread_error;
  }
  return viewer->end() ? ox_wp_ok : ox_wp_queued;
}

int gtk_didivov_register_callback(GtkWidget* id, const _ox_didivov_callback_type* record) {
  // A registration from a call-back of a gated call on this thread, notify
  // among them, answers at once: the viewer installs the record when the
  // delivery ends, and the gate stays the outer call's.
  cDidIvovGatedCall gate;
  if (!gate.acquired() && !cDidIvovGatedCall::heldByThisThread()) return ox_wp_thread_error;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  return viewer->registerCallback(record);
}

int gtk_didivov_register_gtk_callback(GtkWidget* id, const ox_didivov_gtk_callback_type* record) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return ox_wp_thread_error;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  if (record == nullptr) return ox_wp_error;
  viewer->setGtkCallBacks(*record);
  return ox_wp_ok;
}

int gtk_didivov_execute_command(GtkWidget* id, const char* command) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return ox_wp_thread_error;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  const int code = didIvovExecuteOn(*viewer, command);
  // What the call logged reaches the host before the call returns, as its
  // result lines do: a host reads a failure's reason right after the
  // code. With the gate held, so that a command from notify answers 13 and
  // the lines the host reads next stay this call's; on the GUI thread,
  // where call-backs are made. A host that has no notify yet (it still
  // sets the viewer up) hears what was queued at the next pass of its main
  // loop, once it has registered one.
  if (viewer->getApplicationRoot().compareThreadId() && viewer->checkNotificationsCallbackIsEnabled())
    viewer->handleNotifications();
  return code;
}

const char** gtk_didivov_get_command_result(GtkWidget* id) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return nullptr;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return nullptr;
  return didIvovRegistry.resultArray(viewer->commandResults());
}

const char* gtk_didivov_get_command_result_line(GtkWidget* id, unsigned int index) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return nullptr;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return nullptr;
  const std::vector<std::string>& lines = viewer->commandResults();
  return index < lines.size() ? lines[index].c_str() : nullptr;
}

int gtk_didivov_process_command_line(GtkWidget* id, int argc, const char** argv) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return ox_wp_thread_error;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  if (argv != nullptr) viewer->processCommandLineArguments(argc, argv);
  return ox_wp_ok;
}

int gtk_didivov_protect_settings_file(GtkWidget* id, const char* file_name) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return ox_wp_thread_error;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  if (file_name == nullptr || *file_name == '\0') return ox_wp_bad_name;
  viewer->getConfiguration().hostSettingsFiles.add(file_name);
  return ox_wp_ok;
}

int gtk_didivov_check_commands_run_now(GtkWidget* id) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return 0;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  return viewer->checkCommandsRunNow() ? 1 : 0;
}

int gtk_didivov_end_session(GtkWidget* id) {
  cDidIvovGatedCall gate;
  if (!gate.acquired()) return ox_wp_thread_error;
  gtkDidIvovWidget* viewer = didIvovFindGated(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  return viewer->endHostSession();
}

void gtk_didivov_get_widget_info(GtkWidget* id, ox_didivov_gtk_widget_info_type* info) {
  if (info == nullptr) return;
  info->handle = nullptr;
  info->width = 0;
  info->height = 0;
  info->reserved2 = 0;
  didIvovFind(id);
}

int gtk_didivov_register_plugin(GtkWidget* id, const ox_didivov_gtk_plugin_type* plugin) {
  gtkDidIvovWidget* viewer = didIvovFind(id);
  if (viewer == nullptr) return ox_wp_bad_pointer;
  viewer->registerPlugin(plugin);
  return ox_wp_ok;
}

int gtk_didivov_get_waveform_parser(GtkWidget* id, _ox_wp_access_functions_type* table) {
  gtkDidIvovWidget* viewer = didIvovFind(id);
  if (viewer == nullptr || table == nullptr) return ox_wp_error;
  return viewer->zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(*table) ? ox_wp_ok : ox_wp_error;
}

}  // extern "C"
