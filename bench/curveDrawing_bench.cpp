// A 10,000,000-point double curve with increasing x drawn into a 1000 x 600
// plot image through the memory draw context. Drawn whole (line, no
// symbols), it should stay within 1.5 times a bare loop that maps every
// point to its column and row and keeps each column's lowest and highest
// row (a printed ratio, both timed in one run);
// zoomed to 1,000 visible points, within 2 times drawing a 1,000-point
// curve whole.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "bench/benchRatio.h"
#include "bench/viewerBenchSupport.h"

namespace {

constexpr unsigned kPoints = 10000000;
constexpr unsigned kVisible = 1000;
constexpr int kWidth = 1000;
constexpr int kHeight = 600;

double wave(unsigned i) { return std::sin(i * 1e-3) + 0.25 * std::sin(i * 0.37); }

// A section holding the sweep 0, 1, 2, ... and the curve over it, with a
// plot's axes, column buffer and image.
struct cPlot {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section;
  wxZeruZarurereConfiguration configuration;
  wxSinglePlotWidgetAxis xAxis{configuration}, yAxis{configuration};
  wxPlotDrawerColBuffer colBuffer;
  gtkOxDrawableBitmap bitmap;
  std::unique_ptr<wxSinglePlotWidgetData> data;

  explicit cPlot(unsigned points) {
    section = file.addDataSection("bench", "bench.raw");
    const ox3::cCurvePlotDataType* seconds =
        file.addType("t", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::second);
    const ox3::cCurvePlotDataType* volts =
        file.addType("v", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::volt);
    section->addSweepVariable(seconds, "time", 0);
    ox3::cCurvePlotSweepVariable& sweep = section->mSweepVariables[0];
    const unsigned curve = section->addVariable(volts, "v(out)");
    ox3::cCurvePlotVariable& values = section->mVariables[curve];
    sweep.mayGrow = values.mayGrow = true;
    sweep.resizeStorage(size_t(points) * 8);
    values.resizeStorage(size_t(points) * 8);
    for (unsigned i = 0; i < points; ++i) {
      sweep.pushBackValue(double(i));
      values.pushBackValue(wave(i));
    }
    wxCurveStyle style;
    style.realColour = 0x0000C0;
    data = std::make_unique<wxSinglePlotWidgetData>(configuration, wxCurveDescription(section, curve, style), xAxis,
                                                    yAxis);
    bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), kWidth, kHeight);
    // y: -1.5 ... 1.5 on the image's height.
    setAxis(yAxis, -1.5, kHeight / 3.0, kHeight);
    show(0, points);
  }
  // x: `count` points from `first` on the image's width.
  void show(double first, double count) { setAxis(xAxis, first, kWidth / count, kWidth); }
  static void setAxis(wxSinglePlotWidgetAxis& axis, double min, double pixelsPerValue, int end) {
    axis.originPixel = 0;
    axis.minValue = min;
    axis.setPixelPerValue(pixelsPerValue);
    axis.maxValue = axis.pixelToValue(end);
    axis.computeMinMaxUpdate(0, end);
  }
  void draw() {
    gtkOxMemoryDrawContextInverted dc(oxBench::viewerRoot(), bitmap);
    dc.setHeight(kHeight);
    dc.setDcBrushTransparent();
    data->computeDerivedMinMaxValuesIfNecessary(false);
    data->drawCurve(dc, colBuffer);
    cairo_surface_flush(bitmap.getSurface());
  }
};

cPlot& bigPlot() {
  static cPlot plot(kPoints);
  return plot;
}

void BM_CurveFullRedraw(benchmark::State& state) {
  cPlot& plot = bigPlot();
  plot.show(0, kPoints);
  for (auto _ : state) plot.draw();
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CurveFullRedraw)->Unit(benchmark::kMillisecond);

// What every drawing of all points must do at least: map each point to its
// column and row and keep the column's lowest and highest row.
class cBareColumnExtremes {
 public:
  explicit cBareColumnExtremes(cPlot& plot)
      : m_x(plot.section->mSweepVariables[0].doubleValues()),
        m_y(plot.section->mVariables[0].doubleValues()),
        m_x0(plot.xAxis.minValue),
        m_xScale(plot.xAxis.pixelPerValue),
        m_y0(plot.yAxis.minValue),
        m_yScale(plot.yAxis.pixelPerValue) {}

  // Works on locals, as a bare loop would, so that they stay in registers.
  void operator()() {
    const double *x = m_x, *y = m_y;
    const double x0 = m_x0, xScale = m_xScale, y0 = m_y0, yScale = m_yScale;
    int *low = m_low.data(), *high = m_high.data();
    std::fill(low, low + kWidth + 1, kHeight);
    std::fill(high, high + kWidth + 1, -1);
    for (unsigned i = 0; i < kPoints; ++i) {
      const int column = static_cast<int>((x[i] - x0) * xScale);
      const int row = static_cast<int>((y[i] - y0) * yScale);
      low[column] = std::min(low[column], row);
      high[column] = std::max(high[column], row);
    }
    benchmark::DoNotOptimize(low);
    benchmark::DoNotOptimize(high);
    benchmark::ClobberMemory();
  }

 private:
  const double* m_x;
  const double* m_y;
  double m_x0, m_xScale, m_y0, m_yScale;
  std::vector<int> m_low = std::vector<int>(kWidth + 1), m_high = std::vector<int>(kWidth + 1);
};

void BM_BareColumnExtremesLoop(benchmark::State& state) {
  cPlot& plot = bigPlot();
  plot.show(0, kPoints);
  cBareColumnExtremes bare(plot);
  for (auto _ : state) bare();
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_BareColumnExtremesLoop)->Unit(benchmark::kMillisecond);

void BM_CurveFullRedrawRatio(benchmark::State& state) {
  cPlot& plot = bigPlot();
  plot.show(0, kPoints);
  cBareColumnExtremes bare(plot);
  plot.draw();
  ox3::bench::cRatioTimes t;
  for (auto _ : state) t = ox3::bench::timeAlternately([&] { plot.draw(); }, bare, 15);
  ox3::bench::reportTimeRatio(state, t, 1.5);
}
BENCHMARK(BM_CurveFullRedrawRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CurveZoomedToThousandPoints(benchmark::State& state) {
  cPlot& plot = bigPlot();
  plot.show(kPoints / 2.0 + 0.5, kVisible);
  for (auto _ : state) plot.draw();
  plot.show(0, kPoints);
  state.SetItemsProcessed(state.iterations() * kVisible);
}
BENCHMARK(BM_CurveZoomedToThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_ThousandPointCurveWhole(benchmark::State& state) {
  static cPlot plot(kVisible);
  for (auto _ : state) plot.draw();
  state.SetItemsProcessed(state.iterations() * kVisible);
}
BENCHMARK(BM_ThousandPointCurveWhole)->Unit(benchmark::kMicrosecond);

}  // namespace
