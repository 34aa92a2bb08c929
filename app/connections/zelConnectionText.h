#ifndef OX_APP_CONNECTIONS_ZELCONNECTIONTEXT_H
#define OX_APP_CONNECTIONS_ZELCONNECTIONTEXT_H

#include <cstdint>
#include <string>

#include "devices/model/cIpAddress.h"

// Reading of a connection text typed by the user: "snmp://" host ":" port
// ":" community, "network-scpi://" host ":" port or "serial:" port, with
// scheme, port and community optional. Only reads: completing defaults and
// acting on the result is the connection editor's.
namespace zelConnectionText {

// Stands for "the text gave no usable port".
constexpr uint64_t kNoPort = 4294967295ULL;
// A trimmed text this short or shorter is not read at all.
constexpr size_t kLongestIgnoredText = 10;

// What one reading found; every value starts empty (port kNoPort).
struct cReading {
  std::string scheme;      // "snmp", "serial", "network-scpi" or any word before "://"
  std::string host;        // the first field when it is a valid address, else empty
  std::string addressText; // the first field, valid address or not
  ox3::cIpAddress address; // the first field parsed, kept even when invalid
  uint64_t port = kNoPort; // the second field when it is a number, as typed
  std::string community;   // third field, or the second when that is no number
  std::string serialPort;  // the only field when it is no valid address; case as typed
};

// Two IPv4 addresses joined by "-": a range, which names no serial port and
// makes no connection.
bool checkIsAddressRange(const std::string& text);

// defaultScheme (may be empty) is recognised at the start of the text and
// taken for a text with a valid address but no scheme; acceptWildcard lets
// "*" as the last octet count as valid.
cReading read(const std::string& text, const std::string& defaultScheme, bool acceptWildcard);

}  // namespace zelConnectionText

#endif  // OX_APP_CONNECTIONS_ZELCONNECTIONTEXT_H
