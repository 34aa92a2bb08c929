#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <algorithm>
#include <cmath>

#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

namespace {

bool isPairKind(int kind) { return kind == 30 || kind == 32 || kind == 39 || kind == 40; }

bool isDefined(double value) {
  const int c = std::fpclassify(value);
  return c == FP_NORMAL || c == FP_ZERO;
}

}  // namespace

bool cPostProcessCurveDescriptionUser::readPoints(const cPostProcessCurveDescription& source, cCurvePoints& points) {
  points = cCurvePoints();
  const cCurvePlotVariable* curve = source.getCurvePtr();
  if (curve == nullptr) return false;
  const double *xd = nullptr, *yd = nullptr;
  const float *xf = nullptr, *yf = nullptr;
  const double_complex* ydc = nullptr;
  const float_complex* yfc = nullptr;
  unsigned stride = 1, count = 0;
  derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  if (source.sweepPermutation.empty()) {
    curve->computeDataVectors(*source.section, &xd, &xf, &yd, &yf, &ydc, &yfc, stride,
                              source.getSweepVariableIndex(), count, monotony);
  } else {
    curve->computeDataVectors(*source.section, source.sweepPermutation, source.sweepIndices, &xd, &xf, &yd, &yf,
                              &ydc, &yfc, stride, count, monotony);
  }
  if (yd == nullptr && yf == nullptr && ydc == nullptr && yfc == nullptr) return false;
  points.complex = ydc != nullptr || yfc != nullptr;
  points.x.reserve(count);
  points.re.reserve(count);
  if (points.complex) points.im.reserve(count);
  for (size_t k = 0; k < count; ++k) {
    const size_t i = k * stride;
    points.x.push_back(xd != nullptr ? xd[k] : xf != nullptr ? double(xf[k]) : NAN);
    if (yd != nullptr) {
      points.re.push_back(yd[i]);
    } else if (yf != nullptr) {
      points.re.push_back(yf[i]);
    } else if (ydc != nullptr) {
      points.re.push_back(ydc[i].re);
      points.im.push_back(ydc[i].im);
    } else {
      points.re.push_back(yfc[i].re);
      points.im.push_back(yfc[i].im);
    }
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::writePoints(cCurvePlotVariable& curve, const cCurvePoints& points) {
  if (!isPairKind(curve.getDataType())) return false;
  const unsigned n = static_cast<unsigned>(std::min(points.x.size(), points.re.size()));
  if (!curve.setSize(n)) return false;
  double *xd = nullptr, *yd = nullptr;
  float *xf = nullptr, *yf = nullptr;
  double_complex* ydc = nullptr;
  float_complex* yfc = nullptr;
  unsigned count = 0;
  derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  curve.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, count, monotony);
  if (xd == nullptr || count != n) return false;
  for (unsigned k = 0; k < n; ++k) {
    xd[k] = points.x[k];
    if (yd != nullptr) {
      yd[k] = points.re[k];
    } else if (ydc != nullptr) {
      ydc[k].re = points.re[k];
      ydc[k].im = points.complex ? points.im[k] : (std::isnan(points.re[k]) ? NAN : 0.0);
    }
  }
  curve.resetMinMaxInitialized();
  return true;
}

bool cPostProcessCurveDescriptionUser::copyVariable(cPostProcessCurveDescription& target,
                                                    const cPostProcessCurveDescription& source) {
  cCurvePoints points;
  if (target.getCurvePtr() == nullptr || !readPoints(source, points)) return false;
  return writePoints(*target.getCurvePtr(), points);
}

bool cPostProcessCurveDescriptionUser::copyToVariableSameType(cCurvePlotDataFile& file,
                                                              cPostProcessCurveDescription& target,
                                                              const cPostProcessCurveDescription& source) {
  cCurvePlotVariable* curve = target.getCurvePtr();
  cCurvePoints points;
  if (curve == nullptr || source.getCurvePtr() == nullptr) return false;
  const bool hasPoints = readPoints(source, points);
  cAlgebraicCurve* algebraic = source.checkIsAlgebraicCurve() ? source.getAlgCurvePtr() : nullptr;
  if (algebraic != nullptr) {
    // The section copies the definition before the curve's type changes.
    const std::string text = algebraic->expressionText;
    const cWaveformExpression expression = algebraic->expression;
    target.section->defineOrUpdateAlgebraicCurve(file, *curve, text, expression);
  } else {
    file.initWithCorrespondingParameterizedTypes(*curve, source, false, false);
  }
  if (!hasPoints) return curve->setSize(0);
  return writePoints(*curve, points);
}

bool cPostProcessCurveDescriptionUser::copyToVariable(cCurvePlotVariable* curve, const std::vector<double>& x,
                                                      const std::vector<double>& y) {
  if (curve == nullptr) return false;
  cCurvePoints points;
  points.complex = curve->flagComplex();
  const size_t width = points.complex ? 2 : 1;
  const size_t values = y.size() / width;
  size_t n = values;
  if (values == 1 && x.size() >= 2) {
    n = x.size();
  } else if (!x.empty()) {
    n = std::min(x.size(), values);
  }
  for (size_t k = 0; k < n; ++k) {
    const size_t at = values == 1 ? 0 : k * width;
    points.x.push_back(x.empty() ? double(k) : x[k]);
    points.re.push_back(y[at]);
    if (points.complex) points.im.push_back(y[at + 1]);
  }
  return writePoints(*curve, points);
}

bool cPostProcessCurveDescriptionUser::copyRealPartOfVariable(cPostProcessCurveDescription& target,
                                                              const cPostProcessCurveDescription& source) {
  cCurvePlotVariable* curve = target.getCurvePtr();
  cCurvePoints points;
  if (curve == nullptr || curve->flagComplex() || !readPoints(source, points)) return false;
  points.complex = false;
  points.im.clear();
  return writePoints(*curve, points);
}

bool cPostProcessCurveDescriptionUser::makeVariableReal(cCurvePlotDataFile& file,
                                                        cPostProcessCurveDescription& handle) {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  cCurvePoints points;
  if (curve == nullptr || !curve->flagComplex() || !readPoints(handle, points)) return false;
  const cCurvePlotDataType* real = file.addRealType(curve->type);
  if (real == nullptr) return false;
  curve->setType(real);
  points.complex = false;
  points.im.clear();
  return writePoints(*curve, points);
}

bool cPostProcessCurveDescriptionUser::checkImagPartIsZero(const cPostProcessCurveDescription& curve,
                                                           bool& isComplex, double tolerance) const {
  cCurvePoints points;
  isComplex = false;
  if (!readPoints(curve, points)) return false;
  isComplex = points.complex;
  for (double im : points.im) {
    if (tolerance == 0.0 ? im != 0.0 : !(std::fabs(im) <= tolerance)) return false;
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::checkIfOneCurveIsComplex(
    const std::vector<cPostProcessCurveDescription>& curves) const {
  return std::any_of(curves.begin(), curves.end(),
                     [](const cPostProcessCurveDescription& d) { return d.check() && d.checkCurveIsComplex(); });
}

void cPostProcessCurveDescriptionUser::findCurveDescriptionTypes(
    const std::vector<cPostProcessCurveDescription>& curves, const cCurvePlotDataType*& xType,
    const cCurvePlotDataType*& yType) const {
  xType = nullptr;
  yType = nullptr;
  for (const cPostProcessCurveDescription& d : curves) {
    if (!d.check()) continue;
    if (xType == nullptr) xType = d.getXAxisTypePtr();
    if (yType == nullptr) yType = d.getYAxisTypePtr();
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

bool cPostProcessCurveDescriptionUser::createTimeVectorFromVariable(cCurvePlotVariable* curve,
                                                                    const cPostProcessCurveDescription& source) {
  cCurvePoints points;
  if (curve == nullptr || !readPoints(source, points)) return false;
  points.re = points.x;
  points.im.clear();
  points.complex = false;
  return writePoints(*curve, points);
}

bool cPostProcessCurveDescriptionUser::unifyUndefinedValues(cPostProcessCurveDescription& handle) {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr || !isPairKind(curve->getDataType())) return false;
  double *xd = nullptr, *yd = nullptr;
  float *xf = nullptr, *yf = nullptr;
  double_complex* ydc = nullptr;
  float_complex* yfc = nullptr;
  unsigned count = 0;
  derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  curve->computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, count, monotony);
  for (unsigned k = 0; k < count; ++k) {
    if (yd != nullptr && !isDefined(yd[k])) yd[k] = NAN;
    if (ydc != nullptr && !(isDefined(ydc[k].re) && isDefined(ydc[k].im))) ydc[k].re = ydc[k].im = NAN;
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::resampleCurve(cCurvePlotDataFile&, cPostProcessCurveDescription&,
                                                     const cPostProcessCurveDescription&, double, double, double) {
  return false;
}

bool cPostProcessCurveDescriptionUser::resampleCurve(cCurvePlotDataFile&, cPostProcessCurveDescription&,
                                                     const cPostProcessCurveDescription&,
                                                     const std::vector<double>&) {
  return false;
}

bool cPostProcessCurveDescriptionUser::reduceWaveformToInterval(cPostProcessCurveDescription&,
                                                                const cPostProcessCurveDescription&, double,
                                                                double) {
  return false;
}

bool cPostProcessCurveDescriptionUser::reduceNumberOfPoints(cPostProcessCurveDescription&, double) {
  return false;
}

bool cPostProcessCurveDescriptionUser::convertLogicToDouble(cCurvePlotDataFile&, cPostProcessCurveDescription&,
                                                            const cPostProcessCurveDescription&, double, double,
                                                            double, double, double) {
  return false;
}

void cPostProcessCurveDescriptionUser::computeCurveAverage(const cPostProcessCurveDescription&, double, double,
                                                           double& re, double& im) const {
  re = NAN;
  im = NAN;
}

double cPostProcessCurveDescriptionUser::computeFrequency(const cPostProcessCurveDescription&, double) const {
  return NAN;
}

bool cPostProcessCurveDescriptionUser::computeFFT(cCurvePlotDataFile&, cPostProcessCurveDescription&, double) {
  return false;
}

}  // namespace ox3
