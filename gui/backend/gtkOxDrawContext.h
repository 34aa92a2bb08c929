#ifndef OX_GUI_BACKEND_GTKOXDRAWCONTEXT_H
#define OX_GUI_BACKEND_GTKOXDRAWCONTEXT_H

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

#include "gui/backend/cairoOxDrawContext.h"
#include "gui/templates/cOxDrawContextInverted.h"
#include "gui/templates/oxDrawContextExtensions.h"

class gtkApplicationRoot;
class gtkOxBitmap;
class gtkOxDrawableBitmap;
class gtkOxWidget;

// The cairo primitives bound to a GTK target (a widget's window or a
// drawable bitmap), with fonts as Pango descriptions from the application
// root and bitmaps drawn from pixbufs. A context on a bitmap that belongs to
// a widget draws text with the widget's Pango context; on a bitmap without
// widget it falls back to cairo's font interface. A bitmap without surface
// gives a context that draws nothing. Created on the stack for one paint;
// GUI thread only.
class gtkOxDrawContext : public cairoOxDrawContext {
 public:
  gtkOxDrawContext(gtkApplicationRoot& root, gtkOxDrawableBitmap& bitmap);
  // Straight onto the widget's window; throws ox3::cLoggedException when no
  // cairo context can be had there.
  explicit gtkOxDrawContext(gtkOxWidget& widget);
  // No target: draws nothing.
  explicit gtkOxDrawContext(gtkApplicationRoot& root);

  gtkApplicationRoot& getGtkRoot() const { return *gtkRoot_; }

  // The root's Pango description of the font name ("" the default font).
  void setDcFont(const std::string& name);
  void setDcFont(oxSystemSettings::font_type type);
  void setDcFont(cairo_font_face_t* face, double size) { cairoOxDrawContext::setDcFont(face, size); }
  // The cairo preparation, then the root's default font.
  void initDcImpl(unsigned background, bool fill);
  void initWithColour(unsigned background) { initDcImpl(background, true); }

  using cairoOxDrawContext::dBitmap;
  // With the pixbuf's alpha; nothing for null.
  void dBitmap(GdkPixbuf* pixbuf, int x, int y);
  void dBitmap(const gtkOxBitmap& bitmap, int x, int y);
  void dBitmap(const gtkOxDrawableBitmap& bitmap, int x, int y);
  // The predefined bitmap with its dark pixels in colour; the third
  // argument is ignored.
  void dBitmapChangeColors(unsigned id, unsigned colour, unsigned, int x, int y);

 private:
  gtkApplicationRoot* gtkRoot_;
};

// Draws into a bitmap the caller keeps; copies nothing when it ends.
class gtkOxMemoryDrawContext : public oxDrawContext::cExtensions<gtkOxDrawContext> {
 public:
  gtkOxMemoryDrawContext(gtkApplicationRoot& root, gtkOxDrawableBitmap& bitmap);
  // The background is not copied in this backend: 0, colour unchanged.
  int estimateBgColour(unsigned&, ...) { return 0; }
};

// The context of a widget's paint handler: it draws into the widget's
// off-screen buffer (brought to the widget's size first, which empties it
// on a size change) and, when destroyed, copies the whole buffer onto the
// widget's window at (0, 0) in one go, so the window never shows a
// half-drawn picture. Without a window nothing reaches the screen.
class gtkOxBufferedDrawContext : public oxDrawContext::cExtensions<gtkOxDrawContext> {
 public:
  // The flag (whether the parent's background should show) is ignored.
  gtkOxBufferedDrawContext(gtkOxWidget* widget, bool);
  ~gtkOxBufferedDrawContext();
  int estimateBgColour(gtkOxWidget*) { return 0; }

 private:
  gtkOxWidget* widget_;
};

// The same two with the y axis running upward (plots).
class gtkOxMemoryDrawContextInverted : public oxDrawContext::cExtensions<cOxDrawContextInverted<gtkOxDrawContext>> {
 public:
  gtkOxMemoryDrawContextInverted(gtkApplicationRoot& root, gtkOxDrawableBitmap& bitmap);
};

class gtkOxBufferedDrawContextInverted
    : public oxDrawContext::cExtensions<cOxDrawContextInverted<gtkOxDrawContext>> {
 public:
  explicit gtkOxBufferedDrawContextInverted(gtkOxWidget* widget);
  ~gtkOxBufferedDrawContextInverted();

 private:
  gtkOxWidget* widget_;
};

#endif  // OX_GUI_BACKEND_GTKOXDRAWCONTEXT_H
