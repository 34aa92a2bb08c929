#include "gui/panels/wxCustomStatusBarImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "gui/panels/wxCustomStatusBarText.h"
#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

// The host: the recording contents of the test window, which report their
// own size and count the interrupts.
class cStatusBarHost : public wxCustomStatusBarVirtual {
 public:
  explicit cStatusBarHost(gtkOxWidget* widget) : widget_(widget) {}
  void customStatusBarVirtualGetParentWindowDimension(int& width, int& height) override {
    widget_->getWidgetSize(width, height);
  }
  void customStatusBarVirtualInterruptOccurred() override { ++interrupts; }

  std::atomic<int> interrupts{0};

 private:
  gtkOxWidget* widget_;
};

// The logger's call-back, which carries the interrupted flag between the
// GUI thread and the workers, as the application's logger sink does.
class cInterruptSink : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned, const std::string&) override {}
  void loggerCallBackVirtualSetActionIsInterrupted(bool on) override { interrupted = on; }
  bool loggerCallBackVirtualCheckActionIsInterrupted() override { return interrupted; }

  std::atomic<bool> interrupted{false};
};

class wxCustomStatusBarImplWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    host = std::make_unique<cStatusBarHost>(owner);
    bar = new wxCustomStatusBarImpl(owner, *host);
    bar->logger().setLoggerCallBack(&sink);
  }
  void TearDown() override {
    if (bar != nullptr) bar->logger().setLoggerCallBack(nullptr);
    cControlWindowTest::TearDown();
  }
  void resizeHost(int width, int height) {
    gtk_window_resize(GTK_WINDOW(top->getGtkWidget()), width, height);
    ASSERT_TRUE(gtkPumpUntil([&] {
      int w, h;
      owner->getWidgetSize(w, h);
      return w == width && h == height;
    }));
  }
  bool shown() { return bar->checkWidgetIsShown(); }
  // The bar's bottom right corner lies on the host's.
  void expectInCorner() {
    int x, y, w, h, W, H;
    bar->getWidgetPositionAndSize(x, y, w, h);
    owner->getWidgetSize(W, H);
    EXPECT_EQ(x + w, W);
    EXPECT_EQ(y + h, H);
  }

  cInterruptSink sink;
  std::unique_ptr<cStatusBarHost> host;
  wxCustomStatusBarImpl* bar = nullptr;
};

TEST_F(wxCustomStatusBarImplWallClockTest, AMessageShowsTheBarInTheCornerUntilTheClearDelayEnds) {
  EXPECT_FALSE(bar->getFlagStatusBarShown());
  EXPECT_TRUE(bar->isHiddenOrShuttingDown());
  bar->setClearLogTimerDelay(0.3);
  ASSERT_TRUE(bar->printMessage(5, "Saved %%.", "a.txt"));
  ASSERT_TRUE(gtkPumpUntil([&] { return shown(); }));
  EXPECT_EQ(bar->getCurrentMessage(), "Saved a.txt.");
  EXPECT_EQ(bar->text().getLabel(), "Saved a.txt.");
  EXPECT_EQ(bar->getIconBitmapId(), 55u);
  EXPECT_EQ(bar->getLastSeverity(), 5u);
  EXPECT_FALSE(bar->interruptButton().getFlagShown());
  expectInCorner();
  EXPECT_TRUE(bar->isHiddenOrShuttingDown());  // the clear timer runs
  // The text is painted, centred in its cell: dark pixels reach below the
  // cell's middle.
  gtkPumpFor(100);
  int bx, by, tx, ty, tw, th, dark = 0, lowest = -1;
  bar->getWidgetPosition(bx, by);
  bar->text().getWidgetPositionAndSize(tx, ty, tw, th);
  for (int px = 0; px < tw; px += 1)
    for (int py = 0; py < th; py += 2) {
      const unsigned c = x.screenPixel(screenX + bx + tx + px, screenY + by + ty + py);
      if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 300) {
        ++dark;
        lowest = std::max(lowest, py);
      }
    }
  EXPECT_GT(dark, 10);
  EXPECT_GT(lowest, th / 2);

  // An empty message shows the stored one again; \" reads as a quote.
  ASSERT_TRUE(bar->printMessage(3, "", ""));
  EXPECT_EQ(bar->getCurrentMessage(), "Saved a.txt.");
  bar->printMessage(1, "Say \\\"hi\\\"", "");
  EXPECT_EQ(bar->getCurrentMessage(), "Say \"hi\"");
  EXPECT_EQ(bar->getIconBitmapId(), 50u);

  ASSERT_TRUE(gtkPumpUntil([&] { return !shown(); }));
  EXPECT_FALSE(bar->getFlagStatusBarShown());
}

