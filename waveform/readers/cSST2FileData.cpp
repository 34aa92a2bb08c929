/*
 * Decodes the bit-level codes of SST2 data and holds the tables they need. Codes are entered into
 * binary trees by insertLeaf, and parseCode later walks such a tree to turn bits into symbols.
 * parseSize and loadIncidencesVector build on those symbols, reading further bits where a symbol
 * stands for a range of values. Analyses, sections and tables are nested vectors that grow on
 * demand, so a reference into one lasts only until that vector grows again.
 */
#include "waveform/readers/cSST2FileData.h"

#include <ios>

#include "waveform/readers/sst2BitReads.h"

namespace ox3 {

namespace SST2FileData {

namespace {

// Paths longer than this cannot come from a 16-bit code pattern and would
// only deepen the recursion.
constexpr unsigned kMaxCodeLength = 32;

}  // namespace

// The code is left-aligned: its sign bit picks the child and a shift brings up the next bit.
// Length 2 with code 0x8000 goes to child 1, then to child 0. Past 16 bits the code is all zero,
// so longer paths go on through child 0.
bool cTableLeaf::insertLeaf(unsigned length, uint16_t code, uint32_t symbol) {
  if (length == 0) {
    value = symbol;
    return true;
  }
  if (value != kNoValue || length > kMaxCodeLength) return false;
  // Both children are made at once, so a branch no code uses is a leaf holding kNoValue.
  if (children.size() != 2) children.resize(2);
  cTableLeaf& next = static_cast<int16_t>(code) < 0 ? children[1] : children[0];
  return next.insertLeaf(length - 1, static_cast<uint16_t>(code << 1), symbol);
}

// The result is right-aligned, unlike the code given to insertLeaf: length 2 with 0x8000 comes
// back as 2. Leading zeros are lost, so the paths 1 and 01 both give 1.
uint32_t cTableLeaf::findCorrespondingCode(unsigned depth, uint32_t code, uint32_t symbol) const {
  if (isLeaf()) return value == symbol ? code : kNoValue;
  const uint32_t zero = children[0].findCorrespondingCode(depth + 1, code * 2, symbol);
  // kNoValue is above the limit as well, so this one comparison covers both a miss and a code that
  // is too large; either way the search goes on in child 1.
  if (zero < 10000) return zero;
  if (children.size() < 2) return kNoValue;
  const uint32_t one = children[1].findCorrespondingCode(depth + 1, code * 2 + 1, symbol);
  return one > 9999 ? kNoValue : one;
}

bool cTableLeaf::containsValue(uint32_t symbol) const {
  if (isLeaf()) return value == symbol;
  for (const cTableLeaf& child : children)
    if (child.containsValue(symbol)) return true;
  return false;
}

void cTableLeaf::dump(std::ostream& out) const { dump(out, 0, 0); }

void cTableLeaf::dump(std::ostream& out, unsigned depth, uint32_t code) const {
  if (isLeaf()) {
    // The limit also hides unused leaves, since kNoValue lies far above it.
    if (value <= 999)
      out << '(' << std::dec << depth << ", 0x" << std::hex << (code & 0xFFFFu) << " ~ 0x" << value << " ~ "
          << std::dec << value << ") ";
    return;
  }
  for (uint32_t branch = 0; branch < children.size() && branch < 2; ++branch)
    children[branch].dump(out, depth + 1, code * 2 + branch);
}

template <class File>
uint32_t cTableLeaf::parseCode(cBitWiseParser<File>& reader) const {
  const cTableLeaf* node = this;
  while (!node->isLeaf()) {
    if (sst2BitReads::ended(reader)) break;
    const unsigned branch = sst2BitReads::bit(reader);
    // The second check discards a bit read at the end of the data before it can choose a child.
    if (sst2BitReads::ended(reader)) break;
    if (branch >= node->children.size()) break;
    node = &node->children[branch];
  }
  return node->value;
}

// Tables are only ever added, never cut. Those created on the way to index are empty, and growth
// can move the existing ones, so earlier references to them must not be kept.
void cSectionData::resizeCompressionTables(unsigned index) {
  if (compressionTables.size() <= index) compressionTables.resize(index + 1ull);
}

cCompressionTable& cSectionData::insertCompressionTable(unsigned index, const cCompressionTable& table) {
  resizeCompressionTables(index);
  return compressionTables[index] = table;
}

cCompressionTable& cSectionData::insertLogicCompressionTable(unsigned index, const cCompressionTable& table) {
  if (logicCompressionTables.size() <= index) logicCompressionTables.resize(index + 1ull);
  return logicCompressionTables[index] = table;
}

template <class File>
uint32_t cSectionData::parseSize(cBitWiseParser<File>& reader, const cCompressionTable& table) {
  const uint32_t symbol = table.tree.parseCode(reader);
  if (symbol <= kSizeLastSmall) return symbol;
  // Symbol 17 means 4 more bits and sizes 17 to 32, symbol 18 means 5 bits and 33 to 64, so the
  // ranges join up without a gap after 16.
  const uint64_t bits = uint64_t{symbol} - kSizeWideBias;
  uint64_t number = 0;
  if (!sst2BitReads::readWide(reader, number, bits)) return static_cast<uint32_t>(number);
  // Shifting a 64-bit value by 64 or more is undefined, hence the test.
  const uint64_t power = bits < 64 ? 1ull << bits : 0;
  return static_cast<uint32_t>(power + 1 + number);
}

template <class File, class T>
bool cSectionData::parseUIntegerReverse(cBitWiseParser<File>& reader, T& value, unsigned bits) {
  value = 0;
  // A width too large for T is refused before any bit is read, leaving value at 0.
  if (bits > sizeof(T) * 8) return false;
  uint64_t number = 0;
  const bool complete = sst2BitReads::readWide(reader, number, bits);
  value = static_cast<T>(number);
  return complete;
}

template <class File>
bool cSectionData::loadIncidencesVector(cBitWiseParser<File>& reader, uint64_t count, uint64_t* positions) const {
  // Table 3 is the higher of the two used here, so its presence implies that of table 1.
  if (compressionTables.size() <= table_run_lengths) return false;
  const cTableLeaf& symbols = compressionTables[table_deltas].tree;
  uint64_t running = 0, delta = 0, produced = 0;
  auto produce = [&] {
    running += delta;
    if (positions != nullptr) positions[produced] = running;
    ++produced;
  };
  while (produced < count) {
    if (sst2BitReads::ended(reader)) return false;
    const uint32_t symbol = symbols.parseCode(reader);
    if (symbol <= kDeltaLastRepeat) {
      uint64_t run = parseSize(reader, compressionTables[table_run_lengths]);
      // Checked before run is used, because a length cut short could be 0 and pass for the end
      // mark.
      if (sst2BitReads::ended(reader)) return false;
      // A run of 0 ends the sequence early and still succeeds. The entry after the last position
      // becomes all ones and later ones are not written, so a caller has to look for that mark.
      if (run == 0) {
        if (positions != nullptr) positions[produced] = ~0ull;
        return true;
      }
      if (run > count - produced) run = count - produced;
      // Without an output array the values are not needed, only how many the run covers.
      if (positions == nullptr) {
        produced += run;
        continue;
      }
      for (; run > 0; --run, ++produced) {
        // Symbol s repeats the last s + 1 deltas in turn. After 10, 13, 20, symbol 1 adds 3, 7, 3
        // and gives 23, 30, 33. With too few earlier positions the current delta is kept.
        if (produced >= symbol + 2ull) delta = positions[produced - symbol - 1] - positions[produced - symbol - 2];
        running = (produced > 0 ? positions[produced - 1] : running) + delta;
        positions[produced] = running;
      }
    } else if (symbol == kDeltaRestart) {
      running = 0;
      delta = 0;
      produce();
    } else if (symbol <= kDeltaLastSmall) {
      delta = symbol - kDeltaRestart;
      produce();
    } else {
      // Symbol 44 reads 4 bits for deltas 16 to 31, following on from the largest small delta, 15.
      const uint64_t bits = uint64_t{symbol} - kDeltaWideBias;
      uint64_t number = 0;
      if (!sst2BitReads::readWide(reader, number, bits)) return false;
      delta = (bits < 64 ? 1ull << bits : 0) + number;
      produce();
    }
  }
  return !sst2BitReads::ended(reader);
}

// Asking for a section creates it, so use the const form where a lookup must not change the data.
cSectionData& cAnalysisData::sectionData(unsigned index) {
  if (sections.size() <= index) sections.resize(index + 1ull);
  return sections[index];
}

const cSectionData& cAnalysisData::sectionData(unsigned index) const { return sections.at(index); }

std::vector<cCompressionTable>& cAnalysisData::compressionTables(unsigned index) {
  return sectionData(index).compressionTables;
}

const std::vector<cCompressionTable>& cAnalysisData::compressionTables(unsigned index) const {
  return sectionData(index).compressionTables;
}

std::vector<cCompressionTable>& cAnalysisData::logicCompressionTables(unsigned index) {
  return sectionData(index).logicCompressionTables;
}

const std::vector<cCompressionTable>& cAnalysisData::logicCompressionTables(unsigned index) const {
  return sectionData(index).logicCompressionTables;
}

// Assigning a fresh object also restores the defaults that are not zero: scaleFactor 1.0 and
// indexWord -1.
void cAnalysisData::clear() { *this = cAnalysisData(); }

// The templates are defined in this source file, so other sources can link only to the instances
// listed here. Another reader type, or another integer type for parseUIntegerReverse, needs its
// own entry.
#define OX_SST2_PRIMITIVES(File)                                                                             \
  template uint32_t cTableLeaf::parseCode(cBitWiseParser<File>&) const;                                      \
  template uint32_t cSectionData::parseSize(cBitWiseParser<File>&, const cCompressionTable&);                \
  template bool cSectionData::parseUIntegerReverse(cBitWiseParser<File>&, uint32_t&, unsigned);             \
  template bool cSectionData::parseUIntegerReverse(cBitWiseParser<File>&, uint64_t&, unsigned);             \
  template bool cSectionData::loadIncidencesVector(cBitWiseParser<File>&, uint64_t, uint64_t*) const;
OX_SST2_PRIMITIVES(cOxBinFile)
OX_SST2_PRIMITIVES(cOxMemoryFile)
#undef OX_SST2_PRIMITIVES

}  // namespace SST2FileData

// Growing may move the analyses, so fetch the reference again after asking for a higher index.
SST2FileData::cAnalysisData& cSST2FileData::analysisData(unsigned index) {
  if (analyses.size() <= index) analyses.resize(index + 1ull);
  return analyses[index];
}

const SST2FileData::cAnalysisData& cSST2FileData::analysisData(unsigned index) const { return analyses.at(index); }

}  // namespace ox3
