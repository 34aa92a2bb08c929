/*
 * Formats real values as numbers or calendar text, and interpolates and formats complex values
 * under a conversion. For times, convertValueToString splits seconds into whole seconds and
 * milliseconds, has the system break them down and passes the result to convertTimeStampToString;
 * checkIfDateIsRequired compares the texts this yields. For complex values, interpolatedValue
 * computes one or two numbers and convertInterpolatedValueToString prints them, while the other
 * convertValueToString does the same for a stored value. Both groups are stateless apart from the
 * system's time zone data.
 */
#include <cmath>
#include <iomanip>
#include <sstream>

#include "waveform/values/cDerivedCurveFunction.h"

namespace ox3 {

using namespace derivedCurveFunction;

namespace {

// Depends on the order of the enumerators: whatever is declared between the ends of either range
// is treated as a calendar conversion. The time-only conversions belong to the second range,
// although they print no date.
bool isCalendar(double_data_conversion_type conversion) {
  return (conversion >= date_month_day_year && conversion <= date_year_month_day) ||
         (conversion >= time_only && conversion <= date_year_month_day_compact);
}

// Here precision counts the digits after the decimal point in both notations: 1234.5 with
// precision 3 gives "1234.500".
std::string numberText(double value, unsigned precision, bool scientific) {
  std::ostringstream out;
  out << (scientific ? std::scientific : std::fixed) << std::setprecision(static_cast<int>(precision)) << value;
  return out.str();
}

// Default notation with `precision` significant digits.
std::string significantText(double value, unsigned precision, bool scientific) {
  // With the default notation left in place the stream picks the form itself: 1234.5 with
  // precision 3 gives "1.23e+03". Once scientific is set, precision counts digits after the point,
  // as in numberText.
  std::ostringstream out;
  if (scientific) out << std::scientific;
  out << std::setprecision(static_cast<int>(precision)) << value;
  return out.str();
}

// Straight line through (x1, p1) and (x2, p2): from 10 at x1 = 0 to 30 at x2 = 8, x = 2 gives 10 +
// 2 * 20 / 8 = 15. The equality test keeps the division away from zero. An x outside the segment
// is extrapolated, not clamped.
double linear(double x, double x1, double x2, double p1, double p2) {
  if (x1 == x2) return (p1 + p2) / 2.0;
  return p1 + (x - x1) * (p2 - p1) / (x2 - x1);
}

}  // namespace

cDerivedCurveFunction::double_data_conversion_type cDerivedCurveFunction::convertTimeConversionToTimeOnly(
    double_data_conversion_type conversion) {
  return isCalendar(conversion) ? time_only : conversion;
}

std::string cDerivedCurveFunction::convertTimeStampToString(double_data_conversion_type conversion, const tm* time,
                                                            int milliseconds) {
  if (time == nullptr) return std::string();
  enum class order { none, monthDayYear, dayMonthYear, yearMonthDay };
  order dateOrder = order::monthDayYear;
  char separator = '/';
  bool compact = false;
  // Conversions not listed keep the defaults set above, month/day/year in full length;
  // date_month_day_year relies on this.
  switch (conversion) {
    case date_day_month_year: dateOrder = order::dayMonthYear; break;
    case date_day_dot_month_year: dateOrder = order::dayMonthYear; separator = '.'; break;
    case date_year_month_day: dateOrder = order::yearMonthDay; separator = '-'; break;
    case time_only: dateOrder = order::none; break;
    case date_month_day_year_compact: compact = true; break;
    case date_day_month_year_compact: dateOrder = order::dayMonthYear; compact = true; break;
    case date_day_dot_month_year_compact: dateOrder = order::dayMonthYear; separator = '.'; compact = true; break;
    case time_only_compact: dateOrder = order::none; compact = true; break;
    case date_year_month_day_compact: dateOrder = order::yearMonthDay; separator = '-'; compact = true; break;
    default: break;
  }
  std::ostringstream out;
  out << std::setfill('0');
  // The width applies to the next output only, so it is set again for each field, while the fill
  // character set above persists. It is also a minimum, which is why a four-digit year goes
  // through the same helper uncut.
  auto field = [&out](int value) { out << std::setw(2) << value; };
  const int day = time->tm_mday;
  // A tm counts months from 0 and years from 1900.
  const int month = time->tm_mon + 1;
  const int year = time->tm_year + 1900;
  switch (dateOrder) {
    case order::monthDayYear: field(month); out << separator; field(day); out << separator; field(year); out << ' '; break;
    case order::dayMonthYear: field(day); out << separator; field(month); out << separator; field(year); out << ' '; break;
    case order::yearMonthDay: field(year); out << separator; field(month); out << separator; field(day); out << ' '; break;
    case order::none: break;
  }
  field(time->tm_hour);
  out << ':';
  field(time->tm_min);
  // Compact text drops trailing parts that are zero: 12:30 stays "12:30", while 12:30 and 5
  // seconds gives "12:30:05". Milliseconds force the seconds to appear, since "12:30.007" would be
  // misread. The full form prints everything.
  const bool showMilliseconds = !compact || milliseconds > 0;
  const bool showSeconds = showMilliseconds || time->tm_sec != 0;
  if (showSeconds) {
    out << ':';
    field(time->tm_sec);
  }
  if (showMilliseconds) out << '.' << std::setw(3) << milliseconds;
  return out.str();
}

// The specialization for double is declared in the values header, so callers link to this body
// instead of instantiating the primary template. Calendar text ignores precision and scientific;
// they matter when a number is printed.
template <>
std::string cDerivedCurveFunction::convertValueToString<double>(double_data_conversion_type conversion,
                                                                const double& value, unsigned int precision,
                                                                bool scientific, bool localTime,
                                                                int utcOffsetSeconds) {
  // NaN, infinities and huge values must not reach the cast to time_t, where a value out of range
  // is undefined behaviour. They are printed as numbers further down.
  if (isCalendar(conversion) && std::isfinite(value) && std::fabs(value) < 1e15) {
    time_t seconds = static_cast<time_t>(std::trunc(value));
    // Rounds to the nearest millisecond, so the result can reach a full 1000 in either direction.
    long milliseconds = std::lround((value - static_cast<double>(seconds)) * 1000.0);
    // A fraction of 0.9995 s or more rounds to a whole second.
    if (milliseconds >= 1000) {
      // For 1.9996 the split gives 1 s and 1000 ms, which becomes 2 s and 0 ms; without the carry
      // the text would show four millisecond digits.
      ++seconds;
      milliseconds -= 1000;
    } else if (milliseconds <= -1000) {
      --seconds;
      milliseconds += 1000;
    }
    tm broken{};
    const tm* converted = nullptr;
    if (localTime) {
      // The re-entrant form writes into the local tm instead of a shared static one. The UTC
      // offset is not used in this branch, because the system's time zone supplies it.
      converted = localtime_r(&seconds, &broken);
    } else {
      // Shifting the seconds first lets the UTC breakdown produce the wanted zone: second 0 with
      // an offset of 3600 prints as 01:00:00.
      const time_t shifted = seconds + utcOffsetSeconds;
      converted = gmtime_r(&shifted, &broken);
    }
    // The system returns null when the year does not fit a tm; the value then appears as a number
    // of milliseconds.
    if (converted != nullptr) return convertTimeStampToString(conversion, converted, static_cast<int>(milliseconds));
    return numberText(value * 1000.0, precision, scientific);
  }
  // Calendar values that failed the range test come out in milliseconds too, so both fallbacks use
  // the same unit: 2.5 with precision 1 gives "2500.0".
  if (conversion == time_stamp_milliseconds || isCalendar(conversion)) {
    return numberText(value * 1000.0, precision, scientific);
  }
  return numberText(value, precision, scientific);
}

bool cDerivedCurveFunction::checkIfDateIsRequired(double_data_conversion_type conversion, double a, double b,
                                                  double c, bool localTime, double utcOffsetSeconds) {
  const int offset = static_cast<int>(utcOffsetSeconds);
  const std::string ta = convertValueToString<double>(conversion, a, 5, false, localTime, offset);
  // The blank that convertTimeStampToString puts after the date marks where it ends. Text without
  // one, from a time-only or numeric conversion, returns true before b and c are formatted.
  const size_t blank = ta.find(' ');
  if (blank == std::string::npos) return true;
  const std::string tb = convertValueToString<double>(conversion, b, 5, false, localTime, offset);
  const std::string tc = convertValueToString<double>(conversion, c, 5, false, localTime, offset);
  // Comparing printed text makes the answer follow the same zone and rounding as the labels: a
  // stamp that rounds up past midnight counts as the next day.
  const std::string date = ta.substr(0, blank);
  return !(tb.substr(0, blank) == date && tc.substr(0, blank) == date);
}

// Conversions with one result fill just re and leave im as constructed; the paired ones use re for
// the first number and im for the second.
template <class T>
double_complex cDerivedCurveFunction::interpolatedValue(complex_data_conversion_type conversion, double x, double x1,
                                                        double x2, const T& value1, const T& value2) const {
  constexpr bool singlePrecision = std::is_same_v<T, float_complex>;
  double_complex result;
  const double re1 = value1.re, im1 = value1.im, re2 = value2.re, im2 = value2.im;
  // Converts both ends first and interpolates afterwards. Halfway between (1, 0) and (-1, 0) the
  // magnitude is therefore 1, whereas interpolating the parts first would give 0.
  auto converted = [&](complex_data_conversion_type single) {
    return linear(x, x1, x2, detail::single<singlePrecision>(single, re1, im1),
                  detail::single<singlePrecision>(single, re2, im2));
  };
  switch (conversion) {
    case conversion_undefined:
    case conversion_unchanged:
    case conversion_real_and_imaginary:
      result.re = linear(x, x1, x2, re1, re2);
      result.im = linear(x, x1, x2, im1, im2);
      // Brings the result back to the precision of the samples. The mean taken for a shared x is
      // left in double.
      if (singlePrecision && x1 != x2) {
        result.re = static_cast<float>(result.re);
        result.im = static_cast<float>(result.im);
      }
      break;
    case conversion_real:
      result.re = linear(x, x1, x2, re1, re2);
      break;
    case conversion_imaginary:
      result.re = linear(x, x1, x2, im1, im2);
      break;
    case conversion_magnitude:
    case conversion_magnitude_db:
    case conversion_angle:
      result.re = converted(conversion);
      break;
    case conversion_magnitude_and_angle:
      // detail::single gives 0 for a paired conversion, so each half is requested by its own
      // single conversion.
      result.re = converted(conversion_magnitude);
      result.im = converted(conversion_angle);
      break;
    case conversion_magnitude_db_and_angle:
      result.re = converted(conversion_magnitude_db);
      result.im = converted(conversion_angle);
      break;
    default:
      break;
  }
  return result;
}

// The case lists must match those of interpolatedValue: a conversion that fills im has to be in
// the parenthesized group, or its second number is lost.
template <class T>
std::string cDerivedCurveFunction::convertInterpolatedValueToString(complex_data_conversion_type conversion, double x,
                                                                    double x1, double x2, const T& value1,
                                                                    const T& value2, unsigned int precision,
                                                                    bool scientific) const {
  const double_complex v = interpolatedValue(conversion, x, x1, x2, value1, value2);
  switch (conversion) {
    case conversion_undefined:
    case conversion_unchanged:
    case conversion_real_and_imaginary:
    case conversion_magnitude_and_angle:
    case conversion_magnitude_db_and_angle:
      return "(" + significantText(v.re, precision, scientific) + "," + significantText(v.im, precision, scientific) +
             ")";
    case conversion_real:
    case conversion_imaginary:
    case conversion_magnitude:
    case conversion_magnitude_db:
    case conversion_angle:
      return significantText(v.re, precision, scientific);
    default:
      return std::string();
  }
}

// Formats one stored value in the same layout as the interpolated text, so both read alike: (3, 4)
// as magnitude gives "5", and unchanged gives "(3,4)".
template <class T>
std::string cDerivedCurveFunction::convertValueToString(complex_data_conversion_type conversion, const T& value,
                                                        unsigned int precision, bool scientific) const {
  constexpr bool singlePrecision = std::is_same_v<T, float_complex>;
  const double re = value.re, im = value.im;
  auto text = [&](double v) { return significantText(v, precision, scientific); };
  auto single = [&](complex_data_conversion_type c) { return detail::single<singlePrecision>(c, re, im); };
  switch (conversion) {
    case conversion_undefined:
    case conversion_unchanged:
    case conversion_real_and_imaginary:
      return "(" + text(re) + "," + text(im) + ")";
    case conversion_real:
    case conversion_imaginary:
    case conversion_magnitude:
    case conversion_magnitude_db:
    case conversion_angle:
      return text(single(conversion));
    case conversion_magnitude_and_angle:
      return "(" + text(single(conversion_magnitude)) + "," + text(single(conversion_angle)) + ")";
    case conversion_magnitude_db_and_angle:
      return "(" + text(single(conversion_magnitude_db)) + "," + text(single(conversion_angle)) + ")";
    default:
      return std::string();
  }
}

// The template bodies are in this source file, so other sources can link to just the element types
// instantiated here. A further type needs its own entries.
template double_complex cDerivedCurveFunction::interpolatedValue<float_complex>(
    complex_data_conversion_type, double, double, double, const float_complex&, const float_complex&) const;
template double_complex cDerivedCurveFunction::interpolatedValue<double_complex>(
    complex_data_conversion_type, double, double, double, const double_complex&, const double_complex&) const;
template std::string cDerivedCurveFunction::convertInterpolatedValueToString<float_complex>(
    complex_data_conversion_type, double, double, double, const float_complex&, const float_complex&, unsigned int,
    bool) const;
template std::string cDerivedCurveFunction::convertInterpolatedValueToString<double_complex>(
    complex_data_conversion_type, double, double, double, const double_complex&, const double_complex&, unsigned int,
    bool) const;
template std::string cDerivedCurveFunction::convertValueToString<float_complex>(complex_data_conversion_type,
                                                                                const float_complex&, unsigned int,
                                                                                bool) const;
template std::string cDerivedCurveFunction::convertValueToString<double_complex>(complex_data_conversion_type,
                                                                                 const double_complex&, unsigned int,
                                                                                 bool) const;

}  // namespace ox3
