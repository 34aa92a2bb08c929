/*
 * Holds one curve in memory and moves its values between caller records, raw byte buffers and file
 * records. addValue appends to the x and y buffers in the curve's own format, serializeBuffer
 * writes those pending bytes as a block body, and resetNumberOfUnsavedValues then empties them
 * while the total count stays. For reading, deserialize restores the description,
 * initializeDataType must supply format and element size, and appendValuesFromBuffer refills the
 * buffers that getValues points into. The expression tree is kept beside this as nested nodes and
 * flattened into a scratch array on request.
 */
#include "waveform/pwf/cPWFVariable.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace pwf_1 {

namespace {

void putFloat(cPWFBuffer& b, double v) {
  const auto f = static_cast<float>(v);
  b.put(reinterpret_cast<const char*>(&f), sizeof f);
}

void putDouble(cPWFBuffer& b, double v) { b.put(reinterpret_cast<const char*>(&v), sizeof v); }

// n values of one precision into the buffer in the other, or copied.
template <class From, class To>
void putConverted(cPWFBuffer& b, const From* values, uint64_t n) {
  if constexpr (std::is_same_v<From, To>) {
    b.put(reinterpret_cast<const char*>(values), n * sizeof(To));
  } else {
    for (uint64_t i = 0; i < n; ++i) {
      const auto v = static_cast<To>(values[i]);
      b.put(reinterpret_cast<const char*>(&v), sizeof v);
    }
  }
}

// y values of a plain or complex format: the own precision copied, the
// other converted; false without either array.
template <class To>
bool putY(cPWFBuffer& y, const pwf_data_value_type& v, uint64_t count) {
  if constexpr (std::is_same_v<To, float>) {
    if (v.mFloatYVector != nullptr) return putConverted<float, float>(y, v.mFloatYVector, count), true;
    if (v.mDoubleYVector != nullptr) return putConverted<double, float>(y, v.mDoubleYVector, count), true;
  } else {
    if (v.mDoubleYVector != nullptr) return putConverted<double, double>(y, v.mDoubleYVector, count), true;
    if (v.mFloatYVector != nullptr) return putConverted<float, double>(y, v.mFloatYVector, count), true;
  }
  return false;
}

// x and y values of a parameterized format: the own precision pair, else
// the other pair converted.
template <class To>
bool putXY(cPWFBuffer& x, cPWFBuffer& y, const pwf_data_value_type& v, uint64_t n, uint64_t yCount) {
  // x and y must come in the same precision: a float x array with only a double y array makes
  // neither pair, and the call returns false before anything is put.
  const bool floats = v.mFloatXVector != nullptr && v.mFloatYVector != nullptr;
  const bool doubles = v.mDoubleXVector != nullptr && v.mDoubleYVector != nullptr;
  const bool ownFirst = std::is_same_v<To, float>;
  if ((ownFirst && floats) || (!ownFirst && !doubles && floats)) {
    putConverted<float, To>(x, v.mFloatXVector, n);
    putConverted<float, To>(y, v.mFloatYVector, yCount);
    return true;
  }
  if (doubles) {
    putConverted<double, To>(x, v.mDoubleXVector, n);
    putConverted<double, To>(y, v.mDoubleYVector, yCount);
    return true;
  }
  return false;
}

// A tree deeper than any calculator writes is a damaged record.
constexpr unsigned maxExpressionDepth = 256;

}  // namespace

// ---- expressions ----

void cPWFExpressionVariable::defineExpression(const pwf_expression_type& e) {
  mExpressionKind = static_cast<uint32_t>(e.mExpressionKind);
  // The 32-bit step lets a negative index survive: -1 is kept as 4294967295, and fill turns it
  // back into -1.
  mExpressionIndex = static_cast<uint32_t>(e.mExpressionIndex);
  mExpressionValue = e.mExpressionValue;
  // A null child array counts as no children, whatever number the record gives.
  const unsigned n = e.mSubExpressions != nullptr ? e.mNbOfSubExpressions : 0;
  mSubExpressions.resize(n);
  for (unsigned i = 0; i < n; ++i) mSubExpressions[i].defineExpression(e.mSubExpressions[i]);
}

