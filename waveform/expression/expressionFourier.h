#ifndef OX_WAVEFORM_EXPRESSION_EXPRESSIONFOURIER_H
#define OX_WAVEFORM_EXPRESSION_EXPRESSIONFOURIER_H

#include <complex>
#include <vector>

namespace ox3 {
namespace expressionFourier {

// Discrete Fourier transform of any length: X[k] = sum x[m] e^(-2 pi i k m / n),
// unscaled; the inverse divides by n. Lengths that are not powers of two go
// through a chirp convolution, so every length costs O(n log n).
std::vector<std::complex<double>> transform(std::vector<std::complex<double>> values, bool inverse);

}  // namespace expressionFourier
}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_EXPRESSIONFOURIER_H
