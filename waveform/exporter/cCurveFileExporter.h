#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H

#include "base/cExceptions.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurveFileExporterCommonOptions;

// The export driver: writes curves or whole sections to files in the
// format the options name, and streams data sections to output files while
// they are read. It holds no format writer yet: every export is refused
// through the options' logger and no file is written.
class cCurveFileExporter {
 public:
  // Every section of the root in PWF; 0 when written.
  returnCode exportAll(cCurvePlotDataFile& root, const cCurveFileExporterCommonOptions& options);
  // The options' curve list in the options' format; 0 when written.
  returnCode exportCurves(cCurvePlotDataFile& root, const cCurveFileExporterCommonOptions& options);
  // Tells every active writer that the section is complete.
  void finishExportingOfDataSection(cCurvePlotDataSection&) {}
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H
