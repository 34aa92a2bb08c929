#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H

namespace ox3 {

class cCurvePlotDataSection;

// Streams data sections to output files while they are read. It holds no
// active writer until the streaming writers exist, so a completed section
// goes nowhere.
class cCurveFileExporter {
 public:
  // Tells every active writer that the section is complete.
  void finishExportingOfDataSection(cCurvePlotDataSection&) {}
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H
