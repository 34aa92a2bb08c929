/*
 * Draws an icon button on top of the state, input handling and activation that cOxButton provides.
 * Construction first takes the base's label-based size; loading an icon then replaces it with an
 * icon-based one and prepares a normal and a disabled image. The button rectangle ties the parts
 * together: the sizing code sets it, the base's hit test reads it and the painting fills it.
 * Painting goes from the face, by the theme or by own drawing, to the focus box and last the icon.
 * Menu and icon id both decide whether room for an arrow is reserved, so they have to be set
 * before the width is computed.
 */
#ifndef OX_GUI_WIDGETS_COXBITMAPBUTTON_H
#define OX_GUI_WIDGETS_COXBITMAPBUTTON_H

#include <algorithm>
#include <string>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkStylePainter.h"
#include "gui/widgets/cOxButton.h"

// The light-weight push button that shows an icon (XPM data or a built-in
// icon id) instead of its label; the label is its tool tip. A built-in
// icon is greyed while the button is disabled. As a tool-bar button (the
// default) it shows a face only while hovered or checked.
//
// The button owns its two images. Its size follows the icon: the icon
// plus 10 pixels, at least the toolkit's button height, plus 10 in width
// for the drop-down arrow of a glyph icon with a menu.
template <typename Widget, typename Alien, typename String, typename DrawContext, typename Bitmap>
class cOxBitmapButton : public cOxButton<Widget, Alien, String, DrawContext> {
  using Base = cOxButton<Widget, Alien, String, DrawContext>;

 public:
  // The id passed to initBitmap is ignored when XPM data is given, so 0 is only a filler here.
  cOxBitmapButton(Widget* host, const char* const* xpm, const String& label, long id) : Base(host, label, id) {
    setUp(label);
    initBitmap(xpm, 0);
  }
  cOxBitmapButton(Widget* host, unsigned bitmapId, const String& label, long id) : Base(host, label, id) {
    setUp(label);
    initBitmap(nullptr, bitmapId);
  }
  // No icon: the label-based size of a text button, and only the face.
  cOxBitmapButton(Widget* host, const String& label, long id) : Base(host, label, id) {
    setUp(label);
    this->registerEventHandlers(true, true, true, true, true, true);
  }
  ~cOxBitmapButton() override = default;

  // Can be called again to change the icon; it then recomputes the size limits and the button
  // rectangle too. Without a host nothing is loaded and the label-based size from the base
  // constructor stays.
  void initBitmap(const char* const* xpm, unsigned id) {
    Widget* host = this->getEffectiveParent();
    if (host == nullptr) return;
    auto& root = host->getRoot();
    cOxSystemSettings& settings = this->systemSettings();
    if (xpm != nullptr) {
      // Clears an id left by an earlier built-in icon, since the arrow width below is looked up by
      // that id.
      this->setBitmapId(0);
      bitmap_.createFromXpmData(root, xpm, false, 0xFFFFFF);
      bitmapDisabled_.createFromXpmData(root, xpm, true, settings.getSystemColor(oxSystemSettings::col_button_face));
    } else {
      this->setBitmapId(id);
      bitmap_.createFromBitmapId(root, id, false, 0);
      bitmapDisabled_.createFromBitmapId(root, id, true,
                                         settings.getSystemColor(oxSystemSettings::col_window_background));
    }
    // An icon without a pixbuf counts as 0 x 0, which leaves just the 10 pixels of margin.
    int w = 10, h = 10;
    if (GdkPixbuf* pixbuf = bitmap_.getPixbuf()) {
      w = gdk_pixbuf_get_width(pixbuf) + 10;
      h = gdk_pixbuf_get_height(pixbuf) + 10;
    }
    const int m = settings.getSystemMetric(oxSystemSettings::metric_button_height);
    // With a 16 x 16 icon, a metric of 24 and no arrow, both sides become max(26, 24) = 26. The
    // minimum is then 26 x 26, the maximum 30 x 30 and the framed rectangle (1, 1, 24, 24). An
    // arrow makes the width 36.
    w = std::max(w, m) + getWidthIncreaseForMenuEvents();
    h = std::max(h, m);
    this->setWidgetMinimumSize(w, h);
    this->setWidgetMaximumSize(w + 4, h + 4);
    if (flatLook())
      this->setButtonRectangle(0, 0, w, h);
    else
      this->setButtonRectangle(1, 1, w - 2, h - 2);
    this->redrawRequired(true, false);
  }
  // Copies the menu; the button becomes square at its minimum height (plus
  // the arrow's width).
  void setMenuEvents(const ox3::cOxMenuEntry& entries) {
    // The copy has to come first, because the width increase depends on the menu having entries.
    // The minimum height read next is the one initBitmap has set. Equal minimum and maximum then
    // fix the size, without the 4 spare pixels initBitmap allows.
    this->menu = entries;
    const int h = this->getWidgetMinimumHeight();
    const int w = h + getWidthIncreaseForMenuEvents();
    this->setWidgetMinimumSize(w, h);
    this->setWidgetMaximumSize(w, h);
  }
  // Gives 0 without a host, because the root that knows the glyph icons is reached through it.
  int getWidthIncreaseForMenuEvents() const {
    Widget* host = this->getEffectiveParent();
    return host != nullptr && !this->menu.items.empty() && host->getRoot().checkUsesGlyphIcon(this->getBitmapId())
               ? 10
               : 0;
  }
  // Does not redraw by itself. The flag matters only for the resting face in the style that is
  // neither Tk nor plain.
  void setFlagToolbarButton(bool flag) { toolbarButton_ = flag; }
  bool getFlagToolbarButton() const { return toolbarButton_; }
  void releaseFocus() {}
  const Bitmap& bitmap() const { return bitmap_; }
  const Bitmap& bitmapDisabled() const { return bitmapDisabled_; }

