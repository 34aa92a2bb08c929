#include "waveform/readers/curvePlotParserNutmeg.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/access/cCurvePlotParserCommon.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;

const char* const transientCircuit =
    "rc lowpass\n"
    "v1 in 0 dc 0 ac 1 pulse(0 1 0 1u 1u 1m 2m)\n"
    "r1 in out 1k\n"
    "c1 out 0 1u\n"
    ".tran 10u 1m\n"
    ".end\n";

const char* const acCircuit =
    "rc ac\n"
    "v1 in 0 dc 0 ac 1\n"
    "r1 in out 1k\n"
    "c1 out 0 1u\n"
    ".ac dec 5 10 100k\n"
    ".end\n";

// An operating point, then a transient, appended to one file.
const char* const opTranCircuit =
    "op and tran\n"
    "v1 in 0 dc 2\n"
    "r1 in out 1k\n"
    "r2 out 0 1k\n"
    "c1 out 0 1u\n"
    ".control\n"
    "op\n"
    "write out.raw\n"
    "set appendwrite\n"
    "tran 10u 200u\n"
    "write out.raw\n"
    ".endc\n"
    ".end\n";

// Nested DC sweeps: v(b) follows the outer source alone, so it names the
// runs; in the second deck no curve stays constant over a run.
const char* const nestedDcCircuit =
    "nested dc\n"
    "v1 in 0 dc 0\n"
    "v2 b 0 dc 1\n"
    "r1 in a 1k\n"
    "r2 a b 2k\n"
    ".dc v1 0 5 0.5 v2 0 3 1\n"
    ".end\n";

const char* const nestedDcSeriesCircuit =
    "nested dc in series\n"
    "v1 in 0 dc 0\n"
    "r1 in a 1k\n"
    "v2 a b dc 0\n"
    "r2 b 0 1k\n"
    ".dc v1 0 5 0.5 v2 0 3 1\n"
    ".end\n";

// Two transient runs, the second after an alter, appended to one file.
const char* const alterCircuit =
    "alter runs\n"
    "v1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\n"
    "r1 in out 1k\n"
    "c1 out 0 1u\n"
    ".control\n"
    "tran 10u 100u\n"
    "write out.raw\n"
    "set appendwrite\n"
    "alter r1 2k\n"
    "tran 10u 100u\n"
    "write out.raw\n"
    ".endc\n"
    ".end\n";

// The sections two models keep, variable by variable, byte for byte.
void expectSameNutmegValues(cCurvePlotDataFile& read, cCurvePlotDataFile& reference) {
  auto kept = [](cCurvePlotDataFile& model) {
    std::vector<cCurvePlotDataSection*> sections;
    for (cCurvePlotDataSection& section : model.sections)
      if (!section.checkMustClose()) sections.push_back(&section);
    return sections;
  };
  const auto readSections = kept(read), referenceSections = kept(reference);
  ASSERT_EQ(readSections.size(), referenceSections.size());
  for (size_t n = 0; n < readSections.size(); ++n) {
    cCurvePlotDataSection& a = *readSections[n];
    cCurvePlotDataSection& b = *referenceSections[n];
    ASSERT_EQ(a.mSweepVariables.size(), b.mSweepVariables.size());
    ASSERT_EQ(a.mVariables.size(), b.mVariables.size());
    std::vector<const cCurvePlotVariable*> left, right;
    for (size_t k = 0; k < a.mSweepVariables.size(); ++k) {
      left.push_back(&a.mSweepVariables[k]);
      right.push_back(&b.mSweepVariables[k]);
    }
    for (size_t k = 0; k < a.mVariables.size(); ++k) {
      left.push_back(&a.mVariables[k]);
      right.push_back(&b.mVariables[k]);
    }
    for (size_t k = 0; k < left.size(); ++k) {
      EXPECT_EQ(left[k]->name, right[k]->name);
      EXPECT_EQ(left[k]->getDataType(), right[k]->getDataType()) << left[k]->name;
      ASSERT_EQ(left[k]->usedBytes, right[k]->usedBytes) << "section " << n << " " << left[k]->name;
      EXPECT_EQ(std::memcmp(left[k]->data, right[k]->data, left[k]->usedBytes), 0) << left[k]->name;
    }
  }
}

double decodedValue(const std::string& bytes, size_t variable, size_t point) {
  return decodeBinaryRaw(bytes)[0].values[variable][point];
}

class cCurvePlotParserNutmegTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxnutmeg"};
  cCurvePlotDataFile root;
  cCurvePlotParserCommon driver;
  oxTestLoggerSink sink;

  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    driver.setLoggerCallBack(&sink);
    driver.flagCreateCurveHierarchy = false;
  }

  std::string path(const std::string& name) const { return (dir / name).string(); }

  std::string simulate(const std::string& circuit, bool ascii, const std::string& raw = "out.raw") {
    if (!ngspiceAvailable()) return {};
    // A circuit with its own control block ends with 1 (no print lines).
    const bool control = circuit.find(".control") != std::string::npos;
    EXPECT_TRUE(runNgspice(dir, circuit, control ? "" : raw, ascii) || control);
    return readBytes(path(raw));
  }

  returnCode parse(const std::string& file) {
    cCurvePlotParserNutmeg reader(root, driver);
    return driver.parseFromFile(reader, root, file);
  }
  returnCode reload(const std::string& file) {
    cCurvePlotParserNutmeg reader(root, driver);
    return driver.reloadFromFile(reader, root, root.findDbSupport(file));
  }

  cCurvePlotDataSection& section(unsigned n) { return *root.getDataSectionFromIndex(n); }

  // Loads a binary curve as the data model does on first use.
  static const double* load(cCurvePlotVariable& curve) {
    EXPECT_EQ(curve.loadDataFromDb(nullptr), rc_ok) << curve.name;
    return curve.values<double>();
  }

  // The section's variables, sweep first, against an independent decoding.
  void expectPlot(cCurvePlotDataSection& s, const rawPlot& plot) {
    ASSERT_EQ(s.mSweepVariables.size(), 1u);
    ASSERT_EQ(s.mVariables.size() + 1, plot.names.size());
    std::vector<cCurvePlotVariable*> all{&s.mSweepVariables[0]};
    for (auto& curve : s.mVariables) all.push_back(&curve);
    for (size_t v = 0; v < all.size(); ++v) {
      EXPECT_EQ(all[v]->name, plot.names[v]);
      const double* values = load(*all[v]);
      // The sweep is real: the real parts of a complex first column.
      const bool pairs = plot.complex && v != 0;
      const size_t step = plot.complex ? 2 : 1;
      ASSERT_EQ(all[v]->size(), plot.points) << all[v]->name;
      for (size_t p = 0; p < plot.points; ++p) {
        ASSERT_EQ(values[pairs ? 2 * p : p], plot.values[v][p * step]) << all[v]->name << " " << p;
        if (pairs) {
          ASSERT_EQ(values[2 * p + 1], plot.values[v][p * step + 1]) << all[v]->name << " " << p;
        }
      }
    }
  }
};

#define SKIP_WITHOUT_NGSPICE() \
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)"

TEST_F(cCurvePlotParserNutmegTest, BinaryTransientLoadsOnFirstUse) {
  SKIP_WITHOUT_NGSPICE();
  const std::string bytes = simulate(transientCircuit, false);
  const auto plots = decodeBinaryRaw(bytes);
  ASSERT_EQ(plots.size(), 1u);
  ASSERT_EQ(parse(path("out.raw")), rc_ok) << sink.all();
  EXPECT_EQ(root.findDbSupport(path("out.raw")).dbType, fileDbSupport::db_nutmeg_binary_double);
  cCurvePlotDataSection& tran = section(0);
  EXPECT_EQ(tran.name(), "");
  // Nothing is read while parsing.
  EXPECT_EQ(tran.mVariables[0].size(), 0u);
  EXPECT_NE(tran.findStringDefinedProperty("Plotname"), nullptr);
  expectPlot(tran, plots[0]);

  // The ASCII twin, read at once: the same numbers to the 15 digits
  // written, and exactly what strtod makes of each token.
  const std::string text = simulate(transientCircuit, true, "ascii.raw");
  ASSERT_EQ(parse(path("ascii.raw")), rc_ok) << sink.all();
  cCurvePlotDataSection& twin = section(1);
  EXPECT_EQ(root.findDbSupport(path("ascii.raw")).dbType, fileDbSupport::db_nutmeg_ascii);
  std::istringstream values(text.substr(text.find("Values:") + 7));
  const size_t n = plots[0].names.size();
  std::string token;
  for (size_t p = 0; p < plots[0].points; ++p) {
    values >> token;  // point index
    for (size_t v = 0; v < n; ++v) {
      values >> token;
      const cCurvePlotVariable& curve = v == 0 ? twin.mSweepVariables[0] : twin.mVariables[v - 1];
      const double read = curve.values<double>()[p];
      ASSERT_EQ(read, std::strtod(token.c_str(), nullptr)) << p << " " << v;
      EXPECT_NEAR(read, plots[0].values[v][p], 1e-14 * std::fabs(plots[0].values[v][p]) + 1e-300);
    }
  }
}

TEST_F(cCurvePlotParserNutmegTest, ComplexAcSweepMatchesTheLowPass) {
  SKIP_WITHOUT_NGSPICE();
  const auto plots = decodeBinaryRaw(simulate(acCircuit, false));
  ASSERT_EQ(plots.size(), 1u);
  ASSERT_TRUE(plots[0].complex);
  ASSERT_EQ(parse(path("out.raw")), rc_ok) << sink.all();
  cCurvePlotDataSection& ac = section(0);
  expectPlot(ac, plots[0]);
  const double* frequency = load(ac.mSweepVariables[0]);
  const unsigned out = ac.findVariableIndex("v(out)");
  ASSERT_LT(out, ac.mVariables.size());
  EXPECT_EQ(ac.mVariables[out].getDataType(), curvePlotProperties::data_double_complex);
  const double* vout = load(ac.mVariables[out]);
  for (unsigned p = 0; p < ac.mSweepVariables[0].size(); ++p) {
    const std::complex<double> expected = 1.0 / std::complex<double>(1.0, 2 * M_PI * frequency[p] * 1e3 * 1e-6);
    EXPECT_NEAR(vout[2 * p], expected.real(), 1e-9) << frequency[p];
    EXPECT_NEAR(vout[2 * p + 1], expected.imag(), 1e-9) << frequency[p];
  }
}

