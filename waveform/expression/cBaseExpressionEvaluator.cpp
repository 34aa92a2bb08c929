#include "waveform/expression/cBaseExpressionEvaluator.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>

#include "waveform/expression/expressionFourier.h"

namespace ox3 {

using namespace baseExpression;

cBaseExpressionEvaluator::cBaseExpressionEvaluator() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  m_random.setSeed(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

std::string cBaseExpressionEvaluator::normalise(const std::string& name) const {
  return m_caseSensitive ? name : expressionLowerCase(name);
}

cWaveformExpression& cBaseExpressionEvaluator::userDefinedSlot(const std::string& name) {
  // Most names hold no capital, so they are their own key.
  if (m_caseSensitive || !expressionHasUpperCase(name)) {
    auto found = m_expressions.find(name);
    if (found != m_expressions.end()) return found->second;
    return m_expressions[name];
  }
  return m_expressions[expressionLowerCase(name)];
}

const cWaveformExpression* cBaseExpressionEvaluator::findUserDefinedExpression(const std::string& name) const {
  // Stored keys are normalised, so a name with capitals only finds its
  // lower-case form.
  auto found = m_expressions.find(name);
  if (found == m_expressions.end() && !m_caseSensitive && expressionHasUpperCase(name)) {
    found = m_expressions.find(expressionLowerCase(name));
  }
  return found == m_expressions.end() ? nullptr : &found->second;
}

void cBaseExpressionEvaluator::insertUserDefinedExpression(const std::string& name,
                                                           const cWaveformExpression& expression) {
  if (name.empty()) return;
  userDefinedSlot(name) = expression;
}

void cBaseExpressionEvaluator::insertUserDefinedParameterValue(const std::string& name, double value) {
  if (name.empty()) return;
  cWaveformExpression& slot = userDefinedSlot(name);
  slot.setOperator(op_double);
  slot.operands().clear();
  slot.stringValues().clear();
  slot.doubleValues().assign(1, value);
}

void cBaseExpressionEvaluator::insertUserDefinedName(const std::string& name, const std::string& text) {
  if (name.empty()) return;
  cWaveformExpression& slot = userDefinedSlot(name);
  slot.setOperator(op_string);
  slot.operands().clear();
  slot.doubleValues().clear();
  slot.setStringValue(text);
}

void cBaseExpressionEvaluator::removeUserDefinedExpression(const std::string& name) {
  if (name.empty()) return;
  std::string key = normalise(name);
  m_expressions.erase(key);
  m_functions.remove_if([&](const cWaveformExpression& f) {
    return f.size() == 2 && f.operands()[0].stringValues().size() == 1 && f.operands()[0].stringValues()[0] == key;
  });
}

const cWaveformExpression* cBaseExpressionEvaluator::findMatchingUserDefinedFunction(
    const cWaveformExpression& call) const {
  if (call.getOperator() != op_function || call.size() == 0 || call.stringValues().size() != 1) return nullptr;
  std::string name = normalise(call.stringValues()[0]);
  for (const cWaveformExpression& f : m_functions) {
    if (f.getOperator() != op_assign || f.size() != 2) continue;
    const cWaveformExpression& lhs = f.operands()[0];
    if (lhs.size() == call.size() && lhs.stringValues().size() == 1 && lhs.stringValues()[0] == name) return &f;
  }
  return nullptr;
}

bool cBaseExpressionEvaluator::insertUserDefinedFunction(const cWaveformExpression& assignment) {
  if (assignment.getOperator() != op_assign || assignment.size() != 2) return false;
  const cWaveformExpression& lhs = assignment.operands()[0];
  if (lhs.getOperator() != op_function || lhs.stringValues().size() != 1) return false;
  if (const cWaveformExpression* existing = findMatchingUserDefinedFunction(lhs)) {
    cWaveformExpression& target = const_cast<cWaveformExpression&>(*existing);
    target = assignment;
    target.operands()[0].setStringValue(normalise(lhs.stringValues()[0]));
    return true;
  }
  m_functions.push_back(assignment);
  m_functions.back().operands()[0].setStringValue(normalise(lhs.stringValues()[0]));
  return true;
}

void cBaseExpressionEvaluator::clearEvaluator() {
  m_expressions.clear();
  m_functions.clear();
}

int cBaseExpressionEvaluator::getMaximum(int a, int b) const {
  if (a == b) return b;
  auto in = [](int k, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), k) != set.end(); };
  switch (a) {
    case op_empty:
      return b;
    case op_failure:
    case op_stop:
      return a;
    case op_integer:
      if (in(b, {1, 13, 19, 20, 21, 22, 25, 26, 30})) return b;
      return b == 0 ? a : 1;
    case op_double:
      if (in(b, {1, 13, 20, 21, 22, 25, 26, 30})) return b;
      return in(b, {0, 18}) ? a : 1;
    case op_complex:
      // A complex number with a real vector needs a complex vector.
      if (b == op_double_vector) return op_complex_vector;
      if (in(b, {1, 13, 22, 25, 26, 30})) return b;
      return in(b, {0, 18, 19}) ? a : 1;
    case op_double_vector:
      if (b == op_complex) return op_complex_vector;
      if (in(b, {1, 13, 22, 25, 26, 30})) return b;
      return in(b, {0, 18, 19}) ? a : 1;
    case op_complex_vector:
      if (in(b, {1, 13, 25, 26, 30})) return b;
      return in(b, {0, 18, 19, 20, 21}) ? a : 1;
    case op_string:
    case op_quoted_string:
      if (in(b, {1, 13})) return b;
      return in(b, {0, 18, 19, 20, 21, 22, 25, 26, 30}) ? a : 1;
    case op_list:
      if (in(b, {1, 13, 25, 26})) return b;
      return a;
    default:
      return b == 0 ? a : 1;
  }
}

