// The FFT wrapper against numpy's transforms and scipy's windows: every
// length, the chirp convolution's included, to 1e-12 of the spectrum's
// scale, which a single-precision KISS FFT misses by four orders.
#include "waveform/operators/cFFTInterface.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/operators/fftTestSupport.h"

namespace fftInterfaceTest {

using ox3::cFFTInterface;
using ox3::double_complex;
using ox3::test::pythonList;
using ox3::test::pythonNumbers;
namespace fft = ox3::test::fft;
namespace normalize = ox3::FFTInterface;

// Where relativeError is used the bound applies to what it returns; the long prime test multiplies
// it by the spectrum's root mean square, and the real inverse takes it as an absolute error.
constexpr double kTolerance = 1e-12;

// Lengths KISS FFT takes itself, 7·11·13 and 210·101 through its generic
// butterflies among them, and lengths with a large prime factor that go
// through the chirp convolution (97, 101, 4099, 12·4099 and 40009).
const std::vector<unsigned> kComplexLengths = {1,   2,    3,    5,    7,     8,     12,    97,
                                               101, 120, 1001, 1024, 4099, 21210, 40009, 49188};

// The lengths as a Python list of ints.
std::string pythonLengths(const std::vector<unsigned>& lengths) {
  // pythonList takes doubles, so the lengths are widened here and int() turns them back into
  // integers on the Python side. Each unsigned value fits a double exactly.
  return "[int(n) for n in " + pythonList(std::vector<double>(lengths.begin(), lengths.end())) + "]";
}

// The Python program and the loop below walk the same lengths in the same order, and the reference
// is one flat run of doubles with no markers, so a change to one must be made to the other.
TEST(cFFTInterfaceTest, ComplexTransformsAgreeWithNumpy) {
  // numpy's ifft divides by n. Multiplying by n gives the unscaled sum that iFFT returns with
  // normalize_none and that inverseFFT writes.
  const std::vector<double> flat =
      pythonNumbers(fft::numpyPrelude() + "for n in " + pythonLengths(kComplexLengths) +
                    ":\n    x = signal(n)\n    out(np.fft.fft(x))\n    out(np.fft.ifft(x) * n)\n");
  size_t at = 0;
  for (unsigned n : kComplexLengths) {
    SCOPED_TRACE("n = " + std::to_string(n));
    // Offsets count doubles and lengths count complex values. For n = 3 the forward spectrum fills
    // doubles 0 to 5, the inverse 6 to 11, and the next length starts at 12.
    const std::vector<double_complex> forward = fft::pairs(flat, at, n), inverse = fft::pairs(flat, at + 2 * n, n);
    ASSERT_EQ(inverse.size(), n);
    at += 4 * n;
    // The input is generated twice, here and by signal(n) in the Python prelude. The two
    // definitions have to give the same values, or each comparison fails whatever the transform
    // does.
    const std::vector<double_complex> input = fft::complexSignal(n);

    cFFTInterface transform;
    // The pointer leads into a buffer of the transform object, which the iFFT below reuses, so
    // this result must be compared before the next call.
    const double_complex* result = transform.FFT(input.data(), n, normalize::normalize_none);
    ASSERT_NE(result, nullptr);
    EXPECT_LE(fft::relativeError(result, forward), kTolerance);
    result = transform.iFFT(input.data(), n, normalize::normalize_none);
    ASSERT_NE(result, nullptr);
    EXPECT_LE(fft::relativeError(result, inverse), kTolerance);

    // These forms write to the caller's array and take no normalisation type; they are held to the
    // same unscaled references.
    std::vector<double_complex> output(n);
    ASSERT_TRUE(transform.FFT(input.data(), output.data(), n));
    EXPECT_LE(fft::relativeError(output, forward), kTolerance);
    ASSERT_TRUE(transform.inverseFFT(input.data(), output.data(), n));
    EXPECT_LE(fft::relativeError(output, inverse), kTolerance);
    // In place, as the caller's forms allow.
    output = input;
    ASSERT_TRUE(transform.FFT(output.data(), output.data(), n));
    EXPECT_LE(fft::relativeError(output, forward), kTolerance);
  }
}

// Even lengths whose half KISS FFT takes (2 … 1000) and whose half goes
// through the chirp convolution (202, 8198, 80018).
TEST(cFFTInterfaceTest, RealTransformsAgreeWithNumpy) {
  const std::vector<unsigned> lengths = {2, 4, 10, 16, 202, 1000, 8198, 80018};
  // Each length prints rfft's n/2 + 1 bins and then fft's n bins. For n = 4 that is 6 + 8 = 14
  // doubles, which is the step added to the offset below.
  const std::vector<double> flat =
      pythonNumbers(fft::numpyPrelude() + "for n in " + pythonLengths(lengths) +
                    ":\n    x = real_signal(n)\n    out(np.fft.rfft(x))\n    out(np.fft.fft(x))\n");
  size_t at = 0;
  for (unsigned n : lengths) {
    SCOPED_TRACE("n = " + std::to_string(n));
    const unsigned half = n / 2;
    // Bins 0 to n/2, both included, describe a real signal's spectrum in full, since bin n - k is
    // the conjugate of bin k.
    const std::vector<double_complex> halfSpectrum = fft::pairs(flat, at, half + 1),
                                      fullSpectrum = fft::pairs(flat, at + 2 * (half + 1), n);
    ASSERT_EQ(fullSpectrum.size(), n);
    at += 2 * (half + 1) + 2 * n;
    const std::vector<double> input = fft::realSignal(n);

    cFFTInterface transform;
    // The third argument chooses the extent of the result: false gives the n/2 + 1 bins of rfft,
    // true fills in the conjugate half up to n bins.
    const double_complex* result = transform.FFT(input.data(), n, false, normalize::normalize_none);
    ASSERT_NE(result, nullptr);
    EXPECT_LE(fft::relativeError(result, halfSpectrum), kTolerance);
    result = transform.FFT(input.data(), n, true, normalize::normalize_none);
    ASSERT_NE(result, nullptr);
    EXPECT_LE(fft::relativeError(result, fullSpectrum), kTolerance);

    // realFFT needs room for n/2 + 1 values; an array of n/2 would have no place for the bin at
    // n/2.
    std::vector<double_complex> spectrum(half + 1);
    ASSERT_TRUE(transform.realFFT(input.data(), spectrum.data(), n));
    EXPECT_LE(fft::relativeError(spectrum, halfSpectrum), kTolerance);

    // The inverse gives n times the signal and does not read the imaginary
    // parts of frequencies 0 and n/2.
    spectrum = halfSpectrum;
    // Both bins are real for a real signal, so a nonzero imaginary part here is pure disturbance:
    // if the inverse used it, the recovered signal would shift. For n = 2 these two are all the
    // bins there are.
    spectrum.front().im = 0.25;
    spectrum.back().im = -0.75;
    std::vector<double> back(n);
    ASSERT_TRUE(transform.realInverseFFT(spectrum.data(), back.data(), n));
    double error = 0.0;
    // Dividing by n undoes the unscaled inverse, so the comparison is with the original samples
    // and not with a numpy result.
    for (unsigned k = 0; k < n; ++k) error = std::max(error, std::abs(back[k] / n - input[k]));
    EXPECT_LE(error, kTolerance);
  }
}

// 1,000,003 is prime: KISS FFT alone takes most of an hour for it. A few
// bins against numpy's direct sums, judged by the spectrum's root mean
// square (Parseval: the root of the sum of the squared input magnitudes).
TEST(cFFTInterfaceTest, PrimeLengthOfAMillionAgreesWithDirectSums) {
  constexpr unsigned n = 1'000'003;
  // The ends of the spectrum, its middle and a few bins between: 500001 is (n - 1) / 2, the
  // highest positive frequency of this odd length, and n - 1 is frequency -1.
  const std::vector<unsigned> bins = {0, 1, 2, 77777, 500001, 999999, n - 1};
  std::vector<double> binValues(bins.begin(), bins.end());
  // The product k·j is reduced modulo n in 64-bit integers before it becomes an angle. It reaches
  // about 1e12, so the integer product is exact, and the angle stays below 2π; unreduced it would
  // grow to millions of radians and lose about six digits in exp.
  const std::vector<double> flat = pythonNumbers(
      fft::numpyPrelude() + "n = " + std::to_string(n) + "\nx = signal(n)\nk = np.arange(n, dtype=np.int64)\n" +
      "out([np.sum(x * np.exp(-2j * np.pi * ((k * int(j)) % n) / n)) for j in " + pythonList(binValues) + "])\n");
  // Pair b of the reference belongs to bins[b], not to bin b of the spectrum.
  const std::vector<double_complex> reference = fft::pairs(flat, 0, bins.size());
  ASSERT_EQ(reference.size(), bins.size());

  const std::vector<double_complex> input = fft::complexSignal(n);
  double energy = 0.0;
  for (const double_complex& z : input) energy += z.re * z.re + z.im * z.im;
  cFFTInterface transform;
  const double_complex* result = transform.FFT(input.data(), n, normalize::normalize_none);
  ASSERT_NE(result, nullptr);
  for (size_t b = 0; b < bins.size(); ++b) {
    SCOPED_TRACE("bin " + std::to_string(bins[b]));
    // The magnitude of the complex error is measured against the typical size of a bin. Dividing
    // by the bin itself would ask too much of one that happens to be near zero.
    EXPECT_LE(std::hypot(result[bins[b]].re - reference[b].re, result[bins[b]].im - reference[b].im),
              kTolerance * std::sqrt(energy));
  }
}

TEST(cFFTInterfaceTest, NormalisationTypesScaleAsNumpysNorms) {
  // numpy's "forward" scales the forward transform by 1/n, "backward" the
  // inverse one, "ortho" both by 1/√n; type 0 and unknown types scale
  // nothing, which is "backward" forwards and "forward" backwards.
  struct normCase {
    // A plain int, so that the table can hold 7, which stands for the unknown types.
    int type;
    const char* forwardNorm;
    const char* inverseNorm;
  };
  // For n = 6, type 1 divides the forward transform by 6 and leaves the inverse alone, type 2 does
  // the reverse, and type 3 divides each by √6, about 2.449.
  const std::vector<normCase> cases = {{0, "backward", "forward"}, {1, "forward", "forward"},
                                       {2, "backward", "backward"}, {3, "ortho", "ortho"},
                                       {7, "backward", "forward"}};
  std::string program = fft::numpyPrelude();
  // Length outside, case inside: the checking loops below use the same nesting, because the
  // references are found by position alone.
  for (unsigned n : {6u, 101u})
    for (const normCase& c : cases)
      program += "x = signal(" + std::to_string(n) + ")\nout(np.fft.fft(x, norm='" + c.forwardNorm +
                 "'))\nout(np.fft.ifft(x, norm='" + c.inverseNorm + "'))\nout(np.fft.rfft(real_signal(" +
                 std::to_string(n + n % 2) + "), norm='" + c.forwardNorm + "'))\n";
  const std::vector<double> flat = pythonNumbers(program);
  size_t at = 0;
  for (unsigned n : {6u, 101u}) {
    const std::vector<double_complex> input = fft::complexSignal(n);
    // Real transforms need an even count, so n + n % 2 rounds up: 6 stays 6 with 4 bins, and 101
    // becomes 102 with 52 bins.
    const std::vector<double> realInput = fft::realSignal(n + n % 2);
    const unsigned realBins = (n + n % 2) / 2 + 1;
    for (const normCase& c : cases) {
      SCOPED_TRACE("n = " + std::to_string(n) + ", type " + std::to_string(c.type));
      // One case takes two complex spectra of n bins and one half spectrum: 24 + 8 = 32 doubles
      // for n = 6, and 404 + 104 = 508 for n = 101. The check comes before the slices are taken.
      ASSERT_LE(at + 4 * n + 2 * realBins, flat.size());
      const auto type = static_cast<ox3::FFTInterface::normalize_type>(c.type);
      cFFTInterface transform;
      EXPECT_LE(fft::relativeError(transform.FFT(input.data(), n, type), fft::pairs(flat, at, n)), kTolerance);
      EXPECT_LE(fft::relativeError(transform.iFFT(input.data(), n, type), fft::pairs(flat, at + 2 * n, n)),
                kTolerance);
      EXPECT_LE(fft::relativeError(transform.FFT(realInput.data(), n + n % 2, false, type),
                                   fft::pairs(flat, at + 4 * n, realBins)),
                kTolerance);
      at += 4 * n + 2 * realBins;
    }
  }
  // Five cases of 32 and 508 doubles make 2700. A leftover would mean that the program and the
  // loops disagree about the layout.
  EXPECT_EQ(at, flat.size());
}

TEST(cFFTInterfaceTest, ForwardThenInverseGivesTheInputBack) {
  // The inverse reads the forward transform's result from the output
  // buffer it writes into; 101 goes through the chirp convolution.
  for (unsigned n : {7u, 101u}) {
    // With both types the two directions together scale by 1/n, once as a whole and once as 1/√n
    // twice, so the round trip ends at the input itself. With normalize_none it would end at n
    // times the input.
    for (auto type : {normalize::normalize_inverse, normalize::normalize_symmetric}) {
      SCOPED_TRACE("n = " + std::to_string(n) + ", type " + std::to_string(type));
      const std::vector<double_complex> input = fft::complexSignal(n);
      cFFTInterface transform;
      const double_complex* spectrum = transform.FFT(input.data(), n, type);
      ASSERT_NE(spectrum, nullptr);
      // After this call spectrum no longer holds the forward result, so nothing below may compare
      // against it.
      const double_complex* back = transform.iFFT(spectrum, n, type);
      ASSERT_NE(back, nullptr);
      EXPECT_LE(fft::relativeError(back, input), 1e-14);
    }
  }
}

TEST(cFFTInterfaceTest, SmallRealTransformsGiveTheirExactBins) {
  // The impulse has the value 1 in each bin. For the sine, bin 1 is 1·(-i) + (-1)·(i) = -2i, while
  // bins 0 and 2 cancel to 0.
  const std::vector<double> impulse = {1, 0, 0, 0}, sine = {0, 1, 0, -1};
  cFFTInterface transform;
  // A failed ASSERT leaves just this lambda, so the later cases still run. The number of expected
  // bins sets how many are read, and it must not exceed what the transform returns.
  auto expectBins = [](const double_complex* result, const std::vector<double_complex>& expected) {
    ASSERT_NE(result, nullptr);
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_NEAR(result[k].re, expected[k].re, 1e-15) << "bin " << k;
      EXPECT_NEAR(result[k].im, expected[k].im, 1e-15) << "bin " << k;
    }
  };
  expectBins(transform.FFT(impulse.data(), 4, false, normalize::normalize_none), {{1, 0}, {1, 0}, {1, 0}});
  expectBins(transform.FFT(impulse.data(), 4, true, normalize::normalize_none), {{1, 0}, {1, 0}, {1, 0}, {1, 0}});
  expectBins(transform.FFT(impulse.data(), 4, true, normalize::normalize_forward),
             {{0.25, 0}, {0.25, 0}, {0.25, 0}, {0.25, 0}});
  // The last bin is the conjugate of bin 1.
  expectBins(transform.FFT(sine.data(), 4, true, normalize::normalize_none), {{0, 0}, {0, -2}, {0, 0}, {0, 2}});
}

