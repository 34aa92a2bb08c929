// Typed pointers into curve and sweep values, single values by index and
// value texts; values are loaded on first use.

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3 {

using namespace curvePlotProperties;

// Looks the curve up and makes sure its values are loaded. sectionOut is written on success only,
// so a caller must test the returned pointer before using the section.
cCurvePlotVariable* cOxWaveformParserInterface::loadedCurve(int section, int curve, cCurvePlotDataSection** sectionOut) {
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* c = getVariable(section, curve, &s);
  if (c == nullptr) return nullptr;
  loadCurve(*s, static_cast<unsigned>(curve));
  if (sectionOut != nullptr) *sectionOut = s;
  return c;
}

cCurvePlotVariable* cOxWaveformParserInterface::loadedSweep(int section) {
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* sweep = getSweepVariable(section, &s);
  // Just the first sweep variable is loaded, the one at index 0.
  if (sweep != nullptr) loadSweep(*s, 0);
  return sweep;
}

// Returns a curve whose values are ready, whether they are read or computed. A plain curve is
// loaded directly; a derived one has its source loaded and is then computed from it, in that
// order, because the computation reads the source values.
cCurvePlotVariable* cOxWaveformParserInterface::derivedOrLoadedCurve(int section, int curve) {
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* c = getVariable(section, curve, &s);
  if (c == nullptr) return nullptr;
  if (!pluginHost::isDerived(*c)) {
    loadCurve(*s, static_cast<unsigned>(curve));
    return c;
  }
  // The source is an index into the same section and is checked before use; a derived curve with
  // no such source gives null.
  if (c->derivationSource >= s->mVariables.size()) return nullptr;
  loadCurve(*s, c->derivationSource);
  c->computeDerivedDataVector(s->mVariables[c->derivationSource]);
  return c;
}

// ---- typed pointers

#define OX_TYPED_GETTERS(Name, Type, view)                                                      \
  const Type* cOxWaveformParserInterface::getVariableData##Name(int section, int curve) {     \
    cCurvePlotVariable* c = loadedCurve(section, curve);                                      \
    return c == nullptr ? nullptr : c->view();                                                \
  }                                                                                           \
  const Type* cOxWaveformParserInterface::getSweepVariableData##Name(int section) {           \
    cCurvePlotVariable* sweep = loadedSweep(section);                                         \
    return sweep == nullptr ? nullptr : sweep->view();                                        \
  }

// One line makes two getters, for a curve and for the first sweep variable, and the named view
// method decides which pointer comes back. They use loadedCurve, so unlike the float and double
// getters they do not run the computation for derived curves.
OX_TYPED_GETTERS(Int8, signed char, int8Values)
OX_TYPED_GETTERS(Uint8, unsigned char, uint8Values)
OX_TYPED_GETTERS(Int16, short, int16Values)
OX_TYPED_GETTERS(Uint16, unsigned short, uint16Values)
OX_TYPED_GETTERS(Int32, int, int32Values)
OX_TYPED_GETTERS(Uint32, unsigned, uint32Values)
OX_TYPED_GETTERS(Int64, long long, int64Values)
OX_TYPED_GETTERS(Uint64, unsigned long long, uint64Values)

#undef OX_TYPED_GETTERS

const double* cOxWaveformParserInterface::getSweepVariableDataDouble(int section) {
  cCurvePlotVariable* sweep = loadedSweep(section);
  // Single precision values are refused here and left to the float getter, so a caller tries both
  // and takes the one that is not null.
  if (sweep == nullptr || sweep->flagSinglePrecision()) return nullptr;
  const int kind = sweep->getDataType();
  return kind == data_double || kind == data_double_complex ? sweep->values<double>() : nullptr;
}

const float* cOxWaveformParserInterface::getSweepVariableDataFloat(int section) {
  cCurvePlotVariable* sweep = loadedSweep(section);
  if (sweep == nullptr || !sweep->flagSinglePrecision()) return nullptr;
  const int kind = sweep->getDataType();
  return kind == data_float || kind == data_float_complex ? sweep->values<float>() : nullptr;
}

