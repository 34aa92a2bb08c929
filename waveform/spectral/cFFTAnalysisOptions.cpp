#include "waveform/spectral/cFFTAnalysisOptions.h"

#include <iterator>

namespace ox3 {

namespace FFTAnalysisOptions {

std::string get_fft_window_function_type_as_string(unsigned type) {
  static const char* const names[] = {"Rectangular",         "Triangular",        "Kaiser (beta = 0.5)", "Bartlett",
                                      "Blackman (periodic)", "Hamming (periodic)", "Hann (periodic)"};
  static_assert(std::size(names) == fft_window_last + 1, "one name per window function");
  return type < std::size(names) ? names[type] : "";
}

void get_fft_window_function_types_as_string(std::vector<std::string>& names) {
  names.clear();
  for (unsigned type = fft_window_rectangular; type <= fft_window_last; ++type)
    names.push_back(get_fft_window_function_type_as_string(type));
}

std::string get_fft_frequency_resampling_type_as_string(unsigned type) {
  switch (type) {
    case fft_resampling_none: return "None";
    case fft_resampling_triangles: return "Triangles";
    case fft_resampling_box: return "Box";
    case fft_resampling_gaussian: return "Gaussian";
    default: return "";
  }
}

void get_fft_frequency_resampling_types_as_string(std::vector<std::string>& names) {
  names = {get_fft_frequency_resampling_type_as_string(fft_resampling_none),
           get_fft_frequency_resampling_type_as_string(fft_resampling_triangles)};
}

}  // namespace FFTAnalysisOptions

namespace {

template <class T>
void complete(std::vector<T>& entries, std::initializer_list<T> defaults) {
  size_t index = 0;
  for (const T& value : defaults) {
    if (index++ >= entries.size()) entries.push_back(value);
  }
}

}  // namespace

cFFTAnalysisOptions::cFFTAnalysisOptions() {
  clearOptionVectors();
  completeWithDefaults();
}

cFFTAnalysisOptions::cFFTAnalysisOptions(const cAnalysisOptions& stored) {
  if (stored.kind == analysis_fft) {
    static_cast<cAnalysisOptions&>(*this) = stored;
  } else {
    clearOptionVectors();
  }
  completeWithDefaults();
}

void cFFTAnalysisOptions::completeWithDefaults() {
  kind = analysis_fft;
  complete<double>(doubleOptions, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  complete<bool>(flagOptions, {false, false, false, true, false, true, false, false});
  complete<long long>(integerOptions, {1024, 1});
  complete<uint32_t>(unsignedOptions, {0, 1});
}

void cFFTAnalysisOptions::setDefaults() {
  clearOptionVectors();
  completeWithDefaults();
}

void cFFTAnalysisOptions::setZero() {
  integerOptions[0] = integerOptions[1] = 0;
  unsignedOptions[0] = unsignedOptions[1] = 0;
  for (size_t i = 0; i < 6; ++i) doubleOptions[i] = 0.0;
  for (size_t i = 0; i < 8; ++i) flagOptions[i] = false;
}

void cFFTAnalysisOptions::restrictToInterval(double start, double end) {
  setFlagRestrictToInterval(false);
  setIntervalStart(0.0);
  setIntervalEnd(0.0);
  if (end > start) {
    setFlagRestrictToInterval(true);
    setIntervalStart(start);
    setIntervalEnd(end);
  }
}

void cFFTAnalysisOptions::resolveInterval(double& start, double& end) {
  if (getFlagRestrictToInterval()) {
    start = getIntervalStart();
    end = getIntervalEnd();
  } else {
    setIntervalStart(start);
    setIntervalEnd(end);
  }
}

void cFFTAnalysisOptions::verifyEntries() {
  if (getOverSamplingFactor() < 1) setOverSamplingFactor(1);
}

void cFFTAnalysisOptions::handleRedundantEntries(FFTAnalysisOptions::fft_parameter_type changed) {
  verifyEntries();
  const uint64_t n = static_cast<uint64_t>(getDimension());
  const uint64_t m = static_cast<uint64_t>(getOverSamplingFactor());
  const bool inverse = getFlagFreqToTime();
  const double samples = static_cast<double>(n) * (inverse ? static_cast<double>(m) : 1.0);
  double& f = fundamentalFrequency();
  double& fs = samplingFrequency();
  double& ts = samplingRate();
  // The number of samples that fs / f gives, in the transform's direction.
  // A quotient that no 64-bit count holds (NaN, infinite, 2^63 and above,
  // negative) leaves the number as it is.
  auto samplesFrom = [&]() {
    const double quotient = fs / f;
    if (!(quotient >= 0.0 && quotient < 9223372036854775808.0)) return;
    const uint64_t count = static_cast<uint64_t>(quotient);
    setDimension(static_cast<long long>(inverse ? count / m : count));
  };
  switch (changed) {
    case FFTAnalysisOptions::fft_parameter_number_of_samples:
    case FFTAnalysisOptions::fft_parameter_number_of_samples_again:
      if (n == 0) return;
      if (f != 0.0) {
        fs = f * samples;
        ts = 1 / fs;
      } else if (fs != 0.0) {
        f = fs / samples;
        ts = 1 / fs;
      } else if (ts != 0.0) {
        fs = 1 / ts;
        f = fs / samples;
      }
      return;
    case FFTAnalysisOptions::fft_parameter_fundamental_frequency:
      if (f == 0.0) return;
      if (n != 0) {
        fs = f * samples;
        ts = 1 / fs;
        return;
      }
      if (fs == 0.0) return;
      if (f > fs) fs = f;
      samplesFrom();
      ts = 1 / fs;
      return;
    case FFTAnalysisOptions::fft_parameter_sampling_frequency:
      if (fs == 0.0) return;
      ts = 1 / fs;
      if (n != 0) {
        f = fs / samples;
        return;
      }
      if (f == 0.0) return;
      if (f > fs) f = fs;
      samplesFrom();
      return;
    case FFTAnalysisOptions::fft_parameter_sampling_period:
      if (ts == 0.0) return;
      fs = 1 / ts;
      if (n != 0) {
        f = fs / samples;
        return;
      }
      if (f == 0.0) return;
      samplesFrom();
      return;
    default:
      return;
  }
}

void cFFTAnalysisOptions::handleRedundantEntries() {
  for (FFTAnalysisOptions::fft_parameter_type changed = 0;
       changed <= FFTAnalysisOptions::fft_parameter_last; ++changed)
    handleRedundantEntries(changed);
}

}  // namespace ox3
