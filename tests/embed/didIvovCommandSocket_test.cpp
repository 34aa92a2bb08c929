/*
 * Checks the text dialogue between the viewer and a controlling program: bytes split into
 * commands, codes and results joined into a reply line, text escaped for the log, and a blocked
 * read that outlasts a signal. The splitter carries the state between reads: append adds bytes as
 * they come, and next is then called until it gives lk_none, since one piece may hold several
 * lines or only part of one. Most tests call these helpers directly; the last one receives over a
 * real loopback connection into the same kind of splitter.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "embed/viewer/didIvovCommandSocket.h"
#include "tests/support/oxTestLoopback.h"

namespace ox3::test {
namespace {

using didIvovCommandSocket::cLineSplitter;

// Every line the splitter gives for the pieces fed one after another:
// commands as their text, empty lines as "<empty>", long ones as "<long>".
std::vector<std::string> splitLines(const std::vector<std::string>& pieces) {
  // One splitter serves all the pieces, so an unfinished tail waits in it for the next append. For
  // "a\nb" then "c\n", the first round gives "a" and the second "bc".
  cLineSplitter lines;
  std::vector<std::string> seen;
  for (const std::string& piece : pieces) {
    lines.append(piece.data(), piece.size());
    std::string line;
    for (auto kind = lines.next(line); kind != cLineSplitter::lk_none; kind = lines.next(line))
      seen.push_back(kind == cLineSplitter::lk_command ? line
                     : kind == cLineSplitter::lk_empty ? "<empty>"
                                                        : "<long>");
  }
  return seen;
}

TEST(didIvovCommandSocketTest, LinesDoNotDependOnHowTheyArrive) {
  // The limit is inclusive: maxLineLength characters still make a command, one more makes the line
  // too long.
  const std::string longLine(didIvovCommandSocket::maxLineLength + 1, 'x');
  const std::string longest(didIvovCommandSocket::maxLineLength, 'y');
  const struct {
    const char* what;
    std::vector<std::string> pieces;
    std::vector<std::string> lines;
  } cases[] = {
      {"two lines in one piece", {"alpha\nbeta\n"}, {"alpha", "beta"}},
      {"one line in three pieces", {"get_number_of_pl", "ots\r", "\n"}, {"get_number_of_plots"}},
      {"tail kept for the next piece", {"a\nb", "c\n"}, {"a", "bc"}},
      {"an empty line does not stop the rest", {"a\n\nb\n"}, {"a", "<empty>", "b"}},
      {"an empty line at the start", {"\na\n"}, {"<empty>", "a"}},
      {"CR LF trimmed; a line of a CR runs as nothing", {" a \t\r\n\r\nb\r\n"}, {"a", "", "b"}},
      {"no line feed, no line", {"abc", "def   "}, {}},
      {"a line at the limit is kept", {longest + "\n"}, {longest}},
      {"a whole line past the limit", {longLine + "\nnext\n"}, {"<long>", "next"}},
      {"a growing line past the limit is dropped up to its line feed",
       {longLine, "more of it", "still\nafter\n"},
       {"<long>", "after"}},
  };
  for (const auto& entry : cases) EXPECT_EQ(splitLines(entry.pieces), entry.lines) << entry.what;
}

TEST(didIvovCommandSocketTest, KeepsOnlyWhatIsUnfinished) {
  cLineSplitter lines;
  std::string line;
  // The 12 bytes are "command", its line feed and the tail "part"; the 4 bytes "ial\n" then
  // complete "partial". A thousand rounds would show any taken bytes left behind in pendingSize.
  for (int i = 0; i < 1000; ++i) {
    lines.append("command\npart", 12);
    ASSERT_EQ(lines.next(line), cLineSplitter::lk_command);
    lines.append("ial\n", 4);
    ASSERT_EQ(lines.next(line), cLineSplitter::lk_command);
    EXPECT_EQ(line, "partial");
    ASSERT_EQ(lines.next(line), cLineSplitter::lk_none);
  }
  EXPECT_EQ(lines.pendingSize(), 0u);
  // No line feed ever comes here, yet the excess is reported and dropped at once, so a peer that
  // never ends its line cannot make the buffer grow.
  const std::string flood(3 * didIvovCommandSocket::maxLineLength, 'z');
  lines.append(flood.data(), flood.size());
  EXPECT_EQ(lines.next(line), cLineSplitter::lk_too_long);
  EXPECT_EQ(lines.pendingSize(), 0u);
}

TEST(didIvovCommandSocketTest, ReplyLines) {
  // The first number is the reply's own code, not the command's: 0 stays 0, 11 becomes 2, and 1
  // and 2 both become 1. Results are sent only with 0, and a quote inside one is not escaped.
  EXPECT_EQ(didIvovCommandSocket::replyLine(0, {}), "0\n");
  EXPECT_EQ(didIvovCommandSocket::replyLine(0, {"alpha", "be\"ta"}), "0 \"alpha\" \"be\"ta\"\n");
  EXPECT_EQ(didIvovCommandSocket::replyLine(11, {"x"}), "2\n");
  EXPECT_EQ(didIvovCommandSocket::replyLine(1, {"x"}), "1\n");
  EXPECT_EQ(didIvovCommandSocket::replyLine(2, {}), "1\n");
  // Each line break inside a result is one blank; every other byte goes as it is.
  const std::string others("g\0\t\x85", 4);
  // A CR LF pair counts as one break, so "\r\r\n" is a lone CR plus a pair and gives two blanks,
  // as "\n\n" does.
  EXPECT_EQ(didIvovCommandSocket::replyLine(0, {"a\nb", "c\r\nd", "e\rf", "\n\n", "\r\r\n", others}),
            "0 \"a b\" \"c d\" \"e f\" \"  \" \"  \" \"" + others + "\"\n");
}

TEST(didIvovCommandSocketTest, LoggedTextShowsNoRawBytes) {
  using didIvovCommandSocket::printableText;
  // The limit cuts the text and adds three dots. A backslash is doubled so that a literal one
  // cannot be taken for the start of an escape such as \x00.
  const struct {
    std::string text;
    size_t limit;
    std::string shown;
  } cases[] = {
      {"plain text", 100, "plain text"},
      {std::string("nul\0tab\tdel\x7f", 12), 100, "nul\\x00tab\\x09del\\x7f"},
      {"back\\slash", 100, "back\\\\slash"},
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac", 100, "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},  // é, €
      {"\xc2\x85 C1", 100, "\\xc2\\x85 C1"},                                 // a C1 control
      {"\xc0\xaf \xed\xa0\x80", 100, "\\xc0\\xaf \\xed\\xa0\\x80"},             // overlong, surrogate
      {"\xe2\x82", 100, "\\xe2\\x82"},                                         // cut short
      {"abcdef", 3, "abc..."},
  };
  for (const auto& entry : cases) EXPECT_EQ(printableText(entry.text, entry.limit), entry.shown) << entry.shown;
}

// An empty handler is needed because a signal set to SIG_IGN would not interrupt the blocked call
// at all.
void ignoreSignal(int) {}

// A signal landing while the viewer waits for the controlling program (the
// handler installed without restart, as a child-process watch may be) must
// not end the dialogue: the wait goes on and the line that follows is read.
TEST(didIvovCommandSocketTest, ASignalDuringTheWaitIsNoReadError) {
  oxTestLoopbackSocket listener(SOCK_STREAM, 0);
  ASSERT_GE(listener.fd, 0);
  ASSERT_EQ(::listen(listener.fd, 1), 0);
  struct sigaction action {};
  struct sigaction saved {};
  action.sa_handler = ignoreSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &saved), 0);

  cDidIvovCommandSocket socket;
  // One thread can connect and then accept, because the listen backlog completes the connection
  // before accept is called.
  ASSERT_EQ(socket.connect("127.0.0.1", listener.boundPort), rc_ok);
  const int program = ::accept(listener.fd, nullptr, nullptr);
  ASSERT_GE(program, 0);
  // Taken outside the lambda: inside it, pthread_self would name the peer thread, and the signal
  // would miss the thread that waits in receive.
  const pthread_t reader = ::pthread_self();
  std::thread peer([&] {
    // The first pause lets receive block before the signal comes; the second keeps the signal and
    // the data apart, so a wait ended by the signal would have no line to return.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::pthread_kill(reader, SIGUSR1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    (void)!::send(program, "get_status\n", 11, MSG_NOSIGNAL);
  });
  cLineSplitter lines;
  const bool received = socket.receive(lines);
  // The join comes before the old handler is put back and the descriptor closed, since the peer
  // uses both, and before the assertion, since leaving with a joinable std::thread ends the
  // process.
  peer.join();
  ::sigaction(SIGUSR1, &saved, nullptr);
  ::close(program);
  ASSERT_TRUE(received);
  std::string line;
  ASSERT_EQ(lines.next(line), cLineSplitter::lk_command);
  EXPECT_EQ(line, "get_status");
}

}  // namespace
}  // namespace ox3::test
