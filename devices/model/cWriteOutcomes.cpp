#include "devices/model/cWriteOutcomes.h"

namespace ox3 {

cWriteOutcomes::cWriteOutcomes(const cWriteOutcomes&) {}

cWriteOutcomes& cWriteOutcomes::operator=(const cWriteOutcomes&) { return *this; }

void cWriteOutcomes::carry(tag owner) { current_.store(owner, std::memory_order_relaxed); }

void cWriteOutcomes::carried() { current_.store(kNoTag, std::memory_order_relaxed); }

cWriteOutcomes::tag cWriteOutcomes::carrying() const { return current_.load(std::memory_order_relaxed); }

cWriteOutcomes::cCarrying::cCarrying(cWriteOutcomes& outcomes, tag owner) : outcomes_(outcomes) {
  outcomes_.carry(owner);
}

cWriteOutcomes::cCarrying::~cCarrying() { outcomes_.carried(); }

void cWriteOutcomes::count(bool taken) { countFor(carrying(), taken); }

void cWriteOutcomes::countFor(tag owner, bool taken) {
  addTo(owner, taken ? &cTagCounts::taken : &cTagCounts::notTaken, step::up);
  (taken ? taken_ : notTaken_).fetch_add(1, std::memory_order_release);
}

cWriteOutcomes::tag cWriteOutcomes::await() {
  const tag owner = carrying();
  addTo(owner, &cTagCounts::awaiting, step::up);
  awaiting_.fetch_add(1, std::memory_order_release);
  return owner;
}

void cWriteOutcomes::settle(tag owner, bool taken) {
  countFor(owner, taken);
  addTo(owner, &cTagCounts::awaiting, step::down);
  awaiting_.fetch_sub(1, std::memory_order_release);
}

bool cWriteOutcomes::awaiting() const { return awaiting_.load(std::memory_order_acquire) != 0; }

cWriteOutcomes::cCounts cWriteOutcomes::read() const {
  return cCounts{taken_.load(std::memory_order_acquire), notTaken_.load(std::memory_order_acquire)};
}

cWriteOutcomes::tag cWriteOutcomes::open() {
  const std::lock_guard<std::mutex> lock(tagsMutex_);
  const tag owner = ++lastTag_;
  tags_[owner] = cTagCounts();
  return owner;
}

cWriteOutcomes::cTagCounts cWriteOutcomes::readTag(tag owner) const {
  const std::lock_guard<std::mutex> lock(tagsMutex_);
  const auto at = tags_.find(owner);
  return at == tags_.end() ? cTagCounts() : at->second;
}

void cWriteOutcomes::release(tag owner) {
  const std::lock_guard<std::mutex> lock(tagsMutex_);
  tags_.erase(owner);
}

void cWriteOutcomes::addTo(tag owner, uint64_t cTagCounts::*field, step by) {
  if (owner == kNoTag) return;
  const std::lock_guard<std::mutex> lock(tagsMutex_);
  const auto at = tags_.find(owner);
  if (at == tags_.end()) return;
  uint64_t& counted = at->second.*field;
  if (by == step::up) ++counted;
  else if (counted > 0) --counted;
}

}  // namespace ox3
