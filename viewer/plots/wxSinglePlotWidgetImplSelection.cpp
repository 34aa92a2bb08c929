/*
 * Keeps the selected and highlighted marks that a curve carries separately for its real and its
 * imaginary part, and edits the style of one target curve. Highlighting a part also selects it,
 * while a highlight can be cleared with the selection left standing. Mark changes end in
 * selectionChanged, which asks for the redraw, and the page hears of highlights only while
 * flagPageCallBacks is set. Style changes pass through one template that redraws and reports only
 * when a value really changed.
 */
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// The imaginary part only exists for a complex curve.
bool singlePlotSelectionImaginary(const wxSinglePlotWidgetData& curve, bool imaginaryPart) {
  // A request for the imaginary part of a real curve falls back to the real part, so callers may
  // pass imaginaryPart without checking the curve first.
  return imaginaryPart && curve.checkCurveIsComplex();
}

void singlePlotSelectionMark(wxSinglePlotWidgetData& curve, bool imaginary, bool selected, bool highlighted) {
  if (imaginary) {
    curve.flagImagSelected = selected;
    curve.flagImagHighlighted = highlighted;
  } else {
    curve.flagRealSelected = selected;
    curve.flagRealHighlighted = highlighted;
  }
}

}  // namespace

void wxSinglePlotWidgetImpl::selectionChanged() {
  plotBuffer.setAddedCurve();
  eventuallyRedraw(false, true);
}

// Returns false only for an index past the end. A part that is already highlighted still gives
// true, but without another redraw or page callback.
bool wxSinglePlotWidgetImpl::highlightCurve(unsigned index, bool imaginaryPart, bool exclusive) {
  // The page is not notified here, because the callbacks below pass the exclusive state on to it.
  if (exclusive) clearHighlightingAll(true, false);
  if (index >= curves.size()) {
    if (exclusive && flagPageCallBacks) page.analogPlotVirtualCurveUnhighlighted(wxCurveDescription(), true);
    return false;
  }
  if (!markCurvePartHighlighted(index, imaginaryPart)) return true;
  if (flagPageCallBacks) page.analogPlotVirtualCurveHighlighted(curves[index].curveDescription, exclusive);
  selectionChanged();
  return true;
}

// Leaves redraw and page callback to the caller, which learns from the result whether there is
// anything to announce. The index is not checked here and must be valid.
bool wxSinglePlotWidgetImpl::markCurvePartHighlighted(unsigned index, bool imaginaryPart) {
  wxSinglePlotWidgetData& curve = curves[index];
  const bool imaginary = singlePlotSelectionImaginary(curve, imaginaryPart);
  if (imaginary ? curve.flagImagHighlighted : curve.flagRealHighlighted) return false;
  singlePlotSelectionMark(curve, imaginary, true, true);
  return true;
}

bool wxSinglePlotWidgetImpl::highlightCurve(const wxCurveDescriptionBase& description, bool exclusive) {
  unsigned index = 0;
  if (!findCurveIndex(description, index)) {
    if (exclusive) clearHighlightingAll(false, true);
    return false;
  }
  const bool result = highlightCurve(index, false, exclusive);
  // The callback names the whole curve, so the imaginary part is marked directly and costs a
  // redraw but no second callback.
  if (curves[index].checkCurveIsComplex() && markCurvePartHighlighted(index, true)) selectionChanged();
  return result;
}

void wxSinglePlotWidgetImpl::clearHighlighting(unsigned index, bool imaginaryPart) {
  if (index >= curves.size()) return;
  wxSinglePlotWidgetData& curve = curves[index];
  // Only the highlight is dropped; the part stays selected.
  bool& mark = singlePlotSelectionImaginary(curve, imaginaryPart) ? curve.flagImagHighlighted : curve.flagRealHighlighted;
  if (!mark) return;
  mark = false;
  if (flagPageCallBacks) page.analogPlotVirtualCurveUnhighlighted(curve.curveDescription, false);
  selectionChanged();
}

