/*
 * Writes grid cells to a stream as delimited text or HTML, either by columns or as the current
 * selection. Both entry points first check that the sizes in geometry agree, then pick columns in
 * screen order and rows in permutation order, and hand the two lists to writeTable. That gathers
 * the format settings in one cWriting record, from which writeLabels writes the heading and
 * writeRows or writeInvertedRows the body, with field deciding what each cell shows. Labels and
 * values are fetched from client as they are written.
 */
#include "gui/treegrid/wxTreeGridExport.h"

#include <algorithm>

#include "base/text/cOxString.h"

namespace {

bool isNumericKind(treeGridVirtual::data_type type) {
  return type == treeGridVirtual::type_real || type == treeGridVirtual::type_vector ||
         type == treeGridVirtual::type_complex;
}

bool isHtml(TreeGridExportFormatType format) { return format == export_html_page || format == export_html_table; }

}  // namespace

std::string wxTreeGridExport::numericForm(std::string value, bool decimalComma) {
  if (value == "-") return std::string();
  if (decimalComma) {
    // The order matters: commas inside a value must give way before the points turn into commas,
    // otherwise both would end up the same. "1.5,2" becomes "1,5:2".
    ox3::oxString::replace_string_all(value, ',', ':');
    ox3::oxString::replace_string_all(value, '.', ',');
  }
  return value;
}

// A "-" is the grid's mark of a cell without a value, in a text column as
// in one of numbers: it is written empty, as every HTML cell's "-" is.
std::string wxTreeGridExport::quotedTextForm(std::string value, const std::string& separator,
                                             const std::string& quote) {
  if (value == "-") return std::string();
  // Quotes are added for a space, a line break, the separator or the quote itself. With the quote
  // ", the text a"b becomes "a""b". With an empty quote there is nothing to double or add, so the
  // text comes out as it is.
  const bool needsQuotes = value.find_first_of(" \r\n") != std::string::npos ||
                           (!separator.empty() && value.find(separator) != std::string::npos) ||
                           (!quote.empty() && value.find(quote) != std::string::npos);
  if (!needsQuotes) return value;
  if (!quote.empty()) ox3::oxString::replace_string_all(value, quote, quote + quote);
  return quote + value + quote;
}

// One pass over the source text, so the & of an inserted entity is not escaped again. Quotation
// marks pass unchanged, which suits text between tags but not attribute values.
std::string wxTreeGridExport::escapeHtml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// A column that is neither numeric nor text gives an empty field without asking the client for a
// value. htmlCell has no such case and asks for every type.
std::string wxTreeGridExport::textField(unsigned t, unsigned row, bool decimalComma, const std::string& separator,
                                        const std::string& quote) const {
  const auto type = geometry.colTypes[t];
  if (isNumericKind(type)) return numericForm(client.treeGridVirtualGetValue(t, row), decimalComma);
  if (type == treeGridVirtual::type_text) return quotedTextForm(client.treeGridVirtualGetValue(t, row), separator, quote);
  return std::string();
}

std::string wxTreeGridExport::htmlCell(unsigned t, unsigned row, bool decimalComma) const {
  std::string value = client.treeGridVirtualGetValue(t, row);
  // For other types numericForm runs without the decimal comma, which leaves just its replacement
  // of "-" by an empty cell.
  value = isNumericKind(geometry.colTypes[t]) ? numericForm(std::move(value), decimalComma)
                                              : numericForm(std::move(value), false);
  return escapeHtml(value);
}

// Yields total column indices in the order of the effective columns, which is the form the client
// calls and colTypes expect.
std::vector<unsigned> wxTreeGridExport::exportedColumns(bool selectedColumnsOnly) const {
  std::vector<unsigned> columns;
  for (unsigned e = 0; e < geometry.nbOfEffectiveCols; ++e) {
    const unsigned t = geometry.effectiveToTotalCol[e];
    if (!selectedColumnsOnly || geometry.getTotalColIsSelected(t)) columns.push_back(t);
  }
  return columns;
}

