#ifndef OX_VIEWER_MEASUREMENTS_MEASUREMENTCELLS_H
#define OX_VIEWER_MEASUREMENTS_MEASUREMENTCELLS_H

#include <functional>
#include <initializer_list>
#include <string>

#include "viewer/decorations/wxAnnotation.h"
#include "viewer/measurements/wxMeasurementRuler.h"

class wxSinglePlotWidgetImpl;
class wxSinglePlotWidgetAnnotations;

// What the three measurement tables share: how a cell's number is written,
// how a marker is filled, how a legend entry is found among the plot's
// curves and how the plot's rulers are read.
namespace measurementCells {

// The plot's cursor and reference cursor, read afresh for each cell.
using ruler_reader =
    std::function<void(const wxSinglePlotWidgetImpl& plot, wxMeasurementRuler& cursor, wxMeasurementRuler& reference)>;
// Reads the plot's own rulers (measurementRulers::readRulers).
ruler_reader plotRulerReader();

// The number as a standard output stream writes it by default with
// `precision` significant digits (1e+300, 0.816497, nan).
std::string formatValue(double value, int precision);

// A cell of `cells` (a table or its cells: anything with
// computeDoubleValueAndPoints) as the table shows it: the text that
// replaces its number, else the number with the cell's digits; empty for
// an empty cell.
template <class Cells>
std::string cellText(Cells& cells, unsigned col, unsigned row) {
  double value = 0;
  std::string text;
  singlePlotWidgetAnnotations::wxAnnotation marker;
  int precision = 6;
  if (!cells.computeDoubleValueAndPoints(col, row, value, text, marker, precision)) return std::string();
  return text.empty() ? formatValue(value, precision) : text;
}
// The number of the cell as the table sorts by it; 0 for an empty cell.
template <class Cells>
double cellNumber(Cells& cells, unsigned col, unsigned row) {
  double value = 0;
  std::string text;
  singlePlotWidgetAnnotations::wxAnnotation marker;
  int precision = 6;
  return cells.computeDoubleValueAndPoints(col, row, value, text, marker, precision) ? value : 0.0;
}

// Sets the marker's type, appends the coordinates in order, writes the
// label and resets its measured size.
void setMarker(singlePlotWidgetAnnotations::wxAnnotation& marker, singlePlotWidgetAnnotations::annotation_type type,
               std::initializer_list<double> coordinates);
void setMarkerText(singlePlotWidgetAnnotations::wxAnnotation& marker, const std::string& text);
// The label word followed by the number as formatValue writes it.
void setMarkerLabel(singlePlotWidgetAnnotations::wxAnnotation& marker, const char* prefix, double value, int precision);

// The plot-data index and imaginary-part flag of a legend entry; false
// (outputs untouched) when the legend has no such entry or the entry names
// no curve of the plot.
bool legendEntryCurve(const wxSinglePlotWidgetImpl& plot, unsigned entry, unsigned& plotIndex, bool& imaginary);

// The x of a sample of the curve: from its double x values, else from its
// float x values; false without x values or for an index not below the
// curve's number of samples.
bool sampleX(const wxSinglePlotWidgetAnnotations& curve, unsigned index, double& x);

}  // namespace measurementCells

#endif  // OX_VIEWER_MEASUREMENTS_MEASUREMENTCELLS_H
