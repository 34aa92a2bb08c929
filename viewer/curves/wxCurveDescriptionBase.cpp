// The questions and the pointing of wxCurveDescriptionBase.

#include "base/cExceptions.h"
#include "viewer/curves/wxCurveDescription.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// Both texts name the accessor that failed and are passed to cLoggedException as its message. The
// first also serves curvePlotVariableOrIdentical, so that message does not tell which of the two
// was called.
const char* const curveDescriptionNoCurve = "wxCurveDescriptionBase::curvePlotVariable";
const char* const curveDescriptionNoSweep = "wxCurveDescriptionBase::curvePlotSweepVariable";

// Compares the four pen fields one by one. A field left out here would let two pens that differ in
// it count as the same.
bool curveDescriptionSamePen(const oxDrawContext::cOxPen& a, const oxDrawContext::cOxPen& b) {
  return a.colour == b.colour && a.width == b.width && a.lineStyle == b.lineStyle && a.extraWidth == b.extraWidth;
}

}  // namespace

wxCurveDescriptionBase::wxCurveDescriptionBase(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                               const wxCurveStyle& style) {
  init(section, curveIndex, style);
}

wxCurveDescriptionBase::wxCurveDescriptionBase(ox3::cCurvePlotDataSection* section, unsigned curveIndex) {
  init(section, curveIndex);
}

// The curve is set first and the style is stored whatever came of it, so a description whose index
// was refused still holds the style it was given.
void wxCurveDescriptionBase::init(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style) {
  init(section, curveIndex);
  curveStyle = style;
}

// Points the description at a curve without touching curveStyle. An index past the section's
// variables drops the section too, so the description ends up without a curve instead of with a
// bad index: with 5 variables, index 4 is taken and index 5 becomes a null section with index 0.
void wxCurveDescriptionBase::init(ox3::cCurvePlotDataSection* section, unsigned curveIndex) {
  if (section != nullptr && curveIndex >= section->getCompleteNumberOfVariables()) {
    section = nullptr;
    curveIndex = 0;
  }
  postProcessDescription.setCurve(section, curveIndex);
}

// Does nothing when the section and index are the ones already held. The given style is then
// ignored as well, so changes made to curveStyle since the first call survive a repeated call with
// the same curve. A caller that wants the new style regardless uses init.
void wxCurveDescriptionBase::initIfNecessary(ox3::cCurvePlotDataSection* section, unsigned curveIndex,
                                             const wxCurveStyle& style) {
  if (section == postProcessDescription.section && curveIndex == postProcessDescription.curveIndex) return;
  init(section, curveIndex, style);
}

// Takes the same path as a refused index in init: null section, index 0. curveStyle keeps its
// value.
void wxCurveDescriptionBase::invalidate() { postProcessDescription.setCurve(nullptr, 0); }

// The question to ask before calling the accessors that return a reference, since those throw when
// there is no curve.
bool wxCurveDescriptionBase::checkIsVariable() const { return postProcessDescription.getCurvePtr() != nullptr; }

ox3::cCurvePlotVariable* wxCurveDescriptionBase::getCurvePlotVariablePtr() {
  return postProcessDescription.getCurvePtr();
}

const ox3::cCurvePlotVariable* wxCurveDescriptionBase::getCurvePlotVariablePtr() const {
  return postProcessDescription.getCurvePtr();
}

// For callers that know a curve is set: with no section it throws where getCurvePlotVariablePtr is
// the one to ask for a possible null. The const overload below follows the same rule.
ox3::cCurvePlotVariable& wxCurveDescriptionBase::curvePlotVariable() {
  if (postProcessDescription.section == nullptr) throw ox3::cLoggedException(curveDescriptionNoCurve);
  return postProcessDescription.curve();
}

const ox3::cCurvePlotVariable& wxCurveDescriptionBase::curvePlotVariable() const {
  if (postProcessDescription.section == nullptr) throw ox3::cLoggedException(curveDescriptionNoCurve);
  return postProcessDescription.curve();
}

// Here the returned pointer is tested, not the section, so a lookup that yields nothing throws
// even while a section is held.
ox3::cCurvePlotVariable& wxCurveDescriptionBase::curvePlotVariableOrIdentical() {
  ox3::cCurvePlotVariable* curve = postProcessDescription.getCurvePtrOrIdenticalDerived();
  if (curve == nullptr) throw ox3::cLoggedException(curveDescriptionNoCurve);
  return *curve;
}

// May be null even when there is a curve, which is why the x axis questions below test the result
// before using it.
const ox3::cCurvePlotSweepVariable* wxCurveDescriptionBase::xAxisSweepVariable() const {
  return postProcessDescription.getCurvePlotSweepVariablePtr();
}

