/*
 * Keeps one cairo surface for off-screen drawing: the widget overloads of createBitmap look up the
 * GDK window, if there is one, and end in the drawable overload, which releases the old surface
 * before it makes the new one.
 */
#include "gui/backend/gtkOxDrawableBitmap.h"

#include <gtk/gtk.h>

#include "gui/backend/gtkOxWidget.h"

gtkOxDrawableBitmap::~gtkOxDrawableBitmap() { releaseSurface(); }

void gtkOxDrawableBitmap::releaseSurface() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  // Cleared so that a drawable which yields no surface leaves getSurface null instead of pointing
  // at the destroyed one.
  surface_ = nullptr;
}

void gtkOxDrawableBitmap::createBitmap(gtkOxWidget* widget, int width, int height) {
  if (widget == nullptr) return;
  widget_ = widget;
  GtkWidget* native = widget->getGtkWidget();
  GdkWindow* window = nullptr;
  if (native != nullptr && gtk_widget_get_realized(native)) window = gtk_widget_get_window(native);
  createBitmap(GDK_DRAWABLE(window), width, height);
}

void gtkOxDrawableBitmap::createBitmap(int width, int height) {
  if (widget_ != nullptr) createBitmap(widget_, width, height);
}

void gtkOxDrawableBitmap::createBitmap(GdkDrawable* drawable, int width, int height) {
  releaseSurface();
  width_ = width;
  height_ = height;
  if (drawable == nullptr) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  } else if (GDK_IS_WINDOW(drawable)) {
    surface_ = gdk_window_create_similar_surface(GDK_WINDOW(drawable), CAIRO_CONTENT_COLOR, width, height);
  }
}
