#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <set>
#include <thread>

#include "app/connections/cZelSavedProfile.h"
#include "app/core/cZelGuiMainData.h"
#include "base/files/cOxReplacingFile.h"
#include "base/files/writerTemporaries.h"
#include "base/settings/cDataBaseInterface.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestKilledWriter.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::test::oxTestEnvironment;
using ox3::test::oxTestLoggerSink;
using ox3::test::oxTestTempDirectory;

// Writes the options record the way the file format lays it out, apart
// from the serializer: tag, then the little-endian value.
class recordEncoder {
 public:
  void u32(uint32_t v) { bytes(&v, 4); }
  void u64(uint64_t v) { bytes(&v, 8); }
  void i32(int32_t v) { tagged(16, v); }
  void uns(uint32_t v) { tagged(18, v); }
  void real(double v) { u32(21); bytes(&v, 8); }
  void flag(bool v) { u32(v ? 34 : 35); }
  void text(const std::string& v) {
    u32(11);
    u32(19);
    u64(v.size());
    bytes(v.data(), v.size());
  }
  void ints(const std::vector<int32_t>& v) {
    u32(12), u32(19), u64(v.size()), u32(16);
    for (int32_t x : v) bytes(&x, 4);
  }
  void flags(const std::vector<bool>& v) {
    u32(12), u32(19), u64(v.size()), u32(20);
    for (size_t i = 0; i < v.size(); i += 8) {
      uint8_t packed = 0;
      for (size_t b = 0; b < 8 && i + b < v.size(); ++b)
        if (v[i + b]) packed |= static_cast<uint8_t>(0x80 >> b);
      bytes(&packed, 1);
    }
  }
  std::string hex() const {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : data_) out += {digits[c >> 4], digits[c & 15]};
    return out;
  }

  // The 41 values with the given update interval and column vectors;
  // valuesWritten cuts the record after that many values.
  static recordEncoder options(uint32_t updateInterval, const std::vector<bool>& visible,
                               const std::vector<int32_t>& order, int valuesWritten = 41) {
    recordEncoder e;
    int n = 0;
    auto more = [&] { return ++n <= valuesWritten; };
    if (more()) e.u32(48), e.u32(19), e.u64(0);
    if (more()) e.i32(1234);
    if (more()) e.i32(567);
    if (more()) e.text("127.0.0.1");
    if (more()) e.text("127.0.0.9");
    if (more()) e.u32(19), e.u64(1161);
    if (more()) e.text("secret");
    if (more()) e.text("/tmp/profile.db");
    if (more()) e.i32(250);
    if (more()) e.ints({0, 200});
    for (int i = 11; i <= 17; ++i)
      if (more()) e.flag(i == 11);  // auto reconnect on, the rest off
    if (more()) e.real(25.0);
    if (more()) e.real(600.0);
    if (more()) e.flag(false);  // frequent measurements off
    if (more()) e.flags(visible);
    if (more()) e.ints(order);
    if (more()) e.uns(2);
    if (more()) e.text("log.txt");
    for (double v : {5.0}) if (more()) e.real(v);
    if (more()) e.i32(4);
    if (more()) e.real(50.0);
    if (more()) e.i32(2);
    if (more()) e.i32(1);
    if (more()) e.real(2.0);
    if (more()) e.real(1e-5);
    if (more()) e.flag(true);
    if (more()) e.flag(true);
    if (more()) e.u32(13), e.u32(19), e.u64(1), e.u32(11), e.u32(19), e.u64(3), e.bytes("x:1", 3);
    if (more()) e.flag(false);
    for (uint32_t unit : {1u, 2u, 3u, 0u}) if (more()) e.uns(unit);
    if (more()) e.flag(false);
    if (more()) e.uns(updateInterval);
    return e;
  }

  void bytes(const void* p, size_t n) {
    data_.append(static_cast<const char*>(p), n);
  }

 private:
  template <class T>
  void tagged(uint32_t tag, T v) {
    u32(tag);
    bytes(&v, sizeof v);
  }
  std::string data_;
};

const std::vector<bool> kDefaultVisible = {true, true, true,  true,  true, true, true,
                                           false, false, true, false, false, true};
const std::vector<int32_t> kDefaultOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