// The arrays hold 8 elements, far fewer than most of the counts passed in, so a call that was not
// refused would run past them.
TEST(cFFTInterfaceTest, RefusedLengthsGiveNullOrFalseWithoutTouchingMemory) {
  std::vector<double> values(8, 1.0);
  std::vector<double_complex> complexValues(8), output(8);
  cFFTInterface transform;
  // Capturing lasts until GetCapturedStderr below. The checks between are all EXPECTs, because the
  // early return of an ASSERT would leave stderr captured.
  testing::internal::CaptureStderr();
  // Nothing to transform, and odd counts of real values, which KISS FFT's
  // real configuration would refuse with a line on stderr.
  EXPECT_EQ(transform.FFT(complexValues.data(), 0, normalize::normalize_inverse), nullptr);
  EXPECT_EQ(transform.iFFT(complexValues.data(), 0, normalize::normalize_inverse), nullptr);
  EXPECT_FALSE(transform.FFT(complexValues.data(), output.data(), 0));
  EXPECT_FALSE(transform.inverseFFT(complexValues.data(), output.data(), 0));
  // 0 is even but empty and the rest are odd. 40009 is a length the complex transform accepts, so
  // its refusal here comes from being odd and not from its size or its prime factor.
  for (unsigned n : {0u, 1u, 5u, 7u, 40009u}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    EXPECT_EQ(transform.FFT(values.data(), n, false, normalize::normalize_inverse), nullptr);
    EXPECT_EQ(transform.FFT(values.data(), n, true, normalize::normalize_inverse), nullptr);
    EXPECT_FALSE(transform.realFFT(values.data(), output.data(), n));
    EXPECT_FALSE(transform.realInverseFFT(complexValues.data(), values.data(), n));
  }
  // Counts KISS FFT cannot index (it counts in int) and a prime above the
  // chirp convolution's limit: refused before a buffer is sized for them
  // or an input value read.
  for (unsigned n : {0x80000000u, 0xFFFFFFFFu, 2147483647u}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    EXPECT_EQ(transform.FFT(complexValues.data(), n, normalize::normalize_inverse), nullptr);
    EXPECT_EQ(transform.iFFT(complexValues.data(), n, normalize::normalize_inverse), nullptr);
    EXPECT_FALSE(transform.FFT(complexValues.data(), output.data(), n));
    EXPECT_FALSE(transform.inverseFFT(complexValues.data(), output.data(), n));
  }
  // An even count, so the test for odd lengths lets it through and its size must be what refuses
  // it; its half is again the prime 2^31 - 1.
  EXPECT_EQ(transform.FFT(values.data(), 0xFFFFFFFEu, true, normalize::normalize_inverse), nullptr);
  EXPECT_FALSE(transform.realFFT(values.data(), output.data(), 0xFFFFFFFEu));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The object stays usable.
  EXPECT_NE(transform.FFT(values.data(), 8, true, normalize::normalize_inverse), nullptr);
}

