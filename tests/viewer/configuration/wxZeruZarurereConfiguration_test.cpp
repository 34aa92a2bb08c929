/*
 * Pins the values a freshly built configuration record starts with and the values it works out
 * from its fields. One test reads an untouched const record, so a changed default shows up there.
 * The other changes a single record step by step, each step building on the state left before:
 * grid colours against the dark and then the white background, then the UTC offset, the ruler flag
 * and the browser parameter names.
 */
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zeruZarurereConfiguration;

TEST(wxZeruZarurereConfigurationTest, DefaultsOfTheFieldsTheViewerReads) {
  const wxZeruZarurereConfiguration configuration;
  EXPECT_FALSE(configuration.mUseWhiteBackground);
  EXPECT_EQ(configuration.symbolSize, 5);
  EXPECT_EQ(configuration.highlightColor, 0xFF0CA2F8u);
  EXPECT_TRUE(configuration.useHighlightColor);
  EXPECT_EQ(configuration.highlightLineWidthIncrease, 2);
  EXPECT_EQ(configuration.colorizedLineWidthIncrease, 2);
  EXPECT_EQ(configuration.browserParameterKind, browser_run_indices_and_values);
  EXPECT_EQ(int(configuration.digitalRepresentation), 4);
  EXPECT_TRUE(configuration.plotTextFont.empty());
  EXPECT_TRUE(configuration.timeZoneName.empty());
  EXPECT_EQ(configuration.utcOffset, 0.0);
  EXPECT_FALSE(configuration.applicationClosing);
  EXPECT_TRUE(configuration.dragAndDropEntries.empty());

  const wxCurveStyle& plain = configuration.defaultCurveStyle;
  EXPECT_EQ(plain.realColour, 0x808080u);
  EXPECT_EQ(plain.realLineStyle, curveStyle::solid_line);
  EXPECT_EQ(plain.realSymbol, curveStyle::no_symbol);
  for (const wxCurveStyle* style : {&configuration.frequencyCurveStyle, &configuration.matrixCurveStyle}) {
    EXPECT_EQ(style->realSymbol, curveStyle::automatic_symbol);
    EXPECT_EQ(style->imagSymbol, curveStyle::automatic_symbol);
  }
  EXPECT_EQ(configuration.frequencyCurveStyle.imagLineStyle, curveStyle::solid_line);
  EXPECT_EQ(configuration.matrixCurveStyle.realLineStyle, curveStyle::automatic_line);
  EXPECT_EQ(configuration.digitalCurveStyle.realLineStyle, curveStyle::solid_line);
  EXPECT_EQ(configuration.digitalCurveStyle.realSymbol, curveStyle::no_symbol);
}

TEST(wxZeruZarurereConfigurationTest, BackgroundGridAndTime) {
  wxZeruZarurereConfiguration configuration;
  EXPECT_EQ(configuration.getBackgroundColor(), 0u);
  EXPECT_EQ(configuration.getForegroundColor(), 0xFFFFFFFFu);
  configuration.gridColor = 0x0A1420;
  // Red 0x20, green 0x14, blue 0x0A, each halfway to black, truncated.
  EXPECT_EQ(configuration.getCoarseGridColor(), 0x050A10u);
  // The fine grid keeps a quarter of each channel, truncated: 0x0A becomes 2, 0x14 becomes 5 and
  // 0x20 becomes 8.
  EXPECT_EQ(configuration.getFineGridColor(), 0x020508u);
  configuration.setFlagUseWhiteBackground(true);
  // Switching the background re-derives the grid colour.
  EXPECT_EQ(configuration.gridColor, 0xA0A0A0u);
  // The switch has just overwritten the test colour, so it is set again; the blend expected below
  // is worked out from 0x0A1420, not from 0xA0A0A0.
  configuration.gridColor = 0x0A1420;
  EXPECT_TRUE(configuration.mUseWhiteBackground);
  EXPECT_EQ(configuration.getBackgroundColor(), 0xFFFFFFFFu);
  EXPECT_EQ(configuration.getForegroundColor(), 0u);
  // On white each channel goes halfway to 255 instead of to 0: (10 + 255) / 2 = 132 = 0x84, and
  // likewise 0x14 gives 0x89 and 0x20 gives 0x8F.
  EXPECT_EQ(configuration.getCoarseGridColor(), 0x84898Fu);

  int offset = 1;
  configuration.utcOffset = -5.5;
  EXPECT_TRUE(configuration.checkIfLocalTimeIsUsed(offset));
  // The offset is held in hours and handed out in seconds, fractions included: -5.5 * 3600 =
  // -19800. Starting from 1 proves that the call wrote it.
  EXPECT_EQ(offset, -19800);
  configuration.timeZoneType = 3;
  EXPECT_FALSE(configuration.checkIfLocalTimeIsUsed(offset));

  EXPECT_FALSE(configuration.getFlagDrawValuesOnRuler());
  configuration.rulerStyle = ruler_simple_values;
  EXPECT_TRUE(configuration.getFlagDrawValuesOnRuler());
  EXPECT_EQ(browser_parameter_type_to_string(2u), "Parameter Values");
  EXPECT_EQ(browser_parameter_type_to_string(browser_parameter_hierarchy), "Parameter Hierarchy");
  // A number past the last kind yields an empty string rather than a neighbouring name.
  EXPECT_EQ(browser_parameter_type_to_string(4u), "");
  // The default kind, indices with values, does not count here; the plain values kind does.
  EXPECT_FALSE(configuration.checkBrowserShowsParameterValues());
  configuration.browserParameterKind = browser_parameter_values;
  EXPECT_TRUE(configuration.checkBrowserShowsParameterValues());
}

}  // namespace
