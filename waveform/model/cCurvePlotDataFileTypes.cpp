// The data type registry of the data model root.

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace curvePlotDataType;

namespace {

// Everything the identity test compares, so equal keys mean identical types.
std::string identityKey(const cCurvePlotDataType& type) {
  // The separators keep neighbouring numbers apart: kind 1 with unit 12 starts "1|12|", kind 11
  // with unit 2 starts "11|2|". Of the subtypes only their number enters the key, which is why
  // types with subtypes are searched for separately.
  std::string key = std::to_string(type.kind) + '|' + std::to_string(type.unit) + '|' +
                    std::to_string(type.vectorSize) + '|' + std::to_string(type.subTypes.size()) + '|';
  // For other units the name does not count: two types that differ only in name share the one
  // registered first. The name stands last, so a "|" inside it cannot be taken for a field border.
  if (type.unit == undefined_unit || type.unit == text_unit) key += type.name;
  return key;
}

}  // namespace

cCurvePlotDataType* cCurvePlotDataFile::registerType(const cCurvePlotDataType& type) {
  typeList.push_back(type);
  cCurvePlotDataType& registered = typeList.back();
  // Read before the push, the table size is the position the type is about to get, so the first
  // type has index 0 and a lookup by index finds it again.
  registered.typeIndex = static_cast<unsigned>(typeTable.size());
  typeTable.push_back(&registered);
  // The first registered type of a key answers every later identity request.
  typeIndex.emplace(identityKey(registered), &registered);
  // The pointer is not const, so that a caller in this class can complete the type after
  // registration.
  return &registered;
}

// The type returned may bear another name than the one asked for, since the key leaves the name
// out for most units.
const cCurvePlotDataType* cCurvePlotDataFile::findOrRegister(const cCurvePlotDataType& type) {
  const std::string key = identityKey(type);
  const auto found = typeIndex.find(key);
  if (found != typeIndex.end()) return found->second;
  return registerType(type);
}

const cCurvePlotDataType* cCurvePlotDataFile::addType() {
  return addType(std::string(), data_double, second);
}

const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, data_type kind, dataUnit unit) {
  return findOrRegister(cCurvePlotDataType(name, kind, unit));
}

const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, data_type kind, dataUnit unit,
                                                      unsigned vectorSize) {
  return findOrRegister(cCurvePlotDataType(name, kind, unit, vectorSize));
}

const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, bool complex, bool singlePrecision,
                                                      dataUnit unit) {
  return findOrRegister(cCurvePlotDataType(name, complex, singlePrecision, unit));
}

// The unit is sought in the unit text, then in the name read as a unit, and last by a guess from
// the name. The guess gets a copy, so the type is still registered under the name as given.
const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, bool complex, bool singlePrecision,
                                                      const std::string& unitText) {
  dataUnit unit = stringToUnit(unitText);
  if (unit == undefined_unit) unit = stringToUnit(name);
  if (unit == undefined_unit) {
    std::string copy = name;
    unit = guessUnitFromVariableName(copy);
  }
  return addType(name, complex, singlePrecision, unit);
}

// A recognized unit text also becomes the type's name. Failing that, the name is tried as a unit,
// and it stays the type's name if it is one or if there is no unit text. Otherwise the unknown
// unit text becomes the name with an undefined unit; as names count in the key there, each unknown
// text gets a type of its own.
const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, data_type kind,
                                                      const std::string& unitText, unsigned vectorSize) {
  dataUnit unit = stringToUnit(unitText);
  if (unit != undefined_unit) return addType(unitText, kind, unit, vectorSize);
  unit = stringToUnit(name);
  if (unit != undefined_unit || unitText.empty()) return addType(name, kind, unit, vectorSize);
  return addType(unitText, kind, undefined_unit, vectorSize);
}

const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, data_type kind,
                                                      const std::string& unitText) {
  return addType(name, kind, unitText, 0u);
}

// The key knows only the number of subtypes, so the table is searched instead. Subtypes are
// compared as pointers and in order; the same members in another order make a new type.
const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, data_type kind, dataUnit unit,
                                                      const std::vector<const cCurvePlotDataType*>& subTypes) {
  cCurvePlotDataType wanted(name, kind, unit);
  wanted.subTypes = subTypes;
  for (const cCurvePlotDataType* type : typeTable) {
    if (type->checkTypesAreIdentical(wanted) && type->subTypes == subTypes) return type;
  }
  return registerType(wanted);
}

const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, data_type kind, dataUnit unit,
                                                      const std::set<std::string>& values) {
  // The extension is tried last, after name, kind and unit agree, because it can change the
  // registered type. Everyone who already holds that type then sees the added values.
  for (cCurvePlotDataType* type : typeTable) {
    if (type->name == name && type->kind == kind && type->unit == unit && type->extendIfPossibleAndNecessary(values)) {
      return type;
    }
  }
  return registerType(cCurvePlotDataType(name, kind, unit, values));
}

// A registered type is reused when its strings begin with the wanted ones, so each wanted string
// keeps its position. A type with "off", "on", "auto" serves a request for "off", "on", but "on",
// "off" needs a new one.
const cCurvePlotDataType* cCurvePlotDataFile::addType(const std::string& name, data_type kind, dataUnit unit,
                                                      const std::vector<std::string>& strings) {
  for (const cCurvePlotDataType* type : typeTable) {
    if (type->name != name || type->kind != kind || type->unit != unit) continue;
    // The size test must come first, since `std::equal` reads as many elements from the second
    // range as the first one has.
    if (type->enumStrings.size() >= strings.size() &&
        std::equal(strings.begin(), strings.end(), type->enumStrings.begin())) {
      return type;
    }
  }
  return registerType(cCurvePlotDataType(name, kind, unit, strings));
}

