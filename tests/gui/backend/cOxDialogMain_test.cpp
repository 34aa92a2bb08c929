/*
 * Shows real dialogs on an X display and checks how their contents treat the default button,
 * Return, Escape and Tab. showDialogModal holds the test until the dialog closes, so each of those
 * tests first queues a step with gtkTestLater; the step sends its keys while the dialog's loop
 * runs and stores what it saw in locals for the checks after the return. The last test shows no
 * dialog and calls the key handlers directly.
 */
#include "gui/backend/cOxDialogMain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gui/backend/gtkGenericDialog.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

// A text field over the buttons "OK" (1, the default) and "Cancel" (2);
// OK closes the dialog.
class cFormContents : public cOxDialogMain {
 public:
  // The sizer's first number, 3 or 2, matches the count of widgets added to it. The field, the
  // list and the buttons are made in the order in which the tests expect Tab to visit them.
  explicit cFormContents(gtkOxWidget* dialog, bool withList = false) : cOxDialogMain(dialog) {
    auto* sizer = new cOxBoxSizer(withList ? 3 : 2, 1);
    edit = new gtkOxSingleLineEdit(this, 0);
    if (withList) {
      list = new gtkOxChoice(this, 0, false);
      list->pushText("one");
      list->pushText("two");
    }
    buttonBar = new cButtonBar(this, true, true);
    buttonBar->pushButton("OK", 1);
    buttonBar->pushButton("Cancel", 2);
    sizer->addManagedWidget(edit);
    if (list != nullptr) sizer->addManagedWidget(list);
    sizer->addManagedWidget(buttonBar);
    setBoxSizer(sizer);
    setWidgetMinimumSize(260, 90);
    defaultButtonId = 1;
  }
  // Both buttons are logged, but OK alone closes the dialog, and that while closeOnOk is set.
  void on_commandEvent(long id) override {
    log.push_back(id);
    if (id == 1 && closeOnOk) closeDialog();
  }
  gtkOxButton* button(long id) const { return buttonBar->findButton(id); }

  gtkOxSingleLineEdit* edit;
  gtkOxChoice* list = nullptr;
  std::vector<long> log;
  bool closeOnOk = true;
};

class cOxDialogMainWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 300, 200);
    owner = new cRecordingWidget(top);
    top->setContents("Dialog owner", owner);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return x.findWindowByTitle("Dialog owner") != 0; }));
  }
  void TearDown() override {
    // Takes down in the reverse order of SetUp, since top was built on *root. gdk_flush waits
    // until the server has worked off the requests sent so far, before the root goes. If SetUp
    // ended early, top is still null and the delete does nothing.
    delete top;
    gdk_flush();
    root.reset();
  }
  // Focuses the dialog window once it is on the screen.
  void focusDialog(const char* title) {
    Window window = 0;
    // The X server refuses the input focus to a window that is not viewable, so finding the title
    // is not enough.
    gtkPumpUntil([&] { return (window = x.findWindowByTitle(title)) != 0 && x.isViewable(window); });
    x.focusWindow(window);
    gtkPumpFor(100);
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* owner = nullptr;
};

TEST_F(cOxDialogMainWallClockTest, ReturnInAFieldPostsTheDefaultButtonsIdToTheContents) {
  auto dialog = std::make_unique<gtkGenericDialog>(owner);
  auto* form = new cFormContents(dialog.get());
  dialog->setContents("Form", form);
  EXPECT_EQ(form->getDefaultButton(), form->button(1));
  EXPECT_EQ(form->getWidgetLabel(), "cOxDialogMain");
  gtkTestLater(100, [&] {
    focusDialog("Form");
    form->edit->setFocusToWidget();
    // Typed keys go to whatever has the focus, hence the wait before typing.
    gtkPumpUntil([&] { return form->edit->checkWidgetHasFocus(); });
    x.type(XK_Return);
    // Ends the run even when Return did not.
    if (!gtkPumpUntil([&] { return dialog->getDialogWindow() == nullptr; })) form->closeDialog();
  });
  dialog->showDialogModal();
  EXPECT_EQ(form->log, std::vector<long>({1}));
  EXPECT_FALSE(root->getFlagDialogIsShown());
}

TEST_F(cOxDialogMainWallClockTest, TabGoesRoundTheControlsAndAFocusedButtonBecomesTheDefault) {
  auto dialog = std::make_unique<gtkGenericDialog>(owner);
  auto* form = new cFormContents(dialog.get());
  dialog->setContents("Tabs", form);
  // All start as false, so a step that did not run fails the checks below.
  bool cancelDefault = false, okDefaultAgain = false, cancelFocused = false, editFocused = false;
  gtkTestLater(100, [&] {
    focusDialog("Tabs");
    form->edit->setFocusToWidget();
    gtkPumpUntil([&] { return form->edit->checkWidgetHasFocus(); });
    // From the field the first Tab reaches OK and the second Cancel, whose focus makes 2 the
    // default id. The third wraps round to the field, and the default falls back to 1.
    x.type(XK_Tab);
    x.type(XK_Tab);
    cancelFocused = gtkPumpUntil([&] { return form->button(2)->checkWidgetHasFocus(); });
    cancelDefault = form->buttonBar->getDefaultButtonEventId() == 2;
    x.type(XK_Tab);
    editFocused = gtkPumpUntil([&] { return form->edit->checkWidgetHasFocus(); });
    okDefaultAgain = form->buttonBar->getDefaultButtonEventId() == 1;
    form->closeDialog();
  });
  dialog->showDialogModal();
  EXPECT_TRUE(cancelFocused);
  EXPECT_TRUE(cancelDefault);
  EXPECT_TRUE(editFocused);
  EXPECT_TRUE(okDefaultAgain);
}

