#include "base/sockets/tcpSocketTable.h"

#include <bit>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace ox3::tcpSocketTable {

namespace {

// The columns of a socket's line that are read, counted from 0.
enum column : size_t {
  col_slot = 0,
  col_local = 1,
  col_remote = 2,
  col_state = 3,
  col_uid = 7,
  col_inode = 9,
  col_count = 10,
};

// Hex digits of one 32-bit word of an address, of a port, of a state.
constexpr size_t wordDigits = 8;
constexpr size_t portDigits = 4;
constexpr size_t stateDigits = 2;
constexpr size_t ipv4Words = 1;
constexpr size_t ipv6Words = 4;
// Where an IPv4 address stands in the IPv6 address that maps it, after
// ten zero bytes and two of 0xFF.
constexpr size_t mappedStart = 12;
constexpr std::uint8_t mappedMarker = 0xFF;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The blank-separated words of a line, the first col_count of them; false
// for a line that has fewer.
bool splitColumns(std::string_view line, std::array<std::string_view, col_count>& words) {
  size_t found = 0;
  size_t at = 0;
  while (found < col_count) {
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at == line.size()) return false;
    const size_t start = at;
    while (at < line.size() && !isBlank(line[at])) ++at;
    words[found++] = line.substr(start, at - start);
  }
  return true;
}

// An unsigned number of exactly the word's digits in that base, none else.
template <typename number>
bool readNumber(std::string_view word, int base, number& value) {
  if (word.empty()) return false;
  for (char c : word) {
    const bool digit = c >= '0' && c <= '9';
    const bool hex = (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (!digit && !(base == 16 && hex)) return false;
  }
  const char* end = word.data() + word.size();
  const std::from_chars_result read = std::from_chars(word.data(), end, value, base);
  return read.ec == std::errc() && read.ptr == end;
}

bool readHex(std::string_view word, size_t digits, std::uint32_t& value) {
  return word.size() == digits && readNumber(word, 16, value);
}

// "ADDRESS:PORT" with an address of one word (IPv4) or four (IPv6).
bool readEndpoint(std::string_view word, sEndpoint& end) {
  const size_t colon = word.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view address = word.substr(0, colon);
  std::uint32_t port = 0;
  if (!readHex(word.substr(colon + 1), portDigits, port)) return false;
  const size_t words = address.size() / wordDigits;
  if (address.size() % wordDigits != 0 || (words != ipv4Words && words != ipv6Words)) return false;
  std::array<std::uint8_t, 16> bytes{};
  for (size_t i = 0; i < words; ++i) {
    std::uint32_t value = 0;
    if (!readHex(address.substr(i * wordDigits, wordDigits), wordDigits, value)) return false;
    // The word as this host holds it in memory: its bytes are the address's.
    const auto stored = std::bit_cast<std::array<std::uint8_t, 4>>(value);
    for (size_t b = 0; b < stored.size(); ++b) bytes[i * 4 + b] = stored[b];
  }
  if (words == ipv4Words) {
    end = sEndpoint::ipv4({bytes[0], bytes[1], bytes[2], bytes[3]}, static_cast<std::uint16_t>(port));
  } else {
    end = sEndpoint::ipv6(bytes, static_cast<std::uint16_t>(port));
  }
  return true;
}

bool readEntry(std::string_view line, sEntry& entry) {
  std::array<std::string_view, col_count> words;
  if (!splitColumns(line, words)) return false;
  const std::string_view slot = words[col_slot];
  std::uint32_t slotNumber = 0;
  if (slot.size() < 2 || slot.back() != ':' || !readNumber(slot.substr(0, slot.size() - 1), 10, slotNumber))
    return false;
  std::uint32_t state = 0;
  if (!readEndpoint(words[col_local], entry.local) || !readEndpoint(words[col_remote], entry.remote) ||
      !readHex(words[col_state], stateDigits, state))
    return false;
  entry.state = state;
  return readNumber(words[col_uid], 10, entry.uid) && readNumber(words[col_inode], 10, entry.inode);
}

// Calls take(entry) for each socket's line until it returns true.
template <typename taker>
void walkTable(std::string_view text, taker&& take) {
  while (!text.empty()) {
    const size_t lineEnd = text.find('\n');
    const std::string_view line = text.substr(0, lineEnd);
    text = lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
    sEntry entry;
    if (readEntry(line, entry) && take(entry)) return;
  }
}

}  // namespace

sEndpoint sEndpoint::ipv4(const std::array<std::uint8_t, 4>& address, std::uint16_t port) {
  sEndpoint end;
  end.address[mappedStart - 2] = mappedMarker;
  end.address[mappedStart - 1] = mappedMarker;
  for (size_t b = 0; b < address.size(); ++b) end.address[mappedStart + b] = address[b];
  end.port = port;
  return end;
}

sEndpoint sEndpoint::ipv6(const std::array<std::uint8_t, 16>& address, std::uint16_t port) {
  sEndpoint end;
  end.address = address;
  end.port = port;
  return end;
}

std::vector<sEntry> readTable(std::string_view text) {
  std::vector<sEntry> entries;
  walkTable(text, [&](const sEntry& entry) {
    entries.push_back(entry);
    return false;
  });
  return entries;
}

std::optional<sEntry> findConnection(std::string_view text, const sEndpoint& local, const sEndpoint& remote) {
  std::optional<sEntry> found;
  walkTable(text, [&](const sEntry& entry) {
    if (entry.local == local && entry.remote == remote) found = entry;
    return found.has_value();
  });
  return found;
}

}  // namespace ox3::tcpSocketTable
