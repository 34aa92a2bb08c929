/*
 * Checks the helpers that resolve environment variables, expand a leading tilde and choose the
 * configuration directory, along with the product's names. The tests set HOME and other variables
 * through a guard object and build small home directories in temporary folders. Messages about
 * unresolved variables are caught by a sink attached to the logger.
 */
#include "base/cBaseInfoCommon.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/cOxFilePath.h"
#include "tests/base/cOxFilePathTestSupport.h"

namespace {

using ox3test::cCollectingSink;
using ox3test::cEnvGuard;
using ox3test::cTempDir;

TEST(cBaseInfoCommon, EvaluatesVariables) {
  cEnvGuard env;
  env.set("OXT_SET", "value");
  env.set("OXT_EMPTY", "");
  env.unset("OXT_UNSET");
  cCollectingSink sink;
  ox3::cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);

  EXPECT_EQ(ox3::evaluateEnvironmentVariable("OXT_SET"), "value");
  EXPECT_EQ(ox3::evaluateEnvironmentVariable("OXT_SET", logger), "value");
  EXPECT_EQ(ox3::evaluateEnvironmentVariable("OXT_EMPTY", logger), "");
  // A variable that is set but empty counts as resolved: it returns the same empty text as a
  // missing one, yet logs nothing.
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(ox3::evaluateEnvironmentVariable("OXT_UNSET"), "");
  EXPECT_EQ(ox3::evaluateEnvironmentVariable("OXT_UNSET", logger), "");
  EXPECT_EQ(ox3::evaluateEnvironmentVariableImpl("OXT_UNSET", nullptr), "");
  // Three lookups of the missing variable, but only the one given a logger reports it; the null
  // logger is accepted silently.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].first, 7u);
  EXPECT_EQ(sink.messages[0].second, "Could not resolve system variable \"OXT_UNSET\" .");
}

// Buffering is on and no sink is attached when the lookup fails. Attaching one afterwards must not
// deliver the message late.
TEST(cBaseInfoCommon, UnresolvedVariableIsNeverStoredForLater) {
  cEnvGuard env;
  env.unset("OXT_UNSET");
  ox3::cOxLogger logger(7);
  logger.enableBuffer();
  ox3::evaluateEnvironmentVariable("OXT_UNSET", logger);
  cCollectingSink sink;
  logger.setLoggerCallBack(&sink);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(cBaseInfoCommon, SpecialPath) {
  cEnvGuard env;
  env.set("HOME", "/home/u");
  ox3::cOxLogger logger;
  EXPECT_EQ(ox3::evaluateSpecialPath("~/x", logger), "/home/u/x");
  EXPECT_EQ(ox3::evaluateSpecialPath("~", logger), "/home/u");
  // The tilde is expanded only at the start of the path.
  EXPECT_EQ(ox3::evaluateSpecialPath("a/~/x", logger), "a/~/x");
  EXPECT_EQ(ox3::evaluateSpecialPath("", logger), "");
  env.unset("HOME");
  // Without HOME the tilde becomes empty text, which leaves a path from the root.
  EXPECT_EQ(ox3::evaluateSpecialPath("~/x", logger), "/x");
}

TEST(cBaseInfoCommon, ConfigurationDirectoryRule) {
  struct Case {
    std::vector<std::string> present;  // directories inside the home
    std::string maker;
    std::string expected;  // below the home
  };
  // A hidden directory named after the maker wins if it exists; otherwise .config is used if
  // present, and failing both the hidden name is returned. An empty maker stands for Marnel.
  const std::vector<Case> cases = {
      {{".config"}, "", "/.config/Marnel/"},
      {{".Marnel"}, "", "/.Marnel/"},
      {{".Marnel", ".config"}, "", "/.Marnel/"},
      {{}, "", "/.Marnel/"},
      {{".config"}, "quarn-hv", "/.config/quarn-hv/"},
      {{".config", ".quarn-hv"}, "quarn-hv", "/.quarn-hv/"},
  };
  for (const Case& c : cases) {
    cTempDir home;
    for (const std::string& directory : c.present) home.dir(directory);
    const std::string expected = home.path() + c.expected;
    EXPECT_EQ(ox3::getConfigFileDirImpl(home.path(), c.maker, "any"), expected) << c.expected;

    cEnvGuard env;
    env.set("HOME", home.path());
    // An empty home argument falls back on HOME, so all the calls must agree.
    EXPECT_EQ(ox3::getConfigFileDirImpl("", c.maker, ""), expected) << c.expected;
    EXPECT_EQ(ox3::getConfigFileDir(c.maker, "product"), expected) << c.expected;
    EXPECT_EQ(ox3::getConfigFileName(c.maker, ""), expected + "conf.db") << c.expected;
    // Nothing is created.
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
      entries.insert(entry.path().filename().string());
    // The listing must hold just the directories made above, since the functions only work out a
    // name.
    EXPECT_EQ(entries, std::set<std::string>(c.present.begin(), c.present.end())) << c.expected;
  }
}

TEST(cBaseInfoCommon, DefaultMakerAndProductTakeNoPart) {
  cTempDir home;
  home.dir(".config");
  cEnvGuard env;
  env.set("HOME", home.path());
  EXPECT_EQ(ox3::getConfigFileDir("", ""), ox3::getConfigFileDir("Marnel", "Anything"));
  EXPECT_EQ(ox3::getConfigFileName("", ""), home.path() + "/.config/Marnel/conf.db");
  env.unset("HOME");
  EXPECT_EQ(ox3::getConfigFileDir("", ""), "/.Marnel/");
}

TEST(cBaseInfoCommon, ProductIdentity) {
  EXPECT_EQ(ox3::companyName(), "Marnel");
  EXPECT_EQ(ox3::simulatorVersion(), "1.0");
  EXPECT_FALSE(ox3::copyrightString().empty());
  EXPECT_EQ(ox3::copyrightString().find('\n'), std::string::npos);

  const std::string& name = ox3::simulatorName();
  EXPECT_EQ(name, "Vantor");
  ox3::setSimulatorName("Other");
  EXPECT_EQ(name, "Other");
  EXPECT_EQ(ox3::simulatorName(), "Other");
  // The name is shared by the whole process, and references to it see each change, so it is put
  // back for later tests.
  ox3::setSimulatorName("Vantor");
}

}  // namespace
