/*
 * Works out single cells of a table of eye diagram measurements. computeDoubleValueAndPoints reads
 * the rulers and sends row 0 to xAxisCell; for later rows curveCell looks up the legend index and
 * eye number in the plot's rowEntries and builds a short-lived cCurveCell. That object gathers the
 * analysis results once and answers through one of four methods, chosen by the range the type
 * falls in. Mean and standard deviation between the rulers come from the histogram by way of
 * localValue and the cache, while other values are read or derived from the rulers and the plot's
 * finished results. Markers of those statistics also need the ruler coordinates kept in row 0 of
 * the cache.
 */
#include "viewer/measurements/wxEyeMeasurements.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <vector>

#include "viewer/configuration/wxWaveEyeDiagramConfiguration.h"
#include "viewer/measurements/wxEyePlot.h"
#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace {

using singlePlotWidgetAnnotations::annotation_delta;
using singlePlotWidgetAnnotations::annotation_difference;
using singlePlotWidgetAnnotations::annotation_fall_time;
using singlePlotWidgetAnnotations::annotation_point;
using singlePlotWidgetAnnotations::annotation_rise_time;
using singlePlotWidgetAnnotations::annotation_x_interval;

// Stands for a crossing amplitude that does not exist and for statistics that could not be
// computed.
const double kEyeNaN = std::numeric_limits<double>::quiet_NaN();

using measurementCells::setMarker;
using namespace waveEyeDiagramConfiguration;

// The entries of the x-axis row of the cache, by position.
enum x_row_entry : unsigned { x_row_reference_x, x_row_reference_y, x_row_cursor_x, x_row_cursor_y };

// The histogram bin of a position: (position - offset) * scale truncated
// toward zero and clamped to 0 ... count - 1, all in double so that no
// out-of-range number is ever converted. False for NaN and without bins.
bool eyeBinOf(double position, double offset, double scale, unsigned count, unsigned& bin) {
  // With offset -1 and scale 20, position 0.75 gives 1.75 * 20 = 35, which is bin 35 of 100 but is
  // clamped to bin 29 of 30.
  const double b = std::trunc((position - offset) * scale);
  // Both tests have to come before the clamping: NaN fails every comparison and would reach the
  // integer conversion, and with a count of 0 the expression count - 1 would wrap round.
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
  // One row per entry of rowEntries plus the x axis. A curve can take several rows, one for each
  // of its eyes, so a row number is not a legend index.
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
    // Establishes what the row methods rely on: the plot is set and row - 1 is a valid index into
    // rowEntries. The type is checked further down, in xAxisCell and curveCell.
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
  if (type == eye_ref_cursor || type == eye_cursor) {
    const wxMeasurementRuler& ruler = type == eye_ref_cursor ? reference : cursor;
    if (!ruler.flagActive || std::isnan(ruler.xValue)) return false;
    value = ruler.xValue;
    if (plot->xAxis.checkIsTimeStampConvertedToDate()) text = plot->xAxis.convertTimeStampToString(value);
    return true;
  }
  // The x axis has three kinds of cells, so any type other than the two rulers and their
  // difference ends here as an empty cell.
  if (type != eye_abs_diff || !flagRulersActive || std::isnan(cursor.xValue) || std::isnan(reference.xValue))
    return false;
  // The difference keeps its sign: a cursor at 2 and a reference at 5 give -3.
  value = cursor.xValue - reference.xValue;
  return true;
}

bool wxEyeMeasurements::localValue(unsigned type, unsigned row, const wxMeasurementRuler& cursor,
                                   const wxMeasurementRuler& reference, double& value) {
  // The cached row must have been measured for the current rulers, as the lookup does not take
  // their positions. Callers ask for a mean or a single standard deviation here; the threefold one
  // is derived from the latter and not stored.
  if (cache.getValue(type, row, value)) return true;
  // The reference goes first and the cursor second, the reverse of this method's own order. It
  // matters, because the second ruler decides which row and column of bins are measured.
  computeOnDemandValues(reference, cursor, row);
  return cache.getValue(type, row, value);
}

