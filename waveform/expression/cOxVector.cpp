/*
 * Implements a vector of real or complex numbers over owned or borrowed memory, with norms,
 * comparison and a text file form. Small overloads at the top hide the element type from the
 * template. The chunk bounds are raw pointers into the storage, so a change of storage or size
 * ends in initThreads(). Norms, scaling, conjugation and random filling act only while oneChunk()
 * holds; otherwise elements stay as they are and norms are 0.
 */
#include "waveform/expression/cOxVector.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <stdexcept>

#include "base/files/cOxReplacingFile.h"

namespace ox3 {

namespace {

double magnitude2(double x) { return x * x; }
double magnitude2(const double_complex& x) { return x.re * x.re + x.im * x.im; }
double magnitude(double x) { return std::fabs(x); }
double magnitude(const double_complex& x) { return std::hypot(x.re, x.im); }
// Nothing to do for doubles: make_unique in own() value-initialises the array, so they start at 0.
void zero(double*, size_t) {}
void zero(double_complex* values, size_t n) {
  for (size_t i = 0; i < n; ++i) values[i] = double_complex();
}
void clearValue(double& x) { x = 0.0; }
void clearValue(double_complex& x) { x = double_complex(); }
void unit(double& x) { x = 1.0; }
void unit(double_complex& x) { x = double_complex{1.0, 0.0}; }
void divide(double& x, double r) { x /= r; }
void divide(double_complex& x, double r) {
  // A zero divisor leaves the value alone.
  if (std::fabs(r) == 0.0) return;
  x.re /= r, x.im /= r;
}
void conjugateValue(double&) {}
void conjugateValue(double_complex& x) { x.im = -x.im; }
double draw() { return static_cast<double>(std::rand()) / 2147483647.0; }
void randomValue(double& x, double a, double b) { x = a + (b - a) * draw(); }
void randomValue(double_complex& x, const double_complex& a, const double_complex& b) {
  x.re = a.re + (b.re - a.re) * draw();
  x.im = a.im + (b.im - a.im) * draw();
}
// With the old bound as first argument a NaN has no effect, because both comparisons with it are
// false.
void extremes(double x, double& minimum, double& maximum) {
  minimum = std::min(minimum, x);
  maximum = std::max(maximum, x);
}
void extremes(const double_complex& x, double& minimum, double& maximum) {
  extremes(x.re, minimum, maximum);
  extremes(x.im, minimum, maximum);
}
double difference(double a, double b) { return a - b; }
double_complex difference(const double_complex& a, const double_complex& b) { return {a.re - b.re, a.im - b.im}; }

void writeElement(std::ostream& out, double x) { out << x; }
void writeElement(std::ostream& out, const double_complex& x) { out << '(' << x.re << ',' << x.im << ')'; }

bool readValue(std::istream& in, double& x) { return static_cast<bool>(in >> x); }
// "(re,im)", "(re)" or a bare real.
bool readValue(std::istream& in, double_complex& x) {
  in >> std::ws;
  if (in.peek() != '(') {
    x.im = 0.0;
    return static_cast<bool>(in >> x.re);
  }
  in.get();
  if (!(in >> x.re)) return false;
  in >> std::ws;
  x.im = 0.0;
  if (in.peek() == ',') {
    in.get();
    if (!(in >> x.im)) return false;
    in >> std::ws;
  }
  return in.get() == ')';
}

}  // namespace

template <class T, class R, class I>
cOxVector<T, R, I>::cOxVector(cOxMathOptionsVector* options) : m_options(options) {
  initThreads(options);
}

template <class T, class R, class I>
cOxVector<T, R, I>::cOxVector(I size, cOxMathOptionsVector* options) : m_options(options) {
  own(size);
  m_size = size;
  initThreads(options);
}

// The caller keeps ownership of values, which must outlive their use here. Resizing beyond size
// moves to owned memory.
template <class T, class R, class I>
cOxVector<T, R, I>::cOxVector(T* values, I size, cOxMathOptionsVector* options)
    : m_options(options), m_values(values), m_size(size), m_allocated(size), m_external(true) {
  initThreads(options);
}

template <class T, class R, class I>
cOxVector<T, R, I>::cOxVector(const cOxVector& other) : m_options(other.m_options) {
  initThreads(m_options);
}

// Empties this vector instead of taking the elements of other, and keeps its own options; copy()
// transfers elements.
template <class T, class R, class I>
cOxVector<T, R, I>& cOxVector<T, R, I>::operator=(const cOxVector& other) {
  if (this != &other) {
    m_owned.reset();
    m_values = nullptr;
    m_size = m_allocated = 0;
    m_external = false;
    initThreads(m_options);
  }
  return *this;
}

// Leaves m_size and the chunk bounds alone: callers set m_size and then run initThreads(), since
// the old bounds still point into the previous block. Borrowed memory is let go, not freed.
template <class T, class R, class I>
void cOxVector<T, R, I>::own(I n) {
  m_owned = std::make_unique<T[]>(n);
  zero(m_owned.get(), n);
  m_values = m_owned.get();
  m_allocated = n;
  m_external = false;
}

// Growing past the allocation gives fresh zeros and loses the old elements; otherwise the block
// stays with whatever it holds. Going from 8 to 3 and back to 6 shows the old elements 3 to 5
// again.
template <class T, class R, class I>
void cOxVector<T, R, I>::resize(I n, cOxMathOptionsVector* options) {
  if (m_options == nullptr) m_options = options;
  if (m_allocated < n) own(n);
  m_size = n;
  initThreads(m_options);
}

template <class T, class R, class I>
void cOxVector<T, R, I>::resizeAndCopy(I n) {
  if (m_allocated < n) {
    // Keeps the old block alive for the loop below, as own() replaces m_owned. Borrowed memory has
    // no owner here, hence the separate oldValues.
    std::unique_ptr<T[]> old = std::move(m_owned);
    T* oldValues = m_values;
    const I kept = m_size;
    own(n);
    for (I i = 0; i < kept; ++i) m_values[i] = oldValues[i];
  }
  m_size = n;
  initThreads(m_options);
}

template <class T, class R, class I>
void cOxVector<T, R, I>::useExternalMemory(T* values, I n) {
  m_owned.reset();
  m_values = values;
  m_size = m_allocated = n;
  m_external = true;
  initThreads(m_options);
}

// An options argument counts only while m_options is null. With 10 elements, a minimum of 3 per
// thread and at most 8 threads, k is 3, length is (10 + 2) / 3 = 4 and the chunks hold 4, 4 and 2
// elements.
template <class T, class R, class I>
void cOxVector<T, R, I>::initThreads(cOxMathOptionsVector* options) {
  if (m_options == nullptr) m_options = options;
  I chunks = 1;
  if (m_options != nullptr) {
    const I perThread = m_options->minimumSizePerThread > 0 ? I(m_options->minimumSizePerThread) : I(1);
    const int most = m_options->maximumNumberOfThreads;
    const I k = m_size / perThread;
    // Raised to 1 before the cast, since a negative limit would become a huge unsigned one.
    if (k > I(std::max(most, 1))) {
      chunks = most > 0 ? I(most) : I(1);
    } else {
      chunks = k > 0 ? k : I(1);
    }
  }
  const I length = (m_size + chunks - 1) / chunks;
  m_begins.assign(chunks, nullptr);
  m_ends.assign(chunks, nullptr);
  I at = 0;
  for (I c = 0; c < chunks; ++c) {
    // Rounding length up can leave the last chunk empty: 5 elements in 4 chunks give 2, 2, 1 and
    // 0.
    const I end = std::min<I>(m_size, at + length);
    m_begins[c] = m_values + at;
    m_ends[c] = m_values + end;
    at = end;
  }
}

template <class T, class R, class I>
void cOxVector<T, R, I>::reset() {
  if (!oneChunk()) return;
  for (I i = 0; i < m_size; ++i) clearValue(m_values[i]);
}

template <class T, class R, class I>
void cOxVector<T, R, I>::unitVector(I i) {
  reset();
  if (oneChunk() && i < m_size) unit(m_values[i]);
}

template <class T, class R, class I>
R cOxVector<T, R, I>::norm() const {
  if (!oneChunk()) return R(0);
  long double sum = 0;
  for (I i = 0; i < m_size; ++i) sum += magnitude2(m_values[i]);
  return static_cast<R>(std::sqrt(sum));
}

template <class T, class R, class I>
R cOxVector<T, R, I>::maxNorm(I& index) const {
  index = 0;
  R largest = 0;
  if (!oneChunk()) return largest;
  for (I i = 0; i < m_size; ++i) {
    const R m = magnitude(m_values[i]);
    // The strict comparison keeps the first of equal magnitudes and never picks a NaN; an all-zero
    // vector gives 0 and index 0.
    if (m > largest) largest = m, index = i;
  }
  return largest;
}

// Returns the norm from before the division. The zero test matters for doubles, whose divide() has
// no guard.
template <class T, class R, class I>
R cOxVector<T, R, I>::normalize() {
  const R n = norm();
  if (n != 0 && oneChunk()) {
    for (I i = 0; i < m_size; ++i) divide(m_values[i], n);
  }
  return n;
}

template <class T, class R, class I>
void cOxVector<T, R, I>::conjugate() {
  if (!oneChunk()) return;
  for (I i = 0; i < m_size; ++i) conjugateValue(m_values[i]);
}

template <class T, class R, class I>
void cOxVector<T, R, I>::fillRandom(const T& a, const T& b) {
  if (!oneChunk()) return;
  for (I i = 0; i < m_size; ++i) randomValue(m_values[i], a, b);
}

// Covers the first n elements, and both parts of complex ones: 3-4i alone gives -4 and 3. When
// oneChunk() fails on a non-empty vector the outputs are not written, so callers must preset them.
template <class T, class R, class I>
void cOxVector<T, R, I>::computeMinimumAndMaximum(R& minimum, R& maximum, I n) const {
  if (m_size == 0) {
    minimum = -1, maximum = 1;
    return;
  }
  if (!oneChunk()) return;
  if (n > m_size) n = m_size;
  double lo = INFINITY, hi = -INFINITY;
  for (I i = 0; i < n; ++i) extremes(m_values[i], lo, hi);
  minimum = static_cast<R>(lo);
  maximum = static_cast<R>(hi);
}

// Never resizes: the shorter size decides and elements past it keep their values.
template <class T, class R, class I>
void cOxVector<T, R, I>::copy(const cOxVector& other) {
  if (m_begins.size() != other.m_begins.size()) throw std::runtime_error("cOxVector::copy: chunk counts differ");
  const I n = std::min(m_size, other.m_size);
  for (I i = 0; i < n; ++i) m_values[i] = other.m_values[i];
}

// Returns the difference norm relative to other, or to this vector if other has norm 0, so no
// divisor is zero. For {3, 0} against {3, 4} the difference is {0, 4} and the result 4 / 5 = 0.8.
template <class T, class R, class I>
R cOxVector<T, R, I>::compare(const cOxVector& other) const {
  const I n = std::min(m_size, other.m_size);
  cOxVector d(m_size, m_options);
  d.reset();
  for (I i = 0; i < n; ++i) d[i] = other[i];
  // Must be taken before the next loop overwrites d.
  const R otherNorm = d.norm();
  for (I i = 0; i < n; ++i) d[i] = difference(other[i], m_values[i]);
  const R own = norm(), differenceNorm = d.norm();
  I index = 0;
  const R largest = d.maxNorm(index);
  std::cout << "vector norm = " << own << "\n";
  std::cout << "file vector norm = " << otherNorm << "\n";
  std::cout << "abs difference = " << differenceNorm << "\n";
  std::cout << "max difference = " << largest << " for index = " << index << std::endl;
  if (otherNorm != 0) return differenceNorm / otherNorm;
  if (own != 0) return differenceNorm / own;
  return differenceNorm;
}

// A file that cannot be opened leaves read all zero, so the result is then 1 if norm() is finite
// and not zero.
template <class T, class R, class I>
R cOxVector<T, R, I>::cf(const std::string& path) const {
  cOxVector read(m_size, m_options);
  read.rf(path);
  return compare(read);
}

template <class T, class R, class I>
void cOxVector<T, R, I>::pf(const std::string& path) const {
  ox3::cOxReplacingFile file(path);
  std::ostream& out = file.stream();
  if (!file.isOpen()) {
    std::cout << "could not open file " << path << " !!!" << std::endl;
    return;
  }
  // More digits than the 17 significant ones a double needs, so rf() gets finite values back
  // unchanged.
  out << std::scientific << std::setprecision(20);
  for (I i = 0; i < m_size; ++i) {
    out << i << '\t';
    writeElement(out, m_values[i]);
    out << '\n';
  }
  if (!file.commit()) std::cout << "could not write file " << path << " (" << file.failure() << ")" << std::endl;
}

template <class T, class R, class I>
void cOxVector<T, R, I>::rf(const std::string& path) {
  for (I i = 0; i < m_size; ++i) clearValue(m_values[i]);
  std::ifstream in(path);
  if (!in) {
    std::cout << "could not open file " << path << " !!!" << std::endl;
    return;
  }
  // Reads at most m_size pairs, in whatever index order; a repeated index keeps its last value and
  // one past the end is skipped but counted. Reading stops at the first pair that does not parse,
  // and elements not yet set stay 0.
  for (I pairs = 0; pairs < m_size; ++pairs) {
    unsigned long long index = 0;
    T value{};
    if (!(in >> index)) break;
    if (!readValue(in, value)) break;
    if (index < m_size) m_values[index] = value;
  }
}

template <class T, class R, class I>
void cOxVector<T, R, I>::pn(const std::string& name) const {
  std::cout << "-" << name << "-\n";
  for (I i = 0; i < m_size; ++i) {
    writeElement(std::cout, m_values[i]);
    std::cout << "\n";
  }
  std::cout << "--" << std::endl;
}

// The member definitions live in this source file, so another element type needs its own instance
// here and its own overloads of the helpers above.
template class cOxVector<double, double, unsigned int>;
template class cOxVector<double_complex, double, unsigned int>;

}  // namespace ox3
