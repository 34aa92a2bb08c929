// The eye measured from its histogram: levels, crossing levels and times,
// jitter, and the levels again in the middle of the eye openings.

#include <algorithm>
#include <cmath>

#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace ox3 {

namespace {

// Exponential smoothing of a row or column scan.
constexpr double kPreviousWeight = 0.7;
// Together with kPreviousWeight it adds up to 1, so a constant run of cells settles at its own
// value. A lone count of 1 smooths to 0.3 and then fades by a factor of 0.7 per empty cell.
constexpr double kNewWeight = 0.3;
// A peak has ended once the smoothed value falls below this. After a lone count of 1 that takes
// six empty cells (0.3 · 0.7^6 ≈ 0.035), after a lone count of 100 eighteen, so dense peaks bridge
// wider gaps.
constexpr double kEndOfPeak = 0.05;
// Upper limit on the rounds between crossing times and crossing level, for a histogram on which
// the two do not settle.
constexpr int kLevelIterations = 10;
constexpr double kLevelTolerance = 0.1;

// A column in the histogram's int range from a floating-point count.
int columnsOf(double cells) {
  // Converting NaN to int is undefined, and clamp would let it through.
  if (std::isnan(cells)) return 0;
  // The bound of 2^30 keeps the conversion defined and leaves room to add two such values in an
  // int.
  return int(std::clamp(std::trunc(cells), -1073741824.0, 1073741824.0));
}

}  // namespace

// Reads the row-major histogram and gives 0 outside it, also when the vector is shorter than the
// grid. The scans rely on this: they run past the borders without testing them.
double cEyeDiagramAnalysis::cell(long long column, long long row) const {
  const long long binsX = options.getNumberOfBinsX(), binsY = options.getNumberOfBinsY();
  if (column < 0 || row < 0 || column >= binsX || row >= binsY) return 0.0;
  const size_t index = size_t(row) * size_t(binsX) + size_t(column);
  return index < results.binningVector.size() ? results.binningVector[index] : 0.0;
}

// Folds a column by one period at most: with period 100, column -3 reads 97 and 105 reads 5, but
// 250 reads 150. Whatever still lies outside the grid counts as empty.
double cEyeDiagramAnalysis::wrappedCell(int column, int row, int period) const {
  const long long c = column < 0 ? (long long)column + period : column < period ? column : (long long)column - period;
  return cell(c, row);
}

// Crossings come first because the level computation takes its windows from the crossing times and
// its row bands from the crossing amplitudes. If a band turns out empty there, the estimated
// levels stay and the result is still true.
bool cEyeDiagramAnalysis::computeEyeDiagramMeasurements() {
  // Both vectors are appended to further down, so a second run would otherwise add to the values
  // of the first.
  results.crossingAmplitudes.clear();
  results.levelSigmas.clear();
  if (results.currentCurveIndex >= results.curves.size() ||
      results.curves[results.currentCurveIndex].sections.empty()) {
    errorText = "All computed curve sections are empty.";
    return false;
  }
  if (!computeCrossingTimesAndAmplitude()) {
    errorText = "Failed to compute crossings.";
    return false;
  }
  computeHighAndLowLevel();
  return true;
}

bool cEyeDiagramAnalysis::computeCrossingTimesAndAmplitude() {
  if (!estimateMultipleLevels()) {
    const double offset = options.getOffsetY();
    // Without two recognisable levels, the values at row 0 and just above the top row stand in.
    // With 200 bins, scale 100 and offset -1 these are -1 and 1.
    results.levels = {offset, double(options.getNumberOfBinsY()) / options.getScaleY() + offset};
  }
  results.resizeForMultipleLevels();
  return computeCrossingTimesAndAmplitudeMultipleLevels();
}

// Yields the columns to scan, with last exclusive in the loops that use it. At a fixed period this
// is one bit interval from minX: minX 10 and a width of 100 columns give 10 to 110, cut at the end
// of the data.
void cEyeDiagramAnalysis::computeMinMaxXForTraversal(int& first, int& last) const {
  const int binsX = int(std::min(options.getNumberOfBinsX(), 1073741824u));
  const long long width = columnsOf(options.getScaleX() * options.getTimeInterval());
  first = std::clamp(minX, 0, std::max(binsX - 1, 0));
  last = int(std::clamp((long long)minX + width, 0LL, 2147483647LL));
  // Seen as unsigned, a negative maxX is huge, so it falls back to the last bin just like one that
  // is too large.
  const int end = unsigned(maxX) >= unsigned(binsX) ? binsX - 1 : maxX;
  if (last > end) last = end;
  // With a trigger the scan is not limited to one interval and runs to the end of the data.
  if (checkTriggerModes()) last = end;
}

