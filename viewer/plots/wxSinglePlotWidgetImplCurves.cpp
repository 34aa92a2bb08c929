/*
 * Puts curves on a plot, finds shown ones again and changes how complex curves are represented. A
 * curve goes through three steps: admission, choice of a y axis for its one or two parts, and
 * storage, after which the bounding box and axis scales are widened to it. The first curve sets
 * the axes up, while later ones must fit the units the axes hold or take the free second y axis.
 * The axis search is shared with the change of representation, which fits the shown curves to the
 * axes anew. Refusals leave flags on the plot and, for a unit or kind that does not fit, a
 * sentence in dropRefusal.
 */
#include <cmath>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveOfIndex.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/curvePlotDataType.h"

namespace {

using ox3::derivedCurveFunction::conversion_none;
// Axis numbers are 0 for y1Axis and 1 for y2Axis, and this value is neither. In the b of
// addCurveToPlotData it also stands for a curve without a second part, so test for it before
// treating b as an axis.
constexpr unsigned singlePlotAxisRefused = ~0u;

// Matching units are not enough: a curve with enumerated values must also be able to extend the
// strings the axis already holds. The conversion counts too, because it can change the unit the
// curve is shown in.
bool singlePlotAxisTakes(wxSinglePlotWidgetAxis& axis, const wxCurveDescription& description,
                         ox3::derivedCurveFunction::complex_data_conversion_type conversion) {
  return ox3::curvePlotDataType::checkUnitsCompatible(axis.dataType, description.getVariableUnitIdentifier(),
                                                      conversion) &&
         description.postProcessDescription.checkTypeEnumCanBeExtended(axis.enumStrings);
}

// A unit as an axis label shows it: its symbol, else its name.
std::string singlePlotUnitName(int unit) {
  const std::string symbol = ox3::curvePlotDataType::unitToShortString(unit);
  return symbol.empty() ? ox3::curvePlotDataType::unitToString(unit) : symbol;
}

// Why neither y axis of plot takes a curve whose values have unit, named
// curveUnit.
std::string singlePlotYAxesRefusal(const std::string& plot, const wxSinglePlotWidgetAxis& y1,
                                   const wxSinglePlotWidgetAxis& y2, int unit, const std::string& curveUnit) {
  namespace units = ox3::curvePlotDataType;
  const std::string named = "the plot \"" + plot + "\" ";
  // With a free second axis, or a unit that one of the axes accepts, the units cannot be the
  // reason for the refusal, so the text blames the kind of values. The unit handed in is already
  // converted, hence no conversion in these checks.
  if (!y2.flagUsed || units::checkUnitsCompatible(y1.dataType, unit) || units::checkUnitsCompatible(y2.dataType, unit))
    return named + "cannot show the curve's kind of values on its y axes";
  return named + "has two y axes, and both hold other units (" + singlePlotUnitName(y1.dataType) + " and " +
         singlePlotUnitName(y2.dataType) + ", the curve " + curveUnit + ")";
}

}  // namespace

// Returns 0 or 1 for the axis, or singlePlotAxisRefused. xIncompatible is meaningful for a
// refusal: true means the x units differ and the y axes were not looked at, false means that
// neither y axis takes the curve. With checkXAxisUnit off, the x unit never refuses.
unsigned wxSinglePlotWidgetImpl::getCorrespondingAxis(const wxCurveDescription& description,
                                                      complex_data_conversion_type conversion, bool& xIncompatible) {
  xIncompatible = true;
  if (viewerConfiguration.checkXAxisUnit && xAxis.dataType != description.getSweepVariableUnitIdentifier()) {
    return singlePlotAxisRefused;
  }
  xIncompatible = false;
  if (singlePlotAxisTakes(y1Axis, description, conversion)) return 0;
  // An unused second axis is offered without a test, whatever unit it last held. For volts on
  // y1Axis and a curve in amperes the answer is 1, and the caller has to give y2Axis the new unit.
  if (!y2Axis.flagUsed) return 1;
  return singlePlotAxisTakes(y2Axis, description, conversion) ? 1 : singlePlotAxisRefused;
}

