// Writes still queued for a slow module when the program ends: a row of
// Vset writes to a simulated SCPI module whose replies a proxy delays,
// then each of the program's ends. What reached the module is read from
// the module itself; a write that did not is named.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "app/demo/zelDemoSettings.h"
#include "devices/scpi/quarnScpiDevices.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/app/core/mainFrameEndsTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLoopbackProxy.h"
#include "tests/support/oxTestTempDirectory.h"

namespace queuedWritesAtEndTest {

using namespace std::chrono_literals;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;

constexpr int kWrites = 16;
constexpr int kFirstVolts = 101;

// What the program writes on standard error while the object lives.
class cCapturedStandardError {
 public:
  explicit cCapturedStandardError(const std::filesystem::path& file) : file_(file) {
    saved_ = ::dup(STDERR_FILENO);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  ~cCapturedStandardError() { restore(); }
  std::string text() {
    restore();
    std::ifstream in(file_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  std::filesystem::path file_;
  int saved_ = -1;
};

using cEnd = ox3::test::cMainFrameEnd;

std::string vsetLine(int k, unsigned channels) {
  return ":VOLT " + std::to_string(kFirstVolts + k) + ",(@" + std::to_string(unsigned(k) % channels) + ")";
}

// The program of the Quarn ZOZ/ZUZ edition with the module behind the
// proxy as the device of its last run.
class cSlowModuleRun {
 public:
  cSlowModuleRun() {
    environment_.set("HOME", home_.string());
    connection_ = "network-scpi://127.0.0.1:" + std::to_string(proxy_.port());
  }
  ~cSlowModuleRun() {
    window_.reset();
    root_.reset();
  }
  const std::string& connection() const { return connection_; }
  ox3::test::cScpiTcpModule& module() { return module_; }
  ox3::test::oxTestLoopbackProxy& proxy() { return proxy_; }
  gtkTuvoMainFrame& window() { return *window_; }
  const oxTestTempDirectory& home() const { return home_; }

  // Until the program polls the module: the device of the last run is back.
  void startPolling() {
    ASSERT_NE(proxy_.port(), 0);
    ASSERT_TRUE(zelSeedDemoSettings(connection_, true));
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr);
    gtk_widget_show_all(window_->getGtkWidget());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return polled() && device() != nullptr; }, 60000))
        << "the module of the last run was not polled";
  }
  ox3::cQuarnScpiNetworkDevice* device() {
    const auto& managed = window_->getMainData().getManagedDevices();
    return managed.empty() ? nullptr : dynamic_cast<ox3::cQuarnScpiNetworkDevice*>(managed.front().get());
  }
  unsigned channels() {
    ox3::cOxScopedLock lock(device()->mMutex);
    return device()->modules().empty() ? 0u : static_cast<unsigned>(device()->modules()[0].channels.size());
  }
  // A row's Vset, one write per channel and more: 101 V, 102 V, …
  void queueVsetRow() {
    const unsigned n = channels();
    ASSERT_GT(n, 0u);
    for (int k = 0; k < kWrites; ++k) {
      ox3::cDeviceProperty vset(ox3::deviceProperty::type_vset, double(kFirstVolts + k));
      vset.slotIndex = 0;
      vset.channelIndex = unsigned(k) % n;
      ASSERT_TRUE(device()->deviceVirtualWriteData(vset, ox3::device::cWriteDataOptions()));
    }
  }
  // Runs the main loop until the end has ended it; false when it did not.
  bool end(const cEnd& how, std::string* asked) { return ox3::test::runUntilTheEnd(*window_, how, asked); }
  std::vector<std::string> messages() { return ox3::test::mainFrameMessages(*window_); }
  bool reached(const std::string& line) {
    const std::vector<std::string> lines = module_.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  bool polled() {
    const std::vector<std::string> lines = module_.lines();
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(":MEAS:VOLT?", 0) == 0; });
  }

  oxTestTempDirectory home_;
  oxTestEnvironment environment_;
  ox3::test::cScpiTcpModule module_;
  ox3::test::oxTestLoopbackProxy proxy_{module_.port};
  std::string connection_;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
};

bool contains(const std::vector<std::string>& texts, const std::function<bool(const std::string&)>& match) {
  return std::any_of(texts.begin(), texts.end(), match);
}

