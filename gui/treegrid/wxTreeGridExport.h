#ifndef OX_GUI_TREEGRID_WXTREEGRIDEXPORT_H
#define OX_GUI_TREEGRID_WXTREEGRIDEXPORT_H

#include <ostream>
#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// 1 separated text, 2 SPICE sources in XML (written by the grid exporter,
// not here), 3 a complete HTML page, 4 an HTML table alone, anything else
// delimited text.
enum TreeGridExportFormatType : unsigned {
  export_text = 0,
  export_separated_text = 1,
  export_spice_xml = 2,
  export_html_page = 3,
  export_html_table = 4
};

// Writes a grid's content as the user sees it: the shown columns in screen
// order (all or the selected ones), the rows in play in their current order
// (all or the visible ones, optionally only those whose first real column
// lies in a range). Values are the client's texts.
//
// Text fields of text columns are quoted when they hold a blank, the
// separator, the quote or a line break, with the quote doubled inside, so a
// CSV reader gets the field back; real, vector and complex fields are
// written bare, other kinds empty. A cell whose text is "-" is written
// empty in every format. HTML cells and labels escape &, < and >. The
// decimal comma touches numeric kinds only.
class wxTreeGridExport {
 public:
  wxTreeGridExport(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client) : geometry(geometry), client(client) {}

  // False, with nothing written, when the geometry's vectors do not match
  // its counts. A range is active when from > -1e300 or to < 1e300; the
  // bounds are ordered first. With decimalComma a separator "," becomes ";".
  bool exportColumns(std::ostream& out, bool selectedColumnsOnly, bool visibleRowsOnly,
                     TreeGridExportFormatType format, bool decimalComma, const std::string& separator,
                     const std::string& quote, double from, double to);
  // The selected cells alone, as a range of them is copied: the rows in
  // play and the shown columns that hold one, in the order shown, with
  // their labels; a field of a cell not selected stays empty. A selected
  // row or column counts as all its cells. False, nothing written, when
  // nothing is selected or the geometry does not match its counts.
  bool exportSelection(std::ostream& out, TreeGridExportFormatType format, bool decimalComma,
                       const std::string& separator, const std::string& quote);
  // The exported data rows in order; anyRowLabel tells whether one has a label.
  void exportColumnsComputeUsedRowIndices(bool selectedColumnsOnly, bool visibleRowsOnly, double from, double to,
                                          bool& anyRowLabel, std::vector<unsigned>& rows) const;
  // The number of exported screen columns (rows in the inverted view) and
  // whether any of their labels is not empty; rows is built when empty.
  unsigned exportColumnsComputeNumberOfVisibleDataColumns(bool selectedColumnsOnly, bool visibleRowsOnly, double from,
                                                          double to, bool& anyLabel, std::vector<unsigned>& rows) const;
  // The exported total columns in screen order.
  std::vector<unsigned> exportedColumns(bool selectedColumnsOnly) const;

  // The field forms, public for their tests.
  static std::string numericForm(std::string value, bool decimalComma);
  static std::string quotedTextForm(std::string value, const std::string& separator, const std::string& quote);
  static std::string escapeHtml(const std::string& text);

 private:
  std::string textField(unsigned column, unsigned row, bool decimalComma, const std::string& separator,
                        const std::string& quote) const;
  std::string htmlCell(unsigned column, unsigned row, bool decimalComma) const;
  // What one writing of a table keeps to: where, in which form, and
  // whether only selected cells get their values.
  struct cWriting {
    std::ostream& out;
    bool html;
    bool selectedOnly;
    bool decimalComma;
    std::string separator;
    std::string quote;
    // Per exported row, the end of the effective columns the screen shows
    // on it (a collapsed group's own row shows those up to the group's);
    // null when every cell is written.
    const std::vector<unsigned>* shownColumnEnds;
    // The effective column of each total column.
    std::vector<unsigned> effectiveOf;
  };
  void computeUsedRows(bool visibleRowsOnly, double from, double to, bool& anyRowLabel, std::vector<unsigned>& rows,
                       std::vector<unsigned>* shownColumnEnds) const;
  bool geometryMatchesCounts() const;
  bool cellIsSelected(unsigned column, unsigned row) const;
  // A cell's field, row being the k-th exported one; empty for a cell not
  // selected when only selected ones count, and for a cell the screen
  // leaves empty.
  std::string field(const cWriting& w, unsigned column, unsigned row, size_t k) const;
  static std::string quotedLabel(const std::string& label, const std::string& quote);
  // The labels line and the rows of those columns, in the format.
  void writeTable(std::ostream& out, const std::vector<unsigned>& columns, const std::vector<unsigned>& rows,
                  bool selectedOnly, TreeGridExportFormatType format, bool decimalComma, const std::string& separator,
                  const std::string& quote, const std::vector<unsigned>* shownColumnEnds = nullptr);
  // Nothing when every label is empty.
  void writeLabels(const cWriting& w, const std::vector<unsigned>& columns, const std::vector<unsigned>& rows) const;
  void writeRows(const cWriting& w, const std::vector<unsigned>& columns, const std::vector<unsigned>& rows) const;
  // A line per column, its label first.
  void writeInvertedRows(const cWriting& w, const std::vector<unsigned>& columns,
                         const std::vector<unsigned>& rows) const;

  wxTreeGridGeometry& geometry;
  wxTreeGridVirtual& client;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDEXPORT_H