// For a column at or right of 0 and a positive width, the result lies between -width and -1:
// column 130 with width 100 gives 130 - 200 = -70, and so does column 30.
void cEyeDiagramAnalysis::computeIntegerOffset(int column) {
  int first = 0, last = 0;
  computeMinMaxXForTraversal(first, last);
  const int width = last - first;
  // An empty traversal range would divide by zero, so the previous offset is kept.
  if (width == 0) return;
  integerOffset = column - width * (column / width + 1);
}

// Finds the levels as peaks along one column, the one in which the traces are best separated.
// results.levels is replaced only if at least two levels remain; otherwise the caller supplies a
// fallback.
bool cEyeDiagramAnalysis::estimateMultipleLevels() {
  int first = 0, last = 0;
  computeMinMaxXForTraversal(first, last);
  const long long binsY = options.getNumberOfBinsY();
  // The column with the most empty cells between occupied ones: the best
  // opened eye.
  int winner = -1;
  long long best = 0;
  for (int c = first; c < last; ++c) {
    long long gaps = 0, pending = 0;
    bool occupied = false;
    for (long long r = 0; r < binsY; ++r) {
      if (cell(c, r) != 0.0) {
        // Empty cells count once another hit follows above them, so the blank area over the
        // topmost trace adds nothing. Hits in rows 2 and 9 alone give 6.
        if (occupied) gaps += pending;
        occupied = true;
        pending = 0;
      } else if (occupied) {
        ++pending;
      }
    }
    // The strict comparison keeps the leftmost of equal columns and leaves winner at -1 when no
    // column has a gap.
    if (gaps > best) {
      best = gaps;
      winner = c;
    }
  }
  if (winner < 0) return false;

  std::vector<double> found, weights;
  const double scale = options.getScaleY(), offset = options.getOffsetY();
  double smoothed = 0.0, weightedSum = 0.0, weight = 0.0;
  long long count = 0;
  // Ends the current peak: its weighted mean row becomes a level in y units and its total count
  // the weight. A peak with a single occupied cell is dropped as a stray hit. On empty stretches
  // the call merely resets the sums.
  auto close = [&]() {
    if (count > 1) {
      found.push_back((weightedSum / weight) / scale + offset);
      weights.push_back(weight);
    }
    count = 0;
    weight = 0.0;
    weightedSum = 0.0;
  };
  for (long long r = 0; r < binsY; ++r) {
    const double v = cell(winner, r);
    smoothed = kPreviousWeight * smoothed + kNewWeight * v;
    weightedSum += v * double(r);
    if (v != 0.0) {
      ++count;
      weight += v;
    }
    if (smoothed < kEndOfPeak) close();
  }
  // A peak that reaches the top rows has no empty tail to end it.
  close();
  // Each successful call removes one level, so the loop ends, at the latest with two levels left.
  while (eliminateLevelWithSmallestDistance(found, weights)) {
  }
  // Aligns the integer offset with the chosen column even when too few levels are found below.
  computeIntegerOffset(winner);
  if (found.size() < 2) return false;
  results.levels = found;
  return true;
}

// Merges the two closest neighbours if their distance is small against the whole span, that is if
// span / distance, rounded down, exceeds the number of levels. Levels 0, 0.1 and 1 give 10 > 3 and
// merge; 0, 0.5 and 1 give 2 and stay. The levels must be in ascending order.
bool cEyeDiagramAnalysis::eliminateLevelWithSmallestDistance(std::vector<double>& levels,
                                                             std::vector<double>& weights) {
  const size_t n = levels.size();
  // Two levels are the least an eye needs, so they are not merged further.
  if (n <= 2 || weights.size() < n) return false;
  double smallest = levels.back() - levels.front();
  size_t at = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    const double distance = levels[i + 1] - levels[i];
    if (distance < smallest) {
      smallest = distance;
      at = i;
    }
  }
  // Compared in floating point: a zero distance gives infinity.
  if (!(std::floor((levels.back() - levels.front()) / smallest) > double(n))) return false;
  // The merged level is the weighted mean and carries both weights, so a later merge counts it in
  // full. Levels 0 and 0.1 with weights 1 and 3 give 0.075 with weight 4.
  const double merged = weights[at + 1] + weights[at];
  levels[at] = (weights[at + 1] * levels[at + 1] + weights[at] * levels[at]) / merged;
  weights[at] = merged;
  levels.erase(levels.begin() + long(at) + 1);
  weights.erase(weights.begin() + long(at) + 1);
  return true;
}

