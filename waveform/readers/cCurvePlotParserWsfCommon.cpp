/*
 * Collects the types, sweeps and variables a waveform file declares and turns the types into data
 * types registered with the data file. Types are referred to by their position in mDeclaredTypes,
 * so the pushBack methods only append, and a struct relies on its members having been appended
 * directly before it. Sweeps and variables name a type by position or by text, which findTypeIndex
 * resolves, sometimes by appending a type itself. createSingleType registers a type once and
 * caches the result in mDataType, so a change of kind has to come before it.
 */
#include "waveform/readers/cCurvePlotParserWsfCommon.h"

#include <algorithm>
#include <cctype>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/values/cCurvePlotDataTemplates.h"
#include "waveform/readers/readerTexts.h"

namespace ox3 {

namespace curvePlotParserWsfCommon {

// The shorter constructors delegate to the longest one, so the unit lookup stands in one place.
cType::cType(const std::string& name, curvePlotProperties::data_type kind, const std::string& unitText)
    : cType(name, kind, unitText, {}, {}) {}

cType::cType(const std::string& name, curvePlotProperties::data_type kind, const std::string& unitText,
             const std::vector<int>& arraySizes)
    : cType(name, kind, unitText, arraySizes, {}) {}

cType::cType(const std::string& name, curvePlotProperties::data_type kind, const std::string& unitText,
             const std::vector<int>& arraySizes, const std::vector<int>& dataSizes)
    : mTypeName(name), mTypeKind(kind), mArraySizes(arraySizes), mDataSizes(dataSizes) {
  // The name is tried only when the unit text gives no unit. mModelTypeName stays empty once
  // either gives one, and setName keeps to the same rule.
  mTypeUnit = curvePlotDataType::stringToUnit(unitText);
  if (mTypeUnit == curvePlotDataType::undefined_unit) mTypeUnit = curvePlotDataType::stringToUnit(name);
  if (mTypeUnit == curvePlotDataType::undefined_unit) mModelTypeName = unitText.empty() ? name : unitText;
}

void cType::clear() {
  mTypeUnit = curvePlotDataType::undefined_unit;
  mTypeKind = curvePlotProperties::unclear;
  mMemberCount = 0;
  mDataType = nullptr;
  mFlagIsStructMember = false;
}

void cType::setName(const std::string& name, const std::string& unitText) {
  mTypeName = name;
  // The unit is not looked up again from the new name; only a type still without a unit takes a
  // new model name.
  if (mTypeUnit == curvePlotDataType::undefined_unit) mModelTypeName = unitText.empty() ? name : unitText;
}

void cType::setFlagIsStructMember(bool flag, const std::string& name, const std::string& unitText) {
  mFlagIsStructMember = flag;
  if (!flag) return;
  mTypeName = name;
  if (unitText.empty()) {
    mModelTypeName = name;
    // The constructor may have read a unit out of the member's name. A member without unit text
    // must not keep that guess, so it is overwritten here.
    mTypeUnit = curvePlotDataType::text_unit;
    return;
  }
  // Unlike in the constructor, a member gets its model name even when the unit is recognised.
  mModelTypeName = unitText;
  if (unitText == "s" || unitText == "S") {
    // A conductance is written with the unit of a time.
    if (!name.empty() && (name[0] == 'g' || name[0] == 'G')) mTypeUnit = curvePlotDataType::siemens;
    // With any other name the unit found by the constructor stays as it was.
    return;
  }
  mTypeUnit = curvePlotDataType::stringToUnit(unitText);
  if (mTypeUnit == curvePlotDataType::undefined_unit) mTypeUnit = curvePlotDataType::text_unit;
}

namespace {

// Struct and member kinds must pair up: struct_scalar is narrowed only by scalar_ kinds and
// struct_vector only by data_ kinds. Any other pair gives the kind back unchanged, so a struct
// that is already narrowed passes through untouched.
curvePlotProperties::data_type homogeneousStructKind(curvePlotProperties::data_type kind,
                                                     curvePlotProperties::data_type memberKind) {
  using p = curvePlotProperties::data_type;
  if (kind == p::struct_scalar) {
    switch (memberKind) {
      case p::scalar_double: return p::struct_scalar_double;
      case p::scalar_float: return p::struct_scalar_float;
      case p::scalar_double_complex: return p::struct_scalar_double_complex;
      case p::scalar_float_complex: return p::struct_scalar_float_complex;
      default: return kind;
    }
  }
  if (kind == p::struct_vector) {
    switch (memberKind) {
      case p::data_double: return p::struct_vector_double;
      case p::data_float: return p::struct_vector_float;
      case p::data_double_complex: return p::struct_vector_double_complex;
      case p::data_float_complex: return p::struct_vector_float_complex;
      default: return kind;
    }
  }
  return kind;
}

}  // namespace

void cType::simplifyStructTypeIfPossible(const std::vector<cType>& types, unsigned index) {
  // The members occupy index - mMemberCount up to index - 1: a struct at 5 with 2 members looks at
  // 3 and 4. A count above the index would wrap the unsigned subtraction, so it is refused first.
  if (mMemberCount == 0 || mMemberCount > index || index > types.size()) return;
  const curvePlotProperties::data_type first = types[index - mMemberCount].mTypeKind;
  for (unsigned i = index - mMemberCount; i < index; ++i) {
    if (types[i].mTypeKind != first) return;
  }
  mTypeKind = homogeneousStructKind(mTypeKind, first);
}

}  // namespace curvePlotParserWsfCommon

cCurvePlotParserWsfCommon::cCurvePlotParserWsfCommon(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
    : cCurveParserIntermediate(dataFile, options) {
  clear();
}

// mTypeMap is left filled while the type list is emptied, so its entries can number positions
// beyond the new list; findTypeIndex therefore checks the range before using one.
void cCurvePlotParserWsfCommon::clear() {
  mDeclaredTypes.clear();
  mDeclaredSweeps.clear();
  mDeclaredVariables.clear();
  mSlotFillPosition.clear();
  mSlotValueCount.clear();
  mSlotVectorLength.clear();
  mEmptyType = nullptr;
  cCurveParserIntermediate::clear();
}

// ---- types ------------------------------------------------------------------

void cCurvePlotParserWsfCommon::pushBackType(const std::string& name, data_type kind,
                                             const std::vector<int>& arraySizes, const std::vector<int>& dataSizes) {
  // No unit text is passed, so a unit can come only from the type's name. The sizes are stored as
  // declared even when the kind is narrowed.
  mDeclaredTypes.emplace_back(name, reduceStrorageSize(kind, dataSizes), "", arraySizes, dataSizes);
  insertToTypeMap(name);
}

void cCurvePlotParserWsfCommon::pushBackType(const std::string& name, data_type kind, const textProperties& texts,
                                             const realProperties&) {
  mDeclaredTypes.emplace_back(name, kind, getUnitName(texts));
  insertToTypeMap(name);
}

void cCurvePlotParserWsfCommon::pushBackType(const std::string& name, data_type kind, unsigned size,
                                             const textProperties& texts, const realProperties&) {
  mDeclaredTypes.emplace_back(name, kind, getUnitName(texts));
  // A size of 0 means that no length was given and leaves the array sizes empty, rather than
  // storing a dimension of 0.
  if (size != 0) mDeclaredTypes.back().mArraySizes = {static_cast<int>(size)};
  insertToTypeMap(name);
}

void cCurvePlotParserWsfCommon::pushBackStructType(const std::string& name, data_type kind, unsigned memberCount,
                                                   const textProperties& texts, const realProperties&) {
  mDeclaredTypes.emplace_back(name, kind, getUnitName(texts));
  // The count alone ties the struct to its members, so they must be the last memberCount types
  // appended before this call.
  mDeclaredTypes.back().mMemberCount = memberCount;
  insertToTypeMap(name);
}

void cCurvePlotParserWsfCommon::pushBackStructMemberType(const std::string& name, data_type kind, unsigned size,
                                                         const textProperties& texts, const realProperties&) {
  const std::string unitText = getUnitName(texts);
  // The reference holds only until the next append to mDeclaredTypes; nothing below appends to
  // that list.
  cType& type = mDeclaredTypes.emplace_back(name, kind, unitText);
  type.mDescription = getDescription(texts);
  if (size != 0) type.mArraySizes = {static_cast<int>(size)};
  type.setFlagIsStructMember(true, name, unitText);
  insertToTypeMap(name);
}

void cCurvePlotParserWsfCommon::insertToTypeMap(const std::string& name) {
  if (!mFlagUseTypeMap || mDeclaredTypes.empty()) return;
  // Must run straight after the append, since it records the last position. emplace does not
  // overwrite, so the first type entered under a name keeps the entry and later ones of that name
  // are found by the scan in findTypeIndex.
  mTypeMap.emplace(name, static_cast<int32_t>(mDeclaredTypes.size() - 1));
}

cCurvePlotParserWsfCommon::data_type cCurvePlotParserWsfCommon::reduceStrorageSize(data_type kind,
                                                                                 const std::vector<int>& sizes) {
  using p = curvePlotProperties::data_type;
  // A single size is a bit width, rounded up to the next storage width: 12 bits of int_64 become
  // int_16, while 33 or more stay 64 bits wide.
  if (sizes.size() == 1 && (kind == p::int_64 || kind == p::uint_64)) {
    const int w = sizes[0];
    const bool s = kind == p::int_64;
    if (w <= 8) return s ? p::int_8 : p::uint_8;
    if (w <= 16) return s ? p::int_16 : p::uint_16;
    if (w <= 32) return s ? p::int_32 : p::uint_32;
    return kind;
  }
  // Three sizes are mantissa bits, lowest and highest exponent. All three must fit a float: 23,
  // -126, 127 is narrowed, 52, -1022, 1023 stays double.
  if (sizes.size() == 3 && (kind == p::data_double || kind == p::data_double_complex)) {
    if (sizes[0] <= 23 && sizes[1] >= -126 && sizes[2] <= 127) {
      return kind == p::data_double ? p::data_float : p::data_float_complex;
    }
  }
  return kind;
}

// Has to run before the types are registered, because createSingleType returns a cached data type
// without looking at the kind again.
void cCurvePlotParserWsfCommon::adjustAllStructTypes(data_type kind) {
  for (size_t j = 0; j < mDeclaredTypes.size(); ++j) {
    const uint32_t c = mDeclaredTypes[j].mMemberCount;
    if (c == 0) continue;
    mDeclaredTypes[j].mTypeKind = kind;
    // For struct_vector the members change from scalar_ to data_ kinds as well, since
    // homogeneousStructKind recognises only those under a vector struct. The test of c against j
    // keeps j - c from wrapping.
    if (kind != curvePlotProperties::struct_vector || c > j) continue;
    for (size_t m = j - c; m < j; ++m) {
      data_type& member = mDeclaredTypes[m].mTypeKind;
      switch (member) {
        case curvePlotProperties::scalar_double: member = curvePlotProperties::data_double; break;
        case curvePlotProperties::scalar_double_complex:
          member = curvePlotProperties::data_double_complex;
          break;
        case curvePlotProperties::scalar_float: member = curvePlotProperties::data_float; break;
        case curvePlotProperties::scalar_float_complex:
          member = curvePlotProperties::data_float_complex;
          break;
        default: break;
      }
    }
  }
}

// Can append to mDeclaredTypes, which may move its elements: references to a cType taken before
// the call must not be used after it.
int32_t cCurvePlotParserWsfCommon::findTypeIndex(const std::string& name, dataUnit unit) {
  auto fits = [&](const cType& type) { return unit == curvePlotDataType::undefined_unit || type.mTypeUnit == unit; };
  // A type asked for with another unit is split: the copy carries that unit
  // and registers its own data type.
  auto appendCopy = [&](int32_t candidate, const std::string& mapped) {
    cType copy = mDeclaredTypes[static_cast<size_t>(candidate)];
    copy.mTypeUnit = unit;
    // Without this reset createSingleType would hand out the original's data type, which carries
    // the other unit.
    copy.mDataType = nullptr;
    mDeclaredTypes.push_back(std::move(copy));
    insertToTypeMap(mapped);
    return static_cast<int32_t>(mDeclaredTypes.size() - 1);
  };
  int32_t candidate = -1;
  if (mFlagUseTypeMap) {
    const auto found = mTypeMap.find(name);
    if (found != mTypeMap.end() && found->second >= 0 &&
        static_cast<size_t>(found->second) < mDeclaredTypes.size()) {
      // A mapped type with the wrong unit is only remembered, because the scan below may find a
      // copy made earlier for this unit. That keeps repeated requests from appending a new copy
      // each time.
      if (fits(mDeclaredTypes[static_cast<size_t>(found->second)])) return found->second;
      candidate = found->second;
    }
  }
  for (size_t i = 0; i < mDeclaredTypes.size(); ++i) {
    if (mDeclaredTypes[i].mTypeName != name) continue;
    if (fits(mDeclaredTypes[i])) return static_cast<int32_t>(i);
    candidate = static_cast<int32_t>(i);
  }
  // A type of exactly this name wins over a model name match, even if it has to be copied for the
  // unit.
  if (candidate >= 0) return appendCopy(candidate, name);
  const std::string lowered = readerText::lowered(name);
  for (size_t i = 0; i < mDeclaredTypes.size(); ++i) {
    if (readerText::lowered(mDeclaredTypes[i].mModelTypeName) != lowered) continue;
    if (fits(mDeclaredTypes[i])) return static_cast<int32_t>(i);
    candidate = static_cast<int32_t>(i);
  }
  return candidate >= 0 ? appendCopy(candidate, lowered) : -1;
}

const cCurvePlotDataType* cCurvePlotParserWsfCommon::createSingleType(cType& type, unsigned index) {
  if (type.mDataType != nullptr) return type.mDataType;
  if (type.mMemberCount == 0) {
    type.mDataType = type.mFlagIsStructMember
                         ? mDataFile.addStructMemberType(type.mTypeName, type.mModelTypeName, type.mTypeKind,
                                                         type.mTypeUnit, type.mDescription)
                         : mDataFile.addType(type.mModelTypeName, type.mTypeKind, type.mTypeUnit);
    return type.mDataType;
  }
  const uint32_t c = type.mMemberCount;
  // `index` must be the position of `type` itself. Members always lie at lower positions, so the
  // recursion ends.
  if (index < c || index > mDeclaredTypes.size()) return nullptr;
  type.simplifyStructTypeIfPossible(mDeclaredTypes, index);
  std::vector<const cCurvePlotDataType*> members;
  for (unsigned m = index - c; m < index; ++m) {
    const cCurvePlotDataType* member = createSingleType(mDeclaredTypes[m], m);
    // The struct stays unregistered, but members already made keep their data types and are reused
    // by a later call.
    if (member == nullptr) return nullptr;
    members.push_back(member);
  }
  type.mDataType = mDataFile.addType(type.mModelTypeName, type.mTypeKind, type.mTypeUnit, members);
  return type.mDataType;
}

bool cCurvePlotParserWsfCommon::createTypes(unsigned first, unsigned end) {
  // An `end` beyond the list is cut to its size. The loop stops at the first failure, with the
  // types before it left registered.
  for (unsigned i = first; i < std::min<size_t>(end, mDeclaredTypes.size()); ++i) {
    if (createSingleType(mDeclaredTypes[i], i) == nullptr) return false;
  }
  return true;
}

bool cCurvePlotParserWsfCommon::createAllStructTypes() {
  for (unsigned i = 0; i < mDeclaredTypes.size(); ++i) {
    // Plain types are registered here only as members of a struct; the others are left for a later
    // call.
    if (mDeclaredTypes[i].mMemberCount > 0 && createSingleType(mDeclaredTypes[i], i) == nullptr) return false;
  }
  return true;
}

cCurvePlotParserWsfCommon::dataUnit cCurvePlotParserWsfCommon::adaptTypeUnitFromVariableName(
    const cType& type, const std::string& variableName) const {
  // A unit of the type's own wins; the variable's name is consulted only for undefined_unit and
  // no_unit. The type itself is not changed.
  if (type.mTypeUnit != curvePlotDataType::undefined_unit && type.mTypeUnit != curvePlotDataType::no_unit) {
    return type.mTypeUnit;
  }
  std::string name = variableName;
  return curvePlotDataType::guessUnitFromVariableName(name);
}

// ---- sweeps and variables ---------------------------------------------------

bool cCurvePlotParserWsfCommon::pushBackSweep(const std::string& name, int32_t typeIndex,
                                              derivedCurveFunction::value_monotony_type monotony, double first,
                                              double second) {
  // The cast turns a negative index into a huge one, -1 into 4294967295, so one comparison rejects
  // both ends.
  if (static_cast<uint32_t>(typeIndex) >= mDeclaredTypes.size()) return false;
  mDeclaredSweeps.push_back({name, "", typeIndex, monotony, first, second});
  return true;
}

bool cCurvePlotParserWsfCommon::pushBackSweep(const std::string& name, int32_t typeIndex,
                                              const std::string& unitText) {
  if (typeIndex < 0 || static_cast<size_t>(typeIndex) >= mDeclaredTypes.size()) return false;
  mDeclaredSweeps.push_back({name, unitText, typeIndex, derivedCurveFunction::monotony_none, 0, 0});
  return true;
}

bool cCurvePlotParserWsfCommon::pushBackSweep(const std::string& name, const std::string& typeName,
                                              const std::string& unitText) {
  const int32_t index = findTypeIndex(typeName, curvePlotDataType::undefined_unit);
  return index >= 0 && pushBackSweep(name, index, unitText);
}

bool cCurvePlotParserWsfCommon::pushBackVariable(const std::string& name, int32_t typeIndex, uint32_t groupSize) {
  // -1 is accepted as a variable without a type; -2 and below are refused, as is a position past
  // the last type.
  if (typeIndex < -1 || (typeIndex >= 0 && static_cast<size_t>(typeIndex) >= mDeclaredTypes.size())) return false;
  mDeclaredVariables.push_back({name, typeIndex, groupSize});
  return true;
}

bool cCurvePlotParserWsfCommon::pushBackVariable(const std::string& name, const std::string& typeName,
                                                 uint32_t groupSize, dataUnit unit) {
  const int32_t index = findTypeIndex(typeName, unit);
  return index >= 0 && pushBackVariable(name, index, groupSize);
}

// Starting after `index` lets repeated calls step through variables of the same name. With one
// sweep and variables a, b, a, numbered 1, 2, 3, looking for "a" from index 0 gives 1, from 1
// gives 3, and from 3 wraps round to 1.
bool cCurvePlotParserWsfCommon::getVariableIndex(const std::string& name, uint32_t& index) const {
  const size_t sweeps = mDeclaredSweeps.size();
  const size_t total = sweeps + mDeclaredVariables.size();
  auto variableName = [&](size_t combined) -> const std::string& {
    return mDeclaredVariables[combined - sweeps].mVariableName;
  };
  // The index is widened before 1 is added, so with a 64-bit size_t its largest value does not
  // wrap to 0.
  for (size_t k = std::max<size_t>(sweeps, size_t{index} + 1); k < total; ++k) {
    if (variableName(k) == name) {
      index = static_cast<uint32_t>(k);
      return true;
    }
  }
  // A sweep is found only after the later variables have failed, but before the variables up to
  // `index`.
  for (size_t s = 0; s < sweeps; ++s) {
    if (mDeclaredSweeps[s].mSweepName == name) {
      index = static_cast<uint32_t>(s);
      return true;
    }
  }
  // The bound includes `index` itself, so a name that occurs once is found again when the search
  // starts from its own position.
  for (size_t k = sweeps; k < total && k <= index; ++k) {
    if (variableName(k) == name) {
      index = static_cast<uint32_t>(k);
      return true;
    }
  }
  return false;
}

}  // namespace ox3
