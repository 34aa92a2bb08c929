#include "base/parsers/cParserBaseStringIteratorHandler.h"

#include <cstring>
#include <fstream>
#include <limits>

#include "base/text/trailingNuls.h"

namespace ox3 {

namespace {

constexpr uint64_t kMaxSource = std::numeric_limits<uint32_t>::max();

}  // namespace

returnCode cParserBaseStringIteratorHandler::openTextFile(const std::string& path,
                                                         uint64_t offset) {
  return openImpl(path, offset, false);
}

returnCode cParserBaseStringIteratorHandler::openBinaryFile(const std::string& path,
                                                           uint64_t offset) {
  return openImpl(path, offset, true);
}

returnCode cParserBaseStringIteratorHandler::openImpl(const std::string& path,
                                                     uint64_t offset, bool binary) {
  std::ifstream in(path, binary ? std::ios::in | std::ios::binary : std::ios::in);
  if (!in.is_open()) return rc_file_not_found;
  in.seekg(0, std::ios::end);
  const std::streamoff reported = in.tellg();
  // A directory or unseekable stream reports no usable size.
  if (reported <= 0) return rc_failed;
  uint64_t size = static_cast<uint64_t>(reported);
  // Positions are 32-bit: refuse rather than truncate.
  if (size + 4 > kMaxSource || offset > size) return rc_failed;

  const uint64_t wanted = size - offset;
  resize(static_cast<uint32_t>(wanted + 4));
  char* buffer = m_owned.get();
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
  uint64_t got = 0;
  while (got < wanted) {
    in.read(buffer + got, static_cast<std::streamsize>(wanted - got));
    const std::streamsize n = in.gcount();
    if (n <= 0) break;
    got += static_cast<uint64_t>(n);
  }
  // A file that shrank meanwhile ends where reading ended.
  size = offset + got;
  buffer[got] = '\n';
  buffer[got + 1] = '\0';
  buffer[got + 2] = '\0';
  buffer[got + 3] = '\0';
  m_data = buffer;
  initIterators(static_cast<uint32_t>(offset), static_cast<uint32_t>(size));
  return rc_ok;
}

bool cParserBaseStringIteratorHandler::copyStringData(const std::string& text) {
  const size_t n = lengthWithoutTrailingNuls(text);
  if (n + 2 > kMaxSource) return false;
  resize(static_cast<uint32_t>(n + 2));
  char* buffer = m_owned.get();
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\n';
  buffer[n + 1] = '\0';
  m_data = buffer;
  initIterators(0, static_cast<uint32_t>(n));
  return true;
}

bool cParserBaseStringIteratorHandler::useStringData(const std::string& text) {
  size_t n = lengthWithoutTrailingNuls(text);
  if (n >= kMaxSource) return false;
  freeData();
  // An empty source still serves one byte: the string's NUL.
  if (n == 0) n = 1;
  m_data = text.c_str();
  initIterators(0, static_cast<uint32_t>(n));
  return true;
}

void cParserBaseStringIteratorHandler::initIterators() {
  beginIterator = cParserBaseStringIterator(0, m_beginPosition, m_data);
  endIterator = cParserBaseStringIterator(0, m_endPosition, nullptr);
}

void cParserBaseStringIteratorHandler::initIterators(uint32_t beginPosition,
                                                    uint32_t endPosition) {
  m_beginPosition = beginPosition;
  m_endPosition = endPosition;
  initIterators();
}

void cParserBaseStringIteratorHandler::resize(uint32_t n) {
  if (m_owned && m_capacity >= n) return;
  freeData();
  m_owned = std::make_unique<char[]>(n);
  m_capacity = n;
}

void cParserBaseStringIteratorHandler::freeData() {
  m_owned.reset();
  m_capacity = 0;
  m_data = nullptr;
}

}  // namespace ox3
