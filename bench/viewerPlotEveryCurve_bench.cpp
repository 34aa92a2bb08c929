// Plotting every curve of a large binary raw file through the viewer's
// command path: the top widget opens the file, then one command adds all
// its curves to a plot page ("add_curve_to_plot <section> * P") from a
// second thread, as a command file or the embedding program sends it,
// and the page draws them. The file, in the layout ngspice writes, holds
// 68 vectors of 800,000 points (435 MB): time and 67 curves. The peak
// resident size the plotting adds to the viewer's process is held to 1.15
// times the vectors' own doubles; ngspice's whole peak loading the same
// file is printed beside it. Measured in a child process of its own.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLogger.h"
#include "bench/benchMemory.h"
#include "bench/wideRawBenchSupport.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

constexpr unsigned kVectors = 68;
constexpr unsigned long long kPoints = 800'000;
constexpr double kBound = 1.15;

// The raw file and the deck that has ngspice load it, written once per run
// and removed with their folder at the end.
class plotEveryCurveFiles {
 public:
  plotEveryCurveFiles() {
    char pattern[] = "/tmp/oxploteveryXXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    raw_ = folder_ + "/wide.raw";
    ox3::bench::writeWideBinaryRaw(raw_, kVectors, kPoints);
    deck_ = folder_ + "/load.cir";
    std::ofstream(deck_) << "* load\n.control\nload " << raw_ << "\nquit\n.endc\n.end\n";
  }
  ~plotEveryCurveFiles() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& raw() const { return raw_; }
  const std::string& deck() const { return deck_; }

 private:
  std::string folder_, raw_, deck_;
};

const plotEveryCurveFiles& plotEveryCurveInputs() {
  static plotEveryCurveFiles files;
  return files;
}

// The host: allows every open.
class plotEveryCurveHost : public wxZeruZarurereWidgetVirtual {
 public:
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    if (action.actionNumber() == 274) action.flagFound = true;
  }
};

template <class Done>
bool plotEveryCurvePump(const Done& done, std::chrono::milliseconds limit = std::chrono::seconds(120)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < end)
    if (!gtk_main_iteration_do(FALSE)) g_usleep(200);
  return done();
}

// Half a second of the GTK loop: the pages lay out and draw.
void plotEveryCurveSettle() {
  plotEveryCurvePump([] { return false; }, std::chrono::milliseconds(500));
}

// The command handed over from a second thread while this one runs the
// GTK loop; its result code.
int plotEveryCurveCommand(wxZeruZarurereWidgetImpl& viewer, const std::string& line) {
  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  if (!command.parseCommandString(line, logger)) return -1;
  std::atomic<bool> done{false};
  int result = -1;
  std::thread caller([&] {
    result = viewer.executeCommandFromThread(command, false);
    done = true;
  });
  plotEveryCurvePump([&] { return done.load(); });
  caller.join();
  return result;
}

// In the child: the started viewer opens the file and makes the page; the
// peak is reset, then every curve is plotted and drawn. Passes back the
// peak growth and the resident size before plotting, in KiB.
bool plotEveryCurveInViewer(long (&out)[4]) {
  int argc = 0;
  char** argv = nullptr;
  if (gtk_init_check(&argc, &argv) == FALSE) return false;
  gtkApplicationRoot root;
  wxZeruZarurereConfiguration configuration;
  configuration.autoReloadInterval = 0.0;
  plotEveryCurveHost host;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 900, 650);
  auto* viewer = new wxZeruZarurereWidgetImpl(root, window, configuration, host, 0, 0, 900, 650);
  gtk_widget_show_all(window);
  viewer->startup();
  const auto ready = [&] { return viewer->flagStartupDone && viewer->flagReloadEnabled && viewer->flagQueueReleased; };
  if (!plotEveryCurvePump(ready)) return false;
  if (plotEveryCurveCommand(*viewer, "open_file " + plotEveryCurveInputs().raw()) != 0) return false;
  if (!plotEveryCurvePump(ready) || viewer->dataFile.sectionCount != 1) return false;
  if (plotEveryCurveCommand(*viewer, "add_plot P analog") != 0) return false;
  plotEveryCurveSettle();

  ::malloc_trim(0);
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
  const long before = ox3::bench::statusKiB("VmRSS");
  const std::string section = viewer->dataFile.sections.front().completeName(false);
  if (plotEveryCurveCommand(*viewer, "add_curve_to_plot \"" + section + "\" * P 0") != 0) return false;
  if (!plotEveryCurvePump(ready)) return false;
  plotEveryCurveSettle();
  out[0] = ox3::bench::statusKiB("VmHWM") - before;
  out[1] = before;
  // The process ends here without tearing the viewer down.
  return true;
}

void BM_ViewerPlotsEveryCurvePeakResident(benchmark::State& state) {
  if (plotEveryCurveInputs().raw().empty()) {
    state.SkipWithError("the raw file could not be written");
    return;
  }
  long figures[4] = {};
  bool ok = true;
  for (auto _ : state) ok = ox3::bench::inChild(plotEveryCurveInViewer, figures);
  if (!ok) {
    state.SkipWithError("the viewer did not plot every curve (no display?)");
    return;
  }
  const double curvesKiB = static_cast<double>(kVectors * kPoints * 8) / 1024.0;
  const double ratio = static_cast<double>(figures[0]) / curvesKiB;
  state.counters["peak_growth_MB"] = static_cast<double>(figures[0]) / 1024.0;
  state.counters["before_MB"] = static_cast<double>(figures[1]) / 1024.0;
  state.counters["curves_MB"] = curvesKiB / 1024.0;
  if (ox3::bench::programInstalled("ngspice")) {
    state.counters["ngspice_peak_MB"] =
        static_cast<double>(ox3::bench::runProgram({"ngspice", "-b", plotEveryCurveInputs().deck()}).peakKiB) /
        1024.0;
  }
  state.counters["ratio"] = ratio;
  state.counters["bound"] = kBound;
  state.counters["met"] = ratio <= kBound ? 1.0 : 0.0;
}
BENCHMARK(BM_ViewerPlotsEveryCurvePeakResident)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
