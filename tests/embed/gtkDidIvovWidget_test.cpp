/*
 * Drives the embedded viewer through its C functions as a GTK host would, and checks what the host
 * gets back: an idle main loop, sizes that follow allocations, window closing, action handling,
 * log output and escaped text. The tests use the widget, window and viewer of the shared fixture,
 * and some make further viewers that they end themselves. Where notifications matter, a recording
 * host is registered before the step under test and its records are read by kind number after the
 * loop or the viewer has been pumped.
 */
#include "embed/viewer/gtkDidIvovWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "base/text/cOxUtf8Text.h"
#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class gtkDidIvovWidgetTest : public embedViewerFixture {};

// The process clock counts the CPU time of all threads, so a busy worker thread shows up as well
// as a busy main loop. Only differences between two calls mean anything here; 2 s and 500000000 ns
// give 2.5.
double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A host's usual drain ends once the viewer has nothing to do, and its
// main loop then sleeps: over a second of a blocking loop the process
// spends next to no CPU and the loop wakes only now and then.
TEST_F(gtkDidIvovWidgetTest, AnIdleViewerLetsItsHostsLoopSleep) {
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_section \"idle\""), 0);
  int drained = 0;
  // The bound turns a viewer that queues work forever into a failed expectation instead of a hung
  // test.
  while (gtk_events_pending() && drained < 100000) {
    gtk_main_iteration();
    ++drained;
  }
  EXPECT_LT(drained, 100000) << "gtk_events_pending() stays true";
  EXPECT_FALSE(gtk_events_pending());

  bool over = false;
  // The timeout ends the measurement and also guarantees that the blocking loop below wakes at
  // least once. Returning FALSE removes the source after its first firing, so its id must not be
  // removed again later.
  const guint stop = g_timeout_add(1000, [](gpointer flag) -> gboolean {
    *static_cast<bool*>(flag) = true;
    return FALSE;
  }, &over);
  // CPU time is read before the wall clock here and after it at the end, so its span encloses the
  // wall span and the ratio errs on the high side.
  const double cpuBefore = processCpuSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  int iterations = 0;
  while (!over) {
    // TRUE makes the iteration block until a source is ready, so the count of iterations is the
    // count of wake-ups.
    g_main_context_iteration(nullptr, TRUE);
    ++iterations;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = processCpuSeconds() - cpuBefore;
  (void)stop;
  RecordProperty("idle_cpu_fraction", std::to_string(cpu / wall));
  EXPECT_LT(cpu / wall, 0.1) << iterations << " iterations";
  // A timer left running every 5 ms would wake the loop about 1000 / 5 = 200 times in the second
  // and fail here.
  EXPECT_LT(iterations, 200) << "the loop wakes without work";
}

TEST_F(gtkDidIvovWidgetTest, ChildViewerFollowsTheAllocationsOfItsHost) {
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer().getWidth() == 640 && viewer().getHeight() == 480; }));
  int x = 0, y = 0, width = 0, height = 0;
  viewer().getManagedWidgetPositionAndSize(x, y, width, height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);

  gtk_window_resize(GTK_WINDOW(window), 800, 600);
  // The resize takes effect only as events are handled, so the position and size are fetched anew
  // on each pass until viewer and managed widget both report the new size.
  ASSERT_TRUE(gtkPumpUntil([&] {
    viewer().getManagedWidgetPositionAndSize(x, y, width, height);
    return viewer().getWidth() == 800 && width == 800 && height == 600;
  }));
  // GTK returns only a size request that was set explicitly, and -1 otherwise, so 800 by 600 shows
  // that the request is rewritten along with the allocation.
  GtkRequisition requested{};
  gtk_widget_get_size_request(id, &requested.width, &requested.height);
  EXPECT_EQ(requested.width, 800);
  EXPECT_EQ(requested.height, 600);
}