TEST(cFFTInterfaceTest, BuffersGrowByAtLeastSixteenDoublesAndNeverShrink) {
  const std::vector<double> source(200, 1.0);
  cFFTInterface transform;
  // A new array is made while the old one is still held, so a growth
  // always shows as a new address.
  double* first = transform.copyToInputVector(source, 200, 100);
  // Four more doubles are needed, but the buffer grows by sixteen, to 116. That is why 116 still
  // fits below and 117 moves the buffer again.
  double* grown = transform.copyToInputVector(source, 200, 104);
  EXPECT_NE(grown, first);
  EXPECT_EQ(transform.copyToInputVector(source, 200, 116), grown);  // 100 + 16 doubles
  // A complex value takes two doubles, so 58 of them fill the 116 exactly. Real and complex input
  // share one buffer.
  EXPECT_EQ(transform.copyToComplexInputVector(source, 200, 58), grown);
  EXPECT_EQ(transform.copyToInputVector(source, 200, 3), grown);
  EXPECT_NE(transform.copyToInputVector(source, 200, 117), grown);

  const std::vector<double_complex> input = fft::complexSignal(64);
  // The output buffer follows the same rule, counted in doubles: 50 complex values take 100, and
  // asking for 52 raises that to 116, or 58 complex values. Pointers from before a growth are
  // compared as addresses here and not read.
  double_complex* output = transform.FFT(input.data(), 50, normalize::normalize_inverse);
  double_complex* outputGrown = transform.FFT(input.data(), 52, normalize::normalize_inverse);
  EXPECT_NE(outputGrown, output);
  EXPECT_EQ(transform.iFFT(input.data(), 58, normalize::normalize_inverse), outputGrown);
  EXPECT_EQ(transform.FFT(source.data(), 58, true, normalize::normalize_inverse), outputGrown);
  EXPECT_EQ(transform.FFT(input.data(), 4, normalize::normalize_inverse), outputGrown);
}

