#ifndef OX_WAVEFORM_READERS_CSST2FILEDATA_H
#define OX_WAVEFORM_READERS_CSST2FILEDATA_H

#include <cstdint>
#include <ostream>
#include <vector>

#include "base/cExceptions.h"
#include "base/parsers/cBitWiseParser.h"

namespace ox3 {

namespace SST2FileData {

constexpr uint32_t kNoValue = 0xFFFFFFFFu;

// The compression tables of a section by number, and how many a decoder
// needs before it reads anything.
enum table_number : unsigned {
  table_deltas = 1,
  table_control = 2,
  table_run_lengths = 3,
  table_byte_counts = 4,
  table_value_bytes = 5,
  table_header_kind = 10,
  table_value_count = 11,
  table_header_sizes = 12,
};
constexpr unsigned kTablesForValues = table_value_bytes + 1;
constexpr unsigned kTablesForRepeats = 8;
constexpr unsigned kTablesForHeader = table_header_sizes;
constexpr unsigned kTablesForWideHeader = table_header_sizes + 1;

// What a variable header announces of its block's data. Kind 5 and kinds
// above hk_one_size are refused; hk_counted_codes to hk_one_size have a
// header but no loader decodes them.
enum header_kind : uint32_t {
  hk_sequence = 0,            // an integer sequence from the start
  hk_sequence_continued = 1,  // an integer sequence going on from the block before
  hk_positions = 2,           // a position sequence, then summed or raw values
  hk_raw = 3,                 // raw values
  hk_header_sequence = 4,     // an integer sequence inside the header, then size 1
  hk_counted_codes = 6,
  hk_two_sizes = 7,
  hk_one_size = 8,
};

// The symbols of the delta table: a repeat of the delta of an earlier
// value (0 to 27), a restart (28), a small delta of symbol - 28 (up to
// 43), or above that a delta of 2^(symbol - 40) plus that many more bits.
constexpr uint32_t kDeltaLastRepeat = 27;
constexpr uint32_t kDeltaRestart = 28;
constexpr uint32_t kDeltaLastSmall = 43;
constexpr uint32_t kDeltaWideBias = 40;
// The symbols of the control table: a repeat of earlier logic vectors (0
// to 22), a new byte count before the next value (23), a logic vector (24).
// The double decoders only look for the new byte count.
constexpr uint32_t kControlLastRepeat = 22;
constexpr uint32_t kControlByteCount = 23;
constexpr uint32_t kControlVector = 24;
// The symbols of a size code: the size itself (up to 16), or above that a
// size of 2^(symbol - 13) + 1 plus that many more bits.
constexpr uint32_t kSizeLastSmall = 16;
constexpr uint32_t kSizeWideBias = 13;

// One node of a prefix code tree: a leaf holds a symbol, an inner node has
// exactly two children (child 0 on a 0 bit, child 1 on a 1 bit). A single
// leaf decodes its value without reading a bit.
class cTableLeaf {
 public:
  uint32_t value = kNoValue;
  std::vector<cTableLeaf> children;

  bool isLeaf() const { return children.empty(); }
  // Enters `symbol` at the path of the top `length` bits of `code`, first
  // bit most significant. False, with this node unchanged, where the path
  // passes a node that already holds a value.
  bool insertLeaf(unsigned length, uint16_t code, uint32_t symbol);
  // The path code of the leaf holding `symbol` (call with 0, 0); codes of
  // 10000 and more are not found. kNoValue when not found.
  uint32_t findCorrespondingCode(unsigned depth, uint32_t code, uint32_t symbol) const;
  bool containsValue(uint32_t symbol) const;
  // "(depth, 0xcode ~ 0xvalue ~ value) " per leaf holding a value up to 999.
  void dump(std::ostream& out) const;
  // One symbol, walking the tree bit by bit. At the end of the data the
  // walk stops and the value of the node reached is answered.
  template <class File>
  uint32_t parseCode(cBitWiseParser<File>& reader) const;

 private:
  void dump(std::ostream& out, unsigned depth, uint32_t code) const;
};

class cCompressionTable {
 public:
  uint32_t words[4] = {0, 0, 0, 0};  // carried, read by no decoder
  cTableLeaf tree;
};

// The header that opens a variable's data in one section; every field is
// kNoValue until decoded.
struct cVariableHeader {
  uint32_t kind = kNoValue;
  uint32_t code1 = kNoValue;
  uint32_t code2 = kNoValue;
  uint32_t code3 = kNoValue;
  uint32_t code4 = kNoValue;
  uint32_t count = kNoValue;
  uint32_t size1 = kNoValue;
  uint32_t size2 = kNoValue;
};

// One section of an analysis with the code tables its data is decoded by
// (numbered as table_number says). The decoders
// are templates over the two bit readers. None of them allocates, writes
// more than `count` entries (plus the skipped ones for positions) or reads
// on past the end of the data: they answer false there.
// A logic record is `stride` bytes: an 8-byte x double, then one character
// per level ('0', '1', 'X', 'Z').
class cSectionData {
 public:
  double endPosition = 0.0;  // x where the section ends, already scaled
  std::vector<cCompressionTable> compressionTables;
  std::vector<cCompressionTable> logicCompressionTables;  // only table_value_bytes is used

  void resizeCompressionTables(unsigned index);
  cCompressionTable& insertCompressionTable(unsigned index, const cCompressionTable& table);
  cCompressionTable& insertLogicCompressionTable(unsigned index, const cCompressionTable& table);
  // Bytes of `levels` 2-bit levels, rounded up.
  static unsigned computeLogicByteSize(unsigned levels) { return static_cast<unsigned>((levels * 2ull + 7) / 8); }

