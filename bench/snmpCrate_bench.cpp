// A full simulated REDARU crate (16 slots of 8 outputs): the spreadsheet
// refreshes one channel cell at a time, and the agent answers a get-next at
// the deepest output row.

#include <benchmark/benchmark.h>

#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/snmp/cSnmpRedaruCrate.h"

namespace {

using ox3::cDeviceProperty;

// Fills a simulated crate with 16 slots, even ones of one module type and odd ones of another, and
// times two ways of reading it. One benchmark updates spreadsheet cells in turn, the other repeats
// a single get-next request. Both build their own crate before timing starts. Member curves must
// stay declared before crate, which is constructed from it.
struct FullCrate {
  FullCrate() : crate(curves) {
    std::vector<zel::zel_agent_slot_type> slots;
    for (unsigned i = 0; i < 16; ++i)
      slots.push_back(i % 2 == 0 ? zel::zel_agent_slot_quarn_hv : zel::zel_agent_slot_redaru_lv);
    crate.mFlagConnected = true;
    crate.createAgent(zel::zel_agent_crate_mpod, slots);
  }
  ox3::cZelCurveData curves;
  ox3::cSnmpRedaruCrate crate;
};

// The channel spreadsheet's columns of a REDARU output.
const int kSpreadsheetTypes[] = {571, 189, 183, 182, 184, 191, 198, 199, 193, 194, 185, 453};

// The cell list is prepared before the loop, 12 cells for each output, so that the timing covers
// the updates and not the building of addresses.
void BM_UpdateChannelCell(benchmark::State& state) {
  FullCrate full;
  std::vector<cDeviceProperty> cells;
  for (const auto& output : full.crate.outputs) {
    for (int type : kSpreadsheetTypes) {
      cDeviceProperty cell(static_cast<ox3::deviceProperty::property_type>(type));
      cell.crateIndex = 0;
      cell.slotIndex = static_cast<uint32_t>(output.modulePosition);
      cell.channelIndex = static_cast<uint32_t>(output.outputIndex);
      cell.dataType = ox3::deviceProperty::data_double;
      cells.push_back(cell);
    }
  }
  size_t next = 0;
  for (auto _ : state) {
    // Working on a copy keeps the prepared list unchanged whatever the update writes into the
    // cell. The copying is part of the measured time.
    cDeviceProperty cell = cells[next];
    benchmark::DoNotOptimize(full.crate.deviceVirtualUpdateData(cell));
    next = (next + 1) % cells.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = cells of " + std::to_string(cells.size()));
}
BENCHMARK(BM_UpdateChannelCell);

void BM_GetNextAtDeepestOutputRow(benchmark::State& state) {
  FullCrate full;
  const std::vector<uint32_t> oid = {1, 3, 2, 1, 37, 1508};
  for (auto _ : state) {
    // Fresh for each pass, together with the two properties, so no result of one request carries
    // over into the next.
    bool seekNext = false;
    cDeviceProperty current, next;
    benchmark::DoNotOptimize(full.crate.handleGetCurrentAndNext(
        seekNext, oid, ox3::snmpRedaruCrate::access_level_1, current, next));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetNextAtDeepestOutputRow);

}  // namespace
