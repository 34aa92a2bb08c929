/*
 * Implements the cOxBoxSizerVirtual interface with plain public fields and no real widget, so a
 * test can hand it to a sizer, preset its answers and read back what was done to it. Calls that
 * change state write the same fields the queries return, and counters record how often certain
 * calls arrived.
 */
#ifndef OX_TESTS_GUI_COXSIZERCHILDTESTSUPPORT_H
#define OX_TESTS_GUI_COXSIZERCHILDTESTSUPPORT_H

#include <algorithm>
#include <string>

#include "gui/framework/cOxBoxSizerVirtual.h"

namespace ox3::test {

// A sizer child with plain fields: it clamps resizes to its minimum of 1
// and its positive maximum the way real children do, and remembers what
// the sizer asked of it.
class cOxSizerChild : public cOxBoxSizerVirtual {
 public:
  // A maximum of 0 means no limit. Position -1 and size 0 last until the first resize, which marks
  // a child that was never laid out.
  cOxSizerChild(int minW = 1, int minH = 1, int maxW = 0, int maxH = 0)
      : minWidth(minW), minHeight(minH), maxWidth(maxW), maxHeight(maxH) {}

  void boxSizerVirtualGetWidgetPositionAndSize(int& px, int& py, int& w, int& h) const override {
    px = x;
    py = y;
    w = width;
    h = height;
  }
  void boxSizerVirtualResizeWidget(int px, int py, int w, int h) override {
    ++resizes;
    x = px;
    y = py;
    // The floor is 1 and not minWidth, which is only reported, so a size below the reported
    // minimum stays visible to the test. With maxWidth 50, a request for 80 gives 50 and one for
    // -5 gives 1.
    width = std::max(w, 1);
    height = std::max(h, 1);
    if (maxWidth > 0) width = std::min(width, maxWidth);
    if (maxHeight > 0) height = std::min(height, maxHeight);
  }
  bool boxSizerVirtualCheckIsInWidgetBBoxInParentCoordinates(int px, int py) const override {
    // The right and bottom edges are outside: x 10 with width 5 covers 10 to 14, and width 0
    // covers nothing.
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool boxSizerVirtualCheckWidgetIsShown() override { return onScreen; }
  bool boxSizerVirtualCheckWidgetIsVisibleToSizer() const override { return visible; }
  void boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(bool v) override { visible = v; }
  void boxSizerVirtualGetWidgetMinimumSize(int& w, int& h) const override {
    w = minWidth;
    h = minHeight;
  }
  void boxSizerVirtualGetWidgetMaximumSize(int& w, int& h) const override {
    w = maxWidth;
    h = maxHeight;
  }
  bool boxSizerVirtualCheckIsScrollableHor() const override { return scrollsHor; }
  bool boxSizerVirtualCheckIsScrollableVer() const override { return scrollsVer; }
  void boxSizerVirtualShowWidget() override {
    visible = true;
    onScreen = true;
  }
  // Leaves visible alone, so hiding does not change what the sizer is told about visibility.
  void boxSizerVirtualHideWidget() override { onScreen = false; }
  void boxSizerVirtualRaiseWidget() override { ++raises; }
  void boxSizerVirtualLowerWidget() override {}
  void boxSizerVirtualGetWidgetOptimumSize(int& w, int& h, int, int) override {
    w = minWidth;
    h = minHeight;
  }
  bool boxSizerVirtualSetFocusToWidget() override {
    // Succeeds even when disabled or hidden; the traversal checks that itself.
    focus = true;
    return true;
  }
  void boxSizerVirtualClearFocusFromWidget() override { focus = false; }
  bool boxSizerVirtualCheckWidgetHasFocus() override { return focus; }
  bool boxSizerVirtualCheckWidgetOrChildHasFocus() const override { return focus; }
  std::string boxSizerVirtualGetLabel() const override { return label; }
  void boxSizerVirtualRedrawRequired(bool, bool) override {}
  bool boxSizerVirtualCheckMouseIsOverWidget() const override { return mouseOver; }
  void boxSizerVirtualSetWidgetColours(unsigned, unsigned) override {}
  void boxSizerVirtualEnableWidget(bool e, oxSystemSettings::cursor_type) override { enabled = e; }
  bool boxSizerVirtualGetFlagEnabled() const override { return enabled; }
  int boxSizerVirtualGetScrollPixelPerStep() const override { return step; }
  bool boxSizerVirtualKeyDownFromParent(oxSystemSettings::key_code_type, const std::string&) override {
    ++keysOffered;
    return takesKeys;
  }
  bool boxSizerVirtualMouseWheelFromParent(int) override {
    ++wheelsOffered;
    return false;
  }
  void boxSizerVirtualScrollbarUpdateRequired() override { ++scrollUpdates; }
  // Focus protocol of a focusable control.
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool, bool& searching, bool takeFocus) override {
    // First phase: the child that has the focus gives it up and ends the search, but still returns
    // false, so the focus can move on to a child asked later.
    if (searching) {
      if (focus) {
        focus = false;
        searching = false;
        steps = 0;
      }
      return false;
    }
    // Second phase: the && order lets only an enabled, visible child use up a step, and only with
    // takeFocus. With steps 2 the first such child leaves 1, and the second reaches 0 and takes
    // the focus. Right after a search, 0 becomes -1 and the next one takes it.
    if (takeFocus && enabled && visible && --steps <= 0) return boxSizerVirtualSetFocusToWidget();
    return false;
  }
  bool boxSizerVirtualCheckParentWidgetCorresponds() const override { return true; }

  int minWidth, minHeight, maxWidth, maxHeight;
  int x = -1, y = -1, width = 0, height = 0;
  bool visible = true, onScreen = false, scrollsHor = false, scrollsVer = false;
  bool focus = false, enabled = true, mouseOver = false, takesKeys = false;
  int step = 0, resizes = 0, raises = 0, keysOffered = 0, wheelsOffered = 0, scrollUpdates = 0;
  std::string label;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_COXSIZERCHILDTESTSUPPORT_H
