// A file opened as the viewer opens it: the first byte picks its name's
// extension (a reader's own, or one no reader claims), the rest is the
// file. The parse driver offers it to the reader of the extension and then
// to every other reader in turn; every curve of what it read is then
// loaded. A parse that fails leaves no section behind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/waveform/fuzzCurveFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const extensions[] = {".raw", ".pwf", ".html", ".csv", ".prn", ".tab", ".dat", ".txt"};
  static fuzzCurveFiles files;
  const std::string path = files.path(std::string("input") + extensions[data[0] % 8]);
  fuzzCurveFiles::replace(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotParser parser;
  parser.flagParseSweepMatrices = (data[0] & 8) != 0;
  parser.flagConvertToFloat = (data[0] & 16) != 0;
  parser.flagReplaceDigitalXRepresentation = (data[0] & 32) != 0;
  const ox3::returnCode result = parser.parse(file, path, ox3::curvePlotParser::by_extension);
  if (result != ox3::rc_ok && result != ox3::rc_partly_parsed) {
    if (file.sectionCount != 0) std::abort();
    return 0;
  }
  fuzzCurveFiles::loadEveryCurve(file);
  return 0;
}
