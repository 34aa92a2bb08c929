#include "gui/panels/wxSidebarWidgetConfiguration.h"

namespace sidebarWidgetConfiguration {

std::string toolbar_style_type_to_string(toolbar_style style) {
  switch (style) {
    case toolbar_none: return "None";
    case toolbar_in_sidebar: return "In Sidebar";
    case toolbar_permanent_top: return "Permanent Top";
    case toolbar_permanent_left: return "Permanent Left";
    case toolbar_permanent_right: return "Permanent Right";
  }
  return std::string();
}

std::string toolbar_style_type_to_string(unsigned style) {
  return toolbar_style_type_to_string(static_cast<toolbar_style>(style));
}

}  // namespace sidebarWidgetConfiguration

void wxSidebarWidgetConfiguration::setDefaults() {
  indicatorPosition = 0;
  toolbarStyle = sidebarWidgetConfiguration::toolbar_permanent_top;
  enableToolbarResizing = false;
  showMenuBar = false;
  closeButtonWhenPermanent = false;
  showBookMenuButton = true;
  showPageModeButtons = true;
  showPageBitmaps = false;
}

bool wxSidebarWidgetConfiguration::checkGuiSidebarIsOnTheLeft() const {
  return !(indicatorPosition == 4 || indicatorPosition == 5 || indicatorPosition == 6 || indicatorPosition == 7 ||
           indicatorPosition == 9);
}

bool wxSidebarWidgetConfiguration::checkGuiSidebarIsBelow() const {
  return indicatorPosition == 2 || indicatorPosition == 7 || indicatorPosition == 8 || indicatorPosition == 9;
}

bool wxSidebarWidgetConfiguration::checkIsHorizontalSlideBar(bool& leftOrTop) const {
  const int p = indicatorPosition;
  if (p >= 0 && p <= 2) {
    leftOrTop = true;
    return true;
  }
  if (p >= 3 && p <= 4) {
    leftOrTop = true;
    return false;
  }
  if (p >= 5 && p <= 7) {
    leftOrTop = false;
    return true;
  }
  leftOrTop = false;
  return false;
}
