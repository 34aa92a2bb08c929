#ifndef OX_GUI_TEMPLATES_COXSIMPLEALIENWIDGET_H
#define OX_GUI_TEMPLATES_COXSIMPLEALIENWIDGET_H

#include <string>

#include "gui/framework/oxSystemSettingsTypes.h"

// A light-weight child: drawn and fed by its host widget, without a native
// window of its own. The host owns it and deletes it through this class.
// Positions are in the host's coordinates.
class cOxSimpleAlienWidget {
 public:
  virtual ~cOxSimpleAlienWidget() = default;

  // True when the point lies on the child, which then becomes current.
  virtual bool handleMotion(int x, int y) = 0;
  virtual void handleMotionWithMouseCapture(int, int) {}
  virtual void handleLeftDown(int, int) {}
  virtual void handleLeftUp(int, int) {}
  virtual void handleMiddleDown(int, int) {}
  virtual void handleMiddleUp(int, int) {}
  virtual void handleRightDown(int, int) {}
  virtual void handleRightUp(int, int) {}
  virtual bool boxSizerVirtualCheckWidgetIsShown() = 0;
  virtual bool boxSizerVirtualCheckWidgetHasFocus() { return false; }
  virtual void boxSizerVirtualClearFocusFromWidget() {}
  virtual void setFlagsEnterLeave(bool, bool, int, int) {}
  virtual bool forwardKeyDown(oxSystemSettings::key_code_type, const std::string&) { return false; }
  virtual bool forwardKeyUp(oxSystemSettings::key_code_type, const std::string&, bool) { return false; }
};

#endif  // OX_GUI_TEMPLATES_COXSIMPLEALIENWIDGET_H
