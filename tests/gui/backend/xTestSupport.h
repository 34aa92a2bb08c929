#ifndef OX_TESTS_GUI_BACKEND_XTESTSUPPORT_H
#define OX_TESTS_GUI_BACKEND_XTESTSUPPORT_H

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/oxTestFiles.h"

namespace ox3::test {

// Long enough for a sanitized test program on two busy cores; a wait that
// holds returns at once, so only a failure costs the whole limit. A wait for
// something that must not happen names its own short limit.
inline constexpr int kGtkWaitMs = 30000;

// Runs GTK's main loop until the condition holds or the time is up: "while
// events are pending" ends before a timer falls due or another thread posts
// what the condition waits for. The loop sleeps between events; a change
// another thread makes wakes no loop, so a short timer looks again.
inline bool gtkPumpUntil(const std::function<bool()>& done, int timeoutMs = kGtkWaitMs) {
  constexpr guint kLookAgainMs = 5;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // At the lowest priority: a condition that itself takes a while would
  // otherwise find the timer due at every turn, and it would starve the
  // program's own sources below the default priority.
  const guint lookAgain =
      g_timeout_add_full(G_PRIORITY_LOW, kLookAgainMs, [](gpointer) -> gboolean { return TRUE; }, nullptr, nullptr);
  bool held = done();
  while (!held && std::chrono::steady_clock::now() <= end) {
    g_main_context_iteration(nullptr, TRUE);
    held = done();
  }
  g_source_remove(lookAgain);
  return held;
}

// Runs the loop for a while regardless of what happens.
inline void gtkPumpFor(int ms) {
  gtkPumpUntil([] { return false; }, ms);
}

// What a second X client (xclip) reads from the CLIPBOARD under one target,
// through the file `out`; this process serves it meanwhile from its main
// loop.
inline std::string xclipClipboard(const std::string& target, const std::filesystem::path& out) {
  std::remove(out.c_str());
  std::atomic<bool> done{false};
  std::thread reader([&] {
    const std::string command =
        "timeout 10 xclip -o -selection clipboard -t '" + target + "' > '" + out.string() + "' 2>/dev/null";
    (void)std::system(command.c_str());
    done = true;
  });
  gtkPumpUntil([&] { return done.load(); }, 15000);
  reader.join();
  return readWholeFile(out);
}

// A second client of the X server, the way another program or the user
// sees our windows: it finds top-level windows by _NET_WM_NAME, reads
// pixels back from the screen and types and clicks through XTEST. Every
// request is flushed at once; the caller pumps GTK to let it react.
class cXTestClient {
 public:
  cXTestClient() : display_(XOpenDisplay(nullptr)) {}
  ~cXTestClient() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  cXTestClient(const cXTestClient&) = delete;
  cXTestClient& operator=(const cXTestClient&) = delete;

  bool valid() const { return display_ != nullptr; }
  Display* display() const { return display_; }

  // The top-level window whose _NET_WM_NAME is the title, or 0; the topmost
  // of several.
  Window findWindowByTitle(const std::string& title) {
    cIgnoreErrors ignore(display_);
    Window root = DefaultRootWindow(display_), parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count; ++i)
      if (windowTitle(children[i]) == title) found = children[i];
    if (children != nullptr) XFree(children);
    return found;
  }

  std::string windowTitle(Window window) {
    cIgnoreErrors ignore(display_);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, window, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr) {
      title.assign(reinterpret_cast<char*>(data), items);
    }
    if (data != nullptr) XFree(data);
    return title;
  }

  bool isViewable(Window window) {
    cIgnoreErrors ignore(display_);
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
  }

  // Screen position of a window's origin.
  void windowOrigin(Window window, int& x, int& y) {
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  }

  void moveWindow(Window window, int x, int y) {
    XMoveWindow(display_, window, x, y);
    XSync(display_, False);
  }

  void focusWindow(Window window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
  }

  // What a window manager sends when the user closes a window; one that
  // went meanwhile takes nothing.
  void sendDeleteWindow(Window window) {
    cIgnoreErrors ignore(display_);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
  }

  // The colour word 0x00BBGGRR of a screen pixel.
  unsigned screenPixel(int x, int y) {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0xFFFFFFFF;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
  }

  // The colour words of a screen rectangle in one request, row by row;
  // empty when it cannot be read.
  std::vector<unsigned> screenArea(int x, int y, int width, int height) {
    std::vector<unsigned> pixels;
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, unsigned(width), unsigned(height), AllPlanes,
                              ZPixmap);
    if (image == nullptr) return pixels;
    pixels.resize(size_t(width) * size_t(height));
    // A look at a whole window is a million pixels: read one at a time
    // through Xlib, ten looks take a sanitized test most of a second on a
    // busy core, three times as long as row by row.
    const bool plainWords = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                            image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    unsigned* out = pixels.data();
    for (int row = 0; row < height; ++row) {
      if (plainWords) std::memcpy(out, image->data + size_t(row) * size_t(image->bytes_per_line), size_t(width) * 4);
      for (int column = 0; column < width; ++column, ++out) {
        const unsigned long pixel = plainWords ? *out : XGetPixel(image, column, row);
        *out = unsigned(((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16));
      }
    }
    XDestroyImage(image);
    return pixels;
  }

  void moveTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
  }
  void button(unsigned number, bool press) {
    XTestFakeButtonEvent(display_, number, press ? True : False, CurrentTime);
    XSync(display_, False);
  }
  void click(int x, int y, unsigned number = 1) {
    moveTo(x, y);
    button(number, true);
    button(number, false);
  }
  void key(KeySym symbol, bool press) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), press ? True : False, CurrentTime);
    XSync(display_, False);
  }
  // Presses the modifiers in order, taps the key, releases in reverse.
  void type(KeySym symbol, const std::vector<KeySym>& modifiers = {}) {
    for (KeySym modifier : modifiers) key(modifier, true);
    key(symbol, true);
    key(symbol, false);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) key(*m, false);
  }

  Atom atom(const char* name) { return XInternAtom(display_, name, False); }

  // Receives what programs send to the root window for the window manager.
  void watchRoot() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  // Whether, since watchRoot, a program asked the window manager to add or
  // toggle the window state `state` (e.g. "_NET_WM_STATE_ABOVE").
  bool sawStateRequest(const char* state) {
    const Atom type = atom("_NET_WM_STATE"), wanted = atom(state);
    bool seen = false;
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == ClientMessage && event.xclient.message_type == type && event.xclient.data.l[0] != 0 &&
          (static_cast<Atom>(event.xclient.data.l[1]) == wanted || static_cast<Atom>(event.xclient.data.l[2]) == wanted))
        seen = true;
    }
    return seen;
  }

  // The error handler is process-wide and GDK's ends the program; a window
  // of another test that went away between two requests is no error here.
  class cIgnoreErrors {
   public:
    explicit cIgnoreErrors(Display* display) : display_(display), previous_(XSetErrorHandler(ignore)) {}
    ~cIgnoreErrors() {
      XSync(display_, False);
      XSetErrorHandler(previous_);
    }
    cIgnoreErrors(const cIgnoreErrors&) = delete;
    cIgnoreErrors& operator=(const cIgnoreErrors&) = delete;

   private:
    static int ignore(Display*, XErrorEvent*) { return 0; }
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
  };

 private:
  Display* display_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_BACKEND_XTESTSUPPORT_H
