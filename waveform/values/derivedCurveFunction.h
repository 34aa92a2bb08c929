#ifndef OX_WAVEFORM_VALUES_DERIVEDCURVEFUNCTION_H
#define OX_WAVEFORM_VALUES_DERIVEDCURVEFUNCTION_H

#include <string>

// The vocabulary by which curve values are shown: how a complex value
// becomes real, how a sequence of values is ordered, how a digital bus and a
// time stamp are printed. Plain enumerations, stored as 32-bit integers in
// settings and curve records, so their numbers never change.
namespace ox3::derivedCurveFunction {

enum complex_data_conversion_type : int {
  conversion_undefined = 0,  // not derived; values pass unchanged
  conversion_none = 1,       // the half of a split without a trace: zero
  conversion_unchanged = 2,
  conversion_real = 3,
  conversion_imaginary = 4,
  conversion_magnitude = 5,
  conversion_magnitude_db = 6,
  conversion_angle = 7,  // degrees in [-180, 180]
  conversion_real_and_imaginary = 8,
  conversion_magnitude_and_angle = 9,
  conversion_magnitude_db_and_angle = 10,
  conversion_vector_element = 11  // one element of a multi-element source
};

enum value_monotony_type : int {
  monotony_unknown = 0,
  monotony_both = 1,
  monotony_none = 2,
  monotony_constant = 3,
  monotony_increasing = 4,
  monotony_strictly_increasing = 5,
  monotony_decreasing = 6,
  monotony_strictly_decreasing = 7
};

enum digital_data_type : int {
  digital_hexadecimal = 0,
  digital_decimal = 1,
  digital_binary = 2,
  digital_octal = 3,
  digital_hexadecimal_with_base = 4,
  digital_decimal_with_base = 5,
  digital_binary_with_base = 6,
  digital_octal_with_base = 7,
  digital_binary_with_strength = 8,
  digital_binary_port_values = 9,
  digital_binary_port_values_with_strength = 10
};

// A list's digital format that leaves each curve its own.
constexpr digital_data_type digital_format_of_each_curve = digital_data_type(12);

// What simplifyDigitalValue makes of a level code of a strength (a letter
// group's base plus the level): the code of its class, beside the
// characters '0', '1' and 'z' of plain levels.
constexpr char level_code_low = 10;
constexpr char level_code_high_impedance = 11;
constexpr char level_code_high = 12;

// How a real value that is a time stamp in seconds since 1970 is shown.
enum double_data_conversion_type : int {
  time_stamp_seconds = 0,
  time_stamp_milliseconds = 1,
  date_month_day_year = 2,
  date_day_month_year = 3,
  date_day_dot_month_year = 4,
  date_year_month_day = 5,
  no_time_conversion = 6,
  time_only = 9,
  date_month_day_year_compact = 10,
  date_day_month_year_compact = 11,
  date_day_dot_month_year_compact = 12,
  time_only_compact = 13,
  date_year_month_day_compact = 14
};

// True for the five conversions that give exactly one real (3 to 7).
bool check_conversion_yields_double(complex_data_conversion_type conversion);
// Length of the list of names offered to users: 8.
unsigned int get_nb_conversion_type_strings();
// Offered name at `index`; past the list the empty text, `conversion` 1.
std::string conversion_type_to_string(unsigned int index, complex_data_conversion_type& conversion);
// Accepts an offered name as given, lowered, or lowered with "_" for
// blanks; anything else, the empty text included, gives 8.
complex_data_conversion_type conversion_type_to_int(const std::string& text);
// The conversions of the first (real, magnitude, dB) and the second
// (imaginary, angle) trace of a conversion.
void split_conversion_type(complex_data_conversion_type conversion, complex_data_conversion_type& first,
                           complex_data_conversion_type& second);

// Monotony of two sequences taken together: unknown and both are neutral,
// none absorbs, opposite directions give none.
value_monotony_type merge_monotony(value_monotony_type a, value_monotony_type b);
bool check_monotony_increasing(value_monotony_type monotony);
bool check_monotony_decreasing(value_monotony_type monotony);
// Unknown counts as not monotone; constant as neither direction nor none.
bool check_monotony_none(value_monotony_type monotony);

// Names of the display formats; the empty text outside 0 to 10.
std::string digital_data_type_to_string(digital_data_type format);
std::string digital_data_type_to_string(int format);
// Names of the conversions offered to users (0 to 5); others are empty.
std::string conversion_type_to_string(double_data_conversion_type conversion);

}  // namespace ox3::derivedCurveFunction

#endif  // OX_WAVEFORM_VALUES_DERIVEDCURVEFUNCTION_H
