#include "waveform/exporter/cCurveFileExporterCSV.h"

#include "base/files/cOxFilePath.h"

namespace ox3 {

cCurveFileExporterCSV::cCurveFileExporterCSV(std::list<std::string>& usedFileNames)
    : mUsedFileNames(usedFileNames) {}

cCurveFileExporterCSV::~cCurveFileExporterCSV() = default;

returnCode cCurveFileExporterCSV::open(const std::string& fileName) {
  cOxFilePath path(fileName);
  path.changeExtension(".csv");
  if (mOut.is_open()) return rc_ok;
  const std::string text = path.name();
  mUsedFileNames.push_back(text);
  mOut.clear();
  mOut.open(text, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!mOut.is_open()) throw cCurveFileExporterException("Could not open file " + text);
  return rc_ok;
}

}  // namespace ox3
