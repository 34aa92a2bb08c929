/*
 * Turns a curve with increasing x values into values at equal steps by linear interpolation.
 * resampleVector finds a curve by index and passes it to resampleVariable, which loads the data,
 * takes the x range and derives the number of positions. resampleVectorOnInterval then picks the
 * typed x and y arrays, and resampleVectorImpl walks them once. A caller that starts at
 * resampleVectorOnInterval must have the values loaded already, because the loading is done in
 * resampleVariable. Failures return false, some with a text in message and some without.
 */
#include "waveform/spectral/cFFTAnalysisCommon.h"

#include <cmath>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

namespace {

// Real and imaginary part of one curve value, read in its own precision.
template <class Y>
struct cResampledParts {
  // Real element types report an imaginary part of 0, which lets one element loop serve real and
  // complex curves alike.
  static double re(const Y& v) { return double(v); }
  static double im(const Y&) { return 0.0; }
};
template <>
struct cResampledParts<double_complex> {
  static double re(const double_complex& v) { return v.re; }
  static double im(const double_complex& v) { return v.im; }
};
template <>
struct cResampledParts<float_complex> {
  static double re(const float_complex& v) { return v.re; }
  static double im(const float_complex& v) { return v.im; }
};

// The element type the interpolation is rounded to: float for single
// precision values, double otherwise.
template <class Y>
struct cResampledScalar {
  using type = double;
};
template <>
struct cResampledScalar<float> {
  using type = float;
};
template <>
struct cResampledScalar<float_complex> {
  using type = float;
};

// The output type selects the overload: a double output drops the imaginary part, a complex one
// keeps both.
inline void storeResampled(double& out, double re, double) { out = re; }
inline void storeResampled(double_complex& out, double re, double im) { out = {re, im}; }

// The stored type is compared before the values are read, since reading them as the other type
// would misinterpret the bytes. A null result means the sweep holds another type, and the caller
// uses that to try the next one.
template <class X>
const X* sweepValuesOf(const cCurvePlotSweepVariable& sweep);
template <>
const double* sweepValuesOf<double>(const cCurvePlotSweepVariable& sweep) {
  return sweep.getDataType() == curvePlotProperties::data_double ? sweep.values<double>() : nullptr;
}
template <>
const float* sweepValuesOf<float>(const cCurvePlotSweepVariable& sweep) {
  return sweep.getDataType() == curvePlotProperties::data_float ? sweep.values<float>() : nullptr;
}

}  // namespace

// The factor depends on the sign, because scaling a negative number by less than 1 would move it
// up. 100 becomes 99.9999999999 and -100 becomes -100.0000000001, both lower.
double cFFTAnalysisCommon::lowerThreshold(double x) { return x > 0 ? x * 0.999999999999 : x * 1.000000000001; }
double cFFTAnalysisCommon::raiseThreshold(double x) { return x > 0 ? x * 1.000000000001 : x * 0.999999999999; }
// Single precision needs the coarser factor: 1 plus or minus 1e-12 rounds to exactly 1 in a float,
// and the bound would not move at all.
float cFFTAnalysisCommon::lowerThreshold(float x) { return x > 0 ? x * 0.9999999f : x * 1.0000001f; }
float cFFTAnalysisCommon::raiseThreshold(float x) { return x > 0 ? x * 1.0000001f : x * 0.9999999f; }

bool cFFTAnalysisCommon::refuseLength() {
  message = "The FFT number of points is too large.";
  return false;
}

// A curve with no values and a dbSize of 0 counts as read, so true does not promise that there is
// data; the element loop refuses an empty curve later. loadDataFromDb reports success as 0.
bool cFFTAnalysisCommon::readValuesIfNeeded(cCurvePlotDataSection& section, cCurvePlotVariable& curve, unsigned index,
                                            bool isSweep) {
  if (!curve.checkWasReloaded() && !(curve.size() == 0 && curve.dbSize > 0)) return true;
  return curve.loadDataFromDb(nullptr, section, index, isSweep) == 0;
}

bool cFFTAnalysisCommon::resampleVector(cCurvePlotDataSection& section, unsigned curveIndex, double step, double* out,
                                        double_complex* outComplex, unsigned& count) {
  if (curveIndex >= section.mVariables.size()) return false;
  return resampleVariable(section, section.mVariables[curveIndex], step, out, outComplex, count);
}

