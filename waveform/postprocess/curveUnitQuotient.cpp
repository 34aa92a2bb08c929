/*
 * Derives a slope's unit by trying three cases in order: a plain-count x, a table of time
 * derivatives, then a text built from both unit symbols.
 */
#include "waveform/postprocess/curveUnitQuotient.h"

namespace ox3::curveUnitQuotient {

namespace {

using namespace curvePlotDataType;

struct cTimeDerivative {
  dataUnit y;
  dataUnit slope;
};

// The units whose change per second the unit list names.
constexpr cTimeDerivative timeDerivatives[] = {
    {volt, volt_per_second},
    {ampere, ampere_per_second},
    {no_unit, per_second},
    {count, per_second},
    {radians, radians_per_second},
    {radians_per_second, radians_per_second_squared},
    {meter, meter_per_second},
    {meter_per_second, meter_per_second_squared},
    {meter_per_second_squared, meter_per_second_cubed},
    {coulomb, ampere},
    {weber, volt},
    {joule, watt},
};

// An undefined x counts as plain too, so the slope then keeps y's unit and name.
bool isPlainCount(dataUnit x) {
  return x == undefined_unit || x == no_unit || x == integer_index || x == index || x == count;
}

}  // namespace

cQuotient quotient(dataUnit y, const std::string& yName, dataUnit x) {
  if (isPlainCount(x)) return {y, yName};
  if (x == second) {
    // A y missing from the table falls through to the symbol text below.
    for (const cTimeDerivative& d : timeDerivatives) {
      if (d.y == y) return {d.slope, unitToShortString(d.slope)};
    }
  }
  const std::string over = unitToShortString(x);
  std::string above = unitToShortString(y);
  // Without a symbol, y shows as "1" or by its type name: yName "gain" over volt gives "gain/V".
  if (above.empty()) above = y == no_unit ? "1" : yName;
  return {undefined_unit, above + "/" + over};
}

}  // namespace ox3::curveUnitQuotient
