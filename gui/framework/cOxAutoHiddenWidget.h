#ifndef OX_GUI_FRAMEWORK_COXAUTOHIDDENWIDGET_H
#define OX_GUI_FRAMEWORK_COXAUTOHIDDENWIDGET_H

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/oxSystemSettingsTypes.h"

namespace autoHiddenWidget {

// The parent edge the widget lives at: 0 top, 1 and 2 bottom, 3 left, 4
// left kept positionOffset from the edge, 5 right, 6 right kept
// positionOffset from the edge, 7 the right end of the area the owner
// grants. 3 to 7 are vertical widgets (full parent height).
enum position_in_parent_type : unsigned {
  top = 0,
  bottom = 1,
  bottom_2 = 2,
  left = 3,
  left_off_edge = 4,
  right = 5,
  right_off_edge = 6,
  right_of_area = 7,
};

// 0 off, 1 shown for good, 2 hidden and ready, 3 sliding in, 4 sliding
// out, 5 slid in (the auto-hide check runs).
enum current_position_type : unsigned {
  off = 0,
  permanent = 1,
  hidden = 2,
  sliding_in = 3,
  sliding_out = 4,
  shown = 5,
};

// What the owner hears of a self-hiding widget.
class cVirtual {
 public:
  virtual ~cVirtual() = default;
  // The user finished dragging the resize border.
  virtual void autoHiddenWidgetVirtualWidgetResized() {}
  // False keeps the widget in view.
  virtual bool autoHiddenWidgetVirtualCheckCanBeClosed() { return true; }
};

}  // namespace autoHiddenWidget

// Makes the widget class T live at one edge of its parent: shown for good,
// or hidden and slid into view on the owner's request in 8 steps of 30 ms,
// then slid out again by itself once eight checks (every 100 ms by
// default) found the mouse away, no focus inside and no context menu open.
// The user may drag one border (resizeBorderIndex: 1 right, 2 left, 3
// bottom, 4 top) to resize it; a left or top drag never exceeds the
// granted area.
//
// Timers 10127 (animation) and 10128 (auto-hide check) belong to it. GUI
// thread only.
template <typename T>
class cOxAutoHiddenWidget : public T, public autoHiddenWidget::cVirtual {
 public:
  static constexpr long slideTimer = 10127;
  static constexpr long autoHideTimer = 10128;

  explicit cOxAutoHiddenWidget(gtkOxWidget* parent) : T(parent) {
    this->insertTimerEvent(slideTimer);
    this->insertTimerEvent(autoHideTimer);
  }
  ~cOxAutoHiddenWidget() override = default;

  // --- settings and state ---
  void setHiddenWidgetPositionInParent(autoHiddenWidget::position_in_parent_type position) { position_ = position; }
  autoHiddenWidget::position_in_parent_type getPositionInParent() const { return position_; }
  autoHiddenWidget::current_position_type getCurrentPosition() const { return state_; }
  void setPositionOffset(int offset) { positionOffset_ = offset; }
  void setAutoHideTimerDelay(unsigned ms) { autoHideDelay_ = ms; }
  void availableSpaceChanged(int x, int y, int w, int h) {
    availableX_ = x;
    availableY_ = y;
    availableWidth_ = w;
    availableHeight_ = h;
  }
  unsigned getResizeBorderIndex() const { return resizeBorder_; }
  void setResizeBorderIndex(unsigned index) {
    if (index == resizeBorder_) return;
    resizeBorder_ = index;
    this->redrawRequired(true, false);
  }
  int getUserResizedWidth() const { return userWidth_; }
  int getUserResizedHeight() const { return userHeight_; }
  bool getFlagResizing() const { return resizing_; }
  void setFlagResizing(bool resizing) {
    resizing_ = resizing;
    if (resizing) this->raiseWidget();
  }
  bool checkIsPermanentlyShown() const { return state_ == autoHiddenWidget::permanent; }
  bool checkIsVerticalWidget() const { return position_ >= 3 && position_ <= 7; }
  int getShownExtent() const { return shownExtent_; }
  int getSlideStep() const { return slideStep_; }
  unsigned getAutoHideCount() const { return autoHideCount_; }
  // The paint of instances without one of their own: the background.
  void onDisplayResizeBarsImpl() {
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    const bool copy = this->checkIfBgHasToBeCopied(this);
    gtkOxBufferedDrawContext dc(this, copy);
    if (copy) dc.estimateBgColour(this);
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
  }
  void makeHiddenWidgetPermanent() {}
  void makeHiddenWidgetTemporary() {}

