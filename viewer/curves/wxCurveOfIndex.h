#ifndef OX_VIEWER_CURVES_WXCURVEOFINDEX_H
#define OX_VIEWER_CURVES_WXCURVEOFINDEX_H

#include <string>
#include <vector>

namespace ox3 {
class cCurvePlotDataSection;
class cPostProcessCurveDescription;
}

// The curve, and in a sweep matrix its cut, that a command's curve index
// names, numbered as get_curve_name numbers them: a section's sweep
// variables first, then its curves, leaving out those marked for closing
// (a nested sweep's curve that became its outer sweep takes no number).
// In a sweep matrix without a sweep permutation and sweep indices each
// curve spans its cuts, counted with the default permutation; with both
// arrays the index names the curve and the arrays its cut. Every command
// that takes a curve index (plotting, removing, highlighting, colourising,
// annotating) asks here, so that one number names one curve everywhere.
//
// A value, resolved once at construction; it does not keep the section.
class wxCurveOfIndex {
 public:
  wxCurveOfIndex(const ox3::cCurvePlotDataSection& section, unsigned combinedIndex,
                 const std::vector<unsigned>& sweepPermutation, const std::vector<unsigned>& sweepIndices);

  // The index that names the section's curve, its first cut in a sweep
  // matrix: what a caller holding a curve (found by name, node or device)
  // hands to the commands by index. notANumber for a curve the commands
  // do not number (closing, or past the section's curves).
  static constexpr unsigned notANumber = ~0u;
  static unsigned numberOf(const ox3::cCurvePlotDataSection& section, unsigned curve);

  // True when the index names a curve (and the arrays, or the count of
  // cuts, one of its cuts).
  bool found() const { return isFound; }
  // Why the index names no curve (it names a sweep variable) or the
  // arrays no cut (a size that is not the number of sweep variables, a
  // permutation that does not name each sweep once, an index past its
  // sweep's values); empty when they name one, or when the index
  // names no curve and nothing else is wrong: then the caller says which
  // curve it did not find.
  const std::string& refusal() const { return reason; }

  // Whether a plotted curve's handle, of the section resolved in, is the
  // curve and cut named.
  bool names(const ox3::cPostProcessCurveDescription& handle) const;

  // The curve's place among the section's curves, and its cut: both
  // vectors empty outside a sweep matrix. Meaningful when found().
  unsigned curve = 0;
  std::vector<unsigned> permutation;
  std::vector<unsigned> cut;

 private:
  void resolveWithArrays(const ox3::cCurvePlotDataSection& section, unsigned position,
                         const std::vector<unsigned>& sweepPermutation, const std::vector<unsigned>& sweepIndices);
  void resolveByCutCount(const ox3::cCurvePlotDataSection& section, unsigned position);

  bool isFound = false;
  std::string reason;
};

#endif