// In the inverted view the rows appear as columns, so rows are counted. A non-empty rows list is
// taken as already computed and only searched for labels; pass it empty to have it filled. In the
// normal view rows is not touched.
unsigned wxTreeGridExport::exportColumnsComputeNumberOfVisibleDataColumns(bool selectedColumnsOnly,
                                                                        bool visibleRowsOnly, double from, double to,
                                                                        bool& anyLabel,
                                                                        std::vector<unsigned>& rows) const {
  anyLabel = false;
  if (geometry.rowsAndColumnsInverted) {
    if (rows.empty())
      exportColumnsComputeUsedRowIndices(selectedColumnsOnly, visibleRowsOnly, from, to, anyLabel, rows);
    else
      for (unsigned r : rows) anyLabel = anyLabel || !client.treeGridVirtualGetRowHeaderLabel(r).empty();
    return static_cast<unsigned>(rows.size());
  }
  const std::vector<unsigned> columns = exportedColumns(selectedColumnsOnly);
  for (unsigned t : columns) {
    if (anyLabel) break;
    anyLabel = !client.treeGridVirtualGetColHeaderLabel(t).empty();
  }
  return static_cast<unsigned>(columns.size());
}

// The unnamed first parameter has no effect, as the choice of rows does not depend on selected
// columns.
void wxTreeGridExport::exportColumnsComputeUsedRowIndices(bool, bool visibleRowsOnly, double from, double to,
                                                          bool& anyRowLabel, std::vector<unsigned>& rows) const {
  computeUsedRows(visibleRowsOnly, from, to, anyRowLabel, rows, nullptr);
}

void wxTreeGridExport::computeUsedRows(bool visibleRowsOnly, double from, double to, bool& anyRowLabel,
                                       std::vector<unsigned>& rows, std::vector<unsigned>* shownColumnEnds) const {
  rows.clear();
  if (shownColumnEnds != nullptr) shownColumnEnds->clear();
  anyRowLabel = false;
  if (from > to) std::swap(from, to);
  // The limits -1e300 and 1e300 stand for no limit; when both are at or beyond these values the
  // range test is off.
  const bool rangeActive = from > -1e300 || to < 1e300;
  const unsigned first = geometry.convertEffectiveToTotalCol(0);
  const bool rangeApplies =
      rangeActive && first < geometry.colTypes.size() && geometry.colTypes[first] == treeGridVirtual::type_real;
  // When hidden rows are wanted too, n is 0, so the groups are ignored and each row is considered
  // on its own.
  const unsigned n = visibleRowsOnly && geometry.checkIfExpandersActive() ? geometry.getNumberOfExpanders() : 0;
  const unsigned inPlay = std::min<unsigned>(geometry.nbOfUnsuppressedRows,
                                             static_cast<unsigned>(geometry.rowPermutation.size()));
  unsigned x = 0;
  for (unsigned p = 0; p < inPlay;) {
    unsigned next = p + 1;
    unsigned shownEnd = geometry.nbOfEffectiveCols;
    bool skipGroup = false;
    while (x < n && geometry.expander(x).totalPermutedRow <= p) {
      const wxTreeGridExpander& e = geometry.expander(x);
      // Expanders already passed, and expanded ones whose own row passes the filters, hide
      // nothing. An expanded group that fails the filters does go on to the skipping below.
      if (e.totalPermutedRow < p || (e.expanded && e.passesFilters)) {
        ++x;
        continue;
      }
      // A collapsed group keeps its own row as the screen shows it, the
      // cells up to the group's column; a group whose own row fails the
      // filters goes whole.
      next = p + std::max<uint32_t>(e.nbRows, 1);
      // This is an exclusive end: a group in effective column 1 keeps the cells of columns 0 and
      // 1.
      shownEnd = e.effectiveCol + 1;
      skipGroup = !e.passesFilters;
      x = std::max(x + 1, geometry.getNextEquivalentExpander(x));
      break;
    }
    const unsigned row = geometry.rowPermutation[p];
    // Moves on before the tests below, because their continue statements would otherwise repeat
    // the same row forever. It also means that a collapsed group whose own row fails a test
    // disappears completely.
    p = next;
    if (skipGroup) continue;
    if (rangeApplies) {
      const double v = client.treeGridVirtualGetDoubleValue(first, row);
      // A NaN fails both comparisons, so its row is kept.
      if (v < from || v > to) continue;
    }
    if (geometry.filtersEnabled && !geometry.checkIfRowIsShown(row)) continue;
    rows.push_back(row);
    // Must stay in step with rows, because field looks up the end for rows[k] at the same k.
    if (shownColumnEnds != nullptr) shownColumnEnds->push_back(shownEnd);
    if (!anyRowLabel && !client.treeGridVirtualGetRowHeaderLabel(row).empty()) anyRowLabel = true;
  }
}

