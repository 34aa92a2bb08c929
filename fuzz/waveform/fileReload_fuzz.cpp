// A file open in the viewer that changes on disk and is reloaded: the first
// byte picks the kind of file (TecPlot, tabulated text, HTML, PWF or raw)
// and the options, the second how much of the rest the first read sees.
// The file is parsed and its curves loaded; then it grows by the rest, or
// the whole replaces it, and it is reloaded (by name, or as a marked file),
// its curves loaded again, and the sections the file no longer holds
// closed. A reload that fails leaves the model usable for the next one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/waveform/fuzzCurveFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const char* const extensions[] = {".dat", ".csv", ".html", ".pwf", ".raw", ".prn", ".tab", ".res"};
  static fuzzCurveFiles files;
  const std::string path = files.path(std::string("input") + extensions[data[0] % 8]);
  const std::string whole(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t first = whole.size() * data[1] / 255;
  fuzzCurveFiles::replace(path, whole.substr(0, first));

  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotParser parser;
  parser.flagParseSweepMatrices = (data[0] & 8) != 0;
  parser.flagMonitorReloadChangesInSections = (data[0] & 16) != 0;
  parser.flagReplaceDigitalXRepresentation = true;
  const ox3::returnCode parsed = parser.parse(file, path, ox3::curvePlotParser::by_extension);
  if (parsed != ox3::rc_ok && parsed != ox3::rc_partly_parsed) return 0;
  fuzzCurveFiles::loadEveryCurve(file);

  if ((data[0] & 32) != 0)
    fuzzCurveFiles::append(path, whole.substr(first));
  else
    fuzzCurveFiles::replace(path, whole);
  if ((data[0] & 64) != 0) {
    for (ox3::cFileDbSupport& record : file.files) record.flagMarked = true;
    std::vector<ox3::cFileDbSupport*> reloaded;
    parser.reloadMarkedFiles(file, reloaded);
  } else {
    parser.reloadFile(file, path, "");
  }
  fuzzCurveFiles::loadEveryCurve(file);
  file.closeMarkedFilesAndSections();
  fuzzCurveFiles::loadEveryCurve(file);
  // A second reload of the same bytes: the state one reload leaves must be
  // one the next can start from.
  parser.reloadFile(file, path, "");
  fuzzCurveFiles::loadEveryCurve(file);
  return 0;
}
