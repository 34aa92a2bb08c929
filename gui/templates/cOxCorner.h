#ifndef OX_GUI_TEMPLATES_COXCORNER_H
#define OX_GUI_TEMPLATES_COXCORNER_H

#include "gui/framework/oxSystemSettingsTypes.h"

namespace oxWidget {

// How the corner of a backend paints itself; a backend specialises it, the
// general form paints nothing.
template <typename Widget>
struct cOxCornerPainter {
  static void paint(Widget&) {}
};

// The square that fills the gap where a widget's two scroll bars meet. It
// exists only while both bars exist; the widget template makes and deletes
// it. Widget is the backend's widget class.
template <typename Widget>
class cOxCorner : public Widget {
 public:
  explicit cOxCorner(Widget* parent)
      : Widget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {}

  // Filled with its background while a redraw is due, else copied back.
  void on_display() override { cOxCornerPainter<Widget>::paint(*this); }
};

}  // namespace oxWidget

#endif  // OX_GUI_TEMPLATES_COXCORNER_H