// The writing code indexes these vectors without further checks, so both exports call this first
// and return false before anything reaches the stream. The last condition makes sure each shown
// column maps to an existing total column.
bool wxTreeGridExport::geometryMatchesCounts() const {
  const unsigned cols = geometry.nbOfTotalCols;
  return geometry.rowPermutation.size() >= geometry.nbOfUnsuppressedRows && geometry.colIsSelected.size() == cols &&
         geometry.colTypes.size() == cols && geometry.effectiveToTotalCol.size() == geometry.nbOfEffectiveCols &&
         std::none_of(geometry.effectiveToTotalCol.begin(), geometry.effectiveToTotalCol.end(),
                      [cols](unsigned t) { return t >= cols; });
}

bool wxTreeGridExport::cellIsSelected(unsigned column, unsigned row) const {
  if (geometry.getDataRowIsSelected(row) || geometry.getTotalColIsSelected(column)) return true;
  if (!geometry.anyCellSelected) return false;
  // Cells are stored row after row: with 5 columns, row 2 and column 3 give 13. The product is
  // formed as size_t so that it does not overflow in 32 bits first. A cell beyond the stored flags
  // counts as not selected.
  const size_t cell = size_t(row) * geometry.nbOfTotalCols + column;
  return cell < geometry.cellIsSelected.size() && geometry.cellIsSelected[cell];
}

// Succeeds even when no row remains; the output then holds no data rows.
bool wxTreeGridExport::exportColumns(std::ostream& out, bool selectedColumnsOnly, bool visibleRowsOnly,
                                     TreeGridExportFormatType format, bool decimalComma, const std::string& separator,
                                     const std::string& quote, double from, double to) {
  if (!geometryMatchesCounts()) return false;
  const std::vector<unsigned> columns = exportedColumns(selectedColumnsOnly);
  bool anyRowLabel = false;
  std::vector<unsigned> rows, shownColumnEnds;
  computeUsedRows(visibleRowsOnly, from, to, anyRowLabel, rows, &shownColumnEnds);
  writeTable(out, columns, rows, false, format, decimalComma, separator, quote, &shownColumnEnds);
  return true;
}

bool wxTreeGridExport::exportSelection(std::ostream& out, TreeGridExportFormatType format, bool decimalComma,
                                       const std::string& separator, const std::string& quote) {
  if (!geometryMatchesCounts()) return false;
  bool anyRowLabel = false;
  std::vector<unsigned> rowsInPlay;
  // Collapsed groups and value ranges are not applied here, so selected rows inside a collapsed
  // group are exported too. The row filters still apply.
  exportColumnsComputeUsedRowIndices(false, false, -1e300, 1e300, anyRowLabel, rowsInPlay);
  const std::vector<unsigned> shown = exportedColumns(false);
  std::vector<unsigned> columns, rows;
  // Indexed by total column. A row or column is kept if it has at least one selected shown cell.
  // Selecting row 0, column 1 and row 2, column 3 gives a table of two by two, in which field
  // leaves the two unselected cells empty.
  std::vector<bool> columnHolds(geometry.nbOfTotalCols, false);
  for (unsigned r : rowsInPlay) {
    bool rowHolds = false;
    for (unsigned t : shown)
      if (cellIsSelected(t, r)) rowHolds = columnHolds[t] = true;
    if (rowHolds) rows.push_back(r);
  }
  for (unsigned t : shown)
    if (columnHolds[t]) columns.push_back(t);
  // With nothing selected the stream stays untouched.
  if (rows.empty()) return false;
  writeTable(out, columns, rows, true, format, decimalComma, separator, quote);
  return true;
}

// The argument k is the place of row in the exported list, not a row number, since shownColumnEnds
// is ordered by that list. The column is translated to its screen position before it is compared
// with the end. HTML results are already escaped.
std::string wxTreeGridExport::field(const cWriting& w, unsigned column, unsigned row, size_t k) const {
  if (w.selectedOnly && !cellIsSelected(column, row)) return std::string();
  if (w.shownColumnEnds != nullptr && k < w.shownColumnEnds->size() && column < w.effectiveOf.size() &&
      w.effectiveOf[column] >= (*w.shownColumnEnds)[k])
    return std::string();
  return w.html ? htmlCell(column, row, w.decimalComma) : textField(column, row, w.decimalComma, w.separator, w.quote);
}

// Labels are quoted even when they hold nothing special, unlike the text cells, and a "-" stays as
// it is.
std::string wxTreeGridExport::quotedLabel(const std::string& label, const std::string& quote) {
  std::string doubled = label;
  if (!quote.empty()) ox3::oxString::replace_string_all(doubled, quote, quote + quote);
  return quote + doubled + quote;
}

