/*
 * Turns two curves, or one curve paired with itself, into a sampled convolution or correlation
 * curve. The public entry points only choose flags for computeConvolutionAndAddCurveImpl, which
 * finds the x ranges, settles one common length, resamples the operands into member arrays, adds
 * the curves, writes the lag axis and then runs the transforms or direct sums. The mode chosen
 * there decides which arrays hold the samples, and the later routines rely on it. The member
 * rotation links the lag axis to the order in which values are written, so it is set before
 * either.
 */
#include "waveform/spectral/cConvolutionAnalysis.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

namespace {

inline double_complex lagProduct(const double_complex& a, const double_complex& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline double_complex lagConjugate(const double_complex& a) { return {a.re, -a.im}; }

// These overloads let one template write real or complex output. The real form drops the imaginary
// part, which is how the odd-length mode stores a complex inverse transform as plain doubles.
inline void storeLag(double& out, double re, double) { out = re; }
inline void storeLag(double_complex& out, double re, double im) { out = {re, im}; }
inline double lagRe(double v) { return v; }
inline double lagRe(const double_complex& v) { return v.re; }
inline double lagIm(double) { return 0.0; }
inline double lagIm(const double_complex& v) { return v.im; }

}  // namespace

cConvolutionAnalysis::cConvolutionAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& resultSection,
                                           cCurvePlotDataFile& file)
    : cFFTAnalysis(options, resultSection, file) {}

bool cConvolutionAnalysis::computeConvolutionAndAddCurve(cCurvePlotDataSection& firstSection, unsigned firstCurve,
                                                         cCurvePlotDataSection& secondSection,
                                                         unsigned secondCurve) {
  return computeConvolutionAndAddCurveImpl(firstSection, firstCurve, secondSection, secondCurve, false, false);
}

bool cConvolutionAnalysis::computeCrossCorrelationAndAddCurve(cCurvePlotDataSection& firstSection,
                                                              unsigned firstCurve,
                                                              cCurvePlotDataSection& secondSection,
                                                              unsigned secondCurve) {
  return computeConvolutionAndAddCurveImpl(firstSection, firstCurve, secondSection, secondCurve, true, false);
}

bool cConvolutionAnalysis::computeAutoCorrelationAndAddCurve(cCurvePlotDataSection& curveSection, unsigned curve) {
  // The curve stands in for both operands, so the complex check and the argument record need no
  // special case; the last flag skips the second range, resampling and transform.
  return computeConvolutionAndAddCurveImpl(curveSection, curve, curveSection, curve, true, true);
}

// ---- buffers

void cConvolutionAnalysis::resizeVector(bool first, unsigned count, bool complex) {
  if (complex) {
    std::unique_ptr<double_complex[]>& values = first ? firstComplex : secondComplex;
    unsigned& capacity = first ? firstComplexCapacity : secondComplexCapacity;
    // The old array is released before the new one is allocated, so the two are not held at once
    // and the old contents are lost. A kept array still has the previous run's values, and a new
    // real array is uninitialised, so it must be filled before it is read.
    if (capacity < count) {
      values.reset();
      values = std::make_unique<double_complex[]>(count);
      capacity = count;
    }
  } else {
    std::unique_ptr<double[]>& values = first ? firstReal : secondReal;
    unsigned& capacity = first ? firstRealCapacity : secondRealCapacity;
    if (capacity < count) {
      values.reset();
      values = std::make_unique_for_overwrite<double[]>(count);
      capacity = count;
    }
  }
  (first ? firstCount : secondCount) = count;
  (first ? firstIsComplex : secondIsComplex) = complex;
}

void cConvolutionAnalysis::resizeFFTVector(bool first, unsigned length, bool complex) {
  // The spectrum of real samples is symmetric, so its first half plus the middle bin is enough:
  // length 10 needs 6 entries, against 10 for complex samples.
  const unsigned needed = complex ? length : length / 2 + 1;
  std::unique_ptr<double_complex[]>& values = first ? firstSpectrum : secondSpectrum;
  unsigned& capacity = first ? firstSpectrumCapacity : secondSpectrumCapacity;
  if (capacity < needed) {
    values.reset();
    values = std::make_unique<double_complex[]>(needed);
    capacity = needed;
  }
  spectrumIsComplex = complex;
  spectrumLength = length;
}

