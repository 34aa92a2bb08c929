#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMONOPTIONS_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMONOPTIONS_H

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "waveform/exporter/curveFileExporterCommon.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace ox3 {

class cCurvePlotDataSection;

// The settings of one export, filled by whoever starts it and read by every
// exporter. Exporters report through the record's own logger, so the filler
// sets its call-back; without one, messages are dropped. A value record:
// copies carry every field; the sections it points at are not owned.
class cCurveFileExporterCommonOptions : public cOxLogger {
 public:
  std::string vcdTimeScale = "1s";  // empty: the VCD writer picks a scale
  double vcdTimeScaleFactor = 1.0;  // seconds per VCD time unit
  std::string creationDate;         // empty: the current date
  bool flagCompress = true;         // MATLAB: zlib per data element
  // MATLAB: double-precision arrays; PWF: single-precision curves stored
  // in double precision.
  bool flagDoublePrecision = true;
  double logicLowLevel = 0.0;
  double logicHighLevel = 1.0;
  double logicTransitionTime = 1e-10;  // negative: no point before a change
  uint32_t instanceId = 0;
  double initialConditionX = 0.0;
  uint32_t maxNumberOfRows = UINT32_MAX;  // CSV: the default means no limit
  std::string matrixVariableName = "curve_data";
  std::string columnVectorVariableName = "curve_names";
  std::string unitVectorVariableName = "curve_units";
  std::set<const cCurvePlotDataSection*> xmlSections;
  curveFileExporterCommon::export_file_format_type exportFormat = curveFileExporterCommon::export_none;
  std::string exporterName;  // plug-in exporter of format 1
  std::string exportFileName;
  std::list<cPostProcessCurveDescription> curveDescriptions;
  cCurvePlotDataSection* section = nullptr;  // null: every section
  double exportStart = -1e300;
  double exportStop = 1e300;
  std::string separator = ",";
  std::string textDelimiter = "\"";
  bool flagInterpolateMissingValues = false;
  uint32_t precision = 5;  // significant digits
  bool flagLineFeedOnly = false;
  bool flagSinglePrecision = false;  // PWF: double curves stored as floats
  bool flagSplitComplexCurves = false;
  std::vector<bool> selectedColumns;  // a column past the end is selected
  bool flagVcdCaseSensitive = true;
  std::string sectionName;  // PWF section, TDMS group
  uint32_t waitMicroseconds = 0;       // PWF: pause after each property
  uint32_t valueWaitMicroseconds = 0;  // PWF: pause after each value

  cCurveFileExporterCommonOptions() = default;

  // creationDate, or the current local date as "%a %b %d %H:%M:%S %Y".
  std::string getCreationDate() const;
  // Picks the scale for values whose smallest step is x: 1e-9 gives
  // "100ps" and 1e-10; x <= 0 gives "" and 0.
  void setVcdTimeScaleFactor(double x);
  // "" and "auto" choose automatically (factor 0). Otherwise a positive
  // number, blanks, one of s, ms, us, ns, ps, fs (any case) and nothing
  // more: the text is kept as typed. Anything else leaves "1s" and 1.0
  // and answers false.
  bool parseVcdTimeScale(const std::string& text);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMONOPTIONS_H
