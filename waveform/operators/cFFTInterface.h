#ifndef OX_WAVEFORM_OPERATORS_CFFTINTERFACE_H
#define OX_WAVEFORM_OPERATORS_CFFTINTERFACE_H

#include <cstddef>
#include <memory>
#include <vector>

#include "base/parsers/oxComplex.h"

namespace ox3 {

namespace FFTInterface {

// How a transform's result is scaled. Any other value scales nothing.
enum normalize_type : int {
  normalize_none = 0,
  // Forward transforms by 1/n.
  normalize_forward = 1,
  // Inverse transforms by 1/n: a forward and an inverse transform in
  // sequence give back the input. The calculator passes this one.
  normalize_inverse = 2,
  // Both by √(1/n).
  normalize_symmetric = 3,
};

// The chirp of the last length the chirp convolution took, and the
// transform of its filter: a repeated length makes them once.
struct cChirpCache {
  unsigned int n = 0;  // 0: nothing kept
  bool inverse = false;
  std::vector<double_complex> chirp;   // n values
  std::vector<double_complex> filter;  // the convolution's length
};

}  // namespace FFTInterface

// Discrete Fourier transforms, window functions and FFT shifts of the
// viewer, on KISS FFT in double precision. The forward transform is
// X[k] = Σ x[m]·e^(−2πi·km/n), the inverse one has e^(+2πi·km/n).
// Every length is fast: lengths whose prime factors KISS FFT handles
// slowly go through a chirp convolution of power-of-two transforms, with
// the same values within rounding.
//
// An object keeps two scratch buffers of doubles, filled by the copy
// operations (input) and by the transforms that return a pointer (output).
// A buffer grows only when a call needs more than it holds, then by at
// least 16 doubles, losing its contents; it never shrinks, so repeated
// transforms of similar sizes allocate no buffer after the first. A
// returned pointer stays valid until the next call that fills the same
// buffer, or the object's end. The chirp convolution keeps the chirp and
// the filter transform of its last length beside them. KISS FFT configurations are lent by the
// program's cKissConfigurationCache, so repeated lengths make them once.
//
// n is the number of values of a transform: complex values for a complex
// transform, real values for a real one. A transform of zero values, of an
// odd number of real values, or of more values than the library can
// index (above 2^31 − 1, and above 2^29 where the chirp convolution is
// needed) is refused with null or false before anything is allocated or
// read. Nothing is logged. One thread at a time per object.
class cFFTInterface {
 public:
  cFFTInterface() = default;
  cFFTInterface(const cFFTInterface&) = delete;
  cFFTInterface& operator=(const cFFTInterface&) = delete;

  // ---- transforms into the output buffer ----
  // Forward complex transform of n values; null when refused.
  double_complex* FFT(const double_complex* input, unsigned int n, FFTInterface::normalize_type normalize);
  // Inverse complex transform of n values; null when refused. The input
  // may be the output buffer itself, as returned by the previous `FFT`.
  double_complex* iFFT(const double_complex* input, unsigned int n, FFTInterface::normalize_type normalize);
  // Forward transform of n real values: the n/2 + 1 values of frequencies
  // 0 … n/2, or all n when `fullSpectrum` is true (bin n − k is the
  // conjugate of bin k). Null for an odd n or 0; callers transform an odd
  // count as complex values.
  double_complex* FFT(const double* input, unsigned int n, bool fullSpectrum,
                      FFTInterface::normalize_type normalize);

  // ---- transforms into the caller's arrays, unscaled ----
  // Input and output may be the same array.
  bool FFT(const double_complex* input, double_complex* output, unsigned int n);
  bool inverseFFT(const double_complex* input, double_complex* output, unsigned int n);
  // n real values into the n/2 + 1 values of frequencies 0 … n/2; n even.
  bool realFFT(const double* input, double_complex* output, unsigned int n);
  // The inverse of `realFFT`, n times the inverse transform: n/2 + 1
  // complex values into n real values; n even. The imaginary parts of
  // frequencies 0 and n/2 are not read.
  bool realInverseFFT(const double_complex* input, double* output, unsigned int n);

  // ---- input preparation ----
  // The first min(count, n, size of the source) source values, then zeros
  // up to n doubles. A complex vector is copied by counting doubles: count
  // and n are twice its number of complex values. Returns the input buffer.
  double* copyToInputVector(const std::vector<double>& source, unsigned int count, unsigned int n);
  // A null source counts as no values.
  double* copyToInputVector(const double* source, unsigned int count, unsigned int n);
  // The first min(count, n, size of the source) source values as complex
  // values (v, 0), then (0, 0) up to n complex values (2n doubles).
  double* copyToComplexInputVector(const std::vector<double>& source, unsigned int count, unsigned int n);
  double* copyToComplexInputVector(const double* source, unsigned int count, unsigned int n);

  // ---- window functions ----
  // Each clears `output` and fills it with n values. The symmetric windows
  // and `kaiser` give the one value 1 for n < 2; the periodic ones are the
  // symmetric window of n + 1 points without its last value (so empty for
  // n = 0). `triang` gives nothing for n = 0.
  static void hann(unsigned int n, std::vector<double>& output);
  static void hannPeriodic(unsigned int n, std::vector<double>& output);
  static void hamming(unsigned int n, std::vector<double>& output);
  static void hammingPeriodic(unsigned int n, std::vector<double>& output);
  static void blackman(unsigned int n, std::vector<double>& output);
  static void blackmanPeriodic(unsigned int n, std::vector<double>& output);
  static void bartlett(unsigned int n, std::vector<double>& output);
  static void triang(unsigned int n, std::vector<double>& output);
  // I0(beta·√(1 − x²)) / I0(beta) for x from −1 to 1; a beta so large that
  // I0 overflows gives NaN or 0, never an exception.
  static void kaiser(unsigned int n, double beta, std::vector<double>& output);

  // ---- FFT shifts ----
  // The shift moves frequency 0 to the middle and the inverse shift undoes
  // it, for odd counts too. The complex forms read the vector as real and
  // imaginary parts in turn and move whole complex values.
  static void computeRealFFTShift(const std::vector<double>& input, std::vector<double>& output);
  static void computeRealInverseFFTShift(const std::vector<double>& input, std::vector<double>& output);
  static void computeComplexFFTShift(const std::vector<double>& input, std::vector<double>& output);
  static void computeComplexInverseFFTShift(const std::vector<double>& input, std::vector<double>& output);
  // `output` is `input` rotated left by k doubles (k is limited to the size).
  // The two may be the same vector.
  static void computeFFTShiftImpl(const std::vector<double>& input, std::vector<double>& output, unsigned int k);

 private:
  // A scratch array of doubles and its capacity.
  struct cBuffer {
    std::unique_ptr<double[]> values;
    size_t capacity = 0;
    // Room for `needed` doubles, contents lost when it grows.
    double* reserve(size_t needed);
  };

  double_complex* complexToOutput(const double_complex* input, unsigned int n, bool inverse,
                                  FFTInterface::normalize_type normalize);
  bool complexTransform(const double_complex* input, double_complex* output, unsigned int n, bool inverse);

  cBuffer mInput;
  cBuffer mOutput;
  // The chirp convolution's arrays, kept like the other
  // two so that repeated long transforms do not allocate.
  cBuffer mWork;
  FFTInterface::cChirpCache mChirp;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_OPERATORS_CFFTINTERFACE_H
