#ifndef OX_APP_CORE_ZELDIALOGPARTS_H
#define OX_APP_CORE_ZELDIALOGPARTS_H

#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxWidget.h"

namespace zelDialogParts {

// A native label of one or more lines (line feeds break it).
gtkOxWidget* createLabel(gtkOxWidget* parent, const std::string& text);

// What Return does in a dialog: activates the focused button, or else the
// window's default button; false when the window has neither.
bool activateWindowDefault(gtkOxWidget& inside);

// A row of buttons of identical size, left to right. The row forwards
// their command events to the parent; the buttons are returned in order.
// Each may be its dialog's default button; Return on any of them acts as
// activateWindowDefault.
gtkOxWidget* createButtonRow(gtkOxWidget* parent,
                             const std::vector<std::pair<std::string, long>>& buttons,
                             std::vector<gtkOxButton*>& created);

}  // namespace zelDialogParts

#endif  // OX_APP_CORE_ZELDIALOGPARTS_H
