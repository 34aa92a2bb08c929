/*
 * Turns a page selection and a plot mode into requests to the controller: add curves, take them
 * out, place or clear annotations. The show functions store the selection in contents_;
 * showCurvesFromContents later combines it with the mode's flags, asks the devices for their curve
 * definitions and sends one request per admitted curve. plotCurves_ records what was sent under
 * each plot name. The annotation path reads that record, and then the samples in the curve's
 * section, before it asks for anything, so a curve has to be shown before it can be annotated.
 */
#include "app/views/cZelPlotWidgetCommon.h"

#include <algorithm>
#include <cmath>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxMutex.h"
#include "base/text/cOxString.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/model/cDevice.h"

using ox3::cDeviceProperty;

namespace {

// The first kind that matches decides alone, so a later flag cannot admit a curve that an earlier
// check has claimed. A curve of none of the four kinds is refused even with every flag true.
bool admitted(zel::cCurveDefinition& curve, bool voltages, bool currents, bool temperatures, bool powers) {
  if (curve.checkIsVoltage()) return voltages;
  if (curve.checkIsCurrent()) return currents;
  if (curve.checkIsTemperature()) return temperatures;
  if (curve.checkIsPower()) return powers;
  return false;
}

// The sample at a place in time order of a ring that may have wrapped.
double inTimeOrder(const cOxWpDataRingBuffer<double>& buffer, unsigned place) {
  // With 5 samples and the oldest in slot 3, places 0 to 4 read slots 3, 4, 0, 1, 2. The buffer
  // must not be empty, because the remainder would then divide by zero.
  return buffer.slot((buffer.oldestSlot() + place) % buffer.size());
}

// True when the curve has a value at t as the viewer finds it: t on a
// sample, or on the line between two samples one after the other, of
// numbers, among the samples the viewer has taken (it copies the live
// curves on its own refresh, so the newest readings may not be its yet).
// Where the device gave no reading the curve holds NaN, and the viewer
// places no annotation there. Each sample keeps the time it was read at,
// so after a clock set back the newer samples lie left of the older ones:
// no order of the times is relied on. A run of equal readings moves its
// last sample on in time after the viewer took it: the viewer's sample
// stays where it was until its next copy. The section's mutex is held by
// the caller.
bool curveHasValueAt(const cOxWpDataSection& section, int32_t variable, double t) {
  const auto& variables = section.variables();
  // A definition may carry an index the section does not have. Passing this test also proves that
  // there is at least one variable, which the calls of front() below rely on.
  if (variable < 0 || static_cast<size_t>(variable) >= variables.size()) return false;
  const cOxWpDataVariable& curve = variables[static_cast<size_t>(variable)];
  const cOxWpDataRingBuffer<double>& values = curve.yBuffer();
  const bool ownTimes = section.hasSeparateXValuesLocked();
  // Without x values of its own a curve shares the times of variable 0.
  const cOxWpDataRingBuffer<double>& times = ownTimes ? curve.xBuffer() : variables.front().yBuffer();
  // Value and time are read by the same place number, so the rings must be equally long for the
  // two to belong together. The empty case has to end here because inTimeOrder divides by the
  // size.
  if (values.empty() || times.size() != values.size()) return false;
  unsigned taken = curve.handedOverSamplesLocked();
  // With shared times a sample counts only when both its value and its time were handed over: 100
  // values and 98 times leave 98 samples to look at.
  if (!ownTimes) taken = std::min(taken, variables.front().handedOverSamplesLocked());
  const auto timeTaken = [&](unsigned i) {
    // Only the last sample handed over can have had its time moved on since, so its time comes
    // from the record made at the hand-over. With taken at 4, places 0 to 2 read the ring and
    // place 3 reads that record. Shared times are read from the ring throughout.
    return ownTimes && i + 1 == taken ? curve.handedOverNewestXLocked() : inTimeOrder(times, i);
  };
  for (unsigned i = 0; i < taken; ++i) {
    const double x = timeTaken(i);
    const double y = inTimeOrder(values, i);
    // For samples (10, 1.5), (12, NaN), (14, 2.0), (16, 2.1), t = 14 hits a sample and t = 15 lies
    // between two numbers, so both give true. t = 13 gives false, because the line from 12 to 14
    // has no value at its start.
    if (std::isnan(y)) continue;
    if (x == t) return true;
    if (i == 0 || std::isnan(inTimeOrder(values, i - 1))) continue;
    const double before = timeTaken(i - 1);
    // Taking the smaller and the larger time lets a step backwards count too: samples at 20 and
    // then 15 cover t = 17. The ends are excluded here since the equality test above deals with
    // them.
    if (std::min(before, x) < t && t < std::max(before, x)) return true;
  }
  return false;
}

int32_t intArgument(const cZelAction& action, unsigned position) {
  // Starting at -1 makes an argument that is not written read as no index; the code that looks up
  // the selected crate treats a negative number as no crate.
  long long value = -1;
  action.getIntArgument(value, position);
  return static_cast<int32_t>(value);
}

}  // namespace

