/*
 * Works out single cells of a table that measures plotted curves at and between two rulers. A
 * request enters through computeDoubleValueAndPoints, which reads both rulers into members and
 * hands row 0 to xAxisCell and later rows to curveCell, with the row number reduced by one to
 * index the legend. Values at the rulers and global extremes come straight from the rulers, the
 * axis and the curve. Local extremes go through localValue, which asks the cache first and runs
 * computeOnDemandValues on a miss. A false result travels back unchanged through these methods and
 * means that the cell stays empty.
 */
#include "viewer/measurements/wxCursorMeasurements.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "viewer/configuration/wxWaveMeasurementConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using singlePlotWidgetAnnotations::annotation_delta;
using singlePlotWidgetAnnotations::annotation_point;

using namespace waveMeasurementConfiguration;

// Cache layout: the extremes under their types, their x positions after.
constexpr unsigned kCursorLocalMin = measure_local_min;
constexpr unsigned kCursorLocalMax = measure_local_max;
// These two are positions in the list that computeOnDemandValues stores for a curve row, {minimum,
// maximum, x of minimum, x of maximum}, so they have to change together with that list. Row 0
// stores two numbers only and has no such entries.
constexpr unsigned kCursorXOfMin = 2;
constexpr unsigned kCursorXOfMax = 3;

}  // namespace

unsigned wxCursorMeasurements::rowCount() const { return plot == nullptr ? 0 : plot->legend.nbEntries + 1; }

void wxCursorMeasurements::readRulers(wxMeasurementRuler& cursor, wxMeasurementRuler& referenceCursor) const {
  if (plot == nullptr || !rulerReader) {
    cursor = referenceCursor = wxMeasurementRuler();
    return;
  }
  rulerReader(*plot, cursor, referenceCursor);
}

// Reads the axis without testing plot, so it may be called only once a plot is known to be set;
// xAxisCell is reached after that test. An empty result leaves the number to be shown.
std::string wxCursorMeasurements::dateText(double x) const {
  return plot->xAxis.checkIsTimeStampConvertedToDate() ? plot->xAxis.convertTimeStampToString(x) : std::string();
}

bool wxCursorMeasurements::computeDoubleValueAndPoints(unsigned col, unsigned row, double& value, std::string& text,
                                                       wxAnnotation& annotation, int& precision) {
  precision = 6;
  try {
    // This test carries the preconditions of the cell methods: a plot is set, the legend index row
    // - 1 is within the legend, and the column is at most measure_local_peak_to_peak. The default
    // branches of both switches rely on the last one.
    if (plot == nullptr || row >= rowCount() || col > measure_local_peak_to_peak) return false;
    // Read into kept buffers: a cell served from the cache allocates nothing.
    readRulers(mCursorReading, mReferenceReading);
    // These are references to the members, not copies, so another readRulers into the same members
    // would change the values under a cell still being computed.
    const wxMeasurementRuler& cursor = mCursorReading;
    const wxMeasurementRuler& reference = mReferenceReading;
    if (row == 0) return xAxisCell(col, cursor, reference, value, text, precision);
    return curveCell(col, row - 1, cursor, reference, value, text, annotation, precision);
  } catch (const std::exception&) {
    return false;
  }
}

bool wxCursorMeasurements::localValue(unsigned type, unsigned row, const wxMeasurementRuler& cursor,
                                      const wxMeasurementRuler& reference, double& value) {
  // The lookup names a type and a row but no ruler positions, so a cached row must belong to the
  // rulers passed in. After a miss the second lookup decides: it fails when computeOnDemandValues
  // returned without storing the row.
  if (cache.getValue(type, row, value)) return true;
  // The order of the rulers is turned round here: this method takes the cursor first,
  // computeOnDemandValues takes the reference first. Both have the same type, so a mix-up would
  // compile.
  computeOnDemandValues(reference, cursor, row);
  return cache.getValue(type, row, value);
}

