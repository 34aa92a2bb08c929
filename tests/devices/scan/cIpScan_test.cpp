/*
 * Checks the SNMP network scan from the connection string and the request bytes up to whole scans
 * against agents on loopback addresses. The static functions readConnection() and
 * initializeSendPackage() are tested without a thread. A scan runs on its own thread: scan()
 * refuses or starts it, finished() waits for the completed flag, and getSucceeded() then moves the
 * found devices out. Progress, found and end actions are read from the recording callback, which
 * is declared ahead of the scan and so outlives it.
 */
#include "devices/scan/cIpScan.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/scan/cSnmpAgentTestSupport.h"
#include "tests/devices/scan/cSnmpRequestTestSupport.h"

namespace ox3 {
namespace {

using test::cRecordingCallBack;

// The object identifier in its encoded form, as readGetRequest() hands it back, so the two can be
// compared byte by byte.
const std::vector<uint8_t> kSysDescr = {0x2B, 0x06, 0x01, 0x02, 0x01, 0x01, 0x01, 0x00};

// Copies length() bytes and not the capacity, which is far larger than the request, so the result
// holds exactly what would be sent.
std::vector<uint8_t> probeFor(const std::string& community) {
  cOxVectorMemory<unsigned char> buffer;
  cIpScan::initializeSendPackage(buffer, community);
  return std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.length());
}

size_t countOf(cRecordingCallBack& callBack, unsigned type) {
  size_t n = 0;
  for (const cZelAction& action : callBack.all()) n += action.type == type ? 1 : 0;
  return n;
}

// Waits for the scan's end and reaps it.
bool finished(cIpScan& scan, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  return test::eventually([&] { return scan.getFlagCompleted(); }, limit);
}

// A set is used because agents answer in no fixed order. It also folds repeated answers from one
// address together, so tests that count answers look at the vector instead.
std::set<std::string> addressesOf(const std::vector<cDevice>& devices) {
  std::set<std::string> result;
  for (const cDevice& device : devices) result.insert(device.mIpAddress.getText());
  return result;
}

TEST(cIpScanTest, ConnectionStrings) {
  struct cCase {
    const char* text;
    bool ok;
    const char* first;
    const char* last;
    unsigned port;
    const char* community;
    unsigned count;
  };
  // Here the wildcard is accepted in the last octet alone, unlike the candidates of the combined
  // scan. "#A1" is a hexadecimal port, 10 * 16 + 1 = 161, and a host name is kept as text with a
  // count of 1. The network-scpi form takes no community and yields "zoth". Port 0, an empty or
  // absent community, a surplus field and a prefix in capitals are refused.
  const cCase cases[] = {
      {"snmp://192.168.1.*:161:zoth", true, "192.168.1.0", "192.168.1.255", 161, "zoth", 256},
      {"snmp://192.168.1.5:161:public", true, "192.168.1.5", "192.168.1.5", 161, "public", 1},
      {"snmp:// 10.0.0.7 : #A1 : c", true, "10.0.0.7", "10.0.0.7", 161, "c", 1},
      {"snmp://crate.lab:161:zoth", true, "crate.lab", "crate.lab", 161, "zoth", 1},
      {"network-scpi://10.0.0.9:5025", true, "10.0.0.9", "10.0.0.9", 5025, "zoth", 1},
      {"snmp://192.168.1.5:0:zoth", false, "", "", 0, "", 0},
      {"snmp://192.168.1.5:161:", false, "", "", 0, "", 0},
      {"snmp://192.168.1.5:161", false, "", "", 0, "", 0},
      {"snmp://192.168.1.5:161:zoth:x", false, "", "", 0, "", 0},
      {"snmp://192.168.1.5:port:zoth", false, "", "", 0, "", 0},
      {"snmp://:161:zoth", false, "", "", 0, "", 0},
      {"SNMP://192.168.1.5:161:zoth", false, "", "", 0, "", 0},
      {"snmp://192.168.*.5:161:zoth", false, "", "", 0, "", 0},
      {"snmp://192.*.1.*:161:zoth", false, "", "", 0, "", 0},
      {"network-scpi://10.0.0.9:5025:zoth", false, "", "", 0, "", 0},
      {"serial:/dev/ttyS0", false, "", "", 0, "", 0},
  };
  for (const cCase& c : cases) {
    cIpScan::cRange range;
    EXPECT_EQ(cIpScan::readConnection(c.text, range), c.ok) << c.text;
    // For a refused string only the return value counts; what the range then holds is not checked.
    if (!c.ok) continue;
    EXPECT_EQ(range.firstAddress, c.first) << c.text;
    EXPECT_EQ(range.lastAddress, c.last) << c.text;
    EXPECT_EQ(range.port, c.port) << c.text;
    EXPECT_EQ(range.community, c.community) << c.text;
    EXPECT_EQ(range.addressCount, c.count) << c.text;
  }
}

TEST(cIpScanTest, ProbeDatagram) {
  const std::vector<uint8_t> expected = {
      0x30, 0x27, 0x02, 0x01, 0x01, 0x04, 0x04, 'z',  'o',  't',  'h',  0xA0, 0x1C, 0x02,
      0x04, 0x4A, 0xD8, 0xFF, 0x7C, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x30, 0x0E, 0x30,
      0x0C, 0x06, 0x08, 0x2B, 0x06, 0x01, 0x02, 0x01, 0x01, 0x01, 0x00, 0x05, 0x00};
  EXPECT_EQ(probeFor("zoth"), expected);
  cOxVectorMemory<unsigned char> buffer;
  cIpScan::initializeSendPackage(buffer, "zoth");
  // The buffer has room for 1500 bytes or more although the request is short, and its position
  // stands at the start, ready for reading.
  EXPECT_GE(buffer.capacity(), 1500u);
  EXPECT_EQ(buffer.position(), 0u);

  // Lengths past 127 take the long form; real agents drop anything else.
  struct cCase {
    size_t length;
    std::vector<uint8_t> head;  // the message's length field
  };
  // Besides the community the message has 33 bytes, and the community brings its own tag and
  // length. With 92 characters that is 33 + 2 + 92 = 127, the last value that fits in one byte; 93
  // gives 128 and needs the 0x81 prefix. At 200 the community's own length takes two bytes, 33 + 3
  // + 200 = 236 or 0xEC; at 300 it takes three, 33 + 4 + 300 = 337 or 0x0151.
  for (const cCase& c : {cCase{92, {0x7F}}, cCase{93, {0x81, 0x80}}, cCase{200, {0x81, 0xEC}},
                         cCase{300, {0x82, 0x01, 0x51}}}) {
    const std::string community(c.length, 'k');
    const std::vector<uint8_t> bytes = probeFor(community);
    // The comparison starts at offset 1 because the message's tag comes ahead of its length.
    EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), bytes.begin() + 1)) << c.length;
    const auto request = test::readGetRequest(bytes);
    ASSERT_TRUE(request.has_value()) << c.length;
    EXPECT_EQ(request->version, 1);
    EXPECT_EQ(request->community, community);
    EXPECT_EQ(request->pduTag, 0xA0);
    EXPECT_EQ(request->requestId, (std::vector<uint8_t>{0x4A, 0xD8, 0xFF, 0x7C}));
    EXPECT_EQ(request->errorStatus, 0);
    EXPECT_EQ(request->errorIndex, 0);
    EXPECT_EQ(request->oid, kSysDescr);
    EXPECT_TRUE(request->nullValue);
  }
}

