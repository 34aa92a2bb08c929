/*
 * Two small display widgets, an icon and a text label, that set their own minimum size from their
 * content and ask for a redraw only when that content changes. Both answer a display event from
 * their buffered bitmap unless a redraw is required, and then paint background and content anew.
 */
#include "gui/panels/wxCustomStatusBarLine.h"

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"

wxCustomStatusBarIcon::wxCustomStatusBarIcon(gtkOxWidget* parent, unsigned bitmapId)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("cOxBitmapWidget");
  registerEventHandlers(true, false, false, false, false, false);
  showBitmap(bitmapId);
}

// Loads a bitmap once and caches it under its id without showing it. If no pixbuf results, the
// entry still stays cached, so loading is not tried again and on_display paints the background
// alone.
void wxCustomStatusBarIcon::initBitmap(unsigned bitmapId) {
  auto& bitmap = bitmaps_[bitmapId];
  if (bitmap != nullptr) return;
  bitmap = std::make_unique<gtkOxBitmap>();
  bitmap->createFromBitmapId(getRoot(), bitmapId, false, 0xFFFFFF);
  if (GdkPixbuf* pixbuf = bitmap->getPixbuf())
    increaseWidgetMinimumSize(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
}

void wxCustomStatusBarIcon::showBitmap(unsigned bitmapId) {
  initBitmap(bitmapId);
  if (shown_ == bitmapId) return;
  shown_ = bitmapId;
  redrawRequired(true, false);
}

void wxCustomStatusBarIcon::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  const auto found = bitmaps_.find(shown_);
  GdkPixbuf* pixbuf = found == bitmaps_.end() ? nullptr : found->second->getPixbuf();
  if (pixbuf == nullptr) return;
  int width, height;
  getWidgetSize(width, height);
  const int pw = gdk_pixbuf_get_width(pixbuf), ph = gdk_pixbuf_get_height(pixbuf);
  // Centres the bitmap, with an odd spare pixel going to the left or top: 24 in a width of 29
  // starts at (5 + 1) / 2 = 3. A larger bitmap starts at 0.
  dc.dBitmap(*found->second, pw < width ? (width - pw + 1) / 2 : 0, ph < height ? (height - ph + 1) / 2 : 0);
}

wxCustomStatusBarLabel::wxCustomStatusBarLabel(gtkOxWidget* parent, const std::string& text)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("cOxTextWidget");
  registerEventHandlers(true, false, false, false, false, false);
  // A placeholder that differs from an empty string, so that setLabel does not return early for an
  // empty first text and still sets the minimum size.
  text_ = ".";
  setLabel(text);
}

int wxCustomStatusBarLabel::measure(const std::string& text) const {
  int width = 0, height = 0;
  getWidgetTextExtent(text, width, height);
  return width;
}

void wxCustomStatusBarLabel::setLabel(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  int width = 0, height = 0, unused = 0;
  // The height comes from a fixed sample with a tall letter and a descender, so it does not vary
  // with the text. An empty text gets a width of 1.
  getWidgetTextExtent("Xq", unused, height);
  if (!text.empty()) getWidgetTextExtent(text, width, unused);
  setWidgetMinimumSize(std::max(width, 1), std::max(height, 1));
  redrawRequired(true, false);
}

void wxCustomStatusBarLabel::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  dc.setDcTextColourType(oxSystemSettings::col_widget_text);
  int width, height, textHeight = 0, ascent = 0;
  getWidgetSize(width, height);
  getWidgetTextHeight(textHeight);
  getWidgetTextAscentHeight(ascent);
  // The vertical position is the baseline: height 20, text height 14 and ascent 11 give 3 + 11 =
  // 14. In a cell lower than the text the offset stays 0, so the top of the text remains visible.
  dc.dText(text_, 0, std::max(0, (height - textHeight) / 2) + ascent);
}
