/*
 * Implements the records that wrap the plain interface structs for sections, curves, variable
 * types, properties and values. Names and property texts are kept in strings of the record, and
 * the struct's character pointers lead into them, so such a pointer holds until the text is set
 * again or the record goes. The copy methods save what they need before resetting the struct,
 * because the source may be the record itself. Values work differently: they mostly point at the
 * caller's data, and own only scratch arrays whose pointers are moved along on copying.
 */
#include "waveform/pwf/cPWFInterfaceRecords.h"

#include <iostream>

namespace pwf_1 {

// ---- section ----

void cPWFInterfaceSection::setName(const char* name) {
  // Null means no name at all, which print and copy tell apart from an empty one.
  if (name == nullptr) {
    mNameStorage.clear();
    mName = nullptr;
    return;
  }
  mNameStorage = name;
  // Taken anew after each assignment, since the string may have moved its characters.
  mName = mNameStorage.c_str();
}

// Passing on c_str ends the name at its first zero byte.
void cPWFInterfaceSection::setName(const std::string& name) { setName(name.c_str()); }

void cPWFInterfaceSection::copy(const pwf_section_type& other) {
  // A copy of the text is needed before the reset: other may be this section, with its name in the
  // storage about to be rewritten.
  const std::string name = other.mName != nullptr ? other.mName : "";
  const bool hasName = other.mName != nullptr;
  pwf_initialize_section(this);
  if (hasName) setName(name);
}

void cPWFInterfaceSection::print() const {
  std::cout << " == section == \n";
  if (mName != nullptr) std::cout << "   name == " << mName << "\n";
  std::cout << " == end section == \n";
}

// ---- curve ----

cPWFInterfaceCurve::cPWFInterfaceCurve(const char* name, int typeIndex, unsigned sweep)
    : cPWFInterfaceCurve() {
  setName(name);
  mTypeIndex = typeIndex;
  mFlagSweepVariable = sweep;
}

void cPWFInterfaceCurve::setName(const char* name) {
  // Unlike a section, a curve turns a null name into an empty one, so mName is not null
  // afterwards.
  mNameStorage = name != nullptr ? name : "";
  mName = mNameStorage.c_str();
}

void cPWFInterfaceCurve::copy(const pwf_curve_type& other) {
  // All fields are read before the reset, which would wipe them if other is this curve.
  const std::string name = other.mName != nullptr ? other.mName : "";
  const int typeIndex = other.mTypeIndex;
  const unsigned sweep = other.mFlagSweepVariable, count = other.mNbOfValues;
  pwf_initialize_curve(this);
  setName(name);
  mTypeIndex = typeIndex;
  mFlagSweepVariable = sweep;
  mNbOfValues = count;
}

void cPWFInterfaceCurve::print() const {
  std::cout << " == curve == \n"
            << "  mName              == " << (mName != nullptr ? mName : "") << "\n"
            << "  mTypeIndex         == " << mTypeIndex << "\n"
            << "  mFlagSweepVariable == " << mFlagSweepVariable << "\n"
            << "  mNbOfValues        == " << mNbOfValues << "\n"
            << " == end curve == \n";
}

// ---- variable type ----

cPWFInterfaceVarType::cPWFInterfaceVarType(pwf_type_unit_type unit, pwf_data_format_type format,
                                           int vectorSize)
    : cPWFInterfaceVarType() {
  mUnit = unit;
  mDataFormat = format;
  mVectorSize = vectorSize;
}

cPWFInterfaceVarType::cPWFInterfaceVarType(const std::string& name, pwf_data_format_type format,
                                           int vectorSize)
    : cPWFInterfaceVarType(pwf_unit_named, format, vectorSize) {
  setName(name);
}

void cPWFInterfaceVarType::setName(const char* name) {
  mNameStorage = name != nullptr ? name : "";
  mName = mNameStorage.c_str();
  // A name and the named unit belong together; a caller wanting another unit must set it after the
  // name.
  mUnit = pwf_unit_named;
}

void cPWFInterfaceVarType::setDataFormat(const std::string& text) {
  // Stays in place when no format has this text.
  mDataFormat = pwf_format_none;
  // Tries the codes upwards from 0 and takes the first whose text matches exactly, case included.
  // A code above the one in the condition is not found.
  for (uint32_t code = 0; code <= pwf_format_compressed_delta_double; ++code) {
    if (pwf_get_data_format_code_as_string(static_cast<pwf_data_format_type>(code)) == text) {
      mDataFormat = static_cast<pwf_data_format_type>(code);
      return;
    }
  }
}

void cPWFInterfaceVarType::copy(const pwf_variable_type_type& other) {
  // The whole struct is copied, pointers included, so the fields survive the reset when other is
  // this record; the name's characters are saved separately below.
  const pwf_variable_type_type source = other;
  const std::string name = source.mName != nullptr ? source.mName : "";
  pwf_initialize_variable_type(this);
  // Sets the storage directly, so a source without a name does not get an empty one, as setName
  // would give it.
  if (source.mName != nullptr) {
    mNameStorage = name;
    mName = mNameStorage.c_str();
  }
  mUnit = source.mUnit;
  mDataFormat = source.mDataFormat;
  mVectorSize = source.mVectorSize;
  mNbOfSubTypes = source.mNbOfSubTypes;
  // Only the pointer is taken: both records share the array, which must outlive them and hold
  // mNbOfSubTypes elements.
  mSubTypes = source.mSubTypes;
}

void cPWFInterfaceVarType::print() const {
  std::cout << " == var type == \n";
  if (mUnit == pwf_unit_named)
    std::cout << "   name == " << (mName != nullptr ? mName : "") << "\n";
  else
    std::cout << "   unit == " << pwf_get_unit_code_as_string(mUnit) << "\n";
  std::cout << "   data format == " << pwf_get_data_format_code_as_string(mDataFormat) << "\n"
            << "   vector size == " << mVectorSize << "\n"
            << "   nb sub types == " << mNbOfSubTypes << "\n";
  // A count without an array, or an array with count 0, prints as 0x0.
  if (mSubTypes != nullptr && mNbOfSubTypes > 0) {
    std::cout << "   sub types == [ ";
    for (unsigned i = 0; i < mNbOfSubTypes; ++i) std::cout << mSubTypes[i] << " ";
    std::cout << "]\n";
  } else {
    std::cout << "   sub types == 0x0\n";
  }
  std::cout << " == end var type == \n";
}

// ---- property ----

cPWFInterfaceProperty::cPWFInterfaceProperty(const char* name, const char* stringValue, double value)
    : cPWFInterfaceProperty() {
  setName(name);
  // The constructors turn a null text into an empty one; only setStringValue itself can leave the
  // property without a text.
  setStringValue(stringValue != nullptr ? stringValue : "");
  mDoubleValue = value;
}

cPWFInterfaceProperty::cPWFInterfaceProperty(pwf_property_code_type code, const char* stringValue,
                                             double value)
    : cPWFInterfaceProperty() {
  mPropertyCode = code;
  setStringValue(stringValue != nullptr ? stringValue : "");
  mDoubleValue = value;
}

void cPWFInterfaceProperty::setName(const char* name) {
  mNameStorage = name != nullptr ? name : "";
  mName = mNameStorage.c_str();
  // Naming a property replaces any code set before.
  mPropertyCode = pwf_property_named;
}

void cPWFInterfaceProperty::setStringValue(const char* value) {
  // Null removes the text, while an empty string keeps a valid pointer to an empty text.
  if (value == nullptr) {
    mValueStorage.clear();
    mStringValue = nullptr;
    return;
  }
  mValueStorage = value;
  mStringValue = mValueStorage.c_str();
}

void cPWFInterfaceProperty::copy(const pwf_property_type& other) {
  // Keeps the fields through the reset when other is this property; the two texts are copied as
  // well because their storage is overwritten below.
  const pwf_property_type source = other;
  const std::string name = source.mName != nullptr ? source.mName : "";
  const std::string text = source.mStringValue != nullptr ? source.mStringValue : "";
  pwf_initialize_property(this);
  if (source.mName != nullptr) setName(name);
  // Must follow setName, which sets the code to named: a source with both a name and the version
  // code would otherwise lose that code.
  mPropertyCode = source.mPropertyCode;
  setStringValue(source.mStringValue != nullptr ? text.c_str() : nullptr);
  mDoubleValue = source.mDoubleValue;
}

void cPWFInterfaceProperty::print() const {
  std::cout << " == property == \n";
  // A property marked as named but without a name falls through to its code.
  if (mPropertyCode == pwf_property_named && mName != nullptr)
    std::cout << "   name == " << mName << "\n";
  else
    std::cout << "   type == " << pwf_get_porperty_code_as_string(mPropertyCode) << "\n";
  if (mStringValue != nullptr) std::cout << "   str_val == " << mStringValue << "\n";
  // The undefined value marks a property without a number, so it is not printed.
  if (mDoubleValue != PWF_UNDEFINED_DOUBLE) std::cout << "   doub_val == " << mDoubleValue << "\n";
  std::cout << " == end property == \n";
}

// ---- values ----

cPWFInterfaceValues::cPWFInterfaceValues(double real) : cPWFInterfaceValues() {
  mDoubleRealValue = real;
}

cPWFInterfaceValues::cPWFInterfaceValues(double real, double imaginary) : cPWFInterfaceValues() {
  mDoubleRealValue = real;
  mDoubleImagValue = imaginary;
}

cPWFInterfaceValues::cPWFInterfaceValues(double x, double real, double imaginary)
    : cPWFInterfaceValues(real, imaginary) {
  mXValue = x;
}

cPWFInterfaceValues::cPWFInterfaceValues(const std::string& text) : cPWFInterfaceValues() {
  // Points into the caller's string, which must outlive this value and stay unchanged.
  mStringValue = text.c_str();
}

cPWFInterfaceValues::cPWFInterfaceValues(int n, const float* values) : cPWFInterfaceValues() {
  // The count becomes unsigned, so n must not be negative. The array is not copied and must stay
  // alive with at least n elements; the double and string overloads work alike.
  mNbOfValues = static_cast<unsigned>(n);
  mFloatYVector = values;
}

cPWFInterfaceValues::cPWFInterfaceValues(int n, const double* values) : cPWFInterfaceValues() {
  mNbOfValues = static_cast<unsigned>(n);
  mDoubleYVector = values;
}

cPWFInterfaceValues::cPWFInterfaceValues(int n, const char** values) : cPWFInterfaceValues() {
  mNbOfValues = static_cast<unsigned>(n);
  mStringVector = values;
}

cPWFInterfaceValues::cPWFInterfaceValues(const std::vector<float>& values)
    : cPWFInterfaceValues() {
  // The vector overloads for numbers copy the elements, so the caller's vector may go afterwards.
  mTmpFloats = values;
  mNbOfValues = static_cast<unsigned>(values.size());
  mFloatYVector = mTmpFloats.data();
}

cPWFInterfaceValues::cPWFInterfaceValues(const std::vector<double>& values)
    : cPWFInterfaceValues() {
  mTmpDoubles = values;
  mNbOfValues = static_cast<unsigned>(values.size());
  mDoubleYVector = mTmpDoubles.data();
}

cPWFInterfaceValues::cPWFInterfaceValues(const std::vector<std::string>& values)
    : cPWFInterfaceValues() {
  // Only the pointers are copied; the characters stay in the caller's strings, which must outlive
  // this value.
  for (const std::string& v : values) mTmpStrings.push_back(v.c_str());
  mNbOfValues = static_cast<unsigned>(values.size());
  // Taken after the last push_back, since growing moves the array.
  mStringVector = mTmpStrings.data();
}

// A plain member copy would leave pointers into the source's scratch arrays, so the assignment
// operator does the work.
cPWFInterfaceValues::cPWFInterfaceValues(const cPWFInterfaceValues& other)
    : pwf_data_value_type(other) {
  *this = other;
}

cPWFInterfaceValues& cPWFInterfaceValues::operator=(const cPWFInterfaceValues& other) {
  if (this == &other) return *this;
  // Brings over the pointers as they are; those into the source's scratch arrays are redirected
  // below, once the arrays are copied.
  static_cast<pwf_data_value_type&>(*this) = other;
  mTmpFloats = other.mTmpFloats;
  mTmpDoubles = other.mTmpDoubles;
  mTmpStrings = other.mTmpStrings;
  // Pointers into the source's own arrays follow to the copies.
  auto follow = [](auto*& pointer, const auto& from, auto& to) {
    // If the pointer leads to element 1 of the source's 4 doubles, it moves to element 1 of the
    // copy. A pointer outside the array, to caller's data, stays as it is and is shared.
    if (pointer != nullptr && !from.empty() && pointer >= from.data() &&
        pointer < from.data() + from.size())
      pointer = to.data() + (pointer - from.data());
  };
  follow(mFloatXVector, other.mTmpFloats, mTmpFloats);
  follow(mFloatYVector, other.mTmpFloats, mTmpFloats);
  follow(mDoubleXVector, other.mTmpDoubles, mTmpDoubles);
  follow(mDoubleYVector, other.mTmpDoubles, mTmpDoubles);
  follow(mStringVector, other.mTmpStrings, mTmpStrings);
  return *this;
}

void cPWFInterfaceValues::initialize() {
  pwf_initialize_value(this);
  // The scratch arrays are emptied too, so the next resize call fills them with zeros or nulls
  // instead of returning old contents.
  mTmpFloats = {};
  mTmpDoubles = {};
  mTmpStrings = {};
}

void cPWFInterfaceValues::initialize(const pwf_data_value_type& other) {
  // Saved first because other may be the base of this object, which initialize resets. Pointers
  // are taken over as they stand, and their arrays stay with their owner.
  const pwf_data_value_type source = other;
  initialize();
  static_cast<pwf_data_value_type&>(*this) = source;
}

float* cPWFInterfaceValues::resizeTmpFloatVector(size_t n) {
  // Only ever grows, and growing resets all elements. With 8 elements, a request for 5 returns the
  // old array with its values; one for 10 gives ten zeros and makes earlier pointers invalid. The
  // struct's vector pointer and count are left for the caller to set.
  if (n > mTmpFloats.size()) mTmpFloats.assign(n, 0.0f);
  return mTmpFloats.data();
}

double* cPWFInterfaceValues::resizeTmpDoubleVector(size_t n) {
  if (n > mTmpDoubles.size()) mTmpDoubles.assign(n, 0.0);
  return mTmpDoubles.data();
}

const char** cPWFInterfaceValues::resizeTmpStringVector(size_t n) {
  // New slots are null until the caller fills them; growing drops the pointers held before.
  if (n > mTmpStrings.size()) mTmpStrings.assign(n, nullptr);
  return mTmpStrings.data();
}

void cPWFInterfaceValues::print() const {
  std::cout << " == values == \n";
  if (mStringValue != nullptr) std::cout << "   mStringValue     == " << mStringValue << "\n";
  std::cout << "   mXValue          == " << mXValue << "\n"
            << "   mDoubleRealValue == " << mDoubleRealValue << "\n"
            << "   mDoubleImagValue == " << mDoubleImagValue << "\n"
            << "   mIntegerValue    == " << mIntegerValue << "\n"
            << "   mNbOfValues      == " << mNbOfValues << "\n";
  // Without a count the vector pointers say nothing about length, so they are skipped. Of the
  // vectors, only the double y values are listed one by one.
  if (mNbOfValues != 0) {
    if (mFloatXVector != nullptr) std::cout << "   mFloatXVector    == " << mFloatXVector << "\n";
    if (mFloatYVector != nullptr) std::cout << "   mFloatYVector    == " << mFloatYVector << "\n";
    if (mDoubleXVector != nullptr) std::cout << "   mDoubleXVector   == " << mDoubleXVector << "\n";
    if (mIntegerXVector != nullptr) std::cout << "   mIntegerXVector  == " << mIntegerXVector << "\n";
    if (mDoubleYVector != nullptr) {
      std::cout << "   mDoubleYVector   == [ ";
      for (unsigned i = 0; i < mNbOfValues; ++i) std::cout << mDoubleYVector[i] << " ";
      std::cout << "]\n";
    }
    if (mDataBuffer != nullptr) std::cout << "   mDataBuffer      == " << mDataBuffer << "\n";
  }
  std::cout << "   mDataFormat      == " << pwf_get_data_format_code_as_string(mDataFormat) << "\n"
            << " == end values == \n";
}

}  // namespace pwf_1
