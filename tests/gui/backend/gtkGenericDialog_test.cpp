/*
 * Runs modal dialogs for real and steers them from inside their own main loop. showDialogModal()
 * blocks until the dialog closes, so each test that shows one first schedules a callback with
 * gtkTestLater(), which then presses a key, sends a close request or calls closeDialog().
 * Afterwards the counters in the contents and the root's dialog flag tell which path ended the
 * run.
 */
#include "gui/backend/gtkGenericDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

// Dialog contents with one native push button that closes the dialog.
class cTestContents : public cOxDialogMain {
 public:
  // The button is attached to the contents before it gets its native widget, and it becomes the
  // default button only on request, so one class serves both focus cases.
  cTestContents(gtkOxWidget* dialog, bool withDefault) : cOxDialogMain(dialog) {
    button = new gtkOxWidget(getRoot());
    button->setParentWidgetPtr(this, button);
    button->setGtkWidget(gtk_button_new_with_label("OK"));
    // GTK accepts a widget as a window's default only if it carries this flag, so it has to be set
    // before setDefaultButton().
    GTK_WIDGET_SET_FLAGS(button->getGtkWidget(), GTK_CAN_DEFAULT);
    g_signal_connect(button->getGtkWidget(), "clicked", G_CALLBACK(onClicked), this);
    gtk_widget_show(button->getGtkWidget());
    button->resizeWidget(10, 10, 80, 30);
    setWidgetMinimumSize(200, 80);
    if (withDefault) setDefaultButton(button);
  }
  // Counts how often the contents are asked; returning true agrees to the close.
  bool on_close() override {
    ++closes;
    return true;
  }
  // GTK calls back through a plain C function pointer, so the method is static and finds its
  // object in the data argument given at connection.
  static void onClicked(GtkButton*, gpointer data) {
    auto* self = static_cast<cTestContents*>(data);
    ++self->clicks;
    self->closeDialog();
  }

  gtkOxWidget* button = nullptr;
  int closes = 0, clicks = 0;
};

// Provides a shown parent window for the dialogs and an X client that finds windows by title and
// sends them input.
class gtkGenericDialogWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 300, 200);
    contents = new cRecordingWidget(top);
    top->setContents("Dialog parent", contents);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return x.findWindowByTitle("Dialog parent") != 0; }));
  }
  // The contents were handed to the top widget and get no delete of their own. The flush pushes
  // the outstanding X requests out before the root goes.
  void TearDown() override {
    delete top;
    gdk_flush();
    root.reset();
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* contents = nullptr;
};

// Return has to travel from the X server through GTK's default widget to the clicked handler,
// which closes the dialog. The contents object is still readable after the run, although the
// native dialog window is gone by then.
TEST_F(gtkGenericDialogWallClockTest, ReturnActivatesTheDefaultButtonWhichClosesTheDialog) {
  auto dialog = std::make_unique<gtkGenericDialog>(contents);
  auto* main = new cTestContents(dialog.get(), true);
  dialog->setContents("Confirm", main);
  EXPECT_EQ(GTK_WINDOW(dialog->getDialogWindow())->default_widget, main->button->getGtkWidget());
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(dialog->getDialogWindow())), GTK_WINDOW(top->getGtkWidget()));
  EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(dialog->getDialogWindow())));
  bool shownWhileRunning = false;
  gtkTestLater(100, [&] {
    shownWhileRunning = root->getFlagDialogIsShown();
    Window window = x.findWindowByTitle("Confirm");
    x.focusWindow(window);
    x.type(XK_Return);
  });
  EXPECT_TRUE(dialog->showDialogModal());
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_EQ(main->clicks, 1);
  EXPECT_EQ(dialog->getDialogWindow(), nullptr);
  EXPECT_FALSE(root->getFlagDialogIsShown());
}

// With no default widget set, the keyboard focus must still land on the button, so the dialog can
// be worked from the keyboard.
TEST_F(gtkGenericDialogWallClockTest, WithoutDefaultButtonTheFocusGoesToTheFirstButton) {
  auto dialog = std::make_unique<gtkGenericDialog>(contents);
  auto* main = new cTestContents(dialog.get(), false);
  dialog->setContents("No default", main);
  EXPECT_EQ(GTK_WINDOW(dialog->getDialogWindow())->default_widget, nullptr);
  gtkTestLater(100, [&] {
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(dialog->getDialogWindow())), main->button->getGtkWidget());
    main->closeDialog();
  });
  EXPECT_TRUE(dialog->showDialogModal());
}

// The window is looked up by its new title, which also shows that the renaming reached the X
// server. One close and no click prove that the request went through on_close() and not through
// the button.
TEST_F(gtkGenericDialogWallClockTest, TheWindowManagerCloseAsksTheContentsOnceAndEndsTheRun) {
  auto dialog = std::make_unique<gtkGenericDialog>(contents);
  auto* main = new cTestContents(dialog.get(), true);
  dialog->setContents("Closed by the manager", main);
  dialog->setWindowTitle("Renamed");
  gtkTestLater(100, [&] {
    Window window = x.findWindowByTitle("Renamed");
    EXPECT_NE(window, 0u);
    x.sendDeleteWindow(window);
  });
  EXPECT_TRUE(dialog->showDialogModal());
  EXPECT_EQ(main->closes, 1);
  EXPECT_EQ(main->clicks, 0);
  EXPECT_EQ(main->getGtkWidget(), nullptr);
}

// The inner dialog runs its loop within a callback of the outer one. A simple on/off flag would be
// cleared when the inner dialog ends; here it must stay set until the outer one has closed too.
TEST_F(gtkGenericDialogWallClockTest, ANestedDialogLeavesTheOuterOneCounted) {
  auto outer = std::make_unique<gtkGenericDialog>(contents);
  auto* outerMain = new cTestContents(outer.get(), true);
  outer->setContents("Outer", outerMain);
  bool shownAfterInner = false, shownInside = false;
  gtkTestLater(100, [&] {
    auto inner = std::make_unique<gtkGenericDialog>(outerMain);
    auto* innerMain = new cTestContents(inner.get(), true);
    inner->setContents("Inner", innerMain);
    gtkTestLater(100, [&] {
      shownInside = root->getFlagDialogIsShown();
      innerMain->closeDialog();
    });
    inner->showDialogModal();
    // Destroyed before the flag is read, so that neither the end of the inner run nor its
    // destructor may take away the outer dialog's share.
    inner.reset();
    shownAfterInner = root->getFlagDialogIsShown();
    outerMain->closeDialog();
  });
  outer->showDialogModal();
  EXPECT_TRUE(shownInside);
  EXPECT_TRUE(shownAfterInner);
  EXPECT_FALSE(root->getFlagDialogIsShown());
}

TEST_F(gtkGenericDialogWallClockTest, ADialogNeverShownIsDestroyedWithItsWindow) {
  auto dialog = std::make_unique<gtkGenericDialog>(contents, "Unused", nullptr);
  GtkWidget* window = dialog->getDialogWindow();
  ASSERT_NE(window, nullptr);
  // The extra reference keeps the GTK object's memory valid after the dialog is gone, so its flags
  // can still be read.
  g_object_ref(window);
  dialog.reset();
  EXPECT_TRUE(GTK_OBJECT_FLAGS(window) & GTK_IN_DESTRUCTION || !GTK_WIDGET_VISIBLE(window));
  g_object_unref(window);
  EXPECT_FALSE(root->getFlagDialogIsShown());
}

}  // namespace
}  // namespace ox3::test