TEST(cFFTInterfaceTest, InputPreparationCutsAndPadsWithZeros) {
  // The number of values copied is the least of count, the source's size and n; the rest is zero.
  // For complex input expected has 2n doubles, with 0 after each copied value as its imaginary
  // part.
  struct copyCase {
    std::vector<double> source;
    unsigned count, n;
    bool complex;
    std::vector<double> expected;
  };
  const std::vector<copyCase> cases = {
      {{1.5, 2.5, 3.5}, 10, 5, false, {1.5, 2.5, 3.5, 0, 0}},
      {{1.5, 2.5, 3.5}, 2, 5, false, {1.5, 2.5, 0, 0, 0}},
      {{1.5, 2.5, 3.5}, 3, 2, false, {1.5, 2.5}},
      {{}, 4, 3, false, {0, 0, 0}},
      {{1, 2}, 2, 3, true, {1, 0, 2, 0, 0, 0}},
      {{1, 2, 3}, 1, 2, true, {1, 0, 0, 0}},
      {{1, 2, 3}, 9, 2, true, {1, 0, 2, 0}},
  };
  for (const copyCase& c : cases) {
    SCOPED_TRACE("source " + pythonList(c.source) + ", count " + std::to_string(c.count) + ", n " +
                 std::to_string(c.n) + (c.complex ? ", complex" : ""));
    for (bool fromPointer : {false, true}) {
      cFFTInterface transform;
      // Earlier contents of the buffer must not show through the padding.
      const std::vector<double> stale(16, 9.0);
      // Filling with 9 makes missing padding visible, which a fresh zeroed buffer could hide.
      // Sixteen doubles cover the longest case, which needs 6, so no case has to grow the buffer.
      transform.copyToInputVector(stale, 16, 16);
      const double* values;
      if (fromPointer) {
        // A bare pointer carries no size, so the count has to be cut to the source here: in the
        // first case 10 becomes 3. The vector form does this itself.
        const unsigned count = std::min<unsigned>(c.count, unsigned(c.source.size()));
        values = c.complex ? transform.copyToComplexInputVector(c.source.data(), count, c.n)
                           : transform.copyToInputVector(c.source.data(), count, c.n);
      } else {
        values = c.complex ? transform.copyToComplexInputVector(c.source, c.count, c.n)
                           : transform.copyToInputVector(c.source, c.count, c.n);
      }
      EXPECT_EQ(std::vector<double>(values, values + c.expected.size()), c.expected);
    }
  }
  cFFTInterface transform;
  // A null source counts as having no values, whatever count says, and the result is all padding.
  const double* values = transform.copyToInputVector(static_cast<const double*>(nullptr), 5, 2);
  EXPECT_EQ(std::vector<double>(values, values + 2), std::vector<double>({0, 0}));
  values = transform.copyToComplexInputVector(static_cast<const double*>(nullptr), 5, 1);
  EXPECT_EQ(std::vector<double>(values, values + 2), std::vector<double>({0, 0}));
}

