// The command dispatcher: admission of a parsed command (run now or wait in
// the queue) and the branch on its number. GUI thread only.
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereCommandNumber;

unsigned long long wxZeruZarurereWidgetImpl::waitDelayMs(double seconds) {
  constexpr auto largest = std::numeric_limits<unsigned long long>::max();
  if (!(seconds > 0.0)) return 0;
  const double ms = seconds * 1000.0;
  // Past the last count (infinity included) the wait never ends by itself;
  // converting such a real would be undefined.
  if (!(ms < 18446744073709551616.0)) return largest;
  return static_cast<unsigned long long>(ms);
}

int wxZeruZarurereWidgetImpl::executeCommandImpl(wxZeruZarurereCommand& command, bool asyncFileRead) {
  const unsigned number = command.actionNumber();
  if (!flagQueueReleased) {
    if (number == cmd_get_status) return ox3::rc_queued;
    // A critical command makes every later one wait behind it; the others
    // run at once as long as nothing waits.
    if (command.checkCommandIsCritical() || !commandQueue.empty()) {
      commandQueue.push_back(command);
      return ox3::rc_queued;
    }
  }
  if (flagWaiting) {
    // A client that polls the status until it is no longer 27 goes on
    // only once the wait and what it held have run.
    if (number == cmd_get_status) return ox3::rc_queued;
    commandQueue.push_back(command);
    return ox3::rc_queued;
  }
  return dispatchAndReport(command, asyncFileRead);
}

int wxZeruZarurereWidgetImpl::dispatchAndReport(wxZeruZarurereCommand& command, bool asyncFileRead) {
  command.failureReason.clear();
  cHeldCommandLines held;
  cHeldCommandLines* const outer = heldCommandLines;
  heldCommandLines = &held;
  int result = ox3::rc_failed;
  try {
    result = dispatchCommand(command, asyncFileRead);
  } catch (const std::exception& error) {
    command.failureReason = error.what();
  }
  heldCommandLines = outer;
  // get_status answers the status of the command before it; it does not
  // fail itself.
  const bool failed =
      result != ox3::rc_ok && result != ox3::rc_queued && command.actionNumber() != cmd_get_status;
  if (!failed) {
    for (const std::string& line : held.errors) logger().errorMsg(line);
    return result;
  }
  // An action of the viewer's own widgets (no keyword, no text) is no
  // command a person or a script gave: its error lines stand as they came,
  // and a code other than 0 without one refuses nothing anybody asked for.
  if (!command.checkNamesACommand()) {
    for (const std::string& line : held.errors) logger().errorMsg(line);
    return result;
  }
  const auto say = [&command](const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      if (!command.failureReason.empty()) command.failureReason += ' ';
      command.failureReason += line;
    }
  };
  say(held.errors);
  // A read in part answers beside its errors with the reader's warnings,
  // which say what it lacks: how far a file still being written has come.
  if (command.failureReason.empty() || result == ox3::rc_partly_parsed) say(held.warnings);
  logger().errorMsg(command.failureLine(result));
  return result;
}

int wxZeruZarurereWidgetImpl::dispatchCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  const unsigned number = command.actionNumber();
  switch (number) {
    case cmd_get_status: return int(lastStatus);
    case cmd_wait:
      if (command.numberArgument > 0.0) {
        flagWaiting = true;
        startEventTimer(timerWait, waitDelayMs(command.numberArgument), true);
      }
      return ox3::rc_ok;
    case cmd_execute_command_file:
    case cmd_add_voltages_in_spice_instance_to_plot:
    case cmd_add_currents_in_spice_instance_to_plot:
    case cmd_reserved_451: return ox3::rc_failed;
    default: break;
  }
  if (const int code = refuseCommandOnMissingPlot(command); code >= 0) return code;
  if (const int code = executeFileCommand(command, asyncFileRead); code >= 0) return code;
  if (const int code = executeTextEditorCommand(command); code >= 0) return code;
  if (const int code = executeOtherCommand(command); code >= 0) return code;
  if (const int code = executeCalculatorCommand(command); code >= 0) return code;
  if (const int code = executeOptionCommand(command); code >= 0) return code;
  if (const int code = executePlotCommand(command); code >= 0) return code;
  if (const int code = executeSpecializationCommand(command); code >= 0) return code;
  if (const int code = executeCurveCommand(command); code >= 0) return code;
  return executeCommandAsAction(command);
}

int wxZeruZarurereWidgetImpl::executeCommandAsAction(wxZeruZarurereCommand& command) {
  executeAction(command);
  if (!command.handled) return ox3::rc_failed;
  const unsigned number = command.actionNumber();
  if (number == cmd_get_section_number_of_cuts ||
      number == cmd_get_section_number_of_sweep_variables || number == cmd_split_vertically ||
      number == cmd_split_horizontally)
    command.returnValues.insert(command.returnValues.end(), command.stringArguments.begin(),
                                command.stringArguments.end());
  return ox3::rc_ok;
}