TEST_F(cCurvePlotParserNutmegTest, OperatingPointBeforeTransientKeepsDoubles) {
  SKIP_WITHOUT_NGSPICE();
  const auto plots = decodeBinaryRaw(simulate(opTranCircuit, false));
  ASSERT_EQ(plots.size(), 2u);
  ASSERT_EQ(plots[0].points, 1u);
  ASSERT_EQ(parse(path("out.raw")), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(root.findDbSupport(path("out.raw")).dbType, fileDbSupport::db_nutmeg_binary_double);
  expectPlot(section(0), plots[0]);
  expectPlot(section(1), plots[1]);
  EXPECT_DOUBLE_EQ(load(section(0).mVariables[section(0).findVariableIndex("v(out)")])[0], 1.0);
}

TEST_F(cCurvePlotParserNutmegTest, AlterRunsAppendedWithWrite) {
  SKIP_WITHOUT_NGSPICE();
  const auto plots = decodeBinaryRaw(simulate(alterCircuit, false));
  ASSERT_EQ(plots.size(), 2u);
  ASSERT_EQ(parse(path("out.raw")), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 2u);
  expectPlot(section(0), plots[0]);
  expectPlot(section(1), plots[1]);
  EXPECT_NE(plots[0].values[2], plots[1].values[2]);
}

// A nested DC sweep is one plot whose sweep starts again for each value
// of the outer source. Without sweep matrices it reads as ngspice wrote
// it: one section, one sweep variable, every point of the file under the
// file's names, with the values numpy reads from the same file.
TEST_F(cCurvePlotParserNutmegTest, NestedDcSweepReadsAsOnePlotWithoutSweepMatrices) {
  SKIP_WITHOUT_NGSPICE();
  driver.setFlagParseSweepMatrices(false);
  const std::vector<std::string> names{"v(v-sweep)", "v(in)", "v(b)", "v(a)", "i(v2)", "i(v1)"};
  const std::vector<std::string> seriesNames{"v(v-sweep)", "v(in)", "v(a)", "v(b)", "i(v2)", "i(v1)"};
  struct deck {
    const char* circuit;
    const std::vector<std::string>& names;
  };
  for (const deck& d : {deck{nestedDcCircuit, names}, deck{nestedDcSeriesCircuit, seriesNames}})
    for (const bool ascii : {false, true}) {
      SCOPED_TRACE(std::string(d.circuit).substr(0, 20) + (ascii ? " ascii" : " binary"));
      const std::string name = ascii ? "ascii.raw" : "out.raw";
      simulate(d.circuit, ascii, name);
      const std::vector<double> numpy = numpyRawValues(path(name));
      ASSERT_EQ(numpy.size(), 2 + 44 * 6);
      ASSERT_EQ(numpy[0], 44);
      cCurvePlotDataFile model;
      cCurvePlotParserNutmeg reader(model, driver);
      ASSERT_EQ(driver.parseFromFile(reader, model, path(name)), rc_ok) << sink.all();
      ASSERT_EQ(model.sectionCount, 1u);
      cCurvePlotDataSection& plot = *model.getDataSectionFromIndex(0);
      EXPECT_TRUE(plot.mStepParameters.empty());
      ASSERT_EQ(plot.mSweepVariables.size(), 1u);
      ASSERT_EQ(plot.mVariables.size(), 5u);
      for (size_t v = 0; v < 6; ++v) {
        cCurvePlotVariable& curve = v == 0 ? plot.mSweepVariables[0] : plot.mVariables[v - 1];
        EXPECT_EQ(curve.name, d.names[v]);
        EXPECT_EQ(curve.getDataType(), curvePlotProperties::data_double) << curve.name;
        EXPECT_FALSE(curve.checkMustClose()) << curve.name;
        const double* values = load(curve);
        ASSERT_EQ(curve.size(), 44u) << curve.name;
        for (unsigned i = 0; i < 44; ++i) ASSERT_EQ(values[i], numpy[2 + v * 44 + i]) << curve.name << " " << i;
      }
      // A reload reads the plot into the same section and curves.
      const cCurvePlotVariable* last = &plot.mVariables[4];
      ASSERT_EQ(driver.reloadFromFile(reader, model, model.findDbSupport(path(name))), rc_ok) << sink.all();
      ASSERT_EQ(model.sectionCount, 1u);
      EXPECT_EQ(&model.getDataSectionFromIndex(0)->mVariables[4], last);
      EXPECT_EQ(load(model.getDataSectionFromIndex(0)->mVariables[4])[43], numpy[2 + 5 * 44 + 43]);
    }
  // Transient results never split, with sweep matrices or without.
  simulate(transientCircuit, false, "tran.raw");
  for (const bool matrices : {false, true}) {
    driver.setFlagParseSweepMatrices(matrices);
    const unsigned before = root.sectionCount;
    ASSERT_EQ(parse(path("tran.raw")), rc_ok);
    EXPECT_EQ(root.sectionCount, before + 1) << matrices;
    EXPECT_EQ(section(before).mSweepVariables.size(), 1u) << matrices;
  }
}

// With sweep matrices (the viewer's default) the runs fold into one sweep
// matrix, the curve that names them its outer sweep, the inner sweep one
// run, every curve the whole plot in the file's order.
TEST_F(cCurvePlotParserNutmegTest, NestedDcSweepFoldsIntoASweepMatrix) {
  SKIP_WITHOUT_NGSPICE();
  driver.setFlagParseSweepMatrices(true);
  const auto plots = decodeBinaryRaw(simulate(nestedDcCircuit, false));
  simulate(nestedDcCircuit, true, "ascii.raw");
  ASSERT_EQ(plots[0].points, 44u);
  ASSERT_EQ(parse(path("out.raw")), rc_ok) << sink.all();
  ASSERT_EQ(parse(path("ascii.raw")), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 2u);
  for (unsigned n : {0u, 1u}) {
    SCOPED_TRACE(n == 0 ? "binary" : "ascii");
    const std::vector<double> numpy = numpyRawValues(path(n == 0 ? "out.raw" : "ascii.raw"));
    ASSERT_EQ(numpy.size(), 2 + 44 * 6);
    cCurvePlotDataSection& dc = section(n);
    ASSERT_EQ(dc.mSweepVariables.size(), 2u);
    cCurvePlotSweepVariable& outer = dc.mSweepVariables[0];
    cCurvePlotSweepVariable& inner = dc.mSweepVariables[1];
    EXPECT_EQ(outer.name, "v(b)");
    EXPECT_EQ(inner.name, "v(v-sweep)");
    load(outer);
    load(inner);
    ASSERT_EQ(outer.size(), 4u);
    ASSERT_EQ(inner.size(), 11u);
    for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(outer.values<double>()[i], numpy[2 + 2 * 44 + i * 11]);
    for (unsigned i = 0; i < 11; ++i) EXPECT_EQ(inner.values<double>()[i], numpy[2 + i]);
    EXPECT_TRUE(dc.mVariables[dc.findVariableIndex("v(b)")].checkMustClose());
    for (size_t v = 1; v < 6; ++v) {
      cCurvePlotVariable& curve = dc.mVariables[v - 1];
      EXPECT_EQ(curve.name, plots[0].names[v]);
      if (curve.checkMustClose()) continue;
      EXPECT_EQ(curve.getDataType(), curvePlotProperties::data_double_sweep_matrix) << curve.name;
      const double* values = load(curve);
      ASSERT_EQ(curve.size(), 44u) << curve.name;
      for (unsigned i = 0; i < 44; ++i) ASSERT_EQ(values[i], numpy[2 + v * 44 + i]) << curve.name << " " << i;
    }
  }
  // A reload folds again, into the same section.
  ASSERT_EQ(reload(path("ascii.raw")), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 2u);
  ASSERT_EQ(section(1).mSweepVariables.size(), 2u);
  EXPECT_EQ(section(1).mSweepVariables[0].size(), 4u);
  EXPECT_EQ(section(1).mSweepVariables[1].size(), 11u);
  EXPECT_EQ(section(1).mVariables[section(1).findVariableIndex("v(a)")].size(), 44u);
  // Without a curve naming the runs there is no outer sweep to fold into:
  // the plot stays whole.
  simulate(nestedDcSeriesCircuit, false, "series.raw");
  ASSERT_EQ(parse(path("series.raw")), rc_ok);
  ASSERT_EQ(root.sectionCount, 3u);
  ASSERT_EQ(section(2).mSweepVariables.size(), 1u);
  EXPECT_EQ(section(2).mSweepVariables[0].dbSize, 44u);
}

// A reload reads the file into the same sections and curves, the sweep
// matrix included, in both encodings: the sweeps hold the values numpy
// reads, unasked, so the cuts are counted on them, before and after, and
// after unused curves are released.
TEST_F(cCurvePlotParserNutmegTest, NestedSweepReloadsIntoTheSameSweepMatrix) {
  SKIP_WITHOUT_NGSPICE();
  for (const bool ascii : {false, true}) {
    SCOPED_TRACE(ascii ? "ascii" : "binary");
    const std::string name = path(ascii ? "ascii.raw" : "binary.raw");
    simulate(ngspiceNestedDcAndTransient, ascii, ascii ? "ascii.raw" : "binary.raw");
    const std::vector<double> numpy = numpyRawValues(name);
    ASSERT_EQ(numpy.size(), 2 + 20 * 6);
    cCurvePlotDataFile model;
    cCurvePlotParser reader;
    reader.setLoggerCallBack(&sink);
    reader.flagCreateCurveHierarchy = false;
    reader.setFlagParseSweepMatrices(true);
    ASSERT_EQ(reader.parse(model, name, curvePlotParser::by_extension), rc_ok) << sink.all();
    ASSERT_EQ(model.sectionCount, 2u);
    cCurvePlotDataSection& dc = *model.getDataSectionFromIndex(0);
    const cCurvePlotVariable* curve = &dc.mVariables[dc.findVariableIndex("v(a)")];
    for (int read = 0; read < 3; ++read) {
      SCOPED_TRACE(read);
      ASSERT_EQ(model.sectionCount, 2u);
      ASSERT_EQ(model.getDataSectionFromIndex(0), &dc);
      ASSERT_EQ(dc.mSweepVariables.size(), 2u);
      const cCurvePlotSweepVariable& outer = dc.mSweepVariables[0];
      const cCurvePlotSweepVariable& inner = dc.mSweepVariables[1];
      EXPECT_EQ(outer.name, "v(b)");
      ASSERT_EQ(outer.size(), 4u);
      ASSERT_EQ(inner.size(), 5u);
      for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(outer.values<double>()[i], numpy[2 + 2 * 20 + i * 5]);
      for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(inner.values<double>()[i], numpy[2 + i]);
      EXPECT_EQ(dc.computeNbOfCutsPerCurve(), 4u);
      EXPECT_EQ(&dc.mVariables[dc.findVariableIndex("v(a)")], curve);
      const double* values = load(dc.mVariables[dc.findVariableIndex("v(a)")]);
      ASSERT_EQ(curve->size(), 20u);
      for (unsigned i = 0; i < 20; ++i) ASSERT_EQ(values[i], numpy[2 + 3 * 20 + i]) << i;
      EXPECT_EQ(model.getDataSectionFromIndex(1)->mSweepVariables.size(), 1u);
      // What a use of the curves loaded is released, no curve holding it;
      // the sweeps stay, and so do the cuts. Then read again.
      model.collectGarbage();
      EXPECT_EQ(curve->size(), ascii ? 20u : 0u);
      ASSERT_EQ(outer.size(), 4u);
      EXPECT_EQ(outer.values<double>()[3], numpy[2 + 2 * 20 + 3 * 5]);
      ASSERT_EQ(inner.size(), 5u);
      EXPECT_EQ(inner.values<double>()[4], numpy[2 + 4]);
      EXPECT_EQ(dc.computeNbOfCutsPerCurve(), 4u);
      ASSERT_EQ(reader.reloadFile(model, name, ""), rc_ok) << sink.all();
    }
  }
}

// A cut ASCII raw file keeps only its whole points: a point whose last
// value the data end inside ("-1.861" of "-1.861634518717740e-05") goes,
// as a cut binary record does. Cut inside an index, inside a value in the
// middle of a point and inside a point's last value: after its sign, in
// its digits, and in its exponent (the digits before an "e" alone read as
// a number).
TEST_F(cCurvePlotParserNutmegTest, CutTextFileKeepsWholePoints) {
  SKIP_WITHOUT_NGSPICE();
  const std::string text = simulate(transientCircuit, true);
  const std::vector<double> numpy = numpyRawValues(path("out.raw"));
  ASSERT_EQ(numpy.size(), 2 + 119 * 4);
  const size_t values = text.find("Values:\n") + 8;
  const size_t point = text.find("\n5\t", values) + 1;  // point 5 starts here
  std::vector<size_t> lines{point};  // the index line, then one line per further value
  for (int v = 1; v < 4; ++v) lines.push_back(text.find('\n', lines.back()) + 1);
  const size_t lastEnd = text.find('\n', lines[3]);
  ASSERT_EQ(text.substr(lines[3], 2), "\t-");
  ASSERT_EQ(text.substr(lastEnd - 4, 2), "e-");
  struct cut {
    size_t at;
    size_t whole;  // points read
  };
  for (const cut& c : {cut{point + 1, 5}, cut{lines[2] + 6, 5}, cut{lines[3] + 2, 5}, cut{lastEnd - 4, 5},
                       cut{lastEnd - 3, 5}, cut{lastEnd - 2, 5}, cut{lastEnd - 1, 5}, cut{lastEnd, 5},
                       cut{lastEnd + 1, 6}}) {
    SCOPED_TRACE(c.at - point);
    cCurvePlotDataFile model;
    writeBytes(path("cut.raw"), text.substr(0, c.at));
    cCurvePlotParserNutmeg reader(model, driver);
    ASSERT_EQ(driver.parseFromFile(reader, model, path("cut.raw")), rc_partly_parsed) << sink.all();
    EXPECT_TRUE(sink.has(4, "The raw file \"" + path("cut.raw") + "\" is cut short: " + std::to_string(c.whole) +
                                " of 119 points read."))
        << sink.all();
    cCurvePlotDataSection& s = *model.getDataSectionFromIndex(0);
    for (size_t v = 0; v < 4; ++v) {
      const cCurvePlotVariable& curve = v == 0 ? s.mSweepVariables[0] : s.mVariables[v - 1];
      ASSERT_EQ(curve.size(), c.whole) << curve.name;
      for (size_t p = 0; p < c.whole; ++p) ASSERT_EQ(curve.values<double>()[p], numpy[2 + v * 119 + p]) << curve.name;
    }
  }
  // Cut in its header, the file is refused with what it lacks; cut after
  // its "Values:" line it holds no point, and is refused as a binary file
  // with no whole record is.
  cCurvePlotDataFile model;
  writeBytes(path("cut_header.raw"), text.substr(0, text.find("Values:") - 3));
  cCurvePlotParserNutmeg reader(model, driver);
  EXPECT_NE(driver.parseFromFile(reader, model, path("cut_header.raw")), rc_ok);
  EXPECT_TRUE(sink.has(3, "The raw file \"" + path("cut_header.raw") +
                              "\" cannot be read: the header ends before its Values/Binary line."))
      << sink.all();
  writeBytes(path("cut_values.raw"), text.substr(0, values));
  EXPECT_EQ(driver.parseFromFile(reader, model, path("cut_values.raw")), rc_file_format_recognized);
  EXPECT_EQ(model.sectionCount, 0u);
  EXPECT_TRUE(sink.has(3, "The raw file \"" + path("cut_values.raw") + "\" cannot be read: 0 of 119 points read."))
      << sink.all();
}

TEST_F(cCurvePlotParserNutmegTest, TruncatedBinaryKeepsCompleteRecords) {
  SKIP_WITHOUT_NGSPICE();
  const std::string bytes = simulate(transientCircuit, false);
  const size_t block = bytes.find("Binary:\n") + 8;
  const size_t record = 4 * 8;
  for (const size_t records : {size_t{1}, size_t{7}, size_t{60}}) {
    cCurvePlotDataFile fresh;
    const std::string name = path("cut" + std::to_string(records) + ".raw");
    writeBytes(name, bytes.substr(0, block + records * record + 13));  // ends inside a record
    const auto plots = decodeBinaryRaw(readBytes(name));
    ASSERT_EQ(plots[0].points, records);
    cCurvePlotParserNutmeg reader(fresh, driver);
    ASSERT_EQ(driver.parseFromFile(reader, fresh, name), rc_partly_parsed) << records << sink.all();
    EXPECT_TRUE(sink.has(4, "The raw file \"" + name + "\" is cut short: " + std::to_string(records) +
                                " of 119 points read."))
        << sink.all();
    EXPECT_EQ(fresh.findDbSupport(name).dbType, fileDbSupport::db_nutmeg_binary_double);
    cCurvePlotDataSection& s = *fresh.getDataSectionFromIndex(0);
    for (size_t v = 0; v < 4; ++v) {
      cCurvePlotVariable& curve = v == 0 ? s.mSweepVariables[0] : s.mVariables[v - 1];
      const double* values = load(curve);
      ASSERT_EQ(curve.size(), records);
      for (size_t p = 0; p < records; ++p) ASSERT_EQ(values[p], plots[0].values[v][p]);
    }
  }
  // The grown file reloads into the same section and curves.
  const std::string grown = path("cut7.raw");
  ASSERT_EQ(parse(grown), rc_partly_parsed);
  cCurvePlotVariable* first = &section(0).mVariables[0];
  EXPECT_EQ(load(*first)[6], decodedValue(bytes, 1, 6));
  writeBytes(grown, bytes);
  ASSERT_EQ(reload(grown), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 1u);
  EXPECT_EQ(&section(0).mVariables[0], first);
  EXPECT_EQ(first->size(), 0u);  // released: read again on next use
  EXPECT_EQ(load(*first)[118], decodeBinaryRaw(bytes)[0].values[1][118]);
  EXPECT_EQ(first->size(), 119u);
  root.removeLastDataSection(0);

  // Nothing left of the block, or less than a record: a clean failure
  // that says how many of the counted points it holds.
  for (const size_t tail : {size_t{0}, size_t{5}}) {
    SCOPED_TRACE(tail);
    const std::string empty = path("empty" + std::to_string(tail) + ".raw");
    writeBytes(empty, bytes.substr(0, block + tail));
    sink.messages.clear();
    EXPECT_EQ(parse(empty), rc_file_format_recognized);
    EXPECT_EQ(root.sectionCount, 0u);
    EXPECT_TRUE(sink.has(3, "The raw file \"" + empty + "\" cannot be read: 0 of 119 points read.")) << sink.all();
  }
}

// ngspice writes its header's first lines before anything else: a run
// stopped there is a raw file, whatever its name, and no table of its
// words. The open fails and says why; once ngspice has written the file
// whole, the next open reads it.
TEST_F(cCurvePlotParserNutmegTest, ARunStoppedInsideItsFirstHeaderIsNoTable) {
  SKIP_WITHOUT_NGSPICE();
  // Its first 60 bytes are the Title and Date lines. ngspice copies the
  // deck into a file first, which the stop's file size limit must let be.
  const char* const circuit = "rc cut in its header\nr1 a 0 1k\ni1 0 a 1m\n.op\n.end\n";
  const std::string whole = simulate(circuit, false);
  const std::string stopped = ngspiceStoppedAt(dir, circuit, "stopped.raw", 70);
  ASSERT_FALSE(stopped.empty()) << "ngspice ended or stalled before it wrote 70 bytes";
  ASSERT_EQ(stopped.rfind("Title: ", 0), 0u) << stopped;
  ASSERT_EQ(stopped.find("Variables:"), std::string::npos) << stopped;
  for (const std::string& name : {std::string("cut.raw"), std::string("cut.csv")})
    for (const size_t size : {size_t{60}, size_t{61}, size_t{70}}) {
      SCOPED_TRACE(name + " of " + std::to_string(size) + " bytes");
      const std::string file = path(name);
      writeBytes(file, stopped.substr(0, size));
      cCurvePlotDataFile model;
      cCurvePlotParser reader;
      reader.setLoggerCallBack(&sink);
      sink.messages.clear();
      EXPECT_EQ(reader.parse(model, file, curvePlotParser::by_extension), rc_failed);
      EXPECT_EQ(model.sectionCount, 0u);
      EXPECT_TRUE(sink.has(3, "The raw file \"" + file +
                                  "\" cannot be read: the header ends before its Values/Binary line."))
          << sink.all();
      EXPECT_TRUE(sink.has(3, "Failed to parse the nutmeg file \"" + file + "\".")) << sink.all();

      writeBytes(file, whole);
      ASSERT_EQ(reader.parse(model, file, curvePlotParser::by_extension), rc_ok) << sink.all();
      ASSERT_EQ(model.sectionCount, 1u);
      expectPlot(*model.getDataSectionFromIndex(0), decodeBinaryRaw(whole)[0]);
    }
}

// While ngspice has written only the first plot of a file of several, the
// section is named after the file alone; once the next plot is on disk,
// each section is named after its plot, the first one too.
TEST_F(cCurvePlotParserNutmegTest, ASectionTakesItsPlotsNameOnceASecondPlotIsOnDisk) {
  SKIP_WITHOUT_NGSPICE();
  const std::string whole = simulate(opTranCircuit, false);
  const size_t second = whole.find("Title:", whole.find("Binary:\n"));
  ASSERT_NE(second, std::string::npos);
  const std::string name = path("two.raw");
  writeBytes(name, whole.substr(0, second));
  ASSERT_EQ(parse(name), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 1u);
  EXPECT_EQ(section(0).completeName(false), "two.raw");
  writeBytes(name, whole);
  ASSERT_EQ(reload(name), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(section(0).completeName(false), "two.raw - op");
  EXPECT_EQ(section(1).completeName(false), "two.raw - tran");
}

// A binary raw file ngspice still writes counts no points in its header;
// its block ends after the last point written out, or inside the next
// one. It reads up to its last whole point and says how many it holds,
// however the data end, also behind a plot whose count is written.
TEST_F(cCurvePlotParserNutmegTest, RunningBinaryFileSaysHowManyWholePointsItHolds) {
  SKIP_WITHOUT_NGSPICE();
  const std::string running = uncountedRaw(simulate(transientCircuit, false));
  const size_t block = running.find("Binary:\n") + 8;
  const size_t record = 4 * 8;
  // Reads the first `size` bytes of the file into a model of its own:
  // partly, with the one line that says how many points the plot holds.
  const auto readRunning = [&](cCurvePlotDataFile& model, const std::string& bytes, size_t points) {
    const std::string name = path("running" + std::to_string(bytes.size()) + ".raw");
    writeBytes(name, bytes);
    sink.messages.clear();
    cCurvePlotParserNutmeg reader(model, driver);
    EXPECT_EQ(driver.parseFromFile(reader, model, name), rc_partly_parsed) << sink.all();
    EXPECT_TRUE(sink.has(4, "The raw file \"" + name + "\" is still being written: " + std::to_string(points) +
                                " points read."))
        << sink.all();
    EXPECT_EQ(std::count_if(sink.messages.begin(), sink.messages.end(),
                            [](const auto& m) { return m.second.find("\" is ") != std::string::npos; }),
              1)
        << sink.all();
    return name;
  };
  for (const size_t points : {size_t{1}, size_t{60}, size_t{119}})
    for (size_t tail = 0; tail < (points == 119 ? 1 : record); ++tail) {
      SCOPED_TRACE(std::to_string(points) + " points and " + std::to_string(tail) + " bytes");
      cCurvePlotDataFile model;
      const std::string name = readRunning(model, running.substr(0, block + points * record + tail), points);
      ASSERT_EQ(model.sectionCount, 1u);
      cCurvePlotDataSection& s = *model.getDataSectionFromIndex(0);
      EXPECT_EQ(s.mSweepVariables[0].dbSize, points);
      if (tail % 13 != 0) continue;
      const std::vector<double> numpy = numpyRawValues(name);
      ASSERT_EQ(numpy.size(), 2 + 4 * points);
      for (size_t v = 0; v < 4; ++v) {
        cCurvePlotVariable& curve = v == 0 ? s.mSweepVariables[0] : s.mVariables[v - 1];
        const double* values = load(curve);
        ASSERT_EQ(curve.size(), points);
        for (size_t p = 0; p < points; ++p) ASSERT_EQ(values[p], numpy[2 + v * points + p]) << curve.name;
      }
    }

  // The operating point's count is written; the transient behind it runs.
  simulate(opTranCircuit, false);
  std::string opTran = readBytes(path("out.raw"));
  const size_t second = opTran.find("Plotname:", opTran.find("Binary:\n"));
  opTran = opTran.substr(0, second) + uncountedRaw(opTran.substr(second));
  const size_t tranBlock = opTran.find("Binary:\n", second) + 8;
  cCurvePlotDataFile model;
  const std::string name = readRunning(model, opTran.substr(0, tranBlock + 7 * record + 20), 7);
  const std::vector<double> numpy = numpyRawValues(name, 1);
  ASSERT_EQ(numpy.size(), 2 + 4 * 7);
  ASSERT_EQ(model.sectionCount, 2u);
  EXPECT_EQ(load(model.getDataSectionFromIndex(1)->mVariables[2])[6], numpy[2 + 3 * 7 + 6]);

  // No whole point yet: nothing to show, and the line says why.
  writeBytes(path("none.raw"), running.substr(0, block + record - 1));
  EXPECT_EQ(parse(path("none.raw")), rc_file_format_recognized);
  EXPECT_EQ(root.sectionCount, 0u);
  EXPECT_TRUE(sink.has(3, "The raw file \"" + path("none.raw") + "\" is still being written: 0 points read."))
      << sink.all();
}

// Each reload of the growing binary file reads it into the same curves
// and says how far it has come; once ngspice has written its count, the
// file is whole.
TEST_F(cCurvePlotParserNutmegTest, GrowingBinaryFileReloadsIntoTheSameCurves) {
  SKIP_WITHOUT_NGSPICE();
  const std::string whole = simulate(transientCircuit, false);
  const std::string running = uncountedRaw(whole);
  const size_t block = running.find("Binary:\n") + 8;
  const std::string name = path("growing.raw");
  writeBytes(name, running.substr(0, block + 100));
  ASSERT_EQ(parse(name), rc_partly_parsed) << sink.all();
  cCurvePlotVariable* last = &section(0).mVariables[2];
  for (const size_t size : {block + 1000, block + 2222, running.size()}) {
    SCOPED_TRACE(size);
    sink.messages.clear();
    writeBytes(name, running.substr(0, size));
    ASSERT_EQ(reload(name), rc_partly_parsed) << sink.all();
    const size_t points = (size - block) / 32;
    EXPECT_TRUE(sink.has(4, "The raw file \"" + name + "\" is still being written: " + std::to_string(points) +
                                " points read."))
        << sink.all();
    ASSERT_EQ(root.sectionCount, 1u);
    EXPECT_EQ(&section(0).mVariables[2], last);
    const std::vector<double> numpy = numpyRawValues(name);
    ASSERT_EQ(numpy.size(), 2 + 4 * points);
    EXPECT_EQ(load(*last)[points - 1], numpy[2 + 4 * points - 1]);
  }
  sink.messages.clear();
  writeBytes(name, whole);
  ASSERT_EQ(reload(name), rc_ok) << sink.all();
  EXPECT_EQ(std::count_if(sink.messages.begin(), sink.messages.end(),
                          [](const auto& m) { return m.second.find("still being written") != std::string::npos; }),
            0)
      << sink.all();
  EXPECT_EQ(&section(0).mVariables[2], last);
  EXPECT_EQ(load(*last)[118], numpyRawValues(name)[2 + 4 * 119 - 1]);
}

// A real ngspice run stopped part-way leaves its header uncounted and the
// points it had written out, the last one cut where its output buffer
// ended: it reads as still being written, with the points numpy reads.
TEST_F(cCurvePlotParserNutmegTest, NgspiceStoppedMidRunReadsAsStillBeingWritten) {
  SKIP_WITHOUT_NGSPICE();
  const std::string stopped = ngspiceStoppedAt(dir, ngspiceLowPassTransient("0.1u"), "long.raw", 60000);
  ASSERT_FALSE(stopped.empty()) << "ngspice ended or stalled before it wrote 60 kB";
  ASSERT_NE(stopped.find("No. Points: 0"), std::string::npos);
  const std::string name = path("stopped.raw");
  writeBytes(name, stopped);
  const std::vector<double> numpy = numpyRawValues(name);
  ASSERT_GE(numpy.size(), 2u);
  const size_t points = static_cast<size_t>(numpy[0]);
  ASSERT_EQ(numpy.size(), 2 + 4 * points);
  ASSERT_EQ(parse(name), rc_partly_parsed) << sink.all();
  EXPECT_TRUE(sink.has(4, "The raw file \"" + name + "\" is still being written: " + std::to_string(points) +
                              " points read."))
      << sink.all();
  for (size_t v = 0; v < 4; ++v) {
    cCurvePlotVariable& curve = v == 0 ? section(0).mSweepVariables[0] : section(0).mVariables[v - 1];
    const double* values = load(curve);
    ASSERT_EQ(curve.size(), points) << curve.name;
    for (size_t p = 0; p < points; ++p) ASSERT_EQ(values[p], numpy[2 + v * points + p]) << curve.name << " " << p;
  }
}

// A text raw file ngspice still writes counts no points in its header,
// as a binary one does, and reads alike: up to its last whole point,
// however the data end (inside a point, after one, or after the last),
// and one that holds no whole point yet, as at its start when it ends at
// "Values:", is not kept. The line says how many points it holds.
TEST_F(cCurvePlotParserNutmegTest, RunningTextFileSaysHowManyWholePointsItHolds) {
  SKIP_WITHOUT_NGSPICE();
  const std::string whole = simulate(transientCircuit, true);
  const std::vector<double> numpy = numpyRawValues(path("out.raw"));
  ASSERT_EQ(numpy.size(), 2 + 119 * 4);
  const std::string running = uncountedRaw(whole);
  const size_t values = running.find("Values:\n") + 8;
  const size_t third = running.find("\n3\t") + 1;  // point 3 starts here
  const size_t inThird = running.find('\n', running.find('\n', third) + 1);  // after two of its values
  const size_t thirdEnd = running.find('\n', running.find('\n', inThird + 1) + 1);
  const struct {
    size_t size;
    size_t points;
  } cuts[] = {{values, 0},       {running.find('\n', values) + 1, 0}, {third, 3}, {inThird, 3},
              {thirdEnd - 3, 3},  // inside the exponent of the point's last value
              {running.size(), 119}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(std::to_string(cut.size - values) + " bytes of values");
    const std::string name = path("running" + std::to_string(cut.size) + ".raw");
    writeBytes(name, running.substr(0, cut.size));
    sink.messages.clear();
    cCurvePlotDataFile model;
    cCurvePlotParserNutmeg reader(model, driver);
    const std::string said =
        "The raw file \"" + name + "\" is still being written: " + std::to_string(cut.points) + " points read.";
    if (cut.points == 0) {
      EXPECT_EQ(driver.parseFromFile(reader, model, name), rc_file_format_recognized) << sink.all();
      EXPECT_EQ(model.sectionCount, 0u);
      EXPECT_TRUE(sink.has(3, said)) << sink.all();
      continue;
    }
    ASSERT_EQ(driver.parseFromFile(reader, model, name), rc_partly_parsed) << sink.all();
    EXPECT_TRUE(sink.has(4, said)) << sink.all();
    ASSERT_EQ(model.sectionCount, 1u);
    cCurvePlotDataSection& s = *model.getDataSectionFromIndex(0);
    for (size_t v = 0; v < 4; ++v) {
      const cCurvePlotVariable& curve = v == 0 ? s.mSweepVariables[0] : s.mVariables[v - 1];
      ASSERT_EQ(curve.size(), cut.points) << curve.name;
      for (size_t p = 0; p < cut.points; ++p)
        ASSERT_EQ(curve.values<double>()[p], numpy[2 + v * 119 + p]) << curve.name;
    }
  }

  // A reload of the file once ngspice has counted its points reads every
  // point into the same curves, and the file is whole.
  writeBytes(path("running.raw"), running.substr(0, inThird));
  ASSERT_EQ(parse(path("running.raw")), rc_partly_parsed) << sink.all();
  const cCurvePlotVariable* first = &section(0).mVariables[0];
  writeBytes(path("running.raw"), whole);
  ASSERT_EQ(reload(path("running.raw")), rc_ok) << sink.all();
  EXPECT_EQ(&section(0).mVariables[0], first);
  EXPECT_EQ(first->size(), 119u);
  EXPECT_EQ(root.sectionCount, 1u);
}

// A file ngspice is still writing, grown step by step and cut anywhere
// (inside numbers, points and headers): each reload reads on where the
// last one stopped and ends with what a fresh read of the same bytes gives.
TEST_F(cCurvePlotParserNutmegTest, GrowingTextFileReadsOnFromWhereItStopped) {
  SKIP_WITHOUT_NGSPICE();
  for (const char* circuit : {transientCircuit, acCircuit, opTranCircuit}) {
    SCOPED_TRACE(circuit);
    std::string text = simulate(circuit, true);
    for (size_t at = text.find("No. Points:"); at != std::string::npos; at = text.find("No. Points:", at + 1))
      text.replace(at, text.find('\n', at) - at, "No. Points: 0");
    const size_t values = text.find("Values:\n") + 8;
    const std::string name = path("growing.raw");
    cCurvePlotDataFile model;
    cCurvePlotParser reader;
    reader.setLoggerCallBack(&sink);
    reader.flagCreateCurveHierarchy = false;
    const auto sizeAt = [&](size_t step) {
      return values + (text.size() - values) * step / 13 - (step % 3 == 1 ? 7 : 0);
    };
    // Its header alone, as ngspice writes it first: nothing to open yet.
    writeBytes(name, text.substr(0, values));
    ASSERT_EQ(reader.parse(model, name, curvePlotParser::by_extension), rc_failed) << sink.all();
    EXPECT_TRUE(sink.has(3, "The raw file \"" + name + "\" is still being written: 0 points read.")) << sink.all();
    EXPECT_EQ(model.sectionCount, 0u);
    writeBytes(name, text.substr(0, sizeAt(1)));
    ASSERT_EQ(reader.parse(model, name, curvePlotParser::by_extension), rc_partly_parsed) << sink.all();
    sink.messages.clear();
    const cCurvePlotVariable* sweep = &model.getDataSectionFromIndex(0)->mSweepVariables[0];
    for (size_t step = 2; step <= 13; ++step) {
      const size_t size = sizeAt(step);
      SCOPED_TRACE(size);
      writeBytes(name, text.substr(0, size));
      const returnCode result = reader.reloadFile(model, name, "");
      ASSERT_TRUE(result == rc_ok || result == rc_partly_parsed) << sink.all();
      // Each partial read says what it lacks (points read so far, or a
      // header cut short), whether it read on or again from the start.
      if (result == rc_partly_parsed) {
        const std::string said = "The raw file \"" + name + "\" is ";
        EXPECT_TRUE(std::any_of(sink.messages.begin(), sink.messages.end(),
                                [&](const auto& m) { return m.second.rfind(said, 0) == 0; }))
            << sink.all();
      }
      sink.messages.clear();
      if (circuit == transientCircuit) {
        EXPECT_FALSE(model.findDbSupport(name).flagFullReload);
      }
      cCurvePlotDataFile fresh;
      cCurvePlotParser freshReader;
      freshReader.flagCreateCurveHierarchy = false;
      ASSERT_EQ(freshReader.parse(fresh, name, curvePlotParser::by_extension), result);
      expectSameNutmegValues(model, fresh);
    }
    EXPECT_EQ(&model.getDataSectionFromIndex(0)->mSweepVariables[0], sweep);
  }
}

// Reading on needs the file and the curves as the last read left them;
// otherwise the whole file is read again.
TEST_F(cCurvePlotParserNutmegTest, ChangedFileOrCurvesAreReadAgainWhole) {
  const std::string head =
      "Title: grow\nPlotname: Transient Analysis\nFlags: real\nNo. Variables: 2\nNo. Points: 0\nVariables:\n"
      "\t0\ttime\ttime\n\t1\tv(a)\tvoltage\nValues:\n";
  auto points = [](int from, int to) {
    std::string block;
    for (int p = from; p < to; ++p) block += std::to_string(p) + "\t" + std::to_string(p) + "e-6\n\t" +
                                             std::to_string(p * 2) + ".5\n";
    return block;
  };
  const std::string name = path("g.raw");
  cCurvePlotParser reader;
  reader.setLoggerCallBack(&sink);
  reader.setFlagMonitorReloadChangesInSections(true);
  // The last plot counts no points: each read is of a file still being
  // written.
  writeBytes(name, head + points(0, 3));
  ASSERT_EQ(reader.parse(root, name, curvePlotParser::by_extension), rc_partly_parsed);
  cFileDbSupport& record = root.findDbSupport(name);
  cCurvePlotVariable& curve = section(0).mVariables[0];
  auto reloadAndCheck = [&](const std::string& bytes, bool whole) {
    SCOPED_TRACE(bytes.size());
    writeBytes(name, bytes);
    ASSERT_EQ(reader.reloadFile(root, name, ""), rc_partly_parsed) << sink.all();
    EXPECT_EQ(record.flagFullReload, whole);
    cCurvePlotDataFile fresh;
    cCurvePlotParser freshReader;
    ASSERT_EQ(freshReader.parse(fresh, name, curvePlotParser::by_extension), rc_partly_parsed);
    expectSameNutmegValues(root, fresh);
  };

  // Appended points, then a second plot: only the new section is new.
  reloadAndCheck(head + points(0, 5), false);
  EXPECT_EQ(section(0).mReloadFlags, 0x30u);
  reloadAndCheck(head + points(0, 6) + head + points(0, 2), false);
  EXPECT_EQ(section(0).mReloadFlags, 0x30u);
  EXPECT_EQ(section(1).mReloadFlags, 0x8u);
  EXPECT_EQ(&section(0).mVariables[0], &curve);

  // A header written again (the writer's final point count), a curve
  // changed since, a file replaced by another with the same bytes.
  std::string counted = head + points(0, 6) + head + points(0, 3);
  counted.replace(counted.find("No. Points: 0"), 13, "No. Points: 6");
  reloadAndCheck(counted, true);
  reloadAndCheck(counted + points(3, 4), false);
  section(1).mVariables[0].removePreviousValues(1);
  reloadAndCheck(counted + points(3, 5), true);
  writeBytes(name + ".new", counted + points(3, 6));
  std::filesystem::rename(name + ".new", name);
  reloadAndCheck(counted + points(3, 6), true);
  reloadAndCheck(counted + points(3, 7), false);

  // A sweep that is not time or frequency may still turn out nested (as
  // runs, or as a sweep matrix), so its grown file is read whole.
  std::string dc = head + points(0, 2);
  dc.replace(dc.find("time\ttime"), 9, "v1\tvoltage");
  reloadAndCheck(dc, true);
  reloadAndCheck(dc + points(2, 3), true);
  reader.setFlagParseSweepMatrices(true);
  reloadAndCheck(dc + points(2, 4), true);
  reloadAndCheck(dc + points(2, 5), true);
}

// A binary file rewritten after its read, by rename or in place, in its
// ASCII form or with another variable count, holds other values, or none,
// where the section names them: a curve loaded then fails with the data
// model's line and one line that says why, and shows nothing, also where a
// loaded curve keeps the file renamed away mapped: the values are those of
// the file the name leads to. The file record's time and size stay as they were,
// so the poll reloads the file, whose curves then hold what numpy reads.
// The record of a file that read its values on demand keeps its storage
// kind: its text form fails to reload, as text after binary data, each
// time it is asked.
TEST_F(cCurvePlotParserNutmegTest, AFileRewrittenSinceItsReadIsNotReadAsItsSections) {
  SKIP_WITHOUT_NGSPICE();
  const std::string binary = simulate(transientCircuit, false, "binary.raw");
  const std::string ascii = simulate(transientCircuit, true, "ascii.raw");
  const std::string wider = simulate(ngspiceNestedDcAndTransient, false, "wider.raw");
  const std::vector<double> first = numpyRawValues(path("binary.raw"));
  ASSERT_GE(first.size(), 2u);
  const auto points = static_cast<size_t>(first[0]);
  struct Case {
    const std::string* replacement;
    bool byRename;
    bool mappingKept;  // a curve on show keeps the file mapped
  };
  const Case cases[] = {{&ascii, true, false}, {&ascii, false, false},  {&wider, true, false},
                        {&wider, false, false}, {&wider, false, true}, {&wider, true, true}};
  const std::string name = path("run.raw");
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.replacement == &ascii) + " " + std::to_string(c.byRename) + " " +
                 std::to_string(c.mappingKept));
    writeBytes(name, binary);
    cCurvePlotDataFile model;
    cCurvePlotParser reader;
    reader.setLoggerCallBack(&sink);
    reader.flagCreateCurveHierarchy = false;
    ASSERT_EQ(reader.parse(model, name, curvePlotParser::by_extension), rc_ok) << sink.all();
    cCurvePlotDataSection& s = *model.getDataSectionFromIndex(0);
    ASSERT_EQ(s.mVariables[0].loadDataFromDb(&logger, s, 0, false), rc_ok);
    if (!c.mappingKept) model.closeDbFiles(false);
    const cFileDbSupport before = model.findDbSupport(name);
    if (c.byRename) {
      writeBytes(name + ".new", *c.replacement);
      std::filesystem::rename(name + ".new", name);
    } else {
      writeBytes(name, *c.replacement);
    }
    sink.messages.clear();
    cCurvePlotVariable& other = s.mVariables[1];
    const returnCode answer = other.loadDataFromDb(&logger, s, 1, false);
    EXPECT_EQ(answer, rc_failed);
    EXPECT_EQ(other.size(), 0u);
    EXPECT_EQ(other.dbSize, points);
    EXPECT_TRUE(sink.has(7, "cCurvePlotVariable::loadDataFromDb failed for curve " + other.name)) << sink.all();
    EXPECT_EQ(sink.textsAt(3).size(), 1u) << sink.all();
    EXPECT_TRUE(sink.has(3, "The file \"" + name + "\" changed since it was read: it has another header at byte 0 "
                            "than it was read with.")) << sink.all();
    // The sweep loaded together with the others fails the same way,
    // without saying why again.
    EXPECT_FALSE(s.loadAllCurvesFromDb(&logger));
    EXPECT_EQ(s.mSweepVariables[0].size(), 0u);
    EXPECT_EQ(sink.textsAt(3).size(), 1u) << sink.all();
    const cFileDbSupport& record = model.findDbSupport(name);
    EXPECT_EQ(record.lastWriteTime, before.lastWriteTime);
    EXPECT_EQ(record.fileSize, before.fileSize);

    ASSERT_TRUE(model.findDbSupport(name).checkFileChanged());
    if (c.replacement == &ascii) {
      const fileDbSupport::db_type kind = model.findDbSupport(name).dbType;
      for (int again = 0; again < 2; ++again) {
        sink.messages.clear();
        EXPECT_EQ(reader.reload(model, model.findDbSupport(name), ""), rc_failed);
        EXPECT_TRUE(sink.has(3, "spi3 parser : text and binary formats mixed up")) << sink.all();
        EXPECT_TRUE(sink.has(3, "The nutmeg file \"" + name + "\" could not be updated.")) << sink.all();
        EXPECT_EQ(model.findDbSupport(name).dbType, kind);
        // The viewer closes what a failed reload marked.
        EXPECT_TRUE(model.getDataSectionFromIndex(0)->checkMustClose());
      }
      continue;
    }
    const returnCode reloaded = reader.reload(model, model.findDbSupport(name), "");
    ASSERT_EQ(reloaded, rc_ok) << sink.all();
    // The first plot's variables, in file order, as its header lists them.
    std::vector<std::string> names;
    const std::string listed = c.replacement->substr(c.replacement->find("Variables:\n") + 11);
    std::istringstream lines(listed.substr(0, listed.find(c.replacement == &ascii ? "Values:" : "Binary:")));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string index, word;
      if (words >> index >> word) names.push_back(word);
    }
    const std::vector<double> now = numpyRawValues(name);
    ASSERT_GE(now.size(), 2u);
    const auto held = static_cast<size_t>(now[0]);
    ASSERT_EQ(names.size(), static_cast<size_t>(now[1]));
    // The reloaded section holds the first plot's variables; those of the
    // old file it no longer holds are closing.
    cCurvePlotDataSection& fresh = *model.getDataSectionFromIndex(0);
    size_t compared = 0;
    for (unsigned v = 0; v < fresh.mVariables.size(); ++v) {
      cCurvePlotVariable& curve = fresh.mVariables[v];
      if (curve.checkMustClose()) continue;
      ASSERT_EQ(curve.loadDataFromDb(&logger, fresh, v, false), rc_ok) << curve.name << sink.all();
      const size_t column = static_cast<size_t>(std::find(names.begin(), names.end(), curve.name) - names.begin());
      ASSERT_LT(column, names.size()) << curve.name;
      ASSERT_EQ(curve.size(), held) << curve.name;
      for (size_t p = 0; p < held; ++p)
        ASSERT_EQ(curve.values<double>()[p], now[2 + column * held + p]) << curve.name << " " << p;
      ++compared;
    }
    EXPECT_EQ(compared + 1, names.size());
  }
}