const double* cOxWaveformParserInterface::getVariableDataDouble(int section, int curve) {
  cCurvePlotVariable* c = derivedOrLoadedCurve(section, curve);
  // A curve can exist without a value buffer, so data is tested before a pointer is formed from
  // it.
  if (c == nullptr || c->data == nullptr) return nullptr;
  switch (c->getDataType()) {
    case data_double:
    case data_double_complex:
    case data_double_sweep_matrix:
    case data_double_complex_sweep_matrix: return c->values<double>();
    // x/y curves: the y values follow the n x values.
    case parameterized_double:
    case parameterized_double_complex: return c->values<double>() + c->size();
    default: return nullptr;
  }
}

const float* cOxWaveformParserInterface::getVariableDataFloat(int section, int curve) {
  cCurvePlotVariable* c = derivedOrLoadedCurve(section, curve);
  if (c == nullptr || c->data == nullptr) return nullptr;
  switch (c->getDataType()) {
    case data_float:
    case data_float_complex:
    case data_float_sweep_matrix:
    case data_float_complex_sweep_matrix: return c->values<float>();
    case parameterized_float:
    // The offset counts floats, not bytes: with 100 points the y values start at element 100,
    // which is byte 400.
    case parameterized_float_complex: return c->values<float>() + c->size();
    default: return nullptr;
  }
}

const double* cOxWaveformParserInterface::getVariableXAxisDataDouble(int section, int curve) {
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* c = getVariable(section, curve, &s);
  if (c == nullptr) return nullptr;
  // There are three ways to the x values: an underived curve is loaded, an unchanged conversion
  // borrows the x values of its source, and another conversion computes the curve first.
  if (c->derivationConversion == derivedCurveFunction::conversion_undefined) {
    loadCurve(*s, static_cast<unsigned>(curve));
  } else if (c->derivationSource >= s->mVariables.size()) {
    return nullptr;
  } else if (c->derivationConversion == derivedCurveFunction::conversion_unchanged) {
    loadCurve(*s, c->derivationSource);
    // From here on c is the source curve, so the kind test and the returned pointer below refer to
    // the source and not to the derived curve.
    c = &s->mVariables[c->derivationSource];
  } else {
    loadCurve(*s, c->derivationSource);
    // c remains the derived curve here, and its own computed buffer is returned.
    c->computeDerivedDataVector(s->mVariables[c->derivationSource]);
  }
  const int kind = c->getDataType();
  // Float x/y kinds keep 4-byte x values: no double pointer to them.
  return (kind == parameterized_double || kind == parameterized_double_complex ||
          kind == parameterized_discrete) &&
                 c->data != nullptr
             ? c->values<double>()
             : nullptr;
}

const float* cOxWaveformParserInterface::getVariableXAxisDataFloat(int section, int curve) {
  cCurvePlotVariable* c = derivedOrLoadedCurve(section, curve);
  if (c == nullptr || c->data == nullptr) return nullptr;
  const int kind = c->getDataType();
  // The x values come first in the buffer, so no offset is added, unlike in getVariableDataFloat.
  return kind == parameterized_float || kind == parameterized_float_complex ? c->values<float>()
                                                                            : nullptr;
}

const char* cOxWaveformParserInterface::getVariableDataChar(int section, int curve) {
  cCurvePlotVariable* c = derivedOrLoadedCurve(section, curve);
  if (c == nullptr || c->data == nullptr) return nullptr;
  const int kind = c->getDataType();
  // Just the two 8 bit integer kinds can be read as single chars; for the others a char pointer
  // would expose raw bytes.
  return kind == int_8 || kind == uint_8 ? c->data : nullptr;
}

// ---- single values by index

