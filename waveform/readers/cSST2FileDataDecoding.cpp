/*
 * Decodes the bit stream of one block into arrays owned by the caller: first a small header that
 * names the block's kind, then values coded through the section's compression tables. The loaders
 * check their arguments and hand the work to shared loops, which rebuild integers from coded
 * differences, sum byte-coded differences or copy raw 64-bit values; logic text is unpacked level
 * by level. The reader's position is the state they share, so calls must follow the order of the
 * stream, and a skipped value still has to be parsed. Damage the loops notice is reported as
 * false, and the output may then be partly filled.
 */
#include <algorithm>
#include <cstring>

#include "waveform/readers/cSST2FileData.h"
#include "waveform/readers/sst2BitReads.h"

namespace ox3::SST2FileData {

namespace {

// A double value is at most 8 bytes; a longer byte count is damage.
constexpr uint32_t kMaxValueBytes = 8;
// A kind tree that is one leaf above this holds no kinds (an empty tree):
// the kind is hk_sequence, marked by a 0 bit.
constexpr uint32_t kLargestKindSymbol = 999999;

// The x doubles (or packed doubles) of the decoders' outputs: `stride`
// bytes apart, held as raw 64-bit integers until the final scaling.
class cSlots {
 public:
  // A null base stands for no output. Test the object before calling bits, setBits or setDouble,
  // because they use the base unchecked.
  cSlots(char* base, size_t stride) : base_(base), stride_(stride) {}
  explicit operator bool() const { return base_ != nullptr; }
  uint64_t bits(uint64_t i) const {
    uint64_t v;
    // Copied with memcpy because a packed record gives no guarantee that its x value is aligned
    // for 8-byte access.
    std::memcpy(&v, base_ + i * stride_, sizeof v);
    return v;
  }
  void setBits(uint64_t i, uint64_t v) const { std::memcpy(base_ + i * stride_, &v, sizeof v); }
  void setDouble(uint64_t i, double v) const { std::memcpy(base_ + i * stride_, &v, sizeof v); }

