// Where a curve's x and y values lie, for the whole curve or one cut.

#include <type_traits>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace derivedCurveFunction;

namespace {

// Readers find out which vector a curve has by looking for the pointer that is not null, so all
// six must be reset before one is set. The step is not touched here; callers set it themselves.
template <class YD, class YF, class YDC, class YFC>
void clearVectors(const double** xd, const float** xf, YD** yd, YF** yf, YDC** ydc, YFC** yfc, unsigned& count,
                  value_monotony_type& monotony) {
  *xd = nullptr, *xf = nullptr, *yd = nullptr, *yf = nullptr, *ydc = nullptr, *yfc = nullptr;
  count = 0;
  monotony = monotony_unknown;
}

// Dense kinds store y values alone and take x from a sweep of the section. Both ranges rely on the
// order of the enumeration.
bool isDense(int kind) {
  return (kind >= data_float && kind <= data_double_complex) ||
         (kind >= data_float_sweep_matrix && kind <= data_double_complex_sweep_matrix);
}
// For these kinds the reading form supplies x and the count but leaves all y pointers null; their
// values are fetched by other methods.
bool isTextOrLogic(int kind) {
  return kind == data_uint32_string || kind == data_constant_size_string ||
         kind == data_uint32_string_sweep_matrix ||
         kind == data_constant_size_string_sweep_matrix || kind == sparse_logic ||
         kind == sparse_logic_vector || kind == sparse_logic_with_strength ||
         kind == sparse_discrete || kind == discrete;
}
// Curves of these kinds carry their own x values, stored in front of y in the same block.
bool isXYKind(int kind) {
  return (kind >= parameterized_float && kind <= parameterized_double_complex) ||
         kind == double_algebraic || kind == double_complex_algebraic;
}

// Shared body of the const and the writable form; `writable` limits the
// kinds and refuses derived curves.
template <class Curve, class YD, class YF, class YDC, class YFC>
void vectors(Curve& curve, const cCurvePlotDataSection& section, const double** xd, const float** xf, YD** yd,
             YF** yf, YDC** ydc, YFC** yfc, unsigned& step, unsigned sweep, unsigned& count,
             value_monotony_type& monotony, bool writable) {
  clearVectors(xd, xf, yd, yf, ydc, yfc, count, monotony);
  step = 1;
  if (curve.derivationConversion != conversion_undefined) {
    // A derived curve has no values of its own to write, so the writable form ends here with null
    // pointers and count 0. A source number out of range ends the same way.
    if (writable || curve.derivationSource >= section.mVariables.size()) return;
    const cCurvePlotVariable& source = section.mVariables[curve.derivationSource];
    if (curve.derivationConversion != conversion_vector_element) {
      // The source's values are passed on as stored; the conversion itself is not applied here.
      // The branch must vanish at compile time for the writable form, because its double** does
      // not convert to the const double** that the call needs.
      if constexpr (std::is_const_v<YD>) {
        source.computeDataVectors(section, xd, xf, yd, yf, ydc, yfc, step, sweep, count, monotony);
      }
      return;
    }
    count = source.size();
    const double* doubles = source.doubleValues();
    if (source.type == nullptr || doubles == nullptr) return;
    *yd = const_cast<YD*>(doubles + curve.derivationElement);
    // The source holds one record of subTypes.size() doubles per point, and the curve is one
    // column of it. With 3 subtypes and element 1, y begins at double 1 and step 3 leads on to 4
    // and 7.
    step = static_cast<unsigned>(source.type->subTypes.size());
    const unsigned long long* x64 = nullptr;
    // The section writes its count to a separate variable, so count stays the number of records in
    // the source.
    unsigned sweepCount = 0;
    section.computeSweepDataVectors(xd, xf, &x64, 0, sweepCount, monotony);
    return;
  }
  count = curve.size();
  if (curve.type == nullptr) {
    // Without a type the layout of the data is unknown, so no values are offered even if the size
    // is not 0.
    count = 0;
    return;
  }
  const int kind = curve.getDataType();
  // The writable form leaves out the text and logic kinds, which then fall through to count 0 at
  // the end.
  if (isDense(kind) || (!writable && isTextOrLogic(kind))) {
    const unsigned long long* x64 = nullptr;
    unsigned sweepCount = count;
    section.computeSweepDataVectors(xd, xf, &x64, sweep, sweepCount, monotony);
    if (isDense(kind)) {
      // The two flags exclude each other's cases, so exactly one of the four y pointers is
      // assigned.
      const bool complex = curve.flagComplex(), single = curve.flagSinglePrecision();
      if (!complex && single) *yf = reinterpret_cast<YF*>(curve.data);
      if (!complex && !single) *yd = reinterpret_cast<YD*>(curve.data);
      if (complex && single) *yfc = reinterpret_cast<YFC*>(curve.data);
      if (complex && !single) *ydc = reinterpret_cast<YDC*>(curve.data);
    }
    // A curve may hold more values than the sweep has points; with 100 values and 80 x values,
    // count becomes 80 so that x is not read past its end. If x is neither double nor float, count
    // is left alone.
    if ((*xd != nullptr || *xf != nullptr) && sweepCount < count) count = sweepCount;
    return;
  }
  if (isXYKind(kind) || (!writable && kind == parameterized_discrete)) {
    // Kept as size_t so that the byte offsets below are computed in that type. With 10 points of
    // double, x fills bytes 0 to 79 and y starts at byte 80.
    const size_t n = count;
    auto* base = curve.data;
    // The x values belong to the curve, so their order is taken from it and not from a sweep.
    monotony = curve.monotony;
    switch (kind) {
      case parameterized_float:
        *xf = reinterpret_cast<const float*>(base), *yf = reinterpret_cast<YF*>(base + n * 4);
        break;
      // x is real even where y is complex, so the offset is still 4 bytes per point, and 8 in the
      // double form below.
      case parameterized_float_complex:
        *xf = reinterpret_cast<const float*>(base), *yfc = reinterpret_cast<YFC*>(base + n * 4);
        break;
      case parameterized_double:
      case double_algebraic:
        *xd = reinterpret_cast<const double*>(base), *yd = reinterpret_cast<YD*>(base + n * 8);
        break;
      case parameterized_double_complex:
      case double_complex_algebraic:
        *xd = reinterpret_cast<const double*>(base), *ydc = reinterpret_cast<YDC*>(base + n * 8);
        break;
      // Left for parameterized_discrete: x is given as double, while the y pointers stay null.
      default: *xd = reinterpret_cast<const double*>(base); break;
    }
    return;
  }
  count = 0;
}

}  // namespace

