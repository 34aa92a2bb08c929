#ifndef OX_WAVEFORM_SPECTRAL_CFFTANALYSIS_H
#define OX_WAVEFORM_SPECTRAL_CFFTANALYSIS_H

#include <string>

#include "waveform/spectral/cFFTAnalysisOptions.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;

// The curves of one spectral run: the source and where the result goes.
class cFFTAnalysisArguments {
 public:
  void setFirstArgumentCurve(cCurvePlotDataSection* section, unsigned curve) {
    firstSection = section;
    firstCurve = curve;
  }
  void setResultCurve(cCurvePlotDataSection* section, unsigned curve) {
    resultSection = section;
    resultCurve = curve;
  }

  cCurvePlotDataSection* firstSection = nullptr;  // not owned
  unsigned firstCurve = 0;
  cCurvePlotDataSection* resultSection = nullptr;  // not owned
  unsigned resultCurve = 0;
};

// One FFT run (or its inverse, by the options) whose result curves go
// into the result section. The transforms are not part of this build: a
// run fails with its error text set and leaves the curves as they are.
// The section and root are only referred to and outlive the run.
class cFFTAnalysis {
 public:
  cFFTAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& resultSection, cCurvePlotDataFile& root);

  // True when the result curve named by the arguments got its values;
  // else false with the error text set.
  bool computeFFTAndAddCurve(cFFTAnalysisArguments& arguments);
  // Empty when there is no error.
  const std::string& getErrorMessage() const { return errorMessage; }

 private:
  [[maybe_unused]] cFFTAnalysisOptions& options;
  [[maybe_unused]] cCurvePlotDataSection& resultSection;
  [[maybe_unused]] cCurvePlotDataFile& root;
  std::string errorMessage;
};

// Convolution and correlation runs computed through the FFT; each appends
// its result curve to the result section. Not part of this build either:
// every run fails with the error text set.
class cConvolutionAnalysis {
 public:
  cConvolutionAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& resultSection, cCurvePlotDataFile& root);

  bool computeConvolutionAndAddCurve(cCurvePlotDataSection& first, unsigned firstCurve, cCurvePlotDataSection& second,
                                     unsigned secondCurve);
  bool computeCrossCorrelationAndAddCurve(cCurvePlotDataSection& first, unsigned firstCurve,
                                          cCurvePlotDataSection& second, unsigned secondCurve);
  bool computeAutoCorrelationAndAddCurve(cCurvePlotDataSection& section, unsigned curve);
  const std::string& getErrorMessage() const { return errorMessage; }

 private:
  bool unavailable(const char* what);

  [[maybe_unused]] cFFTAnalysisOptions& options;
  [[maybe_unused]] cCurvePlotDataSection& resultSection;
  [[maybe_unused]] cCurvePlotDataFile& root;
  std::string errorMessage;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CFFTANALYSIS_H
