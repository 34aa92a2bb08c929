#include "waveform/model/cCurvePlotDataType.h"

#include <cstdlib>
#include <iostream>

#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace curvePlotDataType;

namespace {

// Kind classes as bit sets over the kind number (0 to 66).
using kindSet = unsigned __int128;

constexpr kindSet bit(int kind) { return kindSet(1) << kind; }

template <class... Kinds>
constexpr kindSet bits(Kinds... kinds) {
  return (bit(kinds) | ...);
}

constexpr kindSet complexKinds = bits(19, 20, 25, 26, 31, 32, 40, 46, 47);
constexpr kindSet singleKinds = bits(17, 19, 23, 25, 29, 31, 45, 47, 49, 51);
constexpr kindSet integerKinds = bits(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 57, 58, 59);
constexpr kindSet scalarKinds = bits(52, 53, 54, 55, 56);
constexpr kindSet variableKinds = bits(0, 1, 2, 3, 4, 5, 17, 27, 42, 43, 52, 60);
constexpr kindSet matrixKinds = bits(23, 24, 25, 26, 27, 28);
constexpr kindSet parameterizedKinds = bits(29, 30, 31, 32, 39, 40, 41, 64);
constexpr kindSet algebraicKinds = bits(39, 40);
constexpr kindSet sparseKinds = bits(35, 36, 37, 38, 61, 62, 63, 65);
constexpr kindSet structKinds = bits(42, 43, 44, 45, 46, 47, 48, 49, 50, 51);
constexpr kindSet scalarStructKinds = bits(42, 44, 45, 46, 47);
constexpr kindSet discreteKinds = bits(61, 62, 63, 64, 65, 66);
constexpr kindSet digitalKinds = bits(61, 62, 63);

bool in(kindSet set, data_type kind) { return kind >= 0 && kind <= 66 && (set & bit(kind)) != 0; }

bool readsAsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0';
}

const char* keywordClosed(enum_keyword_type style) {
  static const char* const texts[] = {"", "closed", "CLOSED", "Closed", "off", "OFF", "Off"};
  return texts[style];
}

const char* keywordOpen(enum_keyword_type style) {
  static const char* const texts[] = {"", "open", "OPEN", "Open", "on", "ON", "On"};
  return texts[style];
}

bool isOnOff(enum_keyword_type style) { return style >= keyword_on_off; }

}  // namespace

cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit)
    : unit(typeUnit), kind(typeKind) {
  if (unit == undefined_unit) {
    std::string copy = typeName;
    unit = curvePlotDataType::guessUnitFromVariableName(copy);
  }
  if (unit == undefined_unit || unit == text_unit) name = typeName;
}

cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit,
                                       unsigned size)
    : unit(typeUnit), kind(typeKind), vectorSize(size) {
  if (unit == undefined_unit) {
    std::string copy = typeName;
    unit = curvePlotDataType::guessUnitFromVariableName(copy);
  }
  if (unit == undefined_unit || unit == text_unit) {
    std::string candidate = getOperator(typeName);
    if (getLastPartOfInstance(candidate) != candidate || readsAsNumber(candidate)) candidate.clear();
    name = candidate;
  }
}

cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, bool complex, bool singlePrecision,
                                       dataUnit typeUnit)
    : cCurvePlotDataType(typeName,
                         complex ? (singlePrecision ? data_float_complex : data_double_complex)
                                 : (singlePrecision ? data_float : data_double),
                         typeUnit) {}

cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit,
                                       const std::set<std::string>& values)
    : name(typeName), unit(typeUnit), kind(typeKind) {
  addDiscreteValues(values);
}

cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit,
                                       const std::vector<std::string>& strings)
    : name(typeName), unit(typeUnit), kind(typeKind), enumStrings(strings) {}

unsigned cCurvePlotDataType::size() const {
  switch (kind) {
    case 19: case 20: case 29: case 30: case 39: case 64: return 2;
    case 31: case 32: case 40: case 41: return 3;
    default: return 1;
  }
}

