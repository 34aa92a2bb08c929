#ifndef OX_WAVEFORM_ACCESS_CCURVEPLOTPARSEROPTIONS_H
#define OX_WAVEFORM_ACCESS_CCURVEPLOTPARSEROPTIONS_H

#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "waveform/tables/csvParserLexer.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

class cCurvePlotDataSection;

// The settings every reader, driver and plug-in host reads while a file is
// read. The logger comes first, so the messages of a reading job and the
// question whether the user interrupted it go through the options. A copy
// copies everything, the logger's call-back included, so a plug-in host's
// copy reports interruption through the same call-back. No locking.
class cCurvePlotParserOptions : public cOxLogger {
 public:
  bool flagMonitorReloadChangesInSections = false;  // record each section's changes on a reload
  bool flagCreateCurveHierarchy = true;
  unsigned curveHierarchyMergeThreshold = 1;
  bool flagParseSweepMatrices = false;
  bool flagEmptyColumnRule = true;
  csvParser::SepT csvColumnSeparator = 0;
  bool flagGenerateSweepVariable = false;  // cleared by the parse after the plug-ins' turn
  bool flagConvertToFloat = false;
  bool flagConvertSparseToParameterized = true;
  // Text without a file: its sections are named importSectionName, a blank
  // and importCounter, which the reader raises after each one.
  std::string importFileName;
  std::string importSectionName;
  unsigned importCounter = 0;
  std::vector<cCurvePlotDataSection*> newDataSections;  // not owned; removed again when an import fails
  bool flagParseReferencedFiles = true;
  bool flagReplaceDigitalXRepresentation = false;
  bool flagWsfInitialisationVariant = false;
  bool flagWsfScalarVariant = false;
  bool flagCurveHierarchyVariant = false;
  derivedCurveFunction::double_data_conversion_type timeStampConversion =
      derivedCurveFunction::date_month_day_year;
  bool flagReloadViaPartnerFile = false;  // a ".dat" or ".sig" reload may take the record without extension
  // Readers of digital files may split buses and vectors into curves of
  // their own, and plot levels as numbers with these values.
  bool flagGenerateExpandedCurves = false;
  bool flagGenerateExpandedScalarCurves = false;
  bool flagGenerateExpandedLogicBusCurves = false;
  bool flagCreateInstanceForExpandedCurves = false;
  double logicLevel0 = 0.0;
  double logicLevel1 = 1.0;
  double logicLevelX = 0.5;
  double logicLevelZ = 0.5;
  double logicRiseFallTime = 0.0;

  void setFlagMonitorReloadChangesInSections(bool on) { flagMonitorReloadChangesInSections = on; }
  void setFlagParseSweepMatrices(bool on) { flagParseSweepMatrices = on; }
  void setImportParameters(const std::string& fileName, const std::string& sectionName, unsigned counter);
  // The option that sets flagReloadViaPartnerFile.
  static constexpr unsigned optionReloadViaPartnerFile = 137;

  // optionReloadViaPartnerFile sets its flag, true only for exactly 1;
  // 121, 125 and 126 are accepted and change nothing; other numbers are
  // ignored.
  void setOption(unsigned option, double value);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEPLOTPARSEROPTIONS_H
