#include "gui/panels/wxCustomStatusBarState.h"

bool wxCustomStatusBarState::storeMessage(unsigned severity, const std::string& message, const std::string& text) {
  if (!acceptsMessages()) return false;
  ox3::cOxScopedLock lock(mutex);
  if (!message.empty()) {
    shared.severity = severity;
    shared.message = message;
    shared.text = text;
  }
  return true;
}

bool wxCustomStatusBarState::storeProgress(const std::string& message, const std::string& text, int percent,
                                           bool interruptible) {
  if (!acceptsMessages()) return false;
  ox3::cOxScopedLock lock(mutex);
  shared.interruptEnabled = interruptible;
  // Negative percentages count as large values, as the gauge reads them.
  shared.progress = static_cast<unsigned>(percent);
  if (!message.empty()) {
    shared.severity = 1;
    shared.message = message;
    shared.text = text;
  }
  return true;
}

wxCustomStatusBarState::snapshot wxCustomStatusBarState::take() {
  ox3::cOxScopedLock lock(mutex);
  return shared;
}
