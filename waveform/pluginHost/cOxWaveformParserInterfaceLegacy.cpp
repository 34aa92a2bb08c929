// Kinds, units and properties of curves in the older numbering, read by
// member operations only.

#include <sstream>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"
#include "waveform/pluginHost/oxWaveformParserLegacy.h"

namespace ox3 {

namespace legacy = oxWaveformParserLegacy;

namespace {

bool isParameterizedVariable(const cCurvePlotVariable& variable) {
  return variable.checkIsParameterizedCurve();
}

}  // namespace

// The result is null for an unknown section and for a section without sweep variables alike.
// sectionOut is written only on success, so a caller has to test the result before it uses the
// section.
cCurvePlotVariable* cOxWaveformParserInterface::getSweepVariable(int section, cCurvePlotDataSection** sectionOut) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || s->mSweepVariables.empty()) return nullptr;
  if (sectionOut != nullptr) *sectionOut = s;
  return &s->mSweepVariables[0];
}

// The text of a unit is built on its first request and stored in unitTexts. The returned pointer
// refers to that stored string and not to a local one, so it holds only as long as the entry stays
// in place.
const char* cOxWaveformParserInterface::convertUnitToString(curvePlotDataType::dataUnit unit) {
  auto found = unitTexts.find(unit);
  if (found == unitTexts.end()) found = unitTexts.emplace(unit, curvePlotDataType::unitToString(unit)).first;
  return found->second.c_str();
}

// A type's own name wins over its unit: a type named "gain" answers "gain" whatever its unit is.
// Only a nameless type falls back to the unit's text, and a null type gives an empty string, so
// callers may pass null on.
const char* cOxWaveformParserInterface::typeUnitText(const cCurvePlotDataType* type) {
  if (type == nullptr) return keepResult("");
  if (!type->name.empty()) return keepResult(type->name);
  return convertUnitToString(type->unit);
}

// ---- the curve's own type

int cOxWaveformParserInterface::getVariableDataType(int section, int curve) {
  // getVariable itself logs a curve index out of range, so this method and its neighbours only
  // have to turn the null into their default.
  const cCurvePlotVariable* c = getVariable(section, curve);
  return c == nullptr ? 0 : legacy::convertDataType(c->getDataType());
}

int cOxWaveformParserInterface::getVariableUnit(int section, int curve) {
  const cCurvePlotVariable* c = getVariable(section, curve);
  // A curve can exist without a type, so both pointers are tested. The two cases give the same 0
  // and can't be told apart by the caller.
  return c == nullptr || c->type == nullptr ? 0 : legacy::convertUnitType(c->type->unit);
}

const char* cOxWaveformParserInterface::getVariableUnitAsString(int section, int curve) {
  const cCurvePlotVariable* c = getVariable(section, curve);
  return typeUnitText(c == nullptr ? nullptr : c->type);
}

unsigned cOxWaveformParserInterface::getVariableDataVectorSize(int section, int curve) {
  const cCurvePlotVariable* c = getVariable(section, curve);
  if (c == nullptr) return 0;
  const int kind = c->getDataType();
  // The size is handed out only for the two sparse logic kinds. For every other kind the answer is
  // 0, even if the curve holds a vector size.
  return kind == curvePlotProperties::sparse_logic_vector ||
                 kind == curvePlotProperties::sparse_logic_with_strength
             ? c->getVectorSize()
             : 0;
}

// ---- the section's first sweep variable

int cOxWaveformParserInterface::getSweepVariableDataType(int section) {
  const cCurvePlotVariable* sweep = getSweepVariable(section);
  // The default is 1 here, not the 0 given for a missing curve. getVariableXAxisDataType uses the
  // same 1 when a section has no sweep variable, so the two have to change together.
  return sweep == nullptr ? 1 : legacy::convertDataType(sweep->getDataType());
}

int cOxWaveformParserInterface::getSweepVariableUnit(int section) {
  const cCurvePlotVariable* sweep = getSweepVariable(section);
  return sweep == nullptr || sweep->type == nullptr ? 0 : legacy::convertUnitType(sweep->type->unit);
}

