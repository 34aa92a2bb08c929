/*
 * Prepares and frames a Fourier transform run: it creates, types and names the result and
 * resampled curves, and supplies the windows, work buffers and scaling factors.
 * computeFFTAndAddCurve is the way in; it loads the argument, reconciles the options, creates the
 * curves and then hands over to one of the two direction methods. Curve creation first gathers
 * types and names in a cCurveKind, then applies them to the handles in the arguments object. The
 * buffers persist between runs with their capacities beside them, and the resize methods trust
 * those numbers, so pointer and capacity must change together.
 */
#include "waveform/spectral/cFFTAnalysis.h"

#include <algorithm>
#include <cmath>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

// Filled by describeCurveKind and read by createCurveImpl and createResampledCurves. The second
// names stay empty for the kinds that take one argument. The type pointers come from file.addType,
// so this struct does not own them.
struct cFFTAnalysis::cCurveKind {
  const cCurvePlotDataType* resultType = nullptr;
  const cCurvePlotDataType* resultXType = nullptr;
  const cCurvePlotDataType* resampledType = nullptr;
  const cCurvePlotDataType* resampledXType = nullptr;
  std::string name;
  std::string fullName;
  std::string firstName, firstFullName;
  std::string secondName, secondFullName;
};

// Keeps references only, so changes made to the options between runs take effect in the next run.
cFFTAnalysis::cFFTAnalysis(cFFTAnalysisOptions& options, cCurvePlotDataSection& section, cCurvePlotDataFile& file)
    : options(options), section(section), file(file) {}

// The order matters: the argument must be loaded before createCurve reads its type and name, and
// the direction methods expect the result curve to exist already.
bool cFFTAnalysis::computeFFTAndAddCurve(cFFTAnalysisArguments& arguments) {
  message.clear();
  if (!arguments.loadFirstArgument(message)) return false;
  options.handleRedundantEntries();
  if (!createCurve(result_fft, arguments)) return false;
  const bool done = options.getFlagFreqToTime() ? computeFFTAndAddCurveFreqToTime(arguments)
                                                : computeFFTAndAddCurveTimeToFreq(arguments);
  // Runs after a failed transform too, since the direction method may have stored derived values
  // in the options before it stopped.
  options.handleRedundantEntries();
  return done;
}

// ---- result curves

bool cFFTAnalysis::describeCurveKind(unsigned kind, cFFTAnalysisArguments& arguments, cCurveKind& description) {
  // Rejecting unknown kinds here is what lets the default branch of the switch below stand for
  // result_fft alone.
  if (kind >= result_kind_count) {
    message = "Bad type.";
    return false;
  }
  if (!arguments.checkFirstArgument(message)) return false;
  const cCurvePlotVariable& first = arguments.firstArgument();
  const cCurvePlotDataType* type = first.type;
  if (type == nullptr) return false;
  description.firstName = first.name;
  description.firstFullName = arguments.getCompleteFirstArgumentName();
  const bool firstComplex = first.flagComplex();
  bool anyComplex = firstComplex;
  if (kind == result_cross_correlation || kind == result_convolution) {
    if (!arguments.checkSecondArgument(message)) return false;
    const cCurvePlotVariable& second = arguments.secondArgument();
    description.secondName = second.name;
    description.secondFullName = arguments.getCompleteSecondArgumentName();
    // One complex argument is enough to make the result complex, and the resampled curves of both
    // arguments then share that complex type.
    anyComplex = anyComplex || second.flagComplex();
  }
  using curvePlotProperties::data_type;
  const data_type doubles = curvePlotProperties::data_double,
                  realXY = curvePlotProperties::parameterized_double,
                  complexXY = curvePlotProperties::parameterized_double_complex;
  const auto seconds = curvePlotDataType::second, hertz = curvePlotDataType::herz;
  // These are references into description, so b and fullB are simply empty for autocorrelation and
  // the transforms.
  const std::string& a = description.firstName;
  const std::string& b = description.secondName;
  const std::string& fullA = description.firstFullName;
  const std::string& fullB = description.secondFullName;
  // Correlations and convolutions stay on a time axis, and their values carry no name or unit,
  // while the resampled inputs keep those of the first argument.
  if (kind != result_fft) {
    description.resultType = file.addType("", anyComplex ? complexXY : realXY, std::string());
    description.resultXType = file.addType("", doubles, seconds);
    description.resampledType = file.addType(type->name, anyComplex ? complexXY : realXY, type->unit);
    description.resampledXType = file.addType("", doubles, seconds);
  } else if (!options.getFlagFreqToTime()) {
    // A forward result is complex even for real input; only its resampled samples follow the
    // argument's own kind.
    description.resultType = file.addType(type->name, complexXY, type->unit);
    description.resultXType = file.addType("", doubles, hertz);
    description.resampledType = file.addType(type->name, firstComplex ? complexXY : realXY, type->unit);
    description.resampledXType = file.addType("", doubles, seconds);
  } else {
    // The inverse direction swaps the axes: the result runs over seconds, the resampled bins over
    // hertz. The result is typed real at this stage and the bins complex.
    description.resultType = file.addType(type->name, realXY, type->unit);
    description.resultXType = file.addType("", doubles, seconds);
    description.resampledType = file.addType(type->name, complexXY, type->unit);
    description.resampledXType = file.addType("", doubles, hertz);
  }
  switch (kind) {
    case result_autocorrelation:
      description.name = "autocorr(" + a + ")";
      description.fullName = "autocorr(" + fullA + ")";
      break;
    case result_cross_correlation:
      description.name = "xcorr(" + a + "," + b + ")";
      description.fullName = "xcorr(" + fullA + "," + fullB + ")";
      break;
    case result_convolution:
      description.name = a + "*" + b;
      description.fullName = "convolution(" + fullA + "," + fullB + ")";
      break;
    default: {
      const char* function = options.getFlagFreqToTime() ? "iFFT(" : "FFT(";
      description.name = function + a + ")";
      description.fullName = function + fullA + ")";
      break;
    }
  }
  return true;
}

