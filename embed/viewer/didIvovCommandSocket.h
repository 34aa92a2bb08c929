#ifndef OX_EMBED_VIEWER_DIDIVOVCOMMANDSOCKET_H
#define OX_EMBED_VIEWER_DIDIVOVCOMMANDSOCKET_H

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/cExceptions.h"
#include "base/sockets/cDataBaseSockets.h"

namespace didIvovCommandSocket {

// The longest command line the dialogue takes, line feed not counted.
constexpr size_t maxLineLength = 64 * 1024;
// How much of a line refused as too long its log line shows.
constexpr size_t tooLongShown = 64;

// The command lines of a controlling program, cut at line feeds out of
// whatever pieces the connection delivers. Text after the last line feed
// waits for the next piece, so the packets a line was split into never
// matter. Memory is bounded: a line that grows past maxLineLength is
// reported once as too long and its bytes are dropped up to its line feed.
class cLineSplitter {
 public:
  enum line_kind {
    lk_none,      // no complete line: append more
    lk_command,   // a line, trimmed of blanks, tabs, CR and LF (may be empty)
    lk_empty,     // a line feed right after the previous one: no command
    lk_too_long,  // a line past maxLineLength, dropped
  };

  void append(const char* data, size_t size);
  // The next line in arrival order; `line` is set for lk_command, and for
  // lk_too_long to the line's first tooLongShown bytes, for the log line
  // that refuses it.
  line_kind next(std::string& line);
  // Bytes kept for lines not yet complete.
  size_t pendingSize() const { return pending_.size() - start_; }

 private:
  std::string pending_;
  // Start of the unread text in pending_, and how far it holds no line feed.
  size_t start_ = 0;
  size_t scanned_ = 0;
  bool discarding_ = false;
};

// The one-line answer to a command: "2" queued (11), "1" any other
// failure, "0" followed by a blank and each result line in double quotes
// (quotes inside are sent as they are, a line break inside as one blank);
// always ended by one line feed, the only one in the reply.
std::string replyLine(int code, const std::vector<std::string>& results);

// Text for a log line: printable ASCII and well-formed UTF-8 of printable
// characters as they are, a backslash as "\\", every other byte as
// "\xHH"; cut after limit bytes of the text, "..." then marking the cut.
std::string printableText(std::string_view text, size_t limit);

// How much of a command a parse failure's line shows.
constexpr size_t parseFailureShown = 200;

// The lines of a run of commands on the connection that could not be
// parsed, told when the run ends: each failed command has its own line,
// with its reason, up to parseFailuresTold a run; a peer that sends
// garbage then gets one more line that counts the rest.
constexpr size_t parseFailuresTold = 10;
class cParseFailures {
 public:
  // line is the command's whole failure line.
  void add(const std::string& line, std::chrono::steady_clock::time_point now);
  bool empty() const { return count_ == 0; }
  // Since the first failure of the run.
  std::chrono::steady_clock::duration heldFor(std::chrono::steady_clock::time_point now) const;
  // The lines kept, then "Interactive Mode: parsing of <n> more commands
  // failed." for those past parseFailuresTold.
  std::vector<std::string> messages() const;
  void clear();

 private:
  std::vector<std::string> told_;
  size_t count_ = 0;
  std::chrono::steady_clock::time_point since_;
};

}  // namespace didIvovCommandSocket

// The client end of one command dialogue over TCP. The worker thread that
// runs the dialogue owns every call but shutDown, which another thread may
// make to wake a read that blocks: it shuts the connection down and leaves
// the descriptor to its owner.
class cDidIvovCommandSocket {
 public:
  cDidIvovCommandSocket() = default;
  cDidIvovCommandSocket(const cDidIvovCommandSocket&) = delete;
  cDidIvovCommandSocket& operator=(const cDidIvovCommandSocket&) = delete;

  // Closes an open connection first; a port outside 1..65535 fails.
  ox3::returnCode connect(const std::string& host, int port);
  // One blocking read, appended to lines; false when the read failed or
  // the peer closed the connection, which peerClosed then tells apart.
  bool receive(didIvovCommandSocket::cLineSplitter& lines);
  // The open connection's descriptor, -1 when none: for looking at its
  // ends, never to read, write or close it.
  int descriptor() const { return socket_.socketDescriptor; }
  // Whether the last receive found the peer's orderly close.
  bool peerClosed() const { return peerClosed_; }
  // Whether a read would find data (or the peer's close) within that many
  // milliseconds.
  bool readable(int milliseconds);
  // The whole text, or false.
  bool send(const std::string& text);
  void shutDown();
  void close();

 private:
  ox3::cDataBaseSockets socket_;
  // Guards the descriptor between its owner and shutDown.
  std::mutex descriptorMutex_;
  int openDescriptor_ = -1;
  bool peerClosed_ = false;
};

#endif  // OX_EMBED_VIEWER_DIDIVOVCOMMANDSOCKET_H