double cOxWaveformParserInterface::getSweepVariableDataDouble(int section, int index) {
  const cCurvePlotVariable* sweep = loadedSweep(section);
  // A bad section or index gives 0, which is also a possible value, so a caller has to check the
  // range itself to tell them apart.
  if (sweep == nullptr || index < 0 || static_cast<unsigned>(index) >= sweep->size()) return 0;
  const size_t i = static_cast<size_t>(index);
  switch (static_cast<int>(sweep->getDataType())) {
    case int_8: return sweep->values<signed char>()[i];
    case uint_8: return sweep->values<unsigned char>()[i];
    case int_16: return sweep->values<short>()[i];
    case uint_16: return sweep->values<unsigned short>()[i];
    case int_32: return sweep->values<int>()[i];
    case uint_32: return sweep->values<unsigned>()[i];
    // A double holds whole numbers exactly up to 2^53, so larger 64 bit values may be rounded:
    // 9007199254740993 comes back as 9007199254740992.
    case int_64: return static_cast<double>(sweep->values<long long>()[i]);
    case uint_64: return static_cast<double>(sweep->values<unsigned long long>()[i]);
    case data_float: case data_float_complex: return sweep->values<float>()[i];
    case data_double: case data_double_complex: return sweep->values<double>()[i];
    default: return 0;
  }
}

double cOxWaveformParserInterface::getVariableXAxisDataDouble(int section, int curve, int index) {
  cCurvePlotDataSection* s = nullptr;
  cCurvePlotVariable* c = getVariable(section, curve, &s);
  // getVariable supplies the section, and derivedOrLoadedCurve is called for its effect of loading
  // or computing the values. Size and type are read after it, when the values are there.
  if (c == nullptr || derivedOrLoadedCurve(section, curve) == nullptr || index < 0) return 0;
  const size_t i = static_cast<size_t>(index);
  const size_t n = c->size();
  const int kind = c->getDataType();
  // The range test relies on the order of the enumerators from data_float to data_double_complex.
  // Curves of these kinds hold no x values, so x comes from the section's first sweep variable.
  if (kind >= data_float && kind <= data_double_complex) {
    if (s->mSweepVariables.empty()) return 0;
    cCurvePlotVariable& sweep = s->mSweepVariables[0];
    loadSweep(*s, 0);
    // The index must fit both the curve and the sweep: with 10 curve values and 8 sweep values,
    // index 8 already gives 0.
    if (i >= n || i >= sweep.size()) return 0;
    if (sweep.getDataType() == data_float) return sweep.values<float>()[i];
    if (sweep.getDataType() == data_double) return sweep.values<double>()[i];
    return 0;
  }
  // From here the curve carries its own x values at the start of its buffer, so the index can be
  // used as it is.
  if (i >= n || c->data == nullptr) return 0;
  if (kind == parameterized_float || kind == parameterized_float_complex) return c->values<float>()[i];
  if (kind == parameterized_double || kind == parameterized_double_complex || kind == parameterized_discrete) {
    return c->values<double>()[i];
  }
  return 0;
}

// ---- texts

const char* cOxWaveformParserInterface::getVariableDataString(int section, int curve, int index) {
  const cCurvePlotVariable* c = loadedCurve(section, curve);
  // The sign is tested before the cast to unsigned, which would turn -1 into 4294967295.
  if (c == nullptr || c->getDataType() != data_string || index < 0) return nullptr;
  return keepResult(c->getStringValue(static_cast<unsigned>(index)));
}

const char* cOxWaveformParserInterface::getSweepVariableDataString(int section, int index) {
  const cCurvePlotVariable* sweep = loadedSweep(section);
  if (sweep == nullptr || sweep->getDataType() != data_string || index < 0) return nullptr;
  // The text passes through keepResult because the caller receives a bare char pointer.
  return keepResult(sweep->getStringValue(static_cast<unsigned>(index)));
}

void cOxWaveformParserInterface::computeMinMaxForAllSweepVariables(cCurvePlotDataSection& section) {
  // Works on the values the sweeps have at the time; nothing is loaded here, so a caller that
  // needs the full range loads them first.
  for (cCurvePlotVariable& sweep : section.mSweepVariables) sweep.computeMinMaxValues(section);
}

}  // namespace ox3
