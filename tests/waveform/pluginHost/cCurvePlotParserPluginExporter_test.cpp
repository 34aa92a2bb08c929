// A plug-in's exporter driven through working copies: options, the order
// of section, curve and row records, section numbers and closing.

#include "tests/waveform/pluginHost/pluginDirTestSupport.h"
#include "waveform/pluginHost/cCurvePlotParserPluginExporter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cOxLogger.h"
#include "base/cOxPlugin.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using curvePlotParserPlugin::cPluginExporter;

using ox3::test::pluginDir;

// Opens one library twice: root registers it as the host under test, and probe reaches its two
// test functions. What the host makes the plug-in do can be read in the log that probe returns.
struct cPluginExporterTest : ::testing::Test {
  void SetUp() override {
    const std::string path = (pluginDir / "libox_plugin_sections.so").string();
    ASSERT_TRUE(root.registerPlugin(&logger, path));
    ASSERT_TRUE(probe.load(path));
    reset = reinterpret_cast<void (*)(int)>(probe.getSymbol("ox_test_plugin_reset"));
    callLog = reinterpret_cast<const char* (*)()>(probe.getSymbol("ox_test_plugin_log"));
    ASSERT_TRUE(reset && callLog);
    // Registration may already have logged calls. The tests compare whole logs, so the log starts
    // empty here.
    reset(1);
  }
  // This stays the library from SetUp even after a test registers a second one.
  cCurvePlotParserPlugin& host() { return root.plugins.front(); }
  std::string calls() const { return callLog(); }

  // Declared before root, and therefore destroyed after it, because root was handed its address.
  cOxLogger logger{7};
  cCurvePlotDataFile root;
  cOxPlugin probe;
  void (*reset)(int) = nullptr;
  const char* (*callLog)() = nullptr;
};

TEST_F(cPluginExporterTest, StreamsOneTableInOrder) {
  {
    cPluginExporter copy;
    EXPECT_FALSE(host().openFileInExporter("CSVX", "out.csv", copy));  // only a lower-case name matches more
    ASSERT_TRUE(host().openFileInExporter("csvx", "out.csv", copy));
    EXPECT_TRUE(copy.defineNewSection(nullptr));
    // One call sends four records. The 44 record follows the data type (9 for data_double, 15 for
    // parameterized_double), and the curve index passes through unchanged, so 3 may follow 0.
    EXPECT_TRUE(copy.defineNewCurve(0, "time", 2, curvePlotProperties::data_double));
    EXPECT_TRUE(copy.defineNewCurve(3, "v", 2, curvePlotProperties::parameterized_double));
    _ox_wp_value_type row[2] = {};
    row[0].data_type = row[1].data_type = ox_wp_data_double;
    row[0].real_value = 1;
    row[1].real_value = 2.5;
    EXPECT_TRUE(copy.writeDataRow(2, row));
    // The full comparison fixes the order: options go out right after open, before any section,
    // and the row comes last. An extra or swapped call fails.
    EXPECT_EQ(calls(),
              "open csvx out.csv;option 110 precision=6;section 0 21 table;"
              "curve 0 0 40 time;curve 0 0 44 9;curve 0 0 43 1;curve 0 0 45 2;"
              "curve 0 3 40 v;curve 0 3 44 15;curve 0 3 43 0;curve 0 3 45 2;row 0 1 2.5;");
    reset(1);
    // A second file closes the first.
    ASSERT_TRUE(copy.openFile("next.csv"));
    // The options are sent again for each file opened. The copy still knows its exporter, as
    // openFile gets only the path.
    EXPECT_EQ(calls(), "close;open csvx next.csv;option 110 precision=6;");
    reset(1);
  }
  // Leaving the block destroyed copy, and that alone closed the file.
  EXPECT_EQ(calls(), "close;");
  reset(1);
  cPluginExporter refused;
  // The plug-in turns this file down, so neither options nor a close follow the open.
  EXPECT_FALSE(host().openFileInExporter("csvx", "refused.csv", refused));
  EXPECT_EQ(calls(), "open csvx refused.csv;");
}

