#include "waveform/access/stridedFieldCopies.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/files/cMappedPageGuard.h"
#include "base/files/cOxMemoryFile.h"
#include "base/memory/memoryPages.h"
#include "waveform/access/cCurveDbSupport.h"

namespace ox3::stridedFieldCopies {

namespace {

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

// `bytes` of the file from `offset` into `to`, up to the file's end; the
// bytes read. A file cut under the read ends it, as its end does.
uint64_t readUpTo(int fd, char* to, uint64_t bytes, uint64_t offset) {
  uint64_t got = 0;
  while (got < bytes) {
    const ssize_t read = ::pread(fd, to + got, bytes - got, static_cast<off_t>(offset + got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    got += static_cast<uint64_t>(read);
  }
  return got;
}

bool sameRecords(const cFieldCopy& a, const cFieldCopy& first) {
  return a.field.mapping == first.field.mapping && a.field.stride == first.field.stride &&
         a.field.offset - first.field.offset < first.field.stride;
}

size_t widthOf(const cStridedField& field) { return size_t{field.partSize} * field.parts; }

// A mapping of a file is read through its descriptor: a page of the
// mapping past the file's end, once another writer has cut it, raises
// SIGBUS, where a read only comes up short. Served strings and copies are
// memory of their own.
bool readsThroughFile(const cOxMemoryFile& mapping) { return mapping.fileDescriptor > 0 && mapping.ownedCopy == 0; }

// Copies fields of the same records, sorted by offset, from memory that no
// file backs.
void copyGroupFromMemory(std::span<cFieldCopy* const> group) {
  for (cFieldCopy* copy : group) {
    const cStridedField& field = copy->field;
    copyRecordsFrom(field, field.mapping->data + field.offset, field.count, copy->out);
    copy->copied = field.count;
  }
}

// The bytes of a record from the lead field's start to the last field's
// end: a slice reads its last record only that far.
uint64_t extentOf(std::span<cFieldCopy* const> group) {
  const cStridedField& lead = group.front()->field;
  uint64_t extent = 0;
  for (const cFieldCopy* copy : group)
    extent = std::max(extent, copy->field.offset - lead.offset + widthOf(copy->field));
  return extent;
}

// The values of the slice's records first to last whose bytes lie in the
// `got` bytes read of it, from `buffer`, which holds the lead field's value
// `first` at its start. True when the slice was read whole.
bool copySlice(std::span<cFieldCopy* const> group, const char* buffer, uint64_t got, uint64_t first,
               uint64_t last) {
  const cStridedField& lead = group.front()->field;
  bool whole = true;
  for (cFieldCopy* copy : group) {
    const cStridedField& field = copy->field;
    const uint64_t end = std::min(last, field.count);
    if (first >= end) continue;
    const uint64_t at = field.offset - lead.offset, width = widthOf(field);
    // Whole values only, counted by division so that no forged count wraps.
    uint64_t fit = end - first;
    if (got < at + width)
      fit = 0;
    else if (lead.stride != 0)
      fit = std::min(fit, (got - at - width) / lead.stride + 1);
    copyRecordsFrom(field, buffer + at, fit, copy->out + first * width);
    copy->copied = first + fit;
    whole = whole && fit == end - first;
  }
  return whole;
}

// The values of the field whose bytes lie before the file's end now.
uint64_t valuesBeforeEnd(const cStridedField& field) {
  struct stat status {};
  if (::fstat(field.mapping->fileDescriptor, &status) != 0) return 0;
  unsigned long long count = field.count;
  if (!cCurveDbSupport::checkOrAdjustNbValuesFromFileSize(count, field.offset, field.stride,
                                                          static_cast<uint64_t>(status.st_size),
                                                          static_cast<unsigned>(widthOf(field))))
    return 0;
  return count;
}

// The same through a buffer that the file's records are read into a slice
// at a time: the page cache is copied from without a fault per page of a
// mapping and without mapping pages that must be let go again, and every
// field's pass over the slice reads from the cache. A read that comes up
// short ends the pass: the file was cut, maybe under the pass, so every
// field keeps only the values before its end now, whenever they were read.
void copyGroupFromFile(std::span<cFieldCopy* const> group, uint64_t records) {
  const cStridedField& lead = group.front()->field;
  const int fd = lead.mapping->fileDescriptor;
  const uint64_t extent = extentOf(group);
  const uint64_t slice = std::max<uint64_t>(1, kReadSliceBytes / std::max<uint64_t>(lead.stride, 1));
  std::vector<char> buffer((slice - 1) * lead.stride + extent);
  // Pages given in one run cost less than a fault each.
  for (const cFieldCopy* copy : group)
    memoryPages::populateInside(copy->out, copy->out + copy->field.count * widthOf(copy->field));
  for (uint64_t first = 0; first < records; first += slice) {
    const uint64_t last = std::min(records, first + slice);
    const uint64_t bytes = (last - first - 1) * lead.stride + extent;
    const uint64_t got = readUpTo(fd, buffer.data(), bytes, lead.offset + first * lead.stride);
    if (!copySlice(group, buffer.data(), got, first, last)) {
      for (cFieldCopy* copy : group) copy->copied = std::min(copy->copied, valuesBeforeEnd(copy->field));
      return;
    }
  }
}

void copyGroup(std::span<cFieldCopy* const> group) {
  for (cFieldCopy* copy : group) copy->copied = 0;
  if (!readsThroughFile(*group.front()->field.mapping)) return copyGroupFromMemory(group);
  // Fields a record apart from each other (a forged layout) would need a
  // buffer of whole records: each is read on its own.
  if (extentOf(group) > kReadSliceBytes && group.size() > 1) {
    for (size_t i = 0; i < group.size(); ++i) copyGroup(group.subspan(i, 1));
    return;
  }
  uint64_t records = 0;
  for (const cFieldCopy* copy : group) records = std::max(records, copy->field.count);
  if (records != 0) copyGroupFromFile(group, records);
}

// A field copied from its mapping under a page guard, a slice at a time:
// `done` counts the values of the slices copied whole, in memory the jump
// out of a faulting slice leaves as it was.
struct cGuardedCopy {
  const cStridedField* field;
  char* out;
  volatile uint64_t done;
};

void copySlicesFromMapping(void* context) {
  auto& copy = *static_cast<cGuardedCopy*>(context);
  const cStridedField& field = *copy.field;
  const uint64_t slice = std::max<uint64_t>(1, kReadSliceBytes / std::max<uint64_t>(field.stride, 1));
  for (uint64_t first = copy.done; first < field.count; first = copy.done) {
    const uint64_t last = std::min(field.count, first + slice);
    copyRecordsFrom(field, field.mapping->data + field.offset + first * field.stride, last - first,
                    copy.out + first * widthOf(field));
    copy.done = last;
  }
}

}  // namespace

// One field alone is read from the mapping's pages, which a file read
// before keeps resident: a read through the descriptor copies every byte
// of the records, not only the field's. A cut shows either as a faulting
// page or, inside the last page, as zeros past the end: the values are
// then taken back to those before the end, and the rest is read through
// the descriptor, whose reads end where the file ends.
uint64_t copyField(const cStridedField& field, char* out) {
  if (field.count == 0) return 0;
  if (!readsThroughFile(*field.mapping)) {
    copyRecordsFrom(field, field.mapping->data + field.offset, field.count, out);
    return field.count;
  }
  cGuardedCopy guarded{&field, out, 0};
  const char* mapped = field.mapping->data;
  const bool whole =
      cMappedPageGuard::run(mapped, mapped + field.mapping->mappedLength, copySlicesFromMapping, &guarded);
  const uint64_t before = valuesBeforeEnd(field);
  if (whole && before == field.count) return field.count;
  const uint64_t done = guarded.done;
  const uint64_t kept = std::min(done, before);
  cFieldCopy rest{field, out + kept * widthOf(field)};
  rest.field.offset += kept * field.stride;
  rest.field.count -= kept;
  cFieldCopy* group[] = {&rest};
  copyGroup(group);
  return kept + rest.copied;
}

void copyFieldsTogether(std::vector<cFieldCopy>& copies) {
  std::vector<cFieldCopy*> order;
  for (cFieldCopy& copy : copies) order.push_back(&copy);
  std::sort(order.begin(), order.end(), [](const cFieldCopy* a, const cFieldCopy* b) {
    if (a->field.mapping != b->field.mapping) return std::less<>()(a->field.mapping, b->field.mapping);
    if (a->field.stride != b->field.stride) return a->field.stride < b->field.stride;
    return a->field.offset < b->field.offset;
  });
  for (size_t begin = 0; begin < order.size();) {
    size_t end = begin + 1;
    while (end < order.size() && sameRecords(*order[end], *order[begin])) ++end;
    copyGroup(std::span<cFieldCopy* const>(order.data() + begin, end - begin));
    begin = end;
  }
}

}  // namespace ox3::stridedFieldCopies
