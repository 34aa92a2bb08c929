#include "waveform/access/cMappedRecordCoverage.h"

#include <algorithm>

namespace ox3 {

bool cMappedRecordCoverage::noteCopied(const void* mapping, uint64_t offset, uint64_t stride, uint64_t count,
                                       unsigned width, uint64_t& from, uint64_t& to) {
  if (count == 0 || width == 0 || stride < width) return false;
  const std::scoped_lock lock(mutex);
  if (mapping != mapped) {
    blocks.clear();
    mapped = mapping;
  }
  // The fields of one block lie within a stride of each other; blocks of
  // other sections lie at least a block apart.
  auto sameBlock = [&](const cBlock& b) {
    const uint64_t first = b.fields.front().first;
    return b.stride == stride && b.count == count && (offset > first ? offset - first : first - offset) < stride;
  };
  auto found = std::find_if(blocks.begin(), blocks.end(), sameBlock);
  if (found == blocks.end()) {
    blocks.push_back({stride, count, {}});
    found = blocks.end() - 1;
    found->fields.emplace_back(offset, width);
  } else {
    auto at = std::lower_bound(found->fields.begin(), found->fields.end(), std::make_pair(offset, 0u));
    if (at == found->fields.end() || at->first != offset) {
      found->fields.insert(at, {offset, width});
    } else if (at->second < width) {
      at->second = width;
    }
  }
  // The bytes the fields cover, overlaps counted once.
  uint64_t covered = 0, reach = 0;
  for (const auto& [start, bytes] : found->fields) {
    const uint64_t end = start + bytes;
    if (end > reach) covered += end - std::max(start, reach), reach = end;
  }
  if (covered < stride) return false;
  from = found->fields.front().first;
  to = from + count * stride;
  return true;
}

}  // namespace ox3
