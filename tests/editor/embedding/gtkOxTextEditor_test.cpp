#include "editor/embedding/gtkOxTextEditor.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/files/cOxFilePath.h"
#include "editor/embedding/gtkOxTextEditorInterface.h"
#include "editor/view/cOxScintilla.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/support/oxTestSqliteCli.h"

namespace ox3::test {
namespace {

// What a host program keeps for its call-backs: every notification, and
// what a call back into the interface from inside one answered.
struct cHostRecord {
  std::vector<unsigned> types;
  std::vector<std::string> texts;
  std::vector<unsigned> values;
  GtkWidget* id = nullptr;
  int reentrantAnswer = -1;
  bool callBackInside = false;
  size_t closes() const { return static_cast<size_t>(std::count(types.begin(), types.end(), 1u)); }
};

int hostNotify(void* user, const ox_vnttext_callback_notification_type* notification) {
  auto* host = static_cast<cHostRecord*>(user);
  host->types.push_back(notification->type);
  host->texts.push_back(notification->text != nullptr ? notification->text : "(null)");
  host->values.push_back(notification->value);
  if (host->callBackInside) host->reentrantAnswer = gtk_vnttext_execute_command(host->id, "# again");
  return 0;
}

// A host program: its own GTK window with a box, into which it puts the
// editor, in a fresh home so that conf.db is the test's.
class gtkOxTextEditorWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(home.ok());
    const char* old = ::getenv("HOME");
    oldHome = old != nullptr ? old : "";
    // GLib keeps the first home it reads for good; read here it stays the
    // test program's, so that later file choosers find no removed folder.
    g_get_home_dir();
    ::setenv("HOME", home.string().c_str(), 1);
    std::filesystem::create_directories(home / ".Marnel");
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "editor host");
    gtk_window_set_default_size(GTK_WINDOW(window), 700, 450);
    box = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
  }
  void TearDown() override {
    if (!gtkTestInit()) return;
    if (window != nullptr) gtk_widget_destroy(window);
    // Editors the host destroyed go from the main loop.
    gtkPumpUntil([] { return gtkOxTextEditorMemory().widgets.size() == 0; }, 2000);
    gtkPumpFor(50);
    ::setenv("HOME", oldHome.c_str(), 1);
  }
  GtkWidget* createChild(int flags) {
    // The editor puts its widget into the host's container itself.
    return gtk_vnttext_create_widget(box, 10, 10, 300, 200, flags);
  }
  bool showHost() {
    gtk_widget_show_all(window);
    Window x = 0;
    return gtkPumpUntil([&] { return (x = xClient.findWindowByTitle("editor host")) != 0 && xClient.isViewable(x); });
  }
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = ox3::cOxFilePath((home / name).string()).name();
    editorWriteBytes(path, text);
    return path;
  }
  cOxScintilla* viewOf(GtkWidget* id) {
    gtkOxTextEditor* editor = gtkOxTextEditorMemory().widgets.find(id);
    if (editor == nullptr) editor = gtkOxTextEditorMemory().windows.find(id);
    return editor != nullptr && editor->getManagedWidgetPtr() != nullptr
               ? editor->getManagedWidgetPtr()->getCurrentScintillaPage()
               : nullptr;
  }
  std::string sql(const std::string& statement) {
    return runSqliteCli((home / ".Marnel/VantorWave/conf.db").string(), home.path(), statement);
  }

  oxTestTempDirectory home{"oxvnttext"};
  std::string oldHome;
  cXTestClient xClient;
  GtkWidget* window = nullptr;
  GtkWidget* box = nullptr;
  cHostRecord record;
};

