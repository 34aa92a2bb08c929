/*
 * Turns a section pointer and a curve index into the stored curve, and answers questions about
 * that curve, its x axis, its data and its names. Most queries go through getCurvePtr(), which
 * repeats the index check on each call and gives null for a handle that names nothing, so each
 * query then chooses its own neutral answer. The permutation and cut are handed on to the curve
 * when one sub-curve of a sweep matrix is meant. Loading works on the source of a derived curve
 * and reads the sweeps too, unless the curve carries its own x values. Values should be loaded
 * before counts, extremes or interpolated values are asked for, since those queries do not read
 * data themselves.
 */
#include "waveform/model/cPostProcessCurveDescription.h"

#include <cmath>

#include "base/cExceptions.h"
#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/curveValueNotSet.h"

namespace ox3 {

using namespace derivedCurveFunction;

namespace {

// The tests are ranges, so they rely on the order of the enumerators: a kind inserted inside a
// range becomes accepted without any change here. By the numbers in the header, 20 passes, 21
// falls between two ranges and is refused, and 53 passes as the single scalar kind.
bool postProcessable(int kind) {
  return (kind >= curvePlotProperties::data_float &&
          kind <= curvePlotProperties::data_double_complex) ||
         (kind >= curvePlotProperties::data_float_sweep_matrix &&
          kind <= curvePlotProperties::data_double_complex_sweep_matrix) ||
         (kind >= curvePlotProperties::parameterized_float &&
          kind <= curvePlotProperties::parameterized_double_complex) ||
         kind == curvePlotProperties::scalar_double;
}

}  // namespace

cPostProcessCurveDescription::cPostProcessCurveDescription(cCurvePlotDataSection* s, unsigned index)
    : section(s), curveIndex(index) {}

cPostProcessCurveDescription::cPostProcessCurveDescription(cCurvePlotDataSection* s, unsigned index,
                                                           complex_data_conversion_type c, unsigned sel, bool f)
    : section(s), curveIndex(index), conversion(c), selector(sel), flag(f) {}

// The old permutation and cut count the sweeps of the previous section, so they are dropped along
// with it. Left in place, they could pick a wrong x axis in the new section.
void cPostProcessCurveDescription::setCurve(cCurvePlotDataSection* s, unsigned index) {
  section = s, curveIndex = index;
  clearSweepMatrix();
}

void cPostProcessCurveDescription::setCurve(cCurvePlotDataSection* s, unsigned index,
                                            const std::vector<unsigned>& permutation,
                                            const std::vector<unsigned>& cut) {
  section = s, curveIndex = index;
  initForSweepMatrix(permutation, cut);
}

// Both vectors are stored as given, without comparing them with the section's sweep count. Code
// that looks up a sweep by a permutation entry therefore tests the range itself.
void cPostProcessCurveDescription::initForSweepMatrix(const std::vector<unsigned>& permutation,
                                                      const std::vector<unsigned>& cut) {
  sweepPermutation = permutation;
  sweepIndices = cut;
}

void cPostProcessCurveDescription::clearSweepMatrix() {
  sweepPermutation.clear();
  sweepIndices.clear();
}

void cPostProcessCurveDescription::initForSweepMatrixIfNecessary() {
  if (section == nullptr) return;
  const size_t n = section->mSweepVariables.size();
  // A permutation that is long enough is kept together with its cut, whatever the cut's length.
  // For n = 3, a permutation of {1} is replaced by {0,1,2} and the cut becomes {0,0,0}, which
  // moves the x axis from sweep 1 to sweep 2.
  if (n < 2 || sweepPermutation.size() >= n) return;
  sweepPermutation.assign(n, 0);
  for (size_t k = 0; k < n; ++k) sweepPermutation[k] = unsigned(k);
  sweepIndices.assign(n, 0);
}

bool cPostProcessCurveDescription::operator==(const cPostProcessCurveDescription& other) const {
  // Comparing the cut sizes here is what allows the loop below to index both cuts with the same k.
  if (section != other.section || curveIndex != other.curveIndex || sweepPermutation != other.sweepPermutation ||
      sweepIndices.size() != other.sweepIndices.size()) {
    return false;
  }
  // The x-axis sweep runs over all its values, so its cut entry selects nothing. With permutation
  // {0,2,1} the cuts {4,7,2} and {4,0,2} are equal, because entry 1 is skipped. An empty
  // permutation gives an index past the end, so no entry is skipped.
  const size_t xAxis = sweepPermutation.empty() ? sweepIndices.size() : sweepPermutation.back();
  for (size_t k = 0; k < sweepIndices.size(); ++k) {
    if (k != xAxis && sweepIndices[k] != other.sweepIndices[k]) return false;
  }
  return true;
}

// ---- validity

bool cPostProcessCurveDescription::check() const {
  return section != nullptr && curveIndex < section->mVariables.size();
}

bool cPostProcessCurveDescription::check(std::string& message) const {
  if (section == nullptr) {
    message = "Bad curve definition.";
    return false;
  }
  if (curveIndex >= section->mVariables.size()) {
    message = "Bad curve index.";
    return false;
  }
  return true;
}

bool cPostProcessCurveDescription::checkCurve(std::string& message) const {
  // The order matters: curve() throws for an invalid handle, and check() has to fail first so that
  // the caller gets a message instead of an exception.
  return check(message) && checkDataType(curve(), message);
}

bool cPostProcessCurveDescription::checkDataType(const cCurvePlotVariable& c, std::string& message) const {
  if (postProcessable(c.getDataType())) return true;
  message = "Incompatible data type.";
  return false;
}

// ---- the curve

cCurvePlotVariable& cPostProcessCurveDescription::curve() {
  if (!check()) throw cLoggedException("cFFTAnalysisArguments::resultCurve");
  return section->mVariables[curveIndex];
}

const cCurvePlotVariable& cPostProcessCurveDescription::curve() const {
  if (!check()) throw cLoggedException("cFFTAnalysisArguments::resultCurve");
  return section->mVariables[curveIndex];
}

// The pointer is looked up anew on each call and not kept in the handle, so a changed curve count
// is noticed at the next access. The section pointer itself is only compared with null.
cCurvePlotVariable* cPostProcessCurveDescription::getCurvePtr() {
  return check() ? &section->mVariables[curveIndex] : nullptr;
}

const cCurvePlotVariable* cPostProcessCurveDescription::getCurvePtr() const {
  return check() ? &section->mVariables[curveIndex] : nullptr;
}

unsigned cPostProcessCurveDescription::getSectionId() const { return section ? section->mIdentifier : 0; }

// With an empty permutation this answers sweep 0, whereas lastPositionSweep() answers sweep n-1.
// The two agree when there is one sweep, or when the permutation has exactly n entries that are
// all in range.
unsigned cPostProcessCurveDescription::getSweepVariableIndex() const {
  return sweepPermutation.empty() ? 0 : sweepPermutation.back();
}

cCurvePlotSweepVariable* cPostProcessCurveDescription::getCurvePlotSweepVariablePtr() {
  const unsigned n = getSweepVariableIndex();
  // The range test also covers a section without sweeps, where index 0 is already too large and
  // the result is null.
  return section != nullptr && n < section->mSweepVariables.size() ? &section->mSweepVariables[n] : nullptr;
}

const cCurvePlotSweepVariable* cPostProcessCurveDescription::getCurvePlotSweepVariablePtr() const {
  const unsigned n = getSweepVariableIndex();
  return section != nullptr && n < section->mSweepVariables.size() ? &section->mSweepVariables[n] : nullptr;
}

bool cPostProcessCurveDescription::checkIsSweepMatrixVariable() const {
  return section != nullptr && section->checkDefinesSweepMatrix();
}

const cCurvePlotDataType* cPostProcessCurveDescription::getYAxisTypePtr() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c ? c->type : nullptr;
}

