#include <climits>
#include <cmath>
#include <sstream>

#include "base/parsers/oxComplex.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3 {

using namespace curvePlotProperties;
using oxWaveformParserInterface::cCurveValueIterator;

// ---- loading

bool cOxWaveformParserInterface::needsLoading(const cCurvePlotVariable& variable) const {
  return variable.checkWasReloaded() || (variable.size() == 0 && variable.dbSize != 0);
}

returnCode cOxWaveformParserInterface::loadVariableFromDbIfEmpty(cCurvePlotVariable& variable,
                                                                 cCurvePlotDataSection& section, unsigned index,
                                                                 bool sweep) {
  if (!needsLoading(variable)) return rc_ok;
  return variable.loadDataFromDb(this, section, index, sweep);
}

bool cOxWaveformParserInterface::loadSweep(cCurvePlotDataSection& section, unsigned sweep) {
  return loadVariableFromDbIfEmpty(section.mSweepVariables[sweep], section, sweep, true) == rc_ok;
}

bool cOxWaveformParserInterface::loadCurve(cCurvePlotDataSection& section, unsigned curve) {
  return loadVariableFromDbIfEmpty(section.mVariables[curve], section, curve, false) == rc_ok;
}

void cOxWaveformParserInterface::loadAllSweepVariablesFromDb(cCurvePlotDataSection& section, bool raiseReferences) {
  for (unsigned i = 0; i < section.mSweepVariables.size(); ++i) {
    loadSweep(section, i);
    if (raiseReferences) ++section.mSweepVariables[i].referenceCount;
  }
}

void cOxWaveformParserInterface::lowerReference(cCurvePlotVariable& variable) {
  if (variable.referenceCount > 0) --variable.referenceCount;
  if (releaseCurveAfterIteratorRelease) variable.releaseDb();
}

void cOxWaveformParserInterface::decrementRefCountForAllSweepVariables(cCurvePlotDataSection& section) {
  for (cCurvePlotVariable& sweep : section.mSweepVariables) lowerReference(sweep);
}

int cOxWaveformParserInterface::releaseCurve(int section, int variable) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  cCurvePlotVariable* v = s == nullptr ? nullptr : getAnyVariable(*s, variable);
  if (v == nullptr) return ox_wp_bad_index;
  v->releaseDb();
  return 0;
}

int cOxWaveformParserInterface::clearCurves(int section) {
  cCurvePlotDataSection* s = getCustomerSectionFromId(section);
  if (s == nullptr) return 1;
  releaseIteratorsForSection(s);
  s->mVariables.clear();
  s->invalidateCurveNameIndex();
  return 0;
}

int cOxWaveformParserInterface::clearCurveValues(int section, int curve) {
  cCurvePlotDataSection* s = getCustomerSectionFromId(section);
  if (s == nullptr || curve < 0 || static_cast<size_t>(curve) >= s->mVariables.size()) return 1;
  s->mVariables[static_cast<size_t>(curve)].clearValues();
  return 0;
}

// ---- value blocks