TEST_F(gtkOxTextEditorWallClockTest, AChildEditorRunsCommandLinesAndAnswersWithReturnCodes) {
  GtkWidget* id = createChild(0x02 | 0x04);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(gtk_widget_get_parent(id), box);
  ASSERT_TRUE(showHost());
  const std::string amp = file("amp.sp", "* amplifier\n");
  EXPECT_EQ(gtk_vnttext_execute_command(id, ("open_file " + amp).c_str()), 0);
  ASSERT_NE(viewOf(id), nullptr);
  EXPECT_EQ(viewOf(id)->GetTextStd(), "* amplifier\n");
  EXPECT_EQ(gtk_vnttext_execute_command(id, ("open_file " + amp + ".missing").c_str()), 1);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "# only a comment"), 0);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "no_such_verb"), 1);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "set_option tool_bar_style Permanent"), 1);
  EXPECT_EQ(gtk_vnttext_execute_command(id, ""), 6);
  EXPECT_EQ(gtk_vnttext_execute_command(id, nullptr), 6);
  // The id is checked first.
  EXPECT_EQ(gtk_vnttext_execute_command(nullptr, nullptr), 12);
  EXPECT_EQ(gtk_vnttext_execute_command(box, "# x"), 12);
  EXPECT_EQ(gtk_vnttext_get_command_result(id), nullptr);
  EXPECT_EQ(gtk_vnttext_get_command_result(box), nullptr);
  EXPECT_EQ(gtk_vnttext_register_callback(box, nullptr), 12);

  // Command-line files: the program name is skipped; 1 when one could not
  // be opened.
  const std::string second = file("second.sp", "* second\n");
  const char* argv[] = {"host", second.c_str()};
  EXPECT_EQ(gtk_vnttext_process_command_line(id, 2, argv), 0);
  EXPECT_EQ(viewOf(id)->GetTextStd(), "* second\n");
  const char* missing[] = {"host", "/nonexistent/file.sp"};
  EXPECT_EQ(gtk_vnttext_process_command_line(id, 2, missing), 1);
  EXPECT_EQ(gtk_vnttext_process_command_line(id, 0, nullptr), 0);
  EXPECT_EQ(gtk_vnttext_process_command_line(box, 2, argv), 12);
}

TEST_F(gtkOxTextEditorWallClockTest, CloseReachesTheHostOnceAndTheInterfaceIsBusyMeanwhile) {
  GtkWidget* id = createChild(0x02);
  ASSERT_NE(id, nullptr);
  record.id = id;
  record.callBackInside = true;
  const ox_vnttext_callback_type callbacks = {&record, nullptr, hostNotify};
  EXPECT_EQ(gtk_vnttext_register_callback(id, &callbacks), 0);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "close"), 0);
  ASSERT_EQ(record.types, std::vector<unsigned>{1});
  EXPECT_EQ(record.texts, std::vector<std::string>{"(null)"});
  EXPECT_EQ(record.values, std::vector<unsigned>{0});
  // The host's call back into the interface found it busy.
  EXPECT_EQ(record.reentrantAnswer, 13);
  // Cleared, the editor calls the host no more.
  EXPECT_EQ(gtk_vnttext_register_callback(id, nullptr), 0);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "close"), 0);
  EXPECT_EQ(record.types.size(), 1u);
}

TEST_F(gtkOxTextEditorWallClockTest, AWindowEditorHasItsSizeTitleAndCloseButAlwaysStays) {
  GtkWidget* id = gtk_vnttext_create_window(nullptr, 40, 40, 0, -5, 0x02);
  ASSERT_NE(id, nullptr);
  ASSERT_TRUE(GTK_IS_WINDOW(id));
  gint width = 0, height = 0;
  gtk_window_get_default_size(GTK_WINDOW(id), &width, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 100);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(id)), "Marnel Vantor Text");
  // Not a child widget: the window registry knows it.
  EXPECT_EQ(gtkOxTextEditorMemory().widgets.find(id), nullptr);
  EXPECT_NE(gtkOxTextEditorMemory().windows.find(id), nullptr);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "set_option show_exit_button 1"), 0);
  record.id = id;
  const ox_vnttext_callback_type callbacks = {&record, nullptr, hostNotify};
  ASSERT_EQ(gtk_vnttext_register_callback(id, &callbacks), 0);
  gtk_widget_show_all(id);
  Window x = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (x = xClient.findWindowByTitle("Marnel Vantor Text")) != 0; }));
  xClient.sendDeleteWindow(x);
  ASSERT_TRUE(gtkPumpUntil([&] { return record.types.size() == 1; }));
  gtkPumpFor(100);
  EXPECT_EQ(record.types.size(), 1u);
  EXPECT_TRUE(GTK_IS_WINDOW(id));
  EXPECT_EQ(gtk_vnttext_execute_command(id, "# still here"), 0);
  // The host destroys the window: its id is gone at once.
  gtk_widget_destroy(id);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "# gone"), 12);
  EXPECT_EQ(gtkOxTextEditorMemory().windows.find(id), nullptr);
  gtkPumpFor(100);
}

