#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/cOxLogger.h"
#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/cDataBaseSerializer.h"
#include "base/settings/settingsRecordItems.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace ox3::test {
namespace {

using namespace zeruZarurereConfiguration;

// A temporary HOME holding ~/.Marnel, a logger that keeps its messages,
// and the keys of the conf.db entries.
class wxZeruZarurereConfigurationPersistenceTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(home.ok());
    std::filesystem::create_directories(home / ".Marnel");
    environment.set("HOME", home.string());
    logger.setLoggerCallBack(&sink);
  }
  std::string path() const { return (home / ".Marnel/VantorWave/conf.db").string(); }
  unsigned long long key(int type) {
    ox3::cDataBaseInterface store(path(), ox3::sqliteDataBaseInterface::flagReadOnly);
    std::vector<unsigned long long> keys;
    store.getDataBaseInterfaceContents()->getEntriesForType(type, keys);
    return keys.empty() ? 0 : keys.front();
  }
  // Runs Python's sqlite3 on the file; its printed numbers.
  std::vector<double> python(const std::string& body) {
    return pythonNumbers("import sqlite3, struct\ndb = sqlite3.connect('" + path() + "')\n" + body);
  }

  // The recent files the main record holds, as Python reads them from the
  // layout: they follow autoReloadInterval (tag 21, a double) and
  // maxRecentFiles (tag 16, an int).
  std::list<std::string> storedRecentFiles() {
    return lines(pythonOutput(pythonRecentFiles() + "print('\\n'.join(files))\n"));
  }
  // What an older build's save does to the main record after it opened the
  // files, one after the other: it stores its list, the last opened first,
  // and keeps every other field, the times of use among them. The list it
  // stored.
  std::list<std::string> olderBuildOpens(const std::vector<std::string>& opened) {
    std::string names = "[";
    for (const std::string& file : opened) names += "'" + file + "',";
    return lines(pythonOutput(
        pythonRecentFiles() + "for f in " + names + "]:\n  files = [f] + [g for g in files if g != f]\n" +
        "files = files[:10]\n"
        "items = b''.join(struct.pack('<IQ', 19, len(f.encode())) + f.encode() for f in files)\n"
        "blob = blob[:20] + struct.pack('<IIQI', 13, 19, len(files), 11) + items + blob[end:]\n"
        "db.execute('update perm_data set data = ? where id = " + std::to_string(key(3)) + "', (blob,))\n"
        "db.commit()\n"
        "print('\\n'.join(files))\n"));
  }
  std::string pythonRecentFiles() {
    return "import sqlite3, struct\ndb = sqlite3.connect('" + path() + "')\n"
           "blob = bytes(db.execute('select data from perm_data where id = " + std::to_string(key(3)) +
           "').fetchone()[0])\n"
           "tag, element, n, text = struct.unpack_from('<IIQI', blob, 20)\n"
           "end = 40\n"
           "files = []\n"
           "for i in range(n):\n"
           "  t, length = struct.unpack_from('<IQ', blob, end)\n"
           "  files.append(blob[end + 12:end + 12 + length].decode())\n"
           "  end += 12 + length\n";
  }
  // Leaves out the main record's last items, as a build that knew fewer
  // fields wrote it.
  bool cutMainRecord(size_t items) {
    ox3::cDataBaseInterface store(path(), ox3::sqliteDataBaseInterface::flagReadWrite);
    const unsigned long long main = key(wxZeruZarurereConfiguration::getDbType());
    ox3::cDataBaseSerializer record;
    store.getFromDb(main, record, ox3::sqliteDataBaseInterface::tablePermData);
    const std::string full = record.getBufferAsString();
    std::vector<std::string_view> split;
    if (!ox3::settingsRecordItems::split(full, split) || split.size() <= items) return false;
    size_t cut = 0;
    for (size_t i = split.size() - items; i < split.size(); ++i) cut += split[i].size();
    ox3::cDataBaseSerializer older;
    older.setBufferString(full.substr(0, full.size() - cut));
    store.putToDb(main, older, ox3::sqliteDataBaseInterface::tablePermData);
    return true;
  }
  static std::list<std::string> lines(const std::string& text) {
    std::list<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.push_back(line);
    return out;
  }

  oxTestTempDirectory home{"oxconfhome"};
  oxTestEnvironment environment;
  oxTestLoggerSink sink;
  // Quiet messages are level 7.
  ox3::cOxLogger logger{7};
};

