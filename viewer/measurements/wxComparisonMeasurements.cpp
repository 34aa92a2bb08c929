/*
 * Computes the comparison table cell by cell. computeDoubleValueAndPoints reads the rulers, copies
 * the active one and passes the row to the x, group or entry cell method, which fills the value,
 * its precision and, below row 0, a marker. Group statistics are read through the cache, and a
 * miss computes them for both axis groups in one go. Nothing here calls the cache's reInit, so its
 * owner has to shape it with the four statistics columns and renew it when the ruler moves;
 * otherwise values are not held or belong to the old position.
 */
#include "viewer/measurements/wxComparisonMeasurements.h"

#include <cmath>
#include <exception>
#include <limits>

#include "viewer/configuration/wxWaveMeasurementConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using singlePlotWidgetAnnotations::annotation_difference;
using singlePlotWidgetAnnotations::annotation_point;

using namespace waveMeasurementConfiguration;

// The group statistics are cached under the columns that show them.
constexpr unsigned kCompareAverage = compare_average;
constexpr unsigned kCompareSigma = compare_std_dev;
constexpr unsigned kCompareMin = compare_min;
constexpr unsigned kCompareMax = compare_max;
// The cache reports a stored NaN as absent, which is what leaves the cells of a group without
// curves empty.
const double kCompareNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

unsigned wxComparisonMeasurements::fixedRows() const {
  if (plot == nullptr) return 0;
  return plot->y2Axis.flagUsed ? 3 : 2;
}

// Legend entries that name no curve are counted too; their rows exist but stay empty.
unsigned wxComparisonMeasurements::rowCount() const {
  return plot == nullptr ? 0 : fixedRows() + plot->legend.nbEntries;
}

bool wxComparisonMeasurements::firstActiveRuler(wxMeasurementRuler& ruler) {
  const wxMeasurementRuler* active = activeRuler();
  if (active == nullptr) return false;
  // A copy is handed out because the buffer behind the pointer is overwritten by the next reading.
  ruler = *active;
  return true;
}

// Each call reads both rulers again into the two member buffers, so a pointer from an earlier call
// then shows the new reading. The cursor wins when both rulers are active.
const wxMeasurementRuler* wxComparisonMeasurements::activeRuler() {
  if (plot == nullptr || !rulerReader) return nullptr;
  rulerReader(*plot, mCursorReading, mReferenceReading);
  if (mCursorReading.flagActive) return &mCursorReading;
  if (mReferenceReading.flagActive) return &mReferenceReading;
  return nullptr;
}

// Uses plot without a null check, so callers have to test it first.
bool wxComparisonMeasurements::qualifies(unsigned entry) const {
  const wxSinglePlotWidgetData* curve = plot->legend.getCurvePtr(entry);
  return curve != nullptr && !curve->checkIsDiscreteCurve();
}

// Works in two passes, since the deviations need the finished averages. For values 1, 2, 3 and 6
// on one axis the sum is 12 and the average 3; the squares add up to 4 + 1 + 0 + 9 = 14, so sigma
// is sqrt(14 / 4), about 1.87, with minimum 1 and maximum 6.
bool wxComparisonMeasurements::computeFirstLineValues(const wxMeasurementRuler& ruler) {
  if (plot == nullptr || ruler.yValues.empty()) return false;
  // Index 0 gathers the curves of the first y axis and index 1 those of the second.
  double sum[2] = {0, 0}, minimum[2] = {1e300, 1e300}, maximum[2] = {-1e300, -1e300}, squares[2] = {0, 0};
  unsigned count[2] = {0, 0};
  const unsigned entries = plot->legend.nbEntries;
  for (unsigned k = 0; k < entries; ++k) {
    if (!qualifies(k)) continue;
    const double v = ruler.valueOf(k);
    const unsigned g = ruler.onSecondAxis(k) ? 1 : 0;
    // A NaN among the values makes the group's average and sigma NaN, so the cells built on them
    // stay empty.
    sum[g] += v;
    ++count[g];
    if (v < minimum[g]) minimum[g] = v;
    if (v > maximum[g]) maximum[g] = v;
  }
  double average[2] = {0, 0}, sigma[2] = {0, 0};
  for (unsigned g = 0; g < 2; ++g)
    if (count[g] != 0) average[g] = sum[g] / count[g];
  for (unsigned k = 0; k < entries; ++k) {
    // The same filter as in the first pass is needed here, or the squares would not match the
    // count they are divided by.
    if (!qualifies(k)) continue;
    const unsigned g = ruler.onSecondAxis(k) ? 1 : 0;
    const double d = ruler.valueOf(k) - average[g];
    squares[g] += d * d;
  }
  for (unsigned g = 0; g < 2; ++g) {
    if (count[g] != 0) {
      sigma[g] = std::sqrt(squares[g] / count[g]);
    } else {
      // Nothing to average: no number at all, not the start values.
      average[g] = sigma[g] = minimum[g] = maximum[g] = kCompareNaN;
    }
    // The group number serves as the cache row, which is unrelated to the table row showing it:
    // group 0 is shown in table row 1.
    cache.setValue(g, kCompareAverage, average[g]);
    cache.setValue(g, kCompareMin, minimum[g]);
    cache.setValue(g, kCompareMax, maximum[g]);
    cache.setValue(g, kCompareSigma, sigma[g]);
  }
  return true;
}

