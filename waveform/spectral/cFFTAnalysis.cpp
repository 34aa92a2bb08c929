#include "waveform/spectral/cFFTAnalysis.h"

namespace ox3 {

cFFTAnalysis::cFFTAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& resultSection,
                           cCurvePlotDataFile& root)
    : options(options), resultSection(resultSection), root(root) {}

bool cFFTAnalysis::computeFFTAndAddCurve(cFFTAnalysisArguments&) {
  errorMessage = "The Fourier transform is not available in this build.";
  return false;
}

cConvolutionAnalysis::cConvolutionAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& resultSection,
                                           cCurvePlotDataFile& root)
    : options(options), resultSection(resultSection), root(root) {}

bool cConvolutionAnalysis::unavailable(const char* what) {
  errorMessage = std::string("The ") + what + " is not available in this build.";
  return false;
}

bool cConvolutionAnalysis::computeConvolutionAndAddCurve(cCurvePlotDataSection&, unsigned, cCurvePlotDataSection&,
                                                         unsigned) {
  return unavailable("convolution");
}

bool cConvolutionAnalysis::computeCrossCorrelationAndAddCurve(cCurvePlotDataSection&, unsigned,
                                                              cCurvePlotDataSection&, unsigned) {
  return unavailable("cross-correlation");
}

bool cConvolutionAnalysis::computeAutoCorrelationAndAddCurve(cCurvePlotDataSection&, unsigned) {
  return unavailable("auto-correlation");
}

}  // namespace ox3
