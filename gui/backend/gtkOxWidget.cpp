/*
 * Ties a framework widget to its native GTK 2 widget, from adoption through events to destruction.
 * Static call-backs receive the framework object as their data pointer and forward to its handle
 * and on_ methods. The native widget is held by a reference of the object's own, and widget_ is
 * null while there is none, which most methods check first. Either side may go first:
 * destroyWidget takes the native widget down with the object, while handleNativeDestroy lets the
 * object live on without it. Work from threads and timers arrives as command events through the
 * application root and is done in processCommandEvent.
 */
#include "gui/backend/gtkOxWidget.h"

#include <vector>

#include "gui/backend/gtkOxDrawableBitmap.h"

namespace {

gtkOxWidget* self(gpointer data) { return static_cast<gtkOxWidget*>(data); }

// Marks a native widget with the framework widget it belongs to.
GQuark frameworkWidgetQuark() { return g_quark_from_static_string("ox-framework-widget"); }

// FALSE lets GTK carry on with its own expose handling, which also draws children without a window
// of their own.
gboolean onExpose(GtkWidget*, GdkEventExpose*, gpointer data) {
  self(data)->handleExpose();
  return FALSE;
}
// TRUE ends the event here; otherwise GTK would offer the same press to the parent widgets as
// well.
gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer data) {
  self(data)->handleButtonPressed(event);
  return TRUE;
}
gboolean onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer data) {
  self(data)->handleButtonReleased(event);
  return TRUE;
}
gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
  self(data)->handleMotion(event);
  return TRUE;
}
// A wheel event that is not handled goes on to the parent widgets, so an outer scrolled area can
// still use it.
gboolean onScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
  return self(data)->handleMouseWheel(event) ? TRUE : FALSE;
}
gboolean onEnter(GtkWidget*, GdkEventCrossing* event, gpointer data) {
  self(data)->handleEnterWindow(event);
  return FALSE;
}
gboolean onLeave(GtkWidget*, GdkEventCrossing* event, gpointer data) {
  self(data)->handleLeaveWindow(event);
  return FALSE;
}
// Notebook page keys are tried before the widget's own handling. A key nobody uses returns FALSE
// and stays available to GTK, for example for moving the focus.
gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
  if (self(data)->handleNotebookPageKey(event)) return TRUE;
  return self(data)->handleKeyPress(event) ? TRUE : FALSE;
}
gboolean onKeyRelease(GtkWidget*, GdkEventKey* event, gpointer data) {
  self(data)->handleKeyRelease(event);
  return TRUE;
}
gboolean onFocusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
  self(data)->on_focusIn();
  return FALSE;
}
gboolean onFocusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
  self(data)->on_focusLost();
  return FALSE;
}
gboolean onGrabBroken(GtkWidget*, GdkEvent*, gpointer data) {
  self(data)->handleMouseCapureLost();
  return FALSE;
}
// A modal window or a menu takes the input: a press's capture ends there,
// since the release goes to that window and never to the widget pressed.
// A menu grabs the pointer for itself first: that grab is left alone.
void onGrabNotify(GtkWidget*, gboolean wasGrabbed, gpointer data) {
  gtkOxWidget* widget = self(data);
  gtkApplicationRoot& root = widget->getRoot();
  // grab-notify passes FALSE when a grab elsewhere begins to shadow this widget and TRUE when that
  // ends. Just the beginning matters, and just for the widget that holds the capture.
  if (wasGrabbed != FALSE || root.getMouseCaptureWidget() != widget) return;
  GdkWindow* grabWindow = nullptr;
  gboolean ownerEvents = FALSE;
  const bool grabbed = gdk_pointer_grab_info_libgtk_only(gdk_display_get_default(), &grabWindow, &ownerEvents) != FALSE;
  GtkWidget* native = widget->getGtkWidget();
  // If the pointer grab is still on this widget's window, it has to be released. If it belongs to
  // another window, or there is none, the root merely forgets the capture.
  if (grabbed && ((native != nullptr && grabWindow == native->window) || grabWindow == widget->getDrawableWindow()))
    root.releaseMouseCapture();
  else
    root.setMouseCaptureWidget(nullptr);
}

