/*
 * Answers name searches over the curves that were marked to close when the object was built. The
 * constructor files each marked position in one ordered set and in four maps keyed by name form;
 * find then tries the maps from the strictest form to the loosest. A search erases the positions
 * it meets whose curve has lost its mark, so each is paid for once.
 */
#include "waveform/model/cClosingCurveLookup.h"

#include <vector>

#include "waveform/model/curveNameForms.h"

namespace ox3 {

using curveNameForms::lowered;
using curveNameForms::stripped;

cClosingCurveLookup::cClosingCurveLookup(const cCurvePlotDataSection& section) : m_section(section) {
  const unsigned count = static_cast<unsigned>(section.mVariables.size());
  for (unsigned i = 0; i < count; ++i) {
    const cCurvePlotVariable& curve = section.mVariables[i];
    if (!curve.checkMustClose()) continue;
    // Positions come in ascending order, so the end is the right hint and the insertion needs no
    // search.
    m_marked.insert(m_marked.end(), i);
    const std::string inBrackets = stripped(curve.name);
    m_forms[0][curve.name].insert(i);
    m_forms[1][lowered(curve.name)].insert(i);
    m_forms[2][inBrackets].insert(i);
    m_forms[3][lowered(inBrackets)].insert(i);
  }
}

unsigned cClosingCurveLookup::firstMarked(cPositions& positions, unsigned start) {
  auto at = positions.lower_bound(start);
  while (at != positions.end() && !m_section.mVariables[*at].checkMustClose()) at = positions.erase(at);
  return at == positions.end() ? static_cast<unsigned>(m_section.mVariables.size()) : *at;
}

unsigned cClosingCurveLookup::firstMarked(std::unordered_map<std::string, cPositions>& form, const std::string& key,
                                          unsigned start) {
  const auto found = form.find(key);
  return found == form.end() ? static_cast<unsigned>(m_section.mVariables.size())
                             : firstMarked(found->second, start);
}

unsigned cClosingCurveLookup::find(unsigned start, const std::string& name) {
  const unsigned count = static_cast<unsigned>(m_section.mVariables.size());
  const unsigned exact = firstMarked(m_forms[0], name, start);
  if (exact < count) return exact;
  // With no marked curve left from start on, the looser forms cannot match, and the sweep matrix
  // reference is not tried either.
  if (firstMarked(m_marked, start) >= count) return count;
  const std::string lowerName = lowered(name);
  // One key for each of forms 1 to 3. The name searched for is not cut to its own brackets: "out"
  // finds a curve "V(out)" through form 2, and "OUT" finds it through form 3.
  const std::string* keys[3] = {&lowerName, &name, &lowerName};
  for (int form = 1; form < 4; ++form) {
    const unsigned found = firstMarked(m_forms[form], *keys[form - 1], start);
    if (found < count) return found;
  }
  if (!m_section.checkDefinesSweepMatrix()) return count;
  std::vector<unsigned> permutation, cut;
  return m_section.findVariableIndexForSweepMatrix(name, permutation, cut);
}

}  // namespace ox3
