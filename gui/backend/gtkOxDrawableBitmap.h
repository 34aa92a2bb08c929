#ifndef OX_GUI_BACKEND_GTKOXDRAWABLEBITMAP_H
#define OX_GUI_BACKEND_GTKOXDRAWABLEBITMAP_H

#include <cairo.h>
#include <gdk/gdk.h>

class gtkOxWidget;

// An off-screen cairo surface: a widget's paint buffer, a plot buffer, an
// exported image. On a widget's realized window it is "similar" to the
// window's surface (colour only), so copying it to the window needs no
// conversion; without a window it is an RGB24 image surface. Every
// createBitmap replaces the surface and discards its contents.
//
// The widget, when given, must outlive the bitmap's use of it; the surface
// is owned and released with the bitmap.
class gtkOxDrawableBitmap {
 public:
  gtkOxDrawableBitmap() = default;
  ~gtkOxDrawableBitmap();
  gtkOxDrawableBitmap(const gtkOxDrawableBitmap&) = delete;
  gtkOxDrawableBitmap& operator=(const gtkOxDrawableBitmap&) = delete;

  // Nothing for a null widget; otherwise remembers it and makes the surface
  // for its GDK window (an image surface while it has none).
  void createBitmap(gtkOxWidget* widget, int width, int height);
  // With the remembered widget; nothing without one.
  void createBitmap(int width, int height);
  // A GDK window gives a similar surface, null an image surface, any other
  // drawable (a pixmap) no surface at all.
  void createBitmap(GdkDrawable* drawable, int width, int height);

  gtkOxWidget* getWidget() const { return widget_; }
  // Null until created, and after a drawable that is not a window.
  cairo_surface_t* getSurface() const { return surface_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }

 private:
  void releaseSurface();

  gtkOxWidget* widget_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

#endif  // OX_GUI_BACKEND_GTKOXDRAWABLEBITMAP_H
