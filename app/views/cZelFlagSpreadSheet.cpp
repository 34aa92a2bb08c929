#include "app/views/cZelFlagSpreadSheet.h"

#include "app/core/cZelGuiMainData.h"

cZelFlagSpreadSheet::cZelFlagSpreadSheet(gtkOxWidget* parent, cZelGuiMainData& data,
                                         cZelVirtual& callBack)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), data_(data), callBack_(callBack) {
  setWidgetLabel("zel_flags");
  dataChanged(false, false);
}

bool cZelFlagSpreadSheet::executeAction(cZelAction&) { return false; }
