// Connection texts as the user types them. The first byte chooses the
// default scheme and the wildcard flag; the rest is the text. A host a
// reading keeps is an address that reads as valid again, and a text of one
// field names a host or a serial port, never both.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/connections/zelConnectionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const schemes[] = {"snmp", "network-scpi", ""};
  const std::string scheme = schemes[data[0] % 3];
  const bool wildcard = (data[0] & 0x10) != 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const zelConnectionText::cReading r = zelConnectionText::read(text, scheme, wildcard);
  if (!r.host.empty() && !r.serialPort.empty()) std::abort();
  if (!r.host.empty()) {
    const ox3::cIpAddress again(r.host);
    if (!(wildcard ? again.checkIsValidAcceptingWildcard() : again.checkIsValid())) std::abort();
  }
  return 0;
}
