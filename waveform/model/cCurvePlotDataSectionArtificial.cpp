// Sweeps generated from a start and a step, and curves defined by
// calculator expressions.

#include <cmath>

#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cPostProcessCurveDescription.h"
#include "waveform/model/curveExpressionFacts.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

// The file kind whose reader generates start + i × step.
constexpr fileDbSupport::db_type generated = fileDbSupport::db_x_start_step;

}  // namespace

// Sets up sweep variable 0 as a generated axis: only count, start and step are stored, and the
// values come from the reader for that file kind. An existing sweep 0 is reused and overwritten;
// one is added only when the section has none. The result is 0 in every case.
int cCurvePlotDataSection::updateOrCreateArtSweepVariable(const cCurvePlotDataType* type, const std::string& name,
                                                          double xStart, double xStep, unsigned count) {
  if (mSweepVariables.empty()) addSweepVariable(type, name, 0);
  // Start and step are written only as a pair. If either is NaN, no property is added and an
  // existing sweep keeps the ones it has.
  if (!std::isnan(xStart) && !std::isnan(xStep)) {
    cCurvePlotProperties list;
    list.addProperty(property_x_start, xStart);
    list.addProperty(property_x_step, xStep);
    addSweepVariableProperties(0, list);
  }
  cCurvePlotSweepVariable& sweep = mSweepVariables[0];
  sweep.setType(type);
  sweep.name = name;
  sweep.setFlagMustClose(false);
  // The reset comes before the new count and the reader kind are set, so whatever it clears cannot
  // take them with it.
  sweep.reset();
  sweep.setDbSize(count);
  sweep.localDbType = generated;
  return 0;
}

// The plain index axis: with a count of 4 the sweep "x" runs 0, 1, 2, 3.
int cCurvePlotDataSection::updateOrCreateTrivialArtSweepVariable(cCurvePlotDataFile& file, unsigned count) {
  return updateOrCreateArtSweepVariable(file.addType("", data_double, std::string()), "x", 0.0, 1.0, count);
}

// Derives one common axis from the section's own settings and those of its curves, the section's
// taking precedence. Returns -1 when they contradict each other and a start or step is known;
// without either, a contradiction in names or units falls back to the index axis.
int cCurvePlotDataSection::updateOrCreateArtSweepVariable(cCurvePlotDataFile& file) {
  double start, step;
  getXStartAndStep(start, step);
  std::string xName, xUnit;
  getXNameAndUnit(xName, xUnit);
  unsigned long long maxCount = 0;
  bool consistent = true;
  for (const cCurvePlotVariable& curve : mVariables) {
    // Curves that must close contribute neither their length nor their axis settings.
    if (curve.checkMustClose()) continue;
    maxCount = std::max(maxCount, curve.dbSize);
    if (curve.properties == nullptr) continue;
    double s, t;
    curve.properties->getXStartAndStep(s, t);
    if (!std::isnan(s) && !std::isnan(t)) {
      // The pair is replaced as a whole, even if only one of the two was missing. Later curves are
      // compared with it exactly, so 0/1e-9 followed by 0/2e-9 counts as a contradiction.
      if (std::isnan(start) || std::isnan(step)) {
        start = s, step = t;
      } else if (s != start || t != step) {
        consistent = false;
      }
    }
    std::string name, unit;
    curve.properties->getXNameAndUnit(name, unit);
    // An empty text is neutral, and the first non-empty one becomes the reference for the curves
    // after it.
    auto merge = [&consistent](std::string& known, const std::string& text) {
      if (text.empty()) return;
      if (known.empty()) {
        known = text;
      } else if (known != text) {
        consistent = false;
      }
    };
    merge(xName, name);
    merge(xUnit, unit);
  }
  // The sweep count is 32 bits wide. Without the clamp, 0x100000000 points would be cut down to 0.
  const unsigned count = maxCount > 0xFFFFFFFFull ? 0xFFFFFFFFu : unsigned(maxCount);
  if (mVariables.empty() || consistent) {
    const cCurvePlotDataType* type = file.addType(xName, data_double, xUnit);
    // The name "x" is used only when name and unit are both empty; an axis with just a unit keeps
    // its empty name.
    const std::string name = xName.empty() && xUnit.empty() ? std::string("x") : xName;
    return updateOrCreateArtSweepVariable(type, name, start, step, count);
  }
  if (std::isnan(start) && std::isnan(step)) return updateOrCreateTrivialArtSweepVariable(file, count);
  return -1;
}

