/*
 * Registers plug-ins with a cCurvePlotDataFile in three ways, by library path, by directory scan
 * and by function table, and checks the hosts it then keeps in root.plugins. The fixture's logger
 * reports to a sink, so refusals are checked by message number and text as well as by return
 * value. The libraries are prebuilt ones under pluginDir, one for each way an initialisation can
 * end. Each test gets a fresh fixture, so its registry starts empty.
 */
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/cOxLogger.h"
#include "tests/waveform/pluginHost/pluginDirTestSupport.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
namespace fs = std::filesystem;

using ox3::test::pluginDir;

// Member order matters: the sink exists before the logger is given its address, and destruction
// runs the other way, so root and its remaining hosts go while logger and sink still exist.
struct cRegistry : ::testing::Test {
  cRegistry() : logger(7) { logger.setLoggerCallBack(&sink); }
  test::oxTestLoggerSink sink;
  cOxLogger logger;
  cCurvePlotDataFile root;
};

TEST_F(cRegistry, LibraryAnnouncesExtensionsAndExporters) {
  const std::string path = (pluginDir / "libox_plugin_good.so").string();
  ASSERT_TRUE(root.registerPlugin(&logger, path)) << sink.all();
  EXPECT_TRUE(sink.has(1, "Registered plugin \"libox_plugin_good.so\"."));
  ASSERT_EQ(root.plugins.size(), 1u);
  const cCurvePlotParserPlugin& host = root.plugins.front();
  EXPECT_EQ(host.getPluginName(), "test plugin");
  EXPECT_EQ(host.getHandledExtensionList(), (std::vector<std::string>{"tst"}));
  bool complex = false;
  // The flag is written both ways by a successful lookup: "matx" turns it on and "csvx" turns it
  // off again, so the second check can't pass on a leftover value.
  EXPECT_EQ(root.findExporterPlugin("matx", complex), &host);
  EXPECT_TRUE(complex);
  EXPECT_EQ(root.findExporterPlugin("csvx", complex), &host);
  EXPECT_FALSE(complex);
  EXPECT_EQ(root.findExporterPlugin("none", complex), nullptr);
  EXPECT_EQ(root.getPluginExporterName(1), "matx");
  // An index with no exporter behind it gives an empty name, not an error.
  EXPECT_EQ(root.getPluginExporterName(2), "");

  // The reference host is not used from here on, because registering the path again replaces the
  // element it refers to.
  ASSERT_TRUE(root.registerPlugin(&logger, path));
  EXPECT_EQ(root.plugins.size(), 1u);  // the same library path replaces its host
  cFileDbSupport& file = root.findDbSupport("read.tst", fileDbSupport::db_plugin);
  // The file entry points straight at an element of root.plugins. Unregistering has to reset that
  // pointer, or the entry would keep the address of a host that is gone.
  file.plugin = &root.plugins.front();
  EXPECT_TRUE(root.unregisterPlugin(&logger, path));
  EXPECT_EQ(file.plugin, nullptr);
  EXPECT_FALSE(root.unregisterPlugin(&logger, std::string()));
}

TEST_F(cRegistry, FailedInitialisationsLeaveNoHost) {
  EXPECT_FALSE(root.registerPlugin(&logger, (pluginDir / "libox_plugin_other_version.so").string()));
  EXPECT_TRUE(sink.has(3, "While initializing plugin " + (pluginDir / "libox_plugin_other_version.so").string() +
                              " : the plugin version does not correspond."))
      << sink.all();
  EXPECT_TRUE(sink.has(3, "Failed to initialize plugin \"libox_plugin_other_version.so\"."));
  // A library without the entry function is reported under number 6; the other initialisation
  // failures checked in this test use 3.
  EXPECT_FALSE(root.registerPlugin(&logger, (pluginDir / "libox_plugin_no_entry.so").string()));
  EXPECT_TRUE(sink.has(6, "While initializing plugin " + (pluginDir / "libox_plugin_no_entry.so").string() +
                              " : the function ox_wp_plugin_initialize does not exist."))
      << sink.all();
  const struct {
    const char* library;
    const char* reason;
  } refusals[] = {{"libox_plugin_failing.so", "the function ox_wp_plugin_initialize failed."},
                  {"libox_plugin_mismatch.so", "the plugin version does not correspond."}};
  for (const auto& refusal : refusals) {
    const std::string path = (pluginDir / refusal.library).string();
    EXPECT_FALSE(root.registerPlugin(&logger, path));
    EXPECT_TRUE(sink.has(3, "While initializing plugin " + path + " : " + refusal.reason)) << sink.all();
  }
  EXPECT_FALSE(root.registerPlugin(&logger, (pluginDir / "libox_plugin_missing.so").string()));
  // Checked once at the end: it holds only if none of the five refused libraries left a host
  // behind.
  EXPECT_TRUE(root.plugins.empty());
}

