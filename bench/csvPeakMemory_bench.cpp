// A numeric CSV file of 10 columns and 2 M rows (about 240 MB) opened as a
// waveform file and every value read, in a child process: its peak resident
// memory (VmHWM) less the 8 bytes each value takes as a double, over the
// file size, is held to at most 0.5 ("peak_ratio", with "bound" and "met").
// The open is held to at most 0.67 times numpy.loadtxt's time on the same
// file ("time_ratio"). numpy's and pandas' peaks, figured the same way,
// are printed beside ours where the system's python3 has them.
//
// Ours and numpy's run twice, in turns, and each time is the shorter of
// its two: on a virtual machine whose host takes back the pages a guest
// frees, whoever runs first after a pause pays for fresh pages that the
// next one finds at hand, which is neither program's doing.
//
// A table whose rows lengthen (20,000 rows of three one-digit numbers, then
// about 100 MB of three numbers in 13 digits each) is held to the same
// peak bound: its first rows promise far more values than it holds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "bench/benchMemory.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

constexpr int kColumns = 10;
constexpr long kRows = 2'000'000;
constexpr int kLengtheningColumns = 3;
constexpr long kShortRows = 20'000;
constexpr long kLongRows = 1'700'000;
constexpr double kPeakBound = 0.5;
constexpr double kTimeBound = 0.67;
constexpr const char* kPython = "/usr/bin/python3";

// Written line by line by `writeRows(FILE*)`, so that the benchmark process
// itself stays small (its children start from its resident pages).
class cInput {
 public:
  template <class WriteRows>
  cInput(const char* name, WriteRows writeRows) : m_name(name) {
    std::FILE* out = std::fopen(path().c_str(), "w");
    if (out == nullptr) return;
    writeRows(out);
    std::fclose(out);
    m_bytes = std::filesystem::file_size(path());
  }
  std::string path() const { return (m_dir / m_name).string(); }
  double bytes() const { return static_cast<double>(m_bytes); }

 private:
  ox3::test::oxTestTempDirectory m_dir{"oxcsvpeak"};
  std::string m_name;
  uintmax_t m_bytes = 0;
};

const cInput& input() {
  static const cInput instance("numbers.csv", [](std::FILE* out) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    for (long row = 0; row < kRows; ++row) {
      std::fprintf(out, "%.6e", 1e-6 * static_cast<double>(row));
      for (int c = 1; c < kColumns; ++c) std::fprintf(out, c % 2 ? ",%.6f" : ",%.5e", value(random));
      std::fputc('\n', out);
    }
  });
  return instance;
}

const cInput& lengtheningInput() {
  static const cInput instance("lengthening.csv", [](std::FILE* out) {
    for (long row = 0; row < kShortRows; ++row) std::fputs("1,2,3\n", out);
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> value(-1e5, 1e5);
    for (long row = 0; row < kLongRows; ++row)
      std::fprintf(out, "%.12e,%.12e,%.12e\n", value(random), value(random), value(random));
  });
  return instance;
}

// Our open of `path` in a child: peak KiB, milliseconds, values read.
bool ourFigures(const std::string& path, long (&out)[4]) {
  return ox3::bench::inChild(
      [&path](long (&values)[4]) {
        const auto start = std::chrono::steady_clock::now();
        ox3::cCurvePlotDataFile file;
        ox3::cCurvePlotParser driver;
        if (driver.parse(file, path, ox3::curvePlotParser::by_extension) != ox3::rc_ok) return false;
        double sum = 0;
        long count = 0;
        for (unsigned s = 0; s < file.sectionCount; ++s) {
          ox3::cCurvePlotDataSection& section = *file.getDataSectionFromIndex(s);
          auto readAll = [&](ox3::cCurvePlotVariable& v) {
            if (v.getDataType() != ox3::curvePlotProperties::data_double) return;
            for (unsigned i = 0; i < v.size(); ++i) sum += v.doubleValues()[i];
            count += v.size();
          };
          for (auto& v : section.mSweepVariables) readAll(v);
          for (auto& v : section.mVariables) readAll(v);
        }
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        values[0] = ox3::bench::statusKiB("VmHWM");
        values[1] = static_cast<long>(ms.count());
        values[2] = count;
        values[3] = sum == 0.5 ? 1 : 0;
        return true;
      },
      out);
}

