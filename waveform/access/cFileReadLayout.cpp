#include "waveform/access/cFileReadLayout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "base/files/cOxMemoryFile.h"

namespace ox3 {

namespace {

bool readsThroughFile(const cOxMemoryFile& mapping) { return mapping.fileDescriptor > 0 && mapping.ownedCopy == 0; }

constexpr int64_t kQuietNanoseconds = 1000000000;

int64_t nanoseconds(const timespec& time) { return int64_t{time.tv_sec} * 1000000000 + time.tv_nsec; }

// The bytes the file holds now: the smaller of its size on disk and the
// mapping's, since the values are read from the mapping.
uint64_t sizeNow(const cOxMemoryFile& mapping, const struct stat& status) {
  if (!readsThroughFile(mapping)) return mapping.size;
  return std::min<uint64_t>(mapping.size, static_cast<uint64_t>(status.st_size));
}

// `size` bytes of the file from `offset` into `to`; false when it holds
// fewer.
bool readExactly(const cOxMemoryFile& mapping, uint64_t offset, char* to, uint64_t size) {
  if (!readsThroughFile(mapping)) {
    if (offset > mapping.size || mapping.size - offset < size) return false;
    std::memcpy(to, mapping.data + offset, size);
    return true;
  }
  uint64_t got = 0;
  while (got < size) {
    const ssize_t read = ::pread(mapping.fileDescriptor, to + got, size - got, static_cast<off_t>(offset + got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    got += static_cast<uint64_t>(read);
  }
  return true;
}

}  // namespace

void cFileReadLayout::clear() {
  mRanges.clear();
  mNeededBytes = 0;
  mHasMatched = false;
}

void cFileReadLayout::keepLayoutBytes(uint64_t offset, const char* bytes, uint64_t size) {
  mRanges.push_back({offset, std::string(bytes, size)});
  needBytes(offset + size);
  mHasMatched = false;
}

void cFileReadLayout::needBytes(uint64_t end) {
  mNeededBytes = std::max(mNeededBytes, end);
  mHasMatched = false;
}

std::string cFileReadLayout::whyChanged(const cOxMemoryFile& mapping) const {
  if (empty()) return {};
  struct stat status {};
  if (readsThroughFile(mapping) && ::fstat(mapping.fileDescriptor, &status) != 0) return "cannot be examined";
  const cStatus seen{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
                     static_cast<uint64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
  if (readsThroughFile(mapping) && mHasMatched && seen == mMatched) return {};
  mHasMatched = false;
  const uint64_t size = sizeNow(mapping, status);
  if (size < mNeededBytes)
    return "holds " + std::to_string(size) + " bytes, fewer than the " + std::to_string(mNeededBytes) +
           " its values were read from";
  std::string now;
  for (const cRange& range : mRanges) {
    now.resize(range.bytes.size());
    if (!readExactly(mapping, range.offset, now.data(), now.size()) || now != range.bytes)
      return "has another header at byte " + std::to_string(range.offset) + " than it was read with";
  }
  // File times tick with the system's coarse clock: a write in the same
  // tick as the one seen would leave them as they are, so only a file
  // quiet for a while is trusted by its status.
  timespec clock {};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  const int64_t quietSince = nanoseconds(clock) - kQuietNanoseconds;
  mHasMatched = readsThroughFile(mapping) && seen.modified < quietSince && seen.changed < quietSince;
  mMatched = seen;
  return {};
}

}  // namespace ox3
