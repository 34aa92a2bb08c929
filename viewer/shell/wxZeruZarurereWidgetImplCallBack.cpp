// The top widget's call-back entry and its command queue: the share of the
// command language. Until that language runs here, call-backs go to the
// host and queued commands run as actions.
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case 162: insertCommandEvent(2284); return;
    case 163: insertCommandEvent(2285); return;
    case 164: insertCommandEvent(2286); return;
    case 186: closeMarkedFiles(); return;
    case 207: insertCommandEvent(2275); return;
    case 209: configurationChanged(); return;
    case 225: reloadMarkedFiles(); return;
    case 226: zeruZarurereVirtualPlotClipboardCurvesInActiveWindow(); return;
    case 273: startSaveToConfigurationTimer(true); return;
    default: host.zeruZarurereVirtualCallBackAction(action); return;
  }
}

void wxZeruZarurereWidgetImpl::emptyCommandQueue() {
  if (flagEmptyingQueue) return;
  flagEmptyingQueue = true;
  while (!commandQueue.empty() && flagReloadEnabled && flagQueueReleased && !flagWaiting &&
         !configuration.updatesSuspended) {
    wxZeruZarurereCommand command = commandQueue.front();
    commandQueue.pop_front();
    command.flagQueueAsCommand = false;
    executeAction(command);
  }
  flagEmptyingQueue = false;
}
