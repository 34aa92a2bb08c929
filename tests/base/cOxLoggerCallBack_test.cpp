/*
 * Checks how log sinks turn a level, a time and a text into a line, and which messages the console
 * and in-memory sinks let through. Elapsed times count from the sink's m_startTime, which two
 * small subclasses move back so that hours, minutes and seconds are known without waiting.
 * Milliseconds stay open in the masks. Console output is captured from std::cout, while the string
 * sink is read back through its buffer.
 */
#include "base/cOxLoggerCallBack.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "base/cOxLogger.h"
#include "base/dateAndTime.h"
#include "tests/base/logTextTestSupport.h"

namespace {

using ox3test::CoutCapture;
using ox3test::kAbsoluteTime;
using ox3test::matchesMask;

// Memory sink whose start lies a fixed time back, so elapsed times are known.
class StartedEarlier : public ox3::cOxStringLogger {
 public:
  // Runs after the base constructor has set the start, so the sink seems to have been running for
  // that many seconds already.
  explicit StartedEarlier(long seconds) { m_startTime.tv_sec -= seconds; }
};

// The same shift for the console sink, whose level and flag are passed on to its constructor.
class ConsoleStartedEarlier : public ox3::cOxConsoleLogger {
 public:
  ConsoleStartedEarlier(unsigned level, bool enabled, long seconds) : cOxConsoleLogger(level, enabled) {
    m_startTime.tv_sec -= seconds;
  }
};

TEST(cOxLoggerCallBack, LogLineCarriesTagTimeAndText) {
  // Levels 1 to 7 have a letter of their own; 0 and anything tried above 7 share the X.
  const std::pair<unsigned, const char*> tags[] = {
      {1, " - I - "}, {2, " - F - "}, {3, " - E - "}, {4, " - H - "}, {5, " - W - "},
      {6, " - D - "}, {7, " - N - "}, {0, " - X - "}, {8, " - X - "}, {9, " - X - "},
  };
  // 3723 seconds are 3600 + 120 + 3, hence 01:02:03.
  StartedEarlier sink(3723);
  for (const auto& [level, tag] : tags) {
    const std::string elapsed = sink.logMessageToString(level, "some text", false);
    EXPECT_TRUE(matchesMask(elapsed, std::string(tag) + "01:02:03.### - some text")) << elapsed;
    const std::string absolute = sink.logMessageToString(level, "some text", true);
    EXPECT_TRUE(matchesMask(absolute, std::string(tag) + kAbsoluteTime + " - some text")) << absolute;
  }
}

TEST(cOxLoggerCallBack, AbsoluteTimeIsTheCurrentLocalTime) {
  StartedEarlier sink(0);
  std::string line;
  std::string before;
  // Retried when a second boundary falls between the two readings.
  for (int attempt = 0; attempt < 3; ++attempt) {
    before = ox3::getAbsoluteTime();
    line = sink.logMessageToString(1, "t", true);
    if (line == " - I - " + ox3::getAbsoluteTime() + " - t") break;
  }
  EXPECT_EQ(line, " - I - " + before + " - t");
}

TEST(cOxLoggerCallBack, PrintedLineMatchesTheStringFormAndAddsNoLineEnd) {
  StartedEarlier sink(0);
  std::ostringstream out;
  out << "[";
  // The brackets show that nothing is added around the line. The double space stays, because the
  // sink prints the text as it gets it.
  sink.printLogMessage(out, 3, "a  b", false);
  out << "]";
  EXPECT_TRUE(matchesMask(out.str(), "[ - E - 00:00:00.### - a  b]")) << out.str();
}

TEST(cOxConsoleLogger, WritesLogLinesWithElapsedTimeUpToItsLevel) {
  // 2400 seconds are 40 minutes. The logger passes up to level 7, so it is the sink's level 6 that
  // drops the nocl message.
  ConsoleStartedEarlier sink(6, true, 2400);
  ox3::cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  CoutCapture capture;
  logger.errorMsg("  broken\r\nthing ");
  logger.noclMsg("too detailed");
  logger.debugMsg("detail");
  EXPECT_TRUE(matchesMask(capture.text(), " - E - 00:40:00.### - broken thing\n"
                                          " - D - 00:40:00.### - detail\n"))
      << capture.text();
}

TEST(cOxConsoleLogger, PlainOutputIgnoresTheConsoleFlag) {
  for (bool enabled : {true, false}) {
    ox3::cOxConsoleLogger sink(6, enabled);
    ox3::cOxLogger logger;
    logger.setLoggerCallBack(&sink);
    CoutCapture capture;
    logger << "a" << 5 << std::endl;
    logger.stdOut("no line end");
    logger.errorMsg("line");
    // Each value streamed into the logger arrives as a separate output with its own "++ " mark,
    // the line end included. The last text ends no line, so an enabled console puts the log line
    // right behind it.
    const std::string plain = "++ a++ 5++ \n++ no line end";
    const std::string expected = enabled ? plain + " - E - 00:00:00.### - line\n" : plain;
    EXPECT_TRUE(matchesMask(capture.text(), expected)) << capture.text();
  }
}

TEST(cOxConsoleLogger, SettingFlagAndLevelChangesWhatIsPrinted) {
  ox3::cOxConsoleLogger sink(6, false);
  CoutCapture capture;
  sink.loggerCallBackVirtualLogMessage(1, "off");
  // The flag alone is not enough: with level 0 even a level 1 message lies above the limit.
  sink.setConsoleLogger(true, 0);
  sink.loggerCallBackVirtualLogMessage(1, "level zero");
  sink.setConsoleLogger(true, 1);
  sink.loggerCallBackVirtualLogMessage(2, "fatal");
  sink.loggerCallBackVirtualLogMessage(1, "info");
  EXPECT_TRUE(matchesMask(capture.text(), " - I - 00:00:00.### - info\n")) << capture.text();
}

TEST(cOxStringLogger, CollectsEveryLevelAsLines) {
  ox3::cOxStringLogger empty;
  EXPECT_EQ(empty.getBufferAsString(), "");

  ox3::cOxStringLogger sink;
  ox3::cOxLogger logger;
  logger.setLoggerCallBack(&sink);
  logger.errorMsg("one");
  logger.infoMsg("two");
  // Handed straight to the sink, which has no upper level: 12 is stored and gets the X tag.
  sink.loggerCallBackVirtualLogMessage(12, "any");
  logger << "plain output is dropped";
  EXPECT_TRUE(matchesMask(sink.getBufferAsString(), " - E - " + kAbsoluteTime + " - one\n" +
                                                        " - I - " + kAbsoluteTime + " - two\n" +
                                                        " - X - " + kAbsoluteTime + " - any\n"))
      << sink.getBufferAsString();

  // 61 seconds give 00:01:01. The sink above wrote absolute times without being told to, so
  // elapsed time has to be switched on here.
  StartedEarlier elapsed(61);
  elapsed.setAbsoluteTime(false);
  elapsed.loggerCallBackVirtualLogMessage(5, "w");
  EXPECT_TRUE(matchesMask(elapsed.getBufferAsString(), " - W - 00:01:01.### - w\n"))
      << elapsed.getBufferAsString();
}

}  // namespace
