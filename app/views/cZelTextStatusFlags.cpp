#include "app/views/cZelTextStatusFlags.h"

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"

cZelTextStatusFlags::cZelTextStatusFlags(gtkOxWidget* parent, cZelGuiMainData& data,
                                         cZelVirtual& callBack, const std::string& text,
                                         const std::string& text2)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      data_(data),
      callBack_(callBack),
      text_(text),
      text2_(text2) {
  setWidgetLabel("cZelTextStatusFlags");
  registerEventHandlers(true, false, false, false, false, false);
  int width = 0, height = 0;
  getWidgetTextExtent(text_.empty() ? std::string("X") : text_, width, height);
  setWidgetMinimumSize(width + 10, height + 6);
}

bool cZelTextStatusFlags::executeAction(cZelAction&) { return false; }

void cZelTextStatusFlags::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  dc.setDcTextColourType(oxSystemSettings::col_widget_text);
  int width = 0, height = 0, textHeight = 0;
  getWidgetSize(width, height);
  getWidgetTextHeight(textHeight);
  dc.dText(text_, 5, std::max(0, (height - textHeight) / 2));
}