// An error keeps the line against the messages that follow it at once,
// shown from the GUI thread or stored by others before the GUI thread
// looked, until its lock ends; the message after that shows.
TEST_F(wxCustomStatusBarImplWallClockTest, AnErrorKeepsTheLineUntilItsLockEnds) {
  bar->setClearLogTimerDelay(60);
  ASSERT_TRUE(bar->printMessage(3, "Refused.", ""));
  ASSERT_TRUE(bar->printMessage(1, "Parsed.", ""));
  EXPECT_EQ(bar->getCurrentMessage(), "Refused.");
  bar->printMessageThreadsafe(3, "Refused again.", "");
  bar->printMessageThreadsafe(5, "Parsed again.", "");
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getCurrentMessage() == "Refused again."; }));
  gtkPumpFor(100);
  EXPECT_EQ(bar->getCurrentMessage(), "Refused again.");
  ASSERT_TRUE(gtkPumpUntil([&] { return !bar->checkLogMessageIsLocked(); }));
  ASSERT_TRUE(bar->printMessage(1, "Parsed.", ""));
  EXPECT_EQ(bar->getCurrentMessage(), "Parsed.");
}

// A result that comes while an error holds the line shows once the lock
// ends, with no message after it: the line ends on the last result.
TEST_F(wxCustomStatusBarImplWallClockTest, TheLastMessageShowsOnceTheErrorsLockEnds) {
  bar->setClearLogTimerDelay(60);
  ASSERT_TRUE(bar->printMessage(3, "Export failed.", ""));
  ASSERT_TRUE(bar->printMessage(1, "Exported once.", ""));
  ASSERT_TRUE(bar->printMessage(1, "Exported twice.", ""));
  EXPECT_EQ(bar->getCurrentMessage(), "Export failed.");
  EXPECT_TRUE(gtkPumpUntil([&] { return bar->getCurrentMessage() == "Exported twice."; })) << bar->getCurrentMessage();
  EXPECT_TRUE(shown());
}

// A message another thread stored shows even when the bar hides before the
// GUI thread takes it, as at the end of the clear delay or at a resize of
// the host while hidden.
TEST_F(wxCustomStatusBarImplWallClockTest, AMessageQueuedBeforeTheBarHidesStillShows) {
  bar->setClearLogTimerDelay(60);
  bar->printMessageThreadsafe(3, "Refused.", "");
  bar->hideImpl();
  bar->setStatusBarPosition();
  ASSERT_TRUE(gtkPumpUntil([&] { return shown() && bar->getCurrentMessage() == "Refused."; }))
      << bar->getCurrentMessage();
}

TEST_F(wxCustomStatusBarImplWallClockTest, TheBarDrawsTheFrameOfItsFrameKind) {
  EXPECT_EQ(bar->getFrameKind(), oxSystemSettings::frame_shade);
  bar->setClearLogTimerDelay(60);
  ASSERT_TRUE(bar->printMessage(5, "Framed", ""));
  ASSERT_TRUE(gtkPumpUntil([&] { return shown(); }));
  int bx, by, bw, bh;
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  // The left edge of the frame against the free margin beside it (the
  // children start 5 pixels in).
  auto edgeDiffers = [&] {
    const int y = screenY + by + bh / 2;
    return x.screenPixel(screenX + bx + 1, y) != x.screenPixel(screenX + bx + 3, y);
  };
  EXPECT_TRUE(gtkPumpUntil(edgeDiffers));
  bar->setFrameKind(oxSystemSettings::frame_none);
  bar->redrawRequired(true, true);
  EXPECT_TRUE(gtkPumpUntil([&] { return !edgeDiffers(); }));
}

