#ifndef OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMANALYSIS_H
#define OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMANALYSIS_H

#include <string>
#include <vector>

#include "waveform/spectral/cEyeDiagramAnalysisOptions.h"
#include "waveform/spectral/cEyeDiagramCurveData.h"

namespace ox3 {

// The eye diagram of one or more curves: each curve is cut into sections at
// trigger edges or at a fixed period, the sections are shifted to start at
// time 0 and drawn into the histogram of the results record, and the eye is
// measured from that histogram (levels, crossing levels and times, jitter,
// levels again from the eye openings). Also the rise and fall times of a
// curve and the measurement of its bit interval from its edge spacings.
//
// Bins: the column of a time x is (x − offsetX) · scaleX, the row of a
// value y is (y − offsetY) · scaleY, both truncated toward zero; column c
// starts at c / scaleX + offsetX. A segment adds to each cell it crosses
// the length of its path there, in cell units. Cells with a negative column
// or row are skipped; a column at or beyond numberOfBinsX ends the section
// being drawn; cells past the end of binningVector are dropped. Coordinates
// far outside the histogram are limited to one cell beyond it before they
// are converted, so a glitch costs no more than the histogram's width, and
// a segment with a non-finite end draws nothing.
//
// Curves are a time array x of count ascending seconds and values y, point
// i at y[i · stride]. The members are templates over X, Y in {double,
// float}. Operations that fail say why in `errorText`, emptied when a
// top-level operation starts. The options and results outlive the
// analysis; one computation at a time.
class cEyeDiagramAnalysis {
 public:
  const cEyeDiagramAnalysisOptions& options;
  cEyeDiagramCurveData& results;
  // Columns of time 0 and of the end of the shown range.
  int minX = 0;
  int maxX = 0;
  // Column offset of the level-estimation column.
  int integerOffset = 0;
  std::string errorText;

  cEyeDiagramAnalysis(const cEyeDiagramAnalysisOptions& options, cEyeDiagramCurveData& results);

  // ---- sectioning and binning of one curve (the current curve of the
  // results); low and high give the trigger and threshold levels. Fails
  // with "Curve data could not be processed.", "The bit interval is 0."
  // (also for a bit interval that is not finite and positive), "The bit
  // interval is too small.", "Too few curve sections found." or "Failed to
  // compute histogram data.".
  template <class X, class Y>
  bool computeEyeDiagram(const X* x, const Y* y, int stride, unsigned count, double low, double high);
  // Mean, shortest and longest rise and fall time of the current curve
  // between the thresholds of the results' first and last level.
  template <class X, class Y>
  bool computeRiseFallTimes(const X* x, const Y* y, int stride, unsigned count);

  // ---- binning
  void computeMinMaxXY();
  // Draws the current curve's sections; false without bins.
  template <class X, class Y>
  bool computeBinning(const X* x, const Y* y, int stride, unsigned count);
  template <class X, class Y>
  void plotCurveToBinningVector(const X* x, const Y* y, int stride, unsigned first, unsigned last, double startTime);
  void plotLineToBinningVector(double x1, double y1, double x2, double y2, bool& stop);
  void plotLineToBinningVectorHorizontal(double x1, double y1, double x2, double y2, bool& stop);
  void plotLineToBinningVectorVertical(double x1, double y1, double x2, double y2, bool& stop);
  void plotLineToBinningVectorInXDirection(double x1, double y1, double x2, double y2, double dx, double dy,
                                           bool& stop);
  void plotLineToBinningVectorInYDirection(double x1, double y1, double x2, double y2, double dx, double dy,
                                           bool& stop);
  void plotPointToBinningVector(int column, int row, double value, bool& stop);
  void plotToBinningVector(size_t index, double value);