// snmpget's request for the same object carries the same fields but its own
// request id: an encoder check that does not rest on our reading of BER.
TEST(cIpScanWallClockTest, SameRequestAsSnmpget) {
  if (!test::haveProgram(test::kSnmpget)) GTEST_SKIP() << "snmpget is not installed (package snmp)";
  // The 150-character community forces long-form lengths, so both encodings are held against the
  // other program's.
  for (const std::string& community : {std::string("zoth"), std::string(150, 'q')}) {
    const auto theirs = test::snmpgetRequest(community);
    ASSERT_TRUE(theirs.has_value()) << "snmpget sent nothing";
    const auto their = test::readGetRequest(*theirs);
    const auto our = test::readGetRequest(probeFor(community));
    ASSERT_TRUE(their.has_value());
    ASSERT_TRUE(our.has_value());
    EXPECT_EQ(our->version, their->version);
    EXPECT_EQ(our->community, their->community);
    EXPECT_EQ(our->pduTag, their->pduTag);
    EXPECT_EQ(our->errorStatus, their->errorStatus);
    EXPECT_EQ(our->errorIndex, their->errorIndex);
    EXPECT_EQ(our->oid, their->oid);
    EXPECT_EQ(our->nullValue, their->nullValue);
  }
}

// A refused string leaves both flags false and sends no action, not even the end notice, so a
// caller has to go by the return value. This differs from a scan whose thread fails to start,
// which counts as completed.
TEST(cIpScanTest, RefusedStringsStartNothing) {
  cRecordingCallBack callBack;
  cIpScan scan(callBack);
  EXPECT_FALSE(scan.scan("snmp://127.0.9.1:0:zoth"));
  EXPECT_FALSE(scan.scan("snmp://127.0.*.1:16100:zoth"));
  EXPECT_FALSE(scan.getFlagRunning());
  EXPECT_FALSE(scan.getFlagCompleted());
  EXPECT_TRUE(callBack.all().empty());
}

