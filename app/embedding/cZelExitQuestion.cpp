#include "app/embedding/cZelExitQuestion.h"

#include <gtk/gtk.h>

bool cZelExitQuestion::ask(const std::function<int()>& close) {
  asked_ = true;
  agreed_ = false;
  // The agreement may come while the close runs, when nothing is unsaved.
  if (close() != 0) agreed_ = true;
  constexpr int kMostEvents = 4096;
  for (int i = 0; i < kMostEvents && !agreed_ && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
  asked_ = false;
  return agreed_;
}

bool cZelExitQuestion::takeAgreement() {
  if (!asked_) return false;
  agreed_ = true;
  return true;
}
