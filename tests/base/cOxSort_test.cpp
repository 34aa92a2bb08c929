/*
 * Checks a sorter that works on positions and reaches the items only through a container's comp
 * and swap. Sorting a wrapper rearranges the vector it was built on, so the tests compare that
 * vector directly.
 */
#include "base/cOxSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

namespace {

using ox3::cOxSort;
using ox3::cOxSortValueVector;

// Counts swaps so that the tests can see that nothing moved.
struct cCountingVector : cOxSortValueVector<unsigned> {
  using cOxSortValueVector<unsigned>::cOxSortValueVector;
  // Hides the base version rather than overriding it; it is used because the sorter is
  // instantiated with this exact type.
  void swap(unsigned i, unsigned j) {
    ++swaps;
    cOxSortValueVector<unsigned>::swap(i, j);
  }
  int swaps = 0;
};

TEST(cOxSortTest, SortsPositionsOfAnyContainer) {
  // A fixed seed repeats the same data in each run. With 50 possible values, the sizes 257 and
  // 1000 must contain duplicates.
  std::mt19937 random(7);
  for (unsigned n : {0u, 1u, 2u, 3u, 10u, 257u, 1000u}) {
    std::vector<unsigned> values(n);
    for (unsigned& v : values) v = random() % 50;
    std::vector<unsigned> expected = values;
    std::sort(expected.begin(), expected.end());
    cOxSortValueVector<unsigned> container(values);
    cOxSort<unsigned, cOxSortValueVector<unsigned>> sorter;
    sorter.sort(n, container);
    EXPECT_EQ(values, expected) << n;
    EXPECT_TRUE(sorter.verify(0, n, container));
  }
  std::vector<unsigned> single{5};
  cCountingVector counting(single);
  cOxSort<unsigned, cCountingVector>().sort(1, counting);
  EXPECT_EQ(counting.swaps, 0);
}

TEST(cOxSortTest, RangeFormSortsOnlyItsRange) {
  std::vector<unsigned> values{9, 8, 7, 6, 5, 4, 3, 2, 1};
  cOxSortValueVector<unsigned> container(values);
  // The constructor sorts at once, and the end is exclusive: positions 2 to 6 turn from 7, 6, 5,
  // 4, 3 into 3, 4, 5, 6, 7.
  cOxSort<unsigned, cOxSortValueVector<unsigned>> sorter(2, 7, container);
  EXPECT_EQ(values, (std::vector<unsigned>{9, 8, 3, 4, 5, 6, 7, 2, 1}));
  EXPECT_EQ(sorter.offset, 2u);
  std::vector<unsigned> untouched{3, 2, 1};
  cCountingVector counting(untouched);
  // A range of one item and one whose end lies before its start both move nothing.
  cOxSort<unsigned, cCountingVector>().sort(2, 3, counting);
  cOxSort<unsigned, cCountingVector>().sort(2, 1, counting);
  EXPECT_EQ(counting.swaps, 0);
  std::vector<unsigned> a{4, 1, 3, 2}, b = a;
  cOxSortValueVector<unsigned> ca(a), cb(b);
  cOxSort<unsigned, cOxSortValueVector<unsigned>>().sort(0, 4, ca);
  cOxSort<unsigned, cOxSortValueVector<unsigned>>().sort(4, cb);
  EXPECT_EQ(a, b);
}

// A comparator that holds for equal items still ends.
struct cAlwaysBefore {
  // An item even comes before itself here, so a scan that relied on the comparator to stop it
  // would leave the range.
  bool comp(unsigned, unsigned) const { return true; }
  void swap(unsigned, unsigned) {}
};

TEST(cOxSortTest, NonStrictComparatorEndsAndVerifyReports) {
  cAlwaysBefore always;
  cOxSort<unsigned, cAlwaysBefore>().sort(100, always);

  std::vector<unsigned> values{0, 0, 0, 5, 4};
  cOxSortValueVector<unsigned> container(values);
  std::stringstream captured;
  // The report goes to std::cout, which is redirected and then restored before the local stream is
  // destroyed. Only 5 before 4, at positions 3 and 4, is out of order; the equal zeros are not
  // reported.
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  const bool ordered = cOxSort<unsigned, cOxSortValueVector<unsigned>>().verify(0, 5, container);
  std::cout.rdbuf(old);
  EXPECT_FALSE(ordered);
  EXPECT_EQ(captured.str(), "elem 3 and 4are not ordered correctly.\n");
}

}  // namespace
