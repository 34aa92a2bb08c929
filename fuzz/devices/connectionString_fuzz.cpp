// Connection strings and the addresses in them. The input holds two lines:
// each is read as an address, as "scheme://host:port" and as a network SCPI
// connection; the two addresses are compared and ranges enumerated. A
// numeric address must read back from its own text to the same value.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "devices/model/cIpAddress.h"
#include "devices/model/deviceInterfaceType.h"

namespace {

void exercise(ox3::cIpAddress& address) {
  address.checkIsValid();
  address.checkIsValidAcceptingWildcard();
  const unsigned long long value = address.getIpAsInt();
  const std::string text = address.resolveWildcard();
  address.resolveWildcardWithSchemeAndPort("network-scpi://", value & 0xFFFF);
  if (address.checkIsValid() && address.getOctets().size() == 4) {
    const ox3::cIpAddress again(text);
    if (again.getIpAsInt() != value) std::abort();
  }
  // A range has at most 256 addresses.
  if (address.getSingleWildcardPosition() >= 0) {
    address.resetWildcard();
    unsigned steps = 0;
    do {
      address.resolveWildcard();
      if (++steps > 256) std::abort();
    } while (address.incrementWildcard());
  }
  for (int i = 0; i < 3; ++i) address.increment();
  address.regenerateIpName();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\n');
  const std::string first = input.substr(0, split);
  const std::string second = split == std::string::npos ? std::string() : input.substr(split + 1);

  ox3::cIpAddress a(first);
  exercise(a);
  ox3::cIpAddress b;
  b.setIp(second);
  a.setIp(first);
  a.checkGreaterEqual(b);
  a.checkLowerEqual(b);

  std::string scheme;
  unsigned long long port = 0;
  ox3::cIpAddress withScheme;
  withScheme.setIpWithSchemeAndPort(first, scheme, port);
  exercise(withScheme);

  ox3::cIpAddress network;
  uint32_t networkPort = 0;
  ox3::device::readNetworkConnection(first, network, networkPort);
  if (networkPort > 65535) std::abort();

  ox3::device::cConnectionFields fields;
  // Kinds 0-127 and 300-427: the SNMP, serial, SCPI and CAN-port kinds.
  fields.kind = size == 0 ? 10u : data[0] < 128 ? data[0] : 300u + (data[0] - 128u);
  fields.host = first;
  fields.portName = second;
  fields.community = second;
  fields.port = static_cast<uint32_t>(port);
  ox3::device::getConnectionAsString(fields);
  ox3::device::getConnectionAsStringWithoutCommunity(fields);
  return 0;
}
