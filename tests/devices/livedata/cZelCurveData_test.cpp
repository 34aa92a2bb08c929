/*
 * Tests the live-data store from two sides: the communication log it writes to disk, and the
 * single file record its sections belong to. The log tests open a file in a temporary directory,
 * send messages through the store, then read the file back and split each line into a time stamp
 * and a body. They depend on the time zone being pinned to UTC first, since the stamps are local
 * time. The record tests name the fake file before or after a section exists and check, partly
 * through the plugin function table, that sections and their file stay the same objects.
 */
#include "devices/livedata/cZelCurveData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/dateAndTime.h"
#include "devices/livedata/oxWpDataPluginFunctions.h"
#include "tests/support/oxTestSharedFolder.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestTimeZone.h"

namespace ox3 {
namespace {

namespace fs = std::filesystem;

// Splits "HH:MM:SS.mmm - body" into the time of day in milliseconds and the
// body; false when the line has another shape.
bool splitLogLine(const std::string& line, uint64_t& timeOfDayMs, std::string& body) {
  // A zero stands for any digit; the other characters must match exactly. The 15 characters
  // include the separator, so the body starts right behind them and may be empty.
  const std::string shape = "00:00:00.000 - ";
  if (line.size() < shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    const bool digit = shape[i] == '0';
    // The cast matters because isdigit is undefined for negative char values, and log lines here
    // can hold bytes above 0x7f.
    if (digit ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i]) return false;
  }
  auto number = [&line](size_t at, size_t width) { return std::stoull(line.substr(at, width)); };
  // Worked through: 01:02:03.004 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004. The digits
  // were checked above, so stoull cannot throw.
  timeOfDayMs = ((number(0, 2) * 60 + number(3, 2)) * 60 + number(6, 2)) * 1000 + number(9, 3);
  body = line.substr(shape.size());
  return true;
}

// GoogleTest builds a new fixture for each test, so no test sees the log, flags or sections of
// another.
class cZelCurveDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the assertion, so the zone is in place even when the directory failed; TearDown
    // still runs then and resets it.
    zone_.emplace("UTC");
    ASSERT_TRUE(temp.ok());
  }
  void TearDown() override { zone_.reset(); }

  // Reads while the store may still have the log open, so the tests require a message to be in the
  // file once the write call returns. A missing file gives an empty vector, and an unescaped line
  // feed in a message would show up as an extra element.
  std::vector<std::string> lines(const std::string& path) const {
    std::ifstream in(path);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Fixed for each test only: set in SetUp, put back in TearDown.
  std::optional<test::oxTestTimeZone> zone_;
  // Must stay declared ahead of dir, which is initialised from it; members are constructed in
  // declaration order.
  const test::oxTestTempDirectory temp{"ox_curves_"};
  const fs::path dir = temp.path();
  cZelCurveData store;
};

TEST_F(cZelCurveDataTest, StartsWithItsDefaults) {
  EXPECT_EQ(10000u, store.getCurveBufferSize());
  EXPECT_TRUE(store.lockAndGetFlagOptionScpiIsAvailable());
  EXPECT_TRUE(store.lockAndGetFlagOptionOptimizeForFrequentMeasurements());
  // Clearing one flag must leave the other as it was.
  store.lockAndSetFlagOptionScpiIsAvailable(false);
  EXPECT_FALSE(store.lockAndGetFlagOptionScpiIsAvailable());
  EXPECT_TRUE(store.lockAndGetFlagOptionOptimizeForFrequentMeasurements());
  EXPECT_EQ("", store.getCommunicationLogPath());
}

TEST_F(cZelCurveDataTest, LogLineCarriesLocalTimeOfDayWithMillisecondsAndEscapedLineEnds) {
  ASSERT_TRUE(store.openCommunicationLog(path("comm.log")));
  // The two readings bracket the write, so the logged stamp has to lie between them, ends
  // included.
  const uint64_t before = get_time_stamp_ms_precision();
  store.writeMessageToCommunicationLog("ZOZ-2 writing U1=1000\r\nD1?\r\n");
  const uint64_t after = get_time_stamp_ms_precision();

  const std::vector<std::string> written = lines(path("comm.log"));
  ASSERT_EQ(1u, written.size());
  uint64_t stamp = 0;
  std::string body;
  ASSERT_TRUE(splitLogLine(written[0], stamp, body)) << written[0];
  EXPECT_EQ(R"(ZOZ-2 writing U1=1000\r\nD1?\r\n)", body);
  // With TZ fixed to UTC the time of day is the stamp modulo one day.
  const uint64_t day = 86400000;
  // Across midnight the remainder wraps, for example from 86399999 to 0, and the bounds would no
  // longer be in order; the range check is left out in that case.
  if (before / day == after / day) {
    EXPECT_LE(before % day, stamp);
    EXPECT_GE(after % day, stamp);
  }
}