 private:
  char* base_;
  size_t stride_;
};

// The first symbol becomes the highest byte: symbols 1 and 2 with bytes = 2 give 0x0102, which is
// 258. A count of 0 reads nothing and yields 0. Callers refuse counts above 8, since the earliest
// bytes would be shifted out.
template <class File>
uint64_t readValueBytes(cBitWiseParser<File>& reader, const cCompressionTable& table, uint32_t bytes) {
  uint64_t value = 0;
  for (uint32_t i = 0; i < bytes; ++i) value = value << 8 | (table.tree.parseCode(reader) & 0xFFu);
  return value;
}

// Rebuilds integers from coded differences and turns them into scaled doubles at the end. running
// is the total to start from and is updated along the way, so a caller can carry it from one block
// into the next. With a null out the codes are parsed to move the reader past them and nothing is
// stored.
template <class File>
bool integerSequence(const cSectionData& section, cBitWiseParser<File>& reader, double scale, cSlots out,
                     uint64_t count, uint32_t skip, uint64_t& running) {
  const auto& tables = section.compressionTables;
  if (tables.size() < kTablesForValues) return false;
  // A restart code goes back to the total this call began with, which need not be zero.
  const uint64_t entry = running;
  uint64_t delta = 0, produced = 0;
  while (produced < count) {
    if (sst2BitReads::ended(reader)) return false;
    const uint32_t symbol = tables[table_deltas].tree.parseCode(reader);
    if (symbol <= kDeltaLastRepeat) {
      uint64_t run = cSectionData::parseSize(reader, tables[table_run_lengths]);
      // A run of 0 means the rest of the sequence, and a run that is too long is cut to the room
      // left. With count 10 and 7 produced, runs of 0 and 50 both become 3.
      if (run == 0 || run > count - produced) run = count - produced;
      if (!out) {
        produced += run;
        continue;
      }
      for (; run > 0; --run, ++produced) {
        // Symbol s reuses the difference s + 1 steps back. After 0, 10, 15, symbol 1 takes 10 - 0
        // and gives 25, then 15 - 10 and gives 30, so a pattern of two steps goes on. While too
        // few values exist, the last delta stays in use. The ull suffix keeps symbol + 2 from
        // wrapping in 32 bits.
        if (produced >= symbol + 2ull) delta = out.bits(produced - symbol - 1) - out.bits(produced - symbol - 2);
        running = (produced > 0 ? out.bits(produced - 1) : running) + delta;
        out.setBits(produced, running);
      }
      continue;
    }
    if (symbol == kDeltaRestart) {
      running = entry;
      delta = 0;
    } else if (symbol <= kDeltaLastSmall) {
      delta = symbol - kDeltaRestart;
    } else {
      const uint64_t bits = uint64_t{symbol} - kDeltaWideBias;
      uint64_t number = 0;
      if (!sst2BitReads::readWide(reader, number, bits)) return false;
      // The symbol gives a bit width, and the bits read are what stands below the leading one:
      // width 5 with number 3 gives 32 + 3 = 35. From width 64 on no leading one is added, because
      // shifting a 64-bit value that far is undefined.
      delta = (bits < 64 ? 1ull << bits : 0) + number;
    }
    // A skipped code is fully read but its delta is not added: from 0, deltas 4 and 6 with skip 1
    // store 6 first, not 10.
    if (skip > 0) {
      --skip;
      continue;
    }
    running += delta;
    if (out) out.setBits(produced, running);
    ++produced;
  }
  // Scaling waits until here because repeat codes subtract earlier slots as integers. A slot
  // already turned into a double would give meaningless differences.
  if (out)
    for (uint64_t i = 0; i < produced; ++i) out.setDouble(i, scale * static_cast<double>(out.bits(i)));
  // The loop looks for the end of the stream only before a code, so this test catches input that
  // ran out inside the last one.
  return !sst2BitReads::ended(reader);
}

// A stored value is the sum of the differences so far, skipped ones included: 5, 3, 4 with skip 1
// store 8 and 12 before scaling. selection, if given, names the slots to fill, and limit ends the
// loop after that many stores. out must not be null.
template <class File>
bool summedValues(const cSectionData& section, cBitWiseParser<File>& reader, double scale, cSlots out,
                  uint64_t count, uint32_t skip, const uint64_t* selection, uint64_t limit) {
  const auto& tables = section.compressionTables;
  if (tables.size() < kTablesForValues || count > ~0ull - skip) return false;
  // The positions precede the values in the stream and cover the skipped ones too, hence count +
  // skip. The test above keeps that sum from wrapping.
  if (!section.loadIncidencesVector(reader, count + skip, nullptr)) return false;
  const cCompressionTable& data = section.getDataCompressionTable(reader);
  // A byte count stays in force until a control symbol changes it, so values take 8 bytes up to
  // the first change.
  uint32_t bytes = kMaxValueBytes;
  uint64_t sum = 0, position = 0;
  while (position < count && limit != 0) {
    if (sst2BitReads::ended(reader)) return false;
    if (tables[table_control].tree.parseCode(reader) == kControlByteCount)
      bytes = cSectionData::parseSize(reader, tables[table_byte_counts]);
    if (bytes > kMaxValueBytes) return false;
    sum += readValueBytes(reader, data, bytes);
    if (skip > 0) {
      --skip;
      continue;
    }
    if (selection != nullptr) {
      // With count 5 and entries 1 and 3, slot 0 and slot 2 keep their contents, although their
      // differences still went into sum. An entry of count or more ends the selection, and later
      // slots are then all stored. An entry below position can no longer match, so entries must
      // ascend without duplicates.
      if (*selection < count) {
        if (*selection != position) {
          ++position;
          continue;
        }
        ++selection;
      } else {
        selection = nullptr;
      }
    }
    out.setDouble(position++, scale * static_cast<double>(sum));
    // The loop tests limit before it looks at the next entry, so selection needs no more than
    // limit entries.
    --limit;
  }
  return !sst2BitReads::ended(reader);
}

// Raw 64-bit values after an optional position sequence of count + skip.
template <class File>
bool rawValues(const cSectionData& section, cBitWiseParser<File>& reader, double* out, uint64_t count,
               uint32_t skip, bool withPositions, uint64_t* positions) {
  const auto& tables = section.compressionTables;
  if (tables.size() < (withPositions ? kTablesForValues : kTablesForRepeats) || count > ~0ull - skip) return false;
  if (withPositions && !section.loadIncidencesVector(reader, count + skip, positions)) return false;
  const cCompressionTable& data = section.getDataCompressionTable(reader);
  uint32_t bytes = kMaxValueBytes;
  for (uint64_t stored = 0; stored < count;) {
    if (sst2BitReads::ended(reader)) return false;
    if (tables[table_control].tree.parseCode(reader) == kControlByteCount)
      bytes = cSectionData::parseSize(reader, tables[table_byte_counts]);
    if (bytes > kMaxValueBytes) return false;
    const uint64_t value = readValueBytes(reader, data, bytes);
    // Raw values do not build on each other, so a skipped one is dropped once its bytes and a
    // possible change of byte count have been read.
    if (skip > 0) {
      --skip;
      continue;
    }
    // The bits are copied unchanged, with no scale applied, because they already are the pattern
    // of a double; a numeric conversion would alter the value.
    std::memcpy(out + stored++, &value, sizeof value);
  }
  return !sst2BitReads::ended(reader);
}

// The level text of logic records: `bytes` data symbols, one bit a level
// when there are exactly 4, else two.
class cLevelText {
 public:
  // stride must be at least 8, or the unsigned subtraction wraps to a huge level count. The first
  // 8 bytes of a record belong to its x value.
  explicit cLevelText(uint32_t stride) : levels_(stride - 8), bytes_(cSectionData::computeLogicByteSize(levels_)) {}

