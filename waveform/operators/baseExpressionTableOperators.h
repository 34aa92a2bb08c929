#ifndef OX_WAVEFORM_OPERATORS_BASEEXPRESSIONTABLEOPERATORS_H
#define OX_WAVEFORM_OPERATORS_BASEEXPRESSIONTABLEOPERATORS_H

#include <cmath>
#include <complex>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "base/parsers/oxComplex.h"
#include "waveform/operators/baseExpressionOperatorElements.h"

// The element operations of the calculator's polynomials and interpolation
// tables ("poly", "piecewise_poly", "interpolate_..." and "extrapolate_..."),
// for numbers, vectors and curves alike. Each functor evaluates a table that
// the elaboration stored in a node's vector of doubles; counts and positions
// in a table are whole numbers stored as doubles and read by truncation, a
// complex number takes two doubles, real part first.
//
// Table layouts, by position:
// - coefficient list: c0 ... c(n-1), highest power first,
//   p(x) = c0*x^(n-1) + ... + c(n-1);
// - piecewise table of N pieces: N; the positions P0 ... PN; at Pj the
//   breakpoint xj followed by the coefficients of piece j (a polynomial in
//   x itself, highest power first) up to P(j+1); at PN the last breakpoint;
// - sample table of N+1 points: N; x0 < ... < xN; y0 ... yN;
// - spline table: the sample table followed by the second derivatives
//   s0 ... sN of the natural cubic spline.
//
// A functor refers to the table, which must outlive it unchanged. It reads
// the table's header when made and checks every count and position against
// the table's length: a table that does not fit its length (as the
// elaboration never builds one) gives NaN for every argument instead of a
// read past its end. A per-element call allocates nothing; the Neville
// functors keep their scratch arrays, made with the functor, so one functor
// serves one thread at a time.
//
// op1(result, x): x a double, float, ox3::double_complex or
// ox3::float_complex, never NaN (callers decide NaN arguments themselves);
// result a double or an ox3::double_complex; computed in double precision.
// The real-table functors give a real value for a real x and a complex one
// for a complex x; the complex-table functors give a complex value for any
// x (a real x taken as x + 0i). A complex value stored into a real result
// keeps its real part, except for cOpcomplexpoly and cOpcomplexpiecewisepoly,
// which store NaN there; a real value stored into a complex result gets the
// imaginary part 0. operator() applies op1 in place.
namespace baseExpressionOperator {

namespace table {

using complex = std::complex<double>;

inline double argument(double x) { return x; }
inline double argument(float x) { return x; }
inline complex argument(const ox3::double_complex& z) { return {z.re, z.im}; }
inline complex argument(const ox3::float_complex& z) { return {z.re, z.im}; }

inline double realPart(double x) { return x; }
inline double realPart(const complex& z) { return z.real(); }

template <class T>
T undefinedValue() {
  if constexpr (std::is_same_v<T, complex>) {
    return {element::undefined, element::undefined};
  } else {
    return element::undefined;
  }
}

// A count or position stored as a double: true, with it truncated, when it
// is a number from 0 to limit.
inline bool readIndex(double stored, size_t limit, size_t& out) {
  if (!(stored >= 0.0) || !(stored < static_cast<double>(limit) + 1.0)) return false;
  out = static_cast<size_t>(stored);
  return out <= limit;
}

// Horner's scheme over count real coefficients (0 without any).
template <class T>
T hornerReal(const double* c, size_t count, const T& x) {
  if (count == 0) return T(0.0);
  T r = T(c[0]);
  for (size_t k = 1; k < count; ++k) r = r * x + c[k];
  return r;
}

// The same over count complex coefficients held as pairs.
inline complex hornerComplex(const double* c, size_t count, const complex& x) {
  if (count == 0) return 0.0;
  complex r(c[0], c[1]);
  for (size_t k = 1; k < count; ++k) r = r * x + complex(c[2 * k], c[2 * k + 1]);
  return r;
}

template <bool realPartIntoRealResult>
void store(double& result, const complex& v) {
  result = realPartIntoRealResult ? v.real() : element::undefined;
}
template <bool realPartIntoRealResult>
void store(double& result, double v) {
  result = v;
}
template <bool realPartIntoRealResult>
void store(ox3::double_complex& result, const complex& v) {
  result = {v.real(), v.imag()};
}
template <bool realPartIntoRealResult>
void store(ox3::double_complex& result, double v) {
  result = {v, 0.0};
}

// The element operation shared by every table functor: Derived::value(x)
// for a double or a std::complex<double> x gives F(x).
template <class Derived, bool realPartIntoRealResult>
struct cTableOperator {
  template <class Y, class X>
  void op1(Y& result, const X& x) const {
    const auto v = static_cast<const Derived&>(*this).value(argument(x));
    store<realPartIntoRealResult>(result, v);
  }
  void operator()(double& x) const { op1(x, x); }
  void operator()(ox3::double_complex& z) const { op1(z, z); }
};

// The header of a piecewise table, checked against its length: at least one
// piece, every position inside the table after the position list, and the
// positions increasing, so that no piece has fewer than zero coefficients.
class cPiecewiseLayout {
 public:
  explicit cPiecewiseLayout(const std::vector<double>& t) : m_table(t.data()) {
    size_t n = 0;
    if (t.empty() || !readIndex(t[0], t.size(), n) || n == 0 || n + 2 > t.size()) return;
    size_t previous = 0;
    for (size_t j = 0; j <= n; ++j) {
      size_t p = 0;
      if (!readIndex(t[1 + j], t.size() - 1, p) || p < n + 2 || (j > 0 && p <= previous)) return;
      previous = p;
    }
    m_pieces = n;
  }
  // 0 for a table that does not fit its length.
  size_t pieces() const { return m_pieces; }
  size_t position(size_t j) const { return static_cast<size_t>(m_table[1 + j]); }
  double breakpoint(size_t j) const { return m_table[position(j)]; }
  // The piece whose interval holds t: the first breakpoint belongs to piece
  // 0, an inner one to the piece on its left; false outside the
  // breakpoints and where they are out of order.
  bool findPiece(double t, size_t& piece) const {
    if (m_pieces == 0 || t < breakpoint(0)) return false;
    size_t j = 0;
    if (!(t == breakpoint(0))) {
      while (j < m_pieces && !(t <= breakpoint(j + 1))) ++j;
      if (j == m_pieces || t < breakpoint(j)) return false;
    }
    piece = j;
    return true;
  }
  const double* table() const { return m_table; }