void cCurvePlotVariable::computeDataVectors(const cCurvePlotDataSection& section, const double** xd, const float** xf,
                                            const double** yd, const float** yf, const double_complex** ydc,
                                            const float_complex** yfc, unsigned& step, unsigned sweep,
                                            unsigned& count, value_monotony_type& xMonotony) const {
  vectors(*this, section, xd, xf, yd, yf, ydc, yfc, step, sweep, count, xMonotony, false);
}

void cCurvePlotVariable::computeDataVectorsNonConst(const cCurvePlotDataSection& section, const double** xd,
                                                    const float** xf, double** yd, float** yf, double_complex** ydc,
                                                    float_complex** yfc, unsigned sweep, unsigned& count,
                                                    value_monotony_type& xMonotony) {
  // The step can be dropped because the writable form refuses derived curves, the one case in
  // which it differs from 1.
  unsigned step = 1;
  vectors(*this, section, xd, xf, yd, yf, ydc, yfc, step, sweep, count, xMonotony, true);
}

// Finds the values of one cut through the sweep matrix, in which the last sweep varies fastest.
// With sweeps of 2, 3 and 4 points the strides are 12, 4 and 1. If sweep 1 is free and the others
// stand at 1 and 2, start is 12 + 2 = 14, step 4 and count 3, which gives values 14, 18 and 22.
bool cCurvePlotVariable::computeSweepMatrixCoordinates(const cCurvePlotDataSection& section, unsigned& start,
                                                       unsigned& step, unsigned& count,
                                                       const std::vector<unsigned>& sweepPermutation,
                                                       const std::vector<unsigned>& sweepIndices) const {
  start = step = count = 0;
  const size_t n = section.mSweepVariables.size();
  if (n == 0 || sweepPermutation.size() != n || sweepIndices.size() != n) return false;
  const unsigned free = sweepPermutation.back();
  unsigned long long stride = 1, first = 0;
  for (size_t k = n; k-- > 0;) {
    const unsigned c = section.mSweepVariables[k].size();
    // The free sweep is tested first, so its own entry in sweepIndices may hold any number.
    if (k == free) {
      count = c;
      step = static_cast<unsigned>(stride);
    } else if (sweepIndices[k] >= c) {
      // Results of sweeps already handled are taken back, so a failed call does not leave a
      // partial cut.
      start = step = count = 0;
      return false;
    } else {
      first += stride * sweepIndices[k];
    }
    stride *= c;
  }
  start = static_cast<unsigned>(first);
  const unsigned long long values = size();
  // A matrix may be filled just in part. In the example above with 20 stored values, 22 lies
  // outside and count becomes (20 - 14 - 1) / 4 + 1 = 2. Testing count first keeps count - 1 from
  // wrapping around at 0.
  if (count != 0 && first + (unsigned long long)(count - 1) * step >= values) {
    count = first >= values ? 0 : static_cast<unsigned>((values - first - 1) / (step == 0 ? 1 : step) + 1);
  }
  return true;
}

