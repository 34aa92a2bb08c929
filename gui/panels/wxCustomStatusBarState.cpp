#include "gui/panels/wxCustomStatusBarState.h"

#include "gui/backend/gtkShownText.h"

bool wxCustomStatusBarState::storeMessage(unsigned severity, const std::string& message, const std::string& text) {
  if (!acceptsMessages()) return false;
  ox3::cOxScopedLock lock(mutex);
  storeText(severity, message, text);
  return true;
}

bool wxCustomStatusBarState::storeProgress(const std::string& message, const std::string& text, int percent,
                                           bool interruptible) {
  if (!acceptsMessages()) return false;
  ox3::cOxScopedLock lock(mutex);
  shared.interruptEnabled = interruptible;
  // Negative percentages count as large values, as the gauge reads them.
  shared.progress = static_cast<unsigned>(percent);
  storeText(1, message, text);
  return true;
}

void wxCustomStatusBarState::storeText(unsigned severity, const std::string& message, const std::string& text) {
  if (message.empty() || (!taken && isError(shared.severity) && !isError(severity))) return;
  shared.severity = severity;
  // The bar cuts both to its width by characters, so they are kept as they
  // are drawn; the text is often a file name from outside.
  shared.message = oxShownText::text(message);
  shared.text = oxShownText::text(text);
  taken = false;
}

wxCustomStatusBarState::snapshot wxCustomStatusBarState::take() {
  ox3::cOxScopedLock lock(mutex);
  taken = true;
  return shared;
}
