#include "app/pages/cZelToolBar.h"

cZelToolBar::cZelToolBar(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      data_(data),
      callBack_(callBack) {
  setWidgetLabel("cZelToolBar");
}

void cZelToolBar::createToolbar() { setWidgetMinimumSize(1, 1); }

bool cZelToolBar::executeAction(cZelAction&) { return false; }
