#ifndef OX_WAVEFORM_ACCESS_FILEHANDLEREADS_H
#define OX_WAVEFORM_ACCESS_FILEHANDLEREADS_H

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "base/parsers/cBitWiseParser.h"

// Byte reads on the two file handles of a source file record that never
// leave the file: both stop at the recorded size, and callers learn how
// many bytes arrived, so a short read lowers a count instead of leaving
// values undefined.
namespace ox3::fileHandle {

template <class P>
constexpr bool kMapped = std::is_same_v<P, cBitWiseParser<cOxMemoryFile>>;

template <class P>
uint64_t size(const P& handle) {
  return handle.file.size;
}

template <class P>
void seek(P& handle, uint64_t position) {
  handle.setStreamPosition(position);
}

template <class P>
uint64_t position(P& handle) {
  if constexpr (kMapped<P>) {
    return handle.file.readPosition;
  } else {
    if (handle.file.stream == nullptr) return 0;
    const off_t at = ::ftello(handle.file.stream);
    return at < 0 ? 0 : static_cast<uint64_t>(at);
  }
}

// Up to n bytes into out; answers the bytes read.
template <class P>
uint64_t read(P& handle, void* out, uint64_t n) {
  if constexpr (kMapped<P>) {
    auto& file = handle.file;
    // An empty read may come with no buffer at all.
    if (n == 0 || file.data == nullptr || file.readPosition >= file.size) return 0;
    const uint64_t got = n < file.size - file.readPosition ? n : file.size - file.readPosition;
    std::memcpy(out, file.data + file.readPosition, got);
    file.readPosition += got;
    return got;
  } else {
    if (n == 0 || handle.file.stream == nullptr) return 0;
    return std::fread(out, 1, n, handle.file.stream);
  }
}

// The mapped bytes at the handle's position when at least n are left,
// else null; advances past them. The buffered handle answers null.
template <class P>
const char* view(P& handle, uint64_t n) {
  if constexpr (kMapped<P>) {
    auto& file = handle.file;
    if (file.data == nullptr || file.readPosition > file.size || file.size - file.readPosition < n) return nullptr;
    const char* at = file.data + file.readPosition;
    file.readPosition += n;
    return at;
  } else {
    (void)handle;
    (void)n;
    return nullptr;
  }
}

}  // namespace ox3::fileHandle

#endif  // OX_WAVEFORM_ACCESS_FILEHANDLEREADS_H
