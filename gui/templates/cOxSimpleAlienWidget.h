#ifndef OX_GUI_TEMPLATES_COXSIMPLEALIENWIDGET_H
#define OX_GUI_TEMPLATES_COXSIMPLEALIENWIDGET_H

#include <string>

#include "base/text/cOxString.h"
#include "gui/framework/cOxBoxSizerVirtual.h"
#include "gui/framework/cOxWidgetSizes.h"
#include "gui/framework/oxSystemSettingsTypes.h"

class gtkOxWidget;
class gtkOxBufferedDrawContext;
namespace ox3 {
class cOxMenuEntry;
}

// A light-weight child: a widget without a native window, drawn by its
// host (a gtkOxWidget) into the host's buffered context and fed the host's
// mouse and key events. It has the full geometry record and the box-sizer
// child interface, so the host's sizer lays it out like a native child.
// Redraw, tool tips, pop-up menus, pointer queries and keyboard focus go
// through the host.
//
// The host's light-weight list owns the child (the host deletes it with
// itself); the destructor takes it out of that list. A nested child (built
// on another light-weight child) is in no list: its parent child draws and
// feeds it. Positions are in the host's coordinates. Operations that need a
// host do nothing, or answer false, without one. GUI thread only.
class cOxSimpleAlienWidget : public cOxWidgetSizes, public cOxBoxSizerVirtual {
 public:
  explicit cOxSimpleAlienWidget(gtkOxWidget* host);
  explicit cOxSimpleAlienWidget(cOxSimpleAlienWidget* parent);
  ~cOxSimpleAlienWidget() override;
  cOxSimpleAlienWidget(const cOxSimpleAlienWidget&) = delete;
  cOxSimpleAlienWidget& operator=(const cOxSimpleAlienWidget&) = delete;

  // Draws the child at its position plus (x, y) into the host's context.
  virtual void on_displayAlien(gtkOxBufferedDrawContext& dc, int x, int y) = 0;

  // The host, or for a nested child the host of the nearest parent child
  // that has one.
  gtkOxWidget* getEffectiveParent() const;
  gtkOxWidget* getHostWidget() const { return host_; }

  // --- event handler ---
  void on_timerOccurredInThread() override {}
  void eventuallyRedraw(bool, bool) override {}
  // The host repaints, and with it every shown child.
  void redrawRequired(bool redraw, bool children) override;
  std::string getWidgetLabel() const override { return label_; }
  void setWidgetLabel(const std::string& label) { label_ = label; }
  const ox3::cOxString& getToolTipText() const { return toolTip_; }
  void setToolTipText(const ox3::cOxString& text) { toolTip_ = text; }

  // --- geometry ---
  // Sizes below 1 become 1; on_size gets the values as passed. The maximum
  // size is not applied.
  void resizeWidget(int x, int y, int width, int height);
  void getWidgetPosition(int& x, int& y) const { getPosXY(x, y); }

  // --- mouse (host coordinates; called by the host) ---
  // Double clicks are detected per child.
  void handleLeftDown(int x, int y);
  void handleLeftUp(int x, int y);
  void handleMiddleDown(int x, int y);
  void handleMiddleUp(int x, int y);
  void handleRightDown(int x, int y);
  void handleRightUp(int x, int y);
  bool handleMotionWithMouseCapture(int x, int y);
  // Enters or leaves the child (showing or clearing the host's tool tip)
  // and passes motion inside it on; true when the point lies in the shown
  // child, whose row and column 0 count as inside.
  bool handleMotion(int x, int y);
  // Marks the child left when its host is left (or a menu takes the
  // pointer); an entered child takes its tip off the host.
  void leaveWithHost();

  // --- pointer ---
  // The host's pointer position minus the child's position.
  void getMousePositionOnWidget(int& x, int& y) const;
  void getMousePositionOnScreen(int& x, int& y) const;
  void getWidgetScreenPosition(int& x, int& y) const;
  // Strictly inside.
  bool checkMouseIsOverWidget() const;
  bool checkMouseIsOverWidget(int& x, int& y) const;

