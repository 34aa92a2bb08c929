/*
 * Turns the single index of a curve command into a curve and, in a sweep matrix, a cut, and turns
 * a curve back into such an index. The constructor takes off the open sweep variables and then
 * goes one of three ways: a plain lookup, a check of the caller's two arrays, or a division by the
 * number of cuts. numberOf is the inverse of the division way, so both must count open entries and
 * cuts alike. names then compares the resolved curve and cut with the handle of a plotted curve.
 */
#include "viewer/curves/wxCurveOfIndex.h"

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace {

// Counts by the same checkMustClose test as the two lookups below. If one of them skipped other
// entries, the numbers would shift against each other.
unsigned openSweepCount(const ox3::cCurvePlotDataSection& section) {
  unsigned count = 0;
  for (const auto& sweep : section.mSweepVariables)
    if (!sweep.checkMustClose()) ++count;
  return count;
}

// The name of the open sweep variable of that number.
std::string openSweepName(const ox3::cCurvePlotDataSection& section, unsigned number) {
  // The countdown sits behind the && and so moves on for open sweeps alone: with A open, B closing
  // and C open, number 1 gives C.
  for (const auto& sweep : section.mSweepVariables)
    if (!sweep.checkMustClose() && number-- == 0) return sweep.name;
  return {};
}

// The curve that takes that number among the open curves; the curve count
// when none does.
unsigned openCurveOfNumber(const ox3::cCurvePlotDataSection& section, unsigned number) {
  const unsigned count = section.getCompleteNumberOfVariables();
  for (unsigned k = 0; k < count; ++k) {
    if (section.mVariables[k].checkMustClose()) continue;
    if (number-- == 0) return k;
  }
  return count;
}

// Why a permutation and sweep indices of the right sizes name no cut of the
// section; empty when they name one.
std::string cutRefusal(const ox3::cCurvePlotDataSection& section, const std::vector<unsigned>& permutation,
                       const std::vector<unsigned>& indices) {
  // Relies on the caller having checked that both arrays have n entries; the indexing below has no
  // test of its own for that.
  const size_t n = section.mSweepVariables.size();
  std::vector<bool> taken(n, false);
  // With n entries, each below n and none repeated, every sweep is named once. For n = 3, {0, 2,
  // 2} is refused at its third entry.
  for (const unsigned s : permutation) {
    if (s >= n || taken[s])
      return "The sweep permutation array does not name each of the " + std::to_string(n) +
             " sweep variables once.";
    taken[s] = true;
  }
  // The last entry is the x axis: its index is not a cut's.
  for (size_t k = 0; k + 1 < n; ++k) {
    const ox3::cCurvePlotSweepVariable& sweep = section.mSweepVariables[permutation[k]];
    // The indices are ordered by sweep variable, not by place in the permutation. With permutation
    // {2, 0, 1} and indices {4, 0, 7}, 7 is checked against sweep 2 and 4 against sweep 0, while
    // the entry of sweep 1, the x axis, is not checked.
    const unsigned index = indices[permutation[k]];
    if (index >= sweep.size())
      return "The sweep index " + std::to_string(index) + " of \"" + sweep.name + "\" is not below its " +
             std::to_string(sweep.size()) + " values.";
  }
  return {};
}

}  // namespace

wxCurveOfIndex::wxCurveOfIndex(const ox3::cCurvePlotDataSection& section, unsigned combinedIndex,
                               const std::vector<unsigned>& sweepPermutation,
                               const std::vector<unsigned>& sweepIndices) {
  // get_curve_name gives the sweep variables the first numbers: such an
  // index names one, which no curve command takes.
  const unsigned sweeps = openSweepCount(section);
  if (combinedIndex < sweeps) {
    reason = "The curve " + std::to_string(combinedIndex) + " in section \"" + section.completeName(false) +
             "\" is \"" + openSweepName(section, combinedIndex) + "\", a sweep variable of the section.";
    return;
  }
  // Cannot wrap below zero, as smaller indices have returned above. With 2 open sweeps, index 5
  // becomes position 3.
  const unsigned position = combinedIndex - sweeps;
  // Both arrays are needed for the second way; if either is empty, the other is ignored and the
  // cut comes from the index.
  if (!section.checkDefinesSweepMatrix()) {
    curve = openCurveOfNumber(section, position);
    isFound = curve < section.getCompleteNumberOfVariables();
  } else if (!sweepPermutation.empty() && !sweepIndices.empty()) {
    resolveWithArrays(section, position, sweepPermutation, sweepIndices);
  } else {
    resolveByCutCount(section, position);
  }
}

