/*
 * Runs the side bar as a small state machine over the shared configuration: buttons, strip and
 * host change the style there, and setStyle turns it into slide direction, strip visibility,
 * margins and book buttons. Page changes go to the book first and then rebuild the strip's
 * buttons, so both use the same indices. Mouse motion picks a resize border, a press captures the
 * mouse, and the release ends the drag and tells the host if the size changed. Sizes set by the
 * user are kept apart for permanent and temporary styles and override the computed ones. The strip
 * may be deleted at run time, so code after construction tests its pointer.
 */
#include "gui/panels/wxSidebarWidget.h"

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxSystemSettings.h"

using namespace autoHiddenWidget;
using namespace sidebarWidgetConfiguration;

namespace {
// Around the book in the styles without a resize bar.
constexpr int fixedBookMargin = 4;
}  // namespace

wxSidebarWidget::wxSidebarWidget(gtkOxWidget* parent, wxSidebarWidgetConfiguration& settings,
                                 wxSidebarWidgetVirtual& cb, const std::string&)
    : cOxAutoHiddenWidget<wxSidebarBook>(parent, &cb), sidebarSettings(settings), callback(cb) {
  setWidgetLabel("wxSidebarWidget");
  setBorderStyle(border_style_tk_frame);
  setResizeBorderIndex(border_none);
  // Created with the side bar's parent, as a sibling, so that it can stay visible while the side
  // bar is hidden.
  indicator = new wxSidebarIndicatorWidget(parent, settings, cb);
  registerEventHandlers(true, true, true, false, true, true);
  hideWidget();
  indicator->updateIndicatorPosition();
  if (!permanentStyle()) indicator->raiseWidget();
  indicator->showWidget();
  setBackgroundStyle(oxSystemSettings::bg_style_window);
  // Comes last because it uses the strip and the registered widget. It also hides the strip, shown
  // just above, when the style has none.
  setStyle();
}

// --- pages ---

void wxSidebarWidget::rebuildIndicator() {
  // The strip's buttons carry page indices, which shift on insertion and removal, so the whole
  // column is built anew. Its length may change with the number of buttons, hence the new
  // placement.
  if (indicator == nullptr) return;
  indicator->buildToolBar(getEntries(), *this);
  indicator->updateIndicatorPosition();
}

void wxSidebarWidget::pushBackManagedWidget(cOxBoxSizerVirtual* widget, const std::string& label,
                                            unsigned bitmapId) {
  wxSidebarBook::pushBackManagedWidget(widget, label, bitmapId);
  rebuildIndicator();
}

void wxSidebarWidget::insertManagedWidget(unsigned index, cOxBoxSizerVirtual* widget, const std::string& label,
                                          unsigned bitmapId) {
  // Removes the widget first so that it cannot appear as two pages; the index therefore applies to
  // the pages that remain. Calling the book's version, not the one of this class, avoids building
  // the strip twice.
  wxSidebarBook::detachManagedWidget(widget);
  wxSidebarBook::insertManagedWidget(index, widget, label, bitmapId);
  rebuildIndicator();
}

bool wxSidebarWidget::detachManagedWidget(cOxBoxSizerVirtual* widget) {
  // A widget that is not a page changes nothing, so the strip is not rebuilt.
  if (!wxSidebarBook::detachManagedWidget(widget)) return false;
  rebuildIndicator();
  return true;
}

unsigned wxSidebarWidget::enableManagedWidget(cOxBoxSizerVirtual* widget, bool enable) {
  const unsigned index = wxSidebarBook::enableManagedWidget(widget, enable);
  // Enabling does not shift any index, so switching the one button is enough and no rebuild is
  // needed.
  if (indicator != nullptr) indicator->enableToolButton(index, enable);
  return index;
}

// --- style ---

void wxSidebarWidget::raiseStrip() {
  // The strip is raised first and the side bar second, so an open side bar lies above its strip. A
  // permanent side bar leaves the strip's stacking alone.
  if (indicator != nullptr && !permanentStyle()) indicator->raiseWidget();
  if (checkWidgetIsShown()) raiseWidget();
}