// Asks the handle directly because the caller needs a variable it can change; the const overload
// can go through xAxisSweepVariable.
ox3::cCurvePlotSweepVariable& wxCurveDescriptionBase::curvePlotSweepVariable() {
  ox3::cCurvePlotSweepVariable* sweep = postProcessDescription.getCurvePlotSweepVariablePtr();
  if (sweep == nullptr) throw ox3::cLoggedException(curveDescriptionNoSweep);
  return *sweep;
}

const ox3::cCurvePlotSweepVariable& wxCurveDescriptionBase::curvePlotSweepVariable() const {
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  if (sweep == nullptr) throw ox3::cLoggedException(curveDescriptionNoSweep);
  return *sweep;
}

// This and the three value accessors after it go through curvePlotVariable, so without a section
// they throw. The sweep counterparts floatSweepVariable and doubleSweepVariable return null in
// that case.
const float* wxCurveDescriptionBase::floatVariable() const { return curvePlotVariable().floatValues(); }

const double* wxCurveDescriptionBase::doubleVariable() const { return curvePlotVariable().doubleValues(); }

const ox3::float_complex* wxCurveDescriptionBase::floatComplexVariable() const {
  return curvePlotVariable().floatComplexValues();
}

const ox3::double_complex* wxCurveDescriptionBase::doubleComplexVariable() const {
  return curvePlotVariable().doubleComplexValues();
}

// Finds the x values in a fixed order: the sweep variable's values if there is one, else the
// curve's own values if it is parameterized, else null. Callers must expect null.
const float* wxCurveDescriptionBase::floatSweepVariable() const {
  // Has to come first: further down curvePlotVariable would throw without a section, while this
  // method answers with null.
  if (postProcessDescription.section == nullptr) return nullptr;
  if (const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable()) return sweep->floatValues();
  const ox3::cCurvePlotVariable& curve = curvePlotVariable();
  return curve.checkIsParameterizedCurve() ? curve.floatValues() : nullptr;
}

// Same order of choices as floatSweepVariable, so the two agree on which object supplies the x
// values; a change to one belongs in the other.
const double* wxCurveDescriptionBase::doubleSweepVariable() const {
  if (postProcessDescription.section == nullptr) return nullptr;
  if (const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable()) return sweep->doubleValues();
  const ox3::cCurvePlotVariable& curve = curvePlotVariable();
  return curve.checkIsParameterizedCurve() ? curve.doubleValues() : nullptr;
}

unsigned wxCurveDescriptionBase::size() const { return postProcessDescription.getNbOfValues(); }

std::string wxCurveDescriptionBase::getName() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  return curve != nullptr ? curve->name : std::string();
}

// Outside a sweep matrix this equals getName. Inside one the curve builds the name from the
// section and the permutation and indices held in the handle, so two cuts of one curve can be told
// apart.
std::string wxCurveDescriptionBase::getCompleteName() const {
  const ox3::cCurvePlotDataSection* section = postProcessDescription.section;
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (section == nullptr || curve == nullptr) return std::string();
  if (!section->checkDefinesSweepMatrix()) return curve->name;
  return curve->getCompleteName(*section, postProcessDescription.sweepPermutation, postProcessDescription.sweepIndices);
}

// Builds an expression from the section's name and the plain curve name: section run1 and curve
// v(out) give waveform("run1","v(out)"). The name comes from getName, so the cut of a sweep matrix
// is not part of the text. Without a section or curve the matching argument is an empty pair of
// quotes.
std::string wxCurveDescriptionBase::getFullCurveName(bool withRunParameters) const {
  const ox3::cCurvePlotDataSection* section = postProcessDescription.section;
  const std::string sectionName = section != nullptr ? section->completeName(withRunParameters) : std::string();
  return "waveform(\"" + sectionName + "\",\"" + getName() + "\")";
}

// Falls back to "x" in three cases: no curve, a parameterized curve, or no sweep variable. The
// result is therefore usable as an axis name without a test.
std::string wxCurveDescriptionBase::getSweepVariableName() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve == nullptr || curve->checkIsParameterizedCurve()) return "x";
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  return sweep != nullptr ? sweep->name : "x";
}

std::string wxCurveDescriptionBase::getFileName() const {
  const ox3::cCurvePlotDataSection* section = postProcessDescription.section;
  return section != nullptr ? section->fileName() : std::string();
}

// Throws without a section, unlike getSweepVariableUnitStr, which returns an empty string when
// there is no sweep variable.
std::string wxCurveDescriptionBase::getVariableUnitStr() const { return curvePlotVariable().getUnitStr(); }