gboolean onDestroyEvent(GtkWidget*, GdkEvent*, gpointer data) {
  self(data)->on_destroy();
  return FALSE;
}
void onNativeDestroy(GtkObject*, gpointer data) { self(data)->handleNativeDestroy(); }
void onSizeRequest(GtkWidget*, GtkRequisition* requisition, gpointer data) {
  self(data)->handleSizeRequest(requisition);
}
void onSizeAllocate(GtkWidget*, GtkAllocation* allocation, gpointer data) {
  self(data)->handleSizeAllocation(allocation);
}
void onRealize(GtkWidget*, gpointer data) { self(data)->handleRealize(); }
gboolean onMap(GtkWidget*, GdkEvent*, gpointer data) {
  self(data)->handleMap();
  return FALSE;
}
gboolean onUnmap(GtkWidget*, GdkEvent*, gpointer data) {
  self(data)->on_hide();
  return FALSE;
}
gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) { return self(data)->handleDelete() ? TRUE : FALSE; }

}  // namespace

// Makes no native widget; the derived class supplies one through setGtkWidget.
gtkOxWidget::gtkOxWidget(gtkApplicationRoot& root) : cOxWidget(root), root_(&root) {}

gtkOxWidget::gtkOxWidget(gtkApplicationRoot& root, GtkWidget* container) : cOxWidget(root), root_(&root) {
  createForConstructor(container);
  resizeWidget(0, 0, 1, 1);
}

gtkOxWidget::gtkOxWidget(gtkApplicationRoot& root, GtkWidget* container, int x, int y, int width, int height)
    : cOxWidget(root), root_(&root) {
  createForConstructor(container);
  resizeWidget(x, y, width, height);
}

// Position, size and border are ignored here, and the new widget goes into the parent's native
// container.
gtkOxWidget::gtkOxWidget(gtkOxWidget* parent, int, int, unsigned, unsigned, unsigned, oxSystemSettings::border_style,
                         long)
    : cOxWidget(parent->globalTimer()), root_(parent->root_) {
  setParentWidgetPtr(parent, this);
  createForConstructor(parent->widget_);
}

// Derived parts are already gone at this point, so virtual calls made during destroyWidget reach
// the versions of this class or its bases.
gtkOxWidget::~gtkOxWidget() { destroyWidget(); }

void gtkOxWidget::createForConstructor(GtkWidget* container) {
  GtkWidget* fixed = gtk_fixed_new();
  if (root_->getFirstWidget() == nullptr) root_->setFirstWidget(this);
  // Has to be set before the widget is realized. Without a window of its own a GtkFixed gets no
  // mouse or key events for its area.
  gtk_fixed_set_has_window(GTK_FIXED(fixed), TRUE);
  gtk_widget_add_events(fixed, GDK_ALL_EVENTS_MASK);
  adoptNative(fixed);
  registerPermamentEventHandlers();
  if (container != nullptr && GTK_IS_CONTAINER(container)) gtk_container_add(GTK_CONTAINER(container), fixed);
}

void gtkOxWidget::adoptNative(GtkWidget* widget) {
  // One reference of our own keeps the object readable until we drop it,
  // even when GTK destroys the widget first.
  if (ownedReference_ != nullptr) g_object_unref(ownedReference_);
  // A new widget has a floating reference, which this takes over; a top-level window is already
  // owned by GTK and gets an additional one. Both cases end with exactly one reference to drop
  // later.
  ownedReference_ = widget != nullptr ? GTK_WIDGET(g_object_ref_sink(widget)) : nullptr;
  tieNative(widget_, false);
  widget_ = widget;
  tieNative(widget_, true);
  // The new native widget starts with handlers to be removed one day, so removeEventHandlers must
  // work again.
  handlersRemoved_ = false;
  // The flag says whether there is a native widget to receive events; the inserts below hand it to
  // insertCommandEventIf.
  root_->setUnderQueueLock(acceptsCommandEvents_, widget != nullptr);
  if (widget != nullptr) {
    destroyConnected_ = true;
    g_signal_connect(widget, "destroy", G_CALLBACK(onNativeDestroy), this);
  }
}

