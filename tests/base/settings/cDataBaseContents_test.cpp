/*
 * Checks the table that maps record keys to record types, kept as two lists: plain entries and
 * entries with a version. Adding, removing and clearing raise contentsVersion and set
 * contentsChanged, and the tests reset that flag by hand to see which later calls touch it.
 * Serializing and reading back goes through one cDataBaseSerializer whose direction is switched
 * between the two steps. Merging compares contentsVersion of two versionized tables and reports
 * the differences in updatedKeys, removedKeys and addedKeys.
 */
#include "base/settings/cDataBaseContents.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/settings/cDataBaseSerializer.h"
#include "base/cExceptions.h"
#include "tests/base/byteTextTestSupport.h"

namespace {

using ox3::cDataBaseContents;
using namespace ox3::dataBaseContentsTypes;
using keys = std::vector<unsigned long long>;

using ox3test::hex;

// Flattens the versioned list into key and version pairs, so one comparison covers contents and
// order.
std::vector<std::pair<unsigned long long, unsigned long long>> versions(const cDataBaseContents& c) {
  std::vector<std::pair<unsigned long long, unsigned long long>> out;
  for (const auto& e : c.entriesWithVersion) out.emplace_back(e.entryKey, e.entryVersion);
  return out;
}

TEST(DataBaseContents, EmptyTableRecordIs32Bytes) {
  cDataBaseContents c;
  EXPECT_EQ(c.maxKey, 99u);
  ox3::cDataBaseSerializer s;
  c.serialize(s);
  // Numbers are stored with the low byte first: the final eight bytes are 0x63 = 99, the maxKey of
  // a new table. The fields add up to 4 + 4 + 8 + 4 + 4 + 8 = 32 bytes.
  EXPECT_EQ(hex(s.getBufferAsString()),
            "0C000000" "13000000" "0000000000000000" "1E000000" "13000000" "6300000000000000");
}

TEST(DataBaseContents, AddingIsIdempotentAndRefusesAnotherType) {
  cDataBaseContents c;
  c.addEntry(100, dbViewerConfiguration);
  c.addEntry(100, dbViewerConfiguration);
  // The repeated add changes neither the list nor the version, so callers may register a key again
  // on each save.
  EXPECT_EQ(c.entries.size(), 1u);
  EXPECT_EQ(c.contentsVersion, 1u);
  EXPECT_TRUE(c.contentsChanged);
  c.contentsChanged = false;
  EXPECT_THROW(c.addEntry(100, dbEditorSettings), ox3::cSqliteDataBaseException);
  EXPECT_THROW(c.addEntryWithVersion(100, dbEditorSettings, 3), ox3::cSqliteDataBaseException);
  EXPECT_EQ(c.entries.size(), 1u);
  EXPECT_TRUE(c.entriesWithVersion.empty());
  EXPECT_EQ(c.contentsVersion, 1u);
  EXPECT_FALSE(c.contentsChanged);
}

TEST(DataBaseContents, LookupsSearchPlainThenVersionedEntries) {
  cDataBaseContents c;
  c.addEntry(100, dbViewerConfiguration);
  c.addEntry(101, dbEditorSettings);
  c.addEntryWithVersion(90, dbViewerConfiguration, 4);
  c.addEntry(102, dbViewerConfiguration);
  // Starts with foreign values to show that the lookup replaces the vector's contents instead of
  // appending.
  keys found{1, 2, 3};
  c.getEntriesForType(dbViewerConfiguration, found);
  // Key 90 was added before 102 but comes last, because the plain list is searched completely
  // before the versioned one.
  EXPECT_EQ(found, (keys{100, 102, 90}));
  c.getEntriesForType(41, found);
  EXPECT_EQ(found, keys{101});
  EXPECT_EQ(c.getNumberOfEntriesForType(dbViewerConfiguration), 3u);
  EXPECT_EQ(c.getNumberOfEntriesForType(dbEditorSettings), 1u);
  EXPECT_EQ(c.getTypeForEntry(90), dbViewerConfiguration);
  EXPECT_EQ(c.getTypeForEntry(105), 0u);
  EXPECT_EQ(c.getEntry(105), nullptr);
  ASSERT_NE(c.getEntry(101), nullptr);
  EXPECT_EQ(c.getEntry(101)->entryType, dbEditorSettings);
  EXPECT_FALSE(c.checkIfEntryExists(105, dbLexer));
  EXPECT_TRUE(c.checkIfEntryExists(90, dbViewerConfiguration));
  // An unknown key yields false, but a known key under another type throws, so false cannot hide a
  // type conflict.
  EXPECT_THROW(c.checkIfEntryExists(90, dbLexer), ox3::cSqliteDataBaseException);
}

TEST(DataBaseContents, RemoveAndClearCountVersions) {
  cDataBaseContents c;
  c.addEntry(100, dbLexer);
  c.addEntryWithVersion(100 + 1, dbLexer, 1);
  c.addEntry(102, dbLexer);
  c.contentsChanged = false;
  EXPECT_FALSE(c.removeEntry(555));
  // Three adds make version 3 and the failed removal adds nothing. The two removals below lead to
  // 5, and clearing the one remaining entry to 6.
  EXPECT_EQ(c.contentsVersion, 3u);
  EXPECT_FALSE(c.contentsChanged);
  EXPECT_TRUE(c.removeEntry(100));
  EXPECT_TRUE(c.removeEntry(101));
  EXPECT_EQ(c.contentsVersion, 5u);
  EXPECT_TRUE(c.contentsChanged);
  c.clear();
  EXPECT_EQ(c.contentsVersion, 6u);
  c.clear();  // empty: untouched
  EXPECT_EQ(c.contentsVersion, 6u);
  EXPECT_EQ(c.maxKey, 99u);
}

TEST(DataBaseContents, VersionizedTableRoundTripsAndTakesOverPlainEntries) {
  cDataBaseContents c;
  c.versionized = true;
  c.addEntry(100, dbLexer);  // versionized: stored with version 0
  c.addEntryWithVersion(101, dbLanguage, 7);
  // Goes straight into the plain list, since addEntry on a versionized table would file it with
  // the versioned entries. Reading back then has a plain entry to convert: 50 ends up last with
  // version 0.
  c.entries.emplace_back(50, dbKeywordList);
  c.maxKey = 101;
  ox3::cDataBaseSerializer s;
  c.serialize(s);

  cDataBaseContents back;
  back.versionized = true;
  // The same buffer now serves as input; unreadSize of 0 afterwards proves that reading consumes
  // exactly what writing produced.
  s.serializing = false;
  back.deserialize(s);
  EXPECT_EQ(s.unreadSize(), 0u);
  EXPECT_TRUE(back.entries.empty());
  EXPECT_EQ(versions(back), (std::vector<std::pair<unsigned long long, unsigned long long>>{
                                {100, 0}, {101, 7}, {50, 0}}));
  EXPECT_EQ(back.maxKey, 101u);
  EXPECT_EQ(back.contentsVersion, c.contentsVersion);
}

TEST(DataBaseContents, SetVersionMarksChangeButKeepsTableVersion) {
  cDataBaseContents c;
  c.addEntryWithVersion(100, dbLexer, 1);
  c.contentsChanged = false;
  // Setting the version an entry already has is no change, so the table is not marked for writing.
  c.setVersionForIndex(100, 1);
  EXPECT_FALSE(c.contentsChanged);
  c.setVersionForIndex(100, 2);
  EXPECT_TRUE(c.contentsChanged);
  EXPECT_EQ(c.entriesWithVersion[0].entryVersion, 2u);
  EXPECT_EQ(c.contentsVersion, 1u);
}

TEST(DataBaseContents, MergeTakesOverNewerTable) {
  // Each add raises contentsVersion by one, so the length of the list also sets the version of the
  // table: three entries give 3.
  const auto make = [](std::vector<std::pair<unsigned long long, unsigned long long>> list) {
    cDataBaseContents c;
    c.versionized = true;
    for (auto [key, version] : list) c.addEntryWithVersion(key, dbSavedProfile, version);
    return c;
  };
  cDataBaseContents newer = make({{100, 2}, {102, 1}, {105, 3}});
  // Has to exceed the 3 that mine reaches, otherwise the merge would be refused as not newer.
  newer.contentsVersion = 40;
  using list = std::vector<std::pair<unsigned long long, unsigned long long>>;
  for (bool removeMissing : {false, true}) {
    cDataBaseContents mine = make({{100, 1}, {101, 1}, {102, 1}});
    mine.contentsChanged = false;
    EXPECT_TRUE(mine.mergeNewVersion(newer, removeMissing));
    // Key 100 went from version 1 to 2, 102 is equal on both sides and goes unreported, and 101
    // exists in mine alone. It is listed as removed in both rounds, but the entry itself goes only
    // when removeMissing is set.
    EXPECT_EQ(mine.updatedKeys, keys{100});
    EXPECT_EQ(mine.removedKeys, keys{101});
    EXPECT_EQ(mine.addedKeys, keys{105});
    EXPECT_EQ(mine.contentsVersion, 40u);
    // The merged state came from the other table, so it does not count as a local change to be
    // written back.
    EXPECT_FALSE(mine.contentsChanged);
    const list expected = removeMissing ? list{{100, 2}, {102, 1}, {105, 3}}
                                        : list{{100, 2}, {101, 1}, {102, 1}, {105, 3}};
    EXPECT_EQ(versions(mine), expected);
  }

  // An entry only in the newer table between two of ours is taken over in order.
  cDataBaseContents mine = make({{100, 1}, {110, 1}});
  EXPECT_TRUE(mine.mergeNewVersion(make({{100, 1}, {105, 1}, {110, 1}}), false));
  EXPECT_EQ(mine.addedKeys, keys{105});
  EXPECT_EQ(versions(mine), (list{{100, 1}, {105, 1}, {110, 1}}));

  cDataBaseContents same = make({{100, 1}});
  // Both tables have version 1, and an equal version is not newer.
  EXPECT_FALSE(same.mergeNewVersion(make({{100, 1}}), true));

  cDataBaseContents plain;
  plain.addEntry(100, dbSavedProfile);
  // A leftover key shows that the result lists are cleared even when the merge is refused, as here
  // for a table that is not versionized, although 40 is above its version 1.
  plain.addedKeys = {1};
  EXPECT_FALSE(plain.mergeNewVersion(newer, true));
  EXPECT_TRUE(plain.addedKeys.empty());
  EXPECT_EQ(plain.contentsVersion, 1u);
  EXPECT_EQ(plain.entries.size(), 1u);
}

TEST(DataBaseContents, PrintListsEveryEntry) {
  cDataBaseContents c;
  testing::internal::CaptureStdout();
  c.p();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  c.addEntry(100, dbViewerConfiguration);
  c.addEntryWithVersion(101, dbLexer, 7);
  // Reading the captured text ended the first capture, so a second one has to be started.
  testing::internal::CaptureStdout();
  c.p();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "record 100 of type 3\nrecord 101 of type 45 version 7\n");
}

}  // namespace
