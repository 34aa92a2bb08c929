#ifndef OX_WAVEFORM_PWF_CPWFVARIABLE_H
#define OX_WAVEFORM_PWF_CPWFVARIABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFBuffer.h"
#include "waveform/pwf/cPWFFileContents.h"
#include "waveform/pwf/cPWFPropertyTable.h"
#include "waveform/pwf/cPWFSerializer.h"
#include "waveform/pwf/cPWFStringTable.h"
#include "waveform/pwf/cPWFTypeTable.h"
#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// One value block of a curve: its raw record (x bytes, then y bytes) and
// how many values it holds.
class cPWFVariableDataBlock {
 public:
  cPWFVariableDataBlock() = default;
  cPWFVariableDataBlock(const cPWFFileRecord& record, uint64_t count)
      : mRecord(record), mNbOfValues(count) {}

  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_variable_data_block;
  }
  void serialize(cPWFSerializer& s) const {
    s.serializeBasic(mRecord.mPosition);
    s.serializeBasic(mRecord.mSize);
    s.serializeBasic(mNbOfValues);
  }
  void deserialize(cPWFSerializer& s) {
    s.deserializeBasic(mRecord.mPosition);
    s.deserializeBasic(mRecord.mSize);
    s.deserializeBasic(mNbOfValues);
  }

  cPWFFileRecord mRecord;
  uint64_t mNbOfValues = 0;
};

// A curve's expression tree, stored and handed back uninterpreted; a node
// of kind pwf_expression_none is no expression and keeps no children in
// the file.
class cPWFExpressionVariable {
 public:
  void clear() { *this = cPWFExpressionVariable(); }
  void defineExpression(const pwf_expression_type& expression);
  uint64_t countNumberOfExpressions() const;
  // The scratch array needs one entry for every node below the root.
  void buildExpression(pwf_curve_type& curve, pwf_expression_type* scratch) const;
  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_expression_variable;
  }
  void serialize(cPWFSerializer& s) const;
  void deserialize(cPWFSerializer& s);

  uint32_t mExpressionKind = pwf_expression_none;
  uint64_t mExpressionIndex = 0;
  double mExpressionValue = PWF_UNDEFINED_DOUBLE;
  std::vector<cPWFExpressionVariable> mSubExpressions;

 private:
  // At most 256 levels, so that no record exhausts the stack.
  void deserializeAt(cPWFSerializer& s, unsigned depth);
  // Fills one record from this node; returns the next free scratch entry.
  pwf_expression_type* fill(pwf_expression_type& out, pwf_expression_type* next) const;
};

// One curve of a data section: name, type, x-axis type, properties,
// expression, the value blocks written so far, and its values in memory (x
// and y bytes in the curve's own format). While a file is written the
// buffers hold only the pending values; after loading, all of them. A copy
// never carries buffered values.
class cPWFVariable {
 public:
  cPWFVariable() = default;
  cPWFVariable(uint64_t nameIndex, uint64_t typeIndex, uint64_t xAxisTypeIndex,
               const cPWFTypeTableEntry& type)
      : mNameIndex(nameIndex), mTypeIndex(typeIndex), mXAxisTypeIndex(xAxisTypeIndex),
        mDataFormat(static_cast<pwf_data_format_type>(type.mDataFormat)),
        mVectorSize(type.mVectorSize) {}
  cPWFVariable(const cPWFVariable& other);
  cPWFVariable& operator=(const cPWFVariable& other);

  // Keeps the expression and the allocations.
  void clear();
  // 13 for a type index outside the table.
  pwf_return_code_type initializeDataType(const cPWFTypeTable& types);
  // 1 for a record that does not fit the curve's format; nothing added then.
  pwf_return_code_type addValue(const pwf_data_value_type& value);
  bool checkIfBufferIsFull(uint64_t limit) const {
    return mXValues.getBufferSize() + mYValues.getBufferSize() >= limit;
  }
  // The body of a value block: the pending x bytes, then the y bytes.
  void serializeBuffer(cPWFSerializer& s) const;
  void resetNumberOfUnsavedValues();
  void release();
  // Room for every value, but never more than byteLimit bytes in all, so
  // that a count read from a damaged file cannot make it allocate.
  void reserveBuffers(uint64_t byteLimit = UINT64_MAX);
  // n values from the read position, or as many whole values as the bytes
  // left hold; the position does not move.
  void appendValuesFromBuffer(cPWFSerializer& s, uint64_t n);
  bool checkHasBeenLoaded() const;
  // 1 for a count of 2^32 or more, which the record cannot carry.
  pwf_return_code_type getValues(pwf_data_value_type& value);
  pwf_return_code_type initializeBuffer(uint64_t n);
  pwf_return_code_type setValue(uint64_t index, const pwf_data_value_type& value);
  void getDataSize(uint64_t& xSize, uint64_t& ySize) const;
  std::string getNameString(const cPWFStringTable& strings) const;
  void defineExpression(const pwf_expression_type& e) { mExpression.defineExpression(e); }
  uint64_t countNumberOfExpressions() const { return mExpression.countNumberOfExpressions(); }
  void buildExpression(pwf_curve_type& curve, pwf_expression_type* scratch) const {
    mExpression.buildExpression(curve, scratch);
  }
  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_pwf_variable;
  }
  void serialize(cPWFSerializer& s) const;
  void deserialize(cPWFSerializer& s);
  void print() const;

  cPWFPropertyTable mProperties;
  cPWFExpressionVariable mExpression;
  std::vector<cPWFVariableDataBlock> mDataBlocks;
  uint64_t mNameIndex = 0;
  uint64_t mTypeIndex = 0;
  uint64_t mXAxisTypeIndex = 0;
  pwf_data_format_type mDataFormat = pwf_format_none;
  uint64_t mVectorSize = 0;
  cPWFBuffer mXValues;
  cPWFBuffer mYValues;
  uint64_t mNbOfValues = 0;
  uint64_t mNbOfUnsavedValues = 0;

 private:
  std::vector<const char*> mTmpStringVector;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFVARIABLE_H
