#ifndef OX_APP_EMBEDDING_CZELEMBEDDEDERRORPAIRS_H
#define OX_APP_EMBEDDING_CZELEMBEDDEDERRORPAIRS_H

#include <string>

// An embedded component reports many an error twice, on its status bar and
// in its log, the one right after the other in either order. The pairs
// tell the second report of such an error from the first, so that
// "Messages" keeps one line of it while the status bar still shows it.
// An error reported once, and every report that is no error, keeps its
// line. GUI thread only.
class cZelEmbeddedErrorPairs {
 public:
  enum class eReport { log, statusBar };
  // store: the report's line goes on "Messages"; showOnly: a status-bar
  // line whose log line stands there already is shown on the status bar
  // alone; drop: a log line whose status-bar line stands there already.
  enum class eFate { store, showOnly, drop };

  // The fate of this report; severity as the component's messages give it.
  eFate take(eReport report, int severity, const std::string& text);

 private:
  static bool isError(int severity);

  // The report just before, while it is an error waiting for its pair.
  bool waiting_ = false;
  eReport waitingReport_ = eReport::log;
  std::string waitingText_;
};

#endif  // OX_APP_EMBEDDING_CZELEMBEDDEDERRORPAIRS_H