cZelPlotWidgetCommon::cZelPlotWidgetCommon(cZelGuiMainData& data, cZelVirtual& controller)
    : mainData_(data), controller_(controller) {}

// One flag of the three is enough. The answer narrows the base kinds to voltages here and makes
// the wrapper annotate across all plots.
bool cZelPlotWidgetCommon::checkSingleDeviceEdition() const {
  return mainData_.mFlagUsedInQuarnZozZuzControl || mainData_.mFlagUsedInSingleDeviceTuvoLvHv ||
         mainData_.mFlagUsedInVorlekControl;
}

bool cZelPlotWidgetCommon::showOverview(cZelAction&) {
  // A fresh object drops the crate, slot and channel of the earlier selection, so no old index
  // survives a change of level.
  contents_ = zel::cPageContents();
  contents_.mPageType = zel::page_system;
  return true;
}

bool cZelPlotWidgetCommon::showCrate(cZelAction& action) {
  contents_ = zel::cPageContents();
  contents_.mPageType = zel::page_crate;
  contents_.mCrate = intArgument(action, 0);
  return true;
}

bool cZelPlotWidgetCommon::showSlot(cZelAction& action) {
  // showCrate replaces the whole selection, so it must run before the slot is stored; its page
  // type is then overwritten. Through this chain a channel action with the integers 2, 5, 7 ends
  // as crate 2, slot 5, channel 7.
  showCrate(action);
  contents_.mPageType = zel::page_module;
  contents_.mSlot = intArgument(action, 1);
  return true;
}

bool cZelPlotWidgetCommon::showChannel(cZelAction& action) {
  showSlot(action);
  contents_.mPageType = zel::page_channel;
  contents_.mChannel = intArgument(action, 2);
  return true;
}

// The action is local and gone on return, so this suits only requests whose return values nobody
// needs. Requests with arguments or an answer are built by their callers.
void cZelPlotWidgetCommon::request(unsigned type, const std::string& plot) {
  cZelAction action(type, plot);
  controller_.zelVirtualCallBack(action);
}

void cZelPlotWidgetCommon::removeCurves(bool upper, bool lower) {
  for (const auto& [flagged, plot] : {std::pair{upper, &upperName_}, std::pair{lower, &lowerName_}}) {
    if (!flagged || plot->empty()) continue;
    request(zel::act_remove_curves_request, *plot);
    // Forgetting the curves together with the request keeps checkPlotHoldsCurve truthful;
    // otherwise annotations would still be asked for on curves that were taken out.
    plotCurves_.erase(*plot);
  }
}

bool cZelPlotWidgetCommon::checkPlotHoldsCurve(const std::string& plot, uint64_t section, int32_t variable) const {
  const std::pair<uint64_t, int32_t> curve{section, variable};
  // The star is no plot name but a wildcard: one plot holding the curve is enough. A name that was
  // never given a curve simply yields false.
  if (plot == "*") {
    return std::any_of(plotCurves_.begin(), plotCurves_.end(),
                       [&](const auto& given) { return given.second.count(curve) != 0; });
  }
  const auto given = plotCurves_.find(plot);
  return given != plotCurves_.end() && given->second.count(curve) != 0;
}