bool wxComparisonMeasurements::computeFirstLineValues() {
  const wxMeasurementRuler* ruler = activeRuler();
  return ruler != nullptr && computeFirstLineValues(*ruler);
}

// The second lookup decides the result after a miss: it still fails when the statistic is NaN or
// the cache has no place for it. The computation reads the rulers again and so overwrites the
// buffers activeRuler points into.
bool wxComparisonMeasurements::readGroup(unsigned type, unsigned group, double& value) {
  if (cache.getValue(type, group, value)) return true;
  return computeFirstLineValues() && cache.getValue(type, group, value);
}

bool wxComparisonMeasurements::computeAverage(double& average, unsigned group) {
  return readGroup(kCompareAverage, group, average);
}

bool wxComparisonMeasurements::computeSigma(double& sigma, unsigned group) {
  return readGroup(kCompareSigma, group, sigma);
}

bool wxComparisonMeasurements::computeEnvelope(double& minimum, double& maximum, unsigned group) {
  // The minimum may already be written when the maximum turns out to be missing, so neither output
  // counts on false.
  return readGroup(kCompareMin, group, minimum) && readGroup(kCompareMax, group, maximum);
}

bool wxComparisonMeasurements::difference(bool relative, unsigned entry, const wxMeasurementRuler& ruler,
                                          double& result, double& x, double& firstValue, double& secondValue) {
  if (plot == nullptr) return false;
  // With two curves each is measured against the other, without the cache. For values 2 and 5,
  // entry 0 gives 2 - 5 = -3 and relative -3 / 5 = -0.6; entry 1 gives 3 and 3 / 2 = 1.5.
  if (ruler.yValues.size() == 2 && plot->curves.size() == 2) {
    if (entry > 1) return false;
    const double mine = ruler.valueOf(entry), other = ruler.valueOf(1 - entry);
    x = ruler.xValue;
    // These do not depend on the entry, so the markers of both rows join the same two points.
    firstValue = ruler.valueOf(0);
    secondValue = ruler.valueOf(1);
    if (!relative) {
      result = mine - other;
      return true;
    }
    // A relative distance to zero is undefined, so there is no result.
    if (std::fabs(other) == 0) return false;
    result = (mine - other) / std::fabs(other);
    return true;
  }
  if (plot->legend.getCurvePtr(entry) == nullptr) return false;
  double average = 0;
  // The average comes from the cache or the currently active ruler, not from the ruler argument,
  // so the argument has to hold the same reading for the two to fit together.
  if (!computeAverage(average, ruler.onSecondAxis(entry) ? 1 : 0)) return false;
  const double value = ruler.valueOf(entry);
  x = ruler.xValue;
  firstValue = average;
  secondValue = value;
  if (!relative) {
    result = value - average;
    return true;
  }
  if (average == 0) return false;
  // Dividing by the magnitude keeps the sign of the distance: a value of -3 against an average of
  // -4 gives 1 / 4 = 0.25.
  result = (value - average) / std::fabs(average);
  return true;
}

bool wxComparisonMeasurements::computeAbsDifference(unsigned entry, const wxMeasurementRuler& ruler, double& difference,
                                                    double& x, double& firstValue, double& secondValue) {
  // The difference parameter hides the method of that name, hence the explicit this.
  return this->difference(false, entry, ruler, difference, x, firstValue, secondValue);
}

bool wxComparisonMeasurements::computeRelDifference(unsigned entry, const wxMeasurementRuler& ruler, double& difference,
                                                    double& x, double& firstValue, double& secondValue) {
  return this->difference(true, entry, ruler, difference, x, firstValue, secondValue);
}

bool wxComparisonMeasurements::computeDoubleValueAndPoints(unsigned col, unsigned row, double& value, std::string& text,
                                                           wxAnnotation& marker, int& precision) {
  precision = 6;
  try {
    if (plot == nullptr || row >= rowCount()) return false;
    const wxMeasurementRuler* active = activeRuler();
    if (active == nullptr) return false;
    // A later statistics pass reads the rulers again into the same buffers.
    const wxMeasurementRuler ruler = *active;
    const unsigned fixed = fixedRows();
    if (row == 0) return xAxisCell(col, ruler, value, text, precision);
    // With a second y axis fixed is 3, so rows 1 and 2 are groups 0 and 1, and row 5 is legend
    // entry 2.
    if (row < fixed) return groupCell(col, row - 1, ruler, value, marker, precision);
    return entryCell(col, row - fixed, ruler, value, text, marker, precision);
  } catch (const std::exception&) {
    // An exception only empties this cell. The outputs may be partly filled by then, so they mean
    // nothing on false.
    return false;
  }
}

