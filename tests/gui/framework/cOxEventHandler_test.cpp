/*
 * Checks event handlers, which queue events from worker threads and keep their own timers, and the
 * global timer whose thread wakes the handlers. A handler must first insert a timer by its number
 * and can then start and stop it; due timers and queued events are delivered when
 * processThreadAndTimerEvents runs. The global timer looks at each registered handler's next due
 * time, wakes those that are due and sleeps until the nearest one. Most tests call these steps
 * directly, with due times far in the future or set by hand, so that they need not wait. Those
 * that depend on the real clock come last.
 */
#include "gui/framework/cOxEventHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/dateAndTime.h"
#include "gui/framework/cOxGlobalEventTimer.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::cOxEventHandler;
using ox3::cOxGlobalEventTimer;
using ox3::get_steady_time_ms;

// The largest possible time, which a handler reports as its next due time once its timers have
// been cleared.
constexpr unsigned long long never = ~0ULL;

// A widget stand-in that records what reaches it.
class cRecordingHandler : public cOxEventHandler {
 public:
  explicit cRecordingHandler(cOxGlobalEventTimer& timer) : cOxEventHandler(timer) {}
  // The timer thread calls an override of this class, so the handler signs off here, while that
  // part of the object still exists.
  ~cRecordingHandler() { removeFromGlobalTimer(); }

  // Runs in the timer thread, hence the atomic counter. The log is a plain vector and is written
  // from the processing thread.
  void on_timerOccurredInThread() override { ++timerWakeUps; }
  // Runs in the thread that inserts the event, with the handler's mutex held. The hook lets a test
  // stretch or use that moment.
  void on_threadEventInserted() override {
    ++wakeUps;
    if (insertedHook) insertedHook();
  }
  void on_threadEvent(long id) override { log.push_back("thread " + std::to_string(id)); }
  void on_timerEvent(long id) override {
    log.push_back("timer " + std::to_string(id));
    if (timerHook) timerHook(id);
  }
  void on_delayedLayoutTimerEvent() override { log.push_back("layout"); }
  void on_dragFailedTimerEvent() override { log.push_back("drag failed"); }
  void on_leftDown(int x, int y) override { log.push_back("down " + std::to_string(x) + " " + std::to_string(y)); }
  void on_doubleLeftDown(int x, int y) override {
    log.push_back("double " + std::to_string(x) + " " + std::to_string(y));
  }
  void on_dialogShown(bool shown) override { log.push_back(shown ? "dialog shown" : "dialog hidden"); }
  void eventuallyRedraw(bool, bool) override {}
  void redrawRequired(bool, bool) override {}
  std::string getWidgetLabel() const override { return "recorder"; }

  std::atomic<int> timerWakeUps{0};
  std::atomic<int> wakeUps{0};
  std::vector<std::string> log;
  std::function<void()> insertedHook;
  std::function<void(long)> timerHook;
};

// Reads the stored next due time under the handler's mutex; valid tells whether a timer is behind
// it.
unsigned long long nextDue(cOxEventHandler& handler, bool& valid) {
  unsigned long long due = 0;
  handler.getNextTimerEventMutex(due, valid);
  return due;
}

TEST(cOxEventHandlerTimers, InsertStartStopAndRegistration) {
  cOxGlobalEventTimer timer;
  // Lets a start register the handler. Without this flag a start wakes the handler directly
  // instead.
  timer.setFlagHasGlobalTimer(true);
  cRecordingHandler handler(timer);

  handler.startEventTimer(5, 100, false);  // never inserted
  EXPECT_FALSE(handler.getFlagRegistered());
  EXPECT_FALSE(handler.checkTimerIsRunning(5));

  handler.insertTimerEvent(14);  // reserved for the delayed layout
  handler.startEventTimer(14, 100, true);
  EXPECT_FALSE(handler.getFlagRegistered());

  // The second insertion of 5 must not create a twin: after a single stop the next due time moves
  // on to timer 6.
  handler.insertTimerEvent(5);
  handler.insertTimerEvent(5);
  handler.insertTimerEvent(6);
  handler.startEventTimer(5, 100000, false);
  handler.startEventTimer(6, 200000, false);
  EXPECT_TRUE(handler.getFlagRegistered());
  EXPECT_EQ(timer.getNumberOfHandlers(), 1u);
  bool valid = false;
  const unsigned long long due5 = nextDue(handler, valid);
  EXPECT_TRUE(valid);
  // Of the two running timers the nearer one counts, here the one due in 100000 ms.
  EXPECT_NEAR(double(due5), double(get_steady_time_ms() + 100000), 50.0);

  EXPECT_TRUE(handler.stopTimer(5));
  EXPECT_FALSE(handler.checkTimerIsRunning(5));
  // Stopping 5 recomputes the due time at once: timer 6 was started for 200000 ms, which is 100000
  // later.
  EXPECT_NEAR(double(nextDue(handler, valid)), double(due5 + 100000), 50.0);
  EXPECT_TRUE(valid);
  handler.removeTimerEvent(6);
  nextDue(handler, valid);
  EXPECT_FALSE(valid);
  EXPECT_TRUE(handler.getFlagRegistered());  // stays registered while stopped

  // The call only ever raises the flag and does not clear it, so one flag can gather the answer of
  // several handlers. It has to start as false.
  bool any = true;
  handler.checkForRunningTimers(any);
  EXPECT_TRUE(any);
  any = false;
  handler.checkForRunningTimers(any);
  EXPECT_FALSE(any);

  handler.startEventTimer(5, 100000, true);
  EXPECT_TRUE(handler.clearTimerEvents());
  EXPECT_EQ(nextDue(handler, valid), never);
  EXPECT_FALSE(valid);
  bool left = true;
  // The result tells whether a timer is still running; the argument tells whether thread events
  // are left.
  EXPECT_FALSE(handler.processThreadAndTimerEvents(left));
  handler.startEventTimer(5, 10, false);  // gone with the clear
  EXPECT_FALSE(handler.checkTimerIsRunning(5));
}

