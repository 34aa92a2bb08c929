/*
 * Hands the grid to an exporter plug-in as one section: it opens the file, defines the curves with
 * their row count, then sends one record per row. The row range is settled before the curves are
 * defined, because the plug-in is told the count in advance and the row loop has to deliver
 * exactly that many. The grid's interpolation is switched on meanwhile and put back on both ways
 * out.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERPLUGIN_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERPLUGIN_H

// The exporter plug-in writer of cGridExporter. Included where the
// template is instantiated.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "waveform/gridexport/cGridExporter.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace ox3 {

namespace gridExporterPlugin {

// A missing value travels as the one quiet NaN 0x7FF8000000000000.
inline double pluginValue(double value) {
  if (!std::isnan(value)) return value;
  const uint64_t bits = 0x7FF8000000000000ull;
  double quiet;
  std::memcpy(&quiet, &bits, 8);
  return quiet;
}

}  // namespace gridExporterPlugin

template <class L>
bool cGridExporter<L>::exportToPlugin(cCurvePlotParserPlugin& plugin, const std::string& exporterName,
                                      const std::string& fileName, bool splitComplex) {
  using gridExporterPlugin::pluginValue;
  curvePlotParserPlugin::cPluginExporter exporter;
  options.exportFormat = curveFileExporterCommon::export_plugin_found;
  const bool savedInterpolate = gridList.getInterpolateMissingValues();
  gridList.setInterpolateMissingValues(true);
  computeColumnVector(splitComplex, true, true);
  const unsigned n = static_cast<unsigned>(columns.size());
  const unsigned nRows = gridList.getNumberOfRows();
  if (!plugin.openFileInExporter(exporterName, fileName, exporter)) {
    gridList.setInterpolateMissingValues(savedInterpolate);
    return false;
  }
  // Set only after the plug-in has opened the file, so a failed open leaves it unchanged.
  outputOpened = true;
  exporter.defineNewSection(options.section);
  unsigned first = 0, last = nRows;
  if (n > 0 && columns[0].kind == curvePlotProperties::data_double &&
      (options.exportStart > -1e300 || options.exportStop < 1e300)) {
    for (unsigned r = 0; r < nRows; ++r) {
      const double x = gridList.getDoubleValueImpl(columns[0].gridColumn, r);
      // first moves past each row below the start. Sweep values 0, 1, 2, 3, 4 with start 1 and
      // stop 3 give first 1 and last 4, so three rows.
      if (x < options.exportStart) first = r + 1;
      if (x > options.exportStop) {
        last = r;
        break;
      }
    }
  }
  // last can lie before first when the start is above the stop; the test keeps the unsigned
  // difference from wrapping.
  const unsigned count = last > first ? last - first : 0;
  std::vector<_ox_wp_value_type> records(n < 16 ? 16 : n);
  // Fields that the row loop does not set, such as the imaginary part of a real curve, stay zero.
  std::memset(records.data(), 0, records.size() * sizeof(_ox_wp_value_type));
  for (unsigned k = 0; k < n; ++k) {
    exporter.defineNewCurve(k, columns[k].name, count, columns[k].kind);
    // The type is set once per curve, as the same records are reused for all rows and only their
    // values change.
    records[k].data_type = cCurvePlotInterfaceCommon::convertToOxDataType(columns[k].kind);
  }
  double re = 0, im = 0;
  for (unsigned r = first; r < first + count; ++r) {
    for (unsigned k = 0; k < n; ++k) {
      const cColumn& column = columns[k];
      if (column.kind == curvePlotProperties::data_double_complex) {
        // Reset before each read so that a part the grid leaves unset becomes NaN and not the
        // value of the previous curve.
        re = im = NAN;
        gridList.getDoubleVectorValueImpl(column.gridColumn, r, re, im);
        records[k].real_value = pluginValue(re);
        records[k].imag_value = pluginValue(im);
      } else {
        records[k].real_value = pluginValue(gridList.getDoubleValueImpl(column.gridColumn, r));
      }
    }
    exporter.writeDataRow(n, records.data());
  }
  gridList.setInterpolateMissingValues(savedInterpolate);
  return true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERPLUGIN_H
