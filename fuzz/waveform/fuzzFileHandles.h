#ifndef OX_FUZZ_WAVEFORM_FUZZFILEHANDLES_H
#define OX_FUZZ_WAVEFORM_FUZZFILEHANDLES_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/files/cOxMemoryFile.h"
#include "base/parsers/cBitWiseParser.h"

// Both file handles a value reader is given (the mapping and the buffered
// stream), over the fuzz input in an anonymous in-memory file, so no
// harness writes to the disk.
class fuzzFileHandles {
 public:
  explicit fuzzFileHandles(const std::string& bytes) : fd_(::memfd_create("fuzz", 0)) {
    if (fd_ < 0 || ::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return;
    path = "/proc/self/fd/" + std::to_string(fd_);
    if (!mapped.file.openFile(path)) return;
    buffered.file.stream = std::fopen(path.c_str(), "rb");
    buffered.file.size = bytes.size();
    open_ = true;
  }
  ~fuzzFileHandles() {
    if (fd_ >= 0) ::close(fd_);
  }
  fuzzFileHandles(const fuzzFileHandles&) = delete;
  fuzzFileHandles& operator=(const fuzzFileHandles&) = delete;

  // True when both handles read the input.
  bool open() const { return open_; }

  std::string path;
  ox3::cBitWiseParser<ox3::cOxMemoryFile> mapped;
  ox3::cBitWiseParser<ox3::cOxBinFile> buffered;

 private:
  int fd_;
  bool open_ = false;
};

#endif  // OX_FUZZ_WAVEFORM_FUZZFILEHANDLES_H
