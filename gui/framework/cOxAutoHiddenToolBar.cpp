#include "gui/framework/cOxAutoHiddenToolBar.h"

cOxAutoHiddenToolBar::cOxAutoHiddenToolBar(gtkOxWidget* parent) : cOxAutoHiddenWidget<cOxToolOrMenuBar>(parent) {
  setCurrentPosition(autoHiddenWidget::position_hidden);
}

void cOxAutoHiddenToolBar::setToolBarStyle(bool permanent, autoHiddenWidget::position_in_parent_type position) {
  setHiddenWidgetPositionInParent(position);
  setCurrentPosition(permanent ? autoHiddenWidget::position_permanent : autoHiddenWidget::position_hidden);
}

void cOxAutoHiddenToolBar::boxSizerVirtualGetWidgetMinimumSize(int& width, int& height) const {
  getWidgetMinimumSize(width, height);
  width = getUserResizedWidth() > 0 ? getUserResizedWidth() : width + 8;
  height = getUserResizedHeight() > 0 ? getUserResizedHeight() : height + 8;
}

void cOxAutoHiddenToolBar::onDisplayImpl(gtkOxBufferedDrawContext& dc, bool copied) {
  cOxToolOrMenuBar::onDisplayImpl(dc, copied);
  int width, height;
  getSizeWH(width, height);
  switch (getResizeBorderIndex()) {
    case 1: dc.drawVerticalResizeBar(width - 2, height, 2); break;
    case 2: dc.drawVerticalResizeBar(2, height, 2); break;
    case 3: dc.drawHorizontalResizeBar(width, height - 2, 2); break;
    case 4: dc.drawHorizontalResizeBar(width, 2, 2); break;
    default: break;
  }
}
