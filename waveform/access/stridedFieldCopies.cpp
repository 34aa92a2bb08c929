#include "waveform/access/stridedFieldCopies.h"

#include <algorithm>
#include <cstring>
#include <span>

#include <unistd.h>

#include "base/files/cOxMemoryFile.h"

namespace ox3::stridedFieldCopies {

namespace {

// About a megabyte of records a slice: small enough to stay in the cache
// while every field is copied from it.
constexpr uint64_t kSliceBytes = 1u << 20;

// `count` values of W bytes, `stride` apart: a copy of a known width is a
// move of a register, not a call.
template <size_t W>
void copyValues(const char* source, uint64_t stride, uint64_t count, char* out) {
  for (uint64_t i = 0; i < count; ++i, source += stride, out += W) std::memcpy(out, source, W);
}

// Records first to last (exclusive) of the field into `out`, which holds
// the field's value `first` at its start.
void copyRecords(const cStridedField& field, uint64_t first, uint64_t last, char* out) {
  const unsigned width = field.partSize * field.parts;
  const char* source = field.mapping->data + field.offset + first * field.stride;
  if (!field.reversed) {
    switch (width) {
      case 4: return copyValues<4>(source, field.stride, last - first, out);
      case 8: return copyValues<8>(source, field.stride, last - first, out);
      case 16: return copyValues<16>(source, field.stride, last - first, out);
      default: break;
    }
    for (uint64_t i = first; i < last; ++i, source += field.stride, out += width) std::memcpy(out, source, width);
    return;
  }
  for (uint64_t i = first; i < last; ++i, source += field.stride, out += width) {
    std::memcpy(out, source, width);
    for (unsigned p = 0; p < field.parts; ++p) std::reverse(out + p * field.partSize, out + (p + 1) * field.partSize);
  }
}

bool sameRecords(const cFieldCopy& a, const cFieldCopy& first) {
  return a.field.mapping == first.field.mapping && a.field.stride == first.field.stride &&
         a.field.offset - first.field.offset < first.field.stride;
}

// Copies fields of the same records, sorted by offset, slice by slice.
void copyGroup(std::span<const cFieldCopy> group) {
  const cStridedField& lead = group.front().field;
  uint64_t records = 0;
  for (const cFieldCopy& copy : group) records = std::max(records, copy.field.count);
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
