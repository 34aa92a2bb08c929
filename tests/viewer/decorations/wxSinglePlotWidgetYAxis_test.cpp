#include "viewer/decorations/wxSinglePlotWidgetYAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/gui/gtkRightToLeftTestSupport.h"
#include "tests/viewer/decorations/decorationsTestSupport.h"

namespace {

using namespace ox3::test;

// A y axis from height 0 with its line at column 60.
class wxSinglePlotWidgetYAxisTest : public decorationsFixture {
 protected:
  wxSinglePlotWidgetYAxis axis{configuration};

  void SetUp() override {
    decorationsFixture::SetUp();
    axis.axisPosition = 60;
    axis.maxLabelWidth = 100;
  }
  void showLinear(double min, double pixelsPerValue) {
    axis.originPixel = 0;
    axis.minValue = min;
    axis.setPixelPerValue(pixelsPerValue);
  }
};

TEST_F(wxSinglePlotWidgetYAxisTest, CentresLabelsOnTicksAndKeepsThemClearOfTheTitle) {
  showLinear(0, 40);  // 0 ... 10.375 on 415 pixels
  int height = 0;
  measure([&](gtkOxMemoryDrawContextInverted& dc) {
    axis.computeAxesTicks(dc, 300, 415);
    int width = 0;
    axis.computeTicksLabeTextExtent(dc, width, height);
  });
  ASSERT_GT(height, 8);
  ASSERT_EQ(axis.tickLabels.size(), 11u);  // 0 ... 10
  for (unsigned i = 0; i <= 10; ++i) {
    const auto& tick = axis.tickLabels[i];
    EXPECT_EQ(tick.pixel, 40.0 * i);
    EXPECT_EQ(tick.kind, i == 0 ? 0u : i % 2 ? 2u : 1u);
    // 10 at 400 lies within a label height + 7 of the top (415).
    const bool labelled = i % 2 == 0 && i < 10;
    EXPECT_EQ(tick.text, !labelled ? "" : i == 0 ? "0.0" : std::to_string(i) + ".") << i;
    EXPECT_EQ(tick.labelPosition, labelled ? static_cast<int>(40 * i) + height / 2 : -1) << i;
  }
  axis.label.clear();  // without a title labels may reach the end
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 300, 415); });
  EXPECT_EQ(axis.tickLabels[10].text, "10.");
  axis.flagLogarithmic = true;  // never laid out
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 300, 415); });
  EXPECT_TRUE(axis.tickLabels.empty());
}

TEST_F(wxSinglePlotWidgetYAxisTest, NamesEnumeratedValuesAndNarrowsWideLabels) {
  axis.enumStrings = {"low", "mid", "high"};
  showLinear(0, 400);  // 0 ... 2.5 on 1000 pixels: ticks 0.1, labels 0.2
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 300, 1000); });
  std::vector<std::string> labels;
  for (const auto& tick : axis.tickLabels)
    if (!tick.text.empty()) labels.push_back(tick.text);
  const std::vector<std::string> expected = {"low", "0.2", "0.4", "0.6", "0.8", "mid",
                                             "1.2", "1.4", "1.6", "1.8", "high", "2.2", "2.4"};
  EXPECT_EQ(labels, expected);

  // Three decimals do not fit 5 pixels; two are the least, however wide.
  measure([&](gtkOxMemoryDrawContextInverted& dc) {
    int precision = 0, width = 0, height = 0;
    axis.computeLabelPrecision(dc, 1000, 1000.005, 0.001, precision, 100, width, height);
    EXPECT_EQ(precision, 3);
    axis.computeLabelPrecision(dc, 1000, 1000.005, 0.001, precision, 5, width, height);
    EXPECT_EQ(precision, 2);
    EXPECT_GT(width, 5);
    EXPECT_EQ(width, textWidth(dc, axis.doubleToStr(2, 1000.005)));  // the last one measured
  });
}