TEST_F(wxZeruZarurereConfigurationPersistenceTest, OnlyChangedEntriesAreWrittenAndARestartReadsThem) {
  wxZeruZarurereConfiguration writer;
  EXPECT_EQ(writer.confFileLocation, path());
  EXPECT_FALSE(writer.saveToConfig(logger));
  EXPECT_FALSE(std::filesystem::exists(path())) << "nothing changed, nothing created";

  writer.wxWaveformCalculatorConfiguration::mFlagChanged = true;
  writer.timeZoneType = 3;
  writer.utcOffset = 5.5;
  writer.keyBinding(key_zoom_fit) = "CTRL+F";
  const std::string kept = (home / "kept.raw").string();
  std::ofstream(kept) << "x";
  writer.recentFiles = {kept, (home / "gone.raw").string()};
  writer.axisFont = "Sans 9";
  writer.matlabCurveDataVariable = "data";
  writer.fft.setDimension(4096);
  writer.csvSeparatorKind = ox3::csvParser::sep_semicolon;
  EXPECT_TRUE(writer.saveToConfig(logger));
  EXPECT_TRUE(sink.has(7, "Saved configuration to " + path() + "."));
  EXPECT_FALSE(writer.getFlagConfigChanged());
  EXPECT_NE(key(3), 0u);
  EXPECT_EQ(key(36), 0u) << "the post-processing record had not changed";

  // Entry 3 against the layout worked out in Python: autoReloadInterval
  // (tag 21, 1.0), maxRecentFiles (tag 16, 10), then the list of two
  // recent files; it ends with the two MATLAB flags and three names, then
  // the times of use of the recent files (none: the list was set whole)
  // and the separator tables are read with (tag 18, 5 Semicolon), past
  // every field an older build reads.
  const std::vector<double> checks = python(
      "blob = db.execute('select data from perm_data where id = " + std::to_string(key(3)) + "').fetchone()[0]\n"
      "def text(s):\n  b = s.encode()\n  return struct.pack('<IIQ', 11, 19, len(b)) + b\n"
      "def item(s):\n  b = s.encode()\n  return struct.pack('<IQ', 19, len(b)) + b\n"
      "files = ['" + kept + "', '" + (home / "gone.raw").string() + "']\n"
      "head = struct.pack('<Id', 21, 1.0) + struct.pack('<Ii', 16, 10) + struct.pack('<IIQI', 13, 19, 2, 11)\n"
      "head += b''.join(item(f) for f in files)\n"
      "tail = struct.pack('<II', 34, 34) + text('curve_names') + text('curve_units') + text('data')\n"
      "tail += struct.pack('<IIQI', 12, 19, 0, 11) + struct.pack('<II', 18, 5)\n"
      "print(int(blob.startswith(head)), int(blob.endswith(tail)), len(blob))\n"
      "tz = struct.pack('<II', 18, 3) + struct.pack('<Id', 21, 5.5)\n"
      "print(int(tz in blob))\n");
  ASSERT_EQ(checks.size(), 4u);
  EXPECT_EQ(checks[0], 1.0);
  EXPECT_EQ(checks[1], 1.0);
  EXPECT_EQ(checks[3], 1.0);

  writer.recordChanged = true;
  writer.browserConfiguration.mFlagToBeSaved = true;
  EXPECT_FALSE(writer.saveToConfig(logger)) << "the main record was not written this time";
  EXPECT_FALSE(writer.recordChanged || writer.browserConfiguration.mFlagToBeSaved);
  EXPECT_NE(key(36), 0u);
  EXPECT_NE(key(37), 0u);
  const unsigned long long mainKey = key(3);
  writer.setFlagConfigChanged(true);
  writer.saveToConfig(logger);
  EXPECT_EQ(key(3), mainKey) << "the first entry is rewritten in place";
  EXPECT_EQ(python("print(db.execute('select count(*) from perm_data').fetchone()[0])"),
            std::vector<double>{4.0}) << "three records and the contents";

  wxZeruZarurereConfiguration restarted;
  EXPECT_TRUE(restarted.loadFromConfig(logger));
  EXPECT_TRUE(restarted.confLoaded);
  EXPECT_TRUE(restarted.checkConfigLoadedOrDefinitelyFailed());
  EXPECT_FALSE(restarted.loadFromConfig(logger)) << "no attempt once loaded";
  EXPECT_EQ(restarted.timeZoneType, 3u);
  EXPECT_EQ(restarted.timeZoneName, "UTC+5.5");
  EXPECT_EQ(restarted.keyBinding(key_zoom_fit), "CTRL+F");
  EXPECT_EQ(restarted.recentFiles, std::list<std::string>{kept}) << "files that no longer exist are dropped";
  EXPECT_EQ(restarted.axisFont, "Sans 9") << "origin 0 keeps its fonts";
  EXPECT_EQ(restarted.fft.getDimension(), 4096);
  EXPECT_EQ(restarted.matlabCurveDataVariable, "data");
  EXPECT_FALSE(restarted.getFlagConfigChanged());
  for (const char* message : {"Loaded configuration from ", "Loaded post process configuration from ",
                              "Loaded browser from "})
    EXPECT_TRUE(sink.has(7, message + path() + ".")) << message;
}

