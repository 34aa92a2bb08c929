// The dispatcher's command-file, browser, measurement, configuration-file,
// status-bar and customer commands.
#include <cmath>
#include <string>

#include "base/files/cOxFilePath.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// 0 when a receiver marked the action handled.
int otherCommandsHandled(const wxZeruZarurereAction& action) {
  // Meaningful once the action has been through executeAction. An action that no receiver marked
  // gives rc_failed.
  return action.handled ? int(ox3::rc_ok) : int(ox3::rc_failed);
}

// Through the logger, so that the message reaches each of its sinks: the
// Message Logger, the host and the log file, at its severity.
int loggerMessageCommand(wxZeruZarurereCommand& command, ox3::cOxLogger& logger) {
  // The levels are numbered upward from log_info to log_below_debug, and both ends are accepted.
  constexpr long long lowest = ox3::oxLogLevel::log_info, highest = ox3::oxLogLevel::log_below_debug;
  const long long severity = command.getIntArgument(0);
  // The test is made on the signed 64-bit number before the cast to unsigned below; otherwise -1
  // would become 4294967295 instead of being refused with its own value in the message.
  if (severity < lowest || severity > highest) {
    command.failureReason = "the severity " + std::to_string(severity) + " is none of the logger's levels " +
                            std::to_string(lowest) + " to " + std::to_string(highest);
    return ox3::rc_failed;
  }
  logger.sendMsg(unsigned(severity), command.getStringArgument(0));
  return ox3::rc_ok;
}

}  // namespace

// Limits a real to what an unsigned can hold and drops the fraction: 42.9 gives 42, -5 gives 0 and
// 1e12 gives 4294967295. It does not cap at 100, so 250 stays 250.
unsigned wxZeruZarurereWidgetImpl::progressPercentOf(double value) {
  constexpr double largest = 4294967295.0;
  // NaN and everything below the range give 0, so no real outside the
  // range is ever converted.
  if (!(value > 0.0)) return 0;
  // Takes positive infinity as well as large numbers; NaN has already left by the line above.
  if (!(value < largest)) return unsigned(largest);
  return unsigned(std::trunc(value));
}

// The flag is stored and the page is shown whether the flag is true or false. Both preconditions
// are tested first, so a viewer without the page or with its side bar off keeps its setting.
int wxZeruZarurereWidgetImpl::activateMeasurementsCommand(wxZeruZarurereCommand& command) {
  if (measurementsPage == nullptr) return command.fail("the viewer has no \"Measurements\" page");
  if (!sidebarSettings().checkGuiSidebarEnabled())
    return command.fail("the side bar, which holds the \"Measurements\" page, is off (set_option side_bar_style)");
  configuration.measurementsActive = command.flagValue;
  // The cursor page is chosen before the measurements are shown, so that it is the one in front
  // when they appear.
  measurementsPage->switchToPage(wxWaveMeasurementsImpl::pageCursor);
  wxZeruZarurereAction show(false, act_show_measurements);
  executeAction(show);
  // Success is judged by whether the page is now visible, not by the action's handled mark.
  if (checkIfMeasurementsAreShown()) return ox3::rc_ok;
  return command.fail("the side bar did not show the \"Measurements\" page");
}

// Turns each command into a configuration call, a new action or a helper of its own. The result is
// -1 for a number that belongs to none of the cases, which differs from rc_failed for a command
// that was tried.
int wxZeruZarurereWidgetImpl::executeOtherCommand(wxZeruZarurereCommand& command) {
  const unsigned number = command.actionNumber();
  switch (number) {
    case cmd_register_command_file:
      return configuration.openExportCommandFile(command.fileName, logger()) ? ox3::rc_ok : ox3::rc_failed;
    case cmd_unregister_command_file:
      return configuration.closeExportCommandFile(command.fileName) ? ox3::rc_ok : ox3::rc_failed;
    case cmd_activate_measurements: return activateMeasurementsCommand(command);
    case cmd_set_browser_item_order:
    case cmd_set_browser_run_parameter_order:
    case cmd_set_browser_sweep_variable_order: {
      // The names stay in returnValues and so come back as the results.
      wxZeruZarurereAction order(false, number == cmd_set_browser_item_order
                                            ? act_set_browser_item_order
                                        : number == cmd_set_browser_run_parameter_order
                                            ? act_set_browser_run_parameter_order
                                            : act_set_browser_sweep_variable_order);
      // Copied, not moved, since the command still needs the names as its results.
      order.stringArguments.assign(command.returnValues.begin(), command.returnValues.end());
      executeAction(order);
      return otherCommandsHandled(order);
    }
    case cmd_set_browser_run_parameter_filter:
    case cmd_set_browser_sweep_variable_filter: {
      wxZeruZarurereAction filter(false, number == cmd_set_browser_run_parameter_filter
                                             ? act_set_browser_run_parameter_filter
                                             : act_set_browser_sweep_variable_filter);
      // Position carries the meaning here: curveName goes first and textArgument second, so a
      // receiver must read them in this order.
      filter.stringArguments = {command.curveName, command.textArgument};
      filter.flagArgument = command.flagValue;
      executeAction(filter);
      return otherCommandsHandled(filter);
    }
    case cmd_set_browser_run_parameter_number_filter:
    case cmd_set_browser_sweep_variable_number_filter: {
      wxZeruZarurereAction filter(false, number == cmd_set_browser_run_parameter_number_filter
                                             ? act_set_browser_run_parameter_number_filter
                                             : act_set_browser_sweep_variable_number_filter);
      filter.stringArguments = {command.curveName};
      // The numeric filter sends its values as a list of reals and sets no flag, unlike the text
      // filter above.
      filter.doubleArguments = command.values;
      executeAction(filter);
      return otherCommandsHandled(filter);
    }
    case cmd_set_browser_run_parameter_style:
      // A style the configuration does not accept fails before the browser is updated.
      if (!configuration.setUseRunParameterOrIndicesInBrowser(command.textArgument)) return ox3::rc_failed;
      updateBrowser();
      return ox3::rc_ok;
    case cmd_read_configuration_file: return readConfigurationFileCommand(command);
    case cmd_save_configuration_file: return saveConfigurationFileCommand(command);
    case cmd_get_configuration_file_name:
      // Appended to the results, so anything already in returnValues stays in front of it.
      command.returnValues.push_back(configuration.confFileLocation);
      return ox3::rc_ok;
    case cmd_show_status_bar_message:
      zeruZarurereVirtualStatusBarMessage(unsigned(command.integerArgument), command.textArgument, command.fileName);
      return ox3::rc_ok;
    case cmd_show_status_bar_progress:
      // The real is limited to the unsigned range first, as converting a negative or oversized one
      // directly would be undefined.
      zeruZarurereVirtualLogProgress("", "", progressPercentOf(command.numberArgument), false);
      return ox3::rc_ok;
    case cmd_show_logger_message: return loggerMessageCommand(command, logger());
    case cmd_set_customer_specialization: return customerSpecializationCommand(command);
    case cmd_widget_parents_changed:
      // Moving widgets between windows is no failure.
      widgetParentsChanged();
      return ox3::rc_ok;
    default: return -1;
  }
}

