// Real-number lexing over files of a few million numbers, against strtod
// over the same bytes. Throughput shows as bytes per second.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseFileIteratorHandler.h"
#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

// Times several ways of reading real numbers from text and reports bytes per second. Three files
// of 2,000,000 numbers are written when inputs() is first called, and the benchmarks share them by
// path. The mapped lexer runs go through lexAll, which takes the parse call as a parameter. The
// block-read run and the strtod run have their own loops, because they handle line ends or
// suffixes differently. The numbers are summed and the sum is handed to DoNotOptimize, so that the
// parsing cannot be dropped as unused.
constexpr int kNumbers = 2000000;

// Selects both the file name and the printed form: fixed point, exponent form, or a short number
// with a unit suffix.
enum class Kind { plain, scientific, engineering };

// The input files, written once into a temporary directory that goes away
// with the process.
class Inputs {
 public:
  // Member m_dir is built before this body runs, so path() already works inside write().
  Inputs() {
    write(Kind::plain);
    write(Kind::scientific);
    write(Kind::engineering);
  }
  std::string path(Kind kind) const { return (m_dir / name(kind)).string(); }

 private:
  static std::string name(Kind kind) {
    switch (kind) {
      case Kind::plain: return "plain.txt";
      case Kind::scientific: return "scientific.txt";
      case Kind::engineering: return "engineering.txt";
    }
    // Reached only with a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new kind lacks a name.
    return "";
  }
  void write(Kind kind) {
    // Must keep as many entries as the modulus used to pick one, which is 8. The empty entry
    // leaves some numbers without a suffix, and "meg" next to "m" makes a reader look past the
    // first letter.
    static const char* kSuffixes[] = {"k", "meg", "m", "u", "n", "p", "", "g"};
    // The fixed seed makes repeated runs of the same program lex the same numbers.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(-1000.0, 1000.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    // Binary mode keeps a line end at one byte.
    std::ofstream out(path(kind), std::ios::binary);
    char buffer[64];
    for (int i = 0; i < kNumbers; ++i) {
      switch (kind) {
        case Kind::plain:
          std::snprintf(buffer, sizeof buffer, "%.6f", mantissa(random));
          break;
        case Kind::scientific:
          // The factor 1e-3 brings the mantissa into -1 to 1 before scaling. A mantissa of 500
          // with exponent 3 gives 0.5 * 1000, printed as 5.000000000e+02.
          std::snprintf(buffer, sizeof buffer, "%.9e", mantissa(random) * 1e-3 *
                                                          std::pow(10.0, exponent(random)));
          break;
        case Kind::engineering:
          // Four significant digits, then the suffix with no space between: 123.456 with "meg"
          // becomes 123.5meg.
          std::snprintf(buffer, sizeof buffer, "%.4g%s", mantissa(random),
                        kSuffixes[random() % 8]);
          break;
      }
      // Eight numbers to a line: i = 7, 15 and so on end one. As 2,000,000 divides by 8, the file
      // ends with a newline, so the readers must cope with white space after the last number.
      out << buffer << (i % 8 == 7 ? '\n' : ' ');
    }
  }

  ox3::test::oxTestTempDirectory m_dir{"oxbench."};
};

// The local static is built on the first call and lives until the program exits, so the files stay
// there for later benchmarks.
const Inputs& inputs() {
  static const Inputs instance;
  return instance;
}

// Takes cur by value, so the handler's begin iterator stays put and the next pass starts at the
// first number again. A read that succeeds must also move cur forward, or the loop would not end.
template <class Iterator, class Read>
double lexAll(const ox3::cParserBase<Iterator>& lex, Iterator cur, const Iterator& end,
              Read read, benchmark::State& state) {
  double sum = 0;
  for (;;) {
    // Skipping comes before the end test. Otherwise the newline after the last number would lead
    // to one more read with no number left.
    lex.skipNewLineAndWhiteSpace(cur, end);
    if (!(cur < end)) break;
    double value = 0;
    if (!read(cur, end, value)) {
      state.SkipWithError("a number did not lex");
      break;
    }
    sum += value;
  }
  return sum;
}

using Mapped = ox3::cParserBaseMappedIterator;
using File = ox3::cParserBaseFileIterator;