TEST(cOxEventHandlerTimers, WithoutTimerThreadAStartWakesAtOnce) {
  cOxGlobalEventTimer timer;
  cRecordingHandler handler(timer);
  handler.insertTimerEvent(7);
  handler.startEventTimer(7, 50, true);
  // With no thread to watch the due time, the start itself wakes the handler so that it can take
  // care of its timers.
  EXPECT_EQ(handler.wakeUps, 1);
  EXPECT_FALSE(handler.getFlagRegistered());
  EXPECT_EQ(timer.getNumberOfHandlers(), 0u);
}

TEST(cOxEventHandlerTimers, RecordReArmsFromTheCheck) {
  ox3::oxEventHandler::cOxTimerEvent record{3};
  EXPECT_FALSE(record.checkTimerEventOccurred(1000));
  // The arguments are the interval, the single-shot flag and the first due time.
  record.startTimer(100, false, 1100);
  EXPECT_FALSE(record.checkTimerEventOccurred(1099));
  EXPECT_TRUE(record.checkTimerEventOccurred(1350));
  // The check at 1350 comes 250 late. The next due time is 1350 + 100, not 1200, so missed periods
  // do not fire in a burst.
  EXPECT_EQ(record.dueTime, 1450u);  // from the late check, no catch-up
  EXPECT_TRUE(record.running);
  record.startTimer(100, true, 1500);
  // The due time itself already counts as reached, and a single shot stops there.
  EXPECT_TRUE(record.checkTimerEventOccurred(1500));
  EXPECT_FALSE(record.running);
}

TEST(cOxEventHandlerThreadEvents, DeliveredInOrderAndRemovable) {
  cOxGlobalEventTimer timer;
  cRecordingHandler handler(timer);
  std::thread worker([&] {
    handler.insertThreadEvent(100001);
    handler.insertThreadEvent(42);
    handler.insertThreadEvent(100001);
  });
  worker.join();
  // Each insertion wakes the handler once, and equal numbers are not merged: 100001 is delivered
  // twice, in its place.
  EXPECT_EQ(handler.wakeUps, 3);
  bool left = true;
  EXPECT_FALSE(handler.processThreadAndTimerEvents(left));
  EXPECT_FALSE(left);
  EXPECT_EQ(handler.log, std::vector<std::string>({"thread 100001", "thread 42", "thread 100001"}));

  handler.log.clear();
  handler.insertThreadEvent(8);
  handler.insertThreadEvent(9);
  handler.insertThreadEvent(8);
  // Removes both queued copies of 8, not just the first.
  EXPECT_FALSE(handler.removeThreadEvent(8));
  handler.processThreadAndTimerEvents(left);
  EXPECT_EQ(handler.log, std::vector<std::string>({"thread 9"}));
  handler.insertThreadEvent(9);
  handler.clearThreadEvents();
  handler.log.clear();
  handler.processThreadAndTimerEvents(left);
  EXPECT_TRUE(handler.log.empty());
}

