#include "viewer/measurements/wxEyeMeasurements.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "viewer/measurements/wxEyePlot.h"
#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace {

using singlePlotWidgetAnnotations::annotation_delta;
using singlePlotWidgetAnnotations::annotation_difference;
using singlePlotWidgetAnnotations::annotation_fall_time;
using singlePlotWidgetAnnotations::annotation_point;
using singlePlotWidgetAnnotations::annotation_rise_time;
using singlePlotWidgetAnnotations::annotation_x_interval;

const double kEyeNaN = std::numeric_limits<double>::quiet_NaN();

using measurementCells::setMarker;

// The histogram bin of a position: (position - offset) * scale truncated
// toward zero and clamped to 0 ... count - 1, all in double so that no
// out-of-range number is ever converted. False for NaN and without bins.
bool eyeBinOf(double position, double offset, double scale, unsigned count, unsigned& bin) {
  const double b = std::trunc((position - offset) * scale);
  if (std::isnan(b) || count == 0) return false;
  if (b < 0)
    bin = 0;
  else if (b >= static_cast<double>(count))
    bin = count - 1;
  else
    bin = static_cast<unsigned>(b);
  return true;
}

}  // namespace

unsigned wxEyeMeasurements::rowCount() const {
  return plot == nullptr ? 0 : static_cast<unsigned>(plot->rowEntries.size()) + 1;
}

void wxEyeMeasurements::readRulers(wxMeasurementRuler& cursor, wxMeasurementRuler& referenceCursor) const {
  if (plot == nullptr || !rulerReader) {
    cursor = referenceCursor = wxMeasurementRuler();
    return;
  }
  rulerReader(*plot, cursor, referenceCursor);
}

bool wxEyeMeasurements::computeDoubleValueAndPoints(unsigned type, unsigned row, double& value, std::string& text,
                                                    wxAnnotation& annotation, int& precision) {
  precision = 6;
  try {
    if (plot == nullptr || row >= rowCount()) return false;
    // Read into kept buffers: a cell served from the cache allocates nothing.
    readRulers(mCursorReading, mReferenceReading);
    const wxMeasurementRuler& cursor = mCursorReading;
    const wxMeasurementRuler& reference = mReferenceReading;
    if (row == 0) return xAxisCell(type, cursor, reference, value, text);
    return curveCell(type, row, cursor, reference, value, annotation);
  } catch (const std::exception&) {
    return false;
  }
}

bool wxEyeMeasurements::xAxisCell(unsigned type, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference,
                                  double& value, std::string& text) {
  if (type == 0 || type == 1) {
    const wxMeasurementRuler& ruler = type == 0 ? reference : cursor;
    if (!ruler.flagActive || std::isnan(ruler.xValue)) return false;
    value = ruler.xValue;
    if (plot->xAxis.checkIsTimeStampConvertedToDate()) text = plot->xAxis.convertTimeStampToString(value);
    return true;
  }
  if (type != 2 || !flagRulersActive || std::isnan(cursor.xValue) || std::isnan(reference.xValue)) return false;
  value = cursor.xValue - reference.xValue;
  return true;
}

bool wxEyeMeasurements::localValue(unsigned type, unsigned row, const wxMeasurementRuler& cursor,
                                   const wxMeasurementRuler& reference, double& value) {
  if (cache.getValue(type, row, value)) return true;
  computeOnDemandValues(reference, cursor, row);
  return cache.getValue(type, row, value);
}

// One cell of a curve row: the row's eye and the analysis results, and the
// value and marker the cell gets.
class wxEyeMeasurements::cCurveCell {
 public:
  cCurveCell(wxEyeMeasurements& owner, unsigned legendIndex, unsigned k, double& value, wxAnnotation& annotation)
      : owner(owner),
        legendIndex(legendIndex),
        k(k),
        value(value),
        annotation(annotation),
        options(owner.plot->eyeOptions),
        results(owner.plot->eyeResults),
        T(options.getTimeInterval()),
        levels(results.levels),
        amplitudes(results.crossingAmplitudes),
        firstCurve(legendIndex == 0),
        firstEye(firstCurve && k == 0),
        topEye(static_cast<size_t>(k) + 2 == levels.size()),
        hasCentre(results.getCenterOfFirstTimeInterval(centre, T)),
        hasT0(results.getFirstTimePoint(t0, T)),
        hasAmplitude(k < amplitudes.size()),
        amplitude(hasAmplitude ? amplitudes[k] : kEyeNaN) {}