// Replaces the levels by an evenly spaced ladder from the lowest one. The step is the mean
// neighbour distance weighted by the product of both weights: 0, 1 and 2.2 with equal weights give
// a step of 1.1 and the ladder 0, 1.1, 2.2.
void cEyeDiagramAnalysis::eliminateBadLevels(std::vector<double>& levels, std::vector<double>& weights) {
  const size_t n = levels.size();
  if (n < 2 || weights.size() < n) return;
  double numerator = 0.0, denominator = 0.0;
  for (size_t k = 0; k + 1 < n; ++k) {
    const double w = weights[k] * weights[k + 1];
    numerator += w * (levels[k + 1] - levels[k]);
    denominator += w;
  }
  // Written as a negation so that NaN is rejected as well as zero.
  if (!(denominator > 0)) return;
  const double gap = numerator / denominator;
  const double steps = std::floor((levels.back() - levels.front()) / gap + 0.5);
  // A ladder longer than the histogram could show is no ladder.
  if (!(steps >= 0 && steps <= double(options.getNumberOfBinsY()) + double(n))) return;
  const double lowest = levels.front();
  levels.clear();
  for (size_t m = 0; m <= size_t(steps); ++m) levels.push_back(lowest + double(m) * gap);
}

// Treats each pair of neighbouring levels as an eye of its own, storing one crossing amplitude per
// pair, and finally averages the crossing times over the pairs.
bool cEyeDiagramAnalysis::computeCrossingTimesAndAmplitudeMultipleLevels() {
  const std::vector<double> levels = results.levels;
  if (levels.size() < 2) return false;
  std::vector<double> sum;
  double pairs = 0.0;
  for (size_t k = 0; k + 1 < levels.size(); ++k) {
    double crossing = 0.0;
    // Ordering the pair here guarantees low <= high for the band computed from it.
    computeCrossingTimesAndAmplitude2Levels(crossing, unsigned(k), std::min(levels[k], levels[k + 1]),
                                            std::max(levels[k], levels[k + 1]));
    results.crossingAmplitudes.push_back(crossing);
    if (k == 0) {
      // The next pair overwrites results.crossingTimes, so the running sum needs its own copy.
      sum = results.crossingTimes;
      pairs = 1.0;
    } else if (results.crossingTimes.size() == sum.size()) {
      // Times are added by position, so a pair that found a different number of crossings than the
      // first is left out of the mean.
      addVectors(sum, results.crossingTimes);
      pairs += 1.0;
    }
  }
  multiplyVector(sum, 1.0 / pairs);
  results.crossingTimes = sum;
  return true;
}

// Time and level of a crossing depend on each other, so they are refined in turn: times at the
// current level, then a new level from the columns at those times. It stops when the level moves
// by less than a tenth.
bool cEyeDiagramAnalysis::computeCrossingTimesAndAmplitude2Levels(double& crossingLevel, unsigned index, double low,
                                                                  double high) {
  crossingLevel = (low + high) / 2;
  // The middle third between the levels keeps the traces resting on either level out of the mean.
  // Levels 0 and 3 give the band 1 to 2 and the starting level 1.5.
  const double bandLow = (2 * low + high) / 3, bandHigh = (low + 2 * high) / 3;
  for (int i = 0; i < kLevelIterations; ++i) {
    estimateCrossingTimes(crossingLevel, index);
    const double previous = crossingLevel;
    estimateCrossingLevel(crossingLevel, bandLow, bandHigh);
    double change = previous - crossingLevel;
    // The change is relative, except that a previous level of 0 leaves it absolute to avoid the
    // division.
    if (previous != 0) change /= previous;
    if (std::fabs(change) < kLevelTolerance) break;
  }
  // The rounds above also recorded extremes for their interim levels. Resetting and searching once
  // more makes times, jitter and extremes belong to the final level.
  results.resetCrossingTimeMinMax(index);
  estimateCrossingTimes(crossingLevel, index);
  return true;
}

