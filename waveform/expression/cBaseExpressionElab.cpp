#include "waveform/expression/cBaseExpressionElab.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "waveform/operators/baseExpressionTableOperators.h"

namespace ox3 {

using namespace baseExpression;

namespace {

using elabComplex = std::complex<double>;

// Beyond this magnitude a power-form coefficient loses the value it stands
// for to cancellation, so the samples are evaluated directly instead.
constexpr double largestPowerFormCoefficient = 1e8;
constexpr double extrapolationBound = 1e300;

// The heap sort keeps the order of equal x values that the elaboration has
// always given, so that the same samples keep the same duplicate.
void elabSiftDown(std::vector<size_t>& order, const std::vector<double>& x, size_t root, size_t size) {
  for (;;) {
    size_t child = 2 * root + 1;
    if (child >= size) return;
    if (child + 1 < size && x[order[child + 1]] > x[order[child]]) ++child;
    if (!(x[order[child]] > x[order[root]])) return;
    std::swap(order[root], order[child]);
    root = child;
  }
}

void elabHeapSort(std::vector<size_t>& order, const std::vector<double>& x) {
  const size_t n = order.size();
  for (size_t i = n / 2; i-- > 0;) elabSiftDown(order, x, i, n);
  for (size_t end = n; end > 1; --end) {
    std::swap(order[0], order[end - 1]);
    elabSiftDown(order, x, 0, end - 1);
  }
}

template <class V>
std::vector<V> elabValues(const std::vector<double>& y);

template <>
std::vector<double> elabValues<double>(const std::vector<double>& y) {
  return y;
}

template <>
std::vector<elabComplex> elabValues<elabComplex>(const std::vector<double>& y) {
  std::vector<elabComplex> values(y.size() / 2);
  for (size_t i = 0; i < values.size(); ++i) values[i] = {y[2 * i], y[2 * i + 1]};
  return values;
}

void elabAppend(std::vector<double>& table, double v) { table.push_back(v); }
void elabAppend(std::vector<double>& table, const elabComplex& v) {
  table.push_back(v.real());
  table.push_back(v.imag());
}

// a / p; a complex quotient multiplies by the reciprocal of p, taken as p
// itself when |p|^2 is 0.
double elabDivide(double a, double p) { return a / p; }
elabComplex elabDivide(const elabComplex& a, const elabComplex& p) {
  const double norm = std::norm(p);
  return a * (norm == 0.0 ? p : std::conj(p) / norm);
}

// Second derivatives of the natural cubic spline (both end values 0) by the
// tridiagonal recurrence.
template <class V>
void computeSecondDerivation(const std::vector<double>& x, const std::vector<V>& y, std::vector<V>& y2) {
  const size_t n = x.size();
  y2.assign(n, V(0.0));
  std::vector<V> u(n, V(0.0));
  for (size_t i = 1; i + 1 < n; ++i) {
    const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
    const V p = sig * y2[i - 1] + 2.0;
    y2[i] = elabDivide(V(sig - 1.0), p);
    const V slopes = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
    u[i] = elabDivide(6.0 * slopes / (x[i + 1] - x[i - 1]) - sig * u[i - 1], p);
  }
  y2[n - 1] = V(0.0);
  for (size_t k = n - 1; k-- > 0;) y2[k] = y2[k] * y2[k + 1] + u[k];
}

// The cubic of spline interval i in powers of x: c0 + c1*x + c2*x^2 +
// c3*x^3.
template <class V>
void computeCoefficients(size_t i, V& c0, V& c1, V& c2, V& c3, const std::vector<double>& x,
                         const std::vector<V>& y, const std::vector<V>& y2) {
  const double c = x[i], b = x[i + 1], h = b - c;
  const V& yc = y[i];
  const V& yb = y[i + 1];
  const V& sc = y2[i];
  const V& sb = y2[i + 1];
  c0 = (yc * b - c * yb) / h + (b * b * b * sc - c * c * c * sb) / (6.0 * h) + h * (c * sb - b * sc) / 6.0;
  c1 = (yb - yc) / h + (c * c * sb - b * b * sc) / (2.0 * h) + h * (sc - sb) / 6.0;
  c2 = (b * sc - c * sb) / (2.0 * h);
  c3 = (sb - sc) / (6.0 * h);
}

// N, then x0 ... xN, then each further list of values.
template <class V>
std::vector<double> elabSampleTable(const std::vector<double>& x, std::initializer_list<const std::vector<V>*> lists) {
  std::vector<double> table;
  table.push_back(static_cast<double>(x.size() - 1));
  table.insert(table.end(), x.begin(), x.end());
  for (const std::vector<V>* list : lists) {
    for (const V& v : *list) elabAppend(table, v);
  }
  return table;
}

// The piecewise table of the natural cubic spline, or the spline table when
// a coefficient is too large for the power form. True for the piecewise
// table.
template <class V>
bool elabSplineTable(const std::vector<double>& x, const std::vector<V>& y, std::vector<double>& table) {
  const size_t n = x.size();
  std::vector<V> y2;
  computeSecondDerivation(x, y, y2);
  const size_t record = 1 + 4 * (sizeof(V) / sizeof(double));
  table.clear();
  table.push_back(static_cast<double>(n - 1));
  for (size_t i = 0; i < n; ++i) table.push_back(static_cast<double>(n + 1 + record * i));
  for (size_t i = 0; i + 1 < n; ++i) {
    V c0, c1, c2, c3;
    computeCoefficients(i, c0, c1, c2, c3, x, y, y2);
    for (const V* c : {&c3, &c2, &c1, &c0}) {
      if (std::abs(*c) > largestPowerFormCoefficient) {
        table = elabSampleTable<V>(x, {&y, &y2});
        return false;
      }
    }
    table.push_back(x[i]);
    for (const V* c : {&c3, &c2, &c1, &c0}) elabAppend(table, *c);
  }
  table.push_back(x[n - 1]);
  return true;
}

// The interpolating polynomial through every sample as one piece on
// [x0, x(n-1)], or the sample table when a coefficient is too large for the
// power form. True for the piecewise table.
template <class V>
bool elabPolyTable(const std::vector<double>& x, const std::vector<V>& y, std::vector<double>& table) {
  const size_t n = x.size();
  std::vector<double> s(n, 0.0);
  std::vector<V> cof(n, V(0.0));
  s[n - 1] = -x[0];
  for (size_t i = 1; i < n; ++i) {
    for (size_t j = n - 1 - i; j + 1 < n; ++j) s[j] -= x[i] * s[j + 1];
    s[n - 1] -= x[i];
  }
  for (size_t j = 0; j < n; ++j) {
    double phi = static_cast<double>(n);
    for (size_t k = n - 1; k >= 1; --k) phi = static_cast<double>(k) * s[k] + x[j] * phi;
    const V f = y[j] / phi;
    double b = 1.0;
    for (size_t k = n; k-- > 0;) {
      cof[k] += b * f;
      b = s[k] + x[j] * b;
    }
  }
  const size_t width = sizeof(V) / sizeof(double);
  table = {1.0, 3.0, static_cast<double>(width * n + 4), x[0]};
  for (size_t k = n; k-- > 0;) {
    if (std::abs(cof[k]) > largestPowerFormCoefficient) {
      table = elabSampleTable<V>(x, {&y});
      return false;
    }
    elabAppend(table, cof[k]);
  }
  table.push_back(x[n - 1]);
  return true;
}

// The node keeps only its argument x and holds the table.
void elabStore(cWaveformExpression& node, std::vector<double> table, int kind) {
  node.doubleValues() = std::move(table);
  node.operands().resize(1);
  node.setOperator(kind);
}

}  // namespace

int cBaseExpressionElab::elaboratePoly(cWaveformExpression& node) const {
  if (node.size() != 2) return node.getOperator();
  const cWaveformExpression& coefficients = node.operands()[1];
  const int kind = coefficients.getOperator();
  if (kind != op_double_vector && kind != op_complex_vector) return node.getOperator();
  std::vector<double> table = coefficients.doubleValues();
  const bool complex = kind == op_complex_vector;
  if (complex) table.resize(table.size() / 2 * 2);
  if (table.empty()) table.assign(complex ? 2 : 1, 0.0);
  const int elaborated = complex ? op_elab_complex_poly : op_elab_poly;
  elabStore(node, std::move(table), elaborated);
  return elaborated;
}

int cBaseExpressionElab::elaboratePiecewisePoly(cWaveformExpression& node) const {
  if (node.size() != 3) return node.getOperator();
  const cWaveformExpression& breakpoints = node.operands()[1];
  const cWaveformExpression& pieces = node.operands()[2];
  if (breakpoints.getOperator() != op_double_vector || pieces.getOperator() != op_list) return node.getOperator();
  const std::vector<double>& x = breakpoints.doubleValues();
  if (x.size() < 2 || pieces.size() != x.size() - 1) return op_vector_sizes_differ;
  bool complex = false;
  for (const cWaveformExpression& piece : pieces.operands()) {
    const int kind = piece.getOperator();
    if (kind != op_double_vector && kind != op_complex_vector) return node.getOperator();
    complex = complex || kind == op_complex_vector;
  }
  const size_t n = pieces.size();
  std::vector<double> table(n + 2, 0.0);
  table[0] = static_cast<double>(n);
  for (size_t j = 0; j < n; ++j) {
    table[1 + j] = static_cast<double>(table.size());
    table.push_back(x[j]);
    const cWaveformExpression& piece = pieces.operands()[j];
    if (!complex) {
      table.insert(table.end(), piece.doubleValues().begin(), piece.doubleValues().end());
    } else if (piece.getOperator() == op_complex_vector) {
      table.insert(table.end(), piece.doubleValues().begin(),
                   piece.doubleValues().begin() + static_cast<std::ptrdiff_t>(piece.doubleSize() / 2 * 2));
    } else {
      for (double c : piece.doubleValues()) table.insert(table.end(), {c, 0.0});
    }
  }
  table[1 + n] = static_cast<double>(table.size());
  table.push_back(x[n]);
  elabStore(node, std::move(table), complex ? op_elab_complex_piecewise_poly : op_elab_piecewise_poly);
  return op_elaborated;
}

int cBaseExpressionElab::prepareInterpolation(const cWaveformExpression& node, std::vector<double>& x,
                                              std::vector<double>& y, bool& isComplex) const {
  if (node.size() != 3) return op_bad_number_of_arguments;
  const cWaveformExpression& abscissas = node.operands()[1];
  const cWaveformExpression& values = node.operands()[2];
  const int kind = values.getOperator();
  if (abscissas.getOperator() != op_double_vector || (kind != op_double_vector && kind != op_complex_vector) ||
      abscissas.doubleSize() == 0) {
    return node.getOperator();
  }
  isComplex = kind == op_complex_vector;
  const size_t width = isComplex ? 2 : 1;
  const std::vector<double>& xs = abscissas.doubleValues();
  const std::vector<double>& ys = values.doubleValues();
  if (ys.size() != width * xs.size()) return op_vector_sizes_differ;
  std::vector<size_t> order(xs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  elabHeapSort(order, xs);
  x.clear();
  y.clear();
  for (size_t i : order) {
    if (!x.empty() && xs[i] == x.back()) continue;
    x.push_back(xs[i]);
    y.insert(y.end(), ys.begin() + static_cast<std::ptrdiff_t>(width * i),
             ys.begin() + static_cast<std::ptrdiff_t>(width * (i + 1)));
  }
  return op_elaborated;
}

int cBaseExpressionElab::elaborateInterpolateLinearImpl(cWaveformExpression& node, const std::vector<double>& x,
                                                        const std::vector<double>& y, bool isComplex) const {
  const size_t n = x.size();
  const int kind = isComplex ? op_elab_complex_piecewise_poly : op_elab_piecewise_poly;
  if (n == 1) {
    std::vector<double> table = {1.0, 3.0, isComplex ? 6.0 : 5.0, x[0], y[0]};
    if (isComplex) table.push_back(y[1]);
    table.push_back(x[0]);
    elabStore(node, std::move(table), kind);
    return op_elaborated;
  }
  const size_t record = isComplex ? 5 : 3;
  std::vector<double> table;
  table.push_back(static_cast<double>(n - 1));
  for (size_t i = 0; i < n; ++i) table.push_back(static_cast<double>(n + 1 + record * i));
  for (size_t i = 0; i + 1 < n; ++i) {
    const double dx = x[i + 1] - x[i];
    table.push_back(x[i]);
    if (isComplex) {
      const elabComplex y0(y[2 * i], y[2 * i + 1]), y1(y[2 * i + 2], y[2 * i + 3]);
      const elabComplex slope = dx != 0.0 ? (y1 - y0) / dx : y1 - y0;
      elabAppend(table, slope);
      elabAppend(table, y0 - slope * x[i]);
    } else {
      const double slope = (y[i + 1] - y[i]) / dx;
      table.push_back(slope);
      table.push_back(y[i] - slope * x[i]);
    }
  }
  table.push_back(x[n - 1]);
  elabStore(node, std::move(table), kind);
  return op_elaborated;
}

int cBaseExpressionElab::elaborateInterpolateLinear(cWaveformExpression& node) const {
  std::vector<double> x, y;
  bool isComplex = false;
  const int prepared = prepareInterpolation(node, x, y, isComplex);
  if (prepared != op_elaborated) return prepared;
  return elaborateInterpolateLinearImpl(node, x, y, isComplex);
}

namespace {

// The polynomial and spline forms: the linear table below three samples,
// else the power form when makeTable(x, y, table) gives one, or the table
// of the samples, of kind realTable or complexTable, that it left instead.
template <class MakeTable>
int elaborateInterpolationTable(const cBaseExpressionElab& elab, cWaveformExpression& node, MakeTable makeTable,
                                int realTable, int complexTable) {
  std::vector<double> x, y;
  bool isComplex = false;
  const int prepared = elab.prepareInterpolation(node, x, y, isComplex);
  if (prepared != op_elaborated) return prepared;
  if (x.size() < 3) return elab.elaborateInterpolateLinearImpl(node, x, y, isComplex);
  std::vector<double> table;
  if (isComplex) {
    const bool powerForm = makeTable(x, elabValues<elabComplex>(y), table);
    elabStore(node, std::move(table), powerForm ? op_elab_complex_piecewise_poly : complexTable);
  } else {
    const bool powerForm = makeTable(x, elabValues<double>(y), table);
    elabStore(node, std::move(table), powerForm ? op_elab_piecewise_poly : realTable);
  }
  return op_elaborated;
}

}  // namespace

int cBaseExpressionElab::elaborateInterpolatePoly(cWaveformExpression& node) const {
  return elaborateInterpolationTable(
      *this, node, [](const auto& x, const auto& y, auto& table) { return elabPolyTable(x, y, table); },
      op_elab_interpolate_poly, op_elab_complex_interpolate_poly);
}

int cBaseExpressionElab::elaborateInterpolateSpline(cWaveformExpression& node) const {
  return elaborateInterpolationTable(
      *this, node, [](const auto& x, const auto& y, auto& table) { return elabSplineTable(x, y, table); },
      op_elab_interpolate_spline, op_elab_complex_interpolate_spline);
}

int cBaseExpressionElab::modifyIntervalsForExtrapolation(cWaveformExpression& node) const {
  switch (node.getOperator()) {
    case op_elab_piecewise_poly:
    case op_elab_complex_piecewise_poly: {
      std::vector<double>& table = node.doubleValues();
      const baseExpressionOperator::table::cPiecewiseLayout layout(table);
      if (layout.pieces() == 0) break;
      table[layout.position(0)] = -extrapolationBound;
      table[layout.position(layout.pieces())] = extrapolationBound;
      break;
    }
    case op_elab_interpolate_poly:
    case op_elab_interpolate_spline:
    case op_elab_complex_interpolate_poly:
    case op_elab_complex_interpolate_spline:
      node.setOperator(node.getOperator() + elabExtrapolationOffset);
      break;
    default:
      break;
  }
  return node.getOperator();
}

}  // namespace ox3