bool wxComparisonMeasurements::xAxisCell(unsigned col, const wxMeasurementRuler& ruler, double& value,
                                         std::string& text, int& precision) const {
  if (col != compare_cursor) return false;
  value = ruler.xValue;
  // A date text takes the place of the number in the cell, while value keeps the number for
  // sorting.
  if (plot->xAxis.checkIsTimeStampConvertedToDate()) text = plot->xAxis.convertTimeStampToString(ruler.xValue);
  precision = plot->xAxis.precision;
  return true;
}

bool wxComparisonMeasurements::groupCell(unsigned col, unsigned group, const wxMeasurementRuler& ruler, double& value,
                                         wxAnnotation& marker, int& precision) {
  const double x = ruler.xValue;
  const int yPrecision = plot->y1Axis.precision;
  // Captures precision by reference, so a case that changes it has to do so before calling label.
  // The deviation cases leave it at 6.
  auto label = [&](const char* prefix, double v) { measurementCells::setMarkerLabel(marker, prefix, v, precision); };
  double average = 0, sigma = 0, minimum = 0, maximum = 0;
  switch (col) {
    case compare_average:
      if (!computeAverage(average, group)) return false;
      value = average;
      precision = yPrecision;
      measurementCells::setMarker(marker, annotation_point, {x, average});
      label("cursor avg: ", average);
      return true;
    case compare_std_dev:
    case compare_3_std_dev: {
      // The average is needed as well, as the marker spans a band around it. With average 3 and
      // sigma 0.5, the three-deviation cell shows 1.5 and its marker runs from 1.5 to 4.5.
      if (!computeSigma(sigma, group) || !computeAverage(average, group)) return false;
      value = col == compare_std_dev ? sigma : 3 * sigma;
      measurementCells::setMarker(marker, annotation_difference, {x, average - value, average + value});
      label(col == compare_std_dev ? "+- std dev: " : "+- 3 std dev: ", value);
      return true;
    }
    case compare_min:
    case compare_max:
      if (!computeEnvelope(minimum, maximum, group)) return false;
      value = col == compare_min ? minimum : maximum;
      precision = yPrecision;
      measurementCells::setMarker(marker, annotation_point, {x, value});
      label(col == compare_min ? "cursor min: " : "cursor max: ", value);
      return true;
    default: return false;
  }
}

bool wxComparisonMeasurements::entryCell(unsigned col, unsigned entry, const wxMeasurementRuler& ruler, double& value,
                                         std::string& text, wxAnnotation& marker, int& precision) {
  const double x = ruler.xValue;
  const wxSinglePlotWidgetData* curve = plot->legend.getCurvePtr(entry);
  if (curve == nullptr) return false;
  if (col == compare_cursor) {
    const double v = ruler.valueOf(entry);
    // NaN stands for no value at the ruler, so the cell stays empty.
    if (std::isnan(v)) return false;
    unsigned index = 0;
    // A curve with digital values may supply a text here, which then replaces the number in both
    // the cell and the marker. If text stays empty, the number is written with the y axis
    // precision.
    if (ruler.pointIndexOf(entry, index)) curve->curveDescription.getDigitalCurveValue(text, index);
    value = v;
    if (text.empty()) precision = plot->y1Axis.precision;
    measurementCells::setMarker(marker, annotation_point, {x, v});
    measurementCells::setMarkerText(marker,
                                    "val: " + (text.empty() ? measurementCells::formatValue(v, precision) : text));
    return true;
  }
  if (col != compare_abs_diff && col != compare_rel_diff) return false;
  // Discrete curves are left out of the group averages, so they get no distance either, even when
  // the plot holds just two curves.
  if (curve->checkIsDiscreteCurve()) return false;
  double d = 0, at = 0, firstValue = 0, secondValue = 0;
  const bool absolute = col == compare_abs_diff;
  const bool ok = absolute ? computeAbsDifference(entry, ruler, d, at, firstValue, secondValue)
                           : computeRelDifference(entry, ruler, d, at, firstValue, secondValue);
  // A NaN on either side would carry through to the distance and the marker, so the cell is left
  // empty instead.
  if (!ok || std::isnan(firstValue) || std::isnan(secondValue)) return false;
  // The sign is dropped for display: -0.6 is shown as 0.6, and the marker's two points still tell
  // which value is larger.
  value = std::fabs(d);
  measurementCells::setMarker(marker, annotation_difference, {at, firstValue, secondValue});
  measurementCells::setMarkerLabel(marker, absolute ? "abs diff: " : "rel diff: ", value, precision);
  return true;
}