// Averages the mean heights found in the columns of the crossing times, looking just at the rows
// of the band. Columns without hits there do not count, and if none has any, level keeps its
// value.
void cEyeDiagramAnalysis::estimateCrossingLevel(double& level, double low, double high) {
  const int binsY = int(std::min(options.getNumberOfBinsY(), 1073741824u));
  // binsY itself is allowed because the higher row is an exclusive end.
  const unsigned r1 = unsigned(std::clamp(row(low), 0, binsY));
  const unsigned r2 = unsigned(std::clamp(row(high), 0, binsY));
  double sum = 0.0;
  int found = 0;
  for (double t : results.crossingTimes) {
    const int c = column(t);
    // A negative column would turn into a huge one in the unsigned cast.
    if (c < 0) continue;
    double mean = 0.0, sigma = 0.0, lowEdge = 0.0, highEdge = 0.0;
    if (computeVerticalAverageAndSigmaOnInterval(unsigned(c), r1, r2, mean, sigma, lowEdge, highEdge)) {
      sum += mean;
      ++found;
    }
  }
  if (found > 0) level = sum / found;
}

// The fixed-width search yields at most one crossing per period, the triggered one at most two.
void cEyeDiagramAnalysis::estimateCrossingTimes(double level, unsigned index) {
  if (checkTriggerModes()) {
    estimateCrossingTimesWithTriggerSignal(level, index);
  } else {
    estimateCrossingTimesFixedWidth(level, index);
  }
}

// Clears the earlier times and jitter before anything can fail, so an unsuccessful search leaves
// no crossing behind. Fails for a level outside the histogram. The fold length is the end column
// of the traversal, counted from column 0.
bool cEyeDiagramAnalysis::startCrossingSearch(double level, unsigned index, int& levelRow, int& first,
                                              int& period) {
  results.crossingTimes.clear();
  if (index < results.crossingJitter.size()) results.crossingJitter[index].clear();
  levelRow = row(level);
  if (levelRow < 0 || (unsigned)levelRow >= options.getNumberOfBinsY()) return false;
  int last = 0;
  computeMinMaxXForTraversal(first, last);
  period = last;
  return true;
}

// A rough peak is found first, then centred on its full extent, then measured for jitter. Any step
// that finds no hits leaves the crossing times empty.
void cEyeDiagramAnalysis::estimateCrossingTimesFixedWidth(double level, unsigned index) {
  int r = 0, first = 0, period = 0;
  if (!startCrossingSearch(level, index, r, first, period)) return;
  double peak = 0.0;
  // Scanning two periods lets a peak that straddles the fold be seen in one piece.
  if (!detectHorizontalPeak(first, period, 2 * period, r, peak)) return;
  int low = 0, high = 0;
  if (!affineHorizontalPeak(peak, r, period, low, high)) return;
  affineHorizontalRangeForJitter(peak, r, period, low, high);
  double sigma = 0.0;
  computeSigmaForHorizontalPeak(peak, r, period, low, high, sigma);
  auto fold = [&](double c) { return c < 0 ? c + period : c >= period ? c - period : c; };
  peak = fold(peak);
  double lowColumn = fold(low), highColumn = fold(high);
  // Folding can put the right edge before the left one. With period 100, edges 95 and 103 fold to
  // 95 and 3, and adding the period restores 103.
  if (highColumn < lowColumn) highColumn += period;
  const double scale = options.getScaleX(), offset = options.getOffsetX();
  const double time = peak / scale + offset;
  results.crossingTimes.push_back(time);
  if (index < results.crossingJitter.size()) results.crossingJitter[index].push_back(sigma);
  // The extremes are stored relative to the crossing time, not as absolute times.
  results.increaseCrossingTimeMinMax(index, lowColumn / scale + offset - time, highColumn / scale + offset - time);
}