// A drop-down list in a dialog is one stop of the dialog's own Tab round:
// Tab from it goes on to the next control, not back to the first.
TEST_F(cOxDialogMainWallClockTest, TabFromADropDownGoesOnToTheNextControl) {
  auto dialog = std::make_unique<gtkGenericDialog>(owner);
  auto* form = new cFormContents(dialog.get(), true);
  gtkOxChoice* list = form->list;
  dialog->setContents("Drop-down", form);
  bool listFocused = false, okFocused = false;
  gtkTestLater(100, [&] {
    focusDialog("Drop-down");
    list->setFocusToWidget();
    GtkWidget* window = gtk_widget_get_toplevel(list->getGtkWidget());
    // The focus must lie on a widget inside the list: gtk_widget_is_ancestor is false for the
    // list's own widget.
    listFocused = gtkPumpUntil([&] {
      GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
      return focus != nullptr && gtk_widget_is_ancestor(focus, list->getGtkWidget()) != FALSE;
    });
    x.type(XK_Tab);
    okFocused = gtkPumpUntil([&] { return form->button(1)->checkWidgetHasFocus(); });
    form->closeDialog();
  });
  dialog->showDialogModal();
  EXPECT_TRUE(listFocused);
  EXPECT_TRUE(okFocused) << "Tab from the drop-down did not reach OK";
}

TEST_F(cOxDialogMainWallClockTest, EscapeInANestedDialogLeavesTheOuterOneCountedOnce) {
  auto outer = std::make_unique<gtkGenericDialog>(owner);
  auto* outerForm = new cFormContents(outer.get());
  outer->setContents("Outer form", outerForm);
  bool countedInside = false, countedAfterInner = false;
  gtkTestLater(100, [&] {
    // This runs inside the outer dialog's loop, so the inner showDialogModal nests a second loop
    // in it, and the innermost step is served by that one.
    auto inner = std::make_unique<gtkGenericDialog>(outerForm);
    auto* innerForm = new cFormContents(inner.get());
    inner->setContents("Inner form", innerForm);
    gtkTestLater(100, [&] {
      countedInside = root->getFlagDialogIsShown();
      focusDialog("Inner form");
      x.type(XK_Escape);
      if (!gtkPumpUntil([&] { return inner->getDialogWindow() == nullptr; })) innerForm->closeDialog();
    });
    inner->showDialogModal();
    EXPECT_TRUE(innerForm->log.empty());
    // The inner dialog is destroyed before the flag is read, so the flag can be set on account of
    // the outer one alone. A plain on-off flag cleared by the inner dialog would fail here.
    inner.reset();
    countedAfterInner = root->getFlagDialogIsShown();
    // Escape goes straight to the handler, so the outer window does not need the X focus back.
    outerForm->on_keyDown(oxSystemSettings::key_escape, "");
  });
  outer->showDialogModal();
  EXPECT_TRUE(countedInside);
  EXPECT_TRUE(countedAfterInner);
  EXPECT_FALSE(root->getFlagDialogIsShown());
}

TEST_F(cOxDialogMainWallClockTest, DefaultAndKeysWithoutUsableButtons) {
  auto dialog = std::make_unique<gtkGenericDialog>(owner);
  auto* form = new cFormContents(dialog.get());
  dialog->setContents("Keys", form);
  form->closeOnOk = false;
  form->button(1)->setFlagEnabled(false);
  // OK is the wanted default but disabled, so the choice passes on to Cancel.
  EXPECT_TRUE(form->setFocusToDefaultButton(true));
  EXPECT_EQ(form->buttonBar->getDefaultButtonEventId(), 2);
  // Return with no default posts nothing but is taken; releases never are.
  form->button(2)->setFlagEnabled(false);
  form->button(2)->setFlagDefault(false);
  EXPECT_TRUE(form->on_keyDown(oxSystemSettings::key_return, ""));
  EXPECT_FALSE(form->on_keyUp(oxSystemSettings::key_return, "", false));
  EXPECT_FALSE(form->on_keyDown(oxSystemSettings::key_character, "a"));
  // Posted commands arrive through the event loop, so it gets time to run before the log is read;
  // an earlier look would prove nothing.
  gtkPumpFor(100);
  EXPECT_TRUE(form->log.empty());
}

}  // namespace
}  // namespace ox3::test