// Brings everything in line with the configured style and can be called again at any time after a
// change. Slide direction and state come first, then the margins, and the book is laid out after
// them because it has to fit inside.
void wxSidebarWidget::setStyle() {
  // Remembered because placeForStyle may move the strip to another edge; only then are its buttons
  // rebuilt.
  const int before = sidebarSettings.indicatorPosition;
  const bool stripShown = placeForStyle();
  updateCurrentPosition();
  if (indicator != nullptr) {
    if (stripShown)
      indicator->showWidget();
    else
      indicator->hideWidget();
    if (sidebarSettings.indicatorPosition != before) rebuildIndicator();
  }
  setMarginsAndButtons();
  layoutBook();
  redrawRequired(true, false);
  if (!permanentStyle()) raiseStrip();
}

// Writes indicatorPosition only when the strip is on the wrong side for the style. A strip the
// user dropped at the lower third of the left edge thus stays there when a left style is applied,
// and does not jump to the top.
bool wxSidebarWidget::placeForStyle() {
  int& position = sidebarSettings.indicatorPosition;
  const bool left = sidebarSettings.checkGuiSidebarIsOnTheLeft();
  const bool below = sidebarSettings.checkGuiSidebarIsBelow();
  switch (sidebarSettings.sidebarStyle) {
    case sidebar_temporary_left_no_indicator:
      setHiddenWidgetPositionInParent(from_left);
      if (!left) position = indicator_left_top;
      return false;
    case sidebar_temporary_left:
      setHiddenWidgetPositionInParent(from_left_to_offset);
      setPositionOffset(0);
      if (!left) position = indicator_left_top;
      return true;
    case sidebar_temporary_right:
      setHiddenWidgetPositionInParent(from_right_to_offset);
      setPositionOffset(0);
      if (left) position = indicator_right_top;
      return true;
    case sidebar_permanent_left:
      setHiddenWidgetPositionInParent(from_left);
      if (!left) position = indicator_left_bottom;
      return false;
    case sidebar_permanent_right:
      setHiddenWidgetPositionInParent(from_right);
      if (left) position = indicator_right_top;
      return false;
    case sidebar_permanent_below:
      setHiddenWidgetPositionInParent(from_bottom);
      if (!below) position = indicator_left_top;
      return false;
    case sidebar_temporary_below:
      setHiddenWidgetPositionInParent(from_bottom_2);
      setPositionOffset(0);
      if (!below) position = indicator_left_bottom;
      return true;
    default: return false;
  }
}

void wxSidebarWidget::updateCurrentPosition() {
  if (sidebarSettings.sidebarStyle == sidebar_off)
    setCurrentPosition(position_disabled);
  else if (permanentStyle())
    setCurrentPosition(position_permanent);
  else if (getCurrentPosition() == position_disabled || getCurrentPosition() == position_permanent)
    setCurrentPosition(position_hidden);
}