void cBaseExpressionEvaluator::computeMaxT(const cWaveformExpression& node, kind_list& kinds, int& maximum) const {
  kinds.clear();
  maximum = 0;
  for (const cWaveformExpression& operand : node.operands()) {
    kinds.push_back(operand.getOperator());
    maximum = getMaximum(maximum, operand.getOperator());
  }
}

int cBaseExpressionEvaluator::setIntegerValue(cWaveformExpression& node, int value) const {
  node.setOperator(op_integer);
  node.doubleValues().assign(1, value);
  node.operands().clear();
  return op_integer;
}

int cBaseExpressionEvaluator::setDoubleValue(cWaveformExpression& node, double value) const {
  node.setOperator(op_double);
  node.doubleValues().assign(1, value);
  node.operands().clear();
  return op_double;
}

int cBaseExpressionEvaluator::setComplexValue(cWaveformExpression& node, double re, double im) const {
  node.setOperator(op_complex);
  node.doubleValues() = {re, im};
  node.operands().clear();
  return op_complex;
}

int cBaseExpressionEvaluator::setDoubleVector(cWaveformExpression& node, std::vector<double> values) const {
  node.setOperator(op_double_vector);
  node.doubleValues() = std::move(values);
  node.operands().clear();
  return op_double_vector;
}

int cBaseExpressionEvaluator::setComplexVector(cWaveformExpression& node, std::vector<double> values) const {
  node.setOperator(op_complex_vector);
  node.doubleValues() = std::move(values);
  node.operands().clear();
  return op_complex_vector;
}

int cBaseExpressionEvaluator::simplifyExpression(cWaveformExpression& node) const {
  if (node.getOperator() == op_complex && node.doubleSize() == 2 && node.doubleValues()[1] == 0.0) {
    return setDoubleValue(node, node.doubleValues()[0]);
  }
  if (node.getOperator() == op_complex_vector) return simplifyComplexVector(node);
  return node.getOperator();
}

int cBaseExpressionEvaluator::simplifyComplexVector(cWaveformExpression& node) const {
  const auto& d = node.doubleValues();
  for (size_t i = 1; i < d.size(); i += 2) {
    if (d[i] != 0.0) return node.getOperator();
  }
  std::vector<double> real;
  real.reserve(d.size() / 2);
  for (size_t i = 0; i < d.size(); i += 2) real.push_back(d[i]);
  return setDoubleVector(node, std::move(real));
}

