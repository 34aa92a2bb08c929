#include "devices/model/cReadingFreshness.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace ox3 {

cReadingFreshness::cReadingFreshness(const cReadingFreshness& other) {
  std::scoped_lock lock(other.mLock);
  mRecords = other.mRecords;
  mOrigin = other.mOrigin;
}

cReadingFreshness& cReadingFreshness::operator=(const cReadingFreshness& other) {
  if (this == &other) return *this;
  std::scoped_lock lock(mLock, other.mLock);
  mRecords = other.mRecords;
  mOrigin = other.mOrigin;
  return *this;
}

void cReadingFreshness::restart(uint64_t now) {
  std::scoped_lock lock(mLock);
  mRecords.clear();
  mOrigin = now;
}

void cReadingFreshness::noteReading(unsigned slot, uint64_t now) {
  std::scoped_lock lock(mLock);
  auto [entry, added] = mRecords.try_emplace(slot);
  cRecord& record = entry->second;
  const uint64_t from = added ? mOrigin : record.last;
  if (from != 0 && now >= from) {
    record.gaps[record.nextGap] = now - from;
    record.nextGap = (record.nextGap + 1) % measuredGaps;
    record.gapCount = std::min(record.gapCount + 1, measuredGaps);
  }
  record.last = now;
}

const cReadingFreshness::cRecord* cReadingFreshness::recordFor(unsigned slot) const {
  auto own = mRecords.find(slot);
  if (own != mRecords.end()) return &own->second;
  auto whole = mRecords.find(wholeDevice);
  return whole == mRecords.end() ? nullptr : &whole->second;
}

uint64_t cReadingFreshness::boundOf(const cRecord& record) {
  if (record.gapCount == 0) return staleFloorMs;
  std::array<uint64_t, measuredGaps> gaps = record.gaps;
  const auto end = gaps.begin() + static_cast<std::ptrdiff_t>(record.gapCount);
  const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>(record.gapCount / 2);
  std::nth_element(gaps.begin(), middle, end);
  return std::max(staleFloorMs, cyclesBeforeStale * *middle);
}

bool cReadingFreshness::staleAt(const cRecord& record, uint64_t now) {
  return now > record.last && now - record.last > boundOf(record);
}

bool cReadingFreshness::checkIsStale(unsigned slot, uint64_t now) const {
  std::scoped_lock lock(mLock);
  const cRecord* record = recordFor(slot);
  return record != nullptr && staleAt(*record, now);
}

uint64_t cReadingFreshness::ageMs(unsigned slot, uint64_t now) const {
  std::scoped_lock lock(mLock);
  const cRecord* record = recordFor(slot);
  return record == nullptr || now < record->last ? 0 : now - record->last;
}

bool cReadingFreshness::checkAnyIsStale(uint64_t now) const {
  std::scoped_lock lock(mLock);
  return std::any_of(mRecords.begin(), mRecords.end(),
                     [now](const auto& entry) { return staleAt(entry.second, now); });
}

std::string cReadingFreshness::describeStaleness(unsigned slot, uint64_t now) const {
  if (!checkIsStale(slot, now)) return std::string();
  return "No reading for " + std::to_string(ageMs(slot, now) / 1000) +
         " s: the values shown are the last ones read.";
}

uint64_t cReadingFreshness::nowMs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace ox3
