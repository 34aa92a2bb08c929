// Text read as pasted tabulated data: the CSV reader, then the layout
// decisions and copies into sections; the first byte picks the options,
// and whether the text goes through the parse driver, which offers it to
// the HTML reader first and removes what a failed attempt made.

#include <cstddef>
#include <cstdint>
#include <string>

#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ox3::cCurvePlotDataFile root;
  ox3::cCurvePlotParser options;
  options.flagParseSweepMatrices = (data[0] & 1) != 0;
  options.flagConvertToFloat = (data[0] & 2) != 0;
  options.flagEmptyColumnRule = (data[0] & 4) == 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 16) != 0) {
    options.setImportParameters("Import", "drop", 1);
    options.parseString(root, text);
    return 0;
  }
  ox3::cCurvePlotParserTabulatedData reader(root, options);
  reader.flagPrnFile = (data[0] & 8) != 0;
  reader.parseString(text);
  return 0;
}
