#include "base/parsers/cParserBaseFileIterator.h"

namespace ox3 {

void cParserBaseFileIterator::skipNBytes(uint64_t n) {
  for (uint64_t i = 0; i < n; ++i) ++(*this);
}

bool cParserBaseFileIterator::readNBytes(uint64_t n, std::string& text) const {
  return m_handler != nullptr && m_handler->readNBytes(m_position, n, text);
}

bool cParserBaseFileIterator::readNBytes(uint64_t n, char* buffer) const {
  return m_handler != nullptr && m_handler->readNBytes(m_position, n, buffer);
}

const char* cParserBaseFileIterator::data() const {
  return m_handler != nullptr ? m_handler->getDataAtPosition(m_position) : nullptr;
}

uint64_t cParserBaseFileIterator::advanceBuffer() const {
  return m_handler != nullptr ? m_handler->advanceBuffer(m_position) : 0;
}

uint64_t cParserBaseFileIterator::advanceBuffer(const cOxLogger& logger) const {
  return m_handler != nullptr ? m_handler->advanceBuffer(m_position, logger) : 0;
}

}  // namespace ox3
