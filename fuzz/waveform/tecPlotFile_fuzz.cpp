// Bytes read as a TecPlot ASCII file: header, zones and the tables the
// tabulated-text reader turns into sections.

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserTecPlotAscii.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The lexer may look at the byte behind the text, as at a mapping's slack.
  const std::string text(reinterpret_cast<const char*>(data), size);
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotParserOptions options;
  ox3::cCurvePlotParserTecPlotAscii reader(root, options);
  reader.parseText(false, "fuzz.dat", {}, text.c_str(), text.c_str() + text.size());
  return 0;
}