class ZelGuiMainDataConfig : public testing::Test {
 protected:
  void SetUp() override {
    environment_.set("HOME", home_.string());
    log_.setLoggerCallBack(&sink_);
  }

  std::string file() { return (home_ / ".Marnel/hv_control_conf.db").string(); }
  std::string sqlite(const std::string& sql) {
    std::string out = ox3::test::runSqliteCli(file(), home_.path(), sql);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  std::string optionsKey() { return sqlite("SELECT id FROM perm_data WHERE id >= 100 LIMIT 1"); }
  // A file with the generic defaults, whose options row is then replaced.
  void storeRecord(const recordEncoder& record) {
    cZelGuiMainData writer;
    ASSERT_TRUE(writer.saveToConfig(log_));
    const std::string key = optionsKey();
    ASSERT_EQ("", sqlite("UPDATE perm_data SET data = X'" + record.hex() + "' WHERE id = " + key +
                         ";"));
  }

  oxTestTempDirectory home_;
  oxTestEnvironment environment_;
  oxTestLoggerSink sink_;
  ox3::cOxLogger log_{7};
};

TEST_F(ZelGuiMainDataConfig, DefaultsRoundTripIntoAnOwnerOnlyFile) {
  cZelGuiMainData written;
  written.mSnmpCommunity = "private";
  written.mPreviouslyConnectedDevices = {"network-scpi://127.0.0.1:5025"};
  written.mSpreadsheetColumnVisible[0] = false;
  written.mFlagOptionsChanged = true;
  ASSERT_TRUE(written.saveToConfig(log_)) << sink_.all();
  EXPECT_FALSE(written.mFlagOptionsChanged);
  EXPECT_TRUE(sink_.has(7, "Saved configuration."));

  struct stat info {};
  ASSERT_EQ(0, ::stat(file().c_str(), &info));
  EXPECT_EQ(0600u, info.st_mode & 0777);
  // The record starts with the empty reserved buffer: tag 48, tag 19, 0.
  EXPECT_EQ("30000000130000000000000000000000",
            sqlite("SELECT substr(hex(data), 1, 32) FROM perm_data WHERE id = " + optionsKey()));

  cZelGuiMainData read;
  ASSERT_TRUE(read.loadFromConfig(log_)) << sink_.all();
  EXPECT_TRUE(read.mFlagOptionsLoaded);
  EXPECT_EQ("private", read.mSnmpCommunity);
  EXPECT_EQ(written.mPreviouslyConnectedDevices, read.mPreviouslyConnectedDevices);
  EXPECT_EQ(written.mSpreadsheetColumnVisible, read.mSpreadsheetColumnVisible);
  EXPECT_EQ(written.mSavedProfileFileName, read.mSavedProfileFileName);
  EXPECT_EQ(written.mLogCurrentThreshold, read.mLogCurrentThreshold);
}

TEST_F(ZelGuiMainDataConfig, IndependentlyEncodedRecordsAreReadWithRepairs) {
  struct {
    uint32_t interval, expectedInterval;
    std::vector<bool> visible;
    std::vector<int32_t> order;
    std::vector<bool> expectedVisible;
    std::vector<int32_t> expectedOrder;
  } cases[] = {
      {200, 500, kDefaultVisible, kDefaultOrder, kDefaultVisible, kDefaultOrder},
      {20000, 10000, kDefaultVisible, kDefaultOrder, kDefaultVisible, kDefaultOrder},
      {1000, 1000, std::vector<bool>(13, false),
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kDefaultVisible, kDefaultOrder},
      {1000, 1000, std::vector<bool>(15, true),
       {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 13, 14}, std::vector<bool>(13, true),
       {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
  };
  for (const auto& c : cases) {
    storeRecord(recordEncoder::options(c.interval, c.visible, c.order));
    cZelGuiMainData read;
    ASSERT_TRUE(read.loadFromConfig(log_)) << sink_.all();
    EXPECT_EQ(c.expectedInterval, read.mUpdateInterval);
    EXPECT_EQ(c.expectedVisible, read.mSpreadsheetColumnVisible);
    EXPECT_EQ(c.expectedOrder, read.mSpreadsheetColumnOrder);
    EXPECT_EQ(1234, read.mWindowWidth);
    EXPECT_EQ(1161u, read.mSnmpPort);
    EXPECT_EQ("secret", read.mSnmpCommunity);
    EXPECT_TRUE(read.mFlagAutoReconnect);
    EXPECT_EQ(2u, read.mGuiStyle);
    EXPECT_EQ(std::list<std::string>{"x:1"}, read.mPreviouslyConnectedDevices);
    EXPECT_EQ(3u, read.mUnitImeas);
    EXPECT_FALSE(read.getCurveData().lockAndGetFlagOptionOptimizeForFrequentMeasurements());
  }
}

TEST_F(ZelGuiMainDataConfig, CutRecordKeepsWhatWasReadAndDefaultsTheRest) {
  storeRecord(recordEncoder::options(1000, kDefaultVisible, kDefaultOrder, 20));
  cZelGuiMainData read;
  EXPECT_FALSE(read.mFlagOptionsLoaded);
  read.loadFromConfig(log_);
  EXPECT_FALSE(read.mFlagOptionsLoaded);
  EXPECT_TRUE(sink_.has(7, "Failed to load configuration."));
  EXPECT_EQ(600.0, read.mViewerAutoZoomInterval);  // value 19
  EXPECT_EQ("secret", read.mSnmpCommunity);
  EXPECT_EQ(0u, read.mGuiStyle);      // value 23: default
  EXPECT_EQ(500u, read.mUpdateInterval);
}

TEST_F(ZelGuiMainDataConfig, MissingFileCountsAnEmptyLoad) {
  cZelGuiMainData read;
  read.mWindowWidth = 5;
  EXPECT_FALSE(read.loadFromConfig(log_));
  EXPECT_EQ(1u, read.mEmptyLoadCount);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(cZelGuiMainData::kDefaultWriteProtectionPassword, read.mWriteProtectionPassword);
}

// A settings file that SQLite no longer reads (its header overwritten, or
// the file cut after its first page) does not stop a start: the options
// are the defaults and the user is told.
TEST_F(ZelGuiMainDataConfig, ADamagedFileGivesTheDefaultsAndAMessage) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut after the first page" : "header overwritten");
    std::filesystem::remove(file());
    {
      cZelGuiMainData writer;
      writer.mUpdateInterval = 2000;
      ASSERT_TRUE(writer.saveToConfig(log_));
    }
    if (cut) {
      std::filesystem::resize_file(file(), 4096);
    } else {
      std::fstream damage(file(), std::ios::in | std::ios::out | std::ios::binary);
      const std::string garbage(100, '\xA5');
      damage.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    sink_.messages.clear();
    cZelGuiMainData read;
    read.mUpdateInterval = 3000;
    EXPECT_FALSE(read.loadFromConfig(log_));
    EXPECT_FALSE(read.mFlagOptionsLoaded);
    EXPECT_EQ(500u, read.mUpdateInterval);
    EXPECT_TRUE(sink_.has(5, "Could not load configuration.")) << sink_.all();
  }
}

TEST_F(ZelGuiMainDataConfig, WriteProtectionPasswordIsAnInstallationSetting) {
  std::filesystem::create_directories(home_ / ".Marnel");
  // Files as a Unix and a Windows editor save them, a last line with no line
  // end, and a first line empty but for its carriage return.
  const struct {
    const char* file;
    std::string password;
  } cases[] = {{"bench-7\n", "bench-7"}, {"bench-7\r\nsecond\r\n", "bench-7"},
               {"be\rnch 7", "be\rnch 7"}, {"\r\nbench-7\n", cZelGuiMainData::kDefaultWriteProtectionPassword}};
  for (const auto& c : cases) {
    std::ofstream(home_ / ".Marnel/hv_control_write_protection_password", std::ios::binary | std::ios::trunc) << c.file;
    cZelGuiMainData data;
    data.loadFromConfig(log_);
    EXPECT_EQ(c.password, data.mWriteProtectionPassword) << testing::PrintToString(std::string(c.file));
  }
}

TEST_F(ZelGuiMainDataConfig, AFailedFirstSaveIsReportedAndKeepsTheMark) {
  {
    cZelGuiMainData devicesOnly;
    ox3::cDataBaseInterface store(file(), ox3::sqliteDataBaseInterface::flagReadWriteMakePath);
  }
  cZelGuiMainData data;
  data.mFlagOptionsChanged = true;
  ox3::cDataBaseInterface readOnly(file(), ox3::sqliteDataBaseInterface::flagReadOnly);
  EXPECT_FALSE(data.saveToConfig(readOnly, log_));
  EXPECT_TRUE(data.mFlagOptionsChanged);
  ASSERT_EQ(sink_.textsAt(3).size(), 1u) << sink_.all();
  EXPECT_EQ(sink_.textsAt(3)[0].rfind("Could not save configuration to " + file() + " (", 0), 0u) << sink_.all();
}

// The program saves at every close over the file an earlier run left: the
// store's contents, read to find the record's key, must not take the
// record's place.
TEST_F(ZelGuiMainDataConfig, ASaveOverAnEarlierSaveKeepsBothRecords) {
  for (const char* community : {"first", "second"}) {
    cZelGuiMainData written;
    written.mSnmpCommunity = community;
    written.mPreviouslyConnectedDevices = {"network-scpi://127.0.0.1:5025"};
    ASSERT_TRUE(written.saveToConfig(log_)) << sink_.all();
  }
  EXPECT_EQ("30000000130000000000000000000000",
            sqlite("SELECT substr(hex(data), 1, 32) FROM perm_data WHERE id = " + optionsKey()));
  EXPECT_EQ("2", sqlite("SELECT count(*) FROM perm_data WHERE id >= 100"));
  cZelGuiMainData read;
  ASSERT_TRUE(read.loadFromConfig(log_)) << sink_.all();
  EXPECT_TRUE(read.mFlagOptionsLoaded);
  EXPECT_EQ("second", read.mSnmpCommunity);
  EXPECT_EQ((std::list<std::string>{"network-scpi://127.0.0.1:5025"}), read.mPreviouslyConnectedDevices);
}

// A writer killed inside its transaction, after it wrote over every record
// and spilled more pages than its cache holds into the file: the file holds
// half a save, and the hot journal beside it the pages that save replaced.
void killInsideAWrite(const std::string& file) {
  ox3::test::oxTestKilledWriter writer([&](const auto& halfWay) {
    ox3::cDataBaseInterface store(file, ox3::sqliteDataBaseInterface::flagReadWrite);
    store.executeQuery(
        "PRAGMA cache_size = 2; BEGIN; UPDATE perm_data SET data = randomblob(length(data));"
        "INSERT INTO perm_data (id, data) VALUES (99, randomblob(300000));");
    halfWay();
  });
  ASSERT_TRUE(writer.started());
  writer.kill();
  std::error_code missing;
  ASSERT_GT(std::filesystem::file_size(file + "-journal", missing), 0u) << "no hot journal beside " << file;
}

// The start after a kill inside a save reads the last completed save, the
// settings as the profile: the read rolls the journal back first, which a
// reader that may not write cannot do. The file then reads whole to SQLite
// and takes the next save.
TEST_F(ZelGuiMainDataConfig, AStartAfterAKillInsideASaveReadsTheLastCompletedSave) {
  {
    cZelGuiMainData saved;
    saved.mSnmpCommunity = "kept";
    saved.mWindowWidth = 1234;
    ASSERT_TRUE(saved.saveToConfig(log_)) << sink_.all();
  }
  ASSERT_NO_FATAL_FAILURE(killInsideAWrite(file()));
  cZelGuiMainData read;
  EXPECT_TRUE(read.loadFromConfig(log_)) << sink_.all();
  EXPECT_EQ("", read.configUnreadableReason());
  EXPECT_EQ("kept", read.mSnmpCommunity);
  EXPECT_EQ(1234, read.mWindowWidth);
  EXPECT_FALSE(std::filesystem::exists(file() + "-journal"));
  EXPECT_EQ("ok", sqlite("pragma integrity_check"));
  EXPECT_TRUE(read.saveToConfig(log_)) << sink_.all();

  const std::string profileFile = (home_ / "profile.db").string();
  cZelSavedProfile profile;
  profile.modules.emplace_back().moduleName = "Module kept";
  ASSERT_TRUE(profile.saveToFile(profileFile));
  ASSERT_NO_FATAL_FAILURE(killInsideAWrite(profileFile));
  cZelSavedProfile loaded;
  std::string failure;
  ASSERT_TRUE(loaded.loadFromFile(profileFile, failure)) << failure;
  ASSERT_EQ(loaded.modules.size(), 1u);
  EXPECT_EQ("Module kept", loaded.modules.front().moduleName);
}

class replyRecorder : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return false; }
  void zelVirtualCallBackFromThread(unsigned int, cZelAction& action) override {
    replies.push_back(action.type);
  }
  std::vector<unsigned int> replies;
};