  template <class File>
  void changeByteCount(cBitWiseParser<File>& reader, const cSectionData& section) {
    // The new count also holds for later vectors. Cutting it to the level count bounds the work
    // per vector: with 3 levels, a count of 9 becomes 3.
    bytes_ = std::min(cSectionData::parseSize(reader, section.compressionTables[table_byte_counts]), levels_);
  }
  // Decodes one vector into `text`, or passes over it when `text` is null.
  template <class File>
  void read(cBitWiseParser<File>& reader, const cCompressionTable& data, char* text) const {
    const bool oneBit = bytes_ == 4;
    const unsigned perByte = oneBit ? 8 : 4, width = oneBit ? 1 : 2;
    uint64_t place = 0;
    for (uint32_t i = 0; i < bytes_; ++i, place += perByte) {
      const unsigned byte = data.tree.parseCode(reader) & 0xFFu;
      // The symbol was parsed before this test, which keeps the reader in step even when nothing
      // is written. Levels that no symbol reaches keep their old text: 10 levels with 2 bytes
      // change just the first 8.
      if (text == nullptr || place >= levels_) continue;
      // A partly used byte holds its levels in the low bits, first level highest. With 6 levels of
      // two bits the second byte has n = 2, so 0x07 gives levels 1 and 3, written as 1Z.
      const unsigned n = static_cast<unsigned>(std::min<uint64_t>(perByte, levels_ - place));
      for (unsigned j = 0; j < n; ++j) {
        const unsigned level = byte >> ((n - 1 - j) * width) & (oneBit ? 1u : 3u);
        text[place + j] = "01XZ"[level];
      }
    }
  }

