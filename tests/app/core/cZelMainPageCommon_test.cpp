/*
 * Runs the main frame and its controller on a real GTK display with scripted devices, and checks
 * the messages, status bar texts, device writes and files that follow from cZelAction requests.
 * The fixture builds a new window below a temporary HOME for each test. Requests enter through
 * zelVirtualCallBack() or executeActionCommon(), and messages and results of devices through
 * executeCallBackActionFromThread(). Part of the outcome arrives through the main loop, so the
 * tests pump it until a condition holds or time runs out. A modal dialog blocks the call that
 * opens it, so its answer is scheduled beforehand.
 */
#include "app/core/cZelMainPageCommon.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/core/gtkTuvoMainFrame.h"
#include "app/pages/cZelTabs.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::test::gtkPumpUntil;
using zelGuiMainData::cMessage;

// A directly driven device (a serial line) that records what the
// controller asks of it.
class scriptedDevice : public ox3::cDevice {
 public:
  // Kind 18 is one the page gives writes to; tests that need another path replace the kind
  // afterwards.
  scriptedDevice() { mInterfaceType = static_cast<zel::device_interface_type>(18); }
  bool deviceVirtualWriteData(const std::vector<ox3::cDeviceProperty>& properties,
                              const ox3::device::cWriteDataOptions&) override {
    // Refusing comes before recording, so the list holds accepted writes only.
    if (refuses) return false;
    writes.push_back(properties);
    return true;
  }
  // An assignment, not a comparison: it notes that reading began and returns true.
  bool deviceVirtualStartReadingOfData() override { return reading = true; }
  bool deviceVirtualStopReadingOfData() override {
    reading = false;
    return true;
  }
  bool deviceVirtualCheckCanBeRemoved() override { return true; }
  // Names module 0 and its channel 3, as a module's description names it.
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    // False means that no name was filled in: only slot 0 is known, and of its channels only
    // number 3.
    if (property.slotIndex != 0) return false;
    if (property.type == ox3::deviceProperty::type_module_row) property.name = "DO164-10v805ARU";
    else if (property.type == ox3::deviceProperty::type_channel_name_row && property.channelIndex == 3)
      property.name = "Channel 3";
    else
      return false;
    return true;
  }

  // One entry for each accepted call, holding all the properties given in that call.
  std::vector<std::vector<ox3::cDeviceProperty>> writes;
  bool reading = false;
  bool refuses = false;  // its queue takes no write
};

