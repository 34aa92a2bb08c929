/*
 * Loads the values of TDMS records block by block into one output, for streams and memory mappings
 * alike. Each block is described by three entries in blockStarts and three in blockEnds, which
 * blockAt turns into a tdmsBlock. Numbers go through readValueBlocks, which walks the blocks and
 * leaves the choice between copying, converting and refusing to a callback; time stamps and
 * strings have loops of their own. Number and time stamp loads take dbSize as the room in the
 * output and may lower it, so it must be set before the call and read again after it.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>

#include "base/parsers/oxComplex.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/access/fileHandleReads.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

namespace {

using ull = unsigned long long;
using kind = curvePlotProperties::data_type;

// Stored type of a double_complex block: all real parts, then all
// imaginary parts.
constexpr int kSplitDoubleComplex = 67;

template <class T>
constexpr bool kComplex = std::is_same_v<T, float_complex> || std::is_same_v<T, double_complex>;

// The stored type number that matches T exactly. The last branch takes whatever is left as
// double_complex, so a new element type needs a branch above it.
template <class T>
constexpr int ownKind() {
  if constexpr (std::is_same_v<T, int8_t>) return kind::int_8;
  else if constexpr (std::is_same_v<T, uint8_t>) return kind::uint_8;
  else if constexpr (std::is_same_v<T, int16_t>) return kind::int_16;
  else if constexpr (std::is_same_v<T, uint16_t>) return kind::uint_16;
  else if constexpr (std::is_same_v<T, int32_t>) return kind::int_32;
  else if constexpr (std::is_same_v<T, uint32_t>) return kind::uint_32;
  else if constexpr (std::is_same_v<T, int64_t>) return kind::int_64;
  else if constexpr (std::is_same_v<T, uint64_t>) return kind::uint_64;
  else if constexpr (std::is_same_v<T, float>) return kind::data_float;
  else if constexpr (std::is_same_v<T, double>) return kind::data_double;
  else if constexpr (std::is_same_v<T, float_complex>) return kind::data_float_complex;
  else return kind::data_double_complex;
}

// One block: offset, stride, bytes and valueSize are in bytes, count is in values. A stride of 0
// or one equal to valueSize means values back to back; 4-byte values with stride 12 are strided.
struct tdmsBlock {
  ull offset, count, stride, bytes, valueSize;
  int stored;
  bool strided() const { return stride != 0 && stride != valueSize; }
};

// Block b uses entries 3b to 3b + 2 of both lists, so block 2 uses 6 to 8. The pairs are offset
// and count, stride and bytes, value size and stored type. The caller must have checked that both
// lists are equally long.
tdmsBlock blockAt(const cCurveDbSupport& record, size_t b) {
  const size_t i = 3 * b;
  const ull stored = record.blockEnds[i + 2];
  // A type number too big for int becomes -1, because narrowing could turn it into a valid one:
  // 2^32 + 3 would become 3.
  return {record.blockStarts[i], record.blockEnds[i],     record.blockStarts[i + 1],
          record.blockEnds[i + 1], record.blockStarts[i + 2], stored > INT_MAX ? -1 : static_cast<int>(stored)};
}

// Moves to a block's first value; false when it lies at or past the end
// of the file or the stream cannot be read there.
template <class P>
bool positionAt(P& handle, ull offset) {
  // Later code subtracts offset from the file size, and this test keeps that from wrapping.
  if (offset >= fileHandle::size(handle)) return false;
  fileHandle::seek(handle, offset);
  if constexpr (fileHandle::kMapped<P>) {
    return handle.file.data != nullptr;
  } else {
    FILE* stream = handle.file.stream;
    return stream != nullptr && !std::ferror(stream) && !std::feof(stream);
  }
}

// Turns the byte order around in place. A complex value has each part reversed on its own, so re
// and im do not change places.
template <class T>
void reverseValue(T& value) {
  if constexpr (kComplex<T>) {
    reverseValue(value.re);
    reverseValue(value.im);
  } else if constexpr (sizeof(T) == 8) {
    // The bits go through an integer, since a half-swapped double should not be handled as a
    // floating point value.
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    bits = __builtin_bswap64(bits);
    std::memcpy(&value, &bits, 8);
  } else if constexpr (sizeof(T) == 4) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    bits = __builtin_bswap32(bits);
    std::memcpy(&value, &bits, 4);
  } else {
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::reverse(bytes, bytes + sizeof(T));
  }
}

// Whole values of `valueSize` bytes, `stride` apart, that lie in the file.
template <class P>
ull fitting(const P& handle, ull offset, ull stride, ull count, unsigned valueSize) {
  // count is a local copy that the check may lower; a refusal becomes 0 values.
  const bool any =
      cCurveDbSupport::checkOrAdjustNbValuesFromFileSize(count, offset, stride, fileHandle::size(handle), valueSize);
  return any ? count : 0;
}

// Values of T `stride` apart, as they lie; the count falls to those the
// file holds whole.
template <class P, class T>
void readStrided(P& handle, T* out, ull offset, ull stride, ull& count) {
  count = fitting(handle, offset, stride, count, sizeof(T));
  if constexpr (fileHandle::kMapped<P>) {
    // The size rule keeps every value inside the mapping.
    const char* from = handle.file.data + offset;
    // Values can lie at any address, for example at 101, 113 and 125 with stride 12, so they are
    // copied as bytes and not read through a T pointer.
    for (ull i = 0; i < count; ++i) std::memcpy(out + i, from + i * stride, sizeof(T));
    return;
  }
  for (ull i = 0; i < count; ++i) {
    fileHandle::seek(handle, offset + i * stride);
    // A short read ends the block, and only the values before it count.
    if (fileHandle::read(handle, out + i, sizeof(T)) != sizeof(T)) {
      count = i;
      return;
    }
  }
}

// Values of T back to back, in one read.
template <class P, class T>
void readContiguous(P& handle, T* out, ull offset, ull& count) {
  count = fitting(handle, offset, sizeof(T), count, sizeof(T));
  fileHandle::seek(handle, offset);
  // The count can fall twice: first to what the file size allows, then to what the read really
  // gave.
  count = fileHandle::read(handle, out, count * sizeof(T)) / sizeof(T);
}

// Stored floats or doubles `stride` apart converted one by one; false for
// another stored type.
template <class P, class T>
bool convertStrided(P& handle, T* out, const tdmsBlock& block, ull& count) {
  // Strided integers are refused here, so they load only when readOwn can copy them unchanged.
  if (block.stored != kind::data_float && block.stored != kind::data_double) return false;
  const unsigned size = block.stored == kind::data_float ? 4 : 8;
  count = fitting(handle, block.offset, block.stride, count, size);
  for (ull i = 0; i < count; ++i) {
    fileHandle::seek(handle, block.offset + i * block.stride);
    // getBlockOfData overwrites this with the number it converted, so it has to be set to 1 again
    // for each value.
    unsigned one = 1;
    cCurveDbSupport::getBlockOfData(handle, out + i, one, block.stored);
    if (one != 1) {
      count = i;
      break;
    }
  }
  return true;
}

// The block conversion from the block's offset, in pieces its count type
// can hold; false for a stored type it does not know.
template <class P, class T>
bool convertContiguous(P& handle, T* out, int stored, ull& count) {
  // The pieces follow each other without a seek, so the handle must already stand at the block's
  // first value, where positionAt left it. A count of 2^30 + 5 is read as 2^30 values and then 5.
  constexpr ull kPiece = 1ull << 30;
  ull done = 0;
  while (done < count) {
    const unsigned want = static_cast<unsigned>(std::min(kPiece, count - done));
    unsigned got = want;
    // An unknown type already fails on the first piece, before anything is written. With a count
    // of 0 the type is not looked at.
    if (!cCurveDbSupport::getBlockOfData(handle, out + done, got, stored)) return false;
    done += got;
    if (got < want) break;
  }
  count = done;
  return true;
}

// Real parts of `count` values, then their imaginary parts; a value counts
// when both of its parts lie in the file.
template <class P>
void readSplitComplex(P& handle, double_complex* out, ull offset, ull& count) {
  const ull fileSize = fileHandle::size(handle);
  const ull left = fileSize - offset;
  // With count 10 and 120 bytes left, the real parts take 80 bytes and the other 40 hold 5
  // imaginary parts, so 5 values are kept. The division comes first so that count * 8 cannot
  // overflow.
  const ull keep = count > left / 8 ? 0 : std::min(count, (left - count * 8) / 8);
  for (ull i = 0; i < keep; ++i) {
    fileHandle::seek(handle, offset + i * 8);
    fileHandle::read(handle, &out[i].re, 8);
    // Imaginary parts start count * 8 bytes behind the offset, not keep * 8, because the real
    // parts before them take their full room even when fewer values are kept.
    fileHandle::seek(handle, offset + (count + i) * 8);
    fileHandle::read(handle, &out[i].im, 8);
  }
  count = keep;
}

// A block stored as T, strided or back to back; false when a strided
// block gives none of the values wanted.
template <class P, class T>
bool readOwn(P& handle, T* to, const tdmsBlock& block, ull& count) {
  if (!block.strided()) {
    readContiguous(handle, to, block.offset, count);
    return true;
  }
  // Kept because readStrided lowers count. A count of 0 is fine when dbSize was already used up,
  // but a failure when values were wanted and none fit.
  const ull wanted = count;
  readStrided(handle, to, block.offset, block.stride, count);
  return count != 0 || wanted == 0;
}

// The numeric blocks one after another into out, each through
// read(block, to, count), which lowers count to the values it took and
// answers false to refuse the block; dbSize falls to the values read.
template <class P, class T, class Read>
returnCode readValueBlocks(cCurveDbSupport& record, P& handle, T* out, Read&& read) {
  // dbSize is changed only on success. After a failure the output may already hold values of
  // earlier blocks.
  if (out == nullptr || record.blockStarts.size() != record.blockEnds.size()) return rc_failed;
  const ull capacity = record.dbSize;
  ull total = 0;
  // Whole groups of three entries only; a leftover one or two are ignored.
  for (size_t b = 0; b < record.blockStarts.size() / 3; ++b) {
    const tdmsBlock block = blockAt(record, b);
    if (!positionAt(handle, block.offset)) return rc_failed;
    // total stays at or below capacity, so the subtraction cannot wrap. Once capacity is reached,
    // later blocks are still visited with a count of 0, and one with a bad offset still fails the
    // load.
    ull count = std::min(block.count, capacity - total);
    if (!read(block, out + total, count)) return rc_failed;
    // A short block does not end the loop, and the next block's values follow directly behind
    // those taken.
    total += count;
  }
  // Only lowers the size: with dbSize 100 and blocks giving 40 and 35, it becomes 75.
  if (record.dbSize > total) record.dbSize = total;
  return rc_ok;
}

}  // namespace

// A block is copied unchanged when its stored type matches both the request and T. Otherwise real
// types are converted: stored int_16 back to back can fill a double array. Complex types are not
// converted; double_complex takes only the split form besides its own, and float_complex nothing
// else.
template <class P, class T>
returnCode cCurveDbSupport::loadDataFromTdmsDb(P& handle, T* out, curvePlotProperties::data_type requested) {
  return readValueBlocks(*this, handle, out, [&](const tdmsBlock& block, T* to, ull& count) {
    if (block.stored == requested && block.stored == ownKind<T>()) return readOwn(handle, to, block, count);
    if constexpr (std::is_same_v<T, double_complex>) {
      if (block.strided() || block.stored != kSplitDoubleComplex) return false;
      readSplitComplex(handle, to, block.offset, count);
      return true;
    } else if constexpr (kComplex<T>) {
      return false;
    } else if (block.strided()) {
      return convertStrided(handle, to, block, count);
    } else {
      return convertContiguous(handle, to, block.stored, count);
    }
  });
}

// Nothing is converted here, so stored type, request and T must agree. The values are copied as
// they lie and then reversed inside the output.
template <class P, class T>
returnCode cCurveDbSupport::loadDataFromTdmsDbBigEndian(P& handle, T* out, curvePlotProperties::data_type requested) {
  return readValueBlocks(*this, handle, out, [&](const tdmsBlock& block, T* to, ull& count) {
    if (block.stored != requested || block.stored != ownKind<T>()) return false;
    if (!readOwn(handle, to, block, count)) return false;
    if constexpr (sizeof(T) > 1) {
      // readOwn has lowered count by now, so only values that were really read are reversed.
      for (ull i = 0; i < count; ++i) reverseValue(to[i]);
    }
    return true;
  });
}

namespace {

// Time stamps of contiguous blocks: 16 bytes each, fraction then seconds
// in little-endian files, seconds then fraction in big-endian ones.
template <class P>
returnCode readTimeStamps(cCurveDbSupport& record, P& handle, cInt128* out, bool bigEndian) {
  if (out == nullptr || record.blockStarts.size() != record.blockEnds.size()) return rc_failed;
  const ull capacity = record.dbSize;
  ull total = 0;
  bool cut = false;
  for (size_t b = 0; b < record.blockStarts.size() / 3; ++b) {
    const tdmsBlock block = blockAt(record, b);
    if (!positionAt(handle, block.offset)) return rc_failed;
    // Stricter than strided(): a stride of 0 is refused here too, because the loop below reads on
    // without seeking.
    if (block.stride == 0 || block.stride != block.valueSize) return rc_failed;
    const ull wanted = std::min(block.count, capacity - total);
    const ull count = fitting(handle, block.offset, 16, wanted, 16);
    ull i = 0;
    // Each round takes 16 bytes from where the last one ended, and a short read stops the block
    // with i at the whole stamps read.
    for (uint64_t halves[2]; i < count && fileHandle::read(handle, halves, 16) == 16; ++i) {
      if (bigEndian) {
        out[total + i].high = static_cast<long long>(__builtin_bswap64(halves[0]));
        out[total + i].low = __builtin_bswap64(halves[1]);
      } else {
        out[total + i].low = halves[0];
        out[total + i].high = static_cast<long long>(halves[1]);
      }
    }
    // Remembers that a block gave less than wanted. Only then is dbSize lowered; blocks that
    // simply hold fewer values than dbSize leave it alone, unlike in readValueBlocks.
    cut = cut || i < wanted;
    total += i;
  }
  // Values the file does not hold are not left for the caller to show.
  if (cut && record.dbSize > total) record.dbSize = total;
  return rc_ok;
}

}  // namespace

template <class P>
returnCode cCurveDbSupport::loadDataFromTdmsDbInt128(P& handle, cInt128* out) {
  return readTimeStamps(*this, handle, out, false);
}

template <class P>
returnCode cCurveDbSupport::loadDataFromTdmsDbInt128BigEndian(P& handle, cInt128* out) {
  return readTimeStamps(*this, handle, out, true);
}

// Joins the strings of the blocks into one offset table and one run of text. Without blocks the
// curve ends up empty and the result is rc_ok.
template <class P>
returnCode cCurveDbSupport::loadDataFromTdmsDbString(P& handle, cCurvePlotVariable& curve, bool bigEndian) {
  if (blockStarts.size() != blockEnds.size()) return rc_failed;
  // The curve starts from zero together with the two running totals, which
  // getBlockOfUi32StringData moves on with each block and uses to place the next one.
  curve.recordCount = 0;
  curve.usedBytes = 0;
  unsigned strings = 0, bytes = 0;
  for (size_t b = 0; b < blockStarts.size() / 3; ++b) {
    const tdmsBlock block = blockAt(*this, b);
    if (!positionAt(handle, block.offset)) return rc_failed;
    if (block.stride == 0 || block.stride != block.valueSize) return rc_failed;
    // positionAt has shown that the offset lies inside the file, so the subtraction cannot wrap.
    if (block.count > UINT_MAX || block.bytes > fileHandle::size(handle) - block.offset) return rc_failed;
    // A cut or malformed block fails the whole load, although the curve keeps the whole strings
    // read up to there.
    if (!getBlockOfUi32StringData(handle, curve, static_cast<unsigned>(block.count),
                                  static_cast<unsigned>(block.bytes), strings, bytes, bigEndian)) {
      return rc_failed;
    }
    curve.recordCount = strings;
  }
  return rc_ok;
}

#define OX_TDMS_VALUE_INSTANCES(P, T)                                                                     \
  template returnCode cCurveDbSupport::loadDataFromTdmsDb<P, T>(P&, T*, curvePlotProperties::data_type); \
  template returnCode cCurveDbSupport::loadDataFromTdmsDbBigEndian<P, T>(P&, T*, curvePlotProperties::data_type);

// One instance per handle and element type, as the definitions are visible only in this source
// file. A new element type needs a line here and a branch in ownKind.
#define OX_TDMS_INSTANCES(P)                                                                         \
  OX_TDMS_VALUE_INSTANCES(P, int8_t)                                                                 \
  OX_TDMS_VALUE_INSTANCES(P, uint8_t)                                                                \
  OX_TDMS_VALUE_INSTANCES(P, int16_t)                                                                \
  OX_TDMS_VALUE_INSTANCES(P, uint16_t)                                                               \
  OX_TDMS_VALUE_INSTANCES(P, int32_t)                                                                \
  OX_TDMS_VALUE_INSTANCES(P, uint32_t)                                                               \
  OX_TDMS_VALUE_INSTANCES(P, int64_t)                                                                \
  OX_TDMS_VALUE_INSTANCES(P, uint64_t)                                                               \
  OX_TDMS_VALUE_INSTANCES(P, float)                                                                  \
  OX_TDMS_VALUE_INSTANCES(P, double)                                                                 \
  OX_TDMS_VALUE_INSTANCES(P, float_complex)                                                          \
  OX_TDMS_VALUE_INSTANCES(P, double_complex)                                                         \
  template returnCode cCurveDbSupport::loadDataFromTdmsDbInt128<P>(P&, cInt128*);                    \
  template returnCode cCurveDbSupport::loadDataFromTdmsDbInt128BigEndian<P>(P&, cInt128*);           \
  template returnCode cCurveDbSupport::loadDataFromTdmsDbString<P>(P&, cCurvePlotVariable&, bool);

OX_TDMS_INSTANCES(cBitWiseParser<cOxBinFile>)
OX_TDMS_INSTANCES(cBitWiseParser<cOxMemoryFile>)

#undef OX_TDMS_INSTANCES
#undef OX_TDMS_VALUE_INSTANCES

}  // namespace ox3
