// A developer's GTK+ 2 host in C++, built with nothing but the README's
// line: it brings a class of its own named as one of the viewer's (an
// inline virtual destructor gives it a vtable of the host's), a
// GetLexerCount of its own and the distribution's single-precision KISS
// FFT, and runs its arguments as the steps of its day in a window titled
// "Day Host", one viewer at a time:
//   @create <flags>   a child viewer in the window, waited for as the README
//                     says; "create ok|null", "register <code>", "ready <code>"
//   @own              the host's own class and FFT (16 points)
//   @inner <command>  sent from notify at the next logger message
//   @snapshot <file>  the file's bytes remembered for @changed
//   @changed <file>   the main loop pumped until the file differs from its
//                     snapshot, at most 10 s; "changed <file> yes|no"
//   @destroy          the viewer destroyed, then the host's container
//   @end              gtk_didivov_end_session
//   @hold             "holding"; the main loop runs until the window goes
//   anything else     sent once as a command: "<command> -> <code>", then
//                     its result lines ("result <line>") or "result none"
// Each logger message the host hears is printed as "notify <level> <text>",
// the level by the header's names.
#include <kiss_fft.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

// The host's own grid, nothing like the viewer's class of the same name.
class wxTreeGridData {
 public:
  explicit wxTreeGridData(int rows) : rows_(rows) {}
  virtual ~wxTreeGridData() {}
  virtual int cells() const { return rows_ * 7; }

 private:
  int rows_;
};

// The host's own, under the name a lexer library gives its count.
extern "C" int GetLexerCount(void) { return 4242; }

namespace {

constexpr int day_own_fft_points = 16;
constexpr int day_ready_rounds = 3000;
constexpr int day_tick_ms = 10;
constexpr int day_change_wait_ms = 10000;

GtkWidget* dayWindow = nullptr;
GtkWidget* dayViewer = nullptr;
std::string dayInner;
std::string daySnapshot;

const char* dayLevelName(unsigned level) {
  switch (level) {
    case ox_didivov_log_info: return "info";
    case ox_didivov_log_fatal_error: return "fatal";
    case ox_didivov_log_error: return "error";
    case ox_didivov_log_high_warning: return "high-warning";
    case ox_didivov_log_warning: return "warning";
    case ox_didivov_log_debug: return "debug";
    default: return "unnamed";
  }
}

void dayPump(int ms) {
  const gint64 end = g_get_monotonic_time() + gint64(ms) * 1000;
  while (g_get_monotonic_time() < end) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    g_usleep(day_tick_ms * 1000);
  }
}

int dayNotify(void*, const _ox_didivov_callback_notification_type* notification) {
  if (notification->type != ox_didivov_notify_logger_message) return 1;
  std::printf("notify %s %s\n", dayLevelName(notification->value), notification->text);
  if (!dayInner.empty()) {
    const std::string inner = dayInner;
    dayInner.clear();
    std::printf("inner %s -> %d\n", inner.c_str(), gtk_didivov_execute_command(dayViewer, inner.c_str()));
  }
  return 1;
}

void dayWidgetDestroyed(void*) { std::printf("widget_destroyed\n"); }

void dayCreate(int flags) {
  dayViewer = gtk_didivov_create_widget(0, 0, 800, 600, flags);
  std::printf("create %s\n", dayViewer != nullptr ? "ok" : "null");
  if (dayViewer == nullptr) return;
  gtk_container_add(GTK_CONTAINER(dayWindow), dayViewer);
  gtk_widget_show_all(dayWindow);
  _ox_didivov_callback_type record{};
  record.notify = dayNotify;
  record.widget_destroyed = dayWidgetDestroyed;
  std::printf("register %d\n", gtk_didivov_register_callback(dayViewer, &record));
  int code = 11;
  for (int round = 0; round < day_ready_rounds && code == 11; ++round) {
    dayPump(day_tick_ms);
    code = gtk_didivov_execute_command(dayViewer, "get_status");
  }
  std::printf("ready %d\n", code);
}

void dayOwn() {
  const auto grid = std::make_unique<wxTreeGridData>(6);
  std::printf("own class %d GetLexerCount %d\n", grid->cells(), GetLexerCount());
  kiss_fft_cpx in[day_own_fft_points];
  kiss_fft_cpx out[day_own_fft_points];
  for (int k = 0; k < day_own_fft_points; ++k) {
    in[k].r = static_cast<kiss_fft_scalar>(std::sin(0.3 * k) + 0.5 * std::cos(1.1 * k));
    in[k].i = 0;
  }
  kiss_fft_cfg plan = kiss_fft_alloc(day_own_fft_points, 0, nullptr, nullptr);
  kiss_fft(plan, in, out);
  kiss_fft_free(plan);
  std::printf("own fft");
  for (const kiss_fft_cpx& bin : out) std::printf(" %.6f %.6f", double(bin.r), double(bin.i));
  std::printf("\n");
}

std::string dayFileBytes(const char* file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void dayAwaitChange(const char* file) {
  bool changed = false;
  for (int waited = 0; waited < day_change_wait_ms && !changed; waited += day_tick_ms) {
    dayPump(day_tick_ms);
    changed = dayFileBytes(file) != daySnapshot;
  }
  std::printf("changed %s %s\n", file, changed ? "yes" : "no");
}

void dayDestroy() {
  std::printf("destroy %d\n", gtk_didivov_destroy_widget(dayViewer));
  dayPump(100);
  // The container is left to the host.
  gtk_widget_destroy(dayViewer);
  dayPump(100);
}

void dayCommand(const char* command) {
  std::printf("%s -> %d\n", command, gtk_didivov_execute_command(dayViewer, command));
  const char** lines = gtk_didivov_get_command_result(dayViewer);
  if (lines == nullptr) std::printf("result none\n");
  for (int i = 0; lines != nullptr && lines[i] != nullptr; ++i) std::printf("result %s\n", lines[i]);
}

bool dayStep(const std::string& step) {
  const std::string word = step.substr(0, step.find(' '));
  const std::string rest = step.size() > word.size() ? step.substr(word.size() + 1) : "";
  if (word == "@create") dayCreate(std::atoi(rest.c_str()));
  else if (word == "@own") dayOwn();
  else if (word == "@inner") dayInner = rest;
  else if (word == "@snapshot") daySnapshot = dayFileBytes(rest.c_str());
  else if (word == "@changed") dayAwaitChange(rest.c_str());
  else if (word == "@destroy") dayDestroy();
  else if (word == "@end") std::printf("end_session %d\n", gtk_didivov_end_session(dayViewer));
  else if (word == "@hold") return false;
  else dayCommand(step.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (!gtk_init_check(&argc, &argv)) return 77;
  dayWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(dayWindow), "Day Host");
  gtk_window_set_default_size(GTK_WINDOW(dayWindow), 800, 600);
  g_signal_connect(dayWindow, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  for (int i = 1; i < argc; ++i) {
    if (dayStep(argv[i])) continue;
    std::printf("holding\n");
    gtk_main();
    break;
  }
  return 0;
}
