#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "tests/support/oxTestPython.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using axisTitlesAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// Colour words as the plots use them: red in the low byte.
unsigned axisTitlesColourWord(unsigned red, unsigned green, unsigned blue) { return red | green << 8 | blue << 16; }

// An image read back as colour words, rows downward.
struct cAxisTitlesImage {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
  unsigned at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A PNG as GdkPixbuf reads it.
cAxisTitlesImage axisTitlesReadPng(const std::string& file) {
  cAxisTitlesImage image;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
  if (pixbuf == nullptr) return image;
  image.width = gdk_pixbuf_get_width(pixbuf), image.height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const guchar* p = data + y * stride + x * channels;
      image.pixels.push_back(axisTitlesColourWord(p[0], p[1], p[2]));
    }
  g_object_unref(pixbuf);
  return image;
}

// A drawable bitmap's pixels (cairo's ARGB words) as colour words.
cAxisTitlesImage axisTitlesReadBitmap(gtkOxDrawableBitmap& bitmap) {
  cAxisTitlesImage image;
  cairo_surface_t* surface = bitmap.getSurface();
  if (surface == nullptr) return image;
  cairo_surface_flush(surface);
  image.width = cairo_image_surface_get_width(surface), image.height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < image.height; ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                         y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < image.width; ++x)
      image.pixels.push_back(axisTitlesColourWord((line[x] >> 16) & 0xFF, (line[x] >> 8) & 0xFF, line[x] & 0xFF));
  }
  return image;
}

// The inked pixels of an image (those not of the background), cut to
// their bounding box.
struct cAxisTitlesMask {
  int width = 0, height = 0;
  std::vector<bool> ink;
};

cAxisTitlesMask axisTitlesInk(const cAxisTitlesImage& image, unsigned background) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) != background) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  cAxisTitlesMask mask;
  if (x1 < 0) return mask;
  mask.width = x1 - x0 + 1, mask.height = y1 - y0 + 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) mask.ink.push_back(image.at(x, y) != background);
  return mask;
}

// Where the picture shows exactly that ink (and nothing else inside its
// box); {-1, -1} when nowhere.
std::pair<int, int> axisTitlesFind(const cAxisTitlesImage& picture, unsigned background, const cAxisTitlesMask& text) {
  if (text.ink.empty()) return {-1, -1};
  for (int y = 0; y + text.height <= picture.height; ++y)
    for (int x = 0; x + text.width <= picture.width; ++x) {
      bool same = true;
      for (int r = 0; r < text.height && same; ++r)
        for (int c = 0; c < text.width && same; ++c)
          same = (picture.at(x + c, y + r) != background) == text.ink[static_cast<size_t>(r) * text.width + c];
      if (same) return {x, y};
    }
  return {-1, -1};
}

// The factor a decimal prefix stands for; 0 for a text that is none.
double axisTitlesPrefixFactor(const std::string& prefix) {
  static const std::map<std::string, double> factors{{"", 1.0},   {"k", 1e3},  {"M", 1e6},  {"m", 1e-3},
                                                     {"u", 1e-6}, {"n", 1e-9}, {"p", 1e-12}};
  const auto found = factors.find(prefix);
  return found == factors.end() ? 0.0 : found->second;
}

// What a shown number with its prefix ("1.00291e-07k") says in the unit.
double axisTitlesTrueValue(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  return number * axisTitlesPrefixFactor(std::string(end));
}

