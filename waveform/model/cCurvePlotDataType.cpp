/*
 * Describes what the values of a curve are: their kind, their unit, a name where the unit says too
 * little, and the texts of an enumeration. The constructors settle unit and name; after that,
 * questions about the kind are answered from bit sets built at compile time, and sizes and related
 * kinds from switches. Stored values refer to enumeration texts by position, so extending a type
 * appends new texts and leaves the old ones where they are. Plug-ins read the same description one
 * position at a time, with texts kept alive in a list the caller supplies.
 */
#include "waveform/model/cCurvePlotDataType.h"

#include <cstdlib>
#include <iostream>

#include "base/text/cFormNumberText.h"
#include "waveform/model/curveValueNotSet.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace curvePlotDataType;

namespace {

// Kind classes as bit sets over the kind number (unclear to discrete).
using kindSet = unsigned __int128;

// The 1 is widened before the shift because kind numbers go beyond 63, as the table in pType shows
// with 66; a 64-bit set would be too narrow. Kinds have to stay below 128.
constexpr kindSet bit(int kind) { return kindSet(1) << kind; }

// Folds the single bits together with |, so listing a kind twice does no harm.
template <class... Kinds>
constexpr kindSet bits(Kinds... kinds) {
  return (bit(kinds) | ...);
}

// Not being listed means no. A new kind therefore has to be entered in each of these sets whose
// question it should answer with yes, since nothing reports a kind that was forgotten.
constexpr kindSet complexKinds = bits(
    data_float_complex, data_double_complex, data_float_complex_sweep_matrix,
    data_double_complex_sweep_matrix, parameterized_float_complex, parameterized_double_complex,
    double_complex_algebraic, struct_scalar_double_complex, struct_scalar_float_complex);
constexpr kindSet singleKinds =
    bits(data_float, data_float_complex, data_float_sweep_matrix, data_float_complex_sweep_matrix,
         parameterized_float, parameterized_float_complex, struct_scalar_float,
         struct_scalar_float_complex, struct_vector_float, struct_vector_float_complex);
constexpr kindSet integerKinds =
    bits(int_8, uint_8, int_16, uint_16, int_32, uint_32, int_64, uint_64, int_128, int_128_unnamed,
         integer_8_byte, integer_4_byte, integer_1_byte);
constexpr kindSet scalarKinds =
    bits(scalar_string, scalar_double, scalar_double_complex, scalar_float, scalar_float_complex);
constexpr kindSet variableKinds =
    bits(unclear, data_empty, data_string, data_uint32_string, data_constant_size_string,
         data_string_double, data_float, data_uint32_string_sweep_matrix, struct_scalar,
         struct_vector, scalar_string, string_vector);
constexpr kindSet matrixKinds =
    bits(data_float_sweep_matrix, data_double_sweep_matrix, data_float_complex_sweep_matrix,
         data_double_complex_sweep_matrix, data_uint32_string_sweep_matrix,
         data_constant_size_string_sweep_matrix);
// Membership here is what makes a curve count as an x/y curve, and so decides whether its property
// list shows an x unit and an x type.
constexpr kindSet parameterizedKinds =
    bits(parameterized_float, parameterized_double, parameterized_float_complex,
         parameterized_double_complex, double_algebraic, double_complex_algebraic,
         double_smith_chart, parameterized_discrete);
// Both kinds are also in parameterizedKinds, so an algebraic curve is an x/y curve too.
constexpr kindSet algebraicKinds = bits(double_algebraic, double_complex_algebraic);
constexpr kindSet sparseKinds =
    bits(sparse_float, sparse_double, sparse_float_complex, sparse_double_complex, sparse_logic,
         sparse_logic_vector, sparse_logic_with_strength, sparse_discrete);
constexpr kindSet structKinds =
    bits(struct_scalar, struct_vector, struct_scalar_double, struct_scalar_float,
         struct_scalar_double_complex, struct_scalar_float_complex, struct_vector_double,
         struct_vector_float, struct_vector_double_complex, struct_vector_float_complex);
// The part of structKinds without the struct_vector kinds; a new scalar struct kind belongs in
// both sets.
constexpr kindSet scalarStructKinds =
    bits(struct_scalar, struct_scalar_double, struct_scalar_float, struct_scalar_double_complex,
         struct_scalar_float_complex);
// Contains the three kinds of digitalKinds, so a digital curve is a discrete one as well, but not
// the other way round.
constexpr kindSet discreteKinds =
    bits(sparse_logic, sparse_logic_vector, sparse_logic_with_strength, parameterized_discrete,
         sparse_discrete, discrete);
constexpr kindSet digitalKinds =
    bits(sparse_logic, sparse_logic_vector, sparse_logic_with_strength);

// The range is tested before the shift, since shifting by a negative count or by 128 and more is
// undefined. A kind outside the range is in no set.
bool in(kindSet set, data_type kind) {
  return kind >= unclear && kind <= discrete && (set & bit(kind)) != 0;
}

// Only the success of the parse counts; the number itself is dropped.
bool readsAsNumber(const std::string& text) {
  double value = 0;
  return cFormWholeReal(text, value);
}

// The style is used directly as the index, so the order of the texts has to follow
// enum_keyword_type, with slot 0 for no_keyword. The same slot in keywordOpen holds the partner
// word: "closed" goes with "open", "off" with "on".
const char* keywordClosed(enum_keyword_type style) {
  static const char* const texts[] = {"", "closed", "CLOSED", "Closed", "off", "OFF", "Off"};
  return texts[style];
}

const char* keywordOpen(enum_keyword_type style) {
  static const char* const texts[] = {"", "open", "OPEN", "Open", "on", "ON", "On"};
  return texts[style];
}

// Relies on the on/off styles being numbered after all the open/closed ones.
bool isOnOff(enum_keyword_type style) { return style >= keyword_on_off; }

}  // namespace

