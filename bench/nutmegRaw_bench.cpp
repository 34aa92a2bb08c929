// SPICE3/Nutmeg raw files written here: opening a binary file costs its
// header whatever its size; the first curve loads from the mapping against
// memcpy of the same bytes; a text file parses against the bare lexing of
// its numbers. A 435 MB file of 68 interleaved vectors, opened and every
// curve loaded in one pass over its records, takes at most 0.3 times the
// process wall time of `ngspice -b` loading it, and adds at most 1.02
// times the curves' own doubles to the peak resident size of its process
// (printed ratios, measured in child processes).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/benchMemory.h"
#include "bench/benchRatio.h"
#include "bench/wideRawBenchSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/access/cCurvePlotParserCommon.h"
#include "base/files/cOxMemoryFile.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace {

constexpr unsigned kVariables = 4;

// The files the benchmarks write, up to a gigabyte each, go when the
// program ends.
std::string benchPath(const std::string& name) {
  struct cWrittenFiles {
    std::set<std::string> names;
    ~cWrittenFiles() {
      for (const std::string& written : names) std::remove(written.c_str());
    }
  };
  static cWrittenFiles written;
  const std::string path = (std::filesystem::temp_directory_path() / ("oxbench_" + name)).string();
  written.names.insert(path);
  return path;
}

std::string header(unsigned long long points, const char* data) {
  return "Title: bench\nPlotname: Transient Analysis\nFlags: real\nNo. Variables: 4\nNo. Points: " +
         std::to_string(points) + "\nVariables:\n\t0\ttime\ttime\n\t1\tv(a)\tvoltage\n\t2\tv(b)\tvoltage\n"
         "\t3\ti(v1)\tcurrent\n" + data + "\n";
}

// A binary file of about `bytes`, written once per size.
const std::string& binaryFile(unsigned long long bytes) {
  static std::map<unsigned long long, std::string> files;
  auto found = files.find(bytes);
  if (found != files.end()) return found->second;
  const std::string name = benchPath("binary_" + std::to_string(bytes) + ".raw");
  const unsigned long long points = bytes / (8 * kVariables);
  std::ofstream out(name, std::ios::binary);
  out << header(points, "Binary:");
  std::vector<double> block(4096 * kVariables);
  for (unsigned long long p = 0; p < points;) {
    size_t k = 0;
    for (; k < 4096 && p < points; ++k, ++p) {
      block[k * kVariables] = static_cast<double>(p) * 1e-9;
      for (unsigned v = 1; v < kVariables; ++v) block[k * kVariables + v] = static_cast<double>(p % 977) * v;
    }
    out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(k * kVariables * 8));
  }
  return files[bytes] = name;
}

// Points first to first + count - 1 as a text block writes them.
void writeTextPoints(std::ostream& out, unsigned long long first, unsigned long long count) {
  char line[64];
  for (unsigned long long p = first; p < first + count; ++p) {
    out << p;
    for (unsigned v = 0; v < kVariables; ++v) {
      std::snprintf(line, sizeof line, "\t%.15e\n", static_cast<double>(p % 1013) * 1.25e-3 * (v + 1));
      out << line;
    }
  }
}

const std::string& textFile() {
  static std::string name;
  if (!name.empty()) return name;
  name = benchPath("text.raw");
  const unsigned long long points = 200'000'000ull / (kVariables * 24 + 10);
  std::ofstream out(name);
  out << header(points, "Values:");
  writeTextPoints(out, 0, points);
  return name;
}

long residentKiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void BM_OpenBinary(benchmark::State& state) {
  const std::string& name = binaryFile(static_cast<unsigned long long>(state.range(0)) << 20);
  long growth = 0;
  for (auto _ : state) {
    ox3::cCurvePlotDataFile root;
    ox3::cCurvePlotParserCommon driver;
    driver.flagCreateCurveHierarchy = false;
    ox3::cCurvePlotParserNutmeg reader(root, driver);
    const long before = residentKiB();
    if (driver.parseFromFile(reader, root, name) != ox3::rc_ok) state.SkipWithError("parse failed");
    growth = std::max(growth, residentKiB() - before);
  }
  state.counters["resident_growth_KiB"] = static_cast<double>(growth);
}
BENCHMARK(BM_OpenBinary)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

