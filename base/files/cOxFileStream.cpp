/*
 * Buffers reads and writes on a file descriptor in blocks of 65536 bytes, with a single file
 * position serving both directions. The buffer is in one mode at a time: a null put area means
 * reading. Underflow drains pending output before it reads, and overflow hands unread input back
 * before it writes, so both keep to the position the user sees. The first failure recorded stays
 * in m_error and blocks further output until setDescriptor clears it.
 */
#include "base/files/cOxFileStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/files/outputWrites.h"

namespace ox3 {

namespace {

// What goes to or comes from the descriptor in one call.
constexpr std::size_t kBlock = std::size_t(1) << 16;

int whenceOf(std::ios_base::seekdir direction) {
  return direction == std::ios_base::beg ? SEEK_SET : direction == std::ios_base::cur ? SEEK_CUR : SEEK_END;
}

}  // namespace

// --- cOxDescriptorBuffer ---
//
// Writing, the put area is m_out; reading, the get area is m_in and the put
// area is empty, so that the first write after a read comes to overflow and
// gives back what was read ahead.

cOxDescriptorBuffer::cOxDescriptorBuffer(int fd) : m_fd(fd), m_out(kBlock) {
  setp(m_out.data(), m_out.data() + m_out.size());
}

void cOxDescriptorBuffer::setDescriptor(int fd) {
  m_fd = fd;
  m_error = 0;
  setp(m_out.data(), m_out.data() + m_out.size());
  setg(nullptr, nullptr, nullptr);
}

// Keeps the first cause; a zero error becomes EIO, so a non-zero m_error marks failure.
void cOxDescriptorBuffer::fail(int error) {
  if (m_error == 0) m_error = error != 0 ? error : EIO;
}

bool cOxDescriptorBuffer::drain() {
  if (pbase() == nullptr) return m_error == 0;
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  // The put area is emptied before the write, so the bytes of a failed write are dropped and not
  // sent twice.
  setp(m_out.data(), m_out.data() + m_out.size());
  if (m_error != 0) return false;
  if (pending == 0) return true;
  if (m_fd < 0) {
    fail(EBADF);
    return false;
  }
  if (const int error = outputWrites::writeAll(m_fd, m_out.data(), pending); error != 0) {
    fail(error);
    return false;
  }
  return true;
}

bool cOxDescriptorBuffer::giveBackReadAhead() {
  // After a read of 65536 bytes of which 100 were consumed, this seeks back 65436, so that the
  // next write lands at 100. With nothing ahead no seek is made, which lets pipes pass.
  const off_type ahead = gptr() != nullptr ? egptr() - gptr() : 0;
  setg(nullptr, nullptr, nullptr);
  if (ahead > 0 && ::lseek(m_fd, -static_cast<off_t>(ahead), SEEK_CUR) < 0) {
    fail(errno);
    return false;
  }
  return true;
}

bool cOxDescriptorBuffer::closeDescriptor() {
  const int fd = m_fd;
  if (fd < 0) return false;
  // The outcome is saved first because setDescriptor clears m_error; the close runs even when the
  // drain failed.
  const bool drained = drain();
  setDescriptor(-1);
  return ::close(fd) == 0 && drained;
}

int cOxDescriptorBuffer::openToRead(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); }

cOxDescriptorBuffer::int_type cOxDescriptorBuffer::overflow(int_type c) {
  if (pbase() == nullptr) {
    if (m_error != 0 || !giveBackReadAhead()) return traits_type::eof();
    setp(m_out.data(), m_out.data() + m_out.size());
  } else if (!drain()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  // With eof as the argument no character is stored, and not_eof keeps that from looking like a
  // failure.
  return traits_type::not_eof(c);
}

int cOxDescriptorBuffer::sync() { return drain() ? 0 : -1; }

cOxDescriptorBuffer::int_type cOxDescriptorBuffer::underflow() {
  if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!drain() || m_fd < 0) return traits_type::eof();
  setp(nullptr, nullptr);
  if (m_in.empty()) m_in.resize(kBlock);
  ssize_t got = 0;
  do {
    got = ::read(m_fd, m_in.data(), m_in.size());
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    setg(nullptr, nullptr, nullptr);
    return traits_type::eof();
  }
  setg(m_in.data(), m_in.data(), m_in.data() + got);
  return traits_type::to_int_type(*gptr());
}

cOxDescriptorBuffer::pos_type cOxDescriptorBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                          std::ios_base::openmode) {
  const pos_type nowhere(off_type(-1));
  const off_type ahead = gptr() != nullptr ? egptr() - gptr() : 0;
  if (!drain()) return nowhere;
  // A question of the position leaves the descriptor and the buffer as
  // they are, and fails nothing where the descriptor has none.
  if (offset == 0 && direction == std::ios_base::cur) {
    const off_t at = ::lseek(m_fd, 0, SEEK_CUR);
    return at < 0 ? nowhere : pos_type(off_type(at) - ahead);
  }
  setg(nullptr, nullptr, nullptr);
  if (pbase() == nullptr) setp(m_out.data(), m_out.data() + m_out.size());
  // A relative move counts from the reader's place, not the descriptor's: 100 bytes into a block
  // of 65536, a move by 10 becomes 10 - 65436, which ends at 110.
  const off_type moved = direction == std::ios_base::cur ? offset - ahead : offset;
  const off_t at = ::lseek(m_fd, static_cast<off_t>(moved), whenceOf(direction));
  if (at < 0) {
    fail(errno);
    return nowhere;
  }
  return pos_type(off_type(at));
}

cOxDescriptorBuffer::pos_type cOxDescriptorBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
  return seekoff(off_type(position), std::ios_base::beg, which);
}

}  // namespace ox3