TEST_F(wxZeruZarurereConfigurationPersistenceTest, DamagedTruncatedAndForeignRecords) {
  wxZeruZarurereConfiguration writer;
  writer.programOriginNumber = 4;
  writer.axisFont = "Serif 12";
  writer.timeZoneType = 2;
  writer.digitalCurveStyle.realLineStyle = curveStyle::dotted_line;
  writer.fft.setDimension(2048);
  writer.setFlagConfigChanged(true);
  writer.recordChanged = true;
  ASSERT_TRUE(writer.saveToConfig(logger));

  // Origin 4 is foreign to this program (0) but shares a group with 7.
  for (unsigned program : {0u, 7u}) {
    wxZeruZarurereConfiguration reader;
    reader.programOriginNumber = program;
    reader.loadFromConfig(logger);
    EXPECT_EQ(reader.axisFont, program == 0 ? "" : "Serif 12");
    EXPECT_EQ(reader.digitalCurveStyle.realLineStyle, curveStyle::solid_line);
    EXPECT_EQ(reader.fft.getDimension(), 2048);
  }

  // Entry 36 damaged by another writer: its defaults, to be saved again;
  // the main record is unaffected.
  python("db.execute('update perm_data set data = ? where id = " + std::to_string(key(36)) +
         "', (b'\\x07' * 9,))\ndb.commit()\nprint(1)");
  wxZeruZarurereConfiguration damaged;
  damaged.loadFromConfig(logger);
  EXPECT_TRUE(damaged.confLoaded);
  EXPECT_TRUE(damaged.recordChanged);
  EXPECT_EQ(damaged.fft.getDimension(), 1024);
  EXPECT_TRUE(sink.has(7, "Failed to load post process configuration from " + path() + "."));

  // Cut short inside the last value: a partial configuration.
  python("k = " + std::to_string(key(3)) + "\nb = db.execute('select data from perm_data where id = ?', (k,))"
         ".fetchone()[0]\ndb.execute('update perm_data set data = ? where id = ?', (b[:-1], k))\ndb.commit()\nprint(1)");
  sink.messages.clear();
  wxZeruZarurereConfiguration partial;
  partial.loadFromConfig(logger);
  EXPECT_TRUE(partial.confLoaded);
  EXPECT_EQ(partial.timeZoneType, 2u);
  EXPECT_EQ(partial.matlabCurveDataVariable, "curve_data");
  EXPECT_EQ(sink.textsAt(7).at(0), "Failed to load configuration from " + path() + ".");
  EXPECT_EQ(sink.textsAt(7).at(1), "Loaded PARTIAL configuration from " + path() + ".");

  // Cut inside the first steps: defaults, and attempts go on up to ten.
  python("k = " + std::to_string(key(3)) + "\ndb.execute('update perm_data set data = substr(data, 1, 30) "
         "where id = ?', (k,))\ndb.commit()\nprint(1)");
  wxZeruZarurereConfiguration early;
  early.autoReloadInterval = 7.0;
  int attempts = 0;
  while (early.loadFromConfig(logger)) ++attempts;
  EXPECT_EQ(attempts, 10);
  EXPECT_FALSE(early.confLoaded);
  EXPECT_EQ(early.autoReloadInterval, 1.0);
  EXPECT_EQ(early.timeZoneType, 0u);

  // An empty blob is a failed read too.
  python("db.execute('update perm_data set data = ? where id = " + std::to_string(key(3)) +
         "', (b'',))\ndb.commit()\nprint(1)");
  wxZeruZarurereConfiguration empty;
  empty.loadFromConfig(logger);
  EXPECT_FALSE(empty.confLoaded);
}

