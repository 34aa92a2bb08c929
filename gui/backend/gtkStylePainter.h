#ifndef OX_GUI_BACKEND_GTKSTYLEPAINTER_H
#define OX_GUI_BACKEND_GTKSTYLEPAINTER_H

#include <gtk/gtk.h>

#include "base/cOxTmpBuffer.h"
#include "gui/framework/oxSystemSettingsTypes.h"

class gtkOxDrawContext;

// Paints elements of the current GTK theme (tree expander, tool-button
// frame with its arrow, arrow, check box) into a draw context (a memory
// bitmap's, or a widget's buffered one for its paint handler). The
// theme draws only into GDK drawables, so each element is painted over the
// given background into a temporary pixmap compatible with `drawable`,
// read back into a cached pixbuf and drawn as a bitmap: the painted
// rectangle is opaque. Every paint answers false, drawing nothing, when it
// cannot paint (no style widget, no style attached to the drawable's depth
// as a realized widget's is, no pixmap, no read-back); the callers then
// draw their own shape.
//
// One pixbuf serves successive elements of one size. The application root
// owns the painter; GUI thread only.
class gtkStylePainter {
 public:
  gtkStylePainter() = default;
  ~gtkStylePainter();
  gtkStylePainter(const gtkStylePainter&) = delete;
  gtkStylePainter& operator=(const gtkStylePainter&) = delete;

  // Centred on the point (5, 7) of the rectangle whatever its size.
  bool paintExpander(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc, bool enabled,
                     bool mouseOver, bool active, bool expanded, int x, int y, int width, int height,
                     unsigned background);
  // Frame: none when disabled, pressed when clicked, highlighted under the
  // mouse, normal when checked, none otherwise; the arrow (style 0 none)
  // 5 pixels wide, 10 from the right edge.
  bool paintToolButton(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc, bool enabled,
                       bool mouseOver, bool clicked, bool checked, int x, int y, int width, int height,
                       unsigned background, oxSystemSettings::arrow_style arrow);
  // Always a downward arrow; the style argument is not used.
  bool paintArrow(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc, bool enabled, bool mouseOver,
                  bool active, int x, int y, int width, int height, unsigned background,
                  oxSystemSettings::arrow_style);
  bool paintCheck(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc, bool enabled, bool checked,
                  int x, int y, int width, int height, unsigned background);

  // Reads the pixmap back and draws it at (x, y); false when it cannot be
  // read.
  bool drawPixmap(gtkOxDrawContext& dc, GdkDrawable* pixmap, int x, int y, int width, int height);
  // The cached pixbuf at that size.
  GdkPixbuf* createPixbuf(int width, int height);
  void eraseBackGround(GdkDrawable* drawable, unsigned colour, int width, int height);

  GdkPixbuf* getCachedPixbuf() const { return pixbuf_; }

 private:
  // The pixmap over the background, or null.
  GdkPixmap* newPixmap(GtkWidget* style, GdkDrawable* drawable, int width, int height, unsigned background);
  bool finish(gtkOxDrawContext& dc, GdkPixmap* pixmap, int x, int y, int width, int height);

  ox3::cOxTmpBuffer scratch_;
  GdkPixbuf* pixbuf_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

#endif  // OX_GUI_BACKEND_GTKSTYLEPAINTER_H
