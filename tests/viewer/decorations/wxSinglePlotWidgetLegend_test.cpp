#include "viewer/decorations/wxSinglePlotWidgetLegend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/viewer/decorations/legendAnnotationTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;
namespace dft = ox3::derivedCurveFunction;

class wxSinglePlotWidgetLegendTest : public legendAnnotationFixture {
 protected:
  std::vector<wxSinglePlotWidgetData> curves;

  // n real curves named v1 ... vn.
  void addCurves(unsigned n, const wxCurveStyle& style = wxCurveStyle()) {
    if (section.mSweepVariables[0].size() == 0) sweep({0, 1, 2});
    for (unsigned i = 1; i <= n; ++i) curves.push_back(entry(curve(volts, "v" + std::to_string(i), {1, 2, 3}), style));
  }
  wxSinglePlotWidgetLegend legend(unsigned type) {
    wxSinglePlotWidgetLegend result(widget_.get(), configuration, curves);
    result.legendType = type;
    return result;
  }
  // A legend of nbEntries entries whose geometry is set by hand.
  static void legendGeometry(wxSinglePlotWidgetLegend& l, unsigned entries, unsigned visible, int area, int rowHeight) {
    l.nbEntries = entries;
    l.nbVisibleEntries = visible;
    l.entryAreaHeight = area;
    l.height = area + 9;
    l.entryHeight = rowHeight;
    l.plotDataIndices.assign(entries, 0);
    l.flagImagPart.assign(entries, false);
    for (unsigned i = 0; i < entries; ++i) l.plotDataIndices[i] = 2 * i, l.flagImagPart[i] = i % 2 == 1;
  }
};

TEST_F(wxSinglePlotWidgetLegendTest, PlacementNamesAndShowingOnDemand) {
  EXPECT_EQ(singlePlotWidgetLegend::get_nb_legend_types(), 5u);
  const char* names[] = {"No Legend", "Automatically Hidden", "In Plot Window", "On the Left", "On the Right", "", ""};
  for (unsigned t = 0; t < 7; ++t) EXPECT_EQ(singlePlotWidgetLegend::get_legend_type_as_string(t), names[t]) << t;

  wxSinglePlotWidgetLegend empty = legend(0);
  EXPECT_FALSE(empty.showLegendIfPossible(true, 300, 200));  // no entries
  EXPECT_FALSE(empty.checkIfLegendCanBeToggled());

  addCurves(1);
  wxSinglePlotWidgetLegend hidden = legend(1);
  hidden.update(300, 200);
  EXPECT_FALSE(hidden.checkIfLegendIsShown());
  ASSERT_TRUE(hidden.showLegendIfPossible(true, 300, 200));
  EXPECT_EQ(hidden.legendType, 6u);
  EXPECT_EQ(hidden.x0, 300 - hidden.width);
  EXPECT_EQ(hidden.y0, 200 - hidden.height);
  EXPECT_TRUE(hidden.showLegendIfPossible(false, 300, 200));
  EXPECT_EQ(hidden.legendType, 1u);

  wxSinglePlotWidgetLegend inPlot = legend(2);
  inPlot.update(300, 200);
  inPlot.x0 = 5, inPlot.y0 = 7;
  EXPECT_TRUE(inPlot.showLegendIfPossible(true, 300, 200));
  EXPECT_EQ(inPlot.legendType, 2u);
  EXPECT_EQ(inPlot.x0, 5);
  EXPECT_TRUE(inPlot.showLegendIfPossible(false, 300, 200));
  EXPECT_EQ(inPlot.legendType, 0u);
  EXPECT_TRUE(inPlot.showLegendIfPossible(true, 300, 200));
  EXPECT_EQ(inPlot.legendType, 2u);
  EXPECT_EQ(inPlot.x0 + inPlot.width, 300);  // top-right corner, both gaps 0
  EXPECT_EQ(inPlot.y0 + inPlot.height, 200);
  EXPECT_EQ(inPlot.rightGap, 0);
  EXPECT_EQ(inPlot.topGap, 0);

  wxSinglePlotWidgetLegend left = legend(3);
  left.update(300, 200);
  EXPECT_FALSE(left.showLegendIfPossible(true, 300, 200));
  EXPECT_TRUE(left.checkIfLegendIsShown());
}