// A conf.db that SQLite no longer reads (its header overwritten, or the file
// cut after its first page) gives the defaults and the warning, once.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, ADamagedFileGivesTheDefaultsAndAMessage) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut after the first page" : "header overwritten");
    std::filesystem::remove(path());
    {
      wxZeruZarurereConfiguration writer;
      writer.keyBinding(key_zoom_in) = "Z";
      writer.setFlagConfigChanged(true);
      ASSERT_TRUE(writer.saveToConfig(logger));
    }
    if (cut) {
      std::filesystem::resize_file(path(), 4096);
    } else {
      std::fstream damage(path(), std::ios::in | std::ios::out | std::ios::binary);
      const std::string garbage(100, '\xA5');
      damage.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    sink.messages.clear();
    wxZeruZarurereConfiguration read;
    const std::string defaultBinding = read.keyBinding(key_zoom_in);
    EXPECT_TRUE(read.loadFromConfig(logger));
    EXPECT_FALSE(read.confLoaded);
    EXPECT_EQ(read.keyBinding(key_zoom_in), defaultBinding);
    read.loadFromConfig(logger);
    EXPECT_EQ(sink.count("Could not load configuration at " + path() + "."), 1) << sink.all();
  }
}

TEST_F(wxZeruZarurereConfigurationPersistenceTest, MissingFileAndSpecializationChosenBeforeLoading) {
  wxZeruZarurereConfiguration missing;
  EXPECT_TRUE(missing.loadFromConfig(logger));
  EXPECT_TRUE(sink.has(5, "Could not load configuration at " + path() + "."));
  EXPECT_FALSE(missing.confFileExisted);
  EXPECT_TRUE(missing.checkConfigLoadedOrDefinitelyFailed());
  EXPECT_FALSE(missing.loadFromConfig(logger));
  missing.resetFlagsForLoadingConfig();
  EXPECT_FALSE(missing.checkConfigLoadedOrDefinitelyFailed());

  wxZeruZarurereConfiguration writer;
  writer.keyBinding(key_zoom_in) = "Z";
  writer.setFlagConfigChanged(true);
  ASSERT_TRUE(writer.saveToConfig(logger));
  wxZeruZarurereConfiguration brevik;
  brevik.setCustomerSpecializationType("brevik");
  brevik.loadFromConfig(logger);
  EXPECT_EQ(brevik.keyBinding(key_zoom_in), "I");
  EXPECT_EQ(brevik.keyBinding(key_unzoom), "1");
  EXPECT_EQ(brevik.zoomBoxColor, 255u);

  // A store that cannot be made (its directory would be below a plain
  // file): the flags stay for the next try, and the system says why.
  std::ofstream(home / "plain") << "x";
  writer.confFileLocation = (home / "plain/conf.db").string();
  writer.setFlagConfigChanged(true);
  writer.recordChanged = true;
  EXPECT_FALSE(writer.saveToConfig(logger));
  EXPECT_TRUE(writer.getFlagConfigChanged());
  EXPECT_TRUE(writer.recordChanged);
  EXPECT_TRUE(sink.has(3, "Could not save configuration to " + writer.confFileLocation +
                              " (unable to open database file: Not a directory).")) << sink.all();
}

