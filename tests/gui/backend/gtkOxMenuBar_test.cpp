/*
 * Drives a menu bar with typed keys, clicks and direct calls, and reads the outcome from its GTK
 * items and from the commands its owner receives. SetUp builds the File menu (200) with the
 * submenu Recent (210), and the Edit menu (300); the tests find menus and entries by these ids.
 * Typed input travels through the X server, so a test has to pump the main loop before its effect
 * can be seen, while direct calls are checked at once.
 */
#include "gui/backend/gtkOxMenuBar.h"

#include <gtest/gtest.h>

#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxMenuBarWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so without this
    // test the code below would run with no window to build on.
    if (IsSkipped() || HasFatalFailure()) return;
    bar = new gtkOxMenuBar(owner);
    bar->pushMenu("File", 200);
    bar->pushMenuEntry(nullptr, "Open", "CTRL+O", 201);
    bar->pushCheckableMenuEntry("Ramp", "CTRL+R", 202);
    // Has a shortcut but id 0; the shortcut test types CTRL+N and expects no command from it.
    bar->pushMenuEntry(nullptr, "Nothing", "CTRL+N", 0);
    bar->pushSeparator();
    // Pushes depend on order: an entry joins the menu opened last, a submenu entry the submenu
    // opened last. So 211 lands in Recent and 301 to 303 in Edit.
    bar->pushSubMenu(nullptr, "Recent", 210);
    bar->pushSubMenuEntry(nullptr, "a.cfg", "", 211);
    bar->pushMenu("Edit", 300);
    bar->pushMenuEntry(nullptr, "Copy", "", 301);
    bar->pushMenuEntry(nullptr, "Paste", "", 302);
    bar->pushMenuEntry(nullptr, "Find", "", 303);
    bar->on_show();
    int w, h;
    bar->getWidgetMinimumSize(w, h);
    place(bar, 0, 0, 400, h);
  }
  // The labels of a menu's items in order, separators as "-".
  std::vector<std::string> labelsOf(long menuId) {
    std::vector<std::string> labels;
    GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(bar->findMenu(menuId)->item));
    GList* children = gtk_container_get_children(GTK_CONTAINER(sub));
    for (GList* c = children; c != nullptr; c = c->next) {
      // A separator item has no child widget, so the null child tells it from a labelled item.
      GtkWidget* label = gtk_bin_get_child(GTK_BIN(c->data));
      labels.push_back(label != nullptr ? gtk_label_get_text(GTK_LABEL(label)) : "-");
    }
    // GTK hands the caller a new list to free; the items in it still belong to the menu.
    g_list_free(children);
    return labels;
  }

  gtkOxMenuBar* bar = nullptr;
};

TEST(oxMenuBarItemTest, ParsesShortcutTexts) {
  // Modifiers add up as GDK mask bits: shift 1, control 4 and alt 8 give the 13 of
  // ALT+CTRL+SHIFT+A. Letters are expected as lower-case keys. A text without a recognised key,
  // such as SHIFT alone, must leave both key and modifiers at 0.
  struct {
    const char* text;
    unsigned key, modifiers;
  } cases[] = {{"CTRL+O", 'o', GDK_CONTROL_MASK},
               {"SHIFT+F3", 0xFFC0, GDK_SHIFT_MASK},
               {"F3", 0xFFC0, 0},
               {"CTRL+SHIFT+DEL", 0xFFFF, GDK_CONTROL_MASK | GDK_SHIFT_MASK},
               {"ALT+CTRL+SHIFT+A", 'a', 13},
               {"DOWN", 0, 0},
               {"SHIFT", 0, 0},
               {"", 0, 0}};
  for (const auto& c : cases) {
    oxMenuBar::cItem item;
    // Starting from 99 shows that setShortcut writes the expected zeros itself.
    item.key = item.modifiers = 99;
    item.setShortcut(c.text);
    EXPECT_EQ(item.key, c.key) << c.text;
    EXPECT_EQ(item.modifiers, c.modifiers) << c.text;
    EXPECT_EQ(item.shortcut, c.text);
    EXPECT_FALSE(item.acceleratorRegistered);
  }
}

TEST_F(gtkOxMenuBarWallClockTest, PushesWithoutTheirMenuCreateNothing) {
  gtkOxMenuBar* empty = new gtkOxMenuBar(owner);
  empty->pushMenuEntry(nullptr, "Lost", "", 901);
  empty->pushSubMenuEntry(nullptr, "Lost too", "", 902);
  empty->pushMenu("Only", 903);
  // Menu 903 exists by now but no submenu does, so a submenu entry still has nowhere to go.
  empty->pushSubMenuEntry(nullptr, "Still lost", "", 904);
  empty->pushSubMenuSeparator();
  EXPECT_EQ(empty->findMenuEntry(901), nullptr);
  EXPECT_EQ(empty->findMenuEntry(904), nullptr);
  GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(empty->findMenu(903)->item));
  GList* children = gtk_container_get_children(GTK_CONTAINER(sub));
  // GTK returns a null list for a container without children, so the menu was made but stayed
  // empty.
  EXPECT_EQ(children, nullptr);
  g_list_free(children);
  // SetUp did push an item with id 0, yet a lookup of 0 must not find it.
  EXPECT_EQ(bar->findMenuEntry(0), nullptr);
}

