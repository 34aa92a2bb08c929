// A plot's answer to a curve list dragged from the waveform browser: the
// list keeps only what this plot would take, and the viewer loads and
// plots those curves afterwards.

#include <iterator>
#include <list>
#include <map>
#include <optional>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using singlePlotDropFilterConversion = ox3::derivedCurveFunction::complex_data_conversion_type;

// The plot's references, read once before the list is walked. The x unit
// is learnt from the first unit tested while the plot is empty.
struct singlePlotDropFilterReferences {
  // Optional, so that an unknown x unit can't be mistaken for a real one. The y units start at -1
  // instead and keep it when the plot is empty or, for y2, when that axis is unused.
  std::optional<int> xUnit;
  int y1Unit = -1;
  int y2Unit = -1;
  singlePlotDropFilterConversion first = ox3::derivedCurveFunction::conversion_real;
  singlePlotDropFilterConversion second = ox3::derivedCurveFunction::conversion_none;
};

}  // namespace

// Edits the clipboard's list in place. flagDropAccepted starts as true and is only lowered, as
// soon as either pass drops something; the plot's own curves are not touched.
void wxSinglePlotWidgetImpl::removeIncompatibleCurveDescriptions(wxZeruZarurereClipBoard& clipboard) {
  wxListOfCurveDescriptions& list = clipboard.listOfCurveDescriptions;
  clipboard.flagDropAccepted = true;

  singlePlotDropFilterReferences refs;
  if (!curves.empty()) {
    refs.xUnit = xAxis.dataType;
    refs.y1Unit = y1Axis.dataType;
    if (y2Axis.flagUsed) refs.y2Unit = y2Axis.dataType;
  }
  ox3::derivedCurveFunction::split_conversion_type(complexRepresentation, refs.first, refs.second);

  // This test also writes. In an empty plot the first unit becomes the reference, so after a curve
  // over time a curve over frequency is refused, provided checkXAxisUnit is on. With the check
  // off, every unit passes.
  const auto xFits = [&](int unit) {
    if (!refs.xUnit) {
      refs.xUnit = unit;
      return true;
    }
    if (!viewerConfiguration.checkXAxisUnit || *refs.xUnit == unit) return true;
    setFlagIncompatX();
    return false;
  };
  // The overload called here answers true for a curve that does not fit, hence the negation.
  const auto yFits = [&](const ox3::cCurvePlotVariable& curve) {
    return !removeIncompatibleCurveDescriptions(curve, ox3::derivedCurveFunction::conversion_real, refs.first,
                                                refs.second, refs.y1Unit, refs.y2Unit);
  };
  // The first refusal's reason is the one a command names.
  const auto refuseKind = [&](const ox3::cCurvePlotVariable& curve, const ox3::cCurvePlotVariable* sweep,
                              const ox3::cCurvePlotDataSection& section) {
    setFlagIncompatDataType();
    if (clipboard.dropRefusal.empty()) clipboard.dropRefusal = curveRefusal(curve, sweep, section);
  };
  // One x verdict per section for its curves over the first sweep variable.
  std::map<const ox3::cCurvePlotDataSection*, bool> sectionX;
  const auto sectionXFits = [&](const ox3::cCurvePlotDataSection& section) {
    const auto known = sectionX.find(&section);
    if (known != sectionX.end()) return known->second;
    bool fits = false;
    if (section.mSweepVariables.empty())
      setFlagIncompatX();
    else
      fits = xFits(section.mSweepVariables[0].getUnitIdentifier());
    sectionX.emplace(&section, fits);
    return fits;
  };
  const auto curveFits = [&](const ox3::cCurvePlotDataSection& section, unsigned index, bool) {
    // An index the section does not have names no curve to take.
    if (index >= section.mVariables.size()) return false;
    const ox3::cCurvePlotVariable& curve = section.mVariables[index];
    // x and kind are both worked out before they are combined, so a curve with a wrong x unit
    // still records a refusal of its kind. yFits comes last behind the &&, so only a curve that
    // passed both is compared with the y units.
    const bool x = curve.checkIsParameterizedCurve() ? xFits(curve.getXAxisUnitIdentifier()) : sectionXFits(section);
    const bool kind = checkCurveCanBePlotted(curve, section);
    if (!kind) refuseKind(curve, nullptr, section);
    return x && kind && yFits(curve);
  };

  if (list.keepFittingCurves(curveFits)) clipboard.flagDropAccepted = false;

  for (auto it = list.sweepIndexCurves.begin(); it != list.sweepIndexCurves.end();) {
    const ox3::cCurvePlotDataSection& section = *it->first;
    auto& entries = it->second;
    const size_t before = entries.size();
    const size_t n = section.mSweepVariables.size();
    if (n > 0) {
      // The x variable is the last sweep variable unless a usable permutation names another. With
      // three sweep variables the default is 2; a permutation 2, 0, 1 selects 1, while one of only
      // two elements is ignored. The size test comes before back(), which must not be called on an
      // empty vector.
      size_t x = n - 1;
      const auto permutation = clipboard.sweepPermutations.find(&section);
      if (permutation != clipboard.sweepPermutations.end() && permutation->second.size() == n &&
          permutation->second.back() < n)
        x = permutation->second.back();
      const ox3::cCurvePlotVariable& xVariable = section.mSweepVariables[x];
      if (!xFits(xVariable.getUnitIdentifier())) {
        entries.clear();
      } else {
        // Neighbouring entries of the same curve share one verdict: the indices 4, 4, 4, 7 cost
        // two checks. The optional starts empty, so that index 0 is also checked when it comes
        // first.
        std::optional<unsigned> lastIndex;
        bool lastVerdict = false;
        entries.remove_if([&](const listOfCurveDescriptions::wxCurveDescriptionWithIndices& entry) {
          if (lastIndex != entry.curveIndex) {
            lastIndex = entry.curveIndex;
            // Stays false for an index the section does not have, which removes the entry.
            lastVerdict = false;
            if (entry.curveIndex < section.mVariables.size()) {
              const ox3::cCurvePlotVariable& curve = section.mVariables[entry.curveIndex];
              const bool kind = checkCurveCanBePlotted(curve, xVariable, section);
              if (!kind) refuseKind(curve, &xVariable, section);
              lastVerdict = kind && yFits(curve);
            }
          }
          return !lastVerdict;
        });
      }
    }
    if (entries.size() != before || entries.empty()) clipboard.flagDropAccepted = false;
    // erase returns the iterator after the removed section; stepping on from the erased one would
    // be invalid.
    it = entries.empty() ? list.sweepIndexCurves.erase(it) : std::next(it);
  }

  // Read after both passes, so it tells whether anything is left to plot, even when
  // flagDropAccepted is false.
  clipboard.flagDropSomeAccepted = list.checkHoldsCurves();
}
