#include "gui/backend/gtkOxEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/backend/gtkOxButton.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/gtkRightToLeftTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxEditWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    edit = new gtkOxSingleLineEdit(owner, 90);
    other = new gtkOxButton(owner, "Other", 91);
    place(edit, 20, 20, 200, 28);
    place(other, 20, 80, 80, 30);
  }
  // The text colour the entry shows in its normal state, 0x00BBGGRR.
  unsigned textColour() const {
    GtkStyle* style = gtk_widget_get_style(edit->getGtkWidget());
    return cOxGuiBase::get32col(style->text[GTK_STATE_NORMAL]);
  }

  gtkOxSingleLineEdit* edit = nullptr;
  gtkOxButton* other = nullptr;
};

TEST_F(gtkOxEditWallClockTest, DigitsOnlyFiltersTypedKeysButNotPastedText) {
  edit->limitToIntegerValues(true);
  clickAt(edit);
  ASSERT_TRUE(gtkPumpUntil([&] { return edit->checkWidgetHasFocus(); }));
  x.type(XK_1);
  x.type(XK_a);
  x.type(XK_2);
  ASSERT_TRUE(gtkPumpUntil([&] { return edit->getText() == "12"; }));
  x.type(XK_BackSpace);
  ASSERT_TRUE(gtkPumpUntil([&] { return edit->getText() == "1"; }));
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "x7", -1);
  x.type(XK_v, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return edit->getText() == "1x7"; })) << edit->getText();
  x.type(XK_Return);
  EXPECT_TRUE(gtkPumpUntil([&] { return owner->has("key 13 ''"); }));
}

// On a page that has no use for Tab (every page but a dialog), Tab and
// Shift+Tab move the focus on and back as GTK moves it, and the letter
// typed next lands in the field reached, never in the one left.
TEST_F(gtkOxEditWallClockTest, TabAndShiftTabMoveTheFocusOnAPage) {
  // A page takes neither the focus nor the keys it has no use for.
  owner->takesKeys = false;
  owner->setFlagCanFocus(false);
  auto* second = new gtkOxSingleLineEdit(owner, 92);
  place(second, 20, 130, 200, 28);
  edit->setText("stored");
  second->setText("");
  const auto focused = [](gtkOxWidget* w) { return gtk_widget_has_focus(w->getGtkWidget()) != FALSE; };
  clickAt(edit);
  ASSERT_TRUE(gtkPumpUntil([&] { return focused(edit); }));
  x.type(XK_Tab);
  EXPECT_TRUE(gtkPumpUntil([&] { return focused(other); })) << "Tab left the focus in the field";
  x.type(XK_Tab);
  ASSERT_TRUE(gtkPumpUntil([&] { return focused(second); }));
  x.type(XK_x);
  EXPECT_TRUE(gtkPumpUntil([&] { return second->getText() == "x"; })) << second->getText();
  x.type(XK_Tab, {XK_Shift_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return focused(other); })) << "Shift+Tab left the focus in the field";
  x.type(XK_Tab, {XK_Shift_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return focused(edit); }));
  EXPECT_EQ(std::string(edit->getText().c_str()), "stored");
  // The owner was offered each Tab first.
  EXPECT_GE(std::count(owner->log.begin(), owner->log.end(), "key 20 ''"), 2);
  EXPECT_GE(std::count(owner->log.begin(), owner->log.end(), "key 21 ''"), 2);
}

