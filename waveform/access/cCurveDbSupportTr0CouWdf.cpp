/*
 * Loads curve values from tr0, cou and WDF data, and from curves spread over several partial
 * files, into a buffer that must have room for dbSize values. The loaders find their data through
 * blockStarts, mostly together with blockEnds, but each format gives these entries its own
 * meaning. The two tr0 loaders fail as soon as one value cannot be read and leave dbSize alone.
 * The others take a short read as the end of the curve and lower dbSize to the values delivered,
 * so a caller must look at dbSize again afterwards.
 */
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "waveform/access/cCurveDbSupport.h"
#include "waveform/access/fileHandleReads.h"

namespace ox3 {

namespace {

using ull = unsigned long long;

template <class P>
bool readAt(P& handle, ull position, void* out, unsigned n) {
  fileHandle::seek(handle, position);
  return fileHandle::read(handle, out, n) == n;
}

template <class T>
void reverseEach(T* values, ull n) {
  for (ull i = 0; i < n; ++i) {
    auto* bytes = reinterpret_cast<unsigned char*>(values + i);
    std::reverse(bytes, bytes + sizeof(T));
  }
}

// Up to n values of T from the offset in one read; the values that
// arrived whole, byte-reversed when asked.
template <class P, class T>
ull readRun(P& handle, ull offset, T* out, ull n, bool reversed) {
  fileHandle::seek(handle, offset);
  // The division drops a value cut off by the end of the file: 22 bytes read as doubles give 2
  // values, and the 6 stray bytes are neither counted nor reversed.
  const ull got = fileHandle::read(handle, out, n * sizeof(T)) / sizeof(T);
  if (reversed) reverseEach(out, got);
  return got;
}

// Walks tr0 positions across the file record's block bounds.
class tr0Walk {
 public:
  // The bounds alternate between a block's start and its end, and k is the index of a start, so
  // the following start is at k + 2. The vector is held by reference and must outlive the walk.
  tr0Walk(const std::vector<uint64_t>& bounds, ull k, ull position)
      : bounds_(bounds), position_(position), end_(bounds[k + 1]), next_(k + 2) {}

  // Carries a position at or past its block's end into the next block's
  // data; false when no block is left.
  bool settle() {
    // A loop, because one long stride can pass over whole blocks. With bounds 100, 200, 220, 320 a
    // position of 204 lies 4 bytes past the first block and becomes 224: the gap between blocks
    // does not count as data.
    while (position_ >= end_) {
      if (next_ + 1 >= bounds_.size()) return false;
      position_ = position_ - end_ + bounds_[next_];
      end_ = bounds_[next_ + 1];
      next_ += 2;
    }
    return true;
  }
  ull position() const { return position_; }
  void advance(ull distance) { position_ += distance; }

