/*
 * Write requests arrive as properties, are spread over channels or modules where the call asks for
 * it, and wait in actionQueue until they are fetched for sending. Reads are resolved by module and
 * channel index and filled in from the collection found there. Not-written notices join the two
 * paths: one overrides its channel's status until a write reaching that channel is accepted.
 * Indices are positions in moduleList, so notices are dropped together with the list. The claimed
 * curve sections outlive the list, which lets a module identified again take its earlier section
 * back.
 */
#include "devices/quarn/cConnectionData.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/cOxMutex.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/model/writeWords.h"
#include "devices/zel/cCurveDefinition.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

// Indices from this value up name the module itself (channel) or the
// whole connection (module).
constexpr uint32_t wholeTarget = 10000;

constexpr uint32_t noIndex = cDeviceProperty::noIndex;

// Queues a copy of every property for each channel below `channels`,
// channel by channel; `module`, when given, replaces the copies' module.
void queuePerChannel(std::list<cDeviceProperty>& queue,
                     const std::vector<cDeviceProperty>& properties, size_t channels,
                     std::optional<uint32_t> module) {
  // Channels form the outer loop, so a channel gets its whole set of properties before the next
  // one starts: A and B on two channels are queued as A0, B0, A1, B1.
  for (uint32_t c = 0; c < channels; ++c) {
    for (const cDeviceProperty& property : properties) {
      cDeviceProperty copy = property;
      // Without a `module` each copy keeps the slot index its own property came with.
      if (module) copy.slotIndex = *module;
      copy.channelIndex = c;
      queue.push_back(copy);
    }
  }
}

}  // namespace

cConnectionData::~cConnectionData() {
  actionQueue.clear();
  moduleList.clear();
}

// ------------------------------------------------------------------ look-ups

cDevicePropertyCollection* cConnectionData::findModule(const cDeviceProperty& property) {
  // An index of 10000 or more, meaning the whole connection, normally ends as null here too, so
  // callers use null for "not one listed module". The pointer leads into the vector and is valid
  // only until moduleList grows or is emptied.
  return property.slotIndex < moduleList.size() ? &moduleList[property.slotIndex] : nullptr;
}

const cDevicePropertyCollection* cConnectionData::findModule(const cDeviceProperty& property) const {
  return property.slotIndex < moduleList.size() ? &moduleList[property.slotIndex] : nullptr;
}

// Null has two causes: no such module, or a channel index past that module's channels. The second
// is how a module-level request (slot 0, channel 10000) is told from a channel request in the
// status and enumeration reads.
cDevicePropertyCollection* cConnectionData::findChannel(const cDeviceProperty& property) {
  cDevicePropertyCollection* module = findModule(property);
  if (module == nullptr || property.channelIndex >= module->channels.size()) return nullptr;
  return &module->channels[property.channelIndex];
}

const cDevicePropertyCollection* cConnectionData::findChannel(const cDeviceProperty& property) const {
  const cDevicePropertyCollection* module = findModule(property);
  if (module == nullptr || property.channelIndex >= module->channels.size()) return nullptr;
  return &module->channels[property.channelIndex];
}

bool cConnectionData::getChannelPropertyAsInteger(const cDeviceProperty& property,
                                                  property_type type, int& value) const {
  // When the channel does not exist the result is false and `value` is left as the caller set it.
  const cDevicePropertyCollection* channel = findChannel(property);
  return channel != nullptr && channel->getPropertyValueAsInteger(type, value);
}

bool cConnectionData::getChannelPropertyAsString(const cDeviceProperty& property,
                                                 property_type type, std::string& text) const {
  const cDevicePropertyCollection* channel = findChannel(property);
  return channel != nullptr && channel->getPropertyValueAsString(type, text);
}

// ------------------------------------------------- writes said as not written

void cConnectionData::noteNotWrittenLocked(uint32_t slot, uint32_t channel, const std::string& text) {
  // One notice is kept per channel; a later one replaces the earlier text. The indices are not
  // checked against moduleList.
  notWrittenNotices_[{slot, channel}] = text;
}

std::string cConnectionData::notWrittenNoticeLocked(uint32_t slot, uint32_t channel) const {
  // Looked up with find and not with operator[], which would need a non-const map and would add an
  // empty entry for each channel asked about.
  const auto found = notWrittenNotices_.find({slot, channel});
  return found == notWrittenNotices_.end() ? std::string() : found->second;
}

