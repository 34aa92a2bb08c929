/*
 * Reads and writes one sweep variable or curve of a section value by value, at a position that
 * moves on with each delivered or written value. readNext clears the records, then takes a sweep
 * value, a quick path over kept value vectors, or readCurve, which sorts out structs, discrete
 * curves, sweep matrices and plain values. Texts are handed out as pointers into valueText and
 * fieldText, so they last until the next read changes those strings. writeNext switches a pair
 * curve into a split form for writing and drops the kept vectors; release must follow to put the
 * pairs back together while the section still exists.
 */
#include "waveform/pluginHost/cOxWaveformParserInterfaceIterator.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "base/parsers/oxComplex.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3::oxWaveformParserInterface {

using namespace curvePlotProperties;

namespace {

// Marks x start and step as not set. readCurve tests for it and generates no x until
// initializeXAxisGeneration has run.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Float values are widened on the way in, so a caller gets the double tag for single and double
// precision storage alike.
void setReal(_ox_wp_value_type* value, double real) {
  value->data_type = ox_wp_data_double;
  value->real_value = real;
}

void setComplex(_ox_wp_value_type* value, double real, double imag) {
  value->data_type = ox_wp_data_double_complex;
  value->real_value = real;
  value->imag_value = imag;
}

// A complex value as the curve shows it: the real its conversion makes of
// it, or the complex value where it has none.
void setShown(_ox_wp_value_type* value, const cCurvePlotVariable& curve, double_complex v) {
  // A conversion that is undefined or unchanged leaves the value complex; any other one reduces it
  // to a single real, and the record is then tagged as double instead of complex.
  const bool derived = curve.derivationConversion != derivedCurveFunction::conversion_undefined &&
                       curve.derivationConversion != derivedCurveFunction::conversion_unchanged;
  if (derived) {
    double shown = 0;
    cDerivedCurveFunction::computeValue(curve.derivationConversion, &shown, &v);
    setReal(value, shown);
  } else {
    setComplex(value, v.re, v.im);
  }
}

void setInteger(_ox_wp_value_type* value, long long integer) {
  value->data_type = ox_wp_data_int;
  value->int_value = integer;
}

// Stores the pointer without copying the characters. The string must outlive the record's use,
// which is why callers pass a member of the iterator and not a local.
void setText(_ox_wp_value_type* value, const std::string& text) {
  value->data_type = ox_wp_data_string;
  value->string_value = text.c_str();
}

template <class T>
T readAt(const char* at) {
  T value;
  // Packed bytes need not be aligned for T, so they are copied instead of read through a cast
  // pointer. The caller has to make sure that sizeof(T) bytes are there.
  std::memcpy(&value, at, sizeof(T));
  return value;
}

// A length-prefixed text at `at`, inside [at, end); false when its length
// points past the end.
bool readPackedText(const char*& at, const char* end, std::string* text) {
  if (end - at < 8) return false;
  const uint64_t length = readAt<uint64_t>(at);
  // The length is compared with the bytes left after the prefix, not added to the pointer first,
  // so a huge length cannot wrap around. With 20 bytes left, lengths up to 12 pass.
  if (length > static_cast<uint64_t>(end - at - 8)) return false;
  if (text != nullptr) text->assign(at + 8, static_cast<size_t>(length));
  // The cursor moves just on success and then stands at the byte after the text; a refused text
  // leaves it at the prefix.
  at += 8 + length;
  return true;
}

// Reads a count followed by that many packed texts, and joins them: "a" and "b" become "(a, b)", a
// count of 0 becomes "()". An excessive count ends at the first element that doesn't fit, since
// each one takes at least 8 bytes. On failure the cursor may stand part way in and text may be
// half built, so callers give up on false.
bool readTextVector(const char*& at, const char* end, std::string* text) {
  if (end - at < 8) return false;
  const uint64_t count = readAt<uint64_t>(at);
  at += 8;
  if (text != nullptr) *text = "(";
  std::string element;
  for (uint64_t i = 0; i < count; ++i) {
    if (!readPackedText(at, end, &element)) return false;
    if (text != nullptr) *text += (i == 0 ? "" : ", ") + element;
  }
  if (text != nullptr) *text += ")";
  return true;
}

// Relies on the order of the enumeration: the typed struct scalars must stay contiguous from
// double to float complex. The vector test below depends on its own range in the same way.
bool isStructScalar(data_type kind) { return kind == struct_scalar || (kind >= struct_scalar_double && kind <= struct_scalar_float_complex); }
bool isStructVector(data_type kind) { return kind == struct_vector || (kind >= struct_vector_double && kind <= struct_vector_float_complex); }

}  // namespace