namespace {

// Byte count of n elements of `size` bytes; false when it does not fit an int.
bool byteCount(size_t n, size_t size, int* bytes) {
  if (size != 0 && n > static_cast<size_t>(INT_MAX) / size) return false;
  *bytes = static_cast<int>(n * size);
  return true;
}

// The storage kinds whose values are blocks of one element type, with the
// kind and element size a block of each is handed out as. Sweeps hold only
// the plain forms; a structured element is the size of its type.
struct cBlockForms {
  data_type real, complex;
  data_type structuredReal[2], structuredComplex[2];
  ox_wp_data_type realKind, complexKind;
  size_t realSize, complexSize;
};

constexpr cBlockForms doubleBlocks{data_double, data_double_complex, {struct_scalar_double, struct_vector_double},
                                   {struct_scalar_double_complex, struct_vector_double_complex},
                                   ox_wp_data_double, ox_wp_data_double_complex, 8, 16};
constexpr cBlockForms floatBlocks{data_float, data_float_complex, {struct_scalar_float, struct_vector_float},
                                  {struct_scalar_float_complex, struct_vector_float_complex},
                                  ox_wp_data_float, ox_wp_data_float_complex, 4, 8};

// &v when its values are a block of the forms' element type, with *kind and
// *bytes set; null (they stay as they are) for any other storage.
const cCurvePlotVariable* blockOf(const cCurvePlotVariable& v, bool sweep, const cBlockForms& forms,
                                  ox_wp_data_type* kind, int* bytes) {
  const data_type storage = v.getDataType();
  auto among = [storage](const data_type (&kinds)[2]) { return storage == kinds[0] || storage == kinds[1]; };
  ox_wp_data_type type;
  size_t size;
  if (storage == forms.real) {
    type = forms.realKind, size = forms.realSize;
  } else if (storage == forms.complex) {
    type = forms.complexKind, size = forms.complexSize;
  } else if (!sweep && among(forms.structuredReal)) {
    type = forms.realKind, size = v.type->getDataSize();
  } else if (!sweep && among(forms.structuredComplex)) {
    type = forms.complexKind, size = v.type->getDataSize();
  } else {
    return nullptr;
  }
  if (!byteCount(v.size(), size, bytes)) return nullptr;
  *kind = type;
  return &v;
}

}  // namespace

const cCurvePlotVariable* cOxWaveformParserInterface::valueBlock(int section, int variable, bool single,
                                                                ox_wp_data_type* kind, int* bytes) {
  if (kind == nullptr || bytes == nullptr) return nullptr;
  *kind = ox_wp_data_error;
  *bytes = 0;
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  cCurvePlotVariable* v = s == nullptr ? nullptr : getAnyVariable(*s, variable);
  if (v == nullptr) return nullptr;
  const bool sweep = static_cast<size_t>(variable) < s->mSweepVariables.size();
  const unsigned index = sweep ? static_cast<unsigned>(variable)
                               : static_cast<unsigned>(variable) - static_cast<unsigned>(s->mSweepVariables.size());
  if (!sweep && pluginHost::isDerived(*v)) return nullptr;
  loadVariableFromDbIfEmpty(*v, *s, index, sweep);
  return blockOf(*v, sweep, single ? floatBlocks : doubleBlocks, kind, bytes);
}

const double* cOxWaveformParserInterface::curveValueGetCurveDataDouble(int section, int variable, ox_wp_data_type* kind,
                                                                       int* bytes) {
  const cCurvePlotVariable* v = valueBlock(section, variable, false, kind, bytes);
  return v == nullptr ? nullptr : v->values<double>();
}

const float* cOxWaveformParserInterface::curveValueGetCurveDataFloat(int section, int variable, ox_wp_data_type* kind,
                                                                     int* bytes) {
  const cCurvePlotVariable* v = valueBlock(section, variable, true, kind, bytes);
  return v == nullptr ? nullptr : v->values<float>();
}

double cOxWaveformParserInterface::getVariableDataDouble(int section, int curve, int index) {
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* c = getVariable(section, curve, &s);
  if (c == nullptr || index < 0) return 0;
  if (pluginHost::isDerived(*c)) {
    if (c->derivationSource >= s->mVariables.size()) return 0;
    c->computeDerivedDataVector(s->mVariables[c->derivationSource]);
  } else {
    loadCurve(*s, static_cast<unsigned>(curve));
  }
  const size_t n = c->size();
  const size_t i = static_cast<size_t>(index);
  switch (c->getDataType()) {
    case data_float: return i < n ? c->floatValues()[i] : 0;
    case data_float_complex: return i < 2 * n ? c->floatValues()[i] : 0;
    case data_double: return i < n ? c->doubleValues()[i] : 0;
    case data_double_complex: return i < 2 * n ? c->doubleValues()[i] : 0;
    // x/y curves: the x values come first, floats for float kinds.
    case parameterized_float: return i < n ? c->values<float>()[n + i] : 0;
    case parameterized_float_complex: return i < 2 * n ? c->values<float>()[n + i] : 0;
    case parameterized_double: return i < n ? c->values<double>()[n + i] : 0;
    case parameterized_double_complex: return i < 2 * n ? c->values<double>()[n + i] : 0;
    default: return 0;
  }
}

