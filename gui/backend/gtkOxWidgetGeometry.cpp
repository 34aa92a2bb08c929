// Geometry, visibility, enabling, focus, layout and reparenting of
// gtkOxWidget.
#include <algorithm>
#include <vector>

#include "gui/backend/gtkOxWidget.h"

// Keeps the geometry, visibility, enabling and parent recorded on the object in step with the GTK
// widget in widget_. Setters such as setSizeWH and setPosXY change the record, and GTK is told
// separately, so a change of geometry has to do both, as resizeWidget does. Layout needs a
// realized widget; before that, layoutPending_ only notes that one is due. Scrollbars and the
// corner that lie beside the widget, rather than inside it, follow it to a new parent.
bool gtkOxWidget::getParentWidgetSize(int& width, int& height) const {
  gtkOxWidget* parent = getParentWidgetPtr();
  if (parent == nullptr) return false;
  parent->getSizeWH(width, height);
  return true;
}

bool gtkOxWidget::resizeWidget(int width, int height) {
  int x, y;
  getPosXY(x, y);
  return resizeWidget(x, y, width, height);
}

// Returns true only when the size or position changed; a null widget_ or identical geometry gives
// false.
bool gtkOxWidget::resizeWidget(int x, int y, int width, int height) {
  int maxWidth, maxHeight;
  getWidgetMaximumSize(maxWidth, maxHeight);
  // The lower bound comes first, and a maximum of zero or less sets no limit. With a maximum of
  // 300 by 0, a request for 500 by 0 becomes 300 by 1.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (maxWidth > 0) width = std::min(width, maxWidth);
  if (maxHeight > 0) height = std::min(height, maxHeight);
  if (widget_ == nullptr) return false;

  int oldX, oldY, oldWidth, oldHeight;
  getWidgetPositionAndSize(oldX, oldY, oldWidth, oldHeight);
  const bool sizeChanged = width != oldWidth || height != oldHeight;
  const bool moved = x != oldX || y != oldY;
  if (!sizeChanged && !moved) return false;
  // Recorded before the layout and GTK calls below, so that code they reach reads the new size
  // from getSizeWH.
  if (sizeChanged) setSizeWH(width, height);
  if (moved) setPosXY(x, y);

  int clientWidth = width, clientHeight = height;
  if (sizeChanged) {
    setWidgetClientSize(width, height);
    if (GTK_WIDGET_REALIZED(widget_)) {
      generateLayoutImpl(width, height, true);
      // Scrollbars outside the widget take their room from its full size, so GTK gets what the
      // layout left. If a width of 200 leaves a client width of 185, the size request, the
      // allocation and on_size all use 185.
      if (!getFlagScrollbarIsAChild()) getWidgetClientSize(clientWidth, clientHeight);
    } else {
      layoutPending_ = true;
    }
    // Tested again after the layout calls because GTK is handed widget_ next. The new geometry is
    // already recorded, hence true.
    if (widget_ == nullptr) return true;
    gtk_widget_set_size_request(widget_, clientWidth, clientHeight);
  }
  if (moved) {
    gtkOxWidget* parent = getParentWidgetPtr();
    // Without a framework parent, as after reparentWidget(GtkWidget*), the container is looked up
    // in GTK's own tree.
    GtkWidget* container = parent != nullptr ? parent->widget_ : gtk_widget_get_parent(widget_);
    // gtk_fixed_move works only on a direct child of a GtkFixed; other containers place their
    // children themselves.
    if (container != nullptr && GTK_IS_FIXED(container) && gtk_widget_get_parent(widget_) == container)
      gtk_fixed_move(GTK_FIXED(container), widget_, x, y);
  }
  // Allocated at once instead of waiting for GTK's next round of size negotiation.
  GtkAllocation allocation = {x, y, clientWidth, clientHeight};
  gtk_widget_size_allocate(widget_, &allocation);
  if (sizeChanged) {
    setFlagRedrawRequired(true);
    on_size(clientWidth, clientHeight);
  }
  return true;
}

// With the widget at (10, 20), the parent's point (15, 25) is tested as (5, 5).
bool gtkOxWidget::checkIsInWidgetBBoxInParentCoordinates(int x, int y) const {
  int px, py;
  getPosXY(px, py);
  return checkIsInBBox(x - px, y - py);
}

