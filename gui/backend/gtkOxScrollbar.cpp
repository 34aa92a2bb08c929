/*
 * Connects GTK scroll bars to the framework's scrolling. A gtkOxScrollbar holds a
 * gtkOxScrollbarImpl, which owns the GTK range, and both pass on what concerns the controlled
 * widget. State flows two ways: updateRequired turns the widget's pixels into steps for the range,
 * and handleValueChangedEvent turns a moved range back into a pixel position. A blocked signal
 * handler and valueChangeRunning_ keep one direction from setting off the other. The gtkOxWidget
 * methods here create the bars, native or drawn, and cut their link to a widget that goes away.
 */
#include "gui/backend/gtkOxScrollbar.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/widgets/cOxScrollbar.h"

namespace oxScollBar {

namespace {

void onValueChanged(GtkRange* range, gpointer data) {
  if (data != nullptr) static_cast<gtkOxScrollbarImpl*>(data)->handleValueChangedEvent(range);
}

}  // namespace

// The base constructor used here makes no native widget. The parent link has to be set before
// setGtkWidget, which adds the bar to the container of the parent it finds at that moment.
gtkOxScrollbarImpl::gtkOxScrollbarImpl(gtkOxWidget* parent, bool vertical)
    : gtkOxWidget(parent->getRoot()), controlled_(parent), vertical_(vertical) {
  GtkWidget* bar = vertical ? gtk_vscrollbar_new(nullptr) : gtk_hscrollbar_new(nullptr);
  setWidgetMinimumSize(systemSettings().getSystemMetric(oxSystemSettings::metric_ver_scroll_bar_width),
                       systemSettings().getSystemMetric(oxSystemSettings::metric_hor_scroll_bar_height));
  setWidgetLabel(vertical ? "gtkOxScrollbarImplVertical" : "gtkOxScrollbarImplHorizontal");
  setParentWidgetPtr(parent, this);
  setGtkWidget(bar);
  incrementRefCountIfNecessary();
  // The handler id is kept because setScrollbar blocks exactly this handler while it writes to the
  // range.
  valueChangedHandler_ = g_signal_connect(bar, "value_changed", G_CALLBACK(onValueChanged), this);
  setFlagCanFocus(false);
}

bool gtkOxScrollbarImpl::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  return keyDownFromParent(key, text);
}

bool gtkOxScrollbarImpl::keyDownFromParent(oxSystemSettings::key_code_type key, const std::string&) {
  return controlled_ != nullptr && controlled_->scrollKey(key, vertical_);
}

void gtkOxScrollbarImpl::updateRequired() {
  // A scroll started by the bar comes back here through the controlled widget. Writing then would
  // move the bar under the user's hand: at range value 2.5 the view starts at 50 pixels, which
  // rounds up to step 3.
  if (valueChangeRunning_) return;
  if (controlled_ != nullptr) {
    int cw, ch, vw, vh, sx, sy;
    controlled_->getWidgetClientSize(cw, ch);
    controlled_->getWidgetVirtualSize(vw, vh);
    controlled_->getWidgetViewStart(sx, sy);
    if (vw != 0 && vh != 0 && cw != 0 && ch != 0) {
      const int s = pixelsPerStep;
      const int virtualExtent = vertical_ ? vh : vw;
      const int clientExtent = vertical_ ? ch : cw;
      const int start = vertical_ ? sy : sx;
      // Rounded up, so that a partly filled last step counts. With 1010 virtual and 300 client
      // pixels upper is 1029 / 20 = 51.
      const int upper = (virtualExtent + s - 1) / s;
      // The page size is chosen so that upper minus page is the scrollable rest, rounded up. For
      // 1010 and 300 pixels that is 729 / 20 = 36, so the page is 51 - 36 = 15. The last position,
      // 36 steps or 720 pixels, thus covers the 710 pixels there are to scroll.
      setScrollbar((start + s - 1) / s, upper - (virtualExtent + s - 1 - clientExtent) / s, upper, 1);
    }
  }
  eventuallyRedraw(true, true);
}

