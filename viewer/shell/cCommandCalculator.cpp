/*
 * Turns the text of an equation into one terminal line per plot. An equation is parsed, evaluated
 * against the plot's section, and its result is either stored there as a curve or printed as a
 * value. The evaluator, the section map and the transcripts live as long as the calculator, so
 * later equations build on earlier ones. Only a fully successful evaluation adds to the
 * transcript, which can then be read or written to a file.
 */
#include "viewer/shell/cCommandCalculator.h"

#include <charconv>
#include <fstream>
#include <vector>

#include "base/cOxLogger.h"
#include "base/files/cOxReplacingFile.h"
#include "waveform/expression/cWaveformExpression.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// A real as Python's repr writes it, the shortest text that reads back as
// the same double, so that the line compares exactly with numpy.
std::string calculatorShortestText(double value) {
  // The shortest form of a double takes at most 24 characters, so 32 always suffice. to_chars
  // writes no terminating zero, hence the string is built from both ends.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The value an evaluated expression holds, as the terminal shows it: reals
// and real vectors in full, anything else as the calculator prints it. An
// assignment shows its right-hand side.
std::string calculatorValueText(const ox3::cWaveformExpression& evaluated) {
  using namespace ox3::baseExpression;
  // With "vmax = ..." evaluated, operand 0 is the name and operand 1 the value to show.
  const bool assignment = evaluated.getOperator() == op_assign && evaluated.size() == 2;
  const ox3::cWaveformExpression& value = assignment ? evaluated.operands()[1] : evaluated;
  const std::vector<double>& reals = value.doubleValues();
  if (value.getOperator() == op_double && reals.size() == 1) return calculatorShortestText(reals[0]);
  if (value.getOperator() == op_double_vector) {
    std::string text = "[";
    // Values 1 and 2.5 give "[1,2.5]", an empty vector "[]".
    for (size_t k = 0; k < reals.size(); ++k) text += (k == 0 ? "" : ",") + calculatorShortestText(reals[k]);
    return text + "]";
  }
  return value.getExpressionAsString();
}

}  // namespace

cCommandCalculator::cCommandCalculator(ox3::cCurvePlotDataFile& data, ox3::cOxLoggerCallBack* logger)
    : data_(data), logger_(std::make_unique<ox3::cOxLogger>()),
      evaluator_(std::make_unique<ox3::cWaveformExpressionEvaluator>()) {
  logger_->setLoggerCallBack(logger);
  evaluator_->setLoggerCallBack(logger);
  evaluator_->initStd();
  evaluator_->setDataFile(&data_);
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
cCommandCalculator::~cCommandCalculator() = default;

ox3::cCurvePlotDataSection* cCommandCalculator::sectionOf(const std::string& plot) {
  const auto known = sections_.find(plot);
  if (known != sections_.end()) {
    // The remembered pointer may belong to a section that has since been removed, so it is only
    // compared with the addresses of the present ones and never followed.
    for (ox3::cCurvePlotDataSection& section : data_.sections) {
      if (&section == known->second) return &section;
    }
  }
  ox3::cCurvePlotDataSection* section = nullptr;
  try {
    section = data_.insertNewToolBoxSection(plot, "Post Processing", ox3::fileDbSupport::db_tool_box);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (section == nullptr) return nullptr;
  section->mShowSectionName = true;
  // Gives a new section without any sweep variable one real variable with no name and no unit.
  if (section->mSweepVariables.empty()) {
    section->addSweepVariable(
        data_.addType("", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::undefined_unit), "", 0);
  }
  // Also overwrites the pointer of a section that no longer stands.
  sections_[plot] = section;
  return section;
}

cCommandCalculator::cOutcome cCommandCalculator::evaluate(const std::string& plot, const std::string& equation) {
  cOutcome outcome;
  ox3::cWaveformExpressionParser parser(logger_->getLoggerCallBack());
  ox3::cWaveformExpression expression;
  if (!parser.parseString(equation, expression)) {
    logger_->errorMsg("Syntax error in expression.");
    return outcome;
  }
  // Evaluation replaces the expression by its result, so the name on the left-hand side is read
  // from this copy.
  const ox3::cWaveformExpression parsed = expression;
  // May be null when no section could be made; an equation that gives a plain value can still
  // succeed then, but one that gives a curve fails below.
  ox3::cCurvePlotDataSection* section = sectionOf(plot);
  evaluator_->setTargetSection(section);
  const int result = evaluator_->topLevelEvaluate(expression, true);
  if (result == ox3::baseExpression::op_empty || result == ox3::baseExpression::op_failure ||
      result == ox3::baseExpression::op_stop) {
    logger_->errorMsg("The expression evaluation failed.");
    return outcome;
  }
  if (evaluator_->checkForMalformedExpression(expression) || !evaluator_->checkIfEvaluationResultMakesSense(expression))
    return outcome;
  std::string name;
  const bool named = parsed.getLhsVariableName(name);
  if (const ox3::cPostProcessCurveDescription* curve = evaluator_->getResultCurvePtr(expression)) {
    if (section == nullptr || curve->getCurvePtr() == nullptr || curve->getNbOfValues() == 0) {
      logger_->errorMsg("The expression evaluation failed.");
      return outcome;
    }
    // Taken before defineOrUpdateCurve, so the line does not rely on the curve pointer after that
    // call.
    const unsigned points = curve->getNbOfValues();
    // A curve already in the plot's section keeps its name there. One from elsewhere is stored
    // under the assigned name, or under a unique one made from the plot's name.
    if (curve->section == section) {
      name = curve->curve().name;
    } else {
      if (!named) name = section->generateUniqueCurveName(plot);
      unsigned index = 0;
      if (!evaluator_->defineOrUpdateCurve(name, *curve, index)) return outcome;
    }
    outcome.newCurve = true;
    outcome.line = name + " = curve of " + std::to_string(points) + " points";
  } else {
    // Without an assignment the equation itself is the label: if "1+2" evaluates to the real 3,
    // the line is "1+2 = 3".
    outcome.line = (named ? name : equation) + " = " + calculatorValueText(expression);
  }
  outcome.ok = true;
  transcripts_[plot].push_back(outcome.line);
  return outcome;
}

std::vector<std::string> cCommandCalculator::transcript(const std::string& plot) const {
  // A lookup with find adds no empty entry for an unknown plot; writeTranscript then writes an
  // empty file.
  const auto found = transcripts_.find(plot);
  return found != transcripts_.end() ? found->second : std::vector<std::string>();
}

bool cCommandCalculator::writeTranscript(const std::string& plot, const std::string& fileName,
                                         std::string& failure) const {
  // The transcript replaces its file whole, as every export does.
  ox3::cOxReplacingFile out(fileName);
  for (const std::string& line : transcript(plot)) out.stream() << line << '\n';
  const bool written = out.commit();
  failure = out.failure();
  return written;
}