TEST_F(ZelGuiMainDataConfig, BackgroundSavesAnswerAndReuseTheRecord) {
  cZelGuiMainData data;
  replyRecorder controller;
  data.mWindowWidth = 800;
  ASSERT_TRUE(data.serializeFlagConfiguration());
  std::thread([&] { data.saveToFlagConfigInThread(controller, log_); }).join();
  const std::string key = optionsKey();
  data.mWindowWidth = 900;
  ASSERT_TRUE(data.serializeFlagConfiguration());
  std::thread([&] { data.saveToFlagConfigInThread(controller, log_); }).join();
  ASSERT_TRUE(data.serializeDeviceConfiguration());
  std::thread([&] { data.saveToDeviceConfigInThread(controller, log_); }).join();
  EXPECT_EQ((std::vector<unsigned int>{253, 253, 255}), controller.replies);
  EXPECT_EQ(key, optionsKey());
  EXPECT_EQ("2", sqlite("SELECT count(*) FROM perm_data WHERE id >= 100"));

  cZelGuiMainData read;
  ASSERT_TRUE(read.loadFromConfig(log_));
  EXPECT_EQ(900, read.mWindowWidth);

  // A configuration path that cannot be a file: failure replies.
  data.mConfigFileName = home_.string();
  data.saveToFlagConfigInThread(controller, log_);
  data.saveToDeviceConfigInThread(controller, log_);
  EXPECT_EQ((std::vector<unsigned int>{253, 253, 255, 254, 256}), controller.replies);
}

