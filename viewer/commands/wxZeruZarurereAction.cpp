#include "viewer/commands/wxZeruZarurereAction.h"

wxZeruZarurereAction::wxZeruZarurereAction(const std::string& plotName, act_type number, bool flagArgument)
    : ox3::cOxAction(number), plotName(plotName), flagArgument(flagArgument) {}

wxZeruZarurereAction::wxZeruZarurereAction(const std::string& plotName, act_type number)
    : ox3::cOxAction(number), plotName(plotName) {}

wxZeruZarurereAction::wxZeruZarurereAction(bool flagAllPlots, act_type number)
    : ox3::cOxAction(number), flagAllPlots(flagAllPlots) {}

wxZeruZarurereAction::wxZeruZarurereAction(bool flagAllPlots, act_type number, const std::string& stringArgument)
    : ox3::cOxAction(number, stringArgument), flagAllPlots(flagAllPlots) {}

wxZeruZarurereAction::wxZeruZarurereAction(bool flagAllPlots, act_type number, bool flagArgument)
    : ox3::cOxAction(number), flagAllPlots(flagAllPlots), flagArgument(flagArgument) {}

wxZeruZarurereAction::wxZeruZarurereAction(const std::string& plotName, act_type number,
                                           const std::string& stringArgument)
    : ox3::cOxAction(number, stringArgument), plotName(plotName) {}

wxZeruZarurereAction::wxZeruZarurereAction(act_type number, long long i1) : ox3::cOxAction(number, i1) {
  clearFlags();
}

wxZeruZarurereAction::wxZeruZarurereAction(act_type number, long long i1, long long i2)
    : ox3::cOxAction(number, i1, i2) {
  clearFlags();
}

wxZeruZarurereAction::wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3)
    : ox3::cOxAction(number, i1, i2, i3) {
  clearFlags();
}

wxZeruZarurereAction::wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3, long long i4)
    : ox3::cOxAction(number, i1, i2, i3, i4) {
  clearFlags();
}

wxZeruZarurereAction::wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3, long long i4,
                                           long long i5)
    : ox3::cOxAction(number, i1, i2, i3, i4, i5) {
  clearFlags();
}

wxZeruZarurereAction::wxZeruZarurereAction(act_type number, long long i1, long long i2, long long i3, long long i4,
                                           long long i5, long long i6)
    : ox3::cOxAction(number, i1, i2, i3, i4, i5, i6) {
  clearFlags();
}

void wxZeruZarurereAction::clear() {
  ox3::cOxAction::clear();
  clearFlags();
  plotName.clear();
  doubleArguments.clear();
  failureReason.clear();
}

void wxZeruZarurereAction::clearFlags() {
  flagAllPlots = false;
  flagArgument = false;
  objectPointer = nullptr;
  flagFound = false;
  flagNewCurves = false;
  flagUseWidgetUnderMouse = false;
  flagQueueAsCommand = false;
}

double wxZeruZarurereAction::getDoubleArg(unsigned index, double defaultValue) const {
  return index < doubleArguments.size() ? doubleArguments[index] : defaultValue;
}

bool wxZeruZarurereAction::getDoubleArgAsBool(unsigned index, bool defaultValue) const {
  if (index >= doubleArguments.size()) {
    return defaultValue;
  }
  // NaN compares unequal to 0.0 and so reads as true; -0.0 equals it.
  return doubleArguments[index] != 0.0;
}
