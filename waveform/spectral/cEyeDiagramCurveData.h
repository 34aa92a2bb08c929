#ifndef OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMCURVEDATA_H
#define OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMCURVEDATA_H

#include <utility>
#include <vector>

namespace ox3 {

namespace eyeDiagramCurveData {

// The results of one curve of an eye: the sections its trigger found, the
// last entry an end marker (the point index where sectioning stopped, the
// time of the last boundary), and its rise and fall times (NaN until an
// edge was measured). The point vectors hold start time, start level, end
// time and end level of the edge that gave the extreme.
class cCurve {
 public:
  std::vector<std::pair<unsigned, double>> sections;
  double averageRiseTime;
  double averageFallTime;
  double minRiseTime;
  double minFallTime;
  double maxRiseTime;
  double maxFallTime;
  std::vector<double> minRiseTimePoints;
  std::vector<double> minFallTimePoints;
  std::vector<double> maxRiseTimePoints;
  std::vector<double> maxFallTimePoints;

  cCurve();
};

}  // namespace eyeDiagramCurveData

// Everything an eye-diagram computation produces for the curves drawn into
// one eye, and the eye measurements derived from it. The analysis writes
// it (cEyeDiagramAnalysis); the measurement tables read it through the
// getters, each of which answers false, writing nothing, when the record
// lacks what it needs.
//
// Use: clear(), size binningVector to numberOfBinsX · numberOfBinsY zeros,
// then per curve setCurrentCurveIndex(k), sectioning and binning (curve 0
// first); then the measurements, then the rise and fall times per curve.
// Times are seconds. The histogram is row-major: cell (x, y) is element
// y · numberOfBinsX + x and holds the length of the traces through it in
// cell units. The levels ascend, crossingAmplitudes hold one crossing
// level per adjacent pair, and crossingTimeMin, crossingTimeMax and
// crossingJitter one entry per level. One thread at a time.
class cEyeDiagramCurveData {
 public:
  using cCurve = eyeDiagramCurveData::cCurve;

  std::vector<double> crossingTimeMin;
  std::vector<double> crossingTimeMax;
  unsigned currentCurveIndex = 0;
  std::vector<cCurve> curves;
  // The bit interval the auto-correction measured; NaN until then.
  double correctedTimeInterval;
  std::vector<double> binningVector;
  std::vector<double> crossingTimes;
  std::vector<std::vector<double>> crossingJitter;
  std::vector<double> crossingAmplitudes;
  std::vector<double> levels;
  std::vector<double> levelSigmas;

  cEyeDiagramCurveData();

  // ---- bookkeeping
  // Empties every result but correctedTimeInterval; curve index 0.
  void clear();
  // Grows `curves` to hold index i.
  void setCurrentCurveIndex(unsigned i);
  // n zero offsets and n empty jitter lists.
  void resizeForLevels(unsigned n);
  void resizeForMultipleLevels();
  void resetCrossingTimeMinMax(unsigned i);
  // Widens crossing i's offset range to [earliest, latest].
  void increaseCrossingTimeMinMax(unsigned i, double earliest, double latest);
  // The current curve's results; nothing when the index has no curve.
  void setAverageRiseTime(double value);
  void setAverageFallTime(double value);
  void updateMinMaxRiseTime(double value, double startTime, double startLevel, double endTime, double endLevel);
  void updateMinMaxFallTime(double value, double startTime, double startLevel, double endTime, double endLevel);

  // ---- eye measurements; T is the bit interval of the options, i the
  // crossing-level index (0 for a binary signal)
  bool getLowLevel(double& value) const;
  bool getHighLevel(double& value) const;
  bool getAverageTimeInterval(double& value) const;
  bool getCrossingAmplitude(double& value, unsigned i) const;
  bool getCenterOfFirstTimeInterval(double& value, double T) const;
  bool getFirstTimePoint(double& value, double T) const;
  bool getFirstTimeInterval(double& start, double& end, double T) const;
  // The eye opening between two crossings, narrowed by 3σ of the jitter
  // on either side; a closed eye has width 0.
  bool getAverageEyeWidth(double& left, double& right, double T, unsigned i) const;
  bool getEyeWidth(double& width, double T, unsigned i) const;
  // [e − σ, e + σ] around the crossing e, σ the RMS jitter.
  bool computeRmsJitter(double& start, double& end, double T, unsigned i) const;
  // The earliest and latest crossing around e; their distance is the
  // peak-to-peak jitter.
  bool computePeakToPeakJitter(double& start, double& end, double T, unsigned i) const;
  // Level distance over the sum of the two levels' sigmas.
  bool computeSNR(double& value, unsigned i) const;
  // [level i + 3σ, level i+1 − 3σ]; may come out reversed (a closed eye).
  bool getEyeHeight(double& lower, double& upper, unsigned i) const;
  bool getEyeAmplitude(double& lower, double& upper, unsigned i) const;

 private:
  cCurve* currentCurve();
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMCURVEDATA_H
