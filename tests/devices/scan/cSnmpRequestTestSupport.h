/*
 * Decodes one SNMP GetRequest from raw bytes so that tests can compare its fields. readGetRequest
 * walks down the nesting: next() yields the content range of an element, and a new cBerReader over
 * that range reads the level below. The readers share one byte vector and hold only positions in
 * it. A missing element, a wrong tag where one is required, or leftover bytes where a level must
 * end gives nullopt, not a partly filled request.
 */
#ifndef OX_TESTS_DEVICES_SCAN_CSNMPREQUESTTESTSUPPORT_H
#define OX_TESTS_DEVICES_SCAN_CSNMPREQUESTTESTSUPPORT_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ox3::test {

// An SNMP GetRequest read back by the rules of BER (short and long length
// forms), written from the message layout rather than from the encoder.
struct cSnmpGetRequest {
  long long version = -1;
  std::string community;
  uint8_t pduTag = 0;
  std::vector<uint8_t> requestId;
  long long errorStatus = -1;
  long long errorIndex = -1;
  std::vector<uint8_t> oid;
  bool nullValue = false;
};

// Keeps a reference to the vector, so the bytes must outlive the reader; the end position is
// exclusive.
class cBerReader {
 public:
  cBerReader(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
      : bytes_(bytes), at_(begin), end_(end) {}

  // The next element: its tag and the range of its contents.
  bool next(uint8_t& tag, size_t& begin, size_t& end) {
    if (at_ + 2 > end_) return false;
    tag = bytes_[at_];
    size_t length = bytes_[at_ + 1];
    size_t header = 2;
    // The high bit marks the long form, whose low seven bits count the length bytes that follow:
    // 82 01 00 gives count 2, length 256 and header 4. A count of 0, the indefinite form, is
    // refused.
    if (length & 0x80) {
      const size_t count = length & 0x7F;
      if (count == 0 || count > 4 || at_ + 2 + count > end_) return false;
      length = 0;
      for (size_t i = 0; i < count; ++i) length = (length << 8) | bytes_[at_ + 2 + i];
      header += count;
    }
    if (at_ + header + length > end_) return false;
    begin = at_ + header;
    end = begin + length;
    at_ = end;
    return true;
  }
  bool atEnd() const { return at_ == end_; }

  // Reads big-endian without sign extension: 01 00 gives 256, FF gives 255 and an empty range
  // gives 0.
  long long integer(size_t begin, size_t end) const {
    long long value = 0;
    for (size_t i = begin; i < end; ++i) value = (value << 8) | bytes_[i];
    return value;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
  size_t end_;
};

inline std::optional<cSnmpGetRequest> readGetRequest(const std::vector<uint8_t>& bytes) {
  cSnmpGetRequest request;
  uint8_t tag = 0;
  size_t begin = 0;
  size_t end = 0;
  cBerReader top(bytes, 0, bytes.size());
  if (!top.next(tag, begin, end) || tag != 0x30 || !top.atEnd()) return std::nullopt;
  cBerReader message(bytes, begin, end);
  if (!message.next(tag, begin, end) || tag != 0x02) return std::nullopt;
  request.version = message.integer(begin, end);
  if (!message.next(tag, begin, end) || tag != 0x04) return std::nullopt;
  request.community.assign(bytes.begin() + static_cast<long>(begin), bytes.begin() + static_cast<long>(end));
  // Any tag passes here and is kept in pduTag, so the caller has to check the request type.
  if (!message.next(tag, begin, end) || !message.atEnd()) return std::nullopt;
  request.pduTag = tag;
  cBerReader pdu(bytes, begin, end);
  if (!pdu.next(tag, begin, end) || tag != 0x02) return std::nullopt;
  request.requestId.assign(bytes.begin() + static_cast<long>(begin), bytes.begin() + static_cast<long>(end));
  if (!pdu.next(tag, begin, end) || tag != 0x02) return std::nullopt;
  request.errorStatus = pdu.integer(begin, end);
  if (!pdu.next(tag, begin, end) || tag != 0x02) return std::nullopt;
  request.errorIndex = pdu.integer(begin, end);
  if (!pdu.next(tag, begin, end) || tag != 0x30 || !pdu.atEnd()) return std::nullopt;
  cBerReader bindings(bytes, begin, end);
  if (!bindings.next(tag, begin, end) || tag != 0x30 || !bindings.atEnd()) return std::nullopt;
  cBerReader binding(bytes, begin, end);
  if (!binding.next(tag, begin, end) || tag != 0x06) return std::nullopt;
  request.oid.assign(bytes.begin() + static_cast<long>(begin), bytes.begin() + static_cast<long>(end));
  if (!binding.next(tag, begin, end) || !binding.atEnd()) return std::nullopt;
  // A value of another type still returns a request, but with nullValue false.
  request.nullValue = tag == 0x05 && begin == end;
  return request;
}

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_SCAN_CSNMPREQUESTTESTSUPPORT_H
