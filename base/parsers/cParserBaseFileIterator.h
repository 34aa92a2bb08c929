#ifndef OX_BASE_PARSERS_CPARSERBASEFILEITERATOR_H
#define OX_BASE_PARSERS_CPARSERBASEFILEITERATOR_H

#include <cstdint>
#include <string>

namespace ox3 {

class cOxLogger;
class cParserBaseFileIteratorHandler;

// Position in a file read through the sliding window of its handler.
// Comparison is by position only; the end iterator has no handler and is
// only compared. Stepping counts the line feeds stepped onto.
class cParserBaseFileIterator {
 public:
  cParserBaseFileIterator() = default;
  cParserBaseFileIterator(uint64_t line, uint64_t position,
                          cParserBaseFileIteratorHandler* handler)
      : m_line(line), m_position(position), m_handler(handler) {}

  inline char operator*() const;
  inline cParserBaseFileIterator& operator++();
  bool operator<(const cParserBaseFileIterator& other) const {
    return m_position < other.m_position;
  }
  bool operator==(const cParserBaseFileIterator& other) const {
    return m_position == other.m_position;
  }

  uint64_t getLineNumber() const { return m_line; }
  uint64_t getPosition() const { return m_position; }
  cParserBaseFileIteratorHandler* getHandler() const { return m_handler; }

  // Steps n times, counting line feeds on the way.
  void skipNBytes(uint64_t n);
  // Copies n bytes from the current position; the iterator does not move.
  bool readNBytes(uint64_t n, std::string& text) const;
  bool readNBytes(uint64_t n, char* buffer) const;
  // The current byte inside the window; the bytes up to the loaded end are
  // contiguous and stay valid until the next read that loads more.
  const char* data() const;
  // Lets the window drop everything before the current position; returns
  // the loaded end. The logger form reports a move backwards.
  uint64_t advanceBuffer() const;
  uint64_t advanceBuffer(const cOxLogger& logger) const;
  void watch() const {}

 private:
  uint64_t m_line = 0;
  uint64_t m_position = 0;
  cParserBaseFileIteratorHandler* m_handler = nullptr;
};

}  // namespace ox3

// The inline members need the complete handler.
#include "base/parsers/cParserBaseFileIteratorHandler.h"

#endif  // OX_BASE_PARSERS_CPARSERBASEFILEITERATOR_H