 private:
  const double* m_table;
  size_t m_pieces = 0;
};

// The header of a sample or spline table of N+1 points whose y values (and
// second derivatives) take width doubles each, checked against its length.
class cSampleLayout {
 public:
  cSampleLayout(const std::vector<double>& t, size_t tables, size_t width, size_t minimumPoints)
      : m_table(t.data()) {
    size_t n = 0;
    if (t.empty() || !readIndex(t[0], t.size(), n)) return;
    const size_t points = n + 1;
    if (points < minimumPoints || 1 + points * (1 + tables * width) > t.size()) return;
    m_points = points;
    m_width = width;
  }
  // 0 for a table that does not fit its length.
  size_t points() const { return m_points; }
  double x(size_t i) const { return m_table[1 + i]; }
  // The i-th value of table k (0: y, 1: second derivatives).
  double realAt(size_t k, size_t i) const { return m_table[1 + m_points * (1 + k) + i]; }
  complex complexAt(size_t k, size_t i) const {
    const double* p = m_table + 1 + m_points + k * 2 * m_points + 2 * i;
    return {p[0], p[1]};
  }
  bool outside(double t) const { return t < x(0) || t > x(m_points - 1); }

 private:
  const double* m_table;
  size_t m_points = 0;
  size_t m_width = 1;
};

// The index of the sample nearest to x, the first of equal distances.
template <class T>
size_t nearestSample(const cSampleLayout& layout, const T& x) {
  size_t nearest = 0;
  double best = std::abs(layout.x(0) - x);
  for (size_t i = 1; i < layout.points(); ++i) {
    const double distance = std::abs(layout.x(i) - x);
    if (distance < best) {
      nearest = i;
      best = distance;
    }
  }
  return nearest;
}

// Neville's algorithm over every sample at x, on the scratch arrays c and
// d of points() entries each; V the value type, T the argument's.
template <class V, class T, class ValueAt>
V neville(const cSampleLayout& layout, const T& x, size_t nearest, V* c, V* d, const ValueAt& valueAt) {
  const size_t points = layout.points();
  for (size_t i = 0; i < points; ++i) c[i] = d[i] = valueAt(i);
  V y = valueAt(nearest);
  long ns = static_cast<long>(nearest) - 1;
  for (size_t m = 1; m < points; ++m) {
    for (size_t i = 0; i + m < points; ++i) {
      const T ho = layout.x(i) - x;
      const T hp = layout.x(i + m) - x;
      const V w = c[i + 1] - d[i];
      // ho - hp is real also for a complex x.
      const double den = realPart(ho - hp);
      const V f = den != 0.0 ? V(w / den) : V(0.0);
      d[i] = hp * f;
      c[i] = ho * f;
    }
    if (2 * (ns + 1) < static_cast<long>(points - m)) {
      y += c[ns + 1];
    } else {
      y += d[ns];
      --ns;
    }
  }
  return y;
}

// The interval of a spline table for t: false outside the x range unless
// extrapolating, which takes the first or the last interval there.
inline bool findInterval(const cSampleLayout& layout, double t, bool extrapolate, size_t& interval) {
  const size_t last = layout.points() - 1;
  if (t < layout.x(0)) {
    interval = 0;
    return extrapolate;
  }
  size_t j = 0;
  while (j < last && !(t <= layout.x(j + 1))) ++j;
  if (j == last) {
    interval = last - 1;
    return extrapolate;
  }
  interval = j;
  return true;
}

// The cubic of interval j at x: a*yj + b*y(j+1) + ((a^3-a)*sj +
// (b^3-b)*s(j+1))*h^2/6.
template <class V, class T>
auto splineValue(const cSampleLayout& layout, size_t j, const T& x, const V& yj, const V& yk, const V& sj,
                 const V& sk) {
  const double h = layout.x(j + 1) - layout.x(j);
  const T a = (layout.x(j + 1) - x) / h;
  const T b = (x - layout.x(j)) / h;
  return a * yj + b * yk + ((a * a * a - a) * sj + (b * b * b - b) * sk) * (h * h / 6.0);
}

}  // namespace table

// "poly" with real coefficients: a coefficient list.
class cOprealpoly : public table::cTableOperator<cOprealpoly, true> {
 public:
  explicit cOprealpoly(const std::vector<double>& coefficients)
      : m_c(coefficients.data()), m_count(coefficients.size()) {}
  double value(double x) const { return table::hornerReal(m_c, m_count, x); }
  table::complex value(const table::complex& x) const { return table::hornerReal(m_c, m_count, x); }

