#ifndef OX_WAVEFORM_ACCESS_WDBBLOCKBYTES_H
#define OX_WAVEFORM_ACCESS_WDBBLOCKBYTES_H

#include <cstdint>
#include <cstdio>

#include "waveform/access/fileHandleReads.h"

namespace ox3::wdbBlock {

// Single bytes and big-endian numbers of a WDB block, read at the
// position of either file handle and moving it on. Past the end of the
// file every read gives 0 bytes and marks the source cut: decoders test
// cut() where they stop instead of after every byte, and never read
// outside the file.
template <class P>
class byteSource {
 public:
  explicit byteSource(P& handle) : handle_(handle) {}

  uint8_t byte() {
    if constexpr (fileHandle::kMapped<P>) {
      auto& file = handle_.file;
      if (file.data != nullptr && file.readPosition < file.size) {
        return static_cast<uint8_t>(file.data[file.readPosition++]);
      }
    } else {
      const int c = handle_.file.stream == nullptr ? EOF : std::getc(handle_.file.stream);
      if (c != EOF) return static_cast<uint8_t>(c);
    }
    cut_ = true;
    return 0;
  }
  // n (at most 4) bytes as one big-endian number.
  uint32_t bigEndian(unsigned n) {
    uint32_t value = 0;
    for (unsigned i = 0; i < n; ++i) value = value << 8 | byte();
    return value;
  }
  // False, and the source cut, when fewer than n bytes arrived.
  bool bytes(void* out, uint64_t n) {
    if (fileHandle::read(handle_, out, n) == n) return true;
    cut_ = true;
    return false;
  }
  uint64_t position() { return fileHandle::position(handle_); }
  bool cut() const { return cut_; }

 private:
  P& handle_;
  bool cut_ = false;
};

}  // namespace ox3::wdbBlock

#endif  // OX_WAVEFORM_ACCESS_WDBBLOCKBYTES_H
