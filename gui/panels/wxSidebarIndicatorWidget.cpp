/*
 * Implements a small indicator that stands in for a side bar: a frame with one button per present
 * page, which the user can click or drag along the edges of its parent. Mouse events run from
 * press through motion to release; a drag continually rewrites the dock position in the shared
 * settings, and the release snaps the indicator to that edge and reports the move. Placement goes
 * through the available area stored by setAvailableSpace, so that area has to be set before
 * positions are computed. Clicks, hover and moves leave through the callback. A label and a plain
 * bar for indicators follow at the end.
 */
#include "gui/panels/wxSidebarIndicatorWidget.h"

#include <algorithm>
#include <cstdlib>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxSystemSettings.h"

using namespace sidebarWidgetConfiguration;

// Keeps pointers to the settings and the callback, so both must outlive the widget. The settings
// are shared both ways: docking writes indicatorPosition back into the caller's object.
wxSidebarIndicatorWidget::wxSidebarIndicatorWidget(gtkOxWidget* parent, wxSidebarWidgetConfiguration& settings,
                                                   wxSidebarWidgetVirtual& cb)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0),
      sidebarSettings(&settings),
      callback(&cb) {
  setWidgetLabel("wxSidebarIndicatorWidget");
  setBackgroundStyle(oxSystemSettings::bg_style_window);
  registerEventHandlers(true, true, true, false, true, true);
  pageButtonBar = new oxBitmapButtonBar(this, false, false);
  pageButtonBar->showWidget();
}

// Button ids carry the entry index, not the button's place in the bar. If entry 1 of three is not
// present, the buttons get firstPageCommand + 0 and + 2, so on_commandEvent still recovers the
// right page.
void wxSidebarIndicatorWidget::buildToolBar(const std::vector<wxSidebarBookEntry>& entries,
                                            const wxSidebarBook& book) {
  pageButtonBar->removeAllItems();
  for (unsigned i = 0; i < entries.size(); ++i)
    if (book.checkIsPresent(entries[i]))
      pageButtonBar->pushButton(entries[i].bitmapId, entries[i].label, firstPageCommand + long(i));
  int w, h;
  // The size derives from the button bar's minimum size, so it can be asked for only after the
  // buttons have been pushed.
  getIndicatorSize(w, h);
  resizeWidget(w, h);
  pageButtonBar->resizeWidget(2, 20, std::max(w - 4, 1), std::max(h - 22, 1));
  pageButtonBar->generateLayout();
}

void wxSidebarIndicatorWidget::enableToolButton(unsigned index, bool enable) {
  // Pages that were not present when the bar was built have no button, hence the lookup first.
  if (pageButtonBar->findButton(firstPageCommand + long(index)) != nullptr)
    pageButtonBar->enableButton(firstPageCommand + long(index), enable);
}

void wxSidebarIndicatorWidget::getIndicatorSize(int& width, int& height) const {
  pageButtonBar->getWidgetMinimumSize(width, height);
  // Leaves 2 pixels left, right and below the button bar and 20 above it. The same 2, 20, 4 and 22
  // appear in buildToolBar and on_size and must change together.
  width += 4;
  height += 22;
}

void wxSidebarIndicatorWidget::setAvailableSpace(int x, int y, int width, int height) {
  availableX = x;
  availableY = y;
  availableWidth = width;
  availableHeight = height;
  adjustPositionForAvailableSpace();
}

