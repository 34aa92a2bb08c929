// UTF-16 <-> UTF-8 conversion. The byte values here (lead and
// continuation bytes, surrogate ranges, byte-order marks) are the
// encodings' own data.
#include "base/text/Utf8_16.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace ox3 {

// Decodes UTF-16 and UTF-8 one byte per step and re-encodes the result. Both iterators use the
// same sequence states: one gathers code points from UTF-8 bytes, the other splits code points
// into them. The reader picks its encoding from the mark at the start of its first buffer, then
// either hands back the caller's bytes or runs the UTF-16 iterator into an area it owns. The
// writer puts the mark before its first block and turns each block into UTF-16 through
// convertUtf8ToUtf16. Encoding, first-call flag and area last between calls, but decoding starts
// afresh with each buffer.
const unsigned char Utf8_16::k_Boms[4][3] = {
    {0x00, 0x00, 0x00}, {0xFE, 0xFF, 0x00}, {0xFF, 0xFE, 0x00}, {0xEF, 0xBB, 0xBF}};

std::size_t Utf8_16::markLength(encodingType encoding) {
  switch (encoding) {
    case eUtf16BigEndian:
    case eUtf16LittleEndian:
      return 2;
    case eUtf8:
      return 3;
    default:
      return 0;
  }
}

Utf8_16::encodingType Utf8_16::detectMark(const unsigned char* p, std::size_t n) {
  // eNone is left out because its zero-length mark would match any input. The length test comes
  // before the comparison, so a short or empty buffer is not read past its end.
  for (const encodingType encoding : {eUtf16BigEndian, eUtf16LittleEndian, eUtf8}) {
    const std::size_t length = markLength(encoding);
    if (n >= length && std::equal(k_Boms[encoding], k_Boms[encoding] + length, p)) return encoding;
  }
  return eNone;
}

namespace {

unsigned char* putUnit(unsigned unit, bool bigEndian, unsigned char* out) {
  const auto high = static_cast<unsigned char>((unit >> 8) & 0xFF);
  const auto low = static_cast<unsigned char>(unit & 0xFF);
  *out++ = bigEndian ? high : low;
  *out++ = bigEndian ? low : high;
  return out;
}

}  // namespace

std::size_t Utf8_16::convertUtf16ToUtf8(const unsigned char* in, std::size_t n, encodingType encoding,
                                        unsigned char* out) {
  std::size_t written = 0;
  Utf16_Iter iter;
  // One two-byte unit gives at most three bytes and a four-byte surrogate pair gives four, so n +
  // n / 2 bytes of output are enough.
  for (iter.set(in, n, encoding); iter.more(); ++iter) out[written++] = iter.get();
  return written;
}

std::size_t Utf8_16::convertUtf8ToUtf16(const unsigned char* in, std::size_t n, bool bigEndian,
                                        unsigned char* out) {
  unsigned char* const begin = out;
  Utf8_Iter iter;
  for (iter.set(in, n, eUtf8); iter.more(); ++iter) {
    // set() has already taken the first byte, so the test comes before any step. Bytes inside a
    // sequence write nothing, and a sequence cut off by the end never gets past this line.
    if (!iter.isComplete()) continue;
    const unsigned cp = iter.value();
    if (cp <= 0xFFFF) {
      out = putUnit(cp, bigEndian, out);
    } else {
      // Code points beyond 10FFFF come only from invalid input; each unit
      // keeps its low 16 bits.
      out = putUnit((((cp - 0x10000) >> 10) + 0xD800) & 0xFFFF, bigEndian, out);
      // Taking off 0x10000 leaves the low ten bits as they are, so cp serves directly. For U+1F600
      // the high half is (0xF600 >> 10) + 0xD800 = 0xD83D and the low half 0x200 | 0xDC00 =
      // 0xDE00.
      out = putUnit((cp & 0x3FF) | 0xDC00, bigEndian, out);
    }
  }
  return static_cast<std::size_t>(out - begin);
}

// --- Utf8_Iter ---

void Utf8_Iter::reset() { *this = Utf8_Iter(); }

void Utf8_Iter::set(const unsigned char* p, std::size_t n, Utf8_16::encodingType encoding) {
  reset();
  mEncoding = encoding;
  mStart = mCurrent = p;
  mEnd = p + n;
  ++*this;
}