 private:
  // Must stay declared before bytes_, whose initializer reads it, since members are initialized in
  // declaration order.
  uint32_t levels_;
  uint32_t bytes_;
};

}  // namespace

// Reads the kind and the fields that kind carries; other fields keep the defaults from the reset.
// For hk_header_sequence the reader is left in front of the number sequence, so a caller can
// decode that into its own output.
template <class File>
bool cSectionData::parseVariableWithoutData(cBitWiseParser<File>& reader, cVariableHeader& header) const {
  header = cVariableHeader();
  const auto& tables = compressionTables;
  if (tables.size() < kTablesForHeader) return false;
  const cTableLeaf& kindTree = tables[table_header_kind].tree;
  if (!kindTree.isLeaf() || kindTree.value <= kLargestKindSymbol) {
    header.kind = kindTree.parseCode(reader);
  } else {
    header.kind = hk_sequence;
    if (sst2BitReads::bit(reader) != 0) return false;
  }
  // Guards the index table_header_sizes in the switch below: kinds that need it are refused when
  // the section has too few tables.
  const bool wide = tables.size() >= kTablesForWideHeader;
  switch (header.kind) {
    case hk_sequence:
    case hk_sequence_continued:
    case hk_positions:
    case hk_header_sequence:
      header.count = parseSize(reader, tables[table_value_count]);
      break;
    case hk_raw:
      if (!wide) return false;
      header.size2 = parseSize(reader, tables[table_header_sizes]);
      break;
    case hk_counted_codes:
      if (!wide) return false;
      header.count = parseSize(reader, tables[table_value_count]);
      header.code2 = tables[table_deltas].tree.parseCode(reader);
      header.code3 = tables[table_deltas].tree.parseCode(reader);
      // This code is present in the stream only for counts above 2, and is kept one higher than it
      // was read.
      if (header.count > 2) header.code4 = tables[table_deltas].tree.parseCode(reader) + 1;
      header.size1 = parseSize(reader, tables[table_header_sizes]);
      break;
    case hk_two_sizes:
      if (!wide) return false;
      // The stream holds size2 ahead of size1, so the order of these two reads matters.
      header.size2 = parseSize(reader, tables[table_header_sizes]);
      header.size1 = parseSize(reader, tables[table_header_sizes]);
      break;
    case hk_one_size:
      if (!wide) return false;
      header.size1 = header.size2 = parseSize(reader, tables[table_header_sizes]);
      break;
    default:
      return false;
  }
  return !sst2BitReads::ended(reader);
}

// For hk_header_sequence, size1 stands behind the number sequence, which has to be decoded without
// output to find where it ends. The total it produces is dropped.
template <class File>
bool cSectionData::parseVariableImpl(cBitWiseParser<File>& reader, cVariableHeader& header) const {
  if (!parseVariableWithoutData(reader, header)) return false;
  if (header.kind != hk_header_sequence) return true;
  uint64_t running = 0;
  if (!loadDoubleValuesType1(reader, 1.0, nullptr, header.count, 0, running)) return false;
  header.size1 = parseSize(reader, compressionTables[table_header_sizes]);
  return !sst2BitReads::ended(reader);
}

// Consumes one bit, but only if the section has enough logic tables; a 1 picks the logic table.
// The bit stands once ahead of the values, so a loader calls this once, after any positions and
// before the first value. If neither table exists it throws instead of returning false.
template <class File>
const cCompressionTable& cSectionData::getDataCompressionTable(cBitWiseParser<File>& reader) const {
  if (logicCompressionTables.size() >= kTablesForValues && sst2BitReads::bit(reader) == 1)
    return logicCompressionTables[table_value_bytes];
  if (compressionTables.size() >= kTablesForValues) return compressionTables[table_value_bytes];
  throw cLoggedException("cSectionData::getDataCompressionTable bad table index.");
}

template <class File>
bool cSectionData::loadDoubleValuesType1(cBitWiseParser<File>& reader, double scale, double* out, uint64_t count,
                                         uint32_t skip, uint64_t& running) const {
  return integerSequence(*this, reader, scale, cSlots(reinterpret_cast<char*>(out), sizeof(double)), count, skip,
                         running);
}

template <class File>
bool cSectionData::loadDoubleValuesType2Sweep(cBitWiseParser<File>& reader, double scale, double* out,
                                              uint64_t count, uint32_t skip, const uint64_t* selection,
                                              uint64_t limit) const {
  // summedValues stores without testing its output, so null has to be stopped here.
  // loadDoubleValuesType1 does accept null, to pass over a sequence.
  if (out == nullptr) return false;
  return summedValues(*this, reader, scale, cSlots(reinterpret_cast<char*>(out), sizeof(double)), count, skip,
                      selection, limit);
}

template <class File>
bool cSectionData::loadDoubleValuesType2Std(cBitWiseParser<File>& reader, double* out, uint64_t count,
                                            uint64_t* positions, uint32_t skip) const {
  return out != nullptr && rawValues(*this, reader, out, count, skip, true, positions);
}

template <class File>
bool cSectionData::loadDoubleValuesType3(cBitWiseParser<File>& reader, double* out, uint64_t count,
                                         uint32_t skip) const {
  return out != nullptr && rawValues(*this, reader, out, count, skip, false, nullptr);
}

template <class File>
bool cSectionData::loadLogicValuesType1(cBitWiseParser<File>& reader, double scale, char* records, uint32_t stride,
                                        uint64_t count, uint32_t skip, uint64_t& running) const {
  // A smaller stride would make the x values of neighbouring records overlap. The text behind each
  // x value is left alone.
  if (stride < 8) return false;
  return integerSequence(*this, reader, scale, cSlots(records, stride), count, skip, running);
}

template <class File>
bool cSectionData::loadLogicValuesType2Sweep(cBitWiseParser<File>& reader, double scale, char* records,
                                             uint32_t stride, uint64_t count, uint32_t skip,
                                             const uint64_t* selection, uint64_t limit) const {
  if (stride < 8 || records == nullptr) return false;
  return summedValues(*this, reader, scale, cSlots(records, stride), count, skip, selection, limit);
}

// Fills the text of the records from byte 8 on and does not touch their x values, which
// loadLogicValuesType1 or loadLogicValuesType2Sweep can write separately.
template <class File>
bool cSectionData::loadLogicValuesType2Std(cBitWiseParser<File>& reader, char* records, uint32_t stride,
                                           uint64_t count, uint64_t* positions, uint32_t skip) const {
  if (stride < 8 || records == nullptr || compressionTables.size() < kTablesForValues || count > ~0ull - skip)
    return false;
  if (!loadIncidencesVector(reader, count + skip, positions)) return false;
  const cCompressionTable& data = getDataCompressionTable(reader);
  cLevelText text(stride);
  for (uint64_t stored = 0; stored < count;) {
    if (sst2BitReads::ended(reader)) return false;
    if (compressionTables[table_control].tree.parseCode(reader) == kControlByteCount)
      text.changeByteCount(reader, *this);
    if (skip > 0) {
      --skip;
      text.read(reader, data, nullptr);
      continue;
    }
    text.read(reader, data, records + stored++ * stride + 8);
  }
  return !sst2BitReads::ended(reader);
}

template <class File>
bool cSectionData::loadLogicValuesType3(cBitWiseParser<File>& reader, char* records, uint32_t stride,
                                        uint64_t count, uint32_t skip) const {
  if (stride < 8 || records == nullptr || compressionTables.size() < kTablesForRepeats) return false;
  const cCompressionTable& data = getDataCompressionTable(reader);
  cLevelText text(stride);
  const size_t levels = stride - 8u;
  for (uint64_t filled = 0; filled < count;) {
    if (sst2BitReads::ended(reader)) return false;
    const uint32_t control = compressionTables[table_control].tree.parseCode(reader);
    if (control > kControlVector) return false;
    if (control <= kControlLastRepeat) {
      uint64_t run = parseSize(reader, compressionTables[table_run_lengths]);
      if (run == 0 || run > count - filled) run = count - filled;
      // Control c copies the text from c + 1 records back, so after texts A and B, control 1 goes
      // on with A, B, A. If there is no such record yet, the text stays as it is. The x bytes are
      // not copied.
      for (; run > 0; --run, ++filled)
        if (filled > control)
          std::memmove(records + filled * stride + 8, records + (filled - control - 1) * stride + 8, levels);
      continue;
    }
    // A change of byte count is followed directly by a vector, so control falls through to the
    // read below.
    if (control == kControlByteCount) text.changeByteCount(reader, *this);
    if (skip > 0) {
      --skip;
      text.read(reader, data, nullptr);
      continue;
    }
    text.read(reader, data, records + filled++ * stride + 8);
  }
  return !sst2BitReads::ended(reader);
}

// The template bodies are defined in a source file, so other sources can link only with the reader
// types instantiated here. A changed signature has to be changed in this list too.
#define OX_SST2_DECODERS(File)                                                                                   \
  template bool cSectionData::parseVariableWithoutData(cBitWiseParser<File>&, cVariableHeader&) const;         \
  template bool cSectionData::parseVariableImpl(cBitWiseParser<File>&, cVariableHeader&) const;                \
  template const cCompressionTable& cSectionData::getDataCompressionTable(cBitWiseParser<File>&) const;        \
  template bool cSectionData::loadDoubleValuesType1(cBitWiseParser<File>&, double, double*, uint64_t, uint32_t, \
                                                    uint64_t&) const;                                          \
  template bool cSectionData::loadDoubleValuesType2Sweep(cBitWiseParser<File>&, double, double*, uint64_t,      \
                                                         uint32_t, const uint64_t*, uint64_t) const;           \
  template bool cSectionData::loadDoubleValuesType2Std(cBitWiseParser<File>&, double*, uint64_t, uint64_t*,     \
                                                       uint32_t) const;                                        \
  template bool cSectionData::loadDoubleValuesType3(cBitWiseParser<File>&, double*, uint64_t, uint32_t) const;  \
  template bool cSectionData::loadLogicValuesType1(cBitWiseParser<File>&, double, char*, uint32_t, uint64_t,    \
                                                   uint32_t, uint64_t&) const;                                 \
  template bool cSectionData::loadLogicValuesType2Sweep(cBitWiseParser<File>&, double, char*, uint32_t,         \
                                                        uint64_t, uint32_t, const uint64_t*, uint64_t) const;  \
  template bool cSectionData::loadLogicValuesType2Std(cBitWiseParser<File>&, char*, uint32_t, uint64_t,         \
                                                      uint64_t*, uint32_t) const;                              \
  template bool cSectionData::loadLogicValuesType3(cBitWiseParser<File>&, char*, uint32_t, uint64_t, uint32_t)  \
      const;
OX_SST2_DECODERS(cOxBinFile)
OX_SST2_DECODERS(cOxMemoryFile)
#undef OX_SST2_DECODERS

}  // namespace ox3::SST2FileData