const char* cOxWaveformParserInterface::getSweepVariableUnitAsString(int section) {
  const cCurvePlotVariable* sweep = getSweepVariable(section);
  return typeUnitText(sweep == nullptr ? nullptr : sweep->type);
}

unsigned cOxWaveformParserInterface::getNbOfSweepValuesInCurves(int section) {
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* sweep = getSweepVariable(section, &s);
  if (sweep == nullptr) return 0;
  // The sweep must be loaded before its size is read, as the count comes from the values held in
  // memory. The 0 matches getSweepVariable, which hands out the first sweep variable.
  loadSweep(*s, 0);
  return sweep->size();
}

// ---- the x axis: an x/y curve's own, else the first sweep variable's

const cCurvePlotDataType* cOxWaveformParserInterface::xAxisType(int section, int curve, bool& found) {
  cCurvePlotDataSection* s = nullptr;
  const cCurvePlotVariable* c = getVariable(section, curve, &s);
  // A null type alone is ambiguous, since an existing curve may have no x type. found tells that
  // case from a missing curve.
  found = c != nullptr;
  if (c == nullptr) return nullptr;
  // s is set here because getVariable fills it whenever it returns a curve. A parameterized curve
  // brings its own x values and skips the sweep. An ordinary curve in a section without sweep
  // variables also ends at its own xType.
  if (!isParameterizedVariable(*c) && !s->mSweepVariables.empty()) return s->mSweepVariables[0].type;
  return c->xType;
}

int cOxWaveformParserInterface::getVariableXAxisDataType(int section, int curve) {
  cCurvePlotDataSection* s = nullptr;
  const cCurvePlotVariable* c = getVariable(section, curve, &s);
  if (c == nullptr) return 0;
  if (isParameterizedVariable(*c)) return legacy::convertDataType(c->getXAxisDataType());
  // Unlike xAxisType, this doesn't fall back to the curve's own x axis when there is no sweep
  // variable, but answers the fixed 1.
  if (s->mSweepVariables.empty()) return 1;
  return legacy::convertDataType(s->mSweepVariables[0].getDataType());
}

int cOxWaveformParserInterface::getVariableXAxisUnit(int section, int curve) {
  bool found = false;
  const cCurvePlotDataType* type = xAxisType(section, curve, found);
  return type == nullptr ? 0 : legacy::convertUnitType(type->unit);
}

const char* cOxWaveformParserInterface::getVariableXAxisUnitAsString(int section, int curve) {
  // found is needed only to make the call. A missing curve and a missing type both end as null,
  // which typeUnitText turns into an empty string.
  bool found = false;
  return typeUnitText(xAxisType(section, curve, found));
}

// ---- legacy property getters

const ox_waveform_parser_property_type* cOxWaveformParserInterface::readLegacySectionProperty(int section, int n) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || n < 0) return nullptr;
  // The section takes the position by reference and may change it, as getNumberOfSectionProperties
  // relies on, so it works on a copy.
  int position = n;
  propertyScratch.clear();
  if (!s->getSectionProperty(position, propertyScratch)) return nullptr;
  // The record and its two strings are members shared with readLegacyCurveProperty. The next
  // legacy read, of a section or of a curve, overwrites them, so a caller must copy what it wants
  // to keep.
  legacy::convertProperty(propertyScratch, legacyRecord, legacyTypeName, legacyText);
  return &legacyRecord;
}

const ox_waveform_parser_property_type* cOxWaveformParserInterface::getSectionProperty(int section, int n) {
  return readLegacySectionProperty(section, n);
}

double cOxWaveformParserInterface::getSectionPropertyValueAsDouble(int section, int n) {
  const ox_waveform_parser_property_type* record = readLegacySectionProperty(section, n);
  return record == nullptr ? 0 : record->real_value[0];
}

const char* cOxWaveformParserInterface::getSectionPropertyValueAsString(int section, int n) {
  // This call is more than a test: it fills propertyScratch, which dumpValue prints below. The
  // text is therefore made from the property itself and not from the converted record.
  if (readLegacySectionProperty(section, n) == nullptr) return keepResult("");
  std::ostringstream out;
  propertyScratch.dumpValue(out);
  return keepResult(out.str());
}