// Keys typed ahead of a busy program wait in its queue; Control pressed
// for the next shortcut before their turn comes is not theirs. Each field
// takes its plain letter, a digits-only field still refuses it, and the
// owner is offered no shortcut.
TEST_F(gtkOxEditWallClockTest, KeysTypedAheadKeepTheModifiersTheyWereTypedWith) {
  struct cCase {
    bool digitsOnly;
    KeySym key;
    const char* text;
  };
  clickAt(edit);
  ASSERT_TRUE(gtkPumpUntil([&] { return edit->checkWidgetHasFocus(); }));
  for (const cCase& c : {cCase{false, XK_g, "1g"}, cCase{true, XK_a, "1"}}) {
    SCOPED_TRACE(c.text);
    edit->limitToIntegerValues(c.digitsOnly);
    edit->setText("1");
    owner->log.clear();
    gtk_editable_set_position(GTK_EDITABLE(edit->getGtkWidget()), -1);
    // The letter and the press of Control reach the X server before the
    // program reads the letter; Control+A, the select-all the user went on
    // to, shows when the program has read them all.
    x.type(c.key);
    x.key(XK_Control_L, true);
    x.type(XK_a);
    const bool selectedAll = gtkPumpUntil([&] {
      gint start = 0, end = 0;
      return gtk_editable_get_selection_bounds(GTK_EDITABLE(edit->getGtkWidget()), &start, &end) && start == 0 &&
             end == gint(edit->getText().size());
    });
    x.key(XK_Control_L, false);
    ASSERT_TRUE(selectedAll) << edit->getText();
    EXPECT_EQ(std::string(edit->getText().c_str()), c.text);
    const std::string letter = "'" + std::string(1, char(c.key)) + "'";
    for (const std::string& entry : owner->log)
      EXPECT_TRUE(entry.rfind("key ", 0) != 0 || entry.find(letter) == std::string::npos) << "offered as " << entry;
  }
}

TEST_F(gtkOxEditWallClockTest, ThePlaceholderComesAndGoesWithoutChangeEvents) {
  const unsigned normal = textColour();
  edit->setPlaceholderText("Voltage in V");
  EXPECT_TRUE(edit->getFlagPlaceholderShown());
  EXPECT_EQ(edit->getText(), "Voltage in V");
  EXPECT_EQ(textColour(), root->getSystemColor(oxSystemSettings::col_disabled_text));
  clickAt(edit);
  ASSERT_TRUE(gtkPumpUntil([&] { return !edit->getFlagPlaceholderShown(); }));
  EXPECT_EQ(edit->getText(), "");
  EXPECT_EQ(textColour(), normal);
  clickAt(other);
  ASSERT_TRUE(gtkPumpUntil([&] { return edit->getFlagPlaceholderShown(); }));
  EXPECT_EQ(edit->getText(), "Voltage in V");
  EXPECT_EQ(commandsOf(90), 0);
}

TEST_F(gtkOxEditWallClockTest, SetTextOnAPlaceholderShowsTheTextAndReportsIt) {
  edit->setPlaceholderText("Voltage in V");
  const unsigned grey = textColour();
  edit->setText("1500");
  EXPECT_FALSE(edit->getFlagPlaceholderShown());
  EXPECT_EQ(edit->getText(), "1500");
  EXPECT_NE(textColour(), grey);
  EXPECT_EQ(commandsOf(90), 1);
  // The next focus keeps the owner's text.
  clickAt(edit);
  ASSERT_TRUE(gtkPumpUntil([&] { return edit->checkWidgetHasFocus(); }));
  EXPECT_EQ(edit->getText(), "1500");
  // An empty text on a placeholder leaves the placeholder.
  edit->setText("");
  clickAt(other);
  ASSERT_TRUE(gtkPumpUntil([&] { return edit->getFlagPlaceholderShown(); }));
  edit->setText("");
  EXPECT_EQ(edit->getText(), "Voltage in V");
}

TEST_F(gtkOxEditWallClockTest, FocusEventsAndNumbers) {
  edit->setEventIdForFocusInEvent(92);
  edit->setEventIdForFocusLostEvent(93);
  clickAt(edit);
  ASSERT_TRUE(waitForCommand(92));
  clickAt(other);
  ASSERT_TRUE(waitForCommand(93));
  edit->setText("2.5");
  double value = 0;
  EXPECT_TRUE(edit->toDouble(value));
  EXPECT_DOUBLE_EQ(value, 2.5);
  unsigned number = 7;
  EXPECT_FALSE(edit->toUnsignedInt(number));
  EXPECT_EQ(number, 7u);
  edit->setText("#ff");
  EXPECT_TRUE(edit->toUnsignedInt(number));
  EXPECT_EQ(number, 255u);
}

