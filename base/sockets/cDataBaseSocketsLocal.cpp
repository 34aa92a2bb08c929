#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "base/sockets/cDataBaseSockets.h"
#include "base/process/cExecuteWrapperLauncher.h"
#include "base/files/cOxFilePath.h"
#include "base/files/cOxFilePathIterator.h"
#include "base/text/cOxString.h"

namespace ox3 {

namespace {

constexpr unsigned kHardwareAddressBytes = 6;
// Interfaces seen through the configured-interface list at most.
constexpr size_t kListedInterfaces = 32;

// A request for one interface, by name; false for names the system cannot hold.
bool prepareRequest(ifreq& request, const std::string& name) {
  std::memset(&request, 0, sizeof request);
  if (name.size() >= sizeof request.ifr_name) return false;
  std::memcpy(request.ifr_name, name.data(), name.size());
  return true;
}

// Flags query: false when it fails or the interface is the loopback.
bool isQueryableNonLoopback(int descriptor, const std::string& name) {
  ifreq request;
  if (!prepareRequest(request, name)) return false;
  if (::ioctl(descriptor, SIOCGIFFLAGS, &request) != 0) return false;
  return (request.ifr_flags & IFF_LOOPBACK) == 0;
}

bool queryHardwareAddress(int descriptor, const std::string& name, std::string& text) {
  ifreq request;
  if (!prepareRequest(request, name)) return false;
  if (::ioctl(descriptor, SIOCGIFHWADDR, &request) != 0) return false;
  text = cDataBaseSockets::convertToHexStringAddr(request.ifr_hwaddr.sa_data, kHardwareAddressBytes);
  for (char& c : text) {
    if (c == ':') c = '.';
  }
  return true;
}

}  // namespace

std::string cDataBaseSockets::convertToStringAddr(const char* bytes, unsigned n, bool hex) {
  std::ostringstream text;
  if (hex) text << std::hex;
  for (unsigned i = 0; i < n; ++i) {
    if (i != 0) text << '.';
    text << static_cast<unsigned>(static_cast<unsigned char>(bytes[i]));
  }
  return text.str();
}

std::string cDataBaseSockets::convertToHexStringAddr(const char* bytes, unsigned n) {
  return convertToStringAddr(bytes, n, true);
}

std::string cDataBaseSockets::convertToDecStringAddr(const char* bytes, unsigned n) {
  return convertToStringAddr(bytes, n, false);
}

std::string cDataBaseSockets::convertToString(const char* bytes, unsigned n) {
  std::ostringstream text;
  text << std::hex;
  for (unsigned i = 0; i < n; ++i) text << static_cast<unsigned>(static_cast<unsigned char>(bytes[i]));
  return text.str();
}

std::string cDataBaseSockets::getLocalHostName() const {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return std::string();
  return name;
}

bool cDataBaseSockets::getAddress(const std::string& name, std::set<std::string>& hardware,
                                  std::set<std::string>& names) {
  if (name.size() > 15) return false;
  if (!isQueryableNonLoopback(socketDescriptor, name)) return false;
  std::string text;
  if (!queryHardwareAddress(socketDescriptor, name, text)) return false;
  hardware.insert(text);
  names.insert(name);
  return true;
}

returnCode cDataBaseSockets::getAdresses(std::set<std::string>& hardware, std::set<std::string>& ipv4,
                                         std::set<std::string>& names, std::set<std::string>& fourth) {
  hardware.clear();
  ipv4.clear();
  names.clear();
  fourth.clear();
  if (socketDescriptor < 0 && createSocket(true, false) != rc_ok) return rc_failed;

  // Stepped by the record's real size, which differs between platforms.
  std::vector<ifreq> records(kListedInterfaces);
  ifconf list{};
  list.ifc_len = static_cast<int>(records.size() * sizeof(ifreq));
  list.ifc_req = records.data();
  if (::ioctl(socketDescriptor, SIOCGIFCONF, &list) == 0) {
    const size_t count = static_cast<size_t>(list.ifc_len) / sizeof(ifreq);
    for (size_t i = 0; i < count && i < records.size(); ++i) {
      const std::string name(records[i].ifr_name, strnlen(records[i].ifr_name, IFNAMSIZ));
      if (!isQueryableNonLoopback(socketDescriptor, name)) continue;
      ifreq request;
      prepareRequest(request, name);
      if (::ioctl(socketDescriptor, SIOCGIFADDR, &request) == 0) {
        const auto* address = reinterpret_cast<const sockaddr_in*>(&request.ifr_addr);
        ipv4.insert(convertToDecStringAddr(reinterpret_cast<const char*>(&address->sin_addr), 4));
      }
      std::string text;
      if (queryHardwareAddress(socketDescriptor, name, text)) {
        hardware.insert(text);
        names.insert(name);
      }
    }
  }

  if (interfaceNames.empty()) fillInterfaceNames();
  for (const std::string& name : interfaceNames) getAddress(name, hardware, names);
  for (int i = 0; i < 100; ++i) getAddress("eth" + std::to_string(i), hardware, names);
  return rc_ok;
}

bool cDataBaseSockets::checkIsListedInterface(const std::string& entryName) {
  return !entryName.empty() && entryName != "lo" && entryName.compare(0, 4, "vbox") != 0;
}

std::set<std::string> cDataBaseSockets::readInterfaceListing(const std::string& output) {
  std::set<std::string> names;
  std::vector<std::string> lines;
  cOxString(output).splitString(lines);
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == ' ' || line[0] == '\t') continue;
    std::vector<cOxString> words;
    cOxString(line).splitStringToWords(words);
    if (words.empty()) continue;
    cOxString name = words.front();
    name.trim();
    // Newer listings end the name with ":".
    if (!name.empty() && name.back() == ':') name.pop_back();
    if (!name.empty() && name != "lo") names.insert(name);
  }
  return names;
}

void cDataBaseSockets::fillInterfaceNames() {
  cOxFilePath directory("/sys/class/net");
  const cOxFilePathIterator end;
  for (cOxFilePathIterator entry(directory); entry != end; ++entry) {
    const std::string name = entry.path().fileName();
    if (checkIsListedInterface(name)) interfaceNames.insert(name);
  }
  if (!interfaceNames.empty()) return;

  // Without the directory, the interface-listing program names them.
  cExecuteWrapperLauncher launcher;
  launcher.idleTimeoutSeconds = 1;
  launcher.mergeErrorOutput = true;
  if (launcher.launch("ifconfig") != rc_ok) return;
  launcher.waitForCompletion();
  launcher.closePipes();
  interfaceNames = readInterfaceListing(launcher.collectedOutput);
}

returnCode cDataBaseSockets::getAdresses(std::set<std::string>& ipv4, std::set<std::string>& names) {
  ipv4.clear();
  names.clear();
  const std::string host = getLocalHostName();
  if (host.empty()) return rc_failed;
  names.insert(host);

  // getaddrinfo in place of the older resolver call: same IPv4 addresses,
  // and safe on any thread.
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return rc_failed;
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) == nullptr) continue;
    if (std::strncmp(text, "127", 3) != 0) ipv4.insert(text);
  }
  freeaddrinfo(found);
  return rc_ok;
}

}  // namespace ox3
