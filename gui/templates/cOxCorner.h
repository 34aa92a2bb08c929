#ifndef OX_GUI_TEMPLATES_COXCORNER_H
#define OX_GUI_TEMPLATES_COXCORNER_H

#include "gui/framework/oxSystemSettingsTypes.h"

namespace oxWidget {

// The square that fills the gap where a widget's two scroll bars meet. It
// exists only while both bars exist; the widget template makes and deletes
// it. Widget is the backend's widget class.
template <typename Widget>
class cOxCorner : public Widget {
 public:
  explicit cOxCorner(Widget* parent)
      : Widget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {}
};

}  // namespace oxWidget

#endif  // OX_GUI_TEMPLATES_COXCORNER_H