// One cell of a curve row: the row's eye and the analysis results, and the
// value and marker the cell gets.
class wxEyeMeasurements::cCurveCell {
 public:
  // Most members refer to the plot, its results or the caller's output variables, so the object
  // must not outlive the call that created it. The initialisers build on one another and run in
  // the order in which the members are declared, not in the order written here.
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

  // The ruler values and local statistics, eye_ref_cursor to
  // eye_local_vert_3_std_dev.
  bool rulerCell(unsigned type, unsigned row, const wxMeasurementRuler& cursor, const wxMeasurementRuler& reference);
  // The crossing interval and amplitude and the mean levels,
  // eye_crossing_interval to eye_average_low_level.
  bool levelCell(unsigned type);
  // Width, height, amplitude and SNR of the eye (eye_width to eye_snr)
  // and its jitter (eye_rms_jitter, eye_peak_to_peak_jitter).
  bool eyeCell(unsigned type);
  // The rise and fall times, eye_average_rise_time to eye_max_fall_time,
  // on the top-eye row of each curve.
  bool edgeTimeCell(unsigned type);

 private:
  // Reads the cell's value through the reference, so value has to be assigned before a label is
  // set.
  void label(const char* prefix) { measurementCells::setMarkerLabel(annotation, prefix, value, 6); }

  wxEyeMeasurements& owner;
  const unsigned legendIndex;
  const unsigned k;
  double& value;
  wxAnnotation& annotation;
  const ox3::cEyeDiagramAnalysisOptions& options;
  const ox3::cEyeDiagramCurveData& results;
  // Must stay declared after options, which supplies it, and before hasCentre and hasT0, whose
  // initialisers pass it on.
  const double T;
  const std::vector<double>& levels;
  const std::vector<double>& amplitudes;
  // True on the rows of legend entry 0. Levels, widths, heights and jitter are shown there only,
  // so they are not repeated for further curves.
  const bool firstCurve;
  // Narrows this to a single row, for values that exist once per diagram rather than once per eye.
  const bool firstEye;
  // n levels enclose n - 1 eyes, so with 4 levels the eyes are 0, 1 and 2 and the top one has k +
  // 2 == 4. Adding to k instead of subtracting from the size avoids wrapping round when there are
  // fewer than two levels.
  const bool topEye;
  // These two must be declared before hasCentre and hasT0. The initialisers of the flags write the
  // results into them, and a later declaration would reset them to 0 afterwards.
  double centre = 0, t0 = 0;
  const bool hasCentre;
  const bool hasT0;
  const bool hasAmplitude;
  const double amplitude;
};

