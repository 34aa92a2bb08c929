#ifndef OX_BASE_COXSORT_H
#define OX_BASE_COXSORT_H

#include <iostream>
#include <utility>
#include <vector>

namespace ox3 {

// In-place heap sort over the positions of a container it never sees: the
// container answers comp(i, j) (the item at i sorts before the item at j)
// and swap(i, j) (exchange two items). Nothing is allocated and items move
// only through swap, so sorting a list of indices never copies what they
// stand for. Not stable. A container may derive from its own instance and
// pass itself.
template <class Index, class Container>
class cOxSort {
 public:
  Index offset = 0;  // first position of the range the range form works on

  cOxSort() = default;
  cOxSort(Index first, Index end, Container& c) { sort(first, end, c); }

  // Positions 0 to n - 1.
  void sort(Index n, Container& c) {
    if (n < 2) return;
    heapify(n, c);
    for (Index e = n - 1; e >= 1; --e) {
      c.swap(0, e);
      siftDown(0, e, c);
    }
  }

  // Positions first to end - 1.
  void sort(Index first, Index end, Container& c) {
    if (first == 0) {
      sort(end, c);
      return;
    }
    if (end <= first + 1) return;
    offset = first;
    const Index n = end - first;
    heapifyWithOffset(n, c);
    for (Index e = n - 1; e >= 1; --e) {
      c.swap(offset, offset + e);
      siftDownWithOffset(0, e, c);
    }
  }

  void heapify(Index n, Container& c) {
    if (n < 2) return;
    for (Index k = n / 2; k-- > 0;) siftDown(k, n, c);
  }

  void siftDown(Index k, Index n, Container& c) {
    for (;;) {
      Index child = 2 * k + 1;
      if (child >= n) return;
      if (child + 1 < n && c.comp(child, child + 1)) ++child;
      if (!c.comp(k, child)) return;
      c.swap(k, child);
      k = child;
    }
  }

  void heapifyWithOffset(Index n, Container& c) {
    if (n < 2) return;
    for (Index k = n / 2; k-- > 0;) siftDownWithOffset(k, n, c);
  }

  void siftDownWithOffset(Index k, Index n, Container& c) {
    for (;;) {
      Index child = 2 * k + 1;
      if (child >= n) return;
      if (child + 1 < n && c.comp(offset + child, offset + child + 1)) ++child;
      if (!c.comp(offset + k, offset + child)) return;
      c.swap(offset + k, offset + child);
      k = child;
    }
  }

  // False, with a line on standard output, at the first pair out of order.
  bool verify(Index first, Index end, Container& c) {
    for (Index i = first; i + 1 < end; ++i) {
      if (c.comp(i + 1, i)) {
        std::cout << "elem " << i << " and " << i + 1 << "are not ordered correctly." << std::endl;
        return false;
      }
    }
    return true;
  }
};

// A container over a vector it refers to (not owned): ascending values.
template <class T>
class cOxSortValueVector {
 public:
  std::vector<T>* values;

  explicit cOxSortValueVector(std::vector<T>& sorted) : values(&sorted) {}
  bool comp(unsigned i, unsigned j) const { return (*values)[i] < (*values)[j]; }
  void swap(unsigned i, unsigned j) {
    if (i != j) std::swap((*values)[i], (*values)[j]);
  }
};

}  // namespace ox3

#endif  // OX_BASE_COXSORT_H
