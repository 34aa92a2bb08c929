// The top widget's call-back entry and the roads of a command to the
// dispatcher: the GUI thread's own entry, the hand-over from any other
// thread, and the run of the command queue.
#include <mutex>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace {

constexpr unsigned callBackExecuteCommandFile = 316;

}  // namespace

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

int wxZeruZarurereWidgetImpl::runRecordedCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  // Marked once written, so the queued copy is not written again when it
  // finally runs.
  if (command.actionNumber() != callBackExecuteCommandFile) configuration.printCommandOnce(command);
  configuration.flagRecordingEnabled = false;
  const int result = executeCommandImpl(command, asyncFileRead);
  configuration.flagRecordingEnabled = true;
  return result;
}

int wxZeruZarurereWidgetImpl::executeCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  const int result = runRecordedCommand(command, asyncFileRead);
  if (result != ox3::rc_queued) lastStatus = ox3::returnCode(result);
  return result;
}

int wxZeruZarurereWidgetImpl::executeCommandFromThread(wxZeruZarurereCommand& command, bool asyncFileRead) {
  if (globalTimer().compareThreadId()) return executeCommand(command, asyncFileRead);
  // The slot holds one command: callers wait here for their turn, so each
  // gets its own record back. The GUI thread never takes this lock.
  std::scoped_lock caller(handOverCallerMutex);
  ox3::cOxScopedLock lock(commandMutex);
  commandFromThread = command;
  handOverStatus = ox3::rc_undefined_status;
  handOverAsync = asyncFileRead;
  while (handOverStatus == ox3::rc_undefined_status) {
    insertThreadEvent(2274);
    commandCondition.waitForCondition(lock);
  }
  command = commandFromThread;
  return handOverStatus;
}

void wxZeruZarurereWidgetImpl::executeCommandFromThreadImpl() {
  ox3::cOxScopedLock lock(commandMutex);
  if (handOverStatus != ox3::rc_undefined_status) return;
  const int result = runRecordedCommand(commandFromThread, handOverAsync);
  if (result == ox3::rc_queued) {
    handOverStatus = result;
  } else {
    lastStatus = ox3::returnCode(result);
    // 18 would read as still pending to the waiting caller.
    handOverStatus = result == ox3::rc_undefined_status ? int(ox3::rc_failed) : result;
  }
  commandCondition.notifyOne();
}

void wxZeruZarurereWidgetImpl::emptyCommandQueue() {
  if (flagEmptyingQueue) return;
  flagEmptyingQueue = true;
  auto next = commandQueue.begin();
  while (flagQueueReleased && !flagWaiting && next != commandQueue.end()) {
    wxZeruZarurereCommand command = *next;
    // A menu pick runs as the command it was wrapped into, not queued again.
    command.flagQueueAsCommand = false;
    const auto following = commandQueue.erase(next);
    const bool last = following == commandQueue.end();
    // Queued menu picks and XML buffer lines carry no arrival record; a
    // command recorded when it arrived is not written a second time.
    const int result = runRecordedCommand(command, false);
    if (result == ox3::rc_queued) break;
    lastStatus = ox3::returnCode(result);
    if (last) break;
    next = following;
  }
  flagEmptyingQueue = false;
}