// A field away from the focus (a focused one takes the keyboard's
// direction) shows a number in a right-to-left language as in any other,
// pixel for pixel, and a Hebrew word right to left at its right end, as it
// shows in a left-to-right language too.
TEST_F(gtkOxEditWallClockTest, NumbersReadLeftToRightInARightToLeftLanguage) {
  GtkWidget* field = edit->getGtkWidget();
  gtk_widget_grab_focus(other->getGtkWidget());
  ASSERT_TRUE(gtkPumpUntil([&] { return gtk_widget_has_focus(other->getGtkWidget()) != FALSE; }));
  const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD.";
  const std::vector<std::string> texts = {"240.", "-0.5", "(12)", "2020.11.04 - 6", hebrew};
  std::vector<std::vector<unsigned>> leftToRight;
  for (const std::string& text : texts) {
    edit->setText(text);
    leftToRight.push_back(drawnPixels(field));
  }
  for (const char* language : {"he_IL", "ar_EG"}) {
    SCOPED_TRACE(language);
    gtkTestRightToLeftLanguage rightToLeft(language);
    if (!rightToLeft.ok()) GTEST_SKIP() << rightToLeft.failure();
    ASSERT_EQ(gtk_widget_get_direction(other->getGtkWidget()), GTK_TEXT_DIR_RTL) << "the window lays out right to left";
    for (size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(texts[i]);
      edit->setText(texts[i]);
      EXPECT_TRUE(gtkPumpUntil([&] { return shownPixels(field) == leftToRight[i]; }))
          << "not drawn as in a left-to-right language";
    }
    const PangoLayoutLine* line = pango_layout_get_line_readonly(gtk_entry_get_layout(GTK_ENTRY(field)), 0);
    EXPECT_EQ(PangoDirection(line->resolved_dir), PANGO_DIRECTION_RTL) << "the Hebrew word";
  }
}

TEST_F(gtkOxEditWallClockTest, AMultiLineEditAppendsEvenWhenReadOnly) {
  auto* log = new gtkOxMultiLineEdit(owner, false);
  EXPECT_EQ(log->getWidgetLabel(), "gtkOxMultiLineEdit");
  place(log, 20, 130, 200, 100);
  log->setText("Ch 1 on\n");
  log->setFlagReadOnly(true);
  log->insertText("Ch 2 \xC3\xA4\n");
  EXPECT_EQ(log->getText(), "Ch 1 on\nCh 2 \xC3\xA4\n");
  EXPECT_EQ(log->getTextSize(), 16u);
  for (int i = 0; i < 30; ++i) log->insertText("line\n");
  GtkAdjustment* adjustment = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(log->getGtkWidget()));
  ASSERT_TRUE(gtkPumpUntil([&] {
    return gtk_adjustment_get_upper(adjustment) > 2 * gtk_adjustment_get_page_size(adjustment);
  }));
  EXPECT_EQ(gtk_adjustment_get_value(adjustment), 0);
  log->scrollToEnd();
  EXPECT_TRUE(gtkPumpUntil([&] {
    return gtk_adjustment_get_value(adjustment) > 0 &&
           gtk_adjustment_get_value(adjustment) + gtk_adjustment_get_page_size(adjustment) >=
               gtk_adjustment_get_upper(adjustment) - 1;
  }));
  log->getTextView();
  EXPECT_FALSE(log->boxSizerVirtualCheckWidgetLayoutHasBeenMessedUp());
}

}  // namespace
}  // namespace ox3::test
