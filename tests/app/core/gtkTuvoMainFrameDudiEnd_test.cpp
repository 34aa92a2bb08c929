// Writes for a DUDI module behind a network gateway that loses frames when
// the program ends: the gateway (a real UDP peer on 127.0.0.2 whose bus
// holds the family's simulated module) loses the first write frame, then
// each of the program's ends begins at once. What the module holds is read
// from the simulated module; a write that did not reach it is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "devices/dudi/quarnDudiDevices.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/app/core/dudiGatewayWindowTestSupport.h"
#include "tests/app/core/mainFrameEndsTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace dudiEndTest {


using cEnd = ox3::test::cMainFrameEnd;

struct cVset {
  unsigned channel;
  double volts;
  std::string named;  // its part of the line that names it at the end, the module by its description
};

const std::vector<cVset>& vsets() {
  static const std::vector<cVset> all = {
      {1, 301.0, "Vset 301 V for channel 1 of DO164-10v805ARU"},
      {2, 302.0, "Vset 302 V for channel 2 of DO164-10v805ARU"},
      {3, 303.0, "Vset 303 V for channel 3 of DO164-10v805ARU"},
  };
  return all;
}

// The program of the Tuvo LV|HV edition reading the gateway's module.
class cDudiRun : public ox3::test::cDudiGatewayWindow {
 public:
  void startPolling() {
    showWindow();
    ASSERT_NO_FATAL_FAILURE(addTheGatewaysModule());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return identified(); }, 60000)) << "the module was never read";
  }
  void queueWrites() {
    for (const cVset& vset : vsets()) {
      ox3::cDeviceProperty write(ox3::deviceProperty::type_vset, vset.volts);
      write.slotIndex = 0;
      write.channelIndex = vset.channel;
      ASSERT_TRUE(device_->deviceVirtualWriteData(write, ox3::device::cWriteDataOptions()));
    }
  }
  double held(unsigned channel) {
    ox3::cOxScopedLock lock(gateway.agent.mMutex);
    double value = 0;
    gateway.agent.modules()[0].channels[channel].getPropertyValueAsDouble(ox3::deviceProperty::type_vset, value);
    return value;
  }
  // While the device lives (the end deletes it).
  std::string connection() const { return device_->getConnectionAsStringWithoutCommunity(); }

  bool end(const cEnd& how, std::string* asked) { return ox3::test::runUntilTheEnd(*window_, how, asked); }
  std::vector<std::string> messages() { return ox3::test::mainFrameMessages(*window_); }
 private:
  bool identified() {
    ox3::cOxScopedLock lock(dudi_->mMutex);
    std::string description;
    return !dudi_->modules().empty() && dudi_->modules()[0].channels.size() == 16 &&
           dudi_->modules()[0].moduleResponding &&
           dudi_->modules()[0].getPropertyValueAsString(ox3::deviceProperty::type_description_529, description) &&
           !description.empty();
  }
};

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The gateway loses the first write frame and the end begins at once: every
// end says it sends the writes, the lost one is sent once more within the
// end's bound, and each write reached the module or is named with the
// connection.
TEST(gtkTuvoMainFrameDudiEndWallClockTest, EveryEndSendsOrNamesTheDudiModulesWrites) {
  OX_REQUIRE_DISPLAY();
  for (const cEnd& how : ox3::test::mainFrameEnds()) {
    SCOPED_TRACE(how.name);
    cDudiRun run;
    ASSERT_NO_FATAL_FAILURE(run.startPolling());
    run.gateway.dropWrites = 1;
    ASSERT_NO_FATAL_FAILURE(run.queueWrites());
    const std::string connection = run.connection();
    std::string asked;
    ASSERT_TRUE(run.end(how, &asked)) << "the main loop was never ended";
    if (how.asks) {
      EXPECT_TRUE(std::regex_search(asked, std::regex("^[1-3] writes? (is|are) still queued for the devices\\.")))
          << asked;
    }
    const std::vector<std::string> messages = run.messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
      return std::regex_search(m, std::regex("^Sending [1-3] queued writes? to the devices before ending"));
    })) << testing::PrintToString(messages);
    EXPECT_EQ(run.held(1), 301.0) << "the write whose frame was lost was not sent again";
    for (const cVset& vset : vsets()) {
      const bool reached = run.held(vset.channel) == vset.volts;
      const bool named = holds(messages, "Not sent before the end: " + vset.named + " of " + connection + ".");
      EXPECT_TRUE(reached || named) << vset.named << " neither reached the module nor was named";
    }
  }
}

// The gateway loses every write frame: none reaches the module, and each
// write is named, as sent but not confirmed once its frame went out.
TEST(gtkTuvoMainFrameDudiEndWallClockTest, WritesLostOnTheBusAreNamedAtTheEnd) {
  OX_REQUIRE_DISPLAY();
  for (const cEnd& how : ox3::test::mainFrameEnds()) {
    if (std::string(how.name) != "Exit" && std::string(how.name) != "SIGTERM") continue;
    SCOPED_TRACE(how.name);
    cDudiRun run;
    ASSERT_NO_FATAL_FAILURE(run.startPolling());
    run.gateway.dropWrites = 1000;
    ASSERT_NO_FATAL_FAILURE(run.queueWrites());
    const std::string connection = run.connection();
    std::string asked;
    ASSERT_TRUE(run.end(how, &asked)) << "the main loop was never ended";
    const std::vector<std::string> messages = run.messages();
    size_t sentUnconfirmed = 0;
    for (const cVset& vset : vsets()) {
      EXPECT_NE(run.held(vset.channel), vset.volts);
      const std::string of = vset.named + " of " + connection + ".";
      const bool unconfirmed = holds(messages, "Sent but not confirmed before the end: " + of);
      const bool notSent = holds(messages, "Not sent before the end: " + of);
      EXPECT_TRUE(unconfirmed != notSent) << vset.named << " named " << (notSent ? "twice" : "not at all") << ": "
                                          << testing::PrintToString(messages);
      if (unconfirmed) ++sentUnconfirmed;
    }
    EXPECT_GE(sentUnconfirmed, 1u) << "the write that went out named as not sent";
  }
}

}  // namespace dudiEndTest

