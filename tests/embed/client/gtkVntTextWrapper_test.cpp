#include "embed/client/gtkVntTextWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "tests/embed/client/vntTextTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

// A client that keeps every call the editor's notifications led to.
class cVntTextRecordingClient : public gtkVntTextWrapper {
 public:
  using gtkVntTextWrapper::gtkVntTextWrapper;
  void onCloseButtonActivated() override { calls.push_back("close"); }
  void onAttachButtonActivated() override { calls.push_back("attach"); }
  void onDetachButtonActivated() override { calls.push_back("detach"); }
  int onOpenFileButtonActivated() override {
    calls.push_back("open");
    return 5;
  }
  void onLoggerMessage(int severity, const std::string& text) override {
    calls.push_back("log " + std::to_string(severity) + " " + text);
  }
  void onStatusBarMessage(int severity, const std::string& text) override {
    calls.push_back("status " + std::to_string(severity) + " " + text);
  }
  void onFileWasOpened(const std::string& file) override { calls.push_back("opened [" + file + "]"); }
  void onFileWasClosed(const std::string& file) override { calls.push_back("closed [" + file + "]"); }
  void onAllFilesWereClosed() override { calls.push_back("all closed"); }
  std::vector<std::string> calls;
};

// A host window with a box for the editor, in a fresh home so that the
// editor's settings file is the test's.
class gtkVntTextWrapperTest : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    std::filesystem::create_directories(home / ".Marnel");
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 600, 400);
    box = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    gtk_widget_show_all(window);
  }
  void TearDown() override {
    if (!gtkTestInit()) return;
    if (window != nullptr) gtk_widget_destroy(window);
    gtkPumpUntil([] { return gtkOxTextEditorMemory().widgets.size() == 0; }, 2000);
    gtkPumpFor(50);
  }
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = (home / name).string();
    vntTextWriteFile(path, text);
    return path;
  }

  oxTestTempDirectory home{"oxvnttextclient"};
  oxTestEnvironment environment;
  GtkWidget* window = nullptr;
  GtkWidget* box = nullptr;
};

// The client owns one editor: files open by quoted name into the editor's
// view, the last failure's code is kept, and after close the client has no
// editor and no longer hears from it.
TEST_F(gtkVntTextWrapperTest, OneEditorOpensFilesAndIsForgottenAfterClose) {
  cVntTextRecordingClient client(box, 0x02);
  GtkWidget* id = client.getVnttextWidget();
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(gtk_widget_get_parent(id), box);
  EXPECT_TRUE(gtk_widget_get_visible(id));
  EXPECT_FALSE(client.createWidget(box, 0x02));
  EXPECT_FALSE(client.createMainWindow(nullptr, 0));
  EXPECT_EQ(client.getVnttextWidget(), id);
  client.registerCallbackFunctions();

  const std::string spaced = file("a b.sp", "* spaced name\n");
  const std::string other = file("other.sp", "* other\n");
  const std::string missing = (home / "missing.sp").string();
  EXPECT_EQ(client.cmdOpenFileStd(spaced), 0);
  EXPECT_EQ(vntTextShownText(id), "* spaced name\n");
  EXPECT_EQ(client.cmdOpenFileStd(""), 1);
  EXPECT_EQ(vntTextShownText(id), "* spaced name\n");
  EXPECT_EQ(client.cmdOpenFileReadOnlyStd(other), 0);
  EXPECT_EQ(vntTextShownText(id), "* other\n");
  EXPECT_EQ(client.cmdOpenFileReadOnlyStd(""), 1);
  EXPECT_EQ(client.cmdOpenFilesStd({missing, spaced}), 1);
  EXPECT_EQ(vntTextShownText(id), "* spaced name\n");
  EXPECT_EQ(client.cmdOpenFilesStd({spaced, other}), 0);
  EXPECT_EQ(client.cmdOpenFilesStd({}), 0);
  EXPECT_EQ(client.cmdSetOptionShowExitButton(false), 0);
  EXPECT_EQ(client.cmdBringWindowToFront(), 0);
  int value = 9;
  std::string text = "x";
  std::vector<std::string> lines = {"x"};
  EXPECT_EQ(client.cmdStd("no_such_verb", value), 1);
  EXPECT_EQ(client.cmdStd("# comment", text), 0);
  EXPECT_EQ(client.cmdStd("# comment", lines), 0);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(client.getCommandResult(), nullptr);

  // What the editor would say on a status bar of its own reaches the host.
  EXPECT_NE(std::find(client.calls.begin(), client.calls.end(), "status 1 Opened file \"" + other + "\"."),
            client.calls.end())
      << ::testing::PrintToString(client.calls);
  client.calls.clear();
  EXPECT_EQ(client.cmdClose(false), 0);
  EXPECT_EQ(client.calls, std::vector<std::string>{"close"});
  EXPECT_EQ(client.getVnttextWidget(), nullptr);
  EXPECT_EQ(client.cmdStd("# comment"), 1);
  EXPECT_EQ(client.cmdOpenFileStd(spaced), 1);
  EXPECT_EQ(client.cmdClose(true), 1);
  EXPECT_EQ(client.unregisterCallbackFunctions(), 0);
  EXPECT_EQ(client.getCommandResult(), nullptr);
  // The editor stays with its parent but no longer reaches the client.
  EXPECT_EQ(gtk_vnttext_execute_command(id, "close 1"), 0);
  EXPECT_EQ(client.calls, std::vector<std::string>{"close"});
}

