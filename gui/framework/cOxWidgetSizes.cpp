#include "gui/framework/cOxWidgetSizes.h"

#include <algorithm>

#include "gui/framework/cOxGlobalEventTimer.h"

using namespace oxSystemSettings;

namespace {
int atLeastOne(int value) { return value < 1 ? 1 : value; }
int maximum(int value) { return value < 1 ? 0 : value; }
}  // namespace

cOxWidgetSizes::cOxWidgetSizes(ox3::cOxGlobalEventTimer& globalTimer)
    : cOxEventHandler(globalTimer),
      bgStyle_(globalTimer.getDefaultBgStyle()),
      uniformColour_(globalTimer.getSystemColor(col_widget_background)) {}

cOxWidgetSizes::~cOxWidgetSizes() {
  if (globalTimer().getEnteredWidget() == this) globalTimer().setEnteredWidget(nullptr);
}

void cOxWidgetSizes::setSizeWH(int width, int height) {
  width_ = atLeastOne(width);
  height_ = atLeastOne(height);
}

void cOxWidgetSizes::setWidgetClientSize(int width, int height) {
  clientWidth_ = atLeastOne(width);
  clientHeight_ = atLeastOne(height);
}

void cOxWidgetSizes::setWidgetVirtualSize(int width, int height) {
  virtualWidth_ = atLeastOne(width);
  virtualHeight_ = atLeastOne(height);
}

void cOxWidgetSizes::setWidgetMinimumSize(int width, int height) {
  minWidth_ = atLeastOne(width);
  minHeight_ = atLeastOne(height);
}

void cOxWidgetSizes::increaseWidgetMinimumSize(int width, int height) {
  minWidth_ = std::max(minWidth_, width);
  minHeight_ = std::max(minHeight_, height);
}

void cOxWidgetSizes::setWidgetMaximumSize(int width, int height) {
  maxWidth_ = maximum(width);
  maxHeight_ = maximum(height);
}

void cOxWidgetSizes::getSizerSize(int& width, int& height) const {
  if (sizer_) {
    sizer_->getSizerSize(width, height);
  } else {
    width = height = 1;
  }
}

void cOxWidgetSizes::setWidgetBackgroundColour(unsigned colour) {
  bgStyle_ = bg_style_uniform;
  uniformColour_ = colour;
}

unsigned cOxWidgetSizes::getWidgetBackgroundColour() {
  cOxSystemSettings& settings = systemSettings();
  switch (unsigned(bgStyle_)) {
    case bg_style_widget: return settings.getSystemColor(col_widget_background);
    case bg_style_window:
    case bg_style_window_2:
      return settings.getSystemColor(settings.getFlagWindowBackgroundDefined() ? col_window_background
                                                                               : col_widget_background);
    case bg_style_notebook_page: return settings.getSystemColor(col_notebook_page_background);
    default: return uniformColour_;
  }
}

bool cOxWidgetSizes::setFocusForTraversalImpl(int& steps, bool forward, bool& searching, bool takeFocus) {
  return setFocusForTraversalImpl(sizer_.get(), steps, forward, searching, takeFocus);
}

bool cOxWidgetSizes::setFocusForTraversalImpl(cOxBoxSizer* sizer, int& steps, bool forward, bool& searching,
                                              bool takeFocus) {
  if (sizer == nullptr || (searching && !takeFocus)) return false;
  return sizer->setFocusForTraversal(steps, forward, searching, takeFocus);
}

void cOxWidgetSizes::setFlagsEnterLeave(bool entered, bool left, int x, int y) {
  if (entered != entered_) {
    entered_ = entered;
    if (entered) {
      ox3::cOxGlobalEventTimer& timer = globalTimer();
      cOxWidgetSizes* previous = timer.getEnteredWidget();
      if (previous != nullptr && previous != this) {
        timer.setEnteredWidget(nullptr);
        previous->setFlagsEnterLeave(false, true, 0, 0);
      }
      timer.setEnteredWidget(this);
      if (enabled_) {
        on_enter(x, y);
        on_enteredAdjustCursor();
      }
    }
  }
  if (left != left_) {
    left_ = left;
    if (left && enabled_) {
      eventHandlerVirtualLeave();
      on_leave();
    }
  }
}