// An undefined unit is guessed from the type name. The name is kept only if the unit is still
// undefined or is text_unit, so a type made with volt has an empty name and getUnitTypeOrName
// answers with its unit.
cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit)
    : unit(typeUnit), kind(typeKind) {
  if (unit == undefined_unit) {
    // The guess works on a copy, which leaves typeName untouched for the assignment to name below.
    std::string copy = typeName;
    unit = curvePlotDataType::guessUnitFromVariableName(copy);
  }
  if (unit == undefined_unit || unit == text_unit) name = typeName;
}

// Settles the unit like the constructor above, but keeps only what getOperator takes from the type
// name.
cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit,
                                       unsigned size)
    : unit(typeUnit), kind(typeKind), vectorSize(size) {
  if (unit == undefined_unit) {
    std::string copy = typeName;
    unit = curvePlotDataType::guessUnitFromVariableName(copy);
  }
  if (unit == undefined_unit || unit == text_unit) {
    std::string candidate = getOperator(typeName);
    // A candidate that getLastPartOfInstance would shorten or change, or one that is just a
    // number, is no use as a type name, so the name stays empty.
    if (getLastPartOfInstance(candidate) != candidate || readsAsNumber(candidate)) candidate.clear();
    name = candidate;
  }
}

// Turns the two flags into one of four kinds: complex = false with singlePrecision = true gives
// data_float. Unit and name are then settled by the constructor it delegates to.
cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, bool complex, bool singlePrecision,
                                       dataUnit typeUnit)
    : cCurvePlotDataType(typeName,
                         complex ? (singlePrecision ? data_float_complex : data_double_complex)
                                 : (singlePrecision ? data_float : data_double),
                         typeUnit) {}

// Unlike the constructors above, keeps the name whatever the unit is and doesn't guess a unit. The
// values may be reordered, as addDiscreteValues puts keywords first.
cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit,
                                       const std::set<std::string>& values)
    : name(typeName), unit(typeUnit), kind(typeKind) {
  addDiscreteValues(values);
}

// Takes the strings in the order given, without sorting keywords to the front, so position i here
// is position i in the caller's list.
cCurvePlotDataType::cCurvePlotDataType(const std::string& typeName, data_type typeKind, dataUnit typeUnit,
                                       const std::vector<std::string>& strings)
    : name(typeName), unit(typeUnit), kind(typeKind), enumStrings(strings) {}