TEST_F(wxSinglePlotWidgetLegendTest, ThirtyEntriesTakeAtMostHalfTheHeightAndShowTheirNamesWhole) {
  addCurves(30);
  wxSinglePlotWidgetLegend l = legend(2);
  l.update(600, 200);
  int widest = 0, tallest = 0;
  for (unsigned i = 0; i < 30; ++i) {
    int w = 0, h = 0;
    textSize(configuration.legendFont, l.getCurveName(i), w, h);
    widest = std::max(widest, w), tallest = std::max(tallest, h);
  }
  ASSERT_GT(tallest, 0);
  EXPECT_EQ(l.nbEntries, 30u);
  EXPECT_EQ(l.entryHeight, tallest + 2);
  EXPECT_EQ(l.contentWidth, widest + 49);
  const unsigned visible = static_cast<unsigned>(100 / (tallest + 2));
  EXPECT_EQ(l.nbVisibleEntries, visible);
  EXPECT_TRUE(l.checkIfVerticalScrollBarIsUsed());
  EXPECT_EQ(l.width, widest + 49 + 7);  // room for the vertical bar
  EXPECT_FALSE(l.horizontalScrollBarShown);
  EXPECT_EQ(l.entryAreaHeight, int(visible) * (tallest + 2));
  EXPECT_EQ(l.height, l.entryAreaHeight + 9);
  EXPECT_EQ(l.getCurveName(30), "");
  EXPECT_EQ(l.getCurvePtr(30), nullptr);
  EXPECT_EQ(l.getCurvePtr(3), &curves[3]);

  // A plot as wide as the names still shows them whole; a narrower one
  // leaves the legend its width less the frame's columns, and the names
  // scroll sideways, the horizontal bar's strip joining the entry area.
  l.update(widest + 49 + 7 + 2, 200);
  EXPECT_EQ(l.width, widest + 49 + 7);
  EXPECT_FALSE(l.horizontalScrollBarShown);
  l.update(40, 200);
  EXPECT_EQ(l.width, 38);
  EXPECT_TRUE(l.horizontalScrollBarShown);
  EXPECT_EQ(l.entryAreaHeight, int(visible) * (tallest + 2) + 6);

  // Curves removed since the last update: the lists still name them, the
  // queries do not hand them out.
  curves.erase(curves.begin() + 2, curves.end());
  EXPECT_EQ(l.getCurvePtr(3), nullptr);
  EXPECT_EQ(l.getCurveName(3), "");
}

