// Numeric CSV files of two shapes, a quarter and the whole of about a
// gigabyte each: 10 columns (249 MB and 995 MB) and 300 columns (241 MB
// and 963 MB, 74.4 million values), kept in the bench build folder, written
// once, opened as waveform files in a child process, each time being the
// read's own from the open to the curves in memory and the best of three
// turns taken alternately with the peer:
// - on one thread, the whole file's read takes at most 4.2 times its
//   quarter's ("ratio") and its peak resident memory less the values'
//   doubles is at most 0.5 per file byte ("ours_peak_ratio" beside);
// - for the whole file, on one core (the first of the caller's), at most
//   0.7 of polars' time on one thread there, and on the caller's cores
//   (two, say, as `taskset -c 6,7`) at most 0.8 of polars' time with its
//   default threads there ("ratio"), polars printed beside ("polars_ms",
//   "polars_peak_MB"; numpy.loadtxt's time and peak on one core too).
//   Without polars (OX_BENCH_NODE_MODULES, see scripts/bench.sh) these two
//   are skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "bench/benchMemory.h"
#include "bench/csvReadPeers.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

// A file's shape: its columns, the rows of its quarter (the whole file has
// four times the rows) and the digits after the point of its values.
struct cShape {
  int columns;
  long quarterRows;
  int digits;
  long wholeRows() const { return 4 * quarterRows; }
};
constexpr cShape kNarrow{10, 2'075'000, 6};
constexpr cShape kWide{300, 62'000, 7};
cShape shapeOf(int64_t columns) { return columns == kWide.columns ? kWide : kNarrow; }
constexpr int kTurns = 3;
constexpr double kGrowthBound = 4.2;
constexpr double kPeakBound = 0.5;
constexpr double kPolarsOneCoreBound = 0.7;
constexpr double kPolarsCoresBound = 0.8;

// The file of that many rows and columns, written line by line the first
// time it is asked for (under a temporary name, so that a file cut short by
// an interrupted run is never taken).
std::string inputFile(const cShape& shape, long rows) {
  const int columns = shape.columns;
  const std::filesystem::path folder = std::filesystem::path(OX_BENCH_DATA_DIR);
  const std::string name =
      "numbers_" + (columns == kNarrow.columns ? std::to_string(rows)
                                               : std::to_string(columns) + "x" + std::to_string(rows) + "_" +
                                                     std::to_string(shape.digits));
  const std::filesystem::path path = folder / (name + ".csv");
  if (std::filesystem::exists(path)) return path.string();
  std::filesystem::create_directories(folder);
  const std::filesystem::path partial = path.string() + ".partial";
  std::FILE* out = std::fopen(partial.c_str(), "w");
  if (out == nullptr) return std::string();
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> value(-1000.0, 1000.0);
  for (long row = 0; row < rows; ++row) {
    std::fprintf(out, "%.6e", 1e-6 * static_cast<double>(row));
    for (int c = 1; c < columns; ++c)
      std::fprintf(out, c % 2 ? ",%.*f" : ",%.*e", c % 2 ? shape.digits : shape.digits - 1, value(random));
    std::fputc('\n', out);
  }
  if (std::fclose(out) != 0) return std::string();
  std::filesystem::rename(partial, path);
  return path.string();
}

struct cOurRead {
  bool ok = false;
  double ms = 0;
  double peakKiB = 0;
  double values = 0;
};

// Our open of `path` in a child, on `core` alone, or on the caller's cores
// when it is -1.
cOurRead ourRead(const std::string& path, int core) {
  long out[4] = {};
  const bool ok = ox3::bench::inChild(
      [&](long (&values)[4]) {
        ox3::bench::useOneCore(core);
        const auto start = std::chrono::steady_clock::now();
        ox3::cCurvePlotDataFile file;
        ox3::cCurvePlotParser driver;
        if (driver.parse(file, path, ox3::curvePlotParser::by_extension) != ox3::rc_ok) return false;
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        long count = 0;
        for (unsigned s = 0; s < file.sectionCount; ++s) {
          ox3::cCurvePlotDataSection& section = *file.getDataSectionFromIndex(s);
          for (auto& v : section.mSweepVariables) count += v.size();
          for (auto& v : section.mVariables) count += v.size();
        }
        values[0] = ox3::bench::statusKiB("VmHWM");
        values[1] = static_cast<long>(ms.count());
        values[2] = count;
        return true;
      },
      out);
  return cOurRead{ok, static_cast<double>(out[1]), static_cast<double>(out[0]), static_cast<double>(out[2])};
}

// The best of each over turns taken alternately.
template <class A, class B>
void bestInTurns(A&& ours, B&& peer) {
  for (int turn = 0; turn < kTurns; ++turn) {
    ours();
    peer();
  }
}

void keepBest(cOurRead& best, const cOurRead& read) {
  if (read.ok && (!best.ok || read.ms < best.ms)) best = read;
}

void keepBest(ox3::bench::cPeerRead& best, const ox3::bench::cPeerRead& read) {
  if (read.ok && (!best.ok || read.ms < best.ms)) best = read;
}

void BM_csvReadGrowth(benchmark::State& state) {
  const cShape shape = shapeOf(state.range(0));
  const std::string small = inputFile(shape, shape.quarterRows);
  const std::string large = inputFile(shape, shape.wholeRows());
  if (small.empty() || large.empty()) return state.SkipWithError("the input files cannot be written");
  for (auto _ : state) {
    cOurRead smallRead, largeRead;
    const int core = ox3::bench::firstAllowedCore();
    bestInTurns([&] { keepBest(smallRead, ourRead(small, core)); },
                [&] { keepBest(largeRead, ourRead(large, core)); });
    if (!smallRead.ok || !largeRead.ok) return state.SkipWithError("read failed");
    const double bytes = static_cast<double>(std::filesystem::file_size(large));
    const double ratio = largeRead.ms / smallRead.ms;
    const double peakRatio = (largeRead.peakKiB * 1024.0 - 8.0 * largeRead.values) / bytes;
    state.counters["ours_ms_quarter"] = smallRead.ms;
    state.counters["ours_ms_whole"] = largeRead.ms;
    state.counters["whole_MB"] = bytes / 1e6;
    state.counters["ours_peak_MB"] = largeRead.peakKiB / 1024.0;
    state.counters["ours_peak_ratio"] = peakRatio;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = kGrowthBound;
    state.counters["met"] = ratio <= kGrowthBound && peakRatio <= kPeakBound &&
                                    largeRead.values == static_cast<double>(shape.columns) * static_cast<double>(shape.wholeRows())
                                ? 1.0
                                : 0.0;
  }
}
BENCHMARK(BM_csvReadGrowth)
    ->ArgName("columns")
    ->Arg(kNarrow.columns)
    ->Arg(kWide.columns)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Ours against polars on the whole file: on one core against polars on
// one thread there, or on the caller's cores against polars' default.
void BM_csvReadAgainstPolars(benchmark::State& state) {
  const cShape shape = shapeOf(state.range(0));
  const bool callersCores = state.range(1) != 0;
  const int core = callersCores ? -1 : ox3::bench::firstAllowedCore();
  const std::string missing = ox3::bench::polarsMissing();
  if (!missing.empty()) return state.SkipWithError(("polars skipped: " + missing).c_str());
  const std::string large = inputFile(shape, shape.wholeRows());
  if (large.empty()) return state.SkipWithError("the input file cannot be written");
  for (auto _ : state) {
    cOurRead ours;
    ox3::bench::cPeerRead polars;
    bestInTurns([&] { keepBest(ours, ourRead(large, core)); },
                [&] { keepBest(polars, ox3::bench::polarsRead(large, callersCores ? 0 : 1, core)); });
    if (!ours.ok) return state.SkipWithError("read failed");
    if (!polars.ok) return state.SkipWithError("polars skipped: its read failed");
    const double ratio = ours.ms / polars.ms;
    state.counters["ours_ms"] = ours.ms;
    state.counters["ours_peak_MB"] = ours.peakKiB / 1024.0;
    state.counters["polars_ms"] = polars.ms;
    state.counters["polars_peak_MB"] = polars.peakKiB / 1024.0;
    // numpy's one read, on one core, is printed beside.
    if (!callersCores)
      if (const ox3::bench::cPeerRead numpy = ox3::bench::numpyRead(large); numpy.ok) {
        state.counters["numpy_ms"] = numpy.ms;
        state.counters["numpy_peak_MB"] = numpy.peakKiB / 1024.0;
      }
    state.counters["ratio"] = ratio;
    const double bound = callersCores ? kPolarsCoresBound : kPolarsOneCoreBound;
    state.counters["bound"] = bound;
    state.counters["met"] = ratio <= bound ? 1.0 : 0.0;
  }
}
BENCHMARK(BM_csvReadAgainstPolars)
    ->ArgNames({"columns", "callers_cores"})
    ->ArgsProduct({{kNarrow.columns, kWide.columns}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