const cCurvePlotSweepVariable* cPostProcessCurveDescription::lastPositionSweep() const {
  if (section == nullptr || section->mSweepVariables.empty()) return nullptr;
  const size_t n = section->mSweepVariables.size();
  // Position n-1 is read, not the last entry, so a permutation longer than n still names its sweep
  // by the section's own count. With n = 2, {1,0} gives sweep 0, while {1} is too short and {0,5}
  // is out of range, so both fall back to sweep 1.
  if (sweepPermutation.size() >= n && sweepPermutation[n - 1] < n) {
    return &section->mSweepVariables[sweepPermutation[n - 1]];
  }
  return &section->mSweepVariables[n - 1];
}

const cCurvePlotDataType* cPostProcessCurveDescription::getXAxisTypePtr() const {
  const cCurvePlotVariable* c = getCurvePtr();
  if (c == nullptr) return nullptr;
  // An x/y curve brings its own x values, so the section's sweeps say nothing about its x axis.
  if (c->checkIsParameterizedCurve()) return c->xType;
  const cCurvePlotSweepVariable* sweep = lastPositionSweep();
  return sweep ? sweep->type : nullptr;
}

unsigned cPostProcessCurveDescription::getTypeVectorSize() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c ? c->getVectorSize() : 0;
}

bool cPostProcessCurveDescription::checkCurveIsComplex() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c && c->flagComplex();
}