TEST_F(cRegistry, DirectoriesAndNames) {
  test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  const fs::path good = pluginDir / "libox_plugin_good.so";
  // Five copies of one working library, so only the file name decides. The first two are accepted,
  // with or without "lib" and with the suffix in either case. The others miss the underscore after
  // "ox_plugin", start with another word, or have text after ".so".
  for (const char* name : {"libox_plugin_x.so", "ox_plugin_y.SO", "ox_plugins.so", "plugin_ox_z.so",
                           "ox_plugin_w.so.1"}) {
    fs::copy_file(good, dir / name);
  }
  // The two accepted copies have the same content but different paths, so they become two hosts.
  EXPECT_EQ(root.registerAvailablePlugins(&logger, dir.string()), 2u);
  EXPECT_EQ(root.plugins.size(), 2u);
  EXPECT_TRUE(cCurvePlotDataFile::checkIsPluginLibraryName("libox_plugin_x.so"));
  EXPECT_TRUE(cCurvePlotDataFile::checkIsPluginLibraryName("ox_plugin_y.SO"));
  EXPECT_FALSE(cCurvePlotDataFile::checkIsPluginLibraryName("ox_plugins.so"));
  EXPECT_FALSE(cCurvePlotDataFile::checkIsPluginLibraryName("plugin_ox_z.so"));
  EXPECT_FALSE(cCurvePlotDataFile::checkIsPluginLibraryName("ox_plugin_w.so.1"));
  const fs::path empty = dir / "empty";
  fs::create_directory(empty);
  EXPECT_EQ(root.registerAvailablePlugins(&logger, empty.string()), 0u);
  EXPECT_TRUE(sink.has(3, "No plugin found in \"" + empty.string() + "\"."));
}

// A relative path names the library relative to the working directory,
// directories included; another library of the same name elsewhere is not
// taken instead.
TEST_F(cRegistry, RelativePathsAreTakenAsGiven) {
  test::oxTestTempDirectory dir;
  fs::create_directories(dir / "sub");
  fs::copy_file(pluginDir / "libox_plugin_good.so", dir / "sub" / "ox_plugin_a.so");
  // This copy has the same file name but can't be initialised. If only the base name were used and
  // this one were found, registration would fail and the test would show it.
  fs::copy_file(pluginDir / "libox_plugin_other_version.so", dir / "ox_plugin_a.so");
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  // The result is kept in a variable because the working directory belongs to the whole process: a
  // failing ASSERT here would return before it is restored and leave later tests in a deleted
  // directory.
  const bool registered = root.registerPlugin(&logger, "sub/ox_plugin_a.so");
  fs::current_path(before);
  ASSERT_TRUE(registered) << sink.all();
  EXPECT_EQ(root.plugins.front().getLibraryPath(), (dir / "sub" / "ox_plugin_a.so").string());
}

TEST_F(cRegistry, FunctionTables) {
  int first = 0, second = 0;
  _ox_wp_plugin_functions_type table{};
  table.version = 1;
  table.context = &first;
  ASSERT_TRUE(root.registerPlugin(&logger, &table));
  // The same context registered again replaces its host, so the count stays at 1; a different
  // context adds one.
  ASSERT_TRUE(root.registerPlugin(&logger, &table));
  EXPECT_EQ(root.plugins.size(), 1u);
  _ox_wp_plugin_functions_type other = table;
  other.context = &second;
  ASSERT_TRUE(root.registerPlugin(&logger, &other));
  EXPECT_EQ(root.plugins.size(), 2u);
  _ox_wp_plugin_functions_type noContext = table;
  noContext.context = nullptr;
  ASSERT_TRUE(root.registerPlugin(&logger, &noContext));
  EXPECT_EQ(root.plugins.size(), 3u);
  // A table with a null context can be registered but can't be found again by that context, so its
  // host stays.
  EXPECT_FALSE(root.unregisterPlugin(&logger, &noContext));
  _ox_wp_plugin_functions_type wrong = table;
  // This copy still carries the context &first. Its earlier host is removed before the version is
  // refused, which takes the count from 3 to 2.
  wrong.version = 2;
  EXPECT_FALSE(root.registerPlugin(&logger, &wrong));
  EXPECT_EQ(root.plugins.size(), 2u);  // the old host of that context is gone too
  for (const cCurvePlotParserPlugin& host : root.plugins) EXPECT_NE(host.getContext(), &first);
  // The cast selects the function table overload for the null argument.
  EXPECT_FALSE(root.registerPlugin(&logger, static_cast<const _ox_wp_plugin_functions_type*>(nullptr)));
  root.unregisterAllPlugins(&logger);
  EXPECT_TRUE(root.plugins.empty());
}

}  // namespace