// Keeping a name that already starts with the wanted text makes repeated runs stable: a curve
// called "FFT(v)_2" is not renamed when "FFT(v)" is requested, whereas "old" is. The full name is
// stored in both cases.
void cFFTAnalysis::nameCurve(cPostProcessCurveDescription& handle, const std::string& name,
                             const std::string& fullName) {
  cCurvePlotDataSection& owner = *handle.section;
  cCurvePlotVariable& curve = handle.curve();
  if (curve.name.compare(0, name.size(), name) != 0) {
    curve.name = owner.generateUniqueCurveName(name);
    // The name has just changed under the section's name index, so lookups would otherwise work
    // from outdated entries.
    owner.invalidateCurveNameIndex();
  }
  cCurvePlotProperties properties;
  properties.addProperty("Full name", fullName);
  owner.addCurveProperties(handle.curveIndex, properties);
}

// Nothing is created until the description is complete, so a bad kind or argument leaves the
// section without a new curve. The result stands even if a resampled curve cannot be made, because
// that step reports nothing back.
bool cFFTAnalysis::createCurveImpl(unsigned kind, cFFTAnalysisArguments& arguments, bool withResampled) {
  cCurveKind description;
  if (!describeCurveKind(kind, arguments, description)) return false;
  if (!arguments.createResultVariableIfNecessary(description.resultType, &section, message)) return false;
  nameCurve(arguments.resultHandle, description.name, description.fullName);
  cCurvePlotVariable& result = arguments.resultCurve();
  // Applied to a reused result curve as well, whose types may stem from another kind or direction.
  result.setType(description.resultType);
  result.xType = description.resultXType;
  if (withResampled) createResampledCurves(kind, description, arguments);
  return true;
}

bool cFFTAnalysis::createResultCurve(unsigned kind, cFFTAnalysisArguments& arguments) {
  return createCurveImpl(kind, arguments, false);
}

void cFFTAnalysis::createResampledCurves(unsigned kind, const cCurveKind& description,
                                         cFFTAnalysisArguments& arguments) {
  // Pairs each handle with its names so that one loop serves both arguments. The members are
  // references into arguments and description, which outlive the loop.
  struct cResampled {
    cPostProcessCurveDescription& handle;
    const std::string& name;
    const std::string& fullName;
  };
  std::vector<cResampled> curves = {{arguments.firstResampledHandle, description.firstName,
                                     description.firstFullName}};
  if (kind == result_cross_correlation || kind == result_convolution) {
    curves.push_back({arguments.secondResampledHandle, description.secondName, description.secondFullName});
  }
  for (cResampled& resampled : curves) {
    if (!resampled.handle.createVariableIfNecessary(description.resampledType, &section, message)) return;
    cCurvePlotVariable& curve = resampled.handle.curve();
    curve.setType(description.resampledType);
    curve.xType = description.resampledXType;
    nameCurve(resampled.handle, "Resampled(" + resampled.name + ")", "Resampled(" + resampled.fullName + ")");
  }
}

bool cFFTAnalysis::createCurve(unsigned kind, cFFTAnalysisArguments& arguments) {
  return createCurveImpl(kind, arguments, options.getFlagGenerateResampledCurves());
}

// ---- windows and buffers

