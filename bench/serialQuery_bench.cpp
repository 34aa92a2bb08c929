// One plain query round trip of a serial device on a pty whose far end
// answers every line at once: the wall time is one 10 ms poll plus our own
// work, and the CPU time shows that the wait does not spin.

#include <benchmark/benchmark.h>

#include <string>

#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cSerialDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"

namespace {

void BM_SerialPlainQuery(benchmark::State& state) {
  ox3::test::cPtyPair pty;
  ox3::cZelCurveData curves;
  ox3::cSerialDevice device(curves);
  device.mInterfaceType = zel::interface_zoz;
  if (!pty.ok() || !device.openSerial(pty.slaveName)) {
    state.SkipWithError("no pty");
    return;
  }
  ox3::test::cPtyFarEnd far(pty, '\n', [](const std::string& line) { return line + "\n+12345-03\r\n"; });
  ox3::cOxString answer;
  for (auto _ : state) {
    if (device.queryImpl("U1", answer) != zel::serial_read_ok) state.SkipWithError("no answer");
    benchmark::DoNotOptimize(answer);
  }
  device.closeFileDesciptor();
}
BENCHMARK(BM_SerialPlainQuery)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