// Applies a configuration file at once, or explains which of three things went wrong: the file
// could not be read, it held no usable settings, or it does not exist.
int wxZeruZarurereWidgetImpl::readConfigurationFileCommand(wxZeruZarurereCommand& command) {
  if (configuration.saveAutomatically)
    return command.fail("the viewer saves its settings by itself and reads them only at its start");
  // A given name replaces the stored location even if loading then fails, so later reads and saves
  // without a name use it too. An empty name keeps the present location.
  if (!command.fileName.empty()) configuration.confFileLocation = command.fileName;
  configuration.resetFlagsForLoadingConfig();
  // An attempt that found no record loaded nothing: no success.
  if (configuration.loadFromConfig(logger()) && configuration.confLoaded) {
    configurationChanged();
    return ox3::rc_ok;
  }
  // The load timer is started although this command already answers with a failure.
  startEventTimer(timerLoadConfiguration, 300, true);
  logger().noclMsg(command.fileName.empty()
                       ? std::string("The default configuration file could not be loaded.")
                       : "The configuration file \"" + command.fileName + "\" could not be loaded.");
  // The stored location, not the command's name, so the reasons below name a real path even when
  // the command gave none.
  const std::string& path = configuration.confFileLocation;
  // Needs both a recorded failure and an existing file; with the file absent, the last message
  // below is the one given.
  if (!configuration.loadFailure.empty() && ox3::cOxFilePath(path).exists())
    return command.fail("the file \"" + path + "\" cannot be read (" + configuration.loadFailure + ")");
  return command.fail(ox3::cOxFilePath(path).exists()
                          ? "the file \"" + path + "\" holds no settings the viewer can read"
                          : "there is no file \"" + path + "\" yet; the viewer goes on with its defaults");
}

// Everything the save depends on is put in place before saveToConfig: the location, the terminal's
// place, the changed mark and a fresh warning state.
int wxZeruZarurereWidgetImpl::saveConfigurationFileCommand(wxZeruZarurereCommand& command) {
  if (configuration.saveAutomatically)
    return command.fail("the viewer saves its settings by itself, to its own file, whenever they change");
  // As with reading, the new name stays in force for later commands, whether or not this save
  // succeeds.
  if (!command.fileName.empty()) configuration.confFileLocation = command.fileName;
  keepStdOutTerminalPlace();
  configuration.setFlagConfigChanged(true);
  // A save asked for says why it failed, whatever the retries said before.
  configuration.saveFailureWarning = ox3::cSettingsSaveWarning();
  if (configuration.saveToConfig(logger())) return ox3::rc_ok;
  // A failed save starts the save timer, but the command reports the failure now and does not wait
  // for it.
  startEventTimer(timerSaveConfiguration, 1000, true);
  return ox3::rc_failed;
}

// The type is set before the browser and the notebook pages are told, so that both refresh against
// the new value. The answer is rc_ok whatever the pages do with the action.
int wxZeruZarurereWidgetImpl::customerSpecializationCommand(wxZeruZarurereCommand& command) {
  configuration.setCustomerSpecializationType(command.getStringArgument(0));
  updateBrowser();
  wxZeruZarurereAction changed(true, act_configuration_changed);
  executeActionInNotebook(changed);
  return ox3::rc_ok;
}
