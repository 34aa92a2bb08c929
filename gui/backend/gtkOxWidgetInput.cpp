// Event translation, painting, mouse capture and pointer queries of
// gtkOxWidget.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>

#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"

namespace {

// Pointer motion, motion hints, button press and release.
constexpr GdkEventMask captureMask =
    GdkEventMask(GDK_POINTER_MOTION_MASK | GDK_POINTER_MOTION_HINT_MASK | GDK_BUTTON_PRESS_MASK |
                 GDK_BUTTON_RELEASE_MASK);

// The mouse buttons as GDK numbers them.
constexpr guint leftButton = 1;
constexpr guint middleButton = 2;
constexpr guint rightButton = 3;

GdkModifierType pointerState() {
  GdkModifierType state = GdkModifierType(0);
  GdkWindow* root = gdk_get_default_root_window();
  if (root != nullptr) gdk_window_get_pointer(root, nullptr, nullptr, &state);
  return state;
}

// While a motion or a crossing is handled, the buttons and modifiers held
// when it was made: a busy program meets the motion in its queue after the
// server has taken the press that followed it, and that press, asked of the
// pointer, would make a plain move a drag that takes the press for itself.
// Every other moment asks the pointer.
GdkModifierType pointerEventState() {
  GdkEvent* event = gtk_get_current_event();
  if (event == nullptr) return pointerState();
  GdkModifierType state = GdkModifierType(0);
  bool made = true;
  switch (event->type) {
    case GDK_MOTION_NOTIFY: state = GdkModifierType(event->motion.state); break;
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY: state = GdkModifierType(event->crossing.state); break;
    default: made = false; break;
  }
  gdk_event_free(event);
  return made ? state : pointerState();
}

// While a key press or release is handled, the modifiers held when that key
// was typed: keys typed ahead of a busy program wait in its queue, and the
// Control pressed for the next shortcut is not theirs. A modifier key's own
// event and every other moment ask the pointer.
GdkModifierType modifierState() {
  GdkEvent* event = gtk_get_current_event();
  if (event == nullptr) return pointerState();
  const bool typed = (event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE) && !event->key.is_modifier;
  const GdkModifierType state = GdkModifierType(event->key.state);
  gdk_event_free(event);
  return typed ? state : pointerState();
}

// The page step of Control+PageUp (-1) and Control+PageDown (1), 0 for any
// other key; Shift or Alt with them make another key.
int notebookPageStep(const GdkEventKey* event) {
  constexpr guint modifiers = GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK;
  if ((event->state & modifiers) != GDK_CONTROL_MASK) return 0;
  switch (event->keyval) {
    case GDK_Page_Up:
    case GDK_KP_Page_Up: return -1;
    case GDK_Page_Down:
    case GDK_KP_Page_Down: return 1;
    default: return 0;
  }
}

}  // namespace

void gtkOxWidget::virtualPosition(double wx, double wy, int& x, int& y) const {
  int vx, vy;
  getWidgetViewStart(vx, vy);
  x = static_cast<int>(std::trunc(wx + vx));
  y = static_cast<int>(std::trunc(wy + vy));
}

// --- keys ---

bool gtkOxWidget::handleKeyPress(GdkEventKey* event) {
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  return keyDownFromChild(code, text);
}

bool gtkOxWidget::handleNotebookPageKey(const GdkEventKey* event) {
  const int step = event != nullptr && event->type == GDK_KEY_PRESS ? notebookPageStep(event) : 0;
  if (step == 0 || widget_ == nullptr) return false;
  GtkWidget* window = gtk_widget_get_toplevel(widget_);
  // A floating page's window is its own: the notebook it came from stays.
  for (gtkOxWidget* around = getWidgetAroundForPageKeys(); around != nullptr;
       around = around->getWidgetAroundForPageKeys()) {
    if (around->widget_ == nullptr || gtk_widget_get_toplevel(around->widget_) != window) return false;
    if (around->switchPageFromKeyboard(step)) return true;
  }
  return false;
}

