// The snapping walk of a ruler over the legend, planned once per set of
// curves and replayed for each snap.

#include "viewer/decorations/wxSinglePlotWidgetRulerSnapPlan.h"

#include <algorithm>
#include <cmath>

#include "viewer/decorations/wxSinglePlotWidgetLegend.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

// Turns the legend's entries into an ordered list of search and fill steps, then replays that list
// for a given x value. Building groups neighbouring entries that can take one search's result, so
// the order of the steps carries meaning: a shared fill uses the index left by the last sweep
// search before it. Replaying first compares the searching steps with the current curves and only
// then writes results. A legend without curve data is treated as having an empty vector of curves.
const std::vector<wxSinglePlotWidgetData>& snapPlanCurves(const wxSinglePlotWidgetLegend& legend) {
  static const std::vector<wxSinglePlotWidgetData> none;
  return legend.plotData != nullptr ? *legend.plotData : none;
}

// Whether a shown curve joins the sweep whose search is remembered: the
// same section and sweep index, and a variable of the same data type, so
// it is neither parameterized nor sparse like the curve searched. Decided
// from the handle's fields alone.
bool snapPlanSharesRememberedSweep(const ox3::cPostProcessCurveDescription& handle,
                                   const ox3::cCurvePlotDataSection* section, unsigned sweep,
                                   const ox3::cCurvePlotDataType* type) {
  // A null section means that no sweep is remembered. The bound on curveIndex has to hold before
  // mVariables is indexed below.
  if (section == nullptr || handle.section != section || handle.curveIndex >= section->mVariables.size())
    return false;
  // The last element of the permutation is the sweep index; an empty permutation counts as sweep
  // 0.
  const unsigned handleSweep = handle.sweepPermutation.empty() ? 0 : handle.sweepPermutation.back();
  return handleSweep == sweep && section->mVariables[handle.curveIndex].type == type;
}

}  // namespace

// Only the address of the curve vector is compared, never what it points to, so an address kept
// from an earlier build does no harm here.
bool wxSinglePlotWidgetRulerSnapPlan::checkIsCurrent(const wxSinglePlotWidgetLegend& legend) const {
  const std::vector<wxSinglePlotWidgetData>& curves = snapPlanCurves(legend);
  return built && changeCount == legend.curvesChangeCount && curvesAddress == curves.data() &&
         nbCurves == curves.size() && nbEntries == legend.plotDataIndices.size();
}

// Shared fills for entries 4 and 5 become one step with begin 4 and end 6. A hidden entry between
// two fills keeps them apart, so its point index is not overwritten.
void wxSinglePlotWidgetRulerSnapPlan::addFill(step_kind kind, unsigned entry) {
  if (!steps.empty() && steps.back().kind == kind && steps.back().end == entry) {
    ++steps.back().end;
    return;
  }
  steps.push_back(cStep{kind, entry, entry + 1, 0, nullptr, 0, nullptr});
}

void wxSinglePlotWidgetRulerSnapPlan::build(const wxSinglePlotWidgetLegend& legend) {
  const std::vector<wxSinglePlotWidgetData>& curves = snapPlanCurves(legend);
  steps.clear();
  built = true;
  changeCount = legend.curvesChangeCount;
  curvesAddress = curves.data();
  nbCurves = curves.size();
  nbEntries = legend.plotDataIndices.size();
  // The sweep of the latest sweep search, which later entries may share; a null section stands for
  // none.
  const ox3::cCurvePlotDataSection* rememberedSection = nullptr;
  unsigned rememberedSweep = 0;
  const ox3::cCurvePlotDataType* rememberedType = nullptr;
  for (unsigned entry = 0; entry < nbEntries; ++entry) {
    const unsigned index = legend.plotDataIndices[entry];
    // The first index past the curves ends the plan: that entry and the ones after it get no step.
    if (index >= nbCurves) break;
    const wxSinglePlotWidgetData& curve = curves[index];
    if (!curve.checkIsShown()) continue;
    const wxCurveDescription& description = curve.curveDescription;
    const ox3::cPostProcessCurveDescription& handle = description.postProcessDescription;
    if (snapPlanSharesRememberedSweep(handle, rememberedSection, rememberedSweep, rememberedType)) {
      addFill(step_kind::shared, entry);
      continue;
    }
    // A fill with zero leaves the remembered sweep alone. Entries of sweep A, no variable, sweep A
    // become a search, a zero fill and a shared fill.
    if (!description.checkIsVariable()) {
      addFill(step_kind::zero, entry);
      continue;
    }
    const ox3::cCurvePlotVariable& variable = description.curvePlotVariable();
    if (variable.checkIsParameterizedCurve() || variable.checkIsSparseCurve()) {
      steps.push_back(cStep{step_kind::own_search, entry, entry + 1, index, handle.section, 0, variable.type});
      // Forgetting the sweep makes the next plain curve start a search of its own, even on the
      // sweep searched before.
      rememberedSection = nullptr;
      continue;
    }
    const unsigned sweep = handle.getSweepVariableIndex();
    // Reached when the data type differs from the remembered one: the same section and sweep are
    // still enough to share the search.
    if (rememberedSection == handle.section && rememberedSweep == sweep) {
      addFill(step_kind::shared, entry);
      continue;
    }
    rememberedSection = handle.section;
    rememberedSweep = sweep;
    rememberedType = variable.type;
    steps.push_back(cStep{step_kind::sweep_search, entry, entry + 1, index, handle.section, sweep, variable.type});
  }
}