// Each window at each length against scipy.signal.windows, symmetric and
// periodic (sym=False).
TEST(cFFTInterfaceTest, WindowsAgreeWithScipy) {
  using window = void (*)(unsigned, std::vector<double>&);
  struct windowCase {
    const char* name;
    window compute;
    const char* scipy;
  };
  const std::vector<windowCase> windows = {
      {"hann", cFFTInterface::hann, "hann(n)"},
      {"hannPeriodic", cFFTInterface::hannPeriodic, "hann(n, sym=False)"},
      {"hamming", cFFTInterface::hamming, "hamming(n)"},
      {"hammingPeriodic", cFFTInterface::hammingPeriodic, "hamming(n, sym=False)"},
      {"blackman", cFFTInterface::blackman, "blackman(n)"},
      {"blackmanPeriodic", cFFTInterface::blackmanPeriodic, "blackman(n, sym=False)"},
      {"bartlett", cFFTInterface::bartlett, "bartlett(n)"},
      {"triang", cFFTInterface::triang, "triang(n)"},
  };
  // 0 gives a flat window, and 700 comes near the largest argument for which I0 still fits a
  // double; overflow beyond that is tested separately.
  const std::vector<double> betas = {0.0, 0.5, 5.0, 14.5, 38.0, 700.0};
  // Odd and even lengths both appear because an even symmetric window has no sample at its centre.
  // Lengths 0 and 1 are left to the test of few points.
  const std::vector<unsigned> lengths = {2, 3, 4, 5, 16, 17, 64, 101};

  std::string program = "from scipy.signal import windows\nimport numpy as np\nfor n in " +
                        pythonList(std::vector<double>(lengths.begin(), lengths.end())) + ":\n    n = int(n)\n";
  // For each length the eight windows come first and the six Kaiser betas after them; the C++ loop
  // below has to keep this order.
  for (const windowCase& w : windows) program += std::string("    print(*windows.") + w.scipy + ")\n";
  program += "    for beta in " + pythonList(betas) + ":\n        print(*windows.kaiser(n, beta))\n";
  const std::vector<double> reference = pythonNumbers(program);

  size_t at = 0;
  std::vector<double> values;
  for (unsigned n : lengths) {
    // The cosine windows to a few units in the last place of 1; Kaiser
    // relative to each value, with room for the rounding of I0's argument,
    // which I0 magnifies by up to beta.
    auto check = [&](const std::string& name, double beta) {
      SCOPED_TRACE(name + " of " + std::to_string(n));
      ASSERT_EQ(values.size(), n);
      ASSERT_LE(at + n, reference.size());
      for (unsigned i = 0; i < n; ++i) {
        // A negative beta marks a window that has none. For beta 5 the Kaiser bound is
        // 8·2.2e-16·6, about 1.1e-14 of the reference value.
        const double tolerance = beta < 0 ? 1e-15 : 8 * DBL_EPSILON * (1 + beta) * std::abs(reference[at + i]);
        EXPECT_NEAR(values[i], reference[at + i], tolerance) << "value " << i;
      }
      // The offset is captured by reference and moves on just after a full comparison; if an
      // ASSERT above returns early, it stays where it was.
      at += n;
    };
    for (const windowCase& w : windows) {
      w.compute(n, values);
      check(w.name, -1.0);
    }
    for (double beta : betas) {
      cFFTInterface::kaiser(n, beta, values);
      check("kaiser, beta " + std::to_string(beta), beta);
    }
  }
  // Fourteen windows for each of the lengths, which add up to 212, make 2968 values.
  EXPECT_EQ(at, reference.size());
}