bool wxCursorMeasurements::xAxisCell(unsigned col, const wxMeasurementRuler& cursor,
                                     const wxMeasurementRuler& reference, double& value, std::string& text,
                                     int& precision) {
  const int xPrecision = plot->xAxis.precision;
  const double xR = reference.xValue, xC = cursor.xValue;
  double low = 0, high = 0;
  switch (col) {
    case measure_ref_cursor:
    case measure_cursor: {
      const wxMeasurementRuler& ruler = col == measure_ref_cursor ? reference : cursor;
      // A cell of one ruler depends on that ruler alone, so it can be filled while the other is
      // hidden. The cells that combine two rulers test flagBothRulersShown instead.
      if (!ruler.flagActive || std::isnan(ruler.xValue)) return false;
      value = ruler.xValue;
      text = dateText(value);
      precision = xPrecision;
      return true;
    }
    // A distance along the axis is not a point in time, so no date text is made even on a date
    // axis, and the precision stays at the default of 6 digits.
    case measure_abs_diff:
      if (!flagBothRulersShown || std::isnan(xC) || std::isnan(xR)) return false;
      value = std::fabs(xC - xR);
      return true;
    case measure_rel_diff:
      // A cursor at 0 would divide by zero. Dividing by the magnitude keeps the sign of the
      // direction: cursor 8 and reference 6 give 0.25, cursor -8 and reference -6 give -0.25.
      if (!flagBothRulersShown || std::isnan(xC) || xC == 0) return false;
      value = (xC - xR) / std::fabs(xC);
      return true;
    case measure_global_min:
    case measure_global_max:
      value = col == measure_global_min ? plot->xAxis.boundingBoxMin : plot->xAxis.boundingBoxMax;
      text = dateText(value);
      precision = xPrecision;
      return true;
    case measure_global_peak_to_peak: value = plot->xAxis.boundingBoxMax - plot->xAxis.boundingBoxMin; return true;
    // For row 0 the cached pair is the two ruler positions in ascending order, so the local
    // minimum is the left ruler's x and the local maximum the right one's, whichever ruler is
    // which.
    case measure_local_min:
    case measure_local_max:
      if (!flagBothRulersShown || !localValue(col, 0, cursor, reference, value)) return false;
      text = dateText(value);
      precision = xPrecision;
      return true;
    default:  // measure_local_peak_to_peak
      // Asking for the maximum measures the whole row on a miss, so the minimum that follows is
      // served from the cache.
      if (!flagBothRulersShown || !localValue(kCursorLocalMax, 0, cursor, reference, high) ||
          !localValue(kCursorLocalMin, 0, cursor, reference, low))
        return false;
      value = high - low;
      return true;
  }
}

