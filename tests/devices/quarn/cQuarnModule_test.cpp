/*
 * Exercises the record of one module: the ranking of its status bits, the flag lists of its four
 * registers, writes and updates by property type, and the views built from them. Tests fill the
 * fields directly or through writeDataImpl, then compare generated entries with literal type and
 * bit numbers. The flag lists and the configuration view read the same register fields that the
 * write test checks, so a change in how a register is stored affects them all.
 */
#include "devices/quarn/cQuarnModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/devices/devicePropertyTestSupport.h"

namespace {

using ox3::cDataTreeOptions;
using ox3::cDeviceProperty;
using ox3::cQuarnModule;
namespace dp = ox3::deviceProperty;
using ox3::test::propertyOf;

// The bits that must all be set for an ok status. They report a fault by being clear, whereas bits
// 4, 6 and 11 report by being set.
constexpr uint32_t kGood = (1u << 8) | (1u << 10) | (1u << 12) | (1u << 13) | (1u << 14);

TEST(QuarnModule, StatusRulesInTheirOrder) {
  // Rows start from the good word and clear or set single bits. Bit 8 ranks first: clearing it
  // gives a sum error even with the input error bit 6 set, and a word of 0 ends there too.
  // Maintenance, bit 4, ranks above an active event, bit 11.
  struct {
    uint32_t bits;
    dp::device_status_type expected;
  } cases[] = {
      {kGood, dp::status_ok},
      {kGood | (1u << 11), dp::status_event_occurred},
      {kGood | (1u << 11) | (1u << 4), dp::status_maintenance_required},
      {kGood & ~(1u << 14), dp::status_max_temperature_exceeded},
      {kGood & ~(1u << 13), dp::status_power_supply_error},
      {kGood & ~(1u << 12), dp::status_error},
      {kGood & ~(1u << 10), dp::status_safety_loop_open},
      {kGood | (1u << 6), dp::status_input_error},
      // An input error ranks above an active event and an open safety loop.
      {kGood | (1u << 6) | (1u << 11), dp::status_input_error},
      {(kGood & ~(1u << 10)) | (1u << 6), dp::status_input_error},
      {(kGood & ~(1u << 8)) | (1u << 6), dp::status_sum_error},
      {kGood & ~(1u << 8), dp::status_sum_error},
      {0, dp::status_sum_error},
  };
  for (const auto& c : cases) {
    cQuarnModule module;
    module.statusBits = c.bits;
    EXPECT_EQ(c.expected, module.computeModuleStatus()) << std::hex << c.bits;
  }
}

TEST(QuarnModule, RegisterFlagLists) {
  using Generate = bool (cQuarnModule::*)(const cDeviceProperty&, std::vector<cDeviceProperty>&,
                                         const cDataTreeOptions&) const;
  struct {
    const char* what;
    Generate generate;
    // The bits that have a property type of their own. They must come out the same with
    // showAllBits off and on; the option just adds the others as type 0 to make 16.
    std::vector<uint32_t> bits;
  } cases[] = {
      {"status", &cQuarnModule::generateModuleStatus, {0, 2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"control", &cQuarnModule::generateModuleControl, {6, 11, 12, 14}},
      {"event status", &cQuarnModule::generateModuleEventStatus, {4, 5, 6, 10, 13, 14}},
      {"event mask", &cQuarnModule::generateModuleEventMask, {4, 5, 6, 10, 13, 14}},
  };
  cQuarnModule module;
  // On a channel this kind takes the types away from two status bits, so it is set here to show
  // that modules differ.
  module.deviceKind = zel::interface_diz;  // no bit depends on it
  for (const auto& c : cases) {
    for (bool all : {false, true}) {
      cDataTreeOptions options;
      options.showAllBits = all;
      std::vector<cDeviceProperty> entries;
      EXPECT_TRUE((module.*c.generate)(propertyOf(22), entries, options));
      std::vector<uint32_t> bits, named;
      for (const cDeviceProperty& e : entries) {
        bits.push_back(e.index);
        if (e.type != 0) named.push_back(e.index);
      }
      EXPECT_EQ(c.bits, named) << c.what;
      EXPECT_EQ(all ? 16u : c.bits.size(), bits.size()) << c.what;
    }
  }
  std::vector<cDeviceProperty> control;
  module.generateModuleControl(propertyOf(21), control, cDataTreeOptions());
  // The types run in step with control bits 6, 11, 12 and 14, so 516 is bit 12 and 517 is bit 14.
  EXPECT_EQ((std::vector<int>{514, 515, 516, 517}),
            (std::vector<int>{control[0].type, control[1].type, control[2].type, control[3].type}));
}

TEST(QuarnModule, WritesAndUpdates) {
  cQuarnModule module;
  bool changed = false;
  cDeviceProperty temperature(dp::type_module_temperature_518, 35.0);
  EXPECT_TRUE(module.writeDataImpl(temperature, changed));
  EXPECT_TRUE(changed);  // the stored value was NaN
  changed = false;
  EXPECT_TRUE(module.writeDataImpl(temperature, changed));
  EXPECT_FALSE(changed);

  // Two types for each register, to show that different flags of a register lead to the same word.
  struct {
    int type;
    uint32_t cQuarnModule::*reg;
  } registers[] = {{273, &cQuarnModule::statusBits},      {286, &cQuarnModule::statusBits},
                   {426, &cQuarnModule::eventStatusBits}, {434, &cQuarnModule::eventStatusBits},
                   {436, &cQuarnModule::eventMaskBits},   {443, &cQuarnModule::eventMaskBits},
                   {514, &cQuarnModule::controlBits},     {517, &cQuarnModule::controlBits}};
  for (const auto& r : registers) {
    // A fresh record keeps the word stored by an earlier row from hiding a change.
    cQuarnModule record;
    cDeviceProperty word = propertyOf(r.type);
    word.dataType = dp::data_uint32;
    word.integerValue = 0x5A5A;
    changed = false;
    EXPECT_TRUE(record.writeDataImpl(word, changed)) << r.type;
    EXPECT_TRUE(changed) << r.type;
    EXPECT_EQ(0x5A5Au, record.*r.reg) << r.type;

    // Reads the word back through the same type, so the write and update paths must agree on the
    // register.
    cDeviceProperty request = propertyOf(r.type);
    request.dataType = dp::data_uint32;
    EXPECT_TRUE(record.updateDataImpl(request, false)) << r.type;
    EXPECT_EQ(0x5A5A, request.integerValue) << r.type;
  }
  // Mostly neighbours of accepted types: 435 lies between event status 434 and event mask 436, and
  // 513 just below control type 514. 433 is refused although 426 and 434 are both accepted, so a
  // plain range check would be too wide.
  for (int type : {433, 435, 444, 513, 519, 522}) {
    changed = false;
    cDeviceProperty p = propertyOf(type);
    p.realValue = 4.0;
    EXPECT_FALSE(module.writeDataImpl(p, changed)) << type;
    EXPECT_FALSE(module.updateDataImpl(p, true)) << type;
    // A refused update leaves the caller's value as it was.
    EXPECT_EQ(4.0, p.realValue) << type;
    EXPECT_FALSE(changed) << type;
  }

  module.supplyVoltage5V = 5.05;
  cDeviceProperty request = propertyOf(520);
  // An unlikely unit for a voltage, chosen so that an overwrite would show. Unlike the channel's
  // updateDataImpl, this one leaves unit and writable to the caller.
  request.unit = dp::unit_mA;
  request.writable = true;
  EXPECT_TRUE(module.updateDataImpl(request, true));
  EXPECT_EQ(5.05, request.realValue);
  EXPECT_EQ(dp::unit_mA, request.unit);  // left as the request had it
  EXPECT_TRUE(request.writable);
}

TEST(QuarnModule, SpreadsheetRowMakesSetValuesWritable) {
  // The row begins read-only throughout, so each true in the result was set by
  // defineSpreadsheetRow, which edits the row in place. Types 182 and 453 must stay read-only.
  std::vector<cDeviceProperty> row;
  for (int type : {182, 189, 191, 192, 198, 199, 211, 453}) {
    row.push_back(propertyOf(type));
    row.back().writable = false;
  }
  EXPECT_TRUE(cQuarnModule().defineSpreadsheetRow(propertyOf(32), row));
  std::vector<bool> writable;
  for (const cDeviceProperty& p : row) writable.push_back(p.writable);
  EXPECT_EQ((std::vector<bool>{false, true, true, true, true, true, true, false}), writable);
}

TEST(QuarnModule, ConfigurationViewIgnoresTheCallersOptions) {
  cQuarnModule module;
  module.nominalVoltage = 3000.0;
  module.controlBits = 1u << 12;
  cDeviceProperty node = propertyOf(47);
  node.crateIndex = 4;
  for (bool all : {false, true}) {
    cDataTreeOptions options;
    options.showAllBits = all;
    std::vector<cDeviceProperty> entries;
    EXPECT_TRUE(module.generateModuleConfiguration(node, entries, options));
    std::vector<int> types;
    for (const cDeviceProperty& e : entries) types.push_back(e.type);
    // Only 516 and 517 of the four control flags are shown, followed by six event mask flags. The
    // list is the same for both values of showAllBits, with no type 0 entries.
    EXPECT_EQ((std::vector<int>{23, 585, 586, 518, 520, 521, 21, 516, 517, 25, 438, 439, 440, 441,
                                442, 443}),
              types);
    EXPECT_EQ(3000.0, entries[1].realValue);
    // The view has to supply the units itself, because updateDataImpl does not touch them.
    EXPECT_EQ(dp::unit_V, entries[1].unit);
    EXPECT_EQ(dp::unit_mA, entries[2].unit);
    for (size_t i : {1u, 2u, 3u, 4u, 5u}) {
      EXPECT_FALSE(entries[i].writable);
      EXPECT_EQ(dp::data_double, entries[i].dataType);
      EXPECT_EQ(4u, entries[i].crateIndex);
      EXPECT_EQ(cDeviceProperty::noIndex, entries[i].slotIndex);
      EXPECT_EQ(cDeviceProperty::noIndex, entries[i].channelIndex);
    }
    EXPECT_EQ(12u, entries[7].index);
    EXPECT_EQ(14u, entries[8].index);
    // The flag for bit 12 holds the whole control word, 4096, not 1.
    EXPECT_EQ(1 << 12, entries[7].integerValue);
    for (size_t i = 7; i < entries.size(); ++i) {
      // Type 25 at position 9 sits between the control and mask flags and is not one of them, so
      // it is left out of the check.
      if (entries[i].type == 25) continue;
      EXPECT_TRUE(entries[i].writable) << entries[i].type;
    }
    for (size_t i : {0u, 6u, 9u}) EXPECT_EQ(1u, entries[i].auxIndex1);
  }
}

}  // namespace
