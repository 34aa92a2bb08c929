/*
 * Tests a drop-down list and its editable form by the commands they send to owner: one id for a
 * choice, one for typed text and one for finished editing. The tests change the control by call or
 * by X input and compare the counts, which show that text set by program sends no text command
 * while typed keys do. The right-to-left test instead compares drawings made before and after the
 * language changes.
 */
#include "gui/backend/gtkOxChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/backend/gtkOxButton.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/gtkRightToLeftTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxChoiceWallClockTest : public cControlWindowTest {
 public:
  // Id 100 reports a choice, 101 changed text and 102 finished editing. The entries get the
  // indices 0 to 2, so setChoice(1) selects RS232.
  gtkOxChoice* makeChoice(bool editable) {
    auto* choice = new gtkOxChoice(owner, 100, editable);
    choice->setEventIdForTextChanged(101);
    choice->setEventIdForEditingDone(102);
    for (const char* text : {"CAN", "RS232", "SNMP"}) choice->pushText(text);
    return choice;
  }
};

TEST_F(gtkOxChoiceWallClockTest, SelectingByProgramReportsOnlyARealChange) {
  gtkOxChoice* choice = makeChoice(false);
  EXPECT_EQ(choice->getWidgetLabel(), "gtkOxChoice");
  // With nothing chosen the result is the largest 32-bit unsigned value, so it has to be checked
  // before it is used as an index.
  EXPECT_EQ(choice->getChoice(), 0xFFFFFFFFu);
  choice->setChoice(1);
  EXPECT_EQ(commandsOf(100), 1);
  EXPECT_EQ(choice->getText(), "RS232");
  choice->setChoice(1);
  EXPECT_EQ(commandsOf(100), 1);
  EXPECT_EQ(commandsOf(101), 0);
}

TEST_F(gtkOxChoiceWallClockTest, EntriesAreInsertedRemovedAndCleared) {
  gtkOxChoice* choice = makeChoice(false);
  choice->insertChoice(1, "TCP");
  // An index past the end appends: 99 puts USB last, at 4, while the 1 above moved RS232 and SNMP
  // one place back.
  choice->insertChoice(99, "USB");
  ASSERT_EQ(choice->getNumberOfChoices(), 5u);
  std::vector<std::string> texts;
  for (unsigned i = 0; i < choice->getNumberOfChoices(); ++i) texts.push_back(choice->getText(i));
  EXPECT_EQ(texts, (std::vector<std::string>{"CAN", "TCP", "RS232", "SNMP", "USB"}));
  EXPECT_EQ(choice->getText(5), "");
  // 5 equals the number of entries and is one past the last index, so the call changes nothing.
  choice->removeChoice(5);
  EXPECT_EQ(choice->getNumberOfChoices(), 5u);
  choice->removeChoice(4);
  EXPECT_EQ(choice->getNumberOfChoices(), 4u);
  EXPECT_EQ(choice->getText(3), "SNMP");
  EXPECT_EQ(choice->getText(4), "");
  choice->clear();
  EXPECT_EQ(choice->getNumberOfChoices(), 0u);
  EXPECT_EQ(choice->getText(0), "");
}

TEST_F(gtkOxChoiceWallClockTest, TypingReportsTextChangesAndReturnFinishesEditing) {
  gtkOxChoice* choice = makeChoice(true);
  auto* other = new gtkOxButton(owner, "Other", 103);
  place(choice, 20, 20, 200, 30);
  place(other, 20, 80, 80, 30);
  clickAt(choice, 20, 15);
  ASSERT_TRUE(gtkPumpUntil([&] { return choice->boxSizerVirtualCheckWidgetHasFocus(); }));
  x.type(XK_a);
  x.type(XK_b);
  ASSERT_TRUE(waitForCommand(101, 2));
  EXPECT_EQ(choice->getText(), "ab");
  EXPECT_EQ(commandsOf(100), 0);
  x.type(XK_Return);
  ASSERT_TRUE(waitForCommand(102));
  clickAt(other);
  ASSERT_TRUE(gtkPumpUntil([&] { return other->checkWidgetHasFocus(); }));
  // Return has already finished this text, so losing the focus with it unchanged sends no second
  // 102; the wait gives a surplus one time to arrive. New text typed afterwards, the c, is
  // reported when the focus leaves.
  gtkPumpFor(50);
  EXPECT_EQ(commandsOf(102), 1);
  clickAt(choice, 20, 15);
  ASSERT_TRUE(gtkPumpUntil([&] { return choice->boxSizerVirtualCheckWidgetHasFocus(); }));
  x.type(XK_c);
  clickAt(other);
  EXPECT_TRUE(waitForCommand(102, 2));
}