TEST_F(gtkDidIvovWidgetTest, ZeroSizesBecomeOne) {
  GtkWidget* tiny = gtk_didivov_create_widget(3, 4, 0, 0, 39);
  ASSERT_NE(tiny, nullptr);
  EXPECT_EQ(viewerOf(tiny)->getWidth(), 1);
  EXPECT_EQ(viewerOf(tiny)->getHeight(), 1);
  EXPECT_EQ(tiny->allocation.width, 1);
  EXPECT_EQ(tiny->allocation.height, 1);
  // Zero can also arrive after creation, through an allocation from the parent; the viewer's width
  // and the size request must then stay at 1 too.
  GtkAllocation empty{0, 0, 0, 0};
  gtk_widget_size_allocate(tiny, &empty);
  EXPECT_EQ(viewerOf(tiny)->getWidth(), 1);
  int width = 0, height = 0;
  gtk_widget_get_size_request(tiny, &width, &height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
  EXPECT_EQ(gtk_didivov_destroy_widget(tiny), 0);
}

TEST_F(gtkDidIvovWidgetTest, WindowSizeRequisitionAndClose) {
  // A width of 50 is raised to 100 while the height of 500 is kept, 640 by 480 passes unchanged,
  // and -1 for both gives 800 by 600.
  const struct {
    int width, height, expectedWidth, expectedHeight;
  } cases[] = {{50, 500, 100, 500}, {640, 480, 640, 480}, {-1, -1, 800, 600}};
  for (const auto& c : cases) {
    GtkWidget* top = gtk_didivov_create_main_window(7, 7, c.width, c.height, 0);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(GTK_IS_WINDOW(top));
    int width = 0, height = 0;
    gtk_window_get_default_size(GTK_WINDOW(top), &width, &height);
    EXPECT_EQ(width, c.expectedWidth);
    EXPECT_EQ(height, c.expectedHeight);
    // The requisition is separate from the default size: it is 2 by 2 in all three cases, however
    // large the window opens.
    GtkRequisition requisition{};
    gtk_widget_size_request(top, &requisition);
    EXPECT_EQ(requisition.width, 2);
    EXPECT_EQ(requisition.height, 2);
    // Ending the viewer leaves the window itself alive, so each top-level window needs the second
    // call to be destroyed.
    EXPECT_EQ(gtk_didivov_destroy_widget(top), 0);
    gtk_widget_destroy(top);
  }

  GtkWidget* top = gtk_didivov_create_main_window(0, 0, 300, 200, 0);
  ASSERT_NE(top, nullptr);
  gtk_widget_show_all(top);
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(top, &host.record), 0);
  GdkEvent* close = gdk_event_new(GDK_DELETE);
  // gdk_event_free drops a reference on the event's window, so the event must own one; without
  // g_object_ref the widget's own reference would be lost. The window exists only because the
  // widget was shown before.
  close->any.window = GDK_WINDOW(g_object_ref(top->window));
  gtk_main_do_event(close);
  gdk_event_free(close);
  gtkTestDrain();
  // GTK destroys a window whose delete event nobody handles, so the checks below also show that
  // the event was taken and turned into one notification of kind 1.
  EXPECT_EQ(host.of(1).size(), 1u);
  // The window stays until its host ends the viewer.
  EXPECT_EQ(viewerOf(top)->getContainer(), top);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(top));
  EXPECT_EQ(gtk_didivov_destroy_widget(top), 0);
  gtk_widget_destroy(top);
}

TEST_F(gtkDidIvovWidgetTest, EmbeddingActions) {
  // 231 hides the widget and 230 shows it. 231 comes first so that 230 has a hidden widget to
  // bring back.
  const struct {
    unsigned number;
    bool handled;
  } cases[] = {{271, true}, {272, true}, {231, true}, {230, true}};
  for (const auto& c : cases) {
    wxZeruZarurereAction action(false, c.number);
    viewer().zeruZarurereVirtualCallBackAction(action);
    EXPECT_EQ(action.handled, c.handled) << c.number;
    if (c.number == 230 || c.number == 231) {
      EXPECT_EQ(GTK_WIDGET_VISIBLE(id) != 0, c.number == 230);
    }
  }
  GtkWidget* top = gtk_didivov_create_main_window(0, 0, 300, 200, 0);
  ASSERT_NE(top, nullptr);
  // Action 271 is handled for the child widget above, but left unhandled for a viewer that has a
  // main window of its own.
  wxZeruZarurereAction panel(false, 271);
  viewerOf(top)->zeruZarurereVirtualCallBackAction(panel);
  EXPECT_FALSE(panel.handled);
  EXPECT_EQ(gtk_didivov_destroy_widget(top), 0);
  gtk_widget_destroy(top);
}