TEST_F(wxSinglePlotWidgetYAxisTest, DrawsLineTicksLabelsAndHorizontalGrids) {
  showLinear(0, 40);
  cDecorationImage image = makeImage(200, 400);
  int widest = 0, height = 0, titleWidth = 0;
  paint(image, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.computeAxesTicks(dc, 200, 400);
    axis.computeTicksLabeTextExtent(dc, widest, height);
    titleWidth = textWidth(dc, "y");
    axis.draw(dc, 200, 400, colourWords::red, 0, 0, false, true);
  });
  for (int row : {1, 200, 399}) EXPECT_TRUE(image.ink(60, row)) << row;  // the axis line
  EXPECT_FALSE(image.ink(61, 100));
  // Ticks leftward from the line: 5 pixels at a label (80), 3 without (40).
  for (int column = 55; column <= 59; ++column) EXPECT_TRUE(image.ink(column, 80)) << column;
  for (int column = 57; column <= 59; ++column) EXPECT_TRUE(image.ink(column, 40)) << column;
  EXPECT_FALSE(image.ink(56, 40));
  EXPECT_FALSE(image.ink(55, 81));
  // Labels start at 60 - widest - 17, their top half a label above the tick.
  const int labelX = 60 - widest - 17;
  EXPECT_GT(image.inkCount(labelX, labelX + widest + 1, 80 - height / 2 - 2, 80 + height / 2 + 2), 0);
  EXPECT_EQ(image.inkCount(labelX + widest + 1, 54, 60, 100), 0);
  // The title hangs from 5 rows below the top, 10 pixels left of the line.
  EXPECT_GT(image.inkCount(60 - titleWidth - 10, 60, 380, 396), 0);

  cDecorationImage grid = makeImage(200, 400, colourWords::white);
  configuration.mUseWhiteBackground = true;
  paint(grid, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.drawGridFine(dc, true, true, true, 0, 70, 0, 150, 250);
    axis.drawGridCoarse(dc, true, true, true, 0, 70, 0, 150, 250);
    axis.drawGridZero(dc, true, true, true, 0, 70, 0, 150, 250);
  });
    EXPECT_EQ(grid.pixel(100, 40), configuration.getFineGridColor());
  EXPECT_EQ(grid.pixel(100, 80), configuration.getCoarseGridColor());
  EXPECT_EQ(grid.pixel(100, 280), colourWords::white);  // above yTop
  EXPECT_EQ(grid.pixel(60, 80), colourWords::white);    // left of xMin
  axis.flagScrollBarNeeded = true;
  EXPECT_TRUE(axis.checkMouseIsOverScrollBar(56, 100, 200, 400));
  EXPECT_FALSE(axis.checkMouseIsOverScrollBar(53, 100, 200, 400));
}

// In a right-to-left language the labels "0.0", "2.", … "8." are drawn as
// in any other: the axis is the same, pixel for pixel.
TEST_F(wxSinglePlotWidgetYAxisTest, LabelsReadLeftToRightInARightToLeftLanguage) {
  showLinear(0, 40);
  constexpr int kWidth = 200, kHeight = 400;
  const auto drawn = [&] {
    cDecorationImage image = makeImage(kWidth, kHeight);
    paint(image, [&](gtkOxMemoryDrawContextInverted& dc) {
      axis.computeAxesTicks(dc, kWidth, kHeight);
      axis.draw(dc, kWidth, kHeight, colourWords::black, 0, 0, false, true);
    });
    std::vector<unsigned> pixels;
    for (int row = 1; row <= kHeight; ++row)
      for (int column = 0; column < kWidth; ++column) pixels.push_back(image.pixel(column, row));
    return pixels;
  };
  const std::vector<unsigned> leftToRight = drawn();
  ASSERT_EQ(axis.tickLabels[2].text, "2.");
  ox3::test::gtkTestRightToLeftLanguage hebrew("he_IL");
  if (!hebrew.ok()) GTEST_SKIP() << hebrew.failure();
  ASSERT_EQ(pango_context_get_base_dir(gtk_widget_get_pango_context(widget->getGtkWidget())), PANGO_DIRECTION_RTL)
      << "the plot's widget lays out right to left";
  EXPECT_TRUE(drawn() == leftToRight) << "the labels are not drawn as in a left-to-right language";
}