const char* cOxWaveformParserInterface::getSectionPropertyName(int section, int n) {
  const ox_waveform_parser_property_type* record = readLegacySectionProperty(section, n);
  return record == nullptr ? keepResult("") : record->name;
}

int cOxWaveformParserInterface::getSectionPropertyDataType(int section, int n) {
  const ox_waveform_parser_property_type* record = readLegacySectionProperty(section, n);
  return record == nullptr ? 0 : record->kind;
}

int cOxWaveformParserInterface::getNumberOfSectionProperties(int section) {
  const cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 0;
  // A negative position asks for a count instead of a property. Each property passed moves it down
  // by one, so three properties turn -1 into -4, and ~(-4) is 3. With none it stays -1, and ~(-1)
  // is 0.
  int position = -1;
  curvePlotProperties::cProperty unused;
  s->getSectionProperty(position, unused);
  return ~position;
}

const ox_waveform_parser_property_type* cOxWaveformParserInterface::readLegacyCurveProperty(int section, int curve,
                                                                                          int n) {
  const cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || n < 0) return nullptr;
  int position = n;
  curvePlotProperties::data_type type = curvePlotProperties::unclear;
  double real = 0;
  // Both strings are emptied first so that nothing of the previous property remains if the section
  // fills only one of them.
  legacyTypeName.clear();
  legacyText.clear();
  if (!s->getCurveProperty(curve, position, type, legacyTypeName, legacyText, real)) return nullptr;
  legacy::clearProperty(legacyRecord);
  // The record only borrows the characters of legacyTypeName and legacyText. Its pointers are set
  // after the section has filled both strings, because a later change to a string could move its
  // buffer.
  legacyRecord.name = legacyTypeName.c_str();
  legacyRecord.kind = legacy::convertDataType(type);
  legacyRecord.text = legacyText.c_str();
  // Only the first real value is set. The others keep what clearProperty gave them.
  legacyRecord.real_value[0] = real;
  return &legacyRecord;
}

const ox_waveform_parser_property_type* cOxWaveformParserInterface::getCurveProperty(int section, int curve, int n) {
  return readLegacyCurveProperty(section, curve, n);
}

int cOxWaveformParserInterface::getCurvePropertyDataType(int section, int curve, int n) {
  const ox_waveform_parser_property_type* record = readLegacyCurveProperty(section, curve, n);
  return record == nullptr ? 0 : record->kind;
}

const char* cOxWaveformParserInterface::getCurvePropertyName(int section, int curve, int n) {
  const ox_waveform_parser_property_type* record = readLegacyCurveProperty(section, curve, n);
  return record == nullptr ? keepResult("") : record->name;
}

const char* cOxWaveformParserInterface::getCurvePropertyValueAsString(int section, int curve, int n) {
  const ox_waveform_parser_property_type* record = readLegacyCurveProperty(section, curve, n);
  // The section has already delivered the value as text, so no formatting is needed here as it is
  // for section properties. The pointer refers to legacyText and lasts until the next legacy read.
  return record == nullptr ? keepResult("") : record->text;
}

double cOxWaveformParserInterface::getCurvePropertyValueAsDouble(int section, int curve, int n) {
  const ox_waveform_parser_property_type* record = readLegacyCurveProperty(section, curve, n);
  return record == nullptr ? 0 : record->real_value[0];
}

int cOxWaveformParserInterface::getNumberOfCurveProperties(int section, int curve) {
  const cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 0;
  int position = -1;
  curvePlotProperties::data_type type = curvePlotProperties::unclear;
  std::string name, text;
  double real = 0;
  s->getCurveProperty(curve, position, type, name, text, real);
  // The counting works as for sections: two properties leave -3, and ~(-3) is 2. A position that
  // is no longer negative would turn into a negative count, 5 into -6 for example, so it is
  // answered with 0.
  return position < 0 ? ~position : 0;
}

}  // namespace ox3