cCurveValueIterator::cCurveValueIterator(cCurvePlotDataSection* section, unsigned variable, unsigned count)
    : section(section), variable(variable), positionCount(count), sweepCount(count), xStart(nan), xStep(nan) {
  const cCurvePlotVariable* c = curve();
  // curve() also gives null for a null section, so the section can be dereferenced below. Sweep
  // variables leave here too and keep the count they were given.
  if (c == nullptr || c->type == nullptr) return;
  const data_type kind = c->getDataType();
  const unsigned fields = static_cast<unsigned>(c->type->subTypes.size());
  if (section->mSweepVariables.size() == 1) {
    const unsigned sweepValues = section->mSweepVariables[0].size();
    if (isStructVector(kind)) {
      // One position per field of each sweep point: a count of 10 with 3 fields gives 30
      // positions. readStructField takes them apart again with position % n.
      positionCount = count * fields;
    } else if (kind >= sparse_logic && kind <= sparse_logic_with_strength) {
      // positionCount stays the count passed in, as a read delivers stored pairs; sweepCount
      // bounds the sweep index that comes with each pair.
      sweepCount = sweepValues;
    } else if (kind == sparse_discrete) {
      // Here reading goes along the sweep, one position per sweep value, and the stored pair that
      // applies is searched for each time.
      positionCount = sweepCount = sweepValues;
    }
  } else if (isStructScalar(kind)) {
    // Reached when the section has no sweep variable or several: the struct is a single record and
    // its fields are the positions.
    positionCount = fields;
  }
}

cCurvePlotVariable* cCurveValueIterator::curve() const {
  if (section == nullptr) return nullptr;
  const size_t sweeps = section->mSweepVariables.size();
  // The first test keeps the unsigned subtraction from wrapping. With 2 sweep variables, index 1
  // is no curve and index 3 is mVariables[1].
  if (variable < sweeps || variable - sweeps >= section->mVariables.size()) return nullptr;
  return &section->mVariables[variable - sweeps];
}

cCurvePlotVariable* cCurveValueIterator::sweep() const {
  if (section == nullptr || variable >= section->mSweepVariables.size()) return nullptr;
  return &section->mSweepVariables[variable];
}

void cCurveValueIterator::initializeXAxisGeneration() {
  // Start 0 and step 1 make x equal to the position unless properties say otherwise. The curve is
  // asked after the section, so what it sets wins.
  xStart = 0;
  xStep = 1;
  if (section == nullptr) return;
  section->getXStartAndStep(xStart, xStep);
  const cCurvePlotVariable* c = curve();
  if (c != nullptr && c->properties != nullptr) c->properties->getXStartAndStep(xStart, xStep);
}

