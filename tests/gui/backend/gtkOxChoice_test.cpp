#include "gui/backend/gtkOxChoice.h"

#include <gtest/gtest.h>

#include "gui/backend/gtkOxButton.h"
#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxChoiceWallClockTest : public cControlWindowTest {
 public:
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
  choice->insertChoice(99, "USB");
  ASSERT_EQ(choice->getNumberOfChoices(), 5u);
  std::vector<std::string> texts;
  for (unsigned i = 0; i < choice->getNumberOfChoices(); ++i) texts.push_back(choice->getText(i));
  EXPECT_EQ(texts, (std::vector<std::string>{"CAN", "TCP", "RS232", "SNMP", "USB"}));
  EXPECT_EQ(choice->getText(5), "");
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
  EXPECT_EQ(choice->getText(), "Connection");
  // Showing the placeholder is no choice of the owner's.
  EXPECT_EQ(commandsOf(100), 0);
  choice->setChoice(2);
  EXPECT_EQ(commandsOf(100), 1);
  EXPECT_FALSE(field->getFlagPlaceholderShown());
  EXPECT_EQ(choice->getText(), "SNMP");
  EXPECT_EQ(commandsOf(101), 0);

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

TEST_F(gtkOxChoiceWallClockTest, TheComboBoxIsTheEditableChoice) {
  auto* combo = new gtkOxComboBox(owner, 110);
  EXPECT_NE(combo->getLineEdit(), nullptr);
  EXPECT_EQ(combo->getLineEdit()->getWidgetLabel(), "gtkOxChoiceLineEdit");
  EXPECT_FALSE(combo->checkPopupIsShown());
}

}  // namespace
}  // namespace ox3::test