void wxSinglePlotWidgetImpl::clearHighlighting(const wxCurveDescriptionBase& description) {
  unsigned index = 0;
  if (!findCurveIndex(description, index)) return;
  clearHighlighting(index, false);
  // For a real curve this call falls back to the real part, finds its mark already cleared and
  // returns without a second callback.
  clearHighlighting(index, true);
}

// Covers curves, their annotations, the annotations of both y axes and the ruler labels. Redraw
// and page callback follow only if some mark was really set.
void wxSinglePlotWidgetImpl::clearHighlightingAll(bool clearSelection, bool notifyPage) {
  bool changed = false;
  const auto clear = [&changed](bool& flag) {
    changed = changed || flag;
    flag = false;
  };
  for (wxSinglePlotWidgetData& curve : curves) {
    if (clearSelection) {
      clear(curve.flagRealSelected);
      clear(curve.flagImagSelected);
    }
    clear(curve.flagRealHighlighted);
    clear(curve.flagImagHighlighted);
    if (curve.clearHighLightingOnAnnotations()) changed = true;
  }
  for (auto* list : {&y1Annotations, &y2Annotations}) {
    for (singlePlotWidgetAnnotations::wxAnnotation& annotation : *list) clear(annotation.flagHighlighted);
  }
  for (wxSinglePlotWidgetRuler* ruler : {&fixedRuler, &mouseRuler}) {
    const bool was = ruler->xLabel.flagHighlighted;
    ruler->xLabel.flagHighlighted = false;
    // An inactive ruler loses its label mark too, but that alone is no reason to redraw.
    if (was && ruler->flagActive) changed = true;
  }
  if (!changed) return;
  selectionChanged();
  if (notifyPage && flagPageCallBacks) page.analogPlotVirtualCurveUnhighlighted(wxCurveDescription(), true);
}

// Walks the curves once, with the real part of a curve counting as before its imaginary part.
// Needs first <= last, otherwise the range would never close. The caller owns counter and inRange,
// so the position outlives the call. With first 1 and last 3, curve 1 opens the range, curve 2 is
// selected whole, curve 3 closes it, and curves 0 and 4 are cleared.
void wxSinglePlotWidgetImpl::deselectAllSelectRange(std::vector<wxSinglePlotWidgetData>& list, unsigned first,
                                                    bool firstImaginary, unsigned last, bool lastImaginary,
                                                    unsigned& counter, bool& inRange) {
  for (wxSinglePlotWidgetData& curve : list) {
    const bool complex = curve.checkCurveIsComplex();
    if (inRange) {
      if (counter == last) {
        curve.flagRealSelected = true;
        if (lastImaginary) {
          curve.flagImagSelected = curve.flagImagHighlighted = true;
        } else {
          curve.flagRealHighlighted = true;
          if (complex) curve.flagImagSelected = curve.flagImagHighlighted = false;
        }
        inRange = false;
      } else {
        // Inner curves become selected, but their highlight marks stay as they were.
        curve.flagRealSelected = true;
        if (complex) curve.flagImagSelected = true;
      }
    } else if (counter == first) {
      if (firstImaginary) {
        curve.flagImagSelected = curve.flagImagHighlighted = true;
        // The real part lies before the imaginary start, so it drops out of the range.
        if (!(first == last && !lastImaginary)) curve.flagRealSelected = curve.flagRealHighlighted = false;
      } else {
        curve.flagRealSelected = curve.flagRealHighlighted = true;
        if (complex) {
          if (first != last) {
            curve.flagImagSelected = true;
          } else {
            // With both ends on one curve, the imaginary part belongs to the range only if the
            // range ends on it.
            curve.flagImagSelected = curve.flagImagHighlighted = lastImaginary;
          }
        }
      }
      if (first != last) inRange = true;
    } else {
      curve.flagRealSelected = curve.flagRealHighlighted = false;
      curve.flagImagSelected = curve.flagImagHighlighted = false;
    }
    ++counter;
  }
  selectionChanged();
}

