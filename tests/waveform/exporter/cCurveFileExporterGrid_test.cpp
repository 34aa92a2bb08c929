// The grid export of chosen curves: format choice, the grid built from the
// options' curves, files left alone or removed, write failures; and the
// section exports of the access object, whose files real readers read.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/oxTestSharedFolder.h"
#include "tests/waveform/gridexport/gridExportTestSupport.h"
#include "tests/waveform/pluginHost/accessTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/exporter/cCurveFileExporter.h"
#include "waveform/exporter/cExportGridData.h"

namespace {

using namespace ox3;
using namespace ox3::curveFileExporterCommon;
using ox3::test::pythonLines;
using ox3::test::readWholeFile;

using GridLines = std::vector<std::string>;

struct cGridCurveExport : ::testing::Test {
  void SetUp() override {
    options.setLoggerCallBack(&log);
    options.creationDate = "Mon Jan 01 00:00:00 2024";
    ASSERT_TRUE(dir.ok());
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  void curves(cCurvePlotDataSection& section) {
    options.curveDescriptions.clear();
    for (unsigned k = 0; k < section.mVariables.size(); ++k) options.curveDescriptions.emplace_back(&section, k);
  }
  returnCode run(export_file_format_type format, const std::string& file) {
    options.exportFormat = format;
    options.exportFileName = file;
    cCurveFileExporter exporter;
    return exporter.exportCurves(data.root, options);
  }
  // The header labels of a CSV file.
  std::string csvHeader(const std::string& file) {
    const std::string bytes = readWholeFile(file);
    return bytes.substr(0, bytes.find('\r'));
  }

  test::cGridSections data;
  cCurveFileExporterCommonOptions options;
  test::oxTestLoggerSink log;
  test::oxTestTempDirectory dir{"gridcurves"};
};

// Format 19 chooses by the sweep of the first curve's section and gives
// the path that format's extension.
TEST_F(cGridCurveExport, AutomaticFormatFollowsTheSweep) {
  const struct {
    curvePlotDataType::dataUnit unit;
    bool complex;
    export_file_format_type format;
    const char* extension;
  } cases[] = {{curvePlotDataType::herz, true, export_amf, ".amf"},
               {curvePlotDataType::herz, false, export_nmf, ".nmf"},
               {curvePlotDataType::second, false, export_tmf, ".tmf"},
               {curvePlotDataType::date, true, export_tmf, ".tmf"},
               {curvePlotDataType::volt, false, export_dmf, ".dmf"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    cCurvePlotDataSection& s = data.section("s");
    data.sweep(s, {1, 2}, c.unit);
    data.doubles(s, "v", {3, 4});
    if (c.complex) data.complexes(s, "z", {{1, 2}, {3, 4}});
    curves(s);
    const std::string file = path("auto.out");
    EXPECT_EQ(run(export_tmf_auto, file), rc_ok) << log.all();
    // The TMF writer stores its own number for every real format.
    EXPECT_EQ(options.exportFormat, c.format == export_amf ? export_amf : export_tmf);
    const std::string written = path("auto") + c.extension;
    EXPECT_EQ(options.exportFileName, written);
    // A real curve over two rows: a header, then 16 (TMF) or 24 (AMF)
    // bytes per row and column.
    EXPECT_GT(readWholeFile(written).size(), 32u);
    std::filesystem::remove(written);
  }
  // Two sweeps, or no curves: no choice, no file, the path unchanged.
  cCurvePlotDataSection& m = data.section("m");
  data.sweep(m, {1, 2});
  data.sweep(m, {1, 2, 3});
  data.doubles(m, "v", {1, 2, 3, 4, 5, 6});
  curves(m);
  EXPECT_EQ(run(export_tmf_auto, path("two.out")), rc_failed);
  EXPECT_EQ(options.exportFileName, path("two.out"));
  EXPECT_FALSE(std::filesystem::exists(path("two.out")));
  options.curveDescriptions.clear();
  EXPECT_EQ(run(export_tmf_auto, path("none.out")), rc_failed);
  EXPECT_EQ(options.exportFormat, export_tmf_auto);
}

// An export that cannot succeed leaves a file it did not open alone; one
// that opened its file and failed removes it.
TEST_F(cGridCurveExport, FilesThatFailedExportsLeaveOrRemove) {
  cCurvePlotDataSection& s = data.section("s");
  data.sweep(s, {0, 1});
  data.doubles(s, "v", {1, 2});
  curves(s);
  for (export_file_format_type format : {export_psf_bin, export_psf_ascii, export_spice_pwl_xml, export_none,
                                         export_plugin, export_plugin_found}) {
    SCOPED_TRACE(format);
    const std::string file = path("kept.dat");
    test::writeBytes(file, "earlier contents");
    options.exporterName = "no such exporter";
    EXPECT_EQ(run(format, file), rc_failed);
    EXPECT_EQ(readWholeFile(file), "earlier contents");
  }
  // Each refusal says why no file appeared.
  ASSERT_EQ(log.messages.size(), 6u) << log.all();
  for (const auto& message : log.messages)
    EXPECT_EQ(message.second.rfind("No writer is available for ", 0), 0u) << message.second;
  log.messages.clear();
  // The stream that cannot open is reported, and nothing is created.
  const std::string hidden = path("missing/dir.csv");
  EXPECT_EQ(run(export_csv, hidden), rc_failed);
  EXPECT_TRUE(log.has(3, "Failed to open the file \"" + hidden + "\" (No such file or directory)."));
  // No curve: the CSV writer refuses the empty grid and the earlier file
  // stays as it was.
  options.curveDescriptions.clear();
  const std::string file = path("empty.csv");
  test::writeBytes(file, "earlier contents");
  EXPECT_EQ(run(export_csv, file), rc_failed);
  EXPECT_TRUE(log.has(5, "No data to export."));
  EXPECT_EQ(readWholeFile(file), "earlier contents");
}

// An export named in /tmp, where another user planted a link under that
// name to a file of the user's elsewhere: that file keeps its contents and
// the failure says whose link stood in the way.
TEST_F(cGridCurveExport, AnotherUsersLinkInASharedFolderIsNoExportTarget) {
  const test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  cCurvePlotDataSection& s = data.section("s");
  data.sweep(s, {0, 1});
  data.doubles(s, "v", {1, 2});
  curves(s);
  const std::filesystem::path own = folders.ownFile("own.csv", "the user's own rows");
  const std::string link = folders.link("x.csv", own).string();
  EXPECT_EQ(run(export_csv, link), rc_failed);
  EXPECT_EQ(readWholeFile(own), "the user's own rows");
  EXPECT_TRUE(log.has(3, "Failed to open the file \"" + link + "\" (the link \"" + link +
                             "\" in the shared folder \"" + folders.shared().string() +
                             "\" belongs to another user)."))
      << log.all();
}

// Complex curves become real and imaginary columns when the options or the
// format ask for it; afterwards the options' flag is as it was.
TEST_F(cGridCurveExport, ComplexCurvesSplitAsTheFormatSays) {
  cCurvePlotDataSection& s = data.section("ac");
  data.sweep(s, {1, 10}, curvePlotDataType::herz, "f");
  data.complexes(s, "z", {{1, 2}, {3, 4}});
  curves(s);
  options.flagSplitComplexCurves = true;
  ASSERT_EQ(run(export_csv, path("split.csv")), rc_ok);
  EXPECT_EQ(csvHeader(path("split.csv")), "\"f [Hz]\",\"Re(z) [V]\",\"Im(z) [V]\"");
  EXPECT_TRUE(options.flagSplitComplexCurves);
  options.flagSplitComplexCurves = false;
  ASSERT_EQ(run(export_csv, path("whole.csv")), rc_ok);
  EXPECT_EQ(csvHeader(path("whole.csv")), "\"f [Hz]\",\"z [V]\"");
  // TMF-like formats split whatever the flag says (two named columns),
  // AMF and MATLAB keep the curve whole.
  ASSERT_EQ(run(export_dmf, path("split.dmf")), rc_ok);
  EXPECT_EQ(options.exportFormat, export_tmf);
  EXPECT_EQ(readWholeFile(path("split.dmf")).substr(0, 4), std::string("\x02\0\0\0", 4));
  EXPECT_FALSE(options.flagSplitComplexCurves);
  options.flagSplitComplexCurves = true;
  ASSERT_EQ(run(export_amf, path("whole.amf")), rc_ok);
  EXPECT_EQ(readWholeFile(path("whole.amf")).substr(0, 4), std::string("\x01\0\0\0", 4));
  ASSERT_EQ(run(export_matlab_v5, path("whole.mat")), rc_ok);
  EXPECT_EQ(pythonLines("from scipy.io import loadmat\nprint(loadmat('" + path("whole.mat") + "')['curve_data'].shape)"),
            GridLines{"(2, 2)"});
  EXPECT_TRUE(options.flagSplitComplexCurves);
}

// A curve of a complex type derived as its source's magnitude holds reals:
// with complex curves split it is one column beside the complex curve's
// real and imaginary pair, as pandas reads the file, and a MAT-file holds
// its magnitudes, as SciPy reads them.
TEST_F(cGridCurveExport, ARealCurveIsWrittenOnce) {
  cCurvePlotDataSection& s = data.section("fft");
  data.sweep(s, {1, 10, 100}, curvePlotDataType::herz, "f");
  const unsigned z = data.complexes(s, "z", {{3, 4}, {6, -8}, {0, 1}});
  const unsigned m = s.addVariable(data.type(curvePlotProperties::data_double_complex, curvePlotDataType::volt), "m");
  s.mVariables[m].defineDerivation(derivedCurveFunction::conversion_magnitude, z, 0);
  curves(s);
  options.flagSplitComplexCurves = true;
  ASSERT_EQ(run(export_csv, path("fft.csv")), rc_ok);
  EXPECT_EQ(pythonLines("import pandas as pd\nt = pd.read_csv('" + path("fft.csv") + "')\n"
                        "print('|'.join(t.columns))\nfor r in t.itertuples(index=False): print(*r)"),
            (GridLines{"f [Hz]|Re(z) [V]|Im(z) [V]|m [V]", "1.0 3.0 4.0 5.0", "10.0 6.0 -8.0 10.0",
                       "100.0 0.0 1.0 1.0"}));
  options.flagSplitComplexCurves = false;
  ASSERT_EQ(run(export_csv, path("whole.csv")), rc_ok);
  EXPECT_EQ(csvHeader(path("whole.csv")), "\"f [Hz]\",\"z [V]\",\"m [V]\"");
  // The binary writers take its values, not its source's.
  ASSERT_EQ(run(export_matlab_v5, path("fft.mat")), rc_ok);
  EXPECT_EQ(pythonLines("from scipy.io import loadmat\nprint(loadmat('" + path("fft.mat") +
                        "')['curve_data'][:, 2].tolist())"),
            GridLines{"[(5+0j), (10+0j), (1+0j)]"});
}

// A curve that cannot be loaded is reported and left out; a curve listed
// twice gives two columns.
TEST_F(cGridCurveExport, CurvesThatCannotBeExportedAreReported) {
  cCurvePlotDataSection& s = data.section("s");
  data.sweep(s, {0, 1});
  data.doubles(s, "v", {1, 2});
  cCurvePlotDataSection& lost = *data.root.addDataSection("lost", path("gone.raw"));
  data.sweep(lost, {0, 1});
  const unsigned k = data.doubles(lost, "w", {});
  lost.mVariables[k].defineDerivation(derivedCurveFunction::conversion_magnitude, 99u);  // no such source
  cCurvePlotDataSection& hz = data.section("hz");
  data.sweep(hz, {0, 1}, curvePlotDataType::herz);
  data.doubles(hz, "g", {5, 6});
  options.curveDescriptions = {cPostProcessCurveDescription(&s, 0), cPostProcessCurveDescription(&lost, k),
                               cPostProcessCurveDescription(&s, 0), cPostProcessCurveDescription(&hz, 0)};
  ASSERT_EQ(run(export_csv, path("some.csv")), rc_ok);
  EXPECT_EQ(csvHeader(path("some.csv")), "\"time [s]\",\"v [V]\",\"v [V]\"");
  EXPECT_TRUE(log.has(3, "The curve \"" + cPostProcessCurveDescription(&lost, k).getCompleteName() +
                             "\" could not be loaded."))
      << log.all();
  EXPECT_TRUE(log.has(3, "The curve \"" + cPostProcessCurveDescription(&hz, 0).getCompleteName() +
                             "\" can't be exported."))
      << log.all();
}

TEST_F(cGridCurveExport, PluginExportersTakeComplexCurvesAsTheyDeclare) {
  cOxLogger pluginLog{7};
  ASSERT_TRUE(data.root.registerPlugin(&pluginLog, OX_TEST_GRID_EXPORTER_PLUGIN));
  cCurvePlotDataSection& s = data.section("p");
  data.sweep(s, {0, 1});
  data.complexes(s, "z", {{1, 2}, {3, 4}});
  curves(s);
  options.exporterName = "recx";
  ASSERT_EQ(run(export_plugin, path("r.txt")), rc_ok);
  EXPECT_EQ(options.exportFormat, export_plugin_found);
  // Split while the grid is built: a real-part and an imaginary-part column.
  EXPECT_EQ(readWholeFile(path("r.txt")), "row 0 9:0 9:1 9:2\nrow 0 9:1 9:3 9:4\n");
  options.exporterName = "cplx";
  ASSERT_EQ(run(export_plugin, path("c.txt")), rc_ok);
  EXPECT_EQ(readWholeFile(path("c.txt")), "row 0 9:0 11:1/2\nrow 0 9:1 11:3/4\n");
  EXPECT_FALSE(options.flagSplitComplexCurves);
  options.exporterName = "refused";
  EXPECT_EQ(run(export_plugin, path("refused.txt")), rc_failed);
  ASSERT_EQ(log.messages.size(), 1u) << log.all();
  EXPECT_EQ(log.messages[0].second, "No writer is available for the exporter \"refused\": the file \"" +
                                        path("refused.txt") + "\" was not written.");
}

// A full disk shows in the stream (or the PWF file) only; the export then
// fails, says so and leaves the earlier file as it was. Run in a child
// whose files may not grow beyond 4 kB.
TEST_F(cGridCurveExport, WriteFailuresAreFailures) {
  cCurvePlotDataSection& s = data.section("big");
  std::vector<double> x(4000);
  for (size_t i = 0; i < x.size(); ++i) x[i] = i * 1e-6;
  data.sweep(s, x);
  data.doubles(s, "v", x);
  curves(s);
  for (export_file_format_type format : {export_csv, export_matlab_v5, export_pwf}) {
    SCOPED_TRACE(format);
    const std::string file = path("full.out");
    options.flagCompress = false;
    test::writeBytes(file, "earlier contents");
    const int result = test::inFileSizeLimitedChild(4096, [&] {
      log.messages.clear();
      if (run(format, file) != rc_failed) return 1;
      if (readWholeFile(file) != "earlier contents") return 2;
      if (!log.has(3, "Failed to write the file \"" + file + "\" (File too large).") &&
          !log.has(3, "Failed to release section.") && !log.has(3, "Failed to export a curve value.")) {
        return 3;
      }
      return 0;
    });
    EXPECT_EQ(result, 0);
    // Without the limit the same export succeeds.
    EXPECT_EQ(run(format, file), rc_ok) << log.all();
    EXPECT_GT(std::filesystem::file_size(file), 4096u);
  }
}

TEST(cExportGridData, IndexArraysCountLikeAnOdometer) {
  test::cGridSections data;
  cCurvePlotDataSection& s = data.section("m");
  data.sweep(s, {1, 2});
  data.sweep(s, {1, 2, 3});
  data.sweep(s, {1, 2, 3, 4});
  const unsigned k = data.doubles(s, "v", {});
  cPostProcessCurveDescription curve(&s, k);
  curve.initForSweepMatrixIfNecessary();
  cExportGridData grid;
  EXPECT_EQ(grid.getDefaultXStep(), 0.1);
  ASSERT_TRUE(grid.addCurveToPlotData(curve, derivedCurveFunction::conversion_undefined));
  ASSERT_EQ(grid.getNumberOfSweepVariables(), 3u);
  std::vector<unsigned> indices = {1, 2, 3};
  grid.incrementIndexArray({2, 0, 1}, indices, 1);
  EXPECT_EQ(indices, (std::vector<unsigned>{2, 0, 3}));
  EXPECT_FALSE(grid.checkIfCurvesAreSelected());
  EXPECT_FALSE(grid.checkIfCellsAreSelected());
}

// ---- the access object's section exports write files that readers read

using cGridSectionExport = test::cAccessFixture;

TEST_F(cGridSectionExport, SectionExportsWriteFiles) {
  const int s = id(readSection({0, 1e-9, 2e-9}, {{1, 2, 3}, {-1, -2, -3}}));
  test::oxTestTempDirectory files("sectionexports");
  const std::string csv = (files / "s.csv").string();
  ASSERT_EQ(access.exportSectionAsCSV(s, csv.c_str(), ";", 3, 1, 1, 2), 0);
  EXPECT_EQ(pythonLines("import csv\nfor r in csv.reader(open('" + csv + "', newline=''), delimiter=';'): print('|'.join(r))"),
            (GridLines{"time [s]|v0 [V]", "0.000e+00|1.000e+00", "1.000e-09|2.000e+00"}));
  const std::string html = (files / "s.html").string();
  ASSERT_EQ(access.exportSectionAsHtml(s, html.c_str(), 2, 1), 0);
  EXPECT_NE(readWholeFile(html).find("<TD>-2.00e+00</TD>\n"), std::string::npos);
  const std::string vcd = (files / "s.vcd").string();
  ASSERT_EQ(access.exportSectionAsVcd(s, vcd.c_str(), "1 ns", 4), 0);
  EXPECT_NE(readWholeFile(vcd).find("#2\nr3.0000e+00 !\nr-3.0000e+00 \"\n"), std::string::npos) << readWholeFile(vcd);
  const std::string pwl = (files / "s.pwl").string();
  ASSERT_EQ(access.exportSectionAsSpicePwl(s, pwl.c_str(), 3, 1), 0);
  EXPECT_NE(readWholeFile(pwl).find("vv0 n0 n1 pwl ( \n+ 0.000e+00 1.000e+00\n"), std::string::npos);
  const std::string tdms = (files / "s.tdms").string();
  ASSERT_EQ(access.exportSectionAsTdms(s, tdms.c_str()), 0);
  EXPECT_EQ(readWholeFile(tdms).substr(0, 4), "TDSm");
  const std::string pwf = (files / "s.pwf").string();
  ASSERT_EQ(access.exportSectionAsPwf(s, pwf.c_str()), 0);
  EXPECT_EQ(readWholeFile(pwf).rfind("PORTABLE WAVEFORM DOCUMENT", 0), 0u);
  const std::string mat = (files / "s.mat").string();
  ASSERT_EQ(access.exportSectionFromExtension(s, mat.c_str(), "mat"), 0);
  EXPECT_EQ(pythonLines("from scipy.io import loadmat\nprint(loadmat('" + mat + "')['curve_data'][2].tolist())"),
            GridLines{"[2e-09, 3.0, -3.0]"});
  EXPECT_EQ(access.exportSectionFromExtension(s, (files / "s.psf").string().c_str(), "psf"), 1);
}

// An ngspice run read into the access object's root; its sections' values
// loaded.
bool readNgspiceRun(cCurvePlotDataFile& root, const test::oxTestTempDirectory& dir, const std::string& circuit,
                    bool sweepMatrices = false) {
  if (!test::runNgspice(dir, circuit, "run.raw", false)) return false;
  cCurvePlotParser parser;
  parser.setFlagParseSweepMatrices(sweepMatrices);
  if (parser.parse(root, (dir / "run.raw").string(), curvePlotParser::by_extension) != rc_ok) return false;
  for (unsigned k = 0; k < root.sectionCount; ++k) {
    cCurvePlotDataSection& section = *root.getDataSectionFromIndex(k);
    for (cCurvePlotSweepVariable& x : section.mSweepVariables)
      if (x.loadDataFromDb(nullptr) != rc_ok) return false;
    for (cCurvePlotVariable& v : section.mVariables)
      if (!v.checkMustClose() && v.loadDataFromDb(nullptr) != rc_ok) return false;
  }
  return true;
}

// A section of a binary raw file exported before any of its curves is
// read takes them in one pass over the file's records: the MAT-file holds
// exactly the doubles ngspice wrote, as SciPy reads them.
TEST_F(cGridSectionExport, ASectionReadOnFirstUseExportsTheValuesNgspiceWrote) {
  if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  test::oxTestTempDirectory files("rawsection");
  ASSERT_TRUE(test::runNgspice(files,
                               "ladder\nv1 a 0 pulse(0 1 0 10u 10u 0.3m 0.6m)\nr1 a b 1k\nc1 b 0 10n\n"
                               "r2 b c 1k\nc2 c 0 10n\nr3 c d 1k\nc3 d 0 10n\n.tran 2u 1m\n.end\n",
                               "run.raw", false));
  const test::rawPlot plot = test::decodeBinaryRaw(readWholeFile((files / "run.raw").string()))[0];
  cCurvePlotParser parser;
  ASSERT_EQ(parser.parse(root, (files / "run.raw").string(), curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection& section = *root.getDataSectionFromIndex(0);
  for (const cCurvePlotVariable& curve : section.mVariables) ASSERT_EQ(curve.size(), 0u) << curve.name;
  const std::string mat = (files / "s.mat").string();
  ASSERT_EQ(access.exportSectionFromExtension(id(section), mat.c_str(), "mat"), 0);
  const GridLines rows = pythonLines("from scipy.io import loadmat\nfor r in loadmat('" + mat +
                                     "')['curve_data']: print(' '.join(repr(float(v)) for v in r))");
  ASSERT_EQ(rows.size(), plot.points);
  for (size_t p = 0; p < plot.points; ++p) {
    std::istringstream row(rows[p]);
    std::string text;
    for (size_t v = 0; v < plot.names.size(); ++v) {
      ASSERT_TRUE(row >> text) << p;
      ASSERT_EQ(std::strtod(text.c_str(), nullptr), plot.values[v][p]) << plot.names[v] << " " << p;
    }
  }
}

// Without a time scale of its own, a VCD export by extension keeps every
// time point of a 2 ms transient apart, and GTKWave's converters take it;
// a time scale set as an option stands.
TEST_F(cGridSectionExport, VcdByExtensionChoosesTheTimeScaleFromTheData) {
  if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  test::oxTestTempDirectory files("vcdscale");
  ASSERT_TRUE(readNgspiceRun(root, files,
                             "rc\nv1 in 0 pulse(0 1 0 10u 10u 0.5m 1m)\nr1 in out 1k\nc1 out 0 100n\n"
                             ".tran 20u 2m\n.end\n"));
  const cCurvePlotDataSection& section = *root.getDataSectionFromIndex(0);
  const unsigned points = section.mSweepVariables[0].size();
  ASSERT_GT(points, 50u);
  const std::string vcd = (files / "auto.vcd").string();
  ASSERT_EQ(access.exportSectionFromExtension(id(section), vcd.c_str(), "vcd"), 0);
  const std::string text = readWholeFile(vcd);
  EXPECT_EQ(text.find("$timescale 1s $end"), std::string::npos) << text.substr(0, 200);
  std::set<std::string> stamps;
  for (const std::string& line : test::commandLines("grep '^#' '" + vcd + "'")) stamps.insert(line);
  EXPECT_GE(stamps.size(), points * 9 / 10);
  const std::string lxt = (files / "auto.lxt").string(), fst = (files / "auto.fst").string();
  EXPECT_EQ(std::system(("vcd2lxt2 '" + vcd + "' '" + lxt + "' > /dev/null 2>&1").c_str()), 0);
  EXPECT_EQ(std::system(("vcd2fst '" + vcd + "' '" + fst + "' > /dev/null 2>&1").c_str()), 0);
  // The options keep their own scale for later exports.
  EXPECT_EQ(access.getExportOptions().vcdTimeScale, "1s");

  _ox_wp_prop_type scale{};
  scale.prop_type = ox_wp_prop_parser_option_export_vcd_time_scale;
  scale.data_type = ox_wp_data_string;
  scale.string_value = "1 us";
  ASSERT_EQ(access.setOption(&scale), 0);
  const std::string set = (files / "set.vcd").string();
  ASSERT_EQ(access.exportSectionFromExtension(id(section), set.c_str(), "vcd"), 0);
  EXPECT_NE(readWholeFile(set).find("$timescale 1 us $end"), std::string::npos);
}

// A complex cell, and any number whose text holds the separator, is one
// field: Python's csv module reads as many fields as there are headers.
TEST_F(cGridSectionExport, CsvCellsThatHoldTheSeparatorAreQuoted) {
  if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  test::oxTestTempDirectory files("csvquotes");
  ASSERT_TRUE(readNgspiceRun(root, files,
                             "rc\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 1u\n.ac dec 5 10 10k\n.end\n"));
  const cCurvePlotDataSection& section = *root.getDataSectionFromIndex(0);
  const std::string csv = (files / "ac.csv").string();
  ASSERT_EQ(access.exportSectionAsCSV(id(section), csv.c_str(), ",", 5, 1, -1, 0), 0);
  const GridLines counts = pythonLines("import csv\nrows = list(csv.reader(open('" + csv +
                                       "', newline='')))\nprint(len(rows[0]), len(rows) - 1, "
                                       "sorted(set(len(r) for r in rows)))");
  ASSERT_EQ(counts.size(), 1u);
  const std::string columns = std::to_string(section.mVariables.size() + 1);
  EXPECT_EQ(counts[0], columns + " " + std::to_string(section.mSweepVariables[0].size()) + " [" + columns + "]");
  // The real part of v(out) at the first frequency, as numpy reads the cell.
  const cCurvePlotVariable& out = section.mVariables.at(section.findVariableIndex("v(out)"));
  const GridLines first = pythonLines("import csv\nrows = list(csv.reader(open('" + csv + "', newline='')))\n"
                                      "k = [h.split(' ')[0] for h in rows[0]].index('v(out)')\n"
                                      "print(complex(rows[1][k].replace(',', '+').replace('+-', '-')"
                                      ".replace('(', '').replace(')', '') + 'j').real)");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(std::stod(first[0]), out.doubleComplexValues()[0].re, 1e-4);
}

// A nested DC sweep read with sweep matrices on: the formats of many sweeps
// write every curve of it, those of one x axis refuse it with one message
// and leave no file.
TEST_F(cGridSectionExport, ATwoSweepSectionWritesEveryCurveOrIsRefused) {
  if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  test::oxTestTempDirectory files("nesteddc");
  // The runs of the nested sweep folded into one section of two sweeps.
  ASSERT_TRUE(readNgspiceRun(
      root, files, "nested\nv1 p 0 dc 1\nvg g 0 dc 0.5\nr1 p out 1k\nr2 g out 2k\n.dc v1 0 1 0.5 vg 0 1 0.5\n.end\n",
      true));
  const std::vector<test::rawPlot> plots = test::decodeBinaryRaw(test::readBytes((files / "run.raw").string()));
  ASSERT_EQ(plots.size(), 1u);
  const test::rawPlot& plot = plots[0];
  const auto out = std::find(plot.names.begin(), plot.names.end(), "v(out)");
  ASSERT_NE(out, plot.names.end());
  const std::vector<double>& expected = plot.values[size_t(out - plot.names.begin())];
  ASSERT_EQ(expected.size(), 9u);

  const cCurvePlotDataSection& section = *root.getDataSectionFromIndex(0);
  ASSERT_EQ(section.mSweepVariables.size(), 2u);

  messages.clear();
  const std::string csv = (files / "n.csv").string();
  ASSERT_EQ(access.exportSectionFromExtension(id(section), csv.c_str(), "csv"), 0);
  const std::string mat = (files / "n.mat").string();
  ASSERT_EQ(access.exportSectionFromExtension(id(section), mat.c_str(), "mat"), 0);
  for (const auto& [level, text] : messages) EXPECT_GT(level, 3) << text;
  const GridLines table = pythonLines(
      "import csv\nrows = list(csv.reader(open('" + csv + "', newline='')))\n"
      "k = [h.split(' ')[0] for h in rows[0]].index('v(out)')\n"
      "print(len(rows[0]), len(rows) - 1)\nprint(' '.join(repr(float(r[k])) for r in rows[1:]))");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0], "6 9");  // two sweeps and the four curves ngspice computed
  std::istringstream column(table[1]);
  for (const double value : expected) {
    double got = 0;
    ASSERT_TRUE(column >> got);
    EXPECT_NEAR(got, value, 1e-4 * (1 + std::fabs(value)));
  }
  EXPECT_EQ(pythonLines("from scipy.io import loadmat\nprint(loadmat('" + mat + "')['curve_data'].shape)"),
            GridLines{"(9, 6)"});

  for (const char* extension : {"vcd", "pwl", "tmf"}) {
    SCOPED_TRACE(extension);
    messages.clear();
    const std::string file = (files / (std::string("n.") + extension)).string();
    EXPECT_EQ(access.exportSectionFromExtension(id(section), file.c_str(), extension), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("has 2 sweep variables"), std::string::npos) << messages[0].second;
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

}  // namespace
