// Curves, sweep variables, the sweep matrix and per-curve records of a
// data section.

#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

using namespace curvePlotProperties;

// The returned position stays right as curves are added; references into mVariables may not, since
// the vector can move its elements when it grows.
unsigned cCurvePlotDataSection::addVariable(const cCurvePlotDataType* type, const std::string& name) {
  mVariables.emplace_back(mFileDbSupport, type, name);
  return static_cast<unsigned>(mVariables.size() - 1);
}

unsigned cCurvePlotDataSection::addSweepVariable(const cCurvePlotDataType* type, const std::string& name,
                                                 unsigned direction) {
  mSweepVariables.emplace_back(mFileDbSupport, type, name, static_cast<int>(direction));
  return static_cast<unsigned>(mSweepVariables.size() - 1);
}

// Takes the first sweep variable that matches and adds one when none does, so the result is a
// valid position either way and the call may grow mSweepVariables.
unsigned cCurvePlotDataSection::findSweepVariable(const cCurvePlotDataType* type, const std::string& name,
                                                  unsigned direction) {
  for (unsigned i = 0; i < mSweepVariables.size(); ++i) {
    if (mSweepVariables[i].isIdentical(type, name, direction)) return i;
  }
  return addSweepVariable(type, name, direction);
}

// Answers text itself while no curve bears it, otherwise text with a number from a counter shared
// by all names: with the counter at 1, a taken "a" becomes "a_1", and a taken "b" after it "b_2".
// The name isn't reserved, so the curve has to be added before the next call.
std::string cCurvePlotDataSection::generateUniqueCurveName(const std::string& text) {
  constexpr unsigned limit = 99999999;
  if (mNextUniqueCurveNameIndex > limit) return std::string();
  auto taken = [this](const std::string& candidate) {
    for (const cCurvePlotVariable& curve : mVariables) {
      if (curve.name == candidate) return true;
    }
    return false;
  };
  std::string candidate = text;
  while (taken(candidate) && mNextUniqueCurveNameIndex <= limit) {
    candidate = text + "_" + std::to_string(mNextUniqueCurveNameIndex++);
  }
  return candidate;
}

void cCurvePlotDataSection::getDefaultSweepPermutationArray(std::vector<unsigned>& out) const {
  out.resize(mSweepVariables.size());
  for (unsigned i = 0; i < out.size(); ++i) out[i] = i;
}

// A cut runs along the last sweep of the permutation, so the sizes of the others are multiplied:
// 3, 4 and 100 in default order give 12. With fewer than two sweeps, or a permutation of the wrong
// length, the answer is 1.
unsigned cCurvePlotDataSection::computeNbOfCutsPerCurve(const std::vector<unsigned>& permutation) const {
  const size_t n = mSweepVariables.size();
  if (n < 2 || permutation.size() != n) return 1;
  unsigned product = 1;
  for (size_t i = 0; i + 1 < n; ++i) product *= mSweepVariables.at(permutation[i]).size();
  return product;
}

unsigned cCurvePlotDataSection::computeNbOfCutsPerCurve() const {
  std::vector<unsigned> permutation;
  getDefaultSweepPermutationArray(permutation);
  return computeNbOfCutsPerCurve(permutation);
}

// Reads the cut as a mixed-radix number in which the last-but-one sweep of the permutation varies
// fastest. Sizes 3, 4 and 100 with cut {2, 1, 0} give 2 * 4 + 1 = 9 and product 12, so curve 1
// lands at 9 + 12 = 21. cut is indexed by sweep number, not by place in the permutation.
unsigned cCurvePlotDataSection::computeSweepMatrixCurveIndex(unsigned curveNumber,
                                                             const std::vector<unsigned>& permutation,
                                                             const std::vector<unsigned>& cut,
                                                             unsigned& product) const {
  product = 1;
  const size_t n = mSweepVariables.size();
  if (n < 2 || permutation.size() != n || cut.size() != n) return curveNumber;
  unsigned c = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    const unsigned k = permutation[i];
    const unsigned size = mSweepVariables.at(k).size();
    c = c * size + cut.at(k);
    product *= size;
  }
  return c + curveNumber * product;
}

// Undoes computeSweepMatrixCurveIndex within one curve, dividing from the fastest sweep upward:
// with sizes 3, 4 and 100, cut number 9 gives 9 % 4 = 1, then 2 % 3 = 2. The index of the
// permutation's last sweep stays 0.
bool cCurvePlotDataSection::computeSweepIndicesForCut(unsigned cutNumber, const std::vector<unsigned>& permutation,
                                                      std::vector<unsigned>& cut) const {
  const size_t n = mSweepVariables.size();
  if (n < 2 || permutation.size() != n) return false;
  cut.assign(n, 0);
  for (size_t i = n - 1; i-- > 0;) {
    const unsigned k = permutation[i];
    const unsigned size = mSweepVariables.at(k).size();
    if (size == 0) continue;
    cut.at(k) = cutNumber % size;
    cutNumber /= size;
  }
  // A remainder means the number was too large: with 12 cuts, number 12 leaves 1.
  return cutNumber == 0;
}

