// The spreadsheet's file export: exportFromDialog writing a 10^6-point
// curve as CSV (time and value, precision 5) against a bare loop that
// writes the same two columns with "%.5g" through std::ofstream. The
// export should take at most twice the bare loop. Needs a display
// (xvfb-run): the table is a widget.

#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/table/wxTreeGridData.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace {

constexpr unsigned kPoints = 1000000;

bool displayOpened() {
  // GTK is initialised on the first call only; later calls return the remembered result.
  static const bool opened = [] {
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  return opened;
}

// The slow sine repeats about every 6283 points and the fast one about every 17, so neighbouring
// rows differ. Values stay within -1.25 and 1.25.
double wave(unsigned i) { return std::sin(i * 1e-3) + 0.25 * std::sin(i * 0.37); }

// A section of 10^6 points in a spreadsheet inside a window; built once.
class cTable {
 public:
  cTable() {
    section = file.addDataSection("bench", "bench.raw");
    const auto* seconds = file.addType("t", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::second);
    const auto* volts = file.addType("v", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::volt);
    section->addSweepVariable(seconds, "time", 0);
    // This reference stays valid when the curve is added next, because sweeps and curves are held
    // in separate containers.
    ox3::cCurvePlotSweepVariable& sweep = section->mSweepVariables[0];
    const unsigned curve = section->addVariable(volts, "v(out)");
    ox3::cCurvePlotVariable& values = section->mVariables[curve];
    sweep.mayGrow = values.mayGrow = true;
    // Room for 8 bytes per point, 8,000,000 bytes for each column, is requested before the first
    // append.
    sweep.resizeStorage(size_t(kPoints) * 8);
    values.resizeStorage(size_t(kPoints) * 8);
    for (unsigned i = 0; i < kPoints; ++i) {
      sweep.pushBackValue(i * 1e-9);
      values.pushBackValue(wave(i));
    }
    // Must follow the fill, since it works on the stored sweep values, which rise from 0 to 999999
    // * 1e-9 s.
    sweep.computeMonotonyType();
    configuration.dataFile = &file;
    configuration.exportFileName = (dir / "table.csv").string();
    configuration.exportPrecision = 5;
    top = new gtkOxTopWidget(app, nullptr, 400, 300);
    table = new wxTreeGridData(top, configuration, owner, 0, 0, 400, 300);
    wxCurveDescription description(section, curve);
    table->addCurveToPlotData(description, wxTreeGridData::conversion_type(0));
    table->gridList.handleAddedSectionData();
    table->refreshGridOptionsAndGrid();
  }
  // The destructor body runs before the members are destroyed, so the data file, configuration and
  // application root still exist while the window is taken down.
  ~cTable() { delete top; }

  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section = nullptr;
  wxZeruZarurereConfiguration configuration;
  wxZeruZarurereWidgetVirtual owner;
  gtkApplicationRoot app;
  gtkOxTopWidget* top = nullptr;
  wxTreeGridData* table = nullptr;
  ox3::test::oxTestTempDirectory dir{"viewertablebench"};
};

cTable& table() {
  // Call this only after displayOpened() has returned true: the constructor creates widgets.
  static cTable instance;
  return instance;
}

void BM_TableExportFromDialogCsv(benchmark::State& state) {
  if (!displayOpened()) {
    state.SkipWithError("no display");
    return;
  }
  cTable& t = table();
  for (auto _ : state) {
    if (!t.table->exportFromDialog()) state.SkipWithError("export failed");
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  // Opened at the end, so tellg gives the file size. Both benchmarks report it, which shows
  // whether their outputs are comparable in length.
  std::ifstream written(t.configuration.exportFileName, std::ios::binary | std::ios::ate);
  state.counters["bytes"] = static_cast<double>(written.tellg());
}
BENCHMARK(BM_TableExportFromDialogCsv)->Unit(benchmark::kMillisecond);

void BM_BareOfstreamTwoColumns(benchmark::State& state) {
  // The bare loop draws no widget itself, but its values come from the shared table, whose
  // construction needs the display.
  if (!displayOpened()) {
    state.SkipWithError("no display");
    return;
  }
  cTable& t = table();
  const double* x = t.section->mSweepVariables[0].doubleValues();
  const double* y = t.section->mVariables[0].doubleValues();
  const std::string path = (t.dir / "bare.csv").string();
  for (auto _ : state) {
    // The stream is created and closed within each iteration, so opening, truncating and the final
    // flush are part of the time.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "\"time\",\"v(out)\"\n";
    char line[64];
    for (unsigned i = 0; i < kPoints; ++i) {
      // Two numbers of at most 12 characters, a comma and a newline fit easily in 64 bytes, so n
      // is the full line length. Point 1 gives "1e-09,0.091404" and a newline, 15 bytes.
      const int n = std::snprintf(line, sizeof line, "%.5g,%.5g\n", x[i], y[i]);
      out.write(line, n);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  std::ifstream written(path, std::ios::binary | std::ios::ate);
  state.counters["bytes"] = static_cast<double>(written.tellg());
}
BENCHMARK(BM_BareOfstreamTwoColumns)->Unit(benchmark::kMillisecond);

}  // namespace
