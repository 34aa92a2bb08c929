/*
 * Checks what a registered host hears of the viewer, and when. A test registers a recording host
 * under the fixture's id, provokes notifications through viewer calls, and reads back what the
 * host kept by type number. Pushed entries wait in a queue until a delivery runs, started by a
 * callback action, by handleNotifications() or by the GTK loop. Registration therefore has to come
 * before the delivery a test wants to observe.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/embed/embedTestSupport.h"

namespace ox3::test {
namespace {

class wxDidIvovWidgetWrapperNotificationsTest : public embedViewerFixture {};

// The host re-registers from inside notify, as a page does when its viewer
// is attached or detached: the call answers at once and the new record
// serves every later delivery, while the running one ends with the old.
TEST_F(wxDidIvovWidgetWrapperNotificationsTest, RegistrationFromInsideNotifyTakesEffectAfterTheDelivery) {
  embedRecordingHost first, second;
  // Starts at -1 so that the later check for 0 also proves that the handler ran.
  int answer = -1;
  first.onNotify = [&](const _ox_didivov_callback_notification_type& n) {
    if (n.type == 2) answer = gtk_didivov_register_callback(id, &second.record);
    return 1;
  };
  ASSERT_EQ(gtk_didivov_register_callback(id, &first.record), 0);
  // Queued ahead so that the delivery set off by 176 carries a second notification; both must
  // reach the first host although it registers the second during that delivery.
  viewer().pushNotification({10, "queued.csv", 0});
  viewer().zeruZarurereVirtualCallBackAction(176u);
  EXPECT_EQ(answer, 0);
  ASSERT_EQ(first.of(2).size(), 1u);
  EXPECT_EQ(first.of(10).size(), 1u);
  EXPECT_TRUE(second.received.empty());

  // 177 arrives as type 3, just as 176 arrived as type 2, and it carries no text and the value 0.
  viewer().zeruZarurereVirtualCallBackAction(177u);
  EXPECT_TRUE(first.of(3).empty());
  ASSERT_EQ(second.of(3).size(), 1u);
  EXPECT_EQ(second.of(3)[0].text, "");
  EXPECT_EQ(second.of(3)[0].value, 0u);

  // A null record from inside notify clears once the delivery is over.
  second.onNotify = [&](const _ox_didivov_callback_notification_type&) {
    answer = gtk_didivov_register_callback(id, nullptr);
    return 1;
  };
  viewer().zeruZarurereVirtualCallBackAction(176u);
  EXPECT_EQ(answer, 0);
  EXPECT_FALSE(viewer().checkNotificationsCallbackIsEnabled());
}

TEST_F(wxDidIvovWidgetWrapperNotificationsTest, QueueIsDeliveredInOrderOnTheGuiThreadAndDroppedWithoutHost) {
  gtkTestDrain();
  viewer().pushNotification({9, "dropped", 5});
  // With no host registered this empties the queue; a surviving entry would reach the host below
  // as a fourth type 9 notification.
  viewer().handleNotifications();
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  std::thread worker([&] {
    for (unsigned i = 1; i <= 3; ++i) viewer().pushNotification({9, "step " + std::to_string(i), i * 10});
  });
  worker.join();
  // Nothing here calls handleNotifications(), so the pushes from the worker must get the GUI loop
  // to deliver by itself.
  ASSERT_TRUE(gtkPumpUntil([&] { return host.of(9).size() >= 3; }));
  // The wait above ends at three, so draining once more lets a surplus notification show up before
  // the exact count.
  gtkTestDrain();
  const auto progress = host.of(9);
  ASSERT_EQ(progress.size(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(progress[i].text, "step " + std::to_string(i + 1));
    EXPECT_EQ(progress[i].value, (i + 1) * 10);
    EXPECT_TRUE(progress[i].onGuiThread);
  }
}

TEST_F(wxDidIvovWidgetWrapperNotificationsTest, RelaysBecomeNotifications) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  // Only the first %% is replaced, so "%% and %%" with "one" gives "one and %%"; without a marker
  // the text is left out.
  const struct {
    const char* format;
    const char* text;
    const char* expected;
  } cases[] = {{"The file \"%%\" was not found.", "a.csv", "The file \"a.csv\" was not found."},
               {"no marker", "x", "no marker"},
               {"%% and %%", "one", "one and %%"}};
  for (const auto& c : cases) viewer().zeruZarurereVirtualStatusBarMessage(2, c.format, c.text);
  viewer().zeruZarurereVirtualLogProgress("Parsing", "detail", 40, true);
  viewer().handleFileOpened("/tmp/opened.raw");
  viewer().logger().errorMsg("embed relay error");
  viewer().handleNotifications();
  const auto status = host.of(8);
  ASSERT_EQ(status.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(status[i].text, cases[i].expected);
    EXPECT_EQ(status[i].value, 2u);
  }
  ASSERT_EQ(host.of(9).size(), 1u);
  EXPECT_EQ(host.of(9)[0].text, "Parsing");
  EXPECT_EQ(host.of(9)[0].value, 40u);
  ASSERT_EQ(host.of(10).size(), 1u);
  EXPECT_EQ(host.of(10)[0].text, "/tmp/opened.raw");
  bool logged = false;
  // Other log lines may arrive as type 7 too, so one with value 3 that contains the message is
  // enough.
  for (const auto& n : host.of(7)) logged = logged || (n.value == 3 && n.text.find("embed relay error") != std::string::npos);
  EXPECT_TRUE(logged);
}

// The viewer's host notifications without a name of their own follow the
// named types, text and value (its low 32 bits) kept; the open-file button
// is the host's once it takes notifications.
TEST_F(wxDidIvovWidgetWrapperNotificationsTest, UnnamedNotificationsAndTheOpenFileButtonReachTheHost) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  const unsigned unnamed[] = {305, 306, 307};
  for (unsigned k = 0; k < 3; ++k) {
    wxZeruZarurereAction action(false, unnamed[k], "net" + std::to_string(k));
    // For k = 2 the argument is 0x100000002, of which the host receives 2.
    action.setIntArgument(0x100000000LL + k, 0);
    viewer().zeruZarurereVirtualCallBackAction(action);
  }
  wxZeruZarurereAction button(false, 178);
  viewer().zeruZarurereVirtualCallBackAction(button);
  viewer().handleNotifications();
  for (unsigned k = 0; k < 3; ++k) {
    // 305, 306 and 307 arrive as types 14, 15 and 16.
    const auto received = host.of(14 + k);
    ASSERT_EQ(received.size(), 1u) << k;
    EXPECT_EQ(received[0].text, "net" + std::to_string(k));
    EXPECT_EQ(received[0].value, k);
  }
  EXPECT_EQ(host.of(4).size(), 1u);
}

}  // namespace
}  // namespace ox3::test
