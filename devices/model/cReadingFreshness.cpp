#include "devices/model/cReadingFreshness.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace ox3 {

cReadingFreshness::cReadingFreshness(const cReadingFreshness& other) {
  std::scoped_lock lock(other.mLock);
  mRecords = other.mRecords;
  mChannelRecords = other.mChannelRecords;
  mOrigin = other.mOrigin;
}

cReadingFreshness& cReadingFreshness::operator=(const cReadingFreshness& other) {
  if (this == &other) return *this;
  std::scoped_lock lock(mLock, other.mLock);
  mRecords = other.mRecords;
  mChannelRecords = other.mChannelRecords;
  mOrigin = other.mOrigin;
  return *this;
}

void cReadingFreshness::restart(uint64_t now) {
  std::scoped_lock lock(mLock);
  mRecords.clear();
  mChannelRecords.clear();
  mOrigin = now;
}

void cReadingFreshness::noteLocked(cRecord& record, bool added, uint64_t now) const {
  const uint64_t from = added ? mOrigin : record.last;
  if (from != 0 && now >= from) {
    record.gaps[record.nextGap] = now - from;
    record.nextGap = (record.nextGap + 1) % measuredGaps;
    record.gapCount = std::min(record.gapCount + 1, measuredGaps);
  }
  record.last = now;
  record.doubted = false;
}

void cReadingFreshness::markStale(unsigned slot) {
  std::scoped_lock lock(mLock);
  if (auto own = mRecords.find(slot); own != mRecords.end()) own->second.doubted = true;
  for (auto it = mChannelRecords.lower_bound(cChannelKey{slot, 0});
       it != mChannelRecords.end() && it->first.first == slot; ++it)
    it->second.doubted = true;
}

void cReadingFreshness::noteReading(unsigned slot, uint64_t now) {
  std::scoped_lock lock(mLock);
  auto [entry, added] = mRecords.try_emplace(slot);
  noteLocked(entry->second, added, now);
}

void cReadingFreshness::noteReading(unsigned slot, unsigned channel, uint64_t now) {
  std::scoped_lock lock(mLock);
  auto [module, moduleAdded] = mRecords.try_emplace(slot);
  noteLocked(module->second, moduleAdded, now);
  auto [own, added] = mChannelRecords.try_emplace(cChannelKey{slot, channel});
  noteLocked(own->second, added, now);
}

const cReadingFreshness::cRecord* cReadingFreshness::recordFor(unsigned slot) const {
  auto own = mRecords.find(slot);
  if (own != mRecords.end()) return &own->second;
  auto whole = mRecords.find(wholeDevice);
  return whole == mRecords.end() ? nullptr : &whole->second;
}

const cReadingFreshness::cRecord* cReadingFreshness::recordFor(unsigned slot, unsigned channel) const {
  auto own = mChannelRecords.find(cChannelKey{slot, channel});
  return own != mChannelRecords.end() ? &own->second : recordFor(slot);
}

uint64_t cReadingFreshness::boundOf(const cRecord& record) {
  if (record.gapCount == 0) return staleFloorMs;
  std::array<uint64_t, measuredGaps> gaps = record.gaps;
  const auto end = gaps.begin() + static_cast<std::ptrdiff_t>(record.gapCount);
  const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>(record.gapCount / 2);
  std::nth_element(gaps.begin(), middle, end);
  return std::max(staleFloorMs, cyclesBeforeStale * *middle);
}

uint64_t cReadingFreshness::channelBoundLocked(unsigned slot) const {
  uint64_t bound = UINT64_MAX;
  for (auto it = mChannelRecords.lower_bound(cChannelKey{slot, 0});
       it != mChannelRecords.end() && it->first.first == slot; ++it)
    bound = std::min(bound, boundOf(it->second));
  return bound == UINT64_MAX ? staleFloorMs : bound;
}

bool cReadingFreshness::staleAt(const cRecord& record, uint64_t now) {
  return staleAt(record, now, boundOf(record));
}

bool cReadingFreshness::staleAt(const cRecord& record, uint64_t now, uint64_t bound) {
  return record.doubted || (now > record.last && now - record.last > bound);
}

bool cReadingFreshness::checkIsStale(unsigned slot, uint64_t now) const {
  std::scoped_lock lock(mLock);
  const cRecord* record = recordFor(slot);
  return record != nullptr && staleAt(*record, now);
}

bool cReadingFreshness::checkIsStale(unsigned slot, unsigned channel, uint64_t now) const {
  std::scoped_lock lock(mLock);
  auto own = mChannelRecords.find(cChannelKey{slot, channel});
  if (own != mChannelRecords.end()) return staleAt(own->second, now, channelBoundLocked(slot));
  const cRecord* record = recordFor(slot);
  return record != nullptr && staleAt(*record, now);
}

uint64_t cReadingFreshness::ageOf(const cRecord* record, uint64_t now) {
  return record == nullptr || now < record->last ? 0 : now - record->last;
}

uint64_t cReadingFreshness::ageMs(unsigned slot, uint64_t now) const {
  std::scoped_lock lock(mLock);
  return ageOf(recordFor(slot), now);
}

uint64_t cReadingFreshness::ageMs(unsigned slot, unsigned channel, uint64_t now) const {
  std::scoped_lock lock(mLock);
  return ageOf(recordFor(slot, channel), now);
}

bool cReadingFreshness::checkAnyIsStale(uint64_t now) const {
  std::scoped_lock lock(mLock);
  return std::any_of(mRecords.begin(), mRecords.end(),
                     [now](const auto& entry) { return staleAt(entry.second, now); });
}

std::string cReadingFreshness::textFor(uint64_t age) {
  return "No reading for " + std::to_string(age / 1000) + " s: the values shown are the last ones read.";
}

std::string cReadingFreshness::describeStaleness(unsigned slot, uint64_t now) const {
  if (!checkIsStale(slot, now)) return std::string();
  return textFor(ageMs(slot, now));
}

std::string cReadingFreshness::describeStaleness(unsigned slot, unsigned channel, uint64_t now) const {
  if (!checkIsStale(slot, channel, now)) return std::string();
  return textFor(ageMs(slot, channel, now));
}

uint64_t cReadingFreshness::nowMs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace ox3
