#ifndef OX_WAVEFORM_MODEL_CURVEPLOTDATATYPE_H
#define OX_WAVEFORM_MODEL_CURVEPLOTDATATYPE_H

#include <string>

#include "base/text/cOxString.h"
#include "waveform/model/curvePlotProperties.h"
#include "waveform/values/derivedCurveFunction.h"

// Physical units of curve values with their texts, the parsing of unit
// texts and curve names, and the kind and instance-name helpers shared by
// every data type. Free functions; nothing here holds state.
namespace ox3::curvePlotDataType {

// Unit numbers are stored in files and settings; they never change.
enum dataUnit : int {
  undefined_unit = 0,  // shows the type's name; also "guess from the name"
  text_unit = 1,       // shows the type's name
  no_unit = 2,         // plain numbers
  second = 3,
  hour = 4,
  volt = 5,
  ampere = 6,
  kelvin = 7,
  degree_centigrade = 8,
  farenheit = 9,
  watt = 10,
  herz = 11,
  integer_index = 12,
  ampere_turn = 13,
  weber = 14,
  volt_per_second = 15,
  ampere_per_second = 16,
  per_second = 17,
  newton_meter = 18,
  radians_per_second_squared = 19,
  radians_per_second = 20,
  radians = 21,
  gradians = 22,
  newton = 23,
  meter_per_second_cubed = 24,
  meter_per_second_squared = 25,
  meter_per_second = 26,
  meter = 27,
  coulomb = 28,
  index = 29,
  degree = 30,  // phase of any quantity
  volt_db = 31,
  ampere_db = 32,
  volt_magnitude = 33,
  ampere_magnitude = 34,
  volt_phase = 35,
  ampere_phase = 36,
  volt_real = 37,
  ampere_real = 38,
  volt_imaginary = 39,
  ampere_imaginary = 40,
  decibel = 41,  // dB of any quantity
  parameter = 42,
  ohm = 43,
  henry = 44,
  farad = 45,
  siemens = 46,
  s_parameter = 47,
  z_parameter = 48,
  y_parameter = 49,
  g_parameter = 50,
  h_parameter = 51,
  noise_figure = 52,
  noise = 53,
  reflection_coefficient = 54,
  logic_state = 55,
  logic_state_2 = 56,
  date = 57,  // time stamps in seconds
  count = 58,
  kilogram = 59,
  candela = 60,
  mole = 61,
  pascal = 62,
  joule = 63,
  tesla = 64,
  lumen = 65,
  lux = 66,
  becquerel = 67,
  gray = 68,
  sievert = 69,
  katal = 70
};

enum enum_keyword_type : int {
  no_keyword = 0,
  keyword_open_closed = 1,
  keyword_OPEN_CLOSED = 2,
  keyword_Open_Closed = 3,
  keyword_on_off = 4,
  keyword_ON_OFF = 5,
  keyword_On_Off = 6
};

using complex_data_conversion_type = derivedCurveFunction::complex_data_conversion_type;

// Long name, short symbol; numbers above 70 read as undefined.
std::string unitToString(dataUnit unit);
std::string unitToString(int unit);
std::string unitToShortString(dataUnit unit);
std::string unitToShortString(int unit);
// Axis title, with "[prefix symbol]" for the physical quantities.
std::string unitToFullString(dataUnit unit, int exponent);
// Decimal prefix of a power of ten from -18 to 20 ("10k", "m", "100E").
std::string exponentToUnit(int exponent);
std::string norm_factor_to_unit(double factor);
// The unit a text names (simulator functions such as V(x), IDB(x) …), 0
// when none.
dataUnit stringToUnit(const std::string& text);
// The unit a curve name suggests; a bracketed unit ("vout [V]") is cut
// from the name.
dataUnit guessUnitFromVariableName(std::string& name);
// Unit of complex values shown under a conversion.
dataUnit convertType(dataUnit unit, complex_data_conversion_type conversion);
dataUnit convertType(int unit, complex_data_conversion_type conversion);
bool checkTypeIsReal(dataUnit unit);
dataUnit checkForCorrespondance(dataUnit base, dataUnit part);
bool checkUnitsCompatible(dataUnit a, dataUnit b);
bool checkUnitsCompatible(int a, int b);
bool checkUnitsCompatible(dataUnit a, dataUnit b, complex_data_conversion_type conversion);
bool checkUnitsCompatible(int a, int b, complex_data_conversion_type conversion);
// Axis label and factor for values from min to max in the unit; `name`
// labels units without a symbol.
void getLabelAndScaleFactor(dataUnit unit, const std::string& name, double min, double max, std::string& label,
                            double& factor, complex_data_conversion_type conversion);

// Name of a storage kind; empty for kinds without one.
std::string dataTypeToString(curvePlotProperties::data_type kind);
// The text before the first "(", or all of it.
std::string getOperator(const std::string& text);
// The part after the last separator ".", ":" or "," that is not final.
std::string getLastPartOfInstance(const std::string& text);
// "v" for "v(out)"; empty unless a "(" after the first character is
// closed later.
std::string getFunctionName(const cOxString& text);

}  // namespace ox3::curvePlotDataType

#endif  // OX_WAVEFORM_MODEL_CURVEPLOTDATATYPE_H
