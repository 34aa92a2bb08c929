#ifndef OX_WAVEFORM_SPECTRAL_CFFTANALYSISCOMMON_H
#define OX_WAVEFORM_SPECTRAL_CFFTANALYSISCOMMON_H

#include <cstdint>
#include <string>

#include "base/parsers/oxComplex.h"

namespace ox3 {

class cCurvePlotDataSection;
class cCurvePlotVariable;

// The base of the spectral analyses: the text of their last failure, and
// the linear resampling of a curve onto equidistant points, for every
// element type curves use.
//
// Resampling writes exactly `count` outputs: positions up to the first
// sample take its value, positions inside the data are interpolated, and
// positions past the last sample used are 0 (the callers' zero padding).
// The x values must increase; decreasing ones are not interpolated. The
// caller's array must hold `count` values. A failure writes nothing.
class cFFTAnalysisCommon {
 public:
  // Empty, or the text of the last failure; the owners empty it when a run
  // starts and read it after a false result.
  std::string message;

  const std::string& getErrorMessage() const { return message; }

  // A bound moved outward by a relative 1e-12 (1e-7 for single precision):
  // lowered for a lower bound, raised for an upper one; 0 stays 0.
  static double lowerThreshold(double x);
  static double raiseThreshold(double x);
  static float lowerThreshold(float x);
  static float raiseThreshold(float x);

  // Curve `curveIndex` of the section over its whole x range; false
  // without a message for an index past the curves.
  bool resampleVector(cCurvePlotDataSection& section, unsigned curveIndex, double step, double* out,
                      double_complex* outComplex, unsigned& count);
  // The whole x range (an x/y curve's own, else the first sweep's) with
  // count = range / step + 1 positions; `out` must hold them. A count that
  // no array could hold fails with "The FFT number of points is too large.".
  bool resampleVariable(cCurvePlotDataSection& section, cCurvePlotVariable& curve, double step, double* out,
                        double_complex* outComplex, unsigned& count);
  // Positions start, start + step, … (count of them). Real output into
  // `out` when it is given and the curve is real, else complex output into
  // `outComplex`. Curves of other kinds, and plain curves without a float
  // or double first sweep, fail without a message.
  bool resampleVectorOnInterval(cCurvePlotDataSection& section, cCurvePlotVariable& curve, double start, double end,
                                double step, double* out, double_complex* outComplex, unsigned count);
  // The element loop over n samples; R is double or double_complex.
  template <class X, class Y, class R>
  bool resampleVectorImpl(const X* x, const Y* y, unsigned n, double start, double end, double step, R* out,
                          unsigned count);

  // The longest transform or operand, in points: the calculator's fft
  // bound, far below what a 32-bit capacity or KISS FFT's int could take.
  static constexpr uint64_t maximumLength = uint64_t(1) << 24;
  // Whether a length computed in floating point is a count from 0 to
  // maximumLength (NaN is not).
  static bool checkLength(double length) { return length >= 0.0 && length <= double(maximumLength); }

 protected:
  // Sets "The FFT number of points is too large." and answers false.
  bool refuseLength();
  // Reads a curve's or sweep's values when a reload left it stale or it
  // holds none of the values its source records; false when that fails.
  static bool readValuesIfNeeded(cCurvePlotDataSection& section, cCurvePlotVariable& curve, unsigned index,
                                 bool isSweep);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CFFTANALYSISCOMMON_H
