/*
 * Takes one page header through shown, squeezed and hidden states and checks, after text changes,
 * whether it asks its owner for a new layout.
 */
#include "app/pages/cZelPageHeader.h"

#include <gtest/gtest.h>

#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {
namespace {

class cZelPageHeaderTest : public pagesFixture {};

// The steps share one header, so their order matters: it must be shown at 600 by 40 before "Crate
// 11", since a hidden header answers a new text with true, as the last step shows. `layout` is
// still false after "Module 2", so the later true comes from computeMinimumSize at height 3.
TEST_F(cZelPageHeaderTest, ANewTextAsksForALayoutOnlyWhenTheHeaderMustChangeSize) {
  auto* header = new cZelPageHeader(holder, *data, "System");
  EXPECT_EQ(header->getHeader(), "System");
  showWindow();
  header->resizeWidget(0, 0, 600, 40);
  ASSERT_TRUE(gtkPumpUntil([&] { return header->checkWidgetIsShown(); }));

  EXPECT_FALSE(header->setHeader("System")) << "the same text";
  EXPECT_FALSE(header->setHeader("Crate 11")) << "shown and wide enough";
  EXPECT_EQ(header->getHeader(), "Crate 11");
  EXPECT_TRUE(header->setHeader("")) << "clearing always lays out";
  EXPECT_FALSE(header->setHeader(""));

  header->resizeWidget(0, 0, 600, 3);
  bool layout = false;
  header->setHeader("Module 2", layout);
  EXPECT_FALSE(layout) << "a shown header does not measure itself";
  header->computeMinimumSize(layout);
  EXPECT_TRUE(layout) << "3 pixels are below one line of text with its offsets";
  int minWidth = 0, minHeight = 0;
  header->getWidgetMinimumSize(minWidth, minHeight);
  EXPECT_GT(minHeight, 10);

  header->hideWidget();
  EXPECT_TRUE(header->setHeader("Channel 3")) << "hidden: the owner lays out when it shows it";
}

}  // namespace
}  // namespace ox3::test
