// Fonts, text metrics and cursors of gtkOxWidget.
#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/backend/gtkShownText.h"
#include "gui/framework/cOxSystemSettings.h"

namespace {

// Each letter once as a capital and once small, 52 in all. A 26th of its width is thus the width
// of one capital and one small letter together.
const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

void gtkOxWidget::setWidgetFont(const std::string& description) {
  setFont(description);
  // -1 marks the metrics as unmeasured; with the old values left in place computeTextMetrics would
  // return at once and the getters would answer for the former font.
  textHeight_ = textAscent_ = textAverageWidth_ = -1;
}

void gtkOxWidget::setWidgetFont(oxSystemSettings::font_type type) {
  setWidgetFont(systemSettings().getSystemFont(type));
}

// Measures the text with a temporary Pango layout. The results are zeroed first, so each early
// return answers 0 x 0.
void gtkOxWidget::getWidgetTextExtent(const std::string& text, int& width, int& height) const {
  width = height = 0;
  if (text.empty() || widget_ == nullptr || !GTK_IS_WIDGET(widget_)) return;
  PangoContext* context = gtk_widget_get_pango_context(widget_);
  if (context == nullptr) return;
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, root_->getFontDescription(getFont()));
  // What is measured is the text as oxShownText converts it, not the raw string.
  const std::string shown = oxShownText::text(text);
  pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  // Pango counts in units of 1/PANGO_SCALE pixel, and PANGO_SCALE is 1024. Adding half a unit
  // rounds to the nearest pixel: 7680 units, 7.5 pixels, become 8192 / 1024 = 8, while 7679 become
  // 7.
  width = (logical.width + PANGO_SCALE / 2) / PANGO_SCALE;
  height = (logical.height + PANGO_SCALE / 2) / PANGO_SCALE;
  g_object_unref(layout);
}

// Looks in three places, cheapest first: the members of this widget, the values shared per font in
// the system settings, and then Pango. The getters below call it before they read a member.
void gtkOxWidget::computeTextMetrics() {
  if (textHeight_ >= 0) return;
  const std::string& font = getFont();
  int height, ascent, average;
  systemSettings().getSystemTextMetric(font, height, ascent, average);
  // A height of -1 says that no widget has stored metrics for this font yet.
  if (height != -1) {
    textHeight_ = height;
    textAscent_ = ascent;
    textAverageWidth_ = average;
    return;
  }
  if (widget_ == nullptr || !GTK_IS_WIDGET(widget_)) {
    textHeight_ = 1;
    return;
  }
  PangoContext* context = gtk_widget_get_pango_context(widget_);
  if (context == nullptr) return;
  PangoFontMetrics* metrics = pango_context_get_metrics(context, root_->getFontDescription(font), nullptr);
  // Ascent and descent are cut to whole pixels separately, so that the height is exactly their
  // sum: 11.8 and 3.6 pixels give 11 + 3 = 14.
  textAscent_ = pango_font_metrics_get_ascent(metrics) / PANGO_SCALE;
  const int descent = pango_font_metrics_get_descent(metrics) / PANGO_SCALE;
  textHeight_ = textAscent_ + descent;
  // The approximate width is never negative, unlike an unmeasured -1 that
  // would otherwise be cached for every widget of the font.
  textAverageWidth_ = (pango_font_metrics_get_approximate_char_width(metrics) + PANGO_SCALE / 2) / PANGO_SCALE;
  pango_font_metrics_unref(metrics);
  // A font whose metrics come out this small is measured by the alphabet instead. The ascent then
  // equals the whole height.
  if (textHeight_ <= 2) {
    int width, measured;
    getWidgetTextExtent(alphabet, width, measured);
    textHeight_ = textAscent_ = measured;
    // Half the width of a letter pair, rounded up: a width of 390 gives 390 / 26 = 15 and (15 + 1)
    // / 2 = 8.
    textAverageWidth_ = (width / 26 + 1) / 2;
  }
  // Shares the result, so the next widget with this font needs no measuring.
  systemSettings().setSystemTextMetric(font, textHeight_, textAscent_, textAverageWidth_);
}

void gtkOxWidget::getWidgetTextHeight(int& height) {
  computeTextMetrics();
  height = textHeight_;
}

void gtkOxWidget::getWidgetTextAscentHeight(int& ascent) {
  computeTextMetrics();
  ascent = textAscent_;
}

void gtkOxWidget::getWidgetTextAverageWidth(int& width) {
  computeTextMetrics();
  width = textAverageWidth_;
}

void gtkOxWidget::getAverageTextSize(int& width, int& height) {
  if (root_->getAverageTextSize(width, height)) return;
  // A copy is needed, not a reference: the next line replaces the font that getFont returns.
  const std::string font = getFont();
  setWidgetFont(std::string());
  int measured;
  getWidgetTextExtent(alphabet, width, measured);
  width = (width / 26 + 1) / 2;
  height = measured;
  root_->setAverageTextSize(width, height);
  // Restoring the font also resets the metrics to unmeasured; the next getter fetches them again.
  setWidgetFont(font);
}