// The first GTK window with that title, searched for a widget.
GtkWidget* findInWindow(const std::string& title, const std::function<bool(GtkWidget*)>& match) {
  // Held in a std::function and captured by reference so that the lambda can call itself. A widget
  // is tested before its children, so a container can match too.
  std::function<GtkWidget*(GtkWidget*)> search = [&](GtkWidget* widget) -> GtkWidget* {
    if (match(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
      found = search(GTK_WIDGET(c->data));
    // GTK hands out a new list that the caller frees, while the widgets in it still belong to
    // their container.
    g_list_free(children);
    return found;
  };
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w != nullptr && found == nullptr; w = w->next) {
    const gchar* t = gtk_window_get_title(GTK_WINDOW(w->data));
    // A window may have no title, and comparing a string with null is undefined. If the first
    // window of that title has no match, the search goes on to the next one.
    if (t != nullptr && title == t) found = search(GTK_WIDGET(w->data));
  }
  g_list_free(windows);
  return found;
}

bool isButton(GtkWidget* w, const std::string& label) {
  // A button without a text label returns null, which must not reach the comparison.
  return GTK_IS_BUTTON(w) && gtk_button_get_label(GTK_BUTTON(w)) != nullptr &&
         label == gtk_button_get_label(GTK_BUTTON(w));
}

// Answers the modal dialog with that title from the main loop: types the
// text into its entry (when given) and clicks the button.
void answerDialog(const std::string& title, const std::string& button, const std::string& text,
                  int* asked) {
  // Holds copies of the texts, because the timer runs after answerDialog() has returned. The
  // counter is only pointed to, so it has to outlive the timer.
  struct answer {
    std::string title, button, text;
    int* asked;
  };
  // Tries again every 50 ms for as long as the callback returns TRUE. GLib takes a plain function
  // pointer, so the lambda captures nothing and gets its state through the data pointer.
  g_timeout_add(
      50,
      [](gpointer data) -> gboolean {
        auto* a = static_cast<answer*>(data);
        GtkWidget* target = findInWindow(a->title, [&](GtkWidget* w) { return isButton(w, a->button); });
        if (target == nullptr) return TRUE;  // not open yet
        // The text has to be in the entry before the click, which ends the dialog.
        if (!a->text.empty())
          if (GtkWidget* entry = findInWindow(a->title, [](GtkWidget* w) { return GTK_IS_ENTRY(w); }))
            gtk_entry_set_text(GTK_ENTRY(entry), a->text.c_str());
        // Counted before the click, so the number is right by the time the blocked call returns to
        // the test.
        ++*a->asked;
        gtk_button_clicked(GTK_BUTTON(target));
        // Freed only on the path that returns FALSE, after which GLib does not call again.
        delete a;
        return FALSE;
      },
      new answer{title, button, text, asked});
}

// Builds the application root, the main frame and its controller for each test, and offers short
// ways to add devices, build writes and look up messages. Devices belong to the main data and the
// controller is reached through the window, so neither pointer may be used after TearDown().
class ZelMainPageCommon : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    // Set before the root and the window exist, so that whatever they read or write below HOME
    // stays in the temporary folder.
    environment_.set("HOME", home_.string());
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr);
    controller_ = window_->getController();
    gtk_widget_show_all(window_->getGtkWidget());
    // The status bar sizes its text by the controller's width.
    ASSERT_TRUE(gtkPumpUntil([&] {
      int width = 0, height = 0;
      controller_->getWidgetSize(width, height);
      return width > 300;
    }));
    data().mFlagStarted = true;  // results and ticks act without the start-up
  }
  void TearDown() override {
    // The window was built on a reference to the root, so it has to go first.
    window_.reset();
    root_.reset();
  }

  cZelGuiMainData& data() { return window_->getMainData(); }
  scriptedDevice* addDevice() {
    // The cast holds because the returned device is the one just handed over.
    return static_cast<scriptedDevice*>(data().appendManagedDevice(std::make_unique<scriptedDevice>()));
  }
  // Needs at least one stored message, since back() on an empty list is undefined.
  const cMessage& lastMessage() { return data().getMessages().back(); }
  // Counts whole texts that are equal, so a result of 1 shows both that the line was said and that
  // it was not repeated.
  size_t said(const std::string& text) {
    size_t count = 0;
    for (const cMessage& message : data().getMessages()) count += message.mText == text;
    return count;
  }
  // Returns false when the time runs out, so a test can also use it, with a short limit, to check
  // that a text does not appear.
  bool statusBarShows(const std::string& text, int timeoutMs = ox3::test::kGtkWaitMs) {
    return gtkPumpUntil([&] { return controller_->getStatusBar()->getCurrentMessage() == text; },
                        timeoutMs);
  }
  cZelAction write(unsigned request, unsigned type, uint32_t crate) {
    // The value 5 is arbitrary to the tests, which look at where a write goes and not at what it
    // sets.
    ox3::cDeviceProperty property(static_cast<ox3::cDeviceProperty::property_type>(type), 5);
    property.crateIndex = crate;
    return cZelAction(request, property);
  }

  // Members are destroyed in reverse order, so the environment goes before the folder its HOME
  // points to, and the window before the root.
  ox3::test::oxTestTempDirectory home_;
  ox3::test::oxTestEnvironment environment_;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
  cZelController* controller_ = nullptr;
};

