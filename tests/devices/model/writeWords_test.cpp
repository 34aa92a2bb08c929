#include "devices/model/writeWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ox3 {
namespace {

using namespace deviceProperty;

cDeviceProperty real(property_type type, double value, property_unit_type unit = unit_none) {
  cDeviceProperty write(type, value);
  write.unit = unit;
  return write;
}

// Every family names a write in these words: the value in the unit of its
// column in the channel list (currents in mA and uA, not in amperes), and
// the subject alone for a write without a number.
TEST(writeWordsTest, AWriteIsNamedWithItsValueInTheUnitItsColumnShows) {
  struct cCase {
    cDeviceProperty write;
    const char* where;
    std::string words;
  };
  const std::vector<cCase> cases = {
      {real(type_vset, 1234.0), "channel 1", "Vset 1234 V for channel 1"},
      {real(type_vset, 1234.5), "", "Vset 1234.5 V"},
      {real(type_iset, 0.0015), "channel 2", "Iset 1.5 mA for channel 2"},
      {real(type_trip_current_1st_measurement_range_ma_range, 0.0025), "",
       "Trip Current 1st Measurement Range (mA Range) 2.5 mA"},
      {real(type_trip_current_2nd_measurement_range_ua_range, 5e-5), "",
       "Trip Current 2nd Measurement Range (uA Range) 50 uA"},
      {real(type_voltage_ramp_speed, 10.0), "", "Voltage Ramp Speed 10 V/s"},
      // A write that carries its row's unit keeps it.
      {real(type_iset, 0.25, unit_A), "", "Iset 0.25 A"},
      {cDeviceProperty(type_switch_channel_on), "channel 3 of module 0", "Switch Channel On for channel 3 of module 0"},
      {cDeviceProperty(type_crate_main_switch, 1), "", "Switch crate on"},
      {cDeviceProperty(type_crate_main_switch, 0), "", "Switch crate off"},
  };
  for (const cCase& c : cases) EXPECT_EQ(writeWords::describe(c.write, c.where), c.words);
}

}  // namespace
}  // namespace ox3
