#include "waveform/access/stridedFieldCopies.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <vector>

#include <unistd.h>

#include "base/files/cOxMemoryFile.h"
#include "base/memory/memoryPages.h"

namespace ox3::stridedFieldCopies {

namespace {

// About a megabyte of records a slice: small enough to stay in the cache
// while every field is copied from it.
constexpr uint64_t kSliceBytes = 1u << 20;
// Records read into a buffer a slice at a time: a quarter megabyte stays in
// the second-level cache while every field is copied out of it.
constexpr uint64_t kReadSliceBytes = 1u << 18;

// `count` values of W bytes, `stride` apart: a copy of a known width is a
// move of a register, not a call.
template <size_t W>
void copyValues(const char* source, uint64_t stride, uint64_t count, char* out) {
  for (uint64_t i = 0; i < count; ++i, source += stride, out += W) std::memcpy(out, source, W);
}

// `count` values of the field from `source` on into `out`.
void copyRecordsFrom(const cStridedField& field, const char* source, uint64_t count, char* out) {
  const unsigned width = field.partSize * field.parts;
  if (!field.reversed) {
    // The widths a file's values come in: a float, a double, a complex
    // double. A copy of a known width compiles to one move.
    switch (width) {
      case sizeof(float): return copyValues<sizeof(float)>(source, field.stride, count, out);
      case sizeof(double): return copyValues<sizeof(double)>(source, field.stride, count, out);
      case 2 * sizeof(double): return copyValues<2 * sizeof(double)>(source, field.stride, count, out);
      default: break;
    }
    for (uint64_t i = 0; i < count; ++i, source += field.stride, out += width) std::memcpy(out, source, width);
    return;
  }
  for (uint64_t i = 0; i < count; ++i, source += field.stride, out += width) {
    std::memcpy(out, source, width);
    for (unsigned p = 0; p < field.parts; ++p) std::reverse(out + p * field.partSize, out + (p + 1) * field.partSize);
  }
}

// Records first to last (exclusive) of the field into `out`, which holds
// the field's value `first` at its start.
void copyRecords(const cStridedField& field, uint64_t first, uint64_t last, char* out) {
  copyRecordsFrom(field, field.mapping->data + field.offset + first * field.stride, last - first, out);
}

// `bytes` of the file from `offset` into `to`; false when they are not all
// there.
bool readFully(int fd, char* to, uint64_t bytes, uint64_t offset) {
  while (bytes > 0) {
    const ssize_t got = ::pread(fd, to, bytes, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    to += got;
    bytes -= static_cast<uint64_t>(got);
    offset += static_cast<uint64_t>(got);
  }
  return true;
}

bool sameRecords(const cFieldCopy& a, const cFieldCopy& first) {
  return a.field.mapping == first.field.mapping && a.field.stride == first.field.stride &&
         a.field.offset - first.field.offset < first.field.stride;
}

// Copies fields of the same records, sorted by offset, slice by slice,
// from the mapping.
void copyGroupFromMapping(std::span<const cFieldCopy> group, uint64_t records) {
  const cStridedField& lead = group.front().field;
  const uint64_t slice = std::max<uint64_t>(1, kSliceBytes / std::max<uint64_t>(lead.stride, 1));
  const auto page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
  uint64_t released = lead.offset;
  for (uint64_t first = 0; first < records; first += slice) {
    const uint64_t last = std::min(records, first + slice);
    for (const cFieldCopy& copy : group) {
      const uint64_t end = std::min(last, copy.field.count);
      if (first >= end) continue;
      const size_t width = size_t{copy.field.partSize} * copy.field.parts;
      copyRecords(copy.field, first, end, copy.out + first * width);
    }
    // The pages behind the slice: every field is through with them.
    const uint64_t through = lead.offset + last * lead.stride;
    lead.mapping->releasePages(released, through);
    released = std::max(released, through / page * page);
  }
}

// The same through a buffer that the file's records are read into a slice
// at a time: the page cache is copied from without a fault per page of the
// mapping and without mapping pages that must be let go again, and every
// field's pass over the slice reads from the cache. False, with whatever
// was copied left to be copied again, when the file cannot be read so.
bool copyGroupFromFile(std::span<const cFieldCopy> group, uint64_t records) {
  const cStridedField& lead = group.front().field;
  const cOxMemoryFile& file = *lead.mapping;
  if (file.fileDescriptor <= 0 || file.ownedCopy != 0 || lead.stride == 0 || lead.stride > kReadSliceBytes)
    return false;
  // The bytes of a record from the lead field's start to the last field's
  // end: a slice reads its last record only that far.
  uint64_t extent = 0;
  for (const cFieldCopy& copy : group)
    extent = std::max(extent, copy.field.offset - lead.offset + uint64_t{copy.field.partSize} * copy.field.parts);
  if (extent > lead.stride) return false;
  const uint64_t slice = kReadSliceBytes / lead.stride;
  std::vector<char> buffer(slice * lead.stride);
  // Pages given in one run cost less than a fault each.
  for (const cFieldCopy& copy : group)
    memoryPages::populateInside(copy.out, copy.out + copy.field.count * copy.field.partSize * copy.field.parts);
  for (uint64_t first = 0; first < records; first += slice) {
    const uint64_t last = std::min(records, first + slice);
    const uint64_t bytes = (last - first - 1) * lead.stride + extent;
    if (!readFully(file.fileDescriptor, buffer.data(), bytes, lead.offset + first * lead.stride)) return false;
    for (const cFieldCopy& copy : group) {
      const uint64_t end = std::min(last, copy.field.count);
      if (first >= end) continue;
      const size_t width = size_t{copy.field.partSize} * copy.field.parts;
      copyRecordsFrom(copy.field, buffer.data() + (copy.field.offset - lead.offset), end - first,
                      copy.out + first * width);
    }
  }
  return true;
}

void copyGroup(std::span<const cFieldCopy> group) {
  uint64_t records = 0;
  for (const cFieldCopy& copy : group) records = std::max(records, copy.field.count);
  if (!copyGroupFromFile(group, records)) copyGroupFromMapping(group, records);
}

}  // namespace

void copyField(const cStridedField& field, char* out) { copyRecords(field, 0, field.count, out); }

void copyFieldsTogether(std::vector<cFieldCopy> copies) {
  std::sort(copies.begin(), copies.end(), [](const cFieldCopy& a, const cFieldCopy& b) {
    if (a.field.mapping != b.field.mapping) return std::less<>()(a.field.mapping, b.field.mapping);
    if (a.field.stride != b.field.stride) return a.field.stride < b.field.stride;
    return a.field.offset < b.field.offset;
  });
  for (size_t begin = 0; begin < copies.size();) {
    size_t end = begin + 1;
    while (end < copies.size() && sameRecords(copies[end], copies[begin])) ++end;
    copyGroup(std::span<const cFieldCopy>(copies.data() + begin, end - begin));
    begin = end;
  }
}

}  // namespace ox3::stridedFieldCopies
