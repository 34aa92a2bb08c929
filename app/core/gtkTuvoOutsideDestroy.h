#ifndef OX_APP_CORE_GTKTUVOOUTSIDEDESTROY_H
#define OX_APP_CORE_GTKTUVOOUTSIDEDESTROY_H

#include <gtk/gtk.h>

#include <functional>

// The program's windows destroyed by another X client (xdotool's
// windowclose, any XDestroyWindow), not through GTK. GDK then warns that
// the window was "unexpectedly destroyed", and each request already on its
// way to it, or to what the server let go with it (a picture drawn
// through), comes back as an X error, on which GDK's own handler ends the
// process with status 1 before anything is saved.
//
// Such a destruction is seen in the error it causes (BadWindow or
// BadDrawable on a window the program made) or in its DestroyNotify,
// whichever comes first; from then on X errors are caught as GDK's error
// traps catch them (a GDK call that traps its own still sees its own), and
// in the short time before that trap can be set, none ends the process.
// Errors before are GDK's as ever. The watched window's destruction also
// runs the given call once, on the GTK main loop, and keeps the window's
// GTK object, hidden and unrealized, so that the end may end the loop as
// any end does.
// GUI thread only; one object of the kind at a time. The handler that was
// there before comes back when the object goes, and the trap is lifted.
class gtkTuvoOutsideDestroy {
 public:
  using cHandler = std::function<void()>;

  // window: a top-level GTK window.
  gtkTuvoOutsideDestroy(GtkWidget* window, cHandler handler);
  ~gtkTuvoOutsideDestroy();
  gtkTuvoOutsideDestroy(const gtkTuvoOutsideDestroy&) = delete;
  gtkTuvoOutsideDestroy& operator=(const gtkTuvoOutsideDestroy&) = delete;

  // Whether GDK's handler is to see an X error of that code on that
  // resource; false for the errors a destruction from outside causes.
  bool passesOn(int errorCode, unsigned long resource);

 private:
  static GdkFilterReturn noteDestruction(GdkXEvent* event, GdkEvent*, gpointer self);
  static gboolean onDestroyEvent(GtkWidget* window, GdkEvent*, gpointer self);
  // Where no GDK trap can be open (between two X events).
  void trapOnceAWindowWent();

  GtkWidget* mWindow;
  cHandler mHandler;
  bool mTold = false;
  gulong mDestroySignal = 0;
  bool mWindowWent = false;
  bool mTrapped = false;
};

#endif  // OX_APP_CORE_GTKTUVOOUTSIDEDESTROY_H