// ---- iterators

cCurveValueIterator* cOxWaveformParserInterface::curveValueIteratorDefine(int section, int variable) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr || variable < 0) return nullptr;
  const unsigned sweeps = static_cast<unsigned>(s->mSweepVariables.size());
  const unsigned index = static_cast<unsigned>(variable);
  if (index >= sweeps + s->mVariables.size()) return nullptr;
  unsigned count = 0;
  if (index < sweeps) {
    cCurvePlotVariable& sweep = s->mSweepVariables[index];
    if (!loadSweep(*s, index)) return nullptr;
    count = sweep.size();
    ++sweep.referenceCount;
  } else {
    const unsigned k = index - sweeps;
    loadAllSweepVariablesFromDb(*s, true);
    cCurvePlotVariable& c = s->mVariables[k];
    bool failed = false;
    if (pluginHost::isDerived(c) && c.derivationSource < s->mVariables.size()) {
      cCurvePlotVariable& source = s->mVariables[c.derivationSource];
      if (source.size() == 0 && source.dbSize != 0 && !loadCurve(*s, c.derivationSource)) failed = true;
      count = failed ? 0 : source.size();
      ++source.referenceCount;
    } else if (pluginHost::isDerived(c)) {
      failed = true;
    } else {
      failed = !loadCurve(*s, k);
      count = c.size();
    }
    if (!loadCurve(*s, k)) return nullptr;
    ++c.referenceCount;
    if (failed) return nullptr;
  }
  auto iterator = std::make_unique<cCurveValueIterator>(s, index, count);
  if (parserOptions.flagGenerateSweepVariable) iterator->initializeXAxisGeneration();
  cCurveValueIterator* handle = iterator.get();
  iterators.push_back(std::move(iterator));
  handles.insert(handle);
  return handle;
}

cCurveValueIterator* cOxWaveformParserInterface::findIteratorInTable(void* handle) const {
  if (handle == nullptr || handles.find(handle) == handles.end()) return nullptr;
  lastHandle = handle;
  return static_cast<cCurveValueIterator*>(handle);
}

int cOxWaveformParserInterface::curveValueIteratorReadNext(void* handle, int* position, _ox_wp_value_type* x,
                                                           _ox_wp_value_type* y) {
  cCurveValueIterator* iterator = findIterator(handle);
  if (iterator == nullptr) {
    clearValue(x);
    clearValue(y);
    return 1;
  }
  return iterator->readNext(position, x, y);
}

int cOxWaveformParserInterface::curveValueIteratorReadNextDouble(void* handle, double* x, double* y) {
  cCurveValueIterator* iterator = findIterator(handle);
  if (iterator == nullptr || x == nullptr || y == nullptr) {
    errorMsg("Bad iterator pointer.");
    return 1;
  }
  _ox_wp_value_type xv, yv;
  const int result = iterator->readNext(nullptr, &xv, &yv);
  if (result != 0) {
    debugMsg("Iterator end reached.");
    return result;
  }
  auto number = [](const _ox_wp_value_type& v, double& out) {
    switch (v.data_type) {
      case ox_wp_data_double: case ox_wp_data_double_complex: out = v.real_value; return true;
      case ox_wp_data_int: out = static_cast<double>(v.int_value); return true;
      case ox_wp_data_uint: out = static_cast<double>(v.uint_value); return true;
      default: out = std::nan(""); return false;
    }
  };
  number(xv, *x);
  if (!number(yv, *y)) {
    errorMsg("Bad Y axis data type.");
    return 1;
  }
  return 0;
}

