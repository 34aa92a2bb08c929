// The texts of a thread's /proc/self/task/<id>/stat and io files, as the
// end's watch of the GUI thread reads them: the input up to its first NUL
// byte is the stat text, the rest the io text. A reading tells the state
// and the counts the texts' own digits say: the state is the one letter
// after the command's last ')', the ticks are utime plus stime, the bytes
// rchar plus wchar of the io lines that name them. A text that reads keeps
// its reading when a command of any bytes stands before its last ')', and
// when its io lines come in another order.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/zelThreadProgress.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> found;
  std::string word;
  for (const char c : text) {
    if (!blank(c)) {
      word += c;
    } else if (!word.empty()) {
      found.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) found.push_back(word);
  return found;
}

// The decimal number of a word of digits alone, within 64 bits.
std::optional<unsigned long long> digitsOf(const std::string& word) {
  if (word.empty()) return std::nullopt;
  unsigned __int128 value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > UINT64_MAX) return std::nullopt;
  }
  return static_cast<unsigned long long>(value);
}

// The count of the first io line "name: digits"; 0 without such a line,
// nothing when that line's count is no number.
std::optional<unsigned long long> ioCount(std::string_view io, const std::string& name) {
  const std::string key = name + ": ";
  for (size_t start = 0; start <= io.size();) {
    size_t end = io.find('\n', start);
    if (end == std::string_view::npos) end = io.size();
    const std::string_view line = io.substr(start, end - start);
    if (line.substr(0, key.size()) == key)
      return digitsOf(std::string(line.substr(key.size())));
    start = end + 1;
  }
  return 0;
}

bool sameReading(const std::optional<zelThreadProgress::cReading>& a,
                 const std::optional<zelThreadProgress::cReading>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->sleeping == b->sleeping && a->ticks == b->ticks && a->bytes == b->bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string stat = input.substr(0, split);
  const std::string io = split == std::string::npos ? std::string() : input.substr(split + 1);
  const std::optional<zelThreadProgress::cReading> read = zelThreadProgress::fromTexts(stat, io);

  std::optional<zelThreadProgress::cReading> expected;
  const size_t close = stat.rfind(')');
  if (close != std::string::npos) {
    const std::vector<std::string> fields = words(std::string_view(stat).substr(close + 1));
    if (fields.size() >= 13 && fields[0].size() == 1) {
      const auto user = digitsOf(fields[11]), system = digitsOf(fields[12]);
      const auto rchar = ioCount(io, "rchar"), wchar = ioCount(io, "wchar");
      if (user && system && rchar && wchar)
        expected = zelThreadProgress::cReading{fields[0] == "S", *user + *system, *rchar + *wchar};
    }
  }
  if (!sameReading(read, expected)) std::abort();
  if (!read) return 0;

  const std::string renamed =
      "1 (" + stat.substr(0, close) + ") ) (\n" + stat.substr(close);
  if (!sameReading(zelThreadProgress::fromTexts(renamed, io), read)) std::abort();
  // The io lines turned round: the keys, not their places, say the counts.
  std::vector<std::string> lines;
  for (size_t start = 0; start <= io.size();) {
    size_t end = io.find('\n', start);
    if (end == std::string::npos) end = io.size();
    lines.push_back(io.substr(start, end - start));
    start = end + 1;
  }
  bool keysOnce = true;
  for (const char* key : {"rchar: ", "wchar: "}) {
    size_t seen = 0;
    for (const std::string& line : lines) seen += line.rfind(key, 0) == 0 ? 1 : 0;
    keysOnce = keysOnce && seen <= 1;
  }
  if (keysOnce) {
    std::string turned;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) turned += *line + "\n";
    if (!sameReading(zelThreadProgress::fromTexts(stat, turned), read)) std::abort();
  }
  return 0;
}