gtkOxWidget* gtkOxWidget::getWidgetAroundForPageKeys() const {
  if (gtkOxWidget* parent = getParentWidgetPtr(); parent != nullptr) return parent;
  // An embedded editor's or viewer's tree ends at its own top widget; the
  // notebook that shows it as a page lies in the host's tree.
  for (GtkWidget* holder = widget_ != nullptr ? gtk_widget_get_parent(widget_) : nullptr; holder != nullptr;
       holder = gtk_widget_get_parent(holder))
    if (gtkOxWidget* host = frameworkWidgetOf(holder); host != nullptr) return host;
  return nullptr;
}

void gtkOxWidget::handleKeyRelease(GdkEventKey* event) {
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  keyUpFromChild(code, text, false);
}

// --- buttons, motion, wheel ---

void gtkOxWidget::handleButtonPressed(GdkEventButton* event) {
  int x, y;
  virtualPosition(event->x, event->y, x, y);
  root_->setCurrentPointerEvent(reinterpret_cast<GdkEvent*>(event));
  root_->setLastMouseButton(static_cast<int>(event->button));
  if (event->type == GDK_BUTTON_PRESS && event->button >= 1 && event->button <= 3 && widget_ != nullptr) {
    // The press's own grab is the X server's, which ends at the release
    // however long the release waits in the queue: an explicit grab here
    // would last until the release is handled, and a press made while the
    // GUI thread is busy (a double click that plots) would go to this widget.
    if (widget_->window != nullptr) root_->setMouseCaptureWidget(this);
    gtk_widget_grab_focus(widget_);
    switch (event->button) {
      case leftButton:
        if (!handleLeftDownInAlienChildren(x, y)) onEvtLeftDown(x, y);
        break;
      case middleButton:
        if (!handleMiddleDownInAlienChildren(x, y)) on_middleDown(x, y);
        break;
      default:
        if (!handleRightDownInAlienChildren(x, y)) on_rightDown(x, y);
        break;
    }
    // GTK hides a shown tip at a press; a tip applied from the queue after
    // it (a child entered by the press itself) would show it again.
    if (!toolTip_.empty()) {
      stopToolTip();
      toolTipHeld_ = true;
    }
  }
  root_->setCurrentPointerEvent(nullptr);
}

void gtkOxWidget::handleButtonReleased(GdkEventButton* event) {
  int x, y;
  virtualPosition(event->x, event->y, x, y);
  switch (event->button) {
    case leftButton:
      if (!handleLeftUpInAlienChildren(x, y)) on_leftUp(x, y);
      break;
    case middleButton:
      if (!handleMiddleUpInAlienChildren(x, y)) on_middleUp(x, y);
      break;
    case rightButton:
      if (!handleRightUpInAlienChildren(x, y)) on_rightUp(x, y);
      break;
    default:
      break;
  }
  if (root_->getMouseCaptureWidget() == this) root_->releaseMouseCapture();
}

void gtkOxWidget::handleMotion(GdkEventMotion* event) {
  if (widget_ == nullptr || event->window != widget_->window) return;
  int x, y;
  virtualPosition(event->x, event->y, x, y);
  root_->setCurrentPointerEvent(reinterpret_cast<GdkEvent*>(event));
  const bool taken = root_->getMouseCaptureWidget() == this ? handleMotionInCurrentAlienChildren(x, y)
                                                            : handleMotionInAlienChildren(x, y);
  if (!taken) on_motion(x, y);
  root_->setCurrentPointerEvent(nullptr);
  // Under the motion-hint mask GDK sends the next motion only after a query
  // (GDK's own for windows it emulates on the client side).
  gdk_event_request_motions(event);
  gdk_display_get_pointer(gdk_display_get_default(), nullptr, nullptr, nullptr, nullptr);
}

