/*
 * Answers reads about sections, curves, instances and types, and searches for curves by pattern.
 * Callers name things by index, and each method first resolves the index to an object and gives an
 * error code, -1, 0 or null if that fails. The find methods walk the positions of an owner until
 * the wanted id or an invalid one turns up, except for a curve's extremes, which are computed on
 * demand. Two numberings meet here: a variable index counts the sweep variables first, while a
 * curve index starts after them. The texts, the search result and the last instance found are kept
 * in members between calls.
 */
#include <cmath>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurveSearchExpression.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

namespace ox3 {

namespace {

// Upper bound of a property scan, against owners that never answer id 0.
constexpr int maxPropertyScan = 100000;

}  // namespace

int cOxWaveformParserInterface::getSectionProperty(int section, int position, _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  // An unknown section or a null record gives 1, while a position past the end gives
  // ox_wp_bad_index. A caller that steps through the positions can so tell the end from a wrong
  // call.
  if (s == nullptr || record == nullptr) return 1;
  clearProperty(record);
  // The list of texts is shared with the curve, type and global properties, so string pointers
  // from an earlier read end here.
  propertyTexts.clear();
  s->getSectionProperty(position, record, propertyTexts);
  // The section reports a missing position only by leaving the id invalid. That works because the
  // record was cleared before, or the id of an earlier read would pass for a hit.
  return record->prop_type == ox_wp_prop_invalid ? ox_wp_bad_index : 0;
}

int cOxWaveformParserInterface::findSectionProperty(int section, _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || record == nullptr) return 1;
  // The record is both question and answer: its id says what to look for, and the scan overwrites
  // it at each step.
  const _ox_wp_prop_enum_type wanted = record->prop_type;
  for (int position = 0; position < maxPropertyScan; ++position) {
    clearProperty(record);
    propertyTexts.clear();
    s->getSectionProperty(position, record, propertyTexts);
    if (record->prop_type == ox_wp_prop_invalid) break;
    if (record->prop_type == wanted) return 0;
  }
  // Puts the requested id back, so the caller can ask again with the same record, for another
  // section for example.
  record->prop_type = wanted;
  return 1;
}

int cOxWaveformParserInterface::getCurveProperty(int section, int variable, int position, _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || record == nullptr) return 1;
  clearProperty(record);
  propertyTexts.clear();
  // The index counts the sweep variables first, so it is passed on without a shift. A caller
  // holding a curve index has to add the number of sweep variables.
  s->getCurveProperty(variable, position, record, propertyTexts);
  return record->prop_type == ox_wp_prop_invalid ? ox_wp_bad_index : 0;
}

int cOxWaveformParserInterface::findCurveProperty(int section, int variable, _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || record == nullptr) return 1;
  const _ox_wp_prop_enum_type wanted = record->prop_type;
  // Extremes are fetched directly by id, since they may need data to be loaded. The test relies on
  // the minimum and maximum ids forming one unbroken range in the enumeration, from the smallest x
  // to the largest imaginary y.
  if (wanted >= ox_wp_prop_variable_min_x_value && wanted <= ox_wp_prop_variable_imag_max_y_value) {
    return findExtremeProperty(*s, variable, *record);
  }
  for (int position = 0; position < maxPropertyScan; ++position) {
    clearProperty(record);
    propertyTexts.clear();
    s->getCurveProperty(variable, position, record, propertyTexts);
    if (record->prop_type == ox_wp_prop_invalid) break;
    if (record->prop_type == wanted) return 0;
  }
  record->prop_type = wanted;
  return 1;
}