// ---- strings

namespace {

bool readNodeText(const cWaveformExpression& node, std::string& text) {
  int kind = node.getOperator();
  return (kind == op_string || kind == op_quoted_string) && node.stringValues().size() == 1 &&
         node.getAsStringIfStringType(text);
}

const std::string* nodeTextOf(const cWaveformExpression& node) {
  int kind = node.getOperator();
  if ((kind != op_string && kind != op_quoted_string) || node.stringValues().size() != 1) return nullptr;
  return &node.stringValues()[0];
}

}  // namespace

int cBaseExpressionEvaluator::computeStrcmp(cWaveformExpression& node) {
  std::string a, b;
  if (node.size() != 2 || !readNodeText(node.operands()[0], a) || !readNodeText(node.operands()[1], b)) {
    errorMsg("Bad arguments for \"strcmp\".");
    return op_failure;
  }
  return setDoubleValue(node, std::strcmp(a.c_str(), b.c_str()));
}

int cBaseExpressionEvaluator::computeStrncmp(cWaveformExpression& node) {
  std::string a, b;
  int n = 0;
  if (node.size() != 3 || !node.operands()[2].getAsInteger(n) || !readNodeText(node.operands()[0], a) ||
      !readNodeText(node.operands()[1], b)) {
    errorMsg("Bad arguments for \"strncmp\".");
    return op_failure;
  }
  // A negative length compares the whole texts.
  return setDoubleValue(node, std::strncmp(a.c_str(), b.c_str(), static_cast<size_t>(static_cast<long>(n))));
}

int cBaseExpressionEvaluator::computeRegExpMatch(cWaveformExpression& node, bool mismatch) {
  if (node.size() != 2) return op_string;
  const std::string* subject = nodeTextOf(node.operands()[0]);
  const std::string* pattern = nodeTextOf(node.operands()[1]);
  if (subject == nullptr || pattern == nullptr) return op_string;
  bool matches = m_patterns.checkMatches(*subject, *pattern);
  return setIntegerValue(node, matches != mismatch ? 1 : 0);
}

int cBaseExpressionEvaluator::computeSize(cWaveformExpression& node) const {
  if (node.size() != 1) return op_string;
  const cWaveformExpression& x = node.operands()[0];
  size_t count = 0;
  switch (x.getOperator()) {
    case op_double_vector: count = x.doubleSize(); break;
    case op_complex_vector: count = x.doubleSize() / 2; break;
    case op_list: count = x.size(); break;
    default: return op_string;
  }
  return setIntegerValue(node, static_cast<int>(std::min<size_t>(count, INT_MAX)));
}

// ---- vectors

int cBaseExpressionEvaluator::elaborateRange(cWaveformExpression& node) const {
  if (node.getOperator() != op_colon || node.size() != 2) return op_failure;
  // a:b:c parses as (a:b):c.
  std::vector<cWaveformExpression> parts;
  const cWaveformExpression& first = node.operands()[0];
  if (first.getOperator() == op_colon && first.size() == 2) {
    parts = {first.operands()[0], first.operands()[1], node.operands()[1]};
  } else {
    parts = {first, node.operands()[1]};
  }
  bool allReal = true, allNumbers = true;
  for (const cWaveformExpression& p : parts) {
    if (!p.checkIsNumber()) allNumbers = false;
    double v = 0;
    if (!p.getAsDouble(v)) allReal = false;
  }
  cWaveformExpression range;
  if (allNumbers && allReal) {
    double start = 0, step = 1, end = 0;
    parts[0].getAsDouble(start);
    if (parts.size() == 3) {
      parts[1].getAsDouble(step);
      parts[2].getAsDouble(end);
    } else {
      parts[1].getAsDouble(end);
    }
    range.setOperator(op_real_range);
    range.doubleValues() = {start, step, end};
  } else if (allNumbers) {
    std::vector<double> values;
    double re = 0, im = 0;
    parts[0].getAsComplex(re, im);
    values.insert(values.end(), {re, im});
    if (parts.size() == 3) {
      parts[1].getAsComplex(re, im);
      values.insert(values.end(), {re, im});
      parts[2].getAsComplex(re, im);
    } else {
      values.insert(values.end(), {1.0, 0.0});
      parts[1].getAsComplex(re, im);
    }
    values.insert(values.end(), {re, im});
    range.setOperator(op_complex_range);
    range.doubleValues() = std::move(values);
  } else {
    range.setOperator(op_range);
    range.operands() = std::move(parts);
  }
  const_cast<cWaveformExpression&>(node) = std::move(range);
  return op_elaborated;
}

