#include "waveform/exporter/cCurveFileExporterPsfBin.h"

#include <gtest/gtest.h>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"
#include "waveform/exporter/cCurveFileExporterPsfLogFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;

struct psfCurveFixture {
  std::string name;
  std::string typeName;  // the data type's name in TYPE
  std::string unit;      // its short unit text
  bool complex;
  std::vector<double> re, im;
};

struct psfSectionFixture {
  bool time;  // a time sweep; else a frequency sweep
  std::string sweepName, sweepTypeName, sweepUnit;
  std::vector<double> x;
  uint32_t capacity;  // the sweep's room in values
  std::vector<psfCurveFixture> curves;
  bool single;  // 4-byte values
  std::string date;
  uint32_t lastId = 0x1900000;
  std::vector<uint32_t> batches;  // points per call; empty: one call
};

// A PSF binary file of one section, written from the layout alone:
// big-endian words, length-prefixed strings padded to 4 bytes, property
// records, sections that start with the word 21 and an end field.
class psfLayout {
 public:
  std::string b;

  size_t here() const { return b.size(); }
  void word(uint32_t v) { appendWordBE(b, v); }
  void real(double v, bool single) {
    if (single) {
      appendFloatBE(b, static_cast<float>(v));
    } else {
      appendDoubleBE(b, v);
    }
  }
  void str(const std::string& s) {
    word(static_cast<uint32_t>(s.size()));
    b += s;
    b.append((4 - s.size() % 4) % 4, '\0');
  }
  void shortStr(const std::string& s) {
    const std::string cut = s.substr(0, 4);
    b += cut;
    b.append(4 - cut.size(), '\0');
  }
  void propS(const std::string& n, const std::string& v) { word(33), str(n), str(v); }
  void propU(const std::string& n, uint32_t v) { word(34), str(n), word(v); }
  void propD(const std::string& n, double v) { word(35), str(n), real(v, false); }
  void set(size_t at, uint32_t v) {
    std::string w;
    appendWordBE(w, v);
    b.replace(at, 4, w);
  }

