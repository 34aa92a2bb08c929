// The waveform browser's two costs that grow with the loaded data.
//
// Tree: clearBrowser and appendNewSections over 100 sections of 100 curves (10 files of 10
// sections each) against a bare loop that makes as many row records with
// the same labels in a vector; the tree should take at most 4 times the
// loop. Needs a display (xvfb-run): the tree is a widget.
//
// Rules: the browser configuration's insertSweepVariables(root) over 1,000
// sections of three sweep variables with 1,000 values each against a bare
// loop that writes the same value texts, made by the model's
// getValueAsString, into a std::unordered_map; at most 3 times the loop.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace {

constexpr unsigned kFiles = 10, kSectionsPerFile = 10, kCurves = 100;
constexpr unsigned kRuleSections = 1000, kSweeps = 3, kValues = 1000;

bool displayOpened() {
  static const bool opened = [] {
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  return opened;
}

// 100 sections of 100 curves in a browser tree inside a window.
class cBrowserTree {
 public:
  cBrowserTree() {
    const auto* volts = file.addType("v", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::volt);
    for (unsigned f = 0; f < kFiles; ++f) {
      const std::string name = "run" + std::to_string(f) + ".raw";
      for (unsigned s = 0; s < kSectionsPerFile; ++s) {
        ox3::cCurvePlotDataSection* section = file.addDataSection("tran", name);
        section->mFileDbSupport->displayName = name;
        section->mAdditionalDifferentiatorIndex = s + 1;
        for (unsigned c = 0; c < kCurves; ++c) section->addVariable(volts, "v(n" + std::to_string(c) + ")");
      }
    }
    top = new gtkOxTopWidget(app, nullptr, 300, 600);
    tree = new wxZeruZarurereBrowserTreeGrid(top, configuration, viewer, file);
  }
  ~cBrowserTree() { delete top; }

  ox3::cCurvePlotDataFile file;
  wxZeruZarurereConfiguration configuration;
  wxZeruZarurereBrowserVirtual viewer;
  gtkApplicationRoot app;
  gtkOxTopWidget* top = nullptr;
  wxZeruZarurereBrowserTreeGrid* tree = nullptr;
};

cBrowserTree& browserTree() {
  static cBrowserTree held;
  return held;
}

void BM_BrowserAppendNewSections(benchmark::State& state) {
  if (!displayOpened()) {
    state.SkipWithError("no display");
    return;
  }
  cBrowserTree& bench = browserTree();
  // The emptying is timed too: pausing the clock costs more than it.
  for (auto _ : state) {
    bench.tree->clearBrowser();
    bench.tree->appendNewSections();
    benchmark::DoNotOptimize(bench.tree->mRows.data());
  }
  state.counters["rows"] = static_cast<double>(bench.tree->mRows.size());
}
BENCHMARK(BM_BrowserAppendNewSections)->Unit(benchmark::kMillisecond);

void BM_BrowserRowsBareLoop(benchmark::State& state) {
  using namespace zeruZarurereBrowserTreeGrid;
  cBrowserTree& bench = browserTree();
  // Kept across iterations like the tree's own rows, so neither pays for
  // fresh pages.
  std::vector<wxBrowserRow> rows;
  for (auto _ : state) {
    rows.clear();
    for (ox3::cCurvePlotDataSection& section : bench.file.sections) {
      if (section.mAdditionalDifferentiatorIndex == 1)
        rows.emplace_back(row_file_name_with_section, &section, 0, section.uniqueShortFileNameOrSectionName(), -1);
      rows.emplace_back(row_additional_index, &section, 0,
                        "section (" + std::to_string(section.mAdditionalDifferentiatorIndex) + ")", -1);
      for (unsigned c = 0; c < section.mVariables.size(); ++c)
        rows.emplace_back(row_curve_name, &section, noExpander, section.mVariables[c].name, static_cast<int32_t>(c));
    }
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_BrowserRowsBareLoop)->Unit(benchmark::kMillisecond);

// 1,000 sections of three sweep variables with the same 1,000 values.
class cSweepSections {
 public:
  cSweepSections() {
    const auto* volts = file.addType("v", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::volt);
    for (unsigned s = 0; s < kRuleSections; ++s) {
      ox3::cCurvePlotDataSection* section = file.addDataSection("dc", "sweeps.raw");
      for (unsigned v = 0; v < kSweeps; ++v) {
        section->addSweepVariable(volts, "p" + std::to_string(v), 0);
        ox3::cCurvePlotSweepVariable& sweep = section->mSweepVariables[v];
        sweep.mayGrow = true;
        sweep.resizeStorage(size_t(kValues) * 8);
        for (unsigned i = 0; i < kValues; ++i) sweep.pushBackValue(0.001 * i + v);
      }
    }
  }
  ox3::cCurvePlotDataFile file;
};

cSweepSections& sweepSections() {
  static cSweepSections held;
  return held;
}

void BM_BrowserInsertSweepVariables(benchmark::State& state) {
  cSweepSections& bench = sweepSections();
  for (auto _ : state) {
    wxBrowserConfiguration configuration;
    configuration.insertSweepVariables(bench.file);
    benchmark::DoNotOptimize(configuration.mSweepVariables.data());
  }
}
BENCHMARK(BM_BrowserInsertSweepVariables)->Unit(benchmark::kMillisecond);

void BM_BrowserSweepTextsBareLoop(benchmark::State& state) {
  cSweepSections& bench = sweepSections();
  for (auto _ : state) {
    std::unordered_map<std::string, std::unordered_map<std::string, bool>> texts;
    for (const ox3::cCurvePlotDataSection& section : bench.file.sections)
      for (const ox3::cCurvePlotSweepVariable& sweep : section.mSweepVariables) {
        auto& values = texts[sweep.name];
        for (unsigned i = 0; i < sweep.size(); ++i) values.emplace(sweep.getValueAsString(section, i), true);
      }
    benchmark::DoNotOptimize(texts.size());
  }
}
BENCHMARK(BM_BrowserSweepTextsBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
