// The dispatcher's command-file, browser, measurement, configuration-file,
// status-bar and customer commands.
#include <cmath>
#include <string>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace {

// 0 when a receiver marked the action handled.
int otherCommandsHandled(const wxZeruZarurereAction& action) {
  return action.handled ? int(ox3::rc_ok) : int(ox3::rc_failed);
}

}  // namespace

unsigned wxZeruZarurereWidgetImpl::progressPercentOf(double value) {
  constexpr double largest = 4294967295.0;
  // NaN and everything below the range give 0, so no real outside the
  // range is ever converted.
  if (!(value > 0.0)) return 0;
  if (!(value < largest)) return unsigned(largest);
  return unsigned(std::trunc(value));
}

int wxZeruZarurereWidgetImpl::executeOtherCommand(wxZeruZarurereCommand& command) {
  const unsigned number = command.actionNumber();
  switch (number) {
    case 317:
      return configuration.openExportCommandFile(command.fileName, logger()) ? ox3::rc_ok : ox3::rc_failed;
    case 318: return configuration.closeExportCommandFile(command.fileName) ? ox3::rc_ok : ox3::rc_failed;
    case 370: {
      configuration.measurementsActive = command.flagValue;
      wxZeruZarurereAction show(false, 78);
      executeAction(show);
      return otherCommandsHandled(show);
    }
    case 372:
    case 377:
    case 380: {
      // The names stay in returnValues and so come back as the results.
      wxZeruZarurereAction order(false, number == 372 ? 79 : number == 377 ? 82 : 85);
      order.stringArguments.assign(command.returnValues.begin(), command.returnValues.end());
      executeAction(order);
      return otherCommandsHandled(order);
    }
    case 374:
    case 378: {
      wxZeruZarurereAction filter(false, number == 374 ? 80 : 83);
      filter.stringArguments = {command.curveName, command.textArgument};
      filter.flagArgument = command.flagValue;
      executeAction(filter);
      return otherCommandsHandled(filter);
    }
    case 375:
    case 379: {
      wxZeruZarurereAction filter(false, number == 375 ? 81 : 84);
      filter.stringArguments = {command.curveName};
      filter.doubleArguments = command.values;
      executeAction(filter);
      return otherCommandsHandled(filter);
    }
    case 376:
      if (!configuration.setUseRunParameterOrIndicesInBrowser(command.textArgument)) return ox3::rc_failed;
      updateBrowser();
      return ox3::rc_ok;
    case 461: {
      if (configuration.saveAutomatically) return ox3::rc_failed;
      if (!command.fileName.empty()) configuration.confFileLocation = command.fileName;
      configuration.resetFlagsForLoadingConfig();
      // An attempt that found no record loaded nothing: no success.
      if (configuration.loadFromConfig(logger()) && configuration.confLoaded) {
        configurationChanged();
        return ox3::rc_ok;
      }
      startEventTimer(timerLoadConfiguration, 300, true);
      logger().noclMsg(command.fileName.empty()
                           ? std::string("The default configuration file could not be loaded.")
                           : "The configuration file \"" + command.fileName + "\" could not be loaded.");
      return ox3::rc_failed;
    }
    case 462:
      if (configuration.saveAutomatically) return ox3::rc_failed;
      if (!command.fileName.empty()) configuration.confFileLocation = command.fileName;
      configuration.setFlagConfigChanged(true);
      if (configuration.saveToConfig(logger())) return ox3::rc_ok;
      startEventTimer(timerSaveConfiguration, 1000, true);
      return ox3::rc_failed;
    case 463: command.returnValues.push_back(configuration.confFileLocation); return ox3::rc_ok;
    case 464:
      zeruZarurereVirtualStatusBarMessage(unsigned(command.integerArgument), command.textArgument, command.fileName);
      return ox3::rc_ok;
    case 465:
      zeruZarurereVirtualLogProgress("", "", progressPercentOf(command.numberArgument), false);
      return ox3::rc_ok;
    case 476: {
      configuration.setCustomerSpecializationType(command.getStringArgument(0));
      updateBrowser();
      wxZeruZarurereAction changed(true, 64);
      executeActionInNotebook(changed);
      return ox3::rc_ok;
    }
    case 486:
      // Moving widgets between windows is no failure.
      widgetParentsChanged();
      return ox3::rc_ok;
    default: return -1;
  }
}