  // --- host services ---
  void registerEventHandlers(bool expose, bool mouse, bool enterLeave, bool keys, bool fifth, bool focus);
  // Always true; chosen is 0 when the menu was dismissed.
  bool showPopupMenuDialog(ox3::cOxMenuEntry& menu, int& chosen);
  bool showPopupMenuDialog(ox3::cOxMenuEntry& menu, int x, int y, int& chosen);
  bool checkPopupMenuIsShown() const;
  void hidePopupMenu();
  void activatePopupMenu(cOxSimpleAlienWidget*, const ox3::cOxMenuEntry&) {}
  // To the host's owner, or to the host itself when the host keeps its
  // commands.
  void commandEventFromChild(long id);

  // --- the child interface ---
  void boxSizerVirtualGetWidgetPositionAndSize(int& x, int& y, int& w, int& h) const override;
  void boxSizerVirtualResizeWidget(int x, int y, int w, int h) override { resizeWidget(x, y, w, h); }
  bool boxSizerVirtualCheckIsInWidgetBBoxInParentCoordinates(int, int) const override { return false; }
  bool boxSizerVirtualCheckWidgetIsShown() override { return getFlagShown(); }
  bool boxSizerVirtualCheckWidgetIsVisibleToSizer() const override { return getFlagShown(); }
  void boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(bool visible) override { setFlagShown(visible); }
  void boxSizerVirtualGetWidgetMinimumSize(int& w, int& h) const override { getWidgetMinimumSize(w, h); }
  void boxSizerVirtualGetWidgetMaximumSize(int& w, int& h) const override { getWidgetMaximumSize(w, h); }
  bool boxSizerVirtualCheckIsScrollableHor() const override { return false; }
  bool boxSizerVirtualCheckIsScrollableVer() const override { return false; }
  void boxSizerVirtualShowWidget() override { setFlagShown(true); }
  void boxSizerVirtualHideWidget() override { setFlagShown(false); }
  void boxSizerVirtualRaiseWidget() override {}
  void boxSizerVirtualLowerWidget() override {}
  void boxSizerVirtualGetWidgetOptimumSize(int& w, int& h, int, int) override { getWidgetMinimumSize(w, h); }
  // The host takes the toolkit focus, then the child its own.
  bool boxSizerVirtualSetFocusToWidget() override;
  void boxSizerVirtualClearFocusFromWidget() override;
  // The child's focus while the host has the toolkit focus.
  bool boxSizerVirtualCheckWidgetHasFocus() override;
  bool boxSizerVirtualCheckWidgetOrChildHasFocus() const override;
  std::string boxSizerVirtualGetLabel() const override { return label_; }
  void boxSizerVirtualRedrawRequired(bool redraw, bool children) override { redrawRequired(redraw, children); }
  void boxSizerVirtualScrollbarUpdateRequired() override {}
  bool boxSizerVirtualCheckMouseIsOverWidget() const override { return checkMouseIsOverWidget(); }
  void boxSizerVirtualSetWidgetColours(unsigned, unsigned) override {}
  // A light-weight child stays enabled for the sizer.
  void boxSizerVirtualEnableWidget(bool, oxSystemSettings::cursor_type) override {}
  bool boxSizerVirtualGetFlagEnabled() const override { return true; }
  bool boxSizerVirtualCheckParentWidgetCorresponds() const override { return true; }
  bool boxSizerVirtualSetFocusForTraversal(int&, bool, bool&, bool) override { return false; }

 private:
  bool hostHasFocus() const;

  gtkOxWidget* host_;
  cOxSimpleAlienWidget* parentChild_ = nullptr;
  std::string label_;
  ox3::cOxString toolTip_;
  bool focus_ = false;
};

#endif  // OX_GUI_TEMPLATES_COXSIMPLEALIENWIDGET_H