uint64_t cPWFExpressionVariable::countNumberOfExpressions() const {
  if (mExpressionKind == pwf_expression_none) return 0;
  uint64_t n = 1;
  for (const cPWFExpressionVariable& child : mSubExpressions) n += child.countNumberOfExpressions();
  return n;
}

// Lays the tree out in one flat array: a node's children take adjacent entries at next, and each
// child's own children follow behind. For a root with children A and B, where A has one child, A
// and B get entries 0 and 1, A's child gets entry 2, and entry 3 is returned as the next free one.
pwf_expression_type* cPWFExpressionVariable::fill(pwf_expression_type& out,
                                                  pwf_expression_type* next) const {
  out.mExpressionKind = static_cast<int>(mExpressionKind);
  out.mExpressionIndex = static_cast<int>(static_cast<uint32_t>(mExpressionIndex));
  out.mExpressionValue = mExpressionValue;
  out.mNbOfSubExpressions = static_cast<unsigned>(mSubExpressions.size());
  // A leaf gets null, because the entry at next may go to some later node.
  out.mSubExpressions = mSubExpressions.empty() ? nullptr : next;
  pwf_expression_type* children = next;
  next += mSubExpressions.size();
  for (size_t i = 0; i < mSubExpressions.size(); ++i) next = mSubExpressions[i].fill(children[i], next);
  return next;
}

void cPWFExpressionVariable::buildExpression(pwf_curve_type& curve,
                                             pwf_expression_type* scratch) const {
  fill(curve.mExpression, scratch);
}

void cPWFExpressionVariable::serialize(cPWFSerializer& s) const {
  s.serializeBasic(uint64_t{mExpressionKind});
  // An empty node ends after its kind; deserializeAt stops at the same point, so both must change
  // together.
  if (mExpressionKind == pwf_expression_none) return;
  s.serializeBasic(mExpressionIndex);
  s.serializeBasic(mExpressionValue);
  s.serializeVector(mSubExpressions);
}

void cPWFExpressionVariable::deserialize(cPWFSerializer& s) { deserializeAt(s, 0); }

void cPWFExpressionVariable::deserializeAt(cPWFSerializer& s, unsigned depth) {
  if (depth >= maxExpressionDepth) s.fail("expression deserialization too deep");
  uint64_t kind = 0;
  s.deserializeBasic(kind);
  mExpressionKind = static_cast<uint32_t>(kind);
  if (mExpressionKind == pwf_expression_none) return;
  s.deserializeBasic(mExpressionIndex);
  s.deserializeBasic(mExpressionValue);
  mSubExpressions.clear();
  // The child vector is read by hand instead of through deserializeVector, since the depth has to
  // be passed down. Tag, count and tagged elements must stay as serializeVector writes them.
  if (s.deserializeDataType() != PWFSerializer::sdt_vector) s.fail("vector deserialization type mismatch");
  uint64_t count = 0;
  s.deserializeBasic(count);
  // Checked before reserve, so that a count larger than the bytes left in the record cannot ask
  // for a huge allocation.
  if (count > s.getRemainingSize()) s.fail("vector deserialization count exceeds the record");
  mSubExpressions.reserve(count);
  for (uint64_t i = 0; i < count; ++i) {
    if (s.deserializeDataType() != getSerializerType()) s.fail("deserialization type mismatch");
    mSubExpressions.emplace_back();
    mSubExpressions.back().deserializeAt(s, depth + 1);
  }
}

// ---- variable ----