  static std::string file(psfSectionFixture f) {
    psfLayout e;
    const uint32_t a = f.capacity, n = static_cast<uint32_t>(f.curves.size());
    const uint32_t count = static_cast<uint32_t>(f.x.size());
    const double low = f.x.front(), high = f.x.back();
    e.word(f.time ? 1024 : 512);
    e.word(21);
    size_t end = e.here();
    e.word(0);
    e.propS("PSFversion", "1.1");
    e.propU("PSF style", 7);
    e.propU("PSF types", 4);
    e.propU("PSF sweeps", 1);
    e.propU("PSF sweep points", count);
    e.propD("PSF sweep min", low);
    e.propD("PSF sweep max", high);
    e.propU("PSF groups", f.time ? 1 : 0);
    e.propU("PSF traces", n);
    const uint32_t h = f.single ? a + 2 : a + 1, slot = f.single ? 4 : 8;
    e.propU("PSF buffer size", slot * h * (n + 1));
    e.propU("PSF window size", slot * h);
    e.propS("simulator", "Vantor");
    e.propS("date", f.date);
    e.set(end, static_cast<uint32_t>(e.here() + 4));

    const uint32_t realTag = f.single ? 9 : 11, complexTag = f.single ? 10 : 12;
    e.word(1);
    const size_t typeOffset = e.here();
    e.word(21);
    end = e.here();
    e.word(0);
    e.word(22);
    size_t listEnd = e.here();
    e.word(0);
    std::vector<std::pair<uint32_t, size_t>> index;
    const uint32_t sweepType = ++f.lastId;
    index.emplace_back(sweepType, e.here());
    e.word(16), e.word(sweepType), e.str("sweep"), e.word(0), e.word(realTag);
    std::vector<std::string> typeNames;
    std::vector<uint32_t> curveType;
    for (const psfCurveFixture& c : f.curves) {
      const auto known = std::find(typeNames.begin(), typeNames.end(), c.typeName);
      if (known != typeNames.end()) {
        curveType.push_back(index[1 + (known - typeNames.begin())].first);
        continue;
      }
      typeNames.push_back(c.typeName);
      const uint32_t id = ++f.lastId;
      curveType.push_back(c.typeName == f.sweepTypeName ? sweepType : id);
      index.emplace_back(id, e.here());
      e.word(16), e.word(id), e.str(c.typeName), e.word(0), e.word(c.complex ? complexTag : realTag);
      e.propS("key", c.typeName);
      if (!c.unit.empty()) e.propS("units", c.unit);
    }
    e.set(listEnd, static_cast<uint32_t>(e.here()));
    e.word(19);
    e.word(static_cast<uint32_t>(8 * index.size()));
    for (const auto& [id, at] : index) e.word(id), e.word(static_cast<uint32_t>(at));
    e.set(end, static_cast<uint32_t>(e.here() + 4));

    e.word(2);
    const size_t sweepOffset = e.here();
    e.word(21);
    end = e.here();
    e.word(0);
    const uint32_t sweepTrace = ++f.lastId;
    e.word(16), e.word(sweepTrace), e.str(f.sweepName), e.word(sweepType);
    e.propS("units", f.sweepUnit);
    e.set(end, static_cast<uint32_t>(e.here() + 4));

    e.word(3);
    const size_t traceOffset = e.here();
    e.word(21);
    end = e.here();
    e.word(0);
    e.word(22);
    listEnd = e.here();
    e.word(0);
    const size_t groupAt = e.here();
    uint32_t group = 0;
    if (f.time) {
      group = ++f.lastId;
      e.word(17), e.word(group), e.str("group"), e.word(n);
    }
    std::vector<uint32_t> traces;
    std::vector<size_t> traceAt;
    for (uint32_t k = 0; k < n; ++k) {
      traceAt.push_back(e.here());
      traces.push_back(++f.lastId);
      e.word(16), e.word(traces.back()), e.str(f.curves[k].name), e.word(curveType[k]);
    }
    e.set(listEnd, static_cast<uint32_t>(e.here() + 4));
    e.word(19);
    e.word(16 * (f.time ? n + 1 : n));
    for (uint32_t k = 0; k < n; ++k) {
      e.shortStr(f.curves[k].name), e.word(static_cast<uint32_t>(traceAt[k]));
      e.word(f.time ? group : 0), e.word(f.time ? 0xFFFFFFFF : 0);
    }
    if (f.time) e.shortStr("group"), e.word(static_cast<uint32_t>(groupAt)), e.word(0), e.word(n);
    e.set(end, static_cast<uint32_t>(e.here() + 4));

    e.word(4);
    const size_t valueOffset = e.here();
    e.word(21);
    const size_t valueEnd = e.here();
    e.word(0);
    auto filler = [&] {
      if (!f.single) e.word(0);
      e.word(0x7FFFFFFF);
    };
    if (f.time) {
      if (e.here() % 4096 != 0) {
        const size_t room = 4096 - e.here() % 4096;
        const size_t zeros = room >= 8 ? room - 8 : room + 4096 - 8;
        e.word(20), e.word(static_cast<uint32_t>(zeros));
        e.b.append(zeros, '\0');
      }
      if (f.batches.empty()) f.batches = {count};
      uint32_t first = 0;
      for (const uint32_t batch : f.batches) {
        for (uint32_t v = 0; v < batch;) {
          const uint32_t w = std::min(batch - v, h - 1);
          e.word(16);
          if (!f.single) {
            e.word((h - 1) * 65536 + w);
          } else {
            e.word(batch - v > h - 1 ? (h - 1) * 65536 + (h - 1) : (h - 2) * 65536 + w);
          }
          for (uint32_t i = 0; i < w; ++i) e.real(f.x[first + v + i], f.single);
          for (uint32_t i = w; i < h; ++i) filler();
          for (uint32_t k = 0; k < n; ++k) {
            for (uint32_t i = 0; i < w; ++i) e.real(f.curves[k].re[first + v + i], f.single);
            for (uint32_t i = w + 1; i < h; ++i) filler();
            if (k + 1 < n) filler();
          }
          v += w;
        }
        first += batch;
      }
    } else {
      for (uint32_t i = 0; i < count; ++i) {
        e.word(16), e.word(sweepTrace), e.real(f.x[i], f.single);
        for (uint32_t k = 0; k < n; ++k) {
          e.word(16), e.word(traces[k]), e.real(f.curves[k].re[i], f.single);
          if (f.curves[k].complex) e.real(f.curves[k].im[i], f.single);
        }
      }
    }
    const uint32_t endOfData = static_cast<uint32_t>(e.here() + 4);
    e.set(valueEnd, endOfData);
    e.word(15);
    const size_t offsets[5] = {4, typeOffset, sweepOffset, traceOffset, valueOffset};
    for (uint32_t k = 0; k < 5; ++k) e.word(k), e.word(static_cast<uint32_t>(offsets[k]));
    e.word(0x436C6172), e.word(0x69737361), e.word(endOfData);
    return e.b;
  }
};

