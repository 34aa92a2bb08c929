// The export grid and its writers on large grids: a one-section grid of
// 1M rows and 8 double curves written as CSV (against a bare loop that
// formats the same values with snprintf("%.5e") and fwrite) and as a plain
// double MAT-file (against one fwrite of the same doubles from one array,
// and compressed against compress2 of the same bytes, as printed ratios);
// and the rows of a two-section grid of 1M + 1M interleaved sweep values
// merged by handleAddedSectionData (against std::merge of the two x
// arrays), reporting the bytes its row matrices take per row and section;
// and a value change dump of 4M changes against a bare loop formatting the
// same change records.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include <zlib.h>

#include "bench/benchMemory.h"
#include "bench/benchRatio.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/gridexport/cCurveParserVcdCodeArray.h"
#include "waveform/gridexport/cGridExporter.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;

constexpr unsigned kRows = 1000000;
constexpr unsigned kCurves = 8;

double sample(unsigned row, unsigned curve) { return (row % 1000) * 1.25e-3 * (curve + 1) - 0.5 * curve; }

// Sections filled through the data model, the grids over them and a
// directory for the files written; built once per program.
class Grids {
 public:
  Grids() {
    time = root.addType("time", curvePlotProperties::data_double, curvePlotDataType::second);
    volt = root.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt);
    cCurvePlotDataSection& one = section("one");
    std::vector<double> x(kRows);
    for (unsigned r = 0; r < kRows; ++r) x[r] = r * 1e-9;
    sweep(one, x);
    for (unsigned c = 0; c < kCurves; ++c) {
      std::vector<double> y(kRows);
      for (unsigned r = 0; r < kRows; ++r) y[r] = sample(r, c);
      curve(one, "v" + std::to_string(c), y);
    }
    wide.clear(true);
    for (unsigned c = 0; c < kCurves; ++c) wide.addCurveToPlotDataImpl(cPostProcessCurveDescription(&one, c), {});
    wide.handleAddedSectionData();

    // Interleaved sweeps: even and odd nanoseconds.
    for (unsigned r = 0; r < kRows; ++r) {
      even.push_back(2.0 * r * 1e-9);
      odd.push_back((2.0 * r + 1) * 1e-9);
    }
    cCurvePlotDataSection& a = section("even");
    sweep(a, even);
    curve(a, "a", even);
    cCurvePlotDataSection& b = section("odd");
    sweep(b, odd);
    curve(b, "b", odd);
    merged.clear(true);
    merged.addCurveToPlotDataImpl(cPostProcessCurveDescription(&a, 0), {});
    merged.addCurveToPlotDataImpl(cPostProcessCurveDescription(&b, 0), {});
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  cCurvePlotDataFile root;
  std::list<cCurvePlotDataSection> sections;
  cPostProcessExportGridList wide, merged;
  std::vector<double> even, odd;
  ox3::test::oxTestTempDirectory dir{"gridexportbench"};

 private:
  cCurvePlotDataSection& section(const std::string& name) {
    sections.emplace_back(name, nullptr, static_cast<unsigned>(100 + sections.size()));
    return sections.back();
  }
  void sweep(cCurvePlotDataSection& s, const std::vector<double>& x) {
    s.addSweepVariable(time, "time", 0);
    fill(s.mSweepVariables.back(), x);
    s.mSweepVariables.back().computeMonotonyType();
  }
  void curve(cCurvePlotDataSection& s, const std::string& name, const std::vector<double>& y) {
    fill(s.mVariables[s.addVariable(volt, name)], y);
  }
  static void fill(cCurvePlotVariable& v, const std::vector<double>& values) {
    v.resize(static_cast<unsigned>(values.size()));
    v.setSize(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), v.doubleValues());
  }

  const cCurvePlotDataType* time = nullptr;
  const cCurvePlotDataType* volt = nullptr;
};

Grids& grids() {
  static Grids instance;
  return instance;
}

