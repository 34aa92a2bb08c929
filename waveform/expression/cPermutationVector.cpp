#include "waveform/expression/cPermutationVector.h"

#include <fstream>
#include <iostream>
#include <vector>

#include "base/files/cOxReplacingFile.h"

namespace ox3 {

template <class I>
cPermutationVector<I>::cPermutationVector(I n) {
  resize(n);
  init();
}

template <class I>
void cPermutationVector<I>::resize(I n) {
  if (m_allocated < n) {
    m_values = std::make_unique<I[]>(n);
    m_allocated = n;
  }
  m_size = n;
}

template <class I>
void cPermutationVector<I>::init() {
  for (I i = 0; i < m_size; ++i) m_values[i] = i;
}

template <class I>
void cPermutationVector<I>::swap(I i, I j) {
  if (i >= m_size || j >= m_size) return;
  std::swap(m_values[i], m_values[j]);
}

template <class I>
void cPermutationVector<I>::rotate(I i, I j) {
  if (i >= m_size || j >= m_size || i == j) return;
  const I moved = m_values[i];
  if (i < j) {
    for (I k = i; k < j; ++k) m_values[k] = m_values[k + 1];
  } else {
    for (I k = i; k > j; --k) m_values[k] = m_values[k - 1];
  }
  m_values[j] = moved;
}

template <class I>
void cPermutationVector<I>::setFromInverse(const cPermutationVector& other, I i) {
  if (i >= other.m_size || other.m_values[i] >= m_size) return;
  m_values[other.m_values[i]] = i;
}

template <class I>
void cPermutationVector<I>::initFromInverse(const cPermutationVector& other) {
  if (other.m_size != m_size) return;
  for (I i = 0; i < m_size; ++i) {
    if (other.m_values[i] >= m_size) return;
  }
  for (I i = 0; i < m_size; ++i) m_values[other.m_values[i]] = i;
}

template <class I>
bool cPermutationVector<I>::verify() const {
  std::vector<bool> seen(m_size, false);
  bool valid = true;
  for (I i = 0; i < m_size; ++i) {
    const I v = m_values[i];
    if (v >= m_size) {
      std::cout << i << " ~ " << v << " is out of range." << std::endl;
      valid = false;
      continue;
    }
    if (seen[v]) {
      std::cout << i << " ~ " << v << " is contained more than once." << std::endl;
      valid = false;
    }
    seen[v] = true;
  }
  return valid;
}

template <class I>
bool cPermutationVector<I>::verify(const cPermutationVector& other) const {
  if (other.m_size != m_size) {
    std::cout << "sizes differ " << std::endl;
    return false;
  }
  bool same = true;
  for (I i = 0; i < m_size; ++i) {
    if (m_values[i] != other.m_values[i]) {
      std::cout << "permutations are not consistent for index == " << i << std::endl;
      same = false;
    }
  }
  return same;
}

template <class I>
void cPermutationVector<I>::p() const {
  std::cout << "vector size = " << m_size << "\n";
  for (I i = 0; i < m_size; ++i) std::cout << i << '\t' << m_values[i] << "\n";
  std::cout.flush();
}

template <class I>
void cPermutationVector<I>::pf(const std::string& path) const {
  ox3::cOxReplacingFile file(path);
  std::ostream& out = file.stream();
  if (!file.isOpen()) {
    std::cout << "could not open file " << path << " !!!" << std::endl;
    return;
  }
  for (I i = 0; i < m_size; ++i) out << i << '\t' << m_values[i] << '\n';
  out << '\n';
  if (!file.commit()) std::cout << "could not write file " << path << " (" << file.failure() << ")" << std::endl;
}

template <class I>
void cPermutationVector<I>::rf(const std::string& path) {
  init();
  std::ifstream in(path);
  if (!in) {
    std::cout << "could not open file " << path << " !!!" << std::endl;
    return;
  }
  unsigned long long index = 0, value = 0;
  while (in >> index >> value) {
    if (index < m_size) m_values[index] = static_cast<I>(value);
  }
}

template <class I>
void cPermutationVector<I>::cf(const std::string& path) const {
  cPermutationVector read(m_size);
  read.rf(path);
  I differences = 0;
  for (I i = 0; i < m_size; ++i) differences += read.m_values[i] != m_values[i] ? 1 : 0;
  if (differences != 0) std::cout << "comparison failed (" << differences << " differences)" << std::endl;
}

template class cPermutationVector<unsigned int>;

}  // namespace ox3
