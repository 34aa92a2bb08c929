/*
 * Checks what surrounds the transform: the curves a run creates, their names, types and units, the
 * window weights and the error messages. The arguments carry the input curves in and give access
 * to the result and resampled curves afterwards, while the curves themselves are stored in the
 * results section. createCurve takes a number for the analysis: 0 autocorrelation, 1 correlation,
 * 2 convolution and 3 the FFT, whose direction comes from an option. The runs of one test share
 * options and results, so later ones see the settings and curves of earlier ones.
 */
#include "waveform/spectral/cFFTAnalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/waveform/spectral/spectralTestSupport.h"
#include "waveform/spectral/cConvolutionAnalysis.h"

namespace {

using namespace ox3;
using test::spectral::numpy;
using test::spectral::relativeError;

struct cFFTCurves : test::spectral::cSpectralFixture {
  cFFTAnalysisOptions options;
  cFFTAnalysis analysis{options, results, root};

  // Gives a marker text when the curve has no properties or lacks this one, so a comparison fails
  // with a readable message and no null pointer is followed.
  static std::string fullName(const cCurvePlotVariable& curve) {
    if (curve.properties == nullptr) return "<none>";
    const curvePlotProperties::cProperty* property = curve.properties->findStringDefinedProperty("Full name");
    return property ? property->text : "<none>";
  }
};

TEST_F(cFFTCurves, KindsNameAndTypeTheirCurves) {
  const unsigned real = addXY("vin", 30, {0, 1}, {1, 2});
  const unsigned complex = addXY("vout", 32, {0, 1}, {1, 2, 3, 4});
  options.setFlagGenerateResampledCurves(true);

  cFFTAnalysisArguments bad;
  bad.setFirstArgumentCurve(&data, real);
  // An unknown number is refused before any curve is added, as the still empty results section
  // shows.
  EXPECT_FALSE(analysis.createCurve(4, bad));
  EXPECT_EQ(analysis.message, "Bad type.");
  EXPECT_TRUE(results.mVariables.empty());

  // A complex spectrum from a complex curve, resampled as complex values.
  cFFTAnalysisArguments fft;
  fft.setFirstArgumentCurve(&data, complex);
  ASSERT_TRUE(analysis.createCurveForFFT(fft));
  ASSERT_EQ(results.mVariables.size(), 2u);
  const cCurvePlotVariable& spectrum = fft.resultCurve();
  // The short name uses the plain curve name, while the full name is built from the complete name
  // of the argument.
  EXPECT_EQ(spectrum.name, "FFT(vout)");
  EXPECT_EQ(fullName(spectrum), "FFT(" + fft.getCompleteFirstArgumentName() + ")");
  EXPECT_EQ(int(spectrum.getDataType()), 32);
  EXPECT_EQ(spectrum.getUnitIdentifier(), curvePlotDataType::volt);
  EXPECT_EQ(spectrum.getXAxisUnitIdentifier(), curvePlotDataType::herz);
  EXPECT_EQ(int(fft.firstResampledCurve().getDataType()), 32);
  EXPECT_EQ(fft.firstResampledCurve().name, "Resampled(vout)");
  EXPECT_EQ(fft.firstResampledCurve().getXAxisUnitIdentifier(), curvePlotDataType::second);

  // The inverse direction: a real time signal, complex resampled bins.
  options.setFlagFreqToTime(true);
  cFFTAnalysisArguments inverse;
  inverse.setFirstArgumentCurve(&data, real);
  ASSERT_TRUE(analysis.createCurve(3, inverse));
  EXPECT_EQ(inverse.resultCurve().name, "iFFT(vin)");
  EXPECT_EQ(int(inverse.resultCurve().getDataType()), 30);
  EXPECT_EQ(inverse.resultCurve().getXAxisUnitIdentifier(), curvePlotDataType::second);
  EXPECT_EQ(int(inverse.firstResampledCurve().getDataType()), 32);
  EXPECT_EQ(inverse.firstResampledCurve().getXAxisUnitIdentifier(), curvePlotDataType::herz);
  // The options outlive this run, so the direction is put back before the convolution and
  // correlations.
  options.setFlagFreqToTime(false);

  // A convolution of a real and a complex curve: complex, without a unit.
  cFFTAnalysisArguments convolution;
  convolution.setFirstArgumentCurve(&data, real);
  convolution.setSecondArgumentCurve(&data, complex);
  // Earlier runs have left their curves in the section, so only the growth is compared: one result
  // and two resampled inputs.
  const size_t before = results.mVariables.size();
  ASSERT_TRUE(analysis.createCurve(2, convolution));
  EXPECT_EQ(results.mVariables.size(), before + 3);
  EXPECT_EQ(convolution.resultCurve().name, "vin*vout");
  EXPECT_EQ(fullName(convolution.resultCurve()), "convolution(" + convolution.getCompleteFirstArgumentName() + "," +
                                                      convolution.getCompleteSecondArgumentName() + ")");
  // One complex argument is enough to make the result complex, although vin is real.
  EXPECT_EQ(int(convolution.resultCurve().getDataType()), 32);
  EXPECT_EQ(convolution.resultCurve().type->name, "");
  EXPECT_EQ(convolution.resultCurve().getUnitIdentifier(), curvePlotDataType::undefined_unit);
  // With two arguments the resampled names end in _1 and _2 after the argument's position. The
  // single input of the FFT above has no such ending.
  EXPECT_EQ(convolution.firstResampledCurve().name, "Resampled(vin)_1");
  EXPECT_EQ(convolution.secondResampledCurve().name, "Resampled(vout)_2");
  EXPECT_EQ(int(convolution.secondResampledCurve().getDataType()), 32);

  // Auto-correlation asks for no second argument: one resampled curve.
  cFFTAnalysisArguments autocorrelation;
  autocorrelation.setFirstArgumentCurve(&data, real);
  const size_t count = results.mVariables.size();
  ASSERT_TRUE(analysis.createCurve(0, autocorrelation));
  EXPECT_EQ(results.mVariables.size(), count + 2);
  EXPECT_EQ(autocorrelation.resultCurve().name, "autocorr(vin)");
  // The handle of the second resampled curve stays unset in this case, so code that reads that
  // curve has to check the handle first.
  EXPECT_FALSE(autocorrelation.secondResampledHandle.check());

  cFFTAnalysisArguments correlation;
  correlation.setFirstArgumentCurve(&data, real);
  correlation.setSecondArgumentCurve(&data, real);
  ASSERT_TRUE(analysis.createCurve(1, correlation));
  EXPECT_EQ(correlation.resultCurve().name, "xcorr(vin,vin)");
  EXPECT_EQ(int(correlation.resultCurve().getDataType()), 30);

  // A second argument of a kind no analysis reads.
  cFFTAnalysisArguments text;
  text.setFirstArgumentCurve(&data, real);
  // The first argument is a plain real curve, so the refusal shows that the kind of the second one
  // is checked too.
  text.setSecondArgumentCurve(&data, addDense("bits", 21, {}));
  EXPECT_FALSE(analysis.createCurve(2, text));
  EXPECT_EQ(analysis.message, "Incompatible data type.");
}

TEST_F(cFFTCurves, AResultCurveKeepsANameThatBeginsWithItsOwn) {
  const unsigned vout = addXY("vout", 30, {0, 1}, {1, 2});
  // Three names play together: FFT(vout)_3 begins with the generated name and stays, "spectrum"
  // does not and is replaced, and the third curve already occupies FFT(vout), so the replacement
  // becomes FFT(vout)_1.
  const unsigned kept = results.addVariable(nullptr, "FFT(vout)_3");
  const unsigned renamed = results.addVariable(nullptr, "spectrum");
  results.addVariable(nullptr, "FFT(vout)");
  for (unsigned target : {kept, renamed}) {
    cFFTAnalysisArguments arguments;
    arguments.setFirstArgumentCurve(&data, vout);
    // With a result curve given, the run fills that curve in place, which is why the section still
    // holds three curves at the end.
    arguments.setResultCurve(&results, target);
    ASSERT_TRUE(analysis.createCurve(3, arguments));
  }
  EXPECT_EQ(results.mVariables[kept].name, "FFT(vout)_3");
  EXPECT_EQ(results.mVariables[renamed].name, "FFT(vout)_1");
  // The lookup by name has to follow the renaming as well, not just the name stored in the curve.
  EXPECT_EQ(results.findVariableIndex("FFT(vout)_1"), renamed);
  EXPECT_EQ(results.mVariables.size(), 3u);
}

// Each window type against scipy.signal.windows for an even and an odd
// number of points; type 0 and unknown types give none.
TEST_F(cFFTCurves, WindowsMatchScipy) {
  // The type number is the index into this array, and entry 0 is not read because the loops start
  // at 1. sym=False asks for the periodic form of Hamming and Hann, with a period of n samples and
  // not n - 1.
  const char* scipyWindows[] = {"", "sw.triang(n)", "sw.kaiser(n, 0.5)", "sw.bartlett(n)", "sw.blackman(n)",
                                "sw.hamming(n, sym=False)", "sw.hann(n, sym=False)"};
  std::string program;
  for (long long n : {16LL, 11LL}) {
    for (unsigned type = 1; type <= 6; ++type) {
      program += "n = " + std::to_string(n) + "\nnp.savetxt(sys.stdout, " + scipyWindows[type] + ", fmt='%.17g')\n";
    }
  }
  const std::vector<double> expected = numpy(program);
  // Six windows of 16 and then of 11 weights make 162 numbers. They are read back through a
  // running offset, so both loops must keep the same nesting.
  ASSERT_EQ(expected.size(), 6u * (16 + 11));
  size_t at = 0;
  for (long long n : {16LL, 11LL}) {
    // The length of the window comes from the point count in the options; no curve and no earlier
    // run is needed.
    options.setDimension(n);
    for (unsigned type = 1; type <= 6; ++type) {
      options.windowFunctionType() = type;
      std::vector<double> window;
      ASSERT_TRUE(analysis.computeWindowFunction(window));
      const std::vector<double> reference(expected.begin() + long(at), expected.begin() + long(at + size_t(n)));
      at += size_t(n);
      EXPECT_LT(relativeError(window, reference), 1e-12) << "type " << type << " n " << n;
    }
  }
  std::vector<double> window;
  // False means that there are no weights to apply. A transform with type 0 still runs and leaves
  // its samples unweighted.
  for (unsigned type : {0u, 7u}) {
    options.windowFunctionType() = type;
    EXPECT_FALSE(analysis.computeWindowFunction(window)) << type;
  }
  // N is still 11. This window is symmetric, so its first and last weights are equal; the periodic
  // Hamming and Hann windows do not have that property.
  options.windowFunctionType() = 4;
  ASSERT_TRUE(analysis.computeWindowFunction(window));
  EXPECT_EQ(window.front(), window.back());
}

TEST_F(cFFTCurves, RunsStoreTheirIntervalAndReconcileTheOptions) {
  const unsigned curve = addXY("v", 30, {0, 0.5, 1}, {1, 2, 3});
  // Eight points at 8 Hz fit the 1 s of data. The run stores the data's bounds, 0 and 1, as the
  // interval and fills in the rest: F = 8 / 8 = 1 Hz and a period of 1 / 8 = 0.125 s.
  options.setSamplingFrequency(8.0);
  options.setDimension(8);
  cFFTAnalysisArguments arguments;
  arguments.setFirstArgumentCurve(&data, curve);
  ASSERT_TRUE(analysis.computeFFTAndAddCurve(arguments)) << analysis.message;
  EXPECT_EQ(options.getIntervalStart(), 0.0);
  EXPECT_EQ(options.getIntervalEnd(), 1.0);
  EXPECT_EQ(options.getFundamentalFrequency(), 1.0);
  EXPECT_EQ(options.getSamplingRate(), 0.125);

  // A first argument that names no curve.
  cFFTAnalysisArguments none;
  none.setFirstArgumentCurve(&data, 99);
  EXPECT_FALSE(analysis.computeFFTAndAddCurve(none));
  EXPECT_EQ(analysis.message, "Bad curve index.");
  // Non-monotone x values.
  const unsigned zigzag = addXY("z", 30, {0, 2, 1}, {1, 2, 3});
  cFFTAnalysisArguments unordered;
  unordered.setFirstArgumentCurve(&data, zigzag);
  EXPECT_FALSE(analysis.computeFFTAndAddCurve(unordered));
  EXPECT_EQ(analysis.message, "Can't post-process curves with non-monotone x-axis data.");
}

}  // namespace