int cBaseExpressionEvaluator::computeSquareBrackets(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  auto limitReached = [this]() { errorMsg("The maximum vector size has been reached."); };
  if (node.size() == 0 || maximum == op_integer || maximum == op_double) {
    std::vector<double> values;
    values.reserve(node.size());
    for (const cWaveformExpression& e : node.operands()) {
      double v = NAN;
      if (!e.getAsDouble(v)) v = NAN;
      values.push_back(v);
    }
    return setDoubleVector(node, std::move(values));
  }
  if (maximum == op_complex) {
    std::vector<double> values;
    for (const cWaveformExpression& e : node.operands()) {
      double re = NAN, im = NAN;
      if (!e.getAsComplex(re, im)) re = im = NAN;
      values.insert(values.end(), {re, im});
    }
    return setComplexVector(node, std::move(values));
  }
  if (node.size() == 1 && kinds.size() == 1 && maximum == op_real_range && node.operands()[0].doubleSize() == 3) {
    const auto& r = node.operands()[0].doubleValues();
    double start = r[0], step = r[1], stop = r[2];
    std::vector<double> values;
    if (step != 0.0 || std::isnan(step)) {
      // The walk ends at the maximum size and when the position stops changing.
      double previous = NAN;
      for (uint64_t i = 0;; ++i) {
        double v = start + static_cast<double>(i) * step;
        if (!std::isnan(step) && !std::isnan(stop) && !std::isnan(start)) {
          if (step > 0 ? v > stop : v < stop) break;
          if (i > 0 && v == previous) break;
        }
        if (values.size() >= m_maximumVectorSize) {
          limitReached();
          break;
        }
        values.push_back(v);
        previous = v;
        if (values.size() >= m_maximumVectorSize) {
          limitReached();
          break;
        }
      }
    }
    return setDoubleVector(node, std::move(values));
  }
  if (node.size() == 1 && maximum == op_complex_range && node.operands()[0].doubleSize() == 6) {
    const auto& r = node.operands()[0].doubleValues();
    double stepsRe = r[2] != 0 ? (r[4] - r[0]) / r[2] : -1;
    double stepsIm = r[3] != 0 ? (r[5] - r[1]) / r[3] : -1;
    std::vector<double> values;
    bool realDrives = stepsRe > stepsIm;
    double step = realDrives ? r[2] : r[3];
    if (step != 0.0) {
      double previous = NAN;
      for (uint64_t i = 0;; ++i) {
        double re = r[0] + static_cast<double>(i) * r[2];
        double im = r[1] + static_cast<double>(i) * r[3];
        double v = realDrives ? re : im;
        double stop = realDrives ? r[4] : r[5];
        if (step > 0 ? v > stop : v < stop) break;
        if (i > 0 && v == previous) break;
        if (values.size() / 2 >= m_maximumVectorSize) {
          limitReached();
          break;
        }
        values.insert(values.end(), {re, im});
        previous = v;
        if (values.size() / 2 >= m_maximumVectorSize) {
          limitReached();
          break;
        }
      }
    }
    return setComplexVector(node, std::move(values));
  }
  node.setOperator(op_list);
  return op_list;
}