void wxCurveOfIndex::resolveWithArrays(const ox3::cCurvePlotDataSection& section, unsigned position,
                                       const std::vector<unsigned>& sweepPermutation,
                                       const std::vector<unsigned>& sweepIndices) {
  const std::string sweeps = std::to_string(section.mSweepVariables.size());
  if (sweepPermutation.size() != section.mSweepVariables.size()) {
    reason = "Sweep permutation array size (" + std::to_string(sweepPermutation.size()) +
             ") does not correspond to the number of sweep variables (" + sweeps + ").";
    return;
  }
  if (sweepIndices.size() != section.mSweepVariables.size()) {
    reason = "Sweep index array size (" + std::to_string(sweepIndices.size()) +
             ") does not correspond to the number of sweep variables (" + sweeps + ").";
    return;
  }
  curve = openCurveOfNumber(section, position);
  // Leaves the reason empty on purpose of the refusal contract: the arrays may be fine and the
  // index simply too large.
  if (curve >= section.getCompleteNumberOfVariables()) return;
  reason = cutRefusal(section, sweepPermutation, sweepIndices);
  if (!reason.empty()) return;
  // Stored after the checks have passed, so a refused request leaves both vectors empty although
  // curve is already set.
  permutation = sweepPermutation;
  cut = sweepIndices;
  isFound = true;
}

void wxCurveOfIndex::resolveByCutCount(const ox3::cCurvePlotDataSection& section, unsigned position) {
  section.getDefaultSweepPermutationArray(permutation);
  const unsigned cuts = section.computeNbOfCutsPerCurve(permutation);
  // Guards the division and the remainder below against zero.
  if (cuts == 0) return;
  // With 4 cuts per curve, position 9 is open curve 2 (9 / 4) and cut 1 (9 % 4). The cut is
  // computed once the curve is known to exist.
  curve = openCurveOfNumber(section, position / cuts);
  isFound = curve < section.getCompleteNumberOfVariables() &&
            section.computeSweepIndicesForCut(position % cuts, permutation, cut);
}

// With 1 open sweep, 2 open curves before this one and 3 cuts each, the number is 1 + 2 * 3 = 7.
// The constructor takes it back: 7 - 1 = 6, curve 6 / 3 = 2, cut 6 % 3 = 0.
unsigned wxCurveOfIndex::numberOf(const ox3::cCurvePlotDataSection& section, unsigned curve) {
  if (curve >= section.getCompleteNumberOfVariables() || section.mVariables[curve].checkMustClose()) return notANumber;
  unsigned before = 0;
  for (unsigned k = 0; k < curve; ++k)
    if (!section.mVariables[k].checkMustClose()) ++before;
  unsigned cuts = 1;
  if (section.checkDefinesSweepMatrix()) {
    std::vector<unsigned> permutation;
    section.getDefaultSweepPermutationArray(permutation);
    cuts = section.computeNbOfCutsPerCurve(permutation);
  }
  return openSweepCount(section) + before * cuts;
}

bool wxCurveOfIndex::names(const ox3::cPostProcessCurveDescription& handle) const {
  if (!isFound) return false;
  // Starts from a copy of the handle, so that the comparison turns on what setCurve changes and
  // not on other settings the handle carries.
  ox3::cPostProcessCurveDescription wanted = handle;
  if (permutation.empty())
    wanted.setCurve(handle.section, curve);
  else
    wanted.setCurve(handle.section, curve, permutation, cut);
  return wanted == handle;
}