int cCurveValueIterator::readNext(int* positionOut, _ox_wp_value_type* x, _ox_wp_value_type* y) {
  // Clearing comes before the checks, so a refused read or one at the end can't leave the previous
  // value in the records.
  cCurvePlotInterfaceCommon::clearValue(x);
  cCurvePlotInterfaceCommon::clearValue(y);
  if (released || section == nullptr || y == nullptr) return 1;
  if (position >= positionCount) return ox_wp_bad_index;
  // This is the position being read, before it moves on. It is set even if the read below then
  // fails.
  if (positionOut != nullptr) *positionOut = static_cast<int>(position);
  int result;
  if (cCurvePlotVariable* c = curve()) {
    // Succeeds once an earlier readCurve has filled the vectors, and spares long reads the sorting
    // by kind.
    if (readPlainReal(*c, x, y)) {
      ++position;
      return 0;
    }
    result = readCurve(*c, x, y);
  } else {
    result = readSweep(y);
  }
  // A failed read keeps the position, so the next call tries the same value again.
  if (result == 0) ++position;
  return result;
}

int cCurveValueIterator::readSweep(_ox_wp_value_type* y) {
  const cCurvePlotVariable* s = sweep();
  if (s == nullptr) return 1;
  const unsigned n = s->size();
  if (position >= n) return s->getDataType() == int_32 || s->getDataType() == uint_64 ? 0 : 1;
  switch (s->getDataType()) {
    case data_string:
      // Copied into the member first, because setText keeps a pointer to it.
      valueText = s->getStringValue(position);
      setText(y, valueText);
      return 0;
    case data_uint32_string:
      s->getUint32StringValue(position, valueText);
      setText(y, valueText);
      return 0;
    case data_constant_size_string:
      s->getConstantSizeStringValue(position, valueText);
      setText(y, valueText);
      return 0;
    case int_32: setInteger(y, s->int32Values()[position]); return 0;
    case uint_64: setInteger(y, static_cast<long long>(s->uint64Values()[position])); return 0;
    case data_double: setReal(y, s->doubleValues()[position]); return 0;
    case data_float: setReal(y, s->floatValues()[position]); return 0;
    case data_double_complex: {
      const double_complex v = s->doubleComplexValues()[position];
      setComplex(y, v.re, v.im);
      return 0;
    }
    case data_float_complex: {
      const float_complex v = s->floatComplexValues()[position];
      setComplex(y, v.re, v.im);
      return 0;
    }
    default:
      return 1;
  }
}

void cCurveValueIterator::refreshVectors(const cCurvePlotVariable& c) {
  const char* sweepData = section->mSweepVariables.empty() ? nullptr : section->mSweepVariables[0].data;
  // Buffer address, used bytes and the first sweep's buffer together tell whether the kept vectors
  // still apply. A null vectorsFor counts as no match, which is how writeNext and release force a
  // new computation; a curve without a buffer is computed at each call.
  if (vectorsFor == c.data && vectorsBytes == c.usedBytes && vectorsSweep == sweepData && vectorsFor != nullptr) {
    return;
  }
  const double_complex* dc = nullptr;
  const float_complex* fc = nullptr;
  derivedCurveFunction::value_monotony_type monotony{};
  // Reset so that the stride of an earlier computation can't carry over into this one.
  stride = 1;
  c.computeDataVectors(*section, &xd, &xf, &yd, &yf, &dc, &fc, stride, 0, vectorCount, monotony);
  ydc = dc;
  yfc = fc;
  vectorsFor = c.data;
  vectorsBytes = c.usedBytes;
  vectorsSweep = sweepData;
  const data_type kind = c.getDataType();
  // Worked out once per refresh, so readPlainReal needs no tests of kind. A stored x vector is
  // required: curves with a generated or integer x stay with readCurve.
  vectorsPlainReal = !isStructScalar(kind) && !isStructVector(kind) && !(kind >= sparse_logic && kind <= discrete) &&
                     !section->checkDefinesSweepMatrix() && (xd != nullptr || xf != nullptr) &&
                     (yd != nullptr || yf != nullptr);
}