TEST(cIpScanWallClockTest, FindsTheAgentsOfAWildcardRange) {
  const uint16_t port = test::findFreePort();
  test::cUdpResponders agents({"127.0.9.3", "127.0.9.200"}, port);
  ASSERT_TRUE(agents.ok());
  // This address lies just outside the scanned range, so an answer from it must not become a
  // device.
  agents.setStranger("127.0.10.1");
  cRecordingCallBack callBack;
  cIpScan scan(callBack);
  ASSERT_TRUE(scan.scan("snmp://127.0.9.*:" + std::to_string(port) + ":s3cret"));
  // A second call during a scan is turned down at once, whereas the CAN bus scan waits for the
  // running one. The community of the refused call must not replace the first, which the checks on
  // "s3cret" below confirm.
  EXPECT_FALSE(scan.scan("snmp://127.0.9.*:" + std::to_string(port) + ":other"))
      << "refused while running";
  ASSERT_TRUE(finished(scan));
  EXPECT_FALSE(scan.getFlagRunning());
  EXPECT_FALSE(scan.getFlagInterrupted());

  std::vector<cDevice> found;
  scan.getSucceeded(found);
  EXPECT_EQ(addressesOf(found), (std::set<std::string>{"127.0.9.3", "127.0.9.200"}))
      << "the stranger outside the range is dropped";
  for (const cDevice& device : found) {
    EXPECT_EQ(device.mInterfaceType, zel::interface_snmp);
    EXPECT_EQ(device.mPort, port);
    EXPECT_EQ(device.mCommunity, "s3cret");
    EXPECT_EQ(device.mDeviceStatus, deviceProperty::status_ok);
    EXPECT_TRUE(device.mFlagFoundByScan);
  }
  scan.getSucceeded(found);
  EXPECT_TRUE(found.empty()) << "moved out by the first fetch";
  // Two agents and two requests: each address is probed once, with no repeat after a missing
  // answer.
  EXPECT_EQ(agents.requests().size(), 2u);
  EXPECT_EQ(agents.requests()[0], probeFor("s3cret"));

  const std::vector<std::string> progress = callBack.texts(scan::kProgressAction);
  // One start text and one line for every tenth address: 1, 11, 21 and so on up to 251 are 26
  // lines, 27 in all.
  ASSERT_EQ(progress.size(), 27u);
  EXPECT_EQ(progress[0], "Starting network port scan.");
  EXPECT_EQ(progress[1], "Scanning SNMP network port \"127.0.9.0:" + std::to_string(port) + "\" (1/256)");
  EXPECT_EQ(progress[2], "Scanning SNMP network port \"127.0.9.10:" + std::to_string(port) + "\" (11/256)");
  EXPECT_NE(progress[26].find("(251/256)"), std::string::npos);
  std::vector<long long> percentages;
  for (const cZelAction& action : callBack.all())
    if (action.type == scan::kProgressAction) percentages.push_back(action.getIntArgument(0));
  EXPECT_EQ(percentages[2], 3) << "10 of 256 sent";
  EXPECT_EQ(percentages[26], 97);
  // The community works as a password, so it must not show up in any text sent to the callback,
  // whatever the action's type.
  for (const cZelAction& action : callBack.all())
    for (const std::string& text : action.stringArguments)
      EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
  EXPECT_EQ(countOf(callBack, scan::kSnmpFoundAction), 2u);
  EXPECT_EQ(countOf(callBack, scan::kSnmpOverAction), 1u);
  EXPECT_EQ(callBack.all().back().type, scan::kSnmpOverAction);
}