// A start-up after a crash during a settings write and a profile save
// under a new name finds what the killed writers left in the settings'
// and the saved profile's folders, the SQLite journal of the profile's
// temporary file among it, and an older build's unmarked temporary file
// there, and removes it; the files themselves stay, a writer that still
// runs keeps its temporary file, and a user's file that looks like an
// unmarked one, in a folder that is not the program's own, stays.
TEST_F(ZelGuiMainDataConfig, AStartUpRemovesWhatKilledWritersLeft) {
  constexpr rlim_t kStoreWrittenAtTheKill = 64 << 10;
  cZelGuiMainData data;
  ASSERT_TRUE(data.saveToConfig(log_));
  data.mSavedProfileFileName = (home_ / "profiles/module.db").string();
  std::filesystem::create_directories(home_ / "profiles");
  std::ofstream(data.mSavedProfileFileName) << "old profile";
  const std::set<std::string> before = {"hv_control_conf.db", "module.db"};
  const auto names = [&] {
    std::set<std::string> found;
    for (const char* folder : {".Marnel", "profiles"})
      for (const auto& entry : std::filesystem::directory_iterator(home_ / folder))
        found.insert(entry.path().filename());
    return found;
  };
  ox3::test::oxTestKilledWriter running([&](const auto& halfWay) {
    ox3::cOxReplacingFile other((home_ / "profiles/other.db").string());
    other.stream() << "half";
    other.stream().flush();
    halfWay();
  });
  ASSERT_TRUE(running.started());
  const std::set<std::string> live = names();
  ox3::test::oxTestKilledWriter settings([&](const auto& halfWay) {
    ox3::cOxReplacingFile file(this->file());
    file.stream() << "half";
    file.stream().flush();
    halfWay();
  });
  ASSERT_TRUE(settings.started());
  const std::string dead = std::to_string(settings.pid());
  settings.kill();
  cZelSavedProfile profile;
  profile.modules.resize(4);
  for (auto& module : profile.modules) module.moduleName = std::string(kStoreWrittenAtTheKill, 'm');
  const auto saving = ox3::test::oxTestKilledWriter::stoppedInsideWrite(
      kStoreWrittenAtTheKill, [&] { profile.saveToFile((home_ / "profiles/kp00.db").string()); });
  ASSERT_TRUE(saving->started());
  saving->kill();
  size_t journals = 0;
  for (const std::string& name : names()) journals += name.rfind(".kp00.db.", 0) == 0 && name.ends_with("-journal");
  ASSERT_EQ(journals, 1u) << "the profile's temporary file has its journal";
  const std::string olderBuilds = ".kp00.db." + dead + ".abcdef";
  std::ofstream(home_ / "profiles" / olderBuilds) << "an older build's";
  std::ofstream(home_ / "profiles" / (olderBuilds + "-journal")) << "its journal";
  // Saved profiles may lie in the home folder: a user's file that looks
  // like an older build's temporary stays beside them.
  const auto usersOwn = home_ / (".thesis." + dead + ".backup");
  const auto usersOwnBesideProfiles = home_ / "profiles" / (".thesis." + dead + ".backup");
  std::ofstream(usersOwn) << "the user's";
  std::ofstream(usersOwnBesideProfiles) << "the user's";
  ASSERT_EQ(names().size(), live.size() + 6);
  data.removeLeftoverTemporaries();
  std::set<std::string> kept = live;
  kept.insert(usersOwnBesideProfiles.filename());
  EXPECT_EQ(names(), kept);
  EXPECT_TRUE(std::filesystem::exists(usersOwn));
  EXPECT_EQ(live.size(), before.size() + 1);
  cZelGuiMainData read;
  EXPECT_TRUE(read.loadFromConfig(log_));
}