bool cCurvePlotDataType::flagComplex() const { return in(complexKinds, kind); }
bool cCurvePlotDataType::flagSinglePrecision() const { return in(singleKinds, kind); }
bool cCurvePlotDataType::checkIsSweepMatrixType() const { return in(matrixKinds, kind); }
bool cCurvePlotDataType::checkIsParameterizedCurve() const { return in(parameterizedKinds, kind); }
bool cCurvePlotDataType::checkIsAlgebraicCurve() const { return in(algebraicKinds, kind); }
bool cCurvePlotDataType::checkIsSparseCurve() const { return in(sparseKinds, kind); }
bool cCurvePlotDataType::checkIsStruct() const { return in(structKinds, kind); }
bool cCurvePlotDataType::checkIsScalarStruct() const { return in(scalarStructKinds, kind); }
bool cCurvePlotDataType::checkIsDiscreteCurve() const { return in(discreteKinds, kind); }
bool cCurvePlotDataType::checkCurveIsDigital() const { return in(digitalKinds, kind); }
bool cCurvePlotDataType::checkIsIntegerDataType(data_type k) { return in(integerKinds, k); }
bool cCurvePlotDataType::checkIsScalarType(data_type k) { return in(scalarKinds, k); }
bool cCurvePlotDataType::checkHasConstantDataSize(data_type k) { return !in(variableKinds, k); }

cCurvePlotDataType::data_type cCurvePlotDataType::getXAxisDataType() const {
  switch (kind) {
    case 29: case 30: case 31: case 32: case 39: case 40: case 64: return data_double;
    default: return data_empty;
  }
}

cCurvePlotDataType::data_type cCurvePlotDataType::getCorrespondingRealDataType() const {
  switch (kind) {
    case 19: return data_float;
    case 20: return data_double;
    case 25: return data_float_sweep_matrix;
    case 26: return data_double_sweep_matrix;
    case 31: return parameterized_float;
    case 32: return parameterized_double;
    case 40: return double_algebraic;
    default: return kind;
  }
}

cCurvePlotDataType::data_type cCurvePlotDataType::getCorrespondingComplexDataType() const {
  switch (kind) {
    case 17: return data_float_complex;
    case 18: return data_double_complex;
    case 23: return data_float_complex_sweep_matrix;
    case 24: return data_double_complex_sweep_matrix;
    case 29: return parameterized_float_complex;
    case 30: return parameterized_double_complex;
    default: return kind;
  }
}

cCurvePlotDataType::data_type cCurvePlotDataType::getCorrespondingParameterizedDataType(data_type k) {
  switch (k) {
    case 17: return parameterized_float;
    case 18: return parameterized_double;
    case 19: return parameterized_float_complex;
    case 20: return parameterized_double_complex;
    default: return unclear;
  }
}

bool cCurvePlotDataType::checkIsRealPart() const { return unit == volt_real || unit == ampere_real; }
bool cCurvePlotDataType::checkIsImagPart() const { return unit == volt_imaginary || unit == ampere_imaginary; }
bool cCurvePlotDataType::checkIsVoltagePlot() const {
  return unit == volt || unit == volt_db || unit == volt_magnitude || unit == volt_phase || unit == volt_real ||
         unit == volt_imaginary;
}
bool cCurvePlotDataType::checkIsCurrentPlot() const {
  return unit == ampere || unit == ampere_db || unit == ampere_magnitude || unit == ampere_phase ||
         unit == ampere_real || unit == ampere_imaginary;
}
bool cCurvePlotDataType::checkIsImagPartOfReal(const cCurvePlotDataType& other) const {
  if (kind != other.kind || vectorSize != 0 || other.vectorSize != 0) return false;
  return (unit == volt_imaginary && other.unit == volt_real) ||
         (unit == ampere_imaginary && other.unit == ampere_real);
}

unsigned cCurvePlotDataType::getDataSize(data_type k, unsigned size,
                                         const std::vector<const cCurvePlotDataType*>& members) {
  const unsigned memberCount = static_cast<unsigned>(members.size());
  switch (k) {
    case 2: case 3: case 5: case 6: case 7: case 8: case 27: case 52: case 59: case 60: case 66: return 1;
    case 4: case 28: return size;
    case 9: case 10: return 2;
    case 11: case 12: case 17: case 23: case 55: case 58: return 4;
    case 13: case 14: case 18: case 19: case 24: case 25: case 29: case 35: case 53: case 56: case 57: return 8;
    case 15: case 16: case 20: case 26: case 30: case 36: case 39: case 54: return 16;
    case 31: case 37: return 12;
    case 32: case 38: case 40: case 41: return 24;
    case 44: case 47: case 48: case 51: return 8 * memberCount;
    case 46: case 50: return 16 * memberCount;
    case 45: case 49: return 4 * memberCount;
    case 61: case 64: case 65: return 9;
    case 62: return size + 8;
    case 63: return 2 * size + 8;
    default: return 0;
  }
}

unsigned cCurvePlotDataType::getDataSize(data_type k, unsigned size) { return getDataSize(k, size, {}); }

