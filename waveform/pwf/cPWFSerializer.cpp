/*
 * Encodes values into the inherited buffer and decodes them again, each led by a tag that tells
 * the reader what follows. Integers, counts and lengths share one path: the value picks a tag, the
 * tag gives the width, and the bytes follow. Reading runs the same steps backwards, so each
 * serializeBasic and its deserializeBasic must keep the same layout. Errors leave through fail,
 * which sets the message before it throws.
 */
#include "waveform/pwf/cPWFSerializer.h"

#include <algorithm>
#include <cstring>

namespace pwf_1 {

using namespace PWFSerializer;

namespace {

// The only buffer compression mode this serializer writes and reads.
constexpr uint64_t uncompressed = 0;

}  // namespace

void cPWFSerializer::fail(const std::string& text) {
  mErrorMessage = text;
  throw cSerializerFailure();
}

void cPWFSerializer::serializeDataType(uint32_t tag) {
  if (tag > 254) fail("type identifier > 255 are not yet supported");
  const char byte = static_cast<char>(tag);
  put(&byte, 1);
}

serializer_data_type cPWFSerializer::deserializeDataType() {
  char byte = 0;
  if (!get(&byte, 1)) return sdt_none;
  return static_cast<serializer_data_type>(static_cast<unsigned char>(byte));
}

// Picks 1, 2, 3, 4 or 8 bytes, so a value of 2^32 or more takes 8. For example, 70000 needs three
// bytes and gets sdt_uint24.
serializer_data_type cPWFSerializer::getIntegerSerializerType(uint64_t v) {
  if (v < (uint64_t{1} << 8)) return sdt_uint8;
  if (v < (uint64_t{1} << 16)) return sdt_uint16;
  if (v < (uint64_t{1} << 24)) return sdt_uint24;
  if (v < (uint64_t{1} << 32)) return sdt_uint32;
  return sdt_uint64;
}

// Relies on the integer tags being consecutive in the enum: sdt_uint24 gives 7 - 5 + 1 = 3 bytes,
// and sdt_alt_uint64 gives 22 - 15 + 1 = 8.
uint64_t cPWFSerializer::getDataSize(uint32_t tag) const {
  if (tag >= sdt_uint8 && tag <= sdt_uint64) return tag - sdt_uint8 + 1;
  if (tag >= sdt_alt_uint8 && tag <= sdt_alt_uint64) return tag - sdt_alt_uint8 + 1;
  throw cSerializerFailure();
}

// One tag covers all elements, so the widest element decides; {5, 300} gives sdt_uint16. Taking
// the maximum works because larger tags mean larger widths. An empty vector gives sdt_uint8.
serializer_data_type cPWFSerializer::getSerializerType(const std::vector<uint64_t>& v) {
  serializer_data_type tag = sdt_uint8;
  for (uint64_t e : v) tag = std::max(tag, getIntegerSerializerType(e));
  return tag;
}

void cPWFSerializer::compressBuffer(uint64_t mode) {
  if (mode != uncompressed) fail("buffer compression not yet available");
}

void cPWFSerializer::decompressBuffer(uint64_t mode) {
  if (mode != uncompressed) fail("buffer decompression not yet available");
}

// Shifting makes the byte order independent of the host. The width must not exceed 8, the size of
// the local array.
void cPWFSerializer::writeInteger(uint64_t v, uint64_t width) {
  char bytes[8];
  for (uint64_t i = 0; i < width; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xff);
  put(bytes, width);
}

uint64_t cPWFSerializer::readInteger(uint64_t width) {
  char bytes[8] = {};
  if (!get(bytes, width)) return 0;
  uint64_t v = 0;
  // The cast through unsigned char stops a byte of 0x80 or more from being sign-extended over the
  // higher bytes.
  for (uint64_t i = 0; i < width; ++i)
    v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return v;
}

// For example, 300 is written as 06 2c 01: the tag for two bytes, then the low byte first.
unsigned cPWFSerializer::serializeCount(uint64_t count) {
  const serializer_data_type tag = getIntegerSerializerType(count);
  serializeDataType(tag);
  const auto width = static_cast<unsigned>(getDataSize(tag));
  writeInteger(count, width);
  return width;
}

void cPWFSerializer::serializeBasic(uint64_t v) { serializeCount(v); }

void cPWFSerializer::serializeBasic(bool v) { serializeDataType(v ? sdt_true : sdt_false); }

// The bit pattern is copied, not converted, so the number comes back exactly.
void cPWFSerializer::serializeBasic(double v) {
  serializeDataType(sdt_double);
  uint64_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof v);
  writeInteger(bits, 8);
}

// The length is stored and no terminator is used, so texts may contain zero bytes. "abc" becomes
// 02, then 05 03 for the length, then the three characters.
void cPWFSerializer::serializeBasic(const std::string& v) {
  serializeDataType(sdt_string);
  serializeBasic(static_cast<uint64_t>(v.size()));
  put(v.data(), v.size());
}

// The elements follow without tags of their own. {5, 300} becomes 06 (element tag), 05 02 (count),
// 05 00 and 2c 01.
void cPWFSerializer::serializeBasic(const std::vector<uint64_t>& v) {
  const serializer_data_type tag = getSerializerType(v);
  serializeDataType(tag);
  serializeBasic(static_cast<uint64_t>(v.size()));
  const uint64_t width = getDataSize(tag);
  for (uint64_t e : v) writeInteger(e, width);
}

// Accepts every integer width, including those the writer never picks.
void cPWFSerializer::deserializeBasic(uint64_t& v) {
  const serializer_data_type tag = deserializeDataType();
  v = 0;
  v = readInteger(getDataSize(tag));
}

void cPWFSerializer::deserializeBasic(bool& v) {
  const serializer_data_type tag = deserializeDataType();
  if (tag == sdt_false)
    v = false;
  else if (tag == sdt_true)
    v = true;
  else
    fail("boolean deserialization type mismatch");
}

void cPWFSerializer::deserializeBasic(double& v) {
  if (deserializeDataType() != sdt_double) fail("double deserialization type mismatch");
  if (getRemainingSize() < 8) return;
  const uint64_t bits = readInteger(8);
  std::memcpy(&v, &bits, sizeof v);
}

void cPWFSerializer::deserializeBasic(std::string& v) {
  if (deserializeDataType() != sdt_string) fail("string deserialization type mismatch");
  uint64_t length = 0;
  deserializeBasic(length);
  // Must precede the assign, which copies straight from the buffer.
  if (length > getRemainingSize()) fail("string deserialization length exceeds the record");
  v.assign(data() + getBufferPosition(), length);
  advanceBuffer(length);
}

void cPWFSerializer::deserializeBasic(std::vector<uint64_t>& v) {
  v.clear();
  const serializer_data_type tag = deserializeDataType();
  uint64_t count = 0;
  deserializeBasic(count);
  const uint64_t width = getDataSize(tag);
  // Dividing avoids the overflow that count * width could have; width is at least 1. With 10 bytes
  // left and width 4, at most 2 elements pass.
  if (count > getRemainingSize() / width) fail("vector deserialization count exceeds the record");
  v.reserve(count);
  for (uint64_t i = 0; i < count; ++i) v.push_back(readInteger(width));
}

}  // namespace pwf_1