void cCurvePlotDataSection::computeSweepDataVectors(const double** doubles, const float** floats,
                                                    const unsigned long long** integers, unsigned sweepNumber,
                                                    unsigned& count,
                                                    derivedCurveFunction::value_monotony_type& monotony) const {
  *doubles = nullptr;
  *floats = nullptr;
  *integers = nullptr;
  monotony = derivedCurveFunction::monotony_unknown;
  if (sweepNumber >= mSweepVariables.size()) return;
  const cCurvePlotSweepVariable& sweep = mSweepVariables[sweepNumber];
  count = sweep.size();
  if (count == 0) return;
  *doubles = sweep.doubleValues();
  *floats = sweep.floatValues();
  *integers = sweep.uint64Values();
  monotony = sweep.monotony;
}

cCurvePlotProperties* cCurvePlotDataSection::getCurvePropertyPtr(unsigned n) {
  return n < mVariables.size() ? mVariables[n].properties : nullptr;
}

// The curve keeps the address of the element in mCurvePropertyLists, so that container must not
// move its elements when it grows. Empty properties create no record, and a curve that has one
// gets the new entries added to it.
void cCurvePlotDataSection::addRecord(cCurvePlotVariable& curve, const cCurvePlotProperties& properties) {
  if (properties.entries.empty()) return;
  if (curve.properties != nullptr) {
    curve.addProperties(properties);
    return;
  }
  mCurvePropertyLists.push_back(properties);
  curve.properties = &mCurvePropertyLists.back();
}

void cCurvePlotDataSection::addCurveProperties(unsigned n, const cCurvePlotProperties& properties) {
  if (n < mVariables.size()) addRecord(mVariables[n], properties);
}

void cCurvePlotDataSection::addSweepVariableProperties(unsigned n, const cCurvePlotProperties& properties) {
  if (n < mSweepVariables.size()) addRecord(mSweepVariables[n], properties);
}

void cCurvePlotDataSection::setCurveProperties(unsigned n, const cCurvePlotProperties& properties) {
  // Clearing keeps the record itself, so the add that follows fills the same one.
  removeCurveProperties(n);
  addCurveProperties(n, properties);
}

void cCurvePlotDataSection::removeCurveProperties(unsigned n) {
  if (n < mVariables.size() && mVariables[n].properties != nullptr) mVariables[n].properties->clearProperties();
}

void cCurvePlotDataSection::clearCurveProperties() {
  // The pointers lead into mCurvePropertyLists and would dangle once it is cleared. Sweeps and
  // curves share that store, so both need the reset.
  for (cCurvePlotSweepVariable& sweep : mSweepVariables) sweep.properties = nullptr;
  for (cCurvePlotVariable& curve : mVariables) curve.properties = nullptr;
  mCurvePropertyLists.clear();
}

void cCurvePlotDataSection::pushBackStepParameter(const std::string& name, const std::string& value) {
  // Only the position in entries is remembered, and the order of mStepParameters is the order in
  // which run parameters are listed.
  mStepParameters.push_back(static_cast<unsigned>(addProperty(property_run_parameter, name, value)));
}

void cCurvePlotDataSection::pushBackStepParameter(const std::string& name, const double& value) {
  mStepParameters.push_back(static_cast<unsigned>(addProperty(property_run_parameter, name, value)));
}

void cCurvePlotDataSection::pushBackStepParameter(const std::string& name, const double& real,
                                                  const double& imaginary) {
  mStepParameters.push_back(static_cast<unsigned>(addProperty(property_run_parameter, name, real, imaginary)));
}

void cCurvePlotDataSection::setStepParameters(const std::list<std::pair<std::string, double>>& parameters) {
  // The old positions are needed to remove their entries, so the list is cleared only afterwards.
  removeProperties(mStepParameters);
  mStepParameters.clear();
  for (const auto& parameter : parameters) pushBackStepParameter(parameter.first, parameter.second);
}

// Appends to out without clearing it first.
void cCurvePlotDataSection::computeListOfStepParameters(std::vector<cProperty>& out) const {
  for (unsigned position : mStepParameters) {
    if (position < entries.size() && entries[position].kind == property_run_parameter) out.push_back(entries[position]);
  }
}

const cCurvePlotDataType* cCurvePlotDataSection::getDerivedVariableXAxisType(const cCurvePlotVariable& curve) const {
  // The source's x type wins over the curve's own, but only if the source exists and is an x/y
  // curve itself.
  if (curve.derivationConversion != derivedCurveFunction::conversion_undefined &&
      curve.derivationSource < mVariables.size() && mVariables[curve.derivationSource].checkIsParameterizedCurve()) {
    return mVariables[curve.derivationSource].xType;
  }
  return curve.checkIsParameterizedCurve() ? curve.xType : nullptr;
}

}  // namespace ox3