Utf8_Iter& Utf8_Iter::operator++() {
  if (mPassedEnd) return *this;
  // The end is flagged one step after the last byte was taken, so a loop on more() still sees the
  // character which that byte completed.
  if (mCurrent >= mEnd) {
    mPassedEnd = true;
    return *this;
  }
  const unsigned b = *mCurrent++;
  switch (mState) {
    case Utf8_16::eAtLeadByte:
      // The tests run from the highest lead down, so each needs only a lower bound. E2 82 AC gives
      // 0x2000, then 0x2080, then 0x20AC.
      if (b >= 0xF0) {
        mValue = (b & 0x07) << 18;
        mState = Utf8_16::eThreeBytesLeft;
      } else if (b >= 0xE0) {
        mValue = (b & 0x1F) << 12;
        mState = Utf8_16::eTwoBytesLeft;
      } else if (b >= 0xC0) {
        mValue = (b & 0x3F) << 6;
        mState = Utf8_16::eOneByteLeft;
      } else {
        mValue = b;
      }
      break;
    case Utf8_16::eThreeBytesLeft:
      mValue |= (b & 0x3F) << 12;
      mState = Utf8_16::eTwoBytesLeft;
      break;
    case Utf8_16::eTwoBytesLeft:
      mValue |= (b & 0x3F) << 6;
      mState = Utf8_16::eOneByteLeft;
      break;
    default:
      mValue |= b & 0x3F;
      mState = Utf8_16::eAtLeadByte;
      break;
  }
  return *this;
}

// --- Utf16_Iter ---

void Utf16_Iter::reset() { *this = Utf16_Iter(); }

void Utf16_Iter::set(const unsigned char* p, std::size_t n, Utf8_16::encodingType encoding) {
  // Clears the end flag and sequence state of an earlier run; the reader uses one iterator for all
  // its buffers.
  reset();
  mEncoding = encoding;
  mStart = mCurrent = p;
  mEnd = p + n;
  takeUnit();
}

unsigned Utf16_Iter::readUnit(const unsigned char* at) const {
  if (mEncoding == Utf8_16::eUtf16LittleEndian) return at[0] | (unsigned{at[1]} << 8);
  return (unsigned{at[0]} << 8) | at[1];
}

void Utf16_Iter::takeUnit() {
  if (mEnd - mCurrent < 2) {
    mPassedEnd = true;
    return;
  }
  unsigned unit = readUnit(mCurrent);
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    // A high half takes the next unit as its low half without checking it.
    if (mEnd - mCurrent < 4) {
      mPassedEnd = true;
      return;
    }
    const unsigned next = readUnit(mCurrent + 2);
    // D83D DE00 gives (0x3D << 10 | 0x200) + 0x10000 = 0x1F600. The result cannot exceed 0x10FFFF,
    // so four UTF-8 bytes always hold it.
    unit = (((unit & 0x3FF) << 10) | (next & 0x3FF)) + 0x10000;
    mCurrent += 2;
  }
  mCurrent += 2;
  mCodePoint = unit;
  // Only the lead byte is made here; operator++ cuts the rest from mCodePoint. For ASCII the state
  // stays at the lead byte, so the next step takes a new unit.
  if (unit < 0x80) {
    mOutput = static_cast<unsigned char>(unit);
  } else if (unit < 0x800) {
    mOutput = static_cast<unsigned char>(0xC0 | (unit >> 6));
    mState = Utf8_16::eOneByteLeft;
  } else if (unit < 0x10000) {
    mOutput = static_cast<unsigned char>(0xE0 | (unit >> 12));
    mState = Utf8_16::eTwoBytesLeft;
  } else {
    mOutput = static_cast<unsigned char>(0xF0 | (unit >> 18));
    mState = Utf8_16::eThreeBytesLeft;
  }
}

Utf16_Iter& Utf16_Iter::operator++() {
  if (mPassedEnd) return *this;
  switch (mState) {
    case Utf8_16::eAtLeadByte:
      takeUnit();
      break;
    case Utf8_16::eThreeBytesLeft:
      mOutput = static_cast<unsigned char>(0x80 | ((mCodePoint >> 12) & 0x3F));
      mState = Utf8_16::eTwoBytesLeft;
      break;
    case Utf8_16::eTwoBytesLeft:
      mOutput = static_cast<unsigned char>(0x80 | ((mCodePoint >> 6) & 0x3F));
      mState = Utf8_16::eOneByteLeft;
      break;
    default:
      mOutput = static_cast<unsigned char>(0x80 | (mCodePoint & 0x3F));
      mState = Utf8_16::eAtLeadByte;
      break;
  }
  return *this;
}

