#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPWF_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPWF_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "waveform/exporter/cCurveFileExporterCommon.h"
#include "waveform/model/curvePlotProperties.h"
#include "waveform/pwf/cOxPWFDataBase.h"

namespace ox3 {

class cCurvePlotDataType;
class cCurvePlotVariable;

namespace curvePlotProperties {
class cProperty;
}

// Writes loaded waveform data into a PWF file through the PWF database it
// is: every data section becomes a PWF section with its properties, every
// sweep variable and curve a PWF curve with its type, values and
// properties; derived curves are written as expressions of their source.
// The grid export's PWF writer uses it only for `createPwfSectionImpl` and
// `createOrFindType`. Its messages go to the database's own logger at level
// 7; the options serve as logger of the value loading. Nothing throws out
// of it. Types made stay known for the exporter's life (or until `clear`).
class cCurveFileExporterPWF : public cCurveFileExporterCommon,
                              public cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable> {
 public:
  cCurveFileExporterPWF() = default;
  ~cCurveFileExporterPWF() override;

  // Creates the file as the database does; the type handles of an earlier
  // file are forgotten, since they name types of that file.
  pwf_return_code_type openFileWrite(const std::string& name);

  // Every section of the file into the options' exportFileName (a file this
  // exporter holds open for writing under that name is used and left open;
  // otherwise the file is created and closed again). 0 when every section
  // was written (also when there is none), 1 when some were, 3 when none
  // was or the file could not be created.
  returnCode exportAll(cCurvePlotDataFile& file, cCurveFileExporterCommonOptions& options);
  bool exportSectionImpl(cCurvePlotDataSection& section, cCurveFileExporterCommonOptions& options);
  // An unnamed PWF section carrying the section's properties.
  bool createPwfSection(const cCurvePlotDataSection& section, const cCurveFileExporterCommonOptions& options,
                        unsigned long long& sectionHandle);
  bool createPwfSectionImpl(const std::string& name, unsigned long long& sectionHandle);
  // The PWF type of a data type, made once.
  bool createOrFindType(const cCurvePlotDataType* type, unsigned long long& typeHandle,
                        cCurveFileExporterCommonOptions& options);
  bool exportVariable(cCurvePlotDataSection& section, unsigned long long sectionHandle, cCurvePlotVariable& variable,
                      cCurveFileExporterCommonOptions& options, bool isSweepVariable, unsigned curveIndex);
  // The record's texts point into the property or into this exporter
  // until the next conversion.
  void convertProperty(pwf_property_type& out, const curvePlotProperties::cProperty& property);
  // The PWF code whose name matches without regard to case; 0 for none.
  pwf_property_code_type stringToPropertyType(std::string name) const;
  void wait() const;
  void waitValues() const;
  void clear() { typeHandles.clear(); }

 private:
  bool exportValues(const cCurvePlotDataSection& section, unsigned long long sectionHandle,
                    unsigned long long curveHandle, const cCurvePlotVariable& variable);
  // The steps of exportValues, by kind of data; each answers as it does.
  // A value the database refuses ends the curve's values, not the export.
  bool addValue(unsigned long long sectionHandle, unsigned long long curveHandle, const pwf_data_value_type& value);
  bool reportMissingValues(const char* text);
  template <class T>
  bool addValues(unsigned long long sectionHandle, unsigned long long curveHandle, const T* y, unsigned count,
                 const char* missingText);
  bool exportTextValues(unsigned long long sectionHandle, unsigned long long curveHandle,
                        const cCurvePlotVariable& variable);
  bool exportMatrixValues(const cCurvePlotDataSection& section, unsigned long long sectionHandle,
                          unsigned long long curveHandle, const cCurvePlotVariable& variable);
  bool exportParameterizedValues(unsigned long long sectionHandle, unsigned long long curveHandle,
                                 const cCurvePlotVariable& variable);
  bool exportCurveProperties(const cCurvePlotDataSection& section, unsigned long long sectionHandle,
                             unsigned long long curveHandle, unsigned curveIndex);

  std::map<const cCurvePlotDataType*, unsigned long long> typeHandles;
  uint32_t sweepVariableCount = 0;
  uint32_t waitMicroseconds = 0;
  uint32_t valueWaitMicroseconds = 0;
  std::vector<uint32_t> sweepValueCounts;
  std::string complexPropertyText;
  std::string propertyNameText;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTERPWF_H