const cCurvePlotDataType* cCurvePlotDataFile::addStructMemberType(const std::string& fieldName,
                                                                  const std::string& name, data_type kind,
                                                                  dataUnit unit, const std::string& description) {
  const cCurvePlotDataType wanted(name, kind, unit);
  // Field name and description are not part of the key, so the index cannot answer here and the
  // table is searched.
  for (const cCurvePlotDataType* type : typeTable) {
    if (type->fieldName == fieldName && type->checkTypesAreIdentical(wanted) && type->description == description) {
      return type;
    }
  }
  cCurvePlotDataType* registered = registerType(wanted);
  // Both can be set after registration because the key does not depend on them.
  registered->fieldName = fieldName;
  registered->description = description;
  return registered;
}

// The type must not be null. Only name, kind and unit are handed on; vector size and subtypes are
// not carried over.
const cCurvePlotDataType* cCurvePlotDataFile::addComplexType(const cCurvePlotDataType* type) {
  return addType(type->name, type->getCorrespondingComplexDataType(), type->unit);
}

// The same holds here as for the complex counterpart: a non-null type is needed, and only name,
// unit and the converted kind are used.
const cCurvePlotDataType* cCurvePlotDataFile::addRealType(const cCurvePlotDataType* type) {
  return addType(type->name, type->getCorrespondingRealDataType(), type->unit);
}

// An index past the table gives null, so callers have to test the result.
const cCurvePlotDataType* cCurvePlotDataFile::getTypeFromTypeIndex(unsigned index) const {
  return index < typeTable.size() ? typeTable[index] : nullptr;
}

void cCurvePlotDataFile::initWithCorrespondingParameterizedTypes(cCurvePlotVariable& curve, const std::string& xName,
                                                                 dataUnit xUnit, const std::string& yName,
                                                                 dataUnit yUnit, bool complex, bool makeReal) {
  // `makeReal` outweighs `complex`: with both set the kind is `parameterized_double`. The x-axis
  // type is a plain double in either case.
  const data_type kind = complex && !makeReal ? parameterized_double_complex : parameterized_double;
  const cCurvePlotDataType* y = addType(yName, kind, yUnit);
  const cCurvePlotDataType* x = addType(xName, data_double, xUnit);
  curve.setType(y);
  curve.xType = x;
}

void cCurvePlotDataFile::initWithCorrespondingAlgebraicTypes(cCurvePlotVariable& curve, const std::string& xName,
                                                             dataUnit xUnit, const std::string& yName, dataUnit yUnit,
                                                             bool complex) {
  const data_type kind = complex ? double_complex_algebraic : double_algebraic;
  // The y type is requested before the x type, so when both are new y gets the lower type index.
  const cCurvePlotDataType* y = addType(yName, kind, yUnit);
  const cCurvePlotDataType* x = addType(xName, data_double, xUnit);
  curve.setType(y);
  curve.xType = x;
}

namespace {

// Names, units and complexity of a handle's axis types.
struct cAxisTypes {
  std::string xName, yName;
  // These units remain when the handle has no type for the axis; the names are then empty.
  dataUnit xUnit = curvePlotDataType::no_unit, yUnit = curvePlotDataType::no_unit;
  bool complex = false;
  explicit cAxisTypes(const cPostProcessCurveDescription& source) {
    // Complexity is read from the y-axis type alone; a handle without one counts as real.
    if (const cCurvePlotDataType* y = source.getYAxisTypePtr()) {
      yName = y->name, yUnit = y->unit, complex = y->flagComplex();
    }
    if (const cCurvePlotDataType* x = source.getXAxisTypePtr()) xName = x->name, xUnit = x->unit;
  }
};

}  // namespace

void cCurvePlotDataFile::initWithCorrespondingParameterizedTypes(cCurvePlotVariable& curve,
                                                                 const cPostProcessCurveDescription& source,
                                                                 bool makeReal, bool forceComplex) {
  const cAxisTypes axes(source);
  // With both flags set, `makeReal` decides here and the curve becomes real.
  const bool complex = !makeReal && (forceComplex || axes.complex);
  const cCurvePlotDataType* y = addType(axes.yName, complex ? parameterized_double_complex : parameterized_double,
                                        axes.yUnit);
  const cCurvePlotDataType* x = addType(axes.xName, data_double, axes.xUnit);
  curve.setType(y);
  curve.xType = x;
}

void cCurvePlotDataFile::initWithCorrespondingAlgebraicTypes(cCurvePlotVariable& curve,
                                                             const cPostProcessCurveDescription& source, bool makeReal,
                                                             bool forceComplex) {
  const cAxisTypes axes(source);
  // With both flags set, `forceComplex` decides here, the reverse of the parameterized variant.
  // `makeReal` only overrules a complex y-axis type.
  const bool complex = forceComplex || (axes.complex && !makeReal);
  const cCurvePlotDataType* y = addType(axes.yName, complex ? double_complex_algebraic : double_algebraic,
                                        axes.yUnit);
  const cCurvePlotDataType* x = addType(axes.xName, data_double, axes.xUnit);
  curve.setType(y);
  curve.xType = x;
}

}  // namespace ox3
