/*
 * Turns presses, drags, wheel steps and keys into scroll calls on a controlled widget, and paints
 * the bar from that widget's current state. The thumb position is not stored: getThumb computes it
 * anew for each paint and track press, and leaves in ratio_ the scale that on_motion uses to turn
 * pointer positions back into view starts. A press sets either the drag state or the direction and
 * repeat timer, and on_leftUp ends both. Without a controlled widget input scrolls nothing and no
 * thumb is drawn.
 */
#ifndef OX_GUI_WIDGETS_COXSCROLLBAR_H
#define OX_GUI_WIDGETS_COXSCROLLBAR_H

#include <algorithm>
#include <string>

#include "gui/framework/oxSystemSettingsTypes.h"

// A scroll bar drawn by the framework: arrow areas at both ends, a track
// and a thumb that shows the controlled widget's view start, client size
// and virtual size. A press on an arrow area steps (repeating on timer 129
// while held), a press on the track pages, the thumb can be dragged. Keys
// and wheel steps reach it only when it has the focus or the pointer.
// Widget is the backend widget, DrawContext its buffered draw context.
// GUI thread only.
template <typename Widget, typename DrawContext>
class cOxScrollbar : public Widget {
 public:
  static constexpr long repeatTimer = 129;

  // A child of parent that scrolls parent until told otherwise.
  cOxScrollbar(Widget* parent, bool vertical)
      : Widget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), controlled_(parent), vertical_(vertical) {
    this->setWidgetLabel(vertical ? "V cOxScrollbar" : "H cOxScrollbar");
    // Only the thickness is fixed; the length of 1 leaves the long side to the layout.
    if (vertical)
      this->setWidgetMinimumSize(thickness_, 1);
    else
      this->setWidgetMinimumSize(1, thickness_);
    this->setBackgroundStyle(oxSystemSettings::bg_style_window);
    this->setWidgetForegroundColourType(oxSystemSettings::col_widget_text);
    this->registerEventHandlers(true, true, true, true, false, false);
    // The timer id is registered once here; on_leftDown and on_timerEvent then start it as needed.
    this->insertTimerEvent(repeatTimer);
  }
  // The scrolled widget forgets the bar.
  ~cOxScrollbar() override {
    if (controlled_ != nullptr) controlled_->forgetScrollbar(this);
  }

  Widget* getControlledWidgetPtr() const { return controlled_; }
  // Null is accepted and turns scrolling off. The pointer is not owned, yet the destructor calls
  // through it, so it must be replaced or cleared before the widget it names goes away.
  void setControlledWidgetPtr(Widget* widget) { controlled_ = widget; }
  int getScrollPixelPerStep() const { return pixelsPerStep_; }
  bool getFlagDragging() const { return dragging_; }
  // False: flat style in the foreground colour.
  void setFlagTkStyle(bool tk) { tkStyle_ = tk; }

  // The track between the arrow areas; false when it has no room.
  bool getRect(int& x, int& y, int& w, int& h) const {
    // A vertical bar 100 pixels high gets a track from y = 8 with h = 83, leaving 9 pixels below.
    // The outputs are written even when the result is false, and on_leftDown relies on that to
    // tell the arrow areas apart.
    int width, height;
    this->getSizeWH(width, height);
    if (vertical_) {
      x = 1, y = 8, w = thickness_ - 2, h = height - 17;
    } else {
      x = 8, y = 1, w = width - 17, h = thickness_ - 2;
    }
    return w > 0 && h > 0;
  }

  // The thumb inside the track, at least 20 pixels long and cut at the
  // track end; false without a controlled widget or with a 0 extent.
  bool getThumb(int& x, int& y, int& w, int& h) {
    if (controlled_ == nullptr) return false;
    int cw, ch, vw, vh, sx, sy;
    controlled_->getWidgetClientSize(cw, ch);
    controlled_->getWidgetVirtualSize(vw, vh);
    controlled_->getWidgetViewStart(sx, sy);
    // Zero extents are turned away before they can become divisors below.
    if (cw == 0 || ch == 0 || vw == 0 || vh == 0) return false;
    int rx, ry, rw, rh;
    if (!getRect(rx, ry, rw, rh)) return false;
    const int t = vertical_ ? ry : rx, length = vertical_ ? rh : rw;
    const int k = vertical_ ? ch : cw, v = vertical_ ? vh : vw, start = vertical_ ? sy : sx;
    // First the visible share, which sets the thumb length, then thumb pixels per unit of view
    // start. With track 83, client 100 and virtual 500 the share is 0.2, the thumb max(16, 20) =
    // 20, and the scale (80 - 20) / 400 = 0.15. Equal client and virtual sizes skip the second
    // division and leave 1.
    ratio_ = double(k) / v;
    int thumb = std::max(int((length - 3) * ratio_), 20);
    if (v != k) ratio_ = double(length - 3 - thumb) / (v - k);
    // Continuing those numbers with t = 8, a view start of 200 puts the thumb at 200 * 0.15 + 10 =
    // 40. The 2-pixel gap leaves room for the edge lines that on_display draws just outside the
    // thumb.
    const int from = std::max(int(start * ratio_ + t + 2), t + 2);
    if (from + thumb > t + length - 2) thumb = t + length - 2 - from;
    if (vertical_) {
      x = 3, w = thickness_ - 6, y = from, h = thumb;
    } else {
      y = 3, h = thickness_ - 6, x = from, w = thumb;
    }
    return w > 0 && h > 0;
  }

  // --- events ---
  void on_leftDown(int x, int y) override {
    if (controlled_ == nullptr) return;
    const int p = vertical_ ? y : x;
    int rx, ry, rw, rh;
    const bool track = getRect(rx, ry, rw, rh);
    const int t = vertical_ ? ry : rx, length = vertical_ ? rh : rw;
    if (track && p > t && p < t + length) {
      int tx, ty, tw, th;
      if (!getThumb(tx, ty, tw, th)) return;
      const int s = vertical_ ? ty : tx, l = vertical_ ? th : tw;
      // A press here while a drag is still marked simply takes a new grab offset and carries on
      // dragging.
      if (p > s && p < s + l) {
        grabOffset_ = p - s;
        if (!dragging_) {
          dragging_ = true;
          this->setWidgetCursor(oxSystemSettings::cursor_hand);
        }
        return;
      }
      if (endMissedDrag()) return;
      // The thumb's first pixel is not part of the grab area and counts as a page back.
      const bool back = p <= s;
      if (vertical_)
        controlled_->scrollKey(back ? oxSystemSettings::key_page_up : oxSystemSettings::key_page_down, true);
      else
        controlled_->scrollKey(back ? oxSystemSettings::key_shift_tab : oxSystemSettings::key_tab, false);
      return;
    }
    // The track's border pixel does nothing. In a bar 100 high, 0 to 7 step back, 8 is ignored, 9
    // to 90 belong to the track and 91 onwards step forward.
    if (p == t || p == t + 1) return;
    if (endMissedDrag()) return;
    backward_ = p < t;
    // The first step is immediate; the timer then waits the longer-term delay setting once, and
    // later ticks use the interval setting.
    step();
    this->startEventTimer(repeatTimer, this->systemSettings().scrollRepeatDelayMs, true);
  }
  void on_leftUp(int, int) override {
    if (dragging_) setStdCursor(true);
    dragging_ = false;
    this->stopTimer(repeatTimer);
  }
  void on_motion(int x, int y) override {
    // ratio_ is 0 when the thumb has no travel, as with a track of 23 and a thumb of 20, and could
    // not be divided by.
    if (!dragging_ || ratio_ == 0 || controlled_ == nullptr) return;
    const int p = vertical_ ? y : x;
    // Inverts getThumb: 10 is the track start 8 plus the gap 2. With scale 0.15 and a grab offset
    // of 5, pointer position 51 gives 36 / 0.15 = 240 as the new view start.
    const int target = int((p - 10 - grabOffset_) / ratio_);
    int sx, sy;
    controlled_->getWidgetViewStart(sx, sy);
    const int delta = target - (vertical_ ? sy : sx);
    // Moves beyond an end already reached are dropped, but moves back from it still pass.
    if (delta == 0 || (delta < 0 && (vertical_ ? sy : sx) <= 0) || (delta > 0 && endReached())) return;
    if (vertical_)
      controlled_->scrollAbsoluteDelta(0, delta);
    else
      controlled_->scrollAbsoluteDelta(delta, 0);
  }
  void on_timerEvent(long id) override {
    if (id != repeatTimer || controlled_ == nullptr) return;
    step();
    int sx, sy;
    controlled_->getWidgetViewStart(sx, sy);
    // Tested after the step, so the repeat stops by not starting the timer again once the view is
    // at its end.
    if (backward_ ? (vertical_ ? sy : sx) < 1 : endReached()) return;
    this->startEventTimer(repeatTimer, this->systemSettings().scrollRepeatIntervalMs, true);
  }
  bool on_mouseWheel(int delta) override {
    if (controlled_ != nullptr) {
      // Only the sign of delta counts: one step per event, forward for zero or negative values.
      const int steps = delta <= 0 ? 1 : -1;
      controlled_->scrollDelta(vertical_ ? 0 : steps, vertical_ ? steps : 0);
    }
    return true;
  }
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string&) override {
    return controlled_ != nullptr && controlled_->scrollKey(key, vertical_);
  }
  void on_enter(int, int) override { setStdCursor(true); }
  void on_leave() override { setStdCursor(true); }
  void setStdCursor(bool) { this->setWidgetCursor(oxSystemSettings::cursor_arrow_2); }

  void on_display() override {
    // The stored bitmap is enough until redrawRequired asks for a new picture.
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    DrawContext dc(this, this->checkIfBgHasToBeCopied(this));
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
    using namespace oxSystemSettings;
    int x, y, w, h;
    const bool track = getRect(x, y, w, h);
    if (tkStyle_) {
      if (track) {
        dc.setDcPenTransparent();
        dc.setDcBrushType(col_scroll_bar_trough);
        dc.dRectangle(x, y, w, h);
        dc.setDcBrushTransparent();
        dc.setDcPenType(col_tk_light_edge);
        dc.dLine(x + w - 1, y, x + w - 1, y + h);
        dc.dLine(x, y + h - 1, x + w, y + h - 1);
        dc.setDcPenType(col_tk_dark_edge);
        dc.dLine(x, y, x, y + h - 1);
        dc.dLine(x, y, x + w - 1, y);
      }
      // Overwrites the track rectangle, so the track has to be finished by now. The edge colours
      // are swapped against the track's, making the thumb look raised and the track sunken.
      if (getThumb(x, y, w, h)) {
        dc.setDcPenTransparent();
        dc.setDcBrushType(col_widget_background);
        dc.dRectangle(x, y, w, h);
        dc.setDcPenType(col_tk_dark_edge);
        dc.dLine(x + w, y - 1, x + w, y + h);
        dc.dLine(x - 1, y + h, x + w, y + h);
        dc.setDcPenType(col_tk_light_edge);
        dc.dLine(x - 1, y - 1, x - 1, y + h);
        dc.dLine(x - 1, y - 1, x + w, y - 1);
      }
      dc.setDcBrushType(col_widget_text);
    } else {
      const unsigned foreground = this->getWidgetForegroundColour();
      dc.setDcPen(foreground);
      dc.setDcBrushTransparent();
      if (track) dc.dRectangle(x, y, w, h);
      dc.setDcBrush(foreground);
      if (getThumb(x, y, w, h)) dc.dRectangle(x, y, w, h);
    }
    // The brush set last in either branch carries over to the arrows.
    dc.setDcPenTransparent();
    drawArrows(dc, tkStyle_ ? 2 : 1);
  }

  // --- as a scroll bar of the widget template ---
  int boxSizerVirtualGetScrollPixelPerStep() const override { return pixelsPerStep_; }
  void boxSizerVirtualSetFlagTkStyle(bool tk) override { setFlagTkStyle(tk); }
  // Keys and wheel steps offered by the parent are declined; on_keyDown and on_mouseWheel handle
  // the bar's own.
  bool boxSizerVirtualKeyDownFromParent(oxSystemSettings::key_code_type, const std::string&) override { return false; }
  bool boxSizerVirtualMouseWheelFromParent(int) override { return false; }
  // A redraw is all an update takes, since painting asks the controlled widget for its sizes and
  // view start again.
  void boxSizerVirtualScrollbarUpdateRequired() override { this->redrawRequired(true, true); }

 private:
  // Callers must have checked controlled_ for null; the same holds for endReached.
  void step() {
    const int steps = backward_ ? -1 : 1;
    controlled_->scrollDelta(vertical_ ? 0 : steps, vertical_ ? steps : 0);
  }
  bool endReached() const {
    return vertical_ ? controlled_->checkVerScrollEndReached() : controlled_->checkHorScrollEndReached();
  }
  // A press while a drag is still marked (its release was missed) only
  // ends the drag.
  bool endMissedDrag() {
    if (!dragging_) return false;
    dragging_ = false;
    setStdCursor(true);
    return true;
  }
  void drawArrows(DrawContext& dc, int edge) {
    int width, height;
    this->getSizeWH(width, height);
    if (vertical_) {
      dc.dUpArrow(thickness_ / 2, edge);
      dc.dDownArrow(thickness_ / 2, height - 7);
    } else {
      dc.dLeftArrow(edge, thickness_ / 2);
      dc.dRightArrow(width - 7, thickness_ / 2);
    }
  }

  Widget* controlled_;
  bool vertical_;
  // Only reported through the getters; scrolling here passes step counts or view-start
  // differences.
  int pixelsPerStep_ = 20;
  int thickness_ = 13;
  // Direction of the last arrow press, kept so that timer ticks repeat it.
  bool backward_ = false;
  bool dragging_ = false;
  // Distance from the thumb's start to the pointer at the press, which keeps the thumb from
  // jumping under the pointer.
  int grabOffset_ = 0;
  double ratio_ = 0;
  bool tkStyle_ = true;
};

#endif  // OX_GUI_WIDGETS_COXSCROLLBAR_H
