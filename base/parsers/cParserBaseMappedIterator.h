#ifndef OX_BASE_PARSERS_CPARSERBASEMAPPEDITERATOR_H
#define OX_BASE_PARSERS_CPARSERBASEMAPPEDITERATOR_H

#include <cstdint>

namespace ox3 {

// Position in a memory-mapped file or a string served by a memory file.
// Comparison is by address; there is no line counter.
class cParserBaseMappedIterator {
 public:
  cParserBaseMappedIterator() = default;
  cParserBaseMappedIterator(const char* dataStart, const char* current)
      : m_dataStart(dataStart), m_current(current) {}

  char operator*() const { return *m_current; }
  cParserBaseMappedIterator& operator++() {
    ++m_current;
    return *this;
  }
  bool operator<(const cParserBaseMappedIterator& other) const {
    return m_current < other.m_current;
  }
  bool operator==(const cParserBaseMappedIterator& other) const {
    return m_current == other.m_current;
  }

  uint64_t getPosition() const { return static_cast<uint64_t>(m_current - m_dataStart); }
  void setPosition(uint64_t offset) { m_current = m_dataStart + offset; }
  const char* data() const { return m_current; }
  const char* getDataStart() const { return m_dataStart; }

 private:
  const char* m_dataStart = nullptr;
  const char* m_current = nullptr;
};

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASEMAPPEDITERATOR_H
