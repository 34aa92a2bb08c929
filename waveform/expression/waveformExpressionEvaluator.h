#ifndef OX_WAVEFORM_EXPRESSION_WAVEFORMEXPRESSIONEVALUATOR_H
#define OX_WAVEFORM_EXPRESSION_WAVEFORMEXPRESSIONEVALUATOR_H

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/text/cOxString.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/expression/cBaseExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

class cCurvePlotDataFile;

namespace waveformExpressionEvaluator {

// The unit of a function's values where the function changes what a value
// is: decibels for db, a phase in radians for phase and arg, in degrees
// for angle; every other function keeps the unit of its operand.
template <class Op>
curvePlotDataType::dataUnit resultUnitOf(curvePlotDataType::dataUnit source) {
  namespace operators = baseExpressionOperator;
  if constexpr (std::is_same_v<Op, operators::cOpdb>) {
    return curvePlotDataType::decibel;
  } else if constexpr (std::is_same_v<Op, operators::cOpphase>) {
    return curvePlotDataType::radians;
  } else if constexpr (std::is_same_v<Op, operators::cOpToDegree<operators::cOpphase>>) {
    return curvePlotDataType::degree;
  } else {
    return source;
  }
}

// The layer of the calculator that knows curves. A name denotes a curve
// when the table of loaded curves (registered by the user or by named
// definitions) or the table of temporary curves (results of the current
// evaluation) holds it; names are compared exactly. Every curve the
// evaluator creates lives in its own temporary section, which it owns;
// curves defined by name are copied into the user's target section.
// Descriptions in the temporary table stay valid until
// clearTemporaryCurves. Not copyable: descriptions point at the owned
// section. Reports through the core's logger and throws nothing.
class cEvaluator : public cBaseExpressionEvaluator, public cPostProcessCurveDescriptionUser {
 public:
  using description_map = std::map<std::string, cPostProcessCurveDescription, std::less<>>;

  cEvaluator();
  cEvaluator(const cEvaluator&) = delete;
  cEvaluator& operator=(const cEvaluator&) = delete;
  virtual ~cEvaluator() = default;

  virtual op_type recursiveEvaluate(cWaveformExpression& node) = 0;

  // The data model in which new curve types are registered; not owned.
  void setDataFile(cCurvePlotDataFile* file) { m_dataFile = file; }
  cCurvePlotDataFile* getDataFile() const { return m_dataFile; }
  // The section that receives curves defined by name; not owned.
  void setTargetSection(cCurvePlotDataSection* section) { m_targetSection = section; }
  cCurvePlotDataSection* getTargetSection() const { return m_targetSection; }
  cCurvePlotDataSection& getTemporarySection() { return m_temporarySection; }
  void setFlagZeroBasedWaveformIndices(bool on) { m_zeroBasedWaveformIndices = on; }

  // ---- names and lookup
  // "_n_" with the next counter value that neither table holds.
  void generateNewCurveName(std::string& name);
  bool checkIfCurveNameExists(const std::string& name) const;
  // The curve of a loaded (first) or temporary name, with its values
  // loaded; temporary is true for a curve of the temporary section. A load
  // failure is logged at level 7.
  bool defineCurveFromString(const std::string& name, cPostProcessCurveDescription& curve, bool& temporary);
  bool defineCurveFromString(const cWaveformExpression& node, cPostProcessCurveDescription& curve,
                             bool& temporary);
  // The curve an evaluated name, or the right-hand side of an assignment
  // to a name, denotes; null when none. Points into a table.
  const cPostProcessCurveDescription* getResultCurvePtr(const cWaveformExpression& node) const;
  std::string insertLoadedCurve(const cPostProcessCurveDescription& curve);
  // A name already held keeps its entry.
  void insertLoadedCurve(const std::string& name, const cPostProcessCurveDescription& curve);
  unsigned insertLoadedCurves(cCurvePlotDataSection& section);

  // ---- temporary curves
  cPostProcessCurveDescription* generateNewTmpCurve(std::string& name);
  // A new x/y curve in the temporary section (or the described curve
  // retyped); null with the creation message logged at level 7.
  cCurvePlotVariable* createNewParameterizedCurve(cPostProcessCurveDescription& curve,
                                                  const cCurvePlotDataType* xType, const cCurvePlotDataType* yType,
                                                  bool complex);
  bool createNewTemporaryCurve(const cPostProcessCurveDescription& source, cPostProcessCurveDescription& target,
                               const std::string& name, bool flag);
  bool createNewTemporaryCurve(bool complex, const std::vector<cPostProcessCurveDescription>& operands,
                               cPostProcessCurveDescription& target, const std::string& name);
  // Null without a data file.
  cPostProcessCurveDescription* createWaveformNewCurve(const std::string& xTypeName, const std::string& yTypeName,
                                                       bool complex);
  // Texts of the first two operands, lower-cased unless case-sensitive.
  bool createWaveformGetTypeStrings(const cWaveformExpression& node, std::string& xTypeName,
                                    std::string& yTypeName) const;
  void clearTemporaryCurves();

