/*
 * Reports a resize of the tool bar and requests to show it to the top widget, each as an action
 * built on the stack and sent through the stored callback, and paints the indicator strip.
 */
#include "viewer/bars/zeruZarurereBarsToolBar.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

using namespace zeruZarurereActionNumber;

namespace zeruZarurereBars {

wxToolBar::wxToolBar(gtkOxWidget* parent, wxZeruZarurereWidgetVirtual& owner)
    : cOxAutoHiddenToolBar(parent), callback(owner) {}

void wxToolBar::autoHiddenWidgetVirtualWidgetResized() {
  wxZeruZarurereAction resized(false, act_tool_bar_resized);
  callback.zeruZarurereVirtualForwardAction(resized);
}

wxToolBarIndicator::wxToolBarIndicator(gtkOxWidget* parent, wxZeruZarurereWidgetVirtual& owner)
    : cOxAutoHiddenIndicatorWidget<gtkOxWidget>(parent, 0, 0, 1u, 1u, 0u, oxSystemSettings::border_default, 0L),
      callback(owner) {
  registerEventHandlers(true, true, true, false, false, false);
  setWidgetLabel("wxToolBarIndicator");
  setBackgroundStyle(oxSystemSettings::bg_style_window);
}

void wxToolBarIndicator::oxAutoHiddenIndicatorWidgetVirtualShow(bool immediately) {
  wxZeruZarurereAction show(false, act_show_hidden_tool_widget);
  // Has to be set before the send, because the action is a local that is gone once this function
  // returns.
  show.flagArgument = immediately;
  callback.zeruZarurereVirtualCallBackAction(show);
}

void wxToolBarIndicator::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  // The same answer decides how the context is built and whether the background colour is
  // estimated, so it is asked for once, before the context exists.
  const bool copy = checkIfBgHasToBeCopied(this);
  gtkOxBufferedDrawContext dc(this, copy);
  if (copy) dc.estimateBgColour(this);
  dc.initWithBackgroundColour(oxSystemSettings::bg_style_window, getWidgetBackgroundColour());
}

}  // namespace zeruZarurereBars
