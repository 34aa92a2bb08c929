#include "base/cOxHeldMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "tests/support/oxTestLoggerSink.h"

namespace {

using namespace ox3;
using Message = test::oxTestLoggerSink::Message;

class cInterruptibleSink : public test::oxTestLoggerSink {
 public:
  void loggerCallBackVirtualCout(const std::string& text) override { cout.push_back(text); }
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return interrupted; }
  std::vector<std::string> cout;
  bool interrupted = false;
};

// A work done twice says only what its kept attempt said, after what was
// said before it, and in order; the sink sees nothing while it runs, but
// is asked about interruption and given plain output at once.
TEST(cOxHeldMessages, AnAttemptGivenUpSaysNothing) {
  cInterruptibleSink sink;
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  {
    cOxHeldMessages held(logger);
    logger.warnMsg("before");
    const size_t mark = held.count();
    logger.highWarnMsg("3 of 10 points read");
    sink.interrupted = true;
    EXPECT_TRUE(logger.checkActionIsInterrupted());
    logger.stdOut("plain");
    EXPECT_EQ(sink.cout, std::vector<std::string>{"plain"});
    held.dropSince(mark);
    logger.highWarnMsg("1 of 10 points read");
    logger.noclMsg("below debug");
    EXPECT_TRUE(sink.messages.empty());
  }
  EXPECT_EQ(sink.messages, (std::vector<Message>{{5, "before"}, {4, "1 of 10 points read"}, {7, "below debug"}}));
  EXPECT_EQ(logger.getLoggerCallBack(), &sink);
}

// Without a call-back the messages a logger buffers stay buffered, those
// held before included, and reach the call-back bound later.
TEST(cOxHeldMessages, ALoggerWithoutCallBackKeepsItsBuffer) {
  cOxLogger logger;
  logger.enableBuffer();
  logger.errorMsg("earlier");
  {
    cOxHeldMessages held(logger);
    logger.errorMsg("given up");
    held.dropSince(1);
    logger.errorMsg("kept");
    EXPECT_FALSE(logger.checkActionIsInterrupted());
  }
  EXPECT_EQ(logger.getLoggerCallBack(), nullptr);
  test::oxTestLoggerSink sink;
  logger.setLoggerCallBack(&sink);
  EXPECT_EQ(sink.messages, (std::vector<Message>{{3, "earlier"}, {3, "kept"}}));
}

}  // namespace