// A port named in Latin-1 bytes and an answer of bytes that are no text:
// the line keeps them as they came, as the file a person opens shows them.
TEST_F(cZelCurveDataTest, LogLineKeepsTheBytesOfANameAndOfAnAnswer) {
  ASSERT_TRUE(store.openCommunicationLog(path("comm.log")));
  // The literal is split after \xfc because the following f is a hex digit and would be taken into
  // the escape. The tail \xc3( is a broken UTF-8 sequence, so any re-encoding would change the
  // line.
  store.writeMessageToCommunicationLog("/dev/Pr\xfc" "fstand reading \xff\xfe\x80 \xc3(\r\n");
  const std::vector<std::string> written = lines(path("comm.log"));
  ASSERT_EQ(1u, written.size());
  uint64_t stamp = 0;
  std::string body;
  ASSERT_TRUE(splitLogLine(written[0], stamp, body)) << written[0];
  EXPECT_EQ("/dev/Pr\xfc" "fstand reading \xff\xfe\x80 \xc3(\\r\\n", body);
}

// Another user's link under the log's name in /tmp is refused with the
// rule's reason; the file it points at keeps its bytes.
TEST_F(cZelCurveDataTest, AnotherUsersLinkInASharedFolderIsNoCommunicationLog) {
  const ox3::test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const fs::path own = folders.ownFile("notes.txt", "the user's notes");
  const fs::path link = folders.link("comm.log", own);
  EXPECT_FALSE(store.openCommunicationLog(link.string()));
  EXPECT_EQ(store.getCommunicationLogFailure(), "the link \"" + link.string() + "\" in the shared folder \"" +
                                                    folders.shared().string() + "\" belongs to another user");
  EXPECT_EQ(store.getCommunicationLogPath(), "");
  // With the open refused there is no current log, so this message must be dropped and not reach
  // the file behind the link.
  store.writeMessageToCommunicationLog("lost");
  std::ifstream in(own);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's notes");
}

// The return value tells whether the log changed: true for a switch to another file or for
// closing, false for the path already in use or a failed open.
TEST_F(cZelCurveDataTest, OpeningTheLogByPath) {
  const std::string first = path("first.log");
  ASSERT_TRUE(store.openCommunicationLog(first));
  store.writeMessageToCommunicationLog("one");
  EXPECT_FALSE(store.openCommunicationLog(first));  // same path: not truncated again
  store.writeMessageToCommunicationLog("two");
  EXPECT_EQ(2u, lines(first).size());

  // A path that cannot be opened changes nothing: the running log goes on.
  EXPECT_FALSE(store.openCommunicationLog(path("missing/dir/x.log")));
  EXPECT_EQ(store.getCommunicationLogFailure(), "No such file or directory");
  EXPECT_EQ(first, store.getCommunicationLogPath());
  // Opening does not create missing parent directories.
  EXPECT_FALSE(fs::exists(path("missing")));
  store.writeMessageToCommunicationLog("three");
  EXPECT_EQ(3u, lines(first).size());

  const std::string second = path("second.log");
  { std::ofstream(second) << "old contents\n"; }
  EXPECT_TRUE(store.openCommunicationLog(second));  // truncates
  store.writeMessageToCommunicationLog("four");
  EXPECT_EQ(3u, lines(first).size());
  ASSERT_EQ(1u, lines(second).size());
  EXPECT_NE(std::string::npos, lines(second)[0].find(" - four"));

  // An empty path closes the log and counts as a change; the second call finds nothing open and
  // returns false.
  EXPECT_TRUE(store.openCommunicationLog(""));
  EXPECT_FALSE(store.openCommunicationLog(""));
  store.writeMessageToCommunicationLog("lost");
  EXPECT_EQ(1u, lines(second).size());
}