  // Keeps the face and the hit test in step with the allocated size: 30 x 26 gives (1, 1, 28, 24)
  // in the framed look.
  void on_size(int width, int height) override {
    if (flatLook())
      this->setButtonRectangle(0, 0, width, height);
    else
      this->setButtonRectangle(1, 1, width - 2, height - 2);
  }

  void on_displayAlien(DrawContext& dc, int dx, int dy) override {
    int x, y;
    this->getPosXY(x, y);
    // The button's origin in the coordinates of dc; the button rectangle's offset is added
    // separately where the face is drawn.
    const int X = dx + x, Y = dy + y;
    cOxSystemSettings& settings = this->systemSettings();
    const bool tk = settings.checkUseTkStyleBorders();
    const bool plain = settings.toolBarButtonStyle == oxSystemSettings::toolbar_buttons_plain;
    const bool enabled = this->getFlagEnabled(), over = this->getFlagMouseOver();
    const bool pressed = this->getFlagClicked(), checked = this->getFlagChecked();
    Widget* host = this->getEffectiveParent();
    // The same condition as in getWidthIncreaseForMenuEvents, so an arrow is asked for just when
    // its 10 pixels are reserved.
    const bool arrowWanted =
        host != nullptr && !this->menu.items.empty() && host->getRoot().checkUsesGlyphIcon(this->getBitmapId());
    // These describe the fallback face, which is used only if the theme paints none.
    bool fill = false, tkFrame = false;
    if (tk || plain) {
      // An open pop-up menu suppresses the highlight unless the button is checked or pressed.
      // Being active is not enough for a fill: the branches below also need hover or a press.
      const bool active = (enabled && !this->checkPopupMenuIsShown()) || checked || pressed;
      unsigned colour = 0;
      bool chosen = false;
      if (active) {
        const unsigned style = settings.drawingStyle;
        if (style >= oxSystemSettings::system_flat_first && style <= oxSystemSettings::system_flat_last) {
          // Pressed with the pointer inside has a colour of its own; pressed with the pointer
          // outside looks like plain hover.
          if (over) {
            colour = settings.getSystemColor(pressed ? oxSystemSettings::col_flat_pressed_hover_background
                                                     : oxSystemSettings::col_side_bar_background);
            chosen = true;
          } else if (pressed) {
            colour = settings.getSystemColor(oxSystemSettings::col_side_bar_background);
            chosen = true;
          }
        } else if (over || pressed) {
          colour = settings.getSystemColor(oxSystemSettings::col_hover_background);
          chosen = true;
        }
      }
      if (chosen) {
        dc.setDcBrush(colour);
        // Pen and brush share the colour, so the filled rectangle shows no separate outline.
        dc.setDcPen(colour);
        fill = tkFrame = true;
      }
    } else {
      const unsigned base = settings.getSystemColor(settings.getFlagWindowBackgroundDefined()
                                                        ? oxSystemSettings::col_window_background
                                                        : oxSystemSettings::col_widget_background);
      dc.setDcPen(this->modifyColor(base, -60));
      if ((enabled && over) || checked) {
        dc.setDcBrush(this->modifyColor(base, -20));
        fill = true;
      } else {
        dc.setDcBrush(settings.getSystemColor(oxSystemSettings::col_button_face));
        // A tool-bar button at rest stays without a face; with the flag off it keeps a permanent
        // one.
        fill = !toolbarButton_;
      }
    }
    int rx, ry, rw, rh;
    this->getButtonRectangle(rx, ry, rw, rh);
    bool arrowDrawn = false, nativeFace = false;
    // A wanted arrow brings the theme in even at rest, because the arrow is painted only as part
    // of the native face.
    if (!plain && host != nullptr && ((over && enabled) || checked || arrowWanted)) {
      nativeFace = paintNativeFace(*host, enabled, over, pressed, checked, X + rx, Y + ry, rw, rh,
                                   arrowWanted ? oxSystemSettings::arrow_down : oxSystemSettings::arrow_none);
      // Stays false if the native painting fails, so the icon is not moved aside for an arrow that
      // is not there.
      arrowDrawn = nativeFace && arrowWanted;
    }
    if (!nativeFace && fill) {
      if (tk) {
        dc.dRectangle(X + rx + 1, Y + ry + 1, rw - 1, rh - 1);
        if (tkFrame) dc.dTkBorder(X + rx, Y + ry, rw + 1, rh + 1);
      } else if (plain) {
        dc.dRectangle(X + rx, Y + ry, rw, rh);
      } else {
        dc.enableAntiAliasing(true);
        // Smoothing is switched on for the round corners only and off again before the focus box
        // and the icon are drawn.
        dc.dRoundedRectangle(X + rx, Y + ry, unsigned(rw), unsigned(rh), 6);
        dc.enableAntiAliasing(false);
      }
    }
    // Drawn after the face, which would otherwise cover it.
    this->drawFocusBox(dc, X + rx, Y + ry, rw, rh);
    GdkPixbuf* pixbuf = bitmap_.getPixbuf();
    const int pw = pixbuf != nullptr ? gdk_pixbuf_get_width(pixbuf) : 0;
    const int ph = pixbuf != nullptr ? gdk_pixbuf_get_height(pixbuf) : 0;
    // Centres the icon relative to the button's origin, with rx already included. A 16-pixel icon
    // in a framed rectangle with rx = 1 and rw = 24 gives (24 + 1 - 16 + 2) / 2 = 5, leaving 5
    // pixels on either side of a 26-pixel button. An icon at least as large as the rectangle
    // starts from 0.
    int ox = pw < rw ? (rw + rx - pw + 2) / 2 - (tk ? 1 : 0) : 0;
    int oy = ph < rh ? (rh + ry - ph + 2) / 2 : 0;
    // Moves the icon left to make room for the arrow.
    if (arrowDrawn) ox -= 4;
    if (plain) {
      // Takes back the rounding for even sizes: with rx = 0, rw = 26 and a 16-pixel icon, 6
      // becomes 5, which is the exact centre.
      if (rw % 2 == 0) ox -= 1;
      if (rh % 2 == 0) oy -= 1;
    }
    // Both images come from the same source, so the normal one's size also places the disabled
    // one.
    dc.dBitmap(enabled ? bitmap_ : bitmapDisabled_, X + ox, Y + oy);
  }

