/*
 * Covers the curves of a single module: creating and naming its section, pushing measured values
 * into it, marking interruptions and finding the curves that belong to a tree node.
 * createModuleCurves comes first in most tests, because the setters push samples only once a
 * section exists and otherwise just store the value. A new curve starts with two gap samples, so
 * the expected counts are two plus whatever was pushed later. The helpers read names and samples
 * back from the store under its locks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devices/zel/cCurveDefinition.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"

namespace {

using ox3::cDeviceProperty;
using ox3::cDevicePropertyCollection;
using ox3::cZelCurveData;
namespace dp = ox3::deviceProperty;

// A module of `channels` channels with a description and a serial number.
cDevicePropertyCollection makeModule(const std::string& description, int serial,
                                     unsigned channels) {
  // An empty description or a negative serial number leaves the property out altogether. That
  // differs from storing an empty text or -1, which the test of unsigned serial numbers does with
  // a builder of its own.
  cDevicePropertyCollection module;
  if (!description.empty()) module.createPropertyStringValue(dp::type_description_529, description);
  if (serial >= 0) module.createPropertyIntegerValue(dp::type_serial_number_525, serial);
  module.channels.resize(channels);
  return module;
}

// One point of a curve: x is the time in seconds, y the value, or NaN where the curve has a gap.
struct cSample {
  double x;
  double y;
};

// Searches the curve by name and copies its samples. The lock is held throughout, so the number of
// values cannot change between sizing the buffer and filling it.
std::vector<cSample> samplesOf(cOxWpDataSection& section, const std::string& name) {
  ox3::cOxScopedLock lock(section.mutex());
  for (const cOxWpDataVariable& variable : section.variables()) {
    if (variable.name() != name) continue;
    const unsigned n = variable.getNumberOfValues();
    // The copy puts all x values first and all y values after them. For n = 3 the buffer has 6
    // doubles, with x at 0 to 2 and y at 3 to 5.
    std::vector<double> buffer(2 * n);
    std::vector<cSample> samples;
    // Leaves before the copy when the curve is empty, since data() of an empty vector may be null.
    if (n == 0) return samples;
    variable.copyDataLocked(ox_wp_data_double_parameterized_double, buffer.data(),
                            static_cast<unsigned>(buffer.size() * sizeof(double)));
    for (unsigned i = 0; i < n; ++i) samples.push_back({buffer[i], buffer[n + i]});
    return samples;
  }
  // Marks the test as failed but does not end it, so the caller goes on with an empty vector.
  ADD_FAILURE() << "no curve " << name << " in section " << section.name();
  return {};
}

// The names come in the order of the section's variables, and a position in this list is the curve
// index that the channels store.
std::vector<std::string> curveNames(cOxWpDataSection& section) {
  ox3::cOxScopedLock lock(section.mutex());
  std::vector<std::string> names;
  for (const cOxWpDataVariable& variable : section.variables()) names.push_back(variable.name());
  return names;
}

std::vector<std::string> openSectionNames(cZelCurveData& curves) {
  ox3::cOxScopedLock lock(curves.mutex());
  std::vector<std::string> names;
  for (cOxWpDataFile& file : curves.files()) {
    for (cOxWpDataSection& section : file.sections()) {
      // Closed sections are skipped, since their names no longer count as taken.
      if (!section.isClosedLocked()) names.push_back(section.name());
    }
  }
  return names;
}

// gtest builds the fixture anew for each test, so each starts with its own store and names taken
// in one test are free in the next.
class ModuleCurves : public ::testing::Test {
 protected:
  void SetUp() override { curves.setCurveBufferSize(64); }
  cZelCurveData curves;
};

// A range is written only if the last index is above the first: 658 with 0 and 3 gives
// "Vmeas[0-3]", while 3 and 0 or 2 and 2 give a single index. Types such as 655 and 664 ignore the
// indices, and 600 falls back to "curve".
TEST(ModuleCurveNames, NamesByTypeAndRange) {
  struct {
    int type;
    unsigned first, last;
    const char* name;
  } cases[] = {
      {654, 0, 0, "Temp"},        {655, 3, 9, "5V Supply"},   {656, 0, 0, "24V Supply"},
      {657, 0, 0, "-24V Supply"}, {658, 3, 0, "Vmeas[3]"},    {658, 0, 3, "Vmeas[0-3]"},
      {658, 2, 2, "Vmeas[2]"},    {659, 1, 2, "Vterm[1-2]"},  {660, 1, 0, "Vmeas[1]"},
      {661, 0, 15, "Imeas[0-15]"}, {662, 4, 0, "Temp[4]"},    {663, 5, 0, "Pterm[5]"},
      {664, 4, 7, "Pterm"},       {665, 0, 0, "Paux"},        {600, 0, 0, "curve"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.name, cDevicePropertyCollection::getCurveName(
                          static_cast<dp::property_type>(c.type), c.first, c.last))
        << c.type << " " << c.first << " " << c.last;
  }
}

// The curves are created in a fixed order, the temperature first and then voltage and current of
// each channel. The temperature curve exists only because a value was set beforehand; the supply
// curves are absent for want of one.
TEST_F(ModuleCurves, CreatesSectionAndCurvesOnceWithTwoGapSamples) {
  cDevicePropertyCollection module = makeModule("ZUD 8 x 4 kV", 4711, 2);
  module.setModuleTemperature(31.0);

  ASSERT_TRUE(module.createModuleCurves(0, curves));
  ASSERT_NE(nullptr, module.curveSection);
  cOxWpDataSection& section = *module.curveSection;
  EXPECT_EQ("ZUD 8 x 4 kV", section.name());
  EXPECT_EQ((std::vector<std::string>{"Temp", "Vmeas[0]", "Imeas[0]", "Vmeas[1]", "Imeas[1]"}),
            curveNames(section));
  {
    ox3::cOxScopedLock lock(section.mutex());
    EXPECT_TRUE(section.hasSeparateXValuesLocked());
    EXPECT_EQ(ox_wp_time_stamp, section.variables()[1].xUnit());
    EXPECT_EQ(ox_wp_volt, section.variables()[1].yUnit());
    EXPECT_EQ(ox_wp_ampere, section.variables()[2].yUnit());
    EXPECT_EQ(ox_wp_degree_centigrade, section.variables()[0].yUnit());
  }
  for (const std::string& name : curveNames(section)) {
    const std::vector<cSample> samples = samplesOf(section, name);
    ASSERT_EQ(2u, samples.size()) << name;
    // The check needs isnan, because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(samples[0].y) && std::isnan(samples[1].y)) << name;
    EXPECT_DOUBLE_EQ(1.0, samples[1].x - samples[0].x) << name;
  }
  // Every channel points at the module's section and knows its curve indices.
  for (unsigned i = 0; i < 2; ++i) {
    EXPECT_EQ(&section, module.channels[i].curveSection);
    int voltage = -1, current = -1;
    EXPECT_TRUE(module.channels[i].getPropertyValueAsInteger(dp::type_curve_index_4, voltage));
    EXPECT_TRUE(module.channels[i].getPropertyValueAsInteger(dp::type_curve_index_7, current));
    // Index 0 is the temperature, so the curves of channel i are at 1 + 2i and 2 + 2i, which makes
    // 3 and 4 for channel 1.
    EXPECT_EQ(static_cast<int>(1 + 2 * i), voltage);
    EXPECT_EQ(static_cast<int>(2 + 2 * i), current);
  }

  // A second call adds nothing and pushes nothing.
  ASSERT_TRUE(module.createModuleCurves(0, curves));
  EXPECT_EQ(5u, curveNames(section).size());
  EXPECT_EQ(2u, samplesOf(section, "Vmeas[0]").size());

  // A supply voltage reported later gets its curve on the next call.
  module.setModuleSupply5V(5.01);
  ASSERT_TRUE(module.createModuleCurves(0, curves));
  // The late curve goes to the end, so the indices already stored in the channels stay valid. The
  // older curves get no further gap samples.
  EXPECT_EQ("5V Supply", curveNames(section).back());
  EXPECT_EQ(2u, samplesOf(section, "Temp").size());
}

// Even the temperature, which has a value, gets no curve if there are no channels. The call gives
// false and leaves neither a section in the store nor a curve index in the module.
TEST_F(ModuleCurves, NothingIsCreatedForAModuleWithoutChannels) {
  cDevicePropertyCollection module = makeModule("ZUD", 1, 0);
  module.setModuleTemperature(30.0);
  EXPECT_FALSE(module.createModuleCurves(0, curves));
  EXPECT_EQ(nullptr, module.curveSection);
  EXPECT_TRUE(openSectionNames(curves).empty());
  int index = 0;
  EXPECT_FALSE(module.getPropertyValueAsInteger(dp::type_curve_index_0, index));
}

// Two modules of one model must not share a section: the second one used to
// take over (and wipe) the first one's section, interleaving both modules'
// samples in one curve.
TEST_F(ModuleCurves, ModulesOfOneModelGetSectionsOfTheirOwn) {
  cDevicePropertyCollection first = makeModule("ZUD 4 kV", 4711, 1);
  ASSERT_TRUE(first.createModuleCurves(0, curves));
  first.channels[0].setChannelMeasuredVoltage(100.0);

  // The cases build on each other, as each module keeps its section open. The third finds both
  // "ZUD 4 kV" and "ZUD 4 kV 4712" taken and is counted from (2); the fourth finds that taken as
  // well and gets (3).
  struct {
    const char* description;
    int serial;  // -1: none
    const char* section;
  } cases[] = {
      {"ZAV 2 kV", 17, "ZAV 2 kV"},              // a free name is kept
      {"ZUD 4 kV", 4712, "ZUD 4 kV 4712"},       // taken: serial number appended
      {"ZUD 4 kV", 4712, "ZUD 4 kV 4712 (2)"},   // that is taken too: counted
      {"ZUD 4 kV", 4712, "ZUD 4 kV 4712 (3)"},
  };
  // Growing the vector may move the modules, but their curveSection points into the store and
  // stays valid.
  std::vector<cDevicePropertyCollection> others;
  for (const auto& c : cases) {
    others.push_back(makeModule(c.description, c.serial, 1));
    ASSERT_TRUE(others.back().createModuleCurves(0, curves));
    EXPECT_EQ(c.section, others.back().curveSection->name());
    EXPECT_NE(first.curveSection, others.back().curveSection);
  }
  others[1].channels[0].setChannelMeasuredVoltage(200.0);

  // The first module's history survived, and each curve holds only its
  // own module's samples.
  const std::vector<cSample> mine = samplesOf(*first.curveSection, "Vmeas[0]");
  // Two gap samples and the module's own value; a sample of another module would make it four.
  ASSERT_EQ(3u, mine.size());
  EXPECT_DOUBLE_EQ(100.0, mine[2].y);
  const std::vector<cSample> theirs = samplesOf(*others[1].curveSection, "Vmeas[0]");
  ASSERT_EQ(3u, theirs.size());
  EXPECT_DOUBLE_EQ(200.0, theirs[2].y);
}

// Closing the section frees its name, although the first module still exists and still holds its
// pointer. The new module gets a new section under the old name and does not reopen the closed
// one.
TEST_F(ModuleCurves, ANameLetGoOfIsFreeAgain) {
  cDevicePropertyCollection first = makeModule("ZUD 4 kV", 4711, 1);
  ASSERT_TRUE(first.createModuleCurves(0, curves));
  first.curveSection->lockAndCloseSection();

  cDevicePropertyCollection again = makeModule("ZUD 4 kV", 4711, 1);
  ASSERT_TRUE(again.createModuleCurves(0, curves));
  EXPECT_EQ("ZUD 4 kV", again.curveSection->name());
  EXPECT_NE(first.curveSection, again.curveSection);
}

// With no serial number to append, the count follows the description directly.
TEST_F(ModuleCurves, ModuleWithoutSerialNumberIsCountedWhenItsNameIsTaken) {
  cDevicePropertyCollection a = makeModule("ZUD", -1, 1);
  cDevicePropertyCollection b = makeModule("ZUD", -1, 1);
  ASSERT_TRUE(a.createModuleCurves(0, curves));
  ASSERT_TRUE(b.createModuleCurves(1, curves));
  EXPECT_EQ("ZUD", a.curveSection->name());
  EXPECT_EQ("ZUD (2)", b.curveSection->name());
}

// Serial numbers are unsigned 32-bit numbers, also where they name a section.
TEST_F(ModuleCurves, SerialNumbersInSectionNamesAreUnsigned) {
  // Stores both properties in any case, unlike makeModule, so that an empty description and
  // negative numbers reach the module.
  auto module = [](const std::string& description, int serial) {
    cDevicePropertyCollection m;
    m.createPropertyStringValue(dp::type_description_529, description);
    m.createPropertyIntegerValue(dp::type_serial_number_525, serial);
    m.channels.resize(1);
    return m;
  };
  // The number is passed as an int and read as unsigned 32-bit: -1 becomes 4294967295 and -3
  // becomes 4294967293. The largest int, 2147483647, reads the same either way. For -2 no number
  // shows, as the name "ZAV" is still free.
  struct {
    const char* description;
    int serial;
    const char* section;
  } cases[] = {
      {"", -1, "4294967295"},                // empty description: named by the serial number
      {"ZAV", -2, "ZAV"},
      {"ZAV", -3, "ZAV 4294967293"},         // taken: serial number appended
      {"", 2147483647, "2147483647"},
  };
  std::vector<cDevicePropertyCollection> modules;
  for (const auto& c : cases) {
    modules.push_back(module(c.description, c.serial));
    ASSERT_TRUE(modules.back().createModuleCurves(0, curves)) << c.section;
    EXPECT_EQ(c.section, modules.back().curveSection->name());
  }
}

// A setter returns whether the stored value changed but pushes a sample either way. The voltage is
// set twice to the same value, giving true and then false, and its curve ends up with 2 + 2 = 4
// samples.
TEST_F(ModuleCurves, SettersStoreAndPushTheirValues) {
  cDevicePropertyCollection module = makeModule("ZUD", 1, 1);
  // Both values have to be set before the curves are created, since temperature and supply curves
  // are made only for values already present.
  module.setModuleTemperature(30.0);
  module.setModuleSupply24V(24.0);
  ASSERT_TRUE(module.createModuleCurves(0, curves));
  cDevicePropertyCollection& channel = module.channels[0];
  cOxWpDataSection& section = *module.curveSection;

  // A current this small is stored and pushed as 0.0, though the call still reports a change. A
  // voltage of the same size is kept as it is.
  EXPECT_TRUE(channel.setChannelMeasuredCurrent(5e-16));
  EXPECT_TRUE(channel.setChannelMeasuredVoltage(5e-16));
  EXPECT_FALSE(channel.setChannelMeasuredVoltage(5e-16));  // unchanged, still pushed
  EXPECT_TRUE(module.setModuleTemperature(31.5));
  EXPECT_TRUE(module.setModuleSupply24V(23.9));

  double value = -1.0;
  ASSERT_TRUE(channel.getPropertyValueAsDouble(dp::type_imeas, value));
  EXPECT_EQ(0.0, value);
  ASSERT_TRUE(channel.getPropertyValueAsDouble(dp::type_vmeas, value));
  EXPECT_EQ(5e-16, value);

  const std::vector<cSample> current = samplesOf(section, "Imeas[0]");
  ASSERT_EQ(3u, current.size());
  EXPECT_EQ(0.0, current[2].y);
  const std::vector<cSample> voltage = samplesOf(section, "Vmeas[0]");
  ASSERT_EQ(4u, voltage.size());
  EXPECT_EQ(5e-16, voltage[3].y);
  EXPECT_EQ(31.5, samplesOf(section, "Temp").back().y);
  EXPECT_EQ(23.9, samplesOf(section, "24V Supply").back().y);
  // Samples carry the wall-clock time in seconds.
  EXPECT_GT(voltage[3].x, 1.5e9);
}

// Before a section exists the values are kept and changes reported, but neither the setters nor
// curvesAreInterrupted create a section.
TEST_F(ModuleCurves, SettersWithoutSectionOnlyStore) {
  cDevicePropertyCollection module = makeModule("ZUD", 1, 1);
  EXPECT_TRUE(module.channels[0].setChannelMeasuredVoltage(12.0));
  EXPECT_TRUE(module.setModuleSupply5V(5.0));
  module.curvesAreInterrupted();
  EXPECT_TRUE(openSectionNames(curves).empty());
  double value = 0.0;
  EXPECT_TRUE(module.getPropertyValueAsDouble(dp::type_module_supply_voltage_5v_520, value));
  EXPECT_EQ(5.0, value);
}

// Texts and channels are matched by position. "1.5E3V" gives channel 0 the value 1500.0, "n/a"
// leaves channel 1 without a value or a new sample, and the third text has no channel to go to.
TEST_F(ModuleCurves, AllChannelVoltagesFromAnswerTexts) {
  cDevicePropertyCollection module = makeModule("ZUD", 1, 2);
  ASSERT_TRUE(module.createModuleCurves(0, curves));
  std::vector<ox3::cOxString> texts = {ox3::cOxString("1.5E3V"), ox3::cOxString("n/a"),
                                       ox3::cOxString("7V")};
  bool changed = false;
  module.setAllSubMeasuredVoltage(texts, changed);
  EXPECT_TRUE(changed);
  double value = 0.0;
  ASSERT_TRUE(module.channels[0].getPropertyValueAsDouble(dp::type_vmeas, value));
  EXPECT_EQ(1500.0, value);
  EXPECT_FALSE(module.channels[1].getPropertyValueAsDouble(dp::type_vmeas, value));
  EXPECT_EQ(3u, samplesOf(*module.curveSection, "Vmeas[0]").size());
  EXPECT_EQ(2u, samplesOf(*module.curveSection, "Vmeas[1]").size());

  // Unchanged values never clear the flag.
  texts = {ox3::cOxString("1500V")};
  // "1500V" is the value already stored from "1.5E3V", so this call changes nothing and the flag
  // has to stay true from before.
  changed = true;
  module.setAllSubMeasuredVoltage(texts, changed);
  EXPECT_TRUE(changed);
}

// An interruption adds one gap sample to the temperature curve and to each channel curve, but none
// to the supply curve. Vmeas[0] thus has 2 + 1 + 1 = 4 samples, Vmeas[1] without a measurement 2 +
// 1 = 3, and the supply curve keeps its 2.
TEST_F(ModuleCurves, InterruptionMarksTemperatureAndChannelCurvesOnly) {
  cDevicePropertyCollection module = makeModule("ZUD", 1, 2);
  module.setModuleTemperature(30.0);
  module.setModuleSupply5V(5.0);
  ASSERT_TRUE(module.createModuleCurves(0, curves));
  cOxWpDataSection& section = *module.curveSection;
  module.channels[0].setChannelMeasuredVoltage(10.0);
  module.setModuleTemperature(30.5);

  module.curvesAreInterrupted();

  struct {
    const char* curve;
    size_t samples;
    bool endsInGap;
  } expected[] = {
      {"Temp", 4, true},     {"5V Supply", 2, true},  // only its own creation gaps
      {"Vmeas[0]", 4, true}, {"Imeas[0]", 3, true},
      {"Vmeas[1]", 3, true}, {"Imeas[1]", 3, true},
  };
  for (const auto& e : expected) {
    const std::vector<cSample> samples = samplesOf(section, e.curve);
    ASSERT_EQ(e.samples, samples.size()) << e.curve;
    EXPECT_EQ(e.endsInGap, std::isnan(samples.back().y)) << e.curve;
  }
}

// With temperature and 5V supply present, the section holds those two at 0 and 1 and the channel
// curves from 2 on, so channel 1 has its voltage at 4 and its current at 5.
TEST_F(ModuleCurves, CurvesOfATreeNode) {
  cDevicePropertyCollection module = makeModule("ZUD", 1, 2);
  module.setModuleTemperature(30.0);
  module.setModuleSupply5V(5.0);
  ASSERT_TRUE(module.createModuleCurves(0, curves));

  // A channel index past the module's channels is treated as if no channel were given, so channel
  // 2 of two yields the curves of both. The temperature node on an existing channel yields
  // nothing, as that curve belongs to the module.
  struct {
    const char* what;
    int nodeType;
    uint32_t channel;
    std::vector<int> valueTypes;
    std::vector<int> variables;
  } cases[] = {
      {"module node", 29, cDeviceProperty::noIndex, {182, 184, 182, 184}, {2, 3, 4, 5}},
      {"voltage group", 64, cDeviceProperty::noIndex, {182, 182}, {2, 4}},
      {"current group", 67, cDeviceProperty::noIndex, {184, 184}, {3, 5}},
      {"supervision", 63, cDeviceProperty::noIndex, {518, 520}, {0, 1}},
      {"temperature", 59, cDeviceProperty::noIndex, {518}, {0}},
      {"24V supply (no curve)", 61, cDeviceProperty::noIndex, {}, {}},
      {"channel 1", 32, 1, {182, 184}, {4, 5}},
      {"channel 1 voltage", 71, 1, {182}, {4}},
      {"channel 0 current", 74, 0, {184}, {3}},
      {"temperature on a channel", 59, 0, {}, {}},
      {"channel beyond the module", 32, 2, {182, 184, 182, 184}, {2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    cDeviceProperty node(static_cast<dp::property_type>(c.nodeType));
    node.slotIndex = 0;
    node.channelIndex = c.channel;
    std::vector<zel::cCurveDefinition> found;
    module.getAssociatedCurvesModule(node, found);
    // Ends the test if the numbers differ, which keeps the indexing below in range; both expected
    // lists have the same length in each case.
    ASSERT_EQ(c.valueTypes.size(), found.size()) << c.what;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(c.valueTypes[i], found[i].mPropertyType) << c.what;
      EXPECT_EQ(c.variables[i], found[i].mVariableIndex) << c.what;
      EXPECT_EQ(module.curveSection, found[i].mSection) << c.what;
      EXPECT_EQ(0u, found[i].mSectionId) << c.what;
    }
  }

  // Without a section nothing is offered.
  cDevicePropertyCollection bare = makeModule("ZUD", 2, 1);
  std::vector<zel::cCurveDefinition> none;
  bare.getAssociatedCurvesModule(cDeviceProperty(dp::type_module), none);
  bare.appendCurve(none, dp::type_curve_index_4, dp::type_vmeas);
  EXPECT_TRUE(none.empty());
}

}  // namespace
