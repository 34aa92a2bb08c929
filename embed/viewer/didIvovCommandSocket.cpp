/*
 * Carries a line-based command dialogue over a TCP connection. receive hands the bytes of one read
 * to a cLineSplitter, whose next is called until it answers lk_none; replyLine then turns a
 * command's code and results into the text that send transmits. cParseFailures and printableText
 * prepare what is told about bad input. One thread owns the connection, and openDescriptor_,
 * guarded by descriptorMutex_, is the copy of the descriptor that shutDown may use from another.
 */
#include "embed/viewer/didIvovCommandSocket.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>

namespace didIvovCommandSocket {

void cLineSplitter::append(const char* data, size_t size) {
  if (size == 0) return;
  // The line was already reported as too long, so its remaining bytes go, line feed included; what
  // follows in the same piece starts the next line.
  if (discarding_) {
    const std::string_view piece(data, size);
    const size_t feed = piece.find('\n');
    if (feed == std::string_view::npos) return;
    discarding_ = false;
    data += feed + 1;
    size -= feed + 1;
  }
  // Consumed text goes before new text comes, so the buffer never holds
  // more than one unfinished line and the last piece.
  if (start_ > 0) {
    // Both offsets count from the start of pending_, so they move back with the erased text.
    pending_.erase(0, start_);
    scanned_ -= start_;
    start_ = 0;
  }
  pending_.append(data, size);
}

cLineSplitter::line_kind cLineSplitter::next(std::string& line) {
  // Starts at scanned_ rather than start_, so a line that arrives in many small pieces is not
  // searched from its beginning each time.
  const size_t feed = pending_.find('\n', scanned_);
  if (feed == std::string::npos) {
    scanned_ = pending_.size();
    // Exactly maxLineLength bytes still wait, since their line feed may come next. One byte more
    // reports the line, and discarding_ makes append drop the rest, so it is not reported twice.
    if (pending_.size() - start_ <= maxLineLength) return lk_none;
    line.assign(pending_, start_, tooLongShown);
    pending_.clear();
    start_ = scanned_ = 0;
    discarding_ = true;
    return lk_too_long;
  }
  const size_t first = start_;
  const size_t length = feed - first;
  start_ = scanned_ = feed + 1;
  if (length == 0) return lk_empty;
  // Here the line feed is already in the buffer and start_ has moved past it, so nothing is left
  // to discard.
  if (length > maxLineLength) {
    line.assign(pending_, first, tooLongShown);
    return lk_too_long;
  }
  // This search may run on into later lines, hence the comparison with feed. In "  \nget" feed is
  // 2 and begin is 3, so the first line counts as an empty lk_command, not as lk_empty.
  const size_t begin = pending_.find_first_not_of(" \t\r\n", first);
  if (begin == std::string::npos || begin >= feed) {
    line.clear();
    return lk_command;
  }
  const size_t end = pending_.find_last_not_of(" \t\r\n", feed);
  line.assign(pending_, begin, end - begin + 1);
  return lk_command;
}

namespace {

// A client reads one reply a line: each line break inside a result (LF,
// CR LF or a lone CR) goes as one blank.
void appendOnOneLine(std::string& reply, const std::string& result) {
  for (size_t at = 0; at < result.size(); ++at) {
    const char c = result[at];
    // Steps onto the LF while c is still the CR, so the pair gives one blank: "a\r\nb" becomes "a
    // b".
    if (c == '\r' && at + 1 < result.size() && result[at + 1] == '\n') ++at;
    reply += c == '\r' || c == '\n' ? ' ' : c;
  }
}

}  // namespace

std::string replyLine(int code, const std::vector<std::string>& results) {
  if (code == 11) return "2\n";
  if (code != 0) return "1\n";
  std::string reply = "0";
  for (const std::string& result : results) {
    reply += " \"";
    appendOnOneLine(reply, result);
    reply += '"';
  }
  return reply + "\n";
}

namespace {

bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence of a printable character
// that starts at text[at], 0 for none. C1 controls (U+0080 to U+009F),
// overlong forms and surrogates are not printable.
size_t printableSequenceAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  // The bounds of the second byte, narrowed below for certain lead bytes: 0xC2 would otherwise
  // admit C1 controls, 0xE0 and 0xF0 overlong forms, 0xED surrogates, and 0xF4 values past
  // U+10FFFF. Lead bytes outside the branches keep length 0.
  unsigned char low = 0x80, high = 0xBF;
  if (lead == 0xC2) {
    length = 2, low = 0xA0;
  } else if (lead >= 0xC3 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (!continuationByte(byte(i))) return 0;
  return length;
}

}  // namespace

std::string printableText(std::string_view text, size_t limit) {
  // The cut may fall inside a character. The two bytes C3 A9 with limit 1 leave C3 alone, which
  // comes out as "\xc3" followed by "...".
  const std::string_view shown = text.substr(0, limit);
  std::string out;
  out.reserve(shown.size());
  for (size_t at = 0; at < shown.size();) {
    const auto c = static_cast<unsigned char>(shown[at]);
    if (c == '\\') {
      out += "\\\\";
      ++at;
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
      ++at;
    } else if (const size_t length = printableSequenceAt(shown, at); length > 0) {
      out.append(shown, at, length);
      at += length;
    } else {
      // Backslash, x, two hex digits and the closing null.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
      ++at;
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

void cParseFailures::add(const std::string& line, std::chrono::steady_clock::time_point now) {
  // Only the first failure of a run sets the time, so further ones do not put off the moment
  // heldFor reaches a given length.
  if (count_ == 0) since_ = now;
  if (told_.size() < parseFailuresTold) told_.push_back(line);
  ++count_;
}

std::chrono::steady_clock::duration cParseFailures::heldFor(std::chrono::steady_clock::time_point now) const {
  return count_ == 0 ? std::chrono::steady_clock::duration::zero() : now - since_;
}

std::vector<std::string> cParseFailures::messages() const {
  std::vector<std::string> lines = told_;
  // With 13 failures told_ holds 10 lines, and the extra one counts the other 3.
  if (count_ > told_.size())
    lines.push_back("Interactive Mode: parsing of " + std::to_string(count_ - told_.size()) +
                    " more commands failed.");
  return lines;
}

void cParseFailures::clear() {
  told_.clear();
  count_ = 0;
}

}  // namespace didIvovCommandSocket

ox3::returnCode cDidIvovCommandSocket::connect(const std::string& host, int port) {
  close();
  peerClosed_ = false;
  // Tested after close, so a refused port also ends the previous connection.
  if (port <= 0 || port > 65535) return ox3::rc_failed;
  const ox3::returnCode code = socket_.connectToSocket(host, static_cast<unsigned long long>(port));
  std::scoped_lock lock(descriptorMutex_);
  // shutDown sees either a connected descriptor or -1, never that of a failed attempt.
  openDescriptor_ = code == ox3::rc_ok ? socket_.socketDescriptor : -1;
  return code;
}

bool cDidIvovCommandSocket::receive(didIvovCommandSocket::cLineSplitter& lines) {
  char chunk[4096];
  int count = 0;
  // A signal that lands during the wait is no read error: the wait goes on.
  do {
    count = socket_.receiveOperator(chunk, sizeof chunk);
  } while (count < 0 && errno == EINTR);
  // A read of 0 bytes is the peer's orderly close; a negative count is an error and leaves this
  // false.
  peerClosed_ = count == 0;
  if (count <= 0) return false;
  lines.append(chunk, static_cast<size_t>(count));
  return true;
}

bool cDidIvovCommandSocket::readable(int milliseconds) {
  pollfd watched{socket_.socketDescriptor, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&watched, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  // poll also reports errors and hang-ups that were not asked for, so a broken connection counts
  // as readable and the next read finds out.
  return ready > 0;
}

bool cDidIvovCommandSocket::send(const std::string& text) {
  return socket_.transmit(text.data(), text.size()) == ox3::rc_ok;
}

void cDidIvovCommandSocket::shutDown() {
  std::scoped_lock lock(descriptorMutex_);
  if (openDescriptor_ >= 0) ::shutdown(openDescriptor_, SHUT_RDWR);
}

void cDidIvovCommandSocket::close() {
  std::scoped_lock lock(descriptorMutex_);
  // Cleared under the same lock as the closing: the system may give the number to another file at
  // once, and shutDown must not reach that one.
  openDescriptor_ = -1;
  if (socket_.checkIsConnected()) socket_.closeSocket(true);
}
