#ifndef OX_BASE_COXRANDOM64_H
#define OX_BASE_COXRANDOM64_H

#include <cmath>
#include <cstdint>

namespace ox3 {

// Uniform 64-bit pseudo-random numbers: linear congruential, xor-shift and
// multiply-with-carry steps combined. One seed always repeats one sequence,
// so a simulation or a scan order started from a clock reading can be
// replayed from that reading. Not for anything that must be unpredictable.
class cOxRandom64 {
 public:
  explicit cOxRandom64(uint64_t seed) {
    u = seed ^ v;
    next();
    v = u;
    next();
    w = v;
    next();
  }

  uint64_t next() {
    u = u * 2862933555777941757ULL + 7046029254386353087ULL;
    v ^= v >> 17;
    v ^= v << 31;
    v ^= v >> 8;
    w = 4294957665ULL * (w & 0xFFFFFFFFULL) + (w >> 32);
    uint64_t x = u ^ (u << 21);
    x ^= x >> 35;
    x ^= x << 4;
    return (x + v) ^ w;
  }

  // In [0, 1), from the upper 53 bits of the next number.
  double uniform() { return std::ldexp(static_cast<double>(next() >> 11), -53); }

 private:
  uint64_t u = 0;
  uint64_t v = 4101842887655102017ULL;
  uint64_t w = 1;
};

}  // namespace ox3

#endif  // OX_BASE_COXRANDOM64_H