  // ---- values taken from curves
  bool createExpressionFromCurveInterpolatedValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                                  const std::vector<double>& x, bool extrapolate);
  bool createExpressionFromCurveInterpolatedValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                                  double x, bool extrapolate);
  // interpolate_linear(x, curve) and extrapolate_linear(x, curve).
  bool interOrExtrapolateLinear(cWaveformExpression& node, const kind_list& kinds, bool extrapolate);
  bool interOrExtrapolateLinearImpl(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                    bool extrapolate);
  // [x, y] for a real curve, the list (x, (re, im)) for a complex one; NaN
  // past the end.
  bool createExpressionFromCurveValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                      unsigned index);
  bool createExpressionFromCurveValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                      unsigned first, unsigned second);
  op_type setXYValue(cWaveformExpression& node, double x, double y) const;
  op_type setXYValue(cWaveformExpression& node, double x, double re, double im) const;
  // The list of the x values and the y values at the positions of a range.
  void createVectorExpressionFromCurveValues(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                             double start, double step, double stop);
  // Curve forms of size, max, min and derivative; other operands go to
  // the numeric core (max and min: left unevaluated).
  op_type computeCurveSize(cWaveformExpression& node);
  // 25 when the node is no single curve operand.
  op_type computeCurveMaxMin(cWaveformExpression& node, bool maximum);

  // ---- defining and filling curves
  bool defineOrUpdateNumericCurve(cCurvePlotDataSection& section, const cPostProcessCurveDescription& source,
                                  const std::string& name, unsigned& index);
  bool defineOrUpdateNumericCurve(cCurvePlotDataSection& section, const cPostProcessCurveDescription& source,
                                  const cWaveformExpression& node, unsigned& index);
  bool defineOrUpdateCurve(const std::string& name, const cPostProcessCurveDescription& source, unsigned& index);
  op_type assignCurveValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve);
  bool assignCurveValues(const cPostProcessCurveDescription& curve, double start, double step, double stop,
                         const cWaveformExpression& values);
  std::string createRandomWaveform(const cWaveformExpression& node);
  std::string createRandomWaveformConstNormalImpl(const std::string& xTypeName, const std::string& yTypeName,
                                                  int count, double step, double mean, double deviation);
  // True when a new temporary curve holds the real curve; in place a
  // temporary curve is made real and the answer is false.
  bool simplifyWaveform(cPostProcessCurveDescription& curve, bool inPlace, std::string& name);

  // ---- waveform calls: 25 for a curve name, 16 for an expression to
  // evaluate again, 1 for no waveform call, 2 after a message, 3, 14.
  op_type createOrFindWaveform(cWaveformExpression& node);
  std::string createWaveform(const cWaveformExpression& node);
  op_type resampleWaveform(cWaveformExpression& node);
  op_type reduceWaveform(cWaveformExpression& node);
  op_type findWaveform(cWaveformExpression& node);
  std::string insertTemporaryCurve(const cPostProcessCurveDescription& curve);
  void insertTemporaryCurve(const std::string& name, const cPostProcessCurveDescription& curve);
  // A loaded curve of that name whose x and y are the source's x values.
  bool createTimeVector(const std::string& name, const cPostProcessCurveDescription& source);
  // The same with the curve's own types, registering none.
  bool createTimeVector(const std::string& name, const cCurvePlotVariable& curve);

  // Replaces in the text every full name of a loaded curve (lower-cased
  // when asked) by the name the calculator knows it by, in name order.
  void subsituteLoadedCurveNames(cOxString& text, bool lowerCase) const;

  // ---- estimates of kinds 141 (frequency), 142 (amplitude, the full
  // peak-to-peak range), 143 (average value) and 144 (the part between two
  // x values); 1 when the curve form does not apply.
  op_type computeEstimate(op_type op, cWaveformExpression& node, op_type maximum);

  // ---- curve functions (waveformExpressionEvaluatorCurveFunctions.cpp)
  // "smooth_average": with one operand kind the half-width 2, with two the
  // second operand as an integer (below 1: 1), applied by the filter's
  // curve form. With three operand kinds, a second operand that is no
  // integer or no curve to smooth, the node stays as it is. 25 in every
  // case.
  op_type computeSmoothAverage(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // The curve form of fft and ifft with count points: the curve named by
  // the first operand resampled from its smallest x with the step
  // (largest x - smallest x) / (count + 1) into a new temporary curve,
  // transformed there (back to time for ifft), and named by the node. An
  // ifft of a spectrum of count bins one step df apart takes those bins as
  // they are, back to the times k / (count * df).
  // False, the node unchanged, when the operand is no curve or a step
  // fails.
  bool computeCurveFFT(cWaveformExpression& node, int count, bool inverse);
  // The same for the one operand of fft(curve) and ifft(curve), with as
  // many points as the curve has.
  bool computeCurveFFT(cWaveformExpression& node, bool inverse);

  // ---- checks
  // Every operand a number, numeric vector or curve; reuse marks the
  // temporary curves an operation may overwrite: none when the curves'
  // x values differ, and no real one when any operand (number, vector or
  // curve) is complex, so that a complex result never meets a real curve.
  bool checkIfEvaluationIsPossible(const cWaveformExpression& node, std::vector<cPostProcessCurveDescription>& curves,
                                   std::vector<bool>& reuse);

  // ---- curve forms of the operators
  // True when the node names the curve of the result (its values kept),
  // false with the node unchanged when the form declines; the operator's
  // entry point then takes the element-wise form. A temporary curve of this
  // evaluation receives the result in place, any other operand curve is
  // left as it is and a new temporary curve takes the result.
  //
  // One operand: the first operand kind must be a curve name. A function
  // with a real value of every complex number (yieldsRealOfComplex) gives a
  // real curve, also of a complex one, when there is a data file to hold
  // its real type.
  template <class Op>
  bool applyOperatorToFirstCurve(cWaveformExpression& node, const kind_list& kinds, op_type maximum, Op& op);
  // The table functions' form: as applyOperatorToFirstCurve, except that a
  // complex table never writes into a real curve; a real source curve then
  // gives a new complex temporary curve.
  template <class Op>
  bool applyTableToFirstCurve(cWaveformExpression& node, const kind_list& kinds, op_type maximum, Op& op,
                              bool complexTable);
  // The moving average's form: as applyOperatorToFirstCurve with the
  // filter operations (defined where it is used).
  template <class Op>
  bool applyFilterOperatorToFirstCurve(cWaveformExpression& node, const kind_list& kinds, op_type maximum, Op& op);
  // Two operand kinds combined to a name: curve op number, number op curve
  // or two curves. The number operand goes into the functor applied: op for
  // curve op number, opComm (the operator with its operands swapped) for
  // number op curve; opComm also serves when only the second of two curves
  // on the same x values is overwritten. Curves on differing x values meet
  // on their merged axis in a new temporary curve, each interpolated there;
  // axes that cannot be merged decline with the reason logged.
  template <class Op, class OpComm>
  bool applyOperatorToTwoCurves(cWaveformExpression& node, const kind_list& kinds, op_type maximum, Op& op,
                                OpComm& opComm);
  // "sign" with one operand kind or two: the curve form, else the
  // element-wise sign.
  op_type computeSign(cWaveformExpression& node, const kind_list& kinds, op_type maximum);

 protected:
  // defineCurveFromString for an operator's operand, except that a
  // temporary curve of this evaluation, whose values are in memory, is
  // taken as it is: its extremes are not computed again for an operation
  // that replaces its values.
  bool defineOperandCurve(const cWaveformExpression& node, cPostProcessCurveDescription& curve, bool& temporary);
  // Retypes the result's values to the unit, keeping their kind and name;
  // nothing without a data file to hold the type.
  void giveResultUnit(cPostProcessCurveDescription& result, curvePlotDataType::dataUnit unit);
  op_type callCurveByName(cWaveformExpression& node, const std::string& name);
  op_type nameNode(cWaveformExpression& node, const std::string& name) const;

  cCurvePlotDataFile* m_dataFile = nullptr;
  cFileDbSupport m_fileRecord;
  cCurvePlotDataSection m_temporarySection;
  cCurvePlotDataSection* m_targetSection = nullptr;
  description_map m_loadedCurves;
  description_map m_temporaryCurves;
  uint32_t m_nameCounter = 0;
  std::string m_creationMessage;
  curvePlotDataType::dataUnit m_lastXUnit = curvePlotDataType::no_unit;
  std::string m_lastXTypeName;
  curvePlotDataType::dataUnit m_lastYUnit = curvePlotDataType::no_unit;
  std::string m_lastYTypeName;
  bool m_zeroBasedWaveformIndices = false;
  double m_logic0 = 0.0;
  double m_logic1 = 1.0;
  double m_logicX = 0.5;
  double m_logicZ = 0.3;
  double m_logicTransition = 1e-15;
};

