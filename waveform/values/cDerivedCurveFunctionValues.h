/*
 * Computes the number shown for a single curve value, for real and complex element types in any
 * supported pairing. computeVector walks an array and calls computeValue, which picks its branch
 * from the element types at compile time and, for complex input, leaves the arithmetic to
 * detail::single. The helpers calculate in double, and the result is narrowed when it is stored.
 */
#ifndef OX_WAVEFORM_VALUES_CDERIVEDCURVEFUNCTIONVALUES_H
#define OX_WAVEFORM_VALUES_CDERIVEDCURVEFUNCTIONVALUES_H

// Element-wise conversions of cDerivedCurveFunction. They run once per value
// inside every scan, so they are inline; included by its header only.

#include <cmath>
#include <type_traits>

namespace ox3 {

namespace derivedCurveFunction::detail {

// Lets computeValue choose with if constexpr, so that the members re and im are not looked up on a
// plain number.
template <class T>
struct isComplex : std::false_type {};
template <>
struct isComplex<double_complex> : std::true_type {};
template <>
struct isComplex<float_complex> : std::true_type {};

// The squares are taken in double, so parts that came from floats cannot overflow: (3, 4) gives 5.
inline double magnitude(double re, double im) { return std::sqrt(re * re + im * im); }

// Expects a magnitude that is not negative. 100 gives 40; zero and anything else below 1e-300 give
// the fixed -300, so the logarithm never sees zero.
inline double magnitudeDb(double magnitudeValue) {
  if (std::isnan(magnitudeValue)) return magnitudeValue;
  if (magnitudeValue < 1e-300) return -300.0;
  return 20.0 * std::log10(magnitudeValue);
}

// Degrees in [-180, 180]; single-precision values take their arc tangent in
// single precision.
template <bool singlePrecision>
inline double angle(double re, double im) {
  constexpr double k = 57.29577951308232;
  // Without this test a NaN im with re 0 would fail both comparisons below and come out as 0. The
  // sum passes the NaN on.
  if (std::isnan(re) || std::isnan(im)) return re + im;
  // Handles the vertical axis before the division by re; the origin is given the angle 0.
  if (re == 0.0) return im > 0.0 ? 90.0 : (im < 0.0 ? -90.0 : 0.0);
  double a;
  if constexpr (singlePrecision) {
    a = static_cast<double>(std::atan(static_cast<float>(im / re))) * k;
  } else {
    a = std::atan(im / re) * k;
  }
  if (re > 0.0) return a;
  // The arc tangent covers just the right half plane, so a negative re is turned by half a circle:
  // (-1, 1) gives -45 + 180 = 135, and (-1, -1) gives 45 - 180 = -135.
  return im >= 0.0 ? a + 180.0 : a - 180.0;
}

// The real number of a conversion applied to (re, im); `known` false for
// the conversions that give zero.
template <bool singlePrecision>
inline double single(derivedCurveFunction::complex_data_conversion_type conversion, double re, double im) {
  // Paired conversions such as conversion_magnitude_and_angle reach the default and give 0; a
  // caller that wants both numbers asks for each separately.
  switch (conversion) {
    case conversion_undefined:
    case conversion_unchanged:
    case conversion_real:
    case conversion_vector_element:
      return re;
    case conversion_imaginary:
      return im;
    case conversion_magnitude:
      return magnitude(re, im);
    case conversion_magnitude_db:
      return magnitudeDb(magnitude(re, im));
    case conversion_angle:
      return angle<singlePrecision>(re, im);
    default:
      return 0.0;
  }
}

template <class T>
inline void setComplex(T& out, double re, double im) {
  using part = decltype(out.re);
  // The cast follows the type of the target's own parts, so a float_complex is narrowed here.
  out.re = static_cast<part>(re);
  out.im = static_cast<part>(im);
}

}  // namespace derivedCurveFunction::detail

template <class Y, class X>
inline void cDerivedCurveFunction::computeValue(complex_data_conversion_type conversion, Y* out, const X* in) {
  namespace d = derivedCurveFunction::detail;
  using namespace derivedCurveFunction;
  if constexpr (!d::isComplex<X>::value) {
    // A real value: the imaginary part is the value itself, the angle 0.
    const double v = static_cast<double>(*in);
    double r;
    switch (conversion) {
      case conversion_undefined:
      case conversion_unchanged:
      case conversion_vector_element:
      case conversion_real:
      case conversion_imaginary:
        r = v;
        break;
      case conversion_magnitude:
        r = std::fabs(v);
        break;
      case conversion_magnitude_db:
        // The sign is dropped first, since a negative number has no logarithm: -10 gives 20.
        r = d::magnitudeDb(std::fabs(v));
        break;
      default:
        r = 0.0;
        break;
    }
    if constexpr (d::isComplex<Y>::value) {
      d::setComplex(*out, r, 0.0);
    } else {
      *out = static_cast<Y>(r);
    }
  } else {
    constexpr bool singlePrecision = std::is_same_v<X, float_complex>;
    // Both parts are copied before anything is written, so out may be the same element as in.
    const double re = in->re;
    const double im = in->im;
    if constexpr (d::isComplex<Y>::value) {
      switch (conversion) {
        case conversion_undefined:
        case conversion_unchanged:
        case conversion_vector_element:
          d::setComplex(*out, re, im);
          break;
        default:
          // All other conversions yield one real number, stored with an imaginary part of 0.
          d::setComplex(*out, d::single<singlePrecision>(conversion, re, im), 0.0);
          break;
      }
    } else {
      *out = static_cast<Y>(d::single<singlePrecision>(conversion, re, im));
    }
  }
}

template <class Y, class X>
inline void cDerivedCurveFunction::computeVector(complex_data_conversion_type conversion, unsigned int count, Y* out,
                                                 const X* in) const {
  // Both arrays must hold count elements; a count of 0 touches neither.
  for (unsigned int i = 0; i < count; ++i) computeValue(conversion, out + i, in + i);
}

// Reals as numbers or dates: defined once, in the time-stamp source.
template <>
std::string cDerivedCurveFunction::convertValueToString<double>(double_data_conversion_type conversion,
                                                                const double& value, unsigned int precision,
                                                                bool scientific, bool localTime,
                                                                int utcOffsetSeconds);

}  // namespace ox3

#endif  // OX_WAVEFORM_VALUES_CDERIVEDCURVEFUNCTIONVALUES_H
