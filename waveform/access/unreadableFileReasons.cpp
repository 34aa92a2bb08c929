/*
 * Says in words why a file could not be shown, either from the system's refusal to open it or from
 * what its first bytes hold. The classification takes one sample from the start of the file, turns
 * away bytes that are no text, then cuts the rest into lines without leading blanks. The known
 * formats are tested on these lines first, and only then are comment lines dropped and the
 * remaining rows counted. The order matters, since the last answer fits whatever text the earlier
 * tests let through.
 */
#include "waveform/access/unreadableFileReasons.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace ox3::unreadableFileReasons {

namespace {

// The first bytes tell the kind; a table's header and first row lie there.
constexpr std::streamsize kSampleBytes = 64 * 1024;
constexpr size_t kShownLineLength = 60;

// The string is cut to gcount, so a file shorter than the sample gives just its own bytes and one
// that cannot be opened gives an empty string.
std::string sample(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::string bytes(static_cast<size_t>(kSampleBytes), '\0');
  in.read(bytes.data(), kSampleBytes);
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// Text is printable ASCII, blanks, line ends and the bytes of UTF-8;
// a NUL byte or control bytes beyond one in a hundred are none.
bool isText(const std::string& bytes) {
  size_t control = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return false;
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') ++control;
  }
  // One in a hundred without division: 200 bytes may hold 2 control bytes, fewer than 100 may hold
  // none. An empty sample passes as text.
  return control * 100 <= bytes.size();
}

// Blank lines are dropped, so each line returned has at least one character; isComment relies on
// this when it reads line[0].
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos) out.push_back(line.substr(first));
  }
  return out;
}

// With position 0 rfind tries the match at the start alone and does not search the rest of the
// line.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool isValueChangeDump(const std::vector<std::string>& text) {
  if (text.empty()) return false;
  for (const char* keyword : {"$date", "$version", "$timescale", "$comment", "$scope", "$var", "$enddefinitions"})
    if (startsWith(text.front(), keyword)) return true;
  return false;
}

// Pages of "Index <names>" between lines of dashes, a simulator's print
// listing on its standard output.
bool isPrintListing(const std::vector<std::string>& text) {
  // Written as k + 1 < size because size - 1 would wrap around for an empty list.
  for (size_t k = 0; k + 1 < text.size(); ++k)
    if (startsWith(text[k], "Index ") && startsWith(text[k + 1], "-----")) return true;
  return false;
}

bool isComment(const std::string& line) { return line[0] == '#' || line[0] == ';' || startsWith(line, "//"); }

}  // namespace

std::string openFailure(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return std::string();
}

std::string whatWasFound(const std::string& fileName) {
  const std::string bytes = sample(fileName);
  if (!isText(bytes)) return "bytes that are no text, of no format this viewer reads";
  const std::vector<std::string> text = lines(bytes);
  if (isValueChangeDump(text)) return "a VCD file: this viewer reads no VCD";
  if (isPrintListing(text)) return "an ngspice print listing: this viewer reads no print listing";
  std::vector<std::string> rows;
  for (const std::string& line : text)
    if (!isComment(line)) rows.push_back(line);
  if (rows.empty()) return "no table: the file holds comment lines only";
  if (rows.size() == 1) {
    // The cast is needed because isalpha is undefined for a negative char, which bytes of UTF-8
    // can be. A lone "time v1" counts as a header, a lone "1 2 3" as a single line.
    const bool words = std::any_of(rows[0].begin(), rows[0].end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    return words ? "no table: the header has no rows" : "no table: a single line";
  }
  const std::string& first = rows.front();
  return "text of no format this viewer reads, its first line \"" +
         (first.size() > kShownLineLength ? first.substr(0, kShownLineLength) + "..." : first) + "\"";
}

}  // namespace ox3::unreadableFileReasons
