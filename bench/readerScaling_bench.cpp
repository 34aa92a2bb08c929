// Every reader of the parse driver, and the driver's fall-back chain, fed
// texts of 1 MB and 4 MB: a valid file of each reader, a damaged copy of
// each (bytes overwritten here and there, the end cut off) and foreign
// formats (a value-change dump, XML, random bytes). Whatever the bytes, a
// reader's cost grows with its input alone: the 4 MB read takes at most
// 5 times the 1 MB one (the printed ratio, both timed alternately in one
// run) and at most 2 s. A 1 MB read past 2 s is not repeated at 4 MB.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/benchRatio.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/exporter/cCurveFileExporterPWF.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserHtmlData.h"
#include "waveform/readers/cCurvePlotParserPWF.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"
#include "waveform/readers/cCurvePlotParserTecPlotAscii.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace {

using namespace ox3;

constexpr size_t kSmall = size_t{1} << 20;
constexpr size_t kLarge = size_t{4} << 20;
constexpr double kRatioBound = 5.0;
constexpr double kLimitMs = 2000.0;

// ---- inputs, each written to about `bytes` bytes

[[gnu::format(printf, 2, 3)]] void appendf(std::string& text, const char* format, ...) {
  char line[256];
  va_list arguments;
  va_start(arguments, format);
  const int n = std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (n > 0) text.append(line, std::min(static_cast<size_t>(n), sizeof line - 1));
}

// `text` with line(i, text) appended for i = 0, 1, ... until it holds
// `bytes` bytes.
template <class L>
std::string grownTo(size_t bytes, std::string text, L line) {
  for (size_t i = 0; text.size() < bytes; ++i) line(i, text);
  return text;
}

// The sample curves at point i: a time and two waves.
double timeAt(size_t i) { return 1e-9 * static_cast<double>(i); }
double waveA(size_t i) { return std::sin(0.001 * static_cast<double>(i)); }
double waveB(size_t i) { return std::cos(0.002 * static_cast<double>(i)); }

std::string nutmegText(size_t bytes) {
  const size_t points = bytes / 64;
  std::string text =
      "Title: * rc transient\nDate: today\nPlotname: Transient Analysis\nFlags: real\n"
      "No. Variables: 3\nNo. Points: " +
      std::to_string(points) + "\nVariables:\n\t0\ttime\ttime\n\t1\tv(in)\tvoltage\n\t2\tv(out)\tvoltage\nValues:\n";
  for (size_t i = 0; i < points; ++i) appendf(text, " %zu\t%.15e\n\t%.15e\n\t%.15e\n\n", i, timeAt(i), waveA(i), waveB(i));
  return text;
}

std::string csvText(size_t bytes) {
  return grownTo(bytes, "time,v(in),v(out),state\n", [](size_t i, std::string& text) {
    appendf(text, "%.9e,%.9e,%.9e,%s\n", timeAt(i), waveA(i), waveB(i), i / 1000 % 2 ? "on" : "off");
  });
}

// A parameter sweep of many short blocks: every other row starts a block.
std::string csvBlocksText(size_t bytes) {
  return grownTo(bytes, "p,x,y\n", [](size_t i, std::string& text) {
    appendf(text, "%zu,%zu.5,%.6f\n", i / 2, i % 2, 0.001 * static_cast<double>(i));
  });
}

// Exports joined one after another: the header again every four rows.
std::string csvHeadersText(size_t bytes) {
  return grownTo(bytes, "", [](size_t i, std::string& text) {
    if (i % 4 == 0) text += "time,v(out),v(in)\n";
    appendf(text, "%.6e,%.6f,%zu\n", timeAt(i), 0.001 * static_cast<double>(i), i % 7);
  });
}

std::string htmlText(size_t bytes) {
  return grownTo(bytes, "<HTML><BODY><TABLE BORDER=1>\n<TR><TD>time</TD><TD>v(in)</TD><TD>v(out)</TD></TR>\n",
                 [](size_t i, std::string& text) {
                   appendf(text, "<TR><TD>%.9e</TD><TD>%.9e</TD><TD>%.9e</TD></TR>\n", timeAt(i), waveA(i),
                           waveB(i));
                 }) +
         "</TABLE></BODY></HTML>\n";
}

std::string tecPlotText(size_t bytes) {
  return grownTo(bytes, " TITLE = \" bench data \"\n VARIABLES = \"TIME\" \"V(1)\" \"V(2)\"\n ZONE F=POINT T=\" bench\"\n",
                 [](size_t i, std::string& text) { appendf(text, "%.9e %.9e %.9e\n", timeAt(i), waveA(i), waveB(i)); });
}

