#ifndef OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETRULERSNAPPLAN_H
#define OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETRULERSNAPPLAN_H

#include <cstddef>
#include <vector>

class wxSinglePlotWidgetData;
class wxSinglePlotWidgetLegend;

namespace ox3 {
class cCurvePlotDataSection;
class cCurvePlotDataType;
}  // namespace ox3

// How a snapping ruler walks the legend, worked out once per set of
// curves: which entries search stored x values (one search per sweep, or
// their own x values for x/y and sparse curves), which take the point the
// sweep's search found, which point at 0 (no curve variable) and which are
// left alone (nothing shown). A snap then costs one search per sweep and a
// fill of the entries' point indices, however many curves share a sweep.
//
// The plan is stale once the legend's curvesChangeCount, its curve vector
// (address or length) or its entry count differ from those it was built
// on. Each searching entry is also checked against the section, sweep and
// data type it was planned with before every snap, so a curve reloaded or
// hidden before the legend hears of it is never searched through stale
// data. The legend is referred to only during each call.
class wxSinglePlotWidgetRulerSnapPlan {
 public:
  bool checkIsCurrent(const wxSinglePlotWidgetLegend& legend) const;
  void build(const wxSinglePlotWidgetLegend& legend);
  void invalidate() { built = false; }

  // The stored x nearest to xv among the shown curves into best (haveBest
  // false when none is found), the entries' point indices updated; the
  // searches start at the searching entries' indices. pointIndices has one
  // element per entry. False, with nothing written, when a searching entry
  // no longer matches the plan: rebuild it and snap again.
  bool snap(const wxSinglePlotWidgetLegend& legend, double xv, std::vector<unsigned>& pointIndices, bool& haveBest,
            double& best) const;

 private:
  enum class step_kind : unsigned char { sweep_search, own_search, shared, zero };
  // A search step names one entry (begin) and the curve behind it; a fill
  // step the entries begin ... end − 1.
  struct cStep {
    step_kind kind;
    unsigned begin;
    unsigned end;
    unsigned curve;
    const ox3::cCurvePlotDataSection* section;
    unsigned sweep;
    const ox3::cCurvePlotDataType* type;
  };

  bool checkStepStillMatches(const cStep& step, const std::vector<wxSinglePlotWidgetData>& curves) const;
  // Appends a fill of one entry, merged with the step before when that is
  // a fill of the same kind ending at this entry.
  void addFill(step_kind kind, unsigned entry);

  std::vector<cStep> steps;
  bool built = false;
  unsigned long long changeCount = 0;
  const wxSinglePlotWidgetData* curvesAddress = nullptr;
  std::size_t nbCurves = 0;
  std::size_t nbEntries = 0;
};

#endif  // OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETRULERSNAPPLAN_H
