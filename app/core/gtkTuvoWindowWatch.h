#ifndef OX_APP_CORE_GTKTUVOWINDOWWATCH_H
#define OX_APP_CORE_GTKTUVOWINDOWWATCH_H

#include <gtk/gtk.h>

#include <functional>
#include <thread>

struct xcb_connection_t;

// The main window's destruction by another X client (xdotool's
// windowclose), and the X server's going, seen while the GUI thread cannot
// read its events: it may sleep in the kernel, in an output whose FIFO's
// reader has stopped or reads slowly, and would never come to the
// DestroyNotify that ends the program (gtkTuvoOutsideDestroy). A thread of
// its own watches the window over an X connection of its own, which takes
// no part in GDK's (no error of it reaches the process's handlers), and
// calls `gone` once, on that thread, at the first of the two. The end
// itself still comes on the GUI thread, as the event it reads once the
// output under way stopped.
//
// Made on the GUI thread once the window is realized; the watch ends when
// the object goes, or when GTK unrealizes the window, before it destroys
// the X window itself: the program's own destruction is none from outside.
class gtkTuvoWindowWatch {
 public:
  using cGone = std::function<void()>;

  // window: a realized top-level GTK window. Where no connection of its own
  // opens, nothing is watched.
  gtkTuvoWindowWatch(GtkWidget* window, cGone gone);
  ~gtkTuvoWindowWatch();
  gtkTuvoWindowWatch(const gtkTuvoWindowWatch&) = delete;
  gtkTuvoWindowWatch& operator=(const gtkTuvoWindowWatch&) = delete;

 private:
  void watch(xcb_connection_t* connection, unsigned window);
  void stop();
  static void onUnrealize(GtkWidget*, gpointer self);

  GtkWidget* mWindow;
  gulong mUnrealizeSignal = 0;
  cGone mGone;
  int mStop[2] = {-1, -1};  // a byte written to [1] ends the watch
  std::thread mWatcher;
};

#endif  // OX_APP_CORE_GTKTUVOWINDOWWATCH_H