// A file that only grew (a writer appends a run) still holds the section's
// values where it names them: they load as before the growth.
TEST_F(cCurvePlotParserNutmegTest, AFileThatOnlyGrewIsReadAsItsSections) {
  SKIP_WITHOUT_NGSPICE();
  const std::string bytes = simulate(transientCircuit, false);
  const std::string name = path("out.raw");
  const std::vector<double> values = numpyRawValues(name);
  ASSERT_GE(values.size(), 2u);
  const auto points = static_cast<size_t>(values[0]);
  ASSERT_EQ(parse(name), rc_ok) << sink.all();
  writeBytes(name, bytes + bytes.substr(0, bytes.size() / 3));
  cCurvePlotDataSection& s = section(0);
  ASSERT_TRUE(s.loadAllCurvesFromDb(&driver)) << sink.all();
  for (size_t v = 0; v < s.mVariables.size(); ++v) {
    ASSERT_EQ(s.mVariables[v].size(), points);
    for (size_t p = 0; p < points; ++p)
      ASSERT_EQ(s.mVariables[v].values<double>()[p], values[2 + (v + 1) * points + p]) << v << " " << p;
  }
  EXPECT_TRUE(sink.textsAt(3).empty()) << sink.all();
}

// ngspice run again with another resistor within the same second writes a
// file of the same size under the same header bytes (its date counts
// whole seconds): the curve asked for then is refused with one line that
// says so, and the reload reads the new run, as numpy reads it.
TEST_F(cCurvePlotParserNutmegTest, ARunWrittenAgainWithinTheSameSecondIsRefusedUntilItsReload) {
  SKIP_WITHOUT_NGSPICE();
  std::string other = ngspiceRcCharge;
  other.replace(other.find("R1 in out 1k"), 12, "R1 in out 3k");
  const std::string first = simulate(ngspiceRcCharge, false, "run.raw");
  const std::string second = simulate(other, false, "rerun.raw");
  ASSERT_EQ(first.size(), second.size()) << "the two runs hold other point counts";
  const size_t block = first.find("Binary:\n") + 8;
  ASSERT_EQ(second.find("Binary:\n") + 8, block);
  const std::string name = path("run.raw");
  ASSERT_EQ(parse(name), rc_ok) << sink.all();
  cCurvePlotDataSection& s = section(0);
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  ASSERT_EQ(s.mVariables[0].loadDataFromDb(&logger, s, 0, false), rc_ok) << sink.all();

  ASSERT_TRUE(rewriteWithinTheSameSecond(name, first.substr(0, block) + second.substr(block)));
  sink.messages.clear();
  cCurvePlotVariable& later = s.mVariables[1];
  EXPECT_EQ(later.loadDataFromDb(&logger, s, 1, false), rc_failed);
  EXPECT_EQ(later.size(), 0u);
  EXPECT_EQ(sink.textsAt(3), std::vector<std::string>{"The file \"" + name + "\" changed since it was read: it was "
                                                      "written again at the same size since it was read."});
  EXPECT_TRUE(sink.has(7, "cCurvePlotVariable::loadDataFromDb failed for curve " + later.name)) << sink.all();

  ASSERT_TRUE(root.findDbSupport(name).checkFileChanged());
  ASSERT_EQ(reload(name), rc_ok) << sink.all();
  const std::vector<double> values = numpyRawValues(name);
  ASSERT_GE(values.size(), 2u);
  const auto points = static_cast<size_t>(values[0]);
  cCurvePlotDataSection& again = section(0);
  ASSERT_TRUE(again.loadAllCurvesFromDb(&driver)) << sink.all();
  for (size_t v = 0; v < again.mVariables.size(); ++v) {
    ASSERT_EQ(again.mVariables[v].size(), points);
    for (size_t p = 0; p < points; ++p)
      ASSERT_EQ(again.mVariables[v].values<double>()[p], values[2 + (v + 1) * points + p]) << v << " " << p;
  }
}