// The date string of the header, whose text is the writer's clock.
std::string dateOf(const std::string& bytes) {
  const size_t at = bytes.find(std::string("\0\0\0\4date", 8));
  if (at == std::string::npos) return "";
  return bytes.substr(at + 12, wordBEAt(bytes, at + 8));
}

class cCurveFileExporterPsfBinTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxpsfbin"};
  cCurvePlotDataFile root;
  std::list<std::string> used;
  cCurveFileExporterPsfLogFile log;

  std::string out(const std::string& name) { return (dir / "out" / name).string(); }

  // A time sweep with a volt and an ampere curve; `capacity` is the
  // sweep's room in values.
  cCurvePlotDataSection& transient(const std::vector<double>& t, unsigned capacity,
                                   const std::string& voltName = "v(out)") {
    cCurvePlotDataSection& s = addSweptSection(root, "tran", curvePlotDataSection::tran, "time",
                                               curvePlotDataType::second, t, capacity);
    std::vector<double> v, i;
    for (double x : t) v.push_back(x * 1e9), i.push_back(-x * 1e6);
    addCurve(root, s, voltName, kind::data_double, curvePlotDataType::volt, v);
    addCurve(root, s, "i(r1)", kind::data_double, curvePlotDataType::ampere, i);
    return s;
  }
  psfSectionFixture transientFixture(const std::vector<double>& t, unsigned capacity, bool single,
                                     const std::string& voltName = "v(out)") {
    psfSectionFixture f{true, "time", "Second", "s", t, capacity, {}, single, "", 0x1900000, {}};
    psfCurveFixture v{voltName, "Volt", "V", false, {}, {}}, i{"i(r1)", "Ampere", "A", false, {}, {}};
    for (double x : t) v.re.push_back(x * 1e9), i.re.push_back(-x * 1e6);
    f.curves = {v, i};
    return f;
  }
};

TEST_F(cCurveFileExporterPsfBinTest, TimeSweepFileAsLaidOut) {
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single);
    std::list<std::string> names;
    cCurveFileExporterPsfLogFile shared;
    std::unique_ptr<cCurveFileExporterPsfBin> writer;
    if (single) {
      writer = std::make_unique<cCurveFileExporterPsfBinFloat>(names, &shared);
    } else {
      writer = std::make_unique<cCurveFileExporterPsfBin>(names, &shared);
    }
    const std::string directory = (dir / (single ? "float" : "double")).string();
    ASSERT_EQ(writer->open(directory), rc_ok);
    // Five points in batches of 3 and 2 over a sweep with room for 3:
    // two blocks, the second one partly filler.
    const std::vector<double> t = {1e-9, 2e-9, 3e-9, 4e-9, 5e-9};
    cCurvePlotDataSection& s = transient({t[0], t[1], t[2]}, 3);
    writer->exportSection(s);
    cCurvePlotDataSection& rest = transient({t[3], t[4]}, 3);
    writer->finishSection(rest);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.front(), "timeSweep1");
    const std::string bytes = readFileBytes(directory + "/timeSweep1");
    psfSectionFixture f = transientFixture(t, 3, single);
    f.batches = {3, 2};
    f.date = dateOf(bytes);
    EXPECT_EQ(f.date.size(), 24u);
    const std::string expected = psfLayout::file(f);
    ASSERT_EQ(bytes.size(), expected.size());
    for (size_t k = 0; k < bytes.size(); ++k) ASSERT_EQ(bytes[k], expected[k]) << "byte " << k;
    // The trailer: table of contents, the name, the end of the data.
    const size_t endOfData = wordBEAt(bytes, bytes.size() - 4);
    EXPECT_EQ(bytes.size(), endOfData + 52);
    EXPECT_EQ(bytes.substr(bytes.size() - 12, 8), "Clarissa");
  }
}

