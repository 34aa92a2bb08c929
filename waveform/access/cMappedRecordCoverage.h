#ifndef OX_WAVEFORM_ACCESS_CMAPPEDRECORDCOVERAGE_H
#define OX_WAVEFORM_ACCESS_CMAPPEDRECORDCOVERAGE_H

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace ox3 {

// Which blocks of records of a mapped file have been copied whole, so
// that their pages may go. A block is `count` records of `stride` bytes;
// the curves interleaved in it each copy one field of every record. The
// block counts as copied once the fields copied cover its whole stride:
// its pages then go after the last of its curves is loaded, not after
// each one, which would fault the file in again for every curve. A change
// of mapping forgets everything noted. Thread-safe.
class cMappedRecordCoverage {
 public:
  // Notes that the field of `width` bytes at `offset` was copied from
  // `count` records of `stride` bytes of `mapping`. True when its block is
  // now copied whole, with the block's bytes in from to to (exclusive).
  bool noteCopied(const void* mapping, uint64_t offset, uint64_t stride, uint64_t count, unsigned width,
                  uint64_t& from, uint64_t& to);

 private:
  struct cBlock {
    uint64_t stride = 0;
    uint64_t count = 0;
    // Offset and width of each field copied, by offset, none overlapping
    // another's start.
    std::vector<std::pair<uint64_t, unsigned>> fields;
  };

  std::mutex mutex;
  const void* mapped = nullptr;
  std::vector<cBlock> blocks;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CMAPPEDRECORDCOVERAGE_H