bool wxEyeMeasurements::curveCell(unsigned type, unsigned row, const wxMeasurementRuler& cursor,
                                  const wxMeasurementRuler& reference, double& value, wxAnnotation& annotation) {
  // Row 1 is the first element, so this must not be reached for row 0.
  const auto [legendIndex, k] = plot->rowEntries[row - 1];
  if (plot->legend.getCurvePtr(legendIndex) == nullptr || type >= eye_nb_of_measured_values) return false;
  cCurveCell cell(*this, legendIndex, k, value, annotation);
  // The dispatch compares types by size and thus depends on their order in the enumeration. A type
  // inserted there has to land in the range of the method that handles it.
  if (type <= eye_local_vert_3_std_dev) return cell.rulerCell(type, row, cursor, reference);
  if (type <= eye_average_low_level) return cell.levelCell(type);
  // The jitter types lie after the edge times, hence the test from both sides. What remains for
  // edgeTimeCell is the block of six edge times.
  if (type <= eye_snr || type >= eye_rms_jitter) return cell.eyeCell(type);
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
    case eye_ref_cursor:
    case eye_cursor: {
      const wxMeasurementRuler& ruler = type == eye_ref_cursor ? reference : cursor;
      // The rulers' y values belong to the diagram as a whole, so they appear on one row only.
      // This depends on the one ruler being active, not on both.
      if (!firstEye || !ruler.flagActive || std::isnan(ruler.yValue)) return false;
      value = ruler.yValue;
      setMarker(annotation, annotation_point, {ruler.xValue, ruler.yValue});
      label("val: ");
      return true;
    }
    case eye_abs_diff:
      if (!firstEye || !flagRulersActive || std::isnan(cursor.yValue) || std::isnan(reference.yValue)) return false;
      value = cursor.yValue - reference.yValue;
      setMarker(annotation, annotation_delta, {cursor.xValue, cursor.yValue, reference.xValue, reference.yValue});
      label("abs diff: ");
      return true;
    case eye_local_horiz_mean:
    case eye_local_horiz_std_dev:
    case eye_local_horiz_3_std_dev: {
      const bool mean = type == eye_local_horiz_mean;
      // The threefold deviation asks for the single one, and only the requested quantity has to be
      // available for the cell to have a value.
      if (!firstEye || !flagRulersActive ||
          !localValue(mean ? eye_local_horiz_mean : eye_local_horiz_std_dev, row, cursor, reference, mean ? m : s))
        return false;
      // The statistics are taken at the height of the cursor, so the marker is drawn there. The
      // height comes from row 0 of the cache, which measuring a curve row does not fill; without
      // it the cell keeps its value and draws no marker.
      const bool hasY = cache.getValueVectorEntry(0, x_row_cursor_y, cursorY);
      if (mean) {
        value = m;
        if (hasY) setMarker(annotation, annotation_point, {m, cursorY});
        if (hasY) label("loc horiz mean: ");
        return true;
      }
      value = type == eye_local_horiz_std_dev ? s : 3 * s;
      // The mean is read from the cache directly, as the call above has already made the row
      // available. With mean 10 and deviation 2 the threefold cell has value 6 and marks the
      // interval from 4 to 16.
      if (hasY && cache.getValue(eye_local_horiz_mean, row, m)) {
        setMarker(annotation, annotation_x_interval, {m - value, m + value, cursorY});
        label(type == eye_local_horiz_std_dev ? "loc horiz std dev: " : "loc horiz 3 std dev: ");
      }
      return true;
    }
    case eye_local_vert_mean:
    case eye_local_vert_std_dev:
    case eye_local_vert_3_std_dev: {
      const bool mean = type == eye_local_vert_mean;
      if (!firstEye || !flagRulersActive ||
          !localValue(mean ? eye_local_vert_mean : eye_local_vert_std_dev, row, cursor, reference, mean ? v : w))
        return false;
      // The counterpart of the horizontal case: the statistics belong to the cursor's x position,
      // so a missing x costs the marker only.
      const bool hasX = cache.getValueVectorEntry(0, x_row_cursor_x, cursorX);
      if (mean) {
        value = v;
        if (hasX) setMarker(annotation, annotation_point, {cursorX, v});
        if (hasX) label("loc vert mean: ");
        return true;
      }
      value = type == eye_local_vert_std_dev ? w : 3 * w;
      if (hasX && cache.getValue(eye_local_vert_mean, row, v)) {
        // The marker stands at one x and spans the value on both sides of the mean: mean 0.5 and
        // deviation 0.1 give 0.2 to 0.8 for the threefold cell.
        setMarker(annotation, annotation_difference, {cursorX, v - value, v + value});
        label(type == eye_local_vert_std_dev ? "loc vert std dev: " : "loc vert 3 std dev: ");
      }
      return true;
    }
    default:
      return false;
  }
}