 private:
  const double* m_c;
  size_t m_count;
};

// "poly" with complex coefficients: a coefficient list of pairs; a list of
// an odd number of doubles gives NaN.
class cOpcomplexpoly : public table::cTableOperator<cOpcomplexpoly, false> {
 public:
  explicit cOpcomplexpoly(const std::vector<double>& coefficients)
      : m_c(coefficients.data()), m_count(coefficients.size() / 2), m_odd(coefficients.size() % 2 != 0) {}
  table::complex value(double x) const { return value(table::complex(x, 0.0)); }
  table::complex value(const table::complex& x) const {
    return m_odd ? table::undefinedValue<table::complex>() : table::hornerComplex(m_c, m_count, x);
  }

 private:
  const double* m_c;
  size_t m_count;
  bool m_odd;
};

// "piecewise_poly" and the linear, polynomial and spline interpolations in
// power form, real values: the piece is chosen by x (by its real part for a
// complex x) and evaluated at x itself; NaN outside the breakpoints.
class cOprealpiecewisepoly : public table::cTableOperator<cOprealpiecewisepoly, true> {
 public:
  explicit cOprealpiecewisepoly(const std::vector<double>& pieces) : m_layout(pieces) {}
  double value(double x) const { return evaluate(x); }
  table::complex value(const table::complex& x) const { return evaluate(x); }

 private:
  template <class T>
  T evaluate(const T& x) const {
    size_t j = 0;
    if (!m_layout.findPiece(table::realPart(x), j)) return table::undefinedValue<T>();
    const size_t first = m_layout.position(j) + 1;
    return table::hornerReal(m_layout.table() + first, m_layout.position(j + 1) - first, x);
  }

  table::cPiecewiseLayout m_layout;
};

// The same with complex coefficients held as pairs; a piece holding an odd
// number of doubles gives 0.
class cOpcomplexpiecewisepoly : public table::cTableOperator<cOpcomplexpiecewisepoly, false> {
 public:
  explicit cOpcomplexpiecewisepoly(const std::vector<double>& pieces) : m_layout(pieces) {}
  table::complex value(double x) const { return value(table::complex(x, 0.0)); }
  table::complex value(const table::complex& x) const {
    size_t j = 0;
    if (!m_layout.findPiece(x.real(), j)) return table::undefinedValue<table::complex>();
    const size_t first = m_layout.position(j) + 1;
    const size_t count = m_layout.position(j + 1) - first;
    if (count % 2 != 0) return 0.0;
    return table::hornerComplex(m_layout.table() + first, count / 2, x);
  }