bool cPostProcessCurveDescription::checkCurveIsDigitalBus() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c && c->checkCurveIsDigitalBus();
}

bool cPostProcessCurveDescription::checkCurveIsDigital() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c && c->checkCurveIsDigital();
}

bool cPostProcessCurveDescription::checkIsDiscreteCurve() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c && c->checkIsDiscreteCurve();
}

bool cPostProcessCurveDescription::checkIsSparseCurve() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c && c->checkIsSparseCurve();
}

bool cPostProcessCurveDescription::checkIsAlgebraicCurve() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c && c->type && c->type->checkIsAlgebraicCurve();
}

// The pointer can be null even if the curve's type is algebraic, so callers have to test it
// separately, as findInterpolatedValue() does.
cAlgebraicCurve* cPostProcessCurveDescription::getAlgCurvePtr() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c ? c->algebraicCurve : nullptr;
}

cCurvePlotVariable* cPostProcessCurveDescription::getDerived() {
  cCurvePlotVariable* c = getCurvePtr();
  // One step of derivation is followed: if the source is itself derived, that derived curve is
  // returned. A source index outside the section is ignored and the curve itself is the answer.
  if (c && c->derivationConversion != conversion_undefined && c->derivationSource < section->mVariables.size()) {
    return &section->mVariables[c->derivationSource];
  }
  return c;
}

const cCurvePlotVariable* cPostProcessCurveDescription::getDerived() const {
  // Casting const away holds only as long as the non-const overload changes nothing in the handle;
  // it just reads and returns a pointer.
  return const_cast<cPostProcessCurveDescription*>(this)->getDerived();
}

cCurvePlotVariable* cPostProcessCurveDescription::getCurvePtrOrIdenticalDerived() {
  cCurvePlotVariable* c = getCurvePtr();
  if (c && c->derivationConversion == conversion_unchanged && c->derivationSource < section->mVariables.size()) {
    return &section->mVariables[c->derivationSource];
  }
  return c;
}

const cCurvePlotVariable* cPostProcessCurveDescription::getCurvePtrOrIdenticalDerived() const {
  return const_cast<cPostProcessCurveDescription*>(this)->getCurvePtrOrIdenticalDerived();
}

bool cPostProcessCurveDescription::checkTypeEnumCanBeExtended(std::vector<std::string>& strings) const {
  const cCurvePlotVariable* c = getCurvePtr();
  // Without a curve or a type there is nothing to object, so the answer is true and strings is
  // left as it was.
  return c == nullptr || c->type == nullptr || c->type->checkTypeEnumCanBeExtended(strings);
}

// ---- colorization

bool cPostProcessCurveDescription::checkCurveIsColorized() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c && !c->colorization.empty();
}

unsigned cPostProcessCurveDescription::getColorizationColor(unsigned n) const {
  const cCurvePlotVariable* c = getCurvePtr();
  // Widening n before the multiplication keeps a large n from wrapping round to a small, seemingly
  // valid position.
  if (c == nullptr || size_t(n) * 3 >= c->colorization.size()) return 0;
  // Colours are stored as doubles. Converting a negative double straight to unsigned is undefined,
  // while the way through long long wraps: -1.0 becomes the largest unsigned value.
  return unsigned(static_cast<long long>(c->colorization[size_t(n) * 3]));
}