TEST_F(cPluginExporterTest, SectionsAreNumberedAndSendTheirProperties) {
  cCurvePlotDataSection* section = root.addDataSection("run", "run.tst", fileDbSupport::db_plugin);
  cPluginExporter copy;
  ASSERT_TRUE(host().openFileInExporter("csvx", "out.csv", copy));
  reset(1);
  EXPECT_TRUE(copy.defineNewSection(section));
  // rfind from position 0 can match only at the start, so this is a prefix test: the name comes
  // before the section's other properties.
  EXPECT_EQ(calls().rfind("section 0 21 run", 0), 0u) << calls();
  EXPECT_NE(calls().find("section 0 5 run.tst;"), std::string::npos) << calls();
  EXPECT_TRUE(copy.defineNewSection(nullptr));
  EXPECT_EQ(copy.sectionNumber, 1);
  // Set by hand to reach the wrap quickly: 1000000 goes to 1000001, and the next section is 0
  // again.
  copy.sectionNumber = 1000000;
  copy.defineNewSection(nullptr);
  EXPECT_EQ(copy.sectionNumber, 1000001);
  copy.defineNewSection(nullptr);
  EXPECT_EQ(copy.sectionNumber, 0);
}

TEST_F(cPluginExporterTest, OptionsAreDeclaredByThePlugin) {
  _ox_wp_prop_type record{};
  ASSERT_EQ(host().getExporterOption("csvx", 0, &record), 0);
  EXPECT_EQ(record.prop_type, ox_wp_prop_exporter_option);
  EXPECT_STREQ(record.name, "precision");
  EXPECT_STREQ(record.string_value, "6");
  // 0 means found. An index past the last option and an unknown exporter both give 1.
  EXPECT_EQ(host().getExporterOption("csvx", 1, &record), 1);
  EXPECT_EQ(host().getExporterOption("none", 0, &record), 1);

  // The first row is accepted. The others each spoil one field: the name's case, the name, the
  // property id, the data type, or a null name.
  const struct {
    const char* name;
    _ox_wp_prop_enum_type id;
    ox_wp_data_type type;
    int expected;
  } sets[] = {{"precision", ox_wp_prop_exporter_option, ox_wp_data_string, 0},
              {"Precision", ox_wp_prop_exporter_option, ox_wp_data_string, 1},
              {"width", ox_wp_prop_exporter_option, ox_wp_data_string, 1},
              {"precision", ox_wp_prop_string, ox_wp_data_string, 1},
              {"precision", ox_wp_prop_exporter_option, ox_wp_data_int, 1},
              {nullptr, ox_wp_prop_exporter_option, ox_wp_data_string, 1}};
  for (const auto& set : sets) {
    _ox_wp_prop_type option{};
    option.prop_type = set.id;
    option.data_type = set.type;
    option.name = set.name;
    option.string_value = "9";
    EXPECT_EQ(host().setExporterOption("csvx", &option), set.expected) << (set.name ? set.name : "(null)");
  }
  // Each row offered "9", so a single pair shows that the accepted option replaced the "6" and no
  // refused one was added.
  EXPECT_EQ(host().getPluginExporter("csvx")->options,
            (std::vector<std::pair<std::string, std::string>>{{"precision", "9"}}));
  // A copy opened after the change sends the host's new value.
  cPluginExporter copy;
  ASSERT_TRUE(host().openFileInExporter("csvx", "out.csv", copy));
  EXPECT_NE(calls().find("option 110 precision=9;"), std::string::npos) << calls();
}

// Exporters of all hosts are numbered in a row.
TEST_F(cPluginExporterTest, NumbersRunOverAllHosts) {
  ASSERT_TRUE(root.registerPlugin(&logger, (pluginDir / "libox_plugin_good.so").string()));
  // The first host has one exporter and the second has two, so the equal names keep separate
  // numbers, 0 and 1. Past the end the name is empty.
  EXPECT_EQ(root.getPluginExporterName(0), "csvx");
  EXPECT_EQ(root.getPluginExporterName(1), "csvx");
  EXPECT_EQ(root.getPluginExporterName(2), "matx");
  EXPECT_EQ(root.getPluginExporterName(3), "");
  // n goes in and out: on a miss the host takes off its own exporter count, 2 - 1 = 1, which
  // leaves the index for the next host, and name is not touched.
  unsigned n = 2;
  std::string name = "kept";
  EXPECT_FALSE(host().getPluginExporterName(n, name));
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(name, "kept");
}

}  // namespace