void cConnectionData::clearNotWrittenLocked(uint32_t slot, uint32_t channel) {
  notWrittenNotices_.erase({slot, channel});
}

void cConnectionData::forgetModulesLocked() {
  // The queue and ownCurveSections_ are left as they are. The latter is what findIdleCurveSection
  // searches when the modules are identified again.
  moduleList.clear();
  notWrittenNotices_.clear();
}

// A write to one channel answers that channel's notice; any other write
// (all channels, the module, the connection) those of every channel it
// may reach.
void cConnectionData::clearNoticesOf(const cDeviceProperty& write) {
  if (notWrittenNotices_.empty()) return;
  // A write to slot 0, channel 3 erases only the notice {0, 3}; slot 0, channel 10000 erases those
  // of every channel of slot 0; slot 10000 erases them all.
  const bool oneChannel = write.slotIndex < wholeTarget && write.channelIndex < wholeTarget;
  std::erase_if(notWrittenNotices_, [&](const auto& notice) {
    if (oneChannel) return notice.first == std::make_pair(write.slotIndex, write.channelIndex);
    return write.slotIndex >= wholeTarget || notice.first.first == write.slotIndex;
  });
}

// --------------------------------------------------------------- write queue

bool cConnectionData::writeDataLocked(const cDeviceProperty& property,
                                      const device::cWriteDataOptions& /*options*/) {
  // The notice goes when the write is accepted, not when it is sent. The property is queued
  // unchanged whatever its type; expanding a clear-all into modules is done by the vector form.
  clearNoticesOf(property);
  actionQueue.push_back(property);
  return true;
}

bool cConnectionData::writeDataLocked(const std::vector<cDeviceProperty>& properties,
                                      const device::cWriteDataOptions& /*options*/) {
  for (const cDeviceProperty& property : properties) {
    clearNoticesOf(property);
    if (property.type != type_clear_events_of_all_modules) {
      actionQueue.push_back(property);
      continue;
    }
    // With three modules listed, one clear-all becomes three actions for slots 0, 1 and 2, each of
    // which can then wait for its own module. With no modules nothing is queued for it, and the
    // call still returns true.
    for (uint32_t m = 0; m < moduleList.size(); ++m) {
      cDeviceProperty copy = property;
      copy.type = type_module_clear_events;
      copy.crateIndex = 0;
      copy.slotIndex = m;
      copy.channelIndex = 0;
      actionQueue.push_back(copy);
    }
  }
  return true;
}

bool cConnectionData::writeDataAllCrateModulesLocked(const std::vector<cDeviceProperty>& properties,
                                                     const device::cWriteDataOptions& /*options*/) {
  // Refused before anything changes: with no modules the notices stay and nothing is queued.
  if (moduleList.empty()) return false;
  notWrittenNotices_.clear();
  for (const cDeviceProperty& property : properties) {
    cDeviceProperty copy = property;
    // Each property becomes a single action, not one per module. It is filed under slot 0, so it
    // waits while module 0 is busy, and noIndex as the channel makes describeWriteOf name the
    // module alone.
    copy.slotIndex = 0;
    copy.channelIndex = noIndex;
    actionQueue.push_back(copy);
  }
  return true;
}

bool cConnectionData::writeDataEntireCrateLocked(const cDeviceProperty& property,
                                                 const device::cWriteDataOptions& options) {
  return writeDataEntireCrateLocked(std::vector<cDeviceProperty>{property}, options);
}

bool cConnectionData::writeDataEntireCrateLocked(const std::vector<cDeviceProperty>& properties,
                                                 const device::cWriteDataOptions& /*options*/) {
  if (moduleList.empty()) return false;
  notWrittenNotices_.clear();
  // Every copy is redirected to module 0, whose channel count sets the number of actions: two
  // properties and four channels give eight. The emptiness check above is what makes front()
  // valid.
  queuePerChannel(actionQueue, properties, moduleList.front().channels.size(), 0);
  return true;
}

bool cConnectionData::writeDataEntireSlotLocked(const cDeviceProperty& property,
                                                const device::cWriteDataOptions& options) {
  return writeDataEntireSlotLocked(std::vector<cDeviceProperty>{property}, options);
}

