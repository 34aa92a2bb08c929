#include "gui/widgets/cOxButtonBar.h"

#include <gtest/gtest.h>

#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

class cOxButtonBarWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("button bar host", 700, 260, 400, 200);
  }
  static std::vector<int> geometry(cOxBoxSizerVirtual* w) {
    int gx, gy, gw, gh;
    w->boxSizerVirtualGetWidgetPositionAndSize(gx, gy, gw, gh);
    return {gx, gy, gw, gh};
  }
};

TEST_F(cOxButtonBarWallClockTest, ALeadingExpanderPushesTheButtonsToTheRightEnd) {
  auto* bar = new oxBitmapButtonBar(host, true, true);
  auto* a = bar->pushButton("A", 1);
  auto* b = bar->pushButton("B", 2);
  ASSERT_NE(bar->getBoxSizer(), nullptr);
  EXPECT_EQ(bar->getBoxSizer()->getNbOfRows(), 1u);
  EXPECT_EQ(bar->getBoxSizer()->getNbOfCols(), 3u);
  bar->resizeWidget(0, 0, 400, 40);
  showHost("button bar host");
  bar->generateLayout();
  const std::vector<int> ga = geometry(a), gb = geometry(b);
  // Offsets 3 and at most 5 of padding: the last button ends at the bar's
  // right edge.
  EXPECT_GE(gb[0] + gb[2], 400 - 3 - 5);
  EXPECT_LE(gb[0] + gb[2], 400 - 3);
  EXPECT_LT(ga[0], gb[0]);
  EXPECT_GT(ga[0], 100);
  EXPECT_EQ(bar->getWidgetLabel(), "Button Bar");
  EXPECT_EQ(bar->alienChildren().size(), 3u);
}

TEST_F(cOxButtonBarWallClockTest, TurningTheGridKeepsTheChildrenInOrder) {
  auto* bar = new oxBitmapButtonBar(host, true, false);
  auto* a = bar->pushButton("A", 1);
  bar->pushSeparator();
  auto* b = bar->pushButton("B", 2);
  cOxBoxSizer* sizer = bar->getBoxSizer();
  bar->setFlagHorizontal(false);
  ASSERT_EQ(sizer->getNbOfRows(), 3u);
  ASSERT_EQ(sizer->getNbOfCols(), 1u);
  EXPECT_EQ(sizer->getManagedWidget(0), a);
  EXPECT_EQ(sizer->getManagedWidget(2), b);
  bar->setFlagHorizontal(true);
  ASSERT_EQ(sizer->getNbOfRows(), 1u);
  ASSERT_EQ(sizer->getNbOfCols(), 3u);
  EXPECT_EQ(sizer->getManagedWidget(0), a);
  EXPECT_EQ(sizer->getManagedWidget(1)->boxSizerVirtualGetLabel(), "separator");
  EXPECT_EQ(sizer->getManagedWidget(2), b);
  // Later pushes still grow the grid in the constructor's direction.
  bar->pushButton("C", 3);
  EXPECT_EQ(sizer->getNbOfCols(), 4u);
}

TEST_F(cOxButtonBarWallClockTest, AFixedButtonSizeAppliesToLaterButtons) {
  auto* bar = new oxBitmapButtonBar(host, false, false);
  auto* before = bar->pushButton("Before", 1);
  bar->setButtonSize(22, 22);
  auto* after = bar->pushButton(6u, "After", 2);
  int w, h;
  after->getWidgetMinimumSize(w, h);
  EXPECT_EQ(w, 22);
  EXPECT_EQ(h, 22);
  after->getWidgetMaximumSize(w, h);
  EXPECT_EQ(w, 22);
  before->getWidgetMinimumSize(w, h);
  EXPECT_EQ(w, 60);
}

TEST_F(cOxButtonBarWallClockTest, ClicksOnEitherKindOfButtonReachTheBarsOwner) {
  auto* native = new oxNativeButtonBar(host, true, false);
  auto* ok = native->pushButton("OK", 5);
  native->resizeWidget(0, 0, 200, 50);
  auto* icons = new oxBitmapButtonBar(host, true, false);
  icons->pushButton(6u, "Open", 6);
  icons->resizeWidget(0, 100, 200, 50);
  showHost("button bar host");
  native->generateLayout();
  icons->generateLayout();
  gtkPumpFor(200);
  const std::vector<int> g = geometry(ok);
  x.moveTo(sx(g[0] + g[2] / 2), sy(g[1] + g[3] / 2));
  gtkPumpFor(100);
  x.button(1, true);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 5"); }));
  const std::vector<int> gi = geometry(icons->findButton(6));
  // Into the bar first: entering a window is no motion inside it.
  x.moveTo(sx(gi[0] + gi[2] + 20), sy(100 + gi[1] + gi[3] / 2));
  gtkPumpFor(50);
  x.moveTo(sx(gi[0] + gi[2] / 2), sy(100 + gi[1] + gi[3] / 2));
  ASSERT_TRUE(gtkPumpUntil([&] { return icons->findButton(6)->getFlagMouseOver(); }));
  x.button(1, true);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 6"); }));
}

