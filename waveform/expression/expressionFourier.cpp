/*
 * Computes discrete Fourier transforms of any length. Power-of-two lengths go straight through
 * radix2; others become a circular convolution made of three radix2 passes over a longer
 * power-of-two length. The direction is just the sign of the angle, and the inverse's division by
 * n comes last on both paths.
 */
#include "waveform/expression/expressionFourier.h"

#include <cmath>

namespace ox3 {
namespace expressionFourier {

namespace {

using complex = std::complex<double>;

// In place, length a power of two; sign -1 forward, +1 backward, unscaled.
void radix2(std::vector<complex>& a, int sign) {
  const size_t n = a.size();
  // Puts the values in bit-reversed order: for n = 8, 1 swaps with 4 and 3 with 6. The test i < j
  // swaps each pair once.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    double angle = sign * 2.0 * M_PI / static_cast<double>(length);
    complex step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += length) {
      complex w(1.0, 0.0);
      for (size_t k = 0; k < length / 2; ++k) {
        complex u = a[i + k], v = a[i + k + length / 2] * w;
        a[i + k] = u + v;
        a[i + k + length / 2] = u - v;
        w *= step;
      }
    }
  }
}

}  // namespace

std::vector<complex> transform(std::vector<complex> values, bool inverse) {
  const size_t n = values.size();
  const int sign = inverse ? 1 : -1;
  if (n == 0) return values;
  if ((n & (n - 1)) == 0) {
    radix2(values, sign);
  } else {
    // At least 2n - 1 points keep wrapped terms out of the n results: n = 5 needs 9 and takes 16.
    size_t m = 1;
    while (m < 2 * n - 1) m <<= 1;
    std::vector<complex> chirp(n);
    for (size_t k = 0; k < n; ++k) {
      // k*k modulo 2n keeps the angle exact for long transforms.
      unsigned long long kk = (static_cast<unsigned long long>(k) * k) % (2ULL * n);
      double angle = sign * M_PI * static_cast<double>(kk) / static_cast<double>(n);
      chirp[k] = complex(std::cos(angle), std::sin(angle));
    }
    std::vector<complex> a(m), b(m);
    for (size_t k = 0; k < n; ++k) a[k] = values[k] * chirp[k];
    b[0] = std::conj(chirp[0]);
    // Lags can be negative, so the chirp is mirrored at the end of b.
    for (size_t k = 1; k < n; ++k) b[k] = b[m - k] = std::conj(chirp[k]);
    radix2(a, -1);
    radix2(b, -1);
    for (size_t i = 0; i < m; ++i) a[i] *= b[i];
    radix2(a, 1);
    // Dividing by m undoes the scale of the unscaled forward and backward passes.
    for (size_t k = 0; k < n; ++k) values[k] = a[k] * chirp[k] / static_cast<double>(m);
  }
  if (inverse) {
    for (complex& v : values) v /= static_cast<double>(n);
  }
  return values;
}

}  // namespace expressionFourier
}  // namespace ox3
