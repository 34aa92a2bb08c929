// The x axis layout of a 1000-pixel plot after one scroll step (the tick
// spacing comes from the cache, so only the precision is re-measured and
// the labels are written, measured and placed), against a bare loop that
// writes and measures the same labels with doubleToStr and
// getDcTextExtent. The layout should stay within 3 times the bare loop.
//
// Snapping a ruler over 100 curves of one 1 M-point sweep, against one
// findClosestXValue on that sweep making the same jumps: curves of one
// sweep share one search, so the snap should stay within 2 times it.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/wxSinglePlotWidgetLegend.h"
#include "viewer/decorations/wxSinglePlotWidgetRuler.h"
#include "viewer/decorations/wxSinglePlotWidgetXAxis.h"
#include "viewer/decorations/wxSinglePlotWidgetYAxis.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

constexpr int kPlotWidth = 1000;

// One root and one widget for the run; the widget's Pango context lays
// out the texts as in a plot.
struct cPlotDecorationsBenchEnvironment {
  gtkApplicationRoot root;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtkOxWidget widget{root, window, 0, 0, 100, 40};
  gtkOxDrawableBitmap bitmap;
  wxZeruZarurereConfiguration configuration;

  cPlotDecorationsBenchEnvironment() { bitmap.createBitmap(&widget, kPlotWidth, 100); }
};

cPlotDecorationsBenchEnvironment& environment() {
  static const bool initialised = [] {
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  (void)initialised;
  static cPlotDecorationsBenchEnvironment instance;
  return instance;
}

// 0 ... 1234.5 on 1000 pixels, its ticks laid out once so that the cache
// holds their spacing.
void showAxis(wxSinglePlotWidgetXAxis& axis, gtkOxMemoryDrawContextInverted& dc) {
  axis.originPixel = 0;
  axis.minValue = 0;
  axis.setPixelPerValue(kPlotWidth / 1234.5);
  axis.computeAxesTicks(dc, kPlotWidth, 100);
}

void BM_XAxisLayoutCacheHit(benchmark::State& state) {
  auto& env = environment();
  gtkOxMemoryDrawContextInverted dc(env.root, env.bitmap);
  dc.setDcFont(std::string());
  wxSinglePlotWidgetXAxis axis(env.configuration);
  showAxis(axis, dc);
  const double step = axis.valuePerPixel;
  bool forth = true;
  for (auto _ : state) {
    axis.minValue += forth ? step : -step;  // one scroll step, same scale
    forth = !forth;
    axis.computeAxesTicks(dc, kPlotWidth, 100);
    benchmark::DoNotOptimize(axis.tickLabels.data());
  }
  state.counters["labels"] = static_cast<double>(axis.tickLabels.size());
}
BENCHMARK(BM_XAxisLayoutCacheHit);

void BM_BareLabelLoop(benchmark::State& state) {
  auto& env = environment();
  gtkOxMemoryDrawContextInverted dc(env.root, env.bitmap);
  dc.setDcFont(std::string());
  wxSinglePlotWidgetXAxis axis(env.configuration);
  showAxis(axis, dc);
  int precision = 0;
  axis.computeLabelPrecision(axis.pixelToValue(0), axis.pixelToValue(kPlotWidth), axis.cachedTickDistance, precision);
  std::vector<double> values;
  for (const auto& tick : axis.tickLabels)
    if (!tick.text.empty()) values.push_back(tick.value);
  for (auto _ : state) {
    for (double v : values) {
      int width = 0, height = 0;
      dc.getDcTextExtent(ox3::cOxString(axis.doubleToStr(precision, v)), width, height);
      benchmark::DoNotOptimize(width);
    }
  }
  state.counters["labels"] = static_cast<double>(values.size());
}
BENCHMARK(BM_BareLabelLoop);

// ---- ruler snapping

constexpr unsigned kRulerPoints = 1000000;
constexpr unsigned kRulerCurves = 100;

// One section: the sweep 0 ... 999999 and 100 float curves over it, each
// a legend entry; x spans the sweep on 1000 pixels.
struct cRulerBenchPlot {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section = file.addDataSection("bench", "bench.raw");
  wxZeruZarurereConfiguration configuration;
  wxSinglePlotWidgetXAxis xAxis{configuration};
  wxSinglePlotWidgetYAxis y1Axis{configuration}, y2Axis{configuration};
  std::vector<wxSinglePlotWidgetData> curves;
  std::unique_ptr<wxSinglePlotWidgetLegend> legend;

  cRulerBenchPlot() {
    const ox3::cCurvePlotDataType* seconds =
        file.addType("t", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::second);
    const ox3::cCurvePlotDataType* volts =
        file.addType("v", ox3::curvePlotProperties::data_float, ox3::curvePlotDataType::volt);
    section->addSweepVariable(seconds, "time", 0);
    ox3::cCurvePlotSweepVariable& sweep = section->mSweepVariables[0];
    sweep.mayGrow = true;
    sweep.resizeStorage(size_t(kRulerPoints) * 8);
    for (unsigned i = 0; i < kRulerPoints; ++i) sweep.pushBackValue(double(i));
    sweep.computeMonotonyType();
    std::vector<unsigned> indices;
    for (unsigned c = 0; c < kRulerCurves; ++c) {
      const unsigned index = section->addVariable(volts, "v" + std::to_string(c));
      ox3::cCurvePlotVariable& values = section->mVariables[index];
      values.mayGrow = true;
      values.resizeStorage(size_t(kRulerPoints) * 4);
      for (unsigned i = 0; i < kRulerPoints; ++i) values.pushBackValue(float(c + (i % 100) * 0.01f));
      indices.push_back(index);
    }
    curves.reserve(kRulerCurves);
    for (unsigned index : indices)
      curves.emplace_back(configuration, wxCurveDescription(section, index), xAxis, y1Axis);
    legend = std::make_unique<wxSinglePlotWidgetLegend>(nullptr, configuration, curves);
    for (unsigned c = 0; c < kRulerCurves; ++c) legend->plotDataIndices.push_back(c);
    legend->flagImagPart.assign(kRulerCurves, false);
    legend->nbEntries = kRulerCurves;
    xAxis.originPixel = 0;
    xAxis.minValue = 0;
    xAxis.setPixelPerValue(kPlotWidth / double(kRulerPoints));
  }
};

cRulerBenchPlot& rulerPlot() {
  static cRulerBenchPlot plot;
  return plot;
}

// The ruler jumps between columns 150 and 850 (about 700000 points).
void BM_RulerSnap100CurvesOneSweep(benchmark::State& state) {
  cRulerBenchPlot& plot = rulerPlot();
  wxSinglePlotWidgetRuler ruler(plot.xAxis, plot.y1Axis, plot.y2Axis, *plot.legend);
  bool forth = true;
  for (auto _ : state) {
    ruler.computeXCoordinateOnGrid(forth ? 850 : 150);
    forth = !forth;
    benchmark::DoNotOptimize(ruler.xValue);
  }
  state.counters["curves"] = kRulerCurves;
}
BENCHMARK(BM_RulerSnap100CurvesOneSweep);

void BM_FindClosestXValueOneSweep(benchmark::State& state) {
  cRulerBenchPlot& plot = rulerPlot();
  const wxSinglePlotWidgetData& curve = plot.curves.front();
  unsigned index = 0;
  bool forth = true;
  for (auto _ : state) {
    double x = curve.findClosestXValue(plot.xAxis.pixelToValue(forth ? 850 : 150), index);
    forth = !forth;
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_FindClosestXValueOneSweep);

}  // namespace