cPWFVariable::cPWFVariable(const cPWFVariable& other)
    : mProperties(other.mProperties), mExpression(other.mExpression),
      mDataBlocks(other.mDataBlocks), mNameIndex(other.mNameIndex), mTypeIndex(other.mTypeIndex),
      mXAxisTypeIndex(other.mXAxisTypeIndex), mDataFormat(other.mDataFormat),
      mVectorSize(other.mVectorSize), mNbOfValues(other.mNbOfValues),
      mNbOfUnsavedValues(other.mNbOfUnsavedValues) {}

cPWFVariable& cPWFVariable::operator=(const cPWFVariable& other) {
  if (this == &other) return *this;
  mProperties = other.mProperties;
  mExpression = other.mExpression;
  mDataBlocks = other.mDataBlocks;
  mNameIndex = other.mNameIndex;
  mTypeIndex = other.mTypeIndex;
  mXAxisTypeIndex = other.mXAxisTypeIndex;
  mDataFormat = other.mDataFormat;
  mVectorSize = other.mVectorSize;
  mNbOfValues = other.mNbOfValues;
  mNbOfUnsavedValues = other.mNbOfUnsavedValues;
  return *this;
}

void cPWFVariable::clear() {
  mProperties.clear();
  mDataBlocks.clear();
  mNameIndex = mTypeIndex = mXAxisTypeIndex = 0;
  mDataFormat = pwf_format_none;
  mVectorSize = 0;
  mXValues.clear();
  mYValues.clear();
  mNbOfValues = mNbOfUnsavedValues = 0;
}

// Copies format and element size out of the type table. Neither is part of the serialized record,
// so a new curve that has just been read still has no format, and getDataSize gives zero until
// this is called.
pwf_return_code_type cPWFVariable::initializeDataType(const cPWFTypeTable& types) {
  if (mTypeIndex >= types.mEntries.size()) return pwf_bad_index;
  mDataFormat = static_cast<pwf_data_format_type>(types.mEntries[mTypeIndex].mDataFormat);
  mVectorSize = types.mEntries[mTypeIndex].mVectorSize;
  return pwf_ok;
}

// Gives bytes per value, with a complex value counted as one: double complex is 16 for y, not two
// values of 8. Strings have no fixed size and, like the other formats not listed, come out as 0
// for both.
void cPWFVariable::getDataSize(uint64_t& xSize, uint64_t& ySize) const {
  xSize = ySize = 0;
  switch (mDataFormat) {
    case pwf_format_float: ySize = 4; break;
    case pwf_format_double: ySize = 8; break;
    case pwf_format_float_complex: ySize = 8; break;
    case pwf_format_double_complex: ySize = 16; break;
    case pwf_format_float_parameterized_float: xSize = 4; ySize = 4; break;
    case pwf_format_double_parameterized_double: xSize = 8; ySize = 8; break;
    case pwf_format_float_parameterized_float_complex: xSize = 4; ySize = 8; break;
    case pwf_format_double_parameterized_double_complex: xSize = 8; ySize = 16; break;
    case pwf_format_uint64: ySize = 8; break;
    case pwf_format_uint8: ySize = 1; break;
    case pwf_format_sparse_logic: xSize = 8; ySize = mVectorSize; break;
    default: break;
  }
}

