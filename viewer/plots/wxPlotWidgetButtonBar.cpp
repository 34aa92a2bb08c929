/*
 * Lays out, draws and hit-tests the row of icon buttons in a plot's top right corner. The flags of
 * the bar decide which buttons exist, and no positions are stored: drawing and hit-testing each
 * walk the buttons from the right edge leftwards and work them out anew. The two walks must
 * therefore use the same order and step, or a click would reach another button than the one seen.
 * A hit is finally translated into the plot's mouse position values.
 */
#include "viewer/plots/wxPlotWidgetButtonBar.h"

#include <array>
#include <utility>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

using plotWidgetButtonBar::plot_widget_button_type;

namespace {

// The height of the drawn bar; the hit test uses a lower band of 14 rows.
constexpr int buttonBarHeight = 18;
// Shared by width, drawing and hit test, so a change moves all three together.
constexpr int buttonBarStep = 14;
constexpr int buttonBarBitmapOffset = 15;
constexpr int buttonBarBitmapTop = 4;

// The predefined bitmaps of the buttons.
enum : unsigned {
  buttonBarBitmapClose = 72,
  buttonBarBitmapMaximize = 73,
  buttonBarBitmapMinimize = 74,
  buttonBarBitmapNoRulers = 119,
  buttonBarBitmapTrash = 157,
  buttonBarBitmapRulers = 158,
  buttonBarBitmapFit = 159,
  buttonBarBitmapLegend = 160,
};

// The buttons after the close button, right to left.
std::array<std::pair<bool, plot_widget_button_type>, 7> buttonBarOthers(const wxPlotWidgetButtonBar& bar) {
  // This order must match the sequence of draw calls in drawButtonBar, which doesn't use this
  // list. The flags are copied, so the array is a snapshot made for each call.
  return {{{bar.flagTrashButton, plotWidgetButtonBar::button_trash},
           {bar.flagMaximizeButton, plotWidgetButtonBar::button_maximize},
           {bar.flagMinimizeButton, plotWidgetButtonBar::button_minimize},
           {bar.flagFitButton, plotWidgetButtonBar::button_fit},
           {bar.flagRulersButton, plotWidgetButtonBar::button_rulers},
           {bar.flagNoRulersButton, plotWidgetButtonBar::button_no_rulers},
           {bar.flagLegendButton, plotWidgetButtonBar::button_legend}}};
}

}  // namespace

void wxPlotWidgetButtonBar::getButtonBarDimensions(int& width, int& height) const {
  height = buttonBarHeight;
  // The start value includes the margin. With the default flags (fit and rulers, no close button)
  // the width is 4 + 14 + 14 = 32; a close button makes it 46.
  width = flagCloseButton ? 18 : 4;
  for (const auto& [shown, button] : buttonBarOthers(*this)) {
    if (shown) width += buttonBarStep;
  }
}

// Prepares font, pen and brush from the configuration, then hands over to the overload that draws.
// That overload sets none of these itself, so a direct caller has to do it first.
void wxPlotWidgetButtonBar::drawButtonBar(gtkOxMemoryDrawContextInverted& dc,
                                          const wxZeruZarurereConfiguration& configuration, bool active, int width,
                                          int height) const {
  dc.setDcFont(configuration.axisFont);
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
  const unsigned colour = active ? configuration.getAxisColor() : configuration.getDisabledAxisColor();
  dc.setDcPen(colour);
  dc.setDcBrush(configuration.getBackgroundColor());
  drawButtonBar(dc, colour, configuration.getDisabledAxisColor(), configuration.getBackgroundColor(), width, height);
}

void wxPlotWidgetButtonBar::drawButtonBar(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned disabledColour,
                                          unsigned background, int width, int height) const {
  if (flagLeftOutOfPicture) return;
  int barWidth = 0, barHeight = 0;
  getButtonBarDimensions(barWidth, barHeight);
  // With y upward, the rectangle's lower edge is at height - 18. On a 200 by 100 canvas with the
  // default flags it starts at (168, 82) and measures 32 by 18.
  dc.dRectangle(width - barWidth, height - barHeight, barWidth, barHeight);
  // The running right edge: it goes by reference through all the calls below, and a hidden button
  // leaves it unchanged, so the shown ones close up without gaps.
  int x = width;
  drawCloseButton(dc, colour, disabledColour, background, x, height);
  drawTrashButton(dc, colour, disabledColour, background, x, height);
  drawMaximizeButton(dc, colour, disabledColour, background, x, height);
  drawMinimizeButton(dc, colour, disabledColour, background, x, height);
  drawFitButton(dc, colour, disabledColour, background, x, height);
  drawRulersButton(dc, colour, disabledColour, background, x, height);
  drawNoRulersButton(dc, colour, disabledColour, background, x, height);
  drawLegendButton(dc, colour, disabledColour, background, x, height);
}