  // The ruler values and local statistics, 0 to 8.
  bool rulerCell(unsigned type, unsigned row, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference);
  // The crossing interval and amplitude and the mean levels, 9 to 12.
  bool levelCell(unsigned type);
  // Width, height, amplitude and SNR of the eye, 13 to 16, and its
  // jitter, 23 and 24.
  bool eyeCell(unsigned type);
  // The rise and fall times, 17 to 22, on the top-eye row of each curve.
  bool edgeTimeCell(unsigned type);

 private:
  void label(const char* prefix) { measurementCells::setMarkerLabel(annotation, prefix, value, 6); }

  wxEyeMeasurements& owner;
  const unsigned legendIndex;
  const unsigned k;
  double& value;
  wxAnnotation& annotation;
  const ox3::cEyeDiagramAnalysisOptions& options;
  const ox3::cEyeDiagramCurveData& results;
  const double T;
  const std::vector<double>& levels;
  const std::vector<double>& amplitudes;
  const bool firstCurve;
  const bool firstEye;
  const bool topEye;
  double centre = 0, t0 = 0;
  const bool hasCentre;
  const bool hasT0;
  const bool hasAmplitude;
  const double amplitude;
};

bool wxEyeMeasurements::curveCell(unsigned type, unsigned row, const wxMeasurementRuler& cursor,
                                  const wxMeasurementRuler& reference, double& value, wxAnnotation& annotation) {
  const auto [legendIndex, k] = plot->rowEntries[row - 1];
  if (plot->legend.getCurvePtr(legendIndex) == nullptr || type > 24) return false;
  cCurveCell cell(*this, legendIndex, k, value, annotation);
  if (type <= 8) return cell.rulerCell(type, row, cursor, reference);
  if (type <= 12) return cell.levelCell(type);
  if (type <= 16 || type >= 23) return cell.eyeCell(type);
  return cell.edgeTimeCell(type);
}

bool wxEyeMeasurements::cCurveCell::rulerCell(unsigned type, unsigned row, const wxMeasurementRuler& cursor,
                                              const wxMeasurementRuler& reference) {
  const bool flagRulersActive = owner.flagRulersActive;
  ox3::cMeasuredValuesComputationOnDemand& cache = owner.cache;
  const auto localValue = [this](unsigned t, unsigned r, const wxMeasurementRuler& c, const wxMeasurementRuler& ref,
                                 double& out) { return owner.localValue(t, r, c, ref, out); };
  double m = 0, s = 0, v = 0, w = 0, cursorX = 0, cursorY = 0;
  switch (type) {
    case 0:
    case 1: {
      const wxMeasurementRuler& ruler = type == 0 ? reference : cursor;
      if (!firstEye || !ruler.flagActive || std::isnan(ruler.yValue)) return false;
      value = ruler.yValue;
      setMarker(annotation, annotation_point, {ruler.xValue, ruler.yValue});
      label("val: ");
      return true;
    }
    case 2:
      if (!firstEye || !flagRulersActive || std::isnan(cursor.yValue) || std::isnan(reference.yValue)) return false;
      value = cursor.yValue - reference.yValue;
      setMarker(annotation, annotation_delta, {cursor.xValue, cursor.yValue, reference.xValue, reference.yValue});
      label("abs diff: ");
      return true;
    case 3:
    case 4:
    case 5: {
      if (!firstEye || !flagRulersActive || !localValue(type == 3 ? 3 : 4, row, cursor, reference, type == 3 ? m : s))
        return false;
      const bool hasY = cache.getValueVectorEntry(0, 3, cursorY);
      if (type == 3) {
        value = m;
        if (hasY) setMarker(annotation, annotation_point, {m, cursorY});
        if (hasY) label("loc horiz mean: ");
        return true;
      }
      value = type == 4 ? s : 3 * s;
      if (hasY && cache.getValue(3, row, m)) {
        setMarker(annotation, annotation_x_interval, {m - value, m + value, cursorY});
        label(type == 4 ? "loc horiz std dev: " : "loc horiz 3 std dev: ");
      }
      return true;
    }
    case 6:
    case 7:
    case 8: {
      if (!firstEye || !flagRulersActive || !localValue(type == 6 ? 6 : 7, row, cursor, reference, type == 6 ? v : w))
        return false;
      const bool hasX = cache.getValueVectorEntry(0, 2, cursorX);
      if (type == 6) {
        value = v;
        if (hasX) setMarker(annotation, annotation_point, {cursorX, v});
        if (hasX) label("loc vert mean: ");
        return true;
      }
      value = type == 7 ? w : 3 * w;
      if (hasX && cache.getValue(6, row, v)) {
        setMarker(annotation, annotation_difference, {cursorX, v - value, v + value});
        label(type == 7 ? "loc vert std dev: " : "loc vert 3 std dev: ");
      }
      return true;
    }
    default:
      return false;
  }
}