// The pointer jumps onto a button from elsewhere in the window and
// presses at once, as `xdotool mousemove X Y click 1` does: the bar sees
// an enter and the press, no motion inside it.
TEST_F(cOxButtonBarWallClockTest, APressWithoutMotionBeforeItActsOnTheButtonUnderIt) {
  auto* icons = new oxBitmapButtonBar(host, true, false);
  icons->pushButton(6u, "Open", 6);
  icons->pushButton(7u, "Save", 7);
  icons->resizeWidget(0, 0, 200, 50);
  showHost("button bar host");
  icons->generateLayout();
  gtkPumpFor(200);
  for (long id : {7L, 6L}) {
    x.moveTo(sx(390), sy(190));
    gtkPumpFor(50);
    const std::vector<int> g = geometry(icons->findButton(id));
    x.moveTo(sx(g[0] + g[2] / 2), sy(g[1] + g[3] / 2));
    x.button(1, true);
    x.button(1, false);
    ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command " + std::to_string(id)); })) << id;
  }
  // The right button presses the button under it too.
  x.moveTo(sx(390), sy(190));
  gtkPumpFor(50);
  const std::vector<int> g = geometry(icons->findButton(7));
  x.moveTo(sx(g[0] + g[2] / 2), sy(g[1] + g[3] / 2));
  x.button(3, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return icons->findButton(7)->getFlagClicked(); }));
  x.button(3, false);
  EXPECT_FALSE(icons->findButton(6)->getFlagClicked());
  gtkPumpFor(50);
}

// A busy GUI thread handles a click after the pointer has moved on: the
// jump onto the button, the press, the release and the move away all wait
// in the queue, and the press still acts on the button under its own
// position.
TEST_F(cOxButtonBarWallClockTest, AClickHandledAfterThePointerMovedOnActsOnTheButtonItHit) {
  auto* icons = new oxBitmapButtonBar(host, true, false);
  icons->pushButton(6u, "Open", 6);
  icons->pushButton(7u, "Save", 7);
  icons->resizeWidget(0, 0, 200, 50);
  showHost("button bar host");
  icons->generateLayout();
  gtkPumpFor(200);
  x.moveTo(sx(390), sy(190));
  gtkPumpFor(50);
  const std::vector<int> g = geometry(icons->findButton(7));
  x.moveTo(sx(g[0] + g[2] / 2), sy(g[1] + g[3] / 2));
  x.button(1, true);
  x.button(1, false);
  x.moveTo(sx(390), sy(190));
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 7"); }));
  EXPECT_FALSE(host->has("command 6"));
  EXPECT_FALSE(icons->findButton(7)->getFlagClicked());
}

// Every button names itself in the bar's tool tip, a disabled one too.
TEST_F(cOxButtonBarWallClockTest, EachButtonShowsItsOwnToolTipEnabledOrNot) {
  auto* icons = new oxBitmapButtonBar(host, true, false);
  icons->pushButton(6u, "Open", 6);
  icons->pushButton(7u, "Save", 7);
  icons->pushButton(8u, "Close", 8);
  icons->findButton(7)->setFlagEnabled(false);
  icons->resizeWidget(0, 0, 200, 50);
  showHost("button bar host");
  icons->generateLayout();
  gtkPumpFor(200);
  auto tip = [&] {
    gchar* text = gtk_widget_get_tooltip_text(icons->getGtkWidget());
    const std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
  };
  for (const auto& [id, name] : std::vector<std::pair<long, std::string>>{{6, "Open"}, {7, "Save"}, {8, "Close"}, {7, "Save"}}) {
    const std::vector<int> g = geometry(icons->findButton(id));
    x.moveTo(sx(g[0] + g[2] / 2 - 2), sy(g[1] + g[3] / 2));
    gtkPumpFor(30);
    x.moveTo(sx(g[0] + g[2] / 2), sy(g[1] + g[3] / 2));
    EXPECT_TRUE(gtkPumpUntil([&] { return tip() == name; })) << name << " shows " << tip();
  }
}