// The id of a process that has ended: one that only ran /bin/true.
pid_t anEndedProcess() {
  pid_t child = 0;
  char* const arguments[] = {const_cast<char*>("true"), nullptr};
  if (::posix_spawn(&child, "/bin/true", nullptr, nullptr, arguments, environ) != 0) return 0;
  ::waitpid(child, nullptr, 0);
  return child;
}

// The settings folder holds a user's files too: a start removes in it the
// older builds' unmarked temporaries of the files the program keeps there
// (every edition's settings, the viewer's, the saved profile's, each with
// its journal) and the marked ones of any name, and keeps every other
// file of that shape, the user's, ".db" files' look-alikes too.
TEST_F(ZelGuiMainDataConfig, AStartKeepsAUsersDotFilesInTheSettingsFolder) {
  cZelGuiMainData data;
  ASSERT_TRUE(data.saveToConfig(log_));
  // In the home folder, as by default: the settings folder is no profiles'
  // folder, whose rule takes the temporaries of every ".db" there.
  data.mSavedProfileFileName = (home_ / "bench.db").string();
  const pid_t ended = anEndedProcess();
  ASSERT_GT(ended, 0);
  const std::string id = "." + std::to_string(ended) + ".";
  const std::filesystem::path folder = home_ / ".Marnel";
  const std::vector<std::string> programs = {
      ".hv_control_conf.db" + id + "abcdef",
      ".hv_control_conf.db" + id + "abcdef-journal",
      ".data_logger_conf.db" + id + "Zx09Qa",
      ".quarn_zoz_zuz_control_conf.db" + id + "qwerty",
      ".conf.db" + id + "ghijkl",
      ".bench.db" + id + "mnopqr",
      ".notes.txt.oxtmp" + id + "stuvwx",
      ".thesis.oxtmp@" + ox3::writerTemporaries::thisMachine() + id + "backup"};
  const std::vector<std::string> users = {".thesis.2019.backup",
                                          ".thesis" + id + "backup",
                                          ".notes.db" + id + "abcdef",
                                          ".hv_control_conf.db.old" + id + "abcdef",
                                          ".Conf.db" + id + "abcdef"};
  for (const auto& names : {programs, users})
    for (const std::string& name : names) std::ofstream(folder / name) << "left";
  data.removeLeftoverTemporaries();
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename());
  std::set<std::string> expected(users.begin(), users.end());
  expected.insert("hv_control_conf.db");
  EXPECT_EQ(expected, left);
}

}  // namespace
