// The eye histogram: sections of a curve shifted to time 0 and drawn cell
// by cell.

#include <algorithm>
#include <cmath>
#include <utility>

#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace ox3 {

namespace {

// A coordinate in cells limited to −1 … bins before it becomes an int, so
// that a far-away point costs no more than the histogram's width; NaN is
// outside as well. Inside the histogram it is the truncation toward zero.
int limitedCell(double cells, double upper) {
  // Negated so that NaN also ends here. A value of −0.4 passes and becomes cell 0, so points less
  // than one cell before the offset count in the first cell.
  if (!(cells > -1.0)) return -1;
  // The limit is the bin count, one past the last column, which add() takes as the sign to stop.
  if (cells > upper) return int(upper);
  return int(cells);
}

// 2^30 leaves room below the largest int, so neither the cast in limitedCell nor the counters of
// the cell loops can overflow.
double upperCell(unsigned bins) { return std::min(double(bins), 1073741824.0); }

// The cell coordinate without limits, for the running values of the
// drawers: a drawer that starts far outside picks up there.
double exactCell(double cells) { return std::trunc(cells); }

// The grid and the histogram of one drawing, read once: the settings
// cannot change while a section is drawn, but the compiler cannot know
// that the histogram's cells are not the settings' values.
struct cBinGrid {
  // Cells per unit, and the coordinate where cell 0 begins: cell c starts at c / scale + offset,
  // which the drawers use to measure partly crossed cells.
  double scaleX, offsetX, scaleY, offsetY;
  double upperX, upperY;
  unsigned binsX;
  // Borrowed from the vector given to the constructor; a grid must not be used after that vector
  // is resized or destroyed.
  double* cells;
  size_t size;

  cBinGrid(const cEyeDiagramAnalysisOptions& options, std::vector<double>& histogram)
      : scaleX(options.getScaleX()),
        offsetX(options.getOffsetX()),
        scaleY(options.getScaleY()),
        offsetY(options.getOffsetY()),
        upperX(upperCell(options.getNumberOfBinsX())),
        upperY(upperCell(options.getNumberOfBinsY())),
        binsX(options.getNumberOfBinsX()),
        cells(histogram.data()),
        size(histogram.size()) {}

  int column(double x) const { return limitedCell((x - offsetX) * scaleX, upperX); }
  int row(double y) const { return limitedCell((y - offsetY) * scaleY, upperY); }

  // The cell rule: negative coordinates skip, a column at or beyond the
  // bins stops the section, cells past the histogram are dropped.
  void add(int column, int row, double value, bool& stop) const {
    // Tested before the stop rule, so a point below the histogram does not end the section even
    // when it lies to the right of it.
    if (column < 0 || row < 0) return;
    if (unsigned(column) >= binsX) {
      stop = true;
      return;
    }
    // Widened before the product, because row times bins can exceed 32 bits.
    const size_t index = size_t(row) * binsX + size_t(column);
    if (index < size) cells[index] += value;
  }

  // Spreads the segment's length, measured in cells, along one row. With offset 0 and scale 1, x
  // from 0.25 to 2.5 adds 0.75 to column 0, 1 to column 1 and 0.5 to column 2, together 2.25.
  void horizontal(double x1, double y1, double x2, bool& stop) const {
    if (x1 > x2) std::swap(x1, x2);
    const int c1 = column(x1), c2 = column(x2), r = row(y1);
    if (c1 == c2) {
      add(c2, r, (x2 - x1) * scaleX, stop);
      return;
    }
    // The bracket is the cell's left edge; the + 1 turns the distance to it into the share up to
    // the right edge. When c1 was limited to −1 the value means nothing, but add() drops it.
    add(c1, r, ((c1 / scaleX + offsetX) - x1) * scaleX + 1, stop);
    for (int c = c1 + 1; c < c2 && !stop; ++c) add(c, r, 1.0, stop);
    if (!stop) add(c2, r, (x2 - (c2 / scaleX + offsetX)) * scaleX, stop);
  }

  void vertical(double x1, double y1, double y2, bool& stop) const {
    if (y1 > y2) std::swap(y1, y2);
    const int c = column(x1), r1 = row(y1), r2 = row(y2);
    if (r1 == r2) {
      add(c, r2, (y2 - y1) * scaleY, stop);
      return;
    }
    add(c, r1, ((r1 / scaleY + offsetY) - y1) * scaleY + 1, stop);
    // r2 is limited to the row count, so a spike far above the histogram costs no more steps than
    // there are rows.
    for (int r = r1 + 1; r < r2 && !stop; ++r) add(c, r, 1.0, stop);
    if (!stop) add(c, r2, (y2 - (r2 / scaleY + offsetY)) * scaleY, stop);
  }