int cBaseExpressionEvaluator::computeIndex(cWaveformExpression& node, const kind_list& kinds) const {
  const cOxLogger& logger = *this;
  if (kinds.size() != 2 || node.size() != 2) return op_string;
  cWaveformExpression& x = node.operands()[0];
  const cWaveformExpression& index = node.operands()[1];
  int kind = x.getOperator();
  if (kind != op_complex_vector && kind != op_list && kind != op_double_vector) return op_string;
  size_t count = kind == op_double_vector ? x.doubleSize() : kind == op_complex_vector ? x.doubleSize() / 2 : x.size();
  const int shift = m_firstIndexIsOne ? 1 : 0;
  auto pick = [&](long long i, cWaveformExpression& out) -> bool {
    if (i < 0 || static_cast<unsigned long long>(i) >= count) return false;
    size_t k = static_cast<size_t>(i);
    if (kind == op_double_vector) {
      double v = x.doubleValues()[k];
      out = cWaveformExpression(expressionValueIsDefined(v) ? v : NAN);
    } else if (kind == op_complex_vector) {
      double re = x.doubleValues()[2 * k], im = x.doubleValues()[2 * k + 1];
      if (expressionValueIsDefined(re) && expressionValueIsDefined(im)) {
        out = cWaveformExpression(re, im);
      } else {
        out = cWaveformExpression(NAN);
      }
    } else {
      out = x.operands()[k];
    }
    return true;
  };
  if (kinds[1] == op_integer || kinds[1] == op_double) {
    int i = 0;
    cWaveformExpression element(NAN);
    // An unreadable index gives the undefined value.
    if (index.getAsInteger(i)) pick(static_cast<long long>(i) - shift, element);
    node = std::move(element);
    return node.getOperator();
  }
  if (kinds[1] != op_real_range || index.doubleSize() != 3) return op_string;
  double s = index.doubleValues()[0], d = index.doubleValues()[1], e = index.doubleValues()[2];
  cWaveformExpression result;
  result.setOperator(kind);
  if (std::isfinite(s) && std::isfinite(d) && std::isfinite(e) && d != 0.0) {
    double previous = NAN;
    size_t taken = 0;
    for (double p = s; d > 0 ? p < e : p > e; p += d) {
      // The walk ends once the position stops changing.
      if (p == previous) break;
      if (taken >= m_maximumVectorSize) {
        logger.errorMsg("The maximum vector size has been reached.");
        break;
      }
      previous = p;
      ++taken;
      double t = std::trunc(p);
      if (t < -1e18 || t > 1e18) continue;
      long long i = static_cast<long long>(t) - shift;
      if (i < 0 || static_cast<unsigned long long>(i) >= count) continue;
      size_t k = static_cast<size_t>(i);
      if (kind == op_double_vector) {
        result.doubleValues().push_back(x.doubleValues()[k]);
      } else if (kind == op_complex_vector) {
        result.doubleValues().push_back(x.doubleValues()[2 * k]);
        result.doubleValues().push_back(x.doubleValues()[2 * k + 1]);
      } else {
        result.operands().push_back(x.operands()[k]);
      }
    }
  }
  node = std::move(result);
  return kind;
}

// ---- windows, shifts, random numbers

namespace {

double readWindowSize(const cWaveformExpression& node, bool& ok) {
  double v = NAN;
  ok = node.getAsDouble(v) && std::isfinite(v) && std::trunc(v) >= 1 &&
       std::trunc(v) <= cBaseExpressionEvaluator::maxWindowSize;
  return std::trunc(v);
}

std::vector<double> cosineWindow(size_t n, size_t denominator, double a0, double a1, double a2) {
  std::vector<double> w(n);
  if (denominator == 0) {
    w.assign(n, 1.0);
    return w;
  }
  for (size_t k = 0; k < n; ++k) {
    double x = 2.0 * M_PI * static_cast<double>(k) / static_cast<double>(denominator);
    w[k] = a0 - a1 * std::cos(x) + a2 * std::cos(2.0 * x);
  }
  return w;
}

}  // namespace

