/*
 * Creates the writer's CSV file through the shared createFile, which throws on failure, so open
 * itself answers nothing but rc_ok.
 */
#include "waveform/exporter/cCurveFileExporterCSV.h"

namespace ox3 {

cCurveFileExporterCSV::cCurveFileExporterCSV(std::list<std::string>& usedFileNames)
    : mUsedFileNames(usedFileNames) {}

cCurveFileExporterCSV::~cCurveFileExporterCSV() = default;

returnCode cCurveFileExporterCSV::open(const std::string& fileName) {
  if (mOut.is_open()) return rc_ok;
  createFile(mOut, fileName, ".csv", mUsedFileNames);
  return rc_ok;
}

}  // namespace ox3
