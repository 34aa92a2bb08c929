#ifndef OX_WAVEFORM_OPERATORS_CKISSCONFIGURATIONCACHE_H
#define OX_WAVEFORM_OPERATORS_CKISSCONFIGURATIONCACHE_H

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace ox3 {

// KISS FFT configurations kept between transforms, per length, direction
// and form (complex or real): making one costs about a quarter of a long
// transform. A configuration is lent to one transform at a time, because
// the real form writes into its configuration while it runs; a second
// user of the same length meanwhile gets one of its own. Returned ones
// are kept up to kEntries of them and kBytes in all, the least recently
// returned dropped first. A configuration that fails to allocate gives an
// empty lease. Thread-safe.
class cKissConfigurationCache {
 public:
  static constexpr size_t kEntries = 8;
  // Room for the configuration of a real transform of 2^22 values (about
  // 80 MiB), so that repeating one does not make it anew each time.
  static constexpr size_t kBytes = size_t{128} << 20;

  enum class form : unsigned char { complex, real };

 private:
  struct freeDeleter {
    void operator()(void* p) const { std::free(p); }
  };
  using owned = std::unique_ptr<void, freeDeleter>;
  struct cEntry {
    unsigned n = 0;
    bool inverse = false;
    form kind = form::complex;
    size_t bytes = 0;
    owned configuration;
  };

 public:
  // A lent configuration, back in its cache at the lease's end; the cache
  // must outlive it.
  class cLease {
   public:
    cLease() = default;
    cLease(cLease&&) = default;
    cLease& operator=(cLease&&) = delete;
    ~cLease();
    // A kiss_fft_cfg or kiss_fftr_cfg by the form asked; null when empty.
    void* get() const { return entry.configuration.get(); }
    explicit operator bool() const { return get() != nullptr; }

   private:
    friend class cKissConfigurationCache;
    cLease(cKissConfigurationCache* owner, cEntry e) : cache(owner), entry(std::move(e)) {}
    cKissConfigurationCache* cache = nullptr;
    cEntry entry;
  };

  cKissConfigurationCache() = default;
  cKissConfigurationCache(const cKissConfigurationCache&) = delete;
  cKissConfigurationCache& operator=(const cKissConfigurationCache&) = delete;

  // The one the transforms of the program share.
  static cKissConfigurationCache& shared();

  cLease lend(unsigned n, bool inverse, form kind);
  // Configurations kept now and their bytes.
  size_t keptEntries() const;
  size_t keptBytes() const;

 private:
  void giveBack(cEntry entry);

  mutable std::mutex mutex;
  std::vector<cEntry> kept;  // least recently returned first
  size_t bytes = 0;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_OPERATORS_CKISSCONFIGURATIONCACHE_H
