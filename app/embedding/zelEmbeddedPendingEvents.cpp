#include "app/embedding/zelEmbeddedPendingEvents.h"

#include <gtk/gtk.h>

void zelEmbeddedPendingEvents(const std::function<bool()>& done) {
  constexpr int kMostEvents = 4096;
  for (int i = 0; i < kMostEvents && !done() && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}
