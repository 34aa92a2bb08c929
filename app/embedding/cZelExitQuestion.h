#ifndef OX_APP_EMBEDDING_CZELEXITQUESTION_H
#define OX_APP_EMBEDDING_CZELEXITQUESTION_H

#include <functional>

// The question an embedded viewer or editor asks about its unsaved text
// before the program ends. `ask` sends the component's own asking close and
// waits for its agreement, which the component gives from its own event
// queue once its dialog is over, as its close-button call-back: that
// call-back first offers itself to `takeAgreement`. Waiting runs only the
// events already queued (at most a few thousand, so that a source that
// always has work cannot hold the caller). GUI thread.
class cZelExitQuestion {
 public:
  // `close` sends the close and answers 0 when the component took it. True
  // when the component may end: it took no command (busy, or its session
  // already ended: it cannot ask and holds nothing back), nothing was
  // unsaved, or the user saved or let go of the text; false on a cancel.
  bool ask(const std::function<int()>& close);
  // True, recording the agreement, while a question runs; the call-back
  // then does nothing else.
  bool takeAgreement();

 private:
  bool asked_ = false;
  bool agreed_ = false;
};

#endif  // OX_APP_EMBEDDING_CZELEXITQUESTION_H
