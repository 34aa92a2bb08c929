// Value layout conversions of a data section.

#include <cstring>

#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

using namespace curvePlotProperties;

// Picks the call by the stored number types: the first zero has the type of x, the second that of
// the value, so a sparse_float_complex curve is balanced with float and float_complex. Curves of
// other kinds, the logic ones included, stay as they are.
void cCurvePlotDataSection::balanceParameterizedCurves() {
  for (cCurvePlotVariable& curve : mVariables) {
    switch (curve.getDataType()) {
      case parameterized_float:
      case sparse_float: curve.balanceParameterizedValues(0.0f, 0.0f); break;
      case parameterized_double:
      case sparse_double: curve.balanceParameterizedValues(0.0, 0.0); break;
      case parameterized_float_complex:
      case sparse_float_complex: curve.balanceParameterizedValues(0.0f, float_complex{}); break;
      case parameterized_double_complex:
      case sparse_double_complex: curve.balanceParameterizedValues(0.0, double_complex{}); break;
      default: break;
    }
  }
}

void cCurvePlotDataSection::convertIntVariablesToReal(cCurvePlotDataFile& file) {
  for (cCurvePlotSweepVariable& sweep : mSweepVariables) sweep.convertIntVariableToReal(file);
  for (cCurvePlotVariable& curve : mVariables) curve.convertIntVariableToReal(file);
}

// Moves the x values of the single sweep into each sparse curve. Returns false if there is not
// exactly one sweep or a curve's conversion fails; in the latter case the curves before it are
// already converted and the sweep is still there.
bool cCurvePlotDataSection::convertSparseVariablesToParameterizedVariables(cCurvePlotDataFile& file) {
  if (mSweepVariables.size() != 1) return false;
  const cCurvePlotSweepVariable& sweep = mSweepVariables[0];
  bool allConverted = !mVariables.empty();
  for (cCurvePlotVariable& curve : mVariables) {
    const int kind = curve.getDataType();
    // The range test relies on the sparse number kinds standing next to each other in the
    // enumeration, from sparse_float to sparse_double_complex.
    if (kind < sparse_float || kind > sparse_double_complex) {
      allConverted = false;
      continue;
    }
    if (!curve.convertSparseVariableToParameterizedVariable(file, sweep.type, sweep.floatValues(),
                                                            sweep.doubleValues(), sweep.size())) {
      return false;
    }
  }
  // The sweep goes only when no curve needs it any more. One curve of another kind, or a section
  // without curves, keeps it.
  if (allConverted) mSweepVariables.clear();
  return true;
}

// Expects a curve already typed sparse_logic_vector whose elements still begin with a double x,
// and replaces each x by its position in the sweep. The sweep gains the x values it lacks.
bool cCurvePlotDataSection::convertParameterizedDataToSparse(unsigned curveNumber) {
  if (curveNumber >= mVariables.size() || mSweepVariables.size() != 1) return false;
  cCurvePlotSweepVariable& sweep = mSweepVariables[0];
  sweep.mayGrow = true;
  cCurvePlotVariable& curve = mVariables[curveNumber];
  if (curve.getDataType() != sparse_logic_vector || sweep.getDataType() != data_double) return false;
  std::vector<unsigned> inserted;
  convertDoubleParameterizedLogicVectorToSparse(curve, sweep, inserted);
  // Values appended behind the old end move nothing, so they are not listed and the other curves
  // need no change.
  if (inserted.empty()) return true;
  for (unsigned i = 0; i < mVariables.size(); ++i) {
    if (i == curveNumber) continue;
    cCurvePlotVariable& other = mVariables[i];
    // Sparse curves refer to sweep values by position. Once {1, 3} has become {1, 2, 3}, the value
    // 3 sits at position 2 instead of 1, and positions stored earlier must follow.
    if (other.size() != 0 && other.checkIsSparseCurve()) other.insertSparsePositions(inserted);
  }
  return true;
}