bool wxEyeMeasurements::cCurveCell::levelCell(unsigned type) {
  switch (type) {
    case 9: {
      if (!firstEye || results.crossingTimes.empty() || !results.getAverageTimeInterval(value)) return false;
      double start = 0, end = 0;
      if (!amplitudes.empty() && results.getFirstTimeInterval(start, end, T)) {
        setMarker(annotation, annotation_x_interval, {start, end, amplitudes[0]});
        label("crossing interval: ");
      }
      return true;
    }
    case 10:
      if (!firstCurve || !hasAmplitude) return false;
      value = amplitude;
      if (hasT0) setMarker(annotation, annotation_point, {t0, amplitude}), label("crossing amplitude: ");
      return true;
    case 11:
      if (!firstCurve || static_cast<size_t>(k) + 1 >= levels.size()) return false;
      value = levels[k + 1];
      if (hasCentre) setMarker(annotation, annotation_point, {centre, value}), label("avg high level: ");
      return true;
    case 12:
      if (!firstEye || levels.empty()) return false;
      value = levels[0];
      if (hasCentre) setMarker(annotation, annotation_point, {centre, value}), label("avg low level: ");
      return true;
    default:
      return false;
  }
}

bool wxEyeMeasurements::cCurveCell::eyeCell(unsigned type) {
  double low = 0, high = 0;
  switch (type) {
    case 13: {
      if (!firstCurve) return false;
      double left = 0, right = 0;
      if (results.getAverageEyeWidth(left, right, T, k)) {
        value = right - left;
        if (hasAmplitude) setMarker(annotation, annotation_x_interval, {left, right, amplitude}), label("eye width: ");
        return true;
      }
      return results.getEyeWidth(value, T, k);
    }
    case 14:
    case 15:
      if (!firstCurve || !(type == 14 ? results.getEyeHeight(low, high, k) : results.getEyeAmplitude(low, high, k)))
        return false;
      value = high - low;
      if (hasCentre) {
        setMarker(annotation, annotation_difference, {centre, low, high});
        label(type == 14 ? "eye height: " : "eye amplitude: ");
      }
      return true;
    case 16:
      if (!firstCurve || !results.computeSNR(value, k)) return false;
      if (hasCentre && results.getEyeHeight(low, high, k))
        setMarker(annotation, annotation_difference, {centre, low, high}), label("SNR: ");
      return true;
    case 23:
    case 24:
      if (!firstCurve) return false;
      if (type == 23 ? !(k < results.crossingJitter.size() && results.computeRmsJitter(low, high, T, k))
                     : !results.computePeakToPeakJitter(low, high, T, k))
        return false;
      value = type == 23 ? (high - low) / 2 : high - low;
      if (hasT0 && hasAmplitude) {
        setMarker(annotation, annotation_x_interval, {low, high, amplitude});
        label(type == 23 ? "RMS jitter: " : "PP jitter: ");
      }
      return true;
    default:
      return false;
  }
}

