#ifndef OX_FUZZ_WAVEFORM_FUZZMEMORYFILE_H
#define OX_FUZZ_WAVEFORM_FUZZMEMORYFILE_H

#include <sys/mman.h>
#include <unistd.h>

#include <string>

// The given bytes as a file that readers open by name, in an anonymous
// in-memory file (its /proc/self/fd name), so no harness writes to the disk.
// path is empty when the file could not be made.
class fuzzMemoryFile {
 public:
  explicit fuzzMemoryFile(const std::string& bytes) : fd_(::memfd_create("fuzz", 0)) {
    if (fd_ < 0 || ::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return;
    path = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~fuzzMemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  fuzzMemoryFile(const fuzzMemoryFile&) = delete;
  fuzzMemoryFile& operator=(const fuzzMemoryFile&) = delete;

  std::string path;

 private:
  int fd_;
};

// The input cut at its first 0x1E byte into two texts; the second is empty
// without one.
inline void fuzzSplitInTwo(const std::string& input, std::string& first, std::string& second) {
  const size_t cut = input.find('\x1e');
  first = input.substr(0, cut);
  second = cut == std::string::npos ? std::string() : input.substr(cut + 1);
}

#endif  // OX_FUZZ_WAVEFORM_FUZZMEMORYFILE_H