TEST_F(ZelMainPageCommon, MessagesAreStoredShownAndListed) {
  cZelAction general(13, std::string("x"), 3LL);
  controller_->zelVirtualCallBack(general);
  // The answer is written into the action itself: type 13 becomes 313, and argument 0, which held
  // the text, now gives the id of the stored message.
  EXPECT_EQ(313u, general.type);
  EXPECT_EQ(3u, lastMessage().mSeverity);
  EXPECT_EQ("x", lastMessage().mText);
  EXPECT_EQ(general.getIntArgument(0), lastMessage().mId);
  ASSERT_FALSE(controller_->getTabs()->getMessageLines().empty());
  // Only the end is compared, because the line carries more in front of the text.
  EXPECT_TRUE(controller_->getTabs()->getMessageLines().back().ends_with("  x"));

  // Argument 0 is the crate and argument 1 the severity; the text goes in separately as string
  // argument 0.
  cZelAction crate(218, 2, 4);
  crate.setStringArgument("t", 0);
  controller_->zelVirtualCallBack(crate);
  EXPECT_EQ(314u, crate.type);
  EXPECT_EQ(2u, lastMessage().mCrate);
  EXPECT_EQ(4u, lastMessage().mSeverity);
  EXPECT_TRUE(statusBarShows("t"));
  EXPECT_EQ(4u, controller_->getStatusBar()->getLastSeverity());

  cZelAction clear(221);
  controller_->zelVirtualCallBack(clear);
  EXPECT_TRUE(data().getMessages().empty());
  // A type the controller does not handle is answered with false.
  cZelAction unknown(7);
  EXPECT_FALSE(controller_->zelVirtualCallBack(unknown));
}

TEST_F(ZelMainPageCommon, InterruptMarkTravelsThroughTheRootsLogger) {
  EXPECT_FALSE(root_->checkActionIsInterrupted());
  root_->setActionIsInterrupted(true);
  EXPECT_TRUE(root_->checkActionIsInterrupted());
  root_->setActionIsInterrupted(false);
  EXPECT_FALSE(root_->checkActionIsInterrupted());
}

TEST_F(ZelMainPageCommon, DeviceMessagesReachTheStatusBarOnlyInTheEditionsAndUpToWarnings) {
  struct {
    bool quarn;
    long long severity;
    unsigned storedAs;  // the page's announcement: 314 in both cases
    bool onStatusBar;
  } cases[] = {{true, 5, 314, true}, {true, 6, 314, false}, {false, 2, 314, false}};
  for (const auto& c : cases) {
    data().mFlagUsedInQuarnZozZuzControl = c.quarn;
    // Differs from case to case, so a text left on the status bar by an earlier one cannot satisfy
    // a later check.
    const std::string text = "device says " + std::to_string(c.severity) + (c.quarn ? "q" : "g");
    cZelAction message(215, 1, c.severity);
    message.setStringArgument(text, 0);
    controller_->executeCallBackActionFromThread(message);
    EXPECT_EQ(c.storedAs, message.type);
    EXPECT_EQ(text, lastMessage().mText);
    // An expected text may take the full time, but an absent one is watched for only 300 ms, since
    // that wait always runs to its end.
    EXPECT_EQ(c.onStatusBar, statusBarShows(text, c.onStatusBar ? ox3::test::kGtkWaitMs : 300)) << text;
  }
}

// The pop-up names the module (and channel) a status line is about, as the
// "Messages" page does.
TEST_F(ZelMainPageCommon, ModuleAndChannelStatusLinesNameTheirModule) {
  // Device messages reach the status bar only with an edition set, so without this flag there
  // would be no pop-up to check.
  data().mFlagUsedInSingleDeviceTuvoLvHv = true;
  const long long id = addDevice()->mDeviceId;
  const std::string text = "Status changed to \"Connecting\".";
  // The arguments are device, slot and severity; the channel request below has the channel between
  // slot and severity.
  cZelAction module(216, id, 0LL, 2LL);
  module.setStringArgument(text, 0);
  controller_->executeCallBackActionFromThread(module);
  EXPECT_TRUE(statusBarShows("DO164-10v805ARU: " + text)) << controller_->getStatusBar()->getCurrentMessage();
  // The stored message keeps the bare text; the module's name is added for the status bar only.
  EXPECT_EQ(text, lastMessage().mText);
  cZelAction channel(217, id, 0LL, 3LL, 2LL);
  channel.setStringArgument("Status changed to \"Trip\".", 0);
  controller_->executeCallBackActionFromThread(channel);
  // Both names come from scriptedDevice::deviceVirtualUpdateData(), joined by a bar in front of
  // the text.
  EXPECT_TRUE(statusBarShows("DO164-10v805ARU | Channel 3: Status changed to \"Trip\"."))
      << controller_->getStatusBar()->getCurrentMessage();
}

