// Value change dumps, read back after a round trip through GTKWave's
// vcd2fst and fst2vcd.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "tests/waveform/gridexport/gridExportTestSupport.h"

namespace {

using namespace ox3;
using ox3::test::readWholeFile;

// Changes of a dump per variable (its scope path and reference name):
// time and value text.
struct cVcdDump {
  std::string timescale;
  std::map<std::string, std::string> declarations;  // name -> type and width
  std::map<std::string, std::vector<std::pair<long long, std::string>>> changes;
};

cVcdDump readVcd(const std::string& text) {
  cVcdDump dump;
  std::istringstream in(text);
  std::vector<std::string> scopes;
  std::map<std::string, std::string> names;
  long long time = 0;
  std::string word;
  while (in >> word) {
    if (word == "$timescale") {
      std::string part;
      while (in >> part && part != "$end") dump.timescale += part;
    } else if (word == "$scope") {
      std::string kind, name, end;
      in >> kind >> name >> end;
      scopes.push_back(name);
    } else if (word == "$upscope") {
      in >> word;
      scopes.pop_back();
    } else if (word == "$var") {
      std::string type, width, code, reference, end;
      in >> type >> width >> code >> reference >> end;
      std::string name;
      for (const std::string& scope : scopes) name += scope + ".";
      names[code] = name + reference;
      dump.declarations[name + reference] = type + " " + width;
    } else if (word[0] == '$') {
      if (word == "$date" || word == "$version" || word == "$comment") {
        while (in >> word && word != "$end") {
        }
      }
    } else if (word[0] == '#') {
      time = std::stoll(word.substr(1));
    } else if (word[0] == 'r' || word[0] == 'b') {
      std::string code;
      in >> code;
      dump.changes[names[code]].emplace_back(time, word.substr(1));
    } else {
      dump.changes[names[word.substr(1)]].emplace_back(time, word.substr(0, 1));
    }
  }
  return dump;
}

using Changes = std::vector<std::pair<long long, std::string>>;

struct cGridVcdExport : ox3::test::cGridWriterFixture {
  std::string writeVcd(bool* result = nullptr) {
    const std::string file = path("t.vcd");
    std::ofstream out(file, std::ios::binary);
    cWriter exporter(data.root, options, grid);
    const bool ok = exporter.exportToVcd(out);
    if (result != nullptr) *result = ok;
    out.close();
    return file;
  }
  // The dump as GTKWave gives it back.
  std::string roundTrip(const std::string& file) {
    const std::string fst = path("t.fst");
    if (std::system(("vcd2fst '" + file + "' '" + fst + "' > /dev/null 2>&1").c_str()) != 0) return "vcd2fst failed";
    std::string text;
    for (const std::string& line : ox3::test::commandLines("fst2vcd '" + fst + "' 2>/dev/null")) text += line + "\n";
    return text;
  }
};

TEST_F(cGridVcdExport, ScopesVariablesAndChangesSurviveGtkwave) {
  cCurvePlotDataSection& s = data.section("d");
  data.sweep(s, {0, 1e-9, 2e-9, 2.25e-9, 3e-9, 4e-9});
  add(s, data.doubles(s, "v(top.sub.a)", {1.5, 1.5, 2, 2, std::numeric_limits<double>::quiet_NaN(), -3}));
  const unsigned bus = data.logic(s, "top.bus", 4, {{0, "0101"}, {2, "0110"}, {5, "1111"}});
  const unsigned clk = data.logic(s, "clk", 1, {{0, "1"}, {1, "0"}, {4, "1"}});
  // Digital curves are declared by their variable type (17: wire).
  cCurvePlotProperties wire;
  wire.addProperty(curvePlotProperties::property_variable_type, 17LL);
  s.addCurveProperties(bus, wire);
  s.addCurveProperties(clk, wire);
  add(s, bus);
  add(s, clk);
  add(s, data.complexes(s, "z", {{1, 2}, {1, 2}, {1, 3}, {1, 3}, {1, 3}, {1, 3}}));
  build();
  options.vcdTimeScale = "1 ns";
  options.precision = 3;
  const std::string file = writeVcd();
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_vcd);
  const std::string text = readWholeFile(file);
  // Curves outside every scope first, then the scopes their names open.
  EXPECT_EQ(text.rfind("$date Mon Jan 01 00:00:00 2024 $end\n$version  Marnel Vantor Wave $end\n"
                       "$timescale 1 ns $end\n$var wire 1 # clk $end\n$var real 64 $ Re(z) $end\n"
                       "$var real 64 % Im(z) $end\n$scope module top $end\n$var wire 4 \" bus $end\n"
                       "$scope module sub $end\n$var real 64 ! v(a) $end\n$upscope $end\n$upscope $end\n"
                       "$enddefinitions $end\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("#0\n$dumpvars\nr1.500e+00 !\nb0101 \"\n1#\nr1.000e+00 $\nr2.000e+00 %\n$end\n"),
            std::string::npos)
      << text;

  const cVcdDump dump = readVcd(roundTrip(file));
  EXPECT_EQ(dump.timescale, "1ns");
  EXPECT_EQ(dump.declarations.at("top.sub.v(a)"), "real 64");
  EXPECT_EQ(dump.declarations.at("top.bus"), "wire 4");
  EXPECT_EQ(dump.declarations.at("clk"), "wire 1");
  // 2.25 ns rounds to 2 ns, the time of the row before: not written.
  // NaN writes nothing and leaves the last value.
  EXPECT_EQ(dump.changes.at("top.sub.v(a)"), (Changes{{0, "1.5"}, {2, "2"}, {4, "-3"}}));
  EXPECT_EQ(dump.changes.at("top.bus"), (Changes{{0, "0101"}, {2, "0110"}, {4, "1111"}}));
  EXPECT_EQ(dump.changes.at("clk"), (Changes{{0, "1"}, {1, "0"}, {3, "1"}}));
  EXPECT_EQ(dump.changes.at("Im(z)"), (Changes{{0, "2"}, {2, "3"}}));
}

// The time scale chosen from the sweep: its grain is counted in 128 bits,
// so a sweep to 15000 s keeps a grain of 0.1 s (and a scale of 10 ms); a
// NaN row and a row whose stamp lies beyond 64 bits write nothing.
TEST_F(cGridVcdExport, LongSweepsAndRowsWithoutATime) {
  cCurvePlotDataSection& s = data.section("l");
  data.sweep(s, {0, 0.5, 15000, std::numeric_limits<double>::quiet_NaN(), 15001.5, 1e30});
  add(s, data.doubles(s, "v", {1, 2, 3, 4, 5, 6}));
  build();
  options.vcdTimeScale.clear();
  options.precision = 2;
  const std::string file = writeVcd();
  EXPECT_EQ(options.vcdTimeScale, "10ms");
  EXPECT_DOUBLE_EQ(options.vcdTimeScaleFactor, 0.01);
  const cVcdDump dump = readVcd(roundTrip(file));
  EXPECT_EQ(dump.timescale, "10ms");
  EXPECT_EQ(dump.changes.at("v"), (Changes{{0, "1"}, {50, "2"}, {1500000, "3"}, {1500150, "5"}}));
  // A row without a time is said, the row without an x (NaN) not.
  const auto leftOut = [&](int rows) {
    return log.has(5, "The VCD file leaves out " + std::to_string(rows) + " rows of \"time" +
                          "\": their times lie beyond the 64 bits of its time scale.");
  };
  EXPECT_TRUE(leftOut(1)) << log.all();

  options.vcdTimeScale = "1fs";
  const cVcdDump fine = readVcd(readWholeFile(writeVcd()));
  EXPECT_EQ(fine.changes.at("v"), (Changes{{0, "1.00e+00"}, {500000000000000, "2.00e+00"}}));
  EXPECT_TRUE(leftOut(3)) << log.all();
}

TEST_F(cGridVcdExport, TheFirstRowIsDumpedAndTheStopEndsTheChanges) {
  cCurvePlotDataSection& s = data.section("r");
  data.sweep(s, {0, 1, 2, 3, 4});
  add(s, data.doubles(s, "v", {0, 1, 2, 3, 4}));
  build();
  options.vcdTimeScale = "1s";
  options.exportStart = 1.5;
  options.exportStop = 3;
  options.precision = 1;
  const cVcdDump dump = readVcd(readWholeFile(writeVcd()));
  EXPECT_EQ(dump.changes.at("v"), (Changes{{2, "2.0e+00"}, {3, "3.0e+00"}}));
  options.exportStart = 9;
  const cVcdDump last = readVcd(readWholeFile(writeVcd()));
  EXPECT_EQ(last.changes.at("v"), (Changes{{4, "4.0e+00"}}));
}

// Long runs of plain reals, over several blocks of rows: a value equal in
// every bit to the last one, NaN, and a value whose text at the precision
// is the last text write nothing; every other value writes its text as
// printf's "%.*e" gives it, short texts and long ones alike.
TEST_F(cGridVcdExport, LongRunsOfRealsWriteEveryChangedText) {
  constexpr int kRows = 9000;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> x, steps, close, gaps;
  for (int r = 0; r < kRows; ++r) {
    x.push_back(r * 1e-9);
    steps.push_back((r / 7) * 0.25 - 40);
    // Bits that differ every row, a text that differs every 500 rows.
    close.push_back(1.0 + (r / 500) + (r % 2) * 1e-12);
    gaps.push_back(r % 1000 == 999 ? nan : (r / 3000) * 1e100);
  }
  const std::map<std::string, const std::vector<double>*> curves = {{"steps", &steps}, {"close", &close},
                                                                   {"gaps", &gaps}};
  cCurvePlotDataSection& s = data.section("p");
  data.sweep(s, x);
  for (const auto& [name, values] : curves) add(s, data.doubles(s, name, *values));
  build();
  for (const int precision : {3, 30}) {
    SCOPED_TRACE(precision);
    options.vcdTimeScale = "1ns";
    options.precision = static_cast<unsigned>(precision);
    const cVcdDump dump = readVcd(readWholeFile(writeVcd()));
    for (const auto& [name, values] : curves) {
      Changes expected;
      std::string last;
      for (int r = 0; r < kRows; ++r) {
        if (std::isnan((*values)[r])) continue;
        char text[128];
        std::snprintf(text, sizeof text, "%.*e", precision, (*values)[r]);
        if (text != last) expected.emplace_back(r, text);
        last = text;
      }
      EXPECT_EQ(dump.changes.at(name), expected) << name;
    }
  }
}

TEST_F(cGridVcdExport, Refusals) {
  bool ok = true;
  writeVcd(&ok);
  EXPECT_FALSE(ok);  // no sweep column
  cCurvePlotDataSection& s = data.section("r");
  data.sweep(s, {0, 1});
  add(s, data.texts(s, "label", {"a", "b"}));
  build();
  options.vcdTimeScale = "1 xs";
  writeVcd(&ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.has(6, "The time scale string has incompatible format."));
  options.vcdTimeScale = "1ns";
  writeVcd(&ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.has(6, "There are not enough curves to export."));
  EXPECT_EQ(readWholeFile(path("t.vcd")), "");
}

}  // namespace
