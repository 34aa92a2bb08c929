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

std::string moduleText(const cModuleOutcome& outcome, unsigned boundMs) {
  if (!outcome.counted)
    return outcome.name + " was handed " + plural(outcome.values, " value", " values") +
           ", whose outcome it does not count";
  std::string text = outcome.name + " took " + std::to_string(outcome.taken) + " of " +
                     plural(outcome.values, " value", " values");
  if (outcome.unsettled > 0)
    text += " (" + std::to_string(outcome.unsettled) + " not confirmed within " + std::to_string(boundMs / 1000) +
            " s)";
  return text;
}

bool allTaken(const cModuleOutcome& outcome) {
  return outcome.counted && outcome.values > 0 && outcome.taken == outcome.values;
}

}  // namespace

std::string summaryText(const std::vector<cModuleOutcome>& outcomes, unsigned& severity, unsigned boundMs) {
  const auto applied = static_cast<size_t>(std::count_if(outcomes.begin(), outcomes.end(), allTaken));
  severity = applied == outcomes.size() ? kAllTaken : kNotAllTaken;
  std::string text = "The profile was applied to ";
  text += applied == outcomes.size() ? plural(applied, " device", " devices")
                                     : std::to_string(applied) + " of " + std::to_string(outcomes.size()) + " devices";
  text += ": ";
  for (size_t i = 0; i < outcomes.size(); ++i) text += (i == 0 ? "" : ", ") + moduleText(outcomes[i], boundMs);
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

namespace {

constexpr gint64 kMicrosecondsPerMs = 1000;

}  // namespace

cZelProfileWrites::cZelProfileWrites(cZelGuiMainData& data, cZelVirtual& callBack, unsigned boundMs)
    : data_(data), callBack_(callBack), boundMs_(boundMs) {}

cZelProfileWrites::~cZelProfileWrites() {
  if (clock_ != 0) g_source_remove(clock_);
  for (const cBatch& batch : batches_) release(batch);
}

void cZelProfileWrites::watch(std::vector<cModuleWrites> modules) {
  cBatch batch;
  batch.deadlineUs = g_get_monotonic_time() + static_cast<gint64>(boundMs_) * kMicrosecondsPerMs;
  batch.modules = std::move(modules);
  batches_.push_back(std::move(batch));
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
  outcome.unsettled = 0;
  if (!module.handed || module.values == 0) return true;
  ox3::cDevice* device = data_.findCrate(module.deviceId);
  // Of a device removed meanwhile no count is left: none of its values is
  // claimed as taken, and its own lines tell which it took.
  if (device == nullptr) return true;
  if (!module.counted) return device->deviceVirtualDescribeQueuedWrites().empty();
  // The counts grow before a write leaves the queue or stops being
  // awaited: the queue is read first, so that once neither holds one of
  // the module's writes every outcome of them is in the counts read after.
  const bool queued = !device->deviceVirtualDescribeQueuedWrites().empty();
  const ox3::cWriteOutcomes::cTagCounts counts = device->mWriteOutcomes.readTag(module.tag);
  const uint64_t known = std::min<uint64_t>(counts.taken + counts.notTaken, module.values);
  outcome.taken = static_cast<size_t>(std::min<uint64_t>(counts.taken, module.values));
  outcome.unsettled = static_cast<size_t>(module.values - known);
  if (known == module.values) return true;
  return !queued && counts.awaiting == 0;
}

uint32_t cZelProfileWrites::oneDeviceOf(const cBatch& batch) {
  const uint32_t first = batch.modules.empty() ? 0 : batch.modules.front().deviceId;
  for (const cModuleWrites& module : batch.modules)
    if (module.deviceId != first) return 0;
  return first;
}

bool cZelProfileWrites::dueNow(const cBatch& batch, std::vector<cModuleOutcome>& outcomes, gint64 nowUs) const {
  outcomes.assign(batch.modules.size(), cModuleOutcome());
  bool complete = true;
  for (size_t i = 0; i < batch.modules.size(); ++i)
    if (!outcomeOf(batch.modules[i], outcomes[i])) complete = false;
  if (nowUs >= batch.deadlineUs) return true;
  if (!complete) return false;
  // Values a device no longer holds pending without an outcome are simply
  // not taken: only the bound makes them "not confirmed".
  for (cModuleOutcome& outcome : outcomes) outcome.unsettled = 0;
  return true;
}

void cZelProfileWrites::release(const cBatch& batch) {
  for (const cModuleWrites& module : batch.modules) {
    if (module.tag == ox3::cWriteOutcomes::kNoTag) continue;
    if (ox3::cDevice* device = data_.findCrate(module.deviceId)) device->mWriteOutcomes.release(module.tag);
  }
}

void cZelProfileWrites::say(const cBatch& batch, std::vector<cModuleOutcome> outcomes) {
  unsigned severity = 0;
  const std::string text = zelProfileWrites::summaryText(outcomes, severity, boundMs_);
  const uint32_t deviceId = oneDeviceOf(batch);
  // Lines the device said about these writes before it counted them (each
  // one not written, each one set) may still wait in its hand-over to the
  // GUI thread: the summary goes the same way behind them, so that it
  // follows them on "Messages" and the status bar ends on it, not on one
  // of them.
  ox3::cDevice* device = deviceId != 0 ? data_.findCrate(deviceId) : nullptr;
  if (device != nullptr && device->mCallBack.load() != nullptr) {
    device->statusCrateMessage(severity, text);
    return;
  }
  cZelAction told = zelProfileWrites::lineOf(deviceId, severity, text);
  callBack_.zelVirtualCallBack(told);
}

bool cZelProfileWrites::check() {
  // A message handed on may run the main loop, and with it this clock.
  if (checking_) return true;
  checking_ = true;
  const gint64 nowUs = g_get_monotonic_time();
  std::vector<std::pair<cBatch, std::vector<cModuleOutcome>>> due;
  for (auto it = batches_.begin(); it != batches_.end();) {
    std::vector<cModuleOutcome> outcomes;
    if (!dueNow(*it, outcomes, nowUs)) {
      ++it;
      continue;
    }
    release(*it);
    due.emplace_back(std::move(*it), std::move(outcomes));
    it = batches_.erase(it);
  }
  for (auto& [batch, outcomes] : due) say(batch, std::move(outcomes));
  checking_ = false;
  return !batches_.empty();
}
