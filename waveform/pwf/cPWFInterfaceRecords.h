#ifndef OX_WAVEFORM_PWF_CPWFINTERFACERECORDS_H
#define OX_WAVEFORM_PWF_CPWFINTERFACERECORDS_H

#include <string>
#include <vector>

#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// The plain records with storage of their own, so that their text pointers
// stay valid as long as the wrapper. Each can be passed where its record is
// expected. mDataFormat stays 0: values are taken in the curve's format.

class cPWFInterfaceSection : public pwf_section_type {
 public:
  cPWFInterfaceSection() { pwf_initialize_section(this); }
  explicit cPWFInterfaceSection(const char* name) : cPWFInterfaceSection() {
    setName(name != nullptr ? name : "");
  }
  explicit cPWFInterfaceSection(const std::string& name) : cPWFInterfaceSection() { setName(name); }
  explicit cPWFInterfaceSection(const pwf_section_type& other) : cPWFInterfaceSection() { copy(other); }
  cPWFInterfaceSection(const cPWFInterfaceSection& other) : cPWFInterfaceSection() { copy(other); }
  cPWFInterfaceSection& operator=(const cPWFInterfaceSection& other) {
    if (this != &other) copy(other);
    return *this;
  }

  // A null text clears the name and leaves mName null.
  void setName(const char* name);
  void setName(const std::string& name);
  void copy(const pwf_section_type& other);
  void print() const;

 private:
  std::string mNameStorage;
};

class cPWFInterfaceCurve : public pwf_curve_type {
 public:
  cPWFInterfaceCurve() { pwf_initialize_curve(this); }
  cPWFInterfaceCurve(const char* name, int typeIndex, unsigned sweep = 0);
  cPWFInterfaceCurve(const std::string& name, int typeIndex, unsigned sweep = 0)
      : cPWFInterfaceCurve(name.c_str(), typeIndex, sweep) {}
  explicit cPWFInterfaceCurve(const pwf_curve_type& other) : cPWFInterfaceCurve() { copy(other); }
  cPWFInterfaceCurve(const cPWFInterfaceCurve& other) : cPWFInterfaceCurve() { copy(other); }
  cPWFInterfaceCurve& operator=(const cPWFInterfaceCurve& other) {
    if (this != &other) copy(other);
    return *this;
  }

  // A null text gives an empty name, never null.
  void setName(const char* name);
  void setName(const std::string& name) { setName(name.c_str()); }
  // Name, type index, sweep flag and number of values.
  void copy(const pwf_curve_type& other);
  void print() const;

 private:
  std::string mNameStorage;
};

class cPWFInterfaceVarType : public pwf_variable_type_type {
 public:
  cPWFInterfaceVarType() { pwf_initialize_variable_type(this); }
  cPWFInterfaceVarType(pwf_type_unit_type unit, pwf_data_format_type format, int vectorSize);
  // A named type (unit 1).
  cPWFInterfaceVarType(const std::string& name, pwf_data_format_type format, int vectorSize);
  cPWFInterfaceVarType(const char* name, pwf_data_format_type format, int vectorSize)
      : cPWFInterfaceVarType(std::string(name != nullptr ? name : ""), format, vectorSize) {}
  // The members keep pointing to the caller's array.
  explicit cPWFInterfaceVarType(const pwf_variable_type_type& other) : cPWFInterfaceVarType() {
    copy(other);
  }
  cPWFInterfaceVarType(const cPWFInterfaceVarType& other) : cPWFInterfaceVarType() { copy(other); }
  cPWFInterfaceVarType& operator=(const cPWFInterfaceVarType& other) {
    if (this != &other) copy(other);
    return *this;
  }

  // Both make the type named.
  void setName(const char* name);
  void setName(const std::string& name) { setName(name.c_str()); }
  // The first format code whose text equals the argument; 0 without one.
  void setDataFormat(const std::string& text);
  void copy(const pwf_variable_type_type& other);
  void print() const;

 private:
  std::string mNameStorage;
};

class cPWFInterfaceProperty : public pwf_property_type {
 public:
  cPWFInterfaceProperty() { pwf_initialize_property(this); }
  // Named (code 2); a null string value gives an empty one.
  cPWFInterfaceProperty(const char* name, const char* stringValue, double value);
  cPWFInterfaceProperty(const std::string& name, const std::string& stringValue, double value)
      : cPWFInterfaceProperty(name.c_str(), stringValue.c_str(), value) {}
  // Without a name.
  cPWFInterfaceProperty(pwf_property_code_type code, const char* stringValue, double value);
  cPWFInterfaceProperty(pwf_property_code_type code, const std::string& stringValue, double value)
      : cPWFInterfaceProperty(code, stringValue.c_str(), value) {}
  explicit cPWFInterfaceProperty(const pwf_property_type& other) : cPWFInterfaceProperty() {
    copy(other);
  }
  cPWFInterfaceProperty(const cPWFInterfaceProperty& other) : cPWFInterfaceProperty() {
    copy(other);
  }
  cPWFInterfaceProperty& operator=(const cPWFInterfaceProperty& other) {
    if (this != &other) copy(other);
    return *this;
  }

  // Both make the property named; a null text gives an empty name.
  void setName(const char* name);
  void setName(const std::string& name) { setName(name.c_str()); }
  // A null text clears the value and leaves mStringValue null.
  void setStringValue(const char* value);
  void setStringValue(const std::string& value) { setStringValue(value.c_str()); }
  // Name, then code, string value and number: the source's code wins.
  void copy(const pwf_property_type& other);
  void print() const;

 private:
  std::string mNameStorage;
  std::string mValueStorage;
};

// Values with owned scratch arrays. Copies own copies of the arrays, and a
// pointer to the source's array points to the copy's.
class cPWFInterfaceValues : public pwf_data_value_type {
 public:
  cPWFInterfaceValues() { pwf_initialize_value(this); }
  explicit cPWFInterfaceValues(const pwf_data_value_type& other) : pwf_data_value_type(other) {}
  explicit cPWFInterfaceValues(double real);
  cPWFInterfaceValues(double real, double imaginary);
  cPWFInterfaceValues(double x, double real, double imaginary);
  // The text must outlive the wrapper.
  explicit cPWFInterfaceValues(const std::string& text);
  // The arrays are referred to, not copied.
  cPWFInterfaceValues(int n, const float* values);
  cPWFInterfaceValues(int n, const double* values);
  cPWFInterfaceValues(int n, const char** values);
  explicit cPWFInterfaceValues(const std::vector<float>& values);
  explicit cPWFInterfaceValues(const std::vector<double>& values);
  // The strings must outlive the wrapper.
  explicit cPWFInterfaceValues(const std::vector<std::string>& values);
  cPWFInterfaceValues(const cPWFInterfaceValues& other);
  cPWFInterfaceValues& operator=(const cPWFInterfaceValues& other);

  void initialize();
  void initialize(const pwf_data_value_type& other);
  // Room for n entries; contents are kept only when no growth was needed.
  float* resizeTmpFloatVector(size_t n);
  double* resizeTmpDoubleVector(size_t n);
  const char** resizeTmpStringVector(size_t n);
  void print() const;

 private:
  std::vector<float> mTmpFloats;
  std::vector<double> mTmpDoubles;
  std::vector<const char*> mTmpStrings;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFINTERFACERECORDS_H