// A run cut inside its header fails to reload and the viewer closes what
// the reload marked, keeping the record; once the file is whole again, a
// reload reads it into new sections, in the encoding its storage kind
// keeps, as numpy reads it.
TEST_F(cCurvePlotParserNutmegTest, ARecordLeftWithoutSectionsReadsIntoNewOnesOnceWhole) {
  SKIP_WITHOUT_NGSPICE();
  const std::string bytes = simulate(transientCircuit, false, "s0.raw");
  const std::string name = path("s0.raw");
  ASSERT_EQ(parse(name), rc_ok) << sink.all();
  writeBytes(name, bytes.substr(0, bytes.find("Binary:\n") / 2));
  const returnCode cut = reload(name);
  EXPECT_TRUE(cut != rc_ok && cut != rc_partly_parsed) << cut << sink.all();
  root.findDbSupport(name).flagMarked = false;
  root.closeMarkedFilesAndSectionsExceptToolBox();
  ASSERT_EQ(root.sectionCount, 0u);
  ASSERT_NE(root.findDbSupportPtr(name), nullptr);
  EXPECT_EQ(root.findDbSupport(name).dbType, fileDbSupport::db_nutmeg_binary_double);

  writeBytes(name, bytes);
  ASSERT_EQ(reload(name), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 1u);
  expectPlot(section(0), decodeBinaryRaw(bytes)[0]);
}