int cOxWaveformParserInterface::findExtremeProperty(cCurvePlotDataSection& s, int variable, _ox_wp_prop_type& record) {
  const _ox_wp_prop_enum_type wanted = record.prop_type;
  const int sweeps = static_cast<int>(s.mSweepVariables.size());
  const int curve = variable - sweeps;
  // Sweep variables have no extremes here and are refused. With two of them, variable 5 is curve
  // 3, while variables 0 and 1 give 1. The record is still untouched at this point.
  if (variable < sweeps || curve >= static_cast<int>(s.mVariables.size())) return 1;
  cCurvePlotVariable& c = s.mVariables[static_cast<size_t>(curve)];
  double value;
  if (wanted == ox_wp_prop_variable_min_x_value || wanted == ox_wp_prop_variable_max_x_value) {
    const bool min = wanted == ox_wp_prop_variable_min_x_value;
    if (c.checkIsParameterizedCurve()) {
      value = min ? c.getMinXAxisValue() : c.getMaxXAxisValue();
      // NaN stands for a range not computed yet. The values must be loaded before
      // computeMinMaxValues can use them, and the result is read again afterwards. Later requests
      // find the stored range and skip both steps.
      if (std::isnan(value)) {
        loadVariableFromDbIfEmpty(c, s, static_cast<unsigned>(curve), false);
        c.computeMinMaxValues(s);
        value = min ? c.getMinXAxisValue() : c.getMaxXAxisValue();
      }
    } else {
      // The x values of an ordinary curve are the y values of the first sweep variable, so its x
      // range is the sweep's y range. Without a sweep variable there is no x range to give.
      if (s.mSweepVariables.empty()) return 1;
      cCurvePlotVariable& sweep = s.mSweepVariables[0];
      value = min ? sweep.getRealMinYValue() : sweep.getRealMaxYValue();
      if (std::isnan(value)) {
        // The last argument tells the loader which list the index belongs to: true with index 0
        // for the sweep variable, false with the curve's index for a curve.
        loadVariableFromDbIfEmpty(sweep, s, 0, true);
        sweep.computeMinMaxValues(s);
        value = min ? sweep.getRealMinYValue() : sweep.getRealMaxYValue();
      }
    }
  } else {
    // The choice is put into a lambda because it is made twice, before and after the computation.
    // The default case stands for the largest imaginary value.
    auto pick = [&]() {
      switch (wanted) {
        case ox_wp_prop_variable_real_min_y_value: return c.getRealMinYValue();
        case ox_wp_prop_variable_real_max_y_value: return c.getRealMaxYValue();
        case ox_wp_prop_variable_imag_min_y_value: return c.getImagMinYValue();
        default: return c.getImagMaxYValue();
      }
    };
    value = pick();
    if (std::isnan(value)) {
      loadVariableFromDbIfEmpty(c, s, static_cast<unsigned>(curve), false);
      c.computeMinMaxValues(s);
      value = pick();
    }
  }
  // The record is filled only once the value is known. The value can still be NaN if the
  // computation found nothing, and the call succeeds all the same.
  clearProperty(record);
  record.prop_type = wanted;
  record.data_type = ox_wp_data_double;
  record.real_value = value;
  return 0;
}

// ---- instances

const cCurvePlotDataCurveHierarchy* cOxWaveformParserInterface::getInstanceFromIndex(int section, int instance,
                                                                                    cCurvePlotDataSection** sectionOut) {
  // Consecutive calls often ask for the same instance, so the last one found is kept to save the
  // search through the hierarchy. Both section and instance have to match. The cache holds plain
  // pointers, so it must be reset before the section or its hierarchy goes away.
  if (cachedInstanceSection != nullptr && cachedInstance != nullptr &&
      static_cast<int>(cachedInstanceSection->mIdentifier) == section && cachedInstance->instanceIndex == instance) {
    // The cast only undoes the const of the member: the pointer was stored from a non-const
    // section below.
    if (sectionOut != nullptr) *sectionOut = const_cast<cCurvePlotDataSection*>(cachedInstanceSection);
    return cachedInstance;
  }
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || instance < 0) return nullptr;
  const cCurvePlotDataCurveHierarchy* node = s->mCurveHierarchy.findChildInstance(static_cast<unsigned>(instance));
  if (node == nullptr) return nullptr;
  // Only a successful search is remembered, so a bad index doesn't displace the last valid
  // instance.
  cachedInstanceSection = s;
  cachedInstance = node;
  if (sectionOut != nullptr) *sectionOut = s;
  return node;
}

namespace {

// The hierarchy numbers its curves with the sweep variables in front, while callers count curves
// alone. With two sweep variables, a stored 5 becomes curve 3. Records with another id pass
// unchanged.
void toCurveIndex(const cCurvePlotDataSection& section, _ox_wp_prop_type& record) {
  if (record.prop_type == ox_wp_prop_instance_component_curve_index) {
    record.int_value -= static_cast<int64_t>(section.mSweepVariables.size());
  }
}

}  // namespace

int cOxWaveformParserInterface::getInstanceProperty(int section, int instance, int position, _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = nullptr;
  const cCurvePlotDataCurveHierarchy* node = getInstanceFromIndex(section, instance, &s);
  if (node == nullptr || record == nullptr) return 1;
  clearProperty(record);
  propertyTexts.clear();
  node->getInstanceProperty(position, *record);
  if (record->prop_type == ox_wp_prop_invalid) return ox_wp_bad_index;
  // The shift comes after the test for an invalid id and must be done just once per record, as a
  // second one would give a wrong curve.
  toCurveIndex(*s, *record);
  return 0;
}

