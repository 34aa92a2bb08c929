#ifndef OX_WAVEFORM_EXPRESSION_CPSEUDORANDOMNUMBERS64_H
#define OX_WAVEFORM_EXPRESSION_CPSEUDORANDOMNUMBERS64_H

#include <cstdint>

namespace ox3 {

// Combined 64-bit generator (linear congruential, xorshift and
// multiply-with-carry parts). setSeed starts from the fixed initial state,
// so one seed always repeats one sequence.
class cPseudoRandomNumbers64 {
 public:
  uint64_t nextInt64() {
    u = u * 2862933555777941757ULL + 7046029254386353087ULL;
    v ^= v >> 17;
    v ^= v << 31;
    v ^= v >> 8;
    w = 4294957665ULL * (w & 0xffffffffULL) + (w >> 32);
    uint64_t x = u ^ (u << 21);
    x ^= x >> 35;
    x ^= x << 4;
    return (x + v) ^ w;
  }
  // In [0, 1).
  double nextDouble() { return 5.421010862427522e-20 * static_cast<double>(nextInt64()); }
  void setSeed(uint64_t j) {
    u = 0;
    v = kInitialV;
    w = 1;
    if (j == 0) j = 11;
    if (j == v) j = 12;
    u = j ^ v;
    nextInt64();
    v = u;
    nextInt64();
    w = v;
    nextInt64();
  }

 private:
  static constexpr uint64_t kInitialV = 4101842887655102017ULL;
  uint64_t u = 0;
  uint64_t v = kInitialV;
  uint64_t w = 1;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CPSEUDORANDOMNUMBERS64_H