// Widens the margin on the inner edge by the resize bar, so the book leaves the border free for
// the mouse. With a horizontal margin of 2 and a bar of 4, the left styles use 2 and 6, the right
// styles 6 and 2. The styles below add the bar at the top.
void wxSidebarWidget::setMarginsAndButtons() {
  const int h = sidebarSettings.bookMarginHorizontal, v = sidebarSettings.bookMarginVertical, r = resizeBarWidth;
  const int m = fixedBookMargin;
  const bool menu = sidebarSettings.showBookMenuButton, modes = sidebarSettings.showPageModeButtons;
  const bool closeWhenPermanent = sidebarSettings.closeButtonWhenPermanent;
  switch (sidebarSettings.sidebarStyle) {
    // No page is meant to be operated in this style, so the buttons keep their former setting.
    case sidebar_off: setOffset(m, m, m, m); break;
    case sidebar_temporary_left_no_indicator:
      setOffset(m, m, m, m);
      enableButtons(menu, true, true, false, modes, modes);
      break;
    case sidebar_temporary_left:
      setOffset(h, h + r, v, v);
      enableButtons(menu, true, true, false, modes, modes);
      break;
    case sidebar_temporary_right:
      setOffset(h + r, h, v, v);
      enableButtons(menu, true, true, false, modes, modes);
      break;
    case sidebar_permanent_left:
      setOffset(h, h + r, v, v);
      // The second and fourth switches exclude each other here: closeButtonWhenPermanent turns on
      // one or the other, never both.
      enableButtons(menu, closeWhenPermanent, false, !closeWhenPermanent, modes, modes);
      break;
    case sidebar_permanent_right:
      setOffset(h + r, h, v, v);
      enableButtons(menu, false, false, true, modes, modes);
      break;
    case sidebar_permanent_host:
      setOffset(m, m, m, m);
      enableButtons(menu, true, false, false, modes, modes);
      break;
    case sidebar_permanent_below:
      setOffset(h, h, v + r, v);
      enableButtons(menu, closeWhenPermanent, false, !closeWhenPermanent, modes, modes);
      break;
    case sidebar_temporary_below:
      setOffset(h, h, v + r, v);
      enableButtons(menu, true, true, false, modes, modes);
      break;
    default: break;
  }
}

// The one place that sends sidebarWidgetVirtualStyleChanged, used for changes begun by a button or
// the strip. The side bar has adopted the style by the time the host hears of it.
void wxSidebarWidget::styleChanged() {
  setStyle();
  callback.sidebarWidgetVirtualStyleChanged();
}

void wxSidebarWidget::setSidebarStyle(sidebarWidgetConfiguration::sidebar_style style) {
  // Setting the current style again does no work. A real change goes through configurationChanged,
  // which does not send the style notice to the host.
  if (style == sidebarSettings.sidebarStyle) return;
  sidebarSettings.sidebarStyle = style;
  configurationChanged();
}

void wxSidebarWidget::configurationChanged() {
  setFlagShowPageBitmaps(sidebarSettings.showPageBitmaps);
  setStyle();
  layoutBook();
}

void wxSidebarWidget::temporaryButtonHit() {
  // A reference into the shared configuration, so the assignment changes the host's settings.
  // Styles without a temporary counterpart in this list return before the host is told.
  auto& style = sidebarSettings.sidebarStyle;
  if (style == sidebar_permanent_left)
    style = sidebar_temporary_left;
  else if (style == sidebar_permanent_right)
    style = sidebar_temporary_right;
  else if (style == sidebar_permanent_below)
    style = sidebar_temporary_below;
  else
    return;
  styleChanged();
}

void wxSidebarWidget::permanentButtonHit() {
  if (permanentStyle()) return;
  auto& style = sidebarSettings.sidebarStyle;
  // Right is the fallback. The style is asked first and the strip's side after it, so a temporary
  // side bar below becomes permanent below even if its strip is also counted as left.
  sidebar_style next = sidebar_permanent_right;
  if (sidebarSettings.checkSidebarStyleBelow())
    next = sidebar_permanent_below;
  else if (sidebarSettings.checkGuiSidebarIsOnTheLeft())
    next = sidebar_permanent_left;
  else if (sidebarSettings.checkGuiSidebarIsBelow())
    next = sidebar_permanent_below;
  style = next;
  styleChanged();
}

void wxSidebarWidget::closeButtonHit() {
  const sidebar_style style = sidebarSettings.sidebarStyle;
  // Closes at once even though the mouse is on the button, which is why the mouse test is turned
  // off. Other styles ignore the click.
  if (style == sidebar_temporary_left_no_indicator || style == sidebar_temporary_left ||
      style == sidebar_temporary_right || style == sidebar_temporary_below) {
    closeSideBar(true, false);
  }
}

