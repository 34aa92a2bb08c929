#ifndef OX_VIEWER_CURVES_WXCURVESLOADEDTOGETHER_H
#define OX_VIEWER_CURVES_WXCURVESLOADEDTOGETHER_H

#include <vector>

namespace ox3 {
class cCurvePlotDataSection;
class cOxLogger;
}

// Curves of one section about to be plotted, read beforehand in one pass
// over the section's file (cCurvePlotDataSection::loadCurvesFromDb), with
// the sweep variables they are drawn over: plotting many curves of a large
// file then reads it once and never holds it resident beside the values,
// where a description per curve would walk the whole mapping each time.
//
// While it lives it holds one load reference on every curve and sweep
// variable the pass loaded, so the wxCurveDescription made meanwhile find
// their values present instead of reading them again; the destructor gives
// exactly those back. When the pass fails for any of them it holds none
// (and a curve without values is never held): each description then loads
// its curve and reports as it would alone; a file that no longer stands as
// it was read then says why on `logger` (nothing when null).
// A derived curve stands for the curve its values come from. The section
// must outlive it; one thread at a time, the one that holds the lock of the
// open files.
class wxCurvesLoadedTogether {
 public:
  // Indices the section does not have are passed over, repeats count once.
  wxCurvesLoadedTogether(ox3::cCurvePlotDataSection& section, const std::vector<unsigned>& curveIndices,
                         ox3::cOxLogger* logger);
  // Every curve of the section that is not marked to close.
  wxCurvesLoadedTogether(ox3::cCurvePlotDataSection& section, ox3::cOxLogger* logger);
  wxCurvesLoadedTogether(const wxCurvesLoadedTogether&) = delete;
  wxCurvesLoadedTogether& operator=(const wxCurvesLoadedTogether&) = delete;
  ~wxCurvesLoadedTogether();

  // Sweep variables 0 .. n-1 of the section held, and the curves held.
  unsigned heldSweepVariables() const { return sweepVariables; }
  const std::vector<unsigned>& heldCurves() const { return curves; }

 private:
  ox3::cCurvePlotDataSection& section;
  unsigned sweepVariables = 0;
  std::vector<unsigned> curves;
};

#endif  // OX_VIEWER_CURVES_WXCURVESLOADEDTOGETHER_H
