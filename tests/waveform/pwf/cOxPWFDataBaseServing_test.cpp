/*
 * Follows a PWF file while it is still being written: a writer serves what is not yet in the file
 * from its own socket server, and a reader that opens the file finds the server's address in it
 * and connects. Opening the same path again is how the reader refreshes. The tests cover a writer
 * in the same process, one in a child process, the raw request and reply bytes, and files whose
 * server record names the wrong server or another machine. Curve values are 0.25 times their
 * index, so a lost or repeated value shows at once.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/sockets/cDataBaseSockets.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/pwf/pwfDecoderTestSupport.h"
#include "tests/waveform/pwf/pwfRawClientTestSupport.h"
#include "tests/waveform/pwf/pwfRecordTestSupport.h"
#include "tests/waveform/pwf/pwfTestSupport.h"
#include "waveform/pwf/cOxPWFDataBase.h"

namespace ox3 {
namespace {

using test::curveRecord;
using test::realValue;
using DataBase = cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;
using PlainDataBase = pwf_1::cPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;
using test::cPwfBytes;
using test::cRawClient;
using test::message;

// The writer's reply to a request, or nothing within the time.
std::string replyOf(cRawClient& client, const cPwfBytes& request, int milliseconds = 2000) {
  // A reply begins with a 16-byte header whose bytes 8 to 15 hold the total length, low byte
  // first. A length of 26 thus leaves 10 bytes to read.
  client.send(message(request.data));
  std::string reply = client.read(16, milliseconds);
  if (reply.size() < 16) return reply;
  uint64_t length = 0;
  // The cast to unsigned char keeps a byte of 0x80 or more from being widened as a negative
  // number, which would set all the higher bits of the length.
  for (int i = 0; i < 8; ++i) length |= uint64_t{static_cast<unsigned char>(reply[8 + i])} << (8 * i);
  while (reply.size() < length) {
    const std::string more = client.read(length - reply.size(), milliseconds);
    // When nothing more comes, the shortened reply is returned, so the caller's comparison fails
    // instead of the loop running on.
    if (more.empty()) break;
    reply.append(more);
  }
  return reply;
}

// A refusal is the code 11 with nothing after it. A successful answer to request 11 begins with
// the same code, so the code alone does not tell them apart.
std::string errorReply() { return message(cPwfBytes().integer(11).data); }

// Supplies writers, sections and expected values. The databases are locals of the test bodies, so
// they are gone before the temporary directory is removed. An ASSERT that fails in one of these
// helpers ends only the helper, not the test that called it.
class PwfServingWallClockTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name = "follow.pwf") const { return (mDir / name).string(); }
  // Opens a writer whose server has published itself, with types s and v.
  void startWriter(DataBase& writer, const std::string& file) {
    ASSERT_EQ(writer.openFileWrite(file), pwf_ok);
    // The server publishes itself some time after the file is opened; the loop waits at most about
    // 2.5 seconds for it.
    for (int i = 0; i < 500 && !writer.server().checkIsPublished(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(writer.server().checkIsPublished());
    uint64_t index = 0;
    // On a new file the types get the indices 0 (s) and 1 (v), which addSection() relies on in its
    // curve records.
    ASSERT_EQ(writer.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), index), pwf_ok);
    ASSERT_EQ(writer.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), index), pwf_ok);
  }
  // A section "name" with sweep "time" and curve "v(out)" of n values.
  void addSection(DataBase& writer, const char* name, uint64_t n) {
    // The section is left open on purpose, so that the server has something to serve; a test that
    // wants it complete calls releaseSection().
    uint64_t section = 0, index = 0;
    ASSERT_EQ(writer.createSection(pwf_1::cPWFInterfaceSection(name), section), pwf_ok);
    ASSERT_EQ(writer.createCurve(section, curveRecord("time", 0, 1), index), pwf_ok);
    ASSERT_EQ(writer.createCurve(section, curveRecord("v(out)", 1), index), pwf_ok);
    addValues(writer, section, 0, n);
  }
  void addValues(DataBase& writer, uint64_t section, uint64_t from, uint64_t to) {
    for (uint64_t i = from; i < to; ++i) {
      // Sweep and curve get one value each per step, so they stay equally long.
      ASSERT_EQ(writer.addCurveValues(section, 0, realValue(double(i))), pwf_ok);
      ASSERT_EQ(writer.addCurveValues(section, 1, realValue(0.25 * double(i))), pwf_ok);
    }
  }
  // The curve's values are exactly 0.25 i for i below n.
  void expectValues(DataBase& reader, uint64_t section, uint64_t n) {
    pwf_data_value_type values;
    ASSERT_EQ(reader.getCurveValues(section, 1, values), pwf_ok);
    ASSERT_EQ(values.mNbOfValues, n);
    // Multiples of 0.25 this small are exact in a double, so they can be compared for equality.
    for (uint64_t i = 0; i < n; ++i) ASSERT_EQ(values.mDoubleYVector[i], 0.25 * double(i)) << i;
  }
  // A file without a server of its own whose server record names `where`.
  void writeForeignFile(PlainDataBase& db, const cOxPWFServerInformation& where) {
    // The plain database writes the record it is given. The server record goes in before
    // writeFileContents(), and the flush lets a reader see both while this database is still open.
    ASSERT_EQ(db.openFileWrite(path("foreign.pwf")), pwf_ok);
    uint64_t index = 0;
    ASSERT_EQ(db.createSection(pwf_1::cPWFInterfaceSection("only"), index), pwf_ok);
    ASSERT_EQ(db.releaseSection(index), pwf_ok);
    ASSERT_EQ(db.write(where, db.contents().newFileRecord(211)), pwf_ok);
    ASSERT_EQ(db.writeFileContents(), pwf_ok);
    db.flushFile();
  }

  test::oxTestTempDirectory mDir{"oxpwfserve"};
};

TEST_F(PwfServingWallClockTest, ReaderFollowsAGrowingFileThroughTheServer) {
  DataBase writer;
  startWriter(writer, path());
  addSection(writer, "tran", 200);  // one block of 128 in the file, 72 pending
  // Decodes the file directly, without the database's reader, to show that the server's address is
  // already there while the section is open.
  const test::cPwfDecoder published(path());
  EXPECT_EQ(published.serverIp, "127.0.0.1");
  EXPECT_EQ(published.serverPort, writer.server().getPortIndex());
  EXPECT_EQ(published.serverHost, "localhost");

  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  // The connection matters for the counts below: the file alone holds 128 of the 200 values, and
  // the other 72 have to come from the server.
  ASSERT_TRUE(reader.clientSocket().checkIsConnected());
  ASSERT_EQ(reader.getNumberOfSections(), 1u);
  EXPECT_FALSE(reader.getFlagSectionIsComplete(0));
  pwf_section_type section;
  ASSERT_EQ(reader.getSection(0, section), pwf_ok);
  EXPECT_STREQ(section.mName, "tran");
  EXPECT_EQ(reader.getNumberOfCurves(0), 2u);
  pwf_curve_type curve;
  ASSERT_EQ(reader.getCurve(0, 1, curve), pwf_ok);
  EXPECT_STREQ(curve.mName, "v(out)");
  expectValues(reader, 0, 200);
  expectValues(reader, 0, 200);  // no value twice on a second load

  addValues(writer, 0, 200, 250);
  // The same path again, with the reader still open, fetches the news and keeps what was loaded.
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  uint64_t size = 200, change = 0;
  // Called with the size known so far, 200, it reports a change and sets size to the new 250.
  EXPECT_TRUE(reader.checkIfCurveChanged(0, 1, size, change));
  EXPECT_EQ(size, 250u);
  expectValues(reader, 0, 250);

  // The section completes: the reader reads all of it from the file, not
  // the blocks it had been told of before.
  ASSERT_EQ(writer.releaseSection(0), pwf_ok);
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  EXPECT_TRUE(reader.getFlagSectionIsComplete(0));
  expectValues(reader, 0, 250);

  addSection(writer, "second", 10);
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  ASSERT_EQ(reader.getNumberOfSections(), 2u);
  expectValues(reader, 1, 10);
  EXPECT_TRUE(reader.checkIfReloadMakesSense());

  ASSERT_EQ(writer.closeFile(), pwf_ok);
  // The reader is refreshed twice after the writer has closed; only then is the connection
  // expected to be gone.
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  EXPECT_FALSE(reader.clientSocket().checkIsConnected());
  EXPECT_FALSE(reader.checkIfReloadMakesSense());
  ASSERT_EQ(reader.getNumberOfSections(), 2u);
  // The test never released section 1; closing the file completed it.
  EXPECT_TRUE(reader.getFlagSectionIsComplete(1));
  expectValues(reader, 0, 250);
  expectValues(reader, 1, 10);
}

// The writer in a child process, one step for each byte the test sends; it
// answers each step with one byte.
TEST_F(PwfServingWallClockTest, ReaderFollowsAWriterInAnotherProcess) {
  // Each process closes the pipe ends it does not use. Otherwise a read would not see the end of
  // the pipe when the other process has gone, and would block.
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  // The fork comes before this test opens a database, because a child inherits only the thread
  // that forked; a server thread of the parent would be missing in it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(toChild[1]);
    ::close(toParent[0]);
    char step = 0;
    {
      // The inner scope destroys the writer before the last byte is sent, since _exit() runs no
      // destructors. For the same reason the child does not remove the directory it shares with
      // the parent.
      DataBase writer;
      startWriter(writer, path());
      addSection(writer, "tran", 200);
      // The child reports ready, then waits for a go: "r" after 200 values, "r" after 250, and a
      // last "r" below once the file is closed. These match the three waitForWriter() calls. If
      // the parent goes away, read() returns 0 and the loop ends.
      for (int i = 0; i < 2 && ::write(toParent[1], "r", 1) == 1 && ::read(toChild[0], &step, 1) == 1; ++i) {
        if (i == 0) addValues(writer, 0, 200, 250);
        if (i == 1) writer.closeFile();
      }
    }
    [[maybe_unused]] const ssize_t done = ::write(toParent[1], "r", 1);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ::close(toChild[0]);
  ::close(toParent[1]);
  auto waitForWriter = [&]() {
    char ready = 0;
    // False when the child ended without writing its byte, so the test fails and does not hang.
    return ::read(toParent[0], &ready, 1) == 1;
  };
  ASSERT_TRUE(waitForWriter());
  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  EXPECT_TRUE(reader.clientSocket().checkIsConnected());
  expectValues(reader, 0, 200);
  ASSERT_EQ(::write(toChild[1], "g", 1), 1);
  ASSERT_TRUE(waitForWriter());
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  expectValues(reader, 0, 250);
  ASSERT_EQ(::write(toChild[1], "g", 1), 1);
  ASSERT_TRUE(waitForWriter());
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  EXPECT_FALSE(reader.clientSocket().checkIsConnected());
  EXPECT_TRUE(reader.getFlagSectionIsComplete(0));
  expectValues(reader, 0, 250);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child's own failed assertions reach the parent only through this exit status.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(toChild[1]);
  ::close(toParent[0]);
}

TEST_F(PwfServingWallClockTest, RawClientGetsTheProtocolsAnswers) {
  DataBase writer;
  startWriter(writer, path());
  addSection(writer, "tran", 20);
  cRawClient client(writer.server().getPortIndex());
  ASSERT_TRUE(client.connected);
  // The requests below carry this stamp after their code, and it tells the server which document
  // is meant.
  const uint64_t stamp = writer.getCreationTimeStamp();

  EXPECT_EQ(replyOf(client, cPwfBytes().integer(15).integer(stamp + 1)), errorReply());
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(15).integer(stamp)),
            message(cPwfBytes().integer(15).integer(stamp).data));
  const uint64_t header = writer.getFileHeaderSize(), types = writer.getTypeTableSize(),
                 contents = writer.getContentsTableSize(), strings = writer.getStringTableSize();
  // The client claims a string table one larger than the writer's, which cannot be an earlier
  // state of this file, so it is refused.
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(11).integer(stamp).integer(header).integer(types)
                                .integer(contents).integer(strings + 1).integer(1)),
            errorReply());
  const std::string update = replyOf(client, cPwfBytes().integer(11).integer(stamp).integer(header)
                                                 .integer(types).integer(contents)
                                                 .integer(strings).integer(1));
  // Compares the code and the bytes right after it, past the 16-byte header, because the code
  // alone would also match a refusal.
  EXPECT_EQ(update.substr(16, 8), cPwfBytes().integer(11).integer(header).integer(types).integer(contents).data.substr(0, 8));
  // Request 14 gets no reply. The wait is cut to 300 ms because silence is the expected result.
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(14).integer(stamp), 300), "");
  // Section 1 does not exist; section 0, asked for next, is answered.
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(12).integer(stamp).integer(1)), errorReply());
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(12).integer(stamp).integer(0)).substr(16, 2),
            cPwfBytes().integer(12).data);
  // The section has curves 0 and 1, so 2 is the first index to be refused.
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(13).integer(stamp).integer(0).integer(2)), errorReply());
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(13).integer(stamp).integer(0).integer(1)).substr(16, 2),
            cPwfBytes().integer(13).data);

  ASSERT_EQ(writer.releaseSection(0), pwf_ok);
  const test::cPwfDecoder file(path());
  const auto& record = file.sections.at(0).record;
  // For a complete section the server no longer sends its data but code 14 with the position and
  // size of its record in the file; the request for curve values after it is refused.
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(12).integer(stamp).integer(0)),
            message(cPwfBytes().integer(14).integer(record.position).integer(record.size).data));
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(13).integer(stamp).integer(0).integer(1)), errorReply());
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(11).raw("\x02")), errorReply());

  // A peer announcing 2^62 bytes is dropped; the others are still served.
  cRawClient huge(writer.server().getPortIndex());
  huge.send(test::frame(3, uint64_t{1} << 62, "x"));
  bool closed = false;
  huge.read(1, 2000, &closed);
  EXPECT_TRUE(closed);
  // The same connection has been used since the start: a refused request leaves it open, while a
  // broken frame costs the peer its own.
  EXPECT_EQ(replyOf(client, cPwfBytes().integer(15).integer(stamp)),
            message(cPwfBytes().integer(15).integer(stamp).data));
}

TEST_F(PwfServingWallClockTest, ServerOfAnotherDocumentIsRefusedAndNotAskedAgain) {
  DataBase other;
  startWriter(other, path("other.pwf"));
  PlainDataBase foreign;
  // The file names a server that really runs and answers, but for other.pwf, so the connection
  // succeeds and the stamps do not match.
  writeForeignFile(foreign, cOxPWFServerInformation("127.0.0.1", other.server().getPortIndex(), "localhost"));

  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path("foreign.pwf")), pwf_ok);
  // The port is cleared and the failure count stands at 100 after this one attempt. The file
  // itself still opens and can be read.
  EXPECT_EQ(reader.serverInformation().mPort, 0u);
  EXPECT_FALSE(reader.clientSocket().checkIsConnected());
  EXPECT_EQ(reader.getServerFailureCount(), 100u);
  ASSERT_EQ(reader.getNumberOfSections(), 1u);
  ASSERT_EQ(reader.openFileRead(path("foreign.pwf")), pwf_ok);
  EXPECT_FALSE(reader.checkIfReloadMakesSense());
  // An unchanged count shows that the second open did not try the server again.
  EXPECT_EQ(reader.getServerFailureCount(), 100u);
  uint64_t size = 0, change = 0;
  // The section was written without curves, so curve 0 does not exist, and the answer is changed.
  EXPECT_TRUE(reader.checkIfCurveChanged(0, 0, size, change));
}

TEST_F(PwfServingWallClockTest, OnlyThisMachinesAddressesAreContacted) {
  PlainDataBase foreign;
  // This address belongs to a block reserved for documentation, so no real machine is meant by it.
  writeForeignFile(foreign, cOxPWFServerInformation("192.0.2.1", 2117, "192.0.2.1"));
  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path("foreign.pwf")), pwf_ok);
  // Unlike the record of a server that refused, the information is kept, because no connection was
  // tried.
  EXPECT_EQ(reader.serverInformation().mIpAddress, "192.0.2.1");
  EXPECT_FALSE(reader.clientSocket().checkIsConnected());
  EXPECT_EQ(reader.getServerFailureCount(), 0u);  // never tried

  std::string numeric;
  for (const char* local : {"127.0.0.1", "127.3.4.5", "localhost"}) {
    EXPECT_TRUE(reader.checkServerAddressAllowed(local, numeric)) << local;
    // numeric receives the address in figures, also for a name such as localhost; rfind() from
    // position 0 tests for the prefix.
    EXPECT_EQ(numeric.rfind("127.", 0), 0u) << local;
  }
  EXPECT_FALSE(reader.checkServerAddressAllowed("192.0.2.1", numeric));
  EXPECT_FALSE(reader.checkServerAddressAllowed("", numeric));
  cDataBaseSockets probe;
  std::set<std::string> hardware, own, names, other;
  probe.getAdresses(hardware, own, names, other);
  for (const std::string& address : own) EXPECT_TRUE(reader.checkServerAddressAllowed(address, numeric)) << address;
  // Listening on all interfaces lifts the restriction to this machine, so the address refused
  // above is now accepted.
  reader.setListenAddress("0.0.0.0");
  EXPECT_TRUE(reader.checkServerAddressAllowed("192.0.2.1", numeric));
  EXPECT_EQ(numeric, "192.0.2.1");
}

}  // namespace
}  // namespace ox3
