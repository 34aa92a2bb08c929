#ifndef OX_EMBED_VIEWER_DIDIVOVCONTROLPANELVIRTUAL_H
#define OX_EMBED_VIEWER_DIDIVOVCONTROLPANELVIRTUAL_H

#include <string>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

namespace didIvovControlPanel {

// How the viewer's control panel and command logger drive their own
// viewer: the same roads, codes and gate as a host behind the C interface.
// Codes are ox_return_code values.
class cControlPanelVirtual {
 public:
  virtual ~cControlPanelVirtual() = default;

  virtual int controlPanelVirtualExecuteCommand(const std::string& command) = 0;
  // The one result read as a number or a text; 1 and nothing done unless
  // overridden.
  virtual int controlPanelVirtualExecuteCommand(const std::string&, int&) { return 1; }
  virtual int controlPanelVirtualExecuteCommand(const std::string&, std::string&) { return 1; }
  // Null-terminated, or null when the last command left no line.
  virtual const char** controlPanelVirtualGetCommandResults() = 0;
  virtual int controlPanelVirtualRegisterCallback(const _ox_didivov_callback_type* record) = 0;
  virtual void controlPanelVirtualNewPlotCreated(const std::string&) {}
  virtual void controlPanelVirtualSetDropFormat(const std::string&) {}
};

}  // namespace didIvovControlPanel

#endif  // OX_EMBED_VIEWER_DIDIVOVCONTROLPANELVIRTUAL_H