bool cCurveValueIterator::readPlainReal(const cCurvePlotVariable& c, _ox_wp_value_type* x, _ox_wp_value_type* y) {
  const char* sweepData = section->mSweepVariables.empty() ? nullptr : section->mSweepVariables[0].data;
  // Same key as in refreshVectors, but a mismatch isn't repaired here. Returning false sends the
  // point to readCurve, which refreshes the vectors, and later points can come through here again.
  if (!vectorsPlainReal || position >= vectorCount || vectorsFor != c.data || vectorsBytes != c.usedBytes ||
      vectorsSweep != sweepData || vectorsFor == nullptr) {
    return false;
  }
  if (x != nullptr) setReal(x, xd != nullptr ? xd[position] : xf[position]);
  // The stride applies to y and not to x: with stride 3, position 4 takes x[4] and y[12]. Widening
  // before the multiplication keeps the product out of 32-bit arithmetic where size_t is wider.
  const size_t at = static_cast<size_t>(position) * stride;
  setReal(y, yd != nullptr ? yd[at] : yf[at]);
  return true;
}

bool cCurveValueIterator::readSweepMatrixNumber(const cCurvePlotVariable& c, _ox_wp_value_type* y) {
  const data_type kind = c.getDataType();
  // Depends on the sweep-matrix number kinds being contiguous in the enumeration, from float to
  // double complex.
  if (kind < data_float_sweep_matrix || kind > data_double_complex_sweep_matrix) return false;
  if (position >= c.size()) return false;
  // The accessor that gives a non-null pointer decides the storage type. Reals go out as they are,
  // complex values through setShown so that the curve's conversion applies.
  if (const double* d = c.doubleValues()) {
    setReal(y, d[position]);
  } else if (const float* f = c.floatValues()) {
    setReal(y, f[position]);
  } else {
    double_complex v{};
    if (const double_complex* dc = c.doubleComplexValues()) {
      v = dc[position];
    } else if (const float_complex* fc = c.floatComplexValues()) {
      v.re = fc[position].re, v.im = fc[position].im;
    } else {
      return false;
    }
    setShown(y, c, v);
  }
  return true;
}

