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

  // Only the question whether this is the named page (131), the closing
  // of the page (93), which the panel, without a worker, allows at once,
  // and, on a plug-in page, whether it came from that library or menu
  // entry (154) and whether it belongs to an unregistered entry (155).
  void executeAction(wxZeruZarurereAction& action) {
    const unsigned number = action.actionNumber();
    if (number == 131 && action.plotName == name_) action.flagFound = action.handled = true;
    if (number == 93) action.handled = true;
    const bool byEntry = pluginMenuId != 0 && action.getIntArgument(0) == pluginMenuId;
    if (number == 154 && (byEntry || (!pluginLibraryName.empty() && action.getStringArgument(0) == pluginLibraryName)))
      action.flagFound = action.handled = true;
    if (number == 155 && byEntry) action.flagFound = action.handled = true;
  }
  void setActiveWindow(bool) {}
  bool checkIsEmpty() const { return true; }
  void setMultiPlotWindowName(const std::string& name) { name_ = name; }
  const std::string& getMultiPlotWindowName() const { return name_; }
  void highlightCurveInAllWindows(wxCurveDescriptionBase&, bool) {}
  zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const { return kind_; }
  wxZeruZarurereWidgetVirtual& owner() const { return owner_; }

  // Of a plug-in page: the menu entry's command id (0 for none) and the
  // library it came from.
  long long pluginMenuId = 0;
  std::string pluginLibraryName;

 private:
  wxZeruZarurereWidgetVirtual& owner_;
  std::string name_;
  zeruZarurereWidgetVirtual::window_type kind_;
};

#endif  // OX_VIEWER_SHELL_WXZERUZARUREREPLOTPAGESHELL_H
