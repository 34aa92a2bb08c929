/*
 * Moves a panel into and out of view at an edge of its parent, and lets the user drag one border.
 * showHiddenWidget and hideHiddenWidget set the direction in currentPosition; updatePosition
 * changes slideExtent, places the widget and arms the slide timer, whose event leads back to
 * updatePosition until the panel is shown or hidden. A second timer counts idleTicks and starts
 * the slide out. The mouse handlers use nearResizeBorder and resizing to keep a border drag apart
 * from events meant for W. Set the edge, the offset and the available area before the position;
 * their setters only store them.
 */
#ifndef OX_GUI_FRAMEWORK_COXAUTOHIDDENWIDGET_H
#define OX_GUI_FRAMEWORK_COXAUTOHIDDENWIDGET_H

#include <algorithm>
#include <utility>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxGlobalEventTimer.h"
#include "gui/framework/cOxSystemSettings.h"

namespace autoHiddenWidget {

// What an auto-hidden panel asks of its owner. Laid out as the framework's
// self-hiding widgets declare it, so that both agree on it.
class cVirtual {
 public:
  virtual ~cVirtual() = default;
  // A user resize ended.
  virtual void autoHiddenWidgetVirtualWidgetResized() {}
  // Asked before the panel hides itself; false keeps it.
  virtual bool autoHiddenWidgetVirtualCheckCanBeClosed() { return true; }
};

enum current_position_type : unsigned {
  position_disabled = 0,
  position_permanent = 1,
  position_hidden = 2,
  position_sliding_in = 3,
  position_sliding_out = 4,
  position_shown = 5
};

// The edge the panel slides from; from_left to right_of_available_area are
// vertical panels.
enum position_in_parent_type : unsigned {
  from_top = 0,
  from_bottom = 1,
  from_bottom_2 = 2,
  from_left = 3,
  from_left_to_offset = 4,
  from_right = 5,
  from_right_to_offset = 6,
  right_of_available_area = 7,
  not_moved = 8
};

// The panel's frame: plain, or one of two styles drawn with the tool-kit
// border where the system settings ask for it.
enum frame_border_style : unsigned { border_style_plain = 1, border_style_tk_frame = 3, border_style_tk_frame_2 = 4 };

// Resize border: 0 none, 1 right, 2 left, 3 bottom, 4 top.
enum resize_border_type : unsigned { border_none = 0, border_right = 1, border_left = 2, border_bottom = 3, border_top = 4 };

// on_timerEvent consumes both ids, so a W that used the same numbers for its own timers would not
// get their events.
constexpr long slideTimer = 10127;
constexpr long autoHideTimer = 10128;

}  // namespace autoHiddenWidget

// Turns widget W (a gtkOxWidget constructible from its parent) into an edge
// panel that either stays (permanent) or slides in on request and hides
// itself when the mouse has stayed away for eight auto-hide checks; one of
// its borders may be dragged by the user to resize it.
//
// Temporary panels cycle hidden -> sliding in -> shown -> sliding out ->
// hidden; a hide while sliding in reverses the slide, and a show while
// sliding out reverses it again. The slide extent (pixels in view) always
// lies in [0, full extent]. GUI thread only.
template <typename W>
class cOxAutoHiddenWidget : public W, public autoHiddenWidget::cVirtual {
 public:
  template <typename... Args>
  explicit cOxAutoHiddenWidget(gtkOxWidget* parent, Args&&... args) : W(parent, std::forward<Args>(args)...) {
    create();
  }
  ~cOxAutoHiddenWidget() override = default;

  // Leaves the panel disabled, a state in which show and hide requests are ignored until
  // setCurrentPosition gives it another. The timers are registered here but started later.
  void create() {
    positionInParent = autoHiddenWidget::from_top;
    currentPosition = autoHiddenWidget::position_disabled;
    slideExtent = 0;
    slideStep = 20;
    slideInterval = 30;
    autoHideDelay = 100;
    this->insertTimerEvent(autoHiddenWidget::slideTimer);
    this->insertTimerEvent(autoHiddenWidget::autoHideTimer);
  }