// The lines of a shown text.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// A message wider than the bar may grow is shown whole, in lines each of
// which fits the bar, and the text cell is given the room of all of them.
TEST_F(wxCustomStatusBarImplWallClockTest, TheWidthFollowsTheHostAndLongTextsShowWhole) {
  resizeHost(1000, 300);
  const std::string path = "/home/user/measurements/" + std::string(150, 'x') + "/run-0042.dat";
  bar->printMessage(1, "Saved %% to disk", path);
  ASSERT_TRUE(gtkPumpUntil([&] { return shown(); }));
  int x, y, w, h;
  bar->getWidgetPositionAndSize(x, y, w, h);
  EXPECT_LE(w, 650);
  expectInCorner();
  const auto expectWhole = [&](const std::string& said) {
    int available = 0, th0 = 0;
    bar->text().getWidgetSize(available, th0);
    const std::string& shownText = bar->getCurrentMessage();
    std::string joined;
    const std::vector<std::string> lines = linesOf(shownText);
    EXPECT_GT(lines.size(), 1u) << shownText;
    for (const std::string& line : lines) {
      EXPECT_LE(bar->measure(line), available) << line;
      joined += line;
    }
    std::string unbroken = said;
    unbroken.erase(std::remove(unbroken.begin(), unbroken.end(), ' '), unbroken.end());
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_EQ(joined, unbroken) << "every character, in order";
    int tw = 0, th = 0, lw = 0, lh = 0;
    bar->text().getWidgetSize(tw, th);
    bar->text().getWidgetTextExtent("Mg", lw, lh);
    EXPECT_GE(th, static_cast<int>(lines.size()) * lh) << "the text cell holds every line";
  };
  expectWhole("Saved " + path + " to disk");
  EXPECT_EQ(linesOf(bar->getCurrentMessage()).front(), "Saved") << "lines break at blanks";
  expectInCorner();

  // A shown bar never narrows for a shorter message.
  bar->printMessage(1, "ok", "");
  int w2, h2;
  bar->getWidgetSize(w2, h2);
  EXPECT_EQ(w2, w);
  expectInCorner();

  // Without a placeholder, a message of one long word is broken between
  // its characters.
  bar->printMessage(1, std::string(400, 'm'), "");
  expectWhole(std::string(400, 'm'));
  expectInCorner();
}

// A message that came while the host was narrow, as during a window's
// first layout, breaks into lines for the room the host gives once grown.
TEST_F(wxCustomStatusBarImplWallClockTest, AMessageFromANarrowHostBreaksAgainWhenTheHostGrows) {
  bar->setClearLogTimerDelay(60);
  resizeHost(200, 300);
  const std::string said = "\"abc\" is not a value: nothing was written to channel 2.";
  ASSERT_TRUE(bar->printMessage(3, "%%", said));
  ASSERT_GT(linesOf(bar->getCurrentMessage()).size(), 2u) << bar->getCurrentMessage();
  resizeHost(1000, 300);
  bar->setStatusBarPosition();
  EXPECT_EQ(bar->getCurrentMessage(), said);
  EXPECT_EQ(bar->text().getLabel(), said);
  expectInCorner();
}

