#ifndef OX_GUI_PANELS_WXSIDEBARWIDGETCONFIGURATION_H
#define OX_GUI_PANELS_WXSIDEBARWIDGETCONFIGURATION_H

#include <cstdint>
#include <string>

namespace sidebarWidgetConfiguration {

// 0 off; 1-3 temporary (left without strip, left, right); 4-6 permanent
// (left, right, placed by the host); 7 permanent below; 8 temporary below.
enum sidebar_style : uint32_t {
  sidebar_off = 0,
  sidebar_temporary_left_no_indicator = 1,
  sidebar_temporary_left = 2,
  sidebar_temporary_right = 3,
  sidebar_permanent_left = 4,
  sidebar_permanent_right = 5,
  sidebar_permanent_host = 6,
  sidebar_permanent_below = 7,
  sidebar_temporary_below = 8
};

// Where the indicator strip sits: three places on the left edge (top,
// middle, bottom), two on the top edge (left, right), three on the right
// edge and two on the bottom edge.
enum indicator_position : int32_t {
  indicator_left_top = 0,
  indicator_left_middle = 1,
  indicator_left_bottom = 2,
  indicator_top_left = 3,
  indicator_top_right = 4,
  indicator_right_top = 5,
  indicator_right_middle = 6,
  indicator_right_bottom = 7,
  indicator_bottom_left = 8,
  indicator_bottom_right = 9
};

enum toolbar_style : uint32_t {
  toolbar_none = 0,
  toolbar_in_sidebar = 1,
  toolbar_permanent_top = 2,
  toolbar_permanent_left = 3,
  toolbar_permanent_right = 4
};

// "None", "In Sidebar", "Permanent Top", "Permanent Left", "Permanent
// Right"; empty for any other value.
std::string toolbar_style_type_to_string(toolbar_style style);
std::string toolbar_style_type_to_string(unsigned style);

}  // namespace sidebarWidgetConfiguration

// The side bar's settings, owned and saved by the host; the side bar, its
// indicator strip and the main-widget layout refer to it and rewrite the
// style and strip position (an indicator_position) when the user changes
// them.
struct wxSidebarWidgetConfiguration {
  // Everything but the side-bar style and the margins.
  void setDefaults();

  bool checkGuiSidebarEnabled() const { return sidebarStyle != sidebarWidgetConfiguration::sidebar_off; }
  bool checkGuiUsePermanentSidebar() const {
    return sidebarStyle >= sidebarWidgetConfiguration::sidebar_permanent_left &&
           sidebarStyle <= sidebarWidgetConfiguration::sidebar_permanent_below;
  }
  bool checkGuiUseFullHeightSidebar() const {
    return sidebarStyle >= sidebarWidgetConfiguration::sidebar_temporary_left &&
           sidebarStyle <= sidebarWidgetConfiguration::sidebar_permanent_host;
  }
  bool checkSidebarStyleBelow() const {
    return sidebarStyle == sidebarWidgetConfiguration::sidebar_permanent_below ||
           sidebarStyle == sidebarWidgetConfiguration::sidebar_temporary_below;
  }
  bool checkGuiUsesToolbar() const { return toolbarStyle != sidebarWidgetConfiguration::toolbar_none; }
  bool checkGuiToolbarIsPermanent() const {
    return toolbarStyle >= sidebarWidgetConfiguration::toolbar_permanent_top &&
           toolbarStyle <= sidebarWidgetConfiguration::toolbar_permanent_right;
  }
  bool checkGuiToolbarIsInSidebar() const { return toolbarStyle == sidebarWidgetConfiguration::toolbar_in_sidebar; }
  bool checkGuiUsesTemporaryToolbar() const { return false; }
  // Positions above 9 count as left.
  bool checkGuiSidebarIsOnTheLeft() const;
  bool checkGuiSidebarIsBelow() const;
  // Whether the strip sits on a left or right edge; leftOrTop tells the
  // left or top edge.
  bool checkIsHorizontalSlideBar(bool& leftOrTop) const;

  int32_t indicatorPosition = sidebarWidgetConfiguration::indicator_left_top;
  sidebarWidgetConfiguration::sidebar_style sidebarStyle = sidebarWidgetConfiguration::sidebar_permanent_left;
  sidebarWidgetConfiguration::toolbar_style toolbarStyle = sidebarWidgetConfiguration::toolbar_permanent_top;
  bool enableToolbarResizing = false;
  bool showMenuBar = false;
  // "Close" instead of "Hide" in the permanent left and below styles.
  bool closeButtonWhenPermanent = false;
  bool showBookMenuButton = true;
  bool showPageModeButtons = true;
  bool showPageBitmaps = false;
  int32_t bookMarginHorizontal = 3;
  int32_t bookMarginVertical = 4;
};

// How a side bar, its book and its indicator strip report to their host.
class wxSidebarWidgetVirtual {
 public:
  virtual void sidebarWidgetVirtualIndicatorEntered() = 0;
  virtual void sidebarWidgetVirtualIndicatorMoved() = 0;
  virtual void sidebarWidgetVirtualIndicatorClicked() = 0;
  virtual void sidebarWidgetVirtualIndicatorClicked(unsigned page) = 0;
  virtual void sidebarWidgetVirtualResized() = 0;
  virtual void sidebarWidgetVirtualResizing() = 0;
  virtual void sidebarWidgetVirtualCloseButtonHit() = 0;
  virtual void sidebarWidgetVirtualPermanentButtonHit() = 0;
  virtual void sidebarWidgetVirtualStyleChanged() = 0;
  virtual void sidebarWidgetVirtualTemporaryButtonHit() = 0;
  virtual void sidebarWidgetVirtualPageChanged() = 0;
  virtual void sidebarWidgetVirtualSidebarShown(bool shown) = 0;
  virtual bool sidebarWidgetVirtualCheckSidebarCanBeClosed() { return true; }
  virtual bool sidebarWidgetVirtualOnDrop(int, int, const std::string&, const char*, unsigned) { return false; }

 protected:
  ~wxSidebarWidgetVirtual() = default;
};

#endif  // OX_GUI_PANELS_WXSIDEBARWIDGETCONFIGURATION_H
