// The command socket's dialogue as the viewer's worker runs it, short of
// the widget: a controlling program on a loopback TCP connection sends the
// input in pieces the input chooses; the viewer's end greets it with "0",
// reads, cuts the lines into blocks, parses every command of every line
// (a line too long or holding a NUL byte is answered "1", an empty one
// "0") and sends one reply line per line of the block. The controlling
// program must get the greeting and exactly one reply per line it sent,
// in order; the dialogue ends when it closes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cOxLogger.h"
#include "embed/viewer/didIvovCommandSocket.h"
#include "viewer/commands/wxZeruZarurereCommand.h"

namespace {

using didIvovCommandSocket::cLineSplitter;

class loopbackListener {
 public:
  loopbackListener() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 4) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      std::abort();
    port_ = ntohs(address.sin_port);
  }
  ~loopbackListener() { ::close(fd_); }
  loopbackListener(const loopbackListener&) = delete;
  loopbackListener& operator=(const loopbackListener&) = delete;

  int port() const { return port_; }
  int accept() const { return ::accept(fd_, nullptr, nullptr); }

 private:
  int fd_;
  int port_ = 0;
};

void writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) std::abort();
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// The replies to one block: each command of a line parsed in turn, as the
// wrapper's command loop does before it runs them.
std::string replyToBlock(const std::vector<std::optional<std::string>>& block, wxZeruZarurereCommand& command,
                         ox3::cOxLogger& logger) {
  std::string replies;
  for (const std::optional<std::string>& line : block) {
    if (!line || line->find('\0') != std::string::npos) {
      replies += "1\n";
      continue;
    }
    int code = 0;
    std::vector<std::string> results;
    std::string rest = *line;
    while (!rest.empty()) {
      const bool understood = command.parseCommandString(rest, logger);
      if (command.remainingText.size() >= rest.size()) std::abort();
      rest = command.remainingText;
      if (!understood) code = 1;
      results.push_back(command.commandText);
    }
    replies += didIvovCommandSocket::replyLine(code, results);
  }
  return replies;
}

// The viewer's end: one receive, the block it completes, its replies.
bool dialogueStep(cDidIvovCommandSocket& socket, cLineSplitter& lines, wxZeruZarurereCommand& command,
                  ox3::cOxLogger& logger, unsigned& replyLines) {
  if (!socket.receive(lines)) return false;
  std::vector<std::optional<std::string>> block;
  std::string line;
  for (auto kind = lines.next(line); kind != cLineSplitter::lk_none; kind = lines.next(line)) {
    if (kind == cLineSplitter::lk_command)
      block.emplace_back(std::move(line));
    else if (kind == cLineSplitter::lk_empty)
      block.emplace_back(std::string());
    else if (kind == cLineSplitter::lk_too_long)
      block.emplace_back(std::nullopt);
  }
  if (block.empty()) return true;
  const std::string replies = replyToBlock(block, command, logger);
  if (static_cast<size_t>(std::count(replies.begin(), replies.end(), '\n')) != block.size()) std::abort();
  replyLines += static_cast<unsigned>(block.size());
  if (!socket.send(replies)) std::abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static loopbackListener listener;
  cDidIvovCommandSocket socket;
  if (socket.connect("127.0.0.1", listener.port()) != ox3::rc_ok) std::abort();
  const int program = listener.accept();
  if (program < 0) std::abort();
  if (!socket.send("0\n")) std::abort();

  ox3::cOxLogger logger;
  wxZeruZarurereCommand command;
  command.baseDirectory = "/nonexistent/fuzz";
  cLineSplitter lines;
  unsigned replyLines = 0;
  const char* text = reinterpret_cast<const char*>(data);
  // Piece lengths from the bytes themselves: 1 to 256.
  for (size_t at = 0; at < size;) {
    const size_t length = std::min<size_t>(size - at, 1 + data[at]);
    writeAll(program, text + at, length);
    at += length;
    if (!dialogueStep(socket, lines, command, logger, replyLines)) std::abort();
  }
  ::shutdown(program, SHUT_WR);
  while (dialogueStep(socket, lines, command, logger, replyLines)) {
  }
  socket.close();

  std::string received;
  char chunk[4096];
  for (ssize_t n; (n = ::recv(program, chunk, sizeof chunk, 0)) > 0;) received.append(chunk, static_cast<size_t>(n));
  ::close(program);
  if (received.compare(0, 2, "0\n") != 0) std::abort();
  if (static_cast<size_t>(std::count(received.begin(), received.end(), '\n')) != replyLines + 1u) std::abort();
  // One reply per line sent, empty lines too, and one for a last line that
  // grew past the limit before its line feed came.
  const std::string_view sent(text, size);
  const size_t lastFeed = sent.rfind('\n');
  const size_t tail = lastFeed == std::string_view::npos ? size : size - lastFeed - 1;
  const size_t expected = static_cast<size_t>(std::count(sent.begin(), sent.end(), '\n')) +
                          (tail > didIvovCommandSocket::maxLineLength ? 1u : 0u);
  if (replyLines != expected) std::abort();
  return 0;
}
