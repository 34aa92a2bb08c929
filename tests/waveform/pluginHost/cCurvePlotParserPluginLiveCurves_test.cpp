// The devices' live-curve source reaches the viewer through a plug-in host
// like any plug-in library: a ready table, a file read on demand, curves
// that grow between reloads.

#include <gtest/gtest.h>

#include <vector>

#include "base/cOxLogger.h"
#include "base/cOxMutex.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "tests/support/oxTestLoggerSink.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;

TEST(cCurvePlotParserPluginLiveCurves, SamplesArriveAsCurvesAndGrowOnReload) {
  test::oxTestLoggerSink sink;
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  cOxWpDataPlugin live;
  _ox_wp_plugin_functions_type table{};
  table.version = ox_wp_plugin_interface_version;
  ASSERT_TRUE(live.initialize(&table));
  {
    cOxScopedLock lock(live.mutex());
    live.setFakeFileNameLocked("hv_control");
  }
  cOxWpDataSection* module = live.lockAndFindOrPushSection("module");
  unsigned vmeas = 0;
  {
    cOxScopedLock lock(module->mutex());
    vmeas = module->findOrPushVariableLocked("Vmeas[0]", 16);
  }
  for (int t = 0; t < 5; ++t) module->lockAndPushData(vmeas, t, 100 + t);

  cCurvePlotDataFile root;
  ASSERT_TRUE(root.registerPlugin(&logger, &table));
  EXPECT_EQ(root.plugins.front().getPluginName(), "Data Parser Plugin");
  cCurvePlotParser parser;
  parser.setLoggerCallBack(&sink);
  ASSERT_EQ(parser.parse(root, "hv_control", curvePlotParser::by_extension), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 1u);
  cCurvePlotDataSection* section = root.getDataSectionFromIndex(0);
  EXPECT_EQ(section->name(), "module");
  EXPECT_EQ(section->getDbType(), fileDbSupport::db_plugin_database);
  ASSERT_EQ(section->mVariables.size(), 1u);
  cCurvePlotVariable& curve = section->mVariables[0];
  EXPECT_EQ(curve.name, "Vmeas[0]");
  ASSERT_TRUE(curve.checkIsParameterizedCurve());
  ASSERT_EQ(curve.loadDataFromDb(&logger, *section, 0, false), rc_ok) << sink.all();
  ASSERT_EQ(curve.size(), 5u);
  const double* values = curve.doubleValues();
  EXPECT_EQ(std::vector<double>(values, values + 10), (std::vector<double>{0, 1, 2, 3, 4, 100, 101, 102, 103, 104}));

  for (int t = 5; t < 8; ++t) module->lockAndPushData(vmeas, t, 100 + t);
  ASSERT_EQ(parser.reloadFile(root, "hv_control", ""), rc_ok) << sink.all();
  ASSERT_EQ(root.sectionCount, 1u);
  cCurvePlotVariable& grown = root.getDataSectionFromIndex(0)->mVariables[0];
  grown.clearValues();
  ASSERT_EQ(grown.loadDataFromDb(&logger, *section, 0, false), rc_ok) << sink.all();
  ASSERT_EQ(grown.size(), 8u);
  EXPECT_EQ(grown.doubleValues()[7], 7);
  EXPECT_EQ(grown.doubleValues()[15], 107);
  root.unregisterAllPlugins(&logger);
}

// A live curve keeps every sample at the time it was read: after the wall
// clock went back, its newer samples lie left of its older ones. The viewer
// reads them as they are, and the curve's range runs from its smallest time
// to its largest, so no sample falls outside the plot.
TEST(cCurvePlotParserPluginLiveCurves, ACurveWhoseClockWentBackSpansItsSmallestToItsLargestTime) {
  test::oxTestLoggerSink sink;
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  cOxWpDataPlugin live;
  _ox_wp_plugin_functions_type table{};
  table.version = ox_wp_plugin_interface_version;
  ASSERT_TRUE(live.initialize(&table));
  {
    cOxScopedLock lock(live.mutex());
    live.setFakeFileNameLocked("hv_control");
  }
  cOxWpDataSection* module = live.lockAndFindOrPushSection("module");
  unsigned vmeas = 0;
  {
    cOxScopedLock lock(module->mutex());
    vmeas = module->findOrPushVariableLocked("Vmeas[0]", 16);
  }
  // Read at 100, 101 and 102 s, then at 40 and 41 s, the clock a minute back.
  const std::vector<double> times = {100, 101, 102, 40, 41};
  for (size_t i = 0; i < times.size(); ++i) module->lockAndPushDataAndReduce(vmeas, times[i], 200.0 + double(i));

  cCurvePlotDataFile root;
  ASSERT_TRUE(root.registerPlugin(&logger, &table));
  cCurvePlotParser parser;
  parser.setLoggerCallBack(&sink);
  ASSERT_EQ(parser.parse(root, "hv_control", curvePlotParser::by_extension), rc_ok) << sink.all();
  cCurvePlotDataSection* section = root.getDataSectionFromIndex(0);
  ASSERT_NE(section, nullptr);
  cCurvePlotVariable& curve = section->mVariables.at(0);
  ASSERT_EQ(curve.loadDataFromDb(&logger, *section, 0, false), rc_ok) << sink.all();
  ASSERT_EQ(curve.size(), times.size());
  EXPECT_EQ(std::vector<double>(curve.doubleValues(), curve.doubleValues() + times.size()), times);
  curve.computeMinMaxValues();
  EXPECT_EQ(curve.getMinXAxisValue(), 40.0);
  EXPECT_EQ(curve.getMaxXAxisValue(), 102.0);
  root.unregisterAllPlugins(&logger);
}

}  // namespace