// Follows a strip that was dropped on the opposite side. The position is already in the
// configuration, so after the switch placeForStyle finds side and style in agreement and keeps the
// dropped third. A move along the same edge ends in the return, without a notice to the host.
void wxSidebarWidget::indicatorMoved() {
  auto& style = sidebarSettings.sidebarStyle;
  const bool left = sidebarSettings.checkGuiSidebarIsOnTheLeft();
  if (style == sidebar_temporary_left && !left)
    style = sidebar_temporary_right;
  else if (style == sidebar_temporary_right && left)
    style = sidebar_temporary_left;
  else
    return;
  styleChanged();
}

// --- showing ---

void wxSidebarWidget::closeSideBar(bool immediately, bool onlyIfMouseAway) {
  if (permanentStyle()) return;
  // A drag of the border blocks closing even for an immediate request; the mouse does so only if
  // the caller asks for that test. In both cases a side bar that is shown is kept up instead of
  // hidden.
  if (getFlagResizing() || (onlyIfMouseAway && checkMouseIsOver())) {
    if (getFlagShown()) showHiddenWidget(false);
    return;
  }
  hideHiddenWidget(immediately);
}

void wxSidebarWidget::raiseSideBar() { raiseStrip(); }

void wxSidebarWidget::setIndicatorPosition() {
  if (indicator != nullptr) indicator->updateIndicatorPosition();
  raiseStrip();
}

void wxSidebarWidget::availableSpaceChanged(int x, int y, int w, int h, bool alsoIndicator) {
  // The strip and the side bar can be given different spaces: the sizer first passes the free area
  // with true, then in some styles another space with false, which reaches only the side bar.
  if (alsoIndicator && indicator != nullptr) {
    indicator->setAvailableSpace(x, y, w, h);
    indicator->updateIndicatorPosition();
    raiseStrip();
  }
  cOxAutoHiddenWidget<wxSidebarBook>::availableSpaceChanged(x, y, w, h);
}

// The strip lies outside the side bar, so the mouse resting on it would otherwise count as away
// and close what the user just opened. The host is asked only when the mouse is not there.
bool wxSidebarWidget::autoHiddenWidgetVirtualCheckCanBeClosed() {
  if (indicator != nullptr && indicator->checkMouseIsOverWidget()) return false;
  return callback.sidebarWidgetVirtualCheckSidebarCanBeClosed();
}

// --- strip ---

void wxSidebarWidget::disableIndicator() {
  delete indicator;
  // Clearing the pointer lets the other methods skip the strip; a second call then deletes null
  // and does nothing.
  indicator = nullptr;
}

void wxSidebarWidget::setFlagIndicatorCanBeDragged(bool can) {
  if (indicator != nullptr) indicator->setFlagCanBeDragged(can);
}

void wxSidebarWidget::getSidebarIndicatorSize(int& width, int& height) const {
  width = height = 0;
  if (indicator != nullptr) indicator->getIndicatorSize(width, height);
}

// --- sizes ---

void wxSidebarWidget::setFlagResizedByUser(bool resized, int width, int height) {
  // One width serves both style groups, but the height is stored for the temporary styles only, as
  // permanent ones take theirs from the widget.
  resizedPermanent = resizedTemporary = resized;
  permanentWidth = temporaryWidth = width;
  temporaryHeight = height;
}

bool wxSidebarWidget::getFlagResizedByUser() const { return permanentStyle() ? resizedPermanent : resizedTemporary; }

// Leaves width and height untouched when it returns false, so a caller must compute them itself in
// that case.
bool wxSidebarWidget::getFlagResizedByUser(int& width, int& height) {
  if (permanentStyle()) {
    if (resizedPermanent) {
      int w, h;
      // No height is remembered for permanent styles, so the widget's current one is reported. For
      // a side bar below this is the height that the drag of its upper border left.
      getWidgetSize(w, h);
      width = permanentWidth;
      height = h;
    }
    return resizedPermanent;
  }
  if (resizedTemporary) {
    width = temporaryWidth;
    height = temporaryHeight;
  }
  return resizedTemporary;
}

