#ifndef OX_VIEWER_SHELL_WXZERUZARUREREPLOTPAGESHELL_H
#define OX_VIEWER_SHELL_WXZERUZARUREREPLOTPAGESHELL_H

#include <string>

#include "gui/backend/gtkOxWidget.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxZeruZarurereConfiguration;

// The content of a plug-in page while the post-process plug-in page is
// not part of the viewer: an empty panel that keeps the page's name and
// kind, holds no curves and answers almost no action. It reports
// to the page that holds it, which outlives it. GUI thread only.
class wxZeruZarurerePlotPageShell : public gtkOxWidget {
 public:
  wxZeruZarurerePlotPageShell(gtkOxWidget* page, wxZeruZarurereConfiguration&, wxZeruZarurereWidgetVirtual& owner,
                              int x, int y, int width, int height, const std::string& name,
                              zeruZarurereWidgetVirtual::window_type kind)
      : gtkOxWidget(page, x, y, width, height, 0, oxSystemSettings::border_style(1), 0),
        owner_(owner),
        name_(name),
        kind_(kind) {
    setWidgetLabel("mult_plot::" + name);
    resizeWidget(x, y, width, height);
  }

  // Only the question whether this is the named page (131) and the
  // closing of the page (93), which the panel, without a worker, allows
  // at once.
  void executeAction(wxZeruZarurereAction& action) {
    if (action.actionNumber() == 131 && action.plotName == name_) action.flagFound = action.handled = true;
    if (action.actionNumber() == 93) action.handled = true;
  }
  void setActiveWindow(bool) {}
  bool checkIsEmpty() const { return true; }
  void setMultiPlotWindowName(const std::string& name) { name_ = name; }
  const std::string& getMultiPlotWindowName() const { return name_; }
  void highlightCurveInAllWindows(wxCurveDescriptionBase&, bool) {}
  zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const { return kind_; }
  wxZeruZarurereWidgetVirtual& owner() const { return owner_; }

 private:
  wxZeruZarurereWidgetVirtual& owner_;
  std::string name_;
  zeruZarurereWidgetVirtual::window_type kind_;
};

#endif  // OX_VIEWER_SHELL_WXZERUZARUREREPLOTPAGESHELL_H