// A started viewer with an ngspice RC transient of 300 us whose v(out)
// charges up to 1 V, plotted in the plot "S" by commands.
class axisTitlesWallClockTest : public shellCommandFixture {
 protected:
  void SetUp() override {
    shellCommandFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
    const std::string circuit =
        "rc axis titles\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 10n\n.tran 1u 300u\n.end\n";
    ASSERT_TRUE(simulate(circuit, "rc.raw"));
    ASSERT_EQ(fromThread("open_file " + path("rc.raw")), 0);
    ASSERT_TRUE(settled());
    ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  }
  // The plot "S" with v(out), laid out on screen.
  wxSinglePlotWidgetImpl* plotRun() {
    EXPECT_EQ(fromThread("add_plot S analog"), 0);
    const std::string section = viewer->dataFile.sections.front().completeName(false);
    EXPECT_EQ(fromThread("add_curve_to_plot \"" + section + "\" v(out) S"), 0);
    wxSinglePlotWidgetImpl* plot = plotOf("S");
    if (plot != nullptr) {
      EXPECT_TRUE(gtkPumpUntil([&] { return plot->checkLaidOutOnScreen(); }));
    }
    gtkPumpFor(100);
    return plot;
  }
  wxSinglePlotWidgetImpl* plotOf(const std::string& page) {
    auto* analog = dynamic_cast<axisTitlesAnalogPage*>(book().getDrawArea(page));
    if (analog == nullptr || analog->contentImpl == nullptr || analog->contentImpl->plotWindows.empty())
      return nullptr;
    return analog->contentImpl->plotWindows.front();
  }
  // The page exported as a PNG and read back.
  cAxisTitlesImage picture(const std::string& page, const std::string& name) {
    EXPECT_EQ(fromThread("export_page_as_png " + page + " " + path(name)), 0);
    return axisTitlesReadPng(path(name));
  }
  // The ink of a text as the framework draws it in the axis font, on a
  // bitmap of the plot as the plot paints.
  cAxisTitlesMask textInk(wxSinglePlotWidgetImpl& plot, const std::string& text) {
    gtkOxDrawableBitmap bitmap;
    bitmap.createBitmap(&plot, 600, 60);
    {
      gtkOxMemoryDrawContext dc(*app, bitmap);
      dc.initWithColour(configuration.getBackgroundColor());
      dc.setDcFont(configuration.axisFont);
      dc.textColour = configuration.getAxisColor();
      int ascent = 0;
      dc.getDcTextAscentHeight(ascent);
      dc.dText(text, 4, ascent + 4);
    }
    return axisTitlesInk(imageOf(bitmap), configuration.getBackgroundColor());
  }
  // A bitmap of the display read back through an image of its own.
  cAxisTitlesImage imageOf(gtkOxDrawableBitmap& bitmap) {
    gtkOxDrawableBitmap image;
    image.createBitmap(static_cast<GdkDrawable*>(nullptr), bitmap.getWidth(), bitmap.getHeight());
    {
      gtkOxMemoryDrawContext dc(*app, image);
      dc.initWithColour(configuration.getBackgroundColor());
      dc.dBitmap(bitmap, 0, 0);
    }
    return axisTitlesReadBitmap(image);
  }
  // The ink of a text turned left, as the framework turns it.
  cAxisTitlesMask rotatedInk(wxSinglePlotWidgetImpl& plot, const std::string& text) {
    gtkOxDrawableBitmap bitmap;
    if (!configuration.axisFont.empty()) plot.setWidgetFont(configuration.axisFont);
    plot.createRotatedTextBitmap(text, bitmap, true, configuration.getAxisColor(), configuration.getBackgroundColor());
    return axisTitlesInk(imageOf(bitmap), configuration.getBackgroundColor());
  }
  // Every labelled tick states its value: its number times its axis's prefix.
  static void expectTicksTell(const wxSinglePlotWidgetAxis& axis) {
    const double factor = axisTitlesPrefixFactor(axis.unitPrefix);
    ASSERT_GT(factor, 0.0) << axis.unitPrefix;
    int labelled = 0;
    for (const auto& tick : axis.tickLabels) {
      if (tick.text.empty()) continue;
      ++labelled;
      EXPECT_NEAR(std::strtod(tick.text.c_str(), nullptr) * factor, tick.value,
                  1e-6 * std::abs(axis.maxValue - axis.minValue))
          << tick.text << " " << axis.unitPrefix;
    }
    EXPECT_GE(labelled, 2);
  }
  // The active ruler; null without one.
  static wxSinglePlotWidgetRuler* activeRuler(wxSinglePlotWidgetImpl& plot) {
    if (plot.fixedRuler.flagActive) return &plot.fixedRuler;
    return plot.mouseRuler.flagActive ? &plot.mouseRuler : nullptr;
  }
};

