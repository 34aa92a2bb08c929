#ifndef OX_WAVEFORM_PWF_CDATABASESERVERSOCKET_H
#define OX_WAVEFORM_PWF_CDATABASESERVERSOCKET_H

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "base/cExceptions.h"
#include "base/sockets/cDataBaseSockets.h"

namespace ox3 {

namespace dataBaseServerSocket {
// Kinds of the 64-bit header field; only data and shutdown are sent.
enum message_kind : uint32_t { mk_error = 1, mk_partial = 2, mk_data = 3, mk_shutdown = 4 };
constexpr uint64_t headerSize = 16;
// Requests are small; a server refuses larger data messages.
constexpr uint64_t defaultMaxMessageSize = uint64_t{256} << 20;
}  // namespace dataBaseServerSocket

// A TCP socket that sends and receives whole framed messages: two raw
// little-endian 64-bit integers (kind, total length with the header), then
// the payload, all in BUFFER_T (a cPWFBuffer). A message larger than the
// cap, or one not complete within the time-out counted from its first read,
// fails the receive, so no peer makes it allocate or wait without limit.
template <class BUFFER_T>
class cDataBaseServerSocket {
 public:
  using message_kind = dataBaseServerSocket::message_kind;

  cDataBaseServerSocket() = default;
  // Takes over an accepted descriptor.
  explicit cDataBaseServerSocket(int descriptor) { mSocket.socketDescriptor = descriptor; }
  cDataBaseServerSocket(const cDataBaseServerSocket&) = delete;
  cDataBaseServerSocket& operator=(const cDataBaseServerSocket&) = delete;

  // Empties the buffer and writes the header of a data message.
  void initDataTransmission() {
    mBuffer.clear();
    writeHeaderField(dataBaseServerSocket::mk_data);
    writeHeaderField(0);
  }
  // Completes the length field and sends the whole buffer.
  returnCode transmit() {
    const uint64_t size = mBuffer.getBufferSize();
    if (size > 15) {
      char length[8];
      for (int i = 0; i < 8; ++i) length[i] = static_cast<char>((size >> (8 * i)) & 0xff);
      std::memcpy(mBuffer.data() + 8, length, 8);
    }
    return mSocket.transmit(mBuffer.data(), size);
  }
  returnCode sendShutdownCommand() {
    mBuffer.clear();
    writeHeaderField(dataBaseServerSocket::mk_shutdown);
    return mSocket.transmit(mBuffer.data(), mBuffer.getBufferSize());
  }
  // A text line without header; it must end in a line break (3 otherwise).
  returnCode transmitText(const std::string& text) {
    if (text.empty() || (text.back() != '\n' && text.back() != '\r')) return rc_failed;
    return mSocket.transmit(text.data(), text.size());
  }
  // Reads until what arrived ends in a line break (blanks before it
  // allowed), at most 20 reads; nothing received is a failure.
  returnCode receiveText(std::string& text, bool wait);
  // One whole message into the buffer, the read position behind its header:
  // 0, 3 (failed, too large, peer gone) or 19 (time-out).
  returnCode receive(bool wait, bool restart);
  // After a handled data message: moves a complete next message to the
  // front; false when none is there.
  bool shiftBuffer();

  bool checkIsData() const { return mKind == dataBaseServerSocket::mk_data; }
  bool checkIsShutdown() const { return mKind == dataBaseServerSocket::mk_shutdown; }
  bool checkIsFileError() const { return mKind == dataBaseServerSocket::mk_partial; }
  bool checkIsError() const {
    return mKind == dataBaseServerSocket::mk_error || mKind == dataBaseServerSocket::mk_partial;
  }
  returnCode connectToSocket(const std::string& host, uint64_t port) {
    return mSocket.connectToSocket(host, port);
  }
  returnCode closeSocket(bool shutdownFirst) { return mSocket.closeSocket(shutdownFirst); }
  bool checkIsConnected() const { return mSocket.checkIsConnected(); }
  int getSocketId() const { return mSocket.socketDescriptor; }
  void setTimeout(int seconds) {
    mSocket.timeOutSeconds = seconds;
    mSocket.timeOutMicroseconds = 0;
  }
  void setTimeoutMilliseconds(int milliseconds) {
    mSocket.timeOutSeconds = milliseconds / 1000;
    mSocket.timeOutMicroseconds = (milliseconds % 1000) * 1000;
  }
  void setMaxMessageSize(uint64_t bytes) { mMaxMessageSize = bytes; }
  BUFFER_T& buffer() { return mBuffer; }
  cDataBaseSockets& socket() { return mSocket; }
  uint32_t getKind() const { return mKind; }

 private:
  void writeHeaderField(uint64_t v) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    mBuffer.put(bytes, 8);
  }
  uint64_t headerField(uint64_t offset) const {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
      v |= static_cast<uint64_t>(static_cast<unsigned char>(mBuffer.data()[offset + i])) << (8 * i);
    return v;
  }
  // True when the whole message at the front has arrived; sets the kind
  // and expected length from what is there.
  bool messageComplete();
  // Moves the bytes behind the message just received aside, so that a reply
  // built in the buffer does not lose the next message.
  void keepFollowing();

  cDataBaseSockets mSocket;
  BUFFER_T mBuffer;
  uint32_t mKind = dataBaseServerSocket::mk_error;
  uint64_t mExpectedLength = 0;
  uint64_t mReceivedSize = 0;
  uint64_t mMaxMessageSize = dataBaseServerSocket::defaultMaxMessageSize;
  std::string mFollowing;
};