 private:
  table::cPiecewiseLayout m_layout;
};

// "interpolate_poly" and "extrapolate_poly" on a real sample table: the
// interpolating polynomial through every sample by Neville's algorithm, at
// the real part of x (a complex x gives (value, 0)); without extrapolation
// NaN outside the samples' x range.
class cOprealpolyinterpol : public table::cTableOperator<cOprealpolyinterpol, true> {
 public:
  cOprealpolyinterpol(const std::vector<double>& samples, bool extrapolate)
      : m_layout(samples, 1, 1, 1), m_extrapolate(extrapolate), m_scratch(2 * m_layout.points()) {}
  double value(double x) const {
    if (m_layout.points() == 0 || (!m_extrapolate && m_layout.outside(x))) return element::undefined;
    double* c = m_scratch.data();
    return table::neville(m_layout, x, table::nearestSample(m_layout, x), c, c + m_layout.points(),
                          [this](size_t i) { return m_layout.realAt(0, i); });
  }
  table::complex value(const table::complex& x) const { return value(x.real()); }

 private:
  table::cSampleLayout m_layout;
  bool m_extrapolate;
  mutable std::vector<double> m_scratch;
};

// The same on a complex sample table, in complex arithmetic; a complex x
// enters as a complex number and chooses its nearest sample by modulus.
class cOpcomplexpolyinterpol : public table::cTableOperator<cOpcomplexpolyinterpol, true> {
 public:
  cOpcomplexpolyinterpol(const std::vector<double>& samples, bool extrapolate)
      : m_layout(samples, 1, 2, 1), m_extrapolate(extrapolate), m_scratch(2 * m_layout.points()) {}
  table::complex value(double x) const { return value(table::complex(x, 0.0)); }
  table::complex value(const table::complex& x) const {
    if (m_layout.points() == 0 || (!m_extrapolate && m_layout.outside(x.real()))) {
      return table::undefinedValue<table::complex>();
    }
    table::complex* c = m_scratch.data();
    return table::neville(m_layout, x, table::nearestSample(m_layout, x), c, c + m_layout.points(),
                          [this](size_t i) { return m_layout.complexAt(0, i); });
  }

 private:
  table::cSampleLayout m_layout;
  bool m_extrapolate;
  mutable std::vector<table::complex> m_scratch;
};

// "interpolate_spline" and "extrapolate_spline" on a real spline table: the
// cubic of the interval chosen by x (its real part for a complex x, then in
// complex arithmetic); extrapolation continues the first and last cubic.
class cOprealsplineinterpol : public table::cTableOperator<cOprealsplineinterpol, true> {
 public:
  cOprealsplineinterpol(const std::vector<double>& samples, bool extrapolate)
      : m_layout(samples, 2, 1, 2), m_extrapolate(extrapolate) {}
  double value(double x) const { return evaluate(x); }
  table::complex value(const table::complex& x) const { return evaluate(x); }
  // The table as read, for callers that evaluate it in single precision.
  const table::cSampleLayout& layout() const { return m_layout; }
  bool extrapolates() const { return m_extrapolate; }

 private:
  template <class T>
  T evaluate(const T& x) const {
    size_t j = 0;
    if (m_layout.points() == 0 || !table::findInterval(m_layout, table::realPart(x), m_extrapolate, j)) {
      return table::undefinedValue<T>();
    }
    return table::splineValue(m_layout, j, x, m_layout.realAt(0, j), m_layout.realAt(0, j + 1),
                              m_layout.realAt(1, j), m_layout.realAt(1, j + 1));
  }

  table::cSampleLayout m_layout;
  bool m_extrapolate;
};

// The same on a complex spline table.
class cOpcomplexsplineinterpol : public table::cTableOperator<cOpcomplexsplineinterpol, true> {
 public:
  cOpcomplexsplineinterpol(const std::vector<double>& samples, bool extrapolate)
      : m_layout(samples, 2, 2, 2), m_extrapolate(extrapolate) {}
  table::complex value(double x) const { return evaluate(x); }
  table::complex value(const table::complex& x) const { return evaluate(x); }

 private:
  template <class T>
  table::complex evaluate(const T& x) const {
    size_t j = 0;
    if (m_layout.points() == 0 || !table::findInterval(m_layout, table::realPart(x), m_extrapolate, j)) {
      return table::undefinedValue<table::complex>();
    }
    return table::splineValue(m_layout, j, x, m_layout.complexAt(0, j), m_layout.complexAt(0, j + 1),
                              m_layout.complexAt(1, j), m_layout.complexAt(1, j + 1));
  }

  table::cSampleLayout m_layout;
  bool m_extrapolate;
};

}  // namespace baseExpressionOperator

#endif  // OX_WAVEFORM_OPERATORS_BASEEXPRESSIONTABLEOPERATORS_H
