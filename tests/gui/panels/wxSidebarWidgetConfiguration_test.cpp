/*
 * Checks the side bar's settings object on its own, without a window or a widget. One test changes
 * fields and calls setDefaults() to see which of them survive. The other runs numeric styles and
 * indicator positions through the predicates, one table row at a time on one shared object.
 */
#include "gui/panels/wxSidebarWidgetConfiguration.h"

#include <gtest/gtest.h>

TEST(wxSidebarWidgetConfigurationTest, DefaultsKeepTheStyle) {
  wxSidebarWidgetConfiguration c;
  c.sidebarStyle = sidebarWidgetConfiguration::sidebar_temporary_right;
  c.bookMarginVertical = 9;
  c.showPageModeButtons = false;
  c.setDefaults();
  // The style and the margin keep the values set above, while the page mode buttons go back to
  // true: setDefaults() is a partial reset.
  EXPECT_EQ(c.sidebarStyle, sidebarWidgetConfiguration::sidebar_temporary_right);
  EXPECT_EQ(c.bookMarginVertical, 9);
  EXPECT_TRUE(c.showPageModeButtons);
  // A number past the known types gives an empty string, so callers can pass an unchecked value.
  EXPECT_EQ(sidebarWidgetConfiguration::toolbar_style_type_to_string(5u), "");
  EXPECT_EQ(sidebarWidgetConfiguration::toolbar_style_type_to_string(1u), "In Sidebar");
}

TEST(wxSidebarWidgetConfigurationTest, PredicatesByStyleAndPosition) {
  wxSidebarWidgetConfiguration c;
  const struct {
    unsigned style;
    bool enabled, permanent, fullHeight, below;
  } styles[] = {{0, false, false, false, false}, {1, true, false, false, false}, {3, true, false, true, false},
                {6, true, true, true, false},    {7, true, true, false, true},    {8, true, false, false, true}};
  for (const auto& s : styles) {
    c.sidebarStyle = static_cast<sidebarWidgetConfiguration::sidebar_style>(s.style);
    EXPECT_EQ(c.checkGuiSidebarEnabled(), s.enabled) << s.style;
    EXPECT_EQ(c.checkGuiUsePermanentSidebar(), s.permanent) << s.style;
    EXPECT_EQ(c.checkGuiUseFullHeightSidebar(), s.fullHeight) << s.style;
    EXPECT_EQ(c.checkSidebarStyleBelow(), s.below) << s.style;
  }
  const struct {
    int position;
    bool left, below, horizontal, leftOrTop;
  } positions[] = {{0, true, false, true, true},   {2, true, true, true, true},     {4, false, false, false, true},
                   {6, false, false, true, false}, {9, false, true, false, false}, {12, true, false, false, false}};
  for (const auto& p : positions) {
    c.indicatorPosition = p.position;
    // Starts as the opposite of the expected answer, so a call that leaves its output argument
    // unwritten fails the check below.
    bool leftOrTop = !p.leftOrTop;
    EXPECT_EQ(c.checkGuiSidebarIsOnTheLeft(), p.left) << p.position;
    EXPECT_EQ(c.checkGuiSidebarIsBelow(), p.below) << p.position;
    EXPECT_EQ(c.checkIsHorizontalSlideBar(leftOrTop), p.horizontal) << p.position;
    EXPECT_EQ(leftOrTop, p.leftOrTop) << p.position;
  }
}
