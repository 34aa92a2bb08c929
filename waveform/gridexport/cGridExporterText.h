#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTEXT_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTEXT_H

// CSV and HTML writers of cGridExporter. Included where the template is
// instantiated.

#include <cmath>

#include "waveform/gridexport/cGridExporter.h"

namespace ox3 {

namespace gridExporterText {

// The grid settings a text writer changes, given back when it ends.
template <class L>
class cSavedTextSettings {
 public:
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
void cGridExporter<L>::appendDelimited(std::string& line, const std::string& text) const {
  const std::string& delimiter = options.textDelimiter;
  line += delimiter;
  if (delimiter.empty() || text.find(delimiter) == std::string::npos) {
    line += text;
  } else {
    // A delimiter inside the text is doubled, so that the text stays one field.
    for (size_t at = 0;;) {
      const size_t next = text.find(delimiter, at);
      if (next == std::string::npos) {
        line.append(text, at, std::string::npos);
        break;
      }
      line.append(text, at, next + delimiter.size() - at);
      line += delimiter;
      at = next + delimiter.size();
    }
  }
  line += delimiter;
}

template <class L>
std::string cGridExporter<L>::htmlText(const std::string& text) {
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

template <class L>
bool cGridExporter<L>::exportToCsv(std::ostream& out) {
  options.exportFormat = curveFileExporterCommon::export_csv;
  gridExporterText::cSavedTextSettings<L> saved(gridList);
  useTextTableSettings(out);
  const unsigned nCols = gridList.getNumberOfColumns();
  unsigned nRows = gridList.getNumberOfRows();
  const std::string end = lineEnd();
  if (nCols == 0) {
    options.warnMsg("No data to export.");
    return false;
  }
  if (options.maxNumberOfRows < nRows) nRows = options.maxNumberOfRows;
  // A number goes bare unless its text would split the field or the row,
  // as a complex "(re,im)" does with a comma separator.
  const auto appendNumber = [&](std::string& row, const std::string& text) {
    const bool splits = (!options.separator.empty() && text.find(options.separator) != std::string::npos) ||
                        (!options.textDelimiter.empty() && text.find(options.textDelimiter) != std::string::npos) ||
                        text.find_first_of("\r\n") != std::string::npos;
    if (splits && !options.textDelimiter.empty())
      appendDelimited(row, text);
    else
      row += text;
  };
  std::vector<curvePlotProperties::data_type> kinds(nCols);
  std::string line;
  for (unsigned j = 0; j < nCols; ++j) {
    if (j > 0) line += options.separator;
    appendDelimited(line, gridList.getColHeaderLabelImpl(j));
    kinds[j] = gridList.getColTypeImpl(j);
  }
  line += end;
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  for (unsigned r = 0; r < nRows; ++r) {
    line.clear();
    if (kinds[0] == curvePlotProperties::data_double) {
      const double x = gridList.getDoubleValueImpl(0, r);
      if (x < options.exportStart) continue;
      if (x > options.exportStop) break;
      if (!std::isnan(x)) appendNumber(line, gridList.getValueImpl(0, r));
    } else if (kinds[0] == curvePlotProperties::data_double_complex) {
      appendNumber(line, gridList.getValueImpl(0, r));
    } else {
      appendDelimited(line, gridList.getValueImpl(0, r));
    }
    for (unsigned j = 1; j < nCols; ++j) {
      line += options.separator;
      const std::string text = gridList.getValueImpl(j, r);
      if (kinds[j] == curvePlotProperties::data_double) {
        if (text != "-") appendNumber(line, text);
      } else if (kinds[j] == curvePlotProperties::data_double_complex) {
        appendNumber(line, text);
      } else {
        appendDelimited(line, text);
      }
    }
    line += end;
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  }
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
