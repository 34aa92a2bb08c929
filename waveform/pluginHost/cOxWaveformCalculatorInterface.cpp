/*
 * Reduces the points of a curve by writing a reduce_waveform expression as text and having it
 * parsed and evaluated. The result is either handed out as pointers to its x and y values or
 * stored as a curve of the calculator section. Both ways go through evaluate, which shares one
 * evaluator, parser and expression, so a new evaluation clears the state of the previous one. A
 * data file must be set before a curve can be reduced, and storing the result also needs the
 * calculator section.
 */
#include "waveform/pluginHost/cOxWaveformCalculatorInterface.h"

#include <climits>
#include <sstream>

#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

cOxWaveformCalculatorInterface::cOxWaveformCalculatorInterface() { evaluator.setFlagFirstVectorIndexIsOne(false); }

void cOxWaveformCalculatorInterface::setLoggerCallBack(cOxLoggerCallBack* callBack) {
  evaluator.setLoggerCallBack(callBack);
  parser.setLoggerCallBack(callBack);
}

// Clears the evaluator's state, so pointers obtained from calcGetReducedCurveData should no longer
// be used afterwards.
void cOxWaveformCalculatorInterface::releaseCalculator() { evaluator.clearEvaluator(); }

// Returns null if the text cannot be parsed or the result makes no sense. The caller does not own
// the curve description it gets and must read or copy it before the next evaluation.
const cPostProcessCurveDescription* cOxWaveformCalculatorInterface::evaluate(const std::string& text) {
  evaluator.clearEvaluator();
  evaluator.initStd();
  evaluator.setFlagFirstVectorIndexIsOne(false);
  // Has to match generateExpressionReduceWaveform, which writes waveform numbers counted from 0.
  evaluator.setFlagZeroBasedWaveformIndices(true);
  evaluator.setTargetSection(calculatorSection);
  evaluator.setDataFile(dataFile);
  if (!parser.parseString(text, expression)) return nullptr;
  evaluator.topLevelEvaluate(expression, true);
  if (!evaluator.checkIfEvaluationResultMakesSense(expression)) return nullptr;
  return evaluator.getResultCurvePtr(expression);
}

const cPostProcessCurveDescription* cOxWaveformCalculatorInterface::evaluate(cCurvePlotVariable& curve,
                                                                              const std::string& text) {
  // Noted before the evaluation, which may load the curve's values. A curve that was empty is
  // released again afterwards, while one that already had values keeps them.
  const bool empty = curve.size() == 0;
  const cPostProcessCurveDescription* result = evaluate(text);
  if (empty) curve.releaseDb();
  return result;
}

std::string cOxWaveformCalculatorInterface::generateExpressionReduceWaveform(const cPostProcessCurveDescription& curve,
                                                                             double tolerance) const {
  std::ostringstream out;
  const unsigned sweeps = curve.section == nullptr ? 0u : static_cast<unsigned>(curve.section->mSweepVariables.size());
  // Waveform numbers count the sweep variables first. Curve 3 of section 2 with one sweep variable
  // and tolerance 0.01 gives "reduce_waveform(waveform(2, 4),0.01)". The stream writes the
  // tolerance with its default six significant digits.
  out << "reduce_waveform(waveform(" << curve.getSectionId() << ", " << curve.curveIndex + sweeps;
  if (curve.checkIsSweepMatrixVariable()) {
    std::string order, indices;
    curve.createVectorString(curve.sweepPermutation, order);
    curve.createVectorString(curve.sweepIndices, indices);
    out << "," << order << "," << indices;
  }
  out << ")," << tolerance << ")";
  return out.str();
}

