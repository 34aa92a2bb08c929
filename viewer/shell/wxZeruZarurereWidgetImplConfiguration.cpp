/*
 * Carries a changed configuration into the live widget and moves the configuration to and from
 * storage on timers. A successful load leads to configurationChanged, which measures the fonts,
 * rebuilds the layout and then tells the notebook pages. The flag rebuildBarsPending links the
 * steps: while it is set, rebuildLayout recreates the bars, and it clears the flag at its end.
 * Loading and saving re-arm their own timers when an attempt has to be repeated.
 */
#include <algorithm>
#include <string>

#include "gui/panels/wxCustomStatusBarImpl.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereActionNumber;

void wxZeruZarurereWidgetImpl::configurationChanged() {
  if (configuration.updatesSuspended) return;
  configuration.configurationChanged();
  int ascent = 0, height = 0;
  setWidgetFont(configuration.axisFont);
  getWidgetTextAscentHeight(ascent);
  getWidgetTextHeight(height);
  // A negative measurement becomes 0 before the cast, since -1 as unsigned would be an enormous
  // ascent.
  configuration.axisFontAscent = unsigned(std::max(ascent, 0));
  configuration.axisFontHeight = unsigned(std::max(height, 0));
  setWidgetFont(configuration.annotationFont);
  getWidgetTextAscentHeight(ascent);
  getWidgetTextHeight(height);
  configuration.annotationFontAscent = unsigned(std::max(ascent, 0));
  configuration.annotationFontHeight = unsigned(std::max(height, 0));
  setWidgetFont(std::string());
  if (configuration.autoReloadInterval != 0.0)
    startReloadTimer();
  else
    stopTimer(timerReloadCheck);
  configuration.rebuildBarsPending = true;
  rebuildLayout();
  wxZeruZarurereAction reread(true, act_configuration_changed);
  executeActionInNotebook(reread);
  wxDataFileCurveDescription::configurationChanged();
  if (statusBar != nullptr) {
    statusBar->setFlagEnable(configuration.enableStatusBar);
    statusBar->setClearLogTimerDelay(configuration.messageVisibilityInterval);
  }
  // rebuildLayout has cleared the flag by now, so finding it set means a later step asked for
  // another rebuild; that one runs from an event instead of recursing here.
  if (configuration.rebuildBarsPending) insertCommandEvent(eventRebuildLayout);
}

void wxZeruZarurereWidgetImpl::rebuildLayout() {
  if (configuration.rebuildBarsPending) {
    createToolBar();
    createNotebook();
  }
  sidebarConfigurationChanged();
  if (configuration.rebuildBarsPending) {
    setMinSizesForSizer(true);
    configuration.rebuildBarsPending = false;
  }
}

void wxZeruZarurereWidgetImpl::guiConfigurationChanged(bool force) {
  if (force) configuration.rebuildBarsPending = true;
  rebuildLayout();
}

void wxZeruZarurereWidgetImpl::updateConfigurationGrid() {
  wxZeruZarurereAction refresh(false, act_configuration_changed_only);
  executeActionInNotebook(refresh);
}

void wxZeruZarurereWidgetImpl::startSaveToConfigurationTimer(bool force) {
  if (configuration.saveAutomatically || force) startEventTimer(timerSaveConfiguration, 1000, true);
}

void wxZeruZarurereWidgetImpl::handleSaveConfigurationTimerEvent() {
  keepStdOutTerminalPlace();
  if (!configuration.getFlagConfigChanged() && !configuration.mFlagWindowChanged) return;
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  // A held button or key short-circuits the test, so nothing is written in the middle of a drag;
  // the save is tried again after 1000 ms, as it is when writing fails.
  if (left || right || ctrl || shift || !configuration.saveToConfig(logger()))
    startEventTimer(timerSaveConfiguration, 1000, true);
}

void wxZeruZarurereWidgetImpl::handleLoadConfigurationTimerEvent() {
  if (configuration.checkConfigLoadedOrDefinitelyFailed()) return;
  if (configuration.loadFromConfig(logger()) && configuration.confLoaded)
    configurationChanged();
  else
    startEventTimer(timerLoadConfiguration, 100, true);
}