// A worker still inside its insertion (mutex held) when the GUI thread
// processes: the event must be delivered by this call, not stranded.
TEST(cOxEventHandlerThreadEvents, BusyMutexDoesNotStrandEvents) {
  cOxGlobalEventTimer timer;
  cRecordingHandler handler(timer);
  std::atomic<bool> inside{false};
  // inside is set while the worker holds the mutex, so the processing below surely starts during
  // the insertion. The sleep of 80 ms keeps the mutex busy long enough for the two to meet.
  handler.insertedHook = [&] {
    inside = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
  };
  std::thread worker([&] { handler.insertThreadEvent(238); });
  while (!inside) std::this_thread::yield();
  bool left = true;
  handler.processThreadAndTimerEvents(left);
  worker.join();
  EXPECT_FALSE(left);
  EXPECT_EQ(handler.log, std::vector<std::string>({"thread 238"}));
}

// The timer thread only try-locks: a handler whose mutex is busy is skipped
// and leaves the sleep time to the others.
TEST(cOxGlobalEventTimerPass, SleepFollowsTheNearestDueTime) {
  cOxGlobalEventTimer timer;
  // Declared after the timer and so destroyed before it: their destructors still find a living
  // timer to sign off from.
  cRecordingHandler near(timer), busy(timer), far(timer);
  timer.insertHandler(&near);
  // Set by hand, as the test inserts the handler directly instead of starting a timer. The second
  // insertion leaves the count at 1.
  near.setFlagRegistered(true);
  timer.insertHandler(&near);
  EXPECT_EQ(timer.getNumberOfHandlers(), 1u);
  timer.checkTimersInThread();
  EXPECT_EQ(timer.getSleepTime(), 1000u);  // nobody due: the loop clamps to 30

  const unsigned long long now = get_steady_time_ms();
  // Due times are written straight into the handler, with true marking them as valid. A due time
  // 25 ms ahead gives a sleep of about 25 ms.
  near.setNextTimerEventMutex(now + 25, true);
  timer.checkTimersInThread();
  EXPECT_NEAR(double(timer.getSleepTime()), 25.0, 3.0);
  near.setNextTimerEventMutex(now + 5000, true);
  timer.checkTimersInThread();
  EXPECT_GE(timer.getSleepTime(), 1000u);

  timer.insertHandler(&busy);
  busy.setFlagRegistered(true);
  // busy is due in 12 ms and near in 40. The pass below runs while the mutex of busy is held, so
  // busy is left out and the sleep follows near; had it been counted, the result would be about
  // 12.
  busy.setNextTimerEventMutex(now + 12, true);
  near.setNextTimerEventMutex(now + 40, true);
  unsigned long long seenInsidePass = 0;
  busy.insertedHook = [&] {  // runs with busy's mutex held
    timer.checkTimersInThread();
    seenInsidePass = timer.getSleepTime();
  };
  busy.insertThreadEvent(1);
  EXPECT_NEAR(double(seenInsidePass), 40.0, 3.0);
  busy.insertedHook = nullptr;

  timer.insertHandler(&far);
  far.setFlagRegistered(true);
  // Nothing processes far between the passes, so its due time stays and both passes wake it. near
  // is 40 ms away and is not woken.
  far.setNextTimerEventMutex(now, true);  // due: woken on every pass
  timer.checkTimersInThread();
  timer.checkTimersInThread();
  EXPECT_EQ(far.timerWakeUps, 2);
  EXPECT_EQ(near.timerWakeUps, 0);

  // A null handler is ignored: the count stays at near, busy and far.
  timer.insertHandler(nullptr);
  EXPECT_EQ(timer.getNumberOfHandlers(), 3u);
  timer.removeHandler(&busy);
  EXPECT_FALSE(busy.getFlagRegistered());
  timer.stopTimerThread();
  EXPECT_TRUE(timer.checkThreadStopped());
  cRecordingHandler late(timer);
  timer.insertHandler(&late);  // refused while stopping
  EXPECT_EQ(timer.getNumberOfHandlers(), 2u);
}

