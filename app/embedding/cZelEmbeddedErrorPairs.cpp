#include "app/embedding/cZelEmbeddedErrorPairs.h"

#include "app/embedding/zelEmbeddedStatusText.h"

bool cZelEmbeddedErrorPairs::isError(int severity) {
  return severity == severity_fatal_error || severity == severity_error;
}

cZelEmbeddedErrorPairs::eFate cZelEmbeddedErrorPairs::take(eReport report, int severity, const std::string& text) {
  const bool pair = waiting_ && isError(severity) && waitingReport_ != report && waitingText_ == text;
  // A pair ends the wait; any other report starts a new one or none.
  waiting_ = !pair && isError(severity);
  waitingReport_ = report;
  waitingText_ = waiting_ ? text : std::string();
  if (!pair) return eFate::store;
  return report == eReport::statusBar ? eFate::showOnly : eFate::drop;
}