// Merges two ascending lists. With sweep {1, 3} and curve x values {2, 3, 4}, the sweep becomes
// {1, 2, 3, 4}, the curve's positions 1, 2, 3, and inserted holds just 1, since 4 is appended at
// the end.
bool cCurvePlotDataSection::convertDoubleParameterizedLogicVectorToSparse(cCurvePlotVariable& curve,
                                                                          cCurvePlotVariable& sweep,
                                                                          std::vector<unsigned>& inserted) const {
  inserted.clear();
  const unsigned m = curve.size();
  const size_t e = curve.elementSize;
  // Elements are elementSize bytes apart and need not be aligned for a double, hence memcpy.
  // Position and x share the same first 8 bytes, so x has to be read before setPosition overwrites
  // it.
  auto xAt = [&curve, e](size_t i) {
    double x;
    std::memcpy(&x, curve.data + i * e, 8);
    return x;
  };
  auto setPosition = [&curve, e](size_t i, unsigned long long position) {
    std::memcpy(curve.data + i * e, &position, 8);
  };
  // An empty sweep simply takes over the curve's x values, and element i gets position i.
  if (sweep.size() == 0) {
    sweep.setSize(m);
    for (unsigned i = 0; i < m; ++i) {
      sweep.values<double>()[i] = xAt(i);
      setPosition(i, i);
    }
    sweep.resetMinMaxInitialized();
    return true;
  }
  if (m == 0) return true;
  // One merge of the sweep values with the curve's x values.
  const unsigned old = sweep.size();
  const double* values = sweep.values<double>();
  std::vector<double> merged;
  merged.reserve(size_t(old) + m);
  size_t next = 0;
  bool modified = false;
  for (unsigned i = 0; i < m; ++i) {
    const double x = xAt(i);
    while (next < old && values[next] < x) merged.push_back(values[next++]);
    if (next < old && values[next] == x) {
      ++next;
    } else {
      // The recorded position counts in the merged list, not in the old sweep.
      if (next < old) inserted.push_back(static_cast<unsigned>(merged.size()));
      modified = true;
    }
    setPosition(i, merged.size());
    merged.push_back(x);
  }
  merged.insert(merged.end(), values + next, values + old);
  if (modified) {
    sweep.setSize(static_cast<unsigned>(merged.size()));
    std::memcpy(sweep.data, merged.data(), merged.size() * sizeof(double));
    sweep.resetMinMaxInitialized();
  }
  return true;
}

// Extends a sparse logic or discrete curve to the end of the sweep: with 100 sweep values and a
// last entry at position 60, its value is repeated at position 99. True also means that nothing
// had to be added; false means the section or the curve kind does not fit.
bool cCurvePlotDataSection::duplicateLastValueIfNecessary(cCurvePlotVariable& curve) const {
  if (mSweepVariables.size() != 1) return false;
  const cCurvePlotSweepVariable& sweep = mSweepVariables[0];
  // The stored count stands in while the sweep's values are not loaded.
  unsigned long long last = sweep.size() != 0 ? sweep.size() - 1 : (sweep.dbSize != 0 ? sweep.dbSize - 1 : 0);
  const int kind = curve.getDataType();
  if (kind != sparse_logic && kind != sparse_logic_vector && kind != sparse_discrete) return false;
  const unsigned n = curve.size();
  if (n == 0) return true;
  unsigned long long position;
  std::memcpy(&position, curve.data + size_t(n - 1) * curve.elementSize, 8);
  if (position >= last) return true;
  // The value is copied out first, because appending may move the buffer it lies in.
  const std::string value(curve.data + size_t(n - 1) * curve.elementSize + 8, curve.elementSize - 8);
  curve.mayGrow = true;
  curve.pushBackSparseValueVectorPair(last, value.data(), static_cast<unsigned>(value.size()));
  return true;
}

}  // namespace ox3
