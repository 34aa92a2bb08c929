// The CSV reader on a 64 MB numeric table of 8 columns (plain and
// scientific numbers), against the bare number-lexing loop and strtod over
// the same bytes. Throughput shows as bytes per second; the reader also
// reports the size of its cell store and the peak memory one read takes in
// a child process, beyond the mapped file. The reader's share of the bare
// lexing loop is printed from one run that times both alternately (held
// to at least 0.5).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "base/parsers/cParserBase.h"
#include "bench/benchRatio.h"
#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/tables/cCsvParser.h"

namespace {

constexpr size_t kTargetBytes = size_t{64} << 20;
constexpr int kColumns = 8;

class Input {
 public:
  Input() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::ofstream out(path(), std::ios::binary);
    std::string line;
    size_t written = 0;
    char cell[64];
    for (long row = 0; written < kTargetBytes; ++row) {
      line.clear();
      for (int c = 0; c < kColumns; ++c) {
        const double v = value(random);
        // Even columns plain, odd ones scientific; both within 15 bytes.
        std::snprintf(cell, sizeof cell, c % 2 == 0 ? "%.6f" : "%.6e", v);
        line += cell;
        line += c + 1 < kColumns ? ',' : '\n';
      }
      out << line;
      written += line.size();
    }
    m_bytes = written;
  }
  std::string path() const { return (m_dir / "table.csv").string(); }
  size_t bytes() const { return m_bytes; }

 private:
  ox3::test::oxTestTempDirectory m_dir{"oxcsvbench"};
  size_t m_bytes = 0;
};

const Input& input() {
  static const Input instance;
  return instance;
}

// Peak resident memory of a child that reads the table once, less that of a
// child that only maps and touches the file.
long peakKilobytes(bool parse) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (parse) {
      ox3::cOxLogger logger;
      ox3::cCsvParser parser(logger);
      ::_exit(parser.parseCsvFile(input().path()) == 0 ? 0 : 1);
    }
    ox3::cParserBaseMappedIteratorHandler handler;
    if (handler.openFile(input().path()) != ox3::rc_ok) ::_exit(1);
    unsigned sum = 0;
    for (const char* p = handler.beginIterator.data(); p < handler.endIterator.data(); p += 4096)
      sum += static_cast<unsigned char>(*p);
    ::_exit(sum == 12345 ? 2 : 0);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  return usage.ru_maxrss;
}

void BM_parseCsvFile(benchmark::State& state) {
  const Input& in = input();
  ox3::cOxLogger logger;
  size_t cells = 0, storeBytes = 0;
  for (auto _ : state) {
    ox3::cCsvParser parser(logger);
    if (parser.parseCsvFile(in.path()) != 0) state.SkipWithError("read failed");
    cells = parser.tempData().mEntries.size();
    storeBytes = parser.tempData().mEntries.bytesReserved();
    benchmark::DoNotOptimize(parser.tempData().mEntries.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.bytes()));
  const double store = static_cast<double>(storeBytes);
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["store_MB"] = store / 1048576.0;
  const long peak = peakKilobytes(true) - peakKilobytes(false);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["peak_over_store"] = static_cast<double>(peak) * 1024.0 / store;
}
BENCHMARK(BM_parseCsvFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bare loop: every number read with the lexer, separators stepped over.
struct cBareNumberLexing {
  ox3::cParserBaseMappedIteratorHandler handler;
  ox3::cParserBase<ox3::cParserBaseMappedIterator> lexer;

  void readAll() {
    double sum = 0.0, value = 0.0;
    bool comma = false;
    ox3::cParserBaseMappedIterator pos = handler.beginIterator;
    const ox3::cParserBaseMappedIterator& end = handler.endIterator;
    while (pos < end) {
      if (lexer.parseDoubleNoUnits(pos, end, value, false, false, comma)) sum += value;
      if (pos < end) ++pos;
    }
    benchmark::DoNotOptimize(sum);
  }
};

void BM_numberLexingLoop(benchmark::State& state) {
  const Input& in = input();
  cBareNumberLexing bare;
  if (bare.handler.openFile(in.path()) != ox3::rc_ok) state.SkipWithError("open failed");
  for (auto _ : state) bare.readAll();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.bytes()));
}
BENCHMARK(BM_numberLexingLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_parseCsvFileShare(benchmark::State& state) {
  const Input& in = input();
  ox3::cOxLogger logger;
  auto ours = [&] {
    ox3::cCsvParser parser(logger);
    if (parser.parseCsvFile(in.path()) != 0) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(parser.tempData().mEntries.data());
  };
  cBareNumberLexing lexing;
  if (lexing.handler.openFile(in.path()) != ox3::rc_ok) state.SkipWithError("open failed");
  auto bare = [&] { lexing.readAll(); };
  ox3::bench::cRatioTimes t;
  for (auto _ : state) t = ox3::bench::timeAlternately(ours, bare, 5);
  ox3::bench::reportSpeedShare(state, t, 0.5);
}
BENCHMARK(BM_parseCsvFileShare)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_strtodLoop(benchmark::State& state) {
  const Input& in = input();
  ox3::cParserBaseMappedIteratorHandler handler;
  if (handler.openFile(in.path()) != ox3::rc_ok) state.SkipWithError("open failed");
  for (auto _ : state) {
    double sum = 0.0;
    const char* p = handler.beginIterator.data();
    const char* end = handler.endIterator.data();
    while (p < end) {
      char* after = nullptr;
      sum += std::strtod(p, &after);
      p = after == p ? p + 1 : after + 1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.bytes()));
}
BENCHMARK(BM_strtodLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