  // --- settings ---
  void setHiddenWidgetPositionInParent(autoHiddenWidget::position_in_parent_type position) {
    positionInParent = position;
  }
  autoHiddenWidget::position_in_parent_type getPositionInParent() const { return positionInParent; }
  bool checkIsVerticalWidget() const {
    using namespace autoHiddenWidget;
    // Rests on the values 3 to 7 staying contiguous. not_moved (8) counts as horizontal.
    return positionInParent >= from_left && positionInParent <= right_of_available_area;
  }
  void setPositionOffset(int offset) { positionOffset = offset; }
  void setAutoHideTimerDelay(unsigned ms) { autoHideDelay = int(ms); }
  bool checkIsPermanentlyShown() const { return currentPosition == autoHiddenWidget::position_permanent; }
  autoHiddenWidget::current_position_type getCurrentPosition() const { return currentPosition; }
  int getSlideExtent() const { return slideExtent; }
  int getSlideStep() const { return slideStep; }
  // Consecutive auto-hide checks with the mouse away.
  unsigned getIdleTicks() const { return idleTicks; }
  // The area the host leaves for the panel.
  void availableSpaceChanged(int x, int y, int w, int h) {
    availableX = x;
    availableY = y;
    availableWidth = w;
    availableHeight = h;
  }
  unsigned getResizeBorderIndex() const { return resizeBorderIndex; }
  void setResizeBorderIndex(unsigned index) {
    if (index == resizeBorderIndex) return;
    resizeBorderIndex = index;
    // A derived panel may draw its grip by this index, as cOxAutoHiddenToolBar does, so the old
    // picture no longer fits.
    this->redrawRequired(true, false);
  }
  // A frame_border_style.
  void setBorderStyle(unsigned style) { borderStyle = style; }
  int getUserResizedWidth() const { return userResizedWidth; }
  int getUserResizedHeight() const { return userResizedHeight; }
  bool getFlagResizing() const { return resizing; }
  // Starting raises the panel.
  void setFlagResizing(bool on) {
    resizing = on;
    if (on) this->raiseWidget();
  }
  bool resizeWidget(int x, int y, int w, int h) { return W::resizeWidget(x, y, w, h); }
  bool resizeWidget(int w, int h) { return W::resizeWidget(w, h); }

  // --- states ---
  // Above 5 is ignored. 1 shows the full panel at once; 2 to 4 end hidden.
  void setCurrentPosition(autoHiddenWidget::current_position_type position) {
    using namespace autoHiddenWidget;
    switch (position) {
      case position_disabled:
        currentPosition = position_disabled;
        this->hideWidget();
        stopAutoHideTimer();
        break;
      case position_permanent:
        // Far more steps than a slide needs: at the initial 20 pixels a step this asks for
        // 20,000,000, which is cut to the full extent, so the panel stands in place after one
        // call.
        updatePosition(1000000);
        // Must follow updatePosition, which overwrites the state with a sliding or shown one.
        currentPosition = position_permanent;
        stopAutoHideTimer();
        break;
      case position_shown:
        currentPosition = position_shown;
        showHiddenWidget(true);
        break;
      case position_hidden:
      case position_sliding_in:
      case position_sliding_out:
        // hideHiddenWidget turns away disabled, permanent and hidden panels, so the state is first
        // set to shown to let the call through; it then ends in position_hidden.
        currentPosition = position_shown;
        hideHiddenWidget(true);
        break;
      default: break;
    }
  }

  void showHiddenWidget(bool immediately) {
    using namespace autoHiddenWidget;
    int w, h;
    this->getWidgetSize(w, h);
    if (currentPosition == position_hidden) {
      int pw = 0, ph = 0;
      const bool hasParent = this->getParentWidgetSize(pw, ph);
      if (!checkIsVerticalWidget()) {
        if (hasParent && w != pw) W::resizeWidget(pw, h);
        // Read again so that the step and the extent below use the size after the fit to the
        // parent.
        this->getWidgetSize(w, h);
        // A height of 80 gives steps of 10 and eight updates, the first at once and the others by
        // timer. A height of 85 also gives 10 and needs a ninth, cut from 90 to 85.
        slideStep = h / 8;
      } else {
        if (hasParent && h != ph) W::resizeWidget(w, ph);
        this->getWidgetSize(w, h);
        slideStep = w / 8;
      }
      // A panel under 8 pixels still moves.
      slideStep = std::max(slideStep, 1);
      slideExtent = 0;
      currentPosition = position_sliding_in;
    } else if (currentPosition == position_sliding_out) {
      currentPosition = position_sliding_in;
    } else if (currentPosition != position_sliding_in || !immediately) {
      // A slide in under way goes on by itself, and only an immediate request cuts it short.
      // Shown, permanent and disabled panels ignore the call, which then leaves the idle count
      // alone.
      return;
    }
    if (immediately) {
      // The larger side is enough for either direction, as updatePosition cuts it back: a bar of
      // 400 by 30 at the top gets 400, then 30.
      slideExtent = std::max(w, h);
      updatePosition(0);
    } else {
      updatePosition(1);
    }
    if (currentPosition != position_permanent) {
      // A panel called back while sliding out gets its full eight checks again.
      idleTicks = 0;
      this->startEventTimer(autoHiddenWidget::autoHideTimer, static_cast<unsigned long long>(autoHideDelay), false);
    }
  }