// True does not always mean that a curve was added: one marked for closing is passed over, and one
// already shown unchanged sets flagCurveWasShown. On success with a stored curve, index is its
// place in curves. p and s are the conversions of its first and second part.
bool wxSinglePlotWidgetImpl::addCurveToPlotData(wxCurveDescription& description, complex_data_conversion_type p,
                                                complex_data_conversion_type s, unsigned& index, unsigned limit) {
  flagCurveWasShown = false;
  if (description.postProcessDescription.checkIsMarkedForClosing()) return true;
  if (!admitCurve(description)) return false;
  // The first part must be a real conversion, since the axes are chosen from p first. A pair of
  // none and a phase becomes the phase and none, so a single part lands in p.
  if (p == conversion_none) std::swap(p, s);
  const bool complex =
      description.getCurvePlotVariablePtr() != nullptr && description.getCurvePlotVariablePtr()->flagComplex();
  const bool hasSecond = complex && s != conversion_none;
  unsigned a = 0, b = singlePlotAxisRefused;
  bool secondTaken = false, initX = false;
  if (!curves.empty()) {
    if (!takeAxesBesideShownCurves(description, p, s, hasSecond, a, b, secondTaken)) return false;
  } else {
    if (!takeAxesOfFirstCurve(description, p, s, hasSecond, a, b, secondTaken, initX)) return false;
  }
  // The second axis is switched on only after both parts have found a place, so a curve refused on
  // the way leaves flagUsed as it was.
  if (secondTaken) placeSecondYAxis();
  // These refer to the plot's own axis members, because storeCurve keeps their addresses in the
  // curve. When b is refused, axisB falls back to y1Axis.
  const wxSinglePlotWidgetAxis& axisA = a == 1 ? static_cast<const wxSinglePlotWidgetAxis&>(y2Axis) : y1Axis;
  const wxSinglePlotWidgetAxis& axisB = b == 1 ? static_cast<const wxSinglePlotWidgetAxis&>(y2Axis) : y1Axis;
  bool changed = false;
  const bool found = checkIfPlotAlreadyExists(description, p, s, changed, index, limit);
  if (found && !changed) {
    flagCurveWasShown = true;
    return true;
  }
  storeCurve(description, p, s, complex, axisA, axisB, b, found, index);
  // Looked up only now, because storeCurve sets index when the curve is new.
  wxSinglePlotWidgetData& curve = curves[index];
  curve.computeDerivedMinMaxValuesIfNecessary(true);
  incrementBoundingBox(curve);
  // Set only for a first curve on a page whose x axis type is not locked yet. This plot's axis
  // then becomes the one the page locks to, so it is initialised from the sweep before its values
  // are handed over.
  if (initX) {
    xAxis.initSweep(description);
    if (flagPageCallBacks) {
      page.analogPlotVirtualLockXAxisType(this, xAxis.flagLogarithmic, xAxis.dataType, xAxis.label,
                                          xAxis.labelScaleFactor);
    }
  }
  (a == 1 ? static_cast<wxSinglePlotWidgetAxis&>(y2Axis) : y1Axis).adjustScaleFactor(description, p);
  if (hasSecond && b != singlePlotAxisRefused) {
    (b == 1 ? static_cast<wxSinglePlotWidgetAxis&>(y2Axis) : y1Axis).adjustScaleFactor(description, s);
  }
  applyWaitingAxisScaleFactors();
  return true;
}