TEST_F(gtkOxTextEditorWallClockTest, ClosingAWindowOverAnEditedFileNotifiesTheHostOnlyOnceConfirmed) {
  GtkWidget* id = gtk_vnttext_create_window(nullptr, 0, 0, 600, 400, 0x02);
  ASSERT_NE(id, nullptr);
  // The window goes with the test, so that no later one of the same title
  // reaches this record.
  const std::unique_ptr<GtkWidget, void (*)(GtkWidget*)> destroyAtEnd(id, [](GtkWidget* w) { gtk_widget_destroy(w); });
  record.id = id;
  const ox_vnttext_callback_type callbacks = {&record, nullptr, hostNotify};
  ASSERT_EQ(gtk_vnttext_register_callback(id, &callbacks), 0);
  const std::string amp = file("amp.sp", "* amplifier\n");
  ASSERT_EQ(gtk_vnttext_execute_command(id, ("open_file " + amp).c_str()), 0);
  ASSERT_NE(viewOf(id), nullptr);
  viewOf(id)->InsertTextStd(0, "* edited\n");
  gtk_widget_show_all(id);
  Window x = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (x = xClient.findWindowByTitle("Marnel Vantor Text")) != 0; }));
  ASSERT_TRUE(gtkPumpUntil([&] { return xClient.isViewable(x); }));
  // The question's buttons are Close, Cancel and Save, with the focus on
  // Save, the default: Shift+Tab goes one button to the left.
  struct cAnswer {
    const char* what;
    std::function<void(cXTestClient&)> keys;
    size_t notifications;  // "close" notifications after this answer, in all
    const char* onDisk;
  };
  const cAnswer answers[] = {
      {"Cancel",
       [](cXTestClient& c) {
         c.type(XK_Tab, {XK_Shift_L});
         c.type(XK_space);
       },
       0, "* amplifier\n"},
      {"Close without saving",
       [](cXTestClient& c) {
         c.type(XK_Tab, {XK_Shift_L});
         c.type(XK_Tab, {XK_Shift_L});
         c.type(XK_space);
       },
       1, "* amplifier\n"},
      {"Save", [](cXTestClient& c) { c.type(XK_Return); }, 2, "* edited\n* amplifier\n"},
  };
  for (const cAnswer& answer : answers) {
    SCOPED_TRACE(answer.what);
    bool answered = false;
    editorAnswerQuestionLater(xClient, "File Has Not Be Saved", answer.keys, &answered);
    xClient.sendDeleteWindow(x);
    ASSERT_TRUE(gtkPumpUntil([&] { return answered; }));
    // The confirmed close reaches the host from the main loop.
    gtkPumpUntil([&] { return record.closes() == answer.notifications; }, 2000);
    gtkPumpFor(300);
    EXPECT_EQ(record.closes(), answer.notifications);
    EXPECT_EQ(editorReadBytes(amp), answer.onDisk);
    // The window stays: the host decides.
    EXPECT_EQ(gtk_vnttext_execute_command(id, "# still here"), 0);
  }
  EXPECT_FALSE(viewOf(id)->GetModify());
}

