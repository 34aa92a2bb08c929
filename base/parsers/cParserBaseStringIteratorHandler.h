#ifndef OX_BASE_PARSERS_CPARSERBASESTRINGITERATORHANDLER_H
#define OX_BASE_PARSERS_CPARSERBASESTRINGITERATORHANDLER_H

#include <cstdint>
#include <memory>
#include <string>

#include "base/cExceptions.h"

namespace ox3 {

// Position in a text held whole in memory. Copying saves a position,
// assigning the copy back restores it (line count included). An end
// iterator has a null pointer and is only compared.
class cParserBaseStringIterator {
 public:
  cParserBaseStringIterator() = default;
  cParserBaseStringIterator(uint64_t line, uint64_t position, const char* ptr)
      : m_line(line), m_position(position), m_ptr(ptr) {}

  char operator*() const { return *m_ptr; }
  // Counts the line feeds stepped onto.
  cParserBaseStringIterator& operator++() {
    ++m_position;
    ++m_ptr;
    if (*m_ptr == '\n') ++m_line;
    return *this;
  }
  bool operator<(const cParserBaseStringIterator& other) const {
    return m_position < other.m_position;
  }
  bool operator==(const cParserBaseStringIterator& other) const {
    return m_position == other.m_position;
  }

  uint64_t getLineNumber() const { return m_line; }
  uint64_t getPosition() const { return m_position; }
  const char* data() const { return m_ptr; }

 private:
  uint64_t m_line = 0;
  uint64_t m_position = 0;
  const char* m_ptr = nullptr;
};

// Owner of the bytes behind a pair of string iterators: a file read whole,
// a copied string or a borrowed one. Guard bytes follow the end: a line
// feed and NULs for files and copies, the string's own NUL when borrowed.
class cParserBaseStringIteratorHandler {
 public:
  cParserBaseStringIteratorHandler() = default;
  cParserBaseStringIteratorHandler(const cParserBaseStringIteratorHandler&) = delete;
  cParserBaseStringIteratorHandler& operator=(const cParserBaseStringIteratorHandler&) = delete;
  ~cParserBaseStringIteratorHandler() { freeData(); }

  // Reads the file from offset to its end. rc_file_not_found when it cannot
  // be opened, rc_failed when it is empty, holds 4 GiB or more, or the
  // offset lies beyond its end; the iterators then stay unchanged.
  returnCode openTextFile(const std::string& path, uint64_t offset);
  returnCode openBinaryFile(const std::string& path, uint64_t offset);
  // Trailing NULs are dropped; false (nothing changed) for 4 GiB or more.
  bool copyStringData(const std::string& text);
  // The string must stay alive and unchanged while it is parsed.
  bool useStringData(const std::string& text);

  void initIterators();
  void initIterators(uint32_t beginPosition, uint32_t endPosition);
  // An owned buffer of at least n bytes; a new one loses the old contents.
  void resize(uint32_t n);
  void freeData();

  const char* getData() const { return m_data; }

  cParserBaseStringIterator beginIterator;
  cParserBaseStringIterator endIterator;

 private:
  returnCode openImpl(const std::string& path, uint64_t offset, bool binary);

  const char* m_data = nullptr;
  uint32_t m_beginPosition = 0;
  uint32_t m_endPosition = 0;
  uint32_t m_capacity = 0;  // 0 while borrowed or empty
  std::unique_ptr<char[]> m_owned;
};

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASESTRINGITERATORHANDLER_H
