#include "base/parsers/cParserBaseFileIteratorHandler.h"

#include <sys/stat.h>

#include <cstring>
#include <limits>

#include "base/cOxLogger.h"

namespace ox3 {

namespace {

// Spare bytes behind the window so that the NULs after a short read and the
// line feed at the end always have room.
constexpr uint64_t kSlack = 16;
constexpr uint64_t kShortReadNuls = 10;

}  // namespace

cParserBaseFileIteratorHandler::cParserBaseFileIteratorHandler() { scratchBuffer.resize(16); }

cParserBaseFileIteratorHandler::~cParserBaseFileIteratorHandler() { closeStream(); }

void cParserBaseFileIteratorHandler::closeStream() {
  if (fileStream != nullptr) std::fclose(fileStream);
  fileStream = nullptr;
}

returnCode cParserBaseFileIteratorHandler::openTextFile(const std::string& path,
                                                       uint64_t offset) {
  return openImpl(path, offset, false);
}

returnCode cParserBaseFileIteratorHandler::openBinaryFile(const std::string& path,
                                                         uint64_t offset) {
  return openImpl(path, offset, true);
}

returnCode cParserBaseFileIteratorHandler::openImpl(const std::string& path, uint64_t offset,
                                                   bool /*binary*/) {
  closeStream();
  fileStream = std::fopen(path.c_str(), "rbe");
  if (fileStream == nullptr) return rc_file_not_found;
  struct stat info {};
  if (::fstat(fileno(fileStream), &info) != 0 || S_ISDIR(info.st_mode)) {
    closeStream();
    return rc_file_not_found;
  }
  m_fileSize = static_cast<uint64_t>(info.st_size);
  if (offset > m_fileSize ||
      offset > static_cast<uint64_t>(std::numeric_limits<long>::max()) ||
      std::fseek(fileStream, static_cast<long>(offset), SEEK_SET) != 0) {
    closeStream();
    return rc_failed;
  }
  m_windowStart = offset;
  m_keepPosition = offset;
  m_loadedEnd = offset;
  beginIterator = cParserBaseFileIterator(0, offset, this);
  endIterator = cParserBaseFileIterator(0, m_fileSize, nullptr);
  return rc_ok;
}

char cParserBaseFileIteratorHandler::loadCharAtPosition(uint64_t pos) {
  // Bytes before the window are gone; past the end only NULs remain.
  if (pos < m_windowStart) return '\0';
  readToBuffer(pos);
  if (pos >= m_loadedEnd) return '\0';
  return m_window[pos - m_windowStart];
}

void cParserBaseFileIteratorHandler::readToBuffer(uint64_t pos) {
  while (pos >= m_loadedEnd) {
    const uint64_t before = m_loadedEnd;
    loadBlock();
    if (m_loadedEnd == before) return;
  }
}

void cParserBaseFileIteratorHandler::loadBlock() {
  const uint64_t endPosition = endIterator.getPosition();
  // Everything up to the line feed behind the last byte is loaded.
  if (fileStream == nullptr || m_loadedEnd > endPosition) return;

  uint64_t free = m_capacity - (m_loadedEnd - m_windowStart);
  if (free < m_blockSize) {
    if (free + (m_keepPosition - m_windowStart) >= m_blockSize) {
      shiftBuffer();
    } else {
      // Growth doubles, so that a reader that never advances does not copy
      // everything read so far once per block.
      const uint64_t step = m_capacity > m_blockSize ? m_capacity : m_blockSize;
      const uint64_t grown = m_window ? m_capacity + step : 2 * (m_capacity + m_blockSize);
      if (grown < m_capacity || !growWindow(grown)) return;
    }
    free = m_capacity - (m_loadedEnd - m_windowStart);
  }

  char* target = m_window.get() + (m_loadedEnd - m_windowStart);
  const uint64_t remaining = endPosition - m_loadedEnd;
  if (free > remaining) {
    const size_t got = std::fread(target, 1, remaining, fileStream);
    if (got == remaining) {
      target[got] = '\n';
      m_loadedEnd += remaining + 1;
    } else {
      m_loadedEnd += got;
      // The file is shorter than its size said.
      if (endIterator.getPosition() > m_loadedEnd)
        endIterator = cParserBaseFileIterator(0, m_loadedEnd, nullptr);
    }
    return;
  }
  const size_t got = std::fread(target, 1, free, fileStream);
  if (got < free) std::memset(target + got, 0, kShortReadNuls);
  m_loadedEnd += got;
  // The file ended before its size said: end there rather than serve NULs.
  if (got < free && std::feof(fileStream) && endIterator.getPosition() > m_loadedEnd)
    endIterator = cParserBaseFileIterator(0, m_loadedEnd, nullptr);
}

bool cParserBaseFileIteratorHandler::growWindow(uint64_t capacity) {
  if (capacity > std::numeric_limits<uint64_t>::max() - kSlack) return false;
  std::unique_ptr<char[]> window(new (std::nothrow) char[capacity + kSlack]());
  if (!window) return false;
  if (m_window) {
    std::memcpy(window.get(), m_window.get() + (m_keepPosition - m_windowStart),
                m_loadedEnd - m_keepPosition);
    m_windowStart = m_keepPosition;
  }
  m_window = std::move(window);
  m_capacity = capacity;
  return true;
}

const char* cParserBaseFileIteratorHandler::getDataAtPosition(uint64_t pos) const {
  if (!m_window) return nullptr;
  return m_window.get() + (pos - m_windowStart);
}

bool cParserBaseFileIteratorHandler::readNBytes(uint64_t pos, uint64_t n, char* buffer) {
  if (pos < m_windowStart) return false;
  readToBuffer(pos + n);
  if (pos + n > m_loadedEnd) return false;
  if (n > 0) std::memcpy(buffer, m_window.get() + (pos - m_windowStart), n);
  return true;
}

bool cParserBaseFileIteratorHandler::readNBytes(uint64_t pos, uint64_t n, std::string& text) {
  if (pos < m_windowStart) return false;
  readToBuffer(pos + n);
  if (pos + n > m_loadedEnd) return false;
  if (n == 0) {
    text.clear();
    return true;
  }
  text.assign(m_window.get() + (pos - m_windowStart), n);
  return true;
}

uint64_t cParserBaseFileIteratorHandler::advanceBuffer(uint64_t pos) {
  // Bytes before the window start are no longer held: keep what is there.
  m_keepPosition = pos < m_windowStart ? m_windowStart : pos;
  if (pos > m_loadedEnd && fileStream != nullptr &&
      pos <= static_cast<uint64_t>(std::numeric_limits<long>::max())) {
    std::fseek(fileStream, static_cast<long>(pos), SEEK_SET);
    m_windowStart = pos;
    m_loadedEnd = pos;
  }
  return m_loadedEnd;
}

uint64_t cParserBaseFileIteratorHandler::advanceBuffer(uint64_t pos, const cOxLogger& logger) {
  if (pos < m_keepPosition) logger.noclMsg("Bad advance buffer !");
  return advanceBuffer(pos);
}

uint64_t cParserBaseFileIteratorHandler::shiftBuffer() {
  if (m_window && m_keepPosition > m_windowStart) {
    std::memmove(m_window.get(), m_window.get() + (m_keepPosition - m_windowStart),
                 m_loadedEnd - m_keepPosition);
    m_windowStart = m_keepPosition;
  }
  return m_windowStart;
}

void cParserBaseFileIteratorHandler::resize(uint64_t n) {
  if (m_capacity >= n) return;
  growWindow(m_window ? n : 2 * n);
}

bool cParserBaseFileIteratorHandler::endOfFile() const {
  return fileStream == nullptr || std::feof(fileStream) != 0;
}

std::string cParserBaseFileIteratorHandler::pchar(char c) {
  static const char kDigits[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  return std::string{kDigits[byte >> 4], kDigits[byte & 15]};
}

}  // namespace ox3
