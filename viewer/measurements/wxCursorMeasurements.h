#ifndef OX_VIEWER_MEASUREMENTS_WXCURSORMEASUREMENTS_H
#define OX_VIEWER_MEASUREMENTS_WXCURSORMEASUREMENTS_H

#include <string>

#include "viewer/decorations/wxAnnotation.h"
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/measurementCells.h"
#include "viewer/measurements/wxMeasurementRuler.h"

class wxSinglePlotWidgetImpl;
class wxSinglePlotWidgetAnnotations;

// The cells of the cursor-measurement table: for the x axis (row 0) and
// each legend entry of a plot (row r for entry r - 1), the ten measured
// values of waveMeasurementConfiguration::measure_type at and between the
// plot's two rulers, each with the text that replaces its number (a date,
// a logic value), the digits to print it with and the marker that
// selecting it draws.
//
// Values at the rulers and the global extremes are read from what the
// plot keeps; only the local extremes (measure_local_min to
// measure_local_peak_to_peak) need a pass over the samples, done once per
// row for a pair of ruler positions and kept in the cache: per row
// (minimum, maximum, x of minimum, x of maximum),
// for row 0 the two ruler x positions, smaller first. Whether both rulers
// count as shown is the table's flag, set when the plot was last shown;
// whether one ruler is shown is read when the cell is computed.
//
// The plot and the cache are referred to; the plot must outlive its use.
// GUI thread only.
class wxCursorMeasurements {
 public:
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  const wxSinglePlotWidgetImpl* plot = nullptr;
  bool flagBothRulersShown = false;
  measurementCells::ruler_reader rulerReader = measurementCells::plotRulerReader();

  explicit wxCursorMeasurements(ox3::cMeasuredValuesComputationOnDemand& cache) : cache(cache) {}

  // The legend's entries + 1 with a plot, else 0.
  unsigned rowCount() const;
  // Both rulers of the plot; two rulers not shown without a plot.
  void readRulers(wxMeasurementRuler& cursor, wxMeasurementRuler& referenceCursor) const;

  // One cell; false leaves it empty. precision starts at 6; the marker
  // keeps type 0 when the cell draws nothing. A standard exception during
  // the computation empties the cell.
  bool computeDoubleValueAndPoints(unsigned col, unsigned row, double& value, std::string& text,
                                   wxAnnotation& annotation, int& precision);
  // Measures and stores the local extremes of one row over the closed
  // interval between the rulers: the values at both rulers and every
  // sample strictly between them; a sample equal to a ruler's value leaves
  // the extreme at the ruler. Nothing is stored for an entry without a
  // curve or without a sample index at either ruler.
  void computeOnDemandValues(const wxMeasurementRuler& referenceCursor, const wxMeasurementRuler& cursor, unsigned row);

 private:
  ox3::cMeasuredValuesComputationOnDemand& cache;
  wxMeasurementRuler mCursorReading;
  wxMeasurementRuler mReferenceReading;

  bool xAxisCell(unsigned col, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference, double& value,
                 std::string& text, int& precision);
  bool curveCell(unsigned col, unsigned entry, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference,
                 double& value, std::string& text, wxAnnotation& annotation, int& precision);
  bool globalCell(unsigned col, const wxSinglePlotWidgetAnnotations& curve, bool imaginary, double& value,
                  wxAnnotation& annotation);
  // measure_local_min or measure_local_max of the row, measured on a miss.
  bool localValue(unsigned type, unsigned row, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference,
                  double& value);
  std::string dateText(double x) const;
};

#endif  // OX_VIEWER_MEASUREMENTS_WXCURSORMEASUREMENTS_H
