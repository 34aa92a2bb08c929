/*
 * Takes whole curves, or one part of a complex curve, out of the plot and replays recorded steps
 * for undo and redo. A recorded removal calls removedCurves() first, stores the curve before it is
 * altered or erased, and calls removeLastEntryIfEmpty() so that a step that caught nothing does
 * not stay. updateAfterRemove() then refreshes the plot; removeAllCurves() clears it instead. A
 * replay uses the same removal code with recording switched off.
 */
#include <algorithm>

#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// A part with this conversion is not shown. One half of a complex curve can go this way while the
// entry stays in curves for the other half.
constexpr auto singlePlotRemovalHidden = ox3::derivedCurveFunction::conversion_none;

}  // namespace

// The page can refuse, and without page callbacks nothing happens at all. The last window stays
// open, since closing needs a count above 1.
void wxSinglePlotWidgetImpl::closeThisPlotImpl() {
  if (!flagPageCallBacks || !page.analogPlotVirtualCheckIfPlotCanBeClosed(this)) return;
  // A first use clears, a second one closes.
  if (!curves.empty() && checkCurvesCanBeRemoved()) {
    removeAllCurves();
  } else if (page.analogPlotVirtualGetNumberOfPlotWindows() > 1) {
    page.analogPlotVirtualCloseChildWindow(this);
  }
}

// A complex entry is erased only when its other part is hidden too. With both parts shown,
// removing the real part hides it, and removing the imaginary part next erases the entry. An index
// past the end leaves both flags as they were, so the caller must set them to false first.
void wxSinglePlotWidgetImpl::removeCurveFromVector(unsigned index, bool imaginaryPart, bool& changed,
                                                   bool& changedToo) {
  if (index >= curves.size()) return;
  wxSinglePlotWidgetData& curve = curves[index];
  bool erase = true;
  if (!curve.checkCurveIsComplex()) {
    addToRemovedCurves(curve);
  } else if (imaginaryPart) {
    // Recorded before the conversion is overwritten below, because a replay reads the conversion
    // from the record.
    addToRemovedCurvesImagPart(curve);
    if (curve.checkRealIsShown()) {
      curve.flagImagHighlighted = false;
      curve.imagConversion = singlePlotRemovalHidden;
      erase = false;
    }
  } else {
    addToRemovedCurvesRealPart(curve);
    if (curve.checkImagIsShown()) {
      curve.flagRealHighlighted = false;
      curve.realConversion = singlePlotRemovalHidden;
      erase = false;
    }
  }
  if (erase) curves.erase(curves.begin() + index);
  changed = changedToo = true;
  if (flagPageCallBacks) page.analogPlotVirtualCurveRemoved(this);
}

// The bounds are pairs of a first index and one past the last. An open run gets its end here. With
// six curves of which 1, 2 and 5 go, the caller passes 1, 3, 5 and an open run; 6 is added, then 5
// to 6 and 1 to 3 are erased.
void wxSinglePlotWidgetImpl::eraseRangeOfCurves(bool openRun, std::vector<unsigned>& bounds) {
  if (openRun) bounds.push_back(static_cast<unsigned>(curves.size()));
  if (bounds.empty() || bounds.size() % 2 != 0) return;
  // Working from the last pair to the first keeps the lower indexes valid, since an erase shifts
  // only the curves behind it.
  for (size_t i = bounds.size(); i >= 2; i -= 2) {
    const unsigned from = std::min(bounds[i - 2], static_cast<unsigned>(curves.size()));
    const unsigned to = std::min(bounds[i - 1], static_cast<unsigned>(curves.size()));
    if (from < to) curves.erase(curves.begin() + from, curves.begin() + to);
  }
}

