#ifndef OX_TESTS_GUI_PANELS_SIDEBARTESTSUPPORT_H
#define OX_TESTS_GUI_PANELS_SIDEBARTESTSUPPORT_H

#include <algorithm>
#include <string>
#include <vector>

#include "gui/panels/wxSidebarWidgetConfiguration.h"

namespace ox3::test {

// A side-bar host that writes every call-back into a log ("page changed",
// "clicked 3", ...) and may refuse to let the side bar close.
class cSidebarHost : public wxSidebarWidgetVirtual {
 public:
  void sidebarWidgetVirtualIndicatorEntered() override { note("entered"); }
  void sidebarWidgetVirtualIndicatorMoved() override { note("moved"); }
  void sidebarWidgetVirtualIndicatorClicked() override { note("clicked"); }
  void sidebarWidgetVirtualIndicatorClicked(unsigned page) override { note("clicked " + std::to_string(page)); }
  void sidebarWidgetVirtualResized() override { note("resized"); }
  void sidebarWidgetVirtualResizing() override { note("resizing"); }
  void sidebarWidgetVirtualCloseButtonHit() override { note("close"); }
  void sidebarWidgetVirtualPermanentButtonHit() override { note("permanent"); }
  void sidebarWidgetVirtualStyleChanged() override { note("style changed"); }
  void sidebarWidgetVirtualTemporaryButtonHit() override { note("temporary"); }
  void sidebarWidgetVirtualPageChanged() override { note("page changed"); }
  void sidebarWidgetVirtualSidebarShown(bool shown) override { note(shown ? "shown" : "hidden"); }
  bool sidebarWidgetVirtualCheckSidebarCanBeClosed() override { return canBeClosed; }

  long count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

  std::vector<std::string> log;
  bool canBeClosed = true;

 private:
  void note(const std::string& entry) { log.push_back(entry); }
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_PANELS_SIDEBARTESTSUPPORT_H
