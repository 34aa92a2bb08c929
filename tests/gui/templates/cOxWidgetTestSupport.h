/*
 * Supplies a toolkit-free backend, so that the widget template's tree, layout and event code can
 * be tested without a display. The template calls the fake widget's methods, which change plain
 * fields, raise counters or add a line to a log shared along the widget tree. Tests set the public
 * fields to steer the answers, then read the log and the counters. The fake light-weight child
 * registers with its host on construction and writes to the host's log.
 */
#ifndef OX_TESTS_GUI_TEMPLATES_COXWIDGETTESTSUPPORT_H
#define OX_TESTS_GUI_TEMPLATES_COXWIDGETTESTSUPPORT_H

#include <algorithm>
#include <string>
#include <vector>

#include "gui/framework/cOxBoxSizerVirtual.h"
#include "gui/templates/cOxWidget.h"

namespace ox3::test {

// Declared ahead because the two classes need each other: the widget names the alien as a template
// argument, and the alien's inline methods call the widget.
class cFakeAlien;

// A small backend for the widget template: no toolkit, every widget a
// plain object whose show, hide, resize and focus only change fields, and
// which records the notices the template sends it.
class cFakeWidget : public cOxWidget<cFakeWidget, cFakeAlien>, public cOxBoxSizerVirtual {
 public:
  // Makes a top widget, which has no parent. The timer and the log belong to the caller and must
  // outlive the widget; the log may be null.
  explicit cFakeWidget(ox3::cOxGlobalEventTimer& timer, std::vector<std::string>* log = nullptr)
      : cOxWidget(timer), log_(log) {}
  // Makes a child that shares its parent's timer and log, so one log shows the order of events
  // across a whole tree. The parent must not be null. The last three arguments are ignored.
  cFakeWidget(cFakeWidget* parent, int x, int y, int w, int h, int, oxSystemSettings::border_style, long)
      : cOxWidget(parent->globalTimer()), log_(parent->log_) {
    setParentWidgetPtr(parent, this);
    setPosXY(x, y);
    setSizeWH(w, h);
  }
  // The clean-up happens here and not in a base class because virtual calls still reach
  // cFakeWidget's overrides at this point. The widget leaves its parent before its own children
  // are deleted.
  ~cFakeWidget() override {
    removeFromGlobalTimer();
    setParentWidgetPtr(nullptr, this);
    deleteAllChildren();
  }

  // --- what the template asks of the backend ---
  void getWidgetPositionAndSize(int& x, int& y, int& w, int& h) const {
    getPosXY(x, y);
    getSizeWH(w, h);
  }
  // Limits the size to the maximum, stores it and always runs the layout, telling it whether the
  // size changed. With a maximum width of 100, a request for 150 stores 100; repeating the request
  // passes false for the last argument, as 100 equals the old width.
  void resizeWidget(int x, int y, int w, int h) {
    int oldW, oldH;
    getSizeWH(oldW, oldH);
    int maxW, maxH;
    getWidgetMaximumSize(maxW, maxH);
    // A maximum of 0 or less means no limit in that direction.
    if (maxW > 0) w = std::min(w, maxW);
    if (maxH > 0) h = std::min(h, maxH);
    setPosXY(x, y);
    setSizeWH(w, h);
    // Reads the size back, so the layout works with what was stored rather than with what was
    // asked for.
    getSizeWH(w, h);
    generateLayoutImpl(w, h, w != oldW || h != oldH);
  }
  void enableWidget(bool enable) { setFlagEnabled(enable); }
  void enableWidget(bool enable, oxSystemSettings::cursor_type) { setFlagEnabled(enable); }
  void stopToolTip() { note("stop tool tip"); }
  bool checkWidgetHasMouseCapture(bool) const { return capture; }
  bool checkPopupMenuIsShown(bool) const { return false; }
  void registerEventHandlers(bool, bool, bool, bool, bool, bool) {}
  void setWidgetLabel(const std::string& text) { label = text; }
  std::string getWidgetLabel() const override { return label; }

