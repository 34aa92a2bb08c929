/*
 * Lists one directory through opendir and readdir. The constructor already moves to the first
 * visible entry, so an empty or unopenable directory equals the end iterator at once.
 */
#include "base/files/cOxFilePathIterator.h"

namespace ox3 {

cOxFilePathIterator::cOxFilePathIterator(cOxFilePath& directory) : m_directory(directory.name()) {
  m_stream = ::opendir(m_directory.c_str());
  nextEntry();
}

cOxFilePathIterator::~cOxFilePathIterator() {
  if (m_stream != nullptr) ::closedir(m_stream);
}

void cOxFilePathIterator::nextEntry() {
  m_entry = nullptr;
  if (m_stream == nullptr) return;
  while ((m_entry = ::readdir(m_stream)) != nullptr) {
    if (m_entry->d_name[0] != '.') return;
  }
}

cOxFilePath cOxFilePathIterator::path() const {
  if (m_entry == nullptr) return cOxFilePath();
  return cOxFilePath(m_directory, std::string(m_entry->d_name));
}

std::string cOxFilePathIterator::entryName() const {
  return m_entry == nullptr ? std::string() : std::string(m_entry->d_name);
}

// An end iterator is matched by the null entry alone; otherwise two iterators are equal when their
// path texts are.
bool cOxFilePathIterator::operator==(const cOxFilePathIterator& other) const {
  if (other.m_entry == nullptr) return m_entry == nullptr;
  return path().name() == other.path().name();
}

}  // namespace ox3