// The titles are drawn where the axis titles go (the x title under the
// tick labels, the y title turned left beside them) and the plot area
// shows the same ranges over the room they leave: nothing is cut off and
// no scroll bar appears.
TEST_F(axisTitlesWallClockTest, AxisTitlesAreDrawnBesideTheAxesAndThePlotKeepsItsRanges) {
  wxSinglePlotWidgetImpl* plot = plotRun();
  ASSERT_NE(plot, nullptr);
  const double x0 = plot->xAxis.minValue, x1 = plot->xAxis.maxValue;
  const double y0 = plot->y1Axis.minValue, y1 = plot->y1Axis.maxValue;
  const unsigned background = configuration.getBackgroundColor();
  const cAxisTitlesMask xTitle = textInk(*plot, "Zeit in Sekunden");
  const cAxisTitlesMask yTitle = rotatedInk(*plot, "Spannung am Ausgang");
  ASSERT_GT(xTitle.width, yTitle.width);
  ASSERT_GT(yTitle.height, yTitle.width);
  const cAxisTitlesImage before = picture("S", "before.png");
  ASSERT_GT(before.width, 0);
  EXPECT_EQ(axisTitlesFind(before, background, xTitle).first, -1);
  EXPECT_EQ(axisTitlesFind(before, background, yTitle).first, -1);

  EXPECT_EQ(fromThread("set_x_axis_label S \"Zeit in Sekunden\""), 0);
  EXPECT_EQ(fromThread("set_y1_axis_label S \"Spannung am Ausgang\""), 0);
  gtkPumpFor(100);
  const cAxisTitlesImage after = picture("S", "after.png");
  ASSERT_EQ(after.width, before.width);
  ASSERT_EQ(after.height, before.height);
  const auto [xAt, xRow] = axisTitlesFind(after, background, xTitle);
  ASSERT_GE(xAt, 0) << "the x title is not in the picture";
  // Centred under the plot area, below the x axis and its tick labels.
  const int left = plot->y2Axis.axisPosition;
  EXPECT_NEAR(xAt + xTitle.width / 2.0, (left + after.width) / 2.0, 3.0);
  EXPECT_GT(xRow, after.height - plot->xAxis.axisPosition + 10);
  const auto [yAt, yRow] = axisTitlesFind(after, background, yTitle);
  ASSERT_GE(yAt, 0) << "the y title is not in the picture";
  EXPECT_LT(yAt + yTitle.width, plot->y1Axis.axisPosition - 20);
  EXPECT_NEAR(yRow + yTitle.height / 2.0, (after.height - plot->xAxis.axisPosition) / 2.0, 3.0);

  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, x0);
  EXPECT_DOUBLE_EQ(plot->xAxis.maxValue, x1);
  EXPECT_DOUBLE_EQ(plot->y1Axis.minValue, y0);
  EXPECT_DOUBLE_EQ(plot->y1Axis.maxValue, y1);
  EXPECT_FALSE(plot->y1Axis.flagScrollBarNeeded);
  EXPECT_FALSE(plot->xAxis.flagScrollBarNeeded);
  // The top of the view stays the picture's top row: 1 V lies below it.
  EXPECT_NEAR(plot->y1Axis.valueToPixel(y1), after.height, 1.0);
  EXPECT_NEAR(plot->y1Axis.valueToPixel(y0), plot->xAxis.axisPosition, 1.0);
}