// ngspice interpolating its output (".options interp") counts the points
// of the interpolated grid in the header but writes more records to a
// binary file: the file reads whole by its count, the values beyond it
// dropped, as numpy reads the counted records, in both encodings.
TEST_F(cCurvePlotParserNutmegTest, AnInterpolatedRunReadsByItsHeadersCount) {
  SKIP_WITHOUT_NGSPICE();
  std::string ladder = "ladder\nv1 n0 0 pulse(0 1 0 1u 1u 2m 5m)\n";
  for (int k = 0; k < 10; ++k)
    ladder += "r" + std::to_string(k) + " n" + std::to_string(k) + " n" + std::to_string(k + 1) + " 1k\nc" +
              std::to_string(k) + " n" + std::to_string(k + 1) + " 0 100n\n";
  ladder += ".options interp\n.tran 10u 10000u\n.end\n";
  for (const bool ascii : {false, true}) {
    SCOPED_TRACE(ascii);
    const std::string raw = ascii ? "ascii.raw" : "binary.raw";
    const std::string bytes = simulate(ladder, ascii, raw);
    const std::vector<double> values = numpyRawValues(path(raw));
    ASSERT_GE(values.size(), 2u);
    const auto points = static_cast<size_t>(values[0]), variables = static_cast<size_t>(values[1]);
    ASSERT_EQ(points, 1001u);
    if (!ascii) {
      // The run this test is about: more records than counted.
      const size_t data = bytes.size() - (bytes.find("Binary:\n") + 8);
      ASSERT_GT(data / (variables * sizeof(double)), points);
    }
    sink.messages.clear();
    ASSERT_EQ(parse(path(raw)), rc_ok) << sink.all();
    cCurvePlotDataSection& s = section(root.sectionCount - 1);
    ASSERT_EQ(s.mVariables.size() + 1, variables);
    ASSERT_TRUE(s.loadAllCurvesFromDb(&driver)) << sink.all();
    std::vector<const cCurvePlotVariable*> curves{&s.mSweepVariables[0]};
    for (const cCurvePlotVariable& curve : s.mVariables) curves.push_back(&curve);
    for (size_t v = 0; v < variables; ++v) {
      ASSERT_EQ(curves[v]->size(), points) << curves[v]->name;
      for (size_t p = 0; p < points; ++p)
        ASSERT_EQ(curves[v]->values<double>()[p], values[2 + v * points + p]) << curves[v]->name << " " << p;
    }
  }
}