unsigned cCurvePlotDataType::findSubTypePosition(const std::string& text) const {
  for (size_t i = 0; i < subTypes.size(); ++i) {
    if (subTypes[i] != nullptr && subTypes[i]->getUnitTypeOrName() == text) return static_cast<unsigned>(i);
  }
  return 0xFFFFFFFFu;
}

void cCurvePlotDataType::createEnumStringMap(std::map<std::string, unsigned>& map) const {
  map.clear();
  for (size_t i = 0; i < enumStrings.size(); ++i) map.emplace(enumStrings[i], static_cast<unsigned>(i));
  map.emplace(std::string(), 255u);
}

void cCurvePlotDataType::getEnumStringValue(unsigned position, std::string& text) const {
  text = position < enumStrings.size() ? enumStrings[position] : std::string();
}

cCurvePlotDataType::enum_keyword_type cCurvePlotDataType::checkIsKeyword(const std::string& text) const {
  for (int style = keyword_open_closed; style <= keyword_On_Off; ++style) {
    const auto s = static_cast<enum_keyword_type>(style);
    if (text == keywordClosed(s) || text == keywordOpen(s)) return s;
  }
  return no_keyword;
}

void cCurvePlotDataType::checkForKeywords(bool& onOff, bool& openClosed) const {
  for (const std::string& text : enumStrings) {
    const enum_keyword_type style = checkIsKeyword(text);
    if (style == no_keyword) continue;
    (isOnOff(style) ? onOff : openClosed) = true;
  }
}

void cCurvePlotDataType::checkForKeywords(std::set<std::string>& texts, std::set<enum_keyword_type>& styles,
                                          bool& onOff, bool& openClosed) const {
  for (auto it = texts.begin(); it != texts.end();) {
    const enum_keyword_type style = checkIsKeyword(*it);
    if (style == no_keyword) {
      ++it;
      continue;
    }
    bool& family = isOnOff(style) ? onOff : openClosed;
    if (!family) styles.insert(style);
    family = true;
    it = texts.erase(it);
  }
}

void cCurvePlotDataType::appendKeywords(const std::set<enum_keyword_type>& styles) {
  for (enum_keyword_type style : styles) {
    enumStrings.emplace_back(keywordClosed(style));
    enumStrings.emplace_back(keywordOpen(style));
  }
}

void cCurvePlotDataType::addDiscreteValues(const std::set<std::string>& values) {
  std::set<std::string> texts = values;
  std::set<enum_keyword_type> styles;
  bool onOff = false, openClosed = false;
  checkForKeywords(texts, styles, onOff, openClosed);
  appendKeywords(styles);
  enumStrings.insert(enumStrings.end(), texts.begin(), texts.end());
}

bool cCurvePlotDataType::checkTypeEnumCanBeExtended(std::vector<std::string>& strings) const {
  const size_t common = std::min(strings.size(), enumStrings.size());
  for (size_t i = 0; i < common; ++i) {
    if (strings[i] != enumStrings[i]) return false;
  }
  if (strings.size() <= enumStrings.size()) strings = enumStrings;
  return true;
}

bool cCurvePlotDataType::extendIfPossibleAndNecessary(const std::set<std::string>& values) {
  if (enumStrings.empty() && values.empty()) return false;
  std::set<std::string> texts = values;
  std::set<enum_keyword_type> styles;
  bool setOnOff = false, setOpenClosed = false;
  checkForKeywords(texts, styles, setOnOff, setOpenClosed);
  bool ownOnOff = false, ownOpenClosed = false;
  checkForKeywords(ownOnOff, ownOpenClosed);
  if (setOnOff != ownOnOff || setOpenClosed != ownOpenClosed) return false;
  for (const std::string& known : enumStrings) texts.erase(known);
  const size_t k = values.size() - texts.size();
  if (texts.empty() || k == enumStrings.size() || 2 * k >= values.size()) {
    enumStrings.insert(enumStrings.end(), texts.begin(), texts.end());
    return true;
  }
  return false;
}

bool cCurvePlotDataType::checkTypesAreIdentical(const cCurvePlotDataType& other) const {
  if (unit != other.unit || kind != other.kind || vectorSize != other.vectorSize ||
      subTypes.size() != other.subTypes.size()) {
    return false;
  }
  return (unit != undefined_unit && unit != text_unit) || name == other.name;
}

std::string cCurvePlotDataType::getUnitTypeOrName() const {
  if ((unit == undefined_unit || unit == text_unit) && !name.empty()) return name;
  return unitToString(unit);
}