TEST_F(ZelMainPageCommon, ResultsForRemovedDevicesOrBeforeTheStartAreDropped) {
  scriptedDevice* device = addDevice();
  device->mFlagUpdating = true;
  cZelAction result(364);
  result.mDevice = device;
  // The same result is sent twice and only this flag differs: before the start it must leave the
  // device marked as updating, afterwards it must clear the mark.
  data().mFlagStarted = false;
  controller_->executeCallBackActionFromThread(result);
  EXPECT_TRUE(device->mFlagUpdating);
  data().mFlagStarted = true;
  controller_->executeCallBackActionFromThread(result);
  EXPECT_FALSE(device->mFlagUpdating);
}

TEST_F(ZelMainPageCommon, BackgroundSaveOnTheSixthTick) {
  data().mFlagOptionsChanged = true;  // the file is missing: an empty load
  const auto file = home_ / ".quarn-hv/quarn_zoz_zuz_control_conf.db";
  // Ticks are called by hand, so the count does not hang on real time. Five of them may only
  // count; the sixth starts the save.
  for (int tick = 1; tick <= 5; ++tick) controller_->on_timerEvent(cZelController::kUpdateTimer);
  EXPECT_EQ(5u, controller_->getSaveTickCounter());
  EXPECT_FALSE(std::filesystem::exists(file));
  controller_->on_timerEvent(cZelController::kUpdateTimer);
  // Cleared as soon as the save is handed over, while the file is only certain once the counter is
  // back at 0, hence the pumping before the file is checked.
  EXPECT_FALSE(data().mFlagOptionsChanged);
  ASSERT_TRUE(gtkPumpUntil([&] { return controller_->getSaveTickCounter() == 0; }));
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ZelMainPageCommon, WritesGoToTheNamedDeviceAndAllDevicesAfterOneConfirmation) {
  data().mFlagConfirmWrites = false;
  scriptedDevice* first = addDevice();
  cZelAction single = write(202, 189, first->mDeviceId);
  // False although the write arrives, so this return value does not tell whether a device took it.
  EXPECT_FALSE(controller_->zelVirtualCallBack(single));
  ASSERT_EQ(1u, first->writes.size());

  // No device has this number, and the write must not fall to the only one there is.
  cZelAction nobody = write(202, 189, first->mDeviceId + 100);
  controller_->zelVirtualCallBack(nobody);
  EXPECT_EQ(1u, first->writes.size());

  scriptedDevice* second = addDevice();
  scriptedDevice* third = addDevice();
  data().mFlagConfirmWrites = true;
  int asked = 0;
  // Scheduled before the request, because the call does not return while the dialog is open.
  answerDialog("Please Confirm", "Ok", "", &asked);
  // Crate 0 names none of them: request 205 goes to each managed device, and each gets its own
  // number put into the property.
  cZelAction all = write(205, 189, 0);
  controller_->zelVirtualCallBack(all);
  EXPECT_EQ(1, asked);
  for (scriptedDevice* device : {first, second, third}) {
    ASSERT_FALSE(device->writes.empty());
    EXPECT_EQ(device->mDeviceId, device->writes.back().front().crateIndex);
  }
  // One from the single write and one from the write to all; the write to nobody added none.
  EXPECT_EQ(2u, first->writes.size());

  answerDialog("Please Confirm", "Cancel", "", &asked);
  cZelAction refused = write(202, 189, first->mDeviceId);
  controller_->zelVirtualCallBack(refused);
  EXPECT_EQ(2, asked);
  EXPECT_EQ(2u, first->writes.size());

  // No answer is scheduled here, so a dialog for type 130 would leave the call waiting; the
  // counter staying at 2 shows that none came.
  cZelAction unconfirmed = write(202, 130, first->mDeviceId);  // never asks
  controller_->zelVirtualCallBack(unconfirmed);
  EXPECT_EQ(2, asked);
  EXPECT_EQ(3u, first->writes.size());
}

