/*
 * Lets a reader continue a grown file from a remembered offset. Recording stores the file's
 * identity and one hash of selected bytes; checking looks the name up again, rehashes the same
 * ranges of the caller's current bytes and compares.
 */
#include "waveform/access/cFileResumePoint.h"

#include <sys/stat.h>

#include <algorithm>

namespace ox3 {

bool cFileResumePoint::record(const std::string& fileName, const char* begin, uint64_t at, uint64_t spanStart,
                              uint64_t spanEnd) {
  uint64_t device = 0, inode = 0;
  if (!identify(fileName, device, inode)) return false;
  offset = at;
  device_ = device;
  inode_ = inode;
  // The end is clamped before the start, so the unsigned length cannot wrap: with `at` 100, a span
  // of 120 to 200 becomes the empty 100 to 100.
  spanEnd_ = std::min(spanEnd, at);
  spanStart_ = std::min(spanStart, spanEnd_);
  // Comes last because the hash reads the offset and span just set.
  fingerprint_ = fingerprint(begin);
  return true;
}

bool cFileResumePoint::checkStillHolds(const std::string& fileName, const char* begin, uint64_t size) const {
  uint64_t device = 0, inode = 0;
  // The size test keeps the hash from reading past `size`.
  if (size < offset || !identify(fileName, device, inode)) return false;
  return device == device_ && inode == inode_ && fingerprint(begin) == fingerprint_;
}

bool cFileResumePoint::identify(const std::string& fileName, uint64_t& device, uint64_t& inode) {
  struct stat status {};
  if (::stat(fileName.c_str(), &status) != 0) return false;
  device = static_cast<uint64_t>(status.st_dev);
  inode = static_cast<uint64_t>(status.st_ino);
  return true;
}

// FNV-1a over the first bytes, the span and the bytes before the offset,
// which may overlap.
uint64_t cFileResumePoint::fingerprint(const char* begin) const {
  uint64_t hash = 0xcbf29ce484222325ull;
  auto mix = [&hash](const char* from, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
      hash ^= static_cast<unsigned char>(from[i]);
      hash *= 0x100000001b3ull;
    }
  };
  const uint64_t head = std::min(offset, kComparedBytes);
  mix(begin, head);
  mix(begin + spanStart_, spanEnd_ - spanStart_);
  // At offset 6000 this covers bytes 1904 to 5999.
  mix(begin + (offset - head), head);
  for (const uint64_t number : {offset, spanStart_, spanEnd_})
    mix(reinterpret_cast<const char*>(&number), sizeof number);
  return hash;
}

}  // namespace ox3