int cOxWaveformParserInterface::curveValueIteratorWriteNext(void* handle, int* position, const _ox_wp_value_type* x,
                                                            const _ox_wp_value_type* y) {
  cCurveValueIterator* iterator = findIterator(handle);
  return iterator == nullptr ? 1 : iterator->writeNext(position, x, y);
}

int cOxWaveformParserInterface::curveValueIteratorGoToBeginning(void* handle) {
  cCurveValueIterator* iterator = findIterator(handle);
  return iterator == nullptr ? 1 : iterator->goToBeginning();
}

int cOxWaveformParserInterface::curveValueIteratorGoToEnd(void* handle) {
  cCurveValueIterator* iterator = findIterator(handle);
  return iterator == nullptr ? 1 : iterator->goToEnd();
}

int cOxWaveformParserInterface::curveValueIteratorGoToPosition(void* handle, int position) {
  cCurveValueIterator* iterator = findIterator(handle);
  return iterator == nullptr ? 1 : iterator->goToPosition(position);
}

void cOxWaveformParserInterface::purgeReleasedIterators() {
  if (releaseCount <= 10) return;
  iterators.remove_if([](const std::unique_ptr<cCurveValueIterator>& iterator) { return iterator->released; });
}

void cOxWaveformParserInterface::releaseIterator(cCurveValueIterator& iterator) {
  if (cCurvePlotDataSection* s = iterator.section) {
    const size_t sweeps = s->mSweepVariables.size();
    if (iterator.variable < sweeps) {
      lowerReference(s->mSweepVariables[iterator.variable]);
    } else if (iterator.variable - sweeps < s->mVariables.size()) {
      cCurvePlotVariable& c = s->mVariables[iterator.variable - sweeps];
      if (pluginHost::isDerived(c) && c.derivationSource < s->mVariables.size())
        lowerReference(s->mVariables[c.derivationSource]);
      lowerReference(c);
      decrementRefCountForAllSweepVariables(*s);
    }
  }
  iterator.release();
}

int cOxWaveformParserInterface::curveValueIteratorRelease(void* handle) {
  purgeReleasedIterators();
  handles.erase(handle);
  lastHandle = nullptr;
  cCurveValueIterator* found = nullptr;
  for (auto& iterator : iterators) {
    if (iterator.get() == handle) found = iterator.get();
  }
  if (found == nullptr) return 1;
  if (!found->released) releaseIterator(*found);
  ++releaseCount;
  return 0;
}

void cOxWaveformParserInterface::releaseIteratorsForSection(const cCurvePlotDataSection* section) {
  purgeReleasedIterators();
  for (auto& iterator : iterators) {
    if (iterator->section == section) {
      handles.erase(iterator.get());
      lastHandle = nullptr;
      releaseIterator(*iterator);
    }
  }
}

int cOxWaveformParserInterface::releaseAllCurvesAndIterators() {
  // No count is lowered, but a pair buffer left split would be misread.
  for (auto& iterator : iterators) iterator->release();
  iterators.clear();
  handles.clear();
  lastHandle = nullptr;
  dataFile->forceReleaseOfAllCurves();
  releaseTmpSpeedupData();
  return 0;
}

// ---- evaluation

