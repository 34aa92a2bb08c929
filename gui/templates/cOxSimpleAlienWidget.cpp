/*
 * Connects a child without a native window to the host that draws and feeds it. Requests go
 * outward: getEffectiveParent climbs to the nearest host, which then serves redraw, tool tip,
 * menu, pointer and focus calls. Mouse events come inward in host coordinates, and the handle
 * methods subtract the child's position before calling its own handlers. handleMotion also keeps
 * the entered state and the host's tool tip in step.
 */
#include "gui/templates/cOxSimpleAlienWidget.h"

#include "gui/backend/gtkOxWidget.h"

cOxSimpleAlienWidget::cOxSimpleAlienWidget(gtkOxWidget* host) : cOxWidgetSizes(host->globalTimer()), host_(host) {
  host_->pushBackAlien(this);
}

// host_ stays null, so the destructor touches no list and getEffectiveParent climbs through
// parentChild_. That pointer is not owned, so the parent must outlive this child.
cOxSimpleAlienWidget::cOxSimpleAlienWidget(cOxSimpleAlienWidget* parent)
    : cOxWidgetSizes(parent->globalTimer()), host_(nullptr), parentChild_(parent) {}

cOxSimpleAlienWidget::~cOxSimpleAlienWidget() {
  removeFromGlobalTimer();
  // The host empties its list before deleting its children, so this call then finds nothing and
  // cannot disturb the host's loop.
  if (host_ != nullptr) host_->eraseAlien(this);
}

gtkOxWidget* cOxSimpleAlienWidget::getEffectiveParent() const {
  for (const cOxSimpleAlienWidget* w = this; w != nullptr; w = w->parentChild_)
    if (w->host_ != nullptr) return w->host_;
  return nullptr;
}

void cOxSimpleAlienWidget::redrawRequired(bool redraw, bool) {
  if (gtkOxWidget* host = getEffectiveParent()) host->redrawRequired(redraw, false);
}

void cOxSimpleAlienWidget::resizeWidget(int x, int y, int width, int height) {
  setPosXY(x, y);
  setSizeWH(width, height);
  // Runs last, so a handler that reads the geometry finds the new values.
  on_size(width, height);
}

void cOxSimpleAlienWidget::boxSizerVirtualGetWidgetPositionAndSize(int& x, int& y, int& w, int& h) const {
  getPosXY(x, y);
  getSizeWH(w, h);
}

// --- mouse ---

void cOxSimpleAlienWidget::handleLeftDown(int x, int y) {
  int px, py;
  getPosXY(px, py);
  // With the child at (40, 10), a press at (50, 30) arrives as (10, 20). Bounds are not tested
  // here; the host has already chosen the child through handleMotion.
  onEvtLeftDown(x - px, y - py);
}

void cOxSimpleAlienWidget::handleLeftUp(int x, int y) {
  int px, py;
  getPosXY(px, py);
  on_leftUp(x - px, y - py);
}

void cOxSimpleAlienWidget::handleMiddleDown(int x, int y) {
  int px, py;
  getPosXY(px, py);
  on_middleDown(x - px, y - py);
}

void cOxSimpleAlienWidget::handleMiddleUp(int x, int y) {
  int px, py;
  getPosXY(px, py);
  on_middleUp(x - px, y - py);
}

void cOxSimpleAlienWidget::handleRightDown(int x, int y) {
  int px, py;
  getPosXY(px, py);
  on_rightDown(x - px, y - py);
}

void cOxSimpleAlienWidget::handleRightUp(int x, int y) {
  int px, py;
  getPosXY(px, py);
  on_rightUp(x - px, y - py);
}

bool cOxSimpleAlienWidget::handleMotionWithMouseCapture(int x, int y) {
  int px, py;
  getPosXY(px, py);
  // During a capture the pointer may be outside the child, so handlers can receive negative
  // coordinates or ones beyond its size.
  on_motion(x - px, y - py);
  return true;
}

bool cOxSimpleAlienWidget::handleMotion(int x, int y) {
  if (!getFlagShown()) return false;
  int px, py, w, h;
  getPosXY(px, py);
  getSizeWH(w, h);
  const int cx = x - px, cy = y - py;
  gtkOxWidget* host = getEffectiveParent();
  // Right and bottom limits are exclusive: a width of 20 accepts cx from 0 to 19, so adjoining
  // children never both claim a point.
  if (cx >= 0 && cx < w && cy >= 0 && cy < h) {
    if (!getFlagEntered()) {
      // The host is not left when the pointer moves onto one of its
      // children: leaving would make the host drop this child again.
      if (host != nullptr && globalTimer().getEnteredWidget() == host) globalTimer().setEnteredWidget(nullptr);
      setFlagsEnterLeave(true, false, cx, cy);
      // A disabled child names itself too: the host's tip is the child's.
      if (host != nullptr) host->setToolTipText(toolTip_);
    }
    on_motion(cx, cy);
    return true;
  }
  // The host asks its current child first, so the old tip is cleared here before the next child
  // sets its own.
  if (getFlagEntered()) {
    setFlagsEnterLeave(false, true, 0, 0);
    if (host != nullptr) host->setToolTipText("");
  }
  return false;
}