// A later batch larger than the sweep's first capacity spans several
// blocks in one call; the float form marks the blocks that others follow.
TEST_F(cCurveFileExporterPsfBinTest, ABatchOverTheCapacitySpansBlocks) {
  const std::vector<double> t = {1e-9, 2e-9, 3e-9, 4e-9, 5e-9, 6e-9, 7e-9};
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single);
    std::list<std::string> names;
    std::unique_ptr<cCurveFileExporterPsfBin> writer;
    if (single) {
      writer = std::make_unique<cCurveFileExporterPsfBinFloat>(names, &log);
    } else {
      writer = std::make_unique<cCurveFileExporterPsfBin>(names, &log);
    }
    ASSERT_EQ(writer->open(out("")), rc_ok);
    writer->exportSection(transient({t[0], t[1]}, 2));
    writer->finishSection(transient({t[2], t[3], t[4], t[5], t[6]}, 0));
    psfSectionFixture f = transientFixture(t, 2, single);
    f.batches = {2, 5};
    const std::string bytes = readFileBytes(out(names.back()));
    f.date = dateOf(bytes);
    EXPECT_EQ(bytes, psfLayout::file(f));
  }
}

// Frequency sweeps are written point by point, complex curves with two
// numbers, and have no group.
TEST_F(cCurveFileExporterPsfBinTest, FrequencySweepPointByPoint) {
  const std::vector<double> hz = {10, 100};
  cCurvePlotDataSection& s =
      addSweptSection(root, "ac", curvePlotDataSection::ac, "freq", curvePlotDataType::herz, hz);
  addCurve(root, s, "v(o)", kind::data_double_complex, curvePlotDataType::volt,
           std::vector<double_complex>{{1, -1}, {0.5, -0.25}});
  addCurve(root, s, "g", kind::data_float, curvePlotDataType::volt_db, std::vector<float>{-3, -20});
  cCurveFileExporterPsfBin writer(used, &log);
  ASSERT_EQ(writer.open(out("")), rc_ok);
  writer.finishSection(s);
  EXPECT_EQ(used.back(), "frequencySweep1");
  const std::string bytes = readFileBytes(out("frequencySweep1"));
  psfSectionFixture f{false, "freq", "Herz", "Hz", hz, 2, {}, false, dateOf(bytes), 0x1900000, {}};
  f.curves = {{"v(o)", "Volt", "V", true, {1, 0.5}, {-1, -0.25}}, {"g", "V(db)", "V(db)", false, {-3, -20}, {}}};
  EXPECT_EQ(bytes, psfLayout::file(f));
}