// Two copies of the program on one home folder, each with its own
// configuration loaded from the same file: each end saves only what its
// copy changed, over what the file holds then, whichever ends first; a
// third start reads both changes, and a copy that changed nothing of the
// other's leaves it alone.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, TwoCopiesKeepEachOthersChangesInEitherOrder) {
  for (const bool whiteFirst : {true, false}) {
    SCOPED_TRACE(whiteFirst ? "the white background's copy ends first" : "the fonts' copy ends first");
    std::filesystem::remove(path());
    wxZeruZarurereConfiguration seed;
    seed.setFlagUseWhiteBackground(true);
    seed.axisFont = "Sans 9";
    seed.timeZoneType = 3;
    seed.setFlagConfigChanged(true);
    ASSERT_TRUE(seed.saveToConfig(logger));

    wxZeruZarurereConfiguration white, fonts;
    ASSERT_TRUE(white.loadFromConfig(logger));
    ASSERT_TRUE(fonts.loadFromConfig(logger));
    ASSERT_TRUE(white.mUseWhiteBackground && fonts.mUseWhiteBackground);
    white.setFlagUseWhiteBackground(false);
    white.setFlagConfigChanged(true);
    fonts.axisFont = "Serif 13";
    fonts.mWindowWidth = 1111;
    fonts.setFlagConfigChanged(true);
    wxZeruZarurereConfiguration& first = whiteFirst ? white : fonts;
    wxZeruZarurereConfiguration& second = whiteFirst ? fonts : white;
    ASSERT_TRUE(first.saveToConfig(logger));
    ASSERT_TRUE(second.saveToConfig(logger));

    wxZeruZarurereConfiguration next;
    ASSERT_TRUE(next.loadFromConfig(logger));
    EXPECT_FALSE(next.mUseWhiteBackground) << "the white background's copy changed it";
    EXPECT_EQ(next.axisFont, "Serif 13");
    EXPECT_EQ(next.mWindowWidth, 1111);
    EXPECT_EQ(next.timeZoneType, 3u) << "changed by neither";
    EXPECT_EQ(python("print(db.execute('select count(*) from perm_data').fetchone()[0])"),
              std::vector<double>{2.0}) << "one main record and the contents";

    // A later change of the same copy is again its own, and only that.
    white.timeZoneType = 1;
    white.setFlagConfigChanged(true);
    ASSERT_TRUE(white.saveToConfig(logger));
    wxZeruZarurereConfiguration last;
    ASSERT_TRUE(last.loadFromConfig(logger));
    EXPECT_EQ(last.timeZoneType, 1u);
    EXPECT_EQ(last.axisFont, "Serif 13") << "the other copy's font stays";
    EXPECT_FALSE(last.mUseWhiteBackground);
  }
}