bool cConnectionData::writeDataEntireSlotLocked(const std::vector<cDeviceProperty>& properties,
                                                const device::cWriteDataOptions& /*options*/) {
  // Must come first, because front() on an empty vector is undefined.
  if (properties.empty()) return false;
  // The first property decides for the whole vector: its module gives the channel count, and its
  // slot the notices to erase. The copies keep their own slot index, so the properties are
  // expected to name one module.
  const cDevicePropertyCollection* module = findModule(properties.front());
  if (module == nullptr) return false;
  std::erase_if(notWrittenNotices_,
                [&](const auto& notice) { return notice.first.first == properties.front().slotIndex; });
  queuePerChannel(actionQueue, properties, module->channels.size(), std::nullopt);
  return true;
}

void cConnectionData::getExecutableActionsFromQueueLocked(std::list<cDeviceProperty>& actions) {
  // Modules that already gave an action in this call. With A and B for module 0 and C for module
  // 1, both idle, A and C leave and B stays for a later call, so the order of writes within a
  // module is kept.
  std::set<uint32_t> served;
  for (auto it = actionQueue.begin(); it != actionQueue.end();) {
    const uint32_t module = it->slotIndex;
    // An action whose slot is not in the list has no module to wait for, so it leaves at once, and
    // several such actions may leave in the same call.
    if (module < moduleList.size()) {
      if (moduleList[module].pendingRequests != 0 || served.count(module) != 0) {
        ++it;
        continue;
      }
      served.insert(module);
    }
    // Splicing moves the list node without copying the property. The iterator has to step on
    // before the move, since afterwards the old one belongs to `actions` and the loop would walk
    // the wrong list.
    actions.splice(actions.end(), actionQueue, it++);
  }
}

void cConnectionData::getExecutableActionsFromQueueLocked(cDeviceProperty& action) {
  for (auto it = actionQueue.begin(); it != actionQueue.end(); ++it) {
    const uint32_t module = it->slotIndex;
    // Passing over a busy module lets a later action for another module overtake; actions for the
    // same module are all passed over with it and keep their order.
    if (module < moduleList.size() && moduleList[module].pendingRequests != 0) continue;
    action = *it;
    actionQueue.erase(it);
    // There is room for one action in flight. Fetching another before actionHandledLocked replaces
    // this one, which then no longer appears among the described writes. When nothing can be
    // fetched, both members stay as they were.
    actionInFlight_ = action;
    actionIsInFlight_ = true;
    return;
  }
}

// Static, so it has no module list to take a name from and always uses the index.
std::string cConnectionData::describeWrite(const cDeviceProperty& action) {
  return describeWriteOf(action, "module " + std::to_string(action.slotIndex));
}

std::string cConnectionData::describeWriteLocked(const cDeviceProperty& action, moduleNaming naming) const {
  // The index also serves as fallback when the slot is not in the list, for example after the
  // modules were forgotten while actions were still queued.
  if (naming == moduleNaming::byIndex || action.slotIndex >= moduleList.size()) return describeWrite(action);
  return describeWriteOf(action, moduleList[action.slotIndex].getModuleName(action.slotIndex));
}

std::string cConnectionData::describeWriteOf(const cDeviceProperty& action, const std::string& module) {
  if (action.channelIndex == cDeviceProperty::noIndex) return writeWords::describe(action, module);
  return writeWords::describe(action, "channel " + std::to_string(action.channelIndex) + " of " + module);
}

std::vector<std::string> cConnectionData::describeQueuedWritesLocked(moduleNaming naming) const {
  std::vector<std::string> lines;
  // The action in flight has already left actionQueue, so without this line it would be absent
  // from the list although it is not yet handled.
  if (actionIsInFlight_) lines.push_back(describeWriteLocked(actionInFlight_, naming));
  for (const cDeviceProperty& action : actionQueue) lines.push_back(describeWriteLocked(action, naming));
  return lines;
}

std::vector<std::string> cConnectionData::takeQueuedWritesLocked(moduleNaming naming) {
  // The lines must be made before the queue is cleared.
  std::vector<std::string> lines = describeQueuedWritesLocked(naming);
  actionQueue.clear();
  // Clearing the queue cannot reach an action already fetched, so this flag tells the reading
  // thread through writesWithdrawnLocked. It is set even when nothing was in flight. The action
  // itself keeps being described until actionHandledLocked is called.
  writesWithdrawn_ = true;
  return lines;
}

// -------------------------------------------------------------------- curves