// The padding before the first block needs 8 bytes of its own; when fewer
// are left before the boundary it pads to the next one.
TEST_F(cCurveFileExporterPsfBinTest, PaddingBeforeTheFirstBlock) {
  cCurveFileExporterPsfBin writer(used, &log);
  ASSERT_EQ(writer.open(out("")), rc_ok);
  for (const size_t residue : {size_t(4092), size_t(0), size_t(4088), size_t(100)}) {
    SCOPED_TRACE(residue);
    // A curve name whose length puts the value data at that residue: the
    // trace definition holds the name padded to 4 bytes.
    psfSectionFixture f = transientFixture({1e-9}, 1, false, "x");
    f.date = std::string(24, 'd');
    const size_t base = wordBEAt(psfLayout::file(f), psfLayout::file(f).size() - 16) + 8;
    const std::string name((residue + 4096 - base % 4096) % 4096 + 4, 'x');
    f.curves[0].name = name;
    const std::string expected = psfLayout::file(f);
    ASSERT_EQ((wordBEAt(expected, expected.size() - 16) + 8) % 4096, residue);
    writer.finishSection(transient({1e-9}, 1, name));
    const std::string bytes = readFileBytes(out(used.back()));
    const size_t valueOffset = wordBEAt(bytes, bytes.size() - 16);
    ASSERT_EQ((valueOffset + 8) % 4096, residue);
    if (residue == 0) {
      EXPECT_EQ(wordBEAt(bytes, valueOffset + 8), 16u);
    } else {
      EXPECT_EQ(wordBEAt(bytes, valueOffset + 8), 20u);
      const size_t zeros = wordBEAt(bytes, valueOffset + 12);
      EXPECT_EQ((valueOffset + 16 + zeros) % 4096, 0u);
      EXPECT_LT(zeros, 4096u);
      if (residue == 4092) {
        EXPECT_EQ(zeros, 4092u);
      }
    }
    EXPECT_EQ(bytes.size(), expected.size());
  }
}

TEST_F(cCurveFileExporterPsfBinTest, NamesIdentifiersAndRefusals) {
  cCurveFileExporterPsfBin writer(used, &log);
  ASSERT_EQ(writer.open(out("")), rc_ok);
  EXPECT_TRUE(std::ifstream(out("logFile")).good());
  cCurvePlotDataSection& first = transient({1e-9, 2e-9}, 2);
  writer.exportSection(first);
  EXPECT_THROW(writer.open(out("")), cCurveFileExporterException);
  writer.finishSection(first);
  // The second file goes on counting identifiers from where the first
  // stopped: 3 types, the sweep, the group and 2 traces.
  writer.finishSection(transient({1e-9, 2e-9}, 2));
  EXPECT_EQ(used, (std::list<std::string>{"timeSweep1", "timeSweep2"}));
  psfSectionFixture f = transientFixture({1e-9, 2e-9}, 2, false);
  f.lastId += 7;
  const std::string second = readFileBytes(out("timeSweep2"));
  f.date = dateOf(second);
  EXPECT_EQ(second, psfLayout::file(f));

  // Refused before any file is started: texts, logic values, complex
  // values over a time sweep; a section without points makes no file.
  for (kind k : {kind::data_string, kind::sparse_logic_vector, kind::data_float_complex}) {
    SCOPED_TRACE(k);
    cCurvePlotDataSection& s = transient({1e-9}, 1);
    s.addVariable(root.addType("odd", k, curvePlotDataType::volt), "odd");
    EXPECT_THROW(writer.exportSection(s), cCurveFileExporterException);
  }
  cCurvePlotDataSection& empty = transient({}, 0);
  writer.finishSection(empty);
  cCurvePlotDataSection& volts = addSweptSection(root, "dc", curvePlotDataSection::dc, "vin",
                                                 curvePlotDataType::volt, {0, 1});
  addCurve(root, volts, "i", kind::data_double, curvePlotDataType::ampere, std::vector<double>{1, 2});
  // The sweep check comes after the file is named and logged.
  EXPECT_THROW(writer.exportSection(volts), cCurveFileExporterException);
  EXPECT_EQ(used.back(), "simulationData1");
  EXPECT_EQ(used.size(), 3u);
}

TEST_F(cCurveFileExporterPsfBinTest, AFailedWriteThrows) {
  std::vector<double> t;
  for (int k = 1; k <= 3000; ++k) t.push_back(k * 1e-9);
  cCurvePlotDataSection& s = transient(t, 3000);
  const std::string directory = out("");
  const int code = runWithFileSizeLimit(8192, [&] {
    std::list<std::string> names;
    cCurveFileExporterPsfLogFile shared;
    cCurveFileExporterPsfBin writer(names, &shared);
    if (writer.open(directory) != rc_ok) return 1;
    try {
      writer.finishSection(s);
    } catch (const cCurveFileExporterException&) {
      return 0;
    }
    return 2;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
