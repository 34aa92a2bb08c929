// FFT, convolution and correlation runs whose result curves go into a
// section built through the interface.

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"
#include "waveform/spectral/cConvolutionAnalysis.h"

namespace ox3 {

bool cOxWaveformParserInterface::checkCurveIndex(const cCurvePlotDataSection& section, unsigned curve) {
  if (curve < section.mVariables.size()) return true;
  errorMsg("The curve index is invalid.");
  return false;
}

int cOxWaveformParserInterface::findResultSection(int result, cCurvePlotDataSection*& section) {
  section = getSectionFromId(result, true);
  if (section == nullptr) return ox_wp_bad_index;
  if (section->getDbType() != fileDbSupport::db_viewer) {
    errorMsg("The result section has not been defined using \"add_section\".");
    return 1;
  }
  return 0;
}

int cOxWaveformParserInterface::FFTComputeFFT(int section, int curve, int result) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || curve < 0) return 1;
  if (!checkCurveIndex(*s, static_cast<unsigned>(curve))) return ox_wp_bad_index;
  cCurvePlotDataSection* target = nullptr;
  if (const int refused = findResultSection(result, target); refused != 0) return refused;
  const cCurvePlotDataType* type = s->mVariables[static_cast<size_t>(curve)].type;
  const unsigned placeholder = target->addVariable(type, "");
  cFFTAnalysisOptions options = fftOptions;
  cFFTAnalysis analysis(options, *target, *dataFile);
  cFFTAnalysisArguments arguments;
  arguments.setFirstArgumentCurve(s, static_cast<unsigned>(curve));
  arguments.setResultCurve(target, placeholder);
  if (analysis.computeFFTAndAddCurve(arguments)) return 0;
  if (!analysis.getErrorMessage().empty()) errorMsg("FFT : " + analysis.getErrorMessage());
  target->mVariables.erase(target->mVariables.begin() + placeholder, target->mVariables.end());
  target->invalidateCurveNameIndex();
  return 1;
}

int cOxWaveformParserInterface::runConvolution(unsigned firstSection, unsigned firstCurve, unsigned secondSection,
                                               unsigned secondCurve, unsigned result, bool correlation) {
  cCurvePlotDataSection* first = getSectionFromId(static_cast<int>(firstSection), true);
  if (first == nullptr) return 1;
  if (!checkCurveIndex(*first, firstCurve)) return ox_wp_bad_index;
  cCurvePlotDataSection* second = getSectionFromId(static_cast<int>(secondSection), true);
  if (second == nullptr) return 1;
  if (!checkCurveIndex(*second, secondCurve)) return ox_wp_bad_index;
  cCurvePlotDataSection* target = nullptr;
  if (const int refused = findResultSection(static_cast<int>(result), target); refused != 0) return refused;
  cFFTAnalysisOptions options = correlationOptions;
  cConvolutionAnalysis analysis(options, *target, *dataFile);
  const bool done = correlation ? analysis.computeCrossCorrelationAndAddCurve(*first, firstCurve, *second, secondCurve)
                                : analysis.computeConvolutionAndAddCurve(*first, firstCurve, *second, secondCurve);
  if (done) return 0;
  if (!analysis.getErrorMessage().empty()) errorMsg(analysis.getErrorMessage());
  return 1;
}

int cOxWaveformParserInterface::FFTComputeConvolution(unsigned firstSection, unsigned firstCurve,
                                                      unsigned secondSection, unsigned secondCurve, unsigned result) {
  return runConvolution(firstSection, firstCurve, secondSection, secondCurve, result, false);
}

int cOxWaveformParserInterface::FFTComputeCrossCorrelation(unsigned firstSection, unsigned firstCurve,
                                                           unsigned secondSection, unsigned secondCurve,
                                                           unsigned result) {
  return runConvolution(firstSection, firstCurve, secondSection, secondCurve, result, true);
}

int cOxWaveformParserInterface::FFTComputeAutoCorrelation(int section, int curve, int result) {
  cCurvePlotDataSection* s = getSectionFromId(section, false);
  if (s == nullptr || curve < 0) return 1;
  if (!checkCurveIndex(*s, static_cast<unsigned>(curve))) return ox_wp_bad_index;
  cCurvePlotDataSection* target = nullptr;
  if (const int refused = findResultSection(result, target); refused != 0) return refused;
  cFFTAnalysisOptions options = correlationOptions;
  cConvolutionAnalysis analysis(options, *target, *dataFile);
  if (analysis.computeAutoCorrelationAndAddCurve(*s, static_cast<unsigned>(curve))) return 0;
  if (!analysis.getErrorMessage().empty()) errorMsg(analysis.getErrorMessage());
  return 1;
}

}  // namespace ox3
