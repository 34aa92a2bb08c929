#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// The section of a complete name, or null.
ox3::cCurvePlotDataSection* wxZeruZarurereWidgetImplSectionByCompleteName(ox3::cCurvePlotDataFile& data,
                                                                          const std::string& name) {
  unsigned index = 0;
  return data.getDataSectionIndexFromCompleteName(name, index) ? data.getDataSectionFromIndex(index) : nullptr;
}

}  // namespace

void wxZeruZarurereWidgetImpl::executeActionInNotebook(wxZeruZarurereAction& action) {
  if (nativeNotebook != nullptr) nativeNotebook->executeAction(action);
  if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook) reducedNotebook->executeAction(action);
}

void wxZeruZarurereWidgetImpl::executeAction(wxZeruZarurereAction& action) {
  if (configuration.updatesSuspended) return;
  switch (action.actionNumber()) {
    case 16: showLayout(); return;
    case 66: insertCommandEvent(2281); return;
    case 70:
    case 72:
      showBrowser();
      if (browserPage != nullptr) browserPage->executeAction(action);
      return;
    case 71:
    case 77:
    case 92:
    case 122: return;
    case 78: showMeasurements(); return;
    case 79: case 80: case 81: case 82: case 83: case 84: case 85: case 373: case 522:
      if (browserPage != nullptr) browserPage->executeAction(action);
      return;
    case 121: case 123: return;
    case 98: reloadAll(); return;
    case 99: openFile(); return;
    case 100:
      addToFilesToOpen(configuration.getLastOpenedFiles(unsigned(action.getIntArgument(0))));
      checkForToFilesToOpen(true);
      return;
    case 127:
      newCalculatorTab();
      return;
    case 128:
      newTabOfKind(action);
      return;
    case 136:
      // The logger's threshold has no setter; the mode travels to the
      // message-log page.
      configuration.noCommandLineMode = action.flagArgument;
      break;
    case 138: {
      setMinSizesForSizer(false);
      wxZeruZarurereAction layout(140, 1LL);
      executeActionInNotebook(layout);
      return;
    }
    case 139: {
      wxZeruZarurereAction layout(140, 0LL);
      executeActionInNotebook(layout);
      setMinSizesForSizer(false);
      return;
    }
    case 142: setMinSizesForSizer(true); return;
    case 144:
      if (statusBar != nullptr) {
        configuration.enableStatusBar = action.flagArgument;
        statusBar->setFlagEnable(action.flagArgument);
      }
      return;
    case 152: break;
    case 156:
    case 157: updatePasteMenuEntry(); return;
    case 325:
      configuration.rebuildBarsPending = true;
      rebuildLayout();
      break;
    case 327:
      if (sideBar != nullptr && sideBar->checkMouseIsOverWidget()) action.type = 6;
      break;
    case 348: setLogFileName(action); return;
    case 357:
    case 358:
      answerSectionCount(action);
      return;
    case 365: action.type = 230; zeruZarurereVirtualCallBackAction(action); return;
    case 366: action.type = 231; zeruZarurereVirtualCallBackAction(action); return;
    case 367:
      action.type = action.getDoubleArg(0, 0.0) != 0.0 ? 284 : 283;
      zeruZarurereVirtualCallBackAction(action);
      return;
    case 410: case 411: case 412: case 413: case 415: case 416: case 417: case 418: curveAction(action); return;
    case 466: action.type = 271; host.zeruZarurereVirtualCallBackAction(action); return;
    case 467: action.type = 272; host.zeruZarurereVirtualCallBackAction(action); return;
    case 469:
      enableCommandLogger(action);
      return;
    case 471: action.type = 304; host.zeruZarurereVirtualCallBackAction(action); return;
    case 485: action.handled = registerAvailablePlugins(); return;
    case 487: action.handled = registerPlugin(action.getStringArgument(0)); return;
    case 488: action.handled = unregisterPlugin(action.getStringArgument(0)); return;
    case 491: openFileDialog(); return;
    case 512: case 513: case 514: case 515: case 516: case 517: case 518: case 519: case 520: case 521:
      showOrHideTool(action);
      return;
    case 568:
      configuration.setTimeZone(action.getStringArgument(0));
      configuration.rebuildBarsPending = true;
      rebuildLayout();
      updateConfigurationGrid();
      return;
    case 569:
      if (action.doubleArguments.empty()) return;
      configuration.utcOffset = action.doubleArguments[0];
      configuration.rebuildBarsPending = true;
      rebuildLayout();
      updateConfigurationGrid();
      return;
    case 587:
    case 588:
      setFileReloadOption(action);
      return;
    case 589: configuration.minimumPlotHeight = action.getIntArgument(0); return;
    case 590: configuration.minimumPlotWidth = action.getIntArgument(0); return;
    default: break;
  }
  executeActionInNotebook(action);
  if (action.actionNumber() == 326) updatePasteMenuEntry();
}