pwf_return_code_type cPWFVariable::addValue(const pwf_data_value_type& v) {
  // A record that names no format is taken as the curve's own, and sparse logic also accepts a
  // string record because its y part is text.
  const bool ownFormat = v.mDataFormat == pwf_format_none || v.mDataFormat == mDataFormat ||
                         (mDataFormat == pwf_format_sparse_logic && v.mDataFormat == pwf_format_string);
  if (!ownFormat) return pwf_error_occurred;
  const uint64_t n = v.mNbOfValues;
  // A count of zero means one value held in the record's scalar fields rather than in arrays.
  const uint64_t added = n == 0 ? 1 : n;
  // Nothing is appended unless the whole record fits.
  const uint64_t xBefore = mXValues.getBufferSize(), yBefore = mYValues.getBufferSize();
  bool ok = true;
  switch (mDataFormat) {
    case pwf_format_string:
      if (n == 0) {
        if (v.mStringValue == nullptr) return pwf_error_occurred;
        mYValues.put(v.mStringValue, std::strlen(v.mStringValue) + 1);
      } else {
        if (v.mStringVector == nullptr) return pwf_error_occurred;
        for (uint64_t i = 0; i < n; ++i) {
          // A null entry is stored as an empty string, so the number of terminators still matches
          // the number of values.
          const char* text = v.mStringVector[i] != nullptr ? v.mStringVector[i] : "";
          mYValues.put(text, std::strlen(text) + 1);
        }
      }
      break;
    case pwf_format_float:
    case pwf_format_float_complex: {
      const bool complex = mDataFormat == pwf_format_float_complex;
      if (n == 0) {
        putFloat(mYValues, v.mDoubleRealValue);
        if (complex) putFloat(mYValues, v.mDoubleImagValue);
      } else {
        // Complex arrays hold two numbers for each value, so 3 complex values copy 6 floats.
        ok = putY<float>(mYValues, v, complex ? 2 * n : n);
      }
      break;
    }
    case pwf_format_double:
    case pwf_format_double_complex: {
      const bool complex = mDataFormat == pwf_format_double_complex;
      if (n == 0) {
        putDouble(mYValues, v.mDoubleRealValue);
        if (complex) putDouble(mYValues, v.mDoubleImagValue);
      } else {
        ok = putY<double>(mYValues, v, complex ? 2 * n : n);
      }
      break;
    }
    case pwf_format_float_parameterized_float:
    case pwf_format_float_parameterized_float_complex: {
      const bool complex = mDataFormat == pwf_format_float_parameterized_float_complex;
      if (n == 0) {
        putFloat(mXValues, v.mXValue);
        putFloat(mYValues, v.mDoubleRealValue);
        if (complex) putFloat(mYValues, v.mDoubleImagValue);
      } else {
        ok = putXY<float>(mXValues, mYValues, v, n, complex ? 2 * n : n);
      }
      break;
    }
    case pwf_format_double_parameterized_double:
    case pwf_format_double_parameterized_double_complex: {
      const bool complex = mDataFormat == pwf_format_double_parameterized_double_complex;
      if (n == 0) {
        putDouble(mXValues, v.mXValue);
        putDouble(mYValues, v.mDoubleRealValue);
        if (complex) putDouble(mYValues, v.mDoubleImagValue);
      } else {
        ok = putXY<double>(mXValues, mYValues, v, n, complex ? 2 * n : n);
      }
      break;
    }
    case pwf_format_sparse_logic:
      // The text must be exactly mVectorSize long and goes in without its terminator. With size 4,
      // value i has its text at byte 4 * i and its x at byte 8 * i.
      if (n != 0 || v.mStringValue == nullptr || std::strlen(v.mStringValue) != mVectorSize)
        return pwf_error_occurred;
      mXValues.put(reinterpret_cast<const char*>(&v.mIntegerValue), 8);
      mYValues.put(v.mStringValue, mVectorSize);
      break;
    default:
      return pwf_error_occurred;
  }
  // Both buffers go back to their earlier sizes, so x and y stay in step and the counts below
  // remain untouched.
  if (!ok) {
    mXValues.setBufferSize(xBefore);
    mYValues.setBufferSize(yBefore);
    return pwf_error_occurred;
  }
  mNbOfValues += added;
  mNbOfUnsavedValues += added;
  return pwf_ok;
}

void cPWFVariable::serializeBuffer(cPWFSerializer& s) const {
  s.put(mXValues.data(), mXValues.getBufferSize());
  s.put(mYValues.data(), mYValues.getBufferSize());
}

