#include "app/core/cTuvoConfirmDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/core/cTuvoPasswordDialog.h"
#include "gui/backend/gtkOxEdit.h"
#include "tests/app/appTestSupport.h"

namespace {

using tuvoConfirmDialog::cContents;

ox3::cDeviceProperty property(unsigned type, long long integer = 0) {
  ox3::cDeviceProperty p(static_cast<ox3::cDeviceProperty::property_type>(type));
  p.integerValue = integer;
  return p;
}

TEST(TuvoConfirmDialog, PlainWordsForEachKindOfWrite) {
  struct {
    unsigned type;
    long long value;
    std::string text;
  } cases[] = {
      {94, 0, "The channel\nD\nwill be swiched on."},
      {96, 0, "An emergency will be sent to channel\nD."},
      {105, 0, "The output mode of channel\nD\nwill be set to 3."},
      {118, 0, "The output mode of channel\nD\nwill be set to 16."},
      {127, 0, "All events of\nD\nwill be cleared."},
      {131, 0, "Fine adjust will be enabled for all HV modules of\nD ."},
      {458, 1, "The auto start function will be enabled for\nD."},
      {458, 0, "The auto start function will be disabled for\nD."},
      {571, 0, "All channels of \nD\nwill be swiched off."},
      {571, 1, "All channels of \nD\nwill be swiched on."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, cContents::getNewValString(property(c.type, c.value), "D")) << c.type;
}

TEST(TuvoConfirmDialog, SetPointsNameTheValueOrFallBack) {
  ox3::cDeviceProperty vset(static_cast<ox3::cDeviceProperty::property_type>(189), 100.0);
  const std::string text = cContents::getNewValString(vset, "D");
  EXPECT_TRUE(text.starts_with("The value \"Vset\" for\nD\nwill be set to ")) << text;
  EXPECT_TRUE(text.ends_with(".")) << text;
  EXPECT_EQ("Data will be written to\nD.", cContents::getNewValString(property(0), "D"));
}

}  // namespace

namespace ox3::test {
namespace {

// The dialogs of the application answered from the keyboard, as every GTK
// dialog is: Return gives the default button, Escape cancels.
class cTuvoDialogKeysWallClockTest : public appWindowFixture {
 protected:
  cTuvoDialogKeysWallClockTest() : appWindowFixture("oxdialogkeys", "Dialog keys") {}
  void SetUp() override {
    appWindowFixture::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(x.valid());
    showWindow();
  }
  // Runs the dialog while the keys go to its window; the flag it left.
  template <class Dialog>
  bool answer(Dialog& dialog, const char* title, const std::function<void()>& keys) {
    data->mFlagDialogConfirmed = false;
    gtkTestLater(100, [&] {
      Window window = 0;
      gtkPumpUntil([&] { return (window = x.findWindowByTitle(title)) != 0 && x.isViewable(window); });
      x.focusWindow(window);
      gtkPumpFor(100);
      keys();
      // Ends the run even when the keys did not.
      if (!gtkPumpUntil([&] { return dialog.getDialogWindow() == nullptr; })) dialog.contents().closeDialog();
    });
    dialog.showDialogModal();
    return data->mFlagDialogConfirmed;
  }

  cXTestClient x;
};

TEST_F(cTuvoDialogKeysWallClockTest, ReturnConfirmsAndEscapeCancelsAWrite) {
  cZelAction write(202);
  const struct {
    KeySym key;
    bool confirmed;
  } cases[] = {{XK_Return, true}, {XK_Escape, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(XKeysymToString(c.key));
    cTuvoConfirmDialog dialog(holder, *data, write);
    bool closed = false;
    EXPECT_EQ(answer(dialog, "Please Confirm", [&] {
                x.type(c.key);
                closed = gtkPumpUntil([&] { return dialog.getDialogWindow() == nullptr; });
              }),
              c.confirmed);
    EXPECT_TRUE(closed) << "the key left the dialog open";
  }
}

TEST_F(cTuvoDialogKeysWallClockTest, ReturnInThePasswordFieldChecksThePassword) {
  data->mWriteProtectionPassword = "tulpex";
  for (const std::string typed : {"tulpex", "tulpe"}) {
    SCOPED_TRACE(typed);
    cTuvoPasswordDialog dialog(holder, *data, "protected");
    EXPECT_EQ(answer(dialog, "Password Protected",
                     [&] {
                       dialog.contents().passwordEdit().setFocusToWidget();
                       gtkPumpUntil([&] { return dialog.contents().passwordEdit().checkWidgetHasFocus(); });
                       for (const char letter : typed) x.type(XStringToKeysym(std::string(1, letter).c_str()));
                       x.type(XK_Return);
                       gtkPumpUntil([&] { return dialog.getDialogWindow() == nullptr; });
                     }),
              typed == "tulpex");
  }
}

}  // namespace
}  // namespace ox3::test
