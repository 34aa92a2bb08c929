#include "waveform/operators/cFFTInterface.h"

#include "waveform/operators/cKissConfigurationCache.h"

#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <type_traits>

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/bessel.hpp>

namespace ox3 {

// The calculator's complex values are handed to KISS FFT as they are.
static_assert(std::is_same_v<kiss_fft_scalar, double>, "KISS FFT must be the double-precision build");
static_assert(sizeof(kiss_fft_cpx) == sizeof(double_complex) && alignof(kiss_fft_cpx) == alignof(double_complex));

namespace fftImpl {

// KISS FFT counts in int.
constexpr unsigned int kKissLengthLimit = INT_MAX;
// The chirp convolution's power-of-two length, at least 2n − 1, must stay
// an int as well.
constexpr unsigned int kChirpLengthLimit = 1u << 29;

// I0 of the Kaiser window: overflow and bad arguments give ∞ or NaN, and
// the double is not widened, so the values are those of the double form.
using besselPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::rounding_error<boost::math::policies::ignore_error>,
    boost::math::policies::promote_double<false>>;

double besselI0(double x) { return boost::math::cyl_bessel_i(0, x, besselPolicy()); }

using configurationForm = cKissConfigurationCache::form;

cKissConfigurationCache::cLease lendConfiguration(size_t n, bool inverse, configurationForm kind) {
  return cKissConfigurationCache::shared().lend(unsigned(n), inverse, kind);
}

kiss_fft_cpx* asKiss(double* p) { return reinterpret_cast<kiss_fft_cpx*>(p); }
const kiss_fft_cpx* asKiss(const double* p) { return reinterpret_cast<const kiss_fft_cpx*>(p); }
kiss_fft_cpx* asKiss(double_complex* p) { return reinterpret_cast<kiss_fft_cpx*>(p); }
const kiss_fft_cpx* asKiss(const double_complex* p) { return reinterpret_cast<const kiss_fft_cpx*>(p); }

size_t chirpLength(unsigned int n) {
  size_t m = 1;
  while (m < 2 * size_t(n) - 1) m <<= 1;
  return m;
}

// KISS FFT has butterflies of its own for the factors 2, 3, 4 and 5 and
// costs about n·p for any other prime factor p; the chirp convolution
// costs about three power-of-two transforms of m ≥ 2n − 1 values. Measured
// on lengths from 10^2 to 10^6, the chirp is the faster road once the sum
// of such factors passes 10·log2(m).
bool needsChirp(unsigned int n) {
  if (n == 0) return false;
  uint64_t sum = 0;
  unsigned int rest = n;
  for (unsigned int p : {2u, 3u, 5u})
    while (rest % p == 0) rest /= p;
  for (unsigned int p = 7; uint64_t(p) * p <= rest; p += 2)
    while (rest % p == 0) {
      rest /= p;
      sum += p;
    }
  if (rest > 1) sum += rest;
  if (sum == 0) return false;
  return sum > 10 * uint64_t(std::bit_width(chirpLength(n)) - 1);
}

bool complexLengthAccepted(unsigned int n) {
  return n > 0 && n <= kKissLengthLimit && (n <= kChirpLengthLimit || !needsChirp(n));
}

bool realLengthAccepted(unsigned int n) {
  return n > 0 && n % 2 == 0 && n <= kKissLengthLimit && (n / 2 <= kChirpLengthLimit || !needsChirp(n / 2));
}

kiss_fft_cpx times(kiss_fft_cpx a, kiss_fft_cpx b) { return {a.r * b.r - a.i * b.i, a.r * b.i + a.i * b.r}; }
kiss_fft_cpx conjugate(kiss_fft_cpx a) { return {a.r, -a.i}; }

// The doubles the chirp convolution of n values works in: two arrays of
// m complex values.
size_t chirpWorkDoubles(unsigned int n) { return 4 * chirpLength(n); }

// The chirp w_k = e^(∓iπk²/n) and the transform of the filter conj(w) at
// the lags −(n − 1) … n − 1, wrapped around m, into the cache. k² is
// reduced modulo 2n in integers, so the angles stay exact for long
// transforms. `scratch` holds m complex values.
void makeChirp(FFTInterface::cChirpCache& cache, unsigned int n, bool inverse, size_t m, kiss_fft_cfg config,
               kiss_fft_cpx* scratch) {
  cache.n = 0;
  cache.chirp.resize(n);
  cache.filter.resize(m);
  kiss_fft_cpx* w = asKiss(cache.chirp.data());
  const double sign = inverse ? 1.0 : -1.0;
  const uint64_t period = 2 * uint64_t(n);
  uint64_t square = 0;  // k² modulo 2n
  for (uint64_t k = 0; k < n; ++k) {
    const int64_t turn = square > n ? int64_t(square) - int64_t(period) : int64_t(square);
    const double angle = sign * std::numbers::pi * double(turn) / double(n);
    w[k] = {std::cos(angle), std::sin(angle)};
    square += 2 * k + 1;
    while (square >= period) square -= period;
  }
  scratch[0] = conjugate(w[0]);
  std::fill(scratch + n, scratch + (m - n + 1), kiss_fft_cpx{0.0, 0.0});
  for (size_t k = 1; k < n; ++k) scratch[k] = scratch[m - k] = conjugate(w[k]);
  kiss_fft(config, scratch, asKiss(cache.filter.data()));
  cache.n = n;
  cache.inverse = inverse;
}

// Bluestein's chirp z-transform: X_j = w_j · Σ (x_k·w_k)·conj(w_(j−k)), a
// circular convolution taken by power-of-two transforms. Each output value
// is written after every input value is read, so the two may be the same
// array.
bool chirpTransform(const kiss_fft_cpx* input, kiss_fft_cpx* output, unsigned int n, bool inverse, double* work,
                    FFTInterface::cChirpCache& cache) {
  const size_t m = chirpLength(n);
  const cKissConfigurationCache::cLease lease = lendConfiguration(m, false, configurationForm::complex);
  if (!lease) return false;
  auto* config = static_cast<kiss_fft_cfg>(lease.get());
  kiss_fft_cpx* a = asKiss(work);
  kiss_fft_cpx* c = a + m;
  if (cache.n != n || cache.inverse != inverse) makeChirp(cache, n, inverse, m, config, c);
  const kiss_fft_cpx* w = asKiss(cache.chirp.data());
  const kiss_fft_cpx* b = asKiss(cache.filter.data());

  for (size_t k = 0; k < n; ++k) a[k] = times(input[k], w[k]);
  std::fill(a + n, a + m, kiss_fft_cpx{0.0, 0.0});
  kiss_fft(config, a, c);
  const double scale = 1.0 / double(m);
  for (size_t k = 0; k < m; ++k) {
    const kiss_fft_cpx product = times(c[k], b[k]);
    c[k] = {product.r * scale, product.i * scale};
  }
  // A forward transform read backwards and divided by m is the inverse one.
  kiss_fft(config, c, a);
  output[0] = times(a[0], w[0]);
  for (size_t j = 1; j < n; ++j) output[j] = times(a[m - j], w[j]);
  return true;
}

// The doubles a complex transform of n values needs beyond its arrays.
size_t complexWorkDoubles(unsigned int n) { return needsChirp(n) ? chirpWorkDoubles(n) : 0; }

bool complexTransform(const kiss_fft_cpx* input, kiss_fft_cpx* output, unsigned int n, bool inverse, double* work,
                      FFTInterface::cChirpCache& chirp) {
  if (needsChirp(n)) return chirpTransform(input, output, n, inverse, work, chirp);
  const cKissConfigurationCache::cLease lease = lendConfiguration(n, inverse, configurationForm::complex);
  if (!lease) return false;
  kiss_fft(static_cast<kiss_fft_cfg>(lease.get()), input, output);
  return true;
}

// e^(±2πik/n) for the real forms, half = n/2.
kiss_fft_cpx halfTurn(size_t k, size_t half, double sign) {
  const double angle = sign * std::numbers::pi * double(k) / double(half);
  return {std::cos(angle), std::sin(angle)};
}

// The real forms through the chirp hold the n/2 complex values
// z_k = x_2k + i·x_2k+1, or their transform Z, in the first n doubles of
// the work area and give the chirp the rest.
size_t realWorkDoubles(unsigned int n) { return needsChirp(n / 2) ? n + chirpWorkDoubles(n / 2) : 0; }

// With Z the transform of z, X_k = E_k + e^(−2πik/n)·O_k, where
// E_k = (Z_k + conj Z_(N−k))/2 and O_k = (Z_k − conj Z_(N−k))/2i are the
// transforms of the even and of the odd values.
bool realForward(const double* input, kiss_fft_cpx* output, unsigned int n, double* work,
                 FFTInterface::cChirpCache& chirp) {
  const size_t half = n / 2;
  if (!needsChirp(unsigned(half))) {
    const cKissConfigurationCache::cLease lease = lendConfiguration(n, false, configurationForm::real);
    if (!lease) return false;
    kiss_fftr(static_cast<kiss_fftr_cfg>(lease.get()), input, output);
    return true;
  }
  kiss_fft_cpx* z = asKiss(work);
  if (!chirpTransform(asKiss(input), z, unsigned(half), false, work + n, chirp)) return false;
  output[0] = {z[0].r + z[0].i, 0.0};
  output[half] = {z[0].r - z[0].i, 0.0};
  for (size_t k = 1; k < half; ++k) {
    const kiss_fft_cpx mirror = conjugate(z[half - k]);
    const kiss_fft_cpx even = {(z[k].r + mirror.r) / 2, (z[k].i + mirror.i) / 2};
    const kiss_fft_cpx odd = {(z[k].i - mirror.i) / 2, -(z[k].r - mirror.r) / 2};
    const kiss_fft_cpx twisted = times(odd, halfTurn(k, half, -1.0));
    output[k] = {even.r + twisted.r, even.i + twisted.i};
  }
  return true;
}

// The inverse of `realForward`, unscaled (n times the inverse): Z_k =
// 2E_k + i·2O_k from the spectrum, then the inverse transform of n/2 values.
bool realInverse(const kiss_fft_cpx* input, double* output, unsigned int n, double* work,
                 FFTInterface::cChirpCache& chirp) {
  const size_t half = n / 2;
  if (!needsChirp(unsigned(half))) {
    const cKissConfigurationCache::cLease lease = lendConfiguration(n, true, configurationForm::real);
    if (!lease) return false;
    kiss_fftri(static_cast<kiss_fftr_cfg>(lease.get()), input, output);
    return true;
  }
  kiss_fft_cpx* z = asKiss(work);
  auto bin = [&](size_t k) { return k == 0 || k == half ? kiss_fft_cpx{input[k].r, 0.0} : input[k]; };
  for (size_t k = 0; k < half; ++k) {
    const kiss_fft_cpx value = bin(k), mirror = conjugate(bin(half - k));
    const kiss_fft_cpx even = {value.r + mirror.r, value.i + mirror.i};
    const kiss_fft_cpx odd = times({value.r - mirror.r, value.i - mirror.i}, halfTurn(k, half, 1.0));
    z[k] = {even.r - odd.i, even.i + odd.r};
  }
  return chirpTransform(z, asKiss(output), unsigned(half), true, work + n, chirp);
}

void scale(double_complex* values, size_t count, double factor) {
  for (size_t k = 0; k < count; ++k) {
    values[k].re *= factor;
    values[k].im *= factor;
  }
}

// 1 when the transform is not scaled.
double scaleFactor(unsigned int n, bool inverse, FFTInterface::normalize_type normalize) {
  switch (normalize) {
    case FFTInterface::normalize_forward:
      return inverse ? 1.0 : 1.0 / double(n);
    case FFTInterface::normalize_inverse:
      return inverse ? 1.0 / double(n) : 1.0;
    case FFTInterface::normalize_symmetric:
      return std::sqrt(1.0 / double(n));
    default:
      return 1.0;
  }
}

// The symmetric cosine windows: c0 − c1·cos a + c2·cos 2a, a = 2πi/(n − 1).
void cosineWindow(unsigned int n, std::vector<double>& output, double c0, double c1, double c2) {
  output.clear();
  output.reserve(n);
  if (n < 2) {
    output.push_back(1.0);
    return;
  }
  for (unsigned int i = 0; i < n; ++i) {
    const double a = double(i) * 6.283185307179586 / double(n - 1);
    double value = c0 - c1 * std::cos(a);
    if (c2 != 0.0) value += c2 * std::cos(2.0 * a);
    output.push_back(value);
  }
}

void periodic(unsigned int n, std::vector<double>& output, void (*symmetric)(unsigned int, std::vector<double>&)) {
  symmetric(n + 1, output);
  output.pop_back();
}

}  // namespace fftImpl

double* cFFTInterface::cBuffer::reserve(size_t needed) {
  if (needed > capacity) {
    const size_t grown = std::max(needed, capacity + 16);
    values = std::make_unique_for_overwrite<double[]>(grown);
    capacity = grown;
  }
  return values.get();
}

// ---- transforms into the output buffer ----

double_complex* cFFTInterface::complexToOutput(const double_complex* input, unsigned int n, bool inverse,
                                               FFTInterface::normalize_type normalize) {
  if (!fftImpl::complexLengthAccepted(n)) return nullptr;
  auto* output = reinterpret_cast<double_complex*>(mOutput.reserve(2 * size_t(n)));
  if (!complexTransform(input, output, n, inverse)) return nullptr;
  const double factor = fftImpl::scaleFactor(n, inverse, normalize);
  if (factor != 1.0) fftImpl::scale(output, n, factor);
  return output;
}

double_complex* cFFTInterface::FFT(const double_complex* input, unsigned int n,
                                   FFTInterface::normalize_type normalize) {
  return complexToOutput(input, n, false, normalize);
}

double_complex* cFFTInterface::iFFT(const double_complex* input, unsigned int n,
                                    FFTInterface::normalize_type normalize) {
  return complexToOutput(input, n, true, normalize);
}

double_complex* cFFTInterface::FFT(const double* input, unsigned int n, bool fullSpectrum,
                                   FFTInterface::normalize_type normalize) {
  // Odd counts are refused here: KISS FFT would print to stderr.
  if (!fftImpl::realLengthAccepted(n)) return nullptr;
  const size_t half = n / 2;
  auto* output = reinterpret_cast<double_complex*>(mOutput.reserve(fullSpectrum ? 2 * size_t(n) : size_t(n) + 2));
  if (!realFFT(input, output, n)) return nullptr;
  if (fullSpectrum)
    for (size_t k = 1; k <= half; ++k) output[n - k] = {output[k].re, -output[k].im};
  const double factor = fftImpl::scaleFactor(n, false, normalize);
  if (factor != 1.0) fftImpl::scale(output, fullSpectrum ? n : half + 1, factor);
  return output;
}

// ---- transforms into the caller's arrays ----

bool cFFTInterface::complexTransform(const double_complex* input, double_complex* output, unsigned int n,
                                     bool inverse) {
  if (!fftImpl::complexLengthAccepted(n)) return false;
  double* work = mWork.reserve(fftImpl::complexWorkDoubles(n));
  return fftImpl::complexTransform(fftImpl::asKiss(input), fftImpl::asKiss(output), n, inverse, work, mChirp);
}

bool cFFTInterface::FFT(const double_complex* input, double_complex* output, unsigned int n) {
  return complexTransform(input, output, n, false);
}

bool cFFTInterface::inverseFFT(const double_complex* input, double_complex* output, unsigned int n) {
  return complexTransform(input, output, n, true);
}

bool cFFTInterface::realFFT(const double* input, double_complex* output, unsigned int n) {
  if (!fftImpl::realLengthAccepted(n)) return false;
  double* work = mWork.reserve(fftImpl::realWorkDoubles(n));
  return fftImpl::realForward(input, fftImpl::asKiss(output), n, work, mChirp);
}

bool cFFTInterface::realInverseFFT(const double_complex* input, double* output, unsigned int n) {
  if (!fftImpl::realLengthAccepted(n)) return false;
  double* work = mWork.reserve(fftImpl::realWorkDoubles(n));
  return fftImpl::realInverse(fftImpl::asKiss(input), output, n, work, mChirp);
}

// ---- input preparation ----

double* cFFTInterface::copyToInputVector(const std::vector<double>& source, unsigned int count, unsigned int n) {
  return copyToInputVector(source.data(), unsigned(std::min<size_t>(count, source.size())), n);
}

double* cFFTInterface::copyToInputVector(const double* source, unsigned int count, unsigned int n) {
  double* values = mInput.reserve(n);
  const unsigned int used = source == nullptr ? 0 : std::min(count, n);
  std::copy(source, source + used, values);
  std::fill(values + used, values + n, 0.0);
  return values;
}

double* cFFTInterface::copyToComplexInputVector(const std::vector<double>& source, unsigned int count,
                                                unsigned int n) {
  return copyToComplexInputVector(source.data(), unsigned(std::min<size_t>(count, source.size())), n);
}

double* cFFTInterface::copyToComplexInputVector(const double* source, unsigned int count, unsigned int n) {
  double* values = mInput.reserve(2 * size_t(n));
  const unsigned int used = source == nullptr ? 0 : std::min(count, n);
  for (unsigned int k = 0; k < used; ++k) {
    values[2 * size_t(k)] = source[k];
    values[2 * size_t(k) + 1] = 0.0;
  }
  std::fill(values + 2 * size_t(used), values + 2 * size_t(n), 0.0);
  return values;
}

// ---- window functions ----

void cFFTInterface::hann(unsigned int n, std::vector<double>& output) {
  fftImpl::cosineWindow(n, output, 0.5, 0.5, 0.0);
}

void cFFTInterface::hannPeriodic(unsigned int n, std::vector<double>& output) { fftImpl::periodic(n, output, hann); }

void cFFTInterface::hamming(unsigned int n, std::vector<double>& output) {
  fftImpl::cosineWindow(n, output, 0.54, 0.46, 0.0);
}

void cFFTInterface::hammingPeriodic(unsigned int n, std::vector<double>& output) {
  fftImpl::periodic(n, output, hamming);
}

void cFFTInterface::blackman(unsigned int n, std::vector<double>& output) {
  fftImpl::cosineWindow(n, output, 0.42, 0.5, 0.08);
}

void cFFTInterface::blackmanPeriodic(unsigned int n, std::vector<double>& output) {
  fftImpl::periodic(n, output, blackman);
}

void cFFTInterface::bartlett(unsigned int n, std::vector<double>& output) {
  output.clear();
  output.reserve(n);
  if (n < 2) {
    output.push_back(1.0);
    return;
  }
  const double last = double(n - 1);
  for (unsigned int i = 0; i < n; ++i) output.push_back(i < n / 2 ? 2.0 * i / last : 2.0 - 2.0 * i / last);
}

void cFFTInterface::triang(unsigned int n, std::vector<double>& output) {
  output.clear();
  output.reserve(n);
  if (n % 2 == 1) {
    const double width = double(n) + 1.0;
    for (unsigned int i = 1; i <= n; ++i)
      output.push_back(i <= (n + 1) / 2 ? 2.0 * i / width : 2.0 - 2.0 * i / width);
  } else {
    const double width = double(n);
    for (unsigned int i = 1; i <= n; ++i)
      output.push_back(i <= n / 2 ? (2.0 * i - 1.0) / width : 2.0 - (2.0 * i - 1.0) / width);
  }
}

void cFFTInterface::kaiser(unsigned int n, double beta, std::vector<double>& output) {
  output.clear();
  output.reserve(n);
  if (n < 2) {
    output.push_back(1.0);
    return;
  }
  const double reciprocal = 1.0 / fftImpl::besselI0(beta);
  const double last = double(n - 1);
  for (unsigned int i = 0; i < n; ++i) {
    const double x = 2.0 * i / last - 1.0;
    output.push_back(fftImpl::besselI0(beta * std::sqrt(1.0 - x * x)) * reciprocal);
  }
}

// ---- FFT shifts ----

void cFFTInterface::computeRealFFTShift(const std::vector<double>& input, std::vector<double>& output) {
  const size_t s = input.size();
  computeFFTShiftImpl(input, output, unsigned(s - s / 2));
}

void cFFTInterface::computeRealInverseFFTShift(const std::vector<double>& input, std::vector<double>& output) {
  computeFFTShiftImpl(input, output, unsigned(input.size() / 2));
}

void cFFTInterface::computeComplexFFTShift(const std::vector<double>& input, std::vector<double>& output) {
  const size_t s = input.size();
  computeFFTShiftImpl(input, output, unsigned(s - 2 * (s / 4)));
}

void cFFTInterface::computeComplexInverseFFTShift(const std::vector<double>& input, std::vector<double>& output) {
  computeFFTShiftImpl(input, output, unsigned(2 * (input.size() / 4)));
}

void cFFTInterface::computeFFTShiftImpl(const std::vector<double>& input, std::vector<double>& output,
                                        unsigned int k) {
  const size_t turn = std::min<size_t>(k, input.size());
  if (&input == &output) {
    std::rotate(output.begin(), output.begin() + ptrdiff_t(turn), output.end());
    return;
  }
  output.clear();
  output.reserve(input.size());
  output.insert(output.end(), input.begin() + ptrdiff_t(turn), input.end());
  output.insert(output.end(), input.begin(), input.begin() + ptrdiff_t(turn));
}

}  // namespace ox3