void cZelPlotWidgetCommon::clearAnnotations() {
  request(zel::act_clear_annotations_request, upperName_);
  if (!lowerName_.empty()) request(zel::act_clear_annotations_request, lowerName_);
}

void cZelPlotWidgetCommon::baseKinds(bool& voltages, bool& currents, bool& temperatures, bool& powers) const {
  // In a single-device edition the four plot flags of the main data are not consulted at all.
  if (checkSingleDeviceEdition()) {
    voltages = true;
    currents = temperatures = powers = false;
    return;
  }
  voltages = mainData_.mFlagPlotVoltages;
  currents = mainData_.mFlagPlotCurrents;
  temperatures = mainData_.mFlagPlotTemperatures;
  powers = mainData_.mFlagPlotPowers;
}

void cZelPlotWidgetCommon::getFlags(bool& voltages, bool& currents, bool& temperatures, bool& powers,
                                    bool& twoPlots) const {
  baseKinds(voltages, currents, temperatures, powers);
  twoPlots = mode_ == zel::act_plot_mode_two_plots;
  // The mode overrides the base kinds but leaves powers as it was. In the powers mode with
  // mFlagPlotPowers false, the result is voltages and currents without powers. Mode 0 and the
  // hidden mode fall to the default and keep the base kinds.
  switch (mode_) {
    case zel::act_plot_mode_voltages: voltages = true, currents = false, temperatures = false; break;
    case zel::act_plot_mode_currents: voltages = false, currents = true, temperatures = false; break;
    case zel::act_plot_mode_temperatures: voltages = false, currents = false, temperatures = true; break;
    case zel::act_plot_mode_powers:
    case zel::act_plot_mode_two_plots: voltages = true, currents = true, temperatures = false; break;
    default: break;
  }
}

void cZelPlotWidgetCommon::showCurvesFromContents() {
  // Cleared once here, before either plot is filled, because showCurvesForProperty only sets it.
  // Clearing it per plot would let the lower plot wipe out what the upper one found.
  curvesAwaitViewer_ = false;
  bool voltages = false, currents = false, temperatures = false, powers = false, twoPlots = false;
  getFlags(voltages, currents, temperatures, powers, twoPlots);
  if (!twoPlots) {
    showCurvesFromContents(voltages, currents, temperatures, powers, upperName_);
    return;
  }
  // Voltages go to the upper plot and currents to the lower one, whatever the flags say; powers
  // may appear in both, and temperatures are left out.
  showCurvesFromContents(true, false, false, powers, upperName_);
  showCurvesFromContents(false, true, false, powers, lowerName_);
}

void cZelPlotWidgetCommon::showCurvesFromContents(bool voltages, bool currents, bool temperatures, bool powers,
                                                  const std::string& plot) {
  if (plot.empty()) return;
  request(zel::act_sliding_plot_request, plot);
  if (contents_.mPageType != zel::page_system) {
    // The sign is tested before the cast, since -1 would otherwise be looked up as crate
    // 4294967295.
    ox3::cDevice* device = contents_.mCrate < 0 ? nullptr : mainData_.findCrate(static_cast<uint32_t>(contents_.mCrate));
    showCurvesForDevice(device, voltages, currents, temperatures, powers, plot);
    return;
  }
  // On the system page curves are requested only when the overview is the only page in use; then
  // every managed device contributes its own.
  if (!mainData_.checkIfOnlyOverviewIsUsed()) return;
  for (const auto& device : mainData_.getManagedDevices())
    showCurvesForDevice(device.get(), voltages, currents, temperatures, powers, plot);
}