  // The second flag is not used.
  void hideHiddenWidget(bool immediately, bool = false) {
    using namespace autoHiddenWidget;
    // Other states fall through to the return below, except that an immediate request also
    // finishes a slide out already under way.
    if (currentPosition == position_sliding_in || currentPosition == position_shown) {
      currentPosition = position_sliding_out;
    } else if (currentPosition != position_sliding_out || !immediately) {
      return;
    }
    if (immediately) {
      slideExtent = 0;
      updatePosition(0);
    } else {
      int w, h;
      this->getWidgetSize(w, h);
      const int side = checkIsVerticalWidget() ? w : h;
      // The slide out starts from the full side whatever part was in view: a side of 80 gives a
      // step of 10 and a first extent of 70.
      slideExtent = side;
      slideStep = std::max(side / 8, 1);
      updatePosition(-1);
    }
    idleTicks = 0;
  }

  // steps > 0 slides in, < 0 out, 0 only places at the current extent.
  void updatePosition(int steps) {
    using namespace autoHiddenWidget;
    if (steps != 0) {
      slideExtent += steps * slideStep;
      // Only provisional: the code below replaces it with hidden at extent 0 or with shown at the
      // full extent.
      currentPosition = steps > 0 ? position_sliding_in : position_sliding_out;
    }
    // The one place where a panel becomes hidden. It returns before placing the widget and without
    // arming the slide timer, which ends the slide.
    if (slideExtent < 1) {
      this->hideWidget();
      slideExtent = 0;
      currentPosition = position_hidden;
      this->stopTimer(autoHideTimer);
      return;
    }
    int x, y, w, h, pw = 0, ph = 0;
    this->getWidgetPositionAndSize(x, y, w, h);
    const bool hasParent = this->getParentWidgetSize(pw, ph);
    // Keeps the extent from passing the full one and marks the panel as shown, which is also what
    // stops the slide timer from being armed again below.
    auto clamp = [&](int full) {
      if (slideExtent >= full) {
        slideExtent = full;
        currentPosition = position_shown;
      }
    };
    switch (positionInParent) {
      case from_top:
        clamp(h);
        // At height 80 and extent 30 the top lies at -50, leaving the lowest 30 pixels in view.
        W::resizeWidget(0, slideExtent - h, w, h);
        break;
      case from_bottom:
      case from_bottom_2:
        clamp(h);
        if (hasParent) W::resizeWidget(0, ph - slideExtent, w, h);
        break;
      case from_left:
        clamp(w);
        W::resizeWidget(slideExtent - w, availableY, w, h);
        break;
      case from_left_to_offset:
        // The way is longer than the panel: with width 200 and offset 50 the full extent is 250,
        // and the left side travels from -200 to 50.
        clamp(positionOffset + w);
        W::resizeWidget(slideExtent - w, availableY, w, h);
        break;
      case from_right:
        clamp(w);
        if (hasParent) W::resizeWidget(pw - slideExtent, availableY, w, h);
        break;
      case from_right_to_offset:
        clamp(positionOffset + w);
        if (hasParent) W::resizeWidget(pw - positionOffset - slideExtent, availableY, w, h);
        break;
      case right_of_available_area: {
        // The available width wins over the minimum: width 300, minimum 100 and 250 available give
        // 250. The panel stands at its final place from the first step; the extent only decides
        // when it counts as shown.
        int width = std::min(std::max(w, this->getWidgetMinimumWidth()), std::max(availableWidth, 1));
        clamp(width);
        W::resizeWidget(availableX + availableWidth - width, availableY, width, h);
        break;
      }
      default: break;
    }
    // Comes after the placing, so that the panel does not appear at its old position first.
    this->showWidget();
    this->raiseWidget();
    // Each unfinished step asks for the next one; a shown panel asks for none.
    if (currentPosition != position_shown)
      this->startEventTimer(slideTimer, static_cast<unsigned long long>(slideInterval), true);
  }

