// The plot's symbol column buffer collecting 10,000,000 samples over 1,000
// pixel columns of a 600-row plot and flushing each column as points: it
// should stay within 2 times a bare loop that sets and clears the same bits
// in a std::vector<bool> and scans the same marked range. The flushes draw
// through a context without a surface, so only the buffer's work counts.
//
// A plot of 1000 x 600 showing 20 curves of 1,000,000 points takes a 21st
// and paints: the kept plot-area image only gets the new curve, so this
// should stay within 1.5 times adding and painting that curve alone into
// an empty plot of the same size.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/plots/wxAnalogPlotVirtual.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "bench/viewerBenchSupport.h"

namespace {

constexpr unsigned kSamples = 10000000;
constexpr unsigned kColumns = 1000;
constexpr int kRows = 600;

// Rows spread over the plot's height by a multiplicative hash, the same
// for both loops.
const std::vector<int>& sampleRows() {
  static const std::vector<int> rows = [] {
    std::vector<int> r(kSamples);
    for (unsigned i = 0; i < kSamples; ++i) r[i] = static_cast<int>((uint64_t(i) * 2654435761u >> 11) % kRows);
    return r;
  }();
  return rows;
}

void BM_ColumnBufferInsertAndFlush(benchmark::State& state) {
  const std::vector<int>& rows = sampleRows();
  gtkOxDrawableBitmap noSurface;
  gtkOxMemoryDrawContextInverted dc(oxBench::viewerRoot(), noSurface);
  dc.setHeight(kRows);
  wxPlotDrawerColBuffer buffer;
  buffer.resize(0, kRows);
  constexpr unsigned perColumn = kSamples / kColumns;
  for (auto _ : state) {
    buffer.column = -100;
    for (unsigned i = 0; i < kSamples; ++i) {
      const int column = static_cast<int>(i / perColumn);
      if (column != buffer.column) {
        buffer.drawPoints(dc);
        buffer.column = column;
      }
      buffer.insert(rows[i]);
    }
    buffer.drawPoints(dc);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_ColumnBufferInsertAndFlush)->Unit(benchmark::kMillisecond);

// The same bits set, the same range scanned and cleared, each cleared row
// counted where the buffer draws it.
void BM_BareVectorBoolLoop(benchmark::State& state) {
  const std::vector<int>& rows = sampleRows();
  constexpr int offset = 100;
  std::vector<bool> bits(kRows + 200, false);
  constexpr unsigned perColumn = kSamples / kColumns;
  long long drawn = 0;
  for (auto _ : state) {
    int current = -100, low = static_cast<int>(bits.size()), high = 0;
    auto flush = [&] {
      for (int b = low; b <= high; ++b) {
        if (!bits[b]) continue;
        bits[b] = false;
        ++drawn;
      }
      low = static_cast<int>(bits.size());
      high = 0;
    };
    for (unsigned i = 0; i < kSamples; ++i) {
      const int column = static_cast<int>(i / perColumn);
      if (column != current) {
        flush();
        current = column;
      }
      const int bit = rows[i] + offset;
      bits[bit] = true;
      low = std::min(low, bit);
      high = std::max(high, bit);
    }
    flush();
    benchmark::DoNotOptimize(drawn);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_BareVectorBoolLoop)->Unit(benchmark::kMillisecond);

constexpr unsigned kCurvePoints = 1000000;
constexpr unsigned kShownCurves = 20;
constexpr int kPlotWidth = 1000;
constexpr int kPlotHeight = 600;

// One section of 21 curves over a common time sweep, and two plots of the
// same size: one showing the first 20 curves, one empty.
struct cPaintBench {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section = nullptr;
  wxZeruZarurereConfiguration configuration;
  oxBench::cNullPlotPage page;
  gtkOxTopWidget* top = nullptr;
  wxSinglePlotWidgetImpl* full = nullptr;
  wxSinglePlotWidgetImpl* empty = nullptr;
  gtkOxDrawableBitmap image;

  cPaintBench() {
    section = file.addDataSection("bench", "bench.raw");
    const ox3::cCurvePlotDataType* seconds =
        file.addType("t", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::second);
    const ox3::cCurvePlotDataType* volts =
        file.addType("v", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::volt);
    section->addSweepVariable(seconds, "time", 0);
    ox3::cCurvePlotSweepVariable& sweep = section->mSweepVariables[0];
    sweep.mayGrow = true;
    sweep.resizeStorage(size_t(kCurvePoints) * 8);
    for (unsigned i = 0; i < kCurvePoints; ++i) sweep.pushBackValue(double(i));
    for (unsigned c = 0; c <= kShownCurves; ++c) {
      const unsigned curve = section->addVariable(volts, "v" + std::to_string(c));
      ox3::cCurvePlotVariable& values = section->mVariables[curve];
      values.mayGrow = true;
      values.resizeStorage(size_t(kCurvePoints) * 8);
      for (unsigned i = 0; i < kCurvePoints; ++i)
        values.pushBackValue(std::sin(i * 1e-4 + c) + 0.2 * std::sin(i * 0.37));
    }
    configuration.dataFile = &file;
    top = new gtkOxTopWidget(oxBench::viewerRoot(), nullptr, kPlotWidth, kPlotHeight);
    full = new wxSinglePlotWidgetImpl(top, configuration, page, 0, 0, kPlotWidth, kPlotHeight);
    empty = new wxSinglePlotWidgetImpl(top, configuration, page, 0, 0, kPlotWidth, kPlotHeight);
    full->resizeWidget(0, 0, kPlotWidth, kPlotHeight);
    empty->resizeWidget(0, 0, kPlotWidth, kPlotHeight);
    image.createBitmap(static_cast<GdkDrawable*>(nullptr), kPlotWidth, kPlotHeight);
    for (unsigned c = 0; c < kShownCurves; ++c) {
      wxCurveDescription description(section, c);
      full->addToPlot(description);
    }
    paint(*full);
  }
  ~cPaintBench() { delete top; }
  void paint(wxSinglePlotWidgetImpl& plot) {
    gtkOxMemoryDrawContextInverted dc(oxBench::viewerRoot(), image);
    plot.paint(dc, kPlotWidth, kPlotHeight);
    cairo_surface_flush(image.getSurface());
  }
};

cPaintBench& paintBench() {
  static cPaintBench bench;
  return bench;
}

void BM_PaintTwentyFirstCurve(benchmark::State& state) {
  cPaintBench& bench = paintBench();
  wxSinglePlotWidgetImpl& plot = *bench.full;
  for (auto _ : state) {
    wxCurveDescription description(bench.section, kShownCurves);
    plot.addToPlot(description);
    bench.paint(plot);
    state.PauseTiming();
    plot.curves.pop_back();
    plot.clearUndoBuffer();
    plot.plotBuffer.numberOfDrawnCurves = kShownCurves;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PaintTwentyFirstCurve)->Unit(benchmark::kMillisecond);

void BM_PaintThatCurveAloneIntoAnEmptyPlot(benchmark::State& state) {
  cPaintBench& bench = paintBench();
  wxSinglePlotWidgetImpl& plot = *bench.empty;
  for (auto _ : state) {
    wxCurveDescription description(bench.section, kShownCurves);
    plot.addToPlot(description);
    bench.paint(plot);
    state.PauseTiming();
    plot.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PaintThatCurveAloneIntoAnEmptyPlot)->Unit(benchmark::kMillisecond);

}  // namespace