// Re-docks the indicator after size changes. The edge fixes one coordinate; the other keeps its
// current value, so a place the user dragged to survives later calls.
void wxSidebarIndicatorWidget::updateIndicatorPosition() {
  int pw = 1, ph = 1, sw, sh, x, y;
  getParentWidgetSize(pw, ph);
  getIndicatorSize(sw, sh);
  getWidgetPosition(x, y);
  const int position = sidebarSettings->indicatorPosition;
  const bool onLeft = position >= indicator_left_top && position <= indicator_left_bottom;
  const bool onTop = position == indicator_top_left || position == indicator_top_right;
  const bool onRight = position >= indicator_right_top && position <= indicator_right_bottom;
  const bool onBottom = position == indicator_bottom_left || position == indicator_bottom_right;
  if (needsInitialPlacement) {
    needsInitialPlacement = false;
    // Fractions of the parent's height at which the indicator is centred on a side edge. With ph =
    // 400, sh = 40 and index 1, y is int(0.5 * 400 - 20) = 180.
    const double thirds[] = {0.25, 0.5, 0.75};
    if (position <= indicator_left_bottom) {
      x = 0;
      y = int(thirds[position] * ph - sh / 2);
    } else if (onRight) {
      x = pw - sw;
      y = int(thirds[position - indicator_right_top] * ph - sh / 2);
    }
    // Top and bottom positions centre at 30 or 60 percent of the width: pw = 1000 and sw = 100
    // give x = 250 or 550.
    if (position == indicator_top_left || position == indicator_bottom_left) x = int(0.3 * pw - sw / 2);
    if (position == indicator_top_right || position == indicator_bottom_right) x = int(0.6 * pw - sw / 2);
    if (onTop) y = 0;
    if (onBottom) y = ph - sh;
  }
  if (onLeft) {
    x = std::min(0, pw - sw);
  } else if (onTop) {
    y = 0;
    x = std::min(x, pw - sw);
  } else if (onRight) {
    x = pw - sw;
  } else if (onBottom) {
    y = ph - sh;
    x = std::min(x, pw - sw);
  } else {
    x = std::min(x, pw - sw);
  }
  y = std::min(y, ph - sh);
  x = std::min(x, availableX + availableWidth - sw);
  y = std::min(y, availableY + availableHeight - sh);
  // The lower limits come last, so an indicator larger than the available area lines up with its
  // left and top edges.
  x = std::max(x, availableX);
  y = std::max(y, availableY);
  resizeWidget(x, y, sw, sh);
}

// Picks the dock position for a point in parent coordinates by splitting the available area into
// three rows and two halves. With apply false only the setting changes, which lets a drag update
// it on each move; with apply true the widget also snaps to the edge and the callback hears of it.
void wxSidebarIndicatorWidget::initIndicator(int x, int y, bool apply) {
  const int dx = x - availableX, dy = y - availableY;
  const int W = availableWidth, H = availableHeight;
  const bool edges = sidebarSettings->sidebarStyle == sidebar_temporary_left_no_indicator;
  int position, ox, oy;
  // Docks to a vertical edge and keeps y. For the right edge ox lies just outside the area;
  // adjustPositionForAvailableSpace later pulls it back by the indicator's width.
  auto side = [&](int p, bool right) {
    position = p;
    ox = right ? availableX + W : availableX;
    oy = y;
  };
  auto topOrBottom = [&](int p, bool bottom) {
    position = p;
    ox = x;
    oy = bottom ? availableY + H : availableY;
  };
  if (dy < H / 3) {
    if (dx < W / 2) {
      // With edges on, a corner cell is split by its diagonal, and a tie goes to the horizontal
      // edge. For a 300 by 300 area, dx = 50 and dy = 20 choose the top left position, while dx =
      // 20 and dy = 50 choose the left top one.
      if (edges && dx >= dy)
        topOrBottom(indicator_top_left, false);
      else
        side(indicator_left_top, false);
    } else if (edges && dy <= W - dx) {
      topOrBottom(indicator_top_right, false);
    } else {
      side(indicator_right_top, true);
    }
  } else if (dy < 2 * H / 3) {
    side(dx < W / 2 ? indicator_left_middle : indicator_right_middle, dx >= W / 2);
  } else if (dx < W / 2) {
    if (edges && dx >= H - dy)
      topOrBottom(indicator_bottom_left, true);
    else
      side(indicator_left_bottom, false);
  } else if (edges && W - dx >= H - dy) {
    topOrBottom(indicator_bottom_right, true);
  } else {
    side(indicator_right_bottom, true);
  }
  if (position != sidebarSettings->indicatorPosition) sidebarSettings->indicatorPosition = position;
  if (!apply) return;
  int sw, sh;
  getIndicatorSize(sw, sh);
  resizeWidget(ox, oy, sw, sh);
  adjustPositionForAvailableSpace();
  callback->sidebarWidgetVirtualIndicatorMoved();
}

// Decides from the widget's top left corner, whereas on_motion passes the mouse position.
void wxSidebarIndicatorWidget::initIndicator(bool apply) {
  int x, y;
  getWidgetPosition(x, y);
  initIndicator(x, y, apply);
}

// The upper limit is applied first, so the left and top edges win when space is short: width 120
// in an area of 100 starting at 0 gives x = 0.
void wxSidebarIndicatorWidget::limitxyToAllowedRange(int& x, int& y, int width, int height) const {
  x = std::max(availableX, std::min(x, availableX + availableWidth - width));
  y = std::max(availableY, std::min(y, availableY + availableHeight - height));
}

