#ifndef OX_VIEWER_BARS_ZERUZARUREREBARSTOOLBAR_H
#define OX_VIEWER_BARS_ZERUZARUREREBARSTOOLBAR_H

#include "gui/framework/cOxAutoHiddenToolBar.h"
#include "gui/panels/cOxAutoHiddenIndicatorWidget.h"

class wxZeruZarurereWidgetVirtual;

namespace zeruZarurereBars {

// The viewer's tool bar: bitmap buttons with tool tips along an edge of the
// viewer, in the side bar or hidden, by the tool-bar style. A click goes to
// the parent as a command event with the button's id (the ids of the menu
// bar); four buttons open pop-up menus instead. The top widget outlives
// the bar.
class wxToolBar : public cOxAutoHiddenToolBar {
 public:
  wxToolBar(gtkOxWidget* parent, wxZeruZarurereWidgetVirtual& callback);
  ~wxToolBar() override = default;

  // A user resize of the bar: forward action 138 to the top widget.
  void autoHiddenWidgetVirtualWidgetResized() override;

  wxZeruZarurereWidgetVirtual& callback;
};

// The thin strip that brings a hidden tool bar into view: the pointer
// resting on it for 500 ms (timer 10029) sends the top widget call-back
// action 270 with flag false (slide in), a click sends 270 with true
// (show at once).
class wxToolBarIndicator : public cOxAutoHiddenIndicatorWidget<gtkOxWidget> {
 public:
  wxToolBarIndicator(gtkOxWidget* parent, wxZeruZarurereWidgetVirtual& callback);
  ~wxToolBarIndicator() override = default;

  void oxAutoHiddenIndicatorWidgetVirtualShow(bool immediately) override;
  void on_display() override;

  wxZeruZarurereWidgetVirtual& callback;
};

}  // namespace zeruZarurereBars

#endif  // OX_VIEWER_BARS_ZERUZARUREREBARSTOOLBAR_H