bool gtkOxWidget::handleMouseWheel(GdkEventScroll* event) {
  if (event->direction == GDK_SCROLL_UP) return mouseWheelFromChild(120);
  if (event->direction == GDK_SCROLL_DOWN) return mouseWheelFromChild(-120);
  return false;
}

void gtkOxWidget::handleEnterWindow(GdkEventCrossing* event) {
  int x = 0, y = 0;
  if (GdkWindow* window = getDrawableWindow()) gdk_window_get_pointer(window, &x, &y, nullptr);
  widgetEntered(x, y);
  if (toolTipHeld_ && event->mode == GDK_CROSSING_NORMAL) {
    toolTipHeld_ = false;
    if (!toolTip_.empty()) insertCommandEvent(toolTipCommandEvent);
  }
  // A pointer that jumps in brings only this enter, no motion: the
  // light-weight child under it is entered now, so that the tip and the
  // hover face are its own and not those of the child hovered before.
  if (root_->getMouseCaptureWidget() != this) {
    int vx, vy;
    virtualPosition(x, y, vx, vy);
    handleMotionInAlienChildren(vx, vy);
  }
}

void gtkOxWidget::handleLeaveWindow(GdkEventCrossing*) {
  int x = 0, y = 0;
  if (GdkWindow* window = getDrawableWindow()) gdk_window_get_pointer(window, &x, &y, nullptr);
  widgetLeft(x, y);
  clearCurrentAlientWidget();
}

// --- size negotiation ---

void gtkOxWidget::handleSizeRequest(GtkRequisition* requisition) {
  int width, height;
  getSizeWH(width, height);
  requisition->width = std::max(width, 2);
  requisition->height = std::max(height, 2);
}

void gtkOxWidget::handleSizeAllocation(GtkAllocation* allocation) {
  const int width = std::max(allocation->width, 1);
  const int height = std::max(allocation->height, 1);
  int oldWidth, oldHeight;
  getSizeWH(oldWidth, oldHeight);
  const bool changed = width != oldWidth || height != oldHeight;
  if (changed) setSizeWH(width, height);
  if (widget_ == nullptr || !GTK_WIDGET_REALIZED(widget_)) {
    layoutPending_ = true;
  } else {
    generateLayoutImpl(width, height, true);
    if (changed) {
      stopToolTip();
      setWidgetClientSize(width, height);
      on_size(width, height);
    }
  }
  if (widget_ == nullptr) return;
  gtkOxWidget* parent = getParentWidgetPtr();
  if (parent == nullptr || gtk_widget_get_parent(widget_) != parent->widget_)
    gtk_widget_set_size_request(widget_, width, height);
}

// --- painting ---

void gtkOxWidget::handleExpose() {
  on_display();
  setFlagRedrawRequired(false);
}

void gtkOxWidget::redrawRequired(bool redraw, bool children) {
  if (redraw) {
    setFlagRedrawRequired(true);
    if (children) setFlagRedrawRequiredRecursively(true);
  }
  eventuallyRedraw(true, children);
}

void gtkOxWidget::eventuallyRedraw(bool, bool children) {
  if (widget_ == nullptr) return;
  if (children || widget_->window == nullptr) {
    gtk_widget_queue_draw(widget_);
    return;
  }
  int width, height;
  getSizeWH(width, height);
  GdkRectangle area = {0, 0, width, height};
  gdk_window_invalidate_rect(widget_->window, &area, FALSE);
}

gtkOxDrawableBitmap* gtkOxWidget::getBitmapBuffer() {
  int width, height;
  getSizeWH(width, height);
  return bitmapBuffer(width, height);
}

gtkOxDrawableBitmap* gtkOxWidget::bitmapBuffer(int width, int height) {
  if (!bitmapBuffer_) bitmapBuffer_ = std::make_unique<gtkOxDrawableBitmap>();
  if (bitmapBuffer_->getSurface() == nullptr || bitmapBuffer_->getWidth() != width ||
      bitmapBuffer_->getHeight() != height)
    bitmapBuffer_->createBitmap(this, width, height);
  return bitmapBuffer_.get();
}

