// The local minimum of a 1,000,000-point curve between rulers at its two
// ends, as the cursor-measurement table computes it for a cell: the first
// request after the rulers moved scans the samples between them and should
// stay within 1.3 times a bare computeMinMaxValues over the same samples;
// the next 1000 requests of that cell are served from the measured-value
// cache and together should stay within that one scan.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/wxCursorMeasurements.h"
#include "viewer/plots/wxAnalogPlotVirtual.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "bench/viewerBenchSupport.h"

namespace {

constexpr unsigned kMeasurementPoints = 1000000;

// One plot of one 1 M-point curve with rulers on its first and last
// sample, and the cursor table's cell computations over it.
struct cMeasurementBench {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section = nullptr;
  wxZeruZarurereConfiguration configuration;
  oxBench::cNullPlotPage page;
  std::unique_ptr<gtkOxTopWidget> top;
  wxSinglePlotWidgetImpl* plot = nullptr;
  ox3::cMeasuredValuesComputationOnDemand cache;
  wxCursorMeasurements cells{cache};
  wxMeasurementRuler cursor, reference;

  cMeasurementBench() {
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
    sweep.resizeStorage(size_t(kMeasurementPoints) * 8);
    values.resizeStorage(size_t(kMeasurementPoints) * 8);
    for (unsigned i = 0; i < kMeasurementPoints; ++i) {
      sweep.pushBackValue(double(i));
      values.pushBackValue(std::sin(i * 1e-3) + 0.25 * std::sin(i * 0.37));
    }
    top = std::make_unique<gtkOxTopWidget>(oxBench::viewerRoot(), nullptr, 400, 300);
    plot = new wxSinglePlotWidgetImpl(top.get(), configuration, page, 0, 0, 400, 300);
    top->setContents("Plot", plot);
    wxCurveDescription description(section, curve);
    plot->addToPlot(description);
    plot->legend.update(300, 200);
    const double* y = values.doubleValues();
    reference.flagActive = cursor.flagActive = true;
    reference.xValue = 0;
    cursor.xValue = kMeasurementPoints - 1;
    reference.yValues = {y[0]};
    cursor.yValues = {y[kMeasurementPoints - 1]};
    reference.pointIndices = {0};
    cursor.pointIndices = {kMeasurementPoints - 1};
    reference.flagY2Axis = cursor.flagY2Axis = {false};
    cells.plot = plot;
    cells.flagBothRulersShown = true;
    cells.rulerReader = [this](const wxSinglePlotWidgetImpl&, wxMeasurementRuler& c, wxMeasurementRuler& r) {
      c = cursor;
      r = reference;
    };
  }
  // The rulers moved: every cached value is dropped.
  void moveRulers(double key) { cache.reInit(11, 2, key, kMeasurementPoints - 1, {7, 8}); }
  double localMinimum() {
    double value = 0;
    std::string text;
    singlePlotWidgetAnnotations::wxAnnotation annotation;
    int precision = 0;
    cells.computeDoubleValueAndPoints(7, 1, value, text, annotation, precision);
    return value;
  }
};

cMeasurementBench& measurementBench() {
  static cMeasurementBench bench;
  return bench;
}

void BM_LocalMinimumFirstRequest(benchmark::State& state) {
  cMeasurementBench& b = measurementBench();
  double key = 0;
  for (auto _ : state) {
    b.moveRulers(key);
    key = key == 0 ? 1 : 0;
    benchmark::DoNotOptimize(b.localMinimum());
  }
}
BENCHMARK(BM_LocalMinimumFirstRequest)->Unit(benchmark::kMillisecond);

// The scan the first request has to make: the same samples, 1 ... n - 1.
void BM_BareComputeMinMaxValues(benchmark::State& state) {
  cMeasurementBench& b = measurementBench();
  const ox3::cCurvePlotVariable& values = b.section->mVariables[0];
  std::vector<double> extremes;
  std::vector<unsigned> indices;
  for (auto _ : state) {
    values.computeMinMaxValues(extremes, indices, 1, kMeasurementPoints);
    benchmark::DoNotOptimize(extremes.data());
  }
}
BENCHMARK(BM_BareComputeMinMaxValues)->Unit(benchmark::kMillisecond);

void BM_LocalMinimumNext1000Requests(benchmark::State& state) {
  cMeasurementBench& b = measurementBench();
  b.moveRulers(1);
  b.localMinimum();
  for (auto _ : state)
    for (unsigned i = 0; i < 1000; ++i) benchmark::DoNotOptimize(b.localMinimum());
}
BENCHMARK(BM_LocalMinimumNext1000Requests)->Unit(benchmark::kMillisecond);

}  // namespace
