#include <cmath>

#include <gtest/gtest.h>

#include "base/cOxMutex.h"
#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "tests/devices/snmp/cSnmpCrateTestSupport.h"

namespace ox3 {
namespace {

using snmp::pt;
using test::cSimulatedCrate;
using test::rowOf;
using test::slotsOf;

struct cSample {
  unsigned count = 0;
  double x = 0.0;
  double y = 0.0;
};

// Number of samples and the newest one, read under the section's lock.
cSample sampleOf(const zel::cCurveDefinition& curve) {
  cSample s;
  if (curve.mSection == nullptr || curve.mVariableIndex < 0) return s;
  cOxScopedLock lock(curve.mSection->mutex());
  const cOxWpDataVariable& variable =
      curve.mSection->variables().at(static_cast<size_t>(curve.mVariableIndex));
  s.count = variable.getNumberOfValues();
  variable.getLastValueLocked(s.x, s.y);
  return s;
}

std::string variableName(const zel::cCurveDefinition& curve) {
  cOxScopedLock lock(curve.mSection->mutex());
  return curve.mSection->variables().at(static_cast<size_t>(curve.mVariableIndex)).name();
}

TEST(cSnmpRedaruCrateCurves, StructureCreatesSectionsAndVariables) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  const auto& quarn = crate->outputs[0];
  ASSERT_EQ(quarn.curves.size(), 3u);
  EXPECT_EQ(variableName(quarn.curves[0]), "Vmeas[0]");
  EXPECT_EQ(variableName(quarn.curves[2]), "Pterm[0]");
  EXPECT_TRUE(quarn.curves[2].oid.empty());
  const auto& other = crate->outputs[9];
  ASSERT_EQ(other.curves.size(), 5u);
  EXPECT_EQ(variableName(other.curves[0]), "Vterm[1]");
  EXPECT_EQ(variableName(other.curves[3]), "Temp[1]");
  EXPECT_EQ(crate->modules[0].curves.size(), 3u);
  {
    cOxScopedLock lock(crate->modules[0].curveSection->mutex());
    EXPECT_EQ(crate->modules[0].curveSection->name(), "R08E2 - 781390");
  }
  EXPECT_TRUE(crate->crateCurveDefinitions[0].checkIsValid());
  EXPECT_FALSE(crate->crateCurveDefinitions[1].checkIsValid());
  // The rebuild leaves a gap of two NaN samples in every curve.
  const cSample gap = sampleOf(other.curves[0]);
  EXPECT_EQ(gap.count, 2u);
  EXPECT_TRUE(std::isnan(gap.y));
  crate->recreateAgent();
  EXPECT_EQ(sampleOf(crate->outputs[9].curves[0]).count, 4u);
}

TEST(cSnmpRedaruCrateCurves, TimerEventMovesValuesAndSamplesCurves) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  const int32_t value = crate->mValueUpdateIndex;
  cDeviceProperty before;
  ASSERT_TRUE(crate->snmpTree.find(pt(399), before));
  crate->deviceVirtualUpdateTimerEvent();
  EXPECT_EQ(crate->mValueUpdateIndex, value + 1);
  cDeviceProperty after;
  ASSERT_TRUE(crate->snmpTree.find(pt(399), after));
  EXPECT_EQ(after.integerValue, before.integerValue + 1);
  cDeviceProperty upTime;
  ASSERT_TRUE(crate->systemTree.find(pt(165), upTime));
  EXPECT_EQ(upTime.integerValue, 466884 + 101);

  const double now = static_cast<double>(get_time_stamp_ms_precision()) / 1000.0;
  const auto& other = crate->outputs[9];
  const cSample vterm = sampleOf(other.curves[0]);
  EXPECT_EQ(vterm.count, 3u);
  EXPECT_GE(vterm.y, 0.0);
  EXPECT_LT(vterm.y, 1.0);
  const cSample temperature = sampleOf(other.curves[3]);
  EXPECT_GE(temperature.y, 30.0);
  EXPECT_LT(temperature.y, 40.0);
  EXPECT_EQ(temperature.y, std::floor(temperature.y));
  const cSample quarnVoltage = sampleOf(crate->outputs[0].curves[0]);
  EXPECT_LT(quarnVoltage.y, 6000.0);
  const cSample moduleTemperature = sampleOf(crate->modules[0].curves[0]);
  EXPECT_GE(moduleTemperature.y, 30.0);
  EXPECT_LT(moduleTemperature.y, 40.0);
  const cSample power = sampleOf(crate->crateCurveDefinitions[0]);
  EXPECT_EQ(power.count, 3u);
  EXPECT_NEAR(power.x, now, 5.0);
}