TEST(cOxGlobalEventTimerState, DialogCounterAndDestruction) {
  auto timer = std::make_unique<cOxGlobalEventTimer>();
  // Reporting a closed dialog when none is open must not take the counter below zero. At -1, the
  // two openings and one closing that follow would end at 0 instead of 1, and the flag would be
  // wrong.
  timer->setFlagDialogIsShown(false);
  EXPECT_FALSE(timer->getFlagDialogIsShown());
  cRecordingHandler handler(*timer);
  handler.onEvtDialogShown(true);
  handler.onEvtDialogShown(true);
  handler.onEvtDialogShown(false);
  EXPECT_TRUE(timer->getFlagDialogIsShown());
  handler.onEvtDialogShown(false);
  EXPECT_FALSE(timer->getFlagDialogIsShown());
  EXPECT_EQ(handler.log.size(), 4u);
  handler.onEvtContextMenuShown(true);
  EXPECT_TRUE(timer->getFlagContextMenuIsShown());
  EXPECT_TRUE(timer->compareThreadId());

  EXPECT_TRUE(handler.getFlagLogWidget());
  // The global timer is itself the logger of its handlers. With logging switched off for the
  // widget, logger() still returns a usable reference, but to another object.
  EXPECT_EQ(&handler.logger(), static_cast<ox3::cOxLogger*>(timer.get()));
  handler.setFlagEnableLoggerForWidget(false);
  EXPECT_FALSE(handler.getFlagLogWidget());
  EXPECT_NE(&handler.logger(), static_cast<ox3::cOxLogger*>(timer.get()));
  handler.setFlagEnableLoggerForWidget(true);
  EXPECT_TRUE(handler.getFlagLogWidget());

  timer->setFlagHasGlobalTimer(true);
  handler.insertTimerEvent(1);
  handler.startEventTimer(1, 100000, false);
  EXPECT_TRUE(handler.getFlagRegistered());
  EXPECT_TRUE(handler.checkIfTimerEventIsHandledCorrectly());
  handler.removeFromGlobalTimer();
  // Registered again so that the handler is known to the timer when the timer is destroyed. Here
  // the handler outlives the timer, the reverse of the other tests.
  timer->insertHandler(&handler);
  handler.setFlagRegistered(true);
  timer.reset();  // the records go, and with them the registered flags
  EXPECT_FALSE(handler.getFlagRegistered());
}

// Everything that waits on the real clock, in one place (margins >= 80 ms).
TEST(cOxEventHandlerWallClockTest, TimersDoubleClicksAndTheTimerThread) {
  cOxGlobalEventTimer timer;
  cRecordingHandler handler(timer);
  bool left = false;

  // Periodic 100 ms timer processed 250 ms late fires once; a single shot
  // stops and can be started again; a handler may stop or restart itself.
  handler.insertTimerEvent(1);
  handler.insertTimerEvent(2);
  handler.insertTimerEvent(3);
  handler.insertDelayedLayoutTimerEvent();
  // The global timer flag is not set, so no thread takes part in this first half; timers fire when
  // the test processes them.
  handler.startEventTimer(1, 100, false);
  handler.startEventTimer(2, 100, true);
  handler.startEventTimer(3, 100, false);
  handler.startDelayedLayoutTimer();
  // Timer 3 restarts itself from inside its own event. The new interval of 5000 ms must not be
  // overwritten by the usual re-arming with 100.
  handler.timerHook = [&](long id) {
    if (id == 3) handler.startEventTimer(3, 5000, false);
  };
  EXPECT_TRUE(handler.processThreadAndTimerEvents(left));  // nothing due yet
  EXPECT_TRUE(handler.log.empty());
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  const unsigned long long before = get_steady_time_ms();
  EXPECT_TRUE(handler.processThreadAndTimerEvents(left));
  EXPECT_EQ(handler.log, std::vector<std::string>({"timer 1", "timer 2", "timer 3", "layout"}));
  EXPECT_FALSE(handler.checkTimerIsRunning(2));
  EXPECT_FALSE(handler.checkTimerIsRunning(14));
  bool valid = false;
  // Timer 1 was re-armed from the moment of processing and is again the nearest.
  EXPECT_NEAR(double(nextDue(handler, valid)), double(before + 100), 20.0);
  handler.stopTimer(1);
  EXPECT_NEAR(double(nextDue(handler, valid)), double(before + 5000), 20.0);  // the restarted 3
  EXPECT_TRUE(handler.checkTimerIsRunning(3));
  handler.log.clear();
  // Now each timer stops itself from its own event. The periodic timer 1 must stay stopped and not
  // be re-armed afterwards.
  handler.timerHook = [&](long id) { handler.stopTimer(id); };
  handler.startEventTimer(1, 80, false);
  handler.startEventTimer(2, 80, true);

  // Double clicks: within 400 ms and 10 pixels, reported at the first press.
  handler.onEvtLeftDown(20, 20);
  // 10 pixels away on both axes still counts as the same place, so this press is a double click,
  // reported at (20, 20). The next press at column 41 is a single one.
  handler.onEvtLeftDown(30, 10);
  handler.onEvtLeftDown(41, 10);
  std::this_thread::sleep_for(std::chrono::milliseconds(90));
  EXPECT_TRUE(handler.processThreadAndTimerEvents(left));  // 3 still runs
  EXPECT_FALSE(handler.checkTimerIsRunning(1));
  // Together with the 90 ms above, at least 430 ms have passed since the last press, more than the
  // 400 ms allowed for a double click.
  std::this_thread::sleep_for(std::chrono::milliseconds(340));
  handler.onEvtLeftDown(20, 20);
  EXPECT_EQ(handler.log, std::vector<std::string>({"down 20 20", "double 20 20", "down 41 10", "timer 1",
                                                    "timer 2", "down 20 20"}));

  // A left press on another widget in between: two single presses, as on
  // two buttons pressed in turn; the other widget's press is single too.
  cRecordingHandler other(timer);
  handler.log.clear();
  handler.onEvtLeftDown(60, 60);
  other.onEvtLeftDown(60, 60);
  handler.onEvtLeftDown(60, 60);
  other.onEvtLeftDown(60, 60);
  EXPECT_EQ(handler.log, std::vector<std::string>({"down 60 60", "down 60 60"}));
  EXPECT_EQ(other.log, std::vector<std::string>({"down 60 60", "down 60 60"}));

  // The timer thread wakes a due handler within a pass or two.
  timer.setFlagHasGlobalTimer(true);
  handler.log.clear();
  handler.timerHook = nullptr;
  // With the flag set, this start registers the handler and the timer thread begins to watch it.
  handler.startEventTimer(2, 80, true);
  EXPECT_TRUE(handler.getFlagRegistered());
  EXPECT_EQ(handler.timerWakeUps, 0);
  const auto start = std::chrono::steady_clock::now();
  // Polls for at most 2 seconds, so a thread that never wakes the handler fails the checks below
  // instead of hanging the test.
  while (handler.timerWakeUps == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // Timer 2 runs for 80 ms; the lower bound allows for rounding and the upper one for the thread's
  // sleep between passes.
  EXPECT_GE(waited.count(), 70);
  EXPECT_LT(waited.count(), 80 + 200);
  // The thread merely wakes the handler. The timer event itself is delivered here, in the calling
  // thread.
  handler.processThreadAndTimerEvents(left);
  EXPECT_EQ(handler.log, std::vector<std::string>({"timer 2"}));
  // Clearing the flag ends the timer thread, which has stopped by the time the call returns.
  timer.setFlagHasGlobalTimer(false);
  EXPECT_TRUE(timer.checkThreadStopped());
}

gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer data) {
  // Double clicks are the framework's own: only plain presses go on.
  if (event->type == GDK_BUTTON_PRESS && event->button == 1)
    static_cast<cOxEventHandler*>(data)->onEvtLeftDown(int(event->x), int(event->y));
  // TRUE tells GTK that the event is dealt with, so it is not passed on to other handlers.
  return TRUE;
}