  void setCurrentPosition(autoHiddenWidget::current_position_type position) {
    switch (position) {
      case autoHiddenWidget::off:
        state_ = autoHiddenWidget::off;
        this->hideWidget();
        stopAutoHideTimer();
        break;
      case autoHiddenWidget::permanent:
        updatePosition(1000000);
        state_ = autoHiddenWidget::permanent;
        stopAutoHideTimer();
        break;
      case autoHiddenWidget::hidden:
      case autoHiddenWidget::sliding_in:
      case autoHiddenWidget::sliding_out:
        state_ = autoHiddenWidget::shown;
        hideHiddenWidget(true, false);
        break;
      case autoHiddenWidget::shown:
        state_ = autoHiddenWidget::shown;
        break;
      default:
        break;
    }
  }

  // --- sliding ---
  void showHiddenWidget(bool immediately) {
    using namespace autoHiddenWidget;
    if (state_ == hidden) {
      int w, h, pw, ph;
      this->getSizeWH(w, h);
      if (this->getParentWidgetSize(pw, ph) && position_ <= 7) {
        if (position_ <= 2) {
          if (w != pw) this->resizeWidget(pw, h);
          slideStep_ = std::max(1, h / 8);
        } else {
          if (h != ph) this->resizeWidget(w, ph);
          slideStep_ = std::max(1, w / 8);
        }
      }
      state_ = sliding_in;
      shownExtent_ = 0;
    } else if (state_ == sliding_out) {
      state_ = sliding_in;
    } else if (state_ != sliding_in || !immediately) {
      return;
    }
    if (immediately) {
      int w, h;
      this->getSizeWH(w, h);
      shownExtent_ = std::max(w, h);
      updatePosition(0);
    } else {
      updatePosition(1);
    }
    if (state_ != permanent) {
      autoHideCount_ = 0;
      this->startEventTimer(autoHideTimer, autoHideDelay_, false);
    }
  }
  void hideHiddenWidget(bool immediately, bool) {
    using namespace autoHiddenWidget;
    if (state_ == sliding_in || state_ == shown) {
      state_ = sliding_out;
      if (immediately) {
        shownExtent_ = 0;
        updatePosition(0);
      } else {
        int w, h;
        this->getSizeWH(w, h);
        shownExtent_ = checkIsVerticalWidget() ? w : h;
        slideStep_ = std::max(1, shownExtent_ / 8);
        updatePosition(-1);
      }
    } else if (state_ == sliding_out && immediately) {
      shownExtent_ = 0;
      updatePosition(0);
    } else {
      return;
    }
    autoHideCount_ = 0;
  }
  void stopAutoHideTimer() {
    this->stopTimer(autoHideTimer);
    this->stopTimer(slideTimer);
  }

  // --- events ---
  void on_timerEvent(long id) override {
    using namespace autoHiddenWidget;
    if (id == slideTimer) {
      if (state_ == sliding_in)
        updatePosition(1);
      else if (state_ == sliding_out)
        updatePosition(-1);
    } else if (id == autoHideTimer) {
      if (checkMouseIsOver() || this->checkWidgetOrChildHasFocus() || this->globalTimer().getFlagContextMenuIsShown()) {
        autoHideCount_ = 0;
      } else if (++autoHideCount_ > 7) {
        hideHiddenWidget(false, false);
      }
    } else {
      T::on_timerEvent(id);
    }
  }
  void on_motion(int x, int y) override {
    if (resizeBorder_ == 0) return;
    if (checkIfResizingIsMaintained()) {
      userResizeWidget();
      return;
    }
    int w, h;
    this->getSizeWH(w, h);
    switch (resizeBorder_) {
      case 1: overBorder_ = x >= w - 3; break;
      case 2: overBorder_ = x <= 3; break;
      case 3: overBorder_ = y >= h - 3; break;
      case 4: overBorder_ = y <= 3; break;
      default: overBorder_ = false; break;
    }
    if (!overBorder_)
      this->setWidgetCursor(oxSystemSettings::cursor_type(1));
    else if (resizeBorder_ <= 2)
      this->setWidgetCursor(oxSystemSettings::cursor_size_we);
    else
      this->setWidgetCursor(oxSystemSettings::cursor_size_ns);
  }
  void on_leftDown(int x, int y) override {
    if (!overBorder_) on_motion(x, y);
    if (overBorder_) setFlagResizing(true);
  }
  void on_leftUp(int, int) override {
    if (!resizing_) return;
    autoHiddenWidgetVirtualWidgetResized();
    resizing_ = false;
    this->releaseMouseCapture();
  }
  void on_leave() override {
    if (overBorder_ && !resizing_) {
      overBorder_ = false;
      this->setWidgetCursor(oxSystemSettings::cursor_type(1));
    }
  }

