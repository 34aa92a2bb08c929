/*
 * Draws themed GTK elements by way of an off-screen pixmap. Each paint method follows one path:
 * newPixmap checks the arguments and lays the background, a gtk_paint call draws the element at
 * the pixmap's origin, and finish copies the result to (x, y) and releases the pixmap. The copy
 * runs through one pixbuf that is kept between calls and replaced when the size changes. A method
 * that gets no pixmap returns before touching the draw context.
 */
#include "gui/backend/gtkStylePainter.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxGuiBase.h"

namespace {

// Disabled wins over active, and active over the mouse: an enabled, active element under the mouse
// is GTK_STATE_ACTIVE, not prelight.
GtkStateType elementState(bool enabled, bool mouseOver, bool active) {
  if (!enabled) return GTK_STATE_INSENSITIVE;
  if (active) return GTK_STATE_ACTIVE;
  return mouseOver ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL;
}

GtkArrowType arrowType(unsigned style) {
  switch (style) {
    case oxSystemSettings::arrow_left: return GTK_ARROW_LEFT;
    case oxSystemSettings::arrow_right: return GTK_ARROW_RIGHT;
    case oxSystemSettings::arrow_up: return GTK_ARROW_UP;
    case oxSystemSettings::arrow_down: return GTK_ARROW_DOWN;
    default: return GTK_ARROW_NONE;
  }
}

}  // namespace

gtkStylePainter::~gtkStylePainter() {
  if (pixbuf_ != nullptr) g_object_unref(pixbuf_);
}

// The caller owns the returned pixmap and must pass it to finish, which gives up the reference.
// Null means that there is nothing to release.
GdkPixmap* gtkStylePainter::newPixmap(GtkWidget* style, GdkDrawable* drawable, int width, int height,
                                      unsigned background) {
  if (style == nullptr || drawable == nullptr || width <= 0 || height <= 0) return nullptr;
  // A style not attached to the drawable's screen and depth (a widget not
  // yet realized) cannot paint on it.
  GtkStyle* theme = gtk_widget_get_style(style);
  if (theme == nullptr || theme->depth != gdk_drawable_get_depth(drawable)) return nullptr;
  // Depth -1 takes the depth of the drawable, which the check above has matched with the theme's.
  GdkPixmap* pixmap = gdk_pixmap_new(drawable, width, height, -1);
  // A new pixmap has undefined contents, so it is filled before the theme paints over it.
  if (pixmap != nullptr) eraseBackGround(pixmap, background, width, height);
  return pixmap;
}

// Takes over the caller's reference and drops it whether or not the drawing worked, so the pixmap
// must be non-null and must not be used afterwards.
bool gtkStylePainter::finish(gtkOxDrawContext& dc, GdkPixmap* pixmap, int x, int y, int width, int height) {
  const bool drawn = drawPixmap(dc, pixmap, x, y, width, height);
  g_object_unref(pixmap);
  return drawn;
}

bool gtkStylePainter::paintExpander(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc,
                                    bool enabled, bool mouseOver, bool active, bool expanded, int x, int y,
                                    int width, int height, unsigned background) {
  GdkPixmap* pixmap = newPixmap(style, drawable, width, height, background);
  if (pixmap == nullptr) return false;
  gtk_paint_expander(gtk_widget_get_style(style), pixmap, elementState(enabled, mouseOver, active), nullptr, style,
                     "treeview", 5, 7, expanded ? GTK_EXPANDER_EXPANDED : GTK_EXPANDER_COLLAPSED);
  return finish(dc, pixmap, x, y, width, height);
}

bool gtkStylePainter::paintToolButton(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc,
                                      bool enabled, bool mouseOver, bool clicked, bool checked, int x, int y,
                                      int width, int height, unsigned background,
                                      oxSystemSettings::arrow_style arrow) {
  GdkPixmap* pixmap = newPixmap(style, drawable, width, height, background);
  if (pixmap == nullptr) return false;
  // The starting values serve the clicked case, which changes only the shadow. The order of the
  // tests sets the priority: a checked button under the mouse is prelit, and a clicked one stays
  // active wherever the mouse is.
  GtkStateType state = GTK_STATE_ACTIVE;
  GtkShadowType shadow = GTK_SHADOW_NONE;
  bool frame = true;
  if (!enabled) {
    state = GTK_STATE_INSENSITIVE;
    frame = false;
  } else if (clicked) {
    shadow = GTK_SHADOW_OUT;
  } else if (mouseOver) {
    state = GTK_STATE_PRELIGHT;
  } else if (checked) {
    state = GTK_STATE_NORMAL;
  } else {
    // Without a frame only the background and a possible arrow are painted; the arrow then uses
    // GTK_STATE_ACTIVE.
    frame = false;
  }
  GtkStyle* theme = gtk_widget_get_style(style);
  if (frame) gtk_paint_box(theme, pixmap, state, shadow, nullptr, style, "button", 0, 0, width, height);
  // In a button 40 wide the arrow starts at 30 and is 5 wide, which leaves 5 pixels to its right.
  if (arrow != 0)
    gtk_paint_arrow(theme, pixmap, state, shadow, nullptr, style, "button", arrowType(arrow), TRUE, width - 10, 0, 5,
                    height);
  return finish(dc, pixmap, x, y, width, height);
}

