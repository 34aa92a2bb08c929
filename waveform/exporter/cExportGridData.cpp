#include "waveform/exporter/cExportGridData.h"

namespace ox3 {

void cExportGridData::incrementIndexArray(const std::vector<unsigned>& permutation, std::vector<unsigned>& indices,
                                          unsigned position) const {
  auto entry = [&](unsigned p) -> unsigned* {
    if (p >= permutation.size() || permutation[p] >= indices.size()) return nullptr;
    return &indices[permutation[p]];
  };
  if (unsigned* index = entry(position)) ++*index;
  for (unsigned p = position + 1; p < getNumberOfSweepVariables(); ++p) {
    if (unsigned* index = entry(p)) *index = 0;
  }
}

}  // namespace ox3
