#ifndef OX_GUI_FRAMEWORK_COXBOXSIZERVIRTUAL_H
#define OX_GUI_FRAMEWORK_COXBOXSIZERVIRTUAL_H

#include <string>

#include "gui/framework/oxSystemSettingsTypes.h"

// What the box sizer, the widget template and the scroll bars ask of a
// child: native widgets, light-weight children, scroll bars and side-bar
// pages implement it as a second base. Positions are in the parent's
// coordinates; a maximum of 0 means no maximum.
class cOxBoxSizerVirtual {
 public:
  virtual ~cOxBoxSizerVirtual() = default;

  virtual void boxSizerVirtualGetWidgetPositionAndSize(int& x, int& y, int& width, int& height) const = 0;
  // The child limits the size to its minimum of 1 and its positive maximum.
  virtual void boxSizerVirtualResizeWidget(int x, int y, int width, int height) = 0;
  virtual bool boxSizerVirtualCheckIsInWidgetBBoxInParentCoordinates(int x, int y) const = 0;
  virtual bool boxSizerVirtualCheckWidgetIsShown() = 0;
  // Takes part in layouts.
  virtual bool boxSizerVirtualCheckWidgetIsVisibleToSizer() const = 0;
  // Sets that flag without showing or hiding.
  virtual void boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(bool visible) = 0;
  virtual bool boxSizerVirtualCheckWidgetLayoutHasBeenMessedUp() const { return false; }
  virtual void boxSizerVirtualGetWidgetMinimumSize(int& width, int& height) const = 0;
  virtual void boxSizerVirtualGetWidgetMaximumSize(int& width, int& height) const = 0;
  // Scrollable children may get less than their minimum in that direction.
  virtual bool boxSizerVirtualCheckIsScrollableHor() const = 0;
  virtual bool boxSizerVirtualCheckIsScrollableVer() const = 0;
  virtual void boxSizerVirtualShowWidget() = 0;
  virtual void boxSizerVirtualHideWidget() = 0;
  virtual void boxSizerVirtualRaiseWidget() = 0;
  virtual void boxSizerVirtualLowerWidget() = 0;
  virtual void boxSizerVirtualGetWidgetOptimumSize(int& width, int& height, int, int) = 0;
  virtual bool boxSizerVirtualSetFocusToWidget() = 0;
  virtual void boxSizerVirtualClearFocusFromWidget() {}
  virtual bool boxSizerVirtualCheckWidgetHasFocus() = 0;
  virtual bool boxSizerVirtualCheckWidgetOrChildHasFocus() const = 0;
  virtual std::string boxSizerVirtualGetLabel() const = 0;
  virtual void boxSizerVirtualRedrawRequired(bool, bool) = 0;
  virtual bool boxSizerVirtualCheckMouseIsOverWidget() const = 0;
  virtual void boxSizerVirtualSetWidgetColours(unsigned int, unsigned int) = 0;
  virtual void boxSizerVirtualEnableWidget(bool, oxSystemSettings::cursor_type) = 0;
  virtual bool boxSizerVirtualGetFlagEnabled() const = 0;
  // Pixels per scroll step (scroll bars).
  virtual int boxSizerVirtualGetScrollPixelPerStep() const { return 0; }
  virtual void boxSizerVirtualSetFlagTkStyle(bool) {}
  virtual bool boxSizerVirtualKeyDownFromParent(oxSystemSettings::key_code_type, const std::string&) { return false; }
  virtual bool boxSizerVirtualMouseWheelFromParent(int) { return false; }
  // A scroll bar must show the parent's new view start.
  virtual void boxSizerVirtualScrollbarUpdateRequired() {}
  virtual void boxSizerVirtualUnregisterDropTarget() {}
  // One step of focus traversal: while searching, the focused child gives
  // the focus up and ends the search; then each focusable child counts steps
  // down and takes the focus when the count runs out.
  virtual bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool takeFocus) = 0;
  virtual bool boxSizerVirtualCheckParentWidgetCorresponds() const = 0;
};

#endif  // OX_GUI_FRAMEWORK_COXBOXSIZERVIRTUAL_H