// ---- the run

bool cConvolutionAnalysis::computeRange(cCurvePlotDataSection& owner, unsigned curveIndex, double& from,
                                        double& to) {
  cCurvePlotVariable& curve = owner.mVariables[curveIndex];
  // The values have to be loaded before the minimum and maximum are computed from them.
  if (!readValuesIfNeeded(owner, curve, curveIndex, false)) {
    message = "Could not load data from db.";
    return false;
  }
  curve.computeMinMaxValues(owner);
  // A parameterized curve has x values of its own, so it needs no sweep; other curves take the
  // range of their section's first sweep.
  if (curve.checkIsParameterizedCurve()) {
    from = curve.getMinXAxisValue();
    to = curve.getMaxXAxisValue();
    return true;
  }
  if (owner.mSweepVariables.empty()) {
    message = "No associated sweep variable found.";
    return false;
  }
  cCurvePlotSweepVariable& sweep = owner.mSweepVariables[0];
  if (!readValuesIfNeeded(owner, sweep, 0, true)) {
    message = "Could not load data from db.";
    return false;
  }
  sweep.computeMinMaxValues();
  from = sweep.getRealMinYValue();
  to = sweep.getRealMaxYValue();
  return true;
}

bool cConvolutionAnalysis::computeConvolutionAndAddCurveImpl(cCurvePlotDataSection& firstSection,
                                                             unsigned firstCurve,
                                                             cCurvePlotDataSection& secondSection,
                                                             unsigned secondCurve, bool correlation,
                                                             bool autoCorrelation) {
  const double fs = options.getSamplingFrequency();
  // Written as a negated test so that NaN is refused along with zero, negative and infinite
  // frequencies; step below is then a division by a positive number.
  if (!(fs > 0.0 && std::isfinite(fs))) {
    message = "Bad sampling Frequency.";
    return false;
  }
  if (firstCurve >= firstSection.mVariables.size() || secondCurve >= secondSection.mVariables.size()) {
    message = "Bad curve index.";
    return false;
  }
  double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
  if (!computeRange(firstSection, firstCurve, a0, a1)) return false;
  const double step = 1 / fs;
  // The added 1 counts both ends of the range: a span of 1 at fs = 4 has step 0.25 and gives 5
  // positions. The count stays a double until checkLength accepts it, because converting a double
  // that does not fit to unsigned is undefined.
  const double firstPositions = std::trunc((a1 - a0) / step + 1);
  if (!checkLength(firstPositions)) return refuseLength();
  const unsigned nA = unsigned(firstPositions);
  // Autocorrelation keeps this value, so its unpadded length nA is doubled to L = 2 · nA unless
  // the run is periodic.
  unsigned nB = nA;
  if (!autoCorrelation) {
    if (!computeRange(secondSection, secondCurve, b0, b1)) return false;
    const double secondPositions = std::trunc((b1 - b0) / step + 1);
    if (!checkLength(secondPositions)) return refuseLength();
    nB = unsigned(secondPositions);
  }
  const bool periodic = options.getFlagPeriodicConvolution();
  // The sum is taken in 64 bits so that it cannot wrap before the limit test. With nA = 5 and nB =
  // 4 it is 9, rounded up to 10; the zeros keep the circular result from overlapping itself. A
  // periodic run keeps 5, since there the wrap is wanted and padding would change the period.
  uint64_t length = periodic ? nA : uint64_t(nA) + nB;
  if (!periodic && length % 2 != 0) ++length;
  if (length == 0 || length > maximumLength) return refuseLength();
  const unsigned L = unsigned(length);

  const bool anyComplex =
      firstSection.mVariables[firstCurve].flagComplex() || secondSection.mVariables[secondCurve].flagComplex();
  // One complex operand makes both be held as complex. An odd length, which only a periodic run
  // can have, also needs the complex transform because the real one takes an even number of
  // points, but its result is still written as real values.
  const transformMode mode = anyComplex      ? transformMode::complex
                             : L % 2 != 0    ? transformMode::complexForOddLength
                                             : transformMode::real;
  const bool held = mode != transformMode::real;
  resizeVector(true, L, held);
  // Without this call the second array may be empty or left from an earlier run, so the
  // autocorrelation routines read the first one only.
  if (!autoCorrelation) resizeVector(false, L, held);

  if (!resampleOperand(true, firstSection, firstCurve, a0, a1, step, held, L)) return false;
  if (!autoCorrelation && !resampleOperand(false, secondSection, secondCurve, b0, b1, step, held, L)) return false;
  // Names before the section grows: the operands may live in it.
  const std::string firstName = firstSection.mVariables[firstCurve].name;
  const std::string secondName = secondSection.mVariables[secondCurve].name;
  // This has to come before the transforms, which overwrite the operand arrays. Samples held as
  // complex are passed as null and add no curve.
  generateResampledCurve(firstName, step, held ? nullptr : firstReal.get(), firstComplex.get(), L);
  if (!autoCorrelation) generateResampledCurve(secondName, step, held ? nullptr : secondReal.get(), nullptr, L);

  cFFTAnalysisArguments arguments;
  arguments.setFirstArgumentCurve(&firstSection, firstCurve);
  arguments.setSecondArgumentCurve(&secondSection, secondCurve);
  const resultKind kind = autoCorrelation ? result_autocorrelation
                          : correlation   ? result_cross_correlation
                                          : result_convolution;
  if (!createResultCurve(kind, arguments)) return false;
  // The reference is taken after the last curve was added, since adding to the section could move
  // its variables.
  cCurvePlotVariable& result = arguments.resultCurve();
  if (!result.setSize(L)) return refuseLength();
  // Correlation puts the negative lags first. With nA = 5, nB = 4 and L = 10 the rotation is 6, so
  // the axis runs from −6 to 3 steps and r[0] lands at index 6. Both fillLags and the value
  // writers read this member, so it must be set before them.
  rotation = periodic ? L / 2 : correlation ? L - nB : 0;
  double* lags = result.values<double>();
  fillLags(lags, L, step);
  // The values follow the L lags in the same block, as one double each, or as a real and imaginary
  // pair in complex mode.
  const bool done = autoCorrelation ? autoCorrelateOperand(lags + L, L, step, mode)
                                    : convolveOperands(lags + L, L, step, mode, correlation);
  if (done) {
    // The values were written straight into the curve's memory, so any range it already holds is
    // discarded before the new one is computed.
    result.resetMinMaxInitialized();
    result.computeMinMaxValues(section);
  }
  return done;
}

