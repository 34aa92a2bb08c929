#ifndef OX_WAVEFORM_EXPRESSION_COXVECTOR_H
#define OX_WAVEFORM_EXPRESSION_COXVECTOR_H

#include <memory>
#include <string>
#include <vector>

#include "base/parsers/oxComplex.h"

namespace ox3 {

// How a vector is split into chunks for work in parallel threads: at least
// minimumSizePerThread elements per chunk, at most maximumNumberOfThreads
// chunks (0 or less counts as 1 for both).
struct cOxMathOptionsVector {
  int minimumSizePerThread = 1;
  int maximumNumberOfThreads = 1;
};

// A vector of values in one contiguous block, owned or borrowed from the
// caller, split into consecutive chunks that cover it without gaps. T is
// double or double_complex, R the real type of norms, I the index type.
// Element access does not check the index: it must be below size(). An
// owned block is freed with the vector or when replaced; a borrowed one
// never is. Copies share the options and hold no values. The element-wise
// operations work on a vector of one chunk (always the case without
// options); on more chunks they leave the values alone and norms are 0.
template <class T, class R, class I>
class cOxVector {
 public:
  explicit cOxVector(cOxMathOptionsVector* options = nullptr);
  // An owned block: complex elements zero, real ones not initialised.
  cOxVector(I size, cOxMathOptionsVector* options);
  // Borrows the caller's block, which must outlive the use.
  cOxVector(T* values, I size, cOxMathOptionsVector* options);
  cOxVector(const cOxVector& other);
  // Empties this vector: its own block goes, its options stay.
  cOxVector& operator=(const cOxVector& other);

  cOxMathOptionsVector* options() const { return m_options; }
  T* values() const { return m_values; }
  I size() const { return m_size; }
  I allocatedSize() const { return m_allocated; }
  bool flagExternalMemory() const { return m_external; }
  const std::vector<T*>& beginThread() const { return m_begins; }
  const std::vector<T*>& endThread() const { return m_ends; }
  T& operator[](I i) { return m_values[i]; }
  const T& operator[](I i) const { return m_values[i]; }

  // Contents are not kept when the block grows.
  void resize(I n, cOxMathOptionsVector* options);
  // Keeps the first size() elements.
  void resizeAndCopy(I n);
  void useExternalMemory(T* values, I n);
  void initThreads(cOxMathOptionsVector* options);

  void reset();
  // Element i becomes 1 when it exists, every other 0.
  void unitVector(I i);
  R norm() const;
  // The largest |x| and the position of its first occurrence.
  R maxNorm(I& index) const;
  // Divides by the norm when it is not 0; returns the norm.
  R normalize();
  void conjugate();
  // Each element a + (b - a)·r, r from the standard library's rand().
  void fillRandom(const T& a, const T& b);
  // Over the first n elements (at most size()); real and imaginary parts
  // both count; -1 and 1 for an empty vector.
  void computeMinimumAndMaximum(R& minimum, R& maximum, I n) const;
  // Copies min(size(), other.size()) values; throws std::exception when the
  // chunk counts differ.
  void copy(const cOxVector& other);

  // Prints the norms and the largest difference; returns the relative
  // difference from other.
  R compare(const cOxVector& other) const;
  // Compares with the vector written in a file.
  R cf(const std::string& path) const;
  // One "index<TAB>value" line per element.
  void pf(const std::string& path) const;
  // Zeros, then the pairs of the file whose index is below size().
  void rf(const std::string& path);
  void p() const { pn(std::string()); }
  void pn(const std::string& name) const;

 private:
  void own(I n);
  bool oneChunk() const { return m_begins.size() == 1; }

  cOxMathOptionsVector* m_options = nullptr;
  T* m_values = nullptr;
  I m_size = 0;
  I m_allocated = 0;
  bool m_external = false;
  std::unique_ptr<T[]> m_owned;
  std::vector<T*> m_begins;
  std::vector<T*> m_ends;
};

using cOxRealVector = cOxVector<double, double, unsigned int>;
using cOxComplexVector = cOxVector<double_complex, double, unsigned int>;

extern template class cOxVector<double, double, unsigned int>;
extern template class cOxVector<double_complex, double, unsigned int>;

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_COXVECTOR_H
