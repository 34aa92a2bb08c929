#ifndef OX_BASE_PARSERS_CPARSERBASEFILEITERATORHANDLER_H
#define OX_BASE_PARSERS_CPARSERBASEFILEITERATORHANDLER_H

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/cExceptions.h"
#include "base/cOxVectorMemory.h"
#include "base/parsers/cParserBaseFileIterator.h"

namespace ox3 {

class cOxLogger;

// Serves a file front to back through a window that holds the bytes from
// the keep position on. Reading at the end position yields a line feed,
// past it NUL bytes. Readers move the keep position forward with
// advanceBuffer so that the window stays a few kilobytes whatever the file.
class cParserBaseFileIteratorHandler {
 public:
  cParserBaseFileIteratorHandler();
  cParserBaseFileIteratorHandler(const cParserBaseFileIteratorHandler&) = delete;
  cParserBaseFileIteratorHandler& operator=(const cParserBaseFileIteratorHandler&) = delete;
  ~cParserBaseFileIteratorHandler();

  // rc_file_not_found when the file cannot be opened (a directory included),
  // rc_failed when the offset lies beyond its end.
  returnCode openTextFile(const std::string& path, uint64_t offset);
  returnCode openBinaryFile(const std::string& path, uint64_t offset);

  // Loads until the byte at pos is in the window, as far as the file allows.
  void readToBuffer(uint64_t pos);
  [[gnu::always_inline]] char getCharAtPosition(uint64_t pos) {
    // One unsigned compare covers both sides of the window.
    if (pos - m_windowStart < m_loadedEnd - m_windowStart) return m_window[pos - m_windowStart];
    return loadCharAtPosition(pos);
  }
  // No loading: the address the byte at pos has (or would have) in the window.
  const char* getDataAtPosition(uint64_t pos) const;
  bool readNBytes(uint64_t pos, uint64_t n, char* buffer);
  bool readNBytes(uint64_t pos, uint64_t n, std::string& text);
  uint64_t advanceBuffer(uint64_t pos);
  uint64_t advanceBuffer(uint64_t pos, const cOxLogger& logger);
  // Moves the kept bytes to the front of the window; returns the window start.
  uint64_t shiftBuffer();
  // Grows the window to at least n bytes (2n for the first window).
  void resize(uint64_t n);
  bool endOfFile() const;
  static std::string pchar(char c);
  void printNBytes(uint64_t, uint64_t) const {}
  void watch(uint64_t) const {}

  uint64_t getFileSize() const { return m_fileSize; }
  uint64_t getWindowCapacity() const { return m_capacity; }
  uint64_t getWindowStart() const { return m_windowStart; }
  uint64_t getKeepPosition() const { return m_keepPosition; }
  uint64_t getLoadedEnd() const { return m_loadedEnd; }

  // Public: the binary readers seek and read the stream directly.
  FILE* fileStream = nullptr;
  // Public: they reverse multi-byte values read from the stream in it.
  cOxVectorMemory<char> scratchBuffer;
  cParserBaseFileIterator beginIterator;
  cParserBaseFileIterator endIterator;

 private:
  returnCode openImpl(const std::string& path, uint64_t offset, bool binary);
  [[gnu::cold, gnu::noinline]] char loadCharAtPosition(uint64_t pos);
  // One read of as much as the free room allows.
  void loadBlock();
  bool growWindow(uint64_t capacity);
  void closeStream();

  uint64_t m_fileSize = 0;
  std::unique_ptr<char[]> m_window;
  uint64_t m_capacity = 0;
  uint64_t m_windowStart = 0;
  uint64_t m_keepPosition = 0;
  uint64_t m_loadedEnd = 0;
  uint32_t m_blockSize = 1024;
};

[[gnu::always_inline]] inline char cParserBaseFileIterator::operator*() const {
  return m_handler->getCharAtPosition(m_position);
}

[[gnu::always_inline]] inline cParserBaseFileIterator& cParserBaseFileIterator::operator++() {
  ++m_position;
  if (m_handler->getCharAtPosition(m_position) == '\n') ++m_line;
  return *this;
}

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASEFILEITERATORHANDLER_H
