/*
 * Turns the grid's variables into a list of output columns and answers questions about that list.
 * computeColumnVector rebuilds the list from the grid and the options; the check, name and unit
 * methods work on what is in columns, so the list has to be filled before they are called. A grid
 * variable can yield no column, one, or two when a complex value is split, so a position in
 * columns is not a grid index; gridColumn leads back to the grid.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERCOLUMNS_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERCOLUMNS_H

// Members of cGridExporter that every writer shares: the output columns,
// their names and units, logic levels. Included where the template is
// instantiated.

#include <set>

#include "waveform/gridexport/cCurveParserVcdCodeArray.h"
#include "waveform/gridexport/cGridExporter.h"
#include "waveform/gridexport/gridNumberText.h"

namespace ox3 {

// Sweep variables come first, then the ordinary ones, in grid order. The column selection applies
// only to ordinary variables but is indexed by grid column, sweeps included: with one sweep,
// selectedColumns[1] decides about the first curve. A variable beyond the end of selectedColumns
// is kept.
template <class L>
void cGridExporter<L>::computeColumnVector(bool splitComplex, bool filterText, bool dropText) {
  using namespace derivedCurveFunction;
  columns.clear();
  const unsigned sweeps = gridList.getNumberOfSweepVariables();
  const unsigned n = sweeps + gridList.getNumberOfOrdinaryVariables();
  const bool vcd = options.exportFormat == curveFileExporterCommon::export_vcd;
  unsigned codes = 0;
  for (unsigned i = 0; i < n; ++i) {
    std::string vcdType;
    unsigned bitWidth = 0;
    const curvePlotProperties::data_type kind = gridList.getColTypeImpl(i);
    bool keep = true;
    if (i >= sweeps) {
      if (i < options.selectedColumns.size()) keep = options.selectedColumns[i];
      if (vcd) {
        // A curve for which the grid gives no VCD type is left out of a VCD export.
        vcdType = gridList.getColVcdType(i, bitWidth);
        if (vcdType.empty()) keep = false;
      }
    }
    if (kind == curvePlotProperties::data_string && filterText) {
      if (dropText) {
        keep = false;
      } else {
        // When text is filtered but not dropped, a text column survives only if the grid reports
        // it as one bit wide.
        vcdType = gridList.getColVcdType(i, bitWidth);
        if (bitWidth != 1) keep = false;
      }
    }
    if (!keep) continue;
    const size_t first = columns.size();
    auto append = [&](unsigned part, complex_data_conversion_type conversion) {
      cColumn column;
      column.gridColumn = i;
      column.part = part;
      column.kind = kind;
      column.conversion = conversion;
      columns.push_back(column);
    };
    if (kind == curvePlotProperties::data_double_complex && splitComplex) {
      complex_data_conversion_type conversion = conversion_real_and_imaginary;
      if (i < sweeps) {
        gridList.checkIfSweepVariableIsComplex(i, conversion);
      } else {
        gridList.checkIfCurveIsComplex(i - sweeps, conversion);
      }
      // Without a usable preference the value is split into real and imaginary part, so
      // split_conversion_type gets a conversion that has parts.
      if (conversion == conversion_undefined || conversion == conversion_none || conversion == conversion_unchanged) {
        conversion = conversion_real_and_imaginary;
      }
      complex_data_conversion_type a = conversion_none, b = conversion_none;
      split_conversion_type(conversion, a, b);
      // Both halves keep the same gridColumn and the complex kind; part and conversion tell them
      // apart. A half that comes back as conversion_none adds no column.
      if (a != conversion_none) append(0, a);
      if (b != conversion_none) append(1, b);
    } else {
      append(0, conversion_unchanged);
    }
    // Names and units wait until the split is done, because the grid is asked for them with the
    // conversion of the column.
    for (size_t k = first; k < columns.size(); ++k) {
      cColumn& column = columns[k];
      column.name = gridList.getColVariableName(i, column.conversion, column.unit);
      column.qualifier = gridList.getColSectionQualifier(i);
      column.vcdType = vcdType;
      column.bitWidth = bitWidth;
      // The counter advances only for kept curves, so the codes have no gaps: if the second of
      // three curves is dropped, the other two get the codes for 0 and 1.
      if (i >= sweeps && vcd) column.vcdCode = cCurveParserVcdCodeArray::indexToCode(codes++);
    }
  }
}

// The first column has to be the sweep, and at least one curve has to follow it. A complex sweep
// is refused even when split, since its halves keep the complex kind.
template <class L>
bool cGridExporter<L>::checkCurvesOverRealSweep() const {
  if (columns.size() < 2) {
    options.debugMsg("There are not enough curves to export.");
    return false;
  }
  if (columns[0].kind != curvePlotProperties::data_double) {
    options.debugMsg("The sweep variable is not a real variable.");
    return false;
  }
  return true;
}

// The first holder of a name keeps it and later ones get a suffix from a counter shared by all
// names: a, a, b, b becomes a, a_1, b, b_2. Since each result joins the used set, v, v, v_1
// becomes v, v_1, v_1_2.
template <class L>
void cGridExporter<L>::makeColumnNamesUnique() {
  std::set<std::string> used;
  unsigned counter = 0;
  for (cColumn& column : columns) {
    if (used.count(column.name) != 0) {
      std::string candidate;
      do {
        candidate = column.name + "_" + std::to_string(++counter);
      } while (used.count(candidate) != 0);
      column.name = candidate;
    }
    used.insert(column.name);
  }
}

template <class L>
void cGridExporter<L>::getVariableNames(std::vector<std::string>& names) const {
  names.clear();
  for (const cColumn& column : columns) names.push_back(column.name);
}

template <class L>
void cGridExporter<L>::getVariableUnits(std::vector<std::string>& units) const {
  units.clear();
  for (const cColumn& column : columns) units.push_back(column.unit);
}

template <class L>
bool cGridExporter<L>::checkForComplexColumn() const {
  for (const cColumn& column : columns) {
    if (column.kind == curvePlotProperties::data_double_complex) return true;
  }
  return false;
}

// High impedance maps to the midpoint, 2.5 for levels 0 and 5. For a value that is neither low,
// high nor high impedance, level is not touched, so the caller must set it beforehand.
template <class L>
void cGridExporter<L>::convertLogicValueToDouble(char value, double& level) const {
  switch (cDerivedCurveFunction::simplifyDigitalValue(value)) {
    case '0':
    case derivedCurveFunction::level_code_low: level = options.logicLowLevel; break;
    case '1':
    case derivedCurveFunction::level_code_high: level = options.logicHighLevel; break;
    case 'z':
    case derivedCurveFunction::level_code_high_impedance:
      level = (options.logicLowLevel + options.logicHighLevel) * 0.5;
      break;
    default:
      break;
  }
}

template <class L>
std::string cGridExporter<L>::number(double value) const {
  return gridNumberText::realText(value, options.precision, true);
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERCOLUMNS_H