int cCurveValueIterator::readCurve(cCurvePlotVariable& c, _ox_wp_value_type* x, _ox_wp_value_type* y) {
  const data_type kind = c.getDataType();
  // Structs and discrete curves leave before the vectors are touched, since their values are read
  // straight from the stored data.
  if (isStructScalar(kind) || isStructVector(kind)) return readStructField(c, x, y) ? 0 : 1;
  if (kind >= sparse_logic && kind <= discrete) return readDiscrete(c, x, y) ? 0 : 1;
  // The data model's vectors hold one cut of a sweep matrix; the count is
  // the whole curve's.
  if (section->checkDefinesSweepMatrix() && readSweepMatrixNumber(c, y)) return 0;
  refreshVectors(c);
  const size_t at = static_cast<size_t>(position) * stride;
  const bool inVectors = position < vectorCount;
  // x comes from the first source available: the stored vector, then start and step, then an
  // integer sweep. Start 10 and step 0.5 give 12 at position 4. In a sweep matrix x is left
  // cleared.
  if (x != nullptr && !section->checkDefinesSweepMatrix()) {
    if (xd != nullptr && inVectors) {
      setReal(x, xd[position]);
    } else if (xf != nullptr && inVectors) {
      setReal(x, xf[position]);
    } else if (!std::isnan(xStart) && !std::isnan(xStep)) {
      setReal(x, xStart + position * xStep);
    } else {
      // Only the unsigned integer values are used from this call; the double and float pointers
      // just fill its parameters. Without an integer sweep value x stays cleared and y is still
      // delivered.
      const double* d = nullptr;
      const float* f = nullptr;
      const unsigned long long* u = nullptr;
      unsigned count = 0;
      derivedCurveFunction::value_monotony_type monotony{};
      section->computeSweepDataVectors(&d, &f, &u, 0, count, monotony);
      if (u != nullptr && count > position) setInteger(x, static_cast<long long>(u[position]));
    }
  }
  if (inVectors && yd != nullptr) {
    setReal(y, yd[at]);
  } else if (inVectors && yf != nullptr) {
    setReal(y, yf[at]);
  } else if (inVectors && (ydc != nullptr || yfc != nullptr)) {
    double_complex v{};
    if (ydc != nullptr) {
      v = static_cast<const double_complex*>(ydc)[at];
    } else {
      const float_complex f = static_cast<const float_complex*>(yfc)[at];
      v.re = f.re, v.im = f.im;
    }
    setShown(y, c, v);
  } else {
    // Kinds the vectors gave no y for, and positions past vectorCount, are read from the curve's
    // own storage, checked against its own size.
    const unsigned n = c.size();
    const bool has = position < n;
    switch (kind) {
      case data_string:
        if (!has) return 1;
        valueText = c.getStringValue(position);
        setText(y, valueText);
        break;
      case data_uint32_string:
      case data_uint32_string_sweep_matrix:
        if (!has) return 1;
        c.getUint32StringValue(position, valueText);
        setText(y, valueText);
        break;
      case data_constant_size_string:
      case data_constant_size_string_sweep_matrix:
        if (!has) return 1;
        c.getConstantSizeStringValue(position, valueText);
        setText(y, valueText);
        break;
      // Integer kinds differ from texts past the stored values: they still report 0 with y left
      // cleared, so the position moves on, where a text kind refuses.
      case int_8: if (has) setInteger(y, c.int8Values()[position]); break;
      case int_16: if (has) setInteger(y, c.int16Values()[position]); break;
      case int_32: if (has) setInteger(y, c.int32Values()[position]); break;
      case int_64: if (has) setInteger(y, c.int64Values()[position]); break;
      case uint_8: if (has) setInteger(y, c.uint8Values()[position]); break;
      case uint_16: if (has) setInteger(y, c.uint16Values()[position]); break;
      case uint_32: if (has) setInteger(y, c.uint32Values()[position]); break;
      case uint_64:
        if (has) {
          // Keeps an unsigned tag, because values above 2^63 - 1 don't fit the long long that
          // setInteger takes.
          y->data_type = ox_wp_data_uint;
          y->uint_value = c.uint64Values()[position];
        }
        break;
      // Delivered as a cleared record with result 0, so reading carries on past it.
      case int_128:
        break;
      default:
        return 1;
    }
  }
  return 0;
}

bool cCurveValueIterator::readDiscrete(const cCurvePlotVariable& c, _ox_wp_value_type* x, _ox_wp_value_type* y) {
  const data_type kind = c.getDataType();
  if (kind == discrete) {
    if (position >= c.size()) return false;
    c.getEnumStringValue(c.uint8Values()[position], valueText);
    setText(y, valueText);
    return true;
  }
  if (kind == parameterized_discrete) {
    const unsigned n = c.size();
    if (position >= n || c.data == nullptr) return true;
    // The buffer holds n entries of 8 bytes, followed by one index byte per point. With n = 100,
    // position 5 has its index at byte 805.
    const uint8_t index = static_cast<uint8_t>(c.data[static_cast<size_t>(n) * 8 + position]);
    // Stays as the text when the index has no matching enum string.
    valueText = "-";
    if (c.type != nullptr && index < c.type->enumStrings.size()) valueText = c.type->enumStrings[index];
    setText(y, valueText);
    return true;
  }
  if (kind == sparse_discrete) {
    uint8_t value = 0;
    // The search starts from where the last successful one ended, which suits forward reads. The
    // local copy is stored back on success only, so a failed search doesn't disturb the next one.
    unsigned long long cursor = searchCursor;
    if (!c.findSparseValuePair(position, cursor, value)) return false;
    searchCursor = cursor;
    c.getEnumStringValue(value, valueText);
    setText(y, valueText);
    return true;
  }
  // Sparse logic: the pair stored at this position.
  valueText.clear();
  // Stands for no sweep index: it is not below sweepCount, so x stays cleared if the lookup sets
  // none.
  unsigned long long sweepIndex = ~0ull;
  const cCurvePlotVariable* source = &c;
  // An unchanged curve or a single vector element takes its pairs from the source curve. A source
  // index past the curves falls back to this curve's own data.
  if ((c.derivationConversion == derivedCurveFunction::conversion_unchanged ||
       c.derivationConversion == derivedCurveFunction::conversion_vector_element) &&
      c.derivationSource < section->mVariables.size()) {
    source = &section->mVariables[c.derivationSource];
  }
  source->getSparseValueVectorPair(position, sweepIndex, valueText);
  if (c.derivationConversion == derivedCurveFunction::conversion_vector_element) {
    // Each vector element is one character of the text: element 2 of "01XZ" is "X". An element
    // past the text gives an empty string.
    valueText = c.derivationElement < valueText.size() ? valueText.substr(c.derivationElement, 1) : std::string();
  }
  if (x != nullptr && sweepIndex < sweepCount && !section->mSweepVariables.empty()) {
    const cCurvePlotVariable& s = section->mSweepVariables[0];
    // The index is checked against the sweep's real size as well, since sweepCount was fixed when
    // the iterator was made.
    if (sweepIndex < s.size()) {
      if (s.getDataType() == data_double) setReal(x, s.doubleValues()[sweepIndex]);
      if (s.getDataType() == data_float) setReal(x, s.floatValues()[sweepIndex]);
    }
  }
  setText(y, valueText);
  return true;
}

