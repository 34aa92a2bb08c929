/*
 * Turns toolbar styles into text, resets settings and derives layout facts from the stored
 * indicatorPosition. Each query compares that one integer with the enumerators, so the strip's
 * position alone, not sidebarStyle, decides what counts as left, below or top.
 */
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
  // Any number may come in: 7 matches no case in the overload above and yields an empty string.
  return toolbar_style_type_to_string(static_cast<toolbar_style>(style));
}

}  // namespace sidebarWidgetConfiguration

using namespace sidebarWidgetConfiguration;

// Uses the same values as the member initialisers in the struct, so a change to one belongs in the
// other too.
void wxSidebarWidgetConfiguration::setDefaults() {
  indicatorPosition = indicator_left_top;
  toolbarStyle = toolbar_permanent_top;
  enableToolbarResizing = false;
  showMenuBar = false;
  closeButtonWhenPermanent = false;
  showBookMenuButton = true;
  showPageModeButtons = true;
  showPageBitmaps = false;
}

bool wxSidebarWidgetConfiguration::checkGuiSidebarIsOnTheLeft() const {
  const int p = indicatorPosition;
  return !(p == indicator_top_right || p == indicator_right_top || p == indicator_right_middle ||
           p == indicator_right_bottom || p == indicator_bottom_right);
}

bool wxSidebarWidgetConfiguration::checkGuiSidebarIsBelow() const {
  const int p = indicatorPosition;
  return p == indicator_left_bottom || p == indicator_right_bottom || p == indicator_bottom_left ||
         p == indicator_bottom_right;
}

bool wxSidebarWidgetConfiguration::checkIsHorizontalSlideBar(bool& leftOrTop) const {
  const int p = indicatorPosition;
  // The ranges rely on the enumerators' numbering. Position 6 fails the tests for 0-2 and 3-4,
  // passes 5-7, and so gives leftOrTop false and the result true.
  if (p >= indicator_left_top && p <= indicator_left_bottom) {
    leftOrTop = true;
    return true;
  }
  if (p >= indicator_top_left && p <= indicator_top_right) {
    leftOrTop = true;
    return false;
  }
  if (p >= indicator_right_top && p <= indicator_right_bottom) {
    leftOrTop = false;
    return true;
  }
  // Left over are 8, 9 and values outside the enumeration, which count as the bottom edge.
  leftOrTop = false;
  return false;
}
