// Profiles applied through the real "Apply Profile" dialog to an SCPI
// module simulated behind a TCP relay on 127.0.0.1 and to a DUDI module on
// the bus of a simulated UDP gateway, under the program's main window and
// controller, while the link is gone and once it answers again: the
// summary on "Messages" counts what the far end holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "devices/dudi/quarnDudiDevices.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/connections/profileTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLoopbackProxy.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace restoreProfileQuarnTest {

constexpr double kSavedVset = 100.0;
constexpr double kSavedVsetStep = 10.0;
constexpr double kOtherVset = 42.0;
constexpr double kLaterVset = 43.0;
constexpr int kReadMs = 60000;
// Long enough for every write of an outage to fail or go unconfirmed.
constexpr int kOutageSummaryMs = 240000;

// A spreadsheet whose profile file the test names.
class cNamedFileSheet : public cZelMainSpreadSheet {
 public:
  using cZelMainSpreadSheet::cZelMainSpreadSheet;
  std::string chooseProfileFile(bool) override { return file; }
  std::string file;
};

// The set voltages of a module's channels, under the module's own mutex.
std::vector<double> vsetsOf(cOxMutex& mutex, std::vector<cDevicePropertyCollection>& modules) {
  cOxScopedLock lock(mutex);
  std::vector<double> values;
  if (modules.empty()) return values;
  for (cDevicePropertyCollection& channel : modules.front().channels) {
    double value = -1.0;
    channel.getPropertyValueAsDouble(deviceProperty::type_vset, value);
    values.push_back(value);
  }
  return values;
}

void setVsets(cOxMutex& mutex, std::vector<cDevicePropertyCollection>& modules, const std::vector<double>& values) {
  cOxScopedLock lock(mutex);
  for (size_t c = 0; c < values.size() && !modules.empty() && c < modules.front().channels.size(); ++c)
    modules.front().channels[c].properties[deviceProperty::type_vset].realValue = values[c];
}

std::vector<double> savedVsets(size_t channels) {
  std::vector<double> values;
  for (size_t c = 0; c < channels; ++c) values.push_back(kSavedVset + kSavedVsetStep * static_cast<double>(c));
  return values;
}

// A far end the program reaches: its module's set voltages, and whether
// its link is cut.
struct cFarEnd {
  virtual ~cFarEnd() = default;
  virtual std::vector<double> held() = 0;
  virtual void hold(const std::vector<double>& values) = 0;
  virtual void cut(bool on) = 0;
};

// The SCPI module behind a relay that swallows both ways while cut.
struct cScpiFarEnd : cFarEnd {
  std::vector<double> held() override { return vsetsOf(server.module().mMutex, server.module().modules()); }
  void hold(const std::vector<double>& values) override {
    setVsets(server.module().mMutex, server.module().modules(), values);
  }
  void cut(bool on) override { proxy.stall(on, oxTestLoopbackProxy::lateBytes::swallowed, true); }
  std::string connection() const { return "network-scpi://127.0.0.1:" + std::to_string(proxy.port()); }

  cScpiSimulatedServer server;
  oxTestLoopbackProxy proxy{server.port()};
};

// The DUDI module on the bus of a gateway that passes on and answers
// nothing while cut.
struct cDudiFarEnd : cFarEnd {
  std::vector<double> held() override { return vsetsOf(gateway.agent.mMutex, gateway.agent.modules()); }
  void hold(const std::vector<double>& values) override {
    setVsets(gateway.agent.mMutex, gateway.agent.modules(), values);
  }
  void cut(bool on) override {
    gateway.dropWrites = on ? kAllWrites : 0;
    gateway.silent = on;
  }
  static constexpr int kAllWrites = 1 << 20;

  cSimulatedGateway gateway{24, 5};
};