void gtkOxWidget::tieNative(GtkWidget* native, bool tie) {
  if (native == nullptr) return;
  if (tie)
    g_object_set_qdata(G_OBJECT(native), frameworkWidgetQuark(), this);
  else if (g_object_get_qdata(G_OBJECT(native), frameworkWidgetQuark()) == this)
    g_object_set_qdata(G_OBJECT(native), frameworkWidgetQuark(), nullptr);
}

gtkOxWidget* gtkOxWidget::frameworkWidgetOf(GtkWidget* native) {
  return native != nullptr ? static_cast<gtkOxWidget*>(g_object_get_qdata(G_OBJECT(native), frameworkWidgetQuark()))
                           : nullptr;
}

// The parent link must be set before this call, since the native widget is added to the parent's
// container only here. Without a parent, as for a top-level window, it stays on its own.
void gtkOxWidget::setGtkWidget(GtkWidget* widget) {
  adoptNative(widget);
  gtkOxWidget* parent = getParentWidgetPtr();
  if (widget != nullptr && parent != nullptr && parent->widget_ != nullptr && GTK_IS_CONTAINER(parent->widget_))
    gtk_container_add(GTK_CONTAINER(parent->widget_), widget);
}

// Null until the native widget is realized, even when widget_ is set.
GdkWindow* gtkOxWidget::getDrawableWindow() const { return widget_ != nullptr ? widget_->window : nullptr; }

void gtkOxWidget::setBoolProperty(const char* name, bool value) {
  if (widget_ != nullptr) g_object_set(G_OBJECT(widget_), name, value ? TRUE : FALSE, nullptr);
}

// --- signal groups ---

void gtkOxWidget::registerEventHandlers(bool expose, bool mouse, bool enterLeave, bool keys, bool, bool focus) {
  // Each group has a flag of its own, so a repeated call connects nothing twice; a doubled handler
  // would process each event twice. The two unnamed parameters have no effect.
  if (widget_ != nullptr) {
    if (expose && !exposeConnected_) {
      exposeConnected_ = true;
      g_signal_connect(widget_, "expose_event", G_CALLBACK(onExpose), this);
    }
    if (mouse && !mouseConnected_) {
      mouseConnected_ = true;
      g_signal_connect(widget_, "button_press_event", G_CALLBACK(onButtonPress), this);
      g_signal_connect(widget_, "button_release_event", G_CALLBACK(onButtonRelease), this);
      g_signal_connect(widget_, "motion_notify_event", G_CALLBACK(onMotion), this);
      g_signal_connect(widget_, "scroll_event", G_CALLBACK(onScroll), this);
    }
    if (enterLeave && !enterLeaveConnected_) {
      enterLeaveConnected_ = true;
      g_signal_connect(widget_, "enter_notify_event", G_CALLBACK(onEnter), this);
      g_signal_connect(widget_, "leave_notify_event", G_CALLBACK(onLeave), this);
    }
    if (keys) registerKeyEventHandlers();
    if (focus) registerFocusEventHandlers();
  }
  registerPermamentEventHandlers();
}

void gtkOxWidget::registerKeyEventHandlers() {
  if (widget_ == nullptr || keysConnected_) return;
  keysConnected_ = true;
  // GTK sends key events to the focus widget, so a widget that cannot take the focus would not get
  // them.
  GTK_WIDGET_SET_FLAGS(widget_, GTK_CAN_FOCUS);
  g_signal_connect(widget_, "key_press_event", G_CALLBACK(onKeyPress), this);
  g_signal_connect(widget_, "key_release_event", G_CALLBACK(onKeyRelease), this);
}