template <class Op>
bool cEvaluator::applyOperatorToFirstCurve(cWaveformExpression& node, const kind_list& kinds, op_type, Op& op) {
  if (kinds.empty() || kinds[0] != baseExpression::op_string || node.size() == 0) return false;
  cPostProcessCurveDescription source;
  bool temporary = false;
  if (!defineOperandCurve(node.operands()[0], source, temporary)) return false;
  std::string name;
  cPostProcessCurveDescription* result = &source;
  if (temporary) {
    if (!node.operands()[0].getAsString(name) || !applyOperatorToSingleCurve(source, op)) return false;
  } else {
    result = generateNewTmpCurve(name);
    if (!createNewTemporaryCurve(source, *result, name, false) || !applyOperatorToSingleCurve(*result, source, op)) {
      return false;
    }
  }
  if constexpr (baseExpressionOperator::yieldsRealOfComplex<Op>) {
    if (m_dataFile != nullptr) makeVariableReal(*m_dataFile, *result);
  }
  if (const cCurvePlotDataType* type = result->getYAxisTypePtr())
    giveResultUnit(*result, resultUnitOf<Op>(type->unit));
  setStringValue(node, name);
  return true;
}

template <class Op>
bool cEvaluator::applyTableToFirstCurve(cWaveformExpression& node, const kind_list& kinds, op_type maximum, Op& op,
                                        bool complexTable) {
  if (kinds.empty() || kinds[0] != baseExpression::op_string || node.size() == 0) return false;
  cPostProcessCurveDescription source;
  bool temporary = false;
  if (!complexTable || !defineOperandCurve(node.operands()[0], source, temporary) || source.checkCurveIsComplex())
    return applyOperatorToFirstCurve(node, kinds, maximum, op);
  std::string name;
  cPostProcessCurveDescription* result = generateNewTmpCurve(name);
  if (!createNewTemporaryCurve(true, {source}, *result, name) || !applyOperatorToSingleCurve(*result, source, op))
    return false;
  setStringValue(node, name);
  return true;
}