// Looks for two crossings, the second from where the first peak ended. The scan stops at the
// period instead of wrapping, so one crossing or none may remain.
void cEyeDiagramAnalysis::estimateCrossingTimesWithTriggerSignal(double level, unsigned index) {
  int r = 0, first = 0, period = 0;
  if (!startCrossingSearch(level, index, r, first, period)) return;
  int start = first;
  const double scale = options.getScaleX(), offset = options.getOffsetX();
  auto fold = [&](double c) { return c < 0 ? c + period : c >= period ? c - period : c; };
  while (results.crossingTimes.size() < 2) {
    double peak = 0.0;
    if (!detectHorizontalPeak(start, period, period, r, peak)) return;
    int low = 0, high = 0;
    if (!affineHorizontalPeak(peak, r, period, low, high)) return;
    // Taken before the jitter step pulls high inwards, so the next search starts in the gap behind
    // this peak.
    start = high;
    affineHorizontalRangeForJitter(peak, r, period, low, high);
    double sigma = 0.0;
    computeSigmaForHorizontalPeak(peak, r, period, low, high, sigma);
    peak = fold(peak);
    const double time = peak / scale + offset;
    results.crossingTimes.push_back(time);
    if (index < results.crossingJitter.size()) results.crossingJitter[index].push_back(sigma);
    results.increaseCrossingTimeMinMax(index, fold(low) / scale + offset - time, fold(high) / scale + offset - time);
  }
}

// Returns the weighted mean column of the first peak that begins after an empty stretch, folded
// into one period. Hits before that stretch are discarded, since the scan may start in the middle
// of a peak. In a row without such a gap, the mean covers all scanned hits.
bool cEyeDiagramAnalysis::detectHorizontalPeak(int start, int period, int end, int row, double& peak) const {
  peak = 0.0;
  if (start >= end) return false;
  double smoothed = 0.0, sum = 0.0, weight = 0.0;
  long long count = 0;
  bool metEmpty = false;
  for (long long a = start; a < end; ++a) {
    const double v = a < period ? cell(a, row) : cell(a - period, row);
    smoothed = kPreviousWeight * smoothed + kNewWeight * v;
    // Uses the unfolded column, so equal hits in 98 to 102 with period 100 average to 100 and fold
    // to 0, instead of landing mid-period.
    sum += double(a) * v;
    weight += v;
    ++count;
    if (smoothed < kEndOfPeak) {
      // A count above 1 means the smoothed value stayed up since the last reset, so a peak has
      // just been passed and not a further empty cell.
      if (metEmpty && count > 1) break;
      sum = weight = 0.0;
      count = 0;
      if (v == 0.0) metEmpty = true;
    }
  }
  if (!(weight > 0)) return false;
  double p = sum / weight;
  if (period > 0) {
    p = std::fmod(p, double(period));
    if (p < 0) p += period;
  }
  peak = p;
  return true;
}

// Walks left and right from the rough peak to the first gap on either side and replaces peak by
// the mean over everything in between. The columns are unfolded, so peak, low and high may lie
// outside the period and callers fold them.
bool cEyeDiagramAnalysis::affineHorizontalPeak(double& peak, int row, int period, int& low, int& high) const {
  const int c0 = int(std::trunc(peak));
  low = -c0;
  high = c0;
  const bool triggered = checkTriggerModes();
  if (triggered) low = 0;
  // With a trigger the trace does not wrap, so the walk stops at column 0; otherwise it may go
  // back almost one period.
  const int leftmost = triggered ? 0 : -period + 1;
  // The high starting value keeps the walk from stopping at once if the rough peak lies between
  // two clusters: fading from 10 below the limit takes fifteen empty cells.
  double sum = 0.0, weight = 0.0, smoothed = 10.0;
  for (int i = c0; i >= leftmost; --i) {
    const double v = wrappedCell(i, row, period);
    smoothed = kPreviousWeight * smoothed + kNewWeight * v;
    sum += v * i;
    weight += v;
    if (smoothed < kEndOfPeak && v == 0.0) {
      low = i;
      break;
    }
  }
  smoothed = 10.0;
  // Starts one column right of the left walk, so the centre column is not counted twice.
  for (int j = int(std::trunc(peak + 1)); j < 2 * period; ++j) {
    const double v = wrappedCell(j, row, period);
    smoothed = kPreviousWeight * smoothed + kNewWeight * v;
    sum += v * j;
    weight += v;
    if (smoothed < kEndOfPeak && v == 0.0) {
      high = j;
      break;
    }
  }
  if (!(weight > 0)) return false;
  peak = sum / weight;
  return true;
}

// The walks overshoot a peak by the cells its smoothed value needs to fade. This pulls both bounds
// in to occupied columns, stopping at the peak at the latest.
void cEyeDiagramAnalysis::affineHorizontalRangeForJitter(double peak, int row, int period, int& low,
                                                         int& high) const {
  while (low < peak && wrappedCell(low, row, period) == 0.0) ++low;
  while (high > peak && wrappedCell(high, row, period) == 0.0) --high;
}