// The first curve after the sweep, loaded as on first use.
void BM_FirstCurveFromMapping(benchmark::State& state) {
  const std::string& name = binaryFile(256ull << 20);
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotParserCommon driver;
  driver.flagCreateCurveHierarchy = false;
  ox3::cCurvePlotParserNutmeg reader(root, driver);
  if (driver.parseFromFile(reader, root, name) != ox3::rc_ok) state.SkipWithError("parse failed");
  ox3::cCurvePlotVariable& curve = root.sections.front().mVariables[0];
  for (auto _ : state) {
    curve.releaseDb();
    if (curve.loadDataFromDb(nullptr) != ox3::rc_ok) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(curve.data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * curve.size() * 8);
}
BENCHMARK(BM_FirstCurveFromMapping)->Unit(benchmark::kMillisecond);

// The value reader alone, into a buffer already allocated and touched.
void BM_CurveReaderIntoBuffer(benchmark::State& state) {
  const std::string& name = binaryFile(256ull << 20);
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotParserCommon driver;
  driver.flagCreateCurveHierarchy = false;
  ox3::cCurvePlotParserNutmeg reader(root, driver);
  if (driver.parseFromFile(reader, root, name) != ox3::rc_ok) state.SkipWithError("parse failed");
  ox3::cCurvePlotVariable& curve = root.sections.front().mVariables[0];
  if (curve.loadDataFromDb(nullptr) != ox3::rc_ok) state.SkipWithError("load failed");
  for (auto _ : state) {
    if (curve.loadDataFromDbDouble(curve) != ox3::rc_ok) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(curve.data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * curve.size() * 8);
}
BENCHMARK(BM_CurveReaderIntoBuffer)->Unit(benchmark::kMillisecond);

// memcpy of the bytes the curve's records span in the file (state 1), and
// of the curve's own bytes (state 4).
void BM_MemcpySameSpan(benchmark::State& state) {
  const size_t bytes = (256ull << 20) / static_cast<size_t>(state.range(0));
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpySameSpan)->Arg(1)->Arg(kVariables)->Unit(benchmark::kMillisecond);

void BM_ParseText(benchmark::State& state) {
  const std::string& name = textFile();
  for (auto _ : state) {
    ox3::cCurvePlotDataFile root;
    ox3::cCurvePlotParserCommon driver;
    driver.flagCreateCurveHierarchy = false;
    ox3::cCurvePlotParserNutmeg reader(root, driver);
    if (driver.parseFromFile(reader, root, name) != ox3::rc_ok) state.SkipWithError("parse failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(name)));
}
BENCHMARK(BM_ParseText)->Unit(benchmark::kMillisecond)->Iterations(3);

// A file whose header counts no points yet reads whole as one still being
// written: partly read.
bool readAsStillWritten(ox3::returnCode result) { return result == ox3::rc_partly_parsed; }

// A text file of about 20 MB without a point count, as a running simulator
// leaves it, grown by 1 % of its points: parsed anew (state 0) against
// reloaded into the sections of the read before the append (state 1).
void BM_TextAfterOnePercentAppend(benchmark::State& state) {
  const std::string name = benchPath("growing.raw");
  const unsigned long long points = 20'000'000ull / (kVariables * 24 + 10);
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::ofstream out(name);
      out << header(0, "Values:");
      writeTextPoints(out, 0, points);
    }
    ox3::cCurvePlotDataFile root;
    ox3::cCurvePlotParser driver;
    driver.flagCreateCurveHierarchy = false;
    if (state.range(0) == 1 && !readAsStillWritten(driver.parse(root, name, ox3::curvePlotParser::by_extension))) {
      state.SkipWithError("parse failed");
      break;
    }
    {
      std::ofstream out(name, std::ios::app);
      writeTextPoints(out, points, points / 100);
    }
    state.ResumeTiming();
    const ox3::returnCode result = state.range(0) == 1 ? driver.reloadFile(root, name, "")
                                                       : driver.parse(root, name, ox3::curvePlotParser::by_extension);
    if (!readAsStillWritten(result)) {
      state.SkipWithError("read failed");
      break;
    }
  }
}
BENCHMARK(BM_TextAfterOnePercentAppend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Only the numbers: blanks skipped, each number converted, nothing stored.
void BM_LexNumbersOnly(benchmark::State& state) {
  const std::string& name = textFile();
  std::ifstream in(name);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char* start = text.c_str() + text.find("Values:") + 8;
  for (auto _ : state) {
    double sum = 0, value = 0;
    for (const char* p = start; p < text.data() + text.size();) {
      while (p < text.data() + text.size() && (*p == ' ' || *p == '\t' || *p == '\n')) ++p;
      const auto [next, error] = std::from_chars(p, text.data() + text.size(), value);
      if (error != std::errc()) break;
      sum += value;
      p = next;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LexNumbersOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr unsigned kWideVectors = 68;
constexpr unsigned long long kWidePoints = 800'000;

// 68 vectors of 800,000 points: 435 MB.
const std::string& wideBinaryFile() {
  static std::string name;
  if (!name.empty()) return name;
  name = benchPath("wide.raw");
  ox3::bench::writeWideBinaryRaw(name, kWideVectors, kWidePoints);
  return name;
}

// Opens the file and loads every vector of every section together, as an
// export of the section or "load all" does; the bytes of their doubles.
bool loadEveryCurve(ox3::cCurvePlotDataFile& root, unsigned long long& bytes) {
  ox3::cCurvePlotParserCommon driver;
  ox3::cCurvePlotParserNutmeg reader(root, driver);
  driver.flagCreateCurveHierarchy = false;
  if (driver.parseFromFile(reader, root, wideBinaryFile()) != ox3::rc_ok) return false;
  bytes = 0;
  for (ox3::cCurvePlotDataSection& section : root.sections) {
    if (!section.loadAllCurvesFromDb(nullptr)) return false;
    for (const ox3::cCurvePlotVariable& sweep : section.mSweepVariables) bytes += sweep.size() * 8ull;
    for (const ox3::cCurvePlotVariable& curve : section.mVariables) bytes += curve.size() * 8ull;
  }
  return bytes == kWideVectors * kWidePoints * 8;
}

// A deck whose control block has ngspice load the raw file and quit.
const std::string& ngspiceLoadDeck() {
  static std::string name;
  if (!name.empty()) return name;
  name = benchPath("load.cir");
  std::ofstream(name) << "* load\n.control\nload " << wideBinaryFile() << "\nquit\n.endc\n.end\n";
  return name;
}

// Our process: opens the file and loads every vector, in a child of its
// own that ends, as ngspice's does, without freeing the curves.
ox3::bench::cProcessFigures oursEveryCurve() {
  return ox3::bench::runChild([](auto&& finish) {
    ox3::cCurvePlotDataFile root;
    unsigned long long bytes = 0;
    finish(loadEveryCurve(root, bytes));
  });
}

ox3::bench::cProcessFigures ngspiceEveryCurve() {
  return ox3::bench::runProgram({"ngspice", "-b", ngspiceLoadDeck()});
}

// Process wall time of our open and load of every vector against
// `ngspice -b` loading the same file, held to 0.3.
void BM_EveryCurveAgainstNgspice(benchmark::State& state) {
  if (!ox3::bench::programInstalled("ngspice")) {
    state.SkipWithError("ngspice is not installed (apt-get install ngspice)");
    return;
  }
  wideBinaryFile();
  ngspiceLoadDeck();
  ox3::bench::cProcessFigures ours, theirs;
  bool ok = true;
  auto oursOnce = [&] { ours = oursEveryCurve(); ok = ok && ours.ok; };
  auto theirsOnce = [&] { theirs = ngspiceEveryCurve(); ok = ok && theirs.ok; };
  ox3::bench::cRatioTimes t;
  for (auto _ : state) t = ox3::bench::timeAlternately(oursOnce, theirsOnce, 3);
  if (!ok) state.SkipWithError("a load failed");
  state.counters["ngspice_ms"] = t.baselineMs;
  state.counters["ngspice_peak_MB"] = static_cast<double>(theirs.peakKiB) / 1024.0;
  state.counters["ours_peak_MB"] = static_cast<double>(ours.peakKiB) / 1024.0;
  ox3::bench::reportTimeRatio(state, t, 0.3);
}
BENCHMARK(BM_EveryCurveAgainstNgspice)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peak resident size that loading every vector adds to a process,
// against the vectors' own doubles, held to 1.02; ngspice's whole peak is
// printed beside it.
void BM_EveryCurvePeakResident(benchmark::State& state) {
  wideBinaryFile();
  ox3::bench::cProcessFigures ours;
  for (auto _ : state) ours = oursEveryCurve();
  if (!ours.ok) state.SkipWithError("load failed");
  const double curvesKiB = static_cast<double>(kWideVectors * kWidePoints * 8) / 1024.0;
  const double ratio = static_cast<double>(ours.peakGrowthKiB) / curvesKiB;
  state.counters["peak_growth_MB"] = static_cast<double>(ours.peakGrowthKiB) / 1024.0;
  state.counters["curves_MB"] = curvesKiB / 1024.0;
  if (ox3::bench::programInstalled("ngspice")) {
    state.counters["ngspice_peak_MB"] = static_cast<double>(ngspiceEveryCurve().peakKiB) / 1024.0;
  }
  state.counters["ratio"] = ratio;
  state.counters["bound"] = 1.02;
  state.counters["met"] = ratio <= 1.02 ? 1.0 : 0.0;
}
BENCHMARK(BM_EveryCurvePeakResident)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
