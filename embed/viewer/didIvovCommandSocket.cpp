#include "embed/viewer/didIvovCommandSocket.h"

#include <cerrno>

#include <sys/socket.h>

#include <string_view>

namespace didIvovCommandSocket {

void cLineSplitter::append(const char* data, size_t size) {
  if (size == 0) return;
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
    pending_.erase(0, start_);
    scanned_ -= start_;
    start_ = 0;
  }
  pending_.append(data, size);
}

cLineSplitter::line_kind cLineSplitter::next(std::string& line) {
  const size_t feed = pending_.find('\n', scanned_);
  if (feed == std::string::npos) {
    scanned_ = pending_.size();
    if (pending_.size() - start_ <= maxLineLength) return lk_none;
    pending_.clear();
    start_ = scanned_ = 0;
    discarding_ = true;
    return lk_too_long;
  }
  const size_t first = start_;
  const size_t length = feed - first;
  start_ = scanned_ = feed + 1;
  if (length == 0) return lk_empty;
  if (length > maxLineLength) return lk_too_long;
  const size_t begin = pending_.find_first_not_of(" \t\r\n", first);
  if (begin == std::string::npos || begin >= feed) {
    line.clear();
    return lk_command;
  }
  const size_t end = pending_.find_last_not_of(" \t\r\n", feed);
  line.assign(pending_, begin, end - begin + 1);
  return lk_command;
}

std::string replyLine(int code, const std::vector<std::string>& results) {
  if (code == 11) return "2\n";
  if (code != 0) return "1\n";
  std::string reply = "0";
  for (const std::string& result : results) reply += " \"" + result + "\"";
  return reply + "\n";
}

}  // namespace didIvovCommandSocket

ox3::returnCode cDidIvovCommandSocket::connect(const std::string& host, int port) {
  close();
  if (port <= 0 || port > 65535) return ox3::rc_failed;
  const ox3::returnCode code = socket_.connectToSocket(host, static_cast<unsigned long long>(port));
  std::scoped_lock lock(descriptorMutex_);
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
  if (count <= 0) return false;
  lines.append(chunk, static_cast<size_t>(count));
  return true;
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
  openDescriptor_ = -1;
  if (socket_.checkIsConnected()) socket_.closeSocket(true);
}
