// Bytes a peer of the PWF file server sends, received through the framed
// socket as the server receives a reader's requests (the request cap of the
// server applies), with every following message in the same bytes taken in
// turn.

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "waveform/pwf/cDataBaseServer.h"
#include "waveform/pwf/cPWFSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 60000) return 0;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return 0;
  const int bufferSize = 1 << 17;
  ::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
  ::setsockopt(ends[1], SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
  const bool sent = size == 0 || ::send(ends[0], data, size, MSG_NOSIGNAL) >= 0;
  ::close(ends[0]);
  if (!sent) {
    ::close(ends[1]);
    return 0;
  }
  ox3::cDataBaseServerSocket<pwf_1::cPWFSerializer> socket(ends[1]);
  socket.setMaxMessageSize(ox3::dataBaseServer::maxRequestSize);
  socket.setTimeoutMilliseconds(100);
  if (socket.receive(true, true) == ox3::rc_ok && socket.checkIsData()) {
    int messages = 0;
    do {
      pwf_1::cPWFSerializer& b = socket.buffer();
      if (b.getBufferPosition() <= b.getBufferSize()) {
        uint64_t value = 0;
        try {
          b.deserializeBasic(value);
        } catch (const std::exception&) {
        }
      }
    } while (socket.shiftBuffer() && ++messages < 10000);
  }
  socket.closeSocket(false);
  return 0;
}
