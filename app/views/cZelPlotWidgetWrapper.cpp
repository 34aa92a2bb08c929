#include "app/views/cZelPlotWidgetWrapper.h"

cZelPlotWidgetWrapper::cZelPlotWidgetWrapper(gtkOxWidget* parent, cZelGuiMainData& data,
                                             cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      data_(data),
      callBack_(callBack) {
  setWidgetLabel("cZelPlotWidgetWrapper");
  setWidgetMinimumSize(100, 100);
}

bool cZelPlotWidgetWrapper::executeAction(cZelAction&) { return false; }

void cZelPlotWidgetWrapper::removeCurves(bool, bool) { curves_ = 0; }