// Position counts fields through all sweep points: with 3 fields, position 7 is field 1 of point
// 2, both from 0. Structs of one number type are reached by a direct jump; mixed ones are walked
// from the start of the buffer, so their reads take longer the further they go.
bool cCurveValueIterator::readStructField(const cCurvePlotVariable& c, _ox_wp_value_type* x, _ox_wp_value_type* y) {
  if (c.type == nullptr) return false;
  const data_type kind = c.getDataType();
  const std::vector<const cCurvePlotDataType*>& subTypes = c.type->subTypes;
  const size_t n = subTypes.size();
  // A struct scalar in a section with one sweep keeps the count passed in, which may exceed its
  // fields, hence the separate test against n.
  if (n == 0 || (isStructScalar(kind) && position >= n) || position >= positionCount) return false;
  if (c.data == nullptr || c.usedBytes == 0) return false;
  const char* at = c.data;
  const char* end = c.data + c.usedBytes;
  switch (kind) {
    // All fields have one size in these kinds, so position 7 of doubles starts at byte 56. Whether
    // that lies in the buffer is checked after the switch.
    case struct_scalar_double: case struct_vector_double: at += static_cast<size_t>(position) * 8; break;
    case struct_scalar_float: case struct_vector_float: at += static_cast<size_t>(position) * 4; break;
    case struct_scalar_double_complex: case struct_vector_double_complex: at += static_cast<size_t>(position) * 16; break;
    case struct_scalar_float_complex: case struct_vector_float_complex: at += static_cast<size_t>(position) * 8; break;
    default:
      // Fields of varying size: every length read from the values is
      // checked against the bytes left.
      for (unsigned i = 0; i < position; ++i) {
        const cCurvePlotDataType* sub = subTypes[i % n];
        if (sub == nullptr) return false;
        if (cCurvePlotDataType::checkHasConstantDataSize(sub->kind)) {
          const size_t size = sub->getDataSize();
          if (size > static_cast<size_t>(end - at)) return false;
          at += size;
        } else if (sub->kind == scalar_string) {
          // A null text makes the helper step over the value without copying it.
          if (!readPackedText(at, end, nullptr)) return false;
        } else if (sub->kind == string_vector) {
          if (!readTextVector(at, end, nullptr)) return false;
        } else {
          return false;
        }
      }
  }
  // Stops jumps that went past the buffer and walks that ended exactly at its end. The unsigned
  // count of bytes left below relies on it.
  if (at >= end) return false;
  const cCurvePlotDataType* field = subTypes[position % n];
  if (field == nullptr) return false;
  if (x != nullptr) {
    // For structs the x record carries a text about the field instead of a number. It has its own
    // member because the x and y texts are in use at the same time.
    fieldText = field->getFieldNameOrUnit();
    setText(x, fieldText);
  }
  const size_t left = static_cast<size_t>(end - at);
  auto fits = [left](size_t bytes) { return bytes <= left; };
  switch (field->kind) {
    case data_float: case scalar_float:
      if (!fits(4)) return false;
      setReal(y, readAt<float>(at));
      return true;
    case data_double: case scalar_double:
      if (!fits(8)) return false;
      setReal(y, readAt<double>(at));
      return true;
    case data_float_complex: case scalar_float_complex:
      if (!fits(8)) return false;
      setComplex(y, readAt<float>(at), readAt<float>(at + 4));
      return true;
    case data_double_complex: case scalar_double_complex:
      if (!fits(16)) return false;
      setComplex(y, readAt<double>(at), readAt<double>(at + 8));
      return true;
    case scalar_string:
      if (!readPackedText(at, end, &valueText)) return false;
      setText(y, valueText);
      return true;
    case integer_8_byte:
      if (!fits(8)) return false;
      setInteger(y, readAt<int64_t>(at));
      return true;
    case integer_4_byte:
      if (!fits(4)) return false;
      setInteger(y, readAt<int32_t>(at));
      return true;
    case integer_1_byte:
      // Needs no size test: at < end already guarantees one byte.
      setInteger(y, readAt<int8_t>(at));
      return true;
    case string_vector:
      if (!readTextVector(at, end, &valueText)) return false;
      setText(y, valueText);
      return true;
    default:
      return false;
  }
}