// Two copies on one home each open a file of their own while a third, on
// the list before, is dropped by one of them: once both have ended, in
// either order, "Recently Opened" lists both new files, the one opened
// last first, and the dropped one stays dropped. A record without the
// times of use, as an older build writes it, still loads its list.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, TwoCopiesKeepEachOthersRecentFilesInTheOrderOfUse) {
  std::vector<std::string> files;
  for (const char* name : {"a.raw", "b.csv", "old.raw", "dropped.raw"}) {
    files.push_back((home / name).string());
    std::ofstream(files.back()) << "x\n";
  }
  const std::string &a = files[0], &b = files[1], &old = files[2], &dropped = files[3];
  for (const bool aEndsFirst : {true, false}) {
    SCOPED_TRACE(aEndsFirst ? "the copy that opened a ends first" : "the copy that opened b ends first");
    std::filesystem::remove(path());
    wxZeruZarurereConfiguration seed;
    seed.addLastOpenedFiles(dropped);
    seed.addLastOpenedFiles(old);
    ASSERT_TRUE(seed.saveToConfig(logger));

    wxZeruZarurereConfiguration first, second;
    ASSERT_TRUE(first.loadFromConfig(logger));
    ASSERT_TRUE(second.loadFromConfig(logger));
    ASSERT_EQ(first.recentFiles, (std::list<std::string>{old, dropped}));
    first.addLastOpenedFiles(a);
    first.recentFiles.remove(dropped);  // taken off the list by this copy
    second.addLastOpenedFiles(b);
    ASSERT_TRUE((aEndsFirst ? first : second).saveToConfig(logger));
    ASSERT_TRUE((aEndsFirst ? second : first).saveToConfig(logger));

    wxZeruZarurereConfiguration next;
    ASSERT_TRUE(next.loadFromConfig(logger));
    EXPECT_EQ(next.recentFiles, (std::list<std::string>{b, a, old}));
    EXPECT_EQ(next.getLastOpenedFiles(0), b);
  }
  // The main record as an older build writes it: every field but the last
  // two, the times of use and the separator tables are read with.
  ASSERT_TRUE(cutMainRecord(2));
  sink.messages.clear();
  wxZeruZarurereConfiguration fromOlder;
  ASSERT_TRUE(fromOlder.loadFromConfig(logger));
  EXPECT_TRUE(sink.has(7, "Loaded configuration from " + path() + ".")) << sink.all();
  // In the order the copy that ended last wrote them, the order of use.
  EXPECT_EQ(fromOlder.recentFiles, (std::list<std::string>{b, a, old}));
  EXPECT_TRUE(fromOlder.recentFileUses.empty());
}

// This build opens f12, f13 and f03, then the older build f14, f12 and
// f07: the older build stores its list in the order of use and leaves the
// times of use as this build wrote them, f12's older than f03's although
// f12 was opened again after it. The list's order stands over such times,
// at the next start and after that start's own save.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, AnOlderBuildInBetweenLeavesTheListInTheOrderOfUse) {
  std::vector<std::string> f(16);
  for (size_t i = 1; i < f.size(); ++i) {
    f[i] = (home / ((i < 10 ? "f0" : "f") + std::to_string(i) + ".raw")).string();
    std::ofstream(f[i]) << "x\n";
  }
  {
    wxZeruZarurereConfiguration earlier;
    for (size_t i = 1; i <= 11; ++i) earlier.addLastOpenedFiles(f[i]);
    ASSERT_TRUE(earlier.saveToConfig(logger));
    wxZeruZarurereConfiguration newer;
    ASSERT_TRUE(newer.loadFromConfig(logger));
    for (size_t i : {12, 13, 3}) newer.addLastOpenedFiles(f[i]);
    ASSERT_TRUE(newer.saveToConfig(logger));
  }
  std::list<std::string> used{f[7], f[12], f[14], f[3], f[13], f[11], f[10], f[9], f[8], f[6]};
  ASSERT_EQ(olderBuildOpens({f[14], f[12], f[7]}), used);

  wxZeruZarurereConfiguration next;
  ASSERT_TRUE(next.loadFromConfig(logger));
  EXPECT_EQ(next.recentFiles, used);
  next.addLastOpenedFiles(f[15]);
  ASSERT_TRUE(next.saveToConfig(logger));
  used.push_front(f[15]);
  used.pop_back();
  EXPECT_EQ(storedRecentFiles(), used);
  wxZeruZarurereConfiguration after;
  ASSERT_TRUE(after.loadFromConfig(logger));
  EXPECT_EQ(after.recentFiles, used);
}

