// The spreadsheet's answer to a curve list dragged from the waveform
// browser: the list keeps only what this table would take, and the viewer
// loads and adds those curves afterwards.

#include <map>

#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "viewer/table/wxTreeGridData.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// The sweep-unit verdicts of sections' ordinary curves, asked once per
// section and shared by its curves.
class cTreeGridDropFilterSectionVerdicts {
 public:
  cTreeGridDropFilterSectionVerdicts(wxTreeGridList& grid, bool checkUnit) : grid(grid), checkUnit(checkUnit) {}
  bool operator()(const ox3::cCurvePlotDataSection& section) {
    const auto known = verdicts.find(&section);
    if (known != verdicts.end()) return known->second;
    const bool verdict = grid.checkSweepUnitCorrepondsImpl(section, checkUnit);
    verdicts.emplace(&section, verdict);
    return verdict;
  }

 private:
  wxTreeGridList& grid;
  bool checkUnit;
  std::map<const ox3::cCurvePlotDataSection*, bool> verdicts;
};

// A section with several sweep variables fits a table that takes sweep
// matrices only with as many sweep columns.
bool treeGridDropFilterCountRefused(wxTreeGridList& grid, const ox3::cCurvePlotDataSection& section) {
  const size_t n = section.mSweepVariables.size();
  const unsigned columns = grid.getNumberOfSweepVariables();
  if (n <= 1 || !grid.getFlagAcceptSeveralSweepVariables() || columns == 0 || n == columns) return false;
  grid.setFlagIncompatNbSweepVariables();
  return true;
}

bool treeGridDropFilterCurveFits(wxTreeGridList& grid, const ox3::cCurvePlotDataSection& section, unsigned curveIndex,
                                 bool picked, bool checkUnit, cTreeGridDropFilterSectionVerdicts& sectionVerdicts) {
  // An index the section does not have names no curve to take.
  if (curveIndex >= section.mVariables.size()) return false;
  const ox3::cCurvePlotVariable& curve = section.mVariables[curveIndex];
  if (curve.checkIsParameterizedCurve()) return grid.checkSweepUnitCorrepondsImpl(curve, checkUnit);
  const size_t n = section.mSweepVariables.size();
  if (n == 1) return sectionVerdicts(section);
  // Picked curves of a sweep matrix go in by their own cut.
  if (n > 1 && picked) return true;
  grid.setFlagIncompatNbSweepVariables();
  return false;
}

}  // namespace

void wxTreeGridData::removeIncompatibleCurveDescriptions(wxZeruZarurereClipBoard& clipboard) {
  wxListOfCurveDescriptions& list = clipboard.listOfCurveDescriptions;
  clipboard.flagDropAccepted = true;

  // A section whose count of sweep variables the table refuses gives no
  // curve at all.
  cTreeGridDropFilterSectionVerdicts verdicts(gridList, checkXAxisUnit);
  const auto fits = [&](const ox3::cCurvePlotDataSection& section, unsigned k, bool picked) {
    return !treeGridDropFilterCountRefused(gridList, section) &&
           treeGridDropFilterCurveFits(gridList, section, k, picked, checkXAxisUnit, verdicts);
  };
  if (list.keepFittingCurves(fits)) clipboard.flagDropAccepted = false;

  const auto dropEmpty = [&](auto& groups) {
    for (auto it = groups.begin(); it != groups.end();) {
      if (!it->second.empty()) {
        ++it;
        continue;
      }
      clipboard.flagDropAccepted = false;
      it = groups.erase(it);
    }
  };
  dropEmpty(list.sweepIndexCurves);
  dropEmpty(list.permutedCurves);

  clipboard.flagDropSomeAccepted = list.checkHoldsCurves();
}
