#ifndef OX_WAVEFORM_SPECTRAL_CFFTANALYSISARGUMENTS_H
#define OX_WAVEFORM_SPECTRAL_CFFTANALYSISARGUMENTS_H

#include <string>
#include <vector>

#include "waveform/model/cPostProcessCurveDescription.h"

namespace ox3 {

class cCurvePlotDataSection;
class cCurvePlotDataType;
class cCurvePlotVariable;

// The curves one spectral run reads and writes: two arguments, their
// equidistantly resampled copies and the result, each a handle (section
// and curve index) that may name a curve before it exists. Owns no curve.
// Curve access through a handle that names none throws cLoggedException
// ("cFFTAnalysisArguments::resultCurve"), whichever handle it is. The
// check, load and create operations write their failure text into the
// caller's message.
class cFFTAnalysisArguments {
 public:
  cPostProcessCurveDescription firstArgumentHandle;
  cPostProcessCurveDescription firstResampledHandle;
  cPostProcessCurveDescription secondArgumentHandle;
  cPostProcessCurveDescription secondResampledHandle;
  cPostProcessCurveDescription resultHandle;

  void clear();

  // ---- naming the curves
  void setFirstArgumentCurve(cCurvePlotDataSection* section, unsigned curve);
  // With the sweep permutation and cut of one sub-curve of a sweep matrix.
  void setFirstArgumentCurve(cCurvePlotDataSection* section, unsigned curve, const std::vector<unsigned>& permutation,
                             const std::vector<unsigned>& cut);
  void setSecondArgumentCurve(cCurvePlotDataSection* section, unsigned curve);
  void setSecondArgumentCurve(cCurvePlotDataSection* section, unsigned curve, const std::vector<unsigned>& permutation,
                              const std::vector<unsigned>& cut);
  void setFirstResampledCurve(cCurvePlotDataSection* section, unsigned curve);
  void setSecondResampledCurve(cCurvePlotDataSection* section, unsigned curve);
  void setResultCurve(cCurvePlotDataSection* section, unsigned curve);

  // ---- the curves (throwing for a handle that names none)
  cCurvePlotVariable& firstArgument();
  const cCurvePlotVariable& firstArgument() const;
  cCurvePlotVariable& secondArgument();
  const cCurvePlotVariable& secondArgument() const;
  cCurvePlotVariable& resultCurve();
  const cCurvePlotVariable& resultCurve() const;
  cCurvePlotVariable& firstResampledCurve();
  cCurvePlotVariable& secondResampledCurve();
  // The first argument's own x type for an x/y curve, else its section's
  // x sweep type; null when there is none.
  const cCurvePlotDataType* getFirstArgumentXAxisTypePtr() const;

  // ---- checks and loading
  // Values and sweeps read; an x axis that is not monotone is refused.
  bool loadFirstArgument(std::string& message);
  // A section, a valid index and a real or complex numeric kind.
  bool checkFirstArgument(std::string& message) const;
  bool checkSecondArgument(std::string& message) const;
  // A section and a valid index.
  bool checkResult(std::string& message) const;

  // ---- result curves: a handle that names no curve gets a new unnamed
  // curve of the type in `section`; an existing curve takes the type.
  bool createFirstResampledVariableIfNecessary(const cCurvePlotDataType* type, cCurvePlotDataSection* section,
                                               std::string& message);
  bool createSecondResampledVariableIfNecessary(const cCurvePlotDataType* type, cCurvePlotDataSection* section,
                                                std::string& message);
  bool createResultVariableIfNecessary(const cCurvePlotDataType* type, cCurvePlotDataSection* section,
                                       std::string& message);

  // ---- names
  // "<curve's complete name> - <section's complete name>"; throw for a
  // handle that names no curve.
  std::string getCompleteFirstArgumentName() const;
  std::string getCompleteSecondArgumentName() const;
  // Empty when the result handle names no curve.
  std::string getResultCurveName() const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CFFTANALYSISARGUMENTS_H