void cCurvePlotVariable::computeDataVectors(const cCurvePlotDataSection& section,
                                            const std::vector<unsigned>& sweepPermutation,
                                            const std::vector<unsigned>& sweepIndices, const double** xd,
                                            const float** xf, const double** yd, const float** yf,
                                            const double_complex** ydc, const float_complex** yfc, unsigned& step,
                                            unsigned& count, value_monotony_type& xMonotony) const {
  // An empty permutation asks for the whole curve, with sweep 0 as x.
  if (sweepPermutation.empty()) {
    computeDataVectors(section, xd, xf, yd, yf, ydc, yfc, step, 0, count, xMonotony);
    return;
  }
  unsigned start = 0, cutStep = 0, cutCount = 0;
  if (!computeSweepMatrixCoordinates(section, start, cutStep, cutCount, sweepPermutation, sweepIndices)) {
    // On failure the outputs match those of a curve without values, so a caller can rely on count
    // 0.
    clearVectors(xd, xf, yd, yf, ydc, yfc, count, xMonotony);
    step = 1;
    return;
  }
  unsigned vectorStep = 1, ignored = 0;
  computeDataVectors(section, xd, xf, yd, yf, ydc, yfc, vectorStep, sweepPermutation.back(), ignored, xMonotony);
  // The count of the whole curve is ignored, as the cut has its own, already limited to the stored
  // values. For a dense curve, y moves to the start of the cut while x stays, because x lists the
  // points of the free sweep from its first one.
  count = cutCount;
  if (*yd) *yd += start;
  if (*yf) *yf += start;
  if (*ydc) *ydc += start;
  if (*yfc) *yfc += start;
  step = cutStep * vectorStep;
}

unsigned cCurvePlotVariable::getNbOfValuesForDerivedVariable(const cCurvePlotDataSection& section) const {
  // A derived curve has as many values as its source. If the source number is out of range, the
  // curve's own size is used.
  if (derivationConversion != conversion_undefined && derivationSource < section.mVariables.size()) {
    return section.mVariables[derivationSource].size();
  }
  return size();
}

cCurvePlotVariable::value_monotony_type cCurvePlotVariable::getMonotonyType(const cCurvePlotDataSection& section,
                                                                            unsigned sweep) const {
  // Own x values mean own order, and the sweep argument is then ignored; for other curves a sweep
  // out of range gives monotony_unknown.
  if (checkIsParameterizedCurve()) return monotony;
  return sweep < section.mSweepVariables.size() ? section.mSweepVariables[sweep].monotony : monotony_unknown;
}

}  // namespace ox3
