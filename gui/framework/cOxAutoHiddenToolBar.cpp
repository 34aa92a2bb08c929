/*
 * Places a tool bar at a parent edge, sizes it and draws its resize grip; the sliding, hiding and
 * dragging come from cOxAutoHiddenWidget.
 */
#include "gui/framework/cOxAutoHiddenToolBar.h"

cOxAutoHiddenToolBar::cOxAutoHiddenToolBar(gtkOxWidget* parent) : cOxAutoHiddenWidget<cOxToolOrMenuBar>(parent) {
  setCurrentPosition(autoHiddenWidget::position_hidden);
}

void cOxAutoHiddenToolBar::setToolBarStyle(bool permanent, autoHiddenWidget::position_in_parent_type position) {
  // The edge comes first: making the bar permanent places it at once, by the edge stored at that
  // moment.
  setHiddenWidgetPositionInParent(position);
  setCurrentPosition(permanent ? autoHiddenWidget::position_permanent : autoHiddenWidget::position_hidden);
}

void cOxAutoHiddenToolBar::boxSizerVirtualGetWidgetMinimumSize(int& width, int& height) const {
  getWidgetMinimumSize(width, height);
  // A dragged size counts as it stands, without the margin: a minimum of 30 gives 38, a dragged
  // 120 stays 120.
  width = getUserResizedWidth() > 0 ? getUserResizedWidth() : width + 8;
  height = getUserResizedHeight() > 0 ? getUserResizedHeight() : height + 8;
}

void cOxAutoHiddenToolBar::onDisplayImpl(gtkOxBufferedDrawContext& dc, bool copied) {
  cOxToolOrMenuBar::onDisplayImpl(dc, copied);
  int width, height;
  getSizeWH(width, height);
  switch (getResizeBorderIndex()) {
    case autoHiddenWidget::border_right: dc.drawVerticalResizeBar(width - 2, height, 2); break;
    case autoHiddenWidget::border_left: dc.drawVerticalResizeBar(2, height, 2); break;
    case autoHiddenWidget::border_bottom: dc.drawHorizontalResizeBar(width, height - 2, 2); break;
    case autoHiddenWidget::border_top: dc.drawHorizontalResizeBar(width, 2, 2); break;
    default: break;
  }
}