TEST_F(wxCustomStatusBarImplWallClockTest, ProgressRowAndItsEnd) {
  bar->setClearLogTimerDelay(0.2);
  // 100 while hidden shows nothing.
  ASSERT_TRUE(bar->setProgress("Scanning", "", 100, true));
  gtkPumpFor(50);
  EXPECT_FALSE(shown());

  ASSERT_TRUE(bar->setProgress("Scanning %%", "COM1", 40, false));
  ASSERT_TRUE(gtkPumpUntil([&] { return shown() && bar->gauge().checkWidgetIsShown(); }));
  EXPECT_DOUBLE_EQ(bar->gauge().getFraction(), 0.4);
  EXPECT_FALSE(bar->interruptButton().getFlagEnabled());
  EXPECT_FALSE(bar->isHiddenOrShuttingDown());
  EXPECT_EQ(bar->getCurrentMessage(), "Scanning COM1");
  expectInCorner();

  // A warning waits for the next update; an error shows at once and keeps
  // the line for 2 s.
  bar->printMessage(5, "Slow port", "");
  EXPECT_EQ(bar->getCurrentMessage(), "Scanning COM1");
  bar->printMessage(3, "Port failed", "");
  EXPECT_EQ(bar->getCurrentMessage(), "Port failed");
  EXPECT_EQ(bar->getIconBitmapId(), 53u);
  bar->setProgress("Scanning %%", "COM2", 60, true);
  EXPECT_EQ(bar->getCurrentMessage(), "Port failed");
  EXPECT_TRUE(bar->interruptButton().getFlagEnabled());

  // Negative counts as beyond 100: the row stays full for the delay, then
  // everything hides.
  bar->setProgress("", "", -5, false);
  EXPECT_DOUBLE_EQ(bar->gauge().getFraction(), 1.0);
  EXPECT_TRUE(bar->interruptButton().getFlagEnabled());
  EXPECT_TRUE(bar->isHiddenOrShuttingDown());
  ASSERT_TRUE(gtkPumpUntil([&] { return !shown(); }));
  EXPECT_FALSE(bar->getFlagProgressShown());
  EXPECT_EQ(bar->getProgress(), 100u);
}

TEST_F(wxCustomStatusBarImplWallClockTest, InactiveOrDisabledIgnoresEverySetter) {
  bar->activateStatusBar(false);
  EXPECT_FALSE(bar->printMessage(1, "hidden", ""));
  EXPECT_FALSE(bar->setProgress("hidden", "", 10, true));
  bar->printMessageThreadsafe(1, "hidden", "");
  gtkPumpFor(50);
  EXPECT_FALSE(shown());
  bar->activateStatusBar(true);
  bar->printMessage(1, "visible", "");
  ASSERT_TRUE(gtkPumpUntil([&] { return shown(); }));
  bar->setFlagEnable(false);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(bar->setProgress("x", "", 10, true));
  bar->setFlagEnable(true);
  EXPECT_EQ(bar->getCurrentMessage(), "visible");

  const double delay = bar->getClearLogTimerDelay();
  bar->setClearLogTimerDelay(-1.0);
  bar->setClearLogTimerDelay(std::nan(""));
  EXPECT_EQ(bar->getClearLogTimerDelay(), delay);

  bar->lockLogMessage();
  EXPECT_TRUE(bar->checkLogMessageIsLocked());
}

// A worker reports progress and messages while the main loop runs, stops
// when the user presses Interrupt, and the button stays disabled for the
// rest of that display.
TEST_F(wxCustomStatusBarImplWallClockTest, AWorkerThreadIsInterruptedThroughTheButton) {
  bar->setClearLogTimerDelay(10.0);
  std::atomic<bool> stopped{false};
  std::atomic<int> steps{0};
  std::thread worker([&] {
    for (int i = 0; i < 2000 && !bar->logger().checkActionIsInterrupted(); ++i) {
      // One text width, so the bar stays where the click goes.
      bar->setProgressThreadsafe("Working", "", i % 90, true);
      if (i % 50 == 0) bar->printMessageThreadsafe(5, "Working", "");
      steps = i;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stopped = true;
  });
  ASSERT_TRUE(gtkPumpUntil([&] {
    return shown() && bar->interruptButton().getFlagShown() && bar->interruptButton().getFlagEnabled();
  }));
  EXPECT_EQ(bar->getCurrentMessage(), "Working");
  int bx, by, ix, iy;
  bar->getWidgetPosition(bx, by);
  bar->interruptButton().getWidgetPosition(ix, iy);
  x.click(screenX + bx + ix + 5, screenY + by + iy + 5);
  const bool done = gtkPumpUntil([&] { return stopped.load(); });
  worker.join();
  ASSERT_TRUE(done);
  EXPECT_LT(steps.load(), 1999);
  EXPECT_EQ(host->interrupts.load(), 1);
  gtkPumpFor(30);
  EXPECT_TRUE(sink.interrupted);
  bar->setProgress("Step %%", "late", 95, true);
  EXPECT_FALSE(bar->interruptButton().getFlagEnabled());
  // Hiding clears the flag for the next action.
  bar->hideImpl();
  EXPECT_FALSE(bar->logger().checkActionIsInterrupted());
}

}  // namespace
}  // namespace ox3::test
