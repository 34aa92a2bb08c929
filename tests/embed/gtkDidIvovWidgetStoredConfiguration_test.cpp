#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestViewerSettings.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace ox3::test {
namespace {

// Create flag 64 and flags 39, the program's own, over it.
constexpr int storedConfigurationFlags = 64 | 39;

// A viewer made with create flag 64 under a HOME of its own, where no
// settings file is yet.
class gtkDidIvovWidgetStoredConfigurationTest : public embedViewerFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(home.ok());
    if (const char* before = std::getenv("HOME")) savedHome = before;
    ASSERT_EQ(::setenv("HOME", home.string().c_str(), 1), 0);
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
    id = create();
    ASSERT_NE(id, nullptr);
    gtk_container_add(GTK_CONTAINER(window), id);
    gtk_widget_show_all(window);
    ASSERT_TRUE(waitReady(id));
    ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  }
  void TearDown() override {
    embedViewerFixture::TearDown();
    ::setenv("HOME", savedHome.c_str(), 1);
  }
  virtual int flags() const { return storedConfigurationFlags; }
  GtkWidget* create() const { return gtk_didivov_create_widget(0, 0, 100, 100, flags()); }

  // The export precision the file's main record holds, read as the next
  // viewer reads it; -1 without a record.
  int storedPrecision() const {
    wxZeruZarurereConfiguration read;
    ox3::cOxLogger quiet;
    read.confFileLocation = settings.string();
    if (!std::filesystem::exists(settings) || !read.loadFromConfig(quiet) || !read.confLoaded) return -1;
    return static_cast<int>(read.exportPrecision);
  }
  bool pumpUntilStored(int precision) {
    return gtkPumpUntil([&] { return storedPrecision() == precision; }, 10000);
  }

  oxTestTempDirectory home{"oxembedstored"};
  std::filesystem::path settings = viewerSettingsFile(home.path());
  std::string savedHome;
  embedRecordingHost host;
};

// Each change the host makes reaches the file by the viewer's own save,
// its SQLite records read back from outside the program; the next viewer
// made with the flag starts with it, and the host's end writes what the
// timer has not written yet. The host's own save answers 1 and says why.
TEST_F(gtkDidIvovWidgetStoredConfigurationTest, EachChangeOfTheHostIsWrittenBackAndReadByTheNextViewer) {
  const int defaultPrecision = static_cast<int>(viewer().getConfiguration().exportPrecision);
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  EXPECT_FALSE(std::filesystem::exists(settings)) << "a viewer that changed nothing wrote its settings";

  const int first = defaultPrecision == 3 ? 4 : 3;
  ASSERT_EQ(gtk_didivov_execute_command(id, ("set_option export_precision " + std::to_string(first)).c_str()), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "set_option export_file_name \"/nowhere/stored-mark.csv\""), 0);
  ASSERT_TRUE(pumpUntilStored(first)) << storedPrecision();
  EXPECT_EQ(timesInViewerSettings(settings, "stored-mark.csv"), 1);
  ASSERT_EQ(gtk_didivov_execute_command(id, "set_option export_precision 8"), 0);
  EXPECT_TRUE(pumpUntilStored(8)) << storedPrecision();

  host.received.clear();
  EXPECT_EQ(gtk_didivov_execute_command(id, "save_configuration_file"), 1);
  bool said = false;
  for (const auto& n : host.of(ox_didivov_notify_logger_message))
    said = said || n.text == "Interactive Mode: the command \"save_configuration_file\" failed: the viewer saves its "
                             "settings by itself, to its own file, whenever they change.";
  EXPECT_TRUE(said);

  gtk_widget_destroy(id);
  gtkTestDrain();
  id = create();
  ASSERT_NE(id, nullptr);
  gtk_container_add(GTK_CONTAINER(window), id);
  gtk_widget_show_all(window);
  ASSERT_TRUE(waitReady(id));
  EXPECT_EQ(viewer().getConfiguration().exportPrecision, 8u);
  EXPECT_EQ(viewer().getConfiguration().exportFileName, "/nowhere/stored-mark.csv");

  ASSERT_EQ(gtk_didivov_execute_command(id, "set_option export_precision 5"), 0);
  EXPECT_EQ(gtk_didivov_end_session(id), 0);
  EXPECT_EQ(storedPrecision(), 5);
}