bool cFFTAnalysis::computeWindowFunction(std::vector<double>& window) {
  // The length check has to precede the cast, which could otherwise cut a large dimension down to
  // a small, wrong window length.
  if (!checkLength(double(options.getDimension()))) return false;
  const unsigned n = static_cast<unsigned>(options.getDimension());
  switch (options.getWindowFunctionType()) {
    case FFTAnalysisOptions::fft_window_triangular: cFFTInterface::triang(n, window); return true;
    case FFTAnalysisOptions::fft_window_kaiser: cFFTInterface::kaiser(n, 0.5, window); return true;
    case FFTAnalysisOptions::fft_window_bartlett: cFFTInterface::bartlett(n, window); return true;
    case FFTAnalysisOptions::fft_window_blackman_periodic:
      cFFTInterface::blackman(n, window);
      return true;
    case FFTAnalysisOptions::fft_window_hamming_periodic:
      cFFTInterface::hammingPeriodic(n, window);
      return true;
    case FFTAnalysisOptions::fft_window_hann_periodic:
      cFFTInterface::hannPeriodic(n, window);
      return true;
    // Leaves window untouched; the apply methods take false as no weighting.
    default: return false;
  }
}

void cFFTAnalysis::applyWindowFunctionReal() {
  std::vector<double> window;
  const uint64_t n = uint64_t(options.getDimension());
  // Without a window the samples stay as they are, which amounts to a rectangular window. The
  // capacity test keeps the loop inside the buffer when the dimension has grown since it was
  // allocated.
  if (!computeWindowFunction(window) || window.size() != n || realTimeVector == nullptr || n > realTimeCapacity) {
    return;
  }
  for (size_t i = 0; i < n; ++i) realTimeVector[i] *= window[i];
}

void cFFTAnalysis::applyWindowFunctionComplex() {
  std::vector<double> window;
  const uint64_t n = uint64_t(options.getDimension());
  if (!computeWindowFunction(window) || window.size() != n || complexTimeVector == nullptr ||
      n > complexTimeCapacity) {
    return;
  }
  // The same real weight on both parts scales the magnitude and keeps the phase of each sample.
  for (size_t i = 0; i < n; ++i) {
    complexTimeVector[i].re *= window[i];
    complexTimeVector[i].im *= window[i];
  }
}

void cFFTAnalysis::clear() {
  // The capacities must drop to 0 together with the pointers, or the next resize would return
  // early and leave a null buffer in use.
  realTimeCapacity = frequencyCapacity = complexTimeCapacity = 0;
  frequencyVector.reset();
  realTimeVector.reset();
  complexTimeVector.reset();
}

// Growing discards the old samples, and the new doubles are uninitialised, so the caller must
// write every sample before reading it. Releasing the old buffer first means the two are not held
// at the same time.
void cFFTAnalysis::resizeRealTimeVector(size_t count) {
  if (count <= realTimeCapacity) return;
  realTimeVector.reset();
  realTimeVector = std::make_unique_for_overwrite<double[]>(count);
  realTimeCapacity = unsigned(count);
}

// New elements are value-initialised, but only on growth: a buffer that is already large enough
// keeps the values of the previous run.
void cFFTAnalysis::resizeComplexTimeVector(size_t count) {
  if (count <= complexTimeCapacity) return;
  complexTimeVector.reset();
  complexTimeVector = std::make_unique<double_complex[]>(count);
  complexTimeCapacity = unsigned(count);
}

// As with the time vectors, a reused buffer still holds old bins, so code that accumulates into
// bins has to zero them itself.
void cFFTAnalysis::resizeFrequencyVector(size_t count) {
  if (count <= frequencyCapacity) return;
  frequencyVector.reset();
  frequencyVector = std::make_unique<double_complex[]>(count);
  frequencyCapacity = unsigned(count);
}

// The sign decides the factor, because moving outward means shrinking a positive start but
// enlarging a negative one. An interval of 1000 to 2000 becomes 999.9999 to 2000.0002, and a start
// of -1000 becomes -1000.0001.
void cFFTAnalysis::avoidRoundingProblems(double& start, double& end) const {
  const double t = relativeTolerance;
  start = start > 0 ? start * (1 - t) : start * (1 + t);
  end = end > 0 ? end * (1 + t) : end * (1 - t);
}

bool cFFTAnalysis::samplingFrequencyUsable(double fs) {
  // The comparison is false for NaN and for negative values; isfinite is needed only for infinity.
  // 0 passes, as it asks for a derived frequency.
  if (fs >= 0.0 && std::isfinite(fs)) return true;
  message = "Bad sampling Frequency.";
  return false;
}

// Uses the options' number of points, which must not be 0 when a flag is set. For N = 4 one flag
// alone gives 1/4 in its own direction and 1 in the other; both flags give 1/2 each way, so a
// round trip is scaled by 1/4 in either case.
double cFFTAnalysis::normalizationFactor(bool forward) const {
  if (!(forward ? options.getFlagNormalize() : options.getFlagNormalizeInverse())) return 1.0;
  const double n = double(options.getDimension());
  return options.getFlagNormalize() && options.getFlagNormalizeInverse() ? std::sqrt(1.0 / n) : 1.0 / n;
}

}  // namespace ox3
