/*
 * Turns the declared types, sweep and variables into curves of the data section, keeps those
 * curves as long as the sweep, and stores section and curve properties. initializeVariables fills
 * three parallel slot lists and the reload fill order, and mFillOrder is built from the latter at
 * the end. The value methods then work on mFillOrder, where entry 0 is the sweep and sets the
 * length for the other entries. Struct curves get one derived curve per member, both in that setup
 * and in createScalarVariable. Section properties pass a name filter before they are stored.
 */
#include <algorithm>
#include <cctype>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/readers/cCurvePlotParserWsfCommon.h"
#include "waveform/values/cCurvePlotDataTemplates.h"
#include "waveform/readers/readerTexts.h"

namespace ox3 {

namespace {

// The test rests on the order of the enum: a struct kind placed outside these two ends would get
// no member curves.
bool isStructKind(curvePlotProperties::data_type kind) {
  return kind >= curvePlotProperties::struct_scalar && kind <= curvePlotProperties::struct_vector_float_complex;
}

// Texts have no fixed width: the first `keep` records stay whole and the
// rest goes, bytes and count alike.
void keepLeadingTextRecords(cCurvePlotVariable& curve, unsigned keep) {
  const bool vectors = curve.getDataType() == curvePlotProperties::string_vector;
  size_t position = 0;
  std::string text;
  std::vector<std::string> texts;
  // The reads serve only to move position past one record at a time; the texts read are dropped.
  // With keep 2 and three records stored, the loop stops where the third begins, and usedBytes is
  // cut there. A keep of 0 reads nothing and empties the curve.
  for (unsigned i = 0; i < keep && position < curve.usedBytes; ++i) {
    texts.clear();
    if (vectors) {
      curve.getStringVectorAtPosition(position, texts);
    } else {
      curve.getStringValueAtPosition(position, text);
    }
  }
  curve.usedBytes = position;
  // The count becomes keep even if the bytes ran out earlier, so keep must not exceed the records
  // present. The caller makes sure of that by testing count > target first.
  curve.recordCount = keep;
}

bool isVectorKind(curvePlotProperties::data_type kind) {
  return kind == curvePlotProperties::float_vector || kind == curvePlotProperties::double_vector ||
         kind == curvePlotProperties::string_vector;
}

}  // namespace

unsigned cCurvePlotParserWsfCommon::valueCount(const cCurvePlotVariable& curve) { return curve.size(); }

// The data type is registered on first use and cached in the declared type. While that type has
// neither a unit nor members, each further curve may still supply a unit through its own name, and
// a successful guess replaces the cached pointer.
const cCurvePlotDataType* cCurvePlotParserWsfCommon::dataTypeForCurve(cType& type, const std::string& name) {
  if (type.mDataType == nullptr) {
    type.mDataType = mDataFile.addType(type.mModelTypeName, type.mTypeKind, adaptTypeUnitFromVariableName(type, name));
    return type.mDataType;
  }
  if (type.mTypeUnit == curvePlotDataType::undefined_unit && type.mMemberCount == 0) {
    std::string text = name;
    const dataUnit guess = curvePlotDataType::guessUnitFromVariableName(text);
    if (guess != curvePlotDataType::undefined_unit) {
      type.mDataType = mDataFile.addType(type.mModelTypeName, type.mTypeKind, guess);
    }
  }
  return type.mDataType;
}

void cCurvePlotParserWsfCommon::createMemberCurves(unsigned curve) {
  if (mDataSection == nullptr || curve >= mDataSection->mVariables.size()) return;
  const cCurvePlotDataType* structType = mDataSection->mVariables[curve].type;
  if (structType == nullptr) return;
  // Name and member list are copied because the loop creates curves in the same section; the
  // copies stay valid even if mVariables changes underneath.
  const std::string base = mDataSection->mVariables[curve].name;
  const std::vector<const cCurvePlotDataType*> members = structType->subTypes;
  for (unsigned i = 0; i < members.size(); ++i) {
    const cCurvePlotDataType* member = members[i];
    if (member == nullptr) continue;
    // A member without a field name is called by its index: for base "M1", member 2 becomes
    // "M1[2]", while a member named "ids" becomes "M1[ids]". Null members are skipped but still
    // counted, so i remains the true element index for the derivation.
    const std::string field = member->fieldName.empty() ? std::to_string(i) : member->fieldName;
    const unsigned m = findOrCreateClosingNextVariable(member, base + "[" + field + "]");
    if (m < mDataSection->mVariables.size()) {
      mDataSection->mVariables[m].defineDerivation(derivedCurveFunction::conversion_vector_element, curve, i);
    }
  }
}

// Sets up one slot for the sweep and one per declared variable, in declaration order; the three
// slot lists must grow together or their indices no longer match. Exactly one declared sweep is
// required. A false may come after some slots and curves have been made, so it does not mean that
// nothing changed.
bool cCurvePlotParserWsfCommon::initializeVariables(bool mayGrow, unsigned n) {
  mSlotFillPosition.clear();
  mSlotValueCount.clear();
  mSlotVectorLength.clear();
  clearReloadFillOrder();
  if (mDeclaredSweeps.size() != 1 || mDataSection == nullptr) return false;

  const cSweep& sweep = mDeclaredSweeps[0];
  cType& sweepType = mDeclaredTypes[static_cast<size_t>(sweep.mSweepTypeIndex)];
  // The sweep's own unit text takes precedence as the source of the unit; the sweep name is only
  // used when that text is empty.
  const std::string unitSource = sweep.mSweepUnitText.empty() ? sweep.mSweepName : sweep.mSweepUnitText;
  if (sweepType.mDataType == nullptr) {
    sweepType.mDataType = mDataFile.addType(sweepType.mModelTypeName, sweepType.mTypeKind,
                                            adaptTypeUnitFromVariableName(sweepType, unitSource));
  } else if (sweepType.mMemberCount == 0 &&
             (sweepType.mTypeUnit == curvePlotDataType::undefined_unit || !sweep.mSweepUnitText.empty())) {
    const std::string& source =
        sweepType.mTypeUnit == curvePlotDataType::undefined_unit ? unitSource : sweep.mSweepUnitText;
    const dataUnit unit = adaptTypeUnitFromVariableName(sweepType, source);
    // An undefined result leaves the type already registered in place, so a unit known before is
    // not lost.
    if (unit != curvePlotDataType::undefined_unit) {
      sweepType.mDataType = mDataFile.addType(sweepType.mModelTypeName, sweepType.mTypeKind, unit);
    }
  }
  const unsigned found = mDataSection->findSweepVariable(sweepType.mDataType, sweep.mSweepName, 0);
  // Any result but 0 reduces the section to a single sweep variable: entry 0 takes over the type
  // and name, and the others are erased. The fill order entered next refers to index 0.
  if (found != 0) {
    auto& sweeps = mDataSection->mSweepVariables;
    sweeps[0].setType(sweepType.mDataType);
    sweeps[0].name = sweep.mSweepName;
    sweeps.erase(sweeps.begin() + 1, sweeps.end());
  }
  appendToReloadFillOrder(0);
  mSlotFillPosition.push_back(0);
  mSlotValueCount.push_back(1);
  mSlotVectorLength.push_back(0);

  for (const cVar& variable : mDeclaredVariables) {
    // The position is taken before the variable is pushed, so it names the entry the variable is
    // about to occupy.
    const auto position = static_cast<uint32_t>(mReloadFillOrder.size());
    // A group takes a slot but no place in the fill order, so it shares its position with the next
    // variable that does. For a sweep, a group of 2 and then a and b, the positions are 0, 1, 1, 2
    // and the value counts 1, 2, 1, 1.
    if (variable.mGroupSize > 0) {
      mSlotFillPosition.push_back(position);
      mSlotValueCount.push_back(variable.mGroupSize);
      mSlotVectorLength.push_back(0);
      continue;
    }
    // A variable without a type still gets a curve, of one shared empty type created on first
    // need. Leaving it out would shift the fill positions of the variables after it.
    if (variable.mVariableTypeIndex < 0) {
      mSlotFillPosition.push_back(position);
      mSlotValueCount.push_back(1);
      mSlotVectorLength.push_back(0);
      if (mEmptyType == nullptr) {
        mEmptyType = mDataFile.addType("", curvePlotProperties::data_empty, curvePlotDataType::undefined_unit);
      }
      pushVariableToFillOrder(mEmptyType, variable.mVariableName);
      continue;
    }
    cType& type = mDeclaredTypes[static_cast<size_t>(variable.mVariableTypeIndex)];
    int32_t length = 0;
    if (isVectorKind(type.mTypeKind)) {
      // A vector needs exactly one array size, which becomes the slot's vector length; for other
      // kinds the length stays 0.
      if (type.mArraySizes.size() != 1) return false;
      length = type.mArraySizes[0];
    }
    mSlotFillPosition.push_back(position);
    mSlotValueCount.push_back(1);
    mSlotVectorLength.push_back(length);
    const cCurvePlotDataType* dataType = dataTypeForCurve(type, variable.mVariableName);
    const unsigned curve = pushVariableToFillOrder(dataType, variable.mVariableName);
    if (mOptions.flagWsfInitialisationVariant && dataType != nullptr && isStructKind(dataType->kind)) {
      createMemberCurves(curve);
    }
  }
  // This comes last because mFillOrder holds pointers to curves, so the curves have to exist
  // first.
  createFillOrderFromReloadFillOrder(mayGrow, n);
  return true;
}

// The index is checked at both ends, so a negative one gives false here. On success the curve is
// left open for more values: it may grow and is not marked for closing.
bool cCurvePlotParserWsfCommon::createScalarVariable(const std::string& name, int32_t typeIndex, unsigned& curve) {
  if (typeIndex < 0 || static_cast<size_t>(typeIndex) >= mDeclaredTypes.size() || mDataSection == nullptr) {
    return false;
  }
  const cCurvePlotDataType* dataType = createSingleType(mDeclaredTypes[static_cast<size_t>(typeIndex)],
                                                        static_cast<unsigned>(typeIndex));
  if (dataType == nullptr) return false;
  curve = findOrCreateClosingNextVariable(dataType, name);
  if (curve >= mDataSection->mVariables.size()) return false;
  cCurvePlotVariable& variable = mDataSection->mVariables[curve];
  variable.setFlagMustClose(false);
  variable.mayGrow = true;
  variable.setType(dataType);
  if (mOptions.flagWsfScalarVariant && isStructKind(dataType->kind)) createMemberCurves(curve);
  return true;
}

// The lookup result is passed on unchecked, since the overload above tests the range.
bool cCurvePlotParserWsfCommon::createScalarVariable(const std::string& name, const std::string& typeName,
                                                     unsigned& curve) {
  return createScalarVariable(name, findTypeIndex(typeName, curvePlotDataType::undefined_unit), curve);
}

// ---- values ---------------------------------------------------------------------

bool cCurvePlotParserWsfCommon::checkIfValuesInFillOrderHaveBeenCompressed(unsigned n) {
  if (mFillOrder.empty() || mFillOrder[0] == nullptr) return false;
  // The sweep's count, capped at n, is the length a full curve must have. With 100 sweep values
  // and n = 80, a curve of 80 values is left alone and one of 12 is converted to sparse.
  const unsigned points = std::min(valueCount(*mFillOrder[0]), n);
  bool converted = false, failed = false;
  for (size_t i = 1; i < mFillOrder.size(); ++i) {
    cCurvePlotVariable* curve = mFillOrder[i];
    if (curve == nullptr || curve->checkIsSparseCurve() || valueCount(*curve) == points) continue;
    if (curve->convertToSparseCurve(mDataFile, points)) {
      converted = true;
    } else {
      failed = true;
    }
  }
  // One failed conversion is enough to level the curves by trimming and padding instead. The
  // return value reports only whether some curve became sparse, so it can be true even when
  // another failed.
  if (failed) makeSureVariablesHaveSameNbOfValues();
  return converted;
}

// Brings the curves to the sweep's count. With 5 sweep values, a curve of 7 loses 2 and a curve of
// 3 gets 2 more. Curves whose elementSize is 0 are left as they are.
void cCurvePlotParserWsfCommon::makeSureVariablesHaveSameNbOfValues() {
  if (mFillOrder.empty() || mFillOrder[0] == nullptr) return;
  const unsigned target = valueCount(*mFillOrder[0]);
  for (size_t i = 1; i < mFillOrder.size(); ++i) {
    cCurvePlotVariable* curve = mFillOrder[i];
    if (curve == nullptr || curve->elementSize == 0) continue;
    const unsigned count = valueCount(*curve);
    const data_type kind = curve->getDataType();
    if (count > target) {
      // Text records differ in width, so they cannot be dropped by count alone and have to be
      // walked from the front.
      if (kind == curvePlotProperties::data_string || kind == curvePlotProperties::string_vector) {
        keepLeadingTextRecords(*curve, target);
      } else {
        curve->removePreviousValues(count - target);
      }
      continue;
    }
    for (unsigned k = count; k < target; ++k) {
      if (kind == curvePlotProperties::data_string) {
        // What fills the gap depends on the kind: texts and vectors get empty values, while
        // numbers repeat their last one. The numeric test uses enum ranges, so a new numeric kind
        // must lie inside one of them to be padded.
        curve->pushBackStringValue("");
      } else if ((kind >= curvePlotProperties::data_char && kind <= curvePlotProperties::uint_64) ||
                 (kind >= curvePlotProperties::data_float && kind <= curvePlotProperties::data_double_complex)) {
        if (valueCount(*curve) == 0) break;  // nothing to repeat
        curve->repeatPreviousValue();
      } else if (kind == curvePlotProperties::float_vector) {
        curve->pushBackValueVector(std::vector<float>());
      } else if (kind == curvePlotProperties::double_vector) {
        curve->pushBackValueVector(std::vector<double>());
      } else if (kind == curvePlotProperties::string_vector) {
        curve->pushBackStringVector({});
      } else {
        // Kinds without a filler, such as structs, stay short.
        break;
      }
    }
  }
}

// Only the sweep is shortened. The other curves keep their extra value until
// makeSureVariablesHaveSameNbOfValues measures them against the sweep again.
void cCurvePlotParserWsfCommon::removeLastTimeStep() {
  if (!mFillOrder.empty() && mFillOrder[0] != nullptr) mFillOrder[0]->removePreviousValues(1);
}

// ---- properties --------------------------------------------------------------------

namespace {

// Names containing a dot, or beginning with "psf" in any case, are not stored: "PSFversion" and
// "a.b" are both dropped. Names shorter than three characters are fine, as substr returns what
// there is.
bool storedSectionName(const std::string& name) {
  return name.find('.') == std::string::npos && readerText::lowered(name.substr(0, 3)) != "psf";
}

}  // namespace

void cCurvePlotParserWsfCommon::addSectionProperty(const std::string& name, const std::string& text) {
  if (mDataSection == nullptr || !storedSectionName(name)) return;
  // The analysis type goes to its own setter; if that refuses the text, it is kept as an ordinary
  // property so the value is not lost.
  if (readerText::lowered(name) == "analysis type" && mDataSection->setAnalysisType(text)) return;
  mDataSection->addProperty(name, text);
}

void cCurvePlotParserWsfCommon::addSectionProperty(const std::string& name, double value) {
  if (mDataSection != nullptr && storedSectionName(name)) mDataSection->addProperty(name, value);
}

void cCurvePlotParserWsfCommon::addSectionProperty(const std::string& name, long long value) {
  if (mDataSection != nullptr && storedSectionName(name)) mDataSection->addProperty(name, value);
}

// Each entry goes through the single-value overload, so the name filter and the analysis type case
// apply here too.
void cCurvePlotParserWsfCommon::addSectionProperties(const textProperties& texts) {
  for (const auto& [name, text] : texts) addSectionProperty(name, text);
}

void cCurvePlotParserWsfCommon::addSectionProperties(const realProperties& reals) {
  for (const auto& [name, value] : reals) addSectionProperty(name, value);
}

void cCurvePlotParserWsfCommon::addSectionProperties(const integerProperties& integers) {
  for (const auto& [name, value] : integers) addSectionProperty(name, value);
}

void cCurvePlotParserWsfCommon::addVariableProperties(unsigned curve, const textProperties& texts,
                                                      const realProperties& reals,
                                                      const integerProperties& integers) {
  if (mDataSection == nullptr) return;
  // Three empty lists mean that the curve has no properties, so those already stored for it are
  // removed.
  if (texts.empty() && reals.empty() && integers.empty()) {
    mDataSection->removeCurveProperties(curve);
    return;
  }
  // Keys must be written in lower case here, because they are compared with the lowered name.
  static const std::pair<const char*, curvePlotProperties::property_type> kKeys[] = {
      {"model", curvePlotProperties::property_model},
      {"region", curvePlotProperties::property_region},
      {"assert", curvePlotProperties::property_assert},
      {"instance", curvePlotProperties::property_instance},
      {"expression", curvePlotProperties::property_expression_text},
      {"severity", curvePlotProperties::property_severity},
      {"status", curvePlotProperties::property_status}};
  cCurvePlotProperties list;
  for (const auto& [key, text] : texts) {
    const std::string low = readerText::lowered(key);
    const auto known = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& k) { return low == k.first; });
    if (known != std::end(kKeys)) {
      list.addProperty(known->second, text);
    } else {
      // An unknown key keeps its original spelling. Only texts go through the table; a real or
      // integer called "region" is stored under its plain name.
      list.addProperty(key, text);
    }
  }
  for (const auto& [key, value] : reals) list.addProperty(key, value);
  for (const auto& [key, value] : integers) list.addProperty(key, value);
  mDataSection->setCurveProperties(curve, list);
}

// The first match in the list's order wins, and an empty string stands for no unit.
std::string cCurvePlotParserWsfCommon::getUnitName(const textProperties& texts) {
  for (const auto& [key, value] : texts) {
    const std::string low = readerText::lowered(key);
    if (low == "unit" || low == "units") return value;
  }
  return {};
}

std::string cCurvePlotParserWsfCommon::getDescription(const textProperties& texts) {
  for (const auto& [key, value] : texts) {
    if (readerText::lowered(key) == "description") return value;
  }
  return {};
}

// An exact match anywhere in the list beats one that differs in case, hence two passes. The second
// lowers only the stored names, so key has to be lower case to benefit: "model" finds "Model", but
// "MODEL" does not.
std::string cCurvePlotParserWsfCommon::findPropertyValue(const std::string& key, const textProperties& texts) {
  for (const auto& [name, value] : texts) {
    if (name == key) return value;
  }
  for (const auto& [name, value] : texts) {
    if (readerText::lowered(name) == key) return value;
  }
  return {};
}

}  // namespace ox3