int cBaseExpressionEvaluator::computeWindow(int op, cWaveformExpression& node) {
  bool ok = false;
  if (node.size() < 1) return op_string;
  double size = readWindowSize(node.operands()[0], ok);
  if (!ok) return op_string;
  size_t n = static_cast<size_t>(size);
  std::vector<double> w;
  switch (op) {
    case op_hann: w = cosineWindow(n, n - 1, 0.5, 0.5, 0.0); break;
    case op_hann_periodic: w = cosineWindow(n, n, 0.5, 0.5, 0.0); break;
    case op_hamming: w = cosineWindow(n, n - 1, 0.54, 0.46, 0.0); break;
    case op_hamming_periodic: w = cosineWindow(n, n, 0.54, 0.46, 0.0); break;
    case op_blackman: w = cosineWindow(n, n - 1, 0.42, 0.5, 0.08); break;
    case op_blackman_periodic: w = cosineWindow(n, n, 0.42, 0.5, 0.08); break;
    case op_bartlett:
      w.assign(n, 1.0);
      if (n > 1) {
        double half = static_cast<double>(n - 1) / 2.0;
        for (size_t k = 0; k < n; ++k) w[k] = 1.0 - std::fabs(static_cast<double>(k) - half) / half;
      }
      break;
    case op_triang:
      w.resize(n);
      for (size_t k = 0; k < n; ++k) {
        double m = static_cast<double>(k + 1);
        double nn = static_cast<double>(n);
        if (n % 2 == 1) {
          w[k] = m <= (nn + 1) / 2 ? 2 * m / (nn + 1) : 2 - 2 * m / (nn + 1);
        } else {
          w[k] = m <= nn / 2 ? (2 * m - 1) / nn : 2 - (2 * m - 1) / nn;
        }
      }
      break;
    case op_kaiser: {
      double beta = 0.5;
      if (node.size() == 2 && !node.operands()[1].getAsDouble(beta)) return op_string;
      w.assign(n, 1.0);
      if (n > 1) {
        double denominator = std::cyl_bessel_i(0.0, beta);
        for (size_t k = 0; k < n; ++k) {
          double r = 2.0 * static_cast<double>(k) / static_cast<double>(n - 1) - 1.0;
          w[k] = std::cyl_bessel_i(0.0, beta * std::sqrt(std::max(0.0, 1.0 - r * r))) / denominator;
        }
      }
      break;
    }
    default:
      return op_string;
  }
  return setDoubleVector(node, std::move(w));
}

int cBaseExpressionEvaluator::computeFftShift(int op, cWaveformExpression& node) const {
  cWaveformExpression& x = node.operands()[0];
  int kind = x.getOperator();
  if (kind != op_double_vector && kind != op_complex_vector) return op_bad_first_argument;
  size_t width = kind == op_double_vector ? 1 : 2;
  size_t m = x.doubleSize() / width;
  size_t s = op == op_fftshift ? (m + 1) / 2 : m / 2;
  std::vector<double> values = x.doubleValues();
  values.resize(m * width);
  std::rotate(values.begin(), values.begin() + static_cast<long>(s * width), values.end());
  return kind == op_double_vector ? setDoubleVector(node, std::move(values)) : setComplexVector(node, std::move(values));
}

int cBaseExpressionEvaluator::computeFFT(int op, cWaveformExpression& node) const {
  const cWaveformExpression& x = node.operands()[0];
  double requested = 0;
  size_t n = 0;
  if (node.size() == 2) {
    // Lengths beyond the window cap are refused before anything is sized.
    if (!node.operands()[1].getAsDouble(requested) || !(std::trunc(requested) >= 1) ||
        std::trunc(requested) > maxWindowSize) {
      return op_bad_second_argument;
    }
    n = static_cast<size_t>(std::trunc(requested));
  }
  int kind = x.getOperator();
  if (kind != op_double_vector && kind != op_complex_vector) return op_bad_first_argument;
  size_t width = kind == op_double_vector ? 1 : 2;
  size_t count = x.doubleSize() / width;
  if (node.size() == 1) n = count;
  if (n == 0) return op_failure;
  std::vector<std::complex<double>> input(n);
  for (size_t i = 0; i < std::min(n, count); ++i) {
    input[i] = width == 1 ? std::complex<double>(x.doubleValues()[i], 0.0)
                          : std::complex<double>(x.doubleValues()[2 * i], x.doubleValues()[2 * i + 1]);
  }
  std::vector<std::complex<double>> output = expressionFourier::transform(std::move(input), op == op_ifft);
  std::vector<double> values;
  values.reserve(2 * n);
  for (const std::complex<double>& v : output) values.insert(values.end(), {v.real(), v.imag()});
  return setComplexVector(node, std::move(values));
}