// Sorts the anchor and the given part into range order; without an anchor the range is that single
// part. An imaginary anchor on curve 4 and a real part on curve 2 give real 2 to imaginary 4.
void wxSinglePlotWidgetImpl::deselectAllSelectRange(int index, bool imaginaryPart) {
  if (index < 0) return;
  const unsigned i = static_cast<unsigned>(index);
  const int a = rangeAnchorCurve;
  const bool anchorImaginary = flagRangeAnchorImaginary;
  unsigned first = i, last = i;
  bool firstImaginary = imaginaryPart, lastImaginary = imaginaryPart;
  if (a >= 0 && static_cast<unsigned>(a) < i) {
    first = static_cast<unsigned>(a), firstImaginary = anchorImaginary;
  } else if (a >= 0 && static_cast<unsigned>(a) > i) {
    last = static_cast<unsigned>(a), lastImaginary = anchorImaginary;
  } else if (a >= 0) {
    // Both ends lie on the same curve, so the real part must become the start whichever of the two
    // was the anchor.
    if (!imaginaryPart) {
      firstImaginary = false, lastImaginary = anchorImaginary;
    } else if (!anchorImaginary) {
      firstImaginary = false, lastImaginary = true;
    }
  }
  unsigned counter = 0;
  bool inRange = false;
  deselectAllSelectRange(curves, first, firstImaginary, last, lastImaginary, counter, inRange);
}

void wxSinglePlotWidgetImpl::selectAll() {
  // Every curve lies inside the range, so the highlighting stays.
  for (wxSinglePlotWidgetData& curve : curves) {
    curve.flagRealSelected = true;
    if (curve.checkCurveIsComplex()) curve.flagImagSelected = true;
  }
  selectionChanged();
}

void wxSinglePlotWidgetImpl::checkIfCurvesAreSelectedOrHighlighted(bool& selected, bool& highlighted) const {
  // Both results start as false, so a plot without curves reports neither.
  selected = highlighted = false;
  for (const wxSinglePlotWidgetData& curve : curves) {
    selected = selected || curve.flagRealSelected || curve.flagImagSelected;
    highlighted = highlighted || curve.flagRealHighlighted || curve.flagImagHighlighted;
  }
}

// The functor edits the style in place and returns whether it altered anything. On false, neither
// redraw nor style notice follows. A target index outside the curves is ignored.
template <class Change>
void wxSinglePlotWidgetImpl::changeTargetCurveStyle(Change&& change) {
  if (targetCurveIndex < 0 || static_cast<size_t>(targetCurveIndex) >= curves.size()) return;
  wxSinglePlotWidgetData& curve = curves[static_cast<size_t>(targetCurveIndex)];
  if (!change(curve.curveDescription.curveStyle)) return;
  // Both buffers are marked before the redraw is requested, so that it finds the marks set.
  plotBuffer.setFullRedrawRequired();
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
  styleChangedCommon(curve.curveDescription);
}

void wxSinglePlotWidgetImpl::onSymbolImpl(unsigned symbol) {
  changeTargetCurveStyle([this, symbol](wxCurveStyle& style) {
    auto& value = flagTargetImaginaryPart ? style.imagSymbol : style.realSymbol;
    const auto wanted = static_cast<curveStyle::symbol_type>(symbol);
    if (value == wanted) return false;
    value = wanted;
    return true;
  });
}

void wxSinglePlotWidgetImpl::onLineWidthImpl(unsigned width) {
  changeTargetCurveStyle([this, width](wxCurveStyle& style) {
    const int current = flagTargetImaginaryPart ? style.imagLineWidth : style.realLineWidth;
    // An unchanged width ends here, so choosing the present value again costs no redraw.
    if (static_cast<unsigned>(current) == width) return false;
    if (flagTargetImaginaryPart) {
      style.setImagLineWidth(static_cast<int>(width));
    } else {
      style.setRealLineWidth(static_cast<int>(width));
    }
    return true;
  });
}

void wxSinglePlotWidgetImpl::onLineStyleImpl(unsigned lineStyle) {
  changeTargetCurveStyle([this, lineStyle](wxCurveStyle& style) {
    auto& value = flagTargetImaginaryPart ? style.imagLineStyle : style.realLineStyle;
    const auto wanted = static_cast<curveStyle::line_style_type>(lineStyle);
    if (value == wanted) return false;
    value = wanted;
    return true;
  });
}