// For a host of 1000 x 600 a permanent side bar gets 300 x 600. A temporary one asks the pages for
// their optimum within 333 x 480.
void wxSidebarWidget::getSidebarOptimumSize(int parentWidth, int parentHeight, int& width, int& height) {
  if (permanentStyle()) {
    width = int(0.3 * parentWidth);
    height = parentHeight;
    return;
  }
  getWidgetOptimumSize(width, height, parentWidth / largestWidthShareDivisor, int(0.8 * parentHeight));
}

void wxSidebarWidget::getSidebarOptimumSize(int& width, int& height) {
  int pw = 1, ph = 1;
  // The values of 1 stand if the call leaves them unset, so no undefined numbers reach the
  // calculation.
  getParentWidgetSize(pw, ph);
  getSidebarOptimumSize(pw, ph, width, height);
}

void wxSidebarWidget::layoutSidebar(int pw, int ph, int& x, int& y, int& w, int& h) {
  getWidgetSize(w, h);
  if (permanentStyle()) {
    if (resizedPermanent) {
      w = permanentWidth;
    } else {
      w = int(0.3 * pw);
      h = ph;
    }
  } else if (resizedTemporary) {
    w = temporaryWidth;
    h = temporaryHeight;
  } else {
    getWidgetOptimumSize(w, h, pw / largestWidthShareDivisor, int(0.8 * ph));
  }
  // Leaves one pixel of the host visible on each side, also for a remembered size that dates from
  // a larger window.
  w = std::min(w, pw - 2);
  h = std::min(h, ph - 2);
  // The side bar opens level with its strip; without one it starts in the corner at 1, 1.
  x = y = 1;
  if (indicator != nullptr) indicator->getWidgetPosition(x, y);
  bool leftOrTop = true;
  if (sidebarSettings.checkIsHorizontalSlideBar(leftOrTop)) {
    // Just outside the edge: a width of 300 in a host of 1000 gives x = -300 at the left and x =
    // 1000 at the right.
    x = leftOrTop ? -w : pw;
    // Pushes the side bar up until it fits. In a host 600 high, y = 350 with h = 400 would end at
    // 750, so y becomes 198. At the largest height, 598, this gives 0 and the next line lifts it
    // to 1.
    if (y + h >= ph - 1) y = ph - h - 2;
    if (y <= 0) y = 1;
  } else {
    y = leftOrTop ? -h : ph;
    if (x + w >= pw - 1) x = pw - w - 2;
    if (x <= 0) x = 1;
  }
  resizeWidget(x, y, w, h);
  layoutBook(w, h);
}

void wxSidebarWidget::checkWhatCanBeResized(bool& topLeft, bool& topRight, bool& bottomLeft, bool& bottomRight) {
  int x, y, w, h, pw = 1, ph = 1;
  getWidgetPositionAndSize(x, y, w, h);
  getParentWidgetSize(pw, ph);
  // A corner is free if the side bar keeps a distance from both host edges that meet there. At 0,
  // 50 with size 300 x 400 in a host of 1000 x 600, the two right corners are free and the two
  // left ones are not.
  topLeft = x > 0 && y > 0;
  bottomLeft = x > 0 && y + h < ph;
  topRight = x + w < pw && y > 0;
  bottomRight = x + w < pw && y + h < ph;
  if (!getFlagResizing()) return;
  switch (getResizeBorderIndex()) {
    case border_right: topLeft = true; break;
    case border_left: topRight = true; break;
    case border_bottom: bottomLeft = true; break;
    case border_top: bottomRight = true; break;
    default: break;
  }
}

// --- events ---

