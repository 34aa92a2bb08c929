#include "gui/backend/gtkOxEditedText.h"

#include <gtest/gtest.h>

#include "gui/backend/gtkOxButton.h"
#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

// Runs on an X server of its own (the WallClockTest suffix): the keyboard
// focus of a display is one for all tests on it.
class gtkOxEditedTextWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    edited = new gtkOxEditedText(owner);
    other = new gtkOxButton(owner, "Other", 91);
    place(edited, 20, 20, 200, 24);
    place(other, 20, 80, 80, 30);
  }

  gtkOxEditedText* edited = nullptr;
  gtkOxButton* other = nullptr;
};

TEST_F(gtkOxEditedTextWallClockTest, EveryFocusLossSendsTheKillFocusCommandUpTheChain) {
  EXPECT_FALSE(gtk_entry_get_has_frame(GTK_ENTRY(edited->getGtkWidget())));
  edited->setCommandEventKillFocus(2014);
  edited->init("12.5 V");
  EXPECT_EQ(edited->text(), "12.5 V");
  edited->setColours(1, 2, 3, 4);

  clickAt(edited);
  ASSERT_TRUE(gtkPumpUntil([&] { return edited->checkWidgetHasFocus(); }));
  EXPECT_EQ(commandsOf(2014), 0);  // gaining the focus sends nothing
  clickAt(other);
  ASSERT_TRUE(waitForCommand(2014));
  clickAt(edited);
  ASSERT_TRUE(gtkPumpUntil([&] { return edited->checkWidgetHasFocus(); }));
  x.type(XK_1);
  ASSERT_TRUE(gtkPumpUntil([&] { return edited->text().size() == 7; }));  // typed into the field
  clickAt(other);
  ASSERT_TRUE(waitForCommand(2014, 2));
  gtkPumpFor(50);
  EXPECT_EQ(commandsOf(2014), 2);
}

TEST_F(gtkOxEditedTextWallClockTest, WithoutKillFocusIdNothingIsSent) {
  edited->setEventIdForFocusLostEvent(93);  // the single-line edit's own handling does not run
  edited->setCommandEventKillFocus(0);
  clickAt(edited);
  ASSERT_TRUE(gtkPumpUntil([&] { return edited->checkWidgetHasFocus(); }));
  clickAt(other);
  ASSERT_TRUE(gtkPumpUntil([&] { return other->checkWidgetHasFocus(); }));
  gtkPumpFor(50);
  EXPECT_EQ(commandsOf(93), 0);
  EXPECT_EQ(commandsOf(0), 0);
}

}  // namespace
}  // namespace ox3::test