// The separator chosen on the configuration page comes back after a
// restart. A record of a build whose tables were read with a guessed
// separator, whatever the record held (its default was Multiple Space),
// reads as Automatic and keeps its other fields, the times of use among
// them.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, TheTableSeparatorComesBackAndAnOlderRecordReadsAsAutomatic) {
  const std::string opened = (home / "t.csv").string();
  std::ofstream(opened) << "x\n";
  wxZeruZarurereConfiguration seed;
  EXPECT_EQ(seed.csvSeparatorKind, ox3::csvParser::sep_automatic);
  seed.csvSeparatorKind = ox3::csvParser::sep_semicolon;
  seed.addLastOpenedFiles(opened);
  ASSERT_TRUE(seed.saveToConfig(logger));
  wxZeruZarurereConfiguration next;
  ASSERT_TRUE(next.loadFromConfig(logger));
  EXPECT_EQ(next.csvSeparatorKind, ox3::csvParser::sep_semicolon);

  next.csvSeparatorKind = ox3::csvParser::sep_multiple_space;
  next.setFlagConfigChanged(true);
  ASSERT_TRUE(next.saveToConfig(logger));
  ASSERT_TRUE(cutMainRecord(1));
  wxZeruZarurereConfiguration fromOlder;
  ASSERT_TRUE(fromOlder.loadFromConfig(logger));
  EXPECT_EQ(fromOlder.csvSeparatorKind, ox3::csvParser::sep_automatic);
  EXPECT_EQ(fromOlder.recentFiles, std::list<std::string>{opened});
  EXPECT_EQ(fromOlder.recentFileUses.size(), 1u);
}

// Two copies that each open a file of their own over a full list store no
// more files than the list's limit, in the order of use.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, TwoCopiesStoreNoMoreRecentFilesThanTheLimit) {
  std::vector<std::string> f(13);
  for (size_t i = 1; i < f.size(); ++i) {
    f[i] = (home / ("g" + std::to_string(i) + ".raw")).string();
    std::ofstream(f[i]) << "x\n";
  }
  wxZeruZarurereConfiguration seed;
  for (size_t i = 1; i <= 10; ++i) seed.addLastOpenedFiles(f[i]);
  ASSERT_TRUE(seed.saveToConfig(logger));
  wxZeruZarurereConfiguration first, second;
  ASSERT_TRUE(first.loadFromConfig(logger));
  ASSERT_TRUE(second.loadFromConfig(logger));
  first.addLastOpenedFiles(f[11]);
  second.addLastOpenedFiles(f[12]);
  ASSERT_TRUE(second.saveToConfig(logger));
  ASSERT_TRUE(first.saveToConfig(logger));
  EXPECT_EQ(storedRecentFiles(),
            (std::list<std::string>{f[12], f[11], f[10], f[9], f[8], f[7], f[6], f[5], f[4], f[3]}));
}

