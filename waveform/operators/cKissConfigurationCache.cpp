/*
 * Lends KISS FFT configurations from a kept list, or makes a new one outside the lock when none
 * matches. A lease hands its entry back when it ends, so an entry is either in the list or owned
 * by one lease, and the byte total covers only the list.
 */
#include "waveform/operators/cKissConfigurationCache.h"

#include <kiss_fft.h>
#include <kiss_fftr.h>

namespace ox3 {

cKissConfigurationCache::cLease::~cLease() {
  // A moved-from lease still points at the cache but holds no configuration, so the second test
  // keeps it from returning one twice.
  if (cache != nullptr && entry.configuration) cache->giveBack(std::move(entry));
}

cKissConfigurationCache& cKissConfigurationCache::shared() {
  static cKissConfigurationCache cache;
  return cache;
}

cKissConfigurationCache::cLease cKissConfigurationCache::lend(unsigned n, bool inverse, form kind) {
  {
    const std::scoped_lock lock(mutex);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
      if (it->n == n && it->inverse == inverse && it->kind == kind) {
        cEntry entry = std::move(*it);
        kept.erase(std::next(it).base());
        bytes -= entry.bytes;
        return cLease(this, std::move(entry));
      }
    }
  }
  cEntry entry{n, inverse, kind, 0, nullptr};
  if (kind == form::complex) {
    // Given a length pointer and no memory, KISS FFT only reports the size; the next call
    // allocates.
    kiss_fft_alloc(int(n), inverse ? 1 : 0, nullptr, &entry.bytes);
    entry.configuration.reset(kiss_fft_alloc(int(n), inverse ? 1 : 0, nullptr, nullptr));
  } else {
    kiss_fftr_alloc(int(n), inverse ? 1 : 0, nullptr, &entry.bytes);
    entry.configuration.reset(kiss_fftr_alloc(int(n), inverse ? 1 : 0, nullptr, nullptr));
  }
  if (!entry.configuration) return cLease();
  return cLease(this, std::move(entry));
}

void cKissConfigurationCache::giveBack(cEntry entry) {
  // Keeping an oversized entry would push out every other one.
  if (entry.bytes > kBytes) return;
  const std::scoped_lock lock(mutex);
  bytes += entry.bytes;
  kept.push_back(std::move(entry));
  while (kept.size() > kEntries || bytes > kBytes) {
    bytes -= kept.front().bytes;
    kept.erase(kept.begin());
  }
}

size_t cKissConfigurationCache::keptEntries() const {
  const std::scoped_lock lock(mutex);
  return kept.size();
}

size_t cKissConfigurationCache::keptBytes() const {
  const std::scoped_lock lock(mutex);
  return bytes;
}

}  // namespace ox3
