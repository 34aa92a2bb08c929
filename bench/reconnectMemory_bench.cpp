// Resident size of the shipped program over reconnections of its device
// link: the program runs the README's main job (HV control edition,
// "Complete" style, the simulated SCPI module on 127.0.0.1), but reaches
// the module through a loopback proxy that cuts the link once a cycle, or
// every few cycles stalls it instead: quiet until the program has given
// the link up, then letting the late answers through. Each cycle waits
// until the module is polled again on the new link.
// Bound: at most 256 KiB of resident growth a reconnection, over 20 of
// them after two for warming up; descriptors and threads stay as they were.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/demo/zelDemoSettings.h"
#include "bench/benchMemory.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "tests/app/programTestSupport.h"
#include "tests/support/oxTestLoopbackProxy.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWarmUpCycles = 2;
constexpr int kCycles = 20;
constexpr double kBoundKiBPerCycle = 256;
// Requests on a new link after which the module was identified, its curves
// made and its polling under way.
constexpr unsigned kRequestsOfAPolledLink = 40;
constexpr int kStallEvery = 4;
// Queries without an answer after which the program gives a link up, and
// the wait of the last of them.
constexpr unsigned kUnansweredOfAGivenUpLink = 6;
constexpr auto kLastQueryWait = 4s;

struct cProcessFigures {
  long residentKiB = 0;
  long threads = 0;
  long descriptors = 0;
};

long statusField(pid_t pid, const char* field) {
  return ox3::bench::statusValue(("/proc/" + std::to_string(pid) + "/status").c_str(), field);
}

long descriptorCount(pid_t pid) {
  long count = 0;
  const std::string path = "/proc/" + std::to_string(pid) + "/fd";
  if (DIR* directory = ::opendir(path.c_str())) {
    while (const dirent* entry = ::readdir(directory))
      if (entry->d_name[0] != '.') ++count;
    ::closedir(directory);
  }
  return count;
}

cProcessFigures figuresOf(pid_t pid) {
  return {statusField(pid, "VmRSS"), statusField(pid, "Threads"), descriptorCount(pid)};
}

bool pollingOverANewLink(ox3::test::oxTestLoopbackProxy& proxy, unsigned clients) {
  const unsigned requests = proxy.requests();
  return ox3::test::programEventually(
      [&] { return proxy.clients() > clients && proxy.requests() >= requests + kRequestsOfAPolledLink; }, 60s);
}

// Cuts the link unless `first`, then waits until the program is polling
// over a new one.
bool reconnect(ox3::test::oxTestLoopbackProxy& proxy, bool first) {
  const unsigned clients = first ? 0 : proxy.clients();
  if (!first) proxy.dropLinks();
  return pollingOverANewLink(proxy, clients);
}

bool stallAndReconnect(ox3::test::oxTestLoopbackProxy& proxy) {
  const unsigned clients = proxy.clients();
  proxy.stall(true, ox3::test::oxTestLoopbackProxy::lateBytes::delivered);
  const bool givenUp = ox3::test::programEventually(
      [&] { return proxy.unansweredRequests() >= kUnansweredOfAGivenUpLink; }, 60s);
  std::this_thread::sleep_for(kLastQueryWait);
  proxy.stall(false);
  return givenUp && pollingOverANewLink(proxy, clients);
}

bool cycle(ox3::test::oxTestLoopbackProxy& proxy, int number) {
  return number % kStallEvery == kStallEvery - 1 ? stallAndReconnect(proxy) : reconnect(proxy, false);
}

void BM_ReconnectionResidentGrowth(benchmark::State& state) {
  ox3::cScpiSimulatedServer module;
  ox3::test::oxTestLoopbackProxy proxy(module.port());
  ox3::test::oxTestTempDirectory home("oxbench");
  if (module.port() == 0 || proxy.port() == 0 || !home.ok()) {
    state.SkipWithError("cannot listen on 127.0.0.1");
    return;
  }
  ::setenv("HOME", home.string().c_str(), 1);
  if (!zelSeedDemoSettings("network-scpi://127.0.0.1:" + std::to_string(proxy.port()))) {
    state.SkipWithError("cannot seed the settings");
    return;
  }
  for (auto _ : state) {
    ox3::test::programProcess program(OX_PROGRAM_FILE, home.string(), {kDemoEditionWord}, "", false);
    bool ok = reconnect(proxy, true);
    for (int i = 0; ok && i < kWarmUpCycles; ++i) ok = cycle(proxy, kStallEvery - kWarmUpCycles + i);
    const cProcessFigures before = figuresOf(program.pid());
    for (int i = 0; ok && i < kCycles; ++i) ok = cycle(proxy, i);
    const cProcessFigures after = figuresOf(program.pid());
    if (!ok) {
      state.SkipWithError("the program did not reconnect");
      return;
    }
    const double growth = static_cast<double>(after.residentKiB - before.residentKiB) / kCycles;
    state.counters["resident_before_KiB"] = static_cast<double>(before.residentKiB);
    state.counters["resident_after_KiB"] = static_cast<double>(after.residentKiB);
    state.counters["growth_KiB_per_cycle"] = growth;
    state.counters["bound"] = kBoundKiBPerCycle;
    state.counters["threads_before"] = static_cast<double>(before.threads);
    state.counters["threads_after"] = static_cast<double>(after.threads);
    state.counters["descriptors_before"] = static_cast<double>(before.descriptors);
    state.counters["descriptors_after"] = static_cast<double>(after.descriptors);
    state.counters["met"] = growth <= kBoundKiBPerCycle && after.threads == before.threads &&
                                    after.descriptors == before.descriptors
                                ? 1.0
                                : 0.0;
  }
}
BENCHMARK(BM_ReconnectionResidentGrowth)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