TEST_F(wxSinglePlotWidgetLegendTest, ComplexCurvesGiveAnEntryPerShownPartRealFirst) {
  sweep({0, 1});
  curves.push_back(entry(curve(complexVolts, "z", {1, 2, 3, 4})));
  curves.push_back(entry(curve(volts, "v", {1, 2})));
  wxSinglePlotWidgetLegend l = legend(2);
  l.update(600, 400);
  ASSERT_EQ(l.nbEntries, 3u);
  EXPECT_EQ(l.plotDataIndices, (std::vector<unsigned>{0, 0, 1}));
  EXPECT_EQ(l.flagImagPart, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(l.getFlagImagPart(1));
  EXPECT_FALSE(l.getFlagImagPart(7));

  curves[0].setImagConversion(dft::conversion_none);
  curves[1].setRealConversion(dft::conversion_none);
  l.update(600, 400);
  EXPECT_EQ(l.plotDataIndices, (std::vector<unsigned>{0}));
  EXPECT_EQ(l.flagImagPart, (std::vector<bool>{false}));
}

TEST_F(wxSinglePlotWidgetLegendTest, SectionFlagsShowWhatTellsCurvesApart) {
  sweep({0, 1});
  cCurvePlotDataSection other{"second", nullptr, 101};
  other.addSweepVariable(&seconds, "t", 0);
  const unsigned c = curve(volts, "v", {1, 2});
  curves.push_back(entry(c));
  curves.emplace_back(configuration, wxCurveDescription(&other, other.addVariable(&volts, "w")), xAxis, yAxis);
  wxSinglePlotWidgetLegend l = legend(2);
  l.computeSectionNameGeneFlags();
  EXPECT_EQ(l.sectionNameGeneFlags, (std::vector<bool>{true, false, false, false, false}));
  curves.pop_back();
  l.computeSectionNameGeneFlags();
  EXPECT_TRUE(l.sectionNameGeneFlags[0]);  // never cleared

  // A sweep matrix: curves that differ only in their second index.
  cCurvePlotDataSection matrix{"matrix", nullptr, 102};
  matrix.addSweepVariable(&seconds, "t", 0);
  matrix.addSweepVariable(&volts, "vdd", 0);
  matrix.addSweepVariable(&volts, "vss", 0);
  const unsigned m = matrix.addVariable(&volts, "out");
  curves.clear();
  for (unsigned second : {0u, 2u, 0u}) {
    curves.emplace_back(configuration, wxCurveDescription(&matrix, m), xAxis, yAxis);
    curves.back().curveDescription.postProcessDescription.sweepIndices = {1, second, 3};
  }
  l.computeSectionNameGeneFlags();
  ASSERT_EQ(l.sweepIndexGeneFlags.count(&matrix), 1u);
  EXPECT_EQ(l.sweepIndexGeneFlags[&matrix], (std::vector<bool>{false, true, false}));
  curves.clear();
}

TEST_F(wxSinglePlotWidgetLegendTest, FrameTitleBarSampleAndSelectionArePixelsWhereWorkedOut) {
  configuration.setFlagUseWhiteBackground(true);
  wxCurveStyle style = plainStyle(red);
  addCurves(2, style);
  curves[1].curveDescription.curveStyle.realColour = blue;
  curves[1].flagRealSelected = true;
  wxSinglePlotWidgetLegend l = legend(2);
  l.update(600, 200);
  l.setPosition(600, 200);
  cWidgetPlotImage image(*root_, *widget_, 600, 200);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) { l.draw(dc, 0, 0, 600, 200, black); });

  const int x0 = l.x0, y0 = l.y0, A = l.entryAreaHeight, eh = l.entryHeight;
  ASSERT_FALSE(l.horizontalScrollBarShown);
  ASSERT_FALSE(l.checkIfVerticalScrollBarIsUsed());
  // Whole: the right column of the frame is the image's last.
  ASSERT_EQ(x0 + l.width, 599);
  ASSERT_EQ(y0 + l.height, 200);
  // Frame: the left column and the bottom row; the title bar's line at
  // y0 + A and its left side up to the top.
  for (int row : {y0 + 1, y0 + A / 2, y0 + A + 4}) EXPECT_EQ(image.pixel(x0, row), black) << row;
  for (int column : {x0 + 1, x0 + l.width / 2}) {
    EXPECT_EQ(image.pixel(column, y0), black) << column;
    EXPECT_EQ(image.pixel(column, y0 + A), black) << column;
  }
  // The first entry's sample: a red line from textX - 35 to textX - 5 at
  // the row in the middle of the entry (a line covers the pixels from its
  // start to before its end); nothing red beyond.
  const int textX = x0 + 40, cy = y0 + A - eh / 2;
  for (int column : {textX - 35, textX - 20, textX - 6}) EXPECT_EQ(image.pixel(column, cy), red) << column;
  EXPECT_NE(image.pixel(textX - 36, cy), red);
  EXPECT_NE(image.pixel(textX - 5, cy), red);
  // Its name in the frame colour right of textX, inside the entry's rows.
  EXPECT_GT(image.inkCount(textX, x0 + l.width, cy - eh / 2 + 1, cy + eh / 2), 10);
  // The second entry is selected: its row is filled in the frame colour
  // past its text, with its blue sample one entry lower.
  const int cy2 = cy - eh;
  EXPECT_EQ(image.pixel(textX - 20, cy2), blue);
  // Past the text (which ends 9 pixels before the content's right end).
  const int pastText = x0 + l.contentWidth - 4;
  EXPECT_EQ(image.pixel(pastText, cy2), black);
  EXPECT_NE(image.pixel(pastText, cy), black);
}

