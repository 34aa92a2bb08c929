/*
 * Walks small temporary directories and checks what the iterator yields, when it ends and how it
 * compares. Opened on a path, it stands on the first visible entry at once; a default-made one is
 * the end, which an exhausted or unopenable one equals. Directory order is not fixed, so names are
 * collected in a set.
 */
#include "base/files/cOxFilePathIterator.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/base/cOxFilePathTestSupport.h"

namespace {

using ox3::cOxFilePath;
using ox3::cOxFilePathIterator;
using ox3test::cTempDir;

std::set<std::string> entryNames(const std::string& directory) {
  cOxFilePath path(directory);
  std::set<std::string> names;
  cOxFilePathIterator end;
  for (cOxFilePathIterator it(path); it != end; ++it) names.insert(it.entryName());
  return names;
}

TEST(cOxFilePathIterator, VisitsEveryVisibleEntry) {
  cTempDir temp;
  temp.file("d/data.csv");
  temp.file("d/b");
  temp.dir("d/sub");
  temp.link("d/link", "nowhere");
  temp.file("d/.hidden");
  temp.dir("d/.git");
  // A link that leads nowhere is still an entry, while names that begin with a dot are left out,
  // files and directories alike.
  EXPECT_EQ(entryNames(temp / "d"), (std::set<std::string>{"b", "data.csv", "link", "sub"}));
}

TEST(cOxFilePathIterator, YieldsNothingWithoutVisibleEntries) {
  cTempDir temp;
  temp.file("hidden/.a");
  temp.dir("hidden/.b");
  // Four ways to have nothing: dotted entries only, an empty directory, a plain file and a missing
  // path.
  for (const std::string& directory :
       {temp / "hidden", temp.dir("empty"), temp.file("plain"), temp / "missing"}) {
    cOxFilePath path(directory);
    cOxFilePathIterator it(path);
    EXPECT_TRUE(it == cOxFilePathIterator()) << directory;
    EXPECT_EQ(it.path().name(), "") << directory;
    it.nextEntry();  // harmless once exhausted or without a stream
    EXPECT_TRUE(it == cOxFilePathIterator()) << directory;
  }
}

TEST(cOxFilePathIterator, EntryPath) {
  cTempDir temp;
  temp.file("d/data.csv");
  cOxFilePath directory(temp / "d");
  cOxFilePathIterator it(directory);
  cOxFilePath entry = it.path();
  EXPECT_EQ(entry.name(), temp / "d/data.csv");
  EXPECT_EQ(entry.fileName(), "data.csv");
  EXPECT_EQ(it.entryName(), "data.csv");
  it++;
  EXPECT_TRUE(it == cOxFilePathIterator());
  EXPECT_EQ(it.entryName(), "");
}

TEST(cOxFilePathIterator, EntryNamesAreParsedAsPathText) {
  cTempDir temp;
  temp.file("d/a\\b");
  cOxFilePath directory(temp / "d");
  cOxFilePathIterator it(directory);
  // A backslash is an ordinary character in a file name here, but a separator in path text. Only
  // entryName() therefore still names this file; path() gives d/a/b, which does not exist.
  EXPECT_EQ(it.entryName(), "a\\b");
  EXPECT_EQ(it.path().name(), temp / "d/a/b");
}

TEST(cOxFilePathIterator, Comparison) {
  cTempDir temp;
  temp.file("d/one");
  temp.file("d/two");
  cOxFilePath directory(temp / "d");
  cOxFilePathIterator first(directory);
  cOxFilePathIterator second(directory);
  const cOxFilePathIterator end;
  // Iterators opened separately are equal when they stand on the same entry.
  EXPECT_TRUE(first == second);
  EXPECT_FALSE(first != second);
  EXPECT_TRUE(first != end);
  EXPECT_FALSE(end == first);
  ++second;
  EXPECT_TRUE(first != second);
  EXPECT_TRUE(second != end);
  ++second;
  EXPECT_TRUE(second == end);
  EXPECT_TRUE(end == cOxFilePathIterator());
}

}  // namespace