TEST(cFFTInterfaceTest, WindowsOfFewPoints) {
  using window = void (*)(unsigned, std::vector<double>&);
  // kaiser takes a beta as well, so this lambda fixes it to 0.5. It captures nothing and therefore
  // converts to the plain function pointer the table holds.
  auto kaiserHalf = [](unsigned n, std::vector<double>& out) { cFFTInterface::kaiser(n, 0.5, out); };
  struct fewCase {
    const char* name;
    window compute;
    unsigned n;
    std::vector<double> expected;
  };
  // The symmetric windows give a single 1 for 0 points as well as for 1, except triang, which is
  // empty at 0. The periodic ones are empty at 0, and hannPeriodic of one point is 0.5 - 0.5·cos 0
  // = 0, not 1.
  const std::vector<fewCase> cases = {
      {"hann", cFFTInterface::hann, 0, {1}},
      {"hann", cFFTInterface::hann, 1, {1}},
      {"hamming", cFFTInterface::hamming, 0, {1}},
      {"blackman", cFFTInterface::blackman, 1, {1}},
      {"bartlett", cFFTInterface::bartlett, 0, {1}},
      {"kaiser", kaiserHalf, 0, {1}},
      {"kaiser", kaiserHalf, 1, {1}},
      {"triang", cFFTInterface::triang, 0, {}},
      {"triang", cFFTInterface::triang, 1, {1}},
      {"hannPeriodic", cFFTInterface::hannPeriodic, 0, {}},
      {"hannPeriodic", cFFTInterface::hannPeriodic, 1, {0}},
      {"hannPeriodic", cFFTInterface::hannPeriodic, 4, {0, 0.5, 1, 0.5}},
      {"hammingPeriodic", cFFTInterface::hammingPeriodic, 0, {}},
      {"blackmanPeriodic", cFFTInterface::blackmanPeriodic, 0, {}},
  };
  for (const fewCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.n));
    std::vector<double> values(3, 7.0);  // cleared first
    c.compute(c.n, values);
    ASSERT_EQ(values.size(), c.expected.size());
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.expected[i], 1e-15);
  }
}

