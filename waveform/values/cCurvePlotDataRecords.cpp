// Sparse records, position-x pairs and the text layouts of the value buffer.

#include <algorithm>

#include "waveform/values/cCurvePlotData.h"

namespace ox3 {

namespace {

// Reads, writes and converts the value buffer of cCurvePlotData under several layouts: records led
// by a position, strings behind 8-byte length words, lists of such strings behind a count word,
// texts behind a table of 32-bit end offsets, and zero-padded strings of fixed size. The buffer
// carries no mark of its layout, so a reader has to match the method that filled it. Fixed-size
// records are found by multiplying the index, while length-prefixed ones are walked from the
// start. Bytes are copied in and out because entries may be unaligned.
unsigned long long readU64(const char* at) {
  unsigned long long v;
  std::memcpy(&v, at, 8);
  return v;
}

unsigned readU32(const char* at) {
  unsigned v;
  std::memcpy(&v, at, 4);
  return v;
}

}  // namespace

// An index out of range, or a record too short for a position, gives a position of all one bits
// and an empty text. A record of exactly 8 bytes also has an empty text, but a real position.
void cCurvePlotData::getSparseValueVectorPair(unsigned index, unsigned long long& position, std::string& text) const {
  if (index >= size() || elementSize < 8) {
    position = ~0ull;
    text.clear();
    return;
  }
  const char* record = data + static_cast<size_t>(index) * elementSize;
  position = readU64(record);
  text.assign(record + 8, elementSize - 8);
}

bool cCurvePlotData::findSparseValueVectorPair(unsigned target, unsigned long long& hint, std::string& text) const {
  // The text is copied inside the callback, so it keeps its old contents if no record is handed
  // over.
  return findSparseRecord(target, hint, [this, &text](unsigned long long index) {
    text.assign(data + index * elementSize + 8, elementSize - 8);
  });
}

// Renumbers the records after positions were inserted into the x array. The inserted positions are
// in the new numbering, and both they and the records must ascend, as one cursor passes over the
// list once. Records at 0, 1, 2 with 1 and 2 inserted become 0, 3, 4.
void cCurvePlotData::insertSparsePositions(const std::vector<unsigned>& insertedPositions) {
  const size_t n = size();
  if (insertedPositions.empty() || n == 0) return;
  unsigned long long shift = 0;
  size_t cursor = 0;
  for (size_t i = 0; i < n; ++i) {
    char* record = data + i * elementSize;
    unsigned long long p = readU64(record) + shift;
    // The comparison uses the already shifted p, so a run of adjacent insertions pushes a record
    // past all of them. The 32-bit bound keeps a larger p from using up the whole list, since
    // every inserted position is below it.
    while (cursor < insertedPositions.size() && p < (1ull << 32) && insertedPositions[cursor] <= p) {
      ++shift;
      ++p;
      ++cursor;
    }
    std::memcpy(record, &p, 8);
  }
}

// Swaps the leading x of each record for its position in place, which works because both take 8
// bytes. The lookup needs the exact double; an x that is not a key gets position 0.
void cCurvePlotData::convertDoubleParameterizedLogicToSparseLogic(
    const std::map<double, unsigned long long>& positionOfX) {
  const size_t n = size();
  for (size_t i = 0; i < n; ++i) {
    char* record = data + i * elementSize;
    double x;
    std::memcpy(&x, record, 8);
    const auto found = positionOfX.find(x);
    const unsigned long long position = found == positionOfX.end() ? 0 : found->second;
    std::memcpy(record, &position, 8);
  }
}

bool cCurvePlotData::convertToSparseCurve(unsigned count, unsigned oldSize, unsigned newSize, unsigned maxPosition) {
  if (newSize <= oldSize || oldSize == 0) return false;
  const unsigned d = newSize - oldSize;
  if (d != 4 && d != 8) return false;
  // Counts the records that fit the old capacity, not those in use. The position table gets m
  // slots and the values follow it: 40 bytes of 4-byte values widened to 8 give m 10, a storage of
  // 80 bytes and values from byte 40.
  const size_t m = capacityBytes / oldSize;
  if (!resizeStorage(m * newSize)) return false;
  // The values must move before the positions are written over their old place, and the two ranges
  // may overlap.
  if (usedBytes != 0) std::memmove(data + d * m, data, usedBytes);
  if (d == 4) {
    for (unsigned i = 0; i < count; ++i) std::memcpy(data + static_cast<size_t>(i) * 4, &i, 4);
  } else {
    // Wide positions are held at the last valid one: maxPosition 3 and count 5 give 0, 1, 2, 2, 2.
    // The narrow form above numbers the records without a bound.
    const unsigned long long last = static_cast<unsigned>(maxPosition - 1u);
    for (unsigned i = 0; i < count; ++i) {
      const unsigned long long position = i < maxPosition ? i : last;
      std::memcpy(data + static_cast<size_t>(i) * 8, &position, 8);
    }
  }
  usedBytes = static_cast<size_t>(count) * newSize;
  elementSize = newSize;
  return true;
}

// Run before a conversion writes anything: slots are overwritten in place, so a bad position met
// halfway would leave a mix of positions and x values. Only the first 4 bytes of a slot are
// examined, whatever its width.
bool cCurvePlotData::sparsePositionsBelow(unsigned count, size_t slot) const {
  const unsigned n = size();
  for (unsigned i = 0; i < n; ++i)
    if (readU32(data + static_cast<size_t>(i) * slot) >= count) return false;
  return true;
}

bool cCurvePlotData::convertSparseVariableToParameterizedVariable(const float* x, unsigned xCount) {
  if (x == nullptr || !sparsePositionsBelow(xCount, 4)) return false;
  const unsigned n = size();
  for (unsigned i = 0; i < n; ++i) {
    const float value = x[readU32(data + static_cast<size_t>(i) * 4)];
    std::memcpy(data + static_cast<size_t>(i) * 4, &value, 4);
  }
  return true;
}

// The slot has 4 bytes, so a double x is narrowed to float to fit where its position was.
bool cCurvePlotData::convertSparseFloatVariableToParameterizedVariable(const double* x, unsigned xCount) {
  if (x == nullptr || !sparsePositionsBelow(xCount, 4)) return false;
  const unsigned n = size();
  for (unsigned i = 0; i < n; ++i) {
    const float value = static_cast<float>(x[readU32(data + static_cast<size_t>(i) * 4)]);
    std::memcpy(data + static_cast<size_t>(i) * 4, &value, 4);
  }
  return true;
}

// Here the slot has 8 bytes and takes the double unchanged, although the position is still read
// from its first 4 bytes.
bool cCurvePlotData::convertSparseVariableToParameterizedVariable(const double* x, unsigned xCount) {
  if (x == nullptr || !sparsePositionsBelow(xCount, 8)) return false;
  const unsigned n = size();
  for (unsigned i = 0; i < n; ++i) {
    const double value = x[readU32(data + static_cast<size_t>(i) * 8)];
    std::memcpy(data + static_cast<size_t>(i) * 8, &value, 8);
  }
  return true;
}

bool cCurvePlotData::pushBackStringValue(const std::string& text) {
  const size_t length = text.size();
  const size_t needed = usedBytes + 8 + length;
  // The extra amount equals ten more strings of this length with their length words: for 5
  // characters, 10 times 13 is 130.
  if (needed > capacityBytes && !enlargeTo(needed, 10 * length + 80)) return false;
  const unsigned long long word = length;
  std::memcpy(data + usedBytes, &word, 8);
  if (length != 0) std::memcpy(data + usedBytes + 8, text.data(), length);
  usedBytes = needed;
  ++recordCount;
  return true;
}

// Takes a byte offset and moves it to the next string, so that repeated calls read the strings in
// order.
void cCurvePlotData::getStringValueAtPosition(size_t& position, std::string& text) const {
  if (position + 8 > usedBytes) {
    text.clear();
    position = usedBytes;
    return;
  }
  const size_t length = static_cast<unsigned>(readU64(data + position));
  const size_t available = usedBytes - position - 8;
  text.assign(data + position + 8, std::min(length, available));
  // Advances by the stored length even if the text was cut at the end of the data. With 20 bytes
  // used and a stored length of 50 at offset 0, the text has 12 bytes and position becomes 58; the
  // next call then returns an empty text and sets position to 20.
  position += 8 + length;
}

// Strings vary in length, so every earlier one is stepped over and the cost grows with index. An
// index out of range gives an empty string, just like a stored empty one.
std::string cCurvePlotData::getStringValue(unsigned index) const {
  std::string text;
  if (index >= recordCount) return text;
  size_t position = 0;
  for (unsigned i = 0; i < index && position < usedBytes; ++i) {
    if (position + 8 > usedBytes) return text;
    position += 8 + static_cast<unsigned>(readU64(data + position));
  }
  getStringValueAtPosition(position, text);
  return text;
}

void cCurvePlotData::pushBackStringVector(const std::vector<std::string>& strings) {
  const unsigned saved = elementSize, records = recordCount;
  elementSize = 0;
  const bool counted = pushBackValue<unsigned long long>(strings.size());
  if (counted) {
    for (const std::string& text : strings) pushBackStringValue(text);
  }
  elementSize = saved;
  // Each pushed string raised recordCount, but the list is one record, so the count is rebuilt
  // from the saved value.
  recordCount = records + (counted ? 1 : 0);
}

// Appends to strings without clearing it. The loop also ends with the data, so a stored count that
// is too large cannot run on.
void cCurvePlotData::getStringVectorAtPosition(size_t& position, std::vector<std::string>& strings) const {
  if (position + 8 > usedBytes) {
    position = usedBytes;
    return;
  }
  const unsigned long long count = readU64(data + position);
  position += 8;
  for (unsigned long long i = 0; i < count && position < usedBytes; ++i) {
    std::string text;
    getStringValueAtPosition(position, text);
    strings.push_back(std::move(text));
  }
}

void cCurvePlotData::getStringVector(unsigned index, std::vector<std::string>& strings) const {
  strings.clear();
  if (index >= recordCount) return;
  size_t position = 0;
  for (unsigned i = 0; i < index; ++i) {
    if (position + 8 > usedBytes) return;
    const unsigned long long count = readU64(data + position);
    position += 8;
    for (unsigned long long k = 0; k < count && position + 8 <= usedBytes; ++k) {
      // Earlier lists are skipped through their length words alone, without copying any text.
      position += 8 + static_cast<unsigned>(readU64(data + position));
    }
  }
  getStringVectorAtPosition(position, strings);
}

// Widens the offset table to count entries and moves the text behind it; recordCount and usedBytes
// are not updated here. For "ab" and "c" the offsets are 2 and 3 with text at byte 8; a count of 4
// needs 19 bytes, moves the text to byte 16 and adds two offsets of 3.
bool cCurvePlotData::reserveForUint32StringValues(unsigned count, size_t bytes) {
  const unsigned k = recordCount;
  size_t length = 0;
  if (k != 0 && data != nullptr) {
    // The last end offset is the text length; it never reaches past the
    // bytes in use.
    const size_t table = static_cast<size_t>(k) * 4;
    const size_t present = usedBytes > table ? usedBytes - table : 0;
    length = std::min<size_t>(readU32(data + table - 4), present);
  }
  const size_t needed = std::max(bytes, static_cast<size_t>(count) * 4 + length);
  if (needed > capacityBytes && !enlargeTo(needed, 0)) return false;
  if (k == 0 || data == nullptr) return true;
  const unsigned entry = static_cast<unsigned>(length);
  // Must precede the loop below, whose first new offset lands where the text used to begin.
  if (count != k) std::memmove(data + static_cast<size_t>(count) * 4, data + static_cast<size_t>(k) * 4, length);
  // Repeating the text length as end offset makes each added entry an empty string.
  for (unsigned i = k; i < count; ++i) std::memcpy(data + static_cast<size_t>(i) * 4, &entry, 4);
  return true;
}

void cCurvePlotData::getUint32StringValue(unsigned index, std::string& text) const {
  text.clear();
  const unsigned n = size();
  if ((elementSize == 0 && recordCount == 0) || index >= n || data == nullptr) return;
  const size_t textStart = static_cast<size_t>(n) * 4;
  if (textStart > usedBytes) return;
  const size_t textLength = usedBytes - textStart;
  // A string starts where the previous one ends, and the first at 0. With offsets 2 and 3, index 1
  // covers the text bytes from 2 up to 3.
  size_t start = index == 0 ? 0 : readU32(data + static_cast<size_t>(index - 1) * 4);
  size_t end = readU32(data + static_cast<size_t>(index) * 4);
  end = std::min(end, textLength);
  // Limiting start to the already limited end keeps the unsigned length below from wrapping when
  // offsets do not ascend.
  start = std::min(start, end);
  text.assign(data + textStart + start, end - start);
}

std::string cCurvePlotData::getUint32StringValue(unsigned index) const {
  std::string text;
  getUint32StringValue(index, text);
  return text;
}

// Longer texts are cut and shorter ones padded with zeros: with elementSize 4, "abcdef" is stored
// as "abcd", and "ab" gets two zero bytes.
bool cCurvePlotData::pushBackConstantSizeString(const std::string& text) {
  if (elementSize == 0) return false;
  const size_t needed = usedBytes + elementSize;
  if (needed > capacityBytes && !enlargeTo(needed, elementSize)) return false;
  const size_t copied = std::min<size_t>(text.size(), elementSize);
  if (copied != 0) std::memcpy(data + usedBytes, text.data(), copied);
  std::memset(data + usedBytes + copied, 0, elementSize - copied);
  usedBytes = needed;
  return true;
}

void cCurvePlotData::getConstantSizeStringValue(unsigned index, std::string& text) const {
  text.clear();
  if (elementSize == 0 || data == nullptr || index >= size()) return;
  const char* record = data + static_cast<size_t>(index) * elementSize;
  size_t length = elementSize;
  while (length > 0 && record[length - 1] == '\0') --length;
  text.assign(record, length);
}

std::string cCurvePlotData::getConstantSizeStringValue(unsigned index) const {
  std::string text;
  getConstantSizeStringValue(index, text);
  return text;
}

}  // namespace ox3
