// The configuration cache: lends a configuration to one user at a time,
// keeps what comes back within its bounds, and serves threads that
// transform the same lengths at once without mixing their results.
#include "waveform/operators/cKissConfigurationCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "waveform/operators/cFFTInterface.h"

namespace kissConfigurationCacheTest {

using ox3::cKissConfigurationCache;
using form = cKissConfigurationCache::form;

TEST(cKissConfigurationCacheTest, LendsEachConfigurationToOneUserAndKeepsItAfterwards) {
  cKissConfigurationCache cache;
  void* first = nullptr;
  {
    const cKissConfigurationCache::cLease a = cache.lend(1024, false, form::real);
    const cKissConfigurationCache::cLease b = cache.lend(1024, false, form::real);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(cache.keptEntries(), 0u);
    first = a.get();
  }
  EXPECT_EQ(cache.keptEntries(), 2u);
  // Another direction or form is another configuration.
  const cKissConfigurationCache::cLease inverse = cache.lend(1024, true, form::real);
  const cKissConfigurationCache::cLease complex = cache.lend(1024, false, form::complex);
  EXPECT_EQ(cache.keptEntries(), 2u);
  const cKissConfigurationCache::cLease again = cache.lend(1024, false, form::real);
  EXPECT_TRUE(again.get() == first || cache.keptEntries() == 1u);
  EXPECT_EQ(cache.keptEntries(), 1u);
}

TEST(cKissConfigurationCacheTest, KeepsAtMostItsEntriesAndBytes) {
  cKissConfigurationCache cache;
  for (unsigned n = 2; n <= 2u << 12; n *= 2) cache.lend(n, false, form::complex);
  EXPECT_EQ(cache.keptEntries(), cKissConfigurationCache::kEntries);
  // Two 2^21 real configurations pass the byte limit together: the older
  // one goes, and everything smaller returned before it.
  {
    const cKissConfigurationCache::cLease a = cache.lend(1u << 21, false, form::real);
    const cKissConfigurationCache::cLease b = cache.lend(1u << 21, true, form::real);
  }
  EXPECT_LE(cache.keptBytes(), cKissConfigurationCache::kBytes);
  EXPECT_GE(cache.keptEntries(), 1u);
  // One larger than the limit is never kept.
  cache.lend(1u << 23, false, form::complex);
  EXPECT_LE(cache.keptBytes(), cKissConfigurationCache::kBytes);
}

// A repeated real spectrum of 2^22 values finds its configuration again.
TEST(cKissConfigurationCacheTest, KeepsTheConfigurationOfALongRealTransform) {
  cKissConfigurationCache cache;
  const void* first = nullptr;
  {
    const cKissConfigurationCache::cLease lease = cache.lend(1u << 22, false, form::real);
    first = lease.get();
  }
  EXPECT_EQ(cache.keptEntries(), 1u);
  const cKissConfigurationCache::cLease again = cache.lend(1u << 22, false, form::real);
  EXPECT_EQ(again.get(), first);
}

TEST(cKissConfigurationCacheTest, ThreadsTransformingTheSameLengthsAgreeWithOneThread) {
  const std::vector<unsigned> lengths = {4096, 4098, 1000, 8194};
  auto spectra = [&](int seed) {
    ox3::cFFTInterface fft;
    std::vector<double> all;
    for (unsigned n : lengths) {
      std::vector<double> x(n);
      for (unsigned i = 0; i < n; ++i) x[i] = std::sin(0.01 * i * (seed + 1)) + 0.1 * (i % 7);
      const ox3::double_complex* y = fft.FFT(x.data(), n, false, ox3::FFTInterface::normalize_none);
      for (unsigned k = 0; k <= n / 2; ++k) all.push_back(y[k].re), all.push_back(y[k].im);
    }
    return all;
  };
  std::vector<std::vector<double>> expected, got(8);
  for (int t = 0; t < 8; ++t) expected.push_back(spectra(t % 2));
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) got[t] = spectra(t % 2);
    });
  }
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(got[t], expected[t]) << "thread " << t;
}

}  // namespace kissConfigurationCacheTest
