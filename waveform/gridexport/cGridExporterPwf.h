/*
 * Writes all grid variables into one section of a PWF database. It builds its own column list from
 * the grid, without the column selection, and creates a type and a curve for each variable. Then
 * it adds the values row by row and releases the curves, the section and the database before
 * closing. Each step needs the handle from an earlier one: the curve needs the section and the
 * type, and a value needs the section and the curve id.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERPWF_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERPWF_H

// The PWF writer of cGridExporter. Included where the template is
// instantiated.

#include "waveform/exporter/cCurveFileExporterPWF.h"
#include "waveform/gridexport/cGridExporter.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

template <class L>
bool cGridExporter<L>::exportToPwf(std::string& fileName, const std::string& sectionName) {
  options.exportFormat = curveFileExporterCommon::export_pwf;
  cCurveFileExporterPWF pwf;
  if (pwf.openFileWrite(fileName) != pwf_ok) {
    options.errorMsg("Failed to open the file \"" + fileName + "\".");
    return false;
  }
  // Stays set when a later step fails, since the file exists from here on.
  outputOpened = true;
  unsigned long long section = 0;
  if (!pwf.createPwfSectionImpl(sectionName, section)) {
    options.errorMsg("Failed to create section.");
    return false;
  }
  const unsigned sweeps = gridList.getNumberOfSweepVariables();
  const unsigned n = sweeps + gridList.getNumberOfOrdinaryVariables();
  for (unsigned i = 0; i < n; ++i) {
    cColumn column;
    column.gridColumn = i;
    column.kind = gridList.getColTypeImpl(i);
    column.name = gridList.getColVariableName(i, derivedCurveFunction::conversion_unchanged, column.unit);
    unsigned width = 0;
    // Digital curves are stored as sparse logic whatever kind the grid reports, and the bit width
    // becomes part of their type.
    if (i >= sweeps && gridList.checkIfCurveIsDigital(i - sweeps, width)) {
      column.kind = curvePlotProperties::sparse_logic;
      column.bitWidth = width;
    }
    const cCurvePlotDataType* type = dataFile.addType(column.unit, column.kind, std::string(), column.bitWidth);
    unsigned long long typeHandle = 0;
    if (!pwf.createOrFindType(type, typeHandle, options)) {
      options.errorMsg("Failed to create data type.");
      return false;
    }
    pwf_curve_type curve;
    pwf_initialize_curve(&curve);
    // The curve struct only points at the name, so column has to live until createCurve has
    // returned.
    curve.mName = column.name.c_str();
    curve.mTypeIndex = static_cast<int>(typeHandle & 0xFFFFFFFFu);
    curve.mFlagSweepVariable = i < sweeps ? 1 : 0;
    uint64_t curveId = 0;
    pwf.createCurve(section, curve, curveId);
    // The id is kept with the column because both adding values and releasing the curve ask for
    // it.
    column.pwfCurveId = curveId;
    columns.push_back(column);
  }
  pwf_data_value_type value;
  pwf_initialize_value(&value);
  const unsigned nRows = gridList.getNumberOfRows();
  // Only a single sweep bounds the rows; nested ones repeat their x.
  const bool ranged = sweeps == 1 && columns[0].kind == curvePlotProperties::data_double;
  // Declared outside the loops because value.mStringValue points into it until addCurveValues has
  // run.
  std::string text;
  // A logic value names its row among the rows written, which the interval
  // may start past the table's first.
  uint64_t rowsWritten = 0;
  for (unsigned r = 0; r < nRows; ++r) {
    if (ranged) {
      const double x = gridList.getDoubleValueImpl(0, r);
      // Rows below the start are skipped one by one, but the first row above the stop ends the
      // export, which relies on a rising sweep.
      if (x < options.exportStart) continue;
      if (x > options.exportStop) break;
    }
    for (const cColumn& column : columns) {
      switch (column.kind) {
        case curvePlotProperties::data_double:
          // The setting is chosen anew for each value because logic columns in the same row switch
          // interpolation off.
          gridList.setInterpolateMissingValues(options.flagInterpolateMissingValues);
          value.mDoubleRealValue = gridList.getDoubleValueImpl(column.gridColumn, r);
          break;
        case curvePlotProperties::data_double_complex:
          gridList.setInterpolateMissingValues(options.flagInterpolateMissingValues);
          gridList.getDoubleVectorValueImpl(column.gridColumn, r, value.mDoubleRealValue, value.mDoubleImagValue);
          break;
        case curvePlotProperties::data_string:
          gridList.setInterpolateMissingValues(options.flagInterpolateMissingValues);
          text = gridList.getValueImpl(column.gridColumn, r);
          value.mStringValue = text.c_str();
          break;
        case curvePlotProperties::sparse_logic:
          // Logic is stored only where the table has an entry; with interpolation on, gaps would
          // be filled and lose their meaning.
          gridList.setInterpolateMissingValues(false);
          text = gridList.getValueImpl(column.gridColumn, r);
          // An empty text means no entry in this row. The continue moves on to the next column, so
          // nothing is added for this one.
          if (text.empty()) continue;
          // If the first three rows lie before the start, a logic value in the table's fourth row
          // gets index 0.
          value.mIntegerValue = static_cast<int64_t>(rowsWritten);
          value.mStringValue = text.c_str();
          break;
        default:
          options.errorMsg("Failed to export a curve value.");
          return false;
      }
      if (pwf.addCurveValues(section, column.pwfCurveId, value) != pwf_ok) {
        options.errorMsg("Failed to export a curve value.");
        return false;
      }
    }
    // Reached only by rows inside the interval, so skipped rows do not count.
    ++rowsWritten;
  }
  // Curves are released before their section, and the section before releaseAll.
  for (const cColumn& column : columns) {
    if (pwf.releaseCurve(section, column.pwfCurveId) != pwf_ok) {
      options.errorMsg("Failed to export release curve.");
      return false;
    }
  }
  if (pwf.releaseSection(section) != pwf_ok) {
    options.errorMsg("Failed to release section.");
    return false;
  }
  // The tables the database writes last are on disk only when closing
  // succeeds.
  const bool written = pwf.releaseAll() == pwf_ok;
  // closeFile stands first in the condition so that the file is closed even if releaseAll has
  // failed.
  if (pwf.closeFile() != pwf_ok || !written) {
    options.errorMsg("Failed to write the file \"" + fileName + "\".");
    return false;
  }
  return true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERPWF_H