// Root mean square distance of the hits from the peak, converted from columns to x units. Stays 0
// for an empty range or one without hits. With deviations of 2 columns and scale 4 it is 0.5.
void cEyeDiagramAnalysis::computeSigmaForHorizontalPeak(double peak, int row, int period, int low, int high,
                                                        double& sigma) const {
  sigma = 0.0;
  if (low >= high) return;
  double moment = 0.0, weight = 0.0;
  for (int i = low; i < high; ++i) {
    const double v = wrappedCell(i, row, period);
    moment += v * (i - peak) * (i - peak);
    weight += v;
  }
  if (!(weight > 0)) return;
  sigma = std::sqrt(moment / weight) / options.getScaleX();
}

// Measures the levels again in the middle of the openings between crossings. A single crossing at
// 1 with interval 1 and limits of 40 and 60 percent gives the windows 0.4 to 0.6 and 1.4 to 1.6.
void cEyeDiagramAnalysis::computeHighAndLowLevel() {
  const std::vector<double>& times = results.crossingTimes;
  if (times.empty()) return;
  const double T = options.getTimeInterval();
  const double lower = options.getLevelComputationIntervalLower() * 0.01;
  const double upper = options.getLevelComputationIntervalUpper() * 0.01;
  const int lastColumn = int(std::min(options.getNumberOfBinsX(), 1073741824u)) - 1;
  const int lastRow = int(std::min(options.getNumberOfBinsY(), 1073741824u)) - 1;
  std::vector<int> columnRanges;
  auto window = [&](double from, double to) {
    const double span = to - from;
    // A window wholly outside the histogram shrinks to zero width here and contributes nothing.
    columnRanges.push_back(std::clamp(column(from + span * lower), 0, std::max(lastColumn, 0)));
    columnRanges.push_back(std::clamp(column(from + span * upper), 0, std::max(lastColumn, 0)));
  };
  // The last crossing, moved back one interval, opens the first window; the closing window after
  // the loop mirrors this with the first crossing moved forward.
  double previous = times.back() - T;
  for (double t : times) {
    window(previous, t);
    previous = t;
  }
  window(times.back(), times.front() + T);
  std::vector<int> rowBounds = {0};
  // The crossing amplitudes separate the levels: two of them cut the rows into three bands, one
  // per level.
  for (double c : results.crossingAmplitudes) rowBounds.push_back(std::clamp(row(c), 0, std::max(lastRow, 0)));
  rowBounds.push_back(lastRow + 1);
  computeAverageLevelVector(columnRanges, rowBounds);
}

// Computes mean and deviation of the hits in each row band, over all column windows together.
// columnRanges holds start and end in pairs, the ends exclusive. One band without hits fails the
// whole call and leaves the results untouched.
bool cEyeDiagramAnalysis::computeAverageLevelVector(const std::vector<int>& columnRanges,
                                                    const std::vector<int>& rowBounds) {
  std::vector<double> levels, sigmas;
  const double scale = options.getScaleY(), offset = options.getOffsetY();
  for (size_t band = 0; band + 1 < rowBounds.size(); ++band) {
    double weight = 0.0, moment = 0.0;
    // The cells are visited twice because the spread needs the finished mean.
    auto visit = [&](auto&& use) {
      for (long long r = rowBounds[band]; r < rowBounds[band + 1]; ++r) {
        for (size_t range = 0; range + 1 < columnRanges.size(); range += 2) {
          for (long long c = columnRanges[range]; c < columnRanges[range + 1]; ++c) use(cell(c, r), double(r));
        }
      }
    };
    visit([&](double v, double r) {
      weight += v;
      moment += v * r;
    });
    if (!(weight > 0)) return false;
    const double mean = moment / weight;
    double spread = 0.0;
    visit([&](double v, double r) { spread += v * (r - mean) * (r - mean); });
    levels.push_back(mean / scale + offset);
    sigmas.push_back(std::sqrt(spread / weight) / scale);
  }
  results.levels = levels;
  results.levelSigmas.insert(results.levelSigmas.end(), sigmas.begin(), sigmas.end());
  return true;
}