 private:
  void setUp(const String& label) {
    toolbarButton_ = true;
    // Replaces the widget name set by the base constructor, so an unlabelled button is named after
    // this class.
    this->setWidgetLabel(label.empty() ? std::string("cOxBitmapButton") : std::string(label));
    this->setToolTipText(label);
  }
  // Shared by initBitmap and on_size, so both choose the same inset: none for Tk or plain style,
  // otherwise 1 pixel for the frame.
  bool flatLook() const {
    const cOxSystemSettings& settings = this->systemSettings();
    return settings.checkUseTkStyleBorders() || settings.toolBarButtonStyle == oxSystemSettings::toolbar_buttons_plain;
  }
  // The theme's tool-button face, painted into the host's buffer (the one
  // the host's paint context draws into) over the host's background.
  bool paintNativeFace(Widget& host, bool enabled, bool over, bool pressed, bool checked, int x, int y, int w, int h,
                       oxSystemSettings::arrow_style arrow) {
    // False tells the caller to draw the face itself; this happens when the host lacks its window,
    // buffer or GTK widget.
    GdkWindow* window = host.getDrawableWindow();
    gtkOxDrawableBitmap* buffer = host.getBitmapBuffer();
    if (window == nullptr || buffer == nullptr || host.getGtkWidget() == nullptr) return false;
    gtkOxMemoryDrawContext memory(host.getRoot(), *buffer);
    return host.getRoot().getStylePainter().paintToolButton(host.getGtkWidget(), GDK_DRAWABLE(window), memory,
                                                            enabled, over, pressed, checked, x, y, w, h,
                                                            host.getWidgetBackgroundColour(), arrow);
  }

  Bitmap bitmap_;
  Bitmap bitmapDisabled_;
  bool toolbarButton_ = true;
};

#endif  // OX_GUI_WIDGETS_COXBITMAPBUTTON_H