bool cConvolutionAnalysis::resampleOperand(bool first, cCurvePlotDataSection& owner, unsigned curve, double from,
                                           double to, double step, bool held, unsigned length) {
  double* real = first ? firstReal.get() : secondReal.get();
  double_complex* complex = first ? firstComplex.get() : secondComplex.get();
  // Exactly one of the two targets is non-null, matching the vector that resizeVector prepared for
  // the same held flag.
  if (resampleVectorOnInterval(owner, owner.mVariables[curve], from, to, step, held ? nullptr : real,
                               held ? complex : nullptr, length)) {
    return true;
  }
  message = "Failed to re-sample curve.";
  return false;
}

// From the lag of the rotation on, one step apart.
void cConvolutionAnalysis::fillLags(double* lags, unsigned length, double step) const {
  // The rotation is converted before the minus sign, because negating an unsigned value would
  // wrap. Rotation 6 and step 0.25 give −1.5 here and 0 at index 6. The length must be at least 1,
  // which the caller has checked.
  lags[0] = -double(rotation) * step;
  for (unsigned i = 1; i < length; ++i) lags[i] = lags[i - 1] + step;
}

bool cConvolutionAnalysis::convolveOperands(double* values, unsigned length, double step, transformMode mode,
                                            bool correlation) {
  auto* complexValues = reinterpret_cast<double_complex*>(values);
  switch (mode) {
    case transformMode::complex: return computeConvolutionComplexFFT(complexValues, length, step, correlation);
    // Passing the double pointer selects the template that keeps only real parts; the samples
    // themselves are in the complex vectors.
    case transformMode::complexForOddLength: return computeConvolutionComplexFFT(values, length, step, correlation);
    case transformMode::real: return computeConvolutionRealFFT(values, length, step, correlation);
  }
  return true;
}