void gtkOxScrollbarImpl::setScrollbar(int value, int pageSize, int upper, int pageIncrement) {
  GtkWidget* bar = getGtkWidget();
  if (bar == nullptr) return;
  GtkAdjustment* adjustment = gtk_range_get_adjustment(GTK_RANGE(bar));
  // gtk_adjustment_configure emits value-changed when the value differs. Unblocked, that would
  // reach handleValueChangedEvent and scroll the widget to the rounded position.
  g_signal_handler_block(bar, valueChangedHandler_);
  gtk_adjustment_configure(adjustment, value, 0, upper, 1, pageIncrement, pageSize);
  g_signal_handler_unblock(bar, valueChangedHandler_);
}

void gtkOxScrollbarImpl::handleValueChangedEvent(GtkRange* range) {
  if (controlled_ == nullptr || range == nullptr) return;
  int sx, sy;
  controlled_->getWidgetViewStart(sx, sy);
  valueChangeRunning_ = true;
  // The range value may be fractional, so it is multiplied before the cut to int: 2.5 steps give
  // 50 pixels, not 40.
  const int target = static_cast<int>(gtk_range_get_value(range) * pixelsPerStep);
  if (vertical_)
    controlled_->scrollAbsolute(sx, target);
  else
    controlled_->scrollAbsolute(target, sy);
  valueChangeRunning_ = false;
}

}  // namespace oxScollBar

gtkOxScrollbar::gtkOxScrollbar(gtkOxWidget* parent, bool vertical)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0),
      impl_(new oxScollBar::gtkOxScrollbarImpl(this, vertical)) {
  impl_->showWidget();
  setWidgetLabel("gtkOxScrollbar");
}

gtkOxScrollbar::~gtkOxScrollbar() {
  // impl_ is still valid here, since the inner bar is deleted as a child by the base destructor,
  // which runs after this body. The controlled widget is null once releaseScrollBars has cut the
  // link.
  if (gtkOxWidget* controlled = impl_->getControlledWidgetPtr()) controlled->forgetScrollbar(this);
}

void gtkOxScrollbar::on_size(int width, int height) { impl_->resizeWidget(0, 0, width, height); }

bool gtkOxScrollbar::boxSizerVirtualKeyDownFromParent(oxSystemSettings::key_code_type key, const std::string& text) {
  return checkMouseIsOverWidget() && impl_->keyDownFromParent(key, text);
}

void gtkOxWidget::activateScrollBars(bool vertical, bool horizontal, bool native) {
  // A widget without parent keeps its bars inside itself.
  const bool areChildren = getParentWidgetPtr() == nullptr;
  gtkOxWidget* owner = areChildren ? this : getParentWidgetPtr();
  auto make = [&](bool wanted, bool orientation) -> cOxBoxSizerVirtual* {
    if (!wanted) return nullptr;
    if (native) {
      auto* bar = new gtkOxScrollbar(owner, orientation);
      bar->setControlledWidgetPtr(this);
      return bar;
    }
    auto* bar = new cOxScrollbar<gtkOxWidget, gtkOxBufferedDrawContext>(owner, orientation);
    bar->setControlledWidgetPtr(this);
    return bar;
  };
  // Either bar may be null when it is not wanted; setActivateScrollBarsImpl gets both in any case.
  cOxBoxSizerVirtual* ver = make(vertical, true);
  cOxBoxSizerVirtual* hor = make(horizontal, false);
  setActivateScrollBarsImpl(owner, this, ver, hor, areChildren, native);
}

void gtkOxWidget::releaseScrollBars() {
  // Bars that are children are deleted along with this widget. Bars placed in the parent can
  // outlive it, so their pointer to it is cleared below.
  if (getFlagScrollbarIsAChild()) return;
  using cDrawnScrollbar = cOxScrollbar<gtkOxWidget, gtkOxBufferedDrawContext>;
  for (cOxBoxSizerVirtual* bar : {getVerScrollbar(), getHorScrollbar()}) {
    if (auto* native = dynamic_cast<gtkOxScrollbar*>(bar)) native->setControlledWidgetPtr(nullptr);
    if (auto* drawn = dynamic_cast<cDrawnScrollbar*>(bar)) drawn->setControlledWidgetPtr(nullptr);
  }
  if (getParentWidgetPtr() == nullptr) deactivateScrollBars(true, true);
}

void oxWidget::cOxCornerPainter<gtkOxWidget>::paint(gtkOxWidget& corner) {
  if (!corner.getFlagRedrawRequired()) {
    corner.drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(&corner, corner.checkIfBgHasToBeCopied(&corner));
  dc.initWithBackgroundColour(corner.getBackgroundStyle(), corner.getWidgetBackgroundColour());
}