void cZelPlotWidgetCommon::showCurvesForDevice(ox3::cDevice* device, bool voltages, bool currents,
                                               bool temperatures, bool powers, const std::string& plot) {
  if (device == nullptr) return;
  cDeviceProperty property;
  property.clear();
  // The property comes from the selection and not from the device, so in the loop over all devices
  // each one is asked the same question.
  contents_.convert(property);
  showCurvesForProperty(device, property, voltages, currents, temperatures, powers, plot);
}

bool cZelPlotWidgetCommon::showCurvesForProperty(ox3::cDevice* device, const cDeviceProperty& property,
                                                 bool voltages, bool currents, bool temperatures, bool powers,
                                                 const std::string& plot) {
  if (device == nullptr) return false;
  std::vector<zel::cCurveDefinition> curves;
  device->deviceVirtualGetAssociatedCurves(property, curves);
  const unsigned hardware = device->deviceVirtualGetHardwareType(property);
  bool any = false;
  for (zel::cCurveDefinition& curve : curves) {
    if (!admitted(curve, voltages, currents, temperatures, powers)) continue;
    const uint64_t section = curve.getSectionId();
    // Only admitted curves reach this test, so a curve of an unwanted kind does not keep the
    // caller waiting. The others are still added.
    if (section == 0) {
      curvesAwaitViewer_ = true;
      continue;
    }
    // The device's hardware type for this property chooses the request: 225 for type 1, 226 for
    // any other. Both carry the same two integers.
    cZelAction add(hardware == 1 ? 225 : 226, plot);
    add.setIntArgument(static_cast<long long>(section), 0);
    add.setIntArgument(curve.mVariableIndex, 1);
    controller_.zelVirtualCallBack(add);
    // The pair noted here is the one annotate looks up later. A curve shown twice is requested
    // twice but recorded once.
    plotCurves_[plot].insert({section, curve.mVariableIndex});
    any = true;
  }
  return any;
}

void cZelPlotWidgetCommon::getAssociatedCurves(ox3::cDevice* device, unsigned crate, unsigned slot,
                                               unsigned channel, std::vector<zel::cCurveDefinition>& curves) {
  curves.clear();
  if (device == nullptr) return;
  cDeviceProperty property;
  property.clear();
  property.crateIndex = crate;
  property.slotIndex = slot;
  property.channelIndex = channel;
  // The indexes are unsigned, so a -1 passed through a cast arrives as 4294967295 and counts as
  // absent. Slot 3 with such a channel gives type_module; when the slot is absent too, the result
  // is type_crate.
  property.type = channel <= 10000 ? ox3::deviceProperty::type_channel
                  : slot <= 10000  ? ox3::deviceProperty::type_module
                                   : ox3::deviceProperty::type_crate;
  device->deviceVirtualGetAssociatedCurves(property, curves);
}

bool cZelPlotWidgetCommon::annotate(const std::vector<zel::cCurveDefinition>& given, const std::string& text,
                                    long long milliseconds, bool voltages, bool currents, bool temperatures,
                                    bool powers, const std::string& plot, bool onlyFirst) {
  std::vector<zel::cCurveDefinition> curves = given;
  // Section times are compared in seconds, so 1500 ms becomes 1.5; the request itself carries the
  // milliseconds unchanged.
  const double t = static_cast<double>(milliseconds) * 0.001;
  // The annotation goes to the viewer as one command line: a message that
  // ends a line of its own ("Connected to ….\n") would cut it.
  ox3::cOxString line(text);
  line.replaceNewlineBySpace();
  line.trim();
  bool any = false;
  for (zel::cCurveDefinition& curve : curves) {
    // The null test must precede the lock below, which goes through the section pointer.
    if (!admitted(curve, voltages, currents, temperatures, powers) || curve.mSection == nullptr) continue;
    if (!checkPlotHoldsCurve(plot, curve.getSectionId(), curve.mVariableIndex)) continue;
    bool readable = false;
    {
      // The lock ends with the inner block, so no controller code runs while the section is
      // locked.
      ox3::cOxScopedLock lock(curve.mSection->mutex());
      readable = curveHasValueAt(*curve.mSection, curve.mVariableIndex, t);
    }
    if (!readable) continue;
    cZelAction place(zel::act_annotate_curve_request, plot, std::string(line));
    place.setIntArgument(static_cast<long long>(curve.getSectionId()), 0);
    place.setIntArgument(curve.mVariableIndex, 1);
    place.setIntArgument(milliseconds, 2);
    controller_.zelVirtualCallBack(place);
    any = true;
    // The first curve means the first that passed all tests, not the first of the list: one
    // without a reading at this time is passed over.
    if (onlyFirst) break;
  }
  return any;
}