std::string wxCurveDescriptionBase::getSweepVariableUnitStr() const {
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  return sweep != nullptr ? sweep->getUnitStr() : std::string();
}

// 0 is the answer when there is no curve.
int wxCurveDescriptionBase::getVariableUnitIdentifier() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  return curve != nullptr ? int(curve->getUnitIdentifier()) : 0;
}

// The parameterized case is asked before the sweep variable, because such a curve describes its x
// axis itself. The label, range and logarithm questions below keep the same order, so that unit,
// label and limits describe one and the same axis.
int wxCurveDescriptionBase::getSweepVariableUnitIdentifier() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve == nullptr) return 0;
  if (curve->checkIsParameterizedCurve()) return int(curve->getXAxisUnitIdentifier());
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  return sweep != nullptr ? int(sweep->getUnitIdentifier()) : 0;
}

// Without a curve none of the output arguments is written, so the caller must give label, factor
// and labels sensible values beforehand.
void wxCurveDescriptionBase::getVariableLabelAndScaleFactor(
    const double& min, const double& max, std::string& label, double& factor,
    ox3::derivedCurveFunction::complex_data_conversion_type conversion, std::vector<std::string>& labels) const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve != nullptr) curve->getLabelAndScaleFactor(min, max, label, factor, conversion, labels);
}

// As with the variable's label, label and factor stay as they were when there is no curve or no
// sweep variable. For a parameterized curve min and max play no part.
void wxCurveDescriptionBase::getSweepVariableLabelAndScaleFactor(const double& min, const double& max,
                                                                 std::string& label, double& factor) const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve == nullptr) return;
  if (curve->checkIsParameterizedCurve()) {
    curve->getXAxisLabelAndScaleFactor(label, factor);
    return;
  }
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  if (sweep != nullptr)
    sweep->getLabelAndScaleFactor(min, max, label, factor, ox3::derivedCurveFunction::conversion_unchanged);
}

// The sweep variable is asked for its Y range because its own values are what the x axis shows.
// Without a curve or sweep both ends are 0.0, giving a range of zero width that callers scaling by
// it must expect.
double wxCurveDescriptionBase::getMinX() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve == nullptr) return 0.0;
  if (curve->checkIsParameterizedCurve()) return curve->getMinXAxisValue();
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  return sweep != nullptr ? sweep->getMinYValue() : 0.0;
}

double wxCurveDescriptionBase::getMaxX() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve == nullptr) return 0.0;
  if (curve->checkIsParameterizedCurve()) return curve->getMaxXAxisValue();
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  return sweep != nullptr ? sweep->getMaxYValue() : 0.0;
}

// The 0.0 for a missing curve looks the same as a true minimum of zero; checkIsVariable tells them
// apart. This holds for the three limits that follow too.
double wxCurveDescriptionBase::getRealMinY() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  return curve != nullptr ? curve->getRealMinYValue() : 0.0;
}

double wxCurveDescriptionBase::getRealMaxY() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  return curve != nullptr ? curve->getRealMaxYValue() : 0.0;
}

double wxCurveDescriptionBase::getImagMinY() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  return curve != nullptr ? curve->getImagMinYValue() : 0.0;
}

double wxCurveDescriptionBase::getImagMaxY() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  return curve != nullptr ? curve->getImagMaxYValue() : 0.0;
}

// Without a curve or sweep variable the axis counts as linear.
bool wxCurveDescriptionBase::checkForLogarithmicSweepVariable() const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve == nullptr) return false;
  if (curve->checkIsParameterizedCurve()) return curve->checkForLogarithmicScale();
  const ox3::cCurvePlotSweepVariable* sweep = xAxisSweepVariable();
  return sweep != nullptr && sweep->checkForLogarithmicScale();
}

// Compares pens, not whole styles. Symbols are not part of a pen, and getRealPen and getImagPen
// map solid line, no line, data points and histogram alike to a solid pen, so parts differing just
// in those count as equal. The data is asked about being complex once the pens differ.
bool wxCurveDescriptionBase::checkIfImagPenIsDifferentAndCurveIsComplex() const {
  if (curveDescriptionSamePen(curveStyle.getRealPen(), curveStyle.getImagPen())) return false;
  return postProcessDescription.checkCurveIsComplex();
}

// Returns false and leaves text alone when there is no curve. Dereferencing the section relies on
// a curve pointer being non-null just when a section is held.
bool wxCurveDescriptionBase::getDigitalCurveValue(std::string& text, unsigned position) const {
  const ox3::cCurvePlotVariable* curve = getCurvePlotVariablePtr();
  if (curve == nullptr) return false;
  return curve->getDigitalCurveValue(*postProcessDescription.section, text, position,
                                     postProcessDescription.digitalFormat);
}
