// The calculator commands for a plot name that no page answers to.
#include <string>
#include <vector>

#include "base/parsers/cInteractiveParser.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/cCommandCalculator.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace {

// The equation is the rest of the line after the plot name, so that it
// needs no quotes around its blanks and its own quoted names.
std::string calculatorEquationOf(const wxZeruZarurereCommand& command) {
  ox3::cInteractiveParser parser;
  parser.parse(command.commandText);
  const std::vector<std::string>& words = parser.getWords();
  if (words.size() <= 3) return command.getStringArgument(0);
  std::string equation = words[2];
  for (size_t k = 3; k < words.size(); ++k) equation += " " + words[k];
  return equation;
}

}  // namespace

int wxZeruZarurereWidgetImpl::executeCalculatorCommand(wxZeruZarurereCommand& command) {
  using namespace zeruZarurereCommandNumber;
  const unsigned number = command.actionNumber();
  if (number != cmd_add_algebraic_equation && number != cmd_dump_calculator_terminal_contents) return -1;
  // A page of that name takes the command first.
  executeActionInNotebook(command);
  if (command.handled) return ox3::rc_ok;
  if (commandCalculator == nullptr)
    commandCalculator = std::make_unique<cCommandCalculator>(dataFile, logger().getLoggerCallBack());
  if (number == cmd_dump_calculator_terminal_contents) {
    const std::string file = command.getStringArgument(0);
    std::string failure;
    if (commandCalculator->writeTranscript(command.plotName, file, failure)) return ox3::rc_ok;
    logger().errorMsg("Could not open file \"" + file + "\" (" + failure + ").");
    return ox3::rc_failed;
  }
  const cCommandCalculator::cOutcome outcome =
      commandCalculator->evaluate(command.plotName, calculatorEquationOf(command));
  if (!outcome.ok) return ox3::rc_failed;
  logger().infoMsg(command.plotName + " : " + outcome.line);
  {
    ox3::cOxScopedLock lock(terminalMutex);
    terminalLines.push_back(outcome.line);
  }
  insertThreadEvent(threadLogToTerminal);
  if (outcome.newCurve) updateBrowser();
  command.returnValues.push_back(outcome.line);
  return ox3::rc_ok;
}