// A client that goes while its editor stays withdraws its record: the
// editor's next close finds no host to call (a use after free otherwise).
TEST_F(gtkVntTextWrapperTest, AClientGoneBeforeItsEditorIsNeverCalled) {
  GtkWidget* id = nullptr;
  {
    auto client = std::make_unique<cVntTextRecordingClient>();
    ASSERT_TRUE(client->createWidget(box, 0));
    id = client->getVnttextWidget();
    client->registerCallbackFunctions();
    EXPECT_EQ(gtk_vnttext_execute_command(id, "close 1"), 0);
    EXPECT_EQ(client->calls, std::vector<std::string>{"close"});
  }
  EXPECT_EQ(gtk_vnttext_execute_command(id, "close 1"), 0);
}

TEST_F(gtkVntTextWrapperTest, AWindowTakesTheDefaultSizeForSidesOfZeroOrLess) {
  gtkVntTextWrapper client;
  ASSERT_TRUE(client.createMainWindow(window, 0, 0, 0, 0, -5));
  GtkWidget* id = client.getVnttextWidget();
  ASSERT_TRUE(GTK_IS_WINDOW(id));
  int width = 0, height = 0;
  gtk_window_get_default_size(GTK_WINDOW(id), &width, &height);
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 700);
  client.hideVnttext();
  EXPECT_FALSE(gtk_widget_get_visible(id));
  client.showVnttext();
  EXPECT_TRUE(gtk_widget_get_visible(id));
  gtk_widget_destroy(id);
  gtkPumpUntil([] { return gtkOxTextEditorMemory().windows.size() == 0; }, 2000);
}

// Each notification type reaches its operation through the C trampoline,
// a null text read as empty; unknown types and null pointers call nothing.
TEST_F(gtkVntTextWrapperTest, NotificationsReachTheirOperationsThroughTheTrampoline) {
  cVntTextRecordingClient client;
  const struct {
    _ox_vnttext_callback_notification_type record;
    int result;
    std::vector<std::string> calls;
  } cases[] = {
      {{1, "x", 0}, 0, {"close"}},
      {{2, nullptr, 0}, 0, {"attach"}},
      {{3, nullptr, 0}, 0, {"detach"}},
      {{4, nullptr, 0}, 5, {"open"}},
      {{5, "five", 1}, 0, {}},
      {{6, "six", 1}, 0, {}},
      {{7, "a \"b\"", 4}, 0, {"log 4 a \"b\""}},
      {{8, "ready", 2}, 0, {"status 2 ready"}},
      {{9, nullptr, 0}, 0, {"opened []"}},
      {{10, "/t/x.sp", 0}, 0, {"closed [/t/x.sp]"}},
      {{11, nullptr, 0}, 0, {"all closed"}},
      {{12, "twelve", 0}, 0, {}},
      {{0, nullptr, 0}, 0, {}},
  };
  for (const auto& c : cases) {
    client.calls.clear();
    EXPECT_EQ(gtk_vnt_text_wrapper_notify(&client, &c.record), c.result) << c.record.type;
    EXPECT_EQ(client.calls, c.calls) << c.record.type;
  }
  const _ox_vnttext_callback_notification_type close = {1, nullptr, 0};
  client.calls.clear();
  EXPECT_EQ(gtk_vnt_text_wrapper_notify(nullptr, &close), 0);
  EXPECT_EQ(gtk_vnt_text_wrapper_notify(&client, nullptr), 0);
  EXPECT_TRUE(client.calls.empty());

  // Without an editor nothing reaches the interface.
  EXPECT_EQ(client.cmdStd("# x"), 1);
  EXPECT_EQ(client.cmdBringWindowToFront(), 1);
  EXPECT_EQ(client.cmdOpenFilesStd({"a", "b"}), 1);
  EXPECT_EQ(client.unregisterCallbackFunctions(), 0);
  client.registerCallbackFunctions();
  client.setGeometry(0, 0, 10, 10);
  client.showVnttext();
}

TEST(gtkVntTextWrapperText, CodesSplitsAndReplacements) {
  const struct {
    int code;
    const char* text;
  } codes[] = {{0, "ok"}, {2, "file_not_found"}, {4, ""}, {11, "queued"}, {13, "thread_error"},
               {14, "interrupted"}, {15, ""}, {-1, ""}};
  for (const auto& c : codes)
    EXPECT_EQ(gtkVntTextWrapper::convertReturnCodeToString(static_cast<ox_return_code>(c.code)), c.text) << c.code;

  const gtkVntTextWrapper client;
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } splits[] = {
      {",a,,b,", {"", "a", "b"}},
      {"a", {"a"}},
      {"", {}},
      {"a,b", {"a", "b"}},
      {",,,", {""}},
  };
  for (const auto& s : splits) {
    std::vector<std::string> parts = {"stale"};
    client.splitString(s.text, ',', parts);
    EXPECT_EQ(parts, s.parts) << s.text;
  }
  std::string text = "a\"b\"\"";
  client.replaceInString(text, "\"", "\\\"");
  EXPECT_EQ(text, "a\\\"b\\\"\\\"");
  text = "aaa";
  client.replaceInString(text, "a", "aa");
  EXPECT_EQ(text, "aaaaaa");
}

}  // namespace
}  // namespace ox3::test