// Draws the text upright into a bitmap of its own, then copies that one turned into the target.
// Text of 80 x 14 pixels makes a target of 14 x 80.
void gtkOxWidget::createRotatedTextBitmap(const std::string& text, gtkOxDrawableBitmap& target,
                                          bool counterClockwise, unsigned textColour, unsigned background) {
  int width = 0, height = 0;
  getWidgetTextExtent(text, width, height);
  target.createBitmap(this, height, width);
  if (target.getSurface() == nullptr) return;
  gtkOxDrawableBitmap flat;
  flat.createBitmap(this, width, height);
  {
    // The inner block ends this context before the surface it draws on is read as the source of
    // the rotation.
    gtkOxDrawContext dc(*root_, flat);
    dc.initWithColour(background);
    dc.setDcFont(getFont());
    dc.textColour = textColour;
    // dText places the baseline at y: the top of the text goes to row 0.
    int ascent = 0;
    dc.getDcTextAscentHeight(ascent);
    dc.dText(text, 0, std::max(ascent, 0));
  }
  if (flat.getSurface() == nullptr) return;
  // With text of 80 x 14 the surface is placed at (-80, 0) when turned left and at (0, -14) when
  // turned right.
  gtkOxDrawContext dc(*root_, target);
  dc.initWithColour(background);
  // Positions are taken in the rotated space: shift the text by its
  // length (turned left) or its height (turned right) into the target.
  if (counterClockwise)
    dc.dCcwRotatedSurface(flat.getSurface(), -width, 0);
  else
    dc.dRotatedSurface(flat.getSurface(), 0, -height);
}

void gtkOxWidget::createRotatedTextBitmap(const std::string& text, gtkOxDrawableBitmap& target,
                                          bool counterClockwise) {
  createRotatedTextBitmap(text, target, counterClockwise,
                          systemSettings().getSystemColor(oxSystemSettings::col_widget_text),
                          systemSettings().getSystemColor(oxSystemSettings::col_window_background));
}

// --- cursors ---

GdkCursorType gtkOxWidget::gdkCursorFor(oxSystemSettings::cursor_type type) {
  using namespace oxSystemSettings;
  // Types without a case of their own, cursor_arrow among them, show the normal left pointer.
  switch (static_cast<unsigned>(type)) {
    case cursor_size_we:
    case cursor_size_we_2: return GDK_SB_H_DOUBLE_ARROW;
    case cursor_size_ns: return GDK_SB_V_DOUBLE_ARROW;
    case cursor_hand: return GDK_HAND2;
    case cursor_pencil: return GDK_PENCIL;
    case cursor_cross:
    case cursor_cross_2: return GDK_CROSSHAIR;
    case cursor_watch: return GDK_WATCH;
    case cursor_lower_left_angle: return GDK_LL_ANGLE;
    case cursor_lower_right_angle: return GDK_LR_ANGLE;
    case cursor_upper_left_angle: return GDK_UL_ANGLE;
    case cursor_upper_right_angle: return GDK_UR_ANGLE;
    case cursor_text: return GDK_XTERM;
    case cursor_right_arrow: return GDK_RIGHT_PTR;
    default: return GDK_LEFT_PTR;
  }
}

void gtkOxWidget::setWidgetCursorImpl(oxSystemSettings::cursor_type type, bool force) {
  GdkWindow* window = getDrawableWindow();
  if (!force && (type == root_->getCurrentCursorType(window) || !getFlagEntered())) {
    // The type is stored even though nothing is shown: on_enteredAdjustCursor reads it back and
    // forces it when the pointer enters.
    setCursor(type);
    return;
  }
  if (window != nullptr) {
    GdkCursor* cursor = gdk_cursor_new(gdkCursorFor(type));
    gdk_window_set_cursor(window, cursor);
    // The window keeps its own reference to the cursor, so this one can go at once.
    gdk_cursor_unref(cursor);
  }
  // The root's record has to follow what the window shows, since the unforced path compares
  // against it and skips the work when both agree.
  root_->setCurrentCursorType(window, type);
  setCursor(type);
}

void gtkOxWidget::setEnabledWidgetCursor(oxSystemSettings::cursor_type type) {
  enabledCursor_ = type;
  // Tells a cursor that was asked for from the arrow the member starts with.
  enabledCursorSet_ = true;
  setWidgetCursorImpl(type, false);
}

void gtkOxWidget::forceEnabledWidgetCursor(oxSystemSettings::cursor_type type) {
  enabledCursor_ = type;
  enabledCursorSet_ = true;
  // Goes by the pointer's position, not by the entered flag, so the cursor changes even when the
  // pointer is over the widget but no entering has been noted.
  setWidgetCursorImpl(type, checkMouseIsOverWidget());
}

// Answers from the root's record for the window; GDK is not asked.
oxSystemSettings::cursor_type gtkOxWidget::getCurrentCursorType() const {
  return root_->getCurrentCursorType(getDrawableWindow());
}

void gtkOxWidget::setCurrentCursorType(oxSystemSettings::cursor_type type) {
  // Changes the record only, not the cursor on screen. A later unforced setWidgetCursor of the
  // same type then takes it as already shown.
  root_->setCurrentCursorType(getDrawableWindow(), type);
}
