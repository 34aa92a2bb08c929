/*
 * Checks the typed SNMP range fields one after the other and writes the scan's range only when the
 * last check has passed, which is what keeps it unchanged on a refusal.
 */
#include "app/connections/zelSnmpRangeFields.h"

#include "base/text/cOxString.h"
#include "devices/model/cIpAddress.h"

namespace zelSnmpRangeFields {

namespace {

constexpr size_t kIpv4Octets = 4;
constexpr unsigned kRangeCountShown = 256;

bool isIpv4Address(const std::string& text) {
  const ox3::cIpAddress address(text);
  return address.getOctets().size() == kIpv4Octets && address.checkIsValid();
}

}  // namespace

std::string read(const cTyped& typed, ox3::cIpScan::cRange& range) {
  if (!isIpv4Address(typed.firstAddress))
    return "No valid first IP address defined: \"" + typed.firstAddress + "\" is no IPv4 address.";
  if (!isIpv4Address(typed.lastAddress))
    return "No valid last IP address defined: \"" + typed.lastAddress + "\" is no IPv4 address.";
  unsigned long long port = 0;
  // The conversion is tested first, so port is compared only once it was read; "0" then fails the
  // lower bound.
  if (!ox3::cOxString(typed.port).toUint64(port) || port < kFirstPort || port > kLastPort)
    return "No valid SNMP port defined: \"" + typed.port + "\" is no port; ports run from 1 to 65535.";
  range.firstAddress = typed.firstAddress;
  range.lastAddress = typed.lastAddress;
  range.port = static_cast<unsigned>(port);
  range.community = typed.community;
  // The count does not follow the typed addresses: it is 256 for any range.
  range.addressCount = kRangeCountShown;
  return std::string();
}

}  // namespace zelSnmpRangeFields
