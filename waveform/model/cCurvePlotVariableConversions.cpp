// Storage conversions of a curve after a reader or the plug-in host has
// filled it.

#include <cmath>
#include <cstring>
#include <ctime>
#include <exception>
#include <map>
#include <set>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/curveValueNotSet.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace derivedCurveFunction;
using curvePlotProperties::data_type;

namespace {

const cCurvePlotDataType* retyped(cCurvePlotDataFile& file, const cCurvePlotDataType& type, int kind) {
  return file.addType(type.name, data_type(kind), type.unit);
}

}  // namespace

void cCurvePlotVariable::convertIntVariableToReal(cCurvePlotDataFile& file) {
  const int kind = getDataType();
  if (type != nullptr && kind >= int_8 && kind <= int_128) type = retyped(file, *type, data_double);
}

void cCurvePlotVariable::convertToParameterizedCurve(cCurvePlotDataFile& file) {
  const int kind = getDataType();
  if (type == nullptr || kind < data_float || kind > data_double_complex) return;
  type = retyped(file, *type,
                 kind <= data_double ? parameterized_double : parameterized_double_complex);
}

bool cCurvePlotVariable::convertToSparseCurve(cCurvePlotDataFile& file, unsigned positionLimit) {
  const int kind = getDataType();
  if (type == nullptr || kind < data_float || kind > data_double_complex) return false;
  const unsigned n = size(), oldSize = type->getDataSize();
  type = retyped(file, *type, kind - data_float + sparse_float);
  return cCurvePlotData::convertToSparseCurve(n, oldSize, type->getDataSize(), positionLimit);
}

bool cCurvePlotVariable::convertSparseVariableToParameterizedVariable(cCurvePlotDataFile& file,
                                                                      const cCurvePlotDataType* x,
                                                                      const float* xFloat, const double* xDouble,
                                                                      unsigned xCount) {
  const int kind = getDataType();
  if (type == nullptr || kind < sparse_float || kind > sparse_double_complex) return false;
  const bool wide = kind == sparse_double || kind == sparse_double_complex;
  bool converted = false;
  if (wide ? xDouble != nullptr : xFloat != nullptr || xDouble != nullptr) {
    if (wide)
      converted = cCurvePlotData::convertSparseVariableToParameterizedVariable(xDouble, xCount);
    else if (xFloat != nullptr)
      converted = cCurvePlotData::convertSparseVariableToParameterizedVariable(xFloat, xCount);
    else
      converted = convertSparseFloatVariableToParameterizedVariable(xDouble, xCount);
    // A position past the x values: the curve stays as it was.
    if (!converted) return false;
  }
  type = retyped(file, *type, kind - sparse_float + parameterized_float);
  xType = x;
  return converted;
}

void cCurvePlotVariable::balanceParameterizedCurve() {
  switch (getDataType()) {
    case parameterized_float:
    case sparse_float: balanceParameterizedValues(0.0f, 0.0f); break;
    case parameterized_double:
    case sparse_double: balanceParameterizedValues(0.0, 0.0); break;
    case parameterized_float_complex:
    case sparse_float_complex: balanceParameterizedValues(0.0f, float_complex{}); break;
    case parameterized_double_complex:
    case sparse_double_complex: balanceParameterizedValues(0.0, double_complex{}); break;
    default: break;
  }
}

void cCurvePlotVariable::replaceDigitalXRepresentation() {
  if (data == nullptr) return;
  const unsigned length = getVectorSize(), record = elementSize, n = size();
  if (length > record) return;
  std::string previous;
  for (unsigned i = 0; i < n; ++i) {
    char* bytes = data + size_t(i) * record + record - length;
    std::string current(bytes, length);
    // The first value has no predecessor to take a level from.
    if (i > 0 && replaceDigitalX(current, previous)) std::memcpy(bytes, current.data(), length);
    previous = current;
  }
}

bool cCurvePlotVariable::convertToEnumeratedTypeIfPossible(cCurvePlotDataFile& file, bool releaseStorage) {
  const unsigned n = size();
  if (type == nullptr || getDataType() != data_constant_size_string || n == 0 || data == nullptr)
    return false;
  std::vector<std::string> texts(n);
  for (unsigned i = 0; i < n; ++i) getConstantSizeStringValue(i, texts[i]);
  std::set<std::string> distinct;
  for (const std::string& text : texts) {
    distinct.insert(text);
    if (distinct.size() > 199) return false;
  }
  if (distinct.size() >= n) return false;
  unsigned changes = 0;
  for (unsigned i = 1; i + 1 < n; ++i) changes += texts[i] != texts[i - 1];
  const unsigned records = changes + 2;
  const bool sparse = 9ull * records < n;
  const data_type kind = sparse ? sparse_discrete : discrete;
  const cCurvePlotDataType* enumerated = file.addType(type->name, kind, type->unit, distinct);
  if (enumerated == nullptr) return false;
  std::map<std::string, unsigned> codes;
  enumerated->createEnumStringMap(codes);
  auto code = [&codes](const std::string& text) -> unsigned char {
    const auto found = codes.find(text);
    if (found == codes.end() || found->second > curveValue::kNoLevel) return curveValue::kNoLevel;
    return static_cast<unsigned char>(found->second);
  };
  std::vector<char> encoded;
  if (sparse) {
    auto record = [&](unsigned long long position, unsigned char value) {
      char bytes[9];
      std::memcpy(bytes, &position, 8);
      bytes[8] = static_cast<char>(value);
      encoded.insert(encoded.end(), bytes, bytes + 9);
    };
    record(0, code(texts[0]));
    for (unsigned i = 1; i + 1 < n; ++i) {
      if (texts[i] != texts[i - 1]) record(i, code(texts[i]));
    }
    record(n - 1, code(texts[n - 1]));
  } else {
    for (const std::string& text : texts) encoded.push_back(static_cast<char>(code(text)));
  }
  reset();
  if (releaseStorage) freeStorage();
  setType(enumerated);
  if (!setSize(sparse ? records : n)) return false;
  std::memcpy(data, encoded.data(), encoded.size());
  return true;
}