bool wxEyeMeasurements::cCurveCell::levelCell(unsigned type) {
  switch (type) {
    case eye_crossing_interval: {
      if (!firstEye || results.crossingTimes.empty() || !results.getAverageTimeInterval(value)) return false;
      double start = 0, end = 0;
      // The value is an average, but the marker shows one concrete interval, the first, at the
      // height of the first crossing amplitude. When either is missing the value is still shown.
      if (!amplitudes.empty() && results.getFirstTimeInterval(start, end, T)) {
        setMarker(annotation, annotation_x_interval, {start, end, amplitudes[0]});
        label("crossing interval: ");
      }
      return true;
    }
    case eye_crossing_amplitude:
      if (!firstCurve || !hasAmplitude) return false;
      value = amplitude;
      // The comma keeps marker and label under the same condition, so neither is set without the
      // other.
      if (hasT0) setMarker(annotation, annotation_point, {t0, amplitude}), label("crossing amplitude: ");
      return true;
    case eye_average_high_level:
      // Eye k lies between levels k and k + 1, and this is its upper one. With 3 levels, eye 0
      // shows levels[1] and eye 1 shows levels[2]; a further eye has no cell.
      if (!firstCurve || static_cast<size_t>(k) + 1 >= levels.size()) return false;
      value = levels[k + 1];
      if (hasCentre) setMarker(annotation, annotation_point, {centre, value}), label("avg high level: ");
      return true;
    case eye_average_low_level:
      // Only the lowest level is shown here. The lower level of a higher eye is the upper level of
      // the eye beneath it and already has its cell on that row.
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
    case eye_width: {
      if (!firstCurve) return false;
      double left = 0, right = 0;
      // The averaged width is preferred because it also yields the two edges for a marker. The
      // fallback below delivers a width alone, so its cell has a number and no marker.
      if (results.getAverageEyeWidth(left, right, T, k)) {
        value = right - left;
        if (hasAmplitude) setMarker(annotation, annotation_x_interval, {left, right, amplitude}), label("eye width: ");
        return true;
      }
      return results.getEyeWidth(value, T, k);
    }
    case eye_height:
    // Both are a distance between two levels and differ only in which pair is asked for: 0.2 and
    // 0.7 give 0.5. The pair is drawn at the centre of the first time interval.
    case eye_amplitude:
      if (!firstCurve ||
          !(type == eye_height ? results.getEyeHeight(low, high, k) : results.getEyeAmplitude(low, high, k)))
        return false;
      value = high - low;
      if (hasCentre) {
        setMarker(annotation, annotation_difference, {centre, low, high});
        label(type == eye_height ? "eye height: " : "eye amplitude: ");
      }
      return true;
    case eye_snr:
      if (!firstCurve || !results.computeSNR(value, k)) return false;
      // A ratio has no extent of its own to draw, so the eye's height is marked instead. If it is
      // not available, the ratio is still returned.
      if (hasCentre && results.getEyeHeight(low, high, k))
        setMarker(annotation, annotation_difference, {centre, low, high}), label("SNR: ");
      return true;
    case eye_rms_jitter:
    case eye_peak_to_peak_jitter:
      if (!firstCurve) return false;
      // The size test stands before the call, so the RMS jitter is not requested for an eye
      // without crossing jitter data.
      if (type == eye_rms_jitter ? !(k < results.crossingJitter.size() && results.computeRmsJitter(low, high, T, k))
                                 : !results.computePeakToPeakJitter(low, high, T, k))
        return false;
      // The RMS interval reaches one value to each side of its middle, the peak-to-peak interval
      // is the value itself. Ends of 48 and 52 give an RMS jitter of 2, or a peak-to-peak jitter
      // of 4.
      value = type == eye_rms_jitter ? (high - low) / 2 : high - low;
      if (hasT0 && hasAmplitude) {
        setMarker(annotation, annotation_x_interval, {low, high, amplitude});
        label(type == eye_rms_jitter ? "RMS jitter: " : "PP jitter: ");
      }
      return true;
    default:
      return false;
  }
}