int cOxWaveformParserInterface::findInstanceProperty(int section, int instance, _ox_wp_prop_type* record) {
  cCurvePlotDataSection* s = nullptr;
  const cCurvePlotDataCurveHierarchy* node = getInstanceFromIndex(section, instance, &s);
  if (node == nullptr || record == nullptr) return 1;
  const _ox_wp_prop_enum_type wanted = record->prop_type;
  for (int position = 0; position < maxPropertyScan; ++position) {
    clearProperty(record);
    node->getInstanceProperty(position, *record);
    if (record->prop_type == ox_wp_prop_invalid) break;
    if (record->prop_type == wanted) {
      // Only the record that matches is shifted. Those passed over are cleared at the next step
      // anyway.
      toCurveIndex(*s, *record);
      return 0;
    }
  }
  record->prop_type = wanted;
  return 1;
}

int cOxWaveformParserInterface::getSubInstanceIndex(int section, int instance, int n) {
  const cCurvePlotDataCurveHierarchy* node = getInstanceFromIndex(section, instance);
  if (node == nullptr || n < 0 || static_cast<size_t>(n) >= node->children.size()) return -1;
  // The result is an instance index of the same section, so it can be passed back in to walk down
  // the hierarchy. -1 means that there is no such child.
  return node->children[static_cast<size_t>(n)].instanceIndex;
}

int cOxWaveformParserInterface::getInstanceCurveIndex(int section, int instance, int n) {
  cCurvePlotDataSection* s = nullptr;
  const cCurvePlotDataCurveHierarchy* node = getInstanceFromIndex(section, instance, &s);
  if (node == nullptr || n < 0 || static_cast<size_t>(n) >= node->curveIndices.size()) return -1;
  return static_cast<int>(node->curveIndices[static_cast<size_t>(n)]) - static_cast<int>(s->mSweepVariables.size());
}

// ---- types

int cOxWaveformParserInterface::getTypeProperty(int type, int position, _ox_wp_prop_type* record) {
  // The sign is tested before the conversion, since -1 would turn into 4294967295 and be looked up
  // as a type index.
  const cCurvePlotDataType* t = type < 0 ? nullptr : dataFile->getTypeFromTypeIndex(static_cast<unsigned>(type));
  if (t == nullptr || record == nullptr) return 1;
  clearProperty(record);
  propertyTexts.clear();
  t->getTypeProperty(position, *record, propertyTexts);
  return record->prop_type == ox_wp_prop_invalid ? ox_wp_bad_index : 0;
}

int cOxWaveformParserInterface::findTypeProperty(int type, _ox_wp_prop_type* record) {
  const cCurvePlotDataType* t = type < 0 ? nullptr : dataFile->getTypeFromTypeIndex(static_cast<unsigned>(type));
  if (t == nullptr || record == nullptr) return 1;
  const _ox_wp_prop_enum_type wanted = record->prop_type;
  for (int position = 0; position < maxPropertyScan; ++position) {
    clearProperty(record);
    propertyTexts.clear();
    t->getTypeProperty(position, *record, propertyTexts);
    if (record->prop_type == ox_wp_prop_invalid) break;
    if (record->prop_type == wanted) return 0;
  }
  // As with sections, a failed scan gives the caller its requested id back.
  record->prop_type = wanted;
  return 1;
}

int cOxWaveformParserInterface::getSubTypeIndex(int type, int n) {
  const cCurvePlotDataType* t = type < 0 ? nullptr : dataFile->getTypeFromTypeIndex(static_cast<unsigned>(type));
  if (t == nullptr || n < 0 || static_cast<size_t>(n) >= t->subTypes.size()) return -1;
  const cCurvePlotDataType* sub = t->subTypes[static_cast<size_t>(n)];
  // A type refers to its parts by pointer, while callers work with indexes into the type table, so
  // the part's own typeIndex is returned. It can be used as the type argument of the next call.
  return sub == nullptr ? -1 : static_cast<int>(sub->typeIndex);
}

int cOxWaveformParserInterface::findTypeFieldPosition(int type, const char* fieldName) {
  const cCurvePlotDataType* t = type < 0 ? nullptr : dataFile->getTypeFromTypeIndex(static_cast<unsigned>(type));
  if (t == nullptr || fieldName == nullptr) return -1;
  const unsigned position = t->findSubTypePosition(fieldName);
  // findSubTypePosition uses the largest 32-bit value for a field it doesn't know, which is turned
  // into the -1 callers expect.
  return position == 0xFFFFFFFFu ? -1 : static_cast<int>(position);
}

