#ifndef OX_WAVEFORM_PWF_CPWFSERIALIZER_H
#define OX_WAVEFORM_PWF_CPWFSERIALIZER_H

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFBuffer.h"

namespace pwf_1 {

namespace PWFSerializer {

// The tag byte in front of every serialized value.
enum serializer_data_type : uint32_t {
  sdt_none = 0,
  sdt_vector = 1,
  sdt_string = 2,
  sdt_false = 3,
  sdt_true = 4,
  sdt_uint8 = 5,
  sdt_uint16 = 6,
  sdt_uint24 = 7,
  sdt_uint32 = 8,
  sdt_uint40 = 9,
  sdt_uint48 = 10,
  sdt_uint56 = 11,
  sdt_uint64 = 12,
  sdt_float = 13,
  sdt_double = 14,
  sdt_alt_uint8 = 15,
  sdt_alt_uint64 = 22,
  sdt_property_table_entry = 100,
  sdt_string_table_entry = 101,
  sdt_type_table_entry = 102,
  sdt_data_section_information = 103,
  sdt_pwf_variable = 104,
  sdt_variable_data_block = 105,
  sdt_file_record = 106,
  sdt_file_contents_entry = 107,
  sdt_expression_variable = 108,
  sdt_section_changes = 201
};

// What a refused write or read throws; the text is in mErrorMessage.
class cSerializerFailure : public std::exception {};

}  // namespace PWFSerializer

// Writes and reads tagged values (a one-byte tag, then the value's bytes,
// little-endian) in its buffer. A refused operation keeps its text in
// mErrorMessage and throws; nothing is rolled back. Lengths and counts read
// are checked against the bytes left, so no input allocates beyond its own
// size. One thread at a time.
class cPWFSerializer : public cPWFBuffer {
 public:
  using serializer_data_type = PWFSerializer::serializer_data_type;

  // ---- tags and sizes ----
  void serializeDataType(uint32_t tag);
  // 0, without moving, when no byte is left.
  serializer_data_type deserializeDataType();
  static serializer_data_type getIntegerSerializerType(uint64_t v);
  // 1 to 8 for the integer tags; throws for any other tag.
  uint64_t getDataSize(uint32_t tag) const;
  static serializer_data_type getSerializerType(const std::string&) { return PWFSerializer::sdt_string; }
  static serializer_data_type getSerializerType(bool v) {
    return v ? PWFSerializer::sdt_true : PWFSerializer::sdt_false;
  }
  static serializer_data_type getSerializerType(double) { return PWFSerializer::sdt_double; }
  static serializer_data_type getSerializerType(float) { return PWFSerializer::sdt_float; }
  static serializer_data_type getSerializerType(uint64_t v) { return getIntegerSerializerType(v); }
  static serializer_data_type getSerializerType(const std::vector<uint64_t>& v);
  void clearBuffer() { clear(); }
  // Only mode 0 (none) exists.
  void compressBuffer(uint64_t mode);
  void decompressBuffer(uint64_t mode);

  // ---- values ----
  void serializeBasic(uint64_t v);
  void serializeBasic(bool v);
  void serializeBasic(double v);
  void serializeBasic(const std::string& v);
  void serializeBasic(const std::vector<uint64_t>& v);
  void deserializeBasic(uint64_t& v);
  void deserializeBasic(bool& v);
  void deserializeBasic(double& v);
  void deserializeBasic(std::string& v);
  void deserializeBasic(std::vector<uint64_t>& v);

  // ---- objects: T has a static getSerializerType(), serialize and deserialize ----
  template <class T>
  void serializeVector(const std::vector<T>& v, uint64_t start = 0);
  // Appends to v.
  template <class T>
  void deserializeVector(std::vector<T>& v);
  // One object preceded by its own tag.
  template <class T>
  void deserializeObject(T& object);

  // Throws after keeping the text.
  [[noreturn]] void fail(const std::string& text);

  uint64_t mCompressionMode = 0;
  std::string mErrorMessage;

 protected:
  // Writes the count in the width its tag gives; returns that width.
  unsigned serializeCount(uint64_t count);
  void writeInteger(uint64_t v, uint64_t width);
  uint64_t readInteger(uint64_t width);
};

template <class T>
void cPWFSerializer::serializeVector(const std::vector<T>& v, uint64_t start) {
  serializeDataType(PWFSerializer::sdt_vector);
  if (start > v.size()) fail("serialization bad vector start index");
  serializeBasic(static_cast<uint64_t>(v.size() - start));
  for (size_t i = start; i < v.size(); ++i) {
    serializeDataType(T::getSerializerType());
    v[i].serialize(*this);
  }
}

template <class T>
void cPWFSerializer::deserializeVector(std::vector<T>& v) {
  if (deserializeDataType() != PWFSerializer::sdt_vector) fail("vector deserialization type mismatch");
  uint64_t count = 0;
  deserializeBasic(count);
  // Every element takes at least its tag byte.
  if (count > getRemainingSize()) fail("vector deserialization count exceeds the record");
  v.reserve(v.size() + count);
  for (uint64_t i = 0; i < count; ++i) {
    if (deserializeDataType() != T::getSerializerType()) fail("deserialization type mismatch");
    T element;
    element.deserialize(*this);
    v.push_back(std::move(element));
  }
}

template <class T>
void cPWFSerializer::deserializeObject(T& object) {
  if (deserializeDataType() != T::getSerializerType()) fail("deserialization type mismatch");
  object.deserialize(*this);
}

// When pending curve values are written out as one value block.
struct cPWFOptions {
  cPWFOptions() { setDefaults(); }
  void setDefaults() {
    mFlagKeepBufferSize = false;
    mBufferSize = 1024;
  }
  bool mFlagKeepBufferSize = false;
  uint64_t mBufferSize = 1024;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFSERIALIZER_H
