// Boost.Math reports a failed internal assertion through the handlers at the
// end of this file, which throw, so that the complex inverse functions can
// turn it into NaN. The setting stays within this source.
#define BOOST_ENABLE_ASSERT_HANDLER

#include "waveform/operators/oxBasicOperators.h"

#include <boost/math/complex/acos.hpp>
#include <boost/math/complex/asin.hpp>
#include <boost/math/complex/atan.hpp>
#include <boost/math/complex/atanh.hpp>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/acosh.hpp>
#include <boost/math/special_functions/asinh.hpp>
#include <boost/math/special_functions/atanh.hpp>
#include <complex>
#include <cstdlib>
#include <exception>
#include <sstream>

#include "base/cExceptions.h"

namespace oxBasicOperators {

namespace {

using stdComplex = std::complex<double>;

stdComplex toStd(const ox3::double_complex& z) { return {z.re, z.im}; }

void assign(ox3::double_complex& z, const stdComplex& value) {
  z.re = value.real();
  z.im = value.imag();
}

// Domain errors give NaN, poles and overflows the infinity of the limit.
using quietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::rounding_error<boost::math::policies::ignore_error>>;

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// Leaves a NaN as it is, because a plain minus could flip its sign bit.
double negated(double v) { return std::isnan(v) ? v : -v; }

// Runs a complex inverse function; whatever it throws leaves NaN.
template <class F>
void guardedInverse(ox3::double_complex& z, F function) {
  try {
    // z is written only after the function has returned, so a throw cannot leave one new part
    // beside an old one; the handler then sets both.
    assign(z, function(toStd(z)));
  } catch (const std::exception&) {
    z.re = z.im = kUndefined;
  }
}

}  // namespace

double error_function(double x) {
  // The fitted formula holds for x >= 0 only, so negative arguments are mirrored. At x = 0, t is 1
  // and the three coefficients add up to 1, which gives 1 - 1 = 0 within rounding.
  if (x < 0) return -error_function(-x);
  const double t = 1.0 / (1.0 + 0.47047 * x);
  return 1.0 - (0.3480242 * t - 0.0958798 * t * t + 0.7478556 * t * t * t) * std::exp(-x * x);
}

double inverse_error_function(double x) {
  // Only x * x enters here, so x and -x share the same magnitude and the sign is put back at the
  // end. For x = 0.5, l is about -0.2877, c about 4.1869 and r about 0.477.
  const double l = std::log(1.0 - x * x);
  const double c = l / 2.0 + 4.330746750799873;
  const double r = std::sqrt(std::sqrt(c * c - l / 0.147) - c);
  return x < 0 ? -r : r;
}

double rand_gauss_distrib(double mean, double deviation) {
  // u runs from 0 to 1 where rand() reaches 2147483647, so 2u - 1 covers -1 to 1 and the middle of
  // the range lands on the mean.
  const double u = static_cast<double>(std::rand()) / 2147483647.0;
  const double z = inverse_error_function(2.0 * u - 1.0);
  return mean + z * deviation * 1.4142135623730951;
}

void sin(ox3::double_complex& z) { assign(z, std::sin(toStd(z))); }
void cos(ox3::double_complex& z) { assign(z, std::cos(toStd(z))); }
void tan(ox3::double_complex& z) { assign(z, std::tan(toStd(z))); }
void sinh(ox3::double_complex& z) { assign(z, std::sinh(toStd(z))); }
void cosh(ox3::double_complex& z) { assign(z, std::cosh(toStd(z))); }
void tanh(ox3::double_complex& z) { assign(z, std::tanh(toStd(z))); }
void exp(ox3::double_complex& z) { assign(z, std::exp(toStd(z))); }
void log(ox3::double_complex& z) { assign(z, std::log(toStd(z))); }
void sqrt(ox3::double_complex& z) { assign(z, std::sqrt(toStd(z))); }

void log10(ox3::double_complex& z) {
  // For z = -10 the natural logarithm is (ln 10, π), so the result is (1, about 1.364).
  const stdComplex l = std::log(toStd(z));
  const double ln10 = std::log(10.0);
  z.re = l.real() / ln10;
  z.im = l.imag() / ln10;
}

// Both operands are copied before z is written, so z and w may be the same object.
void pow(ox3::double_complex& z, const ox3::double_complex& w) { assign(z, std::pow(toStd(z), toStd(w))); }

void asinh(double& x) {
  try {
    // Negative arguments are mirrored, which makes the result exactly odd. The work is done in
    // long double and rounded to double once, at the end.
    if (x < 0) {
      x = -static_cast<double>(boost::math::asinh(-static_cast<long double>(x), quietPolicy()));
    } else {
      x = static_cast<double>(boost::math::asinh(static_cast<long double>(x), quietPolicy()));
    }
  } catch (const std::exception&) {
    x = kUndefined;
  }
}

void acosh(double& x) { x = static_cast<double>(boost::math::acosh(static_cast<long double>(x), quietPolicy())); }

void atanh(double& x) { x = static_cast<double>(boost::math::atanh(static_cast<long double>(x), quietPolicy())); }

void asin(ox3::double_complex& z) {
  guardedInverse(z, [](const stdComplex& v) { return boost::math::asin(v); });
}

void acos(ox3::double_complex& z) {
  guardedInverse(z, [](const stdComplex& v) { return boost::math::acos(v); });
}

void atan(ox3::double_complex& z) {
  guardedInverse(z, [](const stdComplex& v) { return boost::math::atan(v); });
}

void atanh(ox3::double_complex& z) {
  guardedInverse(z, [](const stdComplex& v) { return boost::math::atanh(v); });
}

void asinh(ox3::double_complex& z) {
  // i * asin(-i z).
  guardedInverse(z, [](const stdComplex& v) {
    // Multiplying by -i turns (a, b) into (b, -a), and multiplying by i turns (p, q) into (-q, p).
    // For z = 1 the arcsine of (0, -1) is about (0, -0.881), which comes back as 0.881.
    const stdComplex a = boost::math::asin(stdComplex(v.imag(), negated(v.real())));
    return stdComplex(negated(a.imag()), a.real());
  });
}

void acosh(ox3::double_complex& z) {
  guardedInverse(z, [](const stdComplex& v) {
    const stdComplex a = boost::math::acos(v);
    // acosh(z) is i or -i times acos(z), and the sign is chosen so that the real part is not
    // negative. An arccosine of (0.5, -2) gives (2, 0.5), one of (0.5, 2) gives (2, -0.5). The
    // sign bit is tested rather than < 0 so that -0 also becomes +0; a NaN takes the second form.
    if (!std::isnan(a.imag()) && std::signbit(a.imag())) return stdComplex(-a.imag(), a.real());
    return stdComplex(a.imag(), negated(a.real()));
  });
}

}  // namespace oxBasicOperators

namespace boost {

// Boost calls this by name for a failed BOOST_ASSERT once the handler macro is defined, and leaves
// its definition to the program. Returning would let Boost run on past the failed check, hence the
// throw.
void assertion_failed(const char* expr, const char* function, const char* file, long line) {
  std::ostringstream text;
  text << "Expr: " << expr << " Function: " << function << " File: " << file << " Line: " << line;
  throw ox3::cBoostException(text.str());
}

// The same for BOOST_ASSERT_MSG, whose extra message goes into the text.
void assertion_failed_msg(const char* expr, const char* msg, const char* function, const char* file, long line) {
  std::ostringstream text;
  text << "Expr: " << expr << " Message: " << msg << " Function: " << function << " File: " << file
       << " Line: " << line;
  throw ox3::cBoostException(text.str());
}

}  // namespace boost

#undef BOOST_ENABLE_ASSERT_HANDLER
