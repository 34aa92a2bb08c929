#include "embed/viewer/wxDidIvovControlPanelCallbacks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/embed/controlPanelTestSupport.h"

namespace ox3::test {
namespace {

using namespace didIvovControlPanel;

class wxDidIvovControlPanelCallbacksTest : public controlPanelFixture {
 protected:
  void SetUp() override {
    controlPanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = panel->getCallbacksPage();
    ASSERT_NE(page, nullptr);
  }
  std::string messages() const { return textOf(page->getTextArea()); }
  // A curve action as the viewer raises it.
  void curveAction(unsigned number, bool exclusive) {
    wxZeruZarurereAction action(false, number);
    action.flagArgument = exclusive;
    action.setStringArgument("tran1", 0);
    action.setStringArgument("v(out)", 1);
    viewer().zeruZarurereVirtualCallBackAction(action);
  }
  void notifyViewer(unsigned type, const std::string& text, unsigned value) {
    viewer().pushNotification({type, text, value});
    gtkPumpUntil([] { return false; }, 50);
    viewer().handleNotifications();
  }

  // The notifications of these tests the host heard (the viewer logs on
  // its own as well).
  static size_t hostHeard(embedRecordingHost& host) {
    size_t count = 0;
    for (const embedNotification& n : host.of(7)) count += n.text == "before" || n.text == "after" || n.text == "cleared";
    return count;
  }

  cPanelCallbacks* page = nullptr;
};

TEST_F(wxDidIvovControlPanelCallbacksTest, EachCheckedCallBackWritesItsMessage) {
  // Nothing is registered before the first click: the host keeps its own.
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  notifyViewer(7, "before", 1);
  EXPECT_EQ(hostHeard(host), 1u);

  click(page->getBox(cPanelCallbacks::activatedEvent));
  curveAction(241, false);
  EXPECT_EQ(messages(),
            "The curve \"v(out)\" in section \"tran1\" was activated.\n"
            "           CTRL was pressed.\n"
            "           This occurred in the browser.\n");
  curveAction(236, true);  // not checked: nothing
  notifyViewer(7, "after", 1);
  EXPECT_EQ(hostHeard(host), 1u);
  EXPECT_EQ(messages(),
            "The curve \"v(out)\" in section \"tran1\" was activated.\n"
            "           CTRL was pressed.\n"
            "           This occurred in the browser.\n");

  click(page->getBox(cPanelCallbacks::highlightedEvent));
  click(page->getBox(cPanelCallbacks::unhighlightedEvent));
  click(page->getBox(cPanelCallbacks::notifyEvent));
  click(page->findButton(cPanelBase::clearEvent));
  curveAction(237, true);
  curveAction(238, true);
  curveAction(240, true);
  const struct {
    unsigned type;
    const char* text;
    unsigned value;
    const char* second;
  } notifications[] = {{0, "", 0, "undefined\n"},
                       {2, "", 0, "attach_button_activated\n"},
                       {5, "x", 3, ""},
                       {7, "log text", 2, "logger_message (2, log text)\n"},
                       {8, "status", 1, "status_bar_message (1, status)\n"},
                       {9, "reading", 40, "progress_message (40, reading)\n"},
                       {10, "/tmp/a.raw", 0, "file_opened (/tmp/a.raw)\n"},
                       {13, "", 0, "section_used_for_link_changed\n"}};
  std::string expected =
      "The curve \"v(out)\" in section \"tran1\" was highlighted.\n"
      "           All other curves were unhighlighted.\n"
      "           This occurred in the browser.\n"
      "The curve \"v(out)\" in section \"tran1\" was unhighlighted.\n"
      "           All other curves were unhighlighted too.\n"
      "The curve \"v(out)\" in section \"tran1\" was activated.\n";
  for (const auto& n : notifications) {
    notifyViewer(n.type, n.text, n.value);
    expected += std::string("Notification : \n") + n.second;
  }
  EXPECT_EQ(messages(), expected);

  // Every box clear: a record without call-backs, the host's not restored.
  for (long box : {cPanelCallbacks::notifyEvent, cPanelCallbacks::highlightedEvent, cPanelCallbacks::unhighlightedEvent,
                   cPanelCallbacks::activatedEvent})
    click(page->getBox(box));
  curveAction(240, true);
  notifyViewer(7, "cleared", 1);
  EXPECT_EQ(messages(), expected);
  EXPECT_EQ(hostHeard(host), 1u);
}

TEST_F(wxDidIvovControlPanelCallbacksTest, MessagesPastTheLimitStartAfresh) {
  const std::string highlighted = "The curve \"c\" in section \"s\" was highlighted.\n";
  page->addMessage(std::string(10000, 'a'));
  page->callbackCurveHighlighted("s", "c", 0, 0);
  EXPECT_EQ(messages(), std::string(10000, 'a') + highlighted);
  click(page->findButton(cPanelBase::clearEvent));
  page->addMessage(std::string(10001, 'a'));
  page->callbackCurveHighlighted("s", "c", 0, 0);
  EXPECT_EQ(messages(), highlighted);
}

TEST_F(wxDidIvovControlPanelCallbacksTest, APageThatGoesTakesItsRecordBack) {
  // A second panel of the same viewer, which registers and then goes while
  // the viewer lives on: the viewer must not call into the page after.
  auto* own = new wxDidIvovControlPanel(viewer().getExplorer(), viewer());
  click(own->getCallbacksPage()->getBox(cPanelCallbacks::notifyEvent));
  click(own->getCallbacksPage()->getBox(cPanelCallbacks::activatedEvent));
  notifyViewer(8, "seen", 0);
  const std::string seen = textOf(own->getCallbacksPage()->getTextArea());
  EXPECT_EQ(seen.substr(seen.size() - 45), "Notification : \nstatus_bar_message (0, seen)\n") << seen;
  delete own;
  notifyViewer(8, "after the page", 0);
  curveAction(241, false);

  // The page of the viewer's own panel, gone with the viewer.
  click(page->getBox(cPanelCallbacks::notifyEvent));
  ASSERT_EQ(gtk_didivov_destroy_widget(id), 0);
  id = nullptr;
  gtkTestDrain();
}

}  // namespace
}  // namespace ox3::test