void gtkOxWidget::drawBufferedBitmap() {
  gtkOxDrawableBitmap* buffer = getBitmapBuffer();
  GdkWindow* window = getDrawableWindow();
  if (window == nullptr || buffer->getSurface() == nullptr) return;
  cairo_t* cr = gdk_cairo_create(window);
  cairo_set_source_surface(cr, buffer->getSurface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void gtkOxWidget::getUpdateRegion(int& x, int& y, int&, int&) const {
  int vx, vy;
  getWidgetViewStart(vx, vy);
  x += vx;
  y += vy;
}

// --- capture ---

void gtkOxWidget::getMouseCapture() {
  GdkWindow* window = getDrawableWindow();
  if (window == nullptr) return;
  gdk_pointer_grab(window, FALSE, captureMask, nullptr, nullptr, GDK_CURRENT_TIME);
  root_->setMouseCaptureWidget(this);
}

void gtkOxWidget::releaseMouseCapture() {
  if (root_->getMouseCaptureWidget() == this) root_->releaseMouseCapture();
}

bool gtkOxWidget::checkWidgetHasMouseCapture(bool children) const {
  if (root_->getMouseCaptureWidget() == this) return true;
  return children && checkIfChildrenHaveMouseCapture();
}

void gtkOxWidget::handleMouseCapureLost() {
  if (root_->getMouseCaptureWidget() == this) root_->setMouseCaptureWidget(nullptr);
}

// --- pointer and modifiers ---

void gtkOxWidget::getMouseStatus(bool& left, bool& right, bool& ctrl, bool& shift, bool& alt) const {
  const GdkModifierType state = pointerEventState();
  left = (state & GDK_BUTTON1_MASK) != 0;
  right = (state & GDK_BUTTON3_MASK) != 0;
  ctrl = (state & GDK_CONTROL_MASK) != 0;
  shift = (state & GDK_SHIFT_MASK) != 0;
  alt = (state & GDK_MOD1_MASK) != 0;
}

void gtkOxWidget::getMouseStatus(bool& left, bool& right, bool& ctrl, bool& shift) const {
  bool alt;
  getMouseStatus(left, right, ctrl, shift, alt);
}

bool gtkOxWidget::checkShiftIsDown() const { return (modifierState() & GDK_SHIFT_MASK) != 0; }
bool gtkOxWidget::checkCtrlIsDown() const { return (modifierState() & GDK_CONTROL_MASK) != 0; }
bool gtkOxWidget::checkAltIsDown() const { return (modifierState() & GDK_MOD1_MASK) != 0; }

void gtkOxWidget::getMousePositionOnScreen(int& x, int& y) const {
  x = y = 0;
  GdkWindow* root = gdk_get_default_root_window();
  if (root != nullptr) gdk_window_get_pointer(root, &x, &y, nullptr);
}

void gtkOxWidget::getMousePositionOnWidget(int& x, int& y) const {
  getMousePositionOnScreen(x, y);
  int ox, oy;
  getWidgetScreenPosition(ox, oy);
  x -= ox;
  y -= oy;
}

bool gtkOxWidget::checkMouseIsOverWidget() const {
  int x, y;
  return checkMouseIsOverWidget(x, y);
}

bool gtkOxWidget::checkPointerIsOnWidgetWindow() const {
  GdkWindow* own = getDrawableWindow();
  if (own == nullptr || !checkWidgetIsShown() || !checkMouseIsOverWidget()) return false;
  // The rectangle alone also holds where a menu, a dialogue or another
  // program's window lies over the widget.
  return gdk_window_at_pointer(nullptr, nullptr) == own;
}

bool gtkOxWidget::checkMouseIsOverWidget(int& x, int& y) const {
  getMousePositionOnWidget(x, y);
  int width, height;
  getSizeWH(width, height);
  return x >= 0 && x <= width && y >= 0 && y <= height;
}