// Opening the file happens before the timed loop, so only the lexing is measured. The lambda gives
// the parser call the signature lexAll expects.
void mappedNoUnits(benchmark::State& state, Kind kind) {
  ox3::cParserBaseMappedIteratorHandler handler;
  handler.openFile(inputs().path(kind));
  ox3::cParserBase<Mapped> lex;
  auto read = [&](Mapped& cur, const Mapped& end, double& v) {
    return lex.parseDoubleNoUnits(cur, end, v, false);
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(lexAll(lex, handler.beginIterator, handler.endIterator, read, state));
  state.SetBytesProcessed(state.iterations() * handler.memoryFile.size);
}

// Differs from mappedNoUnits only in the parse call and runs on the same files, so their figures
// compare directly.
void mappedFast(benchmark::State& state, Kind kind) {
  ox3::cParserBaseMappedIteratorHandler handler;
  handler.openFile(inputs().path(kind));
  ox3::cParserBase<Mapped> lex;
  auto read = [&](Mapped& cur, const Mapped& end, double& v) {
    return lex.parseDoubleNoUnitsFast(cur, end, v);
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(lexAll(lex, handler.beginIterator, handler.endIterator, read, state));
  state.SetBytesProcessed(state.iterations() * handler.memoryFile.size);
}

// The parse call has to consume the suffix too. If it left "meg" behind, the next read would start
// on letters instead of a number.
void mappedWithUnits(benchmark::State& state, Kind kind) {
  ox3::cParserBaseMappedIteratorHandler handler;
  handler.openFile(inputs().path(kind));
  ox3::cParserBase<Mapped> lex;
  auto read = [&](Mapped& cur, const Mapped& end, double& v) {
    return lex.parseDoubleWithUnits(cur, end, v, false);
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(lexAll(lex, handler.beginIterator, handler.endIterator, read, state));
  state.SetBytesProcessed(state.iterations() * handler.memoryFile.size);
}

// The block-read file, letting the window drop each finished line.
void fileWithUnits(benchmark::State& state, Kind kind) {
  ox3::cParserBase<File> lex;
  // Added up pass by pass, because the handler that knows the file size lives only inside the
  // loop.
  int64_t bytes = 0;
  for (auto _ : state) {
    // A new handler for each pass puts opening and reading the file inside the measured time,
    // unlike in the mapped runs.
    ox3::cParserBaseFileIteratorHandler handler;
    handler.openTextFile(inputs().path(kind), 0);
    File cur = handler.beginIterator;
    const File end = handler.endIterator;
    double sum = 0;
    for (;;) {
      // Must come before the skip, which moves past the newline. With eight numbers to a line, the
      // buffer is advanced once per eight numbers.
      if (*cur == '\n') cur.advanceBuffer();
      lex.skipNewLineAndWhiteSpace(cur, end);
      if (!(cur < end)) break;
      double value = 0;
      if (!lex.parseDoubleWithUnits(cur, end, value, false)) {
        state.SkipWithError("a number did not lex");
        break;
      }
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
    bytes += static_cast<int64_t>(handler.getFileSize());
  }
  state.SetBytesProcessed(bytes);
}

// Baseline: strtod over the mapped bytes (the zero bytes after a mapped file
// end the last number); engineering suffixes are stepped over by hand.
void strtodBaseline(benchmark::State& state, Kind kind) {
  ox3::cParserBaseMappedIteratorHandler handler;
  handler.openFile(inputs().path(kind));
  const char* begin = handler.memoryFile.data;
  const char* end = begin + handler.memoryFile.size;
  for (auto _ : state) {
    double sum = 0;
    for (const char* p = begin; p < end;) {
      while (p < end && (*p == ' ' || *p == '\n')) ++p;
      if (p >= end) break;
      char* stop = nullptr;
      sum += std::strtod(p, &stop);
      // strtod leaves stop at p when it converts nothing. Without this test such text would count
      // as 0.
      if (stop == p) {
        state.SkipWithError("strtod stopped");
        break;
      }
      // For 123.5meg, strtod stops at the "m" and the loop below walks to the next separator. The
      // suffix does not scale the sum.
      p = stop;
      while (p < end && *p != ' ' && *p != '\n') ++p;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * handler.memoryFile.size);
}

// Grouped by input file, so the readers of the same bytes are reported next to each other, under
// names such as mappedNoUnits/plain.
BENCHMARK_CAPTURE(mappedNoUnits, plain, Kind::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mappedFast, plain, Kind::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strtodBaseline, plain, Kind::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mappedNoUnits, scientific, Kind::scientific)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mappedFast, scientific, Kind::scientific)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strtodBaseline, scientific, Kind::scientific)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mappedWithUnits, engineering, Kind::engineering)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fileWithUnits, engineering, Kind::engineering)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strtodBaseline, engineering, Kind::engineering)->Unit(benchmark::kMillisecond);

}  // namespace