namespace {

// Replaces the pair at a position inside the curve, or appends one. With 5 pairs, position 2
// overwrites and moves to 3, while position 5 appends and then takes the new size.
template <class X, class Y>
void writePair(cCurvePlotVariable& c, unsigned& position, bool first, const X& x, const Y& y) {
  // Done before the iterator's first write only. An empty curve has no pairs to convert.
  if (first && c.usedBytes != 0) c.unbalanceParameterizedValues(x, y);
  if (position < c.size()) {
    c.overwriteValuePair(position, x, y);
    ++position;
  } else {
    c.pushBackValuePair(x, y);
    position = c.size();
  }
}

// X and Y must match the types writePair used for the curve; release chooses them by the same
// kinds as writeNext.
template <class X, class Y>
void balance(cCurvePlotVariable& c) {
  c.balanceParameterizedValues(X{}, Y{});
}

}  // namespace

// Everything is checked before the curve is changed, so a refused call leaves it as it was.
// positionOut receives the position after the move, one past the pair written, unlike readNext,
// which reports the position it read.
int cCurveValueIterator::writeNext(int* positionOut, const _ox_wp_value_type* x, const _ox_wp_value_type* y) {
  if (released || x == nullptr || y == nullptr || positionOut == nullptr) return 1;
  cCurvePlotVariable* c = curve();
  if (c == nullptr || !pluginHost::isParameterized(c->getDataType())) return 1;
  const data_type kind = c->getDataType();
  const bool complex = kind == parameterized_float_complex || kind == parameterized_double_complex;
  auto real = [](const _ox_wp_value_type* v) { return v->data_type == ox_wp_data_float || v->data_type == ox_wp_data_double; };
  if (!real(x)) return 1;
  // A complex curve takes just a complex y and a real curve just a real one; neither is converted.
  // Float and double tags are both accepted, and the value is cast to the curve's precision below.
  if (complex ? !(y->data_type == ox_wp_data_float_complex || y->data_type == ox_wp_data_double_complex) : !real(y)) {
    return 1;
  }
  // Remembers that this iterator has written, so the conversion isn't repeated and release knows
  // it has pairs to put back.
  const bool first = !unbalanced;
  unbalanced = true;
  switch (kind) {
    case parameterized_float:
      writePair(*c, position, first, static_cast<float>(x->real_value), static_cast<float>(y->real_value));
      break;
    case parameterized_double:
      writePair(*c, position, first, x->real_value, y->real_value);
      break;
    case parameterized_float_complex:
      writePair(*c, position, first, static_cast<float>(x->real_value),
                float_complex{static_cast<float>(y->real_value), static_cast<float>(y->imag_value)});
      break;
    // Covers double complex, the one pair kind left after the cases above.
    default:
      writePair(*c, position, first, x->real_value, double_complex{y->real_value, y->imag_value});
      break;
  }
  // Overwriting a pair can leave the buffer's address and size unchanged, which refreshVectors
  // would take for unchanged data, so the vectors are dropped explicitly.
  vectorsFor = nullptr;
  *positionOut = static_cast<int>(position);
  return 0;
}

