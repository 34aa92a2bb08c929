/*
 * Holds a section's curves and steps its rows while the grid merges several sections over common
 * sweep values. A step computes the row after currentRowIndex into tmpValues and offers it to the
 * shared current values; once these are settled, incrementRowIndexIfItCorresponds advances the
 * section only if its own values match them. computeNbOfRows has to run before sweep values are
 * read, because it sets the limit that the reads are checked against. Rows with several sweep
 * columns also need the divisors and counts from initializeModulo, and sparse mode needs
 * updateSparseModeIndexMap after the last curve is added.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATAROWS_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATAROWS_H

// Members of cExportGridSectionData: its curves, its sweep values at a row
// and the stepping of its rows. Included where the template is
// instantiated.

#include <cmath>
#include <cstring>

#include "waveform/gridexport/cExportGridSectionData.h"

namespace ox3 {

namespace exportGridSectionDataDetail {

// The value count of a curve or sweep variable (0 without element size).
inline unsigned valueCount(const cCurvePlotVariable& v) { return v.size(); }

// current := values. Both come from the grid's one set of sweep columns,
// so everything but the values is equal already and only those move.
inline void copyValues(std::vector<exportGridSectionData::cSweepValue>& current,
                       const std::vector<exportGridSectionData::cSweepValue>& values) {
  // With different column counts there is no pairing by position, so the whole vector is taken
  // over.
  if (current.size() != values.size()) {
    current = values;
    return;
  }
  for (size_t i = 0; i < values.size(); ++i) {
    exportGridSectionData::cSweepValue& to = current[i];
    const exportGridSectionData::cSweepValue& from = values[i];
    // If an attribute differs after all, the whole element is copied, so the short path below can
    // never leave a value under the wrong kind, unit or modulo.
    if (to.kind != from.kind || to.unit != from.unit || to.monotony != from.monotony ||
        to.complexConversion != from.complexConversion || to.timeConversion != from.timeConversion ||
        to.sweepTimeConversion != from.sweepTimeConversion || to.flagDateRequired != from.flagDateRequired ||
        to.moduloDivisor != from.moduloDivisor || to.moduloCount != from.moduloCount) {
      to = from;
      continue;
    }
    to.realValue = from.realValue;
    to.imagValue = from.imagValue;
    to.integerValue = from.integerValue;
    if (to.textValue != from.textValue) to.textValue = from.textValue;
  }
}

// |(x - y) / x| within eps; x = 0 needs y = 0 unless eps reaches 1. A
// difference that is not a number lies within any tolerance.
inline bool realsCorrespond(double x, double y, double eps) {
  // The tolerance is relative to x, so the order of arguments counts: with eps 0.5, x = 2 and y =
  // 1 give 0.5 and correspond, while x = 1 and y = 2 give 1 and do not.
  if (x != 0.0) return !(std::fabs((x - y) / x) > eps);
  return y == 0.0 || eps >= 1.0;
}

// The storage kinds whose values are one double each, x/y pairs, algebraic
// curves and discrete steps among them.
inline bool doubleValued(curvePlotProperties::data_type kind) {
  // Both computeSweepValuesImpl and sweepValueArray index doubleValues() by row for these kinds,
  // so a kind belongs here only if it has one double per index.
  switch (kind) {
    case curvePlotProperties::data_double:
    case curvePlotProperties::parameterized_double:
    case curvePlotProperties::parameterized_double_complex:
    case curvePlotProperties::double_algebraic:
    case curvePlotProperties::double_complex_algebraic:
    case curvePlotProperties::double_smith_chart:
    case curvePlotProperties::parameterized_discrete:
      return true;
    default:
      return false;
  }
}

}  // namespace exportGridSectionDataDetail

template <class D>
cExportGridSectionData<D>::cExportGridSectionData(cCurvePlotDataSection* s, bool p) {
  clear();
  parameterized = p;
  section = s;
}

template <class D>
cExportGridSectionData<D>::cExportGridSectionData(const D& curve, conversion_type conversion, bool p) {
  using exportGridHandle::handleOf;
  clear();
  parameterized = p;
  // The section must be set before add, which sizes the sparse mask from the section's sweep
  // variable; clear must come before both, since it resets the pointer.
  section = handleOf(curve).section;
  add(curve, conversion);
}

template <class D>
void cExportGridSectionData<D>::clear() {
  currentRowIndex = -1;
  parameterized = false;
  section = nullptr;
  curves.clear();
  conversions.clear();
  sparsePositions.clear();
  nbOfValidSweepValues = 0;
  sparseMode = false;
  sparseMask.clear();
  maskExtended = false;
  maskCount = 0;
  sparseIndexMap.clear();
}

template <class D>
const cPostProcessCurveDescription& cExportGridSectionData<D>::handle(unsigned i) const {
  using exportGridHandle::handleOf;
  // There is no range check here; the callers test the index, or that curves is not empty, first.
  return handleOf(curves[i]);
}

template <class D>
unsigned cExportGridSectionData<D>::add(const D& curve, conversion_type conversion) {
  using exportGridHandle::handleOf;
  // The three vectors grow together, so one index serves for the curve, its conversion and its
  // sparse search position.
  curves.push_back(curve);
  conversions.push_back(conversion);
  sparsePositions.push_back(~0ull);
  const unsigned index = static_cast<unsigned>(curves.size() - 1);
  if (parameterized) return index;
  const bool sparse = handleOf(curve).checkIsSparseCurve();
  // Only the first curve can turn sparse mode on, and only in a section with one sweep variable.
  // Later curves can extend the mask or end the mode, but not start it.
  if (section != nullptr && curves.size() == 1) {
    sparseMode = false;
    if (sparse && section->mSweepVariables.size() == 1) {
      maskCount = 0;
      sparseMode = true;
      maskExtended = true;
      // One flag per sweep position, shared by all curves of the object, so that the rows become
      // the union of the positions they use.
      sparseMask.assign(section->mSweepVariables[0].size(), false);
    }
  }
  if (sparseMode) {
    if (sparse) {
      updateSparseModeMask(index);
    } else {
      // A single curve that is not sparse ends the mode for the whole object, and its rows run
      // over the full sweep again.
      sparseMode = false;
    }
  }
  return index;
}

template <class D>
void cExportGridSectionData<D>::removeCurve(unsigned i) {
  if (i >= curves.size()) return;
  // Erasing at the same index in all three vectors keeps them parallel. The curves behind i move
  // down by one, so indices held by a caller shift as well.
  curves.erase(curves.begin() + i);
  conversions.erase(conversions.begin() + i);
  sparsePositions.erase(sparsePositions.begin() + i);
}

template <class D>
const D* cExportGridSectionData<D>::getDescPtrFromCurveIndex(unsigned i, conversion_type& conversion) const {
  // Out of range, the caller's conversion is left as it was.
  if (i >= curves.size()) return nullptr;
  conversion = conversions[i];
  return &curves[i];
}

template <class D>
bool cExportGridSectionData<D>::checkIfCurveAlreadyExists(const D& curve, conversion_type conversion, bool p,
                                                          bool byCurveIndexOnly) const {
  using exportGridHandle::handleOf;
  const cPostProcessCurveDescription& wanted = handleOf(curve);
  if (wanted.section != section || p != parameterized || curves.empty()) return false;
  for (size_t k = 0; k < curves.size(); ++k) {
    // The conversion has to match in both modes, so the same curve shown under two conversions
    // counts as two different columns.
    if (conversions[k] != conversion) continue;
    const cPostProcessCurveDescription& own = handle(static_cast<unsigned>(k));
    if (byCurveIndexOnly ? own.curveIndex == wanted.curveIndex : own == wanted) return true;
  }
  return false;
}

template <class D>
void cExportGridSectionData<D>::setCurveComplexConversion(unsigned i, conversion_type conversion) {
  if (i < curves.size() && exportGridHandle::holdsComplexValues(handle(i))) conversions[i] = conversion;
}

template <class D>
bool cExportGridSectionData<D>::checkIfCurveIsComplex(unsigned i, conversion_type& conversion) const {
  if (i >= curves.size() || !exportGridHandle::holdsComplexValues(handle(i))) return false;
  conversion = conversions[i];
  // Only the reported conversion is replaced; conversions[i] keeps its value and the label methods
  // go on using that.
  if (conversion == derivedCurveFunction::conversion_undefined ||
      conversion == derivedCurveFunction::conversion_unchanged) {
    conversion = derivedCurveFunction::conversion_real_and_imaginary;
  }
  return true;
}

template <class D>
void cExportGridSectionData<D>::setSweepVariableComplexConversion(unsigned i, conversion_type conversion) {
  // The conversion is kept in tmpValues, where getSweepVarColHeaderLabel reads it. A later
  // assignment of the grid's row values to tmpValues, as in initializeModulo, replaces it.
  if (i < tmpValues.size()) tmpValues[i].complexConversion = conversion;
}

template <class D>
bool cExportGridSectionData<D>::checkIsMarkedForClosing(unsigned i) const {
  return i < curves.size() && handle(i).checkIsMarkedForClosing();
}

template <class D>
void cExportGridSectionData<D>::redrawAfterReload(bool& redraw, bool& recompute) const {
  // A missing section counts as changed. The two flags are only ever set here, never cleared, so a
  // caller can collect the answer over several objects.
  bool changed = section == nullptr || section->getFlagReloaded() || section->checkReloadValueChanged();
  for (unsigned k = 0; !changed && k < curves.size(); ++k) changed = handle(k).checkVariableWasReloaded();
  if (changed) redraw = recompute = true;
}

template <class D>
void cExportGridSectionData<D>::clearSectionPtrsForDestructor() {
  using exportGridHandle::handleOf;
  // Only the pointers inside the handles are cleared; the object's own section member stays as it
  // is.
  for (D& curve : curves) handleOf(curve).section = nullptr;
}

template <class D>
double cExportGridSectionData<D>::getSweepVariableScaleFactor(unsigned k) const {
  if (section == nullptr || k >= section->mSweepVariables.size()) return 1.0;
  const cCurvePlotProperties* properties = section->mSweepVariables[k].properties;
  double scale = 1.0;
  // The 1.0 is returned explicitly, so the result does not depend on what a failed lookup leaves
  // in scale.
  if (properties == nullptr || !properties->findDoubleProperty(curvePlotProperties::property_scale, scale)) return 1.0;
  return scale;
}

template <class D>
bool cExportGridSectionData<D>::updateAlgebraicCurveValues(double start, double stop, double step,
                                                           bool logarithmic, double extra) {
  bool ok = true;
  for (unsigned k = 0; k < curves.size(); ++k) {
    // The handle gives out a const curve, but the update recomputes that curve's values in place.
    cCurvePlotVariable* c = const_cast<cCurvePlotVariable*>(handle(k).getCurvePtr());
    if (c == nullptr || c->type == nullptr || !c->type->checkIsAlgebraicCurve()) continue;
    cPostProcessCurveDescription own(section, handle(k).curveIndex);
    // A failure is remembered but does not stop the loop, so the remaining algebraic curves are
    // still updated.
    if (!c->updateAlgebraicCurveValues(own, start, stop, step, logarithmic, extra)) ok = false;
  }
  return ok;
}

// ---- sparse mode

template <class D>
void cExportGridSectionData<D>::updateSparseModeMask(unsigned i) {
  if (i >= curves.size()) return;
  const cCurvePlotVariable* source = handle(i).getDerived();
  if (source == nullptr || source->elementSize == 0 || source->data == nullptr) return;
  const unsigned n = source->size();
  for (unsigned k = 0; k < n; ++k) {
    unsigned long long position = 0;
    // Each sparse record begins with its 8-byte sweep position. It is copied out rather than read
    // through a cast pointer, as records of arbitrary size need not be aligned for that.
    std::memcpy(&position, source->data + static_cast<size_t>(k) * source->elementSize, 8);
    // Positions beyond the sweep or already marked are skipped, which keeps maskCount equal to the
    // number of set flags. Curves at positions 2, 5 and 5, 7 give a count of 3, not 4.
    if (position >= sparseMask.size() || sparseMask[position]) continue;
    sparseMask[position] = true;
    ++maskCount;
    maskExtended = true;
  }
}

template <class D>
void cExportGridSectionData<D>::updateSparseModeIndexMap() {
  // A map as long as the mask count is taken as current and is not built again.
  if (sparseIndexMap.size() == maskCount) return;
  sparseIndexMap.clear();
  // Walking the mask upward puts the rows in sweep order, whatever order the curves marked them
  // in: flags at 2, 5 and 7 give the map 2, 5, 7.
  for (size_t k = 0; k < sparseMask.size(); ++k) {
    if (sparseMask[k]) sparseIndexMap.push_back(static_cast<unsigned>(k));
  }
  sparseIndexMap.resize(maskCount, 0);
}

// ---- permutation

template <class D>
const std::vector<unsigned>* cExportGridSectionData<D>::sweepPermutationArray() const {
  // The first curve's permutation stands for the whole object. The pointer leads into that curve's
  // handle, so adding or removing curves can invalidate it.
  return curves.empty() ? nullptr : &handle(0).sweepPermutation;
}

template <class D>
unsigned cExportGridSectionData<D>::convertSweepIndex(unsigned i) const {
  const std::vector<unsigned>* permutation = sweepPermutationArray();
  // An index without a permutation entry stands for itself.
  return permutation != nullptr && i < permutation->size() ? (*permutation)[i] : i;
}

template <class D>
bool cExportGridSectionData<D>::checkIfSimplifiedSortingIsPossible(unsigned i, unsigned& count,
                                                                   unsigned& stride) const {
  if (section == nullptr || curves.empty() || i >= section->mSweepVariables.size()) return false;
  const unsigned n = static_cast<unsigned>(section->mSweepVariables.size());
  const unsigned k = convertSweepIndex(i);
  if (k >= n) return false;
  count = section->mSweepVariables[k].size();
  unsigned long long product = 1;
  // The stride is how many rows pass before variable k changes, the product of the sizes stored
  // behind it. For sizes 2, 3 and 4, k = 1 gives count 3 and stride 4, and k = 0 gives count 2 and
  // stride 12.
  for (unsigned j = k + 1; j < n; ++j) product *= section->mSweepVariables[j].size();
  stride = static_cast<unsigned>(product);
  return true;
}

template <class D>
bool cExportGridSectionData<D>::compareSweepMatrixSweepIndices(const std::vector<unsigned>& indices,
                                                               bool flag) const {
  if (flag) return true;
  const std::vector<unsigned>* permutation = sweepPermutationArray();
  if (permutation == nullptr) return indices.empty();
  if (indices.empty()) return permutation->empty();
  // Only the last entries, the x axes, are compared; the outer sweeps may differ in order. Without
  // curves just an empty index list matches.
  return !permutation->empty() && indices.back() == permutation->back();
}

// ---- rows

template <class D>
unsigned cExportGridSectionData<D>::computeNbOfRows(bool allSweeps) {
  // This member is the limit that computeSweepValuesImpl checks, so the method does more than
  // count: until it has run, no sweep value can be read.
  nbOfValidSweepValues = 0;
  if (sparseMode) {
    if (section != nullptr && !section->mSweepVariables.empty()) {
      // In sparse mode the row count and the limit differ, because the index map turns a row into
      // a sweep position before the limit is tested. A sweep of 1000 points with 3 marked gives 3
      // rows and a limit of 1000.
      nbOfValidSweepValues = section->mSweepVariables[0].size();
    }
    return maskCount;
  }
  unsigned rows = 0;
  for (unsigned k = 0; k < curves.size(); ++k) {
    const cPostProcessCurveDescription& h = handle(k);
    const cCurvePlotVariable* c = h.getCurvePtr();
    unsigned count = 0;
    // With all sweeps, a curve counts with every value it stores; otherwise with the values its
    // handle covers. In that second case a sparse curve over one sweep counts with the sweep's
    // length, as its own records are fewer than the rows.
    if (allSweeps) {
      if (c == nullptr || c->elementSize == 0) continue;
      count = c->size();
    } else if (c != nullptr && c->checkIsSparseCurve() && section != nullptr &&
               section->mSweepVariables.size() == 1) {
      count = section->mSweepVariables[0].size();
    } else {
      count = h.getNbOfValues();
    }
    // The longest curve sets the number of rows.
    if (count > rows) rows = count;
  }
  nbOfValidSweepValues = rows;
  return rows;
}

template <class D>
void cExportGridSectionData<D>::initializeModulo(sweep_values& current) {
  const std::vector<unsigned>* permutation = sweepPermutationArray();
  // A single column is indexed by the row itself, so its divisor and count are neutral.
  if (current.size() == 1) {
    current[0].moduloDivisor = 1;
    current[0].moduloCount = 1;
  } else if (permutation != nullptr && section != nullptr && section->mSweepVariables.size() == current.size() &&
             permutation->size() == current.size()) {
    const size_t n = current.size();
    std::vector<unsigned long long> strides(n), counts(n);
    unsigned long long product = 1;
    // Runs from the innermost variable outward, so each stride is the product of the sizes behind
    // it: sizes 2, 3 and 4 get strides 12, 4 and 1.
    for (size_t k = n; k-- > 0;) {
      const cCurvePlotSweepVariable& v = section->mSweepVariables[k];
      strides[k] = product;
      if (v.recordCount == 0 && v.elementSize == 0) {
        counts[k] = 1;
        // A variable without records and element size makes the stride of every variable before it
        // 0, which computeSweepValues takes as a row it cannot decompose.
        product = 0;
      } else {
        const unsigned c = v.size();
        product *= c;
        counts[k] = c == 0 ? 1 : c;
      }
    }
    for (size_t i = 0; i < n; ++i) {
      // Strides and counts are in the section's storage order, while current is in column order;
      // the permutation leads from one to the other.
      const unsigned k = (*permutation)[i];
      if (k >= n) continue;
      current[i].moduloDivisor = static_cast<uint32_t>(strides[k]);
      current[i].moduloCount = static_cast<uint32_t>(counts[k]);
    }
  }
  // The copy is made in every case, because tmpValues must have the same columns and kinds as
  // current before rows are computed into it.
  tmpValues = current;
}

template <class D>
bool cExportGridSectionData<D>::computeSweepValues(int row, sweep_values& out, bool allSweeps) const {
  if (section == nullptr || row < 0) return false;
  const unsigned r = static_cast<unsigned>(row);
  const size_t n = section->mSweepVariables.size();
  // A parameterized object has one sweep column, and its first curve takes the place of the sweep
  // variable.
  if (parameterized) {
    if (out.size() != 1 || curves.empty()) return false;
    const cCurvePlotVariable* c = handle(0).getCurvePtr();
    return c != nullptr && computeSweepValues(*c, out[0], r);
  }
  const std::vector<unsigned>* permutation = sweepPermutationArray();
  if (out.size() == 1) {
    if (n == 1) return computeSweepValues(section->mSweepVariables[0], out[0], r);
    // With several sweep variables but one column, the row runs along the innermost sweep, named
    // by the last permutation entry.
    if (permutation == nullptr || permutation->empty() || permutation->back() >= n) return false;
    return computeSweepValues(section->mSweepVariables[permutation->back()], out[0], r);
  }
  if (!allSweeps || permutation == nullptr || permutation->size() != n) return false;
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned k = i < permutation->size() ? (*permutation)[i] : static_cast<unsigned>(n);
    // A zero divisor or count marks a row that cannot be decomposed.
    if (k >= n || out[i].moduloDivisor == 0 || out[i].moduloCount == 0) return false;
    // With sizes 2, 3 and 4, row 17 gives 17 / 12 % 2 = 1, 17 / 4 % 3 = 1 and 17 / 1 % 4 = 1, and
    // back again 12 + 4 + 1 = 17.
    const unsigned index = r / out[i].moduloDivisor % out[i].moduloCount;
    // When a later column fails, the earlier ones in out have already been overwritten, so out is
    // usable only after true.
    if (!computeSweepValues(section->mSweepVariables[k], out[i], index)) return false;
  }
  return true;
}

template <class D>
bool cExportGridSectionData<D>::computeSweepValues(bool allSweeps) {
  // Probes the current row, not the next one as the increment methods do, and remembers whether
  // the tmp values can be used.
  tmpValid = computeSweepValues(currentRowIndex, tmpValues, allSweeps);
  return tmpValid;
}

template <class D>
bool cExportGridSectionData<D>::computeSweepValues(const cCurvePlotVariable& variable, cSweepValue& value,
                                                   unsigned index) const {
  const cCurvePlotVariable* v = &variable;
  // A derived variable is read through the variable it was derived from, so the column carries the
  // source's values; conversions are applied elsewhere.
  if (v->derivationConversion != derivedCurveFunction::conversion_undefined && section != nullptr &&
      v->derivationSource < section->mVariables.size()) {
    v = &section->mVariables[v->derivationSource];
  }
  if (sparseMode) {
    if (index >= sparseIndexMap.size()) return false;
    // In sparse mode the index is a row of the map: with the map 2, 5, 7, row 1 reads sweep
    // position 5.
    index = sparseIndexMap[index];
  }
  return computeSweepValuesImpl(*v, value, index);
}

template <class D>
bool cExportGridSectionData<D>::computeSweepValuesImpl(const cCurvePlotVariable& v, cSweepValue& s,
                                                       unsigned k) const {
  // Ends the section's rows for the merge: stepping past the last row fails here, and the caller
  // sees an invalid row instead of a value.
  if (k >= nbOfValidSweepValues) return false;
  // The merge reads a sweep value per row and section: the common double
  // sweep is read without the general dispatch.
  if (v.getDataType() == curvePlotProperties::data_double && v.recordCount == 0) {
    // The range is tested on bytes in use: with element size 8 and 24 bytes, k = 2 passes because
    // 24 is not above 24, and k = 3 fails. The cast to size_t keeps the product out of 32-bit
    // arithmetic.
    if (v.elementSize == 0 || (static_cast<size_t>(k) + 1) * v.elementSize > v.usedBytes || v.data == nullptr) {
      return false;
    }
    std::memcpy(&s.realValue, v.data + static_cast<size_t>(k) * v.elementSize, sizeof(double));
    return true;
  }
  if (k >= v.size()) return false;
  // Integers are stored twice, as a double and as 64 bits. Signed ones are sign-extended first, so
  // -1 has the real value -1.0 and the integer value 2^64 - 1.
  auto setInteger = [&s](auto number, bool isSigned) {
    s.realValue = static_cast<double>(number);
    s.integerValue = isSigned ? static_cast<uint64_t>(static_cast<int64_t>(number)) : static_cast<uint64_t>(number);
  };
  if (exportGridSectionDataDetail::doubleValued(v.getDataType())) {
    const double* p = v.doubleValues();
    if (p == nullptr) return false;
    s.realValue = p[k];
    return true;
  }
  // Each case writes only the fields that its storage kind fills; the others keep what an earlier
  // row left in them.
  switch (v.getDataType()) {
    case curvePlotProperties::data_string:
      s.textValue = v.getStringValue(k);
      return true;
    case curvePlotProperties::data_uint32_string:
      v.getUint32StringValue(k, s.textValue);
      return true;
    case curvePlotProperties::data_constant_size_string:
      v.getConstantSizeStringValue(k, s.textValue);
      return true;
    case curvePlotProperties::int_8:
      if (const signed char* p = v.int8Values()) setInteger(p[k], true);
      return true;
    case curvePlotProperties::uint_8:
      if (const unsigned char* p = v.uint8Values()) setInteger(p[k], false);
      return true;
    case curvePlotProperties::int_16:
      if (const short* p = v.int16Values()) setInteger(p[k], true);
      return true;
    case curvePlotProperties::uint_16:
      if (const unsigned short* p = v.uint16Values()) setInteger(p[k], false);
      return true;
    case curvePlotProperties::int_32:
      if (const int* p = v.int32Values()) setInteger(p[k], true);
      return true;
    case curvePlotProperties::uint_32:
      if (const unsigned* p = v.uint32Values()) setInteger(p[k], false);
      return true;
    case curvePlotProperties::int_64:
      if (const long long* p = v.int64Values()) setInteger(p[k], true);
      return true;
    case curvePlotProperties::uint_64:
      if (const unsigned long long* p = v.uint64Values()) setInteger(p[k], false);
      return true;
    case curvePlotProperties::int_128:
      return true;
    case curvePlotProperties::int_128_unnamed:
      // The value becomes text under the column's time conversion; its real and integer fields are
      // not touched.
      if (const cInt128* p = v.int128Values()) s.textValue = p[k].convertToTdmsTimeString(s.timeConversion);
      return true;
    case curvePlotProperties::data_float:
    case curvePlotProperties::parameterized_float:
    case curvePlotProperties::parameterized_float_complex: {
      const float* p = v.floatValues();
      if (p == nullptr) return false;
      s.realValue = p[k];
      return true;
    }
    case curvePlotProperties::data_float_complex: {
      const float_complex* p = v.floatComplexValues();
      if (p == nullptr) return false;
      s.realValue = p[k].re;
      s.imagValue = p[k].im;
      return true;
    }
    case curvePlotProperties::data_double_complex: {
      const double_complex* p = v.doubleComplexValues();
      if (p == nullptr) return false;
      s.realValue = p[k].re;
      s.imagValue = p[k].im;
      return true;
    }
    default:
      return false;
  }
}

template <class D>
const double* cExportGridSectionData<D>::sweepValueArray(const sweep_values& current, unsigned& count) const {
  count = 0;
  // Sparse rows go through the index map and several columns need decomposing, so neither can be
  // read as one array from the start.
  if (section == nullptr || sparseMode || current.size() != 1) return nullptr;
  const cCurvePlotVariable* v = nullptr;
  // The variable is chosen by the same rules as in computeSweepValues, the derivation source
  // included. The two must stay in step, or a merge from the array would see other values than one
  // row by row.
  if (parameterized) {
    if (curves.empty()) return nullptr;
    v = handle(0).getCurvePtr();
  } else if (section->mSweepVariables.size() == 1) {
    v = &section->mSweepVariables[0];
  } else if (const std::vector<unsigned>* permutation = sweepPermutationArray();
             permutation != nullptr && !permutation->empty() && permutation->back() < section->mSweepVariables.size()) {
    v = &section->mSweepVariables[permutation->back()];
  }
  if (v == nullptr) return nullptr;
  if (v->derivationConversion != derivedCurveFunction::conversion_undefined &&
      v->derivationSource < section->mVariables.size()) {
    v = &section->mVariables[v->derivationSource];
  }
  if (!exportGridSectionDataDetail::doubleValued(v->getDataType())) return nullptr;
  const double* values = v->doubleValues();
  if (values == nullptr) return nullptr;
  const unsigned n = v->size();
  // The smaller bound wins, as it does in the single reads: 100 stored values with 80 valid ones
  // give a count of 80.
  count = n < nbOfValidSweepValues ? n : nbOfValidSweepValues;
  return values;
}

template <class D>
bool cExportGridSectionData<D>::setToInitialValues(sweep_values& current, bool allSweeps) {
  // Row 0 is only probed; the index stays at -1 until the values are found to correspond. Here
  // current is overwritten without comparing, whereas initializeCurrentRowIndex merges into it.
  currentRowIndex = -1;
  tmpValid = computeSweepValues(0, current, allSweeps);
  if (tmpValid) tmpValues = current;
  tmpCorrespond = false;
  return tmpValid;
}

template <class D>
bool cExportGridSectionData<D>::initializeCurrentRowIndex(sweep_values& current, bool allSweeps) {
  currentRowIndex = -1;
  tmpValid = computeSweepValues(0, tmpValues, allSweeps);
  // Row 0 competes with what current already holds, so current must have been given a value
  // before, for instance by setToInitialValues on another section.
  if (tmpValid) replaceIfSmaller(current, tmpValues);
  tmpCorrespond = false;
  return tmpValid;
}

template <class D>
void cExportGridSectionData<D>::resetCurrentRowIndex(const sweep_values& current, double eps, bool allSweeps) {
  currentRowIndex = -1;
  tmpValid = computeSweepValues(0, tmpValues, allSweeps);
  tmpCorrespond = false;
  // Row 0 is taken only if it matches the settled values. Otherwise the index stays at -1 and row
  // 0 remains the next row to be offered.
  if (tmpValid && checkValuesCorrespond(current, tmpValues, eps)) {
    tmpCorrespond = true;
    currentRowIndex = 0;
  }
}

template <class D>
bool cExportGridSectionData<D>::incrementToInitialValues(sweep_values& current, bool allSweeps) {
  // Looks one row ahead without moving the index, and overwrites current; incrementCurrentRowIndex
  // then lets further sections lower that value.
  tmpValid = computeSweepValues(currentRowIndex + 1, tmpValues, allSweeps);
  if (tmpValid) exportGridSectionDataDetail::copyValues(current, tmpValues);
  return tmpValid;
}

template <class D>
bool cExportGridSectionData<D>::incrementCurrentRowIndex(sweep_values& current, bool allSweeps) {
  tmpValid = computeSweepValues(currentRowIndex + 1, tmpValues, allSweeps);
  if (tmpValid) replaceIfSmaller(current, tmpValues);
  return tmpValid;
}

template <class D>
void cExportGridSectionData<D>::incrementRowIndexIfItCorresponds(const sweep_values& current, double eps) {
  // Sections with sweeps 1, 3 and 2, 3 show the merge: 1 is settled and only the first advances,
  // then 2 and only the second, then 3 and both. Past its last row a section has no valid tmp
  // values, so its index stays on that row.
  if (tmpValid && checkValuesCorrespond(current, tmpValues, eps)) {
    ++currentRowIndex;
    tmpCorrespond = true;
  } else {
    tmpCorrespond = false;
  }
}

template <class D>
bool cExportGridSectionData<D>::initializeDirectlyForCurrentRowIndex(unsigned row, sweep_values& current,
                                                                     bool allSweeps) {
  currentRowIndex = static_cast<int>(row);
  tmpCorrespond = false;
  // The row is computed straight into current with no comparison against other sections, so a
  // valid row corresponds by definition.
  tmpValid = computeSweepValues(currentRowIndex, current, allSweeps);
  if (tmpValid) {
    tmpValues = current;
    tmpCorrespond = true;
  }
  return tmpValid;
}

template <class D>
void cExportGridSectionData<D>::initializeToCurrentRowIndex(sweep_values& current, bool allSweeps) {
  // Going through tmpValues leaves current untouched when the row cannot be computed.
  tmpValid = computeSweepValues(currentRowIndex, tmpValues, allSweeps);
  tmpCorrespond = false;
  if (tmpValid) {
    current = tmpValues;
    tmpCorrespond = true;
  }
}

template <class D>
bool cExportGridSectionData<D>::checkValuesCorrespond(const sweep_values& reference, const sweep_values& values,
                                                      double eps) const {
  using exportGridSectionDataDetail::realsCorrespond;
  // Only positions present in both vectors are compared, so an empty vector corresponds to
  // anything.
  const size_t n = reference.size() < values.size() ? reference.size() : values.size();
  for (size_t i = 0; i < n; ++i) {
    const cSweepValue& r = reference[i];
    const cSweepValue& v = values[i];
    switch (r.kind) {
      case cSweepValue::kind_integer:
        // A zero reference cannot be divided by, so it needs an equal value unless the tolerance
        // is 1 or more.
        if (r.integerValue == 0) {
          if (!(v.integerValue == 0 || eps >= 1.0)) return false;
        } else {
          // The difference is relative to the reference: 200 against 201 gives 0.005 and lies
          // within a tolerance of 0.01.
          const double a = static_cast<double>(r.integerValue), b = static_cast<double>(v.integerValue);
          if (std::fabs(a - b) / a > eps) return false;
        }
        break;
      case cSweepValue::kind_real:
      case cSweepValue::kind_time_stamp:
        if (!realsCorrespond(r.realValue, v.realValue, eps)) return false;
        break;
      case cSweepValue::kind_complex:
        // Both parts must lie within the tolerance, each measured against its own reference part
        // rather than against the magnitude.
        if (!realsCorrespond(r.imagValue, v.imagValue, eps) || !realsCorrespond(r.realValue, v.realValue, eps)) {
          return false;
        }
        break;
      case cSweepValue::kind_text:
        // Text has to match exactly; the tolerance plays no part.
        if (r.textValue != v.textValue) return false;
        break;
      default:
        return false;
    }
  }
  return true;
}

template <class D>
bool cExportGridSectionData<D>::checkValuesCorrespond(const sweep_values& reference, double eps) {
  // Besides returning the answer, this form records it in the flag that
  // getTmpSweepValuesCorrespond reports.
  tmpCorrespond = checkValuesCorrespond(reference, tmpValues, eps);
  return tmpCorrespond;
}

namespace exportGridSectionDataDetail {

// Replaces the target's value by the candidate's when the candidate comes
// first: the smaller one, or the larger one when `larger` (both compared
// by the target's kind; a NaN never takes part).
inline void replaceByOrder(exportGridSectionData::cSweepValue& target,
                           const exportGridSectionData::cSweepValue& candidate, bool larger) {
  using cSweepValue = exportGridSectionData::cSweepValue;
  switch (target.kind) {
    case cSweepValue::kind_integer:
      if (larger ? candidate.integerValue > target.integerValue : candidate.integerValue < target.integerValue) {
        target.integerValue = candidate.integerValue;
      }
      break;
    case cSweepValue::kind_real:
    case cSweepValue::kind_time_stamp:
      if (std::isnan(candidate.realValue) || std::isnan(target.realValue)) break;
      if (larger ? candidate.realValue > target.realValue : candidate.realValue < target.realValue) {
        target.realValue = candidate.realValue;
      }
      break;
    case cSweepValue::kind_complex: {
      bool take;
      // Complex values are ordered by real part, and by imaginary part only when the real parts
      // are equal: for the smaller, 1 + 3i replaces 1 + 5i. Both parts move together, so the
      // target is always one of the two values.
      if (candidate.realValue == target.realValue) {
        take = larger ? candidate.imagValue > target.imagValue : candidate.imagValue < target.imagValue;
      } else {
        take = larger ? candidate.realValue > target.realValue : candidate.realValue < target.realValue;
      }
      if (take) {
        target.realValue = candidate.realValue;
        target.imagValue = candidate.imagValue;
      }
      break;
    }
    case cSweepValue::kind_text: {
      // The order is by characters, not by number, so "10" comes before "9".
      const int order = candidate.textValue.compare(target.textValue);
      if (larger ? order >= 0 : order < 0) target.textValue = candidate.textValue;
      break;
    }
    default:
      break;
  }
}

}  // namespace exportGridSectionDataDetail

template <class D>
void cExportGridSectionData<D>::replaceIfSmaller(sweep_values& current, const sweep_values& values) const {
  const size_t n = current.size() < values.size() ? current.size() : values.size();
  for (size_t i = 0; i < n; ++i) {
    // A column with inverse comparison runs downward, so its next value is the larger one: of 5
    // and 3 it keeps 5, where a rising column keeps 3.
    exportGridSectionDataDetail::replaceByOrder(current[i], values[i], current[i].checkInverseComparison());
  }
}

template <class D>
void cExportGridSectionData<D>::replaceIfLarger(sweep_values& current, const sweep_values& values) const {
  const size_t n = current.size() < values.size() ? current.size() : values.size();
  for (size_t i = 0; i < n; ++i) {
    exportGridSectionDataDetail::replaceByOrder(current[i], values[i], !current[i].checkInverseComparison());
  }
}

template <class D>
bool cExportGridSectionData<D>::checkMonotonyStrictlyIncreasing(bool, sweep_values& current,
                                                                bool& onlyAlgebraic) const {
  constexpr auto strictlyIncreasing = derivedCurveFunction::monotony_strictly_increasing;
  if (parameterized) {
    if (current.size() != 1) return true;
    for (unsigned k = 0; k < curves.size(); ++k) {
      const cCurvePlotVariable* c = handle(k).getCurvePtr();
      // An algebraic curve merges as monotony_both and leaves onlyAlgebraic alone. The flag is
      // only ever cleared here, so the caller has to set it before the first call.
      if (c != nullptr && c->type != nullptr && c->type->checkIsAlgebraicCurve()) {
        current[0].mergeMonotony(derivedCurveFunction::monotony_both);
      } else {
        if (c != nullptr) current[0].mergeMonotony(c->monotony);
        onlyAlgebraic = false;
      }
    }
    // For parameterized curves the answer is always true; what was found about their order is in
    // the merged monotony of current.
    return true;
  }
  if (section == nullptr) return true;
  onlyAlgebraic = false;
  const unsigned n = static_cast<unsigned>(section->mSweepVariables.size());
  const std::vector<unsigned>* permutation = sweepPermutationArray();
  if (current.size() == 1 && n >= 1) {
    // One column stands for the innermost sweep, so the monotony of the outer ones has no say.
    const unsigned k = convertSweepIndex(n - 1);
    if (k >= n) return true;
    const auto monotony = section->mSweepVariables[k].monotony;
    current[0].mergeMonotony(monotony);
    return monotony == strictlyIncreasing;
  }
  if (permutation != nullptr && n != 0 && permutation->size() == n && current.size() == n) {
    bool all = true;
    for (unsigned i = 0; i < n; ++i) {
      const unsigned k = (*permutation)[i];
      if (k >= n) continue;
      const auto monotony = section->mSweepVariables[k].monotony;
      current[i].mergeMonotony(monotony);
      // The loop goes on after the first column that is not strictly increasing, because every
      // column still needs its monotony merged into current.
      if (monotony != strictlyIncreasing) all = false;
    }
    return all;
  }
  // When the columns do not fit the section's sweeps, nothing is merged and the answer is true.
  return true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATAROWS_H
