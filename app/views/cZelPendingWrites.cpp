#include "app/views/cZelPendingWrites.h"

#include <algorithm>
#include <cmath>

#include "app/views/zelMainSpreadSheetKinds.h"
#include "devices/model/cDevice.h"

using ox3::cDeviceProperty;

namespace {

// A module answers in its own number format: a read-back this close is the
// value written.
constexpr double kReadBackRelativeTolerance = 1e-6;
constexpr double kReadBackAbsoluteTolerance = 1e-12;

bool readBackIsValue(double a, double b) {
  return std::fabs(a - b) <= kReadBackRelativeTolerance * std::max(std::fabs(a), std::fabs(b)) + kReadBackAbsoluteTolerance;
}

}  // namespace

bool cZelPendingWrites::sameChannel(const cWait& wait, const cDeviceProperty& property) {
  return wait.crate == property.crateIndex && wait.slot == property.slotIndex && wait.channel == property.channelIndex;
}

bool cZelPendingWrites::reaches(const cWriteWithin& write, uint32_t crate, uint32_t slot) {
  return (write.crate == cDeviceProperty::noIndex || write.crate == crate) &&
         (write.slot == cDeviceProperty::noIndex || write.slot == slot);
}

void cZelPendingWrites::forgetOldWritesWithin(std::chrono::steady_clock::time_point now) {
  std::erase_if(writesWithin_, [&](const cWriteWithin& write) { return now - write.time > kLimit; });
}

void cZelPendingWrites::noteOutcomes(cWait& wait, const ox3::cDevice* device) {
  wait.counted = device != nullptr && device->deviceVirtualCountsWriteOutcomes();
  if (wait.counted) wait.notTakenBefore = device->mWriteOutcomes.read().notTaken;
}

bool cZelPendingWrites::refusedSince(ox3::cDevice& device, const cWait& wait) {
  return wait.counted && device.mWriteOutcomes.read().notTaken > wait.notTakenBefore &&
         device.deviceVirtualDescribeQueuedWrites().empty();
}

void cZelPendingWrites::note(const cDeviceProperty& cell, double written, const ox3::cDevice* device) {
  const auto now = std::chrono::steady_clock::now();
  for (cWait& wait : waits_)
    if (sameChannel(wait, cell) && wait.type == cell.type) {
      wait.values.push_back(written);
      wait.lastWrite = now;
      noteOutcomes(wait, device);
      return;
    }
  forgetOldWritesWithin(now);
  cWait wait{cell.crateIndex, cell.slotIndex, cell.channelIndex, cell.type, {cell.realValue}, now};
  for (const cWriteWithin& write : writesWithin_)
    if (write.type == cell.type && reaches(write, cell.crateIndex, cell.slotIndex)) wait.values.push_back(write.value);
  wait.values.push_back(written);
  noteOutcomes(wait, device);
  waits_.push_back(std::move(wait));
}

void cZelPendingWrites::noteForChannelsWithin(uint32_t crate, uint32_t slot, ox3::deviceProperty::property_type type,
                                              double written) {
  const auto now = std::chrono::steady_clock::now();
  forgetOldWritesWithin(now);
  const cWriteWithin write{crate, slot, type, written, now};
  writesWithin_.push_back(write);
  for (cWait& wait : waits_)
    if (wait.type == type && reaches(write, wait.crate, wait.slot)) {
      wait.values.push_back(written);
      wait.lastWrite = now;
    }
}

bool cZelPendingWrites::waitsFor(const cDeviceProperty& channel) const {
  return std::any_of(waits_.begin(), waits_.end(), [&](const cWait& wait) { return sameChannel(wait, channel); });
}

bool cZelPendingWrites::channelFailed(ox3::cDevice& device, const cDeviceProperty& channel) {
  cDeviceProperty status = channel;
  status.type = zelMainSpreadSheet::kStatus;
  if (!device.deviceVirtualUpdateData(status)) return false;
  return status.integerValue == ox3::deviceProperty::status_error ||
         status.integerValue == ox3::deviceProperty::status_connecting;
}

bool cZelPendingWrites::stillWaiting(const cWait& wait, double readBack, bool failed) {
  if (failed || std::chrono::steady_clock::now() - wait.lastWrite > kLimit) return false;
  // A value the module has not told yet.
  if (!std::isfinite(readBack)) return true;
  if (readBackIsValue(readBack, wait.values.back())) return false;
  return std::any_of(wait.values.begin(), wait.values.end(), [&](double value) { return readBackIsValue(readBack, value); });
}

void cZelPendingWrites::apply(ox3::cDevice& device, const cDeviceProperty& channel, std::vector<cDeviceProperty>& cells) {
  if (!waitsFor(channel)) return;
  const bool failed = channelFailed(device, channel);
  std::erase_if(waits_, [&](const cWait& wait) {
    if (!sameChannel(wait, channel)) return false;
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const cDeviceProperty& c) { return c.type == wait.type; });
    if (cell == cells.end() || !stillWaiting(wait, cell->realValue, failed) || refusedSince(device, wait)) return true;
    cell->realValue = wait.values.back();
    return false;
  });
}
