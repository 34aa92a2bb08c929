#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCSV_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCSV_H

#include <list>
#include <string>

#include "base/files/cOxFileStream.h"
#include "waveform/exporter/cCurveFileExporterCommon.h"

namespace ox3 {

// The streaming CSV writer: it creates its ".csv" file and records the
// path, and writes no rows (sections change nothing; `exportCurves`
// answers 3). The list of used file names must outlive the writer.
class cCurveFileExporterCSV : public cCurveFileExporterCommon {
 public:
  explicit cCurveFileExporterCSV(std::list<std::string>& usedFileNames);
  ~cCurveFileExporterCSV() override;

  // Replaces the name's extension by ".csv" and creates the file; 0
  // without a change while a file is open. Throws
  // cCurveFileExporterException "Could not open file <path>".
  returnCode open(const std::string& fileName) override;
  returnCode exportCurves(cCurvePlotDataFile&, const cCurveFileExporterCommonOptions&) override { return rc_failed; }
  void clear() {}

 private:
  cOxFileStream mOut;
  std::list<std::string>& mUsedFileNames;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCSV_H