// A quote opened in a header line ends with that line: it must not take
// the lines behind it (up to a quote in a later plot) as one word.
// A file that cannot be mapped is read whole instead; a read that fails
// there (a directory of the name) is a refusal, not an exception out of
// the reader.
TEST_F(cCurvePlotParserNutmegTest, ADirectoryOfTheNameIsRefused) {
  std::filesystem::create_directory(path("run.raw"));
  EXPECT_NE(parse(path("run.raw")), rc_ok);
  EXPECT_EQ(root.sectionCount, 0u);
}

TEST_F(cCurvePlotParserNutmegTest, StrayQuoteEndsWithItsLine) {
  const std::string plot =
      "Flags: \"real\nNo. Variables: 2\nNo. Points: 1\nVariables:\n0 t time\n1 x voltage\nValues:\n0 5 6\n";
  writeBytes(path("quote.raw"), plot + "Title: \"second\"\n" + plot);
  ASSERT_EQ(parse(path("quote.raw")), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(section(0).mVariables[0].values<double>()[0], 6.0);
  EXPECT_EQ(section(1).mSweepVariables[0].values<double>()[0], 5.0);
}

TEST_F(cCurvePlotParserNutmegTest, HandWrittenTextPlots) {
  const std::string text =
      "Title: hand\nNO. POINTS: 3\nFlags: complex\nNo. Variables: 3\nTemperature: 27\nVariables:\n"
      " 0 frequency frequency grid=3\n 1 v(out) voltage\n 2 w plot=0\nValues:\n"
      "0 1.0,0.0 1.5,-2 7,0\n1 2.0,0 2.5,1 8,0\n2 3,0 3.5,1 9,0\n"
      "Plotname: second\nNo. Variables: 2\nNo. Points: 4\nVariables:\n0 t time\n1 x voltage\nValues:\n"
      "0 0 1\n1 1 2\n2 2 3\n1 3 4\n0 4 5\n";
  writeBytes(path("hand.raw"), text);
  ASSERT_EQ(parse(path("hand.raw")), rc_partly_parsed) << sink.all();
  ASSERT_EQ(root.sectionCount, 2u);
  cCurvePlotDataSection& first = section(0);
  ASSERT_NE(first.findStringDefinedProperty("NO. POINTS"), nullptr);
  double temperature = 0;
  ASSERT_TRUE(first.findTemperatureProperty(temperature));
  EXPECT_EQ(temperature, 27.0);
  ASSERT_EQ(first.mVariables.size(), 2u);
  EXPECT_EQ(first.mVariables[0].getDataType(), curvePlotProperties::data_double_complex);
  EXPECT_EQ(first.mVariables[1].name, "w");
  const double* vout = first.mVariables[0].values<double>();
  EXPECT_EQ(vout[0], 1.5);
  EXPECT_EQ(vout[1], -2.0);
  EXPECT_EQ(first.mSweepVariables[0].values<double>()[2], 3.0);
  // Point index 1 after 2: the rest of the block is skipped, once told.
  cCurvePlotDataSection& second = section(1);
  EXPECT_EQ(second.mVariables[0].size(), 3u);
  EXPECT_EQ(sink.count("Nutmeg Parser : skipping inconsistent entries."), 1) << sink.all();
}

TEST_F(cCurvePlotParserNutmegTest, FailingPlots) {
  // Level-7 messages too.
  static_cast<cOxLogger&>(driver) = cOxLogger(7);
  driver.setLoggerCallBack(&sink);
  std::string noise;
  for (int i = 0; i < 1000; ++i) noise += "Comment: " + std::to_string(i) + "\n";
  writeBytes(path("noise.raw"), noise + "Variables:\n0 t time\nValues:\n0 0\n");
  EXPECT_EQ(parse(path("noise.raw")), rc_failed);
  EXPECT_TRUE(sink.has(7, "Nutmeg Parser failed.")) << sink.all();

  std::string binaryThenText = "No. Variables: 2\nNo. Points: 2\nVariables:\n0 t time\n1 x voltage\nBinary:\n";
  for (const double v : {0.0, 1.0, 1e-3, 2.0}) binaryThenText.append(reinterpret_cast<const char*>(&v), 8);
  binaryThenText += "No. Variables: 2\nNo. Points: 1\nVariables:\n0 t time\n1 x voltage\nValues:\n0 0 1\n";
  writeBytes(path("mixed.raw"), binaryThenText);
  sink.messages.clear();
  EXPECT_EQ(parse(path("mixed.raw")), rc_partly_parsed);
  EXPECT_TRUE(sink.has(7, "Nutmeg Parser : exception caught.")) << sink.all();
  EXPECT_EQ(root.sectionCount, 1u);
  EXPECT_EQ(load(section(0).mVariables[0])[1], 2.0);
}

// Whole records beyond a binary block's count are dropped, up to a next
// plot or the end; bytes that are neither stay what follows the block and
// make the read partial.
TEST_F(cCurvePlotParserNutmegTest, RecordsBeyondTheCountAreDroppedOnlyWhole) {
  std::string block = "Title: t\nNo. Variables: 2\nNo. Points: 2\nVariables:\n0 t time\n1 x voltage\nBinary:\n";
  for (const double v : {0.0, 1.0, 1e-3, 2.0, 2e-3, 3.0}) block.append(reinterpret_cast<const char*>(&v), 8);
  struct Case {
    std::string bytes;
    returnCode answer;
    unsigned sections;
  };
  const Case cases[] = {{block, rc_ok, 1}, {block + block, rc_ok, 2}, {block + "\x01\x02\x03", rc_partly_parsed, 1}};
  unsigned before = 0;
  for (size_t n = 0; n < std::size(cases); ++n) {
    SCOPED_TRACE(n);
    const std::string name = path("beyond" + std::to_string(n) + ".raw");
    writeBytes(name, cases[n].bytes);
    EXPECT_EQ(parse(name), cases[n].answer) << sink.all();
    ASSERT_EQ(root.sectionCount, before + cases[n].sections);
    for (unsigned k = before; k < root.sectionCount; ++k) {
      const double* x = load(section(k).mVariables[0]);
      ASSERT_EQ(section(k).mVariables[0].size(), 2u);
      EXPECT_EQ(x[0], 1.0);
      EXPECT_EQ(x[1], 2.0);
    }
    before = root.sectionCount;
  }
}

TEST_F(cCurvePlotParserNutmegTest, HeaderCountsNeverSizeBuffers) {
  // A small text file claiming 2^31 points, and one beyond 32 bits.
  std::string text = "No. Variables: 2\nNo. Points: 2147483648\nVariables:\n0 t time\n1 x voltage\nValues:\n";
  for (int p = 0; p < 20; ++p) text += std::to_string(p) + " " + std::to_string(p) + " 1.5\n";
  writeBytes(path("claim.raw"), text);
  std::string binary = "No. Variables: 2\nNo. Points: 2147483648\nVariables:\n0 t time\n1 x voltage\nBinary:\n";
  for (int p = 0; p < 30; ++p) {
    const double record[2] = {p * 1e-6, 0.5 * p};
    binary.append(reinterpret_cast<const char*>(record), sizeof record);
  }
  writeBytes(path("claim.bin.raw"), binary);

  // In a child whose address space cannot hold what the header claims.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit limit{512ull << 20, 512ull << 20};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    cCurvePlotDataFile model;
    cCurvePlotParserCommon options;
    cCurvePlotParserNutmeg a(model, options), b(model, options);
    const bool ok = options.parseFromFile(a, model, path("claim.raw")) == rc_partly_parsed &&
                    options.parseFromFile(b, model, path("claim.bin.raw")) == rc_partly_parsed;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  ASSERT_EQ(parse(path("claim.raw")), rc_partly_parsed);
  EXPECT_EQ(section(0).mVariables[0].size(), 20u);
  EXPECT_LE(section(0).mVariables[0].capacityBytes, text.size() * 8);
  ASSERT_EQ(parse(path("claim.bin.raw")), rc_partly_parsed);
  EXPECT_EQ(section(1).mVariables[0].dbSize, 30u);
  EXPECT_EQ(load(section(1).mVariables[0])[29], 14.5);

  writeBytes(path("huge.raw"),
             "No. Variables: 2\nNo. Points: 5000000000\nVariables:\n0 t time\n1 x v\nValues:\n0 0 1\n");
  EXPECT_EQ(parse(path("huge.raw")), rc_file_format_recognized);
  EXPECT_EQ(root.sectionCount, 2u);
}

TEST_F(cCurvePlotParserNutmegTest, SinglePrecisionAndByteOrders) {
  SKIP_WITHOUT_NGSPICE();
  const std::string bytes = simulate(transientCircuit, false);
  const auto plots = decodeBinaryRaw(bytes);
  const std::string header = bytes.substr(0, bytes.find("Binary:\n") + 8);
  const rawPlot& plot = plots[0];
  // Re-encoded from the decoded values after the layout: time as a double,
  // the other variables as floats; then each number byte-reversed.
  auto encode = [&](bool single, bool reversed) {
    std::string out = header;
    for (size_t p = 0; p < plot.points; ++p)
      for (size_t v = 0; v < plot.names.size(); ++v) {
        char buffer[8];
        size_t width = 8;
        if (single && v != 0) {
          const float value = static_cast<float>(plot.values[v][p]);
          std::memcpy(buffer, &value, width = 4);
        } else {
          std::memcpy(buffer, &plot.values[v][p], 8);
        }
        if (reversed) std::reverse(buffer, buffer + width);
        out.append(buffer, width);
      }
    return out;
  };
  struct Case { bool single, reversed; fileDbSupport::db_type kind; };
  for (const Case& c : {Case{true, false, fileDbSupport::db_nutmeg_binary_float},
                        Case{true, true, fileDbSupport::db_nutmeg_binary_float_swapped},
                        Case{false, true, fileDbSupport::db_nutmeg_binary_double_swapped}}) {
    const std::string name = path(std::to_string(c.kind) + ".raw");
    writeBytes(name, encode(c.single, c.reversed));
    cCurvePlotDataFile fresh;
    cCurvePlotParserNutmeg reader(fresh, driver);
    ASSERT_EQ(driver.parseFromFile(reader, fresh, name), rc_ok) << c.kind << sink.all();
    EXPECT_EQ(fresh.findDbSupport(name).dbType, c.kind);
    cCurvePlotDataSection& s = *fresh.getDataSectionFromIndex(0);
    const double* time = load(s.mSweepVariables[0]);
    for (size_t v = 1; v < plot.names.size(); ++v) {
      cCurvePlotVariable& curve = s.mVariables[v - 1];
      ASSERT_EQ(curve.loadDataFromDb(nullptr), rc_ok);
      ASSERT_EQ(curve.size(), plot.points);
      for (size_t p = 0; p < plot.points; ++p) {
        const double value = c.single ? curve.values<float>()[p] : curve.values<double>()[p];
        const double expected = c.single ? static_cast<float>(plot.values[v][p]) : plot.values[v][p];
        ASSERT_EQ(value, expected) << c.kind << " " << v << " " << p;
        ASSERT_EQ(time[p], plot.values[0][p]);
      }
    }
  }
}

// Many nodes over enough points that one pass over the records goes
// through several slices of the file.
const char* const ladderCircuit =
    "rc ladder\n"
    "v1 n0 0 dc 0 pulse(0 1 0 1u 1u 0.3m 0.6m)\n"
    "r1 n0 n1 1k\nc1 n1 0 10n\n"
    "r2 n1 n2 1k\nc2 n2 0 10n\n"
    "r3 n2 n3 1k\nc3 n3 0 10n\n"
    "r4 n3 n4 1k\nc4 n4 0 10n\n"
    "r5 n4 n5 1k\nc5 n5 0 10n\n"
    ".tran 40n 1m\n"
    ".end\n";

// Every curve of a section read in one pass over the records holds what
// ngspice wrote, byte for byte: real, complex, cut short inside a record,
// with curves already loaded one by one beforehand, and only curves of
// the middle of each record, whose last record ends before the file does.
TEST_F(cCurvePlotParserNutmegTest, EveryCurveOfASectionInOnePass) {
  SKIP_WITHOUT_NGSPICE();
  struct Case { const char* circuit; size_t cut; bool oneLoadedFirst; bool middleOnly; };
  for (const Case& c : {Case{ladderCircuit, 0, false, false}, Case{acCircuit, 0, false, false},
                        Case{ladderCircuit, 29, true, false}, Case{ladderCircuit, 0, false, true},
                        Case{acCircuit, 13, false, true}}) {
    std::string bytes = simulate(c.circuit, false);
    if (c.cut != 0) bytes.resize(bytes.size() - c.cut);
    const std::string name = path("together" + std::to_string(c.cut) + ".raw");
    writeBytes(name, bytes);
    const rawPlot plot = decodeBinaryRaw(bytes)[0];
    cCurvePlotDataFile fresh;
    cCurvePlotParserNutmeg reader(fresh, driver);
    ASSERT_NE(driver.parseFromFile(reader, fresh, name), rc_failed) << sink.all();
    cCurvePlotDataSection& s = *fresh.getDataSectionFromIndex(0);
    ASSERT_EQ(s.mVariables.size() + 1, plot.names.size());
    if (c.oneLoadedFirst) load(s.mVariables[1]);
    const size_t firstChecked = c.middleOnly ? 2 : 0, lastChecked = plot.names.size() - (c.middleOnly ? 1 : 0);
    ASSERT_GT(lastChecked, firstChecked);
    if (c.middleOnly) {
      std::vector<unsigned> middle;
      for (size_t v = firstChecked; v < lastChecked; ++v) middle.push_back(static_cast<unsigned>(v - 1));
      ASSERT_TRUE(s.loadCurvesFromDb(nullptr, middle, false));
    } else {
      ASSERT_TRUE(s.loadAllCurvesFromDb(nullptr));
    }
    for (size_t v = firstChecked; v < lastChecked; ++v) {
      const cCurvePlotVariable& curve = v == 0 ? s.mSweepVariables[0] : s.mVariables[v - 1];
      const size_t doubles = plot.values[v].size() / (plot.complex && v == 0 ? 2 : 1);
      ASSERT_EQ(curve.usedBytes, doubles * 8) << curve.name;
      for (size_t k = 0; k < doubles; ++k) {
        const double expected = plot.values[v][plot.complex && v == 0 ? 2 * k : k];
        ASSERT_EQ(std::memcmp(&curve.values<double>()[k], &expected, 8), 0) << curve.name << " " << k;
      }
    }
  }
}

// The processor time a thread has used: how far its work has gone,
// whatever else the machine runs meanwhile. The running thread's, or the
// calling thread's own.
std::chrono::nanoseconds cpuTimeOf(std::thread* thread) {
  clockid_t clock = CLOCK_THREAD_CPUTIME_ID;
  timespec used{};
  if (thread != nullptr && pthread_getcpuclockid(thread->native_handle(), &clock) != 0) return {};
  if (clock_gettime(clock, &used) != 0) return {};
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

// A simulator that writes its output anew cuts the file, at any moment of
// a load that is going on. The curves are loaded together and one at a
// time, on a thread of their own, while the file is cut from this one
// once the loading thread has done a share of the work a whole load takes
// (0: before the load starts, the file record mapped by an earlier load).
// A curve holds the points of one file as it stood: all of them, read
// before the cut, or none, failing with the data model's line, since the
// values after a cut may be of the writer's next run. A cut before the
// load says once why; the cut file reloads only partially and its curves
// then hold the whole points numpy counts in it.
TEST_F(cCurvePlotParserNutmegTest, AFileCutWhileItsCurvesLoadGivesWholeCurvesOrNone) {
  SKIP_WITHOUT_NGSPICE();
  const std::string bytes = simulate(ngspiceLowPassTransient("0.5u"), false);
  const std::string name = path("out.raw");
  const std::vector<double> whole = numpyRawValues(name);
  ASSERT_GE(whole.size(), 2u);
  const auto points = static_cast<size_t>(whole[0]), variables = static_cast<size_t>(whole[1]);
  ASSERT_EQ(whole.size(), 2 + points * variables);
  const size_t header = bytes.find("Binary:\n") + 8;
  struct Case {
    bool together;
    double shareDone;
    bool intoHeader;  // else to a fifth
  };
  const Case cases[] = {{true, 0, false},  {true, 0.1, false},  {true, 0.5, false},  {true, 0.9, false},
                        {false, 0, false}, {false, 0.1, false}, {false, 0.5, false}, {false, 0.9, false},
                        {true, 0, true},   {false, 0, true},    {true, 0.3, true},   {false, 0.3, true}};
  // The data model's lines of a failed load are of the level below debug.
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  std::chrono::nanoseconds wholeLoad[2]{};
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      // The first pass times whole loads of each kind, the second cuts.
      if (pass == 0 && (c.shareDone != 0 || c.intoHeader)) continue;
      SCOPED_TRACE(std::to_string(c.together) + " " + std::to_string(c.shareDone) + " " + std::to_string(c.intoHeader));
      writeBytes(name, bytes);
      cCurvePlotDataFile fresh;
      cCurvePlotParser parser;
      parser.setLoggerCallBack(&sink);
      parser.flagCreateCurveHierarchy = false;
      ASSERT_EQ(parser.parse(fresh, name, curvePlotParser::by_extension), rc_ok) << sink.all();
      cCurvePlotDataSection& s = *fresh.getDataSectionFromIndex(0);
      ASSERT_EQ(s.mVariables.size() + 1, variables);
      std::vector<cCurvePlotVariable*> curves{&s.mSweepVariables[0]};
      for (cCurvePlotVariable& curve : s.mVariables) curves.push_back(&curve);
      // A curve on show keeps the file mapped.
      ASSERT_EQ(curves[1]->loadDataFromDb(&parser), rc_ok);
      curves[1]->releaseDb();
      sink.messages.clear();

      std::vector<returnCode> answers(variables, rc_ok);
      bool together = true;
      auto loadAll = [&] {
        if (c.together) {
          together = s.loadAllCurvesFromDb(&logger);
          return;
        }
        for (size_t v = 0; v < variables; ++v)
          answers[v] = curves[v]->loadDataFromDb(&logger, s, static_cast<unsigned>(v == 0 ? 0 : v - 1), v == 0);
      };
      const off_t cutTo = static_cast<off_t>(c.intoHeader ? header : bytes.size() / 5);
      if (pass == 1 && c.shareDone == 0) {
        ASSERT_EQ(::truncate(name.c_str(), cutTo), 0);
      }
      // The loading thread's time counts from the load's start, not its own.
      std::atomic<bool> started{false}, done{false};
      std::chrono::nanoseconds start{};
      std::thread loader([&] {
        start = cpuTimeOf(nullptr);
        started = true;
        loadAll();
        if (pass == 0) wholeLoad[c.together] = cpuTimeOf(nullptr) - start;
        done = true;
      });
      if (pass == 1 && c.shareDone != 0) {
        const auto due = std::chrono::duration_cast<std::chrono::nanoseconds>(wholeLoad[c.together] * c.shareDone);
        while (!started) std::this_thread::yield();
        while (!done && cpuTimeOf(&loader) - start < due) std::this_thread::yield();
        EXPECT_EQ(::truncate(name.c_str(), cutTo), 0);
      }
      loader.join();
      if (pass == 0) continue;

      const std::vector<double> cut = numpyRawValues(name);
      const size_t left = cut.size() >= 2 ? static_cast<size_t>(cut[0]) : 0;
      for (size_t v = 0; v < variables; ++v) {
        const cCurvePlotVariable& curve = *curves[v];
        const size_t held = curve.size();
        SCOPED_TRACE(curve.name + " holds " + std::to_string(held));
        const bool failed = c.together ? held == 0 : answers[v] != rc_ok;
        if (failed) {
          EXPECT_EQ(held, 0u);
          if (!c.together) {
            EXPECT_EQ(answers[v], rc_failed);
          }
          EXPECT_TRUE(sink.has(7, "cCurvePlotVariable::loadDataFromDb failed for curve " + curve.name)) << sink.all();
          continue;
        }
        EXPECT_EQ(held, points) << "a curve holds a part of its file";
        for (size_t p = 0; p < held; ++p) ASSERT_EQ(curve.values<double>()[p], whole[2 + v * points + p]) << p;
      }
      if (c.shareDone == 0) {
        const std::string why = "The file \"" + name + "\" changed since it was read: it holds " +
                                std::to_string(cutTo) + " bytes, fewer than the " +
                                std::to_string(header + points * variables * sizeof(double)) +
                                " its values were read from.";
        EXPECT_EQ(sink.count(why), 1) << sink.all();
      }
      if (c.together) {
        const bool allHeld = std::all_of(curves.begin(), curves.end(), [](auto* curve) { return curve->size() != 0; });
        EXPECT_EQ(together, allHeld);
      }
      if (c.intoHeader) continue;
      // The cut file, read again, holds the whole points before its end.
      EXPECT_EQ(parser.reload(fresh, fresh.findDbSupport(name), ""), rc_partly_parsed) << sink.all();
      EXPECT_TRUE(sink.has(3, "The nutmeg file \"" + name + "\" was only partially updated.")) << sink.all();
      ASSERT_TRUE(s.loadAllCurvesFromDb(&parser));
      for (const cCurvePlotVariable* curve : curves) EXPECT_EQ(curve->size(), left) << curve->name;
    }
  }
}