// --- Utf8_16_Read ---

Utf8_16_Read::~Utf8_16_Read() = default;

unsigned Utf8_16_Read::determineEncoding() {
  mEncoding = Utf8_16::detectMark(mInput, mLength);
  return static_cast<unsigned>(Utf8_16::markLength(mEncoding));
}

unsigned Utf8_16_Read::convert(char* buffer, std::size_t n) {
  if (n > UINT32_MAX) throw std::length_error("Utf8_16_Read: 4 GiB or more given");
  mInput = reinterpret_cast<const unsigned char*>(buffer);
  mLength = static_cast<unsigned>(n);
  unsigned skip = 0;
  if (mFirstRead) {
    // Reads mInput and mLength, so both must be set before this call.
    skip = determineEncoding();
    mFirstRead = false;
  }
  if (mEncoding == Utf8_16::eNone || mEncoding == Utf8_16::eUtf8) {
    // The output points into the caller's buffer and lives only as long as that does.
    mOutput = buffer + skip;
    return mLength - skip;
  }
  // The extra byte keeps the size above zero, so it differs from the initial mAreaSize and the
  // first UTF-16 call allocates even for empty input.
  const std::size_t areaSize = n + n / 2 + 1;
  if (areaSize > UINT32_MAX) throw std::length_error("Utf8_16_Read: output of 4 GiB or more");
  if (areaSize != mAreaSize) {
    mArea.reset();
    // Zeroed before allocating, so that if the allocation throws, the next call does not take the
    // missing area for one of the right size.
    mAreaSize = 0;
    mArea = std::make_unique_for_overwrite<char[]>(areaSize);
    mAreaSize = static_cast<unsigned>(areaSize);
  }
  auto* out = reinterpret_cast<unsigned char*>(mArea.get());
  std::size_t written = 0;
  for (mIter.set(mInput + skip, n - skip, mEncoding); mIter.more(); ++mIter) out[written++] = mIter.get();
  mOutput = mArea.get();
  return static_cast<unsigned>(written);
}

// --- Utf8_16_Write ---

Utf8_16_Write::~Utf8_16_Write() {
  if (mFile != nullptr) fclose();
}

void Utf8_16_Write::setfile(FILE* file) {
  mFile = file;
  mFirstWrite = true;
}

std::size_t Utf8_16_Write::fwrite(const void* data, std::size_t n) {
  if (mFile == nullptr || n > UINT32_MAX) return 0;
  const bool first = mFirstWrite;
  // Cleared only after the checks above, so a refused call leaves the mark still to be written.
  mFirstWrite = false;
  if (mEncoding == Utf8_16::eUtf8) {
    if (first) std::fwrite(Utf8_16::k_Boms[Utf8_16::eUtf8], Utf8_16::markLength(Utf8_16::eUtf8), 1, mFile);
    return std::fwrite(data, n, 1, mFile);
  }
  if (mEncoding != Utf8_16::eUtf16BigEndian && mEncoding != Utf8_16::eUtf16LittleEndian) {
    return std::fwrite(data, n, 1, mFile);
  }
  // The area only grows while a file is open. The null test matters for an empty first block,
  // where 0 < 0 would allocate nothing.
  if (mAreaInputSize < n || !mArea) {
    mArea.reset();
    mAreaInputSize = 0;
    mArea = std::make_unique_for_overwrite<unsigned char[]>(2 * n + 2);
    mAreaInputSize = static_cast<unsigned>(n);
  }
  if (first) std::fwrite(Utf8_16::k_Boms[mEncoding], Utf8_16::markLength(mEncoding), 1, mFile);
  const std::size_t bytes = Utf8_16::convertUtf8ToUtf16(static_cast<const unsigned char*>(data), n,
                                                        mEncoding == Utf8_16::eUtf16BigEndian, mArea.get());
  return std::fwrite(mArea.get(), bytes, 1, mFile);
}

int Utf8_16_Write::fclose() {
  mArea.reset();
  mAreaInputSize = 0;
  if (mFile == nullptr) return 0;
  const int result = std::fclose(mFile);
  // Forgotten whatever the close returned, so the destructor does not close the stream again. The
  // encoding stays for the next setfile.
  mFile = nullptr;
  return result;
}

}  // namespace ox3