// Writes the reason into dropRefusal, replacing an earlier one. The arguments must be those of the
// getCorrespondingAxis call that refused, as the conversion decides which unit is named.
void wxSinglePlotWidgetImpl::noteAxesRefusal(const wxCurveDescription& description,
                                             complex_data_conversion_type conversion, bool xIncompatible) {
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  if (xIncompatible) {
    clip.dropRefusal = "the x axis of the plot \"" + plotName + "\" holds " + singlePlotUnitName(xAxis.dataType) +
                       ", the curve's x " + singlePlotUnitName(description.getSweepVariableUnitIdentifier());
    return;
  }
  // A unit the viewer does not know (ngspice's "decibel") is named as the
  // file names it.
  const int unit = ox3::curvePlotDataType::convertType(description.getVariableUnitIdentifier(), conversion);
  const ox3::cCurvePlotVariable* variable = description.getCurvePlotVariablePtr();
  const std::string named = unit == ox3::curvePlotDataType::undefined_unit && variable != nullptr &&
                                    !variable->getUnitName().empty()
                                ? variable->getUnitName()
                                : singlePlotUnitName(unit);
  clip.dropRefusal = singlePlotYAxesRefusal(plotName, y1Axis, y2Axis, unit, named);
}

// Unlike noteAxesRefusal, this keeps a reason that is already there, so with several curves
// refused for their kind the first one is reported.
void wxSinglePlotWidgetImpl::noteKindRefusal(const wxCurveDescription& description) {
  wxZeruZarurereClipBoard& clip = viewerConfiguration;
  const ox3::cCurvePlotVariable* curve = description.getCurvePlotVariablePtr();
  const ox3::cCurvePlotDataSection* section = description.postProcessDescription.section;
  if (curve == nullptr || section == nullptr || !clip.dropRefusal.empty()) return;
  clip.dropRefusal =
      curveRefusal(*curve, description.postProcessDescription.getCurvePlotSweepVariablePtr(), *section);
}

void wxSinglePlotWidgetImpl::reportAdmissionFailure(const char* text) {
  if (flagReportAdmissionFailures) applicationRoot.debugMsg(text);
}

// The incompatibility flag is set in either case; only the message depends on
// flagReportAdmissionFailures, through reportAdmissionFailure.
void wxSinglePlotWidgetImpl::markAxisRefused(bool xIncompatible, const char* yMessage) {
  if (xIncompatible) {
    setFlagIncompatX();
    reportAdmissionFailure("Incompatible X axis units.");
  } else {
    setFlagIncompatY();
    reportAdmissionFailure(yMessage);
  }
}

// Runs before any axis is touched, so a curve turned away here leaves the axes as they were. The
// kind of data is checked first, so an unsuitable curve gets that reason even on a full plot.
bool wxSinglePlotWidgetImpl::admitCurve(wxCurveDescription& description) {
  if (!checkCurveCanBePlotted(description)) {
    reportAdmissionFailure("Incompatible curve data type.");
    setFlagIncompatDataType();
    noteKindRefusal(description);
    return false;
  }
  // Later steps such as takeAxesOfFirstCurve and storeCurve call the page without testing this
  // flag, so this return guards them as well.
  if (!flagPageCallBacks) return false;
  const unsigned allowed = static_cast<unsigned>(page.analogPlotVirtualGetNumberOfAllowedCurves(this));
  // The count is taken before the new curve: with 4 allowed and 4 stored, the next is refused.
  if (curves.size() >= allowed) {
    applicationRoot.debugMsg("The maximum allowed number of curves has been reached.");
    return false;
  }
  return true;
}

