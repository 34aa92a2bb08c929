#ifndef OX_WAVEFORM_MODEL_CCLOSINGCURVEINDEX_H
#define OX_WAVEFORM_MODEL_CCLOSINGCURVEINDEX_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ox3 {

class cCurvePlotVariable;

// Where the curves of one section that are marked to close lie, in curve
// order, by position and by the four name forms a reload match compares
// (the name, the name in lower case, the text in its brackets, that in
// lower case), so that the matching of a reader's n curves costs O(n)
// instead of a scan of every curve per curve.
//
// Taken from the curves as they stand at the first search after a curve
// was marked anywhere (cCurveReloadState::marksMade), so that a mark made
// in between is never missed; a curve that lost its mark since drops out
// for good when a search meets it, and curves added since came unmarked.
// A marked curve renamed behind the section's back is found by its new
// name only once the section drops its name indices. Held by the section;
// one thread at a time.
class cClosingCurveIndex {
 public:
  // The name forms, in the order of the reload match's passes.
  enum name_form : int { form_name = 0, form_lowered = 1, form_stripped = 2, form_lowered_stripped = 3 };
  static constexpr int kForms = 4;

  // Taken again at the next search.
  void drop() { m_valid = false; }
  // Brought up to the curves' marks, unless nothing can have changed them.
  void follow(const std::vector<cCurvePlotVariable>& curves);
  // The first position at or after `start` of a curve still marked; the
  // curve count when there is none.
  unsigned firstMarked(const std::vector<cCurvePlotVariable>& curves, unsigned start);
  // The same among the marked curves whose name in that form is `key`.
  unsigned firstMarked(const std::vector<cCurvePlotVariable>& curves, name_form form, const std::string& key,
                       unsigned start);
  // The name of a curve in that form.
  static std::string formOf(const std::string& name, name_form form);

 private:
  // Positions in curve order; each, once found unmarked, is passed over at
  // once by every later search.
  class cPositions {
   public:
    void push_back(unsigned position);
    const std::vector<unsigned>& positions() const { return m_positions; }
    unsigned first(const std::vector<cCurvePlotVariable>& curves, unsigned start);

   private:
    // The entry from which on the entries still taken begin, entries found
    // unmarked linking to the one after them.
    size_t taken(size_t entry);
    std::vector<unsigned> m_positions;
    std::vector<uint32_t> m_next;
  };
  void takeForm(const std::vector<cCurvePlotVariable>& curves, name_form form);

  bool m_valid = false;
  uint64_t m_marksMade = 0;
  cPositions m_marked;
  // Each form is taken when a search first needs it.
  bool m_formTaken[kForms] = {};
  std::unordered_map<std::string, cPositions> m_forms[kForms];
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCLOSINGCURVEINDEX_H
