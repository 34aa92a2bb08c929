/*
 * Reports a window's DestroyNotify, or the loss of the X server, from a second thread. The
 * constructor opens a separate XCB connection, selects structure events on the window and hands
 * the connection to the thread, which disconnects it when its loop ends. A byte in the pipe wakes
 * that loop: stop() writes it and joins, called from the unrealize signal or the destructor.
 */
#include "app/core/gtkTuvoWindowWatch.h"

#include <fcntl.h>
#include <gdk/gdkx.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace {

struct cFreed {
  void operator()(void* reply) const { std::free(reply); }
};

// True where the window took the mask: a window already gone refuses it.
bool watchStructure(xcb_connection_t* connection, xcb_window_t window) {
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  const xcb_void_cookie_t asked = xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
  return std::unique_ptr<xcb_generic_error_t, cFreed>(xcb_request_check(connection, asked)) == nullptr;
}

// Reads the events there are; true once the window's DestroyNotify came.
bool destroyedAmong(xcb_connection_t* connection, xcb_window_t window) {
  bool destroyed = false;
  // Empties the queue, since events XCB has already read from the socket would not make poll()
  // ready again.
  while (xcb_generic_event_t* got = xcb_poll_for_event(connection)) {
    const std::unique_ptr<xcb_generic_event_t, cFreed> event(got);
    // The top bit marks an event another client sent.
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
        reinterpret_cast<const xcb_destroy_notify_event_t*>(got)->window == window)
      destroyed = true;
  }
  return destroyed;
}

}  // namespace

gtkTuvoWindowWatch::gtkTuvoWindowWatch(GtkWidget* window, cGone gone) : mWindow(window), mGone(std::move(gone)) {
  // GObject sets mWindow to null when the widget is finalized, which the destructor tests before
  // it touches the signal.
  g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&mWindow));
  // Before the class's own handler destroys the X window.
  mUnrealizeSignal = g_signal_connect(window, "unrealize", G_CALLBACK(onUnrealize), this);
  GdkWindow* shown = gtk_widget_get_window(window);
  if (shown == nullptr || ::pipe2(mStop, O_CLOEXEC) != 0) return;
  xcb_connection_t* connection = xcb_connect(gdk_display_get_name(gdk_drawable_get_display(shown)), nullptr);
  const xcb_window_t id = static_cast<xcb_window_t>(GDK_WINDOW_XID(shown));
  // xcb_connect returns an object even on failure, so it is disconnected here too; mWatcher stays
  // unjoinable and stop() then does nothing.
  if (xcb_connection_has_error(connection) != 0 || !watchStructure(connection, id)) {
    xcb_disconnect(connection);
    return;
  }
  mWatcher = std::thread([this, connection, id] { watch(connection, id); });
}

gtkTuvoWindowWatch::~gtkTuvoWindowWatch() {
  // The thread polls the pipe and may call mGone, so it is joined before either goes.
  stop();
  for (const int end : mStop)
    if (end >= 0) ::close(end);
  if (mWindow == nullptr) return;
  g_signal_handler_disconnect(mWindow, mUnrealizeSignal);
  g_object_remove_weak_pointer(G_OBJECT(mWindow), reinterpret_cast<gpointer*>(&mWindow));
}

void gtkTuvoWindowWatch::stop() {
  if (!mWatcher.joinable()) return;
  const char byte = 0;
  while (::write(mStop[1], &byte, 1) < 0 && errno == EINTR) {
  }
  mWatcher.join();
}

void gtkTuvoWindowWatch::onUnrealize(GtkWidget*, gpointer self) { static_cast<gtkTuvoWindowWatch*>(self)->stop(); }

void gtkTuvoWindowWatch::watch(xcb_connection_t* connection, unsigned window) {
  for (;;) {
    pollfd ready[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {mStop[0], POLLIN, 0}};
    if (::poll(ready, 2, -1) < 0 && errno != EINTR) break;
    // Tested before the X events: a stop that arrives together with a DestroyNotify ends the watch
    // without calling mGone.
    if (ready[1].revents != 0) break;
    // A server that went closes the connection: it reads as an error.
    if (destroyedAmong(connection, window) || xcb_connection_has_error(connection) != 0) {
      mGone();
      break;
    }
  }
  xcb_disconnect(connection);
}