TEST(cFFTInterfaceTest, KaiserEndsAreTheReciprocalOfI0AndOverflowGivesNoException) {
  const std::vector<double> betas = {0.0, 0.5, 3.0, 20.0, 700.0};
  const std::vector<double> i0 =
      pythonNumbers("from scipy.special import i0\nfor b in " + pythonList(betas) + ":\n    print(1 / i0(b))\n");
  ASSERT_EQ(i0.size(), betas.size());
  std::vector<double> values;
  for (size_t b = 0; b < betas.size(); ++b) {
    SCOPED_TRACE("beta " + std::to_string(betas[b]));
    // The ends have the argument 0 and I0(0) = 1, which leaves 1 / I0(beta). Index 4 is the centre
    // of nine points, where numerator and denominator are equal.
    cFFTInterface::kaiser(9, betas[b], values);
    ASSERT_EQ(values.size(), 9u);
    // A quotient, because 1 / I0(700) is of the order of 1e-302: a difference would pass even if
    // the end were 0.
    EXPECT_NEAR(values.front() / i0[b], 1.0, 1e-14);
    EXPECT_NEAR(values.back() / i0[b], 1.0, 1e-14);
    EXPECT_DOUBLE_EQ(values[4], 1.0);
  }
  cFFTInterface::kaiser(4, 0.0, values);
  EXPECT_EQ(values, std::vector<double>(4, 1.0));
  // I0(1000) overflows: the ends become 0 and the inner values ∞·0, as
  // scipy's quotient gives them; nothing throws.
  cFFTInterface::kaiser(5, 1000.0, values);
  ASSERT_EQ(values.size(), 5u);
  EXPECT_EQ(values.front(), 0.0);
  EXPECT_EQ(values.back(), 0.0);
  // The values beside the centre have the argument 1000·√0.75, about 866, which overflows too. NaN
  // is unequal to itself, so isnan is needed and EXPECT_EQ would fail.
  for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(std::isnan(values[i])) << i;
  cFFTInterface::kaiser(3, NAN, values);
  for (double v : values) EXPECT_TRUE(std::isnan(v));
}

