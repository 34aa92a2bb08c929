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

uint64_t knownOf(const ox3::cWriteOutcomes::cCounts& counts) { return counts.taken + counts.notTaken; }

}  // namespace

cZelProfileWrites::cZelProfileWrites(cZelGuiMainData& data, cZelVirtual& callBack, unsigned boundMs)
    : data_(data), callBack_(callBack), boundMs_(boundMs) {}

cZelProfileWrites::~cZelProfileWrites() {
  if (clock_ != 0) g_source_remove(clock_);
}

void cZelProfileWrites::watch(std::vector<cModuleWrites> modules) {
  cBatch batch;
  batch.deadlineUs = g_get_monotonic_time() + static_cast<gint64>(boundMs_) * kMicrosecondsPerMs;
  for (cModuleWrites& module : modules) batch.claims.push_back(claimOf(std::move(module)));
  batches_.push_back(std::move(batch));
  // Writes the controller did not hand over, or a device without a queue,
  // are known at once.
  if (check() && clock_ == 0) clock_ = g_timeout_add(kCheckMs, &cZelProfileWrites::onClock, this);
}

cZelProfileWrites::cClaim cZelProfileWrites::claimOf(cModuleWrites module) {
  cClaim claim;
  const bool counts = module.handed && module.counted && module.values > 0 && module.deviceId != 0;
  if (counts) {
    cTrail& trail = trails_[module.deviceId];
    claim.start = std::max(knownOf(module.before) + module.pendingBefore, trail.claimedEnd);
    trail.claimedEnd = claim.start + module.values;
    // The counts read before the writes were handed mark where they start.
    if (trail.samples.empty() || trail.samples.back().known <= knownOf(module.before))
      trail.samples.push_back({knownOf(module.before), module.before.taken});
  }
  claim.writes = std::move(module);
  return claim;
}

gboolean cZelProfileWrites::onClock(gpointer self) {
  auto* watch = static_cast<cZelProfileWrites*>(self);
  if (watch->check()) return TRUE;
  watch->clock_ = 0;
  return FALSE;
}

void cZelProfileWrites::look() {
  for (auto& [deviceId, trail] : trails_) {
    ox3::cDevice* device = trail.samples.empty() ? nullptr : data_.findCrate(deviceId);
    if (device == nullptr) continue;
    const ox3::cWriteOutcomes::cCounts now = device->mWriteOutcomes.read();
    const cSample sample{knownOf(now), now.taken};
    if (trail.samples.empty() || trail.samples.back().known != sample.known ||
        trail.samples.back().taken != sample.taken)
      trail.samples.push_back(sample);
  }
}

uint64_t cZelProfileWrites::takenBefore(const std::vector<cSample>& samples, uint64_t position) {
  if (samples.empty()) return 0;
  // The latest look at or before the position, and the first after it.
  uint64_t taken = samples.front().taken;
  for (size_t i = 0; i < samples.size(); ++i) {
    const cSample& at = samples[i];
    if (at.known <= position) {
      taken = std::max(taken, at.taken);
      continue;
    }
    // Outcomes between two looks come in an order no count tells: the
    // taken ones are taken as the last of them, so that no application is
    // said to have more than the looks show.
    const cSample& before = i == 0 ? at : samples[i - 1];
    if (i == 0 || before.known > position) return taken;
    const uint64_t more = at.taken > before.taken ? at.taken - before.taken : 0;
    const uint64_t after = at.known - position;
    return before.taken + std::min(position - before.known, more > after ? more - after : 0);
  }
  return taken;
}

bool cZelProfileWrites::outcomeOf(const cClaim& claim, cModuleOutcome& outcome) const {
  const cModuleWrites& module = claim.writes;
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
  const auto trail = trails_.find(module.deviceId);
  if (trail == trails_.end() || trail->second.samples.empty()) return false;
  const std::vector<cSample>& samples = trail->second.samples;
  const uint64_t known = samples.back().known;
  const uint64_t end = claim.start + module.values;
  const uint64_t ownKnown = known <= claim.start ? 0 : std::min(known, end) - claim.start;
  const uint64_t upTo = std::min(known, end);
  const uint64_t taken = upTo <= claim.start ? 0 : takenBefore(samples, upTo) - takenBefore(samples, claim.start);
  outcome.taken = static_cast<size_t>(std::min<uint64_t>(taken, ownKnown));
  outcome.unsettled = static_cast<size_t>(module.values - ownKnown);
  if (ownKnown == module.values) return true;
  // The counts grow before a write leaves the queue or stops being
  // awaited: once neither holds one, no outcome is still to come.
  return device->deviceVirtualDescribeQueuedWrites().empty() && !device->mWriteOutcomes.awaiting();
}

uint32_t cZelProfileWrites::oneDeviceOf(const cBatch& batch) {
  const uint32_t first = batch.claims.empty() ? 0 : batch.claims.front().writes.deviceId;
  for (const cClaim& claim : batch.claims)
    if (claim.writes.deviceId != first) return 0;
  return first;
}

bool cZelProfileWrites::dueNow(const cBatch& batch, std::vector<cModuleOutcome>& outcomes, gint64 nowUs) const {
  outcomes.assign(batch.claims.size(), cModuleOutcome());
  bool complete = true;
  for (size_t i = 0; i < batch.claims.size(); ++i)
    if (!outcomeOf(batch.claims[i], outcomes[i])) complete = false;
  if (nowUs >= batch.deadlineUs) return true;
  if (!complete) return false;
  // Values a device no longer holds pending without an outcome are simply
  // not taken: only the bound makes them "not confirmed".
  for (cModuleOutcome& outcome : outcomes) outcome.unsettled = 0;
  return true;
}

void cZelProfileWrites::release(const cBatch& batch) {
  // The order of a device's outcomes is kept past the summary: writes
  // still queued on a stalled link give their outcomes before those of
  // writes queued after them. The looks are no longer needed once no
  // application watches the device.
  for (auto& [deviceId, trail] : trails_) {
    const bool watched = std::any_of(batches_.begin(), batches_.end(), [&](const cBatch& other) {
      return &other != &batch && std::any_of(other.claims.begin(), other.claims.end(), [&](const cClaim& claim) {
               return claim.writes.deviceId == deviceId;
             });
    });
    if (!watched) trail.samples.clear();
  }
}

void cZelProfileWrites::say(const cBatch& batch, std::vector<cModuleOutcome> outcomes) {
  unsigned severity = 0;
  const std::string text = zelProfileWrites::summaryText(outcomes, severity, boundMs_);
  cZelAction told = zelProfileWrites::lineOf(oneDeviceOf(batch), severity, text);
  callBack_.zelVirtualCallBack(told);
}

bool cZelProfileWrites::check() {
  // A message handed on may run the main loop, and with it this clock.
  if (checking_) return true;
  checking_ = true;
  look();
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