void wxTreeGridExport::writeTable(std::ostream& out, const std::vector<unsigned>& columns,
                                  const std::vector<unsigned>& rows, bool selectedOnly,
                                  TreeGridExportFormatType format, bool decimalComma, const std::string& separator,
                                  const std::string& quote, const std::vector<unsigned>* shownColumnEnds) {
  // With decimal commas a comma separator would split 1,5 into two fields, so a semicolon takes
  // its place. Other separators are used as given.
  cWriting w{out, isHtml(format), selectedOnly, decimalComma,
             decimalComma && separator == "," ? std::string(";") : separator, quote, shownColumnEnds, {}};
  // Total columns that are not shown keep nbOfEffectiveCols, a value beyond all screen positions.
  w.effectiveOf.assign(geometry.nbOfTotalCols, geometry.nbOfEffectiveCols);
  for (unsigned e = 0; e < geometry.nbOfEffectiveCols; ++e) w.effectiveOf[geometry.effectiveToTotalCol[e]] = e;
  const bool inverted = geometry.rowsAndColumnsInverted;
  if (format == export_html_page)
    out << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<HTML>\n<HEAD>\n"
           "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\">\n<TITLE></TITLE>\n"
           "<META NAME=\"GENERATOR\" CONTENT=\"Marnel VantorWave\">\n</HEAD>\n<BODY>\n";
  if (w.html) out << "<TABLE COLS=" << (inverted ? rows.size() : columns.size()) << " BORDER=1>\n<TBODY>\n";
  writeLabels(w, columns, rows);
  if (inverted)
    writeInvertedRows(w, columns, rows);
  else
    writeRows(w, columns, rows);
  if (w.html) out << "</TBODY>\n</TABLE>\n";
  if (format == export_html_page) out << "</BODY>\n</HTML>\n";
}

void wxTreeGridExport::writeLabels(const cWriting& w, const std::vector<unsigned>& columns,
                                   const std::vector<unsigned>& rows) const {
  const bool inverted = geometry.rowsAndColumnsInverted;
  std::vector<std::string> labels;
  if (inverted) {
    for (unsigned r : rows) labels.push_back(client.treeGridVirtualGetRowHeaderLabel(r));
  } else {
    for (unsigned t : columns) labels.push_back(client.treeGridVirtualGetColHeaderLabel(t));
  }
  // If all labels are empty, or there are none, the heading line is left out entirely.
  if (std::all_of(labels.begin(), labels.end(), [](const std::string& l) { return l.empty(); })) return;
  // The inverted view starts each line with its column label, so the
  // header line gets an empty first cell to keep the columns aligned.
  if (w.html) {
    w.out << "<TR>\n";
    if (inverted) w.out << "<TD></TD>\n";
    for (const auto& label : labels) w.out << "<TD>" << escapeHtml(label) << "</TD>\n";
    w.out << "</TR>";
  } else {
    // In the inverted view the first label also gets a separator in front, which forms the empty
    // first field.
    bool firstField = !inverted;
    for (const auto& label : labels) {
      if (!firstField) w.out << w.separator;
      firstField = false;
      w.out << quotedLabel(label, w.quote);
    }
  }
  w.out << "\n";
}

void wxTreeGridExport::writeRows(const cWriting& w, const std::vector<unsigned>& columns,
                                 const std::vector<unsigned>& rows) const {
  for (size_t k = 0; k < rows.size(); ++k) {
    const unsigned r = rows[k];
    if (w.html) {
      w.out << "<TR>\n";
      for (unsigned t : columns) w.out << "<TD>" << field(w, t, r, k) << "</TD>\n";
      w.out << "</TR>\n\n";
      continue;
    }
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c != 0) w.out << w.separator;
      w.out << field(w, columns[c], r, k);
    }
    w.out << "\n";
  }
}

// Each grid column becomes one line that begins with its label. The label is written even when
// empty, so the values stay aligned under the heading from writeLabels.
void wxTreeGridExport::writeInvertedRows(const cWriting& w, const std::vector<unsigned>& columns,
                                         const std::vector<unsigned>& rows) const {
  for (unsigned t : columns) {
    const std::string label = client.treeGridVirtualGetColHeaderLabel(t);
    if (w.html) {
      w.out << "<TR>\n<TD>" << escapeHtml(label) << "</TD>\n";
      for (size_t k = 0; k < rows.size(); ++k) w.out << "<TD>" << field(w, t, rows[k], k) << "</TD>\n";
      w.out << "</TR>\n";
      continue;
    }
    w.out << quotedLabel(label, w.quote);
    for (size_t k = 0; k < rows.size(); ++k) w.out << w.separator << field(w, t, rows[k], k);
    w.out << "\n";
  }
}