// A value-change dump of 40 signals, 30 of them single bits.
std::string vcdText(size_t bytes) {
  std::mt19937 random(1);
  std::string text = "$date today $end\n$version bench $end\n$timescale 1ns $end\n$scope module top $end\n";
  for (int i = 0; i < 40; ++i)
    text += "$var wire " + std::to_string(i < 30 ? 1 : 8) + " " + static_cast<char>(33 + i) + " sig" +
            std::to_string(i) + " $end\n";
  text += "$upscope $end\n$enddefinitions $end\n$dumpvars\n";
  for (int i = 0; i < 40; ++i) text += (i < 30 ? std::string("0") : std::string("b00000000 ")) + static_cast<char>(33 + i) + "\n";
  text += "$end\n";
  unsigned long long t = 0;
  while (text.size() < bytes) {
    t += 1 + random() % 10;
    text += "#" + std::to_string(t) + "\n";
    for (unsigned n = 1 + random() % 5; n > 0; --n) {
      const int i = static_cast<int>(random() % 40);
      if (i < 30) {
        text += "01xz"[random() % 4];
      } else {
        text += 'b';
        for (int b = 0; b < 8; ++b) text += static_cast<char>('0' + random() % 2);
        text += ' ';
      }
      text += static_cast<char>(33 + i);
      text += '\n';
    }
  }
  return text;
}

std::string xmlText(size_t bytes) {
  return grownTo(bytes, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<measurements unit=\"V\">\n",
                 [](size_t i, std::string& text) {
                   appendf(text, "  <point index=\"%zu\"><t>%g</t><v a=\"x\">%g</v></point>\n", i, timeAt(i), waveA(i));
                 }) +
         "</measurements>\n";
}