void gtkOxWidget::registerFocusEventHandlers() {
  if (widget_ == nullptr || focusConnected_) return;
  focusConnected_ = true;
  g_signal_connect(widget_, "focus_in_event", G_CALLBACK(onFocusIn), this);
  g_signal_connect(widget_, "focus_out_event", G_CALLBACK(onFocusOut), this);
}

void gtkOxWidget::registerPermamentEventHandlers() {
  if (widget_ == nullptr) return;
  permanentDone_ = true;
  if (!grabBrokenConnected_) {
    grabBrokenConnected_ = true;
    g_signal_connect(widget_, "grab_broken_event", G_CALLBACK(onGrabBroken), this);
    g_signal_connect(widget_, "grab-notify", G_CALLBACK(onGrabNotify), this);
  }
  if (!destroyEventConnected_) {
    destroyEventConnected_ = true;
    g_signal_connect(widget_, "destroy-event", G_CALLBACK(onDestroyEvent), this);
  }
  sizeEventWished_ = true;
  registerSizeRequestEvent();
  registerRealizeAndDestroyEvent();
}

void gtkOxWidget::registerSizeRequestEvent() {
  if (widget_ == nullptr || sizeRequestConnected_) return;
  sizeRequestConnected_ = true;
  g_signal_connect(widget_, "size_request", G_CALLBACK(onSizeRequest), this);
}

void gtkOxWidget::registerRealizeAndDestroyEvent() {
  if (widget_ == nullptr || realizeConnected_) return;
  realizeConnected_ = true;
  // The realize signal of an already realized widget has passed, so its work is done at once
  // instead.
  if (GTK_WIDGET_REALIZED(widget_))
    handleRealize();
  else
    g_signal_connect(widget_, "realize", G_CALLBACK(onRealize), this);
  g_signal_connect(widget_, "map-event", G_CALLBACK(onMap), this);
  g_signal_connect(widget_, "unmap-event", G_CALLBACK(onUnmap), this);
}

void gtkOxWidget::registerSizeAllocationEvent() {
  if (widget_ == nullptr || sizeAllocateConnected_) return;
  sizeAllocateConnected_ = true;
  g_signal_connect(widget_, "size_allocate", G_CALLBACK(onSizeAllocate), this);
}

// Handlers are found by function and data together, which leaves other size_allocate handlers
// connected, such as the one of a top-level window.
void gtkOxWidget::unregisterSizeAllocationEvent() {
  if (widget_ == nullptr || !sizeAllocateConnected_) return;
  sizeAllocateConnected_ = false;
  g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(onSizeAllocate), this);
}

void gtkOxWidget::registerCloseEventHandler() {
  if (widget_ == nullptr || closeConnected_) return;
  closeConnected_ = true;
  g_signal_connect(widget_, "delete-event", G_CALLBACK(onDelete), this);
}

