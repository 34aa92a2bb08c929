// The CSV export of a one-section grid of 300 real curves over 50,000 and
// 800,000 rows, with the default precision, against two peers in turns:
// a bare loop that writes the same text (std::to_chars into a buffer and
// fwrite; the sweep with the digits it needs to read back) and polars'
// single-threaded write of the same table from its Node package. Held to
// at most 1.5 times the bare loop ("ratio") and at most polars' write call
// ("time_ratio", against polars' own shortest texts, the form it writes
// unless told otherwise). Beside them: polars' process wall time, its
// write of the same scientific texts, and our export committed through
// cOxReplacingFile (which waits for the disk). Each figure is the best of
// its turns.
//
// polars is found through OX_BENCH_NODE_MODULES (a node_modules folder
// holding nodejs-polars) and the system's node; without them its figures
// are left out and said to be missing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "base/files/cOxReplacingFile.h"
#include "bench/benchMemory.h"
#include "bench/benchRatio.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/gridexport/cGridExporter.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;

constexpr unsigned kCurves = 300;
constexpr double kBareBound = 1.5;
constexpr double kPolarsBound = 1.0;

// The table's doubles; the polars script computes the same.
double sweepValue(unsigned row) { return row * 1e-9; }
double curveValue(unsigned row, unsigned curve) { return (row % 1000) * 1.25e-3 * (curve + 1) - 0.5 * curve; }

// One section filled through the data model and the grid over it.
class cTable {
 public:
  explicit cTable(unsigned rows) : rows(rows) {
    const cCurvePlotDataType* time = root.addType("time", curvePlotProperties::data_double, curvePlotDataType::second);
    const cCurvePlotDataType* volt = root.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt);
    section.addSweepVariable(time, "time", 0);
    fill(section.mSweepVariables.back(), sweepValue);
    section.mSweepVariables.back().computeMonotonyType();
    for (unsigned c = 0; c < kCurves; ++c) {
      fill(section.mVariables[section.addVariable(volt, "v" + std::to_string(c))],
           [c](unsigned row) { return curveValue(row, c); });
    }
    grid.clear(true);
    for (unsigned c = 0; c < kCurves; ++c) grid.addCurveToPlotDataImpl(cPostProcessCurveDescription(&section, c), {});
    grid.handleAddedSectionData();
  }

  const unsigned rows;
  cCurvePlotDataFile root;
  cCurvePlotDataSection section{"csv", nullptr, 300};
  cPostProcessExportGridList grid;

 private:
  template <class F>
  void fill(cCurvePlotVariable& v, F value) {
    v.resize(rows);
    v.setSize(rows);
    double* values = v.doubleValues();
    for (unsigned r = 0; r < rows; ++r) values[r] = value(r);
  }
};

// The export's own text, written with nothing but std::to_chars and
// stdio: the labels the grid writes, the sweep with as many more digits as
// reading back needs, the curves in the precision, CR LF line ends.
void writeBare(const std::string& file, unsigned rows, int precision) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return;
  std::vector<char> buffer(size_t{1} << 20);
  char* at = buffer.data();
  const char* const full = buffer.data() + buffer.size() - 64 * (kCurves + 1);
  auto number = [&](double value, int digits) {
    return std::to_chars(at, at + 64, value, std::chars_format::scientific, digits).ptr;
  };
  std::string header = "\"time [s]\"";
  for (unsigned c = 0; c < kCurves; ++c) header += ",\"v" + std::to_string(c) + " [V]\"";
  header += "\r\n";
  std::fwrite(header.data(), 1, header.size(), out);
  for (unsigned r = 0; r < rows; ++r) {
    const double x = sweepValue(r);
    char* end = number(x, precision);
    for (int digits = precision + 1; digits <= 17; ++digits) {
      double back = 0;
      std::from_chars(at, end, back);
      if (back == x) break;
      end = number(x, digits);
    }
    at = end;
    for (unsigned c = 0; c < kCurves; ++c) {
      *at++ = ',';
      at = number(curveValue(r, c), precision);
    }
    *at++ = '\r';
    *at++ = '\n';
    if (at > full) {
      std::fwrite(buffer.data(), 1, static_cast<size_t>(at - buffer.data()), out);
      at = buffer.data();
    }
  }
  std::fwrite(buffer.data(), 1, static_cast<size_t>(at - buffer.data()), out);
  std::fclose(out);
}

std::string fileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// polars' figures of one write: the write call and the process.
struct cPolarsTimes {
  bool ok = false;
  double writeMs = 0;
  double processMs = 0;
};

