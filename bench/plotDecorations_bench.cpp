// The x axis layout of a 1000-pixel plot after one scroll step (the tick
// spacing comes from the cache, so only the precision is re-measured and
// the labels are written, measured and placed), against a bare loop that
// writes and measures the same labels with doubleToStr and
// getDcTextExtent. The layout should stay within 3 times the bare loop.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/wxSinglePlotWidgetXAxis.h"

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

}  // namespace
