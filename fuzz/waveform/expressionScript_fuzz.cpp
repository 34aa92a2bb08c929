// Expression test scripts: command words, expressions and expected values
// read by the calculator's test-script runner, with the runaway bounds
// lowered.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "waveform/expression/cWaveformExpressionEvaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  const std::string path = "/tmp/ox_expression_script_fuzz_" + std::to_string(getpid()) + ".oxs";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  cWaveformExpressionEvaluator evaluator;
  // Bounds a tenth of the calculator's own or less: a runaway evaluation
  // meets them just the same, in milliseconds instead of seconds.
  evaluator.setAllowances({200, 200, 5000});
  evaluator.executeTestFile(path);
  std::remove(path.c_str());
  return 0;
}