bool gtkOxWidget::checkIfAllocationMatchesSize() const {
  if (widget_ == nullptr) return false;
  int x, y, width, height;
  getWidgetPositionAndSize(x, y, width, height);
  const GtkAllocation& a = widget_->allocation;
  return a.x == x && a.y == y && a.width == width && a.height == height;
}

// Without a window the answer is (0, 0), and getMousePositionOnWidget then yields plain screen
// coordinates.
void gtkOxWidget::getWidgetScreenPosition(int& x, int& y) const {
  x = y = 0;
  if (GdkWindow* window = getDrawableWindow()) gdk_window_get_origin(window, &x, &y);
}

// The flag is set even without a GTK widget, and focus traversal reads it rather than GTK's state.
void gtkOxWidget::showWidget() {
  setFlagShown(true);
  if (widget_ != nullptr && GTK_IS_WIDGET(widget_)) gtk_widget_show(widget_);
}

void gtkOxWidget::hideWidget() {
  setFlagShown(false);
  if (widget_ != nullptr && GTK_IS_WIDGET(widget_)) gtk_widget_hide(widget_);
}

// Walks up the GTK parents: each must be mapped and visible until a top-level window is reached. A
// detached widget, or one that is itself the top level, gives false.
bool gtkOxWidget::checkWidgetIsShown() const {
  for (GtkWidget* w = widget_; w != nullptr; w = gtk_widget_get_parent(w)) {
    if (!GTK_WIDGET_MAPPED(w) || !GTK_WIDGET_VISIBLE(w)) return false;
    if (w != widget_ && GTK_WIDGET_TOPLEVEL(w)) return true;
  }
  return false;
}

void gtkOxWidget::raiseWidget() {
  if (GdkWindow* window = getDrawableWindow()) gdk_window_raise(window);
}

void gtkOxWidget::lowerWidget() {
  if (GdkWindow* window = getDrawableWindow()) gdk_window_lower(window);
}

bool gtkOxWidget::sensitiveWithParents() const { return widget_ != nullptr && GTK_WIDGET_IS_SENSITIVE(widget_); }

void gtkOxWidget::enableWidget(bool enable) {
  if (widget_ != nullptr) gtk_widget_set_sensitive(widget_, enable ? TRUE : FALSE);
  setFlagEnabled(enable);
}

// Compares with the effective sensitivity, parents included, and does nothing if that already
// matches. Enabling makes GTK sensitive before the hooks and scrollbars are told; disabling does
// so after them.
void gtkOxWidget::enableWidget(bool enable, oxSystemSettings::cursor_type disabledCursor) {
  if (enable == sensitiveWithParents()) return;
  if (enable) {
    if (widget_ != nullptr) gtk_widget_set_sensitive(widget_, TRUE);
    setFlagEnabled(true);
  }
  on_enableWidget(enable, disabledCursor);
  for (cOxBoxSizerVirtual* bar : {getHorScrollbar(), getVerScrollbar()})
    if (bar != nullptr) bar->boxSizerVirtualEnableWidget(enable, disabledCursor);
  if (enable) {
    setWidgetCursorImpl(enabledCursor_, false);
    bool left = false;
    processThreadAndTimerEvents(left);
    return;
  }
  // The cursor is saved only while the flag is unset, so a later disable does not overwrite it
  // with the cursor then in use. The enabling branch puts it back.
  if (!enabledCursorSet_) {
    enabledCursor_ = getCursor();
    enabledCursorSet_ = true;
  }
  setWidgetCursorImpl(disabledCursor, false);
  if (widget_ != nullptr) gtk_widget_set_sensitive(widget_, FALSE);
  setFlagEnabled(false);
}

bool gtkOxWidget::checkWidgetIsEnabled() const { return sensitiveWithParents(); }

void gtkOxWidget::setFocusToWidget() {
  if (widget_ != nullptr) gtk_widget_grab_focus(widget_);
}

void gtkOxWidget::releaseFocus() {
  if (widget_ != nullptr) GTK_WIDGET_UNSET_FLAGS(widget_, GTK_HAS_FOCUS);
}

void gtkOxWidget::setFlagCanFocus(bool canFocus) {
  if (widget_ == nullptr) return;
  if (canFocus)
    GTK_WIDGET_SET_FLAGS(widget_, GTK_CAN_FOCUS);
  else
    GTK_WIDGET_UNSET_FLAGS(widget_, GTK_CAN_FOCUS);
}