void wxZeruZarurereWidgetImpl::newCalculatorTab() {
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->newTabFromMenu(zeruZarurereWidgetVirtual::calculator);
  on_childWidgetInserted();
}

void wxZeruZarurereWidgetImpl::newTabOfKind(wxZeruZarurereAction& action) {
  const auto kind = zeruZarurereWidgetVirtual::window_type(action.getIntArgument(0));
  if (kind == zeruZarurereWidgetVirtual::unclear) return;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->newTabFromMenu(kind);
  on_childWidgetInserted();
}

void wxZeruZarurereWidgetImpl::answerSectionCount(wxZeruZarurereAction& action) {
  ox3::cCurvePlotDataSection* section =
      wxZeruZarurereWidgetImplSectionByCompleteName(dataFile, action.getStringArgument(0));
  if (section == nullptr) return;
  unsigned count = 0;
  if (action.actionNumber() == 357) {
    if (section->checkDefinesSweepMatrix()) {
      std::vector<unsigned> permutation;
      section->getDefaultSweepPermutationArray(permutation);
      count = section->computeNbOfCutsPerCurve(permutation);
    } else {
      count = 1;
    }
  } else {
    for (const auto& sweep : section->mSweepVariables)
      if (!sweep.checkMustClose()) ++count;
  }
  action.stringArguments.assign(1, std::to_string(count));
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::enableCommandLogger(wxZeruZarurereAction& action) {
  const bool enable = action.getDoubleArgAsBool(0, true);
  if (enable != configuration.enableCommandLogger) {
    configuration.enableCommandLogger = enable;
    showOrHideTools();
    if (!enable) setConsoleLogger(false, getConsoleLevel());
  }
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::showOrHideTool(wxZeruZarurereAction& action) {
  bool* settings[] = {&configuration.enableTextEditor,          &configuration.showViewPortButtons,
                      &configuration.showNewPlotPageButton,     &configuration.showChangeShownPageButton,
                      &configuration.showSplitPageButtons,      &configuration.showBrowserParameterization,
                      &configuration.showExecuteCommandFileButton, &configuration.showExitButton,
                      &configuration.showDetachButton,          &configuration.showAttachButton};
  bool& setting = *settings[action.actionNumber() - 512];
  const bool value = action.getDoubleArgAsBool(0, true);
  if (value != setting) {
    setting = value;
    showOrHideTools();
  }
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::setFileReloadOption(wxZeruZarurereAction& action) {
  ox3::cFileDbSupport* file = dataFile.findDbSupportPtr(action.getStringArgument(0));
  const bool incremental = action.actionNumber() == 587;
  if (file == nullptr) {
    logger().noclMsg(incremental ? "The command \"set_option_incremental_file_reload\" FAILED."
                                 : "The command \"set_option_file_can_be_closed_by_user\" FAILED.");
    return;
  }
  (incremental ? file->flagIncrementalFileReload : file->flagFileCanBeClosedByUser) =
      action.getDoubleArgAsBool(0, true);
}

void wxZeruZarurereWidgetImpl::setLogFileName(wxZeruZarurereAction& action) {
  int severity = 3;
  if (!action.doubleArguments.empty()) {
    const double value = std::trunc(action.doubleArguments[0]);
    severity = value < 0.0 ? 0 : value >= 7.0 ? 6 : int(value);
  }
  const std::string name = action.getStringArgument(0);
  if (!enableFileLogger(severity, name)) logger().errorMsg("Could not open file \"" + name + "\".");
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::curveAction(wxZeruZarurereAction& action) {
  const unsigned number = action.actionNumber();
  const bool byIdentifier = number == 412 || number == 413;
  ox3::cCurvePlotDataSection* section =
      byIdentifier ? dataFile.findSectionFromId(unsigned(action.getIntArgument(0)))
                   : dataFile.getDataSectionPtrFromName(action.getStringArgument(0));
  if (section == nullptr) return;
  const unsigned index = unsigned(action.getIntArgument(byIdentifier ? 1 : 0));
  const unsigned curve = index - unsigned(section->mSweepVariables.size());
  if (curve >= section->mVariables.size()) {
    logger().debugMsg("Invalid curve index.");
    return;
  }
  action.curveDescription.init(section, curve);
  executeActionInNotebook(action);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) {
  // The parameters page edits a copy; the current record takes it before
  // the page applies it.
  if (action.actionNumber() == 61 && pageParametersPage != nullptr)
    pageParametersPage->copyMenuActivation(configuration.menuActivationFlags);
  if (action.flagQueueAsCommand) {
    wxZeruZarurereCommand command;
    static_cast<wxZeruZarurereAction&>(command) = action;
    auto position = std::find_if(commandQueue.begin(), commandQueue.end(),
                                 [](const wxZeruZarurereCommand& queued) { return !queued.flagQueueAsCommand; });
    const bool atEnd = position == commandQueue.end();
    commandQueue.insert(position, command);
    if (atEnd && flagReloadEnabled) insertCommandEvent(2288);
    return;
  }
  executeAction(action);
}

// ---------------------------------------------------------------- keys

std::string wxZeruZarurereWidgetImpl::keyText(oxSystemSettings::key_code_type code, const std::string& typedText,
                                              bool shift, bool alt, bool ctrl) {
  switch (unsigned(code)) {
    case 5: return "Left";
    case 6: return "Right";
    case 7: return "Up";
    case 8: return "Down";
    case 9: return " ";
    case 12: return "Del";
    case 13: return std::string();
    case 22: return "Esc";
    default: break;
  }
  if (typedText.empty()) return std::string();
  std::string text;
  if (shift) text += "Shift+";
  if (alt) text += "Alt+";
  if (ctrl) text += "Ctrl+";
  return text + typedText;
}

bool wxZeruZarurereWidgetImpl::on_keyDown(oxSystemSettings::key_code_type code, const std::string& typedText) {
  bool left = false, right = false, ctrl = false, shift = false, alt = false;
  getMouseStatus(left, right, ctrl, shift, alt);
  std::string text = keyText(code, typedText, shift, alt, ctrl);
  if (text.empty()) return true;
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (text == "shift++") text = "+";
  if (text == "shift+-") text = "-";
  unsigned number = 0;
  const unsigned binding = configuration.findKeyBinding(text);
  if (binding != 1000 && configuration.keyBindingsEnabled) {
    static const unsigned bindingActions[29] = {98, 0, 0, 0, 0, 483, 484, 16, 34, 32, 0, 2, 104, 105, 343,
                                                344, 341, 342, 345, 346, 21, 22, 29, 4, 0, 0, 127, 106, 107};
    if (binding >= 1 && binding <= 3) {
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr) book->newTabFromMenu(zeruZarurereWidgetVirtual::window_type(binding));
      on_childWidgetInserted();
      return true;
    }
    if (binding == 24) {
      showBrowser();
      return true;
    }
    number = binding < 29 ? bindingActions[binding] : 0;
  } else if (text == "ctrl+o") {
    number = 99;
  } else if (text == "ctrl+q") {
    zeruZarurereVirtualCallBackAction(174u);
    return true;
  } else if (text == "ctrl+z" || text == "ctrl+y" || text == "ctrl+a" || text == "ctrl+x" || text == "ctrl+c" ||
             text == "ctrl+v") {
    const char letters[] = {'z', 'y', 'a', 'x', 'c', 'v'};
    const unsigned numbers[] = {331, 332, 330, 328, 326, 327};
    for (unsigned i = 0; i < 6; ++i)
      if (text.back() == letters[i]) number = numbers[i];
  } else if (text == "del") {
    number = 329;
  } else if (text == "up" || text == "down" || text == "left" || text == "right") {
    number = text == "up" ? 335 : text == "down" ? 336 : text == "left" ? 333 : 334;
  } else if (text == "esc") {
    if (sideBar != nullptr) sideBar->closeSideBar(true, false);
    wxZeruZarurereAction escape(true, 17);
    escape.flagUseWidgetUnderMouse = true;
    executeAction(escape);
    return true;
  }
  if (number == 0) return true;
  wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
  action.flagUseWidgetUnderMouse = true;
  executeAction(action);
  return true;
}

// ---------------------------------------------------------------- small operations

void wxZeruZarurereWidgetImpl::newTab(zeruZarurereWidgetVirtual::window_type kind) {
  if (kind == zeruZarurereWidgetVirtual::unclear) return;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->newTabFromMenu(kind);
  on_childWidgetInserted();
}

bool wxZeruZarurereWidgetImpl::newTabInteractive(zeruZarurereWidgetVirtual::window_type kind, const std::string& name,
                                                 std::string& createdName) {
  if (kind == zeruZarurereWidgetVirtual::unclear) return false;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook}) {
    if (book == nullptr) continue;
    if (book->newTabInteractive(kind, name, createdName) != nullptr) {
      lastCreatedPageName = createdName;
      on_childWidgetInserted();
      return true;
    }
  }
  return false;
}

void wxZeruZarurereWidgetImpl::showColourDialog(wxZeruZarurereAction& action) {
  const unsigned initial = unsigned(action.getIntArgument(0));
  unsigned colour = initial;
  if (!openColourDialog(initial, colour)) colour = initial;
  action.setIntArgument(colour, 0);
  action.handled = true;
}

bool wxZeruZarurereWidgetImpl::registerDataPlugin(const _ox_wp_plugin_functions_type* table) {
  return dataFile.registerPlugin(&logger(), table);
}

bool wxZeruZarurereWidgetImpl::unregisterDataPlugin(const _ox_wp_plugin_functions_type* table) {
  return dataFile.unregisterPlugin(&logger(), table);
}