void cPostProcessCurveDescription::getColorizationInterval(unsigned n, double& lower, double& upper) const {
  lower = -1e300, upper = 1e300;
  const cCurvePlotVariable* c = getCurvePtr();
  if (c == nullptr) return;
  // Each bound is tested on its own, so an incomplete last triple still gives what it has. With 5
  // stored numbers and n = 1, the lower bound comes from element 4 and the upper one stays 1e300.
  if (size_t(n) * 3 + 1 < c->colorization.size()) lower = c->colorization[size_t(n) * 3 + 1];
  if (size_t(n) * 3 + 2 < c->colorization.size()) upper = c->colorization[size_t(n) * 3 + 2];
}

// ---- values

namespace {

// Reads a curve or sweep when it was reloaded or holds none of the values
// its source records.
bool readIfNeeded(cCurvePlotDataSection& section, cCurvePlotVariable& c, unsigned index, bool isSweep) {
  // An empty curve whose source records no values either counts as read; without the dbSize test
  // it would be read again on every call.
  if (!c.checkWasReloaded() && !(c.size() == 0 && c.dbSize > 0)) return true;
  return c.loadDataFromDb(nullptr, section, index, isSweep) == 0;
}

}  // namespace

bool cPostProcessCurveDescription::load(bool checkMonotone, std::string& message) {
  return load(section, curveIndex, sweepPermutation, sweepIndices, checkMonotone, message);
}

bool cPostProcessCurveDescription::load(cCurvePlotDataSection* section, unsigned curveIndex,
                                        const std::vector<unsigned>& permutation, const std::vector<unsigned>& cut,
                                        bool checkMonotone, std::string& message) {
  if (section == nullptr) return false;
  if (curveIndex >= section->mVariables.size()) {
    message = "Bad curve index.";
    return false;
  }
  const cCurvePlotVariable& named = section->mVariables[curveIndex];
  if (named.derivationConversion != conversion_undefined && named.derivationSource < section->mVariables.size()) {
    // From here on the source stands in for the derived curve, and its index is passed along too,
    // because the database read needs the index that belongs to the curve being filled.
    curveIndex = named.derivationSource;
  }
  return loadImpl(*section, section->mVariables[curveIndex], permutation, cut, checkMonotone, message, curveIndex,
                  false);
}

bool cPostProcessCurveDescription::loadImpl(cCurvePlotDataSection& section, cCurvePlotVariable& c,
                                            const std::vector<unsigned>& permutation, const std::vector<unsigned>&,
                                            bool checkMonotone, std::string& message, unsigned curveIndex,
                                            bool loadFlag) {
  // loadFlag tells the read whether curveIndex counts in the sweep variables or in the curves;
  // load() passes false for a curve.
  if (!readIfNeeded(section, c, curveIndex, loadFlag)) {
    message = "Could not load data from db.";
    return false;
  }
  value_monotony_type monotony = monotony_unknown;
  if (c.checkIsParameterizedCurve()) {
    c.computeMinMaxValues();
    monotony = c.computeMonotonyType();
  } else if (const size_t n = section.mSweepVariables.size(); n > 0) {
    // All sweeps are read, not just the x axis, though the extremes and monotony below are
    // computed for the x-axis sweep alone.
    for (size_t k = 0; k < n; ++k) {
      if (!readIfNeeded(section, section.mSweepVariables[k], unsigned(k), true)) {
        message = "Could not load data from db.";
        return false;
      }
    }
    // This is the same choice as in lastPositionSweep(), repeated because the static function has
    // no handle; the two must be changed together.
    const size_t at = permutation.size() >= n && permutation[n - 1] < n ? permutation[n - 1] : n - 1;
    cCurvePlotSweepVariable& x = section.mSweepVariables[at];
    x.computeMinMaxValues();
    monotony = x.computeMonotonyType();
  }
  // load() has already replaced a derived curve by its source, so a derivation still present here
  // means a chain of derivations or a source index out of range. The data has been read by this
  // point even though the call fails.
  if (c.derivationConversion != conversion_undefined) {
    message = "Unsupported curve type.";
    return false;
  }
  // A curve that is not x/y, in a section without sweeps, has no x axis; its monotony stays
  // unknown and it fails here when a monotone axis is asked for.
  if (checkMonotone && (monotony == monotony_unknown || monotony == monotony_none)) {
    message = "Can't post-process curves with non-monotone x-axis data.";
    return false;
  }
  return true;
}

