// CSV tables a header and two rows high and 100,000 and 400,000 columns
// wide, opened as waveform files: every column becomes a curve found or
// added by its name, so the read of the wide table takes at most 4.8 times
// the narrow one's ("ratio", the medians of three opens of each taken
// alternately, each in a child process of its own), growing with the
// columns as with the bytes. What the wide open adds to the resident
// memory of its child at the peak is printed beside ("peak_MB", with the
// file's size).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/benchMemory.h"
#include "bench/benchRatio.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

namespace {

constexpr unsigned kNarrowColumns = 100'000;
constexpr unsigned kWideColumns = 400'000;
constexpr double kGrowthBound = 4.8;
constexpr int kRounds = 3;

class cWideTable {
 public:
  explicit cWideTable(unsigned columns) : m_path((m_dir / "wide.csv").string()) {
    std::FILE* out = std::fopen(m_path.c_str(), "w");
    if (out == nullptr) return;
    for (unsigned c = 0; c < columns; ++c) std::fprintf(out, c ? ",c%u" : "c%u", c);
    for (int row = 0; row < 2; ++row) {
      std::fputc('\n', out);
      for (unsigned c = 0; c < columns; ++c) std::fprintf(out, c ? ",%u" : "%u", (c + row) % 1000);
    }
    std::fputc('\n', out);
    m_bytes = static_cast<double>(std::ftell(out));
    if (std::fclose(out) != 0) m_bytes = 0;
  }
  const std::string& path() const { return m_path; }
  double bytes() const { return m_bytes; }

 private:
  ox3::test::oxTestTempDirectory m_dir{"oxwidetablebench"};
  std::string m_path;
  double m_bytes = 0;
};

// The table's columns read as curves of one section.
bool openTable(const cWideTable& table, unsigned columns) {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotParserOptions options;
  ox3::cCurvePlotParserTabulatedData reader(file, options);
  if (reader.parseFile(table.path()) != ox3::rc_ok || file.sectionCount != 1) return false;
  const ox3::cCurvePlotDataSection& section = file.sections.front();
  return section.mSweepVariables.size() + section.mVariables.size() == columns;
}

// One open in a child process of its own, so that each starts from the
// same empty heap: its wall time and what it added to the child's
// resident memory at its peak; false when it failed.
struct cOpenFigures {
  double ms = 0;
  double peakMB = 0;
};
bool openInChild(const cWideTable& table, unsigned columns, cOpenFigures& figures) {
  long values[4] = {};
  const bool ok = ox3::bench::inChild(
      [&](long (&out)[4]) {
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
          std::fputs("5", f);
          std::fclose(f);
        }
        const long startKiB = ox3::bench::statusKiB("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        const bool opened = openTable(table, columns);
        out[0] = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                     .count();
        out[1] = ox3::bench::statusKiB("VmHWM") - startKiB;
        return opened;
      },
      values);
  figures.ms = static_cast<double>(values[0]) / 1000.0;
  figures.peakMB = static_cast<double>(values[1]) / 1024.0;
  return ok;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

void BM_openWideCsv(benchmark::State& state) {
  const cWideTable narrow(kNarrowColumns), wide(kWideColumns);
  bool opened = true;
  std::vector<double> wideMs, narrowMs;
  double peakMB = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      cOpenFigures w, n;
      opened = openInChild(wide, kWideColumns, w) && openInChild(narrow, kNarrowColumns, n) && opened;
      wideMs.push_back(w.ms);
      narrowMs.push_back(n.ms);
      peakMB = std::max(peakMB, w.peakMB);
    }
  }
  if (!opened) state.SkipWithError("a wide table did not open with a curve for each column");
  state.counters["peak_MB"] = peakMB;
  state.counters["file_MB"] = wide.bytes() / 1048576.0;
  ox3::bench::reportTimeRatio(state, ox3::bench::cRatioTimes{median(wideMs), median(narrowMs)}, kGrowthBound);
}
BENCHMARK(BM_openWideCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
