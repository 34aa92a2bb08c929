#ifndef OX_WAVEFORM_CALCULATOR_CPOSTPROCESSCURVEDESCRIPTIONUSER_H
#define OX_WAVEFORM_CALCULATOR_CPOSTPROCESSCURVEDESCRIPTIONUSER_H

#include <string>
#include <vector>

#include "waveform/model/cPostProcessCurveDescription.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataType;
class cCurvePlotVariable;

// The points of one curve as plain doubles: x, and the real and imaginary
// parts of y (imaginary parts only for a complex curve).
struct cCurvePoints {
  std::vector<double> x;
  std::vector<double> re;
  std::vector<double> im;
  bool complex = false;
  size_t size() const { return re.size(); }
};

// Whole-curve operations of the calculator on curve handles. Targets are
// x/y curves (storage kinds 30 and 32); sources may be any real or complex
// curve whose values are loaded. The copies and type changes here move
// values without computing new ones. The operations that compute new
// values (common x axes, resampling, interval cuts, thinning, averages,
// frequencies, transforms, logic levels) belong to the post-processing
// layer and answer failure until it exists, so that callers take their
// numeric forms. Messages go into `message`. Throws nothing.
class cPostProcessCurveDescriptionUser {
 public:
  std::string message;

  // ---- reading and writing points
  // False for a handle without a curve or a curve of another kind.
  static bool readPoints(const cPostProcessCurveDescription& source, cCurvePoints& points);
  // Sizes an x/y curve to the points and writes them; a real curve takes
  // the real parts. False for a curve of another kind.
  static bool writePoints(cCurvePlotVariable& curve, const cCurvePoints& points);

  // ---- copies
  bool copyVariable(cPostProcessCurveDescription& target, const cPostProcessCurveDescription& source);
  // The target takes the source's types: algebraic sources stay algebraic
  // (same definition), every other source becomes an x/y curve.
  bool copyToVariableSameType(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                              const cPostProcessCurveDescription& source);
  // One y value (one pair for a complex curve) with two or more x values is
  // repeated at each x; with x values, as many points as the shorter
  // vector; without, the positions 0, 1, 2 … as x.
  bool copyToVariable(cCurvePlotVariable* curve, const std::vector<double>& x, const std::vector<double>& y);
  bool copyRealPartOfVariable(cPostProcessCurveDescription& target, const cPostProcessCurveDescription& source);
  // Keeps the real parts of a complex x/y curve in place.
  bool makeVariableReal(cCurvePlotDataFile& file, cPostProcessCurveDescription& curve);
  // isComplex receives whether the curve is complex; a real curve is true.
  bool checkImagPartIsZero(const cPostProcessCurveDescription& curve, bool& isComplex, double tolerance) const;
  bool checkIfOneCurveIsComplex(const std::vector<cPostProcessCurveDescription>& curves) const;
  void findCurveDescriptionTypes(const std::vector<cPostProcessCurveDescription>& curves,
                                 const cCurvePlotDataType*& xType, const cCurvePlotDataType*& yType) const;
  // x values step × i into whichever array exists.
  bool createEquiDistantXVector(unsigned count, double step, double* xDouble, float* xFloat) const;
  // x and y both the source's x values.
  bool createTimeVectorFromVariable(cCurvePlotVariable* curve, const cPostProcessCurveDescription& source);
  // NaN for every value that is infinite or subnormal.
  bool unifyUndefinedValues(cPostProcessCurveDescription& curve);
  // True when two or more curves do not share x values within the tolerance.
  bool checkNewXRequired(const std::vector<cPostProcessCurveDescription>& curves, double tolerance) const;

  // ---- value computations of the post-processing layer; false for now
  bool buildX(const std::vector<cPostProcessCurveDescription>& curves, cCurvePlotVariable& target, bool, bool);
  bool resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                     const cPostProcessCurveDescription& source, double start, double step, double end);
  bool resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                     const cPostProcessCurveDescription& source, const std::vector<double>& x);
  bool reduceWaveformToInterval(cPostProcessCurveDescription& target, const cPostProcessCurveDescription& source,
                                double a, double b);
  bool reduceNumberOfPoints(cPostProcessCurveDescription& curve, double tolerance);
  bool convertLogicToDouble(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                            const cPostProcessCurveDescription& source, double level0, double level1,
                            double levelX, double levelZ, double transition);
  // Both parts NaN.
  void computeCurveAverage(const cPostProcessCurveDescription& curve, double start, double end, double& re,
                           double& im) const;
  double computeFrequency(const cPostProcessCurveDescription& curve, double level) const;
  bool computeFFT(cCurvePlotDataFile& file, cPostProcessCurveDescription& curve, double step);

 private:
  bool unavailable(const char* operation);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_CALCULATOR_CPOSTPROCESSCURVEDESCRIPTIONUSER_H
