#include "app/connections/cZelProfileWrites.h"

#include <algorithm>
#include <utility>

#include "app/core/cZelGuiMainData.h"
#include "devices/model/cDevice.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"

namespace zelProfileWrites {

namespace {

constexpr unsigned kAllTaken = 1;
constexpr unsigned kNotAllTaken = 2;

std::string plural(size_t n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); }

std::string moduleText(const cModuleOutcome& outcome) {
  if (!outcome.counted)
    return outcome.name + " was handed " + plural(outcome.values, " value", " values") +
           ", whose outcome it does not count";
  return outcome.name + " took " + std::to_string(outcome.taken) + " of " +
         plural(outcome.values, " value", " values");
}

bool allTaken(const cModuleOutcome& outcome) {
  return outcome.counted && outcome.values > 0 && outcome.taken == outcome.values;
}

}  // namespace

std::string summaryText(const std::vector<cModuleOutcome>& outcomes, unsigned& severity) {
  const auto applied = static_cast<size_t>(std::count_if(outcomes.begin(), outcomes.end(), allTaken));
  severity = applied == outcomes.size() ? kAllTaken : kNotAllTaken;
  std::string text = "The profile was applied to ";
  text += applied == outcomes.size() ? plural(applied, " device", " devices")
                                     : std::to_string(applied) + " of " + std::to_string(outcomes.size()) + " devices";
  text += ": ";
  for (size_t i = 0; i < outcomes.size(); ++i) text += (i == 0 ? "" : ", ") + moduleText(outcomes[i]);
  return text + ".";
}

cZelAction lineOf(uint32_t deviceId, unsigned severity, const std::string& text) {
  if (deviceId == 0) return cZelAction(zel::act_status_message_request, text, static_cast<long long>(severity));
  cZelAction line(zel::act_crate_status_message_request, static_cast<long long>(deviceId),
                  static_cast<long long>(severity));
  line.stringArguments.push_back(text);
  return line;
}

}  // namespace zelProfileWrites

using zelProfileWrites::cModuleOutcome;
using zelProfileWrites::cModuleWrites;

cZelProfileWrites::cZelProfileWrites(cZelGuiMainData& data, cZelVirtual& callBack)
    : data_(data), callBack_(callBack) {}

cZelProfileWrites::~cZelProfileWrites() {
  if (clock_ != 0) g_source_remove(clock_);
}

void cZelProfileWrites::watch(std::vector<cModuleWrites> modules) {
  batches_.push_back(std::move(modules));
  // Writes the controller did not hand over, or a device without a queue,
  // are known at once.
  if (check() && clock_ == 0) clock_ = g_timeout_add(kCheckMs, &cZelProfileWrites::onClock, this);
}

gboolean cZelProfileWrites::onClock(gpointer self) {
  auto* watch = static_cast<cZelProfileWrites*>(self);
  if (watch->check()) return TRUE;
  watch->clock_ = 0;
  return FALSE;
}

bool cZelProfileWrites::outcomeOf(const cModuleWrites& module, cModuleOutcome& outcome) const {
  outcome.name = module.name;
  outcome.values = module.values;
  outcome.counted = module.counted || !module.handed;
  outcome.taken = 0;
  if (!module.handed || module.values == 0) return true;
  ox3::cDevice* device = data_.findCrate(module.deviceId);
  // Of a device removed meanwhile no count is left: none of its values is
  // claimed as taken, and its own lines tell which it took.
  if (device == nullptr) return true;
  if (!module.counted) return device->deviceVirtualDescribeQueuedWrites().empty();
  // The counts grow before a write leaves the queue or stops being awaited,
  // so an empty queue with none awaited means every count is in.
  const bool pending = !device->deviceVirtualDescribeQueuedWrites().empty() || device->mWriteOutcomes.awaiting();
  const ox3::cWriteOutcomes::cCounts now = device->mWriteOutcomes.read();
  const uint64_t taken = now.taken - module.before.taken;
  const uint64_t known = taken + (now.notTaken - module.before.notTaken);
  if (known < module.values && pending) return false;
  outcome.taken = static_cast<size_t>(std::min<uint64_t>(taken, module.values));
  return true;
}

uint32_t cZelProfileWrites::oneDeviceOf(const std::vector<cModuleWrites>& batch) {
  const uint32_t first = batch.empty() ? 0 : batch.front().deviceId;
  for (const cModuleWrites& module : batch)
    if (module.deviceId != first) return 0;
  return first;
}

bool cZelProfileWrites::check() {
  // A message handed on may run the main loop, and with it this clock.
  if (checking_) return true;
  checking_ = true;
  while (!batches_.empty()) {
    std::vector<cModuleOutcome> outcomes(batches_.front().size());
    bool known = true;
    for (size_t i = 0; i < outcomes.size() && known; ++i) known = outcomeOf(batches_.front()[i], outcomes[i]);
    if (!known) break;
    unsigned severity = 0;
    const std::string text = zelProfileWrites::summaryText(outcomes, severity);
    cZelAction told = zelProfileWrites::lineOf(oneDeviceOf(batches_.front()), severity, text);
    batches_.erase(batches_.begin());
    callBack_.zelVirtualCallBack(told);
  }
  checking_ = false;
  return !batches_.empty();
}
