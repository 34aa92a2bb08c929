/*
 * Turns the text carried by an action into a computed curve of the plot's own section and then has
 * the plot show it. The text is parsed once and the tree copied: evaluation rewrites one tree,
 * while the copy keeps the written names. A result that is a curve is stored in the section, and
 * one that is not becomes an algebraic curve of x. The section has to exist before evaluation,
 * because the evaluator writes its results there. Each step that refuses the expression ends the
 * run before the action is marked handled.
 */
#include <set>
#include <string>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/cPlotWidgetCommon.h"
#include "waveform/expression/baseExpressionOperators.h"
#include "waveform/expression/cWaveformExpression.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

// The first name an evaluated expression of x still holds that is neither
// x nor a curve of the calculator (its temporary curves among them): the
// calculator knew no curve, function, constant or definition of that name,
// and the plot would take it for its x without a word. The formal
// arguments of a function's definition are its own names.
std::string algebraicUnknownName(const ox3::cWaveformExpression& evaluated,
                                 const ox3::cWaveformExpressionEvaluator& calculator) {
  std::string name;
  std::set<std::string> arguments, names;
  if (evaluated.getLhsFunctionNameAndArguments(name, arguments, true)) return std::string();
  // In "a = b * x" only the right operand is searched, so the name being defined is not itself
  // reported as unknown.
  const bool assigned = evaluated.getOperator() == ox3::baseExpression::op_assign && evaluated.size() >= 2 &&
                        evaluated.getLhsVariableName(name);
  (assigned ? evaluated.operands()[1] : evaluated).computeVariableNames(names);
  // The set is sorted, so when both zz and aa are unknown in "zz + aa" the answer is aa, not the
  // first one written.
  for (const std::string& left : names)
    if (left != "x" && left != "X" && !calculator.checkIfCurveNameExists(left)) return left;
  return std::string();
}

}  // namespace

bool cPlotWidgetCommon::executeAddAlgebraicCurveActionCommon(wxZeruZarurereAction& action, unsigned& firstNewIndex,
                                                             std::string& curveName) {
  const std::string text = action.getStringArgument(0);
  // Empty text is refused silently: no message is logged and the caller's outputs stay untouched.
  if (text.empty()) return false;
  ox3::cWaveformExpressionEvaluator evaluator;
  evaluator.clearEvaluator();
  evaluator.setLoggerCallBack(applicationRoot.getLoggerCallBack());
  ox3::cWaveformExpressionParser parser(applicationRoot.getLoggerCallBack());
  ox3::cWaveformExpression expression;
  if (!parser.parseString(text, expression)) {
    applicationRoot.errorMsg("Syntax error in expression.");
    return false;
  }
  // Evaluation overwrites the tree; the text the user wrote stays.
  const ox3::cWaveformExpression parsed = expression;
  evaluator.initStd();
  ox3::cCurvePlotDataSection* section = createPostProcessSectionPtr();
  if (section == nullptr) return false;
  // Counted before evaluation, which may itself add a curve to the section. With 4 curves present
  // this gives 4, the index an appended curve would get, while a recomputed curve leaves the count
  // at 4.
  firstNewIndex = static_cast<unsigned>(section->mVariables.size());
  if (!evaluateIntoSection(evaluator, expression, section)) return false;
  if (evaluator.checkForMalformedExpression(expression) || !evaluator.checkIfEvaluationResultMakesSense(expression)) {
    return false;
  }
  const std::string base = viewerConfiguration.useGraphInsteadOfPlot ? "graph" : "plot";
  if (const ox3::cPostProcessCurveDescription* curve = evaluator.getResultCurvePtr(expression)) {
    if (curve->getCurvePtr() == nullptr || curve->getNbOfValues() == 0) return false;
    // The evaluator has already put the result into the target section, so only its name is
    // needed. A result held elsewhere still has to be stored under a name.
    if (curve->section == section) {
      curveName = curve->curve().name;
    } else {
      // A name passed in by the caller wins, then the left-hand name of the written text, and a
      // generated name comes last.
      if (curveName.empty() && !parsed.getLhsVariableName(curveName)) {
        curveName = section->generateUniqueCurveName(base);
      }
      unsigned index = 0;
      if (!evaluator.defineOrUpdateCurve(curveName, *curve, index)) return false;
    }
  } else if (!defineCurveOfX(evaluator, parsed, expression, *section, curveName)) {
    return false;
  }
  action.handled = true;
  return true;
}

