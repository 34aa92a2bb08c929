/*
 * Checks that a gauge turns its value into a fraction of its maximum, and that gauge and separator
 * line both report a maximum width of 0 and a maximum height equal to their minimum.
 */
#include "gui/backend/gtkOxGauge.h"

#include <gtest/gtest.h>

#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxGaugeWallClockTest : public cControlWindowTest {};

TEST_F(gtkOxGaugeWallClockTest, ShowsTheValueAsAFractionOfTheMaximum) {
  auto* gauge = new gtkOxGauge(owner);
  gauge->setCurrentValue(37);
  EXPECT_DOUBLE_EQ(gauge->getFraction(), 0.37);
  // The default gauge shows 37 as 0.37, a maximum of 100; this one is full at 1.
  auto* raw = new gtkOxGauge(owner, 0.0, false);
  raw->setCurrentValue(0);
  EXPECT_DOUBLE_EQ(raw->getFraction(), 0.0);
  raw->setCurrentValue(1);
  EXPECT_DOUBLE_EQ(raw->getFraction(), 1.0);
  int w, h;
  gauge->getWidgetMaximumSize(w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, gauge->getWidgetMinimumHeight());
}

TEST_F(gtkOxGaugeWallClockTest, TheSeparatorLineStretchesOnlySideways) {
  auto* line = new gtkOxSeparatorLine(owner);
  EXPECT_TRUE(GTK_IS_HSEPARATOR(line->getGtkWidget()));
  int w, h;
  line->getWidgetMaximumSize(w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, line->getWidgetMinimumHeight());
}

}  // namespace
}  // namespace ox3::test