TEST_F(gtkOxChoiceWallClockTest, ThePlaceholderGivesWayToAChosenEntryAndToSetText) {
  gtkOxChoice* choice = makeChoice(true);
  EXPECT_EQ(choice->getWidgetLabel(), "gtkOxComboBox");
  gtkOxChoiceLineEdit* field = choice->getLineEdit();
  ASSERT_NE(field, nullptr);
  choice->setPlaceholderText("Connection");
  EXPECT_TRUE(field->getFlagPlaceholderShown());
  // The placeholder is returned like ordinary text, so a caller tells the two apart by
  // getFlagPlaceholderShown.
  EXPECT_EQ(choice->getText(), "Connection");
  // Showing the placeholder is no choice of the owner's.
  EXPECT_EQ(commandsOf(100), 0);
  choice->setChoice(2);
  EXPECT_EQ(commandsOf(100), 1);
  EXPECT_FALSE(field->getFlagPlaceholderShown());
  EXPECT_EQ(choice->getText(), "SNMP");
  EXPECT_EQ(commandsOf(101), 0);

  // Emptying the text by program is not a choice, so the count for id 100 stays at 1.
  choice->setText("");
  EXPECT_EQ(commandsOf(100), 1);
  auto* other = new gtkOxButton(owner, "Other", 103);
  place(choice, 20, 20, 200, 30);
  place(other, 20, 80, 80, 30);
  clickAt(choice, 20, 15);
  ASSERT_TRUE(gtkPumpUntil([&] { return choice->boxSizerVirtualCheckWidgetHasFocus(); }));
  clickAt(other);
  ASSERT_TRUE(gtkPumpUntil([&] { return field->getFlagPlaceholderShown(); }));
  // Leaving the empty field puts the placeholder back, which differs from
  // the empty text confirmed at the focus.
  EXPECT_TRUE(waitForCommand(102));
  choice->setText("tcp://127.0.0.1:5025");
  EXPECT_FALSE(field->getFlagPlaceholderShown());
  EXPECT_EQ(choice->getText(), "tcp://127.0.0.1:5025");
  EXPECT_EQ(commandsOf(101), 0);
}

// A field whose kind changes gets the new kind's placeholder in place of
// the old one, still a placeholder: a press into the field empties it and
// typing gives just the typed text.
TEST_F(gtkOxChoiceWallClockTest, ANewPlaceholderTakesThePlaceOfTheOldOne) {
  gtkOxChoice* choice = makeChoice(true);
  gtkOxChoiceLineEdit* field = choice->getLineEdit();
  ASSERT_NE(field, nullptr);
  auto* other = new gtkOxButton(owner, "Other", 103);
  place(choice, 20, 20, 300, 30);
  place(other, 20, 80, 80, 30);
  choice->setPlaceholderText("snmp://<ip>:<port>:<community>");
  choice->setText("");
  choice->setPlaceholderText("network-scpi://<ip>:<port>");
  EXPECT_TRUE(field->getFlagPlaceholderShown());
  EXPECT_EQ(choice->getText(), "network-scpi://<ip>:<port>");
  EXPECT_EQ(commandsOf(101), 0);
  clickAt(choice, 20, 15);
  ASSERT_TRUE(gtkPumpUntil([&] { return choice->boxSizerVirtualCheckWidgetHasFocus(); }));
  EXPECT_EQ(choice->getText(), "");
  x.type(XK_a);
  ASSERT_TRUE(waitForCommand(101));
  EXPECT_EQ(choice->getText(), "a");
}