TEST_F(wxSinglePlotWidgetLegendTest, DataPointSamplesAreSinglePixelsOrFilledCircles) {
  configuration.setFlagUseWhiteBackground(true);
  configuration.useHighlightColor = false;
  wxCurveStyle style = plainStyle(red);
  style.realLineStyle = curveStyle::data_points;
  addCurves(1, style);
  wxSinglePlotWidgetLegend l = legend(2);
  l.update(300, 200);
  l.entryHeight = 14;
  auto redPixels = [&](bool highlighted) {
    cPlotImage image(*root_, 100, 40);
    image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
      l.drawEntry(dc, 50, 30, style.getRealPen(), false, curveStyle::no_symbol, curveStyle::data_points, highlighted);
    });
    // Samples at columns 20, 30 and 40 on row 30 - 7.
    std::vector<int> found;
    for (int c = 0; c < 100; ++c)
      for (int r = 1; r <= 40; ++r)
        if (image.pixel(c, r) == red) found.push_back(c * 100 + r);
    return found;
  };
  EXPECT_EQ(redPixels(false), (std::vector<int>{20 * 100 + 23, 30 * 100 + 23, 40 * 100 + 23}));
  const std::vector<int> circles = redPixels(true);
  EXPECT_GT(circles.size(), 3u);
  for (int p : circles) {
    const int c = p / 100, r = p % 100;
    EXPECT_TRUE(std::abs(r - 23) <= 2 && (std::abs(c - 20) <= 2 || std::abs(c - 30) <= 2 || std::abs(c - 40) <= 2))
        << c << "," << r;
  }
}

TEST_F(wxSinglePlotWidgetLegendTest, NamesWiderThanTheRoomAreShortenedWithDots) {
  const std::string text(20, 'M');
  addCurves(1);
  wxSinglePlotWidgetLegend l = legend(2);
  int inked = 0;
  auto drawn = [&](auto&& paint) {
    cWidgetPlotImage image(*root_, *widget_, 400, 40);
    image.draw(paint);
    inked = image.inkCount(0, 400, 1, 41);
    return image.pixels();
  };
  // The widths as the plot image's context measures them.
  int w = 0, h = 0;
  std::vector<int> shortened(21, 0);
  drawn([&](gtkOxMemoryDrawContextInverted& dc) {
    dc.getDcTextExtent(cOxString(text), w, h);
    for (size_t n = 0; n <= 20; ++n) dc.getDcTextExtent(cOxString(text.substr(0, n) + "..."), shortened[n], h);
  });
  ASSERT_GT(w, 40);
  // Half the room: 20 × (w/2) / w - 3, 7 bytes (6 for an odd w) and the
  // dots, fewer only while that is still too wide.
  const int room = w / 2;
  size_t n = static_cast<size_t>(std::trunc(20.0 * room / w - 3));
  EXPECT_EQ(n, w % 2 == 0 ? 7u : 6u);
  while (shortened[n] > room && n > 0) --n;
  EXPECT_GE(n, 5u);
  EXPECT_EQ(drawn([&](gtkOxMemoryDrawContextInverted& dc) { l.drawTruncatedText(dc, text, 10, 35, 10 + room); }),
            drawn([&](gtkOxMemoryDrawContextInverted& dc) { dc.dText(text.substr(0, n) + "...", 10, 35); }));
  EXPECT_GT(inked, 50);
  // Room for nothing but the dots.
  EXPECT_EQ(drawn([&](gtkOxMemoryDrawContextInverted& dc) { l.drawTruncatedText(dc, text, 10, 35, 12); }),
            drawn([&](gtkOxMemoryDrawContextInverted& dc) { dc.dText(std::string("..."), 10, 35); }));
  // Enough room: the whole text; no room: nothing.
  EXPECT_EQ(drawn([&](gtkOxMemoryDrawContextInverted& dc) { l.drawTruncatedText(dc, text, 10, 35, 10 + w); }),
            drawn([&](gtkOxMemoryDrawContextInverted& dc) { dc.dText(text, 10, 35); }));
  EXPECT_EQ(drawn([&](gtkOxMemoryDrawContextInverted& dc) { l.drawTruncatedText(dc, text, 10, 35, 10); }),
            drawn([](gtkOxMemoryDrawContextInverted&) {}));
}