// A bar of three icon buttons, "Open" with a menu, across the top of the
// host; the rest of the host is elsewhere in the window.
class cOxButtonBarToolTipWallClockTest : public cOxButtonBarWallClockTest {
 protected:
  void SetUp() override {
    cOxButtonBarWallClockTest::SetUp();
    if (IsSkipped()) return;
    icons = new oxBitmapButtonBar(host, true, false);
    icons->pushButton(6u, "Open", 6);
    icons->pushButton(7u, "Save", 7);
    icons->pushButton(8u, "Close", 8);
    ox3::cOxMenuEntry menu;
    menu.pushItem(61, "Open File");
    menu.pushItem(62, "Open Folder");
    icons->findButton(6)->setMenuEvents(menu);
    icons->resizeWidget(0, 0, 200, 50);
    showHost("button bar host");
    icons->generateLayout();
    gtkPumpFor(200);
  }
  void jumpTo(long id) {
    const std::vector<int> g = geometry(icons->findButton(id));
    x.moveTo(sx(g[0] + g[2] / 2), sy(g[1] + g[3] / 2));
  }
  // Hovers the button as a hand does: a motion inside it before it rests.
  void hover(long id) {
    const std::vector<int> g = geometry(icons->findButton(id));
    x.moveTo(sx(g[0] + g[2] / 2 - 2), sy(g[1] + g[3] / 2));
    gtkPumpFor(30);
    jumpTo(id);
  }
  // The first tip GTK shows while the pointer rests; empty when none comes.
  static std::string tipShownWhileResting() {
    gtkPumpUntil([] { return !gtkShownToolTipText().empty(); }, 1500);
    return gtkShownToolTipText();
  }
  void leaveTheBar() {
    x.moveTo(sx(390), sy(190));
    ASSERT_TRUE(gtkPumpUntil([] { return gtkShownToolTipText().empty(); }));
  }

  oxBitmapButtonBar* icons = nullptr;
};

// The pointer jumps (no motion between the two points) onto a button from
// elsewhere in the window: the bar sees an enter and no motion inside it,
// yet the tip names the button under the pointer, whose face shows it
// hovered, and not the button hovered before.
TEST_F(cOxButtonBarToolTipWallClockTest, AJumpOntoAButtonShowsThatButtonsTip) {
  struct cJump {
    long hovered;
    long target;
    std::string name;
  };
  for (const cJump& jump : std::vector<cJump>{{6, 8, "Close"}, {8, 7, "Save"}, {7, 6, "Open"}}) {
    hover(jump.hovered);
    ASSERT_FALSE(tipShownWhileResting().empty()) << jump.hovered;
    leaveTheBar();
    jumpTo(jump.target);
    EXPECT_EQ(tipShownWhileResting(), jump.name) << "from " << jump.hovered;
    EXPECT_TRUE(icons->findButton(jump.target)->getFlagMouseOver()) << jump.name;
    leaveTheBar();
  }
  // Onto the bar beside its buttons: no button is named there.
  hover(8);
  ASSERT_EQ(tipShownWhileResting(), "Close");
  leaveTheBar();
  x.moveTo(sx(190), sy(25));
  EXPECT_EQ(tipShownWhileResting(), "");
}

// A press takes the tip away, and the menu a press opens is not covered
// by the tip of its button, however the pointer came onto the button.
TEST_F(cOxButtonBarToolTipWallClockTest, NoTipAfterAPressNorOverTheMenuItOpens) {
  for (bool jumped : {true, false}) {
    leaveTheBar();
    if (jumped)
      jumpTo(7);
    else
      hover(7);
    x.button(1, true);
    x.button(1, false);
    ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 7"); }));
    host->log.clear();
    EXPECT_EQ(tipShownWhileResting(), "") << "jumped " << jumped;

    leaveTheBar();
    if (jumped)
      jumpTo(6);
    else
      hover(6);
    std::string tipOverMenu = "menu not shown";
    gtkWhenShown([] { return gtkShownWindow(""); },
                 [&](GtkWidget*) {
                   tipOverMenu = tipShownWhileResting();
                   x.type(XK_Escape);
                 });
    x.button(1, true);
    x.button(1, false);
    ASSERT_TRUE(gtkPumpUntil([&] { return tipOverMenu != "menu not shown" && gtkShownWindow("") == nullptr; }));
    EXPECT_EQ(tipOverMenu, "") << "jumped " << jumped;
  }
}

TEST_F(cOxButtonBarWallClockTest, ShowingWithLayoutsOffLeavesOneLayoutPending) {
  auto* bar = new oxBitmapButtonBar(host, true, false);
  bar->pushButton("A", 1);
  bar->pushButton("B", 2);
  bar->setFlagEnableLayout(false);
  EXPECT_FALSE(bar->getFlagLayoutPending());
  EXPECT_FALSE(bar->showButton(1, true));
  EXPECT_FALSE(bar->getFlagLayoutPending());
  EXPECT_TRUE(bar->showButton(1, false));
  EXPECT_TRUE(bar->getFlagLayoutPending());
  int w, h;
  bar->boxSizerVirtualGetWidgetMinimumSize(w, h);
  int bw, bh;
  bar->findButton(2)->getWidgetMinimumSize(bw, bh);
  EXPECT_EQ(w, bw + 6);
  bar->removeAllItems();
  EXPECT_TRUE(bar->buttons().empty());
  EXPECT_TRUE(bar->alienChildren().empty());
  bar->boxSizerVirtualGetWidgetMinimumSize(w, h);
  EXPECT_LE(w, 6);
  bar->pushButton("C", 3);
  EXPECT_EQ(bar->getBoxSizer()->getNbOfCols(), 1u);
}

}  // namespace
}  // namespace ox3::test