unsigned cPostProcessCurveDescription::getNbOfValues() const {
  if (section == nullptr) return 0;
  // A missing section has counted as 0 above, but a bad index in an existing section throws from
  // curve().
  const cCurvePlotVariable* c = &curve();
  if (c->derivationConversion != conversion_undefined && c->derivationSource < section->mVariables.size()) {
    c = &section->mVariables[c->derivationSource];
  }
  if (c->checkIsParameterizedCurve()) return c->size();
  const cCurvePlotSweepVariable* x = getCurvePlotSweepVariablePtr();
  // The smaller count makes sure that each index below it has both an x and a y value: 100 sweep
  // values with 60 curve values give 60.
  return x ? std::min(c->size(), x->size()) : c->size();
}

double cPostProcessCurveDescription::getMinXAxisValue() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c ? c->getMinXAxisValue(*section, getSweepVariableIndex()) : curveValue::kNotSet;
}

double cPostProcessCurveDescription::getMaxXAxisValue() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c ? c->getMaxXAxisValue(*section, getSweepVariableIndex()) : curveValue::kNotSet;
}

bool cPostProcessCurveDescription::computeSweepMatrixCoordinates(unsigned& start, unsigned& step,
                                                                 unsigned& count) const {
  const cCurvePlotVariable* c = getCurvePtr();
  if (c == nullptr || !c->computeSweepMatrixCoordinates(*section, start, step, count, sweepPermutation, sweepIndices)) {
    // The outputs are reset after a failed call because it may have changed them; a loop over
    // count then does nothing.
    start = 0, step = 1, count = 0;
    return false;
  }
  return true;
}

bool cPostProcessCurveDescription::checkCurveDataTypeCanBePostProcessed() const {
  const cCurvePlotVariable* c = getCurvePtr();
  if (c == nullptr) return false;
  cCurveDataVectors v;
  // The test builds the data vectors for this cut and looks at whether they came out complete, so
  // the answer depends on the permutation and cut as well as on the data type.
  c->computeDataVectors(*section, sweepPermutation, sweepIndices, v);
  return v.complete();
}

bool cPostProcessCurveDescription::checkCurveCanBeReduced() const {
  const cCurvePlotVariable* c = getCurvePtr();
  if (c == nullptr) return false;
  // A sparse logic vector of width 1 can be reduced without passing the data vector test below.
  if (c->getDataType() == curvePlotProperties::sparse_logic_vector && c->getVectorSize() == 1)
    return true;
  return checkCurveDataTypeCanBePostProcessed();
}

bool cPostProcessCurveDescription::checkVariableWasReloaded() const {
  if (section == nullptr) return false;
  if (section->getFlagReloaded() || section->checkReloadValueChanged()) return true;
  const cCurvePlotVariable* c = getCurvePtr();
  return c && c->checkWasReloaded();
}

bool cPostProcessCurveDescription::checkIsMarkedForClosing() const {
  // A handle that names nothing counts as closing, the opposite of checkVariableWasReloaded(),
  // which answers false for a null section. The index test must stay ahead of the curve access
  // below.
  if (section == nullptr || section->checkMustClose() || curveIndex >= section->mVariables.size()) return true;
  const cCurvePlotVariable& c = section->mVariables[curveIndex];
  if (c.checkMustClose()) return true;
  if (!c.checkIsParameterizedCurve()) {
    const cCurvePlotSweepVariable* x = getCurvePlotSweepVariablePtr();
    if (x && x->checkMustClose()) return true;
  }
  // Outside a sweep matrix there is no cut that could be lost. Inside one, a cut that no longer
  // fits the section, for instance after a reload with fewer sweep values, counts as closing.
  if (!section->checkDefinesSweepMatrix()) return false;
  unsigned start, step, count;
  return !computeSweepMatrixCoordinates(start, step, count);
}

