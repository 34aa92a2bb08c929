#ifndef OX_GUI_WIDGETS_COXBITMAPWIDGET_H
#define OX_GUI_WIDGETS_COXBITMAPWIDGET_H

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/widgets/cOxButtonCommon.h"

// A widget that shows one icon (a built-in icon id or XPM data) centred in
// its area, at (0, 0) when the icon is larger. Its minimum size is the
// icon plus 4 pixels each way (4 x 4 without an image). It owns the image
// and never takes the keyboard focus.
template <typename Widget, typename Parent, typename DrawContext, typename Bitmap>
class cOxBitmapWidget : public cOxButtonCommon<Widget, Parent, DrawContext> {
  using Base = cOxButtonCommon<Widget, Parent, DrawContext>;

 public:
  cOxBitmapWidget(Parent* parent, unsigned bitmapId) : Base(parent) {
    setUp();
    initBitmap(bitmapId);
  }
  cOxBitmapWidget(Parent* parent, const char* const* xpm) : Base(parent) {
    setUp();
    initBitmap(xpm);
  }
  ~cOxBitmapWidget() override = default;

  void initBitmap(unsigned bitmapId) {
    bitmap_.createFromBitmapId(this->getRoot(), bitmapId, false, 0);
    adjustSize();
  }
  void initBitmap(const char* const* xpm) {
    bitmap_.createFromXpmData(this->getRoot(), xpm, false, 0xFFFFFF);
    adjustSize();
  }
  const Bitmap& bitmap() const { return bitmap_; }

  bool boxSizerVirtualSetFocusForTraversal(int&, bool, bool&, bool) override { return false; }

  void on_display() override {
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    const bool copy = this->checkIfBgHasToBeCopied(this);
    DrawContext dc(this, copy);
    if (copy) dc.estimateBgColour(this);
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
    GdkPixbuf* pixbuf = bitmap_.getPixbuf();
    const int pw = pixbuf != nullptr ? gdk_pixbuf_get_width(pixbuf) : 0;
    const int ph = pixbuf != nullptr ? gdk_pixbuf_get_height(pixbuf) : 0;
    int W, H;
    this->getSizeWH(W, H);
    dc.dBitmap(bitmap_, pw < W ? (W - pw + 1) / 2 : 0, ph < H ? (H - ph + 1) / 2 : 0);
  }

 private:
  void setUp() {
    this->setWidgetLabel("cOxBitmapWidget");
    this->registerEventHandlers(true, false, false, false, false, false);
  }
  void adjustSize() {
    if (GdkPixbuf* pixbuf = bitmap_.getPixbuf())
      this->setWidgetMinimumSize(gdk_pixbuf_get_width(pixbuf) + 4, gdk_pixbuf_get_height(pixbuf) + 4);
    else
      this->setWidgetMinimumSize(4, 4);
    this->redrawRequired(true, false);
  }

  Bitmap bitmap_;
};

#endif  // OX_GUI_WIDGETS_COXBITMAPWIDGET_H