bool cZelPlotWidgetCommon::annotateMessage(cZelAction& action, bool voltages, bool currents, bool temperatures,
                                           bool powers, const std::string& plot, bool onlyFirst) {
  long long crate = 0, slot = 0, channel = 0, time = 0;
  // All four integers are required, and a missing one ends the attempt before a device is looked
  // up. The crate comes from the message and not from the selection, so a message about a device
  // out of view is stopped only later, by the check that the plot holds the curve.
  if (!action.getIntArgument(crate, 0) || !action.getIntArgument(slot, 1) || !action.getIntArgument(channel, 2) ||
      !action.getIntArgument(time, 3))
    return false;
  const std::string text = action.getStringArgument(0);
  if (text.empty()) return false;
  ox3::cDevice* device = mainData_.findCrate(static_cast<uint32_t>(crate));
  if (device == nullptr) return false;
  std::vector<zel::cCurveDefinition> curves;
  getAssociatedCurves(device, static_cast<unsigned>(crate), static_cast<unsigned>(slot),
                      static_cast<unsigned>(channel), curves);
  return annotate(curves, text, time, voltages, currents, temperatures, powers, plot, onlyFirst);
}

bool cZelPlotWidgetCommon::annotateOtherMessage(cZelAction& action, bool voltages, bool currents,
                                                bool temperatures, bool powers, const std::string& plot,
                                                bool onlyFirst) {
  long long time = 0;
  if (!action.getIntArgument(time, 0)) return false;
  const std::string text = action.getStringArgument(0);
  if (text.empty()) return false;
  ox3::cDevice* device = contents_.mCrate < 0 ? nullptr : mainData_.findCrate(static_cast<uint32_t>(contents_.mCrate));
  if (device == nullptr) return false;
  cDeviceProperty property;
  property.clear();
  // The message names no device, so the selection supplies both the crate and the level. The
  // curves found are thus those the page itself would ask for.
  contents_.convert(property);
  std::vector<zel::cCurveDefinition> curves;
  device->deviceVirtualGetAssociatedCurves(property, curves);
  return annotate(curves, text, time, voltages, currents, temperatures, powers, plot, onlyFirst);
}

bool cZelPlotWidgetCommon::annotateMessage(cZelAction& action) {
  bool voltages = false, currents = false, temperatures = false, powers = false, twoPlots = false;
  getFlags(voltages, currents, temperatures, powers, twoPlots);
  if (!twoPlots) return annotateMessage(action, voltages, currents, temperatures, powers, upperName_, true);
  // The lower plot is tried only when the upper one took nothing, so a message appears once: on a
  // voltage curve, or an admitted power curve, if one has a reading then, else in the lower plot.
  return annotateMessage(action, true, false, false, powers, upperName_, true) ||
         annotateMessage(action, false, true, false, powers, lowerName_, true);
}

bool cZelPlotWidgetCommon::annotateOtherMessage(cZelAction& action) {
  bool voltages = false, currents = false, temperatures = false, powers = false, twoPlots = false;
  getFlags(voltages, currents, temperatures, powers, twoPlots);
  if (!twoPlots) return annotateOtherMessage(action, voltages, currents, temperatures, powers, upperName_, true);
  // The same order of plots as for device messages, again with at most one annotation.
  return annotateOtherMessage(action, true, false, false, powers, upperName_, true) ||
         annotateOtherMessage(action, false, true, false, powers, lowerName_, true);
}