// A forced factor divides the axis's numbers by it and titles the axis
// with its prefix, and ticks and cursor boxes together state true values.
TEST_F(axisTitlesWallClockTest, AScaleFactorMakesTicksTitleAndCursorStateTheTrueValues) {
  wxSinglePlotWidgetImpl* plot = plotRun();
  ASSERT_NE(plot, nullptr);
  const struct {
    const char* line;
    const char* yTitle;
    const char* xTitle;
  } cases[] = {
      {"set_plot_axis_scale_factor S V 1e3", "kV", nullptr},
      {"set_plot_axis_scale_factor S s 1e3", "kV", "ks"},
      {"set_plot_axis_scale_factor S V 1e-3", "mV", "ks"},
      {"set_plot_axis_scale_factor S s 1e-6", "mV", "us"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(fromThread(c.line), 0);
    gtkPumpFor(100);
    picture("S", "scaled.png");
    EXPECT_EQ(plot->y1Axis.label, c.yTitle);
    EXPECT_EQ(plot->y1Axis.unitPrefix + "V", c.yTitle);
    if (c.xTitle != nullptr) {
      EXPECT_EQ(plot->xAxis.label, c.xTitle);
      EXPECT_EQ(plot->xAxis.unitPrefix + "s", c.xTitle);
    }
    expectTicksTell(plot->y1Axis);
    expectTicksTell(plot->xAxis);
  }

  ASSERT_EQ(fromThread("set_plot_axis_scale_factor S s 1e3"), 0);
  ASSERT_EQ(fromThread("set_plot_axis_scale_factor S V 1e3"), 0);
  ASSERT_EQ(fromThread("set_cursor S 1e-4"), 0);
  gtkPumpFor(100);
  picture("S", "cursor.png");
  wxSinglePlotWidgetRuler* ruler = activeRuler(*plot);
  ASSERT_NE(ruler, nullptr);
  const double x = ruler->xValue;
  EXPECT_NEAR(x, 1e-4, 2e-6);
  const std::string xText = ruler->xLabel.text;
  EXPECT_NEAR(axisTitlesTrueValue(xText), x, 1e-5 * x) << xText;
  const auto& boxes = plot->curves.front().realRulerAnnotations;
  const auto box = std::find_if(boxes.begin(), boxes.end(), [](const auto& b) { return !b.text.empty(); });
  ASSERT_NE(box, boxes.end());
  const std::string yText = box->text;
  const auto ngspice = decodeBinaryRaw(readBytes(path("rc.raw")));
  ASSERT_EQ(ngspice.size(), 1u);
  std::string times, values;
  const auto& written = ngspice.front();
  const size_t out = static_cast<size_t>(
      std::find(written.names.begin(), written.names.end(), "v(out)") - written.names.begin());
  ASSERT_LT(out, written.values.size());
  for (size_t i = 0; i < written.values[0].size(); ++i) {
    times += std::to_string(written.values[0][i]) + ",";
    values += std::to_string(written.values[out][i]) + ",";
  }
  const std::vector<double> expected = pythonNumbers("import numpy as np\nprint(np.interp(" + std::to_string(x) +
                                                     ", [" + times + "], [" + values + "]))\n");
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_NEAR(axisTitlesTrueValue(yText), expected[0], 1e-4) << yText;
}

// A unit the viewer does not know, or a scale below 0, is refused with a
// line naming the plot and the unit. A unit no axis shows yet (the program
// sends the current's factor to a plot of voltages) changes no axis and says
// nothing: the axis that comes with a current takes the factor then.
TEST_F(axisTitlesWallClockTest, AScaleFactorNoAxisTakesWaitsForItsAxis) {
  wxSinglePlotWidgetImpl* plot = plotRun();
  ASSERT_NE(plot, nullptr);
  const std::string title = plot->y1Axis.label;
  const struct {
    const char* line;
    int answer;
    unsigned severity;
  } cases[] = {
      {"set_plot_axis_scale_factor S furlongs 2", 1, 3},
      {"set_plot_axis_scale_factor S V -1", 1, 3},
      {"set_plot_axis_scale_factor S A 1e-6", 0, 0},
  };
  const auto mentions = [](const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& e) {
      return e.find("set_plot_axis_scale_factor") != std::string::npos && e.find("\"S\"") != std::string::npos;
    });
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    host.reset();
    EXPECT_EQ(fromThread(c.line) != 0, c.answer != 0);
    if (c.severity != 0) {
      EXPECT_TRUE(mentions(host.logged(c.severity))) << ::testing::PrintToString(host.logged(c.severity));
    } else {
      for (unsigned severity : {3u, 4u, 5u, 6u})
        EXPECT_FALSE(mentions(host.logged(severity))) << ::testing::PrintToString(host.logged(severity));
    }
    EXPECT_EQ(plot->y1Axis.label, title);
  }

  const std::string section = viewer->dataFile.sections.front().completeName(false);
  ASSERT_EQ(fromThread("add_current_through_spice_device_to_plot S \"" + section + "\" v1 0"), 0)
      << ::testing::PrintToString(host.logged(3));
  gtkPumpFor(100);
  ASSERT_EQ(plot->curves.size(), 2u);
  EXPECT_EQ(plot->y1Axis.label, title);
  // The current reaches 1 mA, which alone would title its axis "mA".
  EXPECT_EQ(plot->y2Axis.label, "uA");
  EXPECT_EQ(plot->y2Axis.unitPrefix + "A", "uA");
}

