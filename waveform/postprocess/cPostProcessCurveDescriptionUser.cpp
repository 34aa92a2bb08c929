#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"

namespace ox3 {

namespace {

using curveOperatorForms::cElement;
using curveOperatorForms::cResultValues;
using curveOperatorForms::cSourceValues;
using curveOperatorForms::fillResult;

// Calls f with the source's complex y array; false for real values.
template <class F>
bool visitComplexSourceY(const cSourceValues& values, F&& f) {
  if (values.y == cElement::complex) return f(values.ydc);
  if (values.y == cElement::singleComplex) return f(values.yfc);
  return false;
}

// The user's copies of a source: the result takes the source's count and
// fill(target, values) writes it (see fillResult); false, nothing changed,
// without either curve.
template <class F>
bool fillFromSource(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source, F&& fill) {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  if (out == nullptr || in == nullptr) return false;
  const cSourceValues values(source, *in);
  return fillResult(*out, values.count, [&](const cResultValues& target) { return fill(target, values); });
}

// The y values of copyVariable into a result of double x by its table: a
// complex value into a real result through the conversion of the curve it
// is shown by, which must be one (3 to 11).
template <class Y>
bool copyVariableValues(const cResultValues& target, const Y* y, size_t step, unsigned n,
                derivedCurveFunction::complex_data_conversion_type conversion, bool complexFromSingleX) {
  if constexpr (curveOperatorForms::isComplex<Y>) {
    if (target.yd != nullptr) {
      if (conversion == derivedCurveFunction::conversion_undefined ||
          conversion == derivedCurveFunction::conversion_none ||
          conversion == derivedCurveFunction::conversion_unchanged) {
        return false;
      }
      for (unsigned i = 0; i < n; ++i) cDerivedCurveFunction::computeValue(conversion, target.yd + i, y + i * step);
      return true;
    }
    if (target.ydc == nullptr || std::is_same_v<Y, float_complex> != complexFromSingleX) return false;
    for (unsigned i = 0; i < n; ++i) target.ydc[i] = curveOperatorForms::toComplex(y[i * step]);
    return true;
  } else {
    if (target.yd == nullptr) return false;
    for (unsigned i = 0; i < n; ++i) target.yd[i] = y[i * step];
    return true;
  }
}

bool copyVariablePoints(const cResultValues& target, const cSourceValues& values,
                derivedCurveFunction::complex_data_conversion_type conversion) {
  const unsigned n = values.count;
  if (values.x == cElement::real) {
    std::copy(values.xd, values.xd + n, target.xd);
    switch (values.y) {
      case cElement::real: return copyVariableValues(target, values.yd, values.step, n, conversion, false);
      case cElement::single: return copyVariableValues(target, values.yf, values.step, n, conversion, false);
      case cElement::complex: return copyVariableValues(target, values.ydc, values.step, n, conversion, false);
      case cElement::singleComplex: return copyVariableValues(target, values.yfc, values.step, n, conversion, false);
      default: return false;
    }
  }
  if (values.x == cElement::single) {
    std::copy(values.xf, values.xf + n, target.xd);
    switch (values.y) {
      case cElement::single: return copyVariableValues(target, values.yf, values.step, n, conversion, true);
      case cElement::singleComplex: return copyVariableValues(target, values.yfc, values.step, n, conversion, true);
      default: return false;
    }
  }
  return false;
}

}  // namespace

bool cPostProcessCurveDescriptionUser::copyVariable(cPostProcessCurveDescription& result,
                                                    const cPostProcessCurveDescription& source) const {
  return fillFromSource(result, source, [&](const cResultValues& target, const cSourceValues& values) {
    return target.x == cElement::real &&
           copyVariablePoints(target, values, source.getCurvePtr()->derivationConversion);
  });
}

bool cPostProcessCurveDescriptionUser::copyToVariableSameType(cCurvePlotDataFile& file,
                                                              cPostProcessCurveDescription& result,
                                                              const cPostProcessCurveDescription& source) {
  cCurvePlotVariable* curve = result.getCurvePtr();
  if (curve == nullptr || source.getCurvePtr() == nullptr) return false;
  if (!source.checkIsAlgebraicCurve()) {
    file.initWithCorrespondingParameterizedTypes(*curve, source, false, false);
    return copyVariable(result, source);
  }
  // The definition is copied before the result's types change, in case the
  // result is the source.
  const cAlgebraicCurve* algebraic = source.getAlgCurvePtr();
  const bool described = algebraic != nullptr;
  const std::string text = described ? algebraic->expressionText : std::string();
  const cWaveformExpression expression = described ? algebraic->expression : cWaveformExpression();
  file.initWithCorrespondingAlgebraicTypes(*curve, source, false, false);
  if (!described) return false;
  result.section->defineOrUpdateAlgebraicCurve(*curve, text, expression);
  return true;
}

bool cPostProcessCurveDescriptionUser::copyToVariable(cPostProcessCurveDescription& result,
                                                      const std::vector<double>& x, const std::vector<double>& y) {
  cCurvePlotVariable* curve = result.getCurvePtr();
  if (curve == nullptr) return false;
  const bool complex = curve->flagComplex();
  const size_t nx = x.size(), ny = complex ? y.size() / 2 : y.size();
  const bool repeated = ny == 1 && nx >= 2;
  const size_t n = repeated ? nx : nx == 0 ? ny : std::min(nx, ny);
  if (!curve->setSize(static_cast<unsigned>(n))) return false;
  const cResultValues target(*curve);
  curve->resetMinMaxInitialized();
  if (target.count != n || (target.yd == nullptr && target.yf == nullptr && target.ydc == nullptr &&
                            target.yfc == nullptr)) {
    curve->setSize(0);
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const double xi = nx == 0 ? double(i) : x[i];
    if (target.xd != nullptr) target.xd[i] = xi;
    if (target.xf != nullptr) target.xf[i] = static_cast<float>(xi);
    const size_t at = repeated ? 0 : i;
    if (target.yd != nullptr) target.yd[i] = y[at];
    if (target.yf != nullptr) target.yf[i] = static_cast<float>(y[at]);
    if (target.ydc != nullptr) target.ydc[i] = {y[2 * at], y[2 * at + 1]};
    if (target.yfc != nullptr) target.yfc[i] = {static_cast<float>(y[2 * at]), static_cast<float>(y[2 * at + 1])};
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::copyRealPartOfVariable(cPostProcessCurveDescription& result,
                                                              const cPostProcessCurveDescription& source) const {
  return fillFromSource(result, source, [&](const cResultValues& target, const cSourceValues& values) {
    const unsigned n = values.count;
    if (!copyX(target.xd, target.xf, values.xd, values.xf, n)) return false;
    return visitComplexSourceY(values, [&](const auto* y) {
      if (target.yd != nullptr) {
        for (unsigned i = 0; i < n; ++i) target.yd[i] = y[size_t(i) * values.step].re;
      } else if (target.yf != nullptr) {
        for (unsigned i = 0; i < n; ++i) target.yf[i] = static_cast<float>(y[size_t(i) * values.step].re);
      } else {
        return false;
      }
      return true;
    });
  });
}

bool cPostProcessCurveDescriptionUser::makeVariableReal(cCurvePlotDataFile& file,
                                                        cPostProcessCurveDescription& handle) const {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr) return false;
  const cResultValues values(*curve);
  // Real part i moves to element i of the y area, never ahead of values
  // still to be read.
  if (values.ydc != nullptr) {
    double* packed = reinterpret_cast<double*>(values.ydc);
    for (unsigned i = 0; i < values.count; ++i) packed[i] = values.ydc[i].re;
  } else if (values.yfc != nullptr) {
    float* packed = reinterpret_cast<float*>(values.yfc);
    for (unsigned i = 0; i < values.count; ++i) packed[i] = values.yfc[i].re;
  } else {
    return false;
  }
  if (const cCurvePlotDataType* type = handle.getYAxisTypePtr()) curve->setType(file.addRealType(type));
  curve->resetMinMaxInitialized();
  return true;
}

bool cPostProcessCurveDescriptionUser::checkImagPartIsZero(const cPostProcessCurveDescription& handle,
                                                           bool& isComplex, double tolerance) const {
  isComplex = false;
  const cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr) return true;
  const cSourceValues values(handle, *curve);
  return visitComplexSourceY(values, [&](const auto* y) {
    isComplex = true;
    for (unsigned i = 0; i < values.count; ++i) {
      const auto im = y[size_t(i) * values.step].im;
      if (tolerance == 0.0 ? im != 0 : std::fabs(im) > tolerance) return false;
    }
    return true;
  }) || !isComplex;
}

bool cPostProcessCurveDescriptionUser::checkIfOneCurveIsComplex(
    const std::vector<cPostProcessCurveDescription>& curves) const {
  return std::any_of(curves.begin(), curves.end(), [](const cPostProcessCurveDescription& d) {
    const cCurvePlotDataType* type = d.getYAxisTypePtr();
    return type != nullptr && type->flagComplex();
  });
}

void cPostProcessCurveDescriptionUser::findCurveDescriptionTypes(
    const std::vector<cPostProcessCurveDescription>& curves, const cCurvePlotDataType*& xType,
    const cCurvePlotDataType*& yType) const {
  xType = nullptr;
  yType = nullptr;
  for (const cPostProcessCurveDescription& d : curves) {
    if (xType == nullptr) xType = d.getXAxisTypePtr();
    if (yType == nullptr) yType = d.getYAxisTypePtr();
    if (xType != nullptr && yType != nullptr) return;
  }
}

bool cPostProcessCurveDescriptionUser::createEquiDistantXVector(unsigned count, double step, double* xDouble,
                                                                float* xFloat) const {
  if (xDouble == nullptr && xFloat == nullptr) return false;
  for (unsigned i = 0; i < count; ++i) {
    if (xDouble != nullptr) {
      xDouble[i] = step * i;
    } else {
      xFloat[i] = static_cast<float>(step * i);
    }
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::copyX(double* toDouble, float* toFloat, const double* fromDouble,
                                             const float* fromFloat, unsigned count) const {
  if ((toDouble == nullptr && toFloat == nullptr) || (fromDouble == nullptr && fromFloat == nullptr)) return false;
  if (toDouble != nullptr) {
    if (fromDouble != nullptr) {
      std::copy(fromDouble, fromDouble + count, toDouble);
    } else {
      std::copy(fromFloat, fromFloat + count, toDouble);
    }
  } else if (fromFloat != nullptr) {
    std::copy(fromFloat, fromFloat + count, toFloat);
  } else {
    for (unsigned i = 0; i < count; ++i) toFloat[i] = static_cast<float>(fromDouble[i]);
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::createTimeVectorFromVariable(cPostProcessCurveDescription& result,
                                                                    const cPostProcessCurveDescription& source) const {
  return fillFromSource(result, source, [&](const cResultValues& target, const cSourceValues& values) {
    if (target.xd == nullptr || target.yd == nullptr || values.xd == nullptr) return false;
    std::copy(values.xd, values.xd + values.count, target.xd);
    std::copy(values.xd, values.xd + values.count, target.yd);
    return true;
  });
}

bool cPostProcessCurveDescriptionUser::createTimeVectorFromVariable(cPostProcessCurveDescription& result,
                                                                    const cCurvePlotVariable& variable) const {
  cCurvePlotVariable* out = result.getCurvePtr();
  if (out == nullptr) return false;
  const double *xd = nullptr, *yd = nullptr;
  const float *xf = nullptr, *yf = nullptr;
  const double_complex* ydc = nullptr;
  const float_complex* yfc = nullptr;
  unsigned n = 0;
  value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  variable.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, n, monotony);
  return fillResult(*out, n, [&](const cResultValues& target) {
    if (target.xd == nullptr || xd == nullptr || (target.yd == nullptr && target.ydc == nullptr)) return false;
    for (unsigned i = 0; i < n; ++i) {
      target.xd[i] = xd[i];
      if (target.yd != nullptr) {
        target.yd[i] = xd[i];
      } else {
        target.ydc[i] = {xd[i], 0.0};
      }
    }
    return true;
  });
}

bool cPostProcessCurveDescriptionUser::unifyUndefinedValues(cPostProcessCurveDescription& handle) const {
  baseExpressionOperator::cOpunifyUndefined unify;
  return applyOperatorToSingleCurve(handle, unify);
}

bool cPostProcessCurveDescriptionUser::subCurve(cPostProcessCurveDescription& result,
                                                const cPostProcessCurveDescription& other) const {
  baseExpressionOperator::cOpMinus minus;
  return applyOperatorToTwoCurves(result, other, minus);
}

bool cPostProcessCurveDescriptionUser::addCurve(cPostProcessCurveDescription& result,
                                                const cPostProcessCurveDescription& other) const {
  baseExpressionOperator::cOpPlus plus;
  return applyOperatorToTwoCurves(result, other, plus);
}

bool cPostProcessCurveDescriptionUser::computeSinusOfCurve(cPostProcessCurveDescription& result,
                                                           const cPostProcessCurveDescription& source) {
  baseExpressionOperator::cOpsin sin;
  return applyOperatorToSingleCurve(result, source, sin);
}

bool cPostProcessCurveDescriptionUser::computeSinusOfCurve(cPostProcessCurveDescription& curve) {
  baseExpressionOperator::cOpsin sin;
  return applyOperatorToSingleCurve(curve, sin);
}

}  // namespace ox3
