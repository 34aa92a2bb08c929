// The demo's module, driven and read through the SCPI lines the program
// sends, with the status the program computes from the module's words.
#include "app/demo/cZelDemoModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "tests/devices/scpi/scpiTestSupport.h"

namespace ox3::test {
namespace {

// A number with its unit, as the module answers a query.
double answeredNumber(cQuarnScpiSerialDevice& agent, const std::string& query) {
  const std::string text = simulatedReply(agent, query);
  EXPECT_FALSE(text.empty()) << query;
  return text.empty() ? -1 : std::stod(text);
}

std::string statusText(cQuarnScpiSerialDevice& agent, unsigned channel) {
  cOxScopedLock lock(agent.mMutex);
  return cDeviceProperty::getStatusTypeAsString(agent.modules()[0].channels[channel].computeChannelStatus(true));
}

// Channel 0 at that voltage, read as the program reads its status.
void expectChannel0(cQuarnScpiSerialDevice& agent, double volts, const char* status) {
  EXPECT_NEAR(answeredNumber(agent, ":MEAS:VOLT? (@0)"), volts, 0.01);
  EXPECT_EQ(statusText(agent, 0), status);
}

// A command the module takes without an answer, then that many seconds.
void sendThenAdvance(cQuarnScpiSerialDevice& agent, cZelDemoModule& module, const std::string& command,
                     double seconds) {
  EXPECT_EQ(simulatedReply(agent, command), "") << command;
  module.advance(seconds);
}

// Every channel starts on at 1900 V with 100 V set; the module ramps at
// 1 % of the 2000 V nominal voltage a second, so 20 V/s.
TEST(cZelDemoModuleTest, ChannelsRampTowardWhatTheirControlsAsk) {
  cQuarnScpiSerialDevice agent;
  agent.createAgent(24, 0);
  cZelDemoModule module(agent);
  ASSERT_EQ(simulatedReply(agent, ":VOLT OFF,(@1)"), "");
  ASSERT_EQ(simulatedReply(agent, ":VOLT 1950,(@2)"), "");
  ASSERT_EQ(simulatedReply(agent, ":VOLT EMCY OFF,(@3)"), "");
  struct cLook {
    double seconds;  // since the start
    unsigned channel;
    double volts;
    const char* status;
  };
  const std::vector<cLook> looks = {
      {2, 0, 1860, "Ramping Down"}, {2, 1, 1860, "Ramping Down"}, {2, 2, 1940, "Ramping Up"},
      {2, 3, 0, "Emergency Off"},   {10, 0, 1700, "Ramping Down"}, {10, 2, 1950, "Switched On"},
      {95, 0, 100, "Switched On"},  {95, 1, 0, "Switched Off"},   {95, 4, 100, "Switched On"},
  };
  double now = 0;
  for (const cLook& look : looks) {
    SCOPED_TRACE(std::to_string(look.seconds) + " s, channel " + std::to_string(look.channel));
    for (; now < look.seconds; now += 0.5) module.advance(0.5);
    const std::string at = " (@" + std::to_string(look.channel) + ")";
    const double volts = answeredNumber(agent, ":MEAS:VOLT?" + at);
    EXPECT_NEAR(volts, look.volts, 0.01);
    EXPECT_NEAR(answeredNumber(agent, ":MEAS:CURR?" + at), volts / cZelDemoModule::kLoadOhms, 1e-12);
    EXPECT_EQ(statusText(agent, look.channel), look.status);
  }
  // Switched on again, the channel climbs back to what is set.
  ASSERT_EQ(simulatedReply(agent, ":VOLT ON,(@1)"), "");
  module.advance(1);
  EXPECT_NEAR(answeredNumber(agent, ":MEAS:VOLT? (@1)"), 20, 0.01);
  EXPECT_EQ(statusText(agent, 1), "Ramping Up");
}

// The launcher's start: each channel where its controls lead, at rest.
TEST(cZelDemoModuleTest, ASettledModuleRestsWhereItsControlsLead) {
  cQuarnScpiSerialDevice agent;
  agent.createAgent(24, 0);
  ASSERT_EQ(simulatedReply(agent, ":VOLT OFF,(@1)"), "");
  cZelDemoModule module(agent);
  module.settle();
  EXPECT_NEAR(answeredNumber(agent, ":MEAS:VOLT? (@0)"), 100, 0.01);
  EXPECT_EQ(statusText(agent, 0), "Switched On");
  EXPECT_NEAR(answeredNumber(agent, ":MEAS:VOLT? (@1)"), 0, 0.01);
  EXPECT_EQ(statusText(agent, 1), "Switched Off");
  ASSERT_EQ(simulatedReply(agent, ":VOLT 300,(@0)"), "");
  module.advance(5);
  EXPECT_NEAR(answeredNumber(agent, ":MEAS:VOLT? (@0)"), 200, 0.01);
  EXPECT_EQ(statusText(agent, 0), "Ramping Up");
}

// A channel that is on and falls toward a lower set value ramps down, as
// one switched off does, and is on again at the end of its ramp; the change
// is logged with that text.
TEST(cZelDemoModuleTest, AnOnChannelFallingTowardALowerSetValueRampsDown) {
  cQuarnScpiSerialDevice agent;
  agent.createAgent(24, 0);
  cZelDemoModule module(agent);
  ASSERT_EQ(simulatedReply(agent, ":VOLT 500,(@0)"), "");
  module.settle();
  sendThenAdvance(agent, module, ":VOLT 300,(@0)", 1);
  expectChannel0(agent, 480, "Ramping Down");
  unsigned severity = 0;
  {
    cOxScopedLock lock(agent.mMutex);
    EXPECT_EQ(agent.modules()[0].channels[0].generateLogMessageForChannelStatusChange(true, severity),
              "Status changed to \"Ramping Down\".");
  }
  module.advance(9);
  expectChannel0(agent, 300, "Switched On");
  sendThenAdvance(agent, module, ":VOLT 500,(@0)", 1);
  EXPECT_EQ(statusText(agent, 0), "Ramping Up");
}

// The module never drives a channel past its limits: a set value above the
// nominal voltage ramps the channel up to it and holds it there, the current
// stays within the nominal current and the module's hardware current limit,
// and the limit, shown once the channel is there, stays shown until the
// events are cleared with the set value within the limits.
TEST(cZelDemoModuleTest, ASetValueAboveTheLimitsHoldsTheChannelAtThem) {
  cQuarnScpiSerialDevice agent;
  agent.createAgent(24, 0);
  cZelDemoModule module(agent);
  module.settle();
  const double nominalVolts = answeredNumber(agent, ":READ:VOLT:NOM? (@0)");
  const double nominalAmperes = answeredNumber(agent, ":READ:CURR:NOM? (@0)");
  const double currentLimitPercent = answeredNumber(agent, ":READ:CURR:LIM?");
  ASSERT_EQ(nominalVolts, 2000);
  ASSERT_LT(answeredNumber(agent, ":READ:VOLT:LIM?"), 3000.0 / 2000 * 100);
  sendThenAdvance(agent, module, ":VOLT 3000,(@0)", 9);
  expectChannel0(agent, 280, "Ramping Up");
  for (int second = 9; second < 94; ++second) module.advance(1);
  expectChannel0(agent, 1980, "Ramping Up");
  module.advance(1);
  expectChannel0(agent, nominalVolts, "Voltage Limit Exceeded");
  for (int second = 0; second < 200; ++second) module.advance(1);
  expectChannel0(agent, nominalVolts, "Voltage Limit Exceeded");
  const double amperes = answeredNumber(agent, ":MEAS:CURR? (@0)");
  EXPECT_LE(amperes, nominalAmperes);
  EXPECT_LE(amperes, currentLimitPercent / 100 * nominalAmperes);
  EXPECT_NEAR(answeredNumber(agent, ":READ:VOLT? (@0)"), 3000, 0.01);
  // A clear while the channel is still held at the limit is raised again
  // at the next step, as the condition still holds.
  sendThenAdvance(agent, module, ":EVENT CLEAR,(@0)", 1);
  expectChannel0(agent, nominalVolts, "Voltage Limit Exceeded");
  ASSERT_EQ(simulatedReply(agent, ":VOLT 1000,(@0)"), "");
  module.settle();
  expectChannel0(agent, 1000, "Voltage Limit Exceeded");
  sendThenAdvance(agent, module, ":EVENT CLEAR,(@0)", 1);
  EXPECT_EQ(statusText(agent, 0), "Switched On");
}

// A module whose hardware current limit is low holds the voltage where the
// load draws that current.
TEST(cZelDemoModuleTest, TheCurrentLimitHoldsTheVoltageBelowWhatIsSet) {
  cQuarnScpiSerialDevice agent;
  agent.createAgent(24, 0);
  {
    cOxScopedLock lock(agent.mMutex);
    agent.modules()[0].setPropertyDoubleValue(deviceProperty::type_hardware_current_limit, 50);
  }
  cZelDemoModule module(agent);
  const double limitAmperes = answeredNumber(agent, ":READ:CURR:NOM? (@0)") / 2;
  ASSERT_EQ(simulatedReply(agent, ":VOLT 1900,(@0)"), "");
  module.settle();
  EXPECT_NEAR(answeredNumber(agent, ":MEAS:CURR? (@0)"), limitAmperes, 1e-12);
  expectChannel0(agent, limitAmperes * cZelDemoModule::kLoadOhms, "Current Limit Exceeded");
}

}  // namespace
}  // namespace ox3::test