// Every answer is reported, but only an answer from each probed address
// ends the wait: a late agent after a chatty one is still found.
TEST(cIpScanWallClockTest, RepeatedAnswersDoNotEndTheWait) {
  const uint16_t port = test::findFreePort();
  test::cUdpResponders chatty({"127.0.9.5"}, port, 2);
  test::cUdpResponders late({"127.0.9.6"}, port, 1, 600);
  ASSERT_TRUE(chatty.ok() && late.ok());
  cRecordingCallBack callBack;
  cIpScan scan(callBack);
  ASSERT_TRUE(scan.scan("127.0.9.5", "127.0.9.6", port, "zoth"));
  ASSERT_TRUE(finished(scan));
  std::vector<cDevice> found;
  scan.getSucceeded(found);
  // Devices are kept per answer and in order of arrival: the chatty address appears twice, and the
  // late one comes last.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].mIpAddress.getText(), "127.0.9.5");
  EXPECT_EQ(found[1].mIpAddress.getText(), "127.0.9.5");
  EXPECT_EQ(found[2].mIpAddress.getText(), "127.0.9.6");
  EXPECT_EQ(countOf(callBack, scan::kSnmpFoundAction), 3u);
  EXPECT_EQ(callBack.texts(scan::kProgressAction).back(),
            "Scanning SNMP network port \"127.0.9.5:" + std::to_string(port) + "\" (1/256)");
}

// Scans started in the same second draw the same first port; each must
// keep a port of its own and so find its own agent.
TEST(cIpScanWallClockTest, ScansStartedTogetherKeepTheirAnswers) {
  const uint16_t port = test::findFreePort();
  test::cUdpResponders agents({"127.0.9.7", "127.0.9.8"}, port);
  ASSERT_TRUE(agents.ok());
  cRecordingCallBack firstCallBack;
  cRecordingCallBack secondCallBack;
  cIpScan first(firstCallBack);
  cIpScan second(secondCallBack);
  // Both scans run at the same time in one process. If they shared a local port, an answer could
  // reach the wrong scan, and one of the address sets below would be empty or wrong.
  ASSERT_TRUE(first.scan("snmp://127.0.9.7:" + std::to_string(port) + ":zoth"));
  ASSERT_TRUE(second.scan("snmp://127.0.9.8:" + std::to_string(port) + ":zoth"));
  ASSERT_TRUE(finished(first));
  ASSERT_TRUE(finished(second));
  std::vector<cDevice> found;
  first.getSucceeded(found);
  EXPECT_EQ(addressesOf(found), std::set<std::string>{"127.0.9.7"});
  second.getSucceeded(found);
  EXPECT_EQ(addressesOf(found), std::set<std::string>{"127.0.9.8"});
}