bool cConvolutionAnalysis::autoCorrelateOperand(double* values, unsigned length, double step, transformMode mode) {
  auto* complexValues = reinterpret_cast<double_complex*>(values);
  const bool useFFT = options.getFlagUseFFT();
  switch (mode) {
    case transformMode::complex:
      if (useFFT) return computeAutoCorrelationComplexFFT(complexValues, length, step);
      computeAutoCorrelationDirect(complexValues, length, step);
      return true;
    // The UseFFT option has no effect here: the direct sums with double output read firstReal,
    // while this mode holds its samples in firstComplex.
    case transformMode::complexForOddLength: return computeAutoCorrelationComplexFFT(values, length, step);
    case transformMode::real:
      if (useFFT) return computeAutoCorrelationRealFFT(values, length, step);
      computeAutoCorrelationDirect(values, length, step);
      return true;
  }
  return true;
}

void cConvolutionAnalysis::generateResampledCurve(const std::string& name, double step, const double* real,
                                                  const double_complex*, unsigned count) {
  if (!options.getFlagGenerateResampledCurves() || real == nullptr) return;
  using curvePlotProperties::data_type;
  const cCurvePlotDataType* volts =
      file.addType("V", curvePlotProperties::parameterized_double, std::string("V"));
  const cCurvePlotDataType* seconds =
      file.addType("sec", curvePlotProperties::data_double, curvePlotDataType::second);
  cCurvePlotVariable& curve = section.mVariables[section.addVariable(volts, "Resampled(" + name + ")")];
  curve.xType = seconds;
  if (!curve.setSize(count)) return;
  double* x = curve.values<double>();
  double* y = x + count;
  for (unsigned i = 0; i < count; ++i) {
    // The axis starts at 0 whatever the operand's own start was: with step 0.25, sample 3 is at
    // 0.75 even for a curve that begins at 2.
    x[i] = double(i) * step;
    y[i] = real[i];
  }
}

// ---- transforms

template <class T, class S>
void cConvolutionAnalysis::writeRotated(T* y, const S* r, unsigned length, double scale) const {
  for (unsigned k = 0; k < length; ++k) {
    // The sum is widened to 64 bits so that it cannot wrap before the modulo. With length 10 and
    // rotation 6, r[4] goes to index 0 and r[0] to index 6.
    const unsigned at = unsigned((uint64_t(k) + rotation) % length);
    storeLag(y[at], lagRe(r[k]) * scale, lagIm(r[k]) * scale);
  }
}

bool cConvolutionAnalysis::computeConvolutionRealFFT(double* y, unsigned length, double step, bool correlation) {
  resizeFFTVector(true, length, false);
  resizeFFTVector(false, length, false);
  if (!transforms.realFFT(firstReal.get(), firstSpectrum.get(), length) ||
      !transforms.realFFT(secondReal.get(), secondSpectrum.get(), length)) {
    if (length % 2 != 0) message = "The FFT on real time values can only be computed on an even number of points.";
    return false;
  }
  for (unsigned k = 0; k < length / 2 + 1; ++k) {
    // Conjugating the first spectrum turns the product from a convolution into a correlation, so
    // the operand order matters: swapping the curves reverses the lags.
    const double_complex a = correlation ? lagConjugate(firstSpectrum[k]) : firstSpectrum[k];
    firstSpectrum[k] = lagProduct(a, secondSpectrum[k]);
  }
  // The inverse writes over the first operand's samples, which are no longer needed. It leaves a
  // factor of length in the sums, so the scale below divides by length as well as multiplying by
  // step.
  if (!transforms.realInverseFFT(firstSpectrum.get(), firstReal.get(), length)) return false;
  writeRotated(y, firstReal.get(), length, step / double(length));
  return true;
}