void cCurvePlotDataSection::defineOrUpdateAlgebraicCurve(cCurvePlotVariable& curve, const std::string& text,
                                                         const cWaveformExpression& expression) {
  // The section owns the algebraic curve and the variable only points to it, so mAlgebraicCurves
  // must leave its elements in place as it grows. A second definition reuses the object.
  if (curve.algebraicCurve == nullptr) {
    mAlgebraicCurves.emplace_back();
    curve.algebraicCurve = &mAlgebraicCurves.back();
  }
  curve.defineAlgebraicCurve(text, expression);
}

void cCurvePlotDataSection::defineOrUpdateAlgebraicCurve(cCurvePlotDataFile& file, cCurvePlotVariable& curve,
                                                         const std::string& text,
                                                         const cWaveformExpression& expression) {
  defineOrUpdateAlgebraicCurve(curve, text, expression);
  // The x type takes both its name and its unit from the expression's first variable, which is why
  // the definition has to be in place first.
  const std::string variable = curve.getFirstAlgebraicVariableName();
  curve.xType = file.addType(variable, data_double, variable);
  // The unit is read before setType replaces the type, so a redefined curve keeps its unit while
  // its kind follows the new expression.
  const curvePlotDataType::dataUnit unit = curve.type ? curve.type->unit : curvePlotDataType::no_unit;
  curve.setType(file.addType("", curveExpressionFacts::isComplex(expression) ? double_complex_algebraic : double_algebraic, unit));
}

bool cCurvePlotDataSection::defineOrUpdateAlgebraicCurve(cCurvePlotDataFile& file, const std::string& text,
                                                         const std::string& curveName,
                                                         const cWaveformExpression& expression,
                                                         unsigned& curveNumber) {
  const data_type kind = curveExpressionFacts::isComplex(expression) ? double_complex_algebraic : double_algebraic;
  const cCurvePlotDataType* type = file.addType("", kind, curvePlotDataType::no_unit);
  // The lookup also accepts looser forms of the name, so defining "OUT" redefines an existing
  // "out" instead of adding a second curve.
  curveNumber = findVariableIndex(0, curveName);
  if (curveNumber >= mVariables.size()) curveNumber = addVariable(type, curveName);
  // The element is fetched by index only now, because addVariable may have moved the curves.
  defineOrUpdateAlgebraicCurve(file, mVariables[curveNumber], text, expression);
  return true;
}

bool cCurvePlotDataSection::defineOrUpdateAlgebraicCurve(cCurvePlotDataFile& file, const std::string& text,
                                                         const cWaveformExpression& expression,
                                                         unsigned& curveNumber) {
  std::string name;
  // The curve name comes from the assignment in the expression. An expression that assigns nothing
  // is refused, with curveNumber left untouched.
  if (!curveExpressionFacts::assignedVariable(expression, name)) return false;
  return defineOrUpdateAlgebraicCurve(file, text, name, expression, curveNumber);
}

bool cCurvePlotDataSection::updateAlgebraicCurveValues(const std::string& curveName, double from, double to,
                                                       double step, bool logarithmic, double yTolerance) {
  const unsigned index = findVariableIndex(0, curveName);
  if (index >= mVariables.size()) return false;
  cPostProcessCurveDescription handle(this, index);
  return mVariables[index].updateAlgebraicCurveValues(handle, from, to, step, logarithmic, yTolerance);
}

}  // namespace ox3