// Fills a and b with axis numbers and sets secondTaken when y2Axis was initialised for this curve.
// It does not set flagUsed; that is left to placeSecondYAxis, which the caller runs after success.
bool wxSinglePlotWidgetImpl::takeAxesBesideShownCurves(wxCurveDescription& description,
                                                       complex_data_conversion_type p,
                                                       complex_data_conversion_type s, bool hasSecond, unsigned& a,
                                                       unsigned& b, bool& secondTaken) {
  bool xIncompatible = false;
  a = getCorrespondingAxis(description, p, xIncompatible);
  if (a == singlePlotAxisRefused) {
    markAxisRefused(xIncompatible, "Incompatible Y axis units.");
    noteAxesRefusal(description, p, xIncompatible);
    return false;
  }
  if (a == 1 && !y2Axis.flagUsed) {
    y2Axis.init(description, p);
    secondTaken = true;
  }
  if (hasSecond) {
    b = getCorrespondingAxis(description, s, xIncompatible);
    if (b == singlePlotAxisRefused) {
      if (flagReportAdmissionFailures)
        markAxisRefused(xIncompatible, "Incompatible Y axis units for imaginary part of the curve.");
      noteAxesRefusal(description, s, xIncompatible);
      return false;
    }
    if (b == 1 && !y2Axis.flagUsed && !secondTaken) {
      y2Axis.init(description, s);
      secondTaken = true;
    }
  }
  return true;
}

// With no curve shown there is nothing on the y axes to respect, so both may be set afresh. The x
// axis is different: other plots of the page may have fixed its type, and then this curve must fit
// it.
bool wxSinglePlotWidgetImpl::takeAxesOfFirstCurve(wxCurveDescription& description, complex_data_conversion_type p,
                                                  complex_data_conversion_type s, bool hasSecond, unsigned& a,
                                                  unsigned& b, bool& secondTaken, bool& initX) {
  const int xUnit = description.getSweepVariableUnitIdentifier();
  page.analogPlotVirtualConnectPlotIfPossible(this, xUnit);
  bool fits = false, logX = false;
  std::string label;
  double scale = 1.0;
  if (page.analogPlotVirtualCheckIfXAxisTypeIsLocked(this, xUnit, fits, logX, label, scale)) {
    if (!fits) {
      reportAdmissionFailure("Incompatible X axis units.");
      setFlagIncompatX();
      return false;
    }
    // The shared scale, label and logarithmic state are taken over and initX stays false, so the
    // caller does not replace them with the curve's own.
    xAxis.synchronizeToSharedAxis(xUnit, scale, label, logX);
  } else {
    // The unit has to be set already here, because getCorrespondingAxis compares it with the
    // curve's further down. The rest of the x axis follows in the caller once the curve is stored.
    xAxis.setDataUnitIdentifier(xUnit);
    initX = true;
  }
  y1Axis.init(description, p);
  a = 0;
  if (hasSecond) {
    bool xIncompatible = false;
    // Any answer but 0 leads to the second axis, a refusal included: what y2Axis still holds is
    // from before and is overwritten. Two parts in the same unit share y1Axis and give b = 0.
    if (getCorrespondingAxis(description, s, xIncompatible) == 0) {
      b = 0;
    } else {
      y2Axis.init(description, s);
      secondTaken = true;
      b = 1;
    }
  }
  return true;
}

// Expects y2Axis to be initialised already. The positions are computed for a plot with two y axes
// and are applied, and passed on to the page, only if one of them moves.
void wxSinglePlotWidgetImpl::placeSecondYAxis() {
  int p0 = 0, p1 = 0;
  computeYAxisPositions(p0, p1, true);
  y2Axis.flagUsed = true;
  if (p0 != y1Axis.axisPosition || p1 != y2Axis.axisPosition) {
    applyYAxisPositions(p0, p1);
    if (flagPageCallBacks) page.analogPlotVirtualSynchronizeY1AxisPositions(this, p1);
  }
}

