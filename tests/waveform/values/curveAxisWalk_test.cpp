#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "waveform/values/curveAxisWalk.h"

namespace {

using ox3::curveAxisWalk::walk;

// The plain walk that the search must agree with.
template <class X, class Before, class After>
unsigned plainWalk(const std::vector<X>& xs, unsigned i, Before before, After after) {
  const unsigned n = unsigned(xs.size());
  while (i < n - 1 && before(xs[i])) ++i;
  while (i > 0 && after(xs[i])) --i;
  return i;
}

// Axes of runs of equal x, even steps and exponential steps (where the x
// values mislead every guess), rising and falling, in both precisions.
template <class X>
std::vector<std::vector<X>> axes(std::mt19937& random) {
  std::vector<std::vector<X>> result;
  std::vector<X> runs, even, exponential;
  double x = 0;
  for (int i = 0; i < 6000; ++i) {
    if (random() % 4 != 0) x += double(random() % 3);
    runs.push_back(X(x));
    even.push_back(X(i * 0.25));
    exponential.push_back(X(std::pow(1.005, i)));
  }
  for (auto* axis : {&runs, &even, &exponential}) {
    result.push_back(*axis);
    result.emplace_back(axis->rbegin(), axis->rend());
  }
  return result;
}

template <class X>
void agreeOnEveryForm() {
  std::mt19937 random(7);
  for (const std::vector<X>& xs : axes<X>(random)) {
    const unsigned n = unsigned(xs.size());
    const bool rising = xs.front() < xs.back();
    const double lowest = rising ? xs.front() : xs.back(), highest = rising ? xs.back() : xs.front();
    for (int trial = 0; trial < 600; ++trial) {
      // Targets on stored points (runs), between them and beyond both ends.
      const unsigned pick = random() % n;
      const double target = trial % 3 == 0   ? double(xs[pick])
                            : trial % 3 == 1 ? lowest + (highest - lowest) * (double(random() % 10000) / 9000 - 0.05)
                                             : double(xs[pick]) * 1.0000001;
      const X t = X(target);
      const unsigned hint = random() % n;
      auto below = [t](X v) { return v < t; };
      auto above = [t](X v) { return v > t; };
      auto atOrBelow = [t](X v) { return v <= t; };
      auto atOrAbove = [t](X v) { return v >= t; };
      if (rising) {
        ASSERT_EQ(walk(xs.data(), n, hint, target, below, above), plainWalk(xs, hint, below, above)) << target;
        ASSERT_EQ(walk(xs.data(), n, hint, target, atOrBelow, above), plainWalk(xs, hint, atOrBelow, above))
            << target;
      } else {
        ASSERT_EQ(walk(xs.data(), n, hint, target, above, below), plainWalk(xs, hint, above, below)) << target;
        ASSERT_EQ(walk(xs.data(), n, hint, target, atOrAbove, below), plainWalk(xs, hint, atOrAbove, below))
            << target;
      }
    }
  }
}

TEST(curveAxisWalkTest, LongSearchesEndWhereThePlainWalkEnds) {
  agreeOnEveryForm<double>();
  agreeOnEveryForm<float>();
}

// A probe that meets NaN hands the search to the plain walk, which stops
// at the first NaN on its way.
TEST(curveAxisWalkTest, NaNOnTheWayFallsBackToThePlainWalk) {
  std::vector<double> xs(5000);
  for (unsigned i = 0; i < xs.size(); ++i) xs[i] = (i >= 1000 && i < 3000) || i == 0 || i == 4999 ? NAN : i;
  auto before = [](double v) { return v < 4000; };
  auto after = [](double v) { return v > 4000; };
  EXPECT_EQ(walk(xs.data(), 5000u, 10u, 4000.0, before, after), plainWalk(xs, 10u, before, after));
  EXPECT_EQ(walk(xs.data(), 5000u, 10u, 4000.0, before, after), 1000u);
  auto before2 = [](double v) { return v < 5; };
  auto after2 = [](double v) { return v > 5; };
  EXPECT_EQ(walk(xs.data(), 5000u, 4998u, 5.0, before2, after2), 2999u);
}

}  // namespace