int cBaseExpressionEvaluator::computeRandom(int op, cWaveformExpression& node) {
  if (op == op_random_seed) {
    if (node.size() == 0) {
      auto now = std::chrono::system_clock::now().time_since_epoch();
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
      m_random.setSeed(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(ms & 0xffffffff))));
    } else {
      int n = 0;
      if (!node.operands()[0].getAsInteger(n)) return op_failure;
      m_random.setSeed(static_cast<uint64_t>(static_cast<int64_t>(n)));
    }
    return setDoubleValue(node, 1.0);
  }
  const cWaveformExpression& d = node.operands()[0];
  double a = 0, b = 0;
  if ((d.getOperator() != op_normal_distribution && d.getOperator() != op_uniform_distribution) || d.size() != 2 ||
      d.getChildOperator(0) != op_double || d.getChildOperator(1) != op_double || !d.getChildAsDouble(0, a) ||
      !d.getChildAsDouble(1, b)) {
    return op_failure;
  }
  if (d.getOperator() == op_uniform_distribution) {
    if (a > b) std::swap(a, b);
    return setDoubleValue(node, a + m_random.nextDouble() * (b - a));
  }
  return setDoubleValue(node, computeRandomNumberGaussDistribution(a, b));
}

double cBaseExpressionEvaluator::computeRandomNumberGaussDistribution(double mean, double sigma) {
  // Box-Muller keeps the draw finite for every generator output.
  double r = NAN;
  for (int i = 0; i < 10; ++i) {
    double u1 = m_random.nextDouble(), u2 = m_random.nextDouble();
    if (u1 <= 0.0) continue;
    r = mean + sigma * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    if (expressionValueIsDefined(r)) break;
  }
  return r;
}

// ---- indexed assignment

int cBaseExpressionEvaluator::defineVectorRange(const cWaveformExpression& index, double& from, double& step,
                                                double& to, bool& isRange) const {
  int kind = index.getOperator();
  if ((kind == op_integer || kind == op_double) && index.doubleSize() == 1) {
    from = to = index.doubleValues()[0];
    step = 1;
    isRange = false;
  } else if (kind == op_real_range && index.doubleSize() == 3) {
    from = index.doubleValues()[0];
    step = index.doubleValues()[1];
    to = index.doubleValues()[2];
    isRange = from != to;
    if (isRange && (step == 0.0 || (to - from) / step < 0)) return op_bad_vector_index;
  } else {
    return op_bad_vector_index;
  }
  if (m_firstIndexIsOne) {
    from -= 1;
    to -= 1;
  }
  return op_real_range;
}

int cBaseExpressionEvaluator::assignVectorValues(cWaveformExpression& node) {
  std::string name;
  if (!node.getLhsVectorName(name)) return node.getOperator();
  name = normalise(name);
  double from = 0, step = 1, to = 0;
  bool isRange = false;
  const cWaveformExpression& index = node.operands()[0].operands()[1];
  if (defineVectorRange(index, from, step, to, isRange) != op_real_range) return op_bad_vector_index;
  // Indexes that are not finite, do not fit 32 bits or would grow the vector
  // past the maximum vector size are refused before anything is allocated.
  const double limit = static_cast<double>(m_maximumVectorSize);
  for (double v : {from, step, to}) {
    if (!std::isfinite(v) || std::trunc(v) < static_cast<double>(INT_MIN) ||
        std::trunc(v) > static_cast<double>(INT_MAX)) {
      return op_bad_vector_index;
    }
  }
  if (std::trunc(std::max(from, to)) >= limit) return op_bad_vector_index;
  auto found = m_expressions.find(name);
  if (found == m_expressions.end()) return node.getOperator();
  const cWaveformExpression& value = node.operands()[1];
  int f = static_cast<int>(std::trunc(from)), s = static_cast<int>(std::trunc(step)), t = static_cast<int>(std::trunc(to));
  bool ok = isRange ? (s != 0 && found->second.assignVectorValues(f, s, t, value))
                    : found->second.assignVectorValue(f, value);
  return ok ? node.getOperator() : op_failure;
}

}  // namespace ox3