  void on_timerOccurredInThread() override {}
  // Counts the calls that would wake a real event loop. Nothing is processed here; a test does
  // that itself by calling processThreadAndTimerEvents().
  void on_threadEventInserted() override { ++wakeUps; }
  void eventuallyRedraw(bool, bool) override {}
  void redrawRequired(bool, bool) override { ++redraws; }
  void on_commandEvent(long id) override { note(label + " command " + std::to_string(id)); }
  // The answer decides how far a key travels: true from takesKeys stops it here, false lets it
  // climb to the parent.
  bool on_keyDown(oxSystemSettings::key_code_type, const std::string&) override {
    note(label + " key");
    return takesKeys;
  }
  bool on_mouseWheel(int delta) override {
    note(label + " wheel " + std::to_string(delta));
    return false;
  }
  void on_scrolled(int dx, int dy) override { note(label + " scrolled " + std::to_string(dx) + " " + std::to_string(dy)); }
  void on_enter(int x, int y) override { note(label + " enter " + std::to_string(x) + " " + std::to_string(y)); }
  void on_leave() override { note(label + " leave"); }
  void on_layoutComplete() override { ++layouts; }
  void on_contextMenuShown(bool shown) override {
    note(label + (shown ? " menu shown" : " menu hidden"));
    // The base implementation passes the notice on to the parent, so without this call it would
    // stop at this widget.
    cOxWidget::on_contextMenuShown(shown);
  }

  // --- child interface ---
  void boxSizerVirtualGetWidgetPositionAndSize(int& x, int& y, int& w, int& h) const override {
    getWidgetPositionAndSize(x, y, w, h);
  }
  void boxSizerVirtualResizeWidget(int x, int y, int w, int h) override { resizeWidget(x, y, w, h); }
  // Turns parent coordinates into the widget's own before testing: for a widget at x = 10, a
  // parent x of 25 becomes 15.
  bool boxSizerVirtualCheckIsInWidgetBBoxInParentCoordinates(int x, int y) const override {
    int px, py;
    getPosXY(px, py);
    return checkIsInBBox(x - px, y - py);
  }
  bool boxSizerVirtualCheckWidgetIsShown() override { return getFlagShown(); }
  bool boxSizerVirtualCheckWidgetIsVisibleToSizer() const override { return getFlagShown(); }
  // Changes the same flag as boxSizerVirtualShowWidget() but leaves the shows counter alone. This
  // lets a test tell a widget merely recorded as visible from one that was really shown.
  void boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(bool visible) override { setFlagShown(visible); }
  void boxSizerVirtualGetWidgetMinimumSize(int& w, int& h) const override { getWidgetMinimumSize(w, h); }
  void boxSizerVirtualGetWidgetMaximumSize(int& w, int& h) const override { getWidgetMaximumSize(w, h); }
  bool boxSizerVirtualCheckIsScrollableHor() const override { return checkIsScrollableHor(); }
  bool boxSizerVirtualCheckIsScrollableVer() const override { return checkIsScrollableVer(); }
  void boxSizerVirtualShowWidget() override {
    setFlagShown(true);
    ++shows;
  }
  void boxSizerVirtualHideWidget() override { setFlagShown(false); }
  void boxSizerVirtualRaiseWidget() override {}
  void boxSizerVirtualLowerWidget() override {}
  void boxSizerVirtualGetWidgetOptimumSize(int& w, int& h, int a, int b) override { getWidgetOptimumSize(w, h, a, b); }
  // The single = is meant: it sets the field and returns true. Other widgets keep their focus
  // flag, so a test that moves the focus has to clear the old one itself.
  bool boxSizerVirtualSetFocusToWidget() override { return focus = true; }
  bool boxSizerVirtualCheckWidgetHasFocus() override { return focus; }
  bool boxSizerVirtualCheckWidgetOrChildHasFocus() const override { return focus || checkIfChildHasFocus(); }
  std::string boxSizerVirtualGetLabel() const override { return label; }
  void boxSizerVirtualRedrawRequired(bool a, bool b) override { redrawRequired(a, b); }
  bool boxSizerVirtualCheckMouseIsOverWidget() const override { return false; }
  void boxSizerVirtualSetWidgetColours(unsigned, unsigned) override {}
  void boxSizerVirtualEnableWidget(bool enable, oxSystemSettings::cursor_type) override { setFlagEnabled(enable); }
  bool boxSizerVirtualGetFlagEnabled() const override { return getFlagEnabled(); }
  int boxSizerVirtualGetScrollPixelPerStep() const override { return step; }
  // Notes the key for a scroll bar alone and returns false, so the bar's turn shows up in the log
  // while the key still goes on to the widget that owns the bar.
  bool boxSizerVirtualKeyDownFromParent(oxSystemSettings::key_code_type, const std::string&) override {
    if (isScrollBar) note(label + " key");
    return false;
  }
  bool boxSizerVirtualMouseWheelFromParent(int) override {
    if (isScrollBar) note(label + " wheel");
    return false;
  }
  void boxSizerVirtualScrollbarUpdateRequired() override { ++barUpdates; }
  bool boxSizerVirtualSetFocusForTraversal(int&, bool, bool&, bool) override { return false; }
  bool boxSizerVirtualCheckParentWidgetCorresponds() const override { return true; }

