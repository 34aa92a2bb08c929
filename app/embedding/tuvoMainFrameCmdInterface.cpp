#include "app/embedding/tuvoMainFrameCmdInterface.h"

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"

namespace tuvoMainFrame {

int cCmdInterface::cmd(const std::string& line) {
  if (mController == nullptr) return 1;
  cZelAction action(zel::act_viewer_command_request, line);
  return mController->zelVirtualCallBack(action) ? 0 : 1;
}

}  // namespace tuvoMainFrame

template class didIvovWrapper<tuvoMainFrame::cCmdInterface>;