// A write the page cannot give to its device is said at once, on the
// device's channel as its own lines say a write not written, with why: a
// serial module of kind 10 (no module named itself on its port, whatever
// made it so), a kind the program does not drive, a device whose queue
// refuses it; a write naming no device is said on "Messages". Nothing of
// them reaches a device, and the request's answer stays "not written".
TEST_F(ZelMainPageCommon, AWriteThePageCannotGiveItsDeviceIsSaidWithTheDeviceAndWhy) {
  using namespace ox3::deviceProperty;
  // With confirmation on, each request would open a dialog that nobody answers.
  data().mFlagConfirmWrites = false;
  // The devices' lines reach the pages once the start-up made the
  // controller their call-back, as in the program, where devices come after it.
  ASSERT_TRUE(gtkPumpUntil([&] { return data().getCallBackPtr() != nullptr; }));
  const auto unidentified = [&](std::unique_ptr<ox3::cDevice> device, const char* port) {
    // Port and kind are set before the device is handed over, which moves it away; its number is
    // then read from the managed one.
    device->mPortName = port;
    device->mInterfaceType = zel::interface_not_identified;
    return data().appendManagedDevice(std::move(device))->mDeviceId;
  };
  const uint32_t zoz = unidentified(std::make_unique<ox3::cQuarnZozSerialDevice>(data().getCurveData()), "/dev/ttyUSB171");
  const uint32_t do51r = unidentified(std::make_unique<ox3::cVorlekHa51Device>(data().getCurveData()), "/dev/ttyUSB172");
  scriptedDevice* mpv = addDevice();
  mpv->mInterfaceType = zel::interface_redaru_mpv;
  mpv->mPortName = "/dev/ttyS3";
  scriptedDevice* refusing = addDevice();
  refusing->mPortName = "/dev/ttyS9";
  // Keeps kind 18, so the write gets as far as the device and fails there, unlike that of the
  // device above, which is stopped because of its kind.
  refusing->refuses = true;
  const uint32_t nobody = refusing->mDeviceId + 100;

  // One property serves four cases. Channel index 0 is said as "channel 1" for the serial module,
  // while the lines about the scripted devices name no channel.
  ox3::cDeviceProperty vset(type_vset, 1500.0);
  vset.channelIndex = 0;
  ox3::cDeviceProperty crateOff(type_crate_main_switch, 0);
  ox3::cDeviceProperty confirm(type_confirm_channel_voltage_settings);
  // Has no value, so the line gives only the label; index 1 and the row's name both mean channel
  // 2, which must be said just once.
  confirm.channelIndex = 1;
  confirm.name = "Channel 2";  // the row whose menu gave it
  const struct {
    unsigned request;
    ox3::cDeviceProperty write;
    uint32_t device;
    std::string said;
  } cases[] = {
      {202, confirm, zoz,
       "Confirm Voltage Settings (Start Ramping) for channel 2 was not written: no module is identified on "
       "/dev/ttyUSB171."},
      {202, vset, zoz, "Vset 1500 V for channel 1 was not written: no module is identified on /dev/ttyUSB171."},
      {206, crateOff, do51r, "Disable HV and amplifier was not written: no module is identified on /dev/ttyUSB172."},
      {202, vset, mpv->mDeviceId,
       "Vset 1500 V was not written: the program does not write to a device of kind 24 (Redaru MPV) on /dev/ttyS3."},
      {202, vset, refusing->mDeviceId, "Vset 1500 V was not written: the device on serial:/dev/ttyS9 did not take it."},
      {202, vset, nobody,
       "Vset 1500 V was not written: no device of this program has the number " + std::to_string(nobody) + "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    cZelAction request(c.request, c.write);
    // Changes the request's own copies, so the table stays constant and a property can be used for
    // several devices.
    for (ox3::cDeviceProperty& property : request.mProperties) property.crateIndex = c.device;
    EXPECT_FALSE(controller_->zelVirtualCallBack(request));
    EXPECT_FALSE(request.getIntReturnValueAsBool(0, false));
    // Exactly one line is wanted, so the count is compared with 1; on failure all stored messages
    // are printed.
    EXPECT_TRUE(gtkPumpUntil([&] { return said(c.said) == 1; })) << [&] {
      std::string all;
      for (const cMessage& message : data().getMessages()) all += message.mText + "\n";
      return all;
    }();
  }
  EXPECT_TRUE(mpv->writes.empty());
  EXPECT_TRUE(refusing->writes.empty());
  // These are real serial classes without a record of writes, so their queue is asked instead.
  for (uint32_t serial : {zoz, do51r})
    EXPECT_TRUE(data().findCrate(serial)->deviceVirtualDescribeQueuedWrites().empty());
}

// The thread sleeps in the kernel's wait for a lock held elsewhere.
bool waitsForALock(pid_t thread) {
  // For a blocked thread the kernel's file begins with the number of the system call it waits in.
  // The space added to the number keeps a longer one with the same first digits from matching.
  const std::string call = ox3::test::readWholeFile("/proc/self/task/" + std::to_string(thread) + "/syscall");
  return call.rfind(std::to_string(SYS_futex) + " ", 0) == 0;
}

// A probe on the device's reading thread holds its lock while it finds a
// module of another kind on the line. A write given on the page meanwhile
// waits for the probe and is said with the kind the probe found, never
// with a kind read half-way through the probe's change.
TEST_F(ZelMainPageCommon, AWriteGivenWhileAProbeHoldsTheDeviceIsSaidWithTheKindTheProbeFound) {
  data().mFlagConfirmWrites = false;
  ASSERT_TRUE(gtkPumpUntil([&] { return data().getCallBackPtr() != nullptr; }));
  scriptedDevice* device = addDevice();
  device->mPortName = "/dev/ttyS9";
  device->refuses = true;
  // The write is given on this very thread, so its id is what the probe watches.
  const pid_t writer = ::gettid();
  // The first flag makes sure the probe owns the lock before the write starts. The second lets the
  // probe go on if the write never waits; without it the loop in the probe would not end and
  // neither would join().
  std::atomic<bool> held = false, given = false;
  std::thread probe([&] {
    // Held to the end of the lambda, so the kind changes before a waiting write can read it.
    ox3::cOxScopedLock lock(device->mMutex);
    held = true;
    // Until the write waits for the lock, or went on without it.
    while (!given && !waitsForALock(writer)) std::this_thread::yield();
    device->mInterfaceType = zel::interface_redaru_mpv;
  });
  while (!held) std::this_thread::yield();
  ox3::cDeviceProperty vset(ox3::deviceProperty::type_vset, 1500.0);
  vset.crateIndex = device->mDeviceId;
  cZelAction request(zel::act_write_device_request, vset);
  controller_->zelVirtualCallBack(request);
  given = true;
  probe.join();
  // The device also refuses writes, so a write that had read the old kind 18 would say that the
  // device did not take it. Naming kind 24 proves that it read the new one.
  const std::string found =
      "Vset 1500 V was not written: the program does not write to a device of kind 24 (Redaru MPV) on /dev/ttyS9.";
  EXPECT_TRUE(gtkPumpUntil([&] { return said(found) == 1; })) << [&] {
    std::string all;
    for (const cMessage& message : data().getMessages()) all += message.mText + "\n";
    return all;
  }();
  EXPECT_TRUE(device->writes.empty());
}

// A stored ZOZ connection on whose line no module names itself: each probe
// leaves the kind at 10 while the connection keeps the ZOZ's name, and a
// Vset given on its page is said once as not written, naming the port, on
// "Messages".
TEST_F(ZelMainPageCommon, AWriteOnASerialLineWhereNoModuleNamesItselfIsSaidAsNotWritten) {
  data().mFlagConfirmWrites = false;
  ASSERT_TRUE(gtkPumpUntil([&] { return data().getCallBackPtr() != nullptr; }));
  ox3::test::cPtyPair line;  // nothing answers at its far end
  auto zoz = std::make_unique<ox3::cQuarnZozSerialDevice>(data().getCurveData());
  // Starts as an identified module, so the change to not identified that is awaited below can only
  // come from probing the silent line.
  zoz->mInterfaceType = zel::interface_zoz;
  zoz->mPortName = line.slaveName;
  ox3::cDevice* device = data().appendManagedDevice(std::move(zoz));
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(device->deviceVirtualStartReadingOfData());
  const auto kindIs10 = [&] {
    // The reading thread changes the kind under this lock, so it is read under the same one.
    ox3::cOxScopedLock lock(device->mMutex);
    return device->mInterfaceType == zel::interface_not_identified;
  };
  ASSERT_TRUE(gtkPumpUntil(kindIs10, 15000));
  EXPECT_EQ(device->getConnectionAsString(), "serial:" + line.slaveName);
  ox3::cDeviceProperty property(ox3::deviceProperty::type_vset, 1501.0);
  property.crateIndex = device->mDeviceId;
  property.channelIndex = 0;
  cZelAction vset(zel::act_write_device_request, property);
  controller_->zelVirtualCallBack(vset);
  const std::string said = "Vset 1501 V for channel 1 was not written: no module is identified on " + line.slaveName + ".";
  const auto saidOnce = [&] {
    size_t count = 0;
    for (const cMessage& message : data().getMessages()) count += message.mText == said ? 1 : 0;
    return count == 1;
  };
  EXPECT_TRUE(gtkPumpUntil(saidOnce, 15000)) << [&] {
    std::string all;
    for (const cMessage& message : data().getMessages()) all += message.mText + "\n";
    return all;
  }();
  // The stop is followed by a wait for the end of reading, because the line is local to this test
  // while the device lives on in the main data until TearDown().
  device->deviceVirtualStopReadingOfData();
  EXPECT_TRUE(ox3::test::readingEnds(*device));
}

TEST_F(ZelMainPageCommon, ProtectedWritesAskForThePassword) {
  // Confirmation is on by intent: type 411 asks for the password instead, and a confirm dialog
  // after it would find no answer and block the call.
  data().mFlagConfirmWrites = true;
  data().mWriteProtectionPassword = "bench-7";
  scriptedDevice* device = addDevice();
  int asked = 0;
  // Differs from the stored password only in the case of one letter, so the comparison has to
  // respect case.
  answerDialog("Password Protected", "Ok", "Bench-7", &asked);
  cZelAction wrong = write(202, 411, device->mDeviceId);
  controller_->zelVirtualCallBack(wrong);
  EXPECT_EQ(1, asked);
  EXPECT_TRUE(device->writes.empty());
  EXPECT_TRUE(statusBarShows("Bad Password."));

  answerDialog("Password Protected", "Ok", "bench-7", &asked);
  cZelAction right = write(202, 411, device->mDeviceId);
  controller_->zelVirtualCallBack(right);
  EXPECT_EQ(2, asked);
  EXPECT_EQ(1u, device->writes.size());  // and no confirm dialog after it
}

TEST_F(ZelMainPageCommon, TakingUnderControlAndRemovingDevices) {
  data().mFlagConfirmWrites = false;
  ox3::cDevice* found = data().appendFoundDevice(std::make_unique<scriptedDevice>());
  found->initForNetworkScpi("network-scpi://127.0.0.1:5025");
  found->mInterfaceType = static_cast<zel::device_interface_type>(18);
  const size_t before = data().getMessages().size();
  // Moves the device from the found to the managed ones and says so in one message. The second
  // call finds it already managed, returns false and must not add it twice.
  EXPECT_TRUE(controller_->zelVirtualCallBack(244u, static_cast<int>(found->mDeviceId)));
  EXPECT_EQ(1u, data().getManagedDevices().size());
  EXPECT_EQ(before + 1, data().getMessages().size());
  EXPECT_TRUE(lastMessage().mText.starts_with("Connecting to ")) << lastMessage().mText;
  EXPECT_FALSE(controller_->zelVirtualCallBack(244u, static_cast<int>(found->mDeviceId)));
  EXPECT_EQ(1u, data().getManagedDevices().size());

  scriptedDevice* kept = addDevice();
  // The veto keeps this device when all are removed. The request still succeeds and reports the
  // closing, and the status bar gives the reason for the one that stayed.
  kept->lockAndSetFlagVetoClosingOfDevice(true);
  cZelAction removeAll(258);
  EXPECT_TRUE(controller_->zelVirtualCallBack(removeAll));
  ASSERT_EQ(1u, data().getManagedDevices().size());
  EXPECT_EQ(kept, data().getManagedDevices().front().get());
  EXPECT_EQ("Closed all connections.", lastMessage().mText);
  // The device has no name: the status bar shows the text without it.
  EXPECT_TRUE(statusBarShows("The file logger is still active for device"))
      << controller_->getStatusBar()->getCurrentMessage();

  kept->lockAndSetFlagVetoClosingOfDevice(false);
  // With the veto lifted the last device goes; repeated on an empty list, the request returns
  // false.
  cZelAction removeManaged(259);
  EXPECT_TRUE(controller_->zelVirtualCallBack(removeManaged));
  EXPECT_TRUE(data().getManagedDevices().empty());
  EXPECT_FALSE(controller_->zelVirtualCallBack(removeManaged));
  // Removed directly driven devices are deleted one per tick.
  const size_t removed = data().getRemovedDevices().size();
  // At least the connected device and the vetoed one must be waiting, so that a tick that deletes
  // a single one can be told from a tick that deletes all.
  ASSERT_GE(removed, 2u);
  controller_->on_timerEvent(cZelController::kUpdateTimer);
  EXPECT_EQ(removed - 1, data().getRemovedDevices().size());
}

TEST_F(ZelMainPageCommon, RemovedSnmpCratesAreDeletedWhenTheQueueAnswers) {
  data().mFlagConfirmWrites = false;
  for (int i = 0; i < 2; ++i) {
    auto crate = std::make_unique<scriptedDevice>();
    // The kind is set before the crate is handed over, so that it is treated as an SNMP crate from
    // the start.
    crate->mInterfaceType = zel::interface_snmp;
    data().appendManagedDevice(std::move(crate));
  }
  // A read waits in the queue when all are removed: emptying the queue
  // must not take the removal markers with it.
  data().queueSnmpRequest(controller_, cZelAction(362), false);
  cZelAction removeAll(258);
  ASSERT_TRUE(controller_->zelVirtualCallBack(removeAll));
  // Removed but not yet deleted: both stay until their markers have come through the queue. No
  // tick is called by hand here, pumping the main loop has to be enough.
  EXPECT_EQ(2u, data().getRemovedDevices().size());
  EXPECT_TRUE(gtkPumpUntil([&] { return data().getRemovedDevices().empty(); }));
}

TEST_F(ZelMainPageCommon, MainPageWindowSizeAndCrateSelection) {
  struct {
    // A stored -1 gives the default of 800 by 600, 200 by 100 is raised to the minimum of 400 by
    // 300, and 1000 by 700 is kept.
    int storedWidth, storedHeight, width, height;
  } cases[] = {{-1, -1, 800, 600}, {200, 100, 400, 300}, {1000, 700, 1000, 700}};
  for (const auto& c : cases) {
    data().mWindowWidth = c.storedWidth;
    data().mWindowHeight = c.storedHeight;
    int width = 0, height = 0;
    controller_->getTopWidgetSize(width, height);
    EXPECT_EQ(c.width, width);
    EXPECT_EQ(c.height, height);
  }
  data().mWindowWidth = 1000;
  // Named with its class to call the frame's own version. A width of 100 is below the minimum and
  // must not replace the stored 1000.
  controller_->cTuvoMainFrame::on_size(100, 500);
  EXPECT_EQ(1000, data().mWindowWidth);

  // Argument 0 is the crate to select; the contents then change to page type 5 for crate 3.
  cZelAction select(277, 3LL);
  EXPECT_TRUE(controller_->executeActionCommon(select));
  EXPECT_EQ(5u, controller_->getContents().mPageType);
  EXPECT_EQ(3, controller_->getContents().mCrate);
  cZelAction plotLess(104);
  EXPECT_FALSE(controller_->cTuvoMainFrame::executeAction(plotLess));
}

// A plot mode shows the main page's plot; hiding the curves takes it out of
// the layout again, and a second hide changes nothing.
TEST_F(ZelMainPageCommon, APlotModeShowsTheMainPlotAndHidingTheCurvesTakesItOut) {
  cZelPlotWidgetWrapper* plot = controller_->getPlot();
  ASSERT_NE(plot, nullptr);
  EXPECT_FALSE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  cZelAction voltages(117);
  EXPECT_TRUE(controller_->cTuvoMainFrame::executeAction(voltages));
  EXPECT_TRUE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  // The second pass hides a plot that is already out of the layout; the action is still accepted
  // and the plot stays hidden.
  for (int pass = 0; pass < 2; ++pass) {
    cZelAction hidden(122);
    EXPECT_TRUE(controller_->cTuvoMainFrame::executeAction(hidden));
    EXPECT_FALSE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer()) << pass;
  }
  // Must be accepted as well while the plot is hidden.
  cZelAction clearAll(351);
  EXPECT_TRUE(controller_->cTuvoMainFrame::executeAction(clearAll));
}

}  // namespace
