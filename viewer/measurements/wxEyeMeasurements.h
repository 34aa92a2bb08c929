#ifndef OX_VIEWER_MEASUREMENTS_WXEYEMEASUREMENTS_H
#define OX_VIEWER_MEASUREMENTS_WXEYEMEASUREMENTS_H

#include <string>

#include "viewer/decorations/wxAnnotation.h"
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/measurementCells.h"
#include "viewer/measurements/wxMeasurementRuler.h"

class wxEyePlot;

// The cells of the eye-diagram table: for the x axis (row 0) and each row
// entry (legend entry L, eye k) of an eye plot (row r for entry r - 1),
// the 25 measured values of waveEyeDiagramConfiguration::measure_eye_type,
// with the marker selecting a cell draws in the eye plot. Everything is
// read from the plot's rulers and eye results; only the local density
// statistics between the rulers (eye_local_horiz_mean to
// eye_local_vert_3_std_dev) walk the eye's histogram, once per row for a
// pair of ruler positions, and are kept in the cache: per curve row
// (horizontal mean, horizontal deviation, vertical mean, vertical
// deviation) under eye_local_horiz_mean, eye_local_horiz_std_dev,
// eye_local_vert_mean, eye_local_vert_std_dev; for row 0 (reference x,
// reference y, cursor x, cursor y). A NaN statistic is not kept.
//
// Whether both rulers count as active is the table's flag, set when the
// eye plot was last reported. The plot and the cache are referred to.
// GUI thread only.
class wxEyeMeasurements {
 public:
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  wxEyePlot* plot = nullptr;
  bool flagRulersActive = false;
  measurementCells::ruler_reader rulerReader = measurementCells::plotRulerReader();

  explicit wxEyeMeasurements(ox3::cMeasuredValuesComputationOnDemand& cache) : cache(cache) {}

  // The row entries + 1 with an eye plot, else 0.
  unsigned rowCount() const;
  void readRulers(wxMeasurementRuler& cursor, wxMeasurementRuler& referenceCursor) const;

  // One cell; false leaves it empty; precision is always 6. text is
  // written only for dates on row 0; the marker keeps type 0 when the cell
  // draws nothing (a value can come without a marker). A standard
  // exception during the computation empties the cell.
  bool computeDoubleValueAndPoints(unsigned type, unsigned row, double& value, std::string& text,
                                   wxAnnotation& annotation, int& precision);
  // Stores one row of the cache. Ruler positions become histogram bins in
  // double precision, clamped to the histogram before they are converted,
  // so a ruler far outside (or an empty histogram axis) is safe; a NaN
  // position makes the statistics that use it NaN.
  void computeOnDemandValues(const wxMeasurementRuler& first, const wxMeasurementRuler& second, unsigned row);

 private:
  class cCurveCell;

  ox3::cMeasuredValuesComputationOnDemand& cache;
  wxMeasurementRuler mCursorReading;
  wxMeasurementRuler mReferenceReading;

  bool xAxisCell(unsigned type, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference, double& value,
                 std::string& text);
  bool curveCell(unsigned type, unsigned row, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference,
                 double& value, wxAnnotation& annotation);
  bool localValue(unsigned type, unsigned row, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference,
                  double& value);
};

#endif  // OX_VIEWER_MEASUREMENTS_WXEYEMEASUREMENTS_H
