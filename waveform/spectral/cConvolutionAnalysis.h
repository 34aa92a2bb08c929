#ifndef OX_WAVEFORM_SPECTRAL_CCONVOLUTIONANALYSIS_H
#define OX_WAVEFORM_SPECTRAL_CCONVOLUTIONANALYSIS_H

#include <memory>
#include <string>

#include "waveform/spectral/cFFTAnalysis.h"

namespace ox3 {

// Convolution, cross-correlation and auto-correlation of curves through
// the FFT, each result appended to the analysis' section as an x/y curve
// ("a*b", "xcorr(a,b)", "autocorr(a)" with their "Full name").
//
// Both operands are resampled at the step 1 / fs (fs the options'
// sampling frequency) from the start of their own x range, zero-padded to
// a common even length L = nA + nB (or kept at L = nA for a periodic
// convolution), multiplied in the frequency domain and transformed back;
// the result is scaled by the step, so it approximates the integral. The
// lag axis runs at the step: a convolution's value r[k] = Σ a[j]·b[k − j]
// lies at x = k·step from 0; a correlation's r[k] = Σ conj(a[j])·b[j + k]
// at x = k·step from −(L − nB)·step (the most negative lag first), and a
// periodic run's at x from −(L/2)·step. Auto-correlation by direct sums
// (UseFFT off) gives the same lags and values.
//
// Operand lengths and L above maximumLength fail with "The FFT number of
// points is too large." before anything is allocated. With the options'
// GenerateResampledCurves, real operands also appear as "Resampled(name)"
// curves in the section, ahead of the result; they stay when a later step
// fails. The working arrays only grow between runs.
class cConvolutionAnalysis : public cFFTAnalysis {
 public:
  cConvolutionAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& resultSection, cCurvePlotDataFile& file);

  // ---- computing into the section. Failures: "Bad sampling Frequency.",
  // "Bad curve index.", "Could not load data from db.", "No associated
  // sweep variable found.", "Failed to re-sample curve.", the length text.
  bool computeConvolutionAndAddCurve(cCurvePlotDataSection& firstSection, unsigned firstCurve,
                                     cCurvePlotDataSection& secondSection, unsigned secondCurve);
  bool computeCrossCorrelationAndAddCurve(cCurvePlotDataSection& firstSection, unsigned firstCurve,
                                          cCurvePlotDataSection& secondSection, unsigned secondCurve);
  bool computeAutoCorrelationAndAddCurve(cCurvePlotDataSection& section, unsigned curve);

  // ---- naming the result of an argument record; nothing is computed.
  bool createCurveForConvolution(cFFTAnalysisArguments& arguments) {
    return createCurve(result_convolution, arguments);
  }
  bool createCurveForCrossCorrelation(cFFTAnalysisArguments& arguments) {
    return createCurve(result_cross_correlation, arguments);
  }
  bool createCurveForAutoCorrelation(cFFTAnalysisArguments& arguments) {
    return createCurve(result_autocorrelation, arguments);
  }
  // Computes nothing: false.
  bool computeAutoCorrelationAndAddCurve(cFFTAnalysisArguments&) { return false; }

 private:
  // How the operands are held and transformed.
  enum class transformMode { real, complex, complexForOddLength };

  bool computeConvolutionAndAddCurveImpl(cCurvePlotDataSection& firstSection, unsigned firstCurve,
                                         cCurvePlotDataSection& secondSection, unsigned secondCurve,
                                         bool correlation, bool autoCorrelation);
  // The x range of a curve (its own, or its section's first sweep's),
  // after reading its values.
  bool computeRange(cCurvePlotDataSection& owner, unsigned curve, double& from, double& to);
  // The steps of computeConvolutionAndAddCurveImpl. The operand's values
  // go to its real or its complex vector (held); false with the message.
  bool resampleOperand(bool first, cCurvePlotDataSection& owner, unsigned curve, double from, double to, double step,
                       bool held, unsigned length);
  void fillLags(double* lags, unsigned length, double step) const;
  // Into the result's values after its lags; false when a transform failed.
  bool convolveOperands(double* values, unsigned length, double step, transformMode mode, bool correlation);
  bool autoCorrelateOperand(double* values, unsigned length, double step, transformMode mode);
  void resizeVector(bool first, unsigned count, bool complex);
  void resizeFFTVector(bool first, unsigned length, bool complex);
  void generateResampledCurve(const std::string& name, double step, const double* real,
                              const double_complex* complex, unsigned count);
  // Each writes the L output values, rotated so that r[k] lands at index
  // (k + rotation) mod L, times c = step / L (step for the direct sums).
  template <class T>
  bool computeConvolutionComplexFFT(T* y, unsigned length, double step, bool correlation);
  template <class T>
  bool computeAutoCorrelationComplexFFT(T* y, unsigned length, double step);
  template <class T>
  void computeAutoCorrelationDirect(T* y, unsigned length, double step);
  bool computeConvolutionRealFFT(double* y, unsigned length, double step, bool correlation);
  bool computeAutoCorrelationRealFFT(double* y, unsigned length, double step);
  template <class T, class S>
  void writeRotated(T* y, const S* r, unsigned length, double scale) const;

  bool firstIsComplex = false;
  bool secondIsComplex = false;
  std::unique_ptr<double[]> firstReal;
  unsigned firstRealCapacity = 0;
  std::unique_ptr<double_complex[]> firstComplex;
  unsigned firstComplexCapacity = 0;
  unsigned firstCount = 0;
  std::unique_ptr<double[]> secondReal;
  unsigned secondRealCapacity = 0;
  std::unique_ptr<double_complex[]> secondComplex;
  unsigned secondComplexCapacity = 0;
  unsigned secondCount = 0;
  std::unique_ptr<double_complex[]> firstSpectrum;
  unsigned firstSpectrumCapacity = 0;
  std::unique_ptr<double_complex[]> secondSpectrum;
  unsigned secondSpectrumCapacity = 0;
  bool spectrumIsComplex = false;
  unsigned spectrumLength = 0;
  // Where r[0] of the running computation lands.
  unsigned rotation = 0;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CCONVOLUTIONANALYSIS_H
