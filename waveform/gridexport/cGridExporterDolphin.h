/*
 * Writes the grid as a short binary header of curve names followed by one fixed-size record per
 * row, sweep value first. The two export methods differ only in whether complex columns are split
 * and in the function that appends one column's value to the record; exportDolphinRecords does the
 * rest, from building the columns to choosing the rows. The header is written from the same column
 * list as the records, so names and values stay in the same order.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERDOLPHIN_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERDOLPHIN_H

// TMF and AMF writers of cGridExporter. Included where the template is
// instantiated.

#include <cmath>
#include <cstring>

#include "waveform/gridexport/cGridExporter.h"

namespace ox3 {

namespace gridExporterDolphin {

// Little-endian bytes appended to a record.
inline void appendDouble(std::string& record, double value) {
  char bytes[8];
  std::memcpy(bytes, &value, 8);
  record.append(bytes, 8);
}

}  // namespace gridExporterDolphin

// The count leaves out the sweep in column 0. Each name is stored with its terminating zero, which
// its length includes, so "out" is written with length 4. A 16-bit running number stands between
// two names, but not after the last one.
template <class L>
void cGridExporter<L>::exportDolphinHeader(std::ostream& out) {
  const unsigned n = columns.empty() ? 0u : static_cast<unsigned>(columns.size() - 1);
  putUnsigned(out, n);
  for (unsigned k = 1; k <= n; ++k) {
    const std::string& name = columns[k].name;
    putUnsigned(out, static_cast<unsigned>(name.size() + 1));
    putString(out, name);
    putChars(out, '\0', 1);
    if (k < n) {
      const uint16_t number = static_cast<uint16_t>(k);
      putChars(out, reinterpret_cast<const char*>(&number), 2);
    }
  }
}

template <class L>
template <class AppendColumn>
bool cGridExporter<L>::exportDolphinRecords(std::ostream& out, bool splitComplex, AppendColumn appendColumn) {
  computeColumnVector(splitComplex, true, true);
  // This check comes before the grid's interpolation setting is changed and before any output, so
  // a refusal leaves both as they were.
  if (columns.size() < 2 || gridList.getNumberOfSweepVariables() != 1) return false;
  const bool savedInterpolate = gridList.getInterpolateMissingValues();
  gridList.setInterpolateMissingValues(true);
  exportDolphinHeader(out);
  const unsigned nRows = gridList.getNumberOfRows();
  // Rows are skipped only until the sweep first reaches exportStart. After that a row is written
  // even if its sweep value drops below the start again, and the first value above exportStop ends
  // the export.
  bool before = true;
  std::string record;
  for (unsigned r = 0; r < nRows; ++r) {
    const double x = gridList.getDoubleValueImpl(columns[0].gridColumn, r);
    if (x > options.exportStop) break;
    if (x >= options.exportStart) before = false;
    if (before) continue;
    // One string serves all rows, so its memory is reused; without clearing it, each record would
    // repeat the rows before it.
    record.clear();
    gridExporterDolphin::appendDouble(record, x);
    for (size_t k = 1; k < columns.size(); ++k) appendColumn(record, columns[k], r);
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
  }
  // The grid outlives this export, so its setting is put back.
  gridList.setInterpolateMissingValues(savedInterpolate);
  return true;
}

// Each column takes one double. With a sweep and three columns after it a record is 8 + 3 * 8 = 32
// bytes.
template <class L>
bool cGridExporter<L>::exportToTmf(std::ostream& out) {
  options.exportFormat = curveFileExporterCommon::export_tmf;
  return exportDolphinRecords(out, true, [this](std::string& record, const cColumn& column, unsigned r) {
    if (column.kind == curvePlotProperties::data_double_complex) {
      double re = NAN, im = NAN;
      gridList.getDoubleVectorValueImpl(column.gridColumn, r, re, im);
      gridExporterDolphin::appendDouble(record, column.conversion == derivedCurveFunction::conversion_real ? re : im);
    } else {
      gridExporterDolphin::appendDouble(record, gridList.getDoubleValueImpl(column.gridColumn, r));
    }
  });
}

// Complex columns stay whole and each curve takes two doubles. A real curve gets 0.0 as its
// imaginary part so that all curves have the same width: two curves give 8 + 2 * 16 = 40 bytes per
// record.
template <class L>
bool cGridExporter<L>::exportToAmf(std::ostream& out) {
  options.exportFormat = curveFileExporterCommon::export_amf;
  return exportDolphinRecords(out, false, [this](std::string& record, const cColumn& column, unsigned r) {
    if (column.kind == curvePlotProperties::data_double_complex) {
      double re = NAN, im = NAN;
      gridList.getDoubleVectorValueImpl(column.gridColumn, r, re, im);
      gridExporterDolphin::appendDouble(record, re);
      gridExporterDolphin::appendDouble(record, im);
    } else {
      gridExporterDolphin::appendDouble(record, gridList.getDoubleValueImpl(column.gridColumn, r));
      gridExporterDolphin::appendDouble(record, 0.0);
    }
  });
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERDOLPHIN_H
