#ifndef OX_GUI_WIDGETS_CAPPLICATIONROOT_H
#define OX_GUI_WIDGETS_CAPPLICATIONROOT_H

#include <string>

#include "gui/framework/cOxGlobalEventTimer.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/framework/oxDialogBoxes.h"

// The toolkit-independent base of the application root: the global event
// timer (and so the system settings and shared logger) of the process, and
// the hooks an application root offers. The base answers false (or null,
// or empty) to every hook; the backend's root overrides them.
class cApplicationRoot : public ox3::cOxGlobalEventTimer {
 public:
  cApplicationRoot() = default;
  virtual ~cApplicationRoot() = default;

  virtual bool applicationRootVirtualCheckCanProcessThreadSafeCommandEvents() const { return false; }
  virtual bool applicationRootVirtualOpenMultipleExistingFilesDialog(oxDialogBoxes::cOpenMultipleFilesDialog&) {
    return false;
  }
  virtual bool applicationRootVirtualOpenTextEditDialog(oxDialogBoxes::cAnnotationDialogData&) { return false; }
  virtual bool applicationRootVirtualOpenEditAnnotationDialog(oxDialogBoxes::cAnnotationDialogData&) { return false; }
  virtual bool applicationRootVirtualOpenColourDialog(unsigned, unsigned&) { return false; }
  virtual bool applicationRootVirtualClosePopupMenuDialog() { return false; }
  virtual bool applicationRootVirtualShowPopupMenuDialog(ox3::cOxMenuEntry&, int, int, int&) { return false; }
  virtual bool applicationRootVirtualOpenFontDialog(const std::string&, std::string&) { return false; }
  virtual bool applicationRootVirtualOpenFileDialog(const std::string&, std::string&) { return false; }
  virtual bool applicationRootVirtualShowModalMessageBoxDialog(oxDialogBoxes::cMessageBoxDialogData&) { return false; }
  virtual bool applicationRootVirtualGrabFocus() { return false; }
  virtual bool applicationRootVirtualReleaseFocus() { return false; }
  virtual void* applicationRootVirtualGetInterpreterPtr() { return nullptr; }
  virtual std::string applicationRootVirtualGetWindowPathName() { return std::string(); }

  // The drag-and-drop animation: the point factor f of the way from the
  // start to the end point. Lowers f by step; false once f is 0 or less.
  bool decrementDnDFactor(double step, int& x, int& y);
  void setDnDPoints(int startX, int startY, int endX, int endY) {
    startX_ = startX;
    startY_ = startY;
    endX_ = endX;
    endY_ = endY;
  }
  void setDnDFactor(double factor) { dndFactor_ = factor; }

 private:
  int startX_ = 0, startY_ = 0;
  int endX_ = 0, endY_ = 0;
  double dndFactor_ = 1.0;
};

#endif  // OX_GUI_WIDGETS_CAPPLICATIONROOT_H
