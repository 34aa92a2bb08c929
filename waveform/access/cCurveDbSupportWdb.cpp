// WDB and WDB15 blocks: a marker, a block kind, counts and a type code,
// then the block's values, raw (WDB) or in sections (WDB15).

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

#include "base/files/cOxMemoryFile.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/access/wdbBlockBytes.h"
#include "waveform/model/curvePlotProperties.h"

namespace ox3 {

namespace {

using wdbBlock::byteSource;
namespace wdbKind = curvePlotProperties;

// A WDB15 block opens with this byte followed by kBlockMarker, a WDB block with kBlockMarker
// alone.
constexpr uint8_t kWdb15Marker = 0x40;
constexpr uint8_t kBlockMarker = 0x70;
// Ends the header of a value block, and stands between the x section and the y section of an x/y
// block.
constexpr uint8_t kSeparator = 0x09;
// x as doubles, y stored as singles and delivered as doubles.
constexpr int kParameterizedDoubleSingleY = 33;
// Offset of the high 32 bits within a double in host order.
constexpr unsigned kHighHalf = std::endian::native == std::endian::little ? 4 : 0;

// Block kinds of the file: value blocks, then x/y blocks; the odd ones
// carry a second count.
constexpr unsigned kFirstValueBlock = 2, kLastValueBlock = 5, kLastXYBlock = 7;
// Type codes of a block's values; a value block has no discrete code.
enum wdbTypeCode : uint8_t {
  kTypeDiscrete = 0,
  kTypeDoubleComplex = 1,
  kTypeDouble = 2,
  kTypeSingle = 8,
  kTypeSmithChart = 12
};

// The same type code names different data depending on the block kind: code 2 is data_double in
// kinds 2 to 5 and parameterized_double in an x/y block. A code without a meaning for its kind
// gives unclear, which the header reader takes as "keep the kind known so far".
int namedDataKind(unsigned blockKind, uint8_t type) {
  if (blockKind >= kFirstValueBlock && blockKind <= kLastValueBlock) {
    switch (type) {
      case kTypeDoubleComplex: return wdbKind::data_double_complex;
      case kTypeDouble: return wdbKind::data_double;
      case kTypeSingle: return wdbKind::data_float;
      case kTypeSmithChart: return wdbKind::double_smith_chart;
      default: return wdbKind::unclear;
    }
  }
  switch (type) {
    case kTypeDiscrete: return wdbKind::parameterized_discrete;
    case kTypeDoubleComplex: return wdbKind::parameterized_double_complex;
    case kTypeDouble: return wdbKind::parameterized_double;
    case kTypeSingle: return kParameterizedDoubleSingleY;
    default: return wdbKind::unclear;
  }
}

// The end saturates at the largest value and does not wrap. A wrapped sum would be a small number,
// and the section readers would take their position to be past the end from the start.
unsigned long long blockEnd(unsigned long long offset, unsigned long long length) {
  return length > std::numeric_limits<unsigned long long>::max() - offset
             ? std::numeric_limits<unsigned long long>::max()
             : offset + length;
}

// Works on 8-byte groups whatever the element type, so a complex value counts as two groups. The
// copies through memcpy let the buffer hold doubles without being accessed as integers.
void reverseEach8(void* values, uint64_t groups) {
  auto* words = static_cast<uint64_t*>(values);
  for (uint64_t i = 0; i < groups; ++i) {
    uint64_t w;
    std::memcpy(&w, words + i, 8);
    w = __builtin_bswap64(w);
    std::memcpy(words + i, &w, 8);
  }
}

// `count` big-endian doubles into host order, with one read; false when
// the file ends first.
template <class P>
bool readBigEndianDoubles(P& handle, void* out, uint64_t count) {
  // On a short read the bytes that did arrive stay in the buffer in file order, so the caller must
  // not use the values after false.
  if (fileHandle::read(handle, out, count * 8) != count * 8) return false;
  reverseEach8(out, count);
  return true;
}

template <class P>
bool readBigEndianFloat(P& handle, float* out) {
  byteSource<P> in(handle);
  // The number is put together from its bytes by value, so its bits are already in host order and
  // need no swap before they are copied into the float.
  const uint32_t bits = in.bigEndian(4);
  std::memcpy(out, &bits, 4);
  return !in.cut();
}

// Consumes bytes up to and including the next separator, so the following section starts right
// behind it. The end of the file is tested inside the loop, since otherwise a block without a
// separator would never end it.
template <class P>
bool skipSeparator(P& handle) {
  byteSource<P> in(handle);
  while (in.byte() != kSeparator) {
    if (in.cut()) return false;
  }
  return true;
}

// n singles into slots 4 bytes apart, as one big-endian float when n is 1.
template <class P>
bool readSingles(P& handle, unsigned long long end, float* out, unsigned long long n) {
  // A lone value is stored as a plain number, without the method byte of a compressed section, so
  // it must not go to the section reader.
  if (n == 1) return readBigEndianFloat(handle, out);
  std::memset(out, 0, n * 4);
  return cCurveDbSupport::loadDataFromWdb15DbCompressed<P, float>(handle, end, reinterpret_cast<char*>(out), n);
}

// The singles go to the second half of y's n doubles and are widened in
// ascending order: single i lies at byte 4n + 4i, which no double below
// it reaches, so each is read before its bytes are overwritten.
template <class P>
bool readSinglesAsDoubles(P& handle, unsigned long long end, double* y, unsigned long long n) {
  char* bytes = reinterpret_cast<char*>(y);
  float* singles = reinterpret_cast<float*>(bytes + n * 4);
  if (!readSingles(handle, end, singles, n)) return false;
  // With n = 4 the singles lie at bytes 16 to 31. Double 2 overwrites bytes 16 to 23, which held
  // singles 0 and 1, both widened by then. The last double covers its own single, which is why
  // that is copied to a local variable first.
  for (unsigned long long i = 0; i < n; ++i) {
    float single;
    std::memcpy(&single, bytes + (n + i) * 4, 4);
    const double wide = single;
    std::memcpy(bytes + i * 8, &wide, 8);
  }
  return true;
}

// The walk over a WDB15 curve's blocks: markers, header, data kind and
// room checked per block, then `decode(handle, end, n, done, dataKind)`
// fills the sections. The data kind a header leaves unnamed is the one an
// earlier block of the walk named.
template <class P, class Accepts, class Decode>
returnCode walkWdb15Blocks(cCurveDbSupport& record, P& handle, Accepts accepts, Decode decode) {
  if (record.blockStarts.size() != record.blockEnds.size()) return rc_failed;
  // Declared outside the loop so that a kind named by one block still holds for later blocks whose
  // headers name none.
  int dataKind = wdbKind::unclear;
  unsigned long long done = 0;
  for (size_t b = 0; b < record.blockStarts.size(); ++b) {
    // The position must be set before the markers are read. Each block is found by its own offset,
    // so bytes the previous decode left unread do no harm.
    handle.setStreamPosition(record.blockStarts[b]);
    byteSource<P> in(handle);
    if (in.byte() != kWdb15Marker || in.byte() != kBlockMarker) return rc_failed;
    unsigned long long n = 0;
    // The header goes first because it sets both n and the data kind that accepts tests.
    if (!record.loadDataFromWdbDbHeaderCommon(handle, n, dataKind) || !accepts(dataKind)) return rc_failed;
    // Checked before anything is written, so decode stays inside the caller's buffer. done never
    // exceeds dbSize, so the subtraction cannot wrap: with dbSize 10 and 6 values done, a block of
    // 5 fails and a block of 4 fits.
    if (n > record.dbSize - done) return rc_failed;
    const unsigned long long end = blockEnd(record.blockStarts[b], record.blockEnds[b]);
    // An empty block is valid and skips decode, but its header may still have named the data kind.
    // decode receives done as a count of values and scales it to its own element size.
    if (n != 0 && !decode(handle, end, n, done, dataKind)) return rc_failed;
    done += n;
  }
  return rc_ok;
}

// Lets the double, complex and Smith chart readers take blocks whose kind was never named, relying
// on the type the caller asked for. The single and x/y readers do not use it and need a named
// kind.
bool acceptsKindOrNone(int dataKind, int accepted) {
  return dataKind == accepted || dataKind == wdbKind::unclear;
}

}  // namespace

// Reads the header behind the block marker and leaves the handle at the first data byte. count is
// the number of values announced. dataKind is written only when the header names a kind, so the
// caller's earlier value survives otherwise. False means that the file ended within the header or
// that a WDB file holds another first number than 512.
template <class P>
bool cCurveDbSupport::loadDataFromWdbDbHeaderCommon(P& handle, unsigned long long& count, int& dataKind) {
  byteSource<P> in(handle);
  // A number is a code byte followed by as many payload bytes as the code asks for. A code with a
  // negative length counts as 0 and takes no payload.
  auto number = [&] {
    const uint8_t code = in.byte();
    const int length = variableLengthPayload(code, false);
    if (length < 0) return uint64_t{0};
    unsigned char bytes[4] = {};
    for (int i = 0; i < length; ++i) bytes[i] = in.byte();
    return decodeUnsigned(code, bytes);
  };
  const unsigned blockKind = in.byte();
  count = 0;
  const uint64_t first = number();
  if (in.cut()) return false;
  // Only the file's own kind makes a block a WDB block.
  if (first != 512 && file != nullptr && file->dbType == fileDbSupport::db_wdb) return false;
  count = first;
  // Other kinds have just the one number in their header: the data kind stays as it was and the
  // data begin right here.
  if (blockKind < kFirstValueBlock || blockKind > kLastXYBlock) return true;
  // The second number replaces the first: a block of kind 3 with the numbers 512 and 1000 holds
  // 1000 values, while kind 2 with 512 holds 512.
  if (blockKind % 2 == 1) count = number();
  in.byte();
  const uint8_t type = in.byte();
  if (const int named = namedDataKind(blockKind, type); named != wdbKind::unclear) dataKind = named;
  // A value block's header runs on to its separator, and the test begins with the type byte
  // itself. An x/y header ends at the type byte, so scanning on there would eat into the x
  // section.
  if (blockKind <= kLastValueBlock) {
    for (uint8_t last = type; last != kSeparator && !in.cut();) last = in.byte();
  }
  return !in.cut();
}

namespace {

// WDB blocks: values of T (8-byte big-endian numbers each) fill the block
// behind its header.
template <class P, class T>
returnCode readWdbBlocks(cCurveDbSupport& record, P& handle, T* out) {
  if (record.blockStarts.size() != record.blockEnds.size()) return rc_failed;
  unsigned long long done = 0;
  for (size_t b = 0; b < record.blockStarts.size(); ++b) {
    const unsigned long long offset = record.blockStarts[b];
    handle.setStreamPosition(offset);
    byteSource<P> in(handle);
    if (in.byte() != kBlockMarker) return rc_failed;
    // Count and data kind are read only to get past the header; the number of values follows from
    // the block's length below.
    unsigned long long count = 0;
    int dataKind = wdbKind::unclear;
    if (!record.loadDataFromWdbDbHeaderCommon(handle, count, dataKind)) return rc_failed;
    // A block shorter than its own header holds no values, not 2^64 / 8.
    const unsigned long long header = in.position() - offset;
    // The header's length is measured as the distance the position moved, which works because the
    // header reader and this source advance the same handle. The entry in blockEnds is the block's
    // length including the header.
    if (header > record.blockEnds[b]) return rc_failed;
    const unsigned long long values =
        std::min<unsigned long long>((record.blockEnds[b] - header) / sizeof(T), record.dbSize - done);
    // A block of 100 bytes with a 20-byte header holds 80 / 8 = 10 doubles or 80 / 16 = 5 complex
    // values. An empty one is passed over, since a later block may still have values.
    if (values == 0) continue;
    const uint64_t got = fileHandle::read(handle, out + done, values * sizeof(T)) / sizeof(T);
    // Only whole values are swapped and counted; a complex value is two 8-byte numbers, hence the
    // factor.
    reverseEach8(out + done, got * sizeof(T) / 8);
    done += got;
    if (got < values) break;
  }
  // Values no block holds are not left behind as zeros: the count comes
  // down to what the blocks gave, and to nothing without blocks.
  if (done < record.dbSize) record.dbSize = done;
  return rc_ok;
}

}  // namespace

template <class P, class T>
returnCode cCurveDbSupport::loadDataFromWdbDb(P& handle, T* out) {
  return readWdbBlocks(*this, handle, out);
}

// Rebuilds n doubles from two compressed runs of 32-bit words, first all high halves and then all
// low halves, each written with a stride of 8 bytes into its own half of the slots. Neighbouring
// values often share their high bits, so the halves are coded apart. A single value is stored
// whole and uncompressed.
template <class P>
bool cCurveDbSupport::loadDataFromWdb15DbDoubleSection(P& handle, unsigned long long end, double* out,
                                                       unsigned long long n) {
  if (n == 0) return true;
  if (n == 1) return readBigEndianDoubles(handle, out, 1);
  // The low halves may be left out, and then these zeros are their value: 1.5 is 0x3FF80000
  // followed by a zero word, so the high half alone is enough.
  std::memset(out, 0, n * 8);
  char* bytes = reinterpret_cast<char*>(out);
  if (!loadDataFromWdb15DbCompressed<P, double>(handle, end, bytes + kHighHalf, n)) return false;
  // A low run is read only when at least 8 bytes remain: with end 200, position 193 stops here and
  // position 192 goes on.
  if (fileHandle::position(handle) + 7 >= end) return true;
  return loadDataFromWdb15DbCompressed<P, double>(handle, end, bytes + (4 - kHighHalf), n);
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdb15Db(P& handle, double* out) {
  return walkWdb15Blocks(
      *this, handle, [](int k) { return acceptsKindOrNone(k, wdbKind::data_double); },
      [out](P& h, unsigned long long end, unsigned long long n, unsigned long long done, int) {
        return loadDataFromWdb15DbDoubleSection(h, end, out + done, n);
      });
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdb15Db(P& handle, float* out) {
  // The kind must be named as single here; a block without a named kind is refused and not read as
  // singles.
  return walkWdb15Blocks(
      *this, handle, [](int k) { return k == wdbKind::data_float; },
      [out](P& h, unsigned long long end, unsigned long long n, unsigned long long done, int) {
        return readSingles(h, end, out + done, n);
      });
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdb15Db(P& handle, double_complex* out) {
  return walkWdb15Blocks(
      *this, handle, [](int k) { return acceptsKindOrNone(k, wdbKind::data_double_complex); },
      [out](P& h, unsigned long long, unsigned long long n, unsigned long long done, int) {
        // Complex values are stored uncompressed as real and imaginary doubles, so the block's end
        // is not needed.
        return readBigEndianDoubles(h, out + done, 2 * n);
      });
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdb15DbSmithChart(P& handle, double* out) {
  return walkWdb15Blocks(
      *this, handle, [](int k) { return acceptsKindOrNone(k, wdbKind::double_smith_chart); },
      [out](P& h, unsigned long long, unsigned long long n, unsigned long long done, int) {
        // Each Smith chart value is three doubles, so out needs room for 3 * dbSize of them.
        return readBigEndianDoubles(h, out + 3 * done, 3 * n);
      });
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdb15Db(P& handle, double* x, double* y) {
  return walkWdb15Blocks(
      *this, handle,
      [](int k) { return k == wdbKind::parameterized_double || k == kParameterizedDoubleSingleY; },
      [x, y](P& h, unsigned long long end, unsigned long long n, unsigned long long done, int dataKind) {
        // The order is fixed by the block: x section, separator, y section. Each reader starts
        // where the one before stopped.
        if (!loadDataFromWdb15DbDoubleSection(h, end, x + done, n) || !skipSeparator(h)) return false;
        // The data kind tells how y is stored, as a double section or as singles that are widened;
        // x is a double section in both cases.
        if (dataKind == wdbKind::parameterized_double) return loadDataFromWdb15DbDoubleSection(h, end, y + done, n);
        return readSinglesAsDoubles(h, end, y + done, n);
      });
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdb15Db(P& handle, double* x, double_complex* y) {
  return walkWdb15Blocks(
      *this, handle, [](int k) { return k == wdbKind::parameterized_double_complex; },
      [x, y](P& h, unsigned long long end, unsigned long long n, unsigned long long done, int) {
        return loadDataFromWdb15DbDoubleSection(h, end, x + done, n) && skipSeparator(h) &&
               readBigEndianDoubles(h, y + done, 2 * n);
      });
}

template <class P>
returnCode cCurveDbSupport::loadDataFromWdb15Db(P& handle, double* x, char* y) {
  return walkWdb15Blocks(
      *this, handle, [](int k) { return k == wdbKind::parameterized_discrete; },
      [x, y](P& h, unsigned long long end, unsigned long long n, unsigned long long done, int) {
        // The discrete y values are one character each, coded as a section over a small alphabet.
        return loadDataFromWdb15DbDoubleSection(h, end, x + done, n) && skipSeparator(h) &&
               loadDataFromWdb15DbCharSection(h, end, y + done, n, 1);
      });
}

namespace {

// The file record's mapping as a handle of the block readers; the handle
// only looks at it and leaves it mapped.
template <class Read>
returnCode readThroughMapping(const cCurveDbSupport& record, Read read) {
  // Without a record, a mapping or mapped data there is nothing to read, and the load fails before
  // any reader runs.
  const cOxMemoryFile* mapped = record.file == nullptr ? nullptr : record.file->memoryFile.get();
  if (mapped == nullptr || mapped->data == nullptr) return rc_failed;
  cBitWiseParser<cOxMemoryFile> handle;
  // The handle borrows the pointer and size. Its starting position does not matter, because the
  // block readers set the position for every block.
  handle.file.data = mapped->data;
  handle.file.size = mapped->size;
  const returnCode result = read(handle);
  // Must come before the handle goes out of scope, so that its cleanup finds no mapping to
  // release.
  handle.file.data = nullptr;
  return result;
}

}  // namespace

template <class T>
returnCode cCurveDbSupport::loadDataFromWdbFile(T* out) {
  const fileDbSupport::db_type storage = getLocalOrGlobalDbType();
  return readThroughMapping(*this, [&](cBitWiseParser<cOxMemoryFile>& handle) {
    // WDB blocks hold 8-byte numbers, so there is no WDB reader for float. The compile-time test
    // keeps that call out of the float instance, which then fails on db_wdb storage.
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, double_complex>) {
      if (storage == fileDbSupport::db_wdb) return loadDataFromWdbDb(handle, out);
    }
    return storage == fileDbSupport::db_wdb15 ? loadDataFromWdb15Db(handle, out) : rc_failed;
  });
}

returnCode cCurveDbSupport::loadDataFromWdbFileSmithChart(double* out) {
  if (getLocalOrGlobalDbType() != fileDbSupport::db_wdb15) return rc_failed;
  return readThroughMapping(
      *this, [&](cBitWiseParser<cOxMemoryFile>& handle) { return loadDataFromWdb15DbSmithChart(handle, out); });
}

template <class Y>
returnCode cCurveDbSupport::loadDataFromWdbFile(double* x, Y* y) {
  if (getLocalOrGlobalDbType() != fileDbSupport::db_wdb15) return rc_failed;
  // The type of y selects the overload, and with it the data kinds a block may have.
  return readThroughMapping(
      *this, [&](cBitWiseParser<cOxMemoryFile>& handle) { return loadDataFromWdb15Db(handle, x, y); });
}

template returnCode cCurveDbSupport::loadDataFromWdbFile<double>(double*);
template returnCode cCurveDbSupport::loadDataFromWdbFile<float>(float*);
template returnCode cCurveDbSupport::loadDataFromWdbFile<double_complex>(double_complex*);
// The two pointers in the signature make this an instance of the x/y template, although its
// template argument is the same as that of the first one above.
template returnCode cCurveDbSupport::loadDataFromWdbFile<double>(double*, double*);
template returnCode cCurveDbSupport::loadDataFromWdbFile<double_complex>(double*, double_complex*);
template returnCode cCurveDbSupport::loadDataFromWdbFile<char>(double*, char*);

// Lists the block readers for one handle type. A reader called from another source file with a
// handle type not listed here fails at link time.
#define OX_WDB_BLOCK_INSTANCES(P)                                                                          \
  template bool cCurveDbSupport::loadDataFromWdbDbHeaderCommon<P>(P&, unsigned long long&, int&);        \
  template returnCode cCurveDbSupport::loadDataFromWdbDb<P, double>(P&, double*);                       \
  template returnCode cCurveDbSupport::loadDataFromWdbDb<P, double_complex>(P&, double_complex*);       \
  template returnCode cCurveDbSupport::loadDataFromWdb15Db<P>(P&, double*);                             \
  template returnCode cCurveDbSupport::loadDataFromWdb15Db<P>(P&, float*);                              \
  template returnCode cCurveDbSupport::loadDataFromWdb15Db<P>(P&, double_complex*);                     \
  template returnCode cCurveDbSupport::loadDataFromWdb15DbSmithChart<P>(P&, double*);                   \
  template returnCode cCurveDbSupport::loadDataFromWdb15Db<P>(P&, double*, double*);                    \
  template returnCode cCurveDbSupport::loadDataFromWdb15Db<P>(P&, double*, double_complex*);            \
  template returnCode cCurveDbSupport::loadDataFromWdb15Db<P>(P&, double*, char*);                      \
  template bool cCurveDbSupport::loadDataFromWdb15DbDoubleSection<P>(P&, unsigned long long, double*,   \
                                                                     unsigned long long);

OX_WDB_BLOCK_INSTANCES(cBitWiseParser<cOxBinFile>)
OX_WDB_BLOCK_INSTANCES(cBitWiseParser<cOxMemoryFile>)

#undef OX_WDB_BLOCK_INSTANCES

}  // namespace ox3
