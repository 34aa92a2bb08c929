#ifndef OX_WAVEFORM_SPECTRAL_CFFTANALYSIS_H
#define OX_WAVEFORM_SPECTRAL_CFFTANALYSIS_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "waveform/operators/cFFTInterface.h"
#include "waveform/spectral/cFFTAnalysisArguments.h"
#include "waveform/spectral/cFFTAnalysisCommon.h"
#include "waveform/spectral/cFFTAnalysisOptions.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;

// One curve turned into its spectrum (time to frequency) or a spectrum
// back into a time signal (frequency to time, when the options' FreqToTime
// flag is set), stored as a new x/y curve of a data section, optionally
// with the equidistant samples or bins the transform saw.
//
// The options are read and written: a run stores back the interval it
// used, and the number of points and sampling frequency it derived;
// handleRedundantEntries reconciles them before and after each run. The
// section receives missing result and resampled curves; the root registers
// their data types. All three outlive the analysis and must not change
// while a run is under way. Failure is a false result with `message` set;
// every public operation and vector step empties it first.
//
// Lengths: the number of points N (and N times the oversampling factor in
// the inverse direction) must lie between 1 and maximumLength, else
// "The FFT number of points is too large." before anything is allocated.
// A sampling frequency that is NaN, infinite or negative is refused with
// "Bad sampling Frequency."; 0 means "derive it".
//
// The work buffers grow only, so repeated runs of one object with equal or
// smaller sizes allocate nothing but the window. Transforms go through
// cFFTInterface (KISS FFT in double precision), unscaled; the scaling is
// the options' Normalize (forward by 1/N) and NormalizeInverse (inverse by
// 1/N), both together √(1/N) each way.
class cFFTAnalysis : public cFFTAnalysisCommon {
 public:
  using value_monotony_type = derivedCurveFunction::value_monotony_type;

  cFFTAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& section, cCurvePlotDataFile& file);
  cFFTAnalysis(const cFFTAnalysis&) = delete;
  cFFTAnalysis& operator=(const cFFTAnalysis&) = delete;

  // Loads the first argument, creates and names the result (curve kind 3)
  // and runs the direction of the options.
  bool computeFFTAndAddCurve(cFFTAnalysisArguments& arguments);

  // ---- result curves
  enum resultKind : unsigned {
    result_autocorrelation = 0,    // "autocorr(a)"
    result_cross_correlation = 1,  // "xcorr(a,b)"
    result_convolution = 2,        // "a*b"
    result_fft = 3,                // "FFT(a)" or "iFFT(a)"
    result_kind_count = 4
  };
  // Each with a "Full name" property of the complete argument names. A
  // curve whose name already begins with the new name keeps it; any other
  // gets a unique name made from it. With GenerateResampledCurves also the
  // resampled curves "Resampled(a)" (and "Resampled(b)" for the two kinds
  // of two arguments); one that cannot be created is skipped. A kind from
  // result_kind_count on: "Bad type.".
  bool createCurve(unsigned kind, cFFTAnalysisArguments& arguments);
  bool createCurveForFFT(cFFTAnalysisArguments& arguments) {
    return createCurve(result_fft, arguments);
  }

  // ---- the two directions (the result curves exist, typed and named)
  bool computeFFTAndAddCurveTimeToFreq(cFFTAnalysisArguments& arguments);
  bool computeFFTAndAddCurveFreqToTime(cFFTAnalysisArguments& arguments);

  // ---- windows: N values of the options' window type (1 triangular,
  // 2 Kaiser β = 0.5, 3 Bartlett, 4 symmetric Blackman, 5 periodic
  // Hamming, 6 periodic Hann); false for none (0 and unknown types).
  bool computeWindowFunction(std::vector<double>& window);
  // The time vector weighted by the window, when there is one of N values.
  void applyWindowFunctionReal();
  void applyWindowFunctionComplex();

  // Frees the buffers.
  void clear();
  // Widens an interval outward by the relative tolerance 1e-7; 0 stays 0.
  void avoidRoundingProblems(double& start, double& end) const;
  // True after a one-sided spectrum was read (real inverse transform).
  bool getFlagRealTransform() const { return realTransform; }

  // ---- time to frequency, step by step. The time vector step brings a
  // curve's values (x ascending when the monotony says increasing, else
  // read from the last to the first; y at y[i · stride]) onto N
  // equidistant samples over the interval, windowed. With N = 0 it takes
  // N from fs over the interval; none fits: "The number of FFT points is
  // 0.".
  template <class X, class Y>
  bool computeRealFFTTimeVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                value_monotony_type monotony);
  template <class X, class Y>
  bool computeComplexFFTTimeVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                   value_monotony_type monotony);
  // N/2 + 1 bins over 0 … fs/2 (N even), or N bins with frequency 0 inside
  // (-⌊(N − 1)/2⌋·df … ⌊N/2⌋·df).
  bool createFrequencyVariableRealFFT(cFFTAnalysisArguments& arguments);
  bool createFrequencyVariableComplexFFT(cFFTAnalysisArguments& arguments);

  // ---- frequency to time, step by step. A spectrum whose lowest
  // frequency is 0 or above is one-sided (M/2 + 1 bins, real inverse),
  // one reaching below 0 two-sided (M bins, complex inverse), M = N · the
  // oversampling factor. Frequency resampling type 0 writes each point
  // into the bin it lies on (within a relative 1e-7) and drops the others;
  // type 1 shares each point between the two bins around it; any other
  // type fails with "Failed to resample frequency data.". With N = 0 the
  // spectrum's own step δ gives N = fs / δ rounded (raised to even), so a
  // forward transform's output comes back with its number of points.
  template <class X, class Y>
  bool computeFFTFrequencyVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                 value_monotony_type monotony);
  template <class X, class Y>
  bool computeRealFFTFrequencyVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                     value_monotony_type monotony);
  template <class X, class Y>
  bool computeComplexFFTFrequencyVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                        value_monotony_type monotony);
  // The lowest and highest frequency, the start lowered to 0 when above;
  // the options' interval instead when restricted, else stored into it.
  template <class X>
  void computeRealFFTFrequencyVectorDefineInterval(const X* x, unsigned count, double& start, double& end,
                                                   value_monotony_type monotony);
  // Type 1 placement of the value at `y` (frequency *x) around the cursor
  // bin of frequency `binFrequency`; moves the cursor past the point.
  template <class X, class Y>
  bool computeRealFFTFrequencyVectorLinearResampling(const X* x, const Y* y, double& binFrequency, double& spacing,
                                                     double& inverseSpacing, double_complex*& previous,
                                                     double_complex*& cursor, double_complex* end);
  // Time signals of M points (M + 1 with CompleteTimeDomainCurve) at i / fs.
  bool createTimeVariableRealFFT(cFFTAnalysisArguments& arguments);
  bool createTimeVariableComplexFFT(cFFTAnalysisArguments& arguments);
  // Moves a bin cursor to the first bin at or above `start`.
  void padBeginning(double& binFrequency, double& start, double spacing, double_complex*& cursor,
                    double_complex* end, double_complex*& previous);

 protected:
  // createCurve without the resampled curves.
  bool createResultCurve(unsigned kind, cFFTAnalysisArguments& arguments);

  cFFTAnalysisOptions& options;
  cCurvePlotDataSection& section;
  cCurvePlotDataFile& file;
  cFFTInterface transforms;

 private:
  // The data types and names of one curve kind.
  struct cCurveKind;
  bool describeCurveKind(unsigned kind, cFFTAnalysisArguments& arguments, cCurveKind& description);
  // The naming rule and the "Full name" property.
  static void nameCurve(cPostProcessCurveDescription& handle, const std::string& name, const std::string& fullName);
  void createResampledCurves(unsigned kind, const cCurveKind& description, cFFTAnalysisArguments& arguments);
  bool createCurveImpl(unsigned kind, cFFTAnalysisArguments& arguments, bool withResampled);

  template <class X, class Y>
  bool computeTimeVector(const X* x, const Y* y, unsigned count, unsigned stride, value_monotony_type monotony,
                         bool complex);
  // The sample spacing of the time vector over start to end, from the
  // options' sampling frequency and number of points; false with the
  // message when neither gives one.
  bool resolveTimeSampling(double start, double end, double& dt);
  // The bins' interval, spacing and count M; grows the frequency vector.
  template <class X>
  bool prepareFrequencyBins(const X* x, unsigned count, value_monotony_type monotony, bool twoSided, double& start,
                            double& end, double& spacing, uint64_t& points);
  // M = N · os, when the frequency vector holds its bins.
  bool binnedPoints(uint64_t& points, bool oneSided) const;
  template <class X, class Y>
  void placeFrequencyPoint(const X* x, const Y* y, double& binFrequency, double& spacing, double& inverseSpacing,
                           double_complex*& previous, double_complex*& cursor, double_complex* end);
  // False with "Bad sampling Frequency." for NaN, infinite or negative.
  bool samplingFrequencyUsable(double fs);
  // The factor of the options' normalisation in one direction; 1 for none.
  double normalizationFactor(bool forward) const;

  void resizeRealTimeVector(size_t count);
  void resizeComplexTimeVector(size_t count);
  void resizeFrequencyVector(size_t count);

  unsigned realTimeCapacity = 0;
  unsigned frequencyCapacity = 0;
  unsigned complexTimeCapacity = 0;
  std::unique_ptr<double_complex[]> frequencyVector;
  std::unique_ptr<double[]> realTimeVector;
  std::unique_ptr<double_complex[]> complexTimeVector;
  bool realTransform = false;
  double relativeTolerance = 1e-7;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CFFTANALYSIS_H