bool wxCursorMeasurements::curveCell(unsigned col, unsigned entry, const wxMeasurementRuler& cursor,
                                     const wxMeasurementRuler& reference, double& value, std::string& text,
                                     wxAnnotation& annotation, int& precision) {
  const wxSinglePlotWidgetData* curve = plot->legend.getCurvePtr(entry);
  if (curve == nullptr) return false;
  const bool imaginary = plot->legend.getFlagImagPart(entry);
  const bool discrete = curve->checkIsDiscreteCurve();
  const double vR = reference.valueOf(entry), vC = cursor.valueOf(entry);
  const double xR = reference.xValue, xC = cursor.xValue;
  // The axis is asked for per ruler, because the digits to print depend on whether the ruler's
  // value for this entry belongs to the second y axis.
  auto yPrecision = [&](const wxMeasurementRuler& ruler) {
    return ruler.onSecondAxis(entry) ? plot->y2Axis.precision : plot->y1Axis.precision;
  };
  // Succeeds only for a discrete curve whose ruler has a sample index for the entry; the index
  // then selects the logic value to write to out.
  auto logicText = [&](const wxMeasurementRuler& ruler, std::string& out) {
    unsigned index = 0;
    return discrete && ruler.pointIndexOf(entry, index) && curve->curveDescription.getDigitalCurveValue(out, index);
  };
  // Back to the table's row number, which is the key of the cache; the legend and the rulers are
  // indexed by entry.
  const unsigned row = entry + 1;
  switch (col) {
    case measure_ref_cursor:
    case measure_cursor: {
      const wxMeasurementRuler& ruler = col == measure_ref_cursor ? reference : cursor;
      const double v = ruler.valueOf(entry);
      if (!ruler.flagActive || std::isnan(v)) return false;
      value = v;
      // The result is ignored on purpose of the fallback below: when text is still empty, the
      // marker shows the formatted number instead. This needs text to arrive empty, since nothing
      // clears it on the way here.
      logicText(ruler, text);
      precision = yPrecision(ruler);
      measurementCells::setMarker(annotation, annotation_point, {ruler.xValue, v});
      measurementCells::setMarkerText(annotation,
                                      "val: " + (text.empty() ? measurementCells::formatValue(v, precision) : text));
      return true;
    }
    case measure_abs_diff: {
      if (!flagBothRulersShown) return false;
      std::string textR, textC;
      // Logic values are tried before the NaN test, so a change such as "0 -> 1" is shown whenever
      // both texts are found. If either is missing, the cell falls back to the numeric difference.
      if (logicText(reference, textR) && logicText(cursor, textC)) {
        text = textR + " -> " + textC;
        value = std::fabs(vC - vR);
        measurementCells::setMarker(annotation, annotation_delta, {xC, vC, xR, vR});
        measurementCells::setMarkerText(annotation, "change: " + text);
        return true;
      }
      if (std::isnan(vC) || std::isnan(vR)) return false;
      value = std::fabs(vC - vR);
      measurementCells::setMarker(annotation, annotation_delta, {xC, vC, xR, vR});
      measurementCells::setMarkerLabel(annotation, "abs diff: ", value, 6);
      return true;
    }
    // A zero at the cursor would divide by zero. The divisor keeps its sign here, unlike in
    // xAxisCell: cursor -4 and reference -3 give -1 / -4 = 0.25.
    case measure_rel_diff:
      if (!flagBothRulersShown || discrete || std::isnan(vC) || std::isnan(vR) || vC == 0) return false;
      value = (vC - vR) / vC;
      measurementCells::setMarker(annotation, annotation_delta, {xC, vC, xR, vR});
      measurementCells::setMarkerLabel(annotation, "rel diff: ", value, 6);
      return true;
    case measure_global_min:
    case measure_global_max:
    case measure_global_peak_to_peak:
      if (discrete) return false;
      return globalCell(col, *curve, imaginary, value, annotation);
    case measure_local_min:
    case measure_local_max: {
      if (discrete || !flagBothRulersShown || !localValue(col, row, cursor, reference, value)) return false;
      precision = yPrecision(cursor);
      double x = 0;
      // The value is already valid at this point; failing to find its x position costs the cell
      // its marker, not its number.
      if (cache.getValueVectorEntry(row, col == measure_local_min ? kCursorXOfMin : kCursorXOfMax, x)) {
        measurementCells::setMarker(annotation, annotation_point, {x, value});
        measurementCells::setMarkerLabel(annotation, (col == measure_local_min ? "loc min: " : "loc max: "), value,
                                         precision);
      }
      return true;
    }
    default: {  // measure_local_peak_to_peak
      double low = 0, high = 0;
      if (discrete || !flagBothRulersShown || !localValue(kCursorLocalMax, row, cursor, reference, high) ||
          !localValue(kCursorLocalMin, row, cursor, reference, low))
        return false;
      // With a minimum of 2 at x = 3 and a maximum of 5 at x = 1 the value is 3, and the marker
      // runs from (3, 2) to (1, 5). The x positions need not be in ascending order.
      value = high - low;
      double xLow = 0, xHigh = 0;
      if (cache.getValueVectorEntry(row, kCursorXOfMin, xLow) && cache.getValueVectorEntry(row, kCursorXOfMax, xHigh)) {
        measurementCells::setMarker(annotation, annotation_delta, {xLow, low, xHigh, high});
        measurementCells::setMarkerLabel(annotation, "loc pp: ", value, 6);
      }
      return true;
    }
  }
}

bool wxCursorMeasurements::globalCell(unsigned col, const wxSinglePlotWidgetAnnotations& curve, bool imaginary,
                                      double& value, wxAnnotation& annotation) {
  // The legend's imaginary flag counts only for a complex curve; otherwise the real extremes are
  // used. Values and indices must come from the same part, or the marker would sit at the wrong
  // sample.
  const bool imaginaryPart = imaginary && curve.checkCurveIsComplex();
  const double minimum = imaginaryPart ? curve.getImagMinY() : curve.getRealMinY();
  const double maximum = imaginaryPart ? curve.getImagMaxY() : curve.getRealMaxY();
  const unsigned minIndex = imaginaryPart ? curve.getImagMinYIndex() : curve.getRealMinYIndex();
  const unsigned maxIndex = imaginaryPart ? curve.getImagMaxYIndex() : curve.getRealMaxYIndex();
  const unsigned samples = curve.curveDescription.size();
  double xMin = 0, xMax = 0;
  if (col == measure_global_min || col == measure_global_max) {
    const bool isMinimum = col == measure_global_min;
    const double v = isMinimum ? minimum : maximum;
    const unsigned index = isMinimum ? minIndex : maxIndex;
    if (std::isnan(v)) return false;
    value = v;
    // An index outside the curve must not reach sampleX. The value is still returned then, without
    // a marker or label.
    if (index < samples) {
      double x = 0;
      if (measurementCells::sampleX(curve, index, x)) measurementCells::setMarker(annotation, annotation_point, {x, v});
      measurementCells::setMarkerLabel(annotation, (isMinimum ? "glob min: " : "glob max: "), v, 6);
    }
    return true;
  }
  // Peak to peak needs both ends, whereas the single extremes above are tested one at a time.
  if (std::isnan(minimum) || std::isnan(maximum)) return false;
  value = maximum - minimum;
  if (minIndex < samples && maxIndex < samples) {
    if (measurementCells::sampleX(curve, minIndex, xMin) && measurementCells::sampleX(curve, maxIndex, xMax))
      measurementCells::setMarker(annotation, annotation_delta, {xMin, minimum, xMax, maximum});
    measurementCells::setMarkerLabel(annotation, "glob pp: ", value, 6);
  }
  return true;
}

