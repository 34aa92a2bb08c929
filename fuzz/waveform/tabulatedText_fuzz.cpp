// Text read as pasted tabulated data: the CSV reader, then the layout
// decisions and copies into sections; the first byte picks the options.

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/access/cCurvePlotParserOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotParserOptions options;
  options.flagParseSweepMatrices = (data[0] & 1) != 0;
  options.flagConvertToFloat = (data[0] & 2) != 0;
  options.flagEmptyColumnRule = (data[0] & 4) == 0;
  ox3::cCurvePlotParserTabulatedData reader(root, options);
  reader.flagPrnFile = (data[0] & 8) != 0;
  reader.parseString(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