// Must follow the write of the block, since the pending bytes are dropped here. mNbOfValues stays,
// as it counts saved values too.
void cPWFVariable::resetNumberOfUnsavedValues() {
  mNbOfUnsavedValues = 0;
  mXValues.clear();
  mYValues.clear();
}

void cPWFVariable::release() {
  mXValues.freeBuffer();
  mYValues.freeBuffer();
  // These pointers lead into mYValues, so they must not outlive its memory.
  mTmpStringVector = {};
}

void cPWFVariable::reserveBuffers(uint64_t byteLimit) {
  uint64_t xSize = 0, ySize = 0;
  getDataSize(xSize, ySize);
  auto bytes = [&](uint64_t size) {
    // Dividing the limit avoids a product that could wrap for a huge count. With a limit of 1000
    // and 8-byte values, 100 values ask for 800 bytes and 200 are held to 1000.
    if (size != 0 && mNbOfValues > byteLimit / size) return byteLimit;
    return std::min(mNbOfValues * size, byteLimit);
  };
  mXValues.resizeBuffer(bytes(xSize));
  mYValues.resizeBuffer(bytes(ySize));
}

void cPWFVariable::appendValuesFromBuffer(cPWFSerializer& s, uint64_t n) {
  const char* from = s.data() + s.getBufferPosition();
  const uint64_t left = s.getRemainingSize();
  if (mDataFormat == pwf_format_string) {
    // Strings differ in length, so n cannot be turned into a byte count and the whole rest of the
    // record is taken.
    mYValues.put(from, left);
    return;
  }
  uint64_t xSize = 0, ySize = 0;
  getDataSize(xSize, ySize);
  if (xSize + ySize == 0) return;
  // A block shorter than its count gives only the whole values it holds:
  // x bytes of all n values first, so the y bytes start behind n x values.
  uint64_t whole = n;
  uint64_t yStart = 0;
  if (xSize != 0) {
    // For n = 10 with 4-byte x and y and 60 bytes left, yStart is 40 and 20 bytes remain for y, so
    // 5 whole values are taken. With 30 bytes left not even the x part is complete, and nothing is
    // added.
    if (n > left / xSize)
      whole = 0;
    else
      yStart = n * xSize;
  }
  if (whole != 0 && ySize != 0) whole = std::min(whole, (left - yStart) / ySize);
  mXValues.put(from, whole * xSize);
  mYValues.put(from + yStart, whole * ySize);
}

bool cPWFVariable::checkHasBeenLoaded() const {
  if (mNbOfValues == 0) return true;
  if (mDataFormat == pwf_format_string) return mYValues.getBufferSize() != 0;
  uint64_t xSize = 0, ySize = 0;
  getDataSize(xSize, ySize);
  return mXValues.getBufferSize() == mNbOfValues * xSize &&
         mYValues.getBufferSize() == mNbOfValues * ySize;
}

// Hands out pointers into the buffers, not copies, so they hold only until the buffers change or,
// for strings, until the next call rebuilds mTmpStringVector. The count comes from what the
// buffers hold: while a file is written these are just the pending values.
pwf_return_code_type cPWFVariable::getValues(pwf_data_value_type& v) {
  pwf_initialize_value(&v);
  uint64_t xSize = 0, ySize = 0;
  getDataSize(xSize, ySize);
  uint64_t count = 0;
  if (mDataFormat == pwf_format_string) {
    if (mNbOfValues == 0) return pwf_ok;
    if (mYValues.getBufferSize() == 0) return pwf_error_occurred;
    mTmpStringVector.clear();
    const char* p = mYValues.data();
    const char* end = p + mYValues.getBufferSize();
    while (p < end && mTmpStringVector.size() < mNbOfValues) {
      mTmpStringVector.push_back(p);
      const void* zero = std::memchr(p, '\0', static_cast<size_t>(end - p));
      if (zero == nullptr) break;
      p = static_cast<const char*>(zero) + 1;
    }
    count = mTmpStringVector.size();
    v.mStringVector = mTmpStringVector.data();
  } else if (ySize == 0 || mDataFormat == pwf_format_uint64 || mDataFormat == pwf_format_uint8) {
    // uint64 and uint8 curves are refused although they have a size, and a y size of 0 must stop
    // here because it is the divisor below.
    return pwf_error_occurred;
  } else {
    count = mYValues.getBufferSize() / ySize;
    if (xSize != 0) count = std::min(count, mXValues.getBufferSize() / xSize);
    switch (mDataFormat) {
      case pwf_format_float:
      case pwf_format_float_complex:
        v.mFloatYVector = reinterpret_cast<const float*>(mYValues.data());
        break;
      case pwf_format_double:
      case pwf_format_double_complex:
        v.mDoubleYVector = reinterpret_cast<const double*>(mYValues.data());
        break;
      case pwf_format_float_parameterized_float:
      case pwf_format_float_parameterized_float_complex:
        v.mFloatXVector = reinterpret_cast<const float*>(mXValues.data());
        v.mFloatYVector = reinterpret_cast<const float*>(mYValues.data());
        break;
      case pwf_format_double_parameterized_double:
      case pwf_format_double_parameterized_double_complex:
        v.mDoubleXVector = reinterpret_cast<const double*>(mXValues.data());
        v.mDoubleYVector = reinterpret_cast<const double*>(mYValues.data());
        break;
      case pwf_format_sparse_logic:
        v.mIntegerXVector = reinterpret_cast<int64_t*>(mXValues.data());
        v.mDataBuffer = mYValues.data();
        break;
      default:
        return pwf_error_occurred;
    }
  }
  // The record carries 32-bit counts: a larger curve answers failure
  // rather than a short count.
  if (count > UINT32_MAX) {
    pwf_initialize_value(&v);
    return pwf_error_occurred;
  }
  v.mNbOfValues = static_cast<unsigned>(count);
  return pwf_ok;
}

pwf_return_code_type cPWFVariable::initializeBuffer(uint64_t n) {
  if (n == mNbOfValues) return pwf_ok;
  if (mDataFormat == pwf_format_string) {
    // n zero bytes read back as n empty strings, one terminator each, so the buffer size equals
    // the value count here.
    if (mYValues.getBufferSize() != n) {
      mYValues.clear();
      mYValues.setBufferSize(n);
      const char zero = 0;
      mYValues.initializeBuffer(&zero, 1);
    }
  } else {
    uint64_t xSize = 0, ySize = 0;
    getDataSize(xSize, ySize);
    const double undefined = PWF_UNDEFINED_DOUBLE;
    for (auto [buffer, size] : {std::pair{&mXValues, xSize}, std::pair{&mYValues, ySize}}) {
      // A buffer that already has the right size keeps its contents. Formats without x values have
      // an x size of 0, so their empty x buffer is skipped too.
      if (buffer->getBufferSize() == n * size) continue;
      buffer->setBufferSize(n * size);
      buffer->initializeBuffer(reinterpret_cast<const char*>(&undefined), sizeof undefined);
    }
  }
  // Values already in blocks stay saved unless the new count falls below them. With 100 values, 30
  // of them unsaved, 70 are saved: n = 120 leaves 50 unsaved, while n = 50 lies below 70 and marks
  // all 50 as unsaved.
  const uint64_t saved = mNbOfValues - std::min(mNbOfValues, mNbOfUnsavedValues);
  mNbOfUnsavedValues = n >= saved ? n - saved : n;
  mNbOfValues = n;
  return pwf_ok;
}