TEST(cFFTInterfaceTest, ShiftsAgreeWithNumpy) {
  std::string program = "import numpy as np\n";
  for (unsigned s = 0; s <= 9; ++s)
    program += "x = np.arange(" + std::to_string(s) +
               ", dtype=float)\nprint(*np.fft.fftshift(x))\nprint(*np.fft.ifftshift(x))\n";
  // column_stack and ravel interleave real and imaginary parts, the layout of the C++ vectors, so
  // m complex numbers are 2m doubles.
  for (unsigned m = 0; m <= 6; ++m)
    program += "z = np.arange(" + std::to_string(m) + ") * (1 + 0.5j)\n"
               "print(*np.column_stack([np.fft.fftshift(z).real, np.fft.fftshift(z).imag]).ravel())\n"
               "print(*np.column_stack([np.fft.ifftshift(z).real, np.fft.ifftshift(z).imag]).ravel())\n";
  const std::vector<double> reference = pythonNumbers(program);

  size_t at = 0;
  auto expectNext = [&](const std::vector<double>& values, const std::string& what) {
    ASSERT_LE(at + values.size(), reference.size()) << what;
    const auto from = reference.begin() + ptrdiff_t(at);
    // Exact equality is right here, since a shift moves values and computes nothing.
    EXPECT_EQ(values, std::vector<double>(from, from + ptrdiff_t(values.size()))) << what;
    at += values.size();
  };
  std::vector<double> shifted, back;
  for (unsigned s = 0; s <= 9; ++s) {
    std::vector<double> x(s);
    for (unsigned i = 0; i < s; ++i) x[i] = i;
    cFFTInterface::computeRealFFTShift(x, shifted);
    expectNext(shifted, "fftshift of " + std::to_string(s));
    cFFTInterface::computeRealInverseFFTShift(x, back);
    expectNext(back, "ifftshift of " + std::to_string(s));
    // The two shifts differ for odd sizes: of 0 … 4, fftshift gives 3 4 0 1 2 and ifftshift 2 3 4
    // 0 1. Undoing one therefore takes the other, and shifted must still hold the forward result.
    cFFTInterface::computeRealInverseFFTShift(shifted, back);
    EXPECT_EQ(back, x) << s;
  }
  for (unsigned m = 0; m <= 6; ++m) {
    std::vector<double> z;
    for (unsigned i = 0; i < m; ++i) z.insert(z.end(), {double(i), 0.5 * i});
    cFFTInterface::computeComplexFFTShift(z, shifted);
    expectNext(shifted, "complex fftshift of " + std::to_string(m));
    cFFTInterface::computeComplexInverseFFTShift(z, back);
    expectNext(back, "complex ifftshift of " + std::to_string(m));
    cFFTInterface::computeComplexInverseFFTShift(shifted, back);
    EXPECT_EQ(back, z) << m;
  }
  // Real sizes give 2·45 values and complex ones 2·2·21, so 174 in all.
  EXPECT_EQ(at, reference.size());

  // One vector as input and output rotates in place.
  std::vector<double> x = {0, 1, 2, 3, 4};
  cFFTInterface::computeRealFFTShift(x, x);
  EXPECT_EQ(x, std::vector<double>({3, 4, 0, 1, 2}));
  // With 99 as the third argument the five values come out in the order they went in, which by now
  // is 3 4 0 1 2.
  cFFTInterface::computeFFTShiftImpl(x, shifted, 99);
  EXPECT_EQ(shifted, x);
}

}  // namespace fftInterfaceTest