// Counts the numbers that make up one point, not bytes: a complex value has 2, a real x/y point 2,
// and a complex x/y point 3 for x, real and imaginary part.
unsigned cCurvePlotDataType::size() const {
  switch (kind) {
    case data_float_complex:
    case data_double_complex:
    case parameterized_float:
    case parameterized_double:
    case double_algebraic:
    case parameterized_discrete: return 2;
    case parameterized_float_complex:
    case parameterized_double_complex:
    case double_complex_algebraic:
    case double_smith_chart: return 3;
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
// The static queries take the kind as an argument, so they can be asked without a type object.
bool cCurvePlotDataType::checkIsIntegerDataType(data_type k) { return in(integerKinds, k); }
bool cCurvePlotDataType::checkIsScalarType(data_type k) { return in(scalarKinds, k); }
// The set is negated, so a kind that isn't listed in variableKinds, even one out of range, counts
// as having a constant size.
bool cCurvePlotDataType::checkHasConstantDataSize(data_type k) { return !in(variableKinds, k); }

// The x/y kinds in single precision answer data_double as well. Everything not listed answers
// data_empty, double_smith_chart included.
cCurvePlotDataType::data_type cCurvePlotDataType::getXAxisDataType() const {
  switch (kind) {
    case parameterized_float:
    case parameterized_double:
    case parameterized_float_complex:
    case parameterized_double_complex:
    case double_algebraic:
    case double_complex_algebraic:
    case parameterized_discrete: return data_double;
    default: return data_empty;
  }
}

// A kind without an entry answers itself, so the call can be made on a kind that is real already
// and may be repeated without further effect.
cCurvePlotDataType::data_type cCurvePlotDataType::getCorrespondingRealDataType() const {
  switch (kind) {
    case data_float_complex: return data_float;
    case data_double_complex: return data_double;
    case data_float_complex_sweep_matrix: return data_float_sweep_matrix;
    case data_double_complex_sweep_matrix: return data_double_sweep_matrix;
    case parameterized_float_complex: return parameterized_float;
    case parameterized_double_complex: return parameterized_double;
    case double_complex_algebraic: return double_algebraic;
    default: return kind;
  }
}

// Kinds that are complex already, or have no complex partner listed here, come back unchanged.
cCurvePlotDataType::data_type cCurvePlotDataType::getCorrespondingComplexDataType() const {
  switch (kind) {
    case data_float: return data_float_complex;
    case data_double: return data_double_complex;
    case data_float_sweep_matrix: return data_float_complex_sweep_matrix;
    case data_double_sweep_matrix: return data_double_complex_sweep_matrix;
    case parameterized_float: return parameterized_float_complex;
    case parameterized_double: return parameterized_double_complex;
    default: return kind;
  }
}

// Here a kind without a partner gives unclear, not itself as in the two conversions above, so a
// caller can tell that there is no x/y form.
cCurvePlotDataType::data_type cCurvePlotDataType::getCorrespondingParameterizedDataType(data_type k) {
  switch (k) {
    case data_float: return parameterized_float;
    case data_double: return parameterized_double;
    case data_float_complex: return parameterized_float_complex;
    case data_double_complex: return parameterized_double_complex;
    default: return unclear;
  }
}

// Decided by the unit alone; the kind of such a part may well be a real one.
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
// Asks in one direction only: this type has to be the imaginary part and other the real one. Both
// need the same kind, the same quantity and no vector size, so volt_imaginary does not pair with
// ampere_real.
bool cCurvePlotDataType::checkIsImagPartOfReal(const cCurvePlotDataType& other) const {
  if (kind != other.kind || vectorSize != 0 || other.vectorSize != 0) return false;
  return (unit == volt_imaginary && other.unit == volt_real) ||
         (unit == ampere_imaginary && other.unit == ampere_real);
}

// Gives the bytes of one value or point. For x/y kinds the x is included:
// parameterized_double_complex takes 3 * 8 = 24, parameterized_float_complex 3 * 4 = 12. size
// matters only for constant-size strings and logic vectors, members only for structs.
unsigned cCurvePlotDataType::getDataSize(data_type k, unsigned size,
                                         const std::vector<const cCurvePlotDataType*>& members) {
  const unsigned memberCount = static_cast<unsigned>(members.size());
  switch (k) {
    case data_string:
    case data_uint32_string:
    case data_string_double:
    case data_char:
    case int_8:
    case uint_8:
    case data_uint32_string_sweep_matrix:
    case scalar_string:
    case integer_1_byte:
    case string_vector:
    case discrete: return 1;
    case data_constant_size_string:
    // The length of such a string is fixed per type, so the caller's size is the answer as it
    // stands.
    case data_constant_size_string_sweep_matrix: return size;
    case int_16:
    case uint_16: return 2;
    case int_32:
    case uint_32:
    case data_float:
    case data_float_sweep_matrix:
    case scalar_float:
    case integer_4_byte: return 4;
    case int_64:
    case uint_64:
    case data_double:
    case data_float_complex:
    case data_double_sweep_matrix:
    case data_float_complex_sweep_matrix:
    case parameterized_float:
    case sparse_float:
    case scalar_double:
    case scalar_float_complex:
    case integer_8_byte: return 8;
    case int_128:
    case int_128_unnamed:
    case data_double_complex:
    case data_double_complex_sweep_matrix:
    case parameterized_double:
    case sparse_double:
    case double_algebraic:
    case scalar_double_complex: return 16;
    case parameterized_float_complex:
    case sparse_float_complex: return 12;
    case parameterized_double_complex:
    case sparse_double_complex:
    case double_complex_algebraic:
    case double_smith_chart: return 24;
    case struct_scalar_double:
    case struct_scalar_float_complex:
    case struct_vector_double:
    // Each member is assumed to have the element size of the struct's kind: three members take 24
    // bytes, whether they are doubles or pairs of floats.
    case struct_vector_float_complex: return 8 * memberCount;
    case struct_scalar_double_complex:
    case struct_vector_double_complex: return 16 * memberCount;
    case struct_scalar_float:
    case struct_vector_float: return 4 * memberCount;
    case sparse_logic:
    case parameterized_discrete:
    // The same as a sparse_logic_vector of size 1, which gives 1 + 8.
    case sparse_discrete: return 9;
    case sparse_logic_vector: return size + 8;
    // Each element takes two bytes here and one in a plain logic vector, on top of the same 8:
    // size 4 gives 16 as against 12.
    case sparse_logic_with_strength: return 2 * size + 8;
    // The remaining kinds, struct_scalar and struct_vector among them, have no size that follows
    // from the kind, so a caller has to check for 0 before dividing by the result.
    default: return 0;
  }
}

// Passes no members, so the struct kinds give 0 here.
unsigned cCurvePlotDataType::getDataSize(data_type k, unsigned size) { return getDataSize(k, size, {}); }

// Finds the first sub type by the text it is shown with, its name or its unit. The result has to
// be compared with 0xFFFFFFFF, the answer for no match, before it is used as an index.
unsigned cCurvePlotDataType::findSubTypePosition(const std::string& text) const {
  for (size_t i = 0; i < subTypes.size(); ++i) {
    if (subTypes[i] != nullptr && subTypes[i]->getUnitTypeOrName() == text) return static_cast<unsigned>(i);
  }
  return 0xFFFFFFFFu;
}

void cCurvePlotDataType::createEnumStringMap(std::map<std::string, unsigned>& map) const {
  map.clear();
  // emplace doesn't overwrite, so a text that occurs twice keeps its lowest position.
  for (size_t i = 0; i < enumStrings.size(); ++i) map.emplace(enumStrings[i], static_cast<unsigned>(i));
  // Comes last so that an empty text already among enumStrings keeps its own position.
  map.emplace(std::string(), unsigned{curveValue::kNoLevel});
}

// extendIfPossibleAndNecessary admits at most kMaxEnumTexts texts, so the highest position it can
// reach is kNoLevel - 1.
static_assert(cCurvePlotDataType::kMaxEnumTexts == curveValue::kNoLevel,
              "every position of an enumeration string is a stored value other than the one of no text");

// The way back from createEnumStringMap. A position past the end gives an empty text, just as
// kNoLevel does, and not an error.
void cCurvePlotDataType::getEnumStringValue(unsigned position, std::string& text) const {
  const bool named = position < enumStrings.size() && position != curveValue::kNoLevel;
  text = named ? enumStrings[position] : std::string();
}

// Compares whole words and heeds case: "Open" has a style, "oPen" has none. The loop starts after
// no_keyword, and no word belongs to two styles, so the order of the tests doesn't matter.
cCurvePlotDataType::enum_keyword_type cCurvePlotDataType::checkIsKeyword(const std::string& text) const {
  for (int style = keyword_open_closed; style <= keyword_On_Off; ++style) {
    const auto s = static_cast<enum_keyword_type>(style);
    if (text == keywordClosed(s) || text == keywordOpen(s)) return s;
  }
  return no_keyword;
}

// Only ever sets the flags to true, so the caller has to start them at false.
void cCurvePlotDataType::checkForKeywords(bool& onOff, bool& openClosed) const {
  for (const std::string& text : enumStrings) {
    const enum_keyword_type style = checkIsKeyword(text);
    if (style == no_keyword) continue;
    (isOnOff(style) ? onOff : openClosed) = true;
  }
}

// Takes the keywords out of texts, which leaves just the ordinary values, and notes their style.
// styles gets at most one entry for on/off and one for open/closed, the first in set order.
void cCurvePlotDataType::checkForKeywords(std::set<std::string>& texts, std::set<enum_keyword_type>& styles,
                                          bool& onOff, bool& openClosed) const {
  for (auto it = texts.begin(); it != texts.end();) {
    const enum_keyword_type style = checkIsKeyword(*it);
    if (style == no_keyword) {
      ++it;
      continue;
    }
    // Refers to the caller's flag itself, so setting family below records that this pair has been
    // seen.
    bool& family = isOnOff(style) ? onOff : openClosed;
    if (!family) styles.insert(style);
    family = true;
    // erase answers with the next element; the old iterator is no longer valid, so a ++ on it
    // would be undefined.
    it = texts.erase(it);
  }
}

// Adds both words of a pair even if only one was seen, with closed or off before open or on. In a
// list that starts empty, a lone "on" thus gives "off" at 0 and "on" at 1.
void cCurvePlotDataType::appendKeywords(const std::set<enum_keyword_type>& styles) {
  for (enum_keyword_type style : styles) {
    enumStrings.emplace_back(keywordClosed(style));
    enumStrings.emplace_back(keywordOpen(style));
  }
}

// Puts the keyword pairs first and the other values after them in set order: {"idle", "on"}
// becomes "off", "on", "idle". The work is done on a copy, as checkForKeywords erases from its
// set.
void cCurvePlotDataType::addDiscreteValues(const std::set<std::string>& values) {
  std::set<std::string> texts = values;
  std::set<enum_keyword_type> styles;
  bool onOff = false, openClosed = false;
  checkForKeywords(texts, styles, onOff, openClosed);
  appendKeywords(styles);
  enumStrings.insert(enumStrings.end(), texts.begin(), texts.end());
}

// True if one list is the beginning of the other; strings then holds the longer of the two, while
// the type itself stays unchanged. With own texts a, b, the list {a} becomes {a, b}, {a, b, c}
// stays, and {a, c} is refused.
bool cCurvePlotDataType::checkTypeEnumCanBeExtended(std::vector<std::string>& strings) const {
  const size_t common = std::min(strings.size(), enumStrings.size());
  for (size_t i = 0; i < common; ++i) {
    if (strings[i] != enumStrings[i]) return false;
  }
  if (strings.size() <= enumStrings.size()) strings = enumStrings;
  return true;
}

// Decides whether values are close enough to this enumeration to share its type, and if so appends
// the new ones. Both refusal and the size check come before the insertion, so a false leaves
// enumStrings as it was.
bool cCurvePlotDataType::extendIfPossibleAndNecessary(const std::set<std::string>& values) {
  if (enumStrings.empty() && values.empty()) return false;
  std::set<std::string> texts = values;
  std::set<enum_keyword_type> styles;
  bool setOnOff = false, setOpenClosed = false;
  checkForKeywords(texts, styles, setOnOff, setOpenClosed);
  bool ownOnOff = false, ownOpenClosed = false;
  checkForKeywords(ownOnOff, ownOpenClosed);
  // Both sides have to agree on which keyword families they use; an on/off type doesn't take
  // values without on or off, nor the reverse.
  if (setOnOff != ownOnOff || setOpenClosed != ownOpenClosed) return false;
  for (const std::string& known : enumStrings) texts.erase(known);
  // Counts the values that need no new text: those already known and the keywords taken out above.
  const size_t k = values.size() - texts.size();
  if (enumStrings.size() + texts.size() > kMaxEnumTexts) return false;
  // Accepts if nothing is new, if k matches the number of own texts, or if at least half of the
  // values are known. With own texts a, b, c, d, the values {a, b, x} pass, as 2 * 2 >= 3, and x
  // gets position 4; {a, x, y} fail, as 2 * 1 < 3.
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
  // A unit that says what the values are makes the name irrelevant; only with undefined_unit or
  // text_unit do two types differ by name.
  return (unit != undefined_unit && unit != text_unit) || name == other.name;
}

// The name is used only where the unit says nothing; a type in volt answers with its unit even if
// it has a name.
std::string cCurvePlotDataType::getUnitTypeOrName() const {
  if ((unit == undefined_unit || unit == text_unit) && !name.empty()) return name;
  return unitToString(unit);
}

std::string cCurvePlotDataType::getFieldNameOrUnit() const {
  return fieldName.empty() ? getUnitTypeOrName() : fieldName;
}

std::string cCurvePlotDataType::unitStr() const { return unitToShortString(unit); }
// The unit goes through convertType first, so the text fits the converted values; the stored unit
// doesn't change.
std::string cCurvePlotDataType::unitStr(complex_data_conversion_type conversion) const {
  return unitToShortString(convertType(unit, conversion));
}
std::string cCurvePlotDataType::unitFullStr(complex_data_conversion_type conversion) const {
  return unitToFullString(convertType(unit, conversion), 0);
}
std::string cCurvePlotDataType::unitFullStr(int exponent) const { return unitToFullString(unit, exponent); }

void cCurvePlotDataType::getLabelAndScaleFactor(double min, double max, std::string& label, double& factor,
                                                complex_data_conversion_type conversion) const {
  // The qualified name is needed to reach the free function: without it, lookup would stop at the
  // member functions of the same name.
  curvePlotDataType::getLabelAndScaleFactor(unit, name, min, max, label, factor, conversion);
}

void cCurvePlotDataType::getLabelAndScaleFactor(double min, double max, std::string& label, double& factor,
                                                complex_data_conversion_type conversion,
                                                std::vector<std::string>& strings) const {
  getLabelAndScaleFactor(min, max, label, factor, conversion);
  // Replaces the content of strings, so a type without enumeration texts leaves it empty.
  strings = enumStrings;
}

namespace {

// A type's properties in the order a plug-in enumerates them.
enum typePropertyPosition : int {
  at_data_type = 0,
  at_unit = 1,
  at_number_of_sub_types = 2,
  // Holds the field name, or the description if there is no field name. The next position is
  // filled only if both exist, so a description is never listed twice.
  at_name_or_description = 3,
  at_description_beside_name = 4
};

}  // namespace

// A position with nothing to show, or one out of range, leaves the record untouched. The record's
// text belongs to texts, so that list has to outlive the use of the record.
void cCurvePlotDataType::getTypeProperty(int n, _ox_wp_prop_type& record, std::list<std::string>& texts) const {
  auto text = [&](_ox_wp_prop_enum_type id, const std::string& value) {
    texts.push_back(value);
    record.prop_type = id;
    record.data_type = ox_wp_data_string;
    record.string_value = texts.back().c_str();
  };
  switch (n) {
    case at_data_type:
      record.prop_type = ox_wp_prop_type_data_type;
      record.data_type = ox_wp_data_int;
      record.int_value = cCurvePlotInterfaceCommon::convertToOxDataType(kind);
      break;
    case at_unit: {
      const ox_wp_unit_type code = cCurvePlotInterfaceCommon::convertUnit(unit);
      text(ox_wp_prop_type_unit, getUnitTypeOrName());
      // Has to come after the call of text, which sets the data type to string. A unit with a code
      // is handed over as an integer, with its text still in string_value.
      record.data_type = code == ox_wp_text_unit ? ox_wp_data_string : ox_wp_data_int;
      record.int_value = code;
      break;
    }
    case at_number_of_sub_types:
      record.prop_type = ox_wp_prop_type_number_of_sub_types;
      record.data_type = ox_wp_data_int;
      record.int_value = static_cast<int64_t>(subTypes.size());
      break;
    case at_name_or_description:
      if (!fieldName.empty()) {
        text(ox_wp_prop_type_name, fieldName);
      } else if (!description.empty()) {
        text(ox_wp_prop_type_description, description);
      }
      break;
    case at_description_beside_name:
      if (!fieldName.empty() && !description.empty()) text(ox_wp_prop_type_description, description);
      break;
    default:
      break;
  }
}

void cCurvePlotDataType::pType() const {
  // The numbers are written out by hand and have to follow the enumerators of data_type; a change
  // there isn't noticed by the compiler. A kind without a row prints no line of its own.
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
    // A null sub type prints as an empty text, so the list can hold gaps.
    for (const cCurvePlotDataType* sub : subTypes) std::cout << (sub != nullptr ? sub->name : std::string()) << " ";
    std::cout << ")" << std::endl;
  }
}

}  // namespace ox3
