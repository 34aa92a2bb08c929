// The colours of the curves of one page: each curve a colour of its own.

#include <list>
#include <set>
#include <vector>

#include "gui/framework/cOxMenuEntry.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxMultiPlotWidget.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

// Colour words keep their opacity in the top byte; two colours differ
// when red, green or blue do.
constexpr unsigned pageColourRgbMask = 0xFFFFFFu;
constexpr unsigned pageColourListLength = 18;
// The list's colours from its darkest shade on, then lighter and between,
// so a page with more curves than the list has colours still finds new ones.
constexpr unsigned char pageColourShades[] = {0, 100, 50, 150};

unsigned pageRgb(unsigned colour) { return colour & pageColourRgbMask; }

std::set<unsigned> pageColoursShown(const std::list<wxSinglePlotWidgetImpl*>& plots) {
  std::set<unsigned> shown;
  for (const wxSinglePlotWidgetImpl* plot : plots) {
    for (const wxSinglePlotWidgetData& curve : plot->curves) {
      const wxCurveStyle& style = curve.curveDescription.curveStyle;
      shown.insert(pageRgb(style.realColour));
      if (curve.checkCurveIsComplex()) shown.insert(pageRgb(style.imagColour));
    }
  }
  return shown;
}

// The first colour of the list, in the background's shade first, that is
// not shown; `taken` itself when every one is.
unsigned pageFreeColour(const std::set<unsigned>& shown, bool whiteBackground, unsigned taken) {
  const unsigned char first = whiteBackground ? 0 : 100;
  std::vector<unsigned char> shades{first};
  for (const unsigned char shade : pageColourShades)
    if (shade != first) shades.push_back(shade);
  for (const unsigned char shade : shades) {
    for (unsigned n = 0; n < pageColourListLength; ++n) {
      const unsigned candidate = pageRgb(colourList::get_colour_from_list(n, 255, shade));
      if (shown.count(candidate) == 0) return candidate;
    }
  }
  return taken;
}

}  // namespace

void wxMultiPlotWidget::analogPlotVirtualAdjustCurveStyleForNewCurve(wxSinglePlotWidgetImpl*,
                                                                     wxCurveDescription& curve) {
  wxCurveStyle& style = curve.curveStyle;
  std::set<unsigned> shown = pageColoursShown(plotWindows);
  const bool whiteBackground = viewerConfiguration.mUseWhiteBackground;
  const unsigned taken = pageRgb(style.realColour);
  const bool sharedImag = pageRgb(style.imagColour) == taken;
  if (shown.count(taken) != 0) {
    const unsigned free = pageFreeColour(shown, whiteBackground, taken);
    if (sharedImag) style.imagColour = (style.imagColour & ~pageColourRgbMask) | free;
    style.realColour = (style.realColour & ~pageColourRgbMask) | free;
  }
  // The two parts of a complex curve stand on two axes (magnitude and
  // angle, real and imaginary part): each is told apart by its colour.
  const ox3::cCurvePlotVariable* variable = curve.getCurvePlotVariablePtr();
  if (variable == nullptr || !variable->flagComplex()) return;
  const unsigned real = pageRgb(style.realColour), imag = pageRgb(style.imagColour);
  if (imag != real && shown.count(imag) == 0) return;
  shown.insert(real);
  style.imagColour = (style.imagColour & ~pageColourRgbMask) | pageFreeColour(shown, whiteBackground, imag);
}
