/*
 * Maps the enumerations of curve display to names and back, and holds the rules for splitting
 * conversions and combining monotonies. One table of offered conversions drives the count, the
 * lookup by index and the parsing of text, so the three agree. Apart from that constant table and
 * the name arrays there is no shared state, so the functions can be called in any order.
 * Out-of-range input gives a fallback value or an empty text rather than an error.
 */
#include "waveform/values/derivedCurveFunction.h"

#include "base/text/cOxString.h"

namespace ox3::derivedCurveFunction {

namespace {

struct cOfferedConversion {
  const char* name;
  complex_data_conversion_type conversion;
};

// The position of a row is the index callers pass to conversion_type_to_string, so reordering rows
// changes what an index means. The names are also what conversion_type_to_int matches, so renaming
// one makes text holding the former name fall back to 8.
constexpr cOfferedConversion offeredConversions[] = {
    {"Real Part", conversion_real},
    {"Imaginary Part", conversion_imaginary},
    {"Angle", conversion_angle},
    {"Magnitude", conversion_magnitude},
    {"Magnitude in DB", conversion_magnitude_db},
    {"Real and Imaginary Part", conversion_real_and_imaginary},
    {"Magnitude and Angle", conversion_magnitude_and_angle},
    {"Magnitude in DB and Angle", conversion_magnitude_db_and_angle},
};

constexpr unsigned offeredCount = sizeof(offeredConversions) / sizeof(offeredConversions[0]);

}  // namespace

bool check_conversion_yields_double(complex_data_conversion_type conversion) {
  // Relies on the numbers 3 to 7 being contiguous in the enumeration; the paired conversions 8 to
  // 10 lie outside.
  return conversion >= conversion_real && conversion <= conversion_angle;
}

unsigned int get_nb_conversion_type_strings() { return offeredCount; }

std::string conversion_type_to_string(unsigned int index, complex_data_conversion_type& conversion) {
  if (index >= offeredCount) {
    conversion = conversion_none;
    return std::string();
  }
  conversion = offeredConversions[index].conversion;
  return offeredConversions[index].name;
}

complex_data_conversion_type conversion_type_to_int(const std::string& text) {
  for (const cOfferedConversion& offered : offeredConversions) {
    // Three spellings are tried per row, for example "Magnitude in DB", "magnitude in db" and
    // "magnitude_in_db". A mixture such as "Magnitude_in_DB" matches none of them.
    const std::string name = offered.name;
    if (text == name) return offered.conversion;
    std::string lowered = oxString::to_lower_copy(name);
    if (text == lowered) return offered.conversion;
    oxString::replace_string_all(lowered, std::string(" "), std::string("_"));
    if (text == lowered) return offered.conversion;
  }
  return conversion_real_and_imaginary;
}

void split_conversion_type(complex_data_conversion_type conversion, complex_data_conversion_type& first,
                           complex_data_conversion_type& second) {
  // Presetting both halves lets the single-trace cases below assign just their own side. It also
  // covers conversion_vector_element, which reaches the default and leaves both at none.
  first = conversion_none;
  second = conversion_none;
  switch (conversion) {
    case conversion_undefined:
    case conversion_none:
    case conversion_unchanged:
      first = second = conversion;
      break;
    case conversion_real:
    case conversion_magnitude:
    case conversion_magnitude_db:
      first = conversion;
      break;
    case conversion_imaginary:
    case conversion_angle:
      second = conversion;
      break;
    case conversion_real_and_imaginary:
      first = conversion_real;
      second = conversion_imaginary;
      break;
    case conversion_magnitude_and_angle:
      first = conversion_magnitude;
      second = conversion_angle;
      break;
    case conversion_magnitude_db_and_angle:
      first = conversion_magnitude_db;
      second = conversion_angle;
      break;
    default:
      break;
  }
}

value_monotony_type merge_monotony(value_monotony_type a, value_monotony_type b) {
  // Indexed by the enumeration numbers and symmetric, so order does not matter for values 0 to 7.
  // Strictness survives only if both sides have it or the other is neutral: 5 with 5 stays 5,
  // while 5 with constant 3 gives 4.
  static constexpr unsigned char table[8][8] = {
      {0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 2, 3, 4, 5, 6, 7}, {2, 2, 2, 2, 2, 2, 2, 2}, {3, 3, 2, 3, 4, 4, 6, 6},
      {4, 4, 2, 4, 4, 4, 2, 2}, {5, 5, 2, 4, 4, 5, 2, 2}, {6, 6, 2, 6, 2, 2, 6, 6}, {7, 7, 2, 6, 2, 2, 6, 7}};
  const unsigned ua = static_cast<unsigned>(a);
  const unsigned ub = static_cast<unsigned>(b);
  // Negative values became large in the unsigned cast, so this one test guards the table on both
  // ends.
  if (ua > 7) return a;
  // An out-of-range b replaces just the neutral values 0 and 1; otherwise a stands. Here order
  // matters: (3, 9) gives 3, but (9, 3) gives 9.
  if (ub > 7) return ua <= 1 ? b : (ua == 2 ? monotony_none : a);
  return static_cast<value_monotony_type>(table[ua][ub]);
}

bool check_monotony_increasing(value_monotony_type monotony) {
  // monotony_both passes this test and the decreasing one alike.
  return monotony == monotony_both || monotony == monotony_increasing || monotony == monotony_strictly_increasing;
}

bool check_monotony_decreasing(value_monotony_type monotony) {
  return monotony == monotony_both || monotony == monotony_decreasing || monotony == monotony_strictly_decreasing;
}

bool check_monotony_none(value_monotony_type monotony) {
  return monotony == monotony_unknown || monotony == monotony_none;
}

// The cast to int selects the other overload; without it the function would call itself.
std::string digital_data_type_to_string(digital_data_type format) { return digital_data_type_to_string(int(format)); }

std::string digital_data_type_to_string(int format) {
  static const char* const names[] = {"hexadecimal",
                                      "decimal",
                                      "binary",
                                      "octal",
                                      "hexadecimal with base",
                                      "decimal with base",
                                      "binary with base",
                                      "octal with base",
                                      "binary with strength",
                                      "binary port values ",
                                      "binary port values with strength"};
  if (format < 0 || format > 10) return std::string();
  return names[format];
}

std::string conversion_type_to_string(double_data_conversion_type conversion) {
  static const char* const names[] = {"time stamp",     "time stamp (ms precision)", "month/day/year",
                                      "day/month/year", "day.month.year",            "year-month-day"};
  const int index = static_cast<int>(conversion);
  // no_time_conversion and the time-only and compact forms are numbered above 5 and so give the
  // empty text.
  if (index < 0 || index > 5) return std::string();
  return names[index];
}

}  // namespace ox3::derivedCurveFunction
