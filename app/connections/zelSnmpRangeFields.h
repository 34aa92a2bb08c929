#ifndef OX_APP_CONNECTIONS_ZELSNMPRANGEFIELDS_H
#define OX_APP_CONNECTIONS_ZELSNMPRANGEFIELDS_H

#include <string>

#include "devices/scan/cIpScan.h"

// The four fields of the SNMP range form as the user typed them, read into
// the range the scan probes. The scan takes its arguments as they come: a
// text that is no address would be probed as some other address and a
// port beyond 16 bits as another port, so the form refuses them first.
namespace zelSnmpRangeFields {

struct cTyped {
  std::string firstAddress;
  std::string lastAddress;
  std::string port;
  std::string community;  // any bytes, any length; never in a refusal
};

// Ports a range scan probes: 1 to kLastPort.
constexpr unsigned long long kFirstPort = 1;
constexpr unsigned long long kLastPort = 65535;

// Empty when the fields name a range, which is then in `range` (the
// addresses and the community as typed, the port as read, the count the
// scan shows). Otherwise the one line that names the first field at fault
// and what was typed in it, e.g. "No valid first IP address defined:
// "300.1.1.1" is no IPv4 address." or "No valid SNMP port defined: "70000"
// is no port; ports run from 1 to 65535."; `range` is then left as it was.
// A first address after the last is a range of no address, not refused.
std::string read(const cTyped& typed, ox3::cIpScan::cRange& range);

}  // namespace zelSnmpRangeFields

#endif  // OX_APP_CONNECTIONS_ZELSNMPRANGEFIELDS_H
