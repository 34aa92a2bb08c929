#ifndef OX_TESTS_WAVEFORM_OPERATORS_FFTTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_OPERATORS_FFTTESTSUPPORT_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/parsers/oxComplex.h"
#include "tests/support/oxTestPython.h"

namespace ox3::test::fft {

// A test signal both sides make from integers, so numpy sees the same
// doubles without passing long lists on a command line: parts in
// [−0.5, 0.5) with no pattern a transform would simplify.
inline double_complex sample(uint64_t k) {
  return {double((k * 7919 + 13) % 1009) / 1009.0 - 0.5, double((k * 104729 + 7) % 997) / 997.0 - 0.5};
}

inline std::vector<double_complex> complexSignal(unsigned n) {
  std::vector<double_complex> values(n);
  for (unsigned k = 0; k < n; ++k) values[k] = sample(k);
  return values;
}

inline std::vector<double> realSignal(unsigned n) {
  std::vector<double> values(n);
  for (unsigned k = 0; k < n; ++k) values[k] = sample(k).re;
  return values;
}

// Python definitions matching the above: signal(n), real_signal(n), and
// out(z), which prints complex values as real and imaginary parts in turn.
inline std::string numpyPrelude() {
  return "import sys\n"
         "import numpy as np\n"
         "def signal(n):\n"
         "    k = np.arange(n, dtype=np.int64)\n"
         "    return ((k*7919+13) % 1009)/1009.0 - 0.5 + 1j*(((k*104729+7) % 997)/997.0 - 0.5)\n"
         "def real_signal(n):\n"
         "    return signal(n).real.copy()\n"
         "def out(z):\n"
         "    z = np.asarray(z, dtype=complex)\n"
         "    np.savetxt(sys.stdout, np.column_stack([z.real, z.imag]).ravel(), fmt='%.17g')\n";
}

inline std::vector<double_complex> pairs(const std::vector<double>& flat, size_t from, size_t count) {
  std::vector<double_complex> values;
  for (size_t k = 0; k < count && from + 2 * k + 1 < flat.size(); ++k)
    values.push_back({flat[from + 2 * k], flat[from + 2 * k + 1]});
  return values;
}

// The largest distance between two sequences over the largest magnitude
// of the reference: a transform's rounding spreads over all its bins, so
// small bins are judged by the scale of the whole spectrum. Infinite when
// the lengths differ or there are no values.
inline double relativeError(const double_complex* values, const std::vector<double_complex>& reference) {
  if (values == nullptr) return INFINITY;
  double error = 0.0, scale = 0.0;
  for (size_t k = 0; k < reference.size(); ++k) {
    error = std::max(error, std::hypot(values[k].re - reference[k].re, values[k].im - reference[k].im));
    scale = std::max(scale, std::hypot(reference[k].re, reference[k].im));
  }
  return scale == 0.0 ? error : error / scale;
}

inline double relativeError(const std::vector<double_complex>& values, const std::vector<double_complex>& reference) {
  if (values.size() != reference.size()) return INFINITY;
  return relativeError(values.data(), reference);
}

}  // namespace ox3::test::fft

#endif  // OX_TESTS_WAVEFORM_OPERATORS_FFTTESTSUPPORT_H
