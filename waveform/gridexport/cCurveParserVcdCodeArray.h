#ifndef OX_WAVEFORM_GRIDEXPORT_CCURVEPARSERVCDCODEARRAY_H
#define OX_WAVEFORM_GRIDEXPORT_CCURVEPARSERVCDCODEARRAY_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ox3 {

// The identifier codes of a value change dump in both directions: the code
// a writer gives its n-th variable, and a table from the codes a reader
// meets to their variable indices. A code's table position is its base-95
// number (wrapping at 2^32); positions below 2^24 live in a vector grown in
// steps of 1024, higher ones in a map, so a long code from a file costs one
// map entry instead of a table up to its position. No locking.
class cCurveParserVcdCodeArray {
 public:
  static constexpr uint32_t noVariable = 0xFFFFFFFFu;
  // Positions from here on are kept in the map.
  static constexpr uint32_t firstMappedPosition = 1u << 24;

  // Printable characters "!" to "~": 0 is "!", 93 "~", 94 "!!", 8930 "!!!".
  static std::string indexToCode(unsigned index);
  // Sum of (character - 32) × 95^k, k counted from the first character.
  static uint32_t codeToVectorIndex(const std::string& code);

  // False, with the table unchanged, when the code already names a
  // variable; existingIndex is the entry found (noVariable when free).
  bool insertCode(const std::string& code, unsigned variableIndex, unsigned& existingIndex);
  bool getVariableIndex(const std::string& code, unsigned& variableIndex) const;
  bool getVariableIndex(uint32_t position, unsigned& variableIndex) const;
  // Makes the vector hold the position when it lies below
  // firstMappedPosition: ((position + 1025) / 1024) × 1024 entries.
  void resize(uint32_t position);
  void clear();
  size_t tableSize() const { return variableIndices.size(); }

 private:
  std::vector<uint32_t> variableIndices;
  std::map<uint32_t, uint32_t> mappedIndices;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CCURVEPARSERVCDCODEARRAY_H
