#ifndef OX_TESTS_GUI_BACKEND_GTKWIDGETTESTSUPPORT_H
#define OX_TESTS_GUI_BACKEND_GTKWIDGETTESTSUPPORT_H

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"

namespace ox3::test {

// A custom widget that writes every event it gets into a log ("left down
// 110 5", "command 42", ...) and paints itself in one colour through its
// off-screen buffer: the whole picture when the redraw flag is set, the
// last picture otherwise (counted in paints and copies).
class cRecordingWidget : public gtkOxWidget {
 public:
  cRecordingWidget(gtkApplicationRoot& root, GtkWidget* container) : gtkOxWidget(root, container) { setUp(); }
  explicit cRecordingWidget(gtkOxWidget* parent)
      : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
    setUp();
  }
  ~cRecordingWidget() override {
    if (destroyed != nullptr) *destroyed = true;
  }

  void on_commandEvent(long id) override {
    note("command " + std::to_string(id));
    if (onCommand) onCommand(id);
  }
  void on_threadEvent(long id) override { note("thread " + std::to_string(id)); }
  void on_timerEvent(long id) override { note("timer " + std::to_string(id)); }
  void on_leftDown(int x, int y) override { note("left down " + xy(x, y)); }
  void on_doubleLeftDown(int x, int y) override { note("double left down " + xy(x, y)); }
  void on_leftUp(int x, int y) override { note("left up " + xy(x, y)); }
  void on_rightDown(int x, int y) override { note("right down " + xy(x, y)); }
  void on_middleDown(int x, int y) override { note("middle down " + xy(x, y)); }
  void on_motion(int x, int y) override { lastMotion = xy(x, y); }
  bool on_mouseWheel(int step) override {
    note("wheel " + std::to_string(step));
    return true;
  }
  bool on_keyDown(oxSystemSettings::key_code_type code, const std::string& text) override {
    note("key " + std::to_string(code) + " '" + text + "'");
    return takesKeys;
  }
  void on_size(int width, int height) override { note("size " + xy(width, height)); }
  void on_enableWidget(bool enable, oxSystemSettings::cursor_type) override {
    note(enable ? "enabled" : "disabled");
  }
  void on_focusIn() override { note("focus in"); }
  bool on_close() override {
    note("close");
    return allowClose;
  }
  void on_show() override { note("show"); }
  void on_display() override {
    gtkOxDrawableBitmap* buffer = getBitmapBuffer();
    if (getFlagRedrawRequired()) {
      ++paints;
      cairo_t* cr = cairo_create(buffer->getSurface());
      cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                           ((colour >> 16) & 0xFF) / 255.0);
      cairo_paint(cr);
      cairo_destroy(cr);
    } else {
      ++copies;
    }
    drawBufferedBitmap();
  }

  bool has(const std::string& entry) const {
    for (const std::string& e : log)
      if (e == entry) return true;
    return false;
  }

  std::vector<std::string> log;
  std::string lastMotion;
  std::function<void(long)> onCommand;
  unsigned colour = 0x0000FF;  // red
  int paints = 0, copies = 0;
  bool allowClose = true;
  // Off: the keys are recorded and left to the parents, as a page that has
  // no use for them leaves them.
  bool takesKeys = true;
  bool* destroyed = nullptr;

 private:
  void setUp() {
    registerEventHandlers(true, true, true, true, false, true);
    setWidgetLabel("recording");
  }
  void note(const std::string& entry) { log.push_back(entry); }
  static std::string xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
};

// A titled top-level GTK window at a screen position, destroyed with the
// object; the framework widgets inside it must be deleted first.
class cTestWindow {
 public:
  cTestWindow(const char* title, int x, int y, int width, int height) : window(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
    gtk_window_set_title(GTK_WINDOW(window), title);
    gtk_window_move(GTK_WINDOW(window), x, y);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  }
  ~cTestWindow() {
    gtk_widget_destroy(window);
    gdk_flush();
  }
  cTestWindow(const cTestWindow&) = delete;
  cTestWindow& operator=(const cTestWindow&) = delete;

  GtkWidget* window;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_BACKEND_GTKWIDGETTESTSUPPORT_H