void gtkOxWidget::removeEventHandlers() {
  if (handlersRemoved_) return;
  handlersRemoved_ = true;
  // Matches by the data pointer alone, so handlers that derived classes connected with this object
  // go too, such as value_changed of a scroll bar. The destroy handler is among them, so a later
  // gtk_widget_destroy does not call handleNativeDestroy.
  if (widget_ != nullptr) g_signal_handlers_disconnect_matched(widget_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
  clearThreadEvents();
  clearTimerEvents();
  exposeConnected_ = mouseConnected_ = enterLeaveConnected_ = keysConnected_ = false;
  dragSourceConnected_ = false;
  sizeEventWished_ = focusConnected_ = grabBrokenConnected_ = false;
  destroyConnected_ = false;
}

void gtkOxWidget::removeEventHandlersRecursive() {
  removeEventHandlers();
  for (gtkOxWidget* child : childWidgets()) child->removeEventHandlersRecursive();
}

// Holds at most one extra reference, however often it is called, and decrementRefCountIfPossible
// gives back that one.
void gtkOxWidget::incrementRefCountIfNecessary() {
  if (widget_ == nullptr || extraReferences_ != 0) return;
  g_object_ref(widget_);
  extraReferences_ = 1;
}

void gtkOxWidget::decrementRefCountIfPossible() {
  if (widget_ == nullptr || extraReferences_ == 0) return;
  extraReferences_ = 0;
  g_object_unref(widget_);
}

// --- command, thread and timer events ---

void gtkOxWidget::insertCommandEvent(long id) {
  if (widget_ != nullptr) root_->insertCommandEventIf(this, static_cast<unsigned long>(id), acceptsCommandEvents_);
}

void gtkOxWidget::processCommandEvent(unsigned long id) {
  // An event may still arrive when the native widget is already gone; it is dropped.
  if (widget_ == nullptr) return;
  if (id == ox3::oxEventHandler::wakeUpCommandEvent || id == ox3::oxEventHandler::wakeUpCommandEvent2) {
    bool left = false;
    // The wake-up only says that something is waiting. The thread and timer events themselves are
    // processed here, before on_commandEvent hears of the wake-up.
    processThreadAndTimerEvents(left);
    on_commandEvent(static_cast<long>(id));
  } else if (id == toolTipCommandEvent) {
    if (!toolTipHeld_) root_->setToolTipForWidget(widget_, toolTip_);
  } else {
    on_commandEvent(static_cast<long>(id));
  }
}

// Does no work itself but posts a wake-up, so the event is handled later in processCommandEvent.
void gtkOxWidget::on_threadEventInserted() {
  root_->insertCommandEventIf(this, ox3::oxEventHandler::wakeUpCommandEvent, acceptsCommandEvents_);
}

void gtkOxWidget::on_timerOccurredInThread() {
  root_->insertCommandEventIf(this, ox3::oxEventHandler::wakeUpCommandEvent, acceptsCommandEvents_);
}

// --- destruction ---

void gtkOxWidget::destroyWidget(bool) {
  removeFromGlobalTimer();
  // Needs the parent link to tell where the bars live, so it comes before the link is cut below.
  releaseScrollBars();
  GtkWidget* native = widget_;
  if (native != nullptr) {
    // Handlers go first, here and in all descendants, so that hiding and destroying native widgets
    // cannot call back into objects that are half taken down.
    removeEventHandlers();
    for (gtkOxWidget* child : childWidgets()) child->removeEventHandlersRecursive();
    GTK_WIDGET_UNSET_FLAGS(native, GTK_HAS_FOCUS);
    if (root_->getMouseCaptureWidget() == this) root_->releaseMouseCapture();
    root_->forgetCursorType(native->window);
  }
  tieNative(native, false);
  widget_ = nullptr;
  root_->setUnderQueueLock(acceptsCommandEvents_, false);
  setParentWidgetPtr(nullptr, this);

  // A copy, because eraseChildWidget changes the set that childWidgets returns, and a loop over
  // that set would lose its place.
  std::set<gtkOxWidget*> children(childWidgets());
  for (gtkOxWidget* child : children) eraseChildWidget(child);
  deleteAlienChildren();
  for (gtkOxWidget* child : children) {
    child->setFlagShown(false);
    if (child->widget_ != nullptr) gtk_widget_hide(child->widget_);
    delete child;
  }

  // The children have destroyed their own native widgets by now. The object itself stays readable
  // after this call, since ownedReference_ still holds it.
  if (native != nullptr) gtk_widget_destroy(native);
  // The extra reference is dropped through ownedReference_, as widget_ is already null here.
  if (extraReferences_ != 0 && ownedReference_ != nullptr) g_object_unref(ownedReference_);
  extraReferences_ = 0;
  if (ownedReference_ != nullptr) g_object_unref(ownedReference_);
  ownedReference_ = nullptr;

  // Queued events would otherwise be delivered to a deleted object.
  root_->removeFromCommandEvents(this);
  if (root_->getDropTargetWidget() == this) root_->setDropTargetWidget(nullptr);
  if (root_->getFirstWidget() == this) root_->setFirstWidget(nullptr);
  // Covers a widget without a native one, for which the release further up was skipped.
  if (root_->getMouseCaptureWidget() == this) root_->setMouseCaptureWidget(nullptr);
}

// The references held on the native object are kept and dropped later by destroyWidget.
void gtkOxWidget::handleNativeDestroy() {
  // GTK destroyed the widget itself (a window whose close was accepted, or
  // an ancestor): forget it, so nothing reaches the destroyed object; the
  // framework object and its children go with their owner.
  if (widget_ == nullptr) return;
  if (root_->getMouseCaptureWidget() == this) root_->setMouseCaptureWidget(nullptr);
  root_->forgetCursorType(widget_->window);
  removeEventHandlers();
  tieNative(widget_, false);
  widget_ = nullptr;
  root_->setUnderQueueLock(acceptsCommandEvents_, false);
  root_->removeFromCommandEvents(this);
  // Called last, so the override finds widget_ null and the handlers gone.
  on_nativeWidgetDestroyed();
}

// --- realise, map, close ---

void gtkOxWidget::handleRealize() {
  on_create();
  // on_create may have given up the native widget, so it is checked again. The layout runs once,
  // and only if it was put off until now.
  if (widget_ == nullptr || !layoutPending_) return;
  layoutPending_ = false;
  int oldClientWidth, oldClientHeight;
  getWidgetClientSize(oldClientWidth, oldClientHeight);
  int width, height;
  getSizeWH(width, height);
  generateLayoutImpl(width, height, true);
  int clientWidth, clientHeight;
  getWidgetClientSize(clientWidth, clientHeight);
  // With a widget of 200 x 100 and a client area of 185 x 85 both sides differ, and the full size
  // is requested and allocated at once. A client area of 185 x 100 differs on one side and leaves
  // the allocation alone.
  if (!getFlagScrollbarIsAChild() && clientWidth != width && clientHeight != height) {
    gtk_widget_set_size_request(widget_, width, height);
    int x, y;
    getPosXY(x, y);
    GtkAllocation allocation = {x, y, width, height};
    gtk_widget_size_allocate(widget_, &allocation);
  }
  // on_size is called only if the layout changed the client area, and it gets the full size rather
  // than the client size.
  if ((clientWidth != oldClientWidth || clientHeight != oldClientHeight) && getBoxSizer() == nullptr)
    on_size(width, height);
}

void gtkOxWidget::handleMap() {
  root_->setFlagFirstWidgetIsShown();
  on_show();
  // The tool tip is not set here but queued, and processCommandEvent sets it unless toolTipHeld_
  // is on by then.
  if (!toolTip_.empty()) insertCommandEvent(toolTipCommandEvent);
  raiseScrollbars();
}

// The meaning turns round: on_close returns true to accept, while GTK destroys the window only on
// FALSE. An accepted close therefore leads on to handleNativeDestroy.
bool gtkOxWidget::handleDelete() { return !on_close(); }

// --- colours ---

void gtkOxWidget::setWidgetForegroundColour(unsigned colour) {
  // The flag marks a colour as chosen, which the value alone could not show, since 0 is a colour
  // too.
  foregroundSet_ = true;
  foreground_ = colour;
}

// The system colour is looked up once, now; a later change of the system colours does not alter
// the stored value.
void gtkOxWidget::setWidgetForegroundColourType(oxSystemSettings::color_type type) {
  setWidgetForegroundColour(systemSettings().getSystemColor(type));
}

void gtkOxWidget::setWidgetColours(unsigned background, unsigned foreground) {
  setWidgetBackgroundColour(background);
  setWidgetForegroundColour(foreground);
}

void gtkOxWidget::setWidgetBackgroundColourType(oxSystemSettings::color_type type) {
  setWidgetBackgroundColour(systemSettings().getSystemColor(type));
}