void wxSinglePlotWidgetImpl::storeCurve(wxCurveDescription& description, complex_data_conversion_type p,
                                        complex_data_conversion_type s, bool complex,
                                        const wxSinglePlotWidgetAxis& axisA, const wxSinglePlotWidgetAxis& axisB,
                                        unsigned b, bool found, unsigned& index) {
  // The curve is already there, so only its axis pointers are renewed. Each part is recognised by
  // its conversion, as p may sit in the real or the imaginary slot. Without a second part axisB is
  // just the fallback and must not be assigned.
  if (found) {
    wxSinglePlotWidgetData& shown = curves[index];
    if (shown.realConversion == p) shown.realYAxis = &axisA;
    if (shown.imagConversion == p) shown.imagYAxis = &axisA;
    if (shown.realConversion == s && b != singlePlotAxisRefused) shown.realYAxis = &axisB;
    if (shown.imagConversion == s && b != singlePlotAxisRefused) shown.imagYAxis = &axisB;
  } else {
    index = static_cast<unsigned>(curves.size());
    // The page adjusts the style in description first, so that the curve built from it on the next
    // line gets the adjusted style.
    page.analogPlotVirtualAdjustCurveStyleForNewCurve(this, description);
    curves.emplace_back(viewerConfiguration, description, xAxis, axisA);
    wxSinglePlotWidgetData& added = curves.back();
    if (curves.size() == 1) showLegend(legend.legendType == wxSinglePlotWidgetLegend::legend_in_plot);
    if (checkCurvesCanBeRemoved()) flagTrashButton = true;
    added.setRealConversion(p);
    if (complex) {
      added.setImagConversion(s);
      // A complex curve shown with one part only still gets a valid imaginary axis, y1Axis, rather
      // than none.
      added.imagYAxis = b == 1 ? &axisB : static_cast<const wxSinglePlotWidgetAxis*>(&y1Axis);
    } else {
      added.setImagConversion(conversion_none);
    }
    addToAddedCurves(added);
  }
}

// The representation matters for complex curves alone. Others, and those without a variable, are
// added as conversion_real with no second part.
bool wxSinglePlotWidgetImpl::addCurveToPlotData(wxCurveDescription& description,
                                                complex_data_conversion_type representation, unsigned& index,
                                                unsigned limit) {
  complex_data_conversion_type p = ox3::derivedCurveFunction::conversion_real, s = conversion_none;
  if (description.getCurvePlotVariablePtr() != nullptr && description.getCurvePlotVariablePtr()->flagComplex()) {
    ox3::derivedCurveFunction::split_conversion_type(representation, p, s);
  }
  return addCurveToPlotData(description, p, s, index, limit);
}

bool wxSinglePlotWidgetImpl::addCurveToPlotData(wxCurveDescription& description, unsigned& index, unsigned limit) {
  return addCurveToPlotData(description, complexRepresentation, index, limit);
}

// Works on a copy, so changes made while adding, such as the adjusted style, do not reach the
// caller's description.
bool wxSinglePlotWidgetImpl::addToPlot(wxCurveDescription& description) {
  if (description.postProcessDescription.section == nullptr) return false;
  std::vector<wxCurveDescription> one{description};
  return addToPlot(one, 1);
}