  // ---- measurements on the histogram. Fails with "All computed curve
  // sections are empty." or "Failed to compute crossings.".
  bool computeEyeDiagramMeasurements();
  bool computeCrossingTimesAndAmplitude();
  bool estimateMultipleLevels();
  bool eliminateLevelWithSmallestDistance(std::vector<double>& levels, std::vector<double>& weights);
  void eliminateBadLevels(std::vector<double>& levels, std::vector<double>& weights);
  bool computeCrossingTimesAndAmplitudeMultipleLevels();
  bool computeCrossingTimesAndAmplitude2Levels(double& crossingLevel, unsigned index, double low, double high);
  void estimateCrossingLevel(double& level, double low, double high);
  void estimateCrossingTimes(double level, unsigned index);
  void estimateCrossingTimesFixedWidth(double level, unsigned index);
  void estimateCrossingTimesWithTriggerSignal(double level, unsigned index);
  void computeMinMaxXForTraversal(int& first, int& last) const;
  void computeIntegerOffset(int column);
  bool detectHorizontalPeak(int start, int period, int end, int row, double& peak) const;
  bool affineHorizontalPeak(double& peak, int row, int period, int& low, int& high) const;
  void affineHorizontalRangeForJitter(double peak, int row, int period, int& low, int& high) const;
  void computeSigmaForHorizontalPeak(double peak, int row, int period, int low, int high, double& sigma) const;
  void computeHighAndLowLevel();
  bool computeAverageLevelVector(const std::vector<int>& columnRanges, const std::vector<int>& rowBounds);
  // Mean and σ of one column between two rows, with the lower edges of the
  // first and last occupied rows; NaN and false for an empty column.
  bool computeVerticalAverageAndSigmaOnInterval(unsigned column, unsigned row1, unsigned row2, double& mean,
                                                double& sigma, double& lowEdge, double& highEdge);
  // The same along one row, columns column3 … column4 − 1 counted one
  // shown range to the left.
  bool computeHorizontalAverageAndSigmaOnInterval(unsigned row, int column1, int column2, int column3, int column4,
                                                  double& mean, double& sigma, double& leftEdge, double& rightEdge);
  bool computeHorizontalAverageAndSigmaOnInterval(unsigned row, int column1, int column2, double& mean,
                                                  double& sigma, double& leftEdge, double& rightEdge);
  int computeCurrentCrossingIntervalIndex(double value);

  // ---- the bit interval from the edge spacings (one pass); stores it in
  // the results' correctedTimeInterval
  template <class X, class Y>
  bool computeRisingFallingEdgeTimePoints(const X* x, const Y* y, int stride, unsigned count, double low,
                                          double high, std::vector<double>& rising, std::vector<double>& falling);
  template <class X, class Y>
  bool autoCorrectTimeIntervalUntilStable(const X* x, const Y* y, int stride, unsigned count, double low,
                                          double high);
  // The all-ones value when no bin wins.
  unsigned computeBestIndex(const std::vector<double>& histogram);
  void computeAverageInterval(const std::vector<double>& times, double period, double& sum, double& count,
                              double tolerance);
  void computeStatistics(const std::vector<double>& times, double binWidth, std::vector<double>& histogram);
  void computeApproxError(const std::vector<double>& times, double period, double& error);
  void findSmallestInterval(const std::vector<double>& times, double& smallest);
  void findLargestInterval(const std::vector<double>& times, double& largest);
  void findSmallestInterval(const std::vector<double>& a, const std::vector<double>& b, double& smallest);
  void addVectors(std::vector<double>& a, const std::vector<double>& b);
  void multiplyVector(std::vector<double>& a, double factor);
  void vectorPower2(std::vector<double>& a);
  void vectorSqrt(std::vector<double>& a);

  // ---- bin coordinates, limited to −1 … bins (NaN gives −1)
  int column(double x) const;
  int row(double y) const;

 private:
  // The analysed range of a curve and its first point at or after start.
  template <class X>
  bool findAnalysedRange(const X* x, unsigned count, double& start, double& end, unsigned& first) const;
  // Whether the trigger modes start traces at edges (auto or first-curve).
  bool checkTriggerModes() const { return options.checkAutoTrigger() || options.checkExternalTrigger(); }
  // A histogram cell; 0 outside it.
  double cell(long long column, long long row) const;
  // The cell of a column folded back by one period.
  double wrappedCell(int column, int row, int period) const;
  // The start of both crossing searches for a level: the crossing times
  // (and the jitter of `index`) emptied, the level's row and the traversal's
  // first column and period; false when the level lies outside the rows.
  bool startCrossingSearch(double level, unsigned index, int& levelRow, int& first, int& period);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMANALYSIS_H