std::string cCurvePlotDataType::getFieldNameOrUnit() const {
  return fieldName.empty() ? getUnitTypeOrName() : fieldName;
}

std::string cCurvePlotDataType::unitStr() const { return unitToShortString(unit); }
std::string cCurvePlotDataType::unitStr(complex_data_conversion_type conversion) const {
  return unitToShortString(convertType(unit, conversion));
}
std::string cCurvePlotDataType::unitFullStr(complex_data_conversion_type conversion) const {
  return unitToFullString(convertType(unit, conversion), 0);
}
std::string cCurvePlotDataType::unitFullStr(int exponent) const { return unitToFullString(unit, exponent); }

void cCurvePlotDataType::getLabelAndScaleFactor(double min, double max, std::string& label, double& factor,
                                                complex_data_conversion_type conversion) const {
  curvePlotDataType::getLabelAndScaleFactor(unit, name, min, max, label, factor, conversion);
}

void cCurvePlotDataType::getLabelAndScaleFactor(double min, double max, std::string& label, double& factor,
                                                complex_data_conversion_type conversion,
                                                std::vector<std::string>& strings) const {
  getLabelAndScaleFactor(min, max, label, factor, conversion);
  strings = enumStrings;
}

void cCurvePlotDataType::getTypeProperty(int n, _ox_wp_prop_type& record, std::list<std::string>& texts) const {
  auto text = [&](_ox_wp_prop_enum_type id, const std::string& value) {
    texts.push_back(value);
    record.prop_type = id;
    record.data_type = ox_wp_data_string;
    record.string_value = texts.back().c_str();
  };
  switch (n) {
    case 0:
      record.prop_type = ox_wp_prop_type_data_type;
      record.data_type = ox_wp_data_int;
      record.int_value = cCurvePlotInterfaceCommon::convertToOxDataType(kind);
      break;
    case 1: {
      const ox_wp_unit_type code = cCurvePlotInterfaceCommon::convertUnit(unit);
      text(ox_wp_prop_type_unit, getUnitTypeOrName());
      record.data_type = code == ox_wp_text_unit ? ox_wp_data_string : ox_wp_data_int;
      record.int_value = code;
      break;
    }
    case 2:
      record.prop_type = ox_wp_prop_type_number_of_sub_types;
      record.data_type = ox_wp_data_int;
      record.int_value = static_cast<int64_t>(subTypes.size());
      break;
    case 3:
      if (!fieldName.empty()) {
        text(ox_wp_prop_type_name, fieldName);
      } else if (!description.empty()) {
        text(ox_wp_prop_type_description, description);
      }
      break;
    case 4:
      if (!fieldName.empty() && !description.empty()) text(ox_wp_prop_type_description, description);
      break;
    default:
      break;
  }
}

void cCurvePlotDataType::pType() const {
  static const struct {
    int kind;
    const char* text;
  } texts[] = {{0, "unclear data format"},
               {1, "empty data format"},
               {2, "string data format"},
               {5, "string double data format"},
               {17, " single precision real variable"},
               {18, " real variable"},
               {19, " single precision complex variable"},
               {20, " complex variable"},
               {23, "float data format for sweep matrix"},
               {24, "double data format for sweep matrix"},
               {25, "float complex data format for sweep matrix"},
               {26, "double complex data format for sweep matrix"},
               {27, "uint32 string data format for sweep matrix"},
               {28, "constant size string data format for sweep matrix"},
               {29, " single precision parameterized real variable"},
               {30, " parameterized real variable"},
               {31, " single precision parameterized complex variable"},
               {32, " parameterized complex variable"},
               {39, " algebraic variable with real values"},
               {40, " algebraic variable with complex values"},
               {41, " parameterized smith chart variable"},
               {42, "scalar struct data format"},
               {43, "vector struct data format"},
               {60, "string vector data format"},
               {61, " sparse logic variable"},
               {62, " sparse logic vector variable"},
               {63, " sparse logic vector variable with strength information"},
               {64, " parameterized discrete variable"},
               {65, " sparse discrete variable"},
               {66, " discrete variable"}};
  std::cout << " string unit == " << name << "\n";
  std::cout << " unit == " << unitToString(unit) << "\n";
  for (const auto& t : texts) {
    if (t.kind == kind) std::cout << t.text << "\n";
  }
  if (!subTypes.empty()) {
    std::cout << "sub types : ( ";
    for (const cCurvePlotDataType* sub : subTypes) std::cout << (sub != nullptr ? sub->name : std::string()) << " ";
    std::cout << ")" << std::endl;
  }
}

}  // namespace ox3
