/*
 * Tests pop-up menus, the message box and tool tips of a widget in a shown window. Menus and
 * message boxes run their own main loop and block the caller, so each test first sets timers that
 * type keys, inspect the dialog or answer it, and then opens it. The fixture builds one menu whose
 * order of entries the key sequences depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

// Keys typed a little later, from the main loop that the open menu or
// message box runs.
void typeLater(cXTestClient& x, std::vector<KeySym> keys, int ms = 100) {
  // Kept on the heap because typeLater returns before the timer fires; the callback deletes it
  // after typing. The client is held by pointer and must outlive the timer.
  struct cPending {
    cXTestClient* x;
    std::vector<KeySym> keys;
  };
  g_timeout_add(
      ms,
      [](gpointer data) -> gboolean {
        auto* pending = static_cast<cPending*>(data);
        for (KeySym key : pending->keys) pending->x->type(key);
        delete pending;
        return FALSE;
      },
      new cPending{&x, std::move(keys)});
}

// Tool tips, pop-up menus and the message box of a widget in a shown window.
class gtkOxWidgetMenusWallClockTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 300, 200);
    widget = new cRecordingWidget(top);
    top->setContents("Menu test", widget);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("Menu test")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return widget->checkWidgetIsShown(); }));
    // The order matters, as each Down in a test moves one entry: 301, 305, the entry without id,
    // the sub-menu, and then two entries that cannot be reached. Adding or moving an entry changes
    // what the key sequences choose.
    menu.pushItem(301, "Switch on");
    menu.pushCheckItem(305, "Ramp", false);
    menu.pushItem(0, "Without id");
    ox3::cOxMenuEntry* sub = menu.addSubItem("More");
    sub->pushItem(401, "Reset");
    menu.items.emplace_back(309, ox3::oxMenuEntry::menu_entry_type(7), "Never shown", false, true, 0);
    menu.pushItem(302, "Disabled", false);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    root.reset();
  }

  int choose(std::vector<KeySym> keys) {
    typeLater(x, std::move(keys));
    // Starts at -1, a value that no test expects, so a result of 0 must have been written by the
    // dialog.
    int chosen = -1;
    EXPECT_TRUE(widget->showPopupMenuDialog(menu, 420, 330, chosen));
    return chosen;
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* widget = nullptr;
  Window xWindow = 0;
  ox3::cOxMenuEntry menu;
};

TEST_F(gtkOxWidgetMenusWallClockTest, ChoosingACheckItemReturnsItsIdAndTogglesIt) {
  // Nothing is selected when the menu opens, so the first Down lands on 301 and the second on 305.
  EXPECT_EQ(choose({XK_Down, XK_Down, XK_Return}), 305);
  // The toggle is written back into the menu that was passed in, not just into what is shown.
  EXPECT_TRUE(menu.findMenuEntryForId(305)->checked);
  int x0, y0;
  widget->getPopupMenuDialogPosition(x0, y0);
  EXPECT_EQ(x0, 420);
  EXPECT_EQ(y0, 330);
  EXPECT_FALSE(root->getFlagContextMenuIsShown());
}

TEST_F(gtkOxWidgetMenusWallClockTest, EscapeDismissesWithZeroAndTogglesNothing) {
  EXPECT_EQ(choose({XK_Escape}), 0);
  EXPECT_FALSE(menu.findMenuEntryForId(305)->checked);
}

TEST_F(gtkOxWidgetMenusWallClockTest, SubMenuItemsReportTheirIds) {
  // Four Downs reach "More", Right opens it with its first item selected, and Return chooses 401.
  EXPECT_EQ(choose({XK_Down, XK_Down, XK_Down, XK_Down, XK_Right, XK_Return}), 401);
}

TEST_F(gtkOxWidgetMenusWallClockTest, AnItemWithoutIdGivesZero) {
  // The result is the same 0 as for a dismissed menu, so a caller cannot tell the two apart by the
  // id.
  EXPECT_EQ(choose({XK_Down, XK_Down, XK_Down, XK_Return}), 0);
}

TEST_F(gtkOxWidgetMenusWallClockTest, UnknownEntryTypesAreLeftOutAndDisabledOnesCannotBeChosen) {
  // Past the sub-menu come the entry of type 7 (not shown) and the disabled
  // one (skipped), so the fifth step wraps to the first item.
  EXPECT_EQ(choose({XK_Down, XK_Down, XK_Down, XK_Down, XK_Down, XK_Return}), 301);
}

TEST_F(gtkOxWidgetMenusWallClockTest, MessageBoxAnswersOkAndShowsPercentSignsUnchanged) {
  oxDialogBoxes::cMessageBoxDialogData data;
  data.title = "Question";
  data.text = "Ramp to 100 % of 3 kV?";
  data.flagFirstButton = data.flagSecondButton = true;
  // Watching starts before the dialog opens, so that any state request made while it is up is
  // seen.
  x.watchRoot();
  std::string shownText;
  bool transient = false, modal = false;
  // Answers the box at 100 ms, after the 50 ms timer below has read it. In the other order the box
  // could be gone before its text and flags were taken.
  g_timeout_add(
      100,
      [](gpointer p) -> gboolean {
        auto* self = static_cast<gtkOxWidgetMenusWallClockTest*>(p);
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w != nullptr; w = w->next)
          if (GTK_IS_MESSAGE_DIALOG(w->data)) gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_OK);
        g_list_free(windows);
        (void)self;
        return FALSE;
      },
      this);
  // The tuple carries pointers to the test's local variables. They stay valid because
  // showModalMessageBoxDialog blocks this function until the box is answered.
  g_timeout_add(
      50,
      [](gpointer p) -> gboolean {
        auto* out = static_cast<std::tuple<std::string*, bool*, bool*, GtkWidget*>*>(p);
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w != nullptr; w = w->next) {
          // The list holds every top-level window of the process, the test's own among them, so
          // others are passed over.
          if (!GTK_IS_MESSAGE_DIALOG(w->data)) continue;
          gchar* text = nullptr;
          // g_object_get returns a new copy of the string, which is why it is freed below. Reading
          // the text back shows whether the percent sign was taken as a format.
          g_object_get(w->data, "text", &text, nullptr);
          *std::get<0>(*out) = text != nullptr ? text : "";
          g_free(text);
          *std::get<1>(*out) = gtk_window_get_transient_for(GTK_WINDOW(w->data)) == GTK_WINDOW(std::get<3>(*out));
          *std::get<2>(*out) = gtk_window_get_modal(GTK_WINDOW(w->data));
        }
        g_list_free(windows);
        delete out;
        return FALSE;
      },
      new std::tuple<std::string*, bool*, bool*, GtkWidget*>(&shownText, &transient, &modal, top->getGtkWidget()));
  EXPECT_TRUE(widget->showModalMessageBoxDialog(data));
  EXPECT_EQ(data.answer, 1);
  EXPECT_EQ(shownText, "Ramp to 100 % of 3 kV?");
  EXPECT_TRUE(transient);
  EXPECT_TRUE(modal);
  // The parent is not pinned above other programs' windows.
  EXPECT_FALSE(x.sawStateRequest("_NET_WM_STATE_ABOVE"));
  // The check itself sees such a request.
  gtk_window_set_keep_above(GTK_WINDOW(top->getGtkWidget()), TRUE);
  gdk_flush();
  EXPECT_TRUE(x.sawStateRequest("_NET_WM_STATE_ABOVE"));
}

TEST_F(gtkOxWidgetMenusWallClockTest, MessageBoxClosedByTheWindowManagerAnswersNo) {
  oxDialogBoxes::cMessageBoxDialogData data;
  data.title = "Closed";
  data.text = "Close me";
  data.flagSecondButton = true;
  // Preset to 1, so the 0 expected at the end proves that the close wrote an answer.
  data.answer = 1;
  g_timeout_add(
      100,
      [](gpointer p) -> gboolean {
        auto* self = static_cast<gtkOxWidgetMenusWallClockTest*>(p);
        self->x.sendDeleteWindow(self->x.findWindowByTitle("Closed"));
        return FALSE;
      },
      this);
  EXPECT_TRUE(widget->showModalMessageBoxDialog(data));
  EXPECT_EQ(data.answer, 0);
}

TEST_F(gtkOxWidgetMenusWallClockTest, ToolTipsArePostedOnceAndAppliedWhenShown) {
  widget->setToolTipText("Channel voltage");
  // Setting the text only posts a command event; the GTK tool tip is set when the events are
  // processed.
  EXPECT_TRUE(root->checkCommandEvents());
  root->processCommandEvents();
  gchar* text = gtk_widget_get_tooltip_text(widget->getGtkWidget());
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "Channel voltage");
  g_free(text);
  widget->setToolTipText("Channel voltage");
  // The same text again posts nothing.
  EXPECT_FALSE(root->checkCommandEvents());

  auto* hidden = new cRecordingWidget(widget);
  hidden->hideWidget();
  hidden->setToolTipText("Later");
  // A hidden widget posts no event for its text. It is applied after showWidget, which the wait
  // below checks on the GTK widget.
  EXPECT_FALSE(root->checkCommandEvents());
  hidden->showWidget();
  ASSERT_TRUE(gtkPumpUntil([&] {
    gchar* tip = gtk_widget_get_tooltip_text(hidden->getGtkWidget());
    const bool set = tip != nullptr;
    g_free(tip);
    return set;
  }));
  delete hidden;
}

}  // namespace
}  // namespace ox3::test
