#include "waveform/access/cFileReadLayout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include "base/files/cOxMemoryFile.h"

namespace ox3 {

namespace {

constexpr int kNoDescriptor = -1;
constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr int64_t kQuietNanoseconds = kNanosecondsPerSecond;

bool readsThroughFile(const cOxMemoryFile& mapping) { return mapping.fileDescriptor > 0 && mapping.ownedCopy == 0; }

int64_t nanoseconds(const timespec& time) { return int64_t{time.tv_sec} * kNanosecondsPerSecond + time.tv_nsec; }

// `size` bytes of the file from `offset` into `to`; false when it holds
// fewer.
bool readExactly(int descriptor, const char* data, uint64_t limit, uint64_t offset, char* to, uint64_t size) {
  if (descriptor == kNoDescriptor) {
    if (offset > limit || limit - offset < size) return false;
    std::memcpy(to, data + offset, size);
    return true;
  }
  uint64_t got = 0;
  while (got < size) {
    const ssize_t read = ::pread(descriptor, to + got, size - got, static_cast<off_t>(offset + got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    got += static_cast<uint64_t>(read);
  }
  return true;
}

// Closes a descriptor this file opened.
class cOpenedForCheck {
 public:
  explicit cOpenedForCheck(const std::string& name) : descriptor(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~cOpenedForCheck() {
    if (descriptor >= 0) ::close(descriptor);
  }
  cOpenedForCheck(const cOpenedForCheck&) = delete;
  cOpenedForCheck& operator=(const cOpenedForCheck&) = delete;
  const int descriptor;
};

}  // namespace

void cFileReadLayout::clear() {
  mRanges.clear();
  mNeededBytes = 0;
  mStatusKept = false;
  mWritesInPlace = false;
  mHasMatched = false;
}

void cFileReadLayout::keepLayoutBytes(uint64_t offset, const char* bytes, uint64_t size, const char* what) {
  mRanges.push_back({offset, std::string(bytes, size), what});
  needBytes(offset + size);
  mHasMatched = false;
}

void cFileReadLayout::needBytes(uint64_t end) {
  mNeededBytes = std::max(mNeededBytes, end);
  mHasMatched = false;
}

void cFileReadLayout::keepStatusAsRead(uint64_t size, int64_t modifiedNanoseconds) {
  mSizeAsRead = size;
  mModifiedAsRead = modifiedNanoseconds;
  mStatusKept = true;
  mHasMatched = false;
}

std::string cFileReadLayout::whyChanged(const cOxMemoryFile& mapping) const {
  if (readsThroughFile(mapping)) return whyChangedThrough(mapping.fileDescriptor, nullptr, mapping.size);
  return whyChangedThrough(kNoDescriptor, mapping.data, mapping.size);
}

std::string cFileReadLayout::whyChanged(const std::string& name) const {
  if (empty()) return {};
  const cOpenedForCheck file(name);
  if (file.descriptor < 0) return "cannot be examined";
  return whyChangedThrough(file.descriptor, nullptr, std::numeric_limits<uint64_t>::max());
}

// A file whose values a reader located without keeping bytes of them
// (only its status) is held to its size; one that keeps its bytes, to the
// bytes its values need. Either was rewritten when its time moved at the
// size it had.
std::string cFileReadLayout::whyStatusChanged(const cStatus& seen, uint64_t size) const {
  if (!mStatusKept) return {};
  if (mNeededBytes == 0 && size < mSizeAsRead)
    return "holds " + std::to_string(size) + " bytes, fewer than the " + std::to_string(mSizeAsRead) +
           " it held when it was read";
  if (!mWritesInPlace && seen.size == mSizeAsRead && seen.modified != mModifiedAsRead)
    return "was written again at the same size since it was read";
  return {};
}

std::string cFileReadLayout::whyChangedThrough(int descriptor, const char* data, uint64_t limit) const {
  if (empty()) return {};
  struct stat status {};
  const bool examined = descriptor != kNoDescriptor;
  if (examined && ::fstat(descriptor, &status) != 0) return "cannot be examined";
  const cStatus seen{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
                     static_cast<uint64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
  if (examined && mHasMatched && seen == mMatched) return {};
  mHasMatched = false;
  // The values are read from the mapping: the bytes it and the file both
  // hold.
  const uint64_t size = examined ? std::min<uint64_t>(limit, seen.size) : limit;
  if (size < mNeededBytes)
    return "holds " + std::to_string(size) + " bytes, fewer than the " + std::to_string(mNeededBytes) +
           " its values were read from";
  std::string now;
  for (const cRange& range : mRanges) {
    now.resize(range.bytes.size());
    if (!readExactly(descriptor, data, limit, range.offset, now.data(), now.size()) || now != range.bytes)
      return "has another " + range.what + " at byte " + std::to_string(range.offset) + " than it was read with";
  }
  if (!examined) return {};
  if (std::string why = whyStatusChanged(seen, size); !why.empty()) return why;
  // File times tick with the system's coarse clock: a write in the same
  // tick as the one seen would leave them as they are, so only a file
  // quiet for a while is trusted by its status.
  timespec clock {};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  const int64_t quietSince = nanoseconds(clock) - kQuietNanoseconds;
  mHasMatched = seen.modified < quietSince && seen.changed < quietSince;
  mMatched = seen;
  return {};
}

}  // namespace ox3