TEST_F(wxSinglePlotWidgetLegendTest, KnobOfHundredsOfEntriesKeepsItsMinimumLength) {
  // 200 curves in one 14-pixel row: 1 × 14 / 200 - 4 is negative and is
  // raised to half an entry; top = (14 - 7 - 4) × 1 + 7 + 2.
  wxSinglePlotWidgetLegend l = legend(3);
  legendGeometry(l, 200, 1, 14, 14);
  l.width = 100;
  int top = 0, length = 0;
  l.getScrollBarPosition(top, length);
  EXPECT_EQ(length, 7);
  EXPECT_EQ(top, 12);
  // A press on that knob only records the mouse.
  EXPECT_FALSE(l.scrollToPosition(95, 8));
  EXPECT_EQ(l.lastMouseY, 8);
  EXPECT_EQ(l.firstVisibleEntry, 0u);
  // Below the knob: v = (2 - 7) / (14 - 2 - 7) = -1, the last entry.
  EXPECT_TRUE(l.scrollToPosition(95, 2));
  EXPECT_EQ(l.firstVisibleEntry, 199u);
}

TEST_F(wxSinglePlotWidgetLegendTest, KnobDragsOnBarsTooShortForAKnobMoveNothing) {
  wxSinglePlotWidgetLegend l = legend(3);
  legendGeometry(l, 30, 1, 4, 14);  // H' - 4 = 0
  l.width = 100;
  l.lastMouseY = 50;
  EXPECT_FALSE(l.moveScrollBar(0, 10));
  EXPECT_EQ(l.firstVisibleEntry, 0u);
  l.entryAreaHeight = 9, l.horizontalScrollBarShown = true;  // H' = 3
  EXPECT_FALSE(l.moveScrollBar(0, 10));
  EXPECT_EQ(l.firstVisibleEntry, 0u);

  // An "On the Left" legend of a 20-pixel plot is 4 pixels wide.
  l.width = 4, l.contentWidth = 100, l.lastMouseX = 50;
  EXPECT_FALSE(l.moveHorizontalScrollBar(10, 0));
  EXPECT_EQ(l.horizontalOffset, 0);
  l.width = 3;
  EXPECT_FALSE(l.moveHorizontalScrollBar(10, 0));
  EXPECT_EQ(l.horizontalOffset, 0);
}

