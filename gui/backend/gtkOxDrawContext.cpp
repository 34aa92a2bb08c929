/*
 * Binds the cairo drawing base to a GTK target. The constructors obtain a cairo context from a
 * bitmap's surface or a widget's window and pass it to the base, with the widget's Pango context
 * where there is one, and the bitmap overloads come down to one paint at (x, y). The buffered
 * contexts draw into the widget's buffer and show it from their destructors, so the picture
 * reaches the window when the object's scope ends.
 */
#include "gui/backend/gtkOxDrawContext.h"

#include <gtk/gtk.h>

#include "base/cExceptions.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"

namespace {

// The widget's buffer, or a bitmap without surface when it has none.
gtkOxDrawableBitmap& bufferOf(gtkOxWidget* widget) {
  // Shared by every widget without a buffer and never given a surface here, so the bitmap
  // constructor below sets no renderer. It is static because the caller goes on using the returned
  // reference.
  static gtkOxDrawableBitmap none;
  gtkOxDrawableBitmap* buffer = widget->getBitmapBuffer();
  return buffer != nullptr ? *buffer : none;
}

// Paints the widget's whole buffer onto its window at (0, 0).
void copyBufferToWindow(gtkOxWidget* widget) {
  GdkWindow* window = widget->getDrawableWindow();
  if (window == nullptr) return;
  gtkOxDrawableBitmap* buffer = widget->getBitmapBuffer();
  if (buffer == nullptr || buffer->getSurface() == nullptr) return;
  cairo_t* cr = gdk_cairo_create(window);
  if (cr == nullptr) return;
  cairo_set_source_surface(cr, buffer->getSurface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

}  // namespace

gtkOxDrawContext::gtkOxDrawContext(gtkApplicationRoot& root, gtkOxDrawableBitmap& bitmap)
    : cairoOxDrawContext(root), gtkRoot_(&root) {
  if (bitmap.getSurface() != nullptr)
    setCairoRenderer(cairo_create(bitmap.getSurface()), bitmap.getWidth(), bitmap.getHeight());
  if (bitmap.getWidget() != nullptr && bitmap.getWidget()->getGtkWidget() != nullptr)
    setPangoContext(gtk_widget_get_pango_context(bitmap.getWidget()->getGtkWidget()));
}

gtkOxDrawContext::gtkOxDrawContext(gtkOxWidget& widget)
    : cairoOxDrawContext(widget.getRoot()), gtkRoot_(&widget.getRoot()) {
  GtkWidget* native = widget.getGtkWidget();
  // GTK has no window for a widget that is not realized yet, so constructing the context that
  // early ends in the exception below.
  GdkWindow* window = native != nullptr ? gtk_widget_get_window(native) : nullptr;
  cairo_t* cr = window != nullptr ? gdk_cairo_create(window) : nullptr;
  if (cr == nullptr) throw ox3::cLoggedException("error in constuctor of gtkOxDrawContext");
  int width = 0, height = 0;
  widget.getWidgetSize(width, height);
  setCairoRenderer(cr, width, height);
  setPangoContext(gtk_widget_get_pango_context(native));
}

gtkOxDrawContext::gtkOxDrawContext(gtkApplicationRoot& root) : cairoOxDrawContext(root), gtkRoot_(&root) {}

void gtkOxDrawContext::setDcFont(const std::string& name) {
  setFontDescription(name, gtkRoot_->getFontDescription(name));
}

void gtkOxDrawContext::setDcFont(oxSystemSettings::font_type type) {
  std::string name;
  // The lookup takes name as an argument and runs first, so that setFontDescription gets whatever
  // the root has put into it.
  PangoFontDescription* description = gtkRoot_->getFontDescription(type, name);
  setFontDescription(name, description);
}

void gtkOxDrawContext::initDcImpl(unsigned background, bool fill) {
  cairoOxDrawContext::initDcImpl(background, fill);
  setDcFont(std::string());
}

void gtkOxDrawContext::dBitmap(GdkPixbuf* pixbuf, int x, int y) {
  if (cr_ == nullptr || pixbuf == nullptr) return;
  // Puts the pixbuf's top left corner at (x, y); the paint covers the whole clip area but leaves
  // pixels outside the pixbuf as they are.
  gdk_cairo_set_source_pixbuf(cr_, pixbuf, x, y);
  cairo_paint(cr_);
}

void gtkOxDrawContext::dBitmap(const gtkOxBitmap& bitmap, int x, int y) { dBitmap(bitmap.getPixbuf(), x, y); }

void gtkOxDrawContext::dBitmap(const gtkOxDrawableBitmap& bitmap, int x, int y) {
  if (bitmap.getSurface() != nullptr) dSurface(bitmap.getSurface(), x, y);
}

void gtkOxDrawContext::dBitmapChangeColors(unsigned id, unsigned colour, unsigned, int x, int y) {
  // Built afresh for every call and released on return, by which time dBitmap has done its
  // painting.
  gtkOxBitmap bitmap;
  bitmap.createFromBitmapIdChangeColors(*gtkRoot_, id, colour, 0);
  dBitmap(bitmap, x, y);
}

gtkOxMemoryDrawContext::gtkOxMemoryDrawContext(gtkApplicationRoot& root, gtkOxDrawableBitmap& bitmap)
    : cExtensions(root, bitmap) {}

gtkOxBufferedDrawContext::gtkOxBufferedDrawContext(gtkOxWidget* widget, bool)
    : cExtensions(widget->getRoot(), bufferOf(widget)), widget_(widget) {}

// The base class destructors run only after this body, too late for the copy, so the renderer is
// deleted by hand first.
gtkOxBufferedDrawContext::~gtkOxBufferedDrawContext() {
  // Finishes the drawing into the buffer before it is shown.
  deleteCairoRenderer();
  copyBufferToWindow(widget_);
}

gtkOxMemoryDrawContextInverted::gtkOxMemoryDrawContextInverted(gtkApplicationRoot& root,
                                                               gtkOxDrawableBitmap& bitmap)
    : cExtensions(root, bitmap) {}

gtkOxBufferedDrawContextInverted::gtkOxBufferedDrawContextInverted(gtkOxWidget* widget)
    : cExtensions(widget->getRoot(), bufferOf(widget)), widget_(widget) {}

gtkOxBufferedDrawContextInverted::~gtkOxBufferedDrawContextInverted() {
  deleteCairoRenderer();
  copyBufferToWindow(widget_);
}
