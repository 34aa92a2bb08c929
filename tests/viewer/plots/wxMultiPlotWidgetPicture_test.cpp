/*
 * Compares exported page pictures with what the plots hold in memory and on screen. Cursor boxes,
 * legend frames and curve colours are read from the plot objects, turned into image rectangles and
 * counted in the PNG by a Python script using GdkPixbuf. Tests put curves and cursors on the page
 * first, then call exportPicture(), which settles the page, writes its picture and saves one
 * plot's buffer for comparison.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"

namespace {

// A rectangle of image pixels (x0 <= x < x1, y0 <= y < y1, y downward).
struct pictureRect {
  int x0, y0, x1, y1;
};

// The plot's y-up rectangle (left, bottom, right, top, edges included) as
// image pixels of a plot `height` rows high.
pictureRect pictureRectOf(int left, int bottom, int right, int top, int height) {
  // Row y of the plot is image row height - y, and the + 1 turns the included last row and column
  // into excluded ends. With a height of 600, (10, 20, 30, 50) becomes x 10 to 31 and y 550 to
  // 581, which is 21 columns and 31 rows.
  return {left, height - top, right + 1, height - bottom + 1};
}

// What GdkPixbuf reads from the files: per rectangle the number of pixels
// of the colour word (0xBBGGRR) in `file`, then the number of pixels in
// which `file` and `other` differ.
std::vector<double> picturePixels(const std::string& file, const std::string& other,
                                  const std::vector<std::pair<pictureRect, unsigned>>& probes) {
  std::string list = "[";
  for (const auto& [r, colour] : probes)
    list += "(" + std::to_string(r.x0) + "," + std::to_string(r.y0) + "," + std::to_string(r.x1) + "," +
            std::to_string(r.y1) + "," + std::to_string(colour) + "),";
  list += "]";
  // Each file is indexed with its own channel count and row stride, so a picture without alpha can
  // be compared with one that has it. The result holds width and height of `file`, then two
  // numbers per probe: probe k has its colour count at 2 + 2 * k and its difference count at 3 + 2
  // * k. Both files must cover the probed rectangles.
  return ox3::test::pythonNumbers(
      "import gi\ngi.require_version('GdkPixbuf', '2.0')\nfrom gi.repository import GdkPixbuf\n"
      "def load(f):\n"
      "    p = GdkPixbuf.Pixbuf.new_from_file(f)\n"
      "    return p, p.get_pixels(), p.get_n_channels(), p.get_rowstride()\n"
      "a, b, n, s = load('" + file + "')\n"
      "o, c, m, t = load('" + other + "')\n"
      "print(a.get_width(), a.get_height())\n"
      "def at(d, k, r, x, y): return tuple(d[y * r + x * k: y * r + x * k + 3])\n"
      "for x0, y0, x1, y1, w in " + list + ":\n"
      "    want = (w & 255, (w >> 8) & 255, (w >> 16) & 255)\n"
      "    box = [(x, y) for y in range(y0, y1) for x in range(x0, x1)]\n"
      "    print(sum(1 for x, y in box if at(b, n, s, x, y) == want),\n"
      "          sum(1 for x, y in box if at(b, n, s, x, y) != at(c, m, t, x, y)))\n");
}

class multiPlotPictureTest : public ox3::test::plotPageFixture<wxAnalogPlotDrawWidgetImpl> {
 protected:
  ox3::cCurvePlotDataSection* tran = nullptr;

  void SetUp() override {
    plotPageFixture::SetUp();
    // A skip or fatal failure in the base returns from the base alone, so this body has to stop by
    // itself before it touches the page.
    if (IsSkipped() || HasFatalFailure()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
    page->createPlotWidget(800, 600, "plot 1");
    settle();
  }
  // The page's picture as a file, and what the plot shows on screen.
  void exportPicture(const std::string& picture, wxSinglePlotWidgetImpl& plot, const std::string& screen) {
    settle();
    std::string name = picture;
    // The page is written as a whole, the second file from one plot's buffer. Their pixels line up
    // when that plot is the only one; the tests with several plots compare the page's picture with
    // itself.
    ASSERT_TRUE(page->exportAsImage(page, 2, name, page->plotWindows, guiRoot())) << sink.all();
    ASSERT_EQ(cairo_surface_write_to_png(plot.plotBuffer.completeBuffer.getSurface(), screen.c_str()),
              CAIRO_STATUS_SUCCESS);
  }
};

TEST_F(multiPlotPictureTest, PictureShowsTheScreenWithoutTheButtonBarAndTheCursorBoxesWhole) {
  configuration.measureDifferences = true;
  wxSinglePlotWidgetImpl& plot = *page->plotWindows.front();
  plotCurve(plot, tran, 1, ox3::test::red);
  plotCurve(plot, tran, 2, ox3::test::blue);
  settle();
  // The second cursor so near the right edge that its boxes must turn left.
  plot.setRuler(30, true);
  plot.setRuler(97, true);
  exportPicture(path("page.png"), plot, path("screen.png"));
  int w = 0, h = 0, barWidth = 0, barHeight = 0;
  plot.getWidgetSize(w, h);
  plot.getButtonBarDimensions(barWidth, barHeight);
  const int left = plot.y2Axis.axisPosition, axis = plot.xAxis.axisPosition;
  // The first three probes cut the image into the bar, all rows below it and the part beside it,
  // so together they cover it once. With w 800 and a bar of 100 x 20, the bar's rectangle is x 699
  // to 799 and y 0 to 20. Their colour is of no account: just the difference counts are read.
  const unsigned foreground = configuration.getForegroundColor(), background = configuration.getBackgroundColor();

  // The x labels: inside the plot area above the x axis, one above the
  // other, each framed whole and with its text inside.
  // The bar's frame covers one row and column more than its size.
  std::vector<std::pair<pictureRect, unsigned>> probes{{{w - barWidth - 1, 0, w, barHeight + 1}, background},
                                                       {{0, barHeight + 1, w, h}, background},
                                                       {{0, 0, w - barWidth - 1, barHeight + 1}, background}};
  std::vector<std::vector<int>> boxes;
  for (const wxSinglePlotWidgetRuler* ruler : {&plot.fixedRuler, &plot.mouseRuler}) {
    ASSERT_TRUE(ruler->flagActive);
    int l = 0, b = 0, r = 0, t = 0;
    ruler->xLabel.getBBox(l, b, r, t, plot.xAxis, plot.y1Axis);
    boxes.push_back({l, b, r, t});
    EXPECT_GE(l, left) << ruler->xPixel;
    EXPECT_LT(r, w) << ruler->xPixel;
    EXPECT_GT(b, axis) << "the tick labels below the x axis stay free";
    // Three probes per label: the top edge as one row, the right edge as one column, and the
    // inside starting two pixels in from the frame.
    probes.push_back({pictureRectOf(l, t, r, t, h), foreground});
    probes.push_back({pictureRectOf(r, b, r, t, h), foreground});
    probes.push_back({pictureRectOf(l + 2, b + 2, r - 2, t - 2, h), background});
  }
  ASSERT_EQ(boxes.size(), 2u);
  // Index 1 is a box's bottom and 3 its top: they are apart when one ends below where the other
  // begins.
  EXPECT_TRUE(boxes[0][3] < boxes[1][1] || boxes[1][3] < boxes[0][1]) << "the two x labels lie apart";

  const std::vector<double> seen = picturePixels(path("page.png"), path("screen.png"), probes);
  ASSERT_EQ(seen.size(), 2 + 2 * probes.size());
  EXPECT_EQ(seen[0], w);
  EXPECT_EQ(seen[1], h);
  // The bar is on screen and not in the picture; all else is the same.
  EXPECT_GT(seen[3], 20) << "the button bar is left out";
  EXPECT_EQ(seen[5], 0) << "below the bar the picture is the screen";
  EXPECT_EQ(seen[7], 0) << "beside the bar the picture is the screen";
  for (size_t k = 0; k < boxes.size(); ++k) {
    const std::vector<int>& box = boxes[k];
    // Two sizes and three area probes of two numbers take the first 8 places; each label then
    // takes 6, so the second starts at 14.
    const size_t at = 8 + 6 * k;
    EXPECT_EQ(seen[at], box[2] - box[0] + 1) << "the box's top edge, whole";
    EXPECT_EQ(seen[at + 2], box[3] - box[1] + 1) << "the box's right edge, whole";
    // The inner rectangle runs from l + 2 to r - 2, which is r - l - 3 columns: 37 for a box from
    // 100 to 140. Background has to be missing from more than 20 of the inner pixels, the text's
    // share.
    const int inside = (box[2] - box[0] - 3) * (box[3] - box[1] - 3);
    EXPECT_LT(seen[at + 4], inside - 20) << "the box holds its text";
  }

  // The value boxes beside the curves keep inside the plot area too.
  const unsigned slots[] = {1u, 0u};
  for (const wxSinglePlotWidgetData& curve : plot.curves) {
    for (const unsigned slot : slots) {
      ASSERT_GT(curve.realRulerAnnotations.size(), slot);
      const singlePlotWidgetAnnotations::wxAnnotation& label = curve.realRulerAnnotations[slot];
      int l = 0, b = 0, r = 0, t = 0;
      // The box depends on the axis the curve is drawn against, so the curve's own y axis is
      // passed.
      label.getBBox(l, b, r, t, plot.xAxis, *curve.realYAxis);
      EXPECT_GE(l, left) << static_cast<const std::string&>(label.text);
      EXPECT_LT(r, w) << static_cast<const std::string&>(label.text);
    }
  }
}

TEST_F(multiPlotPictureTest, LegendLiesWholeInThePlotAreaBelowTheButtonBarOfANarrowPlot) {
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitVertically("middle", false, names));
  ASSERT_TRUE(page->splitVertically("right", false, names));
  settle();
  wxSinglePlotWidgetImpl& plot = *page->plotWindows.back();
  plotCurve(plot, tran, 1, ox3::test::red);
  plotCurve(plot, tran, 2, ox3::test::blue);
  plot.setLegendType(wxSinglePlotWidgetLegend::legend_in_plot);
  plot.showLegend(true);
  int w = 0, h = 0, barWidth = 0, barHeight = 0;
  plot.getWidgetSize(w, h);
  ASSERT_LT(w, 300) << "a narrow plot";
  plot.getButtonBarDimensions(barWidth, barHeight);
  // Into the top right corner of the whole plot, as far as it goes.
  plot.legend.setPosition(w, h);
  plot.fullRedraw();
  exportPicture(path("page.png"), plot, path("screen.png"));

  const wxSinglePlotWidgetLegend& legend = plot.legend;
  ASSERT_TRUE(legend.checkIfLegendIsShown());
  EXPECT_GT(legend.x0, plot.y2Axis.axisPosition);
  // The frame covers width + 1 columns: x0 200 with width 60 reaches from 200 to 260, so x0 +
  // width itself must be inside.
  EXPECT_LT(legend.x0 + legend.width, w) << "the frame's right column lies in the plot";
  EXPECT_GT(legend.y0, plot.xAxis.axisPosition);
  EXPECT_LE(legend.y0 + legend.height, h - barHeight) << "below the button bar";

  int px = 0, py = 0, pw = 0, ph = 0;
  plot.getWidgetPositionAndSize(px, py, pw, ph);
  const unsigned frame = configuration.getAxisColor();
  // The picture shows the whole page, so rectangles in plot pixels are moved by the plot's place
  // on the page.
  auto shifted = [&](pictureRect r) { return pictureRect{r.x0 + px, r.y0 + py, r.x1 + px, r.y1 + py}; };
  const int right = legend.x0 + legend.width, top = legend.y0 + legend.height;
  // The file is compared with itself, which makes the difference counts zero; the colour counts
  // sit at 2, 4 and 6.
  const std::vector<double> seen = picturePixels(
      path("page.png"), path("page.png"),
      {{shifted(pictureRectOf(right, legend.y0, right, top, h)), frame},
       {shifted(pictureRectOf(legend.x0, legend.y0, right, legend.y0, h)), frame},
       {shifted(pictureRectOf(legend.x0, legend.y0, legend.x0, top, h)), frame}});
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[2], legend.height + 1) << "the right side of the frame, whole";
  EXPECT_EQ(seen[4], legend.width + 1) << "the bottom of the frame, whole";
  EXPECT_EQ(seen[6], legend.height + 1) << "the left side of the frame, whole";
}

TEST_F(multiPlotPictureTest, EveryCurveOfAPageGetsAColourOfItsOwn) {
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitVertically("right", false, names));
  settle();
  wxSinglePlotWidgetImpl& left = *page->plotWindows.front();
  wxSinglePlotWidgetImpl& right = *page->plotWindows.back();
  // The same colour three times, as three runs' curves of one name come.
  plotCurve(left, tran, 1, ox3::test::red);
  plotCurve(left, tran, 2, ox3::test::red);
  plotCurve(right, tran, 1, ox3::test::red);
  // A colour no curve of the page shows is kept.
  plotCurve(right, tran, 2, ox3::test::colourWords::green);
  ASSERT_EQ(left.curves.size(), 2u);
  ASSERT_EQ(right.curves.size(), 2u);
  // Order is left's two curves, then right's two. The mask keeps the three colour bytes.
  std::vector<unsigned> colours;
  for (const wxSinglePlotWidgetImpl* plot : {&left, &right})
    for (const wxSinglePlotWidgetData& curve : plot->curves)
      colours.push_back(curve.curveDescription.curveStyle.realColour & 0xFFFFFFu);
  // The first curve to ask for red keeps it; the two later ones have to be given something else.
  EXPECT_EQ(colours[0], ox3::test::red);
  EXPECT_EQ(colours[3], ox3::test::colourWords::green);
  std::vector<unsigned> distinct(colours);
  // std::unique drops neighbouring duplicates only, hence the sort; a shared colour would leave
  // fewer than four.
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(distinct.size(), colours.size());

  exportPicture(path("page.png"), right, path("screen.png"));
  int lx = 0, ly = 0, lw = 0, lh = 0, rx = 0, ry = 0, rw = 0, rh = 0;
  left.getWidgetPositionAndSize(lx, ly, lw, lh);
  right.getWidgetPositionAndSize(rx, ry, rw, rh);
  std::vector<std::pair<pictureRect, unsigned>> probes;
  for (size_t k = 0; k < colours.size(); ++k)
    probes.push_back({k < 2 ? pictureRect{lx, ly, lx + lw, ly + lh} : pictureRect{rx, ry, rx + rw, ry + rh},
                      colours[k]});
  const std::vector<double> seen = picturePixels(path("page.png"), path("page.png"), probes);
  ASSERT_EQ(seen.size(), 2 + 2 * probes.size());
  for (size_t k = 0; k < colours.size(); ++k) EXPECT_GT(seen[2 + 2 * k], 20) << "curve " << k << " in its colour";
}

// The two parts of a complex curve, drawn on their two axes, get colours
// of their own, apart from each other and from the page's other curves,
// though the curve's style gives both parts the colour another curve shows.
TEST_F(multiPlotPictureTest, TheTwoPartsOfAComplexCurveGetColoursOfTheirOwn) {
  ox3::cCurvePlotDataSection* ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  const unsigned out = ac->findVariableIndex("v(out)");
  // Checked against the size before it is used as an index, in case the data has no variable of
  // that name.
  ASSERT_LT(out, ac->mVariables.size());
  ASSERT_TRUE(ac->mVariables[out].flagComplex());
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitVertically("right", false, names));
  settle();
  wxSinglePlotWidgetImpl& left = *page->plotWindows.front();
  wxSinglePlotWidgetImpl& right = *page->plotWindows.back();
  // Red is taken on the page before the complex curve asks for it.
  plotCurve(left, tran, 1, ox3::test::red);
  plotCurve(right, ac, out, ox3::test::red);
  ASSERT_EQ(right.curves.size(), 1u);
  const wxCurveStyle& style = right.curves.front().curveDescription.curveStyle;
  const unsigned real = style.realColour & 0xFFFFFFu, imag = style.imagColour & 0xFFFFFFu;
  EXPECT_NE(real, unsigned(ox3::test::red));
  EXPECT_NE(imag, unsigned(ox3::test::red));
  EXPECT_NE(real, imag);

  exportPicture(path("page.png"), right, path("screen.png"));
  int rx = 0, ry = 0, rw = 0, rh = 0;
  right.getWidgetPositionAndSize(rx, ry, rw, rh);
  const pictureRect plotArea{rx, ry, rx + rw, ry + rh};
  const std::vector<double> seen =
      picturePixels(path("page.png"), path("page.png"), {{plotArea, real}, {plotArea, imag}});
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_GT(seen[2], 20) << "the first part in its colour";
  EXPECT_GT(seen[4], 20) << "the second part in its colour";
}

TEST_F(multiPlotPictureTest, ValueBoxesTurnLeftAtTheRightEdgeInEveryAnnotationStyle) {
  wxSinglePlotWidgetImpl& plot = *page->plotWindows.front();
  plotCurve(plot, tran, 1, ox3::test::red);
  plotCurve(plot, tran, 2, ox3::test::blue);
  settle();
  int w = 0, h = 0;
  plot.getWidgetSize(w, h);
  for (const auto style : {zeruZarurereConfiguration::ruler_values_in_annotations,
                           zeruZarurereConfiguration::ruler_values_and_names_in_annotations,
                           zeruZarurereConfiguration::ruler_values_in_non_overlapping_annotations}) {
    SCOPED_TRACE(style);
    // The style is set before the old cursor is cleared and a new one placed, so the boxes are
    // laid out in that style and none remain from the round before.
    configuration.rulerStyle = style;
    plot.clearRulers();
    plot.setRuler(99, true);
    // The pictures are not read in this test; the export settles and draws the page, after which
    // the labels have the text widths asserted below.
    exportPicture(path("page.png"), plot, path("screen.png"));
    ASSERT_TRUE(plot.fixedRuler.flagActive);
    for (const wxSinglePlotWidgetData& curve : plot.curves) {
      // With a partner, the fixed cursor's boxes are in slot 1, otherwise in slot 0.
      const unsigned slot = plot.fixedRuler.partner != nullptr ? 1 : 0;
      ASSERT_GT(curve.realRulerAnnotations.size(), slot);
      const singlePlotWidgetAnnotations::wxAnnotation& label = curve.realRulerAnnotations[slot];
      ASSERT_GT(label.textWidth, 0);
      int l = 0, b = 0, r = 0, t = 0;
      label.getBBox(l, b, r, t, plot.xAxis, *curve.realYAxis);
      EXPECT_GE(l, plot.y2Axis.axisPosition) << static_cast<const std::string&>(label.text);
      EXPECT_LT(r, w) << static_cast<const std::string&>(label.text);
      // Keeping inside the plot is not enough: the box's last column must come before the ruler's
      // own, which shows that it turned.
      EXPECT_LT(r, plot.fixedRuler.xPixel) << "left of the ruler";
    }
  }
}

}  // namespace
