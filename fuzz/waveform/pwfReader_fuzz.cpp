// A PWF file read into the data model: the first two input bytes give the
// reader's options and how long the file is at the first read; the rest of
// the input is the file. Every curve is loaded from the database, the rest
// of the file is then written (appended, or the whole file replacing the
// first part) and the file reloaded, and every curve loaded again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/waveform/fuzzCurveFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static fuzzCurveFiles files;
  static const std::string path = files.path("input.pwf");
  const std::string whole(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t first = whole.size() * data[1] / 255;
  fuzzCurveFiles::replace(path, whole.substr(0, first));

  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotParser parser;
  parser.flagParseSweepMatrices = (data[0] & 1) != 0;
  parser.flagReplaceDigitalXRepresentation = (data[0] & 2) != 0;
  parser.flagMonitorReloadChangesInSections = (data[0] & 4) != 0;
  parser.flagConvertSparseToParameterized = (data[0] & 8) != 0;
  const ox3::returnCode parsed = parser.parse(file, path, ox3::curvePlotParser::pwf);
  if (parsed == ox3::rc_ok || parsed == ox3::rc_partly_parsed) fuzzCurveFiles::loadEveryCurve(file);
  if ((data[0] & 16) != 0)
    fuzzCurveFiles::append(path, whole.substr(first));
  else
    fuzzCurveFiles::replace(path, whole);
  parser.reloadFile(file, path, "");
  fuzzCurveFiles::loadEveryCurve(file);
  file.closeMarkedFilesAndSections();
  fuzzCurveFiles::loadEveryCurve(file);
  return 0;
}