class RestoreProfileQuarnWallClockTest : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr);
    gtk_widget_show_all(window->getGtkWidget());
    data().mFlagStarted = true;
    data().mFlagConfirmWrites = false;
  }
  void TearDown() override {
    if (device != nullptr) device->deviceVirtualStopReadingOfData();
    window.reset();
    root.reset();
  }
  cZelGuiMainData& data() { return window->getMainData(); }

  // Starts the program's device and waits until it has read what the far
  // end holds.
  void start(std::unique_ptr<cDevice> made, cFarEnd& far, std::function<std::vector<double>()> read) {
    ASSERT_NE(made, nullptr);
    device = data().appendManagedDevice(std::move(made));
    ASSERT_TRUE(device->deviceVirtualStartReadingOfData());
    waitUntilRead(far, read);
  }
  static void waitUntilRead(cFarEnd& far, const std::function<std::vector<double>()>& read) {
    EXPECT_TRUE(gtkPumpUntil([&] { return !far.held().empty() && read() == far.held(); }, kReadMs))
        << "the module's set voltages were never read";
  }

  // The device's page; its profile saved with the far end's set voltages,
  // which then change.
  cNamedFileSheet* saveProfile(cFarEnd& far, const std::function<std::vector<double>()>& read) {
    auto* sheet = new cNamedFileSheet(window->getController(), data(), *window->getController(), 4);
    cZelAction show(zel::act_show_crate_details, static_cast<long long>(device->mDeviceId));
    sheet->executeAction(show);
    sheet->file = home.string() + "/profile.db";
    cZelAction save(171);
    sheet->executeAction(save);
    EXPECT_EQ(data().mSavedProfile.modules.size(), 1u);
    far.hold(std::vector<double>(far.held().size(), kOtherVset));
    waitUntilRead(far, read);
    return sheet;
  }

  // "Restore Profile" with only the voltages checked, answered with "Ok",
  // and the summary that follows it.
  std::string applyVoltages(cNamedFileSheet& sheet, int timeoutMs) {
    const size_t before = summaries().size();
    {
      applyProfileAnswer ok("Ok", {"Load currents.", "Load ramp speeds."});
      cZelAction restore(172);
      sheet.executeAction(restore);
      EXPECT_TRUE(ok.answered()) << "no \"Apply Profile\" dialog";
    }
    gtkPumpUntil([&] { return summaries().size() > before; }, timeoutMs);
    const std::vector<std::string> all = summaries();
    return all.size() > before ? all[before] : std::string();
  }
  // N of "... took T of N values.".
  static size_t valuesHanded(const std::string& summary) {
    const size_t of = summary.rfind(" of ");
    return of == std::string::npos ? 0 : static_cast<size_t>(std::stoul(summary.substr(of + 4)));
  }
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& message : data().getMessages()) texts.push_back(message.mText);
    return texts;
  }
  std::vector<std::string> summaries() {
    std::vector<std::string> found;
    for (const auto& message : data().getMessages())
      if (message.mText.rfind("The profile was applied", 0) == 0) found.push_back(message.mText);
    return found;
  }

  // Cut: every set voltage fails and none is counted as taken; back: every
  // one is, and the far end holds the profile's.
  void checkOutageAndReturn(cFarEnd& far, const std::function<std::vector<double>()>& read) {
    cNamedFileSheet* sheet = saveProfile(far, read);
    const size_t channels = far.held().size();
    ASSERT_GT(channels, 0u);

    far.cut(true);
    const std::string cut = applyVoltages(*sheet, kOutageSummaryMs);
    EXPECT_EQ(cut.rfind("The profile was applied to 0 of 1 devices: ", 0), 0u) << cut;
    const size_t values = valuesHanded(cut);
    EXPECT_GE(values, channels) << "a set voltage per channel: " << cut;
    // Writes a module on a cut link has not answered by the summary's
    // bound are named as not confirmed.
    const std::string none = " took 0 of " + std::to_string(values) + " values";
    const size_t at = cut.find(none);
    ASSERT_NE(at, std::string::npos) << cut;
    const std::string rest = cut.substr(at + none.size());
    const std::string unanswered = " not confirmed within 60 s).";
    EXPECT_TRUE(rest == "." || (rest.rfind(" (", 0) == 0 && rest.size() > unanswered.size() &&
                                rest.compare(rest.size() - unanswered.size(), unanswered.size(), unanswered) == 0))
        << cut;
    EXPECT_EQ(far.held(), std::vector<double>(channels, kOtherVset));

    far.cut(false);
    // Values changed at the far end once read show the link is back.
    far.hold(std::vector<double>(channels, kLaterVset));
    waitUntilRead(far, read);
    const std::string back = applyVoltages(*sheet, kReadMs);
    EXPECT_EQ(back.rfind("The profile was applied to 1 device: ", 0), 0u) << back;
    const std::string all = std::to_string(values);
    EXPECT_NE(back.find(" took " + all + " of " + all + " values."), std::string::npos)
        << back << "\n" << ::testing::PrintToString(messages());
    EXPECT_EQ(far.held(), savedVsets(channels));
  }

  oxTestTempDirectory home{"oxprofilequarn"};
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<gtkTuvoMainFrame> window;
  cDevice* device = nullptr;  // owned by the registry
};

TEST_F(RestoreProfileQuarnWallClockTest, TheSummaryOfAnScpiModuleSaysWhatItTookWithAndWithoutTheLink) {
  cScpiFarEnd far;
  ASSERT_NE(far.proxy.port(), 0);
  far.hold(savedVsets(far.held().size()));
  std::unique_ptr<cDevice> made = data().createNewDevice(zel::interface_network_scpi);
  ASSERT_NE(made, nullptr);
  made->initForNetworkScpi(far.connection());
  auto* scpi = dynamic_cast<cQuarnScpiNetworkDevice*>(made.get());
  ASSERT_NE(scpi, nullptr);
  const auto read = [scpi] { return vsetsOf(scpi->mMutex, scpi->modules()); };
  ASSERT_NO_FATAL_FAILURE(start(std::move(made), far, read));
  checkOutageAndReturn(far, read);
}

TEST_F(RestoreProfileQuarnWallClockTest, TheSummaryOfADudiModuleSaysWhatItTookWithAndWithoutTheLink) {
  cDudiFarEnd far;
  far.hold(savedVsets(far.held().size()));
  std::unique_ptr<cDevice> made = data().createNewDevice(zel::interface_network_can_dudi);
  auto* dudi = dynamic_cast<cQuarnDudiNetworkCanDevice*>(made.get());
  ASSERT_NE(dudi, nullptr);
  dudi->mIpAddress = cIpAddress("127.0.0.2");
  dudi->mPort = far.gateway.sendPort();
  dudi->mSecondPort = far.gateway.receivePort;
  const auto read = [dudi] { return vsetsOf(dudi->mMutex, dudi->modules()); };
  ASSERT_NO_FATAL_FAILURE(start(std::move(made), far, read));
  checkOutageAndReturn(far, read);
}

}  // namespace restoreProfileQuarnTest
}  // namespace ox3::test
