/*
 * Writes a grid with one real sweep as a value change dump: a time scale, nested scopes with their
 * variables, the starting values, then the changes row by row. The time scale is settled first,
 * because its multiplier turns each sweep value into an integer stamp. Column 0 is the sweep and
 * the columns after it are the variables, an offset of one that the definitions and the scopes
 * share. Each column's last written text, with the last real value in its reader, carries over
 * from row to row and decides whether a new line is needed.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERVCD_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERVCD_H

// The value change dump writer of cGridExporter. Included where the
// template is instantiated.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "waveform/gridexport/cGridExporter.h"
#include "waveform/gridexport/vcdChangeLines.h"
#include "waveform/model/cCurvePlotDataCurveHierarchy.h"

namespace ox3 {

namespace gridExporterVcd {

// x × multiplier + 0.5 cut toward zero; false when that is not a number or
// lies outside 64 bits.
inline bool timeStamp(double x, double multiplier, int64_t& stamp) {
  // Adding 0.5 rounds a time that is not negative to the nearest tick: 2.4 gives 2 and 2.5 gives
  // 3.
  const double scaled = x * multiplier + 0.5;
  // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
  // upper bound is exclusive because 2 to the power 63 is a double but no int64_t; converting it
  // would be undefined.
  if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) return false;
  stamp = static_cast<int64_t>(scaled);
  return true;
}

// Blanks separate the words of a VCD declaration, so a name with a space would be read as two: "my
// net" becomes "my_net".
inline std::string withUnderscores(std::string text) {
  for (char& c : text) {
    if (c == ' ') c = '_';
  }
  return text;
}

}  // namespace gridExporterVcd

// Declares a node's own variables, then its children inside the same scope. The root has an empty
// name and opens no scope. With the prefix "x1." a node "x1.x2" opens the scope "x2" and hands
// "x1.x2." on to its children.
template <class L>
void cGridExporter<L>::generateVcdScopeRecursive(std::ostream& out, const cCurvePlotDataCurveHierarchy& node,
                                                 const std::string& prefix) {
  const std::string& full = node.fullHierarchicalName;
  std::string scopePrefix = prefix;
  if (!full.empty()) {
    const std::string scope = full.size() >= prefix.size() ? full.substr(prefix.size()) : full;
    out << "$scope module " << gridExporterVcd::withUnderscores(scope) << " $end\n";
    scopePrefix = full + ".";
  }
  for (unsigned k : node.curveIndices) {
    // The indices count curves from 0 while columns[0] is the sweep, hence the offset of one; an
    // index without a column is passed over.
    if (k + 1 >= columns.size()) continue;
    const cColumn& column = columns[k + 1];
    std::string reference = column.name;
    if (!scopePrefix.empty()) {
      // The prefix may stand inside the name: with "x1.x2." the reference "v(x1.x2.out)" becomes
      // "v(out)".
      const size_t at = reference.find(scopePrefix);
      if (at != std::string::npos) reference.erase(at, scopePrefix.size());
    }
    out << "$var " << column.vcdType << " " << column.vcdCode << " " << gridExporterVcd::withUnderscores(reference)
        << " $end\n";
  }
  for (const cCurvePlotDataCurveHierarchy& child : node.children) generateVcdScopeRecursive(out, child, scopePrefix);
  // Comes after the children, whose scopes lie inside this one, and only where a scope was opened.
  if (!full.empty()) out << "$upscope $end\n";
}

template <class L>
bool cGridExporter<L>::exportToVcd(std::ostream& out) {
  if (gridList.getNumberOfSweepVariables() != 1) return false;
  options.exportFormat = curveFileExporterCommon::export_vcd;
  double multiplier = 0;
  // The checks that can fail come before the grid's settings are changed and before the first byte
  // is written, so a refusal leaves both as they were.
  if (!setVcdTimeScale(multiplier)) return false;
  computeColumnVector(true, false, false);
  if (!checkCurvesOverRealSweep()) return false;
  const unsigned savedPrecision = gridList.getPrecision();
  const bool savedScientific = gridList.getFlagScientific();
  const bool savedInterpolate = gridList.getInterpolateMissingValues();
  const auto savedBusType = gridList.getGlobalDigitalBusType();
  gridList.setPrecision(options.precision);
  gridList.setFlagScientific(true);
  gridList.setInterpolateMissingValues(options.flagInterpolateMissingValues);
  // Set before any value is read, so that the texts of digital buses come as binary digits.
  gridList.setGlobalDigitalBusType(derivedCurveFunction::digital_binary);

  writeVcdDefinitions(out);
  writeVcdChanges(out, multiplier);
  gridList.setPrecision(savedPrecision);
  gridList.setFlagScientific(savedScientific);
  gridList.setInterpolateMissingValues(savedInterpolate);
  gridList.setGlobalDigitalBusType(savedBusType);
  return true;
}

// Finds how many ticks one unit of the sweep makes. With a sweep scale of 1e-9 and a time scale of
// 1e-12 the multiplier is 1000, so a sweep value of 2.5 gets the stamp 2500.
template <class L>
bool cGridExporter<L>::setVcdTimeScale(double& multiplier) {
  double scale = gridList.getVariableScaleFactor(0);
  if (!options.vcdTimeScale.empty()) {
    const std::string text = options.vcdTimeScale;
    if (!options.parseVcdTimeScale(text)) {
      options.debugMsg("The time scale string has incompatible format.");
      return false;
    }
  } else if (scale > 0) {
    options.setVcdTimeScaleFactor(scale);
  } else {
    // Without a scale or a given text, the tick comes from the grain of the sweep; a grain of 0
    // would make the division below impossible, so 1e-15 takes its place.
    const double grain = gridList.getLargestGrain(0);
    options.setVcdTimeScaleFactor(grain == 0 ? 1e-15 : grain);
    scale = 0;
  }
  // The negated test refuses NaN as well as zero and negative factors.
  if (!(options.vcdTimeScaleFactor > 0)) {
    options.debugMsg("Bad time scale.");
    return false;
  }
  multiplier = (scale > 0 ? scale : 1.0) / options.vcdTimeScaleFactor;
  return true;
}

template <class L>
void cGridExporter<L>::writeVcdDefinitions(std::ostream& out) {
  std::vector<std::string> names;
  std::vector<unsigned> order;
  for (size_t k = 1; k < columns.size(); ++k) {
    // The scopes come from the curve's own name; its section's qualifier
    // stays in the reference.
    std::string name = columns[k].name;
    if (const std::string& qualifier = columns[k].qualifier; !qualifier.empty()) {
      // Cuts the qualifier and three more characters off the end: a name of 12 characters with a
      // qualifier of 4 keeps its first 5. The minimum keeps the unsigned difference from wrapping
      // when the name is shorter than that.
      name.resize(name.size() - std::min(name.size(), qualifier.size() + 3));
    }
    if (!options.flagVcdCaseSensitive) {
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The hierarchy is built from what the parentheses hold: "v(x1.out)" gives "x1.out". Without a
    // closing one, the rest of the name is taken.
    if (const size_t open = name.find('('); open != std::string::npos) {
      const size_t close = name.find(')', open + 1);
      name = name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    names.push_back(name);
    // The curve's number without the sweep; generateVcdScopeRecursive adds the one back.
    order.push_back(static_cast<unsigned>(k - 1));
  }
  cCurvePlotDataCurveHierarchy root;
  root.computeCurveHierarchyForExport(names, order);
  out << "$date " << options.getCreationDate() << " $end\n"
      << "$version  Marnel Vantor Wave $end\n"
      << "$timescale " << options.vcdTimeScale << " $end\n";
  generateVcdScopeRecursive(out, root, std::string());
  out << "$enddefinitions $end\n";
}

template <class L>
double cGridExporter<L>::vcdColumnValue(const cColumn& column, unsigned row, std::vector<double>& pair) {
  if (column.kind == curvePlotProperties::data_double) return gridList.getDoubleValueImpl(column.gridColumn, row);
  gridList.getDoubleVectorValueImpl(column.gridColumn, row, pair);
  // A row with fewer parts than the column expects yields NaN, which writeVcdChangeRows takes as
  // no change.
  return column.part < pair.size() ? pair[column.part] : NAN;
}

template <class L>
double cGridExporter<L>::vcdRealValue(const std::vector<gridExporterVcd::cColumnReader>& readers,
                                      std::vector<double>& pair, size_t k, unsigned row) {
  return readers[k].plain ? readers[k].at(row) : vcdColumnValue(columns[k], row, pair);
}

template <class L>
double cGridExporter<L>::vcdSweepValue(const std::vector<gridExporterVcd::cColumnReader>& readers, unsigned row) {
  return readers[0].plain ? readers[0].at(row) : gridList.getDoubleValueImpl(columns[0].gridColumn, row);
}

template <class L>
void cGridExporter<L>::writeVcdChanges(std::ostream& out, double multiplier) {
  using gridExporterVcd::timeStamp;
  // Millions of changes: the lines go through a buffer of their own, and
  // a real value equal in every bit to the last one written, whose text
  // could only be the same, is not formatted again.
  gridExporterVcd::cChangeWriter writer(out, options.precision);
  std::vector<double> pair;
  const unsigned nRows = gridList.getNumberOfRows();
  // One reader for each column under the same index, the sweep's at 0. A column that is not plain
  // is read through the grid instead.
  std::vector<gridExporterVcd::cColumnReader> readers(columns.size());
  for (size_t k = 0; k < columns.size(); ++k) {
    if (columns[k].kind == curvePlotProperties::data_double)
      readers[k].plain = gridList.plainDoubleColumn(columns[k].gridColumn, nRows, readers[k].run);
  }
  unsigned first = firstVcdRow(readers, nRows);
  // A row without a time stamp writes nothing; the dump waits for the
  // first row that has one.
  int64_t previous = 0;
  unsigned unstamped = 0;
  // NaN times are passed over without being counted, so the warning below covers just the rows
  // whose real time does not fit.
  for (; first < nRows && !timeStamp(vcdSweepValue(readers, first), multiplier, previous); ++first)
    unstamped += std::isnan(vcdSweepValue(readers, first)) ? 0 : 1;
  if (first < nRows) {
    writer.stamp(previous);
    writeVcdDumpVars(writer, readers, pair, first);
    unstamped += writeVcdChangeRows(writer, readers, pair, first, nRows, multiplier, previous);
  }
  writer.flush();
  // A row left out is said: a frequency sweep written as time runs past
  // what 64 bits of the time scale hold.
  if (unstamped > 0)
    options.warnMsg("The VCD file leaves out " + std::to_string(unstamped) + " rows of \"" + columns[0].name +
                    "\": their times lie beyond the 64 bits of its time scale.");
}

// The row where the dump may start. For times 1, 3 and 6, a start of 5 gives row 2; a start of 10
// gives row 2 as well, because the last row serves when none reaches the start. A NaN ends the
// search, and the caller then moves on to a row with a stamp.
template <class L>
unsigned cGridExporter<L>::firstVcdRow(const std::vector<gridExporterVcd::cColumnReader>& readers, unsigned nRows) {
  unsigned first = 0;
  if (nRows > 1) {
    while (first < nRows) {
      const double x = vcdSweepValue(readers, first);
      if (std::isnan(x) || x >= options.exportStart) break;
      ++first;
    }
    if (first == nRows) first = nRows - 1;
  }
  return first;
}

// Gives each column its starting value and records it as the last one written. It has to run
// before writeVcdChangeRows, which compares against these records.
template <class L>
void cGridExporter<L>::writeVcdDumpVars(gridExporterVcd::cChangeWriter& writer,
                                        std::vector<gridExporterVcd::cColumnReader>& readers,
                                        std::vector<double>& pair, unsigned first) {
  writer.text("$dumpvars\n");
  for (size_t k = 1; k < columns.size(); ++k) {
    cColumn& column = columns[k];
    if (column.kind == curvePlotProperties::data_string) {
      column.lastValue = gridList.getValueImpl(column.gridColumn, first);
    } else if (column.kind == curvePlotProperties::data_double ||
               column.kind == curvePlotProperties::data_double_complex) {
      const double value = vcdRealValue(readers, pair, k, first);
      column.lastValue = writer.realText(value);
      readers[k].remember(value);
    } else {
      continue;
    }
    writer.valueLine(column, column.lastValue);
  }
  writer.text("$end\n");
}

template <class L>
unsigned cGridExporter<L>::writeVcdChangeRows(gridExporterVcd::cChangeWriter& writer,
                                              std::vector<gridExporterVcd::cColumnReader>& readers,
                                              std::vector<double>& pair, unsigned first, unsigned nRows,
                                              double multiplier, int64_t previous) {
  using gridExporterVcd::timeStamp;
  std::string text;
  gridExporterVcd::cPlainChangeBlocks blocks(readers, columns, writer);
  // The sweep's reader counts too: the blocks are used only when the times and all the values are
  // plain runs.
  const bool allPlain = std::all_of(readers.begin(), readers.end(), [](const auto& r) { return r.plain; });
  unsigned unstamped = 0;
  for (unsigned r = first + 1; r < nRows; ++r) {
    const double x = vcdSweepValue(readers, r);
    if (x > options.exportStop) break;
    int64_t stamp = 0;
    if (!timeStamp(x, multiplier, stamp)) {
      unstamped += std::isnan(x) ? 0 : 1;
      continue;
    }
    // A row whose stamp does not exceed that of the stamped row before it writes no lines. With a
    // multiplier of 1000, the times 2.0001 and 2.0004 both give 2000. In the loop over columns,
    // values are compared with the last written ones, so a change passed over here still shows at
    // a later stamp if it lasts.
    if (stamp > previous && allPlain) {
      blocks.add(r, stamp);
    } else if (stamp > previous) {
      writer.stamp(stamp);
      for (size_t k = 1; k < columns.size(); ++k) {
        cColumn& column = columns[k];
        if (column.kind == curvePlotProperties::data_string) {
          text = gridList.getValueImpl(column.gridColumn, r);
          if (text.empty()) continue;
        } else if (column.kind == curvePlotProperties::data_double ||
                   column.kind == curvePlotProperties::data_double_complex) {
          const double value = vcdRealValue(readers, pair, k, r);
          // NaN has no line of its own; the value written before it stays in force.
          if (std::isnan(value) || readers[k].same(value)) continue;
          readers[k].remember(value);
          writer.realText(value, text);
        } else {
          continue;
        }
        // Values that differ in their bits may still format alike at the chosen precision, as
        // 1.00001 and 1.00002 do with three decimals; such a change gets no line.
        if (text == column.lastValue) continue;
        column.lastValue = text;
        writer.valueLine(column, text);
      }
    }
    previous = stamp;
  }
  // Has to come after the last add and before writeVcdChanges flushes the writer, so that the rows
  // handed to the blocks are in the output.
  blocks.write();
  return unstamped;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERVCD_H