TEST_F(cZelCurveDataTest, SnmpCommunityNeverReachesTheLog) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // What follows the port goes, together with its colon, up to the next space or the end of the
  // text, and this happens for more than one address in a message. An empty community loses its
  // colon too. Addresses without a third field, or with another scheme such as network-can, stay
  // whole.
  const Case cases[] = {
      {"snmp://10.0.0.5:161:secret writing get", "snmp://10.0.0.5:161 writing get"},
      {"snmp://10.0.0.5:161: reading x", "snmp://10.0.0.5:161 reading x"},
      {"snmp://10.0.0.5:161:pw", "snmp://10.0.0.5:161"},
      {"a snmp://h:1:k and snmp://g:2:l", "a snmp://h:1 and snmp://g:2"},
      {"network-can://10.0.0.9:10002:10001 writing t123", "network-can://10.0.0.9:10002:10001 writing t123"},
      {"snmp://host-without-port writing", "snmp://host-without-port writing"},
      {"snmp://h:161 reading", "snmp://h:161 reading"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, cZelCurveData::hideSnmpCommunity(c.text)) << c.text;

  // The function being right is not enough: the write path has to apply it before the text reaches
  // the disk.
  ASSERT_TRUE(store.openCommunicationLog(path("comm.log")));
  store.writeMessageToCommunicationLog("snmp://10.0.0.5:161:private writing walk");
  const std::vector<std::string> written = lines(path("comm.log"));
  ASSERT_EQ(1u, written.size());
  EXPECT_EQ(std::string::npos, written[0].find("private"));
  EXPECT_NE(std::string::npos, written[0].find(" - snmp://10.0.0.5:161 writing walk"));
}

TEST_F(cZelCurveDataTest, LinesOfSeveralThreadsNeverMix) {
  ASSERT_TRUE(store.openCommunicationLog(path("comm.log")));
  constexpr int kThreads = 4;
  constexpr int kLines = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      // Thread 2, for example, writes "device2 reading " and 200 times the letter c, so a fragment
      // from another thread is recognisable anywhere in the line.
      const std::string body = "device" + std::to_string(t) + " reading " + std::string(200, 'a' + t);
      for (int i = 0; i < kLines; ++i) store.writeMessageToCommunicationLog(body);
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::vector<std::string> written = lines(path("comm.log"));
  // 4 threads of 300 lines make 1200; a lost or split line changes the count.
  ASSERT_EQ(static_cast<size_t>(kThreads * kLines), written.size());
  for (const std::string& line : written) {
    uint64_t stamp = 0;
    std::string body;
    ASSERT_TRUE(splitLogLine(line, stamp, body)) << line;
    const std::string prefix = "device0 reading ";
    // The prefix has 16 characters for any one-digit thread number, so the body must have 216.
    // Asserting this first also keeps the index below in range.
    ASSERT_EQ(prefix.size() + 200, body.size()) << line;
    // The digit follows the six letters of "device"; the whole expected body is rebuilt from it.
    const int t = body[6] - '0';
    EXPECT_EQ("device" + std::to_string(t) + " reading " + std::string(200, 'a' + t), body);
  }
}

TEST_F(cZelCurveDataTest, FakeFileNameNamesTheOneFileRecord) {
  store.setFakeFileName("hv_control");
  cOxWpDataSection* section = store.lockAndFindOrPushSection("module");
  {
    // The list of files is read with the store's mutex held, and the block releases it before the
    // next calls into the store.
    cOxScopedLock lock(store.mutex());
    ASSERT_EQ(1u, store.files().size());
    EXPECT_EQ(&store.files().front(), &section->file());
  }
  // An existing file lends its size to the record.
  const std::string onDisk = path("tuvo_lv_hv");
  { std::ofstream(onDisk) << "12345"; }
  store.setFakeFileName(onDisk);

  _ox_wp_plugin_functions_type table{};
  table.version = 1;
  ASSERT_TRUE(store.initialize(&table));
  // The earlier name is no longer found, which shows that the record was renamed and not joined by
  // a second one.
  EXPECT_EQ(nullptr, table.parser_parse_file(table.context, "hv_control"));
  void* file = table.parser_parse_file(table.context, onDisk.c_str());
  ASSERT_NE(nullptr, file);
  // The section handle is the pointer obtained before the renaming, so callers may keep it across
  // a change of name.
  EXPECT_EQ(section, table.get_section_handle(table.context, file, 0));
  cOxScopedLock lock(store.mutex());
  EXPECT_EQ(1u, store.files().size());
  EXPECT_EQ(5, store.files().front().fileSize());
  EXPECT_NE(0, store.files().front().lastWriteTime());
}

// Here the section comes first and the name later: the record made for "crate" has to take the
// name, and "module" has to join it.
TEST_F(cZelCurveDataTest, NamingAfterTheFirstSectionRenamesItsRecord) {
  cZelCurveData early;
  cOxWpDataSection* first = early.lockAndFindOrPushSection("crate");
  early.setFakeFileName("data_logger");
  cOxWpDataSection* second = early.lockAndFindOrPushSection("module");
  cOxScopedLock lock(early.mutex());
  ASSERT_EQ(1u, early.files().size());
  EXPECT_EQ("data_logger", early.files().front().fileName());
  EXPECT_EQ(&first->file(), &second->file());
  // No file was created under this name, so the size stays 0, unlike the record above that took 5
  // from the disk.
  EXPECT_EQ(0, early.files().front().fileSize());
}

}  // namespace
}  // namespace ox3
