#ifndef OX_BASE_FILES_COXFILESTREAM_H
#define OX_BASE_FILES_COXFILESTREAM_H

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace ox3 {

// A stream's buffer on a descriptor it does not own. What is written goes
// out in blocks through the one write loop of every output
// (outputWrites.h), so that an end of the program stops it where a reader
// holds it; what is read comes in blocks, and sees what was written before.
// A seek writes out what is buffered and moves the descriptor.
//
// The first failure is kept: from then on nothing more is written, and
// error() gives its errno. A move of the position that fails (a FIFO takes
// none) fails the buffer with the system's reason, "Illegal seek"; a mere
// question of the position does not. One thread at a time.
class cOxDescriptorBuffer : public std::streambuf {
 public:
  explicit cOxDescriptorBuffer(int fd = -1);
  cOxDescriptorBuffer(const cOxDescriptorBuffer&) = delete;
  cOxDescriptorBuffer& operator=(const cOxDescriptorBuffer&) = delete;

  // Takes another descriptor (-1 for none); what was buffered for the
  // former one is dropped and its failure forgotten.
  void setDescriptor(int fd);
  int descriptor() const { return m_fd; }
  // The errno of the first failed write or move; 0 while none.
  int error() const { return m_error; }
  // Writes out what is buffered; false once a write failed.
  bool drain();
  // Writes out what is buffered and closes the descriptor, which it then
  // owns no more; false where none was there, or the write or the close
  // failed.
  bool closeDescriptor();
  // A descriptor of name for reading only; -1 where it does not open.
  static int openToRead(const std::string& name);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;
  int_type underflow() override;
  pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

 private:
  // Bytes read ahead are given back to the descriptor before a write.
  bool giveBackReadAhead();
  void fail(int error);

  int m_fd;
  int m_error = 0;
  std::vector<char> m_out;
  std::vector<char> m_in;
};

// A file stream on a descriptor the door of every writer opened
// (outputDoor::openStream), as std::ofstream and std::fstream are on a file
// they open by name; it owns the descriptor. Its writes are those of
// cOxDescriptorBuffer, and a write that fails sets badbit. Stream is
// std::ostream for a writer, std::iostream for one that reads what it
// writes. Movable, not copyable; one thread at a time.
template <class Stream>
class tOxFileStream : public Stream {
 public:
  tOxFileStream() : Stream(nullptr), m_buffer(std::make_unique<cOxDescriptorBuffer>()) {
    this->rdbuf(m_buffer.get());
  }
  ~tOxFileStream() override {
    if (is_open()) close();
  }
  tOxFileStream(tOxFileStream&& other) noexcept : tOxFileStream() { swapWith(other); }
  tOxFileStream& operator=(tOxFileStream&& other) noexcept {
    if (this == &other) return *this;
    if (is_open()) close();
    swapWith(other);
    return *this;
  }

  // Takes fd, closing the file held before; the state is cleared.
  void attach(int fd) {
    if (is_open()) close();
    m_buffer->setDescriptor(fd);
    this->clear();
  }
  // Opens name for reading only, as std::ifstream does: a read passes no
  // door. False, with failbit, when it does not open.
  bool openForReading(const std::string& name) {
    if (is_open()) close();
    const int fd = cOxDescriptorBuffer::openToRead(name);
    if (fd < 0) {
      this->setstate(std::ios::failbit);
      return false;
    }
    attach(fd);
    return true;
  }
  bool is_open() const { return m_buffer->descriptor() >= 0; }
  // The file's descriptor, the stream's own; -1 while none is open.
  int descriptor() const { return m_buffer->descriptor(); }
  // Writes out what is buffered and closes the file: failbit where nothing
  // was open or the close failed, as std::ofstream::close gives it.
  void close() {
    if (!m_buffer->closeDescriptor()) this->setstate(std::ios::failbit);
  }
  // The errno of the first failed write or move of the file open; 0 while
  // none.
  int error() const { return m_buffer->error(); }

 private:
  void swapWith(tOxFileStream& other) noexcept {
    Stream::swap(other);
    m_buffer.swap(other.m_buffer);
    this->set_rdbuf(m_buffer.get());
    other.set_rdbuf(other.m_buffer.get());
  }

  std::unique_ptr<cOxDescriptorBuffer> m_buffer;
};

// A writer's, in std::ofstream's place.
using cOxFileStream = tOxFileStream<std::ostream>;
// One that reads what it writes, in std::fstream's place.
using cOxReadWriteFileStream = tOxFileStream<std::iostream>;

}  // namespace ox3

#endif  // OX_BASE_FILES_COXFILESTREAM_H
