// Files read through a parser plug-in written in C: the parse driver offers
// them to the host, which builds records, sections, sweep variables and
// curves and loads values by iterator, pointers or copy.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/cOxLogger.h"
#include "base/cOxPlugin.h"
#include "tests/waveform/pluginHost/pluginDirTestSupport.h"
#include "tests/support/oxTestLoggerSink.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
namespace fs = std::filesystem;

using ox3::test::pluginDir;

// The root with one plug-in library registered, and the library's call log.
struct cPluginFiles : ::testing::Test {
  cPluginFiles() { logger.setLoggerCallBack(&sink); }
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

// The plug-in names the file, its sections and curves; the host reports
// what it cannot take and goes on.
TEST_F(cPluginFiles, AnnouncementsAndRefusedProperties) {
  open("libox_plugin_sections.so");
  const cCurvePlotParserPlugin& host = root.plugins.front();
  EXPECT_EQ(host.getPluginName(), "section plugin");
  EXPECT_EQ(host.getHandledExtensionList(), (std::vector<std::string>{".tst"}));
  EXPECT_TRUE(sink.has(3, "Could not retrieve exporter property prop_plugin_exporter_option_complex_supported."))
      << sink.all();
  bool complex = true;
  EXPECT_TRUE(host.checkPluginHandlesExporter("csvx", complex));
  EXPECT_FALSE(complex);  // given as a real, which the flag does not take

  ASSERT_EQ(parser.parse(root, "n.ptr.tst", curvePlotParser::by_extension), rc_ok);
  EXPECT_TRUE(sink.has(3, "Could not retrieve file property prop_parser_option_export_column_vector_variable_name."));
  EXPECT_TRUE(sink.has(3, "Could not retrieve section property prop_section_alter_index."));
  const cFileDbSupport& record = *root.findDbSupportPtr("n.ptr.tst");
  ASSERT_NE(record.properties.findStringDefinedProperty("origin"), nullptr);
  EXPECT_EQ(record.properties.findStringDefinedProperty("origin")->text, "unit test");
  cCurvePlotDataSection& first = *section(0);
  EXPECT_EQ(first.mAnalysisType, curvePlotDataSection::stringToType("tran"));
  ASSERT_EQ(first.mStepParameters.size(), 1u);
  EXPECT_EQ(first.entries[first.mStepParameters[0]].name, "temp");
  EXPECT_EQ(first.entries[first.mStepParameters[0]].realValue, 27);
  // The host tells the plug-in each section's identifier.
  EXPECT_NE(calls().find("identifier 0=" + std::to_string(first.mIdentifier)), std::string::npos) << calls();
  ASSERT_NE(first.mVariables[0].properties, nullptr);
  EXPECT_NE(first.mVariables[0].properties->findProperty(curvePlotProperties::property_color), nullptr);
  double scale = 0;
  ASSERT_NE(first.mVariables[1].properties, nullptr);
  EXPECT_TRUE(first.mVariables[1].properties->findDoubleProperty(curvePlotProperties::property_scale, scale));
  EXPECT_EQ(scale, 2);
}

// Which files the host takes: by extension in lower case, not twice, and
// not those the plug-in refuses; the driver's own readers come next.
TEST_F(cPluginFiles, OfferedFiles) {
  open("libox_plugin_sections.so");
  struct cOffer {
    const char* file;
    returnCode expected;
    int parseCalls;  // the plug-in's word 5
  } offers[] = {{"a.ptr.TST", rc_ok, 1},
                {"a.ptr.TST", rc_ok, 0},  // already open
                {"a.tst.gz", rc_file_not_found, 0},
                {"refused.tst", rc_file_not_found, 1}};
  for (const cOffer& offer : offers) {
    SCOPED_TRACE(offer.file);
    reset(1);
    EXPECT_EQ(parser.parse(root, offer.file, curvePlotParser::by_extension), offer.expected);
    int count = 0;
    for (size_t at = calls().find("parse "); at != std::string::npos; at = calls().find("parse ", at + 1)) ++count;
    EXPECT_EQ(count, offer.parseCalls) << calls();
  }
  EXPECT_TRUE(sink.has(1, "The file \"a.ptr.TST\" has already been opened.")) << sink.all();
  EXPECT_EQ(root.sectionCount, 2u);
}

// A file read on demand stays open in the plug-in; its curves load on
// first use, a reload happens only when the plug-in reports a change, and
// the sections are reused.
TEST_F(cPluginFiles, OnDemandValuesAndReload) {
  open("libox_plugin_sections.so");
  const std::string name = "d.db.ptr.tst";
  ASSERT_EQ(parser.parse(root, name, curvePlotParser::by_extension), rc_ok) << sink.all();
  cFileDbSupport& record = *root.findDbSupportPtr(name);
  EXPECT_EQ(record.dbType, fileDbSupport::db_plugin_database);
  EXPECT_EQ(calls().find("release"), std::string::npos) << calls();
  cCurvePlotDataSection* first = section(0);
  cCurvePlotVariable& v1 = first->mVariables[0];
  EXPECT_EQ(v1.size(), 0u);
  ASSERT_EQ(v1.loadDataFromDb(&logger, *first, 0, false), rc_ok);
  EXPECT_EQ(doubles(v1), (std::vector<double>{10, 11, 12, 13}));
  cCurvePlotParserPlugin& host = root.plugins.front();

  reset(0);
  bool clearsMark = false;
  EXPECT_FALSE(host.checkFileChanged(name, clearsMark));
  EXPECT_TRUE(clearsMark);
  EXPECT_EQ(parser.reloadFile(root, name, ""), rc_ok) << sink.all();
  EXPECT_EQ(calls().find("reload"), std::string::npos) << calls();

  reset(1);
  EXPECT_TRUE(host.checkFileChanged(name, clearsMark));
  EXPECT_EQ(parser.reloadFile(root, name, ""), rc_ok) << sink.all();
  EXPECT_NE(calls().find("reload"), std::string::npos) << calls();
  ASSERT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(section(0), first);
  ASSERT_EQ(first->mVariables.size(), 2u);
  cCurvePlotVariable& reloaded = first->mVariables[0];
  reloaded.clearValues();
  ASSERT_EQ(reloaded.loadDataFromDb(&logger, *first, 0, false), rc_ok);
  EXPECT_EQ(doubles(reloaded), (std::vector<double>{20, 21, 22, 23}));

  host.releaseFile(&record);
  EXPECT_NE(calls().find("release"), std::string::npos);
  EXPECT_FALSE(host.loadVariableDataDbAccess(first, 0, reloaded));
}

// A plug-in that reloads a file itself keeps it marked: marking files for
// reloading includes it, and a reload leaves the mark on.
TEST_F(cPluginFiles, FilesThePluginReloadsItselfStayMarked) {
  open("libox_plugin_sections.so");
  const std::string name = "k.db.keep.tst";
  ASSERT_EQ(parser.parse(root, name, curvePlotParser::by_extension), rc_ok) << sink.all();
  cFileDbSupport& record = *root.findDbSupportPtr(name);
  EXPECT_TRUE(record.flagReloadClearsMark);
  EXPECT_FALSE(record.flagAlwaysMarkForReload);
  ASSERT_EQ(parser.reloadFile(root, name, ""), rc_ok) << sink.all();
  EXPECT_NE(calls().find("reload"), std::string::npos) << calls();
  EXPECT_FALSE(record.flagReloadClearsMark);
  EXPECT_TRUE(record.flagAlwaysMarkForReload);

  record.flagFileCanBeClosedByUser = false;
  record.flagMarked = false;
  root.markAllSectionsAndFiles(false);
  EXPECT_TRUE(record.flagMarked);
  std::vector<cFileDbSupport*> reloaded;
  EXPECT_EQ(parser.reloadMarkedFiles(root, reloaded), rc_ok) << sink.all();
  EXPECT_EQ(reloaded.size(), 1u);
  EXPECT_TRUE(record.flagMarked);
}

// A file whose values were copied is no longer open in the plug-in: a
// reload opens it again and fills the same sections.
TEST_F(cPluginFiles, ReloadOfAReleasedFileReusesItsSections) {
  open("libox_plugin_sections.so");
  ASSERT_EQ(parser.parse(root, "r.copy.tst", curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection* first = section(0);
  cCurvePlotDataSection* second = section(1);
  reset(1);
  EXPECT_EQ(parser.reloadFile(root, "r.copy.tst", ""), rc_ok) << sink.all();
  EXPECT_NE(calls().find("parse r.copy.tst"), std::string::npos) << calls();
  ASSERT_EQ(root.sectionCount, 2u);
  EXPECT_EQ(section(0), first);
  EXPECT_EQ(section(1), second);
  EXPECT_EQ(first->mVariables.size(), 2u);
  EXPECT_EQ(doubles(first->mVariables[0]), (std::vector<double>{10, 11, 12, 13}));
}

// Sizes that are not whole values, x and y arrays of different counts and
// a curve too large for the 32-bit size word: nothing is copied past a
// buffer, the oversized curve is never offered to the copy word, and the
// curves stay empty.
TEST_F(cPluginFiles, HostileSizesLeaveCurvesEmpty) {
  open("libox_plugin_hostile.so");
  ASSERT_EQ(parser.parse(root, "h.tst", curvePlotParser::by_extension), rc_ok) << sink.all();
  const cCurvePlotDataSection& first = *section(0);
  EXPECT_EQ(first.mSweepVariables[0].size(), 0u);
  EXPECT_EQ(first.mVariables[0].size(), 0u);
  EXPECT_EQ(first.mVariables[1].size(), 0u);
  EXPECT_EQ(first.mVariables[0].getAllocatedSize(), 0u);
  EXPECT_NE(calls().find("copy 0 9 32"), std::string::npos) << calls();
  EXPECT_NE(calls().find("copy 2 15 48"), std::string::npos) << calls();
  EXPECT_EQ(calls().find("copy 1 "), std::string::npos) << calls();
}

// The root closes a record and its sections on its own; the host finds
// out before it next uses their handles and releases the plug-in's file.
TEST_F(cPluginFiles, RecordsClosedByTheRootAreReleased) {
  open("libox_plugin_sections.so");
  ASSERT_EQ(parser.parse(root, "c.db.ptr.tst", curvePlotParser::by_extension), rc_ok);
  cCurvePlotParserPlugin& host = root.plugins.front();
  ASSERT_EQ(host.getFileHandles().size(), 1u);
  root.markAllSectionsAndFiles(true);
  root.closeMarkedFilesAndSections();
  ASSERT_EQ(root.findDbSupportPtr("c.db.ptr.tst"), nullptr);
  reset(1);
  bool clearsMark = false;
  EXPECT_FALSE(host.checkFileChanged("c.db.ptr.tst", clearsMark));
  EXPECT_EQ(calls(), "release;");
  EXPECT_TRUE(host.getFileHandles().empty());
  EXPECT_TRUE(host.getSectionHandles().empty());
}

}  // namespace