bool wxEyeMeasurements::cCurveCell::edgeTimeCell(unsigned type) {
  // The tables follow the order of the types: average, minimum, maximum,
  // each rising then falling.
  if (!topEye || legendIndex >= results.curves.size()) return false;
  // Unlike the other results, edge times are kept per curve, so every curve with a record can show
  // them, not just the first. The test above keeps the index within the records.
  const ox3::eyeDiagramCurveData::cCurve& record = results.curves[legendIndex];
  static const char* const prefixes[] = {"avg. rise time: ", "avg. fall time: ", "min. rise time: ",
                                         "min. fall time: ", "max. rise time: ", "max. fall time: "};
  const double times[] = {record.averageRiseTime, record.averageFallTime, record.minRiseTime,
                          record.minFallTime,     record.maxRiseTime,     record.maxFallTime};
  // The averages have no recorded points, as they describe no single edge; their null entries lead
  // to the constructed marker at the end of this method.
  const std::vector<double>* edges[] = {nullptr,
                                        nullptr,
                                        &record.minRiseTimePoints,
                                        &record.minFallTimePoints,
                                        &record.maxRiseTimePoints,
                                        &record.maxFallTimePoints};
  static_assert(eye_max_fall_time - eye_average_rise_time + 1 == std::size(prefixes), "one prefix per edge time");
  // Valid only for the six edge-time types, which the dispatch in curveCell ensures; a smaller
  // type would wrap round. The minimum fall time, for instance, has index 3.
  const unsigned at = type - eye_average_rise_time;
  if (std::isnan(times[at])) return false;
  value = times[at];
  // Rising and falling alternate in the tables, so even positions are rise times.
  const bool rising = at % 2 == 0;
  const auto kind = rising ? annotation_rise_time : annotation_fall_time;
  if (edges[at] != nullptr) {
    const std::vector<double>& edge = *edges[at];
    // The marker takes two points of two coordinates each. A record with fewer numbers leaves the
    // value without a marker.
    if (edge.size() >= 4) setMarker(annotation, kind, {edge[0], edge[1], edge[2], edge[3]}), label(prefixes[at]);
    return true;
  }
  double lo = 0, hi = 0;
  // The value is already set, so a missing crossing time or level only prevents the drawing.
  if (!hasT0 || !results.getLowLevel(lo) || !results.getHighLevel(hi)) return true;
  // The thresholds are percentages and become fractions of the span between the levels. With 20
  // and 80, a low level of 0 and a high level of 2, the marker's ends lie at 0.4 and 1.6.
  const double pL = options.getRiseFallTimeComputationLowerThreshold() * 0.01;
  const double pU = options.getRiseFallTimeComputationUpperThreshold() * 0.01;
  const double t = value;
  // The edge is drawn around the first crossing time t0. A rising edge begins at the lower
  // threshold and a falling one at the upper, so with the lower threshold below the upper both run
  // from left to right.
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
    // The order has to match x_row_entry, by which rulerCell finds the cursor's coordinates. The
    // rulers are not sorted here, because the cursor must remain the second one.
    cache.setValues(0, {first.xValue, first.yValue, second.xValue, second.yValue});
    return;
  }
  const ox3::cEyeDiagramAnalysisOptions& options = plot->eyeOptions;
  ox3::cEyeDiagramAnalysis analysis(options, plot->eyeResults);
  const unsigned nx = options.getNumberOfBinsX(), ny = options.getNumberOfBinsY();
  unsigned x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // A ruler outside the histogram is moved to the nearest edge bin. A position is missing only
  // when it is NaN or its axis has no bins.
  const bool hasX1 = eyeBinOf(first.xValue, options.getOffsetX(), options.getScaleX(), nx, x1);
  const bool hasX2 = eyeBinOf(second.xValue, options.getOffsetX(), options.getScaleX(), nx, x2);
  const bool hasY1 = eyeBinOf(first.yValue, options.getOffsetY(), options.getScaleY(), ny, y1);
  const bool hasY2 = eyeBinOf(second.yValue, options.getOffsetY(), options.getScaleY(), ny, y2);
  double hMean = kEyeNaN, hSigma = kEyeNaN, vMean = kEyeNaN, vSigma = kEyeNaN, edgeA = 0, edgeB = 0;
  // The horizontal statistics run along one row of bins, at the cursor's y, between the x bins of
  // both rulers. The reference's y plays no part, so it is not required here.
  if (hasY2 && hasX1 && hasX2 &&
      !analysis.computeHorizontalAverageAndSigmaOnInterval(y2, static_cast<int>(x1), static_cast<int>(x2), hMean,
                                                           hSigma, edgeA, edgeB))
    hMean = hSigma = kEyeNaN;
  // The vertical statistics run along the column of bins at the cursor's x, between the y bins of
  // both rulers. They are independent of the horizontal ones, so one pair can be present while the
  // other is NaN.
  if (hasX2 && hasY1 && hasY2 &&
      !analysis.computeVerticalAverageAndSigmaOnInterval(x2, y1, y2, vMean, vSigma, edgeA, edgeB))
    vMean = vSigma = kEyeNaN;
  // The row only says where to store: the numbers depend on the rulers and the histogram. A pair
  // that could not be computed is stored as NaN, so its place in the list is kept.
  cache.setValues(row, {hMean, hSigma, vMean, vSigma});
}
