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
// style and strip position when the user changes them. Indicator
// positions: 0-2 left edge (top, middle, bottom), 3-4 top edge (left,
// right), 5-7 right edge, 8-9 bottom edge (left, right).
struct wxSidebarWidgetConfiguration {
  // Everything but the side-bar style and the margins.
  void setDefaults();

  bool checkGuiSidebarEnabled() const { return sidebarStyle != 0; }
  bool checkGuiUsePermanentSidebar() const { return sidebarStyle >= 4 && sidebarStyle <= 7; }
  bool checkGuiUseFullHeightSidebar() const { return sidebarStyle >= 2 && sidebarStyle <= 6; }
  bool checkSidebarStyleBelow() const { return sidebarStyle == 7 || sidebarStyle == 8; }
  bool checkGuiUsesToolbar() const { return toolbarStyle != 0; }
  bool checkGuiToolbarIsPermanent() const { return toolbarStyle >= 2 && toolbarStyle <= 4; }
  bool checkGuiToolbarIsInSidebar() const { return toolbarStyle == 1; }
  bool checkGuiUsesTemporaryToolbar() const { return false; }
  // Positions above 9 count as left.
  bool checkGuiSidebarIsOnTheLeft() const;
  bool checkGuiSidebarIsBelow() const;
  // Whether the strip sits on a left or right edge; leftOrTop tells the
  // left or top edge.
  bool checkIsHorizontalSlideBar(bool& leftOrTop) const;

  int32_t indicatorPosition = 0;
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