void wxSidebarIndicatorWidget::adjustPositionForAvailableSpace(bool) {
  int x, y, sw, sh, w, h;
  getWidgetPositionAndSize(x, y, w, h);
  getIndicatorSize(sw, sh);
  int nx = x, ny = y;
  limitxyToAllowedRange(nx, ny, sw, sh);
  // Resizes only when position or size really differ.
  if (nx != x || ny != y || sw != w || sh != h) resizeWidget(nx, ny, sw, sh);
}

// Clamps to the given range along the docked edge, then to the stored available area, which
// therefore has the last word.
void wxSidebarIndicatorWidget::adjustIndicatorPosition(int ax, int ay, int aw, int ah) {
  int x, y, sw, sh;
  getWidgetPosition(x, y);
  getIndicatorSize(sw, sh);
  const int position = sidebarSettings->indicatorPosition;
  if ((position >= indicator_left_top && position <= indicator_left_bottom) ||
      (position >= indicator_right_top && position <= indicator_right_bottom))
    y = std::max(ay, std::min(y, ay + ah - sh));
  else
    x = std::max(ax, std::min(x, ax + aw - sw));
  limitxyToAllowedRange(x, y, sw, sh);
  resizeWidget(x, y, sw, sh);
}

bool wxSidebarIndicatorWidget::computeBestSidebarPosition(int& x, int& y) {
  getWidgetPosition(x, y);
  bool leftOrTop;
  return sidebarSettings->checkIsHorizontalSlideBar(leftOrTop);
}

// Ends a drag as a release would, by docking at the current place. The flag is cleared only
// afterwards, so show requests raised while the move is reported are still ignored.
void wxSidebarIndicatorWidget::stopDragAndTimer() {
  if (dragging) {
    setWidgetCursor(oxSystemSettings::cursor_arrow);
    initIndicator(true);
  }
  pressed = dragging = false;
  releaseMouseCapture();
}

void wxSidebarIndicatorWidget::oxAutoHiddenIndicatorWidgetVirtualShow(bool immediately) {
  if (dragging) return;
  if (immediately)
    callback->sidebarWidgetVirtualIndicatorClicked();
  else
    callback->sidebarWidgetVirtualIndicatorEntered();
}

void wxSidebarIndicatorWidget::on_leftDown(int x, int y) {
  int w, h;
  getWidgetSize(w, h);
  dragging = false;
  pressed = true;
  // The grab point stays in widget coordinates, while the last mouse position is kept in parent
  // coordinates, because the widget itself moves under the mouse during a drag.
  grabX = std::max(0, std::min(x, w));
  grabY = std::max(0, std::min(y, h));
  lastMouseX = grabX;
  lastMouseY = grabY;
  convertMousePositionToParentCoordinates(lastMouseX, lastMouseY);
  getMouseCapture();
}

void wxSidebarIndicatorWidget::moveTo(int mx, int my) {
  int pw = 1, ph = 1, sw, sh;
  getParentWidgetSize(pw, ph);
  getIndicatorSize(sw, sh);
  // Keeps the grabbed point under the mouse: mouse at 210 with grabX = 10 puts the left edge at
  // 200, before clamping.
  int left = mx - grabX, top = my - grabY;
  left = std::max(availableX, std::min({left, pw - sw, availableX + availableWidth - sw}));
  top = std::min(std::max(availableY, std::min(top, availableY + availableHeight - sh)), ph - sh);
  resizeWidget(left, top, sw, sh);
}

void wxSidebarIndicatorWidget::on_motion(int x, int y) {
  convertMousePositionToParentCoordinates(x, y);
  if (!dragging) {
    // A drag starts beyond 5 pixels on either axis: from 100, 105 is still a click and 106 a drag.
    // The press point is not updated until then, so slow movement adds up.
    if (pressed && canBeDragged && (std::abs(x - lastMouseX) > 5 || std::abs(y - lastMouseY) > 5)) {
      dragging = true;
      setWidgetCursor(oxSystemSettings::cursor_hand);
    } else {
      return;
    }
  }
  if (!canBeDragged || (x == lastMouseX && y == lastMouseY)) return;
  lastMouseX = x;
  lastMouseY = y;
  initIndicator(x, y, false);
  moveTo(x, y);
}

