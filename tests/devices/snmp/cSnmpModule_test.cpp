#include "devices/snmp/cSnmpModule.h"

#include <cmath>

#include <gtest/gtest.h>

#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {
namespace {

using snmp::pt;

TEST(cSnmpModule, NamesItselfByTypeAndSerialNumber) {
  cSnmpModule module;
  module.moduleType = "RU512";
  module.serialNumber = "4711";
  EXPECT_EQ(module.getModuleName(), "RU512 - 4711");
  module.serialNumber.clear();
  EXPECT_EQ(module.getModuleName(), "RU512");
  module.moduleType.clear();
  module.serialNumber = "4711";
  EXPECT_EQ(module.getModuleName(), "4711");
}

TEST(cSnmpModule, RatesMpvTypes) {
  struct Case {
    const char* type;
    bool rated;
    double v, i, p;
  };
  const Case cases[] = {
      {"MPV4008", true, 8, 20, 100},   {"MPV8120", true, 120, 0.1, 50},
      {"MPV4030", true, 30, 5, 100},   {"mpv4016", true, 16, 10, 100},
      {"MPV8024", false, 0, 0, 0},     {"MPV", false, 0, 0, 0},
      {"MPVX", false, 0, 0, 0},        {"ZUD 8 020", false, 0, 0, 0},
      {"DAV8008", false, 0, 0, 0},     {"MPV4", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    cSnmpModule module;
    module.moduleType = c.type;
    double v = 1, i = 1, p = 1;
    EXPECT_EQ(module.computeVnomInom(v, i, p), c.rated);
    if (c.rated) {
      EXPECT_DOUBLE_EQ(v, c.v);
      EXPECT_DOUBLE_EQ(i, c.i);
      EXPECT_DOUBLE_EQ(p, c.p);
    } else {
      EXPECT_TRUE(std::isnan(v) && std::isnan(i) && std::isnan(p));
    }
  }
}

cSnmpOutputCurve curve(int32_t kind, int32_t variable) {
  cSnmpOutputCurve c;
  c.mPropertyType = pt(kind);
  c.mVariableIndex = variable;
  return c;
}

TEST(cSnmpModule, FindsCurvesByColumn) {
  cSnmpOutput output;
  output.curves = {curve(72, 1), curve(73, 2), curve(74, 3), curve(76, 4)};
  int variable = -1;
  EXPECT_FALSE(output.getPropertyValueAsInteger(pt(658), variable));  // Quarn outputs only
  EXPECT_TRUE(output.getPropertyValueAsInteger(pt(659), variable));
  EXPECT_EQ(variable, 1);
  EXPECT_TRUE(output.getPropertyValueAsInteger(pt(660), variable));
  EXPECT_EQ(variable, 2);
  EXPECT_TRUE(output.getPropertyValueAsInteger(pt(663), variable));
  EXPECT_EQ(variable, 4);
  EXPECT_FALSE(output.getPropertyValueAsInteger(pt(662), variable));
  output.clear();
  EXPECT_EQ(output.curves.size(), 4u);  // clear keeps the curves
  EXPECT_EQ(output.outputIndex, -1);

  cSnmpModule module;
  module.curves = {curve(59, 7), curve(61, 8)};
  EXPECT_TRUE(module.getPropertyValueAsInteger(pt(654), variable));
  EXPECT_EQ(variable, 7);
  EXPECT_FALSE(module.getPropertyValueAsInteger(pt(655), variable));
  std::vector<zel::cCurveDefinition> found;
  module.getAssociatedCurvesLocked(cDeviceProperty(pt(63)), found);
  EXPECT_EQ(found.size(), 2u);
}

TEST(cSnmpModule, MarksEditableSpreadsheetCells) {
  std::vector<cDeviceProperty> row;
  for (int32_t type : {193, 587, 189, 571, 180}) {
    cDeviceProperty cell(pt(type));
    cell.writable = false;
    row.push_back(cell);
  }
  cSnmpModule quarn;
  quarn.flagIsQuarn = true;
  std::vector<cDeviceProperty> cells = row;
  EXPECT_TRUE(quarn.defineSpreadsheetRow(cDeviceProperty(), cells));
  EXPECT_FALSE(cells[0].writable);
  EXPECT_TRUE(cells[1].writable);
  EXPECT_TRUE(cells[2].writable);
  EXPECT_TRUE(cells[3].writable);
  EXPECT_EQ(cells[3].dataType, deviceProperty::data_enum_uint32);
  EXPECT_FALSE(cells[4].writable);
  cSnmpModule other;
  cells = row;
  other.defineSpreadsheetRow(cDeviceProperty(), cells);
  EXPECT_TRUE(cells[0].writable);
  EXPECT_FALSE(cells[1].writable);
  std::vector<cDeviceProperty> none;
  EXPECT_TRUE(other.defineSpreadsheetRow(cDeviceProperty(), none));
}

}  // namespace
}  // namespace ox3