// The curve may lie outside the section's own list. The address comparison finds that out and also
// yields the index that the section-based load needs; a curve from elsewhere is loaded on its own
// instead.
bool cFFTAnalysisCommon::resampleVariable(cCurvePlotDataSection& section, cCurvePlotVariable& curve, double step,
                                          double* out, double_complex* outComplex, unsigned& count) {
  const cCurvePlotVariable* first = section.mVariables.data();
  const bool inSection = &curve >= first && &curve < first + section.mVariables.size();
  const unsigned index = inSection ? unsigned(&curve - first) : 0;
  if (!(inSection ? readValuesIfNeeded(section, curve, index, false) : curve.loadDataFromDb(nullptr) == 0)) {
    message = "Could not load data from db.";
    return false;
  }
  // The range is computed after the load, as the x bounds read below depend on the values being
  // present.
  curve.computeMinMaxValues();
  double minimum = 0.0, maximum = 0.0;
  if (curve.checkIsParameterizedCurve()) {
    minimum = curve.getMinXAxisValue();
    maximum = curve.getMaxXAxisValue();
  } else {
    if (section.mSweepVariables.empty()) {
      message = "No associated sweep variable found.";
      return false;
    }
    cCurvePlotSweepVariable& sweep = section.mSweepVariables[0];
    if (!readValuesIfNeeded(section, sweep, 0, true)) {
      message = "Could not load data from db.";
      return false;
    }
    sweep.computeMinMaxValues();
    minimum = sweep.getRealMinYValue();
    maximum = sweep.getRealMaxYValue();
  }
  // Both ends count as positions: a range of 0 to 1 with step 0.25 gives 5, and with step 0.3
  // gives trunc(4.33) = 4, the last at 0.9. The number stays a double until checkLength has passed
  // it, since converting a huge value or a NaN to unsigned is undefined. A step of 0 gives
  // infinity or NaN and is refused there.
  const double positions = std::trunc((maximum - minimum) / step + 1);
  if (!checkLength(positions)) return refuseLength();
  count = unsigned(positions);
  return resampleVectorOnInterval(section, curve, minimum, maximum, step, out, outComplex, count);
}

bool cFFTAnalysisCommon::resampleVectorOnInterval(cCurvePlotDataSection& section, cCurvePlotVariable& curve,
                                                  double start, double end, double step, double* out,
                                                  double_complex* outComplex, unsigned count) {
  // The comparisons of kind below rely on the order of the enumerators, so a kind inserted into
  // either range would be accepted by them.
  const int kind = curve.getDataType();
  // A complex curve goes to outComplex even when out is given, so a caller that does not know the
  // kind must supply both arrays.
  const bool realOutput = out != nullptr && !curve.flagComplex();
  // Runs the element loop with the output the curve and the caller choose.
  auto run = [&](const auto* x, const auto* y, unsigned n) {
    return realOutput ? resampleVectorImpl(x, y, n, start, end, step, out, count)
                      : resampleVectorImpl(x, y, n, start, end, step, outComplex, count);
  };
  // Complex values have just one kind of output, which spares a real-output version of the element
  // loop for them.
  auto runComplex = [&](const auto* x, const auto* y, unsigned n) {
    return resampleVectorImpl(x, y, n, start, end, step, outComplex, count);
  };
  if (kind >= curvePlotProperties::parameterized_float &&
      kind <= curvePlotProperties::parameterized_double_complex) {
    cCurveDataVectors v;
    static_cast<const cCurvePlotVariable&>(curve).computeDataVectorsParameterized(v);
    if (v.xf && v.yf) return run(v.xf, v.yf, v.count);
    if (v.xd && v.yd) return run(v.xd, v.yd, v.count);
    if (v.xf && v.yfc) return runComplex(v.xf, v.yfc, v.count);
    if (v.xd && v.ydc) return runComplex(v.xd, v.ydc, v.count);
    return false;
  }
  if (kind < curvePlotProperties::data_float || kind > curvePlotProperties::data_double_complex ||
      section.mSweepVariables.empty())
    return false;
  const cCurvePlotSweepVariable& sweep = section.mSweepVariables[0];
  // A sweep shorter than the curve bounds what can be read.
  const unsigned n = std::min(curve.size(), sweep.size());
  auto withX = [&](const auto* x) {
    switch (kind) {
      case curvePlotProperties::data_float: return run(x, curve.values<float>(), n);
      case curvePlotProperties::data_double: return run(x, curve.values<double>(), n);
      case curvePlotProperties::data_float_complex:
        return runComplex(x, curve.values<float_complex>(), n);
      default: return runComplex(x, curve.values<double_complex>(), n);
    }
  };
  if (const double* x = sweepValuesOf<double>(sweep)) return withX(x);
  if (const float* x = sweepValuesOf<float>(sweep)) return withX(x);
  return false;
}

