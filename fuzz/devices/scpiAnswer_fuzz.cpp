// Answers of SCPI modules as the two transports receive them. Over a serial
// line (a pipe opened as the port): the text is collected until the line
// ends counted by the documented rule have arrived, which must happen at
// once, with the leading NULs of every read dropped. Over TCP (a socket
// pair): one receive yields a non-empty prefix of what was sent.

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/text/cOxString.h"
#include "devices/transports/cNetworkSerialInterface.h"
#include "devices/transports/cSerialBusInterface.h"

namespace {

// The reads the port makes of a pipe that already holds everything, with
// their leading NULs dropped; counted stops after the read that reaches
// `lines` line ends. In each read every LF counts, and every CR behind its
// last LF.
std::string expectedSerialText(const std::string& sent, unsigned& lines) {
  const size_t readSize = ox3::cSerialPortDevice::readBufferSize;
  std::string text;
  lines = 0;
  for (size_t start = 0; start < sent.size(); start += readSize) {
    std::string chunk = sent.substr(start, readSize);
    chunk.erase(0, chunk.find_first_not_of('\0') == std::string::npos
                       ? chunk.size()
                       : chunk.find_first_not_of('\0'));
    const size_t lastLf = chunk.rfind('\n');
    for (size_t i = 0; i < chunk.size(); ++i) {
      if (chunk[i] == '\n' || (chunk[i] == '\r' && (lastLf == std::string::npos || i > lastLf)))
        ++lines;
    }
    text += chunk;
  }
  return text;
}

void serialAnswer(const std::string& sent) {
  static ox3::cSerialBusInterface transport;
  unsigned lines = 0;
  const std::string all = expectedSerialText(sent, lines);
  // Without a line end the port would wait out its line time-out; more than
  // a pipe holds would block the writer.
  if (lines == 0 || sent.size() > (1u << 16)) return;

  int ends[2];
  if (::pipe(ends) != 0) std::abort();
  ::fcntl(ends[1], F_SETPIPE_SZ, 1 << 16);
  if (::write(ends[1], sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) std::abort();
  if (!transport.mSerialPort.openSerial("/proc/self/fd/" + std::to_string(ends[0]))) std::abort();
  ox3::cOxString text;
  const bool complete = transport.mSerialPort.readSerialImpl(text, lines);
  transport.mSerialPort.closeSerial();
  ::close(ends[0]);
  ::close(ends[1]);
  // All line ends arrived, so nothing may be missing; reading stops after
  // the read that completed them, so the text is a prefix of everything.
  if (!complete || all.compare(0, text.size(), text) != 0) std::abort();
}

void networkAnswer(const std::string& sent) {
  static ox3::cNetworkSerialInterface transport;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
  if (!sent.empty() && ::write(ends[1], sent.data(), std::min<size_t>(sent.size(), 1 << 16)) <= 0)
    std::abort();
  ::shutdown(ends[1], SHUT_WR);
  transport.mSocket.socketDescriptor = ends[0];
  ox3::cOxString text;
  const int received = transport.readSerialRaw(text);
  transport.mSocket.socketDescriptor = -1;
  ::close(ends[0]);
  ::close(ends[1]);
  if (received < 0) {
    if (!text.empty()) std::abort();
  } else if (static_cast<size_t>(received) != text.size() ||
             sent.compare(0, text.size(), text) != 0 || (text.empty() && !sent.empty())) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string sent(reinterpret_cast<const char*>(data), size);
  serialAnswer(sent);
  networkAnswer(sent);
  return 0;
}
