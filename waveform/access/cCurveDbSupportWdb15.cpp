// Compressed sections of WDB15 blocks: 32-bit words as a first word plus
// differences, and bytes as indices into a small alphabet. Both compact
// forms share one mechanism: a list of up to 16 entries, and index bytes
// whose 1-, 2- or 4-bit fields select entries one by one or through
// patterns of one byte each.

#include <array>
#include <cstring>

#include "waveform/access/cCurveDbSupport.h"
#include "waveform/access/wdbBlockBytes.h"

namespace ox3 {

namespace {

using wdbBlock::byteSource;

// Codes of a correction entry: zero, a signed number of the given width
// that follows, or a small number held in the code itself (the code minus
// kCorrectionSmallBase).
enum correctionCode : uint8_t {
  // The small codes 25 to 31 stand for 1 to 7, so code 27 is a correction of 3. Negative
  // corrections need one of the wider forms.
  kCorrectionZero = 16,
  kCorrectionInt8 = 17,
  kCorrectionInt16 = 18,
  kCorrectionInt24 = 19,
  kCorrectionInt32 = 20,
  kCorrectionSmallFirst = 25,
  kCorrectionSmallLast = 31,
  kCorrectionSmallBase = 24
};

// Compression methods: differences of a constant width in bytes, or an
// entry list of (method minus kMethodListBase) entries.
enum compressionMethod : uint8_t {
  kMethodDifferences1 = 1,
  kMethodDifferences2 = 2,
  kMethodDifferences4 = 4,
  // Methods 129 to 144 announce 1 to 16 entries, which is also the fixed capacity of entryList.
  kMethodListFirst = 129,
  kMethodListLast = 144,
  kMethodListBase = 128
};

// Index fields for a list of `entries` members, the first field in the
// most significant bits.
struct fieldLayout {
  unsigned width;
  unsigned perByte;
};

// Takes the narrowest field that can number all entries, given at most 16 of them. A field can
// still exceed the list: 3 entries use 2-bit fields, where 3 is a possible but invalid index, so
// readers must test each index.
fieldLayout layoutFor(unsigned entries) {
  if (entries <= 2) return {1, 8};
  if (entries <= 4) return {2, 4};
  return {4, 2};
}

// For 2-bit fields the byte 0xB4, binary 10 11 01 00, yields 2, 3, 1 and 0 for k from 0 to 3.
unsigned field(uint8_t byte, const fieldLayout& layout, unsigned k) {
  return (byte >> (8 - layout.width * (k + 1))) & ((1u << layout.width) - 1);
}

template <class Entry>
struct entryList {
  std::array<Entry, 16> items{};
  // Never above 16, because sizes are taken from codes 129 to 144 minus 128 after a range check.
  unsigned size = 0;
};

// A fixed run of entries named by one byte: as many as its fields.
template <class Entry>
struct pattern {
  // Eight places are enough, since the narrowest field of one bit gives 8 fields per byte.
  std::array<Entry, 8> items{};
  unsigned length = 0;
};

// Words are produced as accumulator + difference, modulo 2^32.
struct wordSink {
  uint32_t accumulator;
  char* next;
  uint64_t produced;
  uint64_t n;
  // Bytes from one word to the next: 4 for singles, 8 when the words fill one half of each double
  // and must leave the other half untouched.
  unsigned stride;
};

struct byteSink {
  char* next;
  uint64_t produced;
  uint64_t n;
};

// Adds in unsigned arithmetic, so a step over the 32-bit range wraps as the format intends and is
// not undefined behaviour. The caller must have checked that produced is below n, since nothing
// here tests for room.
void loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(wordSink& sink, int32_t correction) {
  sink.accumulator += static_cast<uint32_t>(correction);
  std::memcpy(sink.next, &sink.accumulator, 4);
  sink.next += sink.stride;
  ++sink.produced;
}

// Characters are written as they are, with no running sum; the shared name lets the selection code
// serve words and characters alike.
void loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(byteSink& sink, uint8_t value) {
  *sink.next++ = static_cast<char>(value);
  ++sink.produced;
}

template <class Sink, class Entry>
void loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(Sink& sink,
                                                                            const pattern<Entry>& run) {
  // The last pattern may reach beyond the values still wanted, so the count is tested for every
  // item. For words the items add up: from 100 the pattern 1, 1, 2, 0 gives 101, 102, 104, 104.
  for (unsigned i = 0; i < run.length && sink.produced < sink.n; ++i) {
    loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(sink, run.items[i]);
  }
}

template <class P>
bool loadDataFromWdb15DbCompressedVariableSizeReadCorrections(byteSource<P>& in, unsigned long long end,
                                                              entryList<int32_t>& corrections) {
  for (unsigned i = 0; i < corrections.size; ++i) {
    const uint8_t code = in.byte();
    int32_t value;
    switch (code) {
      case kCorrectionZero: value = 0; break;
      case kCorrectionInt8: value = static_cast<int8_t>(in.byte()); break;
      case kCorrectionInt16: value = static_cast<int16_t>(in.bigEndian(2)); break;
      // Shifting the three bytes up and back down extends the sign: 0xFFFFFE becomes 0xFFFFFE00
      // and then -2.
      case kCorrectionInt24: value = static_cast<int32_t>(in.bigEndian(3) << 8) >> 8; break;
      case kCorrectionInt32: value = static_cast<int32_t>(in.bigEndian(4)); break;
      default:
        if (code < kCorrectionSmallFirst || code > kCorrectionSmallLast) return false;
        value = code - kCorrectionSmallBase;
    }
    corrections.items[i] = value;
  }
  // One test after the loop is enough, because at most 16 entries are read and none is used before
  // this returns true.
  return !in.cut() && in.position() <= end;
}

template <class P, class Entry>
bool loadDataFromWdb15DbCompressedVariableSizeReadPatterns(byteSource<P>& in, const entryList<Entry>& entries,
                                                           entryList<pattern<Entry>>& patterns) {
  const fieldLayout layout = layoutFor(entries.size);
  for (unsigned j = 0; j < patterns.size; ++j) {
    // Each definition byte is split into indices of the entry list. With the entries 5, -1, 0 the
    // byte 0x18, binary 00 01 10 00, defines the pattern 5, -1, 0, 5.
    const uint8_t definition = in.byte();
    pattern<Entry>& run = patterns.items[j];
    run.length = layout.perByte;
    for (unsigned k = 0; k < layout.perByte; ++k) {
      const unsigned index = field(definition, layout, k);
      // Must be refused, as the places behind size hold zeros that were never sent.
      if (index >= entries.size) return false;
      run.items[k] = entries.items[index];
    }
  }
  return !in.cut();
}

// `perSelection`: values one selected member produces at most, for the
// test that the block holds the selection bytes still needed.
template <class P, class Sink, class Member>
bool loadDataFromWdb15DbCompressedVariableSizeApplyCorrections(byteSource<P>& in, unsigned long long end,
                                                               Sink& sink, const entryList<Member>& list,
                                                               unsigned perSelection) {
  // With one member there is nothing to choose, so no selection bytes are stored, and reading some
  // would consume the data that follows.
  if (list.size == 1) {
    while (sink.produced < sink.n) {
      loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(sink, list.items[0]);
    }
    return true;
  }
  const fieldLayout layout = layoutFor(list.size);
  const uint64_t at = in.position();
  // Refuses an oversized n before any value is produced. With 1000 values left and 3 patterns of 4
  // values, one byte selects 16 values, so at least 1000 / 16 = 62 bytes must remain. The quotient
  // is rounded down; a shortage of the last byte shows up in the loop. The first comparison keeps
  // end - at from wrapping.
  if (at <= end && end - at < (sink.n - sink.produced) / (uint64_t{perSelection} * layout.perByte)) return false;
  while (sink.produced < sink.n) {
    const uint8_t selection = in.byte();
    if (in.cut()) return false;
    for (unsigned k = 0; k < layout.perByte; ++k) {
      const unsigned index = field(selection, layout, k);
      if (index >= list.size) return false;
      loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(sink, list.items[index]);
      // The fields left in the last byte are padding and are not checked as indices.
      if (sink.produced >= sink.n) return true;
    }
  }
  return true;
}

// The pattern byte after an entry list: 0 selects entries directly, 129 to
// 144 announces that many minus 128 patterns.
template <class P, class Sink, class Entry>
bool applyDirectOrPatterns(byteSource<P>& in, unsigned long long end, Sink& sink, const entryList<Entry>& entries) {
  // Callers handle a list of one entry before they come here, because such a section has no
  // pattern byte.
  const uint8_t patternByte = in.byte();
  if (in.cut()) return false;
  if (patternByte == 0) return loadDataFromWdb15DbCompressedVariableSizeApplyCorrections(in, end, sink, entries, 1);
  if (patternByte < 129 || patternByte > 144) return false;
  entryList<pattern<Entry>> patterns;
  // Patterns multiply what one byte selects: with 3 entries a pattern holds 4 values, and with 2
  // patterns a selection byte has 8 fields, so it yields 32 values.
  patterns.size = patternByte - 128u;
  if (!loadDataFromWdb15DbCompressedVariableSizeReadPatterns(in, entries, patterns)) return false;
  return loadDataFromWdb15DbCompressedVariableSizeApplyCorrections(in, end, sink, patterns,
                                                                   layoutFor(entries.size).perByte);
}

template <class P>
bool loadDataFromWdb15DbCompressedVariableSize(byteSource<P>& in, unsigned long long end, wordSink& sink,
                                               unsigned m) {
  entryList<int32_t> corrections;
  corrections.size = m;
  if (!loadDataFromWdb15DbCompressedVariableSizeReadCorrections(in, end, corrections)) return false;
  // A single correction repeats for the whole section, which describes an evenly rising or falling
  // run of words in a few bytes.
  if (m == 1) return loadDataFromWdb15DbCompressedVariableSizeApplyCorrections(in, end, sink, corrections, 1);
  return applyDirectOrPatterns(in, end, sink, corrections);
}

// Methods 1 and 2 send small unsigned differences in one or two bytes and
// escape to wider ones; method 4 sends every difference in four.
template <class P>
bool loadDataFromWdb15DbCompressedConstantSize1(byteSource<P>& in, wordSink& sink) {
  while (sink.produced < sink.n) {
    const uint8_t c = in.byte();
    uint32_t difference = c;
    // Bytes 0 to 252 are the difference itself, 254 and 255 announce 2 or 4 more bytes, and 253 is
    // invalid. The bytes FE 01 2C add 300. A falling step needs the 4-byte form, where FFFFFFFF
    // wraps round to subtract 1.
    if (c == 253) return false;
    if (c == 254) difference = in.bigEndian(2);
    if (c == 255) difference = in.bigEndian(4);
    if (in.cut()) return false;
    loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(sink, static_cast<int32_t>(difference));
  }
  return true;
}

template <class P>
bool loadDataFromWdb15DbCompressedConstantSize2(byteSource<P>& in, wordSink& sink) {
  while (sink.produced < sink.n) {
    uint32_t difference = in.bigEndian(2);
    // 0xFFFF is the escape and not a difference, so a step of exactly 65535 has to be sent in the
    // 4-byte form.
    if (difference == 0xFFFF) difference = in.bigEndian(4);
    if (in.cut()) return false;
    loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(sink, static_cast<int32_t>(difference));
  }
  return true;
}

template <class P>
bool loadDataFromWdb15DbCompressedConstantSize4(byteSource<P>& in, wordSink& sink) {
  while (sink.produced < sink.n) {
    // There is no escape at this width: all bit patterns are differences, and the upper half of
    // the range acts as negative steps.
    const uint32_t difference = in.bigEndian(4);
    if (in.cut()) return false;
    loadDataFromWdb15DbCompressedVariableSizeApplyCorrectionsGenerateValues(sink, static_cast<int32_t>(difference));
  }
  return true;
}

}  // namespace

// Decodes one section: a big-endian first word, a method byte, then the differences or the entry
// list. T sets only the distance between the words written, never how they are coded, and each
// word fills 4 bytes. The handle is left behind the bytes consumed, so a second section can follow
// at once.
template <class P, class T>
bool cCurveDbSupport::loadDataFromWdb15DbCompressed(P& handle, unsigned long long end, char* out,
                                                    unsigned long long n) {
  static_assert(sizeof(T) == 4 || sizeof(T) == 8);
  byteSource<P> in(handle);
  const uint32_t first = in.bigEndian(4);
  if (in.cut() || in.position() > end) return false;
  wordSink sink{first, out, 0, n, sizeof(T)};
  // The first word is itself the first value, so the methods have n - 1 left to produce. With n =
  // 0 nothing may be written to out.
  if (n != 0) {
    std::memcpy(out, &first, 4);
    sink.next += sizeof(T);
    sink.produced = 1;
  }
  const uint8_t method = in.byte();
  if (in.cut()) return false;
  switch (method) {
    case kMethodDifferences1: return loadDataFromWdb15DbCompressedConstantSize1(in, sink);
    case kMethodDifferences2: return loadDataFromWdb15DbCompressedConstantSize2(in, sink);
    case kMethodDifferences4: return loadDataFromWdb15DbCompressedConstantSize4(in, sink);
    default:
      if (method < kMethodListFirst || method > kMethodListLast) return false;
      return loadDataFromWdb15DbCompressedVariableSize(in, end, sink,
                                                       unsigned(method - kMethodListBase));
  }
}

// Decodes n characters that are either stored plainly or chosen from an alphabet of 1 to 16
// characters, with the same selection and pattern scheme as the words.
template <class P>
bool cCurveDbSupport::loadDataFromWdb15DbCharSection(P& handle, unsigned long long end, char* out,
                                                     unsigned long long n, unsigned) {
  if (n == 0) return true;
  byteSource<P> in(handle);
  const uint8_t first = in.byte();
  if (in.cut()) return false;
  // A leading 0 means that the n characters follow as they are.
  if (first == 0) return in.bytes(out, n);
  if (first < 129 || first > 144) return false;
  entryList<uint8_t> alphabet;
  alphabet.size = first - 128u;
  for (unsigned i = 0; i < alphabet.size; ++i) alphabet.items[i] = in.byte();
  if (in.cut()) return false;
  // For 8 characters the bytes 82 61 62 00 50 set up the alphabet a, b with direct selection; 0x50
  // is binary 01010000 and gives a b a b a a a a.
  byteSink sink{out, 0, n};
  if (alphabet.size == 1) return loadDataFromWdb15DbCompressedVariableSizeApplyCorrections(in, end, sink, alphabet, 1);
  return applyDirectOrPatterns(in, end, sink, alphabet);
}

// The float and double instances are the strides of 4 and 8 bytes that the WDB15 block readers use
// for singles and for the halves of doubles.
#define OX_WDB15_SECTION_INSTANCES(P)                                                                         \
  template bool cCurveDbSupport::loadDataFromWdb15DbCompressed<P, float>(P&, unsigned long long, char*,      \
                                                                         unsigned long long);                \
  template bool cCurveDbSupport::loadDataFromWdb15DbCompressed<P, double>(P&, unsigned long long, char*,     \
                                                                          unsigned long long);               \
  template bool cCurveDbSupport::loadDataFromWdb15DbCharSection<P>(P&, unsigned long long, char*,            \
                                                                   unsigned long long, unsigned);

OX_WDB15_SECTION_INSTANCES(cBitWiseParser<cOxBinFile>)
OX_WDB15_SECTION_INSTANCES(cBitWiseParser<cOxMemoryFile>)

#undef OX_WDB15_SECTION_INSTANCES

}  // namespace ox3
