// The interface names the local addresses are looked up by: an entry name
// of /sys/class/net, and the output of the interface-listing program
// (ifconfig), the same bytes for both. Every name listed is a line's first
// word, neither empty nor the loopback nor holding a blank; an indented
// line of an interface's details, or the loopback's own line, added
// anywhere changes nothing. An entry named an interface is no loopback
// and no virtual machine's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "base/sockets/cDataBaseSockets.h"

namespace {

using ox3::cDataBaseSockets;

constexpr const char* kDetails = "        inet 192.0.2.9  netmask 255.255.255.0  broadcast 192.0.2.255\n";
constexpr const char* kLoopback = "lo: flags=73<UP,LOOPBACK,RUNNING>  mtu 65536\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (cDataBaseSockets::checkIsListedInterface(text) && (text.empty() || text == "lo" || text.rfind("vbox", 0) == 0))
    std::abort();

  const std::set<std::string> names = cDataBaseSockets::readInterfaceListing(text);
  for (const std::string& name : names) {
    if (name.empty() || name == "lo" || name.find_first_of(" \t\n") != std::string::npos) std::abort();
    if (text.find(name) == std::string::npos) std::abort();
  }
  if (cDataBaseSockets::readInterfaceListing(kDetails + text) != names) std::abort();
  if (cDataBaseSockets::readInterfaceListing(kLoopback + text) != names) std::abort();
  if (cDataBaseSockets::readInterfaceListing(text + "\n" + kDetails) != names) std::abort();
  return 0;
}
