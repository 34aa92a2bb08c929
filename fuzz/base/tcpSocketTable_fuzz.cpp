// The kernel's tables of TCP sockets (/proc/net/tcp, /proc/net/tcp6) as
// any bytes. Every socket read comes from a line of its own; each, written
// again in the kernel's layout, reads back as itself, and is found by its
// ends; the line of column names, or a line cut short, put in front
// changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sockets/tcpSocketTable.h"

namespace {

namespace table = ox3::tcpSocketTable;

constexpr const char* kColumnNames =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
constexpr const char* kCutShort = "   3: 0100007F:0016 0100007F:9000 01 00000000:00000000 00:00000000 00000000 0\n";

// An end as the kernel prints it: each 32-bit word of the address as this
// host holds it, in hex, then the port. IPv4-mapped ends in IPv6's form.
std::string endText(const table::sEndpoint& end) {
  std::string text;
  for (size_t word = 0; word < 4; ++word) {
    std::uint32_t value = 0;
    std::memcpy(&value, end.address.data() + word * 4, 4);
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", value);
    text += digits;
  }
  char port[6];
  std::snprintf(port, sizeof port, ":%04X", end.port);
  return text + port;
}

std::string lineOf(const table::sEntry& entry) {
  char rest[128];
  std::snprintf(rest, sizeof rest, " %02X 00000000:00000000 00:00000000 00000000 %5u        0 %llu 1 0 20 4 0 10 -1\n",
                entry.state, entry.uid, static_cast<unsigned long long>(entry.inode));
  return "   0: " + endText(entry.local) + " " + endText(entry.remote) + rest;
}

bool same(const table::sEntry& a, const table::sEntry& b) {
  return a.local == b.local && a.remote == b.remote && a.state == b.state && a.uid == b.uid && a.inode == b.inode;
}

size_t lineCount(std::string_view text) {
  size_t count = text.empty() ? 0 : 1;
  for (char c : text) count += c == '\n';
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<table::sEntry> entries = table::readTable(text);
  if (entries.size() > lineCount(text)) std::abort();
  for (const table::sEntry& entry : entries) {
    if (entry.state > 0xFF) std::abort();
    const std::vector<table::sEntry> again = table::readTable(lineOf(entry));
    if (again.size() != 1 || !same(again.front(), entry)) std::abort();
    const std::optional<table::sEntry> found = table::findConnection(text, entry.local, entry.remote);
    if (!found || found->local != entry.local || found->remote != entry.remote) std::abort();
  }
  const std::vector<table::sEntry> prefixed = table::readTable(std::string(kColumnNames) + kCutShort + text);
  if (prefixed.size() != entries.size()) std::abort();
  for (size_t i = 0; i < entries.size(); ++i)
    if (!same(prefixed[i], entries[i])) std::abort();
  return 0;
}
