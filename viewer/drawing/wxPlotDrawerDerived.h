#ifndef OX_VIEWER_DRAWING_WXPLOTDRAWERDERIVED_H
#define OX_VIEWER_DRAWING_WXPLOTDRAWERDERIVED_H

#include <cmath>

#include "viewer/drawing/wxPlotDrawer.h"
#include "waveform/values/cDerivedCurveFunction.h"

// The drawer of a derived view: every stored y element (Y components, the
// second one right after the first when the conversion needs it) becomes
// one double by `conversion` at the moment it is drawn; nothing converted
// is ever stored. A point whose first stored component is not a number is
// a gap, whatever the conversion. Set `conversion` before drawing.
template <class X, class Y>
class wxPlotDrawerDerived : public wxPlotDrawer<X, double>, public ox3::cDerivedCurveFunction {
 public:
  using base_type = wxPlotDrawer<X, double>;
  using y_type = Y;

  complex_data_conversion_type conversion = ox3::derivedCurveFunction::conversion_real;

  using base_type::base_type;

  double convert(const Y* y) const { return evalFunction(conversion, y); }

  // ---- steps of the polyline walkers
  static bool isGap(const Y* y) { return std::isnan(y[0]); }
  void beginPiece(const X* x, const Y* y) {
    this->prevX = *x;
    this->prevY = convert(y);
  }
  void clippedStep(const X* x, const Y* y) {
    const double v = convert(y);
    base_type::safeDrawLineImpl(x, &v);
    this->prevX = *x;
    this->prevY = v;
  }
  size_t unclippedSteps(const X* x, const Y* y, unsigned yStride, size_t i, size_t n, double xLimit, bool strict) {
    auto converted = [this](const Y* v) { return convert(v); };
    return strict ? base_type::template unclippedRun<true>(x, y, yStride, i, n, xLimit, converted)
                  : base_type::template unclippedRun<false>(x, y, yStride, i, n, xLimit, converted);
  }

  // ---- symbol passes: gap points are passed over
  double pointX(const X* x, const Y*) const { return *x; }
  void offerMark(plotMark mark, const X* x, const Y* y, int size) {
    if (isGap(y)) return;
    const double v = convert(y);
    base_type::safeDrawMark(mark, x, &v, size);
  }
  void offerHistogram(const X* x, const Y* y, int baseRow) {
    if (isGap(y)) return;
    const double v = convert(y);
    base_type::safeDrawHistogram(x, &v, baseRow);
  }
};

#endif  // OX_VIEWER_DRAWING_WXPLOTDRAWERDERIVED_H
