/*
 * Checks the text widget's line splitting, minimum size, redraw flag, front truncation and custom
 * colours inside a host window on an X display. Expected sizes come from measuring strings on the
 * host rather than from fixed numbers, so the tests do not depend on the installed font.
 * Truncation depends on the widget's width, so each test sets the width before the label.
 */
#include "gui/widgets/cOxTextWidget.h"

#include <gtest/gtest.h>

#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

class cOxTextWidgetWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("text widget host", 60, 700, 300, 100);
    showHost("text widget host");
  }
  // Measures with the host widget, so comparing it with a text widget's minimum assumes that both
  // use the same font.
  std::pair<int, int> extent(const std::string& text) {
    int w, h;
    host->getWidgetTextExtent(text, w, h);
    return {w, h};
  }
};

TEST_F(cOxTextWidgetWallClockTest, LinesLoseTheirCarriageReturnsAndTheMinimumFollowsTheText) {
  auto* text = new oxTextWidget(host, "first\r\nsecond");
  EXPECT_EQ(text->getLabel(), "first\nsecond");
  ASSERT_EQ(text->tokens().size(), 2u);
  EXPECT_EQ(text->tokens()[1], "second");
  int w, h;
  text->getWidgetMinimumSize(w, h);
  // The text is measured with its carriage return here, yet gives the same size as the label
  // without it.
  EXPECT_EQ(std::make_pair(w, h), extent("first\r\nsecond"));
  auto* empty = new oxTextWidget(host);
  empty->getWidgetMinimumSize(w, h);
  // An empty text is measured as "Xq", so the widget keeps the height of a line.
  EXPECT_EQ(std::make_pair(w, h), extent("Xq"));
  EXPECT_EQ(empty->getWidgetLabel(), "cOxTextWidget");
  EXPECT_EQ(text->getNbOfNonEmptyTokens(), 2u);
}

TEST_F(cOxTextWidgetWallClockTest, TheSameTextCausesNoRedraw) {
  auto* text = new oxTextWidget(host, "stable");
  text->resizeWidget(0, 0, 200, 30);
  gtkPumpFor(150);
  // The flag is cleared by hand after the first drawing has had time to finish, so a later true
  // can come only from setLabel.
  text->setFlagRedrawRequired(false);
  text->setLabel("stable");
  EXPECT_FALSE(text->getFlagRedrawRequired());
  text->setLabel("changed");
  EXPECT_TRUE(text->getFlagRedrawRequired());
}

TEST_F(cOxTextWidgetWallClockTest, FrontTruncationDropsSixThenThreeBytesPerTry) {
  const std::string path = "/home/user/measurements/run-0042/supply.csv";
  auto* text = new oxTextWidget(host, "");
  // Room for exactly the third try: the starts are 6, 9 and 12, and the first two forms are too
  // wide.
  const int fits = extent("..." + path.substr(12)).first;
  text->resizeWidget(0, 0, fits, 30);
  EXPECT_TRUE(text->setLabelTruncateFront(path));
  EXPECT_EQ(text->getLabel(), "..." + path.substr(12));
  int w, h;
  text->getWidgetMinimumSize(w, h);
  EXPECT_EQ(w, fits);
  // Too narrow for any form: the last start that lies inside the text.
  text->resizeWidget(0, 0, 5, 30);
  const std::string short31 = "abcdefghijklmnopqrstuvwxyz01234";
  ASSERT_EQ(short31.size(), 31u);
  EXPECT_TRUE(text->setLabelTruncateFront(short31));
  // The starts run 6, 9 and so on up to 30; 33 would lie outside the 31 bytes, so one character is
  // left after the dots.
  EXPECT_EQ(text->getLabel(), "..." + short31.substr(30));
  // Six bytes or fewer are never shortened.
  EXPECT_FALSE(text->setLabelTruncateFront("abcdef"));
  EXPECT_EQ(text->getLabel(), "abcdef");
  EXPECT_FALSE(text->setLabelTruncateFront(""));
  text->getWidgetMinimumSize(w, h);
  EXPECT_EQ(std::make_pair(w, h), extent("Xq"));
}

TEST_F(cOxTextWidgetWallClockTest, FrontTruncationNeverSplitsACharacter) {
  // Two-byte characters from byte 1 on: byte 6 lies inside the third one.
  const std::string mu = "\xC2\xB5";
  const std::string text = "a" + mu + mu + mu + mu + mu + mu + mu + " Spannung in kV am Ausgang";
  auto* widget = new oxTextWidget(host, "");
  widget->resizeWidget(0, 0, 20, 30);
  EXPECT_TRUE(widget->setLabelTruncateFront(text));
  const std::string label = widget->getLabel();
  EXPECT_TRUE(g_utf8_validate(label.c_str(), gssize(label.size()), nullptr)) << label;
  widget->resizeWidget(0, 0, extent("..." + text.substr(7)).first, 30);
  // The first try would start at byte 6, the second half of a character, so it moves on to byte 7.
  EXPECT_TRUE(widget->setLabelTruncateFront(text));
  EXPECT_EQ(widget->getLabel(), "..." + text.substr(7));
}

TEST_F(cOxTextWidgetWallClockTest, CustomColoursAddFourPixelsAndPaintTheBackground) {
  auto* text = new oxTextWidget(host, "Label");
  const int h0 = text->getWidgetMinimumHeight();
  text->setFlagUseCustomColor(true, false, 0x00FF00, 0x000000);
  EXPECT_EQ(text->getWidgetMinimumHeight(), h0 + 4);
  EXPECT_EQ(text->getBackgroundStyle(), oxSystemSettings::bg_style_uniform);
  text->resizeWidget(20, 20, 100, 30);
  text->showWidget();
  // The point lies near the widget's right edge and 2 pixels from its top, where the short label
  // does not reach, so it shows the background colour.
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx(20 + 95), sy(20 + 2)) == 0x00FF00u; }));
}

}  // namespace
}  // namespace ox3::test