bool cConnectionData::createCurvesLocked(cZelCurveData& curveData) {
  // The position in the list is passed on as the module index. The result is true whatever the
  // single modules return.
  for (unsigned i = 0; i < moduleList.size(); ++i) createCurvesLocked(i, curveData, moduleList[i]);
  return true;
}

bool cConnectionData::createCurvesLocked(unsigned index, cZelCurveData& curveData,
                                         cDevicePropertyCollection& module) {
  // A module that already feeds a section keeps it; the search for an idle one is only for modules
  // without any.
  if (module.curveSection != nullptr) return module.createModuleCurves(index, curveData);
  cOwnCurveSection own = describeCurveSection(index, module);
  const bool created = module.createModuleCurves(index, curveData, findIdleCurveSection(own));
  // Read only now, because the module gets its section, reused or new, during createModuleCurves.
  own.section = module.curveSection;
  const bool known =
      std::any_of(ownCurveSections_.begin(), ownCurveSections_.end(),
                  [&](const cOwnCurveSection& o) { return o.section == own.section; });
  // A reused section is already listed and must not be entered twice. A null one is kept out
  // because findIdleCurveSection dereferences every entry it matches.
  if (own.section != nullptr && !known) ownCurveSections_.push_back(own);
  return created;
}

cConnectionData::cOwnCurveSection cConnectionData::describeCurveSection(
    unsigned index, const cDevicePropertyCollection& module) {
  cOwnCurveSection own{module.getCurveSectionName(index), std::string(), nullptr};
  // The result is not needed: without a serial number the text stays empty, and two such modules
  // of the same name then compare as equal.
  module.getSerialNumberText(own.serial);
  return own;
}

cOxWpDataSection* cConnectionData::findIdleCurveSection(const cOwnCurveSection& wanted) const {
  for (const cOwnCurveSection& own : ownCurveSections_) {
    if (own.moduleName != wanted.moduleName || own.serial != wanted.serial) continue;
    // Separates modules that share name and serial text. If the first of two has taken section A,
    // the second finds A fed and goes on to the next match instead of writing into the same
    // curves.
    const bool fed =
        std::any_of(moduleList.begin(), moduleList.end(), [&](const cDevicePropertyCollection& m) {
          return m.curveSection == own.section;
        });
    if (fed) continue;
    // Both flags are read under the section's own mutex, which is separate from the device mutex
    // the caller holds. A closed or released section is passed over, and the search goes on.
    cOxScopedLock lock(own.section->mutex());
    if (!own.section->isClosedLocked() && !own.section->isReleasedLocked()) return own.section;
  }
  return nullptr;
}

void cConnectionData::getAssociatedCurvesLocked(const cDeviceProperty& property,
                                                std::vector<zel::cCurveDefinition>& curves) {
  // Emptied once, here, and not between modules, so the loop below hands the same vector to each
  // of them.
  curves.clear();
  if (const cDevicePropertyCollection* module = findModule(property)) {
    module->getAssociatedCurvesModule(property, curves);
    return;
  }
  for (const cDevicePropertyCollection& module : moduleList) {
    module.getAssociatedCurvesModule(property, curves);
  }
}

// ------------------------------------- spreadsheet, status messages, options

bool cConnectionData::defineSpreadsheetRowLocked(const cDeviceProperty& node,
                                                 std::vector<cDeviceProperty>& row) {
  if (node.type == type_system || node.type == type_crate) {
    // Each module is represented by its first channel, and modules without channels are skipped.
    // The result is true even if no module contributed; the module case below returns false
    // instead.
    for (const cDevicePropertyCollection& module : moduleList) {
      if (!module.channels.empty()) module.channels.front().defineSpreadsheetRow(node, row);
    }
    return true;
  }
  if (node.type == type_module) {
    const cDevicePropertyCollection* module = findModule(node);
    if (module == nullptr || module->channels.empty()) return false;
    return module->channels.front().defineSpreadsheetRow(node, row);
  }
  return false;
}

std::string cConnectionData::generateLogMessageForModuleStatusChange(unsigned module,
                                                                     bool responding,
                                                                     unsigned& severity) {
  // Set before the range checks, so an unknown module gives an empty message with severity 0 and
  // not a value left over from the caller.
  severity = 0;
  if (module >= moduleList.size()) return std::string();
  return moduleList[module].generateLogMessageForModuleStatusChange(responding, severity);
}

