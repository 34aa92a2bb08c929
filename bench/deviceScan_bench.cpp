// Wall time of the network scans over loopback: a 256-address SNMP range
// with an agent on every address (ends without the answer wait) and with
// none (ends after it), and the combined scan's 256 network SCPI connects
// that are all refused.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "devices/scan/cDeviceScan.h"
#include "devices/scan/cIpScan.h"
#include "tests/devices/scan/cSnmpAgentTestSupport.h"
#include "tests/support/oxTestLoopback.h"

namespace {

class cQuietOwner : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return false; }
};

template <typename Scan>
void waitForEnd(Scan& scan) {
  while (!scan.getFlagCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void snmpRange(benchmark::State& state, bool withAgents) {
  const uint16_t port = ox3::test::findFreePort();
  std::vector<std::string> addresses;
  if (withAgents)
    for (int i = 0; i < 256; ++i) addresses.push_back("127.0.7." + std::to_string(i));
  ox3::test::cUdpResponders agents(addresses, port);
  if (!agents.ok()) state.SkipWithError("cannot bind the agents");
  cQuietOwner owner;
  ox3::cIpScan scan(owner);
  for (auto _ : state) {
    scan.scan("snmp://127.0.7.*:" + std::to_string(port) + ":zoth");
    waitForEnd(scan);
    std::vector<ox3::cDevice> found;
    scan.getSucceeded(found);
    if (found.size() != addresses.size()) state.SkipWithError("agents missing");
  }
}

void BM_SnmpRange256AllAnswer(benchmark::State& state) { snmpRange(state, true); }
void BM_SnmpRange256NoAnswer(benchmark::State& state) { snmpRange(state, false); }

void BM_ScpiWildcard256Refused(benchmark::State& state) {
  const uint16_t port = ox3::test::freeLoopbackPorts();
  cQuietOwner owner;
  ox3::cDeviceScan scan(owner);
  scan.expectedInterfaceType = zel::interface_network_scpi;
  for (auto _ : state) {
    scan.scan("network-scpi://127.0.6.*:" + std::to_string(port));
    waitForEnd(scan);
  }
}

}  // namespace

BENCHMARK(BM_SnmpRange256AllAnswer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SnmpRange256NoAnswer)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScpiWildcard256Refused)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
