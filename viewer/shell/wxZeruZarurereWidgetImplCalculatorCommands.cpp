// The calculator commands for a plot name that no page answers to.
#include <string>

#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/cCommandCalculator.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace {

constexpr long threadEventTerminal = 2280;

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
    if (commandCalculator->writeTranscript(command.plotName, file)) return ox3::rc_ok;
    logger().errorMsg("Could not open file \"" + file + "\".");
    return ox3::rc_failed;
  }
  const cCommandCalculator::cOutcome outcome =
      commandCalculator->evaluate(command.plotName, command.getStringArgument(0));
  if (!outcome.ok) return ox3::rc_failed;
  logger().infoMsg(command.plotName + " : " + outcome.line);
  {
    ox3::cOxScopedLock lock(terminalMutex);
    terminalLines.push_back(outcome.line);
  }
  insertThreadEvent(threadEventTerminal);
  if (outcome.newCurve) updateBrowser();
  command.returnValues.push_back(outcome.line);
  return ox3::rc_ok;
}
