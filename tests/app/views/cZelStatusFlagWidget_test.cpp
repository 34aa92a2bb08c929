#include "app/views/cZelStatusFlagWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::cDeviceProperty;

cDeviceProperty statusFlag(int type, int status, const std::string& text) {
  cDeviceProperty p;
  p.clear();
  p.type = static_cast<cDeviceProperty::property_type>(type);
  p.status = static_cast<cDeviceProperty::device_status_type>(status);
  p.text = text;
  return p;
}

// Sum of the channel differences of two colour words.
int colourDistance(unsigned a, unsigned b) {
  int sum = 0;
  for (int shift = 0; shift < 24; shift += 8) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return sum;
}

// The indicator row alone in a window on the X server, read back from the
// screen the way the user sees it.
class ZelStatusFlagWidgetScreen : public testing::Test {
 protected:
  static constexpr const char* title = "Status flag row test";

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x_.valid());
    root_ = std::make_unique<gtkApplicationRoot>();
    top_ = new gtkOxTopWidget(*root_, nullptr, 500, 60);
    row_ = new cZelStatusFlagWidget(top_);
    top_->setContents(title, row_);
    gtk_window_move(GTK_WINDOW(top_->getGtkWidget()), 300, 500);
    gtk_widget_show_all(top_->getGtkWidget());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return (window_ = x_.findWindowByTitle(title)) != 0; }));
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return x_.isViewable(window_) && !row_->getLabelExtents().empty(); }));
    x_.windowOrigin(window_, originX_, originY_);
    row_->getWidgetTextHeight(textHeight_);
    ASSERT_GT(textHeight_, 5);
  }
  void TearDown() override {
    delete top_;
    gdk_flush();
    root_.reset();
  }

  // Shows the list and reads the row's top 2 x text height + 20 rows.
  void show(const std::vector<cDeviceProperty>& flags) {
    bool changed = false;
    row_->setFlags(flags, changed);
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return row_->getLabelExtents().size() == 2 * flags.size(); }));
    ox3::test::gtkPumpFor(100);
    height_ = 2 * textHeight_ + 20;
    pixels_ = x_.screenArea(originX_, originY_, width_, height_);
    ASSERT_EQ(pixels_.size(), size_t(width_ * height_));
    background_ = at(width_ - 1, 0);
  }
  unsigned at(int column, int line) const { return pixels_[size_t(line * width_ + column)]; }

  // What one indicator looks like on the screen.
  struct cBadge {
    int firstFillRow = -1, lastFillRow = -1;  // the fill down the badge's middle column
    int inkTop = -1, inkBottom = -1, inkLeft = -1;  // label pixels inside the badge
    int marksAbove = 0;  // anything but background above the badge
  };
  cBadge badge(size_t index, unsigned fill) const {
    const int left = row_->getLabelExtents()[2 * index], right = row_->getLabelExtents()[2 * index + 1];
    cBadge b;
    const int middle = (left + right) / 2;
    for (int line = 0; line < height_; ++line)
      if (at(middle, line) == fill) {
        if (b.firstFillRow < 0) b.firstFillRow = line;
        b.lastFillRow = line;
      }
    for (int line = 0; line < 3; ++line)
      for (int column = left; column < right; ++column)
        if (at(column, line) != background_) ++b.marksAbove;
    // The label's cell, clear of the rounded corners.
    for (int line = 3; line < height_; ++line)
      for (int column = left + 5; column < right - 5; ++column) {
        const unsigned pixel = at(column, line);
        if (pixel == background_ || colourDistance(pixel, fill) < 0x60) continue;
        if (b.inkTop < 0) b.inkTop = line;
        b.inkBottom = line;
        if (b.inkLeft < 0 || column < b.inkLeft) b.inkLeft = column;
      }
    return b;
  }
  int labelHeight(const std::string& label) const {
    int height = 0;
    for (size_t start = 0; start <= label.size();) {
      const size_t end = std::min(label.find('\n', start), label.size());
      int w = 0, h = 0;
      row_->getWidgetTextExtent(label.substr(start, end - start), w, h);
      height += h;
      start = end + 1;
    }
    return height;
  }

  ox3::test::cXTestClient x_;
  std::unique_ptr<gtkApplicationRoot> root_;
  gtkOxTopWidget* top_ = nullptr;
  cZelStatusFlagWidget* row_ = nullptr;
  Window window_ = 0;
  int originX_ = 0, originY_ = 0, textHeight_ = 0;
  int width_ = 480, height_ = 0;
  std::vector<unsigned> pixels_;
  unsigned background_ = 0;
};

// The label sits inside its badge: the badge h + 5 high from row 3 (its
// outline through the centres of rows 3 and 3 + h + 5), the label from
// x + 5 with its first baseline at the text height + 3, so no ink of the
// label lies above the badge.
TEST_F(ZelStatusFlagWidgetScreen, TheLabelStandsInsideItsBadge) {
  show({statusFlag(453, 8, "Connected")});
  const unsigned green = 0x00FF00;
  const cBadge b = badge(0, green);
  EXPECT_EQ(b.firstFillRow, 3);
  EXPECT_EQ(b.lastFillRow, 3 + labelHeight("Connected") + 5);
  EXPECT_EQ(b.marksAbove, 0);
  ASSERT_GE(b.inkTop, 0) << "no label drawn";
  EXPECT_GT(b.inkTop, 3);
  // "Connected" has no descenders: its ink ends on the first baseline.
  EXPECT_NEAR(b.inkBottom, textHeight_ + 3 - 1, 1);
  EXPECT_LE(b.inkLeft, 5 + 2);
  EXPECT_LT(b.inkBottom, b.lastFillRow);
}

// Several badges side by side, 5 pixels apart, each in its colour with its
// label inside; a second line of a label follows one text height lower.
TEST_F(ZelStatusFlagWidgetScreen, SeveralBadgesEachHoldTheirLabel) {
  struct expected {
    int status;
    std::string text;
    unsigned fill;  // 0x00BBGGRR
    int lines;
  };
  const std::vector<expected> cases = {
      {29, "Error", 0x0000FF, 1},   // error: red
      {30, "Warn", 0x00E4FF, 1},    // warning: yellow
      {8, "Kill\nOn", 0x00FF00, 2},  // normal: green
      {8, "On", 0x00FF00, 1},
  };
  std::vector<cDeviceProperty> flags;
  for (const expected& e : cases) flags.push_back(statusFlag(259, e.status, e.text));
  show(flags);
  const std::vector<int>& edges = row_->getLabelExtents();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    if (i > 0) {
      EXPECT_EQ(edges[2 * i], edges[2 * i - 1] + 5);
    }
    const cBadge b = badge(i, cases[i].fill);
    EXPECT_EQ(b.firstFillRow, 3);
    EXPECT_EQ(b.lastFillRow, 3 + labelHeight(cases[i].text) + 5);
    EXPECT_EQ(b.marksAbove, 0);
    ASSERT_GE(b.inkTop, 0) << "no label drawn";
    EXPECT_GT(b.inkTop, 3);
    EXPECT_LE(b.inkLeft, edges[2 * i] + 5 + 2);
    // None of these labels has descenders: the last line's baseline ends
    // the ink.
    EXPECT_NEAR(b.inkBottom, cases[i].lines * textHeight_ + 3 - 1, 1);
    EXPECT_LT(b.inkBottom, b.lastFillRow);
  }
}

}  // namespace
