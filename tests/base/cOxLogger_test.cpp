/*
 * Checks how a logger filters messages by level, tidies their text, stores them while no callback
 * is bound, and passes on console output and interruption requests. Most tests bind a recording
 * sink, send through the logger and compare what arrived with a literal list. Binding is itself a
 * step under test, because stored messages are replayed at that moment. Log messages and console
 * output take separate routes: levels, trimming and storing apply to the first and not to the
 * second.
 */
#include "base/cOxLogger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/oxTestLoggerSink.h"

namespace {

using Message = ox3::test::oxTestLoggerSink::Message;

// Sink that keeps everything it receives, plain output and the interruption
// flag too.
class RecordingSink : public ox3::test::oxTestLoggerSink {
 public:
  // One entry per call, so a test can tell "a" and "5" written separately from "a5" written at
  // once.
  void loggerCallBackVirtualCout(const std::string& text) override { cout.push_back(text); }
  void loggerCallBackVirtualSetActionIsInterrupted(bool value) override { interrupted = value; }
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return interrupted; }

  std::vector<std::string> cout;
  bool interrupted = false;
};

// One message through each named operation, levels 1 to 7.
template <typename Logger>
void sendEveryLevel(Logger& logger) {
  // The calls run in level order, from 1 for infoMsg to 7 for noclMsg, so the recorded levels come
  // out ascending. For a const argument Logger is deduced as const, and the same calls then use
  // what a const logger offers.
  logger.infoMsg("i");
  logger.fatalErrorMsg("f");
  logger.errorMsg("e");
  logger.highWarnMsg("h");
  logger.warnMsg("w");
  logger.debugMsg("d");
  logger.noclMsg("n");
}

// Drops the texts and keeps the order of arrival, so the threshold test can compare plain numbers.
std::vector<unsigned> levelsOf(const std::vector<Message>& messages) {
  std::vector<unsigned> levels;
  for (const auto& message : messages) levels.push_back(message.first);
  return levels;
}

