#include "gui/panels/wxCustomStatusBarState.h"

#include "base/text/cOxUtf8Text.h"

bool wxCustomStatusBarState::storeMessage(unsigned severity, const std::string& message, const std::string& text) {
  if (!acceptsMessages()) return false;
  ox3::cOxScopedLock lock(mutex);
  // The bar hands both to Pango, which takes valid UTF-8 only; the text
  // is often a file name from outside.
  if (!message.empty()) {
    shared.severity = severity;
    shared.message = ox3::oxUtf8Text::escapeInvalid(message);
    shared.text = ox3::oxUtf8Text::escapeInvalid(text);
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
    shared.message = ox3::oxUtf8Text::escapeInvalid(message);
    shared.text = ox3::oxUtf8Text::escapeInvalid(text);
  }
  return true;
}

wxCustomStatusBarState::snapshot wxCustomStatusBarState::take() {
  ox3::cOxScopedLock lock(mutex);
  return shared;
}
