#ifndef OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMANALYSISOPTIONS_H
#define OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMANALYSISOPTIONS_H

#include <string>
#include <vector>

#include "waveform/spectral/cAnalysisOptions.h"

namespace ox3 {

// The eye-diagram view (kind 5) of an analysis record: bit interval,
// binning grid, measurement windows and trigger mode. Always complete after
// construction: accessors address their entries without a bounds check.
// Double entry 1 has no accessor; it is kept and copied like the others.
//
// Trigger modes (names from getTriggerModeAsString): the first two cut the
// traces at a fixed period (the automatic one corrects it), the others
// trigger on the curve's own edges or on the first curve's, and the
// synchronising ones also resynchronise every period. Every test answers
// false above the last mode.
class cEyeDiagramAnalysisOptions : public cAnalysisOptions {
 public:
  // Stored as an unsigned entry of the record; the order is fixed.
  enum triggerModeKind : unsigned {
    trigger_automatic_period = 0,
    trigger_user_period = 1,
    trigger_auto_rising = 2,
    trigger_auto_falling = 3,
    trigger_auto_both = 4,
    trigger_first_curve_rising = 5,
    trigger_first_curve_falling = 6,
    trigger_first_curve_both = 7,
    synchronize_auto_rising = 8,
    synchronize_auto_falling = 9,
    synchronize_auto_both = 10,
    synchronize_first_curve_rising = 11,
    synchronize_first_curve_falling = 12,
    synchronize_first_curve_both = 13,
    trigger_mode_last = synchronize_first_curve_both
  };
  // Each group of three runs rising, falling, both.
  static_assert(trigger_auto_both - trigger_auto_rising == 2 &&
                    trigger_first_curve_both - trigger_first_curve_rising == 2 &&
                    synchronize_auto_both - synchronize_auto_rising == 2 &&
                    synchronize_first_curve_both - synchronize_first_curve_rising == 2,
                "each trigger group is rising, falling, both in a row");

  cEyeDiagramAnalysisOptions();
  // Copies a record of kind 5; any other starts from the defaults.
  explicit cEyeDiagramAnalysisOptions(const cAnalysisOptions& stored);

  // Appends the defaults of missing entries; present entries stay.
  void completeWithDefaults();
  // Every entry to its default but bins and trigger mode.
  void setDefaults();
  // Sets the restriction flag and both bounds, in whatever order.
  void restrictToInterval(double start, double end);
  // Clears the flag; both bounds become NaN.
  void resetRestrictToInterval();

  // ---- trigger modes
  // The empty text above trigger_mode_last.
  static std::string getTriggerModeAsString(unsigned mode);
  static void getTriggerModesAsString(std::vector<std::string>& names);
  // The mode whose name matches the text in any case, "_" read as a
  // blank; mode 0 when none does.
  void setTriggerMode(const std::string& name);
  unsigned getTriggerMode() const { return unsignedOptions[2]; }
  void setTriggerMode(unsigned mode) { unsignedOptions[2] = mode; }
  uint32_t& triggerMode() { return unsignedOptions[2]; }
  bool checkAutoTrigger() const;
  bool checkRisingEdgeTrigger() const;
  bool checkFallingEdgeTrigger() const;
  // The first curve's edges trigger the others.
  bool checkExternalTrigger() const;
  bool checkSynchronization() const;
  // The bit interval is measured.
  bool checkAutoCorrectInterval() const { return getTriggerMode() == trigger_automatic_period; }

  // ---- bins
  unsigned getNumberOfBinsX() const { return unsignedOptions[0]; }
  void setNumberOfBinsX(unsigned value) { unsignedOptions[0] = value; }
  unsigned getNumberOfBinsY() const { return unsignedOptions[1]; }
  void setNumberOfBinsY(unsigned value) { unsignedOptions[1] = value; }

  // ---- reals. Levels and thresholds are percent: of the span between
  // two crossings for the level window, of the amplitude for the others.
#define OX_EYE_DOUBLE(Name, name, index)                             \
  double get##Name() const { return doubleOptions[index]; }           \
  void set##Name(double value) { doubleOptions[index] = value; }      \
  double& name() { return doubleOptions[index]; }
  // The bit interval in seconds.
  OX_EYE_DOUBLE(TimeInterval, timeInterval, 0)
  OX_EYE_DOUBLE(NumberShownIntervals, numberShownIntervals, 2)
  OX_EYE_DOUBLE(LevelComputationIntervalLower, levelComputationIntervalLower, 7)
  OX_EYE_DOUBLE(LevelComputationIntervalUpper, levelComputationIntervalUpper, 8)
  OX_EYE_DOUBLE(RiseFallTimeComputationLowerThreshold, riseFallTimeComputationLowerThreshold, 9)
  OX_EYE_DOUBLE(RiseFallTimeComputationUpperThreshold, riseFallTimeComputationUpperThreshold, 10)
  OX_EYE_DOUBLE(IntervalStart, intervalStart, 11)
  OX_EYE_DOUBLE(IntervalEnd, intervalEnd, 12)
  OX_EYE_DOUBLE(RisingEdgeTriggerLevel, risingEdgeTriggerLevel, 13)
  OX_EYE_DOUBLE(FallingEdgeTriggerLevel, fallingEdgeTriggerLevel, 14)
#undef OX_EYE_DOUBLE
  // The binning grid: column = (x − offsetX) · scaleX, row likewise.
  double getOffsetX() const { return doubleOptions[3]; }
  void setOffsetX(double value) { doubleOptions[3] = value; }
  double getScaleX() const { return doubleOptions[4]; }
  void setScaleX(double value) { doubleOptions[4] = value; }
  double getOffsetY() const { return doubleOptions[5]; }
  void setOffsetY(double value) { doubleOptions[5] = value; }
  double getScaleY() const { return doubleOptions[6]; }
  void setScaleY(double value) { doubleOptions[6] = value; }

  // ---- flags
#define OX_EYE_FLAG(Name, index)                                          \
  bool getFlag##Name() const { return flagOptions[index]; }                \
  void setFlag##Name(bool on) { flagOptions[index] = on; }                 \
  static unsigned getFlag##Name##Index() { return index; }
  OX_EYE_FLAG(ShowUnfolded, 0)
  OX_EYE_FLAG(ShowVertical, 1)
  OX_EYE_FLAG(ShowHorizontal, 2)
  OX_EYE_FLAG(AutoZoomUnfolded, 3)
  OX_EYE_FLAG(ShowCurveDensity, 4)
  OX_EYE_FLAG(RestrictToInterval, 5)
#undef OX_EYE_FLAG
};

}  // namespace ox3

#endif  // OX_WAVEFORM_SPECTRAL_CEYEDIAGRAMANALYSISOPTIONS_H