int cOxWaveformParserInterface::evaluateCurveValue(int section, int variable, const _ox_wp_value_type* x,
                                                   _ox_wp_value_type* y) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (x == nullptr || y == nullptr || x->data_type != ox_wp_data_double) return ox_wp_bad_function_arguments;
  clearValue(y);
  const int sweeps = s == nullptr ? 0 : static_cast<int>(s->mSweepVariables.size());
  if (s == nullptr || variable < sweeps || variable - sweeps >= static_cast<int>(s->mVariables.size())) {
    return ox_wp_bad_index;
  }
  const unsigned k = static_cast<unsigned>(variable - sweeps);
  cCurvePlotVariable& c = s->mVariables[k];
  if (pluginHost::isDerived(c) && c.derivationSource < s->mVariables.size())
    loadCurve(*s, c.derivationSource);
  loadCurve(*s, k);
  if (c.checkIsParameterizedCurve()) {
    c.computeMinMaxValues(*s);
  } else {
    for (unsigned i = 0; i < s->mSweepVariables.size(); ++i) {
      loadSweep(*s, i);
      s->mSweepVariables[i].computeMinMaxValues(*s);
    }
  }
  if (c.checkCurveIsDigital()) return evaluateLogicValue(*s, c, x->real_value, y);
  unsigned index = 0;
  double re = 0, im = 0;
  if (!c.findInterpolatedValue(*s, x->real_value, index, re, im, false, 0.0)) return ox_wp_bad_index;
  if (c.flagComplex()) {
    y->data_type = ox_wp_data_double_complex;
    y->imag_value = im;
  } else {
    y->data_type = ox_wp_data_double;
  }
  y->real_value = re;
  return 0;
}

int cOxWaveformParserInterface::evaluateLogicValue(cCurvePlotDataSection& section, const cCurvePlotVariable& curve,
                                                   double x, _ox_wp_value_type* y) {
  if (section.mSweepVariables.size() != 1) return 1;
  const cCurvePlotVariable& sweep = section.mSweepVariables[0];
  const double* xd = sweep.doubleValues();
  const unsigned long long* xu = xd == nullptr ? sweep.uint64Values() : nullptr;
  if (xd == nullptr && xu == nullptr) return 1;
  const int conversion = curve.derivationConversion;
  const bool fromSource = conversion == derivedCurveFunction::conversion_unchanged ||
                          conversion == derivedCurveFunction::conversion_vector_element;
  if (fromSource && curve.derivationSource >= section.mVariables.size()) return 1;
  const cCurvePlotVariable& logic = fromSource ? section.mVariables[curve.derivationSource] : curve;
  unsigned index = 0;
  std::string text;
  const bool found =
      xd != nullptr
          ? logic.computeInterpolatedSparseLogicValue(x, xd, logic.data, logic.elementSize, index, text)
          : logic.computeInterpolatedSparseLogicValue(static_cast<unsigned long long>(x), xu, logic.data,
                                                      logic.elementSize, index, text);
  if (!found) return 1;
  if (conversion == derivedCurveFunction::conversion_vector_element) {
    if (curve.derivationElement >= text.size()) return 1;
    text = text.substr(curve.derivationElement, 1);
  }
  y->data_type = ox_wp_data_string;
  y->string_value = keepResult(std::move(text));
  return 0;
}