void wxSinglePlotWidgetImpl::closeAllThatIsMarked() {
  vetoProcessSectionClosing();
  std::vector<unsigned> bounds;
  bool inRun = false;
  for (unsigned i = 0; i < curves.size(); ++i) {
    const bool closing = curves[i].checkIsMarkedForClosing();
    // A bound is written only where the mark flips, so marked neighbours share one pair and an
    // empty list means nothing was marked.
    if (closing != inRun) {
      bounds.push_back(i);
      inRun = closing;
    }
  }
  const bool changed = !bounds.empty();
  // No undo step: the data the step would bring back are gone.
  eraseRangeOfCurves(inRun, bounds);
  updateAfterRemove(changed, false);
  wxSinglePlotWidgetUndoBuffer<wxSinglePlotWidgetData>::closeAllThatIsMarked();
}

void wxSinglePlotWidgetImpl::removeAllCurves() {
  removedCurves();
  for (const wxSinglePlotWidgetData& curve : curves) addToRemovedCurves(curve);
  removeLastEntryIfEmpty();
  clear();
  if (flagPageCallBacks) page.analogPlotVirtualCurveRemoved(this);
}

bool wxSinglePlotWidgetImpl::checkCurvesMayBeRemoved() const { return checkCurvesCanBeRemoved(); }

// Takes out both parts of a complex curve. The lookup comes first, so an unknown description
// leaves the undo buffer untouched. Refreshing is left to the caller.
bool wxSinglePlotWidgetImpl::removeFromPlotImpl(const wxCurveDescriptionBase& description) {
  unsigned index = 0;
  if (!findCurveIndex(description, index)) return false;
  removedCurves();
  addToRemovedCurves(curves[index]);
  curves.erase(curves.begin() + index);
  removeLastEntryIfEmpty();
  return true;
}

bool wxSinglePlotWidgetImpl::removeFromPlot(const wxCurveDescriptionBase& description) {
  const bool changed = removeFromPlotImpl(description);
  updateAfterRemove(changed, false);
  return changed;
}

void wxSinglePlotWidgetImpl::removeSelectedCurves() {
  if (!checkCurvesMayBeRemoved()) return;
  removedCurves();
  bool changed = false;
  std::vector<unsigned> bounds;
  bool inRun = false;
  // Nothing is erased inside the loop, so the indexes in the bounds stay right until
  // eraseRangeOfCurves() uses them.
  for (unsigned i = 0; i < curves.size(); ++i) {
    wxSinglePlotWidgetData& curve = curves[i];
    bool erase = false;
    if (curve.checkCurveIsComplex()) {
      if (curve.flagRealSelected && curve.checkRealIsShown()) {
        addToRemovedCurvesRealPart(curve);
        curve.realConversion = singlePlotRemovalHidden;
        changed = true;
      }
      if (curve.flagImagSelected && curve.checkImagIsShown()) {
        addToRemovedCurvesImagPart(curve);
        curve.imagConversion = singlePlotRemovalHidden;
        changed = true;
      }
      // Tested after both parts were handled: the entry goes once no part is shown, and otherwise
      // stays with its remaining part.
      erase = !curve.checkRealIsShown() && !curve.checkImagIsShown();
    } else if (curve.flagRealSelected) {
      addToRemovedCurves(curve);
      erase = true;
    }
    if (erase) changed = true;
    if (erase != inRun) {
      bounds.push_back(i);
      inRun = erase;
    }
  }
  eraseRangeOfCurves(inRun, bounds);
  removeLastEntryIfEmpty();
  updateAfterRemove(changed, false);
}

void wxSinglePlotWidgetImpl::onRemoveCurveImpl() {
  // A negative index means there is no target; it must be caught before the cast to unsigned turns
  // it into a huge number.
  if (!checkCurvesMayBeRemoved() || targetCurveIndex < 0) return;
  removedCurves();
  bool changed = false, changedToo = false;
  removeCurveFromVector(static_cast<unsigned>(targetCurveIndex), flagTargetImaginaryPart, changed, changedToo);
  removeLastEntryIfEmpty();
  updateAfterRemove(changed, false);
}