TEST_F(gtkOxMenuBarWallClockTest, ShortcutsTypedOnTheKeyboardSendTheItemIds) {
  // A shortcut given to a built item works at once.
  bar->setMenuShortcut("CTRL+E", 302);
  gtkPumpFor(50);
  x.type(XK_e, {XK_Control_L});
  EXPECT_TRUE(waitForCommand(302));
  x.type(XK_o, {XK_Control_L});
  ASSERT_TRUE(waitForCommand(201));
  // CTRL+R is typed after CTRL+N and acts as a marker: once 202 has arrived, CTRL+N has been
  // handled too, and the check for no command 0 means something.
  x.type(XK_n, {XK_Control_L});
  x.type(XK_r, {XK_Control_L});
  ASSERT_TRUE(waitForCommand(202));
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(bar->findMenuEntry(202)->item)));
  EXPECT_EQ(commandsOf(0), 0);
  bar->enableKeyboardShortcuts(false);
  gtkPumpFor(50);
  x.type(XK_o, {XK_Control_L});
  // A command that must not come cannot be waited for, so a fixed time passes before the count is
  // checked.
  gtkPumpFor(150);
  EXPECT_EQ(commandsOf(201), 1);
  // A shortcut given while they are off is active at once.
  bar->setMenuShortcut("CTRL+P", 301);
  gtkPumpFor(50);
  x.type(XK_p, {XK_Control_L});
  ASSERT_TRUE(waitForCommand(301));
  bar->enableKeyboardShortcuts(true);
  gtkPumpFor(50);
  x.type(XK_o, {XK_Control_L});
  // The count is 2 because the first CTRL+O already sent one 201 and the one typed while shortcuts
  // were off sent none.
  EXPECT_TRUE(waitForCommand(201, 2));
}

bool menuBarWindowHasGroup(GtkWidget* window, GtkAccelGroup* group) {
  // The list belongs to GTK and must not be freed here.
  for (GSList* g = gtk_accel_groups_from_object(G_OBJECT(window)); g != nullptr; g = g->next)
    if (g->data == group) return true;
  return false;
}

TEST_F(gtkOxMenuBarWallClockTest, ShortcutsMoveWithTheBarIntoAnotherWindow) {
  auto* other = new gtkOxTopWidget(*root, nullptr, 400, 200);
  auto* holder = new cRecordingWidget(other);
  other->setContents("Other", holder);
  gtk_window_move(GTK_WINDOW(other->getGtkWidget()), 650, 150);
  gtk_widget_show_all(other->getGtkWidget());
  Window otherWindow = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (otherWindow = x.findWindowByTitle("Other")) != 0 && x.isViewable(otherWindow); }));
  EXPECT_TRUE(menuBarWindowHasGroup(top->getGtkWidget(), bar->getAcceleratorGroup()));

  bar->reparentWidget(static_cast<gtkOxWidget*>(holder));
  bar->showWidget();
  gtkPumpFor(50);
  EXPECT_FALSE(menuBarWindowHasGroup(top->getGtkWidget(), bar->getAcceleratorGroup()));
  EXPECT_TRUE(menuBarWindowHasGroup(other->getGtkWidget(), bar->getAcceleratorGroup()));
  // Typed keys go to the focused X window, so the focus has to follow the bar before CTRL+O is
  // typed.
  x.focusWindow(otherWindow);
  gtkPumpFor(50);
  x.type(XK_o, {XK_Control_L});
  // The command now reaches the holder, the bar's new parent, and exactly once.
  EXPECT_TRUE(gtkPumpUntil([&] { return std::count(holder->log.begin(), holder->log.end(), "command 201") == 1; }));

  // Back again; the other window goes while the bar lives on.
  bar->reparentWidget(static_cast<gtkOxWidget*>(owner));
  gtkPumpFor(50);
  EXPECT_TRUE(menuBarWindowHasGroup(top->getGtkWidget(), bar->getAcceleratorGroup()));
  delete other;
  gtkPumpFor(50);
}

TEST_F(gtkOxMenuBarWallClockTest, AMapReportedAfterHidingLeavesTheBarHidden) {
  bar->hideWidget();
  // Called by hand to play a map report that comes in after the bar was hidden.
  bar->on_show();
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(bar->getGtkWidget()));
  bar->showWidget();
  bar->on_show();
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(bar->getGtkWidget()));
}

