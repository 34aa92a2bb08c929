// The SNMP range form's four fields as the user types them and the form
// hands them to the scan: first address, last address, port and, as the
// rest of the input, a community of any bytes and any length. The input's
// first three line feeds end the first three fields.
//
// A refusal names what was typed in the field at fault and leaves the
// range alone. An accepted range is two IPv4 addresses and a port of 16
// bits, all as typed, and the scan walks it as it would: from the first
// address up, one address a step, never past the last. Accepted or not,
// the probe datagram for the community is one BER message whose lengths
// add up and that carries the community byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/connections/zelSnmpRangeFields.h"
#include "base/cOxVectorMemory.h"
#include "devices/model/cIpAddress.h"
#include "devices/scan/cIpScan.h"

namespace {

// Steps of the range walk looked at: more than the scan's first progress
// lines, few enough for a fast run.
constexpr unsigned kWalkSteps = 300;
constexpr unsigned char kSequence = 0x30;
constexpr unsigned char kOctetString = 0x04;
constexpr size_t kShortLengthLimit = 0x80;
// Version INTEGER and the community's tag, and the GetRequest after it.
constexpr size_t kVersionAndTag = 4;
constexpr size_t kRequestBytes = 30;

std::string_view nextField(std::string_view& rest) {
  const size_t end = rest.find('\n');
  const std::string_view field = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return field;
}

// A BER length at `at`, moved past it; false when it runs off the bytes.
bool readLength(const unsigned char* bytes, size_t size, size_t& at, size_t& length) {
  if (at >= size) return false;
  const unsigned char first = bytes[at++];
  if (first < kShortLengthLimit) {
    length = first;
    return true;
  }
  const size_t count = first & 0x7F;
  if (count == 0 || count > sizeof(size_t) || at + count > size) return false;
  length = 0;
  for (size_t i = 0; i < count; ++i) length = (length << 8) | bytes[at++];
  return true;
}

void checkDatagram(const std::string& community) {
  ox3::cOxVectorMemory<unsigned char> buffer;
  ox3::cIpScan::initializeSendPackage(buffer, community);
  const unsigned char* bytes = buffer.data();
  const size_t size = buffer.length();
  size_t at = 0;
  size_t rest = 0;
  if (size == 0 || bytes[at++] != kSequence || !readLength(bytes, size, at, rest) || at + rest != size) std::abort();
  at += kVersionAndTag;
  if (at > size || bytes[at - 1] != kOctetString) std::abort();
  size_t length = 0;
  if (!readLength(bytes, size, at, length) || length != community.size()) std::abort();
  if (at + length + kRequestBytes != size) std::abort();
  if (std::string(reinterpret_cast<const char*>(bytes + at), length) != community) std::abort();
}

void checkWalk(const ox3::cIpScan::cRange& range) {
  ox3::cIpAddress current(range.firstAddress);
  const ox3::cIpAddress last(range.lastAddress);
  for (unsigned step = 0; step < kWalkSteps && current.checkLowerEqual(last); ++step) {
    const unsigned long long here = current.getIpAsInt();
    if (!current.increment()) break;
    if (current.getIpAsInt() != here + 1) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  zelSnmpRangeFields::cTyped typed;
  typed.firstAddress = nextField(rest);
  typed.lastAddress = nextField(rest);
  typed.port = nextField(rest);
  typed.community = rest;

  ox3::cIpScan::cRange range;
  range.community = "untouched";
  const std::string refusal = zelSnmpRangeFields::read(typed, range);
  if (refusal.empty()) {
    if (range.firstAddress != typed.firstAddress || range.lastAddress != typed.lastAddress ||
        range.community != typed.community)
      std::abort();
    if (range.port < zelSnmpRangeFields::kFirstPort || range.port > zelSnmpRangeFields::kLastPort) std::abort();
    for (const std::string* address : {&range.firstAddress, &range.lastAddress})
      if (!ox3::cIpAddress(*address).checkIsValid()) std::abort();
    checkWalk(range);
  } else {
    if (range.community != "untouched") std::abort();
    const bool named = refusal.find('"' + typed.firstAddress + '"') != std::string::npos ||
                       refusal.find('"' + typed.lastAddress + '"') != std::string::npos ||
                       refusal.find('"' + typed.port + '"') != std::string::npos;
    if (!named) std::abort();
  }
  checkDatagram(typed.community);
  return 0;
}