bool cCurvePlotVariable::convertTimeStampFormat(cCurvePlotDataSection& section) {
  computeMinMaxValues(section);
  const double lo = getMinYValue(), hi = getMaxYValue();
  auto calendar = [](int year) {
    std::tm t{};
    t.tm_mday = 1;
    t.tm_year = year;
    t.tm_isdst = 0;
    return static_cast<long long>(std::mktime(&t));
  };
  const double first = double(calendar(90)), last = double(calendar(300));
  if (lo >= first && hi <= last) return true;
  if (!(lo >= 1000 * first && hi <= 1000 * last)) return false;
  cWritableCurveDataVectors v;
  computeDataVectorsParameterized(v);
  if (v.yd != nullptr) {
    for (unsigned i = 0; i < v.count; ++i) v.yd[i] *= 0.001;
  } else if (v.yf != nullptr) {
    for (unsigned i = 0; i < v.count; ++i) v.yf[i] = float(v.yf[i] * 0.001);
  } else {
    return false;
  }
  resetMinMaxInitialized();
  return true;
}

returnCode cCurvePlotVariable::computeDerivedDataVector(cCurvePlotVariable& source) {
  const returnCode loaded = source.loadDataFromDb(nullptr);
  if (loaded != rc_ok || type == nullptr) return loaded;
  auto release = [this]() {
    if (checkDbSupportActive() && referenceCount <= 0 && capacityBytes != 0) {
      freeStorage();
      valuesFromFile = true;
    }
  };
  reset();
  // The source's count after its load: a reader may have found fewer
  // values than it recorded.
  const unsigned n = source.size();
  if (n == 0) return rc_ok;
  const unsigned s = type->getDataSize();
  if (s == 0) return rc_failed;
  try {
    if (!setSize(n, s)) throw std::bad_alloc();
    const int kind = getDataType(), from = source.getDataType();
    bool done = true;
    if (kind == data_float && from == data_float_complex) {
      computeVector(derivationConversion, n, values<float>(), source.values<float_complex>());
    } else if (kind == data_double && from == data_double_complex) {
      computeVector(derivationConversion, n, values<double>(), source.values<double_complex>());
    } else if (kind == parameterized_float && from == parameterized_float_complex) {
      std::memcpy(data, source.data, size_t(n) * 4);
      computeVector(derivationConversion, n, reinterpret_cast<float*>(data + size_t(n) * 4),
                    reinterpret_cast<const float_complex*>(source.data + size_t(n) * 4));
    } else if (kind == parameterized_double && from == parameterized_double_complex) {
      std::memcpy(data, source.data, size_t(n) * 8);
      computeVector(derivationConversion, n, reinterpret_cast<double*>(data + size_t(n) * 8),
                    reinterpret_cast<const double_complex*>(source.data + size_t(n) * 8));
    } else {
      done = kind >= data_float_sweep_matrix && kind <= data_constant_size_string_sweep_matrix;
    }
    valuesFromFile = false;
    if (done) return rc_ok;
    release();
    return rc_failed;
  } catch (const std::exception&) {
    release();
    return rc_failed;
  }
}

void cCurvePlotVariable::removeLastValue() {
  const unsigned n = size();
  if (n == 0 || elementSize == 0) return;
  switch (getDataType()) {
    case data_double:
    case data_double_complex:
    case sparse_logic:
    case sparse_logic_vector: setSize(n - 1); return;
    case parameterized_double:
      std::memmove(data + size_t(n - 1) * 8, data + size_t(n) * 8, size_t(n) * 8);
      setSize(n - 1);
      return;
    default:
      return;
  }
}

void cCurvePlotVariable::reduceSize(unsigned count) {
  const unsigned n = size();
  if (type == nullptr || !type->checkIsParameterizedCurve() || count >= n) return;
  const size_t cut = n - count;
  size_t xSize, ySize;
  switch (getDataType()) {
    case parameterized_float: xSize = 4, ySize = 4; break;
    case parameterized_double:
    case double_algebraic: xSize = 8, ySize = 8; break;
    case parameterized_float_complex: xSize = 4, ySize = 8; break;
    case parameterized_double_complex:
    case double_complex_algebraic: xSize = 8, ySize = 16; break;
    default: return;
  }
  eraseStorageSection(n * xSize + count * ySize, cut * ySize);
  eraseStorageSection(count * xSize, cut * xSize);
}

void cCurvePlotVariable::resetYAxisValues() {
  if (type == nullptr || !type->checkIsParameterizedCurve()) {
    resetValues();
    return;
  }
  cWritableCurveDataVectors v;
  computeDataVectorsParameterized(v);
  for (unsigned i = 0; i < v.count; ++i) {
    if (v.yd != nullptr) v.yd[i] = 0;
    if (v.yf != nullptr) v.yf[i] = 0;
    if (v.ydc != nullptr) v.ydc[i] = double_complex{0, 0};
    if (v.yfc != nullptr) v.yfc[i] = float_complex{0, 0};
  }
}

}  // namespace ox3
