#ifndef OX_WAVEFORM_MODEL_CCLOSINGCURVELOOKUP_H
#define OX_WAVEFORM_MODEL_CCLOSINGCURVELOOKUP_H

#include <set>
#include <string>
#include <unordered_map>

#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

// The curves of a section that a reload may still take over (those marked
// to close), found by name exactly as
// cCurvePlotDataSection::findClosingVariableIndexUpdateStart finds them, in
// logarithmic time instead of a walk over every curve: so that reading or
// reloading n curves of one name costs O(n log n).
//
// Built once, when the reload starts, from the curves marked then. The
// section may change under it as long as no curve becomes marked and no
// marked curve is renamed: curves that stop being marked (taken over or
// kept) drop out when a search meets them, curves added later are never
// marked. The section must outlive it; one thread at a time.
class cClosingCurveLookup {
 public:
  explicit cClosingCurveLookup(const cCurvePlotDataSection& section);
  cClosingCurveLookup(const cClosingCurveLookup&) = delete;
  cClosingCurveLookup& operator=(const cClosingCurveLookup&) = delete;

  // The first marked curve at or after start whose name is name; else,
  // when some curve at or after start is marked, the first that matches
  // without case, then by the text in its brackets, then by that without
  // case; else the curve the name gives as a sweep matrix reference. The
  // curve count when there is none.
  unsigned find(unsigned start, const std::string& name);

 private:
  using cPositions = std::set<unsigned>;
  // The first position at or after start still marked; drops the others
  // it passes.
  unsigned firstMarked(cPositions& positions, unsigned start);
  unsigned firstMarked(std::unordered_map<std::string, cPositions>& form, const std::string& key, unsigned start);

  const cCurvePlotDataSection& m_section;
  cPositions m_marked;
  // Name, lower-case name, bracketed text, bracketed text in lower case.
  std::unordered_map<std::string, cPositions> m_forms[4];
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCLOSINGCURVELOOKUP_H
