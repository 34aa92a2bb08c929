#include "devices/zel/cCurveDefinition.h"

#include <gtest/gtest.h>

#include "devices/zel/zelPageTypes.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/livedata/cZelCurveData.h"

namespace {

namespace dp = ox3::deviceProperty;

zel::cCurveDefinition showing(int type) {
  zel::cCurveDefinition curve;
  curve.mPropertyType = static_cast<dp::property_type>(type);
  return curve;
}

TEST(CurveDefinition, ValidWithSectionAndIndex) {
  ox3::cZelCurveData store;
  cOxWpDataSection* section = store.lockAndFindOrPushSection("module");
  zel::cCurveDefinition curve;
  EXPECT_EQ(0u, curve.mSectionId);
  EXPECT_EQ(dp::type_undefined, curve.mPropertyType);
  EXPECT_FALSE(curve.checkIsValid());
  curve.mSection = section;
  EXPECT_FALSE(curve.checkIsValid());
  curve.mVariableIndex = 0;
  EXPECT_TRUE(curve.checkIsValid());
  curve.mSection = nullptr;
  EXPECT_FALSE(curve.checkIsValid());
}

TEST(CurveDefinition, QuantityOfTheShownProperty) {
  struct {
    int type;
    bool sense, voltage, current, temperature, power;
  } cases[] = {
      {73, true, true, false, false, false},   {60, false, true, false, false, false},
      {62, false, true, false, false, false},  {71, false, true, false, false, false},
      {182, false, true, false, false, false}, {183, false, true, false, false, false},
      {327, false, true, false, false, false}, {328, false, true, false, false, false},
      {520, false, true, false, false, false}, {522, false, true, false, false, false},
      {74, false, false, true, false, false},  {184, false, false, true, false, false},
      {59, false, false, false, true, false},  {75, false, false, false, true, false},
      {518, false, false, false, true, false}, {76, false, false, false, false, true},
      {78, false, false, false, false, true},  {79, false, false, false, false, false},
      {63, false, false, false, false, false}, {519, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const zel::cCurveDefinition curve = showing(c.type);
    EXPECT_EQ(c.sense, curve.checkIsSense()) << c.type;
    EXPECT_EQ(c.voltage, curve.checkIsVoltage()) << c.type;
    EXPECT_EQ(c.current, curve.checkIsCurrent()) << c.type;
    EXPECT_EQ(c.temperature, curve.checkIsTemperature()) << c.type;
    EXPECT_EQ(c.power, curve.checkIsPower()) << c.type;
  }
}

TEST(CurveDefinition, SectionIdentifierIsReadOnceItIsKnown) {
  ox3::cZelCurveData store;
  cOxWpDataSection* section = store.lockAndFindOrPushSection("module");
  zel::cCurveDefinition curve;
  EXPECT_EQ(0u, curve.getSectionId());  // no section

  curve.mSection = section;
  EXPECT_EQ(0u, curve.getSectionId());  // the viewer has not numbered it yet
  {
    ox3::cOxScopedLock lock(section->mutex());
    section->setSectionIdentifier(42);
  }
  EXPECT_EQ(42u, curve.getSectionId());
  {
    ox3::cOxScopedLock lock(section->mutex());
    section->setSectionIdentifier(43);
  }
  EXPECT_EQ(42u, curve.getSectionId());  // kept
  const zel::cCurveDefinition copy = curve;
  EXPECT_EQ(42u, copy.mSectionId);
}

TEST(SpreadsheetColumns, PropertyShownByEachColumn) {
  struct {
    int column;
    int type;
    const char* name;
  } cases[] = {
      {0, 453, "Status"},
      {1, 189, "Vset"},
      {2, 191, "Iset"},
      {3, 220, "Trip Current 1st Measurement Range (mA Range)"},
      {4, 221, "Trip Current 2nd Measurement Range (uA Range)"},
      {5, 182, "Vmeas"},
      {6, 184, "Imeas"},
      {7, 583, "Hardware Voltage Limit"},
      {8, 585, "Nominal Voltage"},
      {9, 192, "Voltage Ramp Speed"},
      {10, 584, "Hardware Current Limit"},
      {11, 586, "Nominal Current"},
      {12, 572, "Software Current Trip"},
      {100, 571, "On/Off"},
      {101, 587, "Vbound"},
      {102, 588, "Ibound"},
      {103, 186, "Pload"},
      {104, 187, "Pterm"},
      {105, 185, "Measured Channel Temperature"},
      {106, 183, "Vterm"},
      {107, 193, "Voltage Rise Rate"},
      {108, 194, "Voltage Fall Rate"},
      {109, 211, "Current Ramp Speed"},
  };
  for (const auto& c : cases) {
    const dp::property_type type = zel::spreadsheet_column_type_to_device_property_type(
        static_cast<zel::spreadsheet_column_type>(c.column));
    EXPECT_EQ(c.type, type) << c.column;
    EXPECT_EQ(c.name, ox3::cDeviceProperty::getTypeAsString(type)) << c.column;
  }
  for (int column : {13, 99, 110, -1}) {
    EXPECT_EQ(dp::type_undefined, zel::spreadsheet_column_type_to_device_property_type(
                                      static_cast<zel::spreadsheet_column_type>(column)))
        << column;
  }
}

}  // namespace