void wxCursorMeasurements::computeOnDemandValues(const wxMeasurementRuler& referenceCursor,
                                                 const wxMeasurementRuler& cursor, unsigned row) {
  if (plot == nullptr) return;
  if (row == 0) {
    double first = referenceCursor.xValue, second = cursor.xValue;
    // Sorting makes the stored pair a minimum and a maximum, so the difference taken in xAxisCell
    // is not negative.
    if (first > second) std::swap(first, second);
    cache.setValues(0, {first, second});
    return;
  }
  const unsigned entry = row - 1;
  const wxSinglePlotWidgetData* curve = plot->legend.getCurvePtr(entry);
  unsigned iR = 0, iC = 0;
  if (curve == nullptr || !referenceCursor.pointIndexOf(entry, iR) || !cursor.pointIndexOf(entry, iC)) return;
  const bool imaginary = plot->legend.getFlagImagPart(entry);

  double low = referenceCursor.valueOf(entry), xLow = referenceCursor.xValue;
  double high = cursor.valueOf(entry), xHigh = cursor.xValue;
  // Each value is swapped together with its x. A reference of 5 at x = 1 and a cursor of 2 at x =
  // 3 become low 2 at 3 and high 5 at 1, the starting extremes that the samples have to beat.
  if (low > high) std::swap(low, high), std::swap(xLow, xHigh);
  double minimum = low, xOfMinimum = xLow, maximum = high, xOfMaximum = xHigh;

  const unsigned first = std::min(iR, iC), last = std::max(iR, iC);
  const ox3::cCurvePlotVariable* variable = curve->curveDescription.getCurvePlotVariablePtr();
  const unsigned samples = curve->curveDescription.size();
  // Equal indices leave no sample to look at, so the ruler values stand as the extremes. The test
  // first < samples also proves that the curve is not empty, which keeps samples - 1 below from
  // wrapping round.
  if (first != last && variable != nullptr && first < samples) {
    // The range starts after the lower index, and its end is capped at the number of samples.
    // Indices 3 and 7 in 100 samples give 4 and 8; indices 3 and 200 give 4 and 100.
    const unsigned from = first + 1, to = std::min(last, samples - 1) + 1;
    std::vector<double> extremes;
    std::vector<unsigned> indices;
    const ox3::cPostProcessCurveDescription& handle = curve->curveDescription.postProcessDescription;
    const bool converted = curve->curveNeedsConversion();
    unsigned start = 0, step = 0, count = 0;
    // A converted curve must be measured after conversion, because its extremes need not lie where
    // those of the raw data do. The choice of the real or imaginary part is made here through the
    // conversion passed in.
    if (converted) {
      variable->computeDerivedMinMaxValues(*variable, extremes, indices, from, to,
                                           imaginary ? curve->imagConversion : curve->realConversion, 0);
    } else if (handle.section != nullptr && handle.section->checkDefinesSweepMatrix()) {
      if (handle.computeSweepMatrixCoordinates(start, step, count))
        variable->computeMinMaxValuesSweepMatrix(start, step, count, extremes, indices, from, to);
    } else {
      variable->computeMinMaxValues(extremes, indices, from, to);
    }
    // For the imaginary part of an unconverted complex curve the wanted pair is at positions 2 and
    // 3, otherwise at 0 and 1. The conversion has already selected the part, so converted curves
    // read from 0.
    const size_t k = curve->checkCurveIsComplex() && !converted && imaginary ? 2 : 0;
    if (extremes.size() > k + 1) {
      double x = 0;
      // A sample replaces a ruler's value only when it is strictly beyond it. A NaN fails the
      // comparison and therefore changes nothing.
      if (low > extremes[k]) {
        minimum = extremes[k];
        if (k < indices.size() && measurementCells::sampleX(*curve, indices[k], x)) xOfMinimum = x;
      }
      if (extremes[k + 1] > high) {
        maximum = extremes[k + 1];
        if (k + 1 < indices.size() && measurementCells::sampleX(*curve, indices[k + 1], x)) xOfMaximum = x;
      }
    }
  }
  cache.setValues(row, {minimum, maximum, xOfMinimum, xOfMaximum});
}