// Two editions start at one moment on a home without viewer settings: the
// data logger's first read finds the file the HV control's first save has
// made but not filled yet, and tries again later; meanwhile it has opened
// its own file. The attempt that reads the HV control's record keeps what
// the data logger changed since its start, its recent file among it, and
// its save then lays only that over the file.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, ALaterLoadAttemptKeepsWhatThisCopyChangedSinceItsStart) {
  const std::string hv = (home / "hv.raw").string(), logged = (home / "logger.raw").string();
  for (const std::string& file : {hv, logged}) std::ofstream(file) << "x\n";
  {
    // The HV control's save has made the file and its tables, its record
    // not yet in.
    ox3::cDataBaseInterface creating(path(), ox3::sqliteDataBaseInterface::flagReadWriteMakePath);
  }
  wxZeruZarurereConfiguration dataLogger;
  dataLogger.noteStartedRecords();
  ASSERT_TRUE(dataLogger.loadFromConfig(logger));
  ASSERT_FALSE(dataLogger.confLoaded);
  ASSERT_FALSE(dataLogger.checkConfigLoadedOrDefinitelyFailed()) << "no later attempt is made";
  dataLogger.timeZoneType = 1;
  dataLogger.addLastOpenedFiles(logged);

  wxZeruZarurereConfiguration hvControl;
  hvControl.timeZoneType = 1;
  hvControl.axisFont = "Serif 13";
  hvControl.addLastOpenedFiles(hv);
  ASSERT_TRUE(hvControl.saveToConfig(logger));

  ASSERT_TRUE(dataLogger.loadFromConfig(logger));
  ASSERT_TRUE(dataLogger.confLoaded);
  EXPECT_EQ(dataLogger.recentFiles, (std::list<std::string>{hv, logged})) << "in the order of use";
  EXPECT_EQ(dataLogger.axisFont, "Serif 13");
  EXPECT_TRUE(dataLogger.checkChangedSinceNoted()) << "the end would not save the data logger's file";
  ASSERT_TRUE(dataLogger.getFlagConfigChanged());
  ASSERT_TRUE(dataLogger.saveToConfig(logger));
  EXPECT_EQ(storedRecentFiles(), (std::list<std::string>{hv, logged}));
}

// A save that cannot take the file (another program holds its write lock
// past the wait) leaves the file as it was and keeps the flags.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, ASaveThatCannotLockTheFileLeavesItAsItWas) {
  wxZeruZarurereConfiguration seed;
  seed.axisFont = "Sans 9";
  seed.setFlagConfigChanged(true);
  ASSERT_TRUE(seed.saveToConfig(logger));
  wxZeruZarurereConfiguration copy;
  ASSERT_TRUE(copy.loadFromConfig(logger));
  copy.axisFont = "Serif 13";
  copy.setFlagConfigChanged(true);
  {
    ox3::cDataBaseInterface other(path(), ox3::sqliteDataBaseInterface::flagReadWrite);
    ASSERT_TRUE(other.executeQuery("BEGIN IMMEDIATE;"));
    EXPECT_FALSE(copy.saveToConfig(logger));
    other.executeQuery("ROLLBACK;");
  }
  EXPECT_TRUE(copy.getFlagConfigChanged());
  bool told = false;
  for (const std::string& text : sink.textsAt(3)) told |= text.rfind("Could not save configuration to " + path(), 0) == 0;
  EXPECT_TRUE(told) << sink.all();
  wxZeruZarurereConfiguration reread;
  ASSERT_TRUE(reread.loadFromConfig(logger));
  EXPECT_EQ(reread.axisFont, "Sans 9");
  ASSERT_TRUE(copy.saveToConfig(logger));
}

// Another program made a FIFO or a folder where the viewer keeps its
// settings: a save and a load each fail at once, said in the viewer's own
// words with the reason, and the FIFO is never waited on.
TEST_F(wxZeruZarurereConfigurationPersistenceTest, ASettingsNameThatIsNoRegularFileFailsAtOnceSayingWhy) {
  std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
  struct planted {
    const char* what;
    std::function<void()> plant;
    std::string reason;
  };
  const planted cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path().c_str(), 0666), 0); },
       "the FIFO \"" + path() + "\" is no regular file"},
      {"a folder", [&] { std::filesystem::create_directory(path()); }, "unable to open database file: Is a directory"},
  };
  for (const planted& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path());
    c.plant();
    sink.messages.clear();
    wxZeruZarurereConfiguration configuration;
    configuration.setFlagConfigChanged(true);
    EXPECT_FALSE(configuration.saveToConfig(logger));
    EXPECT_TRUE(sink.has(3, "Could not save configuration to " + path() + " (" + c.reason + ").")) << sink.all();
    EXPECT_TRUE(configuration.loadFromConfig(logger));
    EXPECT_FALSE(configuration.confLoaded);
    EXPECT_TRUE(sink.has(5, "Could not load configuration at " + path() + ".")) << sink.all();
    EXPECT_EQ(configuration.loadFailure, c.reason);
  }
}

}  // namespace
}  // namespace ox3::test