void cOxSimpleAlienWidget::leaveWithHost() {
  // Read before the flags change, since the call below resets it. A child that was not entered
  // must leave the tip alone, as it may belong to a sibling.
  const bool entered = getFlagEntered();
  setFlagsEnterLeave(false, true, 0, 0);
  if (!entered) return;
  if (gtkOxWidget* host = getEffectiveParent()) host->setToolTipText("");
}

// --- pointer ---

void cOxSimpleAlienWidget::getMousePositionOnWidget(int& x, int& y) const {
  // Without a host the zeros remain, and a child at (40, 10) reports (-40, -10).
  x = y = 0;
  if (gtkOxWidget* host = getEffectiveParent()) host->getMousePositionOnWidget(x, y);
  int px, py;
  getPosXY(px, py);
  x -= px;
  y -= py;
}

void cOxSimpleAlienWidget::getMousePositionOnScreen(int& x, int& y) const {
  x = y = 0;
  if (gtkOxWidget* host = getEffectiveParent()) host->getMousePositionOnScreen(x, y);
}

void cOxSimpleAlienWidget::getWidgetScreenPosition(int& x, int& y) const {
  x = y = 0;
  if (gtkOxWidget* host = getEffectiveParent()) host->getWidgetScreenPosition(x, y);
  int px, py;
  getPosXY(px, py);
  x += px;
  y += py;
}

bool cOxSimpleAlienWidget::checkMouseIsOverWidget() const {
  int x, y;
  return checkMouseIsOverWidget(x, y);
}

bool cOxSimpleAlienWidget::checkMouseIsOverWidget(int& x, int& y) const {
  // Returns before x and y are written, so callers may use them only after a true result.
  if (getEffectiveParent() == nullptr) return false;
  getMousePositionOnWidget(x, y);
  return checkIsInBBox(x, y);
}

// --- host services ---

void cOxSimpleAlienWidget::registerEventHandlers(bool expose, bool mouse, bool enterLeave, bool keys, bool fifth,
                                                 bool focus) {
  if (gtkOxWidget* host = getEffectiveParent())
    host->registerEventHandlers(expose, mouse, enterLeave, keys, fifth, focus);
}

bool cOxSimpleAlienWidget::showPopupMenuDialog(ox3::cOxMenuEntry& menu, int& chosen) {
  // Set first so that a missing host looks like a dismissed menu: true with chosen 0.
  chosen = 0;
  gtkOxWidget* host = getEffectiveParent();
  return host == nullptr || host->showPopupMenuDialog(menu, chosen);
}

bool cOxSimpleAlienWidget::showPopupMenuDialog(ox3::cOxMenuEntry& menu, int x, int y, int& chosen) {
  chosen = 0;
  gtkOxWidget* host = getEffectiveParent();
  return host == nullptr || host->showPopupMenuDialog(menu, x, y, chosen);
}

bool cOxSimpleAlienWidget::checkPopupMenuIsShown() const {
  gtkOxWidget* host = getEffectiveParent();
  return host != nullptr && host->checkPopupMenuIsShown(false);
}

void cOxSimpleAlienWidget::hidePopupMenu() {}

void cOxSimpleAlienWidget::commandEventFromChild(long id) {
  gtkOxWidget* host = getEffectiveParent();
  if (host == nullptr) return;
  // A forwarding host passes the command to its ancestors, starting at its parent. Otherwise
  // forwardCommandEvent stops climbing at once and the host's own on_commandEvent receives it.
  if (host->getFlagForwardCommandEvents())
    host->commandEventFromChild(id);
  else
    host->forwardCommandEvent(id);
}

// --- focus ---

bool cOxSimpleAlienWidget::hostHasFocus() const {
  gtkOxWidget* host = getEffectiveParent();
  return host != nullptr && host->checkWidgetHasFocus();
}

bool cOxSimpleAlienWidget::boxSizerVirtualSetFocusToWidget() {
  // A nested child focuses its parent child first, and that call recurses up to the host. Each
  // level on the way is therefore marked focused, the outermost before the inner ones.
  if (parentChild_ != nullptr && host_ == nullptr)
    parentChild_->boxSizerVirtualSetFocusToWidget();
  else if (host_ != nullptr)
    host_->boxSizerVirtualSetFocusToWidget();
  focus_ = true;
  on_focusIn();
  return true;
}

void cOxSimpleAlienWidget::boxSizerVirtualClearFocusFromWidget() {
  // The host clears all its children in one loop; this keeps on_focusLost from reaching those that
  // had no focus.
  if (!focus_) return;
  focus_ = false;
  on_focusLost();
}

// focus_ alone is not enough: it can stay set while the host lacks the toolkit focus, and the
// answer is false until the host regains it.
bool cOxSimpleAlienWidget::boxSizerVirtualCheckWidgetHasFocus() { return focus_ && hostHasFocus(); }

bool cOxSimpleAlienWidget::boxSizerVirtualCheckWidgetOrChildHasFocus() const { return focus_ && hostHasFocus(); }