std::string binaryBytes(size_t bytes) {
  std::mt19937_64 random(3);
  std::string text(bytes, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

// Every 1000th byte or so overwritten by one of the bytes texts are made
// of, and the last quarter cut off.
std::string damaged(std::string text) {
  std::mt19937 random(5);
  static const char bytes[] = "\n\r\t ,;\"'<>#e-+.0123456789xX";
  for (size_t i = random() % 1000; i < text.size(); i += 1 + random() % 2000)
    text[i] = bytes[random() % (sizeof bytes - 1)];
  text.resize(text.size() * 3 / 4);
  return text;
}

// A PWF file holding the curves of the nutmeg text of about that size, as
// the PWF exporter writes it: about `bytes` bytes.
std::string pwfFile(const test::oxTestTempDirectory& dir, size_t bytes) {
  const std::string raw = (dir / "source.raw").string();
  const std::string out = (dir / "export.pwf").string();
  {
    std::ofstream(raw, std::ios::binary) << nutmegText(bytes * 2);
  }
  cCurvePlotDataFile root;
  cCurvePlotParser driver;
  if (driver.parse(root, raw, curvePlotParser::nutmeg) != rc_ok) return std::string();
  cCurveFileExporterCommonOptions options;
  options.exportFileName = out;
  {
    cCurveFileExporterPWF exporter;
    if (exporter.exportAll(root, options) != rc_ok) return std::string();
  }
  std::ifstream in(out, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// ---- readers

enum class cReader { nutmeg, pwf, html, tabulated, tecplot, chain };

struct cReaderName {
  cReader reader;
  const char* name;
};
constexpr cReaderName kReaders[] = {{cReader::nutmeg, "nutmeg"}, {cReader::pwf, "pwf"},
                                    {cReader::html, "html"},     {cReader::tabulated, "tabulated"},
                                    {cReader::tecplot, "tecplot"}, {cReader::chain, "chain"}};

template <class R>
returnCode readWith(cCurvePlotDataFile& root, cCurvePlotParser& driver, const std::string& path) {
  R reader(root, driver);
  return driver.parseFromFile(reader, root, path);
}

// One read of the file by that reader (the chain by the driver itself,
// under a name no reader claims, so that it tries every reader in turn).
void readOnce(cReader reader, const std::string& path) {
  cCurvePlotDataFile root;
  cCurvePlotParser driver;
  returnCode code = rc_failed;
  switch (reader) {
    case cReader::nutmeg: code = readWith<cCurvePlotParserNutmeg>(root, driver, path); break;
    case cReader::pwf: code = readWith<cCurvePlotParserPWF>(root, driver, path); break;
    case cReader::html: code = readWith<cCurvePlotParserHtmlData>(root, driver, path); break;
    case cReader::tabulated: code = readWith<cCurvePlotParserTabulatedData>(root, driver, path); break;
    case cReader::tecplot: code = readWith<cCurvePlotParserTecPlotAscii>(root, driver, path); break;
    case cReader::chain: code = driver.parse(root, path, curvePlotParser::by_extension); break;
  }
  benchmark::DoNotOptimize(code);
}

// ---- the input files, both sizes of each kind, written once

struct cInputKind {
  const char* name;
  std::function<std::string(const test::oxTestTempDirectory&, size_t)> make;
};

const std::vector<cInputKind>& inputKinds() {
  using D = const test::oxTestTempDirectory&;
  static const std::vector<cInputKind> kinds = {
      {"nutmeg", [](D, size_t n) { return nutmegText(n); }},
      {"nutmeg_damaged", [](D, size_t n) { return damaged(nutmegText(n * 4 / 3)); }},
      {"pwf", [](D d, size_t n) { return pwfFile(d, n); }},
      {"pwf_damaged", [](D d, size_t n) { return damaged(pwfFile(d, n * 4 / 3)); }},
      {"html", [](D, size_t n) { return htmlText(n); }},
      {"html_damaged", [](D, size_t n) { return damaged(htmlText(n * 4 / 3)); }},
      {"csv", [](D, size_t n) { return csvText(n); }},
      {"csv_damaged", [](D, size_t n) { return damaged(csvText(n * 4 / 3)); }},
      {"csv_blocks", [](D, size_t n) { return csvBlocksText(n); }},
      {"csv_headers", [](D, size_t n) { return csvHeadersText(n); }},
      {"tecplot", [](D, size_t n) { return tecPlotText(n); }},
      {"tecplot_damaged", [](D, size_t n) { return damaged(tecPlotText(n * 4 / 3)); }},
      {"vcd", [](D, size_t n) { return vcdText(n); }},
      {"xml", [](D, size_t n) { return xmlText(n); }},
      {"binary", [](D, size_t n) { return binaryBytes(n); }},
  };
  return kinds;
}

class cInputs {
 public:
  cInputs() {
    for (const cInputKind& kind : inputKinds())
      for (const size_t bytes : {kSmall, kLarge}) {
        const std::string path = this->path(kind.name, bytes);
        const std::string text = kind.make(m_dir, bytes);
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
      }
  }
  // ".txt" is claimed by no reader.
  std::string path(const std::string& kind, size_t bytes) const {
    return (m_dir / (kind + "_" + std::to_string(bytes >> 20) + "MB.txt")).string();
  }

 private:
  test::oxTestTempDirectory m_dir{"oxreaderscaling"};
};

const cInputs& inputs() {
  static const cInputs instance;
  return instance;
}

double msOf(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_readerScaling(benchmark::State& state, cReader reader, const std::string& kind) {
  const std::string small = inputs().path(kind, kSmall);
  const std::string large = inputs().path(kind, kLarge);
  for (auto _ : state) {
    const double first = msOf([&] { readOnce(reader, small); });
    if (first > kLimitMs) {
      state.counters["ms_1MB"] = first;
      state.counters["met"] = 0;
      continue;
    }
    // Quick reads are repeated so that each timed run lasts 20 ms or so.
    const int repeats = std::clamp(static_cast<int>(20.0 / std::max(first, 0.001)), 1, 1000);
    auto many = [&](const std::string& path) {
      return [&, path] {
        for (int i = 0; i < repeats; ++i) readOnce(reader, path);
      };
    };
    bench::cRatioTimes t = bench::timeAlternately(many(large), many(small), 3);
    t.candidateMs /= repeats;
    t.baselineMs /= repeats;
    const double ratio = t.candidateMs / t.baselineMs;
    state.counters["ms_1MB"] = t.baselineMs;
    state.counters["ms_4MB"] = t.candidateMs;
    state.counters["ratio"] = ratio;
    state.counters["bound"] = kRatioBound;
    state.counters["limit_ms"] = kLimitMs;
    state.counters["met"] = ratio <= kRatioBound && t.candidateMs <= kLimitMs ? 1.0 : 0.0;
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const cReaderName& r : kReaders)
    for (const cInputKind& kind : inputKinds())
      benchmark::RegisterBenchmark((std::string("BM_readerScaling/") + r.name + "/" + kind.name).c_str(),
                                   BM_readerScaling, r.reader, std::string(kind.name))
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  return true;
}();

}  // namespace
