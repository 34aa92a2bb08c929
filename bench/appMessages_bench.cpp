// The application's message store, full at 10,000 messages with gaps in the
// ids (a crate's messages cleared), against a std::deque of the same
// messages searched with lower_bound: finding a message by id and adding
// one at the limit should each stay within twice the deque.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"

namespace {

constexpr unsigned kStored = 10000;

zelGuiMainData::cMessage benchMessage(unsigned i) {
  return zelGuiMainData::cMessage(i % 2, i % 8, i % 16, 1 + i % 5,
                                  "Channel reading " + std::to_string(i) + " out of range.");
}

// Twice the limit added, crate 1's half cleared: every other id is missing
// and the store is full.
struct benchStore {
  benchStore() {
    data.mMaxMessages = kStored;
    for (unsigned i = 0; i < 2 * kStored; ++i) data.addMessage(benchMessage(i));
    data.clearCrateMessages(1);
    for (const zelGuiMainData::cMessage& m : data.getMessages()) reference.push_back(m);
    const uint32_t first = reference.front().mId, end = reference.back().mId + 1;
    // Hits and misses (the gaps) spread over the whole range.
    for (uint32_t id = first; id < end; id += 7) probes.push_back(id);
  }
  cZelGuiMainData data;
  std::deque<zelGuiMainData::cMessage> reference;
  std::vector<uint32_t> probes;
};

benchStore& store() {
  static benchStore* instance = new benchStore;
  return *instance;
}

void BM_StoreFindMessage(benchmark::State& state) {
  benchStore& s = store();
  zelGuiMainData::cMessage out;
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.data.findMessage(s.probes[next], out));
    if (++next == s.probes.size()) next = 0;
  }
}
BENCHMARK(BM_StoreFindMessage);

void BM_DequeLowerBoundFind(benchmark::State& state) {
  benchStore& s = store();
  zelGuiMainData::cMessage out;
  size_t next = 0;
  for (auto _ : state) {
    const uint32_t id = s.probes[next];
    const auto it = std::lower_bound(s.reference.begin(), s.reference.end(), id,
                                     [](const zelGuiMainData::cMessage& m, uint32_t v) { return m.mId < v; });
    const bool found = it != s.reference.end() && it->mId == id;
    if (found) out = *it;
    benchmark::DoNotOptimize(found);
    if (++next == s.probes.size()) next = 0;
  }
}
BENCHMARK(BM_DequeLowerBoundFind);

void BM_StoreAddMessageAtTheLimit(benchmark::State& state) {
  benchStore& s = store();
  const zelGuiMainData::cMessage message = benchMessage(3);
  for (auto _ : state) benchmark::DoNotOptimize(s.data.addMessage(message));
}
BENCHMARK(BM_StoreAddMessageAtTheLimit);

void BM_DequeAddAtTheLimit(benchmark::State& state) {
  benchStore& s = store();
  const zelGuiMainData::cMessage message = benchMessage(3);
  uint32_t nextId = s.reference.back().mId + 1;
  for (auto _ : state) {
    s.reference.push_back(message);
    s.reference.back().mId = nextId++;
    while (s.reference.size() > kStored) s.reference.pop_front();
    benchmark::DoNotOptimize(s.reference.back().mId);
  }
}
BENCHMARK(BM_DequeAddAtTheLimit);

}  // namespace
