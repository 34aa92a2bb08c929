#ifndef OX_WAVEFORM_SPECTRAL_CFFTANALYSISOPTIONS_H
#define OX_WAVEFORM_SPECTRAL_CFFTANALYSISOPTIONS_H

#include <string>
#include <vector>

#include "waveform/spectral/cAnalysisOptions.h"

namespace ox3 {

namespace FFTAnalysisOptions {

// Which entry changed, for handleRedundantEntries; the numbers between
// change nothing. Both number-of-samples entries apply the same rule.
using fft_parameter_type = unsigned;
enum fft_parameter : fft_parameter_type {
  fft_parameter_number_of_samples = 0,
  fft_parameter_fundamental_frequency = 4,
  fft_parameter_sampling_frequency = 5,
  fft_parameter_sampling_period = 6,
  fft_parameter_number_of_samples_again = 7,
  fft_parameter_last = fft_parameter_number_of_samples_again
};

// Window function types, stored in the record; the order is fixed.
enum fft_window_function : unsigned {
  fft_window_rectangular = 0,
  fft_window_triangular = 1,
  fft_window_kaiser = 2,  // beta = 0.5
  fft_window_bartlett = 3,
  fft_window_blackman_periodic = 4,
  fft_window_hamming_periodic = 5,
  fft_window_hann_periodic = 6,
  fft_window_last = fft_window_hann_periodic
};

// Frequency resampling types, stored in the record; 2 has no meaning.
enum fft_frequency_resampling : unsigned {
  fft_resampling_none = 0,
  fft_resampling_triangles = 1,
  fft_resampling_box = 3,
  fft_resampling_gaussian = 4
};

// "Rectangular" … "Hann (periodic)"; the empty text above fft_window_last.
std::string get_fft_window_function_type_as_string(unsigned type);
void get_fft_window_function_types_as_string(std::vector<std::string>& names);
// "None", "Triangles", "Box", "Gaussian"; the empty text otherwise.
std::string get_fft_frequency_resampling_type_as_string(unsigned type);
// Only the offered ones: "None" and "Triangles".
void get_fft_frequency_resampling_types_as_string(std::vector<std::string>& names);

}  // namespace FFTAnalysisOptions

// The FFT and convolution view (kind 1) of an analysis record. Always
// complete after construction: accessors address their entries without a
// bounds check. The frequency entries are kept consistent only by
// handleRedundantEntries: fs = F × N' and ts = 1 / fs, N' being the number
// of samples times the oversampling factor for the inverse direction.
class cFFTAnalysisOptions : public cAnalysisOptions {
 public:
  cFFTAnalysisOptions();
  // Copies a record of kind 1; any other starts from the defaults.
  explicit cFFTAnalysisOptions(const cAnalysisOptions& stored);

  // Appends the defaults of missing entries; present entries stay.
  void completeWithDefaults();
  // Every entry to its default but the window and resampling types.
  void setDefaults();
  // Every entry 0 or false; the kind stays.
  void setZero();
  // The restriction is set only when end > start; else off with both 0.
  void restrictToInterval(double start, double end);
  // The interval of a run over data from start to end: the restriction
  // when one is set, else the data's, which becomes the options' interval.
  void resolveInterval(double& start, double& end);
  // An oversampling factor below 1 becomes 1.
  void verifyEntries();
  void handleRedundantEntries(FFTAnalysisOptions::fft_parameter_type changed);
  // The rules for every fft_parameter_type up to fft_parameter_last in turn.
  void handleRedundantEntries();

  // ---- counts
  long long getDimension() const { return integerOptions[0]; }
  void setDimension(long long value) { integerOptions[0] = value; }
  long long& dimension() { return integerOptions[0]; }
  long long getOverSamplingFactor() const { return integerOptions[1]; }
  void setOverSamplingFactor(long long value) { integerOptions[1] = value; }
  long long& overSamplingFactor() { return integerOptions[1]; }

  // ---- reals
  double getIntervalStart() const { return doubleOptions[0]; }
  void setIntervalStart(double value) { doubleOptions[0] = value; }
  double& intervalStart() { return doubleOptions[0]; }
  double getIntervalEnd() const { return doubleOptions[1]; }
  void setIntervalEnd(double value) { doubleOptions[1] = value; }
  double& intervalEnd() { return doubleOptions[1]; }
  double getFundamentalFrequency() const { return doubleOptions[2]; }
  void setFundamentalFrequency(double value) { doubleOptions[2] = value; }
  double& fundamentalFrequency() { return doubleOptions[2]; }
  double getSamplingFrequency() const { return doubleOptions[3]; }
  void setSamplingFrequency(double value) { doubleOptions[3] = value; }
  double& samplingFrequency() { return doubleOptions[3]; }
  // The sampling period in seconds.
  double getSamplingRate() const { return doubleOptions[4]; }
  void setSamplingRate(double value) { doubleOptions[4] = value; }
  double& samplingRate() { return doubleOptions[4]; }
  double getEstimatedFundFreq() const { return doubleOptions[5]; }
  void setEstimatedFundFreq(double value) { doubleOptions[5] = value; }

  // ---- choices (changed through the references)
  unsigned getWindowFunctionType() const { return unsignedOptions[0]; }
  uint32_t& windowFunctionType() { return unsignedOptions[0]; }
  unsigned getFrequencyResamplingType() const { return unsignedOptions[1]; }
  uint32_t& frequencyResamplingType() { return unsignedOptions[1]; }

  // ---- flags
#define OX_FFT_FLAG(Name, index)                                          \
  bool getFlag##Name() const { return flagOptions[index]; }                \
  void setFlag##Name(bool on) { flagOptions[index] = on; }                 \
  static unsigned getFlag##Name##Index() { return index; }
  OX_FFT_FLAG(RestrictToInterval, 0)
  OX_FFT_FLAG(FreqToTime, 1)
  OX_FFT_FLAG(Normalize, 2)
  OX_FFT_FLAG(NormalizeInverse, 3)
  OX_FFT_FLAG(CompleteTimeDomainCurve, 4)
  OX_FFT_FLAG(UseFFT, 5)
  OX_FFT_FLAG(PeriodicConvolution, 6)
  OX_FFT_FLAG(GenerateResampledCurves, 7)
#undef OX_FFT_FLAG
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CFFTANALYSISOPTIONS_H
