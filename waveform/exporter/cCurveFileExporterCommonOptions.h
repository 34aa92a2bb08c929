#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMONOPTIONS_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMONOPTIONS_H

#include <cstdint>
#include <list>
#include <map>
#include <ostream>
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

  // creationDate, or the current local date as "%a %b %d %H:%M:%S %Y" in
  // the C form ("Sat Jan 02 05:46:02 2027") under every locale.
  std::string getCreationDate() const;
  // Picks the scale for values whose smallest step is x: 1e-9 gives
  // "100ps" and 1e-10; x <= 0 gives "" and 0.
  void setVcdTimeScaleFactor(double x);
  // "" and "auto" choose automatically (factor 0). Otherwise a positive
  // number, blanks, one of s, ms, us, ns, ps, fs (any case) and nothing
  // more: the text is kept as typed. Anything else leaves "1s" and 1.0
  // and answers false.
  bool parseVcdTimeScale(const std::string& text);

  // ---- the XML curve list (root ox_didivov_curve_list): printXmlHeader,
  // then per curve printXmlVar, the caller's child elements and
  // printXmlVarFooter, then printXmlFooter. Every line is flushed.
  // Attribute values carry & < > " ' as entities; other text is written as
  // it is.

  // Per section, the sweep permutation a caller chose for it.
  using sweepPermutationMap = std::map<const cCurvePlotDataSection*, std::vector<unsigned int>>;

  // Also forgets which section elements were written (xmlSections).
  void printXmlHeader(std::ostream& out);
  // The curve's start tag, after its section's element when that is not in
  // the list yet. A null handle writes "<curve>"; a handle without section
  // or curve writes nothing.
  void printXmlVar(std::ostream& out, const cPostProcessCurveDescription* curve);
  // The same; a sweep-matrix handle without a cut of its own takes the
  // section's permutation from the map.
  void printXmlVar(std::ostream& out, const cPostProcessCurveDescription& curve,
                   const sweepPermutationMap& permutations);
  void printXmlVarFooter(std::ostream& out) const;
  void printXmlFooter(std::ostream& out) const;
  // The self-closing section element; out is left alone for null.
  static void createDndSectionString(const cCurvePlotDataSection* section, std::string& out);
  // sweep_var_perm="[..]" sweep_var_indices="[..]"; empty when both are.
  static void createSweepPermString(const std::vector<unsigned int>& permutation,
                                    const std::vector<unsigned int>& sweepIndices, std::string& out);
  // "[a,b]" with its double quotes.
  static void createVectorString(const std::vector<unsigned int>& values, std::string& out);
  // [a+offset,b+offset].
  static std::string vectorToString(const std::vector<unsigned int>& values, int offset);
  // Appends the first argument of every waveform( call (any case) to names
  // and the rest up to its closing parenthesis to arguments; a call without
  // a comma appends nothing. Quotes are not interpreted.
  static void splitCurveDefinitionString(const std::string& text, std::list<std::string>& names,
                                         std::list<std::string>& arguments);
  // & < > " ' as entities.
  static std::string escapeXmlAttribute(const std::string& text);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERCOMMONOPTIONS_H
