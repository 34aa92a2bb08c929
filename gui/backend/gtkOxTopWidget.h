#ifndef OX_GUI_BACKEND_GTKOXTOPWIDGET_H
#define OX_GUI_BACKEND_GTKOXTOPWIDGET_H

#include <gtk/gtk.h>

#include <string>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxWidget.h"

// A framework widget that is a GTK top-level window: it lays one contents
// widget over the whole window at every size allocation and show (and
// shows it there unless it was hidden on purpose), carries
// the title and the process's window icons, and can bring itself to the
// front or run the main loop. The contents are a framework child of the
// window, not owned through the pointer kept here.
//
// A close from the window manager asks on_close; a window that accepts is
// destroyed by GTK and the object then has no native widget (and stays
// valid until its owner deletes it). The last allocated size is never
// below 1 x 1.
class gtkOxTopWidget : public gtkOxWidget {
 public:
  // The GtkWidget argument is not used: the window is always new.
  gtkOxTopWidget(gtkApplicationRoot& root, GtkWidget*);
  // Default size; a side below 1 becomes 100.
  gtkOxTopWidget(gtkApplicationRoot& root, GtkWidget*, int width, int height);
  // An independent window on the parent's root: neither child nor
  // transient of the parent.
  gtkOxTopWidget(gtkOxWidget* parent, bool);
  ~gtkOxTopWidget() override = default;

  void createTopLevel(GtkWidget* window);
  void createTopLevel() { createTopLevel(gtk_window_new(GTK_WINDOW_TOPLEVEL)); }
  void setWindowTitle(const ox3::cOxString& title);
  // Laid out at the next size allocation or show.
  void setContents(const std::string& title, gtkOxWidget* contents);
  gtkOxWidget* getContents() const { return contents_; }
  // A side below 1 becomes 100.
  void setTopWidgetSize(int width, int height);
  void getTopWidgetSize(int& width, int& height) const {
    width = width_;
    height = height_;
  }
  // The window's place on the screen, as the window manager keeps it.
  void moveTopWidget(int x, int y);
  void getTopWidgetPosition(int& x, int& y) const;
  // The default icon list of every window of the process, small first; an
  // image that cannot be read is left out.
  void setIcons(const char* const* large, const char* const* small);
  // The application logo, 64 x 64 and 32 x 32.
  void setIcons();
  void bringToFront();
  // Shows everything and runs gtk_main until the window is closed; the
  // window then survives until the object is deleted.
  bool runEventLoop();
  void showAllAndRunEventLoop();
  // Closing from the window manager is refused while set.
  void setFlagRefuseClose(bool refuse) { refuseClose_ = refuse; }
  bool getFlagRefuseClose() const { return refuseClose_; }

  void on_show() override;
  bool on_close() override { return !refuseClose_; }

  // Bodies of the window's call-backs.
  void handleTopWidgetSizeAllocation(GtkAllocation* allocation);
  void handleTopWidgetStateEvent(GdkEventWindowState* event);
  bool handleDeleteEvent();

 private:
  void layContents();

  bool refuseClose_ = false;
  gtkOxWidget* contents_ = nullptr;
  int width_ = 100, height_ = 100;
  gtkOxBitmap largeIcon_;
  gtkOxBitmap smallIcon_;
};

#endif  // OX_GUI_BACKEND_GTKOXTOPWIDGET_H
