/*
 * Decides whether a curve fits the grid and keeps its columns addressable. An added curve is
 * checked against the sweep columns in current, then stored in a section-data object, and
 * columnMap records that object with the curve's index in it. These containers change together:
 * the first curve with a sweep fills current, and removing a curve renumbers the map entries
 * behind it. Queries by overall column number take sweep columns first and subtract their count to
 * reach columnMap. Adding and splitting leave the rows alone, so handleAddedSectionData has to
 * follow an addition; removal calls it itself when a section disappears and others remain.
 */
#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTCOLUMNS_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTCOLUMNS_H

// Members of cExportGridList: accepting and refusing curves, the sweep
// columns, removing and splitting columns and the column queries. Included
// where the template is instantiated.

#include "waveform/gridexport/cExportGridList.h"
#include "waveform/gridexport/cExportGridListNames.h"

namespace ox3 {

// Refusals come before anything is stored, so a false result leaves sections, curve columns and
// sweep columns as they were. True does not prove a new column: a curve found to exist already is
// also answered with true. Only some refusals write a message; a null section or curve gives false
// with an empty one.
template <class S, class D>
bool cExportGridList<S, D>::addCurveToPlotDataImpl(const D& curve, conversion_type conversion) {
  using exportGridHandle::handleOf;
  message.clear();
  const cPostProcessCurveDescription& h = handleOf(curve);
  cCurvePlotDataSection* section = h.section;
  const cCurvePlotVariable* c = h.getCurvePtr();
  if (section == nullptr || c == nullptr) return false;
  // Settles the conversion before the duplicate check, which receives it: a curve without complex
  // values gets conversion_undefined whatever the caller passed, and a complex one passed without
  // a choice gets the grid's representation.
  if (!exportGridHandle::holdsComplexValues(h)) {
    conversion = derivedCurveFunction::conversion_undefined;
  } else if (conversion == derivedCurveFunction::conversion_undefined) {
    conversion = complexRepresentation;
  }
  if (c->checkIsParameterizedCurve()) {
    if (!current.empty() && current.size() != 1) {
      message = "Incompatible number of sweep curves.";
      return false;
    }
    if (!checkSweepUnitCorrepondsImpl(h.sweepPermutation, *section, *c, true)) return false;
    if (checkMoreThanOneSectionAndMoreThanOneSweepVariable(section, true)) return false;
    if (flagCheckIfCurveAlreadyExists && checkIfCurveAlreadyExists(curve, conversion, true)) return true;
    // A parameterized curve gets a section-data object of its own even when its section is in the
    // grid already, whereas ordinary curves of one section share one object below.
    S* data = createSectionData(section, true);
    const unsigned index = data->add(curve, conversion);
    columnMap.emplace_back(data, index);
    updateSweepVariables(curve, true);
    return true;
  }
  if (!current.empty() && !checkIfSweepDataTypesCorrespondImpl(*section, curve, false)) return false;
  if (!checkSweepUnitCorrepondsImpl(h.sweepPermutation, *section, *c, true)) return false;
  if (checkMoreThanOneSectionAndMoreThanOneSweepVariable(section, false)) return false;
  if ((flagCheckIfCurveAlreadyExists || current.size() > 1) && checkIfCurveAlreadyExists(curve, conversion, false)) {
    return true;
  }
  S* data = findOrCreateSectionData(section, false);
  const unsigned index = data->add(curve, conversion);
  updateSweepVariables(curve, false);
  columnMap.emplace_back(data, index);
  return true;
}

template <class S, class D>
bool cExportGridList<S, D>::sweepTypeFits(int dataType, const cSweepValue& value) const {
  // Real and time stamp share their storage types, because pushBackSweepVariable tells them apart
  // by unit and not by type.
  switch (value.kind) {
    case cSweepValue::kind_integer: return dataType == curvePlotProperties::uint_64;
    case cSweepValue::kind_real:
    case cSweepValue::kind_time_stamp:
      return dataType == curvePlotProperties::data_float ||
             dataType == curvePlotProperties::data_double;
    case cSweepValue::kind_complex:
      return dataType == curvePlotProperties::data_float_complex ||
             dataType == curvePlotProperties::data_double_complex;
    case cSweepValue::kind_text:
      return dataType == curvePlotProperties::data_string ||
             dataType == curvePlotProperties::data_uint32_string ||
             dataType == curvePlotProperties::data_constant_size_string;
    default: return false;
  }
}

template <class S, class D>
bool cExportGridList<S, D>::checkIfSweepDataTypesCorrespondImpl(const cCurvePlotVariable& variable,
                                                                 const cSweepValue& value) {
  if (sweepTypeFits(variable.getDataType(), value)) return true;
  incompatDataType = incompatX = true;
  return false;
}

template <class S, class D>
bool cExportGridList<S, D>::checkIfSweepDataTypesCorrespondImpl(const cCurvePlotDataSection& section, const D& curve,
                                                                 bool parameterized) {
  using exportGridHandle::handleOf;
  const cPostProcessCurveDescription& h = handleOf(curve);
  const size_t n = current.size(), m = section.mSweepVariables.size();
  if (n == 0) return true;
  // With one sweep column the curve's own sweep index selects the variable to compare. If the
  // section is in the grid already, its sweep indices must also agree with the curve's
  // permutation, since the curves of one section-data object share its rows.
  if (n == 1) {
    const unsigned k = h.getSweepVariableIndex();
    if (k >= m) return false;
    if (!checkIfSweepDataTypesCorrespondImpl(section.mSweepVariables[k], current[0])) {
      message = "Incompatible x-axis data types.";
      return false;
    }
    const S* data = findSectionData(&section, parameterized);
    if (data == nullptr || data->compareSweepMatrixSweepIndices(h.sweepPermutation, flagAcceptSeveralSweepVariables)) {
      return true;
    }
    message = "Incompatible x-axis variable.";
    return false;
  }
  if (!flagAcceptSeveralSweepVariables || m != n || h.sweepPermutation.size() != m) return false;
  // Column i stands for variable sweepPermutation[i]: with the permutation {1, 0}, column 0 is
  // compared with the section's variable 1. The range check keeps an entry of m or more from
  // indexing past the variables.
  for (size_t i = 0; i < m; ++i) {
    const unsigned k = h.sweepPermutation[i];
    if (k >= m) {
      message = "Incompatible x-axis variables.";
      return false;
    }
    if (!checkIfSweepDataTypesCorrespondImpl(section.mSweepVariables[k], current[i])) {
      message = "Incompatible x-axis data types.";
      return false;
    }
  }
  return true;
}

// Answers for a parameterized curve, which brings a single x-axis of its own, so a grid with two
// or more sweep columns refuses it. A curve that is not parameterized is refused without setting a
// flag. A grid without sweep columns accepts any unit, as in the overloads below.
template <class S, class D>
bool cExportGridList<S, D>::checkSweepUnitCorrepondsImpl(const cCurvePlotVariable& variable, bool checkUnit) {
  if (current.empty()) return true;
  if (!variable.checkIsParameterizedCurve()) return false;
  if (current.size() >= 2) {
    incompatNbSweepVariables = true;
    return false;
  }
  if (!checkUnit || variable.getXAxisUnitIdentifier() == current[0].unit) return true;
  incompatX = true;
  return false;
}

// Compares in the section's own order, variable i with column i, so it serves when no permutation
// is given. A differing count sets another flag than a differing unit, and the count is checked
// even when checkUnit is off.
template <class S, class D>
bool cExportGridList<S, D>::checkSweepUnitCorrepondsImpl(const cCurvePlotDataSection& section, bool checkUnit) {
  if (current.empty()) return true;
  if (section.mSweepVariables.size() != current.size()) {
    incompatNbSweepVariables = true;
    return false;
  }
  if (!checkUnit) return true;
  for (size_t i = 0; i < current.size(); ++i) {
    if (section.mSweepVariables[i].getUnitIdentifier() != current[i].unit) {
      incompatX = true;
      return false;
    }
  }
  return true;
}

template <class S, class D>
bool cExportGridList<S, D>::checkSweepUnitCorrepondsImpl(const std::vector<unsigned>& indexVector,
                                                         const cCurvePlotDataSection& section, bool checkUnit) {
  if (current.empty()) return true;
  if (indexVector.empty()) return checkSweepUnitCorrepondsImpl(section, checkUnit);
  const size_t m = section.mSweepVariables.size();
  if (m != current.size()) {
    incompatNbSweepVariables = true;
    return false;
  }
  if (indexVector.size() != current.size()) {
    incompatX = true;
    return false;
  }
  for (size_t i = 0; i < current.size(); ++i) {
    if (indexVector[i] >= m ||
        (checkUnit && section.mSweepVariables[indexVector[i]].getUnitIdentifier() != current[i].unit)) {
      incompatX = true;
      return false;
    }
  }
  return true;
}

template <class S, class D>
bool cExportGridList<S, D>::checkSweepUnitCorrepondsImpl(const std::vector<unsigned>& indexVector,
                                                         const cCurvePlotDataSection& section,
                                                         const cCurvePlotVariable& variable, bool checkUnit) {
  if (current.empty()) return true;
  if (variable.checkIsParameterizedCurve()) return checkSweepUnitCorrepondsImpl(variable, checkUnit);
  const size_t m = section.mSweepVariables.size();
  // When several sweep variables are not accepted, only the last position of the sweep order is
  // compared with column 0, the same position from which updateSweepVariables takes its column.
  // With three variables and the order {2, 0, 1} this is variable 1.
  if (!flagAcceptSeveralSweepVariables && m != 1) {
    if (m == 0) return false;
    size_t x = m - 1;
    if (indexVector.size() >= m) x = indexVector[m - 1];
    if (x >= m) return false;
    if (!checkUnit || section.mSweepVariables[x].getUnitIdentifier() == current[0].unit) return true;
    incompatX = true;
    return false;
  }
  return checkSweepUnitCorrepondsImpl(indexVector, section, checkUnit);
}

// While several sweep variables are accepted, a grid with two or more sweep columns holds the
// curves of one section only: a curve from the section already there passes, one from another
// section is refused. With the flag off or at most one sweep column nothing is refused here.
template <class S, class D>
bool cExportGridList<S, D>::checkMoreThanOneSectionAndMoreThanOneSweepVariable(const cCurvePlotDataSection* section,
                                                                               bool parameterized) const {
  if (!flagAcceptSeveralSweepVariables || current.size() <= 1 || sections.empty()) return false;
  for (const S& data : sections) {
    if (data.getSectionPtr() == section && data.getFlagUsedByParameterizedCurve() == parameterized) return false;
  }
  return true;
}

template <class S, class D>
S* cExportGridList<S, D>::findSectionData(const cCurvePlotDataSection* section, bool parameterized) {
  for (S& data : sections) {
    if (data.getSectionPtr() == section && data.getFlagUsedByParameterizedCurve() == parameterized) return &data;
  }
  return nullptr;
}

template <class S, class D>
S* cExportGridList<S, D>::findOrCreateSectionData(cCurvePlotDataSection* section, bool parameterized) {
  S* data = findSectionData(section, parameterized);
  return data != nullptr ? data : createSectionData(section, parameterized);
}

template <class S, class D>
S* cExportGridList<S, D>::createSectionData(cCurvePlotDataSection* section, bool parameterized) {
  sections.emplace_back(section, parameterized);
  sections.back().initializeTmpSweepVariables(current);
  return &sections.back();
}

template <class S, class D>
bool cExportGridList<S, D>::checkIfCurveAlreadyExists(const D& curve, conversion_type conversion,
                                                      bool parameterized) const {
  for (const S& data : sections) {
    if (data.checkIfCurveAlreadyExists(curve, conversion, parameterized, flagAcceptSeveralSweepVariables)) {
      return true;
    }
  }
  return false;
}

template <class S, class D>
void cExportGridList<S, D>::clearSectionPtrsForDestructor() {
  for (S& data : sections) data.clearSectionPtrsForDestructor();
}

template <class S, class D>
void cExportGridList<S, D>::setDefaultValuesForAlgebraicCurves(double start, double stop, double step, bool logX) {
  defaultXStart = start;
  defaultXStop = stop;
  defaultXStep = step;
  defaultLogX = logX;
}

// Dropping current lets the next curve fix new sweep columns. Settings such as precision, the
// relative epsilon and the accept flags survive, and so does the last message.
template <class S, class D>
void cExportGridList<S, D>::clear(bool resetDefaults) {
  sections.clear();
  columnMap.clear();
  current.clear();
  rowIndices.clear();
  rowCorrespond.clear();
  numberOfRows = 0;
  currentRow = 0;
  if (resetDefaults) setDefaultValuesForAlgebraicCurves(0.0, 1.0, 0.1, false);
  scientific = false;
  resetCopyFailureFlags();
}

// ---- sweep columns

template <class S, class D>
typename cExportGridList<S, D>::cSweepValue* cExportGridList<S, D>::pushBackSweepVariable(int dataType, int unit) {
  cSweepValue value;
  value.clear();
  value.unit = unit;
  switch (dataType) {
    case curvePlotProperties::data_string:
    case curvePlotProperties::data_uint32_string:
    case curvePlotProperties::data_constant_size_string:
    case curvePlotProperties::sparse_logic_vector:
    case curvePlotProperties::sparse_logic_with_strength:
      value.kind = cSweepValue::kind_text;
      break;
    case curvePlotProperties::uint_64: value.kind = cSweepValue::kind_integer; break;
    case curvePlotProperties::data_float:
    case curvePlotProperties::data_double:
    case curvePlotProperties::parameterized_float:
    case curvePlotProperties::parameterized_double:
    case curvePlotProperties::parameterized_float_complex:
    case curvePlotProperties::parameterized_double_complex:
    case curvePlotProperties::double_algebraic:
    case curvePlotProperties::double_complex_algebraic:
    case curvePlotProperties::double_smith_chart:
    case curvePlotProperties::parameterized_discrete:
      value.kind = unit == curvePlotDataType::date ? cSweepValue::kind_time_stamp : cSweepValue::kind_real;
      break;
    case curvePlotProperties::data_float_complex:
    case curvePlotProperties::data_double_complex:
      value.kind = cSweepValue::kind_complex;
      value.complexConversion = complexRepresentation;
      break;
    default:
      value.kind = cSweepValue::kind_none;
      break;
  }
  // sweepTimeConversion keeps the full format, while timeConversion loses the date part when no
  // date is required. setRealTimeStampConversion applies the same rule to existing columns.
  value.timeConversion = value.sweepTimeConversion = realTimeStampConversion;
  if (!value.flagDateRequired) value.timeConversion = cDerivedCurveFunction::convertTimeConversionToTimeOnly(realTimeStampConversion);
  current.push_back(value);
  // The address points into the vector current, so it holds only until the next sweep variable is
  // pushed.
  return &current.back();
}

template <class S, class D>
void cExportGridList<S, D>::pushBackSweepVariable(const cCurvePlotDataSection& section, unsigned index,
                                                  const std::vector<unsigned>& indexVector) {
  const size_t m = section.mSweepVariables.size();
  // The permutation is applied only when it has exactly one entry per variable of the section;
  // otherwise index is used as it stands. With {2, 0, 1}, index 0 becomes variable 2.
  if (indexVector.size() == m && index < m) index = indexVector[index];
  if (index >= m) return;
  const cCurvePlotSweepVariable& v = section.mSweepVariables[index];
  cSweepValue* value = pushBackSweepVariable(v.getDataType(), v.getUnitIdentifier());
  value->checkIfDateIsRequired(v.getMinYValue(), v.getMaxYValue(), useLocalTime, universalTimeOffset);
}

// Fixes the sweep columns once: as soon as current has an entry, later calls return at the start.
// A section without sweep variables leaves current empty, so the next curve gets to fix them.
template <class S, class D>
void cExportGridList<S, D>::updateSweepVariables(const D& curve, bool parameterized) {
  using exportGridHandle::handleOf;
  if (!current.empty()) return;
  const cPostProcessCurveDescription& h = handleOf(curve);
  if (parameterized) {
    // The kind comes from the curve's own data type, which is why pushBackSweepVariable lists the
    // parameterized types, but the unit comes from its x-axis.
    if (const cCurvePlotVariable* c = h.getCurvePtr()) pushBackSweepVariable(c->getDataType(), c->getXAxisUnitIdentifier());
    return;
  }
  if (h.section == nullptr) return;
  const unsigned m = static_cast<unsigned>(h.section->mSweepVariables.size());
  if (m == 0) return;
  if (!flagAcceptSeveralSweepVariables || m == 1) {
    pushBackSweepVariable(*h.section, m - 1, h.sweepPermutation);
    return;
  }
  current.reserve(m);
  for (unsigned i = 0; i < m; ++i) pushBackSweepVariable(*h.section, i, h.sweepPermutation);
}

template <class S, class D>
bool cExportGridList<S, D>::checkIfSweepVariableIsComplex(unsigned col, conversion_type& conversion) const {
  if (col >= current.size() || current[col].kind != cSweepValue::kind_complex) return false;
  conversion = current[col].complexConversion;
  return true;
}

template <class S, class D>
void cExportGridList<S, D>::setSweepVariableComplexConversion(unsigned col, conversion_type conversion) {
  if (col >= current.size() || current[col].kind != cSweepValue::kind_complex) return;
  current[col].complexConversion = conversion;
  for (S& data : sections) data.setSweepVariableComplexConversion(col, conversion);
}

// 0.0 means that no factor exists: the column is not an integer sweep or the grid has no section.
// Otherwise the first section's factor stands for the whole column.
template <class S, class D>
double cExportGridList<S, D>::getVariableScaleFactor(unsigned col) const {
  if (col >= current.size() || current[col].kind != cSweepValue::kind_integer || sections.empty()) return 0.0;
  return sections.front().getSweepVariableScaleFactor(col);
}

template <class S, class D>
void cExportGridList<S, D>::setRealTimeStampConversion(double_data_conversion_type conversion) {
  // Kept for sweep columns pushed later. The loops below bring the existing ones up to date, in
  // current and in each section's own sweep values, which would otherwise go on using the former
  // format.
  realTimeStampConversion = conversion;
  auto apply = [conversion](cSweepValue& value) {
    value.sweepTimeConversion = value.timeConversion = conversion;
    if (!value.flagDateRequired) value.timeConversion = cDerivedCurveFunction::convertTimeConversionToTimeOnly(conversion);
  };
  for (cSweepValue& value : current) apply(value);
  for (S& data : sections) {
    for (cSweepValue& value : data.tmpSweepValues()) apply(value);
  }
}

// ---- curve columns

template <class S, class D>
D* cExportGridList<S, D>::getDescPtrFromColIndex(unsigned c) {
  return c < columnMap.size() ? columnMap[c].first->getDescPtrFromCurveIndex(columnMap[c].second) : nullptr;
}

template <class S, class D>
const D* cExportGridList<S, D>::getDescPtrFromColIndex(unsigned c) const {
  return c < columnMap.size() ? columnMap[c].first->getDescPtrFromCurveIndex(columnMap[c].second) : nullptr;
}

template <class S, class D>
void cExportGridList<S, D>::setCurveComplexConversion(unsigned c, conversion_type conversion) {
  if (c < columnMap.size()) columnMap[c].first->setCurveComplexConversion(columnMap[c].second, conversion);
}

template <class S, class D>
bool cExportGridList<S, D>::checkIfCurveIsComplex(unsigned c, conversion_type& conversion) const {
  return c < columnMap.size() && columnMap[c].first->checkIfCurveIsComplex(columnMap[c].second, conversion);
}

template <class S, class D>
bool cExportGridList<S, D>::checkIfCurveIsDigital(unsigned c, unsigned& width) const {
  using exportGridHandle::handleOf;
  const D* curve = getDescPtrFromColIndex(c);
  if (curve == nullptr || !handleOf(*curve).checkCurveIsDigital()) return false;
  width = handleOf(*curve).getTypeVectorSize();
  return true;
}

template <class S, class D>
void cExportGridList<S, D>::setDigitalBusRepresentation(unsigned c, digital_data_type format) {
  using exportGridHandle::handleOf;
  if (D* curve = getDescPtrFromColIndex(c)) handleOf(*curve).digitalFormat = format;
}

// c is both hint and result. The given column is tried first, which spares the scan when the
// caller's number still holds, and after a miss c equals the number of curve columns. The
// conversion must match as well, so the two halves of a split curve are told apart.
template <class S, class D>
bool cExportGridList<S, D>::findColIndex(const D& curve, conversion_type conversion, unsigned& c) const {
  using exportGridHandle::handleOf;
  auto matches = [&](unsigned k) {
    conversion_type stored = derivedCurveFunction::conversion_undefined;
    const D* own = columnMap[k].first->getDescPtrFromCurveIndex(columnMap[k].second, stored);
    return own != nullptr && handleOf(*own) == handleOf(curve) && stored == conversion;
  };
  if (c < columnMap.size() && matches(c)) return true;
  for (c = 0; c < columnMap.size(); ++c) {
    if (matches(c)) return true;
  }
  return false;
}

template <class S, class D>
bool cExportGridList<S, D>::splitComplexCurvesImpl() {
  bool split = false;
  // The map grows during the loop: after column 0 is split, its second half sits at 1 and is
  // visited next, where it is skipped if its conversion has no further parts. The bound is
  // therefore read anew on each pass.
  for (unsigned i = 0; i < columnMap.size(); ++i) {
    conversion_type conversion = derivedCurveFunction::conversion_undefined, first, second;
    if (!checkIfCurveIsComplex(i, conversion)) continue;
    derivedCurveFunction::split_conversion_type(conversion, first, second);
    if (first == derivedCurveFunction::conversion_none || second == derivedCurveFunction::conversion_none) continue;
    if (splitComplexVariable(getNumberOfSweepVariables() + i, i)) split = true;
  }
  return split;
}

// Turns one complex column into two neighbours of the same section: the existing curve takes the
// first part's conversion and a copy takes the second. False means that the column is not complex
// or its conversion has no two parts, and nothing has changed. The first argument is ignored.
template <class S, class D>
bool cExportGridList<S, D>::splitComplexVariable(unsigned, unsigned c) {
  if (c >= columnMap.size()) return false;
  S* data = columnMap[c].first;
  const unsigned i = columnMap[c].second;
  conversion_type conversion = derivedCurveFunction::conversion_undefined, first, second;
  if (!data->checkIfCurveIsComplex(i, conversion)) return false;
  derivedCurveFunction::split_conversion_type(conversion, first, second);
  if (first == derivedCurveFunction::conversion_none || second == derivedCurveFunction::conversion_none) return false;
  const D* curve = data->getDescPtrFromCurveIndex(i);
  if (curve == nullptr) return false;
  // Copied so that add is not handed a reference into the very object it extends.
  const D copy = *curve;
  data->setCurveComplexConversion(i, first);
  const unsigned index = data->add(copy, second);
  columnMap.insert(columnMap.begin() + c + 1, std::make_pair(data, index));
  return true;
}

// True means that a section vanished and the rows were rebuilt for those that remain. False covers
// the rest: the section still has curves, or the grid is now empty, so it is no sign of failure.
// The data pointer must not be used once its last curve is gone.
template <class S, class D>
bool cExportGridList<S, D>::removeCurveImpl(S* data, unsigned i, unsigned c) {
  data->removeCurve(i);
  if (c < columnMap.size()) columnMap.erase(columnMap.begin() + c);
  // Keeps the map in step with the curves behind the removed one: if data had curves 0, 1 and 2
  // and curve 1 goes, the entry with index 2 becomes 1. Entries of other sections keep their
  // indices.
  for (auto& entry : columnMap) {
    if (entry.first == data && entry.second > i) --entry.second;
  }
  if (!data->checkIsEmpty()) return false;
  for (auto it = sections.begin(); it != sections.end(); ++it) {
    if (&*it == data) {
      sections.erase(it);
      break;
    }
  }
  if (!sections.empty()) {
    handleAddedSectionData();
    return true;
  }
  // With the last section gone the sweep columns go too, and the algebraic range returns to its
  // defaults, so the next curve starts a fresh grid.
  clear(true);
  return false;
}

template <class S, class D>
bool cExportGridList<S, D>::removeCurveImpl(unsigned c) {
  if (c >= columnMap.size()) return false;
  // The section pointer and the index are passed by value, so erasing the map entry inside the
  // call does not affect them.
  return removeCurveImpl(columnMap[c].first, columnMap[c].second, c);
}

// ---- column queries

template <class S, class D>
typename cExportGridList<S, D>::data_type cExportGridList<S, D>::getColTypeImpl(unsigned col) const {
  const unsigned n = getNumberOfSweepVariables();
  if (col < n) {
    switch (current[col].kind) {
      case cSweepValue::kind_integer:
      case cSweepValue::kind_real:
      case cSweepValue::kind_time_stamp:
        return curvePlotProperties::data_double;
      case cSweepValue::kind_complex:
        return derivedCurveFunction::check_conversion_yields_double(current[col].complexConversion)
                   ? curvePlotProperties::data_double
                   : curvePlotProperties::data_double_complex;
      default:
        return curvePlotProperties::data_string;
    }
  }
  if (col - n < columnMap.size()) {
    const auto& [data, i] = columnMap[col - n];
    return static_cast<data_type>(data->getColType(i));
  }
  return curvePlotProperties::data_string;
}

template <class S, class D>
typename cExportGridList<S, D>::data_type cExportGridList<S, D>::getColDataType(unsigned col) const {
  const unsigned n = getNumberOfSweepVariables();
  if (col < n) return getColTypeImpl(col);
  if (col - n < columnMap.size()) {
    const auto& [data, i] = columnMap[col - n];
    return static_cast<data_type>(data->getColDataType(i));
  }
  return curvePlotProperties::data_string;
}

template <class S, class D>
std::string cExportGridList<S, D>::getColVcdType(unsigned col, unsigned& width) const {
  // Reset first, so a sweep column or a number past the end gives an empty type with width 0.
  width = 0;
  const unsigned n = getNumberOfSweepVariables();
  if (col < n || col - n >= columnMap.size()) return std::string();
  const auto& [data, i] = columnMap[col - n];
  return data->getColVcdType(i, width);
}

template <class S, class D>
std::string cExportGridList<S, D>::getColVariableName(unsigned col, conversion_type conversion,
                                                      std::string& unit) const {
  const unsigned n = getNumberOfSweepVariables();
  if (sections.empty()) return std::string();
  // Sweep columns are shared by the sections, so the first section names them for all. In a grid
  // without sections unit is left untouched.
  if (col < n) return sections.front().getSweepVariableName(col, conversion, unit, flagAcceptSeveralSweepVariables);
  if (col - n >= columnMap.size()) return std::string();
  const auto& [data, i] = columnMap[col - n];
  const std::string qualifier = getColSectionQualifier(col);
  const std::string name = data->getVariableName(i, conversion, unit);
  return qualifier.empty() ? name : name + " - " + qualifier;
}

template <class S, class D>
std::string cExportGridList<S, D>::getColHeaderLabelImpl(unsigned col) const {
  const unsigned n = getNumberOfSweepVariables();
  if (sections.empty()) return std::string();
  if (col < n) return sections.front().getSweepVarColHeaderLabel(col, flagAcceptSeveralSweepVariables);
  if (col - n >= columnMap.size()) return std::string();
  const auto& [data, i] = columnMap[col - n];
  return data->getVariableColHeaderLabel(i, false, false, flagAcceptSeveralSweepVariables,
                                         getColSectionQualifier(col));
}

template <class S, class D>
std::string cExportGridList<S, D>::getColHeaderToolTipImpl(unsigned col) const {
  const unsigned n = getNumberOfSweepVariables();
  if (sections.empty() || col < n || col - n >= columnMap.size()) return std::string();
  const auto& [data, i] = columnMap[col - n];
  return data->getVariableColHeaderToolTip(i, flagAcceptSeveralSweepVariables);
}

// Sweep and curve columns form two groups, and left or right turns false at the outer edge of a
// group. With 2 sweep and 3 curve columns, moving 3 to 2 gives left false and right true. If from
// and to lie in different groups both keep the caller's values, so the caller has to set them
// beforehand; the return value is true in either case.
template <class S, class D>
bool cExportGridList<S, D>::checkIfColCanBeMoved(unsigned from, unsigned to, bool& left, bool& right) const {
  const unsigned n = getNumberOfSweepVariables(), total = getNumberOfColumns();
  if (from < n && to < n) {
    left = to != 0;
    right = to != n - 1;
  } else if (from >= n && to >= n) {
    left = to != n;
    right = to != total - 1;
  }
  return true;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTCOLUMNS_H
