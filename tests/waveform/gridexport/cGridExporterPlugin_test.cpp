// A grid handed to an exporter plug-in built in C for the tests, which
// logs the calls it receives.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "base/cOxLogger.h"
#include "base/cOxPlugin.h"
#include "tests/waveform/gridexport/gridExportTestSupport.h"

namespace {

using namespace ox3;
using ox3::test::readWholeFile;

// Exports grids through a plug-in and compares the text log of the calls it received. run() looks
// the exporter up in data.root, learns whether it takes complex values, and lets the writer split
// complex columns if it does not. The fixture reads and clears the log through probe, a second
// load of the same library. The log grows until reset() is called, so a test that exports twice
// must clear it in between.
struct cGridPluginExport : ox3::test::cGridWriterFixture {
  void SetUp() override {
    cGridWriterFixture::SetUp();
    ASSERT_TRUE(data.root.registerPlugin(&pluginLog, OX_TEST_GRID_EXPORTER_PLUGIN));
    // Loading a library already in the process gives the same instance, so the log seen through
    // probe holds the calls made through the registered plug-in.
    ASSERT_TRUE(probe.load(OX_TEST_GRID_EXPORTER_PLUGIN));
    callLog = reinterpret_cast<const char* (*)()>(probe.getSymbol("ox_test_grid_plugin_log"));
    reset = reinterpret_cast<void (*)()>(probe.getSymbol("ox_test_grid_plugin_reset"));
    ASSERT_TRUE(callLog && reset);
    reset();
  }
  bool run(const std::string& exporter, const std::string& file, bool* complexSupported = nullptr) {
    bool complex = false;
    cCurvePlotParserPlugin* plugin = data.root.findExporterPlugin(exporter, complex);
    // False means either an unknown exporter or a failed export; complexSupported is written only
    // when the exporter was found.
    if (plugin == nullptr) return false;
    if (complexSupported != nullptr) *complexSupported = complex;
    cWriter writer(data.root, options, grid);
    return writer.exportToPlugin(*plugin, exporter, file, !complex);
  }
  std::string calls() const { return callLog(); }

  cOxLogger pluginLog{7};
  cOxPlugin probe;
  // Both pointers lead into the library held by probe and are usable only while it stays loaded.
  const char* (*callLog)() = nullptr;
  void (*reset)() = nullptr;
};

TEST_F(cGridPluginExport, CallsArriveInOrder) {
  cCurvePlotDataSection& s = data.section("p");
  data.sweep(s, {0, 1e-3, 2e-3});
  // Negating the NaN sets its sign bit, so the pattern 7ff8000000000000 expected below shows that
  // the curve's own bits were not passed on.
  add(s, data.doubles(s, "a", {1, -std::numeric_limits<double>::quiet_NaN(), 3}));
  add(s, data.complexes(s, "z", {{1, 2}, {3, 4}, {5, 6}}));
  add(s, data.texts(s, "label", {"x", "y", "z"}));
  build();
  grid.setInterpolateMissingValues(false);
  const std::string file = path("p.txt");
  bool complex = true;
  ASSERT_TRUE(run("recx", file, &complex));
  EXPECT_FALSE(complex);
  EXPECT_FALSE(grid.getInterpolateMissingValues());  // given back
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_plugin_found);
  const std::string curves =
      "curve 0 0 time;curve 0 0 44=9;curve 0 0 43=1;curve 0 0 45=3;"
      "curve 0 1 a;curve 0 1 44=9;curve 0 1 43=0;curve 0 1 45=3;"
      "curve 0 2 Re(z);curve 0 2 44=11;curve 0 2 43=0;curve 0 2 45=3;"
      "curve 0 3 Im(z);curve 0 3 44=11;curve 0 3 43=0;curve 0 3 45=3;";
  // A missing value arrives as the one quiet NaN, whatever NaN the curve held.
  EXPECT_EQ(calls(), "open recx;option digits=4;section 0 21 table;" + curves +
                         "row 0 9:0 9:1 11:1/2 11:1/2;"
                         "row 0 9:0.001 9:nan:7ff8000000000000 11:3/4 11:3/4;"
                         "row 0 9:0.002 9:3 11:5/6 11:5/6;close;");
  EXPECT_EQ(readWholeFile(file), "row 0 9:0 9:1 11:1/2 11:1/2\nrow 0 9:0.001 9:nan:7ff8000000000000 11:3/4 11:3/4\n"
                                 "row 0 9:0.002 9:3 11:5/6 11:5/6\n");

  // Without this the first run's "curve 0 3" would still be in the log and the negative checks
  // below would fail.
  reset();
  options.section = &s;
  ASSERT_TRUE(run("cplx", file, &complex));
  EXPECT_TRUE(complex);
  EXPECT_NE(calls().find("curve 0 2 z;curve 0 2 44=11;"), std::string::npos) << calls();
  EXPECT_EQ(calls().find("curve 0 3"), std::string::npos) << calls();
  EXPECT_EQ(calls().find("section 0 21 table;"), std::string::npos) << calls();
  EXPECT_NE(calls().find("row 0 9:0 9:1 11:1/2;"), std::string::npos) << calls();
}

// Rows from the one after the last below the start up to the first above
// the stop; a missing value between two sections is interpolated, and
// outside a curve's range it is a quiet NaN.
TEST_F(cGridPluginExport, RangesAndMissingValues) {
  cCurvePlotDataSection& a = data.section("a");
  data.sweep(a, {1, 2, 3, 6});
  add(a, data.doubles(a, "v", {10, 20, 30, 60}));
  cCurvePlotDataSection& b = data.section("b");
  data.sweep(b, {2, 2.5});
  add(b, data.doubles(b, "w", {5, 7}));
  build();
  options.exportStart = 2;
  options.exportStop = 5;
  ASSERT_TRUE(run("recx", path("r.txt")));
  // The count also rules out a row for sweep value 1, which the substring search below would not
  // notice.
  EXPECT_NE(calls().find("curve 0 2 45=3;"), std::string::npos) << calls();
  // The merged sweep is 1, 2, 2.5, 3, 6; the range 2 to 5 leaves 2, 2.5 and 3, ending before 6. At
  // 2.5 v lies halfway between 20 and 30, giving 25, while w ends there and has no value at 3.
  EXPECT_NE(calls().find("row 0 9:2 9:20 9:5;row 0 9:2.5 9:25 9:7;row 0 9:3 9:30 9:nan:7ff8000000000000;close;"),
            std::string::npos)
      << calls();
}

TEST_F(cGridPluginExport, TextCurvesAndRefusedFiles) {
  cCurvePlotDataSection& s = data.section("t");
  data.sweep(s, {0, 1});
  add(s, data.texts(s, "label", {"x", "y"}));
  build();
  ASSERT_TRUE(run("recx", path("t.txt")));
  // With its only curve a text curve, the export still succeeds and writes the sweep alone.
  EXPECT_EQ(calls(), "open recx;option digits=4;section 0 21 table;curve 0 0 time;curve 0 0 44=9;curve 0 0 43=1;"
                     "curve 0 0 45=2;row 0 9:0;row 0 9:1;close;");
  reset();
  // Set to false so that the last check can tell whether a failed export leaves the caller's
  // setting as it was.
  grid.setInterpolateMissingValues(false);
  EXPECT_FALSE(run("recx", path("refused.txt")));
  // After a refused open no further call follows, not even close.
  EXPECT_EQ(calls(), "open recx;");
  EXPECT_FALSE(grid.getInterpolateMissingValues());
}

}  // namespace