// A message the host shows in the Message Logger reaches the --log file
// too, with the tag of its severity; a severity outside the logger's
// levels is refused with a line saying so.
TEST_F(gtkDidIvovWidgetTest, AShownLoggerMessageIsWrittenToTheLogFile) {
  oxTestTempDirectory dir("oxembedlog");
  const std::string logFile = (dir / "viewer.log").string();
  // The first argument stands in the program name's place. The log file has to be set before the
  // messages are sent, or they would not be in it.
  const char* argv[] = {"host", "--log", logFile.c_str()};
  ASSERT_EQ(gtk_didivov_process_command_line(id, 3, argv), 0);
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "show_logger_message 3 \"from the host, an error\""), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "show_logger_message 1 \"from the host, for information\""), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "show_logger_message 9 \"no such level\""), 1);
  // Runs before the file and the recorded messages are read, so that notifications still waiting
  // are delivered first.
  viewer().handleNotifications();
  const std::string written = readWholeFile(logFile);
  EXPECT_NE(written.find(" - E - "), std::string::npos) << written;
  EXPECT_NE(written.find("from the host, an error"), std::string::npos) << written;
  EXPECT_NE(written.find("from the host, for information"), std::string::npos) << written;
  // The leading dash is the end of the severity tag, so a line that merely quotes the refused text
  // does not count as a logged message.
  EXPECT_EQ(written.find("- no such level"), std::string::npos) << written;
  EXPECT_NE(written.find("the severity 9 is none of the logger's levels 1 to 7"), std::string::npos) << written;
  bool shown = false;
  for (const auto& n : host.of(7)) shown = shown || (n.value == 3 && n.text == "from the host, an error");
  EXPECT_TRUE(shown);
}

// A file name that is no UTF-8 reaches the log and the status bar with its
// bad bytes escaped, and Pango gets no invalid text.
TEST_F(gtkDidIvovWidgetTest, ANameThatIsNoUtf8IsShownEscaped) {
  int pangoWarnings = 0;
  // The handler takes Pango's warnings and criticals and counts them through the user pointer. It
  // has to be removed before the test returns, as it points to a local variable.
  const guint handler = g_log_set_handler(
      "Pango", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
      [](const gchar*, GLogLevelFlags, const gchar*, gpointer count) { ++*static_cast<int*>(count); }, &pangoWarnings);
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  // The bytes ff and fe occur in no valid UTF-8 text, so the name cannot be shown as it is.
  EXPECT_EQ(gtk_didivov_execute_command(id, "compare_files \xff\xfe b"), 1);
  // The status line of a file not found reaches the host's own bar.
  gtk_didivov_execute_command(id, "open_file \xff\xfe");
  // Gives the widgets time to lay out and draw the new text, which is when Pango would complain.
  gtkPumpFor(500);
  viewer().handleNotifications();
  g_log_remove_handler("Pango", handler);
  EXPECT_EQ(pangoWarnings, 0);
  bool escaped = false;
  // Every message must be valid UTF-8, and at least one must hold the name in quotes as eight
  // plain characters, a backslash, an x and two hex digits for each byte.
  for (const auto& n : host.of(7)) {
    EXPECT_TRUE(oxUtf8Text::isValid(n.text)) << n.text;
    escaped = escaped || n.text.find("\"\\xff\\xfe\"") != std::string::npos;
  }
  EXPECT_TRUE(escaped);
  bool statusEscaped = false;
  for (const auto& n : host.of(8)) {
    EXPECT_TRUE(oxUtf8Text::isValid(n.text)) << n.text;
    statusEscaped = statusEscaped || n.text.find("\\xff\\xfe") != std::string::npos;
  }
  EXPECT_TRUE(statusEscaped);
  for (const auto& n : host.of(9)) EXPECT_TRUE(oxUtf8Text::isValid(n.text)) << n.text;
}

}  // namespace
}  // namespace ox3::test