TEST_F(wxSinglePlotWidgetLegendTest, ScrollingByEntriesPixelsKeysAndKnobs) {
  wxSinglePlotWidgetLegend l = legend(2);
  legendGeometry(l, 30, 7, 98, 14);
  l.width = 100, l.contentWidth = 150;
  EXPECT_FALSE(l.scroll(true));
  EXPECT_TRUE(l.moveEnd());
  EXPECT_EQ(l.firstVisibleEntry, 23u);
  EXPECT_FALSE(l.scroll(false));
  EXPECT_TRUE(l.movePageUp());
  EXPECT_EQ(l.firstVisibleEntry, 16u);
  EXPECT_TRUE(l.scroll(true));
  EXPECT_EQ(l.firstVisibleEntry, 15u);
  EXPECT_TRUE(l.moveHome());
  EXPECT_EQ(l.firstVisibleEntry, 0u);
  EXPECT_TRUE(l.horizontalScroll(false));
  EXPECT_EQ(l.horizontalOffset, 10);
  EXPECT_TRUE(l.moveTab());
  EXPECT_EQ(l.horizontalOffset, 50);
  EXPECT_FALSE(l.horizontalScroll(false));
  EXPECT_TRUE(l.moveShiftTab());
  EXPECT_EQ(l.horizontalOffset, 0);
  EXPECT_FALSE(l.horizontalScroll(true));

  // K = 7 × 98 / 30 - 4 = 18, P = 76 + 18 + 2 = 96: the knob covers 78 ... 96.
  int top = 0, length = 0;
  l.getScrollBarPosition(top, length);
  EXPECT_EQ(length, 18);
  EXPECT_EQ(top, 96);
  EXPECT_FALSE(l.scrollToPosition(0, 80));
  // dy 10: v = -8 / 78, 23 × (1 + 8/78) = 25.4, limited to 23.
  EXPECT_TRUE(l.scrollToPosition(0, 10));
  EXPECT_EQ(l.firstVisibleEntry, 23u);
  l.getScrollBarPosition(top, length);
  EXPECT_EQ(top, 20);
  // dy 60: v = 42 / 78, trunc(23 × 36/78) = 10.
  EXPECT_TRUE(l.scrollToPosition(0, 60));
  EXPECT_EQ(l.firstVisibleEntry, 10u);

  // Drags: (lastMouseY - my) × 30 / 94 entries; steps of one pixel add up.
  l.lastMouseY = 50;
  for (int my : {49, 48, 47}) {
    EXPECT_FALSE(l.moveScrollBar(0, my));
    EXPECT_EQ(l.lastMouseY, 50);
  }
  EXPECT_TRUE(l.moveScrollBar(0, 46));
  EXPECT_EQ(l.firstVisibleEntry, 11u);
  EXPECT_EQ(l.lastMouseY, 46);

  // Horizontal knob: L = 100 × 100 / 150 - 4 = 62, R = 0 + 62 + 1 = 63.
  int right = 0;
  l.getHorizontalScrollBarPosition(right, length);
  EXPECT_EQ(length, 62);
  EXPECT_EQ(right, 63);
  EXPECT_FALSE(l.horizontalScrollToPosition(30, 0));
  // dx 90: u = (90 - 31) / (100 - 2 - 62) = 1.64, limited to 50.
  EXPECT_TRUE(l.horizontalScrollToPosition(90, 0));
  EXPECT_EQ(l.horizontalOffset, 50);
  // Drag 10 pixels left: 50 - trunc(10 × 150 / 96) = 35.
  EXPECT_TRUE(l.moveHorizontalScrollBar(80, 0));
  EXPECT_EQ(l.horizontalOffset, 35);
  EXPECT_EQ(l.lastMouseX, 80);
}

