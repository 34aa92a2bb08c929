/*
 * Writes the grid as a table of text, either CSV or an HTML page. Both writers save the grid's
 * number settings, switch the grid to scientific texts, write the column labels and then walk the
 * rows. Where column 0 is real, rows before exportStart are skipped and the first one beyond
 * exportStop ends the table. The CSV writer first sorts the columns by how their cells can be
 * read, so that real values need not pass through the grid's texts; the HTML writer takes each
 * cell as text.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTEXT_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTEXT_H

// CSV and HTML writers of cGridExporter. Included where the template is
// instantiated.

#include <algorithm>
#include <vector>

#include "waveform/gridexport/cGridExporter.h"
#include "waveform/gridexport/csvCells.h"

namespace ox3 {

namespace gridExporterText {

// The grid settings a text writer changes, given back when it ends.
template <class L>
class cSavedTextSettings {
 public:
  // The settings are read here, so the object has to exist before useTextTableSettings runs; built
  // later, it would keep the changed values and restore those.
  explicit cSavedTextSettings(L& grid)
      : grid(grid),
        precision(grid.getPrecision()),
        scientific(grid.getFlagScientific()),
        exact(grid.getFlagExactSweepTexts()) {}
  ~cSavedTextSettings() {
    grid.setPrecision(precision);
    grid.setFlagScientific(scientific);
    grid.setFlagExactSweepTexts(exact);
  }
  // A copy would restore the same grid a second time when it ends, perhaps over settings made
  // since.
  cSavedTextSettings(const cSavedTextSettings&) = delete;
  cSavedTextSettings& operator=(const cSavedTextSettings&) = delete;

 private:
  L& grid;
  unsigned precision;
  bool scientific;
  bool exact;
};

}  // namespace gridExporterText

template <class L>
std::string cGridExporter<L>::htmlText(const std::string& text) {
  // Most texts hold none of the three characters and return unchanged. Otherwise the input is
  // walked once, so the ampersand of an entity just added is not escaped again.
  if (text.find_first_of("&<>") == std::string::npos) return text;
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

template <class L>
void cGridExporter<L>::useTextTableSettings(std::ostream& out) {
  gridList.setPrecision(options.precision);
  gridList.setFlagScientific(true);
  gridList.setFlagExactSweepTexts(true);
  gridList.setInterpolateMissingValues(options.flagInterpolateMissingValues);
  out.precision(options.precision);
  out.setf(std::ios::scientific, std::ios::floatfield);
}

// Decides once per column how exportToCsv gets its cells. A column that leaves the loop early
// keeps its initial read mode and is not read as a plain run.
template <class L>
std::vector<gridExporterText::cCsvColumn> cGridExporter<L>::csvColumns(unsigned nRows) const {
  using gridExporterText::cCsvColumn;
  const unsigned sweeps = gridList.getNumberOfSweepVariables();
  std::vector<cCsvColumn> read(gridList.getNumberOfColumns());
  for (unsigned j = 0; j < read.size(); ++j) {
    cCsvColumn& column = read[j];
    column.kind = gridList.getColTypeImpl(j);
    if (column.kind != curvePlotProperties::data_double) continue;
    if (j < sweeps) {
      // A time stamp is written as a date.
      if (gridList.currentSweepValues()[j].kind != exportGridSectionData::cSweepValue::kind_real) continue;
      column.read = cCsvColumn::read_sweep_value;
      column.exact = true;
    }
    // A plain run takes precedence over the read by sweep value, but a sweep column keeps its
    // exact flag and so is still written as exact.
    if (gridList.plainDoubleColumn(j, nRows, column.run)) column.read = cCsvColumn::read_plain_run;
  }
  return read;
}

template <class L>
bool cGridExporter<L>::exportToCsv(std::ostream& out) {
  using gridExporterText::cCsvColumn;
  options.exportFormat = curveFileExporterCommon::export_csv;
  gridExporterText::cSavedTextSettings<L> saved(gridList);
  useTextTableSettings(out);
  const unsigned nCols = gridList.getNumberOfColumns();
  if (nCols == 0) {
    options.warnMsg("No data to export.");
    return false;
  }
  // The limit counts grid rows from the first, including those before exportStart: with a limit of
  // 100 and a range that starts at row 90, at most 10 rows are written.
  const unsigned nRows = std::min(gridList.getNumberOfRows(), options.maxNumberOfRows);
  const std::string end = lineEnd();
  gridExporterText::cTextBuffer buffer(out);
  gridExporterText::cCsvCells cells(buffer, options.separator, options.textDelimiter, options.precision);
  for (unsigned j = 0; j < nCols; ++j) {
    if (j > 0) cells.separator();
    cells.delimited(gridList.getColHeaderLabelImpl(j));
  }
  buffer.append(end);
  const std::vector<cCsvColumn> read = csvColumns(nRows);
  gridExporterText::cPlainRows plain(read, nRows);
  auto realValue = [&](unsigned j, unsigned r) {
    return read[j].read == cCsvColumn::read_plain_run ? plain.row(r)[j] : gridList.getDoubleValueImpl(j, r);
  };
  // One column that is not a plain run sends the whole table through the cell loop, since wholeRow
  // takes its values from the plain rows alone.
  const bool wholeRows = cells.writesRowsWhole() && std::all_of(read.begin(), read.end(), [](const cCsvColumn& c) {
    return c.read == cCsvColumn::read_plain_run;
  });
  for (unsigned r = 0; r < nRows; ++r) {
    if (read[0].kind == curvePlotProperties::data_double) {
      const double x = realValue(0, r);
      // A NaN fails both comparisons, so its row is written.
      if (x < options.exportStart) continue;
      if (x > options.exportStop) break;
    }
    if (wholeRows) {
      cells.wholeRow(plain.row(r), read);
      buffer.append(end);
      continue;
    }
    for (unsigned j = 0; j < nCols; ++j) {
      if (j > 0) cells.separator();
      const cCsvColumn& column = read[j];
      if (column.read != cCsvColumn::read_text) {
        cells.real(realValue(j, r), column.exact);
        continue;
      }
      const std::string text = gridList.getValueImpl(j, r);
      // The grid's "-" in a real column becomes an empty cell; the separator is already out, so
      // the later cells keep their columns.
      if (column.kind == curvePlotProperties::data_double) {
        if (text != "-") cells.number(text);
      } else if (column.kind == curvePlotProperties::data_double_complex) {
        cells.number(text);
      } else {
        cells.delimited(text);
      }
    }
    buffer.append(end);
  }
  // Rows still held in the buffer have to reach the stream before success is reported.
  buffer.flush();
  return true;
}

template <class L>
bool cGridExporter<L>::exportToHtml(std::ostream& out) {
  options.exportFormat = curveFileExporterCommon::export_html;
  gridExporterText::cSavedTextSettings<L> saved(gridList);
  useTextTableSettings(out);
  const unsigned nCols = gridList.getNumberOfColumns();
  const unsigned nRows = gridList.getNumberOfRows();
  const std::string end = lineEnd();
  std::string text = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">" + end + "<HTML>" + end + "<HEAD>" + end +
                     "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\">" + end +
                     "<TITLE></TITLE>" + end + "<META NAME=\"GENERATOR\" CONTENT=\"Marnel VantorWave\">" + end +
                     "</HEAD>" + end + "<BODY>" + end + "<TABLE COLS=" + std::to_string(nCols) + " BORDER=1>" + end +
                     "<TBODY>" + end + "<TR>" + end;
  for (unsigned j = 0; j < nCols; ++j) text += "<TD>" + htmlText(gridList.getColHeaderLabelImpl(j)) + "</TD>" + end;
  text += "</TR>" + end;
  out << text;
  // The column count is tested first, so that a grid without columns is not asked for the type of
  // column 0.
  const bool ranged = nCols > 0 && gridList.getColTypeImpl(0) == curvePlotProperties::data_double;
  for (unsigned r = 0; r < nRows; ++r) {
    if (ranged) {
      const double x = gridList.getDoubleValueImpl(0, r);
      if (x < options.exportStart) continue;
      if (x > options.exportStop) break;
    }
    text = "<TR>" + end;
    for (unsigned j = 0; j < nCols; ++j) {
      const std::string cell = gridList.getValueImpl(j, r);
      text += cell == "-" ? "<TD></TD>" : "<TD>" + htmlText(cell) + "</TD>";
      text += end;
    }
    text += "</TR>" + end;
    out << text;
  }
  out << "</TBODY>" << end << "</TABLE>" << end << "</BODY>" << end << "</HTML>" << end;
  return true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTEXT_H
