/*
 * Drives a live output window under an X display: appending text and trimming it, the Clear
 * button, a close request and resizing. The fixture opens a host window, builds the terminal on it
 * and reads the text back through the nested edit widget. Tests that click or resize must first
 * call showTerminal, since they need the window on the screen. Results that come back through the
 * X server are awaited by pumping the GTK loop.
 */
#include "gui/framework/cOxStdOutputTerminal.h"

#include <gtest/gtest.h>

#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

class cOxStdOutputTerminalWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("terminal owner", 900, 700, 100, 60);
    terminal = new cOxStdOutputTerminal(host);
  }
  void TearDown() override {
    // The terminal was built on the host, so it goes before the base class closes that window.
    delete terminal;
    cHostWindowFixture::TearDown();
  }
  std::string text() const { return terminal->getTextEdit()->getMultiLineEdit()->getText(); }
  // Returns 0 if no window with the title appeared in time, so callers assert on the result before
  // using it.
  Window showTerminal() {
    terminal->showWidget();
    gtk_widget_show_all(terminal->getGtkWidget());
    Window window = 0;
    gtkPumpUntil([&] { return (window = x.findWindowByTitle("Std Out")) != 0 && x.isViewable(window); });
    // Lets the child windows reach the screen before any click.
    gtkPumpFor(200);
    return window;
  }

  // Starts as null because TearDown also runs when SetUp stops early, and deleting null does
  // nothing.
  cOxStdOutputTerminal* terminal = nullptr;
};

TEST_F(cOxStdOutputTerminalWallClockTest, TheTextKeepsABoundedTail) {
  const std::string full(10000, 'a');
  terminal->appendText(full);
  // The length is tested before the new text is added. At exactly 10000 nothing is cut, so the
  // text reaches 10001; the next append keeps the last 1000 bytes, 999 "a" and the "b", and then
  // adds "c".
  terminal->appendText("b");
  EXPECT_EQ(text(), full + "b");
  terminal->appendText("c");
  EXPECT_EQ(text(), std::string(999, 'a') + "b" + "c");
}

TEST_F(cOxStdOutputTerminalWallClockTest, TheCutMovesToTheNextCharacter) {
  // 3-byte characters: the last 1000 bytes start inside one.
  std::string kv;
  for (int i = 0; i < 3400; ++i) kv += "\xE2\x80\xA6";
  terminal->appendText(kv);
  // The text is 3400 * 3 = 10200 bytes, so this append cuts it. 1000 = 333 * 3 + 1, so the cut
  // falls on the last byte of a character; skipping that byte leaves 999, and "!" makes 1000.
  terminal->appendText("!");
  const std::string kept = text();
  EXPECT_TRUE(g_utf8_validate(kept.c_str(), gssize(kept.size()), nullptr));
  EXPECT_EQ(kept.size(), 999u + 1u);
  EXPECT_EQ(kept.back(), '!');
}

TEST_F(cOxStdOutputTerminalWallClockTest, ClearEmptiesAndTheWindowManagerCannotCloseIt) {
  Window window = showTerminal();
  ASSERT_NE(window, 0u);
  terminal->appendText("first line\n");
  oxNativeButtonBar* bar = terminal->getTextEdit()->getButtonBar();
  gtkOxButton* clear = bar->findButton(12262);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->label(), "Clear");
  int bx, by, bw, bh, cx, cy, cw, ch;
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  clear->getWidgetPositionAndSize(cx, cy, cw, ch);
  // The button stands at the right end of the bar (offset 3, padding 5).
  EXPECT_GE(cx + cw, bw - 3 - 5);
  EXPECT_LE(cx + cw, bw - 3);
  int ox, oy;
  x.windowOrigin(window, ox, oy);
  // Over the bar first, then onto the button, as a hand would.
  x.moveTo(ox + bx + cx - 20, oy + by + cy + ch / 2);
  gtkPumpFor(50);
  // The screen position is the sum of window origin, bar offset and button offset, plus half the
  // button's size to hit its middle.
  x.click(ox + bx + cx + cw / 2, oy + by + cy + ch / 2);
  ASSERT_TRUE(gtkPumpUntil([&] { return text().empty(); }));
  terminal->appendText("second");
  EXPECT_EQ(text(), "second");
  x.sendDeleteWindow(window);
  // A refused close gives no event to wait for, so a fixed time lets the request arrive before the
  // window is checked.
  gtkPumpFor(200);
  EXPECT_NE(terminal->getGtkWidget(), nullptr);
  EXPECT_TRUE(x.isViewable(window));
}

TEST_F(cOxStdOutputTerminalWallClockTest, OnlyTheTextAreaGrowsWithTheWindow) {
  Window window = showTerminal();
  ASSERT_NE(window, 0u);
  oxNativeButtonBar* bar = terminal->getTextEdit()->getButtonBar();
  gtkOxMultiLineEdit* area = terminal->getTextEdit()->getMultiLineEdit();
  int bx, by, bw, bh, ax, ay, aw, ah;
  // The first layout must be finished before the heights are taken as a baseline; an early reading
  // would spoil the difference below.
  ASSERT_TRUE(gtkPumpUntil([&] {
    area->getWidgetPositionAndSize(ax, ay, aw, ah);
    return ah > 300;
  }));
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  const int barHeight = bh, areaHeight = ah;
  gtk_window_resize(GTK_WINDOW(terminal->getGtkWidget()), 400, 600);
  ASSERT_TRUE(gtkPumpUntil([&] {
    area->getWidgetPositionAndSize(ax, ay, aw, ah);
    return ah > areaHeight;
  }));
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  EXPECT_EQ(bh, barHeight);
  // The text area takes the whole gain in height: 100 more at a window height of 600, while the
  // bar keeps its own.
  EXPECT_EQ(ah - areaHeight, 100);
}

}  // namespace
}  // namespace ox3::test