// An empty plot's axes read 0 ... 1, not its size in pixels.
TEST_F(axisTitlesWallClockTest, AnEmptyPlotReadsZeroToOne) {
  ASSERT_EQ(fromThread("add_plot E analog"), 0);
  wxSinglePlotWidgetImpl* plot = plotOf("E");
  ASSERT_NE(plot, nullptr);
  ASSERT_TRUE(gtkPumpUntil([&] { return plot->checkLaidOutOnScreen(); }));
  picture("E", "empty.png");
  for (const wxSinglePlotWidgetAxis* axis : {static_cast<const wxSinglePlotWidgetAxis*>(&plot->xAxis),
                                             static_cast<const wxSinglePlotWidgetAxis*>(&plot->y1Axis)}) {
    EXPECT_NEAR(axis->minValue, 0.0, 1e-12);
    EXPECT_NEAR(axis->maxValue, 1.0, 1e-12);
    for (const auto& tick : axis->tickLabels) {
      if (tick.text.empty()) continue;
      const double shown = std::strtod(tick.text.c_str(), nullptr);
      EXPECT_GE(shown, 0.0) << tick.text;
      EXPECT_LE(shown, 1.0) << tick.text;
    }
  }
}

// A box zoom moves the cursor's line to the cursor's x in the new view,
// at once, without another click.
TEST_F(axisTitlesWallClockTest, ABoxZoomDrawsTheCursorAtItsXInTheNewView) {
  cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  wxSinglePlotWidgetImpl* plot = plotRun();
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(fromThread("set_cursor S 2e-4"), 0);
  gtkPumpFor(100);
  wxSinglePlotWidgetRuler* ruler = activeRuler(*plot);
  ASSERT_NE(ruler, nullptr);
  const double cursor = ruler->xValue;
  const int before = ruler->xPixel;
  int width = 0, height = 0;
  plot->getWidgetSize(width, height);
  // The pointer to (px, py upward), waiting until the plot saw it.
  // A second step from one pixel off when the first motion went to a
  // window that had the pointer before.
  auto pointerTo = [&](int px, int py) {
    int sx = 0, sy = 0;
    plot->getWidgetScreenPosition(sx, sy);
    for (int step : {1, 0}) {
      x.moveTo(sx + px + step, sy + height - py);
      gtkPumpFor(30);
      x.moveTo(sx + px, sy + height - py);
      if (gtkPumpUntil([&] { return plot->mouseX == px && plot->mouseY == py; }, 1500)) return true;
    }
    return false;
  };
  gtk_window_present(GTK_WINDOW(window));
  gtkPumpFor(100);
  const int left = plot->y2Axis.axisPosition, bottom = plot->xAxis.axisPosition;
  const int fromX = left + (width - left) / 3, toX = width - 10;
  ASSERT_TRUE(pointerTo(fromX, bottom + 20));
  x.button(1, true);
  gtkPumpFor(60);
  ASSERT_TRUE(pointerTo(toX, height - 20));
  x.button(1, false);
  gtkPumpFor(100);
  ASSERT_FALSE(plot->flagZoomBoxPending);
  ASSERT_GT(plot->xAxis.minValue, 0.0) << "the box zoom did not take place";
  ASSERT_LT(plot->xAxis.minValue, cursor);
  ASSERT_EQ(activeRuler(*plot), ruler);
  EXPECT_DOUBLE_EQ(ruler->xValue, cursor);
  const int now = static_cast<int>(plot->xAxis.valueToPixel(cursor));
  ASSERT_GT(std::abs(now - before), 5);
  EXPECT_EQ(ruler->xPixel, now);

  // The picture shows the line at its new column and none at the old one.
  const cAxisTitlesImage shown = picture("S", "zoomed.png");
  ASSERT_GT(shown.width, now);
  // The line's colour: the commonest ink of its column.
  std::map<unsigned, int> inks;
  for (int y = 0; y < shown.height - bottom; ++y) ++inks[shown.at(now, y)];
  inks.erase(configuration.getBackgroundColor());
  ASSERT_FALSE(inks.empty());
  const unsigned line =
      std::max_element(inks.begin(), inks.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
          ->first;
  auto lineRows = [&](int column) {
    int rows = 0;
    for (int y = 0; y < shown.height - bottom; ++y) rows += shown.at(column, y) == line;
    return rows;
  };
  EXPECT_GT(lineRows(now), (shown.height - bottom) / 3);
  EXPECT_LT(lineRows(before), (shown.height - bottom) / 10);
}

}  // namespace