// The node_modules folder holding nodejs-polars, and the node program;
// empty when either is missing.
std::string polarsModules() {
  const char* modules = std::getenv("OX_BENCH_NODE_MODULES");
  if (modules == nullptr || !std::filesystem::exists(std::filesystem::path(modules) / "nodejs-polars")) return {};
  return bench::programInstalled("node") ? std::string(modules) : std::string();
}

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

cPolarsTimes polarsWrite(const std::string& modules, unsigned rows, const std::string& file, const std::string& form) {
  cPolarsTimes times;
  const std::string command = "NODE_PATH=" + quoted(modules) + " POLARS_MAX_THREADS=1 node " +
                              quoted(OX_BENCH_SOURCE_DIR "/csvExportPolars.js") + " " + std::to_string(rows) + " " +
                              std::to_string(kCurves) + " " + quoted(file) + " " + form + " 2>/dev/null";
  const auto start = std::chrono::steady_clock::now();
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return times;
  char line[128] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  times.ok = ::pclose(pipe) == 0 && read;
  times.processMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  times.writeMs = times.ok ? std::strtod(line, nullptr) : 0;
  return times;
}

double elapsedMs(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_CsvExportPeers(benchmark::State& state) {
  const unsigned rows = static_cast<unsigned>(state.range(0));
  const int turns = rows > 100000 ? 2 : 3;
  ox3::test::oxTestTempDirectory dir("csvexportbench");
  const std::string ours = (dir / "ours.csv").string(), bare = (dir / "bare.csv").string(),
                    committed = (dir / "committed.csv").string(), polars = (dir / "polars.csv").string();
  cTable table(rows);
  cCurveFileExporterCommonOptions options;
  auto exportTo = [&](std::ostream& out) {
    cGridExporter<cPostProcessExportGridList> writer(table.root, options, table.grid);
    return writer.exportToCsv(out);
  };
  const std::string modules = polarsModules();
  constexpr double kNone = std::numeric_limits<double>::infinity();
  double oursMs = kNone, bareMs = kNone, committedMs = kNone;
  cPolarsTimes best{false, kNone, kNone};
  double sameTextMs = kNone;
  for (auto _ : state) {
    for (int turn = 0; turn < turns; ++turn) {
      auto start = std::chrono::steady_clock::now();
      {
        std::ofstream out(ours, std::ios::binary);
        if (!exportTo(out)) state.SkipWithError("export failed");
      }
      oursMs = std::min(oursMs, elapsedMs(start));
      start = std::chrono::steady_clock::now();
      writeBare(bare, rows, static_cast<int>(options.precision));
      bareMs = std::min(bareMs, elapsedMs(start));
      start = std::chrono::steady_clock::now();
      {
        cOxReplacingFile file(committed);
        if (!exportTo(file.stream()) || !file.commit()) state.SkipWithError("committed export failed");
      }
      committedMs = std::min(committedMs, elapsedMs(start));
      if (modules.empty()) continue;
      const cPolarsTimes shortest = polarsWrite(modules, rows, polars, "shortest");
      if (shortest.ok) {
        best.ok = true;
        best.writeMs = std::min(best.writeMs, shortest.writeMs);
        best.processMs = std::min(best.processMs, shortest.processMs);
      }
      const cPolarsTimes same = polarsWrite(modules, rows, polars, std::to_string(options.precision));
      if (same.ok) sameTextMs = std::min(sameTextMs, same.writeMs);
    }
  }
  if (fileBytes(ours) != fileBytes(bare)) state.SkipWithError("the bare loop wrote other bytes than the export");
  state.counters["rows"] = rows;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(ours)) / 1048576.0;
  state.counters["ours_committed_ms"] = committedMs;
  const bench::cRatioTimes t{oursMs, bareMs};
  bench::reportTimeRatio(state, t, kBareBound);
  if (!best.ok) {
    state.SetLabel("polars missing (set OX_BENCH_NODE_MODULES to a node_modules holding nodejs-polars): its ratio "
                   "is left out");
    return;
  }
  const double polarsRatio = oursMs / best.writeMs;
  state.counters["time_polars_write_ms"] = best.writeMs;
  state.counters["time_polars_process_ms"] = best.processMs;
  if (sameTextMs != kNone) state.counters["time_polars_same_text_write_ms"] = sameTextMs;
  state.counters["time_ratio"] = polarsRatio;
  state.counters["time_bound"] = kPolarsBound;
  state.counters["met"] = state.counters["met"] >= 1 && polarsRatio <= kPolarsBound ? 1.0 : 0.0;
}
BENCHMARK(BM_CsvExportPeers)->Arg(50000)->Arg(800000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