template <class BUFFER_T>
bool cDataBaseServerSocket<BUFFER_T>::messageComplete() {
  const uint64_t size = mBuffer.getBufferSize();
  if (size < 8) return false;
  mKind = static_cast<uint32_t>(headerField(0));
  if (mKind != dataBaseServerSocket::mk_data) return true;
  if (size < dataBaseServerSocket::headerSize) return false;
  mExpectedLength = headerField(8);
  return size >= mExpectedLength;
}

template <class BUFFER_T>
returnCode cDataBaseServerSocket<BUFFER_T>::receive(bool wait, bool restart) {
  using namespace dataBaseServerSocket;
  if (restart) {
    mBuffer.clear();
    mExpectedLength = 0;
  }
  const int limitMs = mSocket.timeOutSeconds * 1000 + mSocket.timeOutMicroseconds / 1000;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  auto fail = [&](returnCode code) {
    mKind = mExpectedLength != 0 && mBuffer.getBufferSize() < mExpectedLength ? mk_partial
                                                                              : mk_error;
    mReceivedSize = mBuffer.getBufferSize();
    return code;
  };
  for (int reads = 0; reads < 200; ++reads) {
    if (messageComplete()) break;
    if (mBuffer.getBufferSize() >= headerSize && mKind == mk_data &&
        (mExpectedLength < headerSize || mExpectedLength > mMaxMessageSize)) {
      mExpectedLength = 0;
      mSocket.noclMsg("recv() message size refused");
      return fail(rc_failed);
    }
    if (wait && limitMs > 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      pollfd watch{mSocket.socketDescriptor, POLLIN, 0};
      if (left <= 0 || ::poll(&watch, 1, static_cast<int>(left)) == 0) {
        mSocket.noclMsg("recv() timeout");
        return fail(rc_timeout);
      }
    }
    const uint64_t used = mBuffer.getBufferSize();
    const uint64_t want = mExpectedLength > used ? mExpectedLength - used : 1024;
    try {
      mBuffer.setBufferSize(used + std::max<uint64_t>(want, 1024));
    } catch (const std::bad_alloc&) {
      mBuffer.setBufferSize(used);
      return fail(rc_failed);
    }
    const ssize_t n = ::recv(mSocket.socketDescriptor, mBuffer.data() + used,
                             std::max<uint64_t>(want, 1024), 0);
    mBuffer.setBufferSize(used + (n > 0 ? static_cast<uint64_t>(n) : 0));
    if (n < 0) {
      mSocket.noclMsg("recv() failed");
      return fail(rc_failed);
    }
    if (n == 0) {
      // The peer is gone: a whole header hands the message over incomplete.
      if (mBuffer.getBufferSize() < 8) return fail(rc_failed);
      messageComplete();
      if (mKind == mk_data && mBuffer.getBufferSize() < headerSize) return fail(rc_failed);
      break;
    }
  }
  if (mBuffer.getBufferSize() < 8) return fail(rc_failed);
  messageComplete();
  mReceivedSize = mBuffer.getBufferSize();
  mBuffer.advanceBuffer(std::min<uint64_t>(mReceivedSize, mKind == mk_data ? headerSize : 8));
  keepFollowing();
  return rc_ok;
}

template <class BUFFER_T>
returnCode cDataBaseServerSocket<BUFFER_T>::receiveText(std::string& text, bool wait) {
  text.clear();
  const int limitMs = mSocket.timeOutSeconds * 1000 + mSocket.timeOutMicroseconds / 1000;
  for (int reads = 0; reads < 20; ++reads) {
    if (wait && limitMs > 0) {
      pollfd watch{mSocket.socketDescriptor, POLLIN, 0};
      if (::poll(&watch, 1, limitMs) == 0) break;
    }
    char chunk[1024];
    const ssize_t n = ::recv(mSocket.socketDescriptor, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    text.append(chunk, static_cast<size_t>(n));
    const size_t last = text.find_last_not_of(' ');
    if (last != std::string::npos && (text[last] == '\n' || text[last] == '\r')) break;
  }
  if (text.empty()) {
    mKind = dataBaseServerSocket::mk_error;
    return rc_failed;
  }
  mKind = dataBaseServerSocket::mk_data;
  return rc_ok;
}

template <class BUFFER_T>
void cDataBaseServerSocket<BUFFER_T>::keepFollowing() {
  mFollowing.clear();
  const uint64_t size = mBuffer.getBufferSize();
  if (mKind != dataBaseServerSocket::mk_data || mExpectedLength == 0 || size <= mExpectedLength)
    return;
  mFollowing.assign(mBuffer.data() + mExpectedLength, size - mExpectedLength);
  mBuffer.setBufferSize(mExpectedLength);
}

template <class BUFFER_T>
bool cDataBaseServerSocket<BUFFER_T>::shiftBuffer() {
  if (mFollowing.empty()) return false;
  mBuffer.clear();
  mBuffer.put(mFollowing.data(), mFollowing.size());
  mFollowing.clear();
  mExpectedLength = 0;
  // A partial next message is not waited for.
  if (!messageComplete() || mKind != dataBaseServerSocket::mk_data ||
      mExpectedLength < dataBaseServerSocket::headerSize || mExpectedLength > mMaxMessageSize)
    return false;
  mReceivedSize = mBuffer.getBufferSize();
  mBuffer.advanceBuffer(dataBaseServerSocket::headerSize);
  keepFollowing();
  return true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_CDATABASESERVERSOCKET_H
