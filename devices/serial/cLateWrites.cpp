#include "devices/serial/cLateWrites.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace ox3 {

namespace {

constexpr const char* kTakenAfterLinkCameBack = " (taken by the module after the link came back).";

bool goesTo(const cLateWrites::cLateWrite& write, uint32_t channel) {
  return std::find(write.channels.begin(), write.channels.end(), channel) != write.channels.end();
}

// Moves the writes that `ends` picks out of `watched` into the answer.
template <class Ends>
std::vector<cLateWrites::cLateWrite> takeOut(std::vector<cLateWrites::cLateWrite>& watched, Ends ends) {
  std::vector<cLateWrites::cLateWrite> taken;
  const auto kept = std::stable_partition(watched.begin(), watched.end(),
                                          [&](const cLateWrites::cLateWrite& write) { return !ends(write); });
  std::move(kept, watched.end(), std::back_inserter(taken));
  watched.erase(kept, watched.end());
  return taken;
}

}  // namespace

bool cLateWrites::watches(deviceProperty::property_type setting, uint32_t channel) const {
  return std::any_of(mWatched.begin(), mWatched.end(), [&](const cLateWrite& write) {
    return write.setting == setting && goesTo(write, channel);
  });
}

std::vector<cLateWrites::cLateWrite> cLateWrites::replace(deviceProperty::property_type setting,
                                                          uint32_t channel) {
  return takeOut(mWatched, [&](const cLateWrite& write) { return write.setting == setting && goesTo(write, channel); });
}

std::vector<cLateWrites::cLateWrite> cLateWrites::noteReadBack(deviceProperty::property_type setting,
                                                               uint32_t channel, double value, uint64_t nowMs) {
  for (cLateWrite& write : mWatched) {
    if (write.setting != setting || !goesTo(write, channel)) continue;
    if (std::fabs(value - write.value) <= write.tolerance) {
      std::erase(write.channels, channel);
    } else if (!write.otherSinceMs) {
      write.otherSinceMs = nowMs;
    }
  }
  return takeOut(mWatched, [](const cLateWrite& write) { return write.channels.empty(); });
}

std::vector<cLateWrites::cLateWrite> cLateWrites::takeSettledAsNotTaken(uint64_t nowMs) {
  return takeOut(mWatched, [&](const cLateWrite& write) {
    return write.otherSinceMs && nowMs - *write.otherSinceMs >= settleMs;
  });
}

std::vector<cLateWrites::cLateWrite> cLateWrites::takeAll() { return std::exchange(mWatched, {}); }

std::string cLateWrites::takenText(const cLateWrite& write) {
  std::string text = write.takenLine;
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + kTakenAfterLinkCameBack;
}

}  // namespace ox3
