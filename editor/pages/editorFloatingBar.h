#ifndef OX_EDITOR_PAGES_EDITORFLOATINGBAR_H
#define OX_EDITOR_PAGES_EDITORFLOATINGBAR_H

#include "gui/framework/cOxAutoHiddenWidget.h"

namespace editorFloatingBar {

// The behaviour the editor page's floating bars (find/replace, goto line)
// share: they take dropped texts, start hidden to the right of the page's
// area, widen when the user drags their left edge and slide out after ten
// seconds of disuse.
template <class Bar>
void setUpFloatingBar(Bar& bar) {
  bar.setWidgetAcceptsStringDrops(oxSystemSettings::dnd_all);
  bar.setCurrentPosition(autoHiddenWidget::position_hidden);
  bar.setResizeBorderIndex(autoHiddenWidget::border_left);
  bar.setAutoHideTimerDelay(10000);
  bar.setHiddenWidgetPositionInParent(autoHiddenWidget::right_of_available_area);
}

}  // namespace editorFloatingBar

#endif  // OX_EDITOR_PAGES_EDITORFLOATINGBAR_H
