/*
 * Turns variable numbers into identifier codes, and codes back into variable numbers through a
 * table addressed by position. Inserting and looking up both go through codeToVectorIndex and then
 * choose the vector or the map by firstMappedPosition, so the two must keep using the same limit.
 */
#include "waveform/gridexport/cCurveParserVcdCodeArray.h"

namespace ox3 {

std::string cCurveParserVcdCodeArray::indexToCode(unsigned index) {
  std::string code(1, static_cast<char>(index % 94 + 33));
  for (unsigned r = index / 94; r > 0; r /= 94) {
    // Makes the leading digits start at "!": for index 94, r = 1 becomes digit 0 and the code is
    // "!!".
    --r;
    code.insert(code.begin(), static_cast<char>(r % 94 + 33));
  }
  return code;
}

uint32_t cCurveParserVcdCodeArray::codeToVectorIndex(const std::string& code) {
  uint32_t position = 0, weight = 1;
  for (unsigned char c : code) {
    // Printable characters give digits 1 to 94, not 0, so "!" (1) and "!!" (96) get different
    // positions.
    position += (static_cast<uint32_t>(c) - 32u) * weight;
    weight *= 95u;
  }
  return position;
}

void cCurveParserVcdCodeArray::resize(uint32_t position) {
  if (position < variableIndices.size() || position >= firstMappedPosition) return;
  variableIndices.resize((static_cast<size_t>(position) + 1025) / 1024 * 1024, noVariable);
}

bool cCurveParserVcdCodeArray::insertCode(const std::string& code, unsigned variableIndex, unsigned& existingIndex) {
  const uint32_t p = codeToVectorIndex(code);
  if (p >= firstMappedPosition) {
    const auto [entry, inserted] = mappedIndices.emplace(p, variableIndex);
    existingIndex = inserted ? noVariable : entry->second;
    return inserted;
  }
  resize(p);
  existingIndex = variableIndices[p];
  if (existingIndex != noVariable) return false;
  variableIndices[p] = variableIndex;
  return true;
}

bool cCurveParserVcdCodeArray::getVariableIndex(const std::string& code, unsigned& variableIndex) const {
  return getVariableIndex(codeToVectorIndex(code), variableIndex);
}

bool cCurveParserVcdCodeArray::getVariableIndex(uint32_t position, unsigned& variableIndex) const {
  if (position >= firstMappedPosition) {
    const auto entry = mappedIndices.find(position);
    if (entry == mappedIndices.end()) return false;
    variableIndex = entry->second;
    return true;
  }
  if (position >= variableIndices.size()) return false;
  // A free slot writes noVariable to the caller's variable, while a position beyond the table
  // leaves it untouched.
  variableIndex = variableIndices[position];
  return variableIndex != noVariable;
}

void cCurveParserVcdCodeArray::clear() {
  variableIndices.clear();
  mappedIndices.clear();
}

}  // namespace ox3