TEST_F(gtkOxTextEditorWallClockTest, ADestroyedEditorLeavesTheRegistryAndIsDeletedOnceSavingItsSettings) {
  GtkWidget* id = createChild(0x02 | 0x20);
  ASSERT_NE(id, nullptr);
  ASSERT_TRUE(showHost());
  const std::string amp = file("amp.sp", "* amplifier\n");
  ASSERT_EQ(gtk_vnttext_execute_command(id, ("open_file " + amp).c_str()), 0);
  gtkOxTextEditorWidget* editor = gtkOxTextEditorMemory().widgets.find(id);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->getFlagSettingsLoaded());
  EXPECT_EQ(editor->confData().getRecentFile(0), amp);
  // The host destroys the editor's widget.
  gtk_widget_destroy(id);
  EXPECT_EQ(gtkOxTextEditorMemory().widgets.find(id), nullptr);
  EXPECT_EQ(gtk_vnttext_execute_command(id, ("open_file " + amp).c_str()), 12);
  EXPECT_EQ(gtk_vnttext_register_callback(id, nullptr), 12);
  EXPECT_EQ(gtk_vnttext_get_command_result(id), nullptr);
  EXPECT_EQ(gtk_vnttext_process_command_line(id, 0, nullptr), 12);
  // Deleted from the main loop: its settings reach conf.db in the product
  // directory, read by an independent client.
  EXPECT_FALSE(std::filesystem::exists(home / ".Marnel/VantorWave/conf.db"));
  ASSERT_TRUE(gtkPumpUntil([&] { return std::filesystem::exists(home / ".Marnel/VantorWave/conf.db"); }));
  EXPECT_EQ(sql("SELECT count(*) FROM perm_data WHERE id >= 100;"), "1\n");
  EXPECT_EQ(sql("SELECT instr(data, CAST('" + amp + "' AS BLOB)) > 0 FROM perm_data WHERE id >= 100;"), "1\n");

  // A new editor with 0x20 starts with them.
  GtkWidget* next = createChild(0x20);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(gtkOxTextEditorMemory().widgets.find(next)->confData().getRecentFile(0), amp);
  // Without 0x20 nothing is read.
  GtkWidget* plain = createChild(0);
  EXPECT_TRUE(gtkOxTextEditorMemory().widgets.find(plain)->confData().recentFiles.empty());
}

TEST_F(gtkOxTextEditorWallClockTest, ACallFromAnotherThreadRunsNothing) {
  GtkWidget* id = createChild(0x02);
  ASSERT_NE(id, nullptr);
  gtkOxTextEditorWidget* editor = gtkOxTextEditorMemory().widgets.find(id);
  oxBitmapButtonBar* bar = editor->getManagedWidgetPtr()->getButtonBar();
  ASSERT_FALSE(bar->findButton(cOxTextEditor::cmd_exit)->getFlagShown());
  const std::string amp = file("amp.sp", "* amplifier\n");
  int shown = -1, opened = -1, files = -1, registered = -1;
  std::thread other([&] {
    shown = gtk_vnttext_execute_command(id, "set_option show_exit_button 1");
    opened = gtk_vnttext_execute_command(id, ("open_file " + amp).c_str());
    const char* argv[] = {"host", amp.c_str()};
    files = gtk_vnttext_process_command_line(id, 2, argv);
    registered = gtk_vnttext_register_callback(id, nullptr);
  });
  other.join();
  EXPECT_EQ(shown, 13);
  EXPECT_EQ(opened, 13);
  EXPECT_EQ(files, 13);
  EXPECT_EQ(registered, 0);
  EXPECT_FALSE(bar->findButton(cOxTextEditor::cmd_exit)->getFlagShown());
  EXPECT_EQ(viewOf(id)->GetLength(), 0);
  // While another call holds the interface every other call answers 13 at
  // once.
  gtkOxTextEditorMemory().interfaceLock.lock();
  int busy = -1;
  std::thread waiting([&] { busy = gtk_vnttext_execute_command(id, "# x"); });
  waiting.join();
  EXPECT_EQ(gtk_vnttext_register_callback(id, nullptr), 13);
  EXPECT_EQ(gtk_vnttext_get_command_result(id), nullptr);
  gtkOxTextEditorMemory().interfaceLock.unlock();
  EXPECT_EQ(busy, 13);
  EXPECT_EQ(gtk_vnttext_execute_command(id, "set_option show_exit_button 1"), 0);
  EXPECT_TRUE(bar->findButton(cOxTextEditor::cmd_exit)->getFlagShown());
}

}  // namespace
}  // namespace ox3::test
