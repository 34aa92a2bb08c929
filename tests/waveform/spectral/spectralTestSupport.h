#ifndef OX_TESTS_WAVEFORM_SPECTRAL_SPECTRALTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_SPECTRAL_SPECTRALTESTSUPPORT_H

// Curves built through the data model for the spectral analyses (x/y
// curves of kinds 29 to 32, curves over a sweep variable), their values
// read back as doubles, and numbers from numpy and scipy.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3::test::spectral {

using cValues = cCurveValues;

// A root with one data section of read curves and one result section.
class cSpectralFixture : public ::testing::Test {
 protected:
  cSpectralFixture()
      : data(*root.addDataSection("tran", "/tmp/spectral.raw")), results(*root.addDataSection("results", "")) {}

  // An x/y curve of kind 29, 30, 31 or 32; y holds real and imaginary
  // parts in turn for 31 and 32.
  unsigned addXY(const std::string& name, int kind, const std::vector<double>& x, const std::vector<double>& y,
                 cCurvePlotDataSection* into = nullptr) {
    cCurvePlotDataSection& section = into ? *into : data;
    const unsigned i = section.addVariable(
        root.addType("v", curvePlotProperties::data_type(kind), curvePlotDataType::volt), name);
    cCurvePlotVariable& curve = section.mVariables[i];
    curve.xType = root.addType("time", curvePlotProperties::data_type(18), curvePlotDataType::second);
    EXPECT_TRUE(curve.setSize(unsigned(x.size())));
    const size_t n = x.size();
    for (size_t k = 0; k < n; ++k) {
      switch (kind) {
        case 29:
          curve.values<float>()[k] = float(x[k]);
          curve.values<float>()[n + k] = float(y[k]);
          break;
        case 30:
          curve.values<double>()[k] = x[k];
          curve.values<double>()[n + k] = y[k];
          break;
        case 31:
          curve.values<float>()[k] = float(x[k]);
          curve.values<float>()[n + 2 * k] = float(y[2 * k]);
          curve.values<float>()[n + 2 * k + 1] = float(y[2 * k + 1]);
          break;
        default:
          curve.values<double>()[k] = x[k];
          curve.values<double>()[n + 2 * k] = y[2 * k];
          curve.values<double>()[n + 2 * k + 1] = y[2 * k + 1];
          break;
      }
    }
    curve.computeMonotonyType();
    return i;
  }

  // The sweep "time" of the data section (double), then curves over it of
  // kind 17, 18, 19 or 20.
  void addSweep(const std::vector<double>& values) {
    data.addSweepVariable(root.addType("time", curvePlotProperties::data_type(18), curvePlotDataType::second), "time",
                          0);
    cCurvePlotSweepVariable& sweep = data.mSweepVariables.back();
    sweep.mayGrow = true;
    for (double v : values) sweep.pushBackValue(v);
    sweep.computeMonotonyType();
  }
  unsigned addDense(const std::string& name, int kind, const std::vector<double>& values) {
    const unsigned i = data.addVariable(
        root.addType("w", curvePlotProperties::data_type(kind), curvePlotDataType::volt), name);
    cCurvePlotVariable& curve = data.mVariables[i];
    curve.mayGrow = true;
    for (double v : values) {
      if (kind == 17 || kind == 19) {
        curve.pushBackValue(float(v));
      } else {
        curve.pushBackValue(v);
      }
    }
    return i;
  }

  static cValues valuesOf(const cCurvePlotVariable& curve) { return cCurveBuilder::valuesOf(curve); }

  cCurvePlotDataFile root;
  cCurvePlotDataSection& data;
  cCurvePlotDataSection& results;
};

// Python's numbers for a program that starts with numpy and scipy imported
// (np, sw = scipy.signal.windows) and an out(values) that prints complex
// values as real and imaginary parts in turn.
inline std::vector<double> numpy(const std::string& body) {
  return pythonNumbers(
      "import sys\n"
      "import numpy as np\n"
      "import scipy.signal.windows as sw\n"
      "def out(z):\n"
      "    z = np.asarray(z, dtype=complex).ravel()\n"
      "    np.savetxt(sys.stdout, np.column_stack([z.real, z.imag]).ravel(), fmt='%.17g')\n" +
      body);
}

// The largest distance between two equally long sequences, relative to the
// largest magnitude of the reference; infinite for different lengths.
inline double relativeError(const std::vector<double>& actual, const std::vector<double>& expected) {
  if (actual.size() != expected.size() || expected.empty()) return INFINITY;
  double error = 0.0, scale = 0.0;
  for (size_t k = 0; k < expected.size(); ++k) {
    error = std::max(error, std::fabs(actual[k] - expected[k]));
    scale = std::max(scale, std::fabs(expected[k]));
  }
  return scale == 0.0 ? error : error / scale;
}

// The parts of complex values given as pairs, or real values as (v, 0).
inline std::vector<double> asComplex(const std::vector<double>& real) {
  std::vector<double> parts;
  for (double v : real) parts.insert(parts.end(), {v, 0.0});
  return parts;
}

}  // namespace ox3::test::spectral

#endif  // OX_TESTS_WAVEFORM_SPECTRAL_SPECTRALTESTSUPPORT_H
