#ifndef OX_TESTS_WAVEFORM_SPECTRAL_EYETESTSUPPORT_H
#define OX_TESTS_WAVEFORM_SPECTRAL_EYETESTSUPPORT_H

// NRZ streams of PRBS7 bits for the eye diagram, built the same way here
// and in Python (prbsPython), which computes the expected measurements
// from the construction.

#include <string>
#include <vector>

namespace ox3::test::eye {

// A stream of `count` bits of interval 1 ns: bit n holds level low or
// high plus a noise of ±noise (sign + when (53·n) mod 7 < 3) around its
// middle n ns; the edge into bit n is centred at n − 0.5 ns plus ±jitter
// (sign + when (37·n) mod 11 < 5, whatever the edge's direction) and ramps
// linearly over `ramp` ns. Points: time 0, the ends of every ramp, and
// n ∓ 0.2 ns on every bit, so that no point lies on a whole nanosecond
// after the first; times in seconds.
struct cNrzStream {
  std::vector<double> x;
  std::vector<double> y;
};

inline std::vector<int> prbs7(unsigned count) {
  std::vector<int> bits;
  unsigned state = 0x7F;
  for (unsigned n = 0; n < count; ++n) {
    const unsigned bit = ((state >> 6) ^ (state >> 5)) & 1u;
    state = ((state << 1) | bit) & 0x7Fu;
    bits.push_back(int(bit));
  }
  return bits;
}

inline cNrzStream nrzStream(unsigned count, double low, double high, double noise, double jitter, double ramp) {
  const std::vector<int> bits = prbs7(count);
  auto level = [&](unsigned n) { return (bits[n] ? high : low) + ((53 * n) % 7 < 3 ? noise : -noise); };
  cNrzStream stream;
  auto add = [&](double time, double value) {
    stream.x.push_back(time * 1e-9);
    stream.y.push_back(value);
  };
  add(0.0, level(0));
  for (unsigned n = 0; n < count; ++n) {
    if (n > 0) {
      const double centre = n - 0.5 + ((37 * n) % 11 < 5 ? jitter : -jitter);
      add(centre - ramp / 2, level(n - 1));
      add(centre + ramp / 2, level(n));
      add(n - 0.2, level(n));
    }
    add(n + 0.2, level(n));
  }
  return stream;
}

// Python definitions of the same construction: bits(count), levels(count,
// low, high, noise) and shifts(count, jitter) (the jitter of the edge
// into bit n, n = 1 … count − 1).
inline std::string prbsPython() {
  return "def bits(count):\n"
         "    state, out = 0x7F, []\n"
         "    for n in range(count):\n"
         "        bit = ((state >> 6) ^ (state >> 5)) & 1\n"
         "        state = ((state << 1) | bit) & 0x7F\n"
         "        out.append(bit)\n"
         "    return np.array(out)\n"
         "def levels(count, low, high, noise):\n"
         "    n = np.arange(count)\n"
         "    return np.where(bits(count) == 1, high, low) + np.where((53 * n) % 7 < 3, noise, -noise)\n"
         "def shifts(count, jitter):\n"
         "    n = np.arange(1, count)\n"
         "    return np.where((37 * n) % 11 < 5, jitter, -jitter)\n";
}

}  // namespace ox3::test::eye

#endif  // OX_TESTS_WAVEFORM_SPECTRAL_EYETESTSUPPORT_H
