// Sorting 100,000 grid rows through the client interface against std::sort
// of the same index vector with the same comparison, for a real column with
// many ties and for a text column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "gui/framework/cOxSystemSettings.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridSorters.h"
#include "gui/treegrid/wxTreeGridSorting.h"
#include "tests/gui/treegrid/treeGridTestSupport.h"

namespace {

// Compares the grid's own sorter with std::sort on 100,000 rows held in memory. The client
// supplies the cell values, the fixture joins it to a grid geometry, and both sorts order row
// indices rather than moving the rows. Before each pass the indices are put back in their starting
// order with the clock paused. Column 0 holds reals and column 1 holds texts.
constexpr unsigned kRows = 100000;

// The value getters ignore the column: the text getter serves column 1 and the double getter
// column 0, as the column types say. The text getter returns its string by value.
class benchClient : public wxTreeGridVirtual {
 public:
  benchClient() {
    // Fixed seed, so the grid sort and std::sort get identical rows although each builds its own
    // client.
    std::mt19937 random(42);
    for (unsigned r = 0; r < kRows; ++r) {
      // One draw feeds both columns, so ties fall on the same rows in each: 7 gives 3.5 and
      // "channel 7".
      const unsigned v = random() % 1000;  // about 100 rows per value
      reals.push_back(v * 0.5);
      texts.push_back("channel " + std::to_string(v));
    }
  }
  unsigned treeGridVirtualGetNumberOfColumns() const override { return 2; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return kRows; }
  std::string treeGridVirtualGetColHeaderLabel(unsigned) const override { return "c"; }
  std::string treeGridVirtualGetValue(unsigned, unsigned row) override { return texts[row]; }
  double treeGridVirtualGetDoubleValue(unsigned, unsigned row) override { return reals[row]; }
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override {
    return column == 0 ? treeGridVirtual::type_real : treeGridVirtual::type_text;
  }

  std::vector<double> reals;
  std::vector<std::string> texts;
};

// The grid is constructed from settings, so settings must stay declared before it. The column
// types set here have to match those the client reports.
struct fixture {
  fixture() : grid(settings) {
    grid.dataChanged(false, 2, kRows, false);
    grid.setTotalColType(0, treeGridVirtual::type_real);
    grid.setTotalColType(1, treeGridVirtual::type_text);
  }
  cOxSystemSettings settings;
  benchClient client;
  ox3::test::treeGridTestGeometry grid;  // the algorithms need no widget
};

void gridSort(benchmark::State& state, unsigned column) {
  fixture f;
  // sort() takes no column, so the choice is stored in the grid beforehand.
  f.grid.setTotalColIsSortedAscending(column);
  for (auto _ : state) {
    state.PauseTiming();
    // Without this reset, passes after the first would sort rows that are already in order.
    wxTreeGridGeometry::initPermutation(f.grid.rowPermutation, kRows, true);
    state.ResumeTiming();
    wxTreeGridSorting(f.grid, f.client).sort();
    benchmark::DoNotOptimize(f.grid.rowPermutation.data());
  }
}

// The same comparison the grid's sorter makes, handed to std::sort.
void stdSort(benchmark::State& state, unsigned column) {
  fixture f;
  // Worked out once here rather than in each comparison.
  const auto kind = treeGridSorting::columnKind(column == 0 ? treeGridVirtual::type_real : treeGridVirtual::type_text);
  std::vector<unsigned> indices(kRows);
  for (auto _ : state) {
    state.PauseTiming();
    std::iota(indices.begin(), indices.end(), 0u);
    state.ResumeTiming();
    std::sort(indices.begin(), indices.end(), [&](unsigned a, unsigned b) {
      const int order = treeGridSorting::compareCells(f.client, kind, column, a, b, true);
      // Equal cells fall back to the row index. If rows 3 and 8 both hold 3.5, order is 0 and row
      // 3 comes first. With about 100 rows per value this matters: std::sort is not stable, and
      // the fallback leaves just one possible result.
      return order != 0 ? order < 0 : a < b;
    });
    benchmark::DoNotOptimize(indices.data());
  }
}

void BM_GridSortRealColumn(benchmark::State& state) { gridSort(state, 0); }
void BM_StdSortRealColumn(benchmark::State& state) { stdSort(state, 0); }
void BM_GridSortTextColumn(benchmark::State& state) { gridSort(state, 1); }
void BM_StdSortTextColumn(benchmark::State& state) { stdSort(state, 1); }

}  // namespace

// Each grid sort is registered just before the std::sort of the same column, so the two times
// appear together.
BENCHMARK(BM_GridSortRealColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortRealColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSortTextColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortTextColumn)->Unit(benchmark::kMillisecond);
