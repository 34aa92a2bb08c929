#ifndef OX_GUI_WIDGETS_COXBUTTONCOMMON_H
#define OX_GUI_WIDGETS_COXBUTTONCOMMON_H

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/oxSystemSettingsTypes.h"

// The base of the framework's self-drawn container widgets (button bars,
// text and bitmap widgets, the file-name field): a child of the host at
// (0, 0), 1 x 1, on the uniform system background. Derived widgets set
// their own label.
template <typename Widget, typename Parent, typename DrawContext>
class cOxButtonCommon : public Widget {
 public:
  explicit cOxButtonCommon(Parent* parent) : Widget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
    this->setWidgetLabel("cOxButtonCommon");
    this->resetUniBackgroundStyle();
  }
  ~cOxButtonCommon() override = default;
};

#endif  // OX_GUI_WIDGETS_COXBUTTONCOMMON_H