template <class Op, class OpComm>
bool cEvaluator::applyOperatorToTwoCurves(cWaveformExpression& node, const kind_list& kinds, op_type maximum, Op& op,
                                          OpComm& opComm) {
  using namespace baseExpression;
  if (kinds.size() != 2 || maximum != op_string || node.size() != 2) return false;
  std::vector<cPostProcessCurveDescription> curves;
  std::vector<bool> reuse;
  if (!checkIfEvaluationIsPossible(node, curves, reuse)) return false;
  // A number and a curve: the curve's values meet the number in the functor.
  auto withNumber = [&](auto& functor, size_t numberAt, std::string& name) {
    const size_t curveAt = 1 - numberAt;
    const cWaveformExpression& number = node.operands()[numberAt];
    bool complex = false;
    if (kinds[numberAt] == op_complex) {
      if (!number.getAsComplex(functor.complex)) return false;
      complex = true;
    } else {
      double value = 0;
      if (!number.getAsDouble(value)) return false;
      functor.real = value;
      functor.complex = {value, 0.0};
    }
    if (kinds[curveAt] != op_string) return false;
    if (reuse[curveAt]) {
      return node.operands()[curveAt].getAsString(name) && applyOperatorToSingleCurve(curves[curveAt], functor);
    }
    cPostProcessCurveDescription* result = generateNewTmpCurve(name);
    return createNewTemporaryCurve(complex, curves, *result, name) &&
           applyOperatorToSingleCurve(*result, curves[curveAt], functor);
  };
  auto isNumber = [](op_type kind) { return kind == op_integer || kind == op_double || kind == op_complex; };
  std::string name;
  bool done = false;
  if (isNumber(kinds[0])) {
    done = withNumber(opComm, 0, name);
  } else if (kinds[0] == op_string && isNumber(kinds[1])) {
    done = withNumber(op, 1, name);
  } else if (kinds[0] == op_string && kinds[1] == op_string) {
    if (reuse[0]) {
      done = node.operands()[0].getAsString(name) &&
             cPostProcessCurveDescriptionUser::applyOperatorToTwoCurves(curves[0], curves[1], op);
    } else if (reuse[1]) {
      done = node.operands()[1].getAsString(name) &&
             cPostProcessCurveDescriptionUser::applyOperatorToTwoCurves(curves[1], curves[0], opComm);
    } else {
      cPostProcessCurveDescription* result = generateNewTmpCurve(name);
      done = createNewTemporaryCurve(false, curves, *result, name) &&
             cPostProcessCurveDescriptionUser::applyOperatorToTwoCurves(*result, curves[0], curves[1], op);
    }
  }
  if (!done) return false;
  setStringValue(node, name);
  return true;
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_WAVEFORMEXPRESSIONEVALUATOR_H