  // The widget follows the mouse on the resize border, within its minimum
  // (plus 8) and maximum and the granted area.
  void userResizeWidget() {
    int x, y, w, h, maxW, maxH, minW, minH, mx, my;
    this->getPosXY(x, y);
    this->getSizeWH(w, h);
    this->getWidgetMaximumSize(maxW, maxH);
    this->getWidgetMinimumSize(minW, minH);
    minW += 8;
    minH += 8;
    this->getMousePositionOnWidget(mx, my);
    switch (resizeBorder_) {
      case 1:
        w = std::max(mx, minW);
        if (maxW > 0) w = std::min(w, maxW);
        userWidth_ = w;
        break;
      case 2: {
        int d = mx;
        if (w - d < minW) d = w - minW;
        if (maxW > 0 && w - d > maxW) d = w - maxW;
        if (availableWidth_ > 0 && w - d > availableWidth_) d = w - availableWidth_;
        x += d;
        w -= d;
        userWidth_ = w;
        break;
      }
      case 3:
        h = std::max(my, minH);
        userHeight_ = h;
        break;
      case 4: {
        int d = my;
        if (h - d < minH) d = h - minH;
        if (maxH > 0 && h - d > maxH) d = h - maxH;
        if (availableHeight_ > 0 && h - d > availableHeight_) d = h - availableHeight_;
        y += d;
        h -= d;
        userHeight_ = h;
        break;
      }
      default:
        return;
    }
    this->resizeWidget(x, y, w, h);
  }

 protected:
  // The mouse counts as over the widget during a drag, while it or a child
  // holds the capture and while the owner keeps it open.
  bool checkMouseIsOver() {
    if (resizing_ || this->checkWidgetHasMouseCapture(true) || !autoHiddenWidgetVirtualCheckCanBeClosed()) return true;
    gtkOxWidget* parent = this->getParentWidgetPtr();
    if (parent != nullptr && !parent->checkMouseIsOverWidget()) return false;
    return this->checkMouseIsOverWidget();
  }
  bool checkIfResizingIsMaintained() {
    if (!resizing_) return false;
    bool left, right, control, shift;
    this->getMouseStatus(left, right, control, shift);
    if (!left) resizing_ = false;
    return resizing_;
  }
  // One step in (s > 0), out (s < 0) or none, then moves the widget.
  void updatePosition(int s) {
    using namespace autoHiddenWidget;
    if (s > 0) {
      shownExtent_ += s * slideStep_;
      state_ = sliding_in;
    } else if (s < 0) {
      shownExtent_ += s * slideStep_;
      state_ = sliding_out;
    }
    if (shownExtent_ < 1) {
      this->hideWidget();
      shownExtent_ = 0;
      state_ = hidden;
      this->stopTimer(autoHideTimer);
      return;
    }
    int w, h, pw = 0, ph = 0;
    this->getSizeWH(w, h);
    const bool parentKnown = this->getParentWidgetSize(pw, ph);
    int areaWidth = std::max(w, this->getWidgetMinimumWidth());
    areaWidth = std::min(areaWidth, availableWidth_);
    int full;
    switch (position_) {
      case top: case bottom: case bottom_2: full = h; break;
      case left_off_edge: case right_off_edge: full = positionOffset_ + w; break;
      case right_of_area: full = areaWidth; break;
      default: full = w; break;
    }
    if (shownExtent_ >= full) {
      shownExtent_ = full;
      state_ = shown;
    }
    if (parentKnown) {
      switch (position_) {
        case top: this->resizeWidget(0, shownExtent_ - h, pw, h); break;
        case bottom: case bottom_2: this->resizeWidget(0, ph - shownExtent_, pw, h); break;
        case left: case left_off_edge: this->resizeWidget(shownExtent_ - w, availableY_, w, ph); break;
        case right: case right_off_edge: this->resizeWidget(pw - shownExtent_, availableY_, w, ph); break;
        case right_of_area:
          this->resizeWidget(availableX_ + availableWidth_ - areaWidth, availableY_, areaWidth, ph);
          break;
        default: break;
      }
    }
    this->showWidget();
    this->raiseWidget();
    if (state_ != shown) this->startEventTimer(slideTimer, slideInterval_, true);
  }

 private:
  autoHiddenWidget::position_in_parent_type position_ = autoHiddenWidget::top;
  autoHiddenWidget::current_position_type state_ = autoHiddenWidget::off;
  int shownExtent_ = 0;
  int slideStep_ = 20;
  unsigned slideInterval_ = 30;
  unsigned autoHideDelay_ = 100;
  unsigned resizeBorder_ = 0;
  bool overBorder_ = false;
  bool resizing_ = false;
  int userWidth_ = 0;
  int userHeight_ = 0;
  int availableX_ = 0, availableY_ = 0, availableWidth_ = 0, availableHeight_ = 0;
  int positionOffset_ = 0;
  unsigned autoHideCount_ = 0;
};

#endif  // OX_GUI_FRAMEWORK_COXAUTOHIDDENWIDGET_H