  // For segments that cross more columns than rows: a column receives the share of its width that
  // is crossed, in the single row a running y points to.
  void inXDirection(double x1, double y1, double x2, double y2, double dx, double dy, bool& stop) const {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const int c1 = column(x1), c2 = column(x2), r1 = row(y1), r2 = row(y2);
    if (c1 == c2) {
      add(c2, r1, (x2 - x1) * scaleX, stop);
      return;
    }
    add(c1, r1, ((c1 / scaleX + offsetX) - x1) * scaleX + 1, stop);
    // The change of y per column. dx and dy date from before the swap, which is harmless because
    // exchanging the ends flips both signs and keeps the ratio.
    const double increment = dy / (scaleX * dx);
    double running = y1;
    // Columns left of the histogram are not walked: the value picks up at
    // the first column drawn.
    if (const double skipped = double(c1) - exactCell((x1 - offsetX) * scaleX); skipped != 0) {
      // If x1 lies in cell −50, c1 is −1 and 49 increments are added here; the loop's first step
      // then brings column 0 to 50 increments from y1.
      running += skipped * increment;
    }
    for (int c = c1 + 1; c < c2 && !stop; ++c) {
      running += increment;
      add(c, row(running), 1.0, stop);
    }
    // The end cell takes the row of the real end point, not of the running value.
    if (!stop) add(c2, r2, (x2 - (c2 / scaleX + offsetX)) * scaleX, stop);
  }

  // The counterpart of inXDirection with rows as the main axis: shares are measured in cell
  // heights, and a running x picks the column.
  void inYDirection(double x1, double y1, double x2, double y2, double dx, double dy, bool& stop) const {
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const int r1 = row(y1), r2 = row(y2);
    if (r1 == r2) {
      add(column(x1), r2, (y2 - y1) * scaleY, stop);
      return;
    }
    add(column(x1), r1, ((r1 / scaleY + offsetY) - y1) * scaleY + 1, stop);
    // The change of x per row; dy is not 0 here because line() sends flat segments to
    // horizontal().
    const double increment = dx / (scaleY * dy);
    double running = x1;
    if (const double skipped = double(r1) - exactCell((y1 - offsetY) * scaleY); skipped != 0) {
      running += skipped * increment;
    }
    for (int r = r1 + 1; r < r2 && !stop; ++r) {
      running += increment;
      add(column(running), r, 1.0, stop);
    }
    if (!stop) add(column(x2), r2, (y2 - (r2 / scaleY + offsetY)) * scaleY, stop);
  }

  void line(double x1, double y1, double x2, double y2, bool& stop) const {
    // An infinite or NaN end gives no usable slope, so the segment is left out and the section
    // goes on.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return;
    if (dx == 0) {
      vertical(x1, y1, y2, stop);
    } else if (dy == 0) {
      horizontal(x1, y1, x2, stop);
    } else if (std::fabs(dx * scaleX) > std::fabs(dy * scaleY)) {
      // Lengths are compared in cells, not in units, so the other axis moves by at most one cell
      // per step and the trace has no gaps. 2 columns against 10 rows goes to inYDirection, as
      // does a tie.
      inXDirection(x1, y1, x2, y2, dx, dy, stop);
    } else {
      inYDirection(x1, y1, x2, y2, dx, dy, stop);
    }
  }
};

}  // namespace

cEyeDiagramAnalysis::cEyeDiagramAnalysis(const cEyeDiagramAnalysisOptions& options, cEyeDiagramCurveData& results)
    : options(options), results(results) {}

int cEyeDiagramAnalysis::column(double x) const {
  return limitedCell((x - options.getOffsetX()) * options.getScaleX(), upperCell(options.getNumberOfBinsX()));
}

int cEyeDiagramAnalysis::row(double y) const {
  return limitedCell((y - options.getOffsetY()) * options.getScaleY(), upperCell(options.getNumberOfBinsY()));
}

// Columns of time 0 and of the end of the shown intervals. Unlike column(), they are not cut at
// the bin count: offset 0, scale 100, interval 1 and 2 shown intervals give 0 and 200.
void cEyeDiagramAnalysis::computeMinMaxXY() {
  // The shown range may reach past the histogram; kept within int.
  auto shownColumn = [&](double x) {
    const double cells = std::trunc((x - options.getOffsetX()) * options.getScaleX());
    // std::clamp would hand NaN through, and converting NaN to int is undefined.
    if (std::isnan(cells)) return 0;
    return int(std::clamp(cells, -1073741824.0, 1073741824.0));
  };
  minX = shownColumn(0.0);
  maxX = shownColumn(options.getTimeInterval() * options.getNumberShownIntervals());
}

void cEyeDiagramAnalysis::plotToBinningVector(size_t index, double value) {
  if (index < results.binningVector.size()) results.binningVector[index] += value;
}

void cEyeDiagramAnalysis::plotPointToBinningVector(int column, int row, double value, bool& stop) {
  cBinGrid(options, results.binningVector).add(column, row, value, stop);
}

void cEyeDiagramAnalysis::plotLineToBinningVector(double x1, double y1, double x2, double y2, bool& stop) {
  cBinGrid(options, results.binningVector).line(x1, y1, x2, y2, stop);
}