bool cConvolutionAnalysis::computeAutoCorrelationRealFFT(double* y, unsigned length, double step) {
  resizeFFTVector(true, length, false);
  if (!transforms.realFFT(firstReal.get(), firstSpectrum.get(), length)) {
    if (length % 2 != 0) message = "The FFT on real time values can only be computed on an even number of points.";
    return false;
  }
  for (unsigned k = 0; k < length / 2 + 1; ++k) {
    const double_complex& s = firstSpectrum[k];
    // The product of a spectrum with its own conjugate is its squared magnitude, which is real:
    // {3, 4} becomes {25, 0}. One forward transform therefore replaces two.
    firstSpectrum[k] = {s.re * s.re + s.im * s.im, 0.0};
  }
  if (!transforms.realInverseFFT(firstSpectrum.get(), firstReal.get(), length)) return false;
  writeRotated(y, firstReal.get(), length, step / double(length));
  return true;
}

template <class T>
bool cConvolutionAnalysis::computeConvolutionComplexFFT(T* y, unsigned length, double step, bool correlation) {
  resizeFFTVector(true, length, true);
  resizeFFTVector(false, length, true);
  if (!transforms.FFT(firstComplex.get(), firstSpectrum.get(), length) ||
      !transforms.FFT(secondComplex.get(), secondSpectrum.get(), length)) {
    return false;
  }
  // Complex samples have no symmetric half to leave out, so all length bins are multiplied, unlike
  // the real version.
  for (unsigned k = 0; k < length; ++k) {
    const double_complex a = correlation ? lagConjugate(firstSpectrum[k]) : firstSpectrum[k];
    firstSpectrum[k] = lagProduct(a, secondSpectrum[k]);
  }
  if (!transforms.inverseFFT(firstSpectrum.get(), firstComplex.get(), length)) return false;
  writeRotated(y, firstComplex.get(), length, step / double(length));
  return true;
}

template <class T>
bool cConvolutionAnalysis::computeAutoCorrelationComplexFFT(T* y, unsigned length, double step) {
  resizeFFTVector(true, length, true);
  if (!transforms.FFT(firstComplex.get(), firstSpectrum.get(), length)) return false;
  for (unsigned k = 0; k < length; ++k) {
    const double_complex& s = firstSpectrum[k];
    // The imaginary part is set to exactly zero, so no rounding residue from a general complex
    // product enters the inverse.
    firstSpectrum[k] = {s.re * s.re + s.im * s.im, 0.0};
  }
  if (!transforms.inverseFFT(firstSpectrum.get(), firstComplex.get(), length)) return false;
  writeRotated(y, firstComplex.get(), length, step / double(length));
  return true;
}

// r[k] = Σ conj(z[j])·z[(j + k) mod L]: the circular sums the transform
// path computes, so both give the same lags and values.
template <class T>
void cConvolutionAnalysis::computeAutoCorrelationDirect(T* y, unsigned length, double step) {
  for (unsigned k = 0; k < length; ++k) {
    double re = 0.0, im = 0.0;
    // The index m runs k places ahead of j and wraps at the end: for length 4 and k = 3 it takes
    // 3, 0, 1, 2. The work grows with the square of length.
    for (unsigned j = 0, m = k; j < length; ++j, m = m + 1 == length ? 0 : m + 1) {
      if constexpr (std::is_same_v<T, double>) {
        re += firstReal[j] * firstReal[m];
      } else {
        const double_complex product = lagProduct(lagConjugate(firstComplex[j]), firstComplex[m]);
        re += product.re;
        im += product.im;
      }
    }
    const unsigned at = unsigned((uint64_t(k) + rotation) % length);
    // The scale is step alone, as no inverse transform has added a factor of length. The rotation
    // matches writeRotated, so the lag axis fits either path.
    storeLag(y[at], re * step, im * step);
  }
}

}  // namespace ox3