// A simulator that writes its output anew cuts the file during a parse or
// a reload too, which lexes the mapping: a text file's values, a binary
// file's header and sampled records. The file is cut to a fifth from this
// thread once the reading thread has done a share of a whole read's work.
// The read answers as for the file whole, when it was done before the cut,
// or as for the cut file: 15 with the line of a partial read, and the
// whole points numpy counts in the cut file (a text point the cut split
// in its last number is taken off). Binary values of a read before the
// cut are refused by the cut file until it is read again; those of a read
// of the cut file load the whole points it holds, or, when the read took
// the file's status while the cut was under way, once the poll has read
// the file again.
TEST_F(cCurvePlotParserNutmegTest, AFileCutWhileItIsParsedOrReloadedReadsAsTheFileItLeft) {
  SKIP_WITHOUT_NGSPICE();
  struct Case {
    bool ascii;
    bool reload;
    double shareDone;
  };
  const Case cases[] = {{true, false, 0.2},  {true, false, 0.5},  {true, false, 0.8},  {true, true, 0.2},
                        {true, true, 0.5},   {true, true, 0.8},   {false, false, 0.3}, {false, false, 0.8},
                        {false, true, 0.3},  {false, true, 0.8}};
  const std::string name = path("out.raw");
  for (const bool ascii : {true, false}) {
    const std::string bytes = simulate(ngspiceLowPassTransient(ascii ? "5u" : "0.5u"), ascii);
    const std::vector<double> whole = numpyRawValues(name);
    ASSERT_GE(whole.size(), 2u);
    const auto points = static_cast<size_t>(whole[0]), variables = static_cast<size_t>(whole[1]);
    std::chrono::nanoseconds wholeRead[2]{};
    for (int pass = 0; pass < 2; ++pass) {
      for (const Case& c : cases) {
        // The first pass times whole reads of each kind, the second cuts.
        if (c.ascii != ascii || (pass == 0 && c.shareDone > 0.5)) continue;
        SCOPED_TRACE(std::to_string(c.ascii) + " " + std::to_string(c.reload) + " " + std::to_string(c.shareDone));
        writeBytes(name, bytes);
        cCurvePlotDataFile fresh;
        cCurvePlotParser parser;
        parser.setLoggerCallBack(&sink);
        parser.flagCreateCurveHierarchy = false;
        if (c.reload) {
          ASSERT_EQ(parser.parse(fresh, name, curvePlotParser::by_extension), rc_ok) << sink.all();
        }
        sink.messages.clear();

        returnCode answer = rc_failed;
        std::atomic<bool> started{false}, done{false};
        std::chrono::nanoseconds start{};
        std::thread reader([&] {
          start = cpuTimeOf(nullptr);
          started = true;
          answer = c.reload ? parser.reload(fresh, fresh.findDbSupport(name), "")
                            : parser.parse(fresh, name, curvePlotParser::by_extension);
          if (pass == 0) wholeRead[c.reload] = cpuTimeOf(nullptr) - start;
          done = true;
        });
        if (pass == 1) {
          const auto due = std::chrono::duration_cast<std::chrono::nanoseconds>(wholeRead[c.reload] * c.shareDone);
          while (!started) std::this_thread::yield();
          while (!done && cpuTimeOf(&reader) - start < due) std::this_thread::yield();
          EXPECT_EQ(::truncate(name.c_str(), static_cast<off_t>(bytes.size() / 5)), 0);
        }
        reader.join();
        if (pass == 0) continue;

        const std::vector<double> cut = numpyRawValues(name);
        ASSERT_GE(cut.size(), 2u);
        const auto left = static_cast<size_t>(cut[0]);
        ASSERT_TRUE(answer == rc_ok || answer == rc_partly_parsed) << answer << sink.all();
        if (answer == rc_partly_parsed) {
          EXPECT_TRUE(sink.has(c.reload ? 3 : 4, "The nutmeg file \"" + name + "\"" +
                                                     (c.reload ? " was only partially updated." : " was parsed only partially .")))
              << sink.all();
        }
        // A read done again for the cut says only what it found itself.
        int counts = 0;
        for (const auto& [level, text] : sink.messages) counts += text.find("\" is cut short: ") != std::string::npos;
        EXPECT_EQ(counts, answer == rc_partly_parsed ? 1 : 0) << sink.all();
        if (answer == rc_partly_parsed && !c.ascii) {
          EXPECT_TRUE(sink.has(4, "The raw file \"" + name + "\" is cut short: " + std::to_string(left) + " of " +
                                      std::to_string(points) + " points read."))
              << sink.all();
        }
        cCurvePlotDataSection& s = *fresh.getDataSectionFromIndex(0);
        ASSERT_EQ(s.mVariables.size() + 1, variables);
        if (!c.ascii && answer == rc_ok) {
          EXPECT_FALSE(s.loadAllCurvesFromDb(&parser));
          for (const cCurvePlotVariable& curve : s.mVariables) EXPECT_EQ(curve.size(), 0u) << curve.name;
          const size_t values = bytes.find("Binary:\n") + 8 + points * variables * sizeof(double);
          EXPECT_TRUE(sink.has(3, "The file \"" + name + "\" changed since it was read: it holds " +
                                      std::to_string(bytes.size() / 5) + " bytes, fewer than the " +
                                      std::to_string(values) + " its values were read from."))
              << sink.all();
          EXPECT_EQ(parser.reload(fresh, fresh.findDbSupport(name), ""), rc_partly_parsed) << sink.all();
        } else if (!c.ascii && !s.loadAllCurvesFromDb(&parser)) {
          // A read that found the cut file at its first look may have taken
          // the file's status while the cut was under way: its new size, and
          // its old time, which the system sets last. That time moves at the
          // size the read saw, as a rewrite's would; the loads refuse the
          // file saying so, and the poll, held to the same status, reads it
          // again.
          EXPECT_EQ(sink.count("The raw file \"" + name + "\" was cut while it was read; it is read again as it is."), 0)
              << sink.all();
          EXPECT_EQ(sink.count("The file \"" + name + "\" changed since it was read: it was written again at the same "
                                                       "size since it was read."),
                    1)
              << sink.all();
          EXPECT_TRUE(fresh.findDbSupport(name).checkFileChanged());
          EXPECT_EQ(parser.reload(fresh, fresh.findDbSupport(name), ""), rc_partly_parsed) << sink.all();
        }
        ASSERT_TRUE(s.loadAllCurvesFromDb(&parser)) << sink.all();
        std::vector<const cCurvePlotVariable*> curves{&s.mSweepVariables[0]};
        for (const cCurvePlotVariable& curve : s.mVariables) curves.push_back(&curve);
        for (size_t v = 0; v < variables; ++v) {
          const size_t held = curves[v]->size();
          SCOPED_TRACE(curves[v]->name + " holds " + std::to_string(held));
          if (c.ascii && answer == rc_ok) {
            EXPECT_EQ(held, points);
          } else if (c.ascii) {
            EXPECT_TRUE(held == left || held + 1 == left);
          } else {
            EXPECT_EQ(held, left);
          }
          for (size_t p = 0; p < std::min(held, points); ++p)
            ASSERT_EQ(curves[v]->values<double>()[p], whole[2 + v * points + p]) << p;
        }
      }
    }
  }
}

}  // namespace