// On return, descriptions holds only the refused curves, and the result is true if there were
// none. total is the size of the whole job for the progress display, which may span more than this
// call; 0 turns the progress off.
bool wxSinglePlotWidgetImpl::addToPlot(std::vector<wxCurveDescription>& descriptions, unsigned total) {
  // These three must be read before the first curve is added: the old y bounds for
  // fitYAxesToAddedCurves, whether the plot was empty, and the number of curves that were there
  // before this batch.
  const cYBounds before = yBounds();
  const bool unzoomAfter = curves.empty() || viewerConfiguration.unzoomWhenCurveIsAdded;
  const unsigned limit = static_cast<unsigned>(curves.size());
  // Axes and curves do not match each other while the batch is being added, so drawing stays off
  // until just before eventuallyRedraw at the end.
  plotBuffer.flagDrawingEnabled = false;
  addedCurves();
  const unsigned passed = static_cast<unsigned>(descriptions.size());
  // Assumes the curves passed are the last of the job. With total 10 and 4 passed, done starts at
  // 6, and the first one added shows 70 percent.
  unsigned done = total >= passed ? total - passed : 0;
  bool all = true;
  std::vector<wxCurveDescription> failed;
  unsigned handled = 0;
  for (wxCurveDescription& description : descriptions) {
    unsigned index = 0;
    if (description.postProcessDescription.checkIsMarkedForClosing() || addCurveToPlotData(description, index, limit)) {
      ++done;
      ++handled;
    } else {
      failed.push_back(description);
      all = false;
    }
    if (flagPageCallBacks && total != 0) {
      page.analogPlotVirtualLogProgress("Adding curves to plot.", "",
                                        static_cast<unsigned>(static_cast<double>(done) / total * 100.0), true);
    }
  }
  // A refused curve never counts as done, so the progress would stay open.
  if (flagPageCallBacks && total != 0 && !all)
    page.analogPlotVirtualLogProgress("Adding curves to plot.", "", 100, true);
  descriptions.swap(failed);
  // If every curve was refused, zoom, legend and rulers stay as they are.
  if (handled != 0) {
    legend.computeSectionNameGeneFlags();
    plotBuffer.setAddedCurve();
    if (unzoomAfter) {
      if (flagSlidingWindow) {
        if (flagPageCallBacks) page.analogPlotVirtualSlidingWindowSetUserZoomAction(this, true);
        // The flag is read again after the page call, so the pause starts only if the sliding
        // window is still on. The user zoom flag is held just around unzoom and cleared below.
        if (flagSlidingWindow) {
          flagSlidingWindowUserZoom = flagSlidingWindowSuspended = true;
          startSlidingWindowPause();
        }
      }
      unzoom(true);
      if (flagSlidingWindow) {
        if (flagPageCallBacks) page.analogPlotVirtualSlidingWindowSetUserZoomAction(this, false);
        if (flagSlidingWindow) {
          flagSlidingWindowUserZoom = false;
          stopTimer(timerSlidingWindowPause);
        }
      }
    } else {
      fitYAxesToAddedCurves(before);
    }
    zoomToSlidingWindow(true);
    updateLegendAxesAndRulers(true);
  }
  if (flagActiveWindow) setActiveWindow();
  plotBuffer.flagDrawingEnabled = true;
  removeLastEntryIfEmpty();
  eventuallyRedraw(false, true);
  return all;
}

// Use index only when the result is true: after a failed search it equals curves.size(), for which
// getCurvePtrFromCurveIndex gives nullptr.
bool wxSinglePlotWidgetImpl::findCurveIndex(const wxCurveDescriptionBase& description, unsigned& index) const {
  for (index = 0; index < curves.size(); ++index) {
    if (curves[index].checkIfPlotIsIdentical(description)) return true;
  }
  return false;
}

bool wxSinglePlotWidgetImpl::findCurveIndex(const std::string& curveName, const std::string& sectionName,
                                            unsigned& index) const {
  for (index = 0; index < curves.size(); ++index) {
    if (curves[index].checkIfPlotIsIdentical(sectionName, curveName)) return true;
  }
  return false;
}

// Curves without a section are skipped before their id is asked for. The variable index is
// resolved within the curve's own section, so the same index in another section does not match.
bool wxSinglePlotWidgetImpl::findCurveIndexByIdAndIndex(unsigned sectionId, unsigned variableIndex,
                                                        unsigned& index) const {
  for (index = 0; index < curves.size(); ++index) {
    const ox3::cPostProcessCurveDescription& handle = curves[index].curveDescription.postProcessDescription;
    if (handle.section == nullptr || handle.getSectionId() != sectionId) continue;
    if (wxCurveOfIndex(*handle.section, variableIndex, {}, {}).names(handle)) return true;
  }
  return false;
}

wxSinglePlotWidgetData* wxSinglePlotWidgetImpl::getCurvePtrFromCurveIndex(unsigned index) {
  return index < curves.size() ? &curves[index] : nullptr;
}

const wxSinglePlotWidgetData* wxSinglePlotWidgetImpl::getCurvePtrFromCurveIndex(unsigned index) const {
  return index < curves.size() ? &curves[index] : nullptr;
}

