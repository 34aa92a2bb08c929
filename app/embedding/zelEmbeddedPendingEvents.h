#ifndef OX_APP_EMBEDDING_ZELEMBEDDEDPENDINGEVENTS_H
#define OX_APP_EMBEDDING_ZELEMBEDDEDPENDINGEVENTS_H

#include <functional>

// Runs the events already waiting in the GTK main loop, without waiting for
// new ones, until `done` answers true or none is left (at most a few
// thousand, so that a source that always has work cannot hold the caller).
// An embedded viewer or editor answers some questions from its own event
// queue, after the modal dialog that asked the user has closed. GUI thread.
void zelEmbeddedPendingEvents(const std::function<bool()>& done);

#endif  // OX_APP_EMBEDDING_ZELEMBEDDEDPENDINGEVENTS_H
