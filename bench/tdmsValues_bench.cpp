// TDMS value blocks of 8 M doubles read from a mapped 128 MiB file:
// contiguous (one copy), interleaved with a second channel (one value per
// stride), big-endian, and converted from int32; against memcpy of the
// same span and a plain strided copy loop.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "waveform/access/cCurveDbSupport.h"

namespace {

using ox3::cCurveDbSupport;
using kind = ox3::curvePlotProperties::data_type;

// Measures how fast value blocks are loaded into a vector of doubles, next to plain copies of the
// same data. One temporary file, created on first use and shared, holds the values twice: packed,
// then interleaved. The loader benchmarks differ only in the arguments they pass to readTdms,
// while the two baselines copy straight from the mapped bytes. There are 8,388,608 values.
constexpr unsigned long long kTdmsValues = 8ull << 20;
// 64 MiB of doubles. It is both the output size of one pass and the byte offset at which the
// interleaved part begins.
constexpr unsigned long long kSpan = kTdmsValues * 8;

// Contiguous doubles, then the same doubles interleaved with a second
// channel (stride 16).
class tdmsBenchFile {
 public:
  tdmsBenchFile() {
    char pattern[] = "/tmp/tdmsBenchXXXXXX";
    const int fd = ::mkstemp(pattern);
    name = pattern;
    // Three spans, 192 MiB in total: one packed, two interleaved. Value i = 1 is 0.5 and lies at
    // byte 8 and again at byte kSpan + 16, followed there by -1.0 of the second channel.
    std::vector<double> values(kTdmsValues * 3);
    for (unsigned long long i = 0; i < kTdmsValues; ++i) {
      values[i] = 0.5 * static_cast<double>(i);
      values[kTdmsValues + 2 * i] = values[i];
      values[kTdmsValues + 2 * i + 1] = -1.0;
    }
    const size_t bytes = values.size() * 8;
    // A short write counts as failure, since the benchmarks read up to the end of the file.
    ok = fd >= 0 && ::write(fd, values.data(), bytes) == static_cast<ssize_t>(bytes);
    if (fd >= 0) ::close(fd);
    ok = ok && mapped.file.openFile(name);
  }
  // Runs at program exit, as the one instance is a local static.
  ~tdmsBenchFile() { std::remove(name.c_str()); }
  std::string name;
  bool ok = false;
  ox3::cBitWiseParser<ox3::cOxMemoryFile> mapped;
};

tdmsBenchFile& benchFile() {
  static tdmsBenchFile file;
  return file;
}

// Describes the block in three entries: offset with count, stride with 0, value size with stored
// type. The packed cases pass a stride of 0.
void readTdms(benchmark::State& state, unsigned long long offset, unsigned long long stride, unsigned valueSize,
              kind stored, bool bigEndian) {
  tdmsBenchFile& file = benchFile();
  if (!file.ok) {
    state.SkipWithError("no bench file");
    return;
  }
  std::vector<double> out(kTdmsValues);
  for (auto _ : state) {
    // A new record for each pass, so the entries do not pile up over the iterations.
    cCurveDbSupport record;
    record.addDbEntry(offset, kTdmsValues);
    record.addDbEntry(stride, 0);
    record.addDbEntry(valueSize, stored);
    record.setDbSize(kTdmsValues);
    const ox3::returnCode rc = bigEndian ? record.loadDataFromTdmsDbBigEndian(file.mapped, out.data(), kind::data_double)
                                         : record.loadDataFromTdmsDb(file.mapped, out.data(), kind::data_double);
    // The count is checked as well as the return code, so that a partial load is not timed as a
    // full one.
    if (rc != ox3::rc_ok || record.dbSize != kTdmsValues) state.SkipWithError("read failed");
    benchmark::ClobberMemory();
  }
  // Counts output bytes. The int32 case reads 4 bytes per value, 32 MiB, but is credited with 64
  // MiB like the others.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSpan));
}

void BM_TdmsContiguousDoubles(benchmark::State& state) { readTdms(state, 0, 0, 8, kind::data_double, false); }
void BM_TdmsInterleavedDoubles(benchmark::State& state) {
  readTdms(state, kSpan, 16, 8, kind::data_double, false);
}
// Reads the same bytes as the contiguous case. The decoded values are not compared with anything;
// just the return code and the count are checked.
void BM_TdmsBigEndianDoubles(benchmark::State& state) { readTdms(state, 0, 0, 8, kind::data_double, true); }
void BM_TdmsInt32ToDoubles(benchmark::State& state) { readTdms(state, 0, 0, 4, kind::int_32, false); }

void BM_MemcpyBaseline(benchmark::State& state) {
  tdmsBenchFile& file = benchFile();
  std::vector<double> out(kTdmsValues);
  for (auto _ : state) {
    std::memcpy(out.data(), file.mapped.file.data, kSpan);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSpan));
}

// Picks 8 bytes out of every 16, starting at kSpan, which is the same selection the interleaved
// benchmark asks the loader for.
void BM_StridedCopyBaseline(benchmark::State& state) {
  tdmsBenchFile& file = benchFile();
  std::vector<double> out(kTdmsValues);
  for (auto _ : state) {
    const char* in = file.mapped.file.data + kSpan;
    for (unsigned long long i = 0; i < kTdmsValues; ++i) std::memcpy(&out[i], in + 16 * i, 8);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSpan));
}

BENCHMARK(BM_TdmsContiguousDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TdmsInterleavedDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StridedCopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TdmsBigEndianDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TdmsInt32ToDoubles)->Unit(benchmark::kMillisecond);

}  // namespace
