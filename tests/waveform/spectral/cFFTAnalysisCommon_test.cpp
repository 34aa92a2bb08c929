/*
 * Checks the resampling of curves onto evenly spaced positions, by linear interpolation between
 * samples. One entry point derives the interval and the number of positions from the curve itself,
 * the other takes both from the caller, who must supply arrays of that size. Real and complex
 * results go to separate output arrays, either of which may be null if the curve does not need it.
 * Refusals return false, and some of them leave a message in the shared object.
 */
#include "waveform/spectral/cFFTAnalysisCommon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/waveform/spectral/spectralTestSupport.h"

namespace {

using namespace ox3;
using test::spectral::numpy;

struct cResampling : test::spectral::cSpectralFixture {
  cFFTAnalysisCommon common;
};

TEST_F(cResampling, WholeRangeIntervalsAndPadding) {
  const unsigned ramp = addXY("ramp", 30, {0, 1, 2, 3}, {0, 10, 20, 30});
  std::vector<double> out(16, -1.0);
  unsigned count = 0;
  // The range 0 to 3 in steps of 0.5 includes both ends, hence 3 / 0.5 + 1 = 7 positions.
  ASSERT_TRUE(common.resampleVector(data, ramp, 0.5, out.data(), nullptr, count));
  EXPECT_EQ(count, 7u);
  for (unsigned k = 0; k < 7; ++k) EXPECT_NEAR(out[k], 5.0 * k, 1e-9) << k;

  // More positions than the data: zeros behind them.
  out.assign(16, -1.0);
  // Positions 7 to 9 stand for x = 3.5 to 4.5, past the last sample. The −1 left at index 10
  // proves that nothing is written beyond the requested count.
  ASSERT_TRUE(common.resampleVectorOnInterval(data, data.mVariables[ramp], 0, 3, 0.5, out.data(), nullptr, 10));
  for (unsigned k = 7; k < 10; ++k) EXPECT_EQ(out[k], 0.0) << k;
  EXPECT_EQ(out[10], -1.0);

  // Before the first sample the first value.
  ASSERT_TRUE(common.resampleVectorOnInterval(data, data.mVariables[ramp], -1, 3, 1, out.data(), nullptr, 5));
  const double expected[] = {0, 0, 10, 20, 30};
  for (unsigned k = 0; k < 5; ++k) EXPECT_NEAR(out[k], expected[k], 1e-10) << k;

  // A step beyond the range: one position.
  ASSERT_TRUE(common.resampleVector(data, ramp, 7.5, out.data(), nullptr, count));
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(out[0], 0.0);

  // An interval ending at 0 keeps its last sample: the limit 0 stays 0.
  const unsigned negative = addXY("negative", 30, {-2, -1, 0}, {1, 2, 3});
  // The limit is widened by a relative factor, which has no effect on 0, so the sample at x = 0
  // must be accepted without any margin. The fourth position, x = 1, is already outside and gives
  // 0.
  ASSERT_TRUE(common.resampleVectorOnInterval(data, data.mVariables[negative], -2, 0, 1, out.data(), nullptr, 4));
  const double ending[] = {1, 2, 3, 0};
  for (unsigned k = 0; k < 4; ++k) EXPECT_NEAR(out[k], ending[k], 1e-10) << k;

  // One sample: its value up to its x, then zeros.
  const unsigned single = addXY("single", 30, {2}, {4});
  ASSERT_TRUE(common.resampleVectorOnInterval(data, data.mVariables[single], 0, 4, 1, out.data(), nullptr, 5));
  const double lone[] = {4, 4, 4, 0, 0};
  for (unsigned k = 0; k < 5; ++k) EXPECT_EQ(out[k], lone[k]) << k;
}

// Interpolation against numpy.interp on uneven samples, for every element
// type; single precision within its rounding.
TEST_F(cResampling, MatchesNumpyInterpForEveryElementType) {
  // The spacing is uneven so that one step can pass a whole sample: going from 1.125 to 1.25 skips
  // the one at 1.2 and lands exactly on the next. The step 0.125 is exact in binary, so the
  // positions equal numpy's.
  const std::vector<double> x = {0.0, 0.13, 0.5, 0.61, 1.2, 1.25, 2.0};
  const std::vector<double> y = {1.0, -0.5, 2.25, 3.0, -1.0, 0.75, 0.5};
  const std::vector<double> reference =
      numpy("x = np.array(" + test::pythonList(x) + ")\ny = np.array(" + test::pythonList(y) +
            ")\nt = np.arange(17) * 0.125\nnp.savetxt(sys.stdout, np.interp(t, x, y), fmt='%.17g')\n");
  ASSERT_EQ(reference.size(), 17u);
  std::vector<double> complexY;
  // Interpolation is linear, so an imaginary part of −2 times the real part lets one reference
  // check both, at twice the tolerance.
  for (double v : y) complexY.insert(complexY.end(), {v, -2 * v});
  for (int kind : {29, 30, 31, 32}) {
    const bool complex = kind == 31 || kind == 32;
    cCurvePlotVariable& curve = data.mVariables[addXY("k" + std::to_string(kind), kind, x, complex ? complexY : y)];
    const double tolerance = kind == 29 || kind == 31 ? 1e-6 : 1e-12;
    std::vector<double> real(17, -9.0);
    std::vector<double_complex> parts(17);
    // A complex curve has no use for the real array, so null is accepted there; a real curve gets
    // both arrays and must fill the real one.
    ASSERT_TRUE(common.resampleVectorOnInterval(data, curve, 0.0, 2.0, 0.125, complex ? nullptr : real.data(),
                                                parts.data(), 17));
    for (unsigned k = 0; k < 17; ++k) {
      if (complex) {
        EXPECT_NEAR(parts[k].re, reference[k], tolerance) << kind << " " << k;
        EXPECT_NEAR(parts[k].im, -2 * reference[k], 2 * tolerance) << kind << " " << k;
      } else {
        EXPECT_NEAR(real[k], reference[k], tolerance) << kind << " " << k;
      }
    }
    // A real curve into complex output only: imaginary parts 0.
    if (!complex) {
      ASSERT_TRUE(common.resampleVectorOnInterval(data, curve, 0.0, 2.0, 0.125, nullptr, parts.data(), 17));
      EXPECT_NEAR(parts[16].re, reference[16], tolerance);
      EXPECT_EQ(parts[16].im, 0.0);
    }
  }
}

TEST_F(cResampling, CurvesOverASweep) {
  addSweep({0.0, 1.0, 2.0, 3.0});
  const unsigned doubles = addDense("d", 18, {0, 10, 20, 30});
  const unsigned floats = addDense("f", 17, {0, 10, 20, 30});
  const unsigned complex = addDense("c", 20, {0, 1, 10, 11, 20, 21, 30, 31});
  std::vector<double> out(7);
  std::vector<double_complex> parts(7);
  unsigned count = 0;
  for (unsigned curve : {doubles, floats}) {
    ASSERT_TRUE(common.resampleVector(data, curve, 0.5, out.data(), nullptr, count));
    EXPECT_EQ(count, 7u);
    EXPECT_NEAR(out[3], 15.0, 1e-9);
  }
  // Values are stored as re, im pairs, so x = 1.5 lies halfway between (10, 11) and (20, 21),
  // giving (15, 16).
  ASSERT_TRUE(common.resampleVector(data, complex, 0.5, nullptr, parts.data(), count));
  EXPECT_NEAR(parts[3].re, 15.0, 1e-9);
  EXPECT_NEAR(parts[3].im, 16.0, 1e-9);
}

TEST_F(cResampling, RefusalsAndThresholds) {
  const unsigned ramp = addXY("ramp", 30, {0, 1, 2, 3}, {0, 10, 20, 30});
  const unsigned complex = addXY("z", 32, {0, 1}, {1, 1, 2, 2});
  std::vector<double> out(8);
  unsigned count = 0;
  // An unknown curve index is refused without a message, as is the type 21 variable below, so the
  // return value has to be tested, not the text.
  EXPECT_FALSE(common.resampleVector(data, 99, 0.5, out.data(), nullptr, count));
  EXPECT_TRUE(common.message.empty());

  cCurvePlotVariable vector(nullptr, root.addType("b", curvePlotProperties::data_type(21), curvePlotDataType::volt),
                            "vector");
  EXPECT_FALSE(common.resampleVectorOnInterval(data, vector, 0, 1, 0.5, out.data(), nullptr, 2));
  EXPECT_TRUE(common.message.empty());

  EXPECT_FALSE(common.resampleVectorOnInterval(data, data.mVariables[ramp], 0, 1, 0.5, nullptr, nullptr, 2));
  EXPECT_EQ(common.getErrorMessage(), "The curve data could not be processed.");
  // Cleared so that the next refusal, a complex curve with only a real array, has to set the same
  // text itself.
  common.message.clear();
  EXPECT_FALSE(common.resampleVectorOnInterval(data, data.mVariables[complex], 0, 1, 0.5, out.data(), nullptr, 2));
  EXPECT_EQ(common.message, "The curve data could not be processed.");

  // A curve over no sweep, and a count no array could hold.
  const unsigned dense = addDense("d", 18, {1, 2});
  EXPECT_FALSE(common.resampleVector(data, dense, 0.5, out.data(), nullptr, count));
  EXPECT_EQ(common.message, "No associated sweep variable found.");
  // About 3e300 positions fit no integer type, so the size has to be rejected before it becomes a
  // count.
  EXPECT_FALSE(common.resampleVector(data, ramp, 1e-300, out.data(), nullptr, count));
  EXPECT_EQ(common.message, "The FFT number of points is too large.");

  // Lowering a negative limit must increase its magnitude, so −2 is multiplied by 1 + 1e-12, while
  // 2 is multiplied by 1 − 1e-12. The float variant uses a coarser factor, since a change of 1e-12
  // would vanish in single precision.
  EXPECT_EQ(cFFTAnalysisCommon::lowerThreshold(-2.0), -2.000000000002);
  EXPECT_EQ(cFFTAnalysisCommon::raiseThreshold(0.0), 0.0);
  EXPECT_EQ(cFFTAnalysisCommon::lowerThreshold(2.0), 2.0 * 0.999999999999);
  EXPECT_EQ(cFFTAnalysisCommon::raiseThreshold(2.0f), 2.0f * 1.0000001f);
}

}  // namespace