int cCurveValueIterator::goToBeginning() {
  position = 0;
  // Goes back together with the position; otherwise the next sparse search would start from a
  // later pair.
  searchCursor = 0;
  return released ? 1 : 0;
}

int cCurveValueIterator::goToEnd() {
  if (released || section == nullptr) return 1;
  if (const cCurvePlotVariable* s = sweep()) {
    position = s->size();
    return 0;
  }
  const cCurvePlotVariable* c = curve();
  if (c == nullptr) return 1;
  const data_type kind = c->getDataType();
  if (kind == sparse_discrete) {
    position = positionCount;
    searchCursor = static_cast<uint32_t>(c->size() - 1);
  } else if (c->derivationConversion != derivedCurveFunction::conversion_undefined || isStructScalar(kind) ||
             isStructVector(kind)) {
    // Derived curves and structs end at the position count, because their positions need not match
    // the number of values in their own storage.
    position = positionCount;
    searchCursor = 0;
  } else {
    // The stored size, so for a pair curve the next writeNext appends.
    position = c->size();
  }
  return 0;
}

int cCurveValueIterator::goToPosition(int p) {
  if (released || section == nullptr || p < 0) return 1;
  const unsigned target = static_cast<unsigned>(p);
  if (const cCurvePlotVariable* s = sweep()) {
    // A sweep variable accepts the place just past its last value, a curve does not: with 10
    // values, target 10 is taken here and refused below. Target 0 is therefore refused for an
    // empty curve.
    if (target > s->size()) return 1;
    position = target;
    return 0;
  }
  const cCurvePlotVariable* c = curve();
  if (c == nullptr) return 1;
  const data_type kind = c->getDataType();
  unsigned limit;
  if (kind == sparse_discrete || c->derivationConversion != derivedCurveFunction::conversion_undefined ||
      isStructScalar(kind) || isStructVector(kind)) {
    // Must agree with goToEnd on which curves are limited by the position count and which by their
    // stored size.
    limit = positionCount;
  } else {
    limit = c->elementSize == 0 ? 0 : c->size();
  }
  if (target >= limit) return 1;
  position = target;
  // The target may lie before the last pair found, so the sparse search has to start over.
  searchCursor = 0;
  return 0;
}

void cCurveValueIterator::release() {
  // Has to come before the section is forgotten, since curve() needs both section and variable.
  // Iterators that wrote nothing skip it, and so does a second release.
  if (unbalanced) {
    if (cCurvePlotVariable* c = curve()) {
      switch (c->getDataType()) {
        case parameterized_float: balance<float, float>(*c); break;
        case parameterized_double: balance<double, double>(*c); break;
        case parameterized_float_complex: balance<float, float_complex>(*c); break;
        case parameterized_double_complex: balance<double, double_complex>(*c); break;
        default: break;
      }
    }
    unbalanced = false;
  }
  section = nullptr;
  variable = positionCount = sweepCount = 0;
  vectorsFor = nullptr;
  // Makes later reads, writes and moves refuse; goToBeginning still resets the position but
  // returns 1.
  released = true;
}

}  // namespace ox3::oxWaveformParserInterface
