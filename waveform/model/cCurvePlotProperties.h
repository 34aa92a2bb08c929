#ifndef OX_WAVEFORM_MODEL_CCURVEPLOTPROPERTIES_H
#define OX_WAVEFORM_MODEL_CCURVEPLOTPROPERTIES_H

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "waveform/model/curvePlotProperties.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

namespace curvePlotProperties {

// Marks an integer that is not set.
constexpr long long unsetInteger = -2147483647LL;

// One typed property of a file, section or curve: a kind (1 for a
// free-named one), an optional name and any mix of text, real, pair and
// integer. Unset reals are NaN, an unset integer is unsetInteger.
class cProperty {
 public:
  property_type kind = property_empty;
  std::string name;
  std::string text;
  double realValue;
  double imagValue;
  long long integerValue = unsetInteger;

  cProperty();
  cProperty(property_type kind, long long value);
  cProperty(property_type kind, double value);
  cProperty(property_type kind, double re, double im);
  // By kind, the one string is the text value.
  cProperty(property_type kind, const std::string& text);
  cProperty(property_type kind, const std::string& name, double value);
  cProperty(property_type kind, const std::string& name, const std::string& text);
  cProperty(property_type kind, const std::string& name, double re, double im);
  // By name (kind 1), the first string is the name.
  cProperty(const std::string& name, long long value);
  cProperty(const std::string& name, double value);
  cProperty(const std::string& name, float value);
  cProperty(const std::string& name, double re, double im);
  cProperty(const std::string& name, const std::string& text);
  cProperty(const std::string& name, const std::string& text, double value);
  cProperty(const std::string& name, const std::string& text, double re, double im);

  void clear();
  bool isInteger() const { return integerValue != unsetInteger; }
  bool isDouble() const;
  bool isComplex() const;
  // Text empty, no real, no integer; name and imaginary part not looked at.
  bool isEmpty() const;
  // Same kind and byte-wise equal name.
  bool corresponds(const cProperty& other) const { return kind == other.kind && name == other.name; }
  // Every value equal; two unset reals count as equal.
  bool operator==(const cProperty& other) const;

  // Display name of the kind; the own name for kind 1.
  std::string getTypeAsString() const;
  // Variable kinds of a value change dump plus "port" (1 to 19).
  static std::string convertVariableKindToString(long long code);

  void dumpNumericValue(std::ostream& out) const;
  void dumpNumericValue(std::ostream& out, double& re, double& im) const;
  void dumpValue(std::ostream& out) const;
  // "<display name> : <value>".
  void dumpProperty(std::ostream& out) const;
};

}  // namespace curvePlotProperties

// An ordered list of typed properties. Lookups take the first match in
// list order; adding never replaces. Pointers into the list stay valid
// only until it next changes. No locking.
class cCurvePlotProperties {
 public:
  using cProperty = curvePlotProperties::cProperty;
  using property_type = curvePlotProperties::property_type;

  std::vector<cProperty> entries;

  unsigned getNbOfProperties() const { return static_cast<unsigned>(entries.size()); }

  // Each appends the property its arguments build and returns its index.
  int addProperty(const std::string& name, const std::string& text);
  int addProperty(const std::string& name, const std::string& text, double value);
  int addProperty(const std::string& name, const std::string& text, double re, double im);
  int addProperty(const std::string& name, double value);
  int addProperty(const std::string& name, float value);
  int addProperty(const std::string& name, long long value);
  int addProperty(const std::string& name, double re, double im);
  int addProperty(property_type kind, const std::string& text);
  int addProperty(property_type kind, const std::string& name, const std::string& text);
  int addProperty(property_type kind, const std::string& name, double value);
  int addProperty(property_type kind, const std::string& name, double re, double im);
  int addProperty(property_type kind, double value);
  int addProperty(property_type kind, long long value);
  int addProperty(property_type kind, double re, double im);

  const cProperty* findProperty(property_type kind) const;
  cProperty* findProperty(property_type kind);
  // First free-named entry of that name.
  const cProperty* findStringDefinedProperty(const std::string& name) const;
  // First entry of the kind holding a plain real; `value` written on success.
  bool findDoubleProperty(property_type kind, double& value) const;
  bool findTemperatureProperty(double& value) const;
  // NaN when absent; later entries override, integers count too.
  void getXStartAndStep(double& start, double& step) const;
  void getXNameAndUnit(std::string& name, std::string& unit) const;
  // True when any of the three was found; others left as they were.
  bool getCurvePlotProperties(std::string& color, std::string& lineStyle, std::string& symbol) const;
  std::string getVariableKindAsString() const;

  // Running enumeration without the run parameters: true with the entry at
  // `index`; otherwise false with `index` reduced by the entries counted.
  bool getProperty(int& index, cProperty& property) const;
  bool getProperty(int& index, curvePlotProperties::data_type& type, std::string& name, std::string& text,
                   double& value) const;

  // Entries of the same kind and name are overwritten, others appended.
  void appendNewProperties(const cCurvePlotProperties& other);
  void mergeProperties(const cCurvePlotProperties& other) { appendNewProperties(other); }
  // The first entry of that name, whatever its kind.
  void removeProperty(const std::string& name);
  // Visits the indices from the last to the first; out-of-range ones ignored.
  void removeProperties(const std::vector<unsigned>& indices);
  void clearProperties() { entries.clear(); }

  // One entry per line, no line end at the start or the end; returns
  // whether the next dump must begin with a line end.
  bool dumpProperties(std::stringstream& out, bool lineBreakFirst, bool allKinds) const;
  void pProperties() const;
};

// A 128-bit value; as a TDMS time stamp, whole seconds since 1904-01-01
// 00:00:00 local time in `high` and the fraction in units of 2^-64 s.
class cInt128 {
 public:
  long long high = 0;
  unsigned long long low = 0;

  cInt128() = default;
  cInt128(long long highPart, unsigned long long lowPart) : high(highPart), low(lowPart) {}

  // Local date and time text; empty when the calendar cannot convert it.
  std::string convertToTdmsTimeString(derivedCurveFunction::double_data_conversion_type format) const;
  std::string convertToTdmsTimeStringDefault() const {
    return convertToTdmsTimeString(derivedCurveFunction::date_month_day_year);
  }
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEPLOTPROPERTIES_H
