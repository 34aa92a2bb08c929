#include "embed/viewer/wxDidIvovCommandLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/embed/embedTestSupport.h"

namespace ox3::test {
namespace {

class wxDidIvovCommandLoggerTest : public embedViewerFixture {
 protected:
  void SetUp() override {
    embedViewerFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(gtk_didivov_execute_command(id, "show_command_logger 1"), 0);
    logger = viewer().getCommandLogger();
    ASSERT_NE(logger, nullptr);
    ASSERT_TRUE(gtkPumpUntil([&] { return logger->checkWidgetIsShown(); }));
    // The command that showed the logger began before it existed: only its
    // outcome is there.
    ASSERT_TRUE(shows("ok\n")) << shown();
    press(wxDidIvovCommandLogger::clearEvent);
    ASSERT_TRUE(shows(""));
  }

  // The text view's whole text, read from its GTK buffer.
  std::string shown() const {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(logger->getTextView()->getTextView());
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string copy = text;
    g_free(text);
    return copy;
  }
  bool shows(const std::string& text) const {
    return gtkPumpUntil([&] { return shown() == text; });
  }
  void press(long event) {
    gtkOxButton* button = logger->getButtonBar()->findButton(event);
    ASSERT_NE(button, nullptr);
    gtk_button_clicked(GTK_BUTTON(button->getGtkWidget()));
  }

  wxDidIvovCommandLogger* logger = nullptr;
};

TEST_F(wxDidIvovCommandLoggerTest, EachCommandShowsWithItsOutcome) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections"), 0);
  const std::string sections = results(id).at(0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "debug_mode_off"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_section_name 99"), 1);
  ASSERT_EQ(gtk_didivov_execute_command(id, "help"), 0);
  std::string help;
  for (const std::string& line : results(id)) help += line + "\n";
  ASSERT_GT(results(id).size(), 1u);
  EXPECT_TRUE(shows("> get_number_of_sections\n" + sections + "\n> debug_mode_off\nok\n> get_section_name 99\nerror\n" +
                    "> help\n" + help))
      << shown();
}

TEST_F(wxDidIvovCommandLoggerTest, LinesFromAnotherThreadArriveInOrderAndTheLimitClearsBeforeABatch) {
  press(wxDidIvovCommandLogger::clearEvent);
  ASSERT_TRUE(shows(""));
  std::string expected;
  for (int n = 0; n < 50; ++n) expected += "> line " + std::to_string(n) + "\nresult " + std::to_string(n) + "\n";
  std::thread other([&] {
    for (int n = 0; n < 50; ++n) {
      logger->addCommand("line " + std::to_string(n));
      logger->addCommandResult("result " + std::to_string(n));
    }
  });
  other.join();
  EXPECT_TRUE(shows(expected)) << shown();

  // Up to exactly 10000 bytes the view keeps growing; one byte more and
  // the next batch starts afresh.
  press(wxDidIvovCommandLogger::clearEvent);
  ASSERT_TRUE(shows(""));
  logger->addCommandResult(std::string(9999, 'a'));
  ASSERT_TRUE(shows(std::string(9999, 'a') + "\n"));
  logger->addCommandResult("b");
  ASSERT_TRUE(shows(std::string(9999, 'a') + "\nb\n"));
  logger->addCommandResult("c");
  EXPECT_TRUE(shows("c\n")) << shown().size();
}

TEST_F(wxDidIvovCommandLoggerTest, ClearKeepsQueuedLinesAndCloseHidesTheLoggerThroughTheViewer) {
  logger->addCommand("before");
  ASSERT_TRUE(shows("> before\n"));
  // Queued, not yet shown: the thread event has not been delivered.
  logger->addCommand("waiting");
  logger->on_commandEvent(wxDidIvovCommandLogger::clearEvent);
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(shows("> waiting\n"));

  // The managed area is shared half and half while the logger is shown.
  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_TRUE(gtkPumpUntil([&] {
    viewer().getManagedWidgetPositionAndSize(x, y, width, height);
    int lx, ly, lw, lh;
    logger->getWidgetPositionAndSize(lx, ly, lw, lh);
    return ly > 0 && lh > 1;
  }));
  int viewerX, viewerY, viewerWidth, viewerHeight;
  viewer().getExplorer()->getWidgetPositionAndSize(viewerX, viewerY, viewerWidth, viewerHeight);
  int lx, ly, lw, lh;
  logger->getWidgetPositionAndSize(lx, ly, lw, lh);
  EXPECT_EQ(viewerHeight, height / 2);
  EXPECT_EQ(ly, viewerY + height / 2);
  EXPECT_EQ(lh, height - height / 2);

  press(wxDidIvovCommandLogger::closeEvent);
  EXPECT_TRUE(gtkPumpUntil([&] { return !logger->checkWidgetIsShown(); }));
  // Hidden, it logs nothing more and leaves the whole area to the viewer.
  EXPECT_EQ(gtk_didivov_execute_command(id, "debug_mode_off"), 0);
  gtkPumpFor(100);
  EXPECT_EQ(shown(), "> waiting\n> show_command_logger 0\n");
  viewer().getExplorer()->getWidgetPositionAndSize(viewerX, viewerY, viewerWidth, viewerHeight);
  EXPECT_EQ(viewerHeight, height);
}

TEST_F(wxDidIvovCommandLoggerTest, ABusyViewerDisablesTheLoggerUntilItIsDone) {
  wxZeruZarurereAction busy(false, 266u);
  viewer().zeruZarurereVirtualCallBackAction(busy);
  EXPECT_FALSE(logger->checkWidgetIsEnabled());
  wxZeruZarurereAction done(false, 267u);
  viewer().zeruZarurereVirtualCallBackAction(done);
  EXPECT_TRUE(logger->checkWidgetIsEnabled());
}

TEST(wxDidIvovCommandLoggerWindowTest, AViewerWindowShowsNoLogger) {
  OX_REQUIRE_DISPLAY();
  GtkWidget* id = gtk_didivov_create_main_window(0, 0, 400, 300, 39);
  ASSERT_NE(id, nullptr);
  gtk_didivov_execute_command(id, "show_command_logger 1");
  EXPECT_EQ(gtkDidIvovWidgetMemory().find(id)->getCommandLogger(), nullptr);
  EXPECT_EQ(gtk_didivov_destroy_widget(id), 0);
  gtk_widget_destroy(id);
  gtkTestDrain();
}

}  // namespace
}  // namespace ox3::test
