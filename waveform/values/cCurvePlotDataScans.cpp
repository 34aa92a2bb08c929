// Minimum, maximum and monotony scans of the value buffer.

#include <algorithm>
#include <cfloat>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

#include "waveform/values/cCurvePlotData.h"
#include "waveform/model/curveValueNotSet.h"

namespace ox3 {

using namespace derivedCurveFunction;

namespace {

// Accepts normal numbers and both zeros, and rejects NaN, infinities and subnormals. The test runs
// in the type of the argument: 1e-40 is subnormal as float and rejected, but as double it is
// normal and accepted. Widening a float before the call would therefore change which samples
// count.
template <class T>
bool isValid(T v) {
  const int kind = std::fpclassify(v);
  return kind == FP_NORMAL || kind == FP_ZERO;
}

// Extremes of values[from, to) at `stride` scalars per element, compared in
// the element's own precision; invalid values are skipped.
template <class T>
void scan(const T* values, size_t stride, unsigned from, unsigned to, double& min, double& max, unsigned& minIndex,
          unsigned& maxIndex) {
  // With no valid value in the range, or with an empty range, these defaults are the result: both
  // extremes are kNotSet and both indices are `from`.
  min = max = curveValue::kNotSet;
  minIndex = maxIndex = from;
  T lo = 0, hi = 0;
  bool any = false;
  for (unsigned i = from; i < to; ++i) {
    // Indices count elements, not scalars. With stride 2, element 3 is read from scalar 6, and the
    // index reported for it is 3.
    const T v = values[i * stride];
    if (!isValid(v)) continue;
    // The first valid value seeds both extremes, so `lo` and `hi` need no artificial start value
    // that real data could collide with.
    if (!any) {
      lo = hi = v;
      minIndex = maxIndex = i;
      any = true;
      continue;
    }
    // Strict comparisons keep the earliest index among equal values: 3, 1, 1, 5 gives minimum 1 at
    // index 1 and maximum 5 at index 3.
    if (lo > v) lo = v, minIndex = i;
    if (v > hi) hi = v, maxIndex = i;
  }
  if (any) min = lo, max = hi;
}

// A scan ends at the last element the buffer holds: a caller's count comes
// from another curve of the section (its x values, say), which a reload of
// a file cut under the viewer may have left with more points than this one.
unsigned heldEnd(const cCurvePlotData& buffer, size_t bytesPerElement, unsigned to) {
  // The division rounds down, so a partly filled last element is left out: 20 used bytes hold two
  // doubles, and a `to` of 5 becomes 2. The minimum is taken as size_t and never exceeds `to`, so
  // the cast back to unsigned loses nothing.
  return static_cast<unsigned>(std::min<size_t>(to, buffer.usedBytes / bytesPerElement));
}

#ifdef __SSE2__
// The same scan for packed doubles, in blocks. minpd and maxpd pass the
// accumulator through when the new value is NaN, so the fast loop skips
// gaps for free; a block whose raw extremes are themselves valid has the
// same extremes over its valid values (each extreme is a valid element).
// Only a block whose raw extreme is infinite or subnormal is scanned again
// with a validity mask. A block that improves an extreme is searched again
// for its first index, so ties keep the earliest.
void scanDoubles(const double* values, unsigned from, unsigned to, double& min, double& max, unsigned& minIndex,
                 unsigned& maxIndex) {
  // A multiple of the eight values read per round, so a full block leaves nothing for the scalar
  // tail loop. Only the last, shorter block can need it.
  constexpr unsigned block = 2048;
  const __m128d plusInf = _mm_set1_pd(HUGE_VAL), minusInf = _mm_set1_pd(-HUGE_VAL);
  double lo = HUGE_VAL, hi = -HUGE_VAL;
  // `to` marks "no block found yet". It cannot be mistaken for a real block, because each block
  // start is below `to`.
  unsigned loBlock = to, hiBlock = to;
  // Folds the four two-lane accumulators of a block into one scalar. They can be compared plainly
  // here because none of them ever holds NaN: they start infinite, and the loop's operand order
  // keeps NaN out.
  auto extremes = [](__m128d a, __m128d b, __m128d c, __m128d d, bool low) {
    __m128d m = low ? _mm_min_pd(_mm_min_pd(a, b), _mm_min_pd(c, d)) : _mm_max_pd(_mm_max_pd(a, b), _mm_max_pd(c, d));
    double lanes[2];
    _mm_storeu_pd(lanes, m);
    return low ? std::min(lanes[0], lanes[1]) : std::max(lanes[0], lanes[1]);
  };
  for (unsigned start = from; start < to; start += block) {
    const unsigned end = std::min(to, start + block);
    __m128d lo0 = plusInf, lo1 = plusInf, lo2 = plusInf, lo3 = plusInf;
    __m128d hi0 = minusInf, hi1 = minusInf, hi2 = minusInf, hi3 = minusInf;
    unsigned i = start;
    // Four separate accumulator pairs let the rounds overlap in the processor, instead of each
    // minimum waiting for the one before it. The unaligned loads put no demand on where `values +
    // from` lies.
    for (; i + 8 <= end; i += 8) {
      // The hardware prefetcher alone leaves the loop waiting on memory.
      _mm_prefetch(reinterpret_cast<const char*>(values + i) + 1024, _MM_HINT_T0);
      const __m128d a = _mm_loadu_pd(values + i), b = _mm_loadu_pd(values + i + 2);
      const __m128d c = _mm_loadu_pd(values + i + 4), d = _mm_loadu_pd(values + i + 6);
      // Operand order matters: minpd and maxpd return the second operand when either one is NaN.
      // With the accumulator second, a NaN sample leaves it unchanged. With the operands swapped,
      // the NaN would enter the accumulator and the next round would replace it, losing the
      // extreme found so far.
      lo0 = _mm_min_pd(a, lo0), hi0 = _mm_max_pd(a, hi0);
      lo1 = _mm_min_pd(b, lo1), hi1 = _mm_max_pd(b, hi1);
      lo2 = _mm_min_pd(c, lo2), hi2 = _mm_max_pd(c, hi2);
      lo3 = _mm_min_pd(d, lo3), hi3 = _mm_max_pd(d, hi3);
    }
    double bLo = extremes(lo0, lo1, lo2, lo3, true), bHi = extremes(hi0, hi1, hi2, hi3, false);
    // Takes the up to seven values left over after the last full round. Both comparisons are false
    // for NaN, so gaps are skipped here as well.
    for (; i < end; ++i) {
      if (values[i] < bLo) bLo = values[i];
      if (values[i] > bHi) bHi = values[i];
    }
    // Also true for a block of nothing but NaN, whose extremes are still the infinite start
    // values. The rescan then finds nothing and leaves them infinite.
    if (!isValid(bLo) || !isValid(bHi)) {
      bLo = HUGE_VAL, bHi = -HUGE_VAL;
      // Starts again at `start`, not at the tail, because the raw extremes cover the whole block
      // and do not tell which element spoiled them.
      for (unsigned k = start; k < end; ++k) {
        if (!isValid(values[k])) continue;
        bLo = std::min(bLo, values[k]);
        bHi = std::max(bHi, values[k]);
      }
    }
    // Strict comparison keeps the earliest block when several share an extreme. A block without
    // valid values arrives with +inf and -inf, passes neither test and so cannot be chosen.
    if (bLo < lo) lo = bLo, loBlock = start;
    if (bHi > hi) hi = bHi, hiBlock = start;
  }
  min = max = curveValue::kNotSet;
  minIndex = maxIndex = from;
  // Testing one of the two is enough: a valid value is finite, so the first block holding one
  // improves both `lo` and `hi` and sets both block starts.
  if (loBlock == to) return;
  // Looks only inside the one block that produced the extreme, so finding an index costs at most
  // 2048 further comparisons however long the curve is.
  auto firstEqual = [&](unsigned start, double target) {
    const unsigned end = std::min(to, start + block);
    for (unsigned i = start; i < end; ++i) {
      if (values[i] == target && isValid(values[i])) return i;
    }
    return start;
  };
  minIndex = firstEqual(loBlock, lo);
  maxIndex = firstEqual(hiBlock, hi);
  // Read back from the buffer rather than taken from `lo` and `hi`, so that value and index
  // describe the same element. This shows with zeros: -0.0 and 0.0 compare equal, and the first of
  // them in the block is the one reported.
  min = values[minIndex];
  max = values[maxIndex];
}
#endif

}  // namespace

// Covers real float curves, elements `from` up to but not including `to`. An empty buffer reports
// index 0, whereas a filled buffer without valid values in the range reports `from`; in both cases
// the extremes are kNotSet, which is what callers have to test.
void cCurvePlotData::computeMinMaxValuesForFloatValues(double& min, double& max, unsigned& minIndex,
                                                       unsigned& maxIndex, unsigned from, unsigned to) const {
  if (usedBytes == 0) {
    min = max = curveValue::kNotSet;
    minIndex = maxIndex = 0;
    return;
  }
  // The end is cut to what the buffer holds, but `from` is not adjusted. If it lies at or beyond
  // the cut end, the scan reads nothing and returns kNotSet with `from` as index.
  scan(values<float>(), 1, from, heldEnd(*this, sizeof(float), to), min, max, minIndex, maxIndex);
}

void cCurvePlotData::computeMinMaxValuesForDoubleValues(double& min, double& max, unsigned& minIndex,
                                                        unsigned& maxIndex, unsigned from, unsigned to) const {
  if (usedBytes == 0) {
    min = max = curveValue::kNotSet;
    minIndex = maxIndex = 0;
    return;
  }
#ifdef __SSE2__
  // Both branches must stay interchangeable: the same validity rule, the earliest index on ties,
  // and kNotSet with index `from` when nothing is valid. A change to one of the scans has to be
  // made in the other too.
  scanDoubles(values<double>(), from, heldEnd(*this, sizeof(double), to), min, max, minIndex, maxIndex);
#else
  scan(values<double>(), 1, from, heldEnd(*this, sizeof(double), to), min, max, minIndex, maxIndex);
#endif
}

namespace {

// Scans interleaved re, im pairs, with T the scalar type of one part. The two parts are judged
// independently: an element whose real part is NaN still counts for the imaginary extremes, so the
// four indices may all differ.
template <class T>
void complexScan(const cCurvePlotData& buffer, double& reMin, double& reMax, double& imMin, double& imMax,
                 unsigned& reMinIndex, unsigned& reMaxIndex, unsigned& imMinIndex, unsigned& imMaxIndex,
                 unsigned from, unsigned to) {
  if (buffer.usedBytes == 0) {
    reMin = reMax = imMin = imMax = curveValue::kNotSet;
    reMinIndex = reMaxIndex = imMinIndex = imMaxIndex = 0;
    return;
  }
  const T* parts = buffer.values<T>();
  // Counted in whole pairs: 40 used bytes of double parts are two complete elements, and the fifth
  // scalar is not read.
  to = heldEnd(buffer, 2 * sizeof(T), to);
  scan(parts, 2, from, to, reMin, reMax, reMinIndex, reMaxIndex);
  // Starting one scalar later with the same stride visits the imaginary parts, while the reported
  // indices remain element indices.
  scan(parts + 1, 2, from, to, imMin, imMax, imMinIndex, imMaxIndex);
}

}  // namespace

void cCurvePlotData::computeMinMaxValuesForFloatComplexValues(double& reMin, double& reMax, double& imMin,
                                                              double& imMax, unsigned& reMinIndex,
                                                              unsigned& reMaxIndex, unsigned& imMinIndex,
                                                              unsigned& imMaxIndex, unsigned from,
                                                              unsigned to) const {
  complexScan<float>(*this, reMin, reMax, imMin, imMax, reMinIndex, reMaxIndex, imMinIndex, imMaxIndex, from, to);
}

void cCurvePlotData::computeMinMaxValuesForDoubleComplexValues(double& reMin, double& reMax, double& imMin,
                                                               double& imMax, unsigned& reMinIndex,
                                                               unsigned& reMaxIndex, unsigned& imMinIndex,
                                                               unsigned& imMaxIndex, unsigned from,
                                                               unsigned to) const {
  complexScan<double>(*this, reMin, reMax, imMin, imMax, reMinIndex, reMaxIndex, imMinIndex, imMaxIndex, from, to);
}

namespace {

// x/y curves in the contiguous layout: n x values, then n y values.
template <class X, class YPart, size_t yStride>
void pairScan(const cCurvePlotData& buffer, double& xMin, double& xMax, double* yMin, double* yMax,
              unsigned& xMinIndex, unsigned& xMaxIndex, unsigned* yMinIndex, unsigned* yMaxIndex, unsigned from,
              unsigned to) {
  if (buffer.usedBytes == 0) {
    xMin = xMax = curveValue::kNotSet;
    xMinIndex = xMaxIndex = 0;
    for (size_t part = 0; part < yStride; ++part) {
      yMin[part] = yMax[part] = curveValue::kNotSet;
      yMinIndex[part] = yMaxIndex[part] = 0;
    }
    return;
  }
  const size_t n = buffer.size();
  // Three limits apply: the caller's `to`, the number of elements, and the number of complete x/y
  // records in the used bytes. For float x with float complex y a record takes 12 bytes.
  to = heldEnd(buffer, sizeof(X) + yStride * sizeof(YPart), std::min<unsigned>(to, static_cast<unsigned>(n)));
  const X* x = buffer.values<X>();
  // The y values begin after all n x values, so the offset uses n and not the reduced `to`. With
  // three float x values they start at byte 12, even if only the first two elements are scanned. A
  // buffer whose y values still sit at the split given by its capacity must be balanced before
  // this call.
  const YPart* y = reinterpret_cast<const YPart*>(buffer.data + n * sizeof(X));
  scan(x, 1, from, to, xMin, xMax, xMinIndex, xMaxIndex);
  for (size_t part = 0; part < yStride; ++part) {
    // The pointer moves on by one scalar per part and the stride skips the other part, so part 0
    // yields the real and part 1 the imaginary extremes.
    scan(y + part, yStride, from, to, yMin[part], yMax[part], yMinIndex[part], yMaxIndex[part]);
  }
}

}  // namespace

void cCurvePlotData::computeMinMaxValuesForParametrizedFloatValues(double& xMin, double& xMax, double& yMin,
                                                                   double& yMax, unsigned& xMinIndex,
                                                                   unsigned& xMaxIndex, unsigned& yMinIndex,
                                                                   unsigned& yMaxIndex, unsigned from,
                                                                   unsigned to) const {
  // The single y result is passed by address and serves as an array of one entry, which matches a
  // yStride of 1.
  pairScan<float, float, 1>(*this, xMin, xMax, &yMin, &yMax, xMinIndex, xMaxIndex, &yMinIndex, &yMaxIndex, from, to);
}

void cCurvePlotData::computeMinMaxValuesForParametrizedDoubleValues(double& xMin, double& xMax, double& yMin,
                                                                    double& yMax, unsigned& xMinIndex,
                                                                    unsigned& xMaxIndex, unsigned& yMinIndex,
                                                                    unsigned& yMaxIndex, unsigned from,
                                                                    unsigned to) const {
  pairScan<double, double, 1>(*this, xMin, xMax, &yMin, &yMax, xMinIndex, xMaxIndex, &yMinIndex, &yMaxIndex, from,
                              to);
}

void cCurvePlotData::computeMinMaxValuesForParametrizedFloatComplexValues(
    double& xMin, double& xMax, double& reMin, double& reMax, double& imMin, double& imMax, unsigned& xMinIndex,
    unsigned& xMaxIndex, unsigned& reMinIndex, unsigned& reMaxIndex, unsigned& imMinIndex, unsigned& imMaxIndex,
    unsigned from, unsigned to) const {
  // pairScan fills entry 0 from the real and entry 1 from the imaginary parts. It also sets both
  // entries when the buffer is empty, so the copies below never read an unset value.
  double yMin[2], yMax[2];
  unsigned yMinIndex[2], yMaxIndex[2];
  pairScan<float, float, 2>(*this, xMin, xMax, yMin, yMax, xMinIndex, xMaxIndex, yMinIndex, yMaxIndex, from, to);
  reMin = yMin[0], reMax = yMax[0], imMin = yMin[1], imMax = yMax[1];
  reMinIndex = yMinIndex[0], reMaxIndex = yMaxIndex[0], imMinIndex = yMinIndex[1], imMaxIndex = yMaxIndex[1];
}

void cCurvePlotData::computeMinMaxValuesForParametrizedDoubleComplexValues(
    double& xMin, double& xMax, double& reMin, double& reMax, double& imMin, double& imMax, unsigned& xMinIndex,
    unsigned& xMaxIndex, unsigned& reMinIndex, unsigned& reMaxIndex, unsigned& imMinIndex, unsigned& imMaxIndex,
    unsigned from, unsigned to) const {
  double yMin[2], yMax[2];
  unsigned yMinIndex[2], yMaxIndex[2];
  // Same part order as in the float variant: entry 0 is real, entry 1 imaginary.
  pairScan<double, double, 2>(*this, xMin, xMax, yMin, yMax, xMinIndex, xMaxIndex, yMinIndex, yMaxIndex, from, to);
  reMin = yMin[0], reMax = yMax[0], imMin = yMin[1], imMax = yMax[1];
  reMinIndex = yMinIndex[0], reMaxIndex = yMaxIndex[0], imMinIndex = yMinIndex[1], imMaxIndex = yMaxIndex[1];
}

namespace {

// Rows first..last-1 of a cut, skipping NaN only; `parts` scalars per
// element, `part` the one compared.
template <class T>
void matrixScan(const T* values, size_t parts, size_t part, size_t offset, size_t step, unsigned first,
                unsigned last, double& min, double& max, unsigned& minIndex, unsigned& maxIndex) {
  min = max = curveValue::kNotSet;
  // An empty cut, a null buffer and a cut of nothing but NaN all give kNotSet with index 0,
  // whatever `first` is.
  minIndex = maxIndex = 0;
  if (values == nullptr || last <= first) return;
  bool any = false;
  T lo = 0, hi = 0;
  for (unsigned r = first; r < last; ++r) {
    // For example, offset 2, step 5, row 3, two parts and part 1 read scalar (2 + 15) * 2 + 1 =
    // 35. `offset` and `step` are size_t here, so the product is formed in that width and not in
    // unsigned.
    const T v = values[(offset + step * r) * parts + part];
    if (std::isnan(v)) continue;
    if (!any) {
      lo = hi = v;
      minIndex = maxIndex = r;
      any = true;
      continue;
    }
    if (lo > v) lo = v, minIndex = r;
    if (v > hi) hi = v, maxIndex = r;
  }
  if (any) min = lo, max = hi;
}

}  // namespace

// Real elements are one scalar wide, hence parts 1 and part 0. The rows visited follow from
// `first` and `last` alone. It works on the pointer it is given and needs no object state.
template <class T>
void cCurvePlotData::computeMinMaxValuesForDoubleMatrixImpl(const T* values, double& min, double& max,
                                                            unsigned& minIndex, unsigned& maxIndex, unsigned offset,
                                                            unsigned step, unsigned, unsigned first, unsigned last) {
  matrixScan(values, 1, 0, offset, step, first, last, min, max, minIndex, maxIndex);
}

// T is the scalar type of a part, not a complex struct. The cut is walked once per part, so NaN in
// one part leaves the other part of that row in the result.
template <class T>
void cCurvePlotData::computeMinMaxValuesForDoubleComplexMatrixImpl(const T* values, double& reMin, double& reMax,
                                                                   double& imMin, double& imMax,
                                                                   unsigned& reMinIndex, unsigned& reMaxIndex,
                                                                   unsigned& imMinIndex, unsigned& imMaxIndex,
                                                                   unsigned offset, unsigned step, unsigned,
                                                                   unsigned first, unsigned last) {
  matrixScan(values, 2, 0, offset, step, first, last, reMin, reMax, reMinIndex, reMaxIndex);
  matrixScan(values, 2, 1, offset, step, first, last, imMin, imMax, imMinIndex, imMaxIndex);
}

void cCurvePlotData::computeMinMaxValuesForFloatMatrix(double& min, double& max, unsigned& minIndex,
                                                       unsigned& maxIndex, unsigned offset, unsigned step,
                                                       unsigned count, unsigned first, unsigned last) const {
  // The template argument picks how the buffer's bytes are read, so it has to match the type the
  // curve was stored with.
  computeMinMaxValuesForDoubleMatrixImpl<float>(values<float>(), min, max, minIndex, maxIndex, offset, step, count,
                                                first, last);
}

void cCurvePlotData::computeMinMaxValuesForDoubleMatrix(double& min, double& max, unsigned& minIndex,
                                                        unsigned& maxIndex, unsigned offset, unsigned step,
                                                        unsigned count, unsigned first, unsigned last) const {
  computeMinMaxValuesForDoubleMatrixImpl<double>(values<double>(), min, max, minIndex, maxIndex, offset, step, count,
                                                 first, last);
}

void cCurvePlotData::computeMinMaxValuesForFloatComplexMatrix(double& reMin, double& reMax, double& imMin,
                                                              double& imMax, unsigned& reMinIndex,
                                                              unsigned& reMaxIndex, unsigned& imMinIndex,
                                                              unsigned& imMaxIndex, unsigned offset, unsigned step,
                                                              unsigned count, unsigned first, unsigned last) const {
  // The buffer is handed over as plain floats; the factor of two scalars per element is applied in
  // matrixScan, so `offset` and `step` count complex elements.
  computeMinMaxValuesForDoubleComplexMatrixImpl<float>(values<float>(), reMin, reMax, imMin, imMax, reMinIndex,
                                                       reMaxIndex, imMinIndex, imMaxIndex, offset, step, count,
                                                       first, last);
}

void cCurvePlotData::computeMinMaxValuesForDoubleComplexMatrix(double& reMin, double& reMax, double& imMin,
                                                               double& imMax, unsigned& reMinIndex,
                                                               unsigned& reMaxIndex, unsigned& imMinIndex,
                                                               unsigned& imMaxIndex, unsigned offset, unsigned step,
                                                               unsigned count, unsigned first, unsigned last) const {
  computeMinMaxValuesForDoubleComplexMatrixImpl<double>(values<double>(), reMin, reMax, imMin, imMax, reMinIndex,
                                                        reMaxIndex, imMinIndex, imMaxIndex, offset, step, count,
                                                        first, last);
}

// Finds the extremes of elements first..last-1, each `stride` scalars wide, after an optional
// conversion. Entry 0 of both vectors belongs to the minimum and entry 1 to the maximum. The
// indices are absolute element numbers, not relative to `first`.
template <class T>
void cCurvePlotData::computeMinMaxValuesSweepMatrix(const T* values, unsigned stride, std::vector<double>& minMax,
                                                    std::vector<unsigned>& indices, unsigned first, unsigned last,
                                                    complex_data_conversion_type conversion) const {
  // assign discards what the caller's vectors held, so they end up with exactly two entries even
  // on the early return, then as kNotSet with index 0.
  minMax.assign(2, curveValue::kNotSet);
  indices.assign(2, 0);
  if (values == nullptr || last <= first) return;
  bool any = false;
  for (unsigned k = 0; k < last - first; ++k) {
    // Widened before the multiplication, because element number times stride could exceed 32 bits
    // in a large matrix.
    const T* element = values + static_cast<size_t>(first + k) * stride;
    // Only the first scalar decides whether an element is a gap. Infinities are not skipped.
    if (std::isnan(element[0])) continue;
    // Without a conversion the first scalar is the value itself. Otherwise evalFunction gets the
    // address of the whole element and can read its further scalars.
    const double v = conversion == conversion_undefined ? static_cast<double>(element[0])
                                                        : evalFunction(conversion, element);
    if (!any) {
      minMax[0] = minMax[1] = v;
      indices[0] = indices[1] = first + k;
      any = true;
      continue;
    }
    if (v > minMax[1]) minMax[1] = v, indices[1] = first + k;
    if (v < minMax[0]) minMax[0] = v, indices[0] = first + k;
  }
}

// Finds the extremes of a real quantity derived from complex elements by `conversion`. T is a
// struct with `re` and `im`, so the index advances by whole elements. `to` is not cut to the
// buffer here; the caller has to pass a range that `values` covers.
template <class T>
void cCurvePlotData::computeDerivedMinMaxValuesImpl(const T* values, std::vector<double>& minMax,
                                                    std::vector<unsigned>& indices, unsigned from, unsigned to,
                                                    complex_data_conversion_type conversion, bool xyCurve) const {
  const size_t entries = xyCurve ? 4 : 2;
  // resize fills only entries it adds. For an x/y curve, entries 2 and 3 keep what the caller
  // stored there, or become 0 if they are new; this method writes just entries 0 and 1.
  minMax.resize(entries, 0.0);
  indices.resize(entries, 0);
  minMax[0] = minMax[1] = curveValue::kNotSet;
  indices[0] = indices[1] = from;
  if (values == nullptr) return;
  bool any = false;
  for (unsigned i = from; i < to; ++i) {
    const T& element = values[i];
    // Both parts must be valid, since the derived value may depend on both. This is stricter than
    // complexScan, which judges each part by itself.
    if (!isValid(element.re) || !isValid(element.im)) continue;
    double v;
    computeValue(conversion, &v, &element);
    if (!any) {
      minMax[0] = minMax[1] = v;
      indices[0] = indices[1] = i;
      any = true;
      continue;
    }
    if (v > minMax[1]) minMax[1] = v, indices[1] = i;
    if (v < minMax[0]) minMax[0] = v, indices[0] = i;
  }
}

// Classifies the order of the values in one pass. The first pair sets a starting class; each later
// pair keeps it, weakens strict to non-strict, or ends the scan with monotony_none. So 1, 2, 3 is
// strictly increasing, 1, 2, 2, 3 is increasing, and 1, 3, 2 is none.
template <class T>
void cCurvePlotData::computeMonotonyType(const T* values, value_monotony_type& monotony) const {
  const unsigned n = size();
  // Also the answer for a null pointer and for fewer than two values.
  monotony = monotony_constant;
  if ((elementSize == 0 && recordCount == 0) || n <= 1 || values == nullptr) return;
  T p = values[0];
  T c = values[1];
  monotony = c > p ? monotony_strictly_increasing : (p > c ? monotony_strictly_decreasing : monotony_constant);
  for (unsigned i = 2; i < n; ++i) {
    p = c;
    c = values[i];
    // A NaN takes both pairs it belongs to out of the comparison, so the values on its two sides
    // are not compared with each other.
    if (std::isnan(p) || std::isnan(c)) continue;
    const bool up = c > p, down = c < p;
    switch (monotony) {
      case monotony_constant:
        // Being here after the first pair means that pair had no rise or fall, so the strict
        // classes are out of reach: 1, 1, 2 is increasing, not strictly increasing.
        monotony = up ? monotony_increasing : (down ? monotony_decreasing : monotony_constant);
        break;
      case monotony_increasing:
      case monotony_strictly_increasing:
        if (down) {
          monotony = monotony_none;
          return;
        }
        // An equal pair drops the strict class for good, because no branch leads back to it.
        if (!up) monotony = monotony_increasing;
        break;
      case monotony_decreasing:
      case monotony_strictly_decreasing:
        if (up) {
          monotony = monotony_none;
          return;
        }
        if (!down) monotony = monotony_decreasing;
        break;
      default:
        return;
    }
  }
}

// Tells whether the values look logarithmically spaced: positive, rising by growing steps, with a
// constant difference of their base-10 logarithms. For 1, 10, 100 the first step sets d = 1, the
// second step is 2 - 1 = 1, so the deviation is 0 and the answer is true. Fewer than three values
// never qualify, as there is no second step to compare.
template <class T>
bool cCurvePlotData::checkForLogScale(const T* values, double tolerance, unsigned stride) const {
  const unsigned n = size();
  if ((elementSize == 0 && recordCount == 0) || values == nullptr || n <= 2) return false;
  auto at = [values, stride](unsigned i) { return values[static_cast<size_t>(i) * stride]; };
  // The values must span at least one decade: 1 to 5 fails because 10 > 5.
  if (static_cast<T>(10) * at(0) > at(n - 1)) return false;
  // Written as a negated condition so that NaN in either value gives false, and it keeps log10
  // below away from zero and negative input.
  if (!(at(0) > 0 && at(1) > 0 && at(0) < at(1))) return false;
  const double d = static_cast<double>(std::log10(at(1))) - static_cast<double>(std::log10(at(0)));
  for (unsigned k = 2; k < n; ++k) {
    const T vk = at(k), v1 = at(k - 1), v2 = at(k - 2);
    if (vk <= 0) return false;
    // On a logarithmic scale the linear distance grows with every step, so equal or shrinking
    // steps end the check early. NaN, which passes the test above, fails here.
    if (!(vk - v1 > v1 - v2)) return false;
    const double lk = std::log10(vk);
    const double r = (lk - static_cast<double>(std::log10(v1))) - d;
    // The deviation is taken relative to the logarithm only if that is at least `tolerance`.
    // Around the value 1 the logarithm is near 0, and below 1 it is negative, so the absolute
    // deviation is used there. For 100, 1000, 10500 the last step deviates by about 0.021, which
    // divided by 4.02 gives about 0.005.
    const double error = lk >= tolerance ? std::fabs(r / lk) : std::fabs(r);
    if (error >= tolerance) return false;
  }
  return true;
}

// The template bodies live in this source file, so other translation units can link only to the
// types instantiated here. Another element type needs its own line in this list.
template void cCurvePlotData::computeMinMaxValuesForDoubleMatrixImpl<float>(const float*, double&, double&, unsigned&,
                                                                            unsigned&, unsigned, unsigned, unsigned,
                                                                            unsigned, unsigned);
template void cCurvePlotData::computeMinMaxValuesForDoubleMatrixImpl<double>(const double*, double&, double&,
                                                                             unsigned&, unsigned&, unsigned, unsigned,
                                                                             unsigned, unsigned, unsigned);
template void cCurvePlotData::computeMinMaxValuesForDoubleComplexMatrixImpl<float>(
    const float*, double&, double&, double&, double&, unsigned&, unsigned&, unsigned&, unsigned&, unsigned, unsigned,
    unsigned, unsigned, unsigned);
template void cCurvePlotData::computeMinMaxValuesForDoubleComplexMatrixImpl<double>(
    const double*, double&, double&, double&, double&, unsigned&, unsigned&, unsigned&, unsigned&, unsigned, unsigned,
    unsigned, unsigned, unsigned);
template void cCurvePlotData::computeMinMaxValuesSweepMatrix<float>(const float*, unsigned, std::vector<double>&,
                                                                    std::vector<unsigned>&, unsigned, unsigned,
                                                                    complex_data_conversion_type) const;
template void cCurvePlotData::computeMinMaxValuesSweepMatrix<double>(const double*, unsigned, std::vector<double>&,
                                                                     std::vector<unsigned>&, unsigned, unsigned,
                                                                     complex_data_conversion_type) const;
// Instantiated with the complex structs rather than with scalars, because the method reads `re`
// and `im` by name.
template void cCurvePlotData::computeDerivedMinMaxValuesImpl<float_complex>(const float_complex*,
                                                                            std::vector<double>&,
                                                                            std::vector<unsigned>&, unsigned,
                                                                            unsigned, complex_data_conversion_type,
                                                                            bool) const;
template void cCurvePlotData::computeDerivedMinMaxValuesImpl<double_complex>(const double_complex*,
                                                                             std::vector<double>&,
                                                                             std::vector<unsigned>&, unsigned,
                                                                             unsigned, complex_data_conversion_type,
                                                                             bool) const;
template void cCurvePlotData::computeMonotonyType<float>(const float*, value_monotony_type&) const;
template void cCurvePlotData::computeMonotonyType<double>(const double*, value_monotony_type&) const;
template bool cCurvePlotData::checkForLogScale<float>(const float*, double, unsigned) const;
template bool cCurvePlotData::checkForLogScale<double>(const double*, double, unsigned) const;

}  // namespace ox3