// At 900 ms a reply, each end sends the whole row before the program goes,
// saying so while it waits; Exit and the window's close say first how many
// writes are still queued.
TEST(gtkTuvoMainFrameQueuedWritesWallClockTest, EveryEndSendsTheQueuedWritesFirst) {
  OX_REQUIRE_DISPLAY();
  for (const cEnd& how : ox3::test::mainFrameEnds()) {
    SCOPED_TRACE(how.name);
    cSlowModuleRun run;
    ASSERT_NO_FATAL_FAILURE(run.startPolling());
    run.proxy().delayReplies(900ms);
    const unsigned channels = run.channels();
    ASSERT_NO_FATAL_FAILURE(run.queueVsetRow());
    std::string asked;
    ASSERT_TRUE(run.end(how, &asked)) << "the main loop was never ended";
    if (how.asks) {
      EXPECT_TRUE(std::regex_search(asked, std::regex("^[0-9]+ writes? (is|are) still queued for the devices\\. "
                                                      "The program sends them before it ends")))
          << asked;
    }
    for (int k = 0; k < kWrites; ++k) EXPECT_TRUE(run.reached(vsetLine(k, channels))) << vsetLine(k, channels);
    const std::vector<std::string> messages = run.messages();
    EXPECT_TRUE(contains(messages, [](const std::string& m) {
      return std::regex_search(m, std::regex("^Sending [0-9]+ queued writes? to the devices before ending \\(at most 5 s\\)\\.$"));
    })) << testing::PrintToString(messages);
    EXPECT_FALSE(contains(messages, [](const std::string& m) { return m.rfind("Not sent before the end", 0) == 0; }));
  }
}

// A link busy past the end's bound (a module that answers 20 s late) or
// gone (dropped, and a new one never answered): every write of the row
// reached the module, or the device said it was not written before the end
// came, or the end names it, on standard error and on the Messages page,
// with the device it was for.
TEST(gtkTuvoMainFrameQueuedWritesWallClockTest, AWriteNotSentByTheBoundIsNamed) {
  OX_REQUIRE_DISPLAY();
  struct cLink {
    const char* what;
    std::function<void(cSlowModuleRun&)> spoil;
    // Until the program meets the spoilt link.
    std::function<bool(cSlowModuleRun&)> met;
  };
  const auto connections = [](cSlowModuleRun& run) {
    const std::vector<std::string> messages = run.messages();
    return std::count_if(messages.begin(), messages.end(),
                         [](const std::string& m) { return m.rfind("Connected to ", 0) == 0; });
  };
  long connectedBefore = 0;
  const cLink links[] = {
      {"busy", [](cSlowModuleRun& run) { run.proxy().delayReplies(20s); },
       [](cSlowModuleRun& run) { return run.proxy().unansweredRequests() > 0; }},
      // The new link is taken by the system and never served.
      {"gone",
       [&](cSlowModuleRun& run) {
         connectedBefore = connections(run);
         run.proxy().stall(true, ox3::test::oxTestLoopbackProxy::lateBytes::swallowed, true);
         run.proxy().dropLinks();
       },
       [&](cSlowModuleRun& run) { return connections(run) > connectedBefore; }},
  };
  for (const cLink& link : links) {
    SCOPED_TRACE(link.what);
    cSlowModuleRun run;
    ASSERT_NO_FATAL_FAILURE(run.startPolling());
    const unsigned channels = run.channels();
    link.spoil(run);
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return link.met(run); }, 30000))
        << testing::PrintToString(run.messages());
    ASSERT_NO_FATAL_FAILURE(run.queueVsetRow());
    std::string standardError;
    {
      cCapturedStandardError captured(run.home() / "stderr");
      ASSERT_TRUE(run.end(ox3::test::mainFrameEnds()[2], nullptr)) << "the main loop was never ended";
      standardError = captured.text();
    }
    const std::vector<std::string> messages = run.messages();
    int named = 0;
    for (int k = 0; k < kWrites; ++k) {
      const std::string volts = std::to_string(kFirstVolts + k);
      const std::string line = "Not sent before the end: Vset " + volts + " V for channel " +
                               std::to_string(unsigned(k) % channels) + " of module 0 of " + run.connection() + ".";
      const bool isNamed = contains(messages, [&](const std::string& m) { return m == line; });
      const bool saidByTheDevice = contains(messages, [&](const std::string& m) {
        return m.rfind("Output voltage " + volts + " V was not written", 0) == 0;
      });
      named += isNamed ? 1 : 0;
      EXPECT_TRUE(isNamed || saidByTheDevice || run.reached(vsetLine(k, channels))) << line;
      if (isNamed) {
        EXPECT_NE(standardError.find(line + "\n"), std::string::npos) << line;
      }
    }
    EXPECT_GT(named, 0) << "the link was not spoilt at the end: the case proved nothing";
  }
}

}  // namespace queuedWritesAtEndTest
