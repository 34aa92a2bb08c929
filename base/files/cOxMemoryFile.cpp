#include "base/files/cOxMemoryFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <limits>

#include "base/text/trailingNuls.h"

namespace ox3 {

namespace {

// Maps `size` bytes of the file followed by zero bytes up to `length`. The
// zeros come from an anonymous reservation that the file is mapped over, so
// they stay readable where the file ends at or near a page end.
void* mapWithZeroTail(int fd, std::uint64_t size, std::uint64_t length) {
  void* area = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return nullptr;
  if (mmap(area, size, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED) {
    munmap(area, length);
    return nullptr;
  }
  return area;
}

}  // namespace

cOxMemoryFile::cOxMemoryFile() { scratch.resize(16); }

cOxMemoryFile::~cOxMemoryFile() { closeFile(); }

bool cOxMemoryFile::openFile(const std::string& name) {
  closeFile();
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd <= 0) {
    if (fd == 0) close(fd);
    return false;
  }
  fileDescriptor = fd;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
      static_cast<std::uint64_t>(status.st_size) > std::numeric_limits<std::size_t>::max() - 2 * kSpareBytes) {
    closeFile();
    return false;
  }
  const auto fileSize = static_cast<std::uint64_t>(status.st_size);
  void* area = mapWithZeroTail(fd, fileSize, fileSize + kSpareBytes);
  if (area == nullptr) {
    closeFile();
    return false;
  }
  // The zeros past the end share the file's last page, which faults too.
  const auto* mapped = static_cast<const char*>(area);
  cutTolerance_.emplace(mapped, mapped + fileSize + kSpareBytes);
  if (!cutTolerance_->held()) {
    cutTolerance_.reset();
    munmap(area, fileSize + kSpareBytes);
    closeFile();
    return false;
  }
  mappedLength = fileSize + kSpareBytes;
  data = mapped;
  size = fileSize;
  readPosition = 0;
  return true;
}

void cOxMemoryFile::useStringData(const std::string& text) {
  closeFile();
  data = text.data();
  size = lengthWithoutTrailingNuls(text);
  if (size == 0) size = 1;
  readPosition = 0;
}

void cOxMemoryFile::copyStringData(const std::string& text) {
  closeFile();
  const std::size_t n = lengthWithoutTrailingNuls(text);
  copy_ = std::make_unique<char[]>(n + 2);
  std::memcpy(copy_.get(), text.data(), n);
  copy_[n] = '\n';
  copy_[n + 1] = '\0';
  data = copy_.get();
  size = n + 1;
  readPosition = 0;
  ownedCopy = 1;
}

void cOxMemoryFile::releasePages(std::uint64_t from, std::uint64_t to) const {
  if (ownedCopy != 0 || mappedLength == 0 || data == nullptr || fileDescriptor <= 0) return;
  if (to > size) to = size;
  const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  const auto base = reinterpret_cast<std::uintptr_t>(data);
  const std::uint64_t first = (base + from + page - 1) / page * page;
  const std::uint64_t last = (base + to) / page * page;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

bool cOxMemoryFile::checkCut() const { return cutTolerance_ && data != nullptr && cutTolerance_->sawCut(); }

void cOxMemoryFile::closeFile() {
  if (ownedCopy != 0) {
    copy_.reset();
  } else if (mappedLength != 0 && data != nullptr && fileDescriptor > 0) {
    cutTolerance_.reset();
    munmap(const_cast<char*>(data), mappedLength);
  }
  if (fileDescriptor > 0) close(fileDescriptor);
  fileDescriptor = 0;
  mappedLength = 0;
  data = nullptr;
  size = 0;
  readPosition = 0;
  ownedCopy = 0;
}

}  // namespace ox3