void wxPlotWidgetButtonBar::drawOneButton(gtkOxMemoryDrawContextInverted& dc, bool shown, unsigned bitmap,
                                          unsigned colour, unsigned background, int& x) const {
  if (!shown) return;
  // Bitmaps keep screen coordinates: the top edge is 4 rows below the top.
  dc.dBitmapChangeColors(bitmap, colour, background, x - buttonBarBitmapOffset, buttonBarBitmapTop);
  // On a canvas 200 wide the first shown button is drawn at 185 and leaves x at 186, so the next
  // one is drawn at 171.
  x -= buttonBarStep;
}

// This method and its siblings below differ only in flag and bitmap. The disabled colour and the
// height stay unnamed because the drawing needs neither.
void wxPlotWidgetButtonBar::drawCloseButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                            unsigned background, int& x, int) const {
  drawOneButton(dc, flagCloseButton, buttonBarBitmapClose, colour, background, x);
}

void wxPlotWidgetButtonBar::drawTrashButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                            unsigned background, int& x, int) const {
  drawOneButton(dc, flagTrashButton, buttonBarBitmapTrash, colour, background, x);
}

void wxPlotWidgetButtonBar::drawMaximizeButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                               unsigned background, int& x, int) const {
  drawOneButton(dc, flagMaximizeButton, buttonBarBitmapMaximize, colour, background, x);
}

void wxPlotWidgetButtonBar::drawMinimizeButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                               unsigned background, int& x, int) const {
  drawOneButton(dc, flagMinimizeButton, buttonBarBitmapMinimize, colour, background, x);
}

void wxPlotWidgetButtonBar::drawFitButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                          unsigned background, int& x, int) const {
  drawOneButton(dc, flagFitButton, buttonBarBitmapFit, colour, background, x);
}

void wxPlotWidgetButtonBar::drawRulersButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                             unsigned background, int& x, int) const {
  drawOneButton(dc, flagRulersButton, buttonBarBitmapRulers, colour, background, x);
}

void wxPlotWidgetButtonBar::drawNoRulersButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                               unsigned background, int& x, int) const {
  drawOneButton(dc, flagNoRulersButton, buttonBarBitmapNoRulers, colour, background, x);
}

void wxPlotWidgetButtonBar::drawLegendButton(gtkOxMemoryDrawContextInverted& dc, unsigned colour, unsigned,
                                             unsigned background, int& x, int) const {
  // The last button in the row; drawButtonBar doesn't use x after it.
  drawOneButton(dc, flagLegendButton, buttonBarBitmapLegend, colour, background, x);
}

// Walks from the right edge with the bounds of the current button. At width 200 with close, fit
// and rulers shown, x from 185 to 200 is close, 171 to 184 fit and 157 to 170 rulers; anything
// further left is a miss.
bool wxPlotWidgetButtonBar::checkIsOverButtonBar(int x, int y, int width, int height,
                                                 plot_widget_button_type& button) const {
  // Set first, so that every miss reports button_none; adaptMousePositionFromButtonBar uses the
  // value as an index even then.
  button = plotWidgetButtonBar::button_none;
  // There is no lower limit for x here, because the walk below ends in a miss once the shown
  // buttons are used up.
  if (y < height - 14 || y > height || x > width) return false;
  int right = width;
  if (flagCloseButton) {
    if (x > width - 16) {
      button = plotWidgetButtonBar::button_close;
      return true;
    }
    right = width - 16;
  } else {
    // Without a close button the 2 columns at the edge belong to no button: at width 200, x = 199
    // misses and the first button takes 185 to 198.
    if (x > width - 2) return false;
    right = width - 2;
  }
  for (const auto& [shown, kind] : buttonBarOthers(*this)) {
    // A hidden button takes no columns, just as in drawing.
    if (!shown) continue;
    if (x > right - buttonBarStep) {
      button = kind;
      return true;
    }
    right -= buttonBarStep;
  }
  return false;
}

bool wxPlotWidgetButtonBar::adaptMousePositionFromButtonBar(int x, int y, int width, int height,
                                                            singlePlotWidgetImpl::mouse_position_type& position) const {
  // Indexed by the button's numeric value, so the entries follow the enum and not the order on
  // screen: button_fit is 6 and finds the unzoom entry. A new enum value needs its entry at the
  // same index, or the lookup would read the wrong one or run past the end.
  static constexpr singlePlotWidgetImpl::mouse_position_type positions[] = {
      singlePlotWidgetImpl::mouse_position_plot,
      singlePlotWidgetImpl::mouse_position_button_close,
      singlePlotWidgetImpl::mouse_position_button_clear,
      singlePlotWidgetImpl::mouse_position_button_maximize,
      singlePlotWidgetImpl::mouse_position_button_minimize,
      singlePlotWidgetImpl::mouse_position_button_legend,
      singlePlotWidgetImpl::mouse_position_button_unzoom,
      singlePlotWidgetImpl::mouse_position_button_rulers_on,
      singlePlotWidgetImpl::mouse_position_button_rulers_off,
  };
  plot_widget_button_type button = plotWidgetButtonBar::button_none;
  const bool hit = checkIsOverButtonBar(x, y, width, height, button);
  position = positions[button];
  return hit;
}