  // Stops the slide timer as well, so neither timer is left running for a permanent or disabled
  // panel.
  void stopAutoHideTimer() {
    this->stopTimer(autoHiddenWidget::autoHideTimer);
    this->stopTimer(autoHiddenWidget::slideTimer);
  }
  void makeHiddenWidgetPermanent() {}
  void makeHiddenWidgetTemporary() {}

  // Whether the panel must stay: resizing, a capture, a pop-up menu, the
  // owner's veto, or the mouse over it (and over its parent).
  bool checkMouseIsOver() {
    if (resizing || this->checkWidgetHasMouseCapture(true) || this->checkPopupMenuIsShown(true) ||
        !autoHiddenWidgetVirtualCheckCanBeClosed())
      return true;
    // With the mouse outside the parent the panel counts as left. Without a parent, the panel's
    // own area decides.
    if (W::getParentWidgetPtr() != nullptr && !W::getParentWidgetPtr()->checkMouseIsOverWidget()) return false;
    return this->checkMouseIsOverWidget();
  }

  // --- user resizing ---
  // Ends resizing when the left button is up.
  bool checkIfResizingIsMaintained() {
    if (!resizing) return false;
    bool left, right, ctrl, shift;
    this->getMouseStatus(left, right, ctrl, shift);
    // Reads the button itself, so a release that brought no on_leftUp still ends the drag at the
    // next motion.
    if (!left) resizing = false;
    return resizing;
  }

  bool userResizeWidget() {
    using namespace autoHiddenWidget;
    int mx, my, x, y, w, h, minW, minH, maxW, maxH;
    this->getMousePositionOnWidget(mx, my);
    this->getWidgetPositionAndSize(x, y, w, h);
    this->getWidgetMinimumSize(minW, minH);
    this->getWidgetMaximumSize(maxW, maxH);
    // A cap of 0 or less means no cap. The lower bound is applied last and wins: value 50,
    // available 40 and lower 60 give 60.
    auto limit = [](int value, int lower, int upper, int available) {
      if (upper > 0) value = std::min(value, upper);
      if (available > 0) value = std::min(value, available);
      return std::max(value, lower);
    };
    switch (resizeBorderIndex) {
      case border_right:
        // The mouse position is relative to the panel, whose left side stays put, so it is the new
        // width itself.
        w = limit(mx, minW + 8, maxW, 0);
        // Kept apart from the widget's real size so that a layout can ask for it later, as
        // cOxAutoHiddenToolBar does for its minimum size.
        userResizedWidth = w;
        break;
      case border_left: {
        const int right = x + w;
        // The right side stays fixed: at x 400 and width 200, a mouse at -30 gives width 230 and x
        // 370, if the limits allow it.
        w = limit(w - mx, minW + 8, maxW, availableWidth);
        x = right - w;
        userResizedWidth = w;
        break;
      }
      case border_bottom:
        h = std::max(my, minH + 8);
        userResizedHeight = h;
        break;
      case border_top: {
        const int bottom = y + h;
        // Like the left border, but with the bottom side fixed, so y must be worked out from the
        // limited height.
        h = limit(h - my, minH + 8, maxH, availableHeight);
        y = bottom - h;
        userResizedHeight = h;
        break;
      }
      default: return false;
    }
    return W::resizeWidget(x, y, w, h);
  }

  // The background, and a tool-kit border for the tool-kit frame styles.
  void onDisplayResizeBarsImpl() {
    // With no redraw pending the buffered picture is enough, and the drawing below is skipped.
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    gtkOxBufferedDrawContext dc(this, false);
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
    int w, h;
    this->getWidgetSize(w, h);
    const bool tkFrame = borderStyle == autoHiddenWidget::border_style_tk_frame ||
                         borderStyle == autoHiddenWidget::border_style_tk_frame_2;
    if (this->systemSettings().checkUseTkStyleBorders() && tkFrame) dc.dTkBorder(0, 0, w, h);
  }

