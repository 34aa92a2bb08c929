// A host in C++ that brings names of its own beside the viewer: a class
// spelled as one of the viewer's, with an inline virtual destructor, and
// the distribution's single-precision KISS FFT, which it uses itself. It
// prints its class's answer and its own FFT of an eight-point cosine, then
// sends each argument once as a command and prints "<command> -> <code>",
// after the error lines it heard during the call, "error <text>".
#include <kiss_fft.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

namespace {

// The level of the viewer's error lines in a logger notification.
constexpr unsigned beside_error_level = 3;
constexpr double beside_pi = 3.14159265358979323846;

}  // namespace

// The host's own grid, nothing like the viewer's class of the same name.
class wxTreeGridData {
 public:
  explicit wxTreeGridData(int rows) : cells_(static_cast<size_t>(rows), 0.5) {}
  virtual ~wxTreeGridData() {}
  virtual int rows() const { return static_cast<int>(cells_.size()); }

 private:
  std::vector<double> cells_;
};

namespace {

int besideNotify(void*, const _ox_didivov_callback_notification_type* notification) {
  if (notification->type == ox_didivov_notify_logger_message && notification->value == beside_error_level)
    std::printf("error %s\n", notification->text);
  return 1;
}

void besidePump() {
  for (int step = 0; step < 50 && gtk_events_pending(); ++step) gtk_main_iteration_do(FALSE);
  g_usleep(4000);
}

// The host's own FFT: the real parts of its eight bins.
void besidePrintOwnFft() {
  constexpr int points = 8;
  kiss_fft_cpx in[points];
  kiss_fft_cpx out[points];
  for (int n = 0; n < points; ++n) {
    in[n].r = static_cast<kiss_fft_scalar>(std::cos(2.0 * beside_pi * n / points));
    in[n].i = 0;
  }
  kiss_fft_cfg plan = kiss_fft_alloc(points, 0, nullptr, nullptr);
  kiss_fft(plan, in, out);
  kiss_fft_free(plan);
  std::printf("own fft");
  for (const kiss_fft_cpx& bin : out) std::printf(" %.6f", static_cast<double>(bin.r));
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) return 77;
  const auto own = std::make_unique<wxTreeGridData>(3);
  std::printf("own rows %d\n", own->rows());
  besidePrintOwnFft();
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* viewer = gtk_didivov_create_widget(0, 0, 640, 480, 39);
  if (viewer == nullptr) return 1;
  gtk_container_add(GTK_CONTAINER(window), viewer);
  gtk_widget_show_all(window);
  _ox_didivov_callback_type record{};
  record.notify = besideNotify;
  gtk_didivov_register_callback(viewer, &record);
  for (int round = 0; round < 5000 && gtk_didivov_execute_command(viewer, "get_status") == 11; ++round) besidePump();
  for (int i = 1; i < argc; ++i) {
    const int code = gtk_didivov_execute_command(viewer, argv[i]);
    std::printf("%s -> %d\n", argv[i], code);
  }
  gtk_didivov_destroy_widget(viewer);
  gtk_widget_destroy(window);
  return 0;
}