// Replaces one value in the buffers and leaves the counts alone. Only double, double complex and
// string curves are handled; other formats return an error.
pwf_return_code_type cPWFVariable::setValue(uint64_t index, const pwf_data_value_type& v) {
  switch (mDataFormat) {
    case pwf_format_double:
      mYValues.putAtPosition(8 * index, reinterpret_cast<const char*>(&v.mDoubleRealValue), 8);
      return pwf_ok;
    case pwf_format_double_complex:
      mYValues.putAtPosition(16 * index, reinterpret_cast<const char*>(&v.mDoubleRealValue), 8);
      mYValues.putAtPosition(16 * index + 8, reinterpret_cast<const char*>(&v.mDoubleImagValue), 8);
      return pwf_ok;
    case pwf_format_string: {
      if (index >= mNbOfValues || mYValues.getBufferSize() == 0) return pwf_error_occurred;
      const char* start = mYValues.data();
      const char* end = start + mYValues.getBufferSize();
      const char* p = start;
      for (uint64_t i = 0; i < index; ++i) {
        const void* zero = std::memchr(p, '\0', static_cast<size_t>(end - p));
        if (zero == nullptr) return pwf_error_occurred;
        p = static_cast<const char*>(zero) + 1;
      }
      const void* zero = p < end ? std::memchr(p, '\0', static_cast<size_t>(end - p)) : nullptr;
      if (zero == nullptr) return pwf_error_occurred;
      const uint64_t offset = static_cast<uint64_t>(p - start);
      const uint64_t oldLength = static_cast<uint64_t>(static_cast<const char*>(zero) - p);
      // The copy matters when the caller's pointer comes from getValues and leads into mYValues,
      // which the next step shifts.
      const std::string text = v.mStringValue != nullptr ? v.mStringValue : "";
      // Only the difference in length is opened or closed, so the old terminator ends up behind
      // the new text. With "ab" and "cd" stored, replacing the second by "xyz" has offset 3, old
      // length 2 and a shift of +1. The shift may move the buffer, so data() is read again
      // afterwards.
      mYValues.insertEmptySpace(offset, static_cast<int64_t>(text.size()) -
                                            static_cast<int64_t>(oldLength));
      if (!text.empty()) std::memcpy(mYValues.data() + offset, text.data(), text.size());
      return pwf_ok;
    }
    default:
      return pwf_error_occurred;
  }
}

std::string cPWFVariable::getNameString(const cPWFStringTable& strings) const {
  std::string name;
  if (!strings.convertToString(mNameIndex, name)) name.clear();
  return name;
}

void cPWFVariable::serialize(cPWFSerializer& s) const {
  s.serializeBasic(mNameIndex);
  s.serializeBasic(mTypeIndex);
  s.serializeBasic(mXAxisTypeIndex);
  s.serializeBasic(mNbOfValues);
  mProperties.serialize(s);
  mExpression.serialize(s);
  // A curve with an expression writes no block list, and deserialize makes the same test. The
  // expression therefore has to come before the blocks in the record.
  if (mExpression.mExpressionKind == pwf_expression_none) s.serializeVector(mDataBlocks);
}

void cPWFVariable::deserialize(cPWFSerializer& s) {
  s.deserializeBasic(mNameIndex);
  s.deserializeBasic(mTypeIndex);
  s.deserializeBasic(mXAxisTypeIndex);
  s.deserializeBasic(mNbOfValues);
  mProperties.deserialize(s);
  mExpression.deserialize(s);
  if (mExpression.mExpressionKind == pwf_expression_none) {
    mDataBlocks.clear();
    s.deserializeVector(mDataBlocks);
  }
}

void cPWFVariable::print() const {
  std::cout << " - variable \"" << mNameIndex << "\" type index == " << mTypeIndex
            << "\nx-axis type index == " << mXAxisTypeIndex << "\n [ ";
  // The second number is the block's size, not its end: a block of 50 bytes at 100 prints as
  // 100-50.
  for (const cPWFVariableDataBlock& block : mDataBlocks)
    std::cout << block.mRecord.mPosition << "-" << block.mRecord.mSize << " ";
  std::cout << "]\n";
}

}  // namespace pwf_1