void BM_CsvExport(benchmark::State& state) {
  Grids& g = grids();
  cCurveFileExporterCommonOptions options;
  for (auto _ : state) {
    std::ofstream out(g.path("grid.csv"), std::ios::binary);
    cGridExporter<cPostProcessExportGridList> writer(g.root, options, g.wide);
    benchmark::DoNotOptimize(writer.exportToCsv(out));
  }
  state.SetItemsProcessed(state.iterations() * kRows * (kCurves + 1));
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same cells formatted by printf and written by stdio, one line at a
// time.
void BM_CsvBareLoop(benchmark::State& state) {
  Grids& g = grids();
  for (auto _ : state) {
    FILE* out = std::fopen(g.path("bare.csv").c_str(), "wb");
    char line[512];
    for (unsigned r = 0; r < kRows; ++r) {
      int used = std::snprintf(line, sizeof line, "%.5e", r * 1e-9);
      for (unsigned c = 0; c < kCurves; ++c) {
        used += std::snprintf(line + used, sizeof line - used, ",%.5e", sample(r, c));
      }
      line[used++] = '\r';
      line[used++] = '\n';
      std::fwrite(line, 1, used, out);
    }
    std::fclose(out);
  }
  state.SetItemsProcessed(state.iterations() * kRows * (kCurves + 1));
}
BENCHMARK(BM_CsvBareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MatExport(benchmark::State& state) {
  Grids& g = grids();
  cCurveFileExporterCommonOptions options;
  options.flagCompress = false;
  for (auto _ : state) {
    std::ofstream out(g.path("grid.mat"), std::ios::binary);
    cGridExporter<cPostProcessExportGridList> writer(g.root, options, g.wide);
    benchmark::DoNotOptimize(writer.exportToMatlabV5(out));
  }
  state.SetBytesProcessed(state.iterations() * int64_t{kRows} * (kCurves + 1) * 8);
}
BENCHMARK(BM_MatExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MatBareFwrite(benchmark::State& state) {
  Grids& g = grids();
  std::vector<double> values(size_t{kRows} * (kCurves + 1));
  for (unsigned r = 0; r < kRows; ++r) {
    values[r] = r * 1e-9;
    for (unsigned c = 0; c < kCurves; ++c) values[size_t{c + 1} * kRows + r] = sample(r, c);
  }
  for (auto _ : state) {
    FILE* out = std::fopen(g.path("bare.mat").c_str(), "wb");
    std::fwrite(values.data(), sizeof(double), values.size(), out);
    std::fclose(out);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(values.size() * 8));
}
BENCHMARK(BM_MatBareFwrite)->Unit(benchmark::kMillisecond)->Iterations(3);

// The MAT export against its bare baseline in one run: uncompressed at
// most 1.5 times one fwrite of the same doubles, compressed at most 1.3
// times compress2 of the same element bytes.
void BM_MatExportRatio(benchmark::State& state) {
  Grids& g = grids();
  const bool compressed = state.range(0) != 0;
  cCurveFileExporterCommonOptions options;
  options.flagCompress = compressed;
  auto exportOnce = [&] {
    std::ofstream out(g.path("ratio.mat"), std::ios::binary);
    cGridExporter<cPostProcessExportGridList> writer(g.root, options, g.wide);
    benchmark::DoNotOptimize(writer.exportToMatlabV5(out));
  };
  // The uncompressed element: the file after its 128-byte header.
  std::string element;
  {
    cCurveFileExporterCommonOptions plain;
    plain.flagCompress = false;
    std::ofstream out(g.path("element.mat"), std::ios::binary);
    cGridExporter<cPostProcessExportGridList> writer(g.root, plain, g.wide);
    writer.exportToMatlabV5(out);
  }
  {
    std::ifstream in(g.path("element.mat"), std::ios::binary);
    element.assign(std::istreambuf_iterator<char>(in), {});
    element.erase(0, 128);
  }
  std::vector<Bytef> packed(compressBound(element.size()));
  auto bare = [&] {
    if (compressed) {
      uLongf produced = packed.size();
      compress2(packed.data(), &produced, reinterpret_cast<const Bytef*>(element.data()), element.size(),
                Z_DEFAULT_COMPRESSION);
      benchmark::DoNotOptimize(packed.data());
    } else {
      FILE* out = std::fopen(g.path("bare.mat").c_str(), "wb");
      std::fwrite(element.data(), 1, element.size(), out);
      std::fclose(out);
    }
  };
  bench::cRatioTimes t;
  for (auto _ : state) t = bench::timeAlternately(exportOnce, bare, compressed ? 3 : 7);
  bench::reportTimeRatio(state, t, compressed ? 1.3 : 1.5);
}
BENCHMARK(BM_MatExportRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MergeTwoSections(benchmark::State& state) {
  Grids& g = grids();
  for (auto _ : state) benchmark::DoNotOptimize(g.merged.handleAddedSectionData());
  const double entries = double(g.merged.getNumberOfRows()) * 2;
  state.counters["rows"] = g.merged.getNumberOfRows();
  state.counters["bytes_per_row_and_section"] =
      (g.merged.rowIndexMatrix().capacity() * sizeof(int32_t) + g.merged.correspondenceMatrix().capacity() / 8.0) /
      entries;
}
BENCHMARK(BM_MergeTwoSections)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StdMerge(benchmark::State& state) {
  Grids& g = grids();
  std::vector<double> out(g.even.size() + g.odd.size());
  for (auto _ : state) {
    std::merge(g.even.begin(), g.even.end(), g.odd.begin(), g.odd.end(), out.begin());
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_StdMerge)->Unit(benchmark::kMillisecond)->Iterations(20);

// A value change dump of 300 real curves over 200,000 time steps, each
// curve changing every 15th step (4M changes in all), against a bare loop
// that writes the same file byte for byte: our definitions, then the
// change records ("#t" lines, "r<value> <id>" lines, the first step's
// inside "$dumpvars") formatted with std::to_chars into a buffer of the
// same size, written whenever a line takes it to 64 KiB; held to 1.1, and
// to the two files being the same.
constexpr unsigned kVcdSteps = 200000;
constexpr unsigned kVcdCurves = 300;

double vcdSample(unsigned step, unsigned curve) { return ((step + curve) / 15) * 1.25e-3 + curve; }

class VcdGrid {
 public:
  VcdGrid() {
    const cCurvePlotDataType* time = root.addType("time", curvePlotProperties::data_double, curvePlotDataType::second);
    const cCurvePlotDataType* volt = root.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt);
    std::vector<double> values(kVcdSteps);
    section.addSweepVariable(time, "time", 0);
    for (unsigned r = 0; r < kVcdSteps; ++r) values[r] = r * 1e-9;
    fill(section.mSweepVariables.back(), values);
    section.mSweepVariables.back().computeMonotonyType();
    for (unsigned c = 0; c < kVcdCurves; ++c) {
      for (unsigned r = 0; r < kVcdSteps; ++r) values[r] = vcdSample(r, c);
      fill(section.mVariables[section.addVariable(volt, "v" + std::to_string(c))], values);
    }
    grid.clear(true);
    for (unsigned c = 0; c < kVcdCurves; ++c) grid.addCurveToPlotDataImpl(cPostProcessCurveDescription(&section, c), {});
    grid.handleAddedSectionData();
  }

  cCurvePlotDataFile root;
  cCurvePlotDataSection section{"vcd", nullptr, 300};
  cPostProcessExportGridList grid;

 private:
  static void fill(cCurvePlotVariable& v, const std::vector<double>& values) {
    v.resize(static_cast<unsigned>(values.size()));
    v.setSize(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), v.doubleValues());
  }
};

// The change records of the dump: per step its first record, and per
// record the curve and the value.
struct VcdChanges {
  std::vector<size_t> stepStarts;
  std::vector<std::pair<unsigned, double>> records;
};

VcdChanges vcdChanges() {
  VcdChanges changes;
  for (unsigned r = 0; r < kVcdSteps; ++r) {
    changes.stepStarts.push_back(changes.records.size());
    for (unsigned c = 0; c < kVcdCurves; ++c) {
      if (r == 0 || vcdSample(r, c) != vcdSample(r - 1, c)) changes.records.emplace_back(c, vcdSample(r, c));
    }
  }
  changes.stepStarts.push_back(changes.records.size());
  return changes;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The header of a dump, up to its line "$enddefinitions $end".
std::string vcdDefinitions(const std::string& path) {
  const std::string bytes = fileBytes(path);
  const std::string last = "$enddefinitions $end\n";
  const size_t at = bytes.find(last);
  return at == std::string::npos ? std::string() : bytes.substr(0, at + last.size());
}

void BM_VcdExportRatio(benchmark::State& state) {
  Grids& g = grids();
  static VcdGrid vcd;
  cCurveFileExporterCommonOptions options;
  // One date for every dump, so that they can be compared whole.
  options.creationDate = "Sun Jan  3 12:00:00 2027";
  auto exportOnce = [&] {
    options.vcdTimeScale = "1ns";
    std::ofstream out(g.path("changes.vcd"), std::ios::binary);
    cGridExporter<cPostProcessExportGridList> writer(vcd.root, options, vcd.grid);
    if (!writer.exportToVcd(out)) state.SkipWithError("export failed");
  };
  const VcdChanges changes = vcdChanges();
  std::vector<std::string> codes;
  for (unsigned c = 0; c < kVcdCurves; ++c) codes.push_back(cCurveParserVcdCodeArray::indexToCode(c));
  const int precision = static_cast<int>(options.precision);
  exportOnce();
  const std::string definitions = vcdDefinitions(g.path("changes.vcd"));
  auto bare = [&] {
    FILE* out = std::fopen(g.path("bare.vcd").c_str(), "wb");
    std::string buffer;
    buffer.reserve((1 << 16) + 256);
    buffer += definitions;
    char number[64];
    for (unsigned r = 0; r < kVcdSteps; ++r) {
      buffer += '#';
      buffer.append(number, std::to_chars(number, number + sizeof number, r).ptr);
      buffer += '\n';
      if (r == 0) buffer += "$dumpvars\n";
      for (size_t k = changes.stepStarts[r]; k < changes.stepStarts[r + 1]; ++k) {
        const auto& [curve, value] = changes.records[k];
        buffer += 'r';
        buffer.append(number, std::to_chars(number, number + sizeof number, value, std::chars_format::scientific,
                                            precision).ptr);
        buffer += ' ';
        buffer += codes[curve];
        buffer += '\n';
        if (buffer.size() >= (1 << 16)) {
          std::fwrite(buffer.data(), 1, buffer.size(), out);
          buffer.clear();
        }
      }
      if (r == 0) buffer += "$end\n";
    }
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    std::fclose(out);
  };
  bench::cRatioTimes t;
  for (auto _ : state) t = bench::timeAlternately(exportOnce, bare, 5);
  const bool same = fileBytes(g.path("changes.vcd")) == fileBytes(g.path("bare.vcd"));
  state.counters["changes"] = static_cast<double>(changes.records.size());
  state.counters["same_file"] = same ? 1.0 : 0.0;
  // The same changes written by fst2vcd from an FST file made of our dump.
  if (bench::programInstalled("vcd2fst") && bench::programInstalled("fst2vcd") &&
      bench::runProgram({"vcd2fst", g.path("changes.vcd"), g.path("changes.fst")}).ok) {
    const bench::cProcessFigures fst =
        bench::runProgram({"fst2vcd", "-f", g.path("changes.fst"), "-o", g.path("fst2vcd.vcd")});
    if (fst.ok) state.counters["fst2vcd_ms"] = fst.wallMs;
  }
  bench::reportTimeRatio(state, t, 1.1);
  if (!same) state.counters["met"] = 0.0;
}
BENCHMARK(BM_VcdExportRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