// ---- curves

int cOxWaveformParserInterface::getNbCurves(int section) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  return s == nullptr ? 0 : static_cast<int>(s->mVariables.size());
}

cCurvePlotVariable* cOxWaveformParserInterface::getVariable(int section, int curve, cCurvePlotDataSection** sectionOut) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return nullptr;
  // A bad curve index is logged here, so callers don't need to do it. sectionOut is written only
  // when a curve is returned. The pointer refers into the section's own list and ends when that
  // list is changed.
  if (curve < 0 || static_cast<size_t>(curve) >= s->mVariables.size()) {
    errorMsg("The curve index is invalid.");
    return nullptr;
  }
  if (sectionOut != nullptr) *sectionOut = s;
  return &s->mVariables[static_cast<size_t>(curve)];
}

cCurvePlotVariable* cOxWaveformParserInterface::getAnyVariable(cCurvePlotDataSection& section, int variable) {
  if (variable < 0) return nullptr;
  const size_t index = static_cast<size_t>(variable);
  const size_t sweeps = section.mSweepVariables.size();
  // With two sweep variables and three curves, variable 1 is the second sweep, variable 4 is the
  // third curve and variable 5 gives null. The subtraction below can't wrap, because smaller
  // indexes have already returned.
  if (index < sweeps) return &section.mSweepVariables[index];
  if (index - sweeps < section.mVariables.size()) return &section.mVariables[index - sweeps];
  return nullptr;
}

const char* cOxWaveformParserInterface::getCurveName(int section, int curve) {
  const cCurvePlotVariable* c = getVariable(section, curve);
  // A missing curve gives null and not an empty string, which tells it from a curve without a
  // name. The pointer refers to the curve's own name.
  return c == nullptr ? nullptr : c->name.c_str();
}

const char* cOxWaveformParserInterface::getSectionFileName(int section) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  return s == nullptr ? nullptr : keepResult(s->fileName());
}

unsigned cOxWaveformParserInterface::getNumberOfCurveYValues(int section, int curve) {
  cCurvePlotDataSection* s = nullptr;
  const cCurvePlotVariable* c = getVariable(section, curve, &s);
  if (c == nullptr) return 0;
  // The values of a derived curve come from its source, so the source's count is the one that
  // holds. Only one step is followed, even if the source is derived as well.
  if (c->derivationConversion != derivedCurveFunction::conversion_undefined &&
      c->derivationSource < s->mVariables.size()) {
    c = &s->mVariables[c->derivationSource];
  }
  const unsigned n = c->size();
  // A curve whose values aren't in memory has size 0, and then the count recorded in dbSize is
  // used. The answer needs no loading: size 0 with a dbSize of 500 gives 500.
  return n != 0 ? n : static_cast<unsigned>(c->dbSize);
}

const int* cOxWaveformParserInterface::findCurvesInSection(int section, const char* pattern, int* count) {
  // searchResult is shared by both searches, so starting either one ends the array of the last.
  // The count is zeroed before the other checks, so a null result comes with a count of 0.
  searchResult.clear();
  if (count == nullptr) return nullptr;
  *count = 0;
  if (pattern == nullptr) return nullptr;
  const cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return nullptr;
  return searchCurves(s, pattern, count);
}

const int* cOxWaveformParserInterface::searchCurves(const cCurvePlotDataSection* s, const char* pattern, int* count) {
  cCurveSearchExpression::match_list matches;
  cCurveSearchExpression::findMatchingCurves(*this, *dataFile, s, pattern, matches);
  for (const auto& [id, variable] : matches) {
    // Each match takes two places, the section's id and then the variable. Matches (1, 4) and (1,
    // 7) give 1, 4, 1, 7 and a count of 2, so the array holds twice as many numbers as the count
    // says. Callers must have emptied searchResult before.
    searchResult.push_back(static_cast<int>(id));
    searchResult.push_back(static_cast<int>(variable));
  }
  *count = static_cast<int>(matches.size());
  // Taken after the last push_back, as growth may move the storage. With no match the pointer may
  // be null or not, so callers should go by the count.
  return searchResult.data();
}

const int* cOxWaveformParserInterface::findCurves(const char* pattern, int* count) {
  searchResult.clear();
  if (count == nullptr) return nullptr;
  *count = 0;
  if (pattern == nullptr) return nullptr;
  // A null section means that the search isn't bound to a single section.
  return searchCurves(nullptr, pattern, count);
}

}  // namespace ox3