TEST_F(wxSinglePlotWidgetYAxisTest, LabelsThatPrintAlikeReadAsDistancesAndOnlyTheReferenceIsDrawn) {
  // 0.999895 ... 1.0000925 on 790 pixels (4e6 px per unit): the span
  // holds 1e-5 nineteen times, so ticks every 1e-5 (40 px, from 0.9999 at
  // 20) with every second labelled. Five decimals are needed; a width of
  // 5 pixels leaves two, at which every label reads "1.". No tick is 0,
  // so the label of 1.0 (j = 10, the smallest rounding error) stays
  // absolute and the others become distances to it, written with the
  // same two decimals.
  axis.axisPosition = 100;
  axis.maxLabelWidth = 5;
  showLinear(0.999895, 4e6);
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 200, 790); });
  ASSERT_EQ(axis.tickLabels.size(), 20u);
  ASSERT_EQ(axis.referenceLabelIndex, 10);
  const char* deltas[] = {"-1.e-4", "-8.e-5", "-6.e-5", "-4.e-5", "-2.e-5",
                          "1.",     "2.e-5",  "4.e-5",  "6.e-5",  "8.e-5"};
  int widest = 0, height = 0;
  measure([&](gtkOxMemoryDrawContextInverted& dc) {
    for (const char* text : deltas) {
      int w = 0, h = 0;
      dc.getDcTextExtent(ox3::cOxString(text), w, h);
      widest = std::max(widest, w), height = std::max(height, h);
    }
  });
  for (unsigned j = 0; j < 20; ++j) {
    const auto& tick = axis.tickLabels[j];
    EXPECT_NEAR(tick.value, 0.9999 + j * 1e-5, 1e-12) << j;
    EXPECT_NEAR(tick.pixel, 20.0 + 40 * j, 1e-4) << j;
    EXPECT_EQ(tick.kind, j % 2 ? 2u : 1u) << j;
    EXPECT_EQ(tick.text, j % 2 ? "" : deltas[j / 2]) << j;
    // Centred on the tick: the top edge half the tallest label above it.
    EXPECT_EQ(tick.labelPosition, j % 2 ? -1 : static_cast<int>(height / 2 + tick.pixel)) << j;
  }

  // Without the relative labels only the reference is written; every tick
  // is still drawn, 5 pixels under a label and 3 elsewhere. The data lie
  // within the view: no scroll bar.
  axis.setBoundingBox(0.9999, 1.00009);
  cDecorationImage hidden = makeImage(200, 800), shown = makeImage(200, 800);
  paint(hidden, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.draw(dc, 200, 790, colourWords::red, 0, 0, false, false);
  });
  paint(shown, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.draw(dc, 200, 790, colourWords::red, 0, 0, false, true);
  });
  const int labelX = 100 - widest - 17;
  for (unsigned j = 0; j < 20; ++j) {
    const auto& tick = axis.tickLabels[j];
    const int row = static_cast<int>(tick.pixel);
    const int length = j % 2 ? 3 : 5;
    for (int column = 100 - length; column < 100; ++column) EXPECT_TRUE(hidden.ink(column, row)) << j;
    EXPECT_FALSE(hidden.ink(99 - length, row)) << j;
    if (j % 2) continue;
    const int top = tick.labelPosition, bottom = top - height;
    const int ink = hidden.inkCount(labelX - 2, 94, bottom, top + 2);
    const bool red = shown.redNear(labelX + widest / 2, top - height / 2, height / 2);
    if (j == 10) {
      EXPECT_GT(ink, 0);
      EXPECT_FALSE(red);  // the reference keeps the text colour
      EXPECT_EQ(shown.inkCount(labelX - 2, 94, bottom, top + 2), ink);
    } else {
      EXPECT_EQ(ink, 0) << j;
      EXPECT_TRUE(red) << j;
    }
  }
}

}  // namespace