bool cPlotWidgetCommon::defineCurveOfX(const ox3::cWaveformExpressionEvaluator& evaluator,
                                       const ox3::cWaveformExpression& parsed,
                                       const ox3::cWaveformExpression& evaluated, ox3::cCurvePlotDataSection& section,
                                       std::string& curveName) {
  // Checked before the section is touched, so an unknown name leaves no half-made curve behind.
  if (const std::string unknown = algebraicUnknownName(evaluated, evaluator); !unknown.empty()) {
    applicationRoot.errorMsg("The name \"" + unknown + "\" names no curve, function or number.");
    return false;
  }
  // The evaluated tree, whose constants hold their values, so that x stays
  // its only name; the text the user wrote names the curve's expression.
  const ox3::cWaveformExpression* definition = &evaluated;
  const ox3::cWaveformExpression* written = &parsed;
  // The first test also fills curveName, so it must stay first. For "y = 2 * x" the curve is named
  // y, and both pointers move to the right side, 2 * x. Both trees have to be assignments still;
  // if not, the whole trees are used and the name already found is kept.
  if (parsed.getLhsVariableName(curveName) && parsed.getOperator() == ox3::baseExpression::op_assign &&
      parsed.size() >= 2 && evaluated.getOperator() == ox3::baseExpression::op_assign && evaluated.size() >= 2) {
    definition = &evaluated.operands()[1];
    written = &parsed.operands()[1];
  } else if (curveName.empty()) {
    curveName = section.generateUniqueCurveName(viewerConfiguration.useGraphInsteadOfPlot ? "graph" : "plot");
  }
  unsigned curveNumber = 0;
  // The null test also covers takePlotX below, which uses the data file without a test of its own.
  if (viewerConfiguration.dataFile == nullptr ||
      !section.defineOrUpdateAlgebraicCurve(*viewerConfiguration.dataFile, written->getExpressionAsString(),
                                            curveName, *definition, curveNumber)) {
    applicationRoot.errorMsg("Failed to define algebraic curve from expression.");
    return false;
  }
  takePlotX(section.mVariables[curveNumber]);
  return true;
}

void cPlotWidgetCommon::takePlotX(ox3::cCurvePlotVariable& curve) const {
  // A constant has no x of its own to take: the plot's x check stands.
  if (curves.empty() || curve.getNbOfVariablesInAlgebraicExpression() == 0) return;
  // The first curve stands for the whole plot. If its x is called "time", the new curve gets a
  // double x called "time" with the same unit.
  const wxCurveDescription& shown = curves.front().curveDescription;
  const auto unit = static_cast<ox3::curvePlotDataType::dataUnit>(shown.getSweepVariableUnitIdentifier());
  curve.xType =
      viewerConfiguration.dataFile->addType(shown.getSweepVariableName(), ox3::curvePlotProperties::data_double, unit);
}

bool cPlotWidgetCommon::evaluateIntoSection(ox3::cWaveformExpressionEvaluator& evaluator,
                                            ox3::cWaveformExpression& expression, ox3::cCurvePlotDataSection* section) {
  // Target section and data file must be set before the evaluation starts.
  evaluator.setTargetSection(section);
  evaluator.setDataFile(viewerConfiguration.dataFile);
  const int result = evaluator.topLevelEvaluate(expression, true);
  using namespace ox3::baseExpression;
  // Only these three codes count as failure. A result that is no curve passes too, and the caller
  // turns it into a curve of x.
  if (result == op_empty || result == op_failure || result == op_stop) {
    applicationRoot.errorMsg("The expression evaluation failed.");
    return false;
  }
  return true;
}

bool cPlotWidgetCommon::executeAddAlgebraicCurveAction(wxZeruZarurereAction& action) {
  unsigned firstNewIndex = 0;
  std::string curveName;
  if (!executeAddAlgebraicCurveActionCommon(action, firstNewIndex, curveName)) return false;
  // The plot names itself as the target, and its answer replaces the handled mark set by the
  // common part.
  action.handled = postProcessCurveAddedOrUpdated(firstNewIndex, curveName, plotName);
  return action.handled;
}