TEST_F(wxSinglePlotWidgetLegendTest, HitTestsFindEntriesBarsTitleBarAndCloseButton) {
  wxSinglePlotWidgetLegend l = legend(2);
  legendGeometry(l, 30, 7, 98, 14);
  l.x0 = 10, l.y0 = 20, l.width = 100, l.contentWidth = 150;
  bool imag = false;
  EXPECT_EQ(l.getCurveIndex(10, 20 + 98, imag), 0u);
  EXPECT_FALSE(imag);
  EXPECT_EQ(l.getCurveIndex(110, 20 + 84, imag), 2u);  // entry 1
  EXPECT_TRUE(imag);
  EXPECT_EQ(l.getCurveIndex(9, 20 + 98, imag), 0xFFFFFFFFu);
  EXPECT_EQ(l.getCurveIndex(10, 20 + 99, imag), 0xFFFFFFFFu);
  l.firstVisibleEntry = 23;
  EXPECT_EQ(l.getCurveIndex(50, 20, imag), 0xFFFFFFFFu);  // trunc(98 / 14) + 23 = 30: none
  l.firstVisibleEntry = 22;
  EXPECT_EQ(l.getCurveIndex(50, 20, imag), 58u);

  EXPECT_TRUE(l.checkInBBox(11, 21));
  EXPECT_FALSE(l.checkInBBox(10, 21));
  EXPECT_FALSE(l.checkInBBox(110, 50));
  // The vertical bar: columns 94 ... 99 of the legend; with the horizontal
  // bar shown its bottom 7 rows belong to that bar.
  l.horizontalScrollBarShown = true;
  for (int dy = 1; dy <= 7; ++dy) EXPECT_FALSE(l.checkOverScrollBar(10 + 97, 20 + dy)) << dy;
  EXPECT_TRUE(l.checkOverScrollBar(10 + 97, 20 + 8));
  EXPECT_FALSE(l.checkOverScrollBar(10 + 93, 20 + 8));
  EXPECT_TRUE(l.checkOverHorizontalScrollBar(10 + 50, 20 + 6));
  EXPECT_FALSE(l.checkOverHorizontalScrollBar(10 + 50, 20 + 7));
  // The close button: the 9 × 9 square at the right end of the title bar.
  EXPECT_TRUE(l.checkOverCloseButton(10 + 95, 20 + 100));
  EXPECT_FALSE(l.checkOverCloseButton(10 + 91, 20 + 100));
  EXPECT_FALSE(l.checkOverDecoration(10 + 50, 20 + 50));
  EXPECT_TRUE(l.checkOverDecoration(10 + 50, 20 + 103));
  EXPECT_EQ(l.grabX, 50);
  EXPECT_EQ(l.grabY, 103);
  // Dragging the title bar: only a vertical move still moves.
  EXPECT_TRUE(l.moveLegend(60, 133, 300, 200));
  EXPECT_EQ(l.x0, 10);
  EXPECT_EQ(l.y0, 30);
  EXPECT_FALSE(l.moveLegend(60, 133, 300, 200));
  EXPECT_EQ(l.topGap, 200 - 30 - 107);
  EXPECT_TRUE(l.checkLegendIntersectsAxes(20, 0));
  EXPECT_FALSE(l.checkLegendIntersectsAxes(10, 30));

  l.legendType = 6;  // popped up: no title bar to grab
  EXPECT_FALSE(l.checkOverDecoration(10 + 50, 30 + 103));
  l.legendType = 4;  // a side strip has no title bar
  l.height = l.entryAreaHeight;
  EXPECT_FALSE(l.checkOverCloseButton(10 + 95, 30 + 98));
  EXPECT_FALSE(l.moveLegend(0, 0, 300, 200));
  l.legendType = 0;  // hidden
  EXPECT_FALSE(l.checkInBBox(11, 31));
  EXPECT_EQ(l.getCurveIndex(10, 30 + 98, imag), 0xFFFFFFFFu);
  EXPECT_FALSE(l.checkLegendIntersectsAxes(20, 0));
}

TEST_F(wxSinglePlotWidgetLegendTest, SidePlacementsTakeTheirRectangleFromTheWidget) {
  addCurves(3);
  wxSinglePlotWidgetLegend l = legend(4);
  // W = 500: c = min(150, 300); "On the Right" at (W - c + 1, 1) of (c - 2) x (H - 2).
  EXPECT_TRUE(l.setFixedPosition(351, 1, 148, 18));
  EXPECT_FALSE(l.setFixedPosition(351, 1, 148, 18));
  l.update(500, 20);
  EXPECT_EQ(l.height, 18);
  EXPECT_EQ(l.entryAreaHeight, 18);
  EXPECT_EQ(l.nbVisibleEntries, std::min(3u, unsigned(18 / l.entryHeight)));
  l.setPosition(500, 20);
  EXPECT_EQ(l.x0, 351);
  wxSinglePlotWidgetLegend inPlot = legend(2);
  EXPECT_FALSE(inPlot.setFixedPosition(1, 1, 10, 10));
  inPlot.width = 50, inPlot.height = 30;
  inPlot.setPositionImpl(-5, 190, 300, 200);
  EXPECT_EQ(inPlot.x0, 0);
  EXPECT_EQ(inPlot.y0, 170);
  EXPECT_EQ(inPlot.rightGap, 250);
  inPlot.rePositionLegend(400, 300);
  EXPECT_EQ(inPlot.x0, 100);
  EXPECT_EQ(inPlot.y0, 270);
}

}  // namespace