// Walks the samples and the output positions together in one pass, with left and right as the
// samples around position t. With x 0, 1, 2, y 0, 10, 20, start 0, step 0.5 and count 5 it writes
// 0, 5, 10, 15, 20.
template <class X, class Y, class R>
bool cFFTAnalysisCommon::resampleVectorImpl(const X* x, const Y* y, unsigned n, double start, double end,
                                            double step, R* out, unsigned count) {
  if (x == nullptr || y == nullptr || n == 0 || out == nullptr || count == 0) {
    message = "The curve data could not be processed.";
    return false;
  }
  using scalar = typename cResampledScalar<Y>::type;
  using parts = cResampledParts<Y>;
  // The bounds in the precision of the x values.
  const X limit = raiseThreshold(X(end));
  // Starting slightly low leaves room for the rounding that repeated additions of step build up,
  // so the last position does not slip past the last sample. A start of 0 is not moved.
  double t = lowerThreshold(X(start));
  unsigned written = 0;
  unsigned left = 0, right = 0;
  // With t above x[0] the search moves right to at least 1, so left cannot wrap below 0. Otherwise
  // both stay 0, and positions up to the first sample take its value. If right reaches n, all
  // samples lie before the interval and the output is padding.
  if (t > x[0]) {
    while (right < n && x[right] < t) ++right;
    left = right - 1;
  }
  // A sample on the limit is used: the limit of an interval ending at 0
  // stays 0, and its last sample must not turn into padding.
  if (right < n && x[right] <= limit) {
    for (;;) {
      const double xa = x[left], xb = x[right];
      const double reA = parts::re(y[left]), imA = parts::im(y[left]);
      const double reB = parts::re(y[right]), imB = parts::im(y[right]);
      while (!(t > xb) && written < count) {
        // Equal x values would divide by zero. This is the case at the first sample, where left
        // and right are the same, and the mean is then that sample's own value.
        if (xa == xb) {
          storeResampled(out[written], scalar((reA + reB) / 2), scalar((imA + imB) / 2));
        } else {
          const double fraction = (t - xa) / (xb - xa);
          storeResampled(out[written], scalar(reA + (reB - reA) * fraction), scalar(imA + (imB - imA) * fraction));
        }
        ++written;
        t += step;
      }
      if (written == count) return true;
      // A sample beyond the limit is not used even as a right neighbour. With samples at 0, 1 and
      // 2.5, end 2 and step 0.5, positions 1.5 and 2 become 0 instead of being interpolated
      // towards 2.5.
      if (++right >= n || !(x[right] <= limit)) break;
      left = right - 1;
    }
  }
  for (; written < count; ++written) storeResampled(out[written], 0.0, 0.0);
  return true;
}

// The template is defined in this file, so other files can link only to the combinations listed
// here. Complex values appear with complex output alone; a new element type needs its own lines.
template bool cFFTAnalysisCommon::resampleVectorImpl(const double*, const double*, unsigned, double, double, double,
                                                     double*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const double*, const double*, unsigned, double, double, double,
                                                     double_complex*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const double*, const float*, unsigned, double, double, double,
                                                     double*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const double*, const float*, unsigned, double, double, double,
                                                     double_complex*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const float*, const double*, unsigned, double, double, double,
                                                     double*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const float*, const double*, unsigned, double, double, double,
                                                     double_complex*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const float*, const float*, unsigned, double, double, double,
                                                     double*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const float*, const float*, unsigned, double, double, double,
                                                     double_complex*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const double*, const double_complex*, unsigned, double, double,
                                                     double, double_complex*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const double*, const float_complex*, unsigned, double, double,
                                                     double, double_complex*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const float*, const double_complex*, unsigned, double, double,
                                                     double, double_complex*, unsigned);
template bool cFFTAnalysisCommon::resampleVectorImpl(const float*, const float_complex*, unsigned, double, double,
                                                     double, double_complex*, unsigned);

}  // namespace ox3