// Returns 0 on success and 1 on failure, in which case the output arguments are left unwritten.
// The pointers refer to the result's own memory, not to a copy.
int cOxWaveformCalculatorInterface::calcGetReducedCurveData(const cPostProcessCurveDescription& curve, double tolerance,
                                                            ox_wp_data_type* xType, int* xBytes, const double** x,
                                                            ox_wp_data_type* yType, int* yBytes, const double** y) {
  if (dataFile == nullptr) return 1;
  cPostProcessCurveDescription source = curve;
  cCurvePlotVariable* sourceCurve = source.getCurvePtr();
  if (sourceCurve == nullptr || xType == nullptr || xBytes == nullptr || x == nullptr || yType == nullptr ||
      yBytes == nullptr || y == nullptr) {
    return 1;
  }
  const cPostProcessCurveDescription* result = evaluate(*sourceCurve, generateExpressionReduceWaveform(curve, tolerance));
  const cCurvePlotVariable* reduced = result == nullptr ? nullptr : result->getCurvePtr();
  if (reduced == nullptr) return 1;
  const size_t n = reduced->size();
  const curvePlotProperties::data_type kind = reduced->getDataType();
  const size_t perY = kind == curvePlotProperties::parameterized_double_complex ? 16 : 8;
  // Only these kinds hold x values of their own in front of the y values.
  if (kind != curvePlotProperties::parameterized_double && kind != curvePlotProperties::parameterized_double_complex) {
    return 1;
  }
  // The byte counts are int, so complex results are limited to 134217727 values. For 100 complex
  // values x has 800 bytes, y has 1600, and y starts 100 doubles after x.
  if (n > static_cast<size_t>(INT_MAX) / perY) return 1;
  *xType = ox_wp_data_double;
  *xBytes = static_cast<int>(8 * n);
  *x = reduced->values<double>();
  *yType = perY == 16 ? ox_wp_data_double_complex : ox_wp_data_double;
  *yBytes = static_cast<int>(perY * n);
  *y = reduced->values<double>() + n;
  return 0;
}

int cOxWaveformCalculatorInterface::calcReduceCurve(const cPostProcessCurveDescription& source, double tolerance,
                                                    cPostProcessCurveDescription& target) {
  if (dataFile == nullptr || calculatorSection == nullptr) return 1;
  cPostProcessCurveDescription from = source;
  cCurvePlotVariable* sourceCurve = from.getCurvePtr();
  if (sourceCurve == nullptr) return 1;
  const std::string text = generateExpressionReduceWaveform(source, tolerance);
  const cPostProcessCurveDescription* result = evaluate(*sourceCurve, text);
  if (result == nullptr || result->getCurvePtr() == nullptr) return 1;
  unsigned index;
  if (result->section == calculatorSection) {
    // The evaluation gave back a curve of the calculator section itself:
    // that curve is the reduced one.
    index = result->curveIndex;
    target = cPostProcessCurveDescription(calculatorSection, index);
  } else {
    // A target that already has a name keeps it, so its curve is updated. Only a name made up here
    // is passed through generateUniqueCurveName.
    std::string name = target.getCurvePtr() != nullptr ? target.getName() : std::string();
    if (name.empty()) {
      name = sourceCurve->name.empty() ? std::string("reduced") : "reduced(" + sourceCurve->name + ")";
      name = calculatorSection->generateUniqueCurveName(name);
    }
    // Copied first, because result points into the state of the evaluator that the next call works
    // on.
    const cPostProcessCurveDescription copy = *result;
    index = 0;
    evaluator.defineOrUpdateCurve(name, copy, index);
    target = cPostProcessCurveDescription(calculatorSection, index);
  }
  cCurvePlotProperties properties;
  // Keeps the expression and the origin with the reduced curve, so that it can be traced back to
  // its source.
  properties.addProperty(curvePlotProperties::property_expression, text);
  properties.addProperty(curvePlotProperties::property_initial_section,
                         source.section == nullptr ? std::string() : source.section->completeName(false));
  properties.addProperty(curvePlotProperties::property_initial_curve, from.getCompleteName());
  if (index < calculatorSection->mVariables.size()) calculatorSection->setCurveProperties(index, properties);
  cCurvePlotVariable* stored = target.getCurvePtr();
  if (stored == nullptr) return 1;
  // The curve's values are new, so its extremes are computed from them before success is reported.
  stored->computeMinMaxValues(*calculatorSection);
  return 0;
}

}  // namespace ox3