bool cPostProcessCurveDescription::findInterpolatedValue(double x, unsigned sweepIndex, unsigned start,
                                                         unsigned step, unsigned count, unsigned& index,
                                                         double& real, double& imaginary) const {
  const cCurvePlotVariable* c = getCurvePtr();
  if (c == nullptr) return false;
  double closest = 0;
  if (c->checkIsParameterizedCurve()) {
    // On an x axis that turns back, the same x can occur in several places, so the closest stored
    // point is looked for first and index then goes on to the interpolation. On a monotone axis
    // the caller's index is passed on unchanged. The value in closest is not used afterwards.
    if (c->checkIsNotMonotone()) c->findClosestXValue(*section, 0, x, index, closest);
  } else if (c->checkIsNotMonotone(*section, sweepIndex)) {
    c->findClosestXValue(*section, sweepIndex, x, index, closest);
  }
  return c->findInterpolatedValue(*section, x, sweepIndex, start, step, count, index, real, imaginary, false, 0.0);
}

bool cPostProcessCurveDescription::findInterpolatedValue(double x, double y, unsigned&, double& real,
                                                         double& imaginary) const {
  const cCurvePlotVariable* c = getCurvePtr();
  if (c == nullptr || c->type == nullptr || !c->type->checkIsAlgebraicCurve() || c->algebraicCurve == nullptr) {
    return false;
  }
  // An algebraic curve is evaluated at the point itself, so the index parameter is left untouched;
  // the handle's conversion is passed along to the evaluation.
  return c->algebraicCurve->evaluate(x, y, real, imaginary, conversion);
}

// ---- names

std::string cPostProcessCurveDescription::getName() const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c ? c->name : std::string();
}

std::string cPostProcessCurveDescription::getCompleteName() const {
  // curve() throws for an invalid handle, so the section can be dereferenced in the next line
  // without a test.
  const std::string name = curve().getCompleteName(*section, sweepPermutation, sweepIndices);
  return name + " - " + section->completeName(false);
}

std::string cPostProcessCurveDescription::sectionName(bool withRunParameters) const {
  return section ? section->completeName(withRunParameters) : std::string();
}

std::string cPostProcessCurveDescription::sectionName(const std::vector<bool>& selection,
                                                      bool withRunParameters) const {
  return section ? section->completeName(selection, withRunParameters) : std::string();
}

std::string cPostProcessCurveDescription::getSweepMatrixCutName(const std::vector<bool>& selection) const {
  const cCurvePlotVariable* c = getCurvePtr();
  return c ? c->getSweepMatrixCutName(*section, sweepPermutation, sweepIndices, selection) : std::string();
}

std::string cPostProcessCurveDescription::getSweepMatrixCutName() const {
  // One true per permutation entry selects every sweep that the permutation names.
  return getSweepMatrixCutName(std::vector<bool>(sweepPermutation.size(), true));
}

void cPostProcessCurveDescription::createVectorString(const std::vector<unsigned>& values, std::string& text) const {
  text = "[";
  // The comma goes before each entry but the first, so {} gives "[]" and {3} gives "[3]".
  for (size_t k = 0; k < values.size(); ++k) text += (k ? "," : "") + std::to_string(values[k]);
  text += "]";
}

// ---- result curves

bool cPostProcessCurveDescription::createVariableIfNecessary(const cCurvePlotDataType* type,
                                                             cCurvePlotDataSection* target, std::string& message) {
  // Both arguments are tested before the handle is changed, so a failed call leaves it as it was.
  // If both are missing, the message is about the type.
  if (!check()) {
    if (type == nullptr) {
      message = "No type defined.";
      return false;
    }
    if (target == nullptr) {
      message = "No result section defined.";
      return false;
    }
    section = target;
    curveIndex = section->addVariable(type, "");
    return true;
  }
  // For a valid handle target is not used, and a null type leaves the curve's present type alone.
  if (type != nullptr) curve().setType(type);
  return true;
}

}  // namespace ox3
