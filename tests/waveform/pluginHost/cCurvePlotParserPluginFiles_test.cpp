// Files read through a parser plug-in written in C: the parse driver offers
// them to the host, which builds records, sections, sweep variables and
// curves and loads values by iterator, pointers or copy.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/cOxLogger.h"
#include "base/cOxPlugin.h"
#include "tests/support/oxTestLoggerSink.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
namespace fs = std::filesystem;

const fs::path pluginDir = OX_TEST_WAVEFORM_PLUGIN_DIR;

// The root with one plug-in library registered, and the library's call log.
struct cPluginFiles : ::testing::Test {
  void open(const std::string& library) {
    const std::string path = (pluginDir / library).string();
    ASSERT_TRUE(root.registerPlugin(&logger, path)) << sink.all();
    ASSERT_TRUE(probe.load(path));
    reset = reinterpret_cast<void (*)(int)>(probe.getSymbol("ox_test_plugin_reset"));
    callLog = reinterpret_cast<const char* (*)()>(probe.getSymbol("ox_test_plugin_log"));
    ASSERT_TRUE(reset && callLog);
    reset(1);
    parser.setLoggerCallBack(&sink);
  }
  std::string calls() const { return callLog(); }
  std::vector<double> doubles(const cCurvePlotVariable& curve) const {
    const double* values = curve.doubleValues();
    return values ? std::vector<double>(values, values + curve.size()) : std::vector<double>();
  }
  cCurvePlotDataSection* section(unsigned n) { return root.getDataSectionFromIndex(n); }

  test::oxTestLoggerSink sink;
  cOxLogger logger{7};
  cCurvePlotDataFile root;
  cCurvePlotParser parser;
  cOxPlugin probe;
  void (*reset)(int) = nullptr;
  const char* (*callLog)() = nullptr;
};

struct cWay {
  const char* file;
  std::vector<double> v1;
  const char* calls;  // a part of the call log
};

TEST_F(cPluginFiles, SectionsCurvesAndValuesByEachWay) {
  logger.setLoggerCallBack(&sink);
  open("libox_plugin_sections.so");
  const double nan = std::nan("");
  const cWay ways[] = {{"a.ptr.tst", {10, 11, 12, 13}, "pointers"},
                       {"b.copy.TST", {10, 11, 12, 13}, "copy 1 9 32"},
                       {"c.iter.tst", {10, nan, 12, 13}, "iterator released"}};
  unsigned first = 0;
  for (const cWay& way : ways) {
    SCOPED_TRACE(way.file);
    reset(1);
    ASSERT_EQ(parser.parse(root, way.file, curvePlotParser::by_extension), rc_ok) << sink.all();
    ASSERT_EQ(root.sectionCount, first + 2);
    cCurvePlotDataSection& one = *section(first);
    cCurvePlotDataSection& two = *section(first + 1);
    EXPECT_EQ(one.name(), "first");
    EXPECT_EQ(two.name(), "second");
    ASSERT_EQ(one.mSweepVariables.size(), 1u);
    ASSERT_EQ(one.mVariables.size(), 2u);
    EXPECT_EQ(one.mSweepVariables[0].name, "time");
    EXPECT_EQ(one.mSweepVariables[0].getUnitIdentifier(), curvePlotDataType::second);
    EXPECT_EQ(one.mVariables[0].name, "v1");
    EXPECT_EQ(one.mVariables[0].getUnitIdentifier(), curvePlotDataType::volt);
    EXPECT_EQ(two.mVariables[0].getUnitIdentifier(), curvePlotDataType::ampere);
    EXPECT_EQ(doubles(one.mSweepVariables[0]), (std::vector<double>{0, 1, 2, 3}));
    const std::vector<double> v1 = doubles(one.mVariables[0]);
    ASSERT_EQ(v1.size(), way.v1.size());
    for (size_t i = 0; i < v1.size(); ++i) {
      EXPECT_TRUE(v1[i] == way.v1[i] || (std::isnan(v1[i]) && std::isnan(way.v1[i]))) << i;
    }
    const cCurvePlotVariable& xy = one.mVariables[1];
    EXPECT_TRUE(xy.checkIsParameterizedCurve());
    ASSERT_EQ(xy.size(), 3u);
    EXPECT_EQ(std::vector<double>(xy.doubleValues(), xy.doubleValues() + 6),
              (std::vector<double>{0, 0.5, 1, 5, 6, 7}));
    EXPECT_EQ(doubles(two.mVariables[0]), (std::vector<double>{-1, 1}));
    EXPECT_NE(calls().find(way.calls), std::string::npos) << calls();
    // Without data-base access the plug-in's file goes once its values are copied.
    EXPECT_NE(calls().find("release"), std::string::npos) << calls();
    const cFileDbSupport* record = root.findDbSupportPtr(way.file);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->dbType, fileDbSupport::db_plugin);
    first += 2;
  }
}

}  // namespace