// The threshold is inclusive: 3 passes levels 1, 2 and 3, and 0 passes nothing. A default logger
// behaves like threshold 6, holding back only level 7. The largest unsigned value must let
// everything through, which guards against a comparison that wraps or turns signed.
TEST(cOxLogger, ThresholdLetsThroughLevelsUpToIt) {
  struct Case {
    // When true, the default constructor is used and threshold appears only in the failure text.
    bool useDefault;
    unsigned threshold;
    std::vector<unsigned> passed;
  };
  const Case cases[] = {
      {true, 0, {1, 2, 3, 4, 5, 6}},
      {false, 0, {}},
      {false, 1, {1}},
      {false, 3, {1, 2, 3}},
      {false, 7, {1, 2, 3, 4, 5, 6, 7}},
      {false, 0xffffffffu, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    ox3::cOxLogger logger = c.useDefault ? ox3::cOxLogger() : ox3::cOxLogger(c.threshold);
    logger.setLoggerCallBack(&sink);
    sendEveryLevel(logger);
    const ox3::cOxLogger& readOnly = logger;
    sendEveryLevel(readOnly);
    // The mutable and the const pass report to the same sink, so the list is needed twice: {1, 2,
    // 3} becomes {1, 2, 3, 1, 2, 3}.
    std::vector<unsigned> expected = c.passed;
    expected.insert(expected.end(), c.passed.begin(), c.passed.end());
    EXPECT_EQ(levelsOf(sink.messages), expected) << "threshold " << c.threshold << " default " << c.useDefault;
  }
}

TEST(cOxLogger, NamedOperationsCarryTheirLevelAndText) {
  RecordingSink sink;
  // Threshold 7 is needed for "n" to arrive; the default would drop it.
  ox3::cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  sendEveryLevel(logger);
  // Level 9 lies above the threshold, so "x" must be missing from the expected list: sendMsg
  // filters like the named operations.
  logger.sendMsg(9, "x");
  const std::vector<Message> expected = {{1, "i"}, {2, "f"}, {3, "e"}, {4, "h"},
                                         {5, "w"}, {6, "d"}, {7, "n"}};
  EXPECT_EQ(sink.messages, expected);
}

TEST(cOxLogger, MessagesArriveTrimmedOnOneLine) {
  // A line break becomes one space, whether written as \n, \r, \r\n or \n\r, and two \r\n in a row
  // give two spaces. Spaces inside the text stay as they are, while both ends are trimmed. A zero
  // byte survives in the middle but is trimmed at the end; those strings are built with a length
  // because a plain literal would stop at the zero.
  const std::pair<std::string, std::string> cases[] = {
      {"  two\r\nwords\n", "two words"},
      {"a\nb\rc\n\rd", "a b c d"},
      {"\t x  y \t", "x  y"},
      {"line\r\n\r\nnext", "line  next"},
      {" \r\n ", ""},
      {"", ""},
      {std::string("ab\0cd", 5), std::string("ab\0cd", 5)},
      {std::string("text\0\0", 6), "text"},
  };
  for (const auto& [input, expected] : cases) {
    RecordingSink sink;
    ox3::cOxLogger logger;
    logger.setLoggerCallBack(&sink);
    logger.errorMsg(input);
    const ox3::cOxLogger& readOnly = logger;
    readOnly.errorMsg(input);
    // Text that trims down to nothing must still arrive as a message. The test stops here on a
    // wrong count, since the next lines index both entries.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].second, expected);
    EXPECT_EQ(sink.messages[1].second, expected);
  }
}

TEST(cOxLogger, UnboundLoggerWithoutBufferLosesMessages) {
  ox3::cOxLogger logger;
  // With neither a callback nor the buffer the message is gone for good, so binding later replays
  // nothing.
  logger.errorMsg("lost");
  RecordingSink sink;
  logger.setLoggerCallBack(&sink);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(cOxLogger, BufferKeepsMessagesUntilBoundThenReplaysInOrder) {
  ox3::cOxLogger logger;
  logger.enableBuffer();
  logger.errorMsg(" first\n");
  // Level 7 exceeds the default threshold of 6, so storing is filtered just like direct delivery.
  logger.noclMsg("above the threshold");
  logger.infoMsg("second");
  const ox3::cOxLogger& readOnly = logger;
  readOnly.errorMsg("const sends store nothing");
  logger.warnMsg("third");

  RecordingSink sink;
  logger.setLoggerCallBack(&sink);
  const std::vector<Message> expected = {{3, "first"}, {1, "second"}, {5, "third"}};
  EXPECT_EQ(sink.messages, expected);

  // Replayed messages are gone; the flag stays on for the next unbound spell.
  logger.handleBuffer();
  EXPECT_EQ(sink.messages.size(), 3u);
  logger.setLoggerCallBack(nullptr);
  // Level 6 is still within the default threshold, and it is stored without another enableBuffer
  // call.
  logger.debugMsg("later");
  RecordingSink other;
  logger.setLoggerCallBack(&other);
  EXPECT_EQ(other.messages, (std::vector<Message>{{6, "later"}}));
  EXPECT_EQ(sink.messages.size(), 3u);
}

TEST(cOxLogger, SwitchingTheBufferDiscardsStoredMessages) {
  RecordingSink sink;
  {
    ox3::cOxLogger logger;
    logger.enableBuffer();
    logger.errorMsg("dropped by enable");
    // Enabling a buffer that is already on empties it, so only "kept" is left to replay.
    logger.enableBuffer();
    logger.errorMsg("kept");
    logger.setLoggerCallBack(&sink);
    EXPECT_EQ(sink.messages, (std::vector<Message>{{3, "kept"}}));
  }
  {
    // The sink is shared by both blocks, so the first block's message has to go before emptiness
    // can be checked.
    sink.messages.clear();
    ox3::cOxLogger logger;
    logger.enableBuffer();
    logger.errorMsg("dropped by disable");
    logger.disableBuffer();
    logger.errorMsg("not stored");
    logger.setLoggerCallBack(&sink);
    // Neither binding, nor switching on again, nor an explicit replay may bring either text back.
    logger.enableBuffer();
    logger.handleBuffer();
    EXPECT_TRUE(sink.messages.empty());
  }
}

TEST(cOxLogger, UnbindingKeepsStoredMessagesForTheNextCallBack) {
  ox3::cOxLogger logger;
  logger.enableBuffer();
  logger.errorMsg("waiting");
  logger.setLoggerCallBack(nullptr);
  // A replay with no callback bound must leave the message stored rather than use it up.
  logger.handleBuffer();
  RecordingSink sink;
  logger.setLoggerCallBack(&sink);
  EXPECT_EQ(sink.messages, (std::vector<Message>{{3, "waiting"}}));
}

TEST(cOxLogger, CopyReportsToTheSameCallBackAndOwnsItsBuffer) {
  ox3::cOxLogger original(3);
  original.enableBuffer();
  original.errorMsg("stored");
  // Copied while "stored" is still waiting. Binding the original empties its buffer first, so the
  // copy can deliver the message only from a buffer of its own.
  ox3::cOxLogger copy = original;
  RecordingSink first;
  RecordingSink second;
  original.setLoggerCallBack(&first);
  copy.setLoggerCallBack(&second);
  EXPECT_EQ(first.messages, (std::vector<Message>{{3, "stored"}}));
  EXPECT_EQ(second.messages, (std::vector<Message>{{3, "stored"}}));

  ox3::cOxLogger assigned;
  // Assignment brings over threshold 3 and the bound callback. Level 5 is therefore dropped,
  // though the default of 6 would pass it, and level 3 reaches the first sink as its second
  // message.
  assigned = original;
  assigned.warnMsg("over the copied threshold");
  assigned.errorMsg("to the same sink");
  EXPECT_EQ(first.messages.back(), (Message{3, "to the same sink"}));
  EXPECT_EQ(first.messages.size(), 2u);
}

TEST(cOxLogger, OutputOperatorsPassEachValueAsText) {
  RecordingSink sink;
  ox3::cOxLogger logger;
  logger.setLoggerCallBack(&sink);
  logger << "a" << 5 << std::endl;
  EXPECT_EQ(sink.cout, (std::vector<std::string>{"a", "5", "\n"}));

  sink.cout.clear();
  const char* nullText = nullptr;
  // Floating values come out with six significant digits, so 1234567.0 gives "1.23457e+06", and
  // booleans become 1 and 0. A null text yields an empty entry, and std::flush yields a newline
  // just as std::endl does. The last text keeps its spaces and newline because console output is
  // not trimmed.
  logger << 18446744073709551615ULL << -9223372036854775807LL << uint64_t{42} << int64_t{-42}
         << 4000000000u << -7 << static_cast<unsigned short>(65535) << static_cast<short>(-3) << 'z'
         << true << false << 0.1 << 1234567.0 << 1e-5 << std::string("std") << ox3::cOxString("ox")
         << nullText << std::flush << "  kept as is \n";
  const std::vector<std::string> expected = {
      "18446744073709551615", "-9223372036854775807", "42", "-42", "4000000000", "-7", "65535", "-3",
      "z", "1", "0", "0.1", "1.23457e+06", "1e-05", "std", "ox", "", "\n", "  kept as is \n"};
  EXPECT_EQ(sink.cout, expected);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(cOxLogger, StdOutHexWritesLowerCaseWithBase) {
  RecordingSink sink;
  ox3::cOxLogger logger;
  logger.setLoggerCallBack(&sink);
  logger.stdOutHex(255ULL);
  logger.stdOutHex(0ULL);
  logger.stdOutHex(0xDEADBEEFCAFEULL);
  int object = 0;
  logger.stdOutHex(&object);
  logger.stdOut("plain");
  ASSERT_EQ(sink.cout.size(), 5u);
  EXPECT_EQ(sink.cout[0], "0xff");
  // Zero is written without the 0x prefix.
  EXPECT_EQ(sink.cout[1], "0");
  EXPECT_EQ(sink.cout[2], "0xdeadbeefcafe");
  // The address differs from run to run, so the expected text is computed from the pointer itself.
  EXPECT_EQ(sink.cout[3], "0x" + [&] {
    char text[32];
    std::snprintf(text, sizeof(text), "%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&object)));
    return std::string(text);
  }());
  EXPECT_EQ(sink.cout[4], "plain");
}

TEST(cOxLogger, ConsoleOutputIsNeverBuffered) {
  ox3::cOxLogger logger;
  logger.enableBuffer();
  // The buffer holds log messages only; console output written before binding is lost even while
  // it is enabled.
  logger << "gone" << 1 << std::endl;
  logger.stdOutHex(1ULL);
  RecordingSink sink;
  logger.setLoggerCallBack(&sink);
  EXPECT_TRUE(sink.cout.empty());
  EXPECT_TRUE(sink.messages.empty());
}

TEST(cOxLogger, InterruptionIsRelayedToTheCallBack) {
  ox3::cOxLogger logger;
  logger.setActionIsInterrupted(true);
  // The logger keeps no flag of its own: a request made while unbound is lost, and the answer
  // without a callback is false.
  EXPECT_FALSE(logger.checkActionIsInterrupted());

  RecordingSink sink;
  logger.setLoggerCallBack(&sink);
  logger.setActionIsInterrupted(true);
  EXPECT_TRUE(sink.interrupted);
  EXPECT_TRUE(logger.checkActionIsInterrupted());
  logger.setActionIsInterrupted(false);
  EXPECT_FALSE(logger.checkActionIsInterrupted());
}

// A sink with the default operations drops console output and never
// reports an interruption.
TEST(cOxLogger, DefaultCallBackOperationsDoNothing) {
  // Overrides the message operation alone, so the other operations run with their inherited
  // bodies.
  struct MessagesOnly : ox3::cOxLoggerCallBack {
    void loggerCallBackVirtualLogMessage(unsigned, const std::string& text) override { last = text; }
    std::string last;
  } sink;
  ox3::cOxLogger logger;
  logger.setLoggerCallBack(&sink);
  logger << "dropped";
  logger.setActionIsInterrupted(true);
  EXPECT_FALSE(logger.checkActionIsInterrupted());
  logger.infoMsg("seen");
  EXPECT_EQ(sink.last, "seen");
}

}  // namespace
