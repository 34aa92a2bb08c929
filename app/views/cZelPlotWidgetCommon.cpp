#include "app/views/cZelPlotWidgetCommon.h"

cZelPlotWidgetCommon::cZelPlotWidgetCommon(cZelGuiMainData& data, cZelVirtual& controller)
    : data_(data), controller_(controller) {}