// The section is compared before the variable is looked up through the handle. An own search is
// planned with sweep 0 whatever its handle says, so the sweep is compared for sweep searches only.
bool wxSinglePlotWidgetRulerSnapPlan::checkStepStillMatches(const cStep& step,
                                                            const std::vector<wxSinglePlotWidgetData>& curves) const {
  if (step.curve >= curves.size()) return false;
  const wxSinglePlotWidgetData& curve = curves[step.curve];
  const wxCurveDescription& description = curve.curveDescription;
  const ox3::cPostProcessCurveDescription& handle = description.postProcessDescription;
  if (handle.section != step.section || !curve.checkIsShown()) return false;
  const ox3::cCurvePlotVariable* variable = description.getCurvePlotVariablePtr();
  if (variable == nullptr || variable->type != step.type) return false;
  return step.kind != step_kind::sweep_search || handle.getSweepVariableIndex() == step.sweep;
}

bool wxSinglePlotWidgetRulerSnapPlan::snap(const wxSinglePlotWidgetLegend& legend, double xv,
                                           std::vector<unsigned>& pointIndices, bool& haveBest,
                                           double& best) const {
  const std::vector<wxSinglePlotWidgetData>& curves = snapPlanCurves(legend);
  if (pointIndices.size() < nbEntries) return false;
  for (const cStep& step : steps) {
    // Fill steps touch no curve, so they need no check; the length test above covers their ranges.
    if (step.kind != step_kind::sweep_search && step.kind != step_kind::own_search) continue;
    if (step.begin >= legend.plotDataIndices.size() || legend.plotDataIndices[step.begin] != step.curve ||
        !checkStepStillMatches(step, curves))
      return false;
  }
  haveBest = false;
  // The comparison below is strict, so on a tie the earlier step wins: for xv 5, a candidate 4 is
  // kept when 6 follows. A NaN distance is never taken.
  double bestDistance = 1.1e300;
  unsigned rememberedIndex = 0;
  for (const cStep& step : steps) {
    switch (step.kind) {
      case step_kind::shared:
        std::fill(pointIndices.begin() + step.begin, pointIndices.begin() + step.end, rememberedIndex);
        continue;
      case step_kind::zero:
        std::fill(pointIndices.begin() + step.begin, pointIndices.begin() + step.end, 0u);
        continue;
      case step_kind::sweep_search:
      case step_kind::own_search:
        break;
    }
    const ox3::cCurvePlotVariable* variable = curves[step.curve].curveDescription.getCurvePlotVariablePtr();
    // The entry's own slot is both the start of the search and the place of its result.
    unsigned& index = pointIndices[step.begin];
    double candidate = 0.0;
    const bool found = variable->findClosestXValue(*step.section, step.sweep, xv, index, candidate);
    // Taken before the test of found, so entries sharing the sweep get the same index as the
    // searching entry even when no x value was found.
    if (step.kind == step_kind::sweep_search) rememberedIndex = index;
    if (!found) continue;
    const double distance = std::fabs(candidate - xv);
    if (bestDistance > distance) {
      best = candidate;
      bestDistance = distance;
      haveBest = true;
    }
  }
  return true;
}
