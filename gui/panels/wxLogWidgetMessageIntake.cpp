/*
 * Filters and cleans messages from any thread, parks them in the table's pending list, and moves
 * them into the table on request. One mutex guards the list, the maximum severity and the chosen
 * level wherever they are changed here.
 */
#include "gui/panels/wxLogWidgetMessageIntake.h"

#include <algorithm>

#include "base/text/cOxString.h"

wxLogWidgetMessageIntake::wxLogWidgetMessageIntake(wxLogWidgetMessageList& l, bool nocli)
    : list(l), mutex("LogWidget"), maxSeverity(nocli ? belowDebugSeverity : debugSeverity) {
  updateSeverity();
}

bool wxLogWidgetMessageIntake::logMessage(unsigned long long timeStamp, unsigned level, const std::string& text,
                                          unsigned long long identifier) {
  ox3::cOxScopedLock lock(mutex);
  const unsigned severity = level - 1;  // level 0 wraps and never passes
  if (severity > maxSeverity) return false;
  ox3::cOxString line(text);
  line.replaceNewlineBySpace();
  line.trim();
  list.addPendingMessage(timeStamp, severity, line, identifier);
  // The chosen level decides only about the refresh, not about storing: at chosen level 2, logger
  // level 3 returns true and level 4 returns false, yet both wait in the list.
  return chosenLevel >= severity;
}

bool wxLogWidgetMessageIntake::processLoggerEvent() {
  ox3::cOxScopedLock lock(mutex);
  if (list.pendingMessages.empty()) return false;
  list.writeStoredMessages();
  return true;
}

void wxLogWidgetMessageIntake::setSeverity(unsigned severity) {
  ox3::cOxScopedLock lock(mutex);
  chosenLevel = std::min(severity, maxSeverity);
  list.setSeverity(chosenLevel);
}

void wxLogWidgetMessageIntake::setNocliMode(bool on) {
  {
    // The block releases the mutex before setSeverity locks it again.
    ox3::cOxScopedLock lock(mutex);
    maxSeverity = on ? belowDebugSeverity : debugSeverity;
  }
  if (chosenLevel > debugSeverity) setSeverity(std::min(maxSeverity, debugSeverity));
}

void wxLogWidgetMessageIntake::clear() {
  ox3::cOxScopedLock lock(mutex);
  list.clearMessages();
}