// Removes nothing itself: true tells the caller that the curve does not fit, and the plot is
// flagged. unit1 and unit2 are the units already held, negative for a free place. They are copies,
// so filling them here affects this one curve only.
bool wxSinglePlotWidgetImpl::removeIncompatibleCurveDescriptions(const ox3::cCurvePlotVariable& curve,
                                                                 complex_data_conversion_type forReal,
                                                                 complex_data_conversion_type first,
                                                                 complex_data_conversion_type second, int unit1,
                                                                 int unit2) {
  namespace units = ox3::curvePlotDataType;
  const int u = curve.getUnitIdentifier();
  if (!curve.flagComplex()) {
    if (forReal == conversion_none) return false;
    if (unit1 < 0 || units::checkUnitsCompatible(unit1, u, forReal)) return false;
    if (unit2 < 0 || units::checkUnitsCompatible(unit2, u, forReal)) return false;
    setFlagIncompatY();
    return true;
  }
  // The first part claims a free place before the second is tried. With volts in unit1 and unit2
  // free, a part in volts leaves unit2 free, and a second part in degrees then still fits.
  if (first != conversion_none) {
    const int converted = units::convertType(u, first);
    if (unit1 < 0) {
      unit1 = converted;
    } else if (!units::checkUnitsCompatible(unit1, converted)) {
      if (unit2 < 0) {
        unit2 = converted;
      } else if (!units::checkUnitsCompatible(unit2, converted)) {
        setFlagIncompatY();
        return true;
      }
    }
  }
  if (second != conversion_none) {
    const int converted = units::convertType(u, second);
    const bool fits = (unit1 >= 0 && units::checkUnitsCompatible(unit1, converted)) || unit2 < 0 ||
                      units::checkUnitsCompatible(unit2, converted);
    if (!fits) {
      setFlagIncompatY();
      return true;
    }
  }
  return false;
}

