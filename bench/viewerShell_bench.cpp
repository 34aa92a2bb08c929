// Opening a large binary raw file through the viewer's top widget: the
// name list, the worker's parse job and the GUI thread's handling of its
// result, against the landed parse driver reading the same file alone.
// ngspice writes the file (about 200 MB) into a temporary directory.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxCurveListDataObject.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

// The raw file, written once per run and removed with its folder at the end.
class viewerShellBenchFile {
 public:
  // When mkdtemp or ngspice fails, name_ stays empty, and callers test for that. folder_ is kept
  // even after a failed ngspice run, so the destructor still removes the netlist and the log.
  viewerShellBenchFile() {
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/oxshellbenchXXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    // The 1 ns step over 6.25 ms gives about 6.25 million points. With time, two node voltages and
    // the source current as 8-byte doubles, that is 6.25e6 * 4 * 8 = 200 MB. The stream is a
    // temporary that closes at the end of the statement, so the netlist is complete on disk before
    // ngspice reads it.
    std::ofstream(folder_ + "/big.cir") << "bench\nv1 in 0 dc 0 sin(0 1 1k)\nr1 in out 1k\nc1 out 0 1u\n"
                                           ".options interp\n.tran 1n 6.25m\n.end\n";
    const std::string command = "cd '" + folder_ + "' && ngspice -b -r big.raw big.cir > ngspice.log 2>&1";
    if (std::system(command.c_str()) == 0) name_ = folder_ + "/big.raw";
  }
  ~viewerShellBenchFile() {
    // The overload that takes an error code reports a failed removal through it, so the destructor
    // does not throw.
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& name() const { return name_; }

 private:
  std::string folder_;
  std::string name_;
};

const std::string& viewerShellBenchRaw() {
  // Built on the first call, so ngspice runs at most once per process. Both callers ask for the
  // name before their timed loop, which keeps the simulation out of the figures.
  static viewerShellBenchFile file;
  return file.name();
}

gtkApplicationRoot* viewerShellBenchRoot() {
  // gtk_init_check reports a missing display by its result, where gtk_init would end the process.
  // The root object below is constructed only after this has succeeded.
  static const bool opened = [] {
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  if (!opened) return nullptr;
  static gtkApplicationRoot root;
  return &root;
}

// The host: allows every open and counts the opened-file notices.
class viewerShellBenchHost : public wxZeruZarurereWidgetVirtual {
 public:
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    if (action.actionNumber() == 274) action.flagFound = true;
    if (action.actionNumber() == 298) ++opened;
  }
  // Never reset, so the benchmark takes a copy before each open and expects exactly one more
  // afterwards.
  unsigned opened = 0;
};

void BM_ParserParseRaw(benchmark::State& state) {
  const std::string& file = viewerShellBenchRaw();
  if (file.empty()) {
    state.SkipWithError("ngspice could not write the raw file");
    return;
  }
  for (auto _ : state) {
    ox3::cCurvePlotDataFile data;
    ox3::cCurvePlotParser parser;
    parser.setFlagParseSweepMatrices(true);
    const ox3::returnCode code = parser.parse(data, file, ox3::curvePlotParser::by_extension);
    // A partly parsed file still counts as a valid run; any other code ends the benchmark.
    if (code != ox3::rc_ok && code != ox3::rc_partly_parsed) {
      state.SkipWithError(("parse failed with " + std::to_string(int(code))).c_str());
      break;
    }
    benchmark::DoNotOptimize(data.sectionCount);
    // The model is emptied while the clock is stopped. Its destructor runs at the end of the loop
    // body, after timing has resumed, so without this clear the release of the values would be
    // measured as parsing.
    state.PauseTiming();
    data.clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(file)));
}
BENCHMARK(BM_ParserParseRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ViewerOpensRaw(benchmark::State& state) {
  const std::string& file = viewerShellBenchRaw();
  gtkApplicationRoot* root = viewerShellBenchRoot();
  if (file.empty() || root == nullptr) {
    state.SkipWithError(file.empty() ? "ngspice could not write the raw file" : "no display");
    return;
  }
  wxZeruZarurereConfiguration configuration;
  configuration.autoReloadInterval = 0.0;
  viewerShellBenchHost host;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // The viewer works with this configuration and host, so it is deleted explicitly below, before
  // the window is destroyed and before those locals go out of scope.
  auto* viewer = new wxZeruZarurereWidgetImpl(*root, window, configuration, host, 0, 0, 800, 600);
  gtk_widget_show_all(window);
  viewer->startup();
  // Runs the GTK main loop on this thread, without blocking, until the condition holds or 60
  // seconds have passed. The condition is evaluated once more at the end, so one that became true
  // in the last step still counts as success.
  const auto pumpUntil = [](const auto& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < end)
      if (!gtk_main_iteration_do(FALSE)) g_usleep(200);
    return done();
  };
  // After a failed start the timed loop does not run its body, and control goes on to the clean-up
  // below.
  if (!pumpUntil([&] { return viewer->flagStartupDone && viewer->flagReloadEnabled && viewer->flagQueueReleased; }))
    state.SkipWithError("the viewer did not start");
  for (auto _ : state) {
    const unsigned before = host.opened;
    // The handling of the parse result ends by setting the last status.
    viewer->lastStatus = ox3::rc_undefined_status;
    viewer->addToFilesToOpen(file);
    viewer->checkForToFilesToOpen(true);
    // Success needs both a new status and exactly one more opened-file notice. A status alone
    // could also come from a failed open, and its number then goes into the message.
    if (!pumpUntil([&] { return viewer->lastStatus != ox3::rc_undefined_status; }) || host.opened != before + 1) {
      state.SkipWithError(("the file was not opened: " + std::to_string(int(viewer->lastStatus))).c_str());
      break;
    }
    // Closing is not part of the figure. The viewer has to be idle before the close, and again
    // before the next iteration queues the same file.
    state.PauseTiming();
    pumpUntil([&] { return viewer->flagReloadEnabled && !configuration.applicationBusy; });
    viewer->closeAllImpl();
    pumpUntil([&] { return viewer->flagReloadEnabled; });
    state.ResumeTiming();
  }
  delete viewer;
  gtk_widget_destroy(window);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(file)));
}
// Wall time is used because the parse runs on a worker thread, which the CPU time of the
// benchmark's own thread would leave out.
BENCHMARK(BM_ViewerOpensRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The XML curve list of 10,000 dragged curves as a receiver asks for it,
// against a bare stream writing the same lines.
constexpr unsigned viewerShellBenchCurves = 10000;

struct viewerShellBenchSection {
  // Declared before the section because the section's variables are given its address; members are
  // destroyed in reverse order, so the type outlives them.
  ox3::cCurvePlotDataType volts{"V", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::volt};
  ox3::cCurvePlotDataSection section{"tran", nullptr, 100};
  viewerShellBenchSection() {
    section.addSweepVariable(&volts, "time", 0);
    for (unsigned k = 0; k < viewerShellBenchCurves; ++k) section.addVariable(&volts, "v(n" + std::to_string(k) + ")");
  }
};

void BM_CurveListXmlOfDragEntries(benchmark::State& state) {
  gtkApplicationRoot* root = viewerShellBenchRoot();
  if (root == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  viewerShellBenchSection data;
  wxZeruZarurereConfiguration configuration;
  configuration.initDragAndDropCopyOperation();
  // The entries refer to the section by address, so data is declared before the configuration and
  // outlives it.
  for (unsigned k = 0; k < viewerShellBenchCurves; ++k)
    configuration.addDragAndDropEntry(wxCurveDescription(&data.section, k));
  wxCurveListDataObject object(*root, &configuration, true);
  object.setFlagEnableUseOfTmpTable(true);
  for (auto _ : state) {
    unsigned length = 0;
    benchmark::DoNotOptimize(object.oxDataObjectVirtualGetDataAll(wxCurveListDataObject::getExternalDndFormatStrXml(),
                                                                  0, oxSystemSettings::dnd_all, length));
    benchmark::DoNotOptimize(length);
  }
  // Items are curves, 10,000 per iteration, here and in the bare stream benchmark, so the two
  // rates compare directly.
  state.SetItemsProcessed(int64_t(state.iterations()) * viewerShellBenchCurves);
}
BENCHMARK(BM_CurveListXmlOfDragEntries)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CurveListBareStream(benchmark::State& state) {
  viewerShellBenchSection data;
  const ox3::cCurvePlotDataSection& section = data.section;
  std::string copy;
  for (auto _ : state) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" ?>\n<ox_didivov_curve_list instance_id=\"" << 1 << "\" >\n";
    out << "<section id=\"" << section.mIdentifier << "\" name=\"" << section.completeName(false)
        << "\" nb_sweep_variables=\"" << section.mSweepVariables.size() << "\" />\n";
    // Curve indexes count the sweep variables first. With the one sweep "time", v(n0) is written
    // with index 1 and v(n9999) with index 10000.
    for (unsigned k = 0; k < viewerShellBenchCurves; ++k)
      out << "<curve section_id=\"" << section.mIdentifier << "\" section=\"" << section.completeName(false)
          << "\" name=\"" << section.mVariables[k].name << "\" index=\"" << k + section.mSweepVariables.size()
          << "\" unit=\"V\"  >\n</curve>\n";
    out << "</ox_didivov_curve_list>\n";
    // A receiver gets the bytes as one block, as from the data object.
    copy = out.str();
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * viewerShellBenchCurves);
}
BENCHMARK(BM_CurveListBareStream)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
