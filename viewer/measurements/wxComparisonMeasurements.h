#ifndef OX_VIEWER_MEASUREMENTS_WXCOMPARISONMEASUREMENTS_H
#define OX_VIEWER_MEASUREMENTS_WXCOMPARISONMEASUREMENTS_H

#include <string>

#include "viewer/decorations/wxAnnotation.h"
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/measurementCells.h"
#include "viewer/measurements/wxMeasurementRuler.h"

class wxSinglePlotWidgetImpl;

// The cells of the comparison table: all curves of one plot compared at
// the plot's first active ruler (the cursor when shown, else the
// reference cursor). Row 0 is the ruler's x; row 1 (and row 2 with a
// second y axis) the average, standard deviation (population), three
// deviations, minimum and maximum of the analogue curves of the left (and
// right) y axis; from row F (3 with a second y axis, else 2) one row per
// legend entry: its value at the ruler and its distance, absolute and
// relative, to its axis group's average (to the other curve when the plot
// holds exactly two curves and the ruler two values).
//
// An entry qualifies for the group statistics when it names a curve of
// the plot that is not discrete (logic or enumerated). A group without
// qualifying entries has no statistics: its cells stay empty. The group
// statistics are computed once per ruler position into the cache (row g,
// under compare_average, compare_std_dev, compare_min, compare_max); a
// NaN result is not held and is computed again at the next request.
//
// The plot and the cache are referred to. GUI thread only.
class wxComparisonMeasurements {
 public:
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  const wxSinglePlotWidgetImpl* plot = nullptr;
  measurementCells::ruler_reader rulerReader = measurementCells::plotRulerReader();

  explicit wxComparisonMeasurements(ox3::cMeasuredValuesComputationOnDemand& cache) : cache(cache) {}

  // F + the legend's entries with a plot, else 0.
  unsigned rowCount() const;
  // 3 with a second y axis in use, else 2 (0 without a plot).
  unsigned fixedRows() const;
  // The first active ruler; false when neither ruler is shown.
  bool firstActiveRuler(wxMeasurementRuler& ruler);

  // Group statistics at the ruler into the cache; false when the ruler
  // holds no values.
  bool computeFirstLineValues(const wxMeasurementRuler& ruler);
  bool computeFirstLineValues();
  // Cached group values, computed at the first active ruler on a miss.
  bool computeAverage(double& average, unsigned group);
  bool computeEnvelope(double& minimum, double& maximum, unsigned group);
  bool computeSigma(double& sigma, unsigned group);
  // Signed differences of a legend entry at the ruler; x, firstValue and
  // secondValue are the two points a marker joins.
  bool computeAbsDifference(unsigned entry, const wxMeasurementRuler& ruler, double& difference, double& x,
                            double& firstValue, double& secondValue);
  bool computeRelDifference(unsigned entry, const wxMeasurementRuler& ruler, double& difference, double& x,
                            double& firstValue, double& secondValue);

  // One cell; false leaves it empty; precision starts at 6.
  bool computeDoubleValueAndPoints(unsigned col, unsigned row, double& value, std::string& text, wxAnnotation& marker,
                                   int& precision);

 private:
  ox3::cMeasuredValuesComputationOnDemand& cache;
  wxMeasurementRuler mCursorReading;
  wxMeasurementRuler mReferenceReading;

  // The first active ruler read into the buffers; null when none is shown.
  const wxMeasurementRuler* activeRuler();

  // The cells of row 0, of a group's statistics row and of a legend
  // entry's row.
  bool xAxisCell(unsigned col, const wxMeasurementRuler& ruler, double& value, std::string& text, int& precision) const;
  bool groupCell(unsigned col, unsigned group, const wxMeasurementRuler& ruler, double& value, wxAnnotation& marker,
                 int& precision);
  bool entryCell(unsigned col, unsigned entry, const wxMeasurementRuler& ruler, double& value, std::string& text,
                 wxAnnotation& marker, int& precision);

  bool qualifies(unsigned entry) const;
  bool readGroup(unsigned type, unsigned group, double& value);
  bool difference(bool relative, unsigned entry, const wxMeasurementRuler& ruler, double& result, double& x,
                  double& firstValue, double& secondValue);
};

#endif  // OX_VIEWER_MEASUREMENTS_WXCOMPARISONMEASUREMENTS_H