// Works in two passes. The first only tries whether the units of all curves fit on two axes and
// changes nothing on failure; the second sets the axes and moves the curves onto them. It does not
// redraw, which is up to the caller.
bool wxSinglePlotWidgetImpl::setComplexCurveConversion(complex_data_conversion_type representation) {
  namespace units = ox3::curvePlotDataType;
  complex_data_conversion_type a = ox3::derivedCurveFunction::conversion_real, b = conversion_none;
  ox3::derivedCurveFunction::split_conversion_type(representation, a, b);
  // Two unit slots, -1 while empty.
  int slots[2] = {-1, -1};
  // Takes the first slot that is free or compatible. Volts, then degrees, fill both slots; more
  // volts share the first, and amperes after that fail.
  auto place = [&slots](int unit) {
    for (int& slot : slots) {
      if (slot < 0) {
        slot = unit;
        return true;
      }
      if (units::checkUnitsCompatible(slot, unit)) return true;
    }
    return false;
  };
  for (const wxSinglePlotWidgetData& curve : curves) {
    const ox3::cCurvePlotVariable* variable = curve.curveDescription.getCurvePlotVariablePtr();
    if (variable == nullptr) continue;
    const int u = variable->getUnitIdentifier();
    bool fits = true;
    if (variable->flagComplex()) {
      if (a != conversion_none) fits = place(units::convertType(u, a));
      if (fits && b != conversion_none) fits = place(units::convertType(u, b));
    } else {
      fits = place(u);
    }
    if (!fits) {
      applicationRoot.errorMsg("Conversion of complex curves to new representation failed (incompatible axis).");
      if (flagPageCallBacks) page.analogPlotVirtualStatusBarMessage(2, "Conversion of complex curves failed.", "");
      return false;
    }
  }
  complexRepresentation = representation;
  if (slots[1] >= 0) {
    y1Axis.resetLabelAndScaleFactor();
    y2Axis.resetLabelAndScaleFactor();
    // If y1Axis already holds the second unit it keeps it, and the first goes to y2Axis. With
    // degrees on y1Axis and slots of volts and degrees, degrees stay where they are instead of
    // changing sides.
    if (slots[1] == y1Axis.dataType) {
      y2Axis.setDataUnitIdentifier(slots[0]);
    } else {
      y1Axis.setDataUnitIdentifier(slots[0]);
      y2Axis.setDataUnitIdentifier(slots[1]);
    }
    // The second axis must count as used before the curves are placed below, or
    // getCorrespondingAxis would offer it without comparing units.
    if (!y2Axis.flagUsed) placeSecondYAxis();
  } else {
    y1Axis.resetLabelAndScaleFactor();
    y1Axis.setDataUnitIdentifier(slots[0] < 0 ? 0 : slots[0]);
    // One unit is enough now, so the second axis is given up and the positions are computed for a
    // single y axis, the reverse of placeSecondYAxis.
    if (y2Axis.flagUsed) {
      int p0 = 0, p1 = 0;
      computeYAxisPositions(p0, p1, false);
      y2Axis.flagUsed = false;
      if (p0 != y1Axis.axisPosition || p1 != y2Axis.axisPosition) {
        applyYAxisPositions(p0, p1);
        if (flagPageCallBacks) page.analogPlotVirtualEntirelySynchronizeY1AxisPositions(this);
      }
    }
  }
  for (wxSinglePlotWidgetData& curve : curves) {
    const ox3::cCurvePlotVariable* variable = curve.curveDescription.getCurvePlotVariablePtr();
    const bool complex = variable != nullptr && variable->flagComplex();
    // Points one part of the curve to the axis that now holds its unit. A part with no conversion
    // counts as placed and keeps its old pointer.
    auto placePart = [&](complex_data_conversion_type conversion, bool imag) {
      if (conversion == conversion_none) return true;
      bool xIncompatible = false;
      const unsigned axis = getCorrespondingAxis(curve.curveDescription, conversion, xIncompatible);
      if (axis == singlePlotAxisRefused) return false;
      wxSinglePlotWidgetAxis& target = axis == 1 ? static_cast<wxSinglePlotWidgetAxis&>(y2Axis) : y1Axis;
      (imag ? curve.imagYAxis : curve.realYAxis) = &target;
      target.adjustScaleFactor(curve.curveDescription, conversion);
      return true;
    };
    bool placed = true;
    if (complex) {
      curve.setRealConversion(a);
      curve.setImagConversion(b);
      // The stored extremes belong to the old conversion. They are dropped and computed again
      // before computeBoundingBox uses the curves.
      curve.resetMinMaxInitialized();
      curve.computeDerivedMinMaxValuesIfNecessary(true);
      placed = placePart(a, false) && placePart(b, true);
    } else {
      placed = placePart(ox3::derivedCurveFunction::conversion_real, false);
    }
    // The first pass compared y units only. getCorrespondingAxis also looks at the x unit and the
    // enumerated strings, so a refusal is still possible here.
    if (!placed) {
      applicationRoot.noclMsg("Conversion of complex curves to new representation failed.");
      return false;
    }
  }
  updateLegendAxesAndRulers(true);
  computeBoundingBox();
  if (flagPageCallBacks) page.analogPlotVirtualComplexCurveConversionChanged(this, static_cast<int>(representation));
  return true;
}

// Asking for the current representation does nothing, not even a redraw. After a successful change
// the rulers are reset and the plot is unzoomed, since the old y range belonged to other
// quantities.
void wxSinglePlotWidgetImpl::changeComplexCurveRepresentation(unsigned representation) {
  const auto wanted = static_cast<complex_data_conversion_type>(representation);
  if (wanted == complexRepresentation) return;
  if (!setComplexCurveConversion(wanted)) {
    if (flagActiveWindow) setActiveWindow();
    return;
  }
  rulerStatus = singlePlotWidgetImpl::ruler_status_none;
  plotBuffer.setAddedCurve();
  eventuallyRedraw(false, true);
  if (flagActiveWindow) setActiveWindow();
  updateLegendAxesAndRulers(true);
  unzoom(true);
  fullRedraw();
}
