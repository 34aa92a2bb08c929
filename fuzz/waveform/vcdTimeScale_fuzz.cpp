// Bytes as a VCD time scale typed by the user: accepted or not, the record
// holds a scale that names a positive factor or the automatic choice.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "waveform/exporter/cCurveFileExporterCommonOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ox3::cCurveFileExporterCommonOptions options;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool accepted = options.parseVcdTimeScale(text);
  if (accepted ? options.vcdTimeScale != text && !options.vcdTimeScale.empty() : options.vcdTimeScale != "1s") {
    std::abort();
  }
  if (!(options.vcdTimeScaleFactor >= 0)) std::abort();
  return 0;
}
