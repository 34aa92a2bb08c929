// A 64 MB numeric CSV table of 8 columns opened as a waveform file: the CSV
// reader, the column analysis and the copy into one section of curves.
// Throughput shows as bytes per second; peak_over_file is the peak resident
// memory of one open in a child process, less that of a child that only
// maps and touches the file, over the file size; peak_ratio is that peak
// over the bound of 1.5 times the file plus the curves' own doubles
// (printed with "met").

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

namespace {

constexpr size_t kTargetBytes = size_t{64} << 20;
constexpr int kColumns = 8;

class Input {
 public:
  Input() {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::ofstream out(path(), std::ios::binary);
    std::string line = "time";
    for (int c = 1; c < kColumns; ++c) line += ",v" + std::to_string(c);
    line += '\n';
    out << line;
    size_t written = line.size();
    char cell[64];
    for (long row = 0; written < kTargetBytes; ++row) {
      line.clear();
      std::snprintf(cell, sizeof cell, "%.9e", static_cast<double>(row) * 1e-9);
      line += cell;
      for (int c = 1; c < kColumns; ++c) {
        std::snprintf(cell, sizeof cell, c % 2 == 0 ? ",%.6f" : ",%.6e", value(random));
        line += cell;
      }
      line += '\n';
      out << line;
      written += line.size();
    }
    m_bytes = written;
  }
  std::string path() const { return (m_dir / "table.csv").string(); }
  size_t bytes() const { return m_bytes; }

 private:
  ox3::test::oxTestTempDirectory m_dir{"oxtablebench"};
  size_t m_bytes = 0;
};

const Input& input() {
  static const Input instance;
  return instance;
}

bool openTable(ox3::cCurvePlotDataFile& file) {
  ox3::cCurvePlotParserOptions options;
  ox3::cCurvePlotParserTabulatedData reader(file, options);
  return reader.parseFile(input().path()) == ox3::rc_ok && file.sectionCount == 1;
}

long peakKilobytes(bool open) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (open) {
      ox3::cCurvePlotDataFile file;
      ::_exit(openTable(file) ? 0 : 1);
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

void BM_openNumericCsv(benchmark::State& state) {
  const Input& in = input();
  for (auto _ : state) {
    ox3::cCurvePlotDataFile file;
    if (!openTable(file)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(file.sectionCount);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.bytes()));
  const long peak = peakKilobytes(true) - peakKilobytes(false);
  state.counters["file_MB"] = static_cast<double>(in.bytes()) / 1048576.0;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["peak_over_file"] = static_cast<double>(peak) * 1024.0 / static_cast<double>(in.bytes());
  ox3::cCurvePlotDataFile file;
  double doubles = 0;
  if (openTable(file)) {
    for (const ox3::cCurvePlotDataSection& section : file.sections) {
      for (const ox3::cCurvePlotVariable& v : section.mSweepVariables) doubles += v.size() * 8.0;
      for (const ox3::cCurvePlotVariable& v : section.mVariables) doubles += v.size() * 8.0;
    }
  }
  const double bound = 1.5 * static_cast<double>(in.bytes()) + doubles;
  state.counters["curves_MB"] = doubles / 1048576.0;
  state.counters["peak_ratio"] = static_cast<double>(peak) * 1024.0 / bound;
  state.counters["met"] = static_cast<double>(peak) * 1024.0 <= bound ? 1.0 : 0.0;
}
BENCHMARK(BM_openNumericCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