  // A size code; at the end of the data the bits gathered so far.
  template <class File>
  static uint32_t parseSize(cBitWiseParser<File>& reader, const cCompressionTable& table);
  // `bits` bits (at most the width of T), most significant first; false at
  // the end of the data with `value` holding the bits read.
  template <class File, class T>
  static bool parseUIntegerReverse(cBitWiseParser<File>& reader, T& value, unsigned bits);
  // A delta-coded sequence of `count` positions (written when `positions`
  // is given, which has room for `count`). False without tables 1 and 3 or
  // at the end of the data.
  template <class File>
  bool loadIncidencesVector(cBitWiseParser<File>& reader, uint64_t count, uint64_t* positions) const;

  template <class File>
  bool parseVariableWithoutData(cBitWiseParser<File>& reader, cVariableHeader& header) const;
  // As above; an hk_header_sequence header is followed by an integer
  // sequence, passed over, and its size 1.
  template <class File>
  bool parseVariableImpl(cBitWiseParser<File>& reader, cVariableHeader& header) const;
  // Reads the selecting bit when there are logic tables. Throws
  // cLoggedException "cSectionData::getDataCompressionTable bad table
  // index." when neither table_value_bytes exists.
  template <class File>
  const cCompressionTable& getDataCompressionTable(cBitWiseParser<File>& reader) const;

  // Integer sequence from `running` (handed back), written as scale × value.
  template <class File>
  bool loadDoubleValuesType1(cBitWiseParser<File>& reader, double scale, double* out, uint64_t count,
                             uint32_t skip, uint64_t& running) const;
  // Running sums of the value bytes, scale × sum stored at the selected
  // positions (all when `selection` is null or runs out), `limit` at most.
  template <class File>
  bool loadDoubleValuesType2Sweep(cBitWiseParser<File>& reader, double scale, double* out, uint64_t count,
                                  uint32_t skip, const uint64_t* selection, uint64_t limit) const;
  // `positions` has room for count + skip.
  template <class File>
  bool loadDoubleValuesType2Std(cBitWiseParser<File>& reader, double* out, uint64_t count, uint64_t* positions,
                                uint32_t skip) const;
  template <class File>
  bool loadDoubleValuesType3(cBitWiseParser<File>& reader, double* out, uint64_t count, uint32_t skip) const;

  template <class File>
  bool loadLogicValuesType1(cBitWiseParser<File>& reader, double scale, char* records, uint32_t stride,
                            uint64_t count, uint32_t skip, uint64_t& running) const;
  template <class File>
  bool loadLogicValuesType2Sweep(cBitWiseParser<File>& reader, double scale, char* records, uint32_t stride,
                                 uint64_t count, uint32_t skip, const uint64_t* selection, uint64_t limit) const;
  template <class File>
  bool loadLogicValuesType2Std(cBitWiseParser<File>& reader, char* records, uint32_t stride, uint64_t count,
                               uint64_t* positions, uint32_t skip) const;
  template <class File>
  bool loadLogicValuesType3(cBitWiseParser<File>& reader, char* records, uint32_t stride, uint64_t count,
                            uint32_t skip) const;
};

class cAnalysisData {
 public:
  double scaleFactor = 1.0;  // multiplies every integer-coded sequence
  uint32_t words[4] = {0, 0, 0, 0};
  int32_t indexWord = -1;
  std::vector<cTableLeaf> codeTrees;
  std::vector<cSectionData> sections;

  // Non-const forms extend the sections to `index` + 1; const forms throw
  // std::out_of_range past the end.
  cSectionData& sectionData(unsigned index);
  const cSectionData& sectionData(unsigned index) const;
  std::vector<cCompressionTable>& compressionTables(unsigned index);
  const std::vector<cCompressionTable>& compressionTables(unsigned index) const;
  std::vector<cCompressionTable>& logicCompressionTables(unsigned index);
  const std::vector<cCompressionTable>& logicCompressionTables(unsigned index) const;
  void clear();
};

}  // namespace SST2FileData

// The decoded index of one SST2 database, owned by its file record, and
// the loaders of its curves. A curve's block references A and B (equal
// lengths) hold the analysis index in A[0] and per block the data offset
// and value-count end in A, the end offset and the skip in B. The loaders
// answer 0 or 3 and log nothing; what they wrote before a failure stays.
// Offsets and counts are 64-bit on both readers; a skip above 2^32 - 1 is
// refused.
class cSST2FileData {
 public:
  std::vector<SST2FileData::cAnalysisData> analyses;

  SST2FileData::cAnalysisData& analysisData(unsigned index);
  // Throws std::out_of_range past the end.
  const SST2FileData::cAnalysisData& analysisData(unsigned index) const;

  // Plain doubles (kinds 64 to 70); `out` has room for `count`.
  template <class File>
  returnCode loadDoubleValues(cBitWiseParser<File>& reader, unsigned kind, double* out, uint32_t count,
                              const std::vector<unsigned long long>& a,
                              const std::vector<unsigned long long>& b) const;
  // x/y doubles, each with room for `count`. `closing` false: the caller
  // drops the last value.
  template <class File>
  returnCode loadParameterizedDoubleValues(cBitWiseParser<File>& reader, unsigned kind, double* x, double* y,
                                           uint32_t count, const std::vector<unsigned long long>& a,
                                           const std::vector<unsigned long long>& b, bool& closing) const;
  // Logic records of `stride` bytes, room for `count`.
  template <class File>
  returnCode loadParameterizedLogicVecorValues(cBitWiseParser<File>& reader, unsigned kind, char* records,
                                               uint32_t stride, uint32_t count,
                                               const std::vector<unsigned long long>& a,
                                               const std::vector<unsigned long long>& b, bool& closing) const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CSST2FILEDATA_H
