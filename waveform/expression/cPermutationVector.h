#ifndef OX_WAVEFORM_EXPRESSION_CPERMUTATIONVECTOR_H
#define OX_WAVEFORM_EXPRESSION_CPERMUTATIONVECTOR_H

#include <memory>
#include <string>

namespace ox3 {

// A permutation of the indices 0 to size()-1 in an owned block. Element
// access does not check the index; operations with an index at or above
// the size change nothing.
template <class I>
class cPermutationVector {
 public:
  // The identity of n elements.
  explicit cPermutationVector(I n = 0);
  cPermutationVector(const cPermutationVector&) = delete;
  cPermutationVector& operator=(const cPermutationVector&) = delete;

  I* values() const { return m_values.get(); }
  I size() const { return m_size; }
  I allocatedSize() const { return m_allocated; }
  I& operator[](I i) { return m_values[i]; }
  I perm(I i) const { return m_values[i]; }

  // Contents are not kept when the block grows.
  void resize(I n);
  void init();
  void swap(I i, I j);
  // Moves element i to position j, shifting those between by one.
  void rotate(I i, I j);
  void setFromInverse(const cPermutationVector& other, I i);
  // The inverse of other when the sizes are equal and other is a
  // permutation; otherwise nothing changes.
  void initFromInverse(const cPermutationVector& other);
  // No value twice (nor at or above the size); prints each repetition.
  bool verify() const;
  bool verify(const cPermutationVector& other) const;

  void p() const;
  void pf(const std::string& path) const;
  // The identity, then the pairs of the file up to the first unreadable one.
  void rf(const std::string& path);
  void cf(const std::string& path) const;

 private:
  std::unique_ptr<I[]> m_values;
  I m_size = 0;
  I m_allocated = 0;
};

extern template class cPermutationVector<unsigned int>;

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CPERMUTATIONVECTOR_H