  // A tree made without a log drops its notes.
  void note(const std::string& text) {
    if (log_ != nullptr) log_->push_back(text);
  }

  std::string label;
  bool takesKeys = false, focus = false, capture = false, isScrollBar = false;
  int step = 0, wakeUps = 0, redraws = 0, layouts = 0, shows = 0, barUpdates = 0;

 private:
  std::vector<std::string>* log_;
};

// A light-weight child: a rectangle in its host's coordinates.
class cFakeAlien {
 public:
  // Adds itself to the host's list; the destructor takes it off again, so the host must still
  // exist when the alien is deleted.
  cFakeAlien(cFakeWidget* host, std::string name, int x, int w) : host_(host), name_(std::move(name)), x_(x), w_(w) {
    host_->pushBackAlien(this);
  }
  ~cFakeAlien() { host_->eraseAlien(this); }

  bool handleMotion(int x, int) {
    // The range is half open: with x_ = 20 and w_ = 10, the pixels 20 to 29 hit and 30 misses. The
    // y value is ignored, and a miss leaves no note.
    const bool inside = shown && x >= x_ && x < x_ + w_;
    if (inside) host_->note(name_ + " motion");
    return inside;
  }
  // Notes the motion wherever the pointer is, since a captured drag may go outside the rectangle.
  void handleMotionWithMouseCapture(int, int) { host_->note(name_ + " captured motion"); }
  // Logs the press relative to the alien: host x 25 with x_ = 20 gives 5.
  void handleLeftDown(int x, int) { host_->note(name_ + " left down " + std::to_string(x - x_)); }
  void handleLeftUp(int, int) { host_->note(name_ + " left up"); }
  void handleRightDown(int, int) {}
  void handleRightUp(int, int) {}
  void handleMiddleDown(int, int) {}
  void handleMiddleUp(int, int) {}
  bool boxSizerVirtualCheckWidgetIsShown() { return shown; }
  bool boxSizerVirtualCheckWidgetHasFocus() { return focus; }
  void boxSizerVirtualClearFocusFromWidget() { focus = false; }
  // Just leaving is noted; entering shows indirectly through the motion note.
  void setFlagsEnterLeave(bool, bool left, int, int) {
    if (left) host_->note(name_ + " left");
  }
  void leaveWithHost() { setFlagsEnterLeave(false, true, 0, 0); }
  bool forwardKeyDown(oxSystemSettings::key_code_type, const std::string&) {
    host_->note(name_ + " key");
    return true;
  }
  bool forwardKeyUp(oxSystemSettings::key_code_type, const std::string&, bool) { return true; }
  // Takes anything with push_back() as its drawing context, so a test can pass a vector of strings
  // and read which aliens were drawn, in order.
  template <typename DC>
  void on_displayAlien(DC& dc, int, int) {
    dc.push_back(name_);
  }

  bool shown = true, focus = false;

 private:
  cFakeWidget* host_;
  std::string name_;
  int x_, w_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_TEMPLATES_COXWIDGETTESTSUPPORT_H
