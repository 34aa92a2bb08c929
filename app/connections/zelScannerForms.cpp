#include "app/connections/zelScannerForms.h"

#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelScannerForms {

void fitMinimumSizeToSizer(gtkOxWidget& form) {
  int width = 1, height = 1;
  if (cOxBoxSizer* sizer = form.getBoxSizer()) sizer->computeMinimumSize(width, height, false);
  form.setWidgetMinimumSize(width, height);
}

}  // namespace zelScannerForms