bool gtkStylePainter::paintArrow(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc, bool enabled,
                                 bool mouseOver, bool active, int x, int y, int width, int height, unsigned background,
                                 oxSystemSettings::arrow_style) {
  GdkPixmap* pixmap = newPixmap(style, drawable, width, height, background);
  if (pixmap == nullptr) return false;
  const GtkStateType state = elementState(enabled, mouseOver, active);
  // The shadow needs both flags, so a disabled arrow stays flat even when it is active.
  const GtkShadowType shadow = enabled && active ? GTK_SHADOW_OUT : GTK_SHADOW_NONE;
  gtk_paint_arrow(gtk_widget_get_style(style), pixmap, state, shadow, nullptr, style, "button", GTK_ARROW_DOWN, TRUE,
                  0, 0, width, height);
  return finish(dc, pixmap, x, y, width, height);
}

bool gtkStylePainter::paintCheck(GtkWidget* style, GdkDrawable* drawable, gtkOxDrawContext& dc, bool enabled,
                                 bool checked, int x, int y, int width, int height, unsigned background) {
  GdkPixmap* pixmap = newPixmap(style, drawable, width, height, background);
  if (pixmap == nullptr) return false;
  // GTK tells a ticked box from an empty one by the shadow: in is ticked, out is empty.
  gtk_paint_check(gtk_widget_get_style(style), pixmap, enabled ? GTK_STATE_NORMAL : GTK_STATE_INSENSITIVE,
                  checked ? GTK_SHADOW_IN : GTK_SHADOW_OUT, nullptr, nullptr, nullptr, 0, 0, width, height);
  return finish(dc, pixmap, x, y, width, height);
}

// The painter keeps the reference; callers only borrow the pointer, which ends with the next
// request for another size. If the allocation fails the field stays null, so the next call tries
// again.
GdkPixbuf* gtkStylePainter::createPixbuf(int width, int height) {
  if (pixbuf_ != nullptr && (width != width_ || height != height_)) {
    g_object_unref(pixbuf_);
    pixbuf_ = nullptr;
  }
  if (pixbuf_ == nullptr) {
    pixbuf_ = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    width_ = width;
    height_ = height;
  }
  return pixbuf_;
}

// Does not release the pixmap, unlike finish. The shared pixbuf is overwritten by the next element
// of the same size.
bool gtkStylePainter::drawPixmap(gtkOxDrawContext& dc, GdkDrawable* pixmap, int x, int y, int width,
                                 int height) {
  GdkPixbuf* pixbuf = createPixbuf(width, height);
  if (pixbuf == nullptr || pixmap == nullptr) return false;
  if (gdk_pixbuf_get_from_drawable(pixbuf, pixmap, nullptr, 0, 0, 0, 0, width, height) == nullptr) return false;
  dc.dBitmap(pixbuf, x, y);
  return true;
}

void gtkStylePainter::eraseBackGround(GdkDrawable* drawable, unsigned colour, int width, int height) {
  GdkGC* gc = gdk_gc_new(drawable);
  if (gc == nullptr) return;
  GdkColor fill;
  ox3::cOxGuiBase::initGtkCol(fill, colour);
  // Allocation fills in the pixel value that gdk_gc_set_foreground uses, so it has to come first.
  // The last argument accepts the nearest colour when the exact one is not available.
  gdk_colormap_alloc_color(gdk_colormap_get_system(), &fill, FALSE, TRUE);
  gdk_gc_set_foreground(gc, &fill);
  gdk_draw_rectangle(drawable, gc, TRUE, 0, 0, width, height);
  g_object_unref(gc);
}