TEST(cIpScanWallClockTest, InterruptAndEmptyRange) {
  cRecordingCallBack callBack;
  cIpScan scan(callBack);
  scan.interrupt();
  // Four blocks of 256 make 1024 addresses, enough for the scan to be still under way when the
  // interrupt comes.
  ASSERT_TRUE(scan.scan("127.0.9.0", "127.0.12.255", test::findFreePort(), "zoth"));
  // Three progress lines mean that sending has gone on past the start text, so the interrupt set
  // before scan() did not stop it.
  ASSERT_TRUE(test::eventually([&] { return callBack.texts(scan::kProgressAction).size() >= 3; }));
  EXPECT_FALSE(scan.getFlagCompleted()) << "interrupt before scan is forgotten";
  scan.interrupt();
  // The short limit is part of the test: an interrupted scan must not go through its remaining
  // addresses or wait out the full time for answers.
  ASSERT_TRUE(finished(scan, std::chrono::seconds(2)));
  EXPECT_TRUE(scan.getFlagInterrupted());
  EXPECT_FALSE(scan.getFlagRunning());
  // An uninterrupted run would send a line for every tenth of 1024 addresses, 103, and the start
  // text.
  EXPECT_LT(callBack.texts(scan::kProgressAction).size(), 10u);
  EXPECT_EQ(countOf(callBack, scan::kSnmpOverAction), 1u);

  cRecordingCallBack emptyCallBack;
  cIpScan empty(emptyCallBack);
  // A first address above the last is an empty range and not an error: the scan starts, probes
  // nothing and still sends its start text and end notice.
  ASSERT_TRUE(empty.scan("127.0.9.9", "127.0.9.8", test::findFreePort(), "zoth"));
  ASSERT_TRUE(finished(empty));
  EXPECT_EQ(emptyCallBack.texts(scan::kProgressAction),
            std::vector<std::string>{"Starting network port scan."});
  EXPECT_EQ(emptyCallBack.all().back().type, scan::kSnmpOverAction);
}

// Debian's agent answers the hand-built request, also with a community too
// long for one-byte lengths, and ignores a wrong community.
TEST(cIpScanWallClockTest, FindsSnmpd) {
  if (!test::haveProgram(test::kSnmpd)) GTEST_SKIP() << "snmpd is not installed (package snmpd)";
  const uint16_t port = test::findFreePort();
  // With 120 characters the message is 33 + 2 + 120 = 155 bytes long, past the 127 that a one-byte
  // length can hold.
  const std::string longCommunity(120, 'L');
  for (const std::string& community : {std::string("zoth"), longCommunity}) {
    test::cSnmpdAgent agent("127.0.9.11", port, community);
    ASSERT_TRUE(agent.ok()) << "snmpd did not start";
    cRecordingCallBack callBack;
    cIpScan scan(callBack);
    ASSERT_TRUE(scan.scan("snmp://127.0.9.11:" + std::to_string(port) + ":" + community));
    ASSERT_TRUE(finished(scan));
    std::vector<cDevice> found;
    scan.getSucceeded(found);
    ASSERT_EQ(found.size(), 1u) << community.size();
    EXPECT_EQ(found[0].getConnectionAsStringWithoutCommunity(),
              "snmp://127.0.9.11:" + std::to_string(port));
    EXPECT_EQ(found[0].mCommunity, community);

    // The same scan object is used again once it has completed. An agent drops a request with a
    // wrong community without replying, so the scan has to end by its own time limit.
    ASSERT_TRUE(scan.scan("snmp://127.0.9.11:" + std::to_string(port) + ":wrong"));
    ASSERT_TRUE(finished(scan));
    scan.getSucceeded(found);
    EXPECT_TRUE(found.empty()) << "wrong community answered";
  }
}

TEST(cIpScanWallClockTest, DestroyedWhileRunning) {
  cRecordingCallBack callBack;
  {
    cIpScan scan(callBack);
    ASSERT_TRUE(scan.scan("127.0.9.0", "127.0.12.255", test::findFreePort(), "zoth"));
    // Waiting for the first progress text makes sure that the thread is really at work when the
    // block ends and destroys the scan.
    ASSERT_TRUE(test::eventually([&] { return !callBack.texts(scan::kProgressAction).empty(); }));
  }
  // Whether the end notice still gets out depends on how far the thread is when the destructor
  // runs, so none or one is accepted, but not two.
  EXPECT_LE(countOf(callBack, scan::kSnmpOverAction), 1u);
}

}  // namespace
}  // namespace ox3