TEST(cSnmpRedaruCrateCurves, FastCurvesAreSampledTwiceAsOften) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  cOxScopedLock lock(crate->mMutex);
  crate->updateCurveValues();
  const double now = static_cast<double>(get_time_stamp_ms_precision()) / 1000.0;
  // As if the last samples were taken 0.3 s ago: only the fast ones are due.
  crate->lastCurveUpdateTimes = {now - 0.3, now - 0.3};
  crate->updateCurveValues();
  EXPECT_EQ(sampleOf(crate->outputs[0].curves[0]).count, 4u);
  EXPECT_EQ(sampleOf(crate->outputs[9].curves[0]).count, 3u);
  crate->updateCurveValues();  // nothing due
  EXPECT_EQ(sampleOf(crate->outputs[0].curves[0]).count, 4u);
}

TEST(cSnmpRedaruCrateCurves, DisconnectedCrateSamplesGaps) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2}));
  crate->mFlagConnected = false;
  cDeviceProperty integerCurrent;
  integerCurrent.dataType = deviceProperty::data_int32;
  integerCurrent.integerValue = -30000;
  crate->deviceVirtualUpdateTimerEvent();
  EXPECT_TRUE(std::isnan(sampleOf(crate->outputs[0].curves[0]).y));
  EXPECT_EQ(sampleOf(crate->crateCurveDefinitions[0]).y, 0.0);

  crate->mFlagConnected = true;
  // An integer current of -30000 means "no value".
  crate->snmpTree.setDataType(pt(184), deviceProperty::data_int32);
  ASSERT_TRUE(crate->snmpTree.writeVector(pt(184), 1, integerCurrent));
  cOxScopedLock lock(crate->mMutex);
  crate->lastCurveUpdateTimes = {-1e300, -1e300};
  crate->updateCurveValues();
  EXPECT_TRUE(std::isnan(sampleOf(crate->outputs[0].curves[2]).y));
}

TEST(cSnmpRedaruCrateCurves, RowsGetTheirCurves) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  std::vector<zel::cCurveDefinition> curves;
  crate->deviceVirtualGetAssociatedCurves(rowOf(20, 0, 101), curves);
  EXPECT_EQ(curves.size(), 5u);  // the channel's own curves only
  crate->deviceVirtualGetAssociatedCurves(rowOf(20), curves);
  EXPECT_EQ(curves.size(), 8u * 3u + 8u * 5u);
  crate->deviceVirtualGetAssociatedCurves(rowOf(67, 1), curves);
  EXPECT_EQ(curves.size(), 8u);
  crate->deviceVirtualGetAssociatedCurves(rowOf(63, 0), curves);
  EXPECT_EQ(curves.size(), 3u + 8u);  // module curves, then the outputs' powers
  crate->deviceVirtualGetAssociatedCurves(rowOf(70), curves);
  EXPECT_EQ(curves.size(), 2u);

  cSimulatedCrate empty(zel::zel_agent_crate_mpod, {});
  empty->deviceVirtualGetAssociatedCurves(rowOf(20), curves);
  EXPECT_TRUE(curves.empty());
}

TEST(cSnmpRedaruCrateCurves, StoppingEndsCurveFeeding) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  cOxWpDataSection* section = crate->modules[0].curveSection;
  EXPECT_TRUE(crate->deviceVirtualStopReadingOfData());
  {
    cOxScopedLock lock(section->mutex());
    EXPECT_TRUE(section->isClosedLocked());
  }
  EXPECT_EQ(crate->modules[0].curveSection, nullptr);
  EXPECT_EQ(crate->outputs[0].curves[0].mSection, nullptr);
  crate->deviceVirtualUpdateTimerEvent();
  crate->recreateAgent();
  EXPECT_TRUE(crate->outputs[0].curves.empty());
  EXPECT_EQ(crate->modules.size(), 1u);
}

TEST(cSnmpRedaruCrateCurves, CrateWithoutCurveStoreStillBuildsItsModel) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}), false);
  EXPECT_EQ(crate->outputs.size(), 16u);
  EXPECT_TRUE(crate->outputs[0].curves.empty());
  crate->deviceVirtualUpdateTimerEvent();
}

}  // namespace
}  // namespace ox3
