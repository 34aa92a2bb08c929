#ifndef OX_WAVEFORM_VALUES_CDERIVEDCURVEFUNCTION_H
#define OX_WAVEFORM_VALUES_CDERIVEDCURVEFUNCTION_H

#include <ctime>
#include <string>

#include "base/parsers/oxComplex.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

// Conversions of curve values into what the viewer shows: complex values as
// real, digital level strings as numbers and texts, time stamps as dates.
// No data and no virtual operations: it is the base of every value buffer
// so that each curve can call the conversions directly. Pure functions
// apart from the system's calendar.
class cDerivedCurveFunction {
 public:
  using complex_data_conversion_type = derivedCurveFunction::complex_data_conversion_type;
  using digital_data_type = derivedCurveFunction::digital_data_type;
  using double_data_conversion_type = derivedCurveFunction::double_data_conversion_type;

  // ---- complex values as real

  // The converted value of (re, im): 0, 2, 3 and 11 the real part, 4 the
  // imaginary part, 5 to 7 magnitude, dB and angle; everything else 0.
  double evalFunction(complex_data_conversion_type conversion, const double* pair) const;
  double evalFunction(complex_data_conversion_type conversion, const float* pair) const;
  double evalFunction(complex_data_conversion_type conversion, const double& re, const double& im) const;

  // One stored value X shown as Y, for the twelve pairs of real and complex
  // element types instantiated in waveFormParserInstantiations.cpp.
  template <class Y, class X>
  static void computeValue(complex_data_conversion_type conversion, Y* out, const X* in);
  template <class Y, class X>
  void computeVector(complex_data_conversion_type conversion, unsigned int count, Y* out, const X* in) const;

  // Short function name for labels ("Re", "Mag", "DB_Angle" …), else empty.
  std::string getFunctionAsString(complex_data_conversion_type conversion) const;

  // ---- digital values: one level character per bit, most significant first

  // Low letters become "0", high "1", high impedance "z", level codes
  // level_code_low, level_code_high_impedance or level_code_high by their
  // class, anything else "x".
  static char simplifyDigitalValue(char level);
  static void simplifyDigitalValue(std::string& value);
  // False only for the defined low and high letters.
  bool checkDigitalvalueMeansUndef(unsigned char level) const;
  // The last 64 bits: high class is 1, everything else 0.
  static unsigned long long convertDigitalValueToInteger(const std::string& value);
  // Gives each undefined letter the code that remembers the bit's level in
  // `previous`; true when `value` holds an undefined letter.
  bool replaceDigitalX(std::string& value, const std::string& previous) const;
  // `reference` must be at least as long as `value`.
  void computeDigitalValueLevels(std::string& value, const std::string& reference) const;
  // Which level lines a simplified value shows: 2 a defined bit at that
  // level, 1 an undefined bit whose last level it was, 0 none.
  void analyzeDigitalValue(const std::string& value, unsigned& highLevel, unsigned& highImpedance,
                           unsigned& lowLevel) const;
  // Edges from `oldValue` to `newValue` (not shorter); the counters are 0
  // or one more than the number of bits counted.
  void analyzeDigitalValue(const std::string& newValue, const std::string& oldValue, unsigned& highLevel,
                           unsigned& highImpedance, unsigned& lowLevel, unsigned& risingBits, unsigned& leftLow,
                           unsigned& leftHigh, unsigned& fallingBits) const;
  // 0, 0.5 or 1; an undefined level is taken from the last sample record
  // (level at byte 8) that is not "x".
  double convertDigitalValueToDouble(char level, const char* records, unsigned recordSize, unsigned count) const;
  // Replaces the value by its text in the format; values of any width
  // convert exactly.
  static void convertDigitalVectorToString(std::string& value, digital_data_type format);
  // Text of `count` raw level bytes; sets `undefined` (never clears it)
  // when the text holds anything but defined low and high letters.
  bool convertDigitalVectorToString(const unsigned char* levels, unsigned int count, std::string& text,
                                    bool& undefined, digital_data_type format) const;

  // ---- time stamps

  // 9 for every calendar conversion, others unchanged.
  static double_data_conversion_type convertTimeConversionToTimeOnly(double_data_conversion_type conversion);
  // Date and time text of a broken-down time; empty for null.
  static std::string convertTimeStampToString(double_data_conversion_type conversion, const tm* time,
                                              int milliseconds);
  // A real as number or, for the calendar conversions, as date and time;
  // milliseconds that round to 1000 carry into the seconds.
  template <class T>
  static std::string convertValueToString(double_data_conversion_type conversion, const T& value,
                                          unsigned int precision, bool scientific, bool localTime,
                                          int utcOffsetSeconds);
  // False when the three stamps print the same date, so labels may omit it.
  static bool checkIfDateIsRequired(double_data_conversion_type conversion, double a, double b, double c,
                                    bool localTime, double utcOffsetSeconds);

  // ---- complex values under a conversion

  // Value at x on the segment (x1, value1)–(x2, value2); the mean when the
  // ends share their x. T is float_complex or double_complex.
  template <class T>
  double_complex interpolatedValue(complex_data_conversion_type conversion, double x, double x1, double x2,
                                   const T& value1, const T& value2) const;
  template <class T>
  std::string convertInterpolatedValueToString(complex_data_conversion_type conversion, double x, double x1,
                                               double x2, const T& value1, const T& value2, unsigned int precision,
                                               bool scientific) const;
  template <class T>
  std::string convertValueToString(complex_data_conversion_type conversion, const T& value, unsigned int precision,
                                   bool scientific) const;
};

}  // namespace ox3

#include "waveform/values/cDerivedCurveFunctionValues.h"

#endif  // OX_WAVEFORM_VALUES_CDERIVEDCURVEFUNCTION_H
