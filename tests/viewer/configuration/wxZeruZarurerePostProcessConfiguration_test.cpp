/*
 * Checks two settings classes: the switches for measured values, compared values and generated
 * curves, and the post-processing record that contains several tool settings. The switches are
 * tested for their defaults, for curves that are switched together and for vectors of the wrong
 * length. The record is written to a serializer, read into a fresh object, and finally put back to
 * its defaults.
 */
#include "viewer/configuration/wxZeruZarurerePostProcessConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/settings/cDataBaseSerializer.h"
#include "viewer/configuration/wxWaveMeasurementConfiguration.h"

namespace ox3::test {
namespace {

using namespace waveMeasurementConfiguration;

TEST(wxWaveMeasurementConfigurationTest, DefaultsCompanionsAndSizing) {
  wxWaveMeasurementConfiguration m;
  const std::vector<bool> measured = {true, true, true, false, true, true, false, false, false, false, false};
  EXPECT_EQ(m.measuredValuesEnabled, measured);
  const std::vector<bool> compared = {true,  false, false, true,  false, false, false,
                                      false, true,  false, true,  false, false};
  EXPECT_EQ(m.comparedValuesEnabled, compared);
  const std::vector<bool> generated = {true, true,  false, true,  false, false, false,
                                       true, false, true,  true,  false, true};
  EXPECT_EQ(m.generatedCurvesEnabled, generated);
  EXPECT_TRUE(m.getGeneratedCurveEnabled(10));
  EXPECT_FALSE(m.getGeneratedCurveEnabled(11));

  // Curves 2, 8 and 11 are all off by default, and this one call turns on all three.
  m.enableGeneratedCurve(generated_3_std_dev, true);
  EXPECT_TRUE(m.getGeneratedCurveEnabled(2) && m.getGeneratedCurveEnabled(8) && m.getGeneratedCurveEnabled(11));
  // The link runs one way: switching off companion 8 leaves 2 and 11 on.
  m.enableGeneratedCurve(8, false);
  EXPECT_FALSE(m.getGeneratedCurveEnabled(8));
  EXPECT_TRUE(m.getGeneratedCurveEnabled(2) && m.getGeneratedCurveEnabled(11));
  // Switching off works for a group too: 7 and 10 were on by default and go off with 1.
  m.enableGeneratedCurve(1, false);
  EXPECT_FALSE(m.getGeneratedCurveEnabled(7) || m.getGeneratedCurveEnabled(10));

  // With five elements, index 7 lies past the end. The getter answers false, and the setter first
  // brings the vector back to its 11 elements.
  m.measuredValuesEnabled.resize(5);
  EXPECT_FALSE(m.getMeasuredValuesEnabled(measure_local_min));
  m.enableMeasuredValues(measure_local_min, true);
  EXPECT_EQ(m.measuredValuesEnabled.size(), 11u);
  EXPECT_TRUE(m.getMeasuredValuesEnabled(7));
  // Index 11 is one past the last valid one, so the call changes no size.
  m.enableMeasuredValues(11, true);
  EXPECT_EQ(m.measuredValuesEnabled.size(), 11u);
  m.comparedValuesEnabled.resize(20, true);
  m.enableComparedValues(0, false);
  EXPECT_EQ(m.comparedValuesEnabled.size(), 13u) << "a longer vector is cut";

  EXPECT_EQ(m.getMeasuredValuesAsString(measure_local_peak_to_peak), "Local Peak to Peak (between cursors)");
  EXPECT_EQ(m.getMeasuredValuesAsShortString(6u), "Global PP");
  EXPECT_EQ(m.getMeasuredValuesAsString(10u), "");
  EXPECT_EQ(m.getComparedValuesAsString(compare_3_std_dev), "3 * Standard Deviation");
  EXPECT_EQ(m.getComparedValuesAsShortString(11u), "Rel Int Diff");
  EXPECT_EQ(m.getComparedValuesAsString(12u), "");
  EXPECT_EQ(m.getGeneratedCurveAsString(6u), "");
  EXPECT_EQ(m.getGeneratedCurveAsString(generated_minus_envelope), "- Envelope");
  EXPECT_EQ(m.getGeneratedCurveAsShortString(8u), "+ 3 * Std Dev");
  // The three full vectors have 11 + 13 + 13 = 37 elements but the menus offer 28, so an index can
  // be valid without having a text.
  EXPECT_EQ(m.getNbMeasuredValuesInMenu() + m.getNbComparedValuesInMenu() + m.getNbGeneratedCurvesInMenu(), 28u);
}

TEST(wxZeruZarurerePostProcessConfigurationTest, WrittenAndReadBackWithTheReadersCompletions) {
  wxZeruZarurerePostProcessConfiguration written;
  // The values differ from the defaults checked at the end (-7 against 350, 8192 against 1024, 640
  // against 300), so a field lost on the way would show.
  written.reservedA = -7;
  written.reservedB = 12;
  written.recordChanged = true;
  written.eyeDiagram.setTimeInterval(1e-9);
  written.eyeDiagram.restrictToInterval(0.0, 1.0);
  written.fft.setDimension(8192);
  written.fft.restrictToInterval(2.0, 3.0);
  written.convolution.setSamplingFrequency(5e6);
  written.plot3d.mMinimumWidth = 640;
  written.reduction.doubleOptions[0] = 0.25;
  ox3::cDataBaseSerializer s;
  written.serialize(s);
  // reservedA: tag 16 and -7.
  const std::string bytes = s.getBufferAsString();
  ASSERT_GE(bytes.size(), 8u);
  // The length 8 must be given because the text contains zero bytes, at which a plain literal
  // would end. Both numbers are 32-bit little endian: 16 is 10 00 00 00 and -7 is f9 ff ff ff.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x10\0\0\0\xf9\xff\xff\xff", 8));

  wxZeruZarurerePostProcessConfiguration read;
  read.deserialize(s);
  EXPECT_EQ(s.unreadSize(), 0u);
  // The flag was true in the written object, yet it is false after reading.
  EXPECT_FALSE(read.recordChanged);
  EXPECT_EQ(read.reservedA, -7);
  EXPECT_EQ(read.reservedB, 12);
  EXPECT_EQ(read.eyeDiagram.getTimeInterval(), 1e-9);
  EXPECT_FALSE(read.eyeDiagram.getFlagRestrictToInterval()) << "the eye reader drops the interval";
  EXPECT_EQ(read.fft.getDimension(), 8192);
  EXPECT_TRUE(read.fft.getFlagRestrictToInterval()) << "until the loader resets it";
  read.resetRestrictToInterval();
  EXPECT_FALSE(read.fft.getFlagRestrictToInterval());
  // The reset also clears the bounds; the start was 2.0 when written.
  EXPECT_EQ(read.fft.getIntervalStart(), 0.0);
  EXPECT_EQ(read.convolution.getSamplingFrequency(), 5e6);
  EXPECT_EQ(read.plot3d.mMinimumWidth, 640);
  EXPECT_EQ(read.reduction.doubleOptions[0], 0.25);

  read.setDefaults();
  EXPECT_EQ(read.reservedA, 350);
  EXPECT_EQ(read.reservedB, 600);
  EXPECT_EQ(read.fft.getDimension(), 1024);
  EXPECT_EQ(read.plot3d.mMinimumWidth, 300);
  EXPECT_EQ(read.getDbType(), 36u);
}

}  // namespace
}  // namespace ox3::test