 private:
  const std::vector<uint64_t>& bounds_;
  ull position_, end_, next_;
};

// The shape every tr0 read needs: two pairs, and block bounds holding the
// first value's block.
bool tr0Entries(const cCurveDbSupport& record) {
  if (record.blockStarts.size() != 2 || record.blockEnds.size() != 2 || record.file == nullptr) return false;
  const std::vector<uint64_t>& bounds = record.file->blockBounds;
  // The walk reads entry k + 1 as well, hence the limit of size - 2; the size is tested first
  // because that subtraction would wrap on an empty vector.
  return bounds.size() % 2 == 0 && bounds.size() >= 2 && record.blockStarts[1] <= bounds.size() - 2;
}

}  // namespace

template <class P, class T>
returnCode cCurveDbSupport::loadDataFromTr0Bin(P& handle, T* out) {
  if (!tr0Entries(*this)) return rc_failed;
  // blockStarts holds the first value's position and the index of its block's start in the bounds;
  // blockEnds[0] is the stride in bytes between values.
  tr0Walk walk(file->blockBounds, blockStarts[1], blockStarts[0]);
  for (ull i = 0; i < dbSize; ++i) {
    // The position is settled right before a read and not after the advance, so the step behind
    // the last value may leave the last block without an error.
    if (!walk.settle() || !readAt(handle, walk.position(), out + i, sizeof(T))) return rc_failed;
    walk.advance(blockEnds[0]);
  }
  return rc_ok;
}

template <class P, class T>
returnCode cCurveDbSupport::loadDataFromTr0BinComplex(P& handle, T* out) {
  if (!tr0Entries(*this)) return rc_failed;
  tr0Walk walk(file->blockBounds, blockStarts[1], blockStarts[0]);
  for (ull i = 0; i < dbSize; ++i) {
    if (!walk.settle() || !readAt(handle, walk.position(), out + 2 * i, sizeof(T))) return rc_failed;
    // The imaginary part follows the real one directly, but a block bound may fall between them,
    // so the walk settles once more before the second read.
    walk.advance(sizeof(T));
    if (!walk.settle() || !readAt(handle, walk.position(), out + 2 * i + 1, sizeof(T))) return rc_failed;
    // The stride runs from one real part to the next.
    walk.advance(blockEnds[0] - sizeof(T));
  }
  return rc_ok;
}

namespace {

template <class P, class T>
returnCode readCouChunks(cCurveDbSupport& record, P& handle, T* out, bool reversed) {
  if (record.blockStarts.size() != 2 || record.blockEnds.size() != 2) return rc_failed;
  // The entries here are the first chunk's offset and the values per chunk, then the byte stride
  // between chunks and the number of chunks.
  const ull first = record.blockStarts[0], stride = record.blockEnds[0];
  const ull perChunk = record.blockStarts[1], chunks = record.blockEnds[1];
  ull done = 0;
  for (ull j = 0; j < chunks && done < record.dbSize && perChunk != 0; ++j) {
    // Stops before first + j * stride would wrap past 2^64 and point back into the file.
    if (stride != 0 && j > (~0ull - first) / stride) break;
    // The last chunk is read only as far as needed: with dbSize 250 and 100 values per chunk the
    // reads are 100, 100 and 50.
    const ull n = std::min(perChunk, record.dbSize - done);
    const ull got = readRun(handle, first + j * stride, out + done, n, reversed);
    done += got;
    if (got < n) break;
  }
  record.dbSize = done;
  return rc_ok;
}

}  // namespace

template <class P, class T>
returnCode cCurveDbSupport::loadDataFromCou47DbLittle(P& handle, T* out) {
  return readCouChunks(*this, handle, out, false);
}
template <class P, class T>
returnCode cCurveDbSupport::loadDataFromCou47DbBig(P& handle, T* out) {
  return readCouChunks(*this, handle, out, true);
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdfSweepFloat(P& handle, float* out) {
  constexpr uint32_t kTag = 0x40000000, kSweepFloats = 384;
  ull record = blockStarts.empty() ? 0 : blockStarts[0];
  ull done = 0;
  std::unordered_set<ull> seen;
  // Records form a chain that ends at offset 0. The set stops a chain that leads back to a record
  // already read, which could otherwise run forever on records without values.
  while (record != 0 && done < dbSize && seen.insert(record).second) {
    uint64_t next;
    uint32_t tag, word;
    // A header cut off by the end of the file ends the curve with the values read so far, while a
    // complete tag of another value fails the load.
    if (!readAt(handle, record, &next, 8) || fileHandle::read(handle, &tag, 4) != 4) break;
    if (tag != kTag) return rc_failed;
    if (fileHandle::read(handle, &word, 4) != 4) break;
    // The low 16 bits are the payload length in bytes, rounded up to whole singles: 10 bytes give
    // (10 + 3) / 4 = 3. Records of another kind are passed over by way of next.
    if (word >> 16 == kSweepFloats) {
      // Singles while the read position lies inside the payload.
      const ull n = std::min<ull>((ull{word & 0xFFFF} + 3) / 4, dbSize - done);
      const ull got = readRun(handle, record + 16, out + done, n, false);
      done += got;
      if (got < n) break;
    }
    record = next;
  }
  dbSize = done;
  return rc_ok;
}

namespace {

// Closes what the handle reads and the file record's own handles.
template <class P>
void closeFiles(P& handle, cFileDbSupport& file) {
  if constexpr (fileHandle::kMapped<P>) {
    handle.file.closeFile();
  } else {
    if (handle.file.stream != nullptr) std::fclose(handle.file.stream);
    // Cleared so that a later close or switch does not close the same stream twice.
    handle.file.stream = nullptr;
    handle.file.size = 0;
  }
  file.closeFile();
}

template <class P>
bool switchTo(P& handle, const fileDbSupport::cPartialFile& partial) {
  if constexpr (fileHandle::kMapped<P>) {
    return handle.file.openFile(partial.name);
  } else {
    if (handle.file.stream != nullptr) std::fclose(handle.file.stream);
    handle.file.stream = std::fopen(partial.name.c_str(), "rbe");
    handle.file.size = partial.fileSize;
    return handle.file.stream != nullptr;
  }
}

}  // namespace

template <class P, class T>
returnCode cCurveDbSupport::getSeveralMultiFileBlocksOfDataReverse(P& handle, T* out) {
  if (file == nullptr || blockStarts.size() % 2 != 0 || blockEnds.size() != blockStarts.size()) return rc_failed;
  const std::vector<fileDbSupport::cPartialFile>& partials = file->partialFiles;
  ull current = 0, done = 0;
  bool cut = false;
  for (size_t k = 0; k + 1 < blockStarts.size() && !cut; k += 2) {
    // Entries go in twos: blockStarts holds a file number counted from 1 and a byte offset, and
    // blockEnds[k + 1] the number of values there.
    const ull number = blockStarts[k];
    // Number 0 names no partial file, not the file the handle reads.
    if (number == 0) return rc_failed;
    // Neighbouring blocks of one file share the open handle; only a change of number opens
    // another.
    if (number != current) {
      if (number > partials.size() || !switchTo(handle, partials[number - 1])) {
        closeFiles(handle, *file);
        return rc_failed;
      }
      current = number;
    }
    const ull n = std::min<ull>(blockEnds[k + 1], dbSize - done);
    const ull got = readRun(handle, blockStarts[k + 1], out + done, n, true);
    done += got;
    cut = got < n;
  }
  // After a switch the handle no longer reads the file it came with, so it is closed here and not
  // handed back half way through a partial file.
  if (current != 0) closeFiles(handle, *file);
  dbSize = done;
  return rc_ok;
}

// The templates are defined in this source file, so other sources can link only against the
// instances listed here; a new handle or value type needs its own entry.
#define OX_CHAIN_INSTANCES(P)                                                                   \
  template returnCode cCurveDbSupport::loadDataFromTr0Bin<P, float>(P&, float*);                \
  template returnCode cCurveDbSupport::loadDataFromTr0Bin<P, double>(P&, double*);              \
  template returnCode cCurveDbSupport::loadDataFromTr0BinComplex<P, float>(P&, float*);         \
  template returnCode cCurveDbSupport::loadDataFromTr0BinComplex<P, double>(P&, double*);       \
  template returnCode cCurveDbSupport::loadDataFromWdfSweepFloat<P>(P&, float*);                \
  template returnCode cCurveDbSupport::getSeveralMultiFileBlocksOfDataReverse<P, float>(P&, float*); \
  template returnCode cCurveDbSupport::getSeveralMultiFileBlocksOfDataReverse<P, double>(P&, double*); \
  template returnCode cCurveDbSupport::loadDataFromCou47DbLittle<P, float>(P&, float*);         \
  template returnCode cCurveDbSupport::loadDataFromCou47DbLittle<P, double>(P&, double*);       \
  template returnCode cCurveDbSupport::loadDataFromCou47DbBig<P, float>(P&, float*);            \
  template returnCode cCurveDbSupport::loadDataFromCou47DbBig<P, double>(P&, double*);

OX_CHAIN_INSTANCES(cBitWiseParser<cOxBinFile>)
OX_CHAIN_INSTANCES(cBitWiseParser<cOxMemoryFile>)

#undef OX_CHAIN_INSTANCES

}  // namespace ox3