void wxSidebarWidget::chooseCornerHandle(int x, int y) {
  // Looks for the mouse in a small square at each free corner; for a width of 200 the right-hand
  // ones start at x = 194. Finding none leaves the border as on_motion reset it, and the book gets
  // the event.
  int w, h;
  getWidgetSize(w, h);
  bool topLeft, topRight, bottomLeft, bottomRight;
  checkWhatCanBeResized(topLeft, topRight, bottomLeft, bottomRight);
  auto handle = [this](unsigned border, unsigned cursor) {
    setResizeBorderIndex(border);
    nearResizeBorder = true;
    setWidgetCursor(oxSystemSettings::cursor_type(cursor));
  };
  if (topLeft && x <= 6 && y <= 6)
    handle(border_right, 14);
  else if (topRight && x > w - 7 && y <= 6)
    handle(border_left, 15);
  else if (bottomLeft && x <= 6 && y > h - 7)
    handle(border_top, 12);
  else if (bottomRight && x > w - 7 && y > h - 7)
    handle(border_top, 13);
}

void wxSidebarWidget::on_motion(int x, int y) {
  // A row being dragged inside the book has priority, so crossing the border zone does not start
  // or continue a resize.
  if (getFlagDraggingRow()) {
    setFlagResizing(false);
    onMotionImpl(x, y);
    return;
  }
  if (checkIfResizingIsMaintained()) {
    // Only a motion that really changed the size marks it as the user's. The size is stored for
    // the current style group, and the book is laid out within it before the host is told.
    if (userResizeWidget()) {
      movedSinceResizeStarted = true;
      int w, h;
      getWidgetSize(w, h);
      if (permanentStyle()) {
        resizedPermanent = true;
        permanentWidth = w;
      } else {
        resizedTemporary = true;
        temporaryWidth = w;
        temporaryHeight = h;
      }
      layoutBook(w, h);
      callback.sidebarWidgetVirtualResizing();
    }
    return;
  }
  // The border is found anew on each motion, so leaving the zone gives the mouse back to the book.
  setResizeBorderIndex(border_none);
  nearResizeBorder = false;
  int w, h;
  getWidgetSize(w, h);
  switch (sidebarSettings.sidebarStyle) {
    case sidebar_temporary_left:
    case sidebar_permanent_left:
      // The zone lies in the margin that setMarginsAndButtons added on this side. For a width of
      // 200 and a bar of 4 it starts at x = 197.
      if (x > w - resizeBarWidth) {
        setResizeBorderIndex(border_right);
        nearResizeBorder = true;
        setWidgetCursor(oxSystemSettings::cursor_size_we);
      }
      break;
    case sidebar_temporary_right:
    case sidebar_permanent_right:
      if (x < resizeBarWidth) {
        setResizeBorderIndex(border_left);
        nearResizeBorder = true;
        setWidgetCursor(oxSystemSettings::cursor_size_we);
      }
      break;
    case sidebar_permanent_below:
    case sidebar_temporary_below:
      if (y < resizeBarWidth) {
        setResizeBorderIndex(border_top);
        nearResizeBorder = true;
        setWidgetCursor(oxSystemSettings::cursor_size_ns);
      }
      break;
    case sidebar_off:
    case sidebar_temporary_left_no_indicator:
      // These styles have no border zone. A motion reported while the mouse is elsewhere starts
      // closing; otherwise the corners are tried.
      if (!checkMouseIsOverWidget())
        closeSideBar(false, true);
      else
        chooseCornerHandle(x, y);
      break;
    default: break;
  }
  if (!nearResizeBorder) onMotionImpl(x, y);
}

void wxSidebarWidget::on_leftDown(int x, int y) {
  // A press may arrive without a motion before it, so the border under the mouse is worked out
  // first.
  if (!nearResizeBorder) on_motion(x, y);
  if (nearResizeBorder) {
    movedSinceResizeStarted = false;
    setFlagResizing(true);
    // Keeps motions and the release coming when the mouse runs out of the side bar during the
    // drag; on_leftUp gives the capture back.
    getMouseCapture();
    return;
  }
  onLeftDownImpl(x, y);
}

void wxSidebarWidget::on_leftUp(int x, int y) {
  // All resize state is cleared and the capture released before the host hears of the new size, so
  // the host's layout no longer sees a drag in progress. A press and release in place skips the
  // notice.
  if (getFlagResizing()) {
    setFlagResizing(false);
    setResizeBorderIndex(border_none);
    nearResizeBorder = false;
    releaseMouseCapture();
    if (movedSinceResizeStarted) callback.sidebarWidgetVirtualResized();
    return;
  }
  wxSidebarBook::on_leftUp(x, y);
}

