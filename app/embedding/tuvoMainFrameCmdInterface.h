#ifndef OX_APP_EMBEDDING_TUVOMAINFRAMECMDINTERFACE_H
#define OX_APP_EMBEDDING_TUVOMAINFRAMECMDINTERFACE_H

#include <string>

#include "embed/client/didIvovWrapper.h"

class cZelVirtual;

namespace tuvoMainFrame {

// An executor of viewer command lines for the command builder that goes
// through the application instead of the C interface: each line becomes
// act_viewer_command_request (the line as its only text) to the controller,
// which forwards it to the viewer page. It never has result lines, so the
// builder's integer queries answer 1 after a successful line and its text
// and list queries 0 with nothing read.
//
// The controller is only referred to and must outlive the use; without one
// (default construction) every line answers 1. GUI thread only.
class cCmdInterface {
 public:
  cCmdInterface() = default;
  explicit cCmdInterface(cZelVirtual* controller) : mController(controller) {}
  virtual ~cCmdInterface() = default;

  // 0 when the controller took the action, 1 when it did not or is missing.
  int cmd(const std::string& line);
  const char** getCommandResult() { return nullptr; }

  cZelVirtual* getController() const { return mController; }
  void setController(cZelVirtual* controller) { mController = controller; }

 private:
  cZelVirtual* mController = nullptr;
};

}  // namespace tuvoMainFrame

extern template class didIvovWrapper<tuvoMainFrame::cCmdInterface>;

#endif  // OX_APP_EMBEDDING_TUVOMAINFRAMECMDINTERFACE_H