std::string cConnectionData::generateLogMessageForChannelStatusChange(unsigned module,
                                                                      unsigned channel,
                                                                      bool responding,
                                                                      unsigned& severity) {
  severity = 0;
  if (module >= moduleList.size()) return std::string();
  cDevicePropertyCollection& owner = moduleList[module];
  if (channel >= owner.channels.size()) return std::string();
  // A channel counts as responding only if its module does too, so a silent module makes all its
  // channels silent in the messages.
  return owner.channels[channel].generateLogMessageForChannelStatusChange(
      responding && owner.moduleResponding, severity);
}

void cConnectionData::checkAvailabilityOfOptions(const std::string& firmware, double release,
                                                 bool& option1, bool& option2, bool& option3,
                                                 bool& option4, bool& option5, bool& option6,
                                                 bool& option7, bool& option8, bool& option9,
                                                 bool& option10, bool& option11) const {
  // Every option gets a value here, so the branches below only state what differs. A new branch
  // starts from options 1 and 3 on and the rest off.
  option1 = true;
  option2 = false;
  option3 = true;
  option4 = false;
  option5 = false;
  option6 = false;
  option7 = false;
  option8 = false;
  option9 = false;
  option10 = false;
  option11 = false;
  // Names are compared exactly; an empty or unlisted one ends in the last branch. The limits lie
  // halfway between two-decimal releases, which avoids testing doubles for equality: 1.11 leaves
  // option3 off, 1.12 turns it on.
  if (firmware == "N06C2") {
    option1 = false;
    option3 = release > 1.115;
    option5 = release > 1.205;
    option10 = release > 2.055;
  } else if (firmware == "E08F2") {
    option4 = option5 = option6 = option10 = true;
  } else if (firmware == "N04C2") {
    option2 = option4 = option7 = option8 = option10 = true;
    option5 = release > 1.235;
  } else if (firmware == "MICC" || firmware == "MICP") {
    option4 = option8 = option11 = true;
    option5 = release > 4.145;
    // Release 4.12 shows the two limits apart: it is above 4.085, so option10 is on, but not above
    // 4.145, so option5 stays off.
    option10 = release > 4.085;
  } else if (firmware == "H101C0" || firmware == "H101C1" || firmware == "H201C0") {
    option4 = option5 = option8 = option9 = true;
  } else {
    option4 = option5 = option8 = option10 = true;
  }
}

// ----------------------------------------------------------------- GUI reads

bool cConnectionData::updateDataImpl(cDeviceProperty& request, bool connected) {
  cDevicePropertyCollection* module = findModule(request);
  if (module == nullptr) return false;
  // May be null while the module exists. Cases that read the channel check for it themselves.
  cDevicePropertyCollection* channel = findChannel(request);

  if (request.channelIndex < wholeTarget) {
    switch (static_cast<int>(request.type)) {
      case type_channel:
      case type_channel_name_row:
        // Answered even for a channel the module does not have; the name then comes from the index
        // and the status stays undefined.
        return updateModuleOutputName(request, connected);
      case type_vmeas:
      case type_vterm:
      case type_imeas:
      case type_vset:
      case type_iset:
      case type_voltage_ramp_speed:
      case type_minimum_sense_voltage:
      case type_maximum_sense_voltage:
      case type_maximum_temperature:
      case type_maximum_load_power:
      case type_current_ramp_speed:
      case type_delayed_trip_time:
      case type_trip_current_1st_measurement_range_ma_range:
      case type_trip_current_2nd_measurement_range_ua_range:
      case type_software_current_trip:
      case type_nominal_voltage:
      case type_nominal_current:
      case type_vbound:
      case type_ibound:
      case type_voltage_rise_rate:
      case type_voltage_fall_rate: {
        // The two rates are module settings shown on every channel.
        const bool ofModule =
            request.type == type_voltage_rise_rate || request.type == type_voltage_fall_rate;
        const cDevicePropertyCollection* source = ofModule ? module : channel;
        float value = 0.0f;
        // On failure the request is returned unchanged, since its fields are filled in only after
        // the value was read.
        if (source == nullptr || !source->getPropertyValueAsFloat(request.type, value)) {
          return false;
        }
        request.realValue = static_cast<double>(value);
        request.dataType = data_double;
        request.setReadWriteFromType();
        return true;
      }
      case type_measured_channel_temperature: {
        // The value is kept by the module under another type, so the request borrows that type for
        // the look-up. It is put back on success and on failure, so the caller sees the type it
        // asked for.
        request.type = type_module_temperature_518;
        const bool found = module->updateProperty(request);
        request.type = type_measured_channel_temperature;
        return found;
      }
      case type_status_453:
        return updateStatusStringAndType(request, connected);
      default:
        return channel != nullptr && channel->updateProperty(request);
    }
  }

  switch (static_cast<int>(request.type)) {
    case type_module:
    case type_module_row:
      request.name = module->getModuleName(request.slotIndex);
      request.text = request.name;
      request.status = module->computeModuleStatus(connected);
      return true;
    case type_module_is_high_voltage:
      request.dataType = data_uint32;
      request.setIntegerValue(1);
      return true;
    case type_interface_kind:
      request.setIntegerValue(zel::interface_quarn_hv_module);
      return true;
    case type_serial_number: {
      // Here the replaced type stays in the request. The text is made after the update because it
      // is derived from the value just stored.
      request.type = type_serial_number_525;
      if (!module->updateProperty(request)) return false;
      request.text = request.getValueAsString(true);
      return true;
    }
    case type_status_453:
      return updateStatusStringAndType(request, connected);
    default:
      return module->updateProperty(request);
  }
}