  // --- events ---
  void on_motion(int x, int y) override {
    using namespace autoHiddenWidget;
    if (resizeBorderIndex == border_none) {
      W::on_motion(x, y);
      return;
    }
    // During a drag W gets no motion events.
    if (checkIfResizingIsMaintained()) {
      userResizeWidget();
      return;
    }
    int w, h;
    this->getWidgetSize(w, h);
    // For a right border on a panel 200 wide, the grip zone starts at x 197. The flag lasts until
    // the next motion or on_leave, and on_leftDown relies on it.
    nearResizeBorder = (resizeBorderIndex == border_right && x >= w - 3) ||
                       (resizeBorderIndex == border_left && x <= 3) ||
                       (resizeBorderIndex == border_bottom && y >= h - 3) || (resizeBorderIndex == border_top && y <= 3);
    // Borders 1 and 2 are the left and right sides, so an index up to border_left takes the
    // sideways cursor; 3 and 4 take the up-and-down one.
    if (!nearResizeBorder)
      this->setWidgetCursor(oxSystemSettings::cursor_arrow);
    else if (resizeBorderIndex <= border_left)
      this->setWidgetCursor(oxSystemSettings::cursor_size_we);
    else
      this->setWidgetCursor(oxSystemSettings::cursor_size_ns);
    W::on_motion(x, y);
  }
  void on_leftDown(int x, int y) override {
    // The press may come without a motion before it, so the flag is brought up to date at this
    // point first.
    if (!nearResizeBorder) on_motion(x, y);
    if (nearResizeBorder) {
      setFlagResizing(true);
      // Keeps motion and the release coming while the mouse is outside the panel. W does not see a
      // press that starts a drag.
      this->getMouseCapture();
      return;
    }
    W::on_leftDown(x, y);
  }
  void on_leftUp(int x, int y) override {
    if (!resizing) {
      W::on_leftUp(x, y);
      return;
    }
    // The owner is told while getFlagResizing still answers true and before the capture is
    // released.
    autoHiddenWidgetVirtualWidgetResized();
    setFlagResizing(false);
    this->releaseMouseCapture();
  }
  void on_leave() override {
    // A drag goes on outside the panel, so leaving it then must not clear the flag or the cursor.
    if (nearResizeBorder && !resizing) {
      nearResizeBorder = false;
      resizing = false;
      this->setWidgetCursor(oxSystemSettings::cursor_arrow);
    }
    W::on_leave();
  }
  void on_timerEvent(long id) override {
    using namespace autoHiddenWidget;
    if (id == slideTimer) {
      // The state gives the direction, so a show or hide between two ticks turns the slide round
      // at the next one. In other states a late tick does nothing.
      if (currentPosition == position_sliding_in)
        updatePosition(1);
      else if (currentPosition == position_sliding_out)
        updatePosition(-1);
    } else if (id == autoHideTimer) {
      if (checkMouseIsOver() || this->checkWidgetOrChildHasFocus() ||
          this->globalTimer().getFlagContextMenuIsShown()) {
        // A single reason to stay starts the count again, so the eight checks must follow one
        // another.
        idleTicks = 0;
      } else if (++idleTicks > 7) {
        // Reached at the eighth check, about 0.8 seconds after the mouse left at the default delay
        // of 100 ms.
        hideHiddenWidget(false);
      }
    } else {
      W::on_timerEvent(id);
    }
  }

 protected:
  autoHiddenWidget::position_in_parent_type positionInParent = autoHiddenWidget::from_top;
  autoHiddenWidget::current_position_type currentPosition = autoHiddenWidget::position_disabled;
  int slideExtent = 0;
  int slideStep = 20;
  int slideInterval = 30;
  int autoHideDelay = 100;
  unsigned resizeBorderIndex = autoHiddenWidget::border_none;
  bool nearResizeBorder = false;
  bool resizing = false;
  // 0 means that the user has not dragged that side.
  int userResizedWidth = 0, userResizedHeight = 0;
  // Until the host reports an area, a width or height of 0 sets no cap on dragging, while
  // right_of_available_area takes it as 1 pixel.
  int availableX = 0, availableY = 0, availableWidth = 0, availableHeight = 0;
  // Used by the two to_offset edges only.
  int positionOffset = 0;
  unsigned idleTicks = 0;
  unsigned borderStyle = autoHiddenWidget::border_style_plain;
};

#endif  // OX_GUI_FRAMEWORK_COXAUTOHIDDENWIDGET_H
