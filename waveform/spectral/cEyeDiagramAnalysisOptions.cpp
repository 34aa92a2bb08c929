/*
 * Fills, resets and interprets the settings of an eye diagram, which sit in plain vectors of
 * doubles, flags and unsigned numbers and are told apart by position alone. Both constructors end
 * by topping the vectors up to full length, which the unchecked accessors depend on. The trigger
 * mode is one of the unsigned entries; it converts to and from text through a name table, and the
 * check methods classify it by its number. Order therefore matters throughout: defaults, names and
 * modes must keep their positions.
 */
#include "waveform/spectral/cEyeDiagramAnalysisOptions.h"

#include <cctype>
#include <cmath>
#include <iterator>

namespace ox3 {

namespace {

// Indexed by mode number. A name must not be empty, which would end the listing of names early,
// nor contain an underscore, which the search by name turns into a blank.
const char* const triggerModeNames[] = {
    "Automatic trigger period",
    "User defined period",
    "Auto trigger rising edge",
    "Auto trigger falling edge",
    "Auto trigger both edges",
    "Use rising edges of first curve as trigger",
    "Use falling edges of first curve as trigger",
    "Use both edges of first curve as trigger",
    "Auto synchronize rising edge",
    "Auto synchronize falling edge",
    "Auto synchronize both edges",
    "Use rising edges of first curve for synchronization",
    "Use falling edges of first curve for synchronization",
    "Use both edges of first curve for synchronization",
};
// Compares the counts alone; names in the wrong order would still compile.
static_assert(std::size(triggerModeNames) == cEyeDiagramAnalysisOptions::trigger_mode_last + 1,
              "one name per trigger mode");

// Fills up by position: with two entries present and three defaults, just the third is appended.
// Surplus entries stay.
template <class T>
void completeEntries(std::vector<T>& entries, std::initializer_list<T> defaults) {
  size_t index = 0;
  for (const T& value : defaults) {
    if (index++ >= entries.size()) entries.push_back(value);
  }
}

std::string eyeModeLowerCase(std::string text) {
  // tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

cEyeDiagramAnalysisOptions::cEyeDiagramAnalysisOptions() {
  clearOptionVectors();
  completeWithDefaults();
}

cEyeDiagramAnalysisOptions::cEyeDiagramAnalysisOptions(const cAnalysisOptions& stored) {
  if (stored.kind == analysis_eye_diagram) {
    // Assigns the base part alone, which holds the whole record. It may have fewer entries than
    // expected, so the defaults are filled in afterwards.
    static_cast<cAnalysisOptions&>(*this) = stored;
  } else {
    clearOptionVectors();
  }
  completeWithDefaults();
}

void cEyeDiagramAnalysisOptions::completeWithDefaults() {
  kind = analysis_eye_diagram;
  const double nan = std::nan("");
  // The position in each list is the index used by the accessors: 40 and 60 are entries 7 and 8,
  // the limits of the level window. A new entry belongs at the end, or stored records would be
  // read with shifted meanings.
  completeEntries<double>(doubleOptions,
                          {2e-10, 2.0, 2.0, 0.0, 1.0, 0.0, 1.0, 40.0, 60.0, 20.0, 80.0, nan, nan, 50.0, 50.0});
  completeEntries<bool>(flagOptions, {true, false, false, true, true, false});
  completeEntries<uint32_t>(unsignedOptions, {0, 0, 0});
}

void cEyeDiagramAnalysisOptions::setDefaults() {
  // Has to come first, since completing keeps the entries it finds.
  clearOptionVectors();
  completeWithDefaults();
}

void cEyeDiagramAnalysisOptions::restrictToInterval(double start, double end) {
  setFlagRestrictToInterval(true);
  setIntervalStart(start);
  setIntervalEnd(end);
}

void cEyeDiagramAnalysisOptions::resetRestrictToInterval() {
  setFlagRestrictToInterval(false);
  setIntervalStart(std::nan(""));
  setIntervalEnd(std::nan(""));
}

std::string cEyeDiagramAnalysisOptions::getTriggerModeAsString(unsigned mode) {
  // The empty text doubles as the end mark for the listing below.
  return mode < std::size(triggerModeNames) ? triggerModeNames[mode] : "";
}

void cEyeDiagramAnalysisOptions::getTriggerModesAsString(std::vector<std::string>& names) {
  names.clear();
  for (unsigned mode = 0;; ++mode) {
    std::string name = getTriggerModeAsString(mode);
    if (name.empty()) return;
    names.push_back(std::move(name));
  }
}

// The whole text must match, without trimming: "AUTO_TRIGGER_BOTH_EDGES" becomes "auto trigger
// both edges" and selects mode 4.
void cEyeDiagramAnalysisOptions::setTriggerMode(const std::string& name) {
  setTriggerMode(0u);
  std::string wanted = eyeModeLowerCase(name);
  for (char& c : wanted) {
    if (c == '_') c = ' ';
  }
  for (unsigned mode = 0; mode < std::size(triggerModeNames); ++mode) {
    if (eyeModeLowerCase(triggerModeNames[mode]) == wanted) {
      setTriggerMode(mode);
      return;
    }
  }
}

// Covers modes 2 to 4 and 8 to 10, relying on each group being numbered in a row.
bool cEyeDiagramAnalysisOptions::checkAutoTrigger() const {
  const unsigned mode = getTriggerMode();
  return (mode >= trigger_auto_rising && mode <= trigger_auto_both) ||
         (mode >= synchronize_auto_rising && mode <= synchronize_auto_both);
}

// The modes for both edges answer true here and in the falling test; the two fixed-period modes
// answer false in both.
bool cEyeDiagramAnalysisOptions::checkRisingEdgeTrigger() const {
  switch (getTriggerMode()) {
    case trigger_auto_rising:
    case trigger_auto_both:
    case trigger_first_curve_rising:
    case trigger_first_curve_both:
    case synchronize_auto_rising:
    case synchronize_auto_both:
    case synchronize_first_curve_rising:
    case synchronize_first_curve_both: return true;
    default: return false;
  }
}

bool cEyeDiagramAnalysisOptions::checkFallingEdgeTrigger() const {
  switch (getTriggerMode()) {
    case trigger_auto_falling:
    case trigger_auto_both:
    case trigger_first_curve_falling:
    case trigger_first_curve_both:
    case synchronize_auto_falling:
    case synchronize_auto_both:
    case synchronize_first_curve_falling:
    case synchronize_first_curve_both: return true;
    default: return false;
  }
}

// Covers modes 5 to 7 and 11 to 13, so it is never true together with checkAutoTrigger.
bool cEyeDiagramAnalysisOptions::checkExternalTrigger() const {
  const unsigned mode = getTriggerMode();
  return (mode >= trigger_first_curve_rising && mode <= trigger_first_curve_both) ||
         (mode >= synchronize_first_curve_rising && mode <= synchronize_first_curve_both);
}

bool cEyeDiagramAnalysisOptions::checkSynchronization() const {
  const unsigned mode = getTriggerMode();
  // The two synchronising groups adjoin, so one range from 8 to 13 covers them.
  return mode >= synchronize_auto_rising && mode <= synchronize_first_curve_both;
}

}  // namespace ox3