void wxSidebarIndicatorWidget::on_leftUp(int x, int y) {
  // The flag is saved because it is cleared before docking and reporting, so the callback finds
  // the drag already over.
  const bool wasDragging = dragging;
  pressed = dragging = false;
  releaseMouseCapture();
  if (wasDragging) {
    setWidgetCursor(oxSystemSettings::cursor_arrow);
    initIndicator(true);
    return;
  }
  int w, h;
  getWidgetSize(w, h);
  // A press released outside the widget does not count as a click.
  if (x >= 0 && y >= 0 && x < w && y < h) callback->sidebarWidgetVirtualIndicatorClicked();
}

void wxSidebarIndicatorWidget::on_commandEvent(long id) {
  if (id >= firstPageCommand) callback->sidebarWidgetVirtualIndicatorClicked(unsigned(id - firstPageCommand));
}

void wxSidebarIndicatorWidget::on_size(int width, int height) {
  pageButtonBar->resizeWidget(2, 20, std::max(width - 4, 1), std::max(height - 22, 1));
}

void wxSidebarIndicatorWidget::on_display() {
  // Without a pending redraw the buffered picture is shown again, and nothing is repainted.
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  int w, h;
  getWidgetSize(w, h);
  if (systemSettings().checkUseTkStyleBorders()) {
    dc.dTkBorder(0, 0, w, h);
  } else {
    dc.setDcPenType(oxSystemSettings::col_dark_shade);
    dc.setDcBrushTransparent();
    dc.dRectangle(1, 1, w - 3, h - 3);
  }
}

namespace sidebarIndicatorWidget {

namespace {

// Fills the whole background before drawing the border, so content has to be painted after this
// call.
void paintFrame(gtkOxWidget& widget, gtkOxBufferedDrawContext& dc) {
  dc.initWithBackgroundColour(widget.getBackgroundStyle(), widget.getWidgetBackgroundColour());
  int w, h;
  widget.getWidgetSize(w, h);
  if (widget.systemSettings().checkUseTkStyleBorders()) {
    dc.dTkBorder(0, 0, w, h);
  } else {
    dc.setDcPenType(oxSystemSettings::col_dark_shade);
    dc.setDcBrushTransparent();
    dc.dRectangle(1, 1, w - 3, h - 3);
  }
}

}  // namespace

// The settings may be null; the label then always draws plain horizontal text.
cLabel::cLabel(gtkOxWidget* parent, wxSidebarWidgetConfiguration* settings)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), sidebarSettings(settings) {
  setWidgetLabel("cLabel");
  if (settings != nullptr) setWidgetBackgroundColourType(oxSystemSettings::col_window_background);
  registerEventHandlers(true, false, false, false, false, false);
}

// Unchanged text returns early, so after a change of the side bar's orientation createBitmap has
// to be called directly to turn the text.
void cLabel::setLabel(const std::string& text) {
  if (text == label) return;
  label = text;
  createBitmap();
}

void cLabel::createBitmap() {
  bool leftOrTop = true;
  if (sidebarSettings != nullptr && sidebarSettings->checkIsHorizontalSlideBar(leftOrTop)) {
    createRotatedTextBitmap(label, bitmap, leftOrTop);
  } else {
    int w = 0, h = 0, ascent = 0;
    getWidgetTextExtent(label, w, h);
    getWidgetTextAscentHeight(ascent);
    // Empty text could measure zero, so the bitmap is kept at least 1 by 1.
    bitmap.createBitmap(this, std::max(w, 1), std::max(h, 1));
    gtkOxMemoryDrawContext dc(getRoot(), bitmap);
    dc.initWithSystemColor(oxSystemSettings::col_window_background);
    dc.setDcTextColourType(oxSystemSettings::col_widget_text);
    dc.dText(label, 0, ascent);
  }
  redrawRequired(true, false);
}

void cLabel::getIndicatorSize(int& width, int& height) const {
  // Leaves 3 pixels on each side, matching the offset at which on_display draws the bitmap: a 40
  // by 12 bitmap needs 46 by 18.
  width = bitmap.getWidth() + 6;
  height = bitmap.getHeight() + 6;
}

void cLabel::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  paintFrame(*this, dc);
  dc.dBitmap(bitmap, 3, 3);
}

cBarForIndicator::cBarForIndicator(gtkOxWidget* parent)
    : cOxAutoHiddenIndicatorWidget<gtkOxWidget>(parent, 0, 0, 1u, 1u, 0u, oxSystemSettings::border_default, 0L) {
  setWidgetLabel("cBarForIndicator");
  setBackgroundStyle(oxSystemSettings::bg_style_window);
  registerEventHandlers(true, true, true, false, false, false);
}

// Paints background only; the bar has no frame or content of its own here.
void cBarForIndicator::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

}  // namespace sidebarIndicatorWidget
