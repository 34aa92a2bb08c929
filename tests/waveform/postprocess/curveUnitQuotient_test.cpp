// Units of slopes by dimensional analysis: y unit over x unit.
#include "waveform/postprocess/curveUnitQuotient.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

using namespace curvePlotDataType;

TEST(curveUnitQuotient, SlopeIsTheYUnitOverTheXUnit) {
  const struct {
    dataUnit y;
    const char* yName;
    dataUnit x;
    dataUnit unit;
    const char* name;
  } cases[] = {
      {volt, "voltage", second, volt_per_second, "V/s"},
      {ampere, "current", second, ampere_per_second, "A/s"},
      {coulomb, "charge", second, ampere, "A"},
      {weber, "flux", second, volt, "V"},
      {meter, "x", second, meter_per_second, "m/s"},
      {meter_per_second, "v", second, meter_per_second_squared, "m/s^2"},
      {no_unit, "n", second, per_second, "1/s"},
      {volt, "voltage", herz, undefined_unit, "V/Hz"},
      {ampere, "current", volt, undefined_unit, "A/V"},
      {no_unit, "gain", volt, undefined_unit, "1/V"},
      {undefined_unit, "pressure", second, undefined_unit, "pressure/s"},
      // Over plain numbers the unit stays.
      {volt, "voltage", no_unit, volt, "voltage"},
      {volt, "voltage", integer_index, volt, "voltage"},
  };
  for (const auto& c : cases) {
    const curveUnitQuotient::cQuotient q = curveUnitQuotient::quotient(c.y, c.yName, c.x);
    EXPECT_EQ(q.unit, c.unit) << c.name;
    EXPECT_EQ(q.name, c.name);
  }
  // A slope does not share the axis of the values it comes from.
  EXPECT_FALSE(checkUnitsCompatible(volt, curveUnitQuotient::quotient(volt, "", second).unit));
}

}  // namespace
}  // namespace ox3