// The unnamed second y is ignored: the whole segment goes into the row of y1.
void cEyeDiagramAnalysis::plotLineToBinningVectorHorizontal(double x1, double y1, double x2, double, bool& stop) {
  cBinGrid(options, results.binningVector).horizontal(x1, y1, x2, stop);
}

void cEyeDiagramAnalysis::plotLineToBinningVectorVertical(double x1, double y1, double, double y2, bool& stop) {
  cBinGrid(options, results.binningVector).vertical(x1, y1, y2, stop);
}

// Callers must pass dx = x2 − x1, not 0, and the matching dy; the checks in line() are not made on
// this path.
void cEyeDiagramAnalysis::plotLineToBinningVectorInXDirection(double x1, double y1, double x2, double y2, double dx,
                                                              double dy, bool& stop) {
  cBinGrid(options, results.binningVector).inXDirection(x1, y1, x2, y2, dx, dy, stop);
}

void cEyeDiagramAnalysis::plotLineToBinningVectorInYDirection(double x1, double y1, double x2, double y2, double dx,
                                                              double dy, bool& stop) {
  cBinGrid(options, results.binningVector).inYDirection(x1, y1, x2, y2, dx, dy, stop);
}

// Draws the segments between points first and last − 1 with startTime moved to 0. The stride
// applies to y, while x is read densely.
template <class X, class Y>
void cEyeDiagramAnalysis::plotCurveToBinningVector(const X* x, const Y* y, int stride, unsigned first, unsigned last,
                                                   double startTime) {
  // Compared with the unshifted times of the curve; a NaN interval end means no limit.
  const double limit =
      options.getFlagRestrictToInterval() && !std::isnan(options.getIntervalEnd()) ? options.getIntervalEnd() : 1e300;
  // Fewer than two points make no segment. The sum is taken in 64 bits so that the largest first
  // cannot wrap to 0.
  if (uint64_t(first) + 1 >= last) return;
  const cBinGrid grid(options, results.binningVector);
  const size_t step = size_t(stride);
  bool stop = false;
  for (size_t i = size_t(first) + 1; i < last && double(x[i]) <= limit; ++i) {
    grid.line(double(x[i - 1]) - startTime, double(y[(i - 1) * step]), double(x[i]) - startTime, double(y[i * step]),
              stop);
    if (stop) break;
  }
}

// Draws the sections cut beforehand for the current curve. The last entry marks where the cutting
// stopped, so its index bounds the points drawn. No sections counts as success; having no bins is
// the failure.
template <class X, class Y>
bool cEyeDiagramAnalysis::computeBinning(const X* x, const Y* y, int stride, unsigned count) {
  if (options.getNumberOfBinsX() == 0 || options.getNumberOfBinsY() == 0) return false;
  if (results.currentCurveIndex >= results.curves.size()) return true;
  const std::vector<std::pair<unsigned, double>>& sections = results.curves[results.currentCurveIndex].sections;
  const size_t n = sections.size();
  if (n == 0) return true;
  const unsigned lastStart = std::min(sections.back().first, count);
  const double shown = std::trunc(options.getNumberShownIntervals());
  // Limited to n before the cast, so a huge setting stays convertible; NaN and negative values
  // give 0.
  const size_t k = shown > 0 ? size_t(std::min(shown, double(n))) : 0;
  // With synchronization or an external trigger a section is drawn on to the last start, unless
  // the right edge of the histogram stops it sooner.
  const bool untilEnd = options.checkSynchronization() || options.checkExternalTrigger();
  size_t i = 0;
  for (; i + k < n; ++i) {
    const unsigned first = sections[i].first;
    // The end is exclusive, so + 1 takes in the first point of section i + k. With first points 0,
    // 10, 20, 30, 37 and k = 2, section 1 draws points 9 to 30; starting one point early includes
    // the segment that crosses its start time.
    const unsigned end = untilEnd ? lastStart : std::min(sections[i + k].first + 1, lastStart);
    plotCurveToBinningVector(x, y, stride, first == 0 ? 0 : first - 1, end, sections[i].second);
  }
  // Sections with fewer than k successors run to the last start; the closing entry itself is not
  // drawn here.
  for (; i + 1 < n; ++i) {
    const unsigned first = sections[i].first;
    plotCurveToBinningVector(x, y, stride, first == 0 ? 0 : first - 1, lastStart, sections[i].second);
  }
  return true;
}

// The templates are defined in this source file, so a further pair of x and y types needs its own
// line below to link.
#define OX_EYE_BINNING_MEMBERS(X, Y)                                                                   \
  template bool cEyeDiagramAnalysis::computeBinning(const X*, const Y*, int, unsigned);               \
  template void cEyeDiagramAnalysis::plotCurveToBinningVector(const X*, const Y*, int, unsigned, unsigned, double);
OX_EYE_BINNING_MEMBERS(double, double)
OX_EYE_BINNING_MEMBERS(double, float)
OX_EYE_BINNING_MEMBERS(float, double)
OX_EYE_BINNING_MEMBERS(float, float)
#undef OX_EYE_BINNING_MEMBERS

}  // namespace ox3
