/*
 * Repaints a widget from its buffered bitmap, or starts a background-filled buffer when a redraw
 * is required.
 */
#include "app/core/zelBackgroundDisplay.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"

void zelDisplayBackground(gtkOxWidget& widget) {
  if (!widget.getFlagRedrawRequired()) {
    widget.drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(&widget, false);
  dc.initWithBackgroundColour(widget.getBackgroundStyle(), widget.getWidgetBackgroundColour());
}
