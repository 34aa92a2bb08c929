/*
 * Feeds cOxFilePath literal texts and compares the resulting names, absolute flags and components
 * with expected values, mostly row by row from tables. The table loops that parse text build a new
 * path for each row, so no row inherits state from the one before. Tests that set or unset
 * environment variables hold a cEnvGuard, and tests of reporting attach a cCollectingSink before
 * calling setPath, because expansion and its reports happen during that call. One test changes the
 * working directory of the whole process and has to change it back itself.
 */
#include "base/files/cOxFilePath.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/base/cOxFilePathTestSupport.h"

namespace {

using ox3::cOxFilePath;
using ox3test::cCollectingSink;
using ox3test::cEnvGuard;
using ox3test::cTempDir;

// Gives the whole expected message. The reference is quoted with its dollar sign and braces, so
// "$X" and "${X}" lead to different messages.
std::string unresolved(const std::string& reference) {
  return "Could not resolve system variable \"" + reference + "\" in file path.";
}

struct ParseCase {
  std::string text;
  std::string name;
  bool absolute;
  std::string fileName;
};

// Backslash and caret count as separators, and surrounding white space is dropped. In
// "a/b/../../.." the first two ".." cancel b and a, and the third has nothing left to cancel, so
// it stays. An absolute path keeps a surplus ".." too: "/../x" does not become "/x". A leading
// caret gives a path from the root, but a leading backslash is dropped and leaves a relative one.
TEST(cOxFilePath, ParsesTextIntoComponents) {
  const std::vector<ParseCase> cases = {
      {"  /tmp/x/ ", "/tmp/x", true, "x"},
      {"\t/tmp/y\r\n", "/tmp/y", true, "y"},
      {"/", "/", true, ""},
      {"", "", false, ""},
      {"   ", "", false, ""},
      {"../../b", "../../b", false, "b"},
      {"a/b/../../..", "..", false, ".."},
      {"a/./b//c/", "a/b/c", false, "c"},
      {"a/../b", "b", false, "b"},
      {"/../x", "/../x", true, "x"},
      {"./a", "a", false, "a"},
      {"Q:\\dir\\f.txt", "Q:/dir/f.txt", false, "f.txt"},
      {"\\abs", "abs", false, "abs"},
      {"a^b", "a/b", false, "b"},
      {"^etc^x", "/etc/x", true, "x"},
  };
  for (const ParseCase& c : cases) {
    cOxFilePath path(c.text);
    EXPECT_EQ(path.name(), c.name) << "text '" << c.text << "'";
    EXPECT_EQ(path.isAbsolutePath(), c.absolute) << "text '" << c.text << "'";
    EXPECT_EQ(path.fileName(), c.fileName) << "text '" << c.text << "'";
  }
}

// A bare $NAME is expanded only when a separator follows it, so "$HOME" and "/files/$OXT_V" stay
// as they are. The braced form needs no separator, and without its closing brace the name runs to
// the end of the text. A tilde counts only as the first character.
TEST(cOxFilePath, ExpandsHomeAndVariables) {
  cEnvGuard env;
  env.set("HOME", "/home/u");
  env.set("OXT_V", "val");
  // Needs two passes: "${OXT_OUTER}/" becomes "x$OXT_V/", then "xval/", and loses its slash as a
  // path. Without that slash the inner bare reference would have no separator after it and would
  // stay.
  env.set("OXT_OUTER", "x$OXT_V");
  const std::vector<ParseCase> cases = {
      {"~/x", "/home/u/x", true, "x"},
      {"~", "/home/u", true, "u"},
      {"~user/x", "/home/u/user/x", true, "x"},
      {"a~b", "a~b", false, "a~b"},
      {"${HOME}", "/home/u", true, "u"},
      {"$HOME", "$HOME", false, "$HOME"},
      {"$HOME/a/$HOME/b", "/home/u/a/home/u/b", true, "b"},
      {"x/${OXT_V}/y", "x/val/y", false, "y"},
      {"x${OXT_V}y", "xvaly", false, "xvaly"},
      {"$OXT_V\\z", "val/z", false, "z"},
      {"/files/$OXT_V", "/files/$OXT_V", true, "$OXT_V"},
      {"${OXT_V", "val", false, "val"},
      {"${}/a", "${}/a", false, "a"},
      {"$/a", "$/a", false, "a"},
      // A reference brought in by a value is expanded in a later pass.
      {"${OXT_OUTER}/", "xval", false, "xval"},
  };
  for (const ParseCase& c : cases) {
    cOxFilePath path(c.text);
    EXPECT_EQ(path.name(), c.name) << "text '" << c.text << "'";
    EXPECT_EQ(path.isAbsolutePath(), c.absolute) << "text '" << c.text << "'";
    EXPECT_EQ(path.fileName(), c.fileName) << "text '" << c.text << "'";
  }
}

// A reference that cannot be resolved stays in the name unchanged and is reported once. A variable
// that is set but empty counts as unresolved, just like an unset one.
TEST(cOxFilePath, ReportsUnresolvedReferenceAsWritten) {
  cEnvGuard env;
  env.unset("OXT_UNSET");
  env.set("OXT_EMPTY", "");
  struct Case {
    std::string text;
    std::string name;
    std::string reference;
  };
  const std::vector<Case> cases = {
      {"/a/$OXT_UNSET/b", "/a/$OXT_UNSET/b", "$OXT_UNSET"},
      {"/a/${OXT_UNSET}/b", "/a/${OXT_UNSET}/b", "${OXT_UNSET}"},
      {"/a/$OXT_EMPTY/b", "/a/$OXT_EMPTY/b", "$OXT_EMPTY"},
  };
  for (const Case& c : cases) {
    cCollectingSink sink;
    cOxFilePath path;
    // The text constructors expand at once, before a sink could be attached, so the path starts
    // out empty and gets its text through setPath.
    path.setLoggerCallBack(&sink);
    path.setPath(c.text);
    EXPECT_EQ(path.name(), c.name);
    EXPECT_EQ(sink.textsAt(3), std::vector<std::string>{unresolved(c.reference)});
    // The level-7 report of the lookup stays below the default threshold.
    EXPECT_TRUE(sink.textsAt(7).empty());
  }
}

// Without a value for HOME the tilde is an ordinary first component, which makes the path
// relative.
TEST(cOxFilePath, UnsetHomeKeepsTilde) {
  cEnvGuard env;
  env.unset("HOME");
  cOxFilePath path("~/x");
  EXPECT_EQ(path.name(), "~/x");
  EXPECT_FALSE(path.isAbsolutePath());
}

// Expansion repeats as long as values bring in new references, so a variable that names itself
// would never finish without a limit. "$OXT_LOOP/x" turns into "a/$OXT_LOOP/x", then
// "a/a/$OXT_LOOP/x", and so on.
TEST(cOxFilePath, SelfReferringVariableEndsAndIsReported) {
  cEnvGuard env;
  // Grows by one level per pass, and doubles per pass.
  env.set("OXT_LOOP", "a/$OXT_LOOP");
  env.set("OXT_TWICE", "${OXT_TWICE}${OXT_TWICE}");
  struct Case {
    std::string text;
    std::string reference;
  };
  for (const Case& c : std::vector<Case>{{"$OXT_LOOP/x", "$OXT_LOOP"},
                                         {"/${OXT_TWICE}/x", "${OXT_TWICE}"}}) {
    cCollectingSink sink;
    cOxFilePath path;
    path.setLoggerCallBack(&sink);
    path.setPath(c.text);
    EXPECT_NE(path.name().find(c.reference), std::string::npos) << c.text;
    // The braced reference has 12 characters: 13 doublings make 98304 of them, 14 make 196608. The
    // doubling row therefore has to stop by the 13th to pass.
    EXPECT_LT(path.name().size(), 100000u) << c.text;
    // One report is expected however many copies of the reference the text still holds.
    EXPECT_EQ(sink.textsAt(3), std::vector<std::string>{unresolved(c.reference)}) << c.text;
  }
}

// Null text reads as empty, a length cuts the text ("/abcdef" with 4 gives "/abc"), and a null
// file name leaves the directory alone. The casts make the arguments const char*, so the raw-text
// overloads are the ones called.
TEST(cOxFilePath, ConstructorsFromRawAndWideText) {
  EXPECT_EQ(cOxFilePath(static_cast<const char*>(nullptr)).name(), "");
  EXPECT_EQ(cOxFilePath(static_cast<const char*>(nullptr), 4).name(), "");
  EXPECT_EQ(cOxFilePath("/abcdef", 4).name(), "/abc");
  EXPECT_EQ(cOxFilePath(std::string("/d"), static_cast<const char*>(nullptr)).name(), "/d");
  EXPECT_EQ(cOxFilePath(std::string("/d"), "f").name(), "/d/f");
  EXPECT_EQ(cOxFilePath(std::wstring(L"/tmp/w/x")).name(), "/tmp/w/x");
  cOxFilePath wide;
  wide.setPath(std::wstring(L"a\\b"));
  EXPECT_EQ(wide.name(), "a/b");
}

// The file is always placed below the directory: "/lib/x" joined to "/opt" gives "/opt/lib/x",
// where std::filesystem's operator/ would give "/lib/x". Dots are resolved across the seam, so
// "/opt/a" and "../b" give "/opt/b".
TEST(cOxFilePath, JoinsDirectoryAndFile) {
  struct Case {
    std::string directory, file, name;
  };
  const std::vector<Case> cases = {
      {"/opt", "lib/x", "/opt/lib/x"},
      {"/opt", "/lib/x", "/opt/lib/x"},
      {"/opt/", "x", "/opt/x"},
      {"/opt", "", ""},
      {"", "x", "/x"},
      {" /opt", "x ", "/opt/x"},
      {"/opt/a", "../b", "/opt/b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cOxFilePath(c.directory, c.file).name(), c.name) << c.directory << " + " << c.file;
}

// Unlike setPath, /= neither splits, expands nor resolves its text: "x/y" is one component and
// ".." cancels nothing.
TEST(cOxFilePath, AppendsOneComponentVerbatim) {
  cOxFilePath path("/base");
  EXPECT_EQ(path.name(), "/base");  // fills the cache, which the append must drop
  path /= std::string("x/y");
  EXPECT_EQ(path.fileName(), "x/y");
  EXPECT_EQ(path.name(), "/base/x/y");
  path /= std::string("..");
  EXPECT_EQ(path.fileName(), "..");
  path /= std::wstring(L"$HOME");
  EXPECT_EQ(path.fileName(), "$HOME");
  EXPECT_EQ(path.name(), "/base/x/y/../$HOME");
  // The two calls take off "$HOME" and then the literal "..", which leaves "x/y" as the last
  // component.
  path.directoryUp();
  path.directoryUp();
  EXPECT_EQ(path.name(), "/base/x/y");
}

// The extension starts at the last dot of the file name and includes it. A leading dot counts as
// well, so ".bashrc" is all extension and has an empty stem, unlike in std::filesystem.
TEST(cOxFilePath, ExtensionQueries) {
  struct Case {
    std::string text, extension, lower, withoutExtension;
  };
  const std::vector<Case> cases = {
      {"/d/archive.tar.gz", ".gz", ".gz", "archive.tar"},
      {"/d/README", "", "", "README"},
      {"/d/.bashrc", ".bashrc", ".bashrc", ""},
      {"/d/Data.CSV", ".CSV", ".csv", "Data"},
      {"/", "", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    const cOxFilePath path(c.text);
    EXPECT_EQ(path.extension(), c.extension) << c.text;
    EXPECT_EQ(path.extensionLowerCase(), c.lower) << c.text;
    EXPECT_EQ(path.fileNameWithoutExtension(), c.withoutExtension) << c.text;
  }
}

// The new extension may come with or without its dot, and only the last one is replaced: "a.b.c"
// becomes "a.b.x". As ".profile" is all extension, "bak" turns it into ".bak".
TEST(cOxFilePath, ChangesExtension) {
  struct Case {
    std::string text, extension, name;
  };
  const std::vector<Case> cases = {
      {"/d/data.csv", "txt", "/d/data.txt"},  {"/d/data.csv", ".txt", "/d/data.txt"},
      {"/d/data.csv", "", "/d/data"},         {"/d/data", "", "/d/data"},
      {"/d/.profile", "bak", "/d/.bak"},      {"/d/a.b.c", "x", "/d/a.b.x"},
      {"", "txt", ""},
  };
  for (const Case& c : cases) {
    cOxFilePath path(c.text);
    // Fills the cached name first, so a change that failed to drop the cache would show up as the
    // old name below.
    path.name();
    path.changeExtension(c.extension);
    EXPECT_EQ(path.name(), c.name) << c.text << " with " << c.extension;
  }
  cOxFilePath path("/d/x.log");
  path.name();
  path.removeExtension();
  EXPECT_EQ(path.name(), "/d/x");
}

// The root is its own parent, while the parent of a single relative component is empty and stays
// relative.
TEST(cOxFilePath, ParentPath) {
  struct Case {
    std::string text, parent;
    bool absolute;
  };
  for (const Case& c : std::vector<Case>{{"/a", "/", true},
                                         {"/", "/", true},
                                         {"a", "", false},
                                         {"/a/b/c", "/a/b", true},
                                         {"", "", false}}) {
    const cOxFilePath path(c.text);
    cOxFilePath parent = path.getParentPath();
    EXPECT_EQ(parent.name(), c.parent) << c.text;
    EXPECT_EQ(parent.isAbsolutePath(), c.absolute) << c.text;
  }
  cOxFilePath file("/a/b");
  file.removeFileName();
  EXPECT_EQ(file.name(), "/a");
}

TEST(cOxFilePath, CopiesShareTheCallBack) {
  cEnvGuard env;
  env.unset("OXT_UNSET");
  // Declared before the paths that are given its address, so it is destroyed after them.
  cCollectingSink sink;
  cOxFilePath original;
  original.setLoggerCallBack(&sink);
  cOxFilePath copy(original);
  copy.setPath("$OXT_UNSET/a");
  cOxFilePath assigned;
  assigned = original;
  assigned.setPath("${OXT_UNSET}");
  EXPECT_EQ(sink.textsAt(3),
            (std::vector<std::string>{unresolved("$OXT_UNSET"), unresolved("${OXT_UNSET}")}));
}

// simplifyPath edits the caller's string in place and, unlike name(), keeps a trailing slash:
// "a/./b/../c/" becomes "a/c/". Variables and tildes are left alone.
TEST(cOxFilePath, SimplifiesTextWithoutExpansion) {
  const cOxFilePath path;
  struct Case {
    std::string text, simplified;
  };
  const std::vector<Case> cases = {
      {"a/./b/../c/", "a/c/"},  {"/../x", "/../x"},       {"../../a", "../../a"},
      {"a/b/../../..", ".."},   {"a\\b/../c", "c"},       {"//x//y", "/x/y"},
      {"", ""},                 {"$HOME/~", "$HOME/~"},   {"/a/..", "/"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    path.simplifyPath(text);
    EXPECT_EQ(text, c.simplified) << c.text;
  }
  std::vector<std::string> pieces;
  bool absolute = false;
  bool trailing = false;
  // splitPath cuts at forward slashes only, so "a\b" stays one piece, although simplifyPath would
  // turn its backslash into a separator. The empty piece between the two slashes is dropped.
  path.splitPath("/a\\b//c/", pieces, absolute, trailing);
  EXPECT_EQ(pieces, (std::vector<std::string>{"a\\b", "c"}));
  EXPECT_TRUE(absolute);
  EXPECT_TRUE(trailing);
}

TEST(cOxFilePath, TextTests) {
  const cOxFilePath path;
  EXPECT_TRUE(path.checkIsAbsoluteFilePath("/x"));
  EXPECT_FALSE(path.checkIsAbsoluteFilePath("x/"));
  EXPECT_FALSE(path.checkIsAbsoluteFileName(""));
  EXPECT_FALSE(path.isDrive());
  EXPECT_EQ(cOxFilePath::getTmpFolderStatic(), "/tmp");
}

TEST(cOxFilePath, CurrentDirectoryLongerThanFirstBuffer) {
  cTempDir temp;
  const std::string original = std::filesystem::current_path().string();
  // Well past the first 128-byte buffer.
  std::string deep = temp.path();
  // Each round adds 61 characters, 366 in all, while every single directory name stays short
  // enough for common file systems.
  for (int i = 0; i < 6; ++i) deep += "/" + std::string(60, static_cast<char>('a' + i));
  std::filesystem::create_directories(deep);
  ASSERT_EQ(::chdir(deep.c_str()), 0);
  cOxFilePath path;
  const std::string current = path.getCurrentPathName();
  path.setFromCurrentPath("x/../y");
  const std::string completed = path.name();
  path.setFromCurrentPath("");
  const std::string empty = path.name();
  // The results are gathered first and the old directory restored before they are compared, so a
  // failed comparison cannot leave later tests in the temporary directory.
  ASSERT_EQ(::chdir(original.c_str()), 0);

  EXPECT_EQ(current, deep);
  EXPECT_EQ(completed, deep + "/y");
  EXPECT_EQ(empty, "");
  cOxFilePath here;
  here.setToCurrentPath();
  EXPECT_EQ(here.name(), original);
  EXPECT_EQ(here.getCurrentPath().name(), original);
}

// The home folder is looked up at each call, not stored: the same object returns a different
// answer once HOME is unset.
TEST(cOxFilePath, HomeFolder) {
  cEnvGuard env;
  env.set("HOME", "/home/u");
  cOxFilePath path;
  EXPECT_EQ(path.getHomeFolder(), "/home/u");
  EXPECT_EQ(cOxFilePath::getHomeFolderStatic(), "/home/u");
  EXPECT_EQ(path.evaluateEnv("HOME"), "/home/u");
  env.unset("HOME");
  EXPECT_EQ(path.getHomeFolder(), "");
}

}  // namespace
