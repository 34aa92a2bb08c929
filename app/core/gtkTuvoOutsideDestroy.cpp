#include "app/core/gtkTuvoOutsideDestroy.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <atomic>

namespace {

// Xlib's handler takes no user data: the one object that installed it and
// the handler it came before (GDK's).
struct sInstalled {
  std::atomic<gtkTuvoOutsideDestroy*> watch{nullptr};
  XErrorHandler previous = nullptr;
};

sInstalled& installed() {
  static sInstalled state;
  return state;
}

int onXError(Display* display, XErrorEvent* error) {
  gtkTuvoOutsideDestroy* watch = installed().watch.load();
  if (watch != nullptr && !watch->passesOn(error->error_code, error->resourceid)) return 0;
  return installed().previous != nullptr ? installed().previous(display, error) : 0;
}

// A window the program made (not another client's that GDK looks at), as
// long as GDK has not yet read of its end; destroyed by GDK or not.
GdkWindow* ownWindow(unsigned long resource) {
  gpointer found = gdk_xid_table_lookup(resource);
  if (found == nullptr || !GDK_IS_WINDOW(found)) return nullptr;
  GdkWindow* window = GDK_WINDOW(found);
  return gdk_window_get_window_type(window) != GDK_WINDOW_FOREIGN ? window : nullptr;
}

}  // namespace

gtkTuvoOutsideDestroy::gtkTuvoOutsideDestroy(GtkWidget* window, cHandler handler)
    : mWindow(window), mHandler(std::move(handler)) {
  // GTK may still let the window go (destroyed through GTK): nothing is
  // then disconnected from it.
  g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&mWindow));
  mDestroySignal = g_signal_connect(window, "destroy-event", G_CALLBACK(onDestroyEvent), this);
  gdk_window_add_filter(nullptr, noteDestruction, this);
  installed().watch.store(this);
  const XErrorHandler before = XSetErrorHandler(onXError);
  if (before != onXError) installed().previous = before;
}

gtkTuvoOutsideDestroy::~gtkTuvoOutsideDestroy() {
  if (mTrapped) {
    // The errors of requests still under way are read under the trap.
    gdk_flush();
    gdk_error_trap_pop();
  }
  // The handler before stays known: a handler put back by code that took
  // this one for the one before still passes every error on.
  XSetErrorHandler(installed().previous);
  installed().watch.store(nullptr);
  gdk_window_remove_filter(nullptr, noteDestruction, this);
  if (mWindow == nullptr) return;
  g_signal_handler_disconnect(mWindow, mDestroySignal);
  g_object_remove_weak_pointer(G_OBJECT(mWindow), reinterpret_cast<gpointer*>(&mWindow));
}

bool gtkTuvoOutsideDestroy::passesOn(int errorCode, unsigned long resource) {
  // The program never sends a request to a window after it destroyed it
  // itself: only another client's destruction makes such an error.
  if ((errorCode == BadWindow || errorCode == BadDrawable) && ownWindow(resource) != nullptr) mWindowWent = true;
  return !mWindowWent || mTrapped;
}

void gtkTuvoOutsideDestroy::trapOnceAWindowWent() {
  if (!mWindowWent || mTrapped) return;
  mTrapped = true;
  gdk_error_trap_push();
}

// Runs on every X event before GDK reads it, so before GDK forgets the
// window; a window GDK destroyed itself is already marked so.
GdkFilterReturn gtkTuvoOutsideDestroy::noteDestruction(GdkXEvent* event, GdkEvent*, gpointer self) {
  auto* watch = static_cast<gtkTuvoOutsideDestroy*>(self);
  const XEvent* x = static_cast<const XEvent*>(event);
  if (x->type == DestroyNotify) {
    GdkWindow* window = ownWindow(x->xdestroywindow.window);
    if (window != nullptr && !gdk_window_is_destroyed(window)) watch->mWindowWent = true;
  }
  watch->trapOnceAWindowWent();
  return GDK_FILTER_CONTINUE;
}

// GTK destroys a top-level window whose X window went unless a handler
// takes the event. The window kept is hidden and let go of what it had on
// the display, so that a child shown or drawn meanwhile (the end's own
// status lines) meets a window as GTK knows them, not one half gone.
gboolean gtkTuvoOutsideDestroy::onDestroyEvent(GtkWidget* window, GdkEvent*, gpointer self) {
  gtk_widget_hide(window);
  gtk_widget_unrealize(window);
  auto* watch = static_cast<gtkTuvoOutsideDestroy*>(self);
  if (!watch->mTold) {
    watch->mTold = true;
    watch->mHandler();
  }
  return TRUE;
}