TEST_F(gtkOxMenuBarWallClockTest, ProgrammaticChecksSendNothingAndClicksSendOnce) {
  bar->checkMenuEntry(202, true);
  // Copy is a plain entry without a check mark; the call must pass without effect.
  bar->checkMenuEntry(301, true);
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(bar->findMenuEntry(202)->item)));
  EXPECT_EQ(commandsOf(202), 0);
  // Open File with a click on its header, then choose Ramp with the keys.
  int sx, sy;
  bar->getWidgetScreenPosition(sx, sy);
  // The header's allocation is relative to the bar's window, hence the bar's screen position added
  // to its centre.
  GtkAllocation header = bar->findMenu(200)->item->allocation;
  x.click(sx + header.x + header.width / 2, sy + header.y + header.height / 2);
  gtkPumpFor(150);
  // The first Down selects Open, the second Ramp.
  x.type(XK_Down);
  x.type(XK_Down);
  x.type(XK_Return);
  ASSERT_TRUE(waitForCommand(202));
  gtkPumpFor(50);
  EXPECT_EQ(commandsOf(202), 1);
  // The entry was checked by code above, so one click turns it off.
  EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(bar->findMenuEntry(202)->item)));
}

TEST_F(gtkOxMenuBarWallClockTest, RefilledMenusAreAddressedByIndex) {
  ox3::cOxMenuEntry entries;
  entries.pushItem(401, "one.cfg");
  entries.pushSeparator();
  entries.pushItem(402, "two.cfg");
  entries.pushCheckItem(403, "Keep", true);
  entries.addSubItem("Nested")->pushItem(404, "hidden");
  entries.pushItem(405, "Off", false);
  bar->setMenuEvents(210, entries);
  EXPECT_EQ(labelsOf(210), (std::vector<std::string>{"one.cfg", "-", "two.cfg", "Keep", "Off"}));
  EXPECT_EQ(commandsOf(403), 0);
  oxMenuBar::cMenu* recent = bar->findMenu(210);
  // Records skip the separator and the nested submenu: five labels give four items, with two.cfg
  // at 1, Keep at 2 and Off at 3.
  ASSERT_EQ(recent->items.size(), 4u);
  GtkWidget* keep = recent->items[2].second.item;
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(keep)));
  bar->uncheckMenuEntries(210);
  EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(keep)));
  bar->checkMenuEntryInMenu(210, 2, true);
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(keep)));
  // Index 9 is past the four items and must be ignored.
  bar->checkMenuEntryInMenu(210, 9, true);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(recent->items[3].second.item));
  EXPECT_EQ(commandsOf(403), 0);
  // Activation runs the handler within the call, so the command can be counted without pumping.
  gtk_menu_item_activate(GTK_MENU_ITEM(recent->items[1].second.item));
  EXPECT_EQ(commandsOf(402), 1);
  bar->setMenuEvents(210, ox3::cOxMenuEntry());
  EXPECT_TRUE(labelsOf(210).empty());
  EXPECT_TRUE(bar->findMenu(210)->items.empty());
}

TEST_F(gtkOxMenuBarWallClockTest, HiddenItemsComeBackAtTheEnd) {
  bar->showItem(301, false);
  // Hiding twice counts as once: a single show brings Copy back.
  bar->showItem(301, false);
  EXPECT_EQ(labelsOf(300), (std::vector<std::string>{"Paste", "Find"}));
  bar->showItem(301, true);
  EXPECT_EQ(labelsOf(300), (std::vector<std::string>{"Paste", "Find", "Copy"}));
  // An item still hidden when the bar goes is released with it.
  bar->showItem(302, false);
}

TEST_F(gtkOxMenuBarWallClockTest, RemovingAnIdRemovesEveryItemOfItAndItsRecords) {
  bar->pushMenu("Tools", 500);
  bar->pushMenuEntry(nullptr, "Twice", "", 501);
  bar->pushMenuEntry(nullptr, "Again", "", 501);
  bar->pushMenuEntry(nullptr, "Stays", "", 502);
  // The second item with id 501 must send the id as well, not just the first.
  gtk_menu_item_activate(GTK_MENU_ITEM(bar->findMenu(500)->items[1].second.item));
  EXPECT_EQ(commandsOf(501), 1);
  bar->removeMenuItem(500, 501);
  EXPECT_EQ(labelsOf(500), std::vector<std::string>{"Stays"});
  EXPECT_EQ(bar->findMenuEntry(501), nullptr);
  // The id is gone with both its items, so this call finds nothing to change.
  bar->enableMenuEntry(501, false);
  bar->showItem(502, false);
  // Stays is out of the menu while hidden; removal must still find and drop its record.
  bar->removeMenuItem(500, 502);
  EXPECT_EQ(bar->findMenuEntry(502), nullptr);
}

TEST_F(gtkOxMenuBarWallClockTest, CommandsReachingTheBarPassToItsOwner) {
  EXPECT_TRUE(bar->getFlagForwardCommandEvents());
  bar->forwardCommandEvent(777);
  EXPECT_EQ(commandsOf(777), 1);
  bar->enableMenu(300, false);
  // Disabling a menu greys its entries and leaves its header sensitive.
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(bar->findMenuEntry(302)->item));
  EXPECT_TRUE(GTK_WIDGET_SENSITIVE(bar->findMenu(300)->item));
}

}  // namespace
}  // namespace ox3::test