// The viewer retries a save that fails every second; each failure is said
// once on the host's messages and on standard error, again only when its
// reason changes or after a save went through.
class gtkDidIvovWidgetSettingsSaveWallClockTest : public gtkDidIvovWidgetStoredConfigurationTest {
 protected:
  // How often the host and standard error heard the text.
  size_t heard(const std::string& text) {
    viewer().handleNotifications();
    size_t count = 0;
    for (const auto& n : host.of(ox_didivov_notify_logger_message)) count += n.text == text;
    return count;
  }
  // A change the timer saves, or tries to.
  void change(int precision) {
    ASSERT_EQ(gtk_didivov_execute_command(id, ("set_option export_precision " + std::to_string(precision)).c_str()),
              0);
  }
  // Until the host heard the text that often, then for two retries more.
  void heardForTwoRetries(const std::string& text, size_t times) {
    ASSERT_TRUE(gtkPumpUntil([&] { return heard(text) >= times; }, 10000)) << text;
    gtkPumpFor(2500);
    EXPECT_EQ(heard(text), times) << text;
  }
  const std::filesystem::path folder = settings.parent_path();
};

TEST_F(gtkDidIvovWidgetSettingsSaveWallClockTest, AFailingSaveIsSaidOnceAReasonAndAgainAfterASave) {
  const std::string path = settings.string();
  const std::string noFolder =
      "Could not save configuration to " + path + " (unable to open database file: Not a directory).";
  const std::string noDatabase = "Could not save configuration to " + path + " (file is not a database).";
  testing::internal::CaptureStderr();
  std::ofstream(folder) << "a file where the settings folder should be";
  change(3);
  heardForTwoRetries(noFolder, 1);

  // Another reason: said as well, once.
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);
  std::ofstream(settings) << std::string(4096, 'x');
  heardForTwoRetries(noDatabase, 1);

  std::filesystem::remove(settings);
  ASSERT_TRUE(pumpUntilStored(3)) << storedPrecision();
  // The first reason once more, after the save that went through.
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "a file where the settings folder should be";
  change(4);
  heardForTwoRetries(noFolder, 2);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors, noFolder + "\n" + noDatabase + "\n" + noFolder + "\n");
  // The end leaves the folder to the next start.
  std::filesystem::remove(folder);
}

// The program's own viewer (flags 39, no 64) saves when its host says so
// and at its host's end, and retries a failed save every second. The
// host's own command says the failure each time and the retries once; the
// end's save, which nothing retries, says it again.
class gtkDidIvovWidgetHostSavesSettingsWallClockTest : public gtkDidIvovWidgetSettingsSaveWallClockTest {
 protected:
  int flags() const override { return 39; }
};

TEST_F(gtkDidIvovWidgetHostSavesSettingsWallClockTest, TheHostsCommandAndTheEndSayAFailureAgain) {
  const std::string noFolder =
      "Could not save configuration to " + settings.string() + " (unable to open database file: Not a directory).";
  const std::string commandFailed = "Interactive Mode: the command \"save_configuration_file\" failed: " + noFolder;
  testing::internal::CaptureStderr();
  std::ofstream(folder) << "a file where the settings folder should be";
  EXPECT_EQ(gtk_didivov_execute_command(id, "save_configuration_file"), 1);
  heardForTwoRetries(commandFailed, 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "save_configuration_file"), 1);
  heardForTwoRetries(commandFailed, 2);
  EXPECT_EQ(heard(noFolder), 0u);

  const std::string beforeTheEnd = noFolder + "\n" + noFolder + "\n";
  EXPECT_EQ(gtk_didivov_end_session(id), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), beforeTheEnd + noFolder + "\n");
  std::filesystem::remove(folder);
}

}  // namespace
}  // namespace ox3::test