bool cConnectionData::updateStatusStringAndType(cDeviceProperty& request, bool connected) const {
  // Reset first, so a false return leaves no text or status from an earlier read in a reused
  // request.
  request.integerValue = 0;
  request.text.clear();
  request.dataType = data_text;
  request.writable = false;
  const cDevicePropertyCollection* module = findModule(request);
  if (module == nullptr) return false;
  device_status_type status = status_undefined;
  if (const cDevicePropertyCollection* channel = findChannel(request)) {
    request.text = channel->getChannelStatusAsString(status, connected && module->moduleResponding);
    // Has to follow the channel's own status call, which sets both text and status; the notice
    // then overrides the two together, even when the module is not responding.
    const std::string notice = notWrittenNoticeLocked(request.slotIndex, request.channelIndex);
    if (!notice.empty()) {
      request.text = notice;
      status = status_error;
    }
  } else {
    // Reached for module requests and also for a channel index past the module's channels; either
    // way the module's status is shown.
    request.text = module->getModuleStatusAsString(status, connected);
  }
  // Going through uint32_t prevents sign extension: a status of 0x80000000 is stored as 2147483648
  // and not as a negative number.
  request.integerValue = static_cast<int64_t>(static_cast<uint32_t>(status));
  return true;
}

bool cConnectionData::updateModuleOutputName(cDeviceProperty& request, bool connected) const {
  request.name.clear();
  device_status_type status = status_undefined;
  const cDevicePropertyCollection* module = findModule(request);
  const cDevicePropertyCollection* channel = findChannel(request);
  if (module != nullptr && channel != nullptr) {
    std::string label;
    if (channel->getPropertyValueAsString(type_channel_name_row, label)) {
      request.name = label;
    }
    status = channel->computeChannelStatus(connected && module->moduleResponding);
  }
  // Used when there is no such channel, no label, or an empty one. The index is shown as it is,
  // counted from 0, so the first channel reads "Channel 0".
  if (request.name.empty()) request.name = "Channel " + std::to_string(request.channelIndex);
  request.status = status;
  return true;
}

void cConnectionData::getEnumValuesLocked(const cDeviceProperty& property,
                                          std::vector<std::string>& texts) const {
  // Handled before any look-up, so these texts are given even with no modules listed. Slot 2
  // yields the "module" wording, slot 10000 the "connection" one.
  if (property.type == type_on_off) {
    // The spelling is what saved pages and users have always seen.
    const std::string scope = property.slotIndex < wholeTarget ? "module" : "connection";
    texts.push_back("Switch channels off for entrire " + scope);
    texts.push_back("Switch channels on for entrire " + scope);
    return;
  }
  const cDevicePropertyCollection* module = findModule(property);
  if (module == nullptr) return;
  // The channel answers if the indices reach one, otherwise its module does. For an unknown module
  // nothing is appended.
  if (const cDevicePropertyCollection* channel = findChannel(property)) {
    channel->getEnumValues(property, texts);
  } else {
    module->getEnumValues(property, texts);
  }
}

}  // namespace ox3