// Presses through the X server: the second within 400 ms is a double click
// at the first position, a later one a plain press again.
TEST(cOxEventHandlerGdkWallClockTest, DoubleClicksFromRealButtonPresses) {
  OX_REQUIRE_DISPLAY();
  cOxGlobalEventTimer timer;
  cRecordingHandler handler(timer);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 100, 100);
  // GTK delivers button signals only for events the window has asked for.
  gtk_widget_add_events(window, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  g_signal_connect(window, "button-press-event", G_CALLBACK(onButtonPress), &handler);
  gtk_widget_show(window);
  ox3::test::gtkTestDrain();
  // Presses, releases and then runs the event loop until the log has grown, at most 200 rounds
  // with a pause of 1 ms each. Waiting for every press keeps the next one from overtaking it. An
  // ASSERT in here ends the lambda, not the test.
  auto click = [&](int x, int y) {
    const size_t before = handler.log.size();
    ASSERT_TRUE(gdk_test_simulate_button(window->window, x, y, 1, GdkModifierType(0), GDK_BUTTON_PRESS));
    ASSERT_TRUE(gdk_test_simulate_button(window->window, x, y, 1, GDK_BUTTON1_MASK, GDK_BUTTON_RELEASE));
    for (int i = 0; i < 200 && handler.log.size() == before; ++i) {
      gdk_flush();
      gtk_main_iteration_do(FALSE);
      g_usleep(1000);
    }
  };
  click(20, 30);
  // 5 pixels away and well within 400 ms, hence a double click at the first position (20, 30).
  click(25, 35);
  // Lets the 400 ms run out, so that the last press counts as a plain one although it is close by.
  std::this_thread::sleep_for(std::chrono::milliseconds(480));
  click(22, 31);
  // The signal holds a bare pointer to handler, so the window has to go before the handler does.
  gtk_widget_destroy(window);
  ox3::test::gtkTestDrain();
  EXPECT_EQ(handler.log, std::vector<std::string>({"down 20 30", "double 20 30", "down 22 31"}));
}

}  // namespace