// What a python program prints as two numbers: peak KiB and milliseconds;
// false without that python module.
bool pythonFigures(const std::string& load, double& peakKiB, double& ms) {
  const std::string program =
      "import resource, time, sys\n"
      "try:\n"
      "  import numpy as np\n"
      "  import pandas as pd\n"
      "except ImportError:\n"
      "  pass\n"
      "t = time.perf_counter()\n"
      "try:\n"
      "  a = " + load + "\n"
      "except NameError:\n"
      "  sys.exit(1)\n"
      "ms = 1000 * (time.perf_counter() - t)\n"
      "print(resource.getrusage(resource.RUSAGE_SELF).ru_maxrss, ms)\n";
  const std::string script = input().path() + ".py";
  if (std::FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs(program.c_str(), f);
    std::fclose(f);
  }
  std::FILE* pipe = ::popen((std::string(kPython) + " " + script + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return false;
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  const bool ok = ::pclose(pipe) == 0 && read;
  std::istringstream in(line);
  return ok && static_cast<bool>(in >> peakKiB >> ms);
}

void BM_csvOpenPeakMemory(benchmark::State& state) {
  const cInput& in = input();
  const std::string file = "'" + in.path() + "'";
  const std::string numpyLoad = "np.loadtxt(" + file + ", delimiter=',')";
  for (auto _ : state) {
    long ours[4] = {};
    if (!ourFigures(in.path(), ours)) {
      state.SkipWithError("open failed");
      continue;
    }
    double numpyPeak = 0, numpyMs = 0;
    const bool numpy = pythonFigures(numpyLoad, numpyPeak, numpyMs);
    long again[4] = {};
    if (ourFigures(in.path(), again)) ours[1] = std::min(ours[1], again[1]);
    double peak = 0, ms = 0;
    if (numpy && pythonFigures(numpyLoad, peak, ms)) numpyMs = std::min(numpyMs, ms);
    const double valuesBytes = 8.0 * static_cast<double>(ours[2]);
    const double ratio = (static_cast<double>(ours[0]) * 1024.0 - valuesBytes) / in.bytes();
    state.counters["file_MB"] = in.bytes() / 1048576.0;
    state.counters["values"] = static_cast<double>(ours[2]);
    state.counters["peak_MB"] = static_cast<double>(ours[0]) / 1024.0;
    state.counters["peak_ratio"] = ratio;
    state.counters["bound"] = kPeakBound;
    state.counters["open_ms"] = static_cast<double>(ours[1]);
    bool met = ratio <= kPeakBound && ours[2] == long{kColumns} * kRows;
    if (numpy) {
      state.counters["numpy_peak_MB"] = numpyPeak / 1024.0;
      state.counters["numpy_peak_ratio"] = (numpyPeak * 1024.0 - valuesBytes) / in.bytes();
      state.counters["numpy_ms"] = numpyMs;
      state.counters["time_ratio"] = static_cast<double>(ours[1]) / numpyMs;
      state.counters["time_bound"] = kTimeBound;
      met = met && static_cast<double>(ours[1]) <= kTimeBound * numpyMs;
    }
    if (pythonFigures("pd.read_csv(" + file + ", header=None).to_numpy()", peak, ms)) {
      state.counters["pandas_peak_MB"] = peak / 1024.0;
      state.counters["pandas_peak_ratio"] = (peak * 1024.0 - valuesBytes) / in.bytes();
      state.counters["pandas_ms"] = ms;
    }
    state.counters["met"] = met ? 1.0 : 0.0;
  }
}
BENCHMARK(BM_csvOpenPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_csvOpenPeakMemoryLengtheningRows(benchmark::State& state) {
  const cInput& in = lengtheningInput();
  for (auto _ : state) {
    long ours[4] = {};
    if (!ourFigures(in.path(), ours)) {
      state.SkipWithError("open failed");
      continue;
    }
    const double ratio = (static_cast<double>(ours[0]) * 1024.0 - 8.0 * static_cast<double>(ours[2])) / in.bytes();
    state.counters["file_MB"] = in.bytes() / 1048576.0;
    state.counters["values"] = static_cast<double>(ours[2]);
    state.counters["peak_MB"] = static_cast<double>(ours[0]) / 1024.0;
    state.counters["peak_ratio"] = ratio;
    state.counters["bound"] = kPeakBound;
    state.counters["met"] =
        ratio <= kPeakBound && ours[2] == long{kLengtheningColumns} * (kShortRows + kLongRows) ? 1.0 : 0.0;
  }
}
BENCHMARK(BM_csvOpenPeakMemoryLengtheningRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
