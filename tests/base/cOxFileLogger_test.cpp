/*
 * Drives the file-writing log sinks against real files in temporary directories and compares what
 * is on the disk with masks that leave the time open. Messages come either through a cOxLogger
 * bound to the sink or straight into the sink's call-back, and pass the file's level before they
 * are written. Enabling opens and truncates a file, clearing reopens the same one, and disabling
 * closes it and drops its name. Further cases cover refused opens, failed writes, switching while
 * another thread logs, and held messages.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLogger.h"
#include "base/cOxLoggerCallBack.h"
#include "tests/base/logTextTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestSharedFolder.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

namespace fs = std::filesystem;

using ox3test::CoutCapture;
using ox3test::kAbsoluteTime;
using ox3test::matchesMask;
using ox3::test::readWholeFile;

// Gives each test its own directory. The fatal assertion in SetUp keeps the test body from running
// when the directory could not be made.
class FileLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp.ok()); }

  const ox3::test::oxTestTempDirectory temp{"oxlog"};
  // Initialised from temp, so it has to stay declared after it: members are constructed in
  // declaration order.
  const fs::path dir = temp.path();
};

TEST_F(FileLoggerTest, WritesLinesWithinTheFileLevelFlushedAtOnce) {
  ox3::cOxFileLogger sink;
  EXPECT_FALSE(sink.checkFileLoggerIsEnabled());
  const fs::path file = dir / "run.log";
  // Level 3 lets levels 1 to 3 through, tagged I, F and E. The four later messages have levels 4
  // to 7 and must not reach the file, although the logger itself passes up to 7.
  ASSERT_TRUE(sink.enableFileLogger(3, file.string()));
  EXPECT_TRUE(sink.checkFileLoggerIsEnabled());
  EXPECT_EQ(sink.getFileLoggerName(), file.string());

  ox3::cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  CoutCapture capture;
  logger.infoMsg("info");
  logger.fatalErrorMsg("fatal");
  // The line break becomes a space and the outer spaces go, so that one message stays one line in
  // the file.
  logger.errorMsg(" error\non two lines ");
  logger.highWarnMsg("high");
  logger.warnMsg("warning");
  logger.debugMsg("debug");
  logger.noclMsg("nocl");
  // Read while the sink still holds the file open.
  EXPECT_TRUE(matchesMask(readWholeFile(file), " - I - " + kAbsoluteTime + " - info\n" +
                                             " - F - " + kAbsoluteTime + " - fatal\n" +
                                             " - E - " + kAbsoluteTime + " - error on two lines\n"))
      << readWholeFile(file);
  EXPECT_EQ(capture.text(), "") << "console is off by default";
}

TEST_F(FileLoggerTest, FileLinesAreAbsoluteWhileConsoleLinesAreElapsed) {
  ox3::cOxFileLogger sink;
  sink.setConsoleLogger(true, 6);
  const fs::path file = dir / "both.log";
  ASSERT_TRUE(sink.enableFileLogger(6, file.string()));
  CoutCapture capture;
  sink.loggerCallBackVirtualLogMessage(5, "same message");
  // Plain output goes to the console with its "++ " mark and no line end. The file mask below has
  // no place for it, so a copy in the file would fail the test.
  sink.loggerCallBackVirtualCout("plain");
  EXPECT_TRUE(matchesMask(capture.text(), " - W - 00:00:00.### - same message\n++ plain")) << capture.text();
  EXPECT_TRUE(matchesMask(readWholeFile(file), " - W - " + kAbsoluteTime + " - same message\n")) << readWholeFile(file);
}

// Names from machines in other character sets: the log names the file as
// it lies on the disk, byte for byte, in a log file whose own folder is one.
TEST_F(FileLoggerTest, NamesThatAreNoUtf8KeepTheirBytes) {
  struct Case {
    const char* charset;
    std::string name;
  };
  const Case cases[] = {
      {"ISO-8859-1", "M\xfcller"},                 // "Müller"
      {"KOI8-R", "\xd0\xd2\xcf\xd7\xc5\xd2\xcb\xc1"},  // "проверка"
      {"EUC-JP", "\xbb\xee\xb8\xb3"},             // "試験": "ee b8 b3" alone reads as UTF-8
  };
  for (const Case& c : cases) {
    const fs::path folder = dir / c.name;
    ASSERT_TRUE(fs::create_directory(folder)) << c.charset;
    const fs::path file = folder / (c.name + ".log");
    ox3::cOxFileLogger sink;
    ASSERT_TRUE(sink.enableFileLogger(3, file.string())) << c.charset;
    // Logging goes through cOxLogger and not straight into the sink, so the logger's clean-up of
    // spaces and line breaks must leave these bytes alone as well.
    ox3::cOxLogger logger(7);
    logger.setLoggerCallBack(&sink);
    logger.errorMsg("The file \"" + (folder / (c.name + ".csv")).string() + "\" cannot be created.");
    EXPECT_TRUE(matchesMask(readWholeFile(file), " - E - " + kAbsoluteTime + " - The file \"" +
                                                     (folder / (c.name + ".csv")).string() + "\" cannot be created.\n"))
        << c.charset << ": " << readWholeFile(file);
  }
}

TEST_F(FileLoggerTest, EnablingTruncatesAndSwitchesFiles) {
  const fs::path first = dir / "first.log";
  const fs::path second = dir / "second.log";
  // The temporary stream is closed at the end of this statement, so the old contents are on the
  // disk before the sink opens the file.
  std::ofstream(first) << "old contents\n";
  ox3::cOxFileLogger sink;
  ASSERT_TRUE(sink.enableFileLogger(6, first.string()));
  // Empty before any message: opening truncates at once and writes no heading.
  EXPECT_EQ(readWholeFile(first), "");
  sink.loggerCallBackVirtualLogMessage(1, "to first");
  // No disable call is needed in between; enabling a second file ends the writing to the first and
  // leaves its lines in place.
  ASSERT_TRUE(sink.enableFileLogger(6, second.string()));
  sink.loggerCallBackVirtualLogMessage(1, "to second");
  EXPECT_NE(readWholeFile(first).find("to first"), std::string::npos);
  EXPECT_EQ(readWholeFile(first).find("to second"), std::string::npos);
  EXPECT_NE(readWholeFile(second).find("to second"), std::string::npos);
}

TEST_F(FileLoggerTest, ClearStartsTheSameFileAgainEmpty) {
  const fs::path file = dir / "clear.log";
  ox3::cOxFileLogger sink;
  ASSERT_TRUE(sink.enableFileLogger(2, file.string()));
  sink.loggerCallBackVirtualLogMessage(1, "before");
  ASSERT_FALSE(readWholeFile(file).empty());
  // Clearing takes no arguments, so name and level must come from the earlier enable. Level 2
  // still holds afterwards: the level 3 line is dropped and the level 2 line is written.
  sink.clearFileLogger();
  EXPECT_TRUE(sink.checkFileLoggerIsEnabled());
  EXPECT_EQ(sink.getFileLoggerName(), file.string());
  EXPECT_EQ(readWholeFile(file), "");
  sink.loggerCallBackVirtualLogMessage(3, "above the kept level");
  sink.loggerCallBackVirtualLogMessage(2, "after");
  EXPECT_TRUE(matchesMask(readWholeFile(file), " - F - " + kAbsoluteTime + " - after\n")) << readWholeFile(file);
}

TEST_F(FileLoggerTest, ClearWithoutANameOpensNothing) {
  ox3::cOxFileLogger sink;
  sink.clearFileLogger();
  EXPECT_FALSE(sink.checkFileLoggerIsEnabled());
  EXPECT_TRUE(fs::is_empty(dir));
}

// A file that cannot be opened is no success, and the log that was open
// goes on taking every line under its name and level.
TEST_F(FileLoggerTest, AFileThatCannotBeOpenedKeepsTheLogThatWasOpen) {
  ox3::cOxFileLogger sink;
  const fs::path good = dir / "good.log";
  ASSERT_TRUE(sink.enableFileLogger(6, good.string()));
  // The failing call also asks for level 1. Had that been taken over, the level 3 message below
  // would be dropped from the log that stayed open.
  EXPECT_FALSE(sink.enableFileLogger(1, (dir / "missing" / "x.log").string()));
  EXPECT_EQ(sink.getFileLoggerFailure(), "No such file or directory");
  EXPECT_TRUE(sink.checkFileLoggerIsEnabled());
  EXPECT_EQ(sink.getFileLoggerName(), good.string());
  EXPECT_EQ(sink.getFileLevel(), 6u);
  sink.loggerCallBackVirtualLogMessage(3, "still logged");
  EXPECT_NE(readWholeFile(good).find("still logged"), std::string::npos);
  // A missing parent folder is an error and is not created on the way.
  EXPECT_FALSE(fs::exists(dir / "missing"));

  // With no earlier log to fall back on, the sink stays disabled for files, yet its console output
  // goes on working.
  ox3::cOxFileLogger fresh;
  fresh.setConsoleLogger(true, 6);
  EXPECT_FALSE(fresh.enableFileLogger(6, (dir / "missing" / "x.log").string()));
  EXPECT_FALSE(fresh.checkFileLoggerIsEnabled());
  CoutCapture capture;
  fresh.loggerCallBackVirtualLogMessage(3, "console only");
  EXPECT_TRUE(matchesMask(capture.text(), " - E - 00:00:00.### - console only\n")) << capture.text();
}

// Under a file-size limit of 0 the truncating open still succeeds, and the
// first line that cannot be written says so once on standard error, with
// the system's reason. The limit holds for a child process alone.
TEST_F(FileLoggerTest, ALineTheFileRefusesIsSaidOnceOnStandardError) {
  const fs::path file = dir / "limited.log";
  // Carries the child's standard error to the parent, which can then compare the text exactly.
  int errorPipe[2];
  ASSERT_EQ(::pipe(errorPipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(errorPipe[1], STDERR_FILENO);
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG, "File too large"; the
    // signal's default action would end the child instead.
    const struct rlimit none {0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
    ox3::cOxFileLogger sink;
    // The result leaves the child as its exit status, since a gtest failure recorded there would
    // never reach the parent. Leaving by _exit skips the exit handlers and static destructors
    // copied from the test program.
    const bool opened = sink.enableFileLogger(6, file.string());
    sink.loggerCallBackVirtualLogMessage(3, "first");
    sink.loggerCallBackVirtualLogMessage(3, "second");
    ::_exit(opened ? 0 : 1);
  }
  ::close(errorPipe[1]);
  // The parent's own write end is closed by now. While it stayed open, read would not report the
  // end of the data after the child's exit, and the loop below would hang.
  std::string said;
  char chunk[256];
  for (ssize_t n; (n = ::read(errorPipe[0], chunk, sizeof chunk)) > 0;) said.append(chunk, static_cast<size_t>(n));
  ::close(errorPipe[0]);
  int status = 0;
  // Waiting comes after the pipe is drained, so the child can never be stuck on a full pipe while
  // the parent waits for it.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // Two lines were refused but the whole output is one sentence, so the second refusal was silent.
  EXPECT_EQ(said, "The log file \"" + file.string() + "\" takes no more lines (File too large).\n");
  EXPECT_EQ(readWholeFile(file), "");
}

TEST_F(FileLoggerTest, DisableClosesAndForgetsTheName) {
  const fs::path file = dir / "off.log";
  ox3::cOxFileLogger sink;
  ASSERT_TRUE(sink.enableFileLogger(6, file.string()));
  sink.loggerCallBackVirtualLogMessage(1, "kept");
  sink.disableFileLogger();
  EXPECT_FALSE(sink.checkFileLoggerIsEnabled());
  EXPECT_EQ(sink.getFileLoggerName(), "");
  sink.loggerCallBackVirtualLogMessage(1, "not written");
  const std::string text = readWholeFile(file);
  EXPECT_NE(text.find("kept"), std::string::npos);
  EXPECT_EQ(text.find("not written"), std::string::npos);
}

TEST_F(FileLoggerTest, FileNameGoesThroughThePathRules) {
  // Results are gathered in variables outside the block and checked only after the sink and the
  // environment object are destroyed.
  bool tildeOpened = false;
  bool variableOpened = false;
  std::string tildeName;
  std::string variableName;
  {
    ox3::test::oxTestEnvironment environment;
    environment.set("HOME", dir.string());
    environment.set("OX_LOG_TEST_DIR", dir.string());
    ox3::cOxFileLogger sink;
    tildeOpened = sink.enableFileLogger(6, "~/home.log");
    tildeName = sink.getFileLoggerName();
    // Three rules at once: the outer spaces go, the variable is replaced, and "sub/.." is folded
    // away. No folder "sub" exists here, so the system would refuse the path if it were handed
    // over unfolded.
    variableOpened = sink.enableFileLogger(6, " ${OX_LOG_TEST_DIR}/sub/../var.log ");
    variableName = sink.getFileLoggerName();
  }
  EXPECT_TRUE(tildeOpened);
  EXPECT_EQ(tildeName, (dir / "home.log").string());
  EXPECT_TRUE(fs::exists(dir / "home.log"));
  EXPECT_TRUE(variableOpened);
  EXPECT_EQ(variableName, (dir / "var.log").string());
  EXPECT_TRUE(fs::exists(dir / "var.log"));
}

// A worker logs while the GUI thread switches the log to other files, as a
// host's "--log" does during a parse: every line lands whole in one of the
// files, and no write meets a file being closed.
TEST_F(FileLoggerTest, LinesFromAnotherThreadMeetNoSwitchOfTheFile) {
  // The names cycle through 1, 2, 3 and 0, so each file is reopened and truncated many times.
  // Lines written earlier are lost that way, which is why the check looks at the shape of the
  // lines left and not at their number.
  constexpr int kLines = 2000, kSwitches = 200;
  ox3::cOxFileLogger sink;
  ASSERT_TRUE(sink.enableFileLogger(3, (dir / "0.log").string()));
  std::thread worker([&] {
    for (int line = 0; line < kLines; ++line) sink.loggerCallBackVirtualLogMessage(3, "line " + std::to_string(line));
  });
  for (int file = 1; file <= kSwitches; ++file)
    sink.enableFileLogger(3, (dir / (std::to_string(file % 4) + ".log")).string());
  // The worker uses the sink by reference, so it has to end before the sink is disabled and the
  // files are read.
  worker.join();
  sink.disableFileLogger();
  const std::regex whole(R"(^ - E - .+ - line \d+$)");
  for (int file = 0; file < 4; ++file) {
    std::istringstream lines(readWholeFile(dir / (std::to_string(file) + ".log")));
    // A line cut short, or two run together, does not match the whole-line pattern. A file left
    // empty passes.
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(std::regex_match(line, whole)) << line;
  }
}

TEST_F(FileLoggerTest, HoldingSinkKeepsMessagesUntilDumped) {
  const fs::path file = dir / "held.log";
  ox3::cOxBufferedLogger sink;
  ASSERT_TRUE(sink.enableFileLogger(3, file.string()));
  sink.setHoldMessages(true);
  ox3::cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  logger.errorMsg("held error");
  // Level 7 is held like the rest, but the file's level of 3 applies when the messages are dumped,
  // so it never shows in the file.
  logger.noclMsg("held detail");
  EXPECT_EQ(readWholeFile(file), "");

  const std::string dumped = " - E - " + kAbsoluteTime + " - held error\n";
  sink.dumpBufferedLogMessages();
  EXPECT_TRUE(matchesMask(readWholeFile(file), dumped)) << readWholeFile(file);
  // Dumping keeps them held, and hold mode goes on.
  logger.errorMsg("still held");
  sink.dumpBufferedLogMessages();
  // The second dump writes "held error" again and then "still held", which makes three lines in
  // the file.
  EXPECT_TRUE(matchesMask(readWholeFile(file), dumped + dumped + " - E - " + kAbsoluteTime + " - still held\n"))
      << readWholeFile(file);

  // With hold mode off, a message reaches the file without a dump.
  sink.setHoldMessages(false);
  logger.infoMsg("passed through");
  EXPECT_NE(readWholeFile(file).find("passed through"), std::string::npos);
}

// A log file named in /tmp where another user planted a link, a hard link
// or a FIFO under that name: the link's file elsewhere is neither truncated
// nor filled, the FIFO is not waited on, and the refusal says why. The
// user's own link is followed.
TEST(FileLoggerSharedFolder, AnotherUsersLinkOrFifoIsNoLogFile) {
  const ox3::test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  // The file every link below leads to. Its text shows whether a refused open has truncated or
  // written it.
  const fs::path own = folders.ownFile("notes.txt", "the user's notes");
  const fs::path link = folders.link("run.log", own);
  const fs::path fifo = folders.fifo("fifo.log");

  ox3::cOxFileLogger sink;
  EXPECT_FALSE(sink.enableFileLogger(3, link.string()));
  EXPECT_EQ(sink.getFileLoggerFailure(), "the link \"" + link.string() + "\" in the shared folder \"" +
                                             folders.shared().string() + "\" belongs to another user");
  EXPECT_EQ(readWholeFile(own), "the user's notes");

  // A hard link is an ordinary file to the system and has no target to look at; what gives it away
  // is that the file has more than one name.
  const fs::path hard = folders.shared() / "hard.log";
  fs::create_hard_link(own, hard);
  EXPECT_FALSE(sink.enableFileLogger(3, hard.string()));
  EXPECT_EQ(sink.getFileLoggerFailure(), "the file \"" + hard.string() + "\" in the shared folder \"" +
                                             folders.shared().string() + "\" has more than one name (a hard link)");
  EXPECT_EQ(readWholeFile(own), "the user's notes");

  // Opening a FIFO for writing can block until someone reads from it, so the call runs in its own
  // thread and the test waits for a limited time.
  auto opened = std::async(std::launch::async, [&] { return sink.enableFileLogger(3, fifo.string()); });
  if (opened.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    // Opening the read end lets a blocked writer go on, and O_NONBLOCK keeps this open from
    // waiting itself. Without it opened.wait() would never return, nor would the destructor of a
    // future made by std::async.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    opened.wait();
    ::close(reader);
    FAIL() << "the log file's open waited on another user's FIFO";
  }
  EXPECT_FALSE(opened.get());
  EXPECT_NE(sink.getFileLoggerFailure().find("the FIFO \"" + fifo.string() + "\""), std::string::npos);

  // Same target as the refused link, but owned by the running user. The open succeeds, clears the
  // earlier failure text and truncates the notes through the link.
  const fs::path mine = folders.link("mine.log", own, ::geteuid());
  EXPECT_TRUE(sink.enableFileLogger(3, mine.string()));
  EXPECT_EQ(sink.getFileLoggerFailure(), "");
  EXPECT_EQ(readWholeFile(own), "");
}

}  // namespace
