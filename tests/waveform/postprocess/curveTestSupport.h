#ifndef OX_TESTS_WAVEFORM_POSTPROCESS_CURVETESTSUPPORT_H
#define OX_TESTS_WAVEFORM_POSTPROCESS_CURVETESTSUPPORT_H

// Curves of every element type built through the data model (x/y curves of
// single or double precision, real or complex, and curves over sweep
// variables, sweep matrices included), and their values read back as
// doubles.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace ox3::test {

// A curve's x values and its y values; complex values as real part,
// imaginary part in turn.
struct cCurveValues {
  std::vector<double> x;
  std::vector<double> y;
  bool complex = false;
};

class cCurveBuilder {
 public:
  cCurveBuilder() : section(file.addDataSection("data", "")) {}

  // An x/y curve of storage kind 29 (float), 30 (double), 31 (complex
  // float) or 32 (complex double); y holds real and imaginary parts in turn
  // for the complex kinds. Its monotony is known, as after a load.
  unsigned addXY(const std::string& name, int kind, const std::vector<double>& x, const std::vector<double>& y) {
    const bool complex = kind == 31 || kind == 32;
    const unsigned i = section->addVariable(
        file.addType("v", curvePlotProperties::data_type(kind), curvePlotDataType::volt), name);
    cCurvePlotVariable& curve = section->mVariables[i];
    curve.xType = file.addType("t", curvePlotProperties::data_type(18), curvePlotDataType::second);
    EXPECT_TRUE(curve.setSize(static_cast<unsigned>(x.size())));
    double *xd = nullptr, *yd = nullptr;
    float *xf = nullptr, *yf = nullptr;
    double_complex* ydc = nullptr;
    float_complex* yfc = nullptr;
    unsigned n = 0;
    derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
    curve.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, n, monotony);
    EXPECT_EQ(n, x.size());
    for (unsigned k = 0; k < n; ++k) {
      if (xd) xd[k] = x[k];
      if (xf) xf[k] = static_cast<float>(x[k]);
      if (yd) yd[k] = y[k];
      if (yf) yf[k] = static_cast<float>(y[k]);
      if (ydc) ydc[k] = {y[2 * k], y[2 * k + 1]};
      if (yfc) yfc[k] = {static_cast<float>(y[2 * k]), static_cast<float>(y[2 * k + 1])};
    }
    EXPECT_EQ(complex, curve.flagComplex());
    curve.computeMonotonyType();
    return i;
  }

  // A sweep variable of kind 18 (double) or 17 (float).
  unsigned addSweep(const std::string& name, int kind, const std::vector<double>& values) {
    const unsigned i = section->addSweepVariable(
        file.addType(name, curvePlotProperties::data_type(kind), curvePlotDataType::second), name, 0);
    cCurvePlotSweepVariable& sweep = section->mSweepVariables[i];
    sweep.mayGrow = true;
    for (double v : values) {
      EXPECT_TRUE(kind == 17 ? sweep.pushBackValue(static_cast<float>(v)) : sweep.pushBackValue(v));
    }
    sweep.computeMonotonyType();
    return i;
  }

  // A curve over the section's sweep variables, of kind 17 (float), 18
  // (double), 19 (complex float) or 20 (complex double); values laid out
  // as the reader stores them, complex ones as parts in turn.
  unsigned addDense(const std::string& name, int kind, const std::vector<double>& values) {
    const unsigned i = section->addVariable(
        file.addType("w", curvePlotProperties::data_type(kind), curvePlotDataType::volt), name);
    cCurvePlotVariable& curve = section->mVariables[i];
    curve.mayGrow = true;
    for (double v : values) {
      EXPECT_TRUE(kind == 17 || kind == 19 ? curve.pushBackValue(static_cast<float>(v)) : curve.pushBackValue(v));
    }
    return i;
  }

  cPostProcessCurveDescription handle(unsigned i) { return cPostProcessCurveDescription(section, i); }

  static cCurveValues valuesOf(const cCurvePlotVariable& curve) {
    cCurveValues values;
    const double *xd = nullptr, *yd = nullptr;
    const float *xf = nullptr, *yf = nullptr;
    const double_complex* ydc = nullptr;
    const float_complex* yfc = nullptr;
    unsigned n = 0;
    derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
    curve.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, n, monotony);
    values.complex = ydc != nullptr || yfc != nullptr;
    for (unsigned k = 0; k < n; ++k) {
      if (xd) values.x.push_back(xd[k]);
      if (xf) values.x.push_back(xf[k]);
      if (yd) values.y.push_back(yd[k]);
      if (yf) values.y.push_back(yf[k]);
      if (ydc) values.y.insert(values.y.end(), {ydc[k].re, ydc[k].im});
      if (yfc) values.y.insert(values.y.end(), {double(yfc[k].re), double(yfc[k].im)});
    }
    return values;
  }
  cCurveValues valuesOf(unsigned i) const { return valuesOf(section->mVariables[i]); }

  cCurvePlotDataFile file;
  cCurvePlotDataSection* section;
};

// Equal element by element, NaN matching NaN.
inline ::testing::AssertionResult sameValues(const std::vector<double>& actual, const std::vector<double>& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
  }
  for (size_t k = 0; k < expected.size(); ++k) {
    const bool same = std::isnan(expected[k]) ? std::isnan(actual[k]) : actual[k] == expected[k];
    if (!same) return ::testing::AssertionFailure() << "value " << k << ": " << actual[k] << " != " << expected[k];
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_POSTPROCESS_CURVETESTSUPPORT_H