// In a right-to-left language the chosen entry of a choice shows a number
// as in any other language, where the language puts it, and a Hebrew word
// right to left; the field of an editable one shows a number pixel for
// pixel as in a left-to-right language.
TEST_F(gtkOxChoiceWallClockTest, NumbersReadLeftToRightInARightToLeftLanguage) {
  // Signs, dots, brackets and the percent sign have no strong direction, so a right-to-left
  // paragraph can move them to the other side of the digits unless the control prevents it. The
  // last text is Hebrew and is expected to run right to left.
  const std::vector<std::string> texts = {"240.", "-0.5", "(12)", "100 %", "\u05E9\u05DC\u05D5\u05DD."};
  gtkOxChoice* list = new gtkOxChoice(owner, 100, false);
  for (const std::string& text : texts) list->pushText(text);
  gtkOxChoice* editable = makeChoice(true);
  auto* other = new gtkOxButton(owner, "Other", 103);
  place(list, 20, 20, 200, 30);
  place(editable, 20, 70, 200, 30);
  place(other, 20, 120, 80, 30);
  // The focus goes to another control so that no text cursor is drawn in the field while its
  // pixels are compared.
  gtk_widget_grab_focus(other->getGtkWidget());
  ASSERT_TRUE(gtkPumpUntil([&] { return gtk_widget_has_focus(other->getGtkWidget()) != FALSE; }));
  GtkWidget* cell = gtk_bin_get_child(GTK_BIN(list->getGtkWidget()));
  GtkWidget* field = editable->getLineEdit()->getGtkWidget();
  // The cell is compared by ink, because the entry may stand elsewhere in it in a right-to-left
  // language; the field must match in every pixel.
  std::vector<cInk> chosen;
  std::vector<std::vector<unsigned>> typed;
  // The references for all the texts are recorded before the language changes, with index i the
  // same in texts, chosen and typed.
  for (size_t i = 0; i < texts.size(); ++i) {
    list->setChoice(unsigned(i));
    editable->setText(texts[i]);
    chosen.push_back(drawnInk(cell));
    typed.push_back(drawnPixels(field));
  }
  for (const char* language : {"he_IL", "ar_EG"}) {
    SCOPED_TRACE(language);
    gtkTestRightToLeftLanguage rightToLeft(language);
    if (!rightToLeft.ok()) GTEST_SKIP() << rightToLeft.failure();
    ASSERT_EQ(gtk_widget_get_direction(cell), GTK_TEXT_DIR_RTL) << "the window lays out right to left";
    for (size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(texts[i]);
      list->setChoice(unsigned(i));
      editable->setText(texts[i]);
      // The redraw follows in the main loop, so the drawing is polled until it matches rather than
      // compared once.
      EXPECT_TRUE(gtkPumpUntil([&] { return shownInk(cell) == chosen[i]; })) << "the chosen entry";
      EXPECT_TRUE(gtkPumpUntil([&] { return shownPixels(field) == typed[i]; })) << "the field";
    }
    EXPECT_EQ(list->getText(0), texts[0]) << "the choice keeps its text";
  }
}

TEST_F(gtkOxChoiceWallClockTest, TheComboBoxIsTheEditableChoice) {
  // No editable flag is passed here, yet the line edit exists from the start.
  auto* combo = new gtkOxComboBox(owner, 110);
  EXPECT_NE(combo->getLineEdit(), nullptr);
  EXPECT_EQ(combo->getLineEdit()->getWidgetLabel(), "gtkOxChoiceLineEdit");
  EXPECT_FALSE(combo->checkPopupIsShown());
}

}  // namespace
}  // namespace ox3::test