// Weighted mean and deviation of one column over a row range whose bounds may come in either
// order, the higher one exclusive. The edges are the outermost occupied rows. Without hits, mean
// and sigma become NaN and the edges keep their values.
bool cEyeDiagramAnalysis::computeVerticalAverageAndSigmaOnInterval(unsigned column, unsigned row1, unsigned row2,
                                                                   double& mean, double& sigma, double& lowEdge,
                                                                   double& highEdge) {
  const unsigned from = std::min(row1, row2), to = std::max(row1, row2);
  double weight = 0.0, moment = 0.0;
  long long firstRow = -1, lastRow = -1;
  for (unsigned r = from; r < to; ++r) {
    const double v = cell(column, r);
    weight += v;
    moment += v * r;
    if (v != 0.0) {
      if (firstRow < 0) firstRow = r;
      lastRow = r;
    }
  }
  if (!(weight > 0)) {
    mean = sigma = std::nan("");
    return false;
  }
  const double centre = moment / weight;
  double spread = 0.0;
  for (long long r = firstRow; r >= 0 && r <= lastRow; ++r) {
    const double v = cell(column, r);
    spread += v * (double(r) - centre) * (double(r) - centre);
  }
  const double scale = options.getScaleY(), offset = options.getOffsetY();
  mean = centre / scale + offset;
  sigma = std::sqrt(spread / weight) / scale;
  lowEdge = double(firstRow) / scale + offset;
  highEdge = double(lastRow) / scale + offset;
  return true;
}

// Takes hits from two column ranges as one distribution, the second shifted left by maxX, so a
// peak split by the fold is measured whole. With maxX 100, equal hits in column 1 of the first and
// 99 of the second average to 0.
bool cEyeDiagramAnalysis::computeHorizontalAverageAndSigmaOnInterval(unsigned row, int column1, int column2,
                                                                     int column3, int column4, double& mean,
                                                                     double& sigma, double& leftEdge,
                                                                     double& rightEdge) {
  const int from = std::min(column1, column2), to = std::max(column1, column2);
  double weight = 0.0, moment = 0.0;
  long long firstColumn = -1, lastColumn = -1;
  for (long long c = from; c < to; ++c) {
    const double v = cell(c, row);
    weight += v;
    moment += v * double(c);
    if (v != 0.0) {
      if (firstColumn < 0) firstColumn = c;
      lastColumn = c;
    }
  }
  // Unlike the first range, this one is not put in order, so equal or reversed bounds make it
  // empty.
  for (long long c = column3; c < column4; ++c) {
    const double v = cell(c, row);
    weight += v;
    moment += v * double(c - maxX);
  }
  if (!(weight > 0)) {
    mean = sigma = std::nan("");
    return false;
  }
  const double centre = moment / weight;
  double spread = 0.0;
  for (long long c = from; c < to; ++c) spread += cell(c, row) * (double(c) - centre) * (double(c) - centre);
  for (long long c = column3; c < column4; ++c) {
    spread += cell(c, row) * (double(c - maxX) - centre) * (double(c - maxX) - centre);
  }
  const double scale = options.getScaleX(), offset = options.getOffsetX();
  mean = centre / scale + offset;
  sigma = std::sqrt(spread / weight) / scale;
  leftEdge = double(firstColumn) / scale + offset;
  rightEdge = double(lastColumn) / scale + offset;
  return true;
}

bool cEyeDiagramAnalysis::computeHorizontalAverageAndSigmaOnInterval(unsigned row, int column1, int column2,
                                                                     double& mean, double& sigma, double& leftEdge,
                                                                     double& rightEdge) {
  // The bounds 0 and 0 make the second range empty.
  return computeHorizontalAverageAndSigmaOnInterval(row, column1, column2, 0, 0, mean, sigma, leftEdge, rightEdge);
}

// For ascending crossings this is the number of crossings at or below the value, which is also its
// band index in the level computation. Crossings 1 and 2 give 0 for 0.5, 1 for 1 and 2 for 3.
int cEyeDiagramAnalysis::computeCurrentCrossingIntervalIndex(double value) {
  const std::vector<double>& crossings = results.crossingAmplitudes;
  if (crossings.empty()) return 0;
  if (value < crossings.front()) return 0;
  for (size_t i = 0; i < crossings.size(); ++i) {
    if (crossings[i] > value) return int(i);
  }
  return int(crossings.size());
}

}  // namespace ox3