void wxSinglePlotWidgetImpl::updateAfterRemove(bool changed, bool) {
  if (!changed) return;
  if (!curves.empty()) {
    computeAutoAxisLabels(0);
    computeBoundingBox();
    updateLegendAxesAndRulers(true);
    if (flagActiveWindow) setActiveWindow();
    plotBuffer.setFullRedrawRequired();
    stopToolTip();
  } else {
    clear();
  }
  // Curve indexes may have shifted, so a waiting operation and the range anchor must not outlive
  // the removal.
  scheduledOperation = singlePlotWidgetImpl::scheduled_none;
  scheduledCount = 0;
  rangeAnchorCurve = -1;
  if (flagPageCallBacks) page.analogPlotVirtualCurveRemoved(this);
  if (checkMouseIsOverWidget()) onMotionImpl(false);
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::performUndoAction() {
  if (!checkCanUndo()) return;
  // The step is copied: replaying it records nothing, yet a replay must
  // not hold a reference into the buffer it could change.
  const entry_type step = getPreviousUndo();
  // Undo inverts the step: added curves are removed, and a step of any other type is added back.
  // Redo has the two branches swapped.
  if (step.getType() == singlePlotWidgetUndoBuffer::undo_buffer_added_curves) {
    performUndoRedoActionRemove(step);
  } else {
    performUndoRedoActionAdd(step);
  }
}

void wxSinglePlotWidgetImpl::performRedoAction() {
  if (!checkCanRedo()) return;
  const entry_type step = getNextRedo();
  if (step.getType() == singlePlotWidgetUndoBuffer::undo_buffer_added_curves) {
    performUndoRedoActionAdd(step);
  } else {
    performUndoRedoActionRemove(step);
  }
}

// Curves are found by description, since their indexes may differ from when the step was recorded;
// those no longer in the plot are skipped. Recording is off because removeCurveFromVector() would
// record the removal again.
void wxSinglePlotWidgetImpl::performUndoRedoActionRemove(const entry_type& step) {
  const bool enabled = getFlagUndoBufferEnabled();
  setFlagUndoBufferEnabled(false);
  bool changed = false, changedToo = false;
  for (const wxSinglePlotWidgetData& record : step.data()) {
    unsigned index = 0;
    if (!findCurveIndex(record.curveDescription, index)) continue;
    if (record.checkCurveIsComplex()) {
      if (record.realConversion != singlePlotRemovalHidden) removeCurveFromVector(index, false, changed, changedToo);
      // Removing the real part may have erased the entry, so the index is looked up again.
      if (record.imagConversion != singlePlotRemovalHidden && findCurveIndex(record.curveDescription, index)) {
        removeCurveFromVector(index, true, changed, changedToo);
      }
    } else {
      removeCurveFromVector(index, false, changed, changedToo);
    }
  }
  setFlagUndoBufferEnabled(enabled);
  updateAfterRemove(changed, false);
}

void wxSinglePlotWidgetImpl::performUndoRedoActionAdd(const entry_type& step) {
  const unsigned before = static_cast<unsigned>(curves.size());
  const bool secondBefore = y2Axis.flagUsed;
  const bool enabled = getFlagUndoBufferEnabled();
  setFlagUndoBufferEnabled(false);
  // Drawing stays off while curves are added and the view is set, and must be on again before the
  // final redraw.
  plotBuffer.flagDrawingEnabled = false;
  bool added = false;
  for (const wxSinglePlotWidgetData& record : step.data()) {
    wxCurveDescription description = record.curveDescription;
    unsigned index = 0;
    if (addCurveToPlotData(description, record.realConversion, record.imagConversion, index, before)) added = true;
  }
  setFlagUndoBufferEnabled(enabled);
  if (added) {
    plotBuffer.setAddedCurve();
    // The state from before the loop decides: an empty plot gets unzoomLockedWindows(), and
    // otherwise unzoomY1() runs only if the loop brought the second y axis into use.
    if (before == 0) {
      unzoomLockedWindows();
    } else if (!secondBefore && y2Axis.flagUsed) {
      unzoomY1();
    }
    zoomToSlidingWindow(true);
    updateLegendAxesAndRulers(true);
  }
  plotBuffer.flagDrawingEnabled = true;
  if (flagActiveWindow) setActiveWindow();
  eventuallyRedraw(false, true);
}