bool wxEyeMeasurements::cCurveCell::edgeTimeCell(unsigned type) {
  // 17 to 22: rise and fall times, on the top-eye row of each curve.
  if (!topEye || legendIndex >= results.curves.size()) return false;
  const ox3::eyeDiagramCurveData::cCurve& record = results.curves[legendIndex];
  static const char* const prefixes[] = {"avg. rise time: ", "avg. fall time: ", "min. rise time: ",
                                         "min. fall time: ", "max. rise time: ", "max. fall time: "};
  const double times[] = {record.averageRiseTime, record.averageFallTime, record.minRiseTime,
                          record.minFallTime,     record.maxRiseTime,     record.maxFallTime};
  const std::vector<double>* edges[] = {nullptr,
                                        nullptr,
                                        &record.minRiseTimePoints,
                                        &record.minFallTimePoints,
                                        &record.maxRiseTimePoints,
                                        &record.maxFallTimePoints};
  const unsigned at = type - 17;
  if (std::isnan(times[at])) return false;
  value = times[at];
  const bool rising = at % 2 == 0;
  const auto kind = rising ? annotation_rise_time : annotation_fall_time;
  if (edges[at] != nullptr) {
    const std::vector<double>& edge = *edges[at];
    if (edge.size() >= 4) setMarker(annotation, kind, {edge[0], edge[1], edge[2], edge[3]}), label(prefixes[at]);
    return true;
  }
  double lo = 0, hi = 0;
  if (!hasT0 || !results.getLowLevel(lo) || !results.getHighLevel(hi)) return true;
  const double pL = options.getRiseFallTimeComputationLowerThreshold() * 0.01;
  const double pU = options.getRiseFallTimeComputationUpperThreshold() * 0.01;
  const double t = value;
  if (rising)
    setMarker(annotation, kind, {t0 - (0.5 - pL) * t, lo + (hi - lo) * pL, t0 - (0.5 - pU) * t, lo + (hi - lo) * pU});
  else
    setMarker(annotation, kind, {t0 + (0.5 - pU) * t, lo + (hi - lo) * pU, t0 + (0.5 - pL) * t, lo + (hi - lo) * pL});
  label(prefixes[at]);
  return true;
}

void wxEyeMeasurements::computeOnDemandValues(const wxMeasurementRuler& first, const wxMeasurementRuler& second,
                                              unsigned row) {
  if (plot == nullptr) return;
  if (row == 0) {
    cache.setValues(0, {first.xValue, first.yValue, second.xValue, second.yValue});
    return;
  }
  const ox3::cEyeDiagramAnalysisOptions& options = plot->eyeOptions;
  ox3::cEyeDiagramAnalysis analysis(options, plot->eyeResults);
  const unsigned nx = options.getNumberOfBinsX(), ny = options.getNumberOfBinsY();
  unsigned x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const bool hasX1 = eyeBinOf(first.xValue, options.getOffsetX(), options.getScaleX(), nx, x1);
  const bool hasX2 = eyeBinOf(second.xValue, options.getOffsetX(), options.getScaleX(), nx, x2);
  const bool hasY1 = eyeBinOf(first.yValue, options.getOffsetY(), options.getScaleY(), ny, y1);
  const bool hasY2 = eyeBinOf(second.yValue, options.getOffsetY(), options.getScaleY(), ny, y2);
  double hMean = kEyeNaN, hSigma = kEyeNaN, vMean = kEyeNaN, vSigma = kEyeNaN, edgeA = 0, edgeB = 0;
  if (hasY2 && hasX1 && hasX2 &&
      !analysis.computeHorizontalAverageAndSigmaOnInterval(y2, static_cast<int>(x1), static_cast<int>(x2), hMean,
                                                           hSigma, edgeA, edgeB))
    hMean = hSigma = kEyeNaN;
  if (hasX2 && hasY1 && hasY2 &&
      !analysis.computeVerticalAverageAndSigmaOnInterval(x2, y1, y2, vMean, vSigma, edgeA, edgeB))
    vMean = vSigma = kEyeNaN;
  cache.setValues(row, {hMean, hSigma, vMean, vSigma});
}