void wxSidebarWidget::on_leave() {
  // During a resize the pointer may leave the widget while the drag goes on, so border and cursor
  // are kept until the release.
  if (!getFlagResizing()) {
    setWidgetCursor(oxSystemSettings::cursor_arrow);
    setResizeBorderIndex(border_none);
    nearResizeBorder = false;
  }
  wxSidebarBook::on_leave();
}

bool wxSidebarWidget::on_keyDown(oxSystemSettings::key_code_type key, const std::string&) {
  constexpr unsigned escape = 22;
  // Hides at once, without the tests of closeSideBar, so the mouse position does not matter. The
  // result is false for this key as for any other.
  if (unsigned(key) == escape && !permanentStyle()) hideHiddenWidget(true);
  return false;
}

void wxSidebarWidget::on_commandEvent(long id) {
  // This id is handled here, and any other id is passed on as a choice from the book's menu.
  if (id == closeUnlessMouseOverCommand) {
    if (!permanentStyle()) closeSideBar(false, true);
    return;
  }
  onBookMenuImpl(id);
}

bool wxSidebarWidget::on_drop(int x, int y, const std::string& format, const char* data, unsigned length) {
  return callback.sidebarWidgetVirtualOnDrop(x, y, format, data, length);
}

void wxSidebarWidget::on_show() {
  // The book finishes its own showing before the host is told, as the host may react by laying out
  // the window.
  wxSidebarBook::on_show();
  callback.sidebarWidgetVirtualSidebarShown(true);
}

void wxSidebarWidget::on_hide() { callback.sidebarWidgetVirtualSidebarShown(false); }

void wxSidebarWidget::on_display() {
  // Unless a redraw was requested, the picture from the last full drawing is copied and the book
  // is not drawn again.
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  drawBook(dc);
  int w, h;
  getWidgetSize(w, h);
  const sidebar_style style = sidebarSettings.sidebarStyle;
  const bool tk = systemSettings().checkUseTkStyleBorders();
  if (style == sidebar_temporary_left_no_indicator) {
    dc.setDcPenType(oxSystemSettings::col_dark_shade);
    dc.setDcBrushTransparent();
    dc.dRectangle(1, 1, w - 2, h - 2);
    bool topLeft, topRight, bottomLeft, bottomRight;
    // Uses the same test as the mouse handling, so marks appear at the corners that can be
    // dragged.
    checkWhatCanBeResized(topLeft, topRight, bottomLeft, bottomRight);
    dc.setDcPenType(oxSystemSettings::col_selection_background, 3);
    if (topLeft) {
      dc.dLine(1, 1, 12, 1);
      dc.dLine(1, 1, 1, 12);
    }
    if (topRight) {
      dc.dLine(w - 12, 1, w - 2, 1);
      dc.dLine(w - 2, 1, w - 2, 12);
    }
    if (bottomLeft) {
      dc.dLine(1, h - 2, 12, h - 2);
      dc.dLine(1, h - 12, 1, h - 2);
    }
    if (bottomRight) {
      dc.dLine(w - 12, h - 2, w - 2, h - 2);
      dc.dLine(w - 2, h - 12, w - 2, h - 2);
    }
  } else if (tk && (style == sidebar_temporary_left || style == sidebar_permanent_left)) {
    // The frame stops short of the resize bar: a side bar 200 wide with a bar of 4 gets a border
    // 196 wide, starting at 0 in the left styles and at 4 in the right ones.
    dc.dTkBorder(0, 0, w - resizeBarWidth, h);
  } else if (tk && (style == sidebar_temporary_right || style == sidebar_permanent_right)) {
    dc.dTkBorder(resizeBarWidth, 0, w - resizeBarWidth, h);
  }
}