bool gtkOxWidget::checkWidgetHasFocus() const { return widget_ != nullptr && GTK_WIDGET_HAS_FOCUS(widget_); }

bool gtkOxWidget::checkWidgetOrChildHasFocus() const { return checkWidgetHasFocus() || checkIfChildHasFocus(); }

// The implementation is called even when this widget is not offered, so that steps and searching
// still pass through it.
bool gtkOxWidget::boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) {
  const bool offered = consider && sensitiveWithParents() && getFlagShown();
  return setFocusForTraversalImpl(steps, forward, searching, offered);
}

void gtkOxWidget::setBoxSizer(cOxBoxSizer* sizer) {
  setBoxSizerImpl(sizer);
  sizeEventWished_ = true;
}

// Lays out again at the recorded size, or leaves the mark that resizeWidget also sets for an
// unrealized widget.
void gtkOxWidget::generateLayout() {
  if (widget_ != nullptr && GTK_WIDGET_REALIZED(widget_)) {
    int width, height;
    getSizeWH(width, height);
    generateLayoutImpl(width, height, true);
  } else {
    layoutPending_ = true;
  }
}

void gtkOxWidget::reparentWidget(gtkOxWidget* parent) {
  if (parent == getParentWidgetPtr() || widget_ == nullptr) return;
  // Removal from the old container drops that container's reference, which may be the last; this
  // one keeps the widget alive until the new container holds it.
  g_object_ref(widget_);
  GtkWidget* gtkParent = gtk_widget_get_parent(widget_);
  if (getParentWidgetPtr() != nullptr && gtkParent != nullptr)
    gtk_container_remove(GTK_CONTAINER(gtkParent), widget_);
  if (parent != nullptr && parent->widget_ != nullptr && GTK_IS_CONTAINER(parent->widget_)) {
    gtk_container_add(GTK_CONTAINER(parent->widget_), widget_);
    // gtk_container_add puts a child of a GtkFixed at (0, 0), so the recorded position is applied
    // again.
    int x, y;
    getPosXY(x, y);
    if (GTK_IS_FIXED(parent->widget_)) gtk_fixed_move(GTK_FIXED(parent->widget_), widget_, x, y);
  }
  g_object_unref(widget_);
  setParentWidgetPtr(parent, this);
  // Scrollbars that are children travel inside the widget; the others must be moved one by one.
  if (getFlagScrollbarIsAChild()) return;
  for (gtkOxWidget* piece : siblingScrollPieces()) piece->reparentWidget(parent);
}

// Moves the widget into a plain GTK container, or leaves it detached if container is null or no
// container. The framework parent becomes null either way.
void gtkOxWidget::reparentWidget(GtkWidget* container) {
  if (widget_ == nullptr) return;
  g_object_ref(widget_);
  GtkWidget* gtkParent = gtk_widget_get_parent(widget_);
  if (gtkParent != nullptr) gtk_container_remove(GTK_CONTAINER(gtkParent), widget_);
  if (container != nullptr && GTK_IS_CONTAINER(container)) gtk_container_add(GTK_CONTAINER(container), widget_);
  g_object_unref(widget_);
  setParentWidgetPtr(nullptr, this);
  if (getFlagScrollbarIsAChild()) return;
  for (gtkOxWidget* piece : siblingScrollPieces()) piece->reparentWidget(container);
}

// The scrollbars count only when native, and the cast drops null bars and those of another class.
// The corner is added whatever that flag says.
std::vector<gtkOxWidget*> gtkOxWidget::siblingScrollPieces() const {
  std::vector<gtkOxWidget*> pieces;
  if (getFlagScrollbarNative()) {
    for (cOxBoxSizerVirtual* bar : {getVerScrollbar(), getHorScrollbar()})
      if (auto* widget = dynamic_cast<gtkOxWidget*>(bar)) pieces.push_back(widget);
  }
  if (gtkOxWidget* corner = getScrollBarCorner()) pieces.push_back(corner);
  return pieces;
}

// Tells whether the framework's tree and GTK's tree name the same parent; a null on either side
// gives false.
bool gtkOxWidget::checkParentWidgetCorresponds() const {
  gtkOxWidget* parent = getParentWidgetPtr();
  return parent != nullptr && widget_ != nullptr && gtk_widget_get_parent(widget_) == parent->widget_;
}
