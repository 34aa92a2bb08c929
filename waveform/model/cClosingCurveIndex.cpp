/*
 * Finds the next curve that is still marked to close, by position or by a form of its name,
 * without walking over the unmarked ones. A call of follow gathers the marked positions again when
 * the global count of marks has moved on or the index was dropped; the searches do not check this
 * themselves, so follow has to come first. A name form is sorted into its map by the first search
 * that asks for it.
 */
#include "waveform/model/cClosingCurveIndex.h"

#include <algorithm>

#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/curveNameForms.h"

namespace ox3 {

namespace {

// The positions were gathered earlier, so one past the end of a list that has shrunk since counts
// as unmarked.
bool marked(const std::vector<cCurvePlotVariable>& curves, unsigned position) {
  return position < curves.size() && curves[position].checkMustClose();
}

}  // namespace

void cClosingCurveIndex::cPositions::push_back(unsigned position) {
  m_next.push_back(static_cast<uint32_t>(m_positions.size()));
  m_positions.push_back(position);
}

// An entry linked to itself is still taken; the result may also be the size of the list, meaning
// nothing is left. The second loop points every entry passed straight at the result, which keeps
// later searches short: with links 1, 2, 2, taken(0) gives 2 and the links become 2, 2, 2.
size_t cClosingCurveIndex::cPositions::taken(size_t entry) {
  size_t root = entry;
  while (root < m_next.size() && m_next[root] != root) root = m_next[root];
  while (entry < m_next.size() && m_next[entry] != entry) {
    const size_t next = m_next[entry];
    m_next[entry] = static_cast<uint32_t>(root);
    entry = next;
  }
  return root;
}

unsigned cClosingCurveIndex::cPositions::first(const std::vector<cCurvePlotVariable>& curves, unsigned start) {
  // The binary search needs ascending positions, which holds because both callers of push_back add
  // them in curve order.
  size_t entry = static_cast<size_t>(std::lower_bound(m_positions.begin(), m_positions.end(), start) -
                                     m_positions.begin());
  for (entry = taken(entry); entry < m_positions.size(); entry = taken(entry + 1)) {
    if (marked(curves, m_positions[entry])) return m_positions[entry];
    m_next[entry] = static_cast<uint32_t>(entry + 1);
  }
  return static_cast<unsigned>(curves.size());
}

std::string cClosingCurveIndex::formOf(const std::string& name, name_form form) {
  switch (form) {
    case form_name: return name;
    case form_lowered: return curveNameForms::lowered(name);
    case form_stripped: return curveNameForms::stripped(name);
    case form_lowered_stripped: return curveNameForms::lowered(curveNameForms::stripped(name));
  }
  return name;
}

void cClosingCurveIndex::follow(const std::vector<cCurvePlotVariable>& curves) {
  const uint64_t marksMade = cCurveReloadState::marksMade();
  if (m_valid && marksMade == m_marksMade) return;
  m_marked = cPositions();
  for (int form = 0; form < kForms; ++form) {
    m_forms[form].clear();
    m_formTaken[form] = false;
  }
  const unsigned count = static_cast<unsigned>(curves.size());
  for (unsigned i = 0; i < count; ++i) {
    if (curves[i].checkMustClose()) m_marked.push_back(i);
  }
  m_marksMade = marksMade;
  m_valid = true;
}

void cClosingCurveIndex::takeForm(const std::vector<cCurvePlotVariable>& curves, name_form form) {
  std::unordered_map<std::string, cPositions>& positions = m_forms[form];
  for (const unsigned i : m_marked.positions()) {
    // Marks may have gone since follow gathered the positions, so each is checked again before its
    // name is put in a form.
    if (marked(curves, i)) positions[formOf(curves[i].name, form)].push_back(i);
  }
  m_formTaken[form] = true;
}

unsigned cClosingCurveIndex::firstMarked(const std::vector<cCurvePlotVariable>& curves, unsigned start) {
  return m_marked.first(curves, start);
}

unsigned cClosingCurveIndex::firstMarked(const std::vector<cCurvePlotVariable>& curves, name_form form,
                                         const std::string& key, unsigned start) {
  if (!m_formTaken[form]) takeForm(curves, form);
  const auto found = m_forms[form].find(key);
  return found == m_forms[form].end() ? static_cast<unsigned>(curves.size()) : found->second.first(curves, start);
}

}  // namespace ox3