namespace {

template <class T>
int xyData(cOxWaveformParserInterface& self, int section, int variable, ox_wp_data_type* xKind, int* xBytes,
           const T** x, ox_wp_data_type* yKind, int* yBytes, const T** y) {
  constexpr bool single = sizeof(T) == 4;
  cCurvePlotDataSection* s = self.getSectionFromId(section, true);
  if (s == nullptr || xKind == nullptr || xBytes == nullptr || x == nullptr || yKind == nullptr ||
      yBytes == nullptr || y == nullptr) {
    return 1;
  }
  *xKind = *yKind = ox_wp_data_error;
  *xBytes = *yBytes = 0;
  *x = *y = nullptr;
  const int sweeps = static_cast<int>(s->mSweepVariables.size());
  if (variable < sweeps || variable - sweeps >= static_cast<int>(s->mVariables.size())) return 1;
  const unsigned k = static_cast<unsigned>(variable - sweeps);
  cCurvePlotVariable& c = s->mVariables[k];
  if (pluginHost::isDerived(c)) return 1;
  const data_type kind = c.getDataType();
  const data_type real = single ? data_float : data_double;
  const data_type complex = single ? data_float_complex : data_double_complex;
  const data_type xyReal = single ? parameterized_float : parameterized_double;
  const data_type xyComplex = single ? parameterized_float_complex : parameterized_double_complex;
  const ox_wp_data_type realCode = single ? ox_wp_data_float : ox_wp_data_double;
  const ox_wp_data_type complexCode = single ? ox_wp_data_float_complex : ox_wp_data_double_complex;
  self.loadVariableFromDbIfEmpty(c, *s, k, false);
  const size_t n = c.size();
  int xb = 0, yb = 0;
  if (kind == real || kind == complex) {
    if (sweeps != 1 || s->mSweepVariables[0].getDataType() != real) return 1;
    self.loadAllSweepVariablesFromDb(*s, false);
    const cCurvePlotVariable& sweep = s->mSweepVariables[0];
    const size_t per = kind == real ? sizeof(T) : 2 * sizeof(T);
    if (!byteCount(sweep.size(), sizeof(T), &xb) || !byteCount(n, per, &yb)) return 1;
    *x = sweep.values<T>();
    *y = c.values<T>();
    *yKind = kind == real ? realCode : complexCode;
  } else if (kind == xyReal || kind == xyComplex) {
    const size_t per = kind == xyReal ? sizeof(T) : 2 * sizeof(T);
    if (!byteCount(n, sizeof(T), &xb) || !byteCount(n, per, &yb)) return 1;
    *x = c.values<T>();
    *y = c.values<T>() + n;
    *yKind = kind == xyReal ? realCode : complexCode;
  } else {
    return 1;
  }
  *xKind = realCode;
  *xBytes = xb;
  *yBytes = yb;
  return 0;
}

}  // namespace

int cOxWaveformParserInterface::curveValueGetCurveXYDataDouble(int section, int variable, ox_wp_data_type* xKind,
                                                               int* xBytes, const double** x, ox_wp_data_type* yKind,
                                                               int* yBytes, const double** y) {
  return xyData(*this, section, variable, xKind, xBytes, x, yKind, yBytes, y);
}

int cOxWaveformParserInterface::curveValueGetCurveXYDataFloat(int section, int variable, ox_wp_data_type* xKind,
                                                              int* xBytes, const float** x, ox_wp_data_type* yKind,
                                                              int* yBytes, const float** y) {
  return xyData(*this, section, variable, xKind, xBytes, x, yKind, yBytes, y);
}

const char* cOxWaveformParserInterface::getVariableDataAsString(int section, int curve, int index) {
  resultText.clear();
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* c = getVariable(section, curve, &s);
  if (c == nullptr) return resultText.c_str();
  const data_type kind = c->getDataType();
  if (kind == sparse_logic || kind == sparse_logic_vector || kind == sparse_logic_with_strength ||
      kind == sparse_discrete || kind == discrete) {
    return resultText.c_str();
  }
  if (kind == parameterized_discrete) {
    if (pluginHost::isDerived(*c)) {
      if (c->derivationSource >= s->mVariables.size()) return nullptr;
      c->computeDerivedDataVector(s->mVariables[c->derivationSource]);
    } else {
      loadCurve(*s, static_cast<unsigned>(curve));
    }
    const size_t n = c->size();
    if (index >= 0 && static_cast<size_t>(index) < n && c->data != nullptr) {
      const uint8_t value = static_cast<uint8_t>(c->data[8 * n + static_cast<size_t>(index)]);
      if (c->type != nullptr && value < c->type->enumStrings.size()) resultText = c->type->enumStrings[value];
    }
    return resultText.c_str();
  }
  std::ostringstream out;
  out << getVariableDataDouble(section, curve, index);
  resultText = out.str();
  return resultText.c_str();
}

}  // namespace ox3
